/*
 * Models the nozzle segments built around a reducer as a set of values, each filled by its own
 * Validate method. The mode and the inputs from product, nozzle and chamber lead to one reducer
 * calculation, and from it follow lengths, diameters, wall, volume, surface, the matrices of both
 * ends, the drawings and the article data. The base class leaves the calculation empty and the two
 * derived kinds override how it is made. An empty calculation is a regular state: sizes become 0
 * or come from the neighbour, and end B falls on end A. Inputs have to pass CheckAbort before they
 * are read.
 */
#include "k40/stutzensegment/Tk40ReduzierungSegment.h"

#include "k40/intf/Ik40AbschnKammerEndeEndbodenVerRR.h"
#include "k40/calculate/StutzenCalcUtils.h"
#include "k40/calculate/Tk40CalcReduzierung.h"
#include "k40/calculate/Tk40CalcRohr.h"
#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/intf/Ik40Kammer.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40Stutzen.h"
#include "nlib/core/RttiHooks.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Node.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/K40Constants.h"
#include "tdb40/types/K40EnumSuperValues.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <algorithm>
#include <numbers>

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40ReduzierungSegment)

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

// The cast is unchecked, so ASender must be a TNLSVDouble. That holds for the Validate methods of
// double values, which are the callers here.
void ReduzSetDouble(TNLSuperValue* ASender, bool& AValid, double AWert)
{
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(AWert);
    AValid = true;
}

} // namespace

// The events name virtual methods, so the value made here for FSVCalcReduzierung runs the
// ValidateCalcReduzierung of the derived kind once the object is complete.
Tk40ReduzierungSegment::Tk40ReduzierungSegment(TNLCustomNode* parent)
    : Tk40StutzenSegment(parent),
      FSVReduzierungModeEnum(new Tk40SVReduzierungModeEnum(
          this, TNLValidateEvent(this, &Tk40ReduzierungSegment::ValidateReduzierungModeEnum))),
      FSVReduzierungMode(new Tk40SVReduzierungMode(
          this, TNLValidateEvent(this, &Tk40ReduzierungSegment::ValidateReduzierungMode), true)),
      FSVCalcReduzierung(new TNLActionSuperValue(this, TNLValidateEvent(this, &Tk40ReduzierungSegment::ValidateCalcReduzierung),
                                                 QStringLiteral("Reduzierung"))),
      FSVMinLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40ReduzierungSegment::ValidateMinLaenge)))
{
}

// Two outcomes must be kept apart: false means the action is not valid yet, while true with a null
// pointer means it is valid and there is no reducer.
bool Tk40ReduzierungSegment::ValidGetCalcReduzierung(Tk40CalcReduzierung*& ACalcReduzierung) const
{
    ACalcReduzierung = nullptr;
    if (FSVCalcReduzierung->IsInvalid())
        return false;
    ACalcReduzierung = CalcReduzierung();
    return true;
}

// Gives null both for an empty value and for an action of another type, and does not look at
// validity. Validate methods therefore call CheckAbort on the action value first.
Tk40CalcReduzierung* Tk40ReduzierungSegment::CalcReduzierung() const
{
    return dynamic_cast<Tk40CalcReduzierung*>(FSVCalcReduzierung->Action());
}

// Takes over ACalc. A calculation that finds no Ik40Product among its parents is deleted and the
// value is set to empty, yet still marked valid. Callers must not use their pointer after this
// call.
void Tk40ReduzierungSegment::SetCalc(TNLActionSuperValue* AValue, bool& AValid, TNLSVAction* ACalc)
{
    if (ACalc && !ACalc->FindParentIntfOrNil<Ik40Product>()) {
        delete ACalc;
        ACalc = nullptr;
    }
    AValue->SetAction(ACalc);
    AValid = true;
}

void Tk40ReduzierungSegment::ValidateReduzierungModeEnum(TNLSuperValue*, bool& AValid)
{
    // The list is built on initialisation or when it is empty; otherwise the entries already there
    // are kept. Clearing first prevents the five modes from appearing twice.
    if (FSVReduzierungModeEnum->IsInit() || FSVReduzierungModeEnum->GetCount() == 0) {
        FSVReduzierungModeEnum->Clear();
        for (Tk40ReduzierungMode mode : {Tk40ReduzierungMode::Konzentrisch, Tk40ReduzierungMode::Exzentrisch0,
                                         Tk40ReduzierungMode::Exzentrisch90, Tk40ReduzierungMode::Exzentrisch180,
                                         Tk40ReduzierungMode::Exzentrisch270})
            FSVReduzierungModeEnum->Add(mode, ReduzierungModeText(mode));
    }
    AValid = true;
}

