#pragma once

#include <cstdint>

#include "nlib/core/RttiDecl.h"

namespace nlib {

/// Turning direction of an arc (Y up): counter-clockwise turns to the left.
enum class TNLRotDir : uint8_t { rdCCW = 0, rdCW = 1 };
NL_DECLARE_TYPE(TNLRotDir)

} // namespace nlib
