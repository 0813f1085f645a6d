#pragma once

#include "nlib/core/RttiDecl.h"
#include "nlib/util/TPoint.h"
#include "nlib/math/TNLAngle.h"
#include "nlib/math/TNLVector2d.h"

namespace nlib {

/// A point of the 2-D drawing types (Y up). Points compare equal within 1e-6 per coordinate.
struct TNLPoint2d {
    double X = 0;
    double Y = 0;

    constexpr TNLPoint2d() = default;
    constexpr TNLPoint2d(double x, double y) : X(x), Y(y) {}
    constexpr TNLPoint2d(const TNLVector2d& v) : X(v.X), Y(v.Y) {}
    constexpr TNLPoint2d(const TPoint& p) : X(p.X), Y(p.Y) {}

    static constexpr TNLPoint2d Create(double x, double y) { return {x, y}; }
    static constexpr TNLPoint2d Create(const TNLVector2d& v) { return {v.X, v.Y}; }
    static constexpr TNLPoint2d Create(const TPoint& p) { return TNLPoint2d(p); }
    static constexpr TNLPoint2d Zero() { return {}; }

    /// The components as a vector, not normalised.
    constexpr TNLVector2d V() const { return {X, Y}; }
    constexpr explicit operator TNLVector2d() const { return {X, Y}; }
    /// Each coordinate rounded to the nearest integer, halves to the even neighbour.
    operator TPoint() const;

    double Length() const;
    double Distance(double x, double y) const;
    double Distance(const TNLPoint2d& p) const;
    void Move(double dx, double dy)
    {
        X += dx;
        Y += dy;
    }
    /// Turns this point about pm, counter-clockwise for positive angles; pm itself stays.
    void Rotate(const TNLPoint2d& pm, TNLAngle angle);
    void RotateRad(const TNLPoint2d& pm, double angleRad) { Rotate(pm, TNLAngle(angleRad)); }
    void RotateDeg(const TNLPoint2d& pm, double angleDeg) { Rotate(pm, TNLAngle(TNLDeg(angleDeg))); }
    void RotateDeg(double x, double y, double angleDeg) { RotateDeg(TNLPoint2d(x, y), angleDeg); }
    void RotateDeg(double angleDeg) { RotateDeg(TNLPoint2d(), angleDeg); }

    friend constexpr TNLPoint2d operator+(const TNLPoint2d& a, const TNLPoint2d& b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr TNLPoint2d operator-(const TNLPoint2d& a, const TNLPoint2d& b) { return {a.X - b.X, a.Y - b.Y}; }
    friend bool operator==(const TNLPoint2d& a, const TNLPoint2d& b);
};
NL_DECLARE_TYPE(TNLPoint2d)

/// The direction from p1 to p2 in [0, 2*pi) (0 for equal points).
double PointAngleRad(const TNLPoint2d& p1, const TNLPoint2d& p2);
/// The direction from p1 to p2 in [0, 360).
double PointAngleDeg(const TNLPoint2d& p1, const TNLPoint2d& p2);

} // namespace nlib
