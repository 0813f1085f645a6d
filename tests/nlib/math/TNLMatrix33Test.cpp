/*
 * Checks the 3x3 matrix for transformations in the plane. Coefficients are laid out for column
 * vectors, with minus sine in the first row, yet composition reads from left to right: in-place
 * calls act after what the matrix already does, and the left factor of a product acts first. Most
 * tests start from an identity, apply operations in order and follow single points through the
 * result. The rest cover building a matrix from point pairs, exact values after rounding, and what
 * happens when a division by zero would occur.
 */
#include <gtest/gtest.h>

#include "nlib/util/Exception.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLMatrix33.h"

using namespace nlib;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tnlmatrix33test {

namespace {

// Gives the neutral start that the in-place operations need, since they build on the existing
// contents.
TNLMatrix33 Identity()
{
    TNLMatrix33 m;
    m.SetIdentity();
    return m;
}

void ExpectPoint(const TNLPoint2d& p, double x, double y)
{
    EXPECT_NEAR(p.X, x, 1e-12);
    EXPECT_NEAR(p.Y, y, 1e-12);
}

// Order decides the result: the origin moved by 10 and then turned by 90 degrees lands at (0, 10),
// turned first it stays put and lands at (10, 0). With scaling first, (1, 1) becomes (2, 3) and
// then (3, 4).
TEST(TNLMatrix33, InPlaceOperationsActAfterTheExistingTransformation)
{
    TNLMatrix33 moveThenTurn = Identity();
    moveThenTurn.Move(10, 0);
    moveThenTurn.RotateDeg(90);
    ExpectPoint(moveThenTurn * TNLPoint2d(0, 0), 0, 10);
    ExpectPoint(moveThenTurn * TNLPoint2d(1, 0), 0, 11);

    TNLMatrix33 turnThenMove = Identity();
    turnThenMove.RotateDeg(90);
    turnThenMove.Move(10, 0);
    ExpectPoint(turnThenMove * TNLPoint2d(0, 0), 10, 0);

    TNLMatrix33 scaleThenMove = Identity();
    scaleThenMove.Scale(2, 3);
    scaleThenMove.Move(1, 1);
    // The point may stand on either side of the matrix; the meaning does not change with it.
    ExpectPoint(TNLPoint2d(1, 1) * scaleThenMove, 3, 4);

    TNLMatrix33 aboutPoint = Identity();
    aboutPoint.RotateDeg(TNLPoint2d(5, 5), 90);
    // Relative to the centre (5, 5) the point is (1, 0), which turns into (0, 1).
    ExpectPoint(aboutPoint * TNLPoint2d(6, 5), 5, 6);
    ExpectPoint(aboutPoint * TNLPoint2d(5, 5), 5, 5);
}

// This is the reverse of the usual reading for column vectors, where the right factor acts first.
// Swapping the operands to match a textbook formula changes the transformation.
TEST(TNLMatrix33, ProductIsLeftOperandFirst)
{
    TNLMatrix33 move = Identity();
    move.Move(10, 0);
    TNLMatrix33 turn = Identity();
    turn.RotateDeg(90);
    ExpectPoint((move * turn) * TNLPoint2d(0, 0), 0, 10);
    ExpectPoint((turn * move) * TNLPoint2d(0, 0), 10, 0);
}

// The comparisons are exact on purpose. An unrounded cosine of 90 degrees is about 6e-17 instead
// of 0, and such remainders would spoil the whole-number corners expected further down.
TEST(TNLMatrix33, RotationSineAndCosineAreRoundedTo15Decimals)
{
    const struct { double deg, c, s; } cases[] = {
        {90, 0, 1}, {180, -1, 0}, {270, 0, -1}, {-90, 0, -1}, {360, 1, 0},
        {30, 0.866025403784439, 0.5},    // not 0.8660254037844387 / 0.49999999999999994
        {45, 0.707106781186548, 0.707106781186548},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deg);
        TNLMatrix33 m = Identity();
        m.RotateDeg(c.deg);
        EXPECT_EQ(m.FA[0][0], c.c);
        // For a sine of 0 this expects minus zero, which compares equal to zero.
        EXPECT_EQ(m.FA[0][1], -c.s);
        EXPECT_EQ(m.FA[1][0], c.s);
        EXPECT_EQ(m.FA[1][1], c.c);
    }
    // The corners of a rectangle map exactly under a quarter turn; no bounding box is formed.
    TNLMatrix33 quarter = Identity();
    quarter.RotateDeg(90);
    // The corner (0, 10) goes to (-10, 0) and (20, 0) goes to (0, 20). They are stored as they
    // come, so nothing sorts the sides afterwards.
    const TNLRect2d r = quarter * TNLRect2d(0, 10, 20, 0);
    EXPECT_EQ(r.Left, -10);
    EXPECT_EQ(r.Top, 0);
    EXPECT_EQ(r.Right, 0);
    EXPECT_EQ(r.Bottom, 20);
}

// The angle agrees with the direction in which the X axis ends up, which is why mirroring X reads
// as pi although nothing was turned.
TEST(TNLMatrix33, RotationAngle)
{
    TNLMatrix33 m = Identity();
    EXPECT_EQ(m.Rotation().FRadiant, 0);
    m.RotateDeg(30);
    EXPECT_NEAR(m.Rotation().FRadiant, 30 * cDegToRad, 1e-14);
    m.Move(100, -50);              // a move does not turn
    EXPECT_NEAR(m.Rotation().FRadiant, 30 * cDegToRad, 1e-12);

    TNLMatrix33 down = Identity();
    down.RotateDeg(-90);
    // Minus 90 degrees comes back as a positive angle. The literal is compared exactly and differs
    // from 3/2 pi by about 4e-8, so it cannot be replaced by a computed value.
    EXPECT_EQ(down.Rotation().FRadiant, 4.71238902409608); // the exact vertical of the angle type
    TNLMatrix33 mirror = Identity();
    mirror.Scale(-1, 1);
    EXPECT_DOUBLE_EQ(mirror.Rotation().FRadiant, cPi);
}

TEST(TNLMatrix33, SetTransformationMapsThePointPairs)
{
    TNLMatrix33 two;
    // The first two points are the source and the last two the target. Two pairs fix only a scale
    // and an offset per axis: 200 / 100 = 2 and 100 / 50 = 2, offset 10, so (50, 25) becomes (110,
    // 60).
    two.SetTransformation(TNLPoint2d(0, 0), TNLPoint2d(100, 50), TNLPoint2d(10, 10), TNLPoint2d(210, 110));
    ExpectPoint(two * TNLPoint2d(50, 25), 110, 60);
    ExpectPoint(two * TNLPoint2d(100, 50), 210, 110);
    TNLMatrix33 flip; // a mirrored Y axis, as device coordinates have
    // The Y scale is (100 - 500) / 100 = -4 with offset 500, so y = 50 becomes 300.
    flip.SetTransformation(TNLPoint2d(0, 0), TNLPoint2d(200, 100), TNLPoint2d(0, 500), TNLPoint2d(800, 100));
    ExpectPoint(flip * TNLPoint2d(100, 50), 400, 300);
    EXPECT_EQ(flip.FA[1][0], 0);
    EXPECT_EQ(flip.FA[2][2], 1);

    // x' = 2x - y + 5, y' = x + 3y - 1, given by three points that are not the unit ones.
    const auto map = [](double x, double y) { return TNLPoint2d(2 * x - y + 5, x + 3 * y - 1); };
    const TNLPoint2d f1(1, 1), f2(4, 2), f3(-1, 3);
    TNLMatrix33 three;
    // Three pairs determine a full affine map, shear included. The probes (0, 0) and (7, -3) were
    // not given and show that the map holds beyond its defining points.
    three.SetTransformation(f1, f2, f3, map(1, 1), map(4, 2), map(-1, 3));
    const struct { double x, y; } probes[] = {{1, 1}, {4, 2}, {-1, 3}, {0, 0}, {7, -3}};
    for (const auto& p : probes) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        const TNLPoint2d expected = map(p.x, p.y);
        ExpectPoint(three * TNLPoint2d(p.x, p.y), expected.X, expected.Y);
    }
}

