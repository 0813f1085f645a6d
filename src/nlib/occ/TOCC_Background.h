#pragma once

#include "k40occ/K40OCC.h"
#include "nlib/core/UITypes.h"

namespace nlib {

/// The red and blue bytes of a colour exchanged: the program's 0x00BBGGRR against the viewer
/// records' 0x00RRGGBB (and back). The other bytes stay.
int32_t SwapRedBlue(int32_t color);

/// The viewer's background: a mirror of its record. Every setter stores into the record and
/// sends the whole record to the viewer (when the proxy exists); getters read the record only.
/// The colour setters resolve a system colour to its RGB value first.
class TOCC_Background {
public:
    TOCC_Background() = default;
    /// Fetches the viewer's current record.
    void Init();

    TOCC_FillMethod FillMethod() const { return TOCC_FillMethod(m_data.FillMethod); }
    void SetFillMethod(TOCC_FillMethod value);
    TColor BackgroundColor() const { return TColor(SwapRedBlue(m_data.BackgroundColor)); }
    void SetBackgroundColor(TColor value);
    TColor GradientColor1() const { return TColor(SwapRedBlue(m_data.GradientColor1)); }
    void SetGradientColor1(TColor value);
    TColor GradientColor2() const { return TColor(SwapRedBlue(m_data.GradientColor2)); }
    void SetGradientColor2(TColor value);

    const TOCC_BackgroundData& Data() const { return m_data; }

private:
    void Send();

    TOCC_BackgroundData m_data{};
};

} // namespace nlib
