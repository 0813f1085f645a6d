/*
 * Works out which insulation types a distributor may have, which definition belongs to the chosen
 * type, and which tender-text articles describe the result. The validators take the distributor
 * from the parent nodes and fall back to the base class when there is none. The choices and the
 * definition both come from the insulation group of the distributor's definition. The article data
 * then build on the validated type and definition and on the distances of the primary entries.
 */
#include "k40/isolierung/TK40VerIsolierung.h"

#include "k40/intf/Ik40Product.h"
#include "k40/intf/Ik40Verteiler.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/util/Format.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <algorithm>
#include <cmath>

using namespace nlib;
using namespace tdb40;

namespace k40 {

namespace {
/// The insulation group's definition of the type; none without definition or group.
TIsoDef* VerIsoDef(const TCustomVerteilerDef* ADef, TIsolierungTyp ATyp)
{
    return ADef && ADef->CustomIsoGrp() ? ADef->CustomIsoGrp()->GetIsoDef(ATyp) : nullptr;
}
} // namespace

// Without distributor, product or use value the base class decides. When a CheckAbort reports
// true, the method leaves without setting AValid.
void TK40VerIsolierung::ValidateIsolierungTypEnum(TNLSuperValue* ASender, bool& AValid)
{
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    auto* product = FindParentIntfOrNil<Ik40Product>();
    if (!verteiler || !product || !verteiler->GetSVVerwendung()) {
        TK40Isolierung::ValidateIsolierungTypEnum(ASender, AValid);
        return;
    }
    auto* def = verteiler->GetSVVerteilerDef();
    if (ASender->CheckAbort({verteiler->GetSVVerwendung(), def}))
        return;
    const TVerwendung v = verteiler->GetSVVerwendung()->TypedValue();
    // The sanitary type is a dependency only for sanitary use, because the list does not look at
    // it otherwise.
    if (v == TVerwendung::veSanitaer && ASender->CheckAbort({verteiler->GetSVSanitaerTyp()}))
        return;
    TSVIsolierungTypEnum* list = SVIsolierungTypEnum();
    // The list is cleared only after the dependency checks, so an aborted run leaves the previous
    // choices in place.
    list->Clear();
    // Cooling and sanitary cold water end with an empty list, without even the entry for no
    // insulation.
    const bool ohne = v == TVerwendung::veKuehlung
                      || (v == TVerwendung::veSanitaer && verteiler->GetSVSanitaerTyp()->TypedValue() == TSanitaerTyp::saKaltwasser);
    if (!ohne) {
        list->Add(TIsolierungTyp::itNone, QStringLiteral("ohne Isolierung"));
        if (product->GetApplTyp() != TApplicationTyp::atKP7)
            list->Add(TIsolierungTyp::itStandard, QStringLiteral("Standard"));
        // The order of this array is the order of the choices. Types that the group lacks or has
        // disabled are left out.
        for (TIsolierungTyp t : {TIsolierungTyp::itPU1, TIsolierungTyp::itPU2, TIsolierungTyp::itMF60, TIsolierungTyp::itMF100})
            if (TIsoDef* iso = VerIsoDef(def->TypedObject(), t); iso && iso->Enabled())
                list->Add(t, iso->GetName());
    }
    AValid = true;
}

// The definition can become null, since VerIsoDef returns null without a definition or an
// insulation group. Users of SVIsoDef have to expect that.
void TK40VerIsolierung::ValidateIsoDef(TNLSuperValue* ASender, bool& AValid)
{
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    if (!verteiler) {
        TK40Isolierung::ValidateIsoDef(ASender, AValid);
        return;
    }
    auto* def = verteiler->GetSVVerteilerDef();
    if (ASender->CheckAbort({def, SVIsolierungTyp()}))
        return;
    SVIsoDef()->SetTypedObject(VerIsoDef(def->TypedObject(), SVIsolierungTyp()->TypedValue()));
    AValid = true;
}

TK40VerIsoArtikelCodes& TK40VerIsoArtikelCodes::Current()
{
    // Created on the first call and handed out by reference, so a code changed by one caller
    // affects each later article number.
    static TK40VerIsoArtikelCodes codes;
    return codes;
}

void TK40VerIsolierung::PrimaryEntries(int32_t& AAnzahl, double& AAbstand1, double& AAbstand2) const
{
    // The outputs are cleared first, so that without a distributor the caller reads zero entries
    // and zero distances.
    AAnzahl = 0;
    AAbstand1 = AAbstand2 = 0;
    if (auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>())
        verteiler->GetFirstPrimaryEntries(AAnzahl, AAbstand1, AAbstand2);
}

// Tells by its result whether AIndex stands for an article. The outputs can be partly filled even
// when the result is false, because count and description are set before the article is decided.
bool TK40VerIsolierung::GetAuTextArtikelData(int32_t AIndex, int32_t& AAnzahl, double& AGroesse,
                                             Tk40AuTxtMengenEinheit& AMengenEinheit, QString& ABezeichnung,
                                             QString& AArtikelNr)
{
    // The base call comes first, so that the early return below leaves the outputs as the base
    // class set them.
    TK40Isolierung::GetAuTextArtikelData(AIndex, AAnzahl, AGroesse, AMengenEinheit, ABezeichnung, AArtikelNr);
    auto* verteiler = FindParentIntfOrNil<Ik40Verteiler>();
    auto* product = FindParentIntfOrNil<Ik40Product>();
    const TIsolierungTyp typ = SVIsolierungTyp()->TypedValue();
    TIsoDef* iso = SVIsoDef()->TypedObject();
    if (!verteiler || !product || !verteiler->GetSVVerwendung() || !iso || typ == TIsolierungTyp::itNone
        || typ == TIsolierungTyp::itOhne || typ == TIsolierungTyp::itStandard)
        return false;
    const TK40VerIsoArtikelCodes& c = TK40VerIsoArtikelCodes::Current();
    auto* pu = dynamic_cast<TPUIsoDef*>(iso);
    auto* mf = dynamic_cast<TMFIsoDef*>(iso);
    if (pu)
        ABezeichnung = pu->PUAusf() == TPUIsoAusf::puPUshade ? QStringLiteral("PUshade-Fertigisolierung")
                                                            : QStringLiteral("Fertigisolierung mit ALU-Blechmantel und PU-Hartschaum");
    else if (mf)
        ABezeichnung = QStringLiteral("Fertigisolierung mit verzinktem Stahlblechmantel und Mineralfaser");

    int32_t n = 0;
    double a1 = 0, a2 = 0;
    PrimaryEntries(n, a1, a2);
    // The integer division cuts off: 7 entries give 3, 2 entries give 0, and 0 entries also give
    // 0, as -1 / 2 is 0 in C++.
    const int32_t k = (n - 1) / 2;
    // The smaller distance counts, and only from three entries on. With 180.4 and 200 it is 180;
    // with fewer entries the number carries 000.
    const int32_t abstand = n >= 3 ? int32_t(std::lround(std::min(a1, a2))) : 0;
    const QString kennung = Format(u"%.2d", {iso->ArtikelKennung()});
    const QString dn = Format(u"%.3d", {product->GetDimension()});
    const QString sss = Format(u"%.3d", {abstand});
    const bool isPU = typ == TIsolierungTyp::itPU1 || typ == TIsolierungTyp::itPU2;
    const bool isMF = typ == TIsolierungTyp::itMF60 || typ == TIsolierungTyp::itMF100;
    if (AIndex == 0 || AIndex == 1)
        AAnzahl = 1;
    bool artikel = false;
    const TVerwendung verwendung = verteiler->GetSVVerwendung()->TypedValue();
    auto* def = dynamic_cast<TVerteilerDef*>(verteiler->GetSVVerteilerDef()->TypedObject());
    // The end and middle pieces of a boiler or LUNOX PU insulation.
    auto stuecke = [&](const QString& gruppe, const QString& ende, const QString& mitte, bool texte) {
        if (AIndex == 0) {
            AArtikelNr = gruppe + kennung + dn + sss + ende;
            if (texte)
                ABezeichnung += QStringLiteral("\r\n2 Endstücke mit 3 Befestigungsbändern.");
            artikel = true;
        } else if (AIndex == 1 && k > 2) {
            // Index 1 exists only from k = 3, that is from 7 entries. With 9 entries k is 4 and
            // the count is 2.
            AAnzahl = k - 2;
            AArtikelNr = gruppe + kennung + dn + sss + mitte;
            if (texte)
                ABezeichnung += QStringLiteral("\r\n1 Zwischenstück mit Befestigungsband.");
            artikel = true;
        }
    };
    // Ends and jacket: index 0 the two ends as pieces, index 1 the jacket by its length.
    auto bodenMantel = [&](const QString& nummer) {
        if (AIndex == 0) {
            AAnzahl = 1;
            AGroesse = 0;
            AMengenEinheit = Tk40AuTxtMengenEinheit::Stueck;
            AArtikelNr = nummer + c.StueckBoeden;
            ABezeichnung += QStringLiteral(" 2 Böden");
            artikel = true;
        } else if (AIndex == 1) {
            AAnzahl = 1;
            // The jacket length is the chamber plus the insulation at both ends, rounded to
            // hundredths: 1500.127 with a thickness of 50 gives 1600.13.
            AGroesse = std::round((product->GetSVKammerLaenge()->TypedValue() + 2 * SVDicke()->TypedValue()) * 100) / 100;
            AMengenEinheit = Tk40AuTxtMengenEinheit::MM;
            AArtikelNr = nummer + c.StueckMantel;
            artikel = true;
        }
    };
    switch (verwendung) {
    case TVerwendung::veKesselverteiler:
        if (def && def->FERNO()) {
            stuecke(c.KesselGruppe, c.KesselEnde, c.KesselMitte, pu && isPU);
        } else if (AIndex == 0) {
            // With the default codes, identifier 7, dimension 100, distance 180 and k = 2 the
            // number reads IK071001802S.
            AArtikelNr = c.KesselGruppe + kennung + dn + sss + Format(u"%.1d", {k}) + c.KesselEinzelAbschluss;
            artikel = true;
        }
        break;
    case TVerwendung::veLunox:
        if (isPU)
            stuecke(c.LunoxPUGruppe, c.LunoxPUEnde, c.LunoxPUMitte, true);
        else if (isMF)
            bodenMantel(c.LunoxMFGruppe + kennung + dn + sss + (typ == TIsolierungTyp::itMF60 ? c.LunoxMF60 : c.LunoxMF100));
        break;
    // This use has no articles, so the result stays false for each index.
    case TVerwendung::veSanitaerFix:
        break;
    default: {
        const TVerteilerTyp vt = verteiler->GetSVVerteilerTyp()->TypedValue();
        // The large code for type Q applies from dimension 250 on.
        const QString art = vt == TVerteilerTyp::vtTypQ && product->GetDimension() > 249 ? c.ArtTypQGross
                            : vt == TVerteilerTyp::vtRundrohr                           ? c.ArtRundrohr
                                                                                        : c.ArtSonst;
        const QString ausf = pu ? (pu->PUAusf() == TPUIsoAusf::puPUshade ? c.AusfPUshade : c.AusfPU) : mf ? c.AusfMF : c.AusfSonst;
        const QString dicke = typ == TIsolierungTyp::itPU1 || typ == TIsolierungTyp::itMF60    ? c.Dicke1
                              : typ == TIsolierungTyp::itPU2 || typ == TIsolierungTyp::itMF100 ? c.Dicke2
                                                                                              : c.DickeSonst;
        // Single chambers name their size by width and height.
        const QString groesse = vt == TVerteilerTyp::vtEinkammer
                                    ? Format(u"%.3d%.3d", {int32_t(std::lround(product->GetSVKammerBreite()->TypedValue())),
                                                           int32_t(std::lround(product->GetSVKammerHoehe()->TypedValue()))})
                                    : dn;
        const bool mitKennung = vt == TVerteilerTyp::vtEinkammer || vt == TVerteilerTyp::vtDoppelkammer || vt == TVerteilerTyp::vtTypQ;
        const QString stamm = c.StandardGruppe + art + ausf + groesse + dicke;
        bodenMantel(stamm);
        // The identifier goes behind the piece code, and only if bodenMantel found an article.
        // With the default codes a type Q of dimension 300 in PU1 without PUshade and with
        // identifier 4 gets IVQP3001B04 at index 0.
        if (artikel && mitKennung)
            AArtikelNr += kennung;
        break;
    }
    }
    // Added for each use, also when no article was found, with the thickness in whole millimetres.
    ABezeichnung += Format(u"\r\nentsprechend der EnEV.  %.0fmm dick", {iso->Dicke()});
    return artikel;
}

// The empty body registers the class without fields or properties of its own.
NL_REGISTER_CLASS(TK40VerIsolierung, "K40.Isolierung.Ver") {}

void RegisterTypesOfTK40VerIsolierung() { TypeOf<TK40VerIsolierung>(); }

} // namespace k40
