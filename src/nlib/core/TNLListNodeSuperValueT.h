#pragma once

#include "nlib/core/ListValueEdits.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/core/TNLSuperValue.h"


namespace nlib {

class TNLBinReader;
class TNLBinWriter;

/// A property value owning a typed list of sub-objects (TNLListNode<T>): a committed and a
/// prepared list, both with the value's owner as parent. The first change of an update
/// starts the prepared list with the committed one's stored state and its very children,
/// shared (unless the change is Clear); children added in an update are prepared as changed,
/// commit swaps the two lists, a child deleted is freed when the change is taken, one added
/// when it is refused, and between updates the prepared list is empty. Stored as the prepared, then the committed list
/// ahead of the value's stored fields.
///
/// Registered as "NLib5.SuperValue.TNLListNodeSuperValue<Unit.T>": NL_INSTANTIATE_LIST_NODE(T)
/// and NL_INSTANTIATE_LIST_NODE_SUPER_VALUE(T) (nlib/core/TNLListNodeSuperValueTRtti.h).
template<class T>
class TNLListNodeSuperValueT : public TNLSuperValue {
    NL_TEMPLATE_OBJECT(TNLListNodeSuperValueT, TNLSuperValue)
public:
    /// Without owner no lists are made (the stream gives them).
    explicit TNLListNodeSuperValueT(TNLCustomNode* owner = nullptr) : TNLSuperValue(owner) { MakeLists(); }
    TNLListNodeSuperValueT(TNLCustomNode* owner, const TNLValidateEvent& validate) : TNLSuperValue(owner, validate)
    {
        MakeLists();
    }
    ~TNLListNodeSuperValueT() override
    {
        detail::ListValueFree(m_prepareList, m_currentList, m_prepared);
        delete m_prepareList;
        delete m_currentList;
    }

    /// The prepared list while IsPrepare, else the committed one.
    TNLListNode<T>* List() const { return IsPrepare() ? m_prepareList : m_currentList; }
    TNLListNode<T>* CurrentList() const { return m_currentList; }
    TNLListNode<T>* PrepareList() const { return m_prepareList; }
    int32_t Count() const { return List() ? List()->GetCount() : 0; }
    T* Items(int32_t index) const { return List()->GetListItem(index); }

    /// The list operations on the prepared list, each inside a change; none when refused.
    T* Add();
    T* Add(T* child);
    T* Insert(int32_t index);
    T* Insert(int32_t index, T* child);
    /// Deletes when the prepared list agrees.
    void Delete(int32_t index);
    /// Empties the prepared list without copying the committed one first.
    void Clear();
    void MoveUp(int32_t index);
    void MoveDown(int32_t index);
    void Exchange(int32_t from, int32_t to);
    /// Stores the caption and names both lists after it.
    void SetCaption(const QString& caption) override;

    void InitPrepareValue() override;
    /// List while it is not among the owner's children.
    TNLCustomNode* OutsideNode() const override;
    void Commit() override;
    /// Also puts the prepared list's own stored state back as it was before the update.
    void Rollback() override;
    void ClearInit() override;

    void RTTI_PreSave(TNLBinWriter& writer, bool& done);
    void RTTI_PreLoad(TNLBinReader& reader, bool& done);

private:
    void MakeLists()
    {
        if (!Owner())
            return;
        m_prepareList = new TNLListNode<T>(Owner());
        m_currentList = new TNLListNode<T>(Owner());
    }
    template<class F> T* Added(F add);
    template<class F> void Changed(F change);

    bool m_clearMode = false;
    TNLListNode<T>* m_prepareList = nullptr;
    TNLListNode<T>* m_currentList = nullptr;
    detail::ListValuePrepared m_prepared;
};

} // namespace nlib
