/*
 * Keeps a distributor section's two nozzle rows and derives from them the nozzle numbers, lengths,
 * end distances and part classes. The constructor binds each value to a validator; those that read
 * other values ask CheckAbort first, then store a result and set AValid. Numbers form one chain
 * over the sections: the top rows, then the bottom rows, then the extra nozzles. Each validated
 * row ends with an end-distance nozzle, which the walks leave out. The IterateValid and ValidGet
 * methods answer false while a value they need is not valid.
 */
#include "k40/abschnitt/Tk40VerAbschnitt.h"

#include "k40/abschnitt/Tk40AbschnittEnde.h"
#include "k40/abschnitt/Tk40AbschnittEndeStandard.h"
#include "k40/abschnitt/Tk40AbschnittEndeVerbindung.h"
#include "k40/abschnitt/Tk40AbschnittEndeWinkel.h"
#include "k40/abschnkammerverbindung/Tk40AbschnKammerVerbindung.h"
#include "k40/aufbau/Tk40AufbauElementGrp.h"
#include "k40/intf/IK40Isolierung.h"
#include "k40/isolierung/Tk40IsoAbschn.h"
#include "k40/konsole/Tk40KonsoleAbschn.h"
#include "k40/intf/Ik40VerKonsoleGrp.h"
#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40SpindelHoehe.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40AutoStuClassList.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzen/Tk40EndabstandStutzen.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "k40/stutzen/Tk40VerAutoStutzen.h"
#include "k40/stutzen/Tk40VerbindungAutoStutzen.h"
#include "k40/intf/Ik40Verteiler.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValue.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/TNLSuperValueT.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/util/Format.h"
#include "tdb40/armatur/TDB40ArmaturTypes.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <cmath>

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

/// The walks over a row hand each visited item on through one of these.
struct RowStutzen {
    // At least one of the two methods must be set: WalkRow calls Method if it is there and
    // otherwise dereferences IntfMethod untested. Both point at the caller's object, which has to
    // live as long as the walk.
    const Tk40StutzenMethod* Method = nullptr;
    const Tk40StutzenIntfMethod* IntfMethod = nullptr;
    // Set for the plain nozzle walks. The interface walks leave it false and so visit disabled
    // nozzles as well.
    bool NurEnabled = false;
    // Narrows the walk to items that offer Ik40AbstStutzen.
    bool NurAbstand = false;
};

/// Items 0 .. count - 2 of the row in order: the end-distance nozzle is never visited.
bool WalkRow(Tk40AbstandStutzenList* ARow, const RowStutzen& AWalk)
{
    bool abort = false;
    // A row of four items visits indices 0, 1 and 2. A null row, or one with no item or a single
    // one, visits nothing and counts as a complete walk.
    for (int32_t i = 0; ARow && i < ARow->GetCount() - 1 && !abort; ++i) {
        auto* stutzen = dynamic_cast<Tk40Stutzen*>(ARow->GetItem(i));
        if (!stutzen)
            continue;
        if (AWalk.NurAbstand && !dynamic_cast<Ik40AbstStutzen*>(stutzen))
            continue;
        if (AWalk.NurEnabled && !stutzen->SVEnabled()->TypedValue())
            continue;
        if (AWalk.Method)
            (*AWalk.Method)(stutzen, abort);
        else
            (*AWalk.IntfMethod)(stutzen, abort);
    }
    // False means that the callback asked to stop. The callers join walks with &&, so a stop in
    // one row also keeps the next row from starting.
    return !abort;
}

/// Hands a build-up element group's elements on and stops the section walk on an abort.
struct AufbauelementWeiter {
    // A reference, not a copy: the object may only be used while the caller's method still exists.
    const Tk40AufbauelementMethode& Method;
    void Grp(Tk40AufbauElementGrp* AGrp, bool& AAbort)
    {
        // The flag is only ever raised here, never reset. A nozzle without a group is passed over
        // and the walk goes on.
        if (AGrp && !AGrp->IterateAufbauelement(Method))
            AAbort = true;
    }
};

/// Collects the build-up element groups of the top row.
struct GrpSammler {
    std::vector<Tk40AufbauElementGrp*> Gruppen;
    // The abort flag has no name because collecting never stops early; every group of the walk
    // ends up in the vector, in row order.
    void Grp(Tk40AufbauElementGrp* AGrp, bool&)
    {
        if (AGrp)
            Gruppen.push_back(AGrp);
    }
};

bool IsEndabstand(TNLCustomNode* ANode) { return dynamic_cast<Tk40EndabstandStutzen*>(ANode) != nullptr; }

} // namespace

Tk40VerAbschnitt::Tk40VerAbschnitt(TNLCustomNode* parent) : Tk40Abschnitt(parent)
{
    using V = Tk40VerAbschnitt;
    // Binds a member function of this object as the validate event, so each value created below
    // calls back into the section that owns it.
    auto ev = [this](void (V::*m)(TNLSuperValue*, bool&)) { return TNLValidateEvent(this, m); };
    // The bottom row's value is made first, so it validates ahead of the top row; the stream
    // keeps the table order of the registration below.
    FSVSecondaryList = new TNLListNodeSuperValue(this, this, TypeOf<Tk40SecondaryStutzenList>(), ev(&V::ValidateSecondaryList));
    FSVPrimaryList = new TNLListNodeSuperValue(this, this, TypeOf<Tk40PrimaryStutzenList>(), ev(&V::ValidatePrimaryList));
    FSVFirstPrimaryStuNr = new TNLSVInteger(this, ev(&V::ValidateFirstPrimaryStuNr));
    FSVLastPrimaryStuNr = new TNLSVInteger(this, ev(&V::ValidateLastPrimaryStuNr));
    FSVAufbauColOffset = new TNLSVInteger(this, ev(&V::ValidateAufbauColOffset));
    FSVFirstSecondaryStuNr = new TNLSVInteger(this, ev(&V::ValidateFirstSecondaryStuNr));
    FSVLastSecondaryStuNr = new TNLSVInteger(this, ev(&V::ValidateLastSecondaryStuNr));
    FSVMinPrimStuAnzahl = new TNLSVInteger(this, ev(&V::ValidateMinPrimStuAnzahl));
    FSVMaxPrimStuAnzahl = new TNLSVInteger(this, ev(&V::ValidateMaxPrimStuAnzahl));
    FSVEndabstDifferenzRechts = new TNLSVDouble(this, ev(&V::ValidateEndabstDifferenzRechts));
    FSVMinEndabstandRechts = new TNLSVDouble(this, ev(&V::ValidateMinEndabstandRechts));
    FSVEndabstandLinks = new TNLSVDouble(this, ev(&V::ValidateEndabstandLinks));
    FSVEndabstandRechts = new TNLSVDouble(this, ev(&V::ValidateEndabstandRechts));
    FSVStandardLaenge = new TNLSVDouble(this, ev(&V::ValidateStandardLaenge));
    FSVLaengeHinten = new TNLSVDouble(this, ev(&V::ValidateLaengeHinten));
    FSVLaengeVorne = new TNLSVDouble(this, ev(&V::ValidateLaengeVorne));
    FSVPrimaryArmaturSchaltRichtung = new TNLSuperValueT<TSchaltrichtung>(this, ev(&V::ValidatePrimaryArmaturSchaltRichtung));
    FSVSecondaryArmaturSchaltRichtung = new TNLSuperValueT<TSchaltrichtung>(this, ev(&V::ValidateSecondaryArmaturSchaltRichtung));
    FSVAbschnKammerVerbindung = new Tk40SVAbschnKammerVerbindung(this, ev(&V::ValidateAbschnKammerVerbindung));
    FSVEndabstandLinks->SetDisplayFormat(QStringLiteral("0. mm"));
    FSVEndabstandRechts->SetDisplayFormat(QStringLiteral("0. mm"));
    for (TNLSVDouble* laenge : {FSVStandardLaenge, FSVLaengeHinten, FSVLaengeVorne})
        laenge->SetDisplayFormat(QStringLiteral("0.0 mm"));
}

TNLCustomNode* Tk40VerAbschnitt::GetItem(int32_t AIndex) const
{
    // Indices 7 to 9 are this class's additions to the base numbering; any other index is answered
    // by the base. A change to the base's own indices has to be matched here.
    switch (AIndex) {
    case 7:
        return GetPrimaryList();
    case 8:
        return GetSecondaryList();
    case 9:
        return GetAbschnKammerVerbindung();
    default:
        return Tk40Abschnitt::GetItem(AIndex);
    }
}

Tk40PrimaryStutzenList* Tk40VerAbschnitt::GetPrimaryList() const
{
    // The cast gives null when the held list is missing or of another class, which is why the
    // walks and the drawing methods test the result before use.
    return dynamic_cast<Tk40PrimaryStutzenList*>(FSVPrimaryList->List());
}

