/*
 * Treats a vertex list as a chain of straight lines and answers measurements and intersections
 * line by line through GetLine. Results come in the order of the chain, not sorted along the other
 * operand. The intersection methods share one rule: a hit at the end of a line is left to the line
 * that starts there, and the final line keeps its end because no line follows it.
 */
#include "nlib/geom2d/TNPolyline2d.h"

#include <algorithm>
#include <limits>

#include "nlib/geom2d/Geom2dErrors.h"
#include "nlib/geom2d/TNMatrix33.h"

namespace nlib {

TNPolyline2d::TNPolyline2d(std::initializer_list<double> avalues)
{
    const double* v = avalues.begin();
    for (size_t i = 0; i + 1 < avalues.size(); i += 2)
        FPointList.Add(v[i], v[i + 1]);
}

TNPolyline2d operator*(const TNPolyline2d& p, const TNMatrix33& m)
{
    TNPolyline2d result;
    for (int i = 0; i < p.GetCount(); ++i)
        result.Add(p.GetPoint(i) * m);
    return result;
}

TNLine2d TNPolyline2d::GetLine(int aindex) const
{
    // With fewer than two vertices the upper bound is negative, so no index passes.
    if (aindex < 0 || aindex > GetCount() - 2)
        geom2d::RaiseError(u"invalid Lineindex");
    return TNLine2d(FPointList.GetPoint(aindex), FPointList.GetPoint(aindex + 1));
}

double TNPolyline2d::Length() const
{
    double length = 0;
    for (int i = 1; i < GetCount(); ++i)
        length += FPointList.GetPoint(i - 1).Distance(FPointList.GetPoint(i));
    return length;
}

double TNPolyline2d::Distance(const TNPoint2d& apoint) const
{
    // Starting from the largest double lets the first line replace it.
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i < GetLineCount(); ++i)
        best = std::min(best, GetLine(i).Distance(apoint));
    return best;
}

TNPoint2dList TNPolyline2d::Intersect(const TNLine2d& aline) const
{
    TNPoint2dList result;
    // This is -1 when there is no line, so the loop is skipped and the result is empty.
    const int last = GetLineCount() - 1;
    for (int i = 0; i <= last; ++i) {
        const TNPoint2dList found = GetLine(i).Intersect(aline);
        for (int k = 0; k < found.GetCount(); ++k) {
            // A crossing at an inner vertex is found again as the start of the next line.
            if (i < last && found.GetPoint(k) == GetPoint(i + 1))
                continue;
            result.Add(found.GetPoint(k));
        }
    }
    return result;
}

TNPoint2dList TNPolyline2d::Intersect(const TNInfiniteLine2d& aline) const
{
    TNPoint2dList result;
    const int last = GetLineCount() - 1;
    for (int i = 0; i <= last; ++i) {
        const TNPoint2dList found = aline.Intersect(GetLine(i));
        for (int k = 0; k < found.GetCount(); ++k) {
            // The comparison is the tolerant one, so a hit within 1e-4 of the end vertex in both
            // coordinates also counts as the vertex.
            if (i < last && found.GetPoint(k) == GetPoint(i + 1))
                continue;
            result.Add(found.GetPoint(k));
        }
    }
    return result;
}

TNPoint2dList TNPolyline2d::Intersect(const TNPolyline2d& apolyline) const
{
    TNPoint2dList result;
    const int last = GetLineCount() - 1;
    const int otherLast = apolyline.GetLineCount() - 1;
    for (int i = 0; i <= last; ++i) {
        const TNLine2d line = GetLine(i);
        for (int j = 0; j <= otherLast; ++j) {
            const TNPoint2dList found = line.Intersect(apolyline.GetLine(j));
            for (int k = 0; k < found.GetCount(); ++k) {
                const TNPoint2d p = found.GetPoint(k);
                // A hit must pass the end test on both chains. If the chains meet at vertex 1 of
                // both, the line pairs (0,0), (0,1), (1,0) and (1,1) may each find it, and just
                // (1,1), where both lines start there, keeps it.
                if ((i == last || !(p == GetPoint(i + 1))) && (j == otherLast || !(p == apolyline.GetPoint(j + 1))))
                    result.Add(p);
            }
        }
    }
    return result;
}

} // namespace nlib
