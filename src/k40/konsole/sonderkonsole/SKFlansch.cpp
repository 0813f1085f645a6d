/*
 * Fills the choice lists of welding-neck flanges and sheet cuts, and draws, measures and books the
 * plates made from them. The two list validators take waiting, material and part groups from the
 * SKUtils helpers and leave their result in the list passed in. The drawing helpers hold no state:
 * they work from plain dimensions and append to the group or solid they are given.
 * SKBlechOutline2D and SKBlechWire halve the same length and width and walk the same contour, so
 * the top view and the wire agree only while both are changed together.
 */
#include "k40/konsole/sonderkonsole/SKFlansch.h"

#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/konsole/sonderkonsole/SKUtils.h"
#include "k40/konsole/sonderkonsole/Tk40Sonderkonsole.h"
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKRohrAusf.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "tdb40/bauteil/TDB40BauteilDivers.h"
#include "tdb40/bauteil/TDB40BauteilFlanschGrp.h"

using namespace nlib;

namespace k40 {

// False also comes back with AValid true when nothing has changed and the list was kept, so a
// caller must read AValid to tell this from waiting.
bool SKValidateFlanschEnum(TNLCustomNode* ANode, TNLSuperValue* ASender, bool& AValid,
                           tdb40::TSVBauVorschweissFlanschEnum* AEnum)
{
    auto* konsole = ANode->FindParentOrNil<Tk40Sonderkonsole>();
    // The execution has to be valid before it is cast below; only then is it known whether there
    // is a tube whose dimension can be waited for.
    if (ASender->CheckAbort({konsole ? konsole->SVSKAusfuehrung() : nullptr})) {
        AValid = false;
        return false;
    }
    auto* rohr = konsole ? dynamic_cast<Tk40SKRohrAusf*>(konsole->SKAusfuehrung()) : nullptr;
    if (!rohr) {
        AEnum->Clear();
        AValid = true;
        return true;
    }
    // The execution is listed again because this guard also decides whether to recompute: a new
    // execution must refill the list even if material and dimension stayed the same.
    if (SKCheckAbort(ASender, AValid, {SKWerkstoffValue(ANode), rohr->SVDimensionLink(), konsole->SVSKAusfuehrung()}))
        return false;
    // Emptied before the material check, so a rejected material leaves no flanges of the former
    // one.
    AEnum->Clear();
    const tdb40::TWerkstoffTyp ws = SKWerkstoff(ANode);
    if (SKRejectWerkstoff(ASender, AValid, ws))
        return true;
    tdb40::TBauFlanschGrp* flanschGrp = SKWerkstoffGrp(SKTDBRoot(ANode), ws).FlanschGrp;
    tdb40::TVorschweissFlanschGrp* grp = flanschGrp ? flanschGrp->VorschweissFlanschGrp() : nullptr;
    tdb40::TCustomDimension* dim = rohr->SVDimensionLink()->TypedObject();
    if (grp && dim) {
        const QString name = dim->GetName();
        // The outer loop fixes the order of the entries: flanges of kind 0 come first, those of
        // kind 5 last. A kind without a list is skipped.
        for (int32_t pn = 0; pn <= 5; ++pn) {
            TNLCustomNode* list = grp->GetPNList(tdb40::TNenndruckTyp(pn));
            if (!list)
                continue;
            list->IterateNodes(
                [&](TNLCustomNode* node) {
                    // Nodes of another type are passed over, and dimensions are matched by name,
                    // not by object.
                    if (auto* flansch = dynamic_cast<tdb40::TBauVorschweissFlansch*>(node))
                        if (flansch->DimName() == name)
                            AEnum->Add(flansch, flansch->GetName());
                },
                true);
        }
    }
    AValid = true;
    return true;
}

void SKValidateBlechzuschnittEnum(TNLCustomNode* ANode, TNLSuperValue* ASender, bool& AValid,
                                  tdb40::TSVBauBlechzuschnittEnum* AEnum)
{
    tdb40::TWerkstoffTyp ws = tdb40::TWerkstoffTyp::wsNone;
    // On false AValid is already set by the helper and must not be overwritten here.
    if (!SKBeginWerkstoffEnum(ANode, ASender, AValid, AEnum, {SKWerkstoffValue(ANode)}, ws))
        return;
    tdb40::TBauDiversGrp* grp = SKWerkstoffGrp(SKTDBRoot(ANode), ws).DiversGrp;
    SKAddParts<tdb40::TBauBlechzuschnitt>(AEnum, {grp ? grp->BlechzuschnittList() : nullptr});
    AValid = true;
}

// Runs counter-clockwise from the left end of the bottom edge, with the point before an arc being
// that arc's start. For 200 x 100 with radius 10 it goes from (-90, -50) to (90, -50), then around
// (90, -40) to (100, -40); the last arc ends at the starting point.
void SKBlechOutline2D(TNLGraphicGroup* AGroup, double AL, double AB, double AR)
{
    TNLPolygon* p = AGroup->AddPolygon();
    const double l = AL / 2;
    const double b = AB / 2;
    if (AR == 0) {
        p->AddRectangle(-l, -b, l, b);
        return;
    }
    p->Add(AR - l, -b);
    p->Add(l - AR, -b);
    p->AddCircle(l - AR, AR - b, AR, 270, 0);
    p->Add(l, b - AR);
    p->AddCircle(l - AR, b - AR, AR, 0, 90);
    p->Add(AR - l, b);
    p->AddCircle(AR - l, b - AR, AR, 90, 180);
    p->Add(-l, AR - b);
    p->AddCircle(AR - l, AR - b, AR, 180, 270);
}

void SKBlechUmriss2D(TNLGraphicGroup* AGroup, const TNLCustomNode* ANode, double AL, double AB, double AR)
{
    TNLGraphicGroup* umriss = AGroup->AddGroup();
    // The brush is set on the sub-group, so AGroup keeps its own. A node without a product has
    // wsNone and gets 21, like steel.
    umriss->SetBrushID(SKWerkstoff(ANode) == tdb40::TWerkstoffTyp::wsEdelstahl ? 22 : 21);
    SKBlechOutline2D(umriss, AL, AB, AR);
}

void SKPlatte2D(TNLGraphicGroup* AGroup, double AHalbeBreite, double AOben, double AUnten)
{
    const double l = AHalbeBreite;
    AGroup->AddPolygon({TNLPoint2d(-l, AOben), TNLPoint2d(l, AOben), TNLPoint2d(l, AUnten), TNLPoint2d(-l, AUnten)});
}

// Measures the upper left corner: for AC 100, AD 50 and AR 10 the arc's centre is (-90, 40), and
// 135 degrees points outwards from it.
void SKEckRadiusMass(TNLGraphicGroup* AMeasure, double AC, double AD, double AR)
{
    if (AR != 0)
        AMeasure->AddRadiusMeasure(AR - AC, AD - AR, AR, 135);
}

// The measured points are where the straight edges meet the roundings, e.g. (-100, 40) to (100,
// 40) for AC 100, AD 50, AR 10. They lie AR inside the outline, which the extra distance takes
// into account.
void SKUmrissMasse(TNLGraphicGroup* AMeasure, double AC, double AD, double AR, int32_t ALevel)
{
    AMeasure->AddMeasure(-AC, AD - AR, AC, AD - AR, ALevel)->SetExtraDist(AR);
    AMeasure->AddMeasure(AC - AR, AD, AC - AR, -AD, ALevel)->SetExtraDist(AR);
}

// The area is that of one plate; the count is passed separately. Two plates of 200 x 100 give
// 20000 mm² with AAnzahl 2.
void SKBlechArtikel(Ik40ArtikelHandler* AArtikelHandler, tdb40::TBauBlechzuschnitt* ABlech, int32_t AAnzahl, double AL,
                    double AB)
{
    const double flaeche = AL * AB;
    if (ABlech && AArtikelHandler && flaeche != 0)
        AArtikelHandler->AddArtikel(ABlech, AAnzahl, TSIValue(flaeche, u"mm²"), QStringLiteral("Blechzuschnitt"),
                                    Tk40ArtikelKind::None);
}

void SKVierBohrungen2D(TNLGraphicGroup* AGroup, const std::array<std::pair<double, double>, 4>& APunkte, double ADurchm)
{
    TNLGraphicGroup* bohrungen = AGroup->AddGroup();
    bohrungen->SetBrushID(4);
    for (const auto& [x, y] : APunkte)
        bohrungen->AddPolygon()->AddCircle(x, y, ADurchm / 2);
}

void SKVierBohrungen3D(TOCC_PrismPart* APart, const std::array<std::pair<double, double>, 4>& APunkte, double ADurchm)
{
    if (ADurchm != 0)
        for (const auto& [x, y] : APunkte)
            APart->AddHole(x, y, ADurchm);
}

// Turning comes before moving, and the offsets depend on it: a cap of 200 x 100 covers x 0 to 100
// and y -200 to 0 after the turn, so moving by (-50, 100) centres it.
void SKEndbodenLage2D(TNLGraphicGroup* AGroup, bool ADrehen, double AB, double AH)
{
    if (ADrehen) {
        AGroup->RotateDeg(-90);
        AGroup->Move(-AH / 2, AB / 2);
    } else
        AGroup->Move(-AB / 2, -AH / 2);
}

void SKAddGespiegelt(TNLGraphicGroup* AGroup, TNLGraphicGroup* AGraphic)
{
    if (!AGraphic)
        return;
    AGroup->Add(AGraphic);
    // Only the added graphic is flipped; what AGroup already holds stays upright.
    AGraphic->Scale(1, -1);
}

// Unlike the polygon, the wire is closed by repeating its first point. An arc is three entries,
// start, centre with radius, end: for 200 x 100 with radius 10 these are (90, -50, 0), (90, -40,
// 10), (100, -40, 0).
void SKBlechWire(TOCC_WiredPart* APart, double AL, double AB, double AR)
{
    const double l = AL / 2;
    const double b = AB / 2;
    if (AR == 0) {
        for (const auto& [x, y] : {std::pair{-l, -b}, std::pair{l, -b}, std::pair{l, b}, std::pair{-l, b}, std::pair{-l, -b}})
            APart->AddWirePoint(x, y, 0);
        return;
    }
    const double r = AR;
    struct P {
        double X, Y, R;
    };
    for (const P& p : {P{r - l, -b, 0}, P{l - r, -b, 0}, P{l - r, r - b, r}, P{l, r - b, 0}, P{l, b - r, 0},
                       P{l - r, b - r, r}, P{l - r, b, 0}, P{r - l, b, 0}, P{r - l, b - r, r}, P{-l, b - r, 0},
                       P{-l, r - b, 0}, P{r - l, r - b, r}, P{r - l, -b, 0}})
        APart->AddWirePoint(p.X, p.Y, p.R);
}

} // namespace k40