void Tk40ReduzierungSegment::ValidateReduzierungMode(TNLSuperValue* ASender, bool& AValid)
{
    // Automatic mode means concentric and returns before the list of modes is consulted.
    if (FSVReduzierungMode->AutoMode()) {
        FSVReduzierungMode->SetTypedValue(Tk40ReduzierungMode::Konzentrisch);
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(FSVReduzierungModeEnum))
        return;
    // A mode set by hand is valid only if ValidateContain accepts it against the list.
    AValid = FSVReduzierungModeEnum->ValidateContain(FSVReduzierungMode, false);
}

// Default for a segment without a rule of its own: no reducer, but a valid value, so the values
// that depend on it can be worked out.
void Tk40ReduzierungSegment::ValidateCalcReduzierung(TNLSuperValue*, bool& AValid)
{
    FSVCalcReduzierung->SetAction(nullptr);
    AValid = true;
}

void Tk40ReduzierungSegment::ValidateMinLaenge(TNLSuperValue* ASender, bool& AValid)
{
    Tk40CalcReduzierung* calc = nullptr;
    if (!ValidGetCalcReduzierung(calc))
        return;
    ASender->CheckAbort(FSVCalcReduzierung);
    // No reducer counts as length 0, which is a valid result; ValidateRohrLaenge then leaves the
    // whole target length to the tube.
    ReduzSetDouble(ASender, AValid, calc ? calc->IstLaenge() : 0.0);
}

void Tk40ReduzierungSegment::ValidateDurchmA(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVCalcReduzierung))
        return;
    Tk40CalcReduzierung* calc = CalcReduzierung();
    // Here end A carries the reducer's second diameter. The end face segment uses Durchm1 instead,
    // because its reducer is turned round.
    ReduzSetDouble(ASender, AValid, calc ? calc->Durchm2() : 0.0);
}

void Tk40ReduzierungSegment::ValidateWandstA(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVCalcReduzierung))
        return;
    Tk40CalcReduzierung* calc = CalcReduzierung();
    ReduzSetDouble(ASender, AValid, calc ? calc->Wandst() : 0.0);
}

// In the base the segment is exactly as long as its reducer. The kind with a tube overrides this
// and adds the tube's length.
void Tk40ReduzierungSegment::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVMinLaenge))
        return;
    ReduzSetDouble(ASender, AValid, FSVMinLaenge->TypedValue());
}

void Tk40ReduzierungSegment::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVCalcReduzierung))
        return;
    Tk40CalcReduzierung* calc = CalcReduzierung();
    ReduzSetDouble(ASender, AValid, calc ? calc->LichtesVolumen() : 0.0);
}

void Tk40ReduzierungSegment::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVCalcReduzierung))
        return;
    Tk40CalcReduzierung* calc = CalcReduzierung();
    ReduzSetDouble(ASender, AValid, calc ? calc->AussenFlaeche() : 0.0);
}

// Puts the turn of an eccentric reducer into end A, so that ValidateMatrixB only has to know an
// offset along X. Mode Exzentrisch90 gives pi / 2, Exzentrisch270 gives 3 * pi / 2.
void Tk40ReduzierungSegment::ValidateMatrixA(TNLSuperValue* ASender, bool& AValid)
{
    Tk40StutzenSegment* prev = nullptr;
    if (!ValidGetPrevSegment(prev))
        return;
    // The first segment has no predecessor; the list then holds a null entry and the mode is the
    // only real input.
    if (ASender->CheckAbort({prev ? prev->SVMatrixB() : nullptr, FSVReduzierungMode}))
        return;
    // A chain without a predecessor starts at the identity matrix.
    TNLMatrix3D matrix = prev ? prev->SVMatrixB()->TypedValue() : TNLMatrix3D::Identity();
    double winkel = 0;
    switch (FSVReduzierungMode->TypedValue()) {
    case Tk40ReduzierungMode::Exzentrisch90:
        winkel = std::numbers::pi / 2;
        break;
    case Tk40ReduzierungMode::Exzentrisch180:
        winkel = std::numbers::pi;
        break;
    case Tk40ReduzierungMode::Exzentrisch270:
        winkel = 3 * std::numbers::pi / 2;
        break;
    // Concentric and Exzentrisch0 both end here with angle 0, and the predecessor's matrix is
    // taken over unchanged.
    default:
        break;
    }
    if (winkel != 0)
        matrix = TNLMatrix3D::CreateRotationZ(winkel) * matrix;
    SVMatrixA()->SetTypedValue(matrix);
    AValid = true;
}

