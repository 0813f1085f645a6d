/*
 * Models the stretch of one product chamber that lies inside one section: its two ends, lengths,
 * position, volume, surface, drawings and parts-list entry. The link type on each side of the
 * section decides which class of end stands there, and most other values build on that choice.
 * Cross-section values are copied from the product's chamber with the same index, while lengths
 * add offsets of the ends to the section's length. Validate handlers ask CheckAbort about their
 * inputs and return without a result when it answers true. The drawing and parts-list methods
 * leave early while the chamber or an end is not yet valid.
 */
#include "k40/abschnkammer/Tk40AbschnKammer.h"

#include "k40/intf/Ik40Abschnitt.h"
#include "k40/abschnkammer/Tk40AbschnKammerList.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEnde.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenHYS.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenVerDK.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenVerMK.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenVerRR.h"
#include "k40/abschnkammerende/Tk40AbschnKammerEndeWinkel.h"
#include "k40/calculate/kammerprofil/Tk40CalcKammerProfil.h"
#include "k40/intf/Ik40HYS.h"
#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/intf/Ik40Kammer.h"
#include "k40/intf/Ik40Product.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVColor.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVString.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/math/TNLMatrix33.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Difference.h"
#include "nlib/occ/TOCC_Transform.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "nlib/util/Format.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <memory>
#include <vector>

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

// Stores a computed number and reports it valid in one step. The cast is unchecked, so the sender
// must be a TNLSVDouble. The type of the third argument picks the overload, which is why callers
// write 0.0 for a length: a plain 0 would be ambiguous between double and bool.
void AbschnKammerSet(TNLSuperValue* ASender, bool& AValid, double AWert)
{
    static_cast<TNLSVDouble*>(ASender)->SetTypedValue(AWert);
    AValid = true;
}

// Counterpart for flags: passing a bool selects the cast to TNLSVBoolean, so the argument's type
// has to match the kind of value that sent the request.
void AbschnKammerSet(TNLSuperValue* ASender, bool& AValid, bool AWert)
{
    static_cast<TNLSVBoolean*>(ASender)->SetTypedValue(AWert);
    AValid = true;
}

/// The end's value, none for no end.
TNLSVDouble* EndWert(Tk40AbschnKammerEnde* AEnde, TNLSVDouble* (Tk40AbschnKammerEnde::*AWert)() const)
{
    // The member pointer lets one helper fetch whichever offset or quantity a handler needs. A
    // null result is passed on, so handlers can leave it out of CheckAbort and count it as 0
    // through WertOderNull.
    return AEnde ? (AEnde->*AWert)() : nullptr;
}

// A side without an end adds nothing to a sum.
double WertOderNull(TNLSVDouble* AWert) { return AWert ? AWert->TypedValue() : 0.0; }

/// The inputs without the empty places.
std::vector<TNLSuperValue*> Eingaben(std::initializer_list<TNLSuperValue*> AWerte)
{
    // Nulls come from EndWert for a side without an end. Dropping them here lets a handler list
    // both sides without testing each one first.
    std::vector<TNLSuperValue*> r;
    for (TNLSuperValue* v : AWerte)
        if (v)
            r.push_back(v);
    return r;
}

/// The chamber of the section chamber; none while it is not available. `AReader` reads the
/// product's chamber list for it (whether it is valid, which chamber stands at the index),
/// without waiting for it.
Ik40Kammer* AbschnKammerKammer(const Tk40AbschnKammer* AKammer, const TNLSuperValue* AReader = nullptr)
{
    // The read is noted before the lookup, so it is recorded even when the lookup finds no
    // chamber. The drawing methods pass no reader and skip this.
    if (AReader)
        if (auto* product = AKammer->FindParentIntfOrNil<Ik40Product>())
            TNLSuperValueHandler::NoteRead(AReader, product->GetSVKammerList());
    // A failed lookup and a missing chamber both come back as null, so callers need only one test.
    Ik40Kammer* kammer = nullptr;
    return AKammer->ValidGetKammerIntf(kammer) ? kammer : nullptr;
}

/// The section chamber before `AKammer` as ValidGetPrevAbschnKammerIntf finds it. `AReader`
/// reads the run of sections and the previous section's chamber list for it (whether that is
/// valid, which chamber stands at the index), without waiting for them.
bool VorherigeAbschnKammer(const TNLSuperValue* AReader, const Ik40AbschnKammer* AKammer, Ik40AbschnKammer*& AVorher)
{
    // The interface pointer is cast to a node to reach the parent section. If the cast or the
    // search for the section fails, nothing is noted, but the lookup below still runs.
    if (auto* knoten = dynamic_cast<const TNLCustomNode*>(AKammer))
        if (auto* abschnitt = knoten->FindParentOrNil<Tk40Abschnitt>()) {
            // Which section comes before depends on the order of the sections and not on a value
            // of this chamber, so the run itself is noted as read, and then the previous section's
            // chamber list if there is such a section.
            abschnitt->NoteItemsRead(AReader);
            if (Ik40Abschnitt* vorher = abschnitt->PrevAbschnittIntf())
                TNLSuperValueHandler::NoteRead(AReader, vorher->GetSVAbschnKammerList());
        }
    // True with a null AVorher means there is no section before; false means the answer is not
    // available, and the caller must not go on with it.
    return AKammer->ValidGetPrevAbschnKammerIntf(AVorher);
}

} // namespace

