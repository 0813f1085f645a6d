/*
 * Works out which accessories a distributor can have in its tender text and then writes the
 * article list for it. CalculateZubehoer fills nine accessory records with name, visibility and
 * default amount from the current distributor; CalculateAutoArtikelList later reads the active
 * ones and adds their articles after that of the distributor itself. The amounts of consoles,
 * trough holders and name plates come from these records, so the accessory pass has to run before
 * the list pass. Parts that hang on single nozzles are gathered afresh in both passes by walking
 * the section list, and the results of those walks are not stored.
 */
#include "k40/ausschreibung/TK40AusschrTextArtikelGrpVer.h"

#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnittList.h"
#include "k40/aufbau/Tk40AufbauElementGrp.h"
#include "k40/ausschreibung/TAuTxtParameter.h"
#include "k40/ausschreibung/TAusschreibungsText.h"
#include "k40/isolierung/TK40VerIsolierung.h"
#include "k40/intf/Ik40VerKonsoleGrp.h"
#include "k40/intf/Ik40AbstStutzen.h"
#include "k40/intf/Ik40Stutzen.h"
#include "k40/intf/Ik40StutzenSegment.h"
#include "k40/stutzen/Tk40StutzenSummen.h"
#include "k40/intf/Ik40FernoFlanschStutzenAutoStuAbschluss.h"
#include "k40/intf/Ik40RedStueckAutoStuAbschluss.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValue.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSortArray.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilEntleerrinne.h"
#include "tdb40/bauteil/TDB40BauteilFERNORedStueck.h"
#include "tdb40/bauteil/TDB40BauteilKonsole.h"
#include "tdb40/bauteil/TDB40BauteilLufttopf.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlanschFerno.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"
#include "tdb40/productdef/TDB40ProductDefEntleerrinne.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/types/TDB40Constants.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace k40 {

namespace {
// Keys for the values put into the text parameters before a text is fetched. The article number
// key is shared by the steps of the list and overwritten from article to article; the others are
// grouped by hundreds per kind of accessory.
enum : int32_t {
    kVerParArtikelnr = 1,
    kVerParLufttopfDim = 401,
    kVerParLufttopfLaenge = 402,
    kVerParLufttopfVolumen = 403,
    kVerParFERNORedStDim = 501,
    kVerParFERNOFlanschDim = 502,
    kVerParFERNOFlanschNenndruck = 503,
    kVerParFERNOFlanschArmatur = 504,
    kVerParIsolierDicke = 601,
};

/// A nozzle walk of the section lists calling a function per nozzle.
struct VerStutzenWalk {
    // The abort flag of the walk is ignored here, so a function run through this adapter cannot
    // end the walk early. That suits the collectors below, which need each nozzle.
    std::function<void(Ik40Stutzen*)> F;
    void Call(Ik40Stutzen* AStutzen, bool&) { F(AStutzen); }
};

// Like VerStutzenWalk, but for the elements mounted on the nozzles, and with the abort flag handed
// on so that a search can stop at its first hit.
struct VerAufbauWalk {
    std::function<void(IK40AufbauElement*, bool&)> F;
    void Call(IK40AufbauElement* AElement, bool& AAbort) { F(AElement, AAbort); }
};

/// The valid end piece of the nozzle; none while it is pending or missing.
Ik40StuAbschluss* VerAbschluss(Ik40Stutzen* AStutzen)
{
    // Filled by the call below as an out parameter and returned only when that call reports
    // success. A null nozzle gives null too, so callers can cast the result directly without
    // testing the nozzle.
    Ik40StuAbschluss* abschluss = nullptr;
    return AStutzen && AStutzen->ValidGetAbschlussSegmentIntf(abschluss) ? abschluss : nullptr;
}

/// The designation of a FERNO piece: its caption parts two and three.
QString VerFernoBezeichnung(TTDBBauteil* ATeil) { return (ATeil->NamePart2() + u' ' + ATeil->NamePart3()).trimmed(); }

/// The lot size of a part's article; 0 without article.
int32_t VerLosgroesse(TArtikelDef* AArtikel) { return AArtikel ? AArtikel->Losgroesse() : 0; }

/// n pieces in lots of ALos: whole lots, rounded up.
int32_t VerLose(int32_t n, int32_t ALos) { return ALos > 1 ? int32_t(std::ceil(double(n) / ALos)) : n; }

// Follows the chain from the distributor's console group over the definition link to the console
// part. Each link may be missing, and the result is then null. A non-null result therefore also
// proves that the distributor and its console group exist, which CalculateZubehoer relies on.
TBauKonsole* VerKonsolePart(Tk40Verteiler* AVerteiler)
{
    Ik40VerKonsoleGrp* grp = AVerteiler ? AVerteiler->GetVerKonsoleGrpIntf() : nullptr;
    TNLLinkSuperValue* link = grp ? grp->GetSVKonsoleDefLink() : nullptr;
    // The group hands out the link by its untyped base class, so the cast is needed to reach the
    // definition; a link to another type ends as no console.
    auto* typed = dynamic_cast<TNLLinkSuperValueT<TKonsoleDef>*>(link);
    TKonsoleDef* def = typed ? typed->TypedObject() : nullptr;
    return def && def->BauKonsoleLink() ? def->BauKonsoleLink()->TypedObject() : nullptr;
}

// Only the first entry of the definition's trough list counts. A null definition, an empty list or
// an entry of another type gives null.
TVerEntleerrinneDef* VerEntleerrinneDef(TVerteilerDef* ADef)
{
    TVerEntleerrinneDefLinkList* list = ADef ? ADef->EntleerrinneDefList() : nullptr;
    return list && list->GetCount() > 0 ? dynamic_cast<TVerEntleerrinneDef*>(list->GetItem(0)) : nullptr;
}

} // namespace

