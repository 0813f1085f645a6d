/*
 * Checks the free functions for tolerant comparison, angle normalisation, direction angles and
 * rounding against tables of fixed values. Results that are defined to the last bit are compared
 * with EXPECT_EQ, others within a few units in the last place or a small bound. Much of the input
 * sits on an edge: the ends of a closed range, exact halves, NaN, infinity and numbers too large
 * to step through.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "nlib/math/NLib5Math.h"

using namespace nlib;

namespace {

struct CompareCase {
    double a, b, eps;
    bool equal, less, greater, lessOrEqual, greaterOrEqual;
};

TEST(NLib5Math, ComparisonsFollowTheToleranceRule)
{
    // With eps 0 the tolerance is 1e-12 of the operands' magnitude but not less than 1e-12, so 0
    // and 5e-13 are equal while 0 and 2e-12 are not. Values that count as equal are neither less
    // nor greater: 1 and 1.5 at eps 0.5 give true for equal, lessOrEqual and greaterOrEqual only.
    const CompareCase cases[] = {
        {1e15, 1e15 + 0.5, 0, true, false, false, true, true},     // relative tolerance 1000
        {0, 5e-13, 0, true, false, false, true, true},             // floor of 1e-12
        {0, 2e-12, 0, false, true, false, true, false},
        {1, 1 + 1e-13, 0, true, false, false, true, true},
        {1, 2, 0, false, true, false, true, false},
        {2, 1, 0, false, false, true, false, true},
        {1, 1.5, 0.5, true, false, false, true, true},             // absolute tolerance, bound included
        {1, 1.6, 0.5, false, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b << " eps " << c.eps);
        EXPECT_EQ(IsEqual(c.a, c.b, c.eps), c.equal);
        EXPECT_EQ(IsLess(c.a, c.b, c.eps), c.less);
        EXPECT_EQ(IsGreater(c.a, c.b, c.eps), c.greater);
        EXPECT_EQ(IsLessOrEqual(c.a, c.b, c.eps), c.lessOrEqual);
        EXPECT_EQ(IsGreaterOrEqual(c.a, c.b, c.eps), c.greaterOrEqual);
    }
}

TEST(NLib5Math, ZeroOrNegativeWidensZeroOnly)
{
    EXPECT_TRUE(IsZeroOrNegative(-1e-30, 0));
    EXPECT_TRUE(IsZeroOrNegative(-5, 0));
    EXPECT_FALSE(IsZeroOrNegative(2e-12, 0));
    EXPECT_TRUE(IsZeroOrNegative(0.5, 1));
    // Zero tests are absolute: no relative widening for large magnitudes.
    EXPECT_FALSE(IsZero(1e-11, 0));
}

TEST(NLib5Math, InRangeIsExactAndDoesNotReorderBounds)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(IsInRange(5, 5, 5));
    EXPECT_FALSE(IsInRange(5, 6, 4));
    // Ordered comparisons with NaN are false, so a NaN value or bound puts the value outside.
    EXPECT_FALSE(IsInRange(nan, 0, 10));
    EXPECT_FALSE(IsInRange(5, nan, 10));
    EXPECT_FALSE(IsInRange(5.0000000001, 0, 5));
}

TEST(NLib5Math, NormalizeKeepsTheClosedTurn)
{
    // A turn comes off only while the value is above 360 and is added only while it is below 0, so
    // 720 stops at 360 but -360 stops at 0. -720.25 needs three turns: -720.25 + 1080 = 359.75.
    const struct { double in, deg; } cases[] = {
        {360, 360}, {-360, 0}, {-0.5, 359.5}, {725, 5}, {720, 360}, {0, 0}, {359.5, 359.5},
        {-720.25, 359.75}, {1080.5, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_DOUBLE_EQ(NormalizeDeg(c.in), c.deg);
    }
    // EXPECT_DOUBLE_EQ takes -0 and +0 as equal, so the sign of the zero needs its own check.
    EXPECT_FALSE(std::signbit(NormalizeDeg(-360)));
    EXPECT_DOUBLE_EQ(NormalizeRad(c2Pi), c2Pi);
    EXPECT_DOUBLE_EQ(NormalizeRad(-cPi), cPi);
    EXPECT_NEAR(NormalizeRad(5 * cPi), cPi, 1e-12);
}

TEST(NLib5Math, NormalizeRadStepsOneTurnAtATime)
{
    // 2*pi is not exact in binary, so every step rounds: the results are those of the steps,
    // not of the exact remainder (which would give 5.7522203923062065 for 100).
    const struct { double in, rad; } cases[] = {
        {100, 5.752220392306171}, {1000, 0.9735361584480913}, {-1000, 5.309649148731495}, {-13, 5.849555921538759},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        // Compared bit for bit, because the rounding of the steps shows only in the last digits:
        // 100 takes 15 steps and differs from the exact remainder near the 14th decimal.
        EXPECT_EQ(NormalizeRad(c.in), c.rad);
    }
}

TEST(NLib5Math, NormalizeEndsForHugeAndNonFiniteInput)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(NormalizeDeg(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(NormalizeDeg(inf), inf);
    EXPECT_EQ(NormalizeDeg(-inf), -inf);
    EXPECT_EQ(NormalizeRad(inf), inf);
    // Neighbouring doubles near 1e300 lie far more than 360 apart, so taking off one turn changes
    // nothing and plain stepping would not end. Only the range of the result is fixed here, not
    // its value.
    const double huge = NormalizeDeg(1e300);
    EXPECT_GE(huge, 0);
    EXPECT_LE(huge, 360);
    const double hugeNeg = NormalizeRad(-1e300);
    EXPECT_GE(hugeNeg, 0);
    EXPECT_LE(hugeNeg, c2Pi);
}

TEST(NLib5Math, DirectionAngles)
{
    const struct { double dx, dy, deg; } cases[] = {
        {0, 0, 0}, {1e-13, 5, 90}, {0, -5, 270}, {-1, 0, 180}, {1, -1, 315}, {1, 1, 45}, {-1, 1, 135},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        EXPECT_DOUBLE_EQ(VectorAngleDeg(c.dx, c.dy), c.deg);
        // For 1e-13, 5 a bare atan2 would fall about 2e-14 short of the quarter turn and miss this
        // bound; so small a dx has to count as 0.
        EXPECT_NEAR(VectorAngleRad(c.dx, c.dy), c.deg / cRadToDeg, 1e-15);
    }
    EXPECT_EQ(VectorAngleRad(1e-13, 5), cHalfPi);   // exact quarter turn
    EXPECT_EQ(VectorAngleRad(1e-13, -5), c3HalfPi);
    EXPECT_EQ(VectorAngleRad(-1, 0), cPi);          // pi stays pi
    EXPECT_DOUBLE_EQ(LineAngleDeg(1, 1, 1, 1), 0);
    // The angle is that of the second point less the first: from 1,1 to 2,0 the vector is 1,-1,
    // hence 315.
    EXPECT_DOUBLE_EQ(LineAngleDeg(1, 1, 2, 0), 315);
    EXPECT_DOUBLE_EQ(LineAngleRad(2, 2, 2, 7), cHalfPi);
}

TEST(NLib5Math, RoundToDigitRoundsHalvesAwayFromZero)
{
    // The digit is the power of ten to round to: -2 gives hundredths, 2 gives hundreds, so 1250
    // becomes 1300 and -1249 becomes -1200. 0.125 is exact in binary and therefore a true half.
    const struct { double value; int digit; double expected; } cases[] = {
        {2.5, 0, 3}, {-2.5, 0, -3}, {0.125, -2, 0.13}, {-0.125, -2, -0.13}, {0.49999999999999994, -15, 0.5},
        {6.123233995736766e-17, -15, 0}, {1250, 2, 1300}, {-1249, 2, -1200}, {1e300, -30, 1e300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " digit " << c.digit);
        EXPECT_EQ(RoundToDigit(c.value, c.digit), c.expected);
    }
    EXPECT_TRUE(std::isnan(RoundToDigit(std::numeric_limits<double>::quiet_NaN(), -2)));
}

TEST(NLib5Math, ToSingleRoundsToNearestAndOverflowsToInfinity)
{
    const double fltMax = std::numeric_limits<float>::max();
    EXPECT_EQ(ToSingle(0.1), 0.1f);
    EXPECT_EQ(ToSingle(fltMax), std::numeric_limits<float>::max());
    // This is the midpoint between the largest float and 2^128, and the tie goes to infinity. The
    // next double below it, in the following line, still rounds down to the largest float.
    EXPECT_EQ(ToSingle(340282356779733661637539395458142568448.0), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ToSingle(340282356779733586079675669543819149312.0), std::numeric_limits<float>::max()); // just below half way
    EXPECT_EQ(ToSingle(-1e300), -std::numeric_limits<float>::infinity());
}

} // namespace