// Creates the values as children of this chamber and ties each one to its validate handler.
// Nothing is computed here; the handlers do that later.
Tk40AbschnKammer::Tk40AbschnKammer(TNLCustomNode* parent) : TNLCustomNode(parent)
{
    using V = Tk40AbschnKammer;
    // Binds a member function to this object, so each line below names only the handler.
    auto ev = [this](void (V::*m)(TNLSuperValue*, bool&)) { return TNLValidateEvent(this, m); };
    FSVEndeLinks = new TSVAbschnKammerEnde(this, ev(&V::ValidateEndeLinks));
    // Both ends use the same value type, so the side has to be set on each one separately.
    FSVEndeLinks->SetSeite(TNLSide::Left);
    FSVEndeRechts = new TSVAbschnKammerEnde(this, ev(&V::ValidateEndeRechts));
    FSVEndeRechts->SetSeite(TNLSide::Right);
    FSVMinAnschlussXPos = new TNLSVDouble(this, ev(&V::ValidateMinAnschlussXPos));
    FSVMaxAnschlussXPos = new TNLSVDouble(this, ev(&V::ValidateMaxAnschlussXPos));
    FSVAbschnittLaenge = new TNLSVDouble(this, ev(&V::ValidateAbschnittLaenge));
    FSVKammerLaenge = new TNLSVDouble(this, ev(&V::ValidateKammerLaenge));
    FSVProfilLaenge = new TNLSVDouble(this, ev(&V::ValidateProfilLaenge));
    FSVFertigungOffset = new TNLSVDouble(this, ev(&V::ValidateFertigungOffset));
    FSVProfilFertigungLaenge = new TNLSVDouble(this, ev(&V::ValidateProfilFertigungLaenge));
    FSVDefaultMitNaechsterKammerFertigen = new TNLSVBoolean(this, ev(&V::ValidateDefaultMitNaechsterKammerFertigen));
    FSVMitNaechsterKammerFertigen = new TNLSVBoolean(this, ev(&V::ValidateMitNaechsterKammerFertigen), true);
    FSVProfilschnittDrehen = new TNLSVBoolean(this, ev(&V::ValidateProfilschnittDrehen));
    // Eight values share ValidateFromKammer, which tells them apart by the sender's address. A
    // further value given this handler also needs a branch there, or it returns without a result.
    FSVProfilRadius1 = new TNLSVDouble(this, ev(&V::ValidateFromKammer));
    FSVProfilRadius2 = new TNLSVDouble(this, ev(&V::ValidateFromKammer));
    FSVBreite = new TNLSVDouble(this, ev(&V::ValidateFromKammer));
    FSVHoehe = new TNLSVDouble(this, ev(&V::ValidateFromKammer));
    FSVWandst = new TNLSVDouble(this, ev(&V::ValidateFromKammer));
    FSVAbstand = new TNLSVDouble(this, ev(&V::ValidateFromKammer));
    FSVLowX = new TNLSVDouble(this, ev(&V::ValidateLowX));
    FSVHighX = new TNLSVDouble(this, ev(&V::ValidateHighX));
    FSVCenterX = new TNLSVDouble(this, ev(&V::ValidateCenterX));
    FSVLowZ = new TNLSVDouble(this, ev(&V::ValidateFromKammer));
    FSVHighZ = new TNLSVDouble(this, ev(&V::ValidateFromKammer));
    FSVCenterZ = new TNLSVDouble(this, ev(&V::ValidateCenterZ));
    FSVLichtesVolumen = new TNLSVDouble(this, ev(&V::ValidateLichtesVolumen));
    FSVAussenFlaeche = new TNLSVDouble(this, ev(&V::ValidateAussenFlaeche));
}

// Puts the section's number and the one-based chamber index together without a separator: number
// "2" and index 0 give "Kammer 21". Without a parent section only the index remains, as in "Kammer
// 1".
QString Tk40AbschnKammer::GetName()
{
    auto* abschnitt = FindParentIntfOrNil<Ik40Abschnitt>();
    return Format(u"Kammer %s%d", {abschnitt ? abschnitt->GetNr() : QString(), Index() + 1});
}

// Child nodes are the left end at 0 and the right end at 1. Either can be null when the link type
// calls for no end.
TNLCustomNode* Tk40AbschnKammer::GetItem(int32_t AIndex) const
{
    if (AIndex == 0)
        return EndeLinks();
    if (AIndex == 1)
        return EndeRechts();
    return nullptr;
}

// Uses the same index order as GetItem, so the two must be changed together. It asks the values
// only and does not touch the end objects; an index with no value behind it counts as valid.
bool Tk40AbschnKammer::GetIsItemValid(int32_t AIndex) const
{
    if (AIndex == 0)
        return FSVEndeLinks->IsValid();
    if (AIndex == 1)
        return FSVEndeRechts->IsValid();
    return true;
}

// Hands out the object held, without checking whether the value is valid. Handlers therefore call
// CheckAbort on FSVEndeLinks first, and drawing code goes through ValidGetAbschnKammerEnde.
Tk40AbschnKammerEnde* Tk40AbschnKammer::EndeLinks() const { return FSVEndeLinks->TypedObject(); }

Tk40AbschnKammerEnde* Tk40AbschnKammer::EndeRechts() const { return FSVEndeRechts->TypedObject(); }

Ik40AbschnKammerEnde* Tk40AbschnKammer::GetEndeLinksIntf() const { return EndeLinks(); }

Ik40AbschnKammerEnde* Tk40AbschnKammer::GetEndeRechtsIntf() const { return EndeRechts(); }

// -- navigation

bool Tk40AbschnKammer::ValidGetAbschnKammerEnde(TNLSide ASide, Tk40AbschnKammerEnde*& AEnde) const
{
    // Cleared first, so a false return leaves null behind. Null can also come with true: the value
    // is valid and there is no end on that side. Callers have to test both the result and the
    // pointer.
    AEnde = nullptr;
    // A side other than Left or Right has no end value and is answered with false.
    TSVAbschnKammerEnde* wert = ASide == TNLSide::Left ? FSVEndeLinks : ASide == TNLSide::Right ? FSVEndeRechts : nullptr;
    if (!wert || wert->IsInvalid())
        return false;
    AEnde = wert->TypedObject();
    return true;
}

