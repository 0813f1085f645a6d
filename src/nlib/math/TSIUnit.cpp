/*
 * Reads one factor of a unit expression from text and writes it back, using tables of prefix and
 * unit symbols. Read takes a prefix, a unit symbol and a power off the front of the view, so its
 * caller can go on with the rest. Enumeration ordinals index the tables, which must therefore keep
 * the order of the enumerations. SIPowerOfTen turns prefix exponents into numeric factors.
 */
#include "nlib/math/TSIUnit.h"

#include "nlib/util/Exception.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/util/Format.h"
#include "nlib/util/StrToNumber.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace nlib {

namespace {

struct PraefixInfo {
    const char16_t* symbol;
    int exponent;
};

// "da" must stand before "d", because Read takes the first symbol that matches and "dam" would
// otherwise lose only its "d".
constexpr std::array<PraefixInfo, cSIPraefixCount> cPraefixes{{
    {u"Y", 24}, {u"Z", 21}, {u"E", 18}, {u"P", 15}, {u"T", 12}, {u"G", 9}, {u"M", 6},
    {u"k", 3}, {u"h", 2}, {u"da", 1}, {u"", 0}, {u"d", -1}, {u"c", -2}, {u"m", -3},
    {u"u", -6}, {u"n", -9}, {u"p", -12}, {u"f", -15}, {u"a", -18}, {u"z", -21}, {u"y", -24},
}};

constexpr std::array<const char16_t*, cSIUnitTypCount> cUnitSymbols{{
    u"", u"m", u"g", u"s", u"A", u"K", u"mol", u"cd", u"\u20AC",
    u"N", u"J", u"W", u"C", u"V", u"Ohm", u"F", u"Pa", u"bar", u"l", u"min", u"h",
    u"IndMinute", u"IndSecond",
}};

QStringView PraefixView(int ordinal) { return QStringView(cPraefixes[ordinal].symbol); }
QStringView UnitView(int ordinal) { return QStringView(cUnitSymbols[ordinal]); }

/// The exponent after "^": the longest run of "+", "-" and digits, converted as an integer.
int ReadExponent(QStringView& text)
{
    qsizetype n = 0;
    while (n < text.size()) {
        const QChar c = text[n];
        if (c != u'+' && c != u'-' && !(c >= u'0' && c <= u'9'))
            break;
        ++n;
    }
    // For "4/kg" the run is "4", and "/kg" stays in the view for the caller.
    const QStringView run = text.left(n);
    const int value = StrToInt(run);
    text = text.mid(n);
    return value;
}

} // namespace

QString SIPraefixSymbol(TSIPraefix praefix)
{
    const int i = static_cast<int>(praefix);
    return i < cSIPraefixCount ? PraefixView(i).toString() : QString();
}

int SIPraefixExponent(TSIPraefix praefix)
{
    const int i = static_cast<int>(praefix);
    // An ordinal past the table counts as exponent 0, which is a factor of 1.
    return i < cSIPraefixCount ? cPraefixes[i].exponent : 0;
}

QString SIUnitTypSymbol(TSIUnitTyp typ)
{
    const int i = static_cast<int>(typ);
    return i < cSIUnitTypCount ? UnitView(i).toString() : QString();
}

bool SIIsBaseUnitTyp(TSIUnitTyp typ)
{
    // Relies on the base kinds being consecutive in the enumeration, from Metre to Euro.
    return typ >= TSIUnitTyp::Metre && typ <= TSIUnitTyp::Euro;
}

