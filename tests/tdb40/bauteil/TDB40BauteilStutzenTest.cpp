// Conical and flanged nozzles: the cone's measures, setters and guards, the diameter at a
// height, the drawings and the revolved wire; the flanged nozzle composed of its flange and
// pipe part, with either missing, its lengths, title, drawing and assembly, the length lists of
// a dimension, the legacy import and the stored form.

#include "tdb40/bauteil/StutzenTest.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/occ/TTubePart.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40File.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace tdb40::test {
namespace {

// Null when the item is no group. The parent group keeps owning the item, so the pointer is good
// only as long as the parent lives.
TNLGraphicGroup* StutzenSubGroup(TNLGraphicGroup* g, int32_t index)
{
    return dynamic_cast<TNLGraphicGroup*>(g->GetGraphic(index));
}

std::vector<TNLPoint2d> StutzenPoints(TNLGraphicGroup* g, int32_t index)
{
    auto* graphic = dynamic_cast<TNLGraphic*>(g->GetGraphic(index));
    std::vector<TNLPoint2d> points;
    if (graphic)
        for (int32_t i = 0; i < graphic->Count(); ++i)
            points.push_back(graphic->GetPoint(i));
    return points;
}

/// The radius of a circle drawn around the origin.
double StutzenRadius(TNLGraphicGroup* g, int32_t index)
{
    // One point on the circle is enough for the radius, but only with the centre at the origin.
    // The -1 for a missing circle can never match an expected radius, so the comparison fails
    // visibly.
    const std::vector<TNLPoint2d> points = StutzenPoints(g, index);
    return points.empty() ? -1 : std::hypot(points[0].X, points[0].Y);
}

bool StutzenIsPolygon(TNLGraphicGroup* g, int32_t index)
{
    return dynamic_cast<TNLPolygon*>(g->GetGraphic(index)) != nullptr;
}

// --- conical nozzle ---------------------------------------------------------------------------

TEST_F(StutzenTest, TheConeMeasuresFollowFromDiameterConeAndLength)
{
    // The tube's part is what the cone leaves of the length: 100 - 30 = 70. The angle is measured
    // against the axis, atan((60.3 - 48.3) / 2 / 30) = atan(0.2) = 11.31 degrees, and the inner
    // end is 48.3 - 2 * 2.9 = 42.5.
    TBauKonischerStutzen* k = NewKonus();
    EXPECT_DOUBLE_EQ(k->Rohrlaenge(), 70);
    EXPECT_NEAR(k->Konuswinkel(), 11.3099, 1e-4);
    EXPECT_DOUBLE_EQ(k->InnendurchmKonus(), 42.5);
    EXPECT_EQ(k->GetBauteilGruppe(), Tk40BauteilGruppe::Stutzen);
    EXPECT_EQ(k->GetBauteilTyp(), Tk40BauteilTyp::Stu_KonischerStutzen);
    EXPECT_EQ(k->GetTypTitle(), u"Konischer Stutzen"_s);
    EXPECT_EQ(m_konusList->GetName(), u"Konischer Stutzen"_s);
    // The program's number format: a decimal comma.
    EXPECT_EQ(k->GetMeasurementTitle(), u"48,30 x 100"_s);
    // No constant section: a flanged nozzle takes the volumes instead.
    EXPECT_EQ(k->GetLichterQuerschnitt(), 0);
    EXPECT_EQ(k->GetMaterialQuerschnitt(), 0);
    EXPECT_EQ(k->GetAussenUmfang(), 0);
    // The bore follows the outside at the same wall: 60.3 - 5.8 = 54.5 in the tube and 42.5 at the
    // cone's end, over the same heights of 70 and 30. The material is the outer body less this
    // clear space.
    const double lichtesVolumen = CalcKegelstumpfVolumen(54.5, 42.5, 30) + CalcZylinderVolumen(54.5, 70);
    EXPECT_NEAR(k->GetLichtesVolumen(), lichtesVolumen, 1e-6);
    EXPECT_NEAR(k->GetMaterialVolumen(),
                CalcKegelstumpfVolumen(60.3, 48.3, 30) + CalcZylinderVolumen(60.3, 70) - lichtesVolumen, 1e-6);
    EXPECT_NEAR(k->GetAussenFlaeche(), CalcKegelstumpfMantel(60.3, 48.3, 30) + CalcMantelFlaeche(60.3, 70), 1e-6);

    // The cone dimension is the tube base's dimension, and it rules the cone diameter.
    k->KonusDimLink()->SetTypedObject(Dim(65));
    // The cone's diameter now comes from the dimension, 76.1 for DN 65. The angle turns negative
    // as the diameter grows: atan((60.3 - 76.1) / 2 / 30) is about -14.8 degrees.
    EXPECT_DOUBLE_EQ(k->KonusDurchm(), 76.1);
    EXPECT_EQ(k->Dimension(), Dim(65));
    EXPECT_EQ(k->DimWert(), 65);
    EXPECT_EQ(k->GetMeasurementTitle(), u"DN 65/R1 x 100"_s);
    EXPECT_LT(k->Konuswinkel(), 0) << "a widening cone";
    // Setting a diameter by hand drops the dimension link, as the link would otherwise go on
    // ruling the diameter. The inner 40 plus twice the wall of 2.9 gives 45.8.
    k->SetInnendurchmKonus(40);
    EXPECT_EQ(k->KonusDimLink()->TypedObject(), nullptr);
    EXPECT_DOUBLE_EQ(k->KonusDurchm(), 45.8);
}

TEST_F(StutzenTest, TheDiameterAtAHeightStepsFromShoulderToCone)
{
    TBauKonischerStutzen* k = NewKonus();
    k->SetAnsatzDurchm(54);
    k->SetAnsatzHoehe(2);
    struct Case {
        double hoehe;
        double durchm;
    };
    // Both ends belong to the body: -2 and 100 still answer, -2.0001 and 100.1 give 0. At 0 the
    // tube already counts, not the shoulder. Half way up the cone, at 85, the diameter is 60.3 -
    // 12 * 15 / 30 = 54.3.
    const Case cases[] = {{-3, 0}, {-2.0001, 0}, {-2, 54}, {-1, 54}, {0, 60.3}, {70, 60.3},
                          {85, 54.3}, {100, 48.3}, {100.1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hoehe);
        EXPECT_NEAR(k->GetDurchmBeiHoehe(c.hoehe), c.durchm, 1e-9);
    }
    // A cone of no length never divides: the tube reaches the top.
    k->SetKonusLaenge(0);
    EXPECT_EQ(k->Konuswinkel(), 0);
    EXPECT_EQ(k->GetDurchmBeiHoehe(100), 60.3);
    EXPECT_EQ(k->GetDurchmBeiHoehe(100.1), 0);
    // A length this small counts as none. Computed plainly, atan(6 / 1e-5) would give nearly 90
    // degrees, so the guard can't be a bare comparison with 0.
    k->SetKonusLaenge(1e-5);
    EXPECT_EQ(k->Konuswinkel(), 0);
}

TEST_F(StutzenTest, TubeLengthAndAngleSetTheConeLength)
{
    TBauKonischerStutzen* k = NewKonus();
    k->SetRohrlaenge(60);
    EXPECT_DOUBLE_EQ(k->KonusLaenge(), 40);
    EXPECT_DOUBLE_EQ(k->Laenge(), 100);

    // Angles outside (0, 90) are ignored.
    for (double angle : {0.0, 90.0, -10.0, 120.0}) {
        SCOPED_TRACE(angle);
        k->SetKonuswinkel(angle);
        EXPECT_DOUBLE_EQ(k->KonusLaenge(), 40);
    }
    k->SetKonuswinkel(45);
    // The cone's length is half the diameter difference over the tangent: 6 / tan(45) = 6, which
    // leaves 94 for the tube.
    EXPECT_NEAR(k->KonusLaenge(), 6, 1e-9);
    EXPECT_NEAR(k->Konuswinkel(), 45, 1e-9);
    EXPECT_DOUBLE_EQ(k->Laenge(), 100) << "the overall length stays";
    EXPECT_NEAR(k->Rohrlaenge(), 94, 1e-9);
    // Without a cone diameter there is no cone to tilt.
    k->SetKonusDurchm(0);
    // With a cone diameter of 0 the formula would give 30.15 / tan(30), about 52.2; the unchanged
    // 6 shows that the setter stops before it.
    k->SetKonuswinkel(30);
    EXPECT_NEAR(k->KonusLaenge(), 6, 1e-9);
}

TEST_F(StutzenTest, TheTopViewShowsTheWiderEnd)
{
    struct Case {
        double konus;
        double disc;
        double ring;
        bool ringInOuterGroup;
    };
    // Widening: disc Dk/2 and the ring Di/2 with the bore; narrowing: disc D/2, ring Dk/2 on its own.
    const Case cases[] = {{76.1, 76.1 / 2, 54.5 / 2, false}, {48.3, 60.3 / 2, 48.3 / 2, true}};
    TBauKonischerStutzen* k = NewKonus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.konus);
        k->SetKonusDurchm(c.konus);
        std::unique_ptr<TNLGraphicGroup> g(k->GetGraphic(TNLSight::Above));
        TNLGraphicGroup* material = StutzenSubGroup(g.get(), 0);
        TNLGraphicGroup* medium = StutzenSubGroup(g.get(), 1);
        ASSERT_TRUE(material && medium);
        EXPECT_EQ(material->BrushID(), 21);
        EXPECT_EQ(medium->BrushID(), 10);
        ASSERT_EQ(material->Count(), 1);
        EXPECT_TRUE(StutzenIsPolygon(material, 0));
        EXPECT_NEAR(StutzenRadius(material, 0), c.disc, 1e-9);
        // The bore's radius is that of the cone's end less the wall: 35.15 for 76.1 and 21.25 for
        // 48.3. The ring checked below is, for the widening cone, the tube's bore seen through the
        // cone's end, and for the narrowing one the end's outer edge in front of the wider tube.
        EXPECT_NEAR(StutzenRadius(medium, 0), (c.konus - 5.8) / 2, 1e-9);
        if (c.ringInOuterGroup) {
            ASSERT_EQ(g->Count(), 3);
            EXPECT_EQ(medium->Count(), 1);
            EXPECT_FALSE(StutzenIsPolygon(g.get(), 2));
            EXPECT_NEAR(StutzenRadius(g.get(), 2), c.ring, 1e-9);
        } else {
            ASSERT_EQ(g->Count(), 2);
            ASSERT_EQ(medium->Count(), 2);
            EXPECT_FALSE(StutzenIsPolygon(medium, 1));
            EXPECT_NEAR(StutzenRadius(medium, 1), c.ring, 1e-9);
        }
    }
}

