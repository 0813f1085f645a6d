#pragma once

#include "nlib/core/TNLSuperValueT.h"
#include "nlib/math/TNLMatrix3D.h"

namespace nlib {

extern template class TNLSuperValueT<TNLMatrix3D>;

/// A placement matrix; its text has one group "(m11 m12 m13 m14)" per row, two decimals each.
class TNLSVMatrix3D : public TNLSuperValueT<TNLMatrix3D> {
    NL_OBJECT(TNLSVMatrix3D, TNLSuperValueT<TNLMatrix3D>)
public:
    using TNLSuperValueT<TNLMatrix3D>::TNLSuperValueT;
    /// EInvalidCast for a value that is no TNLMatrix3D.
    QString ValueToText(const TValue& value) const override;
};

} // namespace nlib
