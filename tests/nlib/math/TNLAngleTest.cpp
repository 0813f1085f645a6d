/*
 * Checks TNLAngle, which holds radians in a double but takes its quarter and full turn from
 * single-precision constants. The expected values therefore differ from those of pure double
 * arithmetic around the eighth digit and are written out or built from cSingleTwoPi. Creation and
 * conversion store the angle as given, addition and subtraction normalise it, and comparison works
 * on the stored number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLAngle.h"

using namespace nlib;

namespace {

TEST(TNLAngle, CreateFromVectorUsesTheSingleQuarterTurn)
{
    // The quarter turn is pi/2 rounded to single precision, 1.5707963705062866, and adding pi
    // gives 4.71238902409608. For 1, -1 the result is -pi/4 plus the single-precision turn,
    // 5.497787318627698.
    const struct { double dx, dy, rad; } cases[] = {
        {0, -1, 4.71238902409608},          // single quarter turn + pi, not 3*pi/2
        {0, 1, 1.5707963705062866},
        {1e-13, -3, 4.71238902409608},       // vertical within 1e-12
        {-1, 0, cPi},
        {0, 0, 0},
        {1, 1, 0.7853981633974483},
        {1, -1, 5.497787318627698},          // atan2 + the single-precision turn
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        EXPECT_EQ(TNLAngle::Create(c.dx, c.dy).FRadiant, c.rad);
        // The four numbers are two points whose difference is the direction. 10 + 1e-13 loses
        // digits, but the difference stays within the vertical tolerance, so both forms agree
        // exactly.
        EXPECT_EQ(TNLAngle::Create(10, 20, 10 + c.dx, 20 + c.dy).FRadiant, TNLAngle::Create(c.dx, c.dy).FRadiant);
    }
}

TEST(TNLAngle, NormalizeStepsByTheSingleTurnWithTolerance)
{
    // Results lie from -1e-5 up to just below the turn less 1e-5. 6.28318 is above that upper
    // limit of about 6.2831755, so a turn comes off and it ends just below 0; -0.00002 is under
    // the lower limit and gains a turn.
    const struct { double in, out; } cases[] = {
        {6.28318, -5.482025146719138e-06},   // within 1e-5 below a turn: just below 0
        {-0.000001, -0.000001},              // small negative values stay
        {-0.00002, -0.00002 + cSingleTwoPi},
        {7, 0.7168145179748535},
        {cSingleTwoPi - 2e-5, cSingleTwoPi - 2e-5},
        {cPi, cPi},
        {-7, -7 + 2 * cSingleTwoPi},
        {20, 20 - 3 * cSingleTwoPi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        TNLAngle a(c.in);
        a.Normalize();
        EXPECT_DOUBLE_EQ(a.FRadiant, c.out);
    }
}

TEST(TNLAngle, NormalizeEndsForHugeAndNonFiniteAngles)
{
    for (double v : {1e300, -1e300, 1e17, -5e16}) {
        SCOPED_TRACE(v);
        TNLAngle a(v);
        a.Normalize();
        EXPECT_GE(a.FRadiant, -1e-5);
        EXPECT_LT(a.FRadiant, cSingleTwoPi - 1e-5);
    }
    TNLAngle inf(std::numeric_limits<double>::infinity());
    inf.Normalize();
    EXPECT_TRUE(std::isinf(inf.FRadiant));
    TNLAngle nan(std::numeric_limits<double>::quiet_NaN());
    nan.Normalize();
    EXPECT_TRUE(std::isnan(nan.FRadiant));
}

TEST(TNLAngle, ConversionsCarryTheUnit)
{
    EXPECT_EQ(TNLAngle(TNLDeg(90)).FRadiant, 90 * 0.017453292519943295);
    EXPECT_EQ(TNLAngle(TNLRad(2)).FRadiant, 2);
    EXPECT_EQ(TNLAngle(2.5).FRadiant, 2.5);
    EXPECT_EQ(TNLAngle::CreateDeg(450).FRadiant, 450 * 0.017453292519943295); // not normalised
    EXPECT_EQ(TNLAngle::CreateRad(-1).FRadiant, -1);
    EXPECT_DOUBLE_EQ(TNLAngle::CreateDeg(30).GetDeg(), 30);
    TNLAngle a;
    a.SetDeg(-720);
    EXPECT_EQ(a.FRadiant, -720 * 0.017453292519943295);
    double s = 0, c = 0;
    TNLAngle(cPi / 6).SinCos(s, c);
    EXPECT_DOUBLE_EQ(s, 0.5);
    EXPECT_DOUBLE_EQ(c, std::sqrt(3.0) / 2);
}

TEST(TNLAngle, ArithmeticNormalisesComparisonDoesNot)
{
    const double threeHalfPi = 4.71238898038469;
    // The plain sum 9.42477796076938 loses one single-precision turn, 6.2831854820251465, which
    // leaves slightly less than pi.
    EXPECT_DOUBLE_EQ((TNLAngle(threeHalfPi) + TNLAngle(threeHalfPi)).FRadiant, 3.141592478744233);
    EXPECT_DOUBLE_EQ((TNLAngle(1) - TNLAngle(2)).FRadiant, cSingleTwoPi - 1);
    EXPECT_DOUBLE_EQ((TNLAngle(1) + 1.5).FRadiant, 2.5);      // a plain number counts as radians
    EXPECT_DOUBLE_EQ((TNLAngle(1) + TNLDeg(180)).FRadiant, 1 + cPi);
    EXPECT_DOUBLE_EQ(TNLAngle(3) * 2.0, 6);                    // * and / give plain numbers
    EXPECT_DOUBLE_EQ(TNLAngle(3) / 2.0, 1.5);

    EXPECT_FALSE(TNLAngle(0) == TNLAngle(c2Pi));               // no normalisation before comparing
    EXPECT_TRUE(TNLAngle(1) == TNLAngle(1 + 1e-13));           // relative default tolerance
    EXPECT_TRUE(TNLAngle(1) != TNLAngle(1 + 1e-11));
    EXPECT_TRUE(TNLAngle(0) == 0.0);
}

} // namespace
