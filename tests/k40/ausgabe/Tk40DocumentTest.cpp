// The printed document base: its pens, fonts and table style, the build of its graphic document
// once and again after a changed setting, the references it takes from the module it lies in,
// PDF, stream and printer output, the placement of tables over pages and the product view.

#include "k40/K40RealProductFixtures.h"

#include "TestSupport.h"
#include "ToolRunner.h"

#include "k40/appl/Tk40Document.h"
#include "k40/ausschreibung/TK40AusschrTextArtikel.h"
#include "k40/hys/Tk40HYS.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphicDocument.h"
#include "nlib/graphics/TNLGraphicTable.h"
#include "nlib/graphics/TNLGraphicView.h"
#include "nlib/graphics/TNLPDFLibrary.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/NLib5StrUtils.h"
#include "nlib/util/NLib5SysInfo.h"
#include "nlib/util/ProcessSlot.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

// A namespace of its own: the test files are compiled in batches, where anonymous namespaces
// of one batch meet.
namespace k40::test::documenttest {
namespace {

using namespace nlib;
using tdb40::Tk40GraphicPart;
using tdb40::Tk40GraphicParts;

/// A document that counts its builds and draws what the test asks for after the base steps.
class TestDocument : public Tk40Document {
public:
    using Tk40Document::Tk40Document;
    void MakeDocument(TNLGraphicDocument* ADoc) override
    {
        // Counted before the base call, so a build that throws in Content still counts. The test
        // with an article outside any module relies on this when it expects 2 builds after two
        // failed requests.
        ++Builds;
        Tk40Document::MakeDocument(ADoc);
        if (Content)
            Content(this, ADoc);
    }
    int Builds = 0;
    // Left empty, the build is the base's alone. The tests' lambdas capture locals by reference,
    // so a request that may build has to come while those locals still live.
    std::function<void(TestDocument*, TNLGraphicDocument*)> Content;
};

/// The y extent (smallest, largest) of a graphic on a page, whatever the rectangle calls top.
std::pair<double, double> YExtent(TNLGraphicElement* AElement)
{
    const TNLRect2d r = AElement->OuterRect();
    // Ordering the two values lets callers compare without knowing the axis direction: Top 46 and
    // Bottom 27 give {27, 46}.
    return {std::min(r.Top, r.Bottom), std::max(r.Top, r.Bottom)};
}

/// The table groups placed in a frame.
std::vector<TNLGraphicGroup*> TableGroups(TNLDocFrame* AFrame)
{
    std::vector<TNLGraphicGroup*> result;
    TNLGraphicGroup* root = AFrame->RootGraphic();
    // Only direct children of the frame's root are looked at. A placed table is recognised by its
    // group's Data being a TNLGraphicTable; other groups and single graphics are passed over.
    for (int32_t i = 0; i < root->Count(); ++i)
        if (auto* g = dynamic_cast<TNLGraphicGroup*>(root->GetGraphic(i)); g && dynamic_cast<TNLGraphicTable*>(g->Data()))
            result.push_back(g);
    return result;
}

/// The row indexes of the body rows of a placed table group, in order.
std::vector<int32_t> PlacedRows(TNLGraphicGroup* ATableGroup)
{
    std::vector<int32_t> rows;
    // A body row is a subgroup whose Data is a TNLTabRow. The table without rows is expected to
    // give an empty list here although its header is placed, so the header must not count as a
    // row.
    for (int32_t i = 0; i < ATableGroup->Count(); ++i)
        if (auto* g = dynamic_cast<TNLGraphicGroup*>(ATableGroup->GetGraphic(i)))
            if (auto* row = dynamic_cast<TNLTabRow*>(g->Data()))
                rows.push_back(row->RowIndex());
    return rows;
}

/// Every text of a graphic tree, in paint order.
void CollectTexts(TNLGraphicElement* AElement, QStringList& ATexts)
{
    if (auto* t = dynamic_cast<TNLTextGraphic*>(AElement))
        ATexts << t->Text();
    // Children are visited depth first in index order, which gives the texts their order. A null
    // element fails both casts and adds nothing.
    if (auto* g = dynamic_cast<TNLGraphicGroup*>(AElement))
        for (int32_t i = 0; i < g->Count(); ++i)
            CollectTexts(g->GetGraphic(i), ATexts);
}

// Writes the bytes to a file in ADir, has qpdf check it and returns the text pdftotext finds. The
// layout option keeps the cells of a table row on one text line, which the search for row names
// depends on.
QString PdfText(const QByteArray& APdf, const QTemporaryDir& ADir, int* AQpdfCode)
{
    const QString file = ADir.filePath(u"dokument.pdf"_s);
    QFile f(file);
    // An EXPECT, since the ASSERT macros return without a value and cannot be used in a function
    // that returns a string.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(APdf);
    // Closed before the tools start, so that buffered bytes have reached the file they read.
    f.close();
    kp7test::RunTool(u"qpdf"_s, {u"--check"_s, file}, AQpdfCode);
    return kp7test::RunTool(u"pdftotext"_s, {u"-layout"_s, file, u"-"_s});
}

class K40Document : public DemoTDBFixture {
protected:
    void SetUp() override { modul.SetTDB(TDB()); }
    // Also called by tests between their cases to empty the module. It does nothing on an empty
    // module, so the regular call at the end of the test can follow safely.
    void TearDown() override
    {
        // Removing the last child each time keeps the indexes of the others unchanged until the
        // count reaches 0.
        while (modul.GetCount() > 0)
            modul.Delete(modul.GetCount() - 1);
    }

