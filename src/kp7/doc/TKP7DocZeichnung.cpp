/*
 * Draws the drawing sheets of a product: views from one or two sides, and beside or below them a
 * description and, for the manifold, tables of its nozzles. A sheet is built in a fixed order,
 * with the base build first, then MakeView, then MakeData. The manifold's front view depends on
 * this, because MakeView measures the finished drawing and stores where the data may start, and
 * both the description and the nozzle tables read that height. Lines of text share a running y
 * that each helper moves on, so a line left out leaves no gap.
 */
#include "kp7/doc/TKP7DocZeichnung.h"

#include "k40/intf/Ik40VerAbschnitt.h"
#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnittList.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/ausgabe/material/Tk40ArtikelList.h"
#include "k40/ausgabe/material/Tk40MaterialAusgabeGrp.h"
#include "k40/intf/Ik40HYS.h"
#include "k40/isolierung/TK40Isolierung.h"
#include "k40/konsole/Tk40KonsoleGrp.h"
#include "k40/product/Tk40Product.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "k40/stutzen/Tk40StutzenList.h"
#include "k40/intf/Ik40Verteiler.h"
#include "kp7/doc/KP7StutzenTexts.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphicDocument.h"
#include "nlib/graphics/TNLGraphicTable.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/types/K40Constants.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/K40SuperValues.h"

#include <algorithm>
#include <memory>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kp7 {

using namespace nlib;
using tdb40::Tk40StutzenListMode;

namespace {

// Layout shared by the description blocks: the caption starts at 13, the lines are indented to 15
// and stand 4 apart, and the values are set off by 60 from their labels.
constexpr double cCaptionX = 13;
constexpr double cTextX = 15;
constexpr double cStep = 4;
constexpr double cValueOffset = 60;

/// The name of the insulation definition of the product's insulation; empty without one.
QString IsoDefName(k40::Tk40Product* AProduct)
{
    // Product, insulation and definition may each be missing. The result is then empty, which
    // IsolierungLine turns into "ohne Isolierung".
    k40::TK40Isolierung* iso = AProduct ? AProduct->GetIsolierung() : nullptr;
    tdb40::TIsoDef* def = iso ? iso->SVIsoDef()->TypedObject() : nullptr;
    return def ? def->GetName() : QString();
}

// Writes one line in either case, so AY moves on by one step with and without insulation.
void IsolierungLine(TNLDocFrame* AFrame, double& AY, k40::Tk40Product* AProduct)
{
    const QString name = IsoDefName(AProduct);
    AFrame->Text(cTextX, AY, TNLAlign::aLeftTop, name.isEmpty() ? u"ohne Isolierung"_s : u"Isolierung - "_s + name);
    AY += cStep;
}

/// Operating pressure and temperature, the throughput line or lines, water content and weight.
void ProductValues(TNLDocFrame* AFrame, double& AY, k40::Tk40Product* AProduct, k40::Tk40Modul* AModul)
{
    // AProduct must not be null here, and the callers test it before. AModul may be null. AY is
    // left below the last line written, so the caller can go on from there.
    AFrame->Value(cTextX, AY, cValueOffset, u"maximaler Betriebsdruck"_s, AProduct->GetSVBetriebsdruck()->TypedValue(),
                  u"0.0"_s, u" bar"_s);
    AY += cStep;
    AFrame->Value(cTextX, AY, cValueOffset, u"maximale Betriebstemperatur"_s,
                  AProduct->GetSVBetriebstemp()->TypedValue(), u"0"_s, u" °C"_s);
    AY += cStep;
    const double soll = AProduct->GetSVSollDurchsatz()->TypedValue();
    const double ist = AProduct->GetSVIstDurchsatz()->TypedValue();
    // The chosen throughput gets its own line only when it differs from the actual one by more
    // than 0.9: 100 and 100.5 give one line, 100 and 102 give two. In this negated form the line
    // also appears when a value is not a number, since the comparison is then false.
    if (!(std::abs(soll - ist) <= 0.9)) {
        AFrame->Value(cTextX, AY, cValueOffset, u"gewählter Durchsatz"_s, soll, u"0"_s, u" m³/h"_s);
        AY += cStep;
    }
    AFrame->Value(cTextX, AY, cValueOffset, u"maximaler Verteilerdurchsatz"_s, ist, u"0"_s, u" m³/h"_s);
    AY += cStep;
    // Value, number format and unit are chosen together by the size of the volume, so they must be
    // used together.
    const Tkp7WasserInhalt w = KP7WasserInhalt(AProduct->SVLichtesVolumen()->TypedValue());
    AFrame->Value(cTextX, AY, cValueOffset, u"Wasserinhalt"_s, w.Value, QString::fromUtf16(w.Format),
                  QString::fromUtf16(w.Unit));
    AY += cStep;
    // Without a module or its output group the line is still written, with a weight of 0.
    double kg = 0;
    if (k40::Tk40AusgabeGrp* grp = AModul ? AModul->AusgabeGrp() : nullptr)
        kg = grp->MaterialAusgabeGrp()->Kalkulationliste()->GetSummeGewicht().Value;
    AFrame->Value(cTextX, AY, cValueOffset, u"Gewicht"_s, kg, u"0"_s, u" kg"_s);
    AY += cStep;
}

} // namespace

