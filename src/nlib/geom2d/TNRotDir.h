#pragma once

namespace nlib {

/// Direction of rotation of arcs and contour segments.
enum class TNRotDir { CCW = 0, CW = 1 };

} // namespace nlib