    // Validates the whole module after adding the product, so a document built next reads updated
    // values. The pointer returned is good only until TearDown deletes the module's children.
    template<class P> P* AddProduct()
    {
        auto* p = modul.AddChild<P>();
        EXPECT_TRUE(TNLSuperValue::UpdateAll(&modul));
        return p;
    }

    /// An article table as the letters lay it out, with the descriptions given.
    static TNLGraphicTable* ArticleTable(Tk40Document* ADoc, const QStringList& ADescriptions)
    {
        TNLGraphicTable* t = ADoc->CreateTable();
        t->TableStyle()->SetFontHeight(4);
        // The four columns are 10 + 15 + 114 + 36 = 175 wide, which is the page width of 210 less
        // the left margin 25 and the right margin 10.
        t->AddColumn(10, u"Pos."_s)->Style()->SetAlign(TNLAlign::aRightTop);
        t->AddColumn(15, u"Menge"_s)->Style()->SetAlign(TNLAlign::aRightTop);
        TNLTabColumn* beschr = t->AddColumn(114, u"Beschreibung"_s);
        // Together with the automatic row height this lets a long description make its row taller,
        // which the page-cutting cases need.
        beschr->Style()->SetWrapMode(TNLTabWrapMode::wmWord);
        t->AddColumn(36, u"Artikel Nr."_s);
        for (int32_t i = 0; i < ADescriptions.size(); ++i) {
            // No row is added beforehand; asking for index i is what brings row i into the table.
            TNLTabRow* row = t->GetRows(i);
            row->SetAutoHeight(true);
            // The visible numbers start at 1: row index 0 shows 1, 1 Stk and ART-1. The check of a
            // cut row rebuilds these texts from the row index.
            row->SetValues(0, TValue::FromString(QString::number(i + 1)));
            row->SetValues(1, TValue::FromString(u"%1 Stk"_s.arg(i + 1)));
            row->SetValues(2, TValue::FromString(ADescriptions[i]));
            row->SetValues(3, TValue::FromString(u"ART-%1"_s.arg(i + 1)));
        }
        return t;
    }

