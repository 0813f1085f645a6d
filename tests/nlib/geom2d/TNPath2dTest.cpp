/*
 * Checks paths made of a start point and a chain of lines and arcs. Tests build them from points
 * or by appending segments, then convert them to polylines and areas, intersect them with the
 * other shapes and provoke errors. Each segment begins where the previous one ends, so the start
 * point belongs to no segment's end; the intersection and area tests depend on that.
 */
#include <gtest/gtest.h>

#include "Geom2dTestUtil.h"
#include "nlib/geom2d/TNPath2d.h"

using namespace nlib;
using geom2dtest::ExpectError;
using geom2dtest::ExpectPoints;
using geom2dtest::Points;
using geom2dtest::Pt;

namespace {

// Two lines, right and then up; the first point is the start and not a segment of its own.
TNPath2d Hook() { return TNPath2d(TNPoint2dArray{{0, 0}, {10, 0}, {10, 10}}); }

TEST(TNPath2d, BuildingAndPolylines)
{
    TNPath2d path(0, 0);
    path.AddAbs(10, 0);
    path.AddAbs(20, 10, 10, TNRotDir::CCW);
    // Radius 10 and counter-clockwise put the centre left of the chord from (10, 0) to (20, 10),
    // which makes a quarter circle.
    EXPECT_TRUE(path.GetPm(1) == TNPoint2d(10, 10));
    const TNPolyline2d poly = path;
    // The start point, the end of the line, and 90 / 6 = 15 points on the arc.
    ASSERT_EQ(poly.GetCount(), 1 + 1 + 15);
    EXPECT_TRUE(poly.GetPoint(0) == TNPoint2d(0, 0));
    EXPECT_TRUE(poly.GetPoint(16) == TNPoint2d(20, 10));

    TNPath2d rel(1, 1);
    rel.AddRel(5, 0); // relative to the start point while empty
    EXPECT_TRUE(rel.GetLine(0) == TNLine2d(1, 1, 6, 1));
    // End point first, then centre, both relative to the last point (6, 1) and not to each other:
    // end (6, 5), centre (6, 3).
    rel.AddRel(TNPoint2d(0, 4), TNPoint2d(0, 2), TNRotDir::CW);
    EXPECT_TRUE(rel.GetPm(1) == TNPoint2d(6, 3));
    EXPECT_TRUE(rel.GetArc(1).PointB() == TNPoint2d(6, 5));

    EXPECT_EQ(TNPath2d(3, 3).GetPolyline(TNDeg(6)).GetCount(), 0); // no segment: not even the start
    TNPath2d cleared = Hook();
    cleared.Clear();
    // The last point falls back from (10, 10) to (0, 0), which is also where Hook starts.
    EXPECT_TRUE(cleared.LastPoint() == TNPoint2d(0, 0));
    EXPECT_EQ(TNPath2d(TNPoint2dArray{}).GetCount(), 0);
}

TEST(TNPath2d, ErrorTexts)
{
    // The cases share this path and run in order, so the counts build on each other. A bad radius
    // is refused before anything is added and leaves 2 segments. The chord of 10 exceeds the
    // diameter of 8, but that error comes after the segment has been appended, so the count is 3.
    TNPath2d path = Hook();
    const struct {
        const char* what;
        std::function<void()> call;
        QString message;
        int countAfter;
    } cases[] = {
        {"zero radius", [&] { path.AddAbs(0, 0, 0, TNRotDir::CCW); }, QStringLiteral("Path Error: Radius <= 0"), 2},
        {"tiny radius", [&] { path.AddRel(1, 1, 1e-13, TNRotDir::CW); }, QStringLiteral("Path Error: Radius <= 0"), 2},
        {"chord longer than the diameter", [&] { path.AddRel(0, 10, 4, TNRotDir::CW); }, QStringLiteral("Arc Error: R<L"), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectError(c.call, c.message);
        EXPECT_EQ(path.GetCount(), c.countAfter);
    }
    const QString unit = QStringLiteral("Assertion fehlgeschlagen (N6.Math.Geom2d.Path.pas, Zeile %1)");
    // Segment 0 is a straight line and has no arc data. The three accessors raise the same text
    // with a different number each, so the numbers are part of what is tested.
    ExpectError<EAssertionFailed>([&] { (void)path.GetArc(0); }, unit.arg(398));
    ExpectError<EAssertionFailed>([&] { (void)path.GetR(0); }, unit.arg(411));
    ExpectError<EAssertionFailed>([&] { (void)path.GetRotDir(0); }, unit.arg(418));
}

TEST(TNPath2d, IntersectionsDropTheStartPoint)
{
    const TNPath2d line(TNPoint2dArray{{0, 0}, {10, 0}});
    const TNPath2d hook = Hook();
    TNPath2d arcPath(0, 0);
    arcPath.AddAbs(20, 0, 10, TNRotDir::CW); // upper half circle about (10, 0)
    // Points come in the order of the path, whichever operand stands first: hook enters the square
    // at (5, 0) and leaves it at (10, 5). The inner vertex (10, 0) ends one segment and starts the
    // next, yet is reported once. On the arc, y = 6 gives x = 10 -+ 8, so 2 and 18.
    const struct {
        const char* what;
        TNPoint2dList found;
        std::vector<Pt> expected;
    } cases[] = {
        {"crossing on the start point", line & TNInfiniteLine2d(0, -1, 0, 1), {}},
        {"crossing inside", line & TNInfiniteLine2d(5, -1, 5, 1), {{5, 0}}},
        {"crossing on the end point", line & TNInfiniteLine2d(10, -1, 10, 1), {{10, 0}}},
        {"inner vertex once", hook & TNLine2d(5, -5, 15, 5), {{10, 0}}},
        {"circle", TNCircle2d(10, 5, 3) & hook, {{10, 2}, {10, 8}}},
        {"arc segment", arcPath & TNInfiniteLine2d(0, 6, 1, 6), {{2, 6}, {18, 6}}},
        {"arc segment and segment", TNLine2d(10, -5, 10, 20) & arcPath, {{10, 10}}},
        {"other path", hook & TNPath2d(TNPoint2dArray{{5, 5}, {15, 5}, {15, -5}}), {{10, 5}}},
        {"area", hook & TNArea2d(TNPoint2dArray{{5, -5}, {15, -5}, {15, 5}, {5, 5}}), {{5, 0}, {10, 5}}},
        {"area first", TNArea2d(TNPoint2dArray{{5, -5}, {15, -5}, {15, 5}, {5, 5}}) & hook, {{5, 0}, {10, 5}}},
        {"polyline", hook & TNPolyline2d{5.0, 5.0, 15.0, 5.0, 15.0, -5.0}, {{10, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectPoints(Points(c.found), c.expected, 1e-6);
    }
}

TEST(TNPath2d, ConversionsWithAreas)
{
    const TNArea2d area = Hook();
    // The open path gains a closing line from its last point back to its start.
    ASSERT_EQ(area.GetCount(), 3);
    EXPECT_TRUE(area.GetLine(2) == TNLine2d(10, 10, 0, 0));
    EXPECT_TRUE(area.GetLine(0) == TNLine2d(0, 0, 10, 0));

    const TNArea2d triangle(TNPoint2dArray{{0, 0}, {10, 0}, {10, 10}});
    const TNPath2d path = triangle;
    ASSERT_EQ(path.GetCount(), 3);
    // An area made from points becomes a path that starts at the last point, so its segment 0 is
    // the closing line. The area made from Hook above has the closing line last, so segment
    // numbers depend on how an area was made.
    EXPECT_TRUE(path.StartPoint() == TNPoint2d(10, 10));
    EXPECT_TRUE(path.GetPe(2) == TNPoint2d(10, 10));
    EXPECT_TRUE(path.GetLine(0) == TNLine2d(10, 10, 0, 0));

    // Arcs survive both ways unchanged.
    TNPath2d bent(0, 0);
    // The chord of 10 equals the diameter, the longest that radius 5 allows, so the centre is the
    // chord's midpoint (5, 0).
    bent.AddAbs(10, 0, 5, TNRotDir::CCW);
    const TNArea2d closed = bent;
    // The arc plus the closing line.
    ASSERT_EQ(closed.GetCount(), 2);
    EXPECT_TRUE(closed.GetPm(0) == TNPoint2d(5, 0));
    EXPECT_EQ(closed.GetRotDir(0), TNRotDir::CCW);
    EXPECT_EQ(TNPath2d(TNArea2d()).GetCount(), 0);
}

} // namespace
