/*
 * Determines the sleeve that leads a nozzle through one chamber of a distributor: its length,
 * position, diameter and wall, the two holes in the chamber, and the drawings. The base class
 * finds product, distributor, nozzle and chamber through its parents, and the rule of FSVTempData
 * caches them with the matching sleeve definition. Rules that read these cached pointers check
 * FSVTempData first, because the pointers are filled only there. Actual length, diameter and wall
 * come from the derived classes: one asks a calculation, the other a pipe part linked in the
 * nozzle definition. Diameter and wall then flow back into the base class, which builds the holes
 * from them.
 */
#include "k40/stutzensegment/Tk40Huelse.h"

#include "k40/calculate/Tk40CalcHuelse.h"
#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/intf/Ik40Kammer.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40Stutzen.h"
#include "k40/intf/Ik40StutzenSegment.h"
#include "k40/intf/Ik40Verteiler.h"
#include "k40/stutzensegment/Tk40BohrungVierkant.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValueTRtti.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Node.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/productdef/TDB40ProductDefHuelse.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

NL_INSTANTIATE_LIST_NODE(k40::Tk40Huelse)
NL_INSTANTIATE_LIST_NODE_SUPER_VALUE(k40::Tk40Huelse)

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

// These are the sights in which the drawings below are shifted along the height. In other sights
// the base class draws no holes and the sleeve is not shifted.
bool HuelseIsSideSight(TNLSight ASight)
{
    return ASight == TNLSight::Front || ASight == TNLSight::Behind || ASight == TNLSight::Left || ASight == TNLSight::Right;
}

// The cast is unchecked, so the sender must be a TNLSVDouble. The function also marks the value
// valid, which is why rules call it as their last step, after every abort check.
void HuelseSetDouble(TNLSuperValue* ASender, bool& AValid, double AWert)
{
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(AWert);
    AValid = true;
}

} // namespace

// Each value is tied to its own rule and nothing is computed here. The rules look for parents and
// chamber when they run, so the constructor needs neither.
Tk40Huelse::Tk40Huelse(TNLCustomNode* parent)
    : TNLCustomNode(parent),
      FSVTempData(new TNLSVBoolean(this, TNLValidateEvent(this, &Tk40Huelse::ValidateTempData))),
      FSVSollLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Huelse::ValidateSollLaenge))),
      FSVOffset(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Huelse::ValidateOffset))),
      FSVAbsPosZ(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Huelse::ValidateAbsPosZ))),
      FSVRelPosZ(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Huelse::ValidateRelPosZ))),
      FSVIstLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Huelse::ValidateIstLaenge))),
      FSVDurchm(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Huelse::ValidateDurchm))),
      FSVWandst(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40Huelse::ValidateWandst))),
      FSVBohrung1(new TNLActionSuperValue(this, TNLValidateEvent(this, &Tk40Huelse::ValidateBohrung1))),
      FSVBohrung2(new TNLActionSuperValue(this, TNLValidateEvent(this, &Tk40Huelse::ValidateBohrung2)))
{
}

Tk40Huelse::Tk40Huelse(TNLCustomNode* parent, int32_t AKammerIndex) : Tk40Huelse(parent) { FKammerIndex = AKammerIndex; }

// The index counts from 0 and the shown name from 1: index 0 gives "Hülse Kammer 1".
QString Tk40Huelse::GetName() { return Format(u"Hülse Kammer %d", {FKammerIndex + 1}); }

// Null if the hole has not been built or its rule has cleared the action; callers have to test for
// it.
Tk40Bohrung* Tk40Huelse::Bohrung1() const { return dynamic_cast<Tk40Bohrung*>(FSVBohrung1->Action()); }
Tk40Bohrung* Tk40Huelse::Bohrung2() const { return dynamic_cast<Tk40Bohrung*>(FSVBohrung2->Action()); }

Ik40Product* Tk40Huelse::Product() const { return FindParentIntfOrNil<Ik40Product>(); }

// True guarantees a chamber that is not null. False covers a missing product, a failed lookup and
// an empty result alike, and rules answer it by returning without setting AValid.
bool Tk40Huelse::ValidGetKammer(Ik40Kammer*& AKammer) const
{
    AKammer = nullptr;
    Ik40Product* product = Product();
    return product && product->ValidGetKammerIntf(FKammerIndex, AKammer) && AKammer;
}

// -- rules

