// The nozzle grid of a manifold of 4 sections of 30 nozzles on the demo database with 20
// nozzles selected: a dimension picked in the focused row, the change bracket closed and the
// grid refilled; beside it the same change made on the model alone, so that the grid's share
// shows. Goal (Release): the grid's share under 100 ms; the refill makes no rows.
#include "../../QtWidgetsBench.h"
#include "kp7/frame/stutzen/TStutzenTreeModel.h"
#include "kp7/frame/stutzen/TfrmKP7VerStutzenList.h"

#include "k40/K40BenchDemo.h"
#include "k40/K40Init.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/abschnitt/Tk40VerbindungAbschnVerkn.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "kp7/data/Tkp7Project.h"
#include "kp7/data/Tkp7Verteiler.h"
#include "kp7/doc/KP7Init.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/TNLEnumSuperValue.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSVEnumItem.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/ui/NLibUIInit.h"
#include "nlib/util/StartUp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/types/K40Types.h"

#include <QApplication>
#include <QTreeView>

#include <benchmark/benchmark.h>

#include <memory>

using namespace nlib;

namespace {

// Sets the flag for every message list without looking at it, so value messages raised by the
// planning or the measured changes get the same answer each time.
struct TakeOver {
    void Show(TNLMessageList*, bool& ATakeOver) { ATakeOver = true; }
};

// Delivers queued slot calls of all objects first, then whatever other events are waiting. Called
// inside a measured loop, it brings deferred work into the time of the step that caused it.
void RunPosted()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::processEvents();
}

/// A manifold of 4 sections of 30 nozzles in the upper rows, shown in the grid with 5 nozzles
/// of each section selected.
struct TPlanned {
    // The global handler keeps a pointer to this member, so a TPlanned must stay where it was
    // built, and the destructor has to clear the handler.
    TakeOver takeOver;
    std::unique_ptr<TNLOwner> File;
    // Deleted by hand in the destructor, between the grid and the file.
    kp7::Tkp7Project* Project;
    k40::Tk40Modul* Modul;
    std::unique_ptr<kp7::TfrmKP7VerStutzenList> Grid;
    // Points into the model without owning; filled at the end of the constructor in section order.
    std::vector<k40::Tk40Stutzen*> Selected;

