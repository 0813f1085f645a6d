#include "nlib/math/NLib5Math.h"

#include <algorithm>
#include <cmath>

namespace nlib {

bool SameValue(double a, double b, double eps)
{
    if (eps == 0)
        eps = std::max(std::min(std::fabs(a), std::fabs(b)) * cDefaultEpsilon, cDefaultEpsilon);
    if (a > b)
        return a - b <= eps;
    return b - a <= eps;
}

int CompareValue(double a, double b, double eps)
{
    if (SameValue(a, b, eps))
        return 0;
    return a < b ? -1 : 1;
}

bool IsZero(double a, double eps)
{
    if (eps == 0)
        eps = cDefaultEpsilon;
    return std::fabs(a) <= eps;
}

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

// Same result as "while > turn subtract a turn; while < 0 add a turn", without a loop that
// never ends for huge values or infinities.
double NormalizeTurn(double angle, double turn)
{
    if (!std::isfinite(angle))
        return angle;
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

} // namespace nlib
