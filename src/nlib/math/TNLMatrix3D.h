#pragma once

#include "nlib/math/TNLVector3D.h"

#include <span>

namespace nlib {

/// The stored form of TNLMatrix3D: its four rows.
struct TNLMatrix3DType : std::array<TNLVector3D, 4> {};

/// A 4x4 transformation of row vectors: a point P is transformed as P x M, the translation sits in
/// m41, m42, m43, and in a product A x B the transformation A acts first. mRC is row R, column C.
/// The elements and the rows M are the same memory; M is stored.
/// A default-constructed matrix holds zeros; Identity() is the neutral transformation.
struct TNLMatrix3D {
    union {
        struct {
            double m11, m12, m13, m14;
            double m21, m22, m23, m24;
            double m31, m32, m33, m34;
            double m41, m42, m43, m44;
        };
        TNLMatrix3DType M;
    };

    constexpr TNLMatrix3D()
        : m11(0), m12(0), m13(0), m14(0), m21(0), m22(0), m23(0), m24(0),
          m31(0), m32(0), m33(0), m34(0), m41(0), m42(0), m43(0), m44(0)
    {
    }

    static constexpr TNLMatrix3D Identity()
    {
        TNLMatrix3D r;
        r.m11 = r.m22 = r.m33 = r.m44 = 1;
        return r;
    }

    /// The sixteen elements passed column by column.
    static constexpr TNLMatrix3D Create(double a11, double a21, double a31, double a41,
                                        double a12, double a22, double a32, double a42,
                                        double a13, double a23, double a33, double a43,
                                        double a14, double a24, double a34, double a44)
    {
        TNLMatrix3D r;
        r.m11 = a11; r.m21 = a21; r.m31 = a31; r.m41 = a41;
        r.m12 = a12; r.m22 = a22; r.m32 = a32; r.m42 = a42;
        r.m13 = a13; r.m23 = a23; r.m33 = a33; r.m43 = a43;
        r.m14 = a14; r.m24 = a24; r.m34 = a34; r.m44 = a44;
        return r;
    }
    /// Sixteen elements in row order; fewer raise EArgumentOutOfRange.
    static TNLMatrix3D Create(std::span<const double> elements);

    static TNLMatrix3D CreateScaling(const TNLPoint3D& scale);
    static TNLMatrix3D CreateTranslation(const TNLPoint3D& translation);
    static TNLMatrix3D CreateTranslation(double ax, double ay, double az);
    static TNLMatrix3D CreateRotationX(double angle);
    static TNLMatrix3D CreateRotationY(double angle);
    static TNLMatrix3D CreateRotationZ(double angle);
    static TNLMatrix3D CreateRotationXDeg(double angle) { return CreateRotationX(angle * cDegToRad); }
    static TNLMatrix3D CreateRotationYDeg(double angle) { return CreateRotationY(angle * cDegToRad); }
    static TNLMatrix3D CreateRotationZDeg(double angle) { return CreateRotationZ(angle * cDegToRad); }
    /// Rotation about the axis parallel to X (Y, Z) through the pivot.
    static TNLMatrix3D CreateRotationXDeg(const TNLPoint3D& pivot, double angle);
    static TNLMatrix3D CreateRotationYDeg(const TNLPoint3D& pivot, double angle);
    static TNLMatrix3D CreateRotationZDeg(const TNLPoint3D& pivot, double angle);
    /// Rotation about an axis through the origin; the axis is normalised first.
    static TNLMatrix3D CreateRotation(const TNLVector3D& axis, double angle);
    static TNLMatrix3D CreateRotationYawPitchRoll(double yaw, double pitch, double roll);
    static TNLMatrix3D CreateRotationHeadingPitchBank(double heading, double pitch, double bank);
    static TNLMatrix3D CreateLookAtRH(const TNLPoint3D& source, const TNLPoint3D& target, const TNLPoint3D& ceiling);
    static TNLMatrix3D CreateLookAtLH(const TNLPoint3D& source, const TNLPoint3D& target, const TNLPoint3D& ceiling);
    static TNLMatrix3D CreateLookAtDirRH(const TNLPoint3D& source, const TNLPoint3D& direction, const TNLPoint3D& ceiling);
    static TNLMatrix3D CreateLookAtDirLH(const TNLPoint3D& source, const TNLPoint3D& direction, const TNLPoint3D& ceiling);
    static TNLMatrix3D CreateOrthoLH(double width, double height, double zNear, double zFar);
    static TNLMatrix3D CreateOrthoRH(double width, double height, double zNear, double zFar);
    static TNLMatrix3D CreateOrthoOffCenterLH(double left, double top, double right, double bottom, double zNear, double zFar);
    static TNLMatrix3D CreateOrthoOffCenterRH(double left, double top, double right, double bottom, double zNear, double zFar);
    static TNLMatrix3D CreatePerspectiveFovLH(double fov, double aspect, double zNear, double zFar, bool horizontalFov);
    static TNLMatrix3D CreatePerspectiveFovRH(double fov, double aspect, double zNear, double zFar, bool horizontalFov);

    /// Both operands as affine transformations, A first: the fourth column of the result is
    /// always (0, 0, 0, 1), whatever the operands hold.
    friend TNLMatrix3D operator*(const TNLMatrix3D& a, const TNLMatrix3D& b);
    /// The point transformed with the translation; no division by a weight.
    friend TNLPoint3D operator*(const TNLPoint3D& p, const TNLMatrix3D& m);
    /// A direction: rows 1 to 3 only (the translation and the vector's weight take no part), then normalised.
    friend TNLVector3D operator*(const TNLVector3D& v, const TNLMatrix3D& m);

    TNLMatrix3D Transpose() const;
    double Determinant() const;
    /// The classical adjugate: M x Adjoint = Determinant x identity (full 4x4 product).
    TNLMatrix3D Adjoint() const;
    /// Adjoint / Determinant; a determinant below 1e-40 in magnitude gives the identity.
    TNLMatrix3D Inverse() const;
    /// The eye of a look-at matrix.
    TNLPoint3D EyePosition() const;
    /// The rotation part as the angles A (about X), B (about Y) and C (about Z), in radians.
    void CardanAngles(double& a, double& b, double& c) const;
    void CardanAnglesDeg(double& a, double& b, double& c) const;
    /// Each element rounded to a multiple of 10^digit (halves to even); digit outside -20..20
    /// raises EArgumentOutOfRange.
    TNLMatrix3D RoundTo(int digit) const;

    /// One parenthesised group of four elements per row, "; " between the groups, "%.2f" each.
    QString ToText() const;
    QString ToText(const TFormatSettings& settings) const;
};

NL_DECLARE_TYPE(TNLMatrix3DType)
NL_DECLARE_TYPE(TNLMatrix3D)

} // namespace nlib
