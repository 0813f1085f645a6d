/*
 * Works out the data of a distributor as a network of values, filled by Validate methods that
 * first ask for the values they depend on. The use restricts the kind, the material and the
 * surface; use, kind and material select the provisional definitions, from which throughput and
 * pressures filter the fitting ones and pick the size. Tube type, execution and chamber count then
 * follow from the chosen definition. A validator that finds an input not ready returns without
 * setting AValid. The remaining methods edit the list of sections and answer questions about
 * limits, media and connections.
 */
#include "k40/verteiler/Tk40Verteiler.h"

#include "k40/abschnitt/Tk40AbschlussAbschnVerkn.h"
#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittItem.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/abschnitt/Tk40VerAbschnittList.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/abschnitt/Tk40VerbindungAbschnVerkn.h"
#include "k40/isolierung/TK40VerIsolierung.h"
#include "k40/kammer/Tk40KammerVer.h"
#include "k40/konsole/Tk40KonsoleGrp.h"
#include "k40/spindelhoehe/Tk40SpindelHoeheGrp.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/ESuperValue.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/TDB40VerteilerDefGrp.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/productdef/TDB40ProductDefKammerList.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"
#include "tdb40/types/K40Constants.h"
#include "tdb40/types/K40EnumSuperValues.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <cmath>
#include <limits>

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {

using VT = TVerteilerTyp;
using VE = TVerwendung;

bool VerteilerIn(VT t, std::initializer_list<VT> kinds)
{
    for (VT k : kinds)
        if (k == t)
            return true;
    return false;
}

bool VerwendungIn(VE v, std::initializer_list<VE> uses)
{
    for (VE u : uses)
        if (u == v)
            return true;
    return false;
}

// Round tube in either form. It decides whether a chamber tube type exists at all and by which
// lookup the execution is found.
bool IsRundrohrTyp(VT t) { return VerteilerIn(t, {VT::vtRundrohr, VT::vtRundrohrQ}); }

/// A list entry's colour: the catalogue writes colours as BGR values ($FF0000 is blue), as the
/// colour type holds them.
TColor ListEntryColor(uint32_t ABGR) { return TColor(int32_t(ABGR)); }

// The uses in the order in which they enter the selection list. ValidateVerwendungEnum compares
// the stored list with this array entry by entry, so a changed order here makes it rebuild the
// list.
constexpr VE kVerwendungen[] = {VE::veHeizung, VE::veKuehlung,        VE::veSanitaer,
                                VE::veKesselverteiler, VE::veLunox, VE::veSanitaerFix};

/// Counts the flanged and threaded nozzles; a nozzle whose type is not known yet stops the
/// walk and clears both counts.
struct LunoxAbgangZaehler {
    int32_t Flansch = 0;
    int32_t Gewinde = 0;
    bool Gestoppt = false;
    // Runs for one nozzle at a time. Setting AAbort ends the walk; clearing the counts keeps a
    // partial result, such as three flanges before an unknown nozzle, from being read as a flanged
    // outlet. A nozzle of another type counts on neither side.
    void Zaehle(Tk40Stutzen* AStutzen, bool& AAbort)
    {
        TSVStutzenTyp* typ = AStutzen->SVStutzenTyp();
        if (typ->IsInvalid()) {
            Flansch = Gewinde = 0;
            Gestoppt = AAbort = true;
            return;
        }
        if (typ->TypedValue() == TStutzenTyp::stFlansch)
            ++Flansch;
        else if (typ->TypedValue() == TStutzenTyp::stGewinde)
            ++Gewinde;
    }
};

} // namespace

Tk40Verteiler::Tk40Verteiler(TNLCustomNode* parent) : Tk40Product(parent) {}

// The insulation goes first, then the spindle heights, then the product with its children.
Tk40Verteiler::~Tk40Verteiler()
{
    // The member is null before its object is destroyed, so code reached during the teardown finds
    // null instead of a dying object. The spindle height getters test for exactly that.
    delete std::exchange(FVerIsolierung, nullptr);
    delete std::exchange(FSpindelHoeheGrp, nullptr);
}

void Tk40Verteiler::AfterConstruction()
{
    Tk40Product::AfterConstruction();
    using V = Tk40Verteiler;
    // Builds the event that binds a value to its validator. The values are created before the two
    // groups at the end. Apart from the medium and the surface, the selection lists start empty
    // and get their entries from their validators.
    auto ev = [this](void (V::*m)(TNLSuperValue*, bool&)) { return TNLValidateEvent(this, m); };
    FSVVerwendungEnum = new TSVVerwendungEnum(this, ev(&V::ValidateVerwendungEnum));
    FSVVerwendung = new TSVVerwendung(this, ev(&V::ValidateVerwendung), true);
    FSVSanitaerTypEnum = new TSVSanitaerTypEnum(this, ev(&V::ValidateSanitaerTypEnum));
    FSVSanitaerTyp = new TSVSanitaerTyp(this, ev(&V::ValidateSanitaerTyp), true);
    FSVVerteilerTypEnum = new TSVVerteilerTypEnum(this, ev(&V::ValidateVerteilerTypEnum));
    FSVVerteilerTyp = new TSVVerteilerTyp(this, ev(&V::ValidateVerteilerTyp), true);
    FSVIsFixAbstand = new TNLSVBoolean(this, ev(&V::ValidateIsFixAbstand), true);
    FSVIsFerno = new TNLSVBoolean(this, ev(&V::ValidateIsFerno), true);
    FSVIsMorvi = new TNLSVBoolean(this, ev(&V::ValidateIsMorvi), true);
    FSVIsCalvex = new TNLSVBoolean(this, ev(&V::ValidateIsCalvex), true);
    FSVIsLiegend = new TNLSVBoolean(this, ev(&V::ValidateIsLiegend));
    FSVIsVorek = new TNLSVBoolean(this, ev(&V::ValidateIsVorek));
    FSVVorekTyp = new TSVVorekTyp(this, ev(&V::ValidateVorekTyp), true);
    FSVLunoxTyp = new TSVLunoxTyp(this, ev(&V::ValidateLunoxTyp), true);
    FSVLunoxAbgangTyp = new TSVLunoxAbgangTyp(this, ev(&V::ValidateLunoxAbgangTyp), true);
    FSVLunoxAnschlussDurchm = new TNLSVDouble(this, ev(&V::ValidateLunoxAnschlussDurchm), true);
    FSVKammerRohrTypEnum = new TSVRohrTypEnum(this, ev(&V::ValidateKammerRohrTypEnum));
    FSVKammerRohrTyp = new TSVRohrTyp(this, ev(&V::ValidateKammerRohrTyp), true, QStringLiteral("Kammerrohrtyp"));
    FSVOberflaecheTypEnum = new Tk40SVOberflaecheTypEnum(this, ev(&V::ValidateOberflaecheTypEnum));
    FSVDefaultOberflaecheTyp = new Tk40SVOberflaecheTyp(this, ev(&V::ValidateDefaultOberflaecheTyp), true);
    FSVOberflaecheTyp = new Tk40SVOberflaecheTyp(this, ev(&V::ValidateOberflaecheTyp), true);
    FSVVerDefAutoMode = new TNLSVBoolean(this, ev(&V::ValidateVerDefAutoMode), true);
    FSVPreVerteilerDefEnum = new TSVVerteilerDefChoice(this, ev(&V::ValidatePreVerteilerDefEnum));
    FSVDefaultVerDef = new TSVVerteilerDefLink(this, ev(&V::ValidateDefaultVerDef), true);
    FSVDefaultVerDef->SetCaption(QStringLiteral("Verteilerdefiniton Vorgabe"));
    FSVVerteilerDef = new TSVVerteilerDefLink(this, ev(&V::ValidateVerteilerDef), true);
    FSVVerteilerAusf = new TSVVerteilerAusfLink(this, ev(&V::ValidateVerteilerAusf), true);
    FSVVerteilerDefEnum = new TSVVerteilerDefChoice(this, ev(&V::ValidateVerteilerDefEnum));
    FSVVerDefEnumEnabled = new TNLSVBoolean(this, ev(&V::ValidateVerDefEnumEnabled));
    FSVKammerIndexDefaultMode = new TNLSVBoolean(this, ev(&V::ValidateKammerIndexDefaultMode));
    FSVSBAusfuehrung = new TNLSVBoolean(this, ev(&V::ValidateSBAusfuehrung), true);
    FSVTypQMontageAbstand = new TNLSVDouble(this, ev(&V::ValidateTypQMontageAbstand), true);
    // The lists of media and surfaces keep a fixed content: their validators do not rebuild them
    // and just announce that the enabled state of the entries may have changed.
    for (TSanitaerTyp s : {TSanitaerTyp::saKaltwasser, TSanitaerTyp::saWarmwasser, TSanitaerTyp::saZirkulation})
        FSVSanitaerTypEnum->AddDirect(s, SanitaerTypText(s));
    for (Tk40OberflaecheTyp o : {Tk40OberflaecheTyp::Grundiert, Tk40OberflaecheTyp::Verzinkt, Tk40OberflaecheTyp::NachAGIQ151})
        FSVOberflaecheTypEnum->AddDirect(o, OberflaecheTypText(o));
    FVerIsolierung = new TK40VerIsolierung(this);
    FSpindelHoeheGrp = new Tk40SpindelHoeheGrp(this);
}

TNLCustomNode* Tk40Verteiler::GetItem(int32_t index) const
{
    // The spindle height group takes the index directly behind the children of the base class.
    // With five inherited children, indexes 0 to 4 go to the base and 5 is the group; a further
    // inherited child moves the group back by one.
    if (index == Tk40Product::GetCount())
        return FSpindelHoeheGrp;
    return Tk40Product::GetItem(index);
}

const TypeInfo& Tk40Verteiler::AbschnittListClass() const { return TypeOf<Tk40VerAbschnittList>(); }

const TypeInfo& Tk40Verteiler::KammerListClass() const { return TypeOf<Tk40KammerListVer>(); }

// ValidateAbschnittList and InsertAbschnitt both ask this method for the class of a new section,
// so the first section and the inserted ones are of the same class.
const TypeInfo& Tk40Verteiler::VerAbschnittClass() const { return TypeOf<Tk40VerAbschnitt>(); }

