// The value message dialog fills and measures its list before it shows, and again whenever its
// width changes: 500 messages of mixed length, each item measured for the shown list's width,
// should take well under 50 ms (the information mode lists every one of them).
#include "kp7/frame/TdlgSuperValueMessage.h"

#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/ui/NLibUIInit.h"
#include "nlib/util/StartUp.h"

#include <QApplication>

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

} // namespace

int main(int argc, char** argv)
{
    ::benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibAppStartUp,
                                         &kNLibGraphicsStartUp, &kNLibUIStartUp};
    StartUpLibraries(units, nullptr);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    ShutDownLibraries(units);
    return 0;
}
