#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLSuperValueT.h"

#include <cstdint>

namespace nlib {

extern template class TNLSuperValueT<TNLPlane>;

/// A coordinate plane; its text is "XY", "XZ" or "YZ".
class TNLSVPlane : public TNLSuperValueT<TNLPlane> {
    NL_OBJECT(TNLSVPlane, TNLSuperValueT<TNLPlane>)
public:
    using TNLSuperValueT<TNLPlane>::TNLSuperValueT;
};

} // namespace nlib
