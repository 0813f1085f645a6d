/*
 * Builds 4x4 transformations for row vectors, combines them, applies them to points and
 * directions, and takes them apart again. The factories fill in elements by formula and return a
 * new matrix by value, so chains such as the pivot rotations are products read from left to right.
 * Products and point transforms treat matrices as affine, while Determinant, Adjoint and Inverse
 * work on the full 4x4 through the shared 2x2 minors. EyePosition and CardanAngles go the other
 * way, reading a position or angles back out of a matrix, and rely on its 3x3 part being a pure
 * rotation.
 */
#include "nlib/math/TNLMatrix3D.h"

#include "nlib/util/Exception.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/util/Format.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace nlib {

TNLMatrix3D TNLMatrix3D::Create(std::span<const double> e)
{
    // Elements beyond the sixteenth are ignored, so a longer buffer can be passed as it is.
    if (e.size() < 16)
        throw EArgumentOutOfRange(Format(u"A matrix needs 16 elements, not %d", {static_cast<int>(e.size())}));
    TNLMatrix3D r;
    r.m11 = e[0];  r.m12 = e[1];  r.m13 = e[2];  r.m14 = e[3];
    r.m21 = e[4];  r.m22 = e[5];  r.m23 = e[6];  r.m24 = e[7];
    r.m31 = e[8];  r.m32 = e[9];  r.m33 = e[10]; r.m34 = e[11];
    r.m41 = e[12]; r.m42 = e[13]; r.m43 = e[14]; r.m44 = e[15];
    return r;
}

TNLMatrix3D TNLMatrix3D::CreateScaling(const TNLPoint3D& scale)
{
    TNLMatrix3D r;
    r.m11 = scale.X;
    r.m22 = scale.Y;
    r.m33 = scale.Z;
    // The matrix starts as zeros here, not as the identity, so the weight has to be set by hand.
    r.m44 = 1;
    return r;
}

TNLMatrix3D TNLMatrix3D::CreateTranslation(const TNLPoint3D& t)
{
    return CreateTranslation(t.X, t.Y, t.Z);
}

TNLMatrix3D TNLMatrix3D::CreateTranslation(double ax, double ay, double az)
{
    // Row vectors pick up row 4 as it stands, which is why the offsets sit there and not in column
    // 4.
    TNLMatrix3D r = Identity();
    r.m41 = ax;
    r.m42 = ay;
    r.m43 = az;
    return r;
}

TNLMatrix3D TNLMatrix3D::CreateRotationX(double angle)
{
    // Radians. Row 2 is the image of the Y axis: at a quarter turn c = 0 and s = 1, so (0, 1, 0)
    // goes to (0, 0, 1).
    const double s = std::sin(angle), c = std::cos(angle);
    TNLMatrix3D r = Identity();
    r.m22 = c;
    r.m23 = s;
    r.m32 = -s;
    r.m33 = c;
    return r;
}

TNLMatrix3D TNLMatrix3D::CreateRotationY(double angle)
{
    // The signs are mirrored against the X and Z versions because a positive turn takes Z towards
    // X: at a quarter turn row 3 is (1, 0, 0).
    const double s = std::sin(angle), c = std::cos(angle);
    TNLMatrix3D r = Identity();
    r.m11 = c;
    r.m13 = -s;
    r.m31 = s;
    r.m33 = c;
    return r;
}

TNLMatrix3D TNLMatrix3D::CreateRotationZ(double angle)
{
    const double s = std::sin(angle), c = std::cos(angle);
    TNLMatrix3D r = Identity();
    r.m11 = c;
    r.m12 = s;
    r.m21 = -s;
    r.m22 = c;
    return r;
}

TNLMatrix3D TNLMatrix3D::CreateRotationXDeg(const TNLPoint3D& pivot, double angle)
{
    // The left factor acts first: the pivot moves to the origin, the turn happens there, and the
    // last factor moves it back. The pivot itself therefore stays where it is.
    return CreateTranslation(-pivot) * CreateRotationXDeg(angle) * CreateTranslation(pivot);
}

TNLMatrix3D TNLMatrix3D::CreateRotationYDeg(const TNLPoint3D& pivot, double angle)
{
    return CreateTranslation(-pivot) * CreateRotationYDeg(angle) * CreateTranslation(pivot);
}

