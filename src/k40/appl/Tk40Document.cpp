/*
 * Builds a printable document on demand, keeps it until a setting changes, and offers the tools
 * for filling its pages. Saving and printing go through GetDoc, which runs MakeDocument when no
 * document is held; the setters discard the held one. PlaceTable spreads a table over as many
 * pages as it needs, with the local helpers measuring, placing and cutting rows. Tk40DocView fits
 * one product drawing into a rectangle and must be used in the order Init, Make, Place, Paint.
 */
#include "k40/appl/Tk40Document.h"

#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "k40/intf/Ik40HYS.h"
#include "k40/intf/Ik40Modul.h"
#include "k40/intf/Ik40Verteiler.h"
#include "k40/product/Tk40Product.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphicDocument.h"
#include "nlib/graphics/TNLGraphicTable.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/NLib5StrUtils.h"
#include "nlib/util/NLib5SysInfo.h"

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace k40 {

using namespace nlib;
using tdb40::Tk40GraphicPart;
using tdb40::Tk40GraphicParts;

namespace {

TNLPenRec DocPen(TPenStyle AStyle, double AWidth)
{
    return TNLPenRec::Create(TColor(0), TPenMode::pmCopy, AStyle, AWidth, TNLScaleUnit::suMillimeter);
}

TNLFontRec DocFont(const QString& AName, double AHeight, bool ABold)
{
    TFontStyles style;
    if (ABold)
        style.Include(TFontStyle::fsBold);
    return TNLFontRec::Create(TColor(0), AName, style, AHeight, TNLScaleUnit::suMillimeter);
}

// -- cutting a placed graphic at a page line

/// The lowest Y of a text in page coordinates (Y down), by the row of its alignment. A table
/// cell's text is one line of its font's height at the top, middle or bottom of its box.
double TextBottom(const TNLTextGraphic* AText, double ALineHeight)
{
    // The usable line height is the font height limited by the box: font 5 in box 3 gives 3,
    // without a box it stays 5, and without a font height the box counts.
    const double box = std::abs(AText->MaxHeight());
    const double line = ALineHeight > 0 ? std::min(ALineHeight, box > 0 ? box : ALineHeight) : box;
    // Dividing by 3 relies on the alignment values running in rows of three: top, middle, bottom.
    // For Y 100 and a line of 4 the results are 104, 102 and 100.
    switch (int(AText->Align()) / 3) {
    case 0:
        return AText->Point().Y + line;
    case 1:
        return AText->Point().Y + line / 2;
    default:
        return AText->Point().Y;
    }
}

/// Drops every text line that reaches below ALimit; outlines and lines are cut there.
void CutBelow(TNLGraphicGroup* AGroup, double ALimit, double ALineHeight = 0)
{
    // A cell's own font height replaces the inherited one and is passed down to its nested groups,
    // where the texts have no height of their own to ask for.
    if (auto* cell = dynamic_cast<TNLCustomTabCell*>(AGroup->Data()); cell && cell->TempStyle())
        ALineHeight = cell->TempStyle()->FontHeight();
    // Trim cuts away what lies right of the line from its first to its second point; going
    // towards -X at the limit that is everything below it on a page (Y down).
    AGroup->Trim(TNLPoint2d(1, ALimit), TNLPoint2d(0, ALimit));
    // Running backwards keeps the remaining indexes valid after a Delete.
    for (int32_t i = AGroup->Count() - 1; i >= 0; --i) {
        TNLGraphicElement* e = AGroup->GetGraphic(i);
        if (auto* g = dynamic_cast<TNLGraphicGroup*>(e)) {
            CutBelow(g, ALimit, ALineHeight);
        } else if (auto* t = dynamic_cast<TNLTextGraphic*>(e)) {
            // The small tolerance keeps a text that ends exactly on the limit despite rounding.
            if (TextBottom(t, ALineHeight) > ALimit + 1e-6)
                AGroup->Delete(i, true);
        }
    }
}

/// The height the table needs for its header and the row alone, as CreateGraphic counts it.
double SingleRowHeight(TNLGraphicTable* ATable, int32_t ARowIndex)
{
    double h = 0;
    // Every part is prepared before its height is read. In a table of 3 rows, row 0 counts header,
    // row and bottom subtotal; row 2 counts header, top subtotal, row and footer, as far as these
    // exist. Leaving one out would make the height too small for CreateGraphic to accept the row.
    if (TNLTabHeaderRow* header = ATable->HeaderRowOrNil(); header && header->GetVisible()) {
        header->Prepare();
        h += header->TempHeight();
    }
    if (ARowIndex > 0)
        if (TNLTabSubtotalRow* top = ATable->TopSubtotalRowOrNil()) {
            top->Prepare();
            h += top->TempHeight();
        }
    if (TNLTabRow* row = ATable->RowOrNil(ARowIndex)) {
        row->Prepare();
        h += row->TempHeight();
    }
    if (ARowIndex == ATable->RowCount() - 1) {
        if (TNLTabFooterRow* footer = ATable->FooterRowOrNil()) {
            footer->Prepare();
            h += footer->TempHeight();
        }
    } else if (TNLTabSubtotalRow* bottom = ATable->BottomSubtotalRowOrNil()) {
        bottom->Prepare();
        h += bottom->TempHeight();
    }
    return h;
}

/// Lays rows out from ARowIndex; the graphic goes to the frame only when a row was placed (or
/// the table has no rows at all, which shows its header alone).
bool TryPlace(TNLDocFrame* AFrame, TNLGraphicTable* ATable, double AX, double& AY, double AMaxHeight,
              int32_t& ARowIndex)
{
    // CreateGraphic moves both the position and the row index on. An unchanged index means that
    // nothing fitted; the graphic is then freed and AY stays untouched, because the work was done
    // on a copy.
    const int32_t first = ARowIndex;
    double y = AY;
    std::unique_ptr<TNLGraphicGroup> g(ATable->CreateGraphic(AX, y, AMaxHeight, ARowIndex));
    if (ARowIndex == first && ATable->RowCount() > 0)
        return false;
    AFrame->CurGraphic()->Add(g.release());
    AY = y;
    return true;
}

} // namespace

Tk40Document::Tk40Document(TNLCustomNode* AParent)
    : TNLNode(AParent)
    , FThinPen(DocPen(TPenStyle::psSolid, 0.1))
    , FMiddlePen(DocPen(TPenStyle::psSolid, 0.2))
    , FThickPen(DocPen(TPenStyle::psSolid, 0.3))
    , FDashPen(DocPen(TPenStyle::psDash, 0.1))
    , FDotPen(DocPen(TPenStyle::psDot, 0.1))
    , FDashDotPen(DocPen(TPenStyle::psDashDot, 0.1))
    , FDashDotDotPen(DocPen(TPenStyle::psDashDotDot, 0.1))
    , FH1Font(DocFont(u"Arial"_s, 8, true))
    , FH2Font(DocFont(u"Arial"_s, 7, true))
    , FH3Font(DocFont(u"Arial"_s, 6, true))
    , FCapt1Font(DocFont(u"Arial"_s, 4, false))
    , FCapt2Font(DocFont(u"Arial"_s, 3, false))
    , FCapt3Font(DocFont(u"Arial"_s, 2.5, false))
    , FVal1Font(DocFont(u"Arial"_s, 4, true))
    , FVal2Font(DocFont(u"Arial"_s, 3, false))
    , FVal3Font(DocFont(u"Arial"_s, 2.5, false))
    , FVal4Font(DocFont(u"Arial Narrow"_s, 3, false))
    , FTabCapt1Font(DocFont(u"Arial"_s, 5, false))
    , FTabCapt2Font(DocFont(u"Arial"_s, 4, false))
    , FTabValFont(DocFont(u"Arial"_s, 3, false))
{
}

Tk40Document::~Tk40Document() = default;

// The next GetDoc builds a new document, so pointers obtained earlier must not be used after this.
void Tk40Document::FreeDoc() { FTempDoc.Reset(); }

// The document stays owned by FTempDoc; callers only borrow it, until the next change of a
// setting.
TNLGraphicDocument* Tk40Document::GetDoc()
{
    if (!FTempDoc) {
        // Built aside and kept only when complete: a build that fails leaves the document
        // unbuilt, so the next request tries again and nothing half-made is written.
        auto doc = std::make_unique<TNLGraphicDocument>();
        // Set before MakeDocument, so the style sheet is already there while the content is being
        // made.
        doc->SetStyleSheet(FStyleSheet);
        MakeDocument(doc.get());
        FTempDoc.Reset(doc.release());
    }
    return FTempDoc;
}

void Tk40Document::SetFront(bool AValue)
{
    // This test and the ones in the four setters below avoid a needless rebuild: setting the same
    // value again keeps the finished document.
    if (AValue == FFront)
        return;
    FFront = AValue;
    FreeDoc();
}

void Tk40Document::SetAbove(bool AValue)
{
    if (AValue == FAbove)
        return;
    FAbove = AValue;
    FreeDoc();
}

void Tk40Document::SetSeitenfuellend(bool AValue)
{
    if (AValue == FSeitenfuellend)
        return;
    FSeitenfuellend = AValue;
    FreeDoc();
}

void Tk40Document::SetParts(Tk40GraphicParts AValue)
{
    if (AValue == FParts)
        return;
    FParts = AValue;
    FreeDoc();
}

void Tk40Document::SetMonochrome(bool AValue)
{
    if (AValue == FMonochrome)
        return;
    FMonochrome = AValue;
    FreeDoc();
}

Tk40GraphicParts Tk40Document::GetParts() const
{
    // The mode is added to a copy, so FParts stays as it was set. Passing this result back to
    // SetParts can therefore count as a change and discard the document.
    Tk40GraphicParts parts = FParts;
    parts.Include(Tk40GraphicPart::DocumentMode);
    return parts;
}

void Tk40Document::SaveToFile(const QString& AFileName) { GetDoc()->SaveAsPDF(AFileName); }

void Tk40Document::SaveToStream(QIODevice* AStream) { GetDoc()->SaveAsPDF(AStream); }

void Tk40Document::Print(const QString& ADevice) { GetDoc()->Print(ADevice, GetTitle()); }

void Tk40Document::SetupPage(TNLGraphicDocument* ADoc)
{
    // A4 upright in millimetres. The margins are left, top, right, bottom, which leaves 210 - 25 -
    // 10 = 175 for the width.
    ADoc->SetPageWidth(210);
    ADoc->SetPageHeight(297);
    ADoc->SetPageMargin(TNLRect2d(25, 20, 10, 5));
    ADoc->SetHeaderHeight(25);
    ADoc->SetFooterHeight(10);
}

void Tk40Document::MakeDocument(TNLGraphicDocument* ADoc)
{
    SetupPage(ADoc);

    // The surroundings are looked up anew for each build. Each step passes null on: without a
    // module there is no product, and then no distributor, HYS, product data or root either. Code
    // using these pointers has to test them.
    FTempModul = FindParentOrNil<Tk40Modul>();
    FTempProject = FindParentOrNil<Tk40Project>();
    FTempProjectData = FTempProject ? FTempProject->GetProjectData() : nullptr;

    FTempProduct = FTempModul ? dynamic_cast<Tk40Product*>(FTempModul->GetProductIntf()) : nullptr;
    // The product is one or the other kind, or neither; a cast that does not fit gives null.
    FTempVerteiler = dynamic_cast<Ik40Verteiler*>(FTempProduct);
    FTempHYS = dynamic_cast<Ik40HYS*>(FTempProduct);
    FTempProductData = FTempProduct ? FTempProduct->GetProductData() : nullptr;
    FTempTDBRoot = FTempProduct ? FTempProduct->GetTDBRoot() : nullptr;

    TNLFooter* footer = ADoc->ActiveSection()->Footer();
    footer->SetFont(u"Arial"_s, TFontStyles{}, TColor(0), 2, TNLScaleUnit::suMillimeter);
    // The text is fixed when the document is built, so a held document saved on a later day still
    // shows the day it was built.
    footer->Text(0, 0, TNLAlign::aLeftTop,
                 Format(u"Erstellt mit %s %s - am %s - ", {GetExeName(), GetExeVersion(), TodayStr()})
                     + QString::fromUtf16(cK40DocCreditNotice));
}

TNLGraphicTable* Tk40Document::CreateTable()
{
    // The caller owns the table; PlaceTable only reads from it and does not free it.
    auto* table = new TNLGraphicTable;
    table->SetTableOuterBorderWidth(FThickWidth);
    table->SetHeaderOuterBorderWidth(FThickWidth);

    TNLTabStyle* s = table->TableStyle();
    s->SetFontColor(TColor(0));
    s->SetFontName(u"Arial"_s);
    s->SetFontHeight(3.25);
    s->SetFontStyle(TFontStyles{});
    s->SetMarginTop(FMiddleMargin);
    s->SetMarginLeft(FThinMargin);
    s->SetMarginRight(FThinMargin);
    s->SetMarginBottom(FThickMargin);
    // All borders start at 0; header and content then switch on just the right one, which gives
    // thin rules between the columns and none between the rows.
    s->SetBorderLeftWidth(0);
    s->SetBorderTopWidth(0);
    s->SetBorderRightWidth(0);
    s->SetBorderBottomWidth(0);

    TNLTabStyle* h = table->HeaderStyle();
    h->SetMarginTop(FMiddleMargin);
    h->SetMarginLeft(FMiddleMargin);
    h->SetMarginRight(FMiddleMargin);
    h->SetMarginBottom(FMiddleMargin);
    h->SetWrapMode(TNLTabWrapMode::wmWord);
    h->SetColor(TColor(0xFFFFFF));
    h->SetAlign(TNLAlign::aCenter);
    h->SetBorderRightWidth(FThinWidth);
    h->SetFontStyle(TFontStyles{TFontStyle::fsBold});

    TNLTabStyle* c = table->ContentStyle();
    c->SetAlign(TNLAlign::aLeftTop);
    c->SetMarginTop(FThickMargin);
    c->SetMarginLeft(FThickMargin);
    c->SetMarginRight(FThickMargin);
    c->SetMarginBottom(0);
    c->SetBorderRightWidth(FThinWidth);
    return table;
}

double Tk40Document::PlaceTable(TNLGraphicDocument* ADoc, TNLGraphicTable* ATable, const Tk40TablePlacement& APlacement)
{
    // Without a table nothing is drawn and the start position comes back, so the caller can go on
    // from there.
    if (!ATable)
        return APlacement.Y;
    TNLDocFrame* frame = ADoc->ActivePage()->Content();
    double y = APlacement.Y;
    double maxHeight = APlacement.MaxHeight;
    int32_t row = 0;
    // The page placing starts on holds the document's other content; every page after it is
    // a new one that must not stay empty.
    bool newPage = false;
    // Each round places as many rows as fit and then turns the page. A round on a new page moves
    // on by at least one row, by force if need be, and this is what ends the loop.
    for (;;) {
        bool placed = TryPlace(frame, ATable, APlacement.X, y, maxHeight, row);
        // A failure on the first page just turns the page, since other content may be taking up
        // the room.
        if (!placed && newPage) {
            // The height limit may be smaller than the page. With a frame of 230, y 10 and a limit
            // of 100, a row of 150 fails at first and fits in the second try with 220.
            const double full = frame->Height() - y;
            if (maxHeight < full)
                placed = TryPlace(frame, ATable, APlacement.X, y, full, row);
            if (!placed) {
                // Taller than any page: alone on this page, cut at the frame's bottom.
                const int32_t first = row;
                double rowY = y;
                // The height is made to measure for this one row, ignoring the page; the small
                // surplus keeps rounding from rejecting it.
                std::unique_ptr<TNLGraphicGroup> g(
                    ATable->CreateGraphic(APlacement.X, rowY, SingleRowHeight(ATable, row) + 0.001, row));
                if (row == first)
                    row = first + 1; // a row that cannot be laid out at all is passed over
                CutBelow(g.get(), frame->Height());
                frame->CurGraphic()->Add(g.release());
                // The cut row ends at the frame: a row of 300 starting at 10 in a frame of 230
                // would report 310, but 230 is returned.
                y = std::min(rowY, frame->Height());
                placed = true;
            }
        }
        if (row >= ATable->RowCount() && placed)
            return y;
        ADoc->NextPage();
        frame = ADoc->ActivePage()->Content();
        y = APlacement.NextY;
        // After a page that took rows, the caller's limit for following pages applies. After a
        // first page that took none, the waiting row gets all the room below NextY.
        maxHeight = placed ? APlacement.NextMaxHeight : frame->Height() - y;
        newPage = true;
    }
}

int32_t Tk40Document::ModulProductAnzahl(const TNLCustomNode* ANode)
{
    // The node must lie below a module, as the result of the search is used without a test. A
    // module without a product counts as 1, so multiplying by the result changes nothing.
    Ik40Product* product = ANode->FindParentIntf<Ik40Modul>()->GetProductIntf();
    return product ? product->GetAnzahl() : 1;
}

// ---------------------------------------------------------------- Tk40DocView

void Tk40DocView::Init(TNLSight ASight, Tk40GraphicParts AParts, TNLStyleSheet* AStyleSheet)
{
    // Sight, Parts and StyleSheet are read later by Make, so Init has to come first. Invalidating
    // the rectangles removes what an earlier use left behind.
    Sight = ASight;
    Parts = AParts;
    StyleSheet = AStyleSheet;
    Graphic = nullptr;
    OuterRect.MakeInvalid();
    ViewRect.MakeInvalid();
    Rect.MakeInvalid();
    Border.MakeInvalid();
    InnerRect.MakeInvalid();
}

void Tk40DocView::Make(TNLGraphicGroup* AGraphic, const TNLRect2d& AProductBorder, double AMargin)
{
    Graphic = AGraphic;
    if (Graphic) {
        OuterRect = Graphic->OuterRect();
    } else {
        // A missing drawing is allowed; Place recognises it by the invalid outline.
        OuterRect.MakeInvalid();
    }
    // The margin widens the product's border on all four sides: a left border of 5 with a margin
    // of 2 gives 7.
    Border = TNLRect2d(AProductBorder.Left + AMargin, AProductBorder.Top + AMargin, AProductBorder.Right + AMargin,
                       AProductBorder.Bottom + AMargin);
}

void Tk40DocView::Make(Tk40Product* AProduct, TNLGraphicGroup* AGraphic, double AMargin)
{
    Make(AGraphic, AProduct ? AProduct->GetGraphicBorder(Sight, Parts, StyleSheet) : TNLRect2d(), AMargin);
}

void Tk40DocView::Make(Tk40Product* AProduct, double AMargin)
{
    // The overloads build on each other: this one fetches the drawing, the next adds the product's
    // border, and the first stores both.
    Make(AProduct, AProduct ? AProduct->GetGraphic2D(Sight, Parts) : nullptr, AMargin);
}

void Tk40DocView::Place(const TNLRect2d& ARect, TNLAlign AAlign)
{
    Rect = ARect;
    // Border, set by Make, is taken off the given area, and ViewRect is then fitted into the rest
    // with the drawing's aspect ratio. Without a valid outline the ratio passed is 0.
    InnerRect = ARect - Border;
    ViewRect = InnerRect.InnerRect(OuterRect.IsValid() ? OuterRect.Ratio() : 0.0, AAlign);
}

void Tk40DocView::PlaceTop(const TNLRect2d& ARect) { Place(ARect, TNLAlign::aCenterTop); }

void Tk40DocView::PlaceCenter(const TNLRect2d& ARect) { Place(ARect, TNLAlign::aCenter); }

void Tk40DocView::Paint(TNLDocFrame* AFrame) const
{
    // The height of a rectangle can be negative, depending on which way Y runs, so its magnitude
    // is passed on.
    AFrame->View(ViewRect.Left, ViewRect.Top, ViewRect.GetWidth(), std::abs(ViewRect.GetHeight()), TNLAlign(0), 0,
                 Graphic);
}

NL_REGISTER_CLASS(Tk40Document, "K40.Document") {}

void RegisterTypesOfTk40Document() { TypeOf<Tk40Document>(); }

} // namespace k40
