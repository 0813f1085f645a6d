// A build-up template of 3 columns and 4 rows dragged over a row of 60 distance nozzles whose
// columns hold four elements each: one mouse step moves the template one column on. Per step the
// columns the template leaves and the columns it covers reset their preview, the covered ones
// take the template's cells where CanInsert lets them (copy mode), and every touched column's
// preview is drawn.
//
// Goal (Release): under 5 ms per mouse step (reported as ms_per_step).
#include <benchmark/benchmark.h>

#include "k40/K40Init.h"
#include "k40/aufbau/Tk40AufbauElementGrp.h"
#include "k40/aufbau/Tk40AufbauTemplateList.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40Init.h"

#include <QCoreApplication>

#include <chrono>
#include <memory>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace k40::aufbaudragbench {

namespace {

constexpr int32_t kColumns = 60;
constexpr int32_t kTemplateWidth = 3;
constexpr int32_t kTemplateHeight = 4;

void StartUp()
{
    static const nlib::TStartUpUnit* const units[] = {&nlib::kNLibCoreStartUp,     &nlib::kNLibMathStartUp,
                                                       &nlib::kNLibAppStartUp,      &nlib::kNLibGraphicsStartUp,
                                                       &nlib::kNLibOccStartUp,      &tdb40::kTDB40StartUp,
                                                       &kK40StartUp};
    static const bool started = (nlib::StartUpLibraries(units), true);
    (void)started;
}

Tk40AufbauElementGrp* Column(Tk40PrimaryStutzenList& ARow, int32_t ACol)
{
    return static_cast<Tk40AbstStutzen*>(ARow.GetListItem(ACol))->AufbauElementGrp();
}

/// The template's cells drop into the covered columns from row 1 on; their previews were reset.
void InsertPreview(Tk40PrimaryStutzenList& ARow, Tk40AufbauTemplateList& ATemplate, int32_t AFirstCol)
{
    for (int32_t col = AFirstCol; col < AFirstCol + kTemplateWidth; ++col)
        Column(ARow, col % kColumns)->ResetCanInsertHeightOffset();
    for (int32_t i = 0; i < ATemplate.GetCount(); ++i) {
        Tk40AufbauTemplate* cell = ATemplate.Cell(i);
        Tk40AufbauElementGrp* grp = Column(ARow, (AFirstCol + cell->RelCol()) % kColumns);
        const int32_t row = 1 + cell->RelRow();
        const bool can = grp->CanInsert(row, true);
        cell->SetState(nlib::TNLObjectState::osEnabled, can);
        if (can)
            grp->PreviewInsert(row, cell->AufbauTyp(), cell->Title());
    }
}

void BM_AufbauTemplateDragStep(benchmark::State& state)
{
    StartUp();
    Tk40PrimaryStutzenList row;
    const Tk40AufbauTyp columnKinds[] = {Tk40AufbauTyp::AbsperrorganThermometer, Tk40AufbauTyp::PumpeVL,
                                         Tk40AufbauTyp::MischerLi, Tk40AufbauTyp::Absperrorgan};
    for (int32_t col = 0; col < kColumns; ++col) {
        row.Add();
        Tk40AufbauElementGrp* grp = Column(row, col);
        for (int32_t r = 0; r < 4; ++r)
            grp->PreviewInsert(r, columnKinds[r], r == 1 ? u"Pumpe"_s : QString());
        grp->TakeOverPreview();
        grp->BeginPreview();
    }
    Tk40AufbauTemplateList templ;
    const Tk40AufbauTyp templateKinds[] = {Tk40AufbauTyp::MischerblockLi, Tk40AufbauTyp::PumpeRSKvl,
                                           Tk40AufbauTyp::AbsperrorganEntleerung, Tk40AufbauTyp::RegelventilRe};
    for (int32_t c = 0; c < kTemplateWidth; ++c)
        for (int32_t r = 0; r < kTemplateHeight; ++r)
            templ.Add(c, r, templateKinds[r], c == 0 ? u"V"_s : QString());
    templ.Normalize();

    int32_t first = 0;
    long long steps = 0;
    double seconds = 0;
    long long drawn = 0;
    InsertPreview(row, templ, first);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const int32_t next = (first + 1) % kColumns;
        std::set<int32_t> touched;
        for (int32_t c = 0; c < kTemplateWidth; ++c) {
            touched.insert((first + c) % kColumns);
            touched.insert((next + c) % kColumns);
        }
        // The columns the template leaves show their elements again, the covered ones start over.
        for (int32_t col : touched)
            Column(row, col)->ResetPreviewInsert(true);
        InsertPreview(row, templ, next);
        for (int32_t col : touched) {
            std::unique_ptr<nlib::TNLGraphicGroup> g(Column(row, col)->GetPreviewGraphic());
            drawn += g->Count();
            benchmark::DoNotOptimize(g.get());
        }
        first = next;
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++steps;
    }
    for (int32_t col = 0; col < kColumns; ++col)
        Column(row, col)->EndPreview();
    if (drawn == 0)
        state.SkipWithError("nothing was drawn");
    state.counters["ms_per_step"] = benchmark::Counter(1000.0 * seconds / double(steps));
}
BENCHMARK(BM_AufbauTemplateDragStep)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace k40::aufbaudragbench

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
