// Bends, special bends, fixed-length tubes and sleeves, their lists and the bend group.

#include "tdb40/bauteil/RohrformteilTest.h"

#include "nlib/core/BinStreamTestUtils.h"
#include "nlib/occ/TBendPart.h"
#include "nlib/occ/TTubePart.h"
#include "nlib/util/Exception.h"
#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace nlib;
using std::numbers::pi;

namespace tdb40::test {
namespace {

// Checks the volumes, drawings, 3-D parts, storage and legacy import of the bend and its sibling
// pipe parts against values worked out from the dimensions. SetUp() puts a fresh bend group into
// the test document, and Bogen() adds one bend of known size to the list of a series, so the tests
// that use it share the same pipe. Graphics and parts come back as raw pointers that the caller
// must delete, which is why they go into a unique_ptr at once. The storage and import tests write
// to a temporary folder and read the result back through the lists.
class RohrBogenTest : public RohrformteilTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, so the group is added to a document that is ready.
        RohrformteilTest::SetUp();
        // The group takes its parent at construction and is then added to that same parent; the
        // fixture keeps the pointer but never deletes it.
        m_grp = new TBauBogenGrp(&m_db.Grp());
        m_db.Grp().Add(m_grp);
    }
    /// The bend 60.3 x 2.9, R 76.1 in the list of the series.
    TBauBogen* Bogen(TBogenRadiusTyp typ = TBogenRadiusTyp::bt3S)
    {
        // The list passes its series on to the bend, so no setter for the series is called here.
        TBauBogen* b = m_grp->GetBogenList(typ)->Add();
        b->SetArtikelNr(u"B-50"_s);
        b->SetDurchm(60.3);
        b->SetWandst(2.9);
        b->SetRadius(76.1);
        return b;
    }

    TBauBogenGrp* m_grp = nullptr;
};

TEST_F(RohrBogenTest, TheBendCountsAsTheCataloguedQuarterTorus)
{
    // Not used again by name, but alive while the names below are compared, which expect a decimal
    // point as in 60.30.
    FormteilPointFormat point;
    TBauBogen* b = Bogen();
    // Both walls come off the diameter: 60.3 - 2 x 2.9 = 54.5.
    EXPECT_NEAR(b->GetInnenDurchm(), 54.5, 1e-12);
    // Half of 60.3 and half of 54.5, the outer and the clear radius of the pipe; R is the radius
    // of the bend's centre line.
    const double ro = 30.15, ri = 27.25, R = 76.1;
    EXPECT_NEAR(b->GetMaterialVolumen(), 62512, 1);
    // A full torus holds 2 pi² R r², so the quarter holds pi²/2 R r². The ring between both radii
    // gives 4.9348 x 76.1 x (909.02 - 742.56), about 62512.
    EXPECT_NEAR(b->GetMaterialVolumen(), pi * pi / 2 * R * (ro * ro - ri * ri), 1e-6);
    EXPECT_NEAR(b->GetLichtesVolumen(), pi * pi / 2 * R * ri * ri, 1e-6);
    // A quarter of the torus surface 4 pi² R r; the two open ends do not count.
    EXPECT_NEAR(b->GetAussenFlaeche(), pi * pi * R * ro, 1e-6);
    // Drawing or building at other angles leaves the volumes of the catalogued bend.
    for (double alpha : {45.0, 90.0, 180.0}) {
        // The graphic is made before the volume is read again, so an angle kept in the bend by
        // GetGraphic() or CreatePart() would show up below.
        std::unique_ptr<TNLGraphicGroup> g(b->GetGraphic(TNLSight::Front, alpha, 10));
        std::unique_ptr<TOCC_Node> part(b->CreatePart(alpha));
        EXPECT_EQ(dynamic_cast<TBendPart*>(part.get())->AngleDeg(), alpha);
        EXPECT_NEAR(b->GetMaterialVolumen(), 62512, 1) << alpha;
    }
    EXPECT_EQ(b->GetBauteilGruppe(), Tk40BauteilGruppe::Formteil);
    EXPECT_EQ(b->GetBauteilTyp(), Tk40BauteilTyp::Ftl_Bogen);
    EXPECT_EQ(b->GetTypTitle(), u"Bogen 3S"_s);
    EXPECT_EQ(b->GetName(), u"B-50 Bogen 3S Ø 60.30 x 2.90 R 76.1"_s);

    std::unique_ptr<TOCC_Node> part(b->CreatePart(45));
    auto* bend = dynamic_cast<TBendPart*>(part.get());
    // ASSERT instead of EXPECT, because the lines below dereference the pointer.
    ASSERT_NE(bend, nullptr);
    EXPECT_EQ(bend->GetName(), b->ShortName());
    EXPECT_EQ(bend->Diameter(), 60.3);
    EXPECT_EQ(bend->WallThickness(), 2.9);
    EXPECT_EQ(bend->Radius(), 76.1);
    // Without a size the file export builds the catalogued 90 degrees.
    std::unique_ptr<TOCC_Node> plain(b->CreatePart());
    EXPECT_EQ(dynamic_cast<TBendPart*>(plain.get())->AngleDeg(), 90);
}

