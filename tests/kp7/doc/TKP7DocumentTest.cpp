// The application's printed documents: page set-up, logo, header and footer, the text helpers,
// the enquiry and order letters over every module of a project, the article list and the
// parts list, on a project whose modules plan the real products on the demo database.

#include "kp7/doc/KP7DocFixtures.h"

#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/appl/TKommissionData.h"
#include "k40/aufbau/Tk40AufbauElementGrp.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/product/Tk40Product.h"
#include "kp7/doc/TKP7DocAnschreiben.h"
#include "kp7/doc/TKP7DocArtikelList.h"
#include "kp7/doc/TKP7Document.h"
#include "nlib/app/TNLAddress.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLBitmapGraphic.h"
#include "nlib/graphics/TNLGraphicDocument.h"
#include "nlib/graphics/TNLGraphicTable.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "nlib/util/DateTime.h"
#include "nlib/util/Exception.h"
#include "nlib/util/RCDataResources.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace kp7::test::documenttest {
namespace {

using namespace nlib;
using tdb40::Tk40ProductTyp;

/// The texts of a frame with their place.
struct PlacedText {
    QString Text;
    double X;
    double Y;
};

// Walks the tree depth first and takes an element before its children, so the texts come out in
// the order of the groups. The header checks that index texts[0] to texts[2] rely on this. A null
// element fails both casts and adds nothing.
void CollectPlaced(TNLGraphicElement* AElement, std::vector<PlacedText>& ATexts)
{
    // The place is the text's own stored point, with no offset of a surrounding group added to it.
    if (auto* t = dynamic_cast<TNLTextGraphic*>(AElement))
        ATexts.push_back({t->Text(), t->Point().X, t->Point().Y});
    if (auto* g = dynamic_cast<TNLGraphicGroup*>(AElement))
        for (int32_t i = 0; i < g->Count(); ++i)
            CollectPlaced(g->GetGraphic(i), ATexts);
}

// Hands back a vector by value. Keep it in a named variable as long as a pointer from Find is in
// use, since that pointer leads into it.
std::vector<PlacedText> Placed(TNLDocFrame* AFrame)
{
    std::vector<PlacedText> texts;
    CollectPlaced(AFrame->RootGraphic(), texts);
    return texts;
}

QStringList Texts(TNLDocFrame* AFrame)
{
    QStringList texts;
    CollectTexts(AFrame->RootGraphic(), texts);
    return texts;
}

// Gives the first text equal to AText, or nullptr if there is none. The pointer leads into ATexts
// and dies with that vector.
const PlacedText* Find(const std::vector<PlacedText>& ATexts, const QString& AText)
{
    // The whole string must match, blanks included: " Hamburg" from an address without a postcode
    // is not found by searching for "Hamburg".
    auto it = std::find_if(ATexts.begin(), ATexts.end(), [&](const PlacedText& t) { return t.Text == AText; });
    return it == ATexts.end() ? nullptr : &*it;
}

/// The content frame of a page of the document.
TNLContent* Page(TNLGraphicDocument* ADoc, int32_t AIndex)
{
    // This changes the document's active page and does not restore it, so a later ActivePage()
    // call gives the page asked for last.
    ADoc->SetActivePageIndex(AIndex);
    return ADoc->ActivePage()->Content();
}

/// A document that draws what the test asks for after the application's base steps.
class HelperDocument : public TKP7Document {
public:
    using TKP7Document::TKP7Document;
    // The base call comes first so that page, header and footer stand before the callback draws.
    // Set Content before the first Doc() call, because the drawing happens during the build.
    void MakeDocument(TNLGraphicDocument* ADoc) override
    {
        TKP7Document::MakeDocument(ADoc);
        // Calling an empty std::function throws, so documents without a callback skip it and keep
        // just the base steps.
        if (Content)
            Content(this, ADoc);
    }
    // This name comes back as the first text of the header, which the header checks compare.
    QString GetName() override { return u"Testdokument"_s; }
    // The callback receives the document itself so that it can call the drawing helpers. Locals it
    // captures by reference must live until Doc() has returned.
    std::function<void(HelperDocument*, TNLGraphicDocument*)> Content;
};

// Googletest makes a new fixture object for each test, so modules, addresses and written files do
// not carry over from one test to the next.
class KP7Document : public KP7DemoTDBFixture {
protected:
    // The pointer is borrowed: file.Project keeps the ownership.
    DocProject* Project() const { return file.Project.get(); }
    /// A module of the kind, designated, holding AAnzahl products.
    DocModul* AddModul(Tk40ProductTyp ATyp, const QString& ABezeichnung, int32_t AAnzahl = 1)
    {
        // The cast holds only while the fixture's project creates its modules as DocModul. With -1
        // as the place the modules keep the order of the calls, which the running positions in the
        // letters depend on.
        auto* m = static_cast<DocModul*>(Project()->InsertModul(-1, ATyp));
        EXPECT_NE(m, nullptr);
        m->SetBezeichnung(ABezeichnung);
        // The count sits in the product's data and multiplies the article amounts: 3 pieces in a
        // module with a count of 2 print as "6 Stk". For a module without a product AAnzahl has no
        // effect.
        if (k40::Tk40Product* p = m->Product())
            p->GetProductData()->SetAnzahl(AAnzahl);
        return m;
    }
    // The gaps in this data matter as much as the values. There is no fax number, no delivery date
    // and no postcode in the delivery address, and the letter test checks what is printed in these
    // cases.
    void FillAddresses()
    {
        Tkp7ProjectData* d = Project()->Data();
        TNLAddress* a = d->Absender();
        a->SetName1(u"Planungsbüro Nord"_s);
        a->SetName2(u"Abteilung Haustechnik"_s);
        a->SetStrNr(u"Hafenstraße 7"_s);
        a->SetPLZ(u"20457"_s);
        a->SetOrt(u"Hamburg"_s);
        a->SetTelefon(u"040 123456"_s);
        a->SetMail(u"info@example.org"_s);
        // The recipient gets neither phone nor mail, so the "Fon" and "Mail" captions found in the
        // letters come from the sender.
        TNLAddress* e = d->Empfaenger();
        e->SetName1(u"Verteilerbau Süd"_s);
        e->SetStrNr(u"Werkweg 1"_s);
        e->SetPLZ(u"80331"_s);
        e->SetOrt(u"München"_s);
        d->Lieferanschrift()->SetName1(u"Baustelle Altona"_s);
        // With no postcode set, this town prints as " Hamburg" with the leading blank of the
        // separator.
        d->Lieferanschrift()->SetOrt(u"Hamburg"_s);
        d->KommissionData()->SetKommission(u"K-4711"_s);
        d->KommissionData()->SetSachbearbeiter(u"Frau Meyer"_s);
    }

