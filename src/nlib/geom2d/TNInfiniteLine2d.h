#pragma once

#include "nlib/geom2d/TNLine2d.h"

namespace nlib {

/// An unbounded line held by two points in canonical form: a horizontal line as (0, y)–(1, y'), a
/// vertical one as (x, 0)–(x', 1), any other as its crossing with the X axis and that point plus
/// the unit direction reduced into [0, pi). B - A therefore has unit length, so relative
/// coordinates are lengths. Constructors, * with a matrix and Parallel make the form canonical
/// (raising "undefined InfiniteLine" for two equal points); Move, MoveParallel and Rotate keep the
/// points as moved. The default line is the X axis.
struct TNInfiniteLine2d {
    TNPoint2d A{0, 0};
    TNPoint2d B{1, 0};

    constexpr TNInfiniteLine2d() = default;
    TNInfiniteLine2d(double axa, double aya, double axb, double ayb);
    TNInfiniteLine2d(const TNPoint2d& apa, const TNPoint2d& apb);
    /// Through the point with direction aphi.
    TNInfiniteLine2d(double axa, double aya, const TNAngle& aphi);
    TNInfiniteLine2d(const TNPoint2d& apa, const TNAngle& aphi);
    TNInfiniteLine2d(const TNLine2d& aline) : TNInfiniteLine2d(aline.A, aline.B) {}

    /// The four coordinates within 1e-4.
    friend bool operator==(const TNInfiniteLine2d& a, const TNInfiniteLine2d& b) { return a.A == b.A && a.B == b.B; }
    friend TNPoint2dList operator&(const TNInfiniteLine2d& a, const TNInfiniteLine2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNInfiniteLine2d& a, const TNLine2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNLine2d& a, const TNInfiniteLine2d& b) { return b.Intersect(a); }
    friend TNInfiniteLine2d operator*(const TNInfiniteLine2d& l, const TNMatrix33& m);
    friend TNPoint2d operator*(const TNInfiniteLine2d& l, const TNLineRelPoint2d& rel) { return TNLine2d(l.A, l.B) * rel; }
    friend TNLineRelPoint2d operator/(const TNPoint2d& p, const TNInfiniteLine2d& l) { return p / TNLine2d(l.A, l.B); }

    double DX() const { return B.X - A.X; }
    double DY() const { return B.Y - A.Y; }
    TNAngle Phi() const { return TNAngle(DX(), DY()); }

    double Distance(const TNPoint2d& apoint) const;
    double Distance(double ax, double ay) const { return Distance(TNPoint2d(ax, ay)); }
    void Move(double adx, double ady);
    /// Moves both points by adistance·(-DY, DX).
    void MoveParallel(double adistance);
    void Rotate(const TNAngle& aphi);
    void Rotate(const TNPoint2d& apm, const TNAngle& aphi);
    void Rotate(double ax, double ay, const TNAngle& aphi);
    /// The foot of the perpendicular from the point.
    TNPoint2d Perpendicular(const TNPoint2d& apoint) const;
    TNPoint2d Perpendicular(double ax, double ay) const { return Perpendicular(TNPoint2d(ax, ay)); }
    /// A copy moved by adistance·(-DY, DX), canonical.
    TNInfiniteLine2d Parallel(double adistance) const;
    bool IsParallel(const TNInfiniteLine2d& aline) const;
    bool IsParallel(const TNLine2d& aline) const;
    TNPoint2dList Intersect(const TNInfiniteLine2d& aline) const;
    /// The crossing with the segment, accepted within 1e-6 of the segment's ends.
    TNPoint2dList Intersect(const TNLine2d& aline) const;

private:
    void MakeCanonical();
};

} // namespace nlib