Tk40SecondaryStutzenList* Tk40VerAbschnitt::GetSecondaryList() const
{
    return dynamic_cast<Tk40SecondaryStutzenList*>(FSVSecondaryList->List());
}

Ik40PrimaryStutzenList* Tk40VerAbschnitt::GetPrimaryListIntf() const { return GetPrimaryList(); }

Ik40SecondaryStutzenList* Tk40VerAbschnitt::GetSecondaryListIntf() const { return GetSecondaryList(); }

Tk40AbschnKammerVerbindung* Tk40VerAbschnitt::GetAbschnKammerVerbindung() const { return FSVAbschnKammerVerbindung->TypedObject(); }

// Null if there is no previous section, and also if there is one of another class. The other three
// neighbour getters behave alike, so callers must test them.
Tk40VerAbschnitt* Tk40VerAbschnitt::PrevVerAbschnitt() const { return dynamic_cast<Tk40VerAbschnitt*>(PrevAbschnitt()); }

Tk40VerAbschnitt* Tk40VerAbschnitt::NextVerAbschnitt() const { return dynamic_cast<Tk40VerAbschnitt*>(NextAbschnitt()); }

Tk40VerAbschnitt* Tk40VerAbschnitt::FirstVerAbschnitt() const { return dynamic_cast<Tk40VerAbschnitt*>(FirstAbschnitt()); }

Tk40VerAbschnitt* Tk40VerAbschnitt::LastVerAbschnitt() const { return dynamic_cast<Tk40VerAbschnitt*>(LastAbschnitt()); }

const TypeInfo* Tk40VerAbschnitt::GetStutzenListClass(Tk40StutzenListMode AMode) const
{
    switch (AMode) {
    case Tk40StutzenListMode::Primary:
        return &TypeOf<Tk40PrimaryStutzenList>();
    case Tk40StutzenListMode::Secondary:
        return &TypeOf<Tk40SecondaryStutzenList>();
    case Tk40StutzenListMode::Extra:
        return &TypeOf<Tk40VerExtraStutzenList>();
    case Tk40StutzenListMode::Auto:
        return &TypeOf<Tk40VerAutoStutzenList>();
    }
    return Tk40Abschnitt::GetStutzenListClass(AMode);
}

bool Tk40VerAbschnitt::GetStutzenClass(Tk40StutzenListMode AMode, const TypeInfo*& AClass) const
{
    // Cleared first, so that the early return below leaves null and not the caller's old class.
    AClass = nullptr;
    switch (AMode) {
    case Tk40StutzenListMode::Primary: {
        auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
        TSVVerteilerTyp* typ = verteiler ? verteiler->GetSVVerteilerTyp() : nullptr;
        // No value is being validated in this method, so it cannot use CheckAbort and tests
        // IsValid instead. ValidatePrimaryList takes the false as a reason to return without
        // setting AValid.
        if (!typ || !typ->IsValid())
            return false;
        // Only the distributor kinds named here get a nozzle class of their own; any other valid
        // kind, vtNone included, uses Tk40AbstStutzen.
        switch (typ->TypedValue()) {
        case TVerteilerTyp::vtEinkammerFix:
        case TVerteilerTyp::vtDoppelkKessel:
        case TVerteilerTyp::vtTypQKessel:
            AClass = &TypeOf<Tk40FixAbstStutzen>();
            break;
        case TVerteilerTyp::vtDoppelkLunox:
            AClass = &TypeOf<Tk40LUNOXAbstStutzen>();
            break;
        default:
            AClass = &TypeOf<Tk40AbstStutzen>();
            break;
        }
        break;
    }
    case Tk40StutzenListMode::Secondary:
        AClass = &TypeOf<Tk40AbstStutzen>();
        break;
    case Tk40StutzenListMode::Extra:
        AClass = &TypeOf<Tk40VerExtraStutzen>();
        break;
    case Tk40StutzenListMode::Auto:
        AClass = &TypeOf<Tk40VerAutoStutzen>();
        break;
    }
    return AClass != nullptr;
}

// -- rows

void Tk40VerAbschnitt::EnsureEndabstand(TNLListNodeSuperValue* ARow)
{
    // Adds the closing nozzle only if the last item is not one already, so repeated validation
    // does not pile them up. An empty row receives it as its single item. The walks and
    // ValidateLastRowStuNr rely on it being last.
    TNLCustomListNode* liste = ARow->List();
    if (liste->GetCount() == 0 || !IsEndabstand(liste->GetItem(liste->GetCount() - 1)))
        ARow->Add(&TypeOf<Tk40EndabstandStutzen>());
}

void Tk40VerAbschnitt::ValidatePrimaryList(TNLSuperValue* ASender, bool& AValid)
{
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    // The distributor's kind is listed because GetStutzenClass picks the nozzle class by it, and
    // the limits because they decide how many nozzles are added or removed below.
    if (ASender->CheckAbort({verteiler ? verteiler->GetSVVerteilerTyp() : nullptr, FSVMinPrimStuAnzahl, FSVMaxPrimStuAnzahl}))
        return;
    const TypeInfo* klasse = nullptr;
    if (!GetStutzenClass(Tk40StutzenListMode::Primary, klasse) || !klasse)
        return;
    const int32_t minimum = FSVMinPrimStuAnzahl->TypedValue();
    const int32_t maximum = FSVMaxPrimStuAnzahl->TypedValue();
    const int32_t n = GetPrimaryList()->GetStutzenCount();
    // Filled no further than the maximum: a minimum above it would otherwise be cut back and
    // filled up again in every pass.
    const int32_t fuellen = maximum >= 0 && maximum < minimum ? maximum : minimum;
    // New nozzles go in at the first index after the counted ones. With n = 2, minimum 4 and
    // maximum 6 they are inserted at 2 and 3; with maximum 3 only at 2. A maximum of -1 leaves the
    // minimum in force.
    for (int32_t i = n; i < fuellen; ++i)
        if (!FSVPrimaryList->Insert(i, klasse))
            return;
    // The count n was taken before filling, but still holds here: fuellen never exceeds a set
    // maximum, so a row with n above it was not filled. With n = 7 and maximum 5 index 0 is
    // deleted twice.
    if (maximum != -1 && n > maximum) {
        ASender->Question(u"Die Anzahl der Stutzen (ohne Kesselanschluss) ist auf %d begrenzt ", {maximum});
        // The surplus goes from the front of the row; the end-distance nozzle stays.
        for (int32_t i = 0; i < n - maximum && GetPrimaryList()->GetStutzenCount() > 0; ++i)
            FSVPrimaryList->Delete(0);
    }
    // Counted afresh, because filling or cutting may have changed the row since n was taken.
    const int32_t m = GetPrimaryList()->GetStutzenCount();
    for (int32_t i = 0; i < m; ++i) {
        TNLCustomNode* alt = GetPrimaryList()->GetItem(i);
        // Compares the exact class, so a nozzle of a class derived from the wanted one is replaced
        // too. After a change of the distributor's kind this turns the existing nozzles into the
        // new kind instead of dropping them.
        if (&alt->ClassType() == klasse || IsEndabstand(alt))
            continue;
        // The new nozzle takes index i and pushes the old one to i + 1. It has to load the old
        // one's contents before that is deleted. Afterwards the row is as long as before, so m and
        // the remaining indices stay right.
        TNLCustomNode* neu = FSVPrimaryList->Insert(i, klasse);
        if (!neu)
            return;
        // Read again: the first change of the update made the prepared copy.
        alt = GetPrimaryList()->GetItem(i + 1);
        neu->LoadFromObject(alt);
        SuperValueHandler().PrepareNode(neu, true);
        FSVPrimaryList->Delete(i + 1);
    }
    // Done last, so that a row emptied by the cut also gets its closing nozzle before it is marked
    // valid.
    EnsureEndabstand(FSVPrimaryList);
    AValid = true;
}

void Tk40VerAbschnitt::ValidateSecondaryList(TNLSuperValue*, bool& AValid)
{
    // The bottom row knows no minimum or maximum and keeps its nozzles as they are; only the
    // closing nozzle is secured.
    EnsureEndabstand(FSVSecondaryList);
    AValid = true;
}

// -- numbering

void Tk40VerAbschnitt::ValidateFirstPrimaryStuNr(TNLSuperValue* ASender, bool& AValid)
{
    // The section list is asked first, since being first and having a predecessor both depend on
    // it.
    if (ASender->CheckAbort(FindParentIntf<Ik40Product>()->GetSVAbschnittList()))
        return;
    Tk40VerAbschnitt* prev = IsFirstAbschnitt() ? nullptr : PrevVerAbschnitt();
    // The chain starts at 0 for the first section, and also after a predecessor of another class.
    if (!prev) {
        static_cast<TNLSVInteger*>(ASender)->SetTypedValue(0);
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(AValid, {prev->FSVLastPrimaryStuNr}))
        return;
    // The value is the last number given before this row, not the number of its first nozzle. If
    // the previous section's top row ended with 3, this is 3.
    static_cast<TNLSVInteger*>(ASender)->SetTypedValue(prev->FSVLastPrimaryStuNr->TypedValue());
    AValid = true;
}

