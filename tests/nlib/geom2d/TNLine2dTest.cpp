/*
 * Checks directed segments: their intersections, relative coordinates, distances, parallels and
 * transformation. Direction matters throughout, since left and right, equality and parallelism
 * depend on which end comes first. Zero-length segments get their own cases, because some
 * operations raise on them while others return an empty result or leave them unchanged.
 */
#include <gtest/gtest.h>

#include "Geom2dTestUtil.h"
#include "nlib/geom2d/TNLine2d.h"
#include "nlib/geom2d/TNMatrix33.h"

using namespace nlib;
using geom2dtest::ExpectError;
using geom2dtest::ExpectPoints;
using geom2dtest::Points;
using geom2dtest::Pt;

namespace {

TEST(TNLine2d, SegmentIntersections)
{
    // The tolerances differ by case. Ends closer than 1e-4 count as shared and yield self's own
    // end, so 10.00005 is reported as 10. A crossing may lie 1e-6 past an end and is then reported
    // where it is, not pulled back to the end. A zero-length other gives no point, even on the
    // line, whereas a zero-length self raises.
    const struct {
        const char* what;
        TNLine2d self, other;
        std::vector<Pt> expected;
    } cases[] = {
        {"crossing", {0, 0, 10, 0}, {5, -5, 5, 5}, {{5, 0}}},
        {"shared end point", {0, 0, 10, 0}, {10, 0, 10, 5}, {{10, 0}}},
        {"shared end within 1e-4", {0, 0, 10, 0}, {3, 3, 10.00005, 0}, {{10, 0}}},
        {"just past the end within 1e-6", {0, 0, 10, 0}, {10.000001, -1, 10.000001, 1}, {{10.000001, 0}}},
        {"past the end", {0, 0, 10, 0}, {10.0001, -1, 10.0001, 1}, {}},
        {"collinear overlap", {0, 0, 10, 0}, {2, 0, 12, 0}, {}},
        {"parallel", {0, 0, 10, 0}, {0, 1, 10, 1}, {}},
        {"touching with one end", {0, 0, 10, 0}, {3, 0, 3, 5}, {{3, 0}}},
        {"other entirely on one side", {0, 0, 10, 0}, {5, 1, 6, 5}, {}},
        {"crossing the line outside the other", {0, 0, 10, 0}, {20, -1, 20, 1}, {}},
        {"zero-length other", {0, 0, 10, 0}, {5, 0, 5, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectPoints(Points(c.self & c.other), c.expected, 1e-12);
    }
}

TEST(TNLine2d, RelativePositionsAndDistances)
{
    const TNLine2d line(0, 0, 10, 0);
    // Division gives coordinates relative to the segment, R along it and S across it, both divided
    // by its length of 10.
    const TNLineRelPoint2d rel = TNPoint2d(5, 5) / line;
    EXPECT_DOUBLE_EQ(rel.R, 0.5);
    EXPECT_DOUBLE_EQ(rel.S, 0.5); // left of the direction, in units of the length
    // Multiplication is the way back: 0.25 * 10 = 2.5 along, and -0.1 * 10 = -1, so to the right
    // of the direction.
    const TNPoint2d back = line * TNLineRelPoint2d(0.25, -0.1);
    EXPECT_DOUBLE_EQ(back.X, 2.5);
    EXPECT_DOUBLE_EQ(back.Y, -1);

    // Beyond the ends the distance is measured to the nearer end point: (13, -4) is (3, -4) away
    // from (10, 0), so 5 rather than 4.
    const struct {
        TNPoint2d p;
        double distance;
    } cases[] = {{{5, 5}, 5}, {{-3, 4}, 5}, {{13, -4}, 5}, {{10, 0}, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.X << ", " << c.p.Y);
        EXPECT_DOUBLE_EQ(line.Distance(c.p), c.distance);
    }
    // The foot would be at x = 15, past the end at 10, so the list is empty. An infinite line
    // would return that foot.
    EXPECT_TRUE(line.Perpendicular(TNPoint2d(15, 3)).isEmpty());
    ASSERT_EQ(line.Perpendicular(TNPoint2d(4, 3)).size(), 1);
    EXPECT_DOUBLE_EQ(line.Perpendicular(TNPoint2d(4, 3)).at(0).X, 4);
}

TEST(TNLine2d, ParallelMovesToTheLeft)
{
    TNLine2d line(0, 0, 10, 0);
    line.MoveParallel(2);
    EXPECT_TRUE(line == TNLine2d(0, 2, 10, 2));
    // Pointing up, left is towards negative X.
    EXPECT_TRUE(TNLine2d(0, 0, 0, 10).Parallel(1) == TNLine2d(-1, 0, -1, 10));
    TNLine2d zero(3, 3, 3, 3);
    // Without a direction the segment stays put; Parallel raises for the same input.
    zero.MoveParallel(2);
    EXPECT_TRUE(zero == TNLine2d(3, 3, 3, 3));
}

TEST(TNLine2d, ZeroLengthErrors)
{
    const TNLine2d zero(3, 3, 3, 3);
    ExpectError([&] { (void)zero.Parallel(2); }, QStringLiteral("invalid Line"));
    ExpectError([&] { (void)zero.Distance(TNPoint2d(1, 1)); }, QStringLiteral("invalid Line"));
    ExpectError([&] { (void)(TNPoint2d(1, 1) / zero); }, QStringLiteral("invalid Line"));
    ExpectError([&] { (void)zero.Intersect(TNLine2d(0, 0, 1, 1)); }, QStringLiteral("invalid Line"));
    // A shared end point is found before the length is needed.
    EXPECT_EQ(zero.Intersect(TNLine2d(3, 3, 5, 5)).GetCount(), 1);
}

TEST(TNLine2d, ParallelismIsOneSidedForOpposedSegments)
{
    const TNLine2d east(0, 0, 10, 0);
    const TNLine2d west(10, 1, 0, 1);
    EXPECT_TRUE(east.IsParallel(west));  // 0 + 180 = 180
    EXPECT_FALSE(west.IsParallel(east)); // 180 + 180 is not 0
    // The rise of 1e-5 over 10 is an angle of about 1e-6 and still passes; the next one, about
    // 1e-3, does not.
    EXPECT_TRUE(east.IsParallel(TNLine2d(0, 5, 10, 5.00001)));
    EXPECT_FALSE(east.IsParallel(TNLine2d(0, 5, 10, 5.01)));
}

TEST(TNLine2d, ConstructionTransformAndRotation)
{
    // Start point, length and angle: B is (1, 1) plus 2 units straight up.
    const TNLine2d polar(TNPoint2d(1, 1), 2, TNAngle(TNDeg(90)));
    EXPECT_NEAR(polar.B.X, 1, 1e-15);
    EXPECT_DOUBLE_EQ(polar.B.Y, 3);
    EXPECT_NEAR(polar.Phi().Rad(), 1.570796326, 1e-15);
    EXPECT_DOUBLE_EQ(polar.Length(), 2);
    // The same end points in reverse order are a different segment.
    EXPECT_FALSE(TNLine2d(0, 0, 1, 1) == TNLine2d(1, 1, 0, 0));
    TNMatrix33 m;
    m.Move(1, 0);
    EXPECT_TRUE(TNLine2d(0, 0, 1, 1) * m == TNLine2d(1, 0, 2, 1));
    TNLine2d r(1, 0, 2, 0);
    // The pivot is the segment's own start, so A stays and B turns from (2, 0) to (1, 1).
    r.Rotate(TNPoint2d(1, 0), TNAngle(TNDeg(90)));
    EXPECT_TRUE(r == TNLine2d(1, 0, 1, 1));
}

} // namespace