    DocProjectFile file;
    // Receives the PDF files of a test and is deleted with its contents when the fixture goes.
    QTemporaryDir dir;
};

// Builds the same module's document in colour and in monochrome and expects the same layout both
// times, then takes the logo resources away one by one to see which flag needs which.
TEST_F(KP7Document, SetsUpThePageWithLogoHeaderAndPageNumberFooter)
{
    // The module's designation ends up in the header's third line and the product's own
    // designation, set below, in the second. The two differ so that a mix-up shows.
    DocModul* modul = AddModul(Tk40ProductTyp::Verteiler, u"Heizung Haus A"_s);
    Project()->Data()->KommissionData()->SetKommission(u"K-4711"_s);
    modul->Product()->GetProductData()->SetBezeichnung(u"Verteiler HV 1"_s);
    for (bool monochrome : {false, true}) {
        SCOPED_TRACE(monochrome);
        HelperDocument doc(modul);
        doc.SetMonochrome(monochrome);
        TNLGraphicDocument* d = doc.Doc();
        const TNLRect2d m = d->PageMargin();
        // The order is left, top, right, bottom in mm. The 253 mm of content height in the remarks
        // test build on the 8 and 5 here together with the header's 25 and the footer's 6.
        EXPECT_EQ((std::vector<double>{m.Left, m.Top, m.Right, m.Bottom}), (std::vector<double>{25, 8, 10, 5}));
        EXPECT_EQ(d->HeaderHeight(), 25);
        EXPECT_EQ(d->FooterHeight(), 6);
        // The document was given a module as its parent and still has to reach the data of the
        // project that holds the module.
        EXPECT_EQ(doc.TempKP7ProjectData(), Project()->Data());
        EXPECT_EQ(doc.DocKind(), Tkp7DocKind::None);

        TNLHeader* header = d->ActiveSection()->Header();
        const std::vector<PlacedText> texts = Placed(header);
        // An ASSERT, because the lines below index the three entries. The logo is not among them,
        // since it is no text graphic.
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[0].Text, u"Testdokument"_s);
        EXPECT_EQ(texts[1].Text, u"Verteiler HV 1"_s);
        EXPECT_EQ(texts[1].Y, 11.5);
        EXPECT_EQ(texts[2].Text, u"Kommission: K-4711   -   Heizung Haus A"_s);
        EXPECT_EQ(texts[2].Y, 18);
        // The logo must stay the first element of the header group, as it is fetched by index 0.
        auto* logo = dynamic_cast<TNLVCLGraphic*>(header->RootGraphic()->GetGraphic(0));
        ASSERT_NE(logo, nullptr);
        // The logo sits flush right: its left edge lies its own width of 33.1 mm before the
        // header's right edge.
        EXPECT_NEAR(logo->Point1().X, header->Width() - 33.1, 1e-9);
        EXPECT_NEAR(logo->Point2().X - logo->Point1().X, 33.1, 1e-9);
        EXPECT_NEAR(logo->Point2().Y - logo->Point1().Y, 24.9, 1e-9);

        const QStringList footer = Texts(d->ActiveSection()->Footer());
        ASSERT_EQ(footer.size(), 2);
        EXPECT_TRUE(footer[0].startsWith(u"Erstellt mit "_s));
        // In the built document the page number and page count are still placeholders. The PDF
        // test further down looks for the filled-in form, such as "Seite 1 von 3".
        EXPECT_EQ(footer[1], u"Seite %PN von %PC"_s);
    }
    // Each flag names its own logo: without the other's resource that one still builds.
    struct Case {
        bool monochrome;
        const char16_t* removed;
        // True where the removed logo is not the one the flag asks for: a colour document builds
        // without the monochrome logo but fails without the colour one.
        bool builds;
    };
    const Case cases[] = {{false, cKP7DocLogoMonochrome, true},
                          {true, cKP7DocLogoMonochrome, false},
                          {true, cKP7DocLogoColor, true},
                          {false, cKP7DocLogoColor, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.removed).toStdString() + (c.monochrome ? " mono" : " color"));
        const QString name = QString::fromUtf16(c.removed);
        // The bytes are kept before the resource goes, so that the end of the loop can prove that
        // the same picture is registered again.
        const QByteArray bytes = ReadRCDataResource(name);
        UnregisterRCDataResource(name);
        HelperDocument doc(modul);
        doc.SetMonochrome(c.monochrome);
        if (c.builds)
            EXPECT_NO_THROW(doc.Doc());
        else
            EXPECT_THROW(doc.Doc(), EResNotFound);
        // Needed before the next round: the third case builds a monochrome document and so needs
        // the logo that the first two cases took out.
        RegisterRCDataResource(name, u":/kp7/doc/"_s + name + u".png"_s);
        EXPECT_EQ(ReadRCDataResource(name), bytes);
    }
    // Without product data the header holds the name and the rule alone.
    HelperDocument bare(Project());
    // The parent is the project itself, so there is no product to supply the second and third
    // header lines.
    EXPECT_EQ(Texts(bare.Doc()->ActiveSection()->Header()), QStringList{u"Testdokument"_s});
}

