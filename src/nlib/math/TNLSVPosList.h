#pragma once

#include "nlib/core/TNLSuperValueT.h"
#include "nlib/math/TNLPosList.h"

namespace nlib {

extern template class TNLSuperValueT<TNLPosList>;

/// The positions along an axis; its text is the count and at most ten positions: 3[100,00; 250,50; 400,00].
class TNLSVPosList : public TNLSuperValueT<TNLPosList> {
    NL_OBJECT(TNLSVPosList, TNLSuperValueT<TNLPosList>)
public:
    using TNLSuperValueT<TNLPosList>::TNLSuperValueT;
    /// EInvalidCast for a value that is no TNLPosList.
    QString ValueToText(const TValue& value) const override;
};

} // namespace nlib
