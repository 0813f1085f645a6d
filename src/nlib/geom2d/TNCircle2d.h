#pragma once

#include "nlib/geom2d/TNPolyline2d.h"

namespace nlib {

/// A full circle about M with radius R.
struct TNCircle2d {
    TNPoint2d M;
    double R = 0;

    constexpr TNCircle2d() = default;
    constexpr TNCircle2d(double axm, double aym, double ar) : M(axm, aym), R(ar) {}
    constexpr TNCircle2d(const TNPoint2d& am, double ar) : M(am), R(ar) {}

    /// The approximation with a step of 6 degrees.
    operator TNPolyline2d() const;

    friend TNPoint2dList operator&(const TNCircle2d& a, const TNCircle2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNCircle2d& a, const TNLine2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNLine2d& a, const TNCircle2d& b) { return b.Intersect(a); }
    friend TNPoint2dList operator&(const TNCircle2d& a, const TNInfiniteLine2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNInfiniteLine2d& a, const TNCircle2d& b) { return b.Intersect(a); }
    friend TNPoint2dList operator&(const TNCircle2d& a, const TNPolyline2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNPolyline2d& a, const TNCircle2d& b) { return b.Intersect(a); }
    /// Centre transformed; the radius is the distance to the transformed point M + (R, 0).
    friend TNCircle2d operator*(const TNCircle2d& c, const TNMatrix33& m);

    /// No point for equal centres; one for touching circles; otherwise the point left of
    /// M -> other M first.
    TNPoint2dList Intersect(const TNCircle2d& acircle) const;
    /// Points in the order of the segment's direction; raises "undefined InfiniteLine" for a
    /// segment of zero length.
    TNPoint2dList Intersect(const TNLine2d& aline) const;
    TNPoint2dList Intersect(const TNInfiniteLine2d& aline) const;
    /// The points of each line in order; a point at a shared vertex may appear twice.
    TNPoint2dList Intersect(const TNPolyline2d& apolyline) const;

    /// round(2*pi / step) chords (at least one) starting at angle 0; the last point closes the
    /// circle. A circle of radius zero gives its centre. Raises "invalid DeltaPhi" for a step that
    /// is zero, not finite or too small to approximate with.
    TNPolyline2d GetPolyline(const TNAngle& adeltaPhi) const;
};

} // namespace nlib