TEST_F(StutzenTest, TheSectionRunsFromTheShoulderToTheConeEnd)
{
    TBauKonischerStutzen* k = NewKonus();
    k->SetAnsatzDurchm(54);
    k->SetAnsatzHoehe(3);
    std::unique_ptr<TNLGraphicGroup> g(k->GetGraphic(TNLSight::Front, 999.0, 7));
    TNLGraphicGroup* material = StutzenSubGroup(g.get(), 0);
    TNLGraphicGroup* medium = StutzenSubGroup(g.get(), 1);
    ASSERT_TRUE(material && medium);
    EXPECT_EQ(medium->BrushID(), 7);
    const std::vector<TNLPoint2d> outline = StutzenPoints(material, 0);
    // The outline holds nine points of the right half, then the nine mirrored ones in the same
    // order, so point i + 9 pairs with point i. Point 1 is the shoulder's foot, 54 / 2 at -3, and
    // point 5 the outer edge at the cone's end, 48.3 / 2 at 100.
    ASSERT_EQ(outline.size(), 18u);
    EXPECT_NEAR(outline[1].X, 27, 1e-9);
    EXPECT_NEAR(outline[1].Y, -3, 1e-9);
    EXPECT_NEAR(outline[5].X, 24.15, 1e-9);
    EXPECT_NEAR(outline[5].Y, 100, 1e-9);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_DOUBLE_EQ(outline[i + 9].X, -outline[i].X) << i;
        EXPECT_DOUBLE_EQ(outline[i + 9].Y, outline[i].Y) << i;
    }
    EXPECT_EQ(StutzenPoints(medium, 0).size(), 7u);
    const TNLRect2d box = g->OuterRect();
    EXPECT_NEAR(box.GetWidth(), 60.3, 1e-9) << "the size is not used";
    EXPECT_NEAR(box.GetHeight(), 103, 1e-9);

    std::unique_ptr<TNLGraphicGroup> none(k->GetGraphic(TNLSight::None));
    // A sight without a view still gives both groups, just empty, so a caller may reach for
    // material and medium without asking first.
    ASSERT_EQ(none->Count(), 2);
    EXPECT_EQ(StutzenSubGroup(none.get(), 0)->Count(), 0);
    EXPECT_EQ(StutzenSubGroup(none.get(), 1)->Count(), 0);
}

