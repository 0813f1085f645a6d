// Every lookup of the query facade on the demo parts database, loaded as the planning program
// loads it (LoadTDB40 with the facade made in the load hook): one benchmark per operation, each
// keyed as a chamber, a nozzle or an end cap asks (steel DN 50 and DN 100 at PN 16, a 1" thread,
// a 22 mm press fitting, a D 219.1 chamber), reported as lookups per second with whether the
// demo catalogue holds a fitting part.
//
// Goal (Release, this machine): at least 50,000 lookups per second for every operation.
#include <benchmark/benchmark.h>

#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40demo/TDB40Demo.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace tdb40::querybench {

namespace {

/// The demo database written by its generator into a temporary folder, loaded with the facade.
struct TQueryBenchDemo {
    // Declared first and so destroyed last: the folder with the demo file is removed after the
    // other members are gone.
    QTemporaryDir Dir;
    // The facade is built on the root of Tdb. Members are destroyed in reverse order, which would
    // end Tdb before Query, so main resets the two explicitly, Query first.
    std::unique_ptr<Tk40TDBQuery> Query;
    std::unique_ptr<TTDB40> Tdb;
    // Borrowed from the dimension lists inside Tdb: not owned, and no longer valid once main has
    // reset Tdb.
    TRohrDimension* DN50 = nullptr;
    TRohrDimension* DN100 = nullptr;
    // Link IDs rather than pointers, because the thread and press-fitting lookups are keyed by ID.
    // A size the catalogue lacks leaves 0 here.
    int64_t Gewinde1Zoll = 0;
    int64_t GewindeHalbZoll = 0;
    int64_t Pressf22 = 0;
    // The end cap found by the constructor, kept as the key of the FindBlechzuschnitt(Endboden)
    // case.
    TBauEndboden* Kappe = nullptr;

