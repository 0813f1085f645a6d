/*
 * Covers a single factor of a unit expression: prefix, unit kind and a power held in a signed
 * byte. Read takes one factor off the front of a text view, combines its exponent with the sign
 * handed in by the caller, and leaves the rest in the view for the next call. Further tests cover
 * the way back to text, the two kinds of comparison and the powers of ten behind the prefixes.
 */
#include <gtest/gtest.h>

#include "nlib/util/Exception.h"
#include "nlib/math/TSIUnit.h"

using namespace nlib;

namespace {

using P = TSIPraefix;
using U = TSIUnitTyp;

struct ReadCase {
    const char16_t* text;
    TSIPraefix praefix;
    TSIUnitTyp typ;
    int power;
    const char16_t* rest;
};

// Several symbols could be split in two ways. min is the minute and cd the candela, although m and
// c are prefixes as well, and a second m in front makes mmin milliminutes. A prefix with no unit
// behind it remains as a factor of kind None, as with k, except that a lone m is the metre and a
// lone h the hour.
TEST(TSIUnit, ReadSeparatesPrefixesFromUnitSymbols)
{
    const ReadCase cases[] = {
        {u"m", P::None, U::Metre, 1, u""},
        {u"mm", P::Milli, U::Metre, 1, u""},
        {u"min", P::None, U::Minute, 1, u""},
        {u"mmin", P::Milli, U::Minute, 1, u""},
        {u"mol", P::None, U::Mole, 1, u""},
        {u"mmol", P::Milli, U::Mole, 1, u""},
        {u"cd", P::None, U::Candela, 1, u""},
        {u"cm", P::Zenti, U::Metre, 1, u""},
        {u"Pa", P::None, U::Pascal, 1, u""},
        {u"PPa", P::Peta, U::Pascal, 1, u""},
        {u"hPa", P::Hekto, U::Pascal, 1, u""},
        {u"h", P::None, U::Hour, 1, u""},
        {u"hl", P::Hekto, U::Litre, 1, u""},
        {u"h\u00B2", P::Hekto, U::None, 2, u""},   // hecto of nothing, not hour squared
        {u"dam", P::Deka, U::Metre, 1, u""},      // "da" is tried before "d"
        {u"dm\u00B3", P::Dezi, U::Metre, 3, u""},
        {u"k", P::Kilo, U::None, 1, u""},
        {u"kg", P::Kilo, U::Gramm, 1, u""},
        {u"m\u00B2", P::None, U::Metre, 2, u""},  // "m" without a unit is the metre
        {u"m^-2", P::None, U::Metre, -2, u""},
        {u"s^4", P::None, U::Second, 4, u""},
        {u"s^+4", P::None, U::Second, 4, u""},
        {u"IndMinute", P::None, U::IndustryMinute, 1, u""},
        {u"IndSecond", P::None, U::IndustrySecond, 1, u""},
        {u"mOhm", P::Milli, U::Ohm, 1, u""},
        {u"mbar", P::Milli, U::Bar, 1, u""},
        {u"\u20AC", P::None, U::Euro, 1, u""},
        {u"um", P::Mikro, U::Metre, 1, u""},
        {u"A", P::None, U::Ampere, 1, u""},
        {u"aA", P::Atto, U::Ampere, 1, u""},
        {u"K", P::None, U::Kelvin, 1, u""},
        {u"m*s", P::None, U::Metre, 1, u"*s"},
        {u"kWh", P::Kilo, U::Watt, 1, u"h"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        QStringView text(c.text);
        const TSIUnit u = TSIUnit::Read(text, 1);
        EXPECT_EQ(u.Praefix, c.praefix);
        EXPECT_EQ(u.UnitTyp, c.typ);
        EXPECT_EQ(u.Power, c.power);
        // The view must stand right behind the factor. For kWh the remaining h is what lets an
        // expression read kW and h as two factors without an operator.
        EXPECT_EQ(text, QStringView(c.rest));
    }
}

// The sign multiplies the exponent before the result is cut to eight bits: m^-2 with sign -1 gives
// 2, 200 becomes 200 - 256 = -56, and 128 with sign -1 is -128, which just fits.
TEST(TSIUnit, SignAndExponentsCombineAndWrapToEightBits)
{
    struct Case {
        const char16_t* text;
        int sign;
        int power;
    } cases[] = {
        {u"s\u00B2", -1, -2},
        {u"m\u00B3", -1, -3},
        {u"m^-2", -1, 2},
        {u"m^200", 1, -56},  // 200 wraps into the signed byte
        {u"m^128", -1, -128},
        {u"m", -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        QStringView text(c.text);
        EXPECT_EQ(TSIUnit::Read(text, c.sign).Power, c.power);
    }
}

TEST(TSIUnit, UnreadableFactorsRaiseTheirMessages)
{
    // An exponent is collected from digits and signs and then converted as a whole, so m^2-
    // complains about '2-', while x ends the collection at once and leaves ''. The leading 1 that
    // an expression skips is not accepted here, hence the error for 1m.
    struct Case {
        const char16_t* text;
        const char16_t* message;
        bool conversion; // the integer conversion error of an exponent
    } cases[] = {
        {u"Stk", u"ung\u00FCltige Einheit \"Stk\"", false},
        {u"", u"ung\u00FCltige Einheit \"\"", false},
        {u"(m)", u"ung\u00FCltige Einheit \"(m)\"", false},
        {u" m", u"ung\u00FCltige Einheit \" m\"", false},
        {u"1m", u"ung\u00FCltige Einheit \"1m\"", false},
        {u"m^", u"'' is not a valid integer value", true},
        {u"m^-", u"'-' is not a valid integer value", true},
        {u"m^x", u"'' is not a valid integer value", true},
        {u"m^2-", u"'2-' is not a valid integer value", true},
        {u"m^99999999999", u"'99999999999' is not a valid integer value", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        QStringView text(c.text);
        try {
            TSIUnit::Read(text, 1);
            ADD_FAILURE() << "no error";
        } catch (const EConvertError& e) {
            // The conversion error is also an Exception, so its handler has to come first;
            // otherwise the general one would catch both.
            EXPECT_TRUE(c.conversion);
            EXPECT_EQ(e.Message(), QString::fromUtf16(c.message));
        } catch (const Exception& e) {
            EXPECT_FALSE(c.conversion);
            EXPECT_EQ(e.Message(), QString::fromUtf16(c.message));
        }
    }
}

// absPower drops the sign, for factors written below a fraction bar. Powers 2 and 3 get
// superscripts, 1 shows nothing, and others use the caret, as do negative ones with their sign
// kept. The magnitude of -128 is 128, more than the signed byte holds, so it has to be formed in a
// wider type.
TEST(TSIUnit, TextShowsPowerAsSuperscriptOrCaret)
{
    struct Case {
        TSIUnit unit;
        bool absPower;
        const char16_t* text;
    } cases[] = {
        {{P::None, U::Metre, -1}, false, u"m^-1"},
        {{P::None, U::Metre, -1}, true, u"m"},
        {{P::Kilo, U::Gramm, -3}, true, u"kg\u00B3"},
        {{P::Kilo, U::Gramm, -3}, false, u"kg^-3"},
        {{P::None, U::Second, 4}, false, u"s^4"},
        {{P::Milli, U::Metre, 2}, false, u"mm\u00B2"},
        {{P::Deka, U::Metre, 0}, false, u""},       // power 0 drops the symbols too
        {{P::None, U::None, 1}, false, u""},        // the cleared factor
        {{P::Hekto, U::None, 2}, false, u"h\u00B2"},
        {{P::None, U::Euro, 1}, false, u"\u20AC"},
        {{P::None, U::IndustryMinute, -128}, true, u"IndMinute^128"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(c.unit.ToString(c.absPower), QString::fromUtf16(c.text));
    }
}

// == compares kind and power only; IsIdentical includes the prefix.
TEST(TSIUnit, EqualityIgnoresThePrefix)
{
    EXPECT_TRUE(TSIUnit(u"km") == TSIUnit(u"mm"));
    EXPECT_FALSE(TSIUnit(u"km") == TSIUnit(u"km\u00B2"));
    EXPECT_FALSE(TSIUnit(u"m") == TSIUnit(u"min"));
    EXPECT_FALSE(TSIUnit(u"km").IsIdentical(TSIUnit(u"mm")));
    // Prefix, kind and power all differ from the cleared state, whose power is 1 and not 0.
    TSIUnit u(u"kg^-2");
    u.Clear();
    EXPECT_TRUE(u.IsIdentical(TSIUnit(TSIPraefix::None, TSIUnitTyp::None, 1)));
}

// Exact comparison with literals: multiplying by 0.1 three times would already miss 0.001 by a
// rounding error.
TEST(TSIUnit, PowersOfTenAreTheNearestDoubles)
{
    EXPECT_EQ(SIPowerOfTen(-3), 0.001);
    EXPECT_EQ(SIPowerOfTen(24), 1e24);
    EXPECT_EQ(SIPowerOfTen(-24), 1e-24);
    EXPECT_EQ(SIPowerOfTen(-30), 1e-30);
    EXPECT_EQ(SIPowerOfTen(0), 1.0);
}

} // namespace
