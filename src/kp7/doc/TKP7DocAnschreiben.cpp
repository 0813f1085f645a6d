/*
 * Builds the letters of a project: a title, address and order blocks in two columns, a table of
 * the articles and the remarks. MakeDocument draws from top to bottom, carrying the height reached
 * from block to block, and has MakeTable fill FTable just before it is placed. The table helpers
 * are free functions that take the document or the table as argument, so they do not depend on the
 * letter class. The two derived letters change only the header title.
 */
#include "kp7/doc/TKP7DocAnschreiben.h"

#include "k40/appl/TKommissionData.h"
#include "k40/appl/Tk40Project.h"
#include "k40/ausschreibung/TK40AusschrTextArtikel.h"
#include "kp7/data/Tkp7ProjectData.h"
#include "nlib/app/TNLAddress.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphicDocument.h"
#include "nlib/graphics/TNLGraphicTable.h"
#include "nlib/util/Format.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kp7 {

using namespace nlib;

// The column order is fixed for the other helpers: SetKP7ArticleRow writes values 0 to 3 in this
// order, and FitKP7ArticleNumbers widens column 3 at the expense of column 2. The widths add up to
// 10 + 15 + 114 + 36 = 175.
TNLGraphicTable* CreateKP7ArticleTable(k40::Tk40Document* ADocument)
{
    TNLGraphicTable* t = ADocument->CreateTable();
    t->TableStyle()->SetFontHeight(4);
    // A line's descenders reach below it by about a fifth of the font height (its text box by a
    // quarter, 1 mm): the rows and the header, which grows with its captions, keep that room
    // below their last line, so that neither the next row nor a rule covers it.
    t->ContentStyle()->SetMarginBottom(ADocument->ThickMargin());
    t->HeaderStyle()->SetMarginBottom(ADocument->ThickMargin());
    t->HeaderRow()->SetAutoHeight(true);
    TNLTabColumn* pos = t->AddColumn(10, u"Pos."_s);
    pos->Style()->SetAlign(TNLAlign::aRightTop);
    pos->Style()->SetBorderRightWidth(ADocument->MiddleWidth());
    TNLTabColumn* menge = t->AddColumn(15, u"Menge"_s);
    menge->Style()->SetAlign(TNLAlign::aRightTop);
    menge->Style()->SetBorderRightWidth(ADocument->MiddleWidth());
    TNLTabColumn* beschr = t->AddColumn(114, u"Beschreibung"_s);
    beschr->Style()->SetAlign(TNLAlign::aLeftTop);
    beschr->Style()->SetBorderRightWidth(ADocument->MiddleWidth());
    beschr->Style()->SetWrapMode(TNLTabWrapMode::wmWord);
    t->AddColumn(36, u"Artikel Nr."_s)->Style()->SetAlign(TNLAlign::aLeftTop);
    return t;
}

// Auto height lets the row grow with a description that wraps.
void SetKP7ArticleRow(TNLGraphicTable* ATable, int32_t ARowIndex, int32_t APosition, int32_t AMenge,
                      const QString& ABezeichnung, const QString& AArtikelNr)
{
    TNLTabRow* row = ATable->GetRows(ARowIndex);
    row->SetAutoHeight(true);
    row->SetValues(0, TValue::FromString(QString::number(APosition)));
    row->SetValues(1, TValue::FromString(Format(u"%d Stk", {AMenge})));
    row->SetValues(2, TValue::FromString(ABezeichnung));
    row->SetValues(3, TValue::FromString(AArtikelNr));
}

// Has to run after the rows are filled, since it measures their texts. The width moves from one
// column to the other, so the table as a whole keeps its width.
void FitKP7ArticleNumbers(TNLGraphicTable* ATable)
{
    if (ATable->ColumnCount() < 4)
        return;
    const TNLTabStyle* s = ATable->TableStyle();
    const TNLFontRec font = s->FontRec();
    double widest = 0;
    for (int32_t r = 0; r < ATable->RowCount(); ++r)
        widest = std::max(widest, font.TextWidth(ATable->GetValues(3, r).AsString()));
    // The cell's own margins, the table's outer rule on the right and a tenth more room: a PDF
    // writes the text in its own font's widths, which run wider than the measured ones, and
    // cuts what does not fit.
    const double needed = widest * 1.1 + s->MarginLeft() + s->MarginRight() + ATable->TableOuterBorderWidth();
    TNLTabColumn* nummer = ATable->GetColumns(3);
    TNLTabColumn* beschreibung = ATable->GetColumns(2);
    // At most half the description column is given away, and a number column that is wide enough
    // is not narrowed. Example with widths 36 and 114: needed 50 moves 14 and leaves 50 and 100;
    // needed 120 would take 84 but is held to 57, leaving 93 and 57.
    const double mehr = std::min(needed - nummer->Width(), beschreibung->Width() / 2);
    if (mehr <= 0)
        return;
    nummer->SetWidth(nummer->Width() + mehr);
    beschreibung->SetWidth(beschreibung->Width() - mehr);
}

void DrawKP7LetterTitle(TNLGraphicDocument* ADoc, const QString& ATitle)
{
    TNLHeader* header = ADoc->ActiveSection()->Header();
    header->SetFont(u"Arial"_s, TFontStyles{TFontStyle::fsBold}, TColor(0), 12, TNLScaleUnit::suMillimeter);
    header->Text(0, 2, TNLAlign::aLeftTop, ATitle);
}

