#pragma once

#include <cstdint>

namespace nlib {

/// Turning direction of an arc (Y up): counter-clockwise turns to the left.
enum class TNLRotDir : uint8_t { rdCCW = 0, rdCW = 1 };

} // namespace nlib
