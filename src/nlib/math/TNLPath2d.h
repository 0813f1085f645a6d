#pragma once

#include <cstdint>
#include <vector>

#include "nlib/math/SharedArray.h"
#include "nlib/math/TNLArc2d.h"
#include "nlib/math/TNLPoint2dArray.h"
#include "nlib/math/TNLRotDir.h"

namespace nlib {

enum class TNLPathSegmentTyp : uint8_t { stLine = 0, stArc = 1 };
enum class TNLPathMode : uint8_t { pmOpen = 0, pmClosed = 1 };

/// One segment of a path; it starts where the previous one ends.
struct TNLPathSegment2d {
    TNLPathSegmentTyp Typ = TNLPathSegmentTyp::stLine;
    /// End point.
    TNLPoint2d Pe;
    /// An arc's centre; a line's midpoint (its end point when start and end coincide).
    TNLPoint2d Pm;
    /// An arc's radius, kept in single precision; 0 for a line.
    float R = 0;
    /// An arc's turning direction; rdCCW for a line.
    TNLRotDir RotDir = TNLRotDir::rdCCW;
    /// Links the segments of an offset contour with those of its source (see Equidistant).
    int32_t Tag = 0;
    int32_t CmdNo = 0;
};

/// A contour of lines and circular arcs, open or closed (Y up, positive offsets to the left of
/// the direction of travel). Segment k starts at the end of segment k - 1; segment 0 at the
/// start point of an open path and at the end of the last segment of a closed one. Copies of a
/// path share their segments (a tag written through one copy is seen by all); Clone gives an
/// independent copy. Segment indices are 0-based; the caller keeps them within 0..GetCount()-1.
class TNLPath2d {
public:
    explicit TNLPath2d(TNLPathMode mode = TNLPathMode::pmOpen) : FMode(mode) {}
    TNLPath2d(TNLPathMode mode, double x, double y) : FMode(mode), FStartPoint(x, y) {}
    TNLPath2d(TNLPathMode mode, const TNLPoint2d& p) : FMode(mode), FStartPoint(p) {}
    static TNLPath2d Create(TNLPathMode mode) { return TNLPath2d(mode); }
    static TNLPath2d Create(TNLPathMode mode, double x, double y) { return TNLPath2d(mode, x, y); }
    static TNLPath2d Create(TNLPathMode mode, const TNLPoint2d& p) { return TNLPath2d(mode, p); }

    TNLPathMode GetMode() const { return FMode; }
    const TNLPoint2d& GetStartPoint() const { return FStartPoint; }
    void SetStartPoint(double x, double y) { FStartPoint = TNLPoint2d(x, y); }
    void SetStartPoint(const TNLPoint2d& p) { FStartPoint = p; }
    /// Removes the segments; mode and start point stay.
    void Clear() { FSegment.SetLength(0); }
    TNLPath2d Clone() const;

    /// A line to pe.
    void Add(double x, double y) { Add(TNLPoint2d(x, y)); }
    void Add(const TNLPoint2d& pe);
    /// An arc about pm to pe.
    void Add(double xm, double ym, double xe, double ye, TNLRotDir rotDir) { Add(TNLPoint2d(xm, ym), TNLPoint2d(xe, ye), rotDir); }
    void Add(const TNLPoint2d& pm, const TNLPoint2d& pe, TNLRotDir rotDir);
    /// An arc of radius |r| to pe, its centre on the left of the chord for r > 0, on the right
    /// for r < 0. A radius of zero appends a line; an end point at the current point appends
    /// nothing; a radius below half the chord (by more than 1e-5) raises "Path Error: R<L".
    /// On an empty path the arc starts at the start point, on a closed one too.
    void Add(double x, double y, double r, TNLRotDir rotDir) { Add(TNLPoint2d(x, y), r, rotDir); }
    void Add(const TNLPoint2d& pe, double r, TNLRotDir rotDir);
    /// As Add, each point relative to the end of the last segment ((0, 0) on an empty path).
    void AddRel(double x, double y) { AddRel(TNLPoint2d(x, y)); }
    void AddRel(const TNLPoint2d& pe);
    void AddRel(double xm, double ym, double xe, double ye, TNLRotDir rotDir) { AddRel(TNLPoint2d(xm, ym), TNLPoint2d(xe, ye), rotDir); }
    void AddRel(const TNLPoint2d& pm, const TNLPoint2d& pe, TNLRotDir rotDir);
    void AddRel(double x, double y, double r, TNLRotDir rotDir) { AddRel(TNLPoint2d(x, y), r, rotDir); }
    void AddRel(const TNLPoint2d& pe, double r, TNLRotDir rotDir);

