#pragma once

#include "nlib/util/Exception.h"
#include "nlib/core/TNLCustomListNode.h"

#include <algorithm>
#include <vector>

namespace nlib {

/// Throws EListError "Listenindex außerhalb des gültigen Bereichs (%d)".
[[noreturn]] void RaiseListIndexError(int32_t index);

/// The list node that stores its children: it owns them (Delete, DeleteAll, Clear and its
/// destruction free them, Remove hands one back) and writes them ahead of its stored fields.
/// Every typed list of the system is an instance (or a descendant of one) for its child class.
///
/// Instances are registered as "NLib5Classes.TNLListNode<Unit.T>": include
/// nlib/core/TNLListNodeRtti.h in one .cpp and write NL_INSTANTIATE_LIST_NODE(T) there.
template<class T>
class TNLListNode : public TNLCustomListNodeT<T> {
    NL_TEMPLATE_OBJECT(TNLListNode, TNLCustomListNodeT<T>)
public:
    explicit TNLListNode(TNLCustomNode* parent = nullptr) : TNLCustomListNodeT<T>(parent) {}
    /// Frees the children in index order.
    ~TNLListNode() override
    {
        for (size_t i = 0; i < m_list.size(); ++i)
            delete m_list[i];
    }

    int32_t GetCount() const override { return int32_t(m_list.size()); }
    /// EListError outside 0 .. count - 1.
    TNLCustomNode* GetItem(int32_t index) const override
    {
        if (index < 0 || index >= GetCount())
            RaiseListIndexError(index);
        return m_list[size_t(index)];
    }

    void ListInsert(int32_t index, TNLCustomNode* child) override
    {
        if (index < 0 || index > GetCount())
            RaiseListIndexError(index);
        m_list.insert(m_list.begin() + index, child);
    }
    void ListReserve(int32_t count) override { m_list.reserve(m_list.size() + size_t(std::max(count, 0))); }
    void ListDelete(int32_t index) override
    {
        TNLCustomNode* child = GetItem(index);
        m_list.erase(m_list.begin() + index);
        this->ReleaseChild(child);
    }
    void ListRemove(int32_t index) override
    {
        TNLCustomNode* child = GetItem(index);
        child->SetParent(nullptr);
        m_list.erase(m_list.begin() + index);
    }
    void ListExchange(int32_t index1, int32_t index2) override
    {
        GetItem(index1);
        GetItem(index2);
        std::swap(m_list[size_t(index1)], m_list[size_t(index2)]);
    }
    /// Stream hooks: the children go ahead of the stored fields.
    void RTTI_PreSave(TNLBinWriter& writer, bool& done)
    {
        this->WriteChildren(writer);
        done = false;
    }
    void RTTI_PreLoad(TNLBinReader& reader, bool& done)
    {
        this->ReadChildren(reader);
        done = false;
    }

    void ListMove(int32_t curIndex, int32_t newIndex) override
    {
        GetItem(curIndex);
        GetItem(newIndex);
        auto first = m_list.begin();
        if (curIndex < newIndex)
            std::rotate(first + curIndex, first + curIndex + 1, first + newIndex + 1);
        else if (curIndex > newIndex)
            std::rotate(first + newIndex, first + curIndex, first + curIndex + 1);
    }

private:
    std::vector<TNLCustomNode*> m_list;
};

} // namespace nlib
