/*
 * Checks the two operating elements of a valve, the hand wheel and the lever, through their
 * lengths, drawings and CSV parts. Small builders create an element and a drawing record, the
 * element turns them into a graphic, and the helpers flatten that graphic into a list of shapes.
 * The expected points rely on the order of the shapes, so an index stands for a certain part of
 * the drawing. The last tests follow a single point through mirroring and turning for the
 * different sides and switch directions.
 */
#include <gtest/gtest.h>

#include "tdb40/armatur/ArmaturSample.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "tdb40/armatur/TDB40Bedienelement.h"

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace tdb40;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tdb40bedienelementtest {

using namespace tdb40::test;
using nlib::TNLGraphicGroup;
using nlib::TNLPoint2d;
using nlib::TNLSight;

namespace {

// Takes the diameter, not the radius, followed by the smaller and the larger projection.
std::unique_ptr<TTDB40BedienelementHandrad> Handrad(double d, double min, double max)
{
    auto rad = std::make_unique<TTDB40BedienelementHandrad>();
    rad->SetDurchmesser(d);
    rad->SetAusladungMin(min);
    rad->SetAusladungMax(max);
    return rad;
}

// Takes length, thickness and projection. The projection is measured to the far face of the lever.
std::unique_ptr<TTDB40BedienelementHebel> Hebel(double l, double s, double a)
{
    auto hebel = std::make_unique<TTDB40BedienelementHebel>();
    hebel->SetLaenge(l);
    hebel->SetStaerke(s);
    hebel->SetAusladung(a);
    return hebel;
}

// The spindle at 60 is deliberately not at half the height of 100, so that turning about the
// middle and turning about the spindle give different points.
Tk40ArmaturGraphicData2D Data(TNLSight sight, TSchaltrichtung schalt = TSchaltrichtung::UntenRechts)
{
    Tk40ArmaturGraphicData2D d;
    d.Sight = sight;
    d.SchaltRichtung = schalt;
    d.Breite = 200;
    d.Hoehe = 100;
    d.Spindelhoehe = 60;
    return d;
}

// The length is the reach from the spindle, hence 160 / 2 = 80 for the wheel. A lever has one
// stored projection, and the smaller one follows from the thickness: 90 - 12 = 78. The base class
// answers with zeros and an empty text.
TEST(Bedienelement, LengthsAndProjections)
{
    const auto rad = Handrad(160, 150, 180);
    EXPECT_DOUBLE_EQ(rad->Laenge(), 80);
    EXPECT_DOUBLE_EQ(rad->AusladungMin(), 150);
    EXPECT_DOUBLE_EQ(rad->AusladungMax(), 180);
    const auto hebel = Hebel(250, 12, 90);
    EXPECT_DOUBLE_EQ(hebel->Laenge(), 250);
    EXPECT_DOUBLE_EQ(hebel->AusladungMin(), 78);
    EXPECT_DOUBLE_EQ(hebel->AusladungMax(), 90);
    const TTDB40Bedienelement basis;
    EXPECT_EQ(basis.Laenge() + basis.AusladungMin() + basis.AusladungMax(), 0);
    EXPECT_EQ(basis.GetCSVData(), QString());
}

// From the side: the spindle line, then one rim at the near face, and a second at the far
// face only when the projections differ.
TEST(Bedienelement, HandWheelDrawsASecondRimOnlyForDifferentProjections)
{
    struct Case {
        double min, max;
        size_t shapes;
    };
    // The spindle line and one rim make 5 shapes, and a second rim adds 4. The third case differs
    // by 1e-13 and must count as equal, so the comparison needs a tolerance.
    for (const Case c : {Case{150, 180, 9}, Case{150, 150, 5}, Case{150, 150 + 1e-13, 5}, Case{0, 0, 5}}) {
        SCOPED_TRACE(testing::Message() << c.min << " / " << c.max);
        const auto rad = Handrad(160, c.min, c.max);
        std::unique_ptr<TNLGraphicGroup> top(rad->GetGraphicTop(Data(TNLSight::Above)));
        auto* spindel = dynamic_cast<TNLGraphicGroup*>(top->GetGraphic(0));
        ASSERT_NE(spindel, nullptr);
        EXPECT_EQ(spindel->LinePatternID(), 1);
        const auto shapes = Shapes(top.get());
        ASSERT_EQ(shapes.size(), c.shapes);
        // Projections run towards negative Y, starting from the valve at 0.
        ExpectPoints(shapes[0].Points, {{0, 0}, {0, -c.min}});
        ExpectPoints(shapes[3].Points, {{80, -c.min}, {-80, -c.min}});
        // The near rim extends outwards from its face, here from -150 to -166. The far rim extends
        // inwards, from -180 to -164, so both stay within the two projections.
        ExpectPoints(shapes[4].Points, {{80, -c.min - 16}, {-80, -c.min - 16}});
        if (c.shapes == 9) {
            ExpectPoints(shapes[7].Points, {{80, -c.max}, {-80, -c.max}});
            ExpectPoints(shapes[8].Points, {{80, -c.max + 16}, {-80, -c.max + 16}});
            EXPECT_NEAR(shapes[5].Points[0].Y, -c.max + 8, 1e-9) << "rim circle at the far face";
        }
    }
}

// Along the spindle: three circles and four spokes of two lines each, in the quadrant order
// (+,+), (-,+), (+,-), (-,-).
TEST(Bedienelement, HandWheelSpokes)
{
    // Equal projections. The radius is 50 and the circles have radii 50, 40 and 10. Three circles
    // and eight lines give the 11 shapes.
    const auto rad = Handrad(100, 150, 150);
    const auto shapes = TakeShapes(rad->GetGraphicFront(Data(TNLSight::Front)));
    ASSERT_EQ(shapes.size(), 11u);
    const double r = 50, sh = 60;
    EXPECT_NEAR(shapes[1].Points[0].X, 0.8 * r, 1e-9);
    EXPECT_NEAR(shapes[2].Points[0].X, 0.2 * r, 1e-9);
    const double p = 0.1932, q = 0.0518, P = 0.6320, Q = 0.4905; // to four digits
    const int signs[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const double sx = signs[k][0], sy = signs[k][1];
        // The lines follow the three circles in pairs, so spoke k has indexes 3 + 2k and 4 + 2k.
        // The second line mirrors the first at the diagonal, which swaps the two factors.
        const auto& a = shapes[3 + 2 * k].Points;
        const auto& b = shapes[4 + 2 * k].Points;
        ASSERT_EQ(a.size(), 2u);
        // The tolerance is wide because the factors are rounded. The exact geometry is checked
        // below with 1e-9.
        EXPECT_NEAR(a[0].X, sx * p * r, 2e-4 * r);
        EXPECT_NEAR(a[0].Y, sh + sy * q * r, 2e-4 * r);
        EXPECT_NEAR(a[1].X, sx * P * r, 2e-4 * r);
        EXPECT_NEAR(a[1].Y, sh + sy * Q * r, 2e-4 * r);
        EXPECT_NEAR(b[0].X, sx * q * r, 2e-4 * r);
        EXPECT_NEAR(b[1].Y, sh + sy * P * r, 2e-4 * r);
        // Each line lies 0.1 r beside its diagonal and ends on the 0.2 r and 0.8 r circles.
        EXPECT_NEAR(std::hypot(a[0].X, a[0].Y - sh), 0.2 * r, 1e-9);
        EXPECT_NEAR(std::hypot(a[1].X, a[1].Y - sh), 0.8 * r, 1e-9);
        // Distance of a point from the line through the hub in direction (sx, sy). That direction
        // has length sqrt(2), hence the division.
        EXPECT_NEAR(std::fabs(a[0].X * sy - (a[0].Y - sh) * sx) / std::sqrt(2.0), 0.1 * r, 1e-9);
    }
}

// The lever's hub half width is a tenth of the record's valve width.
TEST(Bedienelement, LeverTopAndFront)
{
    const auto hebel = Hebel(250, 12, 90);
    Tk40ArmaturGraphicData2D data = Data(TNLSight::Above);
    const auto top = TakeShapes(hebel->GetGraphicTop(data));
    ASSERT_EQ(top.size(), 3u);
    ExpectPoints(top[0].Points, {{0, 0}, {0, -78}});
    // The hub is 20 to either side for a valve width of 200. It lies between the two faces of the
    // lever at -78 and -90, and the arm in the next shape starts at the same left edge.
    ExpectPoints(top[1].Points, {{-20, -90}, {20, -90}, {20, -78}, {-20, -78}, {-20, -90}});
    ExpectPoints(top[2].Points, {{-20, -90}, {250, -90}, {250, -78}, {-20, -78}, {-20, -90}});
    // Halving the valve width halves the hub to 10, although the lever itself is unchanged.
    data.Breite = 100;
    EXPECT_NEAR(TakeShapes(hebel->GetGraphicTop(data))[1].Points[0].X, -10, 1e-12);

    const auto front = TakeShapes(hebel->GetGraphicFront(Data(TNLSight::Front)));
    ASSERT_EQ(front.size(), 5u);
    EXPECT_NEAR(front[0].Points[0].X, 10, 1e-9);
    EXPECT_NEAR(front[1].Points[0].X, 5, 1e-9);
    // The lever is drawn in both end positions, downwards to 60 - 250 = -190 and to the right up
    // to 250. The arc joins the two ends around the spindle at height 60.
    ExpectPoints(front[2].Points, {{-10, 60}, {-10, -190}, {10, -190}, {10, 60}});
    ExpectPoints(front[3].Points, {{0, 50}, {250, 50}, {250, 70}, {0, 70}});
    EXPECT_NEAR(front[4].Points.front().Y, 60 - 250, 1e-9) << "the quarter arc from 270 degrees";
    EXPECT_NEAR(front[4].Points.back().X, 250, 1e-9) << "to 360 degrees";
}

// The element symbol by side and switch direction, followed through the lever's arm end
// (250, -78) seen from the side and its turned-right end (250, 60) seen along the spindle.
TEST(Bedienelement, SymbolPointsToTheSwitchDirection)
{
    const auto hebel = Hebel(250, 12, 90);
    struct Case {
        TNLSight sight;
        TSchaltrichtung schalt;
        TNLPoint2d armEnd;
    };
    using S = TSchaltrichtung;
    // From above, the last two directions mirror the arm from X = 250 to -250. On the left and
    // right the arm runs along Y from half the height, ending at 50 + 250 = 300 or 50 - 250 =
    // -200, and the projection 90 appears in X with opposite signs. The front and back rows are
    // checked by a computed rotation instead of armEnd.
    const Case cases[] = {
        {TNLSight::Above, S::UntenRechts, {250, -90}},
        {TNLSight::Above, S::RechtsOben, {250, -90}},
        {TNLSight::Above, S::ObenLinks, {-250, -90}},
        {TNLSight::Above, S::LinksUnten, {-250, -90}},
        {TNLSight::Front, S::UntenRechts, {0, 50}},
        {TNLSight::Behind, S::RechtsOben, {0, 50}},
        {TNLSight::Front, S::ObenLinks, {0, 50}},
        {TNLSight::Front, S::LinksUnten, {0, 50}},
        {TNLSight::Left, S::UntenRechts, {90, 300}},
        {TNLSight::Right, S::ObenLinks, {-90, -200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.sight) << " " << int(c.schalt));
        const auto shapes = TakeShapes(hebel->GetGraphic(Data(c.sight, c.schalt)));
        ASSERT_FALSE(shapes.empty());
        if (c.sight == TNLSight::Above || c.sight == TNLSight::Left || c.sight == TNLSight::Right) {
            // The arm rectangle's first point (-20, -90) and its far corner (250, -90).
            const TNLPoint2d p = shapes[2].Points[1];
            EXPECT_NEAR(p.X, c.armEnd.X, 1e-9);
            EXPECT_NEAR(p.Y, c.armEnd.Y, 1e-9);
        } else {
            // The turned-right lever (0, 50) ... (250, 50) rotated about (0, Hoehe / 2).
            const double angle = c.schalt == S::UntenRechts ? 0 : c.schalt == S::RechtsOben ? 90 : c.schalt == S::ObenLinks ? 180 : 270;
            // The coordinates are relative to the middle at (0, 50), so the lower edge of the arm
            // has y = 0. The end (250, 50) stays in place at 0 degrees and moves to (0, 300) at
            // 90, to (-250, 50) at 180 and to (0, -200) at 270.
            const double a = angle * M_PI / 180, x = 250, y = 50 - 50;
            const TNLPoint2d p = shapes[3].Points[1];
            EXPECT_NEAR(p.X, x * std::cos(a) - y * std::sin(a), 1e-9);
            EXPECT_NEAR(p.Y, 50 + x * std::sin(a) + y * std::cos(a), 1e-9);
        }
    }
    // From below and without a side both elements return null instead of an empty group, so a
    // caller has to check before using the result.
    for (TNLSight sight : {TNLSight::Under, TNLSight::None}) {
        EXPECT_EQ(hebel->GetGraphic(Data(sight)), nullptr);
        EXPECT_EQ(Handrad(100, 1, 2)->GetGraphic(Data(sight)), nullptr);
    }
}

// Both kinds fill the same seven columns, so their rows line up in one table: the name, three for
// the lever and three for the hand wheel. The wheel writes its larger projection before the
// smaller one.
TEST(Bedienelement, CsvPartsFillTheOtherElementsColumnsWithZero)
{
    // With the German format the numbers contain a comma, which is also the column separator, so
    // they are expected in quotes while the filler zeros are not.
    TScopedFormat de(nlib::TFormatSettings::DeDE());
    EXPECT_EQ(Handrad(160, 150, 180.5)->GetCSVData(), u"Handrad,0,0,0,\"160,00\",\"180,50\",\"150,00\","_s);
    EXPECT_EQ(Hebel(250, 12.25, 90)->GetCSVData(), u"Hebel,\"250,00\",\"12,25\",\"90,00\",0,0,0,"_s);
}

} // namespace

} // namespace tdb40bedienelementtest
