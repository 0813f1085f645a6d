/*
 * Checks how a document of sections and pages is built, painted, previewed, merged, cloned and
 * written as PDF, and how its frames place texts, groups, tables and fonts. Most tests draw into
 * the active page's content or a section's frames, then either read the frame's element tree or
 * paint the document on a recording painter and compare the recorded calls. The two views use
 * different coordinates: the tree holds points relative to the frame, the recorded calls hold
 * points on the device. The active page is shared state that NextPage() and NewSection() move on,
 * so the order of the drawing calls decides where a text ends up.
 */
#include <gtest/gtest.h>

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/PdfSamples.h"
#include "nlib/graphics/RecordingPainter.h"
#include "nlib/graphics/TNLCustomBarcode.h"
#include "nlib/graphics/TNLGraphicDocument.h"
#include "nlib/graphics/TNLGraphicTable.h"
#include "nlib/graphics/TNLGraphicView.h"
#include "nlib/graphics/TNLPenGraphic.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "nlib/core/TNLIO.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"

#include <QBuffer>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <vector>

using namespace nlib;
using namespace Qt::StringLiterals;
using kp7test::RecordingPainter;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tnlgraphicdocumenttest {

namespace {

// Reduces each recorded text call to its anchor and its text, such as "25,30 c1". The anchor is
// the second field between blanks, the text whatever stands between the first two quotes, so a
// text with a quote in it would be cut short.
QStringList TextCalls(const RecordingPainter& p)
{
    QStringList r;
    for (const QString& c : p.Calls)
        if (c.startsWith(u"Text "_s))
            r << c.section(u' ', 1, 1) + u' ' + c.section(u'"', 1, 1);
    return r;
}

/// Texts of the frame's tree with their anchor and alignment.
QStringList Placed(TNLDocFrame* f)
{
    // The points are those stored in the elements, relative to the frame and without its corner.
    // The alignment appears as its number: 0 is aLeftTop and 2 is aRightTop. Texts inside groups
    // are listed too.
    QStringList r;
    f->RootGraphic()->IterateElement([&](TNLGraphicElement* e) {
        if (auto* t = dynamic_cast<TNLTextGraphic*>(e))
            r << u"%1,%2 %3 %4"_s.arg(t->Point().X).arg(t->Point().Y).arg(int(t->Align())).arg(t->Text());
    });
    return r;
}

// Moves the document's active page on, so later calls through ActivePage() go to the new page as
// well.
TNLContent* NextContent(TNLGraphicDocument& d)
{
    d.NextPage();
    return d.ActivePage()->Content();
}

TEST(TNLGraphicDocument, NewDocumentHasOneSectionAndOnePageWithTheInitialSetup)
{
    TNLGraphicDocument d;
    EXPECT_EQ(d.SectionCount(), 1);
    EXPECT_EQ(d.PageCount(), 1);
    EXPECT_EQ(d.ActiveSectionIndex(), 0);
    EXPECT_EQ(d.ActivePageIndex(), 0);
    EXPECT_EQ(d.PageWidth(), 210.0);
    EXPECT_EQ(d.PageHeight(), 297.0);
    EXPECT_EQ(d.PageMargin().Left, 25.0);
    EXPECT_EQ(d.PageMargin().Top, 10.0);
    EXPECT_EQ(d.PageMargin().Right, 15.0);
    EXPECT_EQ(d.PageMargin().Bottom, 10.0);
    TNLContent* c = d.ActivePage()->Content();
    // The content is what the margins leave over: 210 - 25 - 15 = 170 wide and 297 - 10 - 10 = 277
    // high, as header and footer have no height yet.
    EXPECT_EQ(c->Width(), 170.0);
    EXPECT_EQ(c->Height(), 277.0);
    EXPECT_EQ(c->Left(), 25.0);
    EXPECT_EQ(c->Top(), 10.0);
    EXPECT_EQ(c->Page(), d.ActivePage());
    EXPECT_EQ(c->Document(), &d);
}

TEST(TNLGraphicDocument, NextPageNumbersAndNewSectionCopiesTheSetup)
{
    TNLGraphicDocument d;
    d.NextPage();
    d.NextPage();
    EXPECT_EQ(d.PageCount(), 3);
    EXPECT_EQ(d.ActivePageIndex(), 2);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(d.GetPage(i)->PageNo(), i);
    // Page numbers start at 1. Zero gives a null pointer, but a number past the last page throws,
    // so callers have to expect both.
    EXPECT_EQ(d.GetPage(0), nullptr);
    EXPECT_THROW(d.GetPage(4), EListError);
    EXPECT_THROW(d.GetSection(1), EListError);

    d.SetPageMargin(TNLRect2d(20, 15, 10, 12));
    d.SetHeaderHeight(30);
    d.ActiveSection()->Header()->Text(0, 0, u"Kopf"_s);
    // The new section takes over margins and heights, but its header starts empty: the text "Kopf"
    // stays with the first section.
    TNLDocumentSection* s = d.NewSection();
    EXPECT_EQ(s->PageMargin().Left, 20.0);
    EXPECT_EQ(s->HeaderHeight(), 30.0);
    EXPECT_EQ(s->Header()->RootGraphic()->Count(), 0);
    EXPECT_EQ(s->GetCount(), 1);
    // The first section holds pages 1 to 3, so the numbering goes on at 4.
    EXPECT_EQ(s->FirstPageNo(), 4);
    EXPECT_EQ(d.GetSectionByPageNo(4), s);
    EXPECT_EQ(d.GetSectionByPageNo(0), nullptr);
}

TEST(TNLGraphicDocument, FramesPlaceRelativeToTheirCornersAndPlaceholdersArePerPage)
{
    TNLGraphicDocument d;
    d.SetHeaderHeight(20);
    d.SetFooterHeight(15);
    TNLDocumentSection* s = d.ActiveSection();
    s->Background()->Text(0, 0, u"bg"_s);
    // The placeholders are written in mixed case on purpose: %pn and %PC are both replaced, at
    // painting time and for each page anew.
    s->Footer()->Text(0, 0, u"Seite %pn von %PC"_s);
    d.ActivePage()->Content()->Text(0, 0, u"c1"_s);
    d.NextPage();
    d.ActivePage()->Content()->Text(0, 0, u""_s);
    d.NextPage();

    RecordingPainter p;
    p.SetOnPrepareText(TPrepareTextEvent());
    d.Paint(&p);
    const QStringList texts = TextCalls(p);
    // The background starts at the page's corner, the content at the left margin and below the
    // header, 10 + 20 = 30, and the footer at 297 - 10 - 15 = 272. The header is empty and leaves
    // no call.
    EXPECT_EQ(texts.mid(0, 3), (QStringList{u"0,0 bg"_s, u"25,30 c1"_s, u"25,272 Seite 1 von 3"_s}));
    EXPECT_TRUE(texts.contains(u"25,272 Seite 2 von 3"_s));
    EXPECT_TRUE(texts.contains(u"25,30 "_s)) << "an empty text stays empty";
    EXPECT_FALSE(p.OnPrepareText()) << "the handler is cleared after painting";
    // Three pages need two page changes; the first page is there without one.
    EXPECT_EQ(p.Calls.count(u"NewPage"_s), 2);
}

TEST(TNLGraphicDocument, SaveAsPDFKeepsTheActiveIndexesOfAOnePageDocument)
{
    TNLGraphicDocument d;
    d.ActivePage()->Content()->Text(0, 0, u"Hallo"_s);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    d.SaveAsPDF(&buffer);
    EXPECT_TRUE(buffer.data().startsWith("%PDF"));
    EXPECT_EQ(d.ActivePageIndex(), 0);
    EXPECT_EQ(d.ActiveSectionIndex(), 0);
    EXPECT_NE(d.ActivePage(), nullptr);
    // The next page being number 2 shows that saving has neither added a page nor lost the active
    // one.
    EXPECT_EQ(d.NextPage()->PageNo(), 2);
}

/// A document of two pages in one section with its own page setup and a text in every frame.
void FillSource(TNLGraphicDocument& d)
{
    d.SetPageWidth(297);
    d.SetPageHeight(210);
    d.SetPageMargin(TNLRect2d(5, 6, 7, 8));
    d.SetHeaderHeight(12);
    d.SetFooterHeight(9);
    TNLDocumentSection* s = d.ActiveSection();
    s->Background()->Text(1, 1, u"bg"_s);
    s->Header()->Text(0, 0, u"Kopf %PN/%PC"_s);
    // The footer gets a line and no text, so a copied footer is compared by its number of elements
    // rather than by Placed().
    s->Footer()->Line(0, 0, 10, 0);
    s->Foreground()->Text(2, 2, u"fg"_s);
    d.ActivePage()->Content()->Text(0, 0, u"Seite A"_s);
    TNLGraphicGroup* g = d.ActivePage()->Content()->BeginGroup();
    g->AddText(3, 4, u"in Gruppe"_s, TNLAlign::aLeftTop, 0.0);
    d.ActivePage()->Content()->EndGroup();
    // Leaves the second page active; a later test relies on the active index still being 1 after
    // writing.
    NextContent(d)->Text(0, 0, u"Seite B"_s);
}

TEST(TNLGraphicDocument, MergeAppendsCopiesOfTheSectionsWithSetupFramesAndPages)
{
    TNLGraphicDocument source;
    FillSource(source);
    TNLGraphicDocument d;
    d.ActivePage()->Content()->Text(0, 0, u"eins"_s);
    d.NextPage();
    d.NextPage();

    // A null document is accepted and changes nothing.
    d.Merge(nullptr);
    EXPECT_EQ(d.SectionCount(), 1);
    EXPECT_EQ(d.PageCount(), 3);

    d.Merge(&source);
    ASSERT_EQ(d.SectionCount(), 2);
    EXPECT_EQ(d.PageCount(), 5);
    // Merging leaves the target's own section and last page active, so drawing goes on there and
    // not in the copied section.
    EXPECT_EQ(d.ActiveSectionIndex(), 0);
    EXPECT_EQ(d.ActivePageIndex(), 2);
    TNLDocumentSection* copy = d.GetSection(1);
    TNLDocumentSection* original = source.GetSection(0);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->FirstPageNo(), 4);
    EXPECT_EQ(d.GetSectionByPageNo(4), copy);
    EXPECT_EQ(d.GetPage(5)->PageNo(), 5);
    EXPECT_EQ(copy->PageWidth(), 297.0);
    EXPECT_EQ(copy->PageHeight(), 210.0);
    EXPECT_EQ(copy->PageMargin().Right, 7.0);
    EXPECT_EQ(copy->PageMargin().Bottom, 8.0);
    EXPECT_EQ(copy->HeaderHeight(), 12.0);
    EXPECT_EQ(copy->FooterHeight(), 9.0);
    // The copied frames are the copy's own, inside this document, with the copied trees.
    TNLDocFrame* frames[] = {copy->Background(), copy->Header(), copy->Footer(), copy->Foreground()};
    TNLDocFrame* originals[] = {original->Background(), original->Header(), original->Footer(), original->Foreground()};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(frames[i], originals[i]);
        EXPECT_NE(frames[i]->RootGraphic(), originals[i]->RootGraphic());
        // The current group has to be the copied root. If it still pointed into the source's tree,
        // drawing into the copy would change the source.
        EXPECT_EQ(frames[i]->CurGraphic(), frames[i]->RootGraphic());
        EXPECT_EQ(static_cast<TNLSectionDocFrame*>(frames[i])->Section(), copy);
        EXPECT_EQ(frames[i]->Document(), &d);
        EXPECT_EQ(frames[i]->RootGraphic()->Count(), originals[i]->RootGraphic()->Count());
    }
    EXPECT_EQ(Placed(copy->Header()), QStringList{u"0,0 0 Kopf %PN/%PC"_s});
    // The footer's top follows from the copied setup: 210 - 8 - 9 = 193.
    EXPECT_EQ(copy->Footer()->Top(), 210.0 - 8 - 9);
    ASSERT_EQ(copy->GetCount(), 2);
    auto* page = static_cast<TNLGraphicPage*>(copy->GetItem(0));
    EXPECT_EQ(page->Content()->Page(), page);
    EXPECT_EQ(Placed(page->Content()), (QStringList{u"0,0 0 Seite A"_s, u"3,4 0 in Gruppe"_s}));
    EXPECT_EQ(Placed(static_cast<TNLGraphicPage*>(copy->GetItem(1))->Content()), QStringList{u"0,0 0 Seite B"_s});

    // The source is not changed, and it is not shared: a later text goes into the source only.
    EXPECT_EQ(source.SectionCount(), 1);
    EXPECT_EQ(source.PageCount(), 2);
    // The source's header now holds two texts and the copy's still one, so the trees are separate.
    original->Header()->Text(0, 5, u"später"_s);
    EXPECT_EQ(copy->Header()->RootGraphic()->Count(), 1);

    RecordingPainter p;
    d.Paint(&p);
    const QStringList texts = TextCalls(p);
    // The placeholders are counted in the merged document: the copied section's first page is the
    // fourth of five. The header sits at the copied margins 5 and 6, the content 12 lower at 18.
    EXPECT_TRUE(texts.contains(u"5,6 Kopf 4/5"_s)) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(u"5,6 Kopf 5/5"_s));
    EXPECT_TRUE(texts.contains(u"5,18 Seite B"_s));
    EXPECT_EQ(texts.first(), u"25,10 eins"_s);
}

