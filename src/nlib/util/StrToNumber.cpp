/*
 * Reads an integer in one pass over the text: blanks, sign, prefix, digits. TryStrToInt does the
 * parsing and writes its result only when the whole text has been accepted; the other two
 * functions turn its false into a default value or an exception.
 */
#include "nlib/util/StrToNumber.h"

#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"

namespace nlib {

namespace {

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

bool TryStrToInt(QStringView text, int32_t& value)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    bool hex = false;
    if (i < n && text[i] == u'$') {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    } else if (i < n && (text[i] == u'x' || text[i] == u'X')) {
        hex = true;
        ++i;
    }
    // Refuses a text with no digits left to read: empty, blanks only, a lone sign or a bare prefix
    // such as "$".
    if (i >= n)
        return false;

    uint64_t v = 0;
    if (hex) {
        for (; i < n; ++i) {
            const int d = HexDigit(text[i]);
            if (d < 0)
                return false;
            v = v * 16 + static_cast<uint64_t>(d);
            // Testing after each digit keeps v within 32 bits before the next multiplication, so
            // the 64-bit sum cannot overflow. The value is bounded, not the digit count, so
            // leading zeros do no harm.
            if (v > 0xFFFFFFFFull)
                return false;
        }
        const uint32_t bits = static_cast<uint32_t>(v);
        // Negating as unsigned wraps instead of overflowing: "-$1" becomes 0xFFFFFFFF, which is
        // -1, and "-$FFFFFFFF" becomes 1.
        value = static_cast<int32_t>(negative ? 0u - bits : bits);
        return true;
    }
    // The negative range reaches one further, so "-2147483648" is accepted and "2147483648" is
    // not.
    const uint64_t limit = negative ? 2147483648ull : 2147483647ull;
    for (; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u < u'0' || u > u'9')
            return false;
        v = v * 10 + (u - u'0');
        if (v > limit)
            return false;
    }
    // Negated in 64 bits because 2147483648 itself does not fit an int32_t.
    value = negative ? static_cast<int32_t>(-static_cast<int64_t>(v)) : static_cast<int32_t>(v);
    return true;
}

int32_t StrToIntDef(QStringView text, int32_t defaultValue)
{
    int32_t v = 0;
    return TryStrToInt(text, v) ? v : defaultValue;
}

int32_t StrToInt(QStringView text)
{
    int32_t v = 0;
    if (!TryStrToInt(text, v))
        throw EConvertError(Format(u"'%s' is not a valid integer value", {text.toString()}));
    return v;
}

} // namespace nlib
