/*
 * Works out the values of a nozzle's valve segment and draws its 2-D symbol. The hub is
 * FSVCalcArmatur: the action it holds supplies the valve, its sizes, the reach of its operating
 * element and the picture, and the other values are read from it. A validate method fills its own
 * value and sets AValid; where it needs other values it checks those first and returns early if
 * the check aborts. The simple segment supplies the action in a chain: enabled, then the list of
 * standards, then the chosen standard, then the action, from which existence and state follow.
 */
#include "k40/stutzensegment/Tk40ArmaturSegment.h"

#include "k40/calculate/Tk40CalcArmatur.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40Stutzen.h"
#include "k40/intf/Ik40VerAbschnitt.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValueT.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/TNLMatrix3D.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40ArmaturGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/armatur/TDB40Armatur.h"
#include "tdb40/armatur/TDB40ArmaturGrpStandard.h"
#include "tdb40/armatur/TDB40Bedienelement.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <cmath>
#include <numbers>

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40ArmaturSegment)

using namespace nlib;
using tdb40::TSchaltrichtung;
using tdb40::TStutzenTyp;

namespace k40 {

namespace {

// The cast yields null both for an empty action value and for an action of another kind, so
// callers need only one pointer test for both cases.
Tk40CalcArmatur* CalcOf(const TNLActionSuperValue* AValue) { return dynamic_cast<Tk40CalcArmatur*>(AValue->Action()); }

} // namespace

// Each value is bound to its validate method by member pointer. Most of these methods are virtual,
// and a pointer to a virtual member calls the override of the actual object, so a derived class
// changes a value's rule by overriding the method and needs no new binding. The handlers for the
// length and for matrix A are overrides of the base segment and are not bound here.
Tk40ArmaturSegment::Tk40ArmaturSegment(TNLCustomNode* parent)
    : Tk40StutzenSegment(parent),
      FSVEnabled(new TNLSVBoolean(this, TNLValidateEvent(this, &Tk40ArmaturSegment::ValidateEnabled))),
      FSVExists(new TNLSVBoolean(this, TNLValidateEvent(this, &Tk40ArmaturSegment::ValidateExists))),
      FSVArmaturState(new TSVArmaturState(this, TNLValidateEvent(this, &Tk40ArmaturSegment::ValidateArmaturState))),
      FSVCalcArmatur(new TNLActionSuperValue(this, TNLValidateEvent(this, &Tk40ArmaturSegment::ValidateCalcArmatur))),
      FSVSchaltRichtung(new TSVSchaltrichtung(this, TNLValidateEvent(this, &Tk40ArmaturSegment::ValidateSchaltRichtung), true)),
      FSVGedreht(new TNLSVBoolean(this, TNLValidateEvent(this, &Tk40ArmaturSegment::ValidateGedreht))),
      FSVBedienElemLinks(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40ArmaturSegment::ValidateBedienElemLinks))),
      FSVBedienElemRechts(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40ArmaturSegment::ValidateBedienElemRechts))),
      FSVBedienElemUnten(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40ArmaturSegment::ValidateBedienElemUnten))),
      FSVAusladungMin(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40ArmaturSegment::ValidateAusladungMin))),
      FSVAusladungMax(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40ArmaturSegment::ValidateAusladungMax))),
      FSVArmaturBreite(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40ArmaturSegment::ValidateArmaturBreite))),
      FSVArmaturHoehe(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40ArmaturSegment::ValidateArmaturHoehe))),
      FSVSpindelhoehe(new TNLSVDouble(this, TNLValidateEvent(this, &Tk40ArmaturSegment::ValidateSpindelhoehe))),
      FSVEN_558_1(new tdb40::TSVEN_558_1(this, TNLValidateEvent(this, &Tk40ArmaturSegment::ValidateEN_558_1)))
{
}

// Keeps two cases apart that both yield a null valve: false means the action is not ready and the
// caller must return without setting AValid; true with null means there is no valve, and the
// caller writes its default.
bool Tk40ArmaturSegment::GetValidArmatur(tdb40::TTDB40Armatur*& AArmatur) const
{
    AArmatur = nullptr;
    if (FSVCalcArmatur->IsInvalid())
        return false;
    AArmatur = Armatur();
    return true;
}

