// The 3-D document of a heating distributor on the demo parts database, built as the 3-D view
// asks for it: sections (angle links between them) of flanged DN 50 top nozzles with valve
// segments (valves build no solid), 1 × 30, 3 × 30 and 4 × 60.
//
// Scene: the product's CreateGraphic3D alone (document, one assembly per section, chambers,
// ends, nozzles with their segments); the nodes of the scene are counted. Goal (Release): under
// 100 ms for 3 × 30, growing no faster than the nozzle count.
//
// Display: the same document through K40OCC and the system's kernel, loaded at run time as the
// program does: CreateGraphic3D, then Make, Arrange, Process and Display headless. Reported with
// the phase times, the builder calls into K40OCC and the errors of the scene; the kernel's part
// is the scene pipeline's own benchmark.
#include <benchmark/benchmark.h>

#include "K40BenchDemo.h"
#include "K40BenchModul.h"

#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzensegment/Tk40ArmaturSegment.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/occ/OccExports.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Difference.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_Part.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace k40::graphic3dbench {

/// The distributor as the application makes it: its nozzles take the simple valve segment.
class Graphic3DVerteiler : public Tk40Verteiler {
    NL_OBJECT(Graphic3DVerteiler, Tk40Verteiler)
public:
    using Tk40Verteiler::Tk40Verteiler;
    const nlib::TypeInfo* DefaultArmaturSegmentClass() override { return &nlib::TypeOf<Tk40SimpleArmaturSegment>(); }
};

