/*
 * Works out a nozzle segment made of a pipe bend and, where needed, a straight tube in front of
 * it. Values are computed on demand: a validator first asks CheckAbort for its inputs, returns
 * with AValid untouched while one is not ready, and otherwise stores its result and sets AValid.
 * The chain runs from the diameter at end B and the material to the bend series, the bend and its
 * radius, then over three minimum outreaches to the wanted outreach, the tube length and the tube.
 * End-A sizes, length, volume, surface, matrices, drawings and articles are read off these two
 * parts. A bend or tube that does not exist is a null action, which the code reading it has to
 * allow for.
 */
#include "k40/stutzensegment/Tk40BogenSegment.h"

#include "k40/calculate/StutzenCalcUtils.h"
#include "k40/calculate/Tk40CalcBogen.h"
#include "k40/calculate/Tk40CalcRohr.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40Stutzen.h"
#include "nlib/core/RttiHooks.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Node.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"
#include "tdb40/bauteil/TDB40BauteilRohrformteilGrp.h"
#include "tdb40/finder/Tk40FinderWerkstoff.h"
#include "tdb40/param/TDB40ParamValues.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40Position3D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40BogenSegment)

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

// Last step of the validators that yield a number. The cast is unchecked, so ASender has to be a
// TNLSVDouble; call it only from validators bound to such a value.
void BogenSetDouble(TNLSuperValue* ASender, bool& AValid, double AWert)
{
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(AWert);
    AValid = true;
}

// Null as soon as one link of the chain from the root is missing. The callers then reckon with 0
// for each parameter, so the minima can still be computed without a parameter tree.
TTDB40StutzenParamGrp* StutzenParam(TTDBRoot* ARoot)
{
    return ARoot && ARoot->ParamGrp() ? ARoot->ParamGrp()->StutzenParamGrp() : nullptr;
}

} // namespace

// Each value is tied to its own validator here. The three values built with the extra true
// (series, angle, wanted outreach) are the ones whose validators ask AutoMode(), so they can hold
// either a computed or a user's value.
Tk40BogenSegment::Tk40BogenSegment(TNLCustomNode* parent)
    : Tk40StutzenSegment(parent),
      FSVBogenRadiusTypEnum(new TSVBogenRadiusTypEnum(this, TNLValidateEvent(this, &Tk40BogenSegment::ValidateBogenRadiusTypEnum))),
      FSVDefaultBogenRadiusTyp(new TSVBogenRadiusTyp(this, TNLValidateEvent(this, &Tk40BogenSegment::ValidateDefaultBogenRadiusTyp))),
      FSVBogenRadiusTyp(new TSVBogenRadiusTyp(this, TNLValidateEvent(this, &Tk40BogenSegment::ValidateBogenRadiusTyp), true)),
      FSVBogenWinkel(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40BogenSegment::ValidateBogenWinkel), true)),
      FSVMinAusladungDaemmung(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40BogenSegment::ValidateMinAusladungDaemmung))),
      FSVMinAusladungEindringung(
          new TNLSVDouble(this, TNLValidateEvent(this, &Tk40BogenSegment::ValidateMinAusladungEindringung))),
      FSVMinAusladungAnschluss(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40BogenSegment::ValidateMinAusladungAnschluss))),
      FSVMinAusladung(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40BogenSegment::ValidateMinAusladung))),
      FSVSollAusladung(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40BogenSegment::ValidateSollAusladung), true)),
      FSVIstAusladung(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40BogenSegment::ValidateIstAusladung))),
      FSVBogenRadius(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40BogenSegment::ValidateBogenRadius))),
      FSVMinLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40BogenSegment::ValidateMinLaenge))),
      FSVRohrLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40BogenSegment::ValidateRohrLaenge))),
      FSVCalcBogen(new TNLActionSuperValue(this, TNLValidateEvent(this, &Tk40BogenSegment::ValidateCalcBogen))),
      FSVCalcRohr(new TNLActionSuperValue(this, TNLValidateEvent(this, &Tk40BogenSegment::ValidateCalcRohr))),
      FSVPositionC(new Tk40SVPosition3D(this, TNLValidateEvent(this, &Tk40BogenSegment::ValidatePositionC)))
{
}