// With a length of 70 and an eccentricity of 12, end B lies at (12, 0, 70) relative to end A; in
// the end face segment the sign is negative and it lies at (-12, 0, 70). The new matrix stands on
// the left of the product, as in ValidateMatrixA, and that order must stay the same in both.
void Tk40ReduzierungSegment::ValidateMatrixB(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVCalcReduzierung, SVMatrixA(), SVIstLaenge(), FSVReduzierungMode}))
        return;
    Tk40CalcReduzierung* calc = CalcReduzierung();
    const TNLMatrix3D a = SVMatrixA()->TypedValue();
    // Without a reducer the segment takes up no space, so the next one starts where this one does.
    if (!calc)
        SVMatrixB()->SetTypedValue(a);
    else
        SVMatrixB()->SetTypedValue(
            TNLMatrix3D::CreateTranslation(ExzentrizitaetVorzeichen() * calc->Exzentrizitaet(), 0, SVIstLaenge()->TypedValue()) * a);
    AValid = true;
}

void Tk40ReduzierungSegment::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    AArtikelHandler->AddCalculateArtikel(FSVCalcReduzierung, GetName());
}

// Reads the action without a validity check. While there is no reducer, the general answer of the
// base segment applies.
double Tk40ReduzierungSegment::GetDurchmBeiHoehe(double AHoehe) const
{
    if (Tk40CalcReduzierung* calc = CalcReduzierung())
        return calc->GetDurchmBeiHoehe(AHoehe);
    return Tk40StutzenSegment::GetDurchmBeiHoehe(AHoehe);
}

// The names come in the order in which ValidateReduzierungModeEnum added them. This method does
// not fill the list itself, so it returns nothing while the enum is still empty.
void Tk40ReduzierungSegment::RTTI_Lookup_SVReduzierungMode(QStringList& AList)
{
    AList.clear();
    for (int32_t i = 0; i < FSVReduzierungModeEnum->GetCount(); ++i)
        AList << FSVReduzierungModeEnum->GetItem(i)->Name();
}

// -- the round end face

Tk40RundrohrStirnReduzierSegment::Tk40RundrohrStirnReduzierSegment(TNLCustomNode* parent)
    : Tk40ReduzierungSegment(parent),
      FSVEndbodenRundrohrTyp(new Tk40SVEndbodenRundrohrTyp(
          this, TNLValidateEvent(this, &Tk40RundrohrStirnReduzierSegment::ValidateEndbodenRundrohrTyp)))
{
}

// Copies the end type from the chamber end. An end that does not offer the round-tube interface,
// or no end at all, yields None, and ValidateCalcReduzierung then makes no reducer.
void Tk40RundrohrStirnReduzierSegment::ValidateEndbodenRundrohrTyp(TNLSuperValue* ASender, bool& AValid)
{
    Ik40AbschnKammerEnde* ende = nullptr;
    if (!ValidGetAbschnKammerEndeIntf(ende))
        return;
    Tk40EndbodenRundrohrTyp typ = Tk40EndbodenRundrohrTyp::None;
    if (auto* rr = dynamic_cast<Ik40AbschnKammerEndeEndbodenVerRR*>(ende)) {
        if (ASender->CheckAbort(rr->GetSVEndbodenRundrohrTyp()))
            return;
        typ = rr->GetSVEndbodenRundrohrTyp()->TypedValue();
    }
    FSVEndbodenRundrohrTyp->SetTypedValue(typ);
    AValid = true;
}

