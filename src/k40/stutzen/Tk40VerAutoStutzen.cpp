/*
 * Works out the default values, limits and closing segments of a distributor's automatic nozzles.
 * Connection nozzles first link themselves to a definition found by their id and derive the rest
 * from it; the LUNOX classes replace single rules, and drains read the distributor's definition
 * directly. The validators share one pattern: they pass their inputs to CheckAbort, return without
 * touching AValid if it reports true, and otherwise write the value and set AValid. An input must
 * go through CheckAbort before its value is used. Where a definition is absent, many validators
 * still report valid and leave the value as it was.
 */
#include "k40/stutzen/Tk40VerAutoStutzen.h"

#include "k40/intf/Ik40Abschnitt.h"
#include "k40/intf/Ik40Kammer.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40VerAbschnitt.h"
#include "k40/intf/Ik40Verteiler.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40StutzenIntern.h"
#include "k40/stutzen/Tk40VerbindungAutoStutzen.h"
#include "k40/stutzensegment/Tk40AutoStuAbschluss.h"
#include "k40/stutzensegment/Tk40LunoxAbschluss.h"
#include "k40/stutzensegment/Tk40StuAbschluss.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVColor.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVIntegerEnum.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSVString.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/productdef/TDB40ProductDefBase.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <algorithm>

using namespace nlib;
using namespace tdb40;

namespace k40 {

// -- the distributor's automatic nozzle

TNLSuperValue* Tk40VerAutoStutzen::SVVerteilerDefValue() const
{
    // Returned untyped so that validators can hand it to CheckAbort as an input; null without a
    // distributor above this node.
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    return verteiler ? verteiler->GetSVVerteilerDef() : nullptr;
}

// Null has three causes: no distributor above, no definition set, or a definition of another
// class. Callers check SVVerteilerDefValue first, since this method reads the link without a check
// of its own.
TVerteilerDef* Tk40VerAutoStutzen::VerteilerDefOrNil() const
{
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    auto* wert = verteiler ? verteiler->GetSVVerteilerDef() : nullptr;
    return wert ? dynamic_cast<TVerteilerDef*>(wert->TypedObject()) : nullptr;
}

// -- the connection nozzle of a definition

bool Tk40VerAutoAnschlussStutzen::ValidGetDef(TNLSuperValue* ASender, TAutoStutzenDef*& ADef)
{
    // The result and ADef say different things: false means that the link cannot be used yet and
    // the caller must return, while true with a null ADef means that there is no definition for
    // this nozzle.
    ADef = nullptr;
    if (ASender->CheckAbort(SVAutoStutzenDefLink()))
        return false;
    ADef = SVAutoStutzenDefLink()->TypedObject();
    return true;
}

// Finds the nozzle's definition by its id in the group of the distributor's definition. The other
// validators of this class depend on the link, so writing it has wide effects.
void Tk40VerAutoAnschlussStutzen::ValidateAutoStutzenDefLink(TNLSuperValue* ASender, bool& AValid)
{
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    auto* verteilerDef = verteiler ? verteiler->GetSVVerteilerDef() : nullptr;
    if (ASender->CheckAbort(verteilerDef))
        return;
    TCustomVerteilerDef* def = verteilerDef ? verteilerDef->TypedObject() : nullptr;
    // Each missing step, from the distributor down to the group, gives null, and the link is then
    // cleared.
    TAutoStutzenDef* gefunden = def && def->AutoStutzenDefGrp() ? def->AutoStutzenDefGrp()->FindAutoStutzenDef(AutoStuID()) : nullptr;
    // The same definition object again leaves the link (and the user's choices) as they are.
    if (gefunden && gefunden == SVAutoStutzenDefLink()->TypedObject()) {
        AValid = true;
        return;
    }
    SVAutoStutzenDefLink()->SetTypedObject(gefunden);
    AValid = true;
}

// A type chosen by hand holds only for the definition it was chosen under. If the link has
// changed, the value returns to automatic mode before the base class validates it.
void Tk40VerAutoAnschlussStutzen::ValidateStutzenTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVAutoStutzenDefLink()))
        return;
    if (SVAutoStutzenDefLink()->IsChanged() && !SVStutzenTyp()->AutoMode())
        SVStutzenTyp()->SetAutoMode(true);
    Tk40VerAutoStutzen::ValidateStutzenTyp(ASender, AValid);
}

