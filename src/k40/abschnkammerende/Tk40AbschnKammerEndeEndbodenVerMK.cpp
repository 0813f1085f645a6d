/*
 * Works out and draws the end of a rectangular chamber in a distributor with several chambers: a
 * flat cap, a flat cap set back, or a stub bent up or down over a mitred joint with the cap at its
 * tip. The kind is settled first, from the section's link type, a nozzle or the end of the
 * preceding section; stub length, angles, offsets, Z extents, volume and area follow from it. A
 * validator whose inputs are still pending returns without setting a result. The drawing, 3-D and
 * saw methods do not wait for inputs, so they need the values validated beforehand.
 */
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenVerMK.h"

#include "k40/intf/Ik40VerAbschnitt.h"
#include "k40/intf/Ik40AbschnKammer.h"
#include "k40/intf/Ik40Abschnitt.h"
#include "k40/calculate/Tk40CalcEndboden.h"
#include "k40/intf/Ik40ArtikelHandler.h"
#include "k40/intf/Ik40Kammer.h"
#include "k40/intf/Ik40KammerList.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40Stutzen.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLEnumSuperValueTRtti.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVColor.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVPlane.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Difference.h"
#include "nlib/occ/TOCC_Plane.h"
#include "nlib/occ/TOCC_Transform.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "tdb40/types/K40Constants.h"
#include "tdb40/types/K40EnumSuperValues.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <algorithm>

using namespace nlib;
using namespace tdb40;

