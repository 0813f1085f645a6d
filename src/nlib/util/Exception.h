#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace nlib {

/// Base of every exception class of the system: it carries a message text. what() gives the
/// message in UTF-8.
class Exception : public std::exception {
public:
    explicit Exception(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    const QString& Message() const noexcept { return m_message; }
    void SetMessage(const QString& message)
    {
        m_message = message;
        m_utf8 = message.toUtf8();
    }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

/// A conversion between incompatible types (dynamic values, casts by name).
class EInvalidCast : public Exception {
public:
    using Exception::Exception;
};

/// Failed conversion of a text to a number or date.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

/// An invalid floating-point operation (rounding NaN or a value outside the integer range).
class EInvalidOp : public Exception {
public:
    using Exception::Exception;
};

/// A failed internal check that bad data can reach ("Assertion fehlgeschlagen").
class EAssertionFailed : public Exception {
public:
    using Exception::Exception;
};

/// A floating-point division by zero (parallel lines crossed, a degenerate transformation).
class EZeroDivide : public Exception {
public:
    using Exception::Exception;
};

/// Index or argument outside its range.
class EArgumentOutOfRange : public Exception {
public:
    using Exception::Exception;
};

/// Index outside a list (the message is cListIndexError).
class EListError : public Exception {
public:
    using Exception::Exception;
};

/// An index outside a list, formatted with the index: the message of EListError and of the
/// string list's EStringListError.
inline constexpr char16_t cListIndexError[] = u"Listenindex außerhalb des gültigen Bereichs (%d)";

} // namespace nlib
