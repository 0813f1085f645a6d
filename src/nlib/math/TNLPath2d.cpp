#include "nlib/math/TNLPath2d.h"

#include <cmath>

#include "nlib/util/Exception.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/util/Format.h"

namespace nlib {

namespace {

constexpr float cSingleZero = 1e-4f; // the zero test of single-precision distances

// The offset of one segment at a joint: a line moved sideways, or a concentric circle.
struct OffsetElement {
    bool IsLine = true;
    TNLLine2d Line;
    TNLCircle2d Circle;
};

// Of the crossing points the one nearer ref (the second on a tie).
bool PickNearer(const TNLPoint2dArray& points, const TNLPoint2d& ref, TNLPoint2d& p)
{
    if (points.IsEmpty())
        return false;
    p = points[0];
    if (points.Length() > 1 && !(points[0].Distance(ref) < points[1].Distance(ref)))
        p = points[1];
    return true;
}

} // namespace

TNLPath2d TNLPath2d::Clone() const
{
    TNLPath2d r(FMode, FStartPoint);
    r.FSegment = FSegment.Copy();
    return r;
}

TNLPoint2d TNLPath2d::NextStart() const
{
    // A closed path without segments has no end point yet; its start point is the best guess
    // of where the contour begins (and where it is meant to close).
    return GetCount() > 0 ? FSegment[GetCount() - 1].Pe : FStartPoint;
}

void TNLPath2d::Add(const TNLPoint2d& pe)
{
    const TNLPoint2d s = NextStart();
    TNLPathSegment2d seg;
    seg.Typ = TNLPathSegmentTyp::stLine;
    seg.Pe = pe;
    seg.Pm = s == pe ? pe : TNLPoint2d((s.X + pe.X) / 2, (s.Y + pe.Y) / 2);
    FSegment.Add(seg);
}

void TNLPath2d::Add(const TNLPoint2d& pm, const TNLPoint2d& pe, TNLRotDir rotDir)
{
    TNLPathSegment2d seg;
    seg.Typ = TNLPathSegmentTyp::stArc;
    seg.Pe = pe;
    seg.Pm = pm;
    seg.R = ToSingle(pe.Distance(pm));
    seg.RotDir = rotDir;
    FSegment.Add(seg);
}

void TNLPath2d::Add(const TNLPoint2d& pe, double r, TNLRotDir rotDir)
{
    if (IsZero(r, 0)) {
        Add(pe);
        return;
    }
    const TNLPoint2d p0 = NextStart();
    if (p0 == pe)
        return;
    const double length = p0.Distance(pe);
    double radius = std::fabs(r);
    const double side = r > 0 ? 1.0 : -1.0;
    if (radius < length / 2) {
        if (radius < length / 2 - 1e-5)
            throw Exception(QStringLiteral("Path Error: R<L"));
        radius = length / 2; // a half circle
    }
    // At (or rounded just below) a half circle the root's argument may come out a hair below
    // zero; the centre is then the chord's midpoint.
    const double k = std::sqrt(std::fmax(0.0, radius * radius / (length * length) - 0.25)) * side;
    const TNLPoint2d centre(p0.X + 0.5 * (pe.X - p0.X) + k * -(pe.Y - p0.Y), p0.Y + 0.5 * (pe.Y - p0.Y) + k * (pe.X - p0.X));
    Add(centre, pe, rotDir);
}

void TNLPath2d::AddRel(const TNLPoint2d& pe) { Add(GetLastPoint() + pe); }

void TNLPath2d::AddRel(const TNLPoint2d& pm, const TNLPoint2d& pe, TNLRotDir rotDir)
{
    const TNLPoint2d base = GetLastPoint();
    Add(base + pm, base + pe, rotDir);
}

void TNLPath2d::AddRel(const TNLPoint2d& pe, double r, TNLRotDir rotDir) { Add(GetLastPoint() + pe, r, rotDir); }

int TNLPath2d::AddSegment()
{
    FSegment.Add(TNLPathSegment2d());
    return GetCount() - 1;
}

TNLPoint2d TNLPath2d::GetLastPoint() const { return GetCount() > 0 ? FSegment[GetCount() - 1].Pe : TNLPoint2d(); }

TNLPoint2d TNLPath2d::GetSegmentStart(int k) const
{
    if (k > 0)
        return FSegment[k - 1].Pe;
    if (FMode == TNLPathMode::pmOpen)
        return FStartPoint;
    return FSegment[GetCount() - 1].Pe;
}

TNLVector2d TNLPath2d::GetStartDirection(int k) const
{
    const TNLPathSegment2d& seg = FSegment[k];
    const TNLPoint2d s = GetSegmentStart(k);
    TNLVector2d v;
    if (seg.Typ == TNLPathSegmentTyp::stLine)
        v = s == seg.Pe ? TNLVector2d{1, 0} : TNLVector2d::Create(seg.Pe.X - s.X, seg.Pe.Y - s.Y);
    else if (seg.RotDir == TNLRotDir::rdCCW)
        v = {seg.Pm.Y - s.Y, s.X - seg.Pm.X};
    else
        v = {s.Y - seg.Pm.Y, seg.Pm.X - s.X};
    v.Normalize();
    return v;
}

TNLVector2d TNLPath2d::GetEndDirection(int k) const
{
    const TNLPathSegment2d& seg = FSegment[k];
    const TNLPoint2d& e = seg.Pe;
    TNLVector2d v;
    if (seg.Typ == TNLPathSegmentTyp::stLine) {
        const TNLPoint2d s = GetSegmentStart(k);
        v = s == e ? TNLVector2d{1, 0} : TNLVector2d::Create(s.X - e.X, s.Y - e.Y);
    } else if (seg.RotDir == TNLRotDir::rdCCW) {
        v = {e.Y - seg.Pm.Y, seg.Pm.X - e.X};
    } else {
        v = {seg.Pm.Y - e.Y, e.X - seg.Pm.X};
    }
    v.Normalize();
    return v;
}

void TNLPath2d::GetPointArray(TNLDeg deltaPhiDeg, TNLPoint2dArray& points, std::vector<int32_t>& tagIndex) const
{
    points = TNLPoint2dArray();
    points.Add(FStartPoint);
    tagIndex.assign(1, 0);
    const double step = TNLAngle(deltaPhiDeg).FRadiant;
    for (int k = 0; k < GetCount(); ++k) {
        const TNLPathSegment2d& seg = FSegment[k];
        if (seg.Typ == TNLPathSegmentTyp::stLine || IsZero(seg.R, 0)) {
            points.Add(seg.Pe);
        } else {
            const double r = seg.R;
            const double phiStart = PointAngleRad(seg.Pm, GetSegmentStart(k));
            double sweep = PointAngleRad(seg.Pm, seg.Pe) - phiStart;
            // An arc ending where it starts is a full circle.
            if (seg.RotDir == TNLRotDir::rdCCW) {
                if (sweep <= 0.001)
                    sweep += c2Pi;
            } else if (sweep >= -0.001) {
                sweep -= c2Pi;
            }
            int64_t n = nlib::Round(std::fabs(sweep) / step);
            if (n < 1)
                n = 1;
            for (int64_t m = 1; m < n; ++m) {
                const double a = phiStart + static_cast<double>(m) * sweep / static_cast<double>(n);
                points.Add(TNLPoint2d(seg.Pm.X + std::cos(a) * r, seg.Pm.Y + std::sin(a) * r));
            }
            points.Add(seg.Pe);
        }
        if (seg.Tag >= 0) {
            if (tagIndex.size() <= static_cast<size_t>(seg.Tag))
                tagIndex.resize(static_cast<size_t>(seg.Tag) + 1, 0);
            tagIndex[static_cast<size_t>(seg.Tag)] = points.Length() - 1;
        }
    }
}

TNLPoint2dArray TNLPath2d::GetPointArray(TNLDeg deltaPhiDeg) const
{
    TNLPoint2dArray points;
    std::vector<int32_t> tagIndex;
    GetPointArray(deltaPhiDeg, points, tagIndex);
    return points;
}

bool TNLPath2d::IsInside(double x, double y, int& above, int& below) const
{
    above = below = -1;
    if (FMode != TNLPathMode::pmClosed || GetCount() == 0)
        return false;
    above = below = 0;
    const TNLLine2d test(x, y, x, y + 100);
    // The crossing of edge k (from its start to its end point, arcs as chords) with the test
    // line; false for an edge parallel to it or of no length, which has no crossing at all.
    const auto cross = [&](int k, TNLPoint2d& p, bool& inside) {
        TNLIntersectTyp typ = TNLIntersectTyp::None;
        p = TNLLine2d(GetSegmentStart(k), FSegment[k].Pe).Intersect(test, typ);
        inside = typ == TNLIntersectTyp::Inside;
        return typ != TNLIntersectTyp::Parallel;
    };
    // A vertex on the test line is where two edges both cross it: count it once, by comparing a
    // crossing with the one of the edge before, but only when that edge crossed the line itself
    // (an edge split by a vertex on its own line meets the test line there too, beyond its end).
    // Edges without any crossing are passed over. The contour is closed, so the edge before the
    // first is the last one with a crossing; across that closing step only a crossing at the
    // vertex where the edge starts is the same crossing.
    int previous = -1;
    bool previousInside = false;
    TNLPoint2d previousPoint;
    for (int k = GetCount() - 1; k > 0 && previous < 0; --k)
        if (cross(k, previousPoint, previousInside))
            previous = k;
    bool closing = true;
    for (int k = 0; k < GetCount(); ++k) {
        TNLPoint2d p;
        bool inside = false;
        if (!cross(k, p, inside))
            continue;
        const bool same = previous >= 0 && previous != k && previousInside && p == previousPoint &&
                          (!closing || p == GetSegmentStart(k));
        closing = false;
        if (inside && !same) {
            if (CompareValue(p.Y, y, 0) < 1)
                ++below;
            else
                ++above;
        }
        previous = k;
        previousInside = inside;
        previousPoint = p;
    }
    return above % 2 == 1;
}

bool TNLPath2d::IsInside(double x, double y) const
{
    int above = 0, below = 0;
    return IsInside(x, y, above, below);
}

namespace {

// The offset contour of one source path, joint by joint.
class OffsetBuilder {
public:
    OffsetBuilder(TNLPath2d& source, TNLPath2d& result, double d) : m_src(source), m_res(result), m_d(d) {}

