// The distributor definitions at a large size: 2,000 definitions of all nine kinds, steel and
// stainless, three executions each (a tenth of them not offered to the planning program).
// LoadTDB40 of the stored file (read, load, Setup: the fixed kinds complete their places) and
// ProvideTDB for the planning program (copy and reduction).
//
// Goals (Release): LoadTDB40 with setup under 1 s; ProvideTDB(atKP7) under 1 s.
#include <benchmark/benchmark.h>

#include "nlib/core/NLibInit.h"
#include "nlib/core/TNLCustomListNode.h"
#include "nlib/core/TNLIO.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/TDB40VerteilerDefGrp.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;

namespace tdb40::verteilerdefbench {

namespace {

// Spread over 2 materials and 9 kinds, this gives 1,000 definitions per material. Each kind gets
// 111 of them in each material, the first kind one more.
constexpr int kDefinitions = 2000;
constexpr TVerteilerTyp kKinds[] = {
    TVerteilerTyp::vtEinkammer,     TVerteilerTyp::vtEinkammerFix, TVerteilerTyp::vtRundrohr,
    TVerteilerTyp::vtRundrohrQ,     TVerteilerTyp::vtDoppelkammer, TVerteilerTyp::vtDoppelkKessel,
    TVerteilerTyp::vtDoppelkLunox,  TVerteilerTyp::vtTypQ,         TVerteilerTyp::vtTypQKessel,
};

void StartUp()
{
    static const nlib::TStartUpUnit* const units[] = {&nlib::kNLibCoreStartUp, &nlib::kNLibMathStartUp,
                                                       &nlib::kNLibGraphicsStartUp, &nlib::kNLibOccStartUp,
                                                       &kTDB40StartUp};
    // The comma expression makes the initialiser true once StartUpLibraries returns, so the
    // function-local static runs the start-up only on the first call. No sample registration is
    // handed over here, hence the null.
    static const bool started = (nlib::StartUpLibraries(units, nullptr), true);
    (void)started;
}

// Holds the database in memory and the same content as a file, so the load and the provide
// benchmark work on equal data. The temporary directory is the first member: it exists before the
// file is written, is destroyed last, and takes the file with it.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<TTDB40> tdb = std::make_unique<TTDB40>();
    QString file;
    qint64 size = 0;
    Fixture()
    {
        TVerteilerDefGrp& grp = *tdb->Root()->VerteilerGrp();
        for (int i = 0; i < kDefinitions; ++i) {
            TVerteilerDefWSGrp& ws = i % 2 ? *grp.EdelstahlVerteilerDefGrp() : *grp.StahlVerteilerDefGrp();
            // The remainder of i picks the material and i / 2 the kind, so each even/odd pair puts
            // the same kind into both groups: i = 18 and i = 19 both give index 0, vtEinkammer,
            // once in steel and once in stainless. The 9 is the length of kKinds.
            auto* def = dynamic_cast<TVerteilerDef*>(ws.GetVerteilerList(kKinds[(i / 2) % 9])->Add());
            def->SetName(u"V-%1"_s.arg(i));
            def->SetMaxDurchsatzHeizung(5 + i % 40);
            // Hits i = 9, 19, 29 and so on, 200 definitions in all. These indices are odd, so
            // every one of them lies in the stainless group.
            if (i % 10 == 9)
                def->SetApplicationTyps(TApplicationTyps{TApplicationTyp::atKOV40});
            for (int k = 0; k < 3; ++k) {
                auto* ausf = dynamic_cast<TVerteilerAusf*>(def->CustomAusfList()->Add());
                // The three executions get 6, 10 and 14 here and 10, 16 and 22 in the next line,
                // so they differ from one another.
                ausf->SetPruefDruck(6 + 4 * k);
                ausf->SetPruefdruckZA(10 + 6 * k);
            }
        }
        // Runs before saving, so the file and the in-memory database both start from the state
        // after Setup.
        tdb->Setup();
        file = dir.filePath(u"Verteiler.tdb"_s);
        nlib::TNLIO::Save(file, tdb.get(), nlib::TNLStreamTyp::Bin);
        size = QFileInfo(file).size();
    }
};

// Start-up must precede the static, because the fixture's constructor already creates and saves
// database objects. The benchmarks call this ahead of their timing loop, so building the fixture
// is not measured, and repeated runs share one fixture.
Fixture& Data()
{
    StartUp();
    static Fixture fixture;
    return fixture;
}

void LoadTDB40WithSetup(benchmark::State& state)
{
    Fixture& f = Data();
    for (auto _ : state) {
        std::unique_ptr<TTDB40> loaded = LoadTDB40(QString(), f.file);
        benchmark::DoNotOptimize(loaded->Revision());
        // Freeing the loaded tree is kept out of the measured time; without the pause each
        // iteration would also count the destructor.
        state.PauseTiming();
        loaded.reset();
        state.ResumeTiming();
    }
    state.counters["file_MB"] = double(f.size) / 1e6;
    state.counters["definitions"] = kDefinitions;
}
BENCHMARK(LoadTDB40WithSetup)->Unit(benchmark::kMillisecond);

void ProvideTDBForKORplan(benchmark::State& state)
{
    Fixture& f = Data();
    for (auto _ : state) {
        // Each iteration asks the shared fixture for a new database and owns the result, which is
        // released below with the timer paused.
        std::unique_ptr<TTDB40> copy = f.tdb->ProvideTDB(TApplicationTyp::atKP7);
        benchmark::DoNotOptimize(copy->Revision());
        state.PauseTiming();
        copy.reset();
        state.ResumeTiming();
    }
    state.counters["definitions"] = kDefinitions;
}
BENCHMARK(ProvideTDBForKORplan)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tdb40::verteilerdefbench

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows from argv by now, so whatever is left is a
    // mistyped option and ends the run with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