namespace k40 {

using TMKTyp = Tk40EndbodenMultikTyp;
using TMKVerkn = Tk40AbschnVerknTyp;

// Creates the seven values of this class, each tied to its own validator. The validators depend on
// one another through CheckAbort, so the order of creation does not fix the order of calculation.
Tk40AbschnKammerEndeEndbodenVerMK::Tk40AbschnKammerEndeEndbodenVerMK(TNLCustomNode* parent)
    : Tk40AbschnKammerEndeEndbodenVer(parent)
{
    using V = Tk40AbschnKammerEndeEndbodenVerMK;
    auto ev = [this](void (V::*m)(TNLSuperValue*, bool&)) { return TNLValidateEvent(this, m); };
    FSVEndbodenMultikTypEnum = new Tk40SVEndbodenMultikTypEnum(this, ev(&V::ValidateEndbodenMultikTypEnum));
    // Of the values created here, the kind and the stub length get the extra true; they are also
    // the two whose validators ask for the auto mode and leave a value alone that was not set
    // automatically.
    FSVEndbodenMultikTyp = new Tk40SVEndbodenMultikTyp(this, ev(&V::ValidateEndbodenMultikTyp), true);
    FSVIsAbgewinkelt = new TNLSVBoolean(this, ev(&V::ValidateIsAbgewinkelt));
    FSVWinkelLaenge = new TNLSVDouble(this, ev(&V::ValidateWinkelLaenge), true);
    FSVWinkelFertigungsOffset = new TNLSVDouble(this, ev(&V::ValidateWinkelFertigungsOffset));
    FSVVertiWinkel = new TNLSVDouble(this, ev(&V::ValidateVertiWinkel));
    FSVVertiWinkelPosZ = new TNLSVDouble(this, ev(&V::ValidateVertiWinkelPosZ));
}

// WinkelVersatz does not count as bent: it keeps a flat cap and only moves the chamber end, see
// ValidGetVersatzOffset. The kind is read here without waiting for it, so a validator has to pass
// CheckAbort on FSVEndbodenMultikTyp before it calls this.
bool Tk40AbschnKammerEndeEndbodenVerMK::IsAbgewinkelt() const
{
    const TMKTyp typ = FSVEndbodenMultikTyp->TypedValue();
    return typ == TMKTyp::WinkelOben || typ == TMKTyp::WinkelUnten;
}

// -- helpers

bool Tk40AbschnKammerEndeEndbodenVerMK::ValidGetVerknTyp(TNLSuperValue* ASender, TMKVerkn& ATyp) const
{
    // A section has one link type per end: B belongs to the right side, A to any other.
    Ik40Abschnitt* abschnitt = FindParentIntf<Ik40Abschnitt>();
    Tk40SVAbschnVerknTyp* wert = GetSeite() == TNLSide::Right ? abschnitt->GetSVAbschnVerknTypB()
                                                              : abschnitt->GetSVAbschnVerknTypA();
    // On false ATyp keeps its old content, and the caller must return without setting a result.
    if (ASender->CheckAbort(wert))
        return false;
    ATyp = wert->TypedValue();
    return true;
}

// Finds the right end of the same chamber in the preceding section, the partner of this left end
// at a joint. Null covers several cases: this is not a left end, there is no preceding section, a
// lookup fails, or the end is of another class. Callers then fall back to their own default.
Tk40AbschnKammerEndeEndbodenVerMK* Tk40AbschnKammerEndeEndbodenVerMK::VorherigesEnde() const
{
    if (GetSeite() != TNLSide::Left || !FindParentIntf<Ik40Abschnitt>()->PrevAbschnittIntf())
        return nullptr;
    Ik40AbschnKammer* vorher = nullptr;
    Ik40AbschnKammerEnde* ende = nullptr;
    if (!ValidGetPrevAbschnKammer(vorher) || !vorher || !vorher->ValidGetEndeRechtsIntf(ende))
        return nullptr;
    return dynamic_cast<Tk40AbschnKammerEndeEndbodenVerMK*>(ende);
}

// Accepts any index, so callers may ask for index - 1 or index + 1 without testing for the first
// or last chamber. Null means out of range or no chamber list.
Ik40Kammer* Tk40AbschnKammerEndeEndbodenVerMK::KammerAt(int32_t AIndex) const
{
    Ik40KammerList* liste = nullptr;
    if (AIndex < 0 || !ValidGetKammerListIntf(liste) || !liste)
        return nullptr;
    if (AIndex >= dynamic_cast<const TNLCustomNode*>(liste)->GetCount())
        return nullptr;
    return liste->GetKammerIntf(AIndex);
}

// Gives the set-back of a WinkelVersatz end, which has to leave room for the bent stub of the
// other chamber; for other kinds it is 0. False means that an input is still pending, while true
// with 0 is a proper result.
bool Tk40AbschnKammerEndeEndbodenVerMK::ValidGetVersatzOffset(TNLSuperValue* ASender, double& AOffset) const
{
    AOffset = 0;
    if (FSVEndbodenMultikTyp->TypedValue() != TMKTyp::WinkelVersatz)
        return true;
    const int32_t index = KammerIndex();
    // The neighbour's height and the gap between the two.
    Ik40Kammer* nachbar = nullptr;
    Ik40Kammer* unten = nullptr;
    // The gap is stored with the lower index of a pair, so both chambers read it from chamber 0,
    // but each takes the height of the other one. With heights 100 and 80 and a gap of 20, chamber
    // 0 gets -(80 + 20) = -100 and chamber 1 gets -(100 + 20) = -120. From chamber 2 on the offset
    // stays 0.
    if (index == 0) {
        nachbar = KammerAt(1);
        unten = KammerAt(0);
    } else if (index == 1) {
        nachbar = KammerAt(0);
        unten = nachbar;
    }
    if (!nachbar || !unten)
        return true;
    if (ASender->CheckAbort({nachbar->GetSVHoehe(), unten->GetSVAbstand()}))
        return false;
    AOffset = -(nachbar->GetSVHoehe()->TypedValue() + unten->GetSVAbstand()->TypedValue());
    return true;
}

// -- kind

void Tk40AbschnKammerEndeEndbodenVerMK::ValidateEndbodenMultikTypEnum(TNLSuperValue*, bool& AValid)
{
    // The list is filled once only; without the test each further validation would add the four
    // kinds again. None is left out, so it can come from the automatic choice but is not offered
    // in the list.
    if (FSVEndbodenMultikTypEnum->GetCount() == 0)
        for (TMKTyp t : {TMKTyp::Standard, TMKTyp::WinkelOben, TMKTyp::WinkelUnten, TMKTyp::WinkelVersatz})
            FSVEndbodenMultikTypEnum->Add(t, EndbodenMultikTypText(t));
    AValid = true;
}

void Tk40AbschnKammerEndeEndbodenVerMK::ValidateEndbodenMultikTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVEndbodenMultikTypEnum))
        return;
    // A kind chosen by hand is only checked against the list; the rules below do not touch it.
    if (!FSVEndbodenMultikTyp->AutoMode()) {
        AValid = FSVEndbodenMultikTypEnum->ValidateContain(FSVEndbodenMultikTyp, false);
        return;
    }
    TMKVerkn verkn = TMKVerkn::None;
    if (!ValidGetVerknTyp(ASender, verkn))
        return;
    const int32_t index = KammerIndex();
    TMKTyp typ = TMKTyp::None;
    switch (verkn) {
    // At a closed end the first nozzle on this side decides. Without a nozzle, the flat cap stays.
    case TMKVerkn::Abschluss: {
        Ik40Stutzen* stutzen = nullptr;
        if (!FindParentIntf<Ik40Abschnitt>()->ValidGetFirstStutzenIntf(GetSeite(), stutzen))
            return;
        typ = TMKTyp::Standard;
        if (stutzen) {
            Ik40Kammer* kammer = nullptr;
            if (!stutzen->ValidGetAnschlussKammerIntf(kammer) || !kammer)
                return;
            if (ASender->CheckAbort({stutzen->GetSVDimDurchm(), kammer->GetSVHoehe(), kammer->GetSVBreite(),
                                     kammer->GetSVWandst()}))
                return;
            const double seite = std::min(kammer->GetSVBreite()->TypedValue(), kammer->GetSVHoehe()->TypedValue());
            // A nozzle wider than the shorter side of its chamber does not fit on the flat end.
            // For a chamber of 200 by 100 the limit is 100: a nozzle of 100 keeps the flat cap,
            // one of 150 needs the bent stub.
            if (stutzen->GetSVDimDurchm()->TypedValue() > seite) {
                // The chamber that carries the nozzle gets the stub and the others step back for
                // it. Chamber 0 bends down and chamber 1 bends up, each away from the other; a
                // nozzle on a chamber with a higher index leaves that chamber at Standard.
                const int32_t stutzenKammer = dynamic_cast<const TNLCustomNode*>(kammer)->Index();
                if (stutzenKammer != index)
                    typ = TMKTyp::WinkelVersatz;
                else if (index == 0)
                    typ = TMKTyp::WinkelUnten;
                else if (index == 1)
                    typ = TMKTyp::WinkelOben;
            }
        }
        break;
    }
    case TMKVerkn::Winkel:
        typ = TMKTyp::None;
        break;
    case TMKVerkn::Verbindung:
        // Across a joint the kind is decided on the right end and copied by the left end of the
        // next section. Both halves agree that way, and the dependency runs in one direction only,
        // without a cycle.
        if (GetSeite() == TNLSide::Left) {
            typ = TMKTyp::Standard;
            if (Tk40AbschnKammerEndeEndbodenVerMK* vorher = VorherigesEnde()) {
                if (ASender->CheckAbort(vorher->GetSVEndbodenMultikTyp()))
                    return;
                typ = vorher->GetSVEndbodenMultikTyp()->TypedValue();
            }
        } else {
            Ik40Stutzen* stutzen = nullptr;
            auto* ver = dynamic_cast<Ik40VerAbschnitt*>(FindParentIntf<Ik40Abschnitt>());
            // A failed nozzle lookup leaves the kind pending. A section that is not an
            // Ik40VerAbschnitt has no such nozzle and ends up at Standard.
            if (ver && !ver->ValidGetLeadingVerbindungStutzenIntf(index, stutzen))
                return;
            typ = TMKTyp::Standard;
            if (stutzen) {
                if (ASender->CheckAbort(stutzen->GetSVVerteilerSeite()))
                    return;
                // Only a nozzle on the right side of the distributor bends the ends. With three
                // chambers, chamber 0 goes up, chamber 2 goes down and chamber 1 stays flat. Index
                // 0 is tested first, so a single chamber goes up.
                if (stutzen->GetSVVerteilerSeite()->TypedValue() == TNLSide::Right) {
                    Ik40KammerList* liste = nullptr;
                    const int32_t anzahl = ValidGetKammerListIntf(liste) && liste
                                               ? dynamic_cast<const TNLCustomNode*>(liste)->GetCount()
                                               : 0;
                    if (index == 0)
                        typ = TMKTyp::WinkelOben;
                    else if (index == anzahl - 1)
                        typ = TMKTyp::WinkelUnten;
                }
            }
        }
        break;
    default:
        // No end is made at other links; should one be, it stays a plain one.
        typ = TMKTyp::None;
        break;
    }
    FSVEndbodenMultikTyp->SetTypedValue(typ);
    AValid = true;
}

