// The pre-calculation values of the demo database: rates, the sawing entries of the demo
// machines and the times of the work steps. No public standard gives these values: all are our
// own, in the range of a manifold workshop.

#include "tdb40demo/TDB40DemoFamilie.h"

#include "nlib/math/TSIValue.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40Func.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/maschine/TDB40Maschine.h"
#include "tdb40/maschine/TDB40MaschineGrp.h"
#include "tdb40/vorkalk/TDB40VKPro.h"
#include "tdb40/vorkalk/TDB40VKRuestzeitProDim.h"
#include "tdb40/vorkalk/TDB40VorkalkFertigung.h"
#include "tdb40/vorkalk/TDB40VorkalkFremdfertigung.h"
#include "tdb40/vorkalk/TDB40VorkalkKammer.h"
#include "tdb40/vorkalk/TDB40VorkalkSaegen.h"
#include "tdb40/vorkalk/TDB40VorkalkStutzen.h"
#include "tdb40/vorkalk/TDB40Vorkalkulation.h"

#include <vector>

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace tdb40demo {

namespace {

TSIValue VorkalkMin(double v) { return TSIValue(v, u"IndMinute"); }

/// Rates per section, metre, kilogram and square metre, in minutes or euros.
void VorkalkPro(TTDB40VKPro& pro, double abschnitt, double laenge, double gewicht, double flaeche, bool preis)
{
    pro.SetAbschnitt(TSIValue(abschnitt, preis ? u"€" : u"IndMinute"));
    pro.SetLaenge(TSIValue(laenge, preis ? u"€/m" : u"IndMinute/m"));
    pro.SetGewicht(TSIValue(gewicht, preis ? u"€/kg" : u"IndMinute/kg"));
    pro.SetOberflaeche(TSIValue(flaeche, preis ? u"€/m²" : u"IndMinute/m²"));
}

// Every sampled time grows with the size: 3 minutes plus 2 % of the size (DN, or mm on a
// linear interval) in minutes, stainless a fifth longer; the tube intervals span DN 15 .. 300,
// the linear ones 50 .. 500 mm in nine steps.
constexpr double kVorkalkGrund = 3;
constexpr double kVorkalkProGroesse = 0.02;
constexpr double kVorkalkEdelstahl = 1.2;

void VorkalkFunktionen(const TDemoContext& ctx, TNLCustomNode& node, double faktor)
{
    if (auto* r = dynamic_cast<TTDB40RohrDimInterval*>(&node)) {
        auto min = ctx.RohrDims.find(15);
        auto max = ctx.RohrDims.find(300);
        if (min != ctx.RohrDims.end() && max != ctx.RohrDims.end()) {
            r->MinDimLink()->SetTypedObject(min->second);
            r->MaxDimLink()->SetTypedObject(max->second);
        }
    } else if (auto* l = dynamic_cast<TTDB40LinearInterval*>(&node)) {
        l->SetMin(50);
        l->SetMax(500);
        l->SetIntervalCount(9);
    } else if (auto* f = dynamic_cast<TTDB40ApproximationFunc*>(&node)) {
        const bool dn = dynamic_cast<TTDB40RohrDimInterval*>(f->GetInterval()) != nullptr;
        const std::vector<double> xs = dn ? std::vector<double>{15, 50, 100, 200, 300} : std::vector<double>{50, 150, 300, 500};
        for (double x : xs) {
            TTDB40Sample* s = f->Add();
            s->SetX(x);
            s->SetY((kVorkalkGrund + kVorkalkProGroesse * x) * faktor);
        }
        return;
    }
    for (int32_t i = 0; i < node.GetCount(); ++i)
        if (TNLCustomNode* child = node.GetItem(i))
            VorkalkFunktionen(ctx, *child, faktor);
}

void VorkalkSaegen(const TDemoContext& ctx, TTDB40VorkalkArbeitsgangSaegen& s, double faktor)
{
    TTDB40MaschineGrp& maschinen = *ctx.Root.MaschineGrp();
    s.SetRuestzeitProAbschnitt(VorkalkMin(5 * faktor));
    for (int32_t i = 0; i < maschinen.SaegeList()->GetCount(); ++i) {
        TTDB40VKSaegenMaschine* m = s.MaschineList()->Add();
        m->SaegeLink()->SetTypedObject(maschinen.SaegeList()->GetListItem(i));
        m->SetVerschiebezeit(VorkalkMin(0.5));
        // Tubes by DN, square chambers by width; set-up and cutting time grow with the size.
        for (const auto& [dn, dim] : ctx.RohrDims) {
            if (dn < 15 || dn > 300)
                continue;
            TTDB40VKSaegeKeyValue* row = m->Rohr()->Add();
            row->SetKey(dn);
            row->SetRuestzeitProDim(VorkalkMin((1 + 0.01 * dn) * faktor));
            row->SetRuestzeitSchnitt(VorkalkMin((0.5 + 0.02 * dn) * faktor));
        }
        for (TTDB40VKSaegeKeyValueList* list : {m->Einkammer(), m->Doppelkammer(), m->TypQ()}) {
            for (int32_t b : {80, 100, 120, 140, 160, 200}) {
                TTDB40VKSaegeKeyValue* row = list->Add();
                row->SetKey(b);
                row->SetRuestzeitProDim(VorkalkMin((1.5 + 0.01 * b) * faktor));
                row->SetRuestzeitSchnitt(VorkalkMin((1 + 0.025 * b) * faktor));
            }
        }
    }
    for (int32_t i = 0; i < maschinen.HebezeugList()->GetCount(); ++i) {
        TTDB40VKSaegenHebezeug* h = s.HebezeugList()->Add();
        h->HebezeugLink()->SetTypedObject(maschinen.HebezeugList()->GetListItem(i));
        h->SetZeit(VorkalkMin(i == 0 ? 2 : 5));
    }
}

void VorkalkWerkstoff(const TDemoContext& ctx, TTDB40VorkalkWerkstoff& w, bool edelstahl)
{
    const double f = edelstahl ? kVorkalkEdelstahl : 1;
    TTDB40VorkalkArbeitsgangGrp& ag = *w.ArbeitsgangGrp();
    VorkalkSaegen(ctx, *ag.Saegen(), f);
    ag.StutzenAnfertigen()->SetRuestzeitProAbschnitt(VorkalkMin(10 * f));
    ag.StutzenAnfertigen()->RohrSchweissen()->SetRuestzeitProAbschnitt(VorkalkMin(5 * f));
    ag.StutzenAnfertigen()->SattelBrennen()->SetRuestzeitProAbschnitt(VorkalkMin(8 * f));
    TTDB40VorkalkArbeitsgangKammerZusammenbauen& kammer = *ag.KammerZusammenbauen();
    kammer.KammerDurchfuehrung()->SetHeften(VorkalkMin(2 * f));
    kammer.KammerDurchfuehrung()->SetVerputzen(VorkalkMin(3 * f));
    kammer.KammerKonsoleGrp()->Standard()->SetKonsolenschuh(VorkalkMin(8 * f));
    kammer.KammerKonsoleGrp()->Standard()->SetKonsolentopf(VorkalkMin(6 * f));
    kammer.KammerKonsoleGrp()->Standard()->SetRundrohrAufnahme(VorkalkMin(7 * f));
    kammer.KammerKonsoleGrp()->Sonder()->SetRuestzeitProAbschnitt(VorkalkMin(20 * f));
    ag.AbgaengeAufsetzenHand()->SetRuestzeitProAbschnitt(VorkalkMin(10 * f));
    for (TTDB40VKRuestzeitEndbodenAufsetzen* e :
         {ag.AbgaengeAufsetzenHand()->RuestzeitEndboden(), ag.AbgaengeAufsetzenHand()->RuestzeitKloepperboden()}) {
        e->SetHeften(VorkalkMin(3 * f));
        e->SetVerputzen(VorkalkMin(4 * f));
    }
    // The automatic welder takes chambers up to DN 200, nozzles up to DN 100, 1200 mm high.
    TTDB40VorkalkArbeitsgangAbgaengeAufsetzenAuto& auto_ = *ag.AbgaengeAufsetzenAuto();
    auto_.SetRuestzeitProAbschnitt(VorkalkMin(15 * f));
    auto_.SetMaxKammerDim(200);
    auto_.SetMaxStutzenDim(100);
    auto_.SetMaxGesamtHoehe(1200);
    TTDB40VorkalkArbeitsgangAusrichtenAbpressenVerputzen& aav = *ag.AusrichtenAbpressenVerputzen();
    aav.SetAbpressenRuestzeit(VorkalkMin(15 * f));
    aav.SetAusrichtenRuestzeit(VorkalkMin(10 * f));
    aav.SetVerputzenRuestzeit(VorkalkMin(5 * f));
    aav.SetVerputzenStutzen(VorkalkMin(2 * f));
    aav.SetVerputzenEndboden(VorkalkMin(4 * f));
    aav.SetVerputzenKloepperboden(VorkalkMin(6 * f));
    if (auto* stahl = dynamic_cast<TTDB40VorkalkArbeitsgangGrpStahl*>(&ag)) {
        TTDB40VorkalkArbeitsgangLackieren& lack = *stahl->Lackieren();
        lack.SetRuestzeitProAbschnitt(VorkalkMin(10));
        // Standard coat, sand-blasted and coated, hammer finish: set-up and minutes per m².
        constexpr double lacke[][2] = {{10, 6}, {20, 10}, {15, 8}};
        TTDB40VKLackieren* arten[] = {lack.Standard(), lack.SandgBeschichtet(), lack.Hammerschlag()};
        for (int i = 0; i < 3; ++i) {
            arten[i]->SetRuestzeit(VorkalkMin(lacke[i][0]));
            arten[i]->SetLackieren(TSIValue(lacke[i][1], u"IndMinute/m²"));
        }
        TTDB40VKEndkontrolleVerzinken& verzinkt = *stahl->Endkontrolle()->Verzinkt();
        verzinkt.SetRuestzeitProAbschnitt(VorkalkMin(10));
        verzinkt.SetEntleerungStopfenEindrehen(VorkalkMin(1));
    }
    // Work done outside, by section, metre, kilogram and square metre: hot-dip galvanising is
    // priced by weight, coating and pickling by surface.
    const auto fremd = [](TTDB40VorkalkFremdfertigung& ff, double abschnitt, double kg, double m2) {
        for (TTDB40VKPreisPro* p : {ff.Einkammer(), ff.Rundrohr(), ff.Doppelkammer(), ff.TypQ(), ff.RundrohrQ(),
                                    ff.HYSKlein(), ff.HYSVierkant(), ff.HYSRund()})
            VorkalkPro(*p, abschnitt, 0, kg, m2, true);
    };
    if (auto* stahl = dynamic_cast<TTDB40VorkalkFremdfertigungGrpStahl*>(w.FremdfertigungGrp())) {
        fremd(*stahl->Beschichten(), 15, 0, 25);
        fremd(*stahl->Verzinken(), 20, 0.9, 0);
    } else if (auto* edel = dynamic_cast<TTDB40VorkalkFremdfertigungGrpEdelstahl*>(w.FremdfertigungGrp())) {
        fremd(*edel->Beizen(), 25, 0, 18);
    }
    VorkalkFunktionen(ctx, w, f);
}

} // namespace

void DemoVorkalkulation(const TDemoContext& ctx)
{
    TTDB40VorkalkulationGrp& vk = *ctx.Root.VorkalkulationGrp();
    vk.SetStundensatz(TSIValue(58, u"€/h"));
    // Overheads, allowance for waiting and disturbance, and the calculation margin, in percent.
    vk.SetGemeinkosten(15);
    vk.SetVerteilzeit(10);
    vk.SetKalkulationzuschlag(5);
    VorkalkPro(*vk.Fertigstellen(), 10, 3, 0.05, 2, false);
    VorkalkWerkstoff(ctx, *vk.Stahl(), false);
    VorkalkWerkstoff(ctx, *vk.Edelstahl(), true);
}

} // namespace tdb40demo
