/*
 * Holds a copy of the viewer's grid record and sends it whole after each change, so without a
 * prior Init a setter also sends the other fields' initial values.
 */
#include "nlib/occ/TOCC_Grid.h"

#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Proxy.h"

namespace nlib {

void TOCC_Grid::Init()
{
    if (TOCC_Proxy* proxy = OccProxy())
        proxy->GetGridData(m_data);
}

void TOCC_Grid::Send()
{
    if (TOCC_Proxy* proxy = OccProxy())
        proxy->SetGridData(m_data);
}

void TOCC_Grid::Store(double& field, double value)
{
    field = value;
    Send();
}

void TOCC_Grid::SetVisible(bool value)
{
    m_data.DrawMode = int32_t(value ? TOCC_GridDrawMode::Lines : TOCC_GridDrawMode::None);
    Send();
}

} // namespace nlib