namespace {

void StartUp()
{
    bench::StartUpK40Bench();
    static const bool started = [] {
        nlib::TypeRegistry::BeginRegistration(u"K40Graphic3DBench");
        nlib::TypeOf<Graphic3DVerteiler>();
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

tdb40::TCustomDimension* RohrDimension(tdb40::TTDB40* ATdb, int32_t AWert)
{
    const nlib::TNLCustomNode* list = ATdb->Root()->BasicGrp()->DimensionGrp()->RohrDimensionList();
    for (int32_t i = 0; i < list->GetCount(); ++i)
        if (auto* d = dynamic_cast<tdb40::TCustomDimension*>(list->GetItem(i)); d && d->Wert() == AWert)
            return d;
    return nullptr;
}

/// A validated distributor of `ASections` sections of `AStutzen` flanged top nozzles each;
/// none (and the benchmark skipped) when it does not validate.
Tk40Verteiler* Distributor(bench::TK40BenchModul& modul, int32_t ASections, int32_t AStutzen, benchmark::State& state)
{
    auto* p = static_cast<Tk40Verteiler*>(modul.Add(&nlib::TypeOf<Graphic3DVerteiler>()));
    if (!nlib::TNLSuperValue::UpdateAll(&modul)) {
        state.SkipWithError("the new distributor did not validate");
        return nullptr;
    }
    nlib::TNLSuperValue::BeginUpdate(&modul);
    for (int32_t s = 1; s < ASections; ++s)
        p->InsertWinkelAbschnitt(p->GetSVAbschnittList()->Count());
    if (!nlib::TNLSuperValue::EndUpdate()) {
        state.SkipWithError("the sections were refused");
        return nullptr;
    }
    tdb40::TCustomDimension* dn50 = RohrDimension(Demo().Tdb, 50);
    nlib::TNLSuperValue::BeginUpdate(&modul);
    for (int32_t s = 0; s < ASections; ++s)
        if (auto* a = dynamic_cast<Tk40VerAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(s)))
            for (int32_t i = 0; i < AStutzen; ++i) {
                auto* n = static_cast<Tk40Stutzen*>(a->GetSVPrimaryList()->Insert(0, &nlib::TypeOf<Tk40AbstStutzen>()));
                n->SVStutzenTyp()->SetTypedValue(tdb40::TStutzenTyp::stFlansch);
                n->SVDimension()->SetTypedObject(dn50);
            }
    if (!nlib::TNLSuperValue::EndUpdate()) {
        state.SkipWithError("the nozzles were refused");
        return nullptr;
    }
    return p;
}

struct TSceneCount {
    int64_t Nodes = 0;
    int64_t Parts = 0;
    int64_t Differences = 0;
};

void CountScene(const nlib::TNLCustomNode* ANode, TSceneCount& ACount)
{
    ++ACount.Nodes;
    if (dynamic_cast<const nlib::TOCC_Part*>(ANode))
        ++ACount.Parts;
    if (dynamic_cast<const nlib::TOCC_Difference*>(ANode))
        ++ACount.Differences;
    for (int32_t i = 0; i < ANode->GetCount(); ++i)
        if (const nlib::TNLCustomNode* c = ANode->GetItem(i))
            CountScene(c, ACount);
}

int64_t BuilderCalls()
{
    int64_t n = 0;
    for (int i = 0; i < int(nlib::TOccExport::Count); ++i)
        n += nlib::OccExportCalls(nlib::TOccExport(i));
    return n;
}

void Counters(benchmark::State& state, Tk40Verteiler* p, const nlib::TOCC_Document& ADoc)
{
    TSceneCount count;
    CountScene(ADoc.Root(), count);
    state.counters["sections"] = double(p->GetAbschnittList()->GetAbschnittCount());
    state.counters["nozzles"] = double(p->GetAbschnittList()->GetStutzenCount({tdb40::Tk40StutzenListMode::Primary}));
    state.counters["nodes"] = double(count.Nodes);
    state.counters["parts"] = double(count.Parts);
    state.counters["differences"] = double(count.Differences);
}

void Graphic3DScene(benchmark::State& state)
{
    StartUp();
    bench::TK40BenchModul modul;
    modul.SetTDB(Demo().Tdb);
    Tk40Verteiler* p = Distributor(modul, int32_t(state.range(0)), int32_t(state.range(1)), state);
    if (!p)
        return;
    std::unique_ptr<nlib::TOCC_Document> doc;
    for (auto _ : state) {
        doc.reset(p->CreateGraphic3D());
        benchmark::DoNotOptimize(doc.get());
    }
    if (doc)
        Counters(state, p, *doc);
}

BENCHMARK(Graphic3DScene)->Args({1, 30})->Args({3, 30})->Args({4, 60})->Unit(benchmark::kMillisecond);

void Graphic3DDisplay(benchmark::State& state)
{
    StartUp();
    if (!nlib::OccAvailable()) {
        state.SkipWithError("the 3-D binding is not available");
        return;
    }
    bench::TK40BenchModul modul;
    modul.SetTDB(Demo().Tdb);
    Tk40Verteiler* p = Distributor(modul, int32_t(state.range(0)), int32_t(state.range(1)), state);
    if (!p)
        return;
    std::unique_ptr<nlib::TOCC_Document> doc;
    int64_t builder = 0;
    for (auto _ : state) {
        state.PauseTiming();
        doc.reset();
        const int64_t before = BuilderCalls();
        state.ResumeTiming();
        doc.reset(p->CreateGraphic3D());
        doc->Display();
        state.PauseTiming();
        builder = BuilderCalls() - before;
        state.ResumeTiming();
    }
    if (!doc)
        return;
    Counters(state, p, *doc);
    state.counters["builder_calls"] = double(builder);
    state.counters["make_ms"] = double(doc->MakeTime());
    state.counters["arrange_ms"] = double(doc->ArrangeTime());
    state.counters["process_ms"] = double(doc->ProcessTime());
    state.counters["display_ms"] = double(doc->DisplayTime());
    state.counters["errors"] = double(doc->Root()->ErrorList().Count());
}

BENCHMARK(Graphic3DDisplay)->Args({1, 30})->Args({3, 30})->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

NL_REGISTER_CLASS(Graphic3DVerteiler, "K40Graphic3DBench") {}

} // namespace k40::graphic3dbench

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    k40::graphic3dbench::StartUp();
    // The kernel and K40OCC of this build, catalogue models from an empty media folder.
    QTemporaryDir media;
    QDir(media.path()).mkpath(QStringLiteral("BREP"));
    {
        nlib::TOCC occ(nlib::TOccLibraryHandler::SystemLibraryPath(), media.path() + u'/', QStringLiteral(KP7_K40OCC_DIR));
    }
    if (!nlib::OccAvailable())
        std::fprintf(stderr, "3-D binding not available: the display benchmark is skipped\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    nlib::ShutdownOcc();
    return 0;
}