TKP7DocAnschreiben::~TKP7DocAnschreiben() = default;

QString TKP7DocAnschreiben::GetName() { return u"Anschreiben"_s; }

TNLGraphicTable* TKP7DocAnschreiben::CreateArticleTable() { return CreateKP7ArticleTable(this); }

void TKP7DocAnschreiben::MakeTable()
{
    // The old table is dropped before the new one is made; without a project the new table gets no
    // article rows.
    FTable.Reset();
    FTable.Reset(CreateArticleTable());
    k40::Tk40Project* project = K40TempProject();
    if (!project)
        return;
    int32_t counter = 0;
    project->IterateAusschrTextArtikel([&](k40::TK40AusschrTextArtikel* AArtikel, bool&) {
        // Every article lies below a module; one that does not breaks the tree and stops the build.
        const int32_t n = ModulProductAnzahl(AArtikel);
        ++counter;
        // The quantity is the article's own count times ModulProductAnzahl: 2 x 3 gives "6 Stk".
        // Row indexes start at 0, the printed positions at 1.
        SetKP7ArticleRow(FTable, counter - 1, counter, n * AArtikel->Anzahl(), AArtikel->Bezeichnung(),
                         AArtikel->ArtikelNr());
    });
    FitKP7ArticleNumbers(FTable);
}

void TKP7DocAnschreiben::MakeDocument(TNLGraphicDocument* ADoc)
{
    TKP7Document::MakeDocument(ADoc);

    TNLBackground* background = ADoc->ActiveSection()->Background();
    background->SetBrush(TColor(0), TBrushStyle::bsSolid);
    background->Rectangle(0, 0, 12, 70);
    background->Rectangle(0, 104.9, 10, 105.1);
    background->Rectangle(0, 277, 12, 297);

    TNLContent* content = ADoc->ActivePage()->Content();
    Tkp7ProjectData* data = TempKP7ProjectData();
    // yl and yr follow the left and the right column separately. Where a pair of blocks ends, both
    // go on 5 below the lower one: ends at 50 and 60 continue at 65. Without data they only step
    // from 17.5 to 22.5 and 27.5.
    double yl = 17.5;
    double yr = 17.5;
    if (data) {
        const TNLAddress* a = data->Absender();
        DrawCaption(content, 0, yl, 87, 5,
                    Format(u"%s, %s · %s · %s %s", {a->Name1(), a->Name2(), a->StrNr(), a->PLZ(), a->Ort()}));
        DrawAddress(content, 2, yl, 83, 5, data->Empfaenger());
        DrawCaption(content, 98, yr, 71, 5, u"Absender"_s);
        DrawAddressContacts(content, 100, yr, 67, 5, a);
    }
    yl = yr = std::max(yl, yr) + 5;
    if (data) {
        k40::TKommissionData* k = data->KommissionData();
        DrawCaption(content, 0, yl, 87, 5, u"Kommissionsdaten"_s);
        DrawCaptionValue(content, 2, yl, 20, 63, 5, u"Kommission"_s, k->Kommission());
        DrawCaptionValue(content, 2, yl, 20, 63, 5, u"Sachb."_s, k->Sachbearbeiter());
        DrawDate(content, 2, yl, 20, 63, 5, u"Liefertermin"_s, k->LieferDatum());
        DrawCaption(content, 98, yr, 71, 5, u"Lieferanschrift"_s);
        DrawAddressContacts(content, 100, yr, 67, 5, data->Lieferanschrift());
    }
    yl = yr = std::max(yl, yr) + 5;

    // Adds 5 once more, so the table starts 10 below the last blocks; without data it starts at
    // 27.5 + 5 = 32.5.
    double y = std::max(yl, yr) + 5;
    if (K40TempProject()) {
        MakeTable();
        // Letters keep the first page's room for the table on every page it runs on to.
        const double maxHeight = content->Height() - y - 1;
        y = PlaceTable(ADoc, FTable, {0, y, maxHeight, 10, maxHeight});
    }
    y += 10;
    // The active page is asked for again, since the table may have run on to a later page than the
    // one content belongs to.
    if (k40::TK40ProjectData* projectData = K40TempProjectData())
        DrawRemarks(ADoc, 0, y, ADoc->ActivePage()->Content()->Width(), 5, projectData->Bemerkungen());
}

void TKP7DocAnfrage::MakeHeader(TNLGraphicDocument* ADoc) { DrawKP7LetterTitle(ADoc, u"Anfrage"_s); }

void TKP7DocBestellung::MakeHeader(TNLGraphicDocument* ADoc) { DrawKP7LetterTitle(ADoc, u"Bestellung"_s); }

NL_REGISTER_CLASS(TKP7DocAnschreiben, "KP7.Doc.Anschreiben") {}
NL_REGISTER_CLASS(TKP7DocAnfrage, "KP7.Doc.Anschreiben.Anfrage") {}
NL_REGISTER_CLASS(TKP7DocBestellung, "KP7.Doc.Anschreiben.Bestellung") {}

// A further letter class needs its registration above and a line here.
void RegisterTypesOfTKP7DocAnschreiben()
{
    TypeOf<TKP7DocAnschreiben>();
    TypeOf<TKP7DocAnfrage>();
    TypeOf<TKP7DocBestellung>();
}

} // namespace kp7
