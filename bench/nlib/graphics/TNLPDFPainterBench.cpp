// PDF output and PDF pages on screen.
// (a) 20 A4 pages of 1,000 segments and 200 text lines in two fonts through the PDF painter up
//     to the finished file (EndDocument), against the same primitives drawn straight on
//     QPdfWriter: goal at most 1.5 times. Both report the size of the PDF they made.
// (b) A page of an existing PDF painted at 100, 200 and 400 % on a 96 dpi bitmap, and a second
//     paint at the same zoom, which reuses the rendered page: goal at most 1/20 of the first.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>

#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/graphics/TNLPDFDocument.h"
#include "nlib/graphics/TNLPDFPainter.h"

#include <random>

using namespace nlib;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tnlpdfpainterbench {

namespace {

constexpr auto mm = TNLScaleUnit::suMillimeter;

struct Segment {
    TNLPoint2d a, b;
};
struct Line {
    TNLPoint2d at;
    QString text;
    bool bold;
};
struct Page {
    std::vector<Segment> segments;
    std::vector<Line> lines;
};

const std::vector<Page>& ThePages()
{
    static const std::vector<Page> pages = [] {
        std::vector<Page> result(20);
        std::mt19937 rng(27);
        std::uniform_real_distribution<double> x(10, 200), y(10, 287), d(-20, 20);
        for (Page& page : result) {
            for (int i = 0; i < 1000; ++i) {
                const TNLPoint2d a(x(rng), y(rng));
                page.segments.push_back({a, TNLPoint2d(a.X + d(rng), a.Y + d(rng))});
            }
            for (int i = 0; i < 200; ++i)
                page.lines.push_back({TNLPoint2d(15, 10 + i * 1.35), QStringLiteral("Position %1 Stutzen DN 25").arg(i),
                                      i % 2 == 1});
        }
        return result;
    }();
    return pages;
}

QByteArray PaintThroughThePainter()
{
    TNLPDFPainter painter(210, 297);
    painter.BeginDocument();
    const TNLFontRec plain = TNLFontRec::Create(TColor(0), QStringLiteral("Arial"), {}, 1.2, mm);
    const TNLFontRec bold = TNLFontRec::Create(TColor(0), QStringLiteral("Arial"), {TFontStyle::fsBold}, 1.2, mm);
    int no = 0;
    for (const Page& page : ThePages()) {
        if (++no > 1)
            painter.NewPage();
        painter.BeginPage(no, 210, 297);
        painter.SetPenRec(TNLPenRec::Create(TColor(0x800000), TPenMode::pmCopy, TPenStyle::psSolid, 0.25, mm));
        for (const Segment& s : page.segments)
            painter.PaintPolyline({s.a, s.b});
        for (const Line& l : page.lines) {
            painter.SetFontRec(l.bold ? bold : plain);
            painter.PaintText(l.at, 0, 0, 0, 0, 0, mm, TNLAlign::aLeftTop, TNLAlign::aLeftTop, 0, l.text);
        }
        painter.EndPage();
    }
    painter.EndDocument();
    return painter.Stream();
}

void BM_PDFPainter20Pages(benchmark::State& state)
{
    QByteArray pdf;
    for (auto _ : state)
        benchmark::DoNotOptimize(pdf = PaintThroughThePainter());
    state.counters["pdf_bytes"] = double(pdf.size());
}
BENCHMARK(BM_PDFPainter20Pages)->Unit(benchmark::kMillisecond);

/// The same lines and texts, drawn at once on QPdfWriter at the library's resolution.
void BM_RawQPdfWriter20Pages(benchmark::State& state)
{
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setResolution(1200);
            writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
            QPainter p(&writer);
            const double k = 1200 / 25.4;
            QFont plain(QStringLiteral("Arial"));
            plain.setPointSizeF(1.2 * 72 / 25.4);
            QFont bold = plain;
            bold.setBold(true);
            bool first = true;
            for (const Page& page : ThePages()) {
                if (!first)
                    writer.newPage();
                first = false;
                p.setTransform(QTransform::fromScale(k, k));
                QPen pen(QColor(0, 0, 0x80));
                pen.setWidthF(0.25);
                p.setPen(pen);
                for (const Segment& s : page.segments)
                    p.drawLine(QPointF(s.a.X, s.a.Y), QPointF(s.b.X, s.b.Y));
                p.resetTransform();
                p.setPen(Qt::black);
                for (const Line& l : page.lines) {
                    p.setFont(l.bold ? bold : plain);
                    p.drawText(QPointF(l.at.X * k, (l.at.Y + 1.0) * k), l.text);
                }
            }
        }
        benchmark::DoNotOptimize(buffer.data());
        state.counters["pdf_bytes"] = double(buffer.size());
    }
}
BENCHMARK(BM_RawQPdfWriter20Pages)->Unit(benchmark::kMillisecond);

/// The first painted page as an existing PDF.
const QByteArray& OnePagePdf()
{
    static const QByteArray bytes = [] {
        TNLPDFPainter painter(210, 297);
        painter.BeginDocument();
        painter.BeginPage(1, 210, 297);
        painter.SetPenRec(TNLPenRec::Create(TColor(0x800000), TPenMode::pmCopy, TPenStyle::psSolid, 0.25, mm));
        painter.SetFontRec(TNLFontRec::Create(TColor(0), QStringLiteral("Arial"), {}, 1.2, mm));
        for (const Segment& s : ThePages()[0].segments)
            painter.PaintPolyline({s.a, s.b});
        for (const Line& l : ThePages()[0].lines)
            painter.PaintText(l.at, 0, 0, 0, 0, 0, mm, TNLAlign::aLeftTop, TNLAlign::aLeftTop, 0, l.text);
        painter.EndPage();
        painter.EndDocument();
        return painter.Stream();
    }();
    return bytes;
}

/// A 96 dpi screen bitmap whose world is the page at the zoom.
void SetZoom(TNLPainter& painter, double zoom)
{
    TNLMatrix33 world;
    world.SetIdentity();
    world.Scale(96 / 25.4 * zoom / 100, 96 / 25.4 * zoom / 100);
    painter.SetWorldMatrix(world);
}

void BM_PDFPageFirstPaint(benchmark::State& state)
{
    TNLBitmapPainter painter(1200, 900, 96, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        QBuffer in;
        in.setData(OnePagePdf());
        in.open(QIODevice::ReadOnly);
        auto document = std::make_unique<TNLPDFDocument>(&in);
        painter.BeginPaint();
        SetZoom(painter, double(state.range(0)));
        state.ResumeTiming();
        document->GetPage(1)->Paint(&painter);
        state.PauseTiming();
        painter.EndPaint();
        document.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PDFPageFirstPaint)->Arg(100)->Arg(200)->Arg(400)->ArgName("zoom")->Unit(benchmark::kMillisecond);

void BM_PDFPageRepaintSameZoom(benchmark::State& state)
{
    TNLBitmapPainter painter(1200, 900, 96, nullptr);
    QBuffer in;
    in.setData(OnePagePdf());
    in.open(QIODevice::ReadOnly);
    TNLPDFDocument document(&in);
    painter.BeginPaint();
    SetZoom(painter, double(state.range(0)));
    document.GetPage(1)->Paint(&painter);
    for (auto _ : state)
        document.GetPage(1)->Paint(&painter);
    painter.EndPaint();
}
BENCHMARK(BM_PDFPageRepaintSameZoom)->Arg(100)->Arg(200)->Arg(400)->ArgName("zoom")->Unit(benchmark::kMillisecond);

} // namespace

} // namespace tnlpdfpainterbench
