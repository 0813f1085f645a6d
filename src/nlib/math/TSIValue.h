#pragma once

#include "nlib/math/TSIUnitExpression.h"

#include <QString>
#include <QStringView>

namespace nlib {

/// A quantity: a number in the unit of UnitExpr. It keeps the unit it was created in; sums,
/// differences, products and quotients of two quantities come out in base units.
/// Comparisons, sums and conversions between incompatible units raise German messages.
struct TSIValue {
    double Value = 0;
    TSIUnitExpression UnitExpr;

    /// 0 without unit (UnitExpr empty).
    TSIValue() = default;
    /// The number with the unit read from the empty text (one cleared factor).
    TSIValue(double value) : Value(value), UnitExpr(QStringView()) {}
    /// A number followed by a unit: "1500 mm", "1,5m", "-2.5 kg*m/s²", "12 €".
    explicit TSIValue(QStringView text) { SetText(text); }
    TSIValue(double value, QStringView unitExpr) : Value(value), UnitExpr(unitExpr) {}
    TSIValue(double value, const TSIUnitExpression& unitExpr) : Value(value), UnitExpr(unitExpr) {}

    /// Reads a number followed by a unit (blanks and control characters around it trimmed, ","
    /// as decimal point). A text without a leading number raises the number conversion error,
    /// an unreadable unit "ungültige Einheit "<rest>"".
    void SetText(QStringView text);
    void Set(double value, QStringView unitExpr);
    void Set(double value, const TSIUnitExpression& unitExpr);
    /// As Set, then Normalize.
    void SetN(double value, QStringView unitExpr);
    void SetN(double value, const TSIUnitExpression& unitExpr);
    /// 0 with an empty unit.
    void Clear();

    /// The number in its own unit.
    explicit operator double() const { return Value; }

    /// "%f %s" in de-DE: "1500,00 mm"; without unit the number and one blank.
    QString AsText() const;
    /// "%.*f %s" with the given decimals, the quantity first converted to unitExpr when that is
    /// not empty, in the number format of the locale ("en-US", "de-DE"; empty: the program's
    /// default format).
    QString GetFmtText(int precision, QStringView unitExpr = {}, QStringView localeName = {}) const;
    /// The number converted to the unit.
    double ValueAs(QStringView unitExpr) const;
    /// Value within epsilon of zero (0: 1e-12), in its own unit.
    bool IsZero(double epsilon = 0) const;

    /// Converts in place to the unit; raises "Konvertierung der Einheit nicht möglich "<base>" ->
    /// "<target>" " when the base units differ, leaving the quantity unchanged.
    void ConvertTo(QStringView unitExpr);
    TSIValue Get(QStringView unitExpr) const;
    static TSIValue ConvertTo(const TSIValue& value, QStringView unitExpr);

    /// Reduces the unit to base units and scales the number (not touched when the
    /// coefficient is 1 within the default tolerance).
    void Normalize();
    TSIValue GetNormalize() const;

    // Comparisons in base units with the default tolerance; incompatible units raise
    // "Vergleich der Einheiten nicht möglich "<a>" <op> "<b>"".
    friend bool operator==(const TSIValue& a, const TSIValue& b);
    friend bool operator!=(const TSIValue& a, const TSIValue& b);
    friend bool operator<(const TSIValue& a, const TSIValue& b);
    friend bool operator<=(const TSIValue& a, const TSIValue& b);
    friend bool operator>(const TSIValue& a, const TSIValue& b);
    friend bool operator>=(const TSIValue& a, const TSIValue& b);

    // Sums in base units with the left unit; incompatible units raise
    // "Operation nicht möglich "<a>" + "<b>"" (or "-").
    friend TSIValue operator+(const TSIValue& a, const TSIValue& b);
    friend TSIValue operator-(const TSIValue& a, const TSIValue& b);
    // Products and quotients of quantities in base units; never refused.
    friend TSIValue operator*(const TSIValue& a, const TSIValue& b);
    friend TSIValue operator/(const TSIValue& a, const TSIValue& b);
    // With a plain number the unit is kept; a number divided by a quantity takes the reciprocal unit.
    friend TSIValue operator*(const TSIValue& a, double b) { return TSIValue(a.Value * b, a.UnitExpr); }
    friend TSIValue operator*(double a, const TSIValue& b) { return TSIValue(a * b.Value, b.UnitExpr); }
    friend TSIValue operator/(const TSIValue& a, double b) { return TSIValue(a.Value / b, a.UnitExpr); }
    friend TSIValue operator/(double a, const TSIValue& b) { return TSIValue(a / b.Value, b.UnitExpr.Reciprocal()); }
};

NL_DECLARE_TYPE(TSIValue)

TSIValue MakeSIValue(double value, QStringView unitExpr);
/// The quantity normalised to base units.
TSIValue MakeSIValueN(double value, QStringView unitExpr);

} // namespace nlib
