// The value message dialog fills and measures its list before it shows, and again whenever its
// width changes: 500 messages of mixed length, each item measured for the shown list's width,
// should take well under 50 ms (the information mode lists every one of them).
// The final inspection view lists 20 modules of 25 messages each: its fill with every row
// measured, the validation left out, should take under 100 ms.
#include "../../QtWidgetsBench.h"
#include "kp7/frame/TdlgSuperValueMessage.h"
#include "kp7/frame/TfrmFinalInspectionView.h"

#include "k40/K40Init.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40Init.h"

#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/ui/NLibUIInit.h"
#include "nlib/util/StartUp.h"

#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

using namespace nlib;
using namespace kp7;

namespace {

/// Runs the measured loop as its modal step, where Execute has handed it the list.
class BenchDialog : public TdlgSuperValueMessage {
public:
    benchmark::State* State = nullptr;
    int Items = 0;

protected:
    int ExecModal() override
    {
        for (auto _ : *State) {
            FillList();
            benchmark::DoNotOptimize(ItemHeight(ItemCount() - 1));
        }
        Items = ItemCount();
        return mrOk;
    }
};

void BM_FillList500Messages(benchmark::State& state)
{
    TNLMessageList list;
    const QString sentence = QStringLiteral("Der Stutzen %1 liegt ausserhalb des zulässigen Bereichs der Kammer. ");
    for (int i = 0; i < 500; ++i) {
        QString text;
        for (int k = 0; k <= i % 6; ++k)
            text += sentence.arg(i);
        const auto severity = TNLMessageState(int(TNLMessageState::msInfo) + i % 5);
        list.Add(new TNLMessage(&list, severity, QStringLiteral("Stutzen %1: Lage").arg(i), text, false));
    }
    BenchDialog dialog;
    dialog.State = &state;
    dialog.show();
    QApplication::processEvents();
    dialog.Execute(&list, TSuperValueMessageDLGMode::svmmInfo);
    state.counters["items"] = dialog.Items;
}
BENCHMARK(BM_FillList500Messages)->Unit(benchmark::kMillisecond);

void BM_InspectionFill20Modules25Messages(benchmark::State& state)
{
    k40::Tk40Project project;
    const QString sentence = QStringLiteral("Der Stutzen %1 liegt ausserhalb des zulässigen Bereichs der Kammer. ");
    for (int m = 0; m < 20; ++m) {
        auto* modul = new k40::Tk40Modul(&project);
        project.Add(modul);
        TNLMessageList* list = modul->MessageList();
        for (int i = 0; i < 25; ++i) {
            QString text;
            for (int k = 0; k <= (m + i) % 6; ++k)
                text += sentence.arg(i);
            const auto severity = TNLMessageState(int(TNLMessageState::msInfo) + (m + i) % 5);
            list->Add(new TNLMessage(list, severity, QStringLiteral("Stutzen %1: Lage").arg(i), text, false));
        }
    }
    TfrmFinalInspectionView view;
    view.resize(800, 600);
    view.show();
    view.SetData(&project);
    QApplication::processEvents();
    int rows = 0;
    for (auto _ : state) {
        view.tlMessage->clear();
        view.FillGroups();
        // Lays out every row, each message row measured at the list's width.
        view.tlMessage->doItemsLayout();
        QTreeWidgetItem* last = view.tlMessage->topLevelItem(view.tlMessage->topLevelItemCount() - 1);
        benchmark::DoNotOptimize(view.tlMessage->visualItemRect(last->child(last->childCount() - 1)));
        rows = view.tlMessage->topLevelItemCount() * 26;
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_InspectionFill20Modules25Messages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibAppStartUp,
                                         &kNLibGraphicsStartUp, &kNLibUIStartUp, &kNLibOccStartUp,
                                         &tdb40::kTDB40StartUp, &k40::kK40StartUp};
    return kp7bench::RunWidgetBenchmarks(argc, argv, units);
}