void Tk40VerAutoAnschlussStutzen::ValidateDimension(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVAutoStutzenDefLink()))
        return;
    // The same rule as for the type: a new definition discards a dimension chosen by hand. The
    // mode must change before the base class call, which would otherwise still find the manual
    // mode.
    if (SVAutoStutzenDefLink()->IsChanged() && !SVDimension()->AutoMode())
        SVDimension()->SetAutoMode(true);
    Tk40VerAutoStutzen::ValidateDimension(ASender, AValid);
}

// The lower limit is the definition's minimum, except for the default type with a default
// dimension, which is pinned to that dimension. With a minimum of 25 and a default of 50, the
// default type starts at 50 and other types at 25.
void Tk40VerAutoAnschlussStutzen::ValidateMinDimWert(TNLSuperValue* ASender, bool& AValid)
{
    TAutoStutzenDef* def = nullptr;
    if (!ValidGetDef(ASender, def) || ASender->CheckAbort(SVStutzenTyp()))
        return;
    if (!def) {
        AValid = true;
        return;
    }
    int32_t wert = def->MinDim();
    if (SVStutzenTyp()->TypedValue() == def->DefaultStutzenTyp() && def->DefaultDimension())
        wert = def->DefaultDimension()->Wert();
    SVMinDimWert()->SetTypedValue(wert);
    AValid = true;
}

// Mirrors the lower limit, so the default type with a default dimension of 50 gets 50 to 50 and
// leaves no choice.
void Tk40VerAutoAnschlussStutzen::ValidateMaxDimWert(TNLSuperValue* ASender, bool& AValid)
{
    TAutoStutzenDef* def = nullptr;
    if (!ValidGetDef(ASender, def) || ASender->CheckAbort(SVStutzenTyp()))
        return;
    if (!def) {
        AValid = true;
        return;
    }
    int32_t wert = def->MaxDim();
    if (SVStutzenTyp()->TypedValue() == def->DefaultStutzenTyp() && def->DefaultDimension())
        wert = def->DefaultDimension()->Wert();
    if (SVStutzenTyp()->TypedValue() == TStutzenTyp::stGewinde) {
        // The distributor's definition is an input for threaded types only, so it is checked
        // inside this branch.
        if (ASender->CheckAbort(SVVerteilerDefValue()))
            return;
        // FERNO's threaded connections end at 50: a limit, so a smaller definition stays smaller.
        if (TVerteilerDef* verteilerDef = VerteilerDefOrNil(); verteilerDef && verteilerDef->FERNO())
            wert = std::min(wert, 50);
    }
    SVMaxDimWert()->SetTypedValue(wert);
    AValid = true;
}

// Fills the list of nominal pressures a flange may have. Other nozzle types end with an empty,
// disabled list.
void Tk40VerAutoAnschlussStutzen::ValidateNenndruckEnum(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Product* product = ProductOrNil();
    TNLSVDouble* druck = product ? product->GetSVBetriebsdruck() : nullptr;
    if (ASender->CheckAbort({druck, SVStutzenTyp(), SVAutoStutzenDefLink()}))
        return;
    TAutoStutzenDef* def = SVAutoStutzenDefLink()->TypedObject();
    if (!def) {
        AValid = true;
        return;
    }
    SVNenndruckEnum()->Clear();
    // The list was cleared before this test, so changing from a flange to another type drops the
    // old entries.
    if (SVStutzenTyp()->TypedValue() == TStutzenTyp::stFlansch) {
        const double betriebsdruck = druck ? druck->TypedValue() : 0.0;
        for (int32_t k = int32_t(TNenndruckTyp::pn06); k <= MaxNenndruckIndex(); ++k) {
            const auto stufe = TNenndruckTyp(k);
            // A stage is offered if the definition allows it and it covers the operating pressure
            // with a tolerance of 0.5: a stage worth 6 still takes 6.5, but not 6.6. Without a
            // pressure value 0 is used, so the definition alone narrows the list.
            if (betriebsdruck <= NenndruckWert(stufe) + 0.5 && def->Nenndruecke().Contains(stufe))
                SVNenndruckEnum()->Add(stufe, NenndruckText(stufe));
        }
    }
    // A single entry leaves nothing to choose.
    SVNenndruckEnum()->SetEnabled(SVNenndruckEnum()->GetCount() > 1);
    AValid = true;
}