    OffsetElement OffsetOf(int k) const
    {
        const TNLPathSegment2d& seg = m_src.GetSegment(k);
        OffsetElement o;
        if (seg.Typ == TNLPathSegmentTyp::stLine) {
            o.Line = TNLLine2d(m_src.GetSegmentStart(k), seg.Pe);
            o.Line.MoveParallel(m_d);
        } else {
            o.IsLine = false;
            const double r = seg.RotDir == TNLRotDir::rdCCW ? seg.R - m_d : seg.R + m_d;
            o.Circle = TNLCircle2d(seg.Pm, r);
        }
        return o;
    }

    // The crossing of the offsets of segments i and j at the inner side of their corner e.
    bool Cross(int i, int j, const TNLPoint2d& e, const TNLVector2d& ti, const TNLVector2d& tj, TNLPoint2d& p) const
    {
        const OffsetElement oi = OffsetOf(i);
        const OffsetElement oj = OffsetOf(j);
        if (oi.IsLine && oj.IsLine) {
            if (oi.Line.IsParallel(oj.Line))
                return false;
            p = oi.Line.Intersect(oj.Line); // parallel lines of other lengths raise; the joint is skipped
            return true;
        }
        if (oi.IsLine != oj.IsLine) {
            const TNLLine2d& line = oi.IsLine ? oi.Line : oj.Line;
            const TNLCircle2d& circle = oi.IsLine ? oj.Circle : oi.Circle;
            if (circle.R <= 1e-6) {
                if (line.Distance(circle.M) > 0.001)
                    return false;
                p = circle.M;
                return true;
            }
            return PickNearer(circle.Intersect(line), oi.IsLine ? oi.Line.B : oj.Line.A, p);
        }
        const bool iPoint = oi.Circle.R <= 1e-6;
        const bool jPoint = oj.Circle.R <= 1e-6;
        if (iPoint && jPoint) {
            p = oi.Circle.M;
            return true;
        }
        if (iPoint || jPoint) {
            const TNLCircle2d& point = iPoint ? oi.Circle : oj.Circle;
            const TNLCircle2d& other = iPoint ? oj.Circle : oi.Circle;
            if (!SameValue(point.M.Distance(other.M), other.R, 0.001))
                return false;
            p = point.M;
            return true;
        }
        return PickNearer(oi.Circle.Intersect(oj.Circle), e + ti + tj, p);
    }

