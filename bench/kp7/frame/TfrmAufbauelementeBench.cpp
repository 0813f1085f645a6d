// One drag-over step of the build-up element view on the demo parts database: the insert point,
// the can-insert test of every cell, the preview reset and insert, and the repaint, for a
// 3-cell template over a manifold of 50 primary nozzles with 6 elements each, the pointer
// moving between two columns. Goal (Release): under 16 ms per mouse move; the counters give the
// median and the 95th percentile of the steps.
#include "../../QtWidgetsBench.h"
#include <benchmark/benchmark.h>

#include "../KP7BenchDemo.h"

#include "k40/K40Init.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/abschnitt/Tk40VerAbschnittList.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/aufbau/Tk40AufbauElementGrp.h"
#include "k40/aufbau/Tk40TemplateInsertList.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "kp7/data/TKP7FileHandler.h"
#include "kp7/doc/KP7Init.h"
#include "kp7/frame/TfrmAufbauelemente.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/math/TNLMatrix33.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/ui/NLibUIInit.h"
#include "tdb40/TDB40Init.h"
#include "tdb40demo/TDB40Demo.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace kp7::aufbaubench {

namespace {

using kp7::bench::Demo;

// Everything up to the template insert is built once outside the measured loop, so that only the
// drag-over call repeats. Each step is also clocked by hand, because the median and the 95th
// percentile need the single times and not just the library's average.
void DragOverStep(benchmark::State& state)
{
    Demo();
    auto handler = std::make_unique<TKP7FileHandler>();
    handler->Insert(-1, tdb40::Tk40ProductTyp::Verteiler);
    auto* verteiler = dynamic_cast<k40::Tk40Verteiler*>(handler->Project()->GetModul(0)->Product());
    auto* list = verteiler ? dynamic_cast<k40::Tk40VerAbschnittList*>(verteiler->VerAbschnittList()) : nullptr;
    auto* section = list ? dynamic_cast<k40::Tk40VerAbschnitt*>(list->GetAbschnitt(0)) : nullptr;
    // A failed cast further up passes its null down the chain, so this one test covers product,
    // section list and section.
    if (!section) {
        state.SkipWithError("no distributor section");
        return;
    }
    for (int i = 0; i < 50; ++i)
        section->GetSVPrimaryList()->Insert(0, &nlib::TypeOf<k40::Tk40AbstStutzen>());
    // One element of each type goes into every column that has a group: 6 per nozzle, 300 over 50
    // columns.
    const k40::Tk40AufbauTyp typs[] = {k40::Tk40AufbauTyp::Absperrorgan, k40::Tk40AufbauTyp::PumpeVL,
                                       k40::Tk40AufbauTyp::Rohrstueck,   k40::Tk40AufbauTyp::MischerLi,
                                       k40::Tk40AufbauTyp::TStueckLi,    k40::Tk40AufbauTyp::Lufttopf};
    for (int32_t col = 0; col < 50; ++col)
        if (k40::Tk40AufbauElementGrp* grp = list->GetAufbauelementGrp(col))
            for (k40::Tk40AufbauTyp t : typs)
                static_cast<k40::TK40AufbauElement*>(grp->ElementList()->Add())->SetAufbauTyp(t);
    // The elements went straight into the groups' lists, so the drawing is invalidated once after
    // the last of them.
    list->InvalidateAufbauelementeGraphic();
    // The count must be exactly 50, since times from a smaller or larger manifold could not be
    // held against the goal.
    if (list->GetStutzenCount({tdb40::Tk40StutzenListMode::Primary}) != 50) {
        state.SkipWithError("not 50 primary nozzles");
        return;
    }

    TfrmAufbauelemente view;
    view.resize(1200, 700);
    view.show();
    view.SetData(verteiler);
    // Shown, filled and painted before the painter's matrix is read for the pointer positions.
    QApplication::processEvents();
    view.PaintView();
    k40::Tk40TemplateInsertList* insert = view.InsertList();
    insert->Clear();
    // Three cells in an L shape: (0,0), (0,1) and (1,0) are taken, (1,1) stays open.
    insert->Add(0, 0, k40::Tk40AufbauTyp::Absperrorgan, QString());
    insert->Add(0, 1, k40::Tk40AufbauTyp::PumpeVL, QString());
    insert->Add(1, 0, k40::Tk40AufbauTyp::MischerLi, QString());
    insert->Normalize();
    view.StartTemplateInsert(nlib::TNLInsertMode::imOnce);
    // Turns a column into a pointer position: columns are taken as 100 world units wide and the
    // middle is aimed at, so column 10 gives x = 1050 and column 30 gives x = 3050. The result is
    // cut to whole pixels.
    auto at = [&view](int32_t col) {
        const nlib::TNLPoint2d p = view.Painter()->WorldMatrix() * nlib::TNLPoint2d(col * 100.0 + 50, 650);
        return std::pair<int, int>(int(p.X), int(p.Y));
    };
    // Both positions are worked out once, so they hold only while the world matrix stays as it is
    // during the loop.
    const auto a = at(10);
    const auto b = at(30);
    std::vector<double> ms;
    bool flip = false;
    // Paints made during the setup are subtracted later through this start value.
    const int paints = view.PaintCount();
    for (auto _ : state) {
        // The first step goes to column 30, the next to column 10, so no step repeats the position
        // before it.
        const auto p = flip ? a : b;
        flip = !flip;
        const auto start = std::chrono::steady_clock::now();
        // The step repaints by itself (the paint is marked outside any update bracket).
        view.PaintBox1DragOver(p.first, p.second);
        // The end time is taken before the vector grows, so its allocation is in the library's
        // time but not in the sample.
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        // With 200 sorted samples the median is index 100 and the 95th percentile index 190.
        state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
    }
    // Tells the state after the last step only: 1 if the template could be dropped there.
    state.counters["accepted"] = view.DropAccepted() ? 1 : 0;
    // An average over all steps; 1 fits one repaint per mouse move.
    state.counters["paints_per_step"] = ms.empty() ? 0 : double(view.PaintCount() - paints) / double(ms.size());
    // Detaches the view while the project still exists.
    view.SetData(nullptr);
}

} // namespace

BENCHMARK(DragOverStep)->Unit(benchmark::kMillisecond);

} // namespace kp7::aufbaubench

int main(int argc, char** argv) { return kp7bench::RunWidgetBenchmarks(argc, argv); }