// For an offset text of "120" the result is "[120" when measured from the low side, "[120]" from
// the centre and "120]" from the high side. The alignment returned with it moves the text to the
// matching side of its table cell.
KP7PositionText KP7StutzenPositionText(const k40::Tk40Stutzen* AStutzen)
{
    // The bracket stands on the side the offset is measured from.
    const QString offset = AStutzen->GetRelPosOffLaengsText();
    // A nozzle that has no absolute position, or no alignment value, counts as measured from the
    // low side.
    auto* absolut = dynamic_cast<const k40::Ik40AbsolutStutzen*>(AStutzen);
    const tdb40::TPosAlign align = absolut && absolut->GetSVRelAlignLaengs()
                                       ? absolut->GetSVRelAlignLaengs()->TypedValue()
                                       : tdb40::TPosAlign::paLow;
    switch (align) {
    case tdb40::TPosAlign::paCenter: return {u"["_s + offset + u"]"_s, TNLAlign::aCenterTop};
    case tdb40::TPosAlign::paHigh: return {offset + u"]"_s, TNLAlign::aRightTop};
    case tdb40::TPosAlign::paLow: break;
    }
    // Reached for the low side and for any value the switch doesn't name.
    return {u"["_s + offset, TNLAlign::aLeftTop};
}

Tkp7WasserInhalt KP7WasserInhalt(double AVolumenMM3)
{
    // The limit is 1000 litres, which is 1 m³. A volume of 250,000,000 mm³ becomes 250 l without
    // decimals, 2,500,000,000 mm³ becomes 2.50 m³, and exactly 1,000,000,000 mm³ is already given
    // as 1.00 m³.
    if (AVolumenMM3 < 1000000000.0)
        return {AVolumenMM3 / 1000000.0, u"0", u" l"};
    return {AVolumenMM3 / 1000000000.0, u"0.00", u" m³"};
}

// ---------------------------------------------------------------- TKP7DocZeichnung

void TKP7DocZeichnung::SetupPage(TNLGraphicDocument* ADoc)
{
    // A4 landscape in millimetres. The side margins of 10 leave a width of 277, and the nozzle
    // table of the front view counts on it: it starts at 91, is 181 wide and so ends at 272.
    ADoc->SetPageWidth(297);
    ADoc->SetPageHeight(210);
    ADoc->SetPageMargin(TNLRect2d(10, 8, 10, 5));
    ADoc->SetHeaderHeight(25);
    ADoc->SetFooterHeight(10);
}

void TKP7DocZeichnung::MakeDocument(TNLGraphicDocument* ADoc)
{
    TKP7Document::MakeDocument(ADoc);
    MakeView(ADoc);
    MakeData(ADoc);
}