TNLMatrix3D TNLMatrix3D::CreateRotationZDeg(const TNLPoint3D& pivot, double angle)
{
    return CreateTranslation(-pivot) * CreateRotationZDeg(angle) * CreateTranslation(pivot);
}

// The axis-angle formula laid out for row vectors. For the axis (0, 0, 1) it reduces to
// CreateRotationZ: m11 = c, m12 = s, m21 = -s, m33 = t + c = 1. The terms hold only for a unit
// axis, hence the normalising first.
TNLMatrix3D TNLMatrix3D::CreateRotation(const TNLVector3D& axis, double angle)
{
    const TNLVector3D n = axis.Normalize();
    const double s = std::sin(angle), c = std::cos(angle), t = 1 - c;
    TNLMatrix3D r = Identity();
    r.m11 = t * n.X * n.X + c;
    r.m12 = t * n.X * n.Y + n.Z * s;
    r.m13 = t * n.Z * n.X - n.Y * s;
    r.m21 = t * n.X * n.Y - n.Z * s;
    r.m22 = t * n.Y * n.Y + c;
    r.m23 = t * n.Y * n.Z + n.X * s;
    r.m31 = t * n.Z * n.X + n.Y * s;
    r.m32 = t * n.Y * n.Z - n.X * s;
    r.m33 = t * n.Z * n.Z + c;
    return r;
}

// The product CreateRotationY(roll) * CreateRotationX(pitch) * CreateRotationZ(-yaw) multiplied
// out, so roll acts first and yaw turns the opposite way to CreateRotationZ. Changing one sign or
// term breaks the orthonormal rows.
TNLMatrix3D TNLMatrix3D::CreateRotationYawPitchRoll(double yaw, double pitch, double roll)
{
    const double sy = std::sin(yaw), cy = std::cos(yaw);
    const double sp = std::sin(pitch), cp = std::cos(pitch);
    const double sr = std::sin(roll), cr = std::cos(roll);
    TNLMatrix3D r = Identity();
    r.m11 = cr * cy + sp * sr * sy;
    r.m12 = cy * sp * sr - cr * sy;
    r.m13 = -cp * sr;
    r.m21 = cp * sy;
    r.m22 = cp * cy;
    r.m23 = sp;
    r.m31 = cy * sr - cr * sp * sy;
    r.m32 = -cr * cy * sp - sr * sy;
    r.m33 = cp * cr;
    return r;
}

// The product CreateRotationY(-heading) * CreateRotationX(-pitch) * CreateRotationZ(-bank)
// multiplied out. All three angles turn opposite to the single-axis functions, and the order
// differs from the yaw-pitch-roll version, so the two are not interchangeable.
TNLMatrix3D TNLMatrix3D::CreateRotationHeadingPitchBank(double heading, double pitch, double bank)
{
    const double sh = std::sin(heading), ch = std::cos(heading);
    const double sp = std::sin(pitch), cp = std::cos(pitch);
    const double sb = std::sin(bank), cb = std::cos(bank);
    TNLMatrix3D r = Identity();
    r.m11 = ch * cb + sh * sp * sb;
    r.m12 = -ch * sb + sh * sp * cb;
    r.m13 = sh * cp;
    r.m21 = sb * cp;
    r.m22 = cb * cp;
    r.m23 = -sp;
    r.m31 = -sh * cb + ch * sp * sb;
    r.m32 = sb * sh + ch * sp * cb;
    r.m33 = ch * cp;
    return r;
}

namespace {

// The view axis z is given; the other two axes follow from the ceiling.
TNLMatrix3D LookAt(const TNLPoint3D& source, const TNLPoint3D& z, const TNLPoint3D& ceiling)
{
    // z must have unit length, and the ceiling must not be parallel to it, or the cross product
    // vanishes and gives no x axis. The ceiling need not be perpendicular to z.
    const TNLPoint3D xa = ceiling.CrossProduct(z).Normalize();
    // Needs no normalising: z and xa are perpendicular unit vectors.
    const TNLPoint3D ya = z.CrossProduct(xa);
    TNLMatrix3D r = TNLMatrix3D::Identity();
    // The axes fill the columns, so a transformed point receives its dot product with each axis as
    // coordinate. Row 4 subtracts the source's own dot products, which takes the source to the
    // origin.
    r.m11 = xa.X; r.m21 = xa.Y; r.m31 = xa.Z;
    r.m12 = ya.X; r.m22 = ya.Y; r.m32 = ya.Z;
    r.m13 = z.X;  r.m23 = z.Y;  r.m33 = z.Z;
    r.m41 = -xa.DotProduct(source);
    r.m42 = -ya.DotProduct(source);
    r.m43 = -z.DotProduct(source);
    return r;
}

} // namespace

