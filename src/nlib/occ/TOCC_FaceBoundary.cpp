/*
 * Holds a copy of the viewer's face boundary record and sends it back whole on each change. Init
 * has to run first, or a setter would also send the initial values of the fields it does not set.
 */
#include "nlib/occ/TOCC_FaceBoundary.h"

#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Background.h"
#include "nlib/occ/TOCC_Proxy.h"

namespace nlib {

void TOCC_FaceBoundary::Init()
{
    if (TOCC_Proxy* proxy = OccProxy())
        proxy->GetFaceBoundaryData(m_data);
}

void TOCC_FaceBoundary::Send()
{
    if (TOCC_Proxy* proxy = OccProxy())
        proxy->SetFaceBoundaryData(m_data);
}

TColor TOCC_FaceBoundary::Color() const
{
    // Swapping twice restores the value: 0x0000FF is stored as 0xFF0000 and read back as 0x0000FF.
    return TColor(SwapRedBlue(m_data.Color));
}

void TOCC_FaceBoundary::SetColor(TColor value)
{
    m_data.Color = SwapRedBlue(int32_t(value));
    Send();
}

void TOCC_FaceBoundary::SetVisible(bool value)
{
    m_data.Visible = value;
    Send();
}

void TOCC_FaceBoundary::SetWidth(double value)
{
    m_data.Width = value;
    Send();
}

} // namespace nlib
