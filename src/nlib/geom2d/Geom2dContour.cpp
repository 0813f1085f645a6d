#include "nlib/geom2d/Geom2dContour.h"

#include "nlib/geom2d/Geom2dConstants.h"
#include "nlib/geom2d/Geom2dErrors.h"

namespace nlib::geom2d {

TNArc2d SegmentArc(const TNSegment& seg, const TNPoint2d& pa)
{
    return TNArc2d(seg.FPm, seg.FR, pa, seg.FPe, seg.RotDir());
}

TNDirection2d SegmentDirA(const TNSegment& seg, const TNPoint2d& pa)
{
    if (seg.IsLine())
        return pa == seg.FPe ? TNDirection2d(1, 0) : TNDirection2d(pa, seg.FPe);
    const double rx = pa.X - seg.FPm.X;
    const double ry = pa.Y - seg.FPm.Y;
    return seg.RotDir() == TNRotDir::CCW ? TNDirection2d(-ry, rx) : TNDirection2d(ry, -rx);
}

TNDirection2d SegmentDirE(const TNSegment& seg, const TNPoint2d& pa)
{
    if (seg.IsLine())
        return pa == seg.FPe ? TNDirection2d(1, 0) : TNDirection2d(seg.FPe, pa);
    const double rx = seg.FPe.X - seg.FPm.X;
    const double ry = seg.FPe.Y - seg.FPm.Y;
    return seg.RotDir() == TNRotDir::CCW ? TNDirection2d(ry, -rx) : TNDirection2d(-ry, rx);
}

void AppendSegmentPolyline(TNPolyline2d& poly, const TNSegment& seg, const TNPoint2d& pa, const TNAngle& delta,
                           bool withStart)
{
    if (seg.IsLine()) {
        if (withStart)
            poly.Add(pa);
        poly.Add(seg.FPe);
        return;
    }
    const TNPolyline2d arc = SegmentArc(seg, pa).GetPolyline(delta);
    for (int k = withStart ? 0 : 1; k < arc.GetCount(); ++k)
        poly.Add(arc.GetPoint(k));
}

namespace {

// Offset radius of an arc: its centre lies on the left of a CCW arc, on the right of a CW one.
double OffsetRadius(const TNSegment& seg, double d) { return seg.RotDir() == TNRotDir::CCW ? seg.FR - d : seg.FR + d; }

TNLine2d OffsetLine(const TNSegment& seg, const TNPoint2d& pa, double d)
{
    TNLine2d line(pa, seg.FPe);
    line.MoveParallel(d);
    return line;
}

TNCircle2d OffsetCircle(const TNSegment& seg, double d)
{
    const double r = OffsetRadius(seg, d);
    // The offset has swallowed the arc: there is no circle to cut with.
    if (!(r > 0))
        RaiseError(u"Equidistant Error: arc vanishes");
    return TNCircle2d(seg.FPm, r);
}

TNPoint2d InnerCorner(const TNSegment& si, const TNPoint2d& pai, const TNSegment& sn, const TNPoint2d& pan, double d)
{
    TNPoint2dList found;
    TNPoint2d reference = si.FPe;
    if (si.IsLine() && sn.IsLine()) {
        const TNLine2d li = OffsetLine(si, pai, d);
        found = li.Intersect(OffsetLine(sn, pan, d));
        reference = li.B;
    } else if (si.IsLine()) {
        const TNLine2d li = OffsetLine(si, pai, d);
        found = OffsetCircle(sn, d).Intersect(li);
        reference = li.B;
    } else if (sn.IsLine()) {
        const TNLine2d ln = OffsetLine(sn, pan, d);
        found = OffsetCircle(si, d).Intersect(ln);
        reference = ln.A;
    } else {
        found = OffsetCircle(si, d).Intersect(OffsetCircle(sn, d));
    }
    if (found.GetCount() == 1)
        return found.GetPoint(0);
    if (found.GetCount() == 2) {
        const TNPoint2d first = found.GetPoint(0);
        const TNPoint2d second = found.GetPoint(1);
        return first.Distance(reference) < second.Distance(reference) ? first : second;
    }
    RaiseError(u"Equidistant Error: no corner intersection");
}

// Whether the join arc from p to s about the corner, as the contour will calculate and draw it,
// sweeps so little that its approximation reads it as a full circle (a join never turns by more
// than a half turn). Such a join is drawn as the chord instead.
bool JoinReadsAsCircle(const TNPoint2d& p, const TNPoint2d& s, double d)
{
    TNSegment join(s, std::fabs(d), d > 0 ? TNRotDir::CW : TNRotDir::CCW);
    try {
        join.Calc(p);
    } catch (const Exception&) {
        return false; // appending the arc raises the same error, as for any other join
    }
    return std::fabs(SegmentArc(join, p).Sweep()) > 1.5 * cPi;
}

} // namespace

TNPoint2d OffsetEnd(const TNSegment& si, const TNPoint2d& pai, double d)
{
    const TNDirection2d e = SegmentDirE(si, pai);
    return TNPoint2d(si.FPe.X + d * e.DY, si.FPe.Y - d * e.DX);
}

OffsetStep OffsetCorner(const TNSegment& si, const TNPoint2d& pai, const TNSegment& sn, const TNPoint2d& pan, double d)
{
    const TNPoint2d& v = si.FPe;
    const TNDirection2d e = SegmentDirE(si, pai);
    const TNDirection2d a = SegmentDirA(sn, pan);
    const TNPoint2d qi(v.X + d * e.DY, v.Y - d * e.DX);
    const TNPoint2d qn(v.X - d * a.DY, v.Y + d * a.DX);
    const double alpha = (d > 0 ? e.Phi() - a.Phi() : a.Phi() - e.Phi()).Rad();

    OffsetStep step;
    const int side = CompareEps(alpha, cPi, cEpsCoord);
    if (side == -1 && !IsNull(alpha, cEpsCoord)) {
        step.P = InnerCorner(si, pai, sn, pan, d);
        step.S = step.P;
    } else if (side == 0) {
        step.P = qi;
        step.S = qi;
    } else {
        // A reversal (the contour turns back on itself) or an outer corner: join round the corner.
        step.P = qi;
        step.S = qn;
        step.Join = true;
        // A corner turning by less than 0.001 rad: the pieces nearly meet, and a straight join
        // (none when they do meet within 1e-4) closes the gap.
        if (JoinReadsAsCircle(qi, qn, d)) {
            step.Straight = !(qi == qn);
            step.Join = step.Straight;
        }
    }
    return step;
}

} // namespace nlib::geom2d
