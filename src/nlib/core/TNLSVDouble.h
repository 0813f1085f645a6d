#pragma once

#include "nlib/core/TNLSuperValueT.h"

#include <cstdint>

namespace nlib {

extern template class TNLSuperValueT<double>;

/// A floating-point number; its text has two decimals and the default decimal separator.
class TNLSVDouble : public TNLSuperValueT<double> {
    NL_OBJECT(TNLSVDouble, TNLSuperValueT<double>)
public:
    using TNLSuperValueT<double>::TNLSuperValueT;
};

} // namespace nlib
