/*
 * Turns a Tk40HYS product into its tender-text articles: the separator itself, then the chosen
 * consoles, insulation and type-dependent accessories. CalculateZubehoer decides which of the four
 * accessory records are offered, and CalculateAutoArtikelList turns the chosen ones into articles.
 * A record's choice survives recalculation even if the product has since changed, so the article
 * build looks up the part or definition again before adding anything. All articles share one
 * parameter object, whose article number is overwritten just before each text is expanded.
 */
#include "k40/ausschreibung/TK40AusschrTextArtikelGrpHYS.h"

#include "k40/ausschreibung/TAuTxtParameter.h"
#include "k40/ausschreibung/TAusschreibungsText.h"
#include "k40/hys/Tk40HYS.h"
#include "k40/hys/Tk40HYSKonsoleGrp.h"
#include "k40/isolierung/TK40Isolierung.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilKonsole.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <cmath>

namespace k40 {

namespace {

// The article number has the same value as in the base group, so GetKonsoleAuTxt overwrites the
// number set here.
enum : int32_t {
    kHYSParArtikelnr = 1,
    kHYSParIsolierDicke = 601,
};

// For other insulation types the accessory record stays invisible.
bool HYSIsoAngeboten(tdb40::TIsolierungTyp ATyp)
{
    using tdb40::TIsolierungTyp;
    return ATyp == TIsolierungTyp::itPU1 || ATyp == TIsolierungTyp::itPU2 || ATyp == TIsolierungTyp::itMF60 ||
           ATyp == TIsolierungTyp::itMF100;
}

// The two types with a cleaning opening are the ones for which a magnetite separator is looked up.
bool HYSMitReinigung(tdb40::THYSTyp ATyp)
{
    return ATyp == tdb40::THYSTyp::hysVierkantROe || ATyp == tdb40::THYSTyp::hysRundROe;
}

/// The separator's text of its kind; none for a kind without one.
TAuTxtItem* HYSProduktItem(TAuTxtLanguage* ASprache, tdb40::THYSTyp ATyp)
{
    // The language is null when there is no catalogue. The null item then becomes two empty texts
    // in GetAuTxt, and the article is still added.
    if (!ASprache)
        return nullptr;
    TAuTxtHydraulischeWeiche* set = ASprache->HydraulischeWeiche();
    switch (ATyp) {
    case tdb40::THYSTyp::hysKlein:
        return set->HYS6080();
    case tdb40::THYSTyp::hysVierkant:
        return set->HYSVierkant();
    case tdb40::THYSTyp::hysVierkantROe:
        return set->HYSVierkantMitReinigung();
    case tdb40::THYSTyp::hysRund:
        return set->HYSRund();
    case tdb40::THYSTyp::hysRundROe:
        return set->HYSRundMitReinigung();
    default:
        return nullptr;
    }
}

/// The insulation's text of the kind and insulation type; none where the catalogue has none
/// (PU on a round separator, for one).
TAuTxtItem* HYSIsoItem(TAuTxtLanguage* ASprache, tdb40::THYSTyp AHYSTyp, tdb40::TIsolierungTyp AIsoTyp)
{
    using tdb40::THYSTyp;
    using tdb40::TIsolierungTyp;
    if (!ASprache)
        return nullptr;
    TAuTxtHYSIsolierung* set = ASprache->HYSIsolierung();
    // MF60 and MF100 share one text; the thickness reaches it as a parameter.
    const bool mf = AIsoTyp == TIsolierungTyp::itMF60 || AIsoTyp == TIsolierungTyp::itMF100;
    // Combinations without a text give null: itMF60 on hysKlein, itPU2 on hysVierkant or itPU1 on
    // hysRund. The insulation article then appears with empty texts.
    switch (AHYSTyp) {
    case THYSTyp::hysKlein:
        return AIsoTyp == TIsolierungTyp::itPU1   ? set->KleinPU()
               : AIsoTyp == TIsolierungTyp::itPU2 ? set->KleinPUshade()
                                                  : nullptr;
    case THYSTyp::hysVierkant:
    case THYSTyp::hysVierkantROe:
        return AIsoTyp == TIsolierungTyp::itPU1 ? set->VierkantPU() : mf ? set->VierkantMF() : nullptr;
    case THYSTyp::hysRund:
    case THYSTyp::hysRundROe:
        return mf ? set->RundMF() : nullptr;
    default:
        return nullptr;
    }
}

} // namespace

TK40AusschrTextArtikelGrpHYS::TK40AusschrTextArtikelGrpHYS(nlib::TNLCustomNode* parent)
    : TK40AusschrTextArtikelGrp(parent), FIsolierungZubehoer(new TK40AUTextZubehoerRec(this)),
      FKonsoleZubehoer(new TK40AUTextZubehoerRec(this)), FEntlueftungsSet(new TK40AUTextZubehoerRec(this)),
      FMagnetabscheider(new TK40AUTextZubehoerRec(this))
{
    // Needs every value from kKonsole to kEntlueftungsSet to be a tag that Zubehoer knows, as a
    // null record would be dereferenced. The virtual call resolves to this class's Zubehoer
    // because the base part is already constructed.
    for (int32_t tag = kKonsole; tag <= kEntlueftungsSet; ++tag)
        Zubehoer(tag)->Init(tag);
}

TK40AusschrTextArtikelGrpHYS::~TK40AusschrTextArtikelGrpHYS()
{
    // Iterates over the addresses of the members so that the members themselves, not copies, are
    // set to null after the delete.
    for (TK40AUTextZubehoerRec** rec : {&FIsolierungZubehoer, &FKonsoleZubehoer, &FEntlueftungsSet, &FMagnetabscheider}) {
        delete *rec;
        *rec = nullptr;
    }
}

// Null when the module has no product or one of another kind; the methods here test for that
// before using it.
Tk40HYS* TK40AusschrTextArtikelGrpHYS::HYS() const { return dynamic_cast<Tk40HYS*>(Product()); }

TK40AUTextZubehoerRec* TK40AusschrTextArtikelGrpHYS::Zubehoer(int32_t ATag) const
{
    switch (ATag) {
    case kKonsole:
        return FKonsoleZubehoer;
    case kIsolierung:
        return FIsolierungZubehoer;
    case kMagnetabscheider:
        return FMagnetabscheider;
    case kEntlueftungsSet:
        return FEntlueftungsSet;
    default:
        return nullptr;
    }
}

// Visits the offered records in this fixed order, whether chosen or not. If just insulation and
// venting set are visible, AMethod is called twice, insulation first.
void TK40AusschrTextArtikelGrpHYS::IterateAUTextZubehoerRec(const Tk40AUTextZubehoerRecMethod& AMethod)
{
    for (TK40AUTextZubehoerRec* rec : {FKonsoleZubehoer, FIsolierungZubehoer, FMagnetabscheider, FEntlueftungsSet})
        if (rec->FVisible)
            AMethod(rec);
}

// Null unless the product's console group is the one for the small separator, so a result also
// proves that HYS() and that cast succeed.
tdb40::TBauKonsole* TK40AusschrTextArtikelGrpHYS::KleinKonsole() const
{
    Tk40HYS* hys = HYS();
    auto* grp = hys ? dynamic_cast<Tk40HYSkleinKonsoleGrp*>(hys->GetKonsoleGrp()) : nullptr;
    return grp ? grp->BauKonsole() : nullptr;
}

// Both the type value and the class of the definition must fit. A definition of another class, or
// none, gives null.
tdb40::TArtikelDef* TK40AusschrTextArtikelGrpHYS::MagnetabscheiderDef() const
{
    Tk40HYS* hys = HYS();
    if (!hys || !HYSMitReinigung(hys->GetSVHYSTyp()->TypedValue()))
        return nullptr;
    tdb40::THYSDef* def = hys->HYSDef();
    if (auto* vierkant = dynamic_cast<tdb40::THYSVierkantMitReinigungDef*>(def))
        return vierkant->Magnetabscheider();
    if (auto* rund = dynamic_cast<tdb40::THYSRundMitReinigungDef*>(def))
        return rund->Magnetabscheider();
    return nullptr;
}

// Looked up for hysKlein alone, so it and MagnetabscheiderDef cannot both return a definition for
// the same product.
tdb40::TArtikelDef* TK40AusschrTextArtikelGrpHYS::EntlueftungsSetDef() const
{
    Tk40HYS* hys = HYS();
    if (!hys || hys->GetSVHYSTyp()->TypedValue() != tdb40::THYSTyp::hysKlein)
        return nullptr;
    auto* klein = dynamic_cast<tdb40::THYSKleinDef*>(hys->HYSDef());
    return klein ? klein->EntlueftungsSet() : nullptr;
}

// Each record is cleared first and then filled again if the product offers it. Clear keeps
// FActive, so an accessory that disappears with one product type and returns with another is still
// chosen.
void TK40AusschrTextArtikelGrpHYS::CalculateZubehoer()
{
    using namespace Qt::StringLiterals;
    Tk40HYS* hys = HYS();

    FKonsoleZubehoer->Clear();
    if (tdb40::TBauKonsole* konsole = KleinKonsole()) {
        // hys needs no test here because KleinKonsole returns null without it.
        int32_t n = hys->GetSVKonsoleIstAnzahl()->TypedValue();
        const int32_t los = konsole->Artikel() ? konsole->Artikel()->Losgroesse() : 0;
        // Converts pieces to lots, rounded up: 5 consoles in lots of 2 give ceil(2.5) = 3. The
        // cast to double matters, as integer division would already have cut 2.5 to 2. A lot size
        // of 0 or 1 leaves the count and avoids dividing by zero.
        if (los > 1)
            n = int32_t(std::ceil(double(n) / los));
        // Clear has left the amount read-only, so Amount() returns this value whatever the user
        // amount is.
        FKonsoleZubehoer->FDefaultAmount = n;
        FKonsoleZubehoer->SetName(u"Konsolen"_s);
        FKonsoleZubehoer->FVisible = true;
    }

    FIsolierungZubehoer->Clear();
    if (TK40Isolierung* iso = hys ? hys->GetIsolierung() : nullptr;
        iso && HYSIsoAngeboten(iso->GetSVIsolierungTyp()->TypedValue())) {
        FIsolierungZubehoer->SetName(u"Isolierung"_s);
        FIsolierungZubehoer->FVisible = true;
    }

    FMagnetabscheider->Clear();
    // A definition alone is not enough; it must also be active for the accessory to be offered.
    if (tdb40::TArtikelDef* magnet = MagnetabscheiderDef(); magnet && magnet->GetActive()) {
        FMagnetabscheider->FVisible = true;
        FMagnetabscheider->SetName(magnet->GetName());
    }

    FEntlueftungsSet->Clear();
    if (tdb40::TArtikelDef* set = EntlueftungsSetDef(); set && set->GetActive()) {
        FEntlueftungsSet->SetName(set->GetName());
        FEntlueftungsSet->FVisible = true;
    }
}

// Appends the articles in a fixed order. kurz and lang are reused throughout, which works because
// GetAuTxt and GetKonsoleAuTxt empty them before writing.
void TK40AusschrTextArtikelGrpHYS::CalculateAutoArtikelList()
{
    using namespace Qt::StringLiterals;
    using tdb40::THYSTyp;
    // Must come first: it empties the list and sets the parameter object and language read below.
    // Called later, it would delete the articles just added.
    TK40AusschrTextArtikelGrp::CalculateAutoArtikelList();
    Tk40HYS* hys = HYS();
    if (!hys)
        return;
    TAuTxtParameter* par = TempAuTxtParameter();
    TAuTxtLanguage* sprache = TempAuTxtLanguage();
    const THYSTyp typ = hys->GetSVHYSTyp()->TypedValue();
    const tdb40::Tk40AuTxtMengenEinheit stueck = tdb40::Tk40AuTxtMengenEinheit::Stueck;
    QString kurz;
    QString lang;

    // 1. the separator itself
    const QString nr = hys->GetArtikelNr();
    // Set before GetAuTxt, since the text is expanded with the number that stands there at that
    // moment.
    par->SetParamValue(kHYSParArtikelnr, nr);
    GetAuTxt(HYSProduktItem(sprache, typ), kurz, lang);
    AddArtikel(tdb40::TArtikelTyp::atHYS, 1, hys->GetArtikelBez(), nr, 0, stueck, false, lang, kurz, kKonsole);

    // 2. the small separator's consoles
    if (FKonsoleZubehoer->FActive) {
        // The choice may date from a product that had such consoles, so the part is checked again.
        if (tdb40::TBauKonsole* konsole = KleinKonsole()) {
            // Not null here: KleinKonsole has just returned a part through the same cast.
            auto* grp = dynamic_cast<Tk40HYSkleinKonsoleGrp*>(hys->GetKonsoleGrp());
            GetKonsoleAuTxt(sprache, par, konsole, lang, kurz);
            AddArtikel(tdb40::TArtikelTyp::atKonsole, grp->SVDefaultAnzahl()->TypedValue(), konsole->ShortName(),
                       konsole->ArtikelNr(), 0, stueck, false, lang, kurz, 0);
        }
    }

    // 3. the insulation
    TK40Isolierung* iso = hys->GetIsolierung();
    tdb40::TIsoDef* isoDef = iso ? iso->GetSVIsoDef()->TypedObject() : nullptr;
    // isoDef is null whenever iso is, so this test also covers the uses of iso below.
    if (FIsolierungZubehoer->FActive && isoDef) {
        const double dicke = iso->GetSVDicke()->TypedValue();
        // This name remains the designation for PU versions other than the two below and for
        // definitions that are neither PU nor MF.
        QString bez = isoDef->GetName();
        if (auto* pu = dynamic_cast<tdb40::TPUIsoDef*>(isoDef)) {
            if (pu->PUAusf() == tdb40::TPUIsoAusf::puALUPU)
                bez = u"Fertigisolierung mit ALU-Blechmantel und PU-Hartschaum"_s;
            else if (pu->PUAusf() == tdb40::TPUIsoAusf::puPUshade)
                bez = u"PUshade-Fertigisolierung"_s;
        } else if (dynamic_cast<tdb40::TMFIsoDef*>(isoDef)) {
            bez = u"Fertigisolierung mit verzinktem Stahlblechmantel und Mineralfaser"_s;
        }
        // Adds a second line to the designation; a thickness of 30 gives "entsprechend der EnEV.
        // 30 mm dick."
        bez += u"\r\n"_s + nlib::Format(u"entsprechend der EnEV. %.0f mm dick.", {dicke});
        // A definition without an article still yields an insulation line, with an empty article
        // number.
        const QString isoNr = isoDef->Artikel() ? isoDef->Artikel()->ArtikelNr() : QString();
        par->SetParamValue(kHYSParArtikelnr, isoNr);
        par->SetParamValue(kHYSParIsolierDicke, nlib::Format(u"%.0f mm", {dicke}));
        GetAuTxt(HYSIsoItem(sprache, typ, iso->GetSVIsolierungTyp()->TypedValue()), kurz, lang);
        AddArtikel(tdb40::TArtikelTyp::atIsolierung, 1, bez, isoNr, 0, stueck, false, lang, kurz, 0);
    }

    // 4. and 5. the magnetite separator and the venting and drain set
    const struct {
        // A row pairs the user's choice with the current definition and its text. A null Def drops
        // the article, while a null Item merely leaves its texts empty.
        TK40AUTextZubehoerRec* Rec;
        tdb40::TArtikelDef* Def;
        TAuTxtItem* Item;
    } zubehoer[] = {
        {FMagnetabscheider, MagnetabscheiderDef(), sprache ? sprache->HYSZubehoer()->Magnetitabscheider() : nullptr},
        {FEntlueftungsSet, EntlueftungsSetDef(), sprache ? sprache->HYSZubehoer()->EntlueftungsSet() : nullptr},
    };
    for (const auto& z : zubehoer) {
        // The definitions belong to different separator types, so at most one of the two rows
        // passes.
        if (!z.Rec->FActive || !z.Def || !hys->HYSDef())
            continue;
        // Replaces the number left by the preceding article, which would otherwise appear in this
        // text.
        par->SetParamValue(kHYSParArtikelnr, z.Def->ArtikelNr());
        GetAuTxt(z.Item, kurz, lang);
        AddArtikel(tdb40::TArtikelTyp::atZubehoer, 1, z.Def->GetName(), z.Def->ArtikelNr(), 0, stueck, false, lang, kurz, 0);
    }
}

// Registers just the four records; the lists and validity flags are registered with the base
// class.
NL_REGISTER_CLASS(TK40AusschrTextArtikelGrpHYS, "K40.Ausschreibung.ArtikelGrpHYS")
{
    using C = TK40AusschrTextArtikelGrpHYS;
    c.Field(u"FIsolierungZubehoer", &C::FIsolierungZubehoer).IO();
    c.Field(u"FKonsoleZubehoer", &C::FKonsoleZubehoer).IO();
    c.Field(u"FEntlueftungsSet", &C::FEntlueftungsSet).IO();
    c.Field(u"FMagnetabscheider", &C::FMagnetabscheider).IO();
}

void RegisterTypesOfTK40AusschrTextArtikelGrpHYS() { nlib::TypeOf<TK40AusschrTextArtikelGrpHYS>(); }

} // namespace k40
