#pragma once

#include "nlib/core/TNLEnumSuperValueT.h"

#include <cstdint>

namespace nlib {

extern template class TNLSVEnumItemT<int32_t>;
extern template class TNLSVEnumListT<int32_t>;
extern template class TNLEnumSuperValueT<int32_t>;

/// The choices of a whole number (chamber indices, counts ...).
class TNLSVIntegerEnum : public TNLEnumSuperValueT<int32_t> {
    NL_OBJECT(TNLSVIntegerEnum, TNLEnumSuperValueT<int32_t>)
public:
    using TNLEnumSuperValueT<int32_t>::TNLEnumSuperValueT;
};

} // namespace nlib
