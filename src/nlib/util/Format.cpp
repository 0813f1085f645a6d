/*
 * Turns numbers into text and back, and expands printf-like format strings and placeholder masks,
 * with separators taken from a TFormatSettings. Finite floating-point output starts from decimal
 * digits held as a string with an exponent, which are then rounded by hand. Fixed decimals and
 * FormatFloat masks round the shortest round-trip digits, while %e, %g and FloatToStr round the
 * exact binary expansion, so the two groups can differ near a tie. Format reads its string once
 * from left to right; FormatFloat first picks and scans a mask section and then writes it. The
 * default settings are one process-wide object that SetDefaultFormatSettings overwrites.
 */
#include "nlib/util/Format.h"

#include "nlib/util/Exception.h"

#include <QList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace nlib {

namespace {

TFormatSettings MakeEnUS()
{
    TFormatSettings s;
    s.DecimalSeparator = u'.';
    s.ThousandSeparator = u',';
    s.DateSeparator = u'/';
    s.TimeSeparator = u':';
    // In the date and time formats "/" and ":" are replaced by the separators above when
    // FormatDateTime prints them.
    s.ShortDateFormat = QStringLiteral("M/d/yyyy");
    s.LongDateFormat = QStringLiteral("dddd, MMMM d, yyyy");
    s.ShortTimeFormat = QStringLiteral("h:nn AMPM");
    s.LongTimeFormat = QStringLiteral("h:nn:ss AMPM");
    s.TimeAMString = QStringLiteral("AM");
    s.TimePMString = QStringLiteral("PM");
    s.ShortMonthNames = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
                         QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
                         QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    s.LongMonthNames = {QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                        QStringLiteral("April"), QStringLiteral("May"), QStringLiteral("June"),
                        QStringLiteral("July"), QStringLiteral("August"), QStringLiteral("September"),
                        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    // Sunday comes first because FormatDateTime indexes the day names with DayOfWeek() - 1.
    s.ShortDayNames = {QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
                       QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat")};
    s.LongDayNames = {QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("Tuesday"),
                      QStringLiteral("Wednesday"), QStringLiteral("Thursday"), QStringLiteral("Friday"),
                      QStringLiteral("Saturday")};
    return s;
}

TFormatSettings MakeDeDE()
{
    TFormatSettings s;
    s.DecimalSeparator = u',';
    s.ThousandSeparator = u'.';
    s.DateSeparator = u'.';
    s.TimeSeparator = u':';
    // The dots here are literal text, so DateSeparator does not affect this format.
    s.ShortDateFormat = QStringLiteral("dd.mm.yyyy");
    s.LongDateFormat = QStringLiteral("dddd, d. mmmm yyyy");
    s.ShortTimeFormat = QStringLiteral("hh:nn");
    s.LongTimeFormat = QStringLiteral("hh:nn:ss");
    s.ShortMonthNames = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mrz"), QStringLiteral("Apr"),
                         QStringLiteral("Mai"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
                         QStringLiteral("Sep"), QStringLiteral("Okt"), QStringLiteral("Nov"), QStringLiteral("Dez")};
    s.LongMonthNames = {QStringLiteral("Januar"), QStringLiteral("Februar"), QString::fromUtf8("März"),
                        QStringLiteral("April"), QStringLiteral("Mai"), QStringLiteral("Juni"),
                        QStringLiteral("Juli"), QStringLiteral("August"), QStringLiteral("September"),
                        QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember")};
    s.ShortDayNames = {QStringLiteral("So"), QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"),
                       QStringLiteral("Do"), QStringLiteral("Fr"), QStringLiteral("Sa")};
    s.LongDayNames = {QStringLiteral("Sonntag"), QStringLiteral("Montag"), QStringLiteral("Dienstag"),
                      QStringLiteral("Mittwoch"), QStringLiteral("Donnerstag"), QStringLiteral("Freitag"),
                      QStringLiteral("Samstag")};
    return s;
}

// Starts as German on first use. References given out by DefaultFormatSettings point to this
// object and therefore see a later replacement.
TFormatSettings& DefaultSettingsStorage()
{
    static TFormatSettings s = MakeDeDE();
    return s;
}

constexpr int MaxFormatNumber = 100000;

// Never returns, which lets callers go on without a fallback value after a failed check.
[[noreturn]] void FormatError(QStringView fmt)
{
    throw EConvertError(QStringLiteral("Format '%1' invalid or incompatible with argument").arg(fmt));
}

// Expects bare digits; FixedText writes the sign itself, since a leading minus would count as a
// digit. A separator goes in where a multiple of three digits remains: "1234567" becomes
// "1,234,567" with a comma.
QString GroupThousands(const QString& integer, QChar sep)
{
    QString out;
    const qsizetype n = integer.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += sep;
        out += integer[i];
    }
    return out;
}

QString FixedText(double v, int decimals, const TFormatSettings& fs, bool thousands)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // The sign comes from the rounded digits, so -0.001 with two decimals gives 0.00 without a
    // minus.
    const DecimalDigits d = RoundToDecimals(v, decimals);
    QString out;
    if (d.negative)
        out += u'-';
    out += thousands ? GroupThousands(d.integer, fs.ThousandSeparator) : d.integer;
    if (decimals > 0) {
        out += fs.DecimalSeparator;
        out += d.fraction;
    }
    return out;
}

// Shortest round-trip digits of |v| (v finite, non-zero): value = 0.D * 10^exp10.
void ShortestDigits(double v, QString& digits, int& exp10)
{
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    const char* e = static_cast<const char*>(std::memchr(buf, 'e', static_cast<size_t>(res.ptr - buf)));
    digits.clear();
    for (const char* p = buf; p < e; ++p)
        if (*p != '.')
            digits += QLatin1Char(*p);
    int exponent = 0;
    // std::from_chars refuses a leading plus, so it is stepped over; a minus is read as part of
    // the number.
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, res.ptr, exponent);
    // The text has one digit before the point and 0.D has none: 1234.5 is 1.2345e+03, giving
    // digits 12345 and exp10 4.
    exp10 = exponent + 1;
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
}

// Every decimal digit of the binary value of |v| (v finite, non-zero): value = 0.D * 10^exp10.
// Rounding these once gives the value rounded, where rounding the shortest round-trip text
// would round twice. A double has at most 767 significant decimal digits.
void ExactDigits(double v, QString& digits, int& exp10)
{
    // Room for 767 digits, the point and an exponent of up to five characters.
    char buf[800];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 766);
    const char* e = static_cast<const char*>(std::memchr(buf, 'e', static_cast<size_t>(res.ptr - buf)));
    digits.clear();
    for (const char* p = buf; p < e; ++p)
        if (*p != '.')
            digits += QLatin1Char(*p);
    int exponent = 0;
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, res.ptr, exponent);
    exp10 = exponent + 1;
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
}

