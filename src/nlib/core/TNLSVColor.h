#pragma once

#include "nlib/core/UITypes.h"
#include "nlib/core/TNLSuperValueT.h"

#include <cstdint>

namespace nlib {

extern template class TNLSuperValueT<TColor>;

/// A colour; its content travels as Integer and its text is the decimal number.
class TNLSVColor : public TNLSuperValueT<TColor> {
    NL_OBJECT(TNLSVColor, TNLSuperValueT<TColor>)
public:
    using TNLSuperValueT<TColor>::TNLSuperValueT;
};

} // namespace nlib