void Tk40VerAbschnitt::ValidateLastRowStuNr(TNLSuperValue* ASender, bool& AValid, TNLListNodeSuperValue* ARow, TNLSVInteger* AFirst)
{
    if (ASender->CheckAbort(FindParentIntf<Ik40Product>()->GetSVAbschnittList()) || ASender->CheckAbort(ARow))
        return;
    TNLCustomListNode* liste = ARow->List();
    // The last item is the end-distance nozzle, so the last real one sits at count - 2: index 2 in
    // a row of four. With fewer than two items there is none, and the row's start number is passed
    // on, which keeps the chain unbroken across an empty row.
    auto* letzter = liste->GetCount() > 1 ? dynamic_cast<Tk40Stutzen*>(liste->GetItem(liste->GetCount() - 2)) : nullptr;
    TNLSVInteger* quelle = letzter ? letzter->SVStutzenNr() : AFirst;
    if (ASender->CheckAbort(AValid, {quelle}))
        return;
    static_cast<TNLSVInteger*>(ASender)->SetTypedValue(quelle->TypedValue());
    AValid = true;
}

void Tk40VerAbschnitt::ValidateLastPrimaryStuNr(TNLSuperValue* ASender, bool& AValid)
{
    ValidateLastRowStuNr(ASender, AValid, FSVPrimaryList, FSVFirstPrimaryStuNr);
}

void Tk40VerAbschnitt::ValidateFirstSecondaryStuNr(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FindParentIntf<Ik40Product>()->GetSVAbschnittList()))
        return;
    // The bottom rows follow the top rows of every section.
    Tk40VerAbschnitt* vorher = IsFirstAbschnitt() ? LastVerAbschnitt() : PrevVerAbschnitt();
    // Without a section of this class to take over from, nothing is stored and AValid is left as
    // it came in.
    if (!vorher)
        return;
    // With two sections whose top rows end at 3 and 5, the first section's bottom row starts from
    // 5 and the second's from the end of the first's bottom row. This is no circle, because the
    // top numbers never read the bottom ones.
    TNLSVInteger* quelle = IsFirstAbschnitt() ? vorher->FSVLastPrimaryStuNr : vorher->FSVLastSecondaryStuNr;
    if (ASender->CheckAbort(AValid, {quelle}))
        return;
    static_cast<TNLSVInteger*>(ASender)->SetTypedValue(quelle->TypedValue());
    AValid = true;
}

void Tk40VerAbschnitt::ValidateLastSecondaryStuNr(TNLSuperValue* ASender, bool& AValid)
{
    ValidateLastRowStuNr(ASender, AValid, FSVSecondaryList, FSVFirstSecondaryStuNr);
}

void Tk40VerAbschnitt::ValidateFirstExtraStuNr(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FindParentIntf<Ik40Product>()->GetSVAbschnittList()))
        return;
    // The extra nozzles follow the bottom rows of every section.
    if (IsFirstAbschnitt()) {
        // The first section reads the last section's bottom row, so the extra numbers wait until
        // both row chains have run through all sections.
        Tk40VerAbschnitt* letzter = LastVerAbschnitt();
        if (!letzter || ASender->CheckAbort(AValid, {letzter->FSVLastSecondaryStuNr}))
            return;
        static_cast<TNLSVInteger*>(ASender)->SetTypedValue(letzter->FSVLastSecondaryStuNr->TypedValue());
        AValid = true;
        return;
    }
    // Typed as the base class on purpose of reach: the last extra number is read through
    // Tk40Abschnitt, so a predecessor of another section class can hand it on as well.
    Tk40Abschnitt* prev = PrevAbschnitt();
    if (!prev || ASender->CheckAbort(AValid, {prev->GetSVLastExtraStuNr()}))
        return;
    static_cast<TNLSVInteger*>(ASender)->SetTypedValue(prev->GetSVLastExtraStuNr()->TypedValue());
    AValid = true;
}

void Tk40VerAbschnitt::ValidateAufbauColOffset(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FindParentIntf<Ik40Product>()->GetSVAbschnittList()))
        return;
    Tk40VerAbschnitt* prev = IsFirstAbschnitt() ? nullptr : PrevVerAbschnitt();
    if (!prev) {
        static_cast<TNLSVInteger*>(ASender)->SetTypedValue(0);
        AValid = true;
        return;
    }
    // Every item of the previous top row counts, so the column of its end-distance nozzle
    // stays empty in the grid.
    if (ASender->CheckAbort(AValid, {prev->FSVAufbauColOffset, prev->FSVPrimaryList}))
        return;
    // If the previous section has offset 0 and four items in its top row, this one starts at
    // column 4; if that has three items, the next starts at 7.
    static_cast<TNLSVInteger*>(ASender)->SetTypedValue(prev->FSVAufbauColOffset->TypedValue() + prev->FSVPrimaryList->Count());
    AValid = true;
}

// -- limits

bool Tk40VerAbschnitt::PrimStuLimit(TNLSuperValue* ASender, bool AMaximum, int32_t& ALimit) const
{
    // The answer for a distributor without fixed distances or without a definition: -1 for no
    // maximum, 0 for no minimum. ALimit may only be used when the method returns true; false means
    // that CheckAbort ended it.
    ALimit = AMaximum ? -1 : 0;
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    TNLSVBoolean* fix = verteiler ? verteiler->GetSVIsFixAbstand() : nullptr;
    if (ASender->CheckAbort(fix))
        return false;
    if (!fix || !fix->TypedValue())
        return true;
    // Definition and kind are fetched only for fixed distances, so the limits of other
    // distributors do not depend on them.
    auto* defWert = verteiler->GetSVVerteilerDef();
    TSVLunoxTyp* lunox = verteiler->GetSVLunoxTyp();
    if (ASender->CheckAbort({defWert, lunox}))
        return false;
    auto* def = defWert ? dynamic_cast<TVerteilerDef*>(defWert->TypedObject()) : nullptr;
    if (!def)
        return true;
    // A definition maximum of 6 becomes 4 with ctSULinks or ctSURechts and stays 6 otherwise. A
    // maximum of 1 would become -1, the mark for no limit, and is raised to 0.
    int32_t limit = AMaximum ? def->MaxPrimaryStutzenCount() : def->MinPrimaryStutzenCount();
    const TLunoxTyp l = lunox ? lunox->TypedValue() : TLunoxTyp::ctNone;
    // The boiler connection from below takes two places of the top row.
    if (l == TLunoxTyp::ctSULinks || l == TLunoxTyp::ctSURechts)
        limit -= 2;
    // Small definition values would make the maximum negative (read as no limit or cutting
    // past the row's end): a derived limit stays at 0 or above.
    ALimit = limit < 0 ? 0 : limit;
    return true;
}

void Tk40VerAbschnitt::ValidateMinPrimStuAnzahl(TNLSuperValue* ASender, bool& AValid)
{
    int32_t limit = 0;
    // On false the method leaves AValid alone and stores nothing, so a limit that is not yet known
    // never reaches ValidatePrimaryList.
    if (!PrimStuLimit(ASender, false, limit))
        return;
    static_cast<TNLSVInteger*>(ASender)->SetTypedValue(limit);
    AValid = true;
}

void Tk40VerAbschnitt::ValidateMaxPrimStuAnzahl(TNLSuperValue* ASender, bool& AValid)
{
    int32_t limit = -1;
    if (!PrimStuLimit(ASender, true, limit))
        return;
    static_cast<TNLSVInteger*>(ASender)->SetTypedValue(limit);
    AValid = true;
}

// -- lengths and end distances

void Tk40VerAbschnitt::ValidateEndabstDifferenzRechts(TNLSuperValue* ASender, bool& AValid)
{
    // Asked in two steps: the rows must be settled before their own length values are fetched from
    // them.
    if (ASender->CheckAbort({FSVPrimaryList, FSVSecondaryList}))
        return;
    Tk40PrimaryStutzenList* oben = GetPrimaryList();
    Tk40SecondaryStutzenList* unten = GetSecondaryList();
    if (ASender->CheckAbort({oben->SVLaengeOhneLiEnde(), unten->SVLaengeOhneLiEnde()}))
        return;
    // Positive when the top row is the longer one: 1200 above and 1000 below give 200, the reverse
    // gives -200.
    SetDouble(ASender, AValid, oben->SVLaengeOhneLiEnde()->TypedValue() - unten->SVLaengeOhneLiEnde()->TypedValue());
}

