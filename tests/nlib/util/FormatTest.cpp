#include <gtest/gtest.h>

#include "nlib/core/Exception.h"
#include "nlib/util/Format.h"

using namespace nlib;

namespace {

struct FormatCase {
    const char16_t* fmt;
    std::initializer_list<FormatArg> args;
    const char16_t* enUS;
    const char16_t* deDE;
};

TEST(Format, DirectivesInBothLocales)
{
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
    const struct { const char16_t* fmt; std::initializer_list<FormatArg> args; } cases[] = {
        {u"%d", {1.5}},
        {u"%f", {1}},
        {u"%s", {1}},
        {u"%d %d", {1}},
        {u"%", {}},
        {u"%q", {1}},
        {u"%5", {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.fmt).toStdString());
        try {
            Format(c.fmt, c.args);
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Format '%1' invalid or incompatible with argument").arg(QString::fromUtf16(c.fmt)));
        }
    }
}

TEST(Format, RoundToDecimalsCarries)
{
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
