/*
 * Checks the arithmetic, comparison, angles, rotations and text form of 3D points. The operations
 * are mostly used as expressions that return a new point, while Offset changes its object. Results
 * go through ExpectNear, with a last argument of 0 where the arithmetic is exact. Degenerate
 * input, such as a zero divisor or a zero vector, has a defined result instead of an infinity or
 * NaN.
 */
#include <gtest/gtest.h>

#include <QString>

#include <cmath>

#include "TestSupport.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLPoint3D.h"
#include "nlib/util/Format.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

using kp7test::ExpectNear;

TEST(TNLPoint3D, DivisionAndNormalizeLeaveDegenerateInputUnchanged)
{
    ExpectNear(TNLPoint3D(1, 2, 3) / 0, {1, 2, 3}, 0);
    ExpectNear(TNLPoint3D(2, 4, 6) / 2, {1, 2, 3}, 0);
    ExpectNear(TNLPoint3D::Zero().Normalize(), {0, 0, 0}, 0);
    ExpectNear(TNLPoint3D(0, 3, 4).Normalize(), {0, 0.6, 0.8});
    // A tiny but non-zero factor is a real division, not "unchanged".
    ExpectNear(TNLPoint3D(1e-20, 0, 0) / 1e-20, {1, 0, 0});
}

TEST(TNLPoint3D, EqualityUsesAnAbsoluteToleranceOnEachComponent)
{
    // The rows bracket the limit: a difference of 5e-9 is still equal, 2e-8 is not, whatever its
    // sign.
    const struct { TNLPoint3D a, b; bool equal; } cases[] = {
        {{0, 0, 0}, {5e-9, 0, 0}, true},
        {{0, 0, 0}, {2e-8, 0, 0}, false},
        {{0, 0, 0}, {0, 0, -2e-8}, false},
        {{1e9, 0, 0}, {1e9 + 1e-3, 0, 0}, false}, // absolute, not relative to the magnitude
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b.X << " " << c.b.Z);
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
    }
    // EqualsTo with 0 selects the relative rule, which accepts the large pair.
    EXPECT_TRUE(TNLPoint3D(1e9, 0, 0).EqualsTo({1e9 + 1e-4, 0, 0}, 0));
    // A relative difference of 1e-9 is refused here, while the 1e-13 of the large pair passes. The
    // == operator would decide both the other way round, so the two rules are not interchangeable.
    EXPECT_FALSE(TNLPoint3D(1, 0, 0).EqualsTo({1 + 1e-9, 0, 0}, 0));
}

TEST(TNLPoint3D, ProductsAndReflection)
{
    const TNLPoint3D x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    ExpectNear(x.CrossProduct(y), z, 0);  // right-handed
    ExpectNear(y.CrossProduct(x), -z, 0);
    EXPECT_EQ(TNLPoint3D(1, 2, 3).DotProduct({4, -5, 6}), 12);
    ExpectNear(TNLPoint3D(1, 2, 3) * TNLPoint3D(2, 3, 4), {2, 6, 12}, 0);
    // The argument is the normal of the mirror plane: (3, 4, 5) - 2 * 5 * (0, 0, 1) = (3, 4, -5).
    ExpectNear(TNLPoint3D(3, 4, 5).Reflect(z), {3, 4, -5}, 0);
    ExpectNear(TNLPoint3D(1, 2, 3).MidPoint({3, 2, 1}), {2, 2, 2}, 0);
    EXPECT_DOUBLE_EQ(TNLPoint3D(1, 1, 1).Distance({1, 4, 5}), 5);

    TNLPoint3D p(1, 1, 1);
    // Offsets accumulate in the point itself: 1 + 1 + 1, 1 + 2 + 1 and 1 + 3 + 1 give (3, 4, 5).
    p.Offset(1, 2, 3);
    p.Offset(TNLPoint3D(1, 1, 1));
    ExpectNear(p, {3, 4, 5}, 0);
}

TEST(TNLPoint3D, AngleCosineIsClampedAndSafeForZeroVectors)
{
    EXPECT_DOUBLE_EQ(TNLPoint3D(1, 0, 0).AngleCosine({0, 5, 0}), 0);
    // Lengths cancel out: -6 / (2 * 3) = -1.
    EXPECT_DOUBLE_EQ(TNLPoint3D(2, 0, 0).AngleCosine({-3, 0, 0}), -1);
    EXPECT_NEAR(TNLPoint3D(1, 1, 0).AngleCosine({1, 0, 0}), std::sqrt(0.5), 1e-15);
    EXPECT_EQ(TNLPoint3D().AngleCosine({1, 0, 0}), 0);
    // Parallel vectors whose rounded cosine exceeds 1 stay within the domain of arccos.
    const double cosine = TNLPoint3D(0.1, 0.2, 0.3).AngleCosine({0.3, 0.6, 0.9});
    EXPECT_LE(cosine, 1.0);
    EXPECT_FALSE(std::isnan(std::acos(cosine)));
    EXPECT_NEAR(cEpsilon3D, 9.99994610111476e-41, 1e-54);
}

TEST(TNLPoint3D, RotationsTurnCounterClockwiseSeenFromTheAxisTip)
{
    // The free axis need not be a unit vector: (0, 0, 5) turns like (0, 0, 1). A third of a turn
    // about (1, 1, 1) carries X to Y. With a pivot, the offset from it is turned and added back:
    // (2, 1, 0) lies (1, 0, 0) from (1, 1, 0), which becomes (0, 1, 0) and so (1, 2, 0).
    const struct { const char* name; TNLPoint3D actual, expected; } cases[] = {
        {"alpha about X", TNLPoint3D(0, 1, 0).RotateAlphaDeg(90), {0, 0, 1}},
        {"beta about Y", TNLPoint3D(0, 0, 1).RotateBetaDeg(90), {1, 0, 0}},
        {"gamma about Z", TNLPoint3D(1, 0, 0).RotateGammaRad(cHalfPi), {0, 1, 0}},
        {"free axis Z", TNLPoint3D(1, 0, 0).Rotate({0, 0, 5}, cHalfPi), {0, 1, 0}},
        {"free axis diagonal", TNLPoint3D(1, 0, 0).Rotate({1, 1, 1}, 2 * cPi / 3), {0, 1, 0}},
        {"gamma about pivot", TNLPoint3D(2, 1, 0).RotateGammaDeg({1, 1, 0}, 90), {1, 2, 0}},
        {"alpha about pivot", TNLPoint3D(0, 2, 1).RotateAlphaRad({0, 1, 1}, cPi), {0, 0, 1}},
        {"free axis about pivot", TNLPoint3D(2, 0, 3).Rotate({1, 0, 3}, {0, 0, 1}, -cHalfPi), {1, -1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(c.actual, c.expected);
    }
}

TEST(TNLPoint3D, TextUsesTheGivenDecimalSeparator)
{
    const TNLPoint3D p(1, 2.5, -3);
    EXPECT_EQ(p.ToText(TFormatSettings::EnUS()), u"X=1.00 Y=2.50 Z=-3.00"_s);
    EXPECT_EQ(p.ToText(TFormatSettings::DeDE()), u"X=1,00 Y=2,50 Z=-3,00"_s);
    // Without an argument the text follows the default settings, so the test compares the two
    // calls and does not assume a separator.
    EXPECT_EQ(p.ToText(), p.ToText(DefaultFormatSettings()));
}

} // namespace
