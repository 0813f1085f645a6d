/*
 * Decides how one end of a two-chamber distributor is closed, finds the matching cap, and draws it
 * in 2-D and 3-D. The kind of closure comes first: cap, offsets, extents and the cut in the sheet
 * between the chambers are derived from it. Chambers 0 and 1 of a side read each other's kind, so
 * both answer alike for a socket or Calvex side. The validators return without marking their value
 * valid while an input is pending. The drawing methods read finished values, so they need
 * validation to have run before.
 */
#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenVerDK.h"

#include "k40/intf/Ik40VerAbschnitt.h"
#include "k40/intf/Ik40Abschnitt.h"
#include "k40/intf/Ik40AbschnKammer.h"
#include "k40/calculate/Tk40CalcEndboden.h"
#include "k40/calculate/kammerprofil/Tk40CalcKammerProfil.h"
#include "k40/intf/Ik40Kammer.h"
#include "k40/intf/Ik40KammerList.h"
#include "k40/intf/Ik40Product.h"
#include "k40/stutzen/Tk40AutoStutzen.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/intf/Ik40Stutzen.h"
#include "k40/intf/Ik40StutzenSegment.h"
#include "k40/intf/Ik40Verteiler.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLActionSuperValue.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVColor.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_Difference.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/occ/TOCC_Transform.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "nlib/util/Exception.h"
#include "tdb40/bauteil/TDB40BauteilStutzenVertAnschlMuffe.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

using namespace nlib;
using namespace tdb40;

