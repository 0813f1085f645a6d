#include <gtest/gtest.h>

#include "nlib/util/Exception.h"
#include "nlib/util/StrToNumber.h"

using namespace nlib;

namespace {

// One syntax for all three forms: StrToInt raises, TryStrToInt reports, StrToIntDef falls back.
TEST(StrToNumber, IntegersAreSignedDecimalOrHexadecimal)
{
    struct Case {
        const char16_t* text;
        bool valid;
        int32_t value;
    } cases[] = {
        {u"42", true, 42},       {u"-2", true, -2},        {u"+4", true, 4},
        {u" 7", true, 7},        {u"-2147483648", true, -2147483647 - 1},
        {u"2147483647", true, 2147483647},
        {u"2147483648", false, 0}, {u"-2147483649", false, 0}, {u"", false, 0},
        {u"-", false, 0},        {u"+-3", false, 0},       {u"3-", false, 0},
        {u"7 ", false, 0},       {u"1.5", false, 0},
        {u"\u0663", false, 0},     // Arabic-Indic digit: not decimal ASCII
        // Hexadecimal: the 32-bit pattern, negated by a sign.
        {u"$1F", true, 31},      {u"0x10", true, 16},      {u"0XaB", true, 171},
        {u"$FFFFFFFF", true, -1}, {u"$80000000", true, -2147483647 - 1},
        {u"-$10", true, -16},    {u" 0x7FFFFFFF", true, 2147483647},
        {u"$100000000", false, 0}, {u"$", false, 0},       {u"0x", false, 0},
        {u"$G", false, 0},       {u"$-1", false, 0},
        // "x" alone is a hexadecimal prefix too, as on the platform.
        {u"x10", true, 16},      {u"x1F", true, 31},       {u"+x82", true, 130},
        {u"-X1f", true, -31},    {u" xFFFFFFFF", true, -1}, {u"x", false, 0},
        {u"xx1", false, 0},      {u"0xx1", false, 0},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        int32_t parsed = 123;
        EXPECT_EQ(TryStrToInt(text, parsed), c.valid);
        EXPECT_EQ(StrToIntDef(text, -77), c.valid ? c.value : -77);
        if (c.valid) {
            EXPECT_EQ(parsed, c.value);
            EXPECT_EQ(StrToInt(text), c.value);
        } else {
            EXPECT_EQ(parsed, 123) << "a failed parse leaves the value alone";
            try {
                StrToInt(text);
                ADD_FAILURE() << "no error";
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("'") + text + QStringLiteral("' is not a valid integer value"));
            }
        }
    }
}

} // namespace