double SIPowerOfTen(int k)
{
    // 10^0 .. 10^22 are exact doubles, so their reciprocals are correctly rounded too.
    static constexpr double exact[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (k >= 0 && k <= 22)
        return exact[k];
    if (k < 0 && k >= -22)
        return 1.0 / exact[-k];
    if (k > 308)
        return HUGE_VAL;
    if (k < -324)
        return 0.0;
    // Parsing decimal text avoids the rounding errors that repeated multiplication would add up.
    // The value starts at 0 because from_chars leaves it alone when the result is out of range.
    char buf[16];
    const int len = std::snprintf(buf, sizeof buf, "1e%d", k);
    double value = 0;
    std::from_chars(buf, buf + len, value);
    return value;
}

// Takes the first factor only; text left after it is not looked at.
TSIUnit::TSIUnit(QStringView text)
{
    *this = Read(text, 1);
}

TSIUnit TSIUnit::Read(QStringView& text, int sign)
{
    // Kept for the error message and for handing prefix letters back to the unit.
    const QStringView onEntry = text;
    TSIUnit unit;
    bool found = false;

    for (int i = 0; i < cSIPraefixCount; ++i) {
        // The empty symbol matches any text and would end the search before "d", "c" and "m" are
        // tried.
        if (i == static_cast<int>(TSIPraefix::None))
            continue;
        if (text.startsWith(PraefixView(i))) {
            unit.Praefix = static_cast<TSIPraefix>(i);
            text = text.mid(PraefixView(i).size());
            found = true;
            break;
        }
    }

    // Prefix letters that really begin a unit symbol go back to the unit.
    if (found) {
        const QStringView restored = onEntry;
        bool giveBack = false;
        switch (unit.Praefix) {
        case TSIPraefix::Peta: giveBack = restored.startsWith(u"Pa"); break;
        case TSIPraefix::Zenti: giveBack = restored.startsWith(u"cd"); break;
        case TSIPraefix::Milli: giveBack = restored.startsWith(u"mol") || restored.startsWith(u"min"); break;
        case TSIPraefix::Hekto: giveBack = text.isEmpty(); break; // a lone "h" is the hour
        default: break;
        }
        if (giveBack) {
            text = restored;
            unit.Praefix = TSIPraefix::None;
        }
    }

    bool unitFound = false;
    // Going from the end tries "min" and "mol" before "m", so "mmol" becomes milli and mole.
    // Ordinal 0 is left out because its empty symbol matches any text.
    for (int i = cSIUnitTypCount - 1; i >= 1; --i) {
        if (text.startsWith(UnitView(i))) {
            unit.UnitTyp = static_cast<TSIUnitTyp>(i);
            text = text.mid(UnitView(i).size());
            unitFound = true;
            break;
        }
    }

    if (!found && !unitFound)
        throw Exception(Format(u"ung\u00FCltige Einheit \"%s\"", {onEntry.toString()}));

    // A lone "m" was taken as the milli prefix but means the metre. A lone "k", in contrast, stays
    // a prefix without a unit.
    if (unit.Praefix == TSIPraefix::Milli && !unitFound) {
        unit.Praefix = TSIPraefix::None;
        unit.UnitTyp = TSIUnitTyp::Metre;
    }

    int power = sign;
    if (text.startsWith(u'\u00B2')) {
        power = 2 * sign;
        text = text.mid(1);
    } else if (text.startsWith(u'\u00B3')) {
        power = 3 * sign;
        text = text.mid(1);
    } else if (text.startsWith(u'^')) {
        text = text.mid(1);
        // The product is formed in 64 bits so that negating the smallest int cannot overflow, then
        // cut to its low byte: sign -1 and exponent 4 give 252, which the casts below turn into
        // -4.
        power = static_cast<int>(static_cast<int64_t>(sign) * ReadExponent(text) & 0xFF);
    }
    unit.Power = static_cast<int8_t>(static_cast<uint8_t>(power & 0xFF));
    return unit;
}

QString TSIUnit::ToString(bool absPower) const
{
    int power = Power;
    // Suits a factor written behind a division sign: seconds with power -2 give "s²" instead of
    // "s^-2".
    if (absPower && power < 0)
        power = -power;
    // A factor to the power 0 equals 1, prefix included, so it leaves no text.
    if (power == 0)
        return QString();
    QString text = SIPraefixSymbol(Praefix) + SIUnitTypSymbol(UnitTyp);
    if (power == 2)
        text += u'\u00B2';
    else if (power == 3)
        text += u'\u00B3';
    else if (power != 1)
        text += u'^' + QString::number(power);
    return text;
}

// A stored factor is its prefix, kind and power, the enumerations by their ordinals.
NL_REGISTER_ENUM(TSIPraefix, "NLib5.SIValue")
{
    e.Names({u"Yotta", u"Zetta", u"Exa", u"Peta", u"Tera", u"Giga", u"Mega", u"Kilo", u"Hekto", u"Deka", u"None",
             u"Dezi", u"Zenti", u"Milli", u"Mikro", u"Nano", u"Piko", u"Femto", u"Atto", u"Zepto", u"Yokto"});
}

NL_REGISTER_ENUM(TSIUnitTyp, "NLib5.SIValue")
{
    e.Names({u"None", u"Metre", u"Gramm", u"Second", u"Ampere", u"Kelvin", u"Mole", u"Candela", u"Euro",
             u"Newton", u"Joule", u"Watt", u"Coulomb", u"Volt", u"Ohm", u"Farad", u"Pascal", u"Bar", u"Litre",
             u"Minute", u"Hour", u"IndustryMinute", u"IndustrySecond"});
}

NL_REGISTER_RECORD(TSIUnit, "NLib5.SIValue")
{
    r.Field(u"Praefix", &TSIUnit::Praefix).IO();
    r.Field(u"UnitTyp", &TSIUnit::UnitTyp).IO();
    r.Field(u"Power", &TSIUnit::Power).IO();
    r.Method(u"AsText", &TSIUnit::AsText);
}

} // namespace nlib
