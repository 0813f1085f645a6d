#pragma once

#include "nlib/util/CachedCast.h"
#include "nlib/core/TNLLinkList.h"
#include "nlib/core/TNLListNode.h"

namespace nlib {

/// A list node whose children are the objects of a link list: they stay in the owner's
/// segments and are never freed by the node; inserting counts a reference, deleting and
/// removing release it. Only the link list is stored, ahead of the node's stored fields.
/// Instances: NL_INSTANTIATE_LINK_LIST_NODE(T) next to NL_INSTANTIATE_LINK_LIST(T)
/// (nlib/core/TNLLinkRtti.h).
template<class T>
class TNLLinkListNode : public TNLCustomListNodeT<T> {
    NL_TEMPLATE_OBJECT(TNLLinkListNode, TNLCustomListNodeT<T>)
public:
    explicit TNLLinkListNode(TNLCustomNode* parent = nullptr)
        : TNLCustomListNodeT<T>(parent), m_list(new TNLLinkList<T>(this)) {}
    ~TNLLinkListNode() override { delete m_list; }

    TNLLinkList<T>& List() const { return *m_list; }
    int32_t GetCount() const override { return m_list->GetCount(); }
    TNLCustomNode* GetItem(int32_t index) const override
    {
        if (index < 0 || index >= GetCount())
            RaiseListIndexError(index);
        return CachedCast<TNLCustomNode>(m_list->GetObj(index));
    }
    bool IsLinkList() const override { return true; }
    /// In range, and not an object that more than this entry refers to.
    bool IsValidIndex(int32_t index) const override
    {
        return TNLCustomListNodeT<T>::IsValidIndex(index) && m_list->GetRefCount(index) <= 1;
    }
    void ListInsert(int32_t index, TNLCustomNode* child) override { m_list->Insert(index, child); }
    void ListDelete(int32_t index) override { m_list->Delete(index); }
    void ListRemove(int32_t index) override { m_list->Delete(index); }
    void ListExchange(int32_t index1, int32_t index2) override { m_list->Exchange(index1, index2); }
    /// Neighbour exchanges, so that the entries between shift by one place.
    void ListMove(int32_t curIndex, int32_t newIndex) override
    {
        for (int32_t i = curIndex; i < newIndex; ++i)
            m_list->Exchange(i, i + 1);
        for (int32_t i = curIndex; i > newIndex; --i)
            m_list->Exchange(i, i - 1);
    }
    using TNLCustomNode::IndexOf;
    int32_t IndexOf(int64_t linkID) const { return m_list->IndexOf(linkID); }
    /// 0 when the ID is not listed, else the owner's count of it.
    int32_t GetRefCount(int64_t linkID) const
    {
        const int32_t i = m_list->IndexOf(linkID);
        return i < 0 ? 0 : m_list->GetRefCount(i);
    }

    void RTTI_PreSave(TNLBinWriter& writer, bool& done)
    {
        m_list->RTTI_PreSave(writer, done);
        done = false;
    }
    void RTTI_PreLoad(TNLBinReader& reader, bool& done)
    {
        m_list->RTTI_PreLoad(reader, done);
        done = false;
    }

private:
    TNLLinkList<T>* m_list;
};

} // namespace nlib
