/*
 * Checks how a direction vector is normalised, compared, rotated, transformed and turned into an
 * angle. The expected values depend on two roundings: the length is taken in single precision, and
 * angles along the axes come out with nine decimals. The tolerances are chosen around these.
 */
#include <gtest/gtest.h>

#include "nlib/geom2d/TNDirection2d.h"
#include "nlib/geom2d/TNMatrix33.h"

using namespace nlib;

namespace {

TEST(TNDirection2d, NormalisesToSinglePrecisionAndKeepsTinyVectors)
{
    const struct {
        double dx, dy, ex, ey;
    } cases[] = {
        {3, 4, 0.6, 0.8},
        {0, 0, 0, 0},
        {1e-9, 0, 1e-9, 0},   // not longer than 1e-8: unchanged
        {-2, 0, -1, 0},
        // sqrt(2) rounded to a float is 1.41421353816986083984375, not 1.4142135623730951.
        {1, 1, 1 / 1.41421353816986083984375, 1 / 1.41421353816986083984375},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        const TNDirection2d d(c.dx, c.dy);
        EXPECT_DOUBLE_EQ(d.DX, c.ex);
        EXPECT_DOUBLE_EQ(d.DY, c.ey);
    }
    // From first point to second: (3, 4), of length 5.
    const TNDirection2d between(TNPoint2d(1, 1), TNPoint2d(4, 5));
    EXPECT_DOUBLE_EQ(between.DX, 0.6);
}

TEST(TNDirection2d, EqualityWithinOneE8)
{
    // A tiny angle is about its own sine, so DY differs by 5e-9 here and by 1e-7 below, either
    // side of the limit.
    EXPECT_TRUE(TNDirection2d(1, 0) == TNDirection2d(TNAngle(TNRad(5e-9))));
    EXPECT_FALSE(TNDirection2d(1, 0) == TNDirection2d(TNAngle(TNRad(1e-7))));
}

TEST(TNDirection2d, RotateTransformAndAngle)
{
    TNDirection2d d(1, 0);
    d.Rotate(TNAngle(TNRad(1.5707963267948966)));
    EXPECT_NEAR(d.DX, 0, 1e-9);
    EXPECT_NEAR(d.DY, 1, 1e-15);
    EXPECT_NEAR(d.Phi().Rad(), 1.570796326, 1e-15); // vertical: the nine-decimal right angle

    TNMatrix33 m;
    m.Scale(2, 1);
    m.Move(100, 100); // translation must not change a direction
    const TNDirection2d t = TNDirection2d(1, 1) * m;
    // The direction is normalised again after scaling; 1e-7 leaves room for the single-precision
    // length.
    EXPECT_NEAR(t.DX, 2 / std::sqrt(5.0), 1e-7);
    EXPECT_NEAR(t.DY, 1 / std::sqrt(5.0), 1e-7);
    const TNAngle a = TNDirection2d(-1, 0);
    // Pi to nine decimals, about 4e-10 above the true value.
    EXPECT_NEAR(a.Rad(), 3.141592654, 1e-15);
}

} // namespace