tdb40::TTDB40Armatur* Tk40ArmaturSegment::Armatur() const
{
    // Reads the action as it stands and does not ask whether it is valid. Validate methods
    // therefore go through GetValidArmatur or check FSVCalcArmatur beforehand.
    Tk40CalcArmatur* calc = CalcOf(FSVCalcArmatur);
    return calc ? calc->Armatur() : nullptr;
}

// The class of the operating element decides, not a stored flag. Without a valve, or with a null
// element, the result is false, so this and IsHebel can both be false at once.
bool Tk40ArmaturSegment::IsHandrad() const
{
    tdb40::TTDB40Armatur* armatur = Armatur();
    return armatur && dynamic_cast<tdb40::TTDB40BedienelementHandrad*>(armatur->Bedienelement());
}

bool Tk40ArmaturSegment::IsHebel() const
{
    tdb40::TTDB40Armatur* armatur = Armatur();
    return armatur && dynamic_cast<tdb40::TTDB40BedienelementHebel*>(armatur->Bedienelement());
}

// The base has no source for a valve, so the segment stays disabled until a derived class
// overrides this.
void Tk40ArmaturSegment::ValidateEnabled(TNLSuperValue*, bool& AValid)
{
    FSVEnabled->SetTypedValue(false);
    AValid = true;
}

void Tk40ArmaturSegment::ValidateArmaturState(TNLSuperValue*, bool& AValid)
{
    FSVArmaturState->SetTypedValue(tdb40::TArmaturState::None);
    AValid = true;
}

// Leaves the held action untouched and merely declares the value valid; the derived class
// overrides this to build one.
void Tk40ArmaturSegment::ValidateCalcArmatur(TNLSuperValue*, bool& AValid) { AValid = true; }

// An action alone is not enough: one that found no valve also counts as not existing.
void Tk40ArmaturSegment::ValidateExists(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, FSVCalcArmatur))
        return;
    Tk40CalcArmatur* calc = CalcOf(FSVCalcArmatur);
    FSVExists->SetTypedValue(calc && calc->Armatur());
    AValid = true;
}

void Tk40ArmaturSegment::ValidateArmaturBreite(TNLSuperValue*, bool& AValid)
{
    tdb40::TTDB40Armatur* armatur = nullptr;
    if (!GetValidArmatur(armatur))
        return;
    // No valve gives width 0 and still a valid value, so values that depend on it are not held up.
    FSVArmaturBreite->SetTypedValue(armatur ? armatur->Breite() : 0.0);
    AValid = true;
}

// This height also becomes the segment's length through ValidateIstLaenge, so a change here moves
// the geometry and not just a displayed size.
void Tk40ArmaturSegment::ValidateArmaturHoehe(TNLSuperValue*, bool& AValid)
{
    tdb40::TTDB40Armatur* armatur = nullptr;
    if (!GetValidArmatur(armatur))
        return;
    FSVArmaturHoehe->SetTypedValue(armatur ? armatur->Hoehe() : 0.0);
    AValid = true;
}

void Tk40ArmaturSegment::ValidateSpindelhoehe(TNLSuperValue* ASender, bool& AValid)
{
    tdb40::TTDB40Armatur* armatur = nullptr;
    if (!GetValidArmatur(armatur))
        return;
    // The turned flag matters only to a real valve, so it is checked only when there is one.
    // Without a valve the result is 0 whatever the flag says.
    if (armatur && ASender->CheckAbort(FSVGedreht))
        return;
    FSVSpindelhoehe->SetTypedValue(armatur ? armatur->GetSpindelHoehe(FSVGedreht->TypedValue()) : 0.0);
    AValid = true;
}

void Tk40ArmaturSegment::ValidateEN_558_1(TNLSuperValue*, bool& AValid)
{
    FSVEN_558_1->SetTypedValue(tdb40::TEN_558_1::None);
    AValid = true;
}

