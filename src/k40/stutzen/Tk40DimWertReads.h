#pragma once

#include "k40/intf/Ik40Kammer.h"
#include "k40/intf/Ik40Product.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSuperValueHandler.h"

#include <cstdint>

namespace k40 {

/// Notes for `reader` what the product's nominal-size limits of a chamber read
/// (`ValidGetMinDimWert`, `ValidGetMaxDimWertHigh`/`Midd`/`Low`): the chamber list, the chamber's
/// definition index and the product's definition (the distributor's or the separator's, which
/// the product's own definition value follows in the same update). Those getters wait for their
/// inputs themselves, so the reads are only noted: a change of any of them reaches the reader.
inline void NoteDimWertReads(const nlib::TNLSuperValue* reader, Ik40Product* product, int32_t kammerIndex)
{
    if (!product)
        return;
    nlib::TNLSuperValueHandler::NoteRead(reader, product->GetSVKammerList());
    Ik40Kammer* kammer = nullptr;
    if (product->ValidGetKammerIntf(kammerIndex, kammer) && kammer)
        nlib::TNLSuperValueHandler::NoteRead(reader, kammer->GetSVKammerDefIndex());
    nlib::TNLSuperValueHandler::NoteRead(reader, product->GetSVCustomVerteilerDef());
}

} // namespace k40
