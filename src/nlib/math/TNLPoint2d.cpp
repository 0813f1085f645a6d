/*
 * Measures, turns, compares and rounds points of the plane in double precision. The angle
 * functions hand the coordinates to the line-angle helpers, and the registration at the end lists
 * both coordinates as fields of the record.
 */
#include "nlib/math/TNLPoint2d.h"

#include <cmath>

#include "nlib/core/RttiRegistration.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/util/Format.h"

namespace nlib {

TNLPoint2d::operator TPoint() const
{
    // Round raises for NaN and infinities; a finite value beyond 32 bits wraps, as an
    // assignment to a 32-bit integer does.
    return TPoint{static_cast<int32_t>(nlib::Round(X)), static_cast<int32_t>(nlib::Round(Y))};
}

double TNLPoint2d::Length() const { return std::sqrt(X * X + Y * Y); }

double TNLPoint2d::Distance(double x, double y) const
{
    const double dx = x - X;
    const double dy = y - Y;
    return std::sqrt(dx * dx + dy * dy);
}

double TNLPoint2d::Distance(const TNLPoint2d& p) const { return Distance(p.X, p.Y); }

void TNLPoint2d::Rotate(const TNLPoint2d& pm, TNLAngle angle)
{
    const double dx = X - pm.X;
    const double dy = Y - pm.Y;
    // The offset from pm goes through polar form: (3, 1) turned by 90 degrees about (1, 1) has
    // angle 0 and r = 2, giving (1, 3).
    const double phi = VectorAngleRad(dx, dy) + angle.FRadiant;
    const double r = std::sqrt(dx * dx + dy * dy);
    X = pm.X + std::cos(phi) * r;
    Y = pm.Y + std::sin(phi) * r;
}

bool operator==(const TNLPoint2d& a, const TNLPoint2d& b)
{
    // With a tolerance, equality is not transitive: 0 equals 0.8e-6 and that equals 1.6e-6, yet 0
    // and 1.6e-6 differ.
    return SameValue(a.X, b.X, 1e-6) && SameValue(a.Y, b.Y, 1e-6);
}

double PointAngleRad(const TNLPoint2d& p1, const TNLPoint2d& p2) { return LineAngleRad(p1.X, p1.Y, p2.X, p2.Y); }
double PointAngleDeg(const TNLPoint2d& p1, const TNLPoint2d& p2) { return LineAngleDeg(p1.X, p1.Y, p2.X, p2.Y); }

NL_REGISTER_RECORD(TNLPoint2d, "NLib5.Geometrie2D")
{
    r.Field(u"X", &TNLPoint2d::X).IO();
    r.Field(u"Y", &TNLPoint2d::Y).IO();
}

} // namespace nlib