TNLMatrix3D TNLMatrix3D::CreateLookAtRH(const TNLPoint3D& source, const TNLPoint3D& target, const TNLPoint3D& ceiling)
{
    return LookAt(source, (source - target).Normalize(), ceiling);
}

TNLMatrix3D TNLMatrix3D::CreateLookAtLH(const TNLPoint3D& source, const TNLPoint3D& target, const TNLPoint3D& ceiling)
{
    return LookAt(source, (target - source).Normalize(), ceiling);
}

TNLMatrix3D TNLMatrix3D::CreateLookAtDirRH(const TNLPoint3D& source, const TNLPoint3D& direction, const TNLPoint3D& ceiling)
{
    // The direction plays the part of source - target: passing that difference gives the same
    // matrix as CreateLookAtRH. The LH version negates it and so expects the same direction.
    return LookAt(source, direction.Normalize(), ceiling);
}

TNLMatrix3D TNLMatrix3D::CreateLookAtDirLH(const TNLPoint3D& source, const TNLPoint3D& direction, const TNLPoint3D& ceiling)
{
    return LookAt(source, -direction.Normalize(), ceiling);
}

TNLMatrix3D TNLMatrix3D::CreateOrthoLH(double width, double height, double zNear, double zFar)
{
    TNLMatrix3D r = Identity();
    r.m11 = 2 / width;
    r.m22 = 2 / height;
    // Depth maps to 0..1: with zNear = 1 and zFar = 101, m33 = 0.01 and m43 = -0.01, so z = 1
    // gives 0 and z = 101 gives 1. Equal planes, or a zero width or height, divide by zero.
    r.m33 = 1 / (zFar - zNear);
    r.m43 = zNear / (zNear - zFar);
    return r;
}

TNLMatrix3D TNLMatrix3D::CreateOrthoRH(double width, double height, double zNear, double zFar)
{
    TNLMatrix3D r = CreateOrthoLH(width, height, zNear, zFar);
    // Only the depth scale changes sign, as the visible z values are negative here; m43 stays
    // valid, with z = -zNear giving 0 and z = -zFar giving 1.
    r.m33 = 1 / (zNear - zFar);
    return r;
}

TNLMatrix3D TNLMatrix3D::CreateOrthoOffCenterLH(double left, double top, double right, double bottom, double zNear, double zFar)
{
    TNLMatrix3D r = Identity();
    // Left and bottom map to -1, right and top to 1. For left = 0 and right = 800, m11 = 0.0025
    // and m41 = -1, so x = 800 gives 1. Note the argument order: top comes before right.
    r.m11 = 2 / (right - left);
    r.m22 = 2 / (top - bottom);
    r.m33 = 1 / (zFar - zNear);
    r.m41 = (left + right) / (left - right);
    r.m42 = (top + bottom) / (bottom - top);
    r.m43 = zNear / (zNear - zFar);
    return r;
}

TNLMatrix3D TNLMatrix3D::CreateOrthoOffCenterRH(double left, double top, double right, double bottom, double zNear, double zFar)
{
    TNLMatrix3D r = CreateOrthoOffCenterLH(left, top, right, bottom, zNear, zFar);
    r.m33 = 1 / (zNear - zFar);
    return r;
}

namespace {

// Sets just the two diagonal scales; fov is the full angle in radians. The aspect divides the
// scale of the other axis, so it means width / height for a vertical fov and height / width for a
// horizontal one.
void SetFov(TNLMatrix3D& r, double fov, double aspect, bool horizontalFov)
{
    const double f = 1 / std::tan(fov / 2);
    if (horizontalFov) {
        r.m11 = f;
        r.m22 = f / aspect;
    } else {
        r.m22 = f;
        r.m11 = f / aspect;
    }
}

} // namespace