void Tk40Huelse::ValidateTempData(TNLSuperValue* ASender, bool& AValid)
{
    // The cached pointers are cleared before anything else, so that an early return below cannot
    // leave definitions from a previous run behind.
    FTempVerteiler = nullptr;
    FTempKammer = nullptr;
    FTempStutzen = nullptr;
    FTempVerteilerDef = nullptr;
    FTempHuelseDefGrp = nullptr;
    FTempHuelseDef = nullptr;
    FTempDurchmesserHuelseDef = nullptr;
    FTempLaengeHuelseDef = nullptr;
    FTempVerteiler = FindParentIntfOrNil<Ik40Verteiler>();
    FTempStutzen = FindParentIntfOrNil<Ik40Stutzen>();
    Ik40Product* product = Product();
    // Without the needed parents the result is false but still valid. Dependent rules therefore go
    // on, find no chamber and no definition, and end at 0.
    if (!FTempVerteiler || !FTempStutzen || !product) {
        FSVTempData->SetTypedValue(false);
        AValid = true;
        return;
    }
    if (!ValidGetKammer(FTempKammer))
        return;
    if (ASender->CheckAbort({FTempVerteiler->GetSVVerteilerDef(), product->GetSVPruefdruck(),
                             FTempStutzen->GetSVStutzenTyp()}))
        return;
    FTempVerteilerDef = FTempVerteiler->GetSVVerteilerDef()->TypedObject();
    // Only these two distributor definitions supply sleeve rules. For any other kind the group
    // stays null, and so do all definitions derived from it.
    if (auto* q = dynamic_cast<TTypQDef*>(FTempVerteilerDef))
        FTempHuelseDefGrp = q->HuelseDef();
    else if (auto* rq = dynamic_cast<TRundrohrQDef*>(FTempVerteilerDef))
        FTempHuelseDefGrp = rq->HuelseDef();
    if (FTempHuelseDefGrp) {
        // Draining and venting nozzles share one sleeve definition; all other nozzle types use the
        // general one.
        const TStutzenTyp typ = FTempStutzen->GetSVStutzenTyp()->TypedValue();
        FTempHuelseDef = typ == TStutzenTyp::stEntleerung || typ == TStutzenTyp::stEntlueftung
                             ? FTempHuelseDefGrp->Entleerung()
                             : FTempHuelseDefGrp->Stutzen();
    }
    if (FTempHuelseDef) {
        FTempDurchmesserHuelseDef = FTempHuelseDef->Durchmesser();
        // Below the limit pressure the rule "from the limit" applies, at or above it the rule
        // "up to the limit": the definitions' rules are paired this way.
        if (TLaengeHuelseDefGrp* laenge = FTempHuelseDef->Laenge())
            FTempLaengeHuelseDef = product->GetSVPruefdruck()->TypedValue() < laenge->Grenzdruck()
                                       ? laenge->AbGrenzdruck()
                                       : laenge->BisGrenzdruck();
    }
    // The flag tells whether a sleeve definition was found. The value is valid in both cases, so
    // dependent rules have to test the pointers themselves and not rely on the abort check for
    // that.
    FSVTempData->SetTypedValue(FTempHuelseDef != nullptr);
    AValid = true;
}

// The sleeve spans the chamber and sticks out on both sides. A chamber height of 100 with
// overhangs of 5 outside and 3 inside gives 108; without a length rule it stays at 100, and
// without a chamber and rule at 0.
void Tk40Huelse::ValidateSollLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVTempData))
        return;
    double laenge = 0;
    if (FTempKammer) {
        if (ASender->CheckAbort(FTempKammer->GetSVHoehe()))
            return;
        laenge = FTempKammer->GetSVHoehe()->TypedValue();
    }
    if (FTempLaengeHuelseDef)
        laenge += FTempLaengeHuelseDef->UeberstandAussen() + FTempLaengeHuelseDef->UeberstandInnen();
    HuelseSetDouble(ASender, AValid, laenge);
}

// Only the outer overhang counts here, since the drawings use it to push the sleeve out beyond the
// chamber edge. It is 0 without a length rule.
void Tk40Huelse::ValidateOffset(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVTempData))
        return;
    HuelseSetDouble(ASender, AValid, FTempLaengeHuelseDef ? FTempLaengeHuelseDef->UeberstandAussen() : 0.0);
}

