#pragma once

#include "nlib/math/TNLPoint3D.h"

#include <cstdint>

namespace nlib {

/// Input and results of the penetration of a branch cylinder into a main cylinder, computed one
/// angle around the branch at a time. The main cylinder (1) has its axis on the X axis, the branch
/// (2) its axis parallel to Z through AxisPoint; lengths in millimetres, angles in radians.
///
/// Kind chooses the reference cylinder of the results (1: main, 2: branch). Mode chooses the
/// meeting surfaces: 1 outer/outer, 2 main outer plus Allowance / branch inner, 3 main inner /
/// branch outer plus Allowance, 4 inner/inner, 5 main outer / branch blended from inner (at 0 and
/// pi) to outer (at pi/2 and 3pi/2), 6 main blended likewise / branch outer.
struct TNLCylinderIntersection {
    uint8_t Kind = 0;
    uint8_t Mode = 0;
    double Diameter1 = 0;
    double Wall1 = 0;
    double Diameter2 = 0;
    double Wall2 = 0;
    double Allowance = 0;
    TNLPoint3D AxisPoint;
    TNLPoint3D AuxPoint;
    /// Results: the meeting point, that point carried radially to the outer and the inner surface
    /// of the reference cylinder, and its arc length on the unrolled outer surface.
    TNLPoint3D Point;
    TNLPoint3D OuterPoint;
    TNLPoint3D InnerPoint;
    double DevelopedLength = 0;
};

/// Clears every field.
void InitCylinderIntersection(TNLCylinderIntersection& rec);

/// Fills the results for the angle around the branch axis. False (results cleared) when the
/// cylinders do not meet at that angle or the record is not usable (a zero diameter or inner
/// radius, an unknown Kind or Mode).
bool CalcCylinderIntersection(TNLCylinderIntersection& rec, double angle);

} // namespace nlib