    // Appends the offset of source segment k up to p, tagged with counter.
    void AppendOffset(int k, const TNLPoint2d& p, int& counter)
    {
        const TNLPathSegment2d seg = m_src.GetSegment(k);
        if (seg.Typ == TNLPathSegmentTyp::stLine) {
            m_res.Add(p);
        } else {
            if (!IsGreater(p.Distance(seg.Pm), 0, 0)) {
                --counter; // nothing left of the arc
                return;
            }
            m_res.Add(seg.Pm, p, seg.RotDir);
        }
        m_res.SetTag(m_res.GetCount() - 1, counter);
    }

    // Processes the joint where segment i ends and segment j starts. False when the two
    // offsets do not meet: the contour ends there.
    bool Joint(int i, int j, int& counter)
    {
        const TNLVector2d ti = m_src.GetEndDirection(i);
        const TNLVector2d tj = m_src.GetStartDirection(j);
        TNLAngle turn(m_d > 0 ? ti.Phi().FRadiant - tj.Phi().FRadiant : tj.Phi().FRadiant - ti.Phi().FRadiant);
        turn.Normalize();
        const double phi = std::fabs(turn.FRadiant);
        int kind = 0;
        const int side = CompareValue(phi, cPi, 0.05);
        if (side < 0)
            kind = phi > 1e-5 ? 1 : 0; // 1: the offset is on the inner side; 0: the path folds back
        else if (side == 0)
            kind = 2;                  // smooth
        else
            kind = SameValue(phi, c2Pi, 1e-5) ? 4 : 3; // 3: the offset is on the outer side

        const TNLPoint2d e = m_src.GetSegmentEnd(i);
        const TNLPoint2d ni(ti.Y, -ti.X);
        const TNLPoint2d nj(-tj.Y, tj.X);
        TNLPoint2d p1(e.X + m_d * ni.X, e.Y + m_d * ni.Y);
        TNLPoint2d p2 = p1;
        if (kind == 0 || kind == 3)
            p2 = TNLPoint2d(e.X + m_d * nj.X, e.Y + m_d * nj.Y);
        else if (kind == 1) {
            if (!Cross(i, j, e, ti, tj, p1))
                return false;
            p2 = p1;
        }

        AppendOffset(i, p1, counter);
        if (kind == 0 || kind == 3) {
            // A round corner of radius |d| about e.
            const int before = m_res.GetCount();
            m_res.Add(p2, -m_d, m_d > 0 ? TNLRotDir::rdCW : TNLRotDir::rdCCW);
            if (m_res.GetCount() > before)
                m_res.SetTag(m_res.GetCount() - 1, counter);
        }
        return true;
    }

private:
    TNLPath2d& m_src;
    TNLPath2d& m_res;
    double m_d;
};

} // namespace

TNLPath2d TNLPath2d::Equidistant(float distance)
{
    const int n = GetCount();
    if (std::fabs(distance) <= cSingleZero || n == 0)
        return Clone();
    const double d = distance;
    const bool closed = FMode == TNLPathMode::pmClosed;

    TNLPath2d result(FMode);
    if (!closed) {
        const TNLPathSegment2d& first = FSegment[0];
        const TNLPoint2d s = GetSegmentStart(0);
        if (first.Typ == TNLPathSegmentTyp::stArc) {
            // Where the offset arc begins: across the tangent, on the concentric circle. (The
            // chord's normal would start the contour off that circle.)
            const TNLVector2d t = GetStartDirection(0);
            result.FStartPoint = TNLPoint2d(s.X - d * t.Y, s.Y + d * t.X);
        } else {
            TNLLine2d chord(s, first.Pe);
            chord.MoveParallel(d);
            result.FStartPoint = chord.A;
        }
    }

    OffsetBuilder builder(*this, result, d);
    const int last = closed ? n - 1 : n - 2;
    int i = 0;
    // A closed path of one segment joins that segment with itself.
    int j = closed && n == 1 ? 0 : 1;
    int counter = 1;
    bool ended = false;
    while (i <= last && (i != j || n == 1)) {
        try {
            ended = !builder.Joint(i, j, counter);
        } catch (const Exception&) {
            // A joint that cannot be built (a corner arc too short for its chord, crossing
            // parallel lines) keeps what it appended so far; the next joint goes on.
        }
        SetTag(i, counter);
        ++i;
        j = closed ? (j + 1) % n : j + 1;
        ++counter;
        if (ended)
            return result;
    }

    if (!closed) {
        const int b = n - 1;
        const TNLVector2d tb = GetEndDirection(b);
        const TNLPoint2d e = GetSegmentEnd(b);
        builder.AppendOffset(b, TNLPoint2d(e.X + d * tb.Y, e.Y - d * tb.X), counter);
        SetTag(b, counter);
    } else if (result.GetCount() > 0) {
        result.FStartPoint = result.GetLastPoint();
    }
    return result;
}

} // namespace nlib
