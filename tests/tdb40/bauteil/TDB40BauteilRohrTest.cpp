// The tube base, the dimensioned tubes and their kinds and lists.

#include "tdb40/bauteil/BauteilTest.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/NLib5OccTypes.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_AIS_ShapeCache.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/occ/TTubePart.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/grunddaten/TDB40Dimension.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace nlib;
using std::numbers::pi;

namespace tdb40::test {

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tdb40bauteilrohrtest {

namespace {

/// The program's number format with a decimal point for the scope.
class PointFormat {
public:
    // Copies the settings in force first, so the destructor can put back exactly what it found.
    PointFormat() : m_saved(DefaultFormatSettings())
    {
        // Starting from the saved settings keeps every other format value as it was. Only the
        // separator is fixed, so an expected text such as "60.30" does not depend on the machine's
        // locale.
        TFormatSettings s = m_saved;
        s.DecimalSeparator = u'.';
        SetDefaultFormatSettings(s);
    }
    // Runs on an early return from a failed ASSERT too, so the changed separator cannot leak into
    // later tests.
    ~PointFormat() { SetDefaultFormatSettings(m_saved); }

private:
    TFormatSettings m_saved;
};

// A borrowed pointer: the sub-group stays with the drawing, which has to outlive it. A graphic
// that is not a group gives null.
TNLGraphicGroup* Sub(TNLGraphicGroup& g, int i) { return dynamic_cast<TNLGraphicGroup*>(g.GetGraphic(i)); }
// The second sub-group holds the inner outline. For a 60 x 5 tube its points lie at x = 25 and
// -25, the inner radius.
TNLPolygon* Bore(TNLGraphicGroup& g) { return dynamic_cast<TNLPolygon*>(Sub(g, 1)->GetGraphic(0)); }

// Copies the points out, so a whole outline can be compared in one expectation and read by index.
std::vector<TNLPoint2d> PointsOf(const TNLGraphic& g)
{
    std::vector<TNLPoint2d> pts;
    for (int32_t i = 0; i < g.Count(); ++i)
        pts.push_back(g.GetPoint(i));
    return pts;
}

// A graphic without points gives the start value 1e300, which fails any comparison with a real
// height instead of passing as 0.
double MinY(const TNLGraphic& p)
{
    double y = 1e300;
    for (const TNLPoint2d& pt : PointsOf(p))
        y = std::min(y, pt.Y);
    return y;
}

// The counterpart of MinY, with -1e300 as the result for a graphic without points.
double MaxY(const TNLGraphic& p)
{
    double y = -1e300;
    for (const TNLPoint2d& pt : PointsOf(p))
        y = std::max(y, pt.Y);
    return y;
}

class RohrTest : public BauteilTest {
protected:
    // Takes the existing list of kind L in the test group or adds one, so several calls in one
    // test fill the same list. The return type is deduced from the list's Add, so the caller gets
    // the concrete tube kind and can use its own DimLink.
    template<class L = TBauNahtlosStahlRohrLinkList> auto* NewRohr(double d, double s)
    {
        L* list = m_db.Grp().List<L>();
        if (!list)
            list = m_db.Grp().AddList<L>();
        auto* r = list->Add();
        r->SetArtikelNr(u"4711"_s);
        r->SetDurchm(d);
        r->SetWandst(s);
        return r;
    }
    // Nominal width 50 in series 1 with an outside diameter of 60.3. Value and series together
    // make the caption "DN 50/R1" that the tests expect.
    TRohrDimension* DN50()
    {
        TRohrDimension* dim = m_db.Root().BasicGrp()->DimensionGrp()->RohrDimensionList()->Add();
        dim->SetWert(50);
        dim->SetReihe(TRohrDimReihe::rdrReihe1);
        dim->SetDurchm(60.3);
        return dim;
    }
};

TEST_F(RohrTest, RingSectionAndTitle)
{
    PointFormat point;
    TBauNahtlosStahlRohr* r = NewRohr(60.3, 2.9);
    EXPECT_EQ(r->GetMeasurementTitle(), u"Ø 60.30 x 2.90"_s);
    // The wall counts on both sides: 60.3 - 2 * 2.9 = 54.5. Half of that, 27.25, is the inner
    // radius in the two section areas below.
    EXPECT_NEAR(r->GetInnenDurchm(), 54.5, 1e-12);
    // The circumference belongs to the outside diameter: pi * 60.3 = 189.438.
    EXPECT_NEAR(r->GetAussenUmfang(), 189.438, 1e-3);
    EXPECT_DOUBLE_EQ(r->GetSaegeLaenge(), 60.3);
    EXPECT_DOUBLE_EQ(r->GetLichterQuerschnitt(), pi * 27.25 * 27.25);
    EXPECT_DOUBLE_EQ(r->GetMaterialQuerschnitt(), pi * (30.15 * 30.15 - 27.25 * 27.25));
    // A straight tube has the same diameter at any height, so the 500 has no influence.
    EXPECT_DOUBLE_EQ(r->GetDurchmBeiHoehe(500), 60.3);
    EXPECT_EQ(r->GetBauteilGruppe(), Tk40BauteilGruppe::Rohr);
    // The wall has to be set before the inner diameter. SetInnenDurchm keeps the wall and moves
    // the outside: 50 + 2 * 5 = 60.
    r->SetWandst(5);
    r->SetInnenDurchm(50);
    EXPECT_DOUBLE_EQ(r->GetDurchm(), 60);
    // No dimension linked.
    EXPECT_EQ(r->DimWert(), 0);
    EXPECT_EQ(r->DimName(), QString());
    EXPECT_EQ(r->DimensionID(), 0);
}

TEST_F(RohrTest, ALinkedDimensionGivesDiameterAndCaption)
{
    PointFormat point;
    TRohrDimension* dim = DN50();
    // The tube's own 70 differs on purpose from the dimension's 60.3, so the result shows which of
    // the two was used.
    TBauNahtlosStahlRohr* r = NewRohr(70, 2.9);
    r->DimLink()->SetTypedObject(dim);
    EXPECT_DOUBLE_EQ(r->GetDurchm(), 60.3);
    EXPECT_EQ(r->GetName(), u"4711 Nahtl. Stahlrohr DN 50/R1 Ø 60.30 x 2.90"_s);
    EXPECT_EQ(r->DimWert(), 50);
    EXPECT_EQ(r->DimName(), u"DN 50/R1"_s);
    EXPECT_EQ(r->DimensionID(), dim->LinkID());
    EXPECT_EQ(r->Dimension(), dim);
    // Linking cleared the own diameter at the change.
    r->DimLink()->SetTypedObject(nullptr);
    EXPECT_EQ(r->GetDurchm(), 0);

    // Now the opposite direction: an own diameter set while a dimension is linked drops the link,
    // and the title loses its DN part. A tube therefore has one source for its diameter at a time.
    r->DimLink()->SetTypedObject(dim);
    r->SetDurchm(70);
    EXPECT_EQ(r->DimLink()->TypedObject(), nullptr);
    EXPECT_EQ(r->GetMeasurementTitle(), u"Ø 70.00 x 2.90"_s);

    // A press-fitting tube on its press-fitting dimension.
    TPressfDimension* pf = m_db.Root().BasicGrp()->DimensionGrp()->PressfDimensionList()->GetListItem(0);
    // The 10 is a throwaway value that the link replaces. The expected diameter and caption are
    // read from the dimension itself, so the test does not depend on the figures of the list's
    // first entry.
    TBauPressfitting* p = NewRohr<TBauPressfittingLinkList>(10, 1.2);
    p->DimLink()->SetTypedObject(pf);
    EXPECT_EQ(p->GetTypTitle(), u"Pressfitting"_s);
    EXPECT_DOUBLE_EQ(p->GetDurchm(), pf->Durchm());
    EXPECT_EQ(p->GetMeasurementTitle(), pf->GetName() + Format(u" Ø %.2f x %.2f", {pf->Durchm(), 1.2}));
    p->SetDurchm(15);
    EXPECT_EQ(p->DimLink()->TypedObject(), nullptr);
}

TEST_F(RohrTest, KindsAndListsCarryTheirTypesAndNames)
{
    // The factories build bare objects outside any list or document, so type and title have to
    // come from the class alone.
    struct Case {
        std::function<TBauCustomRohr*()> make;
        Tk40BauteilTyp typ;
        const char16_t* title;
    };
    const Case cases[] = {
        {[] { return new TBauRohr; }, Tk40BauteilTyp::Rhr_Rohr, u""},
        {[] { return new TBauNahtlosStahlRohr; }, Tk40BauteilTyp::Rhr_NahtlosStahlRohr, u"Nahtl. Stahlrohr"},
        {[] { return new TBauKesselRohr; }, Tk40BauteilTyp::Rhr_KesselRohr, u"Kesselrohr"},
        {[] { return new TBauStWKesselRohr; }, Tk40BauteilTyp::Rhr_StWKesselRohr, u"Kesselrohr starkw."},
        {[] { return new TBauGeschwStahlRohr; }, Tk40BauteilTyp::Rhr_GeschwStahlRohr, u"Geschw. Stahlrohr"},
        {[] { return new TBauSonderRohr; }, Tk40BauteilTyp::Rhr_SonderRohr, u"Sonderrohr"},
        {[] { return new TBauZuganker; }, Tk40BauteilTyp::Rhr_Zuganker, u"Zuganker"},
        {[] { return new TBauEdelstahlRohr; }, Tk40BauteilTyp::Rhr_EdelstahlRohr, u"Edelstahlrohr"},
        {[] { return new TBauPressfitting; }, Tk40BauteilTyp::Rhr_Pressfitting, u"Pressfitting"},
    };
    for (const Case& c : cases) {
        // No list takes these objects over, so the test deletes them itself, through the common
        // base class.
        std::unique_ptr<TBauCustomRohr> r(c.make());
        SCOPED_TRACE(r->ClassName().toStdString());
        EXPECT_EQ(r->GetBauteilTyp(), c.typ);
        EXPECT_EQ(r->GetTypTitle(), QString::fromUtf16(c.title));
    }
    // A list's name is separate from the title of its items: stainless tubes are titled
    // "Edelstahlrohr", but their list is just "Rohr".
    EXPECT_EQ(TBauNahtlosStahlRohrLinkList().GetName(), u"Nahtloses Stahlrohr DIN 2448"_s);
    EXPECT_EQ(TBauKesselRohrLinkList().GetName(), u"Kesselrohr DIN 2448 / DIN 17175"_s);
    EXPECT_EQ(TBauStWKesselRohrLinkList().GetName(), u"Starkwandiges Kesselrohr DIN 2448 / DIN 17175"_s);
    EXPECT_EQ(TBauGeschwStahlRohrLinkList().GetName(), u"Geschweißtes Stahlrohr DIN 2458"_s);
    EXPECT_EQ(TBauSonderRohrLinkList().GetName(), u"Sonderrohr"_s);
    EXPECT_EQ(TBauZugankerLinkList().GetName(), u"Zuganker"_s);
    EXPECT_EQ(TBauEdelstahlRohrLinkList().GetName(), u"Rohr"_s);
    EXPECT_EQ(TBauPressfittingLinkList().GetName(), u"Pressfitting"_s);
}

// --- drawings ---------------------------------------------------------------------------------

TEST_F(RohrTest, TheTubeStandsOnTheOriginInSideViewsAndIsTwoCirclesFromAbove)
{
    TBauNahtlosStahlRohr* r = NewRohr(60, 5);
    // GetGraphic hands the drawing over to the caller, hence the unique_ptr here and in the later
    // tests.
    std::unique_ptr<TNLGraphicGroup> front(r->GetGraphic(TNLSight::Front, 400.0, 10));
    ASSERT_EQ(front->Count(), 2);
    EXPECT_EQ(Sub(*front, 0)->BrushID(), 21);
    // The 10 is the brush passed in the call and lands on the bore. The 21 of the outer part comes
    // from the tube.
    EXPECT_EQ(Sub(*front, 1)->BrushID(), 10);
    EXPECT_EQ(Sub(*front, 0)->Count(), 2);
    TNLPolygon* bore = Bore(*front);
    ASSERT_NE(bore, nullptr);
    // The order of the points matters as well: up the right side from the origin line, across the
    // top and down the left side, at the inner radius of 25.
    EXPECT_EQ(PointsOf(*bore), (std::vector<TNLPoint2d>{{25, 0}, {25, 400}, {-25, 400}, {-25, 0}}));
    EXPECT_NEAR(front->OuterRect().GetWidth(), 60, 1e-9);

    // Seen from above the length must not show, not even a length of 0. The circles keep 60
    // outside and 60 - 2 * 5 = 50 inside.
    for (double size : {0.0, 400.0, 5000.0}) {
        std::unique_ptr<TNLGraphicGroup> above(r->GetGraphic(TNLSight::Above, size, 10));
        EXPECT_NEAR(Sub(*above, 0)->OuterRect().GetWidth(), 60, 1e-6) << size;
        EXPECT_NEAR(Sub(*above, 1)->OuterRect().GetWidth(), 50, 1e-6) << size;
    }
    // Without a sight both sub-groups still exist but are empty, so code that reaches for them by
    // index keeps working.
    std::unique_ptr<TNLGraphicGroup> none(r->GetGraphic(TNLSight::None, 400.0, 10));
    EXPECT_EQ(Sub(*none, 0)->Count() + Sub(*none, 1)->Count(), 0);
    // One argument: four diameters long.
    std::unique_ptr<TNLGraphicGroup> plain(r->GetGraphic(TNLSight::Left));
    // 4 * 60 = 240.
    EXPECT_DOUBLE_EQ(MaxY(*Bore(*plain)), 240);
}

TEST_F(RohrTest, OnACylindricalChamberTheConnectionDecides)
{
    TBauNahtlosStahlRohr* r = NewRohr(60, 5); // ro 30, ri 25
    const double kammerD = 104, kammerS = 2;  // R 52, Ri 50
    // Only the connection and the sight vary. The tube's length of 200 and the chamber stay fixed,
    // so differences between outlines come from the connection.
    const auto draw = [&](TRundrohrAnschlussTyp typ, TNLSight sight = TNLSight::Front) {
        return std::unique_ptr<TNLGraphicGroup>(r->GetGraphic(sight, 200.0, 10, typ, kammerD, kammerS));
    };
    // In a side view, no connection means no drawing at all, so a caller has to expect null here.
    EXPECT_EQ(draw(TRundrohrAnschlussTyp::None), nullptr);
    // These three connections leave the tube's end straight: the plain four corners with the lower
    // edge at 0.
    for (TRundrohrAnschlussTyp same : {TRundrohrAnschlussTyp::Aufgesetzt, TRundrohrAnschlussTyp::InnenDurchgef,
                                        TRundrohrAnschlussTyp::InnenEingesch}) {
        auto g = draw(same);
        EXPECT_EQ(Bore(*g)->Count(), 4);
        EXPECT_EQ(MinY(*Bore(*g)), 0);
    }
    // From above the connection does not matter.
    EXPECT_EQ(Sub(*draw(TRundrohrAnschlussTyp::None, TNLSight::Above), 0)->Count(), 1);

    // Passed through: c = 50 - sqrt(50² - 30²) = 10 longer and 10 lower.
    auto durch = draw(TRundrohrAnschlussTyp::Durchgef);
    // Only the lower end moves. The upper end stays at 200, so the outline is 210 high.
    EXPECT_NEAR(MinY(*Bore(*durch)), -10, 1e-9);
    EXPECT_NEAR(MaxY(*Bore(*durch)), 200, 1e-9);

    auto sattel = draw(TRundrohrAnschlussTyp::AufgesetztSattel);
    TNLPolygon* bore = Bore(*sattel);
    // The four corners are followed by three curves of 61 points each. Index 4 therefore starts
    // the first curve, 4 + 61 the second, and 4 + 30 is the middle of the first.
    ASSERT_EQ(bore->Count(), 4 + 3 * 61);
    const std::vector<TNLPoint2d> pts = PointsOf(*bore);
    EXPECT_NEAR(pts[4].X, -30, 1e-9) << "the outer curve without the side flag starts left";
    EXPECT_NEAR(pts[4 + 61].X, 25, 1e-9) << "the inner curve with the side flag starts right";
    // The middle of the curve lies at 52 - sqrt(52² - 30²) = 52 - 42.47, about 9.53 below the
    // origin, reckoned on the chamber's outer radius.
    EXPECT_NEAR(pts[4 + 30].Y, -(52 - std::sqrt(52.0 * 52 - 900)), 1e-9);
    auto sattelInnen = draw(TRundrohrAnschlussTyp::DurchgefSattel);
    EXPECT_NEAR(PointsOf(*Bore(*sattelInnen))[4 + 30].Y, -(50 - 40), 1e-9) << "on the inner radius";

    auto gleich = draw(TRundrohrAnschlussTyp::Gleich);
    // One point is added to the four corners: the tip on the tube's axis, as deep as the chamber's
    // outer radius of 52.
    ASSERT_EQ(Bore(*gleich)->Count(), 5);
    EXPECT_EQ(PointsOf(*Bore(*gleich)).back(), TNLPoint2d(0, -52));
}

TEST_F(RohrTest, ATubeWiderThanTheChamberHasOnePointSaddlesAndReachesTheCentre)
{
    // Both tube radii exceed both chamber radii, so the term under the root turns negative, for
    // example 52² - 60² = -896. The drawing has to cope with that case separately.
    TBauNahtlosStahlRohr* r = NewRohr(120, 2); // ro 60, ri 58 against R 52, Ri 50
    std::unique_ptr<TNLGraphicGroup> sattel(
        r->GetGraphic(TNLSight::Front, 200.0, 10, TRundrohrAnschlussTyp::AufgesetztSattel, 104, 2));
    // Each of the three curves shrinks to a single point, giving 7 points instead of 4 + 3 * 61 =
    // 187.
    EXPECT_EQ(Bore(*sattel)->Count(), 4 + 3);
    std::unique_ptr<TNLGraphicGroup> durch(r->GetGraphic(TNLSight::Front, 200.0, 10, TRundrohrAnschlussTyp::Durchgef, 104, 2));
    // A root of a negative number would give NaN, which this check would catch at any point of the
    // outline.
    for (const TNLPoint2d& p : PointsOf(*Bore(*durch)))
        EXPECT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y));
    // With the root counted as 0, the extension is 50 - 0 = 50, so the tube ends at the chamber's
    // centre and no deeper.
    EXPECT_NEAR(MinY(*Bore(*durch)), -50, 1e-9);
}

// --- import and stored form -------------------------------------------------------------------

TEST_F(RohrTest, TheImportLinksOnlyTubeDimensions)
{
    QTemporaryDir dir;
    const QString name = dir.filePath(u"export.xml"_s);
    {
        // Both tubes carry D = 70 and differ only in ID and DimensionID, so a difference after the
        // import comes from the linked dimension. The first arg fills %1 in both places, the
        // second fills %2.
        const auto entry = [](int id, int dim) {
            return u"<E Path=\"\\Rohr\" ID=\"%1\"><FEPAID>R%1</FEPAID><WerkstoffID>0</WerkstoffID>"
                   u"<Pruefzeugnis>Nein</Pruefzeugnis><Gesperrt>Nein</Gesperrt><_AS400ID/><HideTitle>Nein</HideTitle>"
                   u"<VarTitle/><HideMeasure>Nein</HideMeasure><VarMeasure/><Benennung/><Kurztext1/><Kurztext2/>"
                   u"<Kurztext3/><Abmessungen/><ZeichnungsNr/><Kaufteil>Nein</Kaufteil><Lagerkonto>Nein</Lagerkonto>"
                   u"<EPreis>0</EPreis><FPreis>0</FPreis><Gewicht>4,11</Gewicht><D>70</D><s>2,9</s>"
                   u"<DimensionID>%2</DimensionID><SonderKonsole>Ja</SonderKonsole></E>\n"_s.arg(id)
                .arg(dim);
        };
        // The file is flushed and closed at the end of this block, before the import handler opens
        // it by name.
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((u"<?xml version=\"1.0\"?>\n<TDB30>\n"
                 u"<E Path=\"\\Grunddaten\\Dimensionen\\Rohr\" ID=\"10\"><Dim>50</Dim><RohrD>60,3</RohrD><MinAbst>80</MinAbst>"
                 u"<Dichtungsitz>1</Dichtungsitz><Nutbreite>8</Nutbreite><Nuttiefe>1,6</Nuttiefe><MinWandstaerke>2,9</MinWandstaerke></E>\n"
                 u"<E Path=\"\\Grunddaten\\Dimensionen\\Gewinde\" ID=\"11\"><Dim>25</Dim><RohrD>33,2</RohrD><MinAbst>60</MinAbst>"
                 u"<Name>R 1</Name><D>33,249</D><D1>30,291</D1><D2>31,77</D2><P>2,309</P><H1>1,479</H1></E>\n"_s
                 + entry(20, 10) + entry(21, 11) + u"</TDB30>\n"_s)
                    .toUtf8());
    }
    TTDB30ImportHandler h(&m_db.Doc(), name);
    // The dimensions are imported before the tubes and through the same handler, so the IDs 10 and
    // 11 stand for objects already read when the tubes refer to them.
    m_db.Root().BasicGrp()->DimensionGrp()->TDB30Import(h);
    auto* list = m_db.Grp().AddList<TBauNahtlosStahlRohrLinkList>();
    h.Import(list, uR"(\Rohr)"_s);
    ASSERT_EQ(list->GetCount(), 2);
    TBauNahtlosStahlRohr* linked = list->GetListItem(0);
    EXPECT_EQ(linked->DimWert(), 50);
    // The linked dimension's 60.3 wins over the 70 in the tube's own entry.
    EXPECT_DOUBLE_EQ(linked->GetDurchm(), 60.3);
    // The export writes "2,9" with a decimal comma. No PointFormat is in force in this test.
    EXPECT_DOUBLE_EQ(linked->Wandst(), 2.9);
    EXPECT_TRUE(linked->Sonderkonsole());
    TBauNahtlosStahlRohr* thread = list->GetListItem(1);
    EXPECT_EQ(thread->DimLink()->TypedObject(), nullptr) << "a thread dimension is no tube dimension";
    // The tube falls back on its own D, and neither 33.2 nor 33.249 of the thread comes through.
    EXPECT_DOUBLE_EQ(thread->GetDurchm(), 70);
}

TEST_F(RohrTest, AReloadedDocumentKeepsTubesAndTheirDimensions)
{
    TRohrDimension* dim = DN50();
    // With 0 as the tube's own diameter, the 60.3 after loading can only come through the restored
    // link.
    TBauNahtlosStahlRohr* r = NewRohr(0, 2.9);
    r->DimLink()->SetTypedObject(dim);
    r->SetMaxProfilLaenge(6000);
    r->SetSonderkonsole(true);
    QTemporaryDir dir;
    // The loaded document is a second one beside the original and owns the list and tube read
    // below, so it has to stay alive until the last check.
    std::unique_ptr<TTDB40> loaded = m_db.SaveAndLoad(dir.filePath(u"rohr.tdb"_s));
    auto* list = TBauteilDB::RootOf(*loaded).TestGrp()->List<TBauNahtlosStahlRohrLinkList>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 1);
    TBauNahtlosStahlRohr* back = list->GetListItem(0);
    EXPECT_EQ(back->DimWert(), 50);
    EXPECT_DOUBLE_EQ(back->GetDurchm(), 60.3);
    EXPECT_DOUBLE_EQ(back->Wandst(), 2.9);
    EXPECT_EQ(back->MaxProfilLaenge(), 6000);
    EXPECT_TRUE(back->Sonderkonsole());
}