void Tk40AbschnKammerEndeEndbodenVerMK::ValidateIsAbgewinkelt(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVEndbodenMultikTyp}))
        return;
    SetBoolean(ASender, AValid, IsAbgewinkelt());
}

// An extra cut is needed exactly when the end is bent, hence the shared validator. ASender is
// passed on, so the result lands in the extra-cut value and not in FSVIsAbgewinkelt.
void Tk40AbschnKammerEndeEndbodenVerMK::ValidateExtraSchnitt(TNLSuperValue* ASender, bool& AValid)
{
    ValidateIsAbgewinkelt(ASender, AValid);
}

// -- angled piece

void Tk40AbschnKammerEndeEndbodenVerMK::ValidateWinkelLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    if (ASender->CheckAbort(FSVEndbodenMultikTyp))
        return;
    TMKVerkn verkn = TMKVerkn::None;
    if (!ValidGetVerknTyp(ASender, verkn))
        return;
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetKammerIntf(kammer) || !kammer)
        return;
    const int32_t index = KammerIndex();
    double laenge = 0;
    // At a closed end the stub is as long as both chambers and the gap between them. For chamber 1
    // bent up with heights 80 and 100 and a gap of 20, that is 80 + 100 + 20 = 200. Flat kinds
    // keep 0.
    if (verkn == TMKVerkn::Abschluss) {
        const TMKTyp typ = FSVEndbodenMultikTyp->TypedValue();
        if (typ == TMKTyp::WinkelOben) {
            if (ASender->CheckAbort(kammer->GetSVHoehe()))
                return;
            laenge = kammer->GetSVHoehe()->TypedValue();
            // The gap belongs to the lower index, so going up it is read from the previous chamber
            // and going down, below, from this one.
            if (Ik40Kammer* vorher = KammerAt(index - 1)) {
                if (ASender->CheckAbort({vorher->GetSVHoehe(), vorher->GetSVAbstand()}))
                    return;
                laenge += vorher->GetSVHoehe()->TypedValue() + vorher->GetSVAbstand()->TypedValue();
            }
        } else if (typ == TMKTyp::WinkelUnten) {
            if (ASender->CheckAbort({kammer->GetSVHoehe(), kammer->GetSVAbstand()}))
                return;
            laenge = kammer->GetSVHoehe()->TypedValue() + kammer->GetSVAbstand()->TypedValue();
            if (Ik40Kammer* naechste = KammerAt(index + 1)) {
                if (ASender->CheckAbort(naechste->GetSVHoehe()))
                    return;
                laenge += naechste->GetSVHoehe()->TypedValue();
            }
        }
    } else if (verkn == TMKVerkn::Verbindung) {
        // The left end takes over the length of its partner, so that both stubs at the joint end
        // level. Without a partner it stays 0.
        if (GetSeite() == TNLSide::Left) {
            if (Tk40AbschnKammerEndeEndbodenVerMK* vorher = VorherigesEnde()) {
                if (ASender->CheckAbort(vorher->GetSVWinkelLaenge()))
                    return;
                laenge = vorher->GetSVWinkelLaenge()->TypedValue();
            }
        } else {
            if (ASender->CheckAbort(kammer->GetSVBreite()))
                return;
            laenge = kammer->GetSVBreite()->TypedValue();
        }
    }
    SetDouble(ASender, AValid, laenge);
}

// The extra profile length that the stub needs beyond the chamber: the stub length less the
// chamber height, which the mitre already covers, and less the thickness of the cap. A stub of 220
// on a chamber 100 high with a cap of 5 gives 115.
void Tk40AbschnKammerEndeEndbodenVerMK::ValidateWinkelFertigungsOffset(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVEndbodenMultikTyp))
        return;
    if (!IsAbgewinkelt()) {
        SetDouble(ASender, AValid, 0);
        return;
    }
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetKammerIntf(kammer) || !kammer)
        return;
    if (ASender->CheckAbort({FSVWinkelLaenge, kammer->GetSVHoehe(), GetSVEndbodenDicke()}))
        return;
    SetDouble(ASender, AValid,
              FSVWinkelLaenge->TypedValue() - kammer->GetSVHoehe()->TypedValue() - GetSVEndbodenDicke()->TypedValue());
}