// Rounds the digit string to `count` significant digits, half away from zero; may bump exp10.
void RoundSignificant(QString& digits, int& exp10, int count)
{
    // Padding makes the result exactly count digits long in this branch too; count must be at
    // least 1.
    if (digits.size() <= count) {
        digits = digits.leftJustified(count, u'0');
        return;
    }
    const bool up = digits[count].unicode() >= u'5';
    digits.truncate(count);
    if (up) {
        // Carries through nines. For "9996" and count 3 the kept "999" turns into "000", the new
        // leading 1 gives "1000", cutting back gives "100", and exp10 grows by one to keep the
        // magnitude.
        int i = count - 1;
        while (i >= 0) {
            if (digits[i] == u'9') {
                digits[i] = u'0';
                --i;
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            digits.prepend(u'1');
            digits.truncate(count);
            ++exp10;
        }
    }
}

// The padding covers the digits without the sign: 5 with minDigits 3 and plusSign gives E+005.
QString ExponentText(int exponent, int minDigits, bool plusSign)
{
    QString out = QStringLiteral("E");
    if (exponent < 0)
        out += u'-';
    else if (plusSign)
        out += u'+';
    out += QString::number(std::abs(exponent)).rightJustified(minDigits, u'0');
    return out;
}

// precision counts all significant digits, including the one before the separator: 1234.5 with 4
// gives 1.235E+003. Zero is handled apart because ExactDigits needs a non-zero value.
QString ScientificText(double v, int precision, const TFormatSettings& fs)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (precision < 1)
        precision = 1;
    if (precision > 18)
        precision = 18;
    QString digits;
    int exp10 = 1;
    if (v == 0) {
        digits = QString(precision, u'0');
    } else {
        ExactDigits(v, digits, exp10);
        RoundSignificant(digits, exp10, precision);
    }
    QString out;
    if (v < 0)
        out += u'-';
    out += digits[0];
    if (precision > 1) {
        out += fs.DecimalSeparator;
        out += digits.mid(1);
    }
    out += ExponentText(v == 0 ? 0 : exp10 - 1, 3, true);
    return out;
}

