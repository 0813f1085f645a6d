// Time of each solid builder of K40OCC, and of the welding-neck flange by hole count.

#include <benchmark/benchmark.h>

#include <cmath>

#include "k40occ/K40OCC.h"

namespace {

// Runs a result-style builder and gives the handle back, so each iteration stands alone.
template <class Make> void Run(benchmark::State& state, Make make)
{
    for (auto _ : state) {
        // A result zeroed for this pass alone, so no handle or message of an earlier pass can be
        // taken for a new one.
        TOCC_ResultData result{};
        if (!make(&result)) {
            state.SkipWithError(result.Message);
            return;
        }
        // The release belongs to the timed loop, so the figure covers building the solid and
        // giving up its reference. Without it every pass would leave one more reference held.
        OCC_Standard_Transient_DecrementRefCounter(result.Handle);
    }
}

void BM_Tube(benchmark::State& state)
{
    const TTubeData d{20, 100, 2};
    // The lambda captures the data by reference, which holds because Run calls it only before
    // returning, while d still lives. The data is filled once outside the loop and adds nothing to
    // the time.
    Run(state, [&](TOCC_ResultData* r) { return OCC_MakeTube(&d, r); });
}

void BM_Cylinder(benchmark::State& state)
{
    const TCylinderData d{20, 50};
    Run(state, [&](TOCC_ResultData* r) { return OCC_MakeCylinder(&d, r); });
}

void BM_OutsideThreadTube(benchmark::State& state)
{
    const TOutsideThreadTubeData d{20, 100, 2, 30, 0.0625};
    Run(state, [&](TOCC_ResultData* r) { return OCC_MakeOutsideThreadTube(&d, r); });
}

void BM_Thread(benchmark::State& state)
{
    // The values bind by position, so a change in the order of the struct's fields could still
    // compile and build another thread. The name is a string literal and outlives each call.
    const TThreadData d{20, 30, 1.5, 0.0625, "Thread.png"};
    Run(state, [&](TOCC_ResultData* r) { return OCC_MakeThread(&d, r); });
}

void BM_Bend(benchmark::State& state)
{
    const TBendData d{20, 2, 50, 90};
    Run(state, [&](TOCC_ResultData* r) { return OCC_MakeBend(&d, r); });
}

void BM_ReducerCoaxial(benchmark::State& state)
{
    const TReducerData d{20, 40, 50, 2};
    Run(state, [&](TOCC_ResultData* r) { return OCC_MakeReducerCoaxial(&d, r); });
}

void BM_ReducerEccentric(benchmark::State& state)
{
    // The same four values as in the coaxial case, so the two times differ by the builder and not
    // by the size of the reducer.
    const TReducerData d{20, 40, 50, 2};
    Run(state, [&](TOCC_ResultData* r) { return OCC_MakeReducerEccentric(&d, r); });
}

void BM_CProfile(benchmark::State& state)
{
    const TCProfileData d{1000, 40, 60, 20, 2, 4, 4};
    Run(state, [&](TOCC_ResultData* r) { return OCC_MakeCProfile(&d, r); });
}

void BM_UProfile(benchmark::State& state)
{
    const TUProfileData d{500, 50, 100, 3, 5};
    Run(state, [&](TOCC_ResultData* r) { return OCC_MakeUProfile(&d, r); });
}

void BM_SquareTube(benchmark::State& state)
{
    // The dimensions differ from those of the C and U profiles, so each of these times is best
    // compared with its own earlier runs and not with the other two.
    const TSquareTubeData d{2000, 80, 80, 3, 6};
    Run(state, [&](TOCC_ResultData* r) { return OCC_MakeSquareTube(&d, r); });
}

void BM_FlatSteel(benchmark::State& state)
{
    const TFlatSteelData d{300, 50, 5};
    Run(state, [&](TOCC_ResultData* r) { return OCC_MakeFlatSteel(&d, r); });
}

void BM_Plate(benchmark::State& state)
{
    const TPlateData d{100, 50, 5, 10, 10, 10, 10, 20, 25, 8, 80, 25, 8};
    Run(state, [&](TOCC_ResultData* r) { return OCC_MakePlate(&d, r); });
}

void BM_Prism(benchmark::State& state)
{
    // The first point is repeated as the fifth to close the square of 10 by 10, and the count
    // passed first includes it. The hole sits at the middle, 5 and 5; even if its 4 were a radius
    // it would stay between 1 and 9, inside the outline.
    const TOCC_WirePointRec points[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    const TOCC_HoleRec hole[] = {{5, 5, 4}};
    Run(state, [&](TOCC_ResultData* r) { return OCC_MakePrism(5, points, 1, hole, 5, r); });
}

void BM_Revol(benchmark::State& state)
{
    // Closed like the prism's outline by repeating the first point, so the count handed over is 5
    // for four different corners.
    const TOCC_WirePointRec points[] = {{0, 0, 0}, {10, 0, 0}, {0, 0, 10}, {0, 10, 0}, {0, 0, 0}};
    Run(state, [&](TOCC_ResultData* r) { return OCC_MakeRevol(5, points, r); });
}

void BM_Surface(benchmark::State& state)
{
    TOCC_SurfaceData d{};
    for (int i = 0; i <= 60; ++i) {
        // The remainder brings the last point back to angle 0, so point 60 equals point 0 exactly;
        // computing the sine of a full turn would leave a tiny rest and a gap in the contour.
        const double a = 2 * M_PI * (i % 60) / 60;
        d.OuterContour[i] = {50 * std::cos(a), 50 * std::sin(a), 0};
        // The negated angle runs the inner contour the opposite way round: at i = 15 the outer
        // point is near (0, 50) and the inner one near (0, -30).
        d.InnerContour[i] = {30 * std::cos(-a), 30 * std::sin(-a), 0};
    }
    Run(state, [&](TOCC_ResultData* r) { return OCC_MakeSurface(&d, r); });
}

void BM_TestSolid(benchmark::State& state)
{
    const TTestSolidData d{70, 50, 30};
    Run(state, [&](TOCC_ResultData* r) { return OCC_MakeTestSolid(&d, r); });
}

void BM_BlankFlange(benchmark::State& state)
{
    const TBlankFlangeData d{165, 18, 102, 2, 125, 18, 4};
    Run(state, [&](TOCC_ResultData* r) { return OCC_MakeBlankFlange(&d, r); });
}

// One flange for every count: holes of 10 on a bolt circle of 140 stay apart up to 24 of them.
void BM_WeldingNeckFlange(benchmark::State& state)
{
    const auto holes = static_cast<std::int32_t>(state.range(0));
    // Only the last field varies between the cases. With 24 holes neighbouring centres lie 140 *
    // sin(180° / 24), about 18.3, apart, which leaves some 8.3 between holes of 10.
    const TWeldingNeckFlangeData d{165, 140, 102, 75, 60.3, 62, 2, 20, 30, 2.9, 0, 10, holes};
    Run(state, [&](TOCC_ResultData* r) { return OCC_MakeWeldingNeckFlange(&d, r); });
}

} // namespace

BENCHMARK(BM_Tube)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cylinder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OutsideThreadTube)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Thread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bend)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReducerCoaxial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReducerEccentric)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CProfile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UProfile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SquareTube)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatSteel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Prism)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Revol)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Surface)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TestSolid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BlankFlange)->Unit(benchmark::kMillisecond);
// Each Arg becomes a case of its own and reaches the function as range(0). A larger count must
// stay below 44, where the centres come closer than 10 and the holes would meet.
BENCHMARK(BM_WeldingNeckFlange)->Arg(4)->Arg(8)->Arg(16)->Arg(24)->Unit(benchmark::kMillisecond);