// The angle of the mitre plane in the XZ plane: 45 on the right for a stub bent up and 135 for one
// bent down, negated on the left as its mirror image. 0 stands for no mitre, and ValidateIsGehrung
// and AddKammerSubtrahend test for that.
void Tk40AbschnKammerEndeEndbodenVerMK::ValidateVertiWinkel(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVEndbodenMultikTyp))
        return;
    const TMKTyp typ = FSVEndbodenMultikTyp->TypedValue();
    double winkel = 0;
    if (typ == TMKTyp::WinkelOben)
        winkel = 45;
    else if (typ == TMKTyp::WinkelUnten)
        winkel = 135;
    if (GetSeite() == TNLSide::Left)
        winkel = -winkel;
    else if (GetSeite() != TNLSide::Right)
        winkel = 0;
    SetDouble(ASender, AValid, winkel);
}

// The height at which the mitre plane meets the end of the chamber, which is the outer corner of
// the bend: the bottom edge for a stub bent up, the top edge for one bent down.
void Tk40AbschnKammerEndeEndbodenVerMK::ValidateVertiWinkelPosZ(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVEndbodenMultikTyp))
        return;
    const TMKTyp typ = FSVEndbodenMultikTyp->TypedValue();
    if (typ == TMKTyp::WinkelOben) {
        SetDouble(ASender, AValid, 0);
    } else if (typ == TMKTyp::WinkelUnten) {
        Ik40Kammer* kammer = nullptr;
        if (!ValidGetKammerIntf(kammer) || !kammer || ASender->CheckAbort(kammer->GetSVHoehe()))
            return;
        SetDouble(ASender, AValid, kammer->GetSVHoehe()->TypedValue());
    } else {
        // Without a bend the value is marked valid but not written. Its reader,
        // AddKammerSubtrahend, returns on an angle of 0 before it gets to it.
        AValid = true;
    }
}

void Tk40AbschnKammerEndeEndbodenVerMK::ValidateIsGehrung(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVVertiWinkel}))
        return;
    // Compared with a tolerance, as the left side negates the angle and may yield a negative zero.
    SetBoolean(ASender, AValid, !IsZero(FSVVertiWinkel->TypedValue(), 1e-9));
}

void Tk40AbschnKammerEndeEndbodenVerMK::ValidateGehrungEbene(TNLSuperValue*, bool& AValid)
{
    // The stub bends up or down only, so its mitre lies in the vertical XZ plane for every kind.
    GetSVGehrungEbene()->SetTypedValue(TNLPlane::XZ);
    AValid = true;
}

void Tk40AbschnKammerEndeEndbodenVerMK::ValidateGehrungWinkel(TNLSuperValue* ASender, bool& AValid)
{
    CopyDouble(ASender, AValid, FSVVertiWinkel);
}

// -- extents and offsets

void Tk40AbschnKammerEndeEndbodenVerMK::ValidateLowZ(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVEndbodenMultikTyp))
        return;
    if (FSVEndbodenMultikTyp->TypedValue() != TMKTyp::WinkelUnten) {
        Tk40AbschnKammerEndeEndbodenVer::ValidateLowZ(ASender, AValid);
        return;
    }
    TNLSVDouble* high = AbschnKammerIntf()->GetSVHighZ();
    if (ASender->CheckAbort({high, FSVWinkelLaenge}))
        return;
    SetDouble(ASender, AValid, high->TypedValue() - FSVWinkelLaenge->TypedValue());
}

// The counterpart for a stub bent up, measured from the chamber's bottom: from 0 with a stub of
// 220 the highest point is 220. The other kinds use the inherited extent.
void Tk40AbschnKammerEndeEndbodenVerMK::ValidateHighZ(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVEndbodenMultikTyp))
        return;
    if (FSVEndbodenMultikTyp->TypedValue() != TMKTyp::WinkelOben) {
        Tk40AbschnKammerEndeEndbodenVer::ValidateHighZ(ASender, AValid);
        return;
    }
    TNLSVDouble* low = AbschnKammerIntf()->GetSVLowZ();
    if (ASender->CheckAbort({low, FSVWinkelLaenge}))
        return;
    SetDouble(ASender, AValid, low->TypedValue() + FSVWinkelLaenge->TypedValue());
}

void Tk40AbschnKammerEndeEndbodenVerMK::ValidateKammerOffset(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    if (ASender->CheckAbort(FSVEndbodenMultikTyp))
        return;
    TMKVerkn verkn = TMKVerkn::None;
    if (!ValidGetVerknTyp(ASender, verkn))
        return;
    double offset = 0;
    // At a joint the left end must take the same offset as the right end before it, or the two
    // halves would not line up. Without a partner it works out its own offset like the other ends.
    if (verkn == TMKVerkn::Verbindung && GetSeite() == TNLSide::Left) {
        if (Tk40AbschnKammerEndeEndbodenVerMK* vorher = VorherigesEnde()) {
            if (ASender->CheckAbort(vorher->GetSVKammerOffset()))
                return;
            SetDouble(ASender, AValid, vorher->GetSVKammerOffset()->TypedValue());
            return;
        }
    }
    if ((verkn == TMKVerkn::Abschluss || verkn == TMKVerkn::Verbindung) && !ValidGetVersatzOffset(ASender, offset))
        return;
    SetDouble(ASender, AValid, offset);
}

void Tk40AbschnKammerEndeEndbodenVerMK::ValidateProfilOffset(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAutoMode(AValid))
        return;
    if (ASender->CheckAbort({FSVEndbodenMultikTyp, GetSVEndbodenDicke()}))
        return;
    // A flat cap takes its thickness from the chamber's own profile, so a cap of 5 gives -5. With
    // a bent stub the cap sits at the tip, the thickness is taken off in
    // ValidateWinkelFertigungsOffset, and the profile keeps its full length here.
    SetDouble(ASender, AValid, IsAbgewinkelt() ? 0.0 : -GetSVEndbodenDicke()->TypedValue());
}

