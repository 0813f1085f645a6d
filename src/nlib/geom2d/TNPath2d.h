#pragma once

#include "nlib/geom2d/TNArea2d.h"

namespace nlib {

/// An open contour: a start point followed by line and arc segments, each starting where the
/// previous one ended; nothing joins the last segment back to the start. Copies share the segment
/// storage until one of them changes it.
class TNPath2d {
public:
    /// No segments, starting at (0, 0).
    TNPath2d() = default;
    TNPath2d(double astartX, double astartY) : FStartPoint(astartX, astartY) {}
    explicit TNPath2d(const TNPoint2d& astartPoint) : FStartPoint(astartPoint) {}
    /// The first point is the start, every further point is appended as a line.
    TNPath2d(const TNPoint2dArray& apointArray);
    TNPath2d(const TNPoint2dList& apointList) : TNPath2d(TNPoint2dArray(apointList)) {}
    TNPath2d(const TNPolyline2d& apolyline);
    /// The area's segments unchanged, starting at the area's last end point.
    TNPath2d(const TNArea2d& aarea);

    /// The approximation with a step of 6 degrees.
    operator TNPolyline2d() const { return GetPolyline(TNDeg(6)); }
    /// The segments unchanged, closed by a line back to the start point.
    operator TNArea2d() const;

    friend TNPoint2dList operator&(const TNPath2d& a, const TNPath2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNPath2d& a, const TNLine2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNLine2d& a, const TNPath2d& b) { return b.Intersect(a); }
    friend TNPoint2dList operator&(const TNPath2d& a, const TNInfiniteLine2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNInfiniteLine2d& a, const TNPath2d& b) { return b.Intersect(a); }
    friend TNPoint2dList operator&(const TNPath2d& a, const TNPolyline2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNPolyline2d& a, const TNPath2d& b) { return b.Intersect(a); }
    friend TNPoint2dList operator&(const TNPath2d& a, const TNArc2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNArc2d& a, const TNPath2d& b) { return b.Intersect(a); }
    friend TNPoint2dList operator&(const TNPath2d& a, const TNCircle2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNCircle2d& a, const TNPath2d& b) { return b.Intersect(a); }
    friend TNPoint2dList operator&(const TNPath2d& a, const TNArea2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNArea2d& a, const TNPath2d& b) { return b.Intersect(a); }

    TNPoint2d StartPoint() const { return FStartPoint; }

    /// Appends the segment as it is; nothing is calculated.
    void Add(const TNSegment& asegment) { FSegmentArray.append(asegment); }
    /// Appending calculates the new segment from its start point; no other segment changes.
    void AddAbs(double ax, double ay) { AddAbs(TNPoint2d(ax, ay)); }
    void AddAbs(const TNPoint2d& ape);
    /// An arc of radius ar; raises "Path Error: Radius <= 0" unless ar > 0.
    void AddAbs(double ax, double ay, double ar, TNRotDir arotDir) { AddAbs(TNPoint2d(ax, ay), ar, arotDir); }
    void AddAbs(const TNPoint2d& ape, double ar, TNRotDir arotDir);
    void AddAbs(double axe, double aye, double axm, double aym, TNRotDir arotDir)
    {
        AddAbs(TNPoint2d(axe, aye), TNPoint2d(axm, aym), arotDir);
    }
    void AddAbs(const TNPoint2d& ape, const TNPoint2d& apm, TNRotDir arotDir);
    /// As AddAbs with the points taken relative to LastPoint (the start point while empty).
    void AddRel(double ax, double ay) { AddRel(TNPoint2d(ax, ay)); }
    void AddRel(const TNPoint2d& ape) { AddAbs(ape + LastPoint()); }
    void AddRel(double ax, double ay, double ar, TNRotDir arotDir) { AddRel(TNPoint2d(ax, ay), ar, arotDir); }
    void AddRel(const TNPoint2d& ape, double ar, TNRotDir arotDir) { AddAbs(ape + LastPoint(), ar, arotDir); }
    void AddRel(double axe, double aye, double axm, double aym, TNRotDir arotDir)
    {
        AddRel(TNPoint2d(axe, aye), TNPoint2d(axm, aym), arotDir);
    }
    void AddRel(const TNPoint2d& ape, const TNPoint2d& apm, TNRotDir arotDir)
    {
        AddAbs(ape + LastPoint(), apm + LastPoint(), arotDir);
    }
    /// Removes the segments; the start point stays.
    void Clear() { FSegmentArray.clear(); }

    int GetCount() const { return static_cast<int>(FSegmentArray.size()); }
    TNSegment GetSegment(int aindex) const { return Segment(aindex); }
    void SetTag(int aindex, int32_t avalue);
    /// End point of the last segment, or the start point while there is none.
    TNPoint2d LastPoint() const { return FSegmentArray.isEmpty() ? FStartPoint : FSegmentArray.last().FPe; }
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

    /// From the start point through every segment; empty while there is no segment.
    TNPolyline2d GetPolyline(const TNDeg& adeltaPhi) const;

    TNPoint2dList Intersect(const TNPath2d& apath) const;
    TNPoint2dList Intersect(const TNArea2d& aarea) const;
    TNPoint2dList Intersect(const TNLine2d& aline) const;
    TNPoint2dList Intersect(const TNInfiniteLine2d& aline) const;
    TNPoint2dList Intersect(const TNPolyline2d& apolyline) const;
    TNPoint2dList Intersect(const TNArc2d& aarc) const;
    TNPoint2dList Intersect(const TNCircle2d& acircle) const;

    /// The path at distance adistance to the left of the direction of travel. Writes the tags of
    /// this path's segments (segment i gets i + 1); a corner whose offset cannot be built is skipped.
    TNPath2d Equidistant(double adistance);

private:
    const TNSegment& Segment(int aindex) const;

    TNPoint2d FStartPoint;
    QList<TNSegment> FSegmentArray;
};

} // namespace nlib