    // GoogleTest makes a new fixture for each test, so products left in the module reach later
    // cases of the same test but no other test.
    TestModul modul;
};

TEST_F(K40Document, HoldsSevenPensThirteenFontsAndItsWidthsAndMargins)
{
    // Made without a parent and not built: pens, fonts, widths and margins have to be available
    // before the first build, and IsBuilt at the end confirms that none took place.
    TestDocument doc;
    struct PenCase {
        const char* name;
        const TNLPenRec& pen;
        TPenStyle style;
        double width;
    };
    const PenCase pens[] = {
        {"Thin", doc.ThinPen(), TPenStyle::psSolid, 0.1},          {"Middle", doc.MiddlePen(), TPenStyle::psSolid, 0.2},
        {"Thick", doc.ThickPen(), TPenStyle::psSolid, 0.3},        {"Dash", doc.DashPen(), TPenStyle::psDash, 0.1},
        {"Dot", doc.DotPen(), TPenStyle::psDot, 0.1},              {"DashDot", doc.DashDotPen(), TPenStyle::psDashDot, 0.1},
        {"DashDotDot", doc.DashDotDotPen(), TPenStyle::psDashDotDot, 0.1},
    };
    for (const PenCase& c : pens) {
        SCOPED_TRACE(c.name);
        // The whole record is compared, so a wrong colour, mode or scale unit fails as well as a
        // wrong style or width.
        EXPECT_EQ(c.pen, TNLPenRec::Create(TColor(0), TPenMode::pmCopy, c.style, c.width, TNLScaleUnit::suMillimeter));
    }
    struct FontCase {
        const char* name;
        const TNLFontRec& font;
        QString fontName;
        double height;
        bool bold;
    };
    const QString arial = u"Arial"_s;
    const FontCase fonts[] = {
        {"H1", doc.H1Font(), arial, 8, true},         {"H2", doc.H2Font(), arial, 7, true},
        {"H3", doc.H3Font(), arial, 6, true},         {"Capt1", doc.Capt1Font(), arial, 4, false},
        {"Capt2", doc.Capt2Font(), arial, 3, false},  {"Capt3", doc.Capt3Font(), arial, 2.5, false},
        {"Val1", doc.Val1Font(), arial, 4, true},     {"Val2", doc.Val2Font(), arial, 3, false},
        {"Val3", doc.Val3Font(), arial, 2.5, false},  {"Val4", doc.Val4Font(), u"Arial Narrow"_s, 3, false},
        {"TabCapt1", doc.TabCapt1Font(), arial, 5, false}, {"TabCapt2", doc.TabCapt2Font(), arial, 4, false},
        {"TabVal", doc.TabValFont(), arial, 3, false},
    };
    for (const FontCase& c : fonts) {
        SCOPED_TRACE(c.name);
        // Stays empty unless the case is bold, which holds for the three H fonts and Val1 only.
        TFontStyles style;
        if (c.bold)
            style.Include(TFontStyle::fsBold);
        EXPECT_EQ(c.font, TNLFontRec::Create(TColor(0), c.fontName, style, c.height, TNLScaleUnit::suMillimeter));
    }
    EXPECT_EQ((std::vector<double>{doc.ThinWidth(), doc.MiddleWidth(), doc.ThickWidth(), doc.ThinMargin(),
                                   doc.MiddleMargin(), doc.ThickMargin()}),
              (std::vector<double>{0.1, 0.2, 0.3, 0.1, 0.5, 1.0}));
    EXPECT_FALSE(doc.IsBuilt());
    EXPECT_EQ(doc.Title(), QString());
}

TEST_F(K40Document, SettersKeepTheBuiltDocumentOnAnEqualValueAndRebuildOnANewOne)
{
    // Each case has one setter call that repeats the initial value, one that changes it, and a
    // reader that confirms the change was taken.
    struct Case {
        const char* name;
        std::function<void(Tk40Document&)> same;
        std::function<void(Tk40Document&)> changed;
        std::function<bool(const Tk40Document&)> holdsNew;
    };
    const Case cases[] = {
        {"Parts", [](Tk40Document& d) { d.SetParts({}); },
         [](Tk40Document& d) { d.SetParts({Tk40GraphicPart::Kammer}); },
         [](const Tk40Document& d) { return d.GetParts().Contains(Tk40GraphicPart::Kammer); }},
        {"Above", [](Tk40Document& d) { d.SetAbove(false); }, [](Tk40Document& d) { d.SetAbove(true); },
         [](const Tk40Document& d) { return d.GetAbove(); }},
        {"Front", [](Tk40Document& d) { d.SetFront(false); }, [](Tk40Document& d) { d.SetFront(true); },
         [](const Tk40Document& d) { return d.GetFront(); }},
        {"Monochrome", [](Tk40Document& d) { d.SetMonochrome(false); }, [](Tk40Document& d) { d.SetMonochrome(true); },
         [](const Tk40Document& d) { return d.Monochrome(); }},
        {"Seitenfuellend", [](Tk40Document& d) { d.SetSeitenfuellend(false); },
         [](Tk40Document& d) { d.SetSeitenfuellend(true); }, [](const Tk40Document& d) { return d.Seitenfuellend(); }},
    };
    AddProduct<Tk40Verteiler>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDocument doc(&modul);
        // The first request builds the document. The second must return the same object, so Builds
        // is still 1 after the setter has repeated the initial value.
        TNLGraphicDocument* first = doc.Doc();
        EXPECT_EQ(doc.Doc(), first);
        c.same(doc);
        EXPECT_TRUE(doc.IsBuilt());
        EXPECT_EQ(doc.Doc(), first);
        EXPECT_EQ(doc.Builds, 1);
        c.changed(doc);
        EXPECT_TRUE(c.holdsNew(doc));
        // A changed value only marks the document as not built. The work waits for the next
        // request, so several settings can be changed at the cost of one build.
        EXPECT_FALSE(doc.IsBuilt());
        doc.Doc();
        // Builds is compared instead of the pointer, because a new document could lie at the
        // address of the old one.
        EXPECT_EQ(doc.Builds, 2);
        c.changed(doc); // the same new value again
        EXPECT_EQ(doc.Builds, 2);
        EXPECT_TRUE(doc.IsBuilt());
    }
    // The style sheet is taken at the next build; reassigning it keeps what is built.
    TestDocument doc(&modul);
    doc.Doc();
    doc.SetStyleSheet(nullptr);
    EXPECT_TRUE(doc.IsBuilt());
}

TEST_F(K40Document, PartsAlwaysReadBackInDocumentMode)
{
    // The sets cover no parts at all, parts without DocumentMode, and a set that already has it,
    // where including it again changes nothing.
    const Tk40GraphicParts cases[] = {
        {},
        {Tk40GraphicPart::Kammer, Tk40GraphicPart::StuDim},
        {Tk40GraphicPart::DocumentMode, Tk40GraphicPart::Stutzen},
    };
    for (const Tk40GraphicParts& parts : cases) {
        SCOPED_TRACE(parts.Bits());
        TestDocument doc;
        doc.SetParts(parts);
        Tk40GraphicParts expected = parts;
        expected.Include(Tk40GraphicPart::DocumentMode);
        EXPECT_EQ(doc.GetParts(), expected);
    }
}

TEST_F(K40Document, BuildSetsUpAPortraitPageTakesTheModulesReferencesAndWritesTheCreditLine)
{
    // None is a document in a module without a product; Outside is a document without any parent.
    // In both cases product stays null and the references drawn from it are expected to be null.
    enum class Kind { None, Verteiler, HYS, Outside };
    const Kind cases[] = {Kind::Verteiler, Kind::HYS, Kind::None, Kind::Outside};
    for (Kind kind : cases) {
        SCOPED_TRACE(int(kind));
        Tk40Product* product = nullptr;
        if (kind == Kind::Verteiler)
            product = AddProduct<Tk40Verteiler>();
        if (kind == Kind::HYS)
            product = AddProduct<Tk40HYS>();
        TestDocument doc(kind == Kind::Outside ? nullptr : &modul);
        TNLGraphicDocument* d = doc.Doc();

        EXPECT_EQ(d->PageWidth(), 210);
        EXPECT_EQ(d->PageHeight(), 297);
        const TNLRect2d margin = d->PageMargin();
        EXPECT_EQ((std::vector<double>{margin.Left, margin.Top, margin.Right, margin.Bottom}),
                  (std::vector<double>{25, 20, 10, 5}));
        // Margins, header and footer leave a content height of 297 - 20 - 5 - 25 - 10 = 237, the
        // figure the table placement test uses for its letter.
        EXPECT_EQ(d->HeaderHeight(), 25);
        EXPECT_EQ(d->FooterHeight(), 10);

        EXPECT_EQ(doc.K40TempModul(), kind == Kind::Outside ? nullptr : &modul);
        EXPECT_EQ(doc.K40TempProduct(), product);
        EXPECT_EQ(doc.K40TempVerteiler() != nullptr, kind == Kind::Verteiler);
        EXPECT_EQ(doc.K40TempHYS() != nullptr, kind == Kind::HYS);
        EXPECT_EQ(doc.K40TempProductData(), product ? product->GetProductData() : nullptr);
        if (product)
            EXPECT_NE(doc.K40TempProductData(), nullptr);
        // The root is reached by way of the product: a module that has its database set but holds
        // no product still gives null here.
        EXPECT_EQ(doc.K40TempTDBRoot(), product ? TDB()->Root() : nullptr);
        EXPECT_EQ(doc.K40TempProject(), nullptr);
        EXPECT_EQ(doc.K40TempProjectData(), nullptr);

        QStringList texts;
        CollectTexts(d->ActiveSection()->Footer()->RootGraphic(), texts);
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts[0], u"Erstellt mit %1 %2 - am %3 - "_s.arg(GetExeName(), GetExeVersion(), TodayStr())
                                + QString::fromUtf16(cK40DocCreditNotice));
        // The expectation above is put together from the program's own helper functions. This
        // pattern checks their results too: the program name, a version of four numbers and a date
        // written dd.mm.yyyy.
        EXPECT_TRUE(QRegularExpression(u"^Erstellt mit k40_tests \\d+\\.\\d+\\.\\d+\\.\\d+ - am \\d\\d\\.\\d\\d\\.\\d{4} - "_s)
                        .match(texts[0])
                        .hasMatch())
            << texts[0].toStdString();
        // The products of one case must be gone before the next, or the case without a product
        // would find the separator of the case before it.
        TearDown();
    }
}

