/*
 * Checks where circles, lines and arcs meet, and in which order the points come back. The operator
 * & yields an array of no, one or two points, which a helper compares by position, so a swapped
 * pair fails. For two circles the order follows from the operands, for a line from its start
 * point. Arcs store their angles and direction but meet other shapes as whole circles.
 */
#include <gtest/gtest.h>

#include <vector>

#include "nlib/math/TNLArc2d.h"
#include "nlib/math/TNLCircle2d.h"

using namespace nlib;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tnlcircle2dtest {

namespace {

void ExpectPoints(const TNLPoint2dArray& actual, const std::vector<TNLPoint2d>& expected)
{
    // The assertion leaves only this helper, yet that keeps the loop from reading past the end of
    // either list when the counts differ.
    ASSERT_EQ(actual.Length(), static_cast<int>(expected.size()));
    for (int i = 0; i < actual.Length(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].X, expected[i].X, 1e-9);
        EXPECT_NEAR(actual[i].Y, expected[i].Y, 1e-9);
    }
}

TEST(TNLCircle2d, CirclesMeetLeftPointFirst)
{
    // With radii 5 and centres 8 apart, the points lie 4 along the centre line and sqrt(25 - 16) =
    // 3 to either side. Left is seen from the first centre towards the second, so swapping the
    // operands swaps the points. Circles with the same centre give no points, even when they
    // coincide.
    const struct { TNLCircle2d a, b; std::vector<TNLPoint2d> points; } cases[] = {
        {{0, 0, 5}, {8, 0, 5}, {{4, 3}, {4, -3}}},
        {{8, 0, 5}, {0, 0, 5}, {{4, -3}, {4, 3}}},     // left of the other centre line
        {{0, 0, 5}, {0, 8, 5}, {{-3, 4}, {3, 4}}},
        {{0, 0, 5}, {10, 0, 5}, {{5, 0}}},             // touching
        {{0, 0, 5}, {10 + 5e-7, 0, 5}, {{5.00000025, 0}}}, // touching within 1e-6: on the centre line
        {{0, 0, 5}, {11, 0, 5}, {}},
        {{0, 0, 10}, {5, 0, 5}, {{10, 0}}},            // the smaller one touching from inside
        {{0, 0, 5}, {5, 0, 10}, {{-5, 0}}},            // the same pair the other way round
        {{0, 0, 5}, {1, 0, 1}, {}},                    // one inside the other
        {{2, 2, 5}, {2, 2, 5}, {}},                    // same centre
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.a.M.X << "," << c.a.M.Y << " R" << c.a.R << ") & (" << c.b.M.X
                                        << "," << c.b.M.Y << " R" << c.b.R << ")");
        ExpectPoints(c.a & c.b, c.points);
    }
}

TEST(TNLCircle2d, LineMeetsCircleNearerStartFirst)
{
    const TNLCircle2d circle(0, 0, 5);
    // The line from -1,3 to 1,3 ends inside the circle but still gives both points: -4,3 is 3 away
    // from its start and 4,3 is 5 away, so -4,3 comes first.
    const struct { TNLLine2d line; std::vector<TNLPoint2d> points; } cases[] = {
        {{-10, 3, 10, 3}, {{-4, 3}, {4, 3}}},
        {{10, 3, -10, 3}, {{4, 3}, {-4, 3}}},
        {{-1, 3, 1, 3}, {{-4, 3}, {4, 3}}},          // the infinite line counts
        {{-10, 5, 10, 5}, {{0, 5}}},                 // touching
        {{-10, 6, 10, 6}, {}},
        {{3, 3, 3, 3}, {}},                          // no length
        {{3, -10, 3, 10}, {{3, -4}, {3, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line.A.X << "," << c.line.A.Y << " - " << c.line.B.X << "," << c.line.B.Y);
        ExpectPoints(circle & c.line, c.points);
        // Swapping the operands keeps the order here, since the line's start decides it and not
        // the side of the operator.
        ExpectPoints(c.line & circle, c.points);
    }
}

TEST(TNLCircle2d, RadiusIsNeverNegative)
{
    EXPECT_EQ(TNLCircle2d(1, 2, -3).R, 3);
    EXPECT_EQ(TNLArc2d::Create(1, 2, -3, 0, 90, TNLRotDir::rdCW).R(), 3);
}

TEST(TNLArc2d, AnglesAndIntersectionsUseTheFullCircle)
{
    const TNLArc2d quarter = TNLArc2d::Create(TNLPoint2d(0, 0), 5, 0, 90, TNLRotDir::rdCCW);
    // The arc spans only 0 to 90 degrees, yet -5,0 is among the points. A caller who wants points
    // on the arc itself has to compare them with PhiFrom, PhiTo and RotDir.
    ExpectPoints(quarter & TNLLine2d(-10, 0, 10, 0), {{-5, 0}, {5, 0}});
    ExpectPoints(TNLLine2d(-10, 0, 10, 0) & quarter, {{-5, 0}, {5, 0}});
    ExpectPoints(quarter & TNLCircle2d(8, 0, 5), {{4, 3}, {4, -3}});
    ExpectPoints(TNLCircle2d(8, 0, 5) & quarter, {{4, -3}, {4, 3}});
    ExpectPoints(quarter & TNLArc2d::Create(8, 0, 5, 170, 190, TNLRotDir::rdCW), {{4, 3}, {4, -3}});

    const TNLArc2d degrees = TNLArc2d::Create(1, 1, 2, -90, 450, TNLRotDir::rdCW);
    EXPECT_EQ(degrees.PhiFrom.FRadiant, -90 * 0.017453292519943295); // not normalised
    EXPECT_EQ(degrees.PhiTo.FRadiant, 450 * 0.017453292519943295);
    EXPECT_EQ(degrees.RotDir, TNLRotDir::rdCW);
    EXPECT_TRUE(degrees.M() == TNLPoint2d(1, 1));

    const TNLArc2d vectors = TNLArc2d::Create(0, 0, 1, TNLVector2d{0, -1}, TNLVector2d{-1, 0}, TNLRotDir::rdCCW);
    // Each vector counts by its direction: the start angle must equal Phi of 0,-1 to the last bit,
    // and -1,0 gives pi.
    EXPECT_EQ(vectors.PhiFrom.FRadiant, TNLVector2d({0, -1}).Phi().FRadiant);
    EXPECT_DOUBLE_EQ(vectors.PhiTo.FRadiant, 3.141592653589793);
}

} // namespace

} // namespace tnlcircle2dtest