// Reads the primary row of the first section. The outputs are zeroed first, so a missing section,
// a section of another class or a missing row gives 0 entries. The distances belong to the entries
// at index 1 and 2 and stay 0 when the row is too short: a row of two fills AAbstand1 alone.
void Tk40Verteiler::GetFirstPrimaryEntries(int32_t& AAnzahl, double& AAbstand1, double& AAbstand2) const
{
    AAnzahl = 0;
    AAbstand1 = AAbstand2 = 0;
    auto* abschnitt = dynamic_cast<Tk40VerAbschnitt*>(GetFirstAbschnitt());
    Tk40PrimaryStutzenList* reihe = abschnitt ? abschnitt->GetPrimaryList() : nullptr;
    if (!reihe)
        return;
    AAnzahl = reihe->GetCount();
    if (AAnzahl > 1)
        if (Tk40CustomAbstStutzen* s = reihe->GetAbstStutzen(1))
            AAbstand1 = s->SVIstAbstand()->TypedValue();
    if (AAnzahl > 2)
        if (Tk40CustomAbstStutzen* s = reihe->GetAbstStutzen(2))
            AAbstand2 = s->SVIstAbstand()->TypedValue();
}

TK40Isolierung* Tk40Verteiler::GetIsolierung() { return FVerIsolierung; }

int32_t Tk40Verteiler::GetDimension()
{
    // Integer division rounds the size down to a multiple of 5, so 83 gives 80 and 80 stays;
    // without a definition the dimension is 0. The value object is tested as well, because it is
    // not created before AfterConstruction.
    TVerteilerDef* def = FSVVerteilerDef ? FSVVerteilerDef->TypedObject() : nullptr;
    return def ? def->Wert() / 5 * 5 : 0;
}

Ik40VerKonsoleGrp* Tk40Verteiler::GetKonsoleGrpIntf() const { return dynamic_cast<Ik40VerKonsoleGrp*>(GetKonsoleGrp()); }

IK40VerIsolierung* Tk40Verteiler::GetVerIsolierungIntf() const { return FVerIsolierung; }

Ik40SpindelHoehe* Tk40Verteiler::GetPrimarySpindelHoeheIntf() const
{
    return FSpindelHoeheGrp ? FSpindelHoeheGrp->GetPrimaryIntf() : nullptr;
}

Ik40SpindelHoehe* Tk40Verteiler::GetSecondarySpindelHoeheIntf() const
{
    return FSpindelHoeheGrp ? FSpindelHoeheGrp->GetSecondaryIntf() : nullptr;
}

Tk40KammerListVer* Tk40Verteiler::KammerListVer() const { return dynamic_cast<Tk40KammerListVer*>(GetKammerList()); }

bool Tk40Verteiler::IterateVerAbschnitt(const Tk40AbschnittMethod& AMethod)
{
    Tk40AbschnittList* list = GetAbschnittList();
    // Without a section list the result is true and AMethod is not called.
    return !list || list->IterateAbschnitt(AMethod);
}

// Gives 0 without a definition. It reads the use and the Vorek kind without asking for them, so a
// validator that calls it has to name FSVVerwendung and FSVVorekTyp in its own CheckAbort.
double Tk40Verteiler::DefDurchsatz(const TVerteilerDef* ADef) const
{
    return ADef ? ADef->GetMaxDurchsatz(FSVVerwendung->TypedValue(), FSVVorekTyp->TypedValue()) : 0;
}

QString Tk40Verteiler::DefCaption(TVerteilerDef* ADef) const
{
    const double durchsatz = DefDurchsatz(ADef);
    double ganz = 0;
    // A whole throughput is shown without decimals and any other with one: 17 takes the second
    // format, 17.5 the first. ADef must not be null here, since its name is read; the calling
    // validator filters such entries out.
    const bool bruch = std::modf(durchsatz, &ganz) != 0;
    return Format(bruch ? u"%s;%.1f m³/h" : u"%s;%.0f m³/h", {ADef->GetName(), durchsatz});
}

// Gives the number of nozzles, or false when the validation has to stop. A missing section list is
// a success with no nozzles. A caller must return on false, because AAnzahl is 0 then too and
// would look like an empty distributor.
bool Tk40Verteiler::ValidGetStutzenAnzahl(TNLSuperValue* ASender, int32_t& AAnzahl)
{
    AAnzahl = 0;
    Tk40AbschnittList* list = GetAbschnittList();
    if (!list)
        return true;
    if (ASender->CheckAbort({list->SVStutzenAnzahl()}))
        return false;
    AAnzahl = list->SVStutzenAnzahl()->TypedValue();
    return true;
}

// Tells for one entry whether it may be chosen. Surfaces exist for steel alone; primer and AGI
// then go with heating, cooling, boiler and LUNOX distributors, zinc with heating, cooling and
// both sanitary uses. ValidateOberflaecheTyp applies the same answer, so a surface that is
// disabled in the list is also replaced as a value.
bool Tk40Verteiler::OberflaecheTypEnabled(Tk40OberflaecheTyp ATyp) const
{
    if (GetSVWerkstoffTypEnum() == nullptr || GetSVWerkstoffTyp()->TypedValue() != TWerkstoffTyp::wsStahl)
        return false;
    const VE v = FSVVerwendung->TypedValue();
    switch (ATyp) {
    case Tk40OberflaecheTyp::Grundiert:
    case Tk40OberflaecheTyp::NachAGIQ151:
        return VerwendungIn(v, {VE::veHeizung, VE::veKuehlung, VE::veKesselverteiler, VE::veLunox});
    case Tk40OberflaecheTyp::Verzinkt:
        return VerwendungIn(v, {VE::veHeizung, VE::veKuehlung, VE::veSanitaer, VE::veSanitaerFix});
    default:
        return false;
    }
}

bool Tk40Verteiler::SanitaerTypEnabled() const { return FSVVerwendung->TypedValue() == VE::veSanitaer; }

// -- A1 use

void Tk40Verteiler::ValidateVerwendungEnum(TNLSuperValue*, bool& AValid)
{
    // The list is left alone when it already holds the same uses in the same order; a single
    // difference rebuilds it whole. The loop is not entered when the counts differ, so the index
    // stays inside the array.
    bool gleich = FSVVerwendungEnum->GetCount() == int32_t(std::size(kVerwendungen));
    for (int32_t i = 0; gleich && i < FSVVerwendungEnum->GetCount(); ++i)
        gleich = FSVVerwendungEnum->GetTypedValue(i) == kVerwendungen[i];
    if (!gleich) {
        FSVVerwendungEnum->Clear();
        for (VE v : kVerwendungen)
            FSVVerwendungEnum->Add(v, VerwendungText(v));
    }
    AValid = true;
}

void Tk40Verteiler::ValidateVerwendung(TNLSuperValue* ASender, bool& AValid)
{
    // On initialisation the use becomes heating. After that it is merely checked against the list,
    // and AValid takes the answer of that check instead of a plain true.
    if (ASender->IsInit())
        FSVVerwendung->SetTypedValue(VE::veHeizung);
    AValid = FSVVerwendungEnum->ValidateContain(FSVVerwendung, false);
}

// -- A2 sanitary medium

void Tk40Verteiler::ValidateSanitaerTypEnum(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerwendung}))
        return;
    // The entries' enabled state is answered by SanitaerTypEnabled; the views redraw them.
    ASender->SetIsChanged(true);
    AValid = true;
}

void Tk40Verteiler::ValidateSanitaerTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerwendung}))
        return;
    // A medium exists for veSanitaer alone, so the other uses reset it, veSanitaerFix included.
    // Coming back to veSanitaer therefore finds saNone and picks a medium anew.
    if (FSVVerwendung->TypedValue() != VE::veSanitaer) {
        FSVSanitaerTyp->SetTypedValue(TSanitaerTyp::saNone);
    } else if (FSVSanitaerTyp->TypedValue() == TSanitaerTyp::saNone) {
        int32_t anzahl = 0;
        if (!ValidGetStutzenAnzahl(ASender, anzahl))
            return;
        // The kind reads the medium: the kind as it stood before the change decides here.
        const VT typ = FSVVerteilerTyp->TypedCurrentValue();
        // An empty distributor starts with cold water. One with nozzles gets the medium whose list
        // still offers its kind: cold water for single chamber and round tube, otherwise
        // circulation. A double chamber with four nozzles thus gets circulation, and
        // ValidateVerteilerTypEnum goes on offering the double chamber.
        const bool kalt = anzahl < 1 || VerteilerIn(typ, {VT::vtEinkammer, VT::vtRundrohr});
        FSVSanitaerTyp->SetTypedValue(kalt ? TSanitaerTyp::saKaltwasser : TSanitaerTyp::saZirkulation);
    }
    AValid = true;
}

// -- A3 kind

void Tk40Verteiler::ValidateVerteilerTypEnum(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerwendung}))
        return;
    const VE v = FSVVerwendung->TypedValue();
    // The medium is asked for with the sanitary use alone, so a medium that is not ready does not
    // hold up the other uses.
    if (v == VE::veSanitaer && ASender->CheckAbort({FSVSanitaerTyp}))
        return;
    static constexpr VT kalt[] = {VT::vtEinkammer, VT::vtRundrohr};
    static constexpr VT zirk[] = {VT::vtDoppelkammer, VT::vtTypQ, VT::vtRundrohrQ};
    static constexpr VT kessel[] = {VT::vtDoppelkKessel, VT::vtTypQKessel};
    static constexpr VT lunox[] = {VT::vtDoppelkLunox};
    static constexpr VT fix[] = {VT::vtEinkammerFix};
    static constexpr VT alle[] = {VT::vtEinkammer, VT::vtDoppelkammer, VT::vtTypQ, VT::vtRundrohr, VT::vtRundrohrQ};
    // If no set is chosen, both pointers stay null and the loop adds nothing. A sanitary use
    // without a medium thus gives an empty list, on which ValidateVerteilerTyp throws.
    const VT* begin = nullptr;
    const VT* end = nullptr;
    auto use = [&](const auto& a) {
        begin = std::begin(a);
        end = std::end(a);
    };
    switch (v) {
    case VE::veSanitaer:
        switch (FSVSanitaerTyp->TypedValue()) {
        case TSanitaerTyp::saKaltwasser:
        case TSanitaerTyp::saWarmwasser:
            use(kalt);
            break;
        case TSanitaerTyp::saZirkulation:
            use(zirk);
            break;
        default:
            break;
        }
        break;
    case VE::veKesselverteiler:
        use(kessel);
        break;
    case VE::veLunox:
        use(lunox);
        break;
    case VE::veSanitaerFix:
        use(fix);
        break;
    default:
        use(alle);
        break;
    }
    FSVVerteilerTypEnum->Clear();
    for (const VT* k = begin; k != end; ++k)
        FSVVerteilerTypEnum->Add(*k, VerteilerTypText(*k));
    AValid = true;
}

