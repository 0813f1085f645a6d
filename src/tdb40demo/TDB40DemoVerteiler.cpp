// The distributor definitions of the demo database: made-up but consistent sizes of every kind
// for the planning model's scenarios (our own values: no public standard covers them). Each
// material group also holds one definition the planning program is not offered, so that its
// reduction has something to remove.

#include "tdb40demo/TDB40DemoFamilie.h"

#include "nlib/core/TNLCustomListNode.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/TDB40VerteilerDefGrp.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/bauteil/TDB40BauteilCUProfil.h"
#include "tdb40/bauteil/TDB40BauteilEntleerrinne.h"
#include "tdb40/bauteil/TDB40BauteilZubehoerGrp.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungGrp.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungPU.h"
#include "tdb40/bauteil/TDB40BauteilKonsole.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleArt.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleGrp.h"
#include "tdb40/bauteil/TDB40BauteilProfilGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGrp.h"
#include "tdb40/bauteil/TDB40BauteilStutzenMuffe.h"
#include "tdb40/bauteil/TDB40BauteilVerschraubung.h"
#include "tdb40/bauteil/TDB40BauteilVierkantrohr.h"
#include "tdb40/bauteil/TDB40BauteilZwischenblech.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/productdef/TDB40ProductDefHuelse.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/productdef/TDB40ProductDefKammer.h"
#include "tdb40/productdef/TDB40ProductDefKammerList.h"
#include "tdb40/productdef/TDB40ProductDefKammerVerbindung.h"
#include "tdb40/productdef/TDB40ProductDefEntleerrinne.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/productdef/TDB40ProductDefMaxStutzenDim.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"

