// A distributor-like scene through the whole pipeline, headless (the proxy has no viewer):
// a 2 m square-tube chamber minus 24 bores, 24 nozzle tubes with welding-neck flanges in 12
// sizes (hashed, so each size is built once), 2 consoles. Goals: builder calls = distinct
// hashes + unhashed parts; the first run under 3 s; the re-run after moving one nozzle (its
// bore rebuilt, the chamber cut again) under 1.5 s with one part made.
#include "nlib/core/NLibInit.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/occ/OccExports.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Difference.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_Part.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/util/Format.h"
#include "nlib/util/StartUp.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace occbench {

// Builds a chamber with nozzles, flanges and consoles as a document tree, then times a first
// Display and a repeated one after a small change. Each part class hands its dimensions to one
// builder export in CreateShape, and BuildScene sets the fields those methods read before anything
// is displayed. BuilderCalls sums the call counts of these exports, so the benchmarks compare it
// before and after Display to see how many shapes were made.
class TChamberPart : public TOCC_Part {
    NL_OBJECT(TChamberPart, TOCC_Part)
public:
    using TOCC_Part::TOCC_Part;
    bool CreateShape(TOCC_ResultData& r) override
    {
        const TSquareTubeData d{2000, 200, 200, 8, 16};
        return NLIB_OCC(OCC_MakeSquareTube)(&d, &r);
    }
};

class TBorePart : public TOCC_Part {
    NL_OBJECT(TBorePart, TOCC_Part)
public:
    using TOCC_Part::TOCC_Part;
    // BuildScene overwrites this default. The value counts when CreateShape runs, so it must be
    // set before Display.
    double Diameter = 50;
    bool CreateShape(TOCC_ResultData& r) override
    {
        const TCylinderData d{Diameter, 60};
        return NLIB_OCC(OCC_MakeCylinder)(&d, &r);
    }
};

class TNozzleTubePart : public TOCC_Part {
    NL_OBJECT(TNozzleTubePart, TOCC_Part)
public:
    using TOCC_Part::TOCC_Part;
    double Diameter = 60.3;
    bool CreateShape(TOCC_ResultData& r) override
    {
        // The 2.9 is the wall that BuildScene takes off twice for the bore, so both places must
        // change together.
        const TTubeData d{Diameter, 150, 2.9};
        return NLIB_OCC(OCC_MakeTube)(&d, &r);
    }
};

class TFlangePart : public TOCC_Part {
    NL_OBJECT(TFlangePart, TOCC_Part)
public:
    using TOCC_Part::TOCC_Part;
    double Scale = 1;
    bool CreateShape(TOCC_ResultData& r) override
    {
        const double s = Scale;
        // Most measures scale, but 2, 2.9 and 4 stay fixed. 60.3 * s equals the diameter
        // BuildScene gives the tube of the same nozzle: at s = 0.6 both are 36.18.
        const TWeldingNeckFlangeData d{165 * s, 125 * s, 102 * s, 75 * s, 60.3 * s, 62 * s, 2, 20 * s,
                                       30 * s, 2.9, 6 * s, 18 * s, 4};
        return NLIB_OCC(OCC_MakeWeldingNeckFlange)(&d, &r);
    }
};

class TConsolePart : public TOCC_Part {
    NL_OBJECT(TConsolePart, TOCC_Part)
public:
    using TOCC_Part::TOCC_Part;
    bool CreateShape(TOCC_ResultData& r) override
    {
        const TUProfileData d{300, 100, 50, 6, 8};
        return NLIB_OCC(OCC_MakeUProfile)(&d, &r);
    }
};

void RegisterBenchTypes()
{
    TypeRegistry::BeginRegistration(u"occ_bench");
    TypeOf<TChamberPart>();
    TypeOf<TBorePart>();
    TypeOf<TNozzleTubePart>();
    TypeOf<TFlangePart>();
    TypeOf<TConsolePart>();
    TypeRegistry::EndRegistration();
}

// Adds up the calls of the five exports the part classes use. The counts are not reset here, so
// callers subtract a value taken earlier. A part with another builder is not counted until its
// export joins the list.
int BuilderCalls()
{
    int n = 0;
    for (TOccExport id : {TOccExport::OCC_MakeSquareTube, TOccExport::OCC_MakeCylinder, TOccExport::OCC_MakeTube,
                          TOccExport::OCC_MakeWeldingNeckFlange, TOccExport::OCC_MakeUProfile})
        n += OccExportCalls(id);
    return n;
}

// FirstNozzle and FirstBore point into the tree of Doc and own nothing. Moving the scene keeps
// them valid, because the document itself stays in place on the heap.
struct TScene {
    std::unique_ptr<TOCC_Document> Doc = std::make_unique<TOCC_Document>();
    TOCC_Assembly* FirstNozzle = nullptr;
    TBorePart* FirstBore = nullptr;
};

