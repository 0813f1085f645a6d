/*
 * Checks the 2D line, given by two points A and B, whose order gives it a direction. Crossings,
 * distances and perpendicular feet refer to the infinite line through the points, while the typed
 * intersection also reports where the crossing lies relative to the segment of the line it is
 * called on. Much of the attention goes to lines without length and to parallel lines, where a
 * division by zero threatens. The comparison of lines used for the expected values is itself
 * tolerant and sensitive to direction.
 */
#include <gtest/gtest.h>

#include "nlib/util/Exception.h"
#include "nlib/math/TNLLine2d.h"

using namespace nlib;

namespace {

// Turns the enumerator into text so that a failed comparison prints a name. A value outside the
// enumerators ends up at the question mark.
const char* TypName(TNLIntersectTyp t)
{
    switch (t) {
    case TNLIntersectTyp::None: return "None";
    case TNLIntersectTyp::Lower: return "Lower";
    case TNLIntersectTyp::Inside: return "Inside";
    case TNLIntersectTyp::Upper: return "Upper";
    case TNLIntersectTyp::Parallel: return "Parallel";
    }
    return "?";
}

// The type follows from the position along the calling line, 0 at A and 1 at B, both ends
// included. On the base line x = 20 lies at 2 and is Upper, x = -3 lies at -0.3 and is Lower. From
// (2.5, 2.5) to (4, 4) the crossing (2, 2) lies at -1/3, hence Lower. Parallel comes with the
// point (0, 0).
TEST(TNLLine2d, TypedIntersectionClassifiesOnThisLine)
{
    const TNLLine2d base(0, 0, 10, 0);
    const struct { TNLLine2d self, other; TNLIntersectTyp typ; TNLPoint2d p; } cases[] = {
        {base, {5, -5, 5, 5}, TNLIntersectTyp::Inside, {5, 0}},
        {base, {20, -1, 20, 1}, TNLIntersectTyp::Upper, {20, 0}},
        {base, {-3, -1, -3, 1}, TNLIntersectTyp::Lower, {-3, 0}},
        {base, {10, 4, 10, 3}, TNLIntersectTyp::Inside, {10, 0}},      // end point included
        {base, {0, 1, 0, 2}, TNLIntersectTyp::Inside, {0, 0}},         // outside the other line: still Inside
        {base, {0, 1, 10, 1}, TNLIntersectTyp::Parallel, {0, 0}},
        {base, {3, 0, 7, 0}, TNLIntersectTyp::Parallel, {0, 0}},       // on the same line
        {{2, 2, 4, 4}, {0, 4, 4, 0}, TNLIntersectTyp::Inside, {2, 2}},  // start point included
        {{2.5, 2.5, 4, 4}, {0, 4, 4, 0}, TNLIntersectTyp::Lower, {2, 2}},
        {{3, 3, 3, 3}, {0, 4, 4, 0}, TNLIntersectTyp::Parallel, {0, 0}}, // this line has no length
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.other.A.X << "," << c.other.A.Y << " - " << c.other.B.X << "," << c.other.B.Y);
        TNLIntersectTyp typ = TNLIntersectTyp::None;
        const TNLPoint2d p = c.self.Intersect(c.other, typ);
        EXPECT_STREQ(TypName(typ), TypName(c.typ));
        EXPECT_NEAR(p.X, c.p.X, 1e-12);
        EXPECT_NEAR(p.Y, c.p.Y, 1e-12);
        // The operator has no way to report a type, so it is compared only where a crossing
        // exists.
        if (typ != TNLIntersectTyp::Parallel) {
            const TNLPoint2d q = c.self & c.other;
            EXPECT_NEAR(q.X, c.p.X, 1e-12);
            EXPECT_NEAR(q.Y, c.p.Y, 1e-12);
        }
    }
}

// Without a type to return, the exception is the only sign that there is no crossing. A line of no
// length counts as parallel to any other, even if its point lies on that line.
TEST(TNLLine2d, UntypedIntersectionOfParallelLinesRaises)
{
    EXPECT_THROW(TNLLine2d(0, 0, 10, 0).Intersect(TNLLine2d(0, 1, 10, 1)), EZeroDivide);
    EXPECT_THROW(TNLLine2d(1, 1, 1, 1).Intersect(TNLLine2d(0, 0, 5, 5)), EZeroDivide);
    // Nearly parallel lines cross far away, without an error.
    const TNLPoint2d far = TNLLine2d(0, 0, 10, 0).Intersect(TNLLine2d(0, 1, 10, 1 - 1e-9));
    // The second line falls by 1e-9 over 10 units, so it needs 1e10 units to come down from 1.
    // Rounding of 1 - 1e-9 already shifts that by hundreds, hence the wide tolerance.
    EXPECT_NEAR(far.X, 1e10, 1e4);
}

