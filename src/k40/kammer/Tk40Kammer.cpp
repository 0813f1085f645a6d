/*
 * Models one chamber of a product as a node whose properties are super values, each filled by a
 * validator. Control runs along the inputs: execution and definition choose a profile calculation,
 * that calculation supplies the dimensions, and width and height give the position values. A
 * second chain runs from the default chamber type through the chamber type to name, short name and
 * colour. Validators that depend on other values call CheckAbort on them first and write a result
 * only after that. The drawing methods take their shape from the same profile calculation, and the
 * registration at the end describes fields and properties to the RTTI.
 */
#include "k40/kammer/Tk40Kammer.h"

#include "k40/calculate/kammerprofil/Tk40CalcKammerProfil.h"
#include "k40/intf/Ik40Product.h"
#include "k40/kammer/Tk40KammerList.h"
#include "k40/intf/Ik40Verteiler.h"
#include "nlib/core/RttiHooks.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVColor.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVIntegerEnum.h"
#include "nlib/core/TNLSVString.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_Node.h"
#include "nlib/util/Format.h"
#include "tdb40/productdef/TDB40ProductDefKammer.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <algorithm>
#include <cmath>

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

// The cast gives null both when no action is set and when the action is of another kind, so
// callers need just one null test to cover a chamber without a profile. AValue itself is
// dereferenced and must not be null.
Tk40CalcKammerProfil* KammerCalcOf(const TNLActionSuperValue* AValue)
{
    return dynamic_cast<Tk40CalcKammerProfil*>(AValue->Action());
}

} // namespace

// Creates the super values and binds each to its validator. The validators fetch their inputs
// through these members, so a value used as an input must be created here as well.
Tk40Kammer::Tk40Kammer(TNLCustomNode* parent) : TNLCustomNode(parent)
{
    using V = Tk40Kammer;
    // Binds a member function to this object, so that the list below names just the method. The
    // method must have the validator signature of sender and valid flag.
    auto ev = [this](void (V::*m)(TNLSuperValue*, bool&)) { return TNLValidateEvent(this, m); };
    FSVKammerAusf = new TSVKammerAusf(this, ev(&V::ValidateKammerAusf));
    FSVKammerDefIndexEnum = new TNLSVIntegerEnum(this, ev(&V::ValidateKammerDefIndexEnum));
    FSVKammerDefIndex = new TNLSVInteger(this, ev(&V::ValidateKammerDefIndex));
    FSVKammerDef = new TSVKammerDef(this, ev(&V::ValidateKammerDef));
    FSVDefaultKammerTyp = new TSVKammerTyp(this, ev(&V::ValidateDefaultKammerTyp));
    FSVKammerTyp = new TSVKammerTyp(this, ev(&V::ValidateKammerTyp), true);
    FSVKammerName = new TNLSVString(this, ev(&V::ValidateKammerName), true);
    FSVKammerShortName = new TNLSVString(this, ev(&V::ValidateKammerShortName), true);
    FSVKammerColor = new TNLSVColor(this, ev(&V::ValidateKammerColor), true);
    FSVCalcProfil = new TNLActionSuperValue(this, ev(&V::ValidateCalcProfil));
    // The dimensions share one validator, which recognises its target by comparing the sender with
    // the member pointers. A further double bound to it without a branch of its own there would
    // get 0.
    FSVHoehe = new TNLSVDouble(this, ev(&V::ValidateFromProfil));
    FSVBreite = new TNLSVDouble(this, ev(&V::ValidateFromProfil));
    FSVLichteHoehe = new TNLSVDouble(this, ev(&V::ValidateFromProfil));
    FSVLichteBreite = new TNLSVDouble(this, ev(&V::ValidateFromProfil));
    FSVLichteHoeheCProfil = new TNLSVDouble(this, ev(&V::ValidateFromProfil));
    FSVLichteBreiteCProfil = new TNLSVDouble(this, ev(&V::ValidateFromProfil));
    FSVWandst = new TNLSVDouble(this, ev(&V::ValidateFromProfil));
    FSVMaxRadiusAussen = new TNLSVDouble(this, ev(&V::ValidateFromProfil));
    FSVMaxRadiusInnen = new TNLSVDouble(this, ev(&V::ValidateFromProfil));
    FSVRadius1 = new TNLSVDouble(this, ev(&V::ValidateFromProfil));
    FSVRadius2 = new TNLSVDouble(this, ev(&V::ValidateFromProfil));
    FSVZwischenblWandst = new TNLSVDouble(this, ev(&V::ValidateZwischenblWandst));
    FSVKammerVerbTyp = new TSVKammerVerbTyp(this, ev(&V::ValidateKammerVerbTyp), true);
    FSVKammerVerbBreite = new TNLSVDouble(this, ev(&V::ValidateKammerVerbBreite));
    FSVAbstand = new TNLSVDouble(this, ev(&V::ValidateAbstand), true);
    FSVLowY = new TNLSVDouble(this, ev(&V::ValidateLowY));
    FSVHighY = new TNLSVDouble(this, ev(&V::ValidateHighY));
    FSVLowZ = new TNLSVDouble(this, ev(&V::ValidateLowZ));
    FSVCenterZ = new TNLSVDouble(this, ev(&V::ValidateCenterZ));
    FSVHighZ = new TNLSVDouble(this, ev(&V::ValidateHighZ));
    FSVLichterQuerschnitt = new TNLSVDouble(this, ev(&V::ValidateLichterQuerschnitt));
    FSVAussenUmfang = new TNLSVDouble(this, ev(&V::ValidateAussenUmfang));
    // These two also come from the profile calculation; the second is a boolean and therefore
    // leaves the shared validator by an exit of its own.
    FSVMaxFertigungLaenge = new TNLSVDouble(this, ev(&V::ValidateFromProfil));
    FSVProfilGeschlossen = new TNLSVBoolean(this, ev(&V::ValidateFromProfil));
}