namespace k40 {

using TDKTyp = Tk40EndbodenDoppelkTyp;

// Hangs each value on this node and binds it to its validator, which runs when the value is asked
// for. The closure distance is the one value built with a third argument of true, and the one
// whose AutoMode is read: a user may type it, while the validators of the others work out theirs
// in every case.
Tk40AbschnKammerEndeEndbodenVerDK::Tk40AbschnKammerEndeEndbodenVerDK(TNLCustomNode* parent)
    : Tk40AbschnKammerEndeEndbodenVer(parent)
{
    using V = Tk40AbschnKammerEndeEndbodenVerDK;
    auto ev = [this](void (V::*m)(TNLSuperValue*, bool&)) { return TNLValidateEvent(this, m); };
    FSVEndbodenDoppelkTyp = new Tk40SVEndbodenDoppelkTyp(this, ev(&V::ValidateEndbodenDoppelkTyp));
    FSVAbstandEndbodenverschluss = new TNLSVDouble(this, ev(&V::ValidateAbstandEndbodenverschluss), true);
    FSVZwischenblAusschnittTiefe = new TNLSVDouble(this, ev(&V::ValidateZwischenblAusschnittTiefe));
    FSVZwischenblAusschnittBreite = new TNLSVDouble(this, ev(&V::ValidateZwischenblAusschnittBreite));
    FSVIsDKVerschluss = new TNLSVBoolean(this, ev(&V::ValidateIsDKVerschluss));
    FSVIsAnschlMuffe = new TNLSVBoolean(this, ev(&V::ValidateIsAnschlMuffe));
    FSVIsCalvex = new TNLSVBoolean(this, ev(&V::ValidateIsCalvex));
}

// -- helpers

bool Tk40AbschnKammerEndeEndbodenVerDK::ValidGetEndeVon(int32_t AKammerIndex, Tk40AbschnKammerEndeEndbodenVerDK*& AEnde) const
{
    // Cleared first, so a caller never sees an old pointer. The method returns true on every path;
    // a null AEnde is the answer for "no such chamber" or "an end of another class", and callers
    // must test for it.
    AEnde = nullptr;
    // The own index is answered without going through the list. The const_cast is needed because
    // the method is const while callers want the values of a mutable end.
    if (AKammerIndex == KammerIndex()) {
        AEnde = const_cast<Tk40AbschnKammerEndeEndbodenVerDK*>(this);
        return true;
    }
    // The end object itself: its value is valid only with all of the end's values, and the
    // two ends of a side read each other.
    auto* liste = FindParentIntf<Ik40AbschnKammerList>();
    Ik40AbschnKammer* ak = liste->GetAbschnKammerIntf(AKammerIndex);
    if (!ak)
        return true;
    // The end on the same side of the other chamber, so left is paired with left and right with
    // right. The cast gives null when that chamber has no end there or one of another class.
    AEnde = dynamic_cast<Tk40AbschnKammerEndeEndbodenVerDK*>(IsRechts() ? ak->GetEndeRechtsIntf() : ak->GetEndeLinksIntf());
    return true;
}

// Shorthand for code that runs after validation, such as the 3-D cut: both failure and absence
// come back as null.
Tk40AbschnKammerEndeEndbodenVerDK* Tk40AbschnKammerEndeEndbodenVerDK::EndeVon(int32_t AKammerIndex) const
{
    Tk40AbschnKammerEndeEndbodenVerDK* ende = nullptr;
    return ValidGetEndeVon(AKammerIndex, ende) ? ende : nullptr;
}

// The chamber list for the 2-D drawing code. It throws unless there are at least two chambers,
// which is why the callers may use chambers 0 and 1 without testing them for null.
Ik40KammerList* Tk40AbschnKammerEndeEndbodenVerDK::DoppelkammerList() const
{
    Ik40KammerList* liste = nullptr;
    if (!ValidGetKammerListIntf(liste) || !liste || dynamic_cast<const TNLCustomNode*>(liste)->GetCount() < 2)
        throw EAssertionFailed(QStringLiteral("Assertion fehlgeschlagen"));
    return liste;
}

// Picks the kind from the nozzle's size. A nozzle that fits its chamber leaves each chamber its
// own cap (Einzel). A larger one needs a cap over both chambers (Ganz) at the chamber it belongs
// to, and a closure inside the profile (Verschluss) at the other. False while an input is pending
// or the nozzle has no chamber; ATyp is then untouched.
bool Tk40AbschnKammerEndeEndbodenVerDK::ValidGetGroessenTyp(TNLSuperValue* ASender, Ik40Stutzen* AStutzen,
                                                            TDKTyp& ATyp) const
{
    Ik40Kammer* kammer = nullptr;
    if (ASender->CheckAbort(AStutzen->GetSVAnschlussDurchm()) || !AStutzen->ValidGetAnschlussKammerIntf(kammer) ||
        !kammer)
        return false;
    if (ASender->CheckAbort({kammer->GetSVHoehe(), kammer->GetSVBreite(), kammer->GetSVWandst()}))
        return false;
    // The shorter side sets the limit. For a chamber of 120 by 80 the limit is 80: a nozzle of 80
    // still gives Einzel, one of 88.9 gives Ganz at its own chamber and Verschluss at the other.
    const double seite = std::min(kammer->GetSVBreite()->TypedValue(), kammer->GetSVHoehe()->TypedValue());
    ATyp = TDKTyp::Einzel;
    if (AStutzen->GetSVAnschlussDurchm()->TypedValue() > seite)
        ATyp = dynamic_cast<const TNLCustomNode*>(kammer)->Index() == KammerIndex() ? TDKTyp::Ganz : TDKTyp::Verschluss;
    return true;
}

// -- kind

void Tk40AbschnKammerEndeEndbodenVerDK::ValidateEndbodenDoppelkTyp(TNLSuperValue* ASender, bool& AValid)
{
    // Finds the kind of closure that all other values here build on. It looks at the product and
    // the nozzles, not at the other chamber's end; that keeps the mutual reading of the two ends
    // free of a circle.
    auto* product = FindParentIntf<Ik40Product>();
    TVerteilerTyp verteilerTyp = TVerteilerTyp::vtNone;
    if (!product->ValidGetVerteilerTyp(verteilerTyp))
        return;
    const int32_t index = KammerIndex();
    // Starts from the held kind. In the Calvex and socket branches a chamber with an index above 1
    // matches neither case and so keeps what it had.
    TDKTyp typ = FSVEndbodenDoppelkTyp->TypedValue();
    switch (verteilerTyp) {
    case TVerteilerTyp::vtEinkammerFix:
    case TVerteilerTyp::vtDoppelkKessel:
    case TVerteilerTyp::vtDoppelkLunox:
    case TVerteilerTyp::vtTypQKessel: {
        // For these product kinds the first automatic nozzle decides, tested in a fixed order: no
        // nozzle gives Einzel, then Calvex, then the vertical socket, and the size comparison
        // comes last. An earlier match ends the search, so a Calvex side is never judged by nozzle
        // size.
        Tk40AutoStutzen* stutzen = nullptr;
        if (!ValidGetFirstAutoStutzen(stutzen))
            return;
        if (!stutzen) {
            typ = TDKTyp::Einzel;
            break;
        }
        TNLSVBoolean* calvex = nullptr;
        if (auto* verteiler = FindParentIntf<Ik40Verteiler>())
            calvex = verteiler->GetSVIsCalvex();
        if (calvex && ASender->CheckAbort(calvex))
            return;
        // On a Calvex side chamber 0 gets the cap over both chambers, and chamber 1 is marked
        // Calvex. ValidateIsCalvex relies on this by asking chamber 1.
        if (calvex && calvex->TypedValue()) {
            if (index == 0)
                typ = TDKTyp::Ganz;
            else if (index == 1)
                typ = TDKTyp::Calvex;
            break;
        }
        Ik40StuAbschluss* abschluss = nullptr;
        if (!stutzen->ValidGetAbschlussSegmentIntf(abschluss))
            return;
        // The segment may have no such value at all, hence the pointer test before the check. If
        // the value is there but false, control leaves this block and goes on to the size
        // comparison.
        if (abschluss && abschluss->GetSVIsVertAnschlMuffe()) {
            if (ASender->CheckAbort(abschluss->GetSVIsVertAnschlMuffe()))
                return;
            if (abschluss->GetSVIsVertAnschlMuffe()->TypedValue()) {
                if (index == 0)
                    typ = TDKTyp::AnschlMuffe;
                else if (index == 1)
                    typ = TDKTyp::Verschluss;
                break;
            }
        }
        if (!ValidGetGroessenTyp(ASender, stutzen, typ))
            return;
        break;
    }
    default: {
        // For the other product kinds, the way the section is joined at this end decides. A closed
        // end goes by its extra nozzle, a connected end by its connection nozzles, and any other
        // joint has no cap (None).
        Ik40Abschnitt* abschnitt = FindParentIntf<Ik40Abschnitt>();
        Tk40SVAbschnVerknTyp* verkn = IsRechts() ? abschnitt->GetSVAbschnVerknTypB() : abschnitt->GetSVAbschnVerknTypA();
        if (ASender->CheckAbort(verkn))
            return;
        if (verkn->TypedValue() == Tk40AbschnVerknTyp::Abschluss) {
            Ik40ExtraStutzen* extra = nullptr;
            if (!ValidGetFirstExtraStutzenIntf(extra))
                return;
            typ = TDKTyp::Einzel;
            // Every extra nozzle is one of the extra nozzle class.
            Ik40Stutzen* stutzen = extra ? static_cast<Tk40ExtraStutzen*>(extra) : nullptr;
            if (stutzen && !ValidGetGroessenTyp(ASender, stutzen, typ))
                return;
        } else if (verkn->TypedValue() == Tk40AbschnVerknTyp::Verbindung) {
            // A connection nozzle counts only on this end's side.
            Ik40Stutzen* gezaehlt = nullptr;
            // Counts the connection nozzles on this side, at most one for each of the two indices.
            // A section that is not an Ik40VerAbschnitt leaves the count at 0.
            int32_t anzahl = 0;
            if (auto* ver = dynamic_cast<Ik40VerAbschnitt*>(abschnitt)) {
                for (int32_t k = 0; k < 2; ++k) {
                    Ik40Stutzen* stutzen = nullptr;
                    const bool da = IsRechts() ? ver->ValidGetLeadingVerbindungStutzenIntf(k, stutzen)
                                               : ver->ValidGetDependVerbindungStutzenIntf(k, stutzen);
                    if (!da)
                        return;
                    if (!stutzen)
                        continue;
                    if (ASender->CheckAbort(stutzen->GetSVVerteilerSeite()))
                        return;
                    if (stutzen->GetSVVerteilerSeite()->TypedValue() == GetSeite()) {
                        gezaehlt = stutzen;
                        ++anzahl;
                    }
                }
            }
            typ = TDKTyp::Einzel;
            // Size matters only when a single nozzle sits on this side. With none or with two the
            // kind stays Einzel, so each chamber has its own cap; with one, its diameter may ask
            // for the Ganz and Verschluss pair.
            if (anzahl == 1 && !ValidGetGroessenTyp(ASender, gezaehlt, typ))
                return;
        } else {
            typ = TDKTyp::None;
        }
        break;
    }
    }
    FSVEndbodenDoppelkTyp->SetTypedValue(typ);
    AValid = true;
}

void Tk40AbschnKammerEndeEndbodenVerDK::ValidateIsDKVerschluss(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(AValid, {FSVEndbodenDoppelkTyp}))
        return;
    SetBoolean(ASender, AValid, FSVEndbodenDoppelkTyp->TypedValue() == TDKTyp::Verschluss);
}