k40::Tk40DocView TKP7DocZeichnung::PlaceView(TNLGraphicDocument* ADoc, TNLSight ASight, const TNLRect2d& ARect, bool ATop)
{
    k40::Tk40DocView view;
    // The steps build on each other: Init sets sight, parts and styles, Make builds the drawing
    // from the product, and only a built drawing can be fitted into ARect and then painted.
    view.Init(ASight, GetParts(), ADoc->StyleSheet());
    view.Make(K40TempProduct(), 3);
    // ATop puts the drawing at the upper edge of ARect, which a caller needs when it wants to
    // write below it; otherwise it is centred.
    ATop ? view.PlaceTop(ARect) : view.PlaceCenter(ARect);
    // When no drawing came about, nothing is painted. The view is returned all the same, so
    // callers must test its rectangle before they use it.
    if (view.Graphic)
        view.Paint(ADoc->ActivePage()->Content());
    return view;
}

// ---------------------------------------------------------------- the kinds

QString TKP7DocZeichnungAufbau::GetName() { return u"Verteileraufbau"_s; }

void TKP7DocZeichnungAufbau::MakeView(TNLGraphicDocument* ADoc)
{
    // The product is used directly after this test, so the code counts on a current manifold
    // having one.
    if (!K40TempVerteiler())
        return;
    auto* list = dynamic_cast<k40::Tk40VerAbschnittList*>(K40TempProduct()->GetAbschnittList());
    if (!list)
        return;
    // The page shows the nozzles and their elements from the top, without the element view's
    // empty rows for dropping; the view takes a copy of the drawing.
    const std::unique_ptr<TNLGraphicGroup> graphic(list->NewAufbauelementePrintGraphic());
    TNLContent* c = ADoc->ActivePage()->Content();
    // The view fits the drawing into the middle of its box: a box of the drawing's own shape,
    // as wide as the page allows, keeps it at the top.
    const TNLRect2d r = graphic->OuterRect();
    // The height is the smaller of the page's room and the height the drawing takes at full width.
    // With a content of 277 by 162, a drawing of 400 by 100 gets 69.25, while one of 100 by 100
    // would need 277 and is held at 157.
    double height = c->Height() - 5;
    // An invalid or zero-width rectangle has no shape to follow and would divide by zero, so the
    // box then keeps the full room. Absolute values are taken because the sides may be negative,
    // depending on the direction of the axes.
    if (!r.IsInvalid() && std::abs(r.GetWidth()) > 0)
        height = std::min(height, c->Width() * std::abs(r.GetHeight() / r.GetWidth()));
    c->View(0, 0, c->Width(), height, TNLAlign::aLeftTop, 0, graphic.get());
}

QString TKP7DocZeichnungDSVer::GetName() { return u"Draufsicht"_s; }

void TKP7DocZeichnungDSVer::MakeView(TNLGraphicDocument* ADoc)
{
    TNLContent* c = ADoc->ActivePage()->Content();
    // This sheet has no text of its own beside the view, so the view gets the whole content area.
    PlaceView(ADoc, TNLSight::Above, TNLRect2d(0, 0, c->Width(), c->Height()), false);
}

QString TKP7DocZeichnungDSHYS::GetName() { return u"Seitenansichten"_s; }

void TKP7DocZeichnungDSHYS::MakeView(TNLGraphicDocument* ADoc)
{
    TNLContent* c = ADoc->ActivePage()->Content();
    const double w = c->Width();
    const double h = c->Height();
    // The rectangles are given by their edges, not by width and height: at a width of 277 the
    // first view reaches from 0 to 138.5 and the second from 138.5 to 277.
    PlaceView(ADoc, TNLSight::Above, TNLRect2d(0, 0, w / 2, h), false);
    PlaceView(ADoc, TNLSight::Under, TNLRect2d(w / 2, 0, w, h), false);
}

QString TKP7DocZeichnungVAHYS::GetName() { return u"Hydraulische Weiche"_s; }