// Index() counts from 0 and the shown number from 1, so the chamber with index 0 is called "Kammer
// 1".
QString Tk40Kammer::GetName() { return Format(u"Kammer %d", {Index() + 1}); }

// Common ending of the validators: write the value, then mark it valid. The static_cast is
// unchecked, so V must be the type the sender was created with in the constructor; a wrong V
// compiles and gives undefined behaviour.
template<class V, class T> void Tk40Kammer::SetTo(TNLSuperValue* ASender, bool& AValid, T AValue)
{
    static_cast<V*>(ASender)->SetTypedValue(AValue);
    AValid = true;
}

// Without a set execution the chamber has kaNone, which leads ValidateCalcProfil to no calculation
// and ValidateFromProfil to dimensions of 0.
void Tk40Kammer::ValidateKammerAusf(TNLSuperValue* ASender, bool& AValid)
{
    SetTo<TSVKammerAusf>(ASender, AValid, TKammerAusf::kaNone);
}

// Rebuilds the choice of default definitions from the product's count. The values are the indices
// from 0, the texts count from 1: a count of 2 gives 0 "Kammer 1" and 1 "Kammer 2". The node needs
// an Ik40Product above it, as the result of the search is used without a test.
void Tk40Kammer::ValidateKammerDefIndexEnum(TNLSuperValue* ASender, bool& AValid)
{
    auto* product = FindParentIntf<Ik40Product>();
    if (ASender->CheckAbort(AValid, {product->GetSVDefaultKammerCount()}))
        return;
    // Emptied first, otherwise each new validation would append the entries again. The texts look
    // like those of GetName but number the definitions, not the chambers.
    FSVKammerDefIndexEnum->Clear();
    for (int32_t i = 0; i < product->GetSVDefaultKammerCount()->TypedValue(); ++i)
        FSVKammerDefIndexEnum->Add(i, Format(u"Kammer %d", {i + 1}));
    AValid = true;
}

// In auto mode the last chamber of the list takes definition 1 and the others take 0. With three
// chambers and two definitions this gives 0, 0, 1. A single chamber is also the last one and takes
// 1.
void Tk40Kammer::ValidateKammerDefIndex(TNLSuperValue* ASender, bool& AValid)
{
    auto* product = FindParentIntf<Ik40Product>();
    if (ASender->CheckAbort(AValid, {product->GetSVKammerList(), product->GetSVDefaultKammerCount()}))
        return;
    // Outside auto mode the value already held is the starting point, and it still passes through
    // the limits below: a held 5 with two definitions becomes 1.
    int32_t index = FSVKammerDefIndex->TypedValue();
    if (FSVKammerDefIndex->AutoMode())
        index = Index() + 1 == product->GetSVKammerList()->Count() ? 1 : 0;
    // The lower limit is applied last so that 0 wins when there are no definitions: the highest
    // index is then -1, min gives -1 and max brings it back to 0. With one definition the last
    // chamber's 1 is reduced to 0.
    const int32_t hoechster = product->GetSVDefaultKammerCount()->TypedValue() - 1;
    index = std::max(std::min(index, hoechster), 0);
    SetTo<TNLSVInteger>(ASender, AValid, index);
}

