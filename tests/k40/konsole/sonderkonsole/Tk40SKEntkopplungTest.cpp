// The decouplings and base plates of a special console on the demo database: their lists,
// heights, hole patterns, detail measures, 3-D parts and articles.

#include "k40/konsole/sonderkonsole/SKTestProduct.h"

#include "k40/konsole/sonderkonsole/SKFlansch.h"
#include "k40/konsole/sonderkonsole/Tk40Sonderkonsole.h"
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKRohrAusf.h"
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKVierkantrohrAusf.h"
#include "k40/konsole/sonderkonsole/bodenplatte/Tk40SKBlechzuschnittBodenplatte.h"
#include "k40/konsole/sonderkonsole/bodenplatte/Tk40SKEndbodenBodenplatte.h"
#include "k40/konsole/sonderkonsole/bodenplatte/Tk40SKFlanschBodenplatte.h"
#include "k40/konsole/sonderkonsole/entkopplung/Tk40SKBlechzuschnittEntkopplung.h"
#include "k40/konsole/sonderkonsole/entkopplung/Tk40SKEndbodenEntkopplung.h"
#include "k40/konsole/sonderkonsole/entkopplung/Tk40SKFlanschEntkopplung.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

namespace k40::test {
namespace {

using nlib::TypeOf;

// Tests the decouplings and base plates as parts of a real console, since their lists depend on
// the execution chosen beside them. A test picks the three classes with SetAusf, sets sizes inside
// Change, and then reads heights, recorded articles, 3-D parts and measures. Pointers to parts are
// fetched from the console after SetAusf, because choosing a class is what creates them.
class SKTeileTest : public SKFixture {
protected:
    // The console needs the base fixture's product, so the base set-up comes first. A failed
    // assertion here keeps the test body from running.
    void SetUp() override
    {
        SKFixture::SetUp();
        Konsole = new Tk40Sonderkonsole(Product);
        Product->Add(Konsole);
        ASSERT_TRUE(Change([] {}));
    }
    /// A square-tube console with that tube, or a round-tube one.
    bool SetAusf(const nlib::TypeInfo* AAusf, const nlib::TypeInfo* AEnt, const nlib::TypeInfo* ABp)
    {
        // All three classes go into one change, so the update sees the execution together with the
        // parts chosen for it. A null class leaves that part out.
        return Change([&] {
            Konsole->SVSKAusfuehrung()->SetObjectClass(AAusf);
            Konsole->SVSKEntkopplung()->SetObjectClass(AEnt);
            Konsole->SVSKBodenplatte()->SetObjectClass(ABp);
        });
    }
    // Works only while the execution is a square tube, since the cast is not checked. The result
    // is false if no tube has the size or the change is refused.
    bool SetVierkantrohr(double ABreite, double AHoehe)
    {
        auto* ausf = static_cast<Tk40SKVierkantrohrAusf*>(Konsole->SKAusfuehrung());
        for (int32_t i = 0; i < ausf->SVVierkantrohrEnum()->GetCount(); ++i) {
            tdb40::TBauVierkantrohr* rohr = ausf->SVVierkantrohrEnum()->TypedItems(i)->GetTypedObject();
            if (rohr->Breite() == ABreite && rohr->Hoehe() == AHoehe)
                return Change([&] { ausf->SetVierkantrohrName(rohr->GetName()); });
        }
        return false;
    }
    // A template because the decoupling and the base plate each have a list of their own. Only the
    // width is compared and the first match is returned, so a caller that needs a certain height
    // must check it; null means that no cap is that wide.
    template<class E> tdb40::TBauEndboden* EndbodenIn(E* AEnum, double ABreite)
    {
        for (int32_t i = 0; i < AEnum->GetCount(); ++i)
            if (AEnum->TypedItems(i)->GetTypedObject()->Breite() == ABreite)
                return AEnum->TypedItems(i)->GetTypedObject();
        return nullptr;
    }
    // Gathers the measures in the order the group yields them, and the tests rely on that order
    // when they index the result. The pointers are only borrowed from the group, which must
    // outlive the vector.
    static std::vector<nlib::TNLMeasure*> Masse(nlib::TNLGraphicGroup* AGroup)
    {
        std::vector<nlib::TNLMeasure*> masse;
        AGroup->IterateElement([&](nlib::TNLGraphicElement* e) {
            if (auto* m = dynamic_cast<nlib::TNLMeasure*>(e))
                masse.push_back(m);
        });
        return masse;
    }