void Tk40Verteiler::ValidateVerteilerTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerteilerTypEnum, FSVVerwendung}))
        return;
    int32_t anzahl = 0;
    if (!ValidGetStutzenAnzahl(ASender, anzahl))
        return;
    const VE v = FSVVerwendung->TypedValue();
    // The default of the use comes into play when the distributor has no nozzles or its kind is no
    // longer offered. Switching an empty single chamber to cooling gives vtTypQ; with four nozzles
    // it stays a single chamber, because the list for cooling still offers that kind.
    if (anzahl == 0 || !FSVVerteilerTypEnum->Contain(FSVVerteilerTyp->TypedValue())) {
        if (v == VE::veSanitaer) {
            if (ASender->CheckAbort({FSVSanitaerTyp}))
                return;
            // Either change counts, since the medium alone already changes the kinds on offer:
            // going from cold water to circulation leads to vtTypQ, and going back leads to
            // vtEinkammer.
            if (FSVVerwendung->IsUserChanged() || FSVSanitaerTyp->IsUserChanged()) {
                switch (FSVSanitaerTyp->TypedValue()) {
                case TSanitaerTyp::saKaltwasser:
                case TSanitaerTyp::saWarmwasser:
                    FSVVerteilerTyp->SetTypedValue(VT::vtEinkammer);
                    break;
                case TSanitaerTyp::saZirkulation:
                    FSVVerteilerTyp->SetTypedValue(VT::vtTypQ);
                    break;
                default:
                    break;
                }
            }
        } else if (FSVVerwendung->IsUserChanged()) {
            switch (v) {
            case VE::veHeizung:
                FSVVerteilerTyp->SetTypedValue(VT::vtDoppelkammer);
                break;
            case VE::veKuehlung:
                FSVVerteilerTyp->SetTypedValue(VT::vtTypQ);
                break;
            case VE::veKesselverteiler:
                FSVVerteilerTyp->SetTypedValue(VT::vtDoppelkKessel);
                break;
            case VE::veLunox:
                FSVVerteilerTyp->SetTypedValue(VT::vtDoppelkLunox);
                break;
            case VE::veSanitaerFix:
                FSVVerteilerTyp->SetTypedValue(VT::vtEinkammerFix);
                break;
            default:
                break;
            }
        } else if (ASender->IsInit()) {
            // A new distributor without a change by the user starts as a double chamber; the check
            // below still replaces it if the list does not offer that kind.
            FSVVerteilerTyp->SetTypedValue(VT::vtDoppelkammer);
        }
    }
    // Catches what the defaults did not settle, for instance a kind that dropped out of the list
    // without a change by the user, and takes the first entry. An empty list has no first entry,
    // so it is reported before the access.
    if (!FSVVerteilerTypEnum->Contain(FSVVerteilerTyp->TypedValue())) {
        if (FSVVerteilerTypEnum->GetCount() == 0)
            throw ESVStrictError(QStringLiteral("Leere Auswahlliste. Änderung ist nicht möglich."));
        FSVVerteilerTyp->SetTypedValue(FSVVerteilerTypEnum->GetTypedValue(0));
    }
    AValid = true;
}

// -- A4 flags of the kind

namespace {
// Shared body of the flags below: the flag is true exactly when the current kind is in AKinds. A
// kind missing from a set silently gives false, so a new kind has to be entered in the set of each
// flag that should hold for it.
void SetFlag(TNLSuperValue* ASender, bool& AValid, TNLSVBoolean* AValue, TSVVerteilerTyp* ATyp, std::initializer_list<VT> AKinds)
{
    if (ASender->CheckAbort({ATyp}))
        return;
    AValue->SetTypedValue(VerteilerIn(ATyp->TypedValue(), AKinds));
    AValid = true;
}
} // namespace

void Tk40Verteiler::ValidateIsFixAbstand(TNLSuperValue* ASender, bool& AValid)
{
    SetFlag(ASender, AValid, FSVIsFixAbstand, FSVVerteilerTyp,
            {VT::vtEinkammerFix, VT::vtDoppelkKessel, VT::vtDoppelkLunox, VT::vtTypQKessel});
}

void Tk40Verteiler::ValidateIsVierkant(TNLSuperValue* ASender, bool& AValid)
{
    SetFlag(ASender, AValid, GetSVIsVierkant(), FSVVerteilerTyp,
            {VT::vtEinkammer, VT::vtDoppelkammer, VT::vtTypQ, VT::vtObsoletDreikammer, VT::vtObsoletMultikammer,
             VT::vtEinkammerFix, VT::vtDoppelkKessel, VT::vtDoppelkLunox, VT::vtTypQKessel});
}

void Tk40Verteiler::ValidateIsRundrohr(TNLSuperValue* ASender, bool& AValid)
{
    SetFlag(ASender, AValid, GetSVIsRundrohr(), FSVVerteilerTyp, {VT::vtRundrohr, VT::vtRundrohrQ});
}

void Tk40Verteiler::ValidateIsDoppelkammer(TNLSuperValue* ASender, bool& AValid)
{
    SetFlag(ASender, AValid, GetSVIsDoppelkammer(), FSVVerteilerTyp,
            {VT::vtDoppelkammer, VT::vtDoppelkKessel, VT::vtDoppelkLunox});
}

void Tk40Verteiler::ValidateIsMultikammer(TNLSuperValue* ASender, bool& AValid)
{
    // This flag is independent of the square and round ones: vtTypQ is square and multi-chamber,
    // vtRundrohrQ round and multi-chamber.
    SetFlag(ASender, AValid, GetSVIsMultikammer(), FSVVerteilerTyp, {VT::vtTypQ, VT::vtTypQKessel, VT::vtRundrohrQ});
}

void Tk40Verteiler::ValidateArmaturEnabled(TNLSuperValue* ASender, bool& AValid)
{
    // Of the kinds that the selection lists offer, just the two boiler kinds vtDoppelkKessel and
    // vtTypQKessel are left out, so the flag is false for them.
    SetFlag(ASender, AValid, GetSVArmaturEnabled(), FSVVerteilerTyp,
            {VT::vtEinkammer, VT::vtRundrohr, VT::vtDoppelkammer, VT::vtTypQ, VT::vtEinkammerFix, VT::vtDoppelkLunox,
             VT::vtRundrohrQ});
}

void Tk40Verteiler::ValidateIsVerteiler(TNLSuperValue*, bool& AValid)
{
    GetSVIsVerteiler()->SetTypedValue(true);
    AValid = true;
}

void Tk40Verteiler::ValidateAbschnittMode(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVIsFixAbstand}))
        return;
    // Fixed spacing and a division into sections exclude each other; ValidateAbschnittList reads
    // this mode to refuse more than one section.
    GetSVAbschnittMode()->SetTypedValue(!FSVIsFixAbstand->TypedValue());
    AValid = true;
}

// -- A5 series flags

void Tk40Verteiler::ValidateIsFerno(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerteilerDef}))
        return;
    TVerteilerDef* def = FSVVerteilerDef->TypedObject();
    // Without a definition the flag is false, as with the two series flags that follow. They hang
    // on the definition and not on the kind, so a change of size can switch them.
    FSVIsFerno->SetTypedValue(def && def->FERNO());
    AValid = true;
}

void Tk40Verteiler::ValidateIsMorvi(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerteilerDef}))
        return;
    TVerteilerDef* def = FSVVerteilerDef->TypedObject();
    FSVIsMorvi->SetTypedValue(def && def->MORVI());
    AValid = true;
}

void Tk40Verteiler::ValidateIsCalvex(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerteilerDef}))
        return;
    TVerteilerDef* def = FSVVerteilerDef->TypedObject();
    FSVIsCalvex->SetTypedValue(def && def->Calvex());
    AValid = true;
}

// -- A6 lying distributor and Vorek

void Tk40Verteiler::ValidateIsLiegend(TNLSuperValue*, bool& AValid)
{
    FSVIsLiegend->SetTypedValue(false);
    AValid = true;
}

void Tk40Verteiler::ValidateIsVorek(TNLSuperValue*, bool& AValid)
{
    FSVIsVorek->SetTypedValue(false);
    AValid = true;
}

void Tk40Verteiler::ValidateVorekTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerteilerTyp}))
        return;
    // A double chamber and vtTypQ may carry a Vorek kind. Other kinds lose it, and a later return
    // to these two starts without one. The reset reaches beyond this value, since the throughput
    // of a definition depends on the Vorek kind.
    if (!VerteilerIn(FSVVerteilerTyp->TypedValue(), {VT::vtDoppelkammer, VT::vtTypQ})
        && FSVVorekTyp->TypedValue() != TVorekTyp::stNoneVorek)
        FSVVorekTyp->SetTypedValue(TVorekTyp::stNoneVorek);
    AValid = true;
}

// -- A7 LUNOX

void Tk40Verteiler::ValidateLunoxTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerteilerTyp}))
        return;
    // An existing LUNOX type is kept, and ctOben is set when there was none. For every other kind
    // the type is cleared, which in turn resets the outlet type and the connection diameter below.
    if (FSVVerteilerTyp->TypedValue() == VT::vtDoppelkLunox) {
        if (FSVLunoxTyp->TypedValue() == TLunoxTyp::ctNone)
            FSVLunoxTyp->SetTypedValue(TLunoxTyp::ctOben);
    } else {
        FSVLunoxTyp->SetTypedValue(TLunoxTyp::ctNone);
    }
    AValid = true;
}

void Tk40Verteiler::ValidateLunoxAbgangTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVLunoxTyp}))
        return;
    if (FSVLunoxTyp->TypedValue() == TLunoxTyp::ctNone) {
        FSVLunoxAbgangTyp->SetTypedValue(TLunoxAbgangTyp::catNone);
        AValid = true;
        return;
    }
    LunoxAbgangZaehler zaehler;
    IterateStutzen(Tk40StutzenMethod(&zaehler, &LunoxAbgangZaehler::Zaehle));
    // AValid is left alone when a nozzle type is still unknown, and also when there is neither a
    // flanged nor a threaded nozzle. Two flanges and one thread give catGemischt, two flanges
    // alone catFlansch.
    if (zaehler.Gestoppt || (zaehler.Flansch == 0 && zaehler.Gewinde == 0))
        return;
    if (zaehler.Flansch > 0 && zaehler.Gewinde > 0)
        FSVLunoxAbgangTyp->SetTypedValue(TLunoxAbgangTyp::catGemischt);
    else if (zaehler.Flansch > 0)
        FSVLunoxAbgangTyp->SetTypedValue(TLunoxAbgangTyp::catFlansch);
    else
        FSVLunoxAbgangTyp->SetTypedValue(TLunoxAbgangTyp::catGewinde);
    AValid = true;
}