QString GeneralText(double v, int precision, const TFormatSettings& fs)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (v == 0)
        return QStringLiteral("0");
    // Unlike in ScientificText, a precision out of range falls back to 15 instead of being
    // clamped.
    if (precision < 1 || precision > 18)
        precision = 15;
    QString digits;
    int exp10 = 0;
    ExactDigits(v, digits, exp10);
    RoundSignificant(digits, exp10, precision);
    // Drops zeros that carry no information: 0.1 is rounded to 100000000000000 and then cut to 1.
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    QString out;
    if (v < 0)
        out += u'-';
    // Plain notation is kept while the integer digits fit the precision and at most three zeros
    // follow the point. 0.0001 has exp10 -3 and stays plain; 0.00001 has -4 and becomes 1E-5.
    if (exp10 > precision || exp10 < -3) {
        out += digits[0];
        if (digits.size() > 1) {
            out += fs.DecimalSeparator;
            out += digits.mid(1);
        }
        out += ExponentText(exp10 - 1, 0, false);
        return out;
    }
    if (exp10 <= 0) {
        out += u'0';
        out += fs.DecimalSeparator;
        out += QString(-exp10, u'0');
        out += digits;
        return out;
    }
    if (digits.size() <= exp10) {
        // A whole number whose trailing zeros were removed above: digits 15 with exp10 4 give
        // 1500.
        out += digits.leftJustified(exp10, u'0');
        return out;
    }
    out += digits.left(exp10);
    out += fs.DecimalSeparator;
    out += digits.mid(exp10);
    return out;
}

// Accepts either integer kind. An unsigned value above the int64_t range wraps, so the "d" case
// prints from the original argument.
bool ArgAsInt(const FormatArg& a, int64_t& out)
{
    if (auto p = std::get_if<int64_t>(&a.value())) {
        out = *p;
        return true;
    }
    if (auto p = std::get_if<uint64_t>(&a.value())) {
        out = static_cast<int64_t>(*p);
        return true;
    }
    return false;
}

// Integers as %u and %x show them: a negative 32-bit number as its 32-bit pattern.
uint64_t UnsignedPattern(const FormatArg& a)
{
    // Needs an integer argument: std::get throws for other kinds, and Format checks with ArgAsInt
    // first.
    if (auto p = std::get_if<uint64_t>(&a.value()))
        return *p;
    const int64_t v = std::get<int64_t>(a.value());
    // In hex, -1 gives FFFFFFFF, while -2147483649 is below the 32-bit range and keeps its 64-bit
    // pattern FFFFFFFF7FFFFFFF.
    if (v < 0 && v >= INT32_MIN)
        return static_cast<uint32_t>(static_cast<int32_t>(v));
    return static_cast<uint64_t>(v);
}

} // namespace

const TFormatSettings& TFormatSettings::EnUS()
{
    static const TFormatSettings s = MakeEnUS();
    return s;
}

const TFormatSettings& TFormatSettings::DeDE()
{
    static const TFormatSettings s = MakeDeDE();
    return s;
}

// A name other than "de" and "de-DE" gives the US settings, even if it is unknown or empty.
const TFormatSettings& TFormatSettings::ByName(QStringView name)
{
    if (name.compare(u"de-DE", Qt::CaseInsensitive) == 0 || name.compare(u"de", Qt::CaseInsensitive) == 0)
        return DeDE();
    return EnUS();
}

const TFormatSettings& DefaultFormatSettings() { return DefaultSettingsStorage(); }

void SetDefaultFormatSettings(const TFormatSettings& settings) { DefaultSettingsStorage() = settings; }

