/*
 * Configures, draws and describes one hydraulic separator. Its state is a set of dependent values:
 * material and flow lead to the kind, the kind to the list of sizes, and list and flow to the
 * definition, from which pressure limits, nozzle height and nominal pressures follow. What the
 * user changed last decides the direction, since a flow picks a size while a picked size sets the
 * flow. The whole separator is drawn lying along x and turned upright at the end.
 * AfterConstruction has to create the values before the rules and outputs can use them.
 */
#include "k40/hys/Tk40HYS.h"

#include "k40/abschnitt/Tk40AbschlussAbschnVerkn.h"
#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "nlib/occ/Tk40GraphicData3D.h"
#include "k40/intf/Ik40Stutzen.h"
#include "k40/intf/Ik40StutzenSegment.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/math/TNLRect2d.h"
#include "nlib/math/TNLMatrix33.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "tdb40/types/Tk40GraphicData2D.h"
#include "k40/abschnitt/Tk40HYSAbschnitt.h"
#include "k40/abschnitt/Tk40HYSAbschnittList.h"
#include "k40/intf/Ik40AuTxtParameter.h"
#include "k40/intf/Ik40Modul.h"
#include "k40/hys/TK40HYSIsolierung.h"
#include "k40/kammer/Tk40KammerListHYS.h"
#include "k40/hys/Tk40HYSKonsoleGrp.h"
#include "k40/konsole/Tk40KonsoleGrp.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/stutzen/Tk40HYSAutoStutzen.h"
#include "k40/stutzen/Tk40StutzenSummen.h"
#include "k40/stutzensegment/Tk40StuAbschluss.h"
#include "nlib/core/ESuperValue.h"
#include "nlib/core/RttiHooks.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/UITypes.h"
#include "nlib/graphics/TNLStyleSheet.h"
#include "nlib/graphics/TTDB40StyleSheet.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40HYSDefGrp.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"