TNLSuperValue* Tk40BogenSegment::GetSVBogenRadiusTypEnum() const { return FSVBogenRadiusTypEnum; }
TNLSuperValue* Tk40BogenSegment::GetSVDefaultBogenRadiusTyp() const { return FSVDefaultBogenRadiusTyp; }
TNLSuperValue* Tk40BogenSegment::GetSVBogenRadiusTyp() const { return FSVBogenRadiusTyp; }

// Null when there is no action or it is of another class. The accessor does not check that the
// action is up to date; the validators therefore pass FSVCalcBogen through CheckAbort or IsInvalid
// before they use the result.
Tk40CalcBogen* Tk40BogenSegment::CalcBogen() const { return dynamic_cast<Tk40CalcBogen*>(FSVCalcBogen->Action()); }
Tk40CalcRohr* Tk40BogenSegment::CalcRohr() const { return dynamic_cast<Tk40CalcRohr*>(FSVCalcRohr->Action()); }

// Keeps two cases apart: false means the action is not ready and the caller has to wait, while
// true with a null pointer means it is ready but holds no bend.
bool Tk40BogenSegment::ValidGetCalcBogen(Tk40CalcBogen*& ACalcBogen) const
{
    ACalcBogen = nullptr;
    if (FSVCalcBogen->IsInvalid())
        return false;
    ACalcBogen = CalcBogen();
    return true;
}

// Same contract as ValidGetCalcBogen. Here true with null is an ordinary outcome, since
// ValidateCalcRohr sets a null action for a short tube.
bool Tk40BogenSegment::ValidGetCalcRohr(Tk40CalcRohr*& ACalcRohr) const
{
    ACalcRohr = nullptr;
    if (FSVCalcRohr->IsInvalid())
        return false;
    ACalcRohr = CalcRohr();
    return true;
}

// Offers the names from the list that ValidateBogenRadiusTypEnum filled, in its order, so a user
// sees just the series that have a bend for this diameter.
void Tk40BogenSegment::RTTI_Lookup_SVBogenRadiusTyp(QStringList& AList)
{
    AList.clear();
    for (int32_t i = 0; i < FSVBogenRadiusTypEnum->GetCount(); ++i)
        AList << FSVBogenRadiusTypEnum->GetItem(i)->Name();
}

// -- the series and the angle

void Tk40BogenSegment::ValidateBogenRadiusTypEnum(TNLSuperValue* ASender, bool& AValid)
{
    // Collects the series that hold at least one bend fitting the diameter at end B. With bend
    // mode None the list is left empty yet valid, so the values depending on it can go on.
    Ik40Product* product = Product();
    Ik40Stutzen* stutzen = Stutzen();
    if (ASender->CheckAbort({product->GetSVWerkstoffTyp(), stutzen->GetSVBogenMode(), SVDurchmB()}))
        return;
    // Emptied before the material test, so that series found for an earlier diameter or material
    // do not stay in the list when the method returns early.
    FSVBogenRadiusTypEnum->Clear();
    if (stutzen->GetSVBogenMode()->TypedValue() != Tk40BogenMode::None) {
        const TWerkstoffTyp werkstoff = product->GetSVWerkstoffTyp()->TypedValue();
        // Only steel and stainless steel have bends; the list waits for another material.
        if (werkstoff != TWerkstoffTyp::wsStahl && werkstoff != TWerkstoffTyp::wsEdelstahl)
            return;
        TTDBRoot* root = TDBRoot();
        const double durchm = SVDurchmB()->TypedValue();
        for (TBogenRadiusTyp serie : {TBogenRadiusTyp::bt2S, TBogenRadiusTyp::bt3S, TBogenRadiusTyp::bt5S}) {
            // The lambda takes auto* so that the same path to the bend list can be compiled for
            // differing material group types. A missing group gives a null list, which the loop
            // below treats as having no bends.
            TNLCustomNode* liste = WerkstoffList(root ? root->BauteilGrp() : nullptr, werkstoff, [serie](auto* grp) -> TNLCustomNode* {
                TBauRohrformteilGrp* formteile = grp->RohrFormteileGrp();
                TBauBogenGrp* boegen = formteile ? formteile->BogenGrp() : nullptr;
                return boegen ? boegen->GetBogenList(serie) : nullptr;
            });
            // One bend within 1.5 of the wanted diameter is enough and ends the search. For 60.3 a
            // bend of 61.0 fits (0.7 apart), one of 57.0 does not (3.3 apart).
            bool passt = false;
            for (int32_t i = 0; liste && !passt && i < liste->GetCount(); ++i)
                if (auto* bogen = dynamic_cast<TBauBogen*>(liste->GetItem(i)))
                    passt = std::fabs(bogen->Durchm() - durchm) <= 1.5;
            if (passt)
                FSVBogenRadiusTypEnum->Add(serie, BogenRadiusTypText(serie));
        }
    }
    AValid = true;
}

