/*
 * Computes the offsets, position, height and cut data of one end of a section chamber, with
 * neutral results for an end that adds nothing. Every value is bound to a validator, which first
 * checks the values it reads through CheckAbort and then stores its result and sets AValid.
 * Chamber, profile and mitre offset add up to the total offset, from which the production, cut and
 * neutral production offsets are taken. Inputs from outside are found by climbing the node tree to
 * the section chamber and the section, so an end works only below them. The value class at the end
 * of the code passes its side on to the end it holds.
 */
#include "k40/abschnkammerende/Tk40AbschnKammerEnde.h"

#include "k40/intf/Ik40AbschnKammer.h"
#include "k40/intf/Ik40Abschnitt.h"
#include "k40/intf/Ik40AbschnittVerknuepfung.h"
#include "k40/intf/Ik40StutzenList.h"
#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/intf/Ik40Kammer.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzen/Tk40AutoStutzen.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/intf/Ik40KammerList.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVPlane.h"
#include "nlib/math/TNLMatrix33.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40AbschnKammerEnde)

using namespace nlib;
using namespace tdb40;

namespace k40 {

Tk40AbschnKammerEnde::Tk40AbschnKammerEnde(TNLCustomNode* parent) : TNLCustomNode(parent)
{
    using V = Tk40AbschnKammerEnde;
    // Binds a validator method to this object, so that each value below calls back into the end
    // that created it.
    auto ev = [this](void (V::*m)(TNLSuperValue*, bool&)) { return TNLValidateEvent(this, m); };
    FSVStuMinEndAbstand = new TNLSVDouble(this, ev(&V::ValidateStuMinEndAbstand));
    FSVBreite = new TNLSVDouble(this, ev(&V::ValidateBreite));
    FSVPosX = new TNLSVDouble(this, ev(&V::ValidatePosX));
    FSVLowZ = new TNLSVDouble(this, ev(&V::ValidateLowZ));
    FSVCenterZ = new TNLSVDouble(this, ev(&V::ValidateCenterZ));
    FSVHighZ = new TNLSVDouble(this, ev(&V::ValidateHighZ));
    FSVAnschlussXOffset = new TNLSVDouble(this, ev(&V::ValidateAnschlussXOffset));
    FSVKammerTyp = new TSVKammerTyp(this, ev(&V::ValidateKammerTyp));
    FSVKammerOffset = new TNLSVDouble(this, ev(&V::ValidateKammerOffset), true);
    FSVProfilOffset = new TNLSVDouble(this, ev(&V::ValidateProfilOffset), true);
    FSVGehrungOffset = new TNLSVDouble(this, ev(&V::ValidateGehrungOffset));
    FSVGesamtOffset = new TNLSVDouble(this, ev(&V::ValidateGesamtOffset));
    FSVFertigungOffset = new TNLSVDouble(this, ev(&V::ValidateFertigungOffset));
    FSVNeutralFertOffset = new TNLSVDouble(this, ev(&V::ValidateNeutralFertOffset));
    FSVNeutralFertLaenge = new TNLSVDouble(this, ev(&V::ValidateNeutralFertLaenge));
    FSVExtraSchnitt = new TNLSVBoolean(this, ev(&V::ValidateExtraSchnitt));
    FSVSchnittWinkel = new TNLSVDouble(this, ev(&V::ValidateSchnittWinkel));
    FSVSchnittOffset = new TNLSVDouble(this, ev(&V::ValidateSchnittOffset));
    FSVIsGehrung = new TNLSVBoolean(this, ev(&V::ValidateIsGehrung));
    FSVGehrungEbene = new TNLSVPlane(this, ev(&V::ValidateGehrungEbene));
    FSVGehrungWinkel = new TNLSVDouble(this, ev(&V::ValidateGehrungWinkel));
    FSVLichtesVolumen = new TNLSVDouble(this, ev(&V::ValidateLichtesVolumen));
    FSVAussenFlaeche = new TNLSVDouble(this, ev(&V::ValidateAussenFlaeche));
}

QString Tk40AbschnKammerEnde::GetName()
{
    // The numeric value of FSeite picks the name, so this order has to follow the order of
    // TNLSide: value 4 gives "Kammerende links". A value past the table leaves the side's name
    // empty; a negative one turns into a huge size_t and is caught by the same test.
    static const char16_t* const seiten[] = {u"oben", u"unten", u"vorne", u"hinten", u"links", u"rechts"};
    const auto i = size_t(FSeite);
    return QStringLiteral("Kammerende ") + QString::fromUtf16(i < std::size(seiten) ? seiten[i] : u"");
}

// -- helpers

void Tk40AbschnKammerEnde::SetDouble(TNLSuperValue* ASender, bool& AValid, double AWert)
{
    // The cast is unchecked: only the validator of a TNLSVDouble may pass its sender here.
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(AWert);
    AValid = true;
}

// Counterpart of SetDouble for yes/no values; the sender has to be a TNLSVBoolean.
void Tk40AbschnKammerEnde::SetBoolean(TNLSuperValue* ASender, bool& AValid, bool AWert)
{
    static_cast<TNLSVBoolean*>(ASender)->SetTypedValue(AWert);
    AValid = true;
}

// For values that equal one other value. When CheckAbort reports an abort, the method returns
// before it writes a new number.
void Tk40AbschnKammerEnde::CopyDouble(TNLSuperValue* ASender, bool& AValid, TNLSVDouble* AInput)
{
    if (ASender->CheckAbort(AValid, {AInput}))
        return;
    SetDouble(ASender, AValid, AInput->TypedValue());
}

// Searches upwards through the parents on each call. The callers use the result without a null
// test, so the end must hang below a section chamber before any of them runs.
Ik40AbschnKammer* Tk40AbschnKammerEnde::AbschnKammerIntf() const { return FindParentIntf<Ik40AbschnKammer>(); }

// -- validators

void Tk40AbschnKammerEnde::ValidateStuMinEndAbstand(TNLSuperValue* ASender, bool& AValid)
{
    // Without a wider part of its own, the end asks nozzles to keep just the profile offset as
    // distance.
    CopyDouble(ASender, AValid, FSVProfilOffset);
}

void Tk40AbschnKammerEnde::ValidateBreite(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, 0); }

