/*
 * Checks circular arcs given by centre, radius, two angles and a turning direction: their
 * approximation by polylines, intersections with other shapes, the angular range test,
 * transformation by a matrix and construction from points or directions. The direction decides
 * which of the two parts between the angles is meant, so many cases run the same angles both ways.
 * Intersections are those of the full circle, reduced to the points whose direction lies in the
 * arc's range.
 */
#include <gtest/gtest.h>

#include "Geom2dTestUtil.h"
#include "nlib/geom2d/TNArc2d.h"
#include "nlib/geom2d/TNMatrix33.h"

using namespace nlib;
using geom2dtest::ExpectPoints;
using geom2dtest::Points;
using geom2dtest::Pt;

namespace {

constexpr double kHalfPi = 1.5707963267948966;

// From (r, 0) to (0, r): counter-clockwise this is the quarter in the first quadrant, clockwise
// the other three quarters of the circle.
TNArc2d QuarterArc(double r, TNRotDir dir) { return TNArc2d(0, 0, r, TNAngle(TNRad(0)), TNAngle(TNRad(kHalfPi)), dir); }

TEST(TNArc2d, ApproximationPointCounts)
{
    // The point count is the rounded number of steps plus one: a quarter turn at 6 degrees gives
    // 15 steps and 16 points, three quarters give 45 and 46. Angles only 0.0005 rad apart count as
    // a full turn of 60 steps, yet the last point still lies at the second angle. A step of 3 rad
    // on a quarter turn rounds to one step, leaving just the two ends.
    const struct {
        const char* what;
        TNArc2d arc;
        double stepRad;
        int points;
        Pt first, last;
    } cases[] = {
        {"quarter CCW", QuarterArc(1, TNRotDir::CCW), 0.10471975511965977, 16, {1, 0}, {0, 1}},
        {"three quarters CW", QuarterArc(1, TNRotDir::CW), 0.10471975511965977, 46, {1, 0}, {0, 1}},
        {"equal angles: full turn", TNArc2d(0, 0, 2, TNAngle(TNRad(1)), TNAngle(TNRad(1.0005)), TNRotDir::CCW),
         0.10471975511965977, 61, {2 * std::cos(1), 2 * std::sin(1)}, {2 * std::cos(1.0005), 2 * std::sin(1.0005)}},
        {"2.5 steps round to 2 (half to even)", TNArc2d(0, 0, 1, TNAngle(TNRad(0)), TNAngle(TNRad(2.5)), TNRotDir::CCW), 1,
         3, {1, 0}, {std::cos(2.5), std::sin(2.5)}},
        {"step wider than the arc", QuarterArc(1, TNRotDir::CCW), 3, 2, {1, 0}, {0, 1}},
        {"zero radius: the end point", TNArc2d(5, 5, 0, TNAngle(TNRad(0)), TNAngle(TNRad(1)), TNRotDir::CCW), 0.1, 1,
         {5, 5}, {5, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TNPolyline2d poly = c.arc.GetPolyline(TNAngle(TNRad(c.stepRad)));
        // Must stop the test on a wrong count, because the last point is read by the expected
        // index below.
        ASSERT_EQ(poly.GetCount(), c.points);
        EXPECT_NEAR(poly.GetPoint(0).X, c.first.x, 1e-12);
        EXPECT_NEAR(poly.GetPoint(0).Y, c.first.y, 1e-12);
        EXPECT_NEAR(poly.GetPoint(c.points - 1).X, c.last.x, 1e-12);
        EXPECT_NEAR(poly.GetPoint(c.points - 1).Y, c.last.y, 1e-12);
    }
    // Clockwise runs through the lower half: the middle point is at -135 degrees.
    const TNPolyline2d cw = QuarterArc(1, TNRotDir::CW);
    // The conversion without a step has to use 6 degrees as well: index 22 and the divisor 45
    // assume 45 equal steps over the three quarters.
    EXPECT_NEAR(cw.GetPoint(22).X, std::cos(-22 * (6.2831854820251465 - kHalfPi) / 45), 1e-12);
    EXPECT_LT(cw.GetPoint(22).Y, -0.5);
}

TEST(TNArc2d, IntersectionsKeepPointsInTheAngleRange)
{
    const TNArc2d quarter = QuarterArc(5, TNRotDir::CCW);
    const TNArc2d otherWay = QuarterArc(5, TNRotDir::CW);
    // The circle of radius 5 meets y = 3 at x = -4 and x = 4. The quarter keeps (4, 3) at about 37
    // degrees, the clockwise arc keeps (-4, 3) at about 143. For two arcs a point must lie in both
    // ranges: seen from (8, 0), the point (4, 3) is at about 143 degrees, inside 90 to 180 but
    // outside 180 to 270. The line x = 4.99999 meets the circle at y of about 0.01 and -0.01, and
    // just the upper point is in range.
    const struct {
        const char* what;
        TNPoint2dList found;
        std::vector<Pt> expected;
    } cases[] = {
        {"segment", quarter & TNLine2d(-10, 3, 10, 3), {{4, 3}}},
        {"segment, clockwise arc", otherWay & TNLine2d(-10, 3, 10, 3), {{-4, 3}}},
        {"segment first", TNLine2d(-10, 3, 10, 3) & quarter, {{4, 3}}},
        {"infinite line", quarter & TNInfiniteLine2d(3, -10, 3, 10), {{3, 4}}},
        {"circle", TNCircle2d(8, 0, 5) & quarter, {{4, 3}}},
        {"polyline", quarter & TNPolyline2d{-10.0, 3.0, 10.0, 3.0, 10.0, 4.0, -10.0, 4.0}, {{4, 3}, {3, 4}}},
        {"two arcs: both ranges", quarter & TNArc2d(8, 0, 5, TNAngle(TNDeg(90)), TNAngle(TNDeg(180)), TNRotDir::CCW),
         {{4, 3}}},
        {"two arcs: outside the other", quarter & TNArc2d(8, 0, 5, TNAngle(TNDeg(180)), TNAngle(TNDeg(270)), TNRotDir::CCW),
         {}},
        {"range end within 1e-4", quarter & TNLine2d(4.99999, -1, 4.99999, 1), {{4.99999, std::sqrt(25 - 4.99999 * 4.99999)}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectPoints(Points(c.found), c.expected, 1e-9);
    }
}

TEST(TNArc2d, RangeTestAcrossZero)
{
    // From 300 to 60 degrees counter-clockwise, through 0.
    const TNArc2d arc(0, 0, 1, TNAngle(TNDeg(300)), TNAngle(TNDeg(60)), TNRotDir::CCW);
    // The probes just past an end are 0.01 degrees off, about 1.7e-4 rad, so the range test may
    // not be more generous than that.
    const struct {
        double deg;
        bool in;
    } cases[] = {{0, true}, {330, true}, {59.99, true}, {60.01, false}, {180, false}, {299.99, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deg);
        // The probe lies at distance 7 from the centre of a unit arc: the range test looks at the
        // direction alone, not at the radius.
        EXPECT_EQ(arc.IsInArc(TNPoint2d(7, TNAngle(TNDeg(c.deg)))), c.in);
    }
    // With the same angles but clockwise, the arc runs from 300 down to 60 through 180, so the
    // answers swap.
    const TNArc2d cw(0, 0, 1, TNAngle(TNDeg(300)), TNAngle(TNDeg(60)), TNRotDir::CW);
    EXPECT_FALSE(cw.IsInArc(TNPoint2d(1, 0)));
    EXPECT_TRUE(cw.IsInArc(TNPoint2d(-1, 0)));

    // End angles stored outside [0, 2*pi) describe the same range.
    const TNArc2d negative(0, 0, 1, TNAngle(TNDeg(-90)), TNAngle(TNDeg(90)), TNRotDir::CCW);
    // The probes lie at 315, 270 and 225 degrees; 270 is the start angle itself, which belongs to
    // the range.
    EXPECT_TRUE(negative.IsInArc(TNPoint2d(1, -1)));
    EXPECT_TRUE(negative.IsInArc(TNPoint2d(0, -3)));
    EXPECT_FALSE(negative.IsInArc(TNPoint2d(-1, -1)));
    // 400 and 480 degrees stand for 40 and 120, so 90 is inside and 0 is not.
    const TNArc2d wrapped(0, 0, 1, TNAngle(TNDeg(400)), TNAngle(TNDeg(480)), TNRotDir::CCW);
    EXPECT_TRUE(wrapped.IsInArc(TNPoint2d(0, 1)));
    EXPECT_FALSE(wrapped.IsInArc(TNPoint2d(1, 0)));
}

TEST(TNArc2d, FullTurnHoldsEveryDirection)
{
    const auto arc = [](double fromDeg, double toDeg, TNRotDir dir) {
        return TNArc2d(0, 0, 1, TNAngle(TNDeg(fromDeg)), TNAngle(TNDeg(toDeg)), dir);
    };
    // Whether an arc is a full turn has to be decided from the stored angles, since 0 and 360
    // become equal once normalised. The sweep must also run with the direction: 360 to 0 is a full
    // turn clockwise but not counter-clockwise. This differs from the polyline, where nearly equal
    // angles give a whole circle.
    const struct {
        const char* what;
        TNArc2d arc;
        bool everywhere;
    } cases[] = {
        {"0 to 360 CCW", arc(0, 360, TNRotDir::CCW), true},
        {"-180 to 180 CCW", arc(-180, 180, TNRotDir::CCW), true},
        {"360 to 0 CW", arc(360, 0, TNRotDir::CW), true},
        {"a turn and a half CCW", arc(30, 570, TNRotDir::CCW), true},
        {"360 to 0 CCW covers nothing beyond its start", arc(360, 0, TNRotDir::CCW), false},
        {"equal angles cover nothing beyond their start", arc(30, 30, TNRotDir::CCW), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // None of these directions coincides with an end angle of the cases, so a false answer
        // cannot be hidden by an end that counts as inside.
        for (const double deg : {90.0, 179.0, 200.0, 359.0}) {
            SCOPED_TRACE(deg);
            EXPECT_EQ(c.arc.IsInArc(TNPoint2d(3, TNAngle(TNDeg(deg)))), c.everywhere);
        }
    }
    ExpectPoints(Points(arc(0, 360, TNRotDir::CCW) & TNLine2d(-2, 0.5, 2, 0.5)),
                 {{-std::sqrt(0.75), 0.5}, {std::sqrt(0.75), 0.5}}, 1e-12);
}

TEST(TNArc2d, MirroringReversesTheDirection)
{
    const TNArc2d arc(1, 1, 2, TNAngle(TNDeg(0)), TNAngle(TNDeg(90)), TNRotDir::CCW);
    TNMatrix33 mirror;
    // Negating Y maps the ends (3, 1) and (1, 3) to (3, -1) and (1, -3). A is still the start, so
    // the direction has to flip for the arc to cover the mirrored points.
    mirror.Scale(1, -1);
    const TNArc2d mirrored = arc * mirror;
    EXPECT_EQ(mirrored.RotDir, TNRotDir::CW);
    EXPECT_TRUE(mirrored.M == TNPoint2d(1, -1));
    EXPECT_DOUBLE_EQ(mirrored.R, 2);
    EXPECT_TRUE(mirrored.PointA() == TNPoint2d(3, -1));
    EXPECT_TRUE(mirrored.PointB() == TNPoint2d(1, -3));

    TNMatrix33 half;
    half.Rotate(TNAngle(TNRad(3.141592653589793)));
    const TNArc2d rotated = arc * half;
    // A rotation keeps the orientation. The half turn about the origin negates both coordinates of
    // each end and leaves the direction alone.
    EXPECT_EQ(rotated.RotDir, TNRotDir::CCW);
    EXPECT_TRUE(rotated.PointA() == TNPoint2d(-3, -1));
    EXPECT_TRUE(rotated.PointB() == TNPoint2d(-1, -3));
}

TEST(TNArc2d, ConstructionFromDirectionsAndPoints)
{
    // The given points are 4 and 8 away from the centre while the radius is 2; they supply only
    // the two angles.
    const TNArc2d fromPoints(TNPoint2d(1, 1), 2, TNPoint2d(5, 1), TNPoint2d(1, 9), TNRotDir::CW);
    EXPECT_NEAR(fromPoints.PhiA.Rad(), 0, 1e-15);
    EXPECT_NEAR(fromPoints.PhiB.Rad(), 1.570796326, 1e-15);
    EXPECT_TRUE(fromPoints.PointB() == TNPoint2d(1, 3)); // on the circle, not the given point
    const TNArc2d fromDirs(0, 0, 1, TNDirection2d(-1, 0), TNDirection2d(0, -1), TNRotDir::CCW);
    EXPECT_NEAR(fromDirs.PhiA.Rad(), 3.141592654, 1e-15);
    const TNCircle2d circle = fromDirs;
    EXPECT_EQ(circle.R, 1);
}

} // namespace