void Tk40BogenSegment::ValidateDefaultBogenRadiusTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVBogenRadiusTypEnum))
        return;
    // The order of the loop is the order of preference: 3S, then 2S, then 5S. A list with 2S and
    // 5S gives 2S; an empty list leaves the preset 3S, so there is a default even without a
    // fitting bend.
    TBogenRadiusTyp typ = TBogenRadiusTyp::bt3S;
    for (TBogenRadiusTyp serie : {TBogenRadiusTyp::bt3S, TBogenRadiusTyp::bt2S, TBogenRadiusTyp::bt5S})
        if (FSVBogenRadiusTypEnum->Contain(serie)) {
            typ = serie;
            break;
        }
    FSVDefaultBogenRadiusTyp->SetTypedValue(typ);
    AValid = true;
}

void Tk40BogenSegment::ValidateBogenRadiusTyp(TNLSuperValue* ASender, bool& AValid)
{
    // In automatic mode the default is taken over without a look at the list, which lets the 3S
    // fallback for an empty list through. A series set by hand is valid only if the list contains
    // it.
    if (FSVBogenRadiusTyp->AutoMode()) {
        if (ASender->CheckAbort(FSVDefaultBogenRadiusTyp))
            return;
        FSVBogenRadiusTyp->SetTypedValue(FSVDefaultBogenRadiusTyp->TypedValue());
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(FSVBogenRadiusTypEnum))
        return;
    AValid = FSVBogenRadiusTypEnum->ValidateContain(FSVBogenRadiusTyp, false);
}

void Tk40BogenSegment::ValidateBogenWinkel(TNLSuperValue*, bool& AValid)
{
    // Degrees. Automatic mode gives a right angle; a manual value is pulled into 0 to 90, so 120
    // becomes 90 and -5 becomes 0. There are no inputs to wait for.
    FSVBogenWinkel->SetTypedValue(FSVBogenWinkel->AutoMode() ? 90.0 : std::clamp(FSVBogenWinkel->TypedValue(), 0.0, 90.0));
    AValid = true;
}

// -- the parts

void Tk40BogenSegment::ValidateCalcBogen(TNLSuperValue* ASender, bool& AValid)
{
    // A change of material, diameter, series or angle leads to a new Tk40CalcBogen instead of an
    // update of the old one, so a pointer from CalcBogen() should not be kept across validations.
    Ik40Product* product = Product();
    if (ASender->CheckAbort({product->GetSVWerkstoffTyp(), SVDurchmB(), FSVBogenRadiusTyp, FSVBogenWinkel}))
        return;
    auto* calc = new Tk40CalcBogen(this, product->GetSVWerkstoffTyp()->TypedValue(), SVDurchmB()->TypedValue(),
                                   FSVBogenRadiusTyp->TypedValue(), FSVBogenWinkel->TypedValue());
    FSVCalcBogen->SetAction(calc);
    AValid = true;
}

void Tk40BogenSegment::ValidateBogenRadius(TNLSuperValue* ASender, bool& AValid)
{
    Tk40CalcBogen* calc = nullptr;
    if (!ValidGetCalcBogen(calc))
        return;
    ASender->CheckAbort(FSVCalcBogen);
    // A bend not found (or no action) has radius 0.
    BogenSetDouble(ASender, AValid, calc ? calc->Radius() : 0.0);
}

void Tk40BogenSegment::ValidateMinLaenge(TNLSuperValue* ASender, bool& AValid)
{
    // The shortest length is the radius alone, because the straight tube may shrink to 0 (see
    // ValidateRohrLaenge) while the bend keeps its size.
    if (ASender->CheckAbort(FSVBogenRadius))
        return;
    BogenSetDouble(ASender, AValid, FSVBogenRadius->TypedValue());
}

