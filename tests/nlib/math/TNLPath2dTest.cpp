#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "nlib/util/Exception.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLPath2d.h"

using namespace nlib;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tnlpath2dtest {

namespace {

constexpr TNLRotDir CCW = TNLRotDir::rdCCW;
constexpr TNLRotDir CW = TNLRotDir::rdCW;
constexpr TNLPathSegmentTyp Line = TNLPathSegmentTyp::stLine;
constexpr TNLPathSegmentTyp Arc = TNLPathSegmentTyp::stArc;

void ExpectPoint(const TNLPoint2d& p, double x, double y, double tol = 1e-9)
{
    EXPECT_NEAR(p.X, x, tol);
    EXPECT_NEAR(p.Y, y, tol);
}

// One expected segment of a path: kind, end point, centre (arcs only), tag.
struct Seg {
    TNLPathSegmentTyp typ;
    TNLPoint2d pe;
    TNLPoint2d pm;
    int tag;
};

void ExpectSegments(const TNLPath2d& path, const std::vector<Seg>& expected)
{
    ASSERT_EQ(path.GetCount(), static_cast<int>(expected.size()));
    for (int k = 0; k < path.GetCount(); ++k) {
        SCOPED_TRACE(testing::Message() << "segment " << k);
        EXPECT_EQ(path.GetSegmentTyp(k), expected[k].typ);
        ExpectPoint(path.GetSegmentEnd(k), expected[k].pe.X, expected[k].pe.Y, 1e-6);
        if (expected[k].typ == Arc)
            ExpectPoint(path.GetSegmentCentre(k), expected[k].pm.X, expected[k].pm.Y, 1e-6);
        EXPECT_EQ(path.GetTag(k), expected[k].tag);
    }
}

TEST(TNLPath2d, ArcByRadiusPutsTheCentreBesideTheChord)
{
    const struct { double r; bool throws; int count; TNLPathSegmentTyp typ; TNLPoint2d centre; } cases[] = {
        {5, false, 1, Arc, {5, 0}},                      // half circle
        {4.999995, false, 1, Arc, {5, 0}},               // just short: widened to the half circle
        {4, true, 0, Line, {}},
        {0, false, 1, Line, {5, 0}},                     // a line, its midpoint as Pm
        {10, false, 1, Arc, {5, 8.660254037844386}},     // left of the chord
        {-10, false, 1, Arc, {5, -8.660254037844386}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        TNLPath2d path(TNLPathMode::pmOpen, 0, 0);
        if (c.throws) {
            try {
                path.Add(10, 0, c.r, CCW);
                ADD_FAILURE() << "no error";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), QStringLiteral("Path Error: R<L"));
            }
        } else {
            path.Add(TNLPoint2d(10, 0), c.r, CW);
        }
        ASSERT_EQ(path.GetCount(), c.count);
        if (c.count == 0)
            continue;
        EXPECT_EQ(path.GetSegmentTyp(0), c.typ);
        ExpectPoint(path.GetSegmentCentre(0), c.centre.X, c.centre.Y);
        EXPECT_EQ(path.GetSegmentRotDir(0), c.typ == Arc ? CW : CCW);
        // The radius is recomputed from centre and end point, in single precision.
        EXPECT_EQ(path.GetSegmentRadius(0), c.typ == Arc ? double(float(path.GetSegmentCentre(0).Distance(TNLPoint2d(10, 0)))) : 0.0);
    }

    TNLPath2d path(TNLPathMode::pmOpen, 3, 4);
    path.Add(3 + 5e-7, 4, 2, CCW);                         // to the current point: nothing
    EXPECT_EQ(path.GetCount(), 0);
    path.Add(3, 4);                                        // a line of no length: Pm is its end
    ExpectPoint(path.GetSegmentCentre(0), 3, 4);
    EXPECT_EQ(path.GetSegment(0).CmdNo, 0);
}

TEST(TNLPath2d, RelativePointsStartAtTheLastEndPoint)
{
    TNLPath2d path(TNLPathMode::pmOpen, 100, 100);
    path.AddRel(10, 0);                  // the start point is not used
    path.AddRel(5, 5, 0, 10, CCW);       // centre and end relative to (10, 0)
    path.AddRel(TNLPoint2d(0, 10), 5, CW);
    ExpectSegments(path, {{Line, {10, 0}, {}, 0}, {Arc, {10, 10}, {15, 5}, 0}, {Arc, {10, 20}, {10, 15}, 0}});
    ExpectPoint(path.GetSegmentStart(0), 100, 100);
    ExpectPoint(path.GetLastPoint(), 10, 20);
    ExpectPoint(TNLPath2d().GetLastPoint(), 0, 0);
    EXPECT_EQ(path.AddSegment(), 3);
    EXPECT_EQ(path.GetSegmentRadius(3), 0);

    TNLPath2d closed(TNLPathMode::pmClosed, 0, 0);
    closed.Add(10, 0);
    closed.Add(0, 0);
    ExpectPoint(closed.GetSegmentStart(0), 0, 0);          // the end of the last segment
    closed.SetStartPoint(7, 7);
    ExpectPoint(closed.GetSegmentStart(0), 0, 0);
    closed.Clear();
    EXPECT_EQ(closed.GetCount(), 0);
    EXPECT_EQ(closed.GetMode(), TNLPathMode::pmClosed);
    ExpectPoint(closed.GetStartPoint(), 7, 7);
    closed.Add(TNLPoint2d(17, 7), 5, CCW);                 // an empty closed path starts at its start point
    ExpectPoint(closed.GetSegmentCentre(0), 12, 7);
}

TEST(TNLPath2d, DirectionsAreUnitTangents)
{
    TNLPath2d path(TNLPathMode::pmOpen, 0, 0);
    path.Add(10, 0);                     // 0: line
    path.Add(10, 0);                     // 1: no length
    path.Add(10, 10, 0, 10, CCW);        // 2: three quarters about (10, 10) from (10, 0) to (0, 10)
    path.Add(0, 0, 0, -10, CW);          // 3: about the origin from (0, 10) clockwise
    path.Add(1e-13, -5);                 // 4: vertical within 1e-12
    const struct { int k; TNLVector2d start, end; } cases[] = {
        {0, {1, 0}, {-1, 0}},
        {1, {1, 0}, {1, 0}},
        {2, {1, 0}, {0, 1}},             // arriving downwards: the end direction points back up
        {3, {1, 0}, {1, 0}},
        {4, {0, 1}, {0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.k);
        const TNLVector2d s = path.GetStartDirection(c.k);
        const TNLVector2d e = path.GetEndDirection(c.k);
        EXPECT_EQ(s.X, c.start.X);
        EXPECT_EQ(s.Y, c.start.Y);
        EXPECT_EQ(e.X, c.end.X);
        EXPECT_EQ(e.Y, c.end.Y);
    }
}

TEST(TNLPath2d, PointArrayDividesArcsAndIndexesTags)
{
    TNLPath2d circle(TNLPathMode::pmOpen, 0, 0);
    circle.Add(5, 0, 0, 0, CCW);         // a full circle: end = start
    TNLPoint2dArray points;
    std::vector<int32_t> tagIndex;
    circle.GetPointArray(10, points, tagIndex);
    ASSERT_EQ(points.Length(), 37);
    ExpectPoint(points[0], 0, 0);
    ExpectPoint(points[9], 5, -5);       // counter-clockwise from the left goes down first
    ExpectPoint(points[36], 0, 0);
    EXPECT_EQ(tagIndex, (std::vector<int32_t>{36}));

    const struct { TNLRotDir dir; double step; int count; TNLPoint2d mid; } arcs[] = {
        {CCW, 6, 31, {5, -5}},          // half circle below the chord
        {CW, 6, 31, {5, 5}},
        {CCW, 12, 16, {}},
        {CCW, 7, 27, {}},                // 180 / 7 = 25.7: 26 steps
        {CCW, 400, 2, {}},               // at least one step
    };
    for (const auto& c : arcs) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.dir) << " step " << c.step);
        TNLPath2d half(TNLPathMode::pmOpen, 0, 0);
        half.Add(5, 0, 10, 0, c.dir);
        const TNLPoint2dArray p = half.GetPointArray(c.step);
        ASSERT_EQ(p.Length(), c.count);
        ExpectPoint(p[c.count - 1], 10, 0, 0);
        if (c.count == 31)
            ExpectPoint(p[15], c.mid.X, c.mid.Y);
    }

    TNLPath2d tagged(TNLPathMode::pmClosed, 0, 0);
    tagged.Add(10, 0);
    tagged.Add(10, 10);
    tagged.AddSegment();                 // an arc of radius 0 counts as a line
    tagged.FSegment[2] = TNLPathSegment2d{Arc, {0, 0}, {5, 5}, 0, CCW, 0, 0};
    tagged.SetTag(0, 3);
    tagged.SetTag(1, 3);
    tagged.SetTag(2, -2);                // no index for negative tags
    tagged.GetPointArray(10, points, tagIndex);
    EXPECT_EQ(points.Length(), 4);
    EXPECT_EQ(tagIndex, (std::vector<int32_t>{0, 0, 0, 2}));
}