void Tk40AbschnKammerEndeEndbodenVerDK::ValidateIsAnschlMuffe(TNLSuperValue* ASender, bool& AValid)
{
    // While the other chamber's end is not known yet, the value waits.
    Tk40AbschnKammerEndeEndbodenVerDK* ende = nullptr;
    // Chamber 0 is asked whichever chamber this end belongs to, because only index 0 is given the
    // kind AnschlMuffe. Both ends of the side thus get the same answer, and chamber 1 can set its
    // offset to suit the socket.
    if (!ValidGetEndeVon(0, ende))
        return;
    if (!ende) {
        SetBoolean(ASender, AValid, false);
        return;
    }
    if (ASender->CheckAbort(ende->GetSVEndbodenDoppelkTyp()))
        return;
    SetBoolean(ASender, AValid, ende->GetSVEndbodenDoppelkTyp()->TypedValue() == TDKTyp::AnschlMuffe);
}

void Tk40AbschnKammerEndeEndbodenVerDK::ValidateIsCalvex(TNLSuperValue* ASender, bool& AValid)
{
    // The mirror image of the socket question: the kind Calvex is given to index 1, so chamber 0
    // looks there and the others read their own kind. With no end at chamber 1 the answer is
    // false.
    Tk40AbschnKammerEndeEndbodenVerDK* ende = this;
    if (KammerIndex() < 1 && !ValidGetEndeVon(1, ende))
        return;
    if (!ende) {
        SetBoolean(ASender, AValid, false);
        return;
    }
    if (ASender->CheckAbort(ende->GetSVEndbodenDoppelkTyp()))
        return;
    SetBoolean(ASender, AValid, ende->GetSVEndbodenDoppelkTyp()->TypedValue() == TDKTyp::Calvex);
}

// -- closure and passage

void Tk40AbschnKammerEndeEndbodenVerDK::ValidateAbstandEndbodenverschluss(TNLSuperValue* ASender, bool& AValid)
{
    // A typed value is clamped rather than refused: 1200 becomes 1000 and -5 becomes 0. In auto
    // mode the distance comes from the product definition instead.
    if (!FSVAbstandEndbodenverschluss->AutoMode()) {
        // The user's distance, kept within what a closure can stand from the end.
        SetDouble(ASender, AValid, std::clamp(FSVAbstandEndbodenverschluss->TypedValue(), 0.0, 1000.0));
        return;
    }
    auto* verteiler = FindParentIntf<Ik40Verteiler>();
    TNLLinkSuperValueT<TCustomVerteilerDef>* def = verteiler ? verteiler->GetSVVerteilerDef() : nullptr;
    if (def && ASender->CheckAbort(def))
        return;
    // Between a kind change and the replacement of the ends the definition may be of another
    // kind for a pass: then there is no closure distance.
    auto* dk = def ? dynamic_cast<TCustomDoppelkammerVerDef*>(def->TypedObject()) : nullptr;
    SetDouble(ASender, AValid, dk ? dk->AbstandEndbodenverschluss() : 0.0);
}

void Tk40AbschnKammerEndeEndbodenVerDK::ValidateZwischenblAusschnittTiefe(TNLSuperValue* ASender, bool& AValid)
{
    // How far the cutout in the sheet between the chambers reaches in from the end. A Verschluss
    // side adds the room its tilted closure takes, a Calvex side uses the bare closure distance,
    // and the rest have no cutout, so 0.
    if (ASender->CheckAbort({FSVIsDKVerschluss, FSVIsCalvex}))
        return;
    if (FSVIsDKVerschluss->TypedValue()) {
        Ik40Kammer* kammer = nullptr;
        if (!ValidGetKammerIntf(kammer) || !kammer)
            return;
        if (ASender->CheckAbort({GetSVCalcEndboden(), FSVAbstandEndbodenverschluss, kammer->GetSVLichteHoeheCProfil()}))
            return;
        const double abstand = FSVAbstandEndbodenverschluss->TypedValue();
        double tiefe = abstand;
        if (Tk40CalcEndboden* calc = CalcEndboden()) {
            // The closure is a plate of height h and thickness w, and its diagonal d has to span
            // the clear height a. If d is longer, the plate leans and reaches sqrt(d² - a²)
            // further in. With h = 48, w = 14 and a = 30, d is 50 and the lean 40; a distance of
            // 10 gives a depth of 50.
            const double d = std::hypot(calc->Hoehe(), calc->Wandst());
            const double a = kammer->GetSVLichteHoeheCProfil()->TypedValue();
            // The margin of 0.5 treats a plate that is barely too long as upright. The test also
            // keeps the root from being taken of a negative number when the plate is shorter than
            // the clear height.
            if (d > a + 0.5)
                tiefe = abstand + std::sqrt(d * d - a * a);
        }
        SetDouble(ASender, AValid, tiefe);
        return;
    }
    if (FSVIsCalvex->TypedValue()) {
        if (ASender->CheckAbort(FSVAbstandEndbodenverschluss))
            return;
        SetDouble(ASender, AValid, FSVAbstandEndbodenverschluss->TypedValue());
        return;
    }
    SetDouble(ASender, AValid, 0);
}

