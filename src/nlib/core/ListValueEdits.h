#pragma once

/// The edits the untyped and the typed list values make on their prepared list. An index the
/// edit cannot use leaves the list as it is; the value's change is made all the same.

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace nlib {

class TNLCustomListNode;
class TNLCustomNode;

namespace detail {

/// Deletes when the list agrees.
void ListValueDelete(TNLCustomListNode& list, int32_t index);
/// Index 1 .. Count - 1 moves one up.
void ListValueMoveUp(TNLCustomListNode& list, int32_t index);
/// Index 0 .. Count - 2 moves one down.
void ListValueMoveDown(TNLCustomListNode& list, int32_t index);
/// Both indexes of the list: the two exchange.
void ListValueExchange(TNLCustomListNode& list, int32_t from, int32_t to);

/// What a list value holds beside its two lists while an update prepares it: whether the
/// prepared list shares the committed children, the shared children it deleted, and the
/// prepared list's own stored state of before the update (empty: none kept).
struct ListValuePrepared {
    bool Shared = false;
    std::vector<TNLCustomNode*> Deleted;
    QByteArray Kept;
};

/// The steps the untyped and the typed list values take on their two lists.
/// The first change of an update: keeps the prepared list's own stored state, then (unless in
/// clear mode) starts the prepared list from the committed one, sharing its children.
void ListValueInitPrepare(TNLCustomListNode* prepare, TNLCustomListNode* current, bool clearMode,
                          ListValuePrepared& state);
/// Ends a sharing of the committed children, if any, and empties the prepared list.
void ListValueDropPrepared(TNLCustomListNode& prepare, TNLCustomListNode* current, ListValuePrepared& state);
/// After a refused change: the prepared list empty, with its own stored state of before.
void ListValueRollback(TNLCustomListNode* prepare, TNLCustomListNode* current, ListValuePrepared& state);
/// After the update, taken or refused: the prepared list empty, nothing kept.
void ListValueClearInit(TNLCustomListNode* prepare, TNLCustomListNode* current, ListValuePrepared& state);
/// The value freed: the committed children are the committed list's alone again.
void ListValueFree(TNLCustomListNode* prepare, TNLCustomListNode* current, ListValuePrepared& state);

/// The prepared list as the stream carries it, before an update changes it: the list node's own
/// stored state (its values included), which a refused change puts back with ListValueRestore.
QByteArray ListValueKeep(TNLCustomListNode& prepare);
void ListValueRestore(TNLCustomListNode& prepare, const QByteArray& kept);

/// The first change of a list value in an update: the prepared list takes the committed list's
/// stored state and holds the committed children themselves, not copies of them. While the
/// update runs they answer the prepared list as their parent, and a child deleted from it is
/// kept in `deleted` instead of being freed. Their values have a prepared and a committed side
/// of their own, so a refused change still leaves them as they were. False (nothing shared)
/// for a link list, whose children belong elsewhere: that one is copied as before.
bool ListValueShare(TNLCustomListNode& prepare, TNLCustomListNode& current, std::vector<TNLCustomNode*>& deleted);
/// The end of a shared update, taken or refused, once `current` is the list that stays: its
/// children are its own again, with it as their parent. What else the prepared list holds was
/// made in the update (refused) or deleted by it (taken) and is left in it to be freed with the
/// prepared list's Clear; of the deleted children those that `current` does not hold and the
/// prepared list does not free are freed here.
void ListValueEndShare(TNLCustomListNode& prepare, TNLCustomListNode& current, std::vector<TNLCustomNode*>& deleted);

} // namespace detail
} // namespace nlib