TEST(TNLGraphicDocument, MergeIntoAFreshDocumentAndIntoItself)
{
    TNLGraphicDocument source;
    FillSource(source);
    TNLGraphicDocument fresh;
    fresh.Merge(&source);
    EXPECT_EQ(fresh.PageCount(), 3) << "the fresh document's empty page stays page 1";
    EXPECT_EQ(fresh.GetPage(1)->Width(), 210.0);
    EXPECT_EQ(fresh.GetPage(2)->Width(), 297.0);
    EXPECT_EQ(fresh.GetSection(1)->FirstPageNo(), 2);

    // The new section adds a third page to the source, so the merge into itself has two sections
    // of different length to copy.
    source.NewSection();
    source.ActivePage()->Content()->Text(0, 0, u"zwei"_s);
    ASSERT_EQ(source.PageCount(), 3);
    // Here the list being read is the list being extended. The sections to copy must be settled
    // before the first is appended, or the copies would be copied in turn.
    source.Merge(&source);
    ASSERT_EQ(source.SectionCount(), 4) << "each section copied once";
    EXPECT_EQ(source.PageCount(), 6);
    // The originals cover pages 1 to 2 and page 3, their copies pages 4 to 5 and page 6.
    const int32_t first[] = {1, 3, 4, 6};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(source.GetSection(i)->FirstPageNo(), first[i]);
    EXPECT_EQ(Placed(static_cast<TNLGraphicPage*>(source.GetPage(6))->Content()), QStringList{u"0,0 0 zwei"_s});
    EXPECT_EQ(Placed(source.GetSection(2)->Foreground()), QStringList{u"2,2 0 fg"_s});
}

