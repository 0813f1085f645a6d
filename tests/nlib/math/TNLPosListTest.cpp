/*
 * Checks a list of positions that re-sorts itself after each change unless an update bracket is
 * open. Brackets nest, and the sort waits until the outermost one closes; Delete and Iterate must
 * also leave no bracket open when they throw. Sorting keeps duplicates, which go only when
 * ClearEquals is called. Searches and text output are tested on lists already in order, so
 * expected indices refer to sorted positions, not to the order of insertion.
 */
#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <limits>
#include <vector>

#include "nlib/util/Exception.h"
#include "nlib/math/TNLPosList.h"
#include "nlib/util/Format.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

using Positions = std::vector<double>;

TEST(TNLPosList, AddingSortsButKeepsDuplicatesUntilClearEquals)
{
    TNLPosList list;
    list.Add(5);
    list.Add(1);
    list.Add(3);
    EXPECT_EQ(list.Positions(), (Positions{1, 3, 5}));
    list.Add(1);
    EXPECT_EQ(list.Positions(), (Positions{1, 1, 3, 5}));
    list.ClearEquals();
    EXPECT_EQ(list.Positions(), (Positions{1, 3, 5}));

    list.Add({9, -2});
    list.Add(TNLPosList{4, 0});
    EXPECT_EQ(list.Positions(), (Positions{-2, 0, 1, 3, 4, 5, 9}));
    // The source is the list being extended, so the call must add the original seven positions
    // once and not run on into those it has just added.
    list.Add(list); // adding itself doubles every position
    EXPECT_EQ(list.GetCount(), 14);
    EXPECT_EQ(list.GetItem(1), -2);

    // Only one of the two copies of -2 goes, so the first position stays -2. Thirteen remain,
    // which makes index 13 the first one past the end.
    list.Delete(0);
    EXPECT_EQ(list.GetFirst(), -2);
    EXPECT_EQ(list.GetLast(), 9);
    EXPECT_THROW(list.Delete(13), EArgumentOutOfRange);
    EXPECT_THROW(list.Delete(-1), EArgumentOutOfRange);
    EXPECT_FALSE(list.IsUpdating()); // the failed call closed its bracket
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    // An empty list answers 0 for both ends instead of throwing, so a caller must check the count
    // to tell this from a real position 0.
    EXPECT_EQ(list.GetFirst(), 0);
    EXPECT_EQ(list.GetLast(), 0);
}