// Has no inputs and always yields a null definition, so readers of the value have to expect null.
void Tk40Kammer::ValidateKammerDef(TNLSuperValue*, bool& AValid)
{
    FSVKammerDef->SetTypedObject(nullptr);
    AValid = true;
}

// Asks the product for the type that belongs to this chamber's place in the list. A distributor
// above the node is optional, a product is required.
void Tk40Kammer::ValidateDefaultKammerTyp(TNLSuperValue* ASender, bool& AValid)
{
    auto* product = FindParentIntf<Ik40Product>();
    // The product's rule reads the distributor's application, type and sanitary kind and the
    // chamber's place in the list, and waits for them itself: the reads are only noted, so that
    // a change of any of them reaches this value.
    if (auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>())
        for (TNLSuperValue* input : std::initializer_list<TNLSuperValue*>{
                 verteiler->GetSVVerwendung(), verteiler->GetSVVerteilerTyp(), verteiler->GetSVSanitaerTyp()})
            if (input)
                TNLSuperValueHandler::NoteRead(ASender, input);
    TNLSuperValueHandler::NoteRead(ASender, product->GetSVKammerList());
    // The type is written only when the product's rule reports success. Otherwise neither the
    // value nor AValid is touched, and typ is dropped.
    TKammerTyp typ = TKammerTyp::ktNone;
    if (product->GetDefaultKammerTyp(Index(), typ))
        SetTo<TSVKammerTyp>(ASender, AValid, typ);
}

// Takes over the default type unless CheckAutoMode ends the validation first. Name, short name and
// colour follow the same pattern with this value as their input, so a new type passes on to them.
void Tk40Kammer::ValidateKammerTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVDefaultKammerTyp}) || ASender->CheckAutoMode(AValid))
        return;
    SetTo<TSVKammerTyp>(ASender, AValid, FSVDefaultKammerTyp->TypedValue());
}

// The text is derived from the effective chamber type, not from the default type, so a type set on
// the chamber also decides its name.
void Tk40Kammer::ValidateKammerName(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVKammerTyp}) || ASender->CheckAutoMode(AValid))
        return;
    SetTo<TNLSVString>(ASender, AValid, KammerTypText(FSVKammerTyp->TypedValue()));
}

void Tk40Kammer::ValidateKammerShortName(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVKammerTyp}) || ASender->CheckAutoMode(AValid))
        return;
    SetTo<TNLSVString>(ASender, AValid, KammerTypShortText(FSVKammerTyp->TypedValue()));
}

void Tk40Kammer::ValidateKammerColor(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVKammerTyp}) || ASender->CheckAutoMode(AValid))
        return;
    SetTo<TNLSVColor>(ASender, AValid, KammerTypColor(FSVKammerTyp->TypedValue()));
}

// Chooses the calculation class for the execution and replaces the current calculation only when
// class or definition differ. A change from kaRund to kaMultiRund with the same definition keeps
// the object, since both use the round-tube class; a change from kaVierkant to kaDoppelkammer
// creates a new one.
void Tk40Kammer::ValidateCalcProfil(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVKammerAusf, FSVKammerDef}))
        return;
    TKammerDef* def = FSVKammerDef->TypedObject();
    // Stays null for kaNone, which means that no calculation is wanted, and is not an error.
    const TypeInfo* klasse = nullptr;
    switch (FSVKammerAusf->TypedValue()) {
    case TKammerAusf::kaNone:
        break;
    case TKammerAusf::kaRund:
    case TKammerAusf::kaMultiRund:
        klasse = &TypeOf<Tk40CalcRundrohrProfil>();
        break;
    case TKammerAusf::kaVierkant:
    case TKammerAusf::kaMultikammer:
        klasse = &TypeOf<Tk40CalcVierkantProfil>();
        break;
    case TKammerAusf::kaDoppelkammer:
        klasse = &TypeOf<Tk40CalcDoppelkammerProfil>();
        break;
    case TKammerAusf::kaDoppelkZwBl:
        klasse = &TypeOf<Tk40CalcDoppelkammerMitZwischenblProfil>();
        break;
    // An execution without a case leaves the present calculation in place and does not set AValid.
    default:
        return;
    }
    // An execution and a definition set again as they were keep the calculation: a new one
    // would be a new object in the file although nothing changed.
    Tk40CalcKammerProfil* alt = KammerCalcOf(FSVCalcProfil);
    // The class is compared exactly, so a calculation of a derived class does not count as the
    // same, and the definition is compared by pointer. If no class is wanted, the state is right
    // only when no action is set at all, not even one of another kind.
    const bool gleich = klasse ? alt && &alt->ClassType() == klasse && alt->KammerDef() == def
                               : FSVCalcProfil->Action() == nullptr;
    // Each class that the switch can choose needs a branch here too. Without one, calc stays null
    // and the chamber loses its profile, although its execution asks for one.
    if (!gleich) {
        Tk40CalcKammerProfil* calc = nullptr;
        if (klasse == &TypeOf<Tk40CalcRundrohrProfil>())
            calc = new Tk40CalcRundrohrProfil(this, def);
        else if (klasse == &TypeOf<Tk40CalcVierkantProfil>())
            calc = new Tk40CalcVierkantProfil(this, def);
        else if (klasse == &TypeOf<Tk40CalcDoppelkammerProfil>())
            calc = new Tk40CalcDoppelkammerProfil(this, def);
        else if (klasse == &TypeOf<Tk40CalcDoppelkammerMitZwischenblProfil>())
            calc = new Tk40CalcDoppelkammerMitZwischenblProfil(this, def);
        // For kaNone calc is still null here, which removes the former calculation.
        FSVCalcProfil->SetAction(calc);
    }
    AValid = true;
}

