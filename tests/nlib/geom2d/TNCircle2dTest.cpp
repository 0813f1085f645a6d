/*
 * Checks circle intersections, approximation by a polyline, and transformation by a matrix.
 * Intersection cases compute their point lists while the table is built, and a loop then compares
 * them in sequence, so the order of the points is tested as well as their position. The remaining
 * tests pin point counts, error texts and the effect of scaling and moving.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Geom2dTestUtil.h"
#include "nlib/geom2d/TNCircle2d.h"
#include "nlib/geom2d/TNMatrix33.h"

using namespace nlib;
using geom2dtest::ExpectError;
using geom2dtest::ExpectPoints;
using geom2dtest::Points;
using geom2dtest::Pt;

namespace {

TEST(TNCircle2d, IntersectionsInTheirOrder)
{
    // Two circles: the centres are 8 apart, so the chord is at x = 4 and its half length is
    // sqrt(25 - 16) = 3. Seen from the other circle, left is downwards and (4, -3) comes first.
    // Points on a segment follow its direction, while an infinite line gives them in its own
    // canonical direction.
    const TNCircle2d c(0, 0, 5);
    const struct {
        const char* what;
        TNPoint2dList found;
        std::vector<Pt> expected;
    } cases[] = {
        {"two circles: left of centre to centre first", c & TNCircle2d(8, 0, 5), {{4, 3}, {4, -3}}},
        {"two circles seen from the other", TNCircle2d(8, 0, 5) & c, {{4, -3}, {4, 3}}},
        {"touching circles", c & TNCircle2d(10, 0, 5), {{5, 0}}},
        {"touching within 1e-6", c & TNCircle2d(10.0000005, 0, 5), {{5.00000025, 0}}},
        {"apart", c & TNCircle2d(10.00001, 0, 5), {}},
        {"same centre", c & TNCircle2d(0, 0, 5), {}},
        {"one inside the other", c & TNCircle2d(1, 0, 2), {}},
        {"segment through", c & TNLine2d(-10, 3, 10, 3), {{-4, 3}, {4, 3}}},
        {"segment reversed", TNLine2d(10, 3, -10, 3) & c, {{4, 3}, {-4, 3}}},
        {"segment from the inside", c & TNLine2d(0, 3, 10, 3), {{4, 3}}},
        {"segment inside", c & TNLine2d(-1, 0, 1, 0), {}},
        {"segment tangent", c & TNLine2d(-10, 5, 10, 5), {{0, 5}}},
        {"tangent beyond the segment", c & TNLine2d(1, 5, 10, 5), {}},
        {"infinite line", c & TNInfiniteLine2d(-10, 3, 10, 3), {{-4, 3}, {4, 3}}},
        {"infinite tangent", TNInfiniteLine2d(5, -1, 5, 1) & c, {{5, 0}}},
        {"infinite line apart", c & TNInfiniteLine2d(6, -1, 6, 1), {}},
        {"polyline, line by line", c & TNPolyline2d{-10.0, 3.0, 0.0, 3.0, 0.0, -10.0}, {{-4, 3}, {0, -5}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        ExpectPoints(Points(k.found), k.expected, 1e-9);
    }
}

TEST(TNCircle2d, ZeroLengthSegmentIsUndefined)
{
    // The text is the infinite line's, not the "invalid Line" that a zero-length segment raises
    // against another segment.
    ExpectError([] { (void)TNCircle2d(0, 0, 5).Intersect(TNLine2d(1, 1, 1, 1)); }, QStringLiteral("undefined InfiniteLine"));
}

TEST(TNCircle2d, Approximation)
{
    const TNCircle2d c(1, 2, 3);
    const TNPolyline2d poly = c; // six-degree step
    // 360 / 6 = 60 steps, plus the closing point that repeats the first.
    ASSERT_EQ(poly.GetCount(), 61);
    EXPECT_DOUBLE_EQ(poly.GetPoint(0).X, 4);
    EXPECT_DOUBLE_EQ(poly.GetPoint(0).Y, 2);
    EXPECT_TRUE(poly.GetPoint(60) == poly.GetPoint(0));
    // The steps divide the single-precision turn, slightly more than 2*pi.
    EXPECT_NEAR(poly.GetPoint(15).X, 1 + 3 * std::cos(6.2831854820251465 / 4), 1e-12);
    // The excess in the turn moves X by about 1.3e-7 but Y only in second order, so 5 can stand
    // here unadjusted.
    EXPECT_NEAR(poly.GetPoint(15).Y, 5, 1e-9);

    // The counts fit the turn divided by the step, rounded to nearest, plus one: 100 degrees gives
    // 3.6, so 4 steps and 5 points. Steps beyond a full turn or below zero still give two points.
    const struct {
        double stepDeg;
        int points;
    } cases[] = {{90, 5}, {100, 5}, {120, 4}, {144, 4}, {216, 3}, {400, 2}, {-30, 2}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.stepDeg);
        EXPECT_EQ(c.GetPolyline(TNAngle(TNDeg(k.stepDeg))).GetCount(), k.points);
    }
    // A zero radius collapses to a single point, whatever the step would give.
    ExpectPoints(Points(TNCircle2d(7, 8, 0).GetPolyline(TNAngle(TNDeg(6)))), {{7, 8}});
}

TEST(TNCircle2d, StepsThatCannotApproximateRaise)
{
    const TNCircle2d c(0, 0, 1);
    // 1e-9 is positive but still refused, as it would ask for billions of points.
    for (const double step : {0.0, 1e-9, std::nan("")}) {
        SCOPED_TRACE(step);
        ExpectError([&] { (void)c.GetPolyline(TNAngle(TNRad(step))); }, QStringLiteral("invalid DeltaPhi"));
    }
}

TEST(TNCircle2d, Transform)
{
    TNMatrix33 m;
    m.Scale(2, 2);
    m.Move(1, 1);
    // The centre goes (1, 0) to (2, 0) to (3, 1); the radius takes the scale but not the move.
    const TNCircle2d t = TNCircle2d(1, 0, 3) * m;
    EXPECT_DOUBLE_EQ(t.M.X, 3);
    EXPECT_DOUBLE_EQ(t.M.Y, 1);
    EXPECT_DOUBLE_EQ(t.R, 6);
}

} // namespace
