/*
 * Checks the 4x4 matrix for transformations in space, which treats points as row vectors: the
 * translation sits in row 4 and the left factor of a product acts first. The matrix product under
 * test is affine and overwrites the fourth column, so general and perspective matrices are checked
 * through plain grids with a full product and a division by the weight. On that basis the tests go
 * through the constructors for rotation, view and projection, then inversion, the recovery of
 * angles, rounding and text. Angles are in radians unless the method name ends in Deg.
 */
#include <gtest/gtest.h>

#include <QString>

#include <array>
#include <cmath>
#include <vector>

#include "TestSupport.h"
#include "nlib/util/Exception.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLMatrix3D.h"
#include "nlib/util/Format.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

using Grid = std::array<std::array<double, 4>, 4>;

// Copies the stored rows into a plain array, so the checks below can calculate without the
// operators of the class.
Grid ToGrid(const TNLMatrix3D& m)
{
    Grid g{};
    for (int r = 0; r < 4; ++r)
        g[r] = m.M[r].V;
    return g;
}

// The full 4x4 product, independent of the affine product under test.
Grid FullProduct(const Grid& a, const Grid& b)
{
    // The braces zero the grid, which the += below depends on.
    Grid r{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                r[i][j] += a[i][k] * b[k][j];
    return r;
}

// A homogeneous row vector times the matrix, with the division by the weight.
TNLPoint3D Project(const TNLPoint3D& p, const TNLMatrix3D& m)
{
    // The product of a point and a matrix is not used here, because a perspective result makes
    // sense only after dividing by the fourth component. That component must not be 0: for a
    // perspective view the point may not lie in the plane of the eye.
    const Grid g = ToGrid(m);
    const double v[4] = {p.X, p.Y, p.Z, 1};
    double r[4] = {};
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 4; ++k)
            r[c] += v[k] * g[k][c];
    return {r[0] / r[3], r[1] / r[3], r[2] / r[3]};
}

// The message names the element in the one-based style of the members, so row 0, column 2 is
// reported as m13.
void ExpectGridNear(const Grid& actual, const Grid& expected, double tol)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(actual[r][c], expected[r][c], tol) << "m" << r + 1 << c + 1;
}

using kp7test::ExpectNear;

// Serves as the expected value both for products with an inverse and for the fallback of a
// singular matrix.
const Grid kIdentity = ToGrid(TNLMatrix3D::Identity());

// A general matrix (no affine fourth column) with determinant -164.
const TNLMatrix3D kGeneral = TNLMatrix3D::Create(std::vector<double>{2, 1, 0, 3, 0, 3, 1, 0, 1, 0, 4, 2, 5, 1, 0, 1});

