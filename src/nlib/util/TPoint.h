#pragma once

#include <cstdint>

namespace nlib {

/// A point of 32-bit integer coordinates.
struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;

    friend bool operator==(const TPoint&, const TPoint&) = default;
};

} // namespace nlib