TK40AuTxtFernoNummern& TK40AuTxtFernoNummern::Current()
{
    // A function-local static, created at the first call and kept for the rest of the program. The
    // reference is not const, so numbers changed through it are seen by the next article list.
    static TK40AuTxtFernoNummern nummern;
    return nummern;
}

// The group creates its accessory records itself and deletes them in the destructor. They exist
// for its whole lifetime, so the calculations use them without null checks.
TK40AusschrTextArtikelGrpVer::TK40AusschrTextArtikelGrpVer(TNLCustomNode* parent)
    : TK40AusschrTextArtikelGrp(parent), FKonsoleZubehoer(new TK40AUTextZubehoerRec(this)),
      FIsolierungZubehoer(new TK40AUTextZubehoerRec(this)), FEntleerrinneZubehoer(new TK40AUTextZubehoerRec(this)),
      FBezSchilderZubehoer(new TK40AUTextZubehoerRec(this)), FLufttoepfeZubehoer(new TK40AUTextZubehoerRec(this)),
      FRedStueckeZubehoer(new TK40AUTextZubehoerRec(this)), FFernoFlanschZubehoer(new TK40AUTextZubehoerRec(this)),
      FStopfenZubehoer(new TK40AUTextZubehoerRec(this)), FReduktionsnippelZubehoer(new TK40AUTextZubehoerRec(this))
{
    // Runs over the tags as a gapless range and dereferences the result unchecked: a tag added
    // between the two ends needs its own case in Zubehoer. The virtual call resolves to this
    // class's version here, since the constructor of a derived class has not begun.
    for (int32_t tag = kKonsole; tag <= kReduktionsnippel; ++tag)
        Zubehoer(tag)->Init(tag);
}

TK40AusschrTextArtikelGrpVer::~TK40AusschrTextArtikelGrpVer()
{
    // Holds the addresses of the members rather than their values, so that each member can be set
    // to null after its record is deleted. A new record has to be added to this list as well as to
    // the constructor.
    for (TK40AUTextZubehoerRec** rec : {&FKonsoleZubehoer, &FIsolierungZubehoer, &FEntleerrinneZubehoer,
                                        &FBezSchilderZubehoer, &FLufttoepfeZubehoer, &FRedStueckeZubehoer,
                                        &FFernoFlanschZubehoer, &FStopfenZubehoer, &FReduktionsnippelZubehoer}) {
        delete *rec;
        *rec = nullptr;
    }
}

Tk40Verteiler* TK40AusschrTextArtikelGrpVer::Verteiler() const { return dynamic_cast<Tk40Verteiler*>(Product()); }

// The single mapping from tag to record. The constructor, the iteration and the amount methods all
// go through it, so a tag is tied to its record in one place.
TK40AUTextZubehoerRec* TK40AusschrTextArtikelGrpVer::Zubehoer(int32_t ATag) const
{
    switch (ATag) {
    case kKonsole:
        return FKonsoleZubehoer;
    case kIsolierung:
        return FIsolierungZubehoer;
    case kEntleerrinne:
        return FEntleerrinneZubehoer;
    case kBezSchilder:
        return FBezSchilderZubehoer;
    case kLufttoepfe:
        return FLufttoepfeZubehoer;
    case kRedStuecke:
        return FRedStueckeZubehoer;
    case kFernoFlansch:
        return FFernoFlanschZubehoer;
    case kStopfen:
        return FStopfenZubehoer;
    case kReduktionsnippel:
        return FReduktionsnippelZubehoer;
    default:
        return nullptr;
    }
}

// Gate for the four amount methods below: name plates, reducer pieces and plugs pass, while other
// tags give null. Those methods then report fixed defaults or leave the record alone.
TK40AUTextZubehoerRec* TK40AusschrTextArtikelGrpVer::MengenZubehoer(int32_t ATag) const
{
    return ATag == kBezSchilder || ATag == kRedStuecke || ATag == kStopfen ? Zubehoer(ATag) : nullptr;
}

int32_t TK40AusschrTextArtikelGrpVer::GetZubehoerAmount(int32_t ATag)
{
    TK40AUTextZubehoerRec* rec = MengenZubehoer(ATag);
    // Tags that MengenZubehoer turns away report 0, even if their record holds a default amount.
    // The console amount, for example, is read straight from its record in the list step and not
    // through this method.
    return rec ? rec->Amount() : 0;
}

void TK40AusschrTextArtikelGrpVer::SetZubehoerAmount(int32_t ATag, int32_t AValue)
{
    // The base class is told first for any tag; the record is changed here only for tags that
    // MengenZubehoer lets through.
    TK40AusschrTextArtikelGrp::SetZubehoerAmount(ATag, AValue);
    if (TK40AUTextZubehoerRec* rec = MengenZubehoer(ATag))
        rec->SetUserAmount(AValue);
}

bool TK40AusschrTextArtikelGrpVer::GetZubehoerAmountAutoMode(int32_t ATag)
{
    TK40AUTextZubehoerRec* rec = MengenZubehoer(ATag);
    // Accessories without an amount of their own count as automatic.
    return rec ? rec->FAmountAutoMode : true;
}

void TK40AusschrTextArtikelGrpVer::SetZubehoerAmountAutoMode(int32_t ATag, bool AValue)
{
    TK40AusschrTextArtikelGrp::SetZubehoerAmountAutoMode(ATag, AValue);
    if (TK40AUTextZubehoerRec* rec = MengenZubehoer(ATag))
        rec->SetAmountAutoMode(AValue);
}

void TK40AusschrTextArtikelGrpVer::IterateAUTextZubehoerRec(const Tk40AUTextZubehoerRecMethod& AMethod)
{
    // Visits the records in ascending tag order and leaves out those whose FVisible is false. That
    // flag is set by CalculateZubehoer, so the result is that of its last run.
    for (int32_t tag = kKonsole; tag <= kReduktionsnippel; ++tag)
        if (TK40AUTextZubehoerRec* rec = Zubehoer(tag); rec->FVisible)
            AMethod(rec);
}

