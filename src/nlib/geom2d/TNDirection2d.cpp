#include "nlib/geom2d/TNDirection2d.h"

#include "nlib/geom2d/TNMatrix33.h"

namespace nlib {

TNDirection2d::TNDirection2d(double adx, double ady) : DX(adx), DY(ady)
{
    // The length is taken to single precision on purpose: stored directions were made that way.
    const double length = static_cast<float>(std::sqrt(adx * adx + ady * ady));
    if (length > 1e-8) {
        DX = adx / length;
        DY = ady / length;
    }
}

TNDirection2d::TNDirection2d(const TNAngle& aphi) { aphi.DXDY(1, DX, DY); }

TNDirection2d operator*(const TNDirection2d& d, const TNMatrix33& m)
{
    return TNDirection2d(m.FA[0][0] * d.DX + m.FA[0][1] * d.DY, m.FA[1][0] * d.DX + m.FA[1][1] * d.DY);
}

void TNDirection2d::Rotate(const TNAngle& aangle) { *this = TNDirection2d(Phi() + aangle); }

} // namespace nlib
