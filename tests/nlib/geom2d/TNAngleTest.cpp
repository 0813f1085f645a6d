/*
 * Pins the numeric behaviour of angles: reduction to one turn, snapping onto constants, the
 * direction of a vector, tolerant comparison and unit conversion. The expected values mix double
 * precision, nine-decimal constants and a single-precision full turn, and the tight tolerances
 * keep these apart. An angle keeps the value it was built with; normalisation comes in with
 * Normalized, the comparisons and the arithmetic operators.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "nlib/geom2d/Geom2dConstants.h"
#include "nlib/geom2d/TNAngle.h"

using namespace nlib;

namespace {

TEST(TNAngle, NormalizeReducesAndSnaps)
{
    const struct {
        double in, out;
    } cases[] = {
        {-1.5707963267948966, 4.71238915523025},   // one full single-precision turn added
        {6.283185307179586, 0},                     // within 1e-4 below the turn: becomes 0
        {0.78535, geom2d::cQuarterPi},              // snaps onto the nine-decimal constant
        {3.14155, geom2d::cPi},
        {1.5707, 1.5707},                           // no snap to a right angle
        {0.00005, 0},
        {-0.00005, 0},                              // inside the tolerance below zero: stays, then snaps
        {-0.0002, 6.2831854820251465 - 0.0002},
        {0.7853981634 + 1e-4, 0.7853981634 + 1e-4}, // just outside the snap window (strict)
        {3 * 6.2831854820251465 + 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_NEAR(TNAngle(TNRad(c.in)).Normalized().Rad(), c.out, 1e-12);
    }
    // The table allows 1e-12; this checks that the snap yields the constant itself, bit for bit.
    EXPECT_EQ(TNAngle(TNRad(0.78535)).Normalized().Rad(), geom2d::cQuarterPi);
}

TEST(TNAngle, NormalizeEndsForNonFiniteAndHugeAngles)
{
    // A reduction that subtracts one turn at a time would not end for these inputs. NaN needs
    // isnan because it compares unequal even to itself.
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(TNAngle(TNRad(std::nan(""))).Normalized().Rad()));
    EXPECT_EQ(TNAngle(TNRad(inf)).Normalized().Rad(), inf);
    const double huge = TNAngle(TNRad(1e300)).Normalized().Rad();
    // The lower bound is slightly negative because values within the tolerance below zero are not
    // lifted by a turn.
    EXPECT_GE(huge, -1e-4);
    EXPECT_LT(huge, geom2d::cTwoPiSingle);
}

TEST(TNAngle, DirectionAngleOfVectors)
{
    // Straight up is expected as the nine-decimal 1.570796326, about 8e-10 below the exact quarter
    // turn, so the 1e-12 tolerance would notice a switch to the exact value.
    const struct {
        double dx, dy, rad;
    } cases[] = {
        {0, 5, 1.570796326},
        {0, -5, 4.712388979589793},
        {0, 0.00005, 4.712388979589793}, // a tiny upward vertical counts as downward
        {0, 0, 0},
        {1e-13, 1, 1.570796326},         // X within the zero test counts as vertical
        {1, 1, geom2d::cQuarterPi},
        {-1, 0, geom2d::cPi},
        {1, -1, -0.7853981633974483 + 6.2831854820251465},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        EXPECT_NEAR(TNAngle(c.dx, c.dy).Rad(), c.rad, 1e-12);
    }
    // Four numbers are two points: (1, 1) to (1, 6) gives the vector (0, 5), straight up.
    EXPECT_NEAR(TNAngle(1, 1, 1, 6).Rad(), 1.570796326, 1e-15);
}

TEST(TNAngle, ComparisonsNormaliseBothSides)
{
    // 6.28318 lies about 5e-6 below the full turn and becomes 0. On the next line -0.1 becomes
    // about 6.183, which is greater than 6.
    EXPECT_TRUE(TNAngle(TNRad(6.28318)) == TNAngle(TNRad(0)));
    EXPECT_TRUE(TNAngle(TNRad(-0.1)) > TNAngle(TNRad(6)));
    EXPECT_TRUE(TNAngle(TNRad(0.1)) < TNAngle(TNRad(0.10021)));
    EXPECT_FALSE(TNAngle(TNRad(0.1)) < TNAngle(TNRad(0.10005)));
    EXPECT_TRUE(TNAngle(TNRad(0.1)) <= TNAngle(TNRad(0.10005)));
    EXPECT_TRUE(TNAngle(TNRad(0.1)) != TNAngle(TNRad(0.1002)));
}

TEST(TNAngle, ArithmeticNormalisesConstructionDoesNot)
{
    EXPECT_DOUBLE_EQ(TNAngle(TNRad(7)).Rad(), 7);
    EXPECT_DOUBLE_EQ(TNAngle(TNDeg(6)).Rad(), 0.10471975511965977);
    // The sums are reduced by the single-precision turn: 5 + 2 gives about 0.717, 1 - 2 gives
    // about 5.283 and 2 * 4 gives about 1.717.
    EXPECT_NEAR((TNAngle(TNRad(5)) + TNAngle(TNRad(2))).Rad(), 7 - geom2d::cTwoPiSingle, 1e-15);
    EXPECT_NEAR((TNAngle(TNRad(1)) - TNAngle(TNRad(2))).Rad(), geom2d::cTwoPiSingle - 1, 1e-15);
    EXPECT_NEAR((TNAngle(TNRad(2)) * 4).Rad(), 8 - geom2d::cTwoPiSingle, 1e-15);
    TNAngle a;
    a.SetDeg(400);
    EXPECT_NEAR(a.Rad(), 400 * 0.017453292519943295, 1e-15);
    const TNDeg deg = a; // conversion to degrees does not normalise
    EXPECT_NEAR(deg.FDeg, 400, 1e-12);
}

TEST(TNRadDeg, ToleranceAndConversions)
{
    EXPECT_TRUE(TNDeg(10.00005) == TNDeg(10));
    EXPECT_FALSE(TNDeg(10.0002) == TNDeg(10));
    EXPECT_TRUE(TNDeg(10.0002) > TNDeg(10));
    EXPECT_FALSE(TNDeg(10.00005) > TNDeg(10));
    // The left side is smaller by 5e-5, but that counts as equal, so >= holds.
    EXPECT_TRUE(TNDeg(10.00005) >= TNDeg(10.0001));
    EXPECT_TRUE(TNRad(1) < TNRad(1.0002));
    EXPECT_FALSE(TNRad(1) < TNRad(1.00005));
    EXPECT_DOUBLE_EQ((TNRad(1) + 7.0).FRad, 8); // no normalisation
    EXPECT_DOUBLE_EQ(TNDeg(TNRad(1)).FDeg, 57.29577951308232);
    EXPECT_DOUBLE_EQ(TNDeg(180).ToRad().FRad, 180 * 0.017453292519943295);
    const TNRad r = TNDeg(90);
    EXPECT_DOUBLE_EQ(r.FRad, 90 * 0.017453292519943295);
}

} // namespace
