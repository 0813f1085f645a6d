// The square end cap with its drillings and chamfer, the separator baffle plate and the
// end-cap group with its lists and legacy import.

#include "tdb40/bauteil/BauteilTest.h"

#include "TestSupport.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/util/Exception.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace nlib;
using std::numbers::pi;

namespace tdb40::test {
namespace {

// Supplies the end-cap group on top of the base fixture's document; the import tests derive from
// it as well.
class EndbodenTest : public BauteilTest {
protected:
    TBauEndbodenGrp* NewGrp()
    {
        // The group gets its parent in the constructor and is also added to it; the tests keep a
        // plain pointer and do not delete it.
        auto* grp = new TBauEndbodenGrp(&m_db.Grp());
        m_db.Grp().Add(grp);
        return grp;
    }
};

// A plate of 500 x 300 x 10. R1 rounds the two upper corners and R2 the two lower ones, as the
// wire of the prism shows; 0 leaves them square.
TBauEndboden* Plate(TBauEndbodenLinkList* list, double R1 = 0, double R2 = 0)
{
    TBauEndboden* e = list->Add();
    e->SetBreite(500);
    e->SetHoehe(300);
    e->SetWandst(10);
    e->SetRadius1(R1);
    e->SetRadius2(R2);
    return e;
}

TEST_F(EndbodenTest, WeldLengthAreaAndVolumeOfThePlate)
{
    TBauEndbodenGrp* grp = NewGrp();
    TBauEndboden* square = Plate(grp->EinkList());
    // The weld runs once around: 2 x (500 + 300).
    EXPECT_DOUBLE_EQ(square->GetSchweissLaenge(), 1600);
    EXPECT_DOUBLE_EQ(square->GetAussenFlaeche(), 150000);
    EXPECT_DOUBLE_EQ(square->GetMaterialVolumen(), 1500000);
    TBauEndboden* rounded = Plate(grp->EinkList(), 20, 20);
    // A rounded corner replaces two straight pieces of 20 by a quarter circle: 1600 - 8 x 20 + 2 x
    // pi x 20 = 1565.66.
    EXPECT_NEAR(rounded->GetSchweissLaenge(), 1565.66, 0.005);
    // The four corners lose (4 - pi) x 20 x 20, about 343.4, of the 150000.
    EXPECT_NEAR(rounded->GetAussenFlaeche(), 149656.6, 0.05);
    EXPECT_NEAR(rounded->GetMaterialVolumen(), rounded->GetAussenFlaeche() * 10, 1e-6);
    // Drillings are not subtracted.
    rounded->Bohrung1()->SetDurchm(50);
    EXPECT_NEAR(rounded->GetAussenFlaeche(), 149656.6, 0.05);
}

TEST_F(EndbodenTest, TitlesByKindAndDrilling)
{
    TBauEndbodenGrp* grp = NewGrp();
    TBauEndboden* e = Plate(grp->DKVLList());
    EXPECT_EQ(e->GetTypTitle(), u"Endboden Doppelk. VL"_s);
    EXPECT_EQ(e->GetMeasurementTitle(), u"500 x 300 x 10,00"_s);
    // The limit for a drilling to count lies between 0.000001 and 0.00001. Just above it the title
    // already names the drilling, although two decimals show it as 0,00.
    e->Bohrung1()->SetDurchm(0.000001);
    EXPECT_FALSE(e->Bohrung1()->Enabled());
    EXPECT_EQ(e->GetMeasurementTitle(), u"500 x 300 x 10,00"_s);
    e->Bohrung1()->SetDurchm(0.00001);
    EXPECT_TRUE(e->Bohrung1()->Enabled());
    EXPECT_EQ(e->GetMeasurementTitle(), u"500 x 300 x 10,00 - Ø 0,00"_s);
    e->Bohrung1()->SetDurchm(33.7);
    EXPECT_EQ(e->GetMeasurementTitle(), u"500 x 300 x 10,00 - Ø 33,70"_s);

    // The separator's end cap names its vent only with both drillings.
    TBauEndboden* hys = Plate(grp->HYSEndbList());
    EXPECT_EQ(hys->GetTypTitle(), u"HYS Endboden"_s);
    hys->Bohrung1()->SetDurchm(20);
    // One drilling alone leaves the title unchanged, unlike the end cap above, which names its
    // diameter.
    EXPECT_EQ(hys->GetMeasurementTitle(), u"500 x 300 x 10,00"_s);
    hys->Bohrung2()->SetDurchm(20);
    EXPECT_EQ(hys->GetMeasurementTitle(), u"500 x 300 x 10,00 - Entlüftung"_s);
    EXPECT_EQ(e->GetBauteilTyp(), Tk40BauteilTyp::Ebo_Endboden);

    TBauHYSPrallbl* baffle = grp->HYSPrallblList()->Add();
    baffle->SetBreite(400);
    // The title rounds the height to 250, while the volume keeps the exact 250.4.
    baffle->SetHoehe(250.4);
    baffle->SetWandst(5);
    EXPECT_EQ(baffle->GetTypTitle(), u"HYS-Prallblech"_s);
    EXPECT_EQ(baffle->GetMeasurementTitle(), u"400 x 250 x 5,00"_s);
    EXPECT_DOUBLE_EQ(baffle->GetMaterialVolumen(), 400 * 250.4 * 5);
    EXPECT_EQ(baffle->EndbodenTyp(), TBauEndbodenTyp::ebHYSPrallbl);
    EXPECT_EQ(baffle->CreatePart(0.0), nullptr) << "the CAD file stands in";
}

TEST_F(EndbodenTest, TheChamferFollowsTheEndCap)
{
    TBauEndboden* e = Plate(NewGrp()->EinkList());
    TEboFase* fase = e->Fase();
    // The chamfer takes wall, width and height from its parent, so the values below mix its own
    // numbers with those of the plate.
    EXPECT_EQ(fase->Parent(), e);
    fase->SetWinkel(45);
    fase->SetBreite(3);
    // At 45 degrees height equals width. The land is what remains of the wall, 10 - 3 = 7, and the
    // inner sizes lose the width on both sides: 500 - 6 and 300 - 6.
    EXPECT_NEAR(fase->Hoehe(), 3, 1e-12);
    EXPECT_NEAR(fase->Ansatz(), 7, 1e-12);
    EXPECT_NEAR(fase->BreiteInnen(), 494, 1e-12);
    EXPECT_NEAR(fase->HoeheInnen(), 294, 1e-12);
    // Setting the land works backwards: 10 - 4 leaves a height of 6, and at 45 degrees a width of
    // 6.
    fase->SetAnsatz(4);
    EXPECT_EQ(fase->Breite(), 6);
    // The sub-objects are named by the set-up.
    EXPECT_EQ(e->Bohrung1()->GetName(), u"Bohrung 1"_s);
    EXPECT_EQ(e->Bohrung2()->GetName(), u"Bohrung 2"_s);
    EXPECT_EQ(fase->GetName(), u"Fase"_s);
    // The caption hangs on the property's type information and is looked up by the property's
    // name.
    const PropertyInfo* p = TypeOf<TEboFase>().FindProperty(u"Hoehe");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Attribute<CaptionAttribute>()->Caption(), u"Fase Höhe"_s);
}

TEST_F(EndbodenTest, TheDrawingPerSide)
{
    TBauEndboden* e = Plate(NewGrp()->EinkList(), 20, 30);
    e->Bohrung1()->SetDurchm(40);
    e->Bohrung1()->SetXPos(100);
    e->Bohrung1()->SetYPos(150);
    std::unique_ptr<TNLGraphicGroup> front(e->GetGraphic(TNLSight::Front));
    ASSERT_EQ(front->Count(), 2);
    // The plate comes first and the drilling second, each in a group with a brush of its own.
    auto* plate = dynamic_cast<TNLGraphicGroup*>(front->GetGraphic(0));
    auto* drill = dynamic_cast<TNLGraphicGroup*>(front->GetGraphic(1));
    EXPECT_EQ(plate->BrushID(), 21) << "steel";
    EXPECT_EQ(drill->BrushID(), 4);
    ASSERT_EQ(plate->Count(), 1);
    ASSERT_EQ(drill->Count(), 1);
    auto* outline = dynamic_cast<TNLPolygon*>(plate->GetGraphic(0));
    // The outline starts and ends in the middle of the lower edge, away from the corners that may
    // be rounded.
    EXPECT_EQ(outline->FirstPoint(), TNLPoint2d(250, 0));
    EXPECT_EQ(outline->LastPoint(), TNLPoint2d(250, 0));
    // Rounded corners: the corner points are cut off.
    for (const TNLPoint2d& p : outline->PointList())
        EXPECT_FALSE(p == TNLPoint2d(500, 300) || p == TNLPoint2d(0, 0));
    const TNLRect2d box = front->OuterRect();
    // Edges are compared by value, as a rectangle's Left may be the larger one.
    EXPECT_NEAR(std::min(box.Left, box.Right), 0, 1e-9);
    EXPECT_NEAR(std::max(box.Left, box.Right), 500, 1e-9);
    // XPos is the centre of the drilling: 100 + 40 / 2 = 120.
    EXPECT_NEAR(drill->OuterRect().Right, 120, 1e-6);

    std::unique_ptr<TNLGraphicGroup> behind(e->GetGraphic(TNLSight::Behind));
    // Seen from behind, the width runs to the negative side; from below and from the left the wall
    // of 10 does so.
    EXPECT_NEAR(std::min(behind->OuterRect().Left, behind->OuterRect().Right), -500, 1e-9);
    std::unique_ptr<TNLGraphicGroup> under(e->GetGraphic(TNLSight::Under));
    EXPECT_NEAR(std::min(under->OuterRect().Top, under->OuterRect().Bottom), -10, 1e-9);
    std::unique_ptr<TNLGraphicGroup> left(e->GetGraphic(TNLSight::Left));
    EXPECT_NEAR(std::min(left->OuterRect().Left, left->OuterRect().Right), -10, 1e-9);
    std::unique_ptr<TNLGraphicGroup> none(e->GetGraphic(TNLSight::None));
    // Without a side the plate's group is still there but empty, so index 0 may be read.
    EXPECT_EQ(dynamic_cast<TNLGraphicGroup*>(none->GetGraphic(0))->Count(), 0);
}

TEST_F(EndbodenTest, TheBafflePlatesDrawingPerSide)
{
    TBauHYSPrallbl* baffle = NewGrp()->HYSPrallblList()->Add();
    baffle->SetBreite(400);
    baffle->SetHoehe(200);
    baffle->SetWandst(5);
    struct Case {
        TNLSight sight;
        double minX, maxX, minY, maxY;
    };
    // Opposite sides mirror each other at the origin: above has the wall from 0 to 5, under from
    // -5 to 0, and likewise front and behind, right and left.
    const Case cases[] = {
        {TNLSight::Above, 0, 400, 0, 5},    {TNLSight::Under, 0, 400, -5, 0},  {TNLSight::Front, 0, 400, 0, 200},
        {TNLSight::Behind, -400, 0, 0, 200}, {TNLSight::Right, 0, 5, 0, 200}, {TNLSight::Left, -5, 0, 0, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.sight));
        std::unique_ptr<TNLGraphicGroup> g(baffle->GetGraphic(c.sight));
        // The polygon lies directly in the returned group, which carries the steel brush itself;
        // the end cap nests its plate one level deeper.
        EXPECT_EQ(g->BrushID(), 21);
        ASSERT_EQ(g->Count(), 1);
        ASSERT_NE(dynamic_cast<TNLPolygon*>(g->GetGraphic(0)), nullptr);
        const TNLRect2d r = g->OuterRect();
        EXPECT_NEAR(std::min(r.Left, r.Right), c.minX, 1e-9);
        EXPECT_NEAR(std::max(r.Left, r.Right), c.maxX, 1e-9);
        EXPECT_NEAR(std::min(r.Top, r.Bottom), c.minY, 1e-9);
        EXPECT_NEAR(std::max(r.Top, r.Bottom), c.maxY, 1e-9);
    }
}

