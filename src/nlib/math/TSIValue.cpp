/*
 * Reads, prints, converts, compares and calculates quantities, each a number paired with a unit
 * expression. Operations on two quantities first bring both to base units, which scales the
 * numbers by the unit coefficients; comparisons, sums and differences then insist on equal base
 * units, while products and quotients combine the units and normalise once more. ConvertTo goes
 * through the same base form but keeps the target unit as it was written. Number and unit have to
 * change together, since neither means anything without the other.
 */
#include "nlib/math/TSIValue.h"

#include "nlib/util/Exception.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/util/Format.h"

namespace nlib {

namespace {

// No exponent letter is accepted, so in "1e3" the number ends after the 1 and "e3" goes to the
// unit parser.
bool IsNumberChar(QChar c)
{
    return c == u'+' || c == u'-' || c == u'.' || (c >= u'0' && c <= u'9');
}

/// Trims characters up to and including the blank at both ends.
QStringView TrimControls(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= u' ')
        ++begin;
    while (end > begin && text[end - 1].unicode() <= u' ')
        --end;
    return text.mid(begin, end - begin);
}

struct NormalPair {
    TSIValue a;
    TSIValue b;
};

/// Both operands in base units; raises the message (with the normalised unit texts) when
/// their units differ.
NormalPair NormalizeCompatible(const TSIValue& a, const TSIValue& b, QStringView message, QStringView op)
{
    // Normalising scales the numbers as well: 1 m and 500 mm become 1 and 0.5, both in m.
    NormalPair pair{a.GetNormalize(), b.GetNormalize()};
    // A default quantity and one built from a plain number both normalise to no factors and
    // therefore match. A plain number against a length raises the message, even when the number is
    // 0.
    if (!(pair.a.UnitExpr == pair.b.UnitExpr))
        throw Exception(Format(message, {pair.a.UnitExpr.AsText(), op, pair.b.UnitExpr.AsText()}));
    return pair;
}

// Both messages take the left unit, the operator and the right unit, in this order.
constexpr char16_t cCompareMessage[] = u"Vergleich der Einheiten nicht m\u00F6glich \"%s\" %s \"%s\"";
constexpr char16_t cOperationMessage[] = u"Operation nicht m\u00F6glich \"%s\" %s \"%s\"";

int Compare(const TSIValue& a, const TSIValue& b, QStringView op)
{
    const NormalPair n = NormalizeCompatible(a, b, cCompareMessage, op);
    return CompareValue(n.a.Value, n.b.Value, 0);
}

} // namespace

void TSIValue::SetText(QStringView text)
{
    // Clearing first means that a number which cannot be converted leaves 0 without unit instead
    // of the old quantity.
    Clear();
    QString source = TrimControls(text).toString();
    // Comma and point both end up as the decimal point, so there is no thousands separator:
    // "1.234,5" turns into "1.234.5".
    source.replace(u',', u'.');
    qsizetype n = 0;
    while (n < source.size() && IsNumberChar(source[n]))
        ++n;
    // "1,5m" has become "1.5m" here: n is 3, the number is 1.5 and "m" is left for the unit. With
    // nothing left, the unit is one cleared factor.
    Value = StrToFloat(QStringView(source).left(n), TFormatSettings::EnUS());
    UnitExpr.Set(QStringView(source).mid(n));
}

void TSIValue::Set(double value, QStringView unitExpr)
{
    UnitExpr.Set(unitExpr);
    Value = value;
}

void TSIValue::Set(double value, const TSIUnitExpression& unitExpr)
{
    Value = value;
    UnitExpr = unitExpr;
}

void TSIValue::SetN(double value, QStringView unitExpr)
{
    // SetN(1500, "mm") ends as 1.5 with the unit m.
    Set(value, unitExpr);
    Normalize();
}

void TSIValue::SetN(double value, const TSIUnitExpression& unitExpr)
{
    Set(value, unitExpr);
    Normalize();
}

void TSIValue::Clear()
{
    Value = 0;
    UnitExpr.Clear();
}

QString TSIValue::AsText() const
{
    return Format(u"%f %s", {Value, UnitExpr.AsText()}, TFormatSettings::DeDE());
}

QString TSIValue::GetFmtText(int precision, QStringView unitExpr, QStringView localeName) const
{
    const TFormatSettings& settings = localeName.isEmpty() ? DefaultFormatSettings() : TFormatSettings::ByName(localeName);
    // The empty unit has to be caught here: Get would take it as a target without dimension and
    // raise for a quantity in metres.
    const TSIValue shown = unitExpr.isEmpty() ? *this : Get(unitExpr);
    return Format(u"%.*f %s", {precision, shown.Value, shown.UnitExpr.AsText()}, settings);
}

