/*
 * Converts unit expressions between derived and base units with a fixed table and reports the
 * numeric factor of each conversion. Substitute replaces derived kinds by their definitions;
 * Consolidate looks for a definition inside an expression and puts the derived unit in its place.
 * TSIComposit handles one row, and TSICompositHandler runs the rows in table order, which
 * influences the result. CreateInstance must come before Instance, and a reference from Instance
 * must not be used after ReleaseInstance.
 */
#include "nlib/math/TSICompositHandler.h"

#include "nlib/util/Exception.h"
#include "nlib/util/ProcessSlot.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace nlib {

namespace {

// Filled by the math library's init, emptied by its shutdown.
ProcessSlot<std::unique_ptr<TSICompositHandler>>& SICompositHandlerSlot()
{
    static ProcessSlot<std::unique_ptr<TSICompositHandler>> slot("SI unit table");
    return slot;
}

// The time rows come last in the table; consolidation stops before them.
constexpr int cFirstTimeRow = 12;

} // namespace

void TSIComposit::Init(const TSIUnit& unit, const TSIUnitExpression& expression, double coefficient)
{
    FUnit = unit;
    FExpression = expression;
    FCoefficient = coefficient;
}

bool TSIComposit::Substitute(TSIUnitExpression& expression, double& coefficient) const
{
    bool replaced = false;
    // The loop ends because no row's definition contains its own kind. For mbar the coefficient is
    // multiplied by 10^-3 and by 100000, so 1 mbar is 100 kg/m/s².
    for (int i = expression.IndexOf(FUnit.UnitTyp); i >= 0; i = expression.IndexOf(FUnit.UnitTyp)) {
        const TSIUnit factor = expression[i];
        const int n = factor.Power;
        coefficient *= SIPowerOfTen(SIPraefixExponent(factor.Praefix) * n);
        coefficient *= std::pow(FCoefficient, n);
        expression.Delete(i);
        for (const TSIUnit& d : FExpression.Units())
            expression.Add(TSIUnit(d.Praefix, d.UnitTyp, static_cast<int8_t>(d.Power * n)));
        replaced = true;
    }
    return replaced;
}

bool TSIComposit::Consolidate(TSIUnitExpression& expression, double& coefficient) const
{
    const int n = FExpression.Count();
    if (n == 0 || expression.Count() < n)
        return false;
    std::vector<int> found(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        found[size_t(i)] = expression.IndexOf(FExpression[i].UnitTyp);
        if (found[size_t(i)] < 0)
            return false;
    }
    // The first factor fixes c and the others must agree with it: kg²*m²/s^4 fits the N row with c
    // = 2, while m^4 does not fit the litre row, as 4 is no multiple of 3.
    const int pc0 = FExpression[0].Power;
    const int pe0 = expression[found[0]].Power;
    if (pc0 == 0 || pe0 % pc0 != 0)
        return false;
    const int c = pe0 / pc0;
    if (c == 0)
        return false;
    for (int i = 1; i < n; ++i) {
        if (expression[found[size_t(i)]].Power != c * FExpression[i].Power)
            return false;
    }
    std::vector<int> sorted = found;
    // Two factors of a definition must not claim the same entry, which would then be deleted
    // twice.
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return false;

    // Found prefixes to base units, base units to the definition's prefixes, definition to FUnit.
    double f = 1;
    // For m³ and the litre row (dm³), f becomes 1 / 10^-3 = 1000, as one cubic metre is 1000
    // litres.
    for (int i = 0; i < n; ++i) {
        const TSIUnit& e = expression[found[size_t(i)]];
        const TSIUnit& d = FExpression[i];
        f *= SIPowerOfTen(SIPraefixExponent(e.Praefix) * e.Power);
        f /= SIPowerOfTen(SIPraefixExponent(d.Praefix) * d.Power * c);
    }
    f /= std::pow(FCoefficient, c);

    // The highest index goes first, so a deletion does not shift the entries still to be deleted.
    // No check may follow from here on, because a row that fails must leave the expression
    // unchanged.
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it)
        expression.Delete(*it);
    expression.Add(TSIUnit(FUnit.Praefix, FUnit.UnitTyp, static_cast<int8_t>(c * FUnit.Power)));
    coefficient = f;
    return true;
}

void TSICompositHandler::Init()
{
    struct Row {
        const char16_t* unit;
        const char16_t* expression;
        double coefficient;
    };
    // The row for min must stay at index cFirstTimeRow. Pa is tried before bar, which has the same
    // definition. W comes before both V rows, so Consolidate first turns kg*m²/s³/A into W/A, and
    // the V row defined by W/A then makes it V.
    static constexpr Row rows[cRowCount] = {
        {u"N", u"kg*m/s\u00B2", 1},
        {u"J", u"kg*m\u00B2/s\u00B2", 1},
        {u"W", u"kg*m\u00B2/s\u00B3", 1},
        {u"C", u"A*s", 1},
        {u"V", u"kg*m\u00B2/s\u00B3/A", 1},
        {u"Ohm", u"kg*m\u00B2/s\u00B3/A\u00B2", 1},
        {u"F", u"A\u00B2*s^4/kg/m\u00B2", 1},
        {u"Pa", u"kg/m/s\u00B2", 1},
        {u"bar", u"kg/m/s\u00B2", 100000},
        {u"V", u"W/A", 1},
        {u"Ohm", u"W/A\u00B2", 1},
        {u"l", u"dm\u00B3", 1},
        {u"min", u"s", 60},
        {u"h", u"s", 3600},
        {u"IndMinute", u"s", 36},
        {u"IndSecond", u"s", 0.6},
    };
    for (int i = 0; i < cRowCount; ++i) {
        FCompositArray[size_t(i)].Init(TSIUnit(QStringView(rows[i].unit)), TSIUnitExpression(QStringView(rows[i].expression)),
                                       rows[i].coefficient);
    }
}

void TSICompositHandler::Substitute(TSIUnitExpression& expression, double& coefficient) const
{
    coefficient = 1;
    // One pass is enough: the rows defined through W find nothing here, since the earlier V and
    // Ohm rows have already replaced those kinds by base factors.
    for (const TSIComposit& row : FCompositArray)
        row.Substitute(expression, coefficient);
}

void TSICompositHandler::Consolidate(TSIUnitExpression& expression, double& coefficient) const
{
    coefficient = 1;
    // Each application removes factors or turns metres into litres, which no row consumes,
    // so the passes end; the bound only guards the table against a future cyclic row.
    for (int pass = 0; pass < 64; ++pass) {
        bool applied = false;
        for (int i = 0; i < cFirstTimeRow; ++i) {
            // A row that applies overwrites f with its own factor, so the product is built up
            // here.
            double f = 1;
            if (FCompositArray[size_t(i)].Consolidate(expression, f)) {
                coefficient *= f;
                applied = true;
            }
        }
        if (!applied)
            break;
    }
}

const TSICompositHandler& TSICompositHandler::Instance()
{
    const std::unique_ptr<TSICompositHandler>& handler = SICompositHandlerSlot().Get();
    if (!handler)
        throw Exception(QStringLiteral("SI unit table not initialised: call InitNLibMath first"));
    return *handler;
}

void TSICompositHandler::CreateInstance()
{
    auto handler = std::make_unique<TSICompositHandler>();
    // The table is filled before it goes into the slot, so Instance cannot hand out an unfilled
    // one.
    handler->Init();
    (void)SICompositHandlerSlot().Exchange(std::move(handler));
}

void TSICompositHandler::ReleaseInstance()
{
    SICompositHandlerSlot().Clear();
}

} // namespace nlib