// Gives the end's position along the section, whose left end lies at 0. A positive chamber offset
// moves either end outward: with a section length of 1000 and an offset of 20, the left end is at
// -20 and the right end at 1020.
void Tk40AbschnKammerEnde::ValidatePosX(TNLSuperValue* ASender, bool& AValid)
{
    // The left end does not depend on the section length, so it neither reads nor waits for it.
    if (!IsRechts()) {
        if (ASender->CheckAbort(AValid, {FSVKammerOffset}))
            return;
        SetDouble(ASender, AValid, -FSVKammerOffset->TypedValue());
        return;
    }
    TNLSVDouble* laenge = AbschnKammerIntf()->GetSVAbschnittLaenge();
    if (ASender->CheckAbort(AValid, {FSVKammerOffset, laenge}))
        return;
    SetDouble(ASender, AValid, laenge->TypedValue() + FSVKammerOffset->TypedValue());
}

// The height comes from the product chamber. While none can be reached, the method returns without
// touching AValid; both tests are needed because the lookup's result and its pointer are separate
// answers.
void Tk40AbschnKammerEnde::ValidateLowZ(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Kammer* kammer = nullptr;
    if (ValidGetKammerIntf(kammer) && kammer)
        CopyDouble(ASender, AValid, kammer->GetSVLowZ());
}

// Built from this end's own two heights, not from the product chamber: 50 and 650 give 350.
void Tk40AbschnKammerEnde::ValidateCenterZ(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVLowZ, FSVHighZ}))
        return;
    SetDouble(ASender, AValid, (FSVLowZ->TypedValue() + FSVHighZ->TypedValue()) / 2);
}

// Follows the same path as ValidateLowZ, including the silent return when there is no product
// chamber.
void Tk40AbschnKammerEnde::ValidateHighZ(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Kammer* kammer = nullptr;
    if (ValidGetKammerIntf(kammer) && kammer)
        CopyDouble(ASender, AValid, kammer->GetSVHighZ());
}