#include <cmath>
#include <utility>

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace k40 {

namespace {

// The order matters twice: ValidateHYSTypEnum lists the kinds in it, and ValidateHYSTyp takes the
// first permitted one when the current kind no longer fits.
constexpr THYSTyp kHYSTypen[] = {THYSTyp::hysKlein, THYSTyp::hysVierkant, THYSTyp::hysVierkantROe, THYSTyp::hysRund,
                                 THYSTyp::hysRundROe};

// Decides whether a separator has a nominal pressure. For hysKlein and hysNone the nominal
// pressure rules fall back to pnNone and the property is hidden.
bool HYSIsGross(THYSTyp ATyp)
{
    return ATyp == THYSTyp::hysVierkant || ATyp == THYSTyp::hysVierkantROe || ATyp == THYSTyp::hysRund ||
           ATyp == THYSTyp::hysRundROe;
}

/// The definitions of a kind's list as separator definitions, in list order.
template<class F> void ForEachHYSDef(TNLCustomListNode* AList, F&& AVisit)
{
    // A missing list counts as an empty one, so callers may pass the result of a failed lookup.
    if (!AList)
        return;
    for (int32_t i = 0; i < AList->GetCount(); ++i)
        if (auto* def = dynamic_cast<THYSDef*>(AList->GetItem(i)))
            AVisit(def);
}

/// The kind's text: its range of type numbers (the size keys of the kind's definitions in the
/// catalogue), the round kinds with "Ø" after each number, the kinds with a cleaning opening
/// with a second line. Without definitions the kind's plain name.
QString HYSTypEnumText(THYSTyp ATyp, TNLCustomListNode* AList)
{
    // The range comes from the first and last entry in list order, not from a minimum and maximum.
    // Sizes 80, 120 and 160 give "Typ 80 bis 160", or "Typ 80Ø bis 160Ø" for a round kind; a
    // single size gives "Typ 80". Definitions not meant for atKP7 do not count.
    QList<int32_t> werte;
    ForEachHYSDef(AList, [&](THYSDef* def) {
        if (def->ApplicationTyps().Contains(TApplicationTyp::atKP7))
            werte << def->Wert();
    });
    if (werte.isEmpty())
        return HYSTypText(ATyp);
    const bool rund = ATyp == THYSTyp::hysRund || ATyp == THYSTyp::hysRundROe;
    auto nummer = [rund](int32_t AWert) { return QString::number(AWert) + (rund ? u"Ø"_s : QString()); };
    QString text = u"Typ "_s + nummer(werte.first());
    if (werte.size() > 1)
        text += (ATyp == THYSTyp::hysKlein ? u" und "_s : u" bis "_s) + nummer(werte.last());
    if (ATyp == THYSTyp::hysVierkantROe || ATyp == THYSTyp::hysRundROe)
        text += u"\r\nmit Reinigungsöffnung"_s;
    return text;
}

// Ends a rule by storing its result and marking it valid in one step. The cast is unchecked, so V
// must be the real type of the value whose rule is running.
template<class V, class T> void HYSSet(TNLSuperValue* ASender, bool& AValid, T AValue)
{
    static_cast<V*>(ASender)->SetTypedValue(AValue);
    AValid = true;
}

/// The caption of the current item of an enumerated value; empty when it holds none.
template<class E, class T> QString EnumCaption(const E* AEnum, const T& AValue)
{
    const int32_t i = AEnum->IndexOf(AValue);
    return i < 0 ? QString() : AEnum->GetItem(i)->GetName();
}

// Captions keep the order of the enumeration, so a position in AList equals the index in AEnum.
template<class E> void EnumCaptions(const E* AEnum, QStringList& AList)
{
    AList.clear();
    for (int32_t i = 0; i < AEnum->GetCount(); ++i)
        AList << AEnum->GetItem(i)->GetName();
}

// The first item with the caption wins. The −1 for an unknown text lets the setters by name ignore
// it without an error.
template<class E> int32_t EnumIndexOfCaption(const E* AEnum, const QString& AName)
{
    for (int32_t i = 0; i < AEnum->GetCount(); ++i)
        if (AEnum->GetItem(i)->GetName() == AName)
            return i;
    return -1;
}

} // namespace

// The insulation belongs to this object: it is created here, deleted in the destructor, and
// GetIsolierung lends the pointer out.
Tk40HYS::Tk40HYS(TNLCustomNode* parent) : Tk40Product(parent), FIsolierung(new TK40HYSIsolierung(this)) {}

Tk40HYS::~Tk40HYS() { delete FIsolierung; }

void Tk40HYS::AfterConstruction()
{
    Tk40Product::AfterConstruction();
    using V = Tk40HYS;
    // Ties a member function to this object, so that each value below is created together with the
    // rule that computes it.
    auto ev = [this](void (V::*m)(TNLSuperValue*, bool&)) { return TNLValidateEvent(this, m); };
    FSVHYSTypEnum = new TSVHYSTypEnum(this, ev(&V::ValidateHYSTypEnum));
    FSVHYSTyp = new TSVHYSTyp(this, ev(&V::ValidateHYSTyp));
    FSVHYSDefEnum = new TSVHYSDefEnum(this, ev(&V::ValidateHYSDefEnum));
    FSVHYSDef = new TSVHYSDef(this, ev(&V::ValidateHYSDef), QStringLiteral("HYS-Definition"));
    FSVHYSDefEnumEnabled = new TNLSVBoolean(this, ev(&V::ValidateHYSDefEnumEnabled));
    FSVHYSAusf = new TSVHYSAusf(this, ev(&V::ValidateHYSAusf));
    FSVDefaultStutzenHoehe = new TNLSVDouble(this, ev(&V::ValidateDefaultStutzenHoehe));
    FSVNenndruckEnum = new TSVNenndruckEnum(this, ev(&V::ValidateNenndruckEnum));
    FSVNenndruck = new TSVNenndruck(this, ev(&V::ValidateNenndruck), QStringLiteral("Nenndruck"));
    FSVPrallBlech = new TNLSVBoolean(this, ev(&V::ValidatePrallBlech));
    // Both tubes share one rule, which works on whichever value is passed as ASender.
    FSVDuesenrohrOben = new Tk40SVHYSDuesenrohr(this, ev(&V::ValidateDuesenrohr));
    FSVDuesenrohrUnten = new Tk40SVHYSDuesenrohr(this, ev(&V::ValidateDuesenrohr));
}

QString Tk40HYS::GetName()
{
    // HYSDef copes with a value that has not been created yet as well as with one that holds no
    // object, so the name can be asked for at an early stage.
    THYSDef* def = HYSDef();
    return def ? u"Hydraulische Weiche Typ "_s + def->GetName() : u"Hydraulische Weiche"_s;
}

QString Tk40HYS::GetCaption2()
{
    // The flow shown is the capacity of the chosen size, as set by ValidateIstDurchsatz, and not
    // the flow that was asked for.
    return Format(u"max. Betriebsdruck %.0f bar  ·  max. Betriebstemp. %.0f °C  ·  max. Durchsatz %.0f m³/h",
                  {GetSVBetriebsdruck()->TypedValue(), GetSVBetriebstemp()->TypedValue(),
                   GetSVIstDurchsatz()->TypedValue()});
}

TNLCustomNode* Tk40HYS::GetItem(int32_t index) const
{
    // The two tubes are numbered after the base's items: with 3 of those, index 3 is the top tube
    // and 4 the bottom one. Either can come back as null.
    const int32_t base = Tk40Product::GetCount();
    if (index == base)
        return GetDuesenrohrOben();
    if (index == base + 1)
        return GetDuesenrohrUnten();
    return Tk40Product::GetItem(index);
}

const TypeInfo& Tk40HYS::AbschnittListClass() const { return TypeOf<Tk40HYSAbschnittList>(); }

const TypeInfo& Tk40HYS::KammerListClass() const { return TypeOf<Tk40KammerListHYS>(); }

TK40Isolierung* Tk40HYS::GetIsolierung() { return FIsolierung; }

THYSDef* Tk40HYS::HYSDef() const { return FSVHYSDef ? FSVHYSDef->TypedObject() : nullptr; }

// Finds the catalogue group for the product's material. Null without a catalogue or its separator
// group; ValidateHYSDefEnum then raises a strict error, while ValidateHYSTyp leaves the kind as it
// is.
THYSDefWSGrp* Tk40HYS::HYSDefWSGrp() const
{
    TTDBRoot* root = GetTDBRoot();
    if (!root || !root->HYSDefGrp())
        return nullptr;
    return root->HYSDefGrp()->GetHYSGrp(GetSVWerkstoffTyp()->TypedValue());
}

bool Tk40HYS::IsGross() const { return HYSIsGross(FSVHYSTyp->TypedValue()); }

// Null before AfterConstruction has run and while there is no tube, so callers have to test the
// result.
Tk40HYSDuesenrohr* Tk40HYS::GetDuesenrohrOben() const
{
    return FSVDuesenrohrOben ? FSVDuesenrohrOben->TypedObject() : nullptr;
}

Tk40HYSDuesenrohr* Tk40HYS::GetDuesenrohrUnten() const
{
    return FSVDuesenrohrUnten ? FSVDuesenrohrUnten->TypedObject() : nullptr;
}

int32_t Tk40HYS::GetDimension()
{
    THYSDef* def = HYSDef();
    // Integer division rounds the type number down to a multiple of 5: 123 gives 120 and 128 gives
    // 125.
    return def ? def->Wert() / 5 * 5 : 0;
}

bool Tk40HYS::GetDefaultKammerTyp(int32_t, TKammerTyp& AKammerTyp)
{
    AKammerTyp = TKammerTyp::ktHYS;
    return true;
}

bool Tk40HYS::ValidGetVerteilerTyp(TVerteilerTyp& AVerteilerTyp)
{
    // Set before the checks, so that vtNone is in place whenever the method returns false.
    AVerteilerTyp = TVerteilerTyp::vtNone;
    if (FSVHYSDef->IsInvalid() || !HYSDef())
        return false;
    // A square vessel passes as a single-chamber distributor and a round one as a tube
    // distributor. Another shape is reported as a failure instead of being given a default.
    switch (HYSDef()->FormTyp()) {
    case TFormTyp::ftVierkant:
        AVerteilerTyp = TVerteilerTyp::vtEinkammer;
        return true;
    case TFormTyp::ftRund:
        AVerteilerTyp = TVerteilerTyp::vtRundrohr;
        return true;
    default:
        return false;
    }
}

namespace {
// Supplies the high, middle and low limits below alike, so side and index have no influence on
// them. False means that the definition is invalid, absent or without a connection dimension, and
// ADimWert is then 0.
bool HYSAnschlussWert(TNLLinkSuperValueT<THYSDef>* ASVHYSDef, int32_t& ADimWert)
{
    ADimWert = 0;
    if (ASVHYSDef->IsInvalid())
        return false;
    THYSDef* def = ASVHYSDef->TypedObject();
    TCustomDimension* dim = def ? def->AnschlussDim() : nullptr;
    if (!dim)
        return false;
    ADimWert = dim->Wert();
    return true;
}
} // namespace

bool Tk40HYS::ValidGetMaxDimWertHigh(TNLSide, int32_t, int32_t& ADimWert) { return HYSAnschlussWert(FSVHYSDef, ADimWert); }

bool Tk40HYS::ValidGetMaxDimWertMidd(TNLSide, int32_t, int32_t& ADimWert) { return HYSAnschlussWert(FSVHYSDef, ADimWert); }

bool Tk40HYS::ValidGetMaxDimWertLow(TNLSide, int32_t, int32_t& ADimWert) { return HYSAnschlussWert(FSVHYSDef, ADimWert); }

bool Tk40HYS::ValidGetKammerIntf(Ik40Kammer*& AKammer) { return ValidGetFirstKammerIntf(AKammer); }

bool Tk40HYS::ValidGetStutzenIntf(int32_t AIndex, Ik40Stutzen*& AStutzen)
{
    // The return value tells whether the nozzle list could be read, not whether a nozzle was
    // found. An index out of range returns true with AStutzen still null, so a caller has to test
    // both.
    AStutzen = nullptr;
    Tk40Abschnitt* abschnitt = nullptr;
    if (!ValidGetFirstAbschnitt(abschnitt) || !abschnitt || abschnitt->GetSVAutoList()->IsInvalid())
        return false;
    Tk40AutoStutzenList* list = abschnitt->GetAutoList();
    if (list && AIndex >= 0 && AIndex < list->GetCount())
        AStutzen = dynamic_cast<Ik40Stutzen*>(list->GetItem(AIndex));
    return true;
}

bool Tk40HYS::ValidGetDuesenrohrObenIntf(Ik40HYSDuesenrohr*& ADuesenrohr)
{
    // The pointer is filled in even while the value is invalid, so the return value has to be
    // checked first. True with a null pointer means that there is no tube.
    ADuesenrohr = GetDuesenrohrOben();
    return FSVDuesenrohrOben->IsValid();
}

bool Tk40HYS::ValidGetDuesenrohrUntenIntf(Ik40HYSDuesenrohr*& ADuesenrohr)
{
    ADuesenrohr = GetDuesenrohrUnten();
    return FSVDuesenrohrUnten->IsValid();
}

// -- outputs

QString Tk40HYS::GetArtikelBez()
{
    QString text;
    // The module's designation becomes a line of its own, but an empty one must not leave a blank
    // line at the top.
    if (auto* modul = FindParentIntfOrNil<Ik40Modul>(); modul && !modul->Bezeichnung().isEmpty())
        text += modul->Bezeichnung() + u"\r\n"_s;
    text += GetName() + u"\r\n"_s;
    switch (FSVHYSTyp->TypedValue()) {
    case THYSTyp::hysVierkant:
    case THYSTyp::hysRund:
        text += u"mit Schlammfang\r\n"_s;
        break;
    case THYSTyp::hysVierkantROe:
    case THYSTyp::hysRundROe:
        text += u"mit Schlammfang und Reinigungsöffnung\r\n"_s;
        break;
    default:
        break;
    }
    // Ends in "; " without a line break: 6 bar and 90 °C give "6bar; 90°C; ".
    return text + Format(u"%.0fbar; %.0f°C; ", {GetSVBetriebsdruck()->TypedValue(), GetSVBetriebstemp()->TypedValue()});
}

QString Tk40HYS::GetArtikelNr()
{
    THYSDef* def = HYSDef();
    if (!def)
        return {};
    // A definition without an article gives an empty start, and a large separator still gets its
    // suffixes.
    QString nr = def->Artikel() ? def->Artikel()->ArtikelNr() : QString();
    if (!dynamic_cast<THYSGrossDef*>(def))
        return nr;
    const double druck = GetSVBetriebsdruck()->TypedValue();
    // The pressure class comes first and the nominal pressure second: 8 bar with PN 16 appends
    // "10" and then "16". A pressure above 10 bar falls into class 16, and pnNone adds nothing in
    // the second place.
    nr += druck <= 6 ? u"06"_s : (druck <= 10 ? u"10"_s : u"16"_s);
    switch (FSVNenndruck->TypedValue()) {
    case TNenndruckTyp::pn06:
        nr += u"06"_s;
        break;
    case TNenndruckTyp::pn10:
        nr += u"10"_s;
        break;
    case TNenndruckTyp::pn16:
        nr += u"16"_s;
        break;
    default:
        break;
    }
    // Round separators end in the last digit of their type number, so 203 adds "3". The absolute
    // value keeps a minus sign out of the number.
    if (dynamic_cast<THYSRundDef*>(def))
        nr += QString::number(std::abs(def->Wert()) % 10);
    return nr;
}

namespace {
// Identifiers of the tender-text sections and parameters the separator fills.
enum : int32_t {
    // These numbers are handed to SetParamValue as keys, so a changed number would fill a
    // different parameter.
    parKammerGroesse = 105,
    parBetriebsdruckMax = 122,
    parOberflaeche = 140,
    parHYSHoehe1 = 701,
    parHYSHoehe2 = 702,
    parHYSHoehe3 = 703,
    parHYSGesamthoehe = 704,
    parHYSGesamtbreite = 705,
    parHYSAnschlDim = 706,
    parHYSAnschlPN = 707,
    parHYSEntleerungDim = 708,
    parHYSEntlueftungDim = 709,
    parHYSTempFuehlerDim = 710,
    parHYSReinigungDim = 711,
    parHYSStandfussDim = 712,
    parHYSProduktHoehe = 713,
    parHYSHoeheMitIso = 714,
};

QString HYSMm(double AWert) { return Format(u"%.0f mm", {AWert}); }

// Accepts a null link and returns null for it, so that SetAuTxtParameter can gather the dimensions
// first and test them in one place.
template<class L> TCustomDimension* HYSDimOf(L* ALink) { return ALink ? ALink->TypedObject() : nullptr; }

/// The first automatic nozzle of the class in the separator's section; none without one.
template<class S> S* HYSAutoStutzen(Tk40AbschnittList* AList)
{
    // Searches section 0 alone. A missing section list, section or nozzle list leads to the same
    // null as a nozzle that is not there.
    Tk40Abschnitt* abschnitt = AList ? AList->GetAbschnitt(0) : nullptr;
    Tk40AutoStutzenList* list = abschnitt ? abschnitt->GetAutoList() : nullptr;
    for (int32_t i = 0; list && i < list->GetCount(); ++i)
        if (auto* s = dynamic_cast<S*>(list->GetItem(i)))
            return s;
    return nullptr;
}

/// The actual height of the vent nozzle; 0 without one.
double HYSEntlueftungHoehe(Tk40AbschnittList* AList)
{
    auto* s = HYSAutoStutzen<Tk40HYSEntlueftungAutoStutzen>(AList);
    return s ? s->GetSVIstHoehe()->TypedValue() : 0.0;
}

/// The outer diameter of the flange of the flanged connection; 0 without one or when its end
/// piece is no flange.
double HYSAnschlussFlanschDurchm(Tk40AbschnittList* AList)
{
    auto* s = HYSAutoStutzen<Tk40HYSFlanschAnschlussStutzen>(AList);
    Ik40StuAbschluss* abschluss = nullptr;
    // An end piece that cannot be supplied yet is treated like a missing one, so the height falls
    // back to the other measures.
    if (!s || !s->ValidGetAbschlussSegmentIntf(abschluss))
        return 0.0;
    auto* flansch = dynamic_cast<Tk40FlanschAbschluss*>(abschluss);
    return flansch ? flansch->GetSVDurchmB()->TypedValue() : 0.0;
}
} // namespace

void Tk40HYS::SetAuTxtParameter(Ik40AuTxtParameter* AParameter, bool AERPMode)
{
    // Runs before the test for a definition, so the base's parameters are filled even when the
    // separator's own cannot be.
    Tk40Product::SetAuTxtParameter(AParameter, AERPMode);
    THYSDef* def = HYSDef();
    if (!AParameter || !def)
        return;
    SetAuTxtStutzenArten(AParameter);
    // States the limit of the product, converted back from the highest test pressure, and not the
    // operating pressure currently set.
    AParameter->SetParamValue(parBetriebsdruckMax,
                              Format(u"%.0f bar", {TTDBRoot::PruefdruckToBetriebsDruck(GetSVMaxPruefdruck()->TypedValue(),
                                                                                       TVerwendung::veHeizung)}));
    AParameter->SetParamValue(parOberflaeche, u"grundiert"_s);
    AParameter->SetParamValue(parHYSGesamtbreite, HYSMm(def->Breite()));
    // The last digit is replaced by 0, so 123 gives "120". Unlike GetDimension, which rounds to 5,
    // this turns 128 into "120" as well.
    QString groesse = QString::number(def->Wert());
    groesse.chop(1);
    groesse += u'0';
    const double iso = GetSVIsolierDicke()->TypedValue();
    // The total length stays the product height for small and round separators; the square branch
    // replaces it.
    double produktHoehe = GetSVGesamtLaenge()->TypedValue();
    double hoeheMitIso = 0;
    TCustomDimension* anschluss = nullptr;
    TCustomDimension* entleerung = nullptr;
    TCustomDimension* entlueftung = nullptr;
    TCustomDimension* tempFuehler = nullptr;
    TCustomDimension* reinigung = nullptr;
    TCustomDimension* standfuss = nullptr;
    if (auto* klein = dynamic_cast<THYSKleinDef*>(def)) {
        AParameter->SetParamValue(parKammerGroesse, groesse + u'/' + groesse);
        AParameter->SetParamValue(parHYSHoehe1, HYSMm(klein->Hoehe1()));
        AParameter->SetParamValue(parHYSHoehe2, HYSMm(klein->Hoehe2()));
        AParameter->SetParamValue(parHYSHoehe3, HYSMm(klein->Hoehe3()));
        anschluss = HYSDimOf(klein->AnschlussDimLink());
        entleerung = HYSDimOf(klein->EntleerungDimLink());
        entlueftung = HYSDimOf(klein->EntlueftungDimLink());
        tempFuehler = HYSDimOf(klein->TempFuehlerDimLink());
        // Without insulation both heights agree. Otherwise the insulation counts at both ends of
        // the chamber: a length of 800 with 50 of insulation gives 900.
        hoeheMitIso = IsZero(iso) ? produktHoehe : GetSVKammerLaenge()->TypedValue() + 2 * iso;
    } else if (auto* gross = dynamic_cast<THYSGrossDef*>(def)) {
        AParameter->SetParamValue(parHYSHoehe2, HYSMm(gross->Hoehe2()));
        AParameter->SetParamValue(parHYSHoehe3, HYSMm(gross->Hoehe3()));
        AParameter->SetParamValue(parHYSGesamthoehe, HYSMm(gross->GesamtHoehe()));
        AParameter->SetParamValue(parHYSAnschlPN, NenndruckText(FSVNenndruck->TypedValue()));
        anschluss = HYSDimOf(gross->AnschlussDimLink());
        const double entlueftungHoehe = HYSEntlueftungHoehe(GetAbschnittList());
        const double flanschDurchm = HYSAnschlussFlanschDurchm(GetAbschnittList());
        if (auto* vierkant = dynamic_cast<THYSVierkantDef*>(def)) {
            AParameter->SetParamValue(parKammerGroesse, groesse + u'/' + groesse);
            entleerung = HYSDimOf(vierkant->EntleerungDimLink());
            tempFuehler = HYSDimOf(vierkant->TempFuehlerDimLink());
            // The top is set by whichever reaches higher, the vent or the connection flange.
            // Heights 400 and 300, end distance 80, vent 50 and flange 220 give 700 + max(130,
            // 110) = 830.
            produktHoehe = gross->Hoehe2() + gross->Hoehe3() +
                           std::max(def->EndabstandOben() + entlueftungHoehe, flanschDurchm / 2);
            // Vent and flange are left out here and the insulation counts once: with the same
            // numbers and 60 of insulation, 700 + 80 + 60 = 840.
            hoeheMitIso = gross->Hoehe2() + gross->Hoehe3() + def->EndabstandOben() + iso;
            if (auto* roe = dynamic_cast<THYSVierkantMitReinigungDef*>(def))
                reinigung = HYSDimOf(roe->ReinigungsOeffnungDimLink());
        } else if (auto* rund = dynamic_cast<THYSRundDef*>(def)) {
            AParameter->SetParamValue(parKammerGroesse, u"DN "_s + groesse);
            entleerung = HYSDimOf(rund->EntleerungDimLink());
            entlueftung = HYSDimOf(rund->EntlueftungDimLink());
            standfuss = HYSDimOf(rund->StandfussDimLink());
            // The total length is reduced by the vent before one layer of insulation is added:
            // 1500 − 50 + 60 = 1510.
            hoeheMitIso = produktHoehe - entlueftungHoehe + iso;
            if (auto* roe = dynamic_cast<THYSRundMitReinigungDef*>(def))
                reinigung = HYSDimOf(roe->ReinigungsOeffnungDimLink());
        }
    }
    // Written after the branches because the formulas differ by kind. A definition that is neither
    // small nor large would report an insulated height of 0 mm.
    AParameter->SetParamValue(parHYSProduktHoehe, HYSMm(produktHoehe));
    AParameter->SetParamValue(parHYSHoeheMitIso, HYSMm(hoeheMitIso));
    const struct {
        int32_t ID;
        TCustomDimension* Dim;
    } dims[] = {{parHYSAnschlDim, anschluss},     {parHYSEntleerungDim, entleerung}, {parHYSEntlueftungDim, entlueftung},
                {parHYSTempFuehlerDim, tempFuehler}, {parHYSReinigungDim, reinigung},   {parHYSStandfussDim, standfuss}};
    // A dimension that the kind does not have is still null, and its parameter is not set here. A
    // small separator, for example, passes no cleaning opening and no foot.
    for (const auto& d : dims)
        if (d.Dim)
            AParameter->SetParamValue(d.ID, d.Dim->ShortTitle());
}

namespace {

/// The outer rectangle of a group, when it has one.
void Vereinigen(TNLRect2d& ARect, TNLGraphicGroup* AGroup)
{
    // A missing group or an invalid rectangle leaves ARect as it was, so that absent parts cannot
    // distort the measured extent.
    if (!AGroup)
        return;
    const TNLRect2d r = AGroup->OuterRect();
    if (r.IsValid())
        ARect = ARect | r;
}

} // namespace

void Tk40HYS::MakeHYSMasse(Tk40GraphicData2D& AContext)
{
    // Works while the separator still lies along x. MakeGraphic2D turns the result by 90°
    // afterwards, so distances along x become heights on the sheet.
    Tk40Abschnitt* abschnitt = GetAbschnittList() ? GetAbschnittList()->GetAbschnitt(0) : nullptr;
    Tk40AutoStutzenList* stutzen = abschnitt ? abschnitt->GetAutoList() : nullptr;
    // The positions of nozzles 0 to 3 are read by index below, so with fewer than four no
    // dimensions are drawn. Their order in the automatic list therefore matters.
    if (!AContext.Measure || !stutzen || stutzen->GetCount() < 4)
        return;
    TNLRect2d r(0, 0, 0, 0);
    Vereinigen(r, AContext.Kammer);
    Vereinigen(r, AContext.Stutzen);
    Vereinigen(r, AContext.Konsole);
    double x[4];
    for (int32_t i = 0; i < 4; ++i)
        x[i] = stutzen->GetListItem(i)->GetSVAbsX()->TypedValue();
    TNLGraphicGroup* m = AContext.Measure;
    m->AddMeasure(x[2], r.Bottom, x[3], r.Bottom, 1);
    m->AddMeasure(r.Right, r.Top, r.Right, r.Bottom, 1);
    // These lines lead from the right edge back to nozzles 0 and 2 and connect the dimension drawn
    // at r.Right with the parts it measures.
    m->AddPolyline({TNLPoint2d{r.Right, r.Top}, TNLPoint2d{x[0], r.Top}});
    m->AddPolyline({TNLPoint2d{r.Right, r.Bottom}, TNLPoint2d{x[2], r.Bottom}});
    if (FSVHYSTyp->TypedValue() == THYSTyp::hysKlein) {
        m->AddMeasure(x[1], r.Top, x[0], r.Top, 1);
        m->AddMeasure(r.Right, r.Bottom, r.Left, r.Bottom, 2);
    } else if (auto* gross = dynamic_cast<THYSGrossDef*>(HYSDef())) {
        // This end has no nozzle to read, so it is derived from nozzle 3: x[3] = 500 and Hoehe2 =
        // 700 give e = −200.
        const double e = x[3] - gross->Hoehe2();
        m->AddMeasure(x[3], r.Bottom, e, r.Bottom, 1);
        m->AddMeasure(r.Right, r.Bottom, e, r.Bottom, 2);
    }
}

void Tk40HYS::MakeGraphic2D(Tk40GraphicData2D& AContext)
{
    // Shared by both drawing paths: the full drawing adds the tubes to the vessel, while a request
    // for tubes alone draws nothing else.
    const auto rohre = [&] {
        for (Tk40HYSDuesenrohr* rohr : {GetDuesenrohrOben(), GetDuesenrohrUnten()})
            if (rohr)
                rohr->MakeGraphic2D(AContext);
    };
    if (AContext.Parts.Contains(Tk40GraphicPart::HYS)) {
        Tk40Product::MakeGraphic2D(AContext);
        // Has to follow the base's drawing, because it measures the groups filled there, and to
        // precede the tubes, so that they do not widen the measured extent.
        MakeHYSMasse(AContext);
        rohre();
        // The vessel stands upright: its axis turns from across the sheet to up the sheet.
        TNLMatrix33 drehung;
        // Vessel, dimensions and tubes are all in place by now, so one rotation carries them
        // together. A part drawn after it would stay lying.
        drehung.SetIdentity();
        drehung.RotateDeg(90);
        AContext.Transform(drehung);
        // Dimension texts turned upside down are read from below again.
        if (AContext.Measure)
            AContext.Measure->IterateElement([](TNLGraphicElement* AElement) {
                auto* text = dynamic_cast<TNLTextGraphic*>(AElement);
                if (!text)
                    return;
                // Brings the angle into the range from 0 up to 360. std::fmod keeps the sign,
                // hence the added turn: −180 and 540 both become 180.
                const double winkel = std::fmod(std::fmod(text->AngleDeg(), 360) + 360, 360);
                // Within 1° of upside down; the turn itself may add a rounding error.
                if (std::fabs(winkel - 180) <= 1 + 1e-3) {
                    // Read from below, the text's top and bottom change places.
                    text->SetAngleDeg(0);
                    if (text->Align() == TNLAlign::aCenterTop)
                        text->SetAlign(TNLAlign::aCenterBottom);
                    else if (text->Align() == TNLAlign::aCenterBottom)
                        text->SetAlign(TNLAlign::aCenterTop);
                }
            });
        return;
    }
    if (!AContext.Parts.Contains(Tk40GraphicPart::DuesenrohrOben) &&
        !AContext.Parts.Contains(Tk40GraphicPart::DuesenrohrUnten)) {
        // Nothing of the separator is asked for: a unit square keeps the drawing's extent.
        if (AContext.Kammer)
            AContext.Kammer->AddPolyline({0.0, 0.0, 1.0, 0.0, 1.0, 1.0, 0.0, 1.0, 0.0, 0.0});
        return;
    }
    // Tubes requested on their own are drawn without the separator's dimensions and without the
    // 90° turn.
    rohre();
}

void Tk40HYS::MakeGraphic3D(Tk40GraphicData3D& AContext)
{
    Tk40Product::MakeGraphic3D(AContext);
    // Added before the assembly is turned, so that the tubes end up upright along with the vessel.
    for (Tk40HYSDuesenrohr* rohr : {GetDuesenrohrOben(), GetDuesenrohrUnten()})
        if (rohr)
            rohr->MakeGraphic3D(AContext);
    // Upright, as the vessel stands.
    TOCC_Assembly* assembly = AContext.CurAssembly();
    // Subtracts from the present angle instead of setting a fixed one, so that a rotation the
    // assembly already has is kept.
    assembly->SetRotB(assembly->RotB() - 90);
}

bool Tk40HYS::GetDefaultPartEnabled(Tk40GraphicPart APart)
{
    // Parts not listed here are off by default, so a new part of the separator's drawing needs an
    // entry to show up on its own.
    switch (APart) {
    case Tk40GraphicPart::Selection:
    case Tk40GraphicPart::Kammer:
    case Tk40GraphicPart::Stutzen:
    case Tk40GraphicPart::StuNr:
    case Tk40GraphicPart::StuDim:
    case Tk40GraphicPart::StuKette:
    case Tk40GraphicPart::KonAufnahme:
    case Tk40GraphicPart::Isolierung:
    case Tk40GraphicPart::HYS:
    case Tk40GraphicPart::DuesenrohrOben:
    case Tk40GraphicPart::DuesenrohrUnten:
        return true;
    default:
        return false;
    }
}

void Tk40HYS::ResetHYSStyleSheet(TNLStyleSheet* AStyleSheet)
{
    if (!AStyleSheet)
        return;
    // The ids are collected first and deleted in a second loop, because deleting while counting by
    // index could skip brushes. Ids below 1000 are left alone.
    QList<int32_t> alt;
    for (int32_t i = 0; i < AStyleSheet->BrushCount(); ++i)
        if (AStyleSheet->GetBrushID(i) >= 1000)
            alt << AStyleSheet->GetBrushID(i);
    for (int32_t id : alt)
        AStyleSheet->DelBrush(id);
    const struct {
        int32_t ID;
        uint32_t R, G, B;
    } farben[] = {{1000, 165, 42, 42}, {1001, 70, 130, 180}};
    for (const auto& f : farben) {
        // Packs the parts as 0xRRGGBB: 165, 42, 42 becomes 0xA52A2A.
        uint32_t rgb = (f.R << 16) | (f.G << 8) | f.B;
        if (AStyleSheet->MonochromeMode()) {
            // Weighted brightness, with green counting most: 165, 42, 42 gives 78.78, rounded to
            // 79, so the grey is 0x4F4F4F.
            const auto grau = uint32_t(std::lround(0.299 * f.R + 0.587 * f.G + 0.114 * f.B));
            rgb = (grau << 16) | (grau << 8) | grau;
        }
        AStyleSheet->AddBrush(f.ID)->SetColor(RGBToColor(rgb));
    }
}

void Tk40HYS::ResetStyleSheet()
{
    // No sheets before the graphics library is started: nothing to colour.
    if (!ScreenStyleSheet())
        return;
    // Each sheet is asked for its own monochrome mode, so coloured and grey sheets can stand side
    // by side.
    for (TNLStyleSheet* sheet : CatalogueStyleSheets())
        ResetHYSStyleSheet(sheet);
}

// The margins are fixed; sight, parts and style sheet do not affect them.
TNLRect2d Tk40HYS::GetGraphicBorder(TNLSight, Tk40GraphicParts, TNLStyleSheet*) { return TNLRect2d(14, 14, 17, 4); }

// -- the base's rules

void Tk40HYS::ValidateDefaultWerkstoffTyp(TNLSuperValue* ASender, bool& AValid)
{
    HYSSet<TSVWerkstoffTyp>(ASender, AValid, TWerkstoffTyp::wsStahl);
}

void Tk40HYS::ValidateMaxPruefdruck(TNLSuperValue* ASender, bool& AValid)
{
    // CheckAbort names the values that the rule is about to read. When it reports true, the rule
    // returns with AValid untouched, so an input has to be named before its value is used. The
    // other rules follow the same pattern.
    if (ASender->CheckAbort(FSVHYSDef))
        return;
    double max = 0;
    // Takes the lower of two limits: the definition's own test pressure, and the test pressure
    // belonging to the highest operating pressure it allows in this application. Without a
    // definition the result is 0.
    if (THYSDef* def = HYSDef())
        max = std::min(def->MaxPruefdruck(), TTDBRoot::BetriebsDruckToPruefdruck(def->GetMaxBetriebsdruck(GetApplTyp()),
                                                                                 TVerwendung::veHeizung));
    HYSSet<TNLSVDouble>(ASender, AValid, max);
}

void Tk40HYS::ValidateBetriebsdruck(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVHYSDef, GetSVMaxPruefdruck()}))
        return;
    TNLSVDouble* druck = GetSVBetriebsdruck();
    // 6 bar is just the starting value. Later runs keep the present pressure unless the limit
    // below forces it down.
    if (ASender->IsInit())
        druck->SetTypedValue(6.0);
    // Without a definition there is no limit to keep: the pressure waits for the next size.
    if (HYSDef()) {
        // Cut to whole bar, so a limit of 9.7 becomes 9. Rounding to 10 would allow more than the
        // test pressure covers.
        const double limit =
            std::trunc(TTDBRoot::PruefdruckToBetriebsDruck(GetSVMaxPruefdruck()->TypedValue(), TVerwendung::veHeizung));
        if (limit < druck->TypedValue()) {
            // Selects the wording: a pressure the user has just entered is answered with the
            // limit, while one overtaken by another change is announced as having to be lowered.
            const bool user = ASender->IsUserChanged();
            druck->SetTypedValue(limit);
            ASender->Question(user ? u"Der Betriebsdruck ist auf maximal %.0f bar begrenzt."
                                   : u"Der Betriebsdruck muss auf %.0f bar verringert werden.",
                              {limit});
        }
    }
    AValid = true;
}

