#include "nlib/geom2d/TNInfiniteLine2d.h"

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

namespace {

bool AnglesParallel(const TNAngle& self, const TNAngle& other)
{
    const double a = self.Deg();
    const double b = other.Deg();
    return EqualEps(a, b, cEpsCoord) || EqualEps(a + 180, b, cEpsCoord);
}

// The crossing of the line through a1, a2 with the line through b1, b2, on the first line's
// parameter; false when they are parallel. Works on any two points, canonical or not.
bool CrossParameter(const TNLine2d& self, const TNLine2d& other, double& t)
{
    if (AnglesParallel(self.Phi(), other.Phi()))
        return false;
    const TNLineRelPoint2d r1 = other.A / self;
    const TNLineRelPoint2d r2 = other.B / self;
    const double ds = r2.S - r1.S;
    if (IsNull(ds))
        return false;
    t = (r1.R * r2.S - r2.R * r1.S) / ds;
    return true;
}

} // namespace

TNInfiniteLine2d::TNInfiniteLine2d(double axa, double aya, double axb, double ayb) : A(axa, aya), B(axb, ayb)
{
    MakeCanonical();
}

TNInfiniteLine2d::TNInfiniteLine2d(const TNPoint2d& apa, const TNPoint2d& apb) : A(apa), B(apb) { MakeCanonical(); }

TNInfiniteLine2d::TNInfiniteLine2d(double axa, double aya, const TNAngle& aphi)
    : TNInfiniteLine2d(TNPoint2d(axa, aya), aphi)
{
}

TNInfiniteLine2d::TNInfiniteLine2d(const TNPoint2d& apa, const TNAngle& aphi) : A(apa), B(apa)
{
    double dx = 0;
    double dy = 0;
    aphi.DXDY(1, dx, dy);
    B.Move(dx, dy);
    MakeCanonical();
}

void TNInfiniteLine2d::MakeCanonical()
{
    // A line through a non-finite point has no direction.
    if (!std::isfinite(DX()) || !std::isfinite(DY()) || !std::isfinite(A.X) || !std::isfinite(A.Y))
        RaiseError(u"undefined InfiniteLine");
    if (IsNull(DY())) {
        if (IsNull(DX()))
            RaiseError(u"undefined InfiniteLine");
        A.X = 0;
        B.X = 1;
        return;
    }
    if (IsNull(DX())) {
        A.Y = 0;
        B.Y = 1;
        return;
    }
    // Work from the lower point upwards: the direction then already lies in (0, pi), and both
    // orders of the same two points run through exactly the same arithmetic, so they give the
    // same line to the last bit. The direction is the exact unit vector of the two points: an
    // angle reduced by the nine-decimal half turn (or normalised by the single-precision full
    // turn) would turn the line about its anchor by up to 2e-7 rad.
    if (DY() < 0)
        std::swap(A, B);
    const double dx = DX();
    const double dy = DY();
    const double length = std::hypot(dx, dy);
    const double ux = dx / length;
    const double uy = dy / length;
    const double theta = std::atan2(uy, ux);
    if (theta < cEpsCoord || 3.141592653589793 - theta < cEpsCoord) {
        // So nearly horizontal that its angle counts as horizontal: its X-axis crossing would
        // lie far away, so anchor on the Y axis instead, which keeps the line where it is there.
        A = TNPoint2d(0, A.Y - A.X * dy / dx);
        B = TNPoint2d(1, A.Y);
        return;
    }
    // The crossing with the X axis.
    A = TNPoint2d(A.X - A.Y * dx / dy, 0);
    B = TNPoint2d(A.X + ux, uy);
}

TNInfiniteLine2d operator*(const TNInfiniteLine2d& l, const TNMatrix33& m)
{
    return TNInfiniteLine2d(l.A * m, l.B * m);
}

double TNInfiniteLine2d::Distance(const TNPoint2d& apoint) const { return std::fabs((apoint / *this).S); }

void TNInfiniteLine2d::Move(double adx, double ady)
{
    A.Move(adx, ady);
    B.Move(adx, ady);
}

void TNInfiniteLine2d::MoveParallel(double adistance) { Move(-DY() * adistance, DX() * adistance); }

void TNInfiniteLine2d::Rotate(const TNAngle& aphi)
{
    A.Rotate(aphi);
    B.Rotate(aphi);
}

void TNInfiniteLine2d::Rotate(const TNPoint2d& apm, const TNAngle& aphi)
{
    A.Rotate(apm, aphi);
    B.Rotate(apm, aphi);
}

void TNInfiniteLine2d::Rotate(double ax, double ay, const TNAngle& aphi)
{
    A.Rotate(ax, ay, aphi);
    B.Rotate(ax, ay, aphi);
}

TNPoint2d TNInfiniteLine2d::Perpendicular(const TNPoint2d& apoint) const
{
    return *this * TNLineRelPoint2d((apoint / *this).R, 0);
}

TNInfiniteLine2d TNInfiniteLine2d::Parallel(double adistance) const
{
    const double nx = -DY() * adistance;
    const double ny = DX() * adistance;
    return TNInfiniteLine2d(TNPoint2d(A.X + nx, A.Y + ny), TNPoint2d(B.X + nx, B.Y + ny));
}

bool TNInfiniteLine2d::IsParallel(const TNInfiniteLine2d& aline) const { return AnglesParallel(Phi(), aline.Phi()); }

bool TNInfiniteLine2d::IsParallel(const TNLine2d& aline) const { return AnglesParallel(Phi(), aline.Phi()); }

TNPoint2dList TNInfiniteLine2d::Intersect(const TNInfiniteLine2d& aline) const
{
    TNPoint2dList result;
    double t = 0;
    if (CrossParameter(TNLine2d(A, B), TNLine2d(aline.A, aline.B), t))
        result.Add(*this * TNLineRelPoint2d(t, 0));
    return result;
}

TNPoint2dList TNInfiniteLine2d::Intersect(const TNLine2d& aline) const
{
    TNPoint2dList result;
    if (IsParallel(aline))
        return result;
    const TNLineRelPoint2d r1 = aline.A / *this;
    const TNLineRelPoint2d r2 = aline.B / *this;
    if (!IsNull(r1.S) && !IsNull(r2.S) && (r1.S > 0) == (r2.S > 0))
        return result;
    const double ds = r2.S - r1.S;
    if (IsNull(ds))
        return result;
    const double t = (r1.R * r2.S - r2.R * r1.S) / ds;
    const TNPoint2d p = *this * TNLineRelPoint2d(t, 0);
    const TNLineRelPoint2d q = p / aline;
    if (CompareEps(q.R, 0, cEpsParam) != -1 && CompareEps(q.R, 1, cEpsParam) != 1)
        result.Add(p);
    return result;
}

} // namespace nlib