double TSIValue::ValueAs(QStringView unitExpr) const
{
    return Get(unitExpr).Value;
}

bool TSIValue::IsZero(double epsilon) const
{
    // Qualified because the member of the same name hides the free function.
    return nlib::IsZero(Value, epsilon);
}

void TSIValue::ConvertTo(QStringView unitExpr)
{
    double c1 = 1;
    double c2 = 1;
    const TSIUnitExpression b1 = UnitExpr.GetNormalize(c1);
    TSIUnitExpression target(unitExpr);
    const TSIUnitExpression b2 = target.GetNormalize(c2);
    // Both sides are already in base form, so this compares kinds and powers; a mere difference in
    // prefix passes and is handled by c1 and c2.
    if (!(b1 == b2)) {
        throw Exception(Format(u"Konvertierung der Einheit nicht m\u00F6glich \"%s\" -> \"%s\" ",
                               {b1.AsText(), target.AsText()}));
    }
    // c1 leads from the old unit to base units and dividing by c2 leads on to the target: 2 m to
    // mm is 2 * 1 / 0.001 = 2000.
    Value = Value * c1 / c2;
    UnitExpr = std::move(target);
}

TSIValue TSIValue::Get(QStringView unitExpr) const
{
    TSIValue copy = *this;
    copy.ConvertTo(unitExpr);
    return copy;
}

TSIValue TSIValue::ConvertTo(const TSIValue& value, QStringView unitExpr)
{
    return value.Get(unitExpr);
}

void TSIValue::Normalize()
{
    double c = 1;
    UnitExpr.Normalize(c);
    // Skipping a coefficient that is 1 up to rounding keeps the number bit for bit, however often
    // it is normalised.
    if (!SameValue(c, 1, 0))
        Value *= c;
}

TSIValue TSIValue::GetNormalize() const
{
    TSIValue copy = *this;
    copy.Normalize();
    return copy;
}

bool operator==(const TSIValue& a, const TSIValue& b) { return Compare(a, b, u"=") == 0; }
bool operator!=(const TSIValue& a, const TSIValue& b) { return Compare(a, b, u"=") != 0; }
bool operator<(const TSIValue& a, const TSIValue& b) { return Compare(a, b, u"<") < 0; }
bool operator<=(const TSIValue& a, const TSIValue& b) { return Compare(a, b, u"<=") <= 0; }
bool operator>(const TSIValue& a, const TSIValue& b) { return Compare(a, b, u">") > 0; }
bool operator>=(const TSIValue& a, const TSIValue& b) { return Compare(a, b, u">=") >= 0; }

TSIValue operator+(const TSIValue& a, const TSIValue& b)
{
    const NormalPair n = NormalizeCompatible(a, b, cOperationMessage, u"+");
    // The result does not return to the operands' own unit: 500 mm + 500 mm gives 1 m.
    return TSIValue(n.a.Value + n.b.Value, n.a.UnitExpr);
}

TSIValue operator-(const TSIValue& a, const TSIValue& b)
{
    const NormalPair n = NormalizeCompatible(a, b, cOperationMessage, u"-");
    return TSIValue(n.a.Value - n.b.Value, n.a.UnitExpr);
}

TSIValue operator*(const TSIValue& a, const TSIValue& b)
{
    const TSIValue na = a.GetNormalize();
    const TSIValue nb = b.GetNormalize();
    TSIValue result(na.Value * nb.Value, na.UnitExpr * nb.UnitExpr);
    // The product merely strings the factors together; this merges them, so 2 m * 3 m becomes 6 m²
    // instead of 6 m*m.
    result.Normalize();
    return result;
}

TSIValue operator/(const TSIValue& a, const TSIValue& b)
{
    const TSIValue na = a.GetNormalize();
    const TSIValue nb = b.GetNormalize();
    TSIValue result(na.Value / nb.Value, na.UnitExpr / nb.UnitExpr);
    // Equal units cancel here: 6 m / 2 m gives 3 with no factor left.
    result.Normalize();
    return result;
}

TSIValue MakeSIValue(double value, QStringView unitExpr)
{
    return TSIValue(value, unitExpr);
}

TSIValue MakeSIValueN(double value, QStringView unitExpr)
{
    TSIValue v(value, unitExpr);
    v.Normalize();
    return v;
}

// Stored in the unit it holds, never normalised for storage.
NL_REGISTER_RECORD(TSIValue, "NLib5.SIValue")
{
    r.Field(u"Value", &TSIValue::Value).IO();
    r.Field(u"UnitExpr", &TSIValue::UnitExpr).IO();
    // The text the object inspector shows for a quantity.
    r.Method(u"AsText", &TSIValue::AsText);
}

} // namespace nlib
