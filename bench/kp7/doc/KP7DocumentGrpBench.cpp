// A manifold's five documents (front view with description block and nozzle table, top view,
// build-up page, article list, parts list) through the module's document group on the demo
// database: the product's drawings, the page layout with the merge, the PDF write, and an
// equal repeated request, timed apart.
//
// The goal names 4 sections of 15 nozzles with 40 build-up elements; the manifold sections and
// their rows are not built yet, so this measures a new distributor with 60 extra nozzles on its
// one section. Goal (Release): the whole request under 1 s, an equal repeated request under 1 ms.
#include <benchmark/benchmark.h>

#include "k40/K40Init.h"
#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "kp7/data/KP7Init.h"
#include "kp7/doc/TKP7StyleSheet.h"
#include "kp7/doc/Tkp7DocumentAusgabeGrp.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/graphics/TNLGraphicDocument.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40demo/TDB40Demo.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <memory>

// The module's list base is made where a module class is defined.
NL_INSTANTIATE_LIST_NODE(nlib::TNLCustomNode)

namespace {

using namespace nlib;
using tdb40::Tk40GraphicPart;

/// A module making the real distributor, with the application's output group.
class BenchModul : public k40::Tk40Modul {
    NL_OBJECT(BenchModul, k40::Tk40Modul)
public:
    using k40::Tk40Modul::Tk40Modul;
    ~BenchModul() override { FreeAusgabeGrp(); }

protected:
    void ValidateProduct(TNLSuperValue*, bool& AValid) override
    {
        if (!SVProduct()->ObjectClass())
            SVProduct()->SetObjectClass(&TypeOf<k40::Tk40Verteiler>());
        AValid = true;
    }
    k40::Tk40AusgabeGrp* CreateAusgabeGrp() override { return new kp7::Tkp7AusgabeGrp(this); }
};

/// A project of such modules in a file's data reading the database.
class BenchProject : public k40::Tk40Project {
    NL_OBJECT(BenchProject, k40::Tk40Project)
public:
    using k40::Tk40Project::Tk40Project;
    ~BenchProject() override { DeleteAll(); }
    const TypeInfo* DefaultChildClass() const override { return &TypeOf<BenchModul>(); }
};

NL_REGISTER_CLASS(BenchModul, "KP7DocGrpBench") {}
NL_REGISTER_CLASS(BenchProject, "KP7DocGrpBench") {}

struct Demo {
    QTemporaryDir Dir;
    tdb40::TTDB40* Tdb = nullptr;
    Demo()
    {
        QString message;
        QTextStream err(&message);
        if (tdb40demo::RunMakeDemoTDB({Dir.path()}, tdb40demo::DemoTables(), err) != 0) {
            err.flush();
            std::fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
        std::unique_ptr<tdb40::Tk40TDBQuery> query;
        std::unique_ptr<tdb40::TTDB40> tdb =
            tdb40::LoadTDB40(QString(), QDir(Dir.path()).filePath(tdb40demo::DemoTDBFileName()),
                             [&](tdb40::TTDBRoot& root) { query = std::make_unique<tdb40::Tk40TDBQuery>(&root); });
        Tdb = tdb.get();
        k40::TK40ApplData::SetTDBData(tdb40::TApplicationTyp::atKP7,
                                      std::make_unique<k40::Tk40TDBData>(tdb40::TApplicationTyp::atKP7, std::move(tdb),
                                                                         std::move(query)));
    }
};

struct Planned {
    std::unique_ptr<TNLOwner> File = std::make_unique<TNLOwner>();
    std::unique_ptr<BenchProject> Project;
    k40::Tk40Verteiler* Verteiler = nullptr;
    kp7::Tkp7DocumentAusgabeGrp* Group = nullptr;
    bool Ok = false;
    Planned()
    {
        static Demo demo;
        File->SetSubOwner(demo.Tdb);
        Project = std::make_unique<BenchProject>(File.get());
        k40::Tk40Modul* modul = Project->InsertModul(-1, tdb40::Tk40ProductTyp::Verteiler);
        Verteiler = modul ? dynamic_cast<k40::Tk40Verteiler*>(modul->Product()) : nullptr;
        if (!Verteiler)
            return;
        k40::Tk40Abschnitt* first = Verteiler->GetAbschnittList()->GetFirstAbschnitt();
        if (!first)
            return;
        SuperValueHandler().SetEnabled(false);
        for (int i = 0; i < 60; ++i) {
            auto* s = static_cast<k40::Tk40Stutzen*>(first->GetExtraList()->Add(&TypeOf<k40::Tk40VerExtraStutzen>()));
            s->SVEnabled()->SetTypedValue(true);
            s->SVEnabled()->Commit();
        }
        SuperValueHandler().SetEnabled(true);
        Group = static_cast<kp7::Tkp7AusgabeGrp*>(modul->AusgabeGrp())->DocumentAusgabeGrp();
        Ok = true;
    }
    kp7::Tkp7DocData Request() const
    {
        return {Group->GetKP7DocKinds(), {Tk40GraphicPart::Kammer, Tk40GraphicPart::Stutzen},
                kp7::KP7PrintColorStyleSheet(), false};
    }
};

void BM_ProductDrawings(benchmark::State& state)
{
    Planned p;
    if (!p.Ok)
        return state.SkipWithError("the distributor was not planned");
    const tdb40::Tk40GraphicParts parts{Tk40GraphicPart::Kammer, Tk40GraphicPart::Stutzen, Tk40GraphicPart::DocumentMode};
    for (auto _ : state) {
        p.Verteiler->InvalidateGraphic();
        benchmark::DoNotOptimize(p.Verteiler->GetGraphic2D(TNLSight::Front, parts));
        benchmark::DoNotOptimize(p.Verteiler->GetGraphic2D(TNLSight::Above, parts));
    }
}
BENCHMARK(BM_ProductDrawings)->Unit(benchmark::kMillisecond);

void BM_PageLayoutAndMerge(benchmark::State& state)
{
    Planned p;
    if (!p.Ok)
        return state.SkipWithError("the distributor was not planned");
    int32_t pages = 0;
    for (auto _ : state) {
        p.Group->Execute(); // new documents: every page is laid out again
        pages = p.Group->GetGraphicDocument(p.Request())->GetPageCount();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PageLayoutAndMerge)->Unit(benchmark::kMillisecond);

void BM_PdfWrite(benchmark::State& state)
{
    Planned p;
    if (!p.Ok)
        return state.SkipWithError("the distributor was not planned");
    p.Group->Execute();
    TNLGraphicDocument* d = p.Group->GetGraphicDocument(p.Request());
    int64_t bytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        d->SaveAsPDF(&buffer);
        bytes = buffer.size();
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_PdfWrite)->Unit(benchmark::kMillisecond);

void BM_WholeRequest(benchmark::State& state)
{
    Planned p;
    if (!p.Ok)
        return state.SkipWithError("the distributor was not planned");
    for (auto _ : state) {
        p.Verteiler->InvalidateGraphic();
        p.Group->Execute();
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        p.Group->SaveToStream(&buffer, p.Request());
    }
}
BENCHMARK(BM_WholeRequest)->Unit(benchmark::kMillisecond);

void BM_EqualRepeatedRequest(benchmark::State& state)
{
    Planned p;
    if (!p.Ok)
        return state.SkipWithError("the distributor was not planned");
    p.Group->Execute();
    kp7::Tkp7DocData request = p.Request();
    p.Group->GetGraphicDocument(request);
    request.StyleSheet = kp7::KP7PrintMonochromeStyleSheet();
    for (auto _ : state)
        benchmark::DoNotOptimize(p.Group->GetGraphicDocument(request));
}
BENCHMARK(BM_EqualRepeatedRequest)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    ::benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const TStartUpUnit* const units[] = {&kNLibCoreStartUp,     &kNLibMathStartUp, &kNLibAppStartUp,
                                         &kNLibGraphicsStartUp, &kNLibOccStartUp,  &tdb40::kTDB40StartUp,
                                         &k40::kK40StartUp,     &kp7::kKP7StartUp};
    StartUpLibraries(units);
    TypeRegistry::BeginRegistration(u"KP7DocGrpBench");
    TypeOf<BenchModul>();
    TypeOf<BenchProject>();
    TypeRegistry::EndRegistration();
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    ShutDownLibraries(units);
    return 0;
}
