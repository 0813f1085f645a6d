#pragma once

#include "nlib/core/TNLEnumSuperValue.h"

#include <cstdint>

namespace nlib {

/// An enumerated value whose choices are links to catalogue objects; the typed enumerated
/// link values supply the storage.
class TNLLinkEnumSuperValue : public TNLEnumSuperValue {
    NL_OBJECT(TNLLinkEnumSuperValue, TNLEnumSuperValue)
public:
    using TNLEnumSuperValue::TNLEnumSuperValue;

    virtual int64_t GetCurrentLinkID(int32_t index) const = 0;
    virtual int64_t GetPrepareLinkID(int32_t index) const = 0;
    /// The prepared choice's link ID while IsPrepare, else the committed one's.
    int64_t GetLinkID(int32_t index) const { return IsPrepare() ? GetPrepareLinkID(index) : GetCurrentLinkID(index); }
};

} // namespace nlib
