// The search for the joints of mineral-fibre shells: its penalties, its draws against a
// scripted source, and its answers for stretches whose division does not depend on the seed.

#include <gtest/gtest.h>

#include "nlib/math/ScriptedRandom.h"

#include "k40/isolierung/Tk40IsoGeneticMF.h"
#include "nlib/math/NLib5Func.h"
#include "nlib/math/TNLRangeList.h"

#include <vector>

namespace k40::test {
namespace {

using nlib::TNLRange;
using nlib::TNLRangeList;
using MFIsoPositions = std::vector<int32_t>;

// Turns left/right pairs into the list of stretches where an inner joint may lie. Tests that want
// every inner joint forbidden pass a default-constructed TNLRangeList instead.
TNLRangeList MFIsoRanges(std::initializer_list<std::pair<double, double>> ranges)
{
    TNLRangeList list;
    for (const auto& [left, right] : ranges)
        list.Add(TNLRange::Create(left, right));
    return list;
}

/// A population with its stretch, longest piece and allowed ranges, set up as a search is.
void MFIsoSetUp(Tk40MFIsoPopulation& p, int32_t a, int32_t b, int32_t maxLaenge, const TNLRangeList& allowed)
{
    p.SetPosA(a);
    p.SetPosB(b);
    p.SetMaxIsoLaenge(maxLaenge);
    p.SetAllowedRanges(allowed);
    // Comes after the setters because it prepares the population from their values: MinIsoCount()
    // can be read straight afterwards, and penalties remembered under an earlier setup are
    // dropped.
    p.Reset();
}

/// An individual of the population holding exactly these positions, rated.
Tk40MFIsoIndividual* MFIsoRated(Tk40MFIsoPopulation& p, const MFIsoPositions& positions)
{
    Tk40MFIsoIndividual* individual = p.Add();
    individual->SetPosCount(int32_t(positions.size()));
    for (size_t i = 0; i < positions.size(); ++i)
        individual->SetPos(int32_t(i), positions[i]);
    // Rating and storing are two steps: CalcFitness() returns the sum and SetFitness() keeps it,
    // so that callers can read Fitness(), the single scores and IsValid() from the returned
    // individual.
    individual->SetFitness(individual->CalcFitness());
    return individual;
}

// Collects the index of each progress event in order. An empty log shows that no run took place;
// otherwise its length gives the generations over all runs.
struct MFIsoProgressLog {
    void OnProgress(nlib::TObject*, int32_t index) { Indices.push_back(index); }
    std::vector<int32_t> Indices;
};

TEST(Tk40MFIsoPopulation, TheDefaultsKeepAQuarterAndRateWithTheirOwnFunctions)
{
    Tk40MFIsoPopulation p;
    EXPECT_EQ(p.MaxGeneration(), 200);
    EXPECT_EQ(p.PopulationCount(), 100);
    EXPECT_EQ(p.SurviveRate(), 0.25);
    EXPECT_EQ(p.SurviveCount(), 25) << "25 survivors, 75 children a generation";
    EXPECT_EQ(p.InitOffsetMin(), 85);
    EXPECT_EQ(p.InitOffsetMax(), 110);
    EXPECT_EQ(p.PosCountChange(), 10);
    EXPECT_EQ(p.OffsetCountChange(), 20);
    // The four shares add up to 100, the bound of the draw that selects a shift size. Summed up
    // they give the limits 50, 75, 80 and 100.
    EXPECT_EQ((std::vector<int32_t>{p.OffsetRange1Change(), p.OffsetRange10Change(), p.OffsetRange100Change(),
                                    p.OffsetRange1000Change()}),
              (std::vector<int32_t>{50, 25, 5, 20}));
    EXPECT_FALSE(p.IsValid());
    EXPECT_TRUE(p.Solution().empty());
    // The length-difference penalty is 5 · √difference, so 4 mm cost 5 · 2 = 10.
    EXPECT_EQ(p.RatingFunctAllDiff()->Fx(4), 10);
    EXPECT_EQ(p.RatingFunctCollision()->Fx(1), 250);
    EXPECT_EQ(p.RatingFunctUpperMax()->Fx(3), 300);
    EXPECT_NE(dynamic_cast<nlib::TNLSquareRootFunc*>(p.GetRatingFunct(TMFIsoScoreTyp::AllDiff)), nullptr);
}

// Each case isolates one penalty. AllDiff compares every pair of pieces, not just neighbours;
// Collision charges 250 for each inner joint outside the allowed ranges; UpperMax charges for
// excess length. Unequal pieces alone leave a division valid, as the 4 mm case shows, while a
// piece of no length makes it invalid although Collision and UpperMax are both 0.
TEST(Tk40MFIsoIndividual, ThePenaltiesOfADivision)
{
    // Wider than any position used below, so cases with this list can't pick up a collision.
    const TNLRangeList everywhere = MFIsoRanges({{-100, 10000}});
    const struct {
        const char* what;
        int32_t maxLaenge;
        TNLRangeList allowed;
        MFIsoPositions positions;
        int32_t allDiff, collision, upperMax;
        bool valid;
    } cases[] = {
        {"differences up to 1 mm cost nothing", 2000, everywhere, {0, 1667, 3334, 5000}, 0, 0, 0, true},
        {"two pieces 4 mm apart", 2000, everywhere, {0, 1000, 2004}, 10, 0, 0, true},
        {"a piece 3 mm too long", 2000, everywhere, {0, 2003}, 0, 0, 300, false},
        {"a joint forced into a forbidden zone", 2000, MFIsoRanges({{1500, 2000}}), {0, 1000, 2000}, 0, 250, 0, false},
        {"two forced joints", 2000, TNLRangeList(), {0, 1000, 2000, 3000}, 0, 500, 0, false},
        {"the ends need no allowed range", 2000, TNLRangeList(), {0, 1800}, 0, 0, 0, true},
        // 1000 vs 0 and 0 vs 1000 cost 5 · √1000 = 158 each; 1000 vs 1000 nothing.
        {"a piece of no length is no shell", 2000, everywhere, {0, 1000, 1000, 2000}, 316, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tk40MFIsoPopulation p;
        // The stretch is taken from the case's own first and last position, which makes these the
        // ends and leaves only the positions between them as joints.
        MFIsoSetUp(p, c.positions.front(), c.positions.back(), c.maxLaenge, c.allowed);
        const Tk40MFIsoIndividual* individual = MFIsoRated(p, c.positions);
        EXPECT_EQ(individual->Score(TMFIsoScoreTyp::AllDiff), c.allDiff);
        EXPECT_EQ(individual->Score(TMFIsoScoreTyp::Collision), c.collision);
        EXPECT_EQ(individual->Score(TMFIsoScoreTyp::UpperMax), c.upperMax);
        EXPECT_EQ(individual->Fitness(), c.allDiff + c.collision + c.upperMax);
        EXPECT_EQ(individual->IsValid(), c.valid);
    }
}

TEST(Tk40MFIsoPopulation, AReplacedRatingFunctionRatesFromThenOn)
{
    Tk40MFIsoPopulation p;
    p.SetRatingFunct(TMFIsoScoreTyp::Collision, new nlib::TNLConstFunc(100.0));
    MFIsoSetUp(p, 0, 3000, 2000, TNLRangeList());
    // Joints 1000 and 2000 both lie outside the empty list: 2 · 100 = 200.
    EXPECT_EQ(MFIsoRated(p, {0, 1000, 2000, 3000})->Score(TMFIsoScoreTyp::Collision), 200);

    // The length-difference penalties are remembered within a search, never across a change
    // of the function or a new setup (pieces 1000, 1004 and 996: differences 4, 4 and 8).
    EXPECT_EQ(MFIsoRated(p, {0, 1000, 2004, 3000})->Score(TMFIsoScoreTyp::AllDiff), 10 + 10 + 14);
    // No Reset() follows here on purpose: replacing the function must by itself discard the
    // penalties remembered for the differences 4 and 8, which the same positions ask for again.
    p.SetRatingFunct(TMFIsoScoreTyp::AllDiff, new nlib::TNLConstFunc(7.0));
    EXPECT_EQ(MFIsoRated(p, {0, 1000, 2004, 3000})->Score(TMFIsoScoreTyp::AllDiff), 3 * 7);
    // The function is changed in place, which the population can't notice, so Reset() has to drop
    // the remembered sevens. The cast holds because a TNLConstFunc was installed just above.
    static_cast<nlib::TNLConstFunc*>(p.RatingFunctAllDiff())->SetA(3);
    p.Reset();
    EXPECT_EQ(MFIsoRated(p, {0, 1000, 2004, 3000})->Score(TMFIsoScoreTyp::AllDiff), 3 * 3);
}

TEST(Tk40MFIsoPopulation, OnePieceCoversAShortStretchWithoutARun)
{
    Tk40MFIsoPopulation p;
    MFIsoProgressLog log;
    p.SetProgress(nlib::TNLGeneticProgressEvent(&log, &MFIsoProgressLog::OnProgress));
    p.SetPosB(1800);
    p.SetMaxIsoLaenge(2000);
    // An empty script: the search is expected to ask for no number at all, and Bounds(), which
    // records the bound of each draw, confirms it below.
    const kp7test::ScriptedRandom random({});
    p.Execute();
    EXPECT_TRUE(p.IsValid());
    EXPECT_EQ(p.Solution(), (MFIsoPositions{0, 1800}));
    EXPECT_EQ(p.MinIsoCount(), 1);
    // The offset counts the pieces tried beyond the minimum, so -1 means that not even the run
    // with the minimum was started.
    EXPECT_EQ(p.IsoCountOffset(), -1);
    EXPECT_TRUE(log.Indices.empty());
    EXPECT_TRUE(random.Bounds().empty());
}

// With no shell length the search would run with a single position and divide by no pieces.
TEST(Tk40MFIsoPopulation, NoShellLengthMakesNoRunAndNoDivision)
{
    for (const int32_t maxLaenge : {0, -5}) {
        SCOPED_TRACE(maxLaenge);
        Tk40MFIsoPopulation p;
        p.SetPosB(5000);
        p.SetMaxIsoLaenge(maxLaenge);
        const kp7test::ScriptedRandom random({});
        p.Execute();
        EXPECT_FALSE(p.IsValid());
        EXPECT_TRUE(p.Solution().empty());
        EXPECT_EQ(p.MinIsoCount(), 0);
        EXPECT_EQ(p.IsoCountOffset(), -1);
        EXPECT_EQ(p.GetCount(), 0);
    }
}

TEST(Tk40MFIsoPopulation, TheEvenDivisionComesFirstAndEndsTheSearchAfterOneGeneration)
{
    Tk40MFIsoPopulation p;
    MFIsoSetUp(p, 0, 5000, 2000, MFIsoRanges({{0, 5000}}));
    EXPECT_EQ(p.MinIsoCount(), 3);
    {
        const kp7test::ScriptedRandom noDraws({});
        Tk40MFIsoIndividual* first = p.Add();
        first->Init();
        // The step 5000 / 3 is rounded to 1667 before it is multiplied, hence 3334 and not 3333.
        // The last piece takes up the rest, 1666, and a difference of 1 mm is free.
        EXPECT_EQ(first->Positions(), (MFIsoPositions{0, 1667, 3334, 5000}));
        EXPECT_EQ(first->CalcFitness(), 0);
        // Removes the probe so that the search starts from an empty population.
        p.DeleteAll();
    }
    const kp7test::FixedSeed seed(17);
    p.Execute();
    EXPECT_EQ(p.Iterate(), 1);
    EXPECT_EQ(p.BestFitness(), 0);
    EXPECT_EQ(p.IsoCountOffset(), 0);
    EXPECT_TRUE(p.IsValid());
    ASSERT_EQ(p.Solution().size(), 4u);
    EXPECT_EQ(p.GetCount(), 100);
}

// The first draw, out of 100, picks the size and the second the value. Below 50 the second has
// bound 2 and gives -1 or +1. Otherwise it has bound 18: 0 … 8 become -9 … -1 and 9 … 17 become 1
// … 9, so a shift of zero can't occur. The factor is 1 below 75, 10 below 80 and 100 from there
// on: {79, 12} gives 4 · 10 = 40.
TEST(Tk40MFIsoPopulation, TheRandomShiftTakesItsSizeFromTheThresholds)
{
    const struct { std::vector<int32_t> draws; int32_t offset; } cases[] = {
        {{0, 0}, -1}, {{49, 1}, 1},
        {{50, 0}, -9}, {{74, 8}, -1}, {{60, 9}, 1}, {{60, 17}, 9},
        {{75, 0}, -90}, {{79, 12}, 40},
        {{80, 3}, -600}, {{99, 17}, 900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draws[0]);
        Tk40MFIsoPopulation p;
        p.Reset();
        const kp7test::ScriptedRandom random(c.draws);
        EXPECT_EQ(p.GetRandomOffset(), c.offset);
        EXPECT_EQ(random.Bounds(), (std::vector<int32_t>{100, c.draws[0] < 50 ? 2 : 18}));
    }
    // Past the last threshold the shift stays a single step.
    Tk40MFIsoPopulation p;
    // The limits now end at 50 + 25 + 5 + 10 = 90, so a draw of 95 falls beyond them; 12 still
    // becomes 4, but without a factor.
    p.SetOffsetRange1000Change(10);
    p.Reset();
    const kp7test::ScriptedRandom random({95, 12});
    EXPECT_EQ(p.GetRandomOffset(), 4);
}

TEST(Tk40MFIsoIndividual, TheOperationsDrawInTheirOrder)
{
    Tk40MFIsoPopulation p;
    MFIsoSetUp(p, 0, 5000, 2000, MFIsoRanges({{0, 5000}}));
    // The order of Add() matters: the first individual in the population gets the even division,
    // even though the second one is initialised before it.
    Tk40MFIsoIndividual* even = p.Add();
    Tk40MFIsoIndividual* other = p.Add();
    Tk40MFIsoIndividual* child = p.Add();
    {
        // Random steps of 85 % and 109 % of the even step 1667, each rounded.
        const kp7test::ScriptedRandom random({0, 24});
        // One draw per inner joint with bound 110 - 85 = 25, so 110 % itself isn't reached. 0
        // gives 1417 and 24 gives 1817, which is added to the joint before: 3234. The end is set
        // without a draw.
        other->Init();
        EXPECT_EQ(other->Positions(), (MFIsoPositions{0, 1417, 3234, 5000}));
        EXPECT_EQ(random.Bounds(), (std::vector<int32_t>{25, 25}));
    }
    {
        const kp7test::ScriptedRandom none({});
        even->Init();
    }
    {
        const kp7test::ScriptedRandom random({1, 0});
        // One draw per inner joint chooses the parent: 1 takes 1417 from the second, 0 takes 3334
        // from the first. The ends aren't drawn.
        child->Crossover(even, other);
        EXPECT_EQ(child->Positions(), (MFIsoPositions{0, 1417, 3334, 5000}));
        EXPECT_EQ(random.Bounds(), (std::vector<int32_t>{2, 2}));
    }
    {
        // One shift (3 pieces × 20 % rounds to 1): positions 2 … 1 swapped to 1 … 2, +9 mm.
        const kp7test::ScriptedRandom random({1, 0, 60, 17});
        child->Mutate();
        EXPECT_EQ(child->Positions(), (MFIsoPositions{0, 1426, 3343, 5000}));
        EXPECT_EQ(random.Bounds(), (std::vector<int32_t>{2, 2, 100, 18}));
    }
    {
        // A shift past the end is held at PosB, then the positions are sorted.
        child->SetPos(2, 4500);
        const kp7test::ScriptedRandom random({1, 1, 99, 17});
        // Both position draws name joint 2, so it alone moves: 4500 + 900 = 5400, cut back to
        // 5000.
        child->Mutate();
        EXPECT_EQ(child->Positions(), (MFIsoPositions{0, 1426, 5000, 5000}));
        // The comma operator rates the child first, since IsValid() reports on the last rating and
        // the positions have just changed.
        EXPECT_FALSE((child->CalcFitness(), child->IsValid())) << "a piece of no length";
    }
}

// A stretch whose only division of fitness 0 is the even one, with the joint allowed there.
TEST(Tk40MFIsoPopulation, TheEvenDivisionIsFoundForEverySeed)
{
    for (const uint64_t s : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(s);
        const kp7test::FixedSeed seed(s);
        Tk40MFIsoPopulation p;
        // 3110 mm need two pieces of 1555 mm, which puts the joint at -55 + 1555 = 1500. At 1499
        // the pieces would already differ by 2 mm and cost something. The ends lie outside the
        // allowed ranges, which is no collision.
        MFIsoSetUp(p, -55, 3055, 2000, MFIsoRanges({{-40, 940}, {1060, 3040}}));
        p.Execute();
        ASSERT_TRUE(p.IsValid());
        EXPECT_EQ(p.Solution(), (MFIsoPositions{-55, 1500, 3055}));
    }
}

TEST(Tk40MFIsoPopulation, ADivisionAroundANozzleIsValidForManySeeds)
{
    // The gap 1440 … 1560 covers the even joint at 1500, so the search has to settle for unequal
    // pieces or more of them. The result depends on the seed, and the test therefore checks rules
    // instead of positions.
    const TNLRangeList allowed = MFIsoRanges({{-40, 1440}, {1560, 3040}});
    for (uint64_t s = 1; s <= 8; ++s) {
        SCOPED_TRACE(s);
        const kp7test::FixedSeed seed(s);
        Tk40MFIsoPopulation p;
        MFIsoSetUp(p, -55, 3055, 2000, allowed);
        p.Execute();
        ASSERT_TRUE(p.IsValid());
        const MFIsoPositions& d = p.Solution();
        ASSERT_GE(d.size(), 3u);
        EXPECT_EQ(d.front(), -55);
        EXPECT_EQ(d.back(), 3055);
        for (size_t i = 1; i < d.size(); ++i) {
            EXPECT_GT(d[i], d[i - 1]);
            EXPECT_LE(d[i] - d[i - 1], 2000);
            // The last position is the end of the stretch and needs no allowed range; the first is
            // left out by starting at 1.
            if (i + 1 < d.size())
                EXPECT_TRUE(allowed.IsIncluded(d[i])) << d[i];
        }
    }
}

TEST(Tk40MFIsoPopulation, AnImpossibleDivisionEndsAfterFourRuns)
{
    const kp7test::FixedSeed seed(5);
    Tk40MFIsoPopulation p;
    MFIsoProgressLog log;
    p.SetProgress(nlib::TNLGeneticProgressEvent(&log, &MFIsoProgressLog::OnProgress));
    // With no allowed range every inner joint collides, and 30000 mm can't do without joints, so
    // no piece count leads to a valid division.
    MFIsoSetUp(p, 0, 30000, 2000, TNLRangeList());
    EXPECT_EQ(p.MinIsoCount(), 15);
    p.Execute();
    EXPECT_FALSE(p.IsValid());
    EXPECT_TRUE(p.Solution().empty());
    // The runs used 15, 16, 17 and 18 pieces; the offset stays at the last one tried.
    EXPECT_EQ(p.IsoCountOffset(), 3);
    // Four runs of 200 generations each. The index counts on from run to run instead of starting
    // again at 0.
    ASSERT_EQ(log.Indices.size(), 800u);
    EXPECT_EQ(log.Indices.front(), 0);
    EXPECT_EQ(log.Indices[200], 200) << "the second run's initial population";
    EXPECT_EQ(log.Indices.back(), 799);
}

} // namespace
} // namespace k40::test
