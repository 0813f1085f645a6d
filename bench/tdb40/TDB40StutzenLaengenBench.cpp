// The nozzle lengths the catalogue offers, as a nozzle asks them in every validation pass: a
// steel nozzle group with 1,000 flanged nozzles in the PN 16 list (on three tube sizes) and
// 1,000 threaded nozzles (on three thread sizes), one dimension asked per call, in the test
// database of the catalogue tests.
//
// Goal (Release): under 50 µs per call for each nozzle type (reported as us_per_call).
#include <benchmark/benchmark.h>

#include "nlib/core/NLibInit.h"
#include "nlib/math/NLibMathInit.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/bauteil/BauteilSample.h"
#include "tdb40/bauteil/TDB40BauteilFlanschGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGrp.h"


#include <vector>

using namespace Qt::StringLiterals;

namespace tdb40::stutzenlaengenbench {

namespace {

constexpr int kStutzen = 1000;

void StartUp()
{
    static const nlib::TStartUpUnit* const units[] = {&nlib::kNLibCoreStartUp, &nlib::kNLibMathStartUp, &kTDB40StartUp};
    static const bool started = (nlib::StartUpLibraries(units, &test::RegisterBauteilSamples), true);
    (void)started;
}

/// The catalogue of the benchmark: the flanges and tubes the flanged nozzles stand on, and
/// the steel nozzle group.
struct StutzenKatalog {
    test::TBauteilDB db;
    TBauStahlStutzenGrp* grp = nullptr;
    std::vector<TRohrDimension*> rohrDims;
    std::vector<TGewindeDimension*> gewindeDims;

    StutzenKatalog()
    {
        TDimensionGrp* dims = db.Root().BasicGrp()->DimensionGrp();
        for (int32_t i = 0; i < 3; ++i) {
            rohrDims.push_back(dims->RohrDimensionList()->GetListItem(i));
            gewindeDims.push_back(dims->GewindeDimensionList()->GetListItem(i));
        }
        auto* flansche = db.Grp().AddList<TVorschweissFlanschLinkList>();
        auto* rohre = db.Grp().AddList<TBauNahtlosStahlRohrLinkList>();
        grp = new TBauStahlStutzenGrp(&db.Grp(), TWerkstoffTyp::wsStahl);
        db.Grp().Add(grp);
        std::vector<TBauVorschweissFlansch*> flanschFuer;
        std::vector<TBauNahtlosStahlRohr*> rohrFuer;
        for (TRohrDimension* dim : rohrDims) {
            TBauVorschweissFlansch* f = flansche->Add();
            f->DimensionLink()->SetTypedObject(dim);
            f->SetGesamtHoehe(45);
            flanschFuer.push_back(f);
            TBauNahtlosStahlRohr* r = rohre->Add();
            r->DimLink()->SetTypedObject(dim);
            r->SetWandst(2.9);
            rohrFuer.push_back(r);
        }
        TBauFlanschStutzenLinkList* pn16 = grp->FlanschStutzenGrp()->PN16List();
        for (int i = 0; i < kStutzen; ++i) {
            TBauFlanschStutzen* s = pn16->Add();
            s->SetArtikelNr(u"FS%1"_s.arg(i));
            s->FlanschLink()->SetTypedObject(flanschFuer[size_t(i % 3)]);
            s->RohrLink()->SetTypedObject(rohrFuer[size_t(i % 3)]);
            s->SetRohrLaenge(100 + 10 * (i % 20));
            TBauGewindeStutzen* g = grp->GewindeStutzenList()->Add();
            g->SetArtikelNr(u"GS%1"_s.arg(i));
            g->DimLink()->SetTypedObject(gewindeDims[size_t(i % 3)]);
            g->SetLaenge(50 + 10 * (i % 10));
        }
    }
};

void Run(benchmark::State& state, TStutzenTyp typ)
{
    StartUp();
    StutzenKatalog katalog;
    TCustomDimension* dim = typ == TStutzenTyp::stFlansch ? static_cast<TCustomDimension*>(katalog.rohrDims[1])
                                                          : static_cast<TCustomDimension*>(katalog.gewindeDims[1]);
    std::vector<double> laengen;
    size_t found = 0;
    for (auto _ : state) {
        laengen.clear();
        katalog.grp->FillStutzenLaengen(typ, dim, TNenndruckTyp::pn16, 0, laengen);
        found += laengen.size();
        benchmark::DoNotOptimize(laengen.data());
    }
    if (found != size_t(state.iterations()) * (kStutzen / 3))
        state.SkipWithError("wrong number of lengths");
    state.SetItemsProcessed(int64_t(state.iterations()));
    state.counters["us_per_call"] =
        benchmark::Counter(double(state.iterations()) * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FlanschStutzenLaengen(benchmark::State& state) { Run(state, TStutzenTyp::stFlansch); }
BENCHMARK(BM_FlanschStutzenLaengen)->Unit(benchmark::kMicrosecond);

void BM_GewindeStutzenLaengen(benchmark::State& state) { Run(state, TStutzenTyp::stGewinde); }
BENCHMARK(BM_GewindeStutzenLaengen)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace tdb40::stutzenlaengenbench