TEST_F(EndbodenTest, ThePrismWithItsHoles)
{
    TBauEndboden* e = Plate(NewGrp()->EinkList(), 20, 0);
    // Only the second drilling gets a diameter. The first is skipped, so the prism's hole 0 is
    // Bohrung2.
    e->Bohrung2()->SetDurchm(25);
    e->Bohrung2()->SetXPos(50);
    e->Bohrung2()->SetYPos(60);
    std::unique_ptr<TOCC_PrismPart> prism(e->CreatePrismPart());
    // The prism is extruded by the wall thickness.
    EXPECT_EQ(prism->PrismLength(), 10);
    EXPECT_EQ(prism->GetName(), e->ShortName());
    // Lower edge without radius, upper edge with two arcs, closed at the origin.
    ASSERT_EQ(prism->PointCount(), 9);
    // Points 3 and 6 carry the radius of the upper corners, R1 = 20.
    EXPECT_EQ(prism->GetWirePoint(3).R, 20);
    EXPECT_EQ(prism->GetWirePoint(6).R, 20);
    EXPECT_EQ(prism->GetWirePoint(8).X, 0);
    EXPECT_EQ(prism->GetWirePoint(8).Y, 0);
    ASSERT_EQ(prism->HoleCount(), 1);
    EXPECT_EQ(prism->GetHole(0).Diameter, 25);
    EXPECT_EQ(prism->GetHole(0).X, 50);

    std::unique_ptr<TOCC_Node> part(e->CreatePart(0.0));
    // Half the width of 500, which centres the plate on the axis; the two rotations turn the flat
    // wire upright.
    EXPECT_EQ(part->PosY(), -250);
    EXPECT_EQ(part->RotA(), 90);
    EXPECT_EQ(part->RotC(), 90);
}