// Reads one result of the profile calculation, chosen by the sender. The profile is the only
// input, so a new calculation is what brings new dimensions.
void Tk40Kammer::ValidateFromProfil(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVCalcProfil}))
        return;
    Tk40CalcKammerProfil* calc = KammerCalcOf(FSVCalcProfil);
    // Takes the getter as a member pointer so that the test for a missing calculation stands in
    // one place: without a calculation the result is 0.
    auto of = [calc](double (Tk40CalcKammerProfil::*AResult)() const) { return calc ? (calc->*AResult)() : 0.0; };
    double wert = 0;
    if (ASender == FSVHoehe)
        wert = of(&Tk40CalcKammerProfil::Hoehe);
    else if (ASender == FSVBreite)
        wert = of(&Tk40CalcKammerProfil::Breite);
    else if (ASender == FSVLichteHoehe)
        wert = of(&Tk40CalcKammerProfil::LichteHoehe);
    else if (ASender == FSVLichteBreite)
        wert = of(&Tk40CalcKammerProfil::LichteBreite);
    else if (ASender == FSVLichteHoeheCProfil)
        wert = of(&Tk40CalcKammerProfil::LichteHoeheCProfil);
    else if (ASender == FSVLichteBreiteCProfil)
        wert = of(&Tk40CalcKammerProfil::LichteBreiteCProfil);
    else if (ASender == FSVWandst)
        wert = of(&Tk40CalcKammerProfil::Wandst);
    else if (ASender == FSVMaxRadiusAussen)
        wert = of(&Tk40CalcKammerProfil::MaxRadiusAussen);
    else if (ASender == FSVMaxRadiusInnen)
        wert = of(&Tk40CalcKammerProfil::MaxRadiusInnen);
    else if (ASender == FSVLichterQuerschnitt)
        wert = of(&Tk40CalcKammerProfil::LichterQuerschnitt);
    else if (ASender == FSVAussenUmfang)
        wert = of(&Tk40CalcKammerProfil::AussenUmfang);
    else if (ASender == FSVMaxFertigungLaenge)
        wert = of(&Tk40CalcKammerProfil::MaxFertigungLaenge);
    else if (ASender == FSVRadius1 || ASender == FSVRadius2) {
        // Radii are not read through the common getter. The square profile has two of its own,
        // while a round tube returns half its height for both: a height of 60 gives 30 and 30. If
        // neither cast succeeds, the radius stays 0.
        if (auto* vierkant = dynamic_cast<Tk40CalcVierkantProfil*>(calc))
            wert = ASender == FSVRadius1 ? vierkant->Radius1() : vierkant->Radius2();
        else if (dynamic_cast<Tk40CalcRundrohrProfil*>(calc))
            wert = calc->Hoehe() / 2;
    } else if (ASender == FSVProfilGeschlossen) {
        // Written and left here because the sender is a boolean value; the common ending below
        // casts to a double value. Without a calculation the profile counts as not closed.
        SetTo<TNLSVBoolean>(ASender, AValid, calc && calc->Geschlossen());
        return;
    }
    SetTo<TNLSVDouble>(ASender, AValid, wert);
}

// Has its own entry in the constructor, but the calculation remains in ValidateFromProfil, which
// holds the branch for this sender. The outer circumference is handled in the same way.
void Tk40Kammer::ValidateLichterQuerschnitt(TNLSuperValue* ASender, bool& AValid) { ValidateFromProfil(ASender, AValid); }

