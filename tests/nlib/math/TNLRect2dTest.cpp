/*
 * Exercises a rectangle stored as four double edges: collecting bounding boxes, measuring, point
 * and overlap checks, fitting an inner rectangle, margins and rounding. The operations do not
 * share one vertical direction: union, measures and Normalize take Top as the larger y, the margin
 * operators take it as the smaller. ExpectRect compares the edges in the order left, top, right,
 * bottom, which is also the order of the braces in the tables.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "nlib/core/NLib5Types.h"
#include "nlib/math/TNLRect2d.h"

using namespace nlib;

namespace {

// EXPECT_DOUBLE_EQ accepts a difference of up to four units in the last place, so computed edges
// need not match bit for bit.
void ExpectRect(const TNLRect2d& r, double left, double top, double right, double bottom)
{
    EXPECT_DOUBLE_EQ(r.Left, left);
    EXPECT_DOUBLE_EQ(r.Top, top);
    EXPECT_DOUBLE_EQ(r.Right, right);
    EXPECT_DOUBLE_EQ(r.Bottom, bottom);
}

TEST(TNLRect2d, InvalidRectangleIsTheEmptyBoundingBox)
{
    TNLRect2d box;
    box.MakeInvalid();
    EXPECT_TRUE(box.IsInvalid());
    EXPECT_FALSE(box.IsValid());
    // An invalid box is the neutral start for a union: the first point or rectangle replaces it
    // entirely, and no stray zero edge is drawn in.
    ExpectRect(box | TNLPoint2d(2, 3), 2, 3, 2, 3);
    ExpectRect(box | TNLRect2d(0, 10, 5, 0), 0, 10, 5, 0);
    ExpectRect(TNLRect2d(0, 10, 5, 0) | box, 0, 10, 5, 0);
    ExpectRect((box | TNLPoint2d(2, 3)) | TNLPoint2d(-1, 7), -1, 7, 2, 3);
    ExpectRect(TNLRect2d(0, 10, 5, 0) | TNLRect2d(3, 20, 8, -5), 0, 20, 8, -5);

    // One marked edge is enough: DBL_MIN in Left or DBL_MAX in Bottom. A rectangle of zeros is
    // valid although it has no area.
    const struct { TNLRect2d r; bool invalid; } cases[] = {
        {{DBL_MIN, 1, 2, 0}, true},        // the older marker
        {{0, 1, 2, DBL_MAX}, true},
        {{0, -DBL_MAX, 2, 0}, false},      // only the positive largest value marks
        {{0, 0, 0, 0}, false},
        {{-DBL_MIN, 1, 2, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r.Left << "," << c.r.Top << "," << c.r.Right << "," << c.r.Bottom);
        EXPECT_EQ(c.r.IsInvalid(), c.invalid);
    }
    // Clear gives a valid rectangle, so a bounding box has to be started with MakeInvalid instead.
    box.Clear();
    EXPECT_TRUE(box.IsValid());
}

TEST(TNLRect2d, MeasuresTakeTopAsTheLargerY)
{
    const TNLRect2d r = TNLRect2d::Create(0, 10, 20, 0);
    EXPECT_EQ(r.GetWidth(), 20);
    EXPECT_EQ(r.GetHeight(), 10);
    EXPECT_EQ(r.Ratio(), 2);
    EXPECT_DOUBLE_EQ(r.Diagonal(), std::sqrt(500.0));
    EXPECT_TRUE(r.CenterPoint() == TNLPoint2d(10, 5));
    EXPECT_TRUE(r.GetLeftBottom() == TNLPoint2d(0, 0));
    EXPECT_TRUE(r.GetRightTop() == TNLPoint2d(20, 10));
    EXPECT_TRUE(r.GetBottomCenter() == TNLPoint2d(10, 0));
    EXPECT_TRUE(r.GetTopCenter() == TNLPoint2d(10, 10));
    EXPECT_TRUE(r.GetLeftCenter() == TNLPoint2d(0, 5));
    EXPECT_TRUE(r.GetRightCenter() == TNLPoint2d(20, 5));
    // A height of 0 gives the ratio 0 instead of a division by zero.
    EXPECT_EQ(TNLRect2d(0, 5, 20, 5).Ratio(), 0);
    EXPECT_EQ(TNLRect2d(0, 0, 20, 10).Ratio(), 2);   // Y down: |width / height|

    TNLRect2d swapped(20, 0, 0, 10);
    swapped.Normalize();
    ExpectRect(swapped, 0, 10, 20, 0);
}

TEST(TNLRect2d, ContainsExcludesLeftAndBottomEdges)
{
    // Right and top edges belong to the rectangle, left and bottom ones do not, so a point on the
    // common edge of two neighbours lies in one of them. With exchanged edges position counts and
    // not the field: x = 20 is inside although it is stored in Left.
    const TNLRect2d r(0, 10, 20, 0);
    const TNLRect2d exchanged(20, 0, 0, 10);
    const struct { TNLRect2d rect; double x, y; bool inside; } cases[] = {
        {r, 0, 5, false}, {r, 20, 5, true}, {r, 10, 0, false}, {r, 10, 10, true},
        {r, 10, 5, true}, {r, -1, 5, false}, {r, 10, 10.000001, false},
        {exchanged, 10, 5, true}, {exchanged, 0, 5, false}, {exchanged, 20, 5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " in " << c.rect.Left << "," << c.rect.Top);
        EXPECT_EQ(c.rect.Contains(c.x, c.y), c.inside);
        EXPECT_EQ(c.rect.Contains(TNLPoint2d(c.x, c.y)), c.inside);
    }
}

TEST(TNLRect2d, IntersectsCountsTouchingEdges)
{
    // Unlike Contains, this counts all edges: sharing the single corner 10,10 is enough to meet.
    const TNLRect2d a(0, 10, 10, 0);
    const struct { TNLRect2d b; bool meets; } cases[] = {
        {{10, 20, 20, 10}, true},      // corner
        {{10.5, 20, 20, 10}, false},
        {{2, 8, 4, 6}, true},          // inside
        {{20, 20, 10, 10}, true},      // exchanged edges are normalised
        {{0, -1, 10, -5}, false},      // below
        {{-5, 15, 15, -5}, true},      // around
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b.Left << "," << c.b.Top << "," << c.b.Right << "," << c.b.Bottom);
        EXPECT_EQ(a.IntersectsWith(c.b), c.meets);
        // Asked in both directions, as the answer must not depend on which rectangle is the
        // caller.
        EXPECT_EQ(c.b.IntersectsWith(a), c.meets);
    }
}

TEST(TNLRect2d, InnerRectanglesArePlacedByAlignment)
{
    const TNLRect2d r(0, 10, 20, 0);
    const TNLRect2d yDown(0, 0, 20, 10);
    const struct { TNLRect2d rect; char kind; double ratio; TNLAlign align; TNLRect2d expected; } cases[] = {
        {r, 'H', 4, TNLAlign::aCenter, {0, 7.5, 20, 2.5}},
        {r, 'H', 4, TNLAlign::aLeftTop, {0, 10, 20, 5}},
        {r, 'H', 4, TNLAlign::aRightBottom, {0, 5, 20, 0}},
        {r, 'V', 1, TNLAlign::aLeftTop, {0, 10, 10, 0}},
        {r, 'V', 1, TNLAlign::aCenterBottom, {5, 10, 15, 0}},
        {r, 'V', 1, TNLAlign::aRightCenter, {10, 10, 20, 0}},
        {r, 'I', 1, TNLAlign::aCenter, {5, 10, 15, 0}},   // narrower than the rectangle: full height
        {r, 'I', 4, TNLAlign::aCenter, {0, 7.5, 20, 2.5}}, // wider: full width
        {yDown, 'H', 4, TNLAlign::aCenter, {0, 2.5, 20, 7.5}}, // the sign keeps it inside
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " ratio " << c.ratio << " align " << static_cast<int>(c.align));
        const TNLRect2d inner = c.kind == 'H'   ? c.rect.HoriInnerRect(c.ratio, c.align)
                                : c.kind == 'V' ? c.rect.VertInnerRect(c.ratio, c.align)
                                                : c.rect.InnerRect(c.ratio, c.align);
        ExpectRect(inner, c.expected.Left, c.expected.Top, c.expected.Right, c.expected.Bottom);
    }
}

TEST(TNLRect2d, MarginOperatorsTakeTopAsTheSmallerY)
{
    const TNLRect2d page(0, 0, 100, 200);
    const TNLRect2d margins(10, 20, 10, 20);
    // Subtracting margins moves every edge inwards and adding them moves it outwards: 200 - 20 =
    // 180 at the bottom. A plain number acts as the same margin on all sides, whereas a point
    // shifts the whole rectangle.
    ExpectRect(page - margins, 10, 20, 90, 180);
    ExpectRect(page + margins, -10, -20, 110, 220);
    ExpectRect(page + 5, -5, -5, 105, 205);
    ExpectRect(page - 5, 5, 5, 95, 195);
    ExpectRect(page + TNLPoint2d(1, 2), 1, 2, 101, 202);
    ExpectRect(page - TNLPoint2d(1, 2), -1, -2, 99, 198);
}

TEST(TNLRect2d, RoundingAndIntegerRectangles)
{
    // Converting to integers and Round treat halves differently: 2.5 becomes 2 here but 3 in
    // Round(0) below.
    const TRect t = TNLRect2d(2.5, 3.5, -2.5, 0.49);
    EXPECT_EQ(t, (TRect{2, 4, -2, 0}));   // halves to even
    ExpectRect(TRect{1, 2, 3, 4}, 1, 2, 3, 4);
    ExpectRect(TNLRect2d::Create(TPoint{1, 2}, TPoint{3, 4}), 1, 2, 3, 4);
    TNLRect2d r(2.5, -2.5, 0.125, 1250);
    r.Round(0);
    ExpectRect(r, 3, -3, 0, 1250);        // halves away from zero
    // The argument of Round is a power of ten, so -2 means hundredths. 0.125 is exact in binary
    // and therefore a true half, which goes to 0.13.
    TNLRect2d d(0.125, -0.125, 1.0049, 7);
    d.Round(-2);
    ExpectRect(d, 0.13, -0.13, 1, 7);
}

} // namespace
