#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLSuperValueT.h"
#include "nlib/math/TNLMatrix3D.h"
#include "nlib/math/TNLPoint3D.h"
#include "nlib/math/TNLVector3D.h"

namespace tdb40 {

/// A placement in space: the origin `Basis`, the normal direction `Normale` (local Z axis) and
/// the rotation direction `Rotation` (local X axis). After every form that takes a matrix the
/// directions have unit length and the nine coordinates are multiples of 0.0001.
struct Tk40Position3D {
    nlib::TNLPoint3D Basis;
    nlib::TNLVector3D Normale;
    nlib::TNLVector3D Rotation;

    /// At the origin, Normale (0, 0, 1), Rotation (1, 0, 0).
    Tk40Position3D() : Tk40Position3D(nlib::TNLPoint3D{}) {}
    /// At the point, unrounded; Normale (0, 0, 1), Rotation (1, 0, 0).
    explicit Tk40Position3D(const nlib::TNLPoint3D& zeroPoint);
    /// The unit placement at the point moved by the matrix (row vectors, translation in row
    /// 4), then Normalize.
    Tk40Position3D(const nlib::TNLPoint3D& zeroPoint, const nlib::TNLMatrix3D& matrix);
    explicit Tk40Position3D(const nlib::TNLMatrix3D& matrix);

    /// Each field transformed by the matrix (the directions without translation, normalised),
    /// then Normalize.
    friend Tk40Position3D operator*(const Tk40Position3D& left, const nlib::TNLMatrix3D& right);
    friend bool operator==(const Tk40Position3D& a, const Tk40Position3D& b);

    /// Unit directions (a zero direction stays), then X, Y, Z of the three fields rounded to
    /// four decimals, halves away from zero; W is not rounded.
    void Normalize();
    /// The view side and angle in degrees at which a 2-D drawing shows the placement; false
    /// (side None) when it shows on none.
    bool Get2DSight(nlib::TNLSight& sight, double& angleDeg) const;
};
NL_DECLARE_TYPE(Tk40Position3D)

} // namespace tdb40

NL_DECLARE_SUPER_VALUE(tdb40::Tk40Position3D)

namespace tdb40 {

/// The value class of a position; its text names the three fields with two decimals.
class Tk40SVPosition3D : public nlib::TNLSuperValueT<Tk40Position3D> {
    NL_OBJECT(Tk40SVPosition3D, nlib::TNLSuperValueT<Tk40Position3D>)
public:
    using nlib::TNLSuperValueT<Tk40Position3D>::TNLSuperValueT;
    /// "Basis(%.2f %.2f %.2f); Normale(%.2f %.2f %.2f); Rotation(%.2f %.2f %.2f)"; EInvalidCast
    /// for a value that is no position.
    QString ValueToText(const nlib::TValue& value) const override;
};

/// Registers the position record and its value class (called by RegisterTDB40).
void RegisterTypesOfTk40Position3D();

} // namespace tdb40
