#pragma once

#include "nlib/core/RttiDecl.h"
#include "nlib/math/NLib5Math.h"

#include <array>

class QString;

namespace nlib {

struct TFormatSettings;

/// Below this a length product or a determinant counts as zero (the single-precision 1e-40).
inline constexpr double cEpsilon3D = static_cast<double>(1e-40f);
/// Absolute tolerance of the comparison operators of the 3-D types.
inline constexpr double cPoint3DEpsilon = 1e-8;

/// The three components of a point, its stored form.
struct TPoint3DArray : std::array<double, 3> {};
/// The four components of a homogeneous vector, the stored form of TNLVector3D.
struct TNLVector3DType : std::array<double, 4> {};

/// A point or direction in space. A plain value: copied on assignment, never shared.
/// X, Y, Z and V are the same memory; V, the three components in this order, is stored.
struct TNLPoint3D {
    using TPoint3DArray = nlib::TPoint3DArray;

    union {
        struct {
            double X;
            double Y;
            double Z;
        };
        TPoint3DArray V;
    };

    constexpr TNLPoint3D() : X(0), Y(0), Z(0) {}
    constexpr TNLPoint3D(double ax, double ay, double az) : X(ax), Y(ay), Z(az) {}

    static constexpr TNLPoint3D Create(double ax, double ay, double az) { return {ax, ay, az}; }
    /// The first three components; the weight is ignored.
    static constexpr TNLPoint3D Create(const TNLVector3DType& p) { return {p[0], p[1], p[2]}; }
    static constexpr TNLPoint3D Zero() { return {}; }

    friend constexpr TNLPoint3D operator+(const TNLPoint3D& a, const TNLPoint3D& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
    friend constexpr TNLPoint3D operator-(const TNLPoint3D& a, const TNLPoint3D& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
    friend constexpr TNLPoint3D operator-(const TNLPoint3D& a) { return {-a.X, -a.Y, -a.Z}; }
    /// Component-wise product.
    friend constexpr TNLPoint3D operator*(const TNLPoint3D& a, const TNLPoint3D& b) { return {a.X * b.X, a.Y * b.Y, a.Z * b.Z}; }
    friend constexpr TNLPoint3D operator*(const TNLPoint3D& a, double f) { return {a.X * f, a.Y * f, a.Z * f}; }
    friend constexpr TNLPoint3D operator*(double f, const TNLPoint3D& a) { return {a.X * f, a.Y * f, a.Z * f}; }
    /// A factor of exactly 0 returns the point unchanged.
    friend constexpr TNLPoint3D operator/(const TNLPoint3D& a, double f)
    {
        if (f == 0)
            return a;
        const double r = 1 / f;
        return {a.X * r, a.Y * r, a.Z * r};
    }
    /// Each component within the absolute tolerance 1e-8.
    friend bool operator==(const TNLPoint3D& a, const TNLPoint3D& b) { return a.EqualsTo(b, cPoint3DEpsilon); }

    /// Each component within epsilon (0 selects the relative default rule).
    bool EqualsTo(const TNLPoint3D& p, double epsilon) const;

    void Offset(const TNLPoint3D& delta) { X += delta.X; Y += delta.Y; Z += delta.Z; }
    void Offset(double dx, double dy, double dz) { X += dx; Y += dy; Z += dz; }

    constexpr TNLPoint3D CrossProduct(const TNLPoint3D& p) const
    {
        return {Y * p.Z - Z * p.Y, Z * p.X - X * p.Z, X * p.Y - Y * p.X};
    }
    constexpr double DotProduct(const TNLPoint3D& p) const { return X * p.X + Y * p.Y + Z * p.Z; }
    double Length() const;
    /// Divided by its length; a point of length 0 is returned unchanged.
    TNLPoint3D Normalize() const;
    double Distance(const TNLPoint3D& p) const { return (*this - p).Length(); }

    /// Rotation about an axis through the origin (right-handed, counter-clockwise seen from the tip).
    TNLPoint3D Rotate(const TNLPoint3D& axis, double angle) const;
    TNLPoint3D Rotate(const TNLPoint3D& pivot, const TNLPoint3D& axis, double angle) const;
    /// Alpha turns about X, beta about Y, gamma about Z.
    TNLPoint3D RotateAlphaRad(double angle) const;
    TNLPoint3D RotateBetaRad(double angle) const;
    TNLPoint3D RotateGammaRad(double angle) const;
    TNLPoint3D RotateAlphaDeg(double angle) const { return RotateAlphaRad(angle * cDegToRad); }
    TNLPoint3D RotateBetaDeg(double angle) const { return RotateBetaRad(angle * cDegToRad); }
    TNLPoint3D RotateGammaDeg(double angle) const { return RotateGammaRad(angle * cDegToRad); }
    TNLPoint3D RotateAlphaRad(const TNLPoint3D& pivot, double angle) const { return (*this - pivot).RotateAlphaRad(angle) + pivot; }
    TNLPoint3D RotateBetaRad(const TNLPoint3D& pivot, double angle) const { return (*this - pivot).RotateBetaRad(angle) + pivot; }
    TNLPoint3D RotateGammaRad(const TNLPoint3D& pivot, double angle) const { return (*this - pivot).RotateGammaRad(angle) + pivot; }
    TNLPoint3D RotateAlphaDeg(const TNLPoint3D& pivot, double angle) const { return RotateAlphaRad(pivot, angle * cDegToRad); }
    TNLPoint3D RotateBetaDeg(const TNLPoint3D& pivot, double angle) const { return RotateBetaRad(pivot, angle * cDegToRad); }
    TNLPoint3D RotateGammaDeg(const TNLPoint3D& pivot, double angle) const { return RotateGammaRad(pivot, angle * cDegToRad); }

    /// Mirror image at the plane through the origin with the unit normal n (n is not normalised here).
    constexpr TNLPoint3D Reflect(const TNLPoint3D& n) const { return *this - n * (2 * DotProduct(n)); }
    constexpr TNLPoint3D MidPoint(const TNLPoint3D& p) const { return (*this + p) * 0.5; }
    /// Cosine of the angle between both, clamped to [-1, 1]; a zero vector does not divide by zero.
    double AngleCosine(const TNLPoint3D& p) const;

    /// "X=%.2f Y=%.2f Z=%.2f" in the given (or the default) number format.
    QString ToText() const;
    QString ToText(const TFormatSettings& settings) const;
};

constexpr TNLPoint3D Point3D(double x, double y, double z) { return {x, y, z}; }

NL_DECLARE_TYPE(TPoint3DArray)
NL_DECLARE_TYPE(TNLVector3DType)
NL_DECLARE_TYPE(TNLPoint3D)

} // namespace nlib