bool Tk40AbschnKammer::ValidGetAbschnKammerEndeIntf(TNLSide ASide, Ik40AbschnKammerEnde*& AEnde) const
{
    // A reference to an interface pointer cannot bind to a pointer of the concrete class, so the
    // end is fetched into a local and converted on assignment.
    Tk40AbschnKammerEnde* ende = nullptr;
    const bool ok = ValidGetAbschnKammerEnde(ASide, ende);
    AEnde = ende;
    return ok;
}

bool Tk40AbschnKammer::ValidGetEndeLinksIntf(Ik40AbschnKammerEnde*& AEnde) const
{
    return ValidGetAbschnKammerEndeIntf(TNLSide::Left, AEnde);
}

bool Tk40AbschnKammer::ValidGetEndeRechtsIntf(Ik40AbschnKammerEnde*& AEnde) const
{
    return ValidGetAbschnKammerEndeIntf(TNLSide::Right, AEnde);
}

bool Tk40AbschnKammer::ValidGetKammerIntf(Ik40Kammer*& AKammer) const
{
    AKammer = nullptr;
    // The chamber stretch at position n of a section belongs to the product's chamber n, so the
    // index within the section's list serves as the index into the product's.
    return FindParentIntf<Ik40Product>()->ValidGetKammerIntf(Index(), AKammer);
}

bool Tk40AbschnKammer::ValidGetKammerListIntf(Ik40KammerList*& AKammerList) const
{
    AKammerList = nullptr;
    return FindParentIntf<Ik40Product>()->ValidGetKammerListIntf(AKammerList);
}

// Has three outcomes: true with a chamber, true with null when no section comes before, and false
// when the previous section's list is invalid, of another type or too short.
// ValidateFertigungOffset relies on the difference between the last two.
bool Tk40AbschnKammer::ValidGetPrevAbschnKammerIntf(Ik40AbschnKammer*& AAbschnKammer) const
{
    AAbschnKammer = nullptr;
    Ik40Abschnitt* vorher = FindParentIntf<Ik40Abschnitt>()->PrevAbschnittIntf();
    if (!vorher)
        return true;
    if (vorher->GetSVAbschnKammerList()->IsInvalid())
        return false;
    // The previous section may hold fewer chambers: index 2 against a list of two gives false,
    // instead of reading past its end.
    auto* liste = dynamic_cast<Tk40AbschnKammerList*>(vorher->GetSVAbschnKammerList()->List());
    if (!liste || Index() >= liste->GetCount())
        return false;
    AAbschnKammer = liste->GetListItem(Index());
    return true;
}

// -- end kinds

void Tk40AbschnKammer::ValidateEndeLinks(TNLSuperValue* ASender, bool& AValid)
{
    ValidateEnde(ASender, AValid, TNLSide::Left);
}

void Tk40AbschnKammer::ValidateEndeRechts(TNLSuperValue* ASender, bool& AValid)
{
    ValidateEnde(ASender, AValid, TNLSide::Right);
}

// Chooses the class of the end from the link on its side, A for left and B for right. The inputs
// are asked for in stages, because the answer to one decides which is needed next.
void Tk40AbschnKammer::ValidateEnde(TNLSuperValue* ASender, bool& AValid, TNLSide ASide)
{
    auto* abschnitt = FindParentIntf<Ik40Abschnitt>();
    Tk40SVAbschnVerknTyp* verknTyp =
        ASide == TNLSide::Left ? abschnitt->GetSVAbschnVerknTypA() : abschnitt->GetSVAbschnVerknTypB();
    if (ASender->CheckAbort(verknTyp))
        return;
    const TypeInfo* klasse = nullptr;
    switch (verknTyp->TypedValue()) {
    case Tk40AbschnVerknTyp::Abschluss:
    case Tk40AbschnVerknTyp::Verbindung: {
        auto* product = FindParentIntf<Ik40Product>();
        if (ASender->CheckAbort({product->GetSVIsVerteiler(), product->GetSVIsHYS()}))
            return;
        // The cast gives null for a product without the HYS interface. The HYS branch below
        // therefore needs the flag, the interface and its type value together; otherwise no class
        // is chosen.
        auto* hys = dynamic_cast<Ik40HYS*>(product);
        if (product->GetSVIsVerteiler()->TypedValue()) {
            if (ASender->CheckAbort(AValid, {product->GetSVIsDoppelkammer(), product->GetSVIsRundrohr()}))
                return;
            // The double chamber is tested first, so it wins if a product is marked both as double
            // chamber and as round pipe. A product with neither mark gets the MK class.
            if (product->GetSVIsDoppelkammer()->TypedValue())
                klasse = &TypeOf<Tk40AbschnKammerEndeEndbodenVerDK>();
            else if (product->GetSVIsRundrohr()->TypedValue())
                klasse = &TypeOf<Tk40AbschnKammerEndeEndbodenVerRR>();
            else
                klasse = &TypeOf<Tk40AbschnKammerEndeEndbodenVerMK>();
        } else if (product->GetSVIsHYS()->TypedValue() && hys && hys->GetSVHYSTyp()) {
            if (ASender->CheckAbort(AValid, {hys->GetSVHYSTyp()}))
                return;
            // Five types lead to three classes, as each ROe variant shares the class of its basic
            // form. Another type leaves the class null.
            switch (hys->GetSVHYSTyp()->TypedValue()) {
            case THYSTyp::hysKlein:
                klasse = &TypeOf<Tk40AbschnKammerEndeEndbodenHYSKlein>();
                break;
            case THYSTyp::hysVierkant:
            case THYSTyp::hysVierkantROe:
                klasse = &TypeOf<Tk40AbschnKammerEndeEndbodenHYSVierkant>();
                break;
            case THYSTyp::hysRund:
            case THYSTyp::hysRundROe:
                klasse = &TypeOf<Tk40AbschnKammerEndeEndbodenHYSRund>();
                break;
            default:
                break;
            }
        }
        break;
    }
    case Tk40AbschnVerknTyp::Winkel:
        if (ASender->CheckAbort(AValid))
            return;
        klasse = &TypeOf<Tk40AbschnKammerEndeWinkel>();
        break;
    // Other link types leave the class null, which means no end on this side. Sums then count its
    // offsets as 0, and the drawings skip it.
    default:
        break;
    }
    // The class the value holds already changes nothing: the end keeps the user's settings.
    static_cast<TSVAbschnKammerEnde*>(ASender)->SetObjectClass(klasse);
    // Valid even when the class is null: having no end is a settled answer, and the lengths that
    // depend on it can go on.
    AValid = true;
}

