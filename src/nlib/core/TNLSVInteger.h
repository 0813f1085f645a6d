#pragma once

#include "nlib/core/TNLSuperValueT.h"

#include <cstdint>

namespace nlib {

extern template class TNLSuperValueT<int32_t>;

/// A whole number (32-bit signed); its text is the decimal number.
class TNLSVInteger : public TNLSuperValueT<int32_t> {
    NL_OBJECT(TNLSVInteger, TNLSuperValueT<int32_t>)
public:
    using TNLSuperValueT<int32_t>::TNLSuperValueT;
};

} // namespace nlib