// Offers just the chamber that the definition names. The list is disabled in the end, so it shows
// the chamber but allows no other.
void Tk40VerAutoAnschlussStutzen::ValidateKammerIndexEnum(TNLSuperValue* ASender, bool& AValid)
{
    Ik40Product* product = ProductOrNil();
    TNLListNodeSuperValue* liste = product ? product->GetSVKammerList() : nullptr;
    // Without a chamber list the method returns with AValid untouched, unlike the case of an
    // absent definition below.
    if (!liste || ASender->CheckAbort(liste))
        return;
    TAutoStutzenDef* def = nullptr;
    if (!ValidGetDef(ASender, def))
        return;
    if (!def) {
        AValid = true;
        return;
    }
    Ik40Kammer* kammer = nullptr;
    if (!product->ValidGetKammerIntf(def->KammerIndex(), kammer))
        return;
    // The entry carries the chamber's name and colour, so both are inputs and must be usable
    // before they are copied.
    if (kammer && ASender->CheckAbort({kammer->GetSVKammerName(), kammer->GetSVKammerColor()}))
        return;
    SVKammerIndexEnum()->Clear();
    if (kammer)
        if (auto* item = SVKammerIndexEnum()->Add(def->KammerIndex(), kammer->GetSVKammerName()->TypedValue()))
            item->SetFontColor(kammer->GetSVKammerColor()->TypedValue());
    SVKammerIndexEnum()->SetEnabled(false);
    AValid = true;
}

namespace {

/// The first section's top row of the product above the node; false while it is not valid
/// yet, true with none on a product without one.
bool ValidGetFirstPrimaryList(const TNLCustomNode* ANode, Tk40AbstandStutzenList*& AList)
{
    AList = nullptr;
    auto* abschnitt = ANode->FindParentIntfOrNil<Ik40Abschnitt>();
    // A section that is not part of a distributor fails the cast and is treated like no section at
    // all.
    auto* erster = abschnitt ? dynamic_cast<Ik40VerAbschnitt*>(abschnitt->FirstAbschnittIntf()) : nullptr;
    if (!erster)
        return true;
    // The list is fetched through its interface first; a row of another class than the one needed
    // here comes back as none, still with true.
    Ik40PrimaryStutzenList* liste = nullptr;
    if (!erster->ValidGetPrimaryListIntf(liste))
        return false;
    AList = dynamic_cast<Tk40AbstandStutzenList*>(liste);
    return true;
}

} // namespace

// Takes the distance from the definition and, for centred nozzles, may turn its sign depending on
// the chamber of the nozzle it counts from.
void Tk40VerAutoAnschlussStutzen::ValidateDefaultAbstand(TNLSuperValue* ASender, bool& AValid)
{
    TAutoStutzenDef* def = nullptr;
    if (!ValidGetDef(ASender, def))
        return;
    double abstand = def ? def->Abstand() : 0.0;
    if (def && def->Ausrichtung() == TAusrichtung::arCenter) {
        Tk40AbstandStutzenList* reihe = nullptr;
        if (!ValidGetFirstPrimaryList(this, reihe))
            return;
        // With 5 nozzles a positive distance picks index 2 and a negative one index 1; with 4
        // these are 1 and 0. A single nozzle and a negative distance give -1, and an empty row
        // gives 0 or -1; the range test below rejects both.
        const int32_t n = reihe ? reihe->GetStutzenCount() : 0;
        // A positive distance counts from the middle nozzle, a negative one from the one before.
        const int32_t i = def->Abstand() >= 0 ? (n - 1) / 2 : (n - 1) / 2 - 1;
        // Without that nozzle the definition's distance stands.
        if (Tk40CustomAbstStutzen* mitte = reihe && i >= 0 && i < n ? reihe->GetAbstStutzen(i) : nullptr) {
            if (ASender->CheckAbort(mitte->SVKammerIndex()))
                return;
            // If the reference nozzle belongs to another chamber, the nozzle goes to its other
            // side: a distance of 100 becomes -100.
            if (mitte->SVKammerIndex()->TypedValue() != def->KammerIndex())
                abstand = -abstand;
        }
    }
    SVDefaultAbstand()->SetTypedValue(abstand);
    AValid = true;
}