void Tk40Huelse::ValidateAbsPosZ(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVTempData))
        return;
    double z = 0;
    if (FTempKammer && FTempStutzen) {
        if (ASender->CheckAbort(FTempStutzen->GetSVVerteilerSeite()))
            return;
        const TNLSide seite = FTempStutzen->GetSVVerteilerSeite()->TypedValue();
        // A nozzle on top refers to the upper edge of the chamber, one underneath to the lower
        // edge. Other sides have no reference height and leave the position at 0.
        TNLSVDouble* wert = seite == TNLSide::Above   ? FTempKammer->GetSVHighZ()
                            : seite == TNLSide::Under ? FTempKammer->GetSVLowZ()
                                                      : nullptr;
        if (wert) {
            if (ASender->CheckAbort(wert))
                return;
            z = wert->TypedValue();
        }
    }
    HuelseSetDouble(ASender, AValid, z);
}

// Measures how far the chamber edge lies from the outer edge of the whole product, negative
// towards the inside. On top, an upper edge of 150 with a product height of 200 gives -50;
// underneath, a lower edge at 50 also gives -50. The outermost chamber thus yields 0 and other
// sides keep 0.
void Tk40Huelse::ValidateRelPosZ(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVTempData))
        return;
    double z = 0;
    Ik40Product* product = Product();
    if (FTempKammer && FTempStutzen && product) {
        if (ASender->CheckAbort({product->GetSVKammerHoehe(), FTempStutzen->GetSVVerteilerSeite()}))
            return;
        const TNLSide seite = FTempStutzen->GetSVVerteilerSeite()->TypedValue();
        if (seite == TNLSide::Above) {
            // Each branch checks just the edge it reads, so a nozzle on top does not wait for the
            // lower edge, nor the other way round.
            if (ASender->CheckAbort(FTempKammer->GetSVHighZ()))
                return;
            z = FTempKammer->GetSVHighZ()->TypedValue() - product->GetSVKammerHoehe()->TypedValue();
        } else if (seite == TNLSide::Under) {
            if (ASender->CheckAbort(FTempKammer->GetSVLowZ()))
                return;
            z = -FTempKammer->GetSVLowZ()->TypedValue();
        }
    }
    HuelseSetDouble(ASender, AValid, z);
}

