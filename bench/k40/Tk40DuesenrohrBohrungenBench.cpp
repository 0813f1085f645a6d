// The worst bore pattern of a nozzle tube: a round tube whose target area no pattern reaches,
// so the search runs to its last row count (k = 1001) and finds nothing.
//
// Goal (Release): under 10 ms per Execute (reported as ms_per_execute), with the heap
// allocations of one Execute (allocs_per_execute, meant to be 0).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

#include "k40/K40Init.h"
#include "k40/hys/Tk40DuesenrohrBohrungen.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40Init.h"

#include <chrono>

namespace k40::bohrungenbench {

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

void BM_DuesenrohrBohrungenUnreachableRoundTube(benchmark::State& state)
{
    StartUp();
    // DN 100 tube across a vessel of 1000 mm, bores 30 mm every 37.5 mm: far below 1e12 mm².
    Tk40DuesenrohrBohrungen bohrungen(nullptr, true, 114.3, 3.6, 1000, 30, 37.5, 25, 1e12);
    long long runs = 0;
    long long allocations = 0;
    double seconds = 0;
    bool found = false;
    for (auto _ : state) {
        const long long before = kp7bench::Allocations();
        const auto start = std::chrono::steady_clock::now();
        bohrungen.Execute();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += kp7bench::Allocations() - before;
        found = found || bohrungen.AnzahlReihen() != 0;
        benchmark::DoNotOptimize(bohrungen.AnzahlBohrungen());
        ++runs;
    }
    if (found)
        state.SkipWithError("the unreachable target was reached");
    state.counters["ms_per_execute"] = benchmark::Counter(1000.0 * seconds / double(runs));
    state.counters["allocs_per_execute"] = benchmark::Counter(double(allocations) / double(runs));
}
BENCHMARK(BM_DuesenrohrBohrungenUnreachableRoundTube)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace k40::bohrungenbench
