#pragma once

#include <cstdint>

namespace nlib {

/// Kinds of object streams. Only Bin (the plain binary format) and ZBin (the same compressed)
/// are written.
enum class TNLStreamTyp : uint8_t { None, Bin, ZBin, Txt, XML };

} // namespace nlib