void Tk40Kammer::ValidateAussenUmfang(TNLSuperValue* ASender, bool& AValid) { ValidateFromProfil(ASender, AValid); }

// A plain chamber state without inputs: 0 here, as for connection width, distance and lower edge,
// and None for the connection type.
void Tk40Kammer::ValidateZwischenblWandst(TNLSuperValue* ASender, bool& AValid) { SetTo<TNLSVDouble>(ASender, AValid, 0.0); }

void Tk40Kammer::ValidateKammerVerbTyp(TNLSuperValue* ASender, bool& AValid)
{
    SetTo<TSVKammerVerbTyp>(ASender, AValid, Tk40KammerVerbTyp::None);
}

void Tk40Kammer::ValidateKammerVerbBreite(TNLSuperValue* ASender, bool& AValid) { SetTo<TNLSVDouble>(ASender, AValid, 0.0); }

void Tk40Kammer::ValidateAbstand(TNLSuperValue* ASender, bool& AValid) { SetTo<TNLSVDouble>(ASender, AValid, 0.0); }

// Puts the lower edge at 0. ValidateCenterZ and ValidateHighZ add this value instead of assuming
// 0, so a different lower edge moves them along.
void Tk40Kammer::ValidateLowZ(TNLSuperValue* ASender, bool& AValid) { SetTo<TNLSVDouble>(ASender, AValid, 0.0); }

// The chamber lies symmetrically about y = 0: a width of 100 gives -50 here and 50 in
// ValidateHighY.
void Tk40Kammer::ValidateLowY(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVBreite}))
        return;
    SetTo<TNLSVDouble>(ASender, AValid, -FSVBreite->TypedValue() / 2);
}

void Tk40Kammer::ValidateHighY(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVBreite}))
        return;
    SetTo<TNLSVDouble>(ASender, AValid, FSVBreite->TypedValue() / 2);
}

// Half the height above the lower edge: with a lower edge of 0 and a height of 80 the centre is at
// 40 and, in ValidateHighZ, the upper edge at 80.
void Tk40Kammer::ValidateCenterZ(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVLowZ, FSVHoehe}))
        return;
    SetTo<TNLSVDouble>(ASender, AValid, FSVLowZ->TypedValue() + FSVHoehe->TypedValue() / 2);
}

void Tk40Kammer::ValidateHighZ(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVLowZ, FSVHoehe}))
        return;
    SetTo<TNLSVDouble>(ASender, AValid, FSVLowZ->TypedValue() + FSVHoehe->TypedValue());
}

// Lets the calculation draw the profile for the given sight and length, then sets the depth of the
// group. Returns null when there is no calculation or when it supplies no group, so the caller
// must test the result.
TNLGraphicGroup* Tk40Kammer::CreateProfilGraphic2D(TNLSight ASight, double ALaenge)
{
    Tk40CalcKammerProfil* calc = KammerCalcOf(FSVCalcProfil);
    if (!calc)
        return nullptr;
    // The last argument differs for each chamber index: the third chamber passes 1002.
    TNLGraphicGroup* group = calc->GetGraphic(ASight, ALaenge, 1000 + Index());
    if (!group)
        return nullptr;
    // The depth comes from a different extent in each sight, moved by 1 and rounded to an integer.
    // A lower edge of 0 gives 1 from above, a height of 80 gives -81 from below, and a width of
    // 100 gives -49 from the front. Other sights keep the depth that the group already has.
    switch (ASight) {
    case TNLSight::Above:
        group->SetDeep(int32_t(std::lround(FSVLowZ->TypedValue() + 1)));
        break;
    case TNLSight::Under:
        group->SetDeep(int32_t(std::lround(-1 - calc->Hoehe())));
        break;
    case TNLSight::Front:
        // lround rounds halves away from zero: a width of 75 gives -36.5 and thus -37.
        group->SetDeep(int32_t(std::lround(-calc->Breite() / 2 + 1)));
        break;
    default:
        break;
    }
    return group;
}

// Returns true only when the calculation has built the body. The node is used right after that for
// the colour, so a calculation that reports success must also have set ANode.
bool Tk40Kammer::CreateGraphic3D(TOCC_Assembly* AParent, TOCC_Node*& ANode, double ALaenge)
{
    // Cleared before the first exit, so that a chamber without a calculation does not hand back
    // the caller's old pointer.
    ANode = nullptr;
    Tk40CalcKammerProfil* calc = KammerCalcOf(FSVCalcProfil);
    if (!calc || !calc->CreateGraphic3D(AParent, ANode, ALaenge))
        return false;
    ANode->SetColor(FSVKammerColor->TypedValue());
    return true;
}

