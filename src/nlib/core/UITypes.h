#pragma once

#include "nlib/core/RttiDecl.h"
#include "nlib/core/TNLSet.h"

#include <cstdint>

namespace nlib {

/// A colour: a 32-bit number (low three bytes blue, green, red;
/// 0xFF000000 and up name system colours). A type of its own that travels as Integer.
enum class TColor : int32_t {};
NL_DECLARE_TYPE(TColor)

/// The system colours enumeration items start with.
inline constexpr TColor clWindow = TColor(int32_t(0xFF000005));
inline constexpr TColor clWindowText = TColor(int32_t(0xFF000008));

enum class TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
NL_DECLARE_TYPE(TFontStyle)
using TFontStyles = TNLSet<TFontStyle>;
NL_DECLARE_TYPE(TFontStyles)

} // namespace nlib