// The base class has no source for these three values and accepts them as they are. The derived
// classes bring their own rules for them.
void Tk40Huelse::ValidateIstLaenge(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Huelse::ValidateDurchm(TNLSuperValue*, bool& AValid) { AValid = true; }
void Tk40Huelse::ValidateWandst(TNLSuperValue*, bool& AValid) { AValid = true; }

// Shared rule of both holes. AValue must be the value whose rule is running, because its action is
// set here while AValid reports on the sender.
void Tk40Huelse::MakeBohrung(TNLSuperValue* ASender, bool& AValid, TNLActionSuperValue* AValue, bool AGegenseite)
{
    Ik40Product* product = Product();
    Ik40Stutzen* stutzen = FindParentIntfOrNil<Ik40Stutzen>();
    Ik40Kammer* kammer = nullptr;
    if (!product || !stutzen) {
        // Clearing the action removes a hole built earlier; the value is then valid and simply
        // empty.
        AValue->SetAction(nullptr);
        AValid = true;
        return;
    }
    if (!ValidGetKammer(kammer))
        return;
    // Diameter and wall of the sleeve are among the inputs, so the hole is built only once the
    // derived class has determined them. Those rules must therefore not read the holes in turn, or
    // they would depend on themselves.
    if (ASender->CheckAbort(AValid, {product->GetSVWerkstoffTyp(), kammer->GetSVBreite(), kammer->GetSVHoehe(),
                                     kammer->GetSVWandst(), stutzen->GetSVVerteilerSeite(), FSVDurchm, FSVWandst}))
        return;
    TNLSide seite = stutzen->GetSVVerteilerSeite()->TypedValue();
    // The second hole lies in the opposite wall: above becomes under and under becomes above. A
    // side other than these two is kept, so both holes then get the same one.
    if (AGegenseite)
        seite = seite == TNLSide::Above ? TNLSide::Under : seite == TNLSide::Under ? TNLSide::Above : seite;
    AValue->SetAction(new Tk40BohrungVierkantHuelse(this, FKammerIndex, seite, product->GetSVWerkstoffTyp()->TypedValue(),
                                                    kammer->GetSVBreite()->TypedValue(), kammer->GetSVHoehe()->TypedValue(),
                                                    kammer->GetSVWandst()->TypedValue(), FSVDurchm->TypedValue(),
                                                    FSVWandst->TypedValue()));
    AValid = true;
}

void Tk40Huelse::ValidateBohrung1(TNLSuperValue* ASender, bool& AValid) { MakeBohrung(ASender, AValid, FSVBohrung1, false); }
void Tk40Huelse::ValidateBohrung2(TNLSuperValue* ASender, bool& AValid) { MakeBohrung(ASender, AValid, FSVBohrung2, true); }

// -- drawings and cut-outs

TNLGraphicGroup* Tk40Huelse::DoCreateGraphic(TNLSight ASight)
{
    // The result is never null. Without a chamber, or in a sight that is not from the side,
    // callers get an empty group which they can still move and add to.
    auto* group = new TNLGraphicGroup;
    Ik40Kammer* kammer = nullptr;
    if (!HuelseIsSideSight(ASight) || !ValidGetKammer(kammer))
        return group;
    if (Tk40Bohrung* b1 = Bohrung1())
        group->Add(b1->CreateGraphic(ASight, 24));
    if (Tk40Bohrung* b2 = Bohrung2()) {
        TNLGraphicGroup* bild = b2->CreateGraphic(ASight, 24);
        // The second hole is drawn at the opposite wall, one chamber height further down less the
        // wall thickness: height 100 and wall 5 shift it by -95.
        bild->Move(0, kammer->GetSVWandst()->TypedValue() - kammer->GetSVHoehe()->TypedValue());
        group->Add(bild);
    }
    return group;
}

TNLGraphicGroup* Tk40Huelse::CreateGraphic(TNLSight ASight, int32_t)
{
    TNLGraphicGroup* group = DoCreateGraphic(ASight);
    // DoCreateGraphic draws relative to the edge of the sleeve's own chamber. The shift to that
    // chamber's place in the product is added afterwards, for these two sights only.
    if (ASight == TNLSight::Front || ASight == TNLSight::Behind)
        group->Move(0, FSVRelPosZ->TypedValue());
    return group;
}

void Tk40Huelse::AddKammerSubtrahend(TOCC_Assembly* AParent, int32_t AKammerIndex)
{
    Ik40Kammer* kammer = nullptr;
    // A sleeve cuts only the chamber it belongs to; a call for a different index leaves the
    // assembly untouched.
    if (AKammerIndex != FKammerIndex || !ValidGetKammer(kammer))
        return;
    // The largest inner radius of the chamber serves as the overlap for both cutting bodies, and
    // the placing of the first one has to include the same amount.
    const double overlap = kammer->GetSVMaxRadiusInnen()->TypedValue();
    if (Tk40Bohrung* b1 = Bohrung1())
        if (TOCC_Node* node = b1->CreateGraphic3D(AParent, overlap)) {
            // The first body starts above the chamber and is turned over so that it points back
            // down. With height 100 and overlap 8 it sits at 108. The second body stays where it
            // was created.
            node->SetPosZ(kammer->GetSVHoehe()->TypedValue() + overlap);
            node->SetRotA(180);
        }
    if (Tk40Bohrung* b2 = Bohrung2())
        b2->CreateGraphic3D(AParent, overlap);
}

// -- the standard sleeve

Tk40StandardHuelse::Tk40StandardHuelse(TNLCustomNode* parent) : Tk40Huelse(parent) { Create(); }
Tk40StandardHuelse::Tk40StandardHuelse(TNLCustomNode* parent, int32_t AKammerIndex) : Tk40Huelse(parent, AKammerIndex)
{
    Create();
}

// Called by both constructors after the base part is complete. Every way of constructing the
// object must pass through here, as the other methods use FSVCalcHuelse without testing the
// pointer.
void Tk40StandardHuelse::Create()
{
    FSVCalcHuelse = new TNLActionSuperValue(this, TNLValidateEvent(this, &Tk40StandardHuelse::ValidateCalcHuelse));
}

void Tk40StandardHuelse::ValidateCalcHuelse(TNLSuperValue* ASender, bool& AValid)
{
    // This check has to come before the first use of the Temp getters, since the rule behind it
    // fills what they return.
    if (ASender->CheckAbort(SVTempData()))
        return;
    Ik40Product* product = Product();
    auto* anschluss = FindParentIntfOrNil<Ik40StuAnschluss>();
    if (!TempVerteiler() || !product || !anschluss) {
        // With no distributor, product or connection there is nothing to look up. The emptied
        // action makes FromCalc deliver 0 for length, diameter and wall.
        FSVCalcHuelse->SetAction(nullptr);
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(AValid, {product->GetSVWerkstoffTyp(), product->GetSVRohrTyp(), anschluss->GetSVStutzenDurchm(),
                                     SVSollLaenge()}))
        return;
    // Without sleeve rules the sleeve is looked up without allowance, minimum or tolerance.
    TDurchmesserHuelseDef* durchm = TempDurchmesserHuelseDef();
    TLaengeHuelseDefGrp* laenge = TempHuelseDef() ? TempHuelseDef()->Laenge() : nullptr;
    // The allowance is added to the nozzle diameter here, so 60 with an allowance of 3 is passed
    // on as 63. The minimum diameter travels separately and is not applied at this point. The
    // length handed over is the target length; the actual one is read back from the calculation.
    FSVCalcHuelse->SetAction(new Tk40CalcHuelse(
        this, product->GetSVWerkstoffTyp()->TypedValue(), product->GetSVRohrTyp()->TypedValue(),
        anschluss->GetSVStutzenDurchm()->TypedValue() + (durchm ? durchm->Zugabe() : 0.0),
        durchm ? durchm->MindestDurchm() : 0.0, SVSollLaenge()->TypedValue(), laenge ? laenge->Toleranz() : 0.0));
    AValid = true;
}

// AWhich selects the result: 0 the length, 1 the diameter, anything else the wall. AValue has to
// be the value whose rule is running. With no calculation the result is 0 and counts as valid.
void Tk40StandardHuelse::FromCalc(TNLSuperValue* ASender, bool& AValid, TNLSVDouble* AValue, int AWhich)
{
    if (ASender->CheckAbort(FSVCalcHuelse))
        return;
    auto* calc = dynamic_cast<Tk40CalcHuelse*>(FSVCalcHuelse->Action());
    double wert = 0;
    if (calc)
        wert = AWhich == 0 ? calc->IstLaenge() : AWhich == 1 ? calc->IstDurchm() : calc->IstWandst();
    AValue->SetTypedValue(wert);
    AValid = true;
}

void Tk40StandardHuelse::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid) { FromCalc(ASender, AValid, SVIstLaenge(), 0); }
void Tk40StandardHuelse::ValidateDurchm(TNLSuperValue* ASender, bool& AValid) { FromCalc(ASender, AValid, SVDurchm(), 1); }
void Tk40StandardHuelse::ValidateWandst(TNLSuperValue* ASender, bool& AValid) { FromCalc(ASender, AValid, SVWandst(), 2); }

