#pragma once

#include "nlib/core/TNLCustomLinkList.h"
#include "nlib/core/TNLCustomObject.h"

namespace nlib {

/// A link list typed by the class T of its objects. Instances: NL_INSTANTIATE_LINK_LIST(T)
/// (nlib/core/TNLLinkRtti.h).
template<class T>
class TNLLinkList : public TNLCustomLinkList {
    NL_TEMPLATE_OBJECT(TNLLinkList, TNLCustomLinkList)
public:
    using TNLCustomLinkList::TNLCustomLinkList;
    const TypeInfo* GetLinkClass() const override { return &TypeOf<T>(); }
    /// The entry's object as T; none for an empty entry or an object of another class.
    T* TypedObject(int32_t index) { return dynamic_cast<T*>(GetObj(index)); }
    /// SetObj: the reference moves from the old object to the new one.
    void SetTypedObject(int32_t index, T* obj) { SetObj(index, obj); }
};

} // namespace nlib
