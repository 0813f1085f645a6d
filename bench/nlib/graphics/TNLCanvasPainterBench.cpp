// One view frame: 20,000 two-point segments (30 % dash-dot), 500 texts and 200 filled
// arrowheads into a 1920 x 1080 premultiplied ARGB image, through the double-buffer and the
// antialiased painter. Goal: at most 1.5 times the same device calls sent straight to QPainter.
// And 100,000 LINEs through the DXF painter into a stream: at most 1 s.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "nlib/graphics/NLib5DXF.h"
#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/graphics/TNLDXFPainter.h"

#include <sys/resource.h>

#include <random>

using namespace nlib;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tnlcanvaspainterbench {

namespace {

constexpr auto mm = TNLScaleUnit::suMillimeter;

struct Segment {
    TNLPoint2d a, b;
    bool dashed;
};
struct Text {
    TNLPoint2d at;
    QString text;
};
struct Arrow {
    TNLPoint2d from, to;
};
struct Scene {
    std::vector<Segment> segments;
    std::vector<Text> texts;
    std::vector<Arrow> arrows;
};

/// A drawing of 480 x 270 mm, the world fitted onto the image at 4 pixels per millimetre.
const Scene& TheScene()
{
    // Built once on first use and then shared, so the recorder and the painters all draw the same
    // scene.
    static const Scene scene = [] {
        Scene s;
        // The fixed seed gives the same random sequence in each run, which keeps timings
        // comparable.
        std::mt19937 rng(24);
        // The offsets d reach 15 mm either way, so the second end of a segment or arrow near the
        // border can lie outside the drawing.
        std::uniform_real_distribution<double> x(0, 480), y(0, 270), d(-15, 15);
        for (int i = 0; i < 20000; ++i) {
            const TNLPoint2d a(x(rng), y(rng));
            // The remainders 0, 1 and 2 are dashed: 6,000 of the 20,000 segments, spread evenly
            // through the list.
            s.segments.push_back({a, TNLPoint2d(a.X + d(rng), a.Y + d(rng)), i % 10 < 3});
        }
        for (int i = 0; i < 500; ++i)
            s.texts.push_back({TNLPoint2d(x(rng), y(rng)), QStringLiteral("Kreis %1 DN 20").arg(i)});
        for (int i = 0; i < 200; ++i) {
            const TNLPoint2d a(x(rng), y(rng));
            s.arrows.push_back({a, TNLPoint2d(a.X + d(rng), a.Y + d(rng))});
        }
        return s;
    }();
    return scene;
}

// Sends the whole scene through any painter. The caller must have begun painting and set the world
// matrix, since all positions here are in millimetres.
void PaintScene(TNLPainter& p)
{
    const Scene& s = TheScene();
    const TNLLinePatternRec dashDot = TNLLinePatternRec::Create({6, 2, 1, 2}, 0.5, mm);
    // TColor holds blue in the high byte, so 0x800000 is the dark blue and 0x0000C0 the red that
    // the raw benchmark sets as QColor(0, 0, 128) and QColor(192, 0, 0).
    p.SetPenRec(TNLPenRec::Create(TColor(0x800000), TPenMode::pmCopy, TPenStyle::psSolid, 0.25, mm));
    p.SetBrushRec(TNLBrushRec::Create(TColor(0x0000C0), TBrushStyle::bsSolid));
    TNLFontRec font;
    font.Init();
    font.FontName = QStringLiteral("Liberation Sans");
    font.Height = 2.5;
    p.SetFontRec(font);
    p.SetArrowRec(TNLArrowRec::Create(3.5, 1.5, mm));
    for (const Segment& seg : s.segments) {
        if (seg.dashed) {
            // Pushed and popped around each dashed segment, so that the solid ones that follow do
            // not inherit the pattern.
            p.PushLinePattern(dashDot);
            p.PaintPolyline({seg.a, seg.b});
            p.PopLinePattern();
        } else {
            p.PaintPolyline({seg.a, seg.b});
        }
    }
    for (const Text& t : s.texts)
        p.PaintText(t.at, 0, 0, 0, 0, 0, mm, TNLAlign::aLeftBottom, TNLAlign::aLeftBottom, 0, t.text);
    for (const Arrow& a : s.arrows)
        p.PaintArrow(a.from, a.to);
}

void FitWorld(TNLPainter& p)
{
    TNLMatrix33 world;
    world.SetIdentity();
    // The negative factor turns the y axis upwards, and the move, given in pixels, must come after
    // it. A point (x, y) lands at (4x, 1080 - 4y): (0, 0) at the bottom left (0, 1080), (480, 270)
    // at the top right (1920, 0).
    world.Scale(4, -4);
    world.Move(0, 1080);
    p.SetWorldMatrix(world);
}

/// The device calls a painter sends, written down for the straight replay.
struct DeviceCall {
    enum Kind { Line, Polygon, Text } kind;
    // The replay draws a Line from points 0 and 1 only and a Text at point 0, so a recorded line
    // must have exactly two points.
    std::vector<TPoint> points;
    QString text;
};

/// Records every device call of the scene, in device pixels, with the canvas geometry.
class CallRecorder : public TNLPainter {
public:
    std::vector<DeviceCall> calls;
    TNLRect2d GetDeviceRect() override { return TNLRect2d(0, 0, 1920, 1080); }
    void DoPaintPolyline(const std::vector<TNLPoint2d>& pts) override
    {
        // The points are stored already converted to whole pixels, which keeps the world
        // transformation out of the time of the raw replay.
        calls.push_back({DeviceCall::Line, GetDevicePointsInt(pts), {}});
    }
    void PaintPolygon(const std::vector<TNLPoint2d>& pts) override
    {
        calls.push_back({DeviceCall::Polygon, GetDevicePointsInt(pts), {}});
    }
    void PaintText(const TNLPoint2d& at, double, double, double, double, double, TNLScaleUnit, TNLAlign, TNLAlign,
                   double, const QString& text) override
    {
        calls.push_back({DeviceCall::Text, {GetDevicePointInt(at)}, text});
    }
    void PaintLabel(const TNLPoint2d&, const QString&, bool) override {}
    void PaintGraphic(const TNLPoint2d&, double, double, TGraphic*) override {}
    void PaintBackground(TColor) override {}
    void PaintBackground(TColor, TColor) override {}
    void PaintZeroPoint() override {}
};

const std::vector<DeviceCall>& TheCalls()
{
    // Recorded once, through the same FitWorld and PaintScene that the measured painters use, so
    // both sides draw the same content.
    static const std::vector<DeviceCall> calls = [] {
        CallRecorder r;
        r.SetResolution(96);
        r.BeginPaint();
        FitWorld(r);
        PaintScene(r);
        r.EndPaint();
        return r.calls;
    }();
    return calls;
}

long PeakRssKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in KiB. It is the peak of the whole process and never falls, so a benchmark
    // that runs later also shows the memory of earlier ones.
    return usage.ru_maxrss;
}

void Report(benchmark::State& state)
{
    state.counters["device_calls"] = double(TheCalls().size());
    state.counters["peak_rss_MiB"] = double(PeakRssKiB()) / 1024.0;
}

void BM_RawQPainter(benchmark::State& state)
{
    const bool antialiased = state.range(0) != 0;
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    // Fetched before the loop, so that recording the calls is not timed.
    const std::vector<DeviceCall>& calls = TheCalls();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(9);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, antialiased);
        p.setPen(QPen(QColor(0, 0, 128), 1));
        p.setBrush(QColor(192, 0, 0));
        p.setFont(font);
        const QFontMetrics metrics(font);
        for (const DeviceCall& c : calls) {
            switch (c.kind) {
            case DeviceCall::Line:
                p.drawLine(c.points[0].X, c.points[0].Y, c.points[1].X, c.points[1].Y);
                break;
            case DeviceCall::Polygon: {
                QPolygon poly;
                for (const TPoint& pt : c.points)
                    poly << QPoint(pt.X, pt.Y);
                p.drawPolygon(poly);
                break;
            }
            case DeviceCall::Text:
                // drawText takes the baseline, while the recorded point is the bottom left corner
                // of the text. Moving up by the descent puts the lowest part of the letters at
                // that point.
                p.drawText(QPoint(c.points[0].X, c.points[0].Y - metrics.descent()), c.text);
                break;
            }
        }
    }
    Report(state);
}
BENCHMARK(BM_RawQPainter)->Arg(0)->Arg(1)->ArgName("antialiased")->Unit(benchmark::kMillisecond);