// Rebuilds the offer from the current distributor. Without a distributor, or without its
// definition, the records that depend on it stay as Clear leaves them, so nothing from an earlier
// product lingers there.
void TK40AusschrTextArtikelGrpVer::CalculateZubehoer()
{
    Tk40Verteiler* verteiler = Verteiler();
    TVerteilerDef* def = verteiler ? verteiler->GetSVVerteilerDefLink()->TypedObject() : nullptr;
    FIsFerno = def && def->FERNO();
    FIsFerno160 = false;
    if (FIsFerno) {
        int32_t anzahl = 0;
        double abstand1 = 0;
        double abstand2 = 0;
        verteiler->GetFirstPrimaryEntries(anzahl, abstand1, abstand2);
        // True when more than one primary entry is reported and the first spacing is 160 within a
        // tolerance of 0.1: 160.05 passes, 160.2 does not. The tolerance is needed because the
        // spacing is a floating-point value. The second spacing plays no part.
        FIsFerno160 = anzahl > 1 && std::fabs(abstand1 - 160) <= 0.1;
    }

    // Clearing comes before the test, so that a console offered earlier disappears once the
    // distributor has none.
    FKonsoleZubehoer->Clear();
    if (TBauKonsole* konsole = VerKonsolePart(verteiler)) {
        TNLSVBoolean* doppel = verteiler->GetVerKonsoleGrpIntf()->GetSVDoppelkonsole();
        // The amount is in lots and not in single consoles. The lot size comes from the console's
        // article and is 0 without one, which VerLose treats like single pieces.
        FKonsoleZubehoer->FDefaultAmount = KonsolenAnzahl(verteiler->GetSVKonsoleIstAnzahl()->TypedValue(),
                                                          VerLosgroesse(konsole->Artikel()), doppel && doppel->TypedValue());
        FKonsoleZubehoer->SetName(u"Konsolen"_s);
        FKonsoleZubehoer->FVisible = true;
    }

    FIsolierungZubehoer->Clear();
    if (TK40VerIsolierung* iso = verteiler ? verteiler->VerIsolierung() : nullptr) {
        const TIsolierungTyp typ = iso->GetSVIsolierungTyp()->TypedValue();
        // Only these four insulation types are offered as an accessory; with another type the
        // record stays cleared even though an insulation object exists.
        if (typ == TIsolierungTyp::itPU1 || typ == TIsolierungTyp::itPU2 || typ == TIsolierungTyp::itMF60 ||
            typ == TIsolierungTyp::itMF100) {
            FIsolierungZubehoer->SetName(u"Isolierung"_s);
            FIsolierungZubehoer->FVisible = true;
        }
    }

    FEntleerrinneZubehoer->Clear();
    if (def) {
        FEntleerrinneZubehoer->SetName(u"Entleerrinne"_s);
        TVerEntleerrinneDef* rinne = VerEntleerrinneDef(def);
        // The trough part itself must exist. A definition that has only a holder does not make the
        // accessory visible, although the holder becomes a separate article later.
        FEntleerrinneZubehoer->FVisible = rinne && rinne->EntleerrinneLink() && rinne->EntleerrinneLink()->TypedObject();
    }

    FBezSchilderZubehoer->Clear();
    if (verteiler) {
        int32_t n = verteiler->GetDefaultAnzahlBezSchilder();
        TBauBezeichnungsschild* schild = verteiler->GetTDBQuerry() ? verteiler->GetTDBQuerry()->FindBezeichnungsschild() : nullptr;
        const int32_t los = schild ? VerLosgroesse(schild->Artikel()) : 0;
        // Without a known plate, or without a lot size on its article, the plates are not offered
        // at all, since the amount could not be stated in lots.
        if (los > 0) {
            if (los == 1) {
                FBezSchilderZubehoer->SetName(u"Bez.Schilder"_s);
            } else {
                // With lots the amount turns from plates into packs and the name says so. For
                // example, 12 plates in lots of 5 give 12 / 5 = 2.4, rounded up to 3, under the
                // name "Bez.Schilder (á 5 St.)".
                n = VerLose(n, los);
                FBezSchilderZubehoer->SetName(Format(u"Bez.Schilder (á %d St.)", {los}));
            }
            FBezSchilderZubehoer->FVisible = true;
            FBezSchilderZubehoer->FDefaultAmount = n;
            FBezSchilderZubehoer->FAmountReadOnly = false;
        }
    }

    FLufttoepfeZubehoer->SetName(u"Lufttopf"_s);
    // Name and visibility are overwritten on each run, so the flag follows the mounted elements
    // without a Clear before it.
    FLufttoepfeZubehoer->FVisible = HatLufttopf();

    // Offered on a FERNO distributor; it can be chosen only when some nozzle ends in such a
    // piece, and a choice made before is dropped when none does any more.
    for (auto [rec, name, vorhanden] :
         {std::tuple{FRedStueckeZubehoer, u"Reduzierstücke"_s, FIsFerno && !RedStuecke().empty()},
          std::tuple{FFernoFlanschZubehoer, u"Flanschanschlussstücke"_s, FIsFerno && !FernoFlanschStutzen().empty()}}) {
        // Both nozzle walks are over by now, because the braced list is built in full before the
        // first pass. The FIsFerno test in front of them saves the walks for other distributors.
        rec->Clear();
        if (FIsFerno) {
            rec->SetName(name);
            rec->FVisible = true;
            rec->FEnabled = vorhanden;
            if (!vorhanden)
                rec->FActive = false;
        }
    }
    for (auto [rec, name] : {std::pair{FStopfenZubehoer, u"Stopfen 1 1/2\""_s},
                             std::pair{FReduktionsnippelZubehoer, u"Reduktionsnippel 1 1/2\" x 1/2\""_s}}) {
        rec->Clear();
        if (FIsFerno) {
            rec->SetName(name);
            rec->FVisible = true;
            // Plug and nipple do not depend on the nozzles: a FERNO distributor offers them with
            // one piece each.
            rec->FDefaultAmount = 1;
        }
    }
}

