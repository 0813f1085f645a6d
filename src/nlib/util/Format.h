#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <initializer_list>
#include <variant>

namespace nlib {

/// Number and date texts of one locale. Formatting never looks at the process's C locale:
/// every routine takes these settings explicitly or uses the process default (de-DE).
struct TFormatSettings {
    QChar DecimalSeparator = u'.';
    QChar ThousandSeparator = u',';
    QChar DateSeparator = u'/';
    QChar TimeSeparator = u':';
    QString ShortDateFormat;
    QString LongDateFormat;
    QString ShortTimeFormat;
    QString LongTimeFormat;
    QString TimeAMString;
    QString TimePMString;
    QStringList ShortMonthNames; // 12 entries, January first
    QStringList LongMonthNames;
    QStringList ShortDayNames;   // 7 entries, Sunday first
    QStringList LongDayNames;

    static const TFormatSettings& EnUS();
    static const TFormatSettings& DeDE();
    /// The settings of the given locale name ("de-DE", "en-US"); other names give en-US.
    static const TFormatSettings& ByName(QStringView name);
};

/// The settings used by the routines called without explicit settings (de-DE unless changed).
const TFormatSettings& DefaultFormatSettings();
void SetDefaultFormatSettings(const TFormatSettings& settings);

/// One argument of Format: an integer, an unsigned integer, a floating-point number, a text or
/// a pointer, as the directive it meets expects.
class FormatArg {
public:
    FormatArg(int v) : m_value(static_cast<int64_t>(v)) {}
    FormatArg(long v) : m_value(static_cast<int64_t>(v)) {}
    FormatArg(long long v) : m_value(static_cast<int64_t>(v)) {}
    FormatArg(unsigned v) : m_value(static_cast<uint64_t>(v)) {}
    FormatArg(unsigned long v) : m_value(static_cast<uint64_t>(v)) {}
    FormatArg(unsigned long long v) : m_value(static_cast<uint64_t>(v)) {}
    FormatArg(short v) : m_value(static_cast<int64_t>(v)) {}
    FormatArg(unsigned short v) : m_value(static_cast<uint64_t>(v)) {}
    FormatArg(double v) : m_value(v) {}
    FormatArg(float v) : m_value(static_cast<double>(v)) {}
    FormatArg(const QString& v) : m_value(v) {}
    FormatArg(QStringView v) : m_value(v.toString()) {}
    FormatArg(const char16_t* v) : m_value(QString::fromUtf16(v)) {}
    FormatArg(QChar v) : m_value(QString(v)) {}
    FormatArg(const void* v) : m_value(v) {}
    FormatArg(bool) = delete; // a boolean fits no directive; say what you mean

    using Value = std::variant<int64_t, uint64_t, double, QString, const void*>;
    const Value& value() const { return m_value; }

private:
    Value m_value;
};

/// Formats the arguments by directives "%" [index ":"] ["-"] [width] ["." precision] type with the
/// types d u x e f g n p s and "%%"; width and precision may be "*" (taken from the arguments).
/// "%f" and "%n" without precision give two decimals; fixed-point texts round half away
/// from zero on the decimal digits of the number. An argument that does not fit its directive,
/// or a missing argument, raises EConvertError "Format '<fmt>' invalid or incompatible with argument";
/// so does an index, width or precision above 100000 (written or taken with "*", which may be as
/// low as -100000). Digits are the ASCII digits.
QString Format(QStringView fmt, std::initializer_list<FormatArg> args, const TFormatSettings& settings);
QString Format(QStringView fmt, std::initializer_list<FormatArg> args = {});

/// The decimal digits of |value| rounded half away from zero to `decimals` places, as
/// "integer digits" and "fraction digits" (fraction has exactly `decimals` digits).
/// Shared by Format, FormatFloat and the other fixed-point texts.
struct DecimalDigits {
    bool negative = false;
    QString integer;  // at least "0"
    QString fraction;
};
DecimalDigits RoundToDecimals(double value, int decimals);

/// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2,
/// 3.5 -> 4, -2.5 -> -2). NaN, infinities and values outside the 64-bit range raise EInvalidOp.
int64_t Round(double value);

/// Formats a number by a mask. The mask has up to three sections separated by ";" (positive,
/// negative, zero; a missing or empty section uses the first, and a negative value shown with
/// the first section gets a leading "-"). In a section: "0" a digit, "#" a digit only where
/// significant, "." the decimal separator (written only when a fraction digit follows), ","
/// anywhere turns on thousands grouping, "E+" "E-" "e+" "e-" followed by up to four "0"
/// scientific notation, "'...'" and "\"...\"" literal text; every other character is copied.
/// A value that rounds to zero under its section is shown with the zero section. An empty mask,
/// and an empty first section where it is used (";neg" for a positive value), give FloatToStr.
QString FormatFloat(QStringView mask, double value, const TFormatSettings& settings = DefaultFormatSettings());

/// The shortest text of the value rounded once to 15 significant digits, half away from zero
/// (the general format of "%g"; "%g" and "%e" round the binary value to their precision the
/// same way).
QString FloatToStr(double value, const TFormatSettings& settings = DefaultFormatSettings());

/// Reads [blanks] [sign] digits [decimal separator digits] [E [sign] digits] [blanks] (blanks:
/// U+0020 only; tabs, line breaks and other white space are refused) with the
/// decimal separator of the settings (no thousands separators). StrToFloat raises EConvertError
/// "'<text>' is not a valid floating point value" where TryStrToFloat answers false.
bool TryStrToFloat(QStringView text, double& value, const TFormatSettings& settings = DefaultFormatSettings());
double StrToFloat(QStringView text, const TFormatSettings& settings = DefaultFormatSettings());

} // namespace nlib