void Tk40AbschnKammerEndeEndbodenVerDK::ValidateZwischenblAusschnittBreite(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVIsDKVerschluss, FSVIsCalvex}))
        return;
    // Must use the same two flags as the depth, so that width and depth are zero together.
    // Otherwise the cutout is as wide as the inside of this chamber's profile.
    if (!FSVIsDKVerschluss->TypedValue() && !FSVIsCalvex->TypedValue()) {
        SetDouble(ASender, AValid, 0);
        return;
    }
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetKammerIntf(kammer) || !kammer)
        return;
    CopyDouble(ASender, AValid, kammer->GetSVLichteBreiteCProfil());
}

// -- extents and offsets

void Tk40AbschnKammerEndeEndbodenVerDK::ValidateLowZ(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVEndbodenDoppelkTyp))
        return;
    // These kinds start at height 0 and not at the height the base class works out. Einzel,
    // Verschluss and None are left to the base class.
    const TDKTyp typ = FSVEndbodenDoppelkTyp->TypedValue();
    if (typ == TDKTyp::Ganz || typ == TDKTyp::AnschlMuffe || typ == TDKTyp::Calvex)
        SetDouble(ASender, AValid, 0);
    else
        Tk40AbschnKammerEndeEndbodenVer::ValidateLowZ(ASender, AValid);
}

void Tk40AbschnKammerEndeEndbodenVerDK::ValidateHighZ(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVEndbodenDoppelkTyp))
        return;
    // Only the cap over both chambers reaches up to the product's full chamber height. AnschlMuffe
    // and Calvex, though they start at 0 like Ganz, take their upper limit from the base class.
    if (FSVEndbodenDoppelkTyp->TypedValue() == TDKTyp::Ganz)
        CopyDouble(ASender, AValid, FindParentIntf<Ik40Product>()->GetSVKammerHoehe());
    else
        Tk40AbschnKammerEndeEndbodenVer::ValidateHighZ(ASender, AValid);
}

void Tk40AbschnKammerEndeEndbodenVerDK::ValidateProfilOffset(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVIsAnschlMuffe, FSVEndbodenDoppelkTyp}))
        return;
    // Tested before the kind because it holds for both chambers of the side: with a socket neither
    // profile is set back, even though chamber 1 has the kind Verschluss.
    if (FSVIsAnschlMuffe->TypedValue()) {
        SetDouble(ASender, AValid, 0);
        return;
    }
    if (FSVEndbodenDoppelkTyp->TypedValue() == TDKTyp::Calvex) {
        // Chamber 1 of a Calvex side stops where chamber 0 does.
        Tk40AbschnKammerEndeEndbodenVerDK* ende = nullptr;
        if (!ValidGetEndeVon(0, ende))
            return;
        // Guards against the value asking for itself, which would happen if this end were chamber
        // 0; a missing end is treated the same way.
        if (!ende || ende == this) {
            SetDouble(ASender, AValid, 0);
            return;
        }
        CopyDouble(ASender, AValid, ende->GetSVProfilOffset());
        return;
    }
    if (ASender->CheckAbort(GetSVEndbodenDicke()))
        return;
    // The profile gives up the length the cap takes: a cap 5 thick gives an offset of -5. The
    // drawing code counts on this sign and starts its shapes at -p, which is then +5.
    SetDouble(ASender, AValid, -GetSVEndbodenDicke()->TypedValue());
}

void Tk40AbschnKammerEndeEndbodenVerDK::ValidateEndbodenDicke(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(GetSVCalcEndboden()))
        return;
    // The vertical socket adds no length of its own to the profile, so its thickness counts as 0
    // and the base class is not asked.
    if (dynamic_cast<Tk40CalcVertAnschlMuffeEndboden*>(GetSVCalcEndboden()->Action())) {
        SetDouble(ASender, AValid, 0);
        return;
    }
    Tk40AbschnKammerEndeEndbodenVer::ValidateEndbodenDicke(ASender, AValid);
}

// -- end cap

namespace {

/// A square cap is looked up again unless the held one of the class was found for the same
/// inputs.
template<class C>
bool DKBehalten(TNLActionSuperValue* AWert, TWerkstoffTyp AWs, double ADruck, TBauEndbodenTyp ATyp, double AB,
                double AH, double AS)
{
    // Both the exact class and the inputs must match. The comparison of ClassType keeps a cap of a
    // derived class from passing as C. A held object without a found Endboden also fails the test,
    // so an unsuccessful lookup is tried again at the next validation. The doubles are compared
    // exactly, as they were passed in when the object was made.
    auto* calc = dynamic_cast<C*>(AWert->Action());
    return calc && &calc->ClassType() == &TypeOf<C>() && calc->Endboden() && calc->WerkstoffTyp() == AWs &&
           calc->Pruefdruck() == ADruck && calc->EndbodenTyp() == ATyp && calc->KammerBreite() == AB &&
           calc->KammerHoehe() == AH && calc->KammerWandst() == AS;
}

template<class C>
void DKSetzen(Tk40AbschnKammerEndeEndboden* AEnde, TWerkstoffTyp AWs, double ADruck, TBauEndbodenTyp ATyp, double AB,
              double AH, double AS)
{
    // Leaves the held object in place if it still fits, so pointers to it stay usable and the
    // lookup is not repeated. A changed input replaces the object as a whole; it is never altered.
    TNLActionSuperValue* wert = AEnde->GetSVCalcEndboden();
    if (!DKBehalten<C>(wert, AWs, ADruck, ATyp, AB, AH, AS))
        wert->SetAction(new C(AEnde, AWs, ADruck, ATyp, AB, AH, AS));
}

} // namespace