#include <type_traits>

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace tdb40demo {

namespace {

const TApplicationTyps kVerteilerAlle{TApplicationTyp::atKP7, TApplicationTyp::atKOV40, TApplicationTyp::atKOV40erp};
const TApplicationTyps kVerteilerOhneKP7{TApplicationTyp::atKOV40, TApplicationTyp::atKOV40erp};

// The executions of the square kinds: 10 bar, with tie rods 16; 16 bar, with tie rods 25; both
// with tie rods every 250 mm.
struct TVerteilerAusfRow {
    double Pruefdruck;
    double PruefdruckZA;
};
constexpr TVerteilerAusfRow kVerteilerAusf[] = {{10, 16}, {16, 25}};
constexpr double kVerteilerZugankerAbstand = 250;

// The double chambers DK-1/2/3: largest heating throughput (m³/h), end distances (mm).
struct TVerteilerDKRow {
    const char16_t* Name;
    double Heizung;
    double Endabstand;
};
constexpr TVerteilerDKRow kVerteilerDK[] = {{u"DK-1", 15, 60}, {u"DK-2", 20, 70}, {u"DK-3", 30, 80}};

template<class Def> Def* VerteilerAdd(TVerteilerDefWSGrp& grp, TVerteilerTyp typ, const QString& name, int32_t wert)
{
    auto* def = dynamic_cast<Def*>(grp.GetVerteilerList(typ)->Add());
    def->SetName(name);
    def->SetWert(wert);
    def->SetApplicationTyps(kVerteilerAlle);
    def->SetEndabstandLinks(60);
    def->SetEndabstandRechts(60);
    def->SetKORplanMaxKonsolenAbst1(1500);
    def->SetKORplanMaxKonsolenAbstN(1200);
    def->SetKonsolenAbstandErster(1500);
    def->SetKonsolenAbstandWeitere(1200);
    return def;
}

void VerteilerSquareAusf(TVerteilerDef* def)
{
    for (const TVerteilerAusfRow& r : kVerteilerAusf) {
        auto* ausf = dynamic_cast<TVerteilerAusf*>(def->CustomAusfList()->Add());
        ausf->SetName(Format(u"%.0f bar", {r.Pruefdruck}));
        ausf->SetPruefDruck(r.Pruefdruck);
        ausf->SetPruefdruckZA(r.PruefdruckZA);
        ausf->SetZugankerAbstand(kVerteilerZugankerAbstand);
    }
}

// The two chambers of a Typ Q one above the other: their drains, the least nozzle height and
// both joints (welded with flat angle pieces, screwed with two bolts), then the square
// executions.
void TypQKammern(TTypQDef* q)
{
    q->SetEntleerungAbstandK1(100);
    q->SetEntleerungAbstandK2(100);
    q->SetMinStutzenHoehe(80);
    q->KammerVerbVerschweisst()->SetKammerAbstand(40);
    q->KammerVerbVerschweisst()->SetMontageTyp(Tk40WinkelStMontageTyp::Flach);
    q->KammerVerbVerschweisst()->SetWinkelstueckLaenge(100);
    q->KammerVerbVerschraubt()->SetKammerAbstand(55);
    q->KammerVerbVerschraubt()->SetAnzahlVerschraubung(2);
    q->KammerVerbVerschraubt()->SetWinkelstueckLaenge(100);
    VerteilerSquareAusf(q);
}

// Round tubes 168.3 × 4.5: welded up to 16 bar, seamless up to 25 bar.
template<class Ausf> void VerteilerRohrAusf(TVerteilerDef* def)
{
    const std::pair<TRohrTyp, double> rows[] = {{TRohrTyp::rtGeschNormalwSiederohr, 16},
                                                {TRohrTyp::rtNahtlNormalwSiederohr, 25}};
    for (const auto& [typ, druck] : rows) {
        auto* ausf = dynamic_cast<Ausf*>(def->CustomAusfList()->Add());
        ausf->SetName(Format(u"%.0f bar", {druck}));
        ausf->SetPruefDruck(druck);
        ausf->SetRohrTyp(typ);
    }
}

void VerteilerStahl(TVerteilerDefWSGrp& grp)
{
    int32_t wert = 0;
    for (const TVerteilerDKRow& r : kVerteilerDK) {
        auto* dk = VerteilerAdd<TDoppelkammerDef>(grp, TVerteilerTyp::vtDoppelkammer, QString::fromUtf16(r.Name), ++wert);
        dk->SetMaxDurchsatzHeizung(r.Heizung);
        dk->SetMaxDurchsatzHeizungVorekA(r.Heizung * 0.8);
        dk->SetMaxDurchsatzHeizungVorekB(r.Heizung * 0.6);
        dk->SetEndabstandLinks(r.Endabstand);
        dk->SetEndabstandRechts(r.Endabstand);
        dk->SetKORplanMaxBetriebsdruck(16);
        dk->SetAbstandEndbodenverschluss(20);
        dk->SetEntleerungAbstandK1(100);
        dk->SetEntleerungAbstandK2(160);
        VerteilerSquareAusf(dk);
    }
    // Single chambers of square tube 100 × 60 × 3 and 200 wide.
    for (double breite : {100.0, 200.0}) {
        auto* ek = VerteilerAdd<TEinkammerDef>(grp, TVerteilerTyp::vtEinkammer, Format(u"EK-%.0f", {breite}),
                                               int32_t(breite));
        ek->SetMaxDurchsatzHeizung(breite / 10);
        ek->SetMaxDurchsatzSanitaer(breite / 20);
        ek->SetEntleerungAbstand(80);
        VerteilerSquareAusf(ek);
    }
    auto* rr = VerteilerAdd<TRundrohrDef>(grp, TVerteilerTyp::vtRundrohr, u"RR-168"_s, 150);
    rr->SetMaxDurchsatzHeizung(40);
    rr->SetEntleerungAbstand(90);
    VerteilerRohrAusf<TRundrohrAusf>(rr);

    auto* q = VerteilerAdd<TTypQDef>(grp, TVerteilerTyp::vtTypQ, u"TQ-1"_s, 1);
    q->SetMaxDurchsatzHeizung(25);
    TypQKammern(q);

    auto* rq = VerteilerAdd<TRundrohrQDef>(grp, TVerteilerTyp::vtRundrohrQ, u"RQ-168"_s, 150);
    rq->SetMaxDurchsatzHeizung(45);
    rq->SetEntleerungAbstandK1(120);
    rq->SetEntleerungAbstandK2(120);
    rq->SetMinStutzenHoehe(100);
    rq->KammerVerbindung()->SetKammerAbstand(70);
    VerteilerRohrAusf<TRundrohrQAusf>(rq);

    auto* kov = VerteilerAdd<TEinkammerDef>(grp, TVerteilerTyp::vtEinkammer, u"EK-KOV"_s, 300);
    kov->SetApplicationTyps(kVerteilerOhneKP7);
    kov->SetMaxDurchsatzHeizung(99);
    VerteilerSquareAusf(kov);
}

// The kinds with fixed automatic-nozzle places.
void VerteilerStahlFix(TVerteilerDefWSGrp& grp)
{
    auto* kessel = VerteilerAdd<TDoppelkKesselDef>(grp, TVerteilerTyp::vtDoppelkKessel, u"DKK-1"_s, 1);
    kessel->SetMaxDurchsatzHeizung(12);
    kessel->SetArtikelKennung(2);
    kessel->SetMinPrimaryStutzenCount(2);
    kessel->SetMaxPrimaryStutzenCount(6);
    kessel->SetKonsoleFirstPosKind(TKonsolePosKind::First);
    kessel->SetKonsoleLastPosKind(TKonsolePosKind::First);
    VerteilerSquareAusf(kessel);

    // The FERNO boiler double chamber: the same body, its rows of sockets that take a FERNO
    // flanged nozzle or a FERNO reducing piece (see FernoReihen).
    auto* ferno = VerteilerAdd<TDoppelkKesselDef>(grp, TVerteilerTyp::vtDoppelkKessel, u"DKK-FERNO"_s, 2);
    ferno->SetFERNO(true);
    ferno->SetMaxDurchsatzHeizung(12);
    ferno->SetArtikelKennung(4);
    ferno->SetMinPrimaryStutzenCount(2);
    ferno->SetMaxPrimaryStutzenCount(6);
    ferno->SetKonsoleFirstPosKind(TKonsolePosKind::First);
    ferno->SetKonsoleLastPosKind(TKonsolePosKind::First);
    VerteilerSquareAusf(ferno);

    auto* qKessel = VerteilerAdd<TTypQKesselDef>(grp, TVerteilerTyp::vtTypQKessel, u"TQK-1"_s, 1);
    qKessel->SetMaxDurchsatzHeizung(18);
    qKessel->SetArtikelKennung(3);
    // Its top row: four to eight nozzles.
    qKessel->SetMinPrimaryStutzenCount(4);
    qKessel->SetMaxPrimaryStutzenCount(8);
    qKessel->KammerVerbVerschweisst()->SetKammerAbstand(40);
    VerteilerSquareAusf(qKessel);

    // The LUNOX double chamber: 6 to 10 top nozzles; its boiler and drain places are active.
    auto* lunox = VerteilerAdd<TDoppelkLunoxDef>(grp, TVerteilerTyp::vtDoppelkLunox, u"LX-1"_s, 1);
    lunox->SetMaxDurchsatzHeizung(10);
    lunox->SetMinPrimaryStutzenCount(6);
    lunox->SetMaxPrimaryStutzenCount(10);
    lunox->SetLunoxAnschlussDurchm(60.3);
    lunox->SetAbstandEndbodenverschluss(20);
    VerteilerSquareAusf(lunox);
}

// The fixed single chamber is a sanitary one: stainless, and offered under the use of sanitary
// distributors with fixed spacing (its kind's default product group is the boiler one, which
// never offers this kind).
void VerteilerEdelstahlFix(TVerteilerDefWSGrp& grp)
{
    auto* fix = VerteilerAdd<TEinkammerFixDef>(grp, TVerteilerTyp::vtEinkammerFix, u"EKF-1"_s, 1);
    fix->SetMaxDurchsatzSanitaer(6);
    fix->SetKORplanVerwendungen({TVerwendung::veSanitaerFix});
    fix->SetMinPrimaryStutzenCount(2);
    fix->SetMaxPrimaryStutzenCount(8);
    fix->SetArtikelKennung(1);
    VerteilerSquareAusf(fix);
}

void VerteilerEdelstahl(TVerteilerDefWSGrp& grp)
{
    // The stainless sanitary single chamber.
    auto* ek = VerteilerAdd<TEinkammerDef>(grp, TVerteilerTyp::vtEinkammer, u"ES-1"_s, 100);
    ek->SetMaxDurchsatzSanitaer(6);
    ek->SetKORplanVerwendungen({TVerwendung::veSanitaer});
    ek->SetEntleerungAbstand(80);
    VerteilerSquareAusf(ek);

    // The stainless Typ Q of sanitary circulation: flow and return chamber one above the other,
    // welded with angle pieces as the steel one.
    auto* q = VerteilerAdd<TTypQDef>(grp, TVerteilerTyp::vtTypQ, u"TQS-1"_s, 1);
    q->SetMaxDurchsatzSanitaer(6);
    q->SetKORplanVerwendungen({TVerwendung::veSanitaer});
    TypQKammern(q);

    auto* kov = VerteilerAdd<TEinkammerDef>(grp, TVerteilerTyp::vtEinkammer, u"ES-KOV"_s, 300);
    kov->SetApplicationTyps(kVerteilerOhneKP7);
    kov->SetMaxDurchsatzSanitaer(99);
    VerteilerSquareAusf(kov);
}

// --- the definitions' equipment ----------------------------------------------------------------

/// The first part of a catalogue list that fits; none when no part does.
template<class TList, class Pred> auto* VerteilerTeil(TList& list, Pred fits)
{
    decltype(list.GetListItem(0)) found = nullptr;
    for (int32_t i = 0; i < list.GetCount() && !found; ++i)
        if (fits(list.GetListItem(i)))
            found = list.GetListItem(i);
    return found;
}

/// The catalogue parts of one material that the definitions link.
struct TVerteilerTeile {
    TBauProfilGrp* Profile;
    TBauKonsoleGrp* Konsolen;
    TBauVerschraubungGrp* Verschraubung;
    TBauZugankerLinkList* Zuganker;
    TBauGeschwStahlRohrLinkList* GeschwRohre; // steel only
    TBauNahtlosStahlRohrLinkList* NahtlosRohre; // steel only
    TBauEdelstahlRohrLinkList* EdelstahlRohre; // stainless only

    TBauVierkantrohr* Vierkantrohr(double h, double b) const
    {
        return VerteilerTeil(*Profile->VierkantrohrList(),
                             [&](TBauVierkantrohr* v) { return v->Hoehe() == h && v->Breite() == b; });
    }
    TBauCProfil* CProfil(double h) const
    {
        return VerteilerTeil(*Profile->CProfilList(), [&](TBauCProfil* c) { return c->Hoehe() == h; });
    }
    TBauUProfil* UProfil(double h) const
    {
        return VerteilerTeil(*Profile->UProfilList(), [&](TBauUProfil* u) { return u->Hoehe() == h; });
    }
    TBauZwischenblech* Zwischenblech(double h) const
    {
        return VerteilerTeil(*Profile->ZwischenblechList(), [&](TBauZwischenblech* z) { return z->Hoehe() == h; });
    }
    TBauWinkelstahl* Winkelstahl(double b) const
    {
        return VerteilerTeil(*Profile->WinkelstahlList(), [&](TBauWinkelstahl* w) { return w->Breite() == b; });
    }
    /// The chamber tube of a tube standard and nominal size.
    TBauRohr* Rohr(TRohrTyp typ, int32_t dn) const
    {
        const auto dnFits = [&](TBauRohr* r) { return r->DimWert() == dn; };
        if (EdelstahlRohre)
            return VerteilerTeil(*EdelstahlRohre, dnFits);
        if (typ == TRohrTyp::rtGeschNormalwSiederohr)
            return VerteilerTeil(*GeschwRohre, dnFits);
        return VerteilerTeil(*NahtlosRohre, dnFits);
    }
};

TVerteilerTeile VerteilerTeileOf(const TDemoContext& ctx, bool edelstahl)
{
    TTDBBauteilGrp& grp = *ctx.Root.BauteilGrp();
    if (edelstahl) {
        TEdelStahlBauteilGrp& e = *grp.EdelStahlBauteilGrp();
        return {e.ProfilGrp(), e.KonsoleGrp(), e.Verschraubung(), e.RohrGrp()->ZugankerList(), nullptr, nullptr,
                e.RohrGrp()->EdelstahlrohrList()};
    }
    TStahlBauteilGrp& s = *grp.StahlBauteilGrp();
    return {s.ProfilGrp(),
            s.KonsoleGrp(),
            s.Verschraubung(),
            s.RohrGrp()->ZugankerList(),
            s.RohrGrp()->GeschwStahlrohrList(),
            s.RohrGrp()->NahtlStahlrohrList(),
            nullptr};
}

// Chambers of the kinds: the square single chamber by the definition's size key (100: the
// 100 x 60 x 3 section, 200 and larger: 200 x 200 x 8, stainless ones 100 x 100 x 4), the two
// chambers of the Typ Q kinds and of the fixed-spacing chamber of 100 x 100 x 4; double
// chambers of C sections (the flow chamber with its partition plate) by size key; round
// tubes DN 150.
constexpr int32_t kVerteilerRohrDN = 150;
constexpr double kVerteilerDKHoehe[] = {100, 120, 140};

// The sleeves of the nozzles led through the other chamber: allowance and smallest diameter,
// length tolerance, limit pressure and the overhangs (outside, inside) up to and from it;
// drain and vent nozzles with narrower sleeves.
struct TVerteilerHuelseRow {
    double Zugabe;
    double MindestDurchm;
    double Toleranz;
    double Grenzdruck;
    double BisAussen;
    double BisInnen;
    double AbAussen;
    double AbInnen;
};
constexpr TVerteilerHuelseRow kVerteilerHuelseStutzen{10, 60, 2, 16, 5, 5, 10, 10};
constexpr TVerteilerHuelseRow kVerteilerHuelseEntleerung{6, 30, 2, 16, 3, 3, 6, 6};

void VerteilerHuelse(THuelseDef& def, const TVerteilerHuelseRow& r)
{
    def.Durchmesser()->SetZugabe(r.Zugabe);
    def.Durchmesser()->SetMindestDurchm(r.MindestDurchm);
    def.Laenge()->SetToleranz(r.Toleranz);
    def.Laenge()->SetGrenzdruck(r.Grenzdruck);
    def.Laenge()->BisGrenzdruck()->SetUeberstandAussen(r.BisAussen);
    def.Laenge()->BisGrenzdruck()->SetUeberstandInnen(r.BisInnen);
    def.Laenge()->AbGrenzdruck()->SetUeberstandAussen(r.AbAussen);
    def.Laenge()->AbGrenzdruck()->SetUeberstandInnen(r.AbInnen);
}

void VerteilerHuelsen(THuelseDefGrp& grp)
{
    VerteilerHuelse(*grp.Stutzen(), kVerteilerHuelseStutzen);
    VerteilerHuelse(*grp.Entleerung(), kVerteilerHuelseEntleerung);
}

void VerteilerVUKammer(TVUKammerDef* k, TKammerTyp typ, TBauVierkantrohr* profil)
{
    if (!k)
        return;
    k->SetKammerTyp(typ);
    k->ProfilLink()->SetTypedObject(profil);
}

/// The chambers of every execution of a definition, and the tie rods of the square ones.
void VerteilerKammern(const TVerteilerTeile& teile, TVerteilerDef& def, bool edelstahl)
{
    TBauVierkantrohr* q100 = teile.Vierkantrohr(100, 100);
    TBauVierkantrohr* einkammer = q100;
    if (!edelstahl && def.Wert() == 100)
        einkammer = teile.Vierkantrohr(100, 60);
    else if (!edelstahl && def.Wert() >= 200)
        einkammer = teile.Vierkantrohr(200, 200);
    const int32_t dkIndex = std::clamp(def.Wert() - 1, 0, int32_t(std::size(kVerteilerDKHoehe)) - 1);
    const double dkHoehe = kVerteilerDKHoehe[dkIndex];
    TBauZuganker* zuganker = teile.Zuganker->GetCount() > 0 ? teile.Zuganker->GetListItem(0) : nullptr;
    nlib::TNLCustomListNode& ausfList = *def.CustomAusfList();
    for (int32_t i = 0; i < ausfList.GetCount(); ++i) {
        auto* ausf = dynamic_cast<TVerteilerAusf*>(ausfList.GetItem(i));
        if (!ausf)
            continue;
        TKammerListDefLinkGrp* list = ausf->KammerDefList();
        if (auto* vu1 = dynamic_cast<TKammerListDefLinkGrpVU1*>(list)) {
            VerteilerVUKammer(vu1->KammerDef1(), TKammerTyp::ktNeutral, einkammer);
        } else if (auto* vu2 = dynamic_cast<TKammerListDefLinkGrpVU2*>(list)) {
            VerteilerVUKammer(vu2->KammerDef1(), TKammerTyp::ktHeizungVL, q100);
            VerteilerVUKammer(vu2->KammerDef2(), TKammerTyp::ktHeizungRL, q100);
        } else if (auto* dk = dynamic_cast<TKammerListDefLinkGrpDK*>(list)) {
            if (TCUZKammerDef* k1 = dk->KammerDef1()) {
                k1->SetKammerTyp(TKammerTyp::ktHeizungVL);
                k1->ProfilLink()->SetTypedObject(teile.CProfil(dkHoehe));
                k1->ZwischenblechLink()->SetTypedObject(teile.Zwischenblech(dkHoehe));
            }
            if (TCUKammerDef* k2 = dk->KammerDef2()) {
                k2->SetKammerTyp(TKammerTyp::ktHeizungRL);
                k2->ProfilLink()->SetTypedObject(teile.CProfil(dkHoehe));
            }
        } else if (auto* r1 = dynamic_cast<TKammerListDefLinkGrpR1*>(list)) {
            if (TRohrKammerDef* k = r1->KammerDef1()) {
                k->SetKammerTyp(TKammerTyp::ktNeutral);
                k->RohrLink()->SetTypedObject(teile.Rohr(dynamic_cast<TRundrohrAusf*>(ausf)->RohrTyp(), kVerteilerRohrDN));
            }
        } else if (auto* r2 = dynamic_cast<TKammerListDefLinkGrpR2*>(list)) {
            TBauRohr* rohr = teile.Rohr(dynamic_cast<TRundrohrQAusf*>(ausf)->RohrTyp(), kVerteilerRohrDN);
            for (auto [k, typ] : {std::pair{r2->KammerDef1(), TKammerTyp::ktHeizungVL},
                                  std::pair{r2->KammerDef2(), TKammerTyp::ktHeizungRL}})
                if (k) {
                    k->SetKammerTyp(typ);
                    k->RohrLink()->SetTypedObject(rohr);
                }
        }
        if (ausf->PruefdruckZA() > 0)
            ausf->ZugankerLink()->SetTypedObject(zuganker);
    }
}

// The insulations offered on the single chambers: rigid foam of 50 mm (ALU/PU) and mineral
// fibre of 100 mm, with their article codes. The boiler double chamber offers the mineral
// fibre only: the catalogue has no foam shells for its body.
constexpr double kVerteilerPUWand = 50;
constexpr int32_t kVerteilerPUKennung = 1;
constexpr int32_t kVerteilerMF100Kennung = 4;
constexpr double kVerteilerMFKantenRadius = 10;

// Mineral fibre on round bodies is flattened to this width where it meets the chamber's
// neighbour or a wall (our own value).
constexpr double kVerteilerMFAbflachung = 20;

/// The definition's insulations: the foam shells that fit a single chamber's profile (none
/// without one) and, for every kind, the mineral fibre of 100 mm.
void VerteilerIsolierung(const TDemoContext& ctx, TVerteilerDef& def, const TBauVierkantrohr* profil)
{
    auto* grp = dynamic_cast<TIsolierungGrp*>(def.CustomIsoGrp());
    if (!grp)
        return;
    if (TMFIsoDef* mf = grp->GetMF100Iso()) {
        mf->SetHalbZuschnitt(20);
        mf->SetViertelZuschnitt(10);
        mf->SetArtikelKennung(kVerteilerMF100Kennung);
        mf->SetEnabled(true);
    }
    if (auto* rund = dynamic_cast<TRundIsoGrp*>(grp)) {
        rund->SetAbflBreiteObUn(kVerteilerMFAbflachung);
        rund->SetAbflBreiteVoHi(kVerteilerMFAbflachung);
    }
    auto* iso = dynamic_cast<TVierkantIsoGrp*>(grp);
    if (!iso)
        return;
    iso->SetMFKantenRadius(kVerteilerMFKantenRadius);
    TBauVierkantIsoGrp& schalen = *ctx.Root.BauteilGrp()->SonstBauteilGrp()->IsolierungGrp()->VierkantIsoGrp();
    const auto passt = [&](TBauCustomPUIsoVierkant* p) {
        return p->Hoehe() == profil->Hoehe() && p->Breite() == profil->Breite() && p->Wandst() == kVerteilerPUWand;
    };
    if (TPUIsoVierkantDef* pu = profil ? iso->GetPUIso1() : nullptr) {
        pu->Mitte()->SetTypedObject(VerteilerTeil(*schalen.PUIsoMittelstLst(), passt));
        pu->Ende()->SetTypedObject(VerteilerTeil(*schalen.PUIsoNurEndbLst(), passt));
        pu->SetPUAusf(TPUIsoAusf::puALUPU);
        pu->SetArtikelKennung(kVerteilerPUKennung);
        pu->SetEnabled(true);
    }
}

/// The consoles of a definition: every standing console (the lowest not with mineral fibre,
/// its cut-out too narrow), every wall console, both wall fixings, plain and for insulated
/// bodies, and last the special console built to measure; round bodies stand on the standing
/// consoles with the round-tube mount.
void VerteilerKonsolen(const TVerteilerTeile& teile, TVerteilerDef& def, TVerSonderKonsoleDef* sonder)
{
    nlib::TNLCustomListNode& list = *def.CustomKonsoleList();
    TBauKonsoleGrp& k = *teile.Konsolen;
    if (dynamic_cast<TRundrohrVerKonsoleDefLinkList*>(&list)) {
        // The larger of the round-tube mounts.
        TBauAufnahmeRundrohrLinkList& aufnahmen = *k.AufnahmeRundrohrList();
        TBauAufnahmeRundrohr* aufnahme = aufnahmen.GetCount() > 0 ? aufnahmen.GetListItem(aufnahmen.GetCount() - 1) : nullptr;
        for (int32_t i = 0; i < k.StandKonsoleList()->GetCount(); ++i) {
            auto* d = dynamic_cast<TRundrohrVerKonsoleDef*>(list.Add(&nlib::TypeOf<TRundrohrVerKonsoleDef>()));
            d->BauKonsoleLink()->SetTypedObject(k.StandKonsoleList()->GetListItem(i));
            d->Aufnahme()->SetTypedObject(aufnahme);
        }
        return;
    }
    const auto add = [&](TBauKonsole* teil, TIsolierungTyps ohne) {
        auto* d = dynamic_cast<TVerKonsoleDef*>(list.Add(&nlib::TypeOf<TVerKonsoleDef>()));
        d->BauKonsoleLink()->SetTypedObject(teil);
        d->SetOhneIsolierung(ohne);
    };
    for (int32_t i = 0; i < k.StandKonsoleList()->GetCount(); ++i)
        add(k.StandKonsoleList()->GetListItem(i),
            i == 0 ? TIsolierungTyps{TIsolierungTyp::itMF60, TIsolierungTyp::itMF100} : TIsolierungTyps{});
    for (int32_t i = 0; i < k.WandKonsoleList()->GetCount(); ++i)
        add(k.WandKonsoleList()->GetListItem(i), {});
    for (int32_t i = 0; i < k.WandbefestigungList()->GetCount() && i < 2; ++i)
        add(k.WandbefestigungList()->GetListItem(i), {});
    if (sonder)
        list.Add(sonder);
}

/// The group's special console definition, made as the group's setup makes it, so that the
/// console lists can offer it.
TVerSonderKonsoleDef* VerteilerSonderkonsole(TVerteilerDefWSGrp& grp)
{
    if (TVerSonderKonsoleDef* d = grp.VerSonderKonsoleDefLink()->TypedObject())
        return d;
    auto* d = new TVerSonderKonsoleDef(&grp);
    d->SetWerkstoffTyp(grp.WerkstoffTyp());
    // The link registers the new definition in the owner's segment, which owns it from then on.
    grp.VerSonderKonsoleDefLink()->SetObj(d);
    return d;
}

// The chamber connections: angle steels of 40 mm, screwed with M 12 x 40, nut, washer and
// spring disc; the round tubes by U sections of 100 mm and a DN 50 tube.
constexpr double kVerteilerWinkelB = 40;
constexpr int32_t kVerteilerVerbM = 12;
constexpr double kVerteilerVerbSchraubeL = 40;
constexpr double kVerteilerRundVerbUProfil = 100;
constexpr int32_t kVerteilerRundVerbRohrDN = 50;
constexpr double kVerteilerRundVerbProfilLaenge = 100;

void VerteilerVierkantVerbindung(const TVerteilerTeile& teile, TVierkantKammerVerbDef& verb)
{
    verb.WinkelstueckLink()->SetTypedObject(teile.Winkelstahl(kVerteilerWinkelB));
    auto* verschraubt = dynamic_cast<TVerschraubtVierkantKammerVerbDef*>(&verb);
    if (!verschraubt)
        return;
    const auto mFits = [](auto* teil) {
        TMetrischDimension* d = teil->DimensionLink()->TypedObject();
        return d && d->Wert() == kVerteilerVerbM;
    };
    TBauVerschraubungGrp& v = *teile.Verschraubung;
    verschraubt->Schraube()->SetTypedObject(VerteilerTeil(*v.SechskantschraubeList(), [&](TBauSechskantschraube* s) {
        return mFits(s) && s->Laenge() == kVerteilerVerbSchraubeL;
    }));
    verschraubt->Mutter()->SetTypedObject(VerteilerTeil(*v.SechskantmutterList(), mFits));
    verschraubt->Unterlegscheibe()->SetTypedObject(VerteilerTeil(*v.UnterlegscheibeList(), mFits));
    verschraubt->Sicherung()->SetTypedObject(VerteilerTeil(*v.FederscheibeList(), mFits));
}

// The largest nozzles (DN) a body takes. A single chamber by its section: on top and bottom,
// front and back, the end faces.
struct TVerteilerDim1KRow {
    int32_t ObenUnten;
    int32_t VorneHinten;
    int32_t Stirn;
};
constexpr TVerteilerDim1KRow kVerteilerDim1K100x60{50, 40, 32};
constexpr TVerteilerDim1KRow kVerteilerDim1K200{150, 100, 100};
constexpr TVerteilerDim1KRow kVerteilerDim1K100{65, 50, 40};
// The top and bottom lists of the two-chamber bodies: set on, fed through reduced, fed through
// straight, reduced outside.
void VerteilerDimListe(TStuListMaxStutzenDim& l, int32_t aufgestellt, int32_t reduziert, int32_t gerade, bool aussen)
{
    l.SetAufgestellt(aufgestellt);
    l.SetReduziert(reduziert);
    l.SetGerade(gerade);
    l.SetAussenReduzieren(aussen);
}

/// The nozzle-dimension table of the definition's body.
void VerteilerStutzenDim(TVerteilerDef& def, bool edelstahl)
{
    TCustomMaxStutzenDim* dim = def.CustomMaxStutzenDim();
    if (auto* ek = dynamic_cast<TMaxStutzenDim1K*>(dim)) {
        const TVerteilerDim1KRow& r = edelstahl             ? kVerteilerDim1K100
                                      : def.Wert() == 100 ? kVerteilerDim1K100x60
                                                           : kVerteilerDim1K200;
        ek->SetObenUnten(r.ObenUnten);
        ek->SetVorneHinten(r.VorneHinten);
        ek->SetStirn(r.Stirn);
    } else if (auto* dk = dynamic_cast<TMaxStutzenDim2K*>(dim)) {
        VerteilerDimListe(*dk->Haupt(), 80, 65, 50, true);
        VerteilerDimListe(*dk->Neben(), 65, 50, 40, false);
        dk->Kammer1()->SetVorneHinten(50);
        dk->Kammer1()->SetStirn(65);
        dk->Kammer2()->SetVorneHinten(40);
        dk->Kammer2()->SetStirn(50);
        dk->SetStirn(100);
    } else if (auto* rr = dynamic_cast<TMaxStutzenDimRundrohr*>(dim)) {
        rr->Kammer()->SetMaximal(100);
        rr->Kammer()->SetStandard(80);
        rr->Endboden()->SetStandard(100);
        rr->Endboden()->SetReduziert(80);
    } else if (auto* rq = dynamic_cast<TMaxStutzenDimRundrohrQ*>(dim)) {
        VerteilerDimListe(*rq->Haupt(), 80, 65, 50, false);
        VerteilerDimListe(*rq->Neben(), 65, 50, 40, false);
        for (auto [k, maximal] : {std::pair{rq->Kammer1(), 80}, std::pair{rq->Kammer2(), 65}}) {
            k->SetMaximal(maximal);
            k->SetStandard(maximal - 15);
            k->SetStirnReduziert(maximal - 30);
        }
    }
}

// The drain: a ½" connection 50 mm above the chamber's bottom at its left end; on steel bodies
// a drain trough of each length on the wall holder.
constexpr int32_t kVerteilerEntleerungDN = 15;
constexpr double kVerteilerEntleerungHoehe = 50;

void VerteilerEntleerung(const TDemoContext& ctx, TVerteilerDef& def, bool edelstahl)
{
    def.EntleerungDimLink()->SetTypedObject(
        ctx.Root.BasicGrp()->DimensionGrp()->GewindeDimensionList()->FindDim(kVerteilerEntleerungDN));
    def.SetEntleerungHoehe(kVerteilerEntleerungHoehe);
    def.SetEntleerungAusrichtung(TAusrichtung::arLeft);
    if (edelstahl)
        return;
    TBauStahlZubehoerGrp& zubehoer = *ctx.Root.BauteilGrp()->StahlBauteilGrp()->ZubehoerGrp();
    TBauHalterungEntlRinne* halter =
        zubehoer.HalterungEntlRinneList()->GetCount() > 0 ? zubehoer.HalterungEntlRinneList()->GetListItem(0) : nullptr;
    for (int32_t i = 0; i < zubehoer.EntleerrinneList()->GetCount(); ++i) {
        TBauEntleerrinne* rinne = zubehoer.EntleerrinneList()->GetListItem(i);
        TVerEntleerrinneDef* d = def.EntleerrinneDefList()->Add(rinne->ArtikelText());
        d->EntleerrinneLink()->SetTypedObject(rinne);
        d->HalterungEntlRinneLink()->SetTypedObject(halter);
    }
}

void VerteilerAusstattung(const TDemoContext& ctx, TVerteilerDefWSGrp& grp, bool edelstahl)
{
    const TVerteilerTeile teile = VerteilerTeileOf(ctx, edelstahl);
    TVerSonderKonsoleDef* sonder = VerteilerSonderkonsole(grp);
    for (int32_t l = 0; l < grp.GetCount(); ++l) {
        auto* list = dynamic_cast<nlib::TNLCustomListNode*>(grp.GetItem(l));
        for (int32_t i = 0; list && i < list->GetCount(); ++i) {
            auto* def = dynamic_cast<TVerteilerDef*>(list->GetItem(i));
            if (!def)
                continue;
            VerteilerKammern(teile, *def, edelstahl);
            VerteilerKonsolen(teile, *def, sonder);
            VerteilerStutzenDim(*def, edelstahl);
            VerteilerEntleerung(ctx, *def, edelstahl);
            if (def->VerteilerTyp() == TVerteilerTyp::vtEinkammer && def->ApplicationTyps().Contains(TApplicationTyp::atKP7)) {
                auto* ausf = dynamic_cast<TVerteilerAusf*>(def->CustomAusfList()->GetItem(0));
                auto* vu1 = ausf ? dynamic_cast<TKammerListDefLinkGrpVU1*>(ausf->KammerDefList()) : nullptr;
                TVUKammerDef* k = vu1 ? vu1->KammerDef1() : nullptr;
                VerteilerIsolierung(ctx, *def, k ? dynamic_cast<TBauVierkantrohr*>(k->ProfilLink()->TypedObject()) : nullptr);
            } else {
                VerteilerIsolierung(ctx, *def, nullptr);
            }
            if (auto* q = dynamic_cast<TTypQDef*>(def)) {
                VerteilerHuelsen(*q->HuelseDef());
                VerteilerVierkantVerbindung(teile, *q->KammerVerbVerschweisst());
                VerteilerVierkantVerbindung(teile, *q->KammerVerbVerschraubt());
            } else if (auto* qk = dynamic_cast<TTypQKesselDef*>(def)) {
                VerteilerVierkantVerbindung(teile, *qk->KammerVerbVerschweisst());
            } else if (auto* rq = dynamic_cast<TRundrohrQDef*>(def)) {
                VerteilerHuelsen(*rq->HuelseDef());
                TRundrohrKammerVerbDef& verb = *rq->KammerVerbindung();
                verb.UProfilKammer1()->SetTypedObject(teile.UProfil(kVerteilerRundVerbUProfil));
                verb.UProfilKammer2()->SetTypedObject(teile.UProfil(kVerteilerRundVerbUProfil));
                verb.VerbindungsRohr()->SetTypedObject(teile.Rohr(TRohrTyp::rtNahtlNormalwSiederohr, kVerteilerRundVerbRohrDN));
                verb.SetProfilLaenge(kVerteilerRundVerbProfilLaenge);
            }
        }
    }
}

} // namespace

void DemoVerteiler(const TDemoContext& ctx)
{
    TVerteilerDefGrp& grp = *ctx.Root.VerteilerGrp();
    VerteilerStahl(*grp.StahlVerteilerDefGrp());
    VerteilerEdelstahl(*grp.EdelstahlVerteilerDefGrp());
    // The special consoles before the fixed places' links: a loaded copy meets them in this
    // order, so the built file and a copy saved after loading hold the same bytes.
    grp.Setup();
}

namespace {

// The row places of the kinds with fixed spacing: flanged or threaded nozzles up to DN 50, a
// DN 40 PN 6 flange by default, 150 mm apart and 120 mm high, as a manufacturer's fixed row.
constexpr int32_t kReiheMaxDim = 50;
constexpr int32_t kReiheDefaultDN = 40;
constexpr double kReiheAbstand = 150;
constexpr double kReiheLaenge = 120;

void ReihenPlatz(const TDemoContext& ctx, TAutoStutzenDef* place)
{
    if (!place)
        return;
    place->SetSeite(TNLSide::Above);
    place->SetStutzenTyps({TStutzenTyp::stFlansch, TStutzenTyp::stGewinde});
    place->SetDefaultStutzenTyp(TStutzenTyp::stFlansch);
    place->SetMaxDim(kReiheMaxDim);
    if (auto dim = ctx.RohrDims.find(kReiheDefaultDN); dim != ctx.RohrDims.end())
        place->DefaultDimensionLink()->SetTypedObject(dim->second);
    place->SetNenndruecke({TNenndruckTyp::pn06, TNenndruckTyp::pn16});
    place->SetDefaultNenndruck(TNenndruckTyp::pn06);
    place->SetAbstand(kReiheAbstand);
    place->SetDefaultlaenge(kReiheLaenge);
}

// A FERNO row: 1 1/2" sockets (the series' plug and reducing nipple are 1 1/2" too), on which
// the planner sets a FERNO flanged nozzle (PN 16, DN 40) or a FERNO reducing piece.
constexpr int32_t kFernoMuffeDN = 40;

void FernoReihenPlatz(const TDemoContext& ctx, TAufgesetzAutoStuDef* place)
{
    if (!place)
        return;
    TBauMuffe* muffe = nullptr;
    TBauMuffeLinkList& muffen = *ctx.Root.BauteilGrp()->StahlBauteilGrp()->StutzenGrp()->MuffeList();
    for (int32_t i = 0; i < muffen.GetCount() && !muffe; ++i)
        if (TGewindeDimension* g = muffen.GetListItem(i)->DimLink()->TypedObject(); g && g->Wert() == kFernoMuffeDN)
            muffe = muffen.GetListItem(i);
    place->SetStutzenTyps({TStutzenTyp::stMuffe, TStutzenTyp::stFlansch, TStutzenTyp::stGewinde});
    place->SetDefaultStutzenTyp(TStutzenTyp::stMuffe);
    place->StutzenLink()->SetTypedObject(muffe);
    place->DefaultDimensionLink()->SetTypedObject(
        ctx.Root.BasicGrp()->DimensionGrp()->GewindeDimensionList()->FindDim(kFernoMuffeDN));
    place->SetNenndruecke({TNenndruckTyp::pn16});
    place->SetDefaultNenndruck(TNenndruckTyp::pn16);
}

template<class Grp, class Liste>
void ReihenPlaetze(const TDemoContext& ctx, const Liste& liste)
{
    for (int32_t i = 0; i < liste.GetCount(); ++i) {
        auto* def = dynamic_cast<TCustomVerteilerDef*>(liste.GetItem(i));
        auto* places = def ? dynamic_cast<Grp*>(def->AutoStutzenDefGrp()) : nullptr;
        if (!places)
            continue;
        if constexpr (std::is_same_v<Grp, TEinkammerFixAutoStuDefGrp>) {
            ReihenPlatz(ctx, places->StutzenDef());
        } else {
            ReihenPlatz(ctx, places->StutzenDefVL());
            ReihenPlatz(ctx, places->StutzenDefRL());
            if (auto* v = dynamic_cast<TVerteilerDef*>(def); v && v->FERNO()) {
                FernoReihenPlatz(ctx, dynamic_cast<TAufgesetzAutoStuDef*>(places->StutzenDefVL()));
                FernoReihenPlatz(ctx, dynamic_cast<TAufgesetzAutoStuDef*>(places->StutzenDefRL()));
            }
        }
    }
}

} // namespace

namespace {
// The LUNOX chamber's drains: R 1/2, 50 mm high, as the other distributors' drains.
constexpr int32_t kLunoxEntleerungDN = 15;
constexpr double kLunoxEntleerungHoehe = 50;
// The boiler connections: DN 40 flanged on the cone from DN 50 (60.3 mm, the definition's
// connection diameter), as high as the longer PN 6 LUNOX flanged nozzle.
constexpr int32_t kLunoxKesselDN = 40;
constexpr double kLunoxKesselHoehe = 160;
} // namespace

void DemoVerteilerFix(const TDemoContext& ctx)
{
    TVerteilerDefGrp& grp = *ctx.Root.VerteilerGrp();
    VerteilerStahlFix(*grp.StahlVerteilerDefGrp());
    VerteilerEdelstahlFix(*grp.EdelstahlVerteilerDefGrp());
    // The fixed places of the LUNOX chamber exist once the group is set up; the database's
    // setup keeps what is set here.
    grp.Setup();
    for (int32_t i = 0; i < grp.StahlVerteilerDefGrp()->DoppelkLunoxList()->GetCount(); ++i) {
        auto* lunox = dynamic_cast<TDoppelkLunoxDef*>(grp.StahlVerteilerDefGrp()->DoppelkLunoxList()->GetItem(i));
        auto* places = lunox ? dynamic_cast<TDoppelkLunoxAutoStuDefGrp*>(lunox->AutoStutzenDefGrp()) : nullptr;
        if (!places)
            continue;
        for (TAutoStutzenDef* place : {places->KesselanschlussDefVL(), places->KesselanschlussDefRL(),
                                       places->EntleerungDefVL(), places->EntleerungDefRL()})
            if (place) {
                place->SetActive(true);
                place->SetMaxDim(50);
            }
        // The boiler connections end in the LUNOX flanged nozzles (a flange on a cone down
        // from the definition's connection diameter) or in a LUNOX threaded nozzle.
        for (TAutoStutzenDef* place : {places->KesselanschlussDefVL(), places->KesselanschlussDefRL()})
            if (place) {
                place->SetStutzenTyps({TStutzenTyp::stFlansch, TStutzenTyp::stGewinde});
                place->SetDefaultStutzenTyp(TStutzenTyp::stFlansch);
                place->SetMinDim(kLunoxKesselDN);
                place->SetMaxDim(kLunoxKesselDN);
                if (auto dim = ctx.RohrDims.find(kLunoxKesselDN); dim != ctx.RohrDims.end())
                    place->DefaultDimensionLink()->SetTypedObject(dim->second);
                // PN 6 and PN 16 as the rows, so the operating pressure keeps its range up to
                // 16 bar; the LUNOX flanged nozzles come in both stages.
                place->SetNenndruecke({TNenndruckTyp::pn06, TNenndruckTyp::pn16});
                place->SetDefaultNenndruck(TNenndruckTyp::pn06);
                place->SetDefaultlaenge(kLunoxKesselHoehe);
            }
        // The drains sit below their chambers, the upper one's fed through the lower chamber
        // (its place is the feed-through kind), as threaded drain sockets of the drain size.
        for (TAutoStutzenDef* place : {places->EntleerungDefVL(), places->EntleerungDefRL()})
            if (place) {
                place->SetSeite(TNLSide::Under);
                place->SetStutzenTyps({TStutzenTyp::stEntleerung});
                place->SetDefaultStutzenTyp(TStutzenTyp::stEntleerung);
                place->SetMinDim(kLunoxEntleerungDN);
                place->DefaultDimensionLink()->SetTypedObject(
                    ctx.Root.BasicGrp()->DimensionGrp()->GewindeDimensionList()->FindDim(kLunoxEntleerungDN));
                place->SetDefaultlaenge(kLunoxEntleerungHoehe);
            }
    }
    // The rows of these kinds take type, dimension, distance and height from their places.
    const TVerteilerDefWSGrp& stahl = *grp.StahlVerteilerDefGrp();
    ReihenPlaetze<TEinkammerFixAutoStuDefGrp>(ctx, *grp.EdelstahlVerteilerDefGrp()->EinkammerFixList());
    ReihenPlaetze<TDoppelkKesselAutoStuDefGrp>(ctx, *stahl.DoppelkKesselList());
    ReihenPlaetze<TDoppelkLunoxAutoStuDefGrp>(ctx, *stahl.DoppelkLunoxList());
    ReihenPlaetze<TTypQKesselAutoStuDefGrp>(ctx, *stahl.TypQKesselList());
    // The places the setups made (chambers, insulations) now get their parts.
    VerteilerAusstattung(ctx, *grp.StahlVerteilerDefGrp(), false);
    VerteilerAusstattung(ctx, *grp.EdelstahlVerteilerDefGrp(), true);
}

} // namespace tdb40demo