TNLGraphicGroup* Tk40StandardHuelse::DoCreateGraphic(TNLSight ASight)
{
    // The base class contributes the holes, and the sleeve is added to the same group after them.
    TNLGraphicGroup* group = Tk40Huelse::DoCreateGraphic(ASight);
    if (auto* calc = dynamic_cast<Tk40CalcHuelse*>(FSVCalcHuelse->Action())) {
        TNLGraphicGroup* bild = calc->GetGraphic(ASight);
        if (HuelseIsSideSight(ASight))
            bild->Move(0, SVOffset()->TypedValue() - SVIstLaenge()->TypedValue());
        group->Add(bild);
    }
    return group;
}

void Tk40StandardHuelse::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    auto* calc = dynamic_cast<Tk40CalcHuelse*>(FSVCalcHuelse->Action());
    TOCC_Node* node = nullptr;
    // A sleeve whose part was not found has no node to place.
    if (calc && calc->CreateGraphic3D(AData.CurAssembly(), node) && node)
        node->SetPosZ(SVRelPosZ()->TypedValue() - SVIstLaenge()->TypedValue() + SVOffset()->TypedValue());
}

void Tk40StandardHuelse::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    AArtikelHandler->AddCalculateArtikel(FSVCalcHuelse, GetName());
}

// -- the sleeve of an automatic nozzle

Tk40AutoStutzenHuelse::Tk40AutoStutzenHuelse(TNLCustomNode* parent) : Tk40Huelse(parent) { Create(); }
Tk40AutoStutzenHuelse::Tk40AutoStutzenHuelse(TNLCustomNode* parent, int32_t AKammerIndex)
    : Tk40Huelse(parent, AKammerIndex)
{
    Create();
}