// -- lengths and offsets

void Tk40AbschnKammer::ValidateMinAnschlussXPos(TNLSuperValue* ASender, bool& AValid)
{
    // The end has to be settled before its offset can be asked for, because that offset is a value
    // of the end object. The other handlers that read an end follow the same two steps.
    if (ASender->CheckAbort(FSVEndeLinks))
        return;
    Tk40AbschnKammerEnde* links = EndeLinks();
    // Without a left end, connections may begin right at the section's start.
    if (!links) {
        AbschnKammerSet(ASender, AValid, 0.0);
        return;
    }
    if (ASender->CheckAbort(AValid, {links->GetSVAnschlussXOffset()}))
        return;
    AbschnKammerSet(ASender, AValid, links->GetSVAnschlussXOffset()->TypedValue());
}

void Tk40AbschnKammer::ValidateMaxAnschlussXPos(TNLSuperValue* ASender, bool& AValid)
{
    // Connections stay inside the section: its length less the right end's offset.
    if (ASender->CheckAbort({FSVEndeRechts, FSVAbschnittLaenge}))
        return;
    TNLSVDouble* offset = EndWert(EndeRechts(), &Tk40AbschnKammerEnde::GetSVAnschlussXOffset);
    if (offset && ASender->CheckAbort(offset))
        return;
    // With a section length of 1000 and a right offset of 50, the last position is 950; without a
    // right end it is 1000.
    AbschnKammerSet(ASender, AValid, FSVAbschnittLaenge->TypedValue() - WertOderNull(offset));
}

// Mirrors the section's length as a value of this chamber, so the other handlers here can use it
// like their own inputs.
void Tk40AbschnKammer::ValidateAbschnittLaenge(TNLSuperValue* ASender, bool& AValid)
{
    TNLSVDouble* laenge = FindParentIntf<Ik40Abschnitt>()->GetSVLaenge();
    if (ASender->CheckAbort(AValid, {laenge}))
        return;
    AbschnKammerSet(ASender, AValid, laenge->TypedValue());
}

// Shared by the three lengths, which differ only in the offset they take from the ends. A positive
// offset lengthens the stretch and a negative one shortens it: 1000 with 30 on the left and -10 on
// the right gives 1020.
void Tk40AbschnKammer::ValidateMitEnden(TNLSuperValue* ASender, bool& AValid,
                                        TNLSVDouble* (Tk40AbschnKammerEnde::*AEndWert)() const)
{
    // Asked for first, because the offsets below can only be fetched from ends that are already
    // settled.
    if (ASender->CheckAbort({FSVEndeLinks, FSVEndeRechts}))
        return;
    TNLSVDouble* links = EndWert(EndeLinks(), AEndWert);
    TNLSVDouble* rechts = EndWert(EndeRechts(), AEndWert);
    if (ASender->CheckAbort(Eingaben({FSVEndeLinks, FSVEndeRechts, FSVAbschnittLaenge, links, rechts}))
        || ASender->CheckAbort(AValid))
        return;
    AbschnKammerSet(ASender, AValid, FSVAbschnittLaenge->TypedValue() + WertOderNull(links) + WertOderNull(rechts));
}

// Takes the same end offset as ValidateLowX and ValidateHighX, so this length equals FSVHighX less
// FSVLowX. Changing the offset in one place means changing it in all three.
void Tk40AbschnKammer::ValidateKammerLaenge(TNLSuperValue* ASender, bool& AValid)
{
    ValidateMitEnden(ASender, AValid, &Tk40AbschnKammerEnde::GetSVKammerOffset);
}

// This is the length that the volume, the surface, the drawings and the parts list use. The 3D
// model moves the profile by the left end's same offset, so the two have to stay in step.
void Tk40AbschnKammer::ValidateProfilLaenge(TNLSuperValue* ASender, bool& AValid)
{
    ValidateMitEnden(ASender, AValid, &Tk40AbschnKammerEnde::GetSVGesamtOffset);
}

// The length one stretch takes up in production; ValidateFertigungOffset adds it up over the
// stretches before it.
void Tk40AbschnKammer::ValidateProfilFertigungLaenge(TNLSuperValue* ASender, bool& AValid)
{
    ValidateMitEnden(ASender, AValid, &Tk40AbschnKammerEnde::GetSVFertigungOffset);
}

