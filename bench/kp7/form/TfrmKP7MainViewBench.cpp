// Selecting a module node after the project node in the main view, on the demo parts database:
// the view takes the project document again with the module current, registers the module's
// views, shows the first of them (the distributor model), and refreshes caption and messages.
// The manifold has 4 sections of 15 upper nozzles; its drawings are built once before the
// timing, so the product's drawing build is not part of the figure.
// Goal (Release): under 100 ms.
#include "../../QtWidgetsBench.h"
#include <benchmark/benchmark.h>

#include "../KP7BenchDemo.h"
#include "../KP7PlannedModul.h"

#include "k40/K40Init.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "k40/appl/Tk40TDBData.h"
#include "kp7/data/TKP7FileHandler.h"
#include "kp7/doc/KP7Init.h"
#include "kp7/form/TfrmKP7MainView.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/ui/NLibUIInit.h"
#include "tdb40/TDB40Init.h"
#include "tdb40demo/TDB40Demo.h"

#include <QApplication>
#include <QEvent>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace kp7::mainviewbench {

namespace {

using kp7::bench::Demo;

/// The main view shown for the project document as the document page refreshes it, and the
/// refreshes it posts (caption and messages after the module's change) and the window's own
/// events (layout, painting) run.
void Show(TfrmKP7MainView& AView, TKP7FileHandler* AHandler)
{
    AView.BeginUpdate();
    AView.SetData(AHandler);
    AView.UpdateMain();
    AView.EndUpdate();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void ModulAfterProject(benchmark::State& state)
{
    Demo();
    auto handler = std::make_unique<TKP7FileHandler>();
    handler->Insert(-1, tdb40::Tk40ProductTyp::Verteiler);
    if (handler->GetCount() != 1 || !bench::PlanVerteiler(handler->Project()->GetModul(0), 4, 15)) {
        state.SkipWithError("the manifold was not planned");
        return;
    }
    {
        TfrmKP7MainView view;
        view.resize(1200, 800);
        view.show();
        // Once before the timing: the module's drawings are built and kept by the product.
        handler->SetModulIndex(0);
        Show(view, handler.get());
        if (view.GetModul() == nullptr || view.GetViewCount() == 0) {
            state.SkipWithError("the module's views were not registered");
            return;
        }
        for (auto _ : state) {
            state.PauseTiming();
            handler->SetModulIndex(-1);
            Show(view, handler.get());
            state.ResumeTiming();
            handler->SetModulIndex(0);
            Show(view, handler.get());
        }
        if (view.GetModul() == nullptr || view.GetViewCount() == 0 || !view.ActiveFrame()) {
            state.SkipWithError("the module's first view was not shown");
            return;
        }
        state.counters["views"] = double(view.GetViewCount());
        view.SetData(nullptr);
    }
}

BENCHMARK(ModulAfterProject)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kp7::mainviewbench

int main(int argc, char** argv) { return kp7bench::RunWidgetBenchmarks(argc, argv); }