// Picks the default direction from the section the nozzle sits in: the primary one for nozzles
// above, the secondary one for nozzles under. For example, a nozzle on side Above takes the
// section's primary value, while one on side Right finds no default and gets UntenRechts.
void Tk40ArmaturSegment::ValidateSchaltRichtung(TNLSuperValue* ASender, bool& AValid)
{
    // When this check returns true, the method ends before a default is looked up or written.
    if (ASender->CheckAutoMode(AValid))
        return;
    // The nozzle is used without a null test here and in the other methods that call Stutzen, so
    // the segment must belong to a nozzle before its values are validated.
    TNLSVSide* seite = Stutzen()->GetSVVerteilerSeite();
    if (ASender->CheckAbort(seite))
        return;
    // Stays null when there is no enclosing section or the side is neither Above nor Under; the
    // assignment below then falls back to UntenRechts.
    TNLSuperValueT<TSchaltrichtung>* vorgabe = nullptr;
    auto* abschnitt = FindParentIntfOrNil<Ik40VerAbschnitt>();
    if (abschnitt && seite->TypedValue() == TNLSide::Above)
        vorgabe = abschnitt->GetSVPrimaryArmaturSchaltRichtung();
    else if (abschnitt && seite->TypedValue() == TNLSide::Under)
        vorgabe = abschnitt->GetSVSecondaryArmaturSchaltRichtung();
    if (ASender->CheckAbort(vorgabe))
        return;
    FSVSchaltRichtung->SetTypedValue(vorgabe ? vorgabe->TypedValue() : TSchaltrichtung::UntenRechts);
    AValid = true;
}

void Tk40ArmaturSegment::ValidateGedreht(TNLSuperValue*, bool& AValid)
{
    // The default false is written only while the value is in its init state and the user has not
    // changed it. A user's setting therefore survives a new validation and is simply declared
    // valid again.
    if (FSVGedreht->IsInit() && !FSVGedreht->IsUserChanged())
        FSVGedreht->SetTypedValue(false);
    AValid = true;
}

// Shared body of the three projection handlers. The direction names two sides, so one direction
// can count in two projections. With a length of 120 and UntenRechts, the right and the lower
// projection become 120 and the left one 0; with ObenLinks only the left one becomes 120.
void Tk40ArmaturSegment::BedienElem(TNLSuperValue* ASender, bool& AValid, TSchaltrichtung A1, TSchaltrichtung A2)
{
    if (ASender->CheckAbort(AValid, {FSVCalcArmatur, FSVSchaltRichtung}))
        return;
    if (Tk40CalcArmatur* calc = CalcOf(FSVCalcArmatur)) {
        const TSchaltrichtung r = FSVSchaltRichtung->TypedValue();
        // The cast is unchecked, so this may be called only for values of type TNLSVDouble, as the
        // three callers below are.
        static_cast<TNLSVDouble*>(ASender)->SetTypedValue(r == A1 || r == A2 ? calc->BedienElemLaenge() : 0.0);
    }
    AValid = true;
}

void Tk40ArmaturSegment::ValidateBedienElemLinks(TNLSuperValue* ASender, bool& AValid)
{
    BedienElem(ASender, AValid, TSchaltrichtung::ObenLinks, TSchaltrichtung::LinksUnten);
}

void Tk40ArmaturSegment::ValidateBedienElemRechts(TNLSuperValue* ASender, bool& AValid)
{
    BedienElem(ASender, AValid, TSchaltrichtung::UntenRechts, TSchaltrichtung::RechtsOben);
}

// Takes one direction from the left pair and one from the right pair. The two directions that
// contain Oben are missing here, as there is no upper projection.
void Tk40ArmaturSegment::ValidateBedienElemUnten(TNLSuperValue* ASender, bool& AValid)
{
    BedienElem(ASender, AValid, TSchaltrichtung::UntenRechts, TSchaltrichtung::LinksUnten);
}

// Both reach limits come from the action itself and not from the valve, unlike width and height,
// so the action is checked directly instead of through GetValidArmatur.
void Tk40ArmaturSegment::ValidateAusladungMin(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, FSVCalcArmatur))
        return;
    if (Tk40CalcArmatur* calc = CalcOf(FSVCalcArmatur))
        FSVAusladungMin->SetTypedValue(calc->AusladungMin());
    AValid = true;
}

