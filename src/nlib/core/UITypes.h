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

/// A plain colour from its RGB hex value (red first, as colours are written): 0xA52A2A is the
/// TColor 0x2A2AA5.
constexpr TColor RGBToColor(uint32_t rgb)
{
    return TColor(int32_t(((rgb & 0xFFu) << 16) | (rgb & 0xFF00u) | ((rgb >> 16) & 0xFFu)));
}

/// The plain RGB value of a colour: system colours (0xFF0000nn) through the table of their
/// usual values, others as their low three bytes.
TColor ColorToRGB(TColor AColor);

enum class TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
NL_DECLARE_TYPE(TFontStyle)
using TFontStyles = TNLSet<TFontStyle>;
NL_DECLARE_TYPE(TFontStyles)

} // namespace nlib
