/*
 * Checks how 2D points compare, convert, measure and rotate, and how an array of them shares its
 * storage. Most tests run a table of cases through one loop, with SCOPED_TRACE naming the failing
 * row. Rotation changes a point in place, so the loop works on copies of the table's points. The
 * array test is one sequence: each step relies on which holders still share elements after the
 * steps before it.
 */
#include <gtest/gtest.h>

#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLPoint2d.h"
#include "nlib/math/TNLPoint2dArray.h"

using namespace nlib;

namespace {

TEST(TNLPoint2d, EqualityIsWithinOneMillionth)
{
    EXPECT_TRUE(TNLPoint2d(1, 1) == TNLPoint2d(1 + 5e-7, 1));
    EXPECT_FALSE(TNLPoint2d(1, 1) == TNLPoint2d(1 + 2e-6, 1));
    EXPECT_TRUE(TNLPoint2d(1, 1) != TNLPoint2d(1, 1 - 2e-6));
    EXPECT_TRUE(TNLPoint2d(1e9, 0) != TNLPoint2d(1e9 + 1e-3, 0)); // absolute, not relative
}

TEST(TNLPoint2d, IntegerPointsRoundHalvesToEven)
{
    // Both signs of a half are covered: 2.5 goes down to 2 but 3.5 goes up to 4, so neither
    // truncation nor rounding away from zero would pass.
    const struct { double x, y; int ix, iy; } cases[] = {
        {2.5, -2.5, 2, -2}, {3.5, -3.5, 4, -4}, {0.49999, 1.50001, 0, 2}, {-0.5, 0.5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const TPoint p = TNLPoint2d(c.x, c.y);
        EXPECT_EQ(p.X, c.ix);
        EXPECT_EQ(p.Y, c.iy);
    }
    const TNLPoint2d back = TPoint{-7, 12};
    EXPECT_EQ(back.X, -7);
    EXPECT_EQ(back.Y, 12);
}

TEST(TNLPoint2d, ConversionsWithVectorsDoNotNormalise)
{
    const TNLPoint2d p = TNLVector2d{3, 4};
    EXPECT_EQ(p.X, 3);
    const TNLVector2d v = static_cast<TNLVector2d>(TNLPoint2d(3, 4));
    EXPECT_EQ(v.Y, 4);
    EXPECT_EQ(TNLPoint2d(3, 4).Length(), 5);
    EXPECT_EQ(TNLPoint2d(1, 1).Distance(TNLPoint2d(4, 5)), 5);
    EXPECT_EQ((TNLPoint2d(1, 2) - TNLPoint2d(4, 6)).Length(), 5);
}

TEST(TNLPoint2d, RotationsTurnCounterClockwise)
{
    const struct { TNLPoint2d p, pm; double deg; TNLPoint2d expected; } cases[] = {
        {{1, 0}, {0, 0}, 90, {0, 1}},
        {{0, 2}, {0, 0}, -90, {2, 0}},
        {{2, 1}, {1, 1}, 180, {0, 1}},
        {{3, 1}, {1, 1}, 450, {1, 3}},
        {{5, 5}, {5, 5}, 45, {5, 5}},   // the centre itself stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.X << "," << c.p.Y << " by " << c.deg);
        TNLPoint2d p = c.p;
        p.RotateDeg(c.pm, c.deg);
        EXPECT_NEAR(p.X, c.expected.X, 1e-14);
        EXPECT_NEAR(p.Y, c.expected.Y, 1e-14);
        // The overload taking separate coordinates must give bit-identical results, hence
        // EXPECT_EQ here and a tolerance only against the ideal values.
        TNLPoint2d q = c.p;
        q.RotateDeg(c.pm.X, c.pm.Y, c.deg);
        EXPECT_EQ(q.X, p.X);
        EXPECT_EQ(q.Y, p.Y);
    }
    TNLPoint2d centre(5, 5);
    // The point is passed as its own centre, so the rotation must cope with an argument that is
    // the object being changed.
    centre.RotateDeg(centre, 45);
    EXPECT_EQ(centre.X, 5); // exactly, not up to rounding
    EXPECT_EQ(centre.Y, 5);
    TNLPoint2d origin(0, 3);
    origin.RotateRad(TNLPoint2d(), cPi / 2);
    EXPECT_NEAR(origin.X, -3, 1e-14);
}

TEST(TNLPoint2d, PointAngles)
{
    EXPECT_EQ(PointAngleRad(TNLPoint2d(2, 3), TNLPoint2d(2, 3)), 0);
    EXPECT_EQ(PointAngleRad(TNLPoint2d(2, 3), TNLPoint2d(2, 9)), cHalfPi); // the double quarter turn here
    // The direction (1, -1) is -45 degrees, reported as 360 - 45 = 315 rather than as a negative
    // angle.
    EXPECT_DOUBLE_EQ(PointAngleDeg(TNLPoint2d(1, 1), TNLPoint2d(2, 0)), 315);
}

TEST(TNLPoint2dArray, CopiesShareElementsUntilTheLengthChanges)
{
    TNLPoint2dArray a{{1, 1}, {2, 2}};
    TNLPoint2dArray b = a;
    b[0] = TNLPoint2d(9, 9);
    EXPECT_EQ(a[0].X, 9);          // element writes are seen by every holder

    b.Add(TNLPoint2d(3, 3));       // a length change gives b its own elements
    EXPECT_EQ(a.Length(), 2);
    EXPECT_EQ(b.Length(), 3);
    // After the split this write reaches only b; a[0] stays 9 because that write came while both
    // still shared.
    b[1] = TNLPoint2d(7, 7);
    EXPECT_EQ(a[1].X, 2);

    TNLPoint2dArray c = a.Copy();
    c[0] = TNLPoint2d(0, 0);
    EXPECT_EQ(a[0].X, 9);

    TNLPoint2dArray d = a;
    d.SetLength(0);
    EXPECT_EQ(a.Length(), 2);
    EXPECT_TRUE(d.IsEmpty());
    // Growing again from length 0 does not bring back the old (2, 2).
    d.SetLength(2);
    EXPECT_EQ(d[1].X, 0);          // new elements are zero
}

} // namespace
