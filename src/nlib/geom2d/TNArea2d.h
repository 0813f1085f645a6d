#pragma once

#include <QList>

#include "nlib/geom2d/TNArc2d.h"
#include "nlib/geom2d/TNSegment.h"

namespace nlib {

/// A closed contour of line and arc segments. Segment i runs from the end point of segment i - 1
/// to its own end point; segment 0 starts at the end point of the last segment, which closes the
/// contour. Copies share the segment storage until one of them changes it.
class TNArea2d {
public:
    TNArea2d() = default;
    /// A polygon: every point appended as a line, so the closing line to the first point is
    /// segment 0.
    TNArea2d(const TNPoint2dArray& apointArray);
    TNArea2d(const TNPoint2dList& apointList) : TNArea2d(TNPoint2dArray(apointList)) {}
    TNArea2d(const TNPolyline2d& apolyline);

    /// The approximation with a step of 6 degrees.
    operator TNPolyline2d() const { return GetPolyline(TNDeg(6)); }
    bool Contains(const TNPoint2d& apoint) const { return IsInside(apoint); }

    friend TNPoint2dList operator&(const TNArea2d& a, const TNArea2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNArea2d& a, const TNLine2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNLine2d& a, const TNArea2d& b) { return b.Intersect(a); }
    friend TNPoint2dList operator&(const TNArea2d& a, const TNInfiniteLine2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNInfiniteLine2d& a, const TNArea2d& b) { return b.Intersect(a); }
    friend TNPoint2dList operator&(const TNArea2d& a, const TNPolyline2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNPolyline2d& a, const TNArea2d& b) { return b.Intersect(a); }
    friend TNPoint2dList operator&(const TNArea2d& a, const TNArc2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNArc2d& a, const TNArea2d& b) { return b.Intersect(a); }
    friend TNPoint2dList operator&(const TNArea2d& a, const TNCircle2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNCircle2d& a, const TNArea2d& b) { return b.Intersect(a); }

    /// Appends the segment as it is; nothing is calculated.
    void Add(const TNSegment& asegment) { FSegmentArray.append(asegment); }
    /// Appending calculates the new segment from its start point and segment 0 from its new start.
    /// A radius arc as segment 0 need not reach from every intermediate end point while the
    /// contour is built: until an appended end lets it span its chord, reading segment 0 (and so
    /// every approximation, test and intersection of the area) raises "Arc Error: R<L".
    void AddAbs(double ax, double ay) { AddAbs(TNPoint2d(ax, ay)); }
    void AddAbs(const TNPoint2d& ape);
    /// An arc of radius ar; raises "Area Error: Radius <= 0" unless ar > 0.
    void AddAbs(double ax, double ay, double ar, TNRotDir arotDir) { AddAbs(TNPoint2d(ax, ay), ar, arotDir); }
    void AddAbs(const TNPoint2d& ape, double ar, TNRotDir arotDir);
    /// An arc about the given centre.
    void AddAbs(double axe, double aye, double axm, double aym, TNRotDir arotDir)
    {
        AddAbs(TNPoint2d(axe, aye), TNPoint2d(axm, aym), arotDir);
    }
    void AddAbs(const TNPoint2d& ape, const TNPoint2d& apm, TNRotDir arotDir);
    /// As AddAbs with the points taken relative to LastPoint.
    void AddRel(double ax, double ay) { AddRel(TNPoint2d(ax, ay)); }
    void AddRel(const TNPoint2d& ape);
    void AddRel(double ax, double ay, double ar, TNRotDir arotDir) { AddRel(TNPoint2d(ax, ay), ar, arotDir); }
    void AddRel(const TNPoint2d& ape, double ar, TNRotDir arotDir);
    void AddRel(double axe, double aye, double axm, double aym, TNRotDir arotDir)
    {
        AddRel(TNPoint2d(axe, aye), TNPoint2d(axm, aym), arotDir);
    }
    void AddRel(const TNPoint2d& ape, const TNPoint2d& apm, TNRotDir arotDir);
    void Clear()
    {
        FSegmentArray.clear();
        FFirstUnfit = false;
    }

    int GetCount() const { return static_cast<int>(FSegmentArray.size()); }
    TNSegment GetSegment(int aindex) const { return Segment(aindex); }
    void SetTag(int aindex, int32_t avalue);
    /// End point of the last segment; raises "Area Error: Count = 0" for an empty area.
    TNPoint2d LastPoint() const;
    TNPoint2d GetPa(int aindex) const;
    TNPoint2d GetPe(int aindex) const { return Segment(aindex).FPe; }
    TNPoint2d GetPm(int aindex) const { return Segment(aindex).FPm; }
    TNLine2d GetLine(int aindex) const { return TNLine2d(GetPa(aindex), GetPe(aindex)); }
    /// Arc accessors; on a line segment they raise EAssertionFailed.
    TNArc2d GetArc(int aindex) const;
    double GetR(int aindex) const;
    TNRotDir GetRotDir(int aindex) const;
    TNDirection2d GetDirA(int aindex) const;
    TNDirection2d GetDirE(int aindex) const;

    /// Starts and ends at the same point; arcs approximated with the step adeltaPhi.
    TNPolyline2d GetPolyline(const TNDeg& adeltaPhi) const;
    /// Odd number of crossings of the vertical through the point above it.
    bool IsInside(double ax, double ay) const;
    bool IsInside(const TNPoint2d& apoint) const { return IsInside(apoint.X, apoint.Y); }

    TNPoint2dList Intersect(const TNArea2d& aarea) const;
    TNPoint2dList Intersect(const TNLine2d& aline) const;
    TNPoint2dList Intersect(const TNInfiniteLine2d& aline) const;
    TNPoint2dList Intersect(const TNPolyline2d& apolyline) const;
    TNPoint2dList Intersect(const TNArc2d& aarc) const;
    TNPoint2dList Intersect(const TNCircle2d& acircle) const;

    /// The contour at distance adistance to the left of the direction of travel (inside for a
    /// counter-clockwise area). Writes the tags of this area's segments (segment i gets i + 1);
    /// a corner whose offset cannot be built is skipped.
    TNArea2d Equidistant(double adistance);

private:
    const TNSegment& Segment(int aindex) const;
    void AppendCalculated(const TNSegment& asegment);

    QList<TNSegment> FSegmentArray;
    /// Segment 0 is a radius arc too short for the chord from the last end point; its centre is
    /// the one calculated before.
    bool FFirstUnfit = false;
};

} // namespace nlib