int32_t TK40AusschrTextArtikelGrpVer::KonsolenAnzahl(int32_t AIstAnzahl, int32_t ALosgroesse, bool ADoppelkonsole)
{
    // Lots are rounded before doubling, so each half of a double console gets whole lots. With 5
    // consoles in lots of 2, VerLose gives 3 and the double console 6; doubling first would give
    // 10 / 2 = 5.
    const int32_t n = VerLose(AIstAnzahl, ALosgroesse);
    return ADoppelkonsole ? 2 * n : n;
}

// Returns one pair of nozzle size and number of air pots per primary nozzle that has a column of
// mounted elements. Nozzles with a column but no pot are included with 0, and Lufttoepfe drops
// them.
std::vector<std::pair<int32_t, int32_t>> TK40AusschrTextArtikelGrpVer::LufttopfStutzen() const
{
    std::vector<std::pair<int32_t, int32_t>> result;
    Tk40Verteiler* verteiler = Verteiler();
    auto* liste = verteiler ? dynamic_cast<Ik40VerAbschnittList*>(verteiler->GetAbschnittList()) : nullptr;
    if (!liste)
        return result;
    VerStutzenWalk walk{[&](Ik40Stutzen* AStutzen) {
        auto* abst = dynamic_cast<Ik40AbstStutzen*>(AStutzen);
        Ik40AufbauElementGrp* spalte = abst ? abst->GetAufbauElementGrpIntf() : nullptr;
        // Leaves only the lambda, so the walk goes on with the next nozzle.
        if (!spalte)
            return;
        int32_t n = 0;
        for (int32_t i = 0; i < spalte->GetAufbauElementCount(); ++i)
            if (IK40AufbauElement* e = spalte->GetAufbauelementIntf(i); e && e->GetAufbauTyp() == Tk40AufbauTyp::Lufttopf)
                ++n;
        result.emplace_back(AStutzen->GetSVDimWert()->TypedValue(), n);
    }};
    // The walk object and the vector it fills live on this stack frame, captured by reference. The
    // iteration must therefore be finished when the call returns and must not keep the method
    // pointer.
    liste->IteratePrimaryAbstandStutzenIntf(Tk40StutzenIntfMethod(&walk, &VerStutzenWalk::Call));
    return result;
}

bool TK40AusschrTextArtikelGrpVer::HatLufttopf() const
{
    Tk40Verteiler* verteiler = Verteiler();
    auto* liste = verteiler ? dynamic_cast<Ik40VerAbschnittList*>(verteiler->GetAbschnittList()) : nullptr;
    if (!liste)
        return false;
    bool gefunden = false;
    VerAufbauWalk walk{[&](IK40AufbauElement* AElement, bool& AAbort) {
        // One test sets both the result and the abort flag. Stopping at the first hit is needed
        // for the result as well as for speed: a later element of another type would set gefunden
        // back to false.
        gefunden = AAbort = AElement->GetAufbauTyp() == Tk40AufbauTyp::Lufttopf;
    }};
    liste->IterateAufbauelementIntf(Tk40AufbauelementIntfMethode(&walk, &VerAufbauWalk::Call));
    return gefunden;
}

// Gives one entry per nozzle that ends in a reducer piece, so the same part appears as often as it
// is used. CalculateZubehoer only asks whether the list is empty; the article list turns the
// repeats into amounts.
std::vector<TBauFERNORedStueck*> TK40AusschrTextArtikelGrpVer::RedStuecke() const
{
    std::vector<TBauFERNORedStueck*> result;
    Tk40Verteiler* verteiler = Verteiler();
    Tk40AbschnittList* liste = verteiler ? verteiler->GetAbschnittList() : nullptr;
    if (!liste)
        return result;
    VerStutzenWalk walk{[&](Ik40Stutzen* AStutzen) {
        // The cast also accepts the null that VerAbschluss gives for a pending or missing end
        // piece, so such nozzles drop out here.
        if (auto* red = dynamic_cast<Ik40RedStueckAutoStuAbschluss*>(VerAbschluss(AStutzen)))
            if (TBauFERNORedStueck* teil = red->GetBauFERNORedStueck())
                result.push_back(teil);
    }};
    liste->IterateStutzenIntf(Tk40StutzenIntfMethod(&walk, &VerStutzenWalk::Call));
    return result;
}

// Works like RedStuecke, for end pieces that are flange connection pieces: one entry per nozzle,
// repeats kept.
std::vector<TBauFernoFlanschStutzen*> TK40AusschrTextArtikelGrpVer::FernoFlanschStutzen() const
{
    std::vector<TBauFernoFlanschStutzen*> result;
    Tk40Verteiler* verteiler = Verteiler();
    Tk40AbschnittList* liste = verteiler ? verteiler->GetAbschnittList() : nullptr;
    if (!liste)
        return result;
    VerStutzenWalk walk{[&](Ik40Stutzen* AStutzen) {
        if (auto* flansch = dynamic_cast<Ik40FernoFlanschStutzenAutoStuAbschluss*>(VerAbschluss(AStutzen)))
            if (TBauFernoFlanschStutzen* teil = flansch->GetBauFernoFlanschStutzen())
                result.push_back(teil);
    }};
    liste->IterateStutzenIntf(Tk40StutzenIntfMethod(&walk, &VerStutzenWalk::Call));
    return result;
}

