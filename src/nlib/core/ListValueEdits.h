#pragma once

/// The edits the untyped and the typed list values make on their prepared list. An index the
/// edit cannot use leaves the list as it is; the value's change is made all the same.

#include <cstdint>

namespace nlib {

class TNLCustomListNode;

namespace detail {

/// Deletes when the list agrees.
void ListValueDelete(TNLCustomListNode& list, int32_t index);
/// Index 1 .. Count - 1 moves one up.
void ListValueMoveUp(TNLCustomListNode& list, int32_t index);
/// Index 0 .. Count - 2 moves one down.
void ListValueMoveDown(TNLCustomListNode& list, int32_t index);
/// Both indexes of the list: the two exchange.
void ListValueExchange(TNLCustomListNode& list, int32_t from, int32_t to);

} // namespace detail
} // namespace nlib