void Tk40ArmaturSegment::ValidateAusladungMax(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, FSVCalcArmatur))
        return;
    if (Tk40CalcArmatur* calc = CalcOf(FSVCalcArmatur))
        FSVAusladungMax->SetTypedValue(calc->AusladungMax());
    AValid = true;
}

void Tk40ArmaturSegment::ValidateIstLaenge(TNLSuperValue* ASender, bool& AValid)
{
    // The height is already 0 without a valve, so an empty segment gets length 0 and needs no case
    // of its own.
    if (ASender->CheckAbort(AValid, FSVArmaturHoehe))
        return;
    SVIstLaenge()->SetTypedValue(FSVArmaturHoehe->TypedValue());
    AValid = true;
}

void Tk40ArmaturSegment::ValidateMatrixA(TNLSuperValue* ASender, bool& AValid)
{
    // A false result means the previous segment cannot be determined yet. A true result with a
    // null pointer means this segment is the first, and it starts from the identity matrix.
    Tk40StutzenSegment* prev = nullptr;
    if (!ValidGetPrevSegment(prev))
        return;
    Ik40Stutzen* stutzen = Stutzen();
    // The previous segment's end matrix joins the check only if there is such a segment; its value
    // is read right below and must be valid by then.
    if (ASender->CheckAbort(AValid, {stutzen->GetSVVerteilerSeite(), stutzen->GetSVEinschraubtiefe(), prev ? prev->SVMatrixB() : nullptr}))
        return;
    TNLMatrix3D m = prev ? prev->SVMatrixB()->TypedValue() : TNLMatrix3D::Identity();
    // Row vectors: the factor on the left acts first, in the segment's own frame.
    if (stutzen->GetSVVerteilerSeite()->TypedValue() == TNLSide::Right)
        m = TNLMatrix3D::CreateRotationZ(std::numbers::pi) * m;
    // The depth pulls the valve back over the nozzle's end. With no previous segment, side Above
    // and a depth of 12, the segment's origin lands at z = -12. On side Right the point (1, 0, 0)
    // goes to (1, 0, -12) and then to (-1, 0, -12). Turning about Z and shifting along Z can be
    // swapped without changing the result.
    const double tiefe = stutzen->GetSVEinschraubtiefe()->TypedValue();
    // A depth of practically zero would multiply by the identity, so the step is skipped.
    if (std::abs(tiefe) > 1e-12)
        m = TNLMatrix3D::CreateTranslation(TNLPoint3D(0, 0, -tiefe)) * m;
    SVMatrixA()->SetTypedValue(m);
    AValid = true;
}

void Tk40ArmaturSegment::MakeGraphic2D(tdb40::Tk40GraphicData2D& AData)
{
    // Testing here avoids starting a drawing that AddSegmentGraphic would only delete.
    if (AData.Armatur)
        Tk40StutzenSegment::MakeGraphic2D(AData);
}

// Extends the group made by the base with the action's symbol. The direction and the turned flag
// are read without a check, so they must be valid before drawing starts. Without an action the
// base group is returned unchanged.
TNLGraphicGroup* Tk40ArmaturSegment::MakeSegmentGraphic(TNLSight ASight, TNLSight ASegmentSight)
{
    TNLGraphicGroup* group = Tk40StutzenSegment::MakeSegmentGraphic(ASight, ASegmentSight);
    if (Tk40CalcArmatur* calc = CalcOf(FSVCalcArmatur))
        group->Add(calc->GetGraphic(ASegmentSight, FSVSchaltRichtung->TypedValue(), FSVGedreht->TypedValue()));
    return group;
}

// Takes over the graphic: it goes into the valve group or is deleted, so the caller must not use
// the pointer afterwards. It must not be null, because its depth is changed before anything else.
void Tk40ArmaturSegment::AddSegmentGraphic(tdb40::Tk40GraphicData2D& AData, TNLGraphicGroup* AGraphic)
{
    AGraphic->SetDeep(AGraphic->Deep() + 1);
    if (AData.Armatur)
        AData.Armatur->Add(AGraphic);
    else
        delete AGraphic;
}

// -- the segment used in practice

