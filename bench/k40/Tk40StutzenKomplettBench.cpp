// One section of a round-tube heating distributor on the demo parts database with 200 extra
// nozzles (flanges DN 50 with a valve of the first standard they offer; every 25th a flange on an
// end face, bent upwards; of the others every fifth a threaded, every seventh a socket, DN 40):
// (a) the whole validation of the section's nozzles made anew in one change, and of the module
// read back from its bytes, (b) one bent nozzle's dimension change, (c) one bent nozzle inserted
// and removed again, (d) the front view of every nozzle with hidden lines and measures, (e) the
// 3-D scene of every nozzle. The insert and the dimension change are measured again on sections
// of 10, 50, 100, 200 and 400 nozzles, to show how their cost grows with the section.
//
// Goals (Release): (a) under 1 s, (b) and (c) under 100 ms, (d) and (e) under 200 ms; an edit at
// 400 nozzles at most 1.5 times the same edit at 10. The value
// handler's passes and the values it looked at (validator calls, counted once with its trace)
// are reported for the changes.
#include <benchmark/benchmark.h>

#include "K40BenchDemo.h"
#include "K40BenchModul.h"

#include "k40/K40Init.h"
#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzensegment/Tk40ArmaturSegment.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/armatur/TDB40ArmaturGrpStandard.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <QBuffer>

#include <chrono>
#include <functional>
#include <memory>

