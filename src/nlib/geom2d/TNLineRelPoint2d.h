#pragma once

namespace nlib {

/// Coordinates of a point relative to a line from A to B with d = B - A: the point is
/// A + R·d + S·(-d.y, d.x). R runs along the line (0 at A, 1 at B), S across it, positive to the
/// left, both in units of the line's length.
struct TNLineRelPoint2d {
    double R = 0;
    double S = 0;

    constexpr TNLineRelPoint2d() = default;
    constexpr TNLineRelPoint2d(double ar, double as) : R(ar), S(as) {}
};

} // namespace nlib
