/*
 * Answers distance, foot and crossing questions in a frame where A is the origin and B lies at u =
 * 1, v = 0. There u is a fraction of A -> B and v the offset across it in the same unit. A line of
 * no length has no such frame, so that case is settled before any conversion.
 */
#include "nlib/math/TNLLine2d.h"

#include <cmath>

#include "nlib/util/Exception.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/math/LineFrame.h"
#include "nlib/math/NLib5Math.h"

namespace nlib {

namespace {

// A floating-point division by zero would normally yield infinity or NaN and carry on, so the
// callers test the divisor and throw through here.
[[noreturn]] void Line2dRaiseZeroDivide() { throw EZeroDivide(QStringLiteral("Floating point division by zero")); }

} // namespace

double TNLLine2d::Length() const { return std::sqrt(DX() * DX() + DY() * DY()); }

double TNLLine2d::Distance(const TNLPoint2d& p) const
{
    const detail::LineFrame f(A, B);
    if (f.Length2 == 0)
        return A.Distance(p);
    double u = 0, v = 0;
    f.ToLocal(p, u, v);
    return std::fabs(v) * Length();
}

// Intersect does not rely on this test: it can report Parallel where this returns false, as for a
// parallel line twice as long.
bool TNLLine2d::IsParallel(const TNLLine2d& line) const
{
    return SameValue(DX(), line.DX(), 1e-6) && SameValue(DY(), line.DY(), 1e-6);
}

TNLPoint2d TNLLine2d::Intersect(const TNLLine2d& line) const
{
    const detail::LineFrame f(A, B);
    if (f.Length2 == 0)
        Line2dRaiseZeroDivide();
    double u1 = 0, w1 = 0, u2 = 0, w2 = 0;
    f.ToLocal(line.A, u1, w1);
    f.ToLocal(line.B, u2, w2);
    const double divisor = w2 - w1;
    if (divisor == 0)
        Line2dRaiseZeroDivide();
    const double t = (u1 * w2 - u2 * w1) / divisor;
    return f.ToWorld(t, 0);
}

TNLPoint2d TNLLine2d::Intersect(const TNLLine2d& line, TNLIntersectTyp& typ) const
{
    typ = TNLIntersectTyp::None;
    const detail::LineFrame f(A, B);
    if (f.Length2 == 0) {
        // No direction to cross: reported like parallel lines rather than as NaN coordinates.
        typ = TNLIntersectTyp::Parallel;
        return {};
    }
    double u1 = 0, w1 = 0, u2 = 0, w2 = 0;
    f.ToLocal(line.A, u1, w1);
    f.ToLocal(line.B, u2, w2);
    const double divisor = w2 - w1;
    if (IsZero(divisor, 0)) {
        typ = TNLIntersectTyp::Parallel;
        return {};
    }
    // t is the u at which the other line reaches w = 0. From (0.4, -0.5) to (0.4, 0.5) it is (0.2
    // + 0.2) / 1 = 0.4, hence Inside.
    const double t = (u1 * w2 - u2 * w1) / divisor;
    if (t < 0)
        typ = TNLIntersectTyp::Lower;
    else if (t > 1)
        typ = TNLIntersectTyp::Upper;
    else
        typ = TNLIntersectTyp::Inside;
    return f.ToWorld(t, 0);
}

TNLPoint2d TNLLine2d::Perpendicular(const TNLPoint2d& p) const
{
    const detail::LineFrame f(A, B);
    if (f.Length2 == 0)
        return A;
    double u = 0, v = 0;
    f.ToLocal(p, u, v);
    return f.ToWorld(u, 0);
}

void TNLLine2d::MoveParallel(double distance)
{
    const double length = Length();
    if (IsZero(length, 0))
        return;
    const double k = distance / length;
    // The direction turned a quarter left and brought to the wanted length: (0, 0) to (10, 0) with
    // distance 2 gives (0, 2), and a negative distance moves right. It must be computed before A
    // changes, since DX and DY read A.
    const TNLPoint2d offset(-DY() * k, DX() * k);
    A = A + offset;
    B = B + offset;
}

NL_REGISTER_RECORD(TNLLine2d, "NLib5.Geometrie2D")
{
    r.Field(u"A", &TNLLine2d::A).IO();
    r.Field(u"B", &TNLLine2d::B).IO();
}

} // namespace nlib