    explicit TPlanned(tdb40::TTDB40* ATdb)
    {
        // Set before the first change to the model, so that messages from the planning are already
        // taken over.
        SuperValueHandler().OnShowMessages = TNLShowMessageEvent(&takeOver, &TakeOver::Show);
        File = std::make_unique<TNLOwner>();
        File->SetSubOwner(ATdb);
        Project = new kp7::Tkp7Project(File.get());
        Modul = Project->InsertModul(-1, tdb40::Tk40ProductTyp::Verteiler);
        for (int section = 0; section < 4; ++section) {
            // One bracket per section: its insertion and its 30 nozzles are closed as a single
            // change.
            TNLSuperValue::BeginUpdate(Modul);
            TNLListNodeSuperValue* sections = Verteiler()->GetSVAbschnittList();
            k40::Tk40VerAbschnitt* a = nullptr;
            // A new manifold already has its first section, at index 1 of the list.
            if (section == 0)
                a = dynamic_cast<k40::Tk40VerAbschnitt*>(sections->List()->GetItem(1));
            else {
                // Connections and sections alternate in the list: section 1 puts its connection at
                // 2 and itself at 3, section 3 uses 6 and 7. The connection has to go in first, or
                // the section's index would be off by one.
                sections->Insert(2 * section, &TypeOf<k40::Tk40VerbindungAbschnVerkn>());
                a = dynamic_cast<k40::Tk40VerAbschnitt*>(sections->Insert(2 * section + 1, &TypeOf<k40::Tk40VerAbschnitt>()));
            }
            for (int k = 0; k < 30; ++k)
                a->GetSVPrimaryList()->Insert(0);
            TNLSuperValue::EndUpdate();
        }
        Grid = std::make_unique<kp7::TfrmKP7VerStutzenList>();
        Grid->resize(1200, 800);
        Grid->SetStutzenListMode(tdb40::Tk40StutzenListMode::Primary);
        Grid->SetData(Verteiler());
        Grid->show();
        Grid->UpdateMain();
        RunPosted();
        QItemSelectionModel* sel = Grid->TreeList()->selectionModel();
        auto* model = Grid->Model();
        // The model's top rows are the sections and their children the nozzles. Rows 0, 5, 10, 15
        // and 20 of each are selected, 4 x 5 = 20 in all. Select without Clear adds to the earlier
        // rows, and the last call leaves row 20 of the last section as the current one.
        for (int section = 0; section < model->rowCount(); ++section)
            for (int k = 0; k < 5; ++k)
                sel->setCurrentIndex(model->index(k * 5, 4, model->index(section, 0)),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The loop below reads the selected flag of the nozzles themselves and not the grid's
        // selection, so a pending focus change is flushed first.
        Grid->FlushFocusChange();
        k40::Tk40AbschnittList* list = Verteiler()->GetAbschnittList();
        for (int section = 0; section < list->GetAbschnittCount(); ++section) {
            auto* a = dynamic_cast<k40::Tk40VerAbschnitt*>(list->GetAbschnitt(section));
            for (int k = 0; k < a->GetPrimaryList()->GetCount(); ++k)
                if (a->GetPrimaryList()->GetListItem(k)->GetSelected())
                    Selected.push_back(a->GetPrimaryList()->GetListItem(k));
        }
    }
    ~TPlanned()
    {
        // The grid goes before the project whose product it shows, and the project before the file
        // it was made with. The handler is cleared last, while takeOver still exists.
        Grid.reset();
        delete Project;
        File.reset();
        SuperValueHandler().OnShowMessages = {};
    }
    kp7::Tkp7Verteiler* Verteiler() const { return dynamic_cast<kp7::Tkp7Verteiler*>(Modul->Product()); }
};

k40::bench::TK40BenchDemo& Demo()
{
    // Made at the first call and shared by both benchmarks; each run plans its own manifold on it.
    static k40::bench::TK40BenchDemo demo;
    return demo;
}

// The grid exists here too, but posted events are not run in the loop, so work deferred to them
// stays out of the time.
void BM_DimensionOnTwentySelectedModelOnly(benchmark::State& state)
{
    TPlanned p(Demo().Tdb);
    // The first selected nozzle supplies the choices for all of them, so the selection must not be
    // empty.
    TNLEnumSuperValue* choices = p.Selected[0]->GetCellEnumSuperValue(tdb40::Tk40StutzenColumnTyp::Dimension);
    int i = 0;
    for (auto _ : state) {
        // Items 1 and 2 in turn (i = 0 gives 1, i = 1 gives 2), so that each pass after the first
        // sets a different value from the one before.
        const TValue item = choices->GetItem(1 + (i++ % 2))->GetItemValue();
        TNLSuperValue::BeginUpdate(p.Modul);
        for (k40::Tk40Stutzen* s : p.Selected)
            s->SVDimension()->SetValue(item);
        benchmark::DoNotOptimize(TNLSuperValue::EndUpdate());
    }
    state.counters["selected"] = double(p.Selected.size());
}
BENCHMARK(BM_DimensionOnTwentySelectedModelOnly)->Unit(benchmark::kMillisecond);

// Picks the same items 1 and 2 in turn as the model-only row, so the difference between the two
// times is the grid's share.
void BM_DimensionOnTwentySelectedThroughTheGrid(benchmark::State& state)
{
    TPlanned p(Demo().Tdb);
    // Taken after the grid was first filled, so rowsMade counts only rows made in the loop. It is
    // a total over all passes, and 0 means that every refill kept the existing rows.
    const int rows = p.Grid->Model()->RowsCreated();
    int i = 0;
    for (auto _ : state) {
        p.Grid->ChangeDimension(1 + (i++ % 2));
        RunPosted();
    }
    state.counters["selected"] = double(p.Selected.size());
    state.counters["rowsMade"] = double(p.Grid->Model()->RowsCreated() - rows);
}
BENCHMARK(BM_DimensionOnTwentySelectedThroughTheGrid)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibAppStartUp, &kNLibGraphicsStartUp,
                                         &kNLibUIStartUp,   &kNLibOccStartUp,  &tdb40::kTDB40StartUp, &k40::kK40StartUp,
                                         &kp7::kKP7StartUp};
    return kp7bench::RunWidgetBenchmarks(argc, argv, units);
}