// Gives the length of the reducer segment ahead of the bend, which the insulation and penetration
// minima subtract because it already covers part of the way out. False means wait; true with 0
// means there is no such segment or it has no length value.
bool Tk40BogenSegment::ValidGetPreReduzierLaenge(TNLSuperValue* ASender, double& ALaenge)
{
    ALaenge = 0;
    Ik40ReduzierungSegment* pre = nullptr;
    if (!Stutzen()->ValidGetPreReduzierSegmentIntf(pre))
        return false;
    if (!pre)
        return true;
    if (ASender->CheckAbort(pre->GetSVIstLaenge()))
        return false;
    ALaenge = pre->GetSVIstLaenge() ? pre->GetSVIstLaenge()->TypedValue() : 0.0;
    return true;
}

// Outreach needed so that the bend's own pipe insulation clears the product's insulation. With a
// bend diameter of 60, pipe insulation 30, spacing 20, product insulation 100 and a reducer of 50
// it is 60/2 + 30 + 20 + 100 - 50 = 130. The result may turn negative; the maximum over the three
// minima deals with that.
void Tk40BogenSegment::ValidateMinAusladungDaemmung(TNLSuperValue* ASender, bool& AValid)
{
    double a = 0;
    if (!ValidGetPreReduzierLaenge(ASender, a))
        return;
    Ik40Product* product = Product();
    if (ASender->CheckAbort(AValid, {product->GetSVIsolierDicke(), SVDurchmB(), FSVCalcBogen}))
        return;
    TTDB40StutzenParamGrp* param = StutzenParam(TDBRoot());
    const double prozent = param ? param->BogenDaemmung() : 0;
    const double max = param ? param->BogenDaemmungMax() : 0;
    const double raster = param ? param->BogenDaemmungRound() : 0;
    const double abstand = param ? param->BogenAbstandIso() : 0;
    // The pipe insulation of the bend, at most its maximum, rounded to the step (halves to even).
    double c = std::min(SVDurchmB()->TypedValue() * prozent / 100, max);
    if (raster != 0)
        c = std::nearbyint((c + 0.001) / raster) * raster;
    Tk40CalcBogen* calc = CalcBogen();
    const double bogen = calc ? calc->Durchm() : 0.0;
    BogenSetDouble(ASender, AValid, bogen / 2 + c + abstand + product->GetSVIsolierDicke()->TypedValue() - a);
}

// Lets the bend sink into the insulation by a percentage of its radius. Insulation 100, radius 90,
// 20 percent and no reducer give 100 + 90 * 0.8 = 172. Without parameters the percentage is 0 and
// the full radius has to stand outside.
void Tk40BogenSegment::ValidateMinAusladungEindringung(TNLSuperValue* ASender, bool& AValid)
{
    double a = 0;
    if (!ValidGetPreReduzierLaenge(ASender, a))
        return;
    Ik40Product* product = Product();
    if (ASender->CheckAbort(AValid, {product->GetSVIsolierDicke(), SVDurchmB(), FSVBogenRadius}))
        return;
    TTDB40StutzenParamGrp* param = StutzenParam(TDBRoot());
    const double eindringung = param ? param->BogenEindringungIso() : 0;
    BogenSetDouble(ASender, AValid,
                   product->GetSVIsolierDicke()->TypedValue() + FSVBogenRadius->TypedValue() * (1 - eindringung / 100) - a);
}

// The overhang required at the connection plus the radius. Unlike the other two minima, this one
// does not subtract a reducer ahead of the bend.
void Tk40BogenSegment::ValidateMinAusladungAnschluss(TNLSuperValue* ASender, bool& AValid)
{
    TNLSVDouble* ueberstand = Stutzen()->GetSVAnschlussUeberstand();
    if (ASender->CheckAbort({ueberstand, FSVBogenRadius}))
        return;
    BogenSetDouble(ASender, AValid, ueberstand->TypedValue() + FSVBogenRadius->TypedValue());
}

// The largest requirement wins: 130, 172 and 150 give 172. This is also what the wanted outreach
// takes in automatic mode.
void Tk40BogenSegment::ValidateMinAusladung(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVMinAusladungDaemmung, FSVMinAusladungEindringung, FSVMinAusladungAnschluss}))
        return;
    BogenSetDouble(ASender, AValid,
                   std::max({FSVMinAusladungDaemmung->TypedValue(), FSVMinAusladungEindringung->TypedValue(),
                             FSVMinAusladungAnschluss->TypedValue()}));
}