// Rounds the shortest round-trip digits half away from zero, so the result follows the number as
// it is written: 1.005 with 2 decimals becomes 1.01, though its binary value lies slightly below.
// The sign is returned separately.
DecimalDigits RoundToDecimals(double value, int decimals)
{
    DecimalDigits r;
    if (decimals < 0)
        decimals = 0;
    // NaN and infinity also come out as zero here, so FixedText and FormatFloat test for them
    // beforehand.
    if (value == 0 || !std::isfinite(value)) {
        r.integer = QStringLiteral("0");
        r.fraction = QString(decimals, u'0');
        return r;
    }
    QString digits;
    int point = 0; // digits before the decimal point
    ShortestDigits(value, digits, point);
    // Leading zeros give values below 1 an integer digit: 0.05 arrives as "5" with point -1 and
    // becomes "005" with point 1.
    if (point < 1) {
        digits.prepend(QString(1 - point, u'0'));
        point = 1;
    }
    const int keep = point + decimals;
    if (digits.size() <= keep) {
        digits = digits.leftJustified(keep, u'0');
    } else {
        const bool up = digits[keep].unicode() >= u'5';
        digits.truncate(keep);
        if (up) {
            int i = keep - 1;
            // A carry past the first digit lengthens the integer part: 9.99 with one decimal goes
            // from "99" to "100" with point 2, that is 10.0.
            while (i >= 0 && digits[i] == u'9') {
                digits[i] = u'0';
                --i;
            }
            if (i < 0) {
                digits.prepend(u'1');
                ++point;
            } else {
                digits[i] = QChar(digits[i].unicode() + 1);
            }
        }
    }
    r.integer = digits.left(point);
    while (r.integer.size() > 1 && r.integer.startsWith(u'0'))
        r.integer.remove(0, 1);
    r.fraction = digits.mid(point);
    bool allZero = true;
    for (QChar c : std::as_const(digits))
        if (c != u'0') {
            allZero = false;
            break;
        }
    r.negative = value < 0 && !allZero;
    return r;
}

QString Format(QStringView fmt, std::initializer_list<FormatArg> args)
{
    return Format(fmt, args, DefaultFormatSettings());
}