void TKP7DocZeichnungVAHYS::MakeView(TNLGraphicDocument* ADoc)
{
    TNLContent* c = ADoc->ActivePage()->Content();
    // The strip left of 105 is kept free for the description that MakeData writes there. Whoever
    // widens that block must move this edge too.
    PlaceView(ADoc, TNLSight::Front, TNLRect2d(105, 0, c->Width(), c->Height()), false);
}

void TKP7DocZeichnungVAHYS::MakeData(TNLGraphicDocument* ADoc)
{
    // Without a separator or a product the sheet keeps its drawing and gets no description.
    k40::Ik40HYS* hys = K40TempHYS();
    k40::Tk40Product* product = K40TempProduct();
    if (!hys || !product)
        return;
    TNLContent* c = ADoc->ActivePage()->Content();
    // A fixed start is enough here because the drawing stands beside the text, not above it.
    double y = 15;
    DrawCaption(c, cCaptionX, y, 87, cStep, u"Beschreibung"_s);
    c->SetFont(Val2Font());
    // The cast gives null both for a missing definition and for one of another kind. The type line
    // is then written without a name, and the later uses of def test it.
    auto* def = dynamic_cast<tdb40::THYSDef*>(hys->GetSVHYSDef()->TypedObject());
    c->Text(cTextX, y, TNLAlign::aLeftTop, u"Hydraulische Weiche Typ "_s + (def ? def->GetName() : QString()));
    y += cStep;
    // Only these two types get the extra line; y moves on inside the branch, so the others show no
    // blank line.
    if (def && (def->HYSTyp() == tdb40::THYSTyp::hysVierkantROe || def->HYSTyp() == tdb40::THYSTyp::hysRundROe)) {
        c->Text(cTextX, y, TNLAlign::aLeftTop, u"mit Schlammfang und Reinigungsöffnung"_s);
        y += cStep;
    }
    c->Text(cTextX, y, TNLAlign::aLeftTop,
            u"Werkstoff  "_s + tdb40::WerkstoffTypText(product->GetSVWerkstoffTyp()->TypedValue()));
    y += cStep;
    ProductValues(c, y, product, K40TempModul());

    const QString dim = def ? def->AnschlussDimName() : QString();
    // The pressure rating is optional. A dimension "DN 80" with a rating "PN 6" is shown as "DN
    // 80/PN 6", and without a rating the dimension stands alone.
    const QString pn = hys->GetSVNenndruck() ? tdb40::NenndruckText(hys->GetSVNenndruck()->TypedValue()) : QString();
    c->Value(cTextX, y, cValueOffset, u"Anschlussdimension"_s, pn.isEmpty() ? dim : dim + u"/"_s + pn);
    y += cStep;
    // Writes a line for a socket and moves y on, but only if the link exists and leads to a
    // dimension. Sockets that aren't set therefore take no room.
    const auto muffe = [&](const QString& ACaption, tdb40::TGewindeDimensionLink* ALink) {
        tdb40::TGewindeDimension* d = ALink ? ALink->TypedObject() : nullptr;
        if (!d)
            return;
        c->Value(cTextX, y, cValueOffset, ACaption, d->Title());
        y += cStep;
    };
    // Each kind of definition offers its own set of sockets: the square one is asked for no vent,
    // the round one for no temperature sensor. The first class that fits decides, and a null
    // definition fits none.
    if (auto* klein = dynamic_cast<tdb40::THYSKleinDef*>(def)) {
        muffe(u"Muffe Entleerung"_s, klein->EntleerungDimLink());
        muffe(u"Muffe Entlüftung"_s, klein->EntlueftungDimLink());
        muffe(u"Muffe Temperatuffühler"_s, klein->TempFuehlerDimLink());
    } else if (auto* vierkant = dynamic_cast<tdb40::THYSVierkantDef*>(def)) {
        muffe(u"Muffe Entleerung"_s, vierkant->EntleerungDimLink());
        muffe(u"Muffe Temperatuffühler"_s, vierkant->TempFuehlerDimLink());
    } else if (auto* rund = dynamic_cast<tdb40::THYSRundDef*>(def)) {
        muffe(u"Muffe Entleerung"_s, rund->EntleerungDimLink());
        muffe(u"Muffe Entlüftung"_s, rund->EntlueftungDimLink());
    }
    IsolierungLine(c, y, product);
}

