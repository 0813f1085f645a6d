// The whole catalogue at the size of a large parts database: the tests' builder with its small
// basic data and about 20,000 components (every class in every list the same number of times,
// the valve catalogues beside them), saved plainly and compressed; LoadTDB40 of either file
// (read, header checks, load, Setup), the walk over every component, and ProvideTDB for the
// planning program (copy and reduction).
//
// Goals (Release): LoadTDB40 plain and compressed under 1 s each, IterateBauteil under 50 ms,
// ProvideTDB under 1 s. Each run reports the component count and the file sizes.
#include <benchmark/benchmark.h>

#include "nlib/core/NLibInit.h"
#include "nlib/core/TNLIO.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40Builder.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/TDB40Root.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace tdb40::bauteilgrpbench {

namespace {

constexpr int64_t kWantedComponents = 20000;

int64_t CountComponents(TTDB40& tdb)
{
    int64_t n = 0;
    tdb.Root()->BauteilGrp()->IterateBauteil([&](TTDBBauteil*, bool&) { ++n; });
    return n;
}

/// The built document and its two files, made once.
struct TCatalogueBenchData {
    QTemporaryDir Dir;
    std::unique_ptr<TTDB40> Tdb = std::make_unique<TTDB40>();
    QString PlainFile;
    QString PackedFile;
    int64_t Components = 0;

    TCatalogueBenchData()
    {
        // One component of every class per list first, to know how many of each make the size.
        test::TTDB40BuildSize size;
        {
            TTDB40 probe;
            test::BuildTDB40(probe, size, Dir.path());
            const int64_t perClass = CountComponents(probe);
            size.BauteileProKlasse = int32_t((kWantedComponents + perClass - 1) / perClass);
        }
        test::BuildTDB40(*Tdb, size, Dir.path());
        Components = CountComponents(*Tdb);
        PlainFile = Dir.filePath(u"Katalog.tdb"_s);
        PackedFile = Dir.filePath(u"Katalogz.tdb"_s);
        nlib::TNLIO::Save(PlainFile, Tdb.get(), nlib::TNLStreamTyp::Bin);
        nlib::TNLIO::Save(PackedFile, Tdb.get(), nlib::TNLStreamTyp::ZBin);
    }
};

TCatalogueBenchData& Data()
{
    static TCatalogueBenchData data;
    return data;
}

void CatalogueCounters(benchmark::State& state, const TCatalogueBenchData& d)
{
    state.counters["components"] = double(d.Components);
    state.counters["plain_MB"] = double(QFileInfo(d.PlainFile).size()) / 1e6;
    state.counters["compressed_MB"] = double(QFileInfo(d.PackedFile).size()) / 1e6;
}

void CatalogueLoad(benchmark::State& state, bool compressed)
{
    TCatalogueBenchData& d = Data();
    for (auto _ : state) {
        std::unique_ptr<TTDB40> loaded = LoadTDB40(QString(), compressed ? d.PackedFile : d.PlainFile);
        benchmark::DoNotOptimize(loaded->Revision());
        state.PauseTiming();
        loaded.reset();
        state.ResumeTiming();
    }
    CatalogueCounters(state, d);
}

void LoadTDB40Plain(benchmark::State& state) { CatalogueLoad(state, false); }
void LoadTDB40Compressed(benchmark::State& state) { CatalogueLoad(state, true); }
BENCHMARK(LoadTDB40Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadTDB40Compressed)->Unit(benchmark::kMillisecond);

void IterateBauteil(benchmark::State& state)
{
    TCatalogueBenchData& d = Data();
    // The loaded document, as the planning program walks it.
    std::unique_ptr<TTDB40> loaded = LoadTDB40(QString(), d.PlainFile);
    for (auto _ : state)
        benchmark::DoNotOptimize(CountComponents(*loaded));
    CatalogueCounters(state, d);
}
BENCHMARK(IterateBauteil)->Unit(benchmark::kMillisecond);

void ProvideTDBForKORplan(benchmark::State& state)
{
    TCatalogueBenchData& d = Data();
    std::unique_ptr<TTDB40> loaded = LoadTDB40(QString(), d.PlainFile);
    for (auto _ : state) {
        std::unique_ptr<TTDB40> copy = loaded->ProvideTDB(TApplicationTyp::atKP7);
        benchmark::DoNotOptimize(copy->Revision());
        state.PauseTiming();
        copy.reset();
        state.ResumeTiming();
    }
    CatalogueCounters(state, d);
}
BENCHMARK(ProvideTDBForKORplan)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tdb40::bauteilgrpbench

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
    tdb40::bauteilgrpbench::Data().Tdb.reset();
    nlib::ShutDownLibraries(units);
    return 0;
}
