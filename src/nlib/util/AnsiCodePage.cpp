/*
 * Converts between 8-bit text and UTF-16, with one table for the 32 bytes where the code page
 * differs from Latin-1; reading indexes the table and writing searches it.
 */
#include "nlib/util/AnsiCodePage.h"

namespace nlib {

namespace {

// Characters of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QString AnsiToString(QByteArrayView bytes)
{
    QString result(bytes.size(), Qt::Uninitialized);
    QChar* out = result.data();
    for (const char c : bytes) {
        // A plain char may be signed, and a byte such as 0x80 would then be negative and miss the
        // range test.
        const auto b = static_cast<unsigned char>(c);
        *out++ = QChar(b >= 0x80 && b <= 0x9F ? kHighControls[b - 0x80] : char16_t(b));
    }
    return result;
}

QByteArray StringToAnsi(QStringView text)
{
    QByteArray result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        char b = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            b = static_cast<char>(u);
        } else if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i; // one character, one "?"
        } else {
            // The position in the table gives the byte: 0x2013 stands at index 22 and becomes
            // 0x96. Without a match, as for a lone surrogate, the "?" stays.
            for (int k = 0; k < 32; ++k) {
                if (kHighControls[k] == u) {
                    b = static_cast<char>(0x80 + k);
                    break;
                }
            }
        }
        result += b;
    }
    return result;
}

} // namespace nlib