void Tk40BogenSegment::ValidateSollAusladung(TNLSuperValue* ASender, bool& AValid)
{
    if (FSVSollAusladung->AutoMode()) {
        if (ASender->CheckAbort(AValid, {FSVMinAusladung}))
            return;
        BogenSetDouble(ASender, AValid, FSVMinAusladung->TypedValue());
        return;
    }
    // With minima of 130, 172 and 150, a manual 140 is kept although it is below the automatic
    // 172, and a manual 100 is raised to 130.
    if (ASender->CheckAbort({FSVMinAusladung, FSVMinAusladungDaemmung, FSVMinAusladungEindringung, FSVMinAusladungAnschluss}))
        return;
    // A manual outreach is floored at the smallest of the three minima.
    const double kleinste = std::min({FSVMinAusladungDaemmung->TypedValue(), FSVMinAusladungEindringung->TypedValue(),
                                      FSVMinAusladungAnschluss->TypedValue()});
    BogenSetDouble(ASender, AValid, std::max(FSVSollAusladung->TypedValue(), kleinste));
}

// The tube fills what the bend does not reach: offset 10, wanted outreach 172 and radius 90 give
// 92. With a radius of 200 the sum is negative and the length stays at 0.
void Tk40BogenSegment::ValidateRohrLaenge(TNLSuperValue* ASender, bool& AValid)
{
    TNLSVDouble* offset = Stutzen()->GetSVAnschlussOffset();
    if (ASender->CheckAbort({offset, FSVSollAusladung, FSVBogenRadius}))
        return;
    BogenSetDouble(ASender, AValid,
                   std::max(0.0, offset->TypedValue() + FSVSollAusladung->TypedValue() - FSVBogenRadius->TypedValue()));
}

// Built from the parts and not from the wanted value, so it includes the connection offset: 92 +
// 90 = 182 for a wanted 172 with offset 10. If the tube length was cut off at 0, the outreach is
// the radius, which can exceed what was wanted.
void Tk40BogenSegment::ValidateIstAusladung(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVRohrLaenge, FSVBogenRadius}))
        return;
    BogenSetDouble(ASender, AValid, FSVRohrLaenge->TypedValue() + FSVBogenRadius->TypedValue());
}

void Tk40BogenSegment::ValidateCalcRohr(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Product* product = Product();
    if (ASender->CheckAbort({product->GetSVWerkstoffTyp(), product->GetSVRohrTyp(), FSVCalcBogen, FSVRohrLaenge}))
        return;
    // The tube takes its diameter from the bend and not from end B, since the bend may differ from
    // the nominal size by the tolerance of the series search. That is also why there is no tube
    // without a bend.
    Tk40CalcBogen* bogen = CalcBogen();
    // A straight piece of 3 mm or less is not made.
    if (!(FSVRohrLaenge->TypedValue() > 3) || !bogen) {
        FSVCalcRohr->SetAction(nullptr);
        AValid = true;
        return;
    }
    FSVCalcRohr->SetAction(new Tk40CalcRohr(this, product->GetSVWerkstoffTyp()->TypedValue(),
                                            product->GetSVRohrTyp()->TypedValue(), bogen->Durchm(),
                                            FSVRohrLaenge->TypedValue()));
    AValid = true;
}

// -- segment values

void Tk40BogenSegment::ValidateDurchmA(TNLSuperValue* ASender, bool& AValid)
{
    // End A carries the size of the bend itself, which need not equal the diameter at end B.
    // Without a bend it is 0, as is the wall thickness below.
    if (ASender->CheckAbort(FSVCalcBogen))
        return;
    Tk40CalcBogen* calc = CalcBogen();
    BogenSetDouble(ASender, AValid, calc ? calc->Durchm() : 0.0);
}

void Tk40BogenSegment::ValidateWandstA(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVCalcBogen))
        return;
    Tk40CalcBogen* calc = CalcBogen();
    BogenSetDouble(ASender, AValid, calc ? calc->Wandst() : 0.0);
}

void Tk40BogenSegment::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid)
{
    // Length along the axis of end A up to the far side of the bend, not along the arc; the bend
    // angle therefore plays no part. It is the same sum as the actual outreach.
    if (ASender->CheckAbort({FSVBogenRadius, FSVRohrLaenge}))
        return;
    BogenSetDouble(ASender, AValid, FSVBogenRadius->TypedValue() + FSVRohrLaenge->TypedValue());
}

