#pragma once

#include "nlib/core/TNLSuperValueT.h"
#include "nlib/math/TNLPoint3D.h"

namespace nlib {

extern template class TNLSuperValueT<TNLPoint3D>;

/// A point or direction; its text is "X=%.2f Y=%.2f Z=%.2f".
class TNLSVPoint3D : public TNLSuperValueT<TNLPoint3D> {
    NL_OBJECT(TNLSVPoint3D, TNLSuperValueT<TNLPoint3D>)
public:
    using TNLSuperValueT<TNLPoint3D>::TNLSuperValueT;
    /// EInvalidCast for a value that is no TNLPoint3D.
    QString ValueToText(const TValue& value) const override;
};

} // namespace nlib
