// The document previews on the demo parts database: the documents view's rebuild after a
// drawing toggle (a manifold with all five kinds ticked, the PDF loaded into the viewer), on a
// new manifold and on one of 4 sections of 15 upper nozzles (60 nozzles), after a change of
// that manifold (the PDF built once, or once per kind as the kinds are ticked), and the
// enquiry of a project of 0, 1, 5 and 10 new manifolds (letter and front views into the viewer).
// Goals (Release): the rebuild under 1 s on the new manifold, under 300 ms on the 60-nozzle
// one; the 10-module letter under 3 s and within 15 % of the letter without modules plus ten
// times the one-module letter's front-view share.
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
#include "kp7/doc/Tkp7DocumentAusgabeGrp.h"
#include "kp7/frame/TfrmKP7AnfrageBestellung.h"
#include "kp7/frame/TfrmKP7Dokumente.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/TNLSVDouble.h"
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

using kp7::bench::Demo;

std::unique_ptr<TKP7FileHandler> Project(int AModules)
{
    auto handler = std::make_unique<TKP7FileHandler>();
    for (int i = 0; i < AModules; ++i)
        handler->Insert(-1, tdb40::Tk40ProductTyp::Verteiler);
    return handler;
}

/// The documents view rebuilt after a drawing toggle; on a manifold of `state.range(0)`
/// sections of 15 nozzles (0: the new manifold as it is made).
void DokumenteToggle(benchmark::State& state)
{
    Demo();
    std::unique_ptr<TKP7FileHandler> handler = Project(1);
    if (state.range(0) > 0 && !bench::PlanVerteiler(handler->Project()->GetModul(0), int32_t(state.range(0)), 15)) {
        state.SkipWithError("the manifold was not planned");
        return;
    }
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
    state.counters["nozzles"] = double(15 * state.range(0));
    view.SetData(nullptr);
}

/// The 60-nozzle manifold of one project and the change the rows make: a nozzle's target
/// distance, 10 mm longer and back again in turn.
struct EditedManifold {
    bool Plan(benchmark::State& state)
    {
        Demo();
        handler = Project(1);
        modul = handler->Project()->GetModul(0);
        if (!bench::PlanVerteiler(modul, 4, 15)) {
            state.SkipWithError("the manifold was not planned");
            return false;
        }
        output = dynamic_cast<Tkp7AusgabeGrp*>(modul->AusgabeGrp());
        auto* verteiler = dynamic_cast<k40::Tk40Verteiler*>(modul->Product());
        auto* a = verteiler ? dynamic_cast<k40::Tk40VerAbschnitt*>(verteiler->GetAbschnittList()->GetAbschnitt(1)) : nullptr;
        nozzle = a ? dynamic_cast<k40::Tk40AbstStutzen*>(a->GetSVPrimaryList()->List()->GetItem(3)) : nullptr;
        if (!output || !nozzle) {
            state.SkipWithError("no document group or nozzle");
            return false;
        }
        distances[0] = nozzle->SVSollAbstand()->TypedValue() + 10;
        distances[1] = nozzle->SVSollAbstand()->TypedValue();
        return true;
    }
    bool Edit(benchmark::State& state)
    {
        nlib::TNLSuperValue::BeginUpdate(modul);
        nozzle->SVSollAbstand()->SetTypedValue(distances[edits++ % 2]);
        if (nlib::TNLSuperValue::EndUpdate())
            return true;
        state.SkipWithError("the edit was refused");
        return false;
    }
    Tkp7DocumentAusgabeGrp* Documents() const { return output->DocumentAusgabeGrp(); }

    std::unique_ptr<TKP7FileHandler> handler;
    k40::Tk40Modul* modul = nullptr;
    Tkp7AusgabeGrp* output = nullptr;
    k40::Tk40AbstStutzen* nozzle = nullptr;
    double distances[2] = {};
    int64_t edits = 0;
};

/// The change, then the documents view shown again for the module's documents with every
/// kind ticked (data set anew: the document list made for the product, the check group and the
/// PDF rebuilt once).
void DokumenteAfterEdit(benchmark::State& state)
{
    EditedManifold m;
    if (!m.Plan(state))
        return;
    TfrmKP7Dokumente view;
    view.resize(1000, 700);
    view.SetData(m.Documents());
    for (QCheckBox* kind : view.DocKindItems())
        kind->setChecked(true);
    for (auto _ : state) {
        if (!m.Edit(state))
            return;
        view.SetData(nullptr);
        view.SetData(m.Documents());
        // Every kind ticked, the PDF built once (at the last tick).
        const auto kinds = view.DocKindItems();
        for (size_t i = 0; i < kinds.size(); ++i) {
            const bool quiet = i + 1 < kinds.size();
            kinds[i]->blockSignals(quiet);
            kinds[i]->setChecked(true);
            kinds[i]->blockSignals(false);
        }
    }
    if (!view.PDFDocument()) {
        state.SkipWithError("no PDF");
        return;
    }
    state.counters["pages"] = double(view.PDFDocument()->GetPageCount());
    view.SetData(nullptr);
}

/// The change, then the documents view shown again and the kinds ticked one after the other
/// as a planner ticks them: a rebuild per tick, each with the kinds ticked so far.
void DokumenteTickedAfterEdit(benchmark::State& state)
{
    EditedManifold m;
    if (!m.Plan(state))
        return;
    TfrmKP7Dokumente view;
    view.resize(1000, 700);
    view.SetData(m.Documents());
    for (auto _ : state) {
        if (!m.Edit(state))
            return;
        view.SetData(nullptr);
        view.SetData(m.Documents());
        for (QCheckBox* kind : view.DocKindItems())
            kind->setChecked(true);
    }
    if (!view.PDFDocument()) {
        state.SkipWithError("no PDF");
        return;
    }
    state.counters["pages"] = double(view.PDFDocument()->GetPageCount());
    state.counters["rebuilds"] = double(view.DocKindItems().size());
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

BENCHMARK(DokumenteToggle)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(DokumenteAfterEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(DokumenteTickedAfterEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(Letter)->Arg(0)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace kp7::pdfpreviewbench

int main(int argc, char** argv) { return kp7bench::RunWidgetBenchmarks(argc, argv); }