void Tk40AbschnKammerEndeEndbodenVerMK::ValidateFertigungOffset(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {GetSVGesamtOffset(), FSVWinkelFertigungsOffset}))
        return;
    // The stub is made from the same profile as the chamber, so its length is added to the total
    // offset of this end.
    SetDouble(ASender, AValid, GetSVGesamtOffset()->TypedValue() + FSVWinkelFertigungsOffset->TypedValue());
}

void Tk40AbschnKammerEndeEndbodenVerMK::ValidateNeutralFertOffset(TNLSuperValue* ASender, bool& AValid)
{
    // Both branches read the total offset, so both wait for it.
    if (ASender->CheckAbort({GetSVExtraSchnitt(), GetSVGehrungOffset(), GetSVGesamtOffset()}))
        return;
    double offset = GetSVGesamtOffset()->TypedValue();
    // With a bend the neutral length ends at the centre line of the stub, half a chamber height
    // before the outer corner. The rest is carried by ValidateNeutralFertLaenge.
    if (GetSVExtraSchnitt()->TypedValue()) {
        Ik40Kammer* kammer = nullptr;
        if (!ValidGetKammerIntf(kammer) || !kammer || ASender->CheckAbort(kammer->GetSVHoehe()))
            return;
        offset -= kammer->GetSVHoehe()->TypedValue() / 2;
    }
    SetDouble(ASender, AValid, offset);
}

// The part of the stub along its own centre line: from the middle of the chamber height to the
// inner face of the cap. A stub of 220, a cap of 5 and a height of 100 give 220 - 5 - 50 = 165.
// Without an extra cut there is no stub and the length is 0.
void Tk40AbschnKammerEndeEndbodenVerMK::ValidateNeutralFertLaenge(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(GetSVExtraSchnitt()))
        return;
    if (!GetSVExtraSchnitt()->TypedValue()) {
        SetDouble(ASender, AValid, 0);
        return;
    }
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetKammerIntf(kammer) || !kammer)
        return;
    if (ASender->CheckAbort({FSVWinkelLaenge, GetSVEndbodenDicke(), kammer->GetSVHoehe()}))
        return;
    SetDouble(ASender, AValid,
              FSVWinkelLaenge->TypedValue() - GetSVEndbodenDicke()->TypedValue() - kammer->GetSVHoehe()->TypedValue() / 2);
}

// The same mitre as in ValidateVertiWinkel, but kept within -45 to 45. For a stub bent down the
// two differ by half a turn, which is the same plane: 135 on the right becomes -45, and -135 on
// the left becomes 45. A change to one must be made in the other.
void Tk40AbschnKammerEndeEndbodenVerMK::ValidateSchnittWinkel(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVEndbodenMultikTyp))
        return;
    const TMKTyp typ = FSVEndbodenMultikTyp->TypedValue();
    const bool links = GetSeite() == TNLSide::Left;
    double winkel = 0;
    if (typ == TMKTyp::WinkelOben)
        winkel = links ? -45 : 45;
    else if (typ == TMKTyp::WinkelUnten)
        winkel = links ? 45 : -45;
    SetDouble(ASender, AValid, winkel);
}

void Tk40AbschnKammerEndeEndbodenVerMK::ValidateSchnittOffset(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVEndbodenMultikTyp))
        return;
    if (!IsAbgewinkelt()) {
        Tk40AbschnKammerEndeEndbodenVer::ValidateSchnittOffset(ASender, AValid);
        return;
    }
    if (GetSeite() == TNLSide::Left) {
        if (ASender->CheckAbort({FSVWinkelLaenge, GetSVEndbodenDicke()}))
            return;
        SetDouble(ASender, AValid, FSVWinkelLaenge->TypedValue() / 2 - GetSVEndbodenDicke()->TypedValue());
    } else if (GetSeite() == TNLSide::Right) {
        if (ASender->CheckAbort({FSVWinkelLaenge, GetSVNeutralFertOffset()}))
            return;
        SetDouble(ASender, AValid, FSVWinkelLaenge->TypedValue() / 2 + GetSVNeutralFertOffset()->TypedValue());
    } else {
        SetDouble(ASender, AValid, 0);
    }
}

// Shared by clear volume and outer surface: the share of the cap plus, for a bent end, the stub as
// a straight prism, perimeter or clear cross-section times its extra length. A perimeter of 400
// and a length of 115 add 46000 to the surface. Without a calculated cap its share is 0 and the
// stub still counts.
void Tk40AbschnKammerEndeEndbodenVerMK::AddWinkelStueck(TNLSuperValue* ASender, bool& AValid, bool AFlaeche)
{
    if (ASender->CheckAbort({GetSVCalcEndboden(), FSVEndbodenMultikTyp}))
        return;
    Tk40CalcEndboden* calc = CalcEndboden();
    double wert = calc ? (AFlaeche ? calc->AussenFlaeche() : calc->LichtesVolumen()) : 0.0;
    if (IsAbgewinkelt()) {
        Ik40Kammer* kammer = nullptr;
        if (!ValidGetKammerIntf(kammer) || !kammer)
            return;
        TNLSVDouble* mass = AFlaeche ? kammer->GetSVAussenUmfang() : kammer->GetSVLichterQuerschnitt();
        if (ASender->CheckAbort({mass, FSVWinkelFertigungsOffset}))
            return;
        wert += mass->TypedValue() * FSVWinkelFertigungsOffset->TypedValue();
    }
    SetDouble(ASender, AValid, wert);
}

void Tk40AbschnKammerEndeEndbodenVerMK::ValidateLichtesVolumen(TNLSuperValue* ASender, bool& AValid)
{
    AddWinkelStueck(ASender, AValid, false);
}

