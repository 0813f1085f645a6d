#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "Geom2dTestUtil.h"
#include "nlib/geom2d/Geom2dConstants.h"
#include "nlib/geom2d/TNCircle2d.h"
#include "nlib/geom2d/TNInfiniteLine2d.h"
#include "nlib/geom2d/TNMatrix33.h"

using namespace nlib;
using geom2dtest::ExpectError;
using geom2dtest::ExpectPoints;
using geom2dtest::Points;

namespace {

TEST(TNInfiniteLine2d, CanonicalForm)
{
    const double q = geom2d::cQuarterPi;
    const struct {
        const char* what;
        TNPoint2d a, b;
        TNPoint2d ca, cb;
    } cases[] = {
        {"diagonal", {1, 1}, {2, 2}, {0, 0}, {std::cos(q), std::sin(q)}},
        {"diagonal reversed", {2, 2}, {1, 1}, {0, 0}, {std::cos(q), std::sin(q)}},
        {"vertical", {3, 5}, {3, 9}, {3, 0}, {3, 1}},
        {"horizontal", {2, 4}, {7, 4}, {0, 4}, {1, 4}},
        {"falling", {0, 2}, {2, 0}, {2, 0}, {2 - std::sqrt(0.5), std::sqrt(0.5)}},
        {"steep downward", {5, 0}, {4, -10}, {5, 0}, {5 + 1 / std::sqrt(101.0), 10 / std::sqrt(101.0)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TNInfiniteLine2d line(c.a, c.b);
        EXPECT_NEAR(line.A.X, c.ca.X, 1e-6);
        EXPECT_NEAR(line.A.Y, c.ca.Y, 1e-6);
        EXPECT_NEAR(line.B.X, c.cb.X, 1e-6);
        EXPECT_NEAR(line.B.Y, c.cb.Y, 1e-6);
    }
    EXPECT_TRUE(TNInfiniteLine2d(1, 1, 2, 2) == TNInfiniteLine2d(2, 2, 1, 1));
    EXPECT_TRUE(TNInfiniteLine2d(TNLine2d(0, 0, 5, 5)) == TNInfiniteLine2d(TNPoint2d(-3, -3), TNAngle(TNDeg(225))));
}

TEST(TNInfiniteLine2d, NearlyHorizontalLineStaysWhereItIs)
{
    // Their angles snap to 0 or to pi, both of which reduce to a horizontal direction: pointing
    // right there is no X-axis crossing to anchor on, pointing left the crossing lies far away.
    const struct {
        const char* what;
        TNInfiniteLine2d line;
    } cases[] = {
        {"rising to the right", {0, 5, 1000, 5.05}},
        {"rising, given right to left", {1000, 5.05, 0, 5}},
        {"falling to the right", {0, 5, 1000, 4.95}},
        {"falling, given right to left", {1000, 4.95, 0, 5}},
        {"through a point at 180.003 degrees", {TNPoint2d(3, 5), TNAngle(TNDeg(180.003))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.line.A.X, 0, 1e-12);
        EXPECT_NEAR(c.line.A.Y, 5, 1e-3);
        EXPECT_NEAR(c.line.B.X - c.line.A.X, 1, 1e-12);
        EXPECT_NEAR(c.line.B.Y, c.line.A.Y, 1e-12);
        EXPECT_EQ(c.line.Intersect(TNInfiniteLine2d(0, 0, 1, 0)).GetCount(), 0);
        ExpectPoints(Points(c.line.Intersect(TNInfiniteLine2d(3, 0, 3, 1))), {{3, c.line.A.Y}}, 1e-12);
    }
    EXPECT_TRUE(TNInfiniteLine2d(0, 5, 1000, 5.05) == TNInfiniteLine2d(1000, 5.05, 0, 5));
}

TEST(TNInfiniteLine2d, LineKeepsItsExactDirectionWhicheverWayItIsGiven)
{
    // A line rising by 1.5e-4 crosses the X axis 666,667 units away: any turn about that
    // crossing shows at the circle. Its cuts lie at x = +-30/sqrt(1 + 2.25e-8), y = 100 + 1.5e-4 x
    // (to 1e-8: the far anchor leaves the stored direction that much rounding).
    const double x = 30 / std::sqrt(1 + 2.25e-8);
    const std::vector<geom2dtest::Pt> cuts = {{-x, 100 - 1.5e-4 * x}, {x, 100 + 1.5e-4 * x}};
    const TNCircle2d circle(0, 100, 30);
    const TNPoint2d p(60, 100.009);
    const TNPoint2d q(-60, 99.991);
    const struct {
        const char* what;
        TNPoint2d a, b;
    } orders[] = {{"right to left", p, q}, {"left to right", q, p}};
    for (const auto& o : orders) {
        SCOPED_TRACE(o.what);
        ExpectPoints(Points(circle & TNInfiniteLine2d(o.a, o.b)), cuts, 1e-8);
        ExpectPoints(Points(circle & TNLine2d(o.a, o.b)), o.a.X > 0 ? std::vector{cuts[1], cuts[0]} : cuts, 1e-8);
        ExpectPoints(Points(TNInfiniteLine2d(o.a, o.b) & TNInfiniteLine2d(20, -5, 20, 5)), {{20, 100.003}}, 1e-8);
    }
    // Both orders are the same line: the same stored points, bit for bit.
    const TNInfiniteLine2d pq(p, q);
    const TNInfiniteLine2d qp(q, p);
    EXPECT_EQ(pq.A.X, qp.A.X);
    EXPECT_EQ(pq.B.X, qp.B.X);
    EXPECT_EQ(pq.B.Y, qp.B.Y);
    EXPECT_NEAR(std::hypot(pq.DX(), pq.DY()), 1, 1e-9);
}

TEST(TNInfiniteLine2d, BothPointOrdersCrossAlike)
{
    // Lines through points up to 1e4 from the origin: reversing the points of either line moves
    // no crossing, with another line or with a circle.
    std::mt19937 rng(48);
    std::uniform_real_distribution<double> coord(-1e4, 1e4);
    const auto point = [&] { return TNPoint2d(coord(rng), coord(rng)); };
    int crossings = 0;
    for (int i = 0; i < 2000; ++i) {
        const TNPoint2d a = point(), b = point(), c = point(), d = point();
        SCOPED_TRACE(testing::Message() << "case " << i);
        const TNPoint2dList forward = TNInfiniteLine2d(a, b) & TNInfiniteLine2d(c, d);
        const TNPoint2dList backward = TNInfiniteLine2d(b, a) & TNInfiniteLine2d(d, c);
        ASSERT_EQ(forward.GetCount(), backward.GetCount());
        if (forward.GetCount() == 1 && std::fabs(forward.GetPoint(0).X) < 1e4 && std::fabs(forward.GetPoint(0).Y) < 1e4) {
            ++crossings;
            EXPECT_NEAR(forward.GetPoint(0).X, backward.GetPoint(0).X, 1e-9);
            EXPECT_NEAR(forward.GetPoint(0).Y, backward.GetPoint(0).Y, 1e-9);
        }
        const TNCircle2d circle(c, 1e4 * std::fabs(coord(rng)) / 1e4);
        ExpectPoints(Points(circle & TNInfiniteLine2d(a, b)), Points(circle & TNInfiniteLine2d(b, a)), 1e-9);
    }
    EXPECT_GT(crossings, 100);
}

TEST(TNInfiniteLine2d, UndefinedLineErrors)
{
    const QString undefined = QStringLiteral("undefined InfiniteLine");
    ExpectError([] { (void)TNInfiniteLine2d(1, 1, 1, 1); }, undefined);
    ExpectError([] { (void)TNInfiniteLine2d(TNLine2d(2, 2, 2, 2)); }, undefined);
    TNMatrix33 collapse;
    collapse.Scale(0, 0);
    ExpectError([&] { (void)(TNInfiniteLine2d(0, 0, 1, 1) * collapse); }, undefined);
    // Non-finite points have no direction: an error, not an endless angle reduction.
    ExpectError([] { (void)TNInfiniteLine2d(0, 0, 1, 1).Parallel(std::numeric_limits<double>::infinity()); }, undefined);
}

TEST(TNInfiniteLine2d, Intersections)
{
    const TNInfiniteLine2d x(0, 0, 1, 0);
    ExpectPoints(Points(x & TNInfiniteLine2d(1, 1, 2, 2)), {{0, 0}}, 1e-9);
    ExpectPoints(Points(TNInfiniteLine2d(0, 3, 1, 3) & TNInfiniteLine2d(5, -1, 5, 1)), {{5, 3}}, 1e-12);
    EXPECT_EQ((x & TNInfiniteLine2d(0, 1, 1, 1)).GetCount(), 0);
    // With segments: crossings beyond the ends are kept only within 1e-6.
    ExpectPoints(Points(x & TNLine2d(4, -1, 4, 1)), {{4, 0}}, 1e-12);
    ExpectPoints(Points(TNLine2d(4, 0, 4, 1) & x), {{4, 0}}, 1e-12);
    EXPECT_EQ((x & TNLine2d(4, 0.0000005, 4, 1)).GetCount(), 0); // both ends strictly above
    EXPECT_EQ((x & TNLine2d(0, 0, 10, 0)).GetCount(), 0); // parallel
    EXPECT_EQ((TNInfiniteLine2d(0, 0, 1, 1) & TNLine2d(5, 0, 5, 0)).GetCount(), 0);
}

TEST(TNInfiniteLine2d, DistancesFeetAndParallels)
{
    const TNInfiniteLine2d line(0, 0, 10, 0);
    EXPECT_DOUBLE_EQ(line.Perpendicular(15, 3).X, 15);
    EXPECT_DOUBLE_EQ(line.Perpendicular(15, 3).Y, 0);
    EXPECT_DOUBLE_EQ(line.Distance(15, -3), 3);
    const TNInfiniteLine2d diagonal(1, 1, 2, 2);
    EXPECT_NEAR(diagonal.Distance(TNPoint2d(0, 2)), std::sqrt(2.0), 1e-8);
    // Parallel goes to the left of the canonical direction and is canonical again.
    const TNInfiniteLine2d up = TNInfiniteLine2d(3, 5, 3, 9).Parallel(2);
    EXPECT_TRUE(up == TNInfiniteLine2d(1, 0, 1, 1));
    TNInfiniteLine2d moved = line;
    moved.MoveParallel(2);
    EXPECT_TRUE(moved == TNInfiniteLine2d(0, 2, 1, 2));
    TNInfiniteLine2d shifted = TNInfiniteLine2d(3, 5, 3, 9);
    shifted.Move(0, 4); // not made canonical again
    EXPECT_DOUBLE_EQ(shifted.A.Y, 4);
}

} // namespace
