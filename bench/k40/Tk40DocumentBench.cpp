// A printed document whose one table holds N article rows as the letters lay them out (four
// columns, the description wrapped by word), built on A4 pages and written as PDF into memory:
// the model layer's share of an enquiry. 300 rows stand for a 10-module project with 300
// articles; the other sizes show how the time grows with the rows.
//
// Goal (Release): 300 rows under 1 s, about linear in the rows.
#include <benchmark/benchmark.h>

#include "k40/K40Init.h"
#include "k40/appl/Tk40Document.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/TValue.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/graphics/TNLGraphicDocument.h"
#include "nlib/graphics/TNLGraphicTable.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40Init.h"

#include <QBuffer>
#include <QGuiApplication>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using namespace nlib;

class BenchDocument : public k40::Tk40Document {
public:
    explicit BenchDocument(int32_t ARows) : m_rows(ARows) {}
    void MakeDocument(TNLGraphicDocument* ADoc) override
    {
        Tk40Document::MakeDocument(ADoc);
        m_table.reset(CreateTable());
        TNLGraphicTable* t = m_table.get();
        t->TableStyle()->SetFontHeight(4);
        t->AddColumn(10, u"Pos."_s)->Style()->SetAlign(TNLAlign::aRightTop);
        t->AddColumn(15, u"Menge"_s)->Style()->SetAlign(TNLAlign::aRightTop);
        t->AddColumn(114, u"Beschreibung"_s)->Style()->SetWrapMode(TNLTabWrapMode::wmWord);
        t->AddColumn(36, u"Artikel Nr."_s);
        for (int32_t i = 0; i < m_rows; ++i) {
            TNLTabRow* row = t->GetRows(i);
            row->SetAutoHeight(true);
            row->SetValues(0, TValue::FromString(QString::number(i + 1)));
            row->SetValues(1, TValue::FromString(u"%1 Stk"_s.arg(1 + i % 4)));
            row->SetValues(2, TValue::FromString(
                                  u"Kugelhahn DN %1 PN 40 mit Hebel und Innengewinde, Gehäuse aus Messing vernickelt"_s.arg(
                                      15 + 5 * (i % 8))));
            row->SetValues(3, TValue::FromString(u"KH-%1"_s.arg(100000 + i)));
        }
        const double h = ADoc->ActivePage()->Content()->Height();
        k40::Tk40Document::PlaceTable(ADoc, t, {0, 150, h - 151, 10, h - 151});
    }

private:
    int32_t m_rows;
    std::unique_ptr<TNLGraphicTable> m_table;
};

void BM_ArticleTableDocumentAsPdf(benchmark::State& state)
{
    const auto rows = int32_t(state.range(0));
    int64_t bytes = 0;
    int32_t pages = 0;
    for (auto _ : state) {
        BenchDocument doc(rows);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        doc.SaveToStream(&buffer);
        bytes = buffer.size();
        pages = doc.Doc()->GetPageCount();
    }
    if (bytes == 0)
        state.SkipWithError("no PDF was written");
    state.counters["pages"] = pages;
    state.SetComplexityN(rows);
}
BENCHMARK(BM_ArticleTableDocumentAsPdf)->Arg(30)->Arg(300)->Arg(3000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char** argv)
{
    ::benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const TStartUpUnit* const units[] = {&kNLibCoreStartUp,     &kNLibMathStartUp, &kNLibAppStartUp,
                                         &kNLibGraphicsStartUp, &kNLibOccStartUp,  &tdb40::kTDB40StartUp,
                                         &k40::kK40StartUp};
    StartUpLibraries(units);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    ShutDownLibraries(units);
    return 0;
}