// Chooses the class of the closing segment. ValidateAbschlussSegment here and the LUNOX version
// both end in this method once the nozzle is enabled.
void Tk40VerAutoAnschlussStutzen::SetAutoAbschlussSegment(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVDefaultStutzenTyp()))
        return;
    const TypeInfo* cls = nullptr;
    // False means that the class cannot be determined yet; the segment then stays as it is and
    // AValid is not set.
    if (!ValidGetAutoAbschlussKlasse(ASender, *this, cls))
        return;
    // An emptying nozzle is closed as a socket.
    if (SVDefaultStutzenTyp()->TypedValue() == TStutzenTyp::stEntleerung)
        cls = &TypeOf<Tk40MuffeAutoStuAbschluss>();
    SetSegmentClass(ASender, cls);
    AValid = true;
}

// A disabled nozzle gets no closing segment class. For an enabled one AValid is passed on, so
// SetAutoAbschlussSegment decides whether the validation is complete.
void Tk40VerAutoAnschlussStutzen::ValidateAbschlussSegment(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVEnabled()))
        return;
    if (!SVEnabled()->TypedValue()) {
        SetSegmentClass(ASender, nullptr);
        AValid = true;
        return;
    }
    SetAutoAbschlussSegment(ASender, AValid);
}

void Tk40VerAutoAnschlussStutzen::ValidateDefaultKammerIndex(TNLSuperValue* ASender, bool& AValid)
{
    TAutoStutzenDef* def = nullptr;
    if (!ValidGetDef(ASender, def))
        return;
    // Without a definition the earlier index stays, but the value still counts as valid.
    if (def)
        SVDefaultKammerIndex()->SetTypedValue(def->KammerIndex());
    AValid = true;
}

void Tk40VerAutoAnschlussStutzen::ValidateDefaultSeite(TNLSuperValue* ASender, bool& AValid)
{
    TAutoStutzenDef* def = nullptr;
    if (!ValidGetDef(ASender, def))
        return;
    // The side is handled like the chamber index: taken from the definition if there is one,
    // otherwise kept.
    if (def)
        SVDefaultSeite()->SetTypedValue(def->Seite());
    AValid = true;
}

// -- LUNOX

Tk40LUNOXAutoStutzen::Tk40LUNOXAutoStutzen(TNLCustomNode* parent)
    : Tk40VerAutoAnschlussStutzen(parent),
      FSVLunoxAnschlussTyp(new TSVLunoxAnschlussTyp(this, TNLValidateEvent(this, &Tk40LUNOXAutoStutzen::ValidateLunoxAnschlussTyp)))
{
}

// Mirrors the connection type of the distributor's LUNOX definition into this nozzle, where
// ValidateAbschlussSegment uses it to choose the segment class.
void Tk40LUNOXAutoStutzen::ValidateLunoxAnschlussTyp(TNLSuperValue* ASender, bool& AValid)
{
    TNLSuperValue* def = SVVerteilerDefValue();
    if (ASender->CheckAbort(def))
        return;
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    auto* lunox = verteiler && verteiler->GetSVVerteilerDef()
                      ? dynamic_cast<TDoppelkLunoxDef*>(verteiler->GetSVVerteilerDef()->TypedObject())
                      : nullptr;
    // catFixDurchm serves as the fallback for a distributor whose definition is not a
    // TDoppelkLunoxDef.
    FSVLunoxAnschlussTyp->SetTypedValue(lunox ? lunox->LunoxAnschlussTyp() : TLunoxAnschlussTyp::catFixDurchm);
    AValid = true;
}