void Tk40VerAbschnitt::ValidateMinEndabstandRechts(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVPrimaryList, FSVSecondaryList}))
        return;
    // A row without a closing nozzle keeps 0 and still takes part in the comparison. Index 0 is
    // the top row and 1 the bottom row.
    double minimum[2] = {0, 0};
    int32_t k = 0;
    for (TNLListNodeSuperValue* reihe : {FSVPrimaryList, FSVSecondaryList}) {
        TNLCustomListNode* liste = reihe->List();
        auto* ende = liste->GetCount() > 0 ? dynamic_cast<Tk40EndabstandStutzen*>(liste->GetItem(liste->GetCount() - 1)) : nullptr;
        if (ende) {
            if (ASender->CheckAbort({ende->SVAbsolutMinAbstand(), ende->SVEndabstDifferenz()}))
                return;
            // The difference is taken off per row before comparing. A minimum of 150 in both rows,
            // with differences 200 and 0, gives -50 and 150, so the result is 150.
            minimum[k] = ende->SVAbsolutMinAbstand()->TypedValue() - ende->SVEndabstDifferenz()->TypedValue();
        }
        ++k;
    }
    SetDouble(ASender, AValid, minimum[0] > minimum[1] ? minimum[0] : minimum[1]);
}

void Tk40VerAbschnitt::ValidateEndabstand(TNLSuperValue* ASender, bool& AValid, TSVAbschnittEnde* AEnde)
{
    if (ASender->CheckAbort(AEnde))
        return;
    Tk40AbschnittEnde* ende = AEnde->TypedObject();
    // A section end that has no object yields distance 0 and a valid result; only an existing end
    // is asked for its nozzle distance. Both sides go through this method.
    if (!ende) {
        SetDouble(ASender, AValid, 0);
        return;
    }
    if (ASender->CheckAbort(ende->GetSVStuAbstand()))
        return;
    SetDouble(ASender, AValid, ende->GetSVStuAbstand()->TypedValue());
}

void Tk40VerAbschnitt::ValidateEndabstandLinks(TNLSuperValue* ASender, bool& AValid)
{
    ValidateEndabstand(ASender, AValid, GetSVEndeLinks());
}

void Tk40VerAbschnitt::ValidateEndabstandRechts(TNLSuperValue* ASender, bool& AValid)
{
    ValidateEndabstand(ASender, AValid, GetSVEndeRechts());
}

void Tk40VerAbschnitt::ValidateRowLength(TNLSuperValue* ASender, bool& AValid, bool AStandard)
{
    // Shared by the standard and the actual length, which differ only in the value read from each
    // row. The interfaces come from the ValidGet methods, and a missing one ends the validation
    // with nothing stored.
    Ik40PrimaryStutzenList* oben = nullptr;
    Ik40SecondaryStutzenList* unten = nullptr;
    if (ASender->CheckAbort({FSVPrimaryList, FSVSecondaryList}) || !ValidGetPrimaryListIntf(oben) ||
        !ValidGetSecondaryListIntf(unten) || !oben || !unten)
        return;
    TNLSVDouble* a = AStandard ? oben->GetSVStandardLaenge() : oben->GetSVLaenge();
    TNLSVDouble* b = AStandard ? unten->GetSVStandardLaenge() : unten->GetSVLaenge();
    if (ASender->CheckAbort({a, b}))
        return;
    // The longer row sets the section's length: 800 above and 950 below give 950.
    double s = a->TypedValue() > b->TypedValue() ? a->TypedValue() : b->TypedValue();
    // With no length in either row the section still needs room for its two ends, so ends of 75
    // each give 150. The end distances are asked only in this case; a filled section does not
    // depend on them here.
    if (std::fabs(s) <= 0.01) {
        if (ASender->CheckAbort({FSVEndabstandLinks, FSVEndabstandRechts}))
            return;
        s = FSVEndabstandLinks->TypedValue() + FSVEndabstandRechts->TypedValue();
    }
    SetDouble(ASender, AValid, s);
}

void Tk40VerAbschnitt::ValidateStandardLaenge(TNLSuperValue* ASender, bool& AValid) { ValidateRowLength(ASender, AValid, true); }

void Tk40VerAbschnitt::ValidateLaenge(TNLSuperValue* ASender, bool& AValid) { ValidateRowLength(ASender, AValid, false); }

