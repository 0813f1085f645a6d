#pragma once

#include "nlib/core/ListValueEdits.h"
#include "nlib/core/TNLSuperValue.h"

#include <cstdint>

namespace nlib {

class TNLBinReader;
class TNLBinWriter;
class TNLCustomListNode;

/// A property value holding a list of owned children: a committed and a prepared list node,
/// the second started on the first change of an update with the first one's stored state and
/// its very children, shared (unless that change is Clear), and taken over on commit. Reads go
/// to the prepared list while IsPrepare, else to the committed one; a child added in an update
/// is prepared as changed; a child deleted is freed when the change is taken, one added when it
/// is refused. Between updates the prepared list is empty.
class TNLListNodeSuperValue : public TNLSuperValue {
    NL_OBJECT(TNLListNodeSuperValue, TNLSuperValue)
public:
    /// Without lists (the stream gives them).
    using TNLSuperValue::TNLSuperValue;
    /// Both lists made as `listNodeClass` under `parent`; Exception for a class that is no
    /// list node creatable under that parent.
    TNLListNodeSuperValue(TNLCustomNode* owner, TNLCustomNode* parent, const TypeInfo& listNodeClass,
                          const TNLValidateEvent& validate);
    ~TNLListNodeSuperValue() override;

    TNLCustomListNode* List() const { return IsPrepare() ? m_prepareList : m_currentList; }
    TNLCustomListNode* CurrentList() const { return m_currentList; }
    TNLCustomListNode* PrepareList() const { return m_prepareList; }
    int32_t Count() const;

    /// The list operations on the prepared list, each inside a change; none when refused.
    TNLCustomNode* Add();
    TNLCustomNode* Add(const TypeInfo* childClass);
    TNLCustomNode* Add(TNLCustomNode* child);
    TNLCustomNode* Insert(int32_t index);
    TNLCustomNode* Insert(int32_t index, const TypeInfo* childClass);
    TNLCustomNode* Insert(int32_t index, TNLCustomNode* child);
    /// Deletes when the prepared list agrees.
    void Delete(int32_t index);
    /// Empties the prepared list without copying the committed one first.
    void Clear();
    /// Index out of 1 .. Count - 1 (MoveUp), 0 .. Count - 2 (MoveDown) or of the list
    /// (Exchange): nothing moves, but the change is still made.
    void MoveUp(int32_t index);
    void MoveDown(int32_t index);
    void Exchange(int32_t from, int32_t to);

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
    template<class F> TNLCustomNode* Added(F add);
    template<class F> void Changed(F change);

    bool m_clearMode = false;
    TNLCustomListNode* m_prepareList = nullptr;
    TNLCustomListNode* m_currentList = nullptr;
    detail::ListValuePrepared m_prepared;
};

} // namespace nlib