// Passes the question on to the product above; the returned flag is the product's answer. The
// pointer is cleared beforehand, so it never carries in a value from the caller.
bool Tk40Kammer::ValidGetKammerListIntf(Ik40KammerList*& AKammerList) const
{
    AKammerList = nullptr;
    return FindParentIntf<Ik40Product>()->ValidGetKammerListIntf(AKammerList);
}

// Null as long as the chamber has no calculation.
TTDBBauteil* Tk40Kammer::Profil() const
{
    Tk40CalcKammerProfil* calc = KammerCalcOf(FSVCalcProfil);
    return calc ? calc->Bauteil() : nullptr;
}

// Translates the definition index into its text. The result is empty if the choice has no such
// value, for example with no default definitions: ValidateKammerDefIndex then still yields 0, but
// the choice is empty.
QString Tk40Kammer::KammerDefName() const
{
    const int32_t i = FSVKammerDefIndexEnum->IndexOf(FSVKammerDefIndex->TypedValue());
    return i < 0 ? QString() : FSVKammerDefIndexEnum->GetTypedItem(i)->Name();
}

// Counterpart of KammerDefName: "Kammer 2" sets the index 1. An empty name returns the index to
// auto mode, and a name that is not in the choice changes nothing.
void Tk40Kammer::SetKammerDefName(const QString& AName)
{
    if (AName.isEmpty()) {
        FSVKammerDefIndex->SetAutoMode(true);
        return;
    }
    for (int32_t i = 0; i < FSVKammerDefIndexEnum->GetCount(); ++i)
        if (FSVKammerDefIndexEnum->GetTypedItem(i)->Name() == AName) {
            // Stores the value of the entry rather than its position i, which keeps this correct
            // even if the two should differ.
            FSVKammerDefIndex->SetTypedValue(FSVKammerDefIndexEnum->GetTypedValue(i));
            return;
        }
}

// Appends the same texts that SetKammerDefName compares with, so each offered entry can be set.
// AItems is not emptied first.
void Tk40Kammer::RTTI_Lookup_KammerDefName(QStringList& AItems)
{
    for (int32_t i = 0; i < FSVKammerDefIndexEnum->GetCount(); ++i)
        AItems << FSVKammerDefIndexEnum->GetTypedItem(i)->Name();
}

// The name has no mode of its own: it counts as default while the index behind it is in auto mode.
void Tk40Kammer::RTTI_ValueState_KammerDefName(TNLValueStateRec& AState) { AState.Default = FSVKammerDefIndex->AutoMode(); }

namespace {
// Adds caption and edit kind and returns a reference, so further attributes can be chained. Use
// the result within the same statement, because p may be a temporary.
template<class B> B& KammerProp(B&& p, QStringView caption, int32_t edit)
{
    return p.template Attr<CaptionAttribute>(caption, u"").template Attr<EditAttribute>(edit);
}
} // namespace

