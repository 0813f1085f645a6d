/*
 * Does the geometry of a directed segment on top of one pair of operators: a point divided by a
 * line gives its relative coordinates R and S, and a line times such coordinates gives the point
 * back. Distance, Perpendicular and Intersect divide first and then decide from R whether they are
 * within the ends and from S on which side. Dividing by a line of zero length raises, so these
 * methods pass that error on unless they return earlier.
 */
#include "nlib/geom2d/TNLine2d.h"

#include "nlib/geom2d/Geom2dConstants.h"
#include "nlib/geom2d/Geom2dErrors.h"
#include "nlib/geom2d/TNMatrix33.h"

namespace nlib {

using geom2d::CompareEps;
using geom2d::EqualEps;
using geom2d::IsNull;
using geom2d::RaiseError;
using geom2d::cEpsCoord;
using geom2d::cEpsParam;

TNLine2d::TNLine2d(double axa, double aya, double aradius, const TNAngle& aphi)
    : TNLine2d(TNPoint2d(axa, aya), aradius, aphi)
{
}

TNLine2d::TNLine2d(const TNPoint2d& apa, double aradius, const TNAngle& aphi) : A(apa), B(apa)
{
    double dx = 0;
    double dy = 0;
    aphi.DXDY(aradius, dx, dy);
    B.Move(dx, dy);
}

TNLine2d operator*(const TNLine2d& l, const TNMatrix33& m) { return TNLine2d(l.A * m, l.B * m); }

TNPoint2d operator*(const TNLine2d& l, const TNLineRelPoint2d& rel)
{
    const double dx = l.DX();
    const double dy = l.DY();
    return {l.A.X + rel.R * dx - rel.S * dy, l.A.Y + rel.R * dy + rel.S * dx};
}

TNLineRelPoint2d operator/(const TNPoint2d& p, const TNLine2d& l)
{
    const double dx = l.DX();
    const double dy = l.DY();
    // The zero test sees the squared length, so a segment already counts as having no length at
    // about 1e-6.
    const double dd = dx * dx + dy * dy;
    if (IsNull(dd))
        RaiseError(u"invalid Line");
    const double ux = p.X - l.A.X;
    const double uy = p.Y - l.A.Y;
    // Dot and cross product over the squared length. For the line (0,0)-(4,0) and the point (1,2),
    // dd is 16, R is 4*1/16 = 0.25 and S is 4*2/16 = 0.5, positive because the point lies to the
    // left.
    return {(dx * ux + dy * uy) / dd, (dx * uy - dy * ux) / dd};
}

double TNLine2d::Distance(const TNPoint2d& apoint) const
{
    const TNLineRelPoint2d rel = apoint / *this;
    if (rel.R < 0)
        return apoint.Distance(A);
    if (rel.R > 1)
        return apoint.Distance(B);
    // S is in units of the line's length, so it has to be scaled back: 0.5 on a line of length 4
    // is a distance of 2.
    return std::fabs(rel.S * Length());
}

void TNLine2d::Move(double adx, double ady)
{
    A.Move(adx, ady);
    B.Move(adx, ady);
}

void TNLine2d::MoveParallel(double adistance)
{
    const double length = Length();
    if (IsNull(length))
        return;
    // The unit left normal times the distance; a negative distance therefore moves the line to the
    // right.
    const double nx = -DY() / length * adistance;
    const double ny = DX() / length * adistance;
    Move(nx, ny);
}

TNLine2d TNLine2d::Parallel(double adistance) const
{
    if (IsNull(Length()))
        RaiseError(u"invalid Line");
    TNLine2d l = *this;
    l.MoveParallel(adistance);
    return l;
}

void TNLine2d::Rotate(const TNAngle& aphi)
{
    A.Rotate(aphi);
    B.Rotate(aphi);
}

void TNLine2d::Rotate(const TNPoint2d& apm, const TNAngle& aphi)
{
    A.Rotate(apm, aphi);
    B.Rotate(apm, aphi);
}

void TNLine2d::Rotate(double ax, double ay, const TNAngle& aphi)
{
    A.Rotate(ax, ay, aphi);
    B.Rotate(ax, ay, aphi);
}

TNPoint2dArray TNLine2d::Perpendicular(const TNPoint2d& apoint) const
{
    const TNLineRelPoint2d rel = apoint / *this;
    TNPoint2dArray result;
    if (rel.R >= 0 && rel.R <= 1)
        result.append(*this * TNLineRelPoint2d(rel.R, 0));
    return result;
}

bool TNLine2d::IsParallel(const TNLine2d& aline) const
{
    const double a = Phi().Deg();
    const double b = aline.Phi().Deg();
    return EqualEps(a, b, cEpsCoord) || EqualEps(a + 180, b, cEpsCoord);
}

TNPoint2dList TNLine2d::Intersect(const TNLine2d& aline) const
{
    TNPoint2dList result;
    const TNPoint2d& c = aline.A;
    const TNPoint2d& d = aline.B;
    if (c == A)
        result.Add(A);
    else if (c == B)
        result.Add(B);
    else if (d == A)
        result.Add(A);
    else if (d == B)
        result.Add(B);
    // Leaving here also spares a line of zero length the division below, which would raise for it.
    if (result.GetCount() > 0)
        return result;

    const TNLineRelPoint2d r1 = c / *this;
    const TNLineRelPoint2d r2 = d / *this;
    // Both ends of aline clearly on the same side means no crossing. An end with S near zero
    // counts as lying on the line and goes on.
    if (!IsNull(r1.S) && !IsNull(r2.S) && (r1.S > 0) == (r2.S > 0))
        return result;
    const double ds = r2.S - r1.S;
    if (IsNull(ds))
        return result;
    // The point where S, interpolated between the two ends, becomes zero. For (0,0)-(4,0) against
    // (1,-2)-(3,2), R and S are (0.25,-0.5) and (0.75,0.5), so t = (0.125 + 0.375) / 1 = 0.5, the
    // point (2,0).
    const double t = (r1.R * r2.S - r2.R * r1.S) / ds;
    // Only this line's parameter needs a check, since the side test has already placed the
    // crossing within aline.
    if (CompareEps(t, 0, cEpsParam) == -1 || CompareEps(t, 1, cEpsParam) == 1)
        return result;
    result.Add(A.X + t * DX(), A.Y + t * DY());
    return result;
}

} // namespace nlib
