#include "nlib/core/ListValueEdits.h"

#include "nlib/core/TNLCustomListNode.h"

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
    if (index >= 0 && index < list.GetCount() - 1)
        list.Exchange(index, index + 1);
}

void ListValueExchange(TNLCustomListNode& list, int32_t from, int32_t to)
{
    if (list.IsValidIndex(from) && list.IsValidIndex(to))
        list.Exchange(from, to);
}

} // namespace nlib::detail
