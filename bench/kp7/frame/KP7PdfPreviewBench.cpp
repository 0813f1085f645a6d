// The document previews on the demo parts database: the documents view's rebuild after a
// drawing toggle (a manifold with all five kinds ticked, the PDF loaded into the viewer), and
// the enquiry of a project of 0, 1, 5 and 10 manifolds (letter and front views into the viewer).
// Goals (Release): the rebuild under 1 s; the 10-module letter under 3 s and within 15 % of the
// letter without modules plus ten times the one-module letter's front-view share.
//
// The manifolds are new ones with their default section: the sections' nozzle rows of the
// asked case (4 sections of 15 nozzles, 40 build-up elements) are not built yet.
#include <benchmark/benchmark.h>

#include "k40/K40Init.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "k40/appl/Tk40TDBData.h"
#include "kp7/data/KP7Init.h"
#include "kp7/data/TKP7FileHandler.h"
#include "kp7/doc/Tkp7DocumentAusgabeGrp.h"
#include "kp7/frame/TfrmKP7AnfrageBestellung.h"
#include "kp7/frame/TfrmKP7Dokumente.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/graphics/TNLPDFDocument.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/ui/NLibUIInit.h"
#include "nlib/ui/TNLBarManager.h"
#include "tdb40/TDB40Init.h"
#include "tdb40demo/TDB40Demo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace kp7::pdfpreviewbench {

namespace {

/// The libraries started once; the demo database written by its generator and loaded.
struct TDemo {
    QTemporaryDir Dir;

    TDemo()
    {
        static const nlib::TStartUpUnit* const units[] = {
            &nlib::kNLibCoreStartUp, &nlib::kNLibMathStartUp, &nlib::kNLibAppStartUp, &nlib::kNLibGraphicsStartUp,
            &nlib::kNLibUIStartUp,   &nlib::kNLibOccStartUp,  &tdb40::kTDB40StartUp,  &k40::kK40StartUp,
            &kKP7StartUp};
        nlib::StartUpLibraries(units);
        const QString appl = Dir.path() + QStringLiteral("/appl/");
        QDir().mkpath(appl + QStringLiteral("Data"));
        QString message;
        QTextStream err(&message);
        if (tdb40demo::RunMakeDemoTDB({appl + QStringLiteral("Data")}, tdb40demo::DemoTables(), err) != 0) {
            err.flush();
            std::fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
        k40::TK40ApplData::LocalPath = appl;
        k40::TK40ApplData::LocalDataPath = appl + QStringLiteral("Data/");
        k40::TK40ApplData::ApplDataPath = appl;
        k40::TK40ApplData::LoadTDBData(tdb40::TApplicationTyp::atKP7);
    }
};

TDemo& Demo()
{
    static TDemo demo;
    return demo;
}

std::unique_ptr<TKP7FileHandler> Project(int AModules)
{
    auto handler = std::make_unique<TKP7FileHandler>();
    for (int i = 0; i < AModules; ++i)
        handler->Insert(-1, tdb40::Tk40ProductTyp::Verteiler);
    return handler;
}

void DokumenteToggle(benchmark::State& state)
{
    Demo();
    std::unique_ptr<TKP7FileHandler> handler = Project(1);
    auto* output = dynamic_cast<Tkp7AusgabeGrp*>(handler->Project()->GetModul(0)->AusgabeGrp());
    if (!output) {
        state.SkipWithError("no document group");
        return;
    }
    TfrmKP7Dokumente view;
    view.resize(1000, 700);
    view.SetData(output->DocumentAusgabeGrp());
    for (QCheckBox* kind : view.DocKindItems())
        kind->setChecked(true);
    nlib::TNLBarItem* toggle = view.ViewToggle(tdb40::Tk40GraphicPart::StuNr);
    if (!view.PDFDocument() || !toggle || !toggle->Enabled()) {
        state.SkipWithError("no PDF or no toggle");
        return;
    }
    for (auto _ : state)
        toggle->Action()->trigger();
    state.counters["pages"] = double(view.PDFDocument()->GetPageCount());
    view.SetData(nullptr);
}

void Letter(benchmark::State& state)
{
    Demo();
    std::unique_ptr<TKP7FileHandler> handler = Project(int(state.range(0)));
    TfrmKP7AnfrageBestellung view;
    view.resize(1000, 700);
    view.SetData(handler->Project());
    if (!view.PDFDocument()) {
        state.SkipWithError("no PDF");
        return;
    }
    for (auto _ : state)
        view.updPDF();
    state.counters["pages"] = double(view.PDFDocument()->GetPageCount());
    view.SetData(nullptr);
}

} // namespace

BENCHMARK(DokumenteToggle)->Unit(benchmark::kMillisecond);
BENCHMARK(Letter)->Arg(0)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace kp7::pdfpreviewbench

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
