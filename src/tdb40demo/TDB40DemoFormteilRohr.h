#pragma once

// The tube of a nominal size that the demo's cut tube families (sleeves, fixed-length and
// intermediate tubes, special bends) are made of.

#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/grunddaten/TDB40Dimension.h"

namespace tdb40demo {

/// The list's tube whose dimension is `dim`; none when the list has none.
template<class TList>
tdb40::TBauCustomDimRohr* DemoStockRohr(TList& list, const tdb40::TRohrDimension* dim)
{
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (list.GetListItem(i)->DimLink()->TypedObject() == dim)
            return list.GetListItem(i);
    return nullptr;
}

} // namespace tdb40demo
