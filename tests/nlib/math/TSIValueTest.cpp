/*
 * Pins how a quantity, a number with a unit expression, is read from text, converted, compared,
 * calculated with, printed and stored. The tests share no state: each builds its own quantities,
 * and those with a case table put the row into a SCOPED_TRACE, so that a failure names the row it
 * came from. Units are mostly compared through AsText, which also fixes the order and bracketing
 * of the factors. Errors are checked by their full German wording, which MessageOf returns for the
 * lambda it runs.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "nlib/util/Exception.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TValue.h"
#include "nlib/math/TSIValue.h"
#include "nlib/util/Format.h"

#include <functional>

using namespace nlib;
using namespace Qt::StringLiterals;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tsivaluetest {

namespace {

QString S(const char16_t* text) { return QString::fromUtf16(text); }

using kp7test::MessageOf;

TEST(TSIValue, ReadsANumberFollowedByAUnit)
{
    // Point and comma both serve as the decimal sign, and blanks around the number are skipped.
    // Successive divisors are gathered on output: "2.5kg/m/s²" comes back with the unit
    // "kg/(m*s²)".
    struct Case {
        const char16_t* text;
        double value;
        const char16_t* unit;
    } cases[] = {
        {u"1500 mm", 1500, u"mm"},
        {u"1,5m", 1.5, u"m"},
        {u"-2.5 kg*m/s\u00B2", -2.5, u"kg*m/s\u00B2"},
        {u"12 \u20AC", 12, u"\u20AC"},
        {u" \t3\r\n", 3, u""},
        {u"+.5 l", 0.5, u"l"},
        {u"7 1/min", 7, u"1/min"},   // the unit grammar skips the leading "1"
        {u"2.5kg/m/s\u00B2", 2.5, u"kg/(m*s\u00B2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        const TSIValue v(c.text);
        // Exact comparison is possible because every expected number, such as 1.5 or -2.5, has an
        // exact binary form.
        EXPECT_EQ(v.Value, c.value);
        EXPECT_EQ(v.UnitExpr.AsText(), S(c.unit));
    }
}

TEST(TSIValue, UnreadableTextsRaiseTheConversionMessages)
{
    // Each message quotes the piece that could not be read. Commas have become points by then, so
    // "1.000,5 m" is reported as '1.000.5'. An exponent is not part of the number: "1e3 m" stops
    // after the 1 and leaves "e3 m" as the rejected unit.
    struct Case {
        const char16_t* text;
        const char16_t* message;
    } cases[] = {
        {u"m", u"'' is not a valid floating point value"},
        {u"", u"'' is not a valid floating point value"},
        {u"1.000,5 m", u"'1.000.5' is not a valid floating point value"},
        {u"+-1 m", u"'+-1' is not a valid floating point value"},
        {u"5 Stk", u"ung\u00FCltige Einheit \"Stk\""},
        {u"1e3 m", u"ung\u00FCltige Einheit \"e3 m\""},
        {u"5 kg* m", u"ung\u00FCltige Einheit \" m\""},
        {u"5 (m)", u"ung\u00FCltige Einheit \"(m)\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(MessageOf([&] { TSIValue v(c.text); }), S(c.message));
    }
}

TEST(TSIValue, ConvertsBetweenCompatibleUnits)
{
    // A null message marks a row that converts; in the other rows the value is a placeholder. For
    // example, 36 km/h is 36000 m in 3600 s, so 10 m/s, and an hour has 100 IndMinute or 6000
    // IndSecond. The error text gives the source in base units but the target as written: "1 mm"
    // to "km/h" is reported as "m" -> "km/h".
    struct Case {
        const char16_t* from;
        const char16_t* to;
        double value;
        const char16_t* message;
    } cases[] = {
        {u"2 h", u"IndMinute", 200, nullptr},
        {u"1 h", u"IndSecond", 6000, nullptr},
        {u"1500 mm", u"m", 1.5, nullptr},
        {u"1 kg", u"g", 1000, nullptr},
        {u"1 bar", u"Pa", 100000, nullptr},
        {u"1 m\u00B3", u"l", 1000, nullptr},
        {u"36 km/h", u"m/s", 10, nullptr},
        {u"3 W*h", u"J", 10800, nullptr},
        {u"1 m", u"s", 0, u"Konvertierung der Einheit nicht m\u00F6glich \"m\" -> \"s\" "},
        {u"1 N", u"kg", 0, u"Konvertierung der Einheit nicht m\u00F6glich \"m*kg/s\u00B2\" -> \"kg\" "},
        {u"1 mm", u"km/h", 0, u"Konvertierung der Einheit nicht m\u00F6glich \"m\" -> \"km/h\" "},
        {u"1 m", u"Stk", 0, u"ung\u00FCltige Einheit \"Stk\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.from).toStdString() + " -> " + QString::fromUtf16(c.to).toStdString());
        TSIValue v(c.from);
        // Keeps the state before the conversion, since the member ConvertTo changes v in place.
        const TSIValue before = v;
        if (c.message) {
            EXPECT_EQ(MessageOf([&] { v.ConvertTo(c.to); }), S(c.message));
            // A failed conversion leaves the quantity as it was.
            EXPECT_EQ(v.Value, before.Value);
            EXPECT_EQ(v.UnitExpr.AsText(), before.UnitExpr.AsText());
            // ValueAs has to refuse with the same text as ConvertTo, so both ways into the
            // conversion are checked.
            EXPECT_EQ(MessageOf([&] { (void)before.ValueAs(c.to); }), S(c.message));
        } else {
            // Three ways lead to the same number: ValueAs returns it alone, the static ConvertTo
            // returns a converted copy, and the member ConvertTo rewrites v. The first two run on
            // the const quantity.
            EXPECT_DOUBLE_EQ(before.ValueAs(c.to), c.value);
            const TSIValue copy = TSIValue::ConvertTo(before, c.to);
            EXPECT_EQ(before.UnitExpr.AsText(), TSIValue(c.from).UnitExpr.AsText()); // copies leave the source
            v.ConvertTo(c.to);
            EXPECT_DOUBLE_EQ(v.Value, c.value);
            EXPECT_EQ(v.UnitExpr.AsText(), S(c.to));
            // Compared exactly, unlike the checks against c.value, which allow a few units in the
            // last place: copy and in-place conversion must agree to the bit.
            EXPECT_EQ(copy.Value, v.Value);
        }
    }
}

TEST(TSIValue, ComparesInBaseUnitsWithTheDefaultTolerance)
{
    // The two rows with long fractions bracket the tolerance: a relative difference of 1e-13 still
    // counts as equal, one of 1e-6 does not.
    struct Case {
        const char16_t* a;
        const char16_t* b;
        int order; // -1 a < b, 0 equal, +1 a > b
    } cases[] = {
        {u"1 bar", u"100000 Pa", 0},
        {u"1 bar", u"1 Pa", 1},
        {u"1 km", u"1000 m", 0},
        {u"1000 mm", u"1 m", 0},
        {u"1 m", u"1.0000000000001 m", 0},   // below the relative tolerance
        {u"1 m", u"1.000001 m", -1},
        {u"59 min", u"1 h", -1},
        {u"100 IndMinute", u"1 h", 0},
        {u"-1 m", u"1 mm", -1},
        {u"0 m", u"0 km", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.a).toStdString() + " vs " + QString::fromUtf16(c.b).toStdString());
        const TSIValue a(c.a);
        const TSIValue b(c.b);
        // All six operators are checked on every row, so they cannot contradict each other. For
        // values equal within the tolerance, < and > must be false while <= and >= are true.
        EXPECT_EQ(a == b, c.order == 0);
        EXPECT_EQ(a != b, c.order != 0);
        EXPECT_EQ(a < b, c.order < 0);
        EXPECT_EQ(a <= b, c.order <= 0);
        EXPECT_EQ(a > b, c.order > 0);
        EXPECT_EQ(a >= b, c.order >= 0);
    }
}

TEST(TSIValue, ComparingIncompatibleUnitsNamesTheOperator)
{
    const TSIValue m(u"1 m");
    // Given in grams on purpose: the message expected below names "kg", because the units are
    // reported in base form.
    const TSIValue kg(u"1 g");
    struct Case {
        // Each lambda has a type of its own; std::function lets them share one column. They
        // capture m and kg by reference and run while both are still in scope. The != row expects
        // "=", the same sign as ==.
        std::function<bool()> compare;
        const char16_t* op;
    } cases[] = {
        {[&] { return m == kg; }, u"="},  {[&] { return m != kg; }, u"="},  {[&] { return m > kg; }, u">"},
        {[&] { return m >= kg; }, u">="}, {[&] { return m < kg; }, u"<"},   {[&] { return m <= kg; }, u"<="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.op).toStdString());
        EXPECT_EQ(MessageOf([&] { c.compare(); }),
                  u"Vergleich der Einheiten nicht m\u00F6glich \"m\" "_s + S(c.op) + u" \"kg\""_s);
    }
}

TEST(TSIValue, SumsAndDifferencesComeOutInBaseUnits)
{
    // The unit is null in the rows that carry a message, so it may be read only when the message
    // is null. Results are in base units even if both operands share another one: 1 h + 30 min is
    // 3600 + 1800 = 5400 s, and 2 bar - 1 Pa is 200000 - 1 = 199999.
    struct Case {
        const char16_t* a;
        char op;
        const char16_t* b;
        double value;
        const char16_t* unit;
        const char16_t* message;
    } cases[] = {
        {u"1 h", '+', u"30 min", 5400, u"s", nullptr},
        {u"1 m", '+', u"500 mm", 1.5, u"m", nullptr},
        {u"1 m", '-', u"500 mm", 0.5, u"m", nullptr},
        {u"2 bar", '-', u"1 Pa", 199999, u"kg/(m*s\u00B2)", nullptr},
        {u"1 l", '+', u"1 dm\u00B3", 0.002, u"m\u00B3", nullptr},
        {u"1 kg", '+', u"1 m", 0, nullptr, u"Operation nicht m\u00F6glich \"kg\" + \"m\""},
        {u"1 kg", '-', u"1 m", 0, nullptr, u"Operation nicht m\u00F6glich \"kg\" - \"m\""},
        {u"1 N", '+', u"1 J", 0, nullptr, u"Operation nicht m\u00F6glich \"m*kg/s\u00B2\" + \"m\u00B2*kg/s\u00B2\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.a).toStdString() + c.op + QString::fromUtf16(c.b).toStdString());
        const TSIValue a(c.a);
        const TSIValue b(c.b);
        // Wrapped in a lambda so that the calculation, and any exception from it, happens inside
        // MessageOf for the failing rows.
        const auto op = [&] { return c.op == '+' ? a + b : a - b; };
        if (c.message) {
            EXPECT_EQ(MessageOf([&] { op(); }), S(c.message));
        } else {
            const TSIValue r = op();
            EXPECT_DOUBLE_EQ(r.Value, c.value);
            EXPECT_EQ(r.UnitExpr.AsText(), S(c.unit));
        }
        EXPECT_EQ(a.UnitExpr.AsText(), TSIValue(c.a).UnitExpr.AsText()); // operands untouched
    }
}

TEST(TSIValue, ProductsAndQuotientsMergePowersInBaseUnits)
{
    // The results are calculated while the table is built, before the loop sets a trace. Two
    // quantities are first brought to base units, then the powers of equal units add up: 3 m * 1
    // kg / 2 m has metre to the power 1 - 1 = 0 and leaves 1.5 kg. With a plain number nothing is
    // normalized; 10 / (4 km/h) inverts the unit as written, giving 2.5 h/km.
    struct Case {
        TSIValue result;
        double value;
        const char16_t* unit;
    } cases[] = {
        {TSIValue(u"2 m") * TSIValue(u"3 m"), 6, u"m\u00B2"},
        {TSIValue(u"10 m") / TSIValue(u"2 s"), 5, u"m/s"},
        {TSIValue(u"6 N") / TSIValue(u"2 m\u00B2"), 3, u"kg/(m*s\u00B2)"},
        {TSIValue(u"2 km") * TSIValue(u"1 h"), 2000.0 * 3600.0, u"m*s"},
        {TSIValue(u"1 m") / TSIValue(u"1 m"), 1, u""},
        {TSIValue(u"3 m") * TSIValue(u"1 kg") / TSIValue(u"2 m"), 1.5, u"kg"},
        {TSIValue(u"3 mm") * 2.0, 6, u"mm"},       // a plain number keeps the unit
        {2.0 * TSIValue(u"3 mm"), 6, u"mm"},
        {TSIValue(u"3 mm") / 2.0, 1.5, u"mm"},
        {10.0 / TSIValue(u"4 km/h"), 2.5, u"h/km"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.unit).toStdString());
        EXPECT_DOUBLE_EQ(c.result.Value, c.value);
        EXPECT_EQ(c.result.UnitExpr.AsText(), S(c.unit));
    }
}

TEST(TSIValue, PlainNumbersAndClearedValuesHaveNoUnit)
{
    // Copy initialization from a double needs the implicit conversion, so this line also keeps
    // that constructor from becoming explicit.
    const TSIValue fromDouble = 5.0;
    TSIValue cleared(u"3 m");
    cleared.Clear();
    EXPECT_EQ(cleared.Value, 0);
    EXPECT_TRUE(cleared.UnitExpr.IsEmpty());
    EXPECT_EQ(fromDouble.UnitExpr.Count(), 1);   // the cleared factor
    EXPECT_EQ(fromDouble.UnitExpr.AsText(), QString());
    // Normalizing drops the blank factor, which is how a plain number and a cleared value come to
    // have the same, empty unit.
    EXPECT_TRUE(fromDouble.GetNormalize().UnitExpr.IsEmpty());
    EXPECT_TRUE(cleared == TSIValue(0.0));
    EXPECT_EQ((fromDouble + TSIValue(2.0)).Value, 7);
    EXPECT_EQ(MessageOf([&] { (void)(fromDouble + TSIValue(u"1 m")); }), u"Operation nicht m\u00F6glich \"\" + \"m\""_s);
    // The cast hands out the number as held, without converting to base units: 1500 for 1500 mm,
    // not 1.5.
    EXPECT_EQ(static_cast<double>(TSIValue(u"1500 mm")), 1500);
}

TEST(TSIValue, SetNAndMakeSIValueNNormalize)
{
    TSIValue v;
    // SetN stores and normalizes in one step, so 1500 mm is held as 1.5 m. The second call
    // replaces number and unit together: 2 h becomes 7200 s.
    v.SetN(1500, u"mm");
    EXPECT_DOUBLE_EQ(v.Value, 1.5);
    EXPECT_EQ(v.UnitExpr.AsText(), QStringLiteral("m"));
    v.SetN(2, TSIUnitExpression(u"h"));
    EXPECT_EQ(v.Value, 7200);
    const TSIValue n = MakeSIValueN(3, u"g");
    EXPECT_DOUBLE_EQ(n.Value, 0.003);
    EXPECT_EQ(n.UnitExpr.AsText(), QStringLiteral("kg"));
    // Without the N the number and unit stay as passed, in contrast to the 0.003 kg above.
    const TSIValue m = MakeSIValue(3, u"g");
    EXPECT_EQ(m.Value, 3);
    EXPECT_EQ(m.UnitExpr.AsText(), QStringLiteral("g"));
    // A coefficient of 1 leaves the number bit for bit.
    TSIValue exact(0.1 + 0.2, u"kg*m");
    exact.Normalize();
    // The sum 0.1 + 0.2 is not the double nearest to 0.3, so its last bits would show up any
    // rounding; EXPECT_DOUBLE_EQ would let that pass.
    EXPECT_EQ(exact.Value, 0.1 + 0.2);
    // The default tolerance lies between 1e-13 and 1e-3; an argument replaces it, so 1e-3 counts
    // as zero against 0.01.
    EXPECT_TRUE(TSIValue(1e-13, u"m").IsZero());
    EXPECT_FALSE(TSIValue(1e-3, u"m").IsZero());
    EXPECT_TRUE(TSIValue(1e-3, u"m").IsZero(0.01));
}

TEST(TSIValue, TextsFollowTheLocale)
{
    // An empty unit keeps the quantity's own, and an empty locale takes the default settings.
    // AsText prints two decimals and keeps the blank after the number even without a unit, hence
    // "5,00 ". The value 0.125 is exact in binary and so a true tie: rounding half to even would
    // give 0.12 instead of 0.13.
    struct Case {
        const char16_t* value;
        int precision;     // -1: AsText
        const char16_t* unit;
        const char16_t* locale;
        const char16_t* text;
    } cases[] = {
        {u"1500 mm", -1, u"", u"", u"1500,00 mm"},
        {u"1234567.891 m", -1, u"", u"", u"1234567,89 m"},   // no thousands separator
        {u"-2.5 kg*m/s\u00B2", -1, u"", u"", u"-2,50 kg*m/s\u00B2"},
        {u"5", -1, u"", u"", u"5,00 "},
        {u"1500 mm", 1, u"m", u"en-US", u"1.5 m"},
        {u"1500 mm", 1, u"m", u"de-DE", u"1,5 m"},
        {u"1500 mm", 0, u"", u"en-US", u"1500 mm"},
        {u"1500 mm", 3, u"", u"", u"1500,000 mm"},          // default settings: de-DE
        {u"2 h", 1, u"IndMinute", u"de-DE", u"200,0 IndMinute"},
        {u"1 m\u00B3", 2, u"l", u"en-US", u"1000.00 l"},
        {u"0.125 kg", 2, u"", u"en-US", u"0.13 kg"},          // half away from zero
        {u"-0.125 kg", 2, u"", u"de-DE", u"-0,13 kg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.value).toStdString() + " " + QString::fromUtf16(c.locale).toStdString());
        const TSIValue v(c.value);
        const QString text = c.precision < 0 ? v.AsText() : v.GetFmtText(c.precision, c.unit, c.locale);
        EXPECT_EQ(text, S(c.text));
    }
    EXPECT_EQ(MessageOf([] { (void)TSIValue(u"1 m").GetFmtText(2, u"kg", u"en-US"); }),
              u"Konvertierung der Einheit nicht m\u00F6glich \"m\" -> \"kg\" "_s);
}

TEST(TSIValue, StoredFormIsTheNumberAndTheFactorsAsHeld)
{
    const struct { const TypeInfo& type; QString name; QStringList fields; } cases[] = {
        {TypeOf<TSIValue>(), u"NLib5.SIValue.TSIValue"_s, {u"Value"_s, u"UnitExpr"_s}},
        {TypeOf<TSIUnitExpression>(), u"NLib5.SIValue.TSIUnitExpression"_s, {u"FUnitArray"_s}},
        {TypeOf<TSIUnit>(), u"NLib5.SIValue.TSIUnit"_s, {u"Praefix"_s, u"UnitTyp"_s, u"Power"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(c.type.QualifiedName(), c.name);
        QStringList stored;
        // The list comparison below is by position, so the order of the stored fields is pinned
        // along with their names.
        for (const FieldInfo* f : c.type.StoredFields())
            stored.append(f->Name());
        EXPECT_EQ(stored, c.fields);
    }

    // What the streams reach through the fields is the unit as created, not its base form.
    const TSIValue v(1500, u"mm/s");
    const FieldInfo* value = TypeOf<TSIValue>().FindField(u"Value");
    const FieldInfo* unitExpr = TypeOf<TSIValue>().FindField(u"UnitExpr");
    const FieldInfo* factors = TypeOf<TSIUnitExpression>().FindField(u"FUnitArray");
    // Stops the test here if a name is not found, because the pointers are dereferenced next.
    ASSERT_TRUE(value && unitExpr && factors);
    EXPECT_EQ(*static_cast<const double*>(value->RecordAddress(&v)), 1500);
    // Two steps down: the address of UnitExpr inside v, then that of FUnitArray inside it. The
    // casts from the untyped address hold only as long as the fields are a double and a
    // std::vector<TSIUnit>.
    const auto& units = *static_cast<const std::vector<TSIUnit>*>(factors->RecordAddress(unitExpr->RecordAddress(&v)));
    ASSERT_EQ(units.size(), 2u);
    EXPECT_TRUE(units[0].IsIdentical(TSIUnit(TSIPraefix::Milli, TSIUnitTyp::Metre, 1)));
    EXPECT_TRUE(units[1].IsIdentical(TSIUnit(TSIPraefix::None, TSIUnitTyp::Second, -1)));

    // A round trip through TValue must not normalize either: 1500 mm/s would otherwise return as
    // 1.5 m/s.
    const TSIValue back = TValue::From(v).AsType<TSIValue>();
    EXPECT_EQ(back.Value, 1500);
    EXPECT_EQ(back.UnitExpr.AsText(), u"mm/s"_s);
}

} // namespace

} // namespace tsivaluetest
