/*
 * Mirrors the viewer's background record and translates colours between the program's byte order
 * and the viewer's. Since each setter sends the whole record, Init should come first; otherwise
 * the first change also overwrites the viewer's other fields with this object's defaults.
 */
#include "nlib/occ/TOCC_Background.h"

#include "nlib/core/UITypes.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Proxy.h"

namespace nlib {

int32_t SwapRedBlue(int32_t color)
{
    // 0x00112233 becomes 0x00332211: green 0x22 stays in place while 0x33 and 0x11 trade ends.
    const auto c = uint32_t(color);
    return int32_t((c & 0xFF00FF00u) | ((c & 0xFFu) << 16) | ((c >> 16) & 0xFFu));
}

namespace {

int32_t RecordColor(TColor value)
{
    return SwapRedBlue(int32_t(ColorToRGB(value)));
}

} // namespace

void TOCC_Background::Init()
{
    if (TOCC_Proxy* proxy = OccProxy())
        proxy->GetBackgroundData(m_data);
}

void TOCC_Background::Send()
{
    if (TOCC_Proxy* proxy = OccProxy())
        proxy->SetBackgroundData(m_data);
}

void TOCC_Background::SetFillMethod(TOCC_FillMethod value)
{
    m_data.FillMethod = int32_t(value);
    Send();
}

void TOCC_Background::SetBackgroundColor(TColor value)
{
    m_data.BackgroundColor = RecordColor(value);
    Send();
}

void TOCC_Background::SetGradientColor1(TColor value)
{
    m_data.GradientColor1 = RecordColor(value);
    Send();
}

void TOCC_Background::SetGradientColor2(TColor value)
{
    m_data.GradientColor2 = RecordColor(value);
    Send();
}

} // namespace nlib