// Turns the nozzle sizes from LufttopfStutzen into catalogue parts for the distributor's material
// and adds up the pots per part.
std::vector<std::pair<TBauLufttopf*, int32_t>> TK40AusschrTextArtikelGrpVer::Lufttoepfe() const
{
    std::vector<std::pair<TBauLufttopf*, int32_t>> result;
    Tk40Verteiler* verteiler = Verteiler();
    Tk40TDBQuery* query = verteiler ? verteiler->GetTDBQuerry() : nullptr;
    if (!query)
        return result;
    const TWerkstoffTyp werkstoff = verteiler->GetSVWerkstoffTyp()->TypedValue();
    for (const auto& [dim, anzahl] : LufttopfStutzen()) {
        if (anzahl <= 0)
            continue;
        TBauLufttopf* topf = query->FindLufttopf(werkstoff, dim);
        // A size for which the catalogue has no pot in this material yields no article.
        if (!topf)
            continue;
        // Compares part pointers and not sizes, so two sizes served by the same pot are merged: 1
        // pot on one nozzle and 2 on another become one entry with 3. The linear search keeps the
        // order of first finding.
        auto it = std::find_if(result.begin(), result.end(), [&](const auto& e) { return e.first == topf; });
        if (it == result.end())
            result.emplace_back(topf, anzahl);
        else
            it->second += anzahl;
    }
    return result;
}