// Nozzles on the chamber's top (y = 200) every 80 mm along Z, in 12 sizes used twice.
TScene BuildScene()
{
    TScene s;
    TOCC_RootAssembly& root = *s.Doc->Root();
    auto* chamber = root.AddNew<TOCC_Difference>(u"Kammer"_s);
    chamber->Minuend()->AddNew<TChamberPart>(u"Vierkantrohr"_s);
    for (int i = 0; i < 24; ++i) {
        // Sizes repeat after 12 nozzles: i = 0 and i = 12 both get scale 0.6, i = 11 gets 1.15.
        // That leaves 12 tube and 12 flange hashes; with 24 bores, the chamber and 2 consoles
        // unhashed, the goal comes to 51 builder calls.
        const int size = i % 12;
        const double scale = 0.6 + 0.05 * size;
        const double z = 80 + 75 * i;
        auto* bore = chamber->Subtrahend()->AddNew<TBorePart>(Format(u"Bohrung %d", {i + 1}));
        // The tube's inner diameter: at scale 0.6 it is 36.18 - 5.8 = 30.38.
        bore->Diameter = 60.3 * scale - 2 * 2.9;
        bore->SetRotA(-90);
        bore->SetPosY(170);
        bore->SetPosZ(z);
        auto* nozzle = root.AddNew<TOCC_Assembly>(Format(u"Stutzen %d", {i + 1}));
        nozzle->SetArrangeMode(TOCC_ArrangeMode::Serial);
        nozzle->SetRotA(-90);
        nozzle->SetPosY(200);
        nozzle->SetPosZ(z);
        auto* tube = nozzle->AddNew<TNozzleTubePart>(u"Rohr"_s);
        tube->Diameter = 60.3 * scale;
        // Parts with equal hashes share one shape, so whatever varies in CreateShape must show in
        // the hash. One decimal is enough here: neighbouring sizes differ by 3.015, as in 36.2 and
        // 39.2.
        tube->SetHash(Format(u"Rohr %.1f", {tube->Diameter}));
        tube->SetPosZ(150);
        auto* flange = nozzle->AddNew<TFlangePart>(u"Flansch"_s);
        flange->Scale = scale;
        flange->SetHash(Format(u"Flansch %.2f", {scale}));
        if (i == 0) {
            s.FirstNozzle = nozzle;
            s.FirstBore = bore;
        }
    }
    for (int i = 0; i < 2; ++i) {
        auto* console = root.AddNew<TConsolePart>(Format(u"Konsole %d", {i + 1}));
        console->SetPosZ(400 + 1000 * i);
        console->SetRotA(90);
    }
    return s;
}

void BM_DistributorFirstRun(benchmark::State& state)
{
    int builders = 0;
    TOCC_Document* last = nullptr;
    std::unique_ptr<TOCC_Document> keep;
    for (auto _ : state) {
        state.PauseTiming();
        TScene s = BuildScene();
        const int before = BuilderCalls();
        state.ResumeTiming();
        s.Doc->Display();
        state.PauseTiming();
        builders = BuilderCalls() - before;
        // Moving into keep destroys the previous iteration's document while the clock is stopped,
        // and holds the last one for the counters after the loop.
        keep = std::move(s.Doc);
        last = keep.get();
        state.ResumeTiming();
    }
    state.counters["builder_calls"] = builders;
    state.counters["make_ms"] = last->MakeTime();
    state.counters["arrange_ms"] = last->ArrangeTime();
    state.counters["process_ms"] = last->ProcessTime();
    state.counters["errors"] = last->Root()->ErrorList().Count();
    keep.reset();
}
BENCHMARK(BM_DistributorFirstRun)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DistributorMoveOneNozzle(benchmark::State& state)
{
    TScene s = BuildScene();
    s.Doc->Display();
    int made = 0;
    double z = s.FirstNozzle->PosZ();
    for (auto _ : state) {
        // The model moves the nozzle and rebuilds its bore at the new place.
        z += 1;
        const int before = BuilderCalls();
        s.FirstNozzle->SetPosZ(z);
        s.FirstBore->SetPosZ(z);
        // Marks the bore to be made again at its new place. The nozzle only moves, so its tube and
        // flange need no builder call and the goal is parts_made = 1.
        s.FirstBore->Update(TOCC_UpdateState::Made);
        s.Doc->Display();
        made = BuilderCalls() - before;
    }
    state.counters["parts_made"] = made;
    state.counters["process_ms"] = s.Doc->ProcessTime();
    state.counters["make_ms"] = s.Doc->MakeTime();
}
BENCHMARK(BM_DistributorMoveOneNozzle)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace occbench

using namespace occbench;

NL_REGISTER_CLASS(TChamberPart, "OccBench") {}
NL_REGISTER_CLASS(TBorePart, "OccBench") {}
NL_REGISTER_CLASS(TNozzleTubePart, "OccBench") {}
NL_REGISTER_CLASS(TFlangePart, "OccBench") {}
NL_REGISTER_CLASS(TConsolePart, "OccBench") {}

int main(int argc, char** argv)
{
    ::benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibOccStartUp};
    StartUpLibraries(units, &RegisterBenchTypes);
    {
        // occ ends with this block, before the benchmarks run; the parts reach the library through
        // NLIB_OCC and not through this object.
        TOCC occ(TOccLibraryHandler::SystemLibraryPath(), u"/media/korplan/"_s, QStringLiteral(KP7_K40OCC_DIR));
        if (!OccAvailable()) {
            std::fprintf(stderr, "3-D binding not available\n");
            return 1;
        }
    }
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    ShutDownLibraries(units);
    return 0;
}
