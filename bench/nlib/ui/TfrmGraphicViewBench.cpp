// One pan step of the graphic view (a mouse move in move mode and the paint it causes, up to
// the shown buffer) over a drawing like a product drawing, at 1920 x 1080, with the
// double-buffer and with the antialiased painter.
#include "../../QtWidgetsBench.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/graphics/TNLPainter.h"
#include "nlib/graphics/TNLStyleSheet.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/ui/NLibUIInit.h"
#include "nlib/ui/TfrmGraphicView.h"
#include "nlib/util/StartUp.h"

#include <QApplication>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

using namespace nlib;

namespace {

/// 20,000 segments (30 % dashed) in 100 nested groups with style IDs, 500 texts, 50 dimensions,
/// over 4000 x 2000 mm.
std::unique_ptr<TNLGraphicGroup> ProductDrawing()
{
    auto root = std::make_unique<TNLGraphicGroup>();
    int segments = 0;
    for (int g = 0; g < 100; ++g) {
        TNLGraphicGroup* outer = root->AddGroup(g % 5, 1 + g % 3, -1, -1, 1);
        TNLGraphicGroup* group = outer->AddGroup();
        // Gives 1 to 3, the pen IDs that BM_PanStep adds to the style sheet: g = 0 gets 2, g = 2
        // gets 1.
        group->SetPenID(1 + (g + 1) % 3);
        // True for 3 groups in each ten, so 6,000 of the 20,000 segments are dashed.
        const bool dashed = g % 10 < 3;
        if (dashed)
            group->AddLinePattern(TNLLinePatternRec::Create({4, 2}, 1.0, TNLScaleUnit::suMillimeter));
        // Tiles of 400 x 200 in ten columns and ten rows: g = 57 starts at (2800, 1000).
        const double ox = (g % 10) * 400.0, oy = (g / 10) * 200.0;
        for (int p = 0; p < 50; ++p) {
            // A polyline of four segments: 200 per group.
            const double x = ox + (p % 10) * 38.0, y = oy + (p / 10) * 38.0;
            // Five points make four segments; the last one stops 5 short of the start, so the
            // outline stays open.
            group->AddPolyline({x, y, x + 30, y, x + 30, y + 30, x, y + 30, x, y + 5});
            segments += 4;
        }
        for (int t = 0; t < 5; ++t)
            outer->AddText(ox + 20 + t * 70, oy + 190, QStringLiteral("Pos. %1").arg(g * 5 + t), TNLAlign::aCenter, 0);
        if (g % 2 == 0)
            outer->AddMeasure(ox, oy - 10, ox + 380, oy - 10, 1);
    }
    (void)segments;
    return root;
}

void BM_PanStep(benchmark::State& state)
{
    const auto mode = TNLRenderMode(state.range(0));
    // Drawing and style sheet are declared before the view, which gets plain pointers to them, so
    // they are destroyed after it.
    const std::unique_ptr<TNLGraphicGroup> drawing = ProductDrawing();
    TNLStyleSheet sheet;
    for (int id = 1; id <= 3; ++id)
        sheet.AddPen(id);
    sheet.AddFont(1);
    TfrmGraphicView view;
    // The paint box gets 1920 x 1080; the footer is below it.
    view.resize(1920, 1080 + 32);
    view.show();
    QCoreApplication::processEvents();
    view.UpdateMain();
    view.SetRenderMode(mode);
    view.SetStyleSheet(&sheet);
    view.SetGraphic(drawing.get());
    view.SetMouseMode(TNLMouseMode::mmMoveView);
    QWidget* box = view.PaintBox1;
    // sendEvent delivers at once, without the event queue, so the event may live on the stack and
    // its handler has finished when send returns.
    auto send = [box](QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(pos), QPointF(box->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(box, &e);
    };
    // The moves in the loop report the left button as held, so this press has to come first to
    // begin the drag.
    send(QEvent::MouseButtonPress, QPoint(960, 540), Qt::LeftButton, Qt::LeftButton);
    int step = 0;
    // Taken after the set-up, so that paints from showing the view and from the press do not
    // count.
    const int paints = view.PaintCount();
    for (auto _ : state) {
        ++step;
        // The offsets cycle within 0 to 117 in x and 0 to 38 in y, so each step moves the pointer
        // but it stays near the start: step 1 goes to (963, 542), step 40 back to (960, 540).
        send(QEvent::MouseMove, QPoint(960 + (step % 40) * 3, 540 + (step % 20) * 2), Qt::NoButton, Qt::LeftButton);
        benchmark::DoNotOptimize(view.BackBuffer().constBits());
    }
    send(QEvent::MouseButtonRelease, QPoint(960, 540), Qt::LeftButton, Qt::NoButton);
    // Paints per move: 1 means one paint for each move on average.
    state.counters["paints"] = double(view.PaintCount() - paints) / double(step);
    state.SetLabel(mode == TNLRenderMode::rmGDI ? "double buffer" : "antialiased");
}
BENCHMARK(BM_PanStep)
    ->Arg(int(TNLRenderMode::rmGDI))
    ->Arg(int(TNLRenderMode::rmD2D))
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibAppStartUp,
                                         &kNLibGraphicsStartUp, &kNLibUIStartUp};
    return kp7bench::RunWidgetBenchmarks(argc, argv, units);
}