TNLMatrix3D TNLMatrix3D::CreatePerspectiveFovLH(double fov, double aspect, double zNear, double zFar, bool horizontalFov)
{
    TNLMatrix3D r = Identity();
    SetFov(r, fov, aspect, horizontalFov);
    r.m33 = zFar / (zFar - zNear);
    // Puts z into the weight. After division by it, zNear gives 0 and zFar gives 1. The products
    // in this file neither carry this column nor divide, so the caller has to do the projection
    // from the elements.
    r.m34 = 1;
    r.m43 = -zNear * zFar / (zFar - zNear);
    r.m44 = 0;
    return r;
}

TNLMatrix3D TNLMatrix3D::CreatePerspectiveFovRH(double fov, double aspect, double zNear, double zFar, bool horizontalFov)
{
    TNLMatrix3D r = Identity();
    SetFov(r, fov, aspect, horizontalFov);
    r.m33 = zFar / (zNear - zFar);
    // The weight becomes -z, positive for the negative z values in front of the eye; z = -zNear
    // then gives depth 0 and z = -zFar gives 1.
    r.m34 = -1;
    r.m43 = zNear * zFar / (zNear - zFar);
    r.m44 = 0;
    return r;
}

TNLMatrix3D operator*(const TNLMatrix3D& a, const TNLMatrix3D& b)
{
    TNLMatrix3D r;
    r.m11 = a.m11 * b.m11 + a.m12 * b.m21 + a.m13 * b.m31;
    r.m12 = a.m11 * b.m12 + a.m12 * b.m22 + a.m13 * b.m32;
    r.m13 = a.m11 * b.m13 + a.m12 * b.m23 + a.m13 * b.m33;
    r.m21 = a.m21 * b.m11 + a.m22 * b.m21 + a.m23 * b.m31;
    r.m22 = a.m21 * b.m12 + a.m22 * b.m22 + a.m23 * b.m32;
    r.m23 = a.m21 * b.m13 + a.m22 * b.m23 + a.m23 * b.m33;
    r.m31 = a.m31 * b.m11 + a.m32 * b.m21 + a.m33 * b.m31;
    r.m32 = a.m31 * b.m12 + a.m32 * b.m22 + a.m33 * b.m32;
    r.m33 = a.m31 * b.m13 + a.m32 * b.m23 + a.m33 * b.m33;
    // a.m44 is the one element of a fourth column that is read: it weights b's translation and is
    // 1 for an affine a.
    r.m41 = a.m41 * b.m11 + a.m42 * b.m21 + a.m43 * b.m31 + a.m44 * b.m41;
    r.m42 = a.m41 * b.m12 + a.m42 * b.m22 + a.m43 * b.m32 + a.m44 * b.m42;
    r.m43 = a.m41 * b.m13 + a.m42 * b.m23 + a.m43 * b.m33 + a.m44 * b.m43;
    r.m44 = 1;
    return r;
}

TNLPoint3D operator*(const TNLPoint3D& p, const TNLMatrix3D& m)
{
    return {p.X * m.m11 + p.Y * m.m21 + p.Z * m.m31 + m.m41,
            p.X * m.m12 + p.Y * m.m22 + p.Z * m.m32 + m.m42,
            p.X * m.m13 + p.Y * m.m23 + p.Z * m.m33 + m.m43};
}

TNLVector3D operator*(const TNLVector3D& v, const TNLMatrix3D& m)
{
    const TNLVector3D r(v.X * m.m11 + v.Y * m.m21 + v.Z * m.m31,
                        v.X * m.m12 + v.Y * m.m22 + v.Z * m.m32,
                        v.X * m.m13 + v.Y * m.m23 + v.Z * m.m33,
                        v.X * m.m14 + v.Y * m.m24 + v.Z * m.m34);
    // The input's length is lost, so this suits directions and not displacements.
    return r.Normalize();
}

TNLMatrix3D TNLMatrix3D::Transpose() const
{
    // This Create overload fills column by column, so passing the elements in row order turns each
    // row into a column.
    return Create(m11, m12, m13, m14, m21, m22, m23, m24, m31, m32, m33, m34, m41, m42, m43, m44);
}

namespace {

// 2x2 minors of rows 3 and 4 (c) and of rows 1 and 2 (s), named by their two columns.
struct Minors {
    double c12, c13, c14, c23, c24, c34;
    double s12, s13, s14, s23, s24, s34;