TEST(TNLPath2d, InsideCountsCrossingsAbove)
{
    TNLPath2d square(TNLPathMode::pmClosed, 0, 0);
    for (const TNLPoint2d& p : {TNLPoint2d(10, 0), TNLPoint2d(10, 10), TNLPoint2d(0, 10), TNLPoint2d(0, 0)})
        square.Add(p);
    // A diamond whose top vertex is doubled: the zero-length edge between the two copies
    // must neither fail nor make the vertex count twice.
    TNLPath2d diamond(TNLPathMode::pmClosed, 5, 0);
    for (const TNLPoint2d& p : {TNLPoint2d(10, 5), TNLPoint2d(5, 10), TNLPoint2d(5, 10), TNLPoint2d(0, 5), TNLPoint2d(5, 0)})
        diamond.Add(p);
    // A half disc: its arc counts as its chord, so nothing lies inside.
    TNLPath2d halfDisc(TNLPathMode::pmClosed, -5, 0);
    halfDisc.Add(5, 0);
    halfDisc.Add(0, 0, -5, 0, CCW);
    TNLPath2d open(TNLPathMode::pmOpen, 0, 0);
    open.Add(10, 0);
    open.Add(10, 10);
    open.Add(0, 0);
    // An edge parallel to the test line has no crossing: it must not stand in as a crossing at
    // (0, 0), where the next edge crosses, and hide that crossing.
    TNLPath2d triangle(TNLPathMode::pmClosed, -10, -10);
    for (const TNLPoint2d& p : {TNLPoint2d(-10, 10), TNLPoint2d(10, -10), TNLPoint2d(-10, -10)})
        triangle.Add(p);
    // Edges split by a vertex on their own line: the edge before the split meets the test line
    // at the same point, beyond its end, and must not hide the crossing of the edge after it.
    const auto closed = [](std::initializer_list<TNLPoint2d> ends) {
        TNLPath2d p(TNLPathMode::pmClosed);
        for (const TNLPoint2d& e : ends)
            p.Add(e);
        return p;
    };
    const TNLPath2d splitTop = closed({{10, 0}, {10, 10}, {5, 10}, {0, 10}, {0, 0}});
    const TNLPath2d splitBottom = closed({{5, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    // The same with the split vertex where the contour closes.
    const TNLPath2d splitAtClose = closed({{10, 0}, {10, 10}, {0, 10}, {0, 0}, {5, 0}});
    // A vertex on the test line where the contour closes: the last edge ends and the first
    // starts there, and it counts once too.
    TNLPath2d apexLast(TNLPathMode::pmClosed);
    for (const TNLPoint2d& p : {TNLPoint2d(0, 0), TNLPoint2d(10, 0), TNLPoint2d(5, 10)})
        apexLast.Add(p);
    TNLPath2d apexTwice = apexLast.Clone();
    apexTwice.Add(5, 10); // closing through an edge of no length

    const struct { const char* name; const TNLPath2d& path; TNLPoint2d p; bool inside; int above, below; } cases[] = {
        {"square", square, {5, 5}, true, 1, 1},
        {"square", square, {15, 5}, false, 0, 0},
        {"square", square, {5, -3}, false, 2, 0},
        {"square", square, {5, 10}, false, 0, 2},  // on the top edge: counts as below
        {"diamond", diamond, {5, 5}, true, 1, 1}, // the closing vertex (5, 0) once
        {"diamond", diamond, {7, 5}, true, 1, 1},
        {"half disc", halfDisc, {0, 2}, false, 0, 1},
        {"triangle", triangle, {0, -5}, true, 1, 1},
        {"top edge split", splitTop, {3, 5}, true, 1, 1},
        {"top edge split", splitTop, {7, 5}, true, 1, 1},
        {"bottom edge split", splitBottom, {7, -5}, false, 2, 0},
        {"bottom edge split", splitBottom, {3, -5}, false, 2, 0},
        {"bottom edge split", splitBottom, {5, 5}, true, 1, 1},
        {"split where it closes", splitAtClose, {7, -5}, false, 2, 0},
        {"split where it closes", splitAtClose, {5, 5}, true, 1, 1},
        {"apex where it closes", apexLast, {5, 5}, true, 1, 1},
        {"apex where it closes", apexTwice, {5, 5}, true, 1, 1},
        {"open", open, {5, 2}, false, -1, -1},
        {"empty", TNLPath2d(TNLPathMode::pmClosed), {0, 0}, false, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.p.X << "," << c.p.Y);
        int above = 7, below = 7;
        EXPECT_EQ(c.path.IsInside(c.p.X, c.p.Y, above, below), c.inside);
        EXPECT_EQ(above, c.above);
        EXPECT_EQ(below, c.below);
        EXPECT_EQ(c.path.IsInside(c.p), c.inside);
    }
}

TEST(TNLPath2d, EquidistantClassifiesTheCorners)
{
    const auto lPath = [](TNLPathMode mode) {
        TNLPath2d p(mode, 0, 0);
        p.Add(10, 0);
        p.Add(10, 10);
        return p;
    };
    TNLPath2d square(TNLPathMode::pmClosed, 0, 0);
    for (const TNLPoint2d& p : {TNLPoint2d(10, 0), TNLPoint2d(10, 10), TNLPoint2d(0, 10), TNLPoint2d(0, 0)})
        square.Add(p);
    TNLPath2d straight(TNLPathMode::pmOpen, 0, 0);
    straight.Add(5, 0);
    straight.Add(10, 0);
    TNLPath2d fold(TNLPathMode::pmOpen, 0, 0);
    fold.Add(10, 0);
    fold.Add(0, 0);

    const struct { const char* name; TNLPath2d path; float d; TNLPoint2d start; std::vector<Seg> result; std::vector<int> sourceTags; } cases[] = {
        // Left turn, offset on the inner side: the offsets are cut where they cross.
        {"inner corner", lPath(TNLPathMode::pmOpen), 1, {0, 1}, {{Line, {9, 1}, {}, 1}, {Line, {9, 10}, {}, 2}}, {1, 2}},
        // Offset on the outer side: a round corner of radius |d| about the corner.
        {"outer corner", lPath(TNLPathMode::pmOpen), -1, {0, -1},
         {{Line, {10, -1}, {}, 1}, {Arc, {11, 0}, {10, 0}, 1}, {Line, {11, 10}, {}, 2}}, {1, 2}},
        {"smooth", straight, 2, {0, 2}, {{Line, {5, 2}, {}, 1}, {Line, {10, 2}, {}, 2}}, {1, 2}},
        // Folding back: a half circle about the turning point.
        {"fold", fold, 1, {0, 1}, {{Line, {10, 1}, {}, 1}, {Arc, {10, -1}, {10, 0}, 1}, {Line, {0, -1}, {}, 2}}, {1, 2}},
        {"inner square", square, 1, {1, 1},
         {{Line, {9, 1}, {}, 1}, {Line, {9, 9}, {}, 2}, {Line, {1, 9}, {}, 3}, {Line, {1, 1}, {}, 4}}, {1, 2, 3, 4}},
        {"outer square", square, -1, {0, -1},
         {{Line, {10, -1}, {}, 1}, {Arc, {11, 0}, {10, 0}, 1}, {Line, {11, 10}, {}, 2}, {Arc, {10, 11}, {10, 10}, 2},
          {Line, {0, 11}, {}, 3}, {Arc, {-1, 10}, {0, 10}, 3}, {Line, {-1, 0}, {}, 4}, {Arc, {0, -1}, {0, 0}, 4}},
         {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TNLPath2d source = c.path;
        const TNLPath2d result = source.Equidistant(c.d);
        EXPECT_EQ(result.GetMode(), source.GetMode());
        ExpectPoint(result.GetStartPoint(), c.start.X, c.start.Y, 1e-6);
        ExpectSegments(result, c.result);
        for (int k = 0; k < source.GetCount(); ++k)
            EXPECT_EQ(c.path.GetTag(k), c.sourceTags[k]) << "source segment " << k; // shared with the copy
    }
}

TEST(TNLPath2d, EquidistantOfArcs)
{
    // A line running into an arc at a 45 degree left turn: the offset line is cut by the offset
    // circle at the crossing nearer the corner.
    TNLPath2d lineArc(TNLPathMode::pmOpen, 0, 0);
    lineArc.Add(10, 0);
    lineArc.Add(0, 10, 10, 20, CCW);
    const double r = std::sqrt(200.0) - 1;
    const TNLPath2d a = lineArc.Equidistant(1);
    ExpectPoint(a.GetStartPoint(), 0, 1);
    ExpectSegments(a, {{Line, {std::sqrt(r * r - 81), 1}, {}, 1}, {Arc, {10 - std::sqrt(0.5), 20 - std::sqrt(0.5)}, {0, 10}, 2}});

    // A pointed arch of two clockwise arcs, offset inwards: the offset circles cross below the
    // apex; the contour starts where the first offset arc begins.
    TNLPath2d arch(TNLPathMode::pmOpen, 0, 0);
    arch.Add(10, 0, 5, std::sqrt(75.0), CW);
    arch.Add(0, 0, 10, 0, CW);
    const TNLPath2d b = arch.Equidistant(-1);
    ExpectPoint(b.GetStartPoint(), 1, 0, 1e-6);
    ExpectSegments(b, {{Arc, {5, std::sqrt(56.0)}, {10, 0}, 1}, {Arc, {9, 0}, {0, 0}, 2}});
    EXPECT_NEAR(b.GetSegmentRadius(0), 9, 1e-6);

    // A closed full circle of one segment joins itself smoothly.
    TNLPath2d circle(TNLPathMode::pmClosed, 10, 0);
    circle.Add(0, 0, 10, 0, CCW);
    const TNLPath2d c = circle.Equidistant(1);
    ExpectSegments(c, {{Arc, {9, 0}, {0, 0}, 1}});
    ExpectPoint(c.GetStartPoint(), 9, 0);
    EXPECT_EQ(c.GetPointArray(10).Length(), 37);
}

TEST(TNLPath2d, EquidistantEdgeCases)
{
    TNLPath2d path(TNLPathMode::pmOpen, 0, 0);
    path.Add(10, 0);
    path.Add(10, 10);
    const TNLPath2d copy = path.Equidistant(0.00005f);
    ExpectSegments(copy, {{Line, {10, 0}, {}, 0}, {Line, {10, 10}, {}, 0}});
    EXPECT_FALSE(copy.FSegment.SharesWith(path.FSegment)); // a clone, not a shared copy

    const TNLPath2d empty = TNLPath2d(TNLPathMode::pmClosed, 3, 3).Equidistant(2);
    EXPECT_EQ(empty.GetMode(), TNLPathMode::pmClosed);
    EXPECT_EQ(empty.GetCount(), 0);

    // A single open segment: only its offset.
    TNLPath2d single(TNLPathMode::pmOpen, 0, 0);
    single.Add(0, 10);
    ExpectSegments(single.Equidistant(2), {{Line, {-2, 10}, {}, 1}});

    // The offsets miss each other (the offset circle is too small to reach the offset line):
    // the contour ends at that joint, without the offset of the last segment.
    TNLPath2d miss(TNLPathMode::pmOpen, 0, 0);
    miss.Add(10, 0);
    miss.Add(9, 1, 10, 2, CCW);          // a 45 degree left turn into an arc of radius sqrt(2)
    const TNLPath2d ended = miss.Equidistant(5);
    ExpectPoint(ended.GetStartPoint(), 0, 5);
    EXPECT_EQ(ended.GetCount(), 0);
    EXPECT_EQ(miss.GetTag(0), 1);
    EXPECT_EQ(miss.GetTag(1), 0);
}

TEST(TNLPath2d, CopiesShareSegmentsClonesDoNot)
{
    TNLPath2d path(TNLPathMode::pmOpen, 0, 0);
    path.Add(10, 0);
    TNLPath2d copy = path;
    copy.SetTag(0, 5);
    EXPECT_EQ(path.GetTag(0), 5);
    TNLPath2d clone = path.Clone();
    clone.SetTag(0, 6);
    EXPECT_EQ(path.GetTag(0), 5);
    EXPECT_TRUE((path & TNLLine2d(0, -1, 0, 1)).IsEmpty()); // path intersections are not computed
    TNLIntersectTyp typ = TNLIntersectTyp::Inside;
    path.Intersect(0, TNLLine2d(0, -1, 0, 1), typ);
    EXPECT_EQ(typ, TNLIntersectTyp::None);
}

} // namespace

} // namespace tnlpath2dtest