// ---------------------------------------------------------------- TKP7DocZeichnungVAVer

TKP7DocZeichnungVAVer::~TKP7DocZeichnungVAVer() = default;

QString TKP7DocZeichnungVAVer::GetName() { return u"Verteiler"_s; }

void TKP7DocZeichnungVAVer::MakeView(TNLGraphicDocument* ADoc)
{
    TNLContent* c = ADoc->ActivePage()->Content();
    // The drawing is held in the upper half and pushed to its top, so that the rest of the page
    // stays in one piece for the data.
    const k40::Tk40DocView view = PlaceView(ADoc, TNLSight::Front, TNLRect2d(0, 0, c->Width(), c->Height() / 2), true);
    // The band the drawing takes with its dimension chains.
    const double h = view.ViewRect.IsValid() ? std::abs(view.ViewRect.GetHeight()) : 0;
    // Both the description and the nozzle tables start from this height. A drawing 60 high with
    // borders of 12 and 8 gives 80, and the data then begins at 85. If nothing was drawn, only the
    // borders count.
    SetDataTop(h + view.Border.Top + view.Border.Bottom);
}

void TKP7DocZeichnungVAVer::MakeData(TNLGraphicDocument* ADoc)
{
    if (!K40TempVerteiler())
        return;
    // The description comes first because it goes to the page active now, while the tables after
    // it may run on over further pages.
    MakeDataBlock(ADoc);
    MakeStutzenTables(ADoc);
}

void TKP7DocZeichnungVAVer::MakeDataBlock(TNLGraphicDocument* ADoc)
{
    k40::Ik40Verteiler* ver = K40TempVerteiler();
    k40::Tk40Product* product = K40TempProduct();
    if (!ver || !product)
        return;
    TNLContent* c = ADoc->ActivePage()->Content();
    // The same offset is used for the nozzle tables, so both start level with each other.
    double y = DataTop() + 5;
    DrawCaption(c, cCaptionX, y, 72, cStep, u"Beschreibung"_s);
    c->SetFont(Val2Font());
    // Takes y by reference, so lines written through it and values written directly follow each
    // other in one column.
    const auto line = [&](const QString& AText) {
        c->Text(cTextX, y, TNLAlign::aLeftTop, AText);
        y += cStep;
    };

    // A manifold without a usage value is treated as one with no usage.
    const tdb40::TVerwendung verwendung = ver->GetSVVerwendung() ? ver->GetSVVerwendung()->TypedValue()
                                                                 : tdb40::TVerwendung::veNone;
    const tdb40::TVerteilerTyp typ = ver->GetSVVerteilerTyp()->TypedValue();
    QString text = tdb40::VerwendungText(verwendung);
    // The sanitary type is added only for sanitary use, even if the manifold has a value for it
    // otherwise.
    if (verwendung == tdb40::TVerwendung::veSanitaer && ver->GetSVSanitaerTyp())
        text += u' ' + tdb40::SanitaerTypText(ver->GetSVSanitaerTyp()->TypedValue());
    // The thermal separation follows from the manifold type, yet it is written on the line of the
    // usage.
    if (typ == tdb40::TVerteilerTyp::vtTypQ || typ == tdb40::TVerteilerTyp::vtTypQKessel)
        text += u" Thermisch getrennt"_s;
    line(text);

    text = tdb40::VerteilerTypText(typ);
    // Without a definition the line names the type alone.
    if (tdb40::TCustomVerteilerDef* def = ver->GetSVVerteilerDef()->TypedObject())
        text += u' ' + def->GetName();
    line(text);

    // The pipe type is shown for round-pipe manifolds only, and only if there is a value.
    if (typ == tdb40::TVerteilerTyp::vtRundrohr && ver->GetSVKammerRohrTyp())
        line(tdb40::RohrTypText(ver->GetSVKammerRohrTyp()->TypedValue()));

    const tdb40::TWerkstoffTyp werkstoff = product->GetSVWerkstoffTyp()->TypedValue();
    text = u"Werkstoff  "_s + tdb40::WerkstoffTypText(werkstoff);
    // The surface is named only for steel; for other materials the value is left out even when
    // set.
    if (werkstoff == tdb40::TWerkstoffTyp::wsStahl && ver->GetSVOberflaecheTyp())
        text += u' ' + tdb40::OberflaecheTypText(ver->GetSVOberflaecheTyp()->TypedValue());
    line(text);

    c->Value(cTextX, y, cValueOffset, u"Kammerlänge"_s, product->GetSVKammerLaenge()->TypedValue(), u"0"_s, u" mm"_s);
    y += cStep;
    ProductValues(c, y, product, K40TempModul());
    IsolierungLine(c, y, product);
    if (k40::Tk40KonsoleGrp* konsole = product->GetKonsoleGrp()) {
        const QString bezeichnung = konsole->Bezeichnung();
        // A bracket group without a description gives no line, so no blank one appears at the end
        // of the block.
        if (!bezeichnung.isEmpty()) {
            c->Text(cTextX, y, TNLAlign::aLeftTop, bezeichnung);
            y += cStep;
        }
    }
}

