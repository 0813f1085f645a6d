#pragma once

#include "nlib/core/TNLListNode.h"
#include "nlib/core/TNLSVLinkEnumItem.h"

namespace nlib {

/// The owned choices of an enumerated link value, searched by link ID from the last one down.
template<class T>
class TNLSVLinkEnumList : public TNLListNode<TNLSVLinkEnumItem<T>> {
    NL_TEMPLATE_OBJECT(TNLSVLinkEnumList, TNLListNode<TNLSVLinkEnumItem<T>>)
public:
    using TNLListNode<TNLSVLinkEnumItem<T>>::TNLListNode;

    /// The last item linking the ID; -1 when none (and for 0 only an item without object).
    int32_t IndexOf(int64_t linkID) const
    {
        for (int32_t i = this->GetCount() - 1; i >= 0; --i)
            if (this->GetListItem(i)->ItemLinkID() == linkID)
                return i;
        return -1;
    }
    int32_t IndexOf(const T* value) const { return IndexOf(value ? value->LinkID() : int64_t(0)); }
    bool Contain(int64_t linkID) const { return IndexOf(linkID) != -1; }
    bool Contain(const T* value) const { return IndexOf(value) != -1; }
};

} // namespace nlib
