/*
 * Checks the conversion between numbers and text under English and German settings. Format and
 * FormatFloat build text from directives and masks, FloatToStr gives the general form, and
 * StrToFloat reads text back. Text output rounds halves away from zero on the decimal digits,
 * whereas Round takes halves to the even neighbour. The tables carry one expected text for each
 * locale, and bad directives or texts must raise an exception with a fixed message.
 */
#include <gtest/gtest.h>

#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"

#include <cmath>
#include <string>

using namespace nlib;

namespace {

struct FormatCase {
    const char16_t* fmt;
    // Refers to an array owned by the braced table entry. A FormatCase copied out of the test body
    // would point to arguments that are gone.
    std::initializer_list<FormatArg> args;
    const char16_t* enUS;
    const char16_t* deDE;
};

TEST(Format, DirectivesInBothLocales)
{
    // 1.005 is stored slightly below its written value, yet "%.2f" gives 1.01 because the decimal
    // digits are rounded. The precision of "%e" counts all significant digits: "%.3e" gives
    // -1.23E-004. Integers are shown unsigned in 32 bits, so -1 becomes 4294967295. An explicit
    // index moves the position for later directives: after "%0:s" a plain "%s" takes argument 1,
    // which gives b-a-b. A value that rounds to zero loses its minus sign.
    const FormatCase cases[] = {
        {u"%f", {1.5}, u"1.50", u"1,50"},
        {u"%.0f", {2.5}, u"3", u"3"},
        {u"%.0f", {-2.5}, u"-3", u"-3"},
        {u"%.0f", {0.5}, u"1", u"1"},
        {u"%.0f", {-0.4}, u"0", u"0"},
        {u"%.2f", {1.005}, u"1.01", u"1,01"},     // rounding on the decimal digits
        {u"%.2f", {2.675}, u"2.68", u"2,68"},
        {u"%.2f", {1234.5678}, u"1234.57", u"1234,57"},
        {u"%.1f", {9.96}, u"10.0", u"10,0"},
        {u"%.3f", {0.0004}, u"0.000", u"0,000"},
        {u"%.f", {62.0}, u"62.00", u"62,00"},     // "." without digits = default precision
        {u"%.*f", {3, 3.14159}, u"3.142", u"3,142"},
        {u"%7.2f", {3.14159}, u"   3.14", u"   3,14"},
        {u"%n", {1234567.891}, u"1,234,567.89", u"1.234.567,89"},
        {u"%.0n", {-1234.5}, u"-1,235", u"-1.235"},
        {u"%e", {1234.5}, u"1.23450000000000E+003", u"1,23450000000000E+003"},
        {u"%.3e", {-0.000123456}, u"-1.23E-004", u"-1,23E-004"},
        {u"%g", {1234.5}, u"1234.5", u"1234,5"},
        {u"%g", {0.1}, u"0.1", u"0,1"},
        {u"%g", {1e20}, u"1E20", u"1E20"},
        {u"%g", {862.9058251716895}, u"862.905825171689", u"862,905825171689"},
        {u"%d", {42}, u"42", u"42"},
        {u"%5d", {42}, u"   42", u"   42"},
        {u"%-5d|", {42}, u"42   |", u"42   |"},
        {u"%.3d", {7}, u"007", u"007"},
        {u"%.3d", {-7}, u"-007", u"-007"},
        {u"%.d K", {20}, u"20 K", u"20 K"},
        {u"%u", {-1}, u"4294967295", u"4294967295"},
        {u"%x", {255}, u"FF", u"FF"},
        {u"%.4x", {255}, u"00FF", u"00FF"},
        {u"%x", {-1}, u"FFFFFFFF", u"FFFFFFFF"},
        {u"%s", {QStringLiteral("abc")}, u"abc", u"abc"},
        {u"%-10s|", {QStringLiteral("abc")}, u"abc       |", u"abc       |"},
        {u"%10s", {QStringLiteral("abc")}, u"       abc", u"       abc"},
        {u"%.2s", {QStringLiteral("abc")}, u"ab", u"ab"},
        {u"%-25.s %s", {QStringLiteral("Name"), QStringLiteral("parName")},
         u"Name                      parName", u"Name                      parName"},
        {u"100%%", {}, u"100%", u"100%"},
        {u"%1:s-%0:s-%s", {QStringLiteral("a"), QStringLiteral("b")}, u"b-a-b", u"b-a-b"},
        {u"Invalid Index %d>=%d", {5, 3}, u"Invalid Index 5>=3", u"Invalid Index 5>=3"},
        {u"Der Betriebsdruck von %.0f bar", {40.5}, u"Der Betriebsdruck von 41 bar", u"Der Betriebsdruck von 41 bar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.fmt).toStdString());
        EXPECT_EQ(Format(c.fmt, c.args, TFormatSettings::EnUS()), QString::fromUtf16(c.enUS));
        EXPECT_EQ(Format(c.fmt, c.args, TFormatSettings::DeDE()), QString::fromUtf16(c.deDE));
    }
}

TEST(Format, DefaultSettingsAreGerman)
{
    EXPECT_EQ(Format(u"%.2f", {1.5}), QStringLiteral("1,50"));
}

TEST(Format, BadDirectivesAndArgumentsRaise)
{
    // Argument kinds are strict: "%d" refuses 1.5 and "%f" refuses the integer 1. The large
    // numbers would look harmless if cut to 32 bits before the check: 4294967297 would become 1. A
    // negative star argument is bounded as well, and a text cannot serve as a width.
    const struct { const char16_t* fmt; std::initializer_list<FormatArg> args; } cases[] = {
        {u"%d", {1.5}},
        {u"%f", {1}},
        {u"%s", {1}},
        {u"%d %d", {1}},
        {u"%", {}},
        {u"%q", {1}},
        {u"%5", {1}},
        // An argument index, width or precision beyond 100000, written or taken with "*", is
        // refused before it indexes the arguments or sizes a text.
        {u"%4294967295:s", {u"a"}},
        {u"%2147483648:d", {1}},
        {u"%100001:d", {1}},
        {u"%*d", {12345678901234LL, 1}},
        {u"%*d", {100001, 1}},
        {u"%*d", {-100001, 1}},
        {u"%.*f", {4294967297LL, 1.5}},
        {u"%*d", {u"7", 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.fmt).toStdString());
        try {
            Format(c.fmt, c.args);
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError& e) {
            // The message quotes the whole format text, so a failing call can be found by it.
            EXPECT_EQ(e.Message(), QStringLiteral("Format '%1' invalid or incompatible with argument").arg(QString::fromUtf16(c.fmt)));
        }
    }
}

TEST(Format, RoundToDecimalsCarries)
{
    // A carry may run through all the digits and add one: 9.995 with two decimals becomes "10" and
    // "00". The fraction has as many digits as asked for, zeros included, and is empty for none.
    // The sign is decided after rounding: -0.05 keeps it as -0.1, while -0.04 becomes a plain 0.
    const struct { double v; int dec; const char* integer; const char* fraction; bool neg; } cases[] = {
        {9.995, 2, "10", "00", false},
        {999.5, 0, "1000", "", false},
        {0.05, 1, "0", "1", false},
        {-0.05, 1, "0", "1", true},
        {-0.04, 1, "0", "0", false},
        {123456789012.5, 0, "123456789013", "", false},
        {1e-30, 3, "0", "000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        const DecimalDigits d = RoundToDecimals(c.v, c.dec);
        EXPECT_EQ(d.integer, QLatin1String(c.integer));
        EXPECT_EQ(d.fraction, QLatin1String(c.fraction));
        EXPECT_EQ(d.negative, c.neg);
    }
}

} // namespace

namespace {

TEST(FormatFloat, MasksInBothLocales)
{
    // The sections stand for positive, negative and zero values, and the choice follows the
    // rounded value: -0.001 under two decimals is zero and gives "Null". A negative section of its
    // own writes no minus sign, so "(#,##0.00)" gives (1,234.50). In the mask "." and "," are
    // roles, replaced by the characters of the settings. In exponent masks the zeros before the
    // point set the digits of the mantissa: 1234.5 under "00.0E+0" is 12.3E+2. At 1e20 the mask
    // gives way to the general form.
    const struct {
        const char16_t* mask;
        double value;
        const char16_t* enUS;
        const char16_t* deDE;
    } cases[] = {
        {u"0.00", 1234.567, u"1234.57", u"1234,57"},
        // An empty positive section is the general format.
        {u";neg", 1.5, u"1.5", u"1,5"},
        {u";neg", -1.5, u"neg", u"neg"},
        {u";neg", 0, u"0", u"0"},
        {u";", -2.25, u"-2.25", u"-2,25"},
        {u"0.00", 1.005, u"1.01", u"1,01"},                 // half away from zero on the decimal digits
        {u"0", 2.5, u"3", u"3"},
        {u"0", -2.5, u"-3", u"-3"},
        {u"#,##0.0", 1234567.25, u"1,234,567.3", u"1.234.567,3"},
        {u"#,##0", 999.5, u"1,000", u"1.000"},             // carry creates a new group
        {u"#,##0", 12, u"12", u"12"},
        {u"0,000", 5, u"0,005", u"0.005"},                 // grouping counts padded zeros too
        {u"#,##0.0", -0.04, u"0.0", u"0,0"},               // rounds to zero: no minus sign
        {u"0.###", 1.5, u"1.5", u"1,5"},
        {u"0.###", 2, u"2", u"2"},                         // no separator without fraction digits
        {u"0.###", 1.23456, u"1.235", u"1,235"},
        {u"0.0##", 2, u"2.0", u"2,0"},
        {u"0.#0", 2, u"2.00", u"2,00"},                    // required up to the last 0
        {u"#.##", 0.5, u".5", u",5"},
        {u"#", 0, u"", u""},
        {u"000", 7, u"007", u"007"},
        {u"#0#", 5, u"05", u"05"},                         // zeros from the first 0 on
        {u"0", 123456, u"123456", u"123456"},              // more digits than placeholders
        {u"000-000", 123456, u"123-456", u"123-456"},
        {u"0.00 'mm'", 12.345, u"12.35 mm", u"12,35 mm"},
        {u"\"\u00D8 \"0", 20, u"\u00D8 20", u"\u00D8 20"},
        {u"'0.0;#' 0", 3, u"0.0;# 3", u"0.0;# 3"},          // quotes hide every special character
        {u"0 'E+'", 5, u"5 E+", u"5 E+"},
        {u"0.00 IndMinute/m", 1.5, u"1.50 IndMinute/m", u"1,50 IndMinute/m"}, // an E without sign is text
        {u"0. mm", 12.5, u"13 mm", u"13 mm"},
        {u"\"EUR \"0.00", -5, u"-EUR 5.00", u"-EUR 5,00"},  // the sign leads the text
        {u"0.00E+00", 1234.5, u"1.23E+03", u"1,23E+03"},
        {u"0.00E+00", -0.00012345, u"-1.23E-04", u"-1,23E-04"},
        {u"0.00E-00", 1234.5, u"1.23E03", u"1,23E03"},
        {u"0.0e-0", 0.00012345, u"1.2e-4", u"1,2e-4"},
        {u"00.0E+0", 1234.5, u"12.3E+2", u"12,3E+2"},
        {u"0.0E+00", 0, u"0.0E+00", u"0,0E+00"},
        {u"0.0E+0 'x'", 9.96, u"1.0E+1 x", u"1,0E+1 x"},   // rounding carries into the exponent
        {u"#,##0.00;(#,##0.00);Null", 1234.5, u"1,234.50", u"1.234,50"},
        {u"#,##0.00;(#,##0.00);Null", -1234.5, u"(1,234.50)", u"(1.234,50)"},
        {u"#,##0.00;(#,##0.00);Null", 0, u"Null", u"Null"},
        {u"#,##0.00;(#,##0.00);Null", -0.001, u"Null", u"Null"},
        {u"0.00;;Null", -2, u"-2.00", u"-2,00"},            // empty negative section: the first one
        {u"0.00;-0.00;", 0, u"0.00", u"0,00"},               // empty zero section: the first one
        {u"", 1.5, u"1.5", u"1,5"},
        {u"0.00", 1e20, u"1E20", u"1E20"},
    };
    for (const auto& c : cases) {
        // Many rows share a mask, so the value is needed to tell the failing one.
        SCOPED_TRACE(QString::fromUtf16(c.mask).toStdString() + " " + std::to_string(c.value));
        EXPECT_EQ(FormatFloat(c.mask, c.value, TFormatSettings::EnUS()), QString::fromUtf16(c.enUS));
        EXPECT_EQ(FormatFloat(c.mask, c.value, TFormatSettings::DeDE()), QString::fromUtf16(c.deDE));
    }
    EXPECT_EQ(FormatFloat(u"0.0", 2.25), QStringLiteral("2,3")); // default settings are German
}

TEST(Format, RoundHalvesToEven)
{
    // Adding 0.5 and cutting off would fail here: 0.49999999999999994 + 0.5 is 1.0 in a double,
    // and at 4503599627370497 the sum rounds up to the next even integer. The smallest int64_t is
    // exact as a double and is accepted.
    const struct { double v; int64_t expected; } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-2.5, -2}, {-3.5, -4},
        {2.4999999, 2}, {2.5000001, 3}, {-2.5000001, -3}, {0.49999999999999994, 0},
        {1000000000000000.5, 1000000000000000}, {4503599627370497.0, 4503599627370497},
        {-9223372036854775808.0, INT64_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(Round(c.v), c.expected);
    }
    // 9223372036854775808 is one more than the largest int64_t. Converting it without a check
    // would be undefined behaviour, so it has to raise like NaN and infinity.
    for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL, 9223372036854775808.0, 1e19})
        EXPECT_THROW(Round(bad), EInvalidOp) << bad;
}