TEST_F(StutzenTest, TheRevolvedWireTakesTheShoulderOnlyWithAHeight)
{
    TBauKonischerStutzen* k = NewKonus();
    k->SetAnsatzDurchm(54);
    struct Case {
        double ansatzHoehe;
        int32_t points;
    };
    // Six distinct corners closed on the first; with a shoulder eight.
    for (const Case& c : {Case{0, 7}, Case{3, 9}}) {
        SCOPED_TRACE(c.ansatzHoehe);
        k->SetAnsatzHoehe(c.ansatzHoehe);
        std::unique_ptr<TOCC_Node> node(k->CreatePart(500));
        auto* part = dynamic_cast<TOCC_RevolPart*>(node.get());
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->GetName(), k->ShortName());
        EXPECT_EQ(part->RotA(), 90);
        EXPECT_EQ(part->Parent(), nullptr);
        // The shoulder's diameter is set in both cases; the height alone decides. With 0 the
        // shoulder would add corners that enclose nothing, with 3 it brings two more, and the
        // repeated first point makes it 7 and 9.
        ASSERT_EQ(part->PointCount(), c.points);
        const TOCC_WirePointRec first = part->GetWirePoint(0), last = part->GetWirePoint(c.points - 1);
        EXPECT_EQ(first.X, last.X);
        EXPECT_EQ(first.Y, last.Y);
        // The closing point is left out of the comparison. Two equal corners would mean an edge of
        // no length or a wire that touches itself.
        for (int32_t i = 0; i < c.points - 1; ++i)
            for (int32_t j = i + 1; j < c.points - 1; ++j)
                EXPECT_FALSE(part->GetWirePoint(i).X == part->GetWirePoint(j).X
                             && part->GetWirePoint(i).Y == part->GetWirePoint(j).Y)
                    << i << " " << j;
    }
}

