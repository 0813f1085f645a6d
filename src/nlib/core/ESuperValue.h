#pragma once

#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"

#include <cstdint>
#include <initializer_list>

namespace nlib {

/// Base of the errors of the property values: raised by the typed kinds for a value that
/// cannot be validated at all.
class ESuperValue : public Exception {
public:
    using Exception::Exception;
};

/// Raised by a validate callback to declare its value invalid: validation turns it into a
/// strict error message with this text and goes on.
class ESVInvalid : public ESuperValue {
public:
    using ESuperValue::ESuperValue;
};

/// A strict error: the change cannot be carried out.
class ESVStrictError : public ESuperValue {
public:
    using ESuperValue::ESuperValue;
};

/// An error with one of the model's numeric error codes; the value that catches it reports an
/// error message with that code.
class ESVError : public ESuperValue {
public:
    ESVError(int32_t errorID, const QString& message) : ESuperValue(message), m_errorID(errorID) {}
    static ESVError CreateFmt(int32_t errorID, QStringView format, std::initializer_list<FormatArg> args)
    {
        return ESVError(errorID, Format(format, args));
    }
    int32_t ErrorID() const noexcept { return m_errorID; }

private:
    int32_t m_errorID;
};

} // namespace nlib