// Walks fmt once. For each specifier it reads the index, the minus flag, the width, the precision
// and the type in that order, and takes arguments as it meets them, so "%*.*f" uses three: width,
// precision, value. Arguments left over are ignored; too few raise EConvertError.
QString Format(QStringView fmt, std::initializer_list<FormatArg> args, const TFormatSettings& fs)
{
    QString out;
    out.reserve(fmt.size() + 16);
    const FormatArg* argv = args.begin();
    const qsizetype argc = static_cast<qsizetype>(args.size());
    qsizetype argIndex = 0;
    const qsizetype n = fmt.size();
    qsizetype i = 0;

    auto nextArg = [&]() -> const FormatArg& {
        if (argIndex >= argc)
            FormatError(fmt);
        return argv[argIndex++];
    };
    // Widths, precisions and argument indexes are ASCII digits up to MaxFormatNumber, written
    // or taken from an argument ("*", which may be negative); anything larger is a format error
    // before it sizes a text or indexes the arguments.
    auto isDigit = [&](qsizetype at) { return at < n && fmt[at] >= u'0' && fmt[at] <= u'9'; };
    // Works on a position passed in, so the index lookahead can read digits without moving i.
    // value is at most 100000 before each step, so the multiplication cannot overflow an int.
    auto readDigits = [&](qsizetype& at, int& value) -> bool {
        bool any = false;
        value = 0;
        while (isDigit(at)) {
            value = value * 10 + (fmt[at].unicode() - u'0');
            if (value > MaxFormatNumber)
                FormatError(fmt);
            ++at;
            any = true;
        }
        return any;
    };
    auto readNumber = [&](int& value) -> bool {
        if (i < n && fmt[i] == u'*') {
            int64_t v = 0;
            if (!ArgAsInt(nextArg(), v) || v > MaxFormatNumber || v < -MaxFormatNumber)
                FormatError(fmt);
            value = static_cast<int>(v);
            ++i;
            return true;
        }
        return readDigits(i, value);
    };

    while (i < n) {
        const QChar c = fmt[i];
        if (c != u'%') {
            out += c;
            ++i;
            continue;
        }
        ++i;
        if (i >= n)
            FormatError(fmt);
        if (fmt[i] == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        // Optional argument index "n:".
        {
            // Digits here may be an index or a width, and only a following colon decides. For
            // "%5d" i stays put and the digits are read again as the width.
            qsizetype j = i;
            int idx = 0;
            const bool digits = readDigits(j, idx);
            if (j < n && fmt[j] == u':') {
                // Later specifiers continue from this index: after "%1:s" a plain "%s" takes
                // argument 2. A colon without digits means index 0.
                argIndex = digits ? idx : 0;
                i = j + 1;
            }
        }
        bool left = false;
        if (i < n && fmt[i] == u'-') {
            left = true;
            ++i;
        }
        int width = 0;
        const bool hasWidth = readNumber(width);
        // Only a "*" argument can be negative, as a written minus was consumed above; it means
        // left alignment.
        if (width < 0) {
            left = true;
            width = -width;
        }
        int precision = -1;
        if (i < n && fmt[i] == u'.') {
            ++i;
            int p = 0;
            // A "." without digits counts as no precision ("%.f" gives the default decimals).
            if (readNumber(p))
                precision = p < 0 ? -1 : p;
        }
        if (i >= n)
            FormatError(fmt);
        const QChar type = fmt[i].toLower();
        ++i;
        const FormatArg& arg = nextArg();
        QString text;
        switch (type.unicode()) {
        // precision is the least number of digits and excludes the sign: -7 with "%.3d" gives
        // -007.
        case u'd': {
            int64_t v = 0;
            if (!ArgAsInt(arg, v))
                FormatError(fmt);
            QString digits;
            // For signed arguments, negating as unsigned yields the magnitude of the lowest
            // int64_t too, where signed negation would overflow.
            if (auto u = std::get_if<uint64_t>(&arg.value()))
                digits = QString::number(*u);
            else
                digits = QString::number(v < 0 ? -static_cast<uint64_t>(v) : static_cast<uint64_t>(v));
            if (precision > digits.size())
                digits = digits.rightJustified(precision, u'0');
            // The variant is checked as well, because a large unsigned value looks negative in v.
            const bool neg = std::holds_alternative<int64_t>(arg.value()) && v < 0;
            text = neg ? QStringLiteral("-") + digits : digits;
            break;
        }
        case u'u': {
            int64_t v = 0;
            if (!ArgAsInt(arg, v))
                FormatError(fmt);
            text = QString::number(UnsignedPattern(arg));
            if (precision > text.size())
                text = text.rightJustified(precision, u'0');
            break;
        }
        case u'x': {
            int64_t v = 0;
            if (!ArgAsInt(arg, v))
                FormatError(fmt);
            text = QString::number(UnsignedPattern(arg), 16).toUpper();
            if (precision > text.size())
                text = text.rightJustified(precision, u'0');
            break;
        }
        case u'e':
        case u'f':
        case u'g':
        case u'n': {
            // An argument stored as an integer is refused rather than converted.
            const double* dv = std::get_if<double>(&arg.value());
            if (!dv)
                FormatError(fmt);
            // Without a precision, e and g use 15 significant digits, and f and n two decimals; f
            // and n are capped at 18.
            if (type == u'e')
                text = ScientificText(*dv, precision < 0 ? 15 : precision, fs);
            else if (type == u'g')
                text = GeneralText(*dv, precision < 0 ? 15 : precision, fs);
            else
                text = FixedText(*dv, precision < 0 ? 2 : std::min(precision, 18), fs, type == u'n');
            break;
        }
        case u'p': {
            auto p = std::get_if<const void*>(&arg.value());
            if (!p)
                FormatError(fmt);
            text = QString::number(reinterpret_cast<quintptr>(*p), 16).toUpper().rightJustified(16, u'0');
            break;
        }
        case u's': {
            auto s = std::get_if<QString>(&arg.value());
            if (!s)
                FormatError(fmt);
            // For text the precision is a maximum length: "%.3s" turns "abcdef" into "abc".
            text = (precision >= 0 && precision < s->size()) ? s->left(precision) : *s;
            break;
        }
        default:
            FormatError(fmt);
        }
        // The width only pads; longer text is not cut.
        if (hasWidth && text.size() < width)
            text = left ? text.leftJustified(width, u' ') : text.rightJustified(width, u' ');
        out += text;
    }
    return out;
}

} // namespace nlib

