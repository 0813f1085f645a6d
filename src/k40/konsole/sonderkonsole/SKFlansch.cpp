#include "k40/konsole/sonderkonsole/SKFlansch.h"

#include "k40/konsole/sonderkonsole/SKUtils.h"
#include "k40/konsole/sonderkonsole/Tk40Sonderkonsole.h"
#include "k40/konsole/sonderkonsole/ausfuehrung/Tk40SKRohrAusf.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "tdb40/bauteil/TDB40BauteilDivers.h"
#include "tdb40/bauteil/TDB40BauteilFlanschGrp.h"

using namespace nlib;

namespace k40 {

bool SKValidateFlanschEnum(TNLCustomNode* ANode, TNLSuperValue* ASender, bool& AValid,
                           tdb40::TSVBauVorschweissFlanschEnum* AEnum)
{
    auto* konsole = ANode->FindParentOrNil<Tk40Sonderkonsole>();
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
    if (SKCheckAbort(ASender, AValid, {SKWerkstoffValue(ANode), rohr->SVDimensionLink(), konsole->SVSKAusfuehrung()}))
        return false;
    AEnum->Clear();
    const tdb40::TWerkstoffTyp ws = SKWerkstoff(ANode);
    if (SKRejectWerkstoff(ASender, AValid, ws))
        return true;
    tdb40::TBauFlanschGrp* flanschGrp = SKWerkstoffGrp(SKTDBRoot(ANode), ws).FlanschGrp;
    tdb40::TVorschweissFlanschGrp* grp = flanschGrp ? flanschGrp->VorschweissFlanschGrp() : nullptr;
    tdb40::TCustomDimension* dim = rohr->SVDimensionLink()->TypedObject();
    if (grp && dim) {
        const QString name = dim->GetName();
        for (int32_t pn = 0; pn <= 5; ++pn) {
            TNLCustomNode* list = grp->GetPNList(tdb40::TNenndruckTyp(pn));
            if (!list)
                continue;
            list->IterateNodes(
                [&](TNLCustomNode* node) {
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
    if (SKCheckAbort(ASender, AValid, {SKWerkstoffValue(ANode)}))
        return;
    AEnum->Clear();
    AValid = true;
    const tdb40::TWerkstoffTyp ws = SKWerkstoff(ANode);
    if (!SKIsWerkstoffGueltig(ws)) {
        ASender->StrictError(SKUngueltigerWerkstoffText());
        return;
    }
    tdb40::TBauDiversGrp* grp = SKWerkstoffGrp(SKTDBRoot(ANode), ws).DiversGrp;
    TNLCustomNode* list = grp ? grp->BlechzuschnittList() : nullptr;
    for (int32_t i = 0; list && i < list->GetCount(); ++i)
        if (auto* blech = dynamic_cast<tdb40::TBauBlechzuschnitt*>(list->GetItem(i)))
            AEnum->Add(blech, blech->GetName());
}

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
