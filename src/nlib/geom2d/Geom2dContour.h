#pragma once

#include "nlib/geom2d/TNArc2d.h"
#include "nlib/geom2d/TNSegment.h"

// What areas and paths share: the geometry of one segment given its start point, the
// per-segment intersection walk and the corner step of offset contours.
namespace nlib::geom2d {

TNArc2d SegmentArc(const TNSegment& seg, const TNPoint2d& pa);
/// Unit direction of travel leaving pa.
TNDirection2d SegmentDirA(const TNSegment& seg, const TNPoint2d& pa);
/// Unit direction at the end point pointing back into the segment.
TNDirection2d SegmentDirE(const TNSegment& seg, const TNPoint2d& pa);
/// Appends the approximation of the segment: a line its end point, an arc its arc polyline; the
/// start point only when withStart.
void AppendSegmentPolyline(TNPolyline2d& poly, const TNSegment& seg, const TNPoint2d& pa, const TNAngle& delta,
                           bool withStart);

/// For each segment in order the points found by onLine(line) or onArc(arc), without those equal
/// to the segment's start point (the previous segment reports them as its end).
template <class Contour, class OnLine, class OnArc>
TNPoint2dList IntersectSegments(const Contour& contour, OnLine onLine, OnArc onArc)
{
    TNPoint2dList result;
    for (int i = 0; i < contour.GetCount(); ++i) {
        const TNPoint2d pa = contour.GetPa(i);
        const TNPoint2dList found = contour.GetSegment(i).IsLine() ? onLine(contour.GetLine(i)) : onArc(contour.GetArc(i));
        for (int k = 0; k < found.GetCount(); ++k)
            if (!(found.GetPoint(k) == pa))
                result.Add(found.GetPoint(k));
    }
    return result;
}

/// How the offset of segment i ends at its corner with the following segment n.
struct OffsetStep {
    TNPoint2d P;           // end point of the offset of segment i
    bool Join = false;     // a join about the corner follows, ending at S
    bool Straight = false; // that join is a line: its arc turns too little to tell from a circle
    TNPoint2d S;
};

/// Appends the join of the step, if any, to the offset contour: an arc of radius |d| about the
/// corner, or a line.
template <class Contour>
void AppendJoin(Contour& result, const OffsetStep& step, double d)
{
    if (!step.Join)
        return;
    if (step.Straight)
        result.AddAbs(step.S);
    else
        result.AddAbs(step.S, std::fabs(d), d > 0 ? TNRotDir::CW : TNRotDir::CCW);
}

/// Classifies the corner at the end of segment i (starting at pai) and the start of segment n
/// (starting at pan) for the offset distance d. Raises when an inner corner has no usable
/// intersection; the caller then adds nothing for the corner.
OffsetStep OffsetCorner(const TNSegment& si, const TNPoint2d& pai, const TNSegment& sn, const TNPoint2d& pan, double d);

/// The corner point moved along the left normal of the end of segment i by d.
TNPoint2d OffsetEnd(const TNSegment& si, const TNPoint2d& pai, double d);

} // namespace nlib::geom2d