void Tk40HYS::ValidatePruefdruck(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(GetSVBetriebsdruck()))
        return;
    // Derived from the operating pressure after that has been limited, so lowering the one lowers
    // the other.
    HYSSet<TNLSVDouble>(ASender, AValid,
                        TTDBRoot::BetriebsDruckToPruefdruck(GetSVBetriebsdruck()->TypedValue(), TVerwendung::veHeizung));
}

void Tk40HYS::ValidateMaxDurchsatz(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(GetSVWerkstoffTyp()))
        return;
    TTDBRoot* root = GetTDBRoot();
    // The limit depends on material and application and not on the chosen size. It is 0 without a
    // catalogue.
    const double max = root && root->HYSDefGrp()
                           ? root->HYSDefGrp()->GetMaxDurchsatz(GetSVWerkstoffTyp()->TypedValue(), GetApplTyp())
                           : 0.0;
    HYSSet<TNLSVDouble>(ASender, AValid, max);
}

void Tk40HYS::ValidateSollDurchsatz(TNLSuperValue* ASender, bool& AValid)
{
    TNLSVDouble* soll = GetSVSollDurchsatz();
    // A kind or size picked by the user reverses the direction: the flow now follows the
    // definition. ValidateHYSTyp and ValidateHYSDef do not ask for the flow in that case, which
    // keeps the rules from depending on each other in a circle.
    if (FSVHYSTyp->IsUserChanged() || FSVHYSDef->IsUserChanged()) {
        if (ASender->CheckAbort(FSVHYSDef))
            return;
        // The flow is derived again from here on, so it goes back to automatic. Without a
        // definition it takes 3 m³/h, the same as the starting value below.
        soll->SetAutoMode(true);
        THYSDef* def = HYSDef();
        HYSSet<TNLSVDouble>(ASender, AValid, def ? def->MaxDurchsatz() : 3.0);
        return;
    }
    if (ASender->CheckAbort(GetSVMaxDurchsatz()))
        return;
    if (ASender->IsInit())
        soll->SetTypedValue(3.0);
    // A flow of 0 is kept and merely reported, while one above the maximum is cut: 120 with a
    // maximum of 100 becomes 100 and raises a question.
    const double max = GetSVMaxDurchsatz()->TypedValue();
    if (IsZero(soll->TypedValue()))
        ASender->Info(QStringLiteral("Der Durchsatz ist mit 0 m³/h angegeben."));
    else if (soll->TypedValue() > max) {
        soll->SetTypedValue(max);
        // The text is stored this way.
        ASender->Question(u"Der Durchsatz ist auf %.0f m³/h begrenzzt.\r\nGrößere Weichen nur auf Anfrage", {max});
    }
    AValid = true;
}

