/*
 * Checks the point list through its public calls: growth, range copies and deletes, insertion,
 * value copies, tolerant search and index errors. Most tests start from Five(), whose points (i,
 * 10 * i) show in their coordinates which index they came from. Whole contents are compared
 * through Points and ExpectPoints.
 */
#include <gtest/gtest.h>

#include "Geom2dTestUtil.h"
#include "nlib/geom2d/TNPoint2dList.h"

using namespace nlib;
using geom2dtest::ExpectPoints;
using geom2dtest::Points;

namespace {

TNPoint2dList Five()
{
    TNPoint2dList list;
    for (int i = 0; i < 5; ++i)
        list.Add(i, 10 * i);
    return list;
}

TEST(TNPoint2dList, GrowingShrinkingAndCopying)
{
    TNPoint2dList grown;
    // Writing index 5 of an empty list grows it to six points; the gap 0 to 4 is filled with (0,
    // 0).
    grown.SetPoint(5, TNPoint2d(7, 8));
    ExpectPoints(Points(grown), {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {7, 8}});
    grown.SetCount(2);
    ExpectPoints(Points(grown), {{0, 0}, {0, 0}});
    EXPECT_EQ(TNPoint2dList(3).GetCount(), 3);

    TNPoint2dList five = Five();
    five.Delete(5); // one past the end: nothing
    EXPECT_EQ(five.GetCount(), 5);
    ExpectPoints(Points(five.Copy(2)), {{2, 20}, {3, 30}, {4, 40}});
    ExpectPoints(Points(five.Copy(1, 2)), {{1, 10}, {2, 20}});
    // The second argument is a count: indices 1, 2 and 3 go, 0 and 4 stay.
    five.Delete(1, 3);
    ExpectPoints(Points(five), {{0, 0}, {4, 40}});
}

TEST(TNPoint2dList, InsertKeepsTheOrderOfInsertedPoints)
{
    TNPoint2dList list = Five();
    TNPoint2dArray added{{100, 0}, {200, 0}};
    list.Insert(1, added);
    // An index equal to the count is valid and appends.
    list.Insert(list.GetCount(), 9, 9);
    ExpectPoints(Points(list), {{0, 0}, {100, 0}, {200, 0}, {1, 10}, {2, 20}, {3, 30}, {4, 40}, {9, 9}});

    TNPoint2dList self = Five().Copy(0, 2);
    self.Insert(1, self); // inserting a list into itself inserts its former points
    ExpectPoints(Points(self), {{0, 0}, {0, 0}, {1, 10}, {1, 10}});
    self.Add(self);
    EXPECT_EQ(self.GetCount(), 8);
}

TEST(TNPoint2dList, CopiesAreIndependent)
{
    const TNPoint2dList original = Five();
    TNPoint2dList copy = original;
    copy.SetPoint(0, TNPoint2d(-1, -1));
    copy.Add(5, 50);
    EXPECT_EQ(original.GetCount(), 5);
    EXPECT_EQ(original.GetPoint(0).X, 0);
    const TNPoint2dArray array = original;
    EXPECT_EQ(array.size(), 5);
}

TEST(TNPoint2dList, ContainsUsesThePointTolerance)
{
    const TNPoint2dList list = Five();
    // Each coordinate is 0.00005 from point 3, inside the tolerance; the next probe is 0.0002 off
    // in X alone and misses.
    EXPECT_TRUE(list.Contains(TNPoint2d(3.00005, 29.99995)));
    EXPECT_FALSE(list.Contains(TNPoint2d(3.0002, 30)));
    EXPECT_FALSE(TNPoint2dList().Contains(TNPoint2d()));
}

TEST(TNPoint2dList, IndicesOutsideRaise)
{
    TNPoint2dList list = Five();
    // Five points allow indices 0 to 4, but Insert also takes 5, so its row uses 6. Delete(3, 3)
    // would reach index 5, and so would Copy(4, 2).
    const struct {
        const char* what;
        std::function<void()> call;
    } cases[] = {
        {"get past end", [&] { list.GetPoint(5); }},
        {"get negative", [&] { list.GetPoint(-1); }},
        {"insert past end", [&] { list.Insert(6, TNPoint2d()); }},
        {"delete negative", [&] { list.Delete(-1); }},
        {"delete range", [&] { list.Delete(3, 3); }},
        {"copy range", [&] { list.Copy(4, 2); }},
        {"negative count", [&] { list.SetCount(-1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(c.call(), EArgumentOutOfRange);
    }
    EXPECT_EQ(list.GetCount(), 5);
    geom2dtest::ExpectError<EArgumentOutOfRange>([&] { list.GetPoint(7); }, QStringLiteral("Point index 7 out of range (Count 5)"));
}

} // namespace