void Tk40Verteiler::ValidateLunoxAnschlussDurchm(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVLunoxTyp}))
        return;
    double durchm = 0;
    // The definition is asked for only when there is a LUNOX type, so other distributors get their
    // 0 without waiting for the choice of a size. A definition of another class leaves 0 as well.
    if (FSVLunoxTyp->TypedValue() != TLunoxTyp::ctNone) {
        if (ASender->CheckAbort({FSVVerteilerDef}))
            return;
        if (auto* def = dynamic_cast<TDoppelkLunoxDef*>(FSVVerteilerDef->TypedObject()))
            durchm = def->LunoxAnschlussDurchm();
    }
    FSVLunoxAnschlussDurchm->SetTypedValue(durchm);
    AValid = true;
}

// -- A8 surface

void Tk40Verteiler::ValidateOberflaecheTypEnum(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerwendung, GetSVWerkstoffTyp()}))
        return;
    // The entries' enabled state is answered by OberflaecheTypEnabled; the views redraw them.
    ASender->SetIsChanged(true);
    AValid = true;
}

void Tk40Verteiler::ValidateDefaultOberflaecheTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerwendung, GetSVWerkstoffTyp()}))
        return;
    const VE v = FSVVerwendung->TypedValue();
    // Uses the same split as OberflaecheTypEnabled, so with steel the default is an enabled entry:
    // primer for heating, cooling, boiler and LUNOX, zinc for the sanitary uses. The two methods
    // have to be changed together.
    if (GetSVWerkstoffTyp()->TypedValue() != TWerkstoffTyp::wsStahl)
        FSVDefaultOberflaecheTyp->SetTypedValue(Tk40OberflaecheTyp::None);
    else if (VerwendungIn(v, {VE::veHeizung, VE::veKuehlung, VE::veKesselverteiler, VE::veLunox}))
        FSVDefaultOberflaecheTyp->SetTypedValue(Tk40OberflaecheTyp::Grundiert);
    else if (VerwendungIn(v, {VE::veSanitaer, VE::veSanitaerFix}))
        FSVDefaultOberflaecheTyp->SetTypedValue(Tk40OberflaecheTyp::Verzinkt);
    AValid = true;
}

void Tk40Verteiler::ValidateOberflaecheTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVOberflaecheTypEnum, FSVDefaultOberflaecheTyp, FSVVerwendung, GetSVWerkstoffTyp()}))
        return;
    const Tk40OberflaecheTyp typ = FSVOberflaecheTyp->TypedValue();
    // A choice survives while it is both in the list and enabled. On a steel heating distributor,
    // zinc stays when the use changes to cooling and turns into primer when it changes to a boiler
    // distributor.
    if (!FSVOberflaecheTypEnum->Contain(typ) || !OberflaecheTypEnabled(typ))
        FSVOberflaecheTyp->SetTypedValue(FSVDefaultOberflaecheTyp->TypedValue());
    AValid = true;
}

// -- A9 material

void Tk40Verteiler::ValidateWerkstoffTypEnum(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerwendung, FSVVerteilerTyp}))
        return;
    TSVWerkstoffTypEnum* list = GetSVWerkstoffTypEnum();
    list->Clear();
    const VE v = FSVVerwendung->TypedValue();
    TTDBRoot* root = GetTDBRoot();
    const TApplicationTyp appl = GetApplTyp();
    // A material is offered only where the definition list would offer a definition of it: for
    // the application, and in the planning program for the use. Else choosing it would leave the
    // distributor without a definition ("Verteiler Auswahlliste ist leer.").
    auto offered = [&](TWerkstoffTyp ws) {
        // A missing root, a missing group for the material or a missing list for the kind makes
        // the material unavailable and is not an error at this point.
        const TVerteilerDefWSGrp* grp = root && root->VerteilerGrp() ? root->VerteilerGrp()->GetVerteilerDefWSGrp(ws) : nullptr;
        TNLCustomListNode* defs = grp ? grp->GetVerteilerList(FSVVerteilerTyp->TypedValue()) : nullptr;
        for (int32_t i = 0; defs && i < defs->GetCount(); ++i)
            if (auto* def = dynamic_cast<TVerteilerDef*>(defs->GetItem(i));
                def && def->ApplicationTyps().Contains(appl)
                && (appl != TApplicationTyp::atKP7 || def->KORplanVerwendungen().Contains(v)))
                return true;
        return false;
    };
    // Steel is kept out for both sanitary uses even where definitions of it exist, while stainless
    // steel needs nothing but a matching definition. The list can end up empty if neither is
    // offered.
    if (!VerwendungIn(v, {VE::veSanitaer, VE::veSanitaerFix}) && offered(TWerkstoffTyp::wsStahl))
        list->Add(TWerkstoffTyp::wsStahl, WerkstoffTypText(TWerkstoffTyp::wsStahl));
    if (offered(TWerkstoffTyp::wsEdelstahl))
        list->Add(TWerkstoffTyp::wsEdelstahl, WerkstoffTypText(TWerkstoffTyp::wsEdelstahl));
    AValid = true;
}

void Tk40Verteiler::ValidateDefaultWerkstoffTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerwendung, GetSVWerkstoffTypEnum()}))
        return;
    const VE v = FSVVerwendung->TypedValue();
    // Matches the exclusion in ValidateWerkstoffTypEnum: the sanitary uses default to stainless
    // steel because steel is not offered to them, the other uses default to steel.
    if (VerwendungIn(v, {VE::veHeizung, VE::veKuehlung, VE::veKesselverteiler, VE::veLunox}))
        GetSVDefaultWerkstoffTyp()->SetTypedValue(TWerkstoffTyp::wsStahl);
    else if (VerwendungIn(v, {VE::veSanitaer, VE::veSanitaerFix}))
        GetSVDefaultWerkstoffTyp()->SetTypedValue(TWerkstoffTyp::wsEdelstahl);
    AValid = true;
}

// -- A10 start chamber of the alternating nozzles

void Tk40Verteiler::ValidateKammerIndexDefaultMode(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerteilerTyp}))
        return;
    if (ASender->IsInit())
        FSVKammerIndexDefaultMode->SetTypedValue(true);
    // Two locals collect the result and are written at the end: v is the mode itself, e whether
    // the user may change it. Kinds that have no such choice put the value back into automatic
    // mode, so a manual setting does not outlive the change to them.
    bool v = FSVKammerIndexDefaultMode->TypedValue();
    bool e = false;
    const VT typ = FSVVerteilerTyp->TypedValue();
    if (typ == VT::vtDoppelkKessel || typ == VT::vtTypQKessel) {
        if (ASender->CheckAbort({FSVVerteilerDef}))
            return;
        TVerteilerDef* def = FSVVerteilerDef->TypedObject();
        // A boiler distributor leaves the choice open only if its automatic nozzle definition 111
        // sits below and is centred. A missing definition, group or entry counts as no choice.
        if (def && def->AutoStutzenDefGrp())
            if (TAutoStutzenDef* a = def->AutoStutzenDefGrp()->FindAutoStutzenDef(111))
                e = a->Seite() == TNLSide::Under && a->Ausrichtung() == TAusrichtung::arCenter;
        if (typ == VT::vtDoppelkKessel) {
            // Here the definition names the start chamber, and true stands for ktHeizungVL. A
            // manual value is kept only while the choice is open. The vtTypQKessel branch below
            // asks for no start chamber: it uses true without a choice and false as the automatic
            // value with one.
            if (auto* kessel = dynamic_cast<TDoppelkKesselDef*>(def)) {
                if (!e)
                    FSVKammerIndexDefaultMode->SetAutoMode(true);
                if (!e || FSVKammerIndexDefaultMode->AutoMode())
                    v = kessel->StartWithKammer() == TKammerTyp::ktHeizungVL;
            }
        } else if (!e) {
            FSVKammerIndexDefaultMode->SetAutoMode(true);
            v = true;
        } else if (FSVKammerIndexDefaultMode->AutoMode()) {
            v = false;
        }
        // The automatic value is inverted when the primary nozzles of the first section do not
        // come in fours: 8 leave it as it is, 6 leave a remainder of 2 and flip it. A manual value
        // is not flipped.
        if (e && FSVKammerIndexDefaultMode->AutoMode()) {
            int32_t anzahl = 0;
            if (Tk40Abschnitt* erster = GetFirstAbschnitt())
                anzahl = erster->GetStutzenCount({Tk40StutzenListMode::Primary});
            if (anzahl % 4 != 0)
                v = !v;
        }
    } else if (typ == VT::vtDoppelkLunox) {
        // With vtDoppelkLunox the choice is open whatever the definition says, and true is the
        // automatic value.
        e = true;
        if (FSVKammerIndexDefaultMode->AutoMode())
            v = true;
    } else {
        FSVKammerIndexDefaultMode->SetAutoMode(true);
    }
    FSVKammerIndexDefaultMode->SetEnabled(e);
    FSVKammerIndexDefaultMode->SetTypedValue(v);
    AValid = true;
}

// -- A11 values kept as given

void Tk40Verteiler::ValidateSBAusfuehrung(TNLSuperValue*, bool& AValid) { AValid = true; }

void Tk40Verteiler::ValidateTypQMontageAbstand(TNLSuperValue*, bool& AValid) { AValid = true; }

// -- A12 sections

void Tk40Verteiler::ValidateAbschnittList(TNLSuperValue* ASender, bool& AValid)
{
    // Connecting elements and sections alternate in this list. Left end, section and right end are
    // the smallest form, hence the count of three. Each further section brings a connection with
    // it, so five entries are two sections.
    TNLListNodeSuperValue* list = GetSVAbschnittList();
    if (list->IsUserChanged() && list->Count() < 3) {
        ASender->StrictError(QStringLiteral("Es muss mindestens ein Abschnitt existieren."));
    } else if (list->Count() < 3) {
        // A rest of one or two entries is cleared first, because adding the three entries behind
        // it would break the alternation.
        if (list->Count() > 0)
            list->Clear();
        list->Add(&TypeOf<Tk40LiAbschlAbschnVerkn>());
        list->Add(&VerAbschnittClass());
        list->Add(&TypeOf<Tk40ReAbschlAbschnVerkn>());
    } else if (list->Count() > 3) {
        if (ASender->CheckAbort({GetSVAbschnittMode()}))
            return;
        if (!GetSVAbschnittMode()->TypedValue()) {
            ASender->StrictError(QStringLiteral("Dieser Verteilertyp kann nicht in Abschnitte aufgeteilt werden."));
            // Deleting the last but one entry keeps the right end in place. Of left end, section,
            // connection, section and right end, index 3 goes first and then index 2, which leaves
            // both ends around the first section.
            while (list->Count() > 3)
                list->Delete(list->Count() - 2);
        }
    }
    AValid = true;
}

