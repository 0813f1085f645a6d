#pragma once

#include "k40/kammer/Tk40Kammer.h"
#include "k40/product/Ik40Product.h"
#include "k40/verteiler/Ik40Verteiler.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSuperValueHandler.h"

#include <cstdint>

namespace k40 {

/// Notes for `reader` what the product's nominal-size limits of a chamber read
/// (`ValidGetMinDimWert`, `ValidGetMaxDimWertHigh`/`Midd`/`Low`): the chamber list, the chamber's
/// definition index and the distributor's definition. Those getters wait for their inputs
/// themselves, so the reads are only noted: a change of any of them reaches the reader.
inline void NoteDimWertReads(const nlib::TNLSuperValue* reader, Ik40Product* product, int32_t kammerIndex)
{
    if (!product)
        return;
    nlib::TNLSuperValueHandler::NoteRead(reader, product->GetSVKammerList());
    Ik40Kammer* kammer = nullptr;
    if (product->ValidGetKammerIntf(kammerIndex, kammer) && kammer)
        nlib::TNLSuperValueHandler::NoteRead(reader, kammer->GetSVKammerDefIndex());
    if (auto* verteiler = dynamic_cast<Ik40Verteiler*>(product))
        if (nlib::TNLSuperValue* def = verteiler->GetSVVerteilerDefLink())
            nlib::TNLSuperValueHandler::NoteRead(reader, def);
}

} // namespace k40