TNLGraphicTable* TKP7DocZeichnungVAVer::CreateStutzenTable()
{
    TNLGraphicTable* t = CreateTable();
    t->TableStyle()->SetFontHeight(3.25);
    t->SetTableOuterBorderWidth(0);
    // The table style supplies the thick frame at the left, right and bottom. The top stays open,
    // since the header stands there without a frame.
    TNLTabStyle* s = t->TableStyle();
    s->SetBorderTopWidth(0);
    s->SetBorderLeftWidth(ThickWidth());
    s->SetBorderRightWidth(ThickWidth());
    s->SetBorderBottomWidth(ThickWidth());
    t->SetHeaderOuterBorderWidth(0);
    TNLTabStyle* h = t->HeaderStyle();
    h->SetBorderTopWidth(0);
    h->SetBorderLeftWidth(0);
    h->SetBorderRightWidth(0);
    h->SetBorderBottomWidth(ThickWidth());
    h->SetFontHeight(2.5);
    // The empty set of font styles makes the captions plain, whatever the header style had before.
    h->SetFontStyle(TFontStyles{});
    // The content has no borders by default. The lines seen in the table are set on single cells
    // by FillStutzenRow and MakeStutzenTable, so a row added in another way would show none.
    TNLTabStyle* c = t->ContentStyle();
    c->SetBorderTopWidth(0);
    c->SetBorderLeftWidth(0);
    c->SetBorderRightWidth(0);
    c->SetBorderBottomWidth(0);
    c->SetFontHeight(3);
    t->SetRowHeight(4.5);
    struct Column {
        const char16_t* caption;
        double width;
        TNLAlign align;
    };
    // The order is binding, because FillStutzenRow addresses the columns by number and the border
    // loops count on ten of them. The widths add up to 181 and must still fit right of the table's
    // start at 91.
    const Column columns[] = {
        {u"Pos", 8, TNLAlign::aRightTop},          {u"Seite", 10, TNLAlign::aLeftTop},
        {u"StutzenTyp", 18, TNLAlign::aLeftTop},   {u"Dimension", 15, TNLAlign::aLeftTop},
        {u"Nenndruck", 15, TNLAlign::aLeftTop},    {u"Armatur", 53, TNLAlign::aLeftTop},
        {u"Spindelhöhe", 15, TNLAlign::aRightTop}, {u"Stutzenhöhe", 17, TNLAlign::aRightTop},
        {u"Kammer", 15, TNLAlign::aLeftTop},       {u"Abstand", 15, TNLAlign::aRightTop},
    };
    for (const Column& col : columns)
        t->AddColumn(col.width, QString::fromUtf16(col.caption))->Style()->SetAlign(col.align);
    return t;
}