// Both constructors come through here, since the link must exist before the rules for diameter and
// wall or the drawings read it.
void Tk40AutoStutzenHuelse::Create()
{
    FSVBauHuelseLink = new TSVBauCustomRohrLink(this, TNLValidateEvent(this, &Tk40AutoStutzenHuelse::ValidateBauHuelseLink));
}

void Tk40AutoStutzenHuelse::ValidateBauHuelseLink(TNLSuperValue* ASender, bool& AValid)
{
    auto* stutzen = FindParentIntfOrNil<Ik40Stutzen>();
    if (!stutzen) {
        FSVBauHuelseLink->SetTypedObject(nullptr);
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(AValid, {stutzen->GetSVAutoStutzenDefLink()}))
        return;
    auto* def = dynamic_cast<TTypQDurchfAutoStuDef*>(stutzen->GetSVAutoStutzenDefLink()->TypedObject());
    TBauCustomRohr* teil = nullptr;
    // A nozzle definition of another type is reported as an error, yet the link still becomes
    // valid with no part. A definition whose linked part is not such a pipe ends the same way, but
    // without a message. Diameter and wall are then 0.
    if (!def)
        ASender->Error(101, QStringLiteral("Stutzendefinition konnte nicht ermittelt werden."));
    else
        teil = dynamic_cast<TBauCustomRohr*>(def->HuelseLink()->TypedObject());
    FSVBauHuelseLink->SetTypedObject(teil);
    AValid = true;
}

// The length is the plain height of a chamber, without overhangs. That chamber is supplied by the
// nozzle and not looked up through FKammerIndex, so it does not follow the sleeve's own index.
void Tk40AutoStutzenHuelse::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid)
{
    auto* stutzen = FindParentIntfOrNil<Ik40Stutzen>();
    Ik40Kammer* kammer = nullptr;
    if (!stutzen) {
        HuelseSetDouble(ASender, AValid, 0);
        return;
    }
    if (!stutzen->ValidGetAufsatzKammerIntf(kammer))
        return;
    // The lookup can succeed without yielding a chamber. The height is then not checked, and the
    // length becomes 0.
    if (kammer && ASender->CheckAbort(kammer->GetSVHoehe()))
        return;
    HuelseSetDouble(ASender, AValid, kammer ? kammer->GetSVHoehe()->TypedValue() : 0.0);
}

void Tk40AutoStutzenHuelse::ValidateDurchm(TNLSuperValue* ASender, bool& AValid)
{
    // The link has to be determined before its part is read; an empty link gives 0 here and in the
    // wall rule. Both results feed the holes of the base class.
    if (ASender->CheckAbort(FSVBauHuelseLink))
        return;
    TBauCustomRohr* teil = FSVBauHuelseLink->TypedObject();
    HuelseSetDouble(ASender, AValid, teil ? teil->GetDurchm() : 0.0);
}

void Tk40AutoStutzenHuelse::ValidateWandst(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVBauHuelseLink))
        return;
    TBauCustomRohr* teil = FSVBauHuelseLink->TypedObject();
    HuelseSetDouble(ASender, AValid, teil ? teil->Wandst() : 0.0);
}

// The base drawing is not called, so the holes do not appear here, only the pipe part itself.
TNLGraphicGroup* Tk40AutoStutzenHuelse::DoCreateGraphic(TNLSight ASight)
{
    auto* group = new TNLGraphicGroup;
    if (TBauCustomRohr* teil = FSVBauHuelseLink->TypedObject()) {
        TNLGraphicGroup* bild = teil->GetGraphic(ASight, SVIstLaenge()->TypedValue(), 23);
        // The drawing is lowered by the full length, so 100 gives -100. There is no overhang to
        // add, unlike with the standard sleeve. The part may return no drawing, hence the test
        // before moving and adding.
        if (bild && HuelseIsSideSight(ASight))
            bild->Move(0, -SVIstLaenge()->TypedValue());
        if (bild)
            group->Add(bild);
    }
    return group;
}

void Tk40AutoStutzenHuelse::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    TBauCustomRohr* teil = FSVBauHuelseLink->TypedObject();
    TOCC_Node* node = nullptr;
    // The three tests run in this order because the node is filled by the creation call. If no
    // part is linked or no body results, nothing is placed or coloured.
    if (!teil || !teil->CreateGraphic3D(AData.CurAssembly(), node, SVIstLaenge()->TypedValue()) || !node)
        return;
    node->SetPosZ(-SVIstLaenge()->TypedValue());
    node->SetColor(WerkstoffTypColor(teil->WerkstoffTyp()));
}

