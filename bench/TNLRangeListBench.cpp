/*
 * Times copying, subtracting, widening, querying and normalising range lists. The input is built
 * once before the timed loop, and a benchmark that changes a list works on a fresh copy in each
 * iteration, so its figure includes that copy. BM_CopyTwenty and BM_Copy1000 measure the copy
 * alone and serve as the baseline to subtract. The normalisation benchmarks depend on the copy
 * taking over the open update bracket, which EndUpdate then closes inside the loop.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "nlib/math/TNLRangeList.h"

using nlib::TNLRange;
using nlib::TNLRangeList;

namespace {

// Twenty allowed zones of 30 mm, 20 mm apart: 0..30, 50..80, ..., 950..980.
TNLRangeList TwentyRanges()
{
    TNLRangeList list;
    // Inside the bracket the twenty Add calls leave the normalisation to the one EndUpdate.
    list.BeginUpdate();
    for (int i = 0; i < 20; ++i)
        list.Add(TNLRange::Create(50.0 * i, 50.0 * i + 30));
    list.EndUpdate();
    return list;
}

// A list with an open bracket holding `count` unsorted, partly overlapping ranges: copying it and
// closing the bracket runs exactly one normalisation.
TNLRangeList OpenUnsorted(int count, double spread)
{
    // The fixed seed gives the same ranges each time, so figures from repeated runs stay
    // comparable.
    std::mt19937 rng(42);
    std::uniform_real_distribution<double> pos(0, spread), width(0, 40);
    TNLRangeList list;
    list.BeginUpdate();
    for (int i = 0; i < count; ++i) {
        const double left = pos(rng);
        list.Add(TNLRange::Create(left, left + width(rng)));
    }
    return list;
}

void BM_CopyTwenty(benchmark::State& state)
{
    const TNLRangeList base = TwentyRanges();
    for (auto _ : state) {
        TNLRangeList list = base;
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_CopyTwenty);

void BM_SubtractRangeAcrossThree(benchmark::State& state)
{
    const TNLRangeList base = TwentyRanges();
    // Cuts 100..130 down to 100..115, removes 150..180 whole and cuts 200..230 down to 215..230.
    const TNLRange cut = TNLRange::Create(115.0, 215.0);
    for (auto _ : state) {
        TNLRangeList list = base;
        list.Subtract(cut);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_SubtractRangeAcrossThree);

void BM_SubtractRangeSplitting(benchmark::State& state)
{
    const TNLRangeList base = TwentyRanges();
    // Lies inside 500..530 and leaves 500..510 and 520..530, so the list grows from 20 to 21
    // ranges.
    const TNLRange cut = TNLRange::Create(510.0, 520.0);
    for (auto _ : state) {
        TNLRangeList list = base;
        list.Subtract(cut);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_SubtractRangeSplitting);

void BM_SubtractTwentyFromTwenty(benchmark::State& state)
{
    const TNLRangeList base = TwentyRanges();
    TNLRangeList other = base;
    // The first range 0..30 becomes 20..50, so subtracting it leaves 0..20 and ends just where the
    // next zone starts at 50.
    other.Iterate([](TNLRange& r, bool&) { r = r + 20.0; }); // overlaps every range at its high end
    for (auto _ : state) {
        TNLRangeList list = base;
        list.Subtract(other);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_SubtractTwentyFromTwenty);

void BM_IncWidthNoMerge(benchmark::State& state)
{
    const TNLRangeList base = TwentyRanges();
    for (auto _ : state) {
        TNLRangeList list = base;
        list.IncWidth(10);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_IncWidthNoMerge);

void BM_IncWidthMergingAll(benchmark::State& state)
{
    const TNLRangeList base = TwentyRanges();
    for (auto _ : state) {
        TNLRangeList list = base;
        // 25 is more than the 20 mm between neighbouring zones, so the widened zones run into each
        // other.
        list.IncWidth(25);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_IncWidthMergingAll);

void BM_NearestTwenty(benchmark::State& state)
{
    const TNLRangeList list = TwentyRanges();
    std::mt19937 rng(7);
    // The zones span 0..980, so the queries fall before, inside, between and behind them.
    std::uniform_real_distribution<double> pos(-50, 1050);
    std::vector<double> queries(64);
    for (double& q : queries)
        q = pos(rng);
    std::size_t i = 0;
    for (auto _ : state) {
        // The mask repeats the 64 queries without a branch; the size must stay a power of two.
        benchmark::DoNotOptimize(list.Nearest(queries[i++ & 63]));
    }
}
BENCHMARK(BM_NearestTwenty);

void BM_IsIncludedTwenty(benchmark::State& state)
{
    const TNLRangeList list = TwentyRanges();
    std::mt19937 rng(8);
    // Mixes hits and misses, since the gaps and the stretches outside 0..980 are drawn too.
    std::uniform_real_distribution<double> pos(-50, 1050);
    std::vector<double> queries(64);
    for (double& q : queries)
        q = pos(rng);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.IsIncluded(queries[i++ & 63]));
    }
}
BENCHMARK(BM_IsIncludedTwenty);

// 1,000 random ranges spread so that about half of them merge.
void BM_Normalize1000Unsorted(benchmark::State& state)
{
    // The starts lie 40 apart on average and the mean width is 20, so many ranges stay separate.
    const TNLRangeList open = OpenUnsorted(1000, 40000);
    for (auto _ : state) {
        TNLRangeList list = open;
        list.EndUpdate();
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_Normalize1000Unsorted);

// 1,000 random ranges piling up on a short axis: nearly everything merges.
void BM_Normalize1000Dense(benchmark::State& state)
{
    // The starts lie only 2 apart on average with a mean width of 20, so about ten ranges cover a
    // typical point.
    const TNLRangeList open = OpenUnsorted(1000, 2000);
    for (auto _ : state) {
        TNLRangeList list = open;
        list.EndUpdate();
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_Normalize1000Dense);

// 1,000 ranges already normalised: the check alone.
void BM_Normalize1000AlreadyNormal(benchmark::State& state)
{
    TNLRangeList open;
    // This bracket stays open on purpose: each copy closes its own, which puts the check inside
    // the timed loop.
    open.BeginUpdate();
    // Gives 0..5, 10..15, 20..25 and so on: ascending with gaps of 5, so there is nothing to sort
    // or merge.
    for (int i = 0; i < 1000; ++i)
        open.Add(TNLRange::Create(10.0 * i, 10.0 * i + 5));
    for (auto _ : state) {
        TNLRangeList list = open;
        list.EndUpdate();
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_Normalize1000AlreadyNormal);

void BM_Copy1000(benchmark::State& state)
{
    // Same input as BM_Normalize1000Unsorted, but the loop never calls EndUpdate, so the
    // difference between the two is the normalisation.
    const TNLRangeList open = OpenUnsorted(1000, 40000);
    for (auto _ : state) {
        TNLRangeList list = open;
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_Copy1000);

} // namespace
