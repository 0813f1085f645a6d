#pragma once

#include <cstdint>

namespace nlib {

/// A rectangle of four 32-bit integer edges, in this order. Nothing keeps them ordered.
struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    friend bool operator==(const TRect&, const TRect&) = default;
};

} // namespace nlib