Tk40SimpleArmaturSegment::Tk40SimpleArmaturSegment(TNLCustomNode* parent)
    : Tk40ArmaturSegment(parent),
      FSVArmaturNormEnum(new tdb40::TSVStdArmaturNormEnum(this, TNLValidateEvent(this, &Tk40SimpleArmaturSegment::ValidateArmaturNormEnum))),
      FSVArmaturNorm(new tdb40::TSVStdArmaturNormLink(this, TNLValidateEvent(this, &Tk40SimpleArmaturSegment::ValidateArmaturNorm), true))
{
}

// These two overrides replace the base's null results, so code that knows only the base class can
// reach the list and the choice.
TNLEnumSuperValue* Tk40SimpleArmaturSegment::GetSVCustomArmaturEnum() const { return FSVArmaturNormEnum; }
TNLSuperValue* Tk40SimpleArmaturSegment::GetSVCustomArmatur() const { return FSVArmaturNorm; }

QString Tk40SimpleArmaturSegment::GetArmaturText() const
{
    tdb40::TTDB40StdArmaturNorm* norm = FSVArmaturNorm->TypedObject();
    return norm ? norm->GetName() : QString();
}

// Searches the list as it is filled at the moment and does not validate it first. The first entry
// whose name equals the text wins; a text that matches none leaves the pointer null, which clears
// the choice.
void Tk40SimpleArmaturSegment::SetArmaturText(const QString& AText)
{
    tdb40::TTDB40StdArmaturNorm* norm = nullptr;
    for (int32_t i = 0; i < FSVArmaturNormEnum->GetCount(); ++i)
        if (FSVArmaturNormEnum->TypedItems(i)->Name() == AText) {
            norm = FSVArmaturNormEnum->TypedItems(i)->GetTypedObject();
            break;
        }
    FSVArmaturNorm->SetTypedObject(norm);
}

// Two conditions in turn: the product must permit valves, then the nozzle must suit. A flanged
// nozzle on side Above is enabled, the same nozzle on side Right is not.
void Tk40SimpleArmaturSegment::ValidateEnabled(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Product* product = Product();
    TNLSVBoolean* erlaubt = product ? product->GetSVArmaturEnabled() : nullptr;
    if (ASender->CheckAbort(erlaubt))
        return;
    // A missing product or a refusal settles the answer, so the nozzle's side and type are not
    // consulted in that case.
    if (!erlaubt || !erlaubt->TypedValue()) {
        SVEnabled()->SetTypedValue(false);
        AValid = true;
        return;
    }
    Ik40Stutzen* stutzen = Stutzen();
    if (ASender->CheckAbort(AValid, {stutzen->GetSVVerteilerSeite(), stutzen->GetSVStutzenTyp()}))
        return;
    const TNLSide seite = stutzen->GetSVVerteilerSeite()->TypedValue();
    const TStutzenTyp typ = stutzen->GetSVStutzenTyp()->TypedValue();
    SVEnabled()->SetTypedValue((seite == TNLSide::Above || seite == TNLSide::Under)
                               && (typ == TStutzenTyp::stFlansch || typ == TStutzenTyp::stLosflansch || typ == TStutzenTyp::stGewinde
                                   || typ == TStutzenTyp::stPressfitting));
    AValid = true;
}

// Offers the standards that match the nozzle's type and dimension. A disabled segment gets an
// empty but valid list, and so does one for which the database root or the group of standard
// valves is missing.
void Tk40SimpleArmaturSegment::ValidateArmaturNormEnum(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVEnabled()))
        return;
    FSVArmaturNormEnum->Clear();
    if (SVEnabled()->TypedValue()) {
        Ik40Stutzen* stutzen = Stutzen();
        // Type and dimension are needed only for the query, so they are checked only when the
        // segment is enabled.
        if (ASender->CheckAbort({stutzen->GetSVStutzenTyp(), stutzen->GetSVDimension()}))
            return;
        tdb40::TTDBRoot* root = TDBRoot();
        tdb40::TTDB40StandardArmaturGrp* grp = root && root->ArmaturGrp() ? root->ArmaturGrp()->StandardArmaturGrp() : nullptr;
        // Each entry carries the standard's own name, the text that SetArmaturText compares
        // against.
        if (grp)
            grp->IterateStdArmaturNorm(stutzen->GetSVStutzenTyp()->TypedValue(), stutzen->GetSVDimension()->TypedObject(),
                                       [&](tdb40::TTDB40StdArmaturNorm* ANorm, bool&) { FSVArmaturNormEnum->Add(ANorm, ANorm->GetName()); });
    }
    AValid = true;
}

