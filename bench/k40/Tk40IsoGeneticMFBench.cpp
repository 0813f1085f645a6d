// The mineral-fibre shell-joint search where no division exists: a stretch 15 times the longest
// shell with no allowed inner joint, so all four runs go to their last generation (800
// generations of 100 individuals of 16 to 19 positions).
//
// Goal (Release): under 100 ms per search (reported as ms_per_search), with the heap
// allocations of one search (allocs_per_search).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/math/TNLRangeList.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40Init.h"
#include "k40/K40Init.h"
#include "k40/isolierung/Tk40IsoGeneticMF.h"


#include <chrono>

namespace k40::mfisobench {

namespace {

void StartUp()
{
    static const nlib::TStartUpUnit* const units[] = {&nlib::kNLibCoreStartUp,     &nlib::kNLibMathStartUp,
                                                       &nlib::kNLibAppStartUp,      &nlib::kNLibGraphicsStartUp,
                                                       &nlib::kNLibOccStartUp,      &tdb40::kTDB40StartUp,
                                                       &kK40StartUp};
    static const bool started = (nlib::StartUpLibraries(units), true);
    (void)started;
}

void BM_MFIsoSearchWithoutADivision(benchmark::State& state)
{
    StartUp();
    long long searches = 0;
    long long allocations = 0;
    double seconds = 0;
    bool anyValid = false;
    for (auto _ : state) {
        const long long before = kp7bench::Allocations();
        const auto start = std::chrono::steady_clock::now();
        Tk40MFIsoPopulation population;
        population.SetPosA(0);
        population.SetPosB(30000);
        population.SetMaxIsoLaenge(2000);
        population.SetAllowedRanges(nlib::TNLRangeList());
        population.Execute();
        anyValid = anyValid || population.IsValid();
        benchmark::DoNotOptimize(population.Solution().data());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += kp7bench::Allocations() - before;
        ++searches;
    }
    if (anyValid)
        state.SkipWithError("the impossible division was found valid");
    state.counters["ms_per_search"] = benchmark::Counter(1000.0 * seconds / double(searches));
    state.counters["allocs_per_search"] = benchmark::Counter(double(allocations) / double(searches));
}
BENCHMARK(BM_MFIsoSearchWithoutADivision)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace k40::mfisobench