void TKP7DocZeichnungVAVer::FillStutzenRow(int32_t ARowIndex, k40::Tk40Stutzen* AStutzen, Tk40StutzenListMode AMode)
{
    TNLTabRow* row = FStutzenTable->GetRows(ARowIndex);
    // Nozzles of the upper and lower lists are placed by their distance. Those of the other lists
    // are placed by position, and only they need the side of the manifold in column 1.
    const bool abstand = AMode == Tk40StutzenListMode::Primary || AMode == Tk40StutzenListMode::Secondary;
    // For nozzles of the automatic list the fitting and spindle height cells stay empty.
    const bool mitArmatur = AMode != Tk40StutzenListMode::Auto;
    const auto set = [&](int32_t ACol, const QString& AText) { row->SetValues(ACol, TValue::FromString(AText)); };
    set(0, AStutzen->GetStutzenNrText());
    set(1, abstand ? QString() : AStutzen->GetVerteilerSeiteText());
    set(2, AStutzen->GetStutzenTypText());
    set(3, AStutzen->GetDimensionText());
    set(4, AStutzen->GetNenndruckText());
    set(5, mitArmatur ? AStutzen->GetArmaturText() + u' ' + AStutzen->ArmaturBeschr() : QString());
    set(6, mitArmatur ? AStutzen->GetSpindelHoheText() : QString());
    set(7, AStutzen->GetIstHoeheText());
    set(8, KP7KammerTypText(AStutzen));
    // A distance keeps the right alignment of its column. A position overrides it in its own cell,
    // so that the text stands at the side it is measured from.
    if (abstand) {
        set(9, AStutzen->GetAbstandText());
    } else {
        const KP7PositionText pos = KP7StutzenPositionText(AStutzen);
        set(9, pos.Text);
        row->GetCell(9)->Style()->SetAlign(pos.Align);
    }
    // Draws the vertical lines of the row: thick at both outer edges, thin between the columns.
    row->GetCell(0)->Style()->SetBorderLeftWidth(ThickWidth());
    for (int32_t c = 1; c < 10; ++c)
        row->GetCell(c)->Style()->SetBorderLeftWidth(ThinWidth());
    row->GetCell(9)->Style()->SetBorderRightWidth(ThickWidth());
}

void TKP7DocZeichnungVAVer::MakeStutzenTable(k40::Tk40StutzenList* AList, const QString& ATitle)
{
    // A missing or empty list leaves no trace in the table, not even its caption; callers may
    // therefore pass null.
    if (!AList || AList->GetStutzenCount() == 0)
        return;
    // Asking for the row at the current count appends a new one, so each list continues below the
    // one before.
    TNLTabRow* caption = FStutzenTable->GetRows(FStutzenTable->RowCount());
    caption->SetValues(0, TValue::FromString(ATitle));
    // The merge counts the cell itself and covers columns 0 to 8. Column 9 remains a cell of its
    // own and needs its own border below.
    caption->GetCell(0)->SetMerge(9);
    caption->GetCell(0)->Style()->SetAlign(TNLAlign::aLeftTop);
    caption->GetCell(9);
    for (int32_t c = 0; c < 10; ++c)
        caption->GetCell(c)->Style()->SetBorderBottomWidth(ThickWidth());
    for (int32_t i = 0; i < AList->GetCount(); ++i) {
        k40::Tk40Stutzen* s = AList->GetListItem(i);
        // Disabled nozzles and end distances aren't shown. Rows are appended by the row count and
        // not by i, so a skipped entry leaves no empty row: of three entries with the second
        // disabled, two rows follow the caption.
        if (!s->SVEnabled()->TypedValue() || s->SVStutzenTyp()->TypedValue() == tdb40::TStutzenTyp::stEndAbstand)
            continue;
        FillStutzenRow(FStutzenTable->RowCount(), s, AList->Mode());
    }
    // The thick line closes the list. The caption was added before, so there is a last row in any
    // case; if all entries were skipped, it is the caption itself.
    TNLTabRow* last = FStutzenTable->GetRows(FStutzenTable->RowCount() - 1);
    for (int32_t c = 0; c < 10; ++c)
        last->GetCell(c)->Style()->SetBorderBottomWidth(ThickWidth());
}

