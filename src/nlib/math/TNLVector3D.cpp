/*
 * Implements the conversion, division, comparison and length of homogeneous vectors, with
 * near-zero divisors leaving X, Y and Z undivided.
 */
#include "nlib/math/TNLVector3D.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/math/NLib5Math.h"

#include <cmath>

namespace nlib {

TNLVector3D::operator TNLPoint3D() const
{
    if (SameValue(W, 0, cPoint3DEpsilon))
        return {X, Y, Z};
    return {X / W, Y / W, Z / W};
}

TNLVector3D operator/(const TNLVector3D& a, double f)
{
    if (SameValue(f, 0, cPoint3DEpsilon))
        return a;
    const double r = 1 / f;
    return {a.X * r, a.Y * r, a.Z * r, 1};
}

bool TNLVector3D::EqualsTo(const TNLVector3D& v, double epsilon) const
{
    return SameValue(X, v.X, epsilon) && SameValue(Y, v.Y, epsilon) && SameValue(Z, v.Z, epsilon);
}

double TNLVector3D::Length() const
{
    return std::sqrt(X * X + Y * Y + Z * Z);
}

TNLVector3D TNLVector3D::Normalize() const
{
    const double len = Length();
    // (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8) with weight 1; an unchanged vector keeps
    // its old weight.
    return len > 0 ? *this / len : *this;
}

NL_REGISTER_STATIC_ARRAY(TNLVector3DType, "NLib5.Math.Vector3D") {}

NL_REGISTER_RECORD(TNLVector3D, "NLib5.Math.Vector3D")
{
    // V alone covers all four components, since X, Y, Z and W share its memory.
    r.Field(u"V", &TNLVector3D::V).IO();
}

} // namespace nlib