void Tk40AbschnKammerEnde::ValidateAnschlussXOffset(TNLSuperValue* ASender, bool& AValid)
{
    // Recomputed in every pass: the kinds move the connections by more than the profile offset.
    if (ASender->CheckAbort(FSVProfilOffset))
        return;
    SetDouble(ASender, AValid, FSVProfilOffset->TypedValue());
}

// Takes the kind from the product chamber. CopyDouble cannot serve here since the value is not a
// double, so its steps are written out: find the chamber, wait for its value, copy, set AValid.
void Tk40AbschnKammerEnde::ValidateKammerTyp(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetKammerIntf(kammer) || !kammer)
        return;
    if (ASender->CheckAbort(AValid, {kammer->GetSVKammerTyp()}))
        return;
    FSVKammerTyp->SetTypedValue(kammer->GetSVKammerTyp()->TypedValue());
    AValid = true;
}

// The three summands of the total offset are 0 here, so a plain end leaves the section length
// unchanged. They have validators of their own so that each can be changed without touching the
// sum.
void Tk40AbschnKammerEnde::ValidateKammerOffset(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, 0); }

void Tk40AbschnKammerEnde::ValidateProfilOffset(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, 0); }

void Tk40AbschnKammerEnde::ValidateGehrungOffset(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, 0); }

// Adds the three offsets with their signs: 20, 5 and -3 give 22. All three have to be ready before
// the sum is formed, otherwise it would mix new and old parts.
void Tk40AbschnKammerEnde::ValidateGesamtOffset(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVKammerOffset, FSVProfilOffset, FSVGehrungOffset}))
        return;
    SetDouble(ASender, AValid,
              FSVKammerOffset->TypedValue() + FSVProfilOffset->TypedValue() + FSVGehrungOffset->TypedValue());
}

void Tk40AbschnKammerEnde::ValidateFertigungOffset(TNLSuperValue* ASender, bool& AValid)
{
    CopyDouble(ASender, AValid, FSVGesamtOffset);
}

void Tk40AbschnKammerEnde::ValidateNeutralFertOffset(TNLSuperValue* ASender, bool& AValid)
{
    // It reads the total offset, so it waits for it as well as for the cut and the mitre.
    if (ASender->CheckAbort({FSVExtraSchnitt, FSVGehrungOffset, FSVGesamtOffset}))
        return;
    // Only the total enters the result. The mitre offset is already part of it, so adding it here
    // would count it twice.
    SetDouble(ASender, AValid, FSVGesamtOffset->TypedValue());
}

void Tk40AbschnKammerEnde::ValidateNeutralFertLaenge(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, 0); }

void Tk40AbschnKammerEnde::ValidateExtraSchnitt(TNLSuperValue* ASender, bool& AValid) { SetBoolean(ASender, AValid, false); }

void Tk40AbschnKammerEnde::ValidateSchnittWinkel(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, 0); }

// The cut lies at the total offset, the same place as the production offset of a plain end.
void Tk40AbschnKammerEnde::ValidateSchnittOffset(TNLSuperValue* ASender, bool& AValid)
{
    CopyDouble(ASender, AValid, FSVGesamtOffset);
}

// False also keeps MakeGraphic2D from calling the mitre drawing.
void Tk40AbschnKammerEnde::ValidateIsGehrung(TNLSuperValue* ASender, bool& AValid) { SetBoolean(ASender, AValid, false); }

void Tk40AbschnKammerEnde::ValidateGehrungEbene(TNLSuperValue*, bool& AValid)
{
    FSVGehrungEbene->SetTypedValue(TNLPlane::XY);
    AValid = true;
}

// This is 90 and not 0 although the end has no mitre: IsGehrung is false and the mitre offset is 0
// alongside it.
void Tk40AbschnKammerEnde::ValidateGehrungWinkel(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, 90); }

// Zero is the neutral summand: the section chamber adds the values of its ends to its own volume
// and surface.
void Tk40AbschnKammerEnde::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, 0); }

