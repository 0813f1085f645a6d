#pragma once

#include <algorithm>
#include <cmath>

// Constants and tolerance rules shared by the TN… plane geometry records. The angle constants are
// nine-decimal literals on purpose: the stored geometry and its snapping were tuned to them, so
// they must not be replaced by full-precision values. They live in their own namespace because
// the tolerance helpers of nlib use the same names with full precision.
namespace nlib::geom2d {

inline constexpr double cPi = 3.141592654;
inline constexpr double cTwoPi = 6.283185307;
inline constexpr double cHalfPi = 1.570796326;
inline constexpr double cQuarterPi = 0.785398163;
/// A full turn rounded to a 32-bit float: the turn of angle normalisation and arc approximation.
inline constexpr double cTwoPiSingle = 6.2831854820251465;

inline constexpr double cDegPerRad = 57.29577951308232;
inline constexpr double cRadPerDeg = 0.017453292519943295;

/// Absolute tolerances: coordinates and angles, intersection parameters, directions and
/// matrices, zero tests.
inline constexpr double cEpsCoord = 1e-4;
inline constexpr double cEpsParam = 1e-6;
inline constexpr double cEpsDir = 1e-8;
inline constexpr double cEpsZero = 1e-12;

/// |a - b| <= eps.
inline bool EqualEps(double a, double b, double eps) { return std::fabs(a - b) <= eps; }
/// 0 when equal within eps, otherwise -1 for a < b and +1 for a > b.
inline int CompareEps(double a, double b, double eps)
{
    if (EqualEps(a, b, eps))
        return 0;
    return a < b ? -1 : 1;
}
/// |x| <= eps; the default is the family's zero test.
inline bool IsNull(double x, double eps = cEpsZero) { return std::fabs(x) <= eps; }
/// Comparison with a tolerance relative to the smaller magnitude, never below 1e-12.
inline int CompareRelative(double a, double b)
{
    return CompareEps(a, b, std::max(std::min(std::fabs(a), std::fabs(b)) * cEpsZero, cEpsZero));
}

} // namespace nlib::geom2d