// --- 3-D parts --------------------------------------------------------------------------------

TEST_F(RohrTest, TheTubePartTakesDiameterSizeAndWall)
{
    TBauNahtlosStahlRohr* r = NewRohr(60.3, 2.9);
    std::unique_ptr<TOCC_Node> sized(r->CreatePart(250));
    auto* tube = dynamic_cast<TTubePart*>(sized.get());
    ASSERT_NE(tube, nullptr);
    // The part's parameters are diameter, length and wall, in this order from 1. They are compared
    // exactly because they are passed on without calculation.
    EXPECT_EQ(tube->GetParam(1), 60.3);
    EXPECT_EQ(tube->GetParam(2), 250);
    EXPECT_EQ(tube->GetParam(3), 2.9);
    EXPECT_EQ(tube->GetName(), r->ShortName());
    std::unique_ptr<TOCC_Node> plain(r->CreatePart());
    // Without a size the part is 1000 long, the length the volume check of the STL file relies on.
    EXPECT_EQ(dynamic_cast<TTubePart*>(plain.get())->GetParam(2), 1000);
}

// Measures the file with Python's numpy-stl, independently of the kernel that wrote it. The path
// goes in as an argument, so it needs no quoting. Output that is not a number gives 0, which fails
// the caller's comparison.
double StlVolume(const QString& file)
{
    QProcess py;
    py.start(u"/usr/bin/python3"_s,
             {u"-W"_s, u"ignore"_s, u"-c"_s,
              u"import sys\nfrom stl import mesh\nm = mesh.Mesh.from_file(sys.argv[1])\nprint(m.get_mass_properties()[0])"_s,
              file});
    // Exit code and output are complete only after the process has ended. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(py.waitForFinished(60000));
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    return py.readAllStandardOutput().trimmed().toDouble();
}

