#pragma once

// What the calculations of a nozzle's end piece share: the side views, the length tolerance of
// prefabricated nozzles, and a part set onto the chamber or built plainly, by the round-tube
// bore of the segment that holds the calculation.

#include "k40/intf/Ik40BohrungRundrohr.h"
#include "k40/intf/Ik40StutzenSegment.h"
#include "nlib/core/ESuperValue.h"
#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40/param/TDB40ParamValues.h"

#include <QString>

#include <cmath>

namespace k40 {

/// The views from the front, behind, left and right, in which parts stacked along the nozzle
/// move up.
inline bool StutzenCalcIsSideSight(nlib::TNLSight ASight)
{
    return ASight == nlib::TNLSight::Front || ASight == nlib::TNLSight::Behind || ASight == nlib::TNLSight::Left ||
           ASight == nlib::TNLSight::Right;
}

/// The length tolerance of prefabricated flanged and threaded nozzles; 0 without database.
inline double StutzenCalcLaengeToleranz()
{
    tdb40::Tk40TDBQuery* query = tdb40::TDBQuery();
    tdb40::TTDBRoot* root = query ? query->TDBRoot() : nullptr;
    tdb40::TTDB40ParamGrp* param = root ? root->ParamGrp() : nullptr;
    tdb40::TTDB40StutzenParamGrp* stutzen = param ? param->StutzenParamGrp() : nullptr;
    return stutzen ? stutzen->FlanschStutzenLaengeToleranz() : 0;
}

/// The round-tube bore of the segment above the calculation: false while the segment cannot
/// tell yet; true with none when it has no such bore (also without segment).
inline bool StutzenCalcBohrung(const nlib::TNLCustomNode* ACalc, Ik40BohrungRundrohr*& ABohrung)
{
    ABohrung = nullptr;
    auto* segment = ACalc->FindParentIntfOrNil<Ik40StutzenSegment>();
    if (!segment)
        return true;
    return segment->ValidGetAnschlussBohrungRundrohr(ABohrung);
}

/// The same, with what a part set onto the chamber needs of the bore: its saddle height on
/// the nozzle's side and the chamber's diameter (0 and `AMitBohrung` false without a bore).
inline bool StutzenCalcBohrung(const nlib::TNLCustomNode* ACalc, bool& AMitBohrung, double& ASattelHoehe,
                               double& AKammerDurchm)
{
    AMitBohrung = false;
    ASattelHoehe = 0;
    AKammerDurchm = 0;
    Ik40BohrungRundrohr* bohrung = nullptr;
    if (!StutzenCalcBohrung(ACalc, bohrung))
        return false;
    if (bohrung) {
        AMitBohrung = true;
        ASattelHoehe = bohrung->GetStutzenSattelHoehe();
        AKammerDurchm = bohrung->GetKammerDurchm();
    }
    return true;
}

/// The part of the length under the assembly: set onto the round chamber when there is a
/// bore, plainly otherwise; the node or none.
inline nlib::TOCC_Node* StutzenCalcPart3D(tdb40::TTDBBauteil* ATeil, nlib::TOCC_Assembly* AParent, double ALaenge,
                                          bool AMitBohrung, double ASattelHoehe, double AKammerDurchm)
{
    if (!ATeil || !AParent)
        return nullptr;
    nlib::TOCC_Node* node = nullptr;
    if (AMitBohrung) {
        // The part set onto the chamber is the difference the part adds last.
        const int32_t vorher = AParent->GetCount();
        if (!ATeil->CreateGraphic3DMitSattel(AParent, node, ALaenge, ASattelHoehe, AKammerDurchm)
            || AParent->GetCount() <= vorher)
            return nullptr;
        return dynamic_cast<nlib::TOCC_Node*>(AParent->GetItem(AParent->GetCount() - 1));
    }
    if (!ATeil->CreateGraphic3D(AParent, node, ALaenge))
        return nullptr;
    return node;
}

} // namespace k40

