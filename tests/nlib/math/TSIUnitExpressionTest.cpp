/*
 * Exercises unit expressions, which are ordered lists of factors made of prefix, unit kind and
 * power. Text is parsed into factors, and from there Normalize reduces them to base units,
 * Substitute only replaces derived units by their definitions, and Consolidate builds derived
 * units back. These three change the expression in place and report the scale through a
 * coefficient, so the tests check factors or text together with that number. Equality rests on the
 * normal form, while the operators and the parser leave factors unmerged.
 */
#include <gtest/gtest.h>

#include "nlib/util/Exception.h"
#include "nlib/math/TSICompositHandler.h"
#include "nlib/math/TSIUnitExpression.h"

using namespace nlib;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tsiunitexpressiontest {

namespace {

using P = TSIPraefix;
using U = TSIUnitTyp;

QString S(const char16_t* text) { return QString::fromUtf16(text); }

// Failure output lists the raw ordinals because AsText hides differences: a factor with power 0
// and a cleared factor both give an empty text.
std::string Factors(const TSIUnitExpression& e)
{
    std::string out;
    for (const TSIUnit& u : e.Units()) {
        out += std::to_string(int(u.Praefix)) + ":" + std::to_string(int(u.UnitTyp)) + "^" + std::to_string(u.Power) + " ";
    }
    return out;
}

// asText can differ from text: several negative powers are gathered in one bracket, so kg/m/s²
// comes out as kg/(m*s²). The parser does not accept brackets, so such a text cannot be read back.
struct ParseCase {
    const char16_t* text;
    std::vector<TSIUnit> factors;
    const char16_t* asText;
};

// An operator sets the sign for what follows until the next operator. In kg/s*A the slash makes s
// negative and the star makes A positive again. A leading 1 adds no factor, so 1/h holds just h
// with power -1.
TEST(TSIUnitExpression, ParsesFactorsWithTheSignOfTheLastOperator)
{
    const ParseCase cases[] = {
        {u"kg*m/s\u00B2", {{P::Kilo, U::Gramm, 1}, {P::None, U::Metre, 1}, {P::None, U::Second, -2}}, u"kg*m/s\u00B2"},
        {u"kg/m/s\u00B2", {{P::Kilo, U::Gramm, 1}, {P::None, U::Metre, -1}, {P::None, U::Second, -2}}, u"kg/(m*s\u00B2)"},
        {u"kg/s*A", {{P::Kilo, U::Gramm, 1}, {P::None, U::Second, -1}, {P::None, U::Ampere, 1}}, u"kg*A/s"},
        {u"A\u00B2*s^4/kg/m\u00B2", {{P::None, U::Ampere, 2}, {P::None, U::Second, 4}, {P::Kilo, U::Gramm, -1}, {P::None, U::Metre, -2}}, u"A\u00B2*s^4/(kg*m\u00B2)"},
        {u"1/h", {{P::None, U::Hour, -1}}, u"1/h"},
        {u"1/s", {{P::None, U::Second, -1}}, u"1/s"},
        {u"m\u00B2/s", {{P::None, U::Metre, 2}, {P::None, U::Second, -1}}, u"m\u00B2/s"},
        {u"m^-2", {{P::None, U::Metre, -2}}, u"1/m\u00B2"},
        {u"Kg", {{P::Kilo, U::Gramm, 1}}, u"kg"},
        {u"kg/m s", {{P::Kilo, U::Gramm, 1}, {P::None, U::Metre, -1}, {P::None, U::Second, -1}}, u"kg/(m*s)"}, // a blank keeps the sign
        {u" mm ", {{P::Milli, U::Metre, 1}}, u"mm"},
        {u"kWh", {{P::Kilo, U::Watt, 1}, {P::None, U::Hour, 1}}, u"kW*h"},
        {u"h\u00B2", {{P::Hekto, U::None, 2}}, u"h\u00B2"},
        {u"", {{P::None, U::None, 1}}, u""},                // the cleared factor, not empty
        {u"1", {}, u""},
        {u"m^0", {{P::None, U::Metre, 0}}, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        const TSIUnitExpression e(c.text);
        ASSERT_EQ(e.Count(), int(c.factors.size())) << Factors(e);
        // IsIdentical is needed here because == between two units ignores the prefix and would
        // accept m for mm.
        for (int i = 0; i < e.Count(); ++i)
            EXPECT_TRUE(e[i].IsIdentical(c.factors[size_t(i)])) << Factors(e);
        EXPECT_EQ(e.AsText(), S(c.asText));
    }
}

// The message quotes the whole unread remainder, not just the bad symbol: kg*m*Stk/s stops with kg
// and m stored and reports Stk/s. A factor with a bad exponent is not stored either, so s/m^x
// keeps s alone.
TEST(TSIUnitExpression, FailedFactorKeepsTheFactorsBeforeIt)
{
    struct Case {
        const char16_t* text;
        const char16_t* message;
        int kept;
    } cases[] = {
        {u"kg* m", u"ung\u00FCltige Einheit \" m\"", 1},   // no blank after an operator
        {u"m*", u"ung\u00FCltige Einheit \"\"", 1},
        {u"Stk", u"ung\u00FCltige Einheit \"Stk\"", 0},
        {u"m/(s)", u"ung\u00FCltige Einheit \"(s)\"", 1},
        {u"m//s", u"ung\u00FCltige Einheit \"/s\"", 1},
        {u"kg*m*Stk/s", u"ung\u00FCltige Einheit \"Stk/s\"", 2},
        {u"10", u"ung\u00FCltige Einheit \"0\"", 0},
        {u"m^", u"'' is not a valid integer value", 0},
        {u"s/m^x", u"'' is not a valid integer value", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        // Four factors are there beforehand, so a kept count of 0 to 2 also proves that Set drops
        // the old content before parsing.
        TSIUnitExpression e(u"N*N*N*N");
        try {
            e.Set(QStringView(c.text));
            ADD_FAILURE() << "no error";
        } catch (const Exception& ex) {
            EXPECT_EQ(ex.Message(), S(c.message));
        }
        EXPECT_EQ(e.Count(), c.kept);
    }
}

// Either outcome is fine, a parsed expression or an Exception with a message. The inputs include a
// null character, a surrogate pair, long runs, and exponents on both sides of the 32-bit limit:
// -2147483648 fits an int, 2147483648 does not.
TEST(TSIUnitExpression, GarbageNeverCrashesTheParser)
{
    const QString inputs[] = {
        QStringLiteral("*"), QStringLiteral("/"), QStringLiteral("**"), QStringLiteral("^"), QStringLiteral("^^"), QStringLiteral("m^^2"),
        QStringLiteral("m^+"), QStringLiteral("m^+-3"), QStringLiteral("("), QStringLiteral(")"), QStringLiteral("11111"),
        QString::fromUtf16(u"\u00E4"), QString::fromUtf16(u"\U0001F600"), QString(QChar(0)), QStringLiteral("m\tm"),
        QString(4000, u'm'), QString(2000, u'/'), QStringLiteral("1/"), QStringLiteral("Kgg"), QStringLiteral("da"),
        QStringLiteral("m^-2147483648"), QStringLiteral("m^2147483648"),
    };
    for (const QString& text : inputs) {
        SCOPED_TRACE(text.left(20).toStdString());
        try {
            TSIUnitExpression e(text);
            double c = 0;
            e.Normalize(c);
            (void)e.AsText();
        } catch (const Exception& e) {
            EXPECT_FALSE(e.Message().isEmpty()) << "an error names what is wrong";
        }
    }
}

// Shared by two tables: normal is the text expected after Normalize in one and after Consolidate
// in the other. The coefficient turns a number in the old unit into one in the new unit, so 5 mm
// times 0.001 is 0.005 m.
struct NormalCase {
    const char16_t* text;
    const char16_t* normal;
    double coefficient;
};

TEST(TSIUnitExpression, NormalizesToBaseUnitsWithTheCoefficient)
{
    // kWh is read as kW*h: the prefix gives 1000 and the hour 3600, together 3.6e6, while the
    // seconds' powers -3 from the watt and 1 from the hour merge to -2. Prefixes are raised to the
    // power, so dm³ gives 0.1³ = 0.001. The result has a fixed order of kinds, whatever the order
    // in the text.
    const NormalCase table[] = {
        {u"mm", u"m", 0.001},
        {u"km/h", u"m/s", 1000.0 / 3600.0},
        {u"l", u"m\u00B3", 0.001},
        {u"hl", u"m\u00B3", 0.1},
        {u"g", u"kg", 0.001},
        {u"kg", u"kg", 1},
        {u"mg", u"kg", 1e-6},
        {u"kN", u"m*kg/s\u00B2", 1000},
        {u"bar", u"kg/(m*s\u00B2)", 100000},
        {u"mbar", u"kg/(m*s\u00B2)", 100},
        {u"h", u"s", 3600},
        {u"IndMinute", u"s", 36},
        {u"IndSecond", u"s", 0.6},
        {u"min", u"s", 60},
        {u"1/min", u"1/s", 1.0 / 60},
        {u"V", u"m\u00B2*kg/(s\u00B3*A)", 1},
        {u"Ohm", u"m\u00B2*kg/(s\u00B3*A\u00B2)", 1},
        {u"F", u"s^4*A\u00B2/(m\u00B2*kg)", 1},
        {u"kWh", u"m\u00B2*kg/s\u00B2", 3.6e6},
        {u"A*s*mol*cd*K*\u20AC*m", u"m*s*A*K*mol*cd*\u20AC", 1},
        {u"m*m/m", u"m", 1},
        {u"m/m", u"", 1},
        {u"mm*km", u"m\u00B2", 1},
        {u"h\u00B2", u"", 1},   // factors of kind None are dropped with their prefix
        {u"k", u"", 1},
        {u"", u"", 1},
        {u"dm\u00B3/kg", u"m\u00B3/kg", 0.001},
        {u"g/cm\u00B3", u"kg/m\u00B3", 1000},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        TSIUnitExpression e(c.text);
        // Starting from 0 shows that Normalize sets the coefficient: multiplying into it would
        // leave 0.
        double coefficient = 0;
        e.Normalize(coefficient);
        EXPECT_EQ(e.AsText(), S(c.normal));
        // Dividing makes the tolerance relative, equally strict for 1e-6 and 3.6e6.
        EXPECT_NEAR(coefficient / c.coefficient, 1.0, 1e-14);
        for (const TSIUnit& u : e.Units()) {
            // The kilogram is the base unit of mass, so Gramm alone keeps a prefix.
            EXPECT_EQ(u.Praefix, u.UnitTyp == U::Gramm ? P::Kilo : P::None);
            EXPECT_TRUE(SIIsBaseUnitTyp(u.UnitTyp));
        }
    }
}

// Compares with ==, where the table above allows a relative error of 1e-14.
TEST(TSIUnitExpression, NormalizeUsesTheExactPowersOfTen)
{
    double c = 0;
    TSIUnitExpression(u"mm").GetNormalize(c);
    EXPECT_EQ(c, 0.001);
    TSIUnitExpression(u"g").GetNormalize(c);
    EXPECT_EQ(c, 0.001);
    const TSIUnitExpression l(u"l");
    const TSIUnitExpression n = l.GetNormalize(c);
    EXPECT_EQ(l.AsText(), QStringLiteral("l")); // the original stays
    EXPECT_EQ(n.Count(), 1);
}

TEST(TSIUnitExpression, PowerSumsWrapToEightBits)
{
    double c = 0;
    // Merging adds 127 and 1; the sum 128 does not fit the signed byte and becomes -128 without an
    // error.
    const TSIUnitExpression e = TSIUnitExpression(u"m^127*m").GetNormalize(c);
    ASSERT_EQ(e.Count(), 1);
    EXPECT_EQ(e[0].Power, -128);
}

// Both normal form and coefficient must agree. bar and Pa share their base units but differ by
// 100000 to 1, whereas min*min/s gives 60 * 60 = 3600 and one second left over, the same as h.
TEST(TSIUnitExpression, EqualityComparesNormalFormsAndCoefficients)
{
    struct Case {
        const char16_t* a;
        const char16_t* b;
        bool equal;
    } cases[] = {
        {u"N", u"kg*m/s\u00B2", true},
        {u"mm", u"m", false},
        {u"bar", u"Pa", false},
        {u"bar", u"hPa*kPa/Pa", true},
        {u"l", u"dm\u00B3", true},
        {u"W", u"J/s", true},
        {u"V", u"W/A", true},
        {u"h", u"min*min/s", true},
        {u"h", u"IndMinute", false},
        {u"m*s", u"s*m", true},
        {u"m", u"kg", false},
        {u"m\u00B2", u"m", false},
        {u"", u"1", true},
        {u"", u"k", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.a).toStdString() + " vs " + QString::fromUtf16(c.b).toStdString());
        const TSIUnitExpression a(c.a);
        const TSIUnitExpression b(c.b);
        EXPECT_EQ(a == b, c.equal);
        EXPECT_EQ(a != b, !c.equal);
        // This overload for text follows the value comparison, so l is identical to dm³ here,
        // unlike IsIdentical of a single unit.
        EXPECT_EQ(a.IsIdentical(QStringView(c.b)), c.equal);
    }
    // No factor and one cleared factor are different states for IsEmpty, yet equal, since both
    // normalise to nothing with coefficient 1.
    TSIUnitExpression cleared;
    EXPECT_TRUE(cleared.IsEmpty());
    EXPECT_FALSE(TSIUnitExpression(u"").IsEmpty());
    EXPECT_TRUE(cleared == TSIUnitExpression(u""));
}

TEST(TSIUnitExpression, OperatorsJoinFactorsWithoutNormalising)
{
    const TSIUnitExpression m(u"m");
    const TSIUnitExpression ks(u"km/s");
    EXPECT_EQ((m * ks).AsText(), QStringLiteral("m*km/s"));
    // Division negates the powers of the right side: km becomes km^-1 and s^-1 becomes s.
    EXPECT_EQ((m / ks).AsText(), QStringLiteral("m*s/km"));
    EXPECT_EQ((m * m).Count(), 2);
    EXPECT_EQ(ks.Reciprocal().AsText(), QStringLiteral("s/km"));
}

TEST(TSIUnitExpression, IndexOfFindsTheLastFactorOfAKind)
{
    TSIUnitExpression e(u"m*s*mm\u00B2");
    EXPECT_EQ(e.IndexOf(U::Metre), 2);
    EXPECT_EQ(e.IndexOf(U::Gramm), -1);
    EXPECT_TRUE(e.IsExists(U::Metre, 2));
    EXPECT_FALSE(e.IsExists(U::Second, 2));
    e.Delete(0);
    EXPECT_EQ(e.AsText(), QString::fromUtf16(u"s*mm\u00B2"));
    // Two factors remain after the deletion, so 2 is the first index past the end.
    EXPECT_THROW(e.Delete(2), EArgumentOutOfRange);
    EXPECT_THROW(e.Delete(-1), EArgumentOutOfRange);
    e.Add(TSIUnit(P::Kilo, U::Gramm, -1));
    EXPECT_EQ(e.AsText(), QString::fromUtf16(u"s*mm\u00B2/kg"));
}

// Unlike Normalize, this keeps the definition's prefixes and merges nothing. For ml the litre
// becomes dm³ and only milli goes into the coefficient. For V*A the volt's definition lands behind
// A, and A and A^-1 stay side by side.
TEST(TSIUnitExpression, SubstituteKeepsTheDefinitionsPrefixes)
{
    struct Case {
        const char16_t* text;
        std::vector<TSIUnit> factors;
        double coefficient;
    } cases[] = {
        {u"kN", {{P::Kilo, U::Gramm, 1}, {P::None, U::Metre, 1}, {P::None, U::Second, -2}}, 1000},
        {u"bar", {{P::Kilo, U::Gramm, 1}, {P::None, U::Metre, -1}, {P::None, U::Second, -2}}, 100000},
        {u"h", {{P::None, U::Second, 1}}, 3600},
        {u"ml", {{P::Dezi, U::Metre, 3}}, 0.001},
        {u"m/min\u00B2", {{P::None, U::Metre, 1}, {P::None, U::Second, -2}}, 1.0 / (60.0 * 60.0)},
        {u"V*A", {{P::None, U::Ampere, 1}, {P::Kilo, U::Gramm, 1}, {P::None, U::Metre, 2}, {P::None, U::Second, -3}, {P::None, U::Ampere, -1}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        TSIUnitExpression e(c.text);
        double coefficient = 0;
        e.Substitute(coefficient);
        ASSERT_EQ(e.Count(), int(c.factors.size())) << Factors(e);
        for (int i = 0; i < e.Count(); ++i)
            EXPECT_TRUE(e[i].IsIdentical(c.factors[size_t(i)])) << Factors(e);
        EXPECT_NEAR(coefficient / c.coefficient, 1.0, 1e-14);
    }
}

// A row can apply repeatedly, as N² shows, or to part of the factors, as C/m does with the metre
// left over.
TEST(TSIUnitExpression, ConsolidateBuildsDerivedUnitsBack)
{
    const NormalCase cases[] = {
        {u"kg*m\u00B2/s\u00B3/A", u"V", 1},   // W first, then W/A
        {u"kg*m/s\u00B2", u"N", 1},
        {u"g*m/s\u00B2", u"N", 0.001},
        {u"kg*m\u00B2/s\u00B2", u"J", 1},
        {u"A*s", u"C", 1},
        {u"kg/m/s\u00B2", u"Pa", 1},
        {u"m\u00B3", u"l", 1000},
        {u"m/s", u"m/s", 1},           // time rows take no part
        {u"s", u"s", 1},
        {u"kg\u00B2*m\u00B2/s^4", u"N\u00B2", 1},
        {u"s*A/m", u"C/m", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        TSIUnitExpression e(c.text);
        const TSIUnitExpression before = e;
        double coefficient = 0;
        e.Consolidate(coefficient);
        EXPECT_EQ(e.AsText(), S(c.normal));
        EXPECT_NEAR(coefficient / c.coefficient, 1.0, 1e-14);
        // A number in the old unit times the coefficient is the same quantity in the new one.
        double c1 = 0;
        double c2 = 0;
        const TSIUnitExpression b1 = before.GetNormalize(c1);
        const TSIUnitExpression b2 = e.GetNormalize(c2);
        // Both sides are in base units already, so this compares factors alone; the scale follows
        // below.
        EXPECT_TRUE(b1 == b2);
        // For m³ turned into l, c1 is 1, the coefficient 1000 and c2 0.001, so the quotient is 1.
        EXPECT_NEAR(c1 / (coefficient * c2), 1.0, 1e-14);
    }
}

// Row order matters to Consolidate, which reaches V by way of W. A new row also needs its entry in
// units, because the loop runs to cRowCount and indexes that array.
TEST(TSIUnitExpression, DerivedUnitTableHoldsItsRowsInOrder)
{
    const auto& rows = TSICompositHandler::Instance().Rows();
    const char16_t* units[] = {u"N", u"J", u"W", u"C", u"V", u"Ohm", u"F", u"Pa", u"bar", u"V", u"Ohm", u"l", u"min", u"h", u"IndMinute", u"IndSecond"};
    for (int i = 0; i < TSICompositHandler::cRowCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[size_t(i)].FUnit.AsText(), S(units[i]));
        EXPECT_EQ(rows[size_t(i)].FUnit.Praefix, P::None);
    }
    EXPECT_EQ(rows[14].FCoefficient, 36);
    EXPECT_EQ(rows[15].FCoefficient, 0.6);
    EXPECT_EQ(rows[8].FCoefficient, 100000);
    EXPECT_EQ(rows[6].FExpression.AsText(), QString::fromUtf16(u"A\u00B2*s^4/(kg*m\u00B2)"));
}

} // namespace

} // namespace tsiunitexpressiontest
