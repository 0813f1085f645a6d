// The object inspector rebuilds its whole grid on every keystroke in its filter: one rebuild
// of an object with 300 members, attributes and type information shown, should stay well
// under 100 ms.
#include "../../QtWidgetsBench.h"
#include "InspectorSample.h"

#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/ui/NLibUIInit.h"
#include "nlib/ui/TfrmObjectInspector.h"
#include "nlib/util/StartUp.h"

#include <QApplication>
#include <QToolButton>

#include <benchmark/benchmark.h>

using namespace nlib;
using namespace nlib::inspectsample;

namespace {

void BM_UpdInspectorWideObject(benchmark::State& state)
{
    TDoc doc;
    auto* wide = new TWide(&doc);
    auto* target = new TTarget(&doc);
    for (TNLCustomLink* link : wide->Links)
        link->SetObj(target);
    TfrmObjectInspector frame;
    frame.resize(800, 600);
    frame.bShowAttribute->click();
    frame.bShowTypeInfo->click();
    frame.SetObject(wide);
    int rows = 0;
    for (auto _ : state) {
        frame.updInspector();
        rows = frame.vgRttiData->AllRows().size();
    }
    state.counters["rows"] = rows;
    frame.SetObject(nullptr);
    for (TNLCustomLink* link : wide->Links)
        link->SetObj(nullptr);
    delete wide;
}
BENCHMARK(BM_UpdInspectorWideObject)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibAppStartUp,
                                         &kNLibGraphicsStartUp, &kNLibUIStartUp};
    return kp7bench::RunWidgetBenchmarks(argc, argv, units, &RegisterInspectorSamples);
}
