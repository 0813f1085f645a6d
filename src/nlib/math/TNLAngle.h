#pragma once

#include <type_traits>

#include "nlib/core/RttiDecl.h"
#include "nlib/math/NLib5Math.h"

namespace nlib {

/// The full and the quarter turn of the drawing layer's angles: the single-precision values of
/// 2*pi and pi/2. Drawings depend on these exact numbers; do not replace them by the double ones.
inline constexpr double cSingleTwoPi = 6.2831854820251465;
inline constexpr double cSingleHalfPi = 1.5707963705062866;

/// An angle in radians; the type carries the unit.
struct TNLRad {
    double FRad = 0;

    constexpr TNLRad() = default;
    constexpr TNLRad(double rad) : FRad(rad) {}
    constexpr operator double() const { return FRad; }
};
NL_DECLARE_TYPE(TNLRad)

/// An angle in degrees; converted to radians on its way into a TNLAngle.
struct TNLDeg {
    double FDeg = 0;

    constexpr TNLDeg() = default;
    constexpr TNLDeg(double deg) : FDeg(deg) {}
    constexpr operator double() const { return FDeg; }
};
NL_DECLARE_TYPE(TNLDeg)

/// An angle of the 2-D drawing types, held in radians. Only + and - normalise, into
/// [-1e-5, 2*pi - 1e-5) with the single-precision turn; construction and comparison take the
/// number as it is (0 and a full turn differ).
struct TNLAngle {
    double FRadiant = 0;

    constexpr TNLAngle() = default;
    constexpr TNLAngle(double rad) : FRadiant(rad) {}
    constexpr TNLAngle(TNLRad rad) : FRadiant(rad.FRad) {}
    constexpr TNLAngle(TNLDeg deg) : FRadiant(deg.FDeg * cDegToRad) {}

    static constexpr TNLAngle CreateDeg(TNLDeg angle) { return TNLAngle(angle); }
    static constexpr TNLAngle CreateRad(TNLRad angle) { return TNLAngle(angle); }
    /// The direction of the vector (dx, dy), see SetAngle.
    static TNLAngle Create(double dx, double dy);
    /// The direction from (xm, ym) to (x, y).
    static TNLAngle Create(double xm, double ym, double x, double y);

    /// The direction of (dx, dy): atan2 normalised; a vertical vector (|dx| <= 1e-12) gets the
    /// single-precision quarter or three-quarter turn, the zero vector 0.
    void SetAngle(double dx, double dy);
    void SetAngle(double xm, double ym, double x, double y) { SetAngle(x - xm, y - ym); }
    /// Into [-1e-5, 2*pi - 1e-5): a turn is subtracted while the angle is not below it by more
    /// than 1e-5, added while the angle is below 0 by more than 1e-5.
    void Normalize();
    void SinCos(double& sinValue, double& cosValue) const;

    double GetDeg() const { return FRadiant * 57.29577951308232; }
    void SetDeg(double deg) { FRadiant = deg * cDegToRad; }

    constexpr operator double() const { return FRadiant; }

    /// Same by the relative default tolerance; no normalisation.
    friend bool operator==(TNLAngle a, TNLAngle b);
    friend TNLAngle operator+(TNLAngle a, TNLAngle b);
    friend TNLAngle operator-(TNLAngle a, TNLAngle b);
    // A plain number on either side is taken as radians, as the conversion from Double does;
    // without these forms "angle + 1.0" would be ambiguous with the built-in arithmetic.
    template <typename T, typename = std::enable_if_t<std::is_arithmetic_v<T>>>
    friend bool operator==(TNLAngle a, T b) { return a == TNLAngle(static_cast<double>(b)); }
    template <typename T, typename = std::enable_if_t<std::is_arithmetic_v<T>>>
    friend TNLAngle operator+(TNLAngle a, T b) { return a + TNLAngle(static_cast<double>(b)); }
    template <typename T, typename = std::enable_if_t<std::is_arithmetic_v<T>>>
    friend TNLAngle operator+(T a, TNLAngle b) { return TNLAngle(static_cast<double>(a)) + b; }
    template <typename T, typename = std::enable_if_t<std::is_arithmetic_v<T>>>
    friend TNLAngle operator-(TNLAngle a, T b) { return a - TNLAngle(static_cast<double>(b)); }
    template <typename T, typename = std::enable_if_t<std::is_arithmetic_v<T>>>
    friend TNLAngle operator-(T a, TNLAngle b) { return TNLAngle(static_cast<double>(a)) - b; }
    friend constexpr double operator*(TNLAngle a, double b) { return a.FRadiant * b; }
    friend constexpr double operator/(TNLAngle a, double b) { return a.FRadiant / b; }
};
NL_DECLARE_TYPE(TNLAngle)

} // namespace nlib
