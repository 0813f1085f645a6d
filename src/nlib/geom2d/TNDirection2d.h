#pragma once

#include "nlib/geom2d/TNPoint2d.h"

namespace nlib {

struct TNMatrix33;

/// A unit direction of the plane. Every constructor except the one from an angle normalises to
/// single precision; a vector not longer than 1e-8 is kept as it is (the zero vector stays zero).
/// Two directions are equal when DX and DY each differ by at most 1e-8.
struct TNDirection2d {
    double DX = 0;
    double DY = 0;

    constexpr TNDirection2d() = default;
    TNDirection2d(double adx, double ady);
    /// The direction from ap1 to ap2.
    TNDirection2d(const TNPoint2d& ap1, const TNPoint2d& ap2) : TNDirection2d(ap2.X - ap1.X, ap2.Y - ap1.Y) {}
    /// (cos, sin) of the angle, not normalised again.
    TNDirection2d(const TNAngle& aphi);

    /// The direction angle of (DX, DY).
    TNAngle Phi() const { return TNAngle(DX, DY); }
    operator TNAngle() const { return Phi(); }

    friend bool operator==(const TNDirection2d& a, const TNDirection2d& b)
    {
        return std::fabs(a.DX - b.DX) <= 1e-8 && std::fabs(a.DY - b.DY) <= 1e-8;
    }
    /// The linear part of the matrix applied, normalised; the translation is ignored.
    friend TNDirection2d operator*(const TNDirection2d& d, const TNMatrix33& m);

    /// Turns the direction by aangle (through its normalised direction angle).
    void Rotate(const TNAngle& aangle);
};

} // namespace nlib
