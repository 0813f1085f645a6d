#pragma once

#include "nlib/geom2d/TNCircle2d.h"
#include "nlib/geom2d/TNDirection2d.h"
#include "nlib/geom2d/TNRotDir.h"

namespace nlib {

/// A circular arc about M with radius R from PhiA to PhiB (angles kept as given), counter-clockwise
/// for CCW and clockwise for CW. Intersections are those of its circle, kept where IsInArc holds.
struct TNArc2d {
    TNPoint2d M;
    double R = 0;
    TNAngle PhiA;
    TNAngle PhiB;
    TNRotDir RotDir = TNRotDir::CCW;

    constexpr TNArc2d() = default;
    TNArc2d(double axm, double aym, double ar, const TNAngle& aphiA, const TNAngle& aphiB, TNRotDir arotDir)
        : M(axm, aym), R(ar), PhiA(aphiA), PhiB(aphiB), RotDir(arotDir)
    {
    }
    TNArc2d(const TNPoint2d& am, double ar, const TNAngle& aphiA, const TNAngle& aphiB, TNRotDir arotDir)
        : M(am), R(ar), PhiA(aphiA), PhiB(aphiB), RotDir(arotDir)
    {
    }
    TNArc2d(double axm, double aym, double ar, const TNDirection2d& adirA, const TNDirection2d& adirB, TNRotDir arotDir)
        : TNArc2d(axm, aym, ar, adirA.Phi(), adirB.Phi(), arotDir)
    {
    }
    TNArc2d(const TNPoint2d& am, double ar, const TNDirection2d& adirA, const TNDirection2d& adirB, TNRotDir arotDir)
        : TNArc2d(am, ar, adirA.Phi(), adirB.Phi(), arotDir)
    {
    }
    /// Angles of the directions from am to the points; the points need not lie on the circle.
    TNArc2d(const TNPoint2d& am, double ar, const TNPoint2d& apointA, const TNPoint2d& apointB, TNRotDir arotDir)
        : TNArc2d(am, ar, TNDirection2d(am, apointA), TNDirection2d(am, apointB), arotDir)
    {
    }

    TNPoint2d PointA() const;
    TNPoint2d PointB() const;
    operator TNCircle2d() const { return TNCircle2d(M, R); }
    /// The approximation with a step of 6 degrees.
    operator TNPolyline2d() const;

    friend TNPoint2dList operator&(const TNArc2d& a, const TNArc2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNArc2d& a, const TNLine2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNLine2d& a, const TNArc2d& b) { return b.Intersect(a); }
    friend TNPoint2dList operator&(const TNArc2d& a, const TNInfiniteLine2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNInfiniteLine2d& a, const TNArc2d& b) { return b.Intersect(a); }
    friend TNPoint2dList operator&(const TNArc2d& a, const TNPolyline2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNPolyline2d& a, const TNArc2d& b) { return b.Intersect(a); }
    friend TNPoint2dList operator&(const TNArc2d& a, const TNCircle2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNCircle2d& a, const TNArc2d& b) { return b.Intersect(a); }
    /// End points and centre transformed; a mirroring matrix reverses the direction of rotation.
    friend TNArc2d operator*(const TNArc2d& a, const TNMatrix33& m);

    /// Points of the two circles within the angle ranges of both arcs.
    TNPoint2dList Intersect(const TNArc2d& aarc) const;
    TNPoint2dList Intersect(const TNLine2d& aline) const;
    TNPoint2dList Intersect(const TNInfiniteLine2d& aline) const;
    TNPoint2dList Intersect(const TNPolyline2d& apolyline) const;
    TNPoint2dList Intersect(const TNCircle2d& acircle) const;
    /// Whether the direction from M to the point lies in the arc's angle range (within 1e-4);
    /// the distance from M is not tested.
    bool IsInArc(const TNPoint2d& apoint) const;

    /// The signed angle the approximation sweeps: PhiB - PhiA, turned once round (up for CCW,
    /// down for CW) when it does not run the arc's way by more than 0.001, so that equal angles
    /// mean a full turn.
    double Sweep() const;
    /// PointA, the inner points at equal angle steps, PointB. Equal angles (within 0.001) give a
    /// full turn; a radius of zero gives PointB alone.
    TNPolyline2d GetPolyline(const TNAngle& adeltaPhi) const;

private:
    TNPoint2dList KeepInArc(const TNPoint2dList& apoints) const;
};

} // namespace nlib
