#include <gtest/gtest.h>

#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLVector2d.h"

using namespace nlib;

namespace {

TEST(TNLVector2d, CreateSnapsNearZeroComponents)
{
    const TNLVector2d v = TNLVector2d::Create(1e-13, 1);
    EXPECT_EQ(v.X, 0);
    EXPECT_EQ(v.Y, 1);
    const TNLVector2d w = TNLVector2d::Create(-2e-12, 3);   // beyond 1e-12: kept, not normalised
    EXPECT_EQ(w.X, -2e-12);
    EXPECT_EQ(w.Y, 3);
}

TEST(TNLVector2d, SumAndDifferenceAreUnitVectorsOfSingleLength)
{
    const struct { TNLVector2d a, b; bool sum; double x, y; } cases[] = {
        {{3, 4}, {0, 0}, true, 0.6, 0.8},
        {{1, 0}, {0, 1}, true, 0.7071067932881648, 0.7071067932881648}, // divided by sqrt(2) as a single
        {{5, 5}, {5, 6}, false, 0, -1},
        {{3, 4}, {3, 4}, false, 0, 0},                                  // the zero vector stays
        {{1e-41, 0}, {0, 0}, true, 1e-41, 0},                           // below the single epsilon: unchanged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.X << "," << c.a.Y << (c.sum ? " + " : " - ") << c.b.X << "," << c.b.Y);
        const TNLVector2d r = c.sum ? c.a + c.b : c.a - c.b;
        EXPECT_EQ(r.X, c.x);
        EXPECT_EQ(r.Y, c.y);
    }
    TNLVector2d tiny{1e-39, 0}; // subnormal as a single, still above the epsilon
    tiny.Normalize();
    EXPECT_NEAR(tiny.X, 1, 1e-5);
}

TEST(TNLVector2d, EqualityRoundingAndDirection)
{
    EXPECT_TRUE((TNLVector2d{1, 1} == TNLVector2d{1 + 5e-7, 1 - 5e-7}));
    EXPECT_FALSE((TNLVector2d{1, 1} == TNLVector2d{1, 1 + 2e-6}));

    const struct { double x, y; int digit; double rx, ry; } rounding[] = {
        {2.5, -2.5, 0, 3, -3},            // halves away from zero
        {0.125, -0.125, -2, 0.13, -0.13},
        {25, -35, 1, 30, -40},
        {1.4999, 0.5, 0, 1, 1},
    };
    for (const auto& c : rounding) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " digit " << c.digit);
        TNLVector2d v{c.x, c.y};
        v.Round(c.digit);
        EXPECT_EQ(v.X, c.rx);
        EXPECT_EQ(v.Y, c.ry);
    }

    // Phi is atan2 normalised with the single turn (no special vertical case).
    EXPECT_DOUBLE_EQ((TNLVector2d{0, -1}).Phi().FRadiant, 4.71238915523025);
    EXPECT_DOUBLE_EQ((TNLVector2d{-1, 0}).Phi().FRadiant, cPi);
    EXPECT_EQ((TNLVector2d{0, 0}).Phi().FRadiant, 0);
}

} // namespace