// Positive angles turn X to Y, Y to Z and Z to X. A translation by (1, 0, 0) followed by a quarter
// turn about Z takes the origin to (0, 1, 0); in the other order it ends at (1, 0, 0). Around the
// pivot (1, 0, 0) the point (1, 0, 1) is (0, 0, 1) relative to it, turns into (1, 0, 0) and ends
// at (2, 0, 0). The free axis has length 2 and still gives a plain quarter turn.
TEST(TNLMatrix3D, PointsAreRowVectorsAndTheLeftFactorActsFirst)
{
    using M = TNLMatrix3D;
    const struct { const char* name; TNLMatrix3D m; TNLPoint3D in, out; } cases[] = {
        {"rotation Z", M::CreateRotationZ(cHalfPi), {1, 0, 0}, {0, 1, 0}},
        {"rotation X", M::CreateRotationXDeg(90), {0, 1, 0}, {0, 0, 1}},
        {"rotation Y", M::CreateRotationYDeg(90), {0, 0, 1}, {1, 0, 0}},
        {"translation", M::CreateTranslation(1, 2, 3), {0, 0, 0}, {1, 2, 3}},
        {"translation, then rotation", M::CreateTranslation(1, 0, 0) * M::CreateRotationZ(cHalfPi), {0, 0, 0}, {0, 1, 0}},
        {"rotation, then translation", M::CreateRotationZ(cHalfPi) * M::CreateTranslation(1, 0, 0), {0, 0, 0}, {1, 0, 0}},
        {"rotation, then translation of a point", M::CreateRotationZ(cHalfPi) * M::CreateTranslation(TNLPoint3D(1, 0, 0)), {1, 0, 0}, {1, 1, 0}},
        {"scaling, then translation", M::CreateScaling({2, 3, 4}) * M::CreateTranslation(1, 1, 1), {1, 1, 1}, {3, 4, 5}},
        {"rotation about a pivot", M::CreateRotationZDeg({1, 1, 0}, 90), {2, 1, 0}, {1, 2, 0}},
        {"rotation about a pivot, X", M::CreateRotationXDeg({0, 1, 1}, 180), {5, 2, 1}, {5, 0, 1}},
        {"rotation about a pivot, Y", M::CreateRotationYDeg({1, 0, 0}, 90), {1, 0, 1}, {2, 0, 0}},
        {"free axis", M::CreateRotation(TNLVector3D(0, 0, 2, 0), cHalfPi), {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(c.in * c.m, c.out);
    }
}

// The fourth column always comes out as 0, 0, 0, 1. Chaining a perspective matrix with this
// operator therefore loses its division by depth.
TEST(TNLMatrix3D, TheProductIsAffineWhateverTheOperandsHold)
{
    const TNLMatrix3D p = TNLMatrix3D::CreatePerspectiveFovLH(1.0, 1.5, 1, 100, false);
    const TNLMatrix3D r = p * p;
    EXPECT_EQ(r.m14, 0);
    EXPECT_EQ(r.m24, 0);
    EXPECT_EQ(r.m34, 0);
    EXPECT_EQ(r.m44, 1);
    // Row 4 takes A's fourth element into account: a scaled translation row.
    TNLMatrix3D a = TNLMatrix3D::CreateTranslation(1, 2, 3);
    a.m44 = 2;
    const TNLMatrix3D t = a * TNLMatrix3D::CreateTranslation(10, 0, 0);
    // Row 4 of the left factor is (1, 2, 3, 2), so m41 = 1 * 1 + 2 * 10 = 21. Assuming a weight of
    // 1 would give 11.
    EXPECT_EQ(t.m41, 21);
    EXPECT_EQ(t.m42, 2);
}

// Scaling makes the second vector 6 long, but the result has length 1. The incoming W of 7 has no
// influence, and W is 1 afterwards.
TEST(TNLMatrix3D, DirectionsIgnoreTheTranslationAndAreNormalised)
{
    const TNLVector3D moved = TNLVector3D(1, 0, 0, 1) * TNLMatrix3D::CreateTranslation(5, 5, 5);
    EXPECT_EQ(moved.X, 1);
    EXPECT_EQ(moved.Y, 0);
    EXPECT_EQ(moved.Z, 0);
    EXPECT_EQ(moved.W, 1);
    const TNLVector3D turned = TNLVector3D(3, 0, 0, 7) * (TNLMatrix3D::CreateScaling({2, 2, 2}) * TNLMatrix3D::CreateRotationZ(cHalfPi));
    EXPECT_NEAR(turned.X, 0, 1e-15);
    EXPECT_NEAR(turned.Y, 1, 1e-15);
    EXPECT_EQ(turned.W, 1);
}

// The two digits of each value name its row and column, so a mix-up shows in the value itself. The
// two forms of Create read their numbers in opposite orders: switching from one to the other
// without reordering transposes the matrix.
TEST(TNLMatrix3D, ElementOrderOfTheConstructors)
{
    // Sixteen arguments column by column; an array in row order.
    const TNLMatrix3D c = TNLMatrix3D::Create(11, 21, 31, 41, 12, 22, 32, 42, 13, 23, 33, 43, 14, 24, 34, 44);
    EXPECT_EQ(c.m21, 21);
    EXPECT_EQ(c.m43, 43);
    EXPECT_EQ(c.m14, 14);
    EXPECT_EQ(kGeneral.m12, 1);
    EXPECT_EQ(kGeneral.m21, 0);
    EXPECT_EQ(kGeneral.m41, 5);
    EXPECT_EQ(c.Transpose().m12, 21);
    EXPECT_THROW(TNLMatrix3D::Create(std::vector<double>(15, 1.0)), EArgumentOutOfRange);

    // The elements and the stored rows are the same memory.
    TNLMatrix3D rows;
    // Assigning the rows also sets the named elements, and writing W of the last row changes m44.
    // Neither view needs to be updated after the other.
    rows.M = c.M;
    EXPECT_EQ(rows.m32, 32);
    rows.M[3].W = 7;
    EXPECT_EQ(rows.m44, 7);
}

TEST(TNLMatrix3D, DeterminantAdjointAndInverse)
{
    EXPECT_DOUBLE_EQ(kGeneral.Determinant(), -164);
    EXPECT_DOUBLE_EQ(TNLMatrix3D::CreateScaling({2, 3, 4}).Determinant(), 24);
    EXPECT_NEAR(TNLMatrix3D::CreateRotationYawPitchRoll(0.3, 0.7, -1.1).Determinant(), 1, 1e-14);

    Grid scaledIdentity{};
    for (int i = 0; i < 4; ++i)
        scaledIdentity[i][i] = -164;
    // A matrix times its adjoint is the determinant times the identity. The full product is needed
    // because the fourth column of the matrix is (3, 0, 2, 1), which the class operator would
    // discard.
    ExpectGridNear(FullProduct(ToGrid(kGeneral), ToGrid(kGeneral.Adjoint())), scaledIdentity, 1e-12);
    ExpectGridNear(FullProduct(ToGrid(kGeneral), ToGrid(kGeneral.Inverse())), kIdentity, 1e-14);

    const TNLMatrix3D placement = TNLMatrix3D::CreateRotationX(0.4) * TNLMatrix3D::CreateTranslation(3, -2, 7);
    const TNLPoint3D p(1, 2, 3);
    ExpectNear((p * placement) * placement.Inverse(), p);
}

// Inversion does not raise an error here; a singular matrix quietly yields the identity. The
// tolerance of 0 demands the exact identity, not a near result.
TEST(TNLMatrix3D, AZeroDeterminantInvertsToTheIdentity)
{
    ExpectGridNear(ToGrid(TNLMatrix3D().Inverse()), kIdentity, 0);
    // Singular, not zero: two equal rows.
    TNLMatrix3D singular = kGeneral;
    singular.m21 = singular.m11;
    singular.m22 = singular.m12;
    singular.m23 = singular.m13;
    singular.m24 = singular.m14;
    ExpectGridNear(ToGrid(singular.Inverse()), kIdentity, 0);
    // A small but regular matrix is inverted, not refused.
    const TNLMatrix3D small = TNLMatrix3D::CreateScaling({1e-5, 1e-5, 1e-5});
    // The determinant is 1e-15. A threshold for nearly zero determinants would wrongly turn this
    // into the identity.
    EXPECT_DOUBLE_EQ(small.Inverse().m11, 1e5);
}

// The angles belong to a rotation about X, then Y, then Z, where m13 is minus the sine of the Y
// angle. At m13 = -1 or +1 the X and Z turns act about the same line and cannot be told apart, so
// the whole turn goes to the first angle and the third is 0. That is why X by 0.25 followed by Y
// by pi/2 comes back as 0.25, pi/2, 0.
TEST(TNLMatrix3D, CardanAnglesUndoTheRotationsAboutXThenYThenZ)
{
    using M = TNLMatrix3D;
    const struct { const char* name; TNLMatrix3D m; double a, b, c; } cases[] = {
        {"X only", M::CreateRotationX(0.3), 0.3, 0, 0},
        {"Y only", M::CreateRotationY(0.4), 0, 0.4, 0},
        {"Z only", M::CreateRotationZ(-0.5), 0, 0, -0.5},
        {"X, Y, Z", M::CreateRotationX(0.3) * M::CreateRotationY(0.4) * M::CreateRotationZ(0.5), 0.3, 0.4, 0.5},
        {"with translation", M::CreateRotationX(-1.2) * M::CreateRotationZ(2.5) * M::CreateTranslation(9, 9, 9), -1.2, 0, 2.5},
        {"locked, m13 = -1", M::CreateRotationY(cHalfPi), 0, cHalfPi, 0},
        {"locked, X then Y", M::CreateRotationX(0.25) * M::CreateRotationY(cHalfPi), 0.25, cHalfPi, 0},
        {"locked, m13 = +1", M::CreateRotationY(-cHalfPi), 0, -cHalfPi, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting at 9 shows that all three outputs are written, including those that become 0.
        double a = 9, b = 9, cc = 9;
        c.m.CardanAngles(a, b, cc);
        EXPECT_NEAR(a, c.a, 1e-12);
        EXPECT_NEAR(b, c.b, 1e-12);
        EXPECT_NEAR(cc, c.c, 1e-12);
    }

    TNLMatrix3D m = TNLMatrix3D::Identity();
    m.m13 = -1;
    m.m11 = m.m33 = 0;
    double a = 0, b = 0, c = 1;
    m.CardanAngles(a, b, c);
    EXPECT_DOUBLE_EQ(b, cHalfPi);
    EXPECT_EQ(c, 0);

    // Rounding may push m13 just beyond 1: the angles stay numbers.
    m.m13 = 1.0000000000000002;
    m.CardanAngles(a, b, c);
    EXPECT_DOUBLE_EQ(b, -cHalfPi);
    EXPECT_FALSE(std::isnan(a));

    TNLMatrix3D::CreateRotationZDeg(30).CardanAnglesDeg(a, b, c);
    EXPECT_NEAR(c, 30, 1e-12);
    EXPECT_NEAR(a, 0, 1e-12);
}

// The eye becomes the origin and the target lies on the Z axis at its real distance, so the view
// matrix neither scales nor distorts. It is negative in the right-handed and positive in the
// left-handed form.
TEST(TNLMatrix3D, LookAtPlacesTheEyeAndTheViewAxis)
{
    const struct { TNLPoint3D source, target, ceiling; } cases[] = {
        {{0, 0, 10}, {0, 0, 0}, {0, 1, 0}},
        {{3, -4, 5}, {1, 1, 1}, {0, 0, 1}},
        {{-100, 250, 40}, {10, 20, 30}, {0.2, 0.1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source.X << "," << c.source.Y << "," << c.source.Z);
        const double dist = c.source.Distance(c.target);
        const TNLMatrix3D rh = TNLMatrix3D::CreateLookAtRH(c.source, c.target, c.ceiling);
        const TNLMatrix3D lh = TNLMatrix3D::CreateLookAtLH(c.source, c.target, c.ceiling);
        ExpectNear(rh.EyePosition(), c.source, 1e-9);
        ExpectNear(lh.EyePosition(), c.source, 1e-9);
        ExpectNear(c.source * rh, {0, 0, 0}, 1e-9);
        ExpectNear(c.target * rh, {0, 0, -dist}, 1e-9); // right-handed: looking down -Z
        ExpectNear(c.target * lh, {0, 0, dist}, 1e-9);
        const TNLPoint3D dir = c.target - c.source;
        // The Dir variants expect the direction from the target back to the eye, hence the minus
        // sign. With it they put the target at the same place as the variants that take a target
        // point.
        ExpectNear(c.target * TNLMatrix3D::CreateLookAtDirRH(c.source, -dir, c.ceiling), {0, 0, -dist}, 1e-9);
        ExpectNear(c.target * TNLMatrix3D::CreateLookAtDirLH(c.source, -dir, c.ceiling), {0, 0, dist}, 1e-9);
        // The ceiling points up in the view.
        EXPECT_GT(((c.source + c.ceiling) * rh).Y, 0);
    }
}

// X and Y run from -1 to 1 but Z from 0 at the near plane to 1 at the far plane. The orthographic
// matrices keep the weight at 1, so the ordinary point product will do; the perspective ones need
// Project.
TEST(TNLMatrix3D, ProjectionsMapTheViewVolumeOntoTheUnitCube)
{
    using M = TNLMatrix3D;
    ExpectNear(TNLPoint3D(-2, -1, 1) * M::CreateOrthoLH(4, 2, 1, 11), {-1, -1, 0});
    ExpectNear(TNLPoint3D(2, 1, 11) * M::CreateOrthoLH(4, 2, 1, 11), {1, 1, 1});
    ExpectNear(TNLPoint3D(2, 1, -11) * M::CreateOrthoRH(4, 2, 1, 11), {1, 1, 1});
    // The arguments are left, top, right, bottom, near and far: 50 is the top and 20 the bottom,
    // and (10, 20, 0) is the lower left near corner.
    const M off = M::CreateOrthoOffCenterLH(10, 50, 30, 20, 0, 5);
    ExpectNear(TNLPoint3D(10, 20, 0) * off, {-1, -1, 0});
    ExpectNear(TNLPoint3D(30, 50, 5) * off, {1, 1, 1});
    ExpectNear(TNLPoint3D(30, 50, -5) * M::CreateOrthoOffCenterRH(10, 50, 30, 20, 0, 5), {1, 1, 1});

    // Half of 90 degrees has the tangent 1, so the edge along the measured axis lies where the
    // offset equals the depth.
    const double fov = cHalfPi, aspect = 2;
    const M lh = M::CreatePerspectiveFovLH(fov, aspect, 1, 100, false);
    const M rh = M::CreatePerspectiveFovRH(fov, aspect, 1, 100, false);
    EXPECT_NEAR(Project({0, 0, 1}, lh).Z, 0, 1e-12);
    EXPECT_NEAR(Project({0, 0, 100}, lh).Z, 1, 1e-12);
    EXPECT_NEAR(Project({0, 0, -1}, rh).Z, 0, 1e-12);
    EXPECT_NEAR(Project({0, 0, -100}, rh).Z, 1, 1e-12);
    // Vertical field of view: the top edge at 45 degrees reaches y = 1, the side edge needs the aspect.
    EXPECT_NEAR(Project({0, 10, 10}, lh).Y, 1, 1e-12);
    // The other axis is divided by the aspect: 20 / 10 / 2 = 1.
    EXPECT_NEAR(Project({20, 0, 10}, lh).X, 1, 1e-12);
    // The last argument moves the angle to X, and Y is now the axis divided by the aspect.
    const M horizontal = M::CreatePerspectiveFovLH(fov, aspect, 1, 100, true);
    EXPECT_NEAR(Project({10, 0, 10}, horizontal).X, 1, 1e-12);
    EXPECT_NEAR(Project({0, 20, 10}, horizontal).Y, 1, 1e-12);
}

// A determinant of 1 together with a transpose that acts as the inverse rules out scaling, shear
// and mirroring for any mix of angles.
TEST(TNLMatrix3D, EulerConstructorsGiveProperRotations)
{
    using M = TNLMatrix3D;
    for (const M& m : {M::CreateRotationYawPitchRoll(0.3, -0.8, 1.9), M::CreateRotationHeadingPitchBank(2.1, 0.4, -0.6)}) {
        EXPECT_NEAR(m.Determinant(), 1, 1e-14);
        ExpectGridNear(FullProduct(ToGrid(m), ToGrid(m.Transpose())), kIdentity, 1e-14);
    }
    // A pure yaw turns clockwise about Z, a pure heading clockwise about Y (seen from the axis tip).
    ExpectNear(TNLPoint3D(1, 0, 0) * M::CreateRotationYawPitchRoll(cHalfPi, 0, 0), {0, -1, 0});
    // The same X vector under CreateRotationYDeg(90) would go to -Z, so a heading has the opposite
    // sense.
    ExpectNear(TNLPoint3D(1, 0, 0) * M::CreateRotationHeadingPitchBank(cHalfPi, 0, 0), {0, 0, 1});
    ExpectNear(TNLPoint3D(0, 1, 0) * M::CreateRotationYawPitchRoll(0, cHalfPi, 0), {0, 0, 1});
    // Pitch turns Y to +Z in the yaw form but to -Z here, so the two constructors cannot share a
    // pitch angle without a change of sign.
    ExpectNear(TNLPoint3D(0, 1, 0) * M::CreateRotationHeadingPitchBank(0, cHalfPi, 0), {0, 0, -1});
}

// The argument is the power of ten of the last place kept: -2 means hundredths, 1 means tens.
// Halves go to the even neighbour, so 25 becomes 20 but 35 becomes 40, and -2.5 becomes -2. The
// limits -20 and 20 are themselves allowed.
TEST(TNLMatrix3D, RoundToRoundsHalvesToEven)
{
    TNLMatrix3D m;
    // Fractions such as 0.125 are stored exactly, so they are real ties; a decimal like 0.015 is
    // not.
    m.m11 = 0.125;  // exact binary halves
    m.m12 = 0.375;
    m.m13 = -2.5;
    m.m21 = 25;
    m.m22 = 35;
    m.m23 = 1234.5678;
    const TNLMatrix3D hundredths = m.RoundTo(-2);
    EXPECT_DOUBLE_EQ(hundredths.m11, 0.12);
    EXPECT_DOUBLE_EQ(hundredths.m12, 0.38);
    EXPECT_DOUBLE_EQ(hundredths.m23, 1234.57);
    EXPECT_EQ(m.RoundTo(0).m13, -2);
    const TNLMatrix3D tens = m.RoundTo(1);
    EXPECT_EQ(tens.m21, 20);
    EXPECT_EQ(tens.m22, 40);
    EXPECT_EQ(tens.m23, 1230);
    EXPECT_NO_THROW(m.RoundTo(20));
    EXPECT_NO_THROW(m.RoundTo(-20));
    EXPECT_THROW(m.RoundTo(21), EArgumentOutOfRange);
    EXPECT_THROW(m.RoundTo(-21), EArgumentOutOfRange);
}

// The format settings choose the decimal sign, and numbers have two decimals. The translation
// appears in the last group because it is stored in row 4.
TEST(TNLMatrix3D, TextShowsOneGroupPerRow)
{
    EXPECT_EQ(TNLMatrix3D::Identity().ToText(TFormatSettings::EnUS()),
              u"(1.00 0.00 0.00 0.00); (0.00 1.00 0.00 0.00); (0.00 0.00 1.00 0.00); (0.00 0.00 0.00 1.00)"_s);
    EXPECT_EQ(TNLMatrix3D::CreateTranslation(1.5, -2, 0.005).ToText(TFormatSettings::DeDE()),
              u"(1,00 0,00 0,00 0,00); (0,00 1,00 0,00 0,00); (0,00 0,00 1,00 0,00); (1,50 -2,00 0,01 1,00)"_s);
}

} // namespace