void Tk40HYS::ValidateIstDurchsatz(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVHYSDef))
        return;
    THYSDef* def = HYSDef();
    // This is the capacity of the chosen size: a request for 12 m³/h met by a separator for 15
    // gives 15.
    HYSSet<TNLSVDouble>(ASender, AValid, def ? def->MaxDurchsatz() : 0.0);
}

void Tk40HYS::ValidateCustomVerteilerDef(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVHYSDef))
        return;
    // Hands the separator's definition on to the base product's own definition value, so that both
    // refer to the same object.
    GetSVCustomVerteilerDef()->SetTypedObject(HYSDef());
    AValid = true;
}

void Tk40HYS::ValidateDefaultKammerCount(TNLSuperValue* ASender, bool& AValid) { HYSSet<TNLSVInteger>(ASender, AValid, 1); }

void Tk40HYS::ValidateAbschnittList(TNLSuperValue*, bool& AValid)
{
    TNLListNodeSuperValue* list = GetSVAbschnittList();
    // A list of three or more entries is kept as it is. A shorter one is rebuilt from scratch,
    // with the separator's section between the left and the right end piece.
    if (list->Count() < 3) {
        list->Clear();
        list->Add(&TypeOf<Tk40LiAbschlAbschnVerkn>());
        list->Add(&TypeOf<Tk40HYSAbschnitt>());
        list->Add(&TypeOf<Tk40ReAbschlAbschnVerkn>());
    }
    AValid = true;
}

