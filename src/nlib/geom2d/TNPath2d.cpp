/*
 * Keeps a path as a start point plus a chain of line and arc segments. A segment stores its end
 * but not its start, which is the end of the one before it or FStartPoint for the first, so the
 * order of segments carries the geometry. The AddAbs overloads append a segment and let it
 * calculate from the previous end; the getters check the index through Segment and supply the
 * start through GetPa. Intersections, polylines and offsets walk the chain and hand the work for a
 * single segment to shared contour helpers.
 */
#include "nlib/geom2d/TNPath2d.h"

#include "nlib/geom2d/Geom2dConstants.h"
#include "nlib/geom2d/Geom2dContour.h"
#include "nlib/geom2d/Geom2dErrors.h"
#include "nlib/util/Format.h"

namespace nlib {

using geom2d::AppendJoin;
using geom2d::AppendSegmentPolyline;
using geom2d::CompareRelative;
using geom2d::IntersectSegments;
using geom2d::IsNull;
using geom2d::OffsetCorner;
using geom2d::OffsetEnd;
using geom2d::OffsetStep;
using geom2d::RaiseAssertion;
using geom2d::RaiseError;
using geom2d::SegmentArc;
using geom2d::SegmentDirA;
using geom2d::SegmentDirE;

namespace {

constexpr const char16_t* cPathUnit = u"N6.Math.Geom2d.Path";

} // namespace

TNPath2d::TNPath2d(const TNPoint2dArray& apointArray)
{
    if (apointArray.isEmpty())
        return;
    // The first point only sets the start, so n points give n - 1 segments, and a single point
    // gives a path with a start and no segments.
    FStartPoint = apointArray.first();
    for (qsizetype i = 1; i < apointArray.size(); ++i)
        AddAbs(apointArray.at(i));
}

TNPath2d::TNPath2d(const TNPolyline2d& apolyline)
{
    if (apolyline.GetCount() == 0)
        return;
    FStartPoint = apolyline.GetPoint(0);
    for (int i = 1; i < apolyline.GetCount(); ++i)
        AddAbs(apolyline.GetPoint(i));
}

TNPath2d::TNPath2d(const TNArea2d& aarea)
{
    for (int i = 0; i < aarea.GetCount(); ++i)
        Add(aarea.GetSegment(i));
    // On a closed contour the last segment ends where the first one begins, so that end serves as
    // the path's start. An empty area leaves the default start point.
    if (aarea.GetCount() > 0)
        FStartPoint = aarea.LastPoint();
}

TNPath2d::operator TNArea2d() const
{
    TNArea2d area;
    for (const TNSegment& s : FSegmentArray)
        area.Add(s);
    // Closes the contour with a line back to the start. A path through (0,0), (4,0) and (4,3) gets
    // (0,0) as its final end, which the constructor from an area then reads back as the start
    // point.
    area.AddAbs(FStartPoint);
    return area;
}

const TNSegment& TNPath2d::Segment(int aindex) const
{
    if (aindex < 0 || aindex >= GetCount())
        throw EArgumentOutOfRange(
            Format(u"Segment index %d out of range (Count %d)", {aindex, GetCount()}, TFormatSettings::EnUS()));
    return FSegmentArray.at(aindex);
}

void TNPath2d::AddAbs(const TNPoint2d& ape)
{
    // Read before the append, because afterwards the last segment is the new one and its own end
    // would be taken for its start.
    const TNPoint2d from = LastPoint();
    FSegmentArray.append(TNSegment(ape));
    FSegmentArray.last().Calc(from);
}

void TNPath2d::AddAbs(const TNPoint2d& ape, double ar, TNRotDir arotDir)
{
    // Checked before anything is appended, so a zero or negative radius raises and leaves the path
    // as it was.
    if (CompareRelative(ar, 0) != 1)
        RaiseError(u"Path Error: Radius <= 0");
    const TNPoint2d from = LastPoint();
    FSegmentArray.append(TNSegment(ape, ar, arotDir));
    FSegmentArray.last().Calc(from);
}

void TNPath2d::AddAbs(const TNPoint2d& ape, const TNPoint2d& apm, TNRotDir arotDir)
{
    const TNPoint2d from = LastPoint();
    FSegmentArray.append(TNSegment(ape, apm, arotDir));
    FSegmentArray.last().Calc(from);
}

void TNPath2d::SetTag(int aindex, int32_t avalue)
{
    // Called for its range check alone: a bad index raises EArgumentOutOfRange before the write
    // below.
    Segment(aindex);
    FSegmentArray[aindex].FTag = avalue;
}

TNPoint2d TNPath2d::GetPa(int aindex) const
{
    Segment(aindex);
    // For index 2 this is the end of segment 1; index 0 has no predecessor and falls back on
    // FStartPoint.
    return aindex == 0 ? FStartPoint : FSegmentArray.at(aindex - 1).FPe;
}

TNArc2d TNPath2d::GetArc(int aindex) const
{
    if (Segment(aindex).IsLine())
        RaiseAssertion(cPathUnit, 398);
    return SegmentArc(Segment(aindex), GetPa(aindex));
}

double TNPath2d::GetR(int aindex) const
{
    if (Segment(aindex).IsLine())
        RaiseAssertion(cPathUnit, 411);
    return Segment(aindex).FR;
}

TNRotDir TNPath2d::GetRotDir(int aindex) const
{
    if (Segment(aindex).IsLine())
        RaiseAssertion(cPathUnit, 418);
    return Segment(aindex).RotDir();
}

TNDirection2d TNPath2d::GetDirA(int aindex) const { return SegmentDirA(Segment(aindex), GetPa(aindex)); }

TNDirection2d TNPath2d::GetDirE(int aindex) const { return SegmentDirE(Segment(aindex), GetPa(aindex)); }

TNPolyline2d TNPath2d::GetPolyline(const TNDeg& adeltaPhi) const
{
    TNPolyline2d result;
    // A path without segments gives an empty polyline, even though it has a start point.
    if (FSegmentArray.isEmpty())
        return result;
    const TNAngle delta(adeltaPhi);
    result.Add(FStartPoint);
    for (int i = 0; i < GetCount(); ++i)
        AppendSegmentPolyline(result, Segment(i), GetPa(i), delta, false);
    return result;
}

TNPoint2dList TNPath2d::Intersect(const TNPath2d& apath) const
{
    // The whole of apath is asked for a line or arc of this path, and its own Intersect walks its
    // segments in turn, so the work grows with the product of both segment counts.
    return IntersectSegments(
        *this, [&](const TNLine2d& l) { return apath.Intersect(l); }, [&](const TNArc2d& a) { return apath.Intersect(a); });
}

TNPoint2dList TNPath2d::Intersect(const TNArea2d& aarea) const
{
    return IntersectSegments(
        *this, [&](const TNLine2d& l) { return aarea.Intersect(l); }, [&](const TNArc2d& a) { return aarea.Intersect(a); });
}

TNPoint2dList TNPath2d::Intersect(const TNLine2d& aline) const
{
    // The path's line is the left operand, so the 1e-6 tolerance of the segment crossing applies
    // to the parameter on the path's line, not on aline.
    return IntersectSegments(
        *this, [&](const TNLine2d& l) { return l.Intersect(aline); }, [&](const TNArc2d& a) { return a.Intersect(aline); });
}

TNPoint2dList TNPath2d::Intersect(const TNInfiniteLine2d& aline) const
{
    return IntersectSegments(
        *this, [&](const TNLine2d& l) { return aline.Intersect(l); }, [&](const TNArc2d& a) { return a.Intersect(aline); });
}

TNPoint2dList TNPath2d::Intersect(const TNPolyline2d& apolyline) const
{
    TNPoint2dList result;
    // The outer loop runs over the polyline, so the points come grouped by its lines rather than
    // by the path's segments.
    for (int i = 0; i < apolyline.GetLineCount(); ++i)
        result.Add(Intersect(apolyline.GetLine(i)));
    return result;
}

TNPoint2dList TNPath2d::Intersect(const TNArc2d& aarc) const
{
    return IntersectSegments(
        *this, [&](const TNLine2d& l) { return aarc.Intersect(l); }, [&](const TNArc2d& a) { return a.Intersect(aarc); });
}

TNPoint2dList TNPath2d::Intersect(const TNCircle2d& acircle) const
{
    return IntersectSegments(
        *this, [&](const TNLine2d& l) { return acircle.Intersect(l); },
        [&](const TNArc2d& a) { return a.Intersect(acircle); });
}

// Builds the parallel path at adistance, to the left of the direction of travel for a positive
// value and to the right for a negative one. Each segment is offset together with its successor,
// so that the piece ends at the point worked out for their common corner. Besides returning the
// result, it renumbers the tags of this path, except when it returns early for a zero distance or
// an empty path.
TNPath2d TNPath2d::Equidistant(double adistance)
{
    // The family's zero test: a distance within 1e-12 of zero gives the source unchanged.
    if (IsNull(adistance))
        return *this;
    const double d = adistance;
    const int count = GetCount();
    // Without a segment there is no direction to offset along, and GetDirA(0) would raise, so only
    // the start point is passed on.
    if (count == 0)
        return TNPath2d(FStartPoint);
    const TNDirection2d a0 = GetDirA(0);
    // The start moves along the left normal (-DY, DX): from (0,0) heading along +X with d = 2 it
    // becomes (0,2).
    TNPath2d result(TNPoint2d(FStartPoint.X - d * a0.DY, FStartPoint.Y + d * a0.DX));
    for (int i = 0; i < count; ++i) {
        const TNSegment& si = Segment(i);
        try {
            OffsetStep step;
            // A corner needs the following segment as well; the last segment has none, so just its
            // end point is offset.
            if (i + 1 < count)
                step = OffsetCorner(si, GetPa(i), Segment(i + 1), GetPa(i + 1), d);
            else
                step.P = OffsetEnd(si, GetPa(i), d);
            // An offset arc is concentric with its source, so it keeps centre and sense of
            // rotation and only gets a new end point.
            if (si.IsLine())
                result.AddAbs(step.P);
            else
                result.AddAbs(step.P, si.FPm, si.RotDir());
            AppendJoin(result, step, d);
        } catch (const Exception&) {
            // This corner cannot be built; the next offset piece starts where the last one ended.
        }
        // Overwrites the source's tag with its position counted from 1, which is why the method is
        // not const. It stands after the try block, so a segment whose corner failed is numbered
        // too.
        FSegmentArray[i].FTag = i + 1;
    }
    return result;
}

} // namespace nlib