void Tk40BogenSegment::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    // Both actions have to be ready before summing, because a null tube is a valid state and must
    // not be confused with one still to be computed. A part that does not exist adds nothing. The
    // outer surface is summed the same way.
    if (ASender->CheckAbort({FSVCalcBogen, FSVCalcRohr}))
        return;
    double v = 0;
    if (Tk40CalcBogen* bogen = CalcBogen())
        v += bogen->LichtesVolumen();
    if (Tk40CalcRohr* rohr = CalcRohr())
        v += rohr->LichtesVolumen();
    BogenSetDouble(ASender, AValid, v);
}

void Tk40BogenSegment::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVCalcBogen, FSVCalcRohr}))
        return;
    double a = 0;
    if (Tk40CalcBogen* bogen = CalcBogen())
        a += bogen->AussenFlaeche();
    if (Tk40CalcRohr* rohr = CalcRohr())
        a += rohr->AussenFlaeche();
    BogenSetDouble(ASender, AValid, a);
}

// Moves position A along its normal by tube length plus radius and keeps the direction. For a 90
// degree bend this is the corner where the axes of the two ends meet. The distance is right only
// while Normale has length 1.
void Tk40BogenSegment::ValidatePositionC(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({SVPositionA(), FSVBogenRadius, FSVRohrLaenge}))
        return;
    Tk40Position3D c = SVPositionA()->TypedValue();
    const double d = FSVBogenRadius->TypedValue() + FSVRohrLaenge->TypedValue();
    c.Basis = TNLPoint3D(c.Basis.X + c.Normale.X * d, c.Basis.Y + c.Normale.Y * d, c.Basis.Z + c.Normale.Z * d);
    FSVPositionC->SetTypedValue(c);
    AValid = true;
}

// -- placement

void Tk40BogenSegment::ValidateMatrixA(TNLSuperValue* ASender, bool& AValid)
{
    Tk40StutzenSegment* prev = nullptr;
    // Waits until the previous segment is known; having none is allowed and counts as the identity
    // matrix.
    if (!ValidGetPrevSegment(prev))
        return;
    TNLSVMatrix3D* prevB = prev ? prev->SVMatrixB() : nullptr;
    if (ASender->CheckAbort({Stutzen()->GetSVBogenMode(), prevB}))
        return;
    TNLMatrix3D matrix = TNLMatrix3D::Identity();
    const Tk40BogenMode mode = Stutzen()->GetSVBogenMode()->TypedValue();
    // In mode None the segment stays at the identity, whatever the previous segment's end is.
    // Otherwise it starts at that end.
    if (mode != Tk40BogenMode::None) {
        matrix = prevB ? prevB->TypedValue() : TNLMatrix3D::Identity();
        const double winkel = mode == Tk40BogenMode::C90    ? std::numbers::pi / 2
                              : mode == Tk40BogenMode::C180 ? std::numbers::pi
                              : mode == Tk40BogenMode::C270 ? 3 * std::numbers::pi / 2
                                                            : 0.0;
        // The turn stands to the left of the placement, so it acts in the segment's own frame,
        // about its own Z axis, before the previous segment's placement is applied. Swapping the
        // factors would turn the nozzle about the outer Z axis.
        if (winkel != 0)
            matrix = TNLMatrix3D::CreateRotationZ(winkel) * matrix;
    }
    SVMatrixA()->SetTypedValue(matrix);
    AValid = true;
}

void Tk40BogenSegment::ValidateMatrixB(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVCalcBogen, SVMatrixA(), FSVBogenWinkel, FSVIstAusladung}))
        return;
    const TNLMatrix3D a = SVMatrixA()->TypedValue();
    Tk40CalcBogen* calc = CalcBogen();
    // Without a bend end B falls together with end A, so following segments still get a usable
    // start.
    if (!calc) {
        SVMatrixB()->SetTypedValue(a);
        AValid = true;
        return;
    }
    // The outreach less the radius is the tube length again, 182 - 90 = 92. At an angle of 0 the
    // shifts by -r and r cancel, and end B is end A moved by the tube length alone. The order of
    // the factors matters: the turn comes first, then the shift along the tube, then the placement
    // of end A.
    const double r = calc->Radius();
    const double w = FSVBogenWinkel->TypedValue() * std::numbers::pi / 180;
    // The axis turns about the line through (R, 0, 0) parallel to Y, after the straight tube.
    SVMatrixB()->SetTypedValue(TNLMatrix3D::CreateTranslation(-r, 0, 0) * TNLMatrix3D::CreateRotationY(w) *
                               TNLMatrix3D::CreateTranslation(r, 0, 0) *
                               TNLMatrix3D::CreateTranslation(0, 0, FSVIstAusladung->TypedValue() - r) * a);
    AValid = true;
}

