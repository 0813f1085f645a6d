#include "nlib/math/NLib5Math.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace nlib {

bool IsEqual(double a, double b, double eps) { return SameValue(a, b, eps); }
bool IsLess(double a, double b, double eps) { return CompareValue(a, b, eps) == -1; }
bool IsGreater(double a, double b, double eps) { return CompareValue(a, b, eps) == 1; }
bool IsLessOrEqual(double a, double b, double eps) { return SameValue(a, b, eps) || CompareValue(a, b, eps) == -1; }
bool IsGreaterOrEqual(double a, double b, double eps) { return SameValue(a, b, eps) || CompareValue(a, b, eps) == 1; }
bool IsZeroOrNegative(double a, double eps) { return IsZero(a, eps) || a < 0; }

bool IsInRange(double value, double min, double max)
{
    return min <= value && value <= max;
}

namespace {

// "While > turn subtract a turn; while < 0 add a turn". The steps are taken one by one where
// that is cheap: with a turn that binary cannot hold exactly (2*pi) each step rounds, and the
// results depend on those roundings. Far outside (beyond 65536 turns) and for infinities the
// loop would take too long or never end; the exact remainder stands in there.
double NormalizeTurn(double angle, double turn)
{
    if (!std::isfinite(angle))
        return angle;
    if (std::fabs(angle) <= 65536 * turn) {
        while (angle > turn)
            angle -= turn;
        while (angle < 0)
            angle += turn;
        return angle;
    }
    if (angle > turn) {
        const double r = std::fmod(angle, turn);
        return r == 0 ? turn : r;
    }
    if (angle < 0) {
        double r = std::fmod(angle, turn);
        if (r < 0)
            r += turn;
        return r + 0.0; // no negative zero
    }
    return angle;
}

} // namespace

double NormalizeDeg(double angle) { return NormalizeTurn(angle, 360.0); }
double NormalizeRad(double angle) { return NormalizeTurn(angle, c2Pi); }

double VectorAngleRad(double dx, double dy)
{
    if (IsZero(dx, 0)) {
        if (IsZero(dy, 0))
            return 0;
        return IsGreater(dy, 0, 0) ? cHalfPi : c3HalfPi;
    }
    double r = std::atan2(dy, dx);
    if (r < 0)
        r += c2Pi;
    return r;
}

double LineAngleRad(double x1, double y1, double x2, double y2) { return VectorAngleRad(x2 - x1, y2 - y1); }

double VectorAngleDeg(double dx, double dy)
{
    if (IsZero(dx, 0)) {
        if (IsZero(dy, 0))
            return 0;
        return IsGreater(dy, 0, 0) ? 90.0 : 270.0;
    }
    double r = std::atan2(dy, dx) * cRadToDeg;
    if (r < 0)
        r += 360.0;
    return r;
}

double LineAngleDeg(double x1, double y1, double x2, double y2) { return VectorAngleDeg(x2 - x1, y2 - y1); }

namespace {

// Powers of ten that doubles hold exactly; dividing by an exact power gives the double nearest
// to the decimal result, multiplying by an inexact 1e-n would not.
constexpr double cExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

} // namespace

double RoundToDigit(double value, int digit)
{
    if (!std::isfinite(value))
        return value;
    const int n = digit < 0 ? -digit : digit;
    const double factor = n <= 22 ? cExactPow10[n] : std::pow(10.0, n);
    if (digit < 0) {
        const double scaled = value * factor;
        if (!std::isfinite(scaled))
            return value; // far more decimals than the number has
        return std::round(scaled) / factor;
    }
    return std::round(value / factor) * factor;
}

float ToSingle(double value)
{
    // FLT_MAX plus half a unit in its last place: from there on the nearest single is infinite.
    constexpr double cOverflow = 340282356779733661637539395458142568448.0;
    if (value >= cOverflow)
        return HUGE_VALF;
    if (value <= -cOverflow)
        return -HUGE_VALF;
    return static_cast<float>(value);
}

} // namespace nlib