TEST(TNLPosList, ClearEqualsUsesTheToleranceOfThePredecessorKept)
{
    // In the second row 5e-13 and 1e-12 are dropped as equal to 0. Next, 1.5e-12 is too far from 0
    // and is kept, and 2.2e-12 is then dropped against it. Comparing with the direct neighbour
    // instead would drop 1.5e-12 too, as it is only 5e-13 from 1e-12.
    const struct { const char* name; Positions in, out; } cases[] = {
        {"relative default tolerance", {1000, 1000 + 1e-10, 1000.001}, {1000, 1000.001}},
        {"each is compared with the position kept before it", {0, 5e-13, 1e-12, 1.5e-12, 2.2e-12}, {0, 1.5e-12}},
        {"nothing to remove", {1, 2, 3}, {1, 2, 3}},
        {"single", {4}, {4}},
        {"empty", {}, {}},
        {"all equal", {7, 7, 7, 7}, {7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TNLPosList list(c.in);
        list.ClearEquals();
        EXPECT_EQ(list.Positions(), c.out);
    }
}

TEST(TNLPosList, UpdateBracketsDelayTheSort)
{
    TNLPosList list;
    list.BeginUpdate();
    list.BeginUpdate();
    list.Add(3);
    list.Add(1);
    list.Add(2);
    EXPECT_TRUE(list.IsUpdating());
    EXPECT_EQ(list.Positions(), (Positions{3, 1, 2}));
    list.EndUpdate();
    EXPECT_EQ(list.Positions(), (Positions{3, 1, 2})); // still inside the outer bracket
    list.EndUpdate();
    EXPECT_FALSE(list.IsUpdating());
    EXPECT_EQ(list.Positions(), (Positions{1, 2, 3}));

    // An unmatched EndUpdate must not leave the list unable to sort afterwards.
    list.EndUpdate();
    EXPECT_EQ(list.UpdateCount(), 0);
    list.Add(0);
    EXPECT_EQ(list.GetFirst(), 0);
}

TEST(TNLPosList, NearestPrefersTheFirstOfEquallyNearPositions)
{
    const TNLPosList list{3, 1};
    // The list is sorted to 1, 3, so index 0 means 1. Position 2 is equally far from both and
    // takes the lower index.
    const struct { double pos; int index; double nearest; } cases[] = {
        {2, 0, 1}, {2.1, 1, 3}, {-100, 0, 1}, {100, 1, 3}, {3, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pos);
        EXPECT_EQ(list.IndexOfNearest(c.pos), c.index);
        EXPECT_EQ(list.Nearest(c.pos), c.nearest);
    }
    // An empty list has no nearest position and throws, unlike GetFirst and GetLast, which return
    // 0.
    EXPECT_THROW(TNLPosList().Nearest(1), Exception);
    try {
        TNLPosList().IndexOfNearest(1);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Empty PosList"_s);
    }
    // No position is nearer than the largest finite distance: the wanted position is returned.
    const TNLPosList inf{std::numeric_limits<double>::infinity()};
    // The index -1 means nothing was found, so it must be checked before being used as an index.
    EXPECT_EQ(inf.IndexOfNearest(0), -1);
    EXPECT_EQ(inf.Nearest(5), 5);
}

TEST(TNLPosList, IterateWritesBackStopsOnAbortAndSortsAgain)
{
    TNLPosList list{1, 2, 3, 4};
    int calls = 0;
    list.Iterate([&calls](double& pos, bool& abort) {
        ++calls;
        // 1 becomes 9 and 2 becomes 8, which aborts. The value set in the aborting call is kept, 3
        // and 4 stay untouched, and 9, 8, 3, 4 is then sorted.
        pos = 10 - pos;
        abort = pos == 8; // after the second position
    });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(list.Positions(), (Positions{3, 4, 8, 9}));
    EXPECT_FALSE(list.IsUpdating());

    // A failing method leaves the bracket closed and the list sorted.
    EXPECT_THROW(list.Iterate([](double& pos, bool&) {
        // 3 becomes -3 and passes; 4 becomes -4 and throws. The change made before the throw stays
        // in the list: there is no rollback.
        pos = -pos;
        if (pos < -3.5)
            throw Exception(u"stop"_s);
    }), Exception);
    EXPECT_FALSE(list.IsUpdating());
    EXPECT_EQ(list.Positions(), (Positions{-4, -3, 8, 9}));
}

TEST(TNLPosList, OperatorsAndCopiesOfLists)
{
    TNLPosList a{5, 1};
    a.BeginUpdate();
    const TNLPosList copy = a; // a copy keeps the open bracket
    EXPECT_TRUE(copy.IsUpdating());
    // Create takes over the positions but starts with no open bracket, unlike the copy above.
    const TNLPosList fresh = TNLPosList::Create(a);
    EXPECT_FALSE(fresh.IsUpdating());
    a.EndUpdate();

    const Positions more{4, 0};
    EXPECT_EQ((a + 3.0).Positions(), (Positions{1, 3, 5}));
    EXPECT_EQ((3.0 + a).Positions(), (Positions{1, 3, 5}));
    EXPECT_EQ((a + more).Positions(), (Positions{0, 1, 4, 5}));
    EXPECT_EQ((more + a).Positions(), (Positions{0, 1, 4, 5}));
    // Sums keep duplicates, just as Add does.
    EXPECT_EQ((a + a).Positions(), (Positions{1, 1, 5, 5}));
    EXPECT_EQ(a.Positions(), (Positions{1, 5})); // operands unchanged
    EXPECT_EQ(static_cast<Positions>(a), (Positions{1, 5}));
    EXPECT_EQ(TNLPosList(2.5).Positions(), (Positions{2.5}));
}

TEST(TNLPosList, NaNDoesNotBreakTheSort)
{
    // NaN compares false with every number, which breaks the ordering a standard sort requires.
    // The list has to order it explicitly, here behind all the numbers: 1, 2, 3, NaN, NaN.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TNLPosList list{3, nan, 1, nan, 2};
    ASSERT_EQ(list.GetCount(), 5);
    EXPECT_EQ(list.GetItem(0), 1);
    EXPECT_EQ(list.GetItem(2), 3);
    EXPECT_TRUE(std::isnan(list.GetLast()));
}

TEST(TNLPosList, TextShowsTheCountAndAtMostTenPositions)
{
    const TFormatSettings& de = TFormatSettings::DeDE();
    EXPECT_EQ((TNLPosList{100, 250.5, 400}).ToText(de), u"3[100,00; 250,50; 400,00]"_s);
    EXPECT_EQ(TNLPosList().ToText(de), u"0[]"_s);
    // -0.125 is exact in binary, so this is a true tie, and it rounds away from zero to -0.13.
    EXPECT_EQ((TNLPosList{-0.125}).ToText(TFormatSettings::EnUS()), u"1[-0.13]"_s);

    TNLPosList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve.Add(i);
    EXPECT_EQ(twelve.ToText(de), u"12[1,00; 2,00; 3,00; 4,00; 5,00; 6,00; 7,00; 8,00; 9,00; 10,00; ...]"_s);
    // Ten positions is the boundary: all fit, so no ellipsis is added.
    TNLPosList ten;
    for (int i = 1; i <= 10; ++i)
        ten.Add(i);
    EXPECT_TRUE(ten.ToText(de).endsWith(u"10,00]"_s));
}

} // namespace
