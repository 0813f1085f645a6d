// A 300-part scene displayed in a viewer on an X window (run under Xvfb): through the display
// progress dialog, whose handler moves the bar and lets the event loop run at every node,
// against the document's Display alone. Goal: the dialog costs at most 10 % more.
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/occ/OccExports.h"
#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Document.h"
#include "nlib/occ/TOCC_Part.h"
#include "nlib/occ/TOCC_Proxy.h"
#include "nlib/occ/TOCC_RootAssembly.h"
#include "nlib/occ/TOccLibraryHandler.h"
#include "nlib/occui/NLibOccUIInit.h"
#include "nlib/occui/TdlgOccDocumentProgress.h"
#include "nlib/ui/NLibUIInit.h"
#include "nlib/util/Format.h"

#include <QApplication>
#include <QPaintEngine>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace occuibench {

// A tube in one of 30 sizes: each size is built once per scene and shared through the cache.
class TBenchTubePart : public TOCC_Part {
    NL_OBJECT(TBenchTubePart, TOCC_Part)
public:
    using TOCC_Part::TOCC_Part;
    double Diameter = 60;
    bool CreateShape(TOCC_ResultData& r) override
    {
        const TTubeData d{Diameter, 120, 3};
        return NLIB_OCC(OCC_MakeTube)(&d, &r);
    }
};

void RegisterBenchTypes()
{
    TypeRegistry::BeginRegistration(u"occui_bench");
    TypeOf<TBenchTubePart>();
    TypeRegistry::EndRegistration();
}

// `parts` tubes (300: on a 20 x 15 grid) in groups of 30.
std::unique_ptr<TOCC_Document> BuildScene(int parts)
{
    auto doc = std::make_unique<TOCC_Document>();
    for (int g = 0; g * 30 < parts; ++g) {
        auto* group = doc->Root()->AddNew<TOCC_Assembly>(Format(u"Gruppe %d", {g + 1}));
        for (int i = 0; i < 30 && g * 30 + i < parts; ++i) {
            const int n = g * 30 + i;
            auto* tube = group->AddNew<TBenchTubePart>(Format(u"Rohr %d", {n + 1}));
            tube->Diameter = 40 + 2 * (n % 30);
            tube->SetHash(Format(u"Rohr %.0f", {tube->Diameter}));
            tube->SetPosX(150 * (n % 20));
            tube->SetPosY(150 * (n / 20));
        }
    }
    return doc;
}

// The viewer's window: a native window Qt does not paint.
class ViewWidget : public QWidget {
public:
    ViewWidget()
    {
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
        resize(800, 600);
    }
    QPaintEngine* paintEngine() const override { return nullptr; }
};

template <class Run>
void DisplayScene(benchmark::State& state, Run run)
{
    int errors = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TOCC_Document> doc = BuildScene(int(state.range(0)));
        state.ResumeTiming();
        run(*doc);
        state.PauseTiming();
        errors = doc->Root()->ErrorList().Count();
        doc.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["errors"] = errors;
}

// The argument is the number of parts: 300 for the goal; 10 shows the dialog's fixed cost
// (showing and closing it) apart from the cost per node.
void BM_DisplayDirect(benchmark::State& state)
{
    DisplayScene(state, [](TOCC_Document& doc) { doc.Display(); });
}
BENCHMARK(BM_DisplayDirect)->Arg(300)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DisplayProgressDialog(benchmark::State& state)
{
    DisplayScene(state, [](TOCC_Document& doc) { dlgOccDocumentProgress()->Execute(&doc, 400, 300); });
}
BENCHMARK(BM_DisplayProgressDialog)->Arg(300)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace occuibench

using namespace occuibench;

NL_REGISTER_CLASS(TBenchTubePart, "OccUIBench") {}

int main(int argc, char** argv)
{
    ::benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibAppStartUp,
        &kNLibGraphicsStartUp, &kNLibUIStartUp, &kNLibOccStartUp, &kNLibOccUIStartUp};
    StartUpLibraries(units, &RegisterBenchTypes);
    int result = 0;
    {
        TOCC occ(TOccLibraryHandler::SystemLibraryPath(), u"/media/korplan/"_s, QStringLiteral(KP7_K40OCC_DIR));
    }
    if (!OccAvailable() || QGuiApplication::platformName() != u"xcb"_s) {
        std::fprintf(stderr, "needs the 3-D binding and an X display (xcb)\n");
        result = 1;
    } else {
        auto view = std::make_unique<ViewWidget>();
        view->show();
        QApplication::processEvents();
        nlib::OccProxy()->InitViewer(TOCC_WindowHandle(view->winId()));
        ::benchmark::RunSpecifiedBenchmarks();
        // The viewer's window outlives the viewer.
        ShutdownOcc();
        view.reset();
    }
    ::benchmark::Shutdown();
    ShutDownLibraries(units);
    return result;
}
