/*
 * Feeds expressions of numbers, units, signs and brackets to SICalculate and compares the value
 * and unit text, or the message of the Exception it raises. One table fixes the accepted grammar
 * and the unit arithmetic, a second one the message for malformed text. Generated expressions of
 * thousands of terms or brackets check that size is no obstacle. A last list of odd input asks
 * only for an orderly end, be it a value or a described error.
 */
#include <gtest/gtest.h>

#include "nlib/util/Exception.h"
#include "nlib/math/SICalculate.h"

using namespace nlib;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace sicalculatetest {

namespace {

QString S(const char16_t* text) { return QString::fromUtf16(text); }

struct ResultCase {
    const char16_t* expression;
    double value;
    const char16_t* unit;
};

TEST(SICalculate, EvaluatesWithPrecedenceBracketsAndUnits)
{
    // Adding unlike units of one kind leads to the base unit: 1,5 h + 20 min is 5400 + 1200 = 6600
    // s, and 1 m + 50 cm is 1.5 m. Products and quotients cancel units, so 2,5 m³/h times 3 h
    // leaves 7.5 m³. 1 h / 1 IndMinute gives 100, which makes an IndMinute 36 s.
    const ResultCase cases[] = {
        {u"5 m * 2", 10, u"m"},
        {u"10 m / 2 s", 5, u"m/s"},
        {u"10/2/s", 5, u"s"},            // the divisor is the quantity 2 per second
        {u"10/s", 10, u"1/s"},
        {u"2+3*(4)", 14, u""},
        {u"(2)*3+4", 10, u""},
        {u"-(5)+3", -2, u""},
        {u"2*-(3)", -6, u""},
        {u"3*-2", -6, u""},
        {u"2-3+4", 3, u""},
        {u"2-3*4", -10, u""},
        {u"8/4/2", 1, u""},              // quotients left to right
        {u"2,5 + 1,5", 4, u""},
        {u"5 + - 3", 2, u""},
        {u"5 - - 3", 8, u""},
        {u"---5", -5, u""},
        {u"1 000", 1000, u""},           // blanks vanish before tokenising
        {u"5 5", 55, u""},
        {u"5 m * kg", 5, u"m*kg"},       // a chain of units stays one unit
        {u"1500 mm", 1500, u"mm"},       // a lone quantity keeps its unit
        {u"(1500 mm)", 1500, u"mm"},
        {u"-1500 mm", -1500, u"mm"},
        {u"1,5 h + 20 min", 6600, u"s"},
        {u"(1 h + 20 min) / 4", 1200, u"s"},
        {u"2,5 m\u00B3/h * 3 h", 7.5, u"m\u00B3"},
        {u"1 m + 50 cm", 1.5, u"m"},
        {u"2 IndMinute", 2, u"IndMinute"},
        {u"1 h / 1 IndMinute", 100, u""},
        {u"3 kg*m/s\u00B2 * 2 m", 6, u"m\u00B2*kg/s\u00B2"},
        {u"4 m^-2 * 2 m^2", 8, u""},
        {u".5+5.", 5.5, u""},
        {u"((2+3))*((4))", 20, u""},
        {u"1/(2 s)", 0.5, u"1/s"},
        {u"12 \u20AC * 3", 36, u"\u20AC"},
        {u"  7\t", 7, u""},
        // Sums go left to right also when a product before them waits for its bracket.
        {u"2*(3)-1+1", 6, u""},
        {u"2*(3)-1-1", 4, u""},
        {u"(1)*2-3+4-5", -2, u""},
        {u"-(2)*(3)+1-1", -6, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.expression).toStdString());
        try {
            const TSIValue v = SICalculate(c.expression);
            // The last rows catch a wrong grouping of sums: 2*(3)-1+1 is (6 - 1) + 1 = 6, while
            // grouping from the right would give 6 - (1 + 1) = 4.
            EXPECT_DOUBLE_EQ(v.Value, c.value);
            // The unit is compared as text, so the order of its factors counts: kg*m/s² times m
            // has to read m²*kg/s².
            EXPECT_EQ(v.UnitExpr.AsText(), S(c.unit));
        } catch (const Exception& e) {
            // Turns the exception into a failure of this one case, so the rest of the table still
            // runs.
            ADD_FAILURE() << e.what();
        }
    }
}

TEST(SICalculate, LongAndDeepExpressionsEvaluate)
{
    // Every term and bracket is handled once, so neither length nor depth costs more than that.
    const QString sum = QStringLiteral("1+").repeated(5000) + QStringLiteral("1");
    EXPECT_DOUBLE_EQ(SICalculate(sum).Value, 5001);
    const QString deep = QStringLiteral("(").repeated(5000) + QStringLiteral("2 m") + QStringLiteral(")").repeated(5000);
    const TSIValue v = SICalculate(deep);
    EXPECT_DOUBLE_EQ(v.Value, 2);
    EXPECT_EQ(v.UnitExpr.AsText(), S(u"m"));
    // One repetition is 2*3 - 1 = 5, so 1000 of them and the closing 0 give 5000. The product
    // before the minus must be finished before the sum goes on.
    const QString mixed = QStringLiteral("2*(3)-1+").repeated(1000) + QStringLiteral("0");
    EXPECT_DOUBLE_EQ(SICalculate(mixed).Value, 5000);
}

struct ErrorCase {
    const char16_t* expression;
    const char16_t* message;
};

TEST(SICalculate, MalformedInputGivesItsMessage)
{
    // The number in a message counts from 1 in the text without its blanks: the $ of "5 $" is at
    // 2. A missing number is reported where its digit was expected, so "5 m^", three characters
    // without the blank, gives 4. Errors of structure or units carry no position.
    const ErrorCase cases[] = {
        {u"   ", u"empty expression"},
        {u"", u"empty expression"},
        {u"\r\n\t", u"empty expression"},
        {u"5 $", u"invalid character (2)"},
        {u"1+2=3", u"invalid character (4)"},
        {u"5 m\u00E4", u"invalid character (3)"},
        {u"2^3", u"invalid character (2)"},
        {u"5 m^", u"invalid integer format (4)"},
        {u"5 m^-", u"invalid integer format (5)"},
        {u"5 m^x", u"invalid integer format (4)"},
        {u"5+.", u"invalid integer format (4)"},
        {u"5 +", u"invalid expression"},
        {u"(5", u"invalid expression"},
        {u"5)", u"invalid expression"},
        {u"()", u"invalid expression"},
        {u"m", u"invalid expression"},            // a unit without number
        {u"5*m", u"invalid expression"},          // only "/" joins a number and its unit
        {u"5.5.5", u"invalid expression"},        // two values side by side
        {u"*5", u"invalid expression"},
        {u"5**2", u"invalid expression"},
        {u"+", u"invalid expression"},
        {u"1 m + 1 kg", u"Operation nicht m\u00F6glich \"m\" + \"kg\""},
        {u"1 m - 1 s", u"Operation nicht m\u00F6glich \"m\" - \"s\""},
        {u"5 Stk", u"ung\u00FCltige Einheit \"Stk\""},
        {u"5 m/Stk", u"ung\u00FCltige Einheit \"Stk\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.expression).toStdString());
        try {
            const TSIValue v = SICalculate(c.expression);
            ADD_FAILURE() << "no error, got " << v.AsText().toStdString();
        } catch (const Exception& e) {
            // The whole message is compared, including the German ones about units, so a change of
            // wording, quoting or position count shows up here.
            EXPECT_EQ(e.Message(), S(c.message));
        }
    }
}

TEST(SICalculate, GarbageNeverCrashes)
{
    const QString inputs[] = {
        QStringLiteral("(((((("), QStringLiteral("))))"), QStringLiteral("+-*/"), QStringLiteral("//"),
        QStringLiteral("1/0"), QStringLiteral("0/0 m"), QStringLiteral("-(-(-(1)))"), QStringLiteral("m*m*m"),
        QStringLiteral("5 m^999999999999"), QStringLiteral("5e5"), QStringLiteral("1..2"), QStringLiteral(".")
        , QString(3000, u'('), QString(3000, u'-') + u'1', QStringLiteral("1") + QString(500, u'+') + u'1',
        QString::fromUtf16(u"\U0001F600"), QString(QChar(0)), QStringLiteral("2(3)"), QStringLiteral("(2)(3)"),
        QStringLiteral("5 m/s/"), QStringLiteral("5/m*"), QStringLiteral("Kg"), QStringLiteral("1 m^2^3"),
    };
    for (const QString& text : inputs) {
        // Cut to 20 characters because some inputs are thousands of characters long.
        SCOPED_TRACE(text.left(20).toStdString());
        // A value and an Exception are both accepted; an exception of another type would pass this
        // handler and fail the test. AsText is part of the call so that whatever an input like 1/0
        // yields is formatted too.
        try {
            (void)SICalculate(text).AsText();
        } catch (const Exception& e) {
            EXPECT_FALSE(e.Message().isEmpty()) << "an error names what is wrong";
        }
    }
}

} // namespace

} // namespace sicalculatetest
