/*
 * Checks sampled functions and the intervals that supply their positions. An approximation
 * function interpolates between its samples in list order, a linear interval spaces its positions
 * evenly, and a pipe dimension interval picks sizes from the document's list between two links.
 * The fixture builds a fresh sample document for each test, fills the dimension list first and
 * then links the bounds, since the links point at entries of that list. Later tests change the
 * list or the links and watch when the interval's cached selection follows, and the last one sends
 * everything through a save and a load.
 */
#include <gtest/gtest.h>

#include "tdb40/BasicDataSample.h"
#include "TestSupport.h"
#include "nlib/math/TSIUnitExpression.h"
#include "tdb40/TDB40Func.h"
#include "tdb40/grunddaten/TDB40Dimension.h"

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace tdb40;

namespace {

using TSamples = std::vector<std::pair<double, double>>;

// Samples go in exactly as given, unsorted and with repeated X values kept, because the order of
// the list is part of what Fx is tested for.
void Fill(TTDB40ApproximationFunc& f, const TSamples& samples)
{
    for (const auto& [x, y] : samples) {
        TTDB40Sample* s = f.Add();
        s->SetX(x);
        s->SetY(y);
    }
}

TEST(TDB40Func, FxInterpolatesInListOrder)
{
    struct Case {
        TSamples samples;
        double x;
        double expected;
    };
    // Between two samples the result is linear: at 15 it is 1 + (15 - 10) / (20 - 10) * (3 - 1) =
    // 2. Outside the range, with a single sample or with none, it is 0. At a doubled X the later
    // sample counts, so 10 gives 4 and not 1. In the unsorted list the last X is 5, which is why 7
    // gives 0 although the pair 0 to 10 spans it, while 4 still gives 4.
    const Case cases[] = {
        {{{10, 1}, {20, 3}}, 15, 2},
        {{{10, 1}, {20, 3}}, 10, 1},
        {{{10, 1}, {20, 3}}, 20, 3},
        {{{10, 1}, {20, 3}}, 9.999, 0},
        {{{10, 1}, {20, 3}}, 20.001, 0},
        {{{10, 1}, {20, 3}}, 20 - 1e-14, 3}, // equal to the last X within the tolerance
        {{{10, 5}}, 10, 0},
        {{}, 0, 0},
        {{{10, 1}, {10, 4}, {20, 6}}, 10, 4},
        {{{0, 0}, {10, 10}, {5, 100}}, 7, 0},
        {{{0, 0}, {10, 10}, {5, 100}}, 4, 4},
        {{{0, 2}, {5, 7}, {5, 9}, {10, 9}}, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", " << c.samples.size() << " samples");
        TTDB40ApproximationFunc f;
        Fill(f, c.samples);
        EXPECT_DOUBLE_EQ(f.Fx(c.x), c.expected);
    }
}

TEST(TDB40Func, SamplesAndTheValueWithItsUnit)
{
    TTDB40ApproximationFunc f;
    f.SetUnitExpr(u"mm"_s);
    Fill(f, {{10, 1}, {20, 3}});
    const nlib::TSIValue v = f.GetSIValue(15);
    EXPECT_DOUBLE_EQ(v.Value, 2);
    EXPECT_TRUE(v.UnitExpr == nlib::TSIUnitExpression(u"mm"));
    // List indices start at 0, so item 1 is the second sample. Whole numbers appear in the name
    // without decimals.
    EXPECT_EQ(f.GetListItem(1)->Name(), u"20 -> 3"_s);
    TTDB40Sample fraction;
    fraction.SetX(2.5);
    fraction.SetY(-0.125);
    // The name uses a decimal comma and keeps the three decimals of -0.125 unrounded.
    EXPECT_EQ(fraction.Name(), u"2,5 -> -0,125"_s);
}

TEST(TDB40Func, LinearIntervalPositions)
{
    TTDB40LinearInterval interval;
    EXPECT_EQ(interval.Name(), u"Intervall"_s);
    interval.SetMin(0);
    interval.SetMax(100);
    interval.SetIntervalCount(5);
    std::vector<double> xs;
    for (int32_t i = 0; i < interval.IntervalCount(); ++i)
        xs.push_back(interval.GetX(i));
    // Both ends count as positions, so five positions make four steps: (100 - 0) / (5 - 1) = 25.
    EXPECT_EQ(xs, (std::vector<double>{0, 25, 50, 75, 100}));
    // The position is computed as Min + index * step, here 0 + 6 * 25, even though the last
    // counted index is 4.
    EXPECT_DOUBLE_EQ(interval.GetX(6), 150) << "the index is not checked";
    // A count of 1 would divide by zero in the step, and a count of 0 would give a step of -100.
    // Both must fall back to Min for every index asked here.
    for (int32_t count : {1, 0}) {
        interval.SetIntervalCount(count);
        EXPECT_DOUBLE_EQ(interval.GetX(0), 0) << "no step width: Min";
        EXPECT_DOUBLE_EQ(interval.GetX(3), 0);
    }
}

class RohrIntervalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TRohrDimensionList& list = *doc.Basic().DimensionGrp()->RohrDimensionList();
        // DN 25 is the one size in series 2. It lies between the linked bounds, so its absence
        // from the positions shows that the series is filtered and not just the range.
        const std::pair<int32_t, TRohrDimReihe> sizes[] = {
            {15, TRohrDimReihe::rdrReihe1}, {20, TRohrDimReihe::rdrReihe1}, {25, TRohrDimReihe::rdrReihe2},
            {32, TRohrDimReihe::rdrReihe1}, {40, TRohrDimReihe::rdrReihe1}, {50, TRohrDimReihe::rdrReihe1},
            {65, TRohrDimReihe::rdrReihe1}};
        for (const auto& [wert, reihe] : sizes) {
            TRohrDimension* d = list.Add();
            d->SetWert(wert);
            d->SetReihe(reihe);
        }
        // The links can be set only after the list is filled, because FindDim has to find the
        // entries. The bounds 20 and 50 leave 15 and 65 outside.
        Interval().MinDimLink()->SetTypedObject(list.FindDim(20));
        Interval().MaxDimLink()->SetTypedObject(list.FindDim(50));
    }
    TTDB40RohrDimInterval& Interval() { return *doc.Root().Funcs()->Interval(); }
    // Reads the interval the way a caller would, count first and then each index below it, so it
    // also brings the cache into being.
    std::vector<double> Positions()
    {
        std::vector<double> xs;
        for (int32_t i = 0; i < Interval().IntervalCount(); ++i)
            xs.push_back(Interval().GetX(i));
        return xs;
    }

    tdb40::test::TSampleDoc doc;
};

