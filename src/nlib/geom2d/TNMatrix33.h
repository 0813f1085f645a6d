#pragma once

#include "nlib/geom2d/TNAngle.h"

namespace nlib {

/// Affine transformation of the plane acting on column vectors (x, y, 1): the translation sits in
/// FA[0][2] and FA[1][2], the third row takes no part in transforming points. Move, Scale and
/// Rotate append a step that acts after the steps already held; Left * Right applies Left first.
struct TNMatrix33 {
    double FA[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

    static TNMatrix33 Identity() { return TNMatrix33(); }
    void SetIdentity() { *this = TNMatrix33(); }

    double Det() const;
    TNMatrix33 Adjoint() const;
    /// Adjoint / Det; a singular matrix (|Det| <= 1e-12) gives the identity.
    TNMatrix33 Inverse() const;
    TNMatrix33 Transp() const;

    void Move(double adx, double ady);
    void Scale(double cx, double cy);
    void Rotate(const TNAngle& aphi);
    /// Rotation about the point (axm, aym).
    void Rotate(double axm, double aym, const TNAngle& aphi);

    /// Each element equal within 1e-8.
    friend bool operator==(const TNMatrix33& a, const TNMatrix33& b);
    friend TNMatrix33 operator+(const TNMatrix33& a, const TNMatrix33& b);
    friend TNMatrix33 operator-(const TNMatrix33& a, const TNMatrix33& b);
    /// The product right · left: the result applies left first, then right.
    friend TNMatrix33 operator*(const TNMatrix33& left, const TNMatrix33& right);
    friend TNMatrix33 operator*(const TNMatrix33& m, double factor);
    friend TNMatrix33 operator/(const TNMatrix33& m, double divisor);
};

} // namespace nlib