namespace k40 {

/// The drawing of a straight part of the length under the calculation: none for a length of
/// 0 or no part; plainly when asked, else set onto the round chamber when the segment has a
/// round-tube bore; empty while the segment cannot tell its bore yet.
inline nlib::TNLGraphicGroup* StutzenCalcRohrGraphic(const nlib::TNLCustomNode* ACalc, tdb40::TBauCustomRohr* ARohr,
                                                     nlib::TNLSight ASight, int32_t ABrushID, double ALaenge,
                                                     bool APlain)
{
    auto* group = new nlib::TNLGraphicGroup;
    if (!ARohr || !(ALaenge > 0))
        return group;
    Ik40BohrungRundrohr* bohrung = nullptr;
    if (!APlain && !StutzenCalcBohrung(ACalc, bohrung))
        return group;
    // Right on a round-tube bore the part is cut to the chamber's curve.
    if (bohrung)
        group->Add(ARohr->GetGraphic(ASight, ALaenge, ABrushID, bohrung->GetRundrohrAnschlussTyp(), bohrung->GetKammerDurchm(),
                                     bohrung->GetKammerWandst()));
    else
        group->Add(ARohr->GetGraphic(ASight, ALaenge, ABrushID));
    return group;
}

/// The 3-D part of a straight part of the length, set onto the chamber by the bore unless
/// plain; none for a length of 0, no part, or while the bore is not known yet.
inline nlib::TOCC_Node* StutzenCalcRohr3D(const nlib::TNLCustomNode* ACalc, tdb40::TBauCustomRohr* ARohr,
                                          nlib::TOCC_Assembly* AParent, double ALaenge, bool APlain)
{
    if (!ARohr || !(ALaenge > 0))
        return nullptr;
    bool mitBohrung = false;
    double sattel = 0, kammer = 0;
    if (!APlain && !StutzenCalcBohrung(ACalc, mitBohrung, sattel, kammer))
        return nullptr;
    return StutzenCalcPart3D(ARohr, AParent, ALaenge, mitBohrung, sattel, kammer);
}

/// The prefabricated part on top of a nozzle (socket, oval flange) for the target length, with
/// a tube below it where the part falls short: the part of that length stands alone when it is
/// within 5 mm of it; else the dimension's shortest part, alone when it is not shorter than the
/// target less 5 mm, with a welded standard tube of the part's diameters below it otherwise.
/// `AFind` finds a part by length (0: the shortest), `ATake` is handed the part chosen before
/// the tube is looked for; the tube, or none when the part stands alone. Strict errors `ACode`
/// with `AText` without part, 241 without tube.
template<class TPart, class TFind, class TTake>
tdb40::TBauRohr* StutzenCalcTeilMitRohr(TFind AFind, TTake ATake, tdb40::Tk40TDBQuery* AQuery,
                                        tdb40::TWerkstoffTyp AWerkstoffTyp, double ASollLaenge, int32_t ACode,
                                        const QString& AText)
{
    constexpr double cLaengeToleranz = 5;
    TPart* teil = AQuery ? AFind(ASollLaenge) : nullptr;
    if (teil && std::abs(ASollLaenge - teil->Laenge()) <= cLaengeToleranz) {
        ATake(teil);
        return nullptr;
    }
    teil = AQuery ? AFind(0.0) : nullptr;
    if (!teil)
        throw nlib::ESVError(ACode, AText);
    ATake(teil);
    if (!(teil->Laenge() < ASollLaenge - cLaengeToleranz))
        return nullptr;
    tdb40::TBauRohr* rohr = AQuery->FindRohr(AWerkstoffTyp, tdb40::TRohrTyp::rtGeschNormalwSiederohr, teil->GetDurchm(),
                                             teil->GetInnenDurchm());
    if (!rohr)
        throw nlib::ESVError(241, QStringLiteral("Bauteil \"Rohr\" konnte nicht ermittelt werden."));
    return rohr;
}

} // namespace k40