// --- flanged nozzle ---------------------------------------------------------------------------

TEST_F(StutzenTest, AFlangedNozzleOnAConeTakesTheConesLength)
{
    TBauKonischerStutzen* k = NewKonus();
    k->SetLaenge(120);
    TBauVorschweissFlansch* f = NewVorschweissFlansch();
    f->SetGesamtHoehe(62);
    TBauFlanschStutzen* s = NewStutzen(k, f, 300);
    EXPECT_DOUBLE_EQ(s->GetLaenge(), 182);
    EXPECT_DOUBLE_EQ(s->RohrLaenge(), 120);
    EXPECT_TRUE(s->IsKonus());
    EXPECT_FALSE(s->IsRohr());
    EXPECT_EQ(s->NenndruckTyp(), TNenndruckTyp::pn16);
    EXPECT_EQ(s->GetBauteilGruppe(), Tk40BauteilGruppe::Stutzen);
    EXPECT_EQ(s->GetBauteilTyp(), Tk40BauteilTyp::Stu_FlanschStutzen);
    EXPECT_EQ(s->GetTypTitle(), u"Flanschstutzen"_s);
    // The stored length only counts for a straight tube.
    s->SetLaenge(400);
    // The setter takes a total and stores what the flange leaves of it, 400 - 62 = 338. The value
    // waits there for a straight tube; while a cone is linked the total stays 120 + 62 = 182.
    EXPECT_DOUBLE_EQ(s->StoredRohrLaenge(), 338);
    EXPECT_DOUBLE_EQ(s->GetLaenge(), 182);

    // The shoulder is the connection: no wall of its own to weld; without height the cone's wall.
    k->SetAnsatzDurchm(70);
    k->SetAnsatzHoehe(3);
    EXPECT_DOUBLE_EQ(s->AnschlussDurchm(), 70);
    EXPECT_DOUBLE_EQ(s->AnschlussWandst(), 0);
    k->SetAnsatzHoehe(0);
    EXPECT_DOUBLE_EQ(s->AnschlussWandst(), 2.9);
    EXPECT_DOUBLE_EQ(s->RohrWandst(), 2.9);

    // The cone's volumes enter whole, as its sections are 0.
    EXPECT_NEAR(s->GetMaterialVolumen(), f->GetMaterialVolumen() + k->GetMaterialVolumen(), 1e-6);
    EXPECT_NEAR(s->GetLichtesVolumen(), f->GetLichtesVolumen() + k->GetLichtesVolumen(), 1e-6);
    EXPECT_NEAR(s->GetAussenFlaeche(), f->GetAussenFlaeche() + k->GetAussenFlaeche(), 1e-6);
}

TEST_F(StutzenTest, AFlangedNozzleOnATubeTakesItsStoredLength)
{
    TBauNahtlosStahlRohr* r = NewRohr();
    TBauVorschweissFlansch* f = NewVorschweissFlansch();
    TBauFlanschStutzen* s = NewStutzen(r, f, 200);
    EXPECT_TRUE(s->IsRohr());
    EXPECT_FALSE(s->IsKonus());
    // The total is 200 of tube plus the flange's 45. The connection diameter is the tube's inner
    // one, 60.3 - 2 * 2.9 = 54.5.
    EXPECT_DOUBLE_EQ(s->GetLaenge(), 245);
    EXPECT_DOUBLE_EQ(s->AnschlussDurchm(), 54.5);
    EXPECT_DOUBLE_EQ(s->AnschlussWandst(), 2.9);
    EXPECT_EQ(s->Dimension(), Dim(50));
    EXPECT_EQ(s->DimensionID(), Dim(50)->LinkID());
    EXPECT_EQ(s->DimWert(), 50);
    EXPECT_EQ(s->DimName(), u"DN 50/R1"_s);
    EXPECT_EQ(s->DimShortName(), u"DN 50"_s);
    // Section times length covers just the 200 of tube; the flange brings its own volumes and
    // surface, so its 45 must not be counted again.
    EXPECT_NEAR(s->GetMaterialVolumen(), f->GetMaterialVolumen() + r->GetMaterialQuerschnitt() * 200, 1e-6);
    EXPECT_NEAR(s->GetLichtesVolumen(), f->GetLichtesVolumen() + r->GetLichterQuerschnitt() * 200, 1e-6);
    EXPECT_NEAR(s->GetAussenFlaeche(), f->GetAussenFlaeche() + r->GetAussenUmfang() * 200, 1e-6);

    // At the pipe length the tube's diameter, just above it the flange's at its weld end.
    struct Case {
        double hoehe;
        double durchm;
    };
    for (const Case& c : {Case{0, 60.3}, Case{200, 60.3}, Case{200.001, 60.3}, Case{225, 74}, Case{244, 102},
                          Case{245.001, 0}}) {
        SCOPED_TRACE(c.hoehe);
        // Above the tube the height is handed to the flange counted from its weld end: 225 is
        // asked there as 25 and gives 74, 244 as 44 and gives 102. Past the sealing face at 245
        // there is nothing.
        EXPECT_NEAR(s->GetDurchmBeiHoehe(c.hoehe), c.durchm, 1e-9);
    }
    f->SetRohrDurchm(70);
    // The flange's weld end and the tube both measured 60.3 so far, which hides whose answer it
    // is. A weld end of 70 shows that the flange answers from just above 200.
    EXPECT_DOUBLE_EQ(s->GetDurchmBeiHoehe(200.001), 70);
}

