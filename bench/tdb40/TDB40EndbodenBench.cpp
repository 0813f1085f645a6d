// The nozzle intersection of the dished heads, as the dished-head calculation asks it for every
// nozzle of a chamber end: 10,000 calls with random offset and diameter on a head of D 500.
//
// Goals (Release): under 20 µs per call for the torispherical head and under 10 µs for the
// flat-domed one (reported as us_per_call).
#include <benchmark/benchmark.h>

#include "nlib/core/NLibInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/bauteil/TDB40BauteilFlachgewoelbt.h"
#include "tdb40/bauteil/TDB40BauteilKloepperboden.h"


#include <random>
#include <utility>
#include <vector>

namespace tdb40::endbodenbench {

namespace {

constexpr int kCalls = 10000;

void StartUp()
{
    static const nlib::TStartUpUnit* const units[] = {&nlib::kNLibCoreStartUp, &nlib::kNLibMathStartUp,
                                                       &nlib::kNLibGraphicsStartUp, &nlib::kNLibOccStartUp,
                                                       &kTDB40StartUp};
    static const bool started = (nlib::StartUpLibraries(units), true);
    (void)started;
}

/// Offsets across the whole head and diameters up to the head's, the same every run.
std::vector<std::pair<double, double>> Nozzles()
{
    std::mt19937 random(4711);
    std::uniform_real_distribution<double> offset(-250, 250);
    std::uniform_real_distribution<double> diameter(0, 500);
    std::vector<std::pair<double, double>> nozzles(kCalls);
    for (auto& n : nozzles)
        n = {offset(random), diameter(random)};
    return nozzles;
}

template<class Head>
void Run(benchmark::State& state, Head& head)
{
    const auto nozzles = Nozzles();
    nlib::TNLLine2d line;
    nlib::TNLAngle angle;
    int hits = 0;
    for (auto _ : state) {
        for (const auto& [y, d] : nozzles)
            hits += head.GetIntersection(y, d, line, angle);
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kCalls);
    state.counters["us_per_call"] = benchmark::Counter(double(state.iterations()) * kCalls * 1e-6,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_KloepperbIntersection(benchmark::State& state)
{
    StartUp();
    TBauKloepperb head;
    head.SetDurchmesser(500);
    head.SetBreite(130);
    head.SetHauptRadius(500);
    head.SetNebenRadius(50);
    head.SetWandst(5);
    Run(state, head);
}
BENCHMARK(BM_KloepperbIntersection)->Unit(benchmark::kMillisecond);

void BM_FlachgewIntersection(benchmark::State& state)
{
    StartUp();
    TBauFlachgew head;
    head.SetDurchmesser(500);
    head.SetRadius(500);
    head.SetWandst(10);
    Run(state, head);
}
BENCHMARK(BM_FlachgewIntersection)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tdb40::endbodenbench