TEST_F(RohrTest, OnTheKernelEqualTubesShareOneShapeAndTheFileHoldsTheMaterial)
{
    // The library is shut down before and after, so the test neither builds on a running kernel
    // nor leaves one behind.
    ShutdownOcc();
    QTemporaryDir media;
    TOCC occ(TOccLibraryHandler::SystemLibraryPath(), media.path() + u'/');
    ASSERT_NE(nlib::OccProxy(), nullptr);
    TBauNahtlosStahlRohr* r = NewRohr(60.3, 2.9);
    QTemporaryDir dir;
    {
        TOCC_Document doc;
        // A hundred tubes of equal diameter, wall and length must end up as one entry in the shape
        // cache. The count is read while the document, which gives access to the cache, still
        // exists.
        for (int i = 0; i < 100; ++i)
            ASSERT_TRUE(r->CreateGraphic3D(doc.Root(), 500.0));
        doc.Save(dir.filePath(u"rohre.brep"_s), TOCC_FileType::BREP);
        EXPECT_EQ(doc.AIS_ShapeCache()->Count(), 1);
    }
    const QString stl = dir.filePath(u"rohr.stl"_s);
    r->SaveAs3DFile(stl, TOCC_FileType::STL);
    // Section times the default length of 1000: pi * (30.15² - 27.25²) is about 522.95, so the
    // volume is about 522950.
    const double volume = r->GetMaterialQuerschnitt() * 1000;
    // STL replaces the round walls by flat triangles, so the volume is only approximate. The 2 %
    // allow for that, while a solid rod without the bore would be far outside.
    EXPECT_NEAR(StlVolume(stl), volume, 0.02 * volume);
    ShutdownOcc();
}

} // namespace
} // namespace tdb40bauteilrohrtest

} // namespace tdb40::test
