/*
 * Checks the 2D point as a value: tolerant comparison, rotation about a centre, construction from
 * polar and integer forms, and transformation by a matrix. Comparison and rotation run from
 * tables, with a trace naming the failing row.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "nlib/geom2d/TNMatrix33.h"
#include "nlib/geom2d/TNPoint2d.h"

using namespace nlib;

namespace {

TEST(TNPoint2d, EqualityWithinOneE4PerCoordinate)
{
    // The tolerance applies to X and Y separately: the last row is 0.0001 off in both, about
    // 0.00014 as a distance, and still counts as equal.
    const struct {
        TNPoint2d a, b;
        bool equal;
    } cases[] = {
        {{1, 2}, {1.00005, 2}, true},
        {{1, 2}, {1.0002, 2}, false},
        {{1, 2}, {1, 1.9998}, false},
        {{1, 2}, {1.0001, 1.9999}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b.X << ", " << c.b.Y);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
}

TEST(TNPoint2d, RotationInPolarForm)
{
    const double halfPi = 1.5707963267948966;
    // Each row has its own tolerance, because the angle snapping costs accuracy in some rows and
    // not in others. A point on its own centre must stay put exactly, hence 0.
    const struct {
        TNPoint2d p, centre;
        double phi;
        TNPoint2d expected;
        double tol;
    } cases[] = {
        {{0, 0}, {0, 0}, 1.234, {0, 0}, 0},
        {{1, 0}, {1, 1}, halfPi, {2, 1}, 1e-12},          // lands within 1e-4 of a turn: snaps to 0
        {{2, 0}, {0, 0}, 3.141592653589793, {-2, 0}, 1e-8}, // snaps onto the nine-decimal pi
        {{0, -2}, {0, 0}, halfPi, {2, 0}, 1e-12},         // vertical start vector
        // Wrapping below zero adds the single-precision turn, 1.7e-7 rad more than 2*pi.
        {{3, 4}, {0, 0}, -halfPi, {5 * std::cos(0.9272952180016122 - halfPi + 6.2831854820251465),
                                     5 * std::sin(0.9272952180016122 - halfPi + 6.2831854820251465)}, 1e-12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.X << ", " << c.p.Y << " by " << c.phi);
        // Rotate changes the point in place, so it works on a copy of the const row.
        TNPoint2d p = c.p;
        p.Rotate(c.centre, TNAngle(TNRad(c.phi)));
        EXPECT_NEAR(p.X, c.expected.X, c.tol);
        EXPECT_NEAR(p.Y, c.expected.Y, c.tol);
    }
}

TEST(TNPoint2d, ConstructionAndTransform)
{
    const TNPoint2d polar(2, TNAngle(TNDeg(90)));
    EXPECT_NEAR(polar.X, 0, 1e-15);
    EXPECT_DOUBLE_EQ(polar.Y, 2);
    const TNPoint2d fromInt = TPoint{3, -4};
    EXPECT_EQ(fromInt.X, 3);
    EXPECT_EQ(fromInt.Y, -4);
    EXPECT_DOUBLE_EQ(fromInt.Distance(TNPoint2d()), 5);
    TNMatrix33 m;
    m.Move(1, 2);
    // The matrix acts first: (1, 1) moves to (2, 3), then the sum gives (2.5, 3.5).
    const TNPoint2d moved = TNPoint2d(1, 1) * m + TNPoint2d(0.5, 0.5);
    EXPECT_DOUBLE_EQ(moved.X, 2.5);
    EXPECT_DOUBLE_EQ(moved.Y, 3.5);
}

} // namespace
