#pragma once

#include "nlib/core/TNLSuperValue.h"

namespace nlib {

class TNLCustomNode;

/// A property value holding an owned object of a chosen node class; the typed object values
/// supply the storage.
class TNLObjectSuperValue : public TNLSuperValue {
    NL_OBJECT(TNLObjectSuperValue, TNLSuperValue)
public:
    using TNLSuperValue::TNLSuperValue;

    virtual void SetObjectClass(const TypeInfo* objectClass) = 0;
    virtual const TypeInfo* GetCurrentObjectClass() const = 0;
    virtual const TypeInfo* GetPrepareObjectClass() const = 0;
    virtual TNLCustomNode* GetUntypedCurrentObject() const = 0;
    virtual TNLCustomNode* GetUntypedObject() const = 0;
    virtual TNLCustomNode* GetUntypedPrepareObject() const = 0;

    /// The prepared class while IsPrepare, else the committed one.
    const TypeInfo* ObjectClass() const { return IsPrepare() ? GetPrepareObjectClass() : GetCurrentObjectClass(); }
    const TypeInfo* CurrentObjectClass() const { return GetCurrentObjectClass(); }
    const TypeInfo* PrepareObjectClass() const { return GetPrepareObjectClass(); }
    TNLCustomNode* UntypedObject() const { return GetUntypedObject(); }
    TNLCustomNode* UntypedCurrentObject() const { return GetUntypedCurrentObject(); }
    TNLCustomNode* UntypedPrepareObject() const { return GetUntypedPrepareObject(); }
};

} // namespace nlib
