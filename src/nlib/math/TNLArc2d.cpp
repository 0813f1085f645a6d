/*
 * Builds arcs from angles in degrees or from direction vectors, and registers their fields. The
 * overloads taking centre coordinates pack them into a point and forward, so each way of giving
 * the angles has one place that fills the arc.
 */
#include "nlib/math/TNLArc2d.h"

#include "nlib/core/RttiRegistration.h"

namespace nlib {

TNLArc2d TNLArc2d::Create(const TNLPoint2d& m, double r, double fromDeg, double toDeg, TNLRotDir rotDir)
{
    TNLArc2d a;
    // The circle constructor drops the sign of r, so a radius of -5 is held as 5.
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

NL_REGISTER_ENUM(TNLRotDir, "NLib5.Geometrie2D") { e.Names({u"rdCCW", u"rdCW"}); }

// The centre and the radius are stored under the arc's own names, as views of its circle.
NL_REGISTER_RECORD(TNLArc2d, "NLib5.Geometrie2D")
{
    r.Field(u"PhiFrom", &TNLArc2d::PhiFrom).IO();
    r.Field(u"PhiTo", &TNLArc2d::PhiTo).IO();
    r.Field(u"RotDir", &TNLArc2d::RotDir).IO();
    // M and R are methods of the arc, not data members, so the lambdas return references into C; a
    // value written through them lands in the circle itself.
    r.Field(u"M", [](TNLArc2d& a) -> TNLPoint2d& { return a.C.M; }).IO();
    r.Field(u"R", [](TNLArc2d& a) -> double& { return a.C.R; }).IO();
}

} // namespace nlib