/// A recording painter whose device unit is the millimetre.
struct MillimetrePainter : RecordingPainter {
    MillimetrePainter()
    {
        // 25.4 dots per inch make one device unit one millimetre, so expected device points can be
        // worked out directly from page sizes and margins.
        SetResolution(25.4);
        RecordSetters = false;
    }
};

// Replaces every text it is asked about. If a preview left it in force while painting, the
// recorded texts would read "fremd" instead of the real ones.
struct OtherHandler {
    void Prepare(TNLPainter*, QString& AText) { AText = u"fremd"_s; }
};

/// The recorded calls of each page, without the page's BeginPage line.
std::vector<QStringList> PageCalls(TNLGraphicDocument& d)
{
    // Each BeginPage line opens a new list, and everything recorded up to the next one belongs to
    // that page. Calls ahead of the first page are dropped. The painter is a fresh one, so no
    // state from an earlier paint gets into the comparison.
    RecordingPainter p;
    d.Paint(&p);
    std::vector<QStringList> pages;
    for (const QString& c : p.Calls)
        if (c.startsWith(u"BeginPage"_s))
            pages.emplace_back();
        else if (!pages.empty())
            pages.back() << c;
    return pages;
}

TEST(TNLGraphicDocument, MergedPagesPaintLikeTheirOriginals)
{
    // Every kind of element a frame places, in groups and with styles.
    TNLGraphicDocument source;
    source.SetHeaderHeight(15);
    TNLDocumentSection* s = source.ActiveSection();
    s->Background()->SetBrush(TColor(0xEEEEEE), TBrushStyle::bsSolid);
    s->Background()->Rectangle(0, 0, 210, 297);
    s->Header()->SetFont(u"Arial"_s, TFontStyles{TFontStyle::fsBold});
    // A header without page numbers, because the same page is number 1 in the source and number 2
    // in the target, and its calls have to be equal.
    s->Header()->Text(0, 0, TNLAlign::aLeftTop, 50, u"Kopfzeile"_s);
    TNLContent* c = source.ActivePage()->Content();
    c->SetPen(TColor(0xFF), 0.5, TNLScaleUnit::suMillimeter, TPenStyle::psDash);
    c->CircleLine(20, 20, 10, 0, 90);
    c->CircleArea(50, 20, 5);
    c->BeginGroup();
    c->Frame(0, 40, 30, 60);
    c->Move(5, 5);
    c->EndGroup();
    c->Barcode(0, 70, 10, 0.3, u"A123B"_s, TNLBarcodeType::bcCodabar);
    TNLGraphicGroup drawing;
    drawing.AddPolyline({0.0, 0.0, 10.0, 10.0});
    c->View(60, 70, 40, 30, TNLAlign::aLeftTop, 15, &drawing);
    TNLGraphicTable table;
    table.AddColumn(30, u"A"_s);
    table.AddRow();
    table.SetValues(0, 0, TValue::FromString(u"Wert"_s));
    // The table call takes position and row by reference, so both must be variables.
    double y = 110;
    int32_t row = 0;
    c->Table(0, y, 100, row, &table);
    NextContent(source)->Text(0, 0, u"zweite"_s);

    TNLGraphicDocument target;
    target.Merge(&source);
    const std::vector<QStringList> original = PageCalls(source);
    const std::vector<QStringList> merged = PageCalls(target);
    ASSERT_EQ(original.size(), 2u);
    ASSERT_EQ(merged.size(), 3u);
    // Guards the comparison below, which two nearly empty lists would also pass.
    EXPECT_GT(original[0].size(), 20);
    // The target keeps its own blank page in front, so page 1 of the source is compared with page
    // 2 of the target.
    EXPECT_EQ(merged[1], original[0]);
    EXPECT_EQ(merged[2], original[1]);
}