TEST_F(KP7Document, TextHelpersTakeNoRoomForEmptyValuesAndFollowTheTownLineRules)
{
    HelperDocument doc(Project());
    TNLGraphicDocument* d = doc.Doc();
    TNLContent* c = d->ActivePage()->Content();
    struct Case {
        const char* name;
        QString plz, ort;
        QStringList lines;
    };
    // The blank between postcode and town stays when one of them is missing. The town line drops
    // out only when both are empty.
    const Case cases[] = {
        {"both", u"20457"_s, u"Hamburg"_s, {u"Name"_s, u"20457 Hamburg"_s}},
        {"town only", QString(), u"Hamburg"_s, {u"Name"_s, u" Hamburg"_s}},
        {"postcode only", u"20457"_s, QString(), {u"Name"_s, u"20457 "_s}},
        {"neither", QString(), QString(), {u"Name"_s}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TNLAddress a;
        a.SetName1(u"Name"_s);
        a.SetPLZ(k.plz);
        a.SetOrt(k.ort);
        TNLDocFrame frame;
        double y = 10;
        // DrawAddress moves y on by 5 for each line drawn: from 10 to 20 with name and town line,
        // to 15 with the name alone.
        doc.DrawAddress(&frame, 0, y, 80, 5, &a);
        EXPECT_EQ(Texts(&frame), k.lines);
        EXPECT_EQ(y, 10 + 5 * k.lines.size());
    }
    TNLDocFrame frame;
    double y = 0;
    // These five calls share one y and one frame, so the two checks after them cover them all: an
    // empty value, a date of 0 or below and a null address must neither draw nor move y.
    doc.DrawValue(&frame, 0, y, 50, 5, QString());
    doc.DrawCaptionValue(&frame, 0, y, 20, 30, 5, u"Sachb."_s, QString());
    doc.DrawDate(&frame, 0, y, 20, 30, 5, u"Liefertermin"_s, 0);
    doc.DrawDate(&frame, 0, y, 20, 30, 5, u"Liefertermin"_s, -3);
    doc.DrawAddressContacts(&frame, 0, y, 60, 5, nullptr);
    EXPECT_EQ(y, 0);
    EXPECT_TRUE(Texts(&frame).isEmpty());
    doc.DrawDate(&frame, 0, y, 20, 30, 5, u"Liefertermin"_s, EncodeDate(2027, 3, 9));
    // Caption and date stand on one line, so two texts appear but y grows by a single step of 5.
    // Day and month are padded to two digits.
    EXPECT_EQ(Texts(&frame), (QStringList{u"Liefertermin"_s, u"09.03.2027"_s}));
    EXPECT_EQ(y, 5);
    (void)c;
}

TEST_F(KP7Document, RemarksBreakLongLinesKeepEmptyOnesAndGoOnOnNewPagesUnderTheCaption)
{
    const QString l81 = QString(81, u'x');
    // A line is cut after 80 characters: 81 give one full line and a rest of one.
    EXPECT_EQ(TKP7Document::RemarkLines(l81), (QStringList{QString(80, u'x'), u"x"_s}));
    // The pair \r\n counts as one line break, otherwise further empty lines would appear here. The
    // empty line in the middle is kept as an empty string.
    EXPECT_EQ(TKP7Document::RemarkLines(u"a\r\n\r\nb"_s), (QStringList{u"a"_s, QString(), u"b"_s}));
    // Exactly twice 80 characters must not leave an empty third line behind.
    EXPECT_EQ(TKP7Document::RemarkLines(QString(160, u'y')).size(), 2);

    struct Case {
        const char* name;
        double startY;
        int lines;
        // Expected page count. In the case that runs over, 30 lines of 5 mm need 150 mm, but from
        // Y 200 only 53 mm are left of the 253.
        int pages;
    };
    // The content frame is 297 - 8 - 5 - 25 - 6 = 253 mm high.
    const Case cases[] = {
        {"fits", 20, 10, 1},
        {"no room for the caption", 253 - 10, 1, 2},
        {"runs over", 200, 30, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        HelperDocument doc(Project());
        QStringList text;
        for (int i = 0; i < k.lines; ++i)
            text << u"Zeile %1"_s.arg(i + 1);
        double endY = 0;
        // Runs inside doc.Doc() below. It captures k, text and endY by reference, and they all
        // outlive that call.
        doc.Content = [&](HelperDocument* self, TNLGraphicDocument* d) {
            double y = k.startY;
            // The helper takes the document instead of a frame because it may have to add pages
            // while it draws.
            self->DrawRemarks(d, 0, y, 160, 5, text.join(u'\n'));
            endY = y;
        };
        TNLGraphicDocument* d = doc.Doc();
        ASSERT_EQ(d->GetPageCount(), k.pages);
        QStringList printed;
        for (int32_t p = 0; p < k.pages; ++p) {
            const std::vector<PlacedText> texts = Placed(Page(d, p));
            const PlacedText* caption = Find(texts, u"Bemerkungen"_s);
            // Without room for the caption and a line the block starts on the next page.
            if (p == 0 && k.startY + 2 * 5 + 1 > Page(d, p)->Height()) {
                // Only the second case comes here: 243 + 2 * 5 + 1 = 254 exceeds the 253 mm of the
                // frame. In the third case 200 + 11 = 211 still fits, so its caption stands on the
                // first page and again on the second.
                EXPECT_EQ(caption, nullptr);
                continue;
            }
            ASSERT_NE(caption, nullptr) << p;
            if (p > 0)
                EXPECT_EQ(caption->Y, 5);
            for (const PlacedText& t : texts)
                if (t.Text != u"Bemerkungen"_s) {
                    // Gathered over the pages in order. The comparison after the loop then shows
                    // that no line was lost, doubled or moved at a page break.
                    printed << t.Text;
                    // A line takes 5 mm downwards from its Y, so its lower edge, not just its
                    // start, has to lie within the frame. The tiny addition absorbs floating point
                    // error.
                    EXPECT_LE(t.Y + 5, Page(d, p)->Height() + 1e-9);
                }
        }
        EXPECT_EQ(printed, text);
        // endY starts at 0, so a positive value shows that the callback ran and got a y back.
        EXPECT_GT(endY, 0);
    }
    // An empty text draws nothing.
    HelperDocument empty(Project());
    empty.Content = [](HelperDocument* self, TNLGraphicDocument* d) {
        double y = 10;
        self->DrawRemarks(d, 0, y, 160, 5, QString());
        EXPECT_EQ(y, 10);
    };
    EXPECT_TRUE(Texts(empty.Doc()->ActivePage()->Content()).isEmpty());
}

// Runs the same checks over enquiry and order through their common base type. The two may differ
// in kind and header title, but not in table, addresses or background.
TEST_F(KP7Document, LettersListEveryArticleOfEveryModuleWithPositionsRunningOn)
{
    FillAddresses();
    // The module count of 2 doubles its article amounts: 3 becomes "6 Stk" and 1 becomes "2 Stk".
    // The second module has a count of 1, so its 4 stay 4.
    DocModul* a = AddModul(Tk40ProductTyp::Verteiler, u"Haus A"_s, 2);
    DocModul* b = AddModul(Tk40ProductTyp::HYS, u"Haus B"_s, 1);
    a->AddArtikel(3, u"Verteiler"_s, u"V-100"_s);
    a->AddArtikel(1, u"Konsole"_s, u"K-1"_s);
    b->AddArtikel(4, u"Weiche"_s, u"H-60"_s);
    for (bool bestellung : {false, true}) {
        SCOPED_TRACE(bestellung);
        std::unique_ptr<TKP7DocAnschreiben> letter;
        if (bestellung)
            letter = std::make_unique<TKP7DocBestellung>(Project());
        else
            letter = std::make_unique<TKP7DocAnfrage>(Project());
        // Both letters share this name, so the title in the header cannot come from it. It differs
        // between enquiry and order.
        EXPECT_EQ(letter->GetName(), u"Anschreiben"_s);
        EXPECT_EQ(letter->DocKind(), bestellung ? Tkp7DocKind::Bestellung : Tkp7DocKind::Anfrage);
        TNLGraphicDocument* d = letter->Doc();
        EXPECT_EQ(Texts(d->ActiveSection()->Header()), QStringList{bestellung ? u"Bestellung"_s : u"Anfrage"_s});
        TNLGraphicTable* t = letter->Table();
        ASSERT_NE(t, nullptr);
        // The caption row does not count: an article list without articles has a RowCount of 0 and
        // still prints its captions.
        ASSERT_EQ(t->RowCount(), 3);
        const QStringList expected[] = {{u"1"_s, u"6 Stk"_s, u"Verteiler"_s, u"V-100"_s},
                                        {u"2"_s, u"2 Stk"_s, u"Konsole"_s, u"K-1"_s},
                                        {u"3"_s, u"4 Stk"_s, u"Weiche"_s, u"H-60"_s}};
        for (int32_t r = 0; r < 3; ++r)
            for (int32_t col = 0; col < 4; ++col)
                EXPECT_EQ(t->GetValues(col, r).AsString(), expected[r][col]) << r << "/" << col;
        EXPECT_EQ(t->ColumnCount(), 4);
        const std::vector<PlacedText> texts = Placed(d->ActivePage()->Content());
        EXPECT_NE(Find(texts, u"Planungsbüro Nord, Abteilung Haustechnik · Hafenstraße 7 · 20457 Hamburg"_s), nullptr);
        for (const QString& s : {u"Absender"_s, u"Kommissionsdaten"_s, u"Kommission"_s, u"K-4711"_s, u"Sachb."_s,
                                 u"Lieferanschrift"_s, u"Verteilerbau Süd"_s, u"80331 München"_s, u"Fon"_s,
                                 u"Mail"_s, u"Baustelle Altona"_s, u" Hamburg"_s})
            EXPECT_NE(Find(texts, s), nullptr) << s.toStdString();
        // No delivery date is set, so its caption must be missing too, and the same goes for the
        // fax number below.
        EXPECT_EQ(Find(texts, u"Liefertermin"_s), nullptr);
        EXPECT_EQ(Find(texts, u"Fax"_s), nullptr);
        // Three black bars on the first page's background, after its brush.
        TNLGraphicGroup* background = d->ActiveSection()->Background()->RootGraphic();
        // The bars are the last three elements. Counting from the end keeps the check independent
        // of how many elements the background holds before them.
        ASSERT_GE(background->Count(), 3);
        // Left, top, right, bottom in mm from the corner of the sheet, not of the content frame.
        // The middle bar is a thin mark, 0.2 mm high around Y 105.
        const TNLRect2d bars[] = {TNLRect2d(0, 0, 12, 70), TNLRect2d(0, 104.9, 10, 105.1), TNLRect2d(0, 277, 12, 297)};
        for (int32_t i = 0; i < 3; ++i) {
            const TNLRect2d r = background->GetGraphic(background->Count() - 3 + i)->OuterRect();
            EXPECT_NEAR(r.Left, bars[i].Left, 1e-9);
            EXPECT_NEAR(r.Right, bars[i].Right, 1e-9);
            // Which of Top and Bottom is the larger is not taken for granted, so the smaller and
            // the larger value are compared.
            EXPECT_NEAR(std::min(r.Top, r.Bottom), bars[i].Top, 1e-9);
            EXPECT_NEAR(std::max(r.Top, r.Bottom), bars[i].Bottom, 1e-9);
        }
    }
}

TEST_F(KP7Document, TheSenderLineKeepsItsPatternAndTheDeliveryDateShowsOnlyWhenSet)
{
    FillAddresses();
    // With the second name empty, the comma and the blanks around it stay in the sender line,
    // hence the two blanks after "Nord," in the expected text.
    Project()->Data()->Absender()->SetName2(QString());
    Project()->Data()->KommissionData()->SetLieferDatum(EncodeDate(2027, 5, 1));
    TKP7DocAnfrage letter(Project());
    const std::vector<PlacedText> texts = Placed(letter.Doc()->ActivePage()->Content());
    EXPECT_NE(Find(texts, u"Planungsbüro Nord,  · Hafenstraße 7 · 20457 Hamburg"_s), nullptr);
    EXPECT_NE(Find(texts, u"01.05.2027"_s), nullptr);
    EXPECT_NE(Find(texts, u"Liefertermin"_s), nullptr);
}

// Follows the table over all pages: where its part starts on each, how high it may get, whether
// the positions run on without a gap, and where the remarks begin.
TEST_F(KP7Document, ALongLetterGoesOnAtY10WithTheFirstPagesRoomAndTheRemarksFollow10mmBelow)
{
    FillAddresses();
    Project()->Data()->SetBemerkungen(u"Bitte Liefertermin bestätigen."_s);
    DocModul* a = AddModul(Tk40ProductTyp::Verteiler, u"Haus A"_s);
    for (int i = 0; i < 80; ++i)
        a->AddArtikel(1, u"Artikel %1"_s.arg(i + 1), u"A-%1"_s.arg(i + 1));
    TKP7DocAnfrage letter(Project());
    TNLGraphicDocument* d = letter.Doc();
    ASSERT_GE(d->GetPageCount(), 3);
    // The first page's table starts below both columns; the room it has there is kept.
    double firstTop = 0, firstBottom = 0;
    QStringList positions;
    for (int32_t p = 0; p < d->GetPageCount(); ++p) {
        TNLContent* c = Page(d, p);
        TNLGraphicGroup* root = c->RootGraphic();
        for (int32_t i = 0; i < root->Count(); ++i) {
            auto* g = dynamic_cast<TNLGraphicGroup*>(root->GetGraphic(i));
            // A part of the table is recognised by the group's Data() being the table. Other
            // groups and single graphics on the page are passed over.
            if (!g || !dynamic_cast<TNLGraphicTable*>(g->Data()))
                continue;
            const TNLRect2d r = g->OuterRect();
            const double top = std::min(r.Top, r.Bottom), bottom = std::max(r.Top, r.Bottom);
            if (p == 0) {
                firstTop = top;
                firstBottom = bottom;
            } else {
                EXPECT_NEAR(top, 10, 0.31) << p;
                // Later pages start higher, at Y 10, but their part of the table may not grow
                // taller than the one on the first page.
                EXPECT_LE(bottom - top, firstBottom - firstTop + 0.5) << p; // the first page's room
            }
        }
        for (const PlacedText& t : Placed(c))
            if (QRegularExpression(u"^\\d+$"_s).match(t.Text).hasMatch())
                positions << t.Text;
    }
    // Shows that the first page's table begins below the address and commission columns and not at
    // Y 10 like the later parts.
    EXPECT_GT(firstTop, 60);
    QStringList expected;
    for (int i = 0; i < 80; ++i)
        expected << QString::number(i + 1);
    // The numbers 1 to 80 in order prove that no row was dropped or repeated at a page break.
    EXPECT_EQ(positions, expected);
    // The remarks 10 mm below the table's end, on its last page.
    TNLContent* last = Page(d, d->GetPageCount() - 1);
    const std::vector<PlacedText> texts = Placed(last);
    const PlacedText* caption = Find(texts, u"Bemerkungen"_s);
    ASSERT_NE(caption, nullptr);
    // Holds the lower edge of the table's part on the last page, which the remarks are measured
    // from.
    double tableEnd = 0;
    TNLGraphicGroup* root = last->RootGraphic();
    for (int32_t i = 0; i < root->Count(); ++i)
        if (auto* g = dynamic_cast<TNLGraphicGroup*>(root->GetGraphic(i)); g && dynamic_cast<TNLGraphicTable*>(g->Data())) {
            const TNLRect2d r = g->OuterRect();
            tableEnd = std::max(r.Top, r.Bottom);
        }
    EXPECT_NEAR(caption->Y, tableEnd + 10, 0.31);
}

// A row that fits on no page must not make the paging add pages without getting on, so the page
// count is bounded from both sides.
TEST_F(KP7Document, RowsTallerThanAPageEndWithAFinitePageCount)
{
    DocModul* a = AddModul(Tk40ProductTyp::Verteiler, u"Haus A"_s);
    // The word has 13 characters with its blank, so the whole-number divisions below give 153
    // repeats, or 1989 characters, and 461 repeats, or 5993 characters.
    const QString word = u"Beschreibung "_s;
    a->AddArtikel(1, word.repeated(2000 / word.size()), u"LANG-1"_s);
    a->AddArtikel(1, word.repeated(6000 / word.size()), u"LANG-2"_s);
    a->AddArtikel(1, u"kurz"_s, u"KURZ"_s);
    TKP7DocAnfrage letter(Project());
    TNLGraphicDocument* d = letter.Doc();
    EXPECT_GE(d->GetPageCount(), 2);
    EXPECT_LE(d->GetPageCount(), 6);
    TKP7DocArtikelList list(a);
    TNLGraphicDocument* l = list.Doc();
    EXPECT_GE(l->GetPageCount(), 2);
    EXPECT_LE(l->GetPageCount(), 6);
}

// Makes the build fail after the letter's table already stands, then checks that neither the
// document nor the output stream keeps anything of it.
TEST_F(KP7Document, AnArticleOutsideAnyModuleStopsTheLetterAndNothingIsWritten)
{
    AddModul(Tk40ProductTyp::Verteiler, u"Haus A"_s);
    // A module whose tender texts lie outside it: the articles belong to no module.
    DocTextGrp outside;
    outside.AddArtikel(tdb40::TArtikelTyp::atNone, 1, u"lose"_s, u"X"_s, 0, tdb40::Tk40AuTxtMengenEinheit::Stueck,
                       false, QString(), QString(), 0);
    class OutsideLetter : public TKP7DocAnfrage {
    public:
        OutsideLetter(TNLCustomNode* AParent, DocTextGrp* AOutside) : TKP7DocAnfrage(AParent), m_outside(AOutside) {}
        // The regular table is made first, so the exception comes out of a build that is already
        // under way.
        void MakeTable() override
        {
            TKP7DocAnfrage::MakeTable();
            // ModulProductAnzahl looks for the module above an article. The loose article has
            // none, and the lookup throws.
            m_outside->IterateAusschrTextArtikel(
                [](k40::TK40AusschrTextArtikel* AArtikel, bool&) { ModulProductAnzahl(AArtikel); });
        }

    private:
        // Borrowed, not owned. The group is declared before the letter in the test and therefore
        // outlives it.
        DocTextGrp* m_outside;
    };
    OutsideLetter letter(Project(), &outside);
    // A try block instead of EXPECT_THROW, because the message is checked as well. ADD_FAILURE
    // reports the case in which nothing is thrown.
    try {
        letter.Doc();
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"FindParentIntf=nil"_s);
    }
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    // Saving after the failed build has to throw again, and before the first byte reaches the
    // buffer.
    EXPECT_ANY_THROW(letter.SaveToStream(&buffer));
    EXPECT_EQ(buffer.size(), 0);
    // A failed build must not count as done, otherwise a later call could hand out a half-made
    // document.
    EXPECT_FALSE(letter.IsBuilt());
}

// Unlike the letters, the list covers one module, so the second module's positions start at 1
// again. Amounts are still multiplied by the module count: 2 * 3 and 1 * 3 give "6 Stk" and "3
// Stk".
TEST_F(KP7Document, ArticleListNumbersFromOneInEveryModule)
{
    DocModul* a = AddModul(Tk40ProductTyp::Verteiler, u"Haus A"_s, 2);
    DocModul* b = AddModul(Tk40ProductTyp::HYS, u"Haus B"_s, 3);
    a->AddArtikel(3, u"Verteiler"_s, u"V-100"_s);
    b->AddArtikel(2, u"Weiche"_s, u"H-60"_s);
    b->AddArtikel(1, u"Isolierung"_s, u"I-1"_s);
    struct Case {
        DocModul* modul;
        QStringList menge;
    };
    const Case cases[] = {{a, {u"6 Stk"_s}}, {b, {u"6 Stk"_s, u"3 Stk"_s}}};
    for (const Case& c : cases) {
        TKP7DocArtikelList list(c.modul);
        EXPECT_EQ(list.GetName(), u"Artikelliste"_s);
        EXPECT_EQ(list.DocKind(), Tkp7DocKind::ArtikelList);
        // Doc() triggers the build and comes before Table() is read, as in the other tests here.
        list.Doc();
        ASSERT_EQ(list.Table()->RowCount(), c.menge.size());
        for (int32_t r = 0; r < c.menge.size(); ++r) {
            EXPECT_EQ(list.Table()->GetValues(0, r).AsString(), QString::number(r + 1));
            EXPECT_EQ(list.Table()->GetValues(1, r).AsString(), c.menge[r]);
        }
    }
    // No articles: the captions only, placed at Y 10.
    DocModul* leer = AddModul(Tk40ProductTyp::HYS, u"Haus C"_s);
    TKP7DocArtikelList list(leer);
    TNLGraphicDocument* d = list.Doc();
    EXPECT_EQ(list.Table()->RowCount(), 0);
    EXPECT_EQ(d->GetPageCount(), 1);
    const QStringList texts = Texts(d->ActivePage()->Content());
    // An exact comparison, so that any further text on the page would fail too.
    EXPECT_EQ(texts, (QStringList{u"Pos."_s, u"Menge"_s, u"Beschreibung"_s, u"Artikel Nr."_s}));
}

// Every text of the article table stays inside its cell above the cell's bottom rule, its box
// reaching below its line for the descenders (the PDF clips a text to its box), the header
// included; the number column is as wide as the longest number written in the PDF's wider
// widths, taken from the description, and the table keeps its width.
TEST_F(KP7Document, TheArticleTableKeepsEveryTextInsideItsCellAndEveryNumberWhole)
{
    DocModul* a = AddModul(Tk40ProductTyp::Verteiler, u"Haus A"_s);
    // The two line breaks make three description lines, which are drawn as three texts and counted
    // as such below.
    a->AddArtikel(1, u"Heizungsverteiler\r\nStahl · Grundiert\r\n6 bar; 110 °C"_s, u"SDKG000060"_s);
    a->AddArtikel(3, u"Entlüftungs- und Entleerungsset"_s, u"DEMO-ENTLUEFTUNGSSET-XL-2"_s);
    TKP7DocArtikelList list(a);
    TNLGraphicDocument* d = list.Doc();
    TNLGraphicTable* t = list.Table();
    double breite = 0;
    for (int32_t c = 0; c < t->ColumnCount(); ++c)
        breite += t->GetColumns(c)->Width();
    // Whatever the number column takes must come from another column, as the sum stays at 175 mm.
    EXPECT_NEAR(breite, 175, 1e-9);
    const TNLFontRec font = t->TableStyle()->FontRec();
    // The factor 1.1 leaves room for the wider widths in the PDF, so that the longest number is
    // not cut there.
    EXPECT_GE(t->GetColumns(3)->Width(), 1.1 * font.TextWidth(u"DEMO-ENTLUEFTUNGSSET-XL-2"_s));
    // The description column has given up some of its width to the number column.
    EXPECT_LT(t->GetColumns(2)->Width(), 114);

    TNLGraphicGroup* root = Page(d, 0)->RootGraphic();
    ASSERT_EQ(root->Count(), 1);
    // Counts the texts checked. Without the final comparison with 4 + 6 + 4 = 14, a walk that
    // found no cells at all would pass.
    int32_t texte = 0;
    // Each cell is a group of its own: its background polygon first, then its texts and rules.
    std::function<void(TNLGraphicElement*)> walk = [&](TNLGraphicElement* e) {
        auto* g = dynamic_cast<TNLGraphicGroup*>(e);
        if (!g)
            return;
        if (dynamic_cast<TNLCustomTabCell*>(g->Data())) {
            const auto* cell = static_cast<TNLCustomTabCell*>(g->Data());
            const TNLRect2d r = g->OuterRect();
            // The lowest usable Y of the cell: its lower edge less the thickness of the rule drawn
            // there.
            const double unten = std::max(r.Top, r.Bottom) - cell->TempStyle()->BorderBottomWidth();
            for (int32_t i = 0; i < g->Count(); ++i)
                if (auto* text = dynamic_cast<TNLTextGraphic*>(g->GetGraphic(i))) {
                    ++texte;
                    const double h = std::abs(text->MaxHeight());
                    // Relies on the alignment values running in threes: top row first, then
                    // middle, then bottom. Dividing by 3 leaves 0, 1 or 2.
                    const int zeile = int(text->Align()) / 3;
                    // The point is the anchor the alignment refers to. For a point at Y 20 and a
                    // box 6 high the box starts at 20 when aligned to the top, at 17 in the middle
                    // and at 14 at the bottom.
                    const double oben = text->Point().Y - (zeile == 0 ? 0 : zeile == 1 ? h / 2 : h);
                    // In cells that wrap, the box must be at least 1.2 times the font height,
                    // which leaves room for the descenders.
                    if (cell->TempStyle()->WrapMode() != TNLTabWrapMode::wmNone)
                        EXPECT_GE(h, 1.2 * font.Height) << text->Text().toStdString();
                    EXPECT_LE(oben + h, unten + 1e-9) << text->Text().toStdString();
                }
            // The walk ends at the cell, so its texts are not counted a second time.
            return;
        }
        for (int32_t i = 0; i < g->Count(); ++i)
            walk(g->GetGraphic(i));
    };
    walk(root);
    // The captions, then per row position, count, each description line and the number.
    EXPECT_EQ(texte, 4 + (2 + 3 + 1) + (2 + 1 + 1));
}

TEST_F(KP7Document, ArticleListGoesOnAtY10AndPartsListIsEmptyWithoutManifold)
{
    DocModul* a = AddModul(Tk40ProductTyp::Verteiler, u"Haus A"_s);
    for (int i = 0; i < 90; ++i)
        a->AddArtikel(1, u"Artikel %1"_s.arg(i + 1), u"A-%1"_s.arg(i + 1));
    TKP7DocArtikelList list(a);
    TNLGraphicDocument* d = list.Doc();
    ASSERT_GE(d->GetPageCount(), 2);
    for (int32_t p = 0; p < d->GetPageCount(); ++p) {
        TNLGraphicGroup* root = Page(d, p)->RootGraphic();
        ASSERT_EQ(root->Count(), 1) << p;
        const TNLRect2d r = root->GetGraphic(0)->OuterRect();
        // Here the first page starts at Y 10 as well, since no address block stands above the
        // table.
        EXPECT_NEAR(std::min(r.Top, r.Bottom), 10, 0.31) << p;
    }
    DocModul* h = AddModul(Tk40ProductTyp::HYS, u"Haus B"_s);
    // The first module has 90 articles and still gives an empty parts list: the rows come from
    // nozzles and their elements, not from the articles.
    for (DocModul* m : {a, h}) {
        TKP7DocStueckList parts(m);
        EXPECT_EQ(parts.GetName(), u"Stückliste - Verteileraufbau"_s);
        EXPECT_EQ(parts.DocKind(), Tkp7DocKind::StueckList);
        TNLGraphicDocument* pd = parts.Doc();
        EXPECT_EQ(parts.Table()->RowCount(), 0); // no distance nozzles planned, or no manifold
        EXPECT_EQ(parts.Table()->ColumnCount(), 5);
        EXPECT_EQ(pd->GetPageCount(), 1);
    }
}

// Checks the written file instead of the graphics: validity, resolved page numbers and the order
// of the texts from the sender down to the remarks.
TEST_F(KP7Document, TheEnquiryIsAValidPdfWithFooterCommissionCaptionsAndPositions)
{
    FillAddresses();
    Project()->Data()->SetBemerkungen(u"Lieferung frei Baustelle."_s);
    for (int m = 0; m < 2; ++m) {
        DocModul* modul = AddModul(Tk40ProductTyp::Verteiler, u"Haus %1"_s.arg(m + 1));
        // The numbers N-0 to N-29 repeat in both modules, so the descriptions carry the module
        // number to tell the rows apart.
        for (int i = 0; i < 30; ++i)
            modul->AddArtikel(1, u"Artikel %1-%2"_s.arg(m + 1).arg(i + 1), u"N-%1"_s.arg(i));
    }
    for (bool bestellung : {false, true}) {
        std::unique_ptr<TKP7DocAnschreiben> letter;
        if (bestellung)
            letter = std::make_unique<TKP7DocBestellung>(Project());
        else
            letter = std::make_unique<TKP7DocAnfrage>(Project());
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        letter->SaveToStream(&buffer);
        // Starts at -1 so that the check for 0 passes only if PdfText has stored a result.
        int qpdf = -1;
        const QString file = dir.filePath(bestellung ? u"bestellung.pdf"_s : u"anfrage.pdf"_s);
        const QString text = PdfText(buffer.data(), file, &qpdf);
        EXPECT_EQ(qpdf, 0);
        const int n = letter->Doc()->GetPageCount();
        ASSERT_GE(n, 2);
        EXPECT_TRUE(text.contains(u"Seite 1 von %1"_s.arg(n))) << text.toStdString();
        EXPECT_TRUE(text.contains(u"Seite %1 von %1"_s.arg(n)));
        EXPECT_TRUE(text.contains(u"Erstellt mit"_s));
        EXPECT_TRUE(text.contains(bestellung ? u"Bestellung"_s : u"Anfrage"_s));
        // The search goes on from the last hit, so the texts have to appear in this order. If one
        // is missing, the place stays where it was and the later ones are still checked.
        qsizetype at = 0;
        for (const QString& s : {u"Absender"_s, u"Kommissionsdaten"_s, u"Lieferanschrift"_s, u"K-4711"_s,
                                 u"Beschreibung"_s, u"Artikel 1-1"_s, u"Artikel 1-30"_s, u"Artikel 2-1"_s,
                                 u"Artikel 2-30"_s, u"Bemerkungen"_s, u"Lieferung frei Baustelle."_s}) {
            const qsizetype next = text.indexOf(s, at);
            EXPECT_GE(next, 0) << s.toStdString();
            if (next >= 0)
                at = next;
        }
    }
    // An article list with the commission line.
    TKP7DocArtikelList list(Project()->Modul(0));
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    list.SaveToStream(&buffer);
    int qpdf = -1;
    const QString text = PdfText(buffer.data(), dir.filePath(u"artikelliste.pdf"_s), &qpdf);
    EXPECT_EQ(qpdf, 0);
    EXPECT_TRUE(text.contains(u"Artikelliste"_s));
    // The header puts three blanks on either side of the dash. The pattern accepts any run of
    // white space, as extracting text from a PDF need not keep their number.
    EXPECT_TRUE(QRegularExpression(u"Kommission: K-4711\\s+-\\s+Haus 1"_s).match(text).hasMatch()) << text.toStdString();
}

} // namespace
} // namespace kp7::test::documenttest