void Tk40AbschnKammerEnde::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid) { SetDouble(ASender, AValid, 0); }

// -- drawing, 3-D, material

void Tk40AbschnKammerEnde::MakeGraphic2DAbove(const Tk40GraphicData2D&) {}
// The sight methods are empty for a plain end; MakeGraphic2D still calls the one that matches the
// sight and transforms the empty layer.
void Tk40AbschnKammerEnde::MakeGraphic2DUnder(const Tk40GraphicData2D&) {}
void Tk40AbschnKammerEnde::MakeGraphic2DFront(const Tk40GraphicData2D&) {}
void Tk40AbschnKammerEnde::MakeGraphic2DBehind(const Tk40GraphicData2D&) {}
void Tk40AbschnKammerEnde::MakeGraphic2DLeft(const Tk40GraphicData2D&) {}
void Tk40AbschnKammerEnde::MakeGraphic2DRight(const Tk40GraphicData2D&) {}
void Tk40AbschnKammerEnde::MakeGehrungGraphic2D(const Tk40GraphicData2D&) {}

// Draws the end in its own coordinates, with x = 0 at the end itself, and then brings the layer to
// its place in the section.
void Tk40AbschnKammerEnde::MakeGraphic2D(const Tk40GraphicData2D& AData)
{
    // The mitre is drawn into the caller's context and not into the child layer, so the mirroring
    // and moving below do not apply to it; it has to work in the coordinates of the section
    // chamber.
    if (FSVIsGehrung->TypedValue())
        MakeGehrungGraphic2D(AData);
    // A layer of its own lets the final transform act on this end's drawing alone.
    const Tk40GraphicData2D child = AData.NewLayer(this);
    switch (AData.Sight) {
    case TNLSight::Above:
        MakeGraphic2DAbove(child);
        break;
    case TNLSight::Under:
        MakeGraphic2DUnder(child);
        break;
    case TNLSight::Front:
        MakeGraphic2DFront(child);
        break;
    case TNLSight::Behind:
        MakeGraphic2DBehind(child);
        break;
    case TNLSight::Left:
        MakeGraphic2DLeft(child);
        break;
    case TNLSight::Right:
        MakeGraphic2DRight(child);
        break;
    // Any other sight draws nothing, but the transform below still runs on the layer.
    default:
        break;
    }
    // Drawn outward from the end: a right end faces the other way.
    TNLMatrix33 m;
    // The mirror has to come before the move. For a right end at 1020, a local x of -10 becomes 10
    // and then 1030, which is outside the section; at a left end at -20 the same x gives -30, also
    // outside. In the opposite order the position itself would be mirrored to the negative side.
    m.SetIdentity();
    if (IsRechts())
        m.Scale(-1, 1);
    m.Move(FSVPosX->TypedValue(), 0);
    // Comes last because the sight methods must already have drawn into the layer.
    child.Transform(m);
}

void Tk40AbschnKammerEnde::MakeGraphic3D(Tk40GraphicData3D&) {}

// A plain end takes nothing away from the chamber's solid.
void Tk40AbschnKammerEnde::AddKammerSubtrahend(Tk40GraphicData3D&) {}

void Tk40AbschnKammerEnde::FillArtikelData(Ik40ArtikelHandler*) {}

// A plain end adds no saw cut to the article, even though its cut offset and angle have values.
void Tk40AbschnKammerEnde::AddSaegeSchnitt(Ik40ArtikelHandler*, Tk40Artikel*) {}

// -- navigation

int32_t Tk40AbschnKammerEnde::KammerIndex() const
{
    // The interface is no node by its type, so the cast crosses over to the node class of the same
    // object. The index is the section chamber's own, which is also the index of its product
    // chamber.
    return dynamic_cast<const TNLCustomNode*>(AbschnKammerIntf())->Index();
}

int32_t Tk40AbschnKammerEnde::KammerCount() const
{
    // Counts the section chambers of this section's list, whereas ValidGetKammerCount counts the
    // product chambers.
    return dynamic_cast<const TNLCustomNode*>(FindParentIntf<Ik40AbschnKammerList>())->GetCount();
}

