#pragma once

#include "nlib/core/TNLLinkList.h"

namespace tdb40 {

/// The object as a T when it is one, else none. The class is told by the registry's chain of
/// classes: the lists that every validation pass walks whole would otherwise spend most of
/// their time in the language's cast over the catalogue's deep hierarchy.
template<class T> T* LinkedAs(nlib::TNLCustomObject* obj)
{
    return obj && obj->InheritsFrom(T::StaticType()) ? static_cast<T*>(obj) : nullptr;
}

/// The object of entry `index` of a typed link list when it is a T, else none.
template<class T> T* LinkListItem(nlib::TNLLinkList<T>& list, int32_t index) { return LinkedAs<T>(list.GetObj(index)); }

} // namespace tdb40