void Tk40AbschnKammerEndeEndbodenVerDK::ValidateCalcEndboden(TNLSuperValue* ASender, bool& AValid)
{
    // Chooses the cap object for the kind found before. Every branch either holds or sets an
    // action, clears it, or returns early and leaves the value invalid until its inputs are there.
    auto* product = FindParentIntf<Ik40Product>();
    if (ASender->CheckAbort({product->GetSVWerkstoffTyp(), product->GetSVPruefdruck(), FSVEndbodenDoppelkTyp}))
        return;
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetKammerIntf(kammer) || !kammer)
        return;
    const TWerkstoffTyp ws = product->GetSVWerkstoffTyp()->TypedValue();
    const double druck = product->GetSVPruefdruck()->TypedValue();
    const int32_t index = KammerIndex();
    TNLActionSuperValue* wert = GetSVCalcEndboden();
    // The cap over both chambers, sized by the whole list: total height with the largest width and
    // wall. Chambers 100 and 120 wide give a cap for 120. A false result means an input is
    // pending, and the caller must return without setting AValid.
    auto ganz = [&]() -> bool {
        Ik40KammerList* liste = nullptr;
        if (!ValidGetKammerListIntf(liste) || !liste)
            return false;
        if (ASender->CheckAbort({liste->GetSVHoehe(), liste->GetSVMaxBreite(), liste->GetSVMaxWandst()}))
            return false;
        DKSetzen<Tk40CalcDoppelkammerEndboden>(this, ws, druck, TBauEndbodenTyp::ebDKGanz,
                                               liste->GetSVMaxBreite()->TypedValue(), liste->GetSVHoehe()->TypedValue(),
                                               liste->GetSVMaxWandst()->TypedValue());
        return true;
    };
    // Drops a cap left over from an earlier state; with nothing held, the value is not touched.
    auto keine = [&] {
        if (wert->Action())
            wert->SetAction(nullptr);
    };
    switch (FSVEndbodenDoppelkTyp->TypedValue()) {
    case TDKTyp::Einzel: {
        if (ASender->CheckAbort({kammer->GetSVCalcProfil(), kammer->GetSVKammerDefIndex()}))
            return;
        auto* profil = dynamic_cast<Tk40CalcKammerProfil*>(kammer->GetSVCalcProfil()->Action());
        if (!profil)
            return;
        // The cap type follows the chamber's definition index, not its position in the list, as
        // the chambers may be defined in either order. The Verschluss branch below goes by the
        // position instead.
        const int32_t defIndex = kammer->GetSVKammerDefIndex()->TypedValue();
        const TBauEndbodenTyp typ = defIndex == 0   ? TBauEndbodenTyp::ebDKVL
                                    : defIndex == 1 ? TBauEndbodenTyp::ebDKRL
                                                    : TBauEndbodenTyp::ebNone;
        DKSetzen<Tk40CalcDoppelkammerEndboden>(this, ws, druck, typ, profil->Breite(), profil->ProfilHoehe(),
                                               profil->Wandst());
        break;
    }
    case TDKTyp::Ganz:
        if (!ganz())
            return;
        break;
    case TDKTyp::Verschluss: {
        if (ASender->CheckAbort({kammer->GetSVBreite(), kammer->GetSVHoehe(), kammer->GetSVWandst()}))
            return;
        // The types are crossed compared with Einzel: position 0 takes the RL closure and position
        // 1 the VL one. Further positions get ebNone.
        const TBauEndbodenTyp typ = index == 0   ? TBauEndbodenTyp::ebDKVerschlRL
                                    : index == 1 ? TBauEndbodenTyp::ebDKVerschlVL
                                                 : TBauEndbodenTyp::ebNone;
        DKSetzen<Tk40CalcDoppelkammerVerschluss>(this, ws, druck, typ, kammer->GetSVBreite()->TypedValue(),
                                                 kammer->GetSVHoehe()->TypedValue(), kammer->GetSVWandst()->TypedValue());
        break;
    }
    case TDKTyp::AnschlMuffe: {
        Ik40Stutzen* stutzen = nullptr;
        if (!ValidGetFirstStutzenIntf(stutzen))
            return;
        // Stays null if there is no nozzle, if its end segment is not an automatic socket, or if
        // the linked part is not a vertical socket. In each of these cases the cap is removed
        // rather than kept.
        TBauVertAnschlMuffe* muffe = nullptr;
        if (stutzen) {
            Ik40StuAbschluss* abschluss = nullptr;
            if (!stutzen->ValidGetAbschlussSegmentIntf(abschluss))
                return;
            if (auto* autoMuffe = dynamic_cast<Ik40MuffeAutoStuAbschluss*>(abschluss)) {
                if (ASender->CheckAbort(autoMuffe->GetSVBauMuffeLink()))
                    return;
                muffe = dynamic_cast<TBauVertAnschlMuffe*>(autoMuffe->GetSVBauMuffeLink()->TypedObject());
            }
        }
        auto* calc = dynamic_cast<Tk40CalcVertAnschlMuffeEndboden*>(wert->Action());
        if (!muffe)
            keine();
        else if (!calc || calc->VertAnschlMuffe() != muffe)
            wert->SetAction(new Tk40CalcVertAnschlMuffeEndboden(this, muffe));
        break;
    }
    case TDKTyp::Calvex: {
        Ik40Stutzen* stutzen = nullptr;
        if (!ValidGetFirstStutzenIntf(stutzen))
            return;
        // A Calvex side without a nozzle has no cap. With one, chamber 1 holds the same whole cap
        // as a Ganz end, though the 3-D drawing makes no body from it.
        if (!stutzen)
            keine();
        else if (!ganz())
            return;
        break;
    }
    // None leaves the held action as it is, and the value still becomes valid. MakeGraphic3D
    // therefore tests for None itself and does not rely on a missing cap.
    default:
        break;
    }
    AValid = true;
}

// -- drawing