    // The steps build on one another: generate the file, load it with the facade made on the way,
    // look up the dimensions, then ask the facade for the end cap.
    TQueryBenchDemo()
    {
        QString message;
        QTextStream err(&message);
        if (tdb40demo::RunMakeDemoTDB({Dir.path()}, tdb40demo::DemoTables(), err) != 0) {
            // The text stream buffers its output, so without the flush the message printed before
            // the abort could be empty.
            err.flush();
            std::fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
        const QString path = QDir(Dir.path()).filePath(tdb40demo::DemoTDBFileName());
        // The hook captures by reference and stores the facade in Query. It has to have run by the
        // time LoadTDB40 returns, as Query is dereferenced a few lines below.
        Tdb = LoadTDB40(QString(), path, [&](TTDBRoot& root) { Query = std::make_unique<Tk40TDBQuery>(&root); });
        TDimensionGrp& dims = *Tdb->Root()->BasicGrp()->DimensionGrp();
        DN50 = dims.RohrDimensionList()->FindDim(50);
        DN100 = dims.RohrDimensionList()->FindDim(100);
        // Threads are searched by nominal size: 25 stands for the 1" thread and 15 for the
        // half-inch one.
        Gewinde1Zoll = LinkIDOf(dims.GewindeDimensionList()->FindDim(25));
        GewindeHalbZoll = LinkIDOf(dims.GewindeDimensionList()->FindDim(15));
        Pressf22 = LinkIDOf(dims.PressfDimensionList()->FindDim(22));
        // The same arguments as in the FindVierkantEndboden case, so that case finds this very
        // key.
        Kappe = Query->FindVierkantEndboden(TWerkstoffTyp::wsStahl, TBauEndbodenTyp::ebTypQ, 10, 200, 50, 200, 50);
    }
    // A null object gives 0, so a missing dimension turns into a lookup with ID 0 instead of a
    // null dereference.
    static int64_t LinkIDOf(nlib::TNLCustomObject* o) { return o ? o->LinkID() : 0; }
};

// Built on the first call, which must come after StartUpLibraries. The static object itself is
// destroyed only after main has returned, when the libraries are already shut down; by then main
// has emptied its two large members.
TQueryBenchDemo& Demo()
{
    static TQueryBenchDemo demo;
    return demo;
}

/// One lookup: true when it found a part (or a height above 0).
using TQueryBenchLookup = std::function<bool(Tk40TDBQuery&, TQueryBenchDemo&)>;

// Name becomes the benchmark's name in the report. BM_Lookup receives a pointer to the whole case,
// so a case must stay at its address until the benchmarks have run.
struct TQueryBenchCase {
    const char* Name;
    TQueryBenchLookup Lookup;
};

const std::vector<TQueryBenchCase>& QueryBenchCases()
{
    // As constexpr values these can be named inside the lambdas below although their capture lists
    // are empty; ordinary local variables could not.
    constexpr TWerkstoffTyp st = TWerkstoffTyp::wsStahl;
    constexpr TWerkstoffTyp es = TWerkstoffTyp::wsEdelstahl;
    constexpr TNenndruckTyp pn16 = TNenndruckTyp::pn16;
    constexpr TRohrTyp nahtlos = TRohrTyp::rtNahtlNormalwSiederohr;
    using Q = Tk40TDBQuery;
    using D = TQueryBenchDemo;
    // Static, so the addresses main registers stay valid after this function returns. Each lambda
    // reduces its result to a bool: a pointer is compared with null, a height with 0.
    static const std::vector<TQueryBenchCase> cases = {
        {"FindVierkantEndboden", [](Q& q, D&) { return q.FindVierkantEndboden(st, TBauEndbodenTyp::ebTypQ, 10, 200, 50, 200, 50) != nullptr; }},
        {"FindBlechzuschnitt(Wandst)", [](Q& q, D&) { return q.FindBlechzuschnitt(st, 5) != nullptr; }},
        {"FindBlechzuschnitt(Endboden)", [](Q& q, D& d) { return q.FindBlechzuschnitt(d.Kappe) != nullptr; }},
        {"FindPrallblech", [](Q& q, D&) { return q.FindPrallblech(st, 250, 150) != nullptr; }},
        {"FindKloepperboden", [](Q& q, D&) { return q.FindKloepperboden(st, 10, 219.1, 5.9) != nullptr; }},
        {"FindFlachgewEndboden", [](Q& q, D&) { return q.FindFlachgewEndboden(st, 6, 219.1, 5.9) != nullptr; }},
        {"FindVorschweissflansch", [](Q& q, D& d) { return q.FindVorschweissflansch(st, d.DN100, pn16) != nullptr; }},
        {"VorschweissflanschHoehe", [](Q& q, D& d) { return q.VorschweissflanschHoehe(st, d.DN100, pn16) > 0; }},
        {"FindBlindflansch", [](Q& q, D& d) { return q.FindBlindflansch(st, d.DN100, pn16) != nullptr; }},
        {"FindFlanschStutzen", [](Q& q, D& d) { return q.FindFlanschStutzen(st, d.DN50, pn16, 200, 0.5, false) != nullptr; }},
        {"FindLUNOXFlanschStutzen", [](Q& q, D& d) { return q.FindLUNOXFlanschStutzen(es, d.DN50, pn16, 200, 60.3) != nullptr; }},
        {"FindFernoFlanschStutzen", [](Q& q, D& d) {
             // This lookup takes the pipe dimension as a link ID, where the other flange lookups
             // take the pointer; LinkIDOf converts it within the measured call.
             return q.FindFernoFlanschStutzen(st, d.Gewinde1Zoll, D::LinkIDOf(d.DN50), pn16, TFlanschArmaturReihe::farF1) != nullptr;
         }},
        {"FindRohr(DimensionID)", [](Q& q, D& d) { return q.FindRohr(st, nahtlos, D::LinkIDOf(d.DN50)) != nullptr; }},
        {"FindRohr(Durchm)", [](Q& q, D&) { return q.FindRohr(st, nahtlos, 61, 60) != nullptr; }},
        {"FindRohrByDim", [](Q& q, D&) { return q.FindRohrByDim(st, nahtlos, 50) != nullptr; }},
        {"FindGewindeRohr", [](Q& q, D& d) { return q.FindGewindeRohr(st, d.Gewinde1Zoll) != nullptr; }},
        {"FindPressfitting", [](Q& q, D& d) { return q.FindPressfitting(es, d.Pressf22) != nullptr; }},
        {"FindZwischenrohr", [](Q& q, D&) { return q.FindZwischenrohr(st, 60.3, 54.5, 100, 300, 200) != nullptr; }},
        {"FindZwischenrohrReduziert", [](Q& q, D&) { return q.FindZwischenrohrReduziert(st, 114.3, 60.3, 100, 300, 200) != nullptr; }},
        {"FindHuelse", [](Q& q, D&) { return q.FindHuelse(st, nahtlos, 60, 50, 54.5, 48, 2) != nullptr; }},
        {"FindMuffe", [](Q& q, D& d) { return q.FindMuffe(st, d.Gewinde1Zoll, 40) != nullptr; }},
        {"FindStandardMuffe", [](Q& q, D& d) { return q.FindStandardMuffe(st, d.Gewinde1Zoll) != nullptr; }},
        {"StandardMuffenHoehe", [](Q& q, D& d) { return q.StandardMuffenHoehe(st, d.Gewinde1Zoll) > 0; }},
        {"FindOvalflansch", [](Q& q, D& d) { return q.FindOvalflansch(st, d.Gewinde1Zoll, 100) != nullptr; }},
        {"FindEqualGewindeStutzen", [](Q& q, D& d) { return q.FindEqualGewindeStutzen(st, d.Gewinde1Zoll, 100, 0.5) != nullptr; }},
        {"FindGreaterGewindeStutzen", [](Q& q, D& d) { return q.FindGreaterGewindeStutzen(st, d.Gewinde1Zoll, 100, 0.5) != nullptr; }},
        {"FindLowestGewindeStutzen", [](Q& q, D& d) { return q.FindLowestGewindeStutzen(st, d.Gewinde1Zoll) != nullptr; }},
        {"FindLUNOXGewindeStutzen", [](Q& q, D& d) { return q.FindLUNOXGewindeStutzen(es, d.Gewinde1Zoll, 100, 33.7) != nullptr; }},
        {"FindLufttopf", [](Q& q, D&) { return q.FindLufttopf(st, 6) != nullptr; }},
        {"FindFERNORedStueck", [](Q& q, D& d) { return q.FindFERNORedStueck(st, d.GewindeHalbZoll, d.Gewinde1Zoll) != nullptr; }},
        {"FindSchutzkappe", [](Q& q, D& d) { return q.FindSchutzkappe(D::LinkIDOf(d.DN50)) != nullptr; }},
        {"FindBezeichnungsschild", [](Q& q, D&) { return q.FindBezeichnungsschild() != nullptr; }},
        {"FindReduzierungByLowHighDurchm", [](Q& q, D&) {
             // The two diameters are passed lower first, 88.9 and then 114.3, as the name of the
             // lookup says.
             return q.FindReduzierungByLowHighDurchm(st, Tk40ReduzierungMode::Konzentrisch, 88.9, 114.3, 0.5, 0.5) != nullptr;
         }},
        {"FindReduzierungByDurchm", [](Q& q, D&) { return q.FindReduzierungByDurchm(st, Tk40ReduzierungMode::Konzentrisch, 114.3) != nullptr; }},
        {"FindBogenByDim", [](Q& q, D&) { return q.FindBogenByDim(st, 50, TBogenRadiusTyp::bt3S) != nullptr; }},
        {"FindBogenByDurchm", [](Q& q, D&) { return q.FindBogenByDurchm(st, 70, TBogenRadiusTyp::bt3S) != nullptr; }},
    };
    return cases;
}

void BM_Lookup(benchmark::State& state, const TQueryBenchCase* c)
{
    // Fetched before the loop, so generating and loading the database on the first call is not
    // part of the measured time.
    TQueryBenchDemo& demo = Demo();
    bool found = false;
    for (auto _ : state) {
        // Each iteration repeats the same key, so the result of the last one can stand for the
        // run. The measured time includes the indirect call through std::function.
        found = c->Lookup(*demo.Query, demo);
        benchmark::DoNotOptimize(found);
    }
    // kIsRate divides the count by the measured time: 100,000 iterations in 0.5 s are reported as
    // 200,000 per second.
    state.counters["lookups_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // A 0 here means the rate above is that of a search that came back empty, which may cost more
    // or less than a hit.
    state.counters["found"] = found ? 1 : 0;
}

} // namespace

} // namespace tdb40::querybench

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    static const nlib::TStartUpUnit* const units[] = {&nlib::kNLibCoreStartUp, &nlib::kNLibMathStartUp,
                                                      &nlib::kNLibGraphicsStartUp, &nlib::kNLibOccStartUp,
                                                      &tdb40::kTDB40StartUp};
    // Has to precede the benchmarks, since their first call to Demo() generates and loads the
    // database.
    nlib::StartUpLibraries(units, nullptr);
    // Registered at run time from the table, so a new entry there becomes a benchmark without
    // further code. The loop variable is a reference: &c points into the static vector, not to a
    // copy that ends with the loop.
    for (const tdb40::querybench::TQueryBenchCase& c : tdb40::querybench::QueryBenchCases())
        benchmark::RegisterBenchmark(c.Name, tdb40::querybench::BM_Lookup, &c)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The facade and the database go before the libraries shut down.
    tdb40::querybench::Demo().Query.reset();
    // From here on DN50, DN100 and Kappe in the demo object point to nothing valid, so no lookup
    // may follow.
    tdb40::querybench::Demo().Tdb.reset();
    nlib::ShutDownLibraries(units);
    return 0;
}
