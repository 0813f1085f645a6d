/*
 * Edits the list behind a list value and manages its prepared copy. ListValueInitPrepare keeps the
 * old bytes of the prepared list and then fills it from the current one, by sharing the child
 * nodes where possible and by copying otherwise. Rollback, ClearInit and Free end that state, and
 * a share has to end before either list frees its nodes.
 */
#include "nlib/core/ListValueEdits.h"

#include "nlib/core/TNLCustomListNode.h"
#include "nlib/core/TNLIO.h"

#include <QBuffer>

#include <unordered_set>
#include <utility>

namespace nlib::detail {

void ListValueDelete(TNLCustomListNode& list, int32_t index)
{
    if (list.CanDelete(index))
        list.Delete(index);
}

void ListValueMoveUp(TNLCustomListNode& list, int32_t index)
{
    if (index > 0 && index < list.GetCount())
        list.Exchange(index, index - 1);
}

void ListValueMoveDown(TNLCustomListNode& list, int32_t index)
{
    // In an empty list the bound is -1, so no index passes.
    if (index >= 0 && index < list.GetCount() - 1)
        list.Exchange(index, index + 1);
}

void ListValueExchange(TNLCustomListNode& list, int32_t from, int32_t to)
{
    if (list.IsValidIndex(from) && list.IsValidIndex(to))
        list.Exchange(from, to);
}

QByteArray ListValueKeep(TNLCustomListNode& prepare)
{
    QBuffer memory;
    memory.open(QIODevice::ReadWrite);
    TNLIO::Save(&memory, &prepare, TNLStreamTyp::Bin);
    return memory.data();
}

void ListValueRestore(TNLCustomListNode& prepare, const QByteArray& kept)
{
    if (kept.isEmpty())
        return;
    QBuffer memory;
    memory.setData(kept);
    memory.open(QIODevice::ReadOnly);
    TObject* self = &prepare;
    TNLIO::Load(&memory, self);
}

bool ListValueShare(TNLCustomListNode& prepare, TNLCustomListNode& current, std::vector<TNLCustomNode*>& deleted)
{
    if (current.IsLinkList() || prepare.IsLinkList())
        return false;
    prepare.LoadWithoutChildren(&current);
    const int32_t n = current.GetCount();
    prepare.ListReserve(n);
    for (int32_t i = 0; i < n; ++i) {
        TNLCustomNode* child = current.GetItem(i);
        prepare.ListInsert(prepare.GetCount(), child);
        // Each child now stands in both lists but has one parent, the prepared list, until
        // ListValueEndShare gives it back.
        child->SetParent(&prepare);
    }
    // A node deleted from the prepared list may still stand in the current one, so it is collected
    // instead of freed.
    prepare.KeepDeletedIn(&deleted);
    return true;
}

void ListValueEndShare(TNLCustomListNode& prepare, TNLCustomListNode& current, std::vector<TNLCustomNode*>& deleted)
{
    prepare.KeepDeletedIn(nullptr);
    current.KeepDeletedIn(nullptr); // after a commit the two have changed places
    std::unordered_set<TNLCustomNode*> kept;
    kept.reserve(size_t(current.GetCount()));
    for (int32_t i = 0; i < current.GetCount(); ++i)
        kept.insert(current.GetItem(i));
    // Nodes held by both lists stay with the current one. Running backwards keeps the remaining
    // indexes valid.
    for (int32_t i = prepare.GetCount() - 1; i >= 0; --i)
        if (kept.count(prepare.GetItem(i)))
            prepare.ListRemove(i);
    // ListRemove cleared the parents
    for (int32_t i = 0; i < current.GetCount(); ++i)
        current.GetItem(i)->SetParent(&current);
    std::unordered_set<TNLCustomNode*> own;
    for (int32_t i = 0; i < prepare.GetCount(); ++i)
        own.insert(prepare.GetItem(i));
    std::vector<TNLCustomNode*> gone;
    gone.swap(deleted);
    std::unordered_set<TNLCustomNode*> freed;
    // Frees only nodes that neither list holds, and each once even if collected twice. With A and
    // B shared, B deleted and C added, an abandoned edit leaves B in the current list; after a
    // commit B is still in the prepared one. Both times B is skipped here.
    for (TNLCustomNode* child : gone)
        if (!kept.count(child) && !own.count(child) && freed.insert(child).second)
            delete child;
}

void ListValueInitPrepare(TNLCustomListNode* prepare, TNLCustomListNode* current, bool clearMode,
                          ListValuePrepared& state)
{
    // Only the first call records the bytes, so repeated preparation still rolls back to the
    // earliest state.
    if (prepare && state.Kept.isEmpty())
        state.Kept = ListValueKeep(*prepare);
    if (clearMode || !prepare || !current)
        return;
    // Ends the earlier share first; otherwise the same children would be inserted a second time.
    if (state.Shared)
        ListValueDropPrepared(*prepare, current, state);
    if (ListValueShare(*prepare, *current, state.Deleted))
        state.Shared = true;
    else
        prepare->LoadFromObject(current);
}

void ListValueDropPrepared(TNLCustomListNode& prepare, TNLCustomListNode* current, ListValuePrepared& state)
{
    // Must come before Clear, which would otherwise act on nodes the current list still holds.
    if (state.Shared && current)
        ListValueEndShare(prepare, *current, state.Deleted);
    state.Shared = false;
    prepare.Clear();
}

void ListValueRollback(TNLCustomListNode* prepare, TNLCustomListNode* current, ListValuePrepared& state)
{
    if (state.Kept.isEmpty() || !prepare)
        return;
    ListValueDropPrepared(*prepare, current, state);
    // Taking the bytes out makes a second rollback do nothing and lets the next preparation record
    // afresh.
    ListValueRestore(*prepare, std::exchange(state.Kept, QByteArray()));
}

void ListValueClearInit(TNLCustomListNode* prepare, TNLCustomListNode* current, ListValuePrepared& state)
{
    state.Kept.clear();
    if (prepare)
        ListValueDropPrepared(*prepare, current, state);
}

void ListValueFree(TNLCustomListNode* prepare, TNLCustomListNode* current, ListValuePrepared& state)
{
    // Separates the lists without clearing the prepared one, unlike ListValueDropPrepared.
    if (state.Shared && prepare && current)
        ListValueEndShare(*prepare, *current, state.Deleted);
    state.Shared = false;
}

} // namespace nlib::detail