    // Made anew for each test in SetUp and added to the product; the tests don't delete it.
    Tk40Sonderkonsole* Konsole = nullptr;
};

TEST_F(SKTeileTest, TheEndCapDecouplingOffersEndCapsALittleLargerThanTheProfile)
{
    ASSERT_TRUE(SetAusf(&TypeOf<Tk40SKVierkantrohrAusf>(), &TypeOf<Tk40SKEndbodenEntkopplung>(), nullptr));
    ASSERT_TRUE(SetVierkantrohr(80, 80));
    auto* ent = static_cast<Tk40SKEndbodenEntkopplung*>(Konsole->SKEntkopplung());
    // The demo's additions are 20 and 60 mm: 100 up to 140 inclusive.
    tdb40::TSVBauEndbodenEnum* liste = ent->SVEndbodenEnum();
    ASSERT_GT(liste->GetCount(), 0);
    for (int32_t i = 0; i < liste->GetCount(); ++i) {
        tdb40::TBauEndboden* ebo = liste->TypedItems(i)->GetTypedObject();
        EXPECT_GE(ebo->Breite(), 100);
        EXPECT_LE(ebo->Breite(), 140);
        EXPECT_GE(ebo->Hoehe(), 100);
        EXPECT_LE(ebo->Hoehe(), 140);
    }
    // Both ends of the range have to be present: 80 + 20 = 100 and 80 + 60 = 140.
    for (double breite : {100.0, 140.0})
        EXPECT_NE(EndbodenIn(liste, breite), nullptr) << breite;
    // One width below the range and one above it: the cap as wide as the profile itself is left
    // out, and so is 160.
    EXPECT_EQ(EndbodenIn(liste, 80), nullptr);
    EXPECT_EQ(EndbodenIn(liste, 160), nullptr);
    // No end cap is chosen for the user: the height is the layer's.
    EXPECT_EQ(ent->Endboden(), nullptr);
    tdb40::TBauEndboden* ebo = EndbodenIn(liste, 120);
    ASSERT_NE(ebo, nullptr);
    // The heights and positions expected below are worked out with a 10 mm wall, so another wall
    // in the catalogue should stop the test here.
    ASSERT_EQ(ebo->Wandst(), 10);
    ASSERT_TRUE(Change([&] {
        ent->SetEndbodenName(ebo->GetName());
        ent->SVDicke()->SetTypedValue(20);
        ent->SVBohrungDurchm()->SetTypedValue(14);
        ent->SVBohrungAbstand()->SetTypedValue(15);
    }));
    // Cap, layer and cap: 10 + 20 + 10 = 40. The console's own decoupling height must take the
    // same value.
    EXPECT_EQ(ent->SVHoehe()->TypedValue(), 40);
    EXPECT_EQ(Konsole->SVHoeheEntkopplung()->TypedValue(), 40);

    RecordingArtikelHandler handler;
    ent->FillArtikelData(&handler, 3);
    // Three consoles need six caps, one above and one below the layer in each.
    EXPECT_EQ(handler.Calls, QStringList(QStringLiteral("AddArtikel(part, 6, Endboden, 0)")));

    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    ent->MakeGraphic3D(data);
    ASSERT_EQ(doc.Root()->GetCount(), 3);
    struct Platte {
        const char* Name;
        double Laenge, PosZ;
    };
    // From the top down, each part's z is its underside: the upper cap ends at -10, the layer at
    // -10 - 20 = -30 and the lower cap at -30 - 10 = -40.
    const Platte platten[] = {{"Platte A", 10, -10}, {"Entkopplung", 20, -30}, {"Platte B", 10, -40}};
    for (int32_t i = 0; i < 3; ++i) {
        auto* prism = dynamic_cast<nlib::TOCC_PrismPart*>(doc.Root()->GetItem(i));
        ASSERT_NE(prism, nullptr);
        EXPECT_EQ(prism->GetName(), QString::fromUtf8(platten[i].Name));
        EXPECT_EQ(prism->PrismLength(), platten[i].Laenge);
        EXPECT_EQ(prism->PosZ(), platten[i].PosZ);
        // Half of the 120 mm width, so the plate is centred on the axis although its outline is
        // measured from a corner.
        EXPECT_EQ(prism->PosX(), -60);
        // The end cap's own drillings, if any, and the four bolt holes.
        ASSERT_GE(prism->HoleCount(), 4);
        // The bolt holes come after the cap's own drillings, so the last hole is always one of
        // them. It lies 15 mm in from the far edges: 120 - 15 = 105 in both directions.
        const auto& h = prism->GetHole(prism->HoleCount() - 1);
        EXPECT_EQ(h.X, 105);
        EXPECT_EQ(h.Y, 105);
        EXPECT_EQ(h.Diameter, 14);
    }
    EXPECT_EQ(static_cast<nlib::TOCC_Node*>(doc.Root()->GetItem(1))->GetColor(), nlib::TColor(0x88FF));

    // Turning turns the assembly; the detail measures the plate not turned.
    ASSERT_TRUE(Change([&] { ent->SVEndbodenDrehen()->SetTypedValue(true); }));
    // A second document, so the parts built before the turn are not mixed with these.
    nlib::TOCC_Document doc2;
    nlib::Tk40GraphicData3D data2(&doc2);
    ent->MakeGraphic3D(data2);
    EXPECT_EQ(doc2.Root()->RotC(), -90);
    // The detail draws into groups handed to it; they hang under this local group, which has to
    // live as long as the measures are read.
    nlib::TNLGraphicGroup gruppe;
    tdb40::Tk40GraphicData2D d2;
    d2.Clear();
    d2.Konsole = gruppe.AddGroup();
    d2.Measure = gruppe.AddGroup();
    d2.Sight = nlib::TNLSight::Above;
    ent->MakeDetailGraphic2D(d2);
    const std::vector<nlib::TNLMeasure*> masse = Masse(d2.Measure);
    // The indexes below depend on the order of drawing: the first measure sits on level 2, the
    // third on level 1 with an extra distance equal to the 15 mm set for the holes.
    ASSERT_EQ(masse.size(), 5u);
    EXPECT_EQ(masse[0]->Level(), 2);
    EXPECT_EQ(masse[2]->Level(), 1);
    EXPECT_EQ(masse[2]->ExtraDist(), 15);
}

TEST_F(SKTeileTest, TheFlangeDecouplingFollowsTheRoundTubesDimension)
{
    ASSERT_TRUE(SetAusf(&TypeOf<Tk40SKRohrAusf>(), &TypeOf<Tk40SKFlanschEntkopplung>(), nullptr));
    // These casts are unchecked and rest on the classes that SetAusf has just chosen.
    auto* rohr = static_cast<Tk40SKRohrAusf*>(Konsole->SKAusfuehrung());
    auto* ent = static_cast<Tk40SKFlanschEntkopplung*>(Konsole->SKEntkopplung());
    tdb40::TSVDimensionEnum* dims = rohr->SVDimensionEnum();
    ASSERT_GT(dims->GetCount(), 3);
    // Two dimensions, so the second pass starts with a flange linked for the first one and shows
    // that it is replaced. Index 3 is why the list needs more than three entries.
    for (int32_t i : {1, 3}) {
        // The name is copied before the change, so it does not depend on the list entry during the
        // update.
        const QString dim = dims->TypedItems(i)->GetName();
        SCOPED_TRACE(dim.toStdString());
        ASSERT_TRUE(Change([&] { rohr->SetDimName(dim); }));
        tdb40::TSVBauVorschweissFlanschEnum* flansche = ent->SVVorschweissFlanschEnum();
        ASSERT_GT(flansche->GetCount(), 0);
        for (int32_t f = 0; f < flansche->GetCount(); ++f)
            EXPECT_EQ(flansche->TypedItems(f)->GetTypedObject()->DimName(), dim);
        // A flange of the old dimension gives way to the first of the new one.
        ASSERT_EQ(ent->VorschweissFlansch(), flansche->TypedItems(0)->GetTypedObject());
        ASSERT_TRUE(Change([&] { ent->SVDicke()->SetTypedValue(20); }));
        // Two flanges with the 20 mm layer between them; the flange height is read from the
        // catalogue and not fixed here.
        const double g = ent->VorschweissFlansch()->GesamtHoehe();
        EXPECT_EQ(ent->SVHoehe()->TypedValue(), 2 * g + 20);
    }
    RecordingArtikelHandler handler;
    ent->FillArtikelData(&handler, 2);
    // Two flanges per console, so two consoles need four.
    EXPECT_EQ(handler.Calls, QStringList(QStringLiteral("AddArtikel(part, 4, Flansch, 0)")));
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    ent->MakeGraphic3D(data);
    ASSERT_EQ(doc.Root()->GetCount(), 3);
    // The upper flange is the lower one's mirror: it is turned over by 180 degrees, while the
    // lower one is placed by the full height of the decoupling, at its bottom end.
    EXPECT_EQ(static_cast<nlib::TOCC_Node*>(doc.Root()->GetItem(0))->RotA(), 180);
    EXPECT_EQ(doc.Root()->GetItem(1)->GetName(), QString::fromUtf8("Dämpfung"));
    EXPECT_EQ(static_cast<nlib::TOCC_Node*>(doc.Root()->GetItem(2))->PosZ(), -ent->SVHoehe()->TypedValue());
}

TEST_F(SKTeileTest, TheSheetOutlineIsARectangleOrHasRoundedCorners)
{
    for (double r : {0.0, 10.0}) {
        SCOPED_TRACE(r);
        // The outline function is tried on a part of its own, without a parent or a console.
        nlib::TOCC_PrismPart part(nullptr, QStringLiteral("Platte"));
        SKBlechWire(&part, 200, 150, r);
        if (r == 0) {
            // A sheet of 200 x 150 around the origin reaches from -100 to 100 and from -75 to 75.
            // Five points describe the four corners.
            ASSERT_EQ(part.PointCount(), 5);
            EXPECT_EQ(part.GetWirePoint(0).X, -100);
            EXPECT_EQ(part.GetWirePoint(2).Y, 75);
            continue;
        }
        // Rounding gives three points for each corner and one more. The radius stands at every
        // third point from index 2 on and is 0 at the others.
        ASSERT_EQ(part.PointCount(), 13);
        for (int32_t i = 0; i < 13; ++i)
            EXPECT_EQ(part.GetWirePoint(i).R, (i == 2 || i == 5 || i == 8 || i == 11) ? r : 0) << i;
        // The point that carries the radius lies 10 mm inside both edges: 100 - 10 = 90 and -(75 -
        // 10) = -65.
        EXPECT_EQ(part.GetWirePoint(2).X, 90);
        EXPECT_EQ(part.GetWirePoint(2).Y, -65);
    }
}

TEST_F(SKTeileTest, TheSheetDecouplingHandsItsAreaTwicePerConsole)
{
    ASSERT_TRUE(SetAusf(&TypeOf<Tk40SKVierkantrohrAusf>(), &TypeOf<Tk40SKBlechzuschnittEntkopplung>(), nullptr));
    auto* ent = static_cast<Tk40SKBlechzuschnittEntkopplung*>(Konsole->SKEntkopplung());
    // Unlike the end cap, a sheet is linked without the user choosing one.
    ASSERT_NE(ent->Blechzuschnitt(), nullptr);
    RecordingArtikelHandler handler;
    ent->FillArtikelData(&handler, 1);
    // Length and width are not set yet, so there is no area to hand in, although a sheet is
    // linked. The handler is used again below and must still be empty.
    EXPECT_TRUE(handler.Calls.isEmpty());
    ASSERT_TRUE(Change([&] {
        ent->SVLaenge()->SetTypedValue(200);
        ent->SVBreite()->SetTypedValue(150);
        ent->SVEckRadius()->SetTypedValue(10);
        ent->SVDicke()->SetTypedValue(20);
    }));
    ent->FillArtikelData(&handler, 1);
    // One console takes two sheets of 200 x 150 = 30000 each; the rounded corners are not taken
    // off the area.
    EXPECT_EQ(handler.Calls, QStringList(QStringLiteral("AddArtikel(part, 2, 30000, Blechzuschnitt, 0)")));
    EXPECT_EQ(ent->SVHoehe()->TypedValue(), 2 * ent->Blechzuschnitt()->Wandst() + 20);
    // Without bolt holes no hole is cut.
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    ent->MakeGraphic3D(data);
    ASSERT_EQ(doc.Root()->GetCount(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        auto* prism = dynamic_cast<nlib::TOCC_PrismPart*>(doc.Root()->GetItem(i));
        ASSERT_NE(prism, nullptr);
        EXPECT_EQ(prism->HoleCount(), 0);
        // Thirteen points show that the radius of 10 reached the outline of all three parts, the
        // layer included.
        EXPECT_EQ(prism->PointCount(), 13);
    }
}

TEST_F(SKTeileTest, TheBasePlateHolePatternIsMeasuredFromThePlatesCentre)
{
    ASSERT_TRUE(SetAusf(&TypeOf<Tk40SKVierkantrohrAusf>(), nullptr, &TypeOf<Tk40SKEndbodenBodenplatte>()));
    auto* bp = static_cast<Tk40SKEndbodenBodenplatte*>(Konsole->SKBodenplatte());
    tdb40::TBauEndboden* ebo = EndbodenIn(bp->SVEndbodenEnum(), 200);
    ASSERT_NE(ebo, nullptr);
    // EndbodenIn compares the width alone; the hole positions below need the plate to be 200 high
    // as well.
    ASSERT_EQ(ebo->Hoehe(), 200);
    struct Fall {
        Tk40SKBohrungAnzahlTyp Anzahl;
        std::vector<std::pair<double, double>> Bohrungen; // from the plate's corner
        size_t Masse;
    };
    // The centre is at 100, 100, so 150 along gives 100 - 75 = 25 and 175, and 120 across gives
    // 100 - 60 = 40 and 160. Four holes take all the pairs, two take the diagonal ones. The last
    // number is the count of measures in the detail.
    for (const Fall& f : {Fall{Tk40SKBohrungAnzahlTyp::Vier, {{25, 40}, {25, 160}, {175, 40}, {175, 160}}, 5},
                          Fall{Tk40SKBohrungAnzahlTyp::Zwei, {{25, 40}, {175, 160}}, 5},
                          Fall{Tk40SKBohrungAnzahlTyp::None, {}, 2}}) {
        SCOPED_TRACE(SKBohrungAnzahlTypText(f.Anzahl).toStdString());
        ASSERT_TRUE(Change([&] {
            bp->SetEndbodenName(ebo->GetName());
            bp->SVBohrungAnzahlTyp()->SetTypedValue(f.Anzahl);
            bp->SVBohrungDurchm()->SetTypedValue(18);
            bp->SVBohrungAbstandLaengs()->SetTypedValue(150);
            bp->SVBohrungAbstandQuer()->SetTypedValue(120);
        }));
        EXPECT_EQ(bp->SVHoehe()->TypedValue(), ebo->Wandst());
        nlib::TOCC_Document doc;
        nlib::Tk40GraphicData3D data(&doc);
        bp->MakeGraphic3D(data);
        ASSERT_EQ(doc.Root()->GetCount(), 1);
        auto* prism = dynamic_cast<nlib::TOCC_PrismPart*>(doc.Root()->GetItem(0));
        ASSERT_NE(prism, nullptr);
        EXPECT_EQ(prism->PosX(), -100);
        EXPECT_EQ(prism->PosZ(), -ebo->Wandst());
        // A cap may have drillings of its own, and these come first. The pattern is therefore
        // looked for at the end of the hole list.
        const int32_t eigene = prism->HoleCount() - int32_t(f.Bohrungen.size());
        ASSERT_GE(eigene, 0);
        for (size_t i = 0; i < f.Bohrungen.size(); ++i) {
            EXPECT_EQ(prism->GetHole(eigene + int32_t(i)).X, f.Bohrungen[i].first);
            EXPECT_EQ(prism->GetHole(eigene + int32_t(i)).Y, f.Bohrungen[i].second);
        }
        // Without fixing holes the detail has the outline measures alone, on level 1.
        nlib::TNLGraphicGroup gruppe;
        tdb40::Tk40GraphicData2D d2;
        d2.Clear();
        d2.Konsole = gruppe.AddGroup();
        d2.Measure = gruppe.AddGroup();
        d2.Sight = nlib::TNLSight::Above;
        bp->MakeDetailGraphic2D(d2);
        const std::vector<nlib::TNLMeasure*> masse = Masse(d2.Measure);
        ASSERT_EQ(masse.size(), f.Masse);
        EXPECT_EQ(masse[0]->Level(), f.Anzahl == Tk40SKBohrungAnzahlTyp::None ? 1 : 2);
    }
    // The last pass left the plate without fixing holes, and it is handed in all the same: one per
    // console, not two as in a decoupling.
    RecordingArtikelHandler handler;
    bp->FillArtikelData(&handler, 2);
    EXPECT_EQ(handler.Calls, QStringList(QStringLiteral("AddArtikel(part, 2, Endboden, 0)")));
}

TEST_F(SKTeileTest, ASheetBasePlateWithoutAreaHandsNothing)
{
    ASSERT_TRUE(SetAusf(&TypeOf<Tk40SKVierkantrohrAusf>(), nullptr, &TypeOf<Tk40SKBlechzuschnittBodenplatte>()));
    auto* bp = static_cast<Tk40SKBlechzuschnittBodenplatte*>(Konsole->SKBodenplatte());
    ASSERT_NE(bp->Blechzuschnitt(), nullptr);
    RecordingArtikelHandler handler;
    // The sheet is linked, but length and width are not set, so the plate has no area.
    bp->FillArtikelData(&handler, 2);
    EXPECT_TRUE(handler.Calls.isEmpty());
    ASSERT_TRUE(Change([&] {
        bp->SVLaenge()->SetTypedValue(200);
        bp->SVBreite()->SetTypedValue(150);
        bp->SVMittelBohrungDurchm()->SetTypedValue(30);
    }));
    bp->FillArtikelData(&handler, 2);
    // 200 x 150 = 30000: the centre hole is not taken off the area.
    EXPECT_EQ(handler.Calls, QStringList(QStringLiteral("AddArtikel(part, 2, 30000, Blechzuschnitt, 0)")));
    nlib::TOCC_Document doc;
    nlib::Tk40GraphicData3D data(&doc);
    bp->MakeGraphic3D(data);
    ASSERT_EQ(doc.Root()->GetCount(), 1);
    auto* prism = dynamic_cast<nlib::TOCC_PrismPart*>(doc.Root()->GetItem(0));
    ASSERT_NE(prism, nullptr);
    EXPECT_EQ(prism->GetName(), QStringLiteral("Bodenplatte"));
    ASSERT_EQ(prism->HoleCount(), 1);
    // The sheet's outline is measured from its centre, so the hole in the middle is at 0 and not
    // at half the length as on a corner-based plate.
    EXPECT_EQ(prism->GetHole(0).X, 0);
    EXPECT_EQ(prism->GetHole(0).Diameter, 30);
}

TEST_F(SKTeileTest, AFlangeBasePlateIsOfferedOnlyUnderARoundTube)
{
    ASSERT_TRUE(SetAusf(&TypeOf<Tk40SKRohrAusf>(), nullptr, &TypeOf<Tk40SKFlanschBodenplatte>()));
    auto* bp = static_cast<Tk40SKFlanschBodenplatte*>(Konsole->SKBodenplatte());
    auto* rohr = static_cast<Tk40SKRohrAusf*>(Konsole->SKAusfuehrung());
    ASSERT_GT(rohr->SVDimensionEnum()->GetCount(), 3);
    // The dimension is changed after the flange plate exists, so the plate has to follow the tube
    // instead of only starting out right.
    ASSERT_TRUE(Change([&] { rohr->SetDimName(rohr->SVDimensionEnum()->TypedItems(3)->GetName()); }));
    ASSERT_GT(bp->SVVorschweissFlanschEnum()->GetCount(), 0);
    ASSERT_NE(bp->VorschweissFlansch(), nullptr);
    EXPECT_EQ(bp->VorschweissFlansch()->DimName(), rohr->SVDimensionLink()->TypedObject()->GetName());
    // A base plate has a single flange and no layer, so its height is just that of the flange.
    EXPECT_EQ(bp->SVHoehe()->TypedValue(), bp->VorschweissFlansch()->GesamtHoehe());
    RecordingArtikelHandler handler;
    bp->FillArtikelData(&handler, 2);
    EXPECT_EQ(handler.Calls, QStringList(QStringLiteral("AddArtikel(part, 2, Flansch, 0)")));
    ASSERT_TRUE(Change([&] { Konsole->SVSKAusfuehrung()->SetObjectClass(&TypeOf<Tk40SKVierkantrohrAusf>()); }));
    // The square tube takes the flange plate away instead of leaving it without a dimension. The
    // plate is asked for again, not reached through the earlier pointer.
    EXPECT_EQ(Konsole->SKBodenplatte(), nullptr);
}

TEST_F(SKTeileTest, AnInvalidMaterialIsRefusedByEveryList)
{
    ASSERT_TRUE(SetAusf(&TypeOf<Tk40SKVierkantrohrAusf>(), &TypeOf<Tk40SKBlechzuschnittEntkopplung>(),
                        &TypeOf<Tk40SKEndbodenBodenplatte>()));
    Messages.clear();
    EXPECT_FALSE(SetProduct(tdb40::TWerkstoffTyp::wsNone, false, 200));
    // The first refusal ends the change, which is rolled back whole.
    EXPECT_TRUE(Messages.contains(QString::fromUtf8("Ungültiger Werkstofftyp")));
    // After the failed change the decoupling still exists, its list is still filled and the
    // product is steel again, so nothing of the refused change remains.
    auto* ent = static_cast<Tk40SKBlechzuschnittEntkopplung*>(Konsole->SKEntkopplung());
    EXPECT_GT(ent->SVBlechzuschnittEnum()->GetCount(), 0);
    EXPECT_EQ(Product->Werkstoff->TypedValue(), tdb40::TWerkstoffTyp::wsStahl);
}

} // namespace
} // namespace k40::test