/// A PDF's bytes with the time of its writing blanked, so two writes compare.
QByteArray WithoutTime(QByteArray APdf)
{
    const QByteArray key = "/CreationDate (D:";
    const qsizetype at = APdf.indexOf(key);
    // The 14 digits of the date are replaced by as many zeros, so the length of the file and the
    // offsets in it stay as they were. Without the key the bytes come back unchanged.
    if (at >= 0)
        APdf.replace(at + key.size(), 14, QByteArray(14, '0'));
    return APdf;
}

TEST(TNLGraphicDocument, DocumentsWrittenAsOnePdfGiveTheBytesOfTheirMerge)
{
    // Two sections of different size, then a portrait one-page document whose header counts
    // in lower case: the page numbers run through all of them.
    TNLGraphicDocument first;
    FillSource(first);
    TNLGraphicDocument second;
    second.ActiveSection()->Header()->Text(0, 0, u"Seite %pn von %pc"_s);
    second.ActivePage()->Content()->Text(0, 0, u"letzte"_s);
    TNLGraphicDocument single;
    single.ActivePage()->Content()->Text(0, 0, u"allein"_s);

    const auto merged = [](const std::vector<TNLGraphicDocument*>& ADocuments) {
        TNLGraphicDocument merge;
        // A new document starts with a section holding a blank page. It is deleted through the
        // list that owns it, so that the merge holds the pages of the given documents and nothing
        // else.
        static_cast<TNLDocumentSectionList*>(merge.GetSection(0)->Parent())->Delete(0);
        for (TNLGraphicDocument* d : ADocuments)
            merge.Merge(d);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        merge.SaveAsPDF(&buffer);
        return WithoutTime(buffer.data());
    };
    const auto run = [](const std::vector<TNLGraphicDocument*>& ADocuments) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // The form under test writes the documents one after the other without the caller merging
        // them first; its bytes are held against those of the merge above.
        TNLGraphicDocument::SaveAsPDF(ADocuments, nullptr, &buffer);
        return WithoutTime(buffer.data());
    };
    const std::vector<std::vector<TNLGraphicDocument*>> cases = {
        {&first, nullptr, &second}, // page 2, whose size is the writer's, in the first document
        {&single, &first},          // page 2 in the second document
        {&single},                  // one page: the last section starting before page 2
        {&second, &single, &second},
    };
    // The same document may stand in a list twice, as in the last case, and null entries are
    // passed over.
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const QByteArray bytes = run(cases[i]);
        EXPECT_TRUE(bytes.startsWith("%PDF"));
        EXPECT_EQ(bytes, merged(cases[i]));
    }
    // The documents are not changed by it; without pages nothing is written.
    EXPECT_EQ(first.SectionCount(), 1);
    EXPECT_EQ(first.PageCount(), 2);
    // The index is the one FillSource left, so writing has not moved it.
    EXPECT_EQ(first.ActivePageIndex(), 1);
    // Not even the PDF's opening bytes are written when the list is empty or holds only a null
    // pointer.
    EXPECT_TRUE(run({}).isEmpty());
    EXPECT_TRUE(run({nullptr}).isEmpty());

    // The numbers the merge gives, which the bytes above match: through all documents.
    RecordingPainter p;
    TNLGraphicDocument all;
    static_cast<TNLDocumentSectionList*>(all.GetSection(0)->Parent())->Delete(0);
    all.Merge(&first);
    all.Merge(&second);
    all.Paint(&p);
    const QStringList texts = TextCalls(p);
    EXPECT_TRUE(texts.contains(u"5,6 Kopf 2/3"_s)) << texts.join(u'|').toStdString();
    // The first document has two pages and the second one, so its lower case placeholders give 3
    // of 3. The pattern leaves the position open and demands that this text appears exactly once.
    EXPECT_EQ(texts.filter(QRegularExpression(u"^\\S+ Seite 3 von 3$"_s)).size(), 1) << texts.join(u'|').toStdString();
}

