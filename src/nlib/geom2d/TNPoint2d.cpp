/*
 * Applies rotation and affine matrices to plane points; rotation goes through polar form, so the
 * distance from the centre is kept and just the angle changes.
 */
#include "nlib/geom2d/TNPoint2d.h"

#include "nlib/geom2d/TNMatrix33.h"

namespace nlib {

TNPoint2d::TNPoint2d(double aradius, const TNAngle& aphi) { aphi.DXDY(aradius, X, Y); }

TNPoint2d operator*(const TNPoint2d& p, const TNMatrix33& m)
{
    // The first two rows suffice: column 2 is the translation.
    return {m.FA[0][0] * p.X + m.FA[0][1] * p.Y + m.FA[0][2], m.FA[1][0] * p.X + m.FA[1][1] * p.Y + m.FA[1][2]};
}

void TNPoint2d::Rotate(const TNAngle& aphi)
{
    const double r = std::sqrt(X * X + Y * Y);
    const TNAngle phi = TNAngle(X, Y) + aphi;
    phi.DXDY(r, X, Y);
}

void TNPoint2d::Rotate(double ax, double ay, const TNAngle& aphi)
{
    Move(-ax, -ay);
    Rotate(aphi);
    Move(ax, ay);
}

} // namespace nlib
