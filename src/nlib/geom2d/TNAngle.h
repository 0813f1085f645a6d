#pragma once

#include "nlib/geom2d/TNDeg.h"

namespace nlib {

/// An angle held in radians. Operations that normalise bring it into [-1e-4, 2*pi - 1e-4) and snap
/// values within 1e-4 of 0, pi/4 and pi onto them; creating and writing keep the value as given.
/// Comparisons normalise copies of both sides and then compare within 1e-4 radians.
struct TNAngle {
    TNRad FRadiant;

    constexpr TNAngle() = default;
    constexpr TNAngle(TNRad rad) : FRadiant(rad) {}
    constexpr TNAngle(TNDeg deg) : FRadiant(deg.ToRad()) {}
    /// Direction angle of the vector (adx, ady), see DirectionAngle.
    TNAngle(double adx, double ady);
    /// Direction angle of the vector from (axm, aym) to (ax, ay).
    TNAngle(double axm, double aym, double ax, double ay) : TNAngle(ax - axm, ay - aym) {}

    constexpr operator TNRad() const { return FRadiant; }
    constexpr operator TNDeg() const { return TNDeg(FRadiant); }

    constexpr double Rad() const { return FRadiant.FRad; }
    constexpr void SetRad(double rad) { FRadiant.FRad = rad; }
    constexpr double Deg() const { return FRadiant.FRad * 57.29577951308232; }
    constexpr void SetDeg(double deg) { FRadiant.FRad = deg * 0.017453292519943295; }

    void Normalize();
    TNAngle Normalized() const
    {
        TNAngle a = *this;
        a.Normalize();
        return a;
    }
    /// Sine and cosine of the radians as stored (not normalised).
    void SinCos(double& asin, double& acos) const;
    void DXDY(double aradius, double& adx, double& ady) const;

    friend bool operator==(const TNAngle& a, const TNAngle& b) { return Compare(a, b) == 0; }
    friend bool operator>(const TNAngle& a, const TNAngle& b) { return Compare(a, b) > 0; }
    friend bool operator>=(const TNAngle& a, const TNAngle& b) { return Compare(a, b) >= 0; }
    friend bool operator<(const TNAngle& a, const TNAngle& b) { return Compare(a, b) < 0; }
    friend bool operator<=(const TNAngle& a, const TNAngle& b) { return Compare(a, b) <= 0; }

    friend TNAngle operator+(const TNAngle& a, const TNAngle& b);
    friend TNAngle operator-(const TNAngle& a, const TNAngle& b);
    friend TNAngle operator*(const TNAngle& a, double b);
    friend TNAngle operator/(const TNAngle& a, double b);

private:
    /// -1, 0 or +1 after normalising copies of both, within 1e-4.
    static int Compare(const TNAngle& a, const TNAngle& b);
};

} // namespace nlib
