#pragma once

#include "nlib/core/RttiDecl.h"
#include "nlib/math/TNLPoint2dArray.h"

namespace nlib {

/// Points in order. Unlike a bare point array, a polyline holds its own copy of the points.
struct TNLPolyline2d {
    TNLPoint2dArray FList;

    TNLPolyline2d() = default;
    TNLPolyline2d(const TNLPoint2dArray& points) : FList(points.Copy()) {}
    static TNLPolyline2d Create(const TNLPoint2dArray& points) { return TNLPolyline2d(points); }

    /// A copy of the points.
    operator TNLPoint2dArray() const { return FList.Copy(); }

    int Count() const { return FList.Length(); }
    /// The caller keeps index within 0..Count()-1.
    const TNLPoint2d& GetPoint(int index) const { return FList[index]; }
    /// A new polyline with the points in reverse order.
    TNLPolyline2d Inverse() const;

    // The left operand's points, then the right operand's. With the polyline on the right and
    // a point or point array on the left, the left operand is still appended, not put in front.
    friend TNLPolyline2d operator+(const TNLPolyline2d& a, const TNLPoint2d& p);
    friend TNLPolyline2d operator+(const TNLPolyline2d& a, const TNLPoint2dArray& b);
    friend TNLPolyline2d operator+(const TNLPolyline2d& a, const TNLPolyline2d& b);
    friend TNLPolyline2d operator+(const TNLPoint2d& p, const TNLPolyline2d& a) { return a + p; }
    friend TNLPolyline2d operator+(const TNLPoint2dArray& b, const TNLPolyline2d& a) { return a + b; }
};
NL_DECLARE_TYPE(TNLPolyline2d)

} // namespace nlib