// The test compares B - A of both lines component by component, so it is stricter than geometric
// parallelism: (1, 0) against (2, 0) or (-1, 0) is refused.
TEST(TNLLine2d, ParallelMeansTheSameDifferenceVector)
{
    const struct { TNLLine2d a, b; bool parallel; } cases[] = {
        {{0, 0, 1, 0}, {5, 5, 6, 5}, true},
        {{0, 0, 1, 0}, {0, 1, 2, 1}, false},        // other length
        {{0, 0, 1, 0}, {1, 1, 0, 1}, false},        // opposite sense
        {{0, 0, 1, 1}, {3, 3, 4 + 5e-7, 4}, true},  // within 1e-6
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b.A.X << "," << c.b.A.Y << " - " << c.b.B.X << "," << c.b.B.Y);
        EXPECT_EQ(c.a.IsParallel(c.b), c.parallel);
    }
}

// Left is seen looking from A to B. For the line going up from (0, 0) to (0, 10) the left normal
// is (-1, 0), so a distance of 2 moves x to -2; reversing the line or the sign of the distance
// moves it to the other side.
TEST(TNLLine2d, MoveParallelGoesToTheLeft)
{
    const struct { TNLLine2d line; double d; TNLLine2d expected; } cases[] = {
        {{0, 0, 10, 0}, 2, {0, 2, 10, 2}},
        {{0, 0, 0, 10}, 2, {-2, 0, -2, 10}},
        {{10, 0, 0, 0}, 2, {10, -2, 0, -2}},
        {{0, 0, 10, 0}, -1, {0, -1, 10, -1}},
        {{3, 4, 3, 4}, 5, {3, 4, 3, 4}},            // no length: unchanged
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.line.A.X << "," << c.line.A.Y << " - " << c.line.B.X << "," << c.line.B.Y << " by " << c.d);
        TNLLine2d l = c.line;
        l.MoveParallel(c.d);
        EXPECT_TRUE(l == c.expected);
    }
}

TEST(TNLLine2d, DistanceFootAndMeasures)
{
    const TNLLine2d l(0, 0, 2, 0);
    // The cross product is 2 * 3 = 6; divided by the line length 2 it gives 3.
    EXPECT_DOUBLE_EQ(l.Distance(TNLPoint2d(1, 3)), 3);   // in real units, not in line lengths
    EXPECT_DOUBLE_EQ(l.Distance(TNLPoint2d(7, -3)), 3);  // the infinite line
    // A line of no length acts as its single point: the offsets 3 and 4 give 5, and the foot of a
    // perpendicular is that point itself.
    EXPECT_DOUBLE_EQ(TNLLine2d(1, 1, 1, 1).Distance(TNLPoint2d(4, 5)), 5);
    const TNLPoint2d foot = TNLLine2d(0, 0, 2, 2).Perpendicular(TNLPoint2d(0, 2));
    EXPECT_DOUBLE_EQ(foot.X, 1);
    EXPECT_DOUBLE_EQ(foot.Y, 1);
    EXPECT_TRUE(TNLLine2d(1, 1, 1, 1).Perpendicular(TNLPoint2d(4, 5)) == TNLPoint2d(1, 1));

    EXPECT_DOUBLE_EQ(TNLLine2d(1, 1, 4, 5).Length(), 5);
    EXPECT_TRUE(TNLLine2d(1, 1, 4, 5).MidPoint() == TNLPoint2d(2.5, 3));
    EXPECT_FALSE(TNLLine2d(1, 1, 4, 5) == TNLLine2d(4, 5, 1, 1));  // reversed
    EXPECT_TRUE(TNLLine2d(1, 1, 4, 5) == TNLLine2d(1 + 5e-7, 1, 4, 5));
    // Adding or subtracting a point shifts both ends and leaves length and direction alone.
    EXPECT_TRUE(TNLLine2d(1, 1, 4, 5) + TNLPoint2d(1, -1) == TNLLine2d(2, 0, 5, 4));
    EXPECT_TRUE(TNLLine2d(1, 1, 4, 5) - TNLPoint2d(1, -1) == TNLLine2d(0, 2, 3, 6));
}

} // namespace
