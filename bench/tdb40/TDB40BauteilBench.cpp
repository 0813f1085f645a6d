// The queries a material list puts to every catalogue component of its lines: Name, ShortName,
// GetGesamtGewicht and GetGesamtPreis of a length, over 2,000 components with titles, additions,
// units and prices, in the test database of the catalogue tests.
//
// Goal (Release): under 10 µs per component for the four queries together (reported as
// ns_per_component).
#include <benchmark/benchmark.h>

#include "nlib/core/NLibInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/math/TSIValue.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/bauteil/BauteilSample.h"


#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace tdb40::bauteilbench {

namespace {

constexpr int kBauteile = 2000;

void StartUp()
{
    static const nlib::TStartUpUnit* const units[] = {&nlib::kNLibCoreStartUp, &nlib::kNLibMathStartUp,
                                                       &nlib::kNLibGraphicsStartUp, &nlib::kNLibOccStartUp,
                                                       &kTDB40StartUp};
    static const bool started = (nlib::StartUpLibraries(units, &test::RegisterBauteilSamples), true);
    (void)started;
}

void BM_MaterialListQueries(benchmark::State& state)
{
    StartUp();
    test::TBauteilDB db;
    auto* list = db.Grp().AddList<test::TTestBauteilList>();
    std::vector<test::TTestBauteil*> bauteile;
    bauteile.reserve(kBauteile);
    for (int i = 0; i < kBauteile; ++i) {
        test::TTestBauteil* b = list->Add();
        b->SetArtikelNr(QString::number(100000 + i));
        b->TypTitleText = u"Nahtl. Stahlrohr"_s;
        b->MeasurementTitleText = u"DN %1/R1 Ø 60.30 x 2.90"_s.arg(15 + i % 300);
        b->SetVarTitle(i % 3 ? QString() : u"verzinkt"_s);
        b->SetHideMeasure(i % 7 == 0);
        b->SetMELager(i % 2 ? Tk40MengenEinheit::M : Tk40MengenEinheit::MM);
        b->SetMEPreis(Tk40MengenEinheit::M);
        b->SetStammdatenGewicht(4.11);
        b->SetKaufteil(true);
        b->SetEPreis(120 + i % 50);
        b->SetPreismengeneinheit(100);
        b->ResetStammdaten();
        bauteile.push_back(b);
    }
    const nlib::TSIValue menge(1500, u"mm");
    double sum = 0;
    qsizetype chars = 0;
    for (auto _ : state) {
        for (test::TTestBauteil* b : bauteile) {
            chars += b->GetName().size() + b->ShortName().size();
            sum += b->GetGesamtGewicht(menge).Value + b->GetGesamtPreis(menge).Value;
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kBauteile);
    state.counters["ns_per_component"] = benchmark::Counter(double(state.iterations()) * kBauteile * 1e-9,
                                                            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MaterialListQueries)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tdb40::bauteilbench
