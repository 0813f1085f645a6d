/*
 * Checks ranges held as centre and width, and the lists that normalise them into sorted, disjoint
 * ranges under a tolerance. The tables go in through List, which adds the ranges inside one update
 * bracket, and come out as text through Text. Two random tests feed the same input to a list and
 * to PairwiseNormalised, a plain model of the normalisation that sorts with SortByCentre, and ask
 * for equal results; a third compares subtraction from a sorted list with subtraction from the
 * same ranges reversed. The generators have constant seeds, so the round number in a failure
 * message leads back to the same input.
 */
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "nlib/util/Exception.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLRangeList.h"
#include "nlib/util/Format.h"

using namespace nlib;
using namespace Qt::StringLiterals;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tnlrangelisttest {

namespace {

using Rel = TNLRangeRelationship;

// The tables give both ends of a range, while a TNLRange holds centre and width; List converts
// between the two through TNLRange::Create.
struct Ends {
    double left, right;
};
using EndsList = std::vector<Ends>;

// Adds the ranges inside one bracket, so the list is normalised once.
TNLRangeList List(const EndsList& ranges, double epsilon = 0)
{
    TNLRangeList list;
    list.BeginUpdate();
    for (const Ends& e : ranges)
        list.Add(TNLRange::Create(e.left, e.right));
    // The tolerance has to be set before the bracket closes, so that the first normalisation
    // already uses it. Set afterwards, 0..5 and 4.8..10 would already have merged at tolerance 0,
    // and no later tolerance could part them again.
    if (epsilon != 0)
        list.SetEpsilon(epsilon);
    list.EndUpdate();
    return list;
}

// "[0,3] [5,10]": readable in failures, exact for the values used here.
std::string Text(const TNLRangeList& list)
{
    std::ostringstream s;
    // The stream prints six significant digits, so differences beyond that vanish from the text: a
    // left end of 5 - 1e-13 reads as 5. Ranges appear in list order, which makes the text check
    // the sorting as well.
    for (int i = 0; i < list.GetCount(); ++i)
        s << (i ? " " : "") << "[" << list.GetLeft(i) << "," << list.GetRight(i) << "]";
    return s.str();
}

TEST(TNLRange, CreateAndMove)
{
    // With an alignment, the first argument is a reference position and the second a width: 10 and
    // 4 with rhaLeft span 10..14, so the centre is 12. Two plain numbers are the two ends, and a
    // single one is a position of width 0.
    const struct { TNLRange r; double center, width; } cases[] = {
        {TNLRange::Create(10, 4, TNLHorzAlign::rhaLeft), 12, 4},
        {TNLRange::Create(10, 4, TNLHorzAlign::rhaCenter), 10, 4},
        {TNLRange::Create(10, 4, TNLHorzAlign::rhaRight), 8, 4},
        {TNLRange::Create(2.0, 6.0), 4, 4},
        {TNLRange::Create(7), 7, 0},
        {TNLRange::Create(2.0, 6.0) + 1.5, 5.5, 4},
        {-1.5 + TNLRange::Create(2.0, 6.0), 2.5, 4},
        {TNLRange::Create(2.0, 6.0) - 1, 3, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.center << "/" << c.width);
        // Exact comparison works here because the centres and widths are multiples of one half,
        // which a double holds without rounding.
        EXPECT_EQ(c.r.GetCenter(), c.center);
        EXPECT_EQ(c.r.GetWidth(), c.width);
        // The ends are derived from centre and width: 5.5 and 4 give 3.5 and 7.5.
        EXPECT_EQ(c.r.GetLeft(), c.center - c.width / 2);
        EXPECT_EQ(c.r.GetRight(), c.center + c.width / 2);
    }
}

TEST(TNLRange, RelationshipOfTheSecondRangeToTheFirst)
{
    const TNLRange a = TNLRange::Create(0.0, 10.0);
    // A tolerance of 0 selects the default relative one and does not ask for exact equality, which
    // is why an end at 10 + 5e-12 still gives Same. An explicit tolerance is absolute: with 1,
    // ends that differ by 0.5 count as equal.
    const struct { Ends b; double eps; Rel rel; } cases[] = {
        {{-5, 0}, 0, Rel::OutsideLow},   // touching counts as outside
        {{-5, -1}, 0, Rel::OutsideLow},
        {{-5, 5}, 0, Rel::OverlapLow},
        {{5, 15}, 0, Rel::OverlapHigh},
        {{10, 15}, 0, Rel::OutsideHigh},
        {{2, 3}, 0, Rel::InSide},
        {{0, 3}, 0, Rel::InSide},         // one shared end
        {{10, 10}, 0, Rel::InSide},       // a single position on an end
        {{-1, 11}, 0, Rel::OutSide},
        {{0, 12}, 0, Rel::OutSide},
        {{0, 10}, 0, Rel::Same},
        {{1e-13, 10 + 5e-12}, 0, Rel::Same}, // default relative tolerance
        {{0.5, 9.5}, 1, Rel::Same},
        {{-0.5, 5}, 1, Rel::InSide},
        {{9.5, 20}, 1, Rel::OutsideHigh},  // overlapping by less than the tolerance
        {{-20, 0.5}, 1, Rel::OutsideLow},
        {{-20, 2}, 1, Rel::OverlapLow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.b.left << ".." << c.b.right << " eps " << c.eps);
        const TNLRange b = TNLRange::Create(c.b.left, c.b.right);
        // The order of the arguments matters, as the result places b relative to a: 2..3 is InSide
        // 0..10, and the exchanged call would have to give OutSide. The static form and the member
        // form must agree on it.
        EXPECT_EQ(TNLRange::Compare(a, b, c.eps), c.rel);
        EXPECT_EQ(a.Compare(b, c.eps), c.rel);
    }
    // Pins the numbers behind the enumerators, so that inserting or reordering one ahead of them
    // is noticed.
    EXPECT_EQ(static_cast<int>(Rel::OutsideHigh), 3);
    EXPECT_EQ(static_cast<int>(Rel::Same), 6);
}

TEST(TNLRange, InclusionOfBothEnds)
{
    const TNLRange r = TNLRange::Create(0.0, 10.0);
    EXPECT_TRUE(r.IsIncluded(10));
    EXPECT_TRUE(r.IsIncluded(0));
    EXPECT_TRUE(r.IsIncluded(10 + 5e-12));  // relative tolerance at 10
    EXPECT_TRUE(r.IsIncluded(-5e-13));      // the floor of 1e-12 at 0
    EXPECT_FALSE(r.IsIncluded(10.001));
    // An explicit tolerance widens the range at both ends: 10.5 lies within 1 of the right end,
    // while -1.5 lies 1.5 below the left one.
    EXPECT_TRUE(r.IsIncluded(10.5, 1));
    EXPECT_FALSE(r.IsIncluded(-1.5, 1));
}

TEST(TNLRangeList, AddingKeepsTheRangesDisjointAndSorted)
{
    // Each row is normalised as a whole when List closes its bracket, so the outcome must not
    // depend on neighbours being added next to each other. In the first bridge row 1..5 overlaps
    // both 0..2 and 4..6, and the three become 0..6.
    const struct { const char* name; EndsList in; std::string out; } cases[] = {
        {"touching ranges stay separate", {{0, 5}, {5, 10}}, "[0,5] [5,10]"},
        {"overlapping ranges merge", {{0, 5}, {4, 10}}, "[0,10]"},
        {"a bridge merges its neighbours", {{0, 2}, {4, 6}, {1, 5}}, "[0,6]"},
        {"a bridge over touching ranges", {{0, 5}, {5, 10}, {4, 6}}, "[0,10]"},
        {"a range inside is absorbed", {{0, 10}, {2, 3}}, "[0,10]"},
        {"an enclosing range absorbs", {{2, 3}, {0, 10}}, "[0,10]"},
        {"equal ranges", {{1, 2}, {1, 2}}, "[1,2]"},
        {"a position on an end", {{0, 5}, {5, 5}, {5, 10}}, "[0,5] [5,10]"},
        {"equal left ends, the longer wins", {{3, 4}, {3, 9}, {3, 3}}, "[3,9]"},
        {"unsorted input", {{20, 30}, {50, 50}, {0, 5}, {25, 40}, {4, 8}}, "[0,8] [20,40] [50,50]"},
        {"a chain closing only at the end", {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0.5, 6.5}}, "[0,7]"},
        {"within the default tolerance they touch", {{0, 5}, {5 - 1e-13, 10}}, "[0,5] [5,10]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Text(List(c.in)), c.out);
    }

    // Single adds normalise at once.
    TNLRangeList list(TNLRange::Create(0.0, 2.0));
    list.Add(4, 2);          // centred on 4: 3..5
    // The list holds 0..2 and 3..5 at this point; 1.5..3.5 overlaps both and joins them to 0..5.
    list.Add(TNLRangeList(TNLRange::Create(1.5, 3.5)));
    EXPECT_EQ(Text(list), "[0,5]");
    // Positions become ranges of width 0. The repeated 8 collapses into one range, and 6 is sorted
    // ahead of it.
    const std::vector<double> positions{8, 6, 8};
    list.Add(positions);
    EXPECT_EQ(Text(list), "[0,5] [6,6] [8,8]");
    EXPECT_EQ(Text(TNLRangeList(positions)), "[6,6] [8,8]");
    // Source and target are the same object, so the adding has to cope with a list that changes
    // while it is read. The duplicates then collapse and three ranges stay.
    list.Add(list);
    EXPECT_EQ(list.GetCount(), 3);
}

TEST(TNLRangeList, TheToleranceDecidesWhatOverlaps)
{
    // The ranges overlap by 0.2. That exceeds the default tolerance, so they merge; against a
    // tolerance of 0.5 the same overlap counts as touching, and both ranges stay with their ends
    // unchanged.
    EXPECT_EQ(Text(List({{0, 5}, {4.8, 10}})), "[0,10]");
    EXPECT_EQ(Text(List({{0, 5}, {4.8, 10}}, 0.5)), "[0,5] [4.8,10]");
    // The ends differ by 0.3 and 0.2, both within 0.5, so the ranges are the same. The one met
    // first survives with its own ends, and the right end does not grow to 5.2.
    EXPECT_EQ(Text(List({{0, 5}, {0.3, 5.2}}, 0.5)), "[0,5]");
    // Each of the outer two is the same as the middle one, but not as each other: what survives
    // depends on which pair is met first.
    EXPECT_EQ(Text(List({{0.8, 10.8}, {0, 10}, {1.6, 11.6}}, 1)), "[0.8,10.8]");
    // Here 0..10 comes first and removes 0.8..10.8 as the same. Then 1.6..11.6 differs from it by
    // 1.6 at both ends, more than the tolerance, and merges to 0..11.6. In the row before,
    // 0.8..10.8 came first and was the same as both others.
    EXPECT_EQ(Text(List({{0, 10}, {0.8, 10.8}, {1.6, 11.6}}, 1)), "[0,11.6]");

    TNLRangeList list = List({{0, 5}, {5.4, 10}}, 0.5);
    EXPECT_EQ(list.Epsilon(), 0.5);
    // A list made through Create starts with tolerance 0, whereas a copy keeps the tolerance of
    // its source.
    EXPECT_EQ(TNLRangeList::Create(list).Epsilon(), 0);
    EXPECT_EQ(TNLRangeList(list).Epsilon(), 0.5);
    // Lowering the tolerance normalises again; nothing overlaps by more than 0 here.
    list.SetEpsilon(0);
    EXPECT_EQ(list.GetCount(), 2);
}

// Ascending by centre with the three-way compare at the tolerance: a quicksort on the middle
// element, as the normalisation sorts.
void SortByCentre(std::vector<TNLRange>& a, int lo, int hi, double epsilon)
{
    // Recursion handles the lower part and this loop goes on with the upper one. An empty or
    // single-element stretch ends it at once.
    while (lo < hi) {
        int i = lo, j = hi, p = (lo + hi) / 2;
        do {
            // Centres closer than the tolerance compare as equal, so their final order depends on
            // the exact steps of the partition. Another sorting method, even a stable one, could
            // order such ranges differently and make the comparison with the list fail.
            while (CompareValue(a[i].FCenter, a[p].FCenter, epsilon) < 0)
                ++i;
            while (CompareValue(a[j].FCenter, a[p].FCenter, epsilon) > 0)
                --j;
            // When i and j meet, nothing is swapped, but both still move on; this lets them cross
            // and ends the loop.
            if (i <= j) {
                if (i != j)
                    std::swap(a[i], a[j]);
                // p is the index of the pivot and not a copy of it. When the swap moves the pivot,
                // p has to follow, or the next compares would measure against a different element.
                if (p == i)
                    p = j;
                else if (p == j)
                    p = i;
                ++i;
                --j;
            }
        } while (i <= j);
        if (lo < j)
            SortByCentre(a, lo, j, epsilon);
        lo = i;
    }
}

// The normalisation as the plain pairwise merge: for i ascending, j from i + 1 ascending, merge
// or delete pairs (the range moving into a deleted place is compared next) until a pass deletes
// nothing, then sort by centre.
std::vector<TNLRange> PairwiseNormalised(std::vector<TNLRange> a, double epsilon = 0)
{
    // One pass is not enough, because a range that grew may now overlap one already compared. With
    // 0..2, 4..6, 1..5 the first pass skips 4..6 and merges 1..5 to give 0..5; the second finds
    // that 4..6 overlaps it and gives 0..6. A further pass needs a deletion in the last one, so
    // the loop ends.
    bool deleted = true;
    while (deleted) {
        deleted = false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            std::size_t j = i + 1;
            while (j < a.size()) {
                switch (TNLRange::Compare(a[i], a[j], epsilon)) {
                case Rel::OverlapLow:
                case Rel::OverlapHigh:
                    // The merged range is built from its ends and stored as centre and width
                    // again, so rounding enters with each merge and the order of merges can show
                    // in the last bits.
                    a[i] = TNLRange::Create(std::min(a[i].GetLeft(), a[j].GetLeft()), std::max(a[i].GetRight(), a[j].GetRight()));
                    a.erase(a.begin() + j);
                    deleted = true;
                    break;
                case Rel::InSide:
                case Rel::Same:
                    a.erase(a.begin() + j);
                    deleted = true;
                    break;
                case Rel::OutSide:
                    // Range j encloses range i, so i goes. Its successor moves to index i and has
                    // not been compared with anything behind it, hence j starts again at i + 1.
                    a.erase(a.begin() + i);
                    deleted = true;
                    j = i + 1;
                    break;
                // Ranges outside each other, touching ones included, both stay.
                default:
                    ++j;
                }
            }
        }
    }
    if (!a.empty())
        SortByCentre(a, 0, static_cast<int>(a.size()) - 1, epsilon);
    return a;
}

TEST(TNLRangeList, NormalisationMatchesThePairwiseMerge)
{
    std::mt19937 rng(20261215);
    for (int round = 0; round < 300; ++round) {
        const int count = 1 + static_cast<int>(rng() % 40);
        std::vector<TNLRange> input;
        TNLRangeList list;
        list.BeginUpdate();
        for (int k = 0; k < count; ++k) {
            // Left ends and widths are halves, so ends and centres are exact in binary and can be
            // compared without a tolerance. About one range in five is forced to width 0, to mix
            // single positions among the others.
            const double left = static_cast<double>(rng() % 200) / 2;
            const double width = static_cast<double>(rng() % 5 == 0 ? 0 : rng() % 24) / 2;
            input.push_back(TNLRange::Create(left, left + width));
            list.Add(input.back());
        }
        list.EndUpdate();
        const std::vector<TNLRange> expected = PairwiseNormalised(input);
        // The sizes have to match before the loop below may index the list by the expected count;
        // ASSERT leaves the test if they do not.
        ASSERT_EQ(list.Ranges().size(), expected.size()) << "round " << round;
        for (std::size_t k = 0; k < expected.size(); ++k) {
            ASSERT_EQ(list.Ranges()[k].GetLeft(), expected[k].GetLeft()) << "round " << round << " range " << k;
            ASSERT_EQ(list.Ranges()[k].GetRight(), expected[k].GetRight()) << "round " << round << " range " << k;
        }
    }
}

// Within the tolerance "same" is not transitive, so the result depends on the order in which
// the pairs are met; it must be the one of the pairwise merge in index order. Non-binary
// fractions make the rounding of every merged range visible, and so where it was merged.
TEST(TNLRangeList, NormalisationMatchesThePairwiseMergeWithinTheTolerance)
{
    std::mt19937 rng(4711);
    const double tolerances[] = {0, 0.3, 1, 2.5};
    for (int round = 0; round < 600; ++round) {
        // The tolerance changes with round % 4 and the sorting of the input with round % 3. As 3
        // and 4 have no common factor, each tolerance meets both sorted and unsorted input within
        // twelve rounds.
        const double epsilon = tolerances[round % 4];
        const int count = 2 + static_cast<int>(rng() % 30);
        std::vector<TNLRange> input;
        for (int k = 0; k < count; ++k) {
            const double left = static_cast<double>(rng() % 300) / 10 - 5;
            const double width = rng() % 5 == 0 ? 0 : static_cast<double>(rng() % 80) / 10;
            input.push_back(TNLRange::Create(left, left + width));
        }
        if (round % 3 == 0) // also ranges met in ascending order
            std::sort(input.begin(), input.end(), [](const TNLRange& x, const TNLRange& y) { return x.GetLeft() < y.GetLeft(); });
        TNLRangeList list;
        list.BeginUpdate();
        for (const TNLRange& r : input)
            list.Add(r);
        // Comes before EndUpdate for the same reason as in List: the ranges must not be merged at
        // tolerance 0 first.
        list.SetEpsilon(epsilon);
        list.EndUpdate();
        const std::vector<TNLRange> expected = PairwiseNormalised(input, epsilon);
        ASSERT_EQ(list.Ranges().size(), expected.size()) << "round " << round << " eps " << epsilon;
        for (std::size_t k = 0; k < expected.size(); ++k) {
            // Compares the stored centre and width instead of the ends, since ends computed from
            // slightly different values could round to the same number and hide a difference.
            ASSERT_EQ(list.Ranges()[k].FCenter, expected[k].FCenter) << "round " << round << " range " << k;
            ASSERT_EQ(list.Ranges()[k].FWidth, expected[k].FWidth) << "round " << round << " range " << k;
        }
    }
}

TEST(TNLRangeList, SubtractKeepsTheEndsOfTheSubtractedRange)
{
    // The cut falls on the ends of the subtracted range, and both remaining parts keep the cut
    // position. Even a width of 0 cuts: 0..10 minus 5..5 leaves 0..5 and 5..10. Across several
    // ranges, 5..45 shortens 0..10 to 0..5, removes 20..30 and leaves 45..50 of the last.
    const struct { const char* name; EndsList list; Ends minus; std::string out; } cases[] = {
        {"a hole", {{0, 10}}, {3, 5}, "[0,3] [5,10]"},
        {"everything", {{0, 10}}, {0, 10}, ""},
        {"the high end", {{0, 10}}, {8, 12}, "[0,8]"},
        {"the low end", {{0, 10}}, {-5, 4}, "[4,10]"},
        {"enclosing, sharing the high end", {{0, 10}}, {-5, 10}, ""},
        {"enclosing, sharing the low end", {{0, 10}}, {0, 12}, ""},
        {"inside, sharing the low end", {{0, 10}}, {0, 4}, "[4,10]"},
        {"inside, sharing the high end", {{0, 10}}, {6, 10}, "[0,6]"},
        {"a single position", {{0, 10}}, {5, 5}, "[0,5] [5,10]"},
        {"touching from above", {{0, 10}}, {10, 15}, "[0,10]"},
        {"touching from below", {{0, 10}}, {-5, 0}, "[0,10]"},
        {"across several ranges", {{0, 10}, {20, 30}, {40, 50}}, {5, 45}, "[0,5] [45,50]"},
        {"exactly the gap", {{0, 10}, {20, 30}}, {10, 20}, "[0,10] [20,30]"},
        {"two holes in a row", {{0, 10}, {20, 30}}, {22, 24}, "[0,10] [20,22] [24,30]"},
        {"from an empty list", {}, {0, 1}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TNLRangeList list = List(c.list);
        list.Subtract(TNLRange::Create(c.minus.left, c.minus.right));
        EXPECT_EQ(Text(list), c.out);
        // The operator form starts from a freshly built list, as the one above has already been
        // changed in place.
        EXPECT_EQ(Text(List(c.list) - TNLRange::Create(c.minus.left, c.minus.right)), c.out);
    }
}

// A sorted list skips the ranges a subtracted range cannot meet; the result must be the one of
// the plain walk over every range, which an unsorted list (the same ranges reversed, inside a
// bracket) takes.
TEST(TNLRangeList, SubtractOnSortedListsMatchesThePlainWalk)
{
    std::mt19937 rng(7041);
    // The generator is captured by reference, so successive calls carry on with one sequence and
    // yield different lists.
    auto randomList = [&rng](int count) {
        TNLRangeList list;
        list.BeginUpdate();
        for (int k = 0; k < count; ++k) {
            // Quarters are exact in binary, and at this size they fit into the six digits that
            // Text prints, so comparing texts loses nothing here.
            const double left = static_cast<double>(rng() % 400) / 4 - 20;
            const double width = static_cast<double>(rng() % 4 == 0 ? 0 : rng() % 40) / 4;
            list.Add(TNLRange::Create(left, left + width));
        }
        list.EndUpdate();
        return list;
    };
    for (int round = 0; round < 400; ++round) {
        const TNLRangeList list = randomList(1 + static_cast<int>(rng() % 25));
        // At least one range is added, and normalising merges ranges without emptying the list, so
        // other[0] below exists.
        const TNLRangeList other = randomList(1 + static_cast<int>(rng() % 25));

        TNLRangeList plain;
        plain.BeginUpdate();
        for (int k = list.GetCount() - 1; k >= 0; --k)
            plain.Add(list[k]);
        // Copied before the subtraction, so that both lists start from the same reversed ranges.
        TNLRangeList plainOne = plain;
        plain.Subtract(other);
        // Closing the bracket sorts the pieces into ascending order; without that the text could
        // not match the one from the sorted list.
        plain.EndUpdate();
        plainOne.Subtract(other[0]);
        plainOne.EndUpdate();

        ASSERT_EQ(Text(list - other), Text(plain)) << "round " << round << ": " << Text(list) << " minus " << Text(other);
        ASSERT_EQ(Text(list - other[0]), Text(plainOne)) << "round " << round;
    }
}

TEST(TNLRangeList, ListOperatorsInvertAndFlip)
{
    const TNLRangeList zones = List({{10, 20}, {50, 60}});
    const TNLRangeList all(TNLRange::Create(0.0, 100.0));
    // What remains of 0..100 are the gaps around the zones. Subtracting from a list, subtracting
    // from a single range and inverting within 0..100 must all agree.
    EXPECT_EQ(Text(all - zones), "[0,10] [20,50] [60,100]");
    EXPECT_EQ(Text(TNLRange::Create(0.0, 100.0) - zones), "[0,10] [20,50] [60,100]");
    EXPECT_EQ(Text(TNLRangeList::Invert(zones, 0, 100)), "[0,10] [20,50] [60,100]");
    EXPECT_EQ(Text(TNLRangeList::Invert(List({{0, 10}, {90, 100}}), 0, 100)), "[10,90]");
    EXPECT_EQ(Text(TNLRangeList::Invert(TNLRangeList(), 0, 100)), "[0,100]");
    EXPECT_EQ(Text(TNLRangeList::Invert(all, 0, 100)), "");
    EXPECT_EQ(Text(zones), "[10,20] [50,60]"); // operands unchanged

    TNLRangeList inverted = zones;
    // Within 15..55 the zones cover 15..20 and 50..55, which leaves 20..50. The parts of the zones
    // beyond the limits have no effect.
    inverted.Invert(15, 55);
    EXPECT_EQ(Text(inverted), "[20,50]");

    TNLRangeList self = zones;
    // The subtracted list is the one being changed, so it must be fully taken into account
    // although it shrinks meanwhile.
    self.Subtract(self);
    EXPECT_EQ(self.GetCount(), 0);

    EXPECT_EQ(Text(zones + List({{18, 52}})), "[10,60]");
    // 60..70 merely touches 50..60 and stays separate, while 18..52 in the line before overlaps
    // both zones and joins them.
    EXPECT_EQ(Text(zones + TNLRange::Create(60.0, 70.0)), "[10,20] [50,60] [60,70]");
    EXPECT_EQ(Text(TNLRange::Create(0.0, 15.0) + zones), "[0,20] [50,60]");
    const std::vector<double> positions{30, 55};
    // 30 lies between the zones and stays as a range of width 0; 55 lies inside 50..60 and is
    // absorbed.
    EXPECT_EQ(Text(zones + positions), "[10,20] [30,30] [50,60]");
    EXPECT_EQ(Text(positions + zones), "[10,20] [30,30] [50,60]");

    EXPECT_EQ(Text(TNLRangeList::Flip(List({{10, 20}}), 100)), "[80,90]");
    TNLRangeList flipped = List({{0, 10}, {30, 35}});
    // A position x becomes 100 - x, so 0..10 turns into 90..100 and 30..35 into 65..70. Mirroring
    // reverses the order, and the list has to come out ascending again.
    flipped.Flip(100);
    EXPECT_EQ(Text(flipped), "[65,70] [90,100]");
}

TEST(TNLRangeList, IncWidthGrowsAtBothEndsAndMerges)
{
    // The given width is the total growth, half of it at either end: with 4, 0..10 and 13..20
    // become -2..12 and 11..22, overlap and merge. Shrinking keeps the centre and stops at width
    // 0, so 0..10 less 20 leaves the position 5.
    const struct { const char* name; EndsList list; double width; std::string out; } cases[] = {
        {"widened ranges overlap and merge", {{0, 10}, {13, 20}}, 4, "[-2,22]"},
        {"widened ranges only touch", {{0, 10}, {12, 20}}, 2, "[-1,11] [11,21]"},
        {"shrinking never goes below width 0", {{0, 10}}, -20, "[5,5]"},
        {"shrinking separates touching ranges", {{0, 10}, {10, 20}}, -2, "[1,9] [11,19]"},
        {"positions become ranges", {{5, 5}, {8, 8}}, 4, "[3,10]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TNLRangeList list = List(c.list);
        list.IncWidth(c.width);
        EXPECT_EQ(Text(list), c.out);
    }
}

TEST(TNLRangeList, NearestSnapsToTheNearestAllowedPosition)
{
    // A position inside a range is returned unchanged, any other moves to the closest end. For 20
    // between 0..10 and 30..40 both distances are 10, and the lower index wins.
    const struct { const char* name; EndsList list; double pos; int index; double nearest; } cases[] = {
        {"between, nearer the upper range", {{0, 10}, {30, 40}}, 25, 1, 30},
        {"inside", {{0, 10}, {30, 40}}, 5, 0, 5},
        {"between, nearer the lower range", {{0, 10}, {30, 40}}, 15, 0, 10},
        {"halfway: the first wins", {{0, 10}, {30, 40}}, 20, 0, 10},
        {"below all", {{0, 10}, {30, 40}}, -3, 0, 0},
        {"above all", {{0, 10}, {30, 40}}, 100, 1, 40},
        {"on a shared end", {{0, 10}, {10, 100}}, 10, 0, 10},
        // Inside the second of two touching ranges, as near to the first one's end as to its own.
        {"inside a range behind a touching one", {{0, 10}, {10, 100}}, 20, 1, 20},
        {"a single position", {{7, 7}}, 3, 0, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TNLRangeList list = List(c.list);
        EXPECT_EQ(list.IndexOfNearest(c.pos), c.index);
        EXPECT_EQ(list.Nearest(c.pos), c.nearest);
        // The snapped position must itself count as included, also where it lies exactly on an
        // end.
        EXPECT_TRUE(list.IsIncluded(list.Nearest(c.pos)));
    }
    const TNLRangeList empty;
    // The plus sign turns each lambda into a plain function pointer. Lambdas have distinct types,
    // and the braced list needs a single one.
    for (auto call : {+[](const TNLRangeList& l) { l.Nearest(1); }, +[](const TNLRangeList& l) { l.IndexOfNearest(1); },
                      +[](const TNLRangeList& l) { l.GetFirst(); }, +[](const TNLRangeList& l) { l.GetLast(); }}) {
        try {
            call(empty);
            // Reached when the call returns normally. It records the failure without throwing, so
            // the remaining calls still run.
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"Empty RangeList"_s);
        }
    }
}

TEST(TNLRangeList, InclusionUsesTheDefaultToleranceNotTheListsOwn)
{
    // The tolerance of 1 governs normalising, not lookup: 10.5 is refused although it lies within
    // 1 of the end at 10.
    const TNLRangeList list = List({{0, 10}, {20, 30}}, 1);
    EXPECT_TRUE(list.IsIncluded(10));
    EXPECT_TRUE(list.IsIncluded(20));
    EXPECT_FALSE(list.IsIncluded(10.5));
    EXPECT_FALSE(list.IsIncluded(15));
    EXPECT_FALSE(TNLRangeList().IsIncluded(0));
    EXPECT_EQ(list.GetFirst().GetRight(), 10);
    EXPECT_EQ(list.GetLast().GetLeft(), 20);
    EXPECT_EQ(list.GetCenter(1), 25);
    EXPECT_EQ(list.GetWidth(1), 10);
}

TEST(TNLRangeList, UpdateBracketsIterateInsertAndDelete)
{
    TNLRangeList list = List({{0, 1}, {10, 11}, {20, 21}});
    list.BeginUpdate();
    list.Insert(0, TNLRange::Create(5.0, 25.0));
    list.Add(TNLRange::Create(-3.0, -2.0));
    EXPECT_EQ(Text(list), "[5,25] [0,1] [10,11] [20,21] [-3,-2]"); // as added while the bracket is open
    list.EndUpdate();
    // On closing, 5..25 absorbs 10..11 and 20..21, and the rest is sorted by centre, which brings
    // the range added last to the front.
    EXPECT_EQ(Text(list), "[-3,-2] [0,1] [5,25]");

    list.Delete(0);
    EXPECT_EQ(Text(list), "[0,1] [5,25]");
    // With two ranges left, index 2 is out of range for Delete, while Insert accepts it as the
    // place behind the last range, as shown below.
    EXPECT_THROW(list.Delete(2), EArgumentOutOfRange);
    EXPECT_THROW(list.Insert(3, TNLRange::Create(1)), EArgumentOutOfRange);
    EXPECT_THROW(list.Insert(-1, TNLRange::Create(1)), EArgumentOutOfRange);
    // A refused index must not leave a bracket open, or later changes would no longer normalise at
    // once.
    EXPECT_FALSE(list.IsUpdating());
    list.Insert(2, TNLRange::Create(30.0, 31.0));
    EXPECT_EQ(list.GetCount(), 3);

    int calls = 0;
    list.Iterate([&calls](TNLRange& r, bool& abort) {
        ++calls;
        r.FWidth += 10; // 0..1 grows to -5..6 and now overlaps 5..25
        // Setting abort ends the walk after the current range. The change already made to that
        // range is kept and normalised.
        abort = calls == 1;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Text(list), "[-5,25] [30,31]");

    EXPECT_THROW(list.Iterate([](TNLRange& r, bool&) {
        // The first range is -5..25 with width 30; moved to centre 26 it spans 11..41 and encloses
        // 30..31. Iterate has to close its bracket on the way out of the exception for this to be
        // merged.
        r.FCenter = 26;
        throw Exception(u"stop"_s);
    }), Exception);
    EXPECT_FALSE(list.IsUpdating());
    EXPECT_EQ(Text(list), "[11,41]"); // normalised although the method failed

    // The count must not drop below 0, since the next BeginUpdate would then fail to open a
    // bracket.
    list.EndUpdate(); // unmatched: ignored
    EXPECT_EQ(list.UpdateCount(), 0);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(TNLRangeList, NaNDoesNotBreakTheNormalisation)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TNLRangeList list;
    list.BeginUpdate();
    // Comparisons with NaN are false, so such a centre has no place in any order. The braces set
    // centre and width directly, without going through the ends.
    for (double c : {5.0, nan, 1.0, nan, 3.0})
        list.Add(TNLRange{c, 1});
    list.EndUpdate();
    // The ranges around 1, 3 and 5 have width 1 and do not meet, so all three must survive. How
    // many of the NaN ranges remain is left open.
    EXPECT_GE(list.GetCount(), 3);
    EXPECT_EQ(list.GetCenter(0), 1);
}

TEST(TNLRangeList, TextShowsCentreAndWidthOfAtMostTwentyRanges)
{
    const TFormatSettings& de = TFormatSettings::DeDE();
    // The text gives centre and width, not the ends: 0..100 reads 50 and 100. The format settings
    // change the decimal separator, while the semicolons stay.
    EXPECT_EQ(List({{0, 100}}).ToText(de), u"1[(50,00; 100,00)]"_s);
    EXPECT_EQ(TNLRangeList().ToText(de), u"0[]"_s);
    EXPECT_EQ(List({{0, 1}, {2.5, 2.5}}).ToText(TFormatSettings::EnUS()), u"2[(0.50; 1.00); (2.50; 0.00)]"_s);

    EndsList many;
    // One range more than the text shows. The twentieth has its centre at 190.5 and is followed by
    // dots, while the leading count still says 21; with exactly twenty ranges the dots must be
    // absent.
    for (int i = 0; i < 21; ++i)
        many.push_back({10.0 * i, 10.0 * i + 1});
    const QString text = List(many).ToText(de);
    EXPECT_TRUE(text.startsWith(u"21[(0,50; 1,00); (10,50; 1,00)"_s)) << text.toStdString();
    EXPECT_TRUE(text.endsWith(u"(190,50; 1,00); ...]"_s)) << text.toStdString();
    many.pop_back();
    EXPECT_TRUE(List(many).ToText(de).endsWith(u"(190,50; 1,00)]"_s));
}

} // namespace

} // namespace tnlrangelisttest