Tk40Abschnitt* Tk40Verteiler::InsertAbschnitt(int32_t AIndex, const TypeInfo& AVerknClass)
{
    TNLListNodeSuperValue* list = GetSVAbschnittList();
    // Appending means inserting in front of the right end, so an index equal to the count moves
    // back by one. On an empty list that gives -1, and the method returns null without a change.
    if (AIndex == list->Count())
        --AIndex;
    if (AIndex < 0)
        return nullptr;
    TNLCustomNode* abschnitt = nullptr;
    // Section and connection go in as a pair so that the alternation holds, with sections at odd
    // indexes. In a list of three, index 1 puts the new section before the old one and the
    // connection between them; index 2 puts the connection behind the old section and the new
    // section before the right end.
    if (AIndex % 2 == 1) {
        abschnitt = list->Insert(AIndex, &VerAbschnittClass());
        list->Insert(AIndex + 1, &AVerknClass);
    } else {
        list->Insert(AIndex, &AVerknClass);
        abschnitt = list->Insert(AIndex + 1, &VerAbschnittClass());
    }
    return dynamic_cast<Tk40Abschnitt*>(abschnitt);
}

Tk40Abschnitt* Tk40Verteiler::InsertWinkelAbschnitt(int32_t AIndex)
{
    return InsertAbschnitt(AIndex, TypeOf<Tk40WinkelAbschnVerkn>());
}

Tk40Abschnitt* Tk40Verteiler::InsertVerbindungAbschnitt(int32_t AIndex)
{
    return InsertAbschnitt(AIndex, TypeOf<Tk40VerbindungAbschnVerkn>());
}

void Tk40Verteiler::DeleteAbschnitt(int32_t AIndex)
{
    TNLListNodeSuperValue* list = GetSVAbschnittList();
    const int32_t count = list->Count();
    // The two ends cannot be deleted, nor can the last remaining section; such a call does
    // nothing.
    if (AIndex <= 0 || AIndex + 1 >= count || count <= 3)
        return;
    // A section goes together with one connection, normally the one behind it. The last section
    // has the right end behind it, so deletion starts one entry earlier: in a list of five, index
    // 1 removes entries 1 and 2, index 3 removes 2 and 3. The position is the same in both calls
    // because the rest moves up after the first.
    const int32_t p = AIndex == count - 2 ? AIndex - 1 : AIndex;
    list->Delete(p);
    list->Delete(p);
}

// -- A13 default media of the chambers

bool Tk40Verteiler::GetDefaultKammerTyp(int32_t AKammerIndex, TKammerTyp& AKammerTyp)
{
    // The answer is ktNeutral until something more exact is found, and false means that a value
    // needed for the decision is not valid yet. With no sender at hand, the values are tested with
    // IsInvalid instead of CheckAbort.
    AKammerTyp = TKammerTyp::ktNeutral;
    if (FSVVerwendung->IsInvalid())
        return false;
    // Assigns one medium to chamber 0, one to chamber 1 and one to any other index. Cooling lists
    // its pair the other way round from heating: ktKuehlungRL is in chamber 0, while heating
    // starts with ktHeizungVL.
    auto byIndex = [&](TKammerTyp k0, TKammerTyp k1, TKammerTyp rest) {
        AKammerTyp = AKammerIndex == 0 ? k0 : AKammerIndex == 1 ? k1 : rest;
    };
    using K = TKammerTyp;
    switch (FSVVerwendung->TypedValue()) {
    case VE::veHeizung:
        if (FSVVerteilerTyp->IsInvalid())
            return false;
        // Single chamber and round tube keep ktNeutral for every index, since the pair of heating
        // media needs two chambers.
        if (!VerteilerIn(FSVVerteilerTyp->TypedValue(), {VT::vtEinkammer, VT::vtRundrohr}))
            byIndex(K::ktHeizungVL, K::ktHeizungRL, K::ktNeutral);
        break;
    case VE::veKuehlung:
        byIndex(K::ktKuehlungRL, K::ktKuehlungVL, K::ktNeutral);
        break;
    case VE::veSanitaer:
        if (FSVSanitaerTyp->IsInvalid())
            return false;
        switch (FSVSanitaerTyp->TypedValue()) {
        case TSanitaerTyp::saKaltwasser:
            AKammerTyp = K::ktKaltwasser;
            break;
        case TSanitaerTyp::saWarmwasser:
            AKammerTyp = K::ktWarmwasser;
            break;
        case TSanitaerTyp::saZirkulation:
            byIndex(K::ktWarmwasser, K::ktZirkulation, K::ktNeutral);
            break;
        default:
            break;
        }
        break;
    case VE::veKesselverteiler:
    case VE::veLunox:
        byIndex(K::ktHeizungVL, K::ktHeizungRL, K::ktNeutral);
        break;
    case VE::veSanitaerFix:
        AKammerTyp = K::ktKaltwasser;
        break;
    default:
        break;
    }
    return true;
}

// -- B1, B2 throughputs

void Tk40Verteiler::ValidateMaxDurchsatz(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerwendung, FSVVorekTyp, FSVVerteilerTyp, GetSVWerkstoffTyp()}))
        return;
    TTDBRoot* root = GetTDBRoot();
    // Without a root or a distributor group the maximum is 0, and ValidateSollDurchsatz then
    // limits its target to 0 as well.
    const double max = root && root->VerteilerGrp()
                           ? root->VerteilerGrp()->GetMaxDurchsatz(FSVVerwendung->TypedValue(), FSVVorekTyp->TypedValue(),
                                                                   GetSVWerkstoffTyp()->TypedValue(),
                                                                   FSVVerteilerTyp->TypedValue(), GetApplTyp())
                           : 0;
    GetSVMaxDurchsatz()->SetTypedValue(max);
    AValid = true;
}

void Tk40Verteiler::ValidateSollDurchsatz(TNLSuperValue* ASender, bool& AValid)
{
    TNLSVDouble* soll = GetSVSollDurchsatz();
    // Which way it goes reads the definition's user state: recorded as read, not asked for,
    // since the automatic way must not wait for the definition that its throughput chooses.
    TNLSuperValueHandler::NoteRead(ASender, FSVVerteilerDef);
    if (FSVVerteilerDef->IsUserChanged()) {
        if (ASender->CheckAbort({FSVVerwendung, FSVVorekTyp, FSVVerteilerDef}))
            return;
        // With a definition picked by the user the direction turns round, and the target becomes
        // the throughput of that definition. This does not run in a circle, because
        // ValidateVerteilerDef accepts a user's choice before it asks for any other value.
        soll->SetTypedValue(DefDurchsatz(FSVVerteilerDef->TypedObject()));
    } else {
        if (ASender->CheckAbort({GetSVMaxDurchsatz()}))
            return;
        // The starting value passes through the same limit as an entered one, so a new distributor
        // can also begin below 17.
        if (ASender->IsInit())
            soll->SetTypedValue(17.0);
        const double max = GetSVMaxDurchsatz()->TypedValue();
        if (std::fabs(soll->TypedValue()) <= 1e-12)
            ASender->Info(QStringLiteral("Der Durchsatz ist mit 0 m³/h angegeben."));
        // With a maximum of 25, a target of 30 is cut to 25 and the user is asked, while a target
        // of 20 passes without a message.
        if (CompareValue(soll->TypedValue(), max) > 0) {
            soll->SetTypedValue(max);
            ASender->Question(u"Der Durchsatz ist auf %.0f m³/h begrenzt.\r\nGrößere Verteiler nur auf Anfrage", {max});
        }
    }
    AValid = true;
}

// -- B3 provisional definitions

void Tk40Verteiler::ValidatePreVerteilerDefEnum(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerwendung, FSVVorekTyp, GetSVWerkstoffTyp(), FSVVerteilerTyp}))
        return;
    TTDBRoot* root = GetTDBRoot();
    const TVerteilerDefWSGrp* grp =
        root && root->VerteilerGrp() ? root->VerteilerGrp()->GetVerteilerDefWSGrp(GetSVWerkstoffTyp()->TypedValue()) : nullptr;
    TNLCustomListNode* defs = grp ? grp->GetVerteilerList(FSVVerteilerTyp->TypedValue()) : nullptr;
    // A list that does not exist for this material and kind is a different error from a list in
    // which no definition passes the filters below, which is reported at the end.
    if (!defs)
        throw ESVStrictError(QStringLiteral("Schwerwiegender Fehler: Verteilerdefinitionsliste nicht vorhanden"));
    const TApplicationTyp appl = GetApplTyp();
    const VE v = FSVVerwendung->TypedValue();
    FSVPreVerteilerDefEnum->Clear();
    for (int32_t i = 0; i < defs->GetCount(); ++i) {
        auto* def = dynamic_cast<TVerteilerDef*>(defs->GetItem(i));
        // These are the conditions by which ValidateWerkstoffTypEnum offers a material. The two
        // places have to stay alike, or a material could be offered for which this list ends up
        // empty.
        if (!def || !def->ApplicationTyps().Contains(appl))
            continue;
        if (appl == TApplicationTyp::atKP7 && !def->KORplanVerwendungen().Contains(v))
            continue;
        // The caption contains the throughput, which is why the Vorek kind belongs to the inputs
        // of this list although it filters nothing.
        FSVPreVerteilerDefEnum->Add(def, DefCaption(def));
    }
    if (FSVPreVerteilerDefEnum->GetCount() == 0)
        throw ESVStrictError(QStringLiteral("Verteiler Auswahlliste ist leer."));
    AValid = true;
}

// -- B4 to B6 pressures

void Tk40Verteiler::ValidateMaxPruefdruck(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerwendung, FSVVorekTyp, FSVPreVerteilerDefEnum, GetSVSollDurchsatz()}))
        return;
    const double soll = GetSVSollDurchsatz()->TypedValue();
    const VE v = FSVVerwendung->TypedValue();
    const TApplicationTyp appl = GetApplTyp();
    double best = 1000000;
    double result = 0;
    for (int32_t i = 0; i < FSVPreVerteilerDefEnum->GetCount(); ++i) {
        TVerteilerDef* def = FSVPreVerteilerDefEnum->TypedItems(i)->GetTypedObject();
        if (!def)
            continue;
        const double f = DefDurchsatz(def);
        // Definitions that cannot carry the target throughput take no part; if none is left, the
        // result stays 0.
        if (CompareValue(f, soll) < 0)
            continue;
        const double d = f - soll;
        if (d > best)
            continue;
        best = d;
        // Two limits apply to a definition: its own highest test pressure, and the test pressure
        // that belongs to its highest operating pressure in this application. The lower one
        // counts, so 10 and 8 give 8.
        const double p =
            std::min(def->MaxPruefdruck(), TTDBRoot::BetriebsDruckToPruefdruck(def->GetMaxBetriebsdruck(appl), v));
        if (p > result)
            result = p;
    }
    GetSVMaxPruefdruck()->SetTypedValue(result);
    AValid = true;
}

