#pragma once

#include "nlib/util/Exception.h"

namespace nlib {
namespace geom2d {

/// Raises the family's general error with a fixed English text.
[[noreturn]] void RaiseError(const char16_t* message);
/// Raises EAssertionFailed "Assertion fehlgeschlagen (<unit>.pas, Zeile <line>)".
[[noreturn]] void RaiseAssertion(const char16_t* unit, int line);

} // namespace geom2d
} // namespace nlib
