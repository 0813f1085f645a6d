// Graphic trees. Clone of a group of 50,000 elements (500 nested groups holding polylines of five
// points and texts): goal at most 150 ms. The first paint of a depth-sorting group of 2,000
// depth groups, which finds their order, against a later paint that reuses it, into a painter
// that only counts its calls: goal first at most 2 x later.

#include <benchmark/benchmark.h>

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLPainter.h"
#include "nlib/graphics/TNLTextGraphic.h"

#include <chrono>
#include <memory>
#include <random>

using namespace nlib;

namespace {

class TCountingPainter : public TNLPainter {
public:
    int64_t Calls = 0;
    void DoPaintPolyline(const std::vector<TNLPoint2d>&) override { ++Calls; }
    void PaintPolygon(const std::vector<TNLPoint2d>&) override { ++Calls; }
    void PaintText(const TNLPoint2d&, double, double, double, double, double, TNLScaleUnit, TNLAlign, TNLAlign, double,
                   const QString&) override { ++Calls; }
    void PaintLabel(const TNLPoint2d&, const QString&, bool) override { ++Calls; }
    void PaintGraphic(const TNLPoint2d&, double, double, TGraphic*) override { ++Calls; }
    void PaintBackground(TColor) override { ++Calls; }
    void PaintBackground(TColor, TColor) override { ++Calls; }
    void PaintZeroPoint() override { ++Calls; }
};

/// 500 groups of 99 elements each, polylines of five points and texts in turn: 50,000 elements.
std::unique_ptr<TNLGraphicGroup> LargeTree()
{
    auto root = std::make_unique<TNLGraphicGroup>();
    for (int g = 0; g < 500; ++g) {
        TNLGraphicGroup* group = root->AddGroup(g % 7, 1, -1, 2, 3);
        for (int i = 0; i < 99; ++i) {
            const double x = g, y = i;
            if (i % 2 == 0)
                group->AddPolyline({x, y, x + 1, y, x + 1, y + 1, x, y + 1, x, y});
            else
                group->AddText(TNLPoint2d(x, y), QStringLiteral("Abgang %1").arg(i), TNLAlign::aCenter, 0);
        }
    }
    return root;
}

void BM_Clone50000Elements(benchmark::State& state)
{
    const std::unique_ptr<TNLGraphicGroup> tree = LargeTree();
    for (auto _ : state) {
        std::unique_ptr<TNLGraphicGroup> copy(tree->Clone());
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(BM_Clone50000Elements)->Unit(benchmark::kMillisecond);

/// 2,000 depth groups at 400 depths in random order, each with ten two-point lines and a
/// nested group without depth.
std::unique_ptr<TNLDeepSortingGraphicGroup> DepthTree()
{
    auto root = std::make_unique<TNLDeepSortingGraphicGroup>();
    root->SetPenID(1);
    std::mt19937 rng(25);
    std::uniform_int_distribution<int> depth(0, 399);
    for (int g = 0; g < 2000; ++g) {
        TNLGraphicGroup* group = root->AddGroup(depth(rng), -1, -1, -1, -1);
        for (int i = 0; i < 10; ++i)
            group->AddPolyline({double(i), double(g), double(i + 1), double(g)});
        group->AddGroup()->AddPolyline({0.0, 0.0, 1.0, 1.0});
    }
    return root;
}

/// Argument 0: the first paint of a fresh tree; 1: a later paint of a tree painted before.
void BM_DepthSortingPaint(benchmark::State& state)
{
    const bool later = state.range(0) == 1;
    std::unique_ptr<TNLDeepSortingGraphicGroup> tree;
    TCountingPainter painter;
    painter.BeginPaint();
    for (auto _ : state) {
        tree = DepthTree();
        if (later)
            tree->Paint(&painter);
        const int64_t before = painter.Calls;
        const auto start = std::chrono::steady_clock::now();
        tree->Paint(&painter);
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        state.counters["calls"] = double(painter.Calls - before);
    }
    painter.EndPaint();
    state.counters["depths"] = tree->SortedListCount();
}
BENCHMARK(BM_DepthSortingPaint)->Arg(0)->Arg(1)->ArgName("later")->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