// The values and the chamber index are registered as fields with IO. The cached definitions appear
// as properties only, since ValidateTempData works them out anew.
NL_REGISTER_CLASS(Tk40Huelse, "K40.Huelse")
{
    using C = Tk40Huelse;
    c.Field(u"KammerIndex", &C::FKammerIndex).IO();
    c.Field(u"FSVTempData", &C::FSVTempData).IO();
    c.Field(u"FSVSollLaenge", &C::FSVSollLaenge).IO();
    c.Field(u"FSVOffset", &C::FSVOffset).IO();
    c.Field(u"FSVAbsPosZ", &C::FSVAbsPosZ).IO();
    c.Field(u"FSVRelPosZ", &C::FSVRelPosZ).IO();
    c.Field(u"FSVIstLaenge", &C::FSVIstLaenge).IO();
    c.Field(u"FSVDurchm", &C::FSVDurchm).IO();
    c.Field(u"FSVWandst", &C::FSVWandst).IO();
    c.Field(u"FSVBohrung1", &C::FSVBohrung1).IO();
    c.Field(u"FSVBohrung2", &C::FSVBohrung2).IO();
    c.Property(u"KammerIndex", &C::KammerIndex);
    c.Property(u"SVTempData", &C::SVTempData);
    c.Property(u"SVSollLaenge", &C::SVSollLaenge);
    c.Property(u"SVOffset", &C::SVOffset);
    c.Property(u"SVAbsPosZ", &C::SVAbsPosZ);
    c.Property(u"SVRelPosZ", &C::SVRelPosZ);
    c.Property(u"SVIstLaenge", &C::SVIstLaenge);
    c.Property(u"SVDurchm", &C::SVDurchm);
    c.Property(u"SVWandst", &C::SVWandst);
    c.Property(u"SVBohrung1", &C::SVBohrung1);
    c.Property(u"SVBohrung2", &C::SVBohrung2);
    c.Property(u"Bohrung1", &C::Bohrung1);
    c.Property(u"Bohrung2", &C::Bohrung2);
    c.Property(u"TempVerteilerDef", &C::TempVerteilerDef);
    c.Property(u"TempHuelseDefGrp", &C::TempHuelseDefGrp);
    c.Property(u"TempHuelseDef", &C::TempHuelseDef);
    c.Property(u"TempDurchmesserHuelseDef", &C::TempDurchmesserHuelseDef);
    c.Property(u"TempLaengeHuelseDef", &C::TempLaengeHuelseDef);
}
NL_REGISTER_CLASS(Tk40StandardHuelse, "K40.Huelse.Standard")
{
    using C = Tk40StandardHuelse;
    c.Field(u"FSVCalcHuelse", &C::FSVCalcHuelse).IO();
    c.Property(u"SVCalcHuelse", &C::SVCalcHuelse);
}
// The two variants bring no registered fields of their own; their names set them apart from the
// standard sleeve.
NL_REGISTER_CLASS(Tk40VierkantHuelse, "K40.Huelse.Standard.Vierkant") {}
NL_REGISTER_CLASS(Tk40RundrohrHuelse, "K40.Huelse.Standard.Rundrohr") {}
NL_REGISTER_CLASS(Tk40AutoStutzenHuelse, "K40.Huelse.AutoStutzen")
{
    using C = Tk40AutoStutzenHuelse;
    c.Field(u"FSVBauHuelseLink", &C::FSVBauHuelseLink).IO();
    c.Property(u"SVBauHuelseLink", &C::SVBauHuelseLink);
}
NL_REGISTER_CLASS(Tk40SVHuelseList, "K40.Huelse") {}

void RegisterTypesOfTk40Huelse()
{
    // The calculation's types come first, then the base class ahead of the classes derived from
    // it, and the list type last.
    RegisterTypesOfTk40CalcHuelse();
    TypeOf<Tk40Huelse>();
    TypeOf<Tk40StandardHuelse>();
    TypeOf<Tk40VierkantHuelse>();
    TypeOf<Tk40RundrohrHuelse>();
    TypeOf<Tk40AutoStutzenHuelse>();
    TypeOf<Tk40SVHuelseList>();
}

} // namespace k40