void Tk40AbschnKammerEndeEndbodenVerDK::MakeGraphic2DAbove(const Tk40GraphicData2D& AData)
{
    // A Verschluss sits inside the profile and is not drawn from above. The return comes before
    // DoppelkammerList, which would throw on a list with fewer than two chambers.
    if (FSVIsDKVerschluss->TypedValue())
        return;
    Ik40KammerList* liste = DoppelkammerList();
    Tk40CalcEndboden* calc = CalcEndboden();
    if (!AData.Kammer || !calc)
        return;
    const double M = liste->GetSVMaxBreite()->TypedValue();
    const double B = calc->Breite();
    const double s = calc->Wandst();
    if (TNLGraphicGroup* g = calc->GetGraphic(AData.Sight, 10)) {
        // Centres the cap across the widest chamber. With M = 120 and B = 100 it moves by 10, and
        // the seams below fill the strips from 0 to 10 and from 110 to 120. If cap and chamber are
        // equally wide, the strips have no width.
        g->Move(0, (M - B) / 2);
        AData.Kammer->Add(g);
    }
    if (dynamic_cast<Tk40CalcVertAnschlMuffeEndboden*>(calc))
        return;
    const Tk40GraphicData2D naht = CreateKammerGraphicData(this, AData, 200);
    if (naht.Kammer) {
        naht.Kammer->Add(CreateArcPolygon(s, M, 0, (M + B) / 2, s, (M + B) / 2));
        naht.Kammer->Add(CreateArcPolygon(0, (M - B) / 2, s, 0, s, (M - B) / 2));
    }
}

void Tk40AbschnKammerEndeEndbodenVerDK::MakeGraphic2DUnder(const Tk40GraphicData2D& AData)
{
    // As from above; the chamber lies from -M to 0 from below.
    MakeGraphic2DAbove(AData);
    // Moves the whole chamber group, so it has to follow the drawing from above. It applies to a
    // Verschluss end too, where nothing was added before.
    if (AData.Kammer)
        AData.Kammer->Move(0, -DoppelkammerList()->GetSVMaxBreite()->TypedValue());
}

void Tk40AbschnKammerEndeEndbodenVerDK::MakeGraphic2DFront(const Tk40GraphicData2D& AData)
{
    // Draws in the coordinates of this end's chamber, with 0 at its lower edge. Chamber 1 lies
    // below chamber 0, and the sheet between them takes up the lowest z of chamber 0. Chamber 0
    // thus sees the sheet from 0 to z, and chamber 1 from H1 to H1 + z.
    Ik40KammerList* liste = DoppelkammerList();
    Ik40Kammer* kammer = nullptr;
    if (!AData.Kammer || !ValidGetKammerIntf(kammer) || !kammer)
        return;
    Ik40Kammer* k0 = liste->GetKammerIntf(0);
    Ik40Kammer* k1 = liste->GetKammerIntf(1);
    const double s0 = k0->GetSVWandst()->TypedValue();
    const double s1 = k1->GetSVWandst()->TypedValue();
    const double H0 = k0->GetSVHoehe()->TypedValue();
    const double H1 = k1->GetSVHoehe()->TypedValue();
    const double T = liste->GetSVHoehe()->TypedValue();
    const double z = k0->GetSVZwischenblWandst()->TypedValue();
    const double H = kammer->GetSVHoehe()->TypedValue();
    Tk40CalcEndboden* calc = CalcEndboden();
    const double h = calc ? calc->Hoehe() : 0;
    const double w = calc ? calc->Wandst() : 0;
    const int32_t index = KammerIndex();
    const bool muffe = dynamic_cast<Tk40CalcVertAnschlMuffeEndboden*>(calc) != nullptr;
    auto kappe = [&]() -> TNLGraphicGroup* {
        TNLGraphicGroup* g = calc ? calc->GetGraphic(AData.Sight, 1000 + index) : nullptr;
        if (g)
            AData.Kammer->Add(g);
        return g;
    };
    // A group of its own for the weld seams; null for a socket, so callers must test it before
    // adding.
    auto naehte = [&]() -> TNLGraphicGroup* {
        if (muffe)
            return nullptr;
        return CreateKammerGraphicData(this, AData, 200).Kammer;
    };
    auto medium = [](Ik40Kammer* AKammer) { return KammerTypBrushID(AKammer->GetSVKammerTyp()->TypedValue()); };
    // Normally negative, the cap's thickness with a minus sign, and 0 beside a socket. Shapes that
    // begin at -p start where the cap ends.
    const double p = GetSVProfilOffset()->TypedValue();
    const double A = FSVAbstandEndbodenverschluss->TypedValue();
    const double D = FSVZwischenblAusschnittTiefe->TypedValue();
    switch (FSVEndbodenDoppelkTyp->TypedValue()) {
    case TDKTyp::Einzel:
        kappe();
        if (index >= 1) {
            // In the lower chamber the cap is pushed up against the sheet, and the gap is closed
            // by a seam below it: with H = 100 and h = 95 the cap starts at 5 and the seam runs
            // from 0 to 5. The seam is given in chamber coordinates, so it is added after the
            // move.
            AData.Kammer->Move(0, H - h);
            if (TNLGraphicGroup* n = naehte())
                n->Add(CreateArcPolygon(0, H - h, w, 0, w, H - h));
        } else {
            // The upper chamber mirrors this: the cap stands on the sheet, the seam fills what is
            // left above it up to H0, and a rectangle covers the sheet's edge from 0 to z.
            AData.Kammer->Move(0, z);
            if (TNLGraphicGroup* n = naehte()) {
                n->Add(CreateArcPolygon(w, H0, 0, h + z, w, h + z));
                n->Add(CreateRectPolygon(0, 0, w, z));
            }
        }
        break;
    case TDKTyp::Ganz: {
        kappe();
        // Half of the height the cap leaves free. These seams are given relative to the cap, one
        // above h and one below 0, so they are added before the move that shifts cap and seams
        // together.
        const double c = (T - h) / 2;
        if (TNLGraphicGroup* n = naehte()) {
            n->Add(CreateArcPolygon(w, h + c, 0, h, w, h));
            n->Add(CreateArcPolygon(0, 0, w, -c, w, 0));
        }
        // Both formulas put the cap at the same place, seen from different chambers. With T = 200,
        // H0 = 100 and h = 180, chamber 1 places it at 10. Chamber 0, whose zero lies 100 higher,
        // places it at 100 - 180 - 10 = -90.
        AData.Kammer->Move(0, index == 0 ? H0 - h - (T - h) / 2 : (T - h) / 2);
        break;
    }
    case TDKTyp::Verschluss: {
        auto* durchgang = new TNLGraphicGroup();
        durchgang->SetDeep(0);
        if (index == 0) {
            // The room in front of the closure is open to the other chamber through the cutout, so
            // it is filled with that chamber's medium. Its slanted edge runs from A at the outer
            // wall to D at the sheet, where the closure stands.
            const double Y = H0 - s0;
            durchgang->SetBrushID(medium(k1));
            durchgang->Add(new TNLPolygon({{-p, Y}, {A, Y}, {D, z}, {D, 0}, {-p, 0}}));
            AData.Kammer->Add(durchgang);
            if (TNLGraphicGroup* g = kappe()) {
                g->Move(-w, 0);
                g->Move(A + w, Y);
                // Turns the cap about the point (A, Y) at the outer wall, so it has to be moved
                // there first. atan2 copes with an upright closure, where D equals A and a
                // division would fail: the turn is then 90 + 90 = 180 degrees.
                g->RotateDeg(A, Y, std::atan2(Y - z, A - D) * 180 / std::numbers::pi + 90);
                g->SetDeep(1);
            }
        } else {
            durchgang->SetBrushID(medium(k0));
            durchgang->Add(new TNLPolygon({{-p, s1}, {A, s1}, {D, H1}, {D, H1 + z}, {-p, H1 + z}}));
            AData.Kammer->Add(durchgang);
            if (TNLGraphicGroup* g = kappe()) {
                g->Move(-w, 0);
                // Here the cap is turned about the origin first and moved to its foot at (A, s1)
                // afterwards; the other order would swing it away from that point. An upright
                // closure gives 90 - 90 = 0, and one leaning by as much as it is high gives -45
                // degrees.
                g->RotateDeg(0, 0, std::atan2(H1 - s1, D - A) * 180 / std::numbers::pi - 90);
                g->Move(A, s1);
                g->SetDeep(1);
            }
        }
        break;
    }
    case TDKTyp::AnschlMuffe:
        kappe();
        break;
    case TDKTyp::Calvex: {
        auto* fenster = new TNLGraphicGroup();
        fenster->SetBrushID(4);
        fenster->SetPenID(2);
        fenster->SetDeep(0);
        // The window spans both chambers from the lower wall to the upper one. It is written in
        // chamber 1's coordinates, the chamber that has this kind, so T - s0 is the inner face of
        // the top wall.
        fenster->Add(CreateRectPolygon(-p, s1, A, T - s0));
        AData.Kammer->Add(fenster);
        auto* streifen = new TNLGraphicGroup();
        streifen->SetBrushID(medium(k0));
        streifen->SetPenID(2);
        streifen->SetDeep(0);
        // Nine equal parts, of which the second, fourth, sixth and eighth are filled with chamber
        // 0's medium, so the window shows at both edges. With p = -5 and A = 95 a part is 10 wide,
        // and the strips start at 15, 35, 55 and 75.
        const double c = (A + p) / 9;
        for (int32_t i = 0; i < 4; ++i)
            streifen->Add(CreateRectPolygon(-p + (2 * i + 1) * c, s1, -p + (2 * i + 2) * c, T - s0));
        AData.Kammer->Add(streifen);
        break;
    }
    default:
        break;
    }
    // The end's own area, for picking it: as long as what it adds to the profile (the cap's
    // thickness, as the top view and the cut list have it) over this chamber's height. It
    // paints nothing, so the chamber's colour and the cap stay seen up to the end.
    const double d = GetSVEndbodenDicke()->TypedValue();
    auto* umriss = new TNLGraphicGroup();
    umriss->SetPenID(2);
    umriss->SetBrushID(1);
    umriss->Add(new TNLPolygon({{0, 0}, {d, 0}, {d, H}, {0, H}, {0, 0}}));
    AData.Kammer->Add(umriss);
}