void Tk40Verteiler::ValidateBetriebsdruck(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerwendung, GetSVMaxPruefdruck()}))
        return;
    TNLSVDouble* betrieb = GetSVBetriebsdruck();
    const VE v = FSVVerwendung->TypedValue();
    // Cutting off the decimals keeps the value within the limit: 7.8 allows 7, where rounding
    // would allow 8.
    const double m = std::trunc(TTDBRoot::PruefdruckToBetriebsDruck(GetSVMaxPruefdruck()->TypedValue(), v));
    // Automatic mode starts from the usual value on each run, 10 bar for both sanitary uses and 6
    // bar for the others. A value that had to be lowered earlier thus comes back once the limit
    // allows it.
    if (betrieb->AutoMode())
        betrieb->SetTypedValue(VerwendungIn(v, {VE::veSanitaer, VE::veSanitaerFix}) ? 10.0 : 6.0);
    if (m < betrieb->TypedValue()) {
        // Read before the assignment, so the message fits the way the refused value came about.
        // With a limit of 5, an entered 8 is reported as limited and an automatic 6 as lowered;
        // both end at 5.
        const bool user = betrieb->IsUserChanged();
        betrieb->SetTypedValue(m);
        ASender->Question(user ? u"Der Betriebsdruck ist auf maximal %.0f bar begrenzt."
                               : u"Der Betriebsdruck muss auf %.0f bar verringert werden.",
                          {m});
    }
    AValid = true;
}

// Derived from the operating pressure after ValidateBetriebsdruck has limited it.
// ValidateDefaultVerDef makes the same conversion for itself, so both must use the same use and
// pressure.
void Tk40Verteiler::ValidatePruefdruck(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerwendung, GetSVBetriebsdruck()}))
        return;
    GetSVPruefdruck()->SetTypedValue(
        TTDBRoot::BetriebsDruckToPruefdruck(GetSVBetriebsdruck()->TypedValue(), FSVVerwendung->TypedValue()));
    AValid = true;
}

// -- B7 fitting definitions

void Tk40Verteiler::ValidateVerteilerDefEnum(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVPreVerteilerDefEnum, GetSVBetriebsdruck(), GetSVPruefdruck()}))
        return;
    const double betrieb = GetSVBetriebsdruck()->TypedValue();
    const double pruef = GetSVPruefdruck()->TypedValue();
    // The operating pressure a definition allows is that of the product's application, as for
    // the highest test pressure: the planning program's limit would leave the other
    // applications without a definition for a pressure the distributor accepted.
    const TApplicationTyp appl = GetApplTyp();
    constexpr double tol = 1e-4;
    FSVVerteilerDefEnum->Clear();
    for (int32_t i = 0; i < FSVPreVerteilerDefEnum->GetCount(); ++i) {
        TNLSVLinkEnumItem<TVerteilerDef>* item = FSVPreVerteilerDefEnum->TypedItems(i);
        TVerteilerDef* def = item->GetTypedObject();
        // A definition covers the test pressures above its minimum up to and including its
        // maximum, with a small tolerance at both ends. For the limits 6 and 10, a pressure of 10
        // fits and 6 does not, so of two ranges that meet at 6 just the lower one offers it.
        if (!def || pruef > def->MaxPruefdruck() + tol || betrieb > def->GetMaxBetriebsdruck(appl) + tol
            || pruef <= def->MinPruefdruck() + tol)
            continue;
        FSVVerteilerDefEnum->Add(def, item->GetName());
    }
    // An empty list is accepted here; ValidateVerteilerDef reports it when it has to choose from
    // it.
    AValid = true;
}

// -- B8 automatic size

void Tk40Verteiler::ValidateDefaultVerDef(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerDefAutoMode, FSVVerwendung, FSVVorekTyp, FSVPreVerteilerDefEnum, GetSVSollDurchsatz()}))
        return;
    if (ASender->CheckAbort({GetSVBetriebsdruck()}))
        return;
    const double soll = GetSVSollDurchsatz()->TypedValue();
    const double t = TTDBRoot::BetriebsDruckToPruefdruck(GetSVBetriebsdruck()->TypedValue(), FSVVerwendung->TypedValue());
    double best = 1000000;
    TVerteilerDef* chosen = nullptr;
    const int32_t n = FSVPreVerteilerDefEnum->GetCount();
    for (int32_t i = 0; i < n; ++i) {
        TVerteilerDef* def = FSVPreVerteilerDefEnum->TypedItems(i)->GetTypedObject();
        if (!def)
            continue;
        const double f = DefDurchsatz(def);
        // Left out are definitions with too little throughput, with a maximum test pressure below
        // the required one, or with a minimum that the required pressure does not exceed. The
        // pressure range is thus open at its lower end, as in ValidateVerteilerDefEnum.
        if (CompareValue(f, soll) < 0 || CompareValue(def->MaxPruefdruck(), t) < 0 || CompareValue(def->MinPruefdruck(), t) >= 0)
            continue;
        // The smallest surplus wins: for a target of 17, sizes of 20 and 25 leave 3 and 8, so 20
        // is chosen. A later entry has to be better by more than 0.001, so among equal ones the
        // first in the list stays.
        if (f - soll < best - 0.001) {
            best = f - soll;
            chosen = def;
        }
    }
    // When nothing fits, the last entry of the provisional list is taken without testing it
    // against the conditions above.
    if (!chosen && n > 0)
        chosen = FSVPreVerteilerDefEnum->TypedItems(n - 1)->GetTypedObject();
    if (!chosen)
        ASender->Question(QStringLiteral("Es konnte keine geeignete Verteilergröße ermittelt werden."));
    FSVDefaultVerDef->SetTypedObject(chosen);
    AValid = true;
}

// -- B9, B10 the chosen definition

void Tk40Verteiler::ValidateVerDefAutoMode(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVIsFixAbstand}))
        return;
    // A new automatic size is wanted while the definition is automatic, and also after the user
    // has changed the operating pressure or the target throughput.
    const bool a = FSVVerteilerDef->AutoMode() || GetSVBetriebsdruck()->IsUserChanged() || GetSVSollDurchsatz()->IsUserChanged();
    if (FSVIsFixAbstand->TypedValue()) {
        FSVVerDefAutoMode->SetTypedValue(a);
    } else {
        // Without fixed spacing, a single nozzle already ends automatic sizing, and
        // ValidateVerteilerDef then stays as close as it can to the present size. The kinds with
        // fixed spacing are not held back by their nozzles.
        int32_t anzahl = 0;
        if (!ValidGetStutzenAnzahl(ASender, anzahl))
            return;
        FSVVerDefAutoMode->SetTypedValue(a && anzahl == 0);
    }
    AValid = true;
}

void Tk40Verteiler::ValidateVerteilerDef(TNLSuperValue* ASender, bool& AValid)
{
    // A user's choice is accepted before any other value is asked for. The order matters:
    // ValidateSollDurchsatz waits for the definition in this case, and the list of fitting
    // definitions depends on that throughput through the pressures, so asking for the list first
    // would close a circle.
    if (FSVVerteilerDef->IsUserChanged()) {
        AValid = true;
        return;
    }
    if (ASender->CheckAbort({FSVVerteilerDefEnum, FSVVerDefAutoMode}))
        return;
    if (FSVVerteilerDefEnum->GetCount() == 0)
        throw ESVStrictError(QStringLiteral("Verteiler Auswahlliste ist leer."));
    TVerteilerDef* candidate = nullptr;
    if (FSVVerDefAutoMode->TypedValue()) {
        if (ASender->CheckAbort({FSVDefaultVerDef}))
            return;
        // Has to be set explicitly, because a change of pressure or throughput can start automatic
        // sizing while the definition itself is still a manual one.
        FSVVerteilerDef->SetAutoMode(true);
        candidate = FSVDefaultVerDef->TypedObject();
    } else {
        TVerteilerDef* current = FSVVerteilerDef->TypedObject();
        const int32_t w = current ? current->Wert() : -1;
        const int32_t s = current ? current->SubWert() : -1;
        // Looks for the present size by value and sub value instead of by pointer, so a definition
        // of the same size is found even if it is another object, as after a change of material.
        for (int32_t i = 0; i < FSVVerteilerDefEnum->GetCount() && !candidate; ++i) {
            TVerteilerDef* def = FSVVerteilerDefEnum->TypedItems(i)->GetTypedObject();
            if (def && def->Wert() == w && def->SubWert() == s)
                candidate = def;
        }
        int64_t best = 1000000;
        if (!candidate) {
            // If the same size is not on offer, the nearest value wins, the sub value is ignored
            // and the earlier entry wins a tie. Coming from 100 with 80 and 125 on offer, the
            // differences are 20 and 25, so 80 is taken. Without a present definition the search
            // starts from -1 and so prefers small sizes.
            for (int32_t i = 0; i < FSVVerteilerDefEnum->GetCount(); ++i) {
                TVerteilerDef* def = FSVVerteilerDefEnum->TypedItems(i)->GetTypedObject();
                if (!def)
                    continue;
                const int64_t d = std::llabs(int64_t(def->Wert()) - w);
                if (d < best) {
                    best = d;
                    candidate = def;
                }
            }
        }
    }
    if (!candidate)
        throw ESVStrictError(QStringLiteral("Es konnte keine geeignete Verteilerdefinition ermittelt werden.\r\n"
                                            "Bitte ändern Sie den Werkstofftyp bzw. Verteilertyp ab."));
    // A manual definition that stays the same is not assigned again, whereas in automatic mode the
    // assignment is made on each run.
    if (FSVVerteilerDef->AutoMode() || candidate != FSVVerteilerDef->TypedObject())
        FSVVerteilerDef->SetTypedObject(candidate);
    AValid = true;
}

// -- B11 highlight of the automatic size

void Tk40Verteiler::ValidateVerDefEnumEnabled(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerwendung, FSVVerteilerDefEnum, FSVDefaultVerDef}))
        return;
    TVerteilerDef* def = FSVDefaultVerDef->TypedObject();
    // The default is picked from the provisional list and can therefore be missing from the list
    // of fitting definitions; no entry is marked then.
    if (def && VerwendungIn(FSVVerwendung->TypedValue(), {VE::veHeizung, VE::veKuehlung, VE::veSanitaer}))
        if (TNLSVLinkEnumItem<TVerteilerDef>* item = FSVVerteilerDefEnum->GetItemByValue(def)) {
            item->SetFontStyles(TFontStyles{TFontStyle::fsBold});
            item->SetFontColor(ListEntryColor(0xFF0000));
        }
    AValid = true;
}

// -- B12 values that follow the definition