    // A snapshot of the matrix: build a new one after changing elements. For an affine matrix
    // (fourth column 0, 0, 0, 1) c14, c24 and c34 are simply m31, m32 and m33, and s14, s24 and
    // s34 are 0.
    explicit Minors(const TNLMatrix3D& m)
        : c12(m.m31 * m.m42 - m.m32 * m.m41), c13(m.m31 * m.m43 - m.m33 * m.m41),
          c14(m.m31 * m.m44 - m.m34 * m.m41), c23(m.m32 * m.m43 - m.m33 * m.m42),
          c24(m.m32 * m.m44 - m.m34 * m.m42), c34(m.m33 * m.m44 - m.m34 * m.m43),
          s12(m.m11 * m.m22 - m.m12 * m.m21), s13(m.m11 * m.m23 - m.m13 * m.m21),
          s14(m.m11 * m.m24 - m.m14 * m.m21), s23(m.m12 * m.m23 - m.m13 * m.m22),
          s24(m.m12 * m.m24 - m.m14 * m.m22), s34(m.m13 * m.m24 - m.m14 * m.m23)
    {
    }
};

} // namespace

double TNLMatrix3D::Determinant() const
{
    const Minors k(*this);
    // Expansion along the first row; each 3x3 cofactor is expanded along its row 2 over the minors of rows 3 and 4.
    return m11 * (m22 * k.c34 - m23 * k.c24 + m24 * k.c23)
         - m12 * (m21 * k.c34 - m23 * k.c14 + m24 * k.c13)
         + m13 * (m21 * k.c24 - m22 * k.c14 + m24 * k.c12)
         - m14 * (m21 * k.c23 - m22 * k.c13 + m23 * k.c12);
}

// Nothing is divided, so this also works for a singular matrix.
TNLMatrix3D TNLMatrix3D::Adjoint() const
{
    const Minors k(*this);
    TNLMatrix3D r;
    // Element (i, j) of the adjugate is the cofactor of element (j, i).
    r.m11 = m22 * k.c34 - m23 * k.c24 + m24 * k.c23;
    r.m21 = -(m21 * k.c34 - m23 * k.c14 + m24 * k.c13);
    r.m31 = m21 * k.c24 - m22 * k.c14 + m24 * k.c12;
    r.m41 = -(m21 * k.c23 - m22 * k.c13 + m23 * k.c12);

    r.m12 = -(m12 * k.c34 - m13 * k.c24 + m14 * k.c23);
    r.m22 = m11 * k.c34 - m13 * k.c14 + m14 * k.c13;
    r.m32 = -(m11 * k.c24 - m12 * k.c14 + m14 * k.c12);
    r.m42 = m11 * k.c23 - m12 * k.c13 + m13 * k.c12;

    // Columns 3 and 4 hold the cofactors of rows 3 and 4. These leave rows 1 and 2 intact, so the
    // s minors are combined with the one row remaining.
    r.m13 = m42 * k.s34 - m43 * k.s24 + m44 * k.s23;
    r.m23 = -(m41 * k.s34 - m43 * k.s14 + m44 * k.s13);
    r.m33 = m41 * k.s24 - m42 * k.s14 + m44 * k.s12;
    r.m43 = -(m41 * k.s23 - m42 * k.s13 + m43 * k.s12);

    r.m14 = -(m32 * k.s34 - m33 * k.s24 + m34 * k.s23);
    r.m24 = m31 * k.s34 - m33 * k.s14 + m34 * k.s13;
    r.m34 = -(m31 * k.s24 - m32 * k.s14 + m34 * k.s12);
    r.m44 = m31 * k.s23 - m32 * k.s13 + m33 * k.s12;
    return r;
}

TNLMatrix3D TNLMatrix3D::Inverse() const
{
    const double d = Determinant();
    // The test is on the absolute determinant, not on how well conditioned the matrix is: a
    // uniform scaling by 1e-14 has determinant 1e-42 and yields the identity. Callers that must
    // tell this case apart should check Determinant themselves.
    if (std::fabs(d) < cEpsilon3D)
        return Identity();
    const double f = 1 / d;
    TNLMatrix3D r = Adjoint();
    for (double* e : {&r.m11, &r.m12, &r.m13, &r.m14, &r.m21, &r.m22, &r.m23, &r.m24,
                      &r.m31, &r.m32, &r.m33, &r.m34, &r.m41, &r.m42, &r.m43, &r.m44})
        *e *= f;
    return r;
}

