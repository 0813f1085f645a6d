// Nozzle parts of the demo database besides the flanged nozzles (our own values: no public
// standard covers them): sockets, drain pipes, distributor connection pieces and threaded
// nozzles of every pipe thread in steel and stainless; conical threaded nozzles, conical
// nozzles with their LUNOX flanged nozzles and oval-flange nozzles in steel, as the steel
// nozzle group alone keeps them.

#include "tdb40demo/TDB40DemoFamilie.h"

#include "nlib/util/Format.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilGewindeRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"
#include "tdb40/bauteil/TDB40BauteilFlanschVorschweissFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenEntleerrohr.h"
#include "tdb40/bauteil/TDB40BauteilStutzenFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGewinde.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGewindeKonisch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenGrp.h"
#include "tdb40/bauteil/TDB40BauteilStutzenKonisch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenMuffe.h"
#include "tdb40/bauteil/TDB40BauteilStutzenOvalFlansch.h"
#include "tdb40/bauteil/TDB40BauteilStutzenVertAnschlMuffe.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

#include <cmath>
#include <numbers>
#include <utility>

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace tdb40demo {

namespace {

// Sockets: the half socket (the standard one a nozzle gets) a little longer than the useful
// thread, the full socket twice that; wall 12 % of the thread's outside diameter plus 2 mm, to
// the half millimetre.
constexpr double kStutzenMuffeZugabe = 6;
// Drain pipes of the threads up to 1", 100 long, threaded at the top over the useful length.
constexpr int32_t kStutzenEntleerMaxDN = 25;
constexpr double kStutzenEntleerLaenge = 100;
// Distributor connection pieces on the threads from 1": shaft 40 mm wider than the thread, foot
// 30 mm wider than the shaft, 80 high, pressed from 3 mm sheet with a top radius of 8 and the
// ½" half socket as drain 35 above the foot.
constexpr int32_t kStutzenAnschlMinDN = 25;
constexpr double kStutzenAnschlHoehe = 80;
constexpr double kStutzenAnschlBlech = 3;
constexpr double kStutzenAnschlRadius = 8;
constexpr double kStutzenAnschlMuffe = 35;
constexpr int32_t kStutzenAnschlMuffeDN = 15;
// Threaded nozzles on the EN 10255 tube of their thread.
constexpr double kStutzenGewindeLaengen[] = {50, 80, 100};
// Conical threaded nozzles: the next larger tube narrowing over 10 mm to the thread, a 3 mm
// shoulder of the tube's outside diameter less one wall.
constexpr double kStutzenKonGewLaengen[] = {60, 80};
constexpr double kStutzenKonGewKonus = 10;
constexpr double kStutzenAnsatz = 3;
// Conical nozzles from each size DN 50 .. 150 to the next smaller one, the cone at 15° to the
// axis, 50 and 100 mm of straight tube below it.
constexpr int32_t kStutzenKonusMinDN = 50;
constexpr int32_t kStutzenKonusMaxDN = 150;
constexpr double kStutzenKonusWinkel = 15;
constexpr double kStutzenKonusRohr[] = {50, 100};
// The LUNOX flanged nozzles: the welding-neck flange of the cone's size on each conical nozzle,
// joined to the chamber by the nozzle's shoulder, in each pressure stage a LUNOX distributor
// offers (its operating pressure ends at 16 bar; PN 10 flanges of these sizes are the PN 16 ones).
// The first stage's nozzle also gives its threaded twin its length.
constexpr std::pair<TNenndruckTyp, int32_t> kStutzenLunoxDruecke[] = {{TNenndruckTyp::pn06, 6},
                                                                      {TNenndruckTyp::pn16, 16}};
// Oval-flange nozzles 40 long with a 10 mm plate 50 wider than the tube, cut to 20 over the
// tube on both sides.
constexpr double kStutzenOvalLaenge = 40;
constexpr double kStutzenOvalPlatte = 10;

double StutzenGewindeWand(TBauGewindeRohrLinkList& rohre, TGewindeDimension* g)
{
    for (int32_t k = 0; k < rohre.GetCount(); ++k)
        if (rohre.GetListItem(k)->DimLink()->TypedObject() == g)
            return rohre.GetListItem(k)->Wandst();
    return 0;
}

void StutzenGemeinsam(const TDemoContext& ctx, TBauStutzenGrp& grp, TBauGewindeRohrLinkList& rohre, bool edelstahl)
{
    TWerkstoff* ws = ctx.Werkstoff(edelstahl);
    const QString kz = edelstahl ? u"E"_s : u"S"_s;
    const double preis = edelstahl ? 18 : 7;
    TGewindeDimensionList& dims = *ctx.Root.BasicGrp()->DimensionGrp()->GewindeDimensionList();
    TBauMuffe* entleermuffe = nullptr;
    for (int32_t i = 0; i < dims.GetCount(); ++i) {
        TGewindeDimension* g = dims.GetListItem(i);
        const int32_t dn = g->Wert();
        const double nutzbar = std::ceil(g->NutzbareGewindeLaenge());
        const double muffeWand = std::round((g->AussenDurchm() * 0.12 + 2) * 2) / 2;
        for (bool din : {true, false}) {
            TBauMuffe* m = grp.MuffeList()->Add();
            m->DimLink()->SetTypedObject(g);
            m->SetWandst(muffeWand);
            m->SetLaenge(din ? nutzbar + kStutzenMuffeZugabe : 2 * nutzbar + kStutzenMuffeZugabe);
            m->SetDIN(din);
            DemoArtikel(m, Format(u"MUFFE-%s-DN%d-%.0f", {kz, dn, m->Laenge()}), ws, DemoGewicht(m, ws), preis);
            if (din && dn == kStutzenAnschlMuffeDN)
                entleermuffe = m;
        }
        if (dn <= kStutzenEntleerMaxDN) {
            TBauEntleerrohr* e = grp.EntleerrohrList()->Add();
            e->DimLink()->SetTypedObject(g);
            e->SetWandst(muffeWand);
            e->SetLaenge(kStutzenEntleerLaenge);
            e->SetGewindeLaenge(nutzbar);
            DemoArtikel(e, Format(u"ENTLEERROHR-%s-DN%d", {kz, dn}), ws, DemoGewicht(e, ws), preis);
        }
        const double wand = StutzenGewindeWand(rohre, g);
        if (wand <= 0)
            continue;
        for (double l : kStutzenGewindeLaengen) {
            TBauGewindeStutzen* st = grp.GewindeStutzenList()->Add();
            st->DimLink()->SetTypedObject(g);
            st->SetWandst(wand);
            st->SetLaenge(l);
            DemoArtikel(st, Format(u"GEWSTU-%s-DN%d-%.0f", {kz, dn, l}), ws, DemoGewicht(st, ws), preis);
        }
    }
    for (int32_t i = 0; i < dims.GetCount(); ++i) {
        TGewindeDimension* g = dims.GetListItem(i);
        if (g->Wert() < kStutzenAnschlMinDN)
            continue;
        TBauVertAnschlMuffe* a = grp.VertAnschlMuffeList()->Add();
        a->DimLink()->SetTypedObject(g);
        a->SetWandst(kStutzenAnschlBlech);
        a->SetDurchmInnen(std::round(g->AussenDurchm() + 40));
        a->SetDurchmAussen(a->DurchmInnen() + 30);
        a->SetLaenge(kStutzenAnschlHoehe);
        a->SetGewLaenge(std::ceil(g->NutzbareGewindeLaenge()));
        a->SetAbstandMuffe(kStutzenAnschlMuffe);
        a->SetRadius1(kStutzenAnschlRadius);
        a->MuffeLink()->SetTypedObject(entleermuffe);
        // The piece has no volumes of its own: its sheet, shaft and top, and the foot's ring.
        const double di = a->DurchmInnen(), da = a->DurchmAussen();
        const double blech = std::numbers::pi * (di + kStutzenAnschlBlech) * kStutzenAnschlHoehe +
                             std::numbers::pi / 4 * (da * da - di * di) + std::numbers::pi / 4 * di * di;
        DemoArtikel(a, Format(u"VERTANSCHL-%s-DN%d", {kz, g->Wert()}), ws,
                    blech * kStutzenAnschlBlech * ws->Dichte() * 1e-6, preis);
    }
}

void StutzenStahl(const TDemoContext& ctx, TBauStahlStutzenGrp& grp, TBauGewindeRohrLinkList& rohre)
{
    TWerkstoff* ws = ctx.Stahl;
    TGewindeDimensionList& dims = *ctx.Root.BasicGrp()->DimensionGrp()->GewindeDimensionList();
    for (int32_t i = 0; i < dims.GetCount(); ++i) {
        TGewindeDimension* g = dims.GetListItem(i);
        const double wand = StutzenGewindeWand(rohre, g);
        if (wand <= 0)
            continue;
        TRohrDimension* rohr = nullptr;
        for (const auto& [dn, d] : ctx.RohrDims)
            if (!rohr && d->Durchm() > g->Durchm() + 3)
                rohr = d;
        if (rohr) {
            for (double l : kStutzenKonGewLaengen) {
                TBauGewindeStutzenKonisch* k = grp.GewindeStutzenKonischList()->Add();
                k->DimLink()->SetTypedObject(g);
                k->SetWandst(wand);
                k->SetLaenge(l);
                k->SetGewindeLaenge(std::ceil(g->NutzbareGewindeLaenge()) + 2);
                k->SetKonusLaenge(kStutzenKonGewKonus);
                k->SetRohrDurchm(rohr->Durchm());
                k->SetRohrWandst(rohr->MinWandst());
                k->SetAnsatzDurchm(rohr->Durchm() - rohr->MinWandst());
                k->SetAnsatzLaenge(kStutzenAnsatz);
                DemoArtikel(k, Format(u"GEWSTUKON-DN%d-DN%d-%.0f", {g->Wert(), rohr->Wert(), l}), ws, DemoGewicht(k, ws), 8);
            }
        }
        TBauOvalFlansch* o = grp.OvalFlanschList()->Add();
        o->DimLink()->SetTypedObject(g);
        o->SetWandst(wand);
        o->SetLaenge(kStutzenOvalLaenge);
        o->SetFlanschDurchm(std::round(g->Durchm() + 50));
        o->SetFlanschBreiteA(std::round(g->Durchm() + 20));
        o->SetFlanschBreiteB(std::round(g->Durchm() + 20));
        o->SetFlanschRadius(o->FlanschDurchm());
        o->SetFlanschHoehe(kStutzenOvalPlatte);
        o->SetRadiusAussen(3);
        o->SetRadiusInnen(2);
        DemoArtikel(o, Format(u"OVALFL-DN%d", {g->Wert()}), ws, DemoGewicht(o, ws), 8);
    }

    TRohrDimension* kleiner = nullptr;
    for (const auto& [dn, d] : ctx.RohrDims) {
        auto rohr = ctx.StutzenRohre.find({u"S"_s, dn});
        if (kleiner && dn >= kStutzenKonusMinDN && dn <= kStutzenKonusMaxDN && rohr != ctx.StutzenRohre.end()) {
            const double s = rohr->second->Wandst();
            const double konus = std::round((d->Durchm() - kleiner->Durchm()) / 2 /
                                            std::tan(kStutzenKonusWinkel * std::numbers::pi / 180));
            for (double lr : kStutzenKonusRohr) {
                TBauKonischerStutzen* k = grp.KonischerStutzenList()->Add();
                k->SetDurchm(d->Durchm());
                k->SetWandst(s);
                k->KonusDimLink()->SetTypedObject(kleiner);
                k->SetKonusLaenge(konus);
                k->SetLaenge(konus + lr);
                k->SetAnsatzDurchm(d->Durchm() - s);
                k->SetAnsatzHoehe(kStutzenAnsatz);
                k->SetStutzen(lr == kStutzenKonusRohr[1]);
                DemoArtikel(k, Format(u"KONSTU-DN%d-DN%d-%.0f", {dn, kleiner->Wert(), k->Laenge()}), ws, DemoGewicht(k, ws), 8);
                TBauFlanschStutzen* lunox = nullptr;
                for (const auto& [pn, bar] : kStutzenLunoxDruecke) {
                    auto flansch = ctx.Vorschweiss.find({u"S"_s, pn, kleiner->Wert()});
                    if (flansch == ctx.Vorschweiss.end())
                        continue;
                    TBauFlanschStutzen* st = grp.FlanschStutzenGrp()->GetPNList(pn)->Add();
                    st->FlanschLink()->SetTypedObject(flansch->second);
                    st->RohrLink()->SetTypedObject(k);
                    DemoArtikel(st, Format(u"LUNOX-STU-PN%d-DN%d-DN%d-%.0f", {bar, dn, kleiner->Wert(), st->GetLaenge()}), ws,
                                DemoGewicht(st, ws), 8);
                    if (!lunox)
                        lunox = st;
                }
                if (!lunox)
                    continue;
                // Its threaded twin: the thread of the flange's size on the same cone, as long,
                // joined by the full tube (no shoulder), so its connection is the tube's.
                TGewindeDimension* g = dims.FindDim(kleiner->Wert());
                const double gwand = g ? StutzenGewindeWand(rohre, g) : 0;
                if (gwand <= 0)
                    continue;
                TBauGewindeStutzenKonisch* lg = grp.GewindeStutzenKonischList()->Add();
                lg->DimLink()->SetTypedObject(g);
                lg->SetWandst(gwand);
                lg->SetLaenge(lunox->GetLaenge());
                lg->SetGewindeLaenge(std::ceil(g->NutzbareGewindeLaenge()) + 2);
                lg->SetKonusLaenge(konus);
                lg->SetRohrDurchm(d->Durchm());
                lg->SetRohrWandst(s);
                DemoArtikel(lg, Format(u"LUNOX-GEWSTU-DN%d-DN%d-%.0f", {dn, g->Wert(), lg->Laenge()}), ws,
                            DemoGewicht(lg, ws), 8);
            }
        }
        kleiner = d;
    }
}

} // namespace

void DemoStutzen(const TDemoContext& ctx)
{
    TTDBBauteilGrp& grp = *ctx.Root.BauteilGrp();
    TStahlBauteilGrp& stahl = *grp.StahlBauteilGrp();
    TEdelStahlBauteilGrp& edel = *grp.EdelStahlBauteilGrp();
    StutzenGemeinsam(ctx, *stahl.StutzenGrp(), *stahl.RohrGrp()->GewinderohrList(), false);
    StutzenGemeinsam(ctx, *edel.StutzenGrp(), *edel.RohrGrp()->GewinderohrList(), true);
    StutzenStahl(ctx, *stahl.StutzenGrp(), *stahl.RohrGrp()->GewinderohrList());
}

} // namespace tdb40demo
