#pragma once

#include "nlib/core/RttiDecl.h"
#include "nlib/math/TNLCircle2d.h"
#include "nlib/math/TNLRotDir.h"

namespace nlib {

/// An arc of the circle C from PhiFrom to PhiTo (radians) in the direction RotDir. Intersections
/// use the full circle: the angular range is not consulted.
struct TNLArc2d {
    TNLAngle PhiFrom;
    TNLAngle PhiTo;
    TNLRotDir RotDir = TNLRotDir::rdCCW;
    TNLCircle2d C;

    TNLPoint2d& M() { return C.M; }
    const TNLPoint2d& M() const { return C.M; }
    double& R() { return C.R; }
    double R() const { return C.R; }

    /// The angles in degrees, converted to radians without normalising.
    static TNLArc2d Create(const TNLPoint2d& m, double r, double fromDeg, double toDeg, TNLRotDir rotDir);
    static TNLArc2d Create(double xm, double ym, double r, double fromDeg, double toDeg, TNLRotDir rotDir);
    /// The angles as the directions of two vectors.
    static TNLArc2d Create(const TNLPoint2d& m, double r, const TNLVector2d& from, const TNLVector2d& to, TNLRotDir rotDir);
    static TNLArc2d Create(double xm, double ym, double r, const TNLVector2d& from, const TNLVector2d& to, TNLRotDir rotDir);

    TNLPoint2dArray Intersect(const TNLArc2d& a) const { return C.Intersect(a.C); }
    TNLPoint2dArray Intersect(const TNLCircle2d& c) const { return C.Intersect(c); }
    TNLPoint2dArray Intersect(const TNLLine2d& l) const { return C.Intersect(l); }

    friend TNLPoint2dArray operator&(const TNLArc2d& a, const TNLArc2d& b) { return a.C.Intersect(b.C); }
    friend TNLPoint2dArray operator&(const TNLArc2d& a, const TNLCircle2d& c) { return a.C.Intersect(c); }
    friend TNLPoint2dArray operator&(const TNLCircle2d& c, const TNLArc2d& a) { return c.Intersect(a.C); }
    friend TNLPoint2dArray operator&(const TNLArc2d& a, const TNLLine2d& l) { return a.C.Intersect(l); }
    friend TNLPoint2dArray operator&(const TNLLine2d& l, const TNLArc2d& a) { return a.C.Intersect(l); }
};
NL_DECLARE_TYPE(TNLArc2d)

} // namespace nlib
