#pragma once

#include "nlib/core/TObject.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace nlib {

class TNLSuperValue;

/// The property values of one node, owned by the node. Values stand by SortIndex, equal
/// indexes in creation order; the value handler moves values that validated to the front, and
/// that order stays for the next update. Freeing the list frees the values.
class TNLSuperValueList : public TObject {
    NL_OBJECT(TNLSuperValueList, TObject)
public:
    TNLSuperValueList() = default;
    ~TNLSuperValueList() override;

    int32_t Count() const { return int32_t(m_list.size()); }
    /// EListError outside 0..Count-1. Inline, as Exchange: the value handler's sweeps call both
    /// for every value of the tree several times per change.
    TNLSuperValue* GetSuperValue(int32_t index) const
    {
        if (index < 0 || index >= Count())
            IndexError(index);
        return m_list[size_t(index)];
    }
    TNLSuperValue* SuperValue(int32_t index) const { return GetSuperValue(index); }
    /// Inserts before the first value whose SortIndex is greater.
    void Add(TNLSuperValue* superValue);
    /// Removes every entry of the value (it is not freed).
    void Delete(const TNLSuperValue* superValue);
    /// EListError for an index outside the list.
    void Exchange(int32_t index1, int32_t index2)
    {
        if (index1 < 0 || index1 >= Count())
            IndexError(index1);
        if (index2 < 0 || index2 >= Count())
            IndexError(index2);
        std::swap(m_list[size_t(index1)], m_list[size_t(index2)]);
    }

private:
    [[noreturn]] static void IndexError(int32_t index);

    std::vector<TNLSuperValue*> m_list;
};

} // namespace nlib