// Finds where this stretch begins within a profile made in one piece across several sections. With
// an own left offset of 5 and two joined stretches before it of 800 and 600, the result is 1405.
void Tk40AbschnKammer::ValidateFertigungOffset(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVEndeLinks))
        return;
    TNLSVDouble* offset = EndWert(EndeLinks(), &Tk40AbschnKammerEnde::GetSVFertigungOffset);
    if (offset && ASender->CheckAbort(offset))
        return;
    double summe = WertOderNull(offset);
    // The stretches before it that are made in one with the next one lie before it in what is made.
    Ik40AbschnKammer* vorher = nullptr;
    // Returns without a result when the previous chamber cannot be told yet; a partial sum would
    // otherwise pass for a finished one.
    if (!VorherigeAbschnKammer(ASender, this, vorher))
        return;
    // Goes back one section per turn and stops at the first section or at the first stretch that
    // is not made together with its successor.
    while (vorher) {
        if (ASender->CheckAbort(vorher->GetSVMitNaechsterKammerFertigen()))
            return;
        // The flag describes the joint to the following stretch, so it is read from the earlier of
        // the two. This chamber's own flag has no influence on its offset.
        if (!vorher->GetSVMitNaechsterKammerFertigen()->TypedValue())
            break;
        if (ASender->CheckAbort(vorher->GetSVProfilFertigungLaenge()))
            return;
        // The next step back starts from vorher and not from this chamber. The sum is a local, so
        // leaving here loses nothing that was already stored.
        Ik40AbschnKammer* davor = nullptr;
        if (!VorherigeAbschnKammer(ASender, vorher, davor))
            return;
        summe += vorher->GetSVProfilFertigungLaenge()->TypedValue();
        vorher = davor;
    }
    AbschnKammerSet(ASender, AValid, summe);
}

// Fixed at true and without inputs, so there is nothing to ask CheckAbort about.
void Tk40AbschnKammer::ValidateDefaultMitNaechsterKammerFertigen(TNLSuperValue* ASender, bool& AValid)
{
    AbschnKammerSet(ASender, AValid, true);
}

void Tk40AbschnKammer::ValidateMitNaechsterKammerFertigen(TNLSuperValue* ASender, bool& AValid)
{
    // When CheckAutoMode answers true the handler ends here, and the section's setting is not
    // copied over the value.
    if (ASender->CheckAutoMode(AValid))
        return;
    Ik40Abschnitt* abschnitt = FindParentIntf<Ik40Abschnitt>();
    if (ASender->CheckAbort(AValid, {abschnitt->GetSVMitNaechstemAbschnFertigen()}))
        return;
    // Otherwise the chamber takes over its section's choice, so chambers of one section agree
    // unless one is set differently.
    AbschnKammerSet(ASender, AValid, abschnitt->GetSVMitNaechstemAbschnFertigen()->TypedValue());
}

// True only if the left end has IsGehrung set, its cut lies in the XY plane and the product is not
// a double chamber. Each condition that fails settles the answer as false.
void Tk40AbschnKammer::ValidateProfilschnittDrehen(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVEndeLinks))
        return;
    Tk40AbschnKammerEnde* links = EndeLinks();
    if (!links) {
        AbschnKammerSet(ASender, AValid, false);
        return;
    }
    if (ASender->CheckAbort(links->GetSVIsGehrung()))
        return;
    // The plane is looked at only when IsGehrung is true. In the false case the product is not
    // consulted, so the result does not depend on it.
    if (!links->GetSVIsGehrung()->TypedValue() || links->SchnittEbene() != TNLPlane::XY) {
        if (ASender->CheckAbort(AValid))
            return;
        AbschnKammerSet(ASender, AValid, false);
        return;
    }
    auto* product = FindParentIntf<Ik40Product>();
    if (ASender->CheckAbort(AValid, {product->GetSVIsDoppelkammer()}))
        return;
    AbschnKammerSet(ASender, AValid, !product->GetSVIsDoppelkammer()->TypedValue());
}

void Tk40AbschnKammer::ValidateFromKammer(TNLSuperValue* ASender, bool& AValid)
{
    // Without a chamber the handler returns and leaves AValid as it was. The lookup has noted the
    // chamber list as read by this sender.
    Ik40Kammer* kammer = AbschnKammerKammer(this, ASender);
    if (!kammer)
        return;
    TNLSVDouble* quelle = nullptr;
    if (ASender == FSVProfilRadius1)
        quelle = kammer->GetSVRadius1();
    else if (ASender == FSVProfilRadius2)
        quelle = kammer->GetSVRadius2();
    else if (ASender == FSVBreite)
        quelle = kammer->GetSVBreite();
    else if (ASender == FSVHoehe)
        quelle = kammer->GetSVHoehe();
    else if (ASender == FSVWandst)
        quelle = kammer->GetSVWandst();
    else if (ASender == FSVAbstand)
        quelle = kammer->GetSVAbstand();
    else if (ASender == FSVLowZ)
        quelle = kammer->GetSVLowZ();
    else if (ASender == FSVHighZ)
        quelle = kammer->GetSVHighZ();
    // A null source means the sender has no branch above, or that the chamber supplies no such
    // value; either way nothing is stored.
    if (!quelle || ASender->CheckAbort(AValid, {quelle}))
        return;
    AbschnKammerSet(ASender, AValid, quelle->TypedValue());
}

// X counts from the section's start, so a left offset of 30 puts the chamber's beginning at -30.
// The sign is turned because a positive offset reaches outwards.
void Tk40AbschnKammer::ValidateLowX(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVEndeLinks))
        return;
    TNLSVDouble* offset = EndWert(EndeLinks(), &Tk40AbschnKammerEnde::GetSVKammerOffset);
    if (offset && ASender->CheckAbort(offset))
        return;
    AbschnKammerSet(ASender, AValid, -WertOderNull(offset));
}

// The right offset also reaches outwards and is added: a length of 1000 and an offset of 20 end at
// 1020.
void Tk40AbschnKammer::ValidateHighX(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVEndeRechts, FSVAbschnittLaenge}))
        return;
    TNLSVDouble* offset = EndWert(EndeRechts(), &Tk40AbschnKammerEnde::GetSVKammerOffset);
    if (offset && ASender->CheckAbort(offset))
        return;
    AbschnKammerSet(ASender, AValid, FSVAbschnittLaenge->TypedValue() + WertOderNull(offset));
}

// The middle lies between the two edges and is not half the length: -30 and 1020 give 495,
// although the chamber is 1050 long.
void Tk40AbschnKammer::ValidateCenterX(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVLowX, FSVHighX}))
        return;
    AbschnKammerSet(ASender, AValid, (FSVLowX->TypedValue() + FSVHighX->TypedValue()) / 2);
}