void BM_DoubleBufferPainter(benchmark::State& state)
{
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    TCanvas canvas(&image);
    TNLDoubleBufferPainter painter(&canvas, nullptr, TNLAlign::aCenter);
    for (auto _ : state) {
        // Clearing the image is part of the timed frame here as in the raw benchmark, so the ratio
        // compares like with like.
        image.fill(Qt::white);
        // The canvas bracket encloses the painter's bracket: EndPaint has to come while the canvas
        // is still open.
        canvas.Begin();
        painter.BeginPaint();
        FitWorld(painter);
        PaintScene(painter);
        painter.EndPaint();
        canvas.End();
    }
    Report(state);
}
BENCHMARK(BM_DoubleBufferPainter)->Unit(benchmark::kMillisecond);

void BM_AntialiasedPainter(benchmark::State& state)
{
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    TCanvas canvas(&image);
    TNLDirect2DPainter painter(&canvas, nullptr, TNLAlign::aCenter);
    for (auto _ : state) {
        image.fill(Qt::white);
        painter.BeginPaint();
        FitWorld(painter);
        PaintScene(painter);
        painter.EndPaint();
    }
    Report(state);
}
BENCHMARK(BM_AntialiasedPainter)->Unit(benchmark::kMillisecond);

void BM_DXFPainter100000Lines(benchmark::State& state)
{
    for (auto _ : state) {
        // A new file in each iteration; a shared one would gather another 100,000 lines per round.
        TdxfFile file;
        {
            // The inner scope destroys the painter before the file is saved, while the file it
            // points to is still alive.
            TNLDXFPainter painter(&file);
            painter.BeginPaint();
            for (int i = 0; i < 100000; ++i)
                painter.PaintPolyline({TNLPoint2d(i * 0.5, 0), TNLPoint2d(i * 0.5, 100)});
            painter.EndPaint();
        }
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        file.SaveToStream(buffer);
        // Keeps the compiler from dropping the output as unused.
        benchmark::DoNotOptimize(buffer.data().size());
        state.counters["bytes"] = double(buffer.data().size());
    }
    state.counters["peak_rss_MiB"] = double(PeakRssKiB()) / 1024.0;
}
BENCHMARK(BM_DXFPainter100000Lines)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tnlcanvaspainterbench