TEST_F(RohrBogenTest, TheFrontViewIsARingSegmentOfTheAngle)
{
    TBauBogen* b = Bogen();
    const double R = 76.1, ro = 30.15, ri = 27.25;
    // Compares both coordinates within 1e-9, since the arc points are calculated and need not
    // match bit for bit.
    const auto near = [](const TNLPoint2d& p, double x, double y) {
        return std::abs(p.X - x) < 1e-9 && std::abs(p.Y - y) < 1e-9;
    };
    std::unique_ptr<TNLGraphicGroup> g(b->GetGraphic(TNLSight::Front, 90.0, 10));
    // The six sub groups are there even when some stay empty; the arrays below give brush and pen
    // for each of them by index.
    ASSERT_EQ(g->Count(), 6);
    // The second and fourth sub groups carry the brush passed in, here 10; the other brushes are
    // fixed.
    const int32_t brushes[] = {21, 10, 21, 10, 21, 1};
    const int32_t pens[] = {1, 1, 1, 1, 2, 1};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(FormteilSub(*g, i)->BrushID(), brushes[i]) << i;
        EXPECT_EQ(FormteilSub(*g, i)->PenID(), pens[i]) << i;
    }
    std::vector<TNLPoint2d> outer = FormteilPoints(*g, 0, 0);
    ASSERT_GE(outer.size(), 4u);
    // The outline starts at the outer edge of the pipe end on the x axis, runs along the outer
    // arc, and comes back along the inner arc to (ro, 0). The bend turns about (R, 0), from which
    // (-ro, 0) is R + ro away.
    EXPECT_TRUE(near(outer.front(), -ro, 0));
    EXPECT_TRUE(near(outer.back(), ro, 0));
    // The outer arc ends at (R, R + ro) where the inner one starts at (R, R - ro).
    const size_t half = outer.size() / 2;
    EXPECT_TRUE(near(outer[half - 1], R, R + ro));
    EXPECT_TRUE(near(outer[half], R, R - ro));
    std::vector<TNLPoint2d> inner = FormteilPoints(*g, 1, 0);
    // The second sub group follows the clear radius in the same way, from -27.25 to 27.25.
    EXPECT_TRUE(near(inner.front(), -ri, 0));
    EXPECT_TRUE(near(inner.back(), ri, 0));
    for (int i = 2; i < 6; ++i)
        EXPECT_EQ(FormteilSub(*g, i)->Count(), 0) << i;

    // 180 degrees: a half ring over the axis, ending at (2R ± ro, 0).
    std::unique_ptr<TNLGraphicGroup> half180(b->GetGraphic(TNLSight::Front, 180.0, 10));
    outer = FormteilPoints(*half180, 0, 0);
    // With R 76.1 and ro 30.15 the far end lies between x = 122.05 and x = 182.35.
    EXPECT_TRUE(near(outer[outer.size() / 2 - 1], 2 * R + ro, 0));
    EXPECT_TRUE(near(outer[outer.size() / 2], 2 * R - ro, 0));
    // A half ring stays above the axis; the small tolerance takes up rounding at the two ends.
    for (const TNLPoint2d& p : outer)
        EXPECT_GE(p.Y, -1e-9);
    // The width runs from -ro to 2R + ro, which is 2 x (76.1 + 30.15) = 212.5.
    EXPECT_NEAR(half180->OuterRect().GetWidth(), 2 * (R + ro), 1e-9);

    // From behind the ring turns the other way, about (-R, 0).
    std::unique_ptr<TNLGraphicGroup> behind(b->GetGraphic(TNLSight::Behind, 90.0, 10));
    outer = FormteilPoints(*behind, 0, 0);
    // The same outline with the sign of x changed and the order of points kept, so it now starts
    // at +ro and the arc ends at x = -R.
    EXPECT_TRUE(near(outer.front(), ro, 0));
    EXPECT_TRUE(near(outer[outer.size() / 2 - 1], -R, R + ro));
    EXPECT_TRUE(near(outer.back(), -ro, 0));

    // The shorter forms draw 90 degrees, with the brush given or 10.
    std::unique_ptr<TNLGraphicGroup> brush(b->GetGraphic(TNLSight::Front, int32_t(7)));
    // An int32_t as second argument is taken as the brush, not as an angle; the equal outline on
    // the next line proves the 90 degrees.
    EXPECT_EQ(FormteilSub(*brush, 1)->BrushID(), 7);
    EXPECT_EQ(FormteilPoints(*brush, 0, 0), FormteilPoints(*g, 0, 0));
    std::unique_ptr<TNLGraphicGroup> plain(b->GetGraphic(TNLSight::Front));
    EXPECT_EQ(FormteilSub(*plain, 1)->BrushID(), 10);
    EXPECT_EQ(FormteilPoints(*plain, 0, 0), FormteilPoints(*g, 0, 0));
}