TEST(TNLMatrix33, DegenerateInputRaisesAndKeepsTheMatrix)
{
    TNLMatrix33 m = Identity();
    m.Move(3, 4);
    // Both source points have x = 1, so there is no X extent to divide by. In the next call the
    // three source points lie on one line.
    EXPECT_THROW(m.SetTransformation(TNLPoint2d(1, 0), TNLPoint2d(1, 5), TNLPoint2d(0, 0), TNLPoint2d(2, 2)), EZeroDivide);
    EXPECT_THROW(m.SetTransformation(TNLPoint2d(0, 0), TNLPoint2d(1, 1), TNLPoint2d(2, 2), TNLPoint2d(0, 0),
                                     TNLPoint2d(1, 0), TNLPoint2d(0, 1)),
                 EZeroDivide);
    EXPECT_THROW(m / 0.0, EZeroDivide);
    // The earlier move by (3, 4) must survive the failed calls.
    ExpectPoint(m * TNLPoint2d(0, 0), 3, 4);
}

TEST(TNLMatrix33, InverseAdjointDeterminantTranspose)
{
    TNLMatrix33 scale = Identity();
    scale.Scale(2, 4);
    const TNLMatrix33 inv = scale.Inverse();
    EXPECT_EQ(inv.FA[0][0], 0.5);
    EXPECT_EQ(inv.FA[1][1], 0.25);

    TNLMatrix33 singular = Identity();
    singular.Scale(0, 3);
    EXPECT_EQ(singular.Det(), 0);
    // A determinant of 0 gives the identity here instead of an exception, so a caller that must
    // know has to look at Det itself.
    const TNLMatrix33 fallback = singular.Inverse();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(fallback.FA[r][c], r == c ? 1 : 0);

    TNLMatrix33 general = Identity();
    general.RotateDeg(30);
    general.Scale(2, -3);
    general.Move(7, 11);
    const TNLMatrix33 back = general * general.Inverse();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(back.FA[r][c], r == c ? 1 : 0, 1e-12);
    // The rotation contributes 1, the scaling 2 * -3 and the move nothing.
    EXPECT_NEAR(general.Det(), -6, 1e-12);

    TNLMatrix33 m;
    double v = 1;
    for (auto& row : m.FA)
        for (double& e : row)
            e = v++;
    // With 9 in the last place the rows would be linearly dependent and the determinant 0.
    m.FA[2][2] = 10; // 1..8, 10: det -3
    EXPECT_DOUBLE_EQ(m.Det(), -3);
    const TNLMatrix33 adj = m.Adjoint();
    // These are the transposed cofactors: row 0, column 1 is -(2 * 10 - 3 * 8) = 4, whereas the
    // untransposed table would have 2 there.
    const double expectedAdj[3][3] = {{2, 4, -3}, {2, -11, 6}, {-3, 6, -3}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_DOUBLE_EQ(adj.FA[r][c], expectedAdj[r][c]);
    const TNLMatrix33 t = m.Transp();
    EXPECT_EQ(t.FA[0][2], 7);
    EXPECT_EQ(t.FA[2][0], 3);
    const TNLMatrix33 twice = m * 2.0;
    const TNLMatrix33 half = m / 2.0;
    EXPECT_EQ(twice.FA[1][2], 12);
    EXPECT_EQ(half.FA[1][2], 3);
}

} // namespace

} // namespace tnlmatrix33test