void Tk40VerAbschnitt::ValidateLaengeHinten(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40VerAbschnitt::ValidateLaengeVorne(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40VerAbschnitt::ValidateSchaltRichtung(TNLSuperValue* ASender, bool& AValid, bool APrimary)
{
    // When CheckAutoMode answers true, the direction is not taken from the distributor and AValid
    // is whatever that call left.
    if (ASender->CheckAutoMode(AValid))
        return;
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    // Without a distributor there is no group; otherwise APrimary picks between the groups for the
    // top and the bottom row.
    Ik40SpindelHoehe* gruppe = !verteiler ? nullptr : APrimary ? verteiler->GetPrimarySpindelHoeheIntf() : verteiler->GetSecondarySpindelHoeheIntf();
    TNLSuperValueT<TSchaltrichtung>* quelle = gruppe ? gruppe->GetSVSchaltRichtung() : nullptr;
    // With no source the direction keeps its present value and is still marked valid, since there
    // is nothing to wait for.
    if (!quelle) {
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(AValid, {quelle}))
        return;
    static_cast<TNLSuperValueT<TSchaltrichtung>*>(ASender)->SetTypedValue(quelle->TypedValue());
    AValid = true;
}

void Tk40VerAbschnitt::ValidatePrimaryArmaturSchaltRichtung(TNLSuperValue* ASender, bool& AValid)
{
    ValidateSchaltRichtung(ASender, AValid, true);
}

void Tk40VerAbschnitt::ValidateSecondaryArmaturSchaltRichtung(TNLSuperValue* ASender, bool& AValid)
{
    ValidateSchaltRichtung(ASender, AValid, false);
}

void Tk40VerAbschnitt::ValidateStutzenAnzahl(TNLSuperValue* ASender, bool& AValid)
{
    // The rows are counted as they stand, without waiting for them: the top row waits for the
    // distributor's kind, and the kind waits for this count.
    if (ASender->CheckAbort({GetSVExtraList()}))
        return;
    // The sum leaves out the automatic nozzles, so a section that has only those is reported as
    // having none. The separator's section counts them in.
    const int32_t anzahl = GetSVExtraList()->Count() + GetPrimaryList()->GetStutzenCount() + GetSecondaryList()->GetStutzenCount();
    static_cast<TNLSVInteger*>(ASender)->SetTypedValue(anzahl);
    if (anzahl == 0)
        ASender->Warning(QStringLiteral("Es sind keine Stutzen vorhanden."));
    AValid = true;
}

// -- classes of the parts

namespace {

// The list value is never read here; it is passed to CheckAbort so that the end's class is not
// chosen before the section list is settled. The link kind then decides alone.
void EndeOfLink(TNLSuperValue* ASender, bool& AValid, TNLSuperValue* AListe, Tk40SVAbschnVerknTyp* AVerknTyp)
{
    if (ASender->CheckAbort({AListe, AVerknTyp}))
        return;
    // Stays null for any link kind not named below, and SetObjectClass then receives no class.
    const TypeInfo* klasse = nullptr;
    switch (AVerknTyp->TypedValue()) {
    case Tk40AbschnVerknTyp::Abschluss:
        klasse = &TypeOf<Tk40AbschnittEndeStandard>();
        break;
    case Tk40AbschnVerknTyp::Winkel:
        klasse = &TypeOf<Tk40AbschnittEndeWinkel>();
        break;
    case Tk40AbschnVerknTyp::Verbindung:
        klasse = &TypeOf<Tk40AbschnittEndeVerbindung>();
        break;
    default:
        break;
    }
    static_cast<TSVAbschnittEnde*>(ASender)->SetObjectClass(klasse);
    AValid = true;
}

} // namespace

void Tk40VerAbschnitt::ValidateEndeLinks(TNLSuperValue* ASender, bool& AValid)
{
    // Link A belongs to the left end and link B, in the method below, to the right one.
    // ValidateAutoStuClassList uses the same pair for its connection nozzles.
    EndeOfLink(ASender, AValid, FindParentIntf<Ik40Product>()->GetSVAbschnittList(), GetSVAbschnVerknTypA());
}

void Tk40VerAbschnitt::ValidateEndeRechts(TNLSuperValue* ASender, bool& AValid)
{
    EndeOfLink(ASender, AValid, FindParentIntf<Ik40Product>()->GetSVAbschnittList(), GetSVAbschnVerknTypB());
}

void Tk40VerAbschnitt::ValidateIsoAbschn(TNLSuperValue* ASender, bool& AValid)
{
    IK40Isolierung* iso = FindParentIntf<Ik40Product>()->GetIsolierungIntf();
    TSVIsolierungTyp* typ = iso ? iso->GetSVIsolierungTyp() : nullptr;
    if (ASender->CheckAbort(typ))
        return;
    const TypeInfo* klasse = nullptr;
    // A product without insulation reads as itNone and falls into the default, so the section gets
    // no insulation part. The two PU types share one class and so do the two MF types.
    switch (typ ? typ->TypedValue() : TIsolierungTyp::itNone) {
    case TIsolierungTyp::itStandard:
        klasse = &TypeOf<Tk40StdIsoAbschn>();
        break;
    case TIsolierungTyp::itPU1:
    case TIsolierungTyp::itPU2:
        klasse = &TypeOf<Tk40VerPUIsoAbschn>();
        break;
    case TIsolierungTyp::itMF60:
    case TIsolierungTyp::itMF100:
        klasse = &TypeOf<Tk40VerMFIsoAbschn>();
        break;
    default:
        break;
    }
    static_cast<TSVIsoAbschn*>(ASender)->SetObjectClass(klasse);
    AValid = true;
}

void Tk40VerAbschnitt::ValidateKonsoleAbschn(TNLSuperValue* ASender, bool& AValid)
{
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    Ik40VerKonsoleGrp* gruppe = verteiler ? verteiler->GetKonsoleGrpIntf() : nullptr;
    // Each of the three lookups may come up empty, and a null value then leads to an empty TValue
    // below and to no console part.
    TNLLinkSuperValue* defWert = gruppe ? gruppe->GetSVKonsoleDefLink() : nullptr;
    if (ASender->CheckAbort(AValid, {defWert}))
        return;
    const TValue def = defWert ? defWert->GetValue() : TValue();
    const TypeInfo* klasse = nullptr;
    // A definition object can only come from the distributor's console group, so the distributor
    // is known to exist inside this block and needs no further test.
    if (!def.IsEmpty() && def.AsObject()) {
        TNLSVBoolean* fix = verteiler->GetSVIsFixAbstand();
        if (ASender->CheckAbort(AValid, {fix}))
            return;
        if (fix && fix->TypedValue()) {
            klasse = &TypeOf<Tk40FixAbstVerKonsoleAbschn>();
        } else {
            // Asked only when the distances are not fixed, because fixed distances win over the
            // lying position. A missing flag counts as false and leads to the standard class.
            TNLSVBoolean* liegend = verteiler->GetSVIsLiegend();
            if (ASender->CheckAbort(AValid, {liegend}))
                return;
            klasse = liegend && liegend->TypedValue() ? &TypeOf<Tk40LiegendVerKonsoleAbschn>()
                                                      : &TypeOf<Tk40StandardVerKonsoleAbschn>();
        }
    }
    static_cast<TSVKonsoleAbschn*>(ASender)->SetObjectClass(klasse);
    AValid = true;
}

void Tk40VerAbschnitt::ValidateAbschnKammerVerbindung(TNLSuperValue* ASender, bool& AValid)
{
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    TSVVerteilerTyp* typ = verteiler ? verteiler->GetSVVerteilerTyp() : nullptr;
    if (ASender->CheckAbort(typ))
        return;
    const TVerteilerTyp art = typ ? typ->TypedValue() : TVerteilerTyp::vtNone;
    // Only vtTypQ and vtRundrohrQ have a chamber connection. A change to any other kind sets the
    // class to null, and GetItem(9) then has no connection to return.
    FSVAbschnKammerVerbindung->SetObjectClass(art == TVerteilerTyp::vtTypQ        ? &TypeOf<Tk40AbschnKammerVerbindungVierkant>()
                                              : art == TVerteilerTyp::vtRundrohrQ ? &TypeOf<Tk40AbschnKammerVerbindungRundrohr>()
                                                                                  : nullptr);
    AValid = true;
}

void Tk40VerAbschnitt::ValidateAutoStuClassList(TNLSuperValue* ASender, bool& AValid)
{
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    TNLSVBoolean* fix = verteiler ? verteiler->GetSVIsFixAbstand() : nullptr;
    if (ASender->CheckAbort(fix))
        return;
    Tk40AutoStuClassList klassen;
    // There are two sources for the list: with fixed distances the definition's entries decide,
    // otherwise the section's links and the number of chambers.
    if (fix && fix->TypedValue()) {
        auto* defWert = verteiler->GetSVVerteilerDef();
        TSVLunoxTyp* lunox = verteiler->GetSVLunoxTyp();
        if (ASender->CheckAbort({defWert, lunox}))
            return;
        // No definition, or one without a group, leaves the list empty. The empty list is still
        // compared and marked valid below.
        TCustomVerteilerDef* def = defWert ? defWert->TypedObject() : nullptr;
        TAutoStutzenDefGrp* gruppe = def ? def->AutoStutzenDefGrp() : nullptr;
        const TLunoxTyp l = lunox ? lunox->TypedValue() : TLunoxTyp::ctNone;
        for (int32_t i = 0; gruppe && i < gruppe->GetCount(); ++i) {
            TAutoStutzenDef* d = gruppe->GetAutoStutzenDef(i);
            // Entries for the top row and inactive ones are passed over; the remaining ones keep
            // their own id in the list.
            if (!d || d->PrimaryStu() || !d->Active())
                continue;
            // Take three usable entries, one of them a TLunoxKesselanschlAutoStuDef. With ctNone
            // all three become plain connections; with ctSULinks they give one boiler connection
            // and two drains; with a kind other than these and ctSURechts the boiler entry is
            // dropped and two drains remain.
            if (l == TLunoxTyp::ctNone)
                klassen.Add(TypeOf<Tk40VerAutoAnschlussStutzen>(), d->AutoStuID());
            else if (dynamic_cast<TLunoxKesselanschlAutoStuDef*>(d)) {
                if (l == TLunoxTyp::ctSULinks || l == TLunoxTyp::ctSURechts)
                    klassen.Add(TypeOf<Tk40LUNOXKesselanschlussAutoStutzen>(), d->AutoStuID());
            } else {
                klassen.Add(TypeOf<Tk40LUNOXEntleerungAutoStutzen>(), d->AutoStuID());
            }
        }
    } else {
        Ik40Product* product = FindParentIntf<Ik40Product>();
        TNLSVInteger* anzahl = product->GetSVKammerCount();
        TNLSVBoolean* rund = product->GetSVIsRundrohr();
        NoteItemsRead(ASender);
        if (ASender->CheckAbort({GetSVAbschnVerknTypA(), GetSVAbschnVerknTypB(), GetSVWinkelA(), anzahl, rund}))
            return;
        // Each connected end brings one nozzle per chamber, and every chamber brings a drain
        // whatever the links are. Two chambers connected at end A only give 2 + 2 = 4 entries,
        // connected at both ends 6.
        const int32_t k = anzahl->TypedValue();
        const bool rohr = rund && rund->TypedValue();
        // End A gets the depending half of a connection and end B the leading half, so where B of
        // one section meets A of the next there is one of each per chamber. The loop index is the
        // chamber and becomes the entry's id.
        if (GetSVAbschnVerknTypA()->TypedValue() == Tk40AbschnVerknTyp::Verbindung)
            for (int32_t i = 0; i < k; ++i)
                klassen.Add(rohr ? TypeOf<Tk40RundDependVerbindungAutoStutzen>() : TypeOf<Tk40VierkantDependVerbindungAutoStutzen>(), i);
        if (GetSVAbschnVerknTypB()->TypedValue() == Tk40AbschnVerknTyp::Verbindung)
            for (int32_t i = 0; i < k; ++i)
                klassen.Add(rohr ? TypeOf<Tk40RundLeadingVerbindungAutoStutzen>() : TypeOf<Tk40VierkantLeadingVerbindungAutoStutzen>(), i);
        for (int32_t i = 0; i < k; ++i)
            klassen.Add(TypeOf<Tk40VerEntleerungAutoStutzen>(), i);
    }
    // An equal list is not written again, so the value changes only when the entries really
    // differ.
    if (!klassen.Equal(GetSVAutoStuClassList()->TypedValue()))
        GetSVAutoStuClassList()->SetTypedValue(klassen);
    AValid = true;
}

// -- iterations

bool Tk40VerAbschnitt::IteratePrimaryStutzen(const Tk40StutzenMethod& AMethod)
{
    // The flags stand for enabled nozzles only and no limit to distance nozzles. The method goes
    // into the first place, the one for Tk40StutzenMethod.
    return WalkRow(GetPrimaryList(), {&AMethod, nullptr, true, false});
}

bool Tk40VerAbschnitt::IterateSecondaryStutzen(const Tk40StutzenMethod& AMethod)
{
    return WalkRow(GetSecondaryList(), {&AMethod, nullptr, true, false});
}

void Tk40VerAbschnitt::NoteStutzenListsRead(const TNLSuperValue* AReader) const
{
    // Records for AReader the same sources IterateStutzen walks: both rows and whatever the base
    // adds. A further row in that walk needs its entry here as well, or its reader would not be
    // tied to it.
    TNLSuperValueHandler::NoteRead(AReader, FSVPrimaryList);
    TNLSuperValueHandler::NoteRead(AReader, FSVSecondaryList);
    Tk40Abschnitt::NoteStutzenListsRead(AReader);
}

bool Tk40VerAbschnitt::IterateStutzen(const Tk40StutzenMethod& AMethod)
{
    // The order is top row, bottom row, then the base's nozzles. As && stops at the first false,
    // an abort in the top row spares the rest.
    return IteratePrimaryStutzen(AMethod) && IterateSecondaryStutzen(AMethod) && Tk40Abschnitt::IterateStutzen(AMethod);
}

bool Tk40VerAbschnitt::IterateValidPrimaryStutzen(const Tk40StutzenMethod& AMethod)
{
    // False has two meanings here, a row that is not valid or a callback that aborted, and the
    // caller cannot tell them apart from the result.
    return FSVPrimaryList->IsValid() && IteratePrimaryStutzen(AMethod);
}

bool Tk40VerAbschnitt::IterateValidSecondaryStutzen(const Tk40StutzenMethod& AMethod)
{
    return FSVSecondaryList->IsValid() && IterateSecondaryStutzen(AMethod);
}

bool Tk40VerAbschnitt::IterateValidStutzen(const Tk40StutzenMethod& AMethod)
{
    // The rows are tested one after the other, not all beforehand. With a valid top row and an
    // invalid bottom row the callback has already seen the top nozzles when false comes back.
    return IterateValidPrimaryStutzen(AMethod) && IterateValidSecondaryStutzen(AMethod) && Tk40Abschnitt::IterateValidStutzen(AMethod);
}

bool Tk40VerAbschnitt::IteratePrimaryStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    // Unlike IteratePrimaryStutzen, this one passes disabled nozzles on too; a callback that needs
    // enabled ones has to test for itself.
    return WalkRow(GetPrimaryList(), {nullptr, &AMethod, false, false});
}

bool Tk40VerAbschnitt::IterateSecondaryStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return WalkRow(GetSecondaryList(), {nullptr, &AMethod, false, false});
}

