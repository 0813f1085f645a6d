#pragma once

#include "nlib/core/TNLSuperValue.h"

#include <cstdint>

namespace nlib {

/// A property value holding the link ID of a catalogue object; the typed link values supply
/// the storage.
class TNLLinkSuperValue : public TNLSuperValue {
    NL_OBJECT(TNLLinkSuperValue, TNLSuperValue)
public:
    using TNLSuperValue::TNLSuperValue;

    virtual int64_t GetCurrentLinkID() const = 0;
    virtual int64_t GetPrepareLinkID() const = 0;
    int64_t CurrentLinkID() const { return GetCurrentLinkID(); }
    int64_t PrepareLinkID() const { return GetPrepareLinkID(); }
    /// The prepared link ID while IsPrepare, else the committed one.
    int64_t LinkID() const { return IsPrepare() ? GetPrepareLinkID() : GetCurrentLinkID(); }
};

} // namespace nlib