TEST(Format, FloatToStrIsShortestGeneralForm)
{
    // At most 15 significant digits are written, which turns 0.1 + 0.2 into 0.3. Small numbers
    // change to the exponent form between 0.0001 and 0.00001, and large ones when the integer part
    // has more digits than the precision: the 18-digit value is shown as 1.23456789012346E17.
    const struct { double v; const char* enUS; } cases[] = {
        {1.5, "1.5"}, {0.1 + 0.2, "0.3"}, {-2, "-2"}, {0, "0"}, {1e20, "1E20"}, {0.0001, "0.0001"},
        {0.00001, "1E-5"}, {123456789012345678.0, "1.23456789012346E17"}, {1.0 / 3, "0.333333333333333"},
        // The value rounded once to 15 digits, not its 17-digit text rounded again.
        {862.9058251716895, "862.905825171689"}, {0.30000000000000004, "0.3"},
        {9.999999999999995, "9.99999999999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        const QString en = QLatin1String(c.enUS);
        EXPECT_EQ(FloatToStr(c.v, TFormatSettings::EnUS()), en);
        // Swapping the point is enough for the German text, because the general form has no
        // thousands separators.
        EXPECT_EQ(FloatToStr(c.v, TFormatSettings::DeDE()), QString(en).replace(u'.', u','));
    }
}

TEST(Format, StrToFloatReadsOnlyTheSettingsForm)
{
    // A foreign separator makes the text invalid and is not skipped, so "1.5" under German
    // settings fails and is not read as 15. Digits may be missing on one side of the separator but
    // not on both. Overflow as in "1e999" is an error, not infinity. The white space at the end of
    // the table is what QString::trimmed would remove, so trimming that way would accept too much.
    const struct { const char16_t* text; bool enOk; double enValue; bool deOk; double deValue; } cases[] = {
        {u"1.5", true, 1.5, false, 0},
        {u"1,5", false, 0, true, 1.5},
        {u" -2.5e3 ", true, -2500, false, 0},
        {u"-2,5E-1", false, 0, true, -0.25},
        {u"+.5", true, 0.5, false, 0},
        {u"5.", true, 5, false, 0},
        {u"42", true, 42, true, 42},
        {u"1E2", true, 100, true, 100},
        {u"", false, 0, false, 0},
        {u"-", false, 0, false, 0},
        {u".", false, 0, false, 0},
        {u"1e", false, 0, false, 0},
        {u"1.2.3", false, 0, false, 0},
        {u"1,234.5", false, 0, false, 0},  // no thousands separators
        {u"1.234,5", false, 0, false, 0},
        {u"12abc", false, 0, false, 0},
        {u"inf", false, 0, false, 0},
        {u"nan", false, 0, false, 0},
        {u"1e999", false, 0, false, 0},
        // Blanks only around the number: other white space is refused.
        {u"  7  ", true, 7, true, 7},
        {u"\u00A01.5", false, 0, false, 0},
        {u"1.5\u2003", false, 0, false, 0},
        {u"\t1", false, 0, false, 0},
        {u"1\r\n", false, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        double v = -1;
        EXPECT_EQ(TryStrToFloat(c.text, v, TFormatSettings::EnUS()), c.enOk);
        // The value counts after success alone; the test sets no rule for what a failed attempt
        // leaves in v.
        if (c.enOk) {
            EXPECT_EQ(v, c.enValue);
        }
        EXPECT_EQ(TryStrToFloat(c.text, v, TFormatSettings::DeDE()), c.deOk);
        if (c.deOk) {
            EXPECT_EQ(v, c.deValue);
        }
    }
    try {
        StrToFloat(u"1.5x", TFormatSettings::EnUS());
        ADD_FAILURE() << "no exception";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("'1.5x' is not a valid floating point value"));
    }
}

} // namespace
