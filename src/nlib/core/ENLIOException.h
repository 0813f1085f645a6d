#pragma once

#include "nlib/util/Exception.h"

namespace nlib {

/// Errors of the object streams. Format violations carry "Read Error: " or "Write Error: " in
/// front and the stream position in parentheses at the end.
class ENLIOException : public Exception {
public:
    using Exception::Exception;
};

} // namespace nlib