bool Tk40VerAbschnitt::IterateStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return IteratePrimaryStutzenIntf(AMethod) && IterateSecondaryStutzenIntf(AMethod) && Tk40Abschnitt::IterateStutzenIntf(AMethod);
}

bool Tk40VerAbschnitt::IterateValidPrimaryStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return FSVPrimaryList->IsValid() && IteratePrimaryStutzenIntf(AMethod);
}

bool Tk40VerAbschnitt::IterateValidSecondaryStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return FSVSecondaryList->IsValid() && IterateSecondaryStutzenIntf(AMethod);
}

bool Tk40VerAbschnitt::IterateValidStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return IterateValidPrimaryStutzenIntf(AMethod) && IterateValidSecondaryStutzenIntf(AMethod) &&
           Tk40Abschnitt::IterateValidStutzenIntf(AMethod);
}

bool Tk40VerAbschnitt::IterateRowAbst(Tk40AbstandStutzenList* ARow, const Tk40AbstStutzenMethod& AMethod) const
{
    bool abort = false;
    // Has its own loop because the callback takes a Tk40AbstStutzen. Items of other classes are
    // skipped, disabled nozzles are not, and the closing item is left out as in WalkRow.
    for (int32_t i = 0; ARow && i < ARow->GetCount() - 1 && !abort; ++i)
        if (auto* stutzen = dynamic_cast<Tk40AbstStutzen*>(ARow->GetItem(i)))
            AMethod(stutzen, abort);
    return !abort;
}

bool Tk40VerAbschnitt::IteratePrimaryAbstandStutzen(const Tk40AbstStutzenMethod& AMethod)
{
    return IterateRowAbst(GetPrimaryList(), AMethod);
}

bool Tk40VerAbschnitt::IterateSecondaryAbstandStutzen(const Tk40AbstStutzenMethod& AMethod)
{
    return IterateRowAbst(GetSecondaryList(), AMethod);
}

bool Tk40VerAbschnitt::IterateAbstandStutzen(const Tk40AbstStutzenMethod& AMethod)
{
    // The base is not asked, so unlike IterateStutzen this covers the two rows alone, without
    // extra or automatic nozzles.
    return IteratePrimaryAbstandStutzen(AMethod) && IterateSecondaryAbstandStutzen(AMethod);
}

bool Tk40VerAbschnitt::IterateValidPrimaryAbstandStutzen(const Tk40AbstStutzenMethod& AMethod)
{
    return FSVPrimaryList->IsValid() && IteratePrimaryAbstandStutzen(AMethod);
}

bool Tk40VerAbschnitt::IterateValidSecondaryAbstandStutzen(const Tk40AbstStutzenMethod& AMethod)
{
    return FSVSecondaryList->IsValid() && IterateSecondaryAbstandStutzen(AMethod);
}

bool Tk40VerAbschnitt::IterateValidAbstandStutzen(const Tk40AbstStutzenMethod& AMethod)
{
    return IterateValidPrimaryAbstandStutzen(AMethod) && IterateValidSecondaryAbstandStutzen(AMethod);
}

bool Tk40VerAbschnitt::IteratePrimaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    // The last flag filters by the interface Ik40AbstStutzen, whereas IteratePrimaryAbstandStutzen
    // filters by the class Tk40AbstStutzen.
    return WalkRow(GetPrimaryList(), {nullptr, &AMethod, false, true});
}

bool Tk40VerAbschnitt::IterateSecondaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return WalkRow(GetSecondaryList(), {nullptr, &AMethod, false, true});
}

bool Tk40VerAbschnitt::IterateAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return IteratePrimaryAbstandStutzenIntf(AMethod) && IterateSecondaryAbstandStutzenIntf(AMethod);
}

bool Tk40VerAbschnitt::IterateValidPrimaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return FSVPrimaryList->IsValid() && IteratePrimaryAbstandStutzenIntf(AMethod);
}

bool Tk40VerAbschnitt::IterateValidSecondaryAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return FSVSecondaryList->IsValid() && IterateSecondaryAbstandStutzenIntf(AMethod);
}

bool Tk40VerAbschnitt::IterateValidAbstandStutzenIntf(const Tk40StutzenIntfMethod& AMethod)
{
    return IterateValidPrimaryAbstandStutzenIntf(AMethod) && IterateValidSecondaryAbstandStutzenIntf(AMethod);
}

bool Tk40VerAbschnitt::IterateAufbauelementGrp(const Tk40AufbauelementGrpMethode& AMethod)
{
    bool abort = false;
    Tk40PrimaryStutzenList* reihe = GetPrimaryList();
    // Only the top row is walked for build-up elements. The group is passed on untested, so a
    // callback must be ready for null, as the two Grp methods at the start are.
    for (int32_t i = 0; reihe && i < reihe->GetCount() - 1 && !abort; ++i)
        if (auto* stutzen = dynamic_cast<Tk40AbstStutzen*>(reihe->GetItem(i)))
            AMethod(stutzen->AufbauElementGrp(), abort);
    return !abort;
}

bool Tk40VerAbschnitt::IterateAufbauelement(const Tk40AufbauelementMethode& AMethod)
{
    // The helper lives on this stack frame and the delegate points at it, which is enough because
    // the walk ends before the method returns. An abort by AMethod ends the group's walk, Grp then
    // raises the section's flag, and the result is false.
    AufbauelementWeiter weiter{AMethod};
    return IterateAufbauelementGrp(Tk40AufbauelementGrpMethode(&weiter, &AufbauelementWeiter::Grp));
}

// -- valid getters

bool Tk40VerAbschnitt::ValidGetPrimaryListIntf(Ik40PrimaryStutzenList*& AList)
{
    // AList is written either way, so an invalid row never leaves an old pointer behind. True
    // speaks for the row's value only; ValidateRowLength therefore tests the pointer as well.
    AList = FSVPrimaryList->IsValid() ? GetPrimaryList() : nullptr;
    return FSVPrimaryList->IsValid();
}

bool Tk40VerAbschnitt::ValidGetSecondaryListIntf(Ik40SecondaryStutzenList*& AList)
{
    AList = FSVSecondaryList->IsValid() ? GetSecondaryList() : nullptr;
    return FSVSecondaryList->IsValid();
}

namespace {

template<class T> bool FindVerbindungStutzen(const TNLListNodeSuperValue* AAutoList, Tk40AutoStutzenList* AListe, int32_t AKammerIndex, T*& AStutzen)
{
    // Callers can tell three results apart: false for not known yet, true with a nozzle, and true
    // with null for none on that chamber.
    AStutzen = nullptr;
    if (!AAutoList->IsValid())
        return false;
    for (int32_t i = 0; AListe && i < AListe->GetCount(); ++i) {
        auto* stutzen = dynamic_cast<T*>(AListe->GetItem(i));
        if (!stutzen)
            continue;
        // A nozzle whose chamber is still unknown could be the one looked for, so the search gives
        // up instead of passing it by. A match earlier in the list is returned before this is
        // reached.
        if (!stutzen->SVKammerIndex()->IsValid())
            return false;
        if (stutzen->SVKammerIndex()->TypedValue() == AKammerIndex) {
            AStutzen = stutzen;
            return true;
        }
    }
    // A valid list without such a nozzle on that chamber answers: none.
    return true;
}

} // namespace

