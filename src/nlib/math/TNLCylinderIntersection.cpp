/*
 * Computes one point of the curve where a branch cylinder meets a main cylinder. Mode picks the
 * two radii that meet, the point follows from them and the angle, and Kind decides whose surfaces
 * it is carried to. Results are cleared first and written only after the last check that can fail,
 * so a false return leaves them zero.
 */
#include "nlib/math/TNLCylinderIntersection.h"

#include "nlib/math/NLib5Math.h"

#include <algorithm>
#include <cmath>

namespace nlib {

void InitCylinderIntersection(TNLCylinderIntersection& rec)
{
    rec = TNLCylinderIntersection();
}

bool CalcCylinderIntersection(TNLCylinderIntersection& rec, double angle)
{
    rec.OuterPoint = TNLPoint3D();
    rec.InnerPoint = TNLPoint3D();
    rec.DevelopedLength = 0;
    rec.Point = TNLPoint3D();

    const double outer1 = rec.Diameter1 / 2, inner1 = outer1 - rec.Wall1;
    const double outer2 = rec.Diameter2 / 2, inner2 = outer2 - rec.Wall2;
    if (rec.Diameter1 == 0 || rec.Diameter2 == 0 || inner1 == 0 || inner2 == 0)
        return false;

    const double theta = NormalizeRad(angle);
    const double s = std::sin(theta), c = std::cos(theta), a = std::fabs(s);

    double d = 0; // radius of the meeting surface of the main cylinder
    double g = 0; // radius of the meeting surface of the branch
    switch (rec.Mode) {
    case 1: d = outer1; g = outer2; break;
    case 2: d = outer1 + rec.Allowance; g = inner2; break;
    case 3: d = inner1; g = outer2 + rec.Allowance; break;
    case 4: d = inner1; g = inner2; break;
    // The part of the wall taken off shrinks as |sin| grows: at 0 degrees g is inner2, at 30
    // degrees outer2 less half the wall, at 90 degrees outer2.
    case 5: d = outer1; g = outer2 - (1 - a) * rec.Wall2; break;
    case 6: d = outer1 - (1 - a) * rec.Wall1; g = outer2; break;
    default: return false;
    }

    double qi = 0, qo = 0;
    switch (rec.Kind) {
    case 1: qi = inner1 / d; qo = outer1 / d; break;
    case 2: qi = inner2 / g; qo = outer2 / g; break;
    default: return false;
    }

    const double x = rec.AxisPoint.X + g * c;
    const double y = rec.AxisPoint.Y + g * s;
    double z = 0;
    // Only the crossing with z >= 0 is taken. With d = 50, y = 50.6 gives z = 0 and y = 51.2 gives
    // false; the negated test also rejects NaN.
    if (d - std::fabs(y) >= 0)
        z = std::sqrt(d * d - y * y);
    else if (!(d - std::fabs(y) >= -1)) // the branch may reach beyond the main cylinder by at most 1 mm
        return false;
    rec.Point = TNLPoint3D(x, y, z);

    if (rec.Kind == 1) {
        rec.OuterPoint = TNLPoint3D(x, y * qo, z * qo);
        rec.InnerPoint = TNLPoint3D(x, y * qi, z * qi);
        // When the branch overshoots, Y / outer1 can pass 1, where asin gives NaN; the clamp holds
        // the length at a quarter of the circumference.
        rec.DevelopedLength = outer1 * std::asin(std::clamp(rec.OuterPoint.Y / outer1, -1.0, 1.0));
    } else {
        const TNLPoint3D& ax = rec.AxisPoint;
        rec.OuterPoint = TNLPoint3D(ax.X + (x - ax.X) * qo, ax.Y + (y - ax.Y) * qo, z);
        rec.InnerPoint = TNLPoint3D(ax.X + (x - ax.X) * qi, ax.Y + (y - ax.Y) * qi, z);
        rec.DevelopedLength = outer2 * theta;
    }
    return true;
}

} // namespace nlib