bool Tk40AbschnKammerEnde::ValidGetKammerIntf(Ik40Kammer*& AKammer) const
{
    // Cleared before the call, so a caller that gets false does not go on with an old pointer; the
    // other lookups below do the same.
    AKammer = nullptr;
    return AbschnKammerIntf()->ValidGetKammerIntf(AKammer);
}

bool Tk40AbschnKammerEnde::ValidGetKammerListIntf(Ik40KammerList*& AKammerList) const
{
    AKammerList = nullptr;
    return AbschnKammerIntf()->ValidGetKammerListIntf(AKammerList);
}

// Unlike KammerIndex, this asks the product chamber for its index and so fails with -1 while that
// chamber cannot be reached.
bool Tk40AbschnKammerEnde::ValidGetKammerIndex(int32_t& AIndex) const
{
    AIndex = -1;
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetKammerIntf(kammer) || !kammer)
        return false;
    AIndex = dynamic_cast<const TNLCustomNode*>(kammer)->Index();
    return true;
}

// A count of 0 has two meanings: with true the list exists and is empty, with false there is no
// list to count.
bool Tk40AbschnKammerEnde::ValidGetKammerCount(int32_t& ACount) const
{
    ACount = 0;
    Ik40KammerList* liste = nullptr;
    if (!ValidGetKammerListIntf(liste) || !liste)
        return false;
    ACount = dynamic_cast<const TNLCustomNode*>(liste)->GetCount();
    return true;
}

// Sections and their links are siblings in one parent, so the link of a right end is the next node
// and that of any other end the previous one. At the outer edge, or next to a node that is no
// link, the cast gives null and the result is false.
bool Tk40AbschnKammerEnde::ValidGetAbschnittVerknuepfungIntf(Ik40AbschnittVerknuepfung*& AVerknuepfung) const
{
    AVerknuepfung = nullptr;
    auto* abschnitt = dynamic_cast<const TNLCustomNode*>(FindParentIntf<Ik40Abschnitt>());
    TNLCustomNode* nachbar = IsRechts() ? abschnitt->NextSibling() : abschnitt->PrevSibling();
    AVerknuepfung = dynamic_cast<Ik40AbschnittVerknuepfung*>(nachbar);
    return AVerknuepfung != nullptr;
}

// Finds the chamber of the same index in the section before this one. It fails for the first
// section, while that section's list is not available, and when the list is too short: index 2 has
// no partner among 2 chambers.
bool Tk40AbschnKammerEnde::ValidGetPrevAbschnKammer(Ik40AbschnKammer*& AAbschnKammer) const
{
    AAbschnKammer = nullptr;
    Ik40Abschnitt* vorher = FindParentIntf<Ik40Abschnitt>()->PrevAbschnittIntf();
    Ik40AbschnKammerList* liste = nullptr;
    if (!vorher || !vorher->ValidGetAbschnKammerListIntf(liste) || !liste)
        return false;
    // Out of the list's range there is no chamber of the index.
    AAbschnKammer = liste->GetAbschnKammerIntf(KammerIndex());
    return AAbschnKammer != nullptr;
}

namespace {

/// The first nozzle of a section's list on the side; false while the list value is invalid.
bool AbschnKammerEndeFirstStutzen(const Tk40AbschnKammerEnde* AEnde, bool AAuto, Ik40Stutzen*& AStutzen)
{
    AStutzen = nullptr;
    Ik40Abschnitt* abschnitt = AEnde->FindParentIntf<Ik40Abschnitt>();
    if (!abschnitt)
        return false;
    TNLListNodeSuperValue* wert = AAuto ? abschnitt->GetSVAutoList() : abschnitt->GetSVExtraList();
    // The value is tested before the list is fetched, so that no nozzle is taken from a list that
    // is still to be rebuilt.
    if (wert->IsInvalid())
        return false;
    Ik40StutzenList* liste = AAuto ? abschnitt->GetAutoListIntf() : abschnitt->GetExtraListIntf();
    // A missing list counts as a valid answer without a nozzle, so the result is true and AStutzen
    // stays null.
    return !liste || liste->ValidGetFirstStutzenIntf(AEnde->GetSeite(), AStutzen);
}

} // namespace