// Uses the definition's minimum for each type and so drops the base rule that pins the default
// type: with a minimum of 25 and a default dimension of 50 the limit stays 25. The nozzle type is
// therefore no input here.
void Tk40LUNOXAutoStutzen::ValidateMinDimWert(TNLSuperValue* ASender, bool& AValid)
{
    TAutoStutzenDef* def = nullptr;
    if (!ValidGetDef(ASender, def))
        return;
    if (def)
        SVMinDimWert()->SetTypedValue(def->MinDim());
    AValid = true;
}

// Only nozzles with a boiler connection definition get a LUNOX closure; others, including those
// without a definition, take the general path.
void Tk40LUNOXAutoStutzen::ValidateAbschlussSegment(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVEnabled()))
        return;
    if (!SVEnabled()->TypedValue()) {
        SetSegmentClass(ASender, nullptr);
        AValid = true;
        return;
    }
    TAutoStutzenDef* def = nullptr;
    if (!ValidGetDef(ASender, def))
        return;
    // The cast also fails on null, so an absent definition needs no test of its own.
    if (!dynamic_cast<TLunoxKesselanschlAutoStuDef*>(def)) {
        SetAutoAbschlussSegment(ASender, AValid);
        return;
    }
    // These two values matter for the boiler connection alone, so they are checked after the
    // general path has been left.
    if (ASender->CheckAbort({FSVLunoxAnschlussTyp, SVStutzenTyp()}))
        return;
    SetSegmentClass(ASender, LunoxAbschlussKlasse(FSVLunoxAnschlussTyp->TypedValue(), SVStutzenTyp()->TypedValue()));
    AValid = true;
}

namespace {

// Gives the type and, through AValue, the value it was read from. Callers use it twice: the first
// call fetches the value for CheckAbort and ignores the type, the second reads the type once the
// check has passed.
TLunoxTyp LunoxTypOf(const TNLCustomNode* ANode, TSVLunoxTyp*& AValue)
{
    auto* verteiler = ANode->FindParentIntfOrNil<Ik40Verteiler>();
    AValue = verteiler ? verteiler->GetSVLunoxTyp() : nullptr;
    return AValue ? AValue->TypedValue() : TLunoxTyp::ctNone;
}

} // namespace

// For boiler connections the side follows from the chamber and the LUNOX type, not from the
// definition's own side.
void Tk40LUNOXKesselanschlussAutoStutzen::ValidateDefaultSeite(TNLSuperValue* ASender, bool& AValid)
{
    TAutoStutzenDef* def = nullptr;
    if (!ValidGetDef(ASender, def))
        return;
    // A null definition fails this cast too and goes to the inherited method, so def can be used
    // below without another test.
    if (!dynamic_cast<TLunoxKesselanschlAutoStuDef*>(def)) {
        Tk40LUNOXAutoStutzen::ValidateDefaultSeite(ASender, AValid);
        return;
    }
    // Starts from the present side, which chamber 0 keeps if the type is neither ctSULinks nor
    // ctSURechts.
    TNLSide seite = SVDefaultSeite()->TypedValue();
    switch (def->KammerIndex()) {
    case 0: {
        TSVLunoxTyp* wert = nullptr;
        LunoxTypOf(this, wert);
        if (ASender->CheckAbort(wert))
            return;
        const TLunoxTyp lunox = LunoxTypOf(this, wert);
        if (lunox == TLunoxTyp::ctSULinks)
            seite = TNLSide::Left;
        else if (lunox == TLunoxTyp::ctSURechts)
            seite = TNLSide::Right;
        break;
    }
    case 1:
        seite = TNLSide::Under;
        break;
    default:
        seite = TNLSide::Above;
        break;
    }
    SVDefaultSeite()->SetTypedValue(seite);
    AValid = true;
}

