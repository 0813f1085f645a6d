#pragma once

#include "nlib/math/TSIUnitExpression.h"

#include <array>

namespace nlib {

/// One derived unit: 1 FUnit = FCoefficient × FExpression.
struct TSIComposit {
    TSIUnit FUnit;
    TSIUnitExpression FExpression;
    double FCoefficient = 1;

    void Init(const TSIUnit& unit, const TSIUnitExpression& expression, double coefficient);
    /// Replaces every factor of FUnit's kind (the last first) by the definition, with its
    /// powers multiplied by the factor's power and the definition's own prefixes kept;
    /// multiplies coefficient by the prefix and table factors. True when anything was replaced.
    bool Substitute(TSIUnitExpression& expression, double& coefficient) const;
    /// Replaces the factors of the definition, found by kind with powers that are one whole
    /// multiple c of the definition's, by FUnit^c. False (expression and coefficient unchanged)
    /// when the row does not apply; else coefficient is the factor from the old to the new unit.
    bool Consolidate(TSIUnitExpression& expression, double& coefficient) const;
};

/// The fixed table of derived units. One process-wide instance is filled by InitNLibMath and
/// only read afterwards.
class TSICompositHandler {
public:
    static constexpr int cRowCount = 16;

    /// Fills the table rows (N, J, W, C, V, Ohm, F, Pa, bar, V by W, Ohm by W, l, min, h,
    /// IndMinute, IndSecond).
    void Init();
    const std::array<TSIComposit, cRowCount>& Rows() const { return FCompositArray; }

    /// Every row once, in table order: leaves only base kinds.
    void Substitute(TSIUnitExpression& expression, double& coefficient) const;
    /// Passes over the rows while any row applied. The time rows (min, h, IndMinute, IndSecond)
    /// take no part: they would turn every remaining second into a minute.
    void Consolidate(TSIUnitExpression& expression, double& coefficient) const;

    /// The process-wide table; throws Exception when InitNLibMath has not run.
    static const TSICompositHandler& Instance();
    static void CreateInstance();
    static void ReleaseInstance();

private:
    std::array<TSIComposit, cRowCount> FCompositArray;
};

} // namespace nlib