// Undoes the translation by the transposed 3x3 part, which equals its inverse only while the rows
// are orthonormal; a matrix with scaling gives another point. With unit axes and m43 = -5 the eye
// is (0, 0, 5).
TNLPoint3D TNLMatrix3D::EyePosition() const
{
    return {-(m11 * m41 + m12 * m42 + m13 * m43),
            -(m21 * m41 + m22 * m42 + m23 * m43),
            -(m31 * m41 + m32 * m42 + m33 * m43)};
}

namespace {

double Matrix3DSign(double v)
{
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

} // namespace

// Reads the matrix as CreateRotationX(a) * CreateRotationY(b) * CreateRotationZ(c). There m13 =
// -sin b, while m23, m33 and m12, m11 are the sine and cosine of a and c, each times cos b, which
// is not negative and so cancels in atan2.
void TNLMatrix3D::CardanAngles(double& a, double& b, double& c) const
{
    // A rotation's m13 may exceed 1 in magnitude by rounding; arcsin of it would be NaN.
    b = -std::asin(std::clamp(m13, -1.0, 1.0));
    if (SameValue(std::fabs(b), cHalfPi, 1e-4)) {
        // The axes are locked: the whole turn about Z and X is put into A.
        c = 0;
        // For a nonzero m22: at b = +90 degrees m21 and m22 are the sine and cosine of a - c, at
        // -90 degrees m21 is -sin(a + c). With c set to 0, the sign of b turns both into a.
        a = IsZero(m22, 0) ? cHalfPi : std::atan2(m21, m22) * Matrix3DSign(b);
        return;
    }
    a = IsZero(m33, 0) ? -Matrix3DSign(m32) * cHalfPi : std::atan2(m23, m33);
    c = IsZero(m11, 0) ? -Matrix3DSign(m21) * cHalfPi : std::atan2(m12, m11);
}

void TNLMatrix3D::CardanAnglesDeg(double& a, double& b, double& c) const
{
    CardanAngles(a, b, c);
    a *= cRadToDeg;
    b *= cRadToDeg;
    c *= cRadToDeg;
}

TNLMatrix3D TNLMatrix3D::RoundTo(int digit) const
{
    // Checked before std::abs, which has no valid result for the smallest int.
    if (digit < -20 || digit > 20)
        throw EArgumentOutOfRange(Format(u"Rounding digit %d outside -20..20", {digit}));
    // The scale is a power of ten that is exact as a Double for both signs of the digit, so
    // 0.5 steps are rounded to even on the scaled value without a detour through 10^-n.
    const double scale = std::pow(10.0, std::abs(digit));
    // Digit -2 takes 3.14159 to 314 / 100 = 3.14; digit 2 takes 1234 to 12 * 100 = 1200. A rounded
    // rotation may no longer be exactly orthonormal.
    auto round = [digit, scale](double v) {
        return digit < 0 ? std::nearbyint(v * scale) / scale : std::nearbyint(v / scale) * scale;
    };
    TNLMatrix3D r = *this;
    for (double* e : {&r.m11, &r.m12, &r.m13, &r.m14, &r.m21, &r.m22, &r.m23, &r.m24,
                      &r.m31, &r.m32, &r.m33, &r.m34, &r.m41, &r.m42, &r.m43, &r.m44})
        *e = round(*e);
    return r;
}

NL_REGISTER_STATIC_ARRAY(TNLMatrix3DType, "NLib5.Math.Vector3D") {}

NL_REGISTER_RECORD(TNLMatrix3D, "NLib5.Math.Vector3D")
{
    // Registering M alone covers all sixteen elements, as m11 to m44 share its memory.
    r.Field(u"M", &TNLMatrix3D::M).IO();
}

QString TNLMatrix3D::ToText() const
{
    return ToText(DefaultFormatSettings());
}

QString TNLMatrix3D::ToText(const TFormatSettings& settings) const
{
    // Two decimals lose precision (0.001 prints as 0.00), so the text cannot restore the matrix.
    return Format(u"(%.2f %.2f %.2f %.2f); (%.2f %.2f %.2f %.2f); (%.2f %.2f %.2f %.2f); (%.2f %.2f %.2f %.2f)",
                  {m11, m12, m13, m14, m21, m22, m23, m24, m31, m32, m33, m34, m41, m42, m43, m44}, settings);
}

} // namespace nlib