// -- drawings, 3-D and articles

TNLGraphicGroup* Tk40BogenSegment::MakeSegmentGraphic(TNLSight ASight, TNLSight ASegmentSight)
{
    // ASegmentSight chooses which picture of the parts is drawn, while ASight is the view of the
    // whole drawing and decides the depth.
    TNLGraphicGroup* group = Tk40StutzenSegment::MakeSegmentGraphic(ASight, ASegmentSight);
    const double rohrLaenge = FSVRohrLaenge->TypedValue();
    if (Tk40CalcBogen* bogen = CalcBogen()) {
        TNLGraphicGroup* bild = bogen->GetGraphic(ASegmentSight, KammerBrushID());
        // Only in a side view does the tube length show, so only there is the bend moved past the
        // tube; seen along the axis both lie on the same spot.
        if (StutzenCalcIsSideSight(ASegmentSight))
            bild->Move(0, rohrLaenge);
        // The depth is taken at the point where the tube ends and the bend starts: position A
        // moved along its normal, turned into the view, with the negated Y rounded to a whole
        // number.
        Tk40Position3D start = SVPositionA()->TypedValue();
        start.Basis = TNLPoint3D(start.Basis.X + start.Normale.X * rohrLaenge, start.Basis.Y + start.Normale.Y * rohrLaenge,
                                 start.Basis.Z + start.Normale.Z * rohrLaenge);
        bild->SetDeep(int32_t(std::lround(-TransformPosition3D(start, ASight).Basis.Y)));
        group->Add(bild);
    }
    // The tube picture is asked for even without a tube, with a null part and the remaining
    // length; only a picture that comes back is added.
    Tk40CalcRohr* rohr = CalcRohr();
    if (TNLGraphicGroup* bild = GetRohrGraphic(ASegmentSight, rohr ? rohr->Rohr() : nullptr, rohrLaenge))
        group->Add(bild);
    return group;
}

void Tk40BogenSegment::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    // The tube stays at the start of the segment and the bend is shifted behind it along Z. The
    // shift uses the length value and so also applies when the tube was too short to be made.
    AddCalcGraphic3D(AData, CalcRohr());
    if (TOCC_Node* node = AddCalcGraphic3D(AData, CalcBogen()))
        node->SetPosZ(FSVRohrLaenge->TypedValue());
}

void Tk40BogenSegment::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    // Hands over the action values and not the calculated objects, with both parts listed under
    // the name of this segment.
    AArtikelHandler->AddCalculateArtikel(FSVCalcBogen, GetName());
    AArtikelHandler->AddCalculateArtikel(FSVCalcRohr, GetName());
}

namespace {

// Puts caption, category with its sort number and the edit attribute on a property, then returns
// the property itself so that further attributes, such as a description, can be chained on.
template<class P>
P&& Inspektor(P&& p, QStringView caption, QStringView kategorie, int32_t sort)
{
    p.template Attr<CaptionAttribute>(caption, caption)
        .template Attr<CategoryAttribute>(kategorie, sort)
        .template Attr<EditAttribute>(0);
    return std::forward<P>(p);
}

// Inspektor plus a display format with two decimals and the unit mm.
template<class P>
P&& InspektorMm(P&& p, QStringView caption, QStringView kategorie, int32_t sort)
{
    Inspektor(std::forward<P>(p), caption, kategorie, sort).template Attr<FormatAttribute>(u"0.00 mm");
    return std::forward<P>(p);
}

} // namespace