void Tk40AbschnKammerEndeEndbodenVerMK::ValidateAussenFlaeche(TNLSuperValue* ASender, bool& AValid)
{
    AddWinkelStueck(ASender, AValid, true);
}

void Tk40AbschnKammerEndeEndbodenVerMK::ValidateCalcEndboden(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetKammerIntf(kammer) || !kammer)
        return;
    auto* product = FindParentIntf<Ik40Product>();
    if (ASender->CheckAbort({product->GetSVWerkstoffTyp(), product->GetSVPruefdruck(), kammer->GetSVBreite(),
                             kammer->GetSVHoehe(), kammer->GetSVWandst()}))
        return;
    const TWerkstoffTyp ws = product->GetSVWerkstoffTyp()->TypedValue();
    const double druck = product->GetSVPruefdruck()->TypedValue();
    const double b = kammer->GetSVBreite()->TypedValue();
    const double h = kammer->GetSVHoehe()->TypedValue();
    const double s = kammer->GetSVWandst()->TypedValue();
    // A cap found for the same inputs stays; anything else is looked up again.
    auto* calc = dynamic_cast<Tk40CalcVerVierkantEndboden*>(GetSVCalcEndboden()->Action());
    // The doubles are compared exactly on purpose of the cache: any change of an input calls for a
    // new lookup. A calculation that found no cap is never kept, so the lookup is repeated at the
    // next validation.
    if (!calc || !calc->Endboden() || calc->WerkstoffTyp() != ws || calc->Pruefdruck() != druck ||
        calc->KammerBreite() != b || calc->KammerHoehe() != h || calc->KammerWandst() != s)
        GetSVCalcEndboden()->SetAction(
            new Tk40CalcVerVierkantEndboden(this, ws, druck, TBauEndbodenTyp::ebTypQ, b, h, s));
    AValid = true;
}

// -- drawing, 3-D, material

namespace {

/// The fillets of a square cap across the size D: from (s, D) down to the cap, and from the
/// cap to (s, 0).
void AddMKKehlnaehte(TNLGraphicGroup* AGruppe, double AD, double Ab, double As)
{
    // The cap is centred on the size D, so the same strip r is left on both sides, and it is the
    // height of each fillet. With D = 100 and b = 90, r is 5: one fillet runs from 100 to 95, the
    // other from 5 to 0.
    const double r = (AD - Ab) / 2;
    AGruppe->Add(Tk40AbschnKammerEndeEndboden::CreateArcPolygon(As, AD, 0, AD - r, As, AD - r));
    AGruppe->Add(Tk40AbschnKammerEndeEndboden::CreateArcPolygon(0, r, As, 0, As, r));
}

} // namespace

void Tk40AbschnKammerEndeEndbodenVerMK::MakeGraphic2DAbove(const Tk40GraphicData2D& AData)
{
    MakeGraphic2DDraufsicht(AData, TMKTyp::WinkelOben);
}

void Tk40AbschnKammerEndeEndbodenVerMK::MakeGraphic2DUnder(const Tk40GraphicData2D& AData)
{
    // From below the end looks as from above with the chamber turned over: a stub bent down
    // shows its cap, one bent up hides behind the chamber. The chamber lies from -B to 0 here.
    MakeGraphic2DDraufsicht(AData, TMKTyp::WinkelUnten);
    Ik40Kammer* kammer = nullptr;
    if (AData.Kammer && ValidGetKammerIntf(kammer) && kammer)
        AData.Kammer->Move(0, -kammer->GetSVBreite()->TypedValue());
}

// Shared by the views from above and below. ASichtbar is the bend that points towards the viewer;
// a stub bent the other way is hidden and adds nothing. A flat cap is drawn from both sides.
void Tk40AbschnKammerEndeEndbodenVerMK::MakeGraphic2DDraufsicht(const Tk40GraphicData2D& AData, TMKTyp ASichtbar)
{
    Ik40Kammer* kammer = nullptr;
    Tk40CalcEndboden* calc = CalcEndboden();
    if (!AData.Kammer || !calc || !ValidGetKammerIntf(kammer) || !kammer)
        return;
    const double B = kammer->GetSVBreite()->TypedValue();
    const double H = kammer->GetSVHoehe()->TypedValue();
    // The brush number depends on the chamber index, so the caps of different chambers get
    // different brushes. MakeGraphic2DFront uses the same formula and has to stay in step.
    const int32_t brush = 1000 + KammerIndex();
    if (IsAbgewinkelt()) {
        if (FSVEndbodenMultikTyp->TypedValue() != ASichtbar)
            return;
        // Looking into the bent stub, one sees the chamber's cross-section with the cap on it, and
        // not a side view.
        if (TNLGraphicGroup* profil = kammer->CreateProfilGraphic2D(TNLSight::Left, 0)) {
            profil->RotateDeg(-90);
            AData.Kammer->Add(profil);
        }
        if (TNLGraphicGroup* g = calc->GetGraphic(TNLSight::Left, brush)) {
            g->RotateDeg(90);
            // The quarter turn puts the cap's height on the negative side of x, so the shift has
            // to bring it back and centre it. With H = 100 and a cap 90 high the shift is 95, and
            // the cap lies from 5 to 95.
            g->Move((H + calc->Hoehe()) / 2, (B - calc->Breite()) / 2);
            AData.Kammer->Add(g);
        }
        return;
    }
    if (TNLGraphicGroup* g = calc->GetGraphic(AData.Sight, brush)) {
        g->Move(0, (B - calc->Breite()) / 2);
        AData.Kammer->Add(g);
    }
    const Tk40GraphicData2D naht = CreateKammerGraphicData(this, AData, B);
    // The fillets go into a group of their own made by CreateKammerGraphicData, which may be
    // absent; the cap itself is already drawn by then.
    if (naht.Kammer)
        AddMKKehlnaehte(naht.Kammer, B, calc->Breite(), calc->Wandst());
}