// Chamber 0 is centred, chamber 1 follows the LUNOX type to the left or right, and other chambers
// get no alignment. It is the counterpart of the side, where the type decides for chamber 0
// instead.
void Tk40LUNOXKesselanschlussAutoStutzen::ValidateDefaultAusrichtung(TNLSuperValue* ASender, bool& AValid)
{
    TAutoStutzenDef* def = nullptr;
    if (!ValidGetDef(ASender, def))
        return;
    if (!def) {
        AValid = true;
        return;
    }
    // The present alignment stays for chamber 1 if the type names neither left nor right.
    TAusrichtung ausrichtung = SVDefaultAusrichtung()->TypedValue();
    switch (def->KammerIndex()) {
    case 0:
        ausrichtung = TAusrichtung::arCenter;
        break;
    case 1: {
        TSVLunoxTyp* wert = nullptr;
        LunoxTypOf(this, wert);
        // The type is an input for chamber 1 only; the other chambers are settled without it.
        if (ASender->CheckAbort(wert))
            return;
        const TLunoxTyp lunox = LunoxTypOf(this, wert);
        if (lunox == TLunoxTyp::ctSULinks)
            ausrichtung = TAusrichtung::arLeft;
        else if (lunox == TLunoxTyp::ctSURechts)
            ausrichtung = TAusrichtung::arRight;
        break;
    }
    default:
        ausrichtung = TAusrichtung::arNone;
        break;
    }
    SVDefaultAusrichtung()->SetTypedValue(ausrichtung);
    AValid = true;
}

void Tk40LUNOXKesselanschlussAutoStutzen::ValidateSollHoehe(TNLSuperValue* ASender, bool& AValid)
{
    // CheckAutoMode comes first and can end the validation with its own AValid; the minimum height
    // is applied only after it has let the method go on.
    if (ASender->CheckAutoMode(AValid))
        return;
    if (ASender->CheckAbort(SVMinHoehe()))
        return;
    // The height asked for is the least one allowed, so the connection follows each change of the
    // minimum.
    SVSollHoehe()->SetTypedValue(SVMinHoehe()->TypedValue());
    AValid = true;
}

// Puts the drain at the end opposite the boiler connection of chamber 1: for ctSULinks that one is
// aligned left and the drain right, for ctSURechts the other way round. ctOben also gives right,
// and ctNone leaves the drain without alignment.
void Tk40LUNOXEntleerungAutoStutzen::ValidateDefaultAusrichtung(TNLSuperValue* ASender, bool& AValid)
{
    TSVLunoxTyp* wert = nullptr;
    LunoxTypOf(this, wert);
    if (ASender->CheckAbort(wert))
        return;
    TAusrichtung ausrichtung = TAusrichtung::arNone;
    switch (LunoxTypOf(this, wert)) {
    case TLunoxTyp::ctOben:
    case TLunoxTyp::ctSULinks:
        ausrichtung = TAusrichtung::arRight;
        break;
    case TLunoxTyp::ctSURechts:
        ausrichtung = TAusrichtung::arLeft;
        break;
    case TLunoxTyp::ctNone:
        break;
    }
    SVDefaultAusrichtung()->SetTypedValue(ausrichtung);
    AValid = true;
}

// -- the chamber's drain

namespace {

// The three names of a drain. The pointers refer to string literals, which live as long as the
// program, so the struct can be returned by value and nothing has to be freed.
struct TEntleerungNamen {
    const char16_t* Name;
    const char16_t* Short;
    const char16_t* Long;
};

TEntleerungNamen EntleerungNamen(TKammerTyp ATyp)
{
    // Heating and cooling share their names, so only the flow direction tells these drains apart.
    // A chamber type without a case gets the plain word in all three lengths.
    switch (ATyp) {
    case TKammerTyp::ktHeizungVL:
    case TKammerTyp::ktKuehlungVL:
        return {u"Vorlauf Entl.", u"VL Entl.", u"Vorlauf Entleerung"};
    case TKammerTyp::ktHeizungRL:
    case TKammerTyp::ktKuehlungRL:
        return {u"Rücklauf Entl.", u"RL Entl.", u"Rücklauf Entleerung"};
    case TKammerTyp::ktKaltwasser:
        return {u"Kaltwasser Entl.", u"KW Entl.", u"Kaltwasser Entleerung"};
    case TKammerTyp::ktWarmwasser:
        return {u"Warmwasser Entl.", u"WW Entl.", u"Warmwasser Entleerung"};
    case TKammerTyp::ktZirkulation:
        return {u"Zirkulation Entl.", u"Zirk Entl.", u"Zirkulation Entleerung"};
    default:
        return {u"Entleerung", u"Entleerung", u"Entleerung"};
    }
}

} // namespace

