/*
 * Wraps a double as an angle in radians that converts implicitly both ways and compares with a
 * tolerance, without normalising.
 */
#pragma once

#include <cmath>

namespace nlib {

/// An angle in radians, any range. Comparisons treat values within 1e-4 as equal.
struct TNRad {
    double FRad = 0;

    constexpr TNRad() = default;
    constexpr TNRad(double rad) : FRad(rad) {}
    constexpr operator double() const { return FRad; }

    // Not transitive: 0 equals 0.00008 and that equals 0.00016, yet 0 differs from 0.00016, so
    // these comparisons give no strict order for sorting.
    friend bool operator==(TNRad a, TNRad b) { return std::fabs(a.FRad - b.FRad) <= 1e-4; }
    friend bool operator>(TNRad a, TNRad b) { return a.FRad - b.FRad > 1e-4; }
    friend bool operator>=(TNRad a, TNRad b) { return a.FRad >= b.FRad - 1e-4; }
    friend bool operator<(TNRad a, TNRad b) { return b.FRad - a.FRad > 1e-4; }
    friend bool operator<=(TNRad a, TNRad b) { return a.FRad <= b.FRad + 1e-4; }

    friend TNRad operator+(TNRad a, double b) { return TNRad(a.FRad + b); }
    friend TNRad operator-(TNRad a, double b) { return TNRad(a.FRad - b); }
    friend TNRad operator*(TNRad a, double b) { return TNRad(a.FRad * b); }
    friend TNRad operator/(TNRad a, double b) { return TNRad(a.FRad / b); }
};

} // namespace nlib
