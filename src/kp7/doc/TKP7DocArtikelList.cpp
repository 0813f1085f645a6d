/*
 * Builds two list documents: the tender-text articles of the current module, and the nozzles of
 * the current manifold with the build-up elements under them. In both, MakeDocument runs the base
 * build first, then MakeTable puts a fresh table into FTable, and last that table is placed on the
 * pages, so placing must never come before filling. A missing module, product or manifold is no
 * error: the table then simply has no rows.
 */
#include "kp7/doc/TKP7DocArtikelList.h"

#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/aufbau/Tk40AufbauElementGrp.h"
#include "k40/ausschreibung/TK40AusschrTextArtikel.h"
#include "k40/intf/Ik40VerAbschnitt.h"
#include "k40/product/Tk40Product.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40StutzenList.h"
#include "kp7/doc/KP7StutzenTexts.h"
#include "kp7/doc/TKP7DocAnschreiben.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphicDocument.h"
#include "nlib/graphics/TNLGraphicTable.h"
#include "tdb40/types/TDB40SuperValues.h"

using namespace Qt::StringLiterals;

namespace kp7 {

using namespace nlib;

namespace {
/// Places the table from Y on every page, the same room on each.
void PlaceListTable(k40::Tk40Document* ADocument, TNLGraphicDocument* ADoc, TNLGraphicTable* ATable, double AY)
{
    // The room ends 1 above the lower edge of the content: with a content height of 250 and AY =
    // 10 it is 239. The pair of top and height is passed twice, once for the first page and once
    // for the following ones.
    const double maxHeight = ADoc->ActivePage()->Content()->Height() - AY - 1;
    ADocument->PlaceTable(ADoc, ATable, {0, AY, maxHeight, AY, maxHeight});
}
} // namespace

// ---------------------------------------------------------------- TKP7DocArtikelList

TKP7DocArtikelList::~TKP7DocArtikelList() = default;

QString TKP7DocArtikelList::GetName() { return u"Artikelliste"_s; }

TNLGraphicTable* TKP7DocArtikelList::CreateArticleTable() { return CreateKP7ArticleTable(this); }

void TKP7DocArtikelList::MakeTable()
{
    // The table of an earlier build is dropped first, so a repeated build starts without old rows.
    // A pointer taken from Table() must not be kept across a build.
    FTable.Reset();
    FTable.Reset(CreateArticleTable());
    k40::Tk40Modul* modul = K40TempModul();
    if (!modul)
        return;
    // The articles are counted for one piece of the product, so the number of pieces multiplies
    // them: 3 pieces with 4 of an article give 12. Without a product the factor is 1.
    const int32_t n = K40TempProduct() ? K40TempProduct()->GetAnzahl() : 1;
    int32_t counter = 0;
    modul->IterateAusschrTextArtikel([&](k40::TK40AusschrTextArtikel* AArtikel, bool&) {
        // The position starts at 1 and the row index at 0, hence the counter less one below: the
        // first article is position 1 in row 0.
        ++counter;
        SetKP7ArticleRow(FTable, counter - 1, counter, n * AArtikel->Anzahl(), AArtikel->Bezeichnung(),
                         AArtikel->ArtikelNr());
    });
    FitKP7ArticleNumbers(FTable);
}

void TKP7DocArtikelList::MakeDocument(TNLGraphicDocument* ADoc)
{
    TKP7Document::MakeDocument(ADoc);
    MakeTable();
    PlaceListTable(this, ADoc, FTable, 10);
}

// ---------------------------------------------------------------- TKP7DocStueckList

TKP7DocStueckList::~TKP7DocStueckList() = default;

QString TKP7DocStueckList::GetName() { return u"Stückliste - Verteileraufbau"_s; }

TNLGraphicTable* TKP7DocStueckList::CreatePartsTable()
{
    TNLGraphicTable* t = CreateTable();
    t->TableStyle()->SetFontHeight(3.25);
    t->SetTableOuterBorderWidth(0);
    t->ContentStyle()->SetBorderRightWidth(0);
    t->ContentStyle()->SetFontHeight(3);
    t->SetRowHeight(4.5);
    // The columns add up to 176. The second one is narrow because it only indents the elements: a
    // nozzle's text starts in it, an element's name one column later.
    for (double w : {8.0, 8.0, 65.0, 30.0, 65.0})
        t->AddColumn(w, QString())->Style()->SetAlign(TNLAlign::aLeftTop);
    // Columns without captions: no header band above the rows.
    t->HeaderRow()->SetState(TNLObjectState::osVisible, false);
    return t;
}

void TKP7DocStueckList::MakeTable()
{
    FTable.Reset();
    FTable.Reset(CreatePartsTable());
    k40::Tk40Product* product = K40TempProduct();
    if (!K40TempVerteiler() || !product)
        return;
    k40::Tk40AbschnittList* sections = product->GetAbschnittList();
    if (!sections)
        return;
    // One row index runs through all sections, nozzles and elements. A first nozzle with two
    // elements takes rows 0 to 2, and the next nozzle goes to row 3.
    int32_t counter = 0;
    sections->IterateAbschnittIntf([&](k40::Ik40Abschnitt* AAbschnitt, bool&) {
        // A section of another kind, or one whose primary list is no nozzle list, is passed over;
        // the return leaves just this callback.
        auto* ver = dynamic_cast<k40::Ik40VerAbschnitt*>(AAbschnitt);
        auto* list = ver ? dynamic_cast<k40::Tk40StutzenList*>(ver->GetPrimaryListIntf()) : nullptr;
        if (!list)
            return;
        for (int32_t i = 0; i < list->GetCount(); ++i) {
            auto* stutzen = dynamic_cast<k40::Tk40AbstStutzen*>(list->GetItem(i));
            if (!stutzen)
                continue; // the end-distance pseudo nozzle
            QString text = KP7DimensionText(stutzen);
            // Pressure rating and fitting are added for flanged nozzles only; any other type shows
            // its dimension alone.
            if (stutzen->SVStutzenTyp()->TypedValue() == tdb40::TStutzenTyp::stFlansch)
                text += u"/"_s + KP7NenndruckText(stutzen) + u"   "_s + KP7ArmaturText(stutzen) + u' '
                        + KP7ArmaturBeschr(stutzen);
            TNLTabRow* row = FTable->GetRows(counter++);
            // The number is the place in the section's list, so it starts at 1 again with each
            // section.
            row->SetValues(0, TValue::FromString(QString::number(i + 1)));
            row->SetValues(1, TValue::FromString(text));
            // The merge counts the cell itself: the text covers columns 1 and 2, and column 3
            // stays free for the value set next.
            row->GetCell(1)->SetMerge(2);
            row->SetValues(3, TValue::FromString(KP7KammerIndexText(stutzen)));
            row->SetValues(4, TValue::FromString(stutzen->Title()));
            row->SetMinHeight(7);
            // The thick line is set cell by cell, so it runs under the whole nozzle row and parts
            // it from its elements.
            for (int32_t c = 0; c < 5; ++c) {
                TNLTabStyle* s = row->GetCell(c)->Style();
                s->SetAlign(TNLAlign::aLeftBottom);
                s->SetBorderBottomWidth(ThickWidth());
                s->SetMarginBottom(ThickMargin());
            }
            k40::Tk40AufbauElementGrp* grp = stutzen->AufbauElementGrp();
            // A nozzle without an element group keeps its own row; the test of grp in the loop
            // condition ends the loop before the first pass.
            for (int32_t k = 0; grp && k < grp->GetAufbauElementCount(); ++k) {
                k40::TK40AufbauElement* element = grp->GetAufbauElement(k);
                TNLTabRow* e = FTable->GetRows(counter++);
                e->SetValues(0, TValue::FromString(QString::number(k + 1)));
                e->GetCell(0)->Style()->SetAlign(TNLAlign::aRightTop);
                e->SetValues(2, TValue::FromString(element->GetName()));
                e->SetValues(3, TValue::FromString(element->Title()));
            }
        }
    });
}

void TKP7DocStueckList::MakeDocument(TNLGraphicDocument* ADoc)
{
    TKP7Document::MakeDocument(ADoc);
    MakeTable();
    PlaceListTable(this, ADoc, FTable, 2);
}

NL_REGISTER_CLASS(TKP7DocArtikelList, "KP7.Doc.ArtikelList") {}
NL_REGISTER_CLASS(TKP7DocStueckList, "KP7.Doc.StueckList") {}

// A document class added to this unit needs its own registration above and its own TypeOf call
// here.
void RegisterTypesOfTKP7DocArtikelList()
{
    TypeOf<TKP7DocArtikelList>();
    TypeOf<TKP7DocStueckList>();
}

} // namespace kp7