namespace nlib {

// Rounds half to even by looking at the distance from the floor: 2.5 gives 2 and 3.5 gives 4. For
// -2.5 the floor -3 is odd, so the result is -2.
int64_t Round(double value)
{
    // 2^63 is exactly representable; everything from there on does not fit.
    if (!std::isfinite(value) || value >= 9223372036854775808.0 || value < -9223372036854775808.0)
        throw EInvalidOp(QStringLiteral("Invalid floating point operation"));
    const double lower = std::floor(value);
    const double diff = value - lower; // exact for every double
    // The whole part fits: a double below 2^63 is at most 2^63 - 1024, so one more does too.
    const int64_t whole = static_cast<int64_t>(lower);
    if (diff > 0.5 || (diff == 0.5 && (whole & 1) != 0))
        return whole + 1;
    return whole;
}

QString FloatToStr(double value, const TFormatSettings& settings) { return GeneralText(value, 15, settings); }

// Builds an ASCII copy in buf while checking the syntax and lets std::from_chars parse it. value
// is written only on success. Thousand separators are refused: with US settings "1,234.5" fails.
bool TryStrToFloat(QStringView text, double& value, const TFormatSettings& settings)
{
    // Blanks (U+0020) only around the number, as the header says; other white space is refused.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    QStringView t = text.mid(first, last - first);
    if (t.isEmpty())
        return false;
    // Translate to the one form from_chars reads; anything outside it fails.
    std::string buf;
    buf.reserve(static_cast<size_t>(t.size()));
    qsizetype i = 0;
    // A plus is dropped because std::from_chars does not take one in front.
    if (t[i] == u'+' || t[i] == u'-') {
        if (t[i] == u'-')
            buf += '-';
        ++i;
    }
    // Covers digits on both sides of the separator, so with a point "5." and ".5" pass while a
    // lone "." fails.
    bool mantissaDigits = false;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
        buf += static_cast<char>(t[i].unicode());
        mantissaDigits = true;
        ++i;
    }
    if (i < t.size() && t[i] == settings.DecimalSeparator) {
        buf += '.';
        ++i;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
            buf += static_cast<char>(t[i].unicode());
            mantissaDigits = true;
            ++i;
        }
    }
    if (!mantissaDigits)
        return false;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        buf += 'e';
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
            buf += static_cast<char>(t[i++].unicode());
        bool expDigits = false;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
            buf += static_cast<char>(t[i].unicode());
            expDigits = true;
            ++i;
        }
        if (!expDigits)
            return false;
    }
    if (i != t.size())
        return false;
    double v = 0;
    const auto res = std::from_chars(buf.data(), buf.data() + buf.size(), v);
    // Catches what the syntax check cannot see, such as "1e999", which is too large for a double.
    if (res.ec != std::errc() || res.ptr != buf.data() + buf.size() || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

double StrToFloat(QStringView text, const TFormatSettings& settings)
{
    double v = 0;
    if (!TryStrToFloat(text, v, settings))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

namespace {

// What one section of a FormatFloat mask asks for.
struct FloatSection {
    QStringView text;
    int intPlaces = 0;       // digit placeholders before the decimal point
    int intRequired = 0;     // of these, from the first "0" on
    int fracPlaces = 0;      // digit placeholders after the decimal point
    int fracRequired = 0;    // up to and including the last "0"
    // Set by a comma anywhere outside quotes before the exponent; its position does not matter.
    bool thousands = false;
    bool scientific = false;
};

// Splits at ";" outside quotes; at most three sections count.
QList<QStringView> SplitSections(QStringView mask)
{
    // Ends up with at least one entry, possibly empty, which FormatFloat relies on when it reads
    // the first.
    QList<QStringView> out;
    qsizetype start = 0;
    QChar quote;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            out.append(mask.mid(start, i - start));
            start = i + 1;
            // A third semicolon ends the mask; what follows it is dropped.
            if (out.size() == 3)
                return out;
        }
    }
    out.append(mask.mid(start));
    return out;
}

// An E counts only with a sign behind it; otherwise it is plain text.
bool IsExponentAt(QStringView s, qsizetype i)
{
    return (s[i] == u'E' || s[i] == u'e') && i + 1 < s.size() && (s[i + 1] == u'+' || s[i + 1] == u'-');
}

// Counts first so that ApplySection can align the digits. "#,##0.0#" gives intPlaces 4,
// intRequired 1, fracPlaces 2, fracRequired 1 and thousands set.
FloatSection ScanSection(QStringView text)
{
    FloatSection f;
    f.text = text;
    bool inFraction = false;
    int firstIntZero = -1;
    QChar quote;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            if (inFraction) {
                ++f.fracPlaces;
                if (c == u'0')
                    f.fracRequired = f.fracPlaces;
            } else {
                if (c == u'0' && firstIntZero < 0)
                    firstIntZero = f.intPlaces;
                ++f.intPlaces;
            }
        } else if (c == u'.') {
            inFraction = true;
        } else if (c == u',') {
            f.thousands = true;
        } else if (IsExponentAt(text, i)) {
            f.scientific = true;
            break; // what follows is the exponent and trailing text
        }
    }
    // In "#0##" the first zero has index 1, so 4 - 1 = 3 digits are required.
    f.intRequired = firstIntZero < 0 ? 0 : f.intPlaces - firstIntZero;
    return f;
}