void Tk40HYS::ValidateKonsoleGrp(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVHYSTyp))
        return;
    const TypeInfo* klasse = nullptr;
    // Round kinds and hysNone take the default branch, so the class stays null and they get no
    // console group of their own.
    switch (FSVHYSTyp->TypedValue()) {
    case THYSTyp::hysKlein: klasse = &TypeOf<Tk40HYSkleinKonsoleGrp>(); break;
    case THYSTyp::hysVierkant:
    case THYSTyp::hysVierkantROe: klasse = &TypeOf<Tk40HYSVierkantKonsoleGrp>(); break;
    default: break;
    }
    SVKonsoleGrp()->SetObjectClass(klasse);
    AValid = true;
}

void Tk40HYS::ValidateDimWert(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVHYSDef))
        return;
    THYSDef* def = HYSDef();
    HYSSet<TNLSVInteger>(ASender, AValid, def ? def->Wert() : 0);
}

void Tk40HYS::ValidateIsVierkant(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVHYSTyp))
        return;
    // The small kind counts as square too. For hysNone both this rule and ValidateIsRundrohr give
    // false, so one is not simply the opposite of the other.
    const THYSTyp typ = FSVHYSTyp->TypedValue();
    HYSSet<TNLSVBoolean>(ASender, AValid,
                         typ == THYSTyp::hysKlein || typ == THYSTyp::hysVierkant || typ == THYSTyp::hysVierkantROe);
}

