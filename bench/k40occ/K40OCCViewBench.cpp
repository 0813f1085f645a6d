// The 3-D view over 300 displayed shapes in a window on an X display (run under Xvfb): one step
// of a mouse rotation (which draws the view) and one redraw, each with the eight samples of
// multisampling the viewer sets up and without multisampling. Both settings run in one process,
// interleaved by default, so the figures are taken under the same load; wall and CPU time are
// reported (the software renderer draws on threads of its own).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPaintEngine>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "k40occ/K40OCC.h"

namespace {

OccProxy* g_viewBenchProxy = nullptr;
int g_viewBenchErrors = 0;

void ViewBenchFail(const char* const* message)
{
    if (g_viewBenchErrors++ == 0)
        std::fprintf(stderr, "view error: %s\n", *message);
}

// The viewer's window: a native window Qt does not paint.
class ViewBenchWidget : public QWidget {
public:
    ViewBenchWidget()
    {
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
        resize(1024, 768);
    }
    QPaintEngine* paintEngine() const override { return nullptr; }
};

// 300 tubes in 30 sizes on a grid of 20 x 15, coloured by size.
std::vector<TOCC_Handle> ViewBenchScene()
{
    std::vector<TOCC_Handle> shapes;
    for (int n = 0; n < 300; ++n) {
        const TTubeData d{40.0 + 2 * (n % 30), 120, 3};
        TOCC_ResultData r{};
        if (!OCC_MakeTube(&d, &r)) {
            std::fprintf(stderr, "tube failed: %s\n", r.Message);
            continue;
        }
        TOCC_Matrix34Data m{};
        m.a11 = m.a22 = m.a33 = 1;
        m.a14 = 150.0 * (n % 20);
        m.a24 = 150.0 * (n / 20);
        OCC_PrsMgr_PresentableObject_SetLocation(r.Handle, &m);
        OCC_AIS_InteractiveObject_SetColor(r.Handle, 0x204080 + 0x000600 * (n % 30));
        OCC_Proxy_Display(g_viewBenchProxy, r.Handle, ViewBenchFail);
        shapes.push_back(r.Handle);
    }
    OCC_Proxy_AxoView(g_viewBenchProxy, ViewBenchFail);
    OCC_Proxy_ZoomAllView(g_viewBenchProxy, ViewBenchFail);
    return shapes;
}

// The argument is the number of samples per pixel: 8 as set up, 0 none.
void ViewBenchSamples(benchmark::State& state)
{
    OCC_Proxy_SetMsaaSamples(g_viewBenchProxy, static_cast<std::int32_t>(state.range(0)), ViewBenchFail);
    OCC_Proxy_AxoView(g_viewBenchProxy, ViewBenchFail);
    OCC_Proxy_ZoomAllView(g_viewBenchProxy, ViewBenchFail);
    OCC_Proxy_Redraw(g_viewBenchProxy, ViewBenchFail);
}

// One step of a drag: the mouse moves 12 pixels to and fro, so the view turns back and forth
// about the same picture.
void BM_ViewRotationStep(benchmark::State& state)
{
    ViewBenchSamples(state);
    OCC_Proxy_StartRotation(g_viewBenchProxy, 512, 384, ViewBenchFail);
    int step = 0;
    for (auto _ : state) {
        OCC_Proxy_Rotation(g_viewBenchProxy, 512 + ((++step & 1) != 0 ? 12 : 0), 384, ViewBenchFail);
    }
    state.counters["errors"] = g_viewBenchErrors;
}
BENCHMARK(BM_ViewRotationStep)->Arg(8)->Arg(0)->ArgName("msaa")->Unit(benchmark::kMillisecond);

void BM_ViewRedraw(benchmark::State& state)
{
    ViewBenchSamples(state);
    for (auto _ : state)
        OCC_Proxy_Redraw(g_viewBenchProxy, ViewBenchFail);
    state.counters["errors"] = g_viewBenchErrors;
}
BENCHMARK(BM_ViewRedraw)->Arg(8)->Arg(0)->ArgName("msaa")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Interleaved repetitions unless the command line says otherwise.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string repetitions = "--benchmark_repetitions=5";
    args.insert(args.begin() + 1, {interleave.data(), repetitions.data()});
    int count = static_cast<int>(args.size());
    ::benchmark::Initialize(&count, args.data());
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        std::fprintf(stderr, "needs an X display (xcb): run under xvfb-run with QT_QPA_PLATFORM=xcb\n");
        return 1;
    }
    int result = 0;
    {
        ViewBenchWidget view;
        view.show();
        QApplication::processEvents();
        g_viewBenchProxy = OCC_Proxy_Create();
        OCC_Proxy_InitViewer(g_viewBenchProxy, static_cast<TOCC_WindowHandle>(view.winId()), ViewBenchFail);
        if (g_viewBenchErrors > 0) {
            result = 1;
        } else {
            const std::vector<TOCC_Handle> shapes = ViewBenchScene();
            ::benchmark::RunSpecifiedBenchmarks();
            OCC_Proxy_RemoveAll(g_viewBenchProxy, false, ViewBenchFail);
            for (TOCC_Handle h : shapes)
                OCC_Standard_Transient_DecrementRefCounter(h);
        }
        // The viewer goes before its window.
        OCC_Proxy_Destroy(g_viewBenchProxy);
        g_viewBenchProxy = nullptr;
    }
    ::benchmark::Shutdown();
    return result;
}