void Tk40Verteiler::ValidateIstDurchsatz(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerteilerDef, FSVVerwendung, FSVVorekTyp}))
        return;
    // Shows what the chosen size can carry, not what was asked for: a target of 17 met by a size
    // of 20 gives 20.
    GetSVIstDurchsatz()->SetTypedValue(DefDurchsatz(FSVVerteilerDef->TypedObject()));
    AValid = true;
}

void Tk40Verteiler::ValidateCustomVerteilerDef(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerteilerDef}))
        return;
    // The inherited value mirrors FSVVerteilerDef and is written only when the two differ.
    if (GetSVCustomVerteilerDef()->TypedObject() != FSVVerteilerDef->TypedObject())
        GetSVCustomVerteilerDef()->SetTypedObject(FSVVerteilerDef->TypedObject());
    AValid = true;
}

void Tk40Verteiler::ValidateDimWert(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerteilerDef}))
        return;
    TVerteilerDef* def = FSVVerteilerDef->TypedObject();
    // The size as the definition states it, without the rounding of GetDimension: 83 stays 83
    // here.
    GetSVDimWert()->SetTypedValue(def ? def->Wert() : 0);
    AValid = true;
}

// -- B13 chamber tube types

void Tk40Verteiler::ValidateKammerRohrTypEnum(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({GetSVWerkstoffTyp(), FSVVerteilerTyp}))
        return;
    const bool rund = GetSVWerkstoffTyp()->TypedValue() == TWerkstoffTyp::wsStahl && IsRundrohrTyp(FSVVerteilerTyp->TypedValue());
    // Test pressure and definition are needed for steel round tubes alone. Other distributors get
    // an empty, hidden list without waiting for the choice of a definition.
    if (rund && ASender->CheckAbort({GetSVPruefdruck(), FSVVerteilerDef}))
        return;
    FSVKammerRohrTypEnum->Clear();
    FSVKammerRohrTypEnum->SetVisible(rund);
    if (rund) {
        static const struct {
            TRohrTyp typ;
            const char16_t* text;
        } rohre[] = {
            {TRohrTyp::rtGeschNormalwSiederohr, u"geschweißtes Siederohr\r\nEN 10 217-1"},
            {TRohrTyp::rtNahtlNormalwSiederohr, u"nahtloses Siederohr\r\nEN 10 216-1"},
            {TRohrTyp::rtNahtlNormalwKesselrohr, u"nahtloses Kesselrohr\r\nEN 10 216-2"},
            {TRohrTyp::rtNahtlStarkwKesselrohr, u"nahtloses starkwandiges Kesselrohr\r\nEN 10 216-2"},
        };
        TVerteilerDef* def = FSVVerteilerDef->TypedObject();
        // A tube type is offered if the definition has an execution for it at the present test
        // pressure. ValidateVerteilerAusf repeats this lookup with the chosen type, so an offered
        // type leads to an execution as long as pressure and definition stay the same.
        for (const auto& r : rohre)
            if (def && def->FindVerteilerAusf(GetSVPruefdruck()->TypedValue(), r.typ))
                FSVKammerRohrTypEnum->Add(r.typ, QString::fromUtf16(r.text));
    }
    AValid = true;
}

void Tk40Verteiler::ValidateKammerRohrTyp(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({GetSVWerkstoffTyp(), FSVVerteilerTyp, FSVKammerRohrTypEnum}))
        return;
    const bool rund = GetSVWerkstoffTyp()->TypedValue() == TWerkstoffTyp::wsStahl && IsRundrohrTyp(FSVVerteilerTyp->TypedValue());
    if (!rund) {
        FSVKammerRohrTyp->SetTypedValue(TRohrTyp::rtNone);
    } else if (!FSVKammerRohrTypEnum->Contain(FSVKammerRohrTyp->TypedValue())) {
        // The old type is kept for the message. Replacing rtNone is a first choice and stays
        // silent, while the loss of a real type is put to the user. An empty list gives rtNone as
        // the new type.
        const TRohrTyp alt = FSVKammerRohrTyp->TypedValue();
        const TRohrTyp neu = FSVKammerRohrTypEnum->GetCount() == 0 ? TRohrTyp::rtNone : FSVKammerRohrTypEnum->GetTypedValue(0);
        FSVKammerRohrTyp->SetTypedValue(neu);
        if (alt != TRohrTyp::rtNone)
            ASender->Question(u"Der Rohrtyp \"%s\" ist für diesen Verteiler nicht möglich.Bei Bestätigung wird der Typ \"%s\" "
                              u"gewählt.",
                              {RohrTypText(alt), RohrTypText(neu)});
    }
    AValid = true;
}

// -- B14, B15 execution and chambers

void Tk40Verteiler::ValidateVerteilerAusf(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerteilerTyp, FSVVerteilerDef, GetSVPruefdruck()}))
        return;
    const bool rund = IsRundrohrTyp(FSVVerteilerTyp->TypedValue());
    // The tube type is a further input for round tubes alone, because just their lookup uses it.
    if (rund && ASender->CheckAbort({FSVKammerRohrTyp}))
        return;
    TVerteilerDef* def = FSVVerteilerDef->TypedObject();
    TVerteilerAusf* ausf = nullptr;
    if (def) {
        const double pruef = GetSVPruefdruck()->TypedValue();
        bool zuganker = false;
        // Round tubes are found by test pressure and tube type, the other kinds by test pressure
        // with zamAuto. What the call leaves in zuganker is not read afterwards.
        ausf = rund ? def->FindVerteilerAusf(pruef, FSVKammerRohrTyp->TypedValue())
                    : def->FindVerteilerAusf(pruef, TZugankerMode::zamAuto, zuganker);
    }
    // A missing definition ends here as well. The execution then stays not valid, and values that
    // wait for it, such as the default chamber count, stop too.
    if (!ausf) {
        ASender->StrictError(QStringLiteral("Verteilerausführung kann nicht ermittelt werden."));
        return;
    }
    FSVVerteilerAusf->SetTypedObject(ausf);
    AValid = true;
}

void Tk40Verteiler::ValidateDefaultKammerCount(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerteilerAusf}))
        return;
    TVerteilerAusf* ausf = FSVVerteilerAusf->TypedObject();
    // The count is taken from the execution and not from the kind; without an execution or without
    // its chamber list it is 0.
    GetSVDefaultKammerCount()->SetTypedValue(ausf && ausf->KammerDefList() ? ausf->KammerDefList()->GetCount() : 0);
    AValid = true;
}

void Tk40Verteiler::ValidateKammerList(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVVerteilerTyp}))
        return;
    TNLListNodeSuperValue* list = GetSVKammerList();
    // A chamber list of the user's own is possible for vtDoppelkammer, vtTypQ and vtRundrohrQ. Any
    // other kind puts the list back into automatic mode, which hands the validation to the base
    // class; a manual list is accepted as it stands.
    if (!VerteilerIn(FSVVerteilerTyp->TypedValue(), {VT::vtDoppelkammer, VT::vtTypQ, VT::vtRundrohrQ}))
        list->SetAutoMode(true);
    if (list->AutoMode()) {
        Tk40Product::ValidateKammerList(ASender, AValid);
        return;
    }
    AValid = true;
}

// -- reading the definition

bool Tk40Verteiler::ValidGetVerteilerDef(TVerteilerDef*& AVerteilerDef) const
{
    // Keeps two cases apart: false means that the definition is not known yet, true with null that
    // there is none. A caller has to test both the result and the pointer.
    AVerteilerDef = nullptr;
    if (FSVVerteilerDef->IsInvalid())
        return false;
    AVerteilerDef = FSVVerteilerDef->TypedObject();
    return true;
}

bool Tk40Verteiler::ValidGetVerteilerTyp(TVerteilerTyp& AVerteilerTyp)
{
    AVerteilerTyp = VT::vtNone;
    TVerteilerDef* def = nullptr;
    if (!ValidGetVerteilerDef(def))
        return false;
    // The kind comes from the definition and not from FSVVerteilerTyp, so it belongs to the data
    // in use. Without a definition the answer is vtNone and still true.
    AVerteilerTyp = def ? def->VerteilerTyp() : VT::vtNone;
    return true;
}

namespace {
// Common frame of the four size limits below. It turns the chamber index into the index inside the
// definition and lets AValue read the limit there. Unlike in ValidGetVerteilerDef, a missing
// definition gives false, with ADimWert at 0, so a caller must not take that 0 for a limit.
template<class F>
bool DimWertOf(Tk40Verteiler* AVerteiler, int32_t AKammerIndex, int32_t& ADimWert, F AValue)
{
    ADimWert = 0;
    TVerteilerDef* def = nullptr;
    int32_t defIndex = 0;
    if (!AVerteiler->ValidGetVerteilerDef(def) || !def || !AVerteiler->ValidGetKammerDefIndex(AKammerIndex, defIndex))
        return false;
    ADimWert = AValue(def, defIndex);
    return true;
}
} // namespace

bool Tk40Verteiler::ValidGetMaxDimWertHigh(TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert)
{
    return DimWertOf(this, AKammerIndex, ADimWert, [&](TVerteilerDef* d, int32_t i) { return d->GetMaxDimWertHigh(ASide, i); });
}

bool Tk40Verteiler::ValidGetMaxDimWertMidd(TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert)
{
    return DimWertOf(this, AKammerIndex, ADimWert, [&](TVerteilerDef* d, int32_t i) { return d->GetMaxDimWertMidd(ASide, i); });
}

bool Tk40Verteiler::ValidGetMaxDimWertLow(TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert)
{
    return DimWertOf(this, AKammerIndex, ADimWert, [&](TVerteilerDef* d, int32_t i) { return d->GetMaxDimWertLow(ASide, i); });
}

bool Tk40Verteiler::ValidGetMinDimWert(TNLSide ASide, int32_t AKammerIndex, int32_t& ADimWert)
{
    return DimWertOf(this, AKammerIndex, ADimWert, [&](TVerteilerDef* d, int32_t i) { return d->GetMinDimWert(ASide, i); });
}

bool Tk40Verteiler::ValidGetAussenReduzieren(TNLSide ASide, bool& AReduzieren)
{
    AReduzieren = false;
    TVerteilerDef* def = nullptr;
    if (!ValidGetVerteilerDef(def))
        return false;
    // A missing definition is an answer here and not a reason to wait: the result is true and
    // AReduzieren stays false.
    AReduzieren = def && def->GetAussenReduzieren(ASide);
    return true;
}

bool Tk40Verteiler::ValidGetKammerVerIntf(int32_t AIndex, Ik40KammerVer*& AKammerVer)
{
    AKammerVer = nullptr;
    Ik40Kammer* kammer = nullptr;
    if (!ValidGetKammerIntf(AIndex, kammer))
        return false;
    // A true result just says that the chamber lookup worked. The pointer is null if the chamber
    // does not offer this interface, so it has to be tested too.
    AKammerVer = dynamic_cast<Ik40KammerVer*>(kammer);
    return true;
}

