#pragma once

#include "nlib/geom2d/TNLineRelPoint2d.h"
#include "nlib/geom2d/TNPoint2dList.h"

namespace nlib {

struct TNMatrix33;

/// A directed segment from A to B. A and B may coincide; operations that need the length of such
/// a line raise "invalid Line".
struct TNLine2d {
    TNPoint2d A;
    TNPoint2d B;

    constexpr TNLine2d() = default;
    constexpr TNLine2d(double axa, double aya, double axb, double ayb) : A(axa, aya), B(axb, ayb) {}
    constexpr TNLine2d(const TNPoint2d& apa, const TNPoint2d& apb) : A(apa), B(apb) {}
    /// From the start point, a length and a direction.
    TNLine2d(double axa, double aya, double aradius, const TNAngle& aphi);
    TNLine2d(const TNPoint2d& apa, double aradius, const TNAngle& aphi);

    /// A with A and B with B within 1e-4: the direction matters.
    friend bool operator==(const TNLine2d& a, const TNLine2d& b) { return a.A == b.A && a.B == b.B; }
    friend TNPoint2dList operator&(const TNLine2d& a, const TNLine2d& b) { return a.Intersect(b); }
    friend TNLine2d operator*(const TNLine2d& l, const TNMatrix33& m);
    friend TNPoint2d operator*(const TNLine2d& l, const TNLineRelPoint2d& rel);
    /// Position of the point relative to the line; raises "invalid Line" for a line of zero length.
    friend TNLineRelPoint2d operator/(const TNPoint2d& p, const TNLine2d& l);

    double DX() const { return B.X - A.X; }
    double DY() const { return B.Y - A.Y; }
    TNPoint2d MidPoint() const { return {(A.X + B.X) / 2, (A.Y + B.Y) / 2}; }
    double Length() const { return std::hypot(DX(), DY()); }
    /// Direction angle in [0, 2*pi).
    TNAngle Phi() const { return TNAngle(DX(), DY()); }

    /// Distance to the segment: to the nearer end beyond the ends, across the line between them.
    double Distance(const TNPoint2d& apoint) const;
    void Move(double adx, double ady);
    /// Moves both points by adistance along the left normal; a line of zero length stays.
    void MoveParallel(double adistance);
    /// A copy moved by MoveParallel; raises "invalid Line" for a line of zero length.
    TNLine2d Parallel(double adistance) const;
    void Rotate(const TNAngle& aphi);
    void Rotate(const TNPoint2d& apm, const TNAngle& aphi);
    void Rotate(double ax, double ay, const TNAngle& aphi);
    /// The foot of the perpendicular when it lies on the segment, otherwise empty.
    TNPoint2dArray Perpendicular(const TNPoint2d& apoint) const;
    /// Angles (degrees) equal within 1e-4, or Self's angle + 180 equal to aline's.
    bool IsParallel(const TNLine2d& aline) const;
    /// Zero or one point: shared end points first, then the crossing with 1e-6 on Self's parameter.
    TNPoint2dList Intersect(const TNLine2d& aline) const;
};

} // namespace nlib
