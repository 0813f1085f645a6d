/*
 * Keeps a closed contour of line and arc segments and answers queries on it: approximation, point
 * test, intersections and offset. A segment stores its end point but not its start, which GetPa
 * takes from the segment before it, or from the last one for index 0. Appending with AddAbs or
 * AddRel therefore calculates the new segment and then segment 0 again, whose start has moved.
 * Reads by index pass through Segment, which checks the range and refuses segment 0 while its
 * radius arc cannot span its chord.
 */
#include "nlib/geom2d/TNArea2d.h"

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
using geom2d::OffsetStep;
using geom2d::RaiseAssertion;
using geom2d::RaiseError;
using geom2d::SegmentArc;
using geom2d::SegmentDirA;
using geom2d::SegmentDirE;

namespace {

constexpr const char16_t* cAreaUnit = u"N6.Math.Geom2d.Area";

void CheckRadius(double ar)
{
    if (CompareRelative(ar, 0) != 1)
        RaiseError(u"Area Error: Radius <= 0");
}

} // namespace

TNArea2d::TNArea2d(const TNPoint2dArray& apointArray)
{
    for (const TNPoint2d& p : apointArray)
        AddAbs(p);
}

// A polyline that ends on its first point makes segment 0 a line of zero length, because that
// segment runs from the last point to the first.
TNArea2d::TNArea2d(const TNPolyline2d& apolyline)
{
    for (int i = 0; i < apolyline.GetCount(); ++i)
        AddAbs(apolyline.GetPoint(i));
}

const TNSegment& TNArea2d::Segment(int aindex) const
{
    if (aindex < 0 || aindex >= GetCount())
        throw EArgumentOutOfRange(
            Format(u"Segment index %d out of range (Count %d)", {aindex, GetCount()}, TFormatSettings::EnUS()));
    // FFirstUnfit blocks index 0 alone; the other segments stay readable while the contour grows.
    if (aindex == 0 && FFirstUnfit)
        RaiseError(u"Arc Error: R<L");
    return FSegmentArray.at(aindex);
}

void TNArea2d::AppendCalculated(const TNSegment& asegment)
{
    // The segment has to be in the array before Calc, as GetPa reads the start from there. The
    // very first segment is its own predecessor, so it starts at its own end point until another
    // one follows.
    FSegmentArray.append(asegment);
    const int last = GetCount() - 1;
    FSegmentArray[last].Calc(GetPa(last));
    if (last == 0)
        return;
    // Segment 0 closes the contour from the last end point, which keeps moving while the contour
    // is built: only the finished end has to suit a radius arc there, so a chord it cannot span
    // yet is no error of this append.
    try {
        FSegmentArray[0].Calc(FSegmentArray.last().FPe);
        // With segment 0 an arc of radius 1 ending at (0, 0), appending (5, 0) leaves a chord of
        // 5, longer than the diameter 2, and sets the flag; appending (1, 0) next clears it.
        FFirstUnfit = false;
    } catch (const Exception&) {
        FFirstUnfit = true;
    }
}

void TNArea2d::AddAbs(const TNPoint2d& ape) { AppendCalculated(TNSegment(ape)); }

void TNArea2d::AddAbs(const TNPoint2d& ape, double ar, TNRotDir arotDir)
{
    // Checked before anything is appended, so a refused radius leaves the contour as it was.
    CheckRadius(ar);
    AppendCalculated(TNSegment(ape, ar, arotDir));
}

void TNArea2d::AddAbs(const TNPoint2d& ape, const TNPoint2d& apm, TNRotDir arotDir)
{
    AppendCalculated(TNSegment(ape, apm, arotDir));
}

void TNArea2d::AddRel(const TNPoint2d& ape) { AddAbs(ape + LastPoint()); }

void TNArea2d::AddRel(const TNPoint2d& ape, double ar, TNRotDir arotDir)
{
    // Read before the radius check, so an empty area reports its missing start point first.
    const TNPoint2d last = LastPoint();
    CheckRadius(ar);
    AddAbs(ape + last, ar, arotDir);
}

void TNArea2d::AddRel(const TNPoint2d& ape, const TNPoint2d& apm, TNRotDir arotDir)
{
    const TNPoint2d last = LastPoint();
    AddAbs(ape + last, apm + last, arotDir);
}

void TNArea2d::SetTag(int aindex, int32_t avalue)
{
    // Called for its checks alone: the write below would otherwise index the array unchecked.
    Segment(aindex);
    FSegmentArray[aindex].FTag = avalue;
}

TNPoint2d TNArea2d::LastPoint() const
{
    if (FSegmentArray.isEmpty())
        RaiseError(u"Area Error: Count = 0");
    return FSegmentArray.last().FPe;
}

TNPoint2d TNArea2d::GetPa(int aindex) const
{
    Segment(aindex);
    // The neighbour's end point is read straight from the array, so GetPa(1) works even while
    // segment 0 is refused.
    return aindex == 0 ? FSegmentArray.last().FPe : FSegmentArray.at(aindex - 1).FPe;
}

