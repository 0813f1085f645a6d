#pragma once

#include "nlib/core/TObject.h"

#include <cstdint>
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
    /// EListError outside 0..Count-1.
    TNLSuperValue* GetSuperValue(int32_t index) const;
    TNLSuperValue* SuperValue(int32_t index) const { return GetSuperValue(index); }
    /// Inserts before the first value whose SortIndex is greater.
    void Add(TNLSuperValue* superValue);
    /// Removes every entry of the value (it is not freed).
    void Delete(const TNLSuperValue* superValue);
    /// EListError for an index outside the list.
    void Exchange(int32_t index1, int32_t index2);

private:
    std::vector<TNLSuperValue*> m_list;
};

} // namespace nlib