// Asks the section with side and chamber index, so the answer is meant for this one chamber; the
// two lookups below pass only the side to a single list.
bool Tk40AbschnKammerEnde::ValidGetFirstStutzenIntf(Ik40Stutzen*& AStutzen) const
{
    AStutzen = nullptr;
    Ik40Abschnitt* abschnitt = FindParentIntf<Ik40Abschnitt>();
    if (abschnitt->GetSVAutoList()->IsInvalid())
        return false;
    return abschnitt->ValidGetFirstStutzenIntf(FSeite, KammerIndex(), AStutzen);
}

// Has three outcomes: false when the list is invalid or the nozzle is of another class, true with
// null when the side has no nozzle, and true with the nozzle otherwise. Callers have to test the
// pointer even after true.
bool Tk40AbschnKammerEnde::ValidGetFirstAutoStutzen(Tk40AutoStutzen*& AStutzen) const
{
    AStutzen = nullptr;
    Ik40Stutzen* stutzen = nullptr;
    if (!AbschnKammerEndeFirstStutzen(this, true, stutzen))
        return false;
    if (!stutzen)
        return true;
    AStutzen = dynamic_cast<Tk40AutoStutzen*>(stutzen);
    return AStutzen != nullptr;
}

// Same three outcomes as ValidGetFirstAutoStutzen, taken from the section's extra list and with
// the extra nozzle's interface as the required type.
bool Tk40AbschnKammerEnde::ValidGetFirstExtraStutzenIntf(Ik40ExtraStutzen*& AStutzen) const
{
    AStutzen = nullptr;
    Ik40Stutzen* stutzen = nullptr;
    if (!AbschnKammerEndeFirstStutzen(this, false, stutzen))
        return false;
    if (!stutzen)
        return true;
    AStutzen = dynamic_cast<Ik40ExtraStutzen*>(stutzen);
    return AStutzen != nullptr;
}

// -- the value

void TSVAbschnKammerEnde::SetObjectClass(const TypeInfo* objectClass)
{
    // The base has to set the class first, because the object prepared next depends on it. That
    // object then gets the side kept in this value; without this step an end of a new class would
    // not know whether it is left or right. With no object there is nothing to pass on.
    TNLObjectSuperValueT<Tk40AbschnKammerEnde>::SetObjectClass(objectClass);
    if (Tk40AbschnKammerEnde* ende = TypedPrepareObject())
        ende->SetSeite(FSeite);
}

