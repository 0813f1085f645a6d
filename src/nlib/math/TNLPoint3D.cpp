/*
 * Does the spatial arithmetic that needs roots, matrices or number formatting. Rotations multiply
 * the point from the left onto a matrix and return a new point, so the source stays as it was.
 */
#include "nlib/math/TNLPoint3D.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLMatrix3D.h"
#include "nlib/util/Format.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace nlib {

bool TNLPoint3D::EqualsTo(const TNLPoint3D& p, double epsilon) const
{
    // The tolerance holds per axis, so with a positive epsilon equal points may lie up to sqrt(3)
    // * epsilon apart.
    return SameValue(X, p.X, epsilon) && SameValue(Y, p.Y, epsilon) && SameValue(Z, p.Z, epsilon);
}

double TNLPoint3D::Length() const
{
    return std::sqrt(X * X + Y * Y + Z * Z);
}

TNLPoint3D TNLPoint3D::Normalize() const
{
    const double len = Length();
    // The test is false for a NaN length too, so such a point also comes back unchanged.
    return len > 0 ? *this / len : *this;
}

TNLPoint3D TNLPoint3D::Rotate(const TNLPoint3D& axis, double angle) const
{
    return *this * TNLMatrix3D::CreateRotation(TNLVector3D(axis), angle);
}

TNLPoint3D TNLPoint3D::Rotate(const TNLPoint3D& pivot, const TNLPoint3D& axis, double angle) const
{
    // The pivot must become the origin before the turn and be added back after it: (2, 0, 0) about
    // pivot (1, 0, 0), a quarter turn about Z, goes (1, 0, 0), (0, 1, 0), (1, 1, 0).
    return (*this - pivot).Rotate(axis, angle) + pivot;
}

TNLPoint3D TNLPoint3D::RotateAlphaRad(double angle) const { return *this * TNLMatrix3D::CreateRotationX(angle); }
TNLPoint3D TNLPoint3D::RotateBetaRad(double angle) const { return *this * TNLMatrix3D::CreateRotationY(angle); }
TNLPoint3D TNLPoint3D::RotateGammaRad(double angle) const { return *this * TNLMatrix3D::CreateRotationZ(angle); }

double TNLPoint3D::AngleCosine(const TNLPoint3D& p) const
{
    const double len = Length() * p.Length();
    const double dot = DotProduct(p);
    const double r = std::fabs(len) > cEpsilon3D ? dot / len : dot / cEpsilon3D;
    // Rounding can push the quotient just past 1, where an arc cosine would give NaN. For a zero
    // vector dot is 0, so the result is 0, as for perpendicular vectors.
    return std::clamp(r, -1.0, 1.0);
}

NL_REGISTER_STATIC_ARRAY(TPoint3DArray, "NLib5.Math.Vector3D.TNLPoint3D") {}

NL_REGISTER_RECORD(TNLPoint3D, "NLib5.Math.Vector3D")
{
    r.Field(u"V", &TNLPoint3D::V).IO();
}

QString TNLPoint3D::ToText() const
{
    return ToText(DefaultFormatSettings());
}

QString TNLPoint3D::ToText(const TFormatSettings& settings) const
{
    return Format(u"X=%.2f Y=%.2f Z=%.2f", {X, Y, Z}, settings);
}

} // namespace nlib
