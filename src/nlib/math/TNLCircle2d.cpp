/*
 * Finds crossing points in a frame laid from centre to centre, or along the given line. Positions
 * there are fractions of that length, so distances are divided by it before ToWorld. Touching is
 * tested before crossing, so a near-tangent case gives one point instead of two almost equal ones.
 */
#include "nlib/math/TNLCircle2d.h"

#include <cmath>

#include "nlib/core/RttiRegistration.h"
#include "nlib/math/LineFrame.h"
#include "nlib/math/NLib5Math.h"

namespace nlib {

TNLPoint2dArray TNLCircle2d::Intersect(const TNLCircle2d& c) const
{
    TNLPoint2dArray result;
    const detail::LineFrame f(M, c.M);
    const double dist = std::sqrt(f.Length2);
    if (dist == 0)
        return result; // the same centre: no single crossing to give
    // Signed distance from M to the common chord. Two circles of radius 5 with centres 8 apart
    // give 64 / 16 = 4, and then h = 3.
    const double chord = (f.Length2 + R * R - c.R * c.R) / (2 * dist);
    // Touching from inside gives chord = -R (the touching point lies away from c.M), from
    // outside +R: both are one point.
    if (SameValue(R, std::fabs(chord), 1e-6)) {
        result.Add(f.ToWorld(chord / dist, 0));
    } else if (R * R > chord * chord) {
        const double h = std::sqrt(R * R - chord * chord);
        result.Add(f.ToWorld(chord / dist, h / dist));
        result.Add(f.ToWorld(chord / dist, -h / dist));
    }
    return result;
}

TNLPoint2dArray TNLCircle2d::Intersect(const TNLLine2d& l) const
{
    TNLPoint2dArray result;
    const double length = l.Length();
    if (IsZero(length, 0))
        return result;
    const detail::LineFrame f(l.A, l.B);
    double u = 0, v = 0;
    f.ToLocal(M, u, v);
    const double d = v * length;
    if (SameValue(R, std::fabs(d), 1e-6)) {
        result.Add(f.ToWorld(u, 0));
    } else if (std::fabs(d) <= R) {
        const double k = std::sqrt(R * R - d * d);
        // With R = 5 and d = 3, k is 4; on a line of length 2 the points lie at u - 2 and u + 2,
        // so they may fall outside l.A to l.B.
        result.Add(f.ToWorld(u - k / length, 0));
        result.Add(f.ToWorld(u + k / length, 0));
    }
    return result;
}

NL_REGISTER_RECORD(TNLCircle2d, "NLib5.Geometrie2D")
{
    r.Field(u"M", &TNLCircle2d::M).IO();
    r.Field(u"R", &TNLCircle2d::R).IO();
}

} // namespace nlib