// Both edges come from the product's chamber, so the ends have no part in this value, unlike the
// centre in X.
void Tk40AbschnKammer::ValidateCenterZ(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVLowZ, FSVHighZ}))
        return;
    AbschnKammerSet(ASender, AValid, (FSVLowZ->TypedValue() + FSVHighZ->TypedValue()) / 2);
}

// Multiplies a cross-section value of the chamber by the profile length and adds what the two ends
// contribute themselves. A value of 100 over a length of 1050 with 200 from each end gives 105400.
void Tk40AbschnKammer::ValidateMitKammer(TNLSuperValue* ASender, bool& AValid,
                                         TNLSVDouble* (Ik40Kammer::*AKammerWert)() const,
                                         TNLSVDouble* (Tk40AbschnKammerEnde::*AEndWert)() const)
{
    Ik40Kammer* kammer = AbschnKammerKammer(this, ASender);
    // The chamber is tested before the ends, since without it there is no cross-section value to
    // fetch.
    if (!kammer || ASender->CheckAbort({FSVEndeLinks, FSVEndeRechts}))
        return;
    TNLSVDouble* links = EndWert(EndeLinks(), AEndWert);
    TNLSVDouble* rechts = EndWert(EndeRechts(), AEndWert);
    TNLSVDouble* querschnitt = (kammer->*AKammerWert)();
    if (ASender->CheckAbort(Eingaben({FSVProfilLaenge, querschnitt, links, rechts})))
        return;
    AbschnKammerSet(ASender, AValid,
                    querschnitt->TypedValue() * FSVProfilLaenge->TypedValue() + WertOderNull(links)
                        + WertOderNull(rechts));
}

// Clear cross-section times length gives the volume; the ends add their own clear volume.
void Tk40AbschnKammer::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    ValidateMitKammer(ASender, AValid, &Ik40Kammer::GetSVLichterQuerschnitt, &Tk40AbschnKammerEnde::GetSVLichtesVolumen);
}

// Outer circumference times length gives the surface; the ends add their own outer surface.
void Tk40AbschnKammer::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    ValidateMitKammer(ASender, AValid, &Ik40Kammer::GetSVAussenUmfang, &Tk40AbschnKammerEnde::GetSVAussenFlaeche);
}

// -- drawings

void Tk40AbschnKammer::MakeGraphic2D(const Tk40GraphicData2D& AData)
{
    // The chamber draws into a layer of its own, so the shifts made in the methods below are
    // applied to that layer's data. Other sights draw nothing.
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
    default:
        break;
    }
}

// Common first step of the three sights. False means the chamber or an end is not valid yet and
// the caller must stop; true guarantees a non-null AKammer, even if no profile graphic was made.
bool Tk40AbschnKammer::DrawProfil(const Tk40GraphicData2D& AData, Ik40Kammer*& AKammer)
{
    Tk40AbschnKammerEnde* links = nullptr;
    Tk40AbschnKammerEnde* rechts = nullptr;
    AKammer = AbschnKammerKammer(this);
    if (!AKammer || !ValidGetAbschnKammerEnde(TNLSide::Left, links) || !ValidGetAbschnKammerEnde(TNLSide::Right, rechts))
        return false;
    // Held by a unique_ptr so the graphic is deleted if there is no group to take it.
    std::unique_ptr<TNLGraphicGroup> profil(AKammer->CreateProfilGraphic2D(AData.Sight, FSVProfilLaenge->TypedValue()));
    if (profil && AData.Kammer) {
        // Offsets of 10, 5 and 20 at the left end move the profile by -35, so it starts ahead of
        // the section's origin. Without a left end it starts at 0.
        const double dx = links ? links->GetSVKammerOffset()->TypedValue() + links->GetSVProfilOffset()->TypedValue()
                                      + links->GetSVGehrungOffset()->TypedValue()
                                : 0.0;
        profil->Move(-dx, 0);
        // The pointer is given up here, after the move, and the group is responsible for the
        // graphic from then on.
        AData.Kammer->Add(profil.release());
    }
    return true;
}

// Reads the ends without checking their values, so it may only follow a DrawProfil that returned
// true.
void Tk40AbschnKammer::DrawEnden(const Tk40GraphicData2D& AData)
{
    // An end value holding no end draws nothing for that end.
    if (Tk40AbschnKammerEnde* links = EndeLinks())
        links->MakeGraphic2D(AData);
    if (Tk40AbschnKammerEnde* rechts = EndeRechts())
        rechts->MakeGraphic2D(AData);
}

void Tk40AbschnKammer::MakeGraphic2DAbove(const Tk40GraphicData2D& AData)
{
    Ik40Kammer* kammer = nullptr;
    if (!DrawProfil(AData, kammer))
        return;
    DrawEnden(AData);
    if (AData.Kammer) {
        // Half the width centres the chamber on the axis: a width of 200 moves it by -100. The
        // move comes after DrawEnden so that whatever the ends add to the group moves with the
        // profile.
        AData.Kammer->Move(0, -kammer->GetSVBreite()->TypedValue() / 2);
        // The chamber's upper edge serves as its drawing depth. Depths are whole numbers, so 120.6
        // becomes 121.
        AData.Kammer->SetDeep(int32_t(Round(kammer->GetSVHighZ()->TypedValue())));
    }
}

void Tk40AbschnKammer::MakeGraphic2DUnder(const Tk40GraphicData2D& AData)
{
    Ik40Kammer* kammer = nullptr;
    if (!DrawProfil(AData, kammer))
        return;
    DrawEnden(AData);
    if (AData.Kammer) {
        // Seen from the other side, the shift has the opposite sign to the one in
        // MakeGraphic2DAbove.
        AData.Kammer->Move(0, kammer->GetSVBreite()->TypedValue() / 2);
        // Negated after rounding, so the depth has exactly the same size as in the view from
        // above.
        AData.Kammer->SetDeep(-int32_t(Round(kammer->GetSVHighZ()->TypedValue())));
    }
}