NL_REGISTER_CLASS(Tk40AbschnKammerEnde, "K40.AbschnKammerEnde")
{
    using C = Tk40AbschnKammerEnde;
    // Each member is registered as a field under its own name, and again below as a property
    // through its getter. A new value needs both entries next to its creation in the constructor.
    c.Field(u"FSeite", &C::FSeite).IO();
    c.Field(u"FSVStuMinEndAbstand", &C::FSVStuMinEndAbstand).IO();
    c.Field(u"FSVBreite", &C::FSVBreite).IO();
    c.Field(u"FSVPosX", &C::FSVPosX).IO();
    c.Field(u"FSVLowZ", &C::FSVLowZ).IO();
    c.Field(u"FSVCenterZ", &C::FSVCenterZ).IO();
    c.Field(u"FSVHighZ", &C::FSVHighZ).IO();
    c.Field(u"FSVAnschlussXOffset", &C::FSVAnschlussXOffset).IO();
    c.Field(u"FSVKammerTyp", &C::FSVKammerTyp).IO();
    c.Field(u"FSVKammerOffset", &C::FSVKammerOffset).IO();
    c.Field(u"FSVProfilOffset", &C::FSVProfilOffset).IO();
    c.Field(u"FSVGehrungOffset", &C::FSVGehrungOffset).IO();
    c.Field(u"FSVGesamtOffset", &C::FSVGesamtOffset).IO();
    c.Field(u"FSVFertigungOffset", &C::FSVFertigungOffset).IO();
    c.Field(u"FSVNeutralFertOffset", &C::FSVNeutralFertOffset).IO();
    c.Field(u"FSVNeutralFertLaenge", &C::FSVNeutralFertLaenge).IO();
    c.Field(u"FSVExtraSchnitt", &C::FSVExtraSchnitt).IO();
    c.Field(u"FSVSchnittWinkel", &C::FSVSchnittWinkel).IO();
    c.Field(u"FSVSchnittOffset", &C::FSVSchnittOffset).IO();
    c.Field(u"FSVIsGehrung", &C::FSVIsGehrung).IO();
    c.Field(u"FSVGehrungEbene", &C::FSVGehrungEbene).IO();
    c.Field(u"FSVGehrungWinkel", &C::FSVGehrungWinkel).IO();
    c.Field(u"FSVLichtesVolumen", &C::FSVLichtesVolumen).IO();
    c.Field(u"FSVAussenFlaeche", &C::FSVAussenFlaeche).IO();
    // The side is the one property here with a setter; the values are handed out as objects
    // through getters alone.
    c.Property(u"Seite", &C::GetSeite, &C::SetSeite);
    c.Property(u"SVStuMinEndAbstand", &C::GetSVStuMinEndAbstand).Attr<CaptionAttribute>(u"Endboden", u"");
    c.Property(u"SVBreite", &C::GetSVBreite);
    c.Property(u"SVPosX", &C::GetSVPosX);
    c.Property(u"SVLowZ", &C::GetSVLowZ);
    c.Property(u"SVCenterZ", &C::GetSVCenterZ);
    c.Property(u"SVHighZ", &C::GetSVHighZ);
    c.Property(u"SVAnschlussXOffset", &C::GetSVAnschlussXOffset);
    c.Property(u"SVKammerTyp", &C::GetSVKammerTyp);
    c.Property(u"SVKammerOffset", &C::GetSVKammerOffset);
    c.Property(u"SVProfilOffset", &C::GetSVProfilOffset);
    c.Property(u"SVGehrungOffset", &C::GetSVGehrungOffset);
    c.Property(u"SVGesamtOffset", &C::GetSVGesamtOffset);
    c.Property(u"SVFertigungOffset", &C::GetSVFertigungOffset);
    c.Property(u"SVNeutralFertOffset", &C::GetSVNeutralFertOffset);
    c.Property(u"SVNeutralFertLaenge", &C::GetSVNeutralFertLaenge);
    c.Property(u"SVExtraSchnitt", &C::GetSVExtraSchnitt);
    c.Property(u"SVSchnittWinkel", &C::GetSVSchnittWinkel);
    c.Property(u"SVSchnittOffset", &C::GetSVSchnittOffset);
    c.Property(u"SVIsGehrung", &C::GetSVIsGehrung);
    c.Property(u"SVGehrungEbene", &C::GetSVGehrungEbene);
    c.Property(u"SVGehrungWinkel", &C::GetSVGehrungWinkel);
    c.Property(u"SVLichtesVolumen", &C::GetSVLichtesVolumen);
    c.Property(u"SVAussenFlaeche", &C::GetSVAussenFlaeche);
    // These have no field behind them: KammerIndex and KammerCount are worked out from the node
    // tree on every call.
    c.Property(u"KammerIndex", &C::KammerIndex);
    c.Property(u"KammerCount", &C::KammerCount);
    c.Property(u"SchnittEbene", &C::SchnittEbene);
}

NL_REGISTER_CLASS(TSVAbschnKammerEnde, "K40.AbschnKammerEnde")
{
    using C = TSVAbschnKammerEnde;
    // The side is registered here as well as in the end itself, since the value keeps it across
    // changes of the end's class and while it holds no end.
    c.Field(u"FSeite", &C::FSeite).IO();
    c.Property(u"Seite", &C::GetSeite, &C::SetSeite);
}

void RegisterTypesOfTk40AbschnKammerEnde()
{
    TypeOf<Tk40AbschnKammerEnde>();
    TypeOf<TSVAbschnKammerEnde>();
}

} // namespace k40
