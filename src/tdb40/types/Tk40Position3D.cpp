/*
 * Carries a placement, an origin with two directions, through matrices and finds the side and
 * angle at which a 2-D view shows it. Each path through a matrix ends in Normalize, which puts the
 * coordinates on a 0.0001 grid. Get2DSight compares directions with far smaller tolerances, so
 * directions set by hand need Normalize first.
 */
#include "tdb40/types/Tk40Position3D.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLSuperValueTRtti.h"
#include "nlib/math/TNLAngle.h"
#include "nlib/util/Format.h"

#include <cmath>

NL_INSTANTIATE_SUPER_VALUE(tdb40::Tk40Position3D)

using namespace nlib;

namespace tdb40 {

namespace {

constexpr TNLVector3D kUnitZ{0, 0, 1, 1};
constexpr TNLVector3D kUnitX{1, 0, 0, 1};

// Adds half a step away from zero before truncating, so both signs round alike: 1.23456 becomes
// 12345.6, then 12346.1, then 1.2346, and -1.23456 becomes -1.2346.
double Round4(double v)
{
    constexpr double f = 0.0001;
    return v >= 0 ? std::trunc(v / f + 0.5) * f : std::trunc(v / f - 0.5) * f;
}

// A zero vector is returned untouched, W included, to avoid dividing by zero; otherwise W becomes
// 1.
TNLVector3D UnitLength(const TNLVector3D& v)
{
    const double length = v.Length();
    if (length == 0)
        return v;
    return {v.X / length, v.Y / length, v.Z / length, 1};
}

bool Same(const TNLVector3D& v, double x, double y, double z)
{
    return std::fabs(v.X - x) <= 1e-8 && std::fabs(v.Y - y) <= 1e-8 && std::fabs(v.Z - z) <= 1e-8;
}

double DirectionDeg(double dx, double dy) { return TNLAngle::Create(dx, dy).GetDeg(); }

/// One row of the view table: the side for each of four rotations, in table order.
struct TRotationRow {
    double x, y, z;
    TNLSight sight;
};

TNLSight SightByRotation(const TNLVector3D& rotation, std::initializer_list<TRotationRow> rows)
{
    for (const TRotationRow& row : rows) {
        if (Same(rotation, row.x, row.y, row.z))
            return row.sight;
    }
    return TNLSight::None;
}

} // namespace

Tk40Position3D::Tk40Position3D(const TNLPoint3D& zeroPoint) : Basis(zeroPoint), Normale(kUnitZ), Rotation(kUnitX) {}

Tk40Position3D::Tk40Position3D(const TNLPoint3D& zeroPoint, const TNLMatrix3D& matrix)
    : Basis(zeroPoint * matrix), Normale(UnitLength(TNLVector3D(0, 0, 1, 1) * matrix)),
      Rotation(UnitLength(TNLVector3D(1, 0, 0, 1) * matrix))
{
    Normalize();
}

Tk40Position3D::Tk40Position3D(const TNLMatrix3D& matrix) : Tk40Position3D(TNLPoint3D{}, matrix) {}

Tk40Position3D operator*(const Tk40Position3D& left, const TNLMatrix3D& right)
{
    Tk40Position3D r(left.Basis * right);
    r.Normale = UnitLength(left.Normale * right);
    r.Rotation = UnitLength(left.Rotation * right);
    r.Normalize();
    return r;
}

// Compares exactly, W included. A position built from a bare point is not rounded, so an X of
// 0.12345 there differs from the same X after a matrix.
bool operator==(const Tk40Position3D& a, const Tk40Position3D& b)
{
    return a.Basis.X == b.Basis.X && a.Basis.Y == b.Basis.Y && a.Basis.Z == b.Basis.Z && a.Normale.X == b.Normale.X &&
           a.Normale.Y == b.Normale.Y && a.Normale.Z == b.Normale.Z && a.Normale.W == b.Normale.W &&
           a.Rotation.X == b.Rotation.X && a.Rotation.Y == b.Rotation.Y && a.Rotation.Z == b.Rotation.Z &&
           a.Rotation.W == b.Rotation.W;
}

void Tk40Position3D::Normalize()
{
    Normale = UnitLength(Normale);
    Rotation = UnitLength(Rotation);
    // Rounding comes last because scaling afterwards would leave the grid. A diagonal direction
    // therefore ends as 0.7071, 0.7071, with a length only close to 1.
    for (double* v : {&Basis.X, &Basis.Y, &Basis.Z, &Normale.X, &Normale.Y, &Normale.Z, &Rotation.X, &Rotation.Y,
                      &Rotation.Z})
        *v = Round4(*v);
}

bool Tk40Position3D::Get2DSight(TNLSight& sight, double& angleDeg) const
{
    using S = TNLSight;
    sight = S::None;
    angleDeg = 0;
    const TNLVector3D& n = Normale;
    const TNLVector3D& r = Rotation;
    if (Same(n, 0, 0, 1)) {
        sight = SightByRotation(r, {{1, 0, 0, S::Front}, {0, 1, 0, S::Left}, {-1, 0, 0, S::Behind}, {0, -1, 0, S::Right}});
        angleDeg = 0;
    } else if (Same(n, 0, 0, -1)) {
        sight = SightByRotation(r, {{1, 0, 0, S::Behind}, {0, 1, 0, S::Left}, {-1, 0, 0, S::Front}, {0, -1, 0, S::Right}});
        angleDeg = 180;
    } else if (Same(n, 0, -1, 0) || Same(n, 0, 1, 0)) {
        // Seen from below as well as from above, the segment is drawn in the view from above.
        sight = S::Above;
        // This normal has no X or Z part, so the angle has to come from the rotation direction.
        angleDeg = DirectionDeg(r.X, r.Z);
    } else if (Same(n, -1, 0, 0)) {
        sight = SightByRotation(r, {{0, 0, 1, S::Front}, {0, 1, 0, S::Left}, {0, 0, -1, S::Behind}, {0, -1, 0, S::Right}});
        angleDeg = 90;
    } else if (Same(n, 1, 0, 0)) {
        sight = SightByRotation(r, {{0, 0, 1, S::Behind}, {0, 1, 0, S::Left}, {0, 0, -1, S::Front}, {0, -1, 0, S::Right}});
        angleDeg = 270;
    } else if (std::fabs(n.Y) <= 1e-12 && std::fabs(r.Y) <= 1e-12) {
        // The axis cases must be tested before this one. A normal of (0, 0, 1) with rotation (-1,
        // 0, 0) also has both Y values zero and would give Front here instead of Behind.
        sight = S::Front;
        angleDeg = DirectionDeg(n.X, n.Z) - 90;
    }
    // A rotation that matches no table row gives None, yet the angle may already be set: normal
    // (0, 0, -1) with rotation (0.7071, 0.7071, 0) returns false with 180.
    return sight != S::None;
}

QString Tk40SVPosition3D::ValueToText(const TValue& value) const
{
    // Two decimals are coarser than the stored grid, so different positions can share one text.
    const Tk40Position3D p = TValueUtils::FromValue<Tk40Position3D>(value);
    return Format(u"Basis(%.2f %.2f %.2f); Normale(%.2f %.2f %.2f); Rotation(%.2f %.2f %.2f)",
                  {p.Basis.X, p.Basis.Y, p.Basis.Z, p.Normale.X, p.Normale.Y, p.Normale.Z, p.Rotation.X, p.Rotation.Y,
                   p.Rotation.Z});
}

NL_REGISTER_RECORD(Tk40Position3D, "K40.Types")
{
    r.Field(u"Basis", &Tk40Position3D::Basis).IO();
    r.Field(u"Normale", &Tk40Position3D::Normale).IO();
    r.Field(u"Rotation", &Tk40Position3D::Rotation).IO();
}

NL_REGISTER_CLASS(Tk40SVPosition3D, "K40.Types") {}

void RegisterTypesOfTk40Position3D()
{
    TypeOf<Tk40SVPosition3D>();
}

} // namespace tdb40
