#pragma once

#include "nlib/core/RttiDecl.h"
#include "nlib/math/TNLLine2d.h"
#include "nlib/math/TNLPoint2dArray.h"

namespace nlib {

/// A circle about M; the radius is never negative.
struct TNLCircle2d {
    TNLPoint2d M;
    double R = 0;

    constexpr TNLCircle2d() = default;
    constexpr TNLCircle2d(const TNLPoint2d& m, double r) : M(m), R(r < 0 ? -r : r) {}
    constexpr TNLCircle2d(double xm, double ym, double r) : TNLCircle2d(TNLPoint2d(xm, ym), r) {}
    static constexpr TNLCircle2d Create(const TNLPoint2d& m, double r) { return {m, r}; }
    static constexpr TNLCircle2d Create(double xm, double ym, double r) { return {xm, ym, r}; }

    /// The points shared with another circle: one where they touch (within 1e-6), else two with
    /// the one on the left of M -> c.M first; none for circles apart or with the same centre.
    TNLPoint2dArray Intersect(const TNLCircle2d& c) const;
    /// The points shared with the infinite line through l: one where it touches (within 1e-6),
    /// else two with the one nearer l.A first; none for a line of no length.
    TNLPoint2dArray Intersect(const TNLLine2d& l) const;

    friend TNLPoint2dArray operator&(const TNLCircle2d& a, const TNLCircle2d& b) { return a.Intersect(b); }
    friend TNLPoint2dArray operator&(const TNLCircle2d& c, const TNLLine2d& l) { return c.Intersect(l); }
    friend TNLPoint2dArray operator&(const TNLLine2d& l, const TNLCircle2d& c) { return c.Intersect(l); }
};
NL_DECLARE_TYPE(TNLCircle2d)

} // namespace nlib