// A reducer is made only if the end type asks for one and both a chamber and a dimension exist.
// Each of the other cases sets an empty, valid action, so that FromNext can pass on the
// neighbour's size. The end type is tested first, so the remaining inputs are consulted only when
// they matter.
void Tk40RundrohrStirnReduzierSegment::ValidateCalcReduzierung(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVEndbodenRundrohrTyp))
        return;
    if (FSVEndbodenRundrohrTyp->TypedValue() != Tk40EndbodenRundrohrTyp::Reduzierung) {
        SVCalcReduzierung()->SetAction(nullptr);
        AValid = true;
        return;
    }
    Ik40Kammer* kammer = nullptr;
    // False leaves the value unfinished, whereas a successful call with a null chamber is a final
    // answer and is handled below.
    if (!ValidGetAnschlussKammerIntf(kammer))
        return;
    if (!kammer) {
        SVCalcReduzierung()->SetAction(nullptr);
        AValid = true;
        return;
    }
    Ik40Stutzen* stutzen = Stutzen();
    Ik40Product* product = Product();
    if (ASender->CheckAbort({product->GetSVWerkstoffTyp(), kammer->GetSVHoehe(), stutzen->GetSVDimension(),
                             stutzen->GetSVStutzenTyp(), SVReduzierungMode()}))
        return;
    TCustomDimension* dim = stutzen->GetSVDimension()->TypedObject();
    if (!dim) {
        SVCalcReduzierung()->SetAction(nullptr);
        AValid = true;
        return;
    }
    // A press fitting takes up a small end of up to 10 mm off the nozzle's diameter.
    const double toleranzLow = stutzen->GetSVStutzenTyp()->TypedValue() == TStutzenTyp::stPressfitting ? 10 : 1;
    // The chamber's height is handed over as the second diameter, as the tube is round. The last
    // two arguments are the tolerances: 10 and 1 for a press fitting, 1 and 1 for other nozzle
    // types.
    SetCalc(SVCalcReduzierung(), AValid,
            new Tk40CalcReduzierung(this, product->GetSVWerkstoffTyp()->TypedValue(), SVReduzierungMode()->TypedValue(),
                                    dim->Durchm(), kammer->GetSVHoehe()->TypedValue(), toleranzLow, 1));
}

// Shared by diameter and wall thickness, with ADurchm choosing between them. The reducer has
// priority; its Durchm1 is used because the turned part has that end at end A.
void Tk40RundrohrStirnReduzierSegment::FromNext(TNLSuperValue* ASender, bool& AValid, bool ADurchm)
{
    if (ASender->CheckAbort(SVCalcReduzierung()))
        return;
    if (Tk40CalcReduzierung* calc = CalcReduzierung()) {
        ReduzSetDouble(ASender, AValid, ADurchm ? calc->Durchm1() : calc->Wandst());
        return;
    }
    // Without reducer the end face passes the next segment's size through.
    Tk40StutzenSegment* next = nullptr;
    if (!ValidGetNextSegment(next))
        return;
    // The last segment has no successor, so wert stays null and the result is 0.
    TNLSVDouble* wert = next ? (ADurchm ? next->SVDurchmA() : next->SVWandstA()) : nullptr;
    if (ASender->CheckAbort(wert))
        return;
    ReduzSetDouble(ASender, AValid, wert ? wert->TypedValue() : 0.0);
}

void Tk40RundrohrStirnReduzierSegment::ValidateDurchmA(TNLSuperValue* ASender, bool& AValid) { FromNext(ASender, AValid, true); }
void Tk40RundrohrStirnReduzierSegment::ValidateWandstA(TNLSuperValue* ASender, bool& AValid) { FromNext(ASender, AValid, false); }

void Tk40RundrohrStirnReduzierSegment::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid)
{
    // Reads the length straight from the calculation and does not go through SVMinLaenge as the
    // base does. Without a reducer the end face has length 0.
    if (ASender->CheckAbort(SVCalcReduzierung()))
        return;
    Tk40CalcReduzierung* calc = CalcReduzierung();
    ReduzSetDouble(ASender, AValid, calc ? calc->IstLaenge() : 0.0);
}

