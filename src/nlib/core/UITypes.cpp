/*
 * Resolves system colours to plain ones through a fixed table and registers the colour and font
 * style types.
 */
#include "nlib/core/UITypes.h"

#include "nlib/core/RttiRegistration.h"

#include <iterator>

namespace nlib {

namespace {
// The usual RGB values of the system colours, by their index.
constexpr uint32_t cSystemColors[] = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000, 0x000000,
    0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000,
    0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000, 0xFFFFE1, 0x000000, 0x0066CC, 0xB9D1EA, 0xD7E4F2, 0x3399FF,
    0xF0F0F0,
};
} // namespace

TColor ColorToRGB(TColor AColor)
{
    const int32_t value = int32_t(AColor);
    if (value < 0) {
        // Only the low byte of a negative value selects the entry, and an index past the table
        // gives black. 0xFF00000D picks entry 13, 0x0078D7, which RGBToColor turns into 0xD77800.
        const uint32_t index = uint32_t(value) & 0xFFu;
        const uint32_t rgb = index < std::size(cSystemColors) ? cSystemColors[index] : 0;
        return RGBToColor(rgb);
    }
    return TColor(value & 0xFFFFFF);
}

NL_REGISTER_INTEGER(TColor, "System.UITypes") {}
NL_REGISTER_ENUM(TFontStyle, "System.UITypes") { e.Names({u"fsBold", u"fsItalic", u"fsUnderline", u"fsStrikeOut"}); }
NL_REGISTER_SET(TFontStyles, "System.UITypes", TFontStyle) {}

} // namespace nlib
