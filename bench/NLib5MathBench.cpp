/*
 * Times two scalar helpers of the math library on fixed inputs; DoNotOptimize keeps the compiler
 * from dropping the unused results.
 */
#include <benchmark/benchmark.h>

#include "nlib/math/NLib5Math.h"

static void BM_IsEqualDefaultTolerance(benchmark::State& state)
{
    // 1e-13 is far above the spacing of doubles near 1, so a and b really differ.
    double a = 1.0, b = 1.0 + 1e-13;
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlib::IsEqual(a, b, 0));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_IsEqualDefaultTolerance);

static void BM_NormalizeDegLarge(benchmark::State& state)
{
    double a = 1e9 + 0.25;
    for (auto _ : state)
        benchmark::DoNotOptimize(nlib::NormalizeDeg(a));
}
BENCHMARK(BM_NormalizeDegLarge);
