#pragma once

#include <initializer_list>

#include "nlib/geom2d/TNInfiniteLine2d.h"

namespace nlib {

/// An open chain of vertices joined by straight lines; line i runs from vertex i to vertex i + 1
/// and nothing closes the chain. It is the approximation of circles, arcs, areas and paths.
/// Intersections report a crossing at an inner vertex once.
class TNPolyline2d {
public:
    TNPolyline2d() = default;
    TNPolyline2d(const TNPoint2dArray& apointArray) : FPointList(apointArray) {}
    TNPolyline2d(const TNPoint2dList& apointList) : FPointList(apointList) {}
    TNPolyline2d(std::initializer_list<TNPoint2d> apoints) : FPointList(TNPoint2dArray(apoints)) {}
    /// Vertices from pairs of values; a trailing odd value is ignored.
    TNPolyline2d(std::initializer_list<double> avalues);

    /// True when a vertex equals apoint (each coordinate within 1e-4).
    bool Contains(const TNPoint2d& apoint) const { return FPointList.Contains(apoint); }

    friend TNPoint2dList operator&(const TNPolyline2d& a, const TNPolyline2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNPolyline2d& a, const TNLine2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNLine2d& a, const TNPolyline2d& b) { return b.Intersect(a); }
    friend TNPoint2dList operator&(const TNPolyline2d& a, const TNInfiniteLine2d& b) { return a.Intersect(b); }
    friend TNPoint2dList operator&(const TNInfiniteLine2d& a, const TNPolyline2d& b) { return b.Intersect(a); }
    friend TNPolyline2d operator*(const TNPolyline2d& p, const TNMatrix33& m);

    int GetCount() const { return FPointList.GetCount(); }
    void SetCount(int acount) { FPointList.SetCount(acount); }
    TNPoint2d GetPoint(int index) const { return FPointList.GetPoint(index); }
    void SetPoint(int index, const TNPoint2d& apoint) { FPointList.SetPoint(index, apoint); }
    int GetLineCount() const { return GetCount() > 1 ? GetCount() - 1 : 0; }
    /// The line from vertex aindex to vertex aindex + 1; raises "invalid Lineindex" outside.
    TNLine2d GetLine(int aindex) const;

    void Add(double ax, double ay) { FPointList.Add(ax, ay); }
    void Add(const TNPoint2d& apoint) { FPointList.Add(apoint); }
    void Add(const TNPolyline2d& apolyline) { FPointList.Add(apolyline.FPointList); }
    void Insert(int aindex, double ax, double ay) { FPointList.Insert(aindex, ax, ay); }
    void Insert(int aindex, const TNPoint2d& apoint) { FPointList.Insert(aindex, apoint); }
    void Insert(int aindex, const TNPolyline2d& apolyline) { FPointList.Insert(aindex, apolyline.FPointList); }
    void Delete(int aindex) { FPointList.Delete(aindex); }
    void Clear() { FPointList.Clear(); }
    TNPolyline2d Copy(int aindex, int acount) const { return TNPolyline2d(FPointList.Copy(aindex, acount)); }
    TNPolyline2d Copy(int aindex) const { return TNPolyline2d(FPointList.Copy(aindex)); }

    double Length() const;
    /// Smallest distance to a line of the polyline; the largest double when there is no line.
    double Distance(const TNPoint2d& apoint) const;

    TNPoint2dList Intersect(const TNPolyline2d& apolyline) const;
    TNPoint2dList Intersect(const TNLine2d& aline) const;
    TNPoint2dList Intersect(const TNInfiniteLine2d& aline) const;

private:
    TNPoint2dList FPointList;
};

} // namespace nlib