TEST_F(StutzenTest, ANozzleWithoutItsPartsAnswersNothingForThem)
{
    TBauFlanschStutzen* s = NewStutzen(nullptr, nullptr, 150);
    EXPECT_DOUBLE_EQ(s->GetLaenge(), 150);
    s->SetLaenge(400);
    EXPECT_DOUBLE_EQ(s->RohrLaenge(), 400) << "without flange the whole length";
    EXPECT_EQ(s->GetMeasurementTitle(), QString());
    EXPECT_EQ(s->AnschlussDurchm(), 0);
    EXPECT_EQ(s->AnschlussWandst(), 0);
    EXPECT_EQ(s->RohrWandst(), 0);
    EXPECT_FALSE(s->IsRohr());
    EXPECT_FALSE(s->IsKonus());
    EXPECT_EQ(s->Dimension(), nullptr);
    EXPECT_EQ(s->DimensionID(), 0);
    EXPECT_EQ(s->DimName(), QString());
    EXPECT_EQ(s->DimShortName(), QString());
    EXPECT_EQ(s->DimWert(), 0);
    EXPECT_EQ(s->GetMaterialVolumen(), 0);
    EXPECT_EQ(s->GetLichtesVolumen(), 0);
    EXPECT_EQ(s->GetAussenFlaeche(), 0);
    EXPECT_EQ(s->GetDurchmBeiHoehe(10), 0);
    // Even without parts these sights give a group, not null, so callers can add it to a drawing
    // without asking.
    for (TNLSight side : {TNLSight::Above, TNLSight::Under, TNLSight::Front, TNLSight::None}) {
        std::unique_ptr<TNLGraphicGroup> g(s->GetGraphic(side));
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->Count(), 0);
    }
    // A pipe length but no pipe part: the empty assembly, whatever the flange.
    s->FlanschLink()->SetTypedObject(NewVorschweissFlansch());
    std::unique_ptr<TOCC_Node> node(s->CreatePart());
    auto* assembly = dynamic_cast<TOCC_Assembly*>(node.get());
    ASSERT_NE(assembly, nullptr);
    EXPECT_EQ(assembly->GetCount(), 0);
    EXPECT_EQ(assembly->GetName(), s->ShortName());
}

TEST_F(StutzenTest, TheTitleNamesDimensionPressureAndLength)
{
    TBauVorschweissFlansch* f = NewVorschweissFlansch();
    f->DimensionLink()->SetTypedObject(Dim(80));
    // The dimension is taken from the flange, DN 80 here, though the tube still measures 60.3. The
    // length in the title is the total, 205 + 45 = 250.
    TBauFlanschStutzen* s = NewStutzen(NewRohr(), f, 205);
    EXPECT_EQ(s->GetMeasurementTitle(), u"DN 80/R1/PN 16 x 250"_s);
    EXPECT_EQ(s->GetName(), u"FS1 Flanschstutzen DN 80/R1/PN 16 x 250"_s);
}