bool Tk40VerAbschnitt::ValidGetLeadingVerbindungStutzen(int32_t AKammerIndex, Tk40LeadingVerbindungAutoStutzen*& AStutzen) const
{
    // The type of AStutzen picks the template's class. That alone separates this getter from the
    // one for the depending half.
    return FindVerbindungStutzen(GetSVAutoList(), GetAutoList(), AKammerIndex, AStutzen);
}

bool Tk40VerAbschnitt::ValidGetDependVerbindungStutzen(int32_t AKammerIndex, Tk40DependVerbindungAutoStutzen*& AStutzen) const
{
    return FindVerbindungStutzen(GetSVAutoList(), GetAutoList(), AKammerIndex, AStutzen);
}

bool Tk40VerAbschnitt::ValidGetLeadingVerbindungStutzenIntf(int32_t AKammerIndex, Ik40Stutzen*& AStutzen)
{
    // The search fills a pointer of the concrete class, which cannot be bound to a reference to an
    // interface pointer. The assignment below converts it, and null stays null.
    Tk40LeadingVerbindungAutoStutzen* stutzen = nullptr;
    const bool ok = ValidGetLeadingVerbindungStutzen(AKammerIndex, stutzen);
    AStutzen = stutzen;
    return ok;
}

bool Tk40VerAbschnitt::ValidGetDependVerbindungStutzenIntf(int32_t AKammerIndex, Ik40Stutzen*& AStutzen)
{
    Tk40DependVerbindungAutoStutzen* stutzen = nullptr;
    const bool ok = ValidGetDependVerbindungStutzen(AKammerIndex, stutzen);
    AStutzen = stutzen;
    return ok;
}

// -- counts

int32_t Tk40VerAbschnitt::GetStutzenCount(Tk40StutzenListModes AModes)
{
    int32_t anzahl = Tk40Abschnitt::GetStutzenCount(AModes);
    // The base counts for the modes first and each row is added only if its mode is asked for. A
    // missing row adds nothing.
    if (AModes.Contains(Tk40StutzenListMode::Primary) && GetPrimaryList())
        anzahl += GetPrimaryList()->GetStutzenCount();
    if (AModes.Contains(Tk40StutzenListMode::Secondary) && GetSecondaryList())
        anzahl += GetSecondaryList()->GetStutzenCount();
    return anzahl;
}

int32_t Tk40VerAbschnitt::GetArmaturCount(Tk40StutzenListModes AModes)
{
    int32_t anzahl = Tk40Abschnitt::GetArmaturCount(AModes);
    if (AModes.Contains(Tk40StutzenListMode::Primary) && GetPrimaryList())
        anzahl += GetPrimaryList()->GetArmaturCount();
    if (AModes.Contains(Tk40StutzenListMode::Secondary) && GetSecondaryList())
        anzahl += GetSecondaryList()->GetArmaturCount();
    return anzahl;
}

// -- build-up elements

namespace {

std::vector<Tk40AufbauElementGrp*> Gruppen(Tk40VerAbschnitt* AAbschnitt)
{
    GrpSammler sammler;
    // Gathers the groups first, so that the methods below work on a list of their own instead of
    // calling into a running walk. The pointers are borrowed from the nozzles and must not be kept
    // past a change of the row.
    AAbschnitt->IterateAufbauelementGrp(Tk40AufbauelementGrpMethode(&sammler, &GrpSammler::Grp));
    return sammler.Gruppen;
}

} // namespace

void Tk40VerAbschnitt::BeginPreview()
{
    for (Tk40AufbauElementGrp* g : Gruppen(this))
        g->BeginPreview();
}

void Tk40VerAbschnitt::TakeOverPreview()
{
    for (Tk40AufbauElementGrp* g : Gruppen(this))
        g->TakeOverPreview();
}

void Tk40VerAbschnitt::EndPreview()
{
    for (Tk40AufbauElementGrp* g : Gruppen(this))
        g->EndPreview();
}

void Tk40VerAbschnitt::ClearAufbauelementSelection()
{
    for (Tk40AufbauElementGrp* g : Gruppen(this)) {
        // The selected state sits on the group's parent, while the group keeps its own selection;
        // both have to be cleared. A group without a parent only clears its own.
        if (TNLCustomNode* stutzen = g->Parent())
            stutzen->SetState(TNLObjectState::osSelected, false);
        g->ClearSelection();
    }
}

void Tk40VerAbschnitt::ResetCanInsertHeightOffset()
{
    // Reaches the groups through the same walk as the preview methods, so only top row nozzles of
    // class Tk40AbstStutzen take part.
    for (Tk40AufbauElementGrp* g : Gruppen(this))
        g->ResetCanInsertHeightOffset();
}

void Tk40VerAbschnitt::ResetPreviewInsert(bool ACopyMode)
{
    for (Tk40AufbauElementGrp* g : Gruppen(this))
        g->ResetPreviewInsert(ACopyMode);
}

// -- trimming

void Tk40VerAbschnitt::Trim(double ALaenge, Tk40TrimMode AMode)
{
    // Read straight, without CheckAbort, so the end distances and the section's length must be
    // valid before Trim is called.
    const double el = FSVEndabstandLinks->TypedValue();
    const double er = FSVEndabstandRechts->TypedValue();
    const double e = el + er;
    const double innen = GetSVLaenge()->TypedValue() - e;
    // Without any length between the ends there is nothing to stretch, and the division below
    // would fail. The rows then stay untouched.
    if (std::fabs(innen) <= 1e-12)
        return;
    // Only the part between the ends is scaled. A section of 1000 with ends of 100 each has 800
    // inside; a wanted length of 1200 leaves 1000, so f is 1.25.
    const double f = (ALaenge - e) / innen;
    Tk40AbstandStutzenList* reihen[] = {GetPrimaryList(), GetSecondaryList()};
    switch (AMode) {
    case Tk40TrimMode::Auto:
        for (Tk40AbstandStutzenList* reihe : reihen) {
            if (!reihe)
                continue;
            // Decided for each row separately: a row whose standard length already matches the
            // wanted one goes back to its automatic distances, the other may still be scaled. The
            // 0.1 allows for rounding in the lengths.
            if (IsEqual(reihe->SVStandardLaenge()->TypedValue(), ALaenge, 0.1))
                reihe->TrimAuto();
            else
                reihe->TrimProportional(f, el);
        }
        break;
    case Tk40TrimMode::Linear: {
        // Each row by its own inner length: with the longer row's, the shorter row would move
        // by the other row's change, even against the trim. Both are taken before either row
        // is trimmed: a row ending at the same end distance as the other follows the other's
        // new length as soon as that one is trimmed.
        double versatz[2] = {0, 0};
        // Needs more than two items, because one nozzle and the closing one have no gap between
        // nozzles to change.
        for (int32_t i = 0; i < 2; ++i)
            if (Tk40AbstandStutzenList* reihe = reihen[i]; reihe && reihe->GetCount() > 2) {
                // A row of five items has four nozzles and three gaps. With 800 inside and f =
                // 1.25 it grows by 200, so each gap takes about 66.7. A negative result narrows
                // the gaps.
                const double eigen = reihe->SVLaenge()->TypedValue() - el - er;
                versatz[i] = (f * eigen - eigen) / (reihe->GetCount() - 2);
            }
        for (int32_t i = 0; i < 2; ++i)
            if (Tk40AbstandStutzenList* reihe = reihen[i]; reihe && reihe->GetCount() > 2)
                reihe->TrimLinear(versatz[i]);
        break;
    }
    case Tk40TrimMode::Proportional:
        // Both rows get the same factor, worked out from the section's length, and not one of
        // their own.
        for (Tk40AbstandStutzenList* reihe : reihen)
            if (reihe)
                reihe->TrimProportional(f, el);
        break;
    case Tk40TrimMode::None:
        break;
    }
}

// -- drawing

void Tk40VerAbschnitt::MakeGraphic2D(Tk40GraphicData2D& AGraphicData)
{
    Tk40Abschnitt::MakeGraphic2D(AGraphicData);
    // The casts give both lists the common type that the braced list needs. Each existing row
    // draws on a layer of its own, after the base's drawing, with the top row first.
    for (Tk40AbstandStutzenList* reihe : {static_cast<Tk40AbstandStutzenList*>(GetPrimaryList()),
                                          static_cast<Tk40AbstandStutzenList*>(GetSecondaryList())})
        if (reihe) {
            Tk40GraphicData2D schicht = AGraphicData.NewLayer(reihe);
            reihe->MakeGraphic2D(schicht);
        }
    // Most distributor kinds have no chamber connection, so the layer is made only when there is
    // something to draw on it.
    if (Tk40AbschnKammerVerbindung* verbindung = GetAbschnKammerVerbindung()) {
        Tk40GraphicData2D schicht = AGraphicData.NewLayer(verbindung);
        verbindung->MakeGraphic2D(schicht);
    }
}

