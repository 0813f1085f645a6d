#include <gtest/gtest.h>

#include "Geom2dTestUtil.h"
#include "nlib/geom2d/TNPath2d.h"

using namespace nlib;
using geom2dtest::Pt;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace equidistanttest {

namespace {

// One offset segment as seen through the contour's accessors.
struct Seg {
    bool line;
    Pt pa, pe;
    Pt pm; // arcs only
    double r;
    TNRotDir dir;
};

Seg L(Pt pa, Pt pe) { return {true, pa, pe, {0, 0}, 0, TNRotDir::CCW}; }
Seg A(Pt pa, Pt pe, Pt pm, double r, TNRotDir dir) { return {false, pa, pe, pm, r, dir}; }

template <class Contour>
void ExpectSegments(const Contour& c, const std::vector<Seg>& expected)
{
    ASSERT_EQ(c.GetCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < c.GetCount(); ++i) {
        SCOPED_TRACE(testing::Message() << "segment " << i);
        const Seg& e = expected[i];
        EXPECT_EQ(c.GetSegment(i).IsLine(), e.line);
        EXPECT_NEAR(c.GetPa(i).X, e.pa.x, 1e-6);
        EXPECT_NEAR(c.GetPa(i).Y, e.pa.y, 1e-6);
        EXPECT_NEAR(c.GetPe(i).X, e.pe.x, 1e-6);
        EXPECT_NEAR(c.GetPe(i).Y, e.pe.y, 1e-6);
        if (!e.line && !c.GetSegment(i).IsLine()) {
            EXPECT_NEAR(c.GetPm(i).X, e.pm.x, 1e-6);
            EXPECT_NEAR(c.GetPm(i).Y, e.pm.y, 1e-6);
            EXPECT_NEAR(c.GetArc(i).R, e.r, 1e-6);
            EXPECT_EQ(c.GetRotDir(i), e.dir);
        }
    }
}

template <class Contour>
void ExpectTags(const Contour& c)
{
    for (int i = 0; i < c.GetCount(); ++i)
        EXPECT_EQ(c.GetSegment(i).FTag, i + 1) << "segment " << i;
}

TNArea2d Square() { return TNArea2d(TNPoint2dArray{{0, 0}, {10, 0}, {10, 10}, {0, 10}}); }

TEST(Equidistant, SquareInwardAndOutward)
{
    const auto ccw = TNRotDir::CCW;
    const struct {
        const char* what;
        double d;
        std::vector<Seg> expected;
    } cases[] = {
        {"inside: inner corners cut", 1, {L({1, 9}, {1, 1}), L({1, 1}, {9, 1}), L({9, 1}, {9, 9}), L({9, 9}, {1, 9})}},
        {"outside: outer corners joined by quarter arcs",
         -1,
         {L({-1, 10}, {-1, 0}), A({-1, 0}, {0, -1}, {0, 0}, 1, ccw), L({0, -1}, {10, -1}), A({10, -1}, {11, 0}, {10, 0}, 1, ccw),
          L({11, 0}, {11, 10}), A({11, 10}, {10, 11}, {10, 10}, 1, ccw), L({10, 11}, {0, 11}),
          A({0, 11}, {-1, 10}, {0, 10}, 1, ccw)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TNArea2d square = Square();
        ExpectSegments(square.Equidistant(c.d), c.expected);
        ExpectTags(square);
    }
}

TEST(Equidistant, LShapedPathBothSides)
{
    const struct {
        const char* what;
        double d;
        Pt start;
        std::vector<Seg> expected;
    } cases[] = {
        {"left: the inner corner is cut", 1, {0, 1}, {L({0, 1}, {9, 1}), L({9, 1}, {9, 10})}},
        {"right: a join arc round the corner",
         -1,
         {0, -1},
         {L({0, -1}, {10, -1}), A({10, -1}, {11, 0}, {10, 0}, 1, TNRotDir::CCW), L({11, 0}, {11, 10})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TNPath2d hook(TNPoint2dArray{{0, 0}, {10, 0}, {10, 10}});
        const TNPath2d offset = hook.Equidistant(c.d);
        EXPECT_NEAR(offset.StartPoint().X, c.start.x, 1e-12);
        EXPECT_NEAR(offset.StartPoint().Y, c.start.y, 1e-12);
        ExpectSegments(offset, c.expected);
        ExpectTags(hook);
        EXPECT_TRUE(hook.GetPe(1) == TNPoint2d(10, 10)); // the source keeps its geometry
    }
}

TEST(Equidistant, ArcsKeepTheirCentre)
{
    // A line, then a CCW quarter arc of radius 10 about (10, 10), then a line upwards.
    TNPath2d path(0, 0);
    path.AddAbs(10, 0);
    path.AddAbs(TNPoint2d(20, 10), TNPoint2d(10, 10), TNRotDir::CCW);
    path.AddAbs(20, 20);
    const auto ccw = TNRotDir::CCW;
    ExpectSegments(path.Equidistant(1), {L({0, 1}, {10, 1}), A({10, 1}, {19, 10}, {10, 10}, 9, ccw), L({19, 10}, {19, 20})});
    ExpectSegments(path.Equidistant(-2), {L({0, -2}, {10, -2}), A({10, -2}, {22, 10}, {10, 10}, 12, ccw), L({22, 10}, {22, 20})});

    // Two clockwise bumps about (5, -5) and (15, -5) meeting in a left turn at (10, 0): on the left
    // both offset circles grow to radius sqrt(50) + 1 and the corner is cut where they cross,
    // at the crossing nearer the corner.
    TNPath2d bumps(0, 0);
    bumps.AddAbs(TNPoint2d(10, 0), TNPoint2d(5, -5), TNRotDir::CW);
    bumps.AddAbs(TNPoint2d(20, 0), TNPoint2d(15, -5), TNRotDir::CW);
    const double r = std::sqrt(50.0) + 1;
    const double h = std::sqrt(r * r - 25);
    const double s = std::sqrt(0.5);
    ExpectSegments(bumps.Equidistant(1), {A({-s, s}, {10, -5 + h}, {5, -5}, r, TNRotDir::CW),
                                          A({10, -5 + h}, {20 + s, s}, {15, -5}, r, TNRotDir::CW)});
    // On the right the same corner is an outer one: a join arc about (10, 0).
    ExpectSegments(bumps.Equidistant(-1), {A({s, -s}, {10 - s, -s}, {5, -5}, r - 2, TNRotDir::CW),
                                           A({10 - s, -s}, {10 + s, -s}, {10, 0}, 1, TNRotDir::CCW),
                                           A({10 + s, -s}, {20 - s, -s}, {15, -5}, r - 2, TNRotDir::CW)});
}

TEST(Equidistant, ZeroDistanceAndEmptySources)
{
    TNArea2d square = Square();
    const TNArea2d copy = square.Equidistant(0);
    ASSERT_EQ(copy.GetCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(copy.GetLine(i) == square.GetLine(i));
    EXPECT_EQ(TNArea2d().Equidistant(3).GetCount(), 0);
    TNPath2d empty(2, 3);
    const TNPath2d offset = empty.Equidistant(1);
    EXPECT_EQ(offset.GetCount(), 0);
    EXPECT_TRUE(offset.StartPoint() == TNPoint2d(2, 3));
}

TEST(Equidistant, DistanceWithinTheZeroTestCopiesTheSource)
{
    for (const double d : {0.0, 1e-13, -1e-13}) {
        SCOPED_TRACE(d);
        // An offset is built afresh with AddAbs: tags 0 and arcs about a given centre.
        TNArea2d area = Square();
        area.SetTag(1, 7);
        const TNArea2d a = area.Equidistant(d);
        ASSERT_EQ(a.GetCount(), 4);
        EXPECT_EQ(a.GetSegment(1).FTag, 7);
        TNPath2d path(0, 0);
        path.AddAbs(10, 0, 5, TNRotDir::CCW);
        const TNPath2d p = path.Equidistant(d);
        ASSERT_EQ(p.GetCount(), 1);
        EXPECT_TRUE(p.GetSegment(0).FStates.Contains(TNSegmentState::CalcM));
    }
}

TEST(Equidistant, TagsGoToTheSourceNotToEarlierCopies)
{
    // Areas and paths copy their segments on assignment.
    TNArea2d square = Square();
    const TNArea2d before = square;
    (void)square.Equidistant(1);
    ExpectTags(square);
    for (int i = 0; i < before.GetCount(); ++i)
        EXPECT_EQ(before.GetSegment(i).FTag, 0) << "segment " << i;
}

TEST(Equidistant, DegenerateCornersAreSkippedNotFatal)
{
    // A repeated vertex (a line of zero length) and a contour that turns straight back.
    TNArea2d repeated(TNPoint2dArray{{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}});
    const TNArea2d r = repeated.Equidistant(1);
    EXPECT_GT(r.GetCount(), 0);
    ExpectTags(repeated);

    TNPath2d back(TNPoint2dArray{{0, 0}, {10, 0}, {5, 0}});
    const TNPath2d b = back.Equidistant(1);
    // The reversal is joined by a half circle about the turning point.
    ASSERT_EQ(b.GetCount(), 3);
    EXPECT_TRUE(b.GetPe(0) == TNPoint2d(10, 1));
    EXPECT_TRUE(b.GetPe(1) == TNPoint2d(10, -1));
    EXPECT_TRUE(b.GetPm(1) == TNPoint2d(10, 0));
    EXPECT_TRUE(b.GetPe(2) == TNPoint2d(5, -1));

    // Offsetting farther than short segments reach: inner corners without a crossing are skipped.
    TNArea2d small(TNPoint2dArray{{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    const TNArea2d s = small.Equidistant(3);
    EXPECT_EQ(s.GetCount(), 0); // every corner fails: the offset lines no longer meet
    ExpectTags(small);

    // An arc swallowed by the offset on its concave side.
    TNPath2d bump(0, 0);
    bump.AddAbs(TNPoint2d(2, 0), TNPoint2d(1, 0), TNRotDir::CW);
    bump.AddAbs(TNPoint2d(4, 0), TNPoint2d(3, 0), TNRotDir::CW);
    EXPECT_NO_THROW((void)bump.Equidistant(-5));
    ExpectTags(bump);
}

} // namespace

TEST(Equidistant, CornerTurningBelowAThousandthIsJoinedStraight)
{
    // Offset to the right of a path bending left by t rad at (20, 0): an outer corner whose join
    // sweeps t. Below 0.001 rad an arc would be drawn as a full circle round the corner, so the
    // join is the straight line between the two offset ends.
    const struct {
        const char* what;
        double turn;
        bool straight;
    } cases[] = {
        {"3e-4 rad: straight join", 3e-4, true},
        {"9e-4 rad: straight join", 9e-4, true},
        {"2e-3 rad: join arc", 2e-3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TNPoint2d end(20 + 20 * std::cos(c.turn), 20 * std::sin(c.turn));
        TNPath2d path(TNPoint2dArray{{0, 0}, {20, 0}, end});
        const TNPath2d offset = path.Equidistant(-1);
        const Pt qn{20 + std::sin(c.turn), -std::cos(c.turn)};
        const Pt last{end.X + std::sin(c.turn), end.Y - std::cos(c.turn)};
        ExpectSegments(offset, {L({0, -1}, {20, -1}),
                                c.straight ? L({20, -1}, qn) : A({20, -1}, qn, {20, 0}, 1, TNRotDir::CCW),
                                L(qn, last)});
        // Start, the two ends of the join, the end: no circle round the corner.
        EXPECT_EQ(offset.GetPolyline(TNDeg(0.5)).GetCount(), 4);
    }

    // The path of the fault report, and a closed area with such a joint: offset outwards, its
    // polyline stays within the source's bounds widened by 1.
    TNPath2d report(TNPoint2dArray{{0, 0}, {20, 0}, {40, 0.006}});
    EXPECT_EQ(report.Equidistant(-1).GetPolyline(TNDeg(0.5)).GetCount(), 4);
    TNArea2d area(TNPoint2dArray{{0, 0}, {20, 0}, {40, 0.006}, {40, 10}, {0, 10}});
    const TNPolyline2d outline = area.Equidistant(-1).GetPolyline(TNDeg(6));
    // Four quarter arcs of 15 chords each, the five sides and the straight join, the start.
    EXPECT_EQ(outline.GetCount(), 4 * 15 + 6 + 1);
    for (int i = 0; i < outline.GetCount(); ++i) {
        SCOPED_TRACE(testing::Message() << "point " << i);
        const TNPoint2d p = outline.GetPoint(i);
        EXPECT_TRUE(p.X >= -1 - 1e-9 && p.X <= 41 + 1e-9 && p.Y >= -1 - 1e-9 && p.Y <= 11 + 1e-9);
    }

    // A point-sized gap is not joined at all: a corner of 5e-5 rad offset by 1.
    TNPath2d tiny(TNPoint2dArray{{0, 0}, {20, 0}, {40, 20 * std::sin(5e-5)}});
    EXPECT_EQ(tiny.Equidistant(-1).GetCount(), 2);
}

} // namespace equidistanttest
