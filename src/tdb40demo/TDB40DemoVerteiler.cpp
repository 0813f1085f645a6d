// The distributor definitions of the demo database: made-up but consistent sizes of every kind
// for the planning model's scenarios (our own values: no public standard covers them). Each
// material group also holds one definition the planning program is not offered, so that its
// reduction has something to remove.

#include "tdb40demo/TDB40DemoFamilie.h"

#include "nlib/core/TNLCustomListNode.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/TDB40VerteilerDefGrp.h"
#include "tdb40/productdef/TDB40ProductDefKammerVerbindung.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"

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
    auto* fix = VerteilerAdd<TEinkammerFixDef>(grp, TVerteilerTyp::vtEinkammerFix, u"EKF-1"_s, 1);
    fix->SetMaxDurchsatzSanitaer(6);
    fix->SetMinPrimaryStutzenCount(2);
    fix->SetMaxPrimaryStutzenCount(8);
    fix->SetArtikelKennung(1);
    VerteilerSquareAusf(fix);

    auto* kessel = VerteilerAdd<TDoppelkKesselDef>(grp, TVerteilerTyp::vtDoppelkKessel, u"DKK-1"_s, 1);
    kessel->SetMaxDurchsatzHeizung(12);
    kessel->SetArtikelKennung(2);
    kessel->SetMinPrimaryStutzenCount(2);
    kessel->SetMaxPrimaryStutzenCount(6);
    kessel->SetKonsoleFirstPosKind(TKonsolePosKind::First);
    kessel->SetKonsoleLastPosKind(TKonsolePosKind::First);
    VerteilerSquareAusf(kessel);

    auto* qKessel = VerteilerAdd<TTypQKesselDef>(grp, TVerteilerTyp::vtTypQKessel, u"TQK-1"_s, 1);
    qKessel->SetMaxDurchsatzHeizung(18);
    qKessel->SetArtikelKennung(3);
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

void VerteilerEdelstahl(TVerteilerDefWSGrp& grp)
{
    // The stainless sanitary single chamber.
    auto* ek = VerteilerAdd<TEinkammerDef>(grp, TVerteilerTyp::vtEinkammer, u"ES-1"_s, 100);
    ek->SetMaxDurchsatzSanitaer(6);
    ek->SetKORplanVerwendungen({TVerwendung::veSanitaer});
    ek->SetEntleerungAbstand(80);
    VerteilerSquareAusf(ek);

    auto* kov = VerteilerAdd<TEinkammerDef>(grp, TVerteilerTyp::vtEinkammer, u"ES-KOV"_s, 300);
    kov->SetApplicationTyps(kVerteilerOhneKP7);
    kov->SetMaxDurchsatzSanitaer(99);
    VerteilerSquareAusf(kov);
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
    VerteilerStahlFix(*grp.StahlVerteilerDefGrp());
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
    }
}

} // namespace tdb40demo