TNArc2d TNArea2d::GetArc(int aindex) const
{
    if (Segment(aindex).IsLine())
        RaiseAssertion(cAreaUnit, 349);
    return SegmentArc(Segment(aindex), GetPa(aindex));
}

double TNArea2d::GetR(int aindex) const
{
    if (Segment(aindex).IsLine())
        RaiseAssertion(cAreaUnit, 362);
    return Segment(aindex).FR;
}

TNRotDir TNArea2d::GetRotDir(int aindex) const
{
    if (Segment(aindex).IsLine())
        RaiseAssertion(cAreaUnit, 369);
    return Segment(aindex).RotDir();
}

TNDirection2d TNArea2d::GetDirA(int aindex) const { return SegmentDirA(Segment(aindex), GetPa(aindex)); }

TNDirection2d TNArea2d::GetDirE(int aindex) const { return SegmentDirE(Segment(aindex), GetPa(aindex)); }

TNPolyline2d TNArea2d::GetPolyline(const TNDeg& adeltaPhi) const
{
    TNPolyline2d result;
    const TNAngle delta(adeltaPhi);
    // Only segment 0 adds its start point, which is the last segment's end: a triangle gives four
    // points, the first equal to the last.
    for (int i = 0; i < GetCount(); ++i)
        AppendSegmentPolyline(result, Segment(i), GetPa(i), delta, i == 0);
    return result;
}

bool TNArea2d::IsInside(double ax, double ay) const
{
    if (FSegmentArray.isEmpty())
        return false;
    const TNPoint2dList found = Intersect(TNInfiniteLine2d(ax, ay, TNAngle(TNDeg(90))));
    int above = 0;
    // For a square from (0, 0) to (2, 2), the vertical through (1, 1) crosses at Y = 0 and Y = 2;
    // one lies above, so the point is inside. From (1, 3) none lies above.
    for (int i = 0; i < found.GetCount(); ++i)
        if (CompareRelative(found.GetPoint(i).Y, ay) == 1)
            ++above;
    return above % 2 == 1;
}

TNPoint2dList TNArea2d::Intersect(const TNArea2d& aarea) const
{
    // The walk is nested: each own segment is handed to aarea, which walks its own segments.
    // Points come in the order of this area's segments.
    return IntersectSegments(
        *this, [&](const TNLine2d& l) { return aarea.Intersect(l); }, [&](const TNArc2d& a) { return aarea.Intersect(a); });
}

TNPoint2dList TNArea2d::Intersect(const TNLine2d& aline) const
{
    return IntersectSegments(
        *this, [&](const TNLine2d& l) { return l.Intersect(aline); }, [&](const TNArc2d& a) { return a.Intersect(aline); });
}

TNPoint2dList TNArea2d::Intersect(const TNInfiniteLine2d& aline) const
{
    return IntersectSegments(
        *this, [&](const TNLine2d& l) { return aline.Intersect(l); }, [&](const TNArc2d& a) { return a.Intersect(aline); });
}

TNPoint2dList TNArea2d::Intersect(const TNPolyline2d& apolyline) const
{
    TNPoint2dList result;
    for (int i = 0; i < apolyline.GetLineCount(); ++i)
        result.Add(Intersect(apolyline.GetLine(i)));
    return result;
}

TNPoint2dList TNArea2d::Intersect(const TNArc2d& aarc) const
{
    return IntersectSegments(
        *this, [&](const TNLine2d& l) { return aarc.Intersect(l); }, [&](const TNArc2d& a) { return a.Intersect(aarc); });
}

TNPoint2dList TNArea2d::Intersect(const TNCircle2d& acircle) const
{
    return IntersectSegments(
        *this, [&](const TNLine2d& l) { return acircle.Intersect(l); },
        [&](const TNArc2d& a) { return a.Intersect(acircle); });
}

TNArea2d TNArea2d::Equidistant(double adistance)
{
    // The family's zero test: a distance within 1e-12 of zero gives the source unchanged.
    if (IsNull(adistance))
        return *this;
    TNArea2d result;
    const double d = adistance;
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        const int n = i + 1 < count ? i + 1 : 0;
        const TNSegment& si = Segment(i);
        try {
            // Worked out before anything is added, so a corner that raises here leaves the result
            // untouched.
            const OffsetStep step = OffsetCorner(si, GetPa(i), Segment(n), GetPa(n), d);
            if (si.IsLine())
                result.AddAbs(step.P);
            else
                result.AddAbs(step.P, si.FPm, si.RotDir());
            AppendJoin(result, step, d);
        } catch (const Exception&) {
            // This corner cannot be built; the next offset piece starts where the last one ended.
        }
        // Tags are written for skipped corners too. Non-const access detaches shared storage
        // first, so copies of this area keep their own tags.
        FSegmentArray[i].FTag = i + 1;
    }
    return result;
}

} // namespace nlib
