#include "nlib/util/StrToNumber.h"

#include "nlib/core/Exception.h"

#include <cstdint>
#include <limits>

namespace nlib {

namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

[[noreturn]] void InvalidInteger(QStringView text)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

} // namespace

int StrToInt(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    if (i == n)
        InvalidInteger(text);
    int64_t value = 0;
    for (; i < n; ++i) {
        if (!IsDigit(text[i]))
            InvalidInteger(text);
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > int64_t(std::numeric_limits<int>::max()) + 1)
            InvalidInteger(text);
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max())
        InvalidInteger(text);
    return static_cast<int>(value);
}

} // namespace nlib
