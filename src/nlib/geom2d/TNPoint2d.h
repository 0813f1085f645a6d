#pragma once

#include <cmath>

#include "nlib/util/TPoint.h"
#include "nlib/geom2d/TNAngle.h"

namespace nlib {

struct TNMatrix33;

/// A point of the plane. Two points are equal when X and Y each differ by at most 1e-4.
struct TNPoint2d {
    double X = 0;
    double Y = 0;

    constexpr TNPoint2d() = default;
    constexpr TNPoint2d(double ax, double ay) : X(ax), Y(ay) {}
    constexpr TNPoint2d(const TPoint& apoint) : X(apoint.X), Y(apoint.Y) {}
    /// The point at distance aradius from the origin in direction aphi.
    TNPoint2d(double aradius, const TNAngle& aphi);

    friend bool operator==(const TNPoint2d& a, const TNPoint2d& b)
    {
        return std::fabs(a.X - b.X) <= 1e-4 && std::fabs(a.Y - b.Y) <= 1e-4;
    }
    friend TNPoint2d operator+(const TNPoint2d& a, const TNPoint2d& b) { return {a.X + b.X, a.Y + b.Y}; }
    friend TNPoint2d operator*(const TNPoint2d& p, const TNMatrix33& m);

    double Distance(double ax, double ay) const { return std::hypot(ax - X, ay - Y); }
    double Distance(const TNPoint2d& ap) const { return Distance(ap.X, ap.Y); }

    void Move(double adx, double ady)
    {
        X += adx;
        Y += ady;
    }
    /// Rotation about the origin, in polar form: the direction angle plus aphi, normalised.
    void Rotate(const TNAngle& aphi);
    void Rotate(const TNPoint2d& apm, const TNAngle& aphi) { Rotate(apm.X, apm.Y, aphi); }
    void Rotate(double ax, double ay, const TNAngle& aphi);
};

} // namespace nlib