// Draws the end lying along x, with the cap at 0. A flat end is finished with a short outline of
// the chamber; a bent one gets its stub and is then turned upright as a whole.
void Tk40AbschnKammerEndeEndbodenVerMK::MakeGraphic2DFront(const Tk40GraphicData2D& AData)
{
    Ik40Kammer* kammer = nullptr;
    Tk40CalcEndboden* calc = CalcEndboden();
    if (!AData.Kammer || !ValidGetKammerIntf(kammer) || !kammer)
        return;
    const double B = kammer->GetSVBreite()->TypedValue();
    const double H = kammer->GetSVHoehe()->TypedValue();
    if (calc) {
        if (TNLGraphicGroup* g = calc->GetGraphic(TNLSight::Front, 1000 + KammerIndex())) {
            g->Move(0, (H - calc->Hoehe()) / 2);
            AData.Kammer->Add(g);
        }
        const Tk40GraphicData2D naht = CreateKammerGraphicData(this, AData, B);
        if (naht.Kammer)
            AddMKKehlnaehte(naht.Kammer, H, calc->Hoehe(), calc->Wandst());
    }
    if (IsAbgewinkelt()) {
        const double L = FSVWinkelLaenge->TypedValue();
        const double w = GetSVEndbodenWandst()->TypedValue();
        // The wall of the cap fills the first w of the stub, so the profile is shorter by w and
        // starts behind it.
        if (TNLGraphicGroup* profil = kammer->CreateProfilGraphic2D(TNLSight::Front, L - w)) {
            profil->Move(w, 0);
            // The cut goes diagonally through the last H of the stub, and its slope depends on the
            // bend, as the inner side must be the shorter one. It has to be made before the turn
            // below because its coordinates are those of the lying stub.
            if (FSVEndbodenMultikTyp->TypedValue() == TMKTyp::WinkelOben)
                profil->Trim(L, 0, L - H, H);
            else
                profil->Trim(L - H, 0, L, H);
            AData.Kammer->Add(profil);
        }
        // Turns the whole group, so cap, fillets and profile must be in it already. With L = 220
        // and H = 100, a stub bent up has its cap at height 220, one bent down at 100 - 220 =
        // -120; the mitre lands on the diagonal from which MakeGehrungGraphic2D trims the chamber.
        if (FSVEndbodenMultikTyp->TypedValue() == TMKTyp::WinkelOben) {
            AData.Kammer->RotateDeg(-90);
            AData.Kammer->Move(0, L);
        } else {
            AData.Kammer->RotateDeg(90);
            AData.Kammer->Move(H, H - L);
        }
        return;
    }
    auto* umriss = new TNLGraphicGroup();
    umriss->SetPenID(2);
    umriss->Add(new TNLPolygon({{0, 0}, {H / 2, 0}, {H / 2, H}, {0, H}, {0, 0}}));
    AData.Kammer->Add(umriss);
}

// Trims the chamber along the diagonal where the bent stub meets it. The mitre shows as a line in
// the front view only, so other views are left alone.
void Tk40AbschnKammerEndeEndbodenVerMK::MakeGehrungGraphic2D(const Tk40GraphicData2D& AData)
{
    Ik40Kammer* kammer = nullptr;
    if (AData.Sight != TNLSight::Front || !AData.Kammer || !IsAbgewinkelt() || !ValidGetKammerIntf(kammer) || !kammer)
        return;
    const double H = kammer->GetSVHoehe()->TypedValue();
    const bool oben = FSVEndbodenMultikTyp->TypedValue() == TMKTyp::WinkelOben;
    // The two points give the line and their order the side that is cut off: the left end runs
    // from the top down, the right end from the bottom up. Swapping them would keep the wrong
    // part.
    if (GetSeite() == TNLSide::Left) {
        if (oben)
            AData.Kammer->Trim(H, H, 0, 0);
        else
            AData.Kammer->Trim(0, H, H, 0);
    } else {
        // On the right the diagonal is measured back from the section length: with X = 1000, H =
        // 100 and a stub bent up it runs from (1000, 0) to (900, 100).
        const double X = AbschnKammerIntf()->GetSVAbschnittLaenge()->TypedValue();
        if (oben)
            AData.Kammer->Trim(X, 0, X - H, H);
        else
            AData.Kammer->Trim(X - H, 0, X, H);
    }
}

