#pragma once

#include "nlib/math/TSIUnit.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace nlib {

/// A product of unit factors in the order they were read or added. A kind may occur more than
/// once until the expression is normalised. Text grammar: factors joined by "*" and "/", where
/// "/" puts every following factor into the denominator until the next "*" ("kg/m/s²" is
/// kg·m⁻¹·s⁻²); blanks between factors and a leading "1" ("1/s") are skipped; "Kg" reads as "kg".
class TSIUnitExpression {
public:
    TSIUnitExpression() = default;
    /// Parses the text; the empty text gives the single cleared factor (not IsEmpty).
    explicit TSIUnitExpression(QStringView text) { Set(text); }

    /// Replaces the content by the parsed text. On a factor that cannot be read, the factors
    /// read before it stay and the error passes on ("ungültige Einheit "<rest>"", or the
    /// integer conversion error of an exponent).
    void Set(QStringView text);
    void Set(const TSIUnitExpression& other) { *this = other; }

    void Clear() { m_units.clear(); }
    bool IsEmpty() const { return m_units.empty(); }
    int Count() const { return static_cast<int>(m_units.size()); }
    const TSIUnit& operator[](int index) const { return m_units[static_cast<size_t>(index)]; }
    const std::vector<TSIUnit>& Units() const { return m_units; }

    void Add(const TSIUnit& unit) { m_units.push_back(unit); }
    /// Removes the factor at index; throws EArgumentOutOfRange outside the array.
    void Delete(int index);
    /// Index of the last factor of the kind, -1 when there is none.
    int IndexOf(TSIUnitTyp typ) const;
    bool IsExists(TSIUnitTyp typ, int power) const;

    /// "kg*m/s²", "1/s", "kg/(m*s²)": positive powers joined by "*", then "/" and the negative
    /// powers by their absolute value (bracketed when more than one); power 0 is left out.
    /// A denominator with more than one factor does not read back (the grammar has no brackets).
    QString AsText() const;

    /// Reduces in place to base units: derived kinds substituted, one factor per base kind in
    /// the order m, kg, s, A, K, mol, cd, € (mass always as kilogram), factors of kind None
    /// dropped. coefficient: the factor taking a number in the old unit to the new one.
    void Normalize(double& coefficient);
    TSIUnitExpression GetNormalize(double& coefficient) const;
    /// Derived kinds to their definitions through the derived-unit table.
    void Substitute(double& coefficient);
    /// Base kinds back to derived ones where a table row matches; coefficient as for Normalize.
    void Consolidate(double& coefficient);

    /// Same normalised factors (kind and power, in order) and the same coefficient within the
    /// default tolerance: "N" == "kg*m/s²", "mm" != "m", "bar" != "Pa".
    friend bool operator==(const TSIUnitExpression& a, const TSIUnitExpression& b);
    /// As ==, with every normalised factor matching in prefix too.
    bool IsIdentical(QStringView text) const;

    /// The factors of a followed by those of b; not normalised.
    friend TSIUnitExpression operator*(const TSIUnitExpression& a, const TSIUnitExpression& b);
    /// The factors of a followed by those of b with every power negated; not normalised.
    friend TSIUnitExpression operator/(const TSIUnitExpression& a, const TSIUnitExpression& b);

    /// The same factors with every power negated.
    TSIUnitExpression Reciprocal() const;

    template<class Builder> static void RegisterRtti(Builder& r);

private:
    std::vector<TSIUnit> m_units; // stored as FUnitArray
};

NL_DECLARE_TYPE(TSIUnitExpression)

} // namespace nlib