// The name is built from the present chamber type on each call and not stored, so it follows a
// change of the chamber.
QString Tk40VerEntleerungAutoStutzen::GetName() { return QString::fromUtf16(EntleerungNamen(SVKammerTyp()->TypedValue()).Name); }

QString Tk40VerEntleerungAutoStutzen::GetNameShort() const
{
    return QString::fromUtf16(EntleerungNamen(SVKammerTyp()->TypedValue()).Short);
}

QString Tk40VerEntleerungAutoStutzen::GetNameLong() const
{
    return QString::fromUtf16(EntleerungNamen(SVKammerTyp()->TypedValue()).Long);
}

// A drain has fixed contents in the valve column and shows its lengthwise offset as its distance;
// the other columns come from the base class.
QString Tk40VerEntleerungAutoStutzen::GetDocCellText(Tk40DocStuColTyp AColumn) const
{
    switch (AColumn) {
    case Tk40DocStuColTyp::Armatur:
        return QStringLiteral("Entleermuffe");
    case Tk40DocStuColTyp::Abstand:
        return GetRelPosOffLaengsText();
    default:
        return Tk40VerAutoStutzen::GetDocCellText(AColumn);
    }
}

// The type depends on no other value, so there is nothing to check before it is written.
void Tk40VerEntleerungAutoStutzen::ValidateDefaultStutzenTyp(TNLSuperValue*, bool& AValid)
{
    SVDefaultStutzenTyp()->SetTypedValue(TStutzenTyp::stEntleerung);
    AValid = true;
}

// The drain's dimension comes from the distributor's definition. It starts a chain: the lower
// limit is read from this default, and the upper limit from the lower one.
void Tk40VerEntleerungAutoStutzen::ValidateDefaultDimension(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVVerteilerDefValue()))
        return;
    TVerteilerDef* def = VerteilerDefOrNil();
    // No definition or no link clears the dimension, which ValidateMinDimWert then turns into 0.
    SVDefaultDimension()->SetTypedObject(def && def->EntleerungDimLink() ? def->EntleerungDimLink()->TypedObject() : nullptr);
    AValid = true;
}

void Tk40VerEntleerungAutoStutzen::ValidateMinDimWert(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVDefaultDimension()))
        return;
    TCustomDimension* dim = SVDefaultDimension()->TypedObject();
    SVMinDimWert()->SetTypedValue(dim ? dim->Wert() : 0);
    AValid = true;
}

// The upper limit lies up to two steps above the lower one in the list of threaded dimensions.
// With 15, 20 and 25 in the list, a minimum of 15 gives 25.
void Tk40VerEntleerungAutoStutzen::ValidateMaxDimWert(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVMinDimWert()))
        return;
    int32_t wert = SVMinDimWert()->TypedValue();
    TTDBRoot* root = GetTDBRoot();
    // Without the database root, its groups or the list, no step is taken and both limits are
    // equal.
    if (TDimensionGrp* grp = root && root->BasicGrp() ? root->BasicGrp()->DimensionGrp() : nullptr)
        if (const TNLCustomNode* gewinde = grp->GewindeDimensionList())
            for (int schritt = 0; schritt < 2; ++schritt)
                IncDimWertIn(*gewinde, wert);
    SVMaxDimWert()->SetTypedValue(wert);
    AValid = true;
}

// Unlike the LUNOX drain, which derives its alignment from the LUNOX type, this one reads it from
// the distributor's definition.
void Tk40VerEntleerungAutoStutzen::ValidateDefaultAusrichtung(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVVerteilerDefValue()))
        return;
    TVerteilerDef* def = VerteilerDefOrNil();
    SVDefaultAusrichtung()->SetTypedValue(def ? def->EntleerungAusrichtung() : TAusrichtung::arNone);
    AValid = true;
}

void Tk40VerEntleerungAutoStutzen::ValidateDefaultHoehe(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(SVVerteilerDefValue()))
        return;
    TVerteilerDef* def = VerteilerDefOrNil();
    // Without a definition the height is set to 0, so an earlier value does not remain.
    SVDefaultHoehe()->SetTypedValue(def ? def->EntleerungHoehe() : 0.0);
    AValid = true;
}