TEST_F(StutzenTest, TheDrawingStacksTheFlangeOnThePipe)
{
    TBauNahtlosStahlRohr* r = NewRohr();
    TBauVorschweissFlansch* f = NewVorschweissFlansch();
    TBauFlanschStutzen* s = NewStutzen(r, f, 200);
    struct Case {
        TNLSight side;
        int32_t parts;
        double bottom;
        double top;
    };
    // From above the flange covers the pipe, so it is the one part drawn; from below both are.
    // 82.5 is half the flange's diameter of 165, and from the sides the stack reaches from 0 to
    // 200 + 45.
    const Case cases[] = {
        {TNLSight::Above, 1, -82.5, 82.5},
        {TNLSight::Under, 2, -82.5, 82.5},
        {TNLSight::Front, 2, 0, 245},
        {TNLSight::Right, 2, 0, 245},
        {TNLSight::None, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.side));
        std::unique_ptr<TNLGraphicGroup> g(s->GetGraphic(c.side, 0.0, 12));
        ASSERT_EQ(g->Count(), c.parts);
        if (c.parts == 0)
            continue;
        const TNLRect2d box = g->OuterRect();
        EXPECT_NEAR(std::min(box.Top, box.Bottom), c.bottom, 1e-9);
        EXPECT_NEAR(std::max(box.Top, box.Bottom), c.top, 1e-9);
        // Each part draws its clear space with the brush passed.
        for (int32_t i = 0; i < c.parts; ++i)
            EXPECT_EQ(StutzenSubGroup(StutzenSubGroup(g.get(), i), 1)->BrushID(), 12);
    }
    // From the sides the pipe comes first, the flange above it.
    std::unique_ptr<TNLGraphicGroup> front(s->GetGraphic(TNLSight::Front));
    const TNLRect2d flansch = StutzenSubGroup(front.get(), 1)->OuterRect();
    EXPECT_NEAR(std::min(flansch.Top, flansch.Bottom), 200, 1e-9);
}

TEST_F(StutzenTest, TheAssemblyStandsTheFlangeOnThePipe)
{
    TBauNahtlosStahlRohr* r = NewRohr();
    TBauVorschweissFlansch* f = NewVorschweissFlansch();
    TBauFlanschStutzen* s = NewStutzen(r, f, 200);
    std::unique_ptr<TOCC_Node> node(s->CreatePart(999));
    auto* assembly = dynamic_cast<TOCC_Assembly*>(node.get());
    ASSERT_NE(assembly, nullptr);
    EXPECT_EQ(assembly->Parent(), nullptr);
    // The flange builds no part of its own: without its CAD file only the tube is there.
    ASSERT_EQ(assembly->GetCount(), 1);
    auto* rohr = dynamic_cast<TTubePart*>(assembly->GetItem(0));
    ASSERT_NE(rohr, nullptr);
    EXPECT_EQ(rohr->Length(), 200);
    // The hash names the tube and its length, R60 and 200, so equal tubes get equal hashes. The
    // expected text is built with Format as well, so both sides follow the program's number
    // format.
    EXPECT_EQ(rohr->Hash(), Format(u"R60_%.2f", {200.0}));

    // A cone ignores the size: its own revolved body.
    TBauFlanschStutzen* konisch = NewStutzen(NewKonus(), f, 0);
    std::unique_ptr<TOCC_Node> kNode(konisch->CreatePart());
    auto* kAssembly = dynamic_cast<TOCC_Assembly*>(kNode.get());
    ASSERT_NE(kAssembly, nullptr);
    ASSERT_EQ(kAssembly->GetCount(), 1);
    EXPECT_NE(dynamic_cast<TOCC_RevolPart*>(kAssembly->GetItem(0)), nullptr);

    // No pipe length: no pipe part is asked for.
    TBauFlanschStutzen* kurz = NewStutzen(r, f, 0);
    std::unique_ptr<TOCC_Node> kurzNode(kurz->CreatePart());
    // With a tube the stored 0 really is the length, unlike for the cone above, whose own length
    // counts, so the assembly stays empty.
    EXPECT_EQ(dynamic_cast<TOCC_Assembly*>(kurzNode.get())->GetCount(), 0);
}