namespace k40::stutzenkomplettbench {

/// The distributor as the application makes it: its nozzles take the simple valve segment.
class KomplettVerteiler : public Tk40Verteiler {
    NL_OBJECT(KomplettVerteiler, Tk40Verteiler)
public:
    using Tk40Verteiler::Tk40Verteiler;
    const nlib::TypeInfo* DefaultArmaturSegmentClass() override { return &nlib::TypeOf<Tk40SimpleArmaturSegment>(); }
};

namespace {

constexpr int32_t kStutzen = 200;

void StartUp()
{
    bench::StartUpK40Bench();
    static const bool started = [] {
        nlib::TypeRegistry::BeginRegistration(u"K40StutzenKomplettBench");
        nlib::TypeOf<KomplettVerteiler>();
        nlib::TypeRegistry::EndRegistration();
        return true;
    }();
    (void)started;
}

bench::TK40BenchDemo& Demo()
{
    static bench::TK40BenchDemo demo;
    return demo;
}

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

/// Sets up one nozzle of the mix by its place. Every 25th is a flange on an end face, left and
/// right by turns, bent upwards: the planning program bends the end-face nozzles of a round
/// tube only.
void Setze(Tk40Stutzen* s, int32_t i, tdb40::TTDB40* ATdb)
{
    const bool stirn = i % 25 == 0;
    const bool gewinde = !stirn && i % 5 == 4;
    const bool muffe = !stirn && !gewinde && i % 7 == 6;
    const bool flansch = !gewinde && !muffe;
    s->SVVerteilerSeite()->SetTypedValue(stirn ? (i % 50 ? nlib::TNLSide::Right : nlib::TNLSide::Left)
                                               : (i % 2 ? nlib::TNLSide::Under : nlib::TNLSide::Above));
    s->SVStutzenTyp()->SetTypedValue(gewinde ? tdb40::TStutzenTyp::stGewinde
                                             : (muffe ? tdb40::TStutzenTyp::stMuffe : tdb40::TStutzenTyp::stFlansch));
    s->SVDimension()->SetTypedObject(Dim(ATdb, !flansch, flansch ? 50 : 40));
    if (stirn) {
        s->SVBogenMode()->SetAutoMode(false);
        s->SVBogenMode()->SetTypedValue(tdb40::Tk40BogenMode::C0);
    }
}

/// Every valve segment without a valve takes the first standard it offers.
void Armaturen(Tk40Abschnitt* a)
{
    for (int32_t i = 0; i < a->GetExtraList()->GetCount(); ++i)
        if (auto* seg = dynamic_cast<Tk40SimpleArmaturSegment*>(a->GetExtraList()->GetListItem(i)->ArmaturSegment()))
            if (!seg->SVArmaturNorm()->TypedObject() && seg->SVArmaturNormEnum()->GetCount() > 0)
                seg->SVArmaturNorm()->SetTypedObject(seg->SVArmaturNormEnum()->TypedItems(0)->GetTypedObject());
}

/// One change with the value handler's passes added up; false when it was refused.
bool Change(bench::TK40BenchModul& modul, const std::function<void()>& AChange, int64_t* APasses = nullptr)
{
    nlib::TNLSuperValue::BeginUpdate(&modul);
    AChange();
    const bool ok = nlib::TNLSuperValue::EndUpdate();
    if (APasses)
        *APasses += nlib::SuperValueHandler().PassCount();
    return ok;
}

/// The passes and the values looked at of one run, counted with the handler's trace.
struct TTraced {
    bool Ok = false;
    double Passes = 0;
    double Werte = 0;
};

TTraced Traced(const std::function<bool()>& ARun)
{
    nlib::TNLSuperValueHandler& handler = nlib::SuperValueHandler();
    handler.SetTraceEnabled(true);
    TTraced t;
    t.Ok = ARun();
    t.Passes = double(handler.PassCount());
    t.Werte = double(handler.Trace().size());
    handler.SetTraceEnabled(false);
    return t;
}

/// A round-tube distributor whose one section holds the 200 nozzles, their valves chosen; none
/// when it does not validate.
Tk40Abschnitt* Section(bench::TK40BenchModul& modul, benchmark::State& state, int64_t* APasses = nullptr,
                       int32_t AStutzen = kStutzen)
{
    tdb40::TTDB40* tdb = Demo().Tdb;
    auto* p = static_cast<Tk40Verteiler*>(modul.Add(&nlib::TypeOf<KomplettVerteiler>()));
    if (!nlib::TNLSuperValue::UpdateAll(&modul)) {
        state.SkipWithError("the new distributor did not validate");
        return nullptr;
    }
    if (!Change(modul, [&] { p->GetSVVerteilerTyp()->SetTypedValue(tdb40::TVerteilerTyp::vtRundrohr); }, APasses)) {
        state.SkipWithError("the round tube was refused");
        return nullptr;
    }
    Tk40Abschnitt* a = p->GetAbschnittList()->GetAbschnitt(0);
    if (!Change(
            modul,
            [&] {
                for (int32_t i = 0; i < AStutzen; ++i)
                    Setze(static_cast<Tk40Stutzen*>(a->GetSVExtraList()->Add(&nlib::TypeOf<Tk40VerExtraStutzen>())), i, tdb);
            },
            APasses)) {
        state.SkipWithError("the nozzles were refused");
        return nullptr;
    }
    a = p->GetAbschnittList()->GetAbschnitt(0);
    if (!Change(modul, [&] { Armaturen(a); }, APasses)) {
        state.SkipWithError("the valves were refused");
        return nullptr;
    }
    return p->GetAbschnittList()->GetAbschnitt(0);
}

/// What the section carries: valves chosen and bends.
void Mix(benchmark::State& state, Tk40Abschnitt* a)
{
    int32_t armaturen = 0;
    int32_t boegen = 0;
    for (int32_t i = 0; i < a->GetExtraList()->GetCount(); ++i) {
        Tk40Stutzen* s = a->GetExtraList()->GetListItem(i);
        if (auto* seg = dynamic_cast<Tk40SimpleArmaturSegment*>(s->ArmaturSegment()); seg && seg->SVArmaturNorm()->TypedObject())
            ++armaturen;
        if (s->IsBogenExists())
            ++boegen;
    }
    state.counters["nozzles"] = double(a->GetExtraList()->GetCount());
    state.counters["valves"] = double(armaturen);
    state.counters["bends"] = double(boegen);
}

void ValidateSection(benchmark::State& state)
{
    StartUp();
    int64_t passes = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto modul = std::make_unique<bench::TK40BenchModul>();
        modul->SetTDB(Demo().Tdb);
        state.ResumeTiming();
        Tk40Abschnitt* a = Section(*modul, state, &passes);
        if (!a)
            return;
        state.PauseTiming();
        ++runs;
        if (runs == 1)
            Mix(state, a);
        modul.reset();
        state.ResumeTiming();
    }
    state.counters["passes"] = runs ? double(passes) / double(runs) : 0.0;
}
BENCHMARK(ValidateSection)->Unit(benchmark::kMillisecond);

/// The module's product written into bytes.
QByteArray Bytes(nlib::TNLCustomNode* AProduct)
{
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    nlib::TNLBinWriter writer(&out);
    writer.Save(AProduct);
    return out.data();
}

/// A new module with the product read from the bytes, not validated yet; none when it does not
/// read back.
std::unique_ptr<bench::TK40BenchModul> Loaded(const QByteArray& ABytes)
{
    auto modul = std::make_unique<bench::TK40BenchModul>();
    modul->SetTDB(Demo().Tdb);
    nlib::TObject* object = modul->Add(&nlib::TypeOf<KomplettVerteiler>());
    QBuffer in;
    in.setData(ABytes);
    in.open(QIODevice::ReadOnly);
    nlib::TNLBinReader reader(&in);
    reader.Load(object, modul.get());
    if (object != modul->GetItem(0))
        return nullptr;
    return modul;
}

void ValidateLoadedModule(benchmark::State& state)
{
    StartUp();
    QByteArray bytes;
    {
        bench::TK40BenchModul modul;
        modul.SetTDB(Demo().Tdb);
        if (!Section(modul, state))
            return;
        bytes = Bytes(modul.GetItem(0));
    }
    const TTraced traced = Traced([&] {
        auto modul = Loaded(bytes);
        return modul && nlib::TNLSuperValue::UpdateAll(modul.get());
    });
    if (!traced.Ok) {
        state.SkipWithError("the loaded module did not validate");
        return;
    }
    double loadSeconds = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto start = std::chrono::steady_clock::now();
        auto modul = Loaded(bytes);
        loadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
        state.ResumeTiming();
        if (!modul || !nlib::TNLSuperValue::UpdateAll(modul.get())) {
            state.SkipWithError("the loaded module did not validate");
            return;
        }
        state.PauseTiming();
        if (runs == 1)
            if (auto* p = dynamic_cast<Tk40Verteiler*>(modul->GetItem(0)))
                Mix(state, p->GetAbschnittList()->GetAbschnitt(0));
        modul.reset();
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(bytes.size());
    state.counters["load_ms"] = runs ? loadSeconds * 1000 / double(runs) : 0.0;
    state.counters["passes"] = traced.Passes;
    state.counters["validatorCalls"] = traced.Werte;
}
BENCHMARK(ValidateLoadedModule)->Unit(benchmark::kMillisecond);

// A bent end-face flange with its valve changes between DN 50 and DN 65.
void ChangeDimension(benchmark::State& state)
{
    StartUp();
    bench::TK40BenchModul modul;
    modul.SetTDB(Demo().Tdb);
    Tk40Abschnitt* a = Section(modul, state);
    if (!a)
        return;
    constexpr int32_t kGebogen = 25;
    auto wechsel = [&](bool AGross) {
        return Change(modul, [&] {
            a->GetExtraList()->GetListItem(kGebogen)->SVDimension()->SetTypedObject(Dim(Demo().Tdb, false, AGross ? 65 : 50));
        });
    };
    const TTraced traced = Traced([&] { return wechsel(true); });
    if (!traced.Ok || !wechsel(false)) {
        state.SkipWithError("the change was refused");
        return;
    }
    Mix(state, a);
    state.counters["bent"] = a->GetExtraList()->GetListItem(kGebogen)->IsBogenExists() ? 1 : 0;
    bool gross = false;
    for (auto _ : state) {
        gross = !gross;
        if (!wechsel(gross)) {
            state.SkipWithError("the change was refused");
            return;
        }
    }
    state.counters["passes"] = traced.Passes;
    state.counters["validatorCalls"] = traced.Werte;
}
BENCHMARK(ChangeDimension)->Unit(benchmark::kMillisecond);

// A bent flange inserted in the middle of the row, removed again untimed.
void InsertNozzle(benchmark::State& state)
{
    StartUp();
    bench::TK40BenchModul modul;
    modul.SetTDB(Demo().Tdb);
    Tk40Abschnitt* a = Section(modul, state);
    if (!a)
        return;
    auto einfuegen = [&] {
        return Change(modul, [&] {
            Setze(static_cast<Tk40Stutzen*>(a->GetSVExtraList()->Insert(100, &nlib::TypeOf<Tk40VerExtraStutzen>())), 0, Demo().Tdb);
        });
    };
    auto entfernen = [&] { return Change(modul, [&] { a->GetSVExtraList()->Delete(100); }); };
    const TTraced traced = Traced(einfuegen);
    if (!traced.Ok || !entfernen()) {
        state.SkipWithError("the insert was refused");
        return;
    }
    for (auto _ : state) {
        if (!einfuegen()) {
            state.SkipWithError("the insert was refused");
            return;
        }
        state.PauseTiming();
        entfernen();
        state.ResumeTiming();
    }
    state.counters["passes"] = traced.Passes;
    state.counters["validatorCalls"] = traced.Werte;
}
BENCHMARK(InsertNozzle)->Unit(benchmark::kMillisecond);

// The insert of (c) in the middle of a section of state.range(0) nozzles.
void InsertNozzleGrowth(benchmark::State& state)
{
    StartUp();
    bench::TK40BenchModul modul;
    modul.SetTDB(Demo().Tdb);
    const auto anzahl = int32_t(state.range(0));
    Tk40Abschnitt* a = Section(modul, state, nullptr, anzahl);
    if (!a)
        return;
    auto einfuegen = [&] {
        return Change(modul, [&] {
            Setze(static_cast<Tk40Stutzen*>(a->GetSVExtraList()->Insert(anzahl / 2, &nlib::TypeOf<Tk40VerExtraStutzen>())), 0,
                  Demo().Tdb);
        });
    };
    auto entfernen = [&] { return Change(modul, [&] { a->GetSVExtraList()->Delete(anzahl / 2); }); };
    for (auto _ : state) {
        if (!einfuegen()) {
            state.SkipWithError("the insert was refused");
            return;
        }
        state.PauseTiming();
        entfernen();
        state.ResumeTiming();
    }
    state.counters["nozzles"] = double(a->GetExtraList()->GetCount());
}
BENCHMARK(InsertNozzleGrowth)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

// The dimension change of (b) on the first nozzle (a bent end-face flange) of a section of
// state.range(0) nozzles.
void ChangeDimensionGrowth(benchmark::State& state)
{
    StartUp();
    bench::TK40BenchModul modul;
    modul.SetTDB(Demo().Tdb);
    Tk40Abschnitt* a = Section(modul, state, nullptr, int32_t(state.range(0)));
    if (!a)
        return;
    bool gross = false;
    for (auto _ : state) {
        gross = !gross;
        if (!Change(modul, [&] { a->GetExtraList()->GetListItem(0)->SVDimension()->SetTypedObject(Dim(Demo().Tdb, false, gross ? 65 : 50)); })) {
            state.SkipWithError("the change was refused");
            return;
        }
    }
    state.counters["nozzles"] = double(a->GetExtraList()->GetCount());
}
BENCHMARK(ChangeDimensionGrowth)->Arg(10)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

void FrontView(benchmark::State& state)
{
    StartUp();
    bench::TK40BenchModul modul;
    modul.SetTDB(Demo().Tdb);
    Tk40Abschnitt* a = Section(modul, state);
    if (!a)
        return;
    int64_t elemente = 0;
    for (auto _ : state) {
        nlib::TNLGraphicGroup stutzen, armatur, measure;
        tdb40::Tk40GraphicData2D data;
        data.Clear();
        data.Sight = nlib::TNLSight::Front;
        for (auto part : {tdb40::Tk40GraphicPart::HiddenLines, tdb40::Tk40GraphicPart::StuNr, tdb40::Tk40GraphicPart::StuDim,
                          tdb40::Tk40GraphicPart::StuHoehe, tdb40::Tk40GraphicPart::StuAusladung, tdb40::Tk40GraphicPart::Armatur,
                          tdb40::Tk40GraphicPart::ArmaturHoehe, tdb40::Tk40GraphicPart::Spindelhoehe})
            data.Parts.Include(part);
        data.Stutzen = &stutzen;
        data.Armatur = &armatur;
        data.Measure = &measure;
        for (int32_t i = 0; i < a->GetExtraList()->GetCount(); ++i)
            a->GetExtraList()->GetListItem(i)->MakeGraphic2D(data);
        elemente = stutzen.Count() + armatur.Count() + measure.Count();
    }
    Mix(state, a);
    state.counters["elements"] = double(elemente);
}
BENCHMARK(FrontView)->Unit(benchmark::kMillisecond);

int64_t Knoten(const nlib::TNLCustomNode* ANode)
{
    int64_t n = 1;
    for (int32_t i = 0; i < ANode->GetCount(); ++i)
        if (const nlib::TNLCustomNode* c = ANode->GetItem(i))
            n += Knoten(c);
    return n;
}

void Scene3D(benchmark::State& state)
{
    StartUp();
    bench::TK40BenchModul modul;
    modul.SetTDB(Demo().Tdb);
    Tk40Abschnitt* a = Section(modul, state);
    if (!a)
        return;
    int64_t knoten = 0;
    for (auto _ : state) {
        nlib::TOCC_Document doc;
        nlib::Tk40GraphicData3D data(&doc);
        for (int32_t i = 0; i < a->GetExtraList()->GetCount(); ++i)
            a->GetExtraList()->GetListItem(i)->MakeGraphic3D(data);
        state.PauseTiming();
        knoten = Knoten(doc.Root());
        state.ResumeTiming();
    }
    Mix(state, a);
    state.counters["nodes"] = double(knoten);
}
BENCHMARK(Scene3D)->Unit(benchmark::kMillisecond);

} // namespace

NL_REGISTER_CLASS(KomplettVerteiler, "K40StutzenKomplettBench") {}

} // namespace k40::stutzenkomplettbench