void Tk40VerEntleerungAutoStutzen::ValidateDefaultAbstand(TNLSuperValue* ASender, bool& AValid)
{
    // The definition works out the distance from the alignment and the chamber, so a change of
    // either has to lead to a new distance.
    if (ASender->CheckAbort({SVVerteilerDefValue(), SVKammerIndex(), SVRelAlignLaengs()}))
        return;
    TVerteilerDef* def = VerteilerDefOrNil();
    SVDefaultAbstand()->SetTypedValue(def ? def->GetEntleerungAbstand(SVRelAlignLaengs()->TypedValue(), SVKammerIndex()->TypedValue()) : 0.0);
    AValid = true;
}

// For a drain the automatic id is itself the chamber index. Connection nozzles use the same id as
// a search key for their definition, so the two kinds of id must not be mixed.
void Tk40VerEntleerungAutoStutzen::ValidateDefaultKammerIndex(TNLSuperValue*, bool& AValid)
{
    SVDefaultKammerIndex()->SetTypedValue(AutoStuID());
    AValid = true;
}

// Drains sit on the underside, whatever the chamber or definition.
void Tk40VerEntleerungAutoStutzen::ValidateDefaultSeite(TNLSuperValue*, bool& AValid)
{
    SVDefaultSeite()->SetTypedValue(TNLSide::Under);
    AValid = true;
}

NL_REGISTER_CLASS(Tk40VerAutoStutzen, "K40.Stutzen.Absolut.Auto.Ver")
{
    // The name files written so far carry.
    c.Alias(u"K40.Stutzen.Absolut.Auto.Verteiler.Tk40VerAutoStutzen");
}
NL_REGISTER_CLASS(Tk40VerAutoAnschlussStutzen, "K40.Stutzen.Absolut.Auto.Verteiler.Anschluss") {}
NL_REGISTER_CLASS(Tk40LUNOXAutoStutzen, "K40.Stutzen.Absolut.Auto.Verteiler.LUNOX")
{
    using C = Tk40LUNOXAutoStutzen;
    // The field takes part in reading and writing, while the property below shows it read-only
    // under the DEBUG category.
    c.Field(u"FSVLunoxAnschlussTyp", &C::FSVLunoxAnschlussTyp).IO();
    c.Property(u"SVLunoxAnschlussTyp", &C::SVLunoxAnschlussTyp)
        .Attr<CategoryAttribute>(u"DEBUG", 999)
        .Attr<ReadOnlyAttribute>()
        .Attr<DebugEditAttribute>(0);
}
// The empty body registers the class under its name without adding fields or properties of its
// own.
NL_REGISTER_CLASS(Tk40VerEntleerungAutoStutzen, "K40.Stutzen.Absolut.Auto.Verteiler.Entleerung") {}
NL_REGISTER_CLASS(Tk40LUNOXEntleerungAutoStutzen, "K40.Stutzen.Absolut.Auto.Verteiler.LUNOX.Entleerung") {}
NL_REGISTER_CLASS(Tk40LUNOXKesselanschlussAutoStutzen, "K40.Stutzen.Absolut.Auto.Verteiler.LUNOX.Kesselanschluss") {}

// The results of TypeOf are dropped: the calls are made for their effect on the type information
// alone. Base classes come before the classes derived from them, and a new nozzle class of this
// group needs its line here.
void RegisterTypesOfTk40VerAutoStutzen()
{
    TypeOf<Tk40VerAutoStutzen>();
    TypeOf<Tk40VerAutoAnschlussStutzen>();
    TypeOf<Tk40VerEntleerungAutoStutzen>();
    TypeOf<Tk40LUNOXAutoStutzen>();
    TypeOf<Tk40LUNOXEntleerungAutoStutzen>();
    TypeOf<Tk40LUNOXKesselanschlussAutoStutzen>();
    // The chamber-connection pairs are distributor automatic nozzles too.
    RegisterTypesOfTk40VerbindungAutoStutzen();
}

} // namespace k40