// Turning the part round swaps front with back and left with right, so the opposite view is
// requested from the calculation. Views from above and below keep their direction.
TNLGraphicGroup* Tk40RundrohrStirnReduzierSegment::MakeSegmentGraphic(TNLSight ASight, TNLSight ASegmentSight)
{
    TNLGraphicGroup* group = Tk40ReduzierungSegment::MakeSegmentGraphic(ASight, ASegmentSight);
    Tk40CalcReduzierung* calc = CalcReduzierung();
    if (!calc)
        return group;
    // The reducer is drawn turned round: its small end faces away from the chamber.
    TNLSight gespiegelt = TNLSight(0);
    switch (ASegmentSight) {
    case TNLSight::Above:
    case TNLSight::Under:
        gespiegelt = ASegmentSight;
        break;
    case TNLSight::Front:
        gespiegelt = TNLSight::Behind;
        break;
    case TNLSight::Behind:
        gespiegelt = TNLSight::Front;
        break;
    case TNLSight::Left:
        gespiegelt = TNLSight::Right;
        break;
    case TNLSight::Right:
        gespiegelt = TNLSight::Left;
        break;
    default:
        break;
    }
    TNLGraphicGroup* bild = calc->GetGraphic(gespiegelt, KammerBrushID());
    // In side views the half turn puts a drawing from 0 to 70 at -70 to 0, and the move by the
    // length of 70 brings it back to 0 to 70. Swapping the two steps would leave it in the wrong
    // place.
    if (StutzenCalcIsSideSight(ASegmentSight)) {
        bild->RotateDeg(180);
        bild->Move(0, calc->IstLaenge());
    }
    // Front and back views show X in opposite directions, hence the opposite signs. The shift
    // matches the negative sign that ExzentrizitaetVorzeichen gives end B.
    if (SVReduzierungMode()->TypedValue() != Tk40ReduzierungMode::Konzentrisch) {
        if (ASegmentSight == TNLSight::Front)
            bild->Move(-calc->Exzentrizitaet(), 0);
        else if (ASegmentSight == TNLSight::Behind)
            bild->Move(calc->Exzentrizitaet(), 0);
    }
    group->Add(bild);
    return group;
}

void Tk40RundrohrStirnReduzierSegment::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    Tk40CalcReduzierung* calc = CalcReduzierung();
    TOCC_Node* node = AddCalcGraphic3D(AData, calc);
    // This return also guards the use of calc below, which relies on there being no node when
    // there is no calculation.
    if (!node)
        return;
    // The 3D counterpart of the 2D steps: the node is raised by the length and turned by 180
    // degrees, so it fills the same stretch as before. An eccentric part also moves along negative
    // X, as end B does.
    node->SetPosZ(SVIstLaenge()->TypedValue());
    node->SetRotA(180);
    if (SVReduzierungMode()->TypedValue() != Tk40ReduzierungMode::Konzentrisch)
        node->SetPosX(-calc->Exzentrizitaet());
}

// -- after a square connection

Tk40VierkantPostReduzierSegment::Tk40VierkantPostReduzierSegment(TNLCustomNode* parent)
    : Tk40ReduzierungSegment(parent),
      FSVRohrLaenge(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40VierkantPostReduzierSegment::ValidateRohrLaenge))),
      FSVCalcRohr(new TNLActionSuperValue(this, TNLValidateEvent(this, &Tk40VierkantPostReduzierSegment::ValidateCalcRohr)))
{
}

// Same contract as ValidGetCalcReduzierung: true with a null pointer means that no tube is made.
bool Tk40VierkantPostReduzierSegment::ValidGetCalcRohr(Tk40CalcRohr*& ACalcRohr) const
{
    ACalcRohr = nullptr;
    if (FSVCalcRohr->IsInvalid())
        return false;
    ACalcRohr = dynamic_cast<Tk40CalcRohr*>(FSVCalcRohr->Action());
    return true;
}

// The tube gets what the reducer leaves of the target length. A target of 120 and a reducer of 70
// give 50; a target of 60 would give -10 and is raised to 0.
void Tk40VierkantPostReduzierSegment::ValidateRohrLaenge(TNLSuperValue* ASender, bool& AValid)
{
    TNLSVDouble* soll = Stutzen()->GetSVSollPostReduzLaenge();
    if (ASender->CheckAbort({soll, SVMinLaenge()}))
        return;
    ReduzSetDouble(ASender, AValid, std::max(0.0, soll->TypedValue() - SVMinLaenge()->TypedValue()));
}

