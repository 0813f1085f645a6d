/*
 * Parses unit text into a list of factors, prints it back and reduces it to base units so that
 * differently written units can be compared. Normalize is the centre: the composite handler first
 * replaces derived kinds, then the factors of each base kind are merged into one and their
 * prefixes move into a coefficient. Equality tests work on normalised copies, while products and
 * quotients merely append factors and leave the merging to a later Normalize. The coefficient has
 * to be applied to the number that belongs to the unit, or the scale is lost.
 */
#include "nlib/math/TSIUnitExpression.h"

#include "nlib/util/Exception.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/TSICompositHandler.h"
#include "nlib/util/Format.h"

namespace nlib {

namespace {

// For example 2 becomes -2, while -128 stays -128 because 128 does not fit into 8 bits.
int8_t Negated(int8_t power)
{
    return static_cast<int8_t>(-static_cast<int>(power)); // wraps like every power arithmetic
}

QString JoinFactors(const std::vector<const TSIUnit*>& units, bool absPower)
{
    QString text;
    for (size_t i = 0; i < units.size(); ++i) {
        if (i > 0)
            text += u'*';
        text += units[i]->ToString(absPower);
    }
    return text;
}

} // namespace

void TSIUnitExpression::Set(QStringView input)
{
    // This copy owns the characters that the view below walks over, so it has to live until
    // parsing ends.
    QString source = input.toString();
    source.replace(QStringLiteral("Kg"), QStringLiteral("kg"));
    m_units.clear();
    // One cleared factor stands for the empty text, whereas a text of blanks or ones passes
    // through the loop and leaves no factor. Both normalise to an empty list.
    if (source.isEmpty()) {
        m_units.emplace_back();
        return;
    }
    QStringView text(source);
    // The sign stays in force until the next operator, so a blank alone does not end a
    // denominator: "kg/s m" puts both s and m below the line.
    int sign = 1;
    while (!text.isEmpty()) {
        const QChar c = text.front();
        if (c == u' ' || c == u'1') {
            text = text.mid(1);
            continue;
        }
        if (c == u'*') {
            sign = 1;
            text = text.mid(1);
        } else if (c == u'/') {
            sign = -1;
            text = text.mid(1);
        }
        // Read removes what it consumed from the view, which is what moves the loop on.
        m_units.push_back(TSIUnit::Read(text, sign));
    }
}

void TSIUnitExpression::Delete(int index)
{
    if (index < 0)
        throw EArgumentOutOfRange(Format(u"Invalid Index %d<0", {index}));
    if (index >= Count())
        throw EArgumentOutOfRange(Format(u"Invalid Index %d>=%d", {index, Count()}));
    m_units.erase(m_units.begin() + index);
}

int TSIUnitExpression::IndexOf(TSIUnitTyp typ) const
{
    for (int i = Count() - 1; i >= 0; --i)
        if (m_units[static_cast<size_t>(i)].UnitTyp == typ)
            return i;
    return -1;
}

bool TSIUnitExpression::IsExists(TSIUnitTyp typ, int power) const
{
    // Factors are tested one by one without adding powers: m*m does not count as metre with power
    // 2.
    for (const TSIUnit& u : m_units)
        if (u.UnitTyp == typ && u.Power == power)
            return true;
    return false;
}

QString TSIUnitExpression::AsText() const
{
    std::vector<const TSIUnit*> numerator;
    std::vector<const TSIUnit*> denominator;
    for (const TSIUnit& u : m_units) {
        if (u.Power > 0)
            numerator.push_back(&u);
        else if (u.Power < 0)
            denominator.push_back(&u);
    }
    if (denominator.empty())
        return JoinFactors(numerator, false);
    QString text = numerator.empty() ? QStringLiteral("1") : JoinFactors(numerator, false);
    text += u'/';
    if (denominator.size() > 1)
        text += u'(' + JoinFactors(denominator, true) + u')';
    else
        text += JoinFactors(denominator, true);
    return text;
}

void TSIUnitExpression::Normalize(double& coefficient)
{
    // The work is done on a copy and m_units is replaced last, so an exception from the handler
    // leaves the factors as they were.
    TSIUnitExpression work = *this;
    coefficient = 1;
    double substituted = 1;
    TSICompositHandler::Instance().Substitute(work, substituted);
    coefficient *= substituted;

    std::vector<TSIUnit> result;
    // Walking the kinds by ordinal gives the result a fixed order whatever the input order;
    // SameNormalForm relies on it when it compares by index.
    for (int k = static_cast<int>(TSIUnitTyp::Metre); k <= static_cast<int>(TSIUnitTyp::Euro); ++k) {
        const auto typ = static_cast<TSIUnitTyp>(k);
        int8_t sum = 0;
        for (const TSIUnit& u : work.m_units) {
            if (u.UnitTyp != typ)
                continue;
            // The prefix counts once per power: mm² contributes 10^(-3*2) = 1e-6.
            coefficient *= SIPowerOfTen(SIPraefixExponent(u.Praefix) * u.Power);
            sum = static_cast<int8_t>(sum + u.Power);
        }
        // A cancelled kind disappears, but its prefixes are already counted: m/mm leaves no factor
        // and a coefficient of 1000.
        if (sum == 0)
            continue;
        // The result carries the kilo prefix, so its three decades per power are divided out
        // again: g gives 1/1000 = 0.001, kg gives 1000/1000 = 1.
        if (typ == TSIUnitTyp::Gramm) {
            result.emplace_back(TSIPraefix::Kilo, typ, sum);
            coefficient /= SIPowerOfTen(3 * sum);
        } else {
            result.emplace_back(TSIPraefix::None, typ, sum);
        }
    }
    m_units = std::move(result);
}

TSIUnitExpression TSIUnitExpression::GetNormalize(double& coefficient) const
{
    TSIUnitExpression copy = *this;
    copy.Normalize(coefficient);
    return copy;
}

void TSIUnitExpression::Substitute(double& coefficient)
{
    TSICompositHandler::Instance().Substitute(*this, coefficient);
}

void TSIUnitExpression::Consolidate(double& coefficient)
{
    TSICompositHandler::Instance().Consolidate(*this, coefficient);
}

namespace {

bool SameNormalForm(const TSIUnitExpression& a, const TSIUnitExpression& b, bool withPraefix)
{
    double ca = 1;
    double cb = 1;
    const TSIUnitExpression na = a.GetNormalize(ca);
    const TSIUnitExpression nb = b.GetNormalize(cb);
    // Scale lives in the coefficients alone: mm and m reduce to the same factor, but 0.001 against
    // 1 makes them unequal.
    if (na.Count() != nb.Count() || !SameValue(ca, cb, 0))
        return false;
    for (int i = 0; i < na.Count(); ++i) {
        if (withPraefix ? !na[i].IsIdentical(nb[i]) : !(na[i] == nb[i]))
            return false;
    }
    return true;
}

} // namespace

bool operator==(const TSIUnitExpression& a, const TSIUnitExpression& b)
{
    return SameNormalForm(a, b, false);
}

bool TSIUnitExpression::IsIdentical(QStringView text) const
{
    return SameNormalForm(*this, TSIUnitExpression(text), true);
}

TSIUnitExpression operator*(const TSIUnitExpression& a, const TSIUnitExpression& b)
{
    TSIUnitExpression result = a;
    for (const TSIUnit& u : b.m_units)
        result.m_units.push_back(u);
    return result;
}

TSIUnitExpression operator/(const TSIUnitExpression& a, const TSIUnitExpression& b)
{
    TSIUnitExpression result = a;
    for (const TSIUnit& u : b.m_units)
        result.m_units.emplace_back(u.Praefix, u.UnitTyp, Negated(u.Power));
    return result;
}

TSIUnitExpression TSIUnitExpression::Reciprocal() const
{
    // The default expression holds no factor, so just the negated ones remain; one built from the
    // empty text would put a cleared factor in front.
    return TSIUnitExpression() / *this;
}

template<class Builder> void TSIUnitExpression::RegisterRtti(Builder& r)
{
    // Registered from a static member because m_units is private.
    r.Field(u"FUnitArray", &TSIUnitExpression::m_units).IO();
}

NL_REGISTER_RECORD(TSIUnitExpression, "NLib5.SIValue")
{
    TSIUnitExpression::RegisterRtti(r);
    r.Method(u"AsText", &TSIUnitExpression::AsText);
}

} // namespace nlib