// Builds the bent stub as an assembly lying along x, like the front view: profile behind the cap's
// wall, cut at the mitre, then the inherited cap, and at last the whole turned upright.
void Tk40AbschnKammerEndeEndbodenVerMK::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    if (!IsAbgewinkelt()) {
        Tk40AbschnKammerEndeEndbodenVer::MakeGraphic3D(AData);
        return;
    }
    const QString seite = GetSeite() == TNLSide::Right ? QStringLiteral("rechts") : QStringLiteral("links");
    const bool oben = FSVEndbodenMultikTyp->TypedValue() == TMKTyp::WinkelOben;
    const double L = FSVWinkelLaenge->TypedValue();
    const double w = GetSVEndbodenWandst()->TypedValue();
    AData.BeginAssembly(QStringLiteral("Abgewinkelter-Endboden"));
    TOCC_Assembly* assembly = AData.CurAssembly();
    // Counts the open levels, assembly and difference, so that the handler below closes exactly
    // those that were begun.
    int32_t offen = 1;
    try {
        Ik40Kammer* kammer = nullptr;
        if (ValidGetKammerIntf(kammer) && kammer) {
            const double H = kammer->GetSVHoehe()->TypedValue();
            AData.BeginDifference(QStringLiteral("Profil"));
            ++offen;
            TOCC_Node* node = nullptr;
            if (kammer->CreateGraphic3D(AData.CurAssembly(), node, L - w) && node) {
                node->Transform()->SetPosX(w);
                node->SetColor(kammer->GetSVKammerColor()->TypedValue());
            }
            auto* ebene = AData.CurDifference()->Subtrahend()->AddNew<TOCC_Plane>(QStringLiteral("Schnittebene ") + seite);
            // Same diagonal as in the front view: for a stub bent up it starts at the full length
            // L at the bottom, for one bent down at L - H.
            ebene->Transform()->SetPosX(oben ? L : L - H);
            ebene->Transform()->SetRotB(oben ? 45 : 135);
            // The difference is closed before the cap is made, so the cutting plane acts on the
            // profile alone.
            AData.EndDifference();
            --offen;
            Tk40AbschnKammerEndeEndbodenVer::MakeGraphic3D(AData);
            // The placement matches MakeGraphic2DFront: bent up, the cap ends at height L; bent
            // down, at H - L. It is set on the assembly and so moves profile and cap together.
            if (oben) {
                assembly->Transform()->SetPosZ(L);
                assembly->Transform()->SetRotB(90);
            } else {
                assembly->Transform()->SetPosX(H);
                assembly->Transform()->SetPosZ(-(L - H));
                assembly->Transform()->SetRotB(-90);
            }
        }
    } catch (...) {
        // The inner difference has to be closed before the assembly around it. The exception is
        // passed on afterwards.
        if (offen > 1)
            AData.EndDifference();
        AData.EndAssembly(true);
        throw;
    }
    AData.EndAssembly(true);
}

// Cuts the matching mitre into the chamber itself. Does nothing without a current difference or
// without an angle, so flat ends may be called too.
void Tk40AbschnKammerEndeEndbodenVerMK::AddKammerSubtrahend(Tk40GraphicData3D& AData)
{
    const double winkel = FSVVertiWinkel->TypedValue();
    TOCC_Difference* differenz = AData.CurDifference();
    if (!differenz || !GetSVIsGehrung()->TypedValue() || IsZero(winkel, 1e-9))
        return;
    const QString seite = GetSeite() == TNLSide::Right ? QStringLiteral("rechts") : QStringLiteral("links");
    auto* ebene = differenz->Subtrahend()->AddNew<TOCC_Plane>(QStringLiteral("Schnittebene ") + seite);
    TOCC_Transform* t = ebene->Transform();
    t->SetPosX(GetSVPosX()->TypedValue());
    t->SetPosZ(FSVVertiWinkelPosZ->TypedValue());
    t->SetRotB(winkel);
    // The right end needs the plane turned by half a turn so that it cuts towards the other side,
    // away from the chamber.
    if (GetSeite() == TNLSide::Right)
        t->SetRotC(t->RotC() + 180);
    t->SetRotSeq(TNLAxisSequence::ZYX);
}

// The inherited saw cut is added in any case; the mitre job follows only for a bent end with an
// article. It gets the extra stub length along with the angle, as the stub comes from the same
// profile.
void Tk40AbschnKammerEndeEndbodenVerMK::AddSaegeSchnitt(Ik40ArtikelHandler* AArtikelHandler, Tk40Artikel* AArtikel)
{
    Tk40AbschnKammerEndeEndbodenVer::AddSaegeSchnitt(AArtikelHandler, AArtikel);
    Ik40Kammer* kammer = nullptr;
    if (!AArtikel || !IsAbgewinkelt() || !ValidGetKammerIntf(kammer) || !kammer)
        return;
    AArtikelHandler->AddVertiGehrungJob(AArtikel, kammer->GetSVBreite()->TypedValue(), kammer->GetSVHoehe()->TypedValue(),
                                        FSVVertiWinkel->TypedValue(), FSVWinkelFertigungsOffset->TypedValue());
}

// The registered names are plain strings and do not follow when a member is renamed; a new value
// needs its field and its property entered here by hand.
NL_REGISTER_CLASS(Tk40AbschnKammerEndeEndbodenVerMK, "K40.AbschnKammerEnde.Endboden.Ver.MK")
{
    using C = Tk40AbschnKammerEndeEndbodenVerMK;
    c.Field(u"FSVEndbodenMultikTypEnum", &C::FSVEndbodenMultikTypEnum).IO();
    c.Field(u"FSVEndbodenMultikTyp", &C::FSVEndbodenMultikTyp).IO();
    c.Field(u"FSVIsAbgewinkelt", &C::FSVIsAbgewinkelt).IO();
    c.Field(u"FSVWinkelLaenge", &C::FSVWinkelLaenge).IO();
    c.Field(u"FSVWinkelFertigungsOffset", &C::FSVWinkelFertigungsOffset).IO();
    c.Field(u"FSVVertiWinkel", &C::FSVVertiWinkel).IO();
    c.Field(u"FSVVertiWinkelPosZ", &C::FSVVertiWinkelPosZ).IO();
    c.Property(u"SVEndbodenMultikTypEnum", &C::GetSVEndbodenMultikTypEnum);
    c.Property(u"SVEndbodenMultikTyp", &C::GetSVEndbodenMultikTyp);
    c.Property(u"SVIsAbgewinkelt", &C::GetSVIsAbgewinkelt);
    c.Property(u"SVWinkelLaenge", &C::GetSVWinkelLaenge);
    c.Property(u"SVWinkelFertigungsOffset", &C::GetSVWinkelFertigungsOffset);
    c.Property(u"SVVertiWinkel", &C::GetSVVertiWinkel);
    c.Property(u"SVVertiWinkelPosZ", &C::GetSVVertiWinkelPosZ);
}

void RegisterTypesOfTk40AbschnKammerEndeEndbodenVerMK() { TypeOf<Tk40AbschnKammerEndeEndbodenVerMK>(); }

} // namespace k40