// Uses the middle of the chamber in Y as depth. Height is handled by a shift at the end, not by
// centring on the width as in the other two sights.
void Tk40AbschnKammer::MakeGraphic2DFront(const Tk40GraphicData2D& AData)
{
    Ik40Kammer* kammer = nullptr;
    if (!DrawProfil(AData, kammer))
        return;
    if (AData.Kammer)
        AData.Kammer->SetDeep(
            int32_t(Round((kammer->GetSVLowY()->TypedValue() + kammer->GetSVHighY()->TypedValue()) / 2)));
    DrawEnden(AData);
    TNLMatrix33 m;
    m.SetIdentity();
    // Raises the drawing to the chamber's lower edge. The matrix is applied through AData once the
    // ends are drawn, and not to the Kammer group alone.
    m.Move(0, FSVLowZ->TypedValue());
    AData.Transform(m);
}

// Builds one assembly holding three differences: the profile, the left end and the right end, each
// with its cuts. Nothing is opened until the chamber and both end values are known to be valid.
void Tk40AbschnKammer::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    Ik40Kammer* kammer = AbschnKammerKammer(this);
    Tk40AbschnKammerEnde* links = nullptr;
    Tk40AbschnKammerEnde* rechts = nullptr;
    if (!kammer || !ValidGetAbschnKammerEnde(TNLSide::Left, links) || !ValidGetAbschnKammerEnde(TNLSide::Right, rechts))
        return;
    Ik40Abschnitt* abschnitt = FindParentIntf<Ik40Abschnitt>();
    // What is opened here is closed again when a step fails.
    int32_t offen = 0;
    // The count offen is the nesting depth: 1 is the assembly, and each one above it is an open
    // difference. Inner levels must be closed first, so a count of 2 ends one difference and then
    // the assembly.
    auto schliessen = [&] {
        while (offen > 1) {
            AData.EndDifference();
            --offen;
        }
        if (offen == 1)
            AData.EndAssembly(false);
        offen = 0;
    };
    try {
        AData.BeginAssembly(dynamic_cast<TNLCustomNode*>(kammer)->GetName());
        // Raised only after the opening call has returned, so an opening that throws is not closed
        // by mistake.
        offen = 1;
        // Kept because CurAssembly is asked again while deeper levels are open, and the chamber's
        // own assembly is needed once more at the end.
        TOCC_Assembly* kammerAssembly = AData.CurAssembly();

        AData.BeginDifference(QStringLiteral("Profil"));
        ++offen;
        TOCC_Node* node = nullptr;
        // If no solid is made, colour and cuts are skipped, but the difference is still closed and
        // the ends are still built.
        if (kammer->CreateGraphic3D(AData.CurAssembly(), node, FSVProfilLaenge->TypedValue()) && node) {
            // FSVProfilLaenge already contains this offset of both ends. Moving the solid back by
            // the left one leaves the right one reaching past the section's end.
            node->Transform()->SetPosX(links ? -links->GetSVGesamtOffset()->TypedValue() : 0.0);
            node->SetColor(kammer->GetSVKammerColor()->TypedValue());
            // The section's own cuts (its nozzles through the walls), then the ends'.
            abschnitt->AddKammerSubtrahend(AData.CurDifference()->Subtrahend(),
                                           {TNLSide::Above, TNLSide::Under, TNLSide::Front, TNLSide::Behind}, Index());
            if (links)
                links->AddKammerSubtrahend(AData);
            if (rechts)
                rechts->AddKammerSubtrahend(AData);
        }
        // Each regular closing also lowers the count, otherwise the error path would close the
        // same level twice.
        AData.EndDifference();
        --offen;

        // Both ends go through the same steps. Only the right one is turned by 180 degrees, so the
        // geometry of an end can serve either side.
        const struct {
            const char16_t* Name;
            Tk40AbschnKammerEnde* Ende;
            double RotC;
            TNLSide Seite;
        } seiten[] = {{u"Links", links, 0, TNLSide::Left}, {u"Rechts", rechts, 180, TNLSide::Right}};
        for (const auto& seite : seiten) {
            AData.BeginDifference(QString::fromUtf16(seite.Name));
            ++offen;
            // An end value holding no end builds nothing for that end.
            if (seite.Ende) {
                seite.Ende->MakeGraphic3D(AData);
                // Takes only the section's cuts for this end's own side; those for the four long
                // sides went into the profile above.
                abschnitt->AddKammerSubtrahend(AData.CurDifference()->Subtrahend(), {seite.Seite}, Index());
                AData.CurAssembly()->Transform()->SetPosX(seite.Ende->GetSVPosX()->TypedValue());
                if (seite.RotC != 0)
                    AData.CurAssembly()->Transform()->SetRotC(seite.RotC);
            }
            AData.EndDifference();
            --offen;
        }
        // Set on the chamber's assembly, so the profile and both ends are raised together.
        kammerAssembly->Transform()->SetPosZ(FSVLowZ->TypedValue());
        AData.EndAssembly(false);
        offen = 0;
    } catch (...) {
        // Brings AData back to the nesting it had on entry before the error goes on to the caller,
        // who may still have levels of its own open.
        schliessen();
        throw;
    }
}

// Adds nothing while the chamber or an end is not valid. An end that is valid but absent is passed
// on as null.
void Tk40AbschnKammer::FillArtikelData(Ik40ArtikelHandler* AArtikelHandler)
{
    Ik40Kammer* kammer = AbschnKammerKammer(this);
    Ik40AbschnKammerEnde* links = nullptr;
    Ik40AbschnKammerEnde* rechts = nullptr;
    if (!kammer || !ValidGetEndeLinksIntf(links) || !ValidGetEndeRechtsIntf(rechts))
        return;
    // Only a Tk40CalcKammerProfil action can write profile articles; with another action, or none,
    // the chamber adds no entry. The length handed over is the profile length including both ends'
    // offsets.
    if (auto* profil = dynamic_cast<Tk40CalcKammerProfil*>(kammer->GetSVCalcProfil()->Action()))
        profil->FillProfilArtikelData(AArtikelHandler, GetName(), FSVProfilLaenge->TypedValue(), links, rechts);
}