TEST_F(StutzenTest, TheLengthListCollectsTheNozzlesOfADimension)
{
    TBauVorschweissFlansch* f50 = NewVorschweissFlansch();
    TBauVorschweissFlansch* f80 = NewVorschweissFlansch();
    f80->DimensionLink()->SetTypedObject(Dim(80));
    // Connection diameters (the tubes' inner diameters) 54.5, 56.3, 64.3, 64.4 and 56.2.
    const auto rohr = [&](double innen) {
        TBauNahtlosStahlRohr* r = NewRohr();
        r->SetDurchm(innen + 2 * 2.9);
        return r;
    };
    NewStutzen(rohr(54.5), f50, 100);
    NewStutzen(rohr(56.3), f50, 200);
    NewStutzen(rohr(64.3), f50, 200);
    NewStutzen(rohr(64.4), f50, 300);
    NewStutzen(rohr(56.2), f50, 400);
    NewStutzen(rohr(60.3), f80, 500);
    // This nozzle has no flange and therefore no dimension: its Dimension() is null. It must still
    // not turn up when the last case asks for the null dimension, nor its 600 in another list.
    NewStutzen(rohr(60.3), nullptr, 600);
    // A LUNOX nozzle on a cone with a 70 mm shoulder: offered only by its connection diameter.
    TBauKonischerStutzen* konus = NewKonus();
    konus->SetAnsatzDurchm(70);
    TBauFlanschStutzen* lunox = NewStutzen(konus, f50, 0);

    struct Case {
        TCustomDimension* dim;
        double anschluss;
        std::vector<double> laengen;
    };
    // The lengths are totals, pipe plus 45, and equal ones are kept twice. A connection of 0, or
    // as good as 0 like 1e-13, takes the tubes of the dimension whatever their bore. Otherwise a
    // nozzle may differ by up to 4, edges included: 60.3 takes the bores 56.3 and 64.3 but not
    // 56.2 and 64.4. The cone's shoulder is found at 70, with 100 + 45 as its length.
    const Case cases[] = {
        {Dim(50), 0, {145, 245, 245, 345, 445}},
        {Dim(50), 1e-13, {145, 245, 245, 345, 445}},
        {Dim(50), 60.3, {245, 245}},
        {Dim(50), 70, {lunox->GetLaenge()}},
        {Dim(80), 60.3, {545}},
        {Dim(65), 0, {}},
        {nullptr, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.dim ? c.dim->Wert() : 0) << " " << c.anschluss);
        // Entries already there stay ahead.
        std::vector<double> laengen{1};
        m_stutzenList->FillStutzenLaengen(c.dim, c.anschluss, laengen);
        std::vector<double> expected{1};
        expected.insert(expected.end(), c.laengen.begin(), c.laengen.end());
        ASSERT_EQ(laengen.size(), expected.size());
        for (size_t i = 0; i < laengen.size(); ++i)
            EXPECT_NEAR(laengen[i], expected[i], 1e-9) << i;
    }
}

// --- import and stored form -------------------------------------------------------------------

QString StutzenEntry(const QString& path, int id, const QString& own)
{
    // The common fields hold empty or neutral values, and own adds what a class reads beyond them.
    // The chained arg calls fill the lowest marker each time, so path, id and own have to come in
    // this order. The id also makes the article number: 1 becomes A1.
    return u"<E Path=\"%1\" ID=\"%2\"><FEPAID>A%2</FEPAID><WerkstoffID>0</WerkstoffID>"
           u"<Pruefzeugnis>Nein</Pruefzeugnis><Gesperrt>Nein</Gesperrt><_AS400ID/><HideTitle>Nein</HideTitle>"
           u"<VarTitle/><HideMeasure>Nein</HideMeasure><VarMeasure/><Benennung/><Kurztext1/><Kurztext2/>"
           u"<Kurztext3/><Abmessungen/><ZeichnungsNr/><Kaufteil>Nein</Kaufteil><Lagerkonto>Nein</Lagerkonto>"
           u"<EPreis>0</EPreis><FPreis>0</FPreis><Gewicht>0</Gewicht>%3</E>\n"_s.arg(path)
        .arg(id)
        .arg(own);
}

TEST_F(StutzenTest, TheLegacyImportLinksTheFlangeAndThePipePart)
{
    // Three paths stand for the three lists. Entry 3 is complete, 4 names the cone's ID as its
    // flange and 0 as its pipe, and 5 leaves out Hr to force the error. Numbers are written with a
    // decimal comma.
    const QString entries =
        StutzenEntry(u"\\K"_s, 1,
                     u"<D>60,3</D><s>2,9</s><Dk>48,3</Dk><Hk>30</Hk><H>120</H><f>1,5</f><Da>70</Da><Ha>3</Ha>"
                     u"<Stutzen>Ja</Stutzen>"_s)
        + StutzenEntry(u"\\F"_s, 2, QString())
        + StutzenEntry(u"\\S"_s, 3, u"<FlanschID>2</FlanschID><RohrID>1</RohrID><Hr>300</Hr>"_s)
        + StutzenEntry(u"\\S"_s, 4, u"<FlanschID>1</FlanschID><RohrID>0</RohrID><Hr>300</Hr>"_s)
        + StutzenEntry(u"\\S"_s, 5, u"<FlanschID>2</FlanschID><RohrID>1</RohrID>"_s);
    QTemporaryDir dir;
    const QString file = dir.filePath(u"export.xml"_s);
    {
        // The inner block closes the file, so its contents are written out before the import
        // handler reads it.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((u"<?xml version=\"1.0\"?>\n<TDB30>\n"_s + entries + u"</TDB30>\n"_s).toUtf8());
    }
    // One handler reads all three lists, parts before nozzles: the nozzles refer to their parts by
    // ID, and by then 1 and 2 must already stand for objects.
    TTDB30ImportHandler h(&m_db.Doc(), file);
    h.Import(m_konusList, u"\\K"_s);
    ASSERT_EQ(m_konusList->GetCount(), 1);
    TBauKonischerStutzen* k = m_konusList->GetListItem(0);
    EXPECT_EQ(k->ArtikelNr(), u"A1"_s);
    EXPECT_DOUBLE_EQ(k->Durchm(), 60.3);
    EXPECT_DOUBLE_EQ(k->KonusDurchm(), 48.3);
    EXPECT_DOUBLE_EQ(k->KonusLaenge(), 30);
    EXPECT_DOUBLE_EQ(k->Laenge(), 120);
    EXPECT_DOUBLE_EQ(k->Fase(), 1.5);
    EXPECT_DOUBLE_EQ(k->AnsatzDurchm(), 70);
    EXPECT_DOUBLE_EQ(k->AnsatzHoehe(), 3);
    EXPECT_TRUE(k->Stutzen());

    TVorschweissFlanschLinkList* flansche = m_grp->VorschweissFlanschGrp()->PN16List();
    h.Import(flansche, u"\\F"_s);
    ASSERT_EQ(flansche->GetCount(), 1);
    // The flange's entry brings no height, so it is set here; with the cone's 120 it makes up the
    // 182 checked below.
    flansche->GetListItem(0)->SetGesamtHoehe(62);
    try {
        h.Import(m_stutzenList, u"\\S"_s);
        ADD_FAILURE() << "the entry without \"Hr\" is an error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(u"Hr"_s)) << e.Message().toStdString();
    }
    // Read up to the error: the last entry keeps its links and lacks only its length.
    ASSERT_EQ(m_stutzenList->GetCount(), 3);
    TBauFlanschStutzen* s = m_stutzenList->GetListItem(0);
    EXPECT_EQ(s->FlanschLink()->TypedObject(), flansche->GetListItem(0));
    EXPECT_EQ(s->RohrLink()->TypedObject(), k);
    EXPECT_DOUBLE_EQ(s->StoredRohrLaenge(), 300);
    EXPECT_DOUBLE_EQ(s->GetLaenge(), 182);
    // Another class under the flange's ID and an ID below 1 leave the links empty.
    TBauFlanschStutzen* leer = m_stutzenList->GetListItem(1);
    EXPECT_EQ(leer->FlanschLink()->TypedObject(), nullptr);
    EXPECT_EQ(leer->RohrLink()->TypedObject(), nullptr);
}