TEST(TNLGraphicDocument, ACopyThroughTheObjectStreamPaintsLikeItsOriginal)
{
    TNLGraphicDocument source;
    source.SetHeaderHeight(15);
    source.ActiveSection()->Header()->Text(0, 0, TNLAlign::aLeftTop, 50, u"Kopfzeile"_s);
    source.ActivePage()->Content()->Text(0, 0, u"erste"_s);
    NextContent(source)->Text(0, 0, u"zweite"_s);
    source.NewSection();
    source.ActivePage()->Content()->Text(0, 0, u"dritte"_s);

    // The clone belongs to the caller, so it goes straight into an owning pointer and the cast
    // below only looks at it.
    std::unique_ptr<TObject> copied(TNLIO::Clone(&source));
    auto* copy = dynamic_cast<TNLGraphicDocument*>(copied.get());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->SectionCount(), 2);
    // A document is created with one blank page, so reading the stream has to replace it: 2 + 1
    // pages are expected, not 4.
    EXPECT_EQ(copy->PageCount(), 3) << "no blank page ahead of the copied ones";
    EXPECT_EQ(copy->GetSection(1)->FirstPageNo(), 3);
    EXPECT_EQ(PageCalls(*copy), PageCalls(source));
    // Drawing goes on where the original would: on its last page.
    EXPECT_EQ(copy->ActivePage(), copy->GetPage(3));
    // The copied last page belongs to the second section, and the new page follows it as number 4.
    copy->NextPage();
    EXPECT_EQ(copy->PageCount(), 4);
}

TEST(TNLGraphicDocument, PreviewShowsEachPageWithItsOwnNumberOnItsSheet)
{
    TNLGraphicDocument d;
    d.SetFooterHeight(15);
    d.ActiveSection()->Footer()->Text(0, 0, u"Seite %PN von %pc"_s);
    d.ActivePage()->Content()->Text(0, 0, u"erste"_s);
    // The second and third page stay without content, so their footers are the only texts they
    // give.
    d.NextPage();
    d.NextPage();

    // A view of 1000 x 1000 mm at zoom 100 over the whole strip (3 pages with a gap of 10):
    // page point (x, y) of the page whose strip top is T lands on the device at
    // (395 + x, 35 + T + y); the footers begin at (25, 272), the content at (25, 10).
    MillimetrePainter p;
    OtherHandler view;
    const TPrepareTextEvent other(&view, &OtherHandler::Prepare);
    p.SetOnPrepareText(other);
    d.Preview(&p, TNLRect2d(0, 0, 1000, 1000), TNLPoint2d(0, 465), 100, 10);
    // The pages begin at 10, 317 and 624 on the strip. The first content text lands at 35 + 10 +
    // 10 = 55, the footers at 35 + 272 + 10 = 317 and then 307 further down for each page.
    EXPECT_EQ(TextCalls(p), (QStringList{u"420,55 erste"_s, u"420,317 Seite 1 von 3"_s, u"420,624 Seite 2 von 3"_s,
                                         u"420,931 Seite 3 von 3"_s}));
    EXPECT_TRUE(p.OnPrepareText() == other) << "the view's own handler is given back";

    // Only the second page in view.
    MillimetrePainter second;
    d.Preview(&second, TNLRect2d(0, 0, 20, 20), TNLPoint2d(0, 600), 100, 10);
    // The view shows the strip from y = 590 to 610, inside the second page. Its footer lies at 317
    // + 272 = 589, which gives 589 - 600 + 10 = -1 on the device: a visible page is painted whole,
    // including texts outside the view.
    EXPECT_EQ(TextCalls(second), QStringList{u"-70,-1 Seite 2 von 3"_s});
    // No handler was set on this painter, so none may be left behind.
    EXPECT_FALSE(second.OnPrepareText());
}

