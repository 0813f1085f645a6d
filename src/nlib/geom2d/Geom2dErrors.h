#pragma once

#include "nlib/core/Exception.h"

namespace nlib {

/// An internal consistency check of the plane geometry failed (for example an arc accessor used
/// on a straight segment). The message names the unit and line of the check.
class EAssertionFailed : public Exception {
public:
    using Exception::Exception;
};

namespace geom2d {

/// Raises the family's general error with a fixed English text.
[[noreturn]] void RaiseError(const char16_t* message);
/// Raises EAssertionFailed "Assertion fehlgeschlagen (<unit>.pas, Zeile <line>)".
[[noreturn]] void RaiseAssertion(const char16_t* unit, int line);

} // namespace geom2d
} // namespace nlib