void Tk40VerAbschnitt::MakeGraphic3D(Tk40GraphicData3D& AGraphicData)
{
    Tk40Abschnitt::MakeGraphic3D(AGraphicData);
    // The rows are not drawn in this method; MakeStutzenGraphic3D hands them over for one side and
    // one chamber at a time.
    if (Tk40AbschnKammerVerbindung* verbindung = GetAbschnKammerVerbindung())
        verbindung->MakeGraphic3D(AGraphicData);
}

void Tk40VerAbschnitt::MakeStutzenGraphic3D(Tk40GraphicData3D& AGraphicData, TNLSide ASide, int32_t AKammerIndex)
{
    if (Tk40PrimaryStutzenList* oben = GetPrimaryList())
        oben->MakeGraphic3D(AGraphicData, ASide, AKammerIndex);
    if (Tk40SecondaryStutzenList* unten = GetSecondaryList())
        unten->MakeGraphic3D(AGraphicData, ASide, AKammerIndex);
    Tk40Abschnitt::MakeStutzenGraphic3D(AGraphicData, ASide, AKammerIndex);
}

void Tk40VerAbschnitt::AddKammerSubtrahend(TOCC_Assembly* AAssembly, TNLSides ASides, int32_t AKammerIndex)
{
    // The rows are asked only if at least one of these four sides is wanted, and they receive the
    // whole set, not just the matching part. The base is called for any set.
    if (ASides.Contains(TNLSide::Above) || ASides.Contains(TNLSide::Under) || ASides.Contains(TNLSide::Front) ||
        ASides.Contains(TNLSide::Behind)) {
        if (Tk40PrimaryStutzenList* oben = GetPrimaryList())
            oben->AddKammerSubtrahend(AAssembly, ASides, AKammerIndex);
        if (Tk40SecondaryStutzenList* unten = GetSecondaryList())
            unten->AddKammerSubtrahend(AAssembly, ASides, AKammerIndex);
    }
    Tk40Abschnitt::AddKammerSubtrahend(AAssembly, ASides, AKammerIndex);
}

NL_REGISTER_CLASS(Tk40VerAbschnitt, "K40.Abschnitt.Ver")
{
    using C = Tk40VerAbschnitt;
    // Each of the nineteen values made in the constructor has its entry in this table. A value
    // added there needs one here too, and its place in the table decides where it stands in the
    // stream.
    c.Field(u"FSVPrimaryList", &C::FSVPrimaryList).IO();
    c.Field(u"FSVSecondaryList", &C::FSVSecondaryList).IO();
    c.Field(u"FSVFirstPrimaryStuNr", &C::FSVFirstPrimaryStuNr).IO();
    c.Field(u"FSVLastPrimaryStuNr", &C::FSVLastPrimaryStuNr).IO();
    c.Field(u"FSVAufbauColOffset", &C::FSVAufbauColOffset).IO();
    c.Field(u"FSVFirstSecondaryStuNr", &C::FSVFirstSecondaryStuNr).IO();
    c.Field(u"FSVLastSecondaryStuNr", &C::FSVLastSecondaryStuNr).IO();
    c.Field(u"FSVMinPrimStuAnzahl", &C::FSVMinPrimStuAnzahl).IO();
    c.Field(u"FSVMaxPrimStuAnzahl", &C::FSVMaxPrimStuAnzahl).IO();
    c.Field(u"FSVEndabstDifferenzRechts", &C::FSVEndabstDifferenzRechts).IO();
    c.Field(u"FSVMinEndabstandRechts", &C::FSVMinEndabstandRechts).IO();
    c.Field(u"FSVEndabstandLinks", &C::FSVEndabstandLinks).IO();
    c.Field(u"FSVEndabstandRechts", &C::FSVEndabstandRechts).IO();
    c.Field(u"FSVStandardLaenge", &C::FSVStandardLaenge).IO();
    c.Field(u"FSVLaengeHinten", &C::FSVLaengeHinten).IO();
    c.Field(u"FSVLaengeVorne", &C::FSVLaengeVorne).IO();
    c.Field(u"FSVPrimaryArmaturSchaltRichtung", &C::FSVPrimaryArmaturSchaltRichtung).IO();
    c.Field(u"FSVSecondaryArmaturSchaltRichtung", &C::FSVSecondaryArmaturSchaltRichtung).IO();
    c.Field(u"FSVAbschnKammerVerbindung", &C::FSVAbschnKammerVerbindung).IO();
    const TNLEditorKinds sichtbar = TNLEditorKinds::FromBits(3);
    // Puts the same read-only debug attributes on a property. The parameter's type is a template
    // argument, so the word template is needed before Attr; without it the compiler would read the
    // angle bracket as a comparison.
    auto debug = [&](auto&& p) {
        p.template Attr<DebugEditAttribute>(0)
            .template Attr<ReadOnlyAttribute>()
            .template Attr<CategoryAttribute>(u"DEBUG", 999)
            .template Attr<VisibilityAttribute>(sichtbar);
    };
    debug(c.Property(u"SVMinPrimStuAnzahl", &C::GetSVMinPrimStuAnzahl));
    debug(c.Property(u"SVMaxPrimStuAnzahl", &C::GetSVMaxPrimStuAnzahl));
    debug(c.Property(u"SVEndabstDifferenzRechts", &C::GetSVEndabstDifferenzRechts));
    debug(c.Property(u"SVEndabstandLinks", &C::GetSVEndabstandLinks));
    debug(c.Property(u"SVEndabstandRechts", &C::GetSVEndabstandRechts));
    debug(c.Property(u"SVMinEndabstandRechts", &C::GetSVMinEndabstandRechts));
    debug(c.Property(u"SVFirstPrimaryStuNr", &C::GetSVFirstPrimaryStuNr));
    debug(c.Property(u"SVLastPrimaryStuNr", &C::GetSVLastPrimaryStuNr));
    debug(c.Property(u"SVFirstSecondaryStuNr", &C::GetSVFirstSecondaryStuNr));
    debug(c.Property(u"SVLastSecondaryStuNr", &C::GetSVLastSecondaryStuNr));
    const std::tuple<const char16_t*, TNLSVDouble* (C::*)() const, const char16_t*, int32_t> laengen[] = {
        {u"SVLaengeVorne", &C::GetSVLaengeVorne, u"Länge Vorne", 201},
        {u"SVLaengeHinten", &C::GetSVLaengeHinten, u"Länge Hinten", 202},
        {u"SVStandardLaenge", &C::GetSVStandardLaenge, u"Standardlänge", 203},
    };
    // Same idea as the debug helper, but with a caption, a millimetre format and a sort number of
    // its own for each row of the table above.
    for (const auto& [name, getter, caption, sort] : laengen)
        c.Property(name, getter)
            .Attr<DebugEditAttribute>(sort)
            .Attr<ReadOnlyAttribute>()
            .Attr<CaptionAttribute>(caption, u"")
            .Attr<CategoryAttribute>(u"DEBUG", 999)
            .Attr<FormatAttribute>(u"0.0 mm")
            .Attr<VisibilityAttribute>(sichtbar);
    // The two switching directions carry EditAttribute and no read-only mark, in contrast to the
    // calculated values before them.
    c.Property(u"SVPrimaryArmaturSchaltRichtung", &C::GetSVPrimaryArmaturSchaltRichtung)
        .Attr<EditAttribute>(211)
        .Attr<CaptionAttribute>(u"Schaltrichtung Oben", u"")
        .Attr<CategoryAttribute>(u"Abschnitt", 0)
        .Attr<VisibilityAttribute>(sichtbar);
    c.Property(u"SVSecondaryArmaturSchaltRichtung", &C::GetSVSecondaryArmaturSchaltRichtung)
        .Attr<EditAttribute>(212)
        .Attr<CaptionAttribute>(u"Schaltrichtung Unten", u"")
        .Attr<CategoryAttribute>(u"Abschnitt", 0)
        .Attr<VisibilityAttribute>(sichtbar);
    c.Property(u"SVAufbauColOffset", &C::GetSVAufbauColOffset);
    c.Property(u"SVPrimaryList", &C::GetSVPrimaryList);
    c.Property(u"SVSecondaryList", &C::GetSVSecondaryList);
    c.Property(u"SVAbschnKammerVerbindung", &C::GetSVAbschnKammerVerbindung);
    // Read-only because these getters just resolve the object behind the matching value; a change
    // of the list or connection goes through the value.
    c.Property(u"PrimaryList", &C::GetPrimaryList).Attr<ReadOnlyAttribute>();
    c.Property(u"SecondaryList", &C::GetSecondaryList).Attr<ReadOnlyAttribute>();
    c.Property(u"AbschnKammerVerbindung", &C::GetAbschnKammerVerbindung).Attr<ReadOnlyAttribute>();
}

void RegisterTypesOfTk40VerAbschnitt() { TypeOf<Tk40VerAbschnitt>(); }

} // namespace k40
