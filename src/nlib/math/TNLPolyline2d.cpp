/*
 * Builds reversed and joined polylines as new objects and leaves the operands untouched.
 */
#include "nlib/math/TNLPolyline2d.h"

#include "nlib/core/RttiRegistration.h"

namespace nlib {

TNLPolyline2d TNLPolyline2d::Inverse() const
{
    TNLPolyline2d r;
    r.FList.SetLength(Count());
    for (int i = 0; i < Count(); ++i)
        r.FList[i] = FList[Count() - 1 - i];
    return r;
}

TNLPolyline2d operator+(const TNLPolyline2d& a, const TNLPoint2d& p)
{
    // The constructor copies the points; sharing a.FList instead would make Add change the left
    // operand as well.
    TNLPolyline2d r(a.FList);
    r.FList.Add(p);
    return r;
}

TNLPolyline2d operator+(const TNLPolyline2d& a, const TNLPoint2dArray& b)
{
    TNLPolyline2d r(a.FList);
    // Adding a polyline to itself ends properly because r.FList is a separate copy, not the list
    // being walked.
    for (const TNLPoint2d& p : b)
        r.FList.Add(p);
    return r;
}

TNLPolyline2d operator+(const TNLPolyline2d& a, const TNLPolyline2d& b) { return a + b.FList; }

NL_REGISTER_DYNARRAY(TNLPoint2dArray, "NLib5.Geometrie2D") {}
NL_REGISTER_RECORD(TNLPolyline2d, "NLib5.Geometrie2D") { r.Field(u"FList", &TNLPolyline2d::FList).IO(); }

} // namespace nlib
