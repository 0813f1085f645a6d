#pragma once

#include "nlib/math/TNLPoint3D.h"

namespace nlib {

/// A homogeneous vector: X, Y, Z and the weight W. Every operation that builds a vector from
/// its operands gives W = 1; comparisons and lengths look at X, Y, Z only.
/// X, Y, Z, W and V are the same memory; V, the four components in this order, is stored.
struct TNLVector3D {
    union {
        struct {
            double X;
            double Y;
            double Z;
            double W;
        };
        TNLVector3DType V;
    };

    constexpr TNLVector3D() : X(0), Y(0), Z(0), W(0) {}
    constexpr TNLVector3D(double ax, double ay, double az, double aw) : X(ax), Y(ay), Z(az), W(aw) {}
    /// A point as a vector of weight 1.
    constexpr TNLVector3D(const TNLPoint3D& p) : X(p.X), Y(p.Y), Z(p.Z), W(1) {}
    constexpr TNLVector3D(const TNLPoint3D& p, double aw) : X(p.X), Y(p.Y), Z(p.Z), W(aw) {}

    static constexpr TNLVector3D Create(double ax, double ay, double az, double aw) { return {ax, ay, az, aw}; }
    static constexpr TNLVector3D Create(const TNLPoint3D& p, double aw) { return {p, aw}; }
    static constexpr TNLVector3D Zero() { return {0, 0, 0, 1}; }

    /// Divided by the weight, unless the weight is 0 within 1e-8.
    explicit operator TNLPoint3D() const;

    friend constexpr TNLVector3D operator+(const TNLVector3D& a, const TNLVector3D& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z, 1}; }
    friend constexpr TNLVector3D operator-(const TNLVector3D& a, const TNLVector3D& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, 1}; }
    friend constexpr TNLVector3D operator-(const TNLVector3D& a) { return {-a.X, -a.Y, -a.Z, 1}; }
    /// Component-wise product.
    friend constexpr TNLVector3D operator*(const TNLVector3D& a, const TNLVector3D& b) { return {a.X * b.X, a.Y * b.Y, a.Z * b.Z, 1}; }
    friend constexpr TNLVector3D operator*(const TNLVector3D& a, double f) { return {a.X * f, a.Y * f, a.Z * f, 1}; }
    friend constexpr TNLVector3D operator*(double f, const TNLVector3D& a) { return {a.X * f, a.Y * f, a.Z * f, 1}; }
    /// A factor within 1e-8 of 0 returns the vector unchanged, its weight included.
    friend TNLVector3D operator/(const TNLVector3D& a, double f);
    /// X, Y, Z each within the absolute tolerance 1e-8; W is not compared.
    friend bool operator==(const TNLVector3D& a, const TNLVector3D& b) { return a.EqualsTo(b, cPoint3DEpsilon); }

    bool EqualsTo(const TNLVector3D& v, double epsilon) const;

    double Length() const;
    /// Divided by its length through the division operator, so a length within 1e-8 of 0 leaves it unchanged.
    TNLVector3D Normalize() const;
    double Distance(const TNLVector3D& v) const { return (v - *this).Length(); }
    constexpr TNLVector3D MidVector(const TNLVector3D& v) const { return (*this + v) * 0.5; }
    constexpr TNLVector3D CrossProduct(const TNLVector3D& p) const
    {
        return {Y * p.Z - Z * p.Y, Z * p.X - X * p.Z, X * p.Y - Y * p.X, 1};
    }
    constexpr double DotProduct(const TNLVector3D& p) const { return X * p.X + Y * p.Y + Z * p.Z; }
};

NL_DECLARE_TYPE(TNLVector3D)

} // namespace nlib
