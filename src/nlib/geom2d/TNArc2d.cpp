/*
 * Computes end points, intersections, transformation and polyline approximation of circular arcs.
 * An intersection is first solved for the full circle and then filtered by IsInArc, which looks at
 * directions from M alone. The approximation takes its signed angle from Sweep and its number of
 * chords from ChordCount. Stored angles may lie outside one turn, so IsInArc works on normalised
 * copies.
 */
#include "nlib/geom2d/TNArc2d.h"

#include "nlib/geom2d/Geom2dApprox.h"
#include "nlib/geom2d/Geom2dConstants.h"
#include "nlib/geom2d/TNMatrix33.h"

namespace nlib {

using geom2d::ChordCount;
using geom2d::CompareEps;
using geom2d::IsNull;
using geom2d::cEpsCoord;
using geom2d::cTwoPiSingle;

namespace {

int ArcSign(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

} // namespace

TNPoint2d TNArc2d::PointA() const
{
    double dx = 0;
    double dy = 0;
    PhiA.DXDY(R, dx, dy);
    return {M.X + dx, M.Y + dy};
}

TNPoint2d TNArc2d::PointB() const
{
    double dx = 0;
    double dy = 0;
    PhiB.DXDY(R, dx, dy);
    return {M.X + dx, M.Y + dy};
}

TNArc2d::operator TNPolyline2d() const { return GetPolyline(TNDeg(6)); }

TNArc2d operator*(const TNArc2d& a, const TNMatrix33& m)
{
    const TNPoint2d pa = a.PointA() * m;
    const TNPoint2d pb = a.PointB() * m;
    const TNPoint2d centre = a.M * m;
    TNRotDir rotDir = a.RotDir;
    // Diagonal entries of opposite sign, such as 1 and -1, swap CCW and CW; otherwise the moved
    // arc would run the other way round between its end points.
    if (ArcSign(m.FA[0][0]) * ArcSign(m.FA[1][1]) < 0)
        rotDir = rotDir == TNRotDir::CCW ? TNRotDir::CW : TNRotDir::CCW;
    // The radius is measured again after the move, so a uniform scale of 2 doubles it.
    return TNArc2d(centre, centre.Distance(pa), TNDirection2d(centre, pa), TNDirection2d(centre, pb), rotDir);
}

bool TNArc2d::IsInArc(const TNPoint2d& apoint) const
{
    // An arc given as a full turn or more (0 to 360 degrees) holds every direction; normalising
    // its end angles below would make them equal and leave only the start.
    const double sweep = RotDir == TNRotDir::CCW ? PhiB.Rad() - PhiA.Rad() : PhiA.Rad() - PhiB.Rad();
    if (CompareEps(sweep, cTwoPiSingle, cEpsCoord) != -1)
        return true;
    double a = TNDirection2d(M, apoint).Phi().Rad();
    // The direction angle lies in [0, 2*pi); the stored end angles may lie anywhere (an arc from
    // -90 to 90 degrees), so compare them in the same turn.
    double b = PhiA.Normalized().Rad();
    double c = PhiB.Normalized().Rad();
    // A clockwise arc from A to B covers the same directions as a counter-clockwise one from B to
    // A, so one range test serves both.
    if (RotDir == TNRotDir::CW)
        std::swap(b, c);
    // Lifts the point and the range end above the range start. For 350 to 10 degrees and a point
    // at 5, a becomes 365 and c becomes 370, so 350 <= 365 <= 370 holds.
    if (CompareEps(b, a, cEpsCoord) == 1)
        a += cTwoPiSingle;
    if (CompareEps(b, c, cEpsCoord) == 1)
        c += cTwoPiSingle;
    return CompareEps(a, b, cEpsCoord) != -1 && CompareEps(a, c, cEpsCoord) != 1;
}

TNPoint2dList TNArc2d::KeepInArc(const TNPoint2dList& apoints) const
{
    TNPoint2dList result;
    for (int i = 0; i < apoints.GetCount(); ++i)
        if (IsInArc(apoints.GetPoint(i)))
            result.Add(apoints.GetPoint(i));
    return result;
}

TNPoint2dList TNArc2d::Intersect(const TNArc2d& aarc) const
{
    TNPoint2dList result;
    // Arcs with the same centre give no points, even when they overlap, because the circle
    // intersection returns an empty list there.
    const TNPoint2dList found = TNCircle2d(M, R).Intersect(TNCircle2d(aarc.M, aarc.R));
    for (int i = 0; i < found.GetCount(); ++i)
        if (IsInArc(found.GetPoint(i)) && aarc.IsInArc(found.GetPoint(i)))
            result.Add(found.GetPoint(i));
    return result;
}

TNPoint2dList TNArc2d::Intersect(const TNLine2d& aline) const { return KeepInArc(TNCircle2d(M, R).Intersect(aline)); }

TNPoint2dList TNArc2d::Intersect(const TNInfiniteLine2d& aline) const
{
    return KeepInArc(TNCircle2d(M, R).Intersect(aline));
}

TNPoint2dList TNArc2d::Intersect(const TNPolyline2d& apolyline) const
{
    return KeepInArc(TNCircle2d(M, R).Intersect(apolyline));
}

TNPoint2dList TNArc2d::Intersect(const TNCircle2d& acircle) const
{
    return KeepInArc(TNCircle2d(M, R).Intersect(acircle));
}

double TNArc2d::Sweep() const
{
    double sweep = PhiB.Rad() - PhiA.Rad();
    // CCW from 350 to 10 degrees gives -340 + 360 = 20; CW from 10 to 350 gives 340 - 360 = -20.
    if (RotDir == TNRotDir::CCW) {
        if (sweep <= 0.001)
            sweep += cTwoPiSingle;
    } else if (sweep >= -0.001) {
        sweep -= cTwoPiSingle;
    }
    return sweep;
}

TNPolyline2d TNArc2d::GetPolyline(const TNAngle& adeltaPhi) const
{
    TNPolyline2d result;
    if (IsNull(R)) {
        result.Add(PointB());
        return result;
    }
    const double sweep = Sweep();
    const int n = ChordCount(std::fabs(sweep), adeltaPhi.Rad());
    result.Add(PointA());
    for (int k = 1; k < n; ++k) {
        // Each angle is computed from PhiA rather than by adding steps, so rounding does not build
        // up. The two ends come from PointA and PointB, as other callers see them.
        const double phi = PhiA.Rad() + k * sweep / n;
        result.Add(M.X + R * std::cos(phi), M.Y + R * std::sin(phi));
    }
    result.Add(PointB());
    return result;
}

} // namespace nlib
