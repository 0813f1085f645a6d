// The demo parts database as the planning program meets it: LoadTDB40 of the compressed file
// with ProvideTDB for the planning program, the walk over every catalogue component, and the
// six drawings of every component, reported per 300 components.
//
// Goals (Release): load plus ProvideTDB under 0.3 s; six drawings under 100 ms per 300
// components. Each run reports the file size and the component count.
#include <benchmark/benchmark.h>

#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/TDB40Root.h"
#include "tdb40demo/TDB40Demo.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

/// The demo file written once by the generator into a temporary folder.
struct TDemoBenchFile {
    QTemporaryDir Dir;
    QString Path;
    TDemoBenchFile()
    {
        QString message;
        QTextStream err(&message);
        if (tdb40demo::RunMakeDemoTDB({Dir.path()}, tdb40demo::DemoTables(), err) != 0) {
            err.flush();
            std::fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
        Path = QDir(Dir.path()).filePath(tdb40demo::DemoTDBFileName());
    }
};

TDemoBenchFile& DemoFile()
{
    static TDemoBenchFile file;
    return file;
}

void BM_DemoLoadAndProvide(benchmark::State& state)
{
    const QString path = DemoFile().Path;
    for (auto _ : state) {
        std::unique_ptr<tdb40::TTDB40> tdb = tdb40::LoadTDB40(QString(), path);
        std::unique_ptr<tdb40::TTDB40> kp7 = tdb->ProvideTDB(tdb40::TApplicationTyp::atKP7);
        benchmark::DoNotOptimize(kp7.get());
    }
    state.counters["file_KB"] = double(QFileInfo(path).size()) / 1024.0;
}
BENCHMARK(BM_DemoLoadAndProvide)->Unit(benchmark::kMillisecond);

void BM_DemoIterateBauteil(benchmark::State& state)
{
    std::unique_ptr<tdb40::TTDB40> tdb = tdb40::LoadTDB40(QString(), DemoFile().Path);
    int64_t count = 0;
    for (auto _ : state) {
        count = 0;
        tdb->Root()->BauteilGrp()->IterateBauteil([&](tdb40::TTDBBauteil*, bool&) { ++count; });
        benchmark::DoNotOptimize(count);
    }
    state.counters["components"] = double(count);
}
BENCHMARK(BM_DemoIterateBauteil)->Unit(benchmark::kMicrosecond);

void BM_DemoSixDrawingsPer300(benchmark::State& state)
{
    std::unique_ptr<tdb40::TTDB40> tdb = tdb40::LoadTDB40(QString(), DemoFile().Path);
    std::vector<tdb40::TTDBBauteil*> parts;
    tdb->Root()->BauteilGrp()->IterateBauteil([&](tdb40::TTDBBauteil* b, bool&) { parts.push_back(b); });
    QElapsedTimer timer;
    qint64 ns = 0;
    for (auto _ : state) {
        timer.start();
        for (tdb40::TTDBBauteil* b : parts)
            for (nlib::TNLSight sight : {nlib::TNLSight::Above, nlib::TNLSight::Under, nlib::TNLSight::Front,
                                         nlib::TNLSight::Behind, nlib::TNLSight::Left, nlib::TNLSight::Right}) {
                std::unique_ptr<nlib::TNLGraphicGroup> g(b->GetGraphic(sight));
                benchmark::DoNotOptimize(g.get());
            }
        ns += timer.nsecsElapsed();
    }
    // The time of one iteration scaled to 300 components.
    if (!parts.empty() && state.iterations() > 0)
        state.counters["ms_per_300"] = double(ns) / 1e6 / double(state.iterations()) * 300.0 / double(parts.size());
    state.counters["components"] = double(parts.size());
}
BENCHMARK(BM_DemoSixDrawingsPer300)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    static const nlib::TStartUpUnit* const units[] = {&nlib::kNLibCoreStartUp, &nlib::kNLibMathStartUp,
                                                      &nlib::kNLibGraphicsStartUp, &nlib::kNLibOccStartUp,
                                                      &tdb40::kTDB40StartUp};
    nlib::StartUpLibraries(units, nullptr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    nlib::ShutDownLibraries(units);
    return 0;
}