bool Tk40Verteiler::ValidGetKammerVerbindungIntf(int32_t AKammerIndex, Ik40KammerVerbindung*& AKammerVerbindung) const
{
    AKammerVerbindung = nullptr;
    Tk40Kammer* kammer = nullptr;
    if (!ValidGetKammer(AKammerIndex, kammer))
        return false;
    auto* ver = dynamic_cast<Tk40KammerVer*>(kammer);
    // The cast gives null in two cases. No chamber at all is a valid answer without a connection
    // and returns true; a chamber of another class returns false.
    if (!ver)
        return kammer == nullptr;
    if (ver->SVKammerVerbindung()->IsInvalid())
        return false;
    AKammerVerbindung = ver->SVKammerVerbindung()->TypedObject();
    return true;
}

// -- registration

namespace {
// Sets the caption with an empty second text and hands the entry back for further attributes. The
// entry passed in may be a temporary, so the returned reference should be used within the same
// statement, as the chained calls below do.
template<class B> B& VerteilerCaption(B&& p, QStringView caption)
{
    return p.template Attr<CaptionAttribute>(caption, u"");
}
} // namespace

NL_REGISTER_CLASS(Tk40Verteiler, "K40.Verteiler")
{
    using C = Tk40Verteiler;
    // The fields are entered under their member names, the properties further down under names
    // without the leading F. These names are plain text that the compiler does not compare with
    // the member, so a renamed member needs its string changed by hand.
    c.Field(u"FSVVerwendungEnum", &C::FSVVerwendungEnum).IO();
    c.Field(u"FSVVerwendung", &C::FSVVerwendung).IO();
    c.Field(u"FSVSanitaerTypEnum", &C::FSVSanitaerTypEnum).IO();
    c.Field(u"FSVSanitaerTyp", &C::FSVSanitaerTyp).IO();
    c.Field(u"FSVVerteilerTypEnum", &C::FSVVerteilerTypEnum).IO();
    c.Field(u"FSVVerteilerTyp", &C::FSVVerteilerTyp).IO();
    c.Field(u"FSVIsFixAbstand", &C::FSVIsFixAbstand).IO();
    c.Field(u"FSVIsFerno", &C::FSVIsFerno).IO();
    c.Field(u"FSVIsMorvi", &C::FSVIsMorvi).IO();
    c.Field(u"FSVIsCalvex", &C::FSVIsCalvex).IO();
    c.Field(u"FSVIsLiegend", &C::FSVIsLiegend).IO();
    c.Field(u"FSVIsVorek", &C::FSVIsVorek).IO();
    c.Field(u"FSVLunoxTyp", &C::FSVLunoxTyp).IO();
    c.Field(u"FSVLunoxAbgangTyp", &C::FSVLunoxAbgangTyp).IO();
    c.Field(u"FSVLunoxAnschlussDurchm", &C::FSVLunoxAnschlussDurchm).IO();
    c.Field(u"FSVVorekTyp", &C::FSVVorekTyp).IO();
    c.Field(u"FSVKammerRohrTypEnum", &C::FSVKammerRohrTypEnum).IO();
    c.Field(u"FSVKammerRohrTyp", &C::FSVKammerRohrTyp).IO();
    c.Field(u"FSVVerDefAutoMode", &C::FSVVerDefAutoMode).IO();
    c.Field(u"FSVPreVerteilerDefEnum", &C::FSVPreVerteilerDefEnum).IO();
    c.Field(u"FSVVerteilerDefEnum", &C::FSVVerteilerDefEnum).IO();
    c.Field(u"FSVDefaultVerDef", &C::FSVDefaultVerDef).IO();
    c.Field(u"FSVVerteilerDef", &C::FSVVerteilerDef).IO();
    c.Field(u"FSVVerDefEnumEnabled", &C::FSVVerDefEnumEnabled).IO();
    c.Field(u"FSVVerteilerAusf", &C::FSVVerteilerAusf).IO();
    c.Field(u"FSVOberflaecheTypEnum", &C::FSVOberflaecheTypEnum).IO();
    c.Field(u"FSVDefaultOberflaecheTyp", &C::FSVDefaultOberflaecheTyp).IO();
    c.Field(u"FSVOberflaecheTyp", &C::FSVOberflaecheTyp).IO();
    c.Field(u"FSVKammerIndexDefaultMode", &C::FSVKammerIndexDefaultMode).IO();
    c.Field(u"FSVSBAusfuehrung", &C::FSVSBAusfuehrung).IO();
    c.Field(u"FSVTypQMontageAbstand", &C::FSVTypQMontageAbstand).IO();
    c.Field(u"FVerIsolierung", &C::FVerIsolierung).IO();
    c.Field(u"FSpindelHoeheGrp", &C::FSpindelHoeheGrp).IO();
    VerteilerCaption(c.Property(u"SVVerwendungEnum", &C::GetSVVerwendungEnum), u"Produktgruppe");
    VerteilerCaption(c.Property(u"SVVerwendung", &C::GetSVVerwendung), u"Produktgruppe").Attr<EditAttribute>(10);
    VerteilerCaption(c.Property(u"SVSanitaerTypEnum", &C::GetSVSanitaerTypEnum), u"Sanitaerausführung");
    VerteilerCaption(c.Property(u"SVSanitaerTyp", &C::GetSVSanitaerTyp), u"Sanitaerausführung").Attr<EditAttribute>(20);
    VerteilerCaption(c.Property(u"SVVerteilerTypEnum", &C::GetSVVerteilerTypEnum), u"Verteilertyp");
    VerteilerCaption(c.Property(u"SVVerteilerTyp", &C::GetSVVerteilerTyp), u"Verteilertyp").Attr<EditAttribute>(30);
    VerteilerCaption(c.Property(u"SVIsFixAbstand", &C::GetSVIsFixAbstand), u"Ist Fixabstand").Attr<EditAttribute>(40);
    VerteilerCaption(c.Property(u"SVIsFerno", &C::GetSVIsFerno), u"Ist FERNO").Attr<EditAttribute>(41);
    VerteilerCaption(c.Property(u"SVIsMorvi", &C::GetSVIsMorvi), u"Ist MORVI").Attr<EditAttribute>(42);
    VerteilerCaption(c.Property(u"SVIsCalvex", &C::GetSVIsCalvex), u"Ist Calvex").Attr<EditAttribute>(43);
    c.Property(u"SVIsLiegend", &C::GetSVIsLiegend);
    c.Property(u"SVIsVorek", &C::GetSVIsVorek);
    VerteilerCaption(c.Property(u"SVLunoxTyp", &C::GetSVLunoxTyp), u"LUNOX Typ").Attr<EditAttribute>(50);
    VerteilerCaption(c.Property(u"SVLunoxAbgangTyp", &C::GetSVLunoxAbgangTyp), u"LUNOX Abgang Typ").Attr<EditAttribute>(51);
    VerteilerCaption(c.Property(u"SVLunoxAnschlussDurchm", &C::GetSVLunoxAnschlussDurchm), u"Lunox Anschlussdurchm.")
        .Attr<EditAttribute>(52);
    VerteilerCaption(c.Property(u"SVVorekTyp", &C::GetSVVorekTyp), u"VorekTyp").Attr<EditAttribute>(60);
    VerteilerCaption(c.Property(u"SVKammerRohrTypEnum", &C::GetSVKammerRohrTypEnum), u"Kammerrohrtyp").Attr<EditAttribute>(70);
    VerteilerCaption(c.Property(u"SVKammerRohrTyp", &C::GetSVKammerRohrTyp), u"Kammerrohrtyp").Attr<EditAttribute>(71);
    c.Property(u"SVVerDefAutoMode", &C::GetSVVerDefAutoMode).Attr<EditAttribute>(80);
    VerteilerCaption(c.Property(u"SVPreVerteilerDefEnum", &C::GetSVPreVerteilerDefEnum),
                     u"Vorläufige Liste der Verteilerdefinitionen");
    VerteilerCaption(c.Property(u"SVVerteilerDefEnum", &C::GetSVVerteilerDefEnum), u"Liste der Verteilerdefinitionen");
    VerteilerCaption(c.Property(u"SVDefaultVerDef", &C::GetSVDefaultVerDef), u"Vorgabe Verteilerdefinition")
        .Attr<EditAttribute>(90);
    VerteilerCaption(c.Property(u"SVVerteilerDef", &C::GetSVVerteilerDefLink), u"Verteilerdefinition").Attr<EditAttribute>(91);
    c.Property(u"SVVerDefEnumEnabled", &C::GetSVVerDefEnumEnabled);
    VerteilerCaption(c.Property(u"SVVerteilerAusf", &C::GetSVVerteilerAusf), u"Verteilerausführung").Attr<EditAttribute>(92);
    VerteilerCaption(c.Property(u"SVOberflaecheTypEnum", &C::GetSVOberflaecheTypEnum), u"Oberfläche");
    c.Property(u"SVDefaultOberflaecheTyp", &C::GetSVDefaultOberflaecheTyp).Attr<EditAttribute>(100);
    VerteilerCaption(c.Property(u"SVOberflaecheTyp", &C::GetSVOberflaecheTyp), u"Oberfläche").Attr<EditAttribute>(101);
    c.Property(u"SVKammerIndexDefaultMode", &C::GetSVKammerIndexDefaultMode);
    c.Property(u"SVSBAusfuehrung", &C::GetSVSBAusfuehrung).Attr<EditAttribute>(110);
    c.Property(u"SVTypQMontageAbstand", &C::GetSVTypQMontageAbstand).Attr<EditAttribute>(111);
    // From here on the properties lead to lists, sections and groups that belong to the
    // distributor's structure and not to single values, so they are marked read-only.
    VerteilerCaption(c.Property(u"VerAbschnittList", &C::VerAbschnittList), u"Abschnittliste").Attr<ReadOnlyAttribute>();
    c.Property(u"FirstVerAbschnitt", &C::FirstVerAbschnitt).Attr<ReadOnlyAttribute>();
    c.Property(u"LastVerAbschnitt", &C::LastVerAbschnitt).Attr<ReadOnlyAttribute>();
    c.Property(u"VerIsolierung", &C::VerIsolierung).Attr<ReadOnlyAttribute>();
    c.Property(u"SpindelHoeheGrp", &C::SpindelHoeheGrp).Attr<ReadOnlyAttribute>();
}

void RegisterTypesOfTk40Verteiler() { TypeOf<Tk40Verteiler>(); }

} // namespace k40
