#pragma once

#include "nlib/core/RttiDecl.h"
#include "nlib/math/TNLAngle.h"

namespace nlib {

/// A 2-D direction. Sum and difference return unit vectors (normalised with the length rounded
/// to single precision); the components themselves are kept as given.
struct TNLVector2d {
    double X = 0;
    double Y = 0;

    /// (x, y) with each component that is zero within 1e-12 set to exactly 0; not normalised.
    static TNLVector2d Create(double x, double y);
    static constexpr TNLVector2d Zero() { return {}; }

    /// Divides by the length rounded to single precision; a vector of length <= 1e-40 (single)
    /// stays as it is.
    void Normalize();
    /// Each component to a multiple of 10^digit (negative digit: decimals), halves away from zero.
    void Round(int digit);
    /// The direction angle, normalised.
    TNLAngle Phi() const;

    friend TNLVector2d operator+(const TNLVector2d& a, const TNLVector2d& b);
    friend TNLVector2d operator-(const TNLVector2d& a, const TNLVector2d& b);
    /// Each component the same within 1e-6.
    friend bool operator==(const TNLVector2d& a, const TNLVector2d& b);
};
NL_DECLARE_TYPE(TNLVector2d)

} // namespace nlib