void Tk40HYS::ValidateIsRundrohr(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVHYSTyp))
        return;
    const THYSTyp typ = FSVHYSTyp->TypedValue();
    HYSSet<TNLSVBoolean>(ASender, AValid, typ == THYSTyp::hysRund || typ == THYSTyp::hysRundROe);
}

void Tk40HYS::ValidateIsHYS(TNLSuperValue* ASender, bool& AValid) { HYSSet<TNLSVBoolean>(ASender, AValid, true); }

// -- the separator's own rules

void Tk40HYS::ValidateHYSTypEnum(TNLSuperValue*, bool& AValid)
{
    TTDBRoot* root = GetTDBRoot();
    // The type numbers are the catalogue's: the steel definitions name every size offered.
    THYSDefWSGrp* grp = root && root->HYSDefGrp() ? root->HYSDefGrp()->StahlHYSGrp() : nullptr;
    FSVHYSTypEnum->Clear();
    // A kind is listed even when the catalogue has no sizes for it or no steel group exists; its
    // text is then the plain name.
    for (THYSTyp typ : kHYSTypen)
        FSVHYSTypEnum->Add(typ, HYSTypEnumText(typ, grp ? grp->GetHYSDefLinkList(typ) : nullptr));
    AValid = true;
}

void Tk40HYS::ValidateHYSTyp(TNLSuperValue* ASender, bool& AValid)
{
    // A flow entered by the user puts the kind back to automatic and starts a new search. A kind
    // or size the user has just picked is kept. A kind fixed by hand earlier also stays until the
    // flow is changed.
    if (GetSVSollDurchsatz()->IsUserChanged())
        FSVHYSTyp->SetAutoMode(true);
    else if (FSVHYSTyp->IsUserChanged() || FSVHYSDef->IsUserChanged()) {
        // A size the user picks fixes its kind as well.
        if (FSVHYSDef->IsUserChanged())
            FSVHYSTyp->SetAutoMode(false);
        AValid = true;
        return;
    } else if (!FSVHYSTyp->AutoMode()) {
        AValid = true;
        return;
    }
    if (ASender->CheckAbort({GetSVWerkstoffTyp(), GetSVSollDurchsatz()}))
        return;
    THYSTyps valid;
    const TWerkstoffTyp ws = GetSVWerkstoffTyp()->TypedValue();
    // With another material no lookup takes place: valid stays empty and the present kind is left
    // unchanged.
    if (ws == TWerkstoffTyp::wsStahl || ws == TWerkstoffTyp::wsEdelstahl)
        if (THYSDefWSGrp* grp = HYSDefWSGrp())
            valid = grp->GetValidHYSTypes(GetSVSollDurchsatz()->TypedValue());
    // A kind that still suits the flow is kept even if an earlier one in kHYSTypen would suit as
    // well. When none suits, the kind stays and the rule still counts as valid.
    if (!valid.Contains(FSVHYSTyp->TypedValue()))
        for (THYSTyp typ : kHYSTypen)
            if (valid.Contains(typ)) {
                FSVHYSTyp->SetTypedValue(typ);
                break;
            }
    AValid = true;
}

void Tk40HYS::ValidateHYSDefEnum(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({GetSVWerkstoffTyp(), FSVHYSTyp}))
        return;
    THYSDefWSGrp* grp = HYSDefWSGrp();
    TNLCustomListNode* list = grp ? grp->GetHYSDefLinkList(FSVHYSTyp->TypedValue()) : nullptr;
    // Tested before Clear, so this failure leaves the earlier entries in place. The error for an
    // empty selection further down comes after the list has been emptied.
    if (!list)
        throw ESVStrictError(QStringLiteral("Schwerwiegender Fehler: HYS-Definitionsliste nicht vorhanden"));
    FSVHYSDefEnum->Clear();
    ForEachHYSDef(list, [this](THYSDef* def) {
        // The text joins four fields with semicolons, so a definition named 120 with 8 m³/h begins
        // "120;8 m³/h;", followed by chamber size and connection.
        if (def->ApplicationTyps().Contains(TApplicationTyp::atKP7))
            FSVHYSDefEnum->Add(def, Format(u"%s;%.0f m³/h;%s;%s", {def->GetName(), def->MaxDurchsatz(),
                                                                  def->Kammergroesse(), def->AnschlussDimName()}));
    });
    if (FSVHYSDefEnum->GetCount() == 0)
        throw ESVStrictError(QStringLiteral("HYS Auswahlliste ist leer."));
    AValid = true;
}