TEST_F(RohrIntervalTest, SeriesOneSizesBetweenTheLinks)
{
    // Both linked bounds belong to the result. Of the five sizes from 20 to 50, DN 25 drops out
    // and four remain.
    EXPECT_EQ(Positions(), (std::vector<double>{20, 32, 40, 50}));
    EXPECT_EQ(Interval().IntervalCount(), 4);
    EXPECT_EQ(Interval().GetDimName(1), u"DN 32/R1"_s);
    EXPECT_EQ(Interval().GetDimension(3)->Wert(), 50);
    EXPECT_EQ(Interval().GetMinDimLink(), Interval().MinDimLink());

    // Moving the lower link is a change of the interval: the cache is built anew.
    TRohrDimensionList& list = *doc.Basic().DimensionGrp()->RohrDimensionList();
    Interval().MinDimLink()->SetTypedObject(list.FindDim(32));
    EXPECT_EQ(Positions(), (std::vector<double>{32, 40, 50}));

    // A change of the list itself does not refresh the cache.
    list.Add()->SetWert(45);
    // DN 45 lies between 32 and 50, yet the count stays at 3 until Change is called. The new size
    // then appears after 50, since the positions follow the list order and are not sorted.
    EXPECT_EQ(Interval().IntervalCount(), 3);
    Interval().Change();
    EXPECT_EQ(Positions(), (std::vector<double>{32, 40, 50, 45}));

    // Four entries allow the indices 0 to 3, so 4 is the first one too many. Unlike GetX of the
    // linear interval, these getters check the index and name it in the message.
    EXPECT_EQ(kp7test::MessageOf([&] { Interval().GetDimWert(4); }),
              u"Listenindex außerhalb des gültigen Bereichs (4)"_s);
    EXPECT_EQ(kp7test::MessageOf([&] { Interval().GetDimName(-1); }),
              u"Listenindex außerhalb des gültigen Bereichs (-1)"_s);
}

TEST_F(RohrIntervalTest, ADimensionDeletedAfterTheCacheWasBuiltReadsAsEmpty)
{
    // This call builds the cache. Without it the deletion would happen before there were entries
    // to go stale, and the test would prove nothing.
    ASSERT_EQ(Interval().IntervalCount(), 4);
    TRohrDimensionList& list = *doc.Basic().DimensionGrp()->RohrDimensionList();
    const int32_t index = list.IndexOf(list.FindDim(40));
    ASSERT_TRUE(list.CanDelete(index)) << "nothing else links DN 40";
    list.Delete(index); // frees the dimension
    EXPECT_EQ(Interval().IntervalCount(), 4) << "the cache keeps its entries";
    // Index 2 is DN 40 in 20, 32, 40, 50. Its slot stays, so DN 50 keeps index 3, but the freed
    // dimension reads as null, 0 or an empty text.
    EXPECT_EQ(Interval().GetDimension(2), nullptr);
    EXPECT_EQ(Interval().GetDimWert(2), 0);
    EXPECT_EQ(Interval().GetDimName(2), QString());
    EXPECT_DOUBLE_EQ(Interval().GetX(2), 0);
    EXPECT_EQ(Interval().GetDimWert(3), 50);
    EXPECT_FALSE(list.CanDelete(list.IndexOf(list.FindDim(50)))) << "linked by the interval";
}

