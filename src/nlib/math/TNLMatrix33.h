#pragma once

#include "nlib/math/TNLAngle.h"
#include "nlib/math/TNLPoint2d.h"
#include "nlib/math/TNLRect2d.h"

namespace nlib {

/// A 2-D affine transformation acting on column vectors: (x, y) maps to
/// (a00*x + a01*y + a02, a10*x + a11*y + a12). The operations that change it in place (Move,
/// Scale, RotateDeg) act after the existing transformation, and A * B is A followed by B.
/// A default-constructed matrix is all zeros; call SetIdentity first.
struct TNLMatrix33 {
    double FA[3][3] = {};

    void SetIdentity();
    /// The axis-parallel scale and move taking from1 to to1 and from2 to to2. Raises EZeroDivide
    /// when the from points share an X or a Y.
    void SetTransformation(const TNLPoint2d& from1, const TNLPoint2d& from2, const TNLPoint2d& to1, const TNLPoint2d& to2);
    /// The affine map taking the three from points to the three to points. Raises EZeroDivide
    /// when the from points are collinear.
    void SetTransformation(const TNLPoint2d& from1, const TNLPoint2d& from2, const TNLPoint2d& from3,
                           const TNLPoint2d& to1, const TNLPoint2d& to2, const TNLPoint2d& to3);
    void Move(double dx, double dy);
    /// Scaling about the origin.
    void Scale(double cx, double cy);
    /// Counter-clockwise about the origin; sine and cosine rounded to 15 decimals, so quarter
    /// turns are exact.
    void RotateDeg(double angleDeg);
    void RotateDeg(double x0, double y0, double angleDeg);
    void RotateDeg(const TNLPoint2d& p0, double angleDeg) { RotateDeg(p0.X, p0.Y, angleDeg); }

    /// The direction of the image of the X axis: from the image of (0, 0) to that of (1, 0).
    TNLAngle Rotation() const;
    double Det() const;
    /// The classical adjugate (transposed cofactors).
    TNLMatrix33 Adjoint() const;
    /// The identity when Det is zero within 1e-12.
    TNLMatrix33 Inverse() const;
    TNLMatrix33 Transp() const;

    /// a followed by b: (a * b) * p = b * (a * p).
    friend TNLMatrix33 operator*(const TNLMatrix33& a, const TNLMatrix33& b);
    friend TNLPoint2d operator*(const TNLMatrix33& m, const TNLPoint2d& p);
    friend TNLPoint2d operator*(const TNLPoint2d& p, const TNLMatrix33& m) { return m * p; }
    /// The images of the corners LeftTop and RightBottom: not normalised, not a bounding box.
    friend TNLRect2d operator*(const TNLMatrix33& m, const TNLRect2d& r);
    friend TNLRect2d operator*(const TNLRect2d& r, const TNLMatrix33& m) { return m * r; }
    friend TNLMatrix33 operator*(const TNLMatrix33& m, double k);
    /// Raises EZeroDivide for k = 0.
    friend TNLMatrix33 operator/(const TNLMatrix33& m, double k);
};

} // namespace nlib
