/*
 * Intersects circles with other shapes, transforms them and approximates them by polylines. Each
 * intersection reduces to a foot point on a line and a half chord found by Pythagoras, with
 * touching handled apart so that it gives one point. ChordCount, also used by arcs, turns an angle
 * and a step into a number of chords.
 */
#include "nlib/geom2d/TNCircle2d.h"

#include "nlib/geom2d/Geom2dApprox.h"
#include "nlib/geom2d/Geom2dConstants.h"
#include "nlib/geom2d/Geom2dErrors.h"
#include "nlib/geom2d/TNMatrix33.h"

namespace nlib {

using geom2d::ChordCount;
using geom2d::CompareEps;
using geom2d::CompareRelative;
using geom2d::EqualEps;
using geom2d::IsNull;
using geom2d::RaiseError;
using geom2d::cEpsParam;
using geom2d::cTwoPiSingle;

namespace geom2d {

int ChordCount(double sweep, double step)
{
    // Far more chords than any drawing needs, yet few enough to allocate.
    constexpr double cMaxChords = 1e6;
    const double q = sweep / step;
    // A step of zero gives an infinity or NaN and ends here; the upper limit also keeps the later
    // cast to int in range.
    if (!std::isfinite(q) || q > cMaxChords)
        RaiseError(u"invalid DeltaPhi");
    double n = std::round(q);
    // Exact halves go to the even neighbour, where std::round goes away from zero: 2.5 gives 2 and
    // 3.5 gives 4.
    if (std::fabs(q - std::trunc(q)) == 0.5)
        n = 2 * std::round(q / 2);
    return n < 1 ? 1 : static_cast<int>(n);
}

} // namespace geom2d

TNCircle2d::operator TNPolyline2d() const { return GetPolyline(TNDeg(6)); }

TNCircle2d operator*(const TNCircle2d& c, const TNMatrix33& m)
{
    const TNPoint2d centre = c.M * m;
    // One rim point to the right of the centre stands for the whole circle, so the radius follows
    // the stretch along X.
    const TNPoint2d rim = TNPoint2d(c.M.X + c.R, c.M.Y) * m;
    return TNCircle2d(centre, centre.Distance(rim));
}

TNPoint2dList TNCircle2d::Intersect(const TNCircle2d& acircle) const
{
    TNPoint2dList result;
    const TNPoint2d& m1 = M;
    const TNPoint2d& m2 = acircle.M;
    // Equal centres leave no axis to work along, and d would be a zero divisor below; coincident
    // circles thus give no points.
    if (m1 == m2)
        return result;
    const double d = m1.Distance(m2);
    if (CompareEps(d, R + acircle.R, cEpsParam) == 1)
        return result;
    // Distance from M along the axis to the common chord. For two radii of 5 and d = 8, a is 64 /
    // 16 = 4 and h is 3, placed at the fractions 0.5 and +-0.375 of the axis.
    const double a = (d * d + R * R - acircle.R * acircle.R) / (2 * d);
    const TNLine2d axis(m1, m2);
    if (EqualEps(R, a, cEpsParam)) {
        result.Add(axis * TNLineRelPoint2d(a / d, 0));
    } else if (R * R > a * a) {
        const double h = std::sqrt(R * R - a * a);
        result.Add(axis * TNLineRelPoint2d(a / d, h / d));
        result.Add(axis * TNLineRelPoint2d(a / d, -h / d));
    }
    return result;
}

TNPoint2dList TNCircle2d::Intersect(const TNLine2d& aline) const
{
    TNPoint2dList result;
    const TNPoint2d foot = TNInfiniteLine2d(aline).Perpendicular(M);
    const TNLineRelPoint2d rel = foot / aline;
    const double e = M.Distance(foot);
    const int side = CompareRelative(e, R);
    if (side == 1)
        return result;
    if (side == 0) {
        if (rel.R >= 0 && rel.R <= 1)
            result.Add(foot);
        return result;
    }
    const double h = std::sqrt(R * R - e * e);
    const double length = aline.Length();
    // Dividing by the length turns h into a fraction of the line. For (0, 0) to (6, 0) and radius
    // 3 about (5, 0), t is 1/3 and 4/3, so only (2, 0) is kept.
    for (const double t : {rel.R - h / length, rel.R + h / length})
        if (t >= 0 && t <= 1)
            result.Add(aline.A.X + t * aline.DX(), aline.A.Y + t * aline.DY());
    return result;
}

TNPoint2dList TNCircle2d::Intersect(const TNInfiniteLine2d& aline) const
{
    TNPoint2dList result;
    const TNPoint2d foot = aline.Perpendicular(M);
    const double a = M.Distance(foot);
    const int side = CompareRelative(a, R);
    if (side == 1)
        return result;
    if (side == 0) {
        result.Add(foot);
        return result;
    }
    const double c = std::sqrt(R * R - a * a);
    const TNLineRelPoint2d rel = foot / aline;
    // Here c is added undivided, which requires rel.R on an infinite line to be measured as a
    // length, not as a fraction.
    result.Add(aline * TNLineRelPoint2d(rel.R - c, 0));
    result.Add(aline * TNLineRelPoint2d(rel.R + c, 0));
    return result;
}

TNPoint2dList TNCircle2d::Intersect(const TNPolyline2d& apolyline) const
{
    TNPoint2dList result;
    for (int i = 0; i < apolyline.GetLineCount(); ++i)
        result.Add(Intersect(apolyline.GetLine(i)));
    return result;
}

TNPolyline2d TNCircle2d::GetPolyline(const TNAngle& adeltaPhi) const
{
    TNPolyline2d result;
    if (IsNull(R)) {
        result.Add(M);
        return result;
    }
    const int n = ChordCount(cTwoPiSingle, adeltaPhi.Rad());
    // The step is fitted to a whole number of chords: 7 degrees gives 51 chords of about 7.06. The
    // loop adds n + 1 points, so the last one returns to the first.
    const double step = cTwoPiSingle / n;
    double theta = 0;
    for (int k = 0; k <= n; ++k) {
        result.Add(M.X + R * std::cos(theta), M.Y + R * std::sin(theta));
        theta += step;
    }
    return result;
}

} // namespace nlib
