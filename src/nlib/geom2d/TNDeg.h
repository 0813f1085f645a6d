/*
 * Holds an angle as a plain double in degrees and converts it to and from radians by fixed
 * factors; no range reduction takes place, so 0 and 360 stay different values.
 */
#pragma once

#include "nlib/geom2d/TNRad.h"

namespace nlib {

/// An angle in degrees, any range. Comparisons treat values within 1e-4 degrees as equal.
struct TNDeg {
    double FDeg = 0;

    constexpr TNDeg() = default;
    constexpr TNDeg(double deg) : FDeg(deg) {}
    constexpr TNDeg(TNRad rad) : FDeg(rad.FRad * 57.29577951308232) {}
    constexpr operator double() const { return FDeg; }
    constexpr operator TNRad() const { return ToRad(); }
    constexpr TNRad ToRad() const { return TNRad(FDeg * 0.017453292519943295); }

    // Equality within a tolerance is not transitive: 0 equals 0.00008 and 0.00008 equals 0.00016,
    // yet 0 and 0.00016 differ. The other comparisons use the same margin, so for equal values
    // both >= and <= hold.
    friend bool operator==(TNDeg a, TNDeg b) { return std::fabs(a.FDeg - b.FDeg) <= 1e-4; }
    friend bool operator>(TNDeg a, TNDeg b) { return a.FDeg - b.FDeg > 1e-4; }
    friend bool operator>=(TNDeg a, TNDeg b) { return a.FDeg >= b.FDeg - 1e-4; }
    friend bool operator<(TNDeg a, TNDeg b) { return b.FDeg - a.FDeg > 1e-4; }
    friend bool operator<=(TNDeg a, TNDeg b) { return a.FDeg <= b.FDeg + 1e-4; }

    friend TNDeg operator+(TNDeg a, double b) { return TNDeg(a.FDeg + b); }
    friend TNDeg operator-(TNDeg a, double b) { return TNDeg(a.FDeg - b); }
    friend TNDeg operator*(TNDeg a, double b) { return TNDeg(a.FDeg * b); }
    friend TNDeg operator/(TNDeg a, double b) { return TNDeg(a.FDeg / b); }
};

} // namespace nlib
