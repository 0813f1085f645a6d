/*
 * Checks the homogeneous weight W of a 3D vector: arithmetic results get weight 1 whatever the
 * operands carried, comparison and length leave it out, and the conversion to a point divides by
 * it unless it is close to zero.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "nlib/math/TNLVector3D.h"

using namespace nlib;

namespace {

using kp7test::ExpectNear;

TEST(TNLVector3D, BuiltVectorsHaveWeightOneAndComparisonsIgnoreIt)
{
    EXPECT_EQ(TNLVector3D::Zero().W, 1);
    const TNLVector3D a(1, 2, 3, 7), b(1, 1, 1, 9);
    for (const TNLVector3D& v : {a + b, a - b, a * b, a * 2.0, 2.0 * a, -a, a / 2, a.MidVector(b), a.CrossProduct(b)})
        EXPECT_EQ(v.W, 1);
    EXPECT_TRUE(TNLVector3D(1, 2, 3, 0) == TNLVector3D(1, 2, 3, 5));
    EXPECT_EQ(TNLVector3D(TNLPoint3D(1, 2, 3)).W, 1);
    EXPECT_EQ(a.DotProduct(b), 6);
    EXPECT_DOUBLE_EQ(TNLVector3D(0, 3, 4, 99).Length(), 5);
}

TEST(TNLVector3D, DivisionByNearZeroAndConversionToPoint)
{
    const TNLVector3D v(2, 4, 6, 0.5);
    // The skipped division also skips the reset of the weight, which a / 2 above sets to 1.
    const TNLVector3D same = v / 5e-9; // within 1e-8 of 0: unchanged, weight included
    EXPECT_EQ(same.X, 2);
    EXPECT_EQ(same.W, 0.5);
    // A length within 1e-8 of 0 cannot be normalised.
    EXPECT_EQ(TNLVector3D(1e-9, 0, 0, 3).Normalize().W, 3);
    const TNLVector3D unit = TNLVector3D(0, 0, 8, 3).Normalize();
    EXPECT_EQ(unit.Z, 1);
    EXPECT_EQ(unit.W, 1);

    const struct { TNLVector3D v; TNLPoint3D p; } cases[] = {
        {{2, 4, 6, 2}, {1, 2, 3}},
        {{2, 4, 6, 0}, {2, 4, 6}},
        {{2, 4, 6, 5e-9}, {2, 4, 6}}, // a weight within 1e-8 of 0 does not divide
        {{2, 4, 6, -1}, {-2, -4, -6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v.W);
        // Tolerance 0 demands exact quotients: 2, 4, 6 over weight 2 give 1, 2, 3 without
        // rounding.
        ExpectNear(static_cast<TNLPoint3D>(c.v), c.p, 0);
    }
}

} // namespace
