#include <gtest/gtest.h>

#include "nlib/core/Exception.h"
#include "nlib/util/StrToNumber.h"

using namespace nlib;

namespace {

TEST(StrToNumber, IntegersAcceptOnlySignedDecimalDigits)
{
    struct Case {
        const char16_t* text;
        bool valid;
        int value;
    } cases[] = {
        {u"42", true, 42},       {u"-2", true, -2},        {u"+4", true, 4},
        {u" 7", true, 7},        {u"-2147483648", true, -2147483647 - 1},
        {u"2147483647", true, 2147483647},
        {u"2147483648", false, 0}, {u"", false, 0},        {u"-", false, 0},
        {u"+-3", false, 0},      {u"3-", false, 0},        {u"7 ", false, 0},
        {u"1.5", false, 0},      {u"\u0663", false, 0},     // Arabic-Indic digit: not decimal ASCII
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        if (c.valid) {
            EXPECT_EQ(StrToInt(c.text), c.value);
        } else {
            try {
                StrToInt(c.text);
                ADD_FAILURE() << "no error";
            } catch (const EConvertError& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("'") + QString::fromUtf16(c.text) + QStringLiteral("' is not a valid integer value"));
            }
        }
    }
}

} // namespace
