/*
 * Checks closed contours built segment by segment from lines and arcs, and the single segments
 * they consist of. Each segment stores its end point and starts where the one before it ends;
 * segment 0 starts at the last end point, so every added point also changes segment 0. Much here
 * follows from that: polylines start at the last end point, intersections are listed from segment
 * 0 on, and a radius arc placed first gets its centre from a start point that moves while the
 * contour grows.
 */
#include <gtest/gtest.h>

#include "Geom2dTestUtil.h"
#include "nlib/geom2d/TNArea2d.h"

using namespace nlib;
using geom2dtest::ExpectError;
using geom2dtest::ExpectPoints;
using geom2dtest::Points;
using geom2dtest::Pt;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tnarea2dtest {

namespace {

// Segment 0 is the left side, from (0, 10) down to (0, 0); 1 is the bottom, 2 the right side and 3
// the top. The order of the expected intersections depends on this.
TNArea2d Square() { return TNArea2d(TNPoint2dArray{{0, 0}, {10, 0}, {10, 10}, {0, 10}}); }

// (0,10) -> (0,0) -> (10,0), a half circle bulging to the right up to (10,10), back to (0,10).
TNArea2d DShape()
{
    // The arc is segment 2, with its centre at (10, 5), so the shape reaches out to x = 15.
    TNArea2d a;
    a.AddAbs(0, 0);
    a.AddAbs(10, 0);
    a.AddAbs(10, 10, 5, TNRotDir::CCW);
    a.AddAbs(0, 10);
    return a;
}

TEST(TNSegment, CentreOfRadiusArcs)
{
    // The chord is 10 long, so half of it is 5. Radius 13 puts the centre sqrt(13 * 13 - 5 * 5) =
    // 12 away from the chord's middle, on the side given by the direction. A radius too short by
    // 5e-6 is accepted and the centre is put on the chord.
    const struct {
        const char* what;
        double r;
        TNRotDir dir;
        Pt centre;
    } cases[] = {
        {"half circle", 5, TNRotDir::CCW, {5, 0}},
        {"radius a little short of half the chord", 4.999995, TNRotDir::CCW, {5, 0}},
        {"CCW: centre left of the chord", 13, TNRotDir::CCW, {5, 12}},
        {"CW: centre right of the chord", 13, TNRotDir::CW, {5, -12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TNSegment s(TNPoint2d(10, 0), c.r, c.dir);
        // The segment was built with its end point only; the start point comes in here, and the
        // centre depends on both.
        s.Calc(TNPoint2d(0, 0));
        EXPECT_NEAR(s.FPm.X, c.centre.x, 1e-9);
        EXPECT_NEAR(s.FPm.Y, c.centre.y, 1e-9);
        EXPECT_EQ(s.FR, c.r); // the radius itself is kept
    }
    // Short of half the chord by 2e-5, four times the shortfall accepted above: this is past the
    // tolerance and raises.
    TNSegment tooShort(TNPoint2d(10, 0), 4.99998, TNRotDir::CW);
    ExpectError([&] { tooShort.Calc(TNPoint2d(0, 0)); }, QStringLiteral("Arc Error: R<L"));
    TNSegment line(TNPoint2d(4, 6));
    line.Calc(TNPoint2d(0, 0));
    // For a line the same field holds the middle of the chord.
    EXPECT_TRUE(line.FPm == TNPoint2d(2, 3));
    const TNSegment byCentre(TNPoint2d(3, 4), TNPoint2d(0, 0), TNRotDir::CW);
    // With a given centre nothing is left to calculate and the radius is the distance to the end
    // point, here 5. An arc given by radius carries CalcM instead.
    EXPECT_TRUE(byCentre.FStates.IsEmpty());
    EXPECT_EQ(byCentre.FR, 5);
    EXPECT_EQ(TNSegment(TNPoint2d(), 1, TNRotDir::CCW).FStates, (TNSegmentStates{TNSegmentState::CCW, TNSegmentState::CalcM}));
}

TEST(TNArea2d, BuildingErrorsAndTheirState)
{
    TNArea2d area;
    area.AddAbs(0, 0);
    // The cases share one area and must run in this order: the two radius errors are raised before
    // anything is appended, while the third leaves its segment behind.
    const struct {
        const char* what;
        std::function<void()> call;
        QString message;
        int countAfter;
    } cases[] = {
        {"zero radius", [&] { area.AddAbs(10, 0, 0, TNRotDir::CCW); }, QStringLiteral("Area Error: Radius <= 0"), 1},
        {"negative radius", [&] { area.AddRel(10, 0, -1, TNRotDir::CW); }, QStringLiteral("Area Error: Radius <= 0"), 1},
        // The arc stays appended, its centre not calculated.
        {"chord longer than the diameter", [&] { area.AddAbs(10, 0, 4, TNRotDir::CCW); }, QStringLiteral("Arc Error: R<L"), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectError(c.call, c.message);
        EXPECT_EQ(area.GetCount(), c.countAfter);
    }
    EXPECT_TRUE(area.GetPm(1) == TNPoint2d(0, 0));

    // A relative point needs a last point to start from, so the first one has to be absolute; the
    // failed call appends nothing.
    TNArea2d empty;
    ExpectError([&] { empty.AddRel(1, 1); }, QStringLiteral("Area Error: Count = 0"));
    ExpectError([&] { (void)empty.LastPoint(); }, QStringLiteral("Area Error: Count = 0"));
    EXPECT_EQ(empty.GetCount(), 0);

    const TNArea2d square = Square();
    // Segment 1 is a line, so the arc accessors assert. The number in the text differs for each
    // accessor, which shows that the right one raised.
    const QString unit = QStringLiteral("Assertion fehlgeschlagen (N6.Math.Geom2d.Area.pas, Zeile %1)");
    ExpectError<EAssertionFailed>([&] { (void)square.GetArc(1); }, unit.arg(349));
    ExpectError<EAssertionFailed>([&] { (void)square.GetR(1); }, unit.arg(362));
    ExpectError<EAssertionFailed>([&] { (void)square.GetRotDir(1); }, unit.arg(369));
    // Valid indices run from 0 to 3; the count itself is already out of range.
    EXPECT_THROW((void)square.GetSegment(4), EArgumentOutOfRange);
}

TEST(TNArea2d, FirstRadiusArcNeedsToFitOnlyTheFinishedContour)
{
    // Segment 0 is an arc of radius 6 ending at (10, 0); it closes the contour from the last end
    // point, which passes (20, 10) and (0, 10), farther than 12 from (10, 0), before it reaches
    // (0, 0).
    TNArea2d area;
    area.AddAbs(TNPoint2d(10, 0), 6, TNRotDir::CCW);
    // Measured from (10, 0), these ends are 10, 14.1, 14.1 and 10 away, while radius 6 spans at
    // most 12. Raising on the way would make this contour impossible to build, though it fits at
    // the end.
    const TNPoint2d ends[] = {{20, 0}, {20, 10}, {0, 10}, {0, 0}};
    for (const TNPoint2d& e : ends) {
        SCOPED_TRACE(testing::Message() << "to " << e.X << "," << e.Y);
        EXPECT_NO_THROW(area.AddAbs(e));
    }
    ASSERT_EQ(area.GetCount(), 5);
    // The centre lies left of the chord from (0, 0) to (10, 0), sqrt(6^2 - 5^2) above it.
    EXPECT_NEAR(area.GetPm(0).X, 5, 1e-12);
    EXPECT_NEAR(area.GetPm(0).Y, std::sqrt(11.0), 1e-12);
    EXPECT_EQ(area.GetR(0), 6);
    EXPECT_TRUE(area.IsInside(5, 5));
    // The arc's lowest point is at y = sqrt(11) - 6, about -2.68, so -0.5 is inside and -3 below
    // is outside.
    EXPECT_TRUE(area.IsInside(5, -0.5)); // in the arc's bulge below the X axis
    EXPECT_FALSE(area.IsInside(5, -3));
    const TNPolyline2d outline = area.GetPolyline(TNDeg(6));
    EXPECT_TRUE(outline.GetPoint(0) == TNPoint2d(0, 0));
    EXPECT_TRUE(outline.GetPoint(outline.GetCount() - 1) == TNPoint2d(0, 0));

    // While the last end lies too far, the area cannot be read through segment 0; an end that
    // suits the arc makes it readable again, with the centre from that end.
    TNArea2d open;
    // Radius 5 spans at most 10, but the next end (30, 0) is 20 away from (10, 0).
    open.AddAbs(TNPoint2d(10, 0), 5, TNRotDir::CCW);
    open.AddAbs(30, 0);
    EXPECT_EQ(open.GetCount(), 2);
    const QString rl = QStringLiteral("Arc Error: R<L");
    ExpectError([&] { (void)open.GetPolyline(TNDeg(6)); }, rl);
    ExpectError([&] { (void)open.IsInside(5, 0); }, rl);
    ExpectError([&] { (void)open.GetSegment(0); }, rl);
    // Other segments stay readable while segment 0 has no valid centre.
    EXPECT_TRUE(open.GetPe(1) == TNPoint2d(30, 0));
    open.AddAbs(10, 10);
    open.AddAbs(0, 0);
    EXPECT_TRUE(open.GetPm(0) == TNPoint2d(5, 0));
    // The half circle at 6 degrees gives 31 points, and each of the three lines adds its end
    // point.
    EXPECT_EQ(open.GetPolyline(TNDeg(6)).GetCount(), 31 + 3);
    // This end is 30 away, so an arc that was readable before becomes unreadable again.
    open.AddAbs(40, 0);
    ExpectError([&] { (void)open.GetArc(0); }, rl);
    // Clearing must also drop the state of the unfinished arc, or the plain point added next could
    // not be read.
    open.Clear();
    open.AddAbs(1, 1);
    EXPECT_TRUE(open.GetPe(0) == TNPoint2d(1, 1));
}

TEST(TNArea2d, PolygonFromPointsClosesWithSegmentZero)
{
    const TNArea2d triangle(TNPoint2dArray{{0, 0}, {10, 0}, {10, 10}});
    ASSERT_EQ(triangle.GetCount(), 3);
    // The closing side is segment 0 and not the last one: it runs from the last point (10, 10) to
    // the first.
    EXPECT_TRUE(triangle.GetLine(0) == TNLine2d(10, 10, 0, 0));
    EXPECT_TRUE(triangle.GetPm(0) == TNPoint2d(5, 5)); // recalculated once the contour closed
    ExpectPoints(Points(TNPolyline2d(triangle)), {{10, 10}, {0, 0}, {10, 0}, {10, 10}});
    ExpectPoints(Points(TNArea2d().GetPolyline(TNDeg(6))), {});

    // Both offsets count from the previous end (5, 1). A centre taken relative to the new end
    // would be (5, 6).
    TNArea2d rel;
    rel.AddAbs(1, 1);
    rel.AddRel(4, 0);
    rel.AddRel(0, 5, 0, 0, TNRotDir::CCW); // centre relative too: (5, 1)
    EXPECT_TRUE(rel.GetPe(2) == TNPoint2d(5, 6));
    EXPECT_TRUE(rel.GetPm(2) == TNPoint2d(5, 1));
}

TEST(TNArea2d, PolylinesWithArcs)
{
    const TNPolyline2d d = DShape();
    // The start, the ends of the two lines before the arc, 30 arc points and the end of the
    // closing line. The arc begins at index 2, so its middle is 15 steps on, at index 17.
    ASSERT_EQ(d.GetCount(), 2 + 1 + 30 + 1);
    EXPECT_TRUE(d.GetPoint(0) == TNPoint2d(0, 10));
    EXPECT_TRUE(d.GetPoint(2) == TNPoint2d(10, 0));
    EXPECT_NEAR(d.GetPoint(17).X, 15, 1e-6); // the arc's middle, right of its centre (10, 5)
    EXPECT_NEAR(d.GetPoint(17).Y, 5, 1e-6);
    EXPECT_TRUE(d.GetPoint(33) == TNPoint2d(0, 10));

    // An arc as segment 0 is centred once the next point closes it, and contributes all its points.
    TNArea2d lens;
    // Until a second point is added, this arc has no start other than its own end. Afterwards it
    // runs from (10, 0) over the top to (0, 0): 31 points, plus the end of the line.
    lens.AddAbs(TNPoint2d(0, 0), 5, TNRotDir::CCW);
    lens.AddAbs(10, 0);
    EXPECT_TRUE(lens.GetPm(0) == TNPoint2d(5, 0));
    const TNPolyline2d p = lens.GetPolyline(TNDeg(6));
    ASSERT_EQ(p.GetCount(), 32);
    EXPECT_TRUE(p.GetPoint(0) == TNPoint2d(10, 0));
    EXPECT_NEAR(p.GetPoint(15).Y, 5, 1e-6);
    EXPECT_TRUE(p.GetPoint(31) == TNPoint2d(10, 0));
}

TEST(TNArea2d, InsideTest)
{
    const TNArea2d square = Square();
    const TNArea2d d = DShape();
    const TNArea2d el(TNPoint2dArray{{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}});
    // The areas are held by reference, so they have to be named objects that outlive the table. In
    // the bulge the distance to (10, 5) decides: (14, 5) is 4 away, (13, 8.5) about 4.6 and (15.5,
    // 5) is 5.5, against a radius of 5.
    const struct {
        const char* what;
        const TNArea2d& area;
        TNPoint2d p;
        bool inside;
    } cases[] = {
        {"square centre", square, {5, 2}, true},
        {"right of the square", square, {15, 2}, false},
        {"above the square", square, {5, 12}, false},
        {"below the square", square, {5, -2}, false},
        {"in the arc's bulge", d, {14, 5}, true},
        {"beyond the bulge", d, {15.5, 5}, false},
        {"in the bulge near its end", d, {13, 8.5}, true},
        {"L: in the foot", el, {8, 2}, true},
        {"L: in the notch", el, {8, 8}, false},
        {"L: in the stem", el, {2, 8}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.area.IsInside(c.p), c.inside);
        EXPECT_EQ(c.area.Contains(c.p), c.inside);
    }
    EXPECT_FALSE(TNArea2d().IsInside(0, 0));
}

TEST(TNArea2d, IntersectionsInSegmentOrderWithoutRepeats)
{
    const TNArea2d square = Square();
    const TNArea2d d = DShape();
    // A vertex belongs to two neighbouring segments but is listed once, as (0, 0) on segments 0
    // and 1. The arc from 100 to 260 degrees stays left of x = 10, reaching only about 9.48, and
    // so misses the side its circle crosses. Against a polyline the order follows the polyline's
    // lines first.
    const struct {
        const char* what;
        TNPoint2dList found;
        std::vector<Pt> expected;
    } cases[] = {
        {"segment across", square & TNLine2d(-5, 5, 15, 5), {{0, 5}, {10, 5}}},
        {"segment through two vertices", square & TNLine2d(-5, -5, 15, 15), {{0, 0}, {10, 10}}},
        {"infinite line", TNInfiniteLine2d(3, -1, 3, 1) & square, {{3, 0}, {3, 10}}},
        {"circle", square & TNCircle2d(10, 5, 3), {{10, 2}, {10, 8}}},
        {"arc missing the square", square & TNArc2d(10, 5, 3, TNAngle(TNDeg(100)), TNAngle(TNDeg(260)), TNRotDir::CCW), {}},
        {"arc ending on the square", square & TNArc2d(10, 5, 3, TNAngle(TNDeg(-90)), TNAngle(TNDeg(90)), TNRotDir::CCW),
         {{10, 2}, {10, 8}}},
        {"other area", square & TNArea2d(TNPoint2dArray{{5, 5}, {15, 5}, {15, 15}, {5, 15}}), {{10, 5}, {5, 10}}},
        {"polyline, line by line", square & TNPolyline2d{-5.0, 5.0, 5.0, 5.0, 5.0, 15.0}, {{0, 5}, {5, 10}}},
        {"arc segment kept in its range", d & TNLine2d(-5, 5, 20, 5), {{0, 5}, {15, 5}}},
        {"arc segment touching a circle", TNCircle2d(16, 5, 1) & d, {{15, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectPoints(Points(c.found), c.expected, 1e-6);
    }
}

TEST(TNArea2d, EndDirections)
{
    TNArea2d a;
    a.AddAbs(5, 0);
    a.AddAbs(TNPoint2d(0, 5), TNPoint2d(0, 0), TNRotDir::CCW);
    a.AddAbs(TNPoint2d(0, 5)); // a line of zero length
    // The direction at the end points back into the segment, not onwards: the arc arrives at (0,
    // 5) heading left, yet (1, 0) is expected. A line of zero length has no direction of its own
    // and answers (1, 0).
    const struct {
        const char* what;
        TNDirection2d actual, expected;
    } cases[] = {
        {"arc start", a.GetDirA(1), {0, 1}},
        {"arc end", a.GetDirE(1), {1, 0}},
        {"line start", a.GetDirA(0), {1 / std::sqrt(2.0), -1 / std::sqrt(2.0)}},
        {"line end", a.GetDirE(0), {-1 / std::sqrt(2.0), 1 / std::sqrt(2.0)}},
        {"zero-length line", a.GetDirA(2), {1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.actual.DX, c.expected.DX, 1e-7);
        EXPECT_NEAR(c.actual.DY, c.expected.DY, 1e-7);
    }
    TNArea2d cw;
    cw.AddAbs(5, 0);
    cw.AddAbs(TNPoint2d(0, -5), TNPoint2d(0, 0), TNRotDir::CW);
    // Clockwise from (5, 0) the arc sets off downwards; at (0, -5) it arrives heading left, so the
    // direction back into it is again (1, 0).
    EXPECT_NEAR(cw.GetDirA(1).DY, -1, 1e-7);
    EXPECT_NEAR(cw.GetDirE(1).DX, 1, 1e-7);
    EXPECT_EQ(cw.GetRotDir(1), TNRotDir::CW);
    EXPECT_EQ(cw.GetR(1), 5);
}

TEST(TNArea2d, DegenerateContoursRaiseOrAnswerButNeverHang)
{
    // A repeated vertex makes a line of zero length.
    const TNArea2d repeated(TNPoint2dArray{{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_TRUE(repeated.IsInside(5, 5));
    EXPECT_FALSE(repeated.IsInside(5, 15));
    // The zero-length side makes the whole intersection raise, although other sides could be cut;
    // the error text depends on the kind of the other shape.
    ExpectError([&] { (void)repeated.Intersect(TNLine2d(5, -5, 5, 5)); }, QStringLiteral("invalid Line"));
    ExpectError([&] { (void)repeated.Intersect(TNCircle2d(5, 5, 1)); }, QStringLiteral("undefined InfiniteLine"));
    // A bow tie touches itself in (5, 5).
    const TNArea2d bowTie(TNPoint2dArray{{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    // The contour encloses a left and a right triangle that meet at (5, 5); the point (5, 8) lies
    // in the open gap above.
    EXPECT_TRUE(bowTie.IsInside(8, 5));
    EXPECT_FALSE(bowTie.IsInside(5, 8));
    // Segments 1 and 3 are the two diagonals and both pass through (5, 5). The hit (10, 5) of
    // segment 2 comes between them, so the point is listed twice, unlike a vertex shared by
    // neighbours.
    ExpectPoints(Points(bowTie & TNLine2d(-1, 5, 11, 5)), {{0, 5}, {5, 5}, {10, 5}, {5, 5}}, 1e-9);
    // A step of zero would never get round the arc, so it has to be refused.
    ExpectError([] { (void)DShape().GetPolyline(TNDeg(0)); }, QStringLiteral("invalid DeltaPhi"));
}

} // namespace

} // namespace tnarea2dtest