void Tk40HYS::ValidateHYSDef(TNLSuperValue* ASender, bool& AValid)
{
    const int32_t count = FSVHYSDefEnum->GetCount();
    // Two ways of choosing: after a flow entered by the user, the smallest size that can carry it;
    // otherwise the size whose type number matches or comes nearest to the present one.
    if (GetSVSollDurchsatz()->IsUserChanged()) {
        if (ASender->CheckAbort({FSVHYSDefEnum, GetSVSollDurchsatz()}))
            return;
        if (count == 0) {
            ASender->Question(QStringLiteral("Es konnte keine geeignete Hydraulische Weiche ermittelt werden."));
            FSVHYSDef->SetTypedObject(nullptr);
            AValid = true;
            return;
        }
        const double soll = GetSVSollDurchsatz()->TypedValue();
        THYSDef* best = nullptr;
        double bestDiff = 1000000;
        for (int32_t i = 0; i < count; ++i) {
            THYSDef* def = FSVHYSDefEnum->TypedItems(i)->GetTypedObject();
            if (!def || IsLess(def->MaxDurchsatz(), soll))
                continue;
            // The smallest surplus wins. For 12 m³/h among sizes for 8, 15 and 25, the first is
            // passed over and 3 beats 13, so 15 is taken. On a tie the earlier entry stays.
            const double diff = def->MaxDurchsatz() - soll;
            if (diff < bestDiff) {
                bestDiff = diff;
                best = def;
            }
        }
        // No size is large enough, so the last entry is taken; for that to be the largest, the
        // capacities have to rise along the list.
        if (!best)
            best = FSVHYSDefEnum->TypedItems(count - 1)->GetTypedObject();
        FSVHYSDef->SetTypedObject(best);
        AValid = true;
        return;
    }
    if (ASender->CheckAbort(FSVHYSDefEnum))
        return;
    if (count == 0)
        throw ESVStrictError(QStringLiteral("HYS Auswahlliste ist leer."));
    // After a change of material or kind the present definition may be missing from the new list,
    // so the search compares type numbers instead of pointers.
    THYSDef* current = FSVHYSDef->TypedObject();
    // With no definition yet, −1 matches no ordinary type number, and the nearest-number search
    // then arrives at the smallest one.
    const int32_t wert = current ? current->Wert() : -1;
    THYSDef* chosen = nullptr;
    for (int32_t i = 0; i < count && !chosen; ++i)
        if (THYSDef* def = FSVHYSDefEnum->TypedItems(i)->GetTypedObject(); def && def->Wert() == wert)
            chosen = def;
    if (!chosen) {
        // The nearest number wins: moving from 150 to a list of 80, 120 and 200 gives distances
        // 70, 30 and 50, so 120 is taken. Equal distances keep the earlier entry.
        int32_t bestDiff = 1000000;
        for (int32_t i = 0; i < count; ++i)
            if (THYSDef* def = FSVHYSDefEnum->TypedItems(i)->GetTypedObject(); def && std::abs(def->Wert() - wert) < bestDiff) {
                bestDiff = std::abs(def->Wert() - wert);
                chosen = def;
            }
    }
    if (!chosen)
        throw ESVStrictError(QStringLiteral("Es konnte keine geeignete Hydraulische Weiche ermittelt werden."));
    if (chosen != current)
        FSVHYSDef->SetTypedObject(chosen);
    AValid = true;
}

TColor Tk40HYS::DisabledItemColor()
{
    // $808080, the grey of disabled text; the same on every platform.
    return TColor(0x808080);
}

void Tk40HYS::ValidateHYSDefEnumEnabled(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVHYSDefEnum, GetSVBetriebsdruck(), GetSVPruefdruck()}))
        return;
    const double betrieb = GetSVBetriebsdruck()->TypedValue();
    const double pruef = GetSVPruefdruck()->TypedValue();
    // A definition is greyed above the operating pressure it allows in the product's own
    // application, as the highest test pressure is worked out: the planning program's limit
    // would grey every separator the other applications plan above it.
    const TApplicationTyp appl = GetApplTyp();
    for (int32_t i = 0; i < FSVHYSDefEnum->GetCount(); ++i) {
        TNLSVLinkEnumItem<THYSDef>* item = FSVHYSDefEnum->TypedItems(i);
        THYSDef* def = item->GetTypedObject();
        // One exceeded limit is enough to grey the entry, but reaching it exactly is not: at 10
        // bar a definition allowing 10 stays normal. Entries without a definition are not greyed.
        const bool aus = def && (def->MaxPruefdruck() < pruef || def->GetMaxBetriebsdruck(appl) < betrieb);
        item->SetFontStyles({});
        // The colour is written in both cases, so that an entry greyed earlier returns to normal
        // once the pressure has dropped.
        item->SetFontColor(aus ? DisabledItemColor() : clWindowText);
    }
    AValid = true;
}

void Tk40HYS::ValidateHYSAusf(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVHYSDef, GetSVPruefdruck()}))
        return;
    THYSDef* def = HYSDef();
    // Having no definition is a valid state with no design attached. A definition that offers none
    // for the test pressure is a strict error instead, and AValid stays unset.
    if (!def) {
        FSVHYSAusf->SetTypedObject(nullptr);
        AValid = true;
        return;
    }
    auto* ausf = dynamic_cast<THYSAusf*>(def->FindVerteilerAusf(GetSVPruefdruck()->TypedValue()));
    if (!ausf) {
        ASender->StrictError(QStringLiteral("HYS-Ausführung kann nicht ermittelt werden."));
        return;
    }
    FSVHYSAusf->SetTypedObject(ausf);
    AValid = true;
}

void Tk40HYS::ValidateDefaultStutzenHoehe(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVHYSDef))
        return;
    THYSDef* def = HYSDef();
    if (!def) {
        AValid = true;
        return;
    }
    Tk40Kammer* kammer = nullptr;
    // Without a first chamber the width to subtract is unknown, so the rule ends here without
    // declaring the height valid.
    if (!ValidGetFirstKammer(kammer) || !kammer || ASender->CheckAbort(kammer->SVBreite()))
        return;
    // Shares what the overall width leaves beside the chamber between both sides: 400 overall and
    // a chamber of 200 give 100. A height set by hand is not overwritten.
    if (ASender->AutoMode())
        FSVDefaultStutzenHoehe->SetTypedValue((def->Breite() - kammer->SVBreite()->TypedValue()) / 2);
    AValid = true;
}

void Tk40HYS::ValidateNenndruckEnum(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVHYSDef))
        return;
    THYSDef* def = HYSDef();
    if (def && HYSIsGross(def->HYSTyp())) {
        // Asked for inside this branch because a small separator's list does not depend on the
        // operating pressure.
        if (ASender->CheckAbort(GetSVBetriebsdruck()))
            return;
        const double druck = GetSVBetriebsdruck()->TypedValue();
        FSVNenndruckEnum->Clear();
        FSVNenndruckEnum->SetVisible(true);
        const struct {
            TNenndruckTyp Typ;
            double Bar;
            const char16_t* Text;
        } stufen[] = {{TNenndruckTyp::pn06, 6, u"PN 06"}, {TNenndruckTyp::pn10, 10, u"PN 10"}, {TNenndruckTyp::pn16, 16, u"PN 16"}};
        // The extra half bar lets 6.4 bar still use PN 06, while 6.6 bar starts at PN 10. The
        // steps rise, so the first entry is the lowest sufficient one, on which ValidateNenndruck
        // relies. Above 16.5 bar the list stays empty.
        for (const auto& s : stufen)
            if (druck <= s.Bar + 0.5)
                FSVNenndruckEnum->Add(s.Typ, QString::fromUtf16(s.Text));
    } else {
        FSVNenndruckEnum->Clear();
        FSVNenndruckEnum->SetVisible(false);
        // A single blank entry matches the pnNone that ValidateNenndruck assigns to these
        // separators.
        FSVNenndruckEnum->Add(TNenndruckTyp::pnNone, QString());
    }
    AValid = true;
}

void Tk40HYS::ValidateNenndruck(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVHYSDef))
        return;
    THYSDef* def = HYSDef();
    if (!def || !HYSIsGross(def->HYSTyp())) {
        HYSSet<TSVNenndruck>(ASender, AValid, TNenndruckTyp::pnNone);
        return;
    }
    if (ASender->CheckAbort(FSVNenndruckEnum))
        return;
    const TNenndruckTyp current = FSVNenndruck->TypedValue();
    // A step that is still offered is kept even when a lower one would do: at 5 bar a chosen PN 16
    // stays PN 16.
    if (!FSVNenndruckEnum->Contain(current)) {
        const double druck = GetSVBetriebsdruck()->TypedValue();
        if (FSVNenndruckEnum->GetCount() == 0) {
            // The separator offers at most PN 16.
            ASender->StrictError(u"Der Betriebsdruck von %.0f bar übersteigt den maximal möglichen Nenndruck von PN16", {druck});
            return;
        }
        const TNenndruckTyp neu = FSVNenndruckEnum->GetTypedValue(0);
        FSVNenndruck->SetTypedValue(neu);
        // Coming from pnNone, as after a change from a small to a large separator, the step is set
        // silently. Replacing a real step raises the question.
        if (current != TNenndruckTyp::pnNone)
            ASender->Question(u"Der Betriebsdruck von %.0f bar übersteigt den gegebenen Nenndruck %s. Der Nenndruck muss auf %s gesetzt werden.",
                              {druck, NenndruckText(current), FSVNenndruckEnum->GetItem(0)->GetName()});
    }
    AValid = true;
}