// -- 3-D

void Tk40AbschnKammerEndeEndbodenVerDK::MakeGraphic3D(Tk40GraphicData3D& AData)
{
    Ik40Kammer* kammer = nullptr;
    Ik40KammerList* liste = nullptr;
    Tk40CalcEndboden* calc = CalcEndboden();
    const TDKTyp typ = FSVEndbodenDoppelkTyp->TypedValue();
    // Leaves before the assembly is opened, so an end without a cap adds no empty node.
    if (!calc || typ == TDKTyp::None || !ValidGetKammerIntf(kammer) || !kammer || !ValidGetKammerListIntf(liste) ||
        !liste)
        return;
    AData.BeginAssembly(QStringLiteral("Endboden"));
    try {
        TOCC_Assembly* assembly = AData.CurAssembly();
        TOCC_Node* node = nullptr;
        // A socket or Calvex end gets its assembly but no body in it. The node is tested as well
        // as the result, because it is used without further checks below.
        if (typ != TDKTyp::AnschlMuffe && typ != TDKTyp::Calvex && calc->CreateGraphic3D(assembly, node, 0) && node) {
            const int32_t index = KammerIndex();
            const double H = kammer->GetSVHoehe()->TypedValue();
            const double h = calc->Hoehe();
            const double w = calc->Wandst();
            const double H0 = liste->GetKammerIntf(0)->GetSVHoehe()->TypedValue();
            const double T = liste->GetSVHoehe()->TypedValue();
            const int32_t defIndex = kammer->GetSVKammerDefIndex()->TypedValue();
            TOCC_Transform* t = assembly->Transform();
            node->SetColor(kammer->GetSVKammerColor()->TypedValue());
            if (typ == TDKTyp::Einzel) {
                t->SetPosX(-GetSVKammerOffset()->TypedValue());
                double z = index == 0 ? kammer->GetSVZwischenblWandst()->TypedValue() : H - h;
                if ((index == 0 && defIndex == 1) || (index > 0 && defIndex == 0)) {
                    t->SetRotA(180);
                    z += (H + h) / 2;
                }
                if (index > 1 && defIndex == 1)
                    z += (H - h) / 2;
                t->SetPosZ(z);
            } else if (typ == TDKTyp::Ganz) {
                t->SetPosX(-GetSVKammerOffset()->TypedValue());
                // The same height as in the front view, so cap and 2-D drawing agree for both
                // chambers.
                t->SetPosZ(index == 0 ? H0 - h - (T - h) / 2 : (T - h) / 2);
            } else if (typ == TDKTyp::Verschluss) {
                const double A = FSVAbstandEndbodenverschluss->TypedValue();
                t->SetPosX(A - GetSVProfilOffset()->TypedValue());
                // Alpha is the slope of the line the plate's diagonal must follow, beta the angle
                // between that diagonal and the plate's face; the face leans by their difference.
                // With a clear height of 30, a reach of 40, h = 48 and w = 14, alpha is 36.87 and
                // beta 16.26, so the turn is 69.39 degrees for chamber 1 and -69.39 for chamber 0.
                const double alpha = std::atan2(kammer->GetSVLichteHoeheCProfil()->TypedValue(),
                                                FSVZwischenblAusschnittTiefe->TypedValue() - A) * 180 / std::numbers::pi;
                const double beta = std::atan2(w, h) * 180 / std::numbers::pi;
                // The node's own shift brings the plate's corner to the origin, and the assembly's
                // transform then turns it there and places it. Putting both shifts into one
                // transform would turn the plate about the wrong point.
                node->Transform()->SetPosX(-w);
                if (index == 0) {
                    node->Transform()->SetPosZ(-h);
                    t->SetPosZ(H - kammer->GetSVWandst()->TypedValue());
                    t->SetRotB(alpha - beta - 90);
                } else {
                    t->SetPosZ(w);
                    t->SetRotB(90 - (alpha - beta));
                }
            }
        }
    } catch (...) {
        // The assembly must be closed on failure too, or whatever is drawn next would end up
        // inside it. The exception is then passed on.
        AData.EndAssembly(true);
        throw;
    }
    AData.EndAssembly(true);
}