// Adds the articles in ten steps that share kurz and lang. The usual order within a step is
// parameter values, then GetAuTxt, then AddArtikel; an article added before its own GetAuTxt would
// carry the text of the previous one.
void TK40AusschrTextArtikelGrpVer::CalculateAutoArtikelList()
{
    TK40AusschrTextArtikelGrp::CalculateAutoArtikelList();
    Tk40Verteiler* verteiler = Verteiler();
    if (!verteiler)
        return;
    TAuTxtParameter* par = TempAuTxtParameter();
    // The language may be missing. The text items then stay null, but the articles are still added
    // with their number, name and amount.
    TAuTxtLanguage* sprache = TempAuTxtLanguage();
    // In ERP mode the computed extra lines are left out: the chamber length with its nozzle list,
    // and the insulation length.
    const bool erp = TempAusschreibungsText() && TempAusschreibungsText()->ERPMode();
    const TVerwendung verwendung = verteiler->GetSVVerwendung()->TypedValue();
    const TVerteilerTyp typ = verteiler->GetSVVerteilerTyp()->TypedValue();
    const TWerkstoffTyp werkstoff = verteiler->GetSVWerkstoffTyp()->TypedValue();
    const TVorekTyp vorek = verteiler->GetSVVorekTyp()->TypedValue();
    const double kammerLaenge = verteiler->GetSVKammerLaenge()->TypedValue();
    QString kurz;
    QString lang;

    // 1. the distributor
    TAuTxtItem* item = nullptr;
    if (sprache) {
        switch (verwendung) {
        case TVerwendung::veHeizung:
        case TVerwendung::veKuehlung: {
            // Heating and cooling share one set of texts, picked by material first. Steel with
            // vtTypQ and stVorekB, for example, leads to Stahl() and then TypQVorekB(). Another
            // material leaves item null, and the distributor is listed without a long text.
            TAuTxtHeizungsverteiler* set = werkstoff == TWerkstoffTyp::wsStahl       ? sprache->WSHeizungsverteiler()->Stahl()
                                           : werkstoff == TWerkstoffTyp::wsEdelstahl ? sprache->WSHeizungsverteiler()->Edelstahl()
                                                                                     : nullptr;
            if (!set)
                break;
            switch (typ) {
            case TVerteilerTyp::vtEinkammer:
                item = set->Einkammer();
                break;
            case TVerteilerTyp::vtRundrohr:
                item = set->Rundrohr();
                break;
            case TVerteilerTyp::vtDoppelkammer:
                item = vorek == TVorekTyp::stVorekA   ? set->DoppelkVorekA()
                       : vorek == TVorekTyp::stVorekB ? set->DoppelkVorekB()
                                                      : set->Doppelkammer();
                break;
            case TVerteilerTyp::vtTypQ:
                item = vorek == TVorekTyp::stVorekA   ? set->TypQVorekA()
                       : vorek == TVorekTyp::stVorekB ? set->TypQVorekB()
                                                      : set->TypQ();
                break;
            default:
                break;
            }
            break;
        }
        case TVerwendung::veSanitaer: {
            TAuTxtSanitaerverteiler* san = sprache->Sanitaerverteiler();
            // Here the type is tested first and the material second. The round pipe has one text
            // whatever the material, while the other two types have a text for steel and one for
            // stainless steel.
            if (typ == TVerteilerTyp::vtEinkammer)
                item = werkstoff == TWerkstoffTyp::wsStahl       ? san->SanEinkammer()->Verzinkt()
                       : werkstoff == TWerkstoffTyp::wsEdelstahl ? san->SanEinkammer()->EdelstahlVarAbst()
                                                                 : nullptr;
            else if (typ == TVerteilerTyp::vtRundrohr)
                item = san->SanRundrohr()->Edelstahl();
            else if (typ == TVerteilerTyp::vtTypQ)
                item = werkstoff == TWerkstoffTyp::wsStahl       ? san->SanTypQ()->Verzinkt()
                       : werkstoff == TWerkstoffTyp::wsEdelstahl ? san->SanTypQ()->Edelstahl()
                                                                 : nullptr;
            break;
        }
        case TVerwendung::veKesselverteiler: {
            TAuTxtKesselverteiler* set = sprache->Kesselverteiler();
            const bool kessel = typ == TVerteilerTyp::vtDoppelkKessel;
            const bool typQ = typ == TVerteilerTyp::vtTypQKessel;
            // The order of the tests decides when several flags are set: FERNO goes before MORVI,
            // and MORVI before Calvex. Only FERNO and the plain boiler distributor distinguish the
            // two boiler types; another type leaves their item null.
            if (verteiler->GetSVIsFerno()->TypedValue())
                item = kessel ? set->FERNO() : typQ ? set->FERNOF() : nullptr;
            else if (verteiler->GetSVIsMorvi()->TypedValue())
                item = set->MORVI();
            else if (verteiler->GetSVIsCalvex()->TypedValue())
                item = set->Calvex();
            else
                item = kessel ? set->Doppelkammer() : typQ ? set->TypQ() : nullptr;
            break;
        }
        case TVerwendung::veLunox:
            item = sprache->LUNOX()->Doppelkammer();
            break;
        case TVerwendung::veSanitaerFix:
            item = sprache->Sanitaerverteiler()->SanEinkammer()->EdelstahlFixAbst();
            break;
        case TVerwendung::veNone:
            break;
        }
    }
    QString zusatz;
    Tk40AbschnittList* abschnitte = verteiler->GetAbschnittList();
    if (Ik40StutzenSummen* summen = item && !erp && abschnitte ? abschnitte->GetStutzenSummenIntf() : nullptr) {
        // The chamber length is held in millimetres and printed in metres: 2500 becomes 2.50,
        // padded to seven characters.
        zusatz = Format(u"%7.2f m  Länge der Verteilerkammer", {kammerLaenge / 1000}) + u"\r\n"_s;
        for (TStutzenTyp art : {TStutzenTyp::stFlansch, TStutzenTyp::stLosflansch, TStutzenTyp::stGewinde, TStutzenTyp::stRohr,
                                TStutzenTyp::stNutrohr, TStutzenTyp::stPressfitting, TStutzenTyp::stMuffe,
                                TStutzenTyp::stEntleerung, TStutzenTyp::stEntlueftung, TStutzenTyp::stOvalflansch})
            for (int32_t i = 0; i < summen->GetStutzenDataCount(art); ++i) {
                // Nozzles come already summed by kind and name, so each record is one line. The
                // order of the kinds in the list above is the order of the lines in the text.
                const TStutzenDataRec d = summen->GetStutzenData(art, i);
                zusatz += Format(u"%4d STCK  %s %s", {d.Count, StutzenTypLongText(art), d.Name}) + u"\r\n"_s;
            }
        // Put in front last, to part the block from the standard text by a blank line.
        zusatz = u"\r\n\r\n"_s + zusatz;
    }
    const QString nr = verteiler->GetArtikelNr();
    par->SetParamValue(kVerParArtikelnr, nr);
    GetAuTxt(item, kurz, lang);
    // The distributor is added even when no text item was found. The long text is then explicitly
    // empty, so that neither lang nor the extra lines are used.
    AddArtikel(TArtikelTyp::atVerteiler, 1, verteiler->GetArtikelBez(), nr, kammerLaenge, Tk40AuTxtMengenEinheit::Stueck,
               false, item ? lang + zusatz : QString(), kurz, 0);

    // 2. reducer pieces, one article per part in the order of the parts' size values
    if (FRedStueckeZubehoer->FActive) {
        // Collects each part once with its number of uses. The key is the size padded to four
        // digits, since keys compare as text: 50 and 100 become "0050" and "0100", whereas
        // unpadded "100" would come before "50".
        TNLSortArray<TBauFERNORedStueck*> teile;
        for (TBauFERNORedStueck* teil : RedStuecke()) {
            // The search is by part and not by key, so two different parts of the same size stay
            // separate articles.
            if (const int32_t i = teile.IndexOfValue(teil); i >= 0)
                teile.SetItemCount(i, teile.ItemCount(i) + 1);
            else
                teile.Add(Format(u"%.4d", {teil->DimWert()}), teil, 1);
        }
        for (int32_t i = 0; i < teile.Count(); ++i) {
            TBauFERNORedStueck* teil = teile.Value(i);
            const QString bez = VerFernoBezeichnung(teil);
            par->SetParamValue(kVerParArtikelnr, teil->ArtikelNr());
            par->SetParamValue(kVerParFERNORedStDim, bez);
            TAuTxtItem* redItem =
                sprache ? (teil->DimWert() == 50 ? sprache->Zubehoer()->RedStueck2inch() : sprache->Zubehoer()->RedStueck())
                        : nullptr;
            GetAuTxt(redItem, kurz, lang);
            AddArtikel(TArtikelTyp::atZubehoer, teile.ItemCount(i), bez, teil->ArtikelNr(), 0, Tk40AuTxtMengenEinheit::Stueck,
                       true, lang, kurz, 0);
        }
    }

    // 3. flange connection pieces, in the order of size value, pressure and face-to-face series
    if (FFernoFlanschZubehoer->FActive) {
        // Same counting as for the reducer pieces, but size alone does not order these parts.
        // Pressure and series are appended to the padded size as text, so parts of equal size are
        // ordered by pressure and then by series.
        TNLSortArray<TBauFernoFlanschStutzen*> teile;
        for (TBauFernoFlanschStutzen* teil : FernoFlanschStutzen()) {
            if (const int32_t i = teile.IndexOfValue(teil); i >= 0)
                teile.SetItemCount(i, teile.ItemCount(i) + 1);
            else
                teile.Add(Format(u"%.4d", {teil->GetDimWert()}) + NenndruckText(teil->NenndruckTyp()) +
                              FlanschArmaturReiheText(teil->FlanschArmaturReihe()),
                          teil, 1);
        }
        for (int32_t i = 0; i < teile.Count(); ++i) {
            TBauFernoFlanschStutzen* teil = teile.Value(i);
            const QString bez = VerFernoBezeichnung(teil);
            par->SetParamValue(kVerParArtikelnr, teil->ArtikelNr());
            par->SetParamValue(kVerParFERNOFlanschDim, teil->GetDimShortName());
            par->SetParamValue(kVerParFERNOFlanschNenndruck, NenndruckText(teil->NenndruckTyp()));
            par->SetParamValue(kVerParFERNOFlanschArmatur, FlanschArmaturReiheText(teil->FlanschArmaturReihe()));
            GetAuTxt(sprache ? sprache->Zubehoer()->FERNOFlanschStutzen() : nullptr, kurz, lang);
            AddArtikel(TArtikelTyp::atZubehoer, teile.ItemCount(i), bez, teil->ArtikelNr(), 0, Tk40AuTxtMengenEinheit::Stueck,
                       true, lang, kurz, 0);
        }
    }

    // 4. and 5. plug and reduction nipple
    Tk40AuTxtMengenEinheit stueck = Tk40AuTxtMengenEinheit::Stueck;
    // Plug and nipple have no catalogue part behind them here, so their article numbers come from
    // this shared record and their names are fixed texts.
    const TK40AuTxtFernoNummern& ferno = TK40AuTxtFernoNummern::Current();
    if (FStopfenZubehoer->FActive) {
        par->SetParamValue(kVerParArtikelnr, ferno.Stopfen);
        GetAuTxt(sprache ? sprache->Zubehoer()->Stopfen() : nullptr, kurz, lang);
        // Amount() is used here and not FDefaultAmount, because SetZubehoerAmount can give the
        // plug a user amount. The tag as last argument ties the article to its accessory; articles
        // without such a link pass 0.
        AddArtikel(TArtikelTyp::atZubehoer, FStopfenZubehoer->Amount(), u"Stopfen 1 1/2\""_s, ferno.Stopfen, 0, stueck,
                   false, lang, kurz, kStopfen);
    }
    if (FReduktionsnippelZubehoer->FActive) {
        par->SetParamValue(kVerParArtikelnr, ferno.Reduktionsnippel);
        GetAuTxt(sprache ? sprache->Zubehoer()->Reduktionsnippel() : nullptr, kurz, lang);
        AddArtikel(TArtikelTyp::atZubehoer, FReduktionsnippelZubehoer->Amount(), u"Reduktionsnippel 1 1/2\" x 1/2\""_s,
                   ferno.Reduktionsnippel, 0, stueck, false, lang, kurz, kReduktionsnippel);
    }

    // 6. insulation
    TK40VerIsolierung* iso = verteiler->VerIsolierung();
    // The insulation object is tested in addition to the choice, as the choice is kept in the
    // record and not in the distributor.
    if (FIsolierungZubehoer->FActive && iso) {
        const TIsolierungTyp isoTyp = iso->GetSVIsolierungTyp()->TypedValue();
        // Null for insulation that is not defined as PU. The PU texts below need this definition,
        // while the mineral fibre texts do not.
        auto* puDef = dynamic_cast<TPUIsoDef*>(iso->GetSVIsoDef()->TypedObject());
        const bool shade = puDef && puDef->PUAusf() == TPUIsoAusf::puPUshade;
        const double dicke = iso->GetSVDicke()->TypedValue();
        QString isoZusatz;
        int32_t anzahl = 0;
        double groesse = 0;
        Tk40AuTxtMengenEinheit einheit = stueck;
        QString bez;
        QString isoNr;
        // The insulation supplies its articles one by one through the out parameters until it
        // returns false. The index also selects the text: in most branches 0 is the end piece and
        // 1 the middle piece. A higher index finds no text item, but its article is still added.
        for (int32_t i = 0; iso->GetAuTextArtikelData(i, anzahl, groesse, einheit, bez, isoNr); ++i) {
            TAuTxtItem* isoItem = nullptr;
            TAuTxtIsolierung* set = sprache ? sprache->Isolierung() : nullptr;
            if (set && (isoTyp == TIsolierungTyp::itPU1 || isoTyp == TIsolierungTyp::itPU2) && puDef) {
                // FERNO boiler distributors have to be tested before the general boiler case,
                // which would otherwise catch them too. The shade variants exist only in these two
                // branches.
                if (verwendung == TVerwendung::veKesselverteiler && verteiler->GetSVIsFerno()->TypedValue()) {
                    if (i == 0)
                        isoItem = shade ? set->PUshadeFERNOEnd() : set->PUFERNOEnd();
                    else if (i == 1)
                        isoItem = shade ? set->PUshadeFERNOMitte() : set->PUFERNOMitte();
                } else if (verwendung == TVerwendung::veKesselverteiler) {
                    // Other boiler distributors have a single text, for the first article; later
                    // ones get none.
                    if (i == 0)
                        isoItem = shade ? set->PUshadeKessel() : set->PUKessel();
                } else if (verwendung == TVerwendung::veLunox) {
                    isoItem = i == 0 ? set->PULUNOXEnd() : i == 1 ? set->PULUNOXMitte() : nullptr;
                } else {
                    isoItem = i == 0 ? set->PUStandardEnd() : i == 1 ? set->PUStandardMitte() : nullptr;
                }
            } else if (set && (isoTyp == TIsolierungTyp::itMF60 || isoTyp == TIsolierungTyp::itMF100)) {
                isoItem = i == 0 ? set->MineralfaserEnd() : i == 1 ? set->MineralfaserMitte() : nullptr;
            }
            // The length belongs to the middle piece and is given only for heating, cooling and
            // sanitary use. It is the chamber plus the insulation thickness at both ends: 2000 mm
            // with 50 mm gives (2000 + 100) / 1000 = 2.10 m.
            if (i == 1 && !erp &&
                (verwendung == TVerwendung::veHeizung || verwendung == TVerwendung::veKuehlung ||
                 verwendung == TVerwendung::veSanitaer))
                isoZusatz = u"\r\n\r\n"_s + Format(u"%7.2f m  Länge der Isolierung", {(kammerLaenge + 2 * dicke) / 1000});
            par->SetParamValue(kVerParArtikelnr, isoNr);
            par->SetParamValue(kVerParIsolierDicke, Format(u"%.0f mm", {dicke}));
            GetAuTxt(isoItem, kurz, lang);
            AddArtikel(TArtikelTyp::atIsolierung, anzahl, bez, isoNr, groesse, einheit, true, lang + isoZusatz, kurz, 0);
        }
    }

    // 7. consoles
    if (FKonsoleZubehoer->FActive) {
        // Looked up again because the record holds only name and amount, not the part itself.
        if (TBauKonsole* konsole = VerKonsolePart(verteiler)) {
            // Takes lang before kurz, the reverse of GetAuTxt. Both are strings, so swapping them
            // would compile and exchange the long and short text.
            GetKonsoleAuTxt(sprache, par, konsole, lang, kurz);
            // FDefaultAmount already holds whole lots, doubled for a double console, from
            // CalculateZubehoer.
            AddArtikel(TArtikelTyp::atKonsole, FKonsoleZubehoer->FDefaultAmount, konsole->ShortName(), konsole->ArtikelNr(),
                       0, stueck, true, lang, kurz, 0);
        }
    }

    // 8. drain trough and its holders
    TVerteilerDef* def = verteiler->GetSVVerteilerDefLink()->TypedObject();
    if (FEntleerrinneZubehoer->FActive) {
        if (TVerEntleerrinneDef* rinneDef = VerEntleerrinneDef(def)) {
            // Trough and holder are tested separately, so either can be listed without the other.
            if (TBauEntleerrinne* rinne = rinneDef->EntleerrinneLink() ? rinneDef->EntleerrinneLink()->TypedObject() : nullptr) {
                par->SetParamValue(kVerParArtikelnr, rinne->ArtikelNr());
                GetAuTxt(sprache ? sprache->Zubehoer()->Entleerrinne() : nullptr, kurz, lang);
                // One trough is listed whatever its length; the chamber length appears only in the
                // name, in whole millimetres.
                AddArtikel(TArtikelTyp::atEntleerrinne, 1, Format(u"%s %.0fmm lang", {rinne->ShortName(), kammerLaenge}),
                           rinne->ArtikelNr(), 0, stueck, true, lang, kurz, 0);
            }
            if (TBauHalterungEntlRinne* halter =
                    rinneDef->HalterungEntlRinneLink() ? rinneDef->HalterungEntlRinneLink()->TypedObject() : nullptr) {
                par->SetParamValue(kVerParArtikelnr, halter->ArtikelNr());
                GetAuTxt(sprache ? sprache->Zubehoer()->HalterungEntlRinne() : nullptr, kurz, lang);
                // The holders follow the console amount. CalculateZubehoer sets it whenever there
                // is a console part, so it is available here even if the consoles themselves are
                // not chosen.
                AddArtikel(TArtikelTyp::atEntleerrinne, FKonsoleZubehoer->FDefaultAmount, halter->ShortName(),
                           halter->ArtikelNr(), 0, stueck, true, lang, kurz, 0);
            }
        }
    }

    // 9. name plates
    if (FBezSchilderZubehoer->FActive) {
        if (TBauBezeichnungsschild* schild =
                verteiler->GetTDBQuerry() ? verteiler->GetTDBQuerry()->FindBezeichnungsschild() : nullptr) {
            par->SetParamValue(kVerParArtikelnr, schild->ArtikelNr());
            GetAuTxt(sprache ? sprache->Zubehoer()->Bezeichnungsschild() : nullptr, kurz, lang);
            // Amount and name both come from the record, so they agree on whether single plates or
            // packs are counted. Taking the name from the part instead would lose the lot size.
            AddArtikel(TArtikelTyp::atZubehoer, FBezSchilderZubehoer->Amount(), FBezSchilderZubehoer->GetName(),
                       schild->ArtikelNr(), 0, stueck, false, lang, kurz, FBezSchilderZubehoer->FTag);
        }
    }

    // 10. air pots, in the order their parts were first found
    if (FLufttoepfeZubehoer->FActive) {
        // Lufttoepfe has already merged equal pots, so each entry becomes one article and no
        // counting is needed here.
        for (const auto& [topf, anzahl] : Lufttoepfe()) {
            par->SetParamValue(kVerParArtikelnr, topf->ArtikelNr());
            par->SetParamValue(kVerParLufttopfDim, topf->DimensionName());
            par->SetParamValue(kVerParLufttopfLaenge, Format(u"%.0f mm", {topf->Laenge()}));
            par->SetParamValue(kVerParLufttopfVolumen, Format(u"%.2f l", {topf->Volumen()}));
            GetAuTxt(sprache ? sprache->Zubehoer()->Lufttopf() : nullptr, kurz, lang);
            AddArtikel(TArtikelTyp::atLufttopf, anzahl, topf->ShortName(), topf->ArtikelNr(), 0, stueck, true, lang, kurz, 0);
        }
    }
}