namespace kp7::test::documenttest {
namespace {

/// Modules made while it lives plan distributors whose sections hold an upper row.
struct WithRows {
    // The flag is static and affects modules made after this point, so the object must be declared
    // before AddModul is called.
    WithRows() { DocModul::WithRows = true; }
    // Runs when an ASSERT leaves the test early too, so later tests do not get rows by accident.
    // It sets false and not the former value, so two of these objects must not be nested.
    ~WithRows() { DocModul::WithRows = false; }
};

class KP7StueckList : public KP7Document {
protected:
    /// Distance nozzles on the first section's upper row, each with the elements given.
    static std::vector<k40::Tk40AbstStutzen*> AddRow(k40::Tk40Product* AProduct, const std::vector<int>& AElements)
    {
        // Entry i of the result is the nozzle with AElements[i] elements. With {3, 0} the first
        // gets three and the second none.
        std::vector<k40::Tk40AbstStutzen*> result;
        // Expects a product whose module was made while a WithRows object lived, so that the
        // section has an upper row to fill.
        auto* section = dynamic_cast<DocVerAbschnitt*>(AProduct->GetAbschnittList()->GetFirstAbschnitt());
        EXPECT_NE(section, nullptr);
        // EXPECT_NE does not stop the function, so this return keeps a null section from being
        // used. The caller then sees an empty result.
        if (!section)
            return result;
        // The value handler is off while nozzles and elements are added and comes on again before
        // the function returns. The early return above lies before this line, so it cannot leave
        // the handler off.
        SuperValueHandler().SetEnabled(false);
        for (size_t i = 0; i < AElements.size(); ++i) {
            auto* s = static_cast<k40::Tk40AbstStutzen*>(section->PrimaryList()->Add(&TypeOf<k40::Tk40AbstStutzen>()));
            s->SetTitle(u"Heizkreis %1"_s.arg(i + 1));
            for (int e = 0; e < AElements[i]; ++e) {
                auto* el = static_cast<k40::TK40AufbauElement*>(
                    s->AufbauElementGrp()->ElementList()->Add(&TypeOf<k40::TK40AufbauElement>()));
                el->SetAufbauTyp(k40::Tk40AufbauTyp::Absperrorgan);
                el->SetTitle(u"Element %1"_s.arg(e + 1));
            }
            result.push_back(s);
        }
        SuperValueHandler().SetEnabled(true);
        return result;
    }
};

TEST_F(KP7StueckList, ANozzleWithThreeElementsGivesFourRowsAndFlangedNozzlesTheirLongText)
{
    WithRows rows;
    DocModul* m = AddModul(Tk40ProductTyp::Verteiler, u"Haus A"_s);
    std::vector<k40::Tk40AbstStutzen*> row = AddRow(m->Product(), {3, 0});
    ASSERT_EQ(row.size(), 2u);
    SuperValueHandler().SetEnabled(false);
    row[1]->SVStutzenTyp()->SetTypedValue(tdb40::TStutzenTyp::stFlansch);
    // The new type is committed while the handler is still off, and the parts list is made after
    // it is on again.
    row[1]->SVStutzenTyp()->Commit();
    SuperValueHandler().SetEnabled(true);
    TKP7DocStueckList parts(m);
    parts.Doc();
    TNLGraphicTable* t = parts.Table();
    // One row for the first nozzle, three for its elements and one for the second nozzle, which
    // has none.
    ASSERT_EQ(t->RowCount(), 5);
    // Nozzles are numbered through the list, while elements start at 1 under their nozzle. So the
    // last row shows "2" for the second nozzle and not a fourth element.
    const QStringList col0 = {u"1"_s, u"1"_s, u"2"_s, u"3"_s, u"2"_s};
    for (int32_t r = 0; r < 5; ++r)
        EXPECT_EQ(t->GetValues(0, r).AsString(), col0[r]) << r;
    // The nozzle row: minimum 7 mm, aligned to the bottom with the thick rule; text over two columns.
    EXPECT_EQ(t->GetRows(0)->MinHeight(), 7);
    for (int32_t c = 0; c < 5; ++c) {
        EXPECT_EQ(t->GetCells(c, 0)->Style()->BorderBottomWidth(), 0.3);
        EXPECT_EQ(t->GetCells(c, 0)->Style()->MarginBottom(), 1.0);
        EXPECT_EQ(t->GetCells(c, 0)->Style()->Align(), TNLAlign::aLeftBottom);
    }
    // The nozzle's text fills columns 1 and 2 in one cell. Element rows use column 2 on its own
    // for the type name.
    EXPECT_EQ(t->GetCells(1, 0)->Merge(), 2);
    EXPECT_EQ(t->GetValues(4, 0).AsString(), u"Heizkreis 1"_s);
    EXPECT_EQ(t->GetValues(3, 1).AsString(), u"Element 1"_s);
    EXPECT_EQ(t->GetCells(0, 1)->Style()->Align(), TNLAlign::aRightTop);
    EXPECT_EQ(t->GetValues(2, 1).AsString(), k40::AufbauTypName(k40::Tk40AufbauTyp::Absperrorgan));
    // The plain nozzle's text is its dimension alone; the flanged one adds rating and valve.
    const QString plain = t->GetValues(1, 0).AsString();
    const QString flansch = t->GetValues(1, 4).AsString();
    EXPECT_FALSE(plain.contains(u'/'));
    // Every string starts with an empty one, so with an empty dimension the check would prove
    // nothing. In that case the text must begin with the slash.
    EXPECT_TRUE(flansch.startsWith(plain.isEmpty() ? u"/"_s : plain)) << flansch.toStdString();
    EXPECT_TRUE(flansch.contains(u"   "_s));
}

TEST_F(KP7StueckList, ALongPartsListGoesOnAtY2)
{
    WithRows rows;
    DocModul* m = AddModul(Tk40ProductTyp::Verteiler, u"Haus A"_s);
    // Round brackets matter here: they give 30 entries of the value 2, while braces would give a
    // list of the two numbers 30 and 2. Each nozzle takes 1 + 2 rows, which makes 90.
    AddRow(m->Product(), std::vector<int>(30, 2));
    TKP7DocStueckList parts(m);
    TNLGraphicDocument* d = parts.Doc();
    EXPECT_EQ(parts.Table()->RowCount(), 90);
    ASSERT_GE(d->GetPageCount(), 2);
    for (int32_t p = 0; p < d->GetPageCount(); ++p) {
        TNLGraphicGroup* root = Page(d, p)->RootGraphic();
        ASSERT_EQ(root->Count(), 1) << p;
        const TNLRect2d r = root->GetGraphic(0)->OuterRect();
        EXPECT_NEAR(std::min(r.Top, r.Bottom), 2, 0.31) << p;
        // At least 1 mm stays free between the table and the lower edge of the content frame,
        // apart from the small tolerance.
        EXPECT_LE(std::max(r.Top, r.Bottom), Page(d, p)->Height() - 1 + 0.01) << p;
    }
}

} // namespace
} // namespace kp7::test::documenttest
