#pragma once

#include "nlib/core/TNLSuperValueT.h"
#include "nlib/math/TNLPoint3dArray.h"

namespace nlib {

extern template class TNLSuperValueT<TNLPoint3dArray>;

/// A list of points. The array is shared: after a commit both sides hold the same array, and changing the elements of an array read from the value changes the value; a new list is set by assigning a new array. Its text is the count and at most ten points.
class TNLSVPoint3dArray : public TNLSuperValueT<TNLPoint3dArray> {
    NL_OBJECT(TNLSVPoint3dArray, TNLSuperValueT<TNLPoint3dArray>)
public:
    using TNLSuperValueT<TNLPoint3dArray>::TNLSuperValueT;
    /// EInvalidCast for a value that is no TNLPoint3dArray.
    QString ValueToText(const TValue& value) const override;
};

} // namespace nlib
