#pragma once

#include "nlib/core/TNLSuperValueT.h"
#include "nlib/math/TNLRangeList.h"

namespace nlib {

extern template class TNLSuperValueT<TNLRangeList>;

/// Ranges by centre and width; its text is the count and at most twenty ranges: 1[(50,00; 100,00)].
class TNLSVRangeList : public TNLSuperValueT<TNLRangeList> {
    NL_OBJECT(TNLSVRangeList, TNLSuperValueT<TNLRangeList>)
public:
    using TNLSuperValueT<TNLRangeList>::TNLSuperValueT;
    /// EInvalidCast for a value that is no TNLRangeList.
    QString ValueToText(const TValue& value) const override;
};

} // namespace nlib
