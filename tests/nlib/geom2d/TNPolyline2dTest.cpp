/*
 * Checks the polyline: building and editing its vertices, the lines between neighbouring vertices,
 * length, distance to a point, and intersection with segments, infinite lines and other polylines.
 * The hook (0, 0), (10, 0), (10, 10) recurs because its inner vertex belongs to two lines, which
 * is where a crossing could be counted twice.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Geom2dTestUtil.h"
#include "nlib/geom2d/TNMatrix33.h"
#include "nlib/geom2d/TNPolyline2d.h"

using namespace nlib;
using geom2dtest::ExpectError;
using geom2dtest::ExpectPoints;
using geom2dtest::Points;
using geom2dtest::Pt;

namespace {

TEST(TNPolyline2d, BuildingFromValuesAndPoints)
{
    const TNPolyline2d odd{0.0, 0.0, 10.0, 0.0, 10.0}; // the trailing odd value is ignored
    ExpectPoints(Points(odd), {{0, 0}, {10, 0}});
    TNPolyline2d p{TNPoint2d(0, 0), TNPoint2d(1, 1)};
    // The two new vertices go before (1, 1). Copy(0, 1) then appends the first vertex again,
    // giving five vertices and so four lines.
    p.Insert(1, TNPolyline2d{5.0, 5.0, 6.0, 6.0});
    p.Add(p.Copy(0, 1));
    ExpectPoints(Points(p), {{0, 0}, {5, 5}, {6, 6}, {1, 1}, {0, 0}});
    EXPECT_TRUE(p.Contains(TNPoint2d(6.00005, 6)));
    EXPECT_EQ(p.GetLineCount(), 4);
    TNMatrix33 m;
    m.Move(1, 0);
    ExpectPoints(Points(odd * m), {{1, 0}, {11, 0}});
}

TEST(TNPolyline2d, SingleVertexHasNoLines)
{
    const TNPolyline2d single{TNPoint2d(2, 3)};
    EXPECT_EQ(single.GetLineCount(), 0);
    EXPECT_EQ(single.Length(), 0);
    // Without a line there is nothing to measure to, so the result is the largest double and not
    // the distance to the lone vertex.
    EXPECT_EQ(single.Distance(TNPoint2d(0, 0)), std::numeric_limits<double>::max());
    EXPECT_EQ(TNPolyline2d().GetLineCount(), 0);
    const TNPolyline2d two{0.0, 0.0, 3.0, 4.0};
    const QString message = QStringLiteral("invalid Lineindex");
    ExpectError([&] { (void)single.GetLine(0); }, message);
    // Two vertices form one line, so 0 is the only valid line index.
    ExpectError([&] { (void)two.GetLine(1); }, message);
    ExpectError([&] { (void)two.GetLine(-1); }, message);
    EXPECT_DOUBLE_EQ(two.Length(), 5);
}

TEST(TNPolyline2d, DistanceIsTheNearestLine)
{
    const TNPolyline2d hook{0.0, 0.0, 10.0, 0.0, 10.0, 10.0};
    EXPECT_DOUBLE_EQ(hook.Distance(TNPoint2d(5, 3)), 3);
    EXPECT_DOUBLE_EQ(hook.Distance(TNPoint2d(8, 5)), 2);
    // The nearest place is the end vertex (10, 10), not the extension of the line: offsets 3 and 4
    // give 5.
    EXPECT_DOUBLE_EQ(hook.Distance(TNPoint2d(13, 14)), 5);
    EXPECT_DOUBLE_EQ(hook.Length(), 20);
}

TEST(TNPolyline2d, CrossingsAtInnerVerticesAreReportedOnce)
{
    const TNPolyline2d hook{0.0, 0.0, 10.0, 0.0, 10.0, 10.0};
    // Operands appear in both orders, and the points come in the order of the hook's lines. For
    // example, the segment from (2, -1) to (12, 9) follows y = x - 3 and meets the hook at (3, 0),
    // then at (10, 7). The infinite line through (0, 10) and (10, -5) meets y = 0 at x = 20/3, but
    // is at y = -5 when x is 10 and so misses the second line.
    const struct {
        const char* what;
        TNPoint2dList found;
        std::vector<Pt> expected;
    } cases[] = {
        {"segment through the inner vertex", hook & TNLine2d(5, -5, 15, 5), {{10, 0}}},
        {"segment crossing both lines", hook & TNLine2d(5, 5, 15, -5), {{10, 0}}},
        {"segment crossing in line order", TNLine2d(2, -1, 12, 9) & hook, {{3, 0}, {10, 7}}},
        {"segment ending at the last vertex", hook & TNLine2d(10, 10, 20, 20), {{10, 10}}},
        {"infinite line through the inner vertex", hook & TNInfiniteLine2d(0, -10, 20, 10), {{10, 0}}},
        {"infinite line crossing both", TNInfiniteLine2d(0, -3, 1, -2) & hook, {{3, 0}, {10, 7}}},
        {"infinite line crossing once", TNInfiniteLine2d(0, 10, 10, -5) & hook, {{20.0 / 3, 0}}},
        {"polylines sharing a vertex", hook & TNPolyline2d{5.0, -5.0, 10.0, 0.0, 15.0, -5.0}, {{10, 0}}},
        {"polylines crossing twice", hook & TNPolyline2d{5.0, -1.0, 5.0, 1.0, 11.0, 1.0}, {{5, 0}, {10, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Infinite lines at 45 degrees carry the nine-decimal quarter turn: about 6e-9 off.
        ExpectPoints(Points(c.found), c.expected, 1e-8);
    }
}

} // namespace