TEST_F(EndbodenTest, TheGroupHoldsElevenListsInKindOrder)
{
    TBauEndbodenGrp* grp = NewGrp();
    EXPECT_EQ(grp->GetName(), u"Endboden"_s);
    ASSERT_EQ(grp->GetCount(), 11);
    for (int32_t i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        auto* list = grp->GetItem(i);
        ASSERT_NE(list, nullptr);
        // The kinds count from 1 and the lists from 0, so list i holds kind i + 1. Inserting or
        // moving a list without its kind breaks this and the name check below.
        EXPECT_EQ(list->GetSubClass(TypeOf<TBauEndbodenTyp>()), i + 1);
        EXPECT_EQ(list->GetSubClass(TypeOf<TWerkstoffTyp>()), int32_t(TWerkstoffTyp::wsStahl));
        EXPECT_EQ(list->GetName(), BauEndbodenTypText(TBauEndbodenTyp(i + 1)));
    }
    // An index outside the lists gives null on either side.
    EXPECT_EQ(grp->GetItem(11), nullptr);
    EXPECT_EQ(grp->GetItem(-1), nullptr);
    EXPECT_EQ(grp->GetItem(7), grp->KloepperbList());
    // A new part takes its kind from the list it is added to.
    EXPECT_EQ(grp->KloepperbList()->Add()->EndbodenTyp(), TBauEndbodenTyp::ebKloepperb);
}

