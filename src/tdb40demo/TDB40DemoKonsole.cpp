// Consoles and console mounts of the demo database besides the console pots (our own values:
// no public standard covers them), in steel and stainless, made of the group's own profiles
// and end caps.

#include "tdb40demo/TDB40DemoFamilie.h"

#include "nlib/util/Format.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/bauteil/TDB40BauteilCUProfil.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenStandard.h"
#include "tdb40/bauteil/TDB40BauteilKonsole.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleArt.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleGrp.h"
#include "tdb40/bauteil/TDB40BauteilProfilGrp.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

#include <cmath>
#include <map>
#include <numbers>
#include <utility>

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace tdb40demo {

namespace {

// Console shoes: a piece of the EN 10162 C-profile of each width, closed by the square end caps
// of the same width, short and long; the chamber rests on the profile, so the offset is its
// height.
constexpr double kKonsoleSchuhBreiten[] = {80, 100, 120};
constexpr double kKonsoleSchuhLaengen[] = {150, 300};
// Round-tube mounts: a piece of EN 10162 U-profile under the chamber.
struct TKonsoleRundRow {
    double H;
    double Laenge;
};
constexpr TKonsoleRundRow kKonsoleRund[] = {{80, 150}, {100, 200}};
// Standing consoles adjustable between the two heights, on the short shoe of width 100.
constexpr double kKonsoleStand[][2] = {{300, 500}, {500, 800}, {800, 1200}};
constexpr double kKonsoleStandSchuh = 100;
// Wall consoles by projection, on the short and the long shoe of width 100.
constexpr double kKonsoleWand[] = {200, 300, 400};
// Wall fixings: the seven types the tender-text catalogue describes, under the numbers its table
// names (demo values of the product range, so without the "DEMO-" prefix), by projection and
// whether a band encloses the insulation; steel only, the stainless ones by projection.
struct TKonsoleWandbefRow {
    const char16_t* Nr;
    double Ausladung;
    bool Band;
};
constexpr TKonsoleWandbefRow kKonsoleWandbefTypen[] = {
    {u"WB6055", 60, false},    {u"WB6055B", 60, true},    {u"WB8070", 80, false}, {u"WB8070B", 80, true},
    {u"WB110100", 110, false}, {u"WB110150", 110, false}, {u"WB160130", 160, false},
};
constexpr double kKonsoleWandbef[] = {100, 150};
// The console series the tender texts tell apart by the consoles' title addition: the low one
// for the standing console of the least height and the wall consoles of the least projection,
// the high one for the others.
constexpr const char16_t* kKonsoleReiheNiedrig = u"85";
constexpr const char16_t* kKonsoleReiheHoch = u"200";
// The separator's standing consoles: B, H, bottom and upper flange, plate width, thickness.
struct TKonsoleHYSRow {
    double B;
    double H;
    double Schenkel1;
    double Schenkel2;
    double Profilbreite;
    double S;
};
constexpr TKonsoleHYSRow kKonsoleHYS[] = {{120, 250, 50, 60, 80, 6}, {160, 400, 60, 80, 120, 8}};

template<class TList>
auto* KonsoleProfil(TList& list, double h)
{
    decltype(list.GetListItem(0)) found = nullptr;
    for (int32_t i = 0; i < list.GetCount() && !found; ++i)
        if (list.GetListItem(i)->Hoehe() == h)
            found = list.GetListItem(i);
    return found;
}

TBauEndboden* KonsoleKappe(TBauEndbodenLinkList& list, double b)
{
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (list.GetListItem(i)->Breite() == b)
            return list.GetListItem(i);
    return nullptr;
}

/// Article data of a console and its ordered article.
void KonsoleArtikel(TBauKonsole* k, const QString& nr, TWerkstoff* ws, double kg, bool edelstahl)
{
    DemoArtikel(k, nr, ws, kg, edelstahl ? 16 : 6);
    DemoArtikelDef(*k->Artikel(), *k, 1);
}

void KonsolenGruppe(const TDemoContext& ctx, TBauKonsoleGrp& grp, TBauProfilGrp& profile, TBauEndbodenGrp& endboeden,
                    bool edelstahl)
{
    TWerkstoff* ws = ctx.Werkstoff(edelstahl);
    const QString kz = edelstahl ? u"E"_s : u"S"_s;
    const double preis = edelstahl ? 16 : 6;
    std::map<std::pair<double, double>, TBauKonsoleSchuh*> schuhe;
    for (double b : kKonsoleSchuhBreiten) {
        TBauCProfil* c = KonsoleProfil(*profile.CProfilList(), b);
        TBauEndboden* kappe = KonsoleKappe(*endboeden.EinkList(), b);
        if (!c || !kappe)
            continue;
        for (double l : kKonsoleSchuhLaengen) {
            TBauKonsoleSchuh* s = grp.KonsoleSchuhList()->Add();
            s->ProfilLink()->SetTypedObject(c);
            s->EndbodenLink()->SetTypedObject(kappe);
            s->SetLaenge(l);
            s->SetOffset(c->Hoehe());
            DemoArtikel(s, Format(u"KONSCHUH-%s-C%.0f-%.0f", {kz, b, l}), ws, DemoGewicht(s, ws), preis);
            schuhe[{b, l}] = s;
        }
    }
    for (const TKonsoleRundRow& r : kKonsoleRund) {
        TBauUProfil* u = KonsoleProfil(*profile.UProfilList(), r.H);
        if (!u)
            continue;
        TBauAufnahmeRundrohr* a = grp.AufnahmeRundrohrList()->Add();
        a->ProfilLink()->SetTypedObject(u);
        a->SetLaenge(r.Laenge);
        a->SetOffset(u->Hoehe());
        DemoArtikel(a, Format(u"KONRUND-%s-U%.0f-%.0f", {kz, r.H, r.Laenge}), ws, DemoGewicht(a, ws), preis);
    }
    auto kurz = schuhe.find({kKonsoleStandSchuh, kKonsoleSchuhLaengen[0]});
    auto lang = schuhe.find({kKonsoleStandSchuh, kKonsoleSchuhLaengen[1]});
    if (kurz != schuhe.end() && lang != schuhe.end()) {
        for (const auto& [hMin, hMax] : kKonsoleStand) {
            TBauStandKonsole* k = grp.StandKonsoleList()->Add();
            k->SetMinHoehe(hMin);
            k->SetMaxHoehe(hMax);
            k->AufnahmeLink()->SetTypedObject(kurz->second);
            // A tube of 60.3 x 2.9 as the stand and a base plate of 200 x 200 x 8.
            const double kg = (std::numbers::pi * 57.4 * 2.9 * hMax + 200 * 200 * 8) * ws->Dichte() * 1e-6;
            KonsoleArtikel(k, Format(u"KONSTAND-%s-%.0f-%.0f", {kz, hMin, hMax}), ws, kg, edelstahl);
            k->SetVarTitle(QString::fromUtf16(hMin == kKonsoleStand[0][0] ? kKonsoleReiheNiedrig : kKonsoleReiheHoch));
        }
        for (double a : kKonsoleWand) {
            TBauWandKonsole* k = grp.WandKonsoleList()->Add();
            k->SetAusladung(a);
            k->AufnahmeKurzLink()->SetTypedObject(kurz->second);
            k->AufnahmeLangLink()->SetTypedObject(lang->second);
            // An angle of 60 x 60 x 6 as long as the projection and a wall plate of 150 x 150 x 8.
            const double kg = (684 * a + 150 * 150 * 8) * ws->Dichte() * 1e-6;
            KonsoleArtikel(k, Format(u"KONWAND-%s-%.0f", {kz, a}), ws, kg, edelstahl);
            k->SetVarTitle(QString::fromUtf16(a == kKonsoleWand[0] ? kKonsoleReiheNiedrig : kKonsoleReiheHoch));
        }
    }
    const auto wandbef = [&](double a, bool iso) {
        TBauWandbefestigung* k = grp.WandbefestigungList()->Add();
        k->SetAusladung(a);
        k->SetIsolierung(iso);
        const double kg = (40 * 5 * (a + 200) + (iso ? 40 * 5 * 300 : 0)) * ws->Dichte() * 1e-6;
        KonsoleArtikel(k, Format(u"KONWANDBEF-%s-%.0f%s", {kz, a, iso ? u"-ISO"_s : QString()}), ws, kg, edelstahl);
        return k;
    };
    if (edelstahl) {
        for (double a : kKonsoleWandbef)
            for (bool iso : {false, true})
                wandbef(a, iso);
    } else {
        for (const TKonsoleWandbefRow& r : kKonsoleWandbefTypen) {
            TBauWandbefestigung* k = wandbef(r.Ausladung, r.Band);
            k->SetArtikelNr(QString::fromUtf16(r.Nr));
            k->Artikel()->SetArtikelNr(k->ArtikelNr());
        }
    }
    for (const TKonsoleHYSRow& r : kKonsoleHYS) {
        TBauHYSStehkonsole* k = grp.HYSStehkonsoleList()->Add();
        k->SetBreite(r.B);
        k->SetHoehe(r.H);
        k->SetSchenkel1(r.Schenkel1);
        k->SetSchenkel2(r.Schenkel2);
        k->SetProfilbreite(r.Profilbreite);
        k->SetWandst(r.S);
        // The developed length of the bent plate.
        const double abwicklung = r.Schenkel1 + r.Schenkel2 + std::hypot(r.B - r.Schenkel1, r.H - r.Schenkel2);
        DemoArtikel(k, Format(u"HYS-KONSTEH-%s-%.0fx%.0f", {kz, r.H, r.B}), ws,
                    abwicklung * r.Profilbreite * r.S * ws->Dichte() * 1e-6, preis);
    }
}

} // namespace

void DemoKonsolen(const TDemoContext& ctx)
{
    TTDBBauteilGrp& grp = *ctx.Root.BauteilGrp();
    TStahlBauteilGrp& stahl = *grp.StahlBauteilGrp();
    TEdelStahlBauteilGrp& edel = *grp.EdelStahlBauteilGrp();
    KonsolenGruppe(ctx, *stahl.KonsoleGrp(), *stahl.ProfilGrp(), *stahl.EndbodenGrp(), false);
    KonsolenGruppe(ctx, *edel.KonsoleGrp(), *edel.ProfilGrp(), *edel.EndbodenGrp(), true);
}

} // namespace tdb40demo