TEST_F(RohrBogenTest, TheOtherSidesShowTheStraightProjection)
{
    TBauBogen* b = Bogen();
    const double R = 76.1, ro = 30.15, ri = 27.25;
    struct Case {
        TNLSight sight;
        // Expected number of shapes in the fifth and sixth sub groups, which depend on the side;
        // the first four hold one shape in each of these views.
        int g5, g6;
    };
    for (const Case& c : {Case{TNLSight::Above, 2, 2}, Case{TNLSight::Under, 2, 2}, Case{TNLSight::Left, 2, 2},
                          Case{TNLSight::Right, 0, 0}}) {
        // Names the side in a failure message, as the checks in the loop are the same for each
        // side.
        SCOPED_TRACE(int(c.sight));
        std::unique_ptr<TNLGraphicGroup> g(b->GetGraphic(TNLSight(c.sight), 45.0, 10));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(FormteilSub(*g, i)->Count(), 1) << i;
        EXPECT_EQ(FormteilSub(*g, 4)->Count(), c.g5);
        EXPECT_EQ(FormteilSub(*g, 5)->Count(), c.g6);
        // From above and below the bend lies along x, from left and right along y, so width and
        // height change places.
        const bool across = c.sight == TNLSight::Above || c.sight == TNLSight::Under;
        const TNLRect2d outer = FormteilSub(*g, 0)->OuterRect();
        // The extent is the full R = 76.1 although 45 degrees were asked for: the angle does not
        // shorten these views.
        EXPECT_NEAR(outer.GetWidth(), across ? R : 2 * ro, 1e-9);
        EXPECT_NEAR(outer.GetHeight(), across ? 2 * ro : R, 1e-9);
        // The circles lie on the bend's end: the origin from above, (0, R) from the sides.
        const TNLRect2d circle = FormteilSub(*g, 3)->OuterRect();
        // The circle is the clear opening, 2 x 27.25 = 54.5 wide.
        EXPECT_NEAR(circle.GetWidth(), 2 * ri, 1e-6);
        EXPECT_NEAR((circle.Left + circle.Right) / 2, 0, 1e-6);
        EXPECT_NEAR((circle.Top + circle.Bottom) / 2, across ? 0 : R, 1e-6);
    }
    // An unknown side still yields the six sub groups, all empty, so a caller can index them
    // without a null check.
    std::unique_ptr<TNLGraphicGroup> none(b->GetGraphic(TNLSight::None, 90.0, 10));
    ASSERT_EQ(none->Count(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(FormteilSub(*none, i)->Count(), 0);
}

TEST_F(RohrBogenTest, TheSeriesComesFromTheListTheBendIsMadeIn)
{
    EXPECT_EQ(m_grp->GetName(), u"Bogen"_s);
    EXPECT_EQ(m_grp->GetCount(), 3);
    // In the order of the group's items, which is also the order of the enum values: the loop
    // compares index i with the series number.
    const TBogenRadiusTyp series[] = {TBogenRadiusTyp::bt2S, TBogenRadiusTyp::bt3S, TBogenRadiusTyp::bt5S};
    const char16_t* names[] = {u"Bauart 2S", u"Bauart 3S", u"Bauart 5S"};
    for (int i = 0; i < 3; ++i) {
        TBauBogenLinkList* list = m_grp->GetBogenList(series[i]);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(m_grp->GetItem(i), list);
        // The list's name follows from its series, as the test sets no name.
        EXPECT_EQ(list->GetName(), QString::fromUtf16(names[i]));
        EXPECT_EQ(list->GetSubClass(TypeOf<TBogenRadiusTyp>()), i);
        EXPECT_EQ(list->GetSubClass(TypeOf<TWerkstoffTyp>()), int32_t(TWerkstoffTyp::wsStahl));
        TBauBogen* b = list->Add();
        EXPECT_EQ(b->BogenRadiusTyp(), series[i]);
        EXPECT_EQ(b->GetSubClass(TypeOf<TBogenRadiusTyp>()), i);
        EXPECT_EQ(b->GetSubClass(TypeOf<TWerkstoffTyp>()), int32_t(TWerkstoffTyp::wsStahl));
    }
    EXPECT_EQ(m_grp->S5List(), m_grp->GetBogenList(TBogenRadiusTyp::bt5S));
    EXPECT_EQ(m_grp->GetItem(3), nullptr);
    EXPECT_EQ(m_grp->GetItem(-1), nullptr);
    // A value outside the enum's three series finds no list and gives null, like an index out of
    // range.
    EXPECT_EQ(m_grp->GetBogenList(TBogenRadiusTyp(7)), nullptr);
    // Outside any series: 2S.
    EXPECT_EQ(TBauBogen().BogenRadiusTyp(), TBogenRadiusTyp::bt2S);
    auto* sonder = m_db.Grp().AddList<TBauSonderBogenLinkList>();
    EXPECT_EQ(sonder->Add()->BogenRadiusTyp(), TBogenRadiusTyp::bt2S);
}

TEST_F(RohrBogenTest, AReloadedDocumentKeepsSeriesRadiusAndDimension)
{
    TBauBogen* b = Bogen(TBogenRadiusTyp::bt5S);
    // The bend refers to a dimension object elsewhere in the document, so the reload must restore
    // the link and not just plain numbers.
    b->DimLink()->SetTypedObject(Dim(50, 60.3));
    QTemporaryDir dir;
    std::unique_ptr<TTDB40> loaded = m_db.SaveAndLoad(dir.filePath(u"bogen.tdb"_s));
    // Looked up by type in the loaded document; m_grp still points into the old one.
    auto* grp = TBauteilDB::RootOf(*loaded).TestGrp()->List<TBauBogenGrp>();
    ASSERT_NE(grp, nullptr);
    ASSERT_EQ(grp->S5List()->GetCount(), 1);
    TBauBogen* back = grp->S5List()->GetListItem(0);
    EXPECT_EQ(back->BogenRadiusTyp(), TBogenRadiusTyp::bt5S);
    EXPECT_EQ(back->Radius(), 76.1);
    EXPECT_EQ(back->DimWert(), 50);
    EXPECT_EQ(grp->S5List()->GetName(), u"Bauart 5S"_s);
}

TEST_F(RohrBogenTest, AStreamNamingTheOldSeriesFieldLoadsTheSeries)
{
    TBauBogen* b = Bogen(TBogenRadiusTyp::bt5S);
    int renamed = 0;
    // Retable() hands over the field names in the saved bytes, and the lambda changes them by
    // reference; the stored values stay as they were.
    const QByteArray old = nlib::test::Retable(nlib::test::SaveBytes(b), [&](QString&, QStringList& fields) {
        for (QString& f : fields)
            if (f == u"FBogenRadiusTyp"_s) {
                f = u"FBogenTyp"_s;
                ++renamed;
            }
    });
    // Exactly one rename proves that the field was in the stream; with none, the test would load
    // the current format and show nothing.
    ASSERT_EQ(renamed, 1);
    // Made in the 2S list, the stored 5S wins.
    TBauBogen* target = m_grp->S2List()->Add();
    ASSERT_EQ(target->BogenRadiusTyp(), TBogenRadiusTyp::bt2S);
    nlib::test::LoadBytes(old, target);
    EXPECT_EQ(target->BogenRadiusTyp(), TBogenRadiusTyp::bt5S);
    EXPECT_EQ(target->Radius(), 76.1);
}

TEST_F(RohrBogenTest, FixedTubesAndSleevesAreTubesOfTheirLength)
{
    FormteilPointFormat point;
    // New() supplies the article number 4711, which opens the expected names below.
    TBauRohrFix* fix = New<TBauRohrFixLinkList>(60.3, 2.9);
    fix->SetLaenge(500);
    EXPECT_EQ(fix->GetBauteilGruppe(), Tk40BauteilGruppe::Formteil);
    EXPECT_EQ(fix->GetBauteilTyp(), Tk40BauteilTyp::Ftl_RohrFix);
    EXPECT_EQ(fix->GetName(), u"4711 Rohr mit Fixlänge Ø 60.30 x 2.90 x 500"_s);
    EXPECT_DOUBLE_EQ(fix->GetLichtesVolumen(), fix->GetLichterQuerschnitt() * 500);
    EXPECT_DOUBLE_EQ(fix->GetMaterialVolumen(), fix->GetMaterialQuerschnitt() * 500);
    // The outer surface is the side alone, without the end faces: pi x 60.3 x 500, about 94719.
    EXPECT_DOUBLE_EQ(fix->GetAussenFlaeche(), pi * 60.3 * 500);
    // The side alone draws the tube at its length with brush 10.
    std::unique_ptr<TNLGraphicGroup> g(fix->GetGraphic(TNLSight::Front));
    EXPECT_NEAR(g->OuterRect().GetHeight(), 500, 1e-9);
    EXPECT_EQ(FormteilSub(*g, 1)->BrushID(), 10);
    // The part is the tube's for the size asked.
    std::unique_ptr<TOCC_Node> part(fix->CreatePart(300));
    // Parameter 2 of the part is its length: the 300 asked for wins over the stored 500.
    EXPECT_EQ(dynamic_cast<TTubePart*>(part.get())->GetParam(2), 300);

    TBauHuelse* h = New<TBauHuelseLinkList>(33.7, 2.6);
    h->SetLaenge(80);
    EXPECT_EQ(h->GetBauteilTyp(), Tk40BauteilTyp::Ftl_Huelse);
    EXPECT_EQ(h->GetName(), u"4711 Hülse Ø 33.70 x 2.60 x 80"_s);

    TBauSonderBogen* sb = New<TBauSonderBogenLinkList>(60.3, 2.9);
    EXPECT_EQ(sb->GetBauteilTyp(), Tk40BauteilTyp::Ftl_SonderBogen);
    EXPECT_EQ(TBauSonderBogenLinkList().GetName(), u"Sonderbogen"_s);
    EXPECT_EQ(TBauRohrFixLinkList().GetName(), u"Rohr mit Fixlänge"_s);
    EXPECT_EQ(TBauHuelseLinkList().GetName(), u"Hülse"_s);
}

TEST_F(RohrBogenTest, TheImportReadsRadiusLegsAndAnOptionalLength)
{
    // The legacy export writes decimals with a comma, so "60,3" has to arrive as 60.3.
    const QString tube = FormteilTube(u"60,3"_s, u"2,9"_s);
    QTemporaryDir dir;
    // Each path is imported on its own below. B2 lacks the radius and F2 holds a word as length,
    // so both wait until the good entries are checked.
    const QString name = FormteilExport(
        dir, FormteilEntry(u"\\B"_s, 1, tube + FormteilKeys({{u"R", u"76,1"_s}}))
                 + FormteilEntry(u"\\S"_s, 2,
                                 tube + FormteilKeys({{u"R", u"100"_s}, {u"SchenkelA", u"50"_s}, {u"SchenkelB", u"70"_s}}))
                 + FormteilEntry(u"\\F"_s, 3, tube + FormteilKeys({{u"H", u"500"_s}})) + FormteilEntry(u"\\F"_s, 4, tube)
                 + FormteilEntry(u"\\B2"_s, 5, tube) + FormteilEntry(u"\\F2"_s, 6, tube + FormteilKeys({{u"H", u"lang"_s}})));
    TTDB30ImportHandler h(&m_db.Doc(), name);
    h.Import(m_grp->S3List(), u"\\B"_s);
    ASSERT_EQ(m_grp->S3List()->GetCount(), 1);
    EXPECT_EQ(m_grp->S3List()->GetListItem(0)->Radius(), 76.1);
    EXPECT_EQ(m_grp->S3List()->GetListItem(0)->BogenRadiusTyp(), TBogenRadiusTyp::bt3S);
    auto* sonder = m_db.Grp().AddList<TBauSonderBogenLinkList>();
    h.Import(sonder, u"\\S"_s);
    ASSERT_EQ(sonder->GetCount(), 1);
    EXPECT_EQ(sonder->GetListItem(0)->SchenkelA(), 50);
    EXPECT_EQ(sonder->GetListItem(0)->SchenkelB(), 70);
    auto* fix = m_db.Grp().AddList<TBauRohrFixLinkList>();
    h.Import(fix, u"\\F"_s);
    ASSERT_EQ(fix->GetCount(), 2) << "an entry without length is imported too";
    EXPECT_EQ(fix->GetListItem(0)->Laenge(), 500);
    // The second tube has no H, which leaves the length at 0.
    EXPECT_EQ(fix->GetListItem(1)->Laenge(), 0);
    EXPECT_DOUBLE_EQ(fix->GetListItem(1)->Durchm(), 60.3);
    // A bend without radius and a length that is no number end the import.
    try {
        // The message is checked too, so that an exception for some other cause does not pass for
        // the missing radius.
        h.Import(m_grp->S2List(), u"\\B2"_s);
        ADD_FAILURE() << "a missing radius must raise";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"Feld \"R\" nicht gefunden"_s)) << e.Message().toStdString();
    }
    // The length H may be absent, but when it is there it must be a number.
    EXPECT_THROW(h.Import(fix, u"\\F2"_s), Exception);
}

} // namespace
} // namespace tdb40::test
