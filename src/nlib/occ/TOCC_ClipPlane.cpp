/*
 * Mirrors the viewer's record for one axis clip plane. The axis given at construction selects
 * which of the proxy's three getter and setter pairs Init and Send use. As a setter sends all
 * fields together, Init should run first, or the defaults below replace the viewer's values.
 */
#include "nlib/occ/TOCC_ClipPlane.h"

#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Background.h"
#include "nlib/occ/TOCC_Proxy.h"

namespace nlib {

TOCC_ClipPlane::TOCC_ClipPlane(TOCC_Axis axis) : m_axis(axis)
{
    // Color() swaps red and blue, so this record value reads back as 0xFF0000.
    m_data.Color = 255;
    m_data.Visible = false;
    m_data.Value = 0;
    m_data.Direction = 1;
}

void TOCC_ClipPlane::Init()
{
    TOCC_Proxy* proxy = OccProxy();
    if (!proxy)
        return;
    switch (m_axis) {
    case TOCC_Axis::X: proxy->GetClipPlaneDataX(m_data); break;
    case TOCC_Axis::Y: proxy->GetClipPlaneDataY(m_data); break;
    case TOCC_Axis::Z: proxy->GetClipPlaneDataZ(m_data); break;
    }
}

void TOCC_ClipPlane::Send()
{
    // The setter has already stored its value, so without a viewer only the sending is left out.
    TOCC_Proxy* proxy = OccProxy();
    if (!proxy)
        return;
    switch (m_axis) {
    case TOCC_Axis::X: proxy->SetClipPlaneDataX(m_data); break;
    case TOCC_Axis::Y: proxy->SetClipPlaneDataY(m_data); break;
    case TOCC_Axis::Z: proxy->SetClipPlaneDataZ(m_data); break;
    }
}

TColor TOCC_ClipPlane::Color() const
{
    return TColor(SwapRedBlue(m_data.Color));
}

void TOCC_ClipPlane::SetColor(TColor value)
{
    m_data.Color = SwapRedBlue(int32_t(value));
    Send();
}

void TOCC_ClipPlane::SetVisible(bool value)
{
    m_data.Visible = value;
    Send();
}

void TOCC_ClipPlane::SetValue(double value)
{
    m_data.Value = value;
    Send();
}

void TOCC_ClipPlane::SetDirection(int32_t value)
{
    m_data.Direction = value;
    Send();
}

} // namespace nlib