// Keeps the choice in step with the list. If the nozzle's type or dimension changes and the chosen
// standard is no longer offered, the user is told its name and the choice is cleared; having no
// choice is accepted silently.
void Tk40SimpleArmaturSegment::ValidateArmaturNorm(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVArmaturNormEnum))
        return;
    tdb40::TTDB40StdArmaturNorm* norm = FSVArmaturNorm->TypedObject();
    if (norm && !FSVArmaturNormEnum->Contain(norm)) {
        ASender->Error(301, u"Armatur ist hier nicht möglich (%s).", {norm->GetName()});
        FSVArmaturNorm->SetTypedObject(nullptr);
    }
    AValid = true;
}

// Turns the chosen standard into the action from which the base class reads its values. Every run
// with a standard builds a new action, so pointers to an earlier one should not be kept.
void Tk40SimpleArmaturSegment::ValidateCalcArmatur(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVArmaturNorm))
        return;
    tdb40::TTDB40StdArmaturNorm* norm = FSVArmaturNorm->TypedObject();
    if (!norm) {
        // Without a standard the old action has to go, or the segment would go on reporting the
        // former valve. SetAction is called only if there is something to remove.
        if (SVCalcArmatur()->Action())
            SVCalcArmatur()->SetAction(nullptr);
        AValid = true;
        return;
    }
    Ik40Stutzen* stutzen = Stutzen();
    // The action receives the type, dimension and pressure as they are at its creation, so all
    // three must be valid first.
    if (ASender->CheckAbort(AValid, {stutzen->GetSVStutzenTyp(), stutzen->GetSVDimension(), stutzen->GetSVNenndruck()}))
        return;
    SVCalcArmatur()->SetAction(new Tk40CalcStandardArmatur(this, norm, stutzen->GetSVStutzenTyp()->TypedValue(),
                                                           stutzen->GetSVDimension()->TypedObject(),
                                                           stutzen->GetSVNenndruck()->TypedValue()));
    AValid = true;
}

// Existence is itself derived from the action, so the state follows the choice of standard without
// looking at it directly.
void Tk40SimpleArmaturSegment::ValidateArmaturState(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, SVExists()))
        return;
    SVArmaturState()->SetTypedValue(SVExists()->TypedValue() ? tdb40::TArmaturState::Simple : tdb40::TArmaturState::None);
    AValid = true;
}

// Replaces the base rule: the spindle sits at half the height of the action, so a height of 150
// gives 75, and the turned flag plays no part. No action, or one of another class, gives 0.
void Tk40SimpleArmaturSegment::ValidateSpindelhoehe(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, SVCalcArmatur()))
        return;
    auto* calc = dynamic_cast<Tk40CalcStandardArmatur*>(SVCalcArmatur()->Action());
    SVSpindelhoehe()->SetTypedValue(calc ? calc->Hoehe() / 2 : 0.0);
    AValid = true;
}

void Tk40SimpleArmaturSegment::ValidateEN_558_1(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVArmaturNorm))
        return;
    // Only a flange standard carries this value. A standard of another class, or no standard,
    // makes the cast null and gives None.
    auto* flansch = dynamic_cast<tdb40::TTDB40StdFlanschArmaturNorm*>(FSVArmaturNorm->TypedObject());
    SVEN_558_1()->SetTypedValue(flansch ? flansch->EN5581() : tdb40::TEN_558_1::None);
    AValid = true;
}

