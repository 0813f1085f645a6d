#pragma once

#include <cstdint>

namespace nlib {

/// Horizontal alignment of a length at a position. The ordinals are stored.
enum TNLHorzAlign : uint8_t {
    rhaLeft,
    rhaCenter,
    rhaRight,
};

} // namespace nlib
