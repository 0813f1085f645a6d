// Catalogue parts that only the distributor definitions of the demo database use: the
// single chamber's 100 x 60 x 3 hollow section (EN 10219), rigid-foam shells of 50 mm for the
// two single-chamber sizes, and the tie-rod tubes (our own values, no public standard covers
// them).

#include "tdb40demo/TDB40DemoFamilie.h"

#include "nlib/util/Format.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungGrp.h"
#include "tdb40/bauteil/TDB40BauteilIsolierungPU.h"
#include "tdb40/bauteil/TDB40BauteilProfilGrp.h"
#include "tdb40/bauteil/TDB40BauteilRohr.h"
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"
#include "tdb40/bauteil/TDB40BauteilVierkantrohr.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

#include <algorithm>
#include <numbers>

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace tdb40demo {

namespace {

// EN 10219 100 x 60 x 3: height, width, wall; stock length as the other sections.
constexpr double kTeileProfilH = 100;
constexpr double kTeileProfilB = 60;
constexpr double kTeileProfilS = 3;
constexpr double kTeileProfilLaenge = 6000;

// The 50 mm foam shells of the single chambers: chamber height and width.
struct TTeileIsoRow {
    double H;
    double B;
};
constexpr TTeileIsoRow kTeileIso[] = {{kTeileProfilH, kTeileProfilB}, {200, 200}};
constexpr double kTeileIsoWand = 50;
constexpr double kTeileIsoLaenge = 1000;

// Tie rods: seamless tubes of DN 15 and DN 20 with their EN 10216-1 walls, 3 m long.
struct TTeileZugankerRow {
    int32_t DN;
    double S;
};
constexpr TTeileZugankerRow kTeileZuganker[] = {{15, 2.0}, {20, 2.3}};
constexpr double kTeileZugankerLaenge = 3000;

void TeileZuganker(const TDemoContext& ctx, TBauZugankerLinkList& list, bool edelstahl)
{
    TWerkstoff* ws = ctx.Werkstoff(edelstahl);
    const QString kz = edelstahl ? u"E"_s : u"S"_s;
    for (const TTeileZugankerRow& r : kTeileZuganker) {
        auto dim = ctx.RohrDims.find(r.DN);
        if (dim == ctx.RohrDims.end())
            continue;
        TBauZuganker* za = list.Add();
        // The diameter is the dimension's.
        za->DimLink()->SetTypedObject(dim->second);
        za->SetWandst(r.S);
        za->SetMaxProfilLaenge(kTeileZugankerLaenge);
        const double da = dim->second->Durchm();
        const double kg = (da - r.S) * r.S * std::numbers::pi * ws->Dichte() * 1e-3;
        DemoArtikel(za, Format(u"ZUGANKER-%s-%.1fx%.1f", {kz, da, r.S}), ws, kg, edelstahl ? 14 : 5,
                    Tk40MengenEinheit::M);
    }
}

} // namespace

void DemoVerteilerTeile(const TDemoContext& ctx)
{
    TTDBBauteilGrp& grp = *ctx.Root.BauteilGrp();
    TBauVierkantrohr* v = grp.StahlBauteilGrp()->ProfilGrp()->VierkantrohrList()->Add();
    v->SetHoehe(kTeileProfilH);
    v->SetBreite(kTeileProfilB);
    v->SetWandst(kTeileProfilS);
    v->SetRadius(kTeileProfilS);
    v->SetMaxProfilLaenge(kTeileProfilLaenge);
    DemoArtikel(v, Format(u"EN10219-S-%.0fx%.0fx%.1f", {kTeileProfilH, kTeileProfilB, kTeileProfilS}), ctx.Stahl,
                v->GetMaterialQuerschnitt() * 1000 * ctx.Stahl->Dichte() * 1e-6, 3, Tk40MengenEinheit::M);

    TBauVierkantIsoGrp& iso = *grp.SonstBauteilGrp()->IsolierungGrp()->VierkantIsoGrp();
    for (const TTeileIsoRow& r : kTeileIso) {
        // Foam weighs about 50 kg/m³.
        const double flaeche = (r.H + 2 * kTeileIsoWand) * (r.B + 2 * kTeileIsoWand) - r.H * r.B;
        const auto feld = [&](TBauCustomPUIsoVierkant* p, double l, const char16_t* art) {
            p->SetHoehe(r.H);
            p->SetBreite(r.B);
            p->SetWandst(kTeileIsoWand);
            p->SetLaenge(l);
            DemoArtikel(p, Format(u"PU-%s-%.0fx%.0fx%.0f-%.0f", {QString::fromUtf16(art), r.H, r.B, kTeileIsoWand, l}),
                        nullptr, flaeche * std::max(l, kTeileIsoWand) * 50e-9, 20);
        };
        TBauPUIsoVierkantMittelst* m = iso.PUIsoMittelstLst()->Add();
        m->SetVerschnitt(5);
        feld(m, kTeileIsoLaenge, u"VM");
        feld(iso.PUIsoNurEndbLst()->Add(), 0, u"VN");
    }

    TeileZuganker(ctx, *grp.StahlBauteilGrp()->RohrGrp()->ZugankerList(), false);
    TeileZuganker(ctx, *grp.EdelStahlBauteilGrp()->RohrGrp()->ZugankerList(), true);
}

} // namespace tdb40demo