// Registers the 26 values twice: as fields marked IO under their member names, and as properties
// read through their getters. The names are plain text, so renaming a member does not change them,
// and a new value needs an entry in both groups.
NL_REGISTER_CLASS(Tk40AbschnKammer, "K40.AbschnKammer")
{
    using C = Tk40AbschnKammer;
    c.Field(u"FSVEndeLinks", &C::FSVEndeLinks).IO();
    c.Field(u"FSVEndeRechts", &C::FSVEndeRechts).IO();
    c.Field(u"FSVMinAnschlussXPos", &C::FSVMinAnschlussXPos).IO();
    c.Field(u"FSVMaxAnschlussXPos", &C::FSVMaxAnschlussXPos).IO();
    c.Field(u"FSVAbschnittLaenge", &C::FSVAbschnittLaenge).IO();
    c.Field(u"FSVKammerLaenge", &C::FSVKammerLaenge).IO();
    c.Field(u"FSVProfilLaenge", &C::FSVProfilLaenge).IO();
    c.Field(u"FSVFertigungOffset", &C::FSVFertigungOffset).IO();
    c.Field(u"FSVProfilFertigungLaenge", &C::FSVProfilFertigungLaenge).IO();
    c.Field(u"FSVDefaultMitNaechsterKammerFertigen", &C::FSVDefaultMitNaechsterKammerFertigen).IO();
    c.Field(u"FSVMitNaechsterKammerFertigen", &C::FSVMitNaechsterKammerFertigen).IO();
    c.Field(u"FSVProfilschnittDrehen", &C::FSVProfilschnittDrehen).IO();
    c.Field(u"FSVProfilRadius1", &C::FSVProfilRadius1).IO();
    c.Field(u"FSVProfilRadius2", &C::FSVProfilRadius2).IO();
    c.Field(u"FSVBreite", &C::FSVBreite).IO();
    c.Field(u"FSVHoehe", &C::FSVHoehe).IO();
    c.Field(u"FSVWandst", &C::FSVWandst).IO();
    c.Field(u"FSVAbstand", &C::FSVAbstand).IO();
    c.Field(u"FSVLowX", &C::FSVLowX).IO();
    c.Field(u"FSVHighX", &C::FSVHighX).IO();
    c.Field(u"FSVCenterX", &C::FSVCenterX).IO();
    c.Field(u"FSVLowZ", &C::FSVLowZ).IO();
    c.Field(u"FSVHighZ", &C::FSVHighZ).IO();
    c.Field(u"FSVCenterZ", &C::FSVCenterZ).IO();
    c.Field(u"FSVLichtesVolumen", &C::FSVLichtesVolumen).IO();
    c.Field(u"FSVAussenFlaeche", &C::FSVAussenFlaeche).IO();
    c.Property(u"SVEndeLinks", &C::GetSVEndeLinks);
    c.Property(u"SVEndeRechts", &C::GetSVEndeRechts);
    c.Property(u"SVMinAnschlussXPos", &C::GetSVMinAnschlussXPos);
    c.Property(u"SVMaxAnschlussXPos", &C::GetSVMaxAnschlussXPos);
    c.Property(u"SVAbschnittLaenge", &C::GetSVAbschnittLaenge);
    c.Property(u"SVKammerLaenge", &C::GetSVKammerLaenge);
    c.Property(u"SVProfilLaenge", &C::GetSVProfilLaenge);
    c.Property(u"SVFertigungOffset", &C::GetSVFertigungOffset);
    c.Property(u"SVProfilFertigungLaenge", &C::GetSVProfilFertigungLaenge);
    c.Property(u"SVDefaultMitNaechsterKammerFertigen", &C::GetSVDefaultMitNaechsterKammerFertigen);
    c.Property(u"SVMitNaechsterKammerFertigen", &C::GetSVMitNaechsterKammerFertigen);
    c.Property(u"SVProfilschnittDrehen", &C::GetSVProfilschnittDrehen);
    c.Property(u"SVProfilRadius1", &C::GetSVProfilRadius1);
    c.Property(u"SVProfilRadius2", &C::GetSVProfilRadius2);
    c.Property(u"SVBreite", &C::GetSVBreite);
    c.Property(u"SVHoehe", &C::GetSVHoehe);
    c.Property(u"SVWandst", &C::GetSVWandst);
    c.Property(u"SVAbstand", &C::GetSVAbstand);
    c.Property(u"SVLowX", &C::GetSVLowX);
    c.Property(u"SVHighX", &C::GetSVHighX);
    c.Property(u"SVCenterX", &C::GetSVCenterX);
    c.Property(u"SVLowZ", &C::GetSVLowZ);
    c.Property(u"SVHighZ", &C::GetSVHighZ);
    c.Property(u"SVCenterZ", &C::GetSVCenterZ);
    c.Property(u"SVLichtesVolumen", &C::GetSVLichtesVolumen);
    c.Property(u"SVAussenFlaeche", &C::GetSVAussenFlaeche);
    // The end objects themselves are offered as properties only. They are derived from the two end
    // values, which are already registered as fields.
    c.Property(u"EndeLinks", &C::EndeLinks);
    c.Property(u"EndeRechts", &C::EndeRechts);
}

// The returned type information is not used; the call is made for its effect.
void RegisterTypesOfTk40AbschnKammer() { TypeOf<Tk40AbschnKammer>(); }

} // namespace k40