// An empty text counts as zero, which matters for the fraction when the mask has no decimals.
bool AllZero(const QString& s)
{
    for (QChar c : s)
        if (c != u'0')
            return false;
    return true;
}

// Writes the section with the given digits: `intDigits` the integer digits to place (already
// padded to the required count, possibly more than there are placeholders), `fracDigits` the
// fraction digits to write (trailing optional zeros already removed).
QString ApplySection(const FloatSection& f, bool minus, const QString& intDigits, const QString& fracDigits,
                     int exponent, const TFormatSettings& fs)
{
    QString out;
    if (minus)
        out += u'-';
    const QStringView text = f.text;
    const qsizetype intCount = intDigits.size();
    // With 1234 in "0-0" the surplus is 2, so the first placeholder writes 123 and the second 4,
    // giving 123-4. With fewer digits than placeholders it is negative and the leading
    // placeholders write nothing.
    const qsizetype surplus = intCount - f.intPlaces; // digits beyond the placeholders go to the first one
    qsizetype nextInt = 0;                            // next index into intDigits
    int intPlace = 0;
    int fracPlace = 0;
    bool inFraction = false;
    // Writes integer digits up to an index; nextInt ensures that none is written twice. The
    // separator follows a digit when a multiple of three digits is still to come.
    auto putInt = [&](qsizetype upTo) {
        for (; nextInt < upTo; ++nextInt) {
            out += intDigits[nextInt];
            const qsizetype fromRight = intCount - 1 - nextInt;
            if (f.thousands && fromRight > 0 && fromRight % 3 == 0)
                out += fs.ThousandSeparator;
        }
    };
    auto flushInt = [&]() { putInt(intCount); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\'' || c == u'"') {
            const qsizetype end = text.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? text.size() : end;
            out += text.mid(i + 1, stop - i - 1);
            i = stop;
            continue;
        }
        if (c == u'0' || c == u'#') {
            if (!inFraction) {
                putInt(surplus + intPlace + 1);
                ++intPlace;
            } else {
                // A mask such as ".00" has no integer placeholder, so the integer digits go out
                // before the first fraction digit: 12.5 gives 12.50 with a point.
                flushInt();
                if (fracPlace < fracDigits.size()) {
                    // The separator waits for a first fraction digit, so 5 in "0.##" prints
                    // without a trailing point.
                    if (fracPlace == 0)
                        out += fs.DecimalSeparator;
                    out += fracDigits[fracPlace];
                }
                ++fracPlace;
            }
            continue;
        }
        if (c == u'.') {
            inFraction = true;
            continue;
        }
        if (c == u',')
            continue;
        if (f.scientific && IsExponentAt(text, i)) {
            flushInt();
            out += c;
            const bool plus = text[i + 1] == u'+';
            qsizetype j = i + 2;
            int minDigits = 0;
            // Zeros after the sign set the least exponent width, up to four; further ones are
            // copied as text.
            while (j < text.size() && text[j] == u'0' && minDigits < 4) {
                ++minDigits;
                ++j;
            }
            if (exponent < 0)
                out += u'-';
            else if (plus)
                out += u'+';
            out += QString::number(std::abs(exponent)).rightJustified(minDigits, u'0');
            // The rest of the section is literal text.
            for (; j < text.size(); ++j) {
                const QChar r = text[j];
                if (r == u'\'' || r == u'"') {
                    const qsizetype end = text.indexOf(r, j + 1);
                    const qsizetype stop = end < 0 ? text.size() : end;
                    out += text.mid(j + 1, stop - j - 1);
                    j = stop;
                } else {
                    out += r;
                }
            }
            return out;
        }
        out += c;
    }
    flushInt();
    return out;
}