void Tk40AbschnKammerEndeEndbodenVerDK::AddKammerSubtrahend(Tk40GraphicData3D& AData)
{
    // The sheet's thickness is read from chamber 0, so that end alone makes the cut; the end of
    // chamber 1 would cut the same opening twice.
    if (KammerIndex() != 0)
        return;
    double tiefe = 0, breite = 0;
    const TDKTyp typ = FSVEndbodenDoppelkTyp->TypedValue();
    if (typ == TDKTyp::Ganz) {
        // With the whole cap on chamber 0, the closure or Calvex window is at chamber 1, and its
        // end knows the size of the opening. In the reverse case the closure is here and the own
        // values apply.
        Tk40AbschnKammerEndeEndbodenVerDK* ende = EndeVon(1);
        if (!ende)
            return;
        tiefe = ende->GetSVZwischenblAusschnittTiefe()->TypedValue();
        breite = ende->GetSVZwischenblAusschnittBreite()->TypedValue();
    } else if (typ == TDKTyp::Verschluss) {
        tiefe = FSVZwischenblAusschnittTiefe->TypedValue();
        breite = FSVZwischenblAusschnittBreite->TypedValue();
    } else {
        return;
    }
    Ik40Kammer* kammer = nullptr;
    TOCC_Difference* differenz = AData.CurDifference();
    if (!differenz || !ValidGetKammerIntf(kammer) || !kammer)
        return;
    const double p = GetSVProfilOffset()->TypedValue();
    auto* prisma = differenz->Subtrahend()->AddNew<TOCC_PrismPart>(QStringLiteral("Zwischenblech"));
    prisma->SetPrismLength(kammer->GetSVZwischenblWandst()->TypedValue());
    // A closed rectangle, its first point repeated at the end, starting at the profile's edge and
    // centred across the width. With p = -5, a depth of 50 and a width of 60 it runs from 5 to 55
    // and from -30 to 30.
    for (const auto& [x, y] : {std::pair{-p, -breite / 2}, std::pair{tiefe - p, -breite / 2},
                               std::pair{tiefe - p, breite / 2}, std::pair{-p, breite / 2}, std::pair{-p, -breite / 2}})
        prisma->AddWirePoint(x, y, 0);
    prisma->Transform()->SetPosX(GetSVPosX()->TypedValue());
    // At the right end the opening has to reach back into the section, so the prism is turned half
    // round. Being symmetric across the width, it changes only its direction.
    if (IsRechts())
        prisma->Transform()->SetRotC(prisma->Transform()->RotC() + 180);
}

NL_REGISTER_CLASS(Tk40AbschnKammerEndeEndbodenVerDK, "K40.AbschnKammerEnde.Endboden.Ver.DK")
{
    using C = Tk40AbschnKammerEndeEndbodenVerDK;
    // Each value is registered twice, as a field under its member name and as a property through
    // its getter. A new value needs both entries, and the quoted names must be kept in step by
    // hand, since the compiler does not check them.
    c.Field(u"FSVEndbodenDoppelkTyp", &C::FSVEndbodenDoppelkTyp).IO();
    c.Field(u"FSVAbstandEndbodenverschluss", &C::FSVAbstandEndbodenverschluss).IO();
    c.Field(u"FSVZwischenblAusschnittTiefe", &C::FSVZwischenblAusschnittTiefe).IO();
    c.Field(u"FSVZwischenblAusschnittBreite", &C::FSVZwischenblAusschnittBreite).IO();
    c.Field(u"FSVIsDKVerschluss", &C::FSVIsDKVerschluss).IO();
    c.Field(u"FSVIsAnschlMuffe", &C::FSVIsAnschlMuffe).IO();
    c.Field(u"FSVIsCalvex", &C::FSVIsCalvex).IO();
    c.Property(u"SVEndbodenDoppelkTyp", &C::GetSVEndbodenDoppelkTyp);
    c.Property(u"SVAbstandEndbodenverschluss", &C::GetSVAbstandEndbodenverschluss);
    c.Property(u"SVZwischenblAusschnittTiefe", &C::GetSVZwischenblAusschnittTiefe);
    c.Property(u"SVZwischenblAusschnittBreite", &C::GetSVZwischenblAusschnittBreite);
    c.Property(u"SVIsDKVerschluss", &C::GetSVIsDKVerschluss);
    c.Property(u"SVIsAnschlMuffe", &C::GetSVIsAnschlMuffe);
    c.Property(u"SVIsCalvex", &C::GetSVIsCalvex);
}

void RegisterTypesOfTk40AbschnKammerEndeEndbodenVerDK() { TypeOf<Tk40AbschnKammerEndeEndbodenVerDK>(); }

} // namespace k40