NL_REGISTER_CLASS(Tk40BogenSegment, "K40.StuSeg.Bogen")
{
    // Makes the series lookup callable by name; the name ends in that of the property
    // SVBogenRadiusTyp, which it serves.
    c.Method(u"RTTI_Lookup_SVBogenRadiusTyp", &Tk40BogenSegment::RTTI_Lookup_SVBogenRadiusTyp);
    using C = Tk40BogenSegment;
    // The fields are entered under their member names as strings, so renaming a member means
    // adjusting its string here as well.
    c.Field(u"FSVBogenRadiusTypEnum", &C::FSVBogenRadiusTypEnum).IO();
    c.Field(u"FSVDefaultBogenRadiusTyp", &C::FSVDefaultBogenRadiusTyp).IO();
    c.Field(u"FSVBogenRadiusTyp", &C::FSVBogenRadiusTyp).IO();
    c.Field(u"FSVBogenWinkel", &C::FSVBogenWinkel).IO();
    c.Field(u"FSVMinAusladungDaemmung", &C::FSVMinAusladungDaemmung).IO();
    c.Field(u"FSVMinAusladungEindringung", &C::FSVMinAusladungEindringung).IO();
    c.Field(u"FSVMinAusladungAnschluss", &C::FSVMinAusladungAnschluss).IO();
    c.Field(u"FSVMinAusladung", &C::FSVMinAusladung).IO();
    c.Field(u"FSVSollAusladung", &C::FSVSollAusladung).IO();
    c.Field(u"FSVIstAusladung", &C::FSVIstAusladung).IO();
    c.Field(u"FSVBogenRadius", &C::FSVBogenRadius).IO();
    c.Field(u"FSVMinLaenge", &C::FSVMinLaenge).IO();
    c.Field(u"FSVRohrLaenge", &C::FSVRohrLaenge).IO();
    c.Field(u"FSVCalcBogen", &C::FSVCalcBogen).IO();
    c.Field(u"FSVCalcRohr", &C::FSVCalcRohr).IO();
    c.Field(u"FSVPositionC", &C::FSVPositionC).IO();
    c.Property(u"SVBogenRadiusTypEnum", &C::SVBogenRadiusTypEnum);
    c.Property(u"SVDefaultBogenRadiusTyp", &C::SVDefaultBogenRadiusTyp);
    Inspektor(c.Property(u"SVBogenRadiusTyp", &C::SVBogenRadiusTyp), u"Bogenart", u"Allgemein", 100);
    InspektorMm(c.Property(u"SVBogenWinkel", &C::SVBogenWinkel), u"Bogen Winkel", u"Allgemein", 200)
        .Attr<DescriptionAttribute>(u"Werte zwischen 0° und 90° sind möglich.");
    InspektorMm(c.Property(u"SVMinAusladungDaemmung", &C::SVMinAusladungDaemmung), u"Dämmung", u"Min. Ausladung", 200)
        .Attr<DescriptionAttribute>(u"siehe TDB/Parameter/Stutzen:Bogen.Dämmung");
    InspektorMm(c.Property(u"SVMinAusladungEindringung", &C::SVMinAusladungEindringung), u"Eindringung", u"Min. Ausladung", 200)
        .Attr<DescriptionAttribute>(u"siehe TDB/Parameter/Stutzen:Bogen.Eindringung in die Isolierung");
    InspektorMm(c.Property(u"SVMinAusladungAnschluss", &C::SVMinAusladungAnschluss), u"Anschluß", u"Min. Ausladung", 200);
    InspektorMm(c.Property(u"SVMinAusladung", &C::SVMinAusladung), u"Gesamt (Maximum)", u"Min. Ausladung", 200);
    InspektorMm(c.Property(u"SVSollAusladung", &C::SVSollAusladung), u"Soll", u"Ausladung", 300);
    InspektorMm(c.Property(u"SVIstAusladung", &C::SVIstAusladung), u"Ist", u"Ausladung", 300);
    InspektorMm(c.Property(u"SVBogenRadius", &C::SVBogenRadius), u"Bogen Radius", u"Allgemein", 100);
    InspektorMm(c.Property(u"SVMinLaenge", &C::SVMinLaenge), u"Min. Laenge", u"Allgemein", 100);
    InspektorMm(c.Property(u"SVRohrLaenge", &C::SVRohrLaenge), u"Rohr Länge", u"Allgemein", 100);
    c.Property(u"SVCalcBogen", &C::SVCalcBogen);
    c.Property(u"SVCalcRohr", &C::SVCalcRohr);
    c.Property(u"SVPositionC", &C::SVPositionC)
        .Attr<CaptionAttribute>(u"Position C", u"Position C")
        .Attr<CategoryAttribute>(u"DEBUG", 999)
        .Attr<DebugEditAttribute>(0);
}

void RegisterTypesOfTk40BogenSegment()
{
    // The types of the bend calculation go first, then the segment and its link value. The results
    // of TypeOf are dropped; the calls are made for their effect.
    RegisterTypesOfTk40CalcBogen();
    TypeOf<Tk40BogenSegment>();
    TypeOf<TSVBogenSegment>();
}

} // namespace k40
