/*
 * Implements 2-D directions with cleaning, rounding, angle and tolerant comparison. Sum and
 * difference both end in Normalize, so a chained sum depends on its order: a + b is cut to unit
 * length before c is added.
 */
#include "nlib/math/TNLVector2d.h"

#include <cmath>

#include "nlib/core/RttiRegistration.h"
#include "nlib/math/NLib5Math.h"

namespace nlib {

TNLVector2d TNLVector2d::Create(double x, double y)
{
    return {IsZero(x, 0) ? 0.0 : x, IsZero(y, 0) ? 0.0 : y};
}

void TNLVector2d::Normalize()
{
    constexpr float cLengthEpsilon = 1e-40f; // a subnormal single, as the drawing layer uses
    const float length = ToSingle(std::sqrt(X * X + Y * Y));
    // Keeps a zero vector, such as the sum of two opposite directions, from being divided by zero.
    if (length > cLengthEpsilon) {
        X /= length;
        Y /= length;
    }
}

void TNLVector2d::Round(int digit)
{
    X = RoundToDigit(X, digit);
    Y = RoundToDigit(Y, digit);
}

TNLAngle TNLVector2d::Phi() const
{
    // atan2 takes the signs of both components into account, so all four quadrants are told apart.
    TNLAngle a(std::atan2(Y, X));
    a.Normalize();
    return a;
}

TNLVector2d operator+(const TNLVector2d& a, const TNLVector2d& b)
{
    TNLVector2d r{a.X + b.X, a.Y + b.Y};
    r.Normalize();
    return r;
}

TNLVector2d operator-(const TNLVector2d& a, const TNLVector2d& b)
{
    TNLVector2d r{a.X - b.X, a.Y - b.Y};
    r.Normalize();
    return r;
}

bool operator==(const TNLVector2d& a, const TNLVector2d& b)
{
    return SameValue(a.X, b.X, 1e-6) && SameValue(a.Y, b.Y, 1e-6);
}

NL_REGISTER_RECORD(TNLVector2d, "NLib5.Geometrie2D")
{
    r.Field(u"X", &TNLVector2d::X).IO();
    r.Field(u"Y", &TNLVector2d::Y).IO();
}

} // namespace nlib