    int GetCount() const { return FSegment.Length(); }
    /// Appends a segment of zeros and returns its index.
    int AddSegment();
    const TNLPathSegment2d& GetSegment(int k) const { return FSegment[k]; }
    /// The end of the last segment, (0, 0) without segments.
    TNLPoint2d GetLastPoint() const;
    TNLPathSegmentTyp GetSegmentTyp(int k) const { return FSegment[k].Typ; }
    TNLPoint2d GetSegmentStart(int k) const;
    TNLPoint2d GetSegmentEnd(int k) const { return FSegment[k].Pe; }
    TNLPoint2d GetSegmentCentre(int k) const { return FSegment[k].Pm; }
    double GetSegmentRadius(int k) const { return FSegment[k].R; }
    TNLRotDir GetSegmentRotDir(int k) const { return FSegment[k].RotDir; }
    int32_t GetTag(int k) const { return FSegment[k].Tag; }
    void SetTag(int k, int32_t tag) { FSegment[k].Tag = tag; }
    /// The unit tangent leaving the start of segment k.
    TNLVector2d GetStartDirection(int k) const;
    /// The unit tangent at the end of segment k, pointing back into the segment.
    TNLVector2d GetEndDirection(int k) const;

    /// The contour as points from the start point on, arcs divided into steps of at most about
    /// deltaPhiDeg; tagIndex[t] = index of the last point of the segments tagged t (0 where no
    /// segment bears a tag; negative tags are not indexed).
    void GetPointArray(TNLDeg deltaPhiDeg, TNLPoint2dArray& points, std::vector<int32_t>& tagIndex) const;
    TNLPoint2dArray GetPointArray(TNLDeg deltaPhiDeg) const;

    /// The contour at the given distance (positive: to the left of the direction of travel), as
    /// a new path. Every joint between two segments is classified by its turn: the inner side of
    /// a corner is cut at the crossing of the two offset segments, the outer side and a fold-back
    /// are closed by an arc of radius |distance| about the corner, a smooth joint is joined
    /// directly. Each source segment's tag is set to the tag of its offset segments.
    TNLPath2d Equidistant(float distance);

    /// Whether (x, y) lies inside a closed path, by the crossings of its edges (arcs as their
    /// chords) with a vertical line upwards; a crossing at a vertex counts once. above and below
    /// receive the crossings counted above and at or below the point; both -1 for an open or
    /// empty path.
    bool IsInside(double x, double y, int& above, int& below) const;
    bool IsInside(double x, double y) const;
    bool IsInside(const TNLPoint2d& p) const { return IsInside(p.X, p.Y); }

    // Intersections of paths are not computed: these give no result.
    void Intersect(int index, const TNLLine2d& line, TNLIntersectTyp& typ) const { typ = TNLIntersectTyp::None; }
    TNLPoint2dArray Intersect(const TNLPath2d&) const { return {}; }
    TNLPoint2dArray Intersect(const TNLLine2d&) const { return {}; }
    TNLPoint2dArray Intersect(const TNLCircle2d&) const { return {}; }
    TNLPoint2dArray Intersect(const TNLArc2d&) const { return {}; }
    friend TNLPoint2dArray operator&(const TNLPath2d&, const TNLPath2d&) { return {}; }
    friend TNLPoint2dArray operator&(const TNLPath2d&, const TNLLine2d&) { return {}; }
    friend TNLPoint2dArray operator&(const TNLLine2d&, const TNLPath2d&) { return {}; }
    friend TNLPoint2dArray operator&(const TNLPath2d&, const TNLCircle2d&) { return {}; }
    friend TNLPoint2dArray operator&(const TNLCircle2d&, const TNLPath2d&) { return {}; }
    friend TNLPoint2dArray operator&(const TNLPath2d&, const TNLArc2d&) { return {}; }
    friend TNLPoint2dArray operator&(const TNLArc2d&, const TNLPath2d&) { return {}; }

    TNLPathMode FMode = TNLPathMode::pmOpen;
    TNLPoint2d FStartPoint;
    SharedArray<TNLPathSegment2d> FSegment;

private:
    // Where a segment appended now would start.
    TNLPoint2d NextStart() const;
};

} // namespace nlib