void Tk40VierkantPostReduzierSegment::ValidateCalcRohr(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVRohrLaenge))
        return;
    // A straight piece of 3 mm or less is not made.
    if (!(FSVRohrLaenge->TypedValue() > 3)) {
        FSVCalcRohr->SetAction(nullptr);
        AValid = true;
        return;
    }
    Ik40Product* product = Product();
    // Product values and diameter are needed only once a tube is certain. SVDurchmA is the
    // reducer's second diameter, so the tube matches the end it adjoins. The reducer must not
    // depend on the tube in return, or the values would wait for each other.
    if (ASender->CheckAbort({product->GetSVWerkstoffTyp(), product->GetSVRohrTyp(), SVDurchmA()}))
        return;
    SetCalc(FSVCalcRohr, AValid,
            new Tk40CalcRohr(this, product->GetSVWerkstoffTyp()->TypedValue(), product->GetSVRohrTyp()->TypedValue(),
                             SVDurchmA()->TypedValue(), FSVRohrLaenge->TypedValue()));
}

void Tk40VierkantPostReduzierSegment::ValidateCalcReduzierung(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Product* product = Product();
    Ik40Stutzen* stutzen = Stutzen();
    if (ASender->CheckAbort({product->GetSVWerkstoffTyp(), product->GetSVRohrTyp(), stutzen->GetSVAnschlussLaenge(),
                             stutzen->GetSVDimDurchm(), SVReduzierungMode()}))
        return;
    // Only the nozzle's diameter is given as a size, with neither a second diameter nor
    // tolerances, unlike the end face segment.
    SetCalc(SVCalcReduzierung(), AValid,
            new Tk40CalcReduzierung(this, product->GetSVWerkstoffTyp()->TypedValue(), SVReduzierungMode()->TypedValue(),
                                    stutzen->GetSVDimDurchm()->TypedValue()));
}

// Adds the lengths the parts really have, not the computed tube length. A part that does not exist
// contributes nothing, so the sum can differ from the target.
void Tk40VierkantPostReduzierSegment::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({SVCalcReduzierung(), FSVCalcRohr}))
        return;
    double laenge = 0;
    if (Tk40CalcReduzierung* calc = CalcReduzierung())
        laenge += calc->IstLaenge();
    if (auto* rohr = dynamic_cast<Tk40CalcRohr*>(FSVCalcRohr->Action()))
        laenge += rohr->IstLaenge();
    ReduzSetDouble(ASender, AValid, laenge);
}

TNLGraphicGroup* Tk40VierkantPostReduzierSegment::MakeSegmentGraphic(TNLSight ASight, TNLSight ASegmentSight)
{
    TNLGraphicGroup* group = Tk40ReduzierungSegment::MakeSegmentGraphic(ASight, ASegmentSight);
    if (Tk40CalcReduzierung* calc = CalcReduzierung()) {
        TNLGraphicGroup* bild = calc->GetGraphic(ASegmentSight, KammerBrushID());
        // The tube lies at the start of the segment and the reducer sits on top of it. Only side
        // views show this, so the other views need no move.
        if (StutzenCalcIsSideSight(ASegmentSight))
            bild->Move(0, FSVRohrLaenge->TypedValue());
        group->Add(bild);
    }
    if (auto* rohr = dynamic_cast<Tk40CalcRohr*>(FSVCalcRohr->Action()))
        group->Add(rohr->GetGraphic(ASegmentSight, FSVRohrLaenge->TypedValue(), KammerBrushID()));
    return group;
}

void Tk40VierkantPostReduzierSegment::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    // The tube stays at the origin, and the reducer's node is raised along Z by the tube length,
    // as in the 2D drawing.
    AddCalcGraphic3D(AData, FSVCalcRohr->Action());
    if (TOCC_Node* node = AddCalcGraphic3D(AData, CalcReduzierung()))
        node->SetPosZ(FSVRohrLaenge->TypedValue());
}

// The base call enters the reducer, then the tube is added as a second entry. Both appear under
// the segment's name.
void Tk40VierkantPostReduzierSegment::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    Tk40ReduzierungSegment::FillArtikelData(AArtikelHandler);
    AArtikelHandler->AddCalculateArtikel(FSVCalcRohr, GetName());
}

