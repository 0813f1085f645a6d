#pragma once

// Tolerance comparisons, angle normalisation and direction angles shared by every geometry
// and calculation layer. All functions are pure.
//
// An epsilon of exactly 0 selects the default rule: a tolerance relative to the smaller
// magnitude, never below 1e-12 (zero tests: an absolute 1e-12). Any other epsilon is used
// unchanged as an absolute tolerance.

namespace nlib {

inline constexpr double cPi = 3.141592653589793;
inline constexpr double c2Pi = 6.283185307179586;
inline constexpr double cHalfPi = 1.5707963267948966;
inline constexpr double c3HalfPi = 4.71238898038469;
inline constexpr double cRadToDeg = 57.29577951308232;
/// Degrees to radians, as every conversion of the geometry types multiplies.
inline constexpr double cDegToRad = 0.017453292519943295;
inline constexpr double cDefaultEpsilon = 1e-12;

// The three primitives are inline: the range and position lists and the geometry call them in
// tight loops.

/// |a - b| <= eps (eps = 0: relative to the smaller magnitude, at least 1e-12).
inline bool SameValue(double a, double b, double eps = 0)
{
    if (eps == 0) {
        const double fa = a < 0 ? -a : a, fb = b < 0 ? -b : b;
        const double relative = (fb < fa ? fb : fa) * cDefaultEpsilon;
        eps = relative < cDefaultEpsilon ? cDefaultEpsilon : relative;
    }
    if (a > b)
        return a - b <= eps;
    return b - a <= eps;
}

/// 0 when SameValue, else -1 when a < b, else +1.
inline int CompareValue(double a, double b, double eps = 0)
{
    if (SameValue(a, b, eps))
        return 0;
    return a < b ? -1 : 1;
}

/// |a| <= eps (eps = 0: 1e-12).
inline bool IsZero(double a, double eps = 0)
{
    if (eps == 0)
        eps = cDefaultEpsilon;
    return (a < 0 ? -a : a) <= eps;
}

bool IsEqual(double a, double b, double eps = 0);
bool IsLess(double a, double b, double eps = 0);
bool IsGreater(double a, double b, double eps = 0);
bool IsLessOrEqual(double a, double b, double eps = 0);
bool IsGreaterOrEqual(double a, double b, double eps = 0);
/// Zero within the tolerance, or any negative value.
bool IsZeroOrNegative(double a, double eps = 0);
/// min <= value <= max, exact, both bounds included; false when an operand is NaN.
bool IsInRange(double value, double min, double max);

/// Into [0, 360]: exactly 360 (and any positive multiple of it) stays 360. NaN and infinities pass through.
double NormalizeDeg(double angle);
/// Into [0, 2*pi], as NormalizeDeg.
double NormalizeRad(double angle);

/// Direction of (dx, dy) in [0, 2*pi); a vertical vector within 1e-12 gets exactly pi/2 or 3*pi/2.
double VectorAngleRad(double dx, double dy);
double LineAngleRad(double x1, double y1, double x2, double y2);
/// Direction of (dx, dy) in [0, 360).
double VectorAngleDeg(double dx, double dy);
double LineAngleDeg(double x1, double y1, double x2, double y2);

/// value rounded to a multiple of 10^digit (a negative digit counts decimals), halves away from
/// zero: RoundToDigit(2.5, 0) = 3, RoundToDigit(-0.125, -2) = -0.13. NaN and infinities pass through.
double RoundToDigit(double value, int digit);
/// The nearest single-precision value (halves to even); beyond the single range +-infinity.
float ToSingle(double value);

} // namespace nlib
