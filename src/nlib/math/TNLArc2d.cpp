#include "nlib/math/TNLArc2d.h"

namespace nlib {

TNLArc2d TNLArc2d::Create(const TNLPoint2d& m, double r, double fromDeg, double toDeg, TNLRotDir rotDir)
{
    TNLArc2d a;
    a.C = TNLCircle2d(m, r);
    a.PhiFrom = TNLAngle::CreateDeg(fromDeg);
    a.PhiTo = TNLAngle::CreateDeg(toDeg);
    a.RotDir = rotDir;
    return a;
}

TNLArc2d TNLArc2d::Create(double xm, double ym, double r, double fromDeg, double toDeg, TNLRotDir rotDir)
{
    return Create(TNLPoint2d(xm, ym), r, fromDeg, toDeg, rotDir);
}

TNLArc2d TNLArc2d::Create(const TNLPoint2d& m, double r, const TNLVector2d& from, const TNLVector2d& to, TNLRotDir rotDir)
{
    TNLArc2d a;
    a.C = TNLCircle2d(m, r);
    a.PhiFrom = from.Phi();
    a.PhiTo = to.Phi();
    a.RotDir = rotDir;
    return a;
}

TNLArc2d TNLArc2d::Create(double xm, double ym, double r, const TNLVector2d& from, const TNLVector2d& to, TNLRotDir rotDir)
{
    return Create(TNLPoint2d(xm, ym), r, from, to, rotDir);
}

} // namespace nlib
