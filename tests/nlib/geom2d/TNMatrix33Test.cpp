/*
 * Checks the 3x3 matrix behind the plane transformations: the order in which steps and products
 * act, the inverse and its relatives, and comparison with a tolerance. Points are written to the
 * left of the matrix, so a chain of factors reads in the order it is applied. A
 * default-constructed matrix is the identity, which several tests use as the reference.
 */
#include <gtest/gtest.h>

#include "nlib/geom2d/TNMatrix33.h"
#include "nlib/geom2d/TNPoint2d.h"

using namespace nlib;

namespace {

TEST(TNMatrix33, StepsActAfterTheStepsAlreadyHeld)
{
    TNMatrix33 m;
    m.Move(10, 0);
    m.Rotate(TNAngle(TNRad(1.5707963267948966)));
    const TNPoint2d p = TNPoint2d(0, 0) * m; // moved first, then rotated about the origin
    EXPECT_NEAR(p.X, 0, 1e-12);
    EXPECT_NEAR(p.Y, 10, 1e-12);

    TNMatrix33 s;
    s.Scale(2, 3);
    s.Move(1, 1);
    // Scaled to (2, 3), then moved to (3, 4). Moving first would give (4, 6).
    const TNPoint2d q = TNPoint2d(1, 1) * s;
    EXPECT_DOUBLE_EQ(q.X, 3);
    EXPECT_DOUBLE_EQ(q.Y, 4);

    TNMatrix33 r;
    // About (5, 5) the offset (5, 0) turns into (0, 5), giving (5, 10).
    r.Rotate(5, 5, TNAngle(TNDeg(90)));
    const TNPoint2d c = TNPoint2d(10, 5) * r;
    EXPECT_NEAR(c.X, 5, 1e-12);
    EXPECT_NEAR(c.Y, 10, 1e-12);
}

TEST(TNMatrix33, ProductAppliesLeftFirst)
{
    TNMatrix33 left;
    left.Scale(2, -1);
    left.Move(3, 4);
    TNMatrix33 right;
    right.Rotate(TNAngle(TNRad(0.7)));
    right.Move(-1, 2);
    const TNPoint2d p(1.5, -2.5);
    const TNPoint2d viaProduct = p * (left * right);
    const TNPoint2d stepwise = (p * left) * right;
    EXPECT_NEAR(viaProduct.X, stepwise.X, 1e-12);
    EXPECT_NEAR(viaProduct.Y, stepwise.Y, 1e-12);
    // The mirroring scale and the rotation do not commute, so swapped factors cannot pass
    // unnoticed.
    EXPECT_FALSE(left * right == right * left);
}

TEST(TNMatrix33, InverseAdjointAndDeterminant)
{
    TNMatrix33 m;
    // The last row is not 0, 0, 1, so the full 3x3 formulas are exercised and not just the affine
    // part.
    m.FA[0][0] = 2; m.FA[0][1] = 1; m.FA[0][2] = 5;
    m.FA[1][0] = -1; m.FA[1][1] = 3; m.FA[1][2] = -2;
    m.FA[2][0] = 0.5; m.FA[2][1] = 4; m.FA[2][2] = 1;
    const double det = m.Det();
    // Expanded along the first row: 2 * 11 - 1 * 0 + 5 * (-5.5) = -5.5.
    EXPECT_DOUBLE_EQ(det, -5.5);
    // M · adj(M) = det · I in both orders: catches a missing transpose or a sign slip.
    EXPECT_TRUE(m.Adjoint() * m == TNMatrix33() * det);
    EXPECT_TRUE(m * m.Adjoint() == TNMatrix33() * det);
    EXPECT_TRUE(m.Inverse() * m == TNMatrix33());

    TNMatrix33 nearlySingular;
    nearlySingular.FA[0][0] = 1e-13;
    // With a determinant of 1e-13 the inverse falls back to the identity and raises nothing, so
    // callers get no sign of it.
    EXPECT_TRUE(nearlySingular.Inverse() == TNMatrix33::Identity());
    EXPECT_EQ(m.Transp().FA[0][2], 0.5);
    EXPECT_EQ(m.Transp().FA[2][0], 5);
}

TEST(TNMatrix33, EqualityWithinOneE8)
{
    const struct {
        double delta;
        bool equal;
    } cases[] = {{5e-9, true}, {2e-8, false}, {-5e-9, true}};
    for (const auto& c : cases)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                SCOPED_TRACE(testing::Message() << c.delta << " at " << i << j);
                // One element at a time is changed, which shows that each of the nine takes part
                // in the comparison.
                TNMatrix33 other;
                other.FA[i][j] += c.delta;
                EXPECT_EQ(other == TNMatrix33(), c.equal);
                EXPECT_EQ(other != TNMatrix33(), !c.equal);
            }
    TNMatrix33 a;
    a.Move(1, 2);
    EXPECT_TRUE((a + a - a) == a);
    // Move keeps its Y offset in row 1, column 2: 2 / 2 = 1.
    EXPECT_DOUBLE_EQ((a / 2).FA[1][2], 1);
}

} // namespace