TEST_F(EndbodenTest, AReloadedDocumentKeepsDrillingsAndChamfer)
{
    TBauEndbodenGrp* grp = NewGrp();
    // Nearly all numbers differ from one another, so a value stored under the wrong field would
    // show after loading.
    TBauEndboden* e = Plate(grp->TypQList(), 12, 8);
    e->SetArtikelNr(u"EB-1"_s);
    e->Bohrung1()->SetDurchm(21.3);
    e->Bohrung1()->SetXPos(40);
    e->Bohrung2()->SetYPos(70);
    e->Fase()->SetBreite(4);
    e->Fase()->SetWinkel(30);
    e->SetIndividuell(true);
    TBauKloepperb* k = grp->KloepperbList()->Add();
    k->SetHauptRadius(500);
    k->SetNebenRadius(50);
    TBauFlachgew* f = grp->FlachgewList()->Add();
    f->SetRadius(777);

    QTemporaryDir dir;
    std::unique_ptr<TTDB40> loaded = m_db.SaveAndLoad(dir.filePath(u"eb.tdb"_s));
    auto* back = TBauteilDB::RootOf(*loaded).TestGrp()->List<TBauEndbodenGrp>();
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->TypQList()->GetCount(), 1);
    TBauEndboden* b = back->TypQList()->GetListItem(0);
    EXPECT_EQ(b->ArtikelNr(), u"EB-1"_s);
    EXPECT_EQ(b->EndbodenTyp(), TBauEndbodenTyp::ebTypQ);
    EXPECT_EQ(b->Radius1(), 12);
    EXPECT_EQ(b->Radius2(), 8);
    // Compared exactly: saving must not lose digits of 21.3.
    EXPECT_EQ(b->Bohrung1()->Durchm(), 21.3);
    EXPECT_EQ(b->Bohrung1()->XPos(), 40);
    EXPECT_EQ(b->Bohrung2()->YPos(), 70);
    EXPECT_EQ(b->Fase()->Breite(), 4);
    EXPECT_EQ(b->Fase()->Winkel(), 30);
    // The chamfer computes from its parent, so loading has to tie it to the new end cap.
    EXPECT_EQ(b->Fase()->Parent(), b);
    EXPECT_TRUE(b->Individuell());
    // The list keeps its kind and material too, not just its parts.
    EXPECT_EQ(back->TypQList()->EndbodenTyp(), TBauEndbodenTyp::ebTypQ);
    EXPECT_EQ(back->TypQList()->GetSubClass(TypeOf<TWerkstoffTyp>()), int32_t(TWerkstoffTyp::wsStahl));
    ASSERT_EQ(back->KloepperbList()->GetCount(), 1);
    EXPECT_EQ(back->KloepperbList()->GetListItem(0)->NebenRadius(), 50);
    EXPECT_EQ(back->FlachgewList()->GetListItem(0)->Radius(), 777);
}