namespace {

// Takes the property by forwarding reference, so the temporary returned by c.Property can be
// passed directly. The caption is used for both caption arguments.
template<class P>
P&& AllgemeinMm(P&& p, QStringView caption, int32_t sort)
{
    p.template Attr<CaptionAttribute>(caption, caption)
        .template Attr<CategoryAttribute>(u"Allgemein", 100)
        .template Attr<EditAttribute>(sort)
        .template Attr<FormatAttribute>(u"0.00 mm");
    return std::forward<P>(p);
}

} // namespace

NL_REGISTER_CLASS(Tk40ReduzierungSegment, "K40.StuSeg.Reduzierung")
{
    // The lookup is registered by name, so renaming the method means changing this string as well.
    c.Method(u"RTTI_Lookup_SVReduzierungMode", &Tk40ReduzierungSegment::RTTI_Lookup_SVReduzierungMode);
    using C = Tk40ReduzierungSegment;
    c.Field(u"FSVReduzierungModeEnum", &C::FSVReduzierungModeEnum).IO();
    c.Field(u"FSVReduzierungMode", &C::FSVReduzierungMode).IO();
    c.Field(u"FSVCalcReduzierung", &C::FSVCalcReduzierung).IO();
    c.Field(u"FSVMinLaenge", &C::FSVMinLaenge).IO();
    c.Property(u"SVReduzierungModeEnum", &C::SVReduzierungModeEnum);
    c.Property(u"SVReduzierungMode", &C::SVReduzierungMode)
        .Attr<CaptionAttribute>(u"Variante", u"Variante")
        .Attr<CategoryAttribute>(u"Allgemein", 100)
        .Attr<EditAttribute>(110);
    c.Property(u"SVCalcReduzierung", &C::SVCalcReduzierung).Attr<CaptionAttribute>(u"Reduzierung", u"Reduzierung");
    // The sort numbers leave gaps of ten for derived kinds to use: the tube length of the square
    // kind has 156 and so falls between the reducer length at 150 and the total length at 160.
    AllgemeinMm(c.Property(u"SVMinLaenge", &C::SVMinLaenge), u"Reduzierung Länge", 150);
    AllgemeinMm(c.Property(u"SVDurchmA", &C::SVDurchmA), u"Durchmesser A", 120);
    AllgemeinMm(c.Property(u"SVDurchmB", &C::SVDurchmB), u"Durchmesser B", 130);
    AllgemeinMm(c.Property(u"SVWandstA", &C::SVWandstA), u"Wandstärke", 140);
    AllgemeinMm(c.Property(u"SVIstLaenge", &C::SVIstLaenge), u"Gesamtlänge", 160);
}
NL_REGISTER_CLASS(Tk40RundrohrStirnReduzierSegment, "K40.StuSeg.Reduzierung.RundrohrStirn")
{
    using C = Tk40RundrohrStirnReduzierSegment;
    c.Field(u"FSVEndbodenRundrohrTyp", &C::FSVEndbodenRundrohrTyp).IO();
    c.Property(u"SVEndbodenRundrohrTyp", &C::SVEndbodenRundrohrTyp);
}
NL_REGISTER_CLASS(Tk40VierkantPostReduzierSegment, "K40.StuSeg.Reduzierung.VierkantPost")
{
    using C = Tk40VierkantPostReduzierSegment;
    c.Field(u"FSVRohrLaenge", &C::FSVRohrLaenge).IO();
    c.Field(u"FSVCalcRohr", &C::FSVCalcRohr).IO();
    AllgemeinMm(c.Property(u"SVRohrLaenge", &C::SVRohrLaenge), u"Rohr Laenge", 156);
    c.Property(u"SVCalcRohr", &C::SVCalcRohr);
}

// Registers the reducer calculation's types first, then the base segment before the two kinds
// derived from it, and last the value type that refers to such a segment.
void RegisterTypesOfTk40ReduzierungSegment()
{
    RegisterTypesOfTk40CalcReduzierung();
    TypeOf<Tk40ReduzierungSegment>();
    TypeOf<Tk40RundrohrStirnReduzierSegment>();
    TypeOf<Tk40VierkantPostReduzierSegment>();
    TypeOf<TSVReduzierungSegment>();
}

} // namespace k40