TEST_F(RohrIntervalTest, EmptyLinksOrReversedBoundsGiveNoPositions)
{
    TRohrDimensionList& list = *doc.Basic().DimensionGrp()->RohrDimensionList();
    // With the lower bound at 50 and the upper at 20 no size can satisfy both. The bounds are not
    // swapped.
    Interval().MinDimLink()->SetTypedObject(list.FindDim(50));
    Interval().MaxDimLink()->SetTypedObject(list.FindDim(20));
    EXPECT_EQ(Interval().IntervalCount(), 0);
    Interval().MinDimLink()->SetTypedObject(nullptr);
    Interval().MaxDimLink()->SetTypedObject(nullptr);
    EXPECT_EQ(Interval().IntervalCount(), 0);

    TTDB40RohrDimInterval loose; // no tree above: no list found
    EXPECT_EQ(loose.IntervalCount(), 0);
}

TEST_F(RohrIntervalTest, TheOwnerAnswersItsIntervalAndFunctions)
{
    tdb40::test::TSampleFuncOwner& owner = *doc.Root().Funcs();
    ASSERT_EQ(owner.GetCount(), 2);
    // The interval comes first among the children and the function after it, while GetFunc counts
    // functions alone and so starts with Zugabe at 0. Indices out of range answer null instead of
    // throwing.
    EXPECT_EQ(owner.GetItem(0), &Interval());
    EXPECT_EQ(owner.GetItem(1), owner.Zugabe());
    EXPECT_EQ(owner.GetItem(2), nullptr);
    EXPECT_EQ(owner.GetItem(-1), nullptr);
    EXPECT_EQ(owner.GetInterval(), &Interval());
    EXPECT_EQ(owner.GetFuncCount(), 1);
    EXPECT_EQ(owner.GetFunc(0), owner.Zugabe());
    EXPECT_EQ(owner.GetFunc(1), nullptr);
    EXPECT_EQ(owner.Zugabe()->Name(), u"Zugabe"_s);
    EXPECT_EQ(owner.Zugabe()->UnitExpr(), u"mm"_s);

    // A function stands for a group of one, with its parent's interval.
    TTDB40ApproximationFunc& f = *owner.Zugabe();
    EXPECT_EQ(f.GetInterval(), &Interval());
    EXPECT_EQ(f.GetFuncCount(), 1);
    EXPECT_EQ(f.GetFunc(0), &f);
    EXPECT_EQ(f.GetFunc(1), nullptr);
    // Its parent is the root and not a function owner, so the search for an interval ends without
    // one.
    TTDB40ApproximationFunc orphan(&doc.Root());
    EXPECT_EQ(orphan.GetInterval(), nullptr) << "the root offers no group of functions";
}

TEST_F(RohrIntervalTest, TheIntervalAndSamplesAreSavedWithTheirOwner)
{
    Fill(*doc.Root().Funcs()->Zugabe(), {{20, 1.5}, {50, 4}});
    const QByteArray bytes = tdb40::test::SaveDoc(doc);
    tdb40::test::TSampleDoc copy;
    tdb40::test::LoadDoc(bytes, copy);
    tdb40::test::TSampleFuncOwner& read = *copy.Root().Funcs();
    ASSERT_EQ(read.Zugabe()->GetCount(), 2);
    // Halfway between the saved samples: 1.5 + (35 - 20) / (50 - 20) * (4 - 1.5) = 2.75.
    EXPECT_DOUBLE_EQ(read.Zugabe()->Fx(35), 2.75);
    EXPECT_EQ(read.Zugabe()->UnitExpr(), u"mm"_s);
    ASSERT_NE(read.Interval()->MinDimLink()->TypedObject(), nullptr);
    EXPECT_EQ(read.Interval()->MinDimLink()->TypedObject()->Wert(), 20);
    // The loaded interval has to select its sizes from the loaded list, so a count of 4 needs the
    // links and the series of the dimensions to have survived.
    EXPECT_EQ(read.Interval()->IntervalCount(), 4);
}

} // namespace