void Tk40HYS::ValidatePrallBlech(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort({FSVHYSTyp, FSVDuesenrohrOben}))
        return;
    const THYSTyp typ = FSVHYSTyp->TypedValue();
    const bool moeglich = typ == THYSTyp::hysVierkant || typ == THYSTyp::hysVierkantROe;
    // In automatic mode the plate follows the kind, present for square separators and absent
    // otherwise. Set by hand, a "no" is kept and a "yes" lasts as long as the kind allows a plate.
    if (ASender->AutoMode())
        FSVPrallBlech->SetTypedValue(moeglich);
    else if (!moeglich)
        FSVPrallBlech->SetTypedValue(false);
    // The top tube takes the baffle plate's place.
    if (FSVDuesenrohrOben->TypedObject())
        FSVPrallBlech->SetTypedValue(false);
    AValid = true;
}

void Tk40HYS::ValidateDuesenrohr(TNLSuperValue* ASender, bool& AValid)
{
    if (ASender->CheckAbort(FSVHYSTyp))
        return;
    const THYSTyp typ = FSVHYSTyp->TypedValue();
    // Small separators and hysNone take no nozzle tube, so the class is withdrawn. For the other
    // kinds the value is left alone and the user's choice stands.
    if (typ == THYSTyp::hysNone || typ == THYSTyp::hysKlein)
        static_cast<Tk40SVHYSDuesenrohr*>(ASender)->SetObjectClass(nullptr);
    AValid = true;
}

// -- texts

QString Tk40HYS::HYSTypName() const { return EnumCaption(FSVHYSTypEnum, FSVHYSTyp->TypedValue()); }

void Tk40HYS::SetHYSTypName(const QString& AName)
{
    if (const int32_t i = EnumIndexOfCaption(FSVHYSTypEnum, AName); i >= 0)
        FSVHYSTyp->SetTypedValue(FSVHYSTypEnum->GetTypedValue(i));
}

void Tk40HYS::RTTI_Lookup_HYSTypName(QStringList& AList) { EnumCaptions(FSVHYSTypEnum, AList); }

QString Tk40HYS::HYSDefName() const
{
    const int32_t i = FSVHYSDefEnum->IndexOf(FSVHYSDef->TypedObject());
    // A missing definition gives an empty name even if the list should contain an entry without an
    // object.
    return i < 0 || !FSVHYSDef->TypedObject() ? QString() : FSVHYSDefEnum->GetItem(i)->GetName();
}

void Tk40HYS::SetHYSDefName(const QString& AName)
{
    // The definition is taken from the list entry, so a size set by name is one listed for the
    // present material and kind.
    if (const int32_t i = EnumIndexOfCaption(FSVHYSDefEnum, AName); i >= 0)
        FSVHYSDef->SetTypedObject(FSVHYSDefEnum->TypedItems(i)->GetTypedObject());
}

void Tk40HYS::RTTI_Lookup_HYSDefName(QStringList& AList) { EnumCaptions(FSVHYSDefEnum, AList); }

QString Tk40HYS::NenndruckName() const { return EnumCaption(FSVNenndruckEnum, FSVNenndruck->TypedValue()); }

void Tk40HYS::SetNenndruckName(const QString& AName)
{
    if (const int32_t i = EnumIndexOfCaption(FSVNenndruckEnum, AName); i >= 0)
        FSVNenndruck->SetTypedValue(FSVNenndruckEnum->GetTypedValue(i));
}

void Tk40HYS::RTTI_Lookup_NenndruckName(QStringList& AList) { EnumCaptions(FSVNenndruckEnum, AList); }

// Hidden for small separators, whose nominal pressure list holds just the blank entry.
bool Tk40HYS::RTTI_Visible_NenndruckName() const { return IsGross(); }

bool Tk40HYS::RTTI_Visible_SVPrallBlech() const
{
    // The same two kinds that ValidatePrallBlech allows, so both tests have to change together.
    // The property stays visible while a top tube keeps the plate switched off.
    const THYSTyp typ = FSVHYSTyp->TypedValue();
    return typ == THYSTyp::hysVierkant || typ == THYSTyp::hysVierkantROe;
}

// -- registration

namespace {
// Attaches caption and edit order in one call; the order numbers passed below rise from 150 to 222
// in the sequence of registration.
template<class B> B& HYSCaption(B&& p, QStringView caption, int32_t order)
{
    return p.template Attr<CaptionAttribute>(caption, u"").template Attr<EditAttribute>(order);
}
} // namespace

NL_REGISTER_CLASS(Tk40HYS, "K40.HYS")
{
    // The part after "RTTI_Lookup_" or "RTTI_Visible_" repeats the name of a property registered
    // below, so renaming such a property means renaming its entry here and the method as well.
    c.Method(u"RTTI_Lookup_NenndruckName", &Tk40HYS::RTTI_Lookup_NenndruckName);
    c.Method(u"RTTI_Lookup_HYSDefName", &Tk40HYS::RTTI_Lookup_HYSDefName);
    c.Method(u"RTTI_Lookup_HYSTypName", &Tk40HYS::RTTI_Lookup_HYSTypName);
    using C = Tk40HYS;
    c.Field(u"FSVHYSTypEnum", &C::FSVHYSTypEnum).IO();
    c.Field(u"FSVHYSTyp", &C::FSVHYSTyp).IO();
    c.Field(u"FSVHYSDefEnum", &C::FSVHYSDefEnum).IO();
    c.Field(u"FSVHYSDef", &C::FSVHYSDef).IO();
    c.Field(u"FSVHYSDefEnumEnabled", &C::FSVHYSDefEnumEnabled).IO();
    c.Field(u"FSVHYSAusf", &C::FSVHYSAusf).IO();
    c.Field(u"FSVDefaultStutzenHoehe", &C::FSVDefaultStutzenHoehe).IO();
    c.Field(u"FSVNenndruckEnum", &C::FSVNenndruckEnum).IO();
    c.Field(u"FSVNenndruck", &C::FSVNenndruck).IO();
    c.Field(u"FSVPrallBlech", &C::FSVPrallBlech).IO();
    c.Field(u"FSVDuesenrohrOben", &C::FSVDuesenrohrOben).IO();
    c.Field(u"FSVDuesenrohrUnten", &C::FSVDuesenrohrUnten).IO();
    c.Property(u"SVHYSTypEnum", &C::GetSVHYSTypEnum).Attr<CaptionAttribute>(u"Hydraulische Weiche", u"");
    c.Property(u"SVHYSTyp", &C::GetSVHYSTyp);
    // Offers the kind as text, read and set by caption, next to SVHYSTyp, which exposes the value
    // itself. Size and nominal pressure are registered in the same pairs.
    HYSCaption(c.Property(u"HYSTypName", &C::HYSTypName, &C::SetHYSTypName), u"HYS-Typ", 150);
    c.Property(u"SVHYSDefEnum", &C::GetSVHYSDefEnum);
    c.Property(u"SVHYSDef", &C::SVHYSDef);
    HYSCaption(c.Property(u"HYSDefName", &C::HYSDefName, &C::SetHYSDefName), u"HYS-Größe", 160);
    c.Property(u"SVHYSDefEnumEnabled", &C::GetSVHYSDefEnumEnabled);
    c.Property(u"SVHYSAusf", &C::GetSVHYSAusf);
    c.Property(u"SVDefaultStutzenHoehe", &C::GetSVDefaultStutzenHoehe);
    c.Property(u"SVNenndruckEnum", &C::GetSVNenndruckEnum);
    c.Property(u"SVNenndruck", &C::GetSVNenndruck);
    HYSCaption(c.Property(u"NenndruckName", &C::NenndruckName, &C::SetNenndruckName), u"Nenndruck", 170);
    HYSCaption(c.Property(u"SVPrallBlech", &C::GetSVPrallBlech), u"Prallblech", 180);
    HYSCaption(c.Property(u"SVDuesenrohrOben", &C::SVDuesenrohrOben), u"Düsenrohr Oben", 221);
    HYSCaption(c.Property(u"SVDuesenrohrUnten", &C::SVDuesenrohrUnten), u"Düsenrohr Unten", 222);
    c.Method(u"RTTI_Visible_NenndruckName", &C::RTTI_Visible_NenndruckName);
    c.Method(u"RTTI_Visible_SVDuesenrohrOben", &C::RTTI_Visible_SVDuesenrohrOben);
    c.Method(u"RTTI_Visible_SVDuesenrohrUnten", &C::RTTI_Visible_SVDuesenrohrUnten);
    c.Method(u"RTTI_Visible_SVPrallBlech", &C::RTTI_Visible_SVPrallBlech);
}

void RegisterTypesOfTk40HYS() { TypeOf<Tk40HYS>(); }

} // namespace k40
