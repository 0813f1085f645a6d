#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLEnumSuperValueT.h"

#include <cstdint>

namespace nlib {

extern template class TNLSVEnumItemT<TNLSide>;
extern template class TNLSVEnumListT<TNLSide>;
extern template class TNLEnumSuperValueT<TNLSide>;

/// The sides that fit, to choose a TNLSVSide from.
class TNLSVSideEnum : public TNLEnumSuperValueT<TNLSide> {
    NL_OBJECT(TNLSVSideEnum, TNLEnumSuperValueT<TNLSide>)
public:
    using TNLEnumSuperValueT<TNLSide>::TNLEnumSuperValueT;
};

} // namespace nlib
