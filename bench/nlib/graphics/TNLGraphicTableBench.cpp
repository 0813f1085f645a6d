// Graphic tables and documents. CreateGraphic of a whole table laid out page by page (6 columns,
// two wrapped by words, both subtotal rows, a footer) for 300 and 600 rows: goal 600 rows at
// most 2.3 x 300 rows (no quadratic growth). A 32-page document (a PNG logo from the data
// resources and "Seite %PN von %PC" in the header, a 600-row table, a footer, 4 drawings)
// through SaveAsPDF into memory: goal under 2 s; the page count and the PDF size are reported
// as counters.

#include <benchmark/benchmark.h>

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphicDocument.h"
#include "nlib/graphics/TNLGraphicTable.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/util/RCDataResources.h"
#include "nlib/util/StartUp.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

using namespace nlib;

namespace {

std::unique_ptr<TNLGraphicTable> MakeTable(int rows)
{
    auto t = std::make_unique<TNLGraphicTable>();
    const double widths[] = {12, 40, 40, 25, 25, 28};
    const char16_t* captions[] = {u"Pos", u"Bezeichnung", u"Bemerkung", u"Menge", u"Preis", u"Summe"};
    for (int c = 0; c < 6; ++c)
        t->AddColumn(widths[c], QString::fromUtf16(captions[c]));
    t->GetColumns(1)->Style()->SetWrapMode(TNLTabWrapMode::wmWord);
    t->GetColumns(2)->Style()->SetWrapMode(TNLTabWrapMode::wmWord);
    t->ContentStyle()->SetBorderBottomWidth(0.1);
    t->SetTableOuterBorderWidth(0.3);
    for (TNLTabSubtotalRow* s : {t->TopSubtotalRow(), t->BottomSubtotalRow()}) {
        s->GetCell(1)->SetValue(TValue::FromString(QStringLiteral("Übertrag")));
        s->GetCell(5)->SetCalcMode(TNLTabCalcMode::cmSubtotal);
    }
    t->GetFooters(1)->SetValue(TValue::FromString(QStringLiteral("Gesamt")));
    for (int r = 0; r < rows; ++r) {
        TNLTabRow* row = t->AddRow();
        row->SetAutoHeight(true);
        row->SetValues(0, TValueUtils::ToValue<int32_t>(r + 1));
        row->SetValues(1, TValue::FromString(QStringLiteral("Verteilerbalken Edelstahl mit Anschluss %1").arg(r)));
        row->SetValues(2, TValue::FromString(QStringLiteral("geliefert mit Halterung und Dichtungen")));
        row->SetValues(3, TValueUtils::ToValue<int32_t>(r % 7 + 1));
        row->SetValues(4, TValueUtils::ToValue<double>(12.5 + r % 13));
        row->SetValues(5, TValueUtils::ToValue<double>((r % 7 + 1) * (12.5 + r % 13)));
    }
    return t;
}

void BM_TableCreateGraphic(benchmark::State& state)
{
    auto table = MakeTable(int(state.range(0)));
    for (auto _ : state) {
        int32_t row = 0;
        int pages = 0;
        while (row < table->RowCount()) {
            double y = 0;
            std::unique_ptr<TNLGraphicGroup> g(table->CreateGraphic(0, y, 250, row));
            ++pages;
        }
        state.counters["pages"] = pages;
    }
}
BENCHMARK(BM_TableCreateGraphic)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond);

void BM_Document32PagesSaveAsPDF(benchmark::State& state)
{
    // A logo of 300 x 150 pixels, as the program keeps its PNG resources.
    QTemporaryDir dir;
    QImage logo(300, 150, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    {
        QPainter p(&logo);
        p.setBrush(QColor(0, 80, 160));
        p.drawEllipse(10, 10, 130, 130);
        p.drawRect(160, 40, 130, 70);
    }
    logo.save(dir.filePath(QStringLiteral("logo.png")), "PNG");
    RegisterRCDataResource(QStringLiteral("KP7_BENCH_LOGO"), dir.filePath(QStringLiteral("logo.png")));
    for (auto _ : state) {
        TNLGraphicDocument d;
        d.SetHeaderHeight(20);
        d.SetFooterHeight(10);
        TNLDocumentSection* s = d.ActiveSection();
        s->Header()->PNGResource(0, 0, 30, 15, QStringLiteral("KP7_BENCH_LOGO"));
        s->Header()->Text(170, 5, TNLAlign::aRightTop, QStringLiteral("Seite %PN von %PC"));
        s->Footer()->Text(0, 2, QStringLiteral("KORplan7 Stückliste"));
        auto table = MakeTable(600);
        TNLGraphicGroup drawing;
        drawing.AddPolyline({0.0, 0.0, 40.0, 0.0, 40.0, 30.0, 0.0, 30.0, 0.0, 0.0});
        drawing.AddText(5, 5, QStringLiteral("Ansicht"), TNLAlign::aLeftTop, 0.0);
        int32_t row = 0;
        TNLContent* content = d.ActivePage()->Content();
        for (int i = 0; i < 4; ++i)
            content->View(i * 42, 0, 40, 30, TNLAlign::aLeftTop, 0, &drawing);
        double y = 35;
        while (content->Table(0, y, content->Height() - y, row, table.get())) {
            d.NextPage();
            content = d.ActivePage()->Content();
            y = 0;
        }
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        d.SaveAsPDF(&buffer);
        state.counters["pages"] = d.PageCount();
        state.counters["pdf_bytes"] = double(buffer.size());
    }
    UnregisterRCDataResource(QStringLiteral("KP7_BENCH_LOGO"));
}
BENCHMARK(BM_Document32PagesSaveAsPDF)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