TEST(TNLGraphicDocument, TableDocumentPdfPassesTheOutsideTools)
{
    // The check needs all three programs, so one missing skips the test instead of failing it.
    for (const char* tool : {"qpdf", "pdfinfo", "pdftotext"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " missing (scripts/setup installs qpdf and poppler-utils)";

    // A table carried over three pages as the printed documents do it, a page number in the
    // header of the section.
    TNLGraphicDocument d;
    d.SetHeaderHeight(20);
    d.SetFooterHeight(10);
    d.ActiveSection()->Header()->Text(0, 0, u"Seite %PN von %PC"_s);
    d.ActiveSection()->Footer()->Text(0, 0, u"Fußzeile"_s);
    TNLGraphicTable table;
    table.AddColumn(20, u"Pos"_s);
    table.AddColumn(80, u"Bezeichnung"_s);
    const int rows = 100;
    for (int r = 0; r < rows; ++r) {
        table.AddRow();
        table.SetValues(0, r, TValue::FromString(QString::number(r + 1)));
        // The numbers are padded to three digits so that no row's text is contained in another's:
        // "Zeile1" would also be found in "Zeile10".
        table.SetValues(1, r, TValue::FromString(u"Zeile%1"_s.arg(r + 1, 3, 10, QChar(u'0'))));
    }
    std::vector<std::pair<int, int>> pageRows; // [first, end) of the rows of each page
    int32_t row = 0;
    // Each round fills one page. The table call moves the row on to the first one not yet placed
    // and returns true while rows are left, and only then is another page begun, so no blank page
    // follows the table.
    for (bool more = true; more;) {
        TNLContent* c = d.ActivePage()->Content();
        double y = 0;
        const int first = row;
        more = c->Table(0, y, c->Height(), row, &table);
        // Without this stop the loop would run forever if no row fitted on a page.
        ASSERT_GT(row, first) << "every page takes rows";
        pageRows.emplace_back(first, row);
        if (more)
            d.NextPage();
    }
    ASSERT_EQ(d.PageCount(), 3) << "the rows are chosen to fill three pages";

    QTemporaryDir dir;
    const QString file = dir.filePath(u"tabelle.pdf"_s);
    d.SaveAsPDF(file);
    // KP7_PDF_SAMPLES names a folder that keeps the file, to look at its pictures.
    if (qEnvironmentVariableIsSet("KP7_PDF_SAMPLES"))
        d.SaveAsPDF(QDir(qEnvironmentVariable("KP7_PDF_SAMPLES")).filePath(u"tabelle.pdf"_s));

    int code = -1;
    // The tool's exit code is the result checked here; its output is kept for the failure message.
    const QString check = kp7test::RunTool(u"qpdf"_s, {u"--check"_s, file}, &code);
    EXPECT_EQ(code, 0) << check.toStdString();
    const QString info = kp7test::RunTool(u"pdfinfo"_s, {file});
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+3\\n"_s))) << info.toStdString();

    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        const QString no = QString::number(page);
        // First and last page are the same number, so the text is that of one page, and the "-"
        // sends it to the standard output instead of a file.
        const QString text = kp7test::RunTool(u"pdftotext"_s, {u"-layout"_s, u"-f"_s, no, u"-l"_s, no, file, u"-"_s});
        EXPECT_TRUE(text.contains(u"Seite %1 von 3"_s.arg(page))) << text.toStdString();
        EXPECT_TRUE(text.contains(u"Fußzeile"_s));
        EXPECT_TRUE(text.contains(u"Bezeichnung"_s)) << "the column captions on every page";
        // The page's own rows, in order, and none of another page.
        qsizetype at = text.indexOf(u"Seite"_s);
        // Searching starts from the header's text, and each row must be found behind the one
        // before. A missing row gives -1, which is never greater than the last position, so it
        // fails as well.
        for (int r = pageRows[size_t(page - 1)].first; r < pageRows[size_t(page - 1)].second; ++r) {
            const qsizetype next = text.indexOf(u"Zeile%1"_s.arg(r + 1, 3, 10, QChar(u'0')));
            EXPECT_GT(next, at) << "row " << r + 1;
            at = next;
        }
        // The counterpart to the loop above: a row repeated on or moved to another page would show
        // up here.
        for (int r = 0; r < rows; ++r)
            if (r < pageRows[size_t(page - 1)].first || r >= pageRows[size_t(page - 1)].second)
                EXPECT_FALSE(text.contains(u"Zeile%1"_s.arg(r + 1, 3, 10, QChar(u'0')))) << "row " << r + 1;
    }
}

TEST(TNLGraphicDocument, SectionListIndexesOutOfRangeRaiseTheListError)
{
    TNLGraphicDocument d;
    d.NextPage();
    d.NewSection();
    ASSERT_EQ(d.SectionCount(), 2);
    // With two sections the valid indexes are 0 and 1; tried are the ones just outside on both
    // sides and one far off.
    for (int32_t index : {-1, 2, 100}) {
        SCOPED_TRACE(index);
        EXPECT_THROW(d.GetSection(index), EListError);
    }
    // A section's pages by number: its own range only.
    TNLDocumentSection* s = d.GetSection(1);
    ASSERT_EQ(s->FirstPageNo(), 3);
    EXPECT_EQ(s->GetPageByPageNo(3), s->GetItem(0));
    // Page 2 exists but belongs to the first section, and page 4 does not exist. A section refuses
    // both.
    for (int32_t no : {2, 4}) {
        SCOPED_TRACE(no);
        EXPECT_THROW(s->GetPageByPageNo(no), EListError);
    }
    // Looking up a section is more lenient than looking up a page: 99 still finds the last
    // section, while page 4 below already throws.
    EXPECT_EQ(d.GetSectionByPageNo(99), s) << "numbers past the end belong to the last section";
    EXPECT_THROW(d.GetPage(4), EListError);
    EXPECT_EQ(d.GetPage(-3), nullptr);
}

TEST(TNLGraphicDocument, BackgroundIsPaintedUnderTheBandsAndForegroundOverThem)
{
    TNLGraphicDocument d;
    d.SetHeaderHeight(20);
    d.SetFooterHeight(10);
    TNLDocumentSection* s = d.ActiveSection();
    // Filled in the reverse order, so that the order of painting is the page's own.
    s->Foreground()->Text(0, 0, u"vorn"_s);
    s->Footer()->Text(0, 0, u"fuss"_s);
    d.ActivePage()->Content()->Text(0, 0, u"inhalt"_s);
    s->Header()->Text(0, 0, u"kopf"_s);
    // The rectangle covers the whole page, so painted any later it would hide the texts below it.
    s->Background()->Rectangle(0, 0, 210, 297);
    s->Background()->Text(0, 0, u"hinten"_s);

    RecordingPainter p;
    p.RecordSetters = false;
    d.Paint(&p);
    const QStringList expected{u"Polygon"_s, u"hinten"_s, u"kopf"_s, u"inhalt"_s, u"fuss"_s, u"vorn"_s};
    QStringList drawn;
    // Only polygons and texts are kept, a polygon without its points, so the list shows nothing
    // but the order of drawing.
    for (const QString& c : p.Calls)
        if (c.startsWith(u"Polygon"_s))
            drawn << u"Polygon"_s;
        else if (c.startsWith(u"Text "_s))
            drawn << c.section(u'"', 1, 1);
    EXPECT_EQ(drawn, expected) << p.Calls.join(u'\n').toStdString();
    // The matrix stays at the foreground's corner, the page's origin.
    EXPECT_EQ(p.GetDevicePoint(TNLPoint2d(3, 4)).X, 3.0);
}

TEST(TNLDocFrame, FontSettersChangeTheDocumentsCurrentFontAndAppendIt)
{
    TNLGraphicDocument d;
    TNLContent* f = d.ActivePage()->Content();
    const TFontStyles bold{TFontStyle::fsBold};
    const TFontStyles italic{TFontStyle::fsItalic};
    TNLFontRec own = TNLFontRec::Create(TColor(0x00FF00), u"Courier"_s, italic, 9, TNLScaleUnit::suPoint);

    // Each step: the setter, then the font the frame appends and the document keeps.
    struct Step {
        const char* name;
        std::function<void()> set;
        QString fontName;
        TFontStyles style;
        TColor color;
        double height;
        TNLScaleUnit unit;
    };
    // The steps build on each other and must run in this order. The first shows the starting
    // colour 0 and height of 5 mm, the second keeps the first's name and style, and the last takes
    // colour and height from the third, not the 9 points of the record set just before it.
    const std::vector<Step> steps = {
        {"name and style", [&] { f->SetFont(u"Liberation Serif"_s, bold); }, u"Liberation Serif"_s, bold, TColor(0), 5,
         TNLScaleUnit::suMillimeter},
        {"colour and height keep name and style", [&] { f->SetFont(TColor(0xFF), 3.5, TNLScaleUnit::suPoint); },
         u"Liberation Serif"_s, bold, TColor(0xFF), 3.5, TNLScaleUnit::suPoint},
        {"all five", [&] { f->SetFont(u"Arial"_s, italic, TColor(0x123456), 7, TNLScaleUnit::suMillimeter); },
         u"Arial"_s, italic, TColor(0x123456), 7, TNLScaleUnit::suMillimeter},
        {"a record in between is not the base", [&] {
             f->SetFont(own);
             f->SetFont(u"Liberation Mono"_s, TFontStyles());
         },
         u"Liberation Mono"_s, TFontStyles(), TColor(0x123456), 7, TNLScaleUnit::suMillimeter},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.set();
        const TNLFontRec& current = d.FontRec();
        EXPECT_EQ(current.FontName, step.fontName);
        EXPECT_TRUE(current.Style == step.style);
        EXPECT_EQ(current.Color, step.color);
        EXPECT_EQ(current.Height, step.height);
        EXPECT_EQ(current.HeightUnit, step.unit);
        // A setter appends its font to the current group, so the last element there is the one
        // just made.
        auto* appended = dynamic_cast<TNLFontGraphic*>(f->CurGraphic()->GetGraphic(f->CurGraphic()->Count() - 1));
        ASSERT_NE(appended, nullptr);
        EXPECT_EQ(appended->FontRec(), current);
    }
    // The record form appends the record itself and leaves the current font alone.
    const TNLFontRec before = d.FontRec();
    f->SetFont(own);
    EXPECT_EQ(d.FontRec(), before);
    EXPECT_EQ(dynamic_cast<TNLFontGraphic*>(f->CurGraphic()->GetGraphic(f->CurGraphic()->Count() - 1))->FontRec(), own);
    // The current font is the document's: another frame's setter starts from it.
    d.ActiveSection()->Header()->SetFont(TColor(0xABCDEF), 4, TNLScaleUnit::suMillimeter);
    // The name was set through the page's content and is still there after the header changed only
    // colour and height.
    EXPECT_EQ(d.FontRec().FontName, u"Liberation Mono"_s);
    // Outside a document the partial setters fail, the record form works.
    TNLContent loose;
    // This form fills in colour and height from the document's current font, and a frame of its
    // own has no document to ask.
    EXPECT_THROW(loose.SetFont(u"Arial"_s, bold), EAssertionFailed);
    loose.SetFont(own);
    EXPECT_EQ(loose.RootGraphic()->Count(), 1);
}

TEST(TNLDocFrame, TabStopsDecimalValuesAndTextLines)
{
    // The German settings make the comma the decimal sign, on which both the decimal tab and the
    // values below depend.
    SetDefaultFormatSettings(TFormatSettings::DeDE());
    TNLGraphicDocument d;
    TNLContent* f = d.ActivePage()->Content();
    TNLTabArray tabs;
    tabs.Add(30, TNLTabTyp::tRight);
    tabs.Add(60, TNLTabTyp::tDecimal);
    // Tab stops count from the text's own x: 10 + 30 = 40 and 10 + 60 = 70. At the decimal stop
    // "1,25" is split into a right-aligned "1" and a left-aligned ",25", so that commas line up.
    // The "9" has no stop of its own and uses the last one again.
    f->Text(10, 0, tabs, u"a\tb\t1,25\t9"_s);
    EXPECT_EQ(Placed(f), (QStringList{u"10,0 0 a"_s, u"40,0 2 b"_s, u"70,0 2 1"_s, u"70,0 0 ,25"_s, u"70,0 2 9"_s}));

    TNLContent* g = NextContent(d);
    // The empty parts before the first and after the last tab add no element.
    g->Text(0, 0, tabs, u"\tx\t"_s);
    EXPECT_EQ(Placed(g), QStringList{u"30,0 2 x"_s});

    TNLContent* v = NextContent(d);
    // A value is split at its comma like a decimal tab: "12" ends at 50 and ",5 bar" starts there.
    // Without decimals 12.5 is rounded to 13 and only the unit stands to the right.
    v->Value(0, 0, 50, u"Druck"_s, 12.5, u"0.0"_s, u" bar"_s);
    v->Value(0, 5, 50, u"Druck"_s, 12.5, u"0"_s, u" bar"_s);
    const QStringList values = Placed(v);
    EXPECT_EQ(values.mid(1, 2), (QStringList{u"50,0 2 12"_s, u"50,0 0 ,5 bar"_s}));
    // Each value gives three texts with the label first, so the second line's number and unit are
    // at 4 and 5.
    EXPECT_EQ(values.mid(4, 2), (QStringList{u"50,5 2 13"_s, u"50,5 0  bar"_s}));

    TNLContent* t = NextContent(d);
    double y = 0;
    t->TextLine(0, y, 5, QString());
    EXPECT_EQ(y, 0.0);
    EXPECT_EQ(t->RootGraphic()->Count(), 0);
    // The form with two texts moves on by the line height even if both are empty, unlike the
    // single text above, which leaves y alone.
    t->TextLine(0, y, 5, 40, QString(), QString());
    EXPECT_EQ(y, 5.0);
}

TEST(TNLDocFrame, GroupsViewsTablesAndStyles)
{
    TNLGraphicDocument d;
    TNLContent* f = d.ActivePage()->Content();
    TNLGraphicGroup* g = f->BeginGroup();
    EXPECT_EQ(f->CurGraphic(), g);
    EXPECT_EQ(f->EndGroup(), g);
    // With no group left open this call still passes; it is the next one that throws.
    f->EndGroup();
    EXPECT_THROW(f->EndGroup(), EListError) << "one EndGroup too many";

    TNLContent* c = NextContent(d);
    TNLGraphicGroup drawing;
    drawing.AddPolyline({0.0, 0.0, 1.0, 1.0});
    c->View(0, 0, 40, 50, TNLAlign::aLeftTop, 0, &drawing);
    auto* view = dynamic_cast<TNLGraphicView*>(c->CurGraphic()->GetGraphic(0));
    ASSERT_NE(view, nullptr);
    // The height is given as 50 and stored with the opposite sign.
    EXPECT_EQ(view->Height(), -50.0);

    TNLFontRec own;
    own.Height = 9;
    c->SetFont(own);
    c->SetFont(TColor(0xFF), 3, TNLScaleUnit::suMillimeter);
    EXPECT_EQ(d.FontRec().Height, 3.0);
    // The record with height 9 has not become the current font, so the partial setter starts from
    // the document's initial font and its name.
    EXPECT_EQ(d.FontRec().FontName, u"Arial"_s);

    TNLGraphicTable table;
    table.AddColumn(20, QString());
    for (int i = 0; i < 3; ++i)
        table.AddRow();
    double y = 0;
    int32_t row = 0;
    EXPECT_TRUE(c->Table(0, y, 10, row, &table));
    // The position is set back for the second call but the row is not, so the table goes on with
    // the rows that did not fit and this time finishes.
    y = 0;
    EXPECT_FALSE(c->Table(0, y, 10, row, &table));
}

TEST(TNLDocFrame, FormattedTextsBarcodesAndPointForms)
{
    SetDefaultFormatSettings(TFormatSettings::DeDE());
    TNLGraphicDocument d;
    TNLContent* f = d.ActivePage()->Content();
    f->Text(0, 0, u"%d St. à %.2f"_s, {3, 1.5});
    // The settings passed here override the German default, so the decimal sign is a point. 1.25
    // lies exactly between two results and is rounded up to 1.3.
    f->Text(TNLPoint2d(1, 2), TNLAlign::aRightTop, u"%.1f"_s, {1.25}, TFormatSettings::EnUS());
    f->Text(TNLPoint2d(3, 4), u"%s"_s, {u"x"_s});
    EXPECT_EQ(Placed(f), (QStringList{u"0,0 0 3 St. à 1,50"_s, u"1,2 2 1.3"_s, u"3,4 0 x"_s}));
    f->Barcode(0, 0, 10, 0.3, u"A123B"_s, TNLBarcodeType::bcCodabar);
    // Three texts and the barcode, which counts as one element however many bars it has.
    EXPECT_EQ(f->CurGraphic()->Count(), 4);
    EXPECT_THROW(f->Barcode(0, 0, 10, 0.3, u"1"_s, TNLBarcodeType(7)), Exception);
    // An unknown barcode type throws before anything is appended, so the group is left as it was.
    EXPECT_EQ(f->CurGraphic()->Count(), 4);
}

TEST(TNLDocFrame, RotateDegTurnsAgainstTheGroupsOwnRotation)
{
    TNLGraphicDocument d;
    TNLContent* f = d.ActivePage()->Content();
    f->Line(10, 0, 20, 0);
    // The turn by 90 degrees about the origin takes (10, 0) to (0, -10) and (20, 0) to (0, -20).
    // Turning the other way would give +20.
    f->RotateDeg(0, 0, 90);
    TNLRect2d r = f->CurGraphic()->OuterRect();
    EXPECT_NEAR(r.Left, 0.0, 1e-9);
    // The smaller of the two edges is taken, so the test does not depend on which of them the
    // rectangle calls the top.
    EXPECT_NEAR(std::min(r.Top, r.Bottom), -20.0, 1e-9);
}

} // namespace

} // namespace tnlgraphicdocumenttest
