#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLSuperValueT.h"

#include <cstdint>

namespace nlib {

extern template class TNLSuperValueT<TNLSide>;

/// A side of a body; its text is the side's name ("Above" ... "Right").
class TNLSVSide : public TNLSuperValueT<TNLSide> {
    NL_OBJECT(TNLSVSide, TNLSuperValueT<TNLSide>)
public:
    using TNLSuperValueT<TNLSide>::TNLSuperValueT;
};

} // namespace nlib