TEST_F(K40Document, BuildInsideAProjectTakesTheProjectAndItsData)
{
    TestFileData file;
    file.SetSubOwner(TDB());
    RealProject project(&file);
    // Kept in a variable so that the document's answer can be compared with the very object given
    // to the project.
    auto* data = new TK40ProjectData;
    project.SetProjectData(data);
    // The module comes from the project already holding its distributor, as the checks on product
    // and distributor below show without any AddProduct call.
    Tk40Modul* verteiler = project.InsertModul(-1, tdb40::Tk40ProductTyp::Verteiler);
    ASSERT_NE(verteiler, nullptr);
    struct Case {
        const char* name;
        TNLCustomNode* parent;
        Tk40Modul* modul;
    };
    // With the project itself as parent, the project and its data are still found, but there is no
    // module and therefore no product or distributor.
    const Case cases[] = {{"module", verteiler, verteiler}, {"project", &project, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDocument doc(c.parent);
        doc.Doc();
        EXPECT_EQ(doc.K40TempProject(), &project);
        EXPECT_EQ(doc.K40TempProjectData(), data);
        EXPECT_EQ(doc.K40TempModul(), c.modul);
        EXPECT_EQ(doc.K40TempProduct() != nullptr, c.modul != nullptr);
        EXPECT_EQ(doc.K40TempVerteiler() != nullptr, c.modul != nullptr);
    }
}

TEST_F(K40Document, CreatesTablesInTheDocumentsStyle)
{
    TestDocument doc;
    // CreateTable hands the table over to its caller, who has to delete it. The document need not
    // have been built.
    std::unique_ptr<TNLGraphicTable> t(doc.CreateTable());
    EXPECT_EQ(t->TableOuterBorderWidth(), 0.3);
    EXPECT_EQ(t->HeaderOuterBorderWidth(), 0.3);
    EXPECT_EQ(t->RowHeight(), 5);
    const TNLTabStyle* s = t->TableStyle();
    EXPECT_EQ(s->FontColor(), TColor(0));
    EXPECT_EQ(s->FontName(), u"Arial"_s);
    EXPECT_EQ(s->FontHeight(), 3.25);
    EXPECT_TRUE(s->FontStyle().IsEmpty());
    // These vectors run top, left, right, bottom, unlike the rectangles in this file, which are
    // read left, top, right, bottom.
    EXPECT_EQ((std::vector<double>{s->MarginTop(), s->MarginLeft(), s->MarginRight(), s->MarginBottom()}),
              (std::vector<double>{0.5, 0.1, 0.1, 1.0}));
    EXPECT_EQ((std::vector<double>{s->BorderLeftWidth(), s->BorderTopWidth(), s->BorderRightWidth(), s->BorderBottomWidth()}),
              (std::vector<double>{0, 0, 0, 0}));
    // A width of 0 reads the same whether it was set or left alone, so IsSet is asked as well to
    // show that the style really carries the value.
    EXPECT_TRUE(s->IsSet(TNLTabStyleParameter::spBorderBottomWidth));
    const TNLTabStyle* h = t->HeaderStyle();
    EXPECT_EQ((std::vector<double>{h->MarginTop(), h->MarginLeft(), h->MarginRight(), h->MarginBottom()}),
              (std::vector<double>{0.5, 0.5, 0.5, 0.5}));
    EXPECT_EQ(h->WrapMode(), TNLTabWrapMode::wmWord);
    EXPECT_EQ(h->Color(), TColor(0xFFFFFF));
    EXPECT_EQ(h->Align(), TNLAlign::aCenter);
    EXPECT_EQ(h->BorderRightWidth(), 0.1);
    EXPECT_EQ(h->FontStyle(), TFontStyles{TFontStyle::fsBold});
    const TNLTabStyle* c = t->ContentStyle();
    EXPECT_EQ(c->Align(), TNLAlign::aLeftTop);
    EXPECT_EQ((std::vector<double>{c->MarginTop(), c->MarginLeft(), c->MarginRight(), c->MarginBottom()}),
              (std::vector<double>{1.0, 1.0, 1.0, 0}));
    EXPECT_EQ(c->BorderRightWidth(), 0.1);
    // The content style's bottom margin of 0 has to be set explicitly, where the table style has
    // 1.0.
    EXPECT_TRUE(c->IsSet(TNLTabStyleParameter::spMarginBottom));
}

/// Table placement over pages; every case must end, leave no added page empty and keep every
/// row inside its frame.
TEST_F(K40Document, PlacesTablesOverPagesWithoutEmptyPagesAndCutsARowTallerThanAPage)
{
    const QString longText = QString(u"Rohrleitung mit Flansch DN 50 und Dichtung "_s).repeated(150); // 6,450
    struct Case {
        const char* name;
        QStringList rows;
        double y;         // first page
        double maxHeight; // first page; negative: content height - y - 1
        double nextY;
        double nextMaxHeight; // negative: content height - nextY - 1
        int pages;            // 0: more than one, not pinned
        bool cut;             // one row is cut at the frame's bottom
    };
    QStringList many;
    // Seventy rows at the table's row height of 5 need 350, more than the content height of 237,
    // so this list is certain to run over a page.
    for (int i = 0; i < 70; ++i)
        many << u"Kugelhahn DN %1"_s.arg(i);
    const QStringList six{u"Eins"_s, u"Zwei"_s, u"Drei"_s, u"Vier"_s, u"Fünf"_s, u"Sechs"_s};
    QStringList with2000{u"Anfang"_s, longText.left(2000), u"Ende"_s};
    QStringList with6000{u"Anfang"_s, longText.left(6000), u"Ende"_s};
    // A letter: the table starts below the address blocks and keeps that page's height.
    const double letterY = 150;
    // 237 is the content height of a page, so a table starting at 150 has 237 - 150 - 1 = 86 on
    // the first page.
    const double letterMax = 237 - letterY - 1;
    const Case cases[] = {
        {"short rows go on at the next Y", many, 10, -1, 10, -1, 0, false},
        {"a letter keeps its first page's height", many, letterY, letterMax, 10, letterMax, 0, false},
        {"2,000 characters in a letter", with2000, letterY, letterMax, 10, letterMax, 0, false},
        {"6,000 characters in a letter", with6000, letterY, letterMax, 10, letterMax, 0, true},
        {"6,000 characters in a list", with6000, 10, -1, 10, -1, 0, true},
        {"no rows: the header alone", {}, 10, -1, 10, -1, 1, false},
        // Nothing fits below the first page's content: the next page takes the frame's full
        // height, not the 20 mm the caller gave the pages after the first.
        {"a first page already full", six, 260, 1, 10, 20, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDocument doc(&modul);
        double endY = 0;
        std::unique_ptr<TNLGraphicTable> table;
        // Runs inside the build, when the page already has its margins, header and footer and the
        // content height is final.
        doc.Content = [&](TestDocument* self, TNLGraphicDocument* d) {
            table.reset(ArticleTable(self, c.rows));
            const double h = d->ActivePage()->Content()->Height();
            Tk40TablePlacement p;
            p.X = 0;
            p.Y = c.y;
            // A negative height stands for all the room below the start less 1: with y at 10 that
            // is 237 - 10 - 1 = 226.
            p.MaxHeight = c.maxHeight < 0 ? h - c.y - 1 : c.maxHeight;
            p.NextY = c.nextY;
            p.NextMaxHeight = c.nextMaxHeight < 0 ? h - c.nextY - 1 : c.nextMaxHeight;
            endY = Tk40Document::PlaceTable(d, table.get(), p);
        };
        // This request runs the lambda above. Before it table is null and endY is 0.
        TNLGraphicDocument* d = doc.Doc();
        const int32_t pages = d->GetPageCount();
        if (c.pages > 0) {
            EXPECT_EQ(pages, c.pages);
        } else {
            EXPECT_GT(pages, 1);
        }
        // With at least one row on every page there are no more pages than rows. One more is
        // allowed for a first page where nothing fits, and a table without rows still needs one
        // page for its header.
        EXPECT_LE(pages, c.rows.size() + 1);

        std::vector<int32_t> order;
        bool sawCut = false;
        for (int32_t p = 1; p <= pages; ++p) {
            SCOPED_TRACE(p);
            auto* page = static_cast<TNLGraphicPage*>(d->GetPage(p));
            TNLContent* content = page->Content();
            const std::vector<TNLGraphicGroup*> groups = TableGroups(content);
            // Only the case starting at 260 gets here. That lies below the content height of 237,
            // so the first page must hold no table and the rows begin on the second.
            if (p == 1 && c.y > 250) {
                EXPECT_TRUE(groups.empty()); // nothing fitted below the first page's content
                continue;
            }
            ASSERT_EQ(groups.size(), 1u);
            const std::vector<int32_t> rows = PlacedRows(groups[0]);
            EXPECT_TRUE(!rows.empty() || c.rows.isEmpty()) << "an empty page";
            // Gathered over all pages and compared with 0, 1, 2 and so on at the end, which
            // reveals a row that was lost, placed twice or put out of order.
            order.insert(order.end(), rows.begin(), rows.end());
            const auto [top, bottom] = YExtent(groups[0]);
            EXPECT_NEAR(top, p == 1 ? c.y : c.nextY, 1e-9);
            EXPECT_LE(bottom, content->Height() + 1e-6);
            // A cut row is recognised by standing alone on its page and ending exactly at the
            // frame's bottom. A row that was not cut is expected to end above it.
            if (rows.size() == 1 && std::abs(bottom - content->Height()) < 1e-6) {
                sawCut = true;
                // The cut keeps the row's short cells and the description's lines down to the
                // frame's bottom.
                QStringList texts;
                CollectTexts(groups[0], texts);
                const QString n = QString::number(rows[0] + 1);
                for (const QString& cell : {n, n + u" Stk"_s, u"ART-"_s + n})
                    EXPECT_TRUE(texts.contains(cell)) << cell.toStdString();
                const qsizetype lines = texts.count() - 7; // four captions and three short cells
                // With a height of 237 and nextY of 10 this is (237 - 10 - 7.75 - 1) / 4 = 54.56,
                // rounded down to 54, and 53 to 55 lines pass. The sum starts from nextY, so it
                // holds for a row cut on a page after the first, not for one starting at the
                // letter's 150.
                EXPECT_NEAR(double(lines), std::floor((content->Height() - c.nextY - 7.75 - 1.0) / 4.0), 1.0);
            }
            if (p == pages)
                EXPECT_NEAR(endY, bottom, 1e-6);
        }
        std::vector<int32_t> expected(size_t(c.rows.size()));
        for (size_t i = 0; i < expected.size(); ++i)
            expected[i] = int32_t(i);
        EXPECT_EQ(order, expected);
        // Checked in both directions: the cut has to appear for the 6,000 characters and must not
        // appear where rows can be placed whole.
        EXPECT_EQ(sawCut, c.cut);
    }
}

TEST_F(K40Document, WritesAPdfThatHoldsTheCreditLineAndTheRowsInOrder)
{
    AddProduct<Tk40Verteiler>();
    TestDocument doc(&modul);
    std::unique_ptr<TNLGraphicTable> table;
    QStringList rows;
    for (int i = 0; i < 60; ++i)
        rows << u"Absperrklappe Nr. %1"_s.arg(i + 1);
    doc.Content = [&](TestDocument* self, TNLGraphicDocument* d) {
        table.reset(ArticleTable(self, rows));
        // The content height of 237 less 11 gives 226, so a table starting at 10 may reach to 1
        // above the frame's bottom on every page.
        Tk40TablePlacement p{0, 10, d->ActivePage()->Content()->Height() - 11, 10, d->ActivePage()->Content()->Height() - 11};
        Tk40Document::PlaceTable(d, table.get(), p);
    };
    QTemporaryDir dir;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    doc.SaveToStream(&buffer);
    // Starts at -1 so that a code that was never filled in cannot pass for success.
    int qpdf = -1;
    const QString text = PdfText(buffer.data(), dir, &qpdf);
    EXPECT_EQ(qpdf, 0);
    EXPECT_TRUE(text.contains(u"Erstellt mit k40_tests"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Beschreibung"_s));
    qsizetype at = 0;
    for (int i = 0; i < 60; ++i) {
        // The space after the number keeps row 1 from matching row 10. Searching from the previous
        // hit demands that the rows appear in ascending order.
        const qsizetype next = text.indexOf(u"Absperrklappe Nr. %1 "_s.arg(i + 1), at);
        // A missing text gives -1. Comparing with at - 1 makes that fail even for the first row,
        // where at is 0, while a hit at position 0 would pass.
        ASSERT_GT(next, at - 1) << i;
        at = next;
    }
    EXPECT_EQ(text.count(u"Beschreibung"_s), doc.Doc()->GetPageCount()); // the header on every page
    EXPECT_EQ(doc.Builds, 1);

    // The file and a printer get the same document; the printer's job has no title.
    const QString file = dir.filePath(u"datei.pdf"_s);
    doc.SaveToFile(file);
    int code = -1;
    kp7test::RunTool(u"qpdf"_s, {u"--check"_s, file}, &code);
    EXPECT_EQ(code, 0);
    const QString printed = dir.filePath(u"druck.pdf"_s);
    QString asked;
    {
        // Replaces the factory that makes the printer with one that prints into a PDF file, so the
        // test needs no real printer and can read the result. The inner block ends the slot object
        // right after the print.
        const ScopedSlot<TNLPDFLibrary::TPrinterFactory> printers(
            TNLPDFLibrary::PrinterFactorySlot(), [&](const QString& name) {
                asked = name;
                auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
                printer->setOutputFormat(QPrinter::PdfFormat);
                printer->setOutputFileName(printed);
                printer->setPageSize(QPageSize(QPageSize::A4));
                return printer;
            });
        doc.Print(u"Büro"_s);
    }
    EXPECT_EQ(asked, u"Büro"_s);
    const QString info = kp7test::RunTool(u"pdfinfo"_s, {printed});
    // The line break in the pattern closes the number, so an expected count of 2 does not accept
    // 20 pages.
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+%1\\n"_s.arg(doc.Doc()->GetPageCount())))) << info.toStdString();
    // A title line may be there as long as it is empty. Only blanks and tabs are skipped, since a
    // general space pattern would run on into the next line and take its text for a title.
    EXPECT_FALSE(info.contains(QRegularExpression(u"Title:[ \\t]*\\S"_s))) << info.toStdString();
    EXPECT_TRUE(kp7test::RunTool(u"pdftotext"_s, {printed, u"-"_s}).contains(u"Absperrklappe Nr. 60"_s));
    // Stream, file and printer output all used the document built for the first of them.
    EXPECT_EQ(doc.Builds, 1);
}

TEST_F(K40Document, AnArticleOutsideAnyModuleStopsTheBuildAndNothingIsWritten)
{
    AddProduct<Tk40Verteiler>();
    TK40AusschrTextArtikel outside;
    outside.SetAnzahl(3);
    auto* inside = modul.AddChild<TK40AusschrTextArtikel>();
    inside->SetAnzahl(3);
    // The module's product count of 2 is multiplied by the article's count of 3, which gives the 6
    // expected for the article inside. The article outside has no parent from which a product
    // count could be found.
    modul.GetProductIntf()->SetAnzahl(2);

    struct Case {
        const char* name;
        TK40AusschrTextArtikel* artikel;
        QString error;
        int32_t stueck;
    };
    const Case cases[] = {
        {"inside", inside, u"<no exception>"_s, 6},
        {"outside", &outside, u"FindParentIntf=nil"_s, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDocument doc(&modul);
        int32_t stueck = 0;
        doc.Content = [&](TestDocument*, TNLGraphicDocument*) {
            // For the article outside, the exception leaves from here, in the middle of the build,
            // so stueck keeps its 0.
            stueck = Tk40Document::ModulProductAnzahl(c.artikel) * c.artikel->Anzahl();
        };
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        EXPECT_EQ(kp7test::MessageOf([&] { doc.SaveToStream(&buffer); }), c.error);
        // A positive count marks the case that succeeds. The failed build must leave the document
        // unbuilt and the buffer without a single byte.
        EXPECT_EQ(doc.IsBuilt(), c.stueck > 0);
        EXPECT_EQ(buffer.data().isEmpty(), c.stueck == 0);
        EXPECT_EQ(stueck, c.stueck);
        // A failed build is tried again at the next request and leaves no file behind.
        QTemporaryDir dir;
        const QString file = dir.filePath(u"anfrage.pdf"_s);
        EXPECT_EQ(kp7test::MessageOf([&] { doc.SaveToFile(file); }), c.error);
        EXPECT_EQ(QFile::exists(file), c.stueck > 0);
        // The inside case writes the file from the document already built for the stream. The
        // outside case has nothing built, so the second request starts another build, which fails
        // in the same way.
        EXPECT_EQ(doc.Builds, c.stueck > 0 ? 1 : 2);
    }
}

TEST_F(K40Document, PlacesAProductViewInsideItsBorderAtTheDrawingsProportions)
{
    TNLGraphicGroup graphic;
    // The points are pairs of x and y, and the last repeats the first to close the rectangle of
    // 400 by 100.
    graphic.AddPolygon({0, 0, 400, 0, 400, 100, 0, 100, 0, 0}); // 4 : 1
    struct Case {
        const char* name;
        bool top;
        TNLRect2d rect;
        TNLRect2d view; // left, top, right, bottom on the page
    };
    // Border 2, 4, 6, 8 plus the margin 3: inner (15, 27) - (91, 189) in (10, 20) - (100, 200).
    const Case cases[] = {
        {"top", true, TNLRect2d(10, 20, 100, 200), TNLRect2d(15, 27, 91, 46)},
        {"centre", false, TNLRect2d(10, 20, 100, 200), TNLRect2d(15, 98.5, 91, 117.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tk40DocView view;
        view.Init(TNLSight::Front, {Tk40GraphicPart::Kammer}, nullptr);
        // Init leaves the view without a graphic and with all its rectangles invalid; Make and the
        // Place calls fill them afterwards, in that order.
        EXPECT_EQ(view.Graphic, nullptr);
        for (const TNLRect2d& r : {view.OuterRect, view.ViewRect, view.Rect, view.Border, view.InnerRect})
            EXPECT_TRUE(r.IsInvalid());
        view.Make(&graphic, TNLRect2d(2, 4, 6, 8), 3);
        EXPECT_EQ(view.Graphic, &graphic);
        EXPECT_EQ(view.OuterRect.Ratio(), 4);
        // The margin of 3 is added to each edge of the border given: 2, 4, 6, 8 become 5, 7, 9,
        // 11.
        EXPECT_EQ((std::vector<double>{view.Border.Left, view.Border.Top, view.Border.Right, view.Border.Bottom}),
                  (std::vector<double>{5, 7, 9, 11}));
        // The inner width is 91 - 15 = 76, so at 4 : 1 the drawing is 76 / 4 = 19 high. At the top
        // it runs from 27 to 46. Centred it lies around (27 + 189) / 2 = 108, from 98.5 to 117.5.
        c.top ? view.PlaceTop(c.rect) : view.PlaceCenter(c.rect);
        EXPECT_EQ((std::vector<double>{view.InnerRect.Left, view.InnerRect.Top, view.InnerRect.Right, view.InnerRect.Bottom}),
                  (std::vector<double>{15, 27, 91, 189}));
        const TNLRect2d& v = view.ViewRect;
        EXPECT_NEAR(v.Left, c.view.Left, 1e-9);
        EXPECT_NEAR(std::min(v.Top, v.Bottom), c.view.Top, 1e-9);
        EXPECT_NEAR(v.Right, c.view.Right, 1e-9);
        EXPECT_NEAR(std::max(v.Top, v.Bottom), c.view.Bottom, 1e-9);

        TNLGraphicDocument d;
        TNLContent* content = d.ActivePage()->Content();
        view.Paint(content);
        // Painting adds a single graphic to the frame, a view onto the drawing.
        ASSERT_EQ(content->RootGraphic()->Count(), 1);
        auto* placed = dynamic_cast<TNLGraphicView*>(content->RootGraphic()->GetGraphic(0));
        ASSERT_NE(placed, nullptr);
    }
    // The product's own drawing for the sight and parts, kept by the product.
    {
        Tk40Product* product = AddProduct<Tk40Verteiler>();
        Tk40DocView own;
        own.Init(TNLSight::Front, {Tk40GraphicPart::Kammer, Tk40GraphicPart::DocumentMode}, nullptr);
        own.Make(product, 3);
        EXPECT_NE(own.Graphic, nullptr);
        // Equal pointers show that the view took the product's own drawing and made no copy. The
        // view must therefore not be used once the product is deleted.
        EXPECT_EQ(own.Graphic, product->GetGraphic2D(TNLSight::Front, own.Parts));
        Tk40DocView none;
        none.Init(TNLSight::Front, {}, nullptr);
        // A null product is accepted and leaves the view as Init made it, without a graphic or a
        // valid rectangle.
        none.Make(static_cast<Tk40Product*>(nullptr), 3);
        EXPECT_EQ(none.Graphic, nullptr);
        EXPECT_TRUE(none.OuterRect.IsInvalid());
        TearDown();
    }
    // The product's own border for the drawn parts, plus the margin: the distributor's room
    // for its dimension chains (without a style sheet its default distances), the separator's
    // fixed one.
    struct BorderCase {
        const char* name;
        bool hys;
        Tk40GraphicParts parts;
        std::vector<double> border; // left, top, right, bottom
    };
    const BorderCase borders[] = {
        // Each edge 7, then 10 - 7 and the text height 5 (left, top) or the overhang 2.
        {"distributor, no dimensions", false, {}, {18, 18, 15, 15}},
        // The length chain adds 7 on top, the nozzle heights 10 + 2 on the right.
        {"distributor, length and nozzle heights", false, {Tk40GraphicPart::KammerLaenge, Tk40GraphicPart::StuHoehe},
         {18, 25, 27, 15}},
        {"separator", true, {Tk40GraphicPart::KammerLaenge}, {17, 17, 20, 7}},
    };
    for (const BorderCase& c : borders) {
        SCOPED_TRACE(c.name);
        Tk40DocView view;
        view.Init(TNLSight::Above, c.parts, nullptr);
        // This form takes the border from the product but draws the graphic passed in. The cast
        // gives both branches of the condition a common type, as the two product classes do not
        // convert to each other.
        view.Make(c.hys ? static_cast<Tk40Product*>(AddProduct<Tk40HYS>()) : AddProduct<Tk40Verteiler>(), &graphic, 3);
        // The margin of 3 is included in each expected edge. For the plain distributor the left is
        // 7 + 3 + 5 + 3 = 18 and the right 7 + 3 + 2 + 3 = 15.
        EXPECT_EQ((std::vector<double>{view.Border.Left, view.Border.Top, view.Border.Right, view.Border.Bottom}), c.border);
        TearDown();
    }
    // The product base reserves none, so only the margin remains: a rule of the base that
    // both real products replace, so it is pinned on the test distributor.
    Tk40DocView view;
    view.Init(TNLSight::Above, {}, nullptr);
    // This last product is left in the module for the fixture's TearDown to remove.
    view.Make(AddProduct<TestVerteiler>(), &graphic, 3);
    EXPECT_EQ((std::vector<double>{view.Border.Left, view.Border.Top, view.Border.Right, view.Border.Bottom}),
              (std::vector<double>{3, 3, 3, 3}));
}

} // namespace
} // namespace k40::test::documenttest
