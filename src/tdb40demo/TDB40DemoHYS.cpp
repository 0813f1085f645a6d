// The separator definitions of the demo database: made-up but consistent sizes of the five
// kinds (our own values: no public standard covers them), in steel and in stainless, whose
// throughput bands overlap as the separator product's choice expects. One steel definition is
// not offered to the planning program, so that its reduction has something to remove.

#include "tdb40demo/TDB40DemoFamilie.h"

#include "nlib/util/Format.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40HYSDefGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenStandard.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungGrp.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungPU.h"
#include "tdb40/bauteil/TDB40BauteilKonsole.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleArt.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleGrp.h"
#include "tdb40/bauteil/TDB40BauteilProfilGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"
#include "tdb40/bauteil/TDB40BauteilVierkantrohr.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "tdb40/productdef/TDB40ProductDefHYS.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/productdef/TDB40ProductDefKammer.h"
#include "tdb40/productdef/TDB40ProductDefKammerList.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"

#include <utility>

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace tdb40demo {

namespace {

const TApplicationTyps kHYSOhneKP7{TApplicationTyp::atKOV40, TApplicationTyp::atKOV40erp};

// Every separator is tested at 10 and at 16 bar.
constexpr double kHYSPruefdruecke[] = {10, 16};

// The small separators: size, throughput (m³/h), chamber (square tube), pipe thread of the
// main connections (DN), the three heights and the end distances top and bottom (mm).
struct THYSKleinRow {
    int32_t Wert;
    double Q;
    double Kammer;
    int32_t AnschlussDN;
    double H1;
    double H2;
    double H3;
    double Oben;
    double Unten;
};
constexpr THYSKleinRow kHYSKlein[] = {{60, 8, 60, 25, 50, 400, 500, 100, 80},
                                      {80, 12, 80, 32, 60, 500, 620, 110, 90}};

// The large separators: throughput, chamber (square tube width or tube DN), flange DN of the
// main connections, total height, the heights 2 and 3 and the end distances.
struct THYSGrossRow {
    double Q;
    int32_t Kammer;
    int32_t AnschlussDN;
    double Gesamt;
    double H2;
    double H3;
    double Oben;
    double Unten;
};
constexpr THYSGrossRow kHYSVierkant[] = {{10, 120, 50, 1200, 700, 900, 120, 110},
                                         {20, 140, 65, 1400, 800, 1000, 130, 120},
                                         {40, 160, 80, 1700, 1000, 1200, 140, 130}};
constexpr THYSGrossRow kHYSVierkantROe[] = {{15, 120, 50, 1300, 700, 950, 120, 160},
                                            {30, 140, 65, 1500, 800, 1050, 130, 170},
                                            {60, 160, 80, 1800, 1000, 1250, 140, 180}};
constexpr THYSGrossRow kHYSRund[] = {{50, 200, 100, 1600, 900, 1100, 180, 160},
                                     {100, 250, 125, 1900, 1100, 1300, 200, 180},
                                     {150, 300, 150, 2200, 1300, 1500, 220, 200}};
constexpr THYSGrossRow kHYSRundROe[] = {{50, 200, 100, 1700, 900, 1150, 180, 220},
                                        {100, 250, 125, 2000, 1100, 1350, 200, 240},
                                        {200, 300, 150, 2400, 1400, 1600, 220, 260}};
// Not offered to the planning program; its throughput lies inside the round band, so the
// choice of kinds is the same before and after the reduction.
constexpr THYSGrossRow kHYSRundKOV{120, 250, 125, 1900, 1100, 1300, 200, 180};
// The first square separator's end caps sit 10 mm above and 15 mm below its chamber ends.
constexpr double kHYSEndbodenOffsetOben = 10;
constexpr double kHYSEndbodenOffsetUnten = 15;
// The end caps of the small separators hold the highest test pressure of the executions.
constexpr double kHYSEndbodenPruefdruck = 16;
// Drain, vent and sensor connections: ½" threads; the cleaning opening DN 100.
constexpr int32_t kHYSKleinGewindeDN = 15;
constexpr int32_t kHYSReinigungDN = 100;

/// The separators' parts of the catalogue.
struct THYSTeile {
    const TDemoContext& Ctx;
    TGewindeDimensionList& Gewinde;
    TBauProfilGrp& Profile;
    /// The tubes of round chambers: seamless steel or stainless tubes.
    nlib::TNLCustomListNode& Rohre;
    TBauKonsoleGrp& Konsolen;
    TBauEndbodenGrp& Endboeden;
    TWerkstoff* Werkstoff;
    /// The material's code in article numbers.
    QString Kz;

    TGewindeDimension* Gew(int32_t dn) const { return Gewinde.FindDim(dn); }
    TRohrDimension* Dim(int32_t dn) const
    {
        auto it = Ctx.RohrDims.find(dn);
        return it == Ctx.RohrDims.end() ? nullptr : it->second;
    }
    TBauVierkantrohr* Vierkant(double b) const
    {
        for (int32_t i = 0; i < Profile.VierkantrohrList()->GetCount(); ++i) {
            TBauVierkantrohr* v = Profile.VierkantrohrList()->GetListItem(i);
            if (v->Hoehe() == b && v->Breite() == b)
                return v;
        }
        return nullptr;
    }
    /// The tube of an outside diameter.
    TBauRohr* Rohr(double da) const
    {
        for (int32_t i = 0; i < Rohre.GetCount(); ++i)
            if (auto* r = dynamic_cast<TBauRohr*>(Rohre.GetItem(i)); r && r->Durchm() == da)
                return r;
        return nullptr;
    }
};

/// The executions of a definition, named by their test pressure.
void HYSAusf(THYSDef& def)
{
    for (double druck : kHYSPruefdruecke) {
        auto* ausf = dynamic_cast<TCustomAusf*>(def.CustomAusfList()->Add());
        ausf->SetName(Format(u"%.0f bar", {druck}));
        ausf->SetPruefDruck(druck);
    }
}

template<class Def> Def* HYSAdd(nlib::TNLCustomListNode& list, const QString& name, int32_t wert, double q,
                                double breite, const QString& kammer)
{
    auto* def = dynamic_cast<Def*>(list.Add());
    def->SetName(name);
    def->SetWert(wert);
    def->SetMaxDurchsatz(q);
    def->SetBreite(breite);
    def->SetKammergroesse(kammer);
    def->SetKORplanMaxBetriebsdruck(10);
    // The article of the separator itself; the large kinds append their pressure codes to it.
    def->Artikel()->SetName(name);
    def->Artikel()->SetArtikelNr(u"DEMO-"_s + name);
    def->Artikel()->SetKurztext1(u"Demo-Artikel Hydraulische Weiche "_s + name);
    def->Artikel()->SetMengeneinheit(u"Stk"_s);
    def->Artikel()->SetLosgroesse(1);
    HYSAusf(*def);
    return def;
}

template<class Def> Def* HYSGross(const THYSTeile& t, nlib::TNLCustomListNode& list, const QString& prefix,
                                  const THYSGrossRow& r, bool rund)
{
    const double breite = rund ? (t.Dim(r.Kammer) ? t.Dim(r.Kammer)->Durchm() : 0) : r.Kammer;
    auto* def = HYSAdd<Def>(list, Format(u"%s-%.0f", {prefix, r.Q}), int32_t(r.Q), r.Q, breite,
                            rund ? Format(u"DN %d", {r.Kammer}) : Format(u"%dx%d", {r.Kammer, r.Kammer}));
    def->SetEndabstandOben(r.Oben);
    def->SetEndabstandUnten(r.Unten);
    def->SetGesamtHoehe(r.Gesamt);
    def->SetHoehe2(r.H2);
    def->SetHoehe3(r.H3);
    def->AnschlussDimLink()->SetTypedObject(t.Dim(r.AnschlussDN));
    return def;
}

void HYSVierkantAnschluesse(const THYSTeile& t, THYSVierkantDef& def)
{
    def.EntleerungDimLink()->SetTypedObject(t.Gew(kHYSKleinGewindeDN));
    def.TempFuehlerDimLink()->SetTypedObject(t.Gew(kHYSKleinGewindeDN));
    def.SetEntleerungLaenge(80);
    def.SetTempFuehlerLaenge(60);
    def.SetTempFuehlerAbstand(def.Hoehe3() / 2);
    TBauHYSStehkonsoleLinkList& stehkonsolen = *t.Konsolen.HYSStehkonsoleList();
    // Chambers wider than 140 stand on the larger console.
    if (stehkonsolen.GetCount() > 0)
        def.HYSStehkonsoleLink()->SetTypedObject(
            stehkonsolen.GetListItem(def.Breite() > 140 ? stehkonsolen.GetCount() - 1 : 0));
}

void HYSRundAnschluesse(const THYSTeile& t, THYSRundDef& def)
{
    def.EntleerungDimLink()->SetTypedObject(t.Gew(kHYSKleinGewindeDN));
    def.EntlueftungDimLink()->SetTypedObject(t.Gew(kHYSKleinGewindeDN));
    def.StandfussDimLink()->SetTypedObject(t.Dim(kHYSReinigungDN));
    def.SetEntleerungLaenge(80);
    def.SetEntlueftungLaenge(80);
}

/// The small separators' end caps: plates inside the square tube, between its walls, twice its
/// wall thick, for the separators' highest test pressure. They join the single-chamber caps
/// after the distributors' own, so a distributor's search keeps finding those first.
void HYSKleinEndboeden(const THYSTeile& t, TBauEndbodenGrp& grp)
{
    for (const THYSKleinRow& r : kHYSKlein) {
        const TBauVierkantrohr* rohr = t.Vierkant(r.Kammer);
        if (!rohr)
            continue;
        const double b = r.Kammer - 2 * rohr->Wandst();
        const double s = 2 * rohr->Wandst();
        TBauEndboden* e = grp.EinkList()->Add();
        e->SetBreite(b);
        e->SetHoehe(b);
        e->SetWandst(s);
        e->SetRadius1(rohr->Wandst());
        e->SetRadius2(rohr->Wandst());
        e->SetPruefdruck(kHYSEndbodenPruefdruck);
        DemoArtikel(e, Format(u"HYS-EBO-%s-%.0fx%.0fx%.0f", {t.Kz, b, b, s}), t.Werkstoff,
                    b * b * s * t.Werkstoff->Dichte() * 1e-6, t.Werkstoff == t.Ctx.Stahl ? 5 : 16);
    }
}

void HYSMagnetabscheider(TArtikelDef& artikel, const THYSDef& def)
{
    artikel.SetName(u"Magnetitabscheider"_s);
    artikel.SetArtikelNr(Format(u"DEMO-MAGNET-%.0f", {def.MaxDurchsatz()}));
    artikel.SetKurztext1(u"Demo-Artikel Magnetabscheider"_s);
    artikel.SetMengeneinheit(u"Stk"_s);
    artikel.SetLosgroesse(1);
}

/// The chamber of every execution once the setup has made the places: the separator's square
/// tube or the seamless tube of its width, neutral.
void HYSKammern(THYSDefWSGrp& grp, const THYSTeile& t)
{
    for (int32_t l = 0; l < grp.GetCount(); ++l) {
        auto* list = dynamic_cast<nlib::TNLCustomListNode*>(grp.GetItem(l));
        for (int32_t i = 0; list && i < list->GetCount(); ++i) {
            auto* def = dynamic_cast<THYSDef*>(list->GetItem(i));
            if (!def)
                continue;
            for (int32_t a = 0; a < def->CustomAusfList()->GetCount(); ++a) {
                auto* ausf = dynamic_cast<TCustomAusf*>(def->CustomAusfList()->GetItem(a));
                TKammerDef* k = ausf ? ausf->KammerDefList()->GetKammerDef(0) : nullptr;
                if (!k)
                    continue;
                k->SetKammerTyp(TKammerTyp::ktNeutral);
                if (auto* vu = dynamic_cast<TVUKammerDef*>(k))
                    vu->ProfilLink()->SetTypedObject(t.Vierkant(def->Breite()));
                else if (auto* rohr = dynamic_cast<TRohrKammerDef*>(k))
                    rohr->RohrLink()->SetTypedObject(t.Rohr(def->Breite()));
            }
        }
    }
}

// The separators' insulations: the square vessels take the catalogue's 40 mm foam shells of
// their tube (ALU/PU) where the catalogue has them, and the large square vessels also mineral
// fibre of 100 mm; the round vessels take mineral fibre of 60 and 100 mm, flattened where they
// stand. The article codes are those of the distributors' insulations.
constexpr int32_t kHYSPUKennung = 1;
constexpr int32_t kHYSMF60Kennung = 3;
constexpr int32_t kHYSMF100Kennung = 4;
constexpr double kHYSMFKantenRadius = 10;
constexpr double kHYSMFAbflachung = 20;

void HYSMF(TMFIsoDef* mf, int32_t kennung)
{
    if (!mf)
        return;
    mf->SetHalbZuschnitt(20);
    mf->SetViertelZuschnitt(10);
    mf->SetArtikelKennung(kennung);
    mf->SetEnabled(true);
}

/// The foam shells of the square tube of a width: the middle shell and the end shell alone;
/// the definition stays inactive when the catalogue has none of that width.
void HYSPU(const TDemoContext& ctx, TPUIsoVierkantDef* pu, double breite)
{
    if (!pu)
        return;
    TBauVierkantIsoGrp& schalen = *ctx.Root.BauteilGrp()->SonstBauteilGrp()->IsolierungGrp()->VierkantIsoGrp();
    const auto finde = [&](auto& list) -> decltype(list.GetListItem(0)) {
        for (int32_t i = 0; i < list.GetCount(); ++i)
            if (list.GetListItem(i)->Breite() == breite && list.GetListItem(i)->Hoehe() == breite)
                return list.GetListItem(i);
        return nullptr;
    };
    auto* mitte = finde(*schalen.PUIsoMittelstLst());
    auto* ende = finde(*schalen.PUIsoNurEndbLst());
    if (!mitte || !ende)
        return;
    pu->Mitte()->SetTypedObject(mitte);
    pu->Ende()->SetTypedObject(ende);
    pu->SetPUAusf(TPUIsoAusf::puALUPU);
    pu->SetArtikelKennung(kHYSPUKennung);
    pu->SetEnabled(true);
}

void HYSIsolierung(const TDemoContext& ctx, THYSDefWSGrp& grp)
{
    for (int32_t l = 0; l < grp.GetCount(); ++l) {
        auto* list = dynamic_cast<nlib::TNLCustomListNode*>(grp.GetItem(l));
        for (int32_t i = 0; list && i < list->GetCount(); ++i) {
            auto* def = dynamic_cast<THYSDef*>(list->GetItem(i));
            TCustomIsoGrp* iso = def ? def->CustomIsoGrp() : nullptr;
            if (auto* klein = dynamic_cast<THYSKleinIsoGrp*>(iso)) {
                HYSPU(ctx, klein->GetPUIso1(), def->Breite());
            } else if (auto* vierkant = dynamic_cast<THYSVierkantIsoGrp*>(iso)) {
                HYSPU(ctx, vierkant->GetPUIso(), def->Breite());
                HYSMF(vierkant->GetMFIso(), kHYSMF100Kennung);
                vierkant->SetMFKantenRadius(kHYSMFKantenRadius);
            } else if (auto* rund = dynamic_cast<THYSRundIsoGrp*>(iso)) {
                HYSMF(rund->GetMF60Iso(), kHYSMF60Kennung);
                HYSMF(rund->GetMF100Iso(), kHYSMF100Kennung);
                rund->SetAbflBreiteObUn(kHYSMFAbflachung);
                rund->SetAbflBreiteVoHi(kHYSMFAbflachung);
            }
        }
    }
}

} // namespace

namespace {

/// The separators of one material: the five kinds in the sizes of the tables; the steel group
/// also holds the definition the planning program is not offered.
void HYSMaterial(THYSDefWSGrp& grp, const THYSTeile& t, bool edelstahl)
{
    // Stainless definitions carry "-E" after their kind.
    const QString e = edelstahl ? u"-E"_s : QString();
    for (const THYSKleinRow& r : kHYSKlein) {
        auto* def = HYSAdd<THYSKleinDef>(*grp.HYSKleinDefLinkList(), Format(u"HYS%s-%d", {e, r.Wert}), r.Wert, r.Q,
                                         r.Kammer, Format(u"%.0fx%.0f", {r.Kammer, r.Kammer}));
        def->SetHoehe1(r.H1);
        def->SetHoehe2(r.H2);
        def->SetHoehe3(r.H3);
        def->SetEndabstandOben(r.Oben);
        def->SetEndabstandUnten(r.Unten);
        def->AnschlussDimLink()->SetTypedObject(t.Gew(r.AnschlussDN));
        def->EntleerungDimLink()->SetTypedObject(t.Gew(kHYSKleinGewindeDN));
        def->EntlueftungDimLink()->SetTypedObject(t.Gew(kHYSKleinGewindeDN));
        def->TempFuehlerDimLink()->SetTypedObject(t.Gew(kHYSKleinGewindeDN));
        def->SetEntleerungLaenge(60);
        def->SetEntlueftungLaenge(60);
        def->SetTempFuehlerLaenge(50);
        def->EntlueftungsSet()->SetName(u"Entlüftungs- und Entleerungsset 1/2\""_s);
        def->EntlueftungsSet()->SetArtikelNr(u"DEMO-ENTLUEFTUNGSSET"_s);
        def->EntlueftungsSet()->SetMengeneinheit(u"Stk"_s);
        // The small separator hangs on the wall: the plain wall fixings of the catalogue.
        TBauWandbefestigungLinkList& wand = *t.Konsolen.WandbefestigungList();
        for (int32_t i = 0; i < wand.GetCount(); ++i)
            if (!wand.GetListItem(i)->Isolierung()) {
                auto* k = dynamic_cast<TVerKonsoleDef*>(def->CustomKonsoleList()->Add(&nlib::TypeOf<TVerKonsoleDef>()));
                k->BauKonsoleLink()->SetTypedObject(wand.GetListItem(i));
            }
    }
    HYSKleinEndboeden(t, t.Endboeden);
    bool ersterVierkant = true;
    for (const THYSGrossRow& r : kHYSVierkant) {
        auto* def = HYSGross<THYSVierkantDef>(t, *grp.HYSVierkantDefLinkList(), u"HYS-V"_s + e, r, false);
        HYSVierkantAnschluesse(t, *def);
        if (std::exchange(ersterVierkant, false)) {
            def->SetEndbodenOffsetOben(kHYSEndbodenOffsetOben);
            def->SetEndbodenOffsetUnten(kHYSEndbodenOffsetUnten);
        }
    }
    for (const THYSGrossRow& r : kHYSVierkantROe) {
        auto* def =
            HYSGross<THYSVierkantMitReinigungDef>(t, *grp.HYSVierkantMitReinigungDefLinkList(), u"HYS-VR"_s + e, r, false);
        HYSVierkantAnschluesse(t, *def);
        def->ReinigungsOeffnungDimLink()->SetTypedObject(t.Dim(kHYSReinigungDN));
        def->SetReinigungsOeffnungAbstand(r.Unten + 100);
        HYSMagnetabscheider(*def->Magnetabscheider(), *def);
    }
    for (const THYSGrossRow& r : kHYSRund)
        HYSRundAnschluesse(t, *HYSGross<THYSRundDef>(t, *grp.HYSRundDefLinkList(), u"HYS-R"_s + e, r, true));
    if (!edelstahl) {
        auto* kov = HYSGross<THYSRundDef>(t, *grp.HYSRundDefLinkList(), u"HYS-R-KOV"_s, kHYSRundKOV, true);
        kov->SetApplicationTyps(kHYSOhneKP7);
        HYSRundAnschluesse(t, *kov);
    }
    for (const THYSGrossRow& r : kHYSRundROe) {
        auto* def =
            HYSGross<THYSRundMitReinigungDef>(t, *grp.HYSRundMitReinigungDefLinkList(), u"HYS-RR"_s + e, r, true);
        HYSRundAnschluesse(t, *def);
        def->ReinigungsOeffnungDimLink()->SetTypedObject(t.Dim(kHYSReinigungDN));
        def->SetReinigungsOeffnungLaenge(100);
        def->SetReinigungsOeffnungAbstand(r.Unten + 120);
        HYSMagnetabscheider(*def->Magnetabscheider(), *def);
    }
}

} // namespace

void DemoHYS(const TDemoContext& ctx)
{
    TTDBBauteilGrp& bauteile = *ctx.Root.BauteilGrp();
    TStahlBauteilGrp& stahl = *bauteile.StahlBauteilGrp();
    TEdelStahlBauteilGrp& edel = *bauteile.EdelStahlBauteilGrp();
    TGewindeDimensionList& gewinde = *ctx.Root.BasicGrp()->DimensionGrp()->GewindeDimensionList();
    const THYSTeile ts{ctx, gewinde, *stahl.ProfilGrp(), *stahl.RohrGrp()->NahtlStahlrohrList(), *stahl.KonsoleGrp(),
                       *stahl.EndbodenGrp(), ctx.Stahl, u"S"_s};
    const THYSTeile te{ctx, gewinde, *edel.ProfilGrp(), *edel.RohrGrp()->EdelstahlrohrList(), *edel.KonsoleGrp(),
                       *edel.EndbodenGrp(), ctx.Edelstahl, u"E"_s};
    HYSMaterial(*ctx.Root.HYSDefGrp()->StahlHYSGrp(), ts, false);
    HYSMaterial(*ctx.Root.HYSDefGrp()->EdelstahlHYSGrp(), te, true);
    // The chamber places exist once the group is set up; the database's setup keeps them.
    ctx.Root.HYSDefGrp()->Setup();
    for (const auto& [grp, t] : {std::pair{ctx.Root.HYSDefGrp()->StahlHYSGrp(), &ts},
                                 std::pair{ctx.Root.HYSDefGrp()->EdelstahlHYSGrp(), &te}}) {
        HYSKammern(*grp, *t);
        HYSIsolierung(ctx, *grp);
    }
}

} // namespace tdb40demo
