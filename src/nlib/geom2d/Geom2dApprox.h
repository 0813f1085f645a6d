#pragma once

namespace nlib::geom2d {

/// Number of chords for a sweep of `sweep` radians at a step of `step`: sweep / step rounded
/// half to even, at least 1. Raises "invalid DeltaPhi" when the count is not finite or so large
/// that the approximation could not be held (a zero or tiny step).
int ChordCount(double sweep, double step);

} // namespace nlib::geom2d