// The names here are plain text that the compiler does not compare with the members. When a field,
// property or RTTI method is renamed, its text has to be considered separately.
NL_REGISTER_CLASS(Tk40Kammer, "K40.Kammer")
{
    c.Method(u"RTTI_Lookup_KammerDefName", &Tk40Kammer::RTTI_Lookup_KammerDefName);
    using C = Tk40Kammer;
    c.Field(u"FSVKammerAusf", &C::FSVKammerAusf).IO();
    c.Field(u"FSVKammerDefIndexEnum", &C::FSVKammerDefIndexEnum).IO();
    c.Field(u"FSVKammerDefIndex", &C::FSVKammerDefIndex).IO();
    c.Field(u"FSVKammerDef", &C::FSVKammerDef).IO();
    c.Field(u"FSVDefaultKammerTyp", &C::FSVDefaultKammerTyp).IO();
    c.Field(u"FSVKammerTyp", &C::FSVKammerTyp).IO();
    c.Field(u"FSVKammerName", &C::FSVKammerName).IO();
    c.Field(u"FSVKammerShortName", &C::FSVKammerShortName).IO();
    c.Field(u"FSVKammerColor", &C::FSVKammerColor).IO();
    c.Field(u"FSVCalcProfil", &C::FSVCalcProfil).IO();
    c.Field(u"FSVHoehe", &C::FSVHoehe).IO();
    c.Field(u"FSVBreite", &C::FSVBreite).IO();
    c.Field(u"FSVLichteHoehe", &C::FSVLichteHoehe).IO();
    c.Field(u"FSVLichteBreite", &C::FSVLichteBreite).IO();
    c.Field(u"FSVLichteHoeheCProfil", &C::FSVLichteHoeheCProfil).IO();
    c.Field(u"FSVLichteBreiteCProfil", &C::FSVLichteBreiteCProfil).IO();
    c.Field(u"FSVWandst", &C::FSVWandst).IO();
    c.Field(u"FSVMaxRadiusAussen", &C::FSVMaxRadiusAussen).IO();
    c.Field(u"FSVMaxRadiusInnen", &C::FSVMaxRadiusInnen).IO();
    c.Field(u"FSVRadius1", &C::FSVRadius1).IO();
    c.Field(u"FSVRadius2", &C::FSVRadius2).IO();
    c.Field(u"FSVZwischenblWandst", &C::FSVZwischenblWandst).IO();
    c.Field(u"FSVKammerVerbTyp", &C::FSVKammerVerbTyp).IO();
    c.Field(u"FSVKammerVerbBreite", &C::FSVKammerVerbBreite).IO();
    c.Field(u"FSVAbstand", &C::FSVAbstand).IO();
    c.Field(u"FSVLowY", &C::FSVLowY).IO();
    c.Field(u"FSVHighY", &C::FSVHighY).IO();
    c.Field(u"FSVLowZ", &C::FSVLowZ).IO();
    c.Field(u"FSVCenterZ", &C::FSVCenterZ).IO();
    c.Field(u"FSVHighZ", &C::FSVHighZ).IO();
    c.Field(u"FSVLichterQuerschnitt", &C::FSVLichterQuerschnitt).IO();
    c.Field(u"FSVAussenUmfang", &C::FSVAussenUmfang).IO();
    c.Field(u"FSVMaxFertigungLaenge", &C::FSVMaxFertigungLaenge).IO();
    c.Field(u"FSVProfilGeschlossen", &C::FSVProfilGeschlossen).IO();
    // decltype(auto) hands on the reference from Attr; with plain auto the chained attributes
    // would go to a copy.
    const auto allgemein = [](auto&& p) -> decltype(auto) { return p.template Attr<CategoryAttribute>(u"Allgemein", 100); };
    allgemein(c.Property(u"SVKammerDef", &C::GetSVKammerDef).Attr<CaptionAttribute>(u"Kammerdefinition", u""));
    // Captions are given for the types listed here; ktNone, the starting value in
    // ValidateDefaultKammerTyp, has none.
    allgemein(KammerProp(c.Property(u"SVKammerTyp", &C::GetSVKammerTyp), u"Kammertyp", 101))
        .Attr<EnumCaptionAttribute>(int32_t(TKammerTyp::ktNeutral), u"Neutral", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TKammerTyp::ktHeizungVL), u"Heizung Vorlauf", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TKammerTyp::ktHeizungRL), u"Heizung Rücklauf", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TKammerTyp::ktKuehlungRL), u"Kühlung Rücklauf", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TKammerTyp::ktKuehlungVL), u"Kühlung Vorlauf", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TKammerTyp::ktKaltwasser), u"Kaltwasser", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TKammerTyp::ktWarmwasser), u"Warmwasser", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TKammerTyp::ktZirkulation), u"Zirkulation", u"");
    allgemein(KammerProp(c.Property(u"SVKammerName", &C::GetSVKammerName), u"Bezeichnung", 101));
    allgemein(KammerProp(c.Property(u"SVKammerShortName", &C::GetSVKammerShortName), u"Bez. kurz", 101))
        .Attr<DescriptionAttribute>(u"Wird in Ausdrucken verwendet.");
    allgemein(KammerProp(c.Property(u"SVKammerColor", &C::GetSVKammerColor), u"Farbe", 101));
    allgemein(KammerProp(c.Property(u"Profil", &C::Profil), u"Profil", 101))
        .Attr<DetailLevelAttribute>(TNLDetailLevel::dl1, TNLDetailLevel::dl2)
        .Attr<ReadOnlyAttribute>();
    allgemein(c.Property(u"SVCalcProfil", &C::GetSVCalcProfil).Attr<CaptionAttribute>(u"Kammerprofil", u""));
    // Edits the definition as text through the getter and setter above, while SVKammerDefIndex,
    // registered further down, exposes the number behind it.
    allgemein(KammerProp(c.Property(u"KammerDefName", &C::KammerDefName, &C::SetKammerDefName), u"Kammerdefinition", 101));
    const auto abmessung = [](auto&& p, QStringView caption, QStringView format) -> decltype(auto) {
        return p.template Attr<CategoryAttribute>(u"Abmessungen", 120)
            .template Attr<EditAttribute>(111)
            .template Attr<CaptionAttribute>(caption, u"")
            .template Attr<FormatAttribute>(format);
    };
    // For dimensions that come from the profile calculation and are therefore read-only. The last
    // parameter is the second detail level: dl1 for height, width and wall thickness, dl2 for the
    // rest.
    const auto gemessen = [&](auto&& p, QStringView caption, QStringView format, TNLDetailLevel grid) {
        abmessung(p, caption, format).template Attr<ReadOnlyAttribute>().template Attr<DetailLevelAttribute>(
            TNLDetailLevel::dl1, grid);
    };
    // Uses abmessung directly and so stays editable, unlike the calculated dimensions that follow.
    abmessung(c.Property(u"SVAbstand", &C::GetSVAbstand), u"Abstand", u"0.00 mm");
    gemessen(c.Property(u"SVHoehe", &C::GetSVHoehe), u"Höhe", u"0.0 mm", TNLDetailLevel::dl1);
    gemessen(c.Property(u"SVBreite", &C::GetSVBreite), u"Breite", u"0.0 mm", TNLDetailLevel::dl1);
    gemessen(c.Property(u"SVWandst", &C::GetSVWandst), u"Wandstärke", u"0.00 mm", TNLDetailLevel::dl1);
    gemessen(c.Property(u"SVLichteHoehe", &C::GetSVLichteHoehe), u"Lichte Höhe", u"0.0 mm", TNLDetailLevel::dl2);
    gemessen(c.Property(u"SVLichteBreite", &C::GetSVLichteBreite), u"Lichte Breite", u"0.0 mm", TNLDetailLevel::dl2);
    gemessen(c.Property(u"SVLichterQuerschnitt", &C::GetSVLichterQuerschnitt), u"Lichter Querschnitt", u"0. mm²",
             TNLDetailLevel::dl2);
    gemessen(c.Property(u"SVAussenUmfang", &C::GetSVAussenUmfang), u"Außenumfang", u"0. mm", TNLDetailLevel::dl2);
    gemessen(c.Property(u"SVMaxFertigungLaenge", &C::GetSVMaxFertigungLaenge), u"max. Fertigungslänge", u"0. mm",
             TNLDetailLevel::dl2);
    gemessen(c.Property(u"SVProfilGeschlossen", &C::GetSVProfilGeschlossen), u"geschlossenes Profil", u"",
             TNLDetailLevel::dl2);
    // From here on the properties are registered by name alone, without caption, category or edit
    // kind.
    c.Property(u"SVKammerAusf", &C::GetSVKammerAusf);
    c.Property(u"SVKammerDefIndexEnum", &C::GetSVKammerDefIndexEnum);
    c.Property(u"SVKammerDefIndex", &C::GetSVKammerDefIndex);
    c.Property(u"SVDefaultKammerTyp", &C::GetSVDefaultKammerTyp);
    c.Property(u"SVLichteHoeheCProfil", &C::GetSVLichteHoeheCProfil);
    c.Property(u"SVLichteBreiteCProfil", &C::GetSVLichteBreiteCProfil);
    c.Property(u"SVMaxRadiusAussen", &C::GetSVMaxRadiusAussen);
    c.Property(u"SVMaxRadiusInnen", &C::GetSVMaxRadiusInnen);
    c.Property(u"SVRadius1", &C::GetSVRadius1);
    c.Property(u"SVRadius2", &C::GetSVRadius2);
    c.Property(u"SVZwischenblWandst", &C::GetSVZwischenblWandst);
    c.Property(u"SVKammerVerbTyp", &C::GetSVKammerVerbTyp);
    c.Property(u"SVKammerVerbBreite", &C::GetSVKammerVerbBreite);
    c.Property(u"SVLowY", &C::GetSVLowY);
    c.Property(u"SVHighY", &C::GetSVHighY);
    c.Property(u"SVLowZ", &C::GetSVLowZ);
    c.Property(u"SVCenterZ", &C::GetSVCenterZ);
    c.Property(u"SVHighZ", &C::GetSVHighZ);
    c.Method(u"RTTI_ValueState_KammerDefName", &C::RTTI_ValueState_KammerDefName);
}

// The result of TypeOf is discarded; the call is made only for its effect of requesting the
// class's type information.
void RegisterTypesOfTk40Kammer() { TypeOf<Tk40Kammer>(); }

} // namespace k40