void TKP7DocZeichnungVAVer::MakeStutzenTables(TNLGraphicDocument* ADoc)
{
    // The table of an earlier build is dropped before the new one is created, so a repeated build
    // doesn't append to old rows.
    FStutzenTable.Reset();
    FStutzenTable.Reset(CreateStutzenTable());
    k40::Tk40Product* product = K40TempProduct();
    k40::Tk40AbschnittList* sections = product ? product->GetAbschnittList() : nullptr;
    k40::Tk40Abschnitt* first = sections ? sections->GetFirstAbschnitt() : nullptr;
    // Only the first section is listed. A section that isn't a manifold section has no upper and
    // lower list, but its automatic and extra lists are still shown.
    if (first) {
        auto* ver = dynamic_cast<k40::Ik40VerAbschnitt*>(first);
        MakeStutzenTable(ver ? dynamic_cast<k40::Tk40StutzenList*>(ver->GetPrimaryListIntf()) : nullptr,
                         u"Liste der oberen Stutzen"_s);
        MakeStutzenTable(ver ? dynamic_cast<k40::Tk40StutzenList*>(ver->GetSecondaryListIntf()) : nullptr,
                         u"Liste der unteren Stutzen"_s);
        MakeStutzenTable(first->GetAutoList(), u"Liste mit weitere Stutzen (Auto)"_s);
        MakeStutzenTable(first->GetExtraList(), u"Liste mit weitere Stutzen (Extra)"_s);
    }
    // Without this test a product with no nozzles to list would get a bare header.
    if (FStutzenTable->RowCount() == 0)
        return;
    TNLContent* c = ADoc->ActivePage()->Content();
    const double y = DataTop() + 5;
    // The first page offers less room because of the drawing, but the table ends 1 above the lower
    // edge on each page. At a content height of 162 and y = 85 it gets 76 on the first page, and
    // on later ones 159 from a start of 2; both end at 161.
    PlaceTable(ADoc, FStutzenTable, {91, y, c->Height() - y - 1, 2, c->Height() - 3});
}

NL_REGISTER_CLASS(TKP7DocZeichnung, "KP7.Doc.Zeichnung") {}
NL_REGISTER_CLASS(TKP7DocZeichnungAufbau, "KP7.Doc.Zeichnung.Aufbau") {}
NL_REGISTER_CLASS(TKP7DocZeichnungDraufsicht, "KP7.Doc.Zeichnung.Draufsicht") {}
NL_REGISTER_CLASS(TKP7DocZeichnungDSVer, "KP7.Doc.Zeichnung.DS.Ver") {}
NL_REGISTER_CLASS(TKP7DocZeichnungDSHYS, "KP7.Doc.Zeichnung.DS.HYS") {}
NL_REGISTER_CLASS(TKP7DocZeichnungVorderansicht, "KP7.Doc.Zeichnung.Vorderansicht") {}
NL_REGISTER_CLASS(TKP7DocZeichnungVAVer, "KP7.Doc.Zeichnung.VA.Ver") {}
NL_REGISTER_CLASS(TKP7DocZeichnungVAHYS, "KP7.Doc.Zeichnung.VA.HYS") {}

// Names the same classes as the registrations above; a new sheet has to be added in both places.
void RegisterTypesOfTKP7DocZeichnung()
{
    TypeOf<TKP7DocZeichnung>();
    TypeOf<TKP7DocZeichnungAufbau>();
    TypeOf<TKP7DocZeichnungDraufsicht>();
    TypeOf<TKP7DocZeichnungDSVer>();
    TypeOf<TKP7DocZeichnungDSHYS>();
    TypeOf<TKP7DocZeichnungVorderansicht>();
    TypeOf<TKP7DocZeichnungVAVer>();
    TypeOf<TKP7DocZeichnungVAHYS>();
}

} // namespace kp7
