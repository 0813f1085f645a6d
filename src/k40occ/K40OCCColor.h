#pragma once

// The colours of the C exports: 0xRRGGBB integers, both ways, for every export that sets or
// answers one.

#include <cstdint>

#include <Quantity_Color.hxx>

namespace k40occ {

// Setters read each byte as an sRGB component.
inline Quantity_Color ColorFromInt(std::int32_t value)
{
    const auto byte = [value](int shift) { return ((value >> shift) & 0xFF) / 255.0; };
    Quantity_Color color;
    color.SetValues(byte(16), byte(8), byte(0), Quantity_TOC_sRGB);
    return color;
}

// Getters answer the kernel's linear components times 255, rounded in float arithmetic.
inline std::int32_t IntFromColor(const Quantity_Color& color)
{
    const auto byte = [](Standard_Real c) {
        return static_cast<std::int32_t>(static_cast<float>(c) * 255.0f + 0.5f) & 0xFF;
    };
    return (byte(color.Red()) << 16) | (byte(color.Green()) << 8) | byte(color.Blue());
}

} // namespace k40occ