// The names are given as text, separately from the members, so renaming a C++ member does not
// rename its entry.
NL_REGISTER_CLASS(Tk40ArmaturSegment, "K40.StuSeg.Armatur")
{
    using C = Tk40ArmaturSegment;
    c.Field(u"FSVEnabled", &C::FSVEnabled).IO();
    c.Field(u"FSVExists", &C::FSVExists).IO();
    c.Field(u"FSVArmaturState", &C::FSVArmaturState).IO();
    c.Field(u"FSVCalcArmatur", &C::FSVCalcArmatur).IO();
    c.Field(u"FSVSchaltRichtung", &C::FSVSchaltRichtung).IO();
    c.Field(u"FSVGedreht", &C::FSVGedreht).IO();
    c.Field(u"FSVBedienElemLinks", &C::FSVBedienElemLinks).IO();
    c.Field(u"FSVBedienElemRechts", &C::FSVBedienElemRechts).IO();
    c.Field(u"FSVBedienElemUnten", &C::FSVBedienElemUnten).IO();
    c.Field(u"FSVAusladungMin", &C::FSVAusladungMin).IO();
    c.Field(u"FSVAusladungMax", &C::FSVAusladungMax).IO();
    c.Field(u"FSVArmaturBreite", &C::FSVArmaturBreite).IO();
    c.Field(u"FSVArmaturHoehe", &C::FSVArmaturHoehe).IO();
    c.Field(u"FSVSpindelhoehe", &C::FSVSpindelhoehe).IO();
    c.Field(u"FSVEN_558_1", &C::FSVEN_558_1).IO();
    c.Field(u"FDescription", &C::FDescription).IO();
    c.Property(u"SVEnabled", &C::SVEnabled);
    c.Property(u"SVExists", &C::SVExists);
    c.Property(u"SVArmaturState", &C::SVArmaturState);
    c.Property(u"SVCalcArmatur", &C::SVCalcArmatur);
    c.Property(u"SVSchaltRichtung", &C::SVSchaltRichtung);
    c.Property(u"SVGedreht", &C::SVGedreht);
    c.Property(u"SVBedienElemLinks", &C::SVBedienElemLinks);
    c.Property(u"SVBedienElemRechts", &C::SVBedienElemRechts);
    c.Property(u"SVBedienElemUnten", &C::SVBedienElemUnten);
    c.Property(u"SVAusladungMin", &C::SVAusladungMin);
    c.Property(u"SVAusladungMax", &C::SVAusladungMax);
    c.Property(u"SVArmaturBreite", &C::SVArmaturBreite);
    c.Property(u"SVArmaturHoehe", &C::SVArmaturHoehe);
    c.Property(u"SVSpindelhoehe", &C::SVSpindelhoehe);
    c.Property(u"SVEN_558_1", &C::SVEN_558_1);
    c.Property(u"Description", &C::Description, &C::SetDescription);
    // These entries have a getter only; Description and ArmaturText are the two that also register
    // a setter.
    c.Property(u"Armatur", &C::Armatur);
    c.Property(u"IsHandrad", &C::IsHandrad);
    c.Property(u"IsHebel", &C::IsHebel);
    c.Property(u"SVCustomArmaturEnum", &C::GetSVCustomArmaturEnum);
    c.Property(u"SVCustomArmatur", &C::GetSVCustomArmatur);
    // The getter is a plain wrapper around the virtual GetArmaturText and the setter is virtual,
    // so this one entry serves the derived class too. On the base class itself, setting it has no
    // effect.
    c.Property(u"ArmaturText", &C::ArmaturText, &C::SetArmaturText);
    c.Property(u"ArmaturShortText", &C::ArmaturShortText);
}

// Adds just the two values this class introduces; the inherited ones are registered with the base
// class above.
NL_REGISTER_CLASS(Tk40SimpleArmaturSegment, "K40.StuSeg.Armatur.Simple")
{
    using C = Tk40SimpleArmaturSegment;
    c.Field(u"FSVArmaturNormEnum", &C::FSVArmaturNormEnum).IO();
    c.Field(u"FSVArmaturNorm", &C::FSVArmaturNorm).IO();
    c.Property(u"SVArmaturNormEnum", &C::SVArmaturNormEnum);
    c.Property(u"SVArmaturNorm", &C::SVArmaturNorm);
}

// Also asks for the object value type of the segment and passes the call on to the calculation
// actions, which this segment depends on.
void RegisterTypesOfTk40ArmaturSegment()
{
    TypeOf<Tk40ArmaturSegment>();
    TypeOf<Tk40SimpleArmaturSegment>();
    TypeOf<TSVArmaturSegment>();
    RegisterTypesOfTk40CalcArmatur();
}

} // namespace k40
