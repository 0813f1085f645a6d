#pragma once

#include "nlib/core/TNLEnumSuperValueT.h"

#include <cstdint>

namespace nlib {

extern template class TNLSVEnumItemT<double>;
extern template class TNLSVEnumListT<double>;
extern template class TNLEnumSuperValueT<double>;

/// The choices of a floating-point number; a choice matches only its exact value.
class TNLSVDoubleEnum : public TNLEnumSuperValueT<double> {
    NL_OBJECT(TNLSVDoubleEnum, TNLEnumSuperValueT<double>)
public:
    using TNLEnumSuperValueT<double>::TNLEnumSuperValueT;
};

} // namespace nlib
