#pragma once

#include <QString>
#include "nlib/core/TNLSuperValueT.h"

#include <cstdint>

namespace nlib {

extern template class TNLSuperValueT<QString>;

/// A text of any length; its text is the text itself.
class TNLSVString : public TNLSuperValueT<QString> {
    NL_OBJECT(TNLSVString, TNLSuperValueT<QString>)
public:
    using TNLSuperValueT<QString>::TNLSuperValueT;
};

} // namespace nlib
