#pragma once

#include "nlib/math/TNLPoint2d.h"

namespace nlib::detail {

/// Coordinates local to the line a -> b with d = b - a: u along the line (0 at a, 1 at b),
/// v across it (positive on the left), both in units of |d|. The caller makes sure |d| > 0.
struct LineFrame {
    TNLPoint2d A;
    double DX = 0;
    double DY = 0;
    double Length2 = 0;

    LineFrame(const TNLPoint2d& a, const TNLPoint2d& b) : A(a), DX(b.X - a.X), DY(b.Y - a.Y), Length2(DX * DX + DY * DY) {}

    void ToLocal(const TNLPoint2d& p, double& u, double& v) const
    {
        const double px = p.X - A.X;
        const double py = p.Y - A.Y;
        u = (px * DX + py * DY) / Length2;
        v = (DX * py - DY * px) / Length2;
    }
    TNLPoint2d ToWorld(double u, double v) const { return {A.X + u * DX - v * DY, A.Y + u * DY + v * DX}; }
};

} // namespace nlib::detail
