#pragma once

#include "nlib/core/TNLSuperValueT.h"

#include <cstdint>

namespace nlib {

extern template class TNLSuperValueT<bool>;

/// A flag; its text is "False" or "True".
class TNLSVBoolean : public TNLSuperValueT<bool> {
    NL_OBJECT(TNLSVBoolean, TNLSuperValueT<bool>)
public:
    using TNLSuperValueT<bool>::TNLSuperValueT;
};

} // namespace nlib