// --- legacy import ----------------------------------------------------------------------------

class EndbodenImportTest : public EndbodenTest {
protected:
    /// An export with the materials and `entries`.
    QString Export(const QString& entries)
    {
        // The name is fixed, so a second export in the same test overwrites the first.
        const QString name = m_dir.filePath(u"export.xml"_s);
        QFile f(name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The steel with ID 1 comes first, since the entries refer to it by WerkstoffID. Numbers
        // carry a decimal comma, as in 7,85.
        f.write((u"<?xml version=\"1.0\"?>\n<TDB30>\n"
                 u"<E Path=\"\\Grunddaten\\Werkstoffe\\Stahl\" ID=\"1\"><Name>S355</Name><WerkstoffNr>1.0570</WerkstoffNr><Dichte>7,85</Dichte></E>\n"_s
                 + entries + u"</TDB30>\n"_s)
                    .toUtf8());
        // The local file object closes on return, so the text is on disk before the import handler
        // opens it.
        return name;
    }
    /// An entry of the earlier generation under the steel end-cap path + `path`.
    static QString Entry(int id, const QString& path, const QString& keys)
    {
        // The id appears twice, as ID and within FEPAID, so entry 10 becomes article E10. The
        // fields are the ones common to all kinds; keys adds those of the particular kind.
        return u"<E Path=\"\\Bauteile\\Stahl\\Endboden\\%1\" ID=\"%2\"><FEPAID>E%2</FEPAID><WerkstoffID>1</WerkstoffID>"
               u"<Pruefzeugnis>Nein</Pruefzeugnis><Gesperrt>Nein</Gesperrt><_AS400ID>X</_AS400ID>"
               u"<HideTitle>Nein</HideTitle><VarTitle></VarTitle><HideMeasure>Nein</HideMeasure>"
               u"<VarMeasure></VarMeasure><Benennung>B</Benennung><Kurztext1>K</Kurztext1>"
               u"<Kurztext2></Kurztext2><Kurztext3></Kurztext3><Abmessungen>A</Abmessungen>"
               u"<ZeichnungsNr>Z</ZeichnungsNr><Kaufteil>Nein</Kaufteil><Lagerkonto>Nein</Lagerkonto>"
               u"<EPreis>1</EPreis><FPreis>1</FPreis><Gewicht>1</Gewicht><s>8</s><MaxDruck>6</MaxDruck>%3</E>\n"_s
            .arg(path)
            .arg(id)
            .arg(keys);
    }
    // Hides the free function Plate in the import tests: here it yields the fields of an end cap
    // as text. D2 is 0, so there is one drilling.
    static QString Plate(const QString& extra = {})
    {
        return u"<B>500</B><H>300</H><R1>10</R1><R2>0</R2><D1>33,7</D1><X1>100</X1><Y1>150</Y1>"
               u"<D2>0</D2><X2>0</X2><Y2>0</Y2><FaseBreite>3</FaseBreite><FaseWinkel>45</FaseWinkel>"
               u"<Individuell>Ja</Individuell>"_s
            + extra;
    }
    void Import(TBauEndbodenGrp* grp, const QString& entries)
    {
        // A new handler for each import, which therefore starts without the IDs of an earlier one.
        TTDB30ImportHandler h(&m_db.Doc(), Export(entries));
        TWerkstoffGrp& ws = *m_db.Root().BasicGrp()->WerkstoffGrp();
        // The materials are emptied and read before the end caps, because the entries name their
        // material by its ID in the export.
        ws.StahlList()->Clear();
        ws.EdelStahlList()->Clear();
        ws.TDB30Import(h);
        grp->TDB30Import(h);
    }
    QTemporaryDir m_dir;
};

TEST_F(EndbodenImportTest, EveryListFromItsPathAndTheHeadsByTheirRoundKind)
{
    TBauEndbodenGrp* grp = NewGrp();
    // Dicke is the height of the head and arrives as Breite; R1 becomes the main radius and R2 the
    // knuckle radius.
    const QString kb = u"<D>500</D><Dicke>130</Dicke><R1>500</R1><R2>50</R2>"_s;
    // The entries are not in the order of the lists: the path decides where one goes. Three share
    // the path of the heads and differ only in RundEndbTyp. The IDs must differ, as a repeated one
    // ends the import.
    Import(grp, Entry(10, u"Einkammer"_s, Plate()) + Entry(11, u"Verschl RL"_s, Plate())
                    + Entry(12, u"Klöpperboden"_s, kb + u"<RundEndbTyp>0</RundEndbTyp>"_s)
                    + Entry(13, u"Klöpperboden"_s, kb + u"<RundEndbTyp>1</RundEndbTyp>"_s)
                    + Entry(14, u"Klöpperboden"_s, kb) + Entry(15, u"HYS-Prallblech"_s, u"<B>400</B><H>200</H>"_s)
                    + Entry(16, u"Ganz"_s, Plate()) + Entry(17, u"Doppelk VL"_s, Plate())
                    + Entry(18, u"HYS-Endboden"_s, Plate()));
    ASSERT_EQ(grp->EinkList()->GetCount(), 1);
    TBauEndboden* e = grp->EinkList()->GetListItem(0);
    EXPECT_EQ(e->ArtikelNr(), u"E10"_s);
    EXPECT_EQ(e->EndbodenTyp(), TBauEndbodenTyp::ebEink);
    EXPECT_EQ(e->Breite(), 500);
    EXPECT_EQ(e->Hoehe(), 300);
    // The wall comes from the common field s.
    EXPECT_EQ(e->Wandst(), 8);
    EXPECT_EQ(e->Radius1(), 10);
    // The text 33,7 is read with its decimal comma.
    EXPECT_EQ(e->Bohrung1()->Durchm(), 33.7);
    EXPECT_EQ(e->Bohrung1()->YPos(), 150);
    EXPECT_EQ(e->Fase()->Winkel(), 45);
    EXPECT_TRUE(e->Individuell());
    EXPECT_EQ(grp->DKVerschlRLList()->GetCount(), 1);
    EXPECT_EQ(grp->DKGanzList()->GetCount(), 1);
    EXPECT_EQ(grp->DKVLList()->GetCount(), 1);
    EXPECT_EQ(grp->HYSEndbList()->GetCount(), 1);
    // No entry has this list's path, and the one for Verschl RL must not end up here.
    EXPECT_EQ(grp->DKRLList()->GetCount(), 0);
    // "RundEndbTyp" 0 is a torispherical head, 1 a flat-domed one, none neither.
    ASSERT_EQ(grp->KloepperbList()->GetCount(), 1);
    TBauKloepperb* k = grp->KloepperbList()->GetListItem(0);
    EXPECT_EQ(k->ArtikelNr(), u"E12"_s);
    EXPECT_EQ(k->Breite(), 130);
    EXPECT_EQ(k->HauptRadius(), 500);
    EXPECT_EQ(k->NebenRadius(), 50);
    EXPECT_EQ(k->Durchmesser(), 500);
    ASSERT_EQ(grp->FlachgewList()->GetCount(), 1);
    EXPECT_EQ(grp->FlachgewList()->GetListItem(0)->ArtikelNr(), u"E13"_s);
    // A flat-domed head has a single radius and takes it from R1.
    EXPECT_EQ(grp->FlachgewList()->GetListItem(0)->Radius(), 500);
    EXPECT_EQ(grp->FlachgewList()->GetListItem(0)->EndbodenTyp(), TBauEndbodenTyp::ebFlachgew);
    ASSERT_EQ(grp->HYSPrallblList()->GetCount(), 1);
    EXPECT_EQ(grp->HYSPrallblList()->GetListItem(0)->Hoehe(), 200);
}

TEST_F(EndbodenImportTest, TheHandlersErrorsEndTheImport)
{
    TBauEndbodenGrp* grp = NewGrp();
    QString missing = Entry(21, u"Einkammer"_s, Plate());
    // The field is cut from entry 21 alone, so entry 20 before it is complete and the failure
    // falls in the middle of a list.
    missing.replace(u"<FaseWinkel>45</FaseWinkel>"_s, QString());
    // MessageOf catches the exception and hands back its text, so the test can go on to look at
    // the lists.
    const QString message = kp7test::MessageOf([&] {
        Import(grp, Entry(20, u"Einkammer"_s, Plate()) + missing + Entry(22, u"HYS-Prallblech"_s, u"<B>1</B><H>1</H>"_s));
    });
    EXPECT_TRUE(message.startsWith(u"Feld \"FaseWinkel\" nicht gefunden"_s)) << message.toStdString();
    EXPECT_EQ(grp->HYSPrallblList()->GetCount(), 0) << "the lists after the failing one are not read";

    // A second group for a second import, so its counts are not mixed with what the failed one
    // left.
    TBauEndbodenGrp* again = NewGrp();
    const QString twice = kp7test::MessageOf([&] {
        // The same ID under two different paths: IDs have to be unique over the whole import, not
        // just within one list.
        Import(again, Entry(30, u"Einkammer"_s, Plate()) + Entry(30, u"TypQ"_s, Plate()));
    });
    EXPECT_TRUE(twice.contains(u"TDB30ID 30 existiert bereits"_s)) << twice.toStdString();
    // The first entry with the ID stays, as nothing is rolled back when the import ends.
    EXPECT_EQ(again->EinkList()->GetCount(), 1);
}

} // namespace
} // namespace tdb40::test