NL_REGISTER_CLASS(TK40AusschrTextArtikelGrpVer, "K40.Ausschreibung.ArtikelGrpVer")
{
    using C = TK40AusschrTextArtikelGrpVer;
    // The registered names are strings separate from the members, so renaming a member in the
    // class does not change the name it is registered under.
    c.Field(u"FIsFerno", &C::FIsFerno).IO();
    c.Field(u"FIsFerno160", &C::FIsFerno160).IO();
    c.Field(u"FKonsoleZubehoer", &C::FKonsoleZubehoer).IO();
    c.Field(u"FIsolierungZubehoer", &C::FIsolierungZubehoer).IO();
    c.Field(u"FEntleerrinneZubehoer", &C::FEntleerrinneZubehoer).IO();
    c.Field(u"FBezSchilderZubehoer", &C::FBezSchilderZubehoer).IO();
    c.Field(u"FLufttoepfeZubehoer", &C::FLufttoepfeZubehoer).IO();
    c.Field(u"FRedStueckeZubehoer", &C::FRedStueckeZubehoer).IO();
    c.Field(u"FFernoFlanschZubehoer", &C::FFernoFlanschZubehoer).IO();
    c.Field(u"FStopfenZubehoer", &C::FStopfenZubehoer).IO();
    c.Field(u"FReduktionsnippelZubehoer", &C::FReduktionsnippelZubehoer).IO();
}

void RegisterTypesOfTK40AusschrTextArtikelGrpVer() { TypeOf<TK40AusschrTextArtikelGrpVer>(); }

} // namespace k40
