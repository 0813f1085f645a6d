#pragma once

#include <cstdint>

#include "nlib/core/RttiDecl.h"
#include "nlib/math/TNLPoint2d.h"

namespace nlib {

/// Where a crossing lies on the line it was computed for: before A, between A and B (both
/// included), beyond B; or no crossing because the lines are parallel.
enum class TNLIntersectTyp : uint8_t { None = 0, Lower = 1, Inside = 2, Upper = 3, Parallel = 4 };

/// A line from A to B; most operations treat it as the infinite line through both points.
struct TNLLine2d {
    TNLPoint2d A;
    TNLPoint2d B;

    constexpr TNLLine2d() = default;
    constexpr TNLLine2d(const TNLPoint2d& a, const TNLPoint2d& b) : A(a), B(b) {}
    constexpr TNLLine2d(double x1, double y1, double x2, double y2) : A(x1, y1), B(x2, y2) {}
    static constexpr TNLLine2d Create(const TNLPoint2d& a, const TNLPoint2d& b) { return {a, b}; }
    static constexpr TNLLine2d Create(double x1, double y1, double x2, double y2) { return {x1, y1, x2, y2}; }

    constexpr double DX() const { return B.X - A.X; }
    constexpr double DY() const { return B.Y - A.Y; }
    double Length() const;
    constexpr TNLPoint2d MidPoint() const { return {(A.X + B.X) / 2, (A.Y + B.Y) / 2}; }

    /// Distance of p from the infinite line (from A when the line has no length).
    double Distance(const TNLPoint2d& p) const;
    /// The same difference vector within 1e-6 per component: length and sense count.
    bool IsParallel(const TNLLine2d& line) const;
    /// The crossing of the two infinite lines. Raises EZeroDivide when they are exactly
    /// parallel or this line has no length; nearly parallel lines give far points.
    TNLPoint2d Intersect(const TNLLine2d& line) const;
    /// The crossing with its position on this line. Lines parallel within 1e-12, and a line of
    /// no length, give Parallel and (0, 0).
    TNLPoint2d Intersect(const TNLLine2d& line, TNLIntersectTyp& typ) const;
    /// Foot of the perpendicular from p onto the infinite line (A when the line has no length).
    TNLPoint2d Perpendicular(const TNLPoint2d& p) const;
    /// Moves both points by distance to the left of A -> B; a line of no length stays.
    void MoveParallel(double distance);

    friend constexpr TNLLine2d operator+(const TNLLine2d& l, const TNLPoint2d& p) { return {l.A + p, l.B + p}; }
    friend constexpr TNLLine2d operator-(const TNLLine2d& l, const TNLPoint2d& p) { return {l.A - p, l.B - p}; }
    /// All four coordinates the same within 1e-6; a reversed line differs.
    friend bool operator==(const TNLLine2d& a, const TNLLine2d& b) { return a.A == b.A && a.B == b.B; }
    friend TNLPoint2d operator&(const TNLLine2d& a, const TNLLine2d& b) { return a.Intersect(b); }
};
NL_DECLARE_TYPE(TNLLine2d)

} // namespace nlib
