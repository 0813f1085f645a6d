// The tube drawing on a cylindrical chamber as the nozzle drawings ask it: 300 seamless tubes
// of DN 50 (D 60.3) in the steel tube group of the catalogue tests' database, passed through a
// chamber of D 219.1 with saddle, each in all six views.
//
// Goal (Release): under 15 ms for the 1,800 drawings (reported as ms_per_300).
#include <benchmark/benchmark.h>

#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/NLibMathInit.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/bauteil/BauteilSample.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"


#include <memory>
#include <vector>

namespace tdb40::rohrbench {

namespace {

constexpr int kTubes = 300;

void StartUp()
{
    static const nlib::TStartUpUnit* const units[] = {&nlib::kNLibCoreStartUp, &nlib::kNLibMathStartUp, &kTDB40StartUp};
    static const bool started = (nlib::StartUpLibraries(units, &test::RegisterBauteilSamples), true);
    (void)started;
}

void BM_RohrDurchgefSattelSixViews(benchmark::State& state)
{
    StartUp();
    test::TBauteilDB db;
    auto* grp = new TBauStahlRohrGrp(&db.Grp());
    db.Grp().Add(grp);
    TRohrDimension* dn50 = db.Root().BasicGrp()->DimensionGrp()->RohrDimensionList()->Add();
    dn50->SetWert(50);
    dn50->SetDurchm(60.3);
    std::vector<TBauNahtlosStahlRohr*> tubes;
    for (int i = 0; i < kTubes; ++i) {
        TBauNahtlosStahlRohr* r = grp->NahtlStahlrohrList()->Add();
        r->SetArtikelNr(QString::number(200000 + i));
        r->SetWandst(2.9);
        r->DimLink()->SetTypedObject(dn50);
        tubes.push_back(r);
    }
    const nlib::TNLSight views[] = {nlib::TNLSight::Front, nlib::TNLSight::Behind, nlib::TNLSight::Left,
                                    nlib::TNLSight::Right, nlib::TNLSight::Above,  nlib::TNLSight::Under};
    int64_t elements = 0;
    for (auto _ : state) {
        for (int i = 0; i < kTubes; ++i) {
            for (nlib::TNLSight view : views) {
                std::unique_ptr<nlib::TNLGraphicGroup> g(tubes[size_t(i)]->GetGraphic(
                    view, 150.0 + i, 10, TRundrohrAnschlussTyp::DurchgefSattel, 219.1, 6.3));
                elements += g->Count();
            }
        }
        benchmark::DoNotOptimize(elements);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kTubes * 6);
    state.counters["ms_per_300"] =
        benchmark::Counter(double(state.iterations()) * 1e-3, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RohrDurchgefSattelSixViews)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tdb40::rohrbench