TEST_F(StutzenTest, NozzlesAreStoredAndLoadedBack)
{
    TBauKonischerStutzen* k = NewKonus();
    k->SetAnsatzDurchm(70);
    k->SetAnsatzHoehe(3);
    k->SetFase(1);
    k->SetStutzen(true);
    TBauKonischerStutzen* kd = NewKonus(u"KS65"_s);
    kd->KonusDimLink()->SetTypedObject(Dim(65));
    TBauFlanschStutzen* s = NewStutzen(k, NewVorschweissFlansch(), 77);

    QTemporaryDir dir;
    // The pointer owns the whole second database; grp, the lists and the items below point into it
    // and are valid only while it lives.
    std::unique_ptr<TTDB40> loaded = m_db.SaveAndLoad(dir.filePath(u"stutzen.tdb"_s));
    TBauteilTestGrp* grp = TBauteilDB::RootOf(*loaded).TestGrp();
    auto* konusse = grp->List<TBauKonischerStutzenLinkList>();
    auto* stutzen = grp->List<TBauFlanschStutzenLinkList>();
    ASSERT_TRUE(konusse && stutzen);
    ASSERT_EQ(konusse->GetCount(), 2);
    ASSERT_EQ(stutzen->GetCount(), 1);
    TBauKonischerStutzen* k2 = konusse->GetListItem(0);
    // The doubles are compared exactly, so storing must not round them. MaterialVolumen follows
    // from the other measures, so it also confirms that they work together after loading.
    for (const char16_t* p : {u"Durchm", u"Wandst", u"KonusDurchm", u"KonusLaenge", u"Laenge", u"Fase",
                              u"AnsatzDurchm", u"AnsatzHoehe", u"MaterialVolumen"})
        EXPECT_EQ(k2->GetValue(QString::fromUtf16(p)).AsType<double>(), k->GetValue(QString::fromUtf16(p)).AsType<double>())
            << QString::fromUtf16(p).toStdString();
    EXPECT_TRUE(k2->Stutzen());
    EXPECT_EQ(konusse->GetListItem(1)->DimWert(), 65);
    TBauFlanschStutzen* s2 = stutzen->GetListItem(0);
    // The link must lead to the cone of the loaded database, not to the one it was saved from.
    EXPECT_EQ(s2->RohrLink()->TypedObject(), k2);
    ASSERT_NE(s2->FlanschLink()->TypedObject(), nullptr);
    // The cone rules the nozzle's length, so 77 has no effect on the total, but it must survive
    // storing for the day a straight tube is linked.
    EXPECT_EQ(s2->StoredRohrLaenge(), 77);
    EXPECT_EQ(s2->NenndruckTyp(), TNenndruckTyp::pn16);
    EXPECT_EQ(s2->ShortName(), s->ShortName());
}

} // namespace
} // namespace tdb40::test