// Keeps the decimals the mask requires: "50" with 1 required becomes "5".
QString TrimOptional(QString fraction, int required)
{
    while (fraction.size() > required && fraction.endsWith(u'0'))
        fraction.chop(1);
    return fraction;
}

} // namespace

// Picks a section by sign, rounds to its placeholders and lets ApplySection write the result. A
// negative value uses the second section and zero the third. Values of magnitude 1e18 or more in a
// non-scientific section fall back to FloatToStr.
QString FormatFloat(QStringView mask, double value, const TFormatSettings& fs)
{
    if (mask.isEmpty())
        return FloatToStr(value, fs);
    if (!std::isfinite(value))
        return FixedText(value, 0, fs, false); // NAN, INF, -INF
    const QList<QStringView> sections = SplitSections(mask);
    // A missing or empty section falls back to the first.
    auto section = [&](int index) -> int {
        return index < sections.size() && !sections[index].isEmpty() ? index : 0;
    };
    int chosen = section(value == 0 ? 2 : value < 0 ? 1 : 0);
    // The second pass runs only when a non-zero value rounds to zero in the section first chosen:
    // -0.004 with "0.00;(0.00);zero" prints zero.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // An empty positive section stands for the general format.
        if (sections[chosen].isEmpty())
            return FloatToStr(value, fs);
        const FloatSection f = ScanSection(sections[chosen]);
        // Only the first section gets an automatic minus; a negative section supplies its own
        // marks, so -1.5 with "0.00;(0.00)" gives (1.50).
        const bool minus = value < 0 && chosen == 0;
        if (f.scientific) {
            const int precision = std::clamp(f.intPlaces + f.fracPlaces, 1, 18);
            QString digits;
            int exp10 = 0;
            if (value == 0) {
                digits = QString(precision, u'0');
            } else {
                ShortestDigits(value, digits, exp10);
                RoundSignificant(digits, exp10, precision);
            }
            // The integer placeholders are filled with significant digits, so the exponent shrinks
            // by their number: 1234.5 in "00.0E+0" gives 12.3E+2.
            const int exponent = value == 0 ? 0 : exp10 - f.intPlaces;
            return ApplySection(f, minus, digits.left(f.intPlaces),
                                TrimOptional(digits.mid(f.intPlaces, f.fracPlaces), f.fracRequired), exponent, fs);
        }
        if (std::fabs(value) >= 1e18)
            return FloatToStr(value, fs);
        const DecimalDigits d = RoundToDecimals(value, f.fracPlaces);
        if (value != 0 && attempt == 0 && AllZero(d.integer) && AllZero(d.fraction)) {
            // Rounds to zero: shown as zero, without a sign.
            chosen = section(2);
            value = 0;
            continue;
        }
        // A lone 0 before the point is dropped and comes back only if required: 0.5 gives .5 in
        // "#.##" and 0.5 in "0.##". Without placeholders no digits are written, just the section's
        // literal text.
        QString intDigits = d.integer == u"0" || f.intPlaces + f.fracPlaces == 0 ? QString() : d.integer;
        if (intDigits.size() < f.intRequired)
            intDigits = intDigits.rightJustified(f.intRequired, u'0');
        return ApplySection(f, minus, intDigits, TrimOptional(d.fraction, f.fracRequired), 0, fs);
    }
    return QString(); // not reached: the second attempt always returns
}

} // namespace nlib
