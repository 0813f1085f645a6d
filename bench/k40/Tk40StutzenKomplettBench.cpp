// One section of a heating distributor on the demo parts database with 200 extra nozzles
// (flanges DN 50, every fifth a threaded, every seventh a socket): (a) the whole validation of
// the section's nozzles made anew in one change, (b) one nozzle's dimension change, (c) one
// nozzle inserted and removed again, (d) the front view of every nozzle with hidden lines and
// measures, (e) the 3-D scene of every nozzle.
//
// Goals (Release): (a) under 1 s, (b) and (c) under 100 ms, (d) and (e) under 200 ms. The
// extra nozzles take no valve segment yet and no segment builds bends, so this measures the
// nozzle's own rules with connection and end pieces.
#include <benchmark/benchmark.h>

#include "K40BenchDemo.h"
#include "K40BenchModul.h"

#include "k40/K40Init.h"
#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <memory>

namespace k40::stutzenkomplettbench {

namespace {

constexpr int32_t kStutzen = 200;

tdb40::TCustomDimension* Dim(tdb40::TTDB40* ATdb, bool AGewinde, int32_t AWert)
{
    tdb40::TDimensionGrp* grp = ATdb->Root()->BasicGrp()->DimensionGrp();
    const nlib::TNLCustomNode* list = AGewinde ? static_cast<const nlib::TNLCustomNode*>(grp->GewindeDimensionList())
                                               : grp->RohrDimensionList();
    for (int32_t i = 0; i < list->GetCount(); ++i)
        if (auto* d = dynamic_cast<tdb40::TCustomDimension*>(list->GetItem(i)); d && d->Wert() == AWert)
            return d;
    return nullptr;
}

/// Sets up one nozzle of the mix by its place.
void Setze(Tk40Stutzen* s, int32_t i, tdb40::TTDB40* ATdb)
{
    const bool gewinde = i % 5 == 4;
    const bool muffe = !gewinde && i % 7 == 6;
    s->SVVerteilerSeite()->SetTypedValue(i % 2 ? nlib::TNLSide::Under : nlib::TNLSide::Above);
    s->SVStutzenTyp()->SetTypedValue(gewinde ? tdb40::TStutzenTyp::stGewinde
                                             : (muffe ? tdb40::TStutzenTyp::stMuffe : tdb40::TStutzenTyp::stFlansch));
    s->SVDimension()->SetTypedObject(Dim(ATdb, gewinde || muffe, gewinde || muffe ? 40 : 50));
}

/// A distributor whose one section holds the 200 nozzles; none when it does not validate.
Tk40Abschnitt* Section(bench::TK40BenchModul& modul, tdb40::TTDB40* ATdb, benchmark::State& state)
{
    auto* p = static_cast<Tk40Verteiler*>(modul.Add(&nlib::TypeOf<Tk40Verteiler>()));
    if (!nlib::TNLSuperValue::UpdateAll(&modul)) {
        state.SkipWithError("the new distributor did not validate");
        return nullptr;
    }
    Tk40Abschnitt* a = p->GetAbschnittList()->GetAbschnitt(0);
    nlib::TNLSuperValue::BeginUpdate(&modul);
    for (int32_t i = 0; i < kStutzen; ++i)
        Setze(static_cast<Tk40Stutzen*>(a->GetSVExtraList()->Add(&nlib::TypeOf<Tk40VerExtraStutzen>())), i, ATdb);
    if (!nlib::TNLSuperValue::EndUpdate()) {
        state.SkipWithError("the nozzles were refused");
        return nullptr;
    }
    return p->GetAbschnittList()->GetAbschnitt(0);
}

void ValidateSection(benchmark::State& state)
{
    bench::StartUpK40Bench();
    static k40::bench::TK40BenchDemo demo;
    for (auto _ : state) {
        state.PauseTiming();
        auto modul = std::make_unique<bench::TK40BenchModul>();
        modul->SetTDB(demo.Tdb);
        state.ResumeTiming();
        if (!Section(*modul, demo.Tdb, state))
            return;
        state.PauseTiming();
        modul.reset();
        state.ResumeTiming();
    }
    state.counters["nozzles"] = double(kStutzen);
}
BENCHMARK(ValidateSection)->Unit(benchmark::kMillisecond);

void ChangeDimension(benchmark::State& state)
{
    bench::StartUpK40Bench();
    static k40::bench::TK40BenchDemo demo;
    bench::TK40BenchModul modul;
    modul.SetTDB(demo.Tdb);
    Tk40Abschnitt* a = Section(modul, demo.Tdb, state);
    if (!a)
        return;
    bool gross = false;
    for (auto _ : state) {
        gross = !gross;
        Tk40Stutzen* s = a->GetExtraList()->GetListItem(100);
        nlib::TNLSuperValue::BeginUpdate(&modul);
        s->SVDimension()->SetTypedObject(Dim(demo.Tdb, false, gross ? 65 : 50));
        if (!nlib::TNLSuperValue::EndUpdate()) {
            state.SkipWithError("the change was refused");
            return;
        }
    }
}
BENCHMARK(ChangeDimension)->Unit(benchmark::kMillisecond);

void InsertNozzle(benchmark::State& state)
{
    bench::StartUpK40Bench();
    static k40::bench::TK40BenchDemo demo;
    bench::TK40BenchModul modul;
    modul.SetTDB(demo.Tdb);
    Tk40Abschnitt* a = Section(modul, demo.Tdb, state);
    if (!a)
        return;
    for (auto _ : state) {
        nlib::TNLSuperValue::BeginUpdate(&modul);
        Setze(static_cast<Tk40Stutzen*>(a->GetSVExtraList()->Insert(100, &nlib::TypeOf<Tk40VerExtraStutzen>())), 0, demo.Tdb);
        if (!nlib::TNLSuperValue::EndUpdate()) {
            state.SkipWithError("the insert was refused");
            return;
        }
        state.PauseTiming();
        nlib::TNLSuperValue::BeginUpdate(&modul);
        a->GetSVExtraList()->Delete(100);
        nlib::TNLSuperValue::EndUpdate();
        state.ResumeTiming();
    }
}
BENCHMARK(InsertNozzle)->Unit(benchmark::kMillisecond);

void FrontView(benchmark::State& state)
{
    bench::StartUpK40Bench();
    static k40::bench::TK40BenchDemo demo;
    bench::TK40BenchModul modul;
    modul.SetTDB(demo.Tdb);
    Tk40Abschnitt* a = Section(modul, demo.Tdb, state);
    if (!a)
        return;
    int64_t elemente = 0;
    for (auto _ : state) {
        nlib::TNLGraphicGroup stutzen, armatur, measure;
        tdb40::Tk40GraphicData2D data;
        data.Clear();
        data.Sight = nlib::TNLSight::Front;
        for (auto part : {tdb40::Tk40GraphicPart::HiddenLines, tdb40::Tk40GraphicPart::StuNr, tdb40::Tk40GraphicPart::StuDim,
                          tdb40::Tk40GraphicPart::StuHoehe, tdb40::Tk40GraphicPart::ArmaturHoehe, tdb40::Tk40GraphicPart::Spindelhoehe})
            data.Parts.Include(part);
        data.Stutzen = &stutzen;
        data.Armatur = &armatur;
        data.Measure = &measure;
        for (int32_t i = 0; i < a->GetExtraList()->GetCount(); ++i)
            a->GetExtraList()->GetListItem(i)->MakeGraphic2D(data);
        elemente = stutzen.Count() + measure.Count();
    }
    state.counters["elements"] = double(elemente);
}
BENCHMARK(FrontView)->Unit(benchmark::kMillisecond);

void Scene3D(benchmark::State& state)
{
    bench::StartUpK40Bench();
    static k40::bench::TK40BenchDemo demo;
    bench::TK40BenchModul modul;
    modul.SetTDB(demo.Tdb);
    Tk40Abschnitt* a = Section(modul, demo.Tdb, state);
    if (!a)
        return;
    for (auto _ : state) {
        nlib::TOCC_Document doc;
        nlib::Tk40GraphicData3D data(&doc);
        for (int32_t i = 0; i < a->GetExtraList()->GetCount(); ++i)
            a->GetExtraList()->GetListItem(i)->MakeGraphic3D(data);
        benchmark::DoNotOptimize(&doc);
    }
}
BENCHMARK(Scene3D)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace k40::stutzenkomplettbench
