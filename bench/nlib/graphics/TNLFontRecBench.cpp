// Text widths: tables measure every prefix of every cell, one call per prefix, mostly in one
// font. Goal: at most 6 us per call for a 40-character text.

#include <benchmark/benchmark.h>

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>

#include <string>
#include <vector>

#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/graphics/StyleRecords.h"
#include "nlib/math/NLibMathInit.h"

using namespace nlib;

namespace {

const QString cText = QStringLiteral("Verteilerbalken DN 50 mit 8 Abgaengen 1\"");

void BM_TextWidthRepeatedFont(benchmark::State& state)
{
    TNLFontRec font;
    font.Init();
    for (auto _ : state)
        benchmark::DoNotOptimize(font.TextWidth(cText));
}
BENCHMARK(BM_TextWidthRepeatedFont);

// Two fonts in turn: every call makes the font anew.
void BM_TextWidthAlternatingFonts(benchmark::State& state)
{
    TNLFontRec a;
    a.Init();
    TNLFontRec b = a;
    b.Style = TFontStyles{TFontStyle::fsBold};
    bool odd = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize((odd ? a : b).TextWidth(cText));
        odd = !odd;
    }
}
BENCHMARK(BM_TextWidthAlternatingFonts);

// The way without a kept font, for comparison.
void BM_FreshFontMetricsPerCall(benchmark::State& state)
{
    for (auto _ : state) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(100);
        QFontMetricsF metrics(font);
        benchmark::DoNotOptimize(metrics.horizontalAdvance(cText));
    }
}
BENCHMARK(BM_FreshFontMetricsPerCall);

} // namespace

int main(int argc, char** argv)
{
    // Each painter and its straight anchor in one process, interleaved in repetitions, unless
    // the command line says otherwise: their ratio then holds under the same load.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string repetitions = "--benchmark_repetitions=3";
    args.insert(args.begin() + 1, {interleave.data(), repetitions.data()});
    int count = static_cast<int>(args.size());
    ::benchmark::Initialize(&count, args.data());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibGraphicsStartUp};
    StartUpLibraries(units);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    ShutDownLibraries(units);
    return 0;
}
