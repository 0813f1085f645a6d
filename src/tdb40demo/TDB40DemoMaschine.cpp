// The workshop machines of the demo database: saws, hoists, welding data and the two flame
// cutting machines. No public standard gives these values: all are our own, in the range of
// the usual workshop machines.

#include "tdb40demo/TDB40DemoFamilie.h"

#include "nlib/math/TSIValue.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/maschine/TDB40BSM.h"
#include "tdb40/maschine/TDB40Maschine.h"
#include "tdb40/maschine/TDB40MaschineGrp.h"
#include "tdb40/maschine/TDB40Schweissen.h"

#include <iterator>
#include <tuple>

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace tdb40demo {

namespace {

// Saws, the smallest first (the first that takes a work piece saws it): name, largest work
// piece height and width, kerf, feed in mm/min, longest stroke.
struct TMaschineSaege {
    const char16_t* Name;
    double Hoehe;
    double Breite;
    double Schnitt;
    double Vorschub;
    double Hub;
};
constexpr TMaschineSaege kMaschineSaegen[] = {
    {u"Kreissäge", 120, 120, 2.0, 120, 3000},
    {u"Bandsäge", 400, 600, 1.6, 60, 6000},
};
constexpr double kMaschineStandardSchnitt = 2.0;
// Hoists, the smallest first: name, largest load in kg and length in mm (0: any length).
constexpr std::tuple<const char16_t*, double, double> kMaschineHebezeuge[] = {
    {u"Säulenschwenkkran", 500, 3000}, {u"Hallenkran", 5000, 0}};

// Welding: the wall up to which 1 .. 6 layers do, and the speeds in mm/min of the single, root
// and cover seams; stainless is welded slower.
constexpr double kMaschineLagen[] = {3, 6, 10, 15, 20, 30};
struct TMaschineSchweissen {
    double Einzel;
    double Wurzel;
    double Deck;
};

void MaschineSchweissLagen(TTDB40SchweissenLagen& s, const TMaschineSchweissen& g)
{
    for (int i = 0; i < 6; ++i)
        s.SetMaxWandstLage(i + 1, kMaschineLagen[i]);
    s.SetGeschwEinzelnaht(TSIValue(g.Einzel, u"mm/IndMinute"));
    s.SetGeschwWurzelnaht(TSIValue(g.Wurzel, u"mm/IndMinute"));
    s.SetGeschwDecknaht(TSIValue(g.Deck, u"mm/IndMinute"));
}

// Cutting speeds in mm/min by wall: plasma for steel and stainless, oxy-fuel for steel with the
// preheat time in seconds.
constexpr double kMaschinePlasmaStahl[][2] = {{2, 5000}, {5, 3000}, {10, 1500}, {15, 900}, {20, 600}};
constexpr double kMaschinePlasmaEdel[][2] = {{2, 4000}, {5, 2400}, {10, 1200}, {15, 700}, {20, 450}};
constexpr double kMaschineAutogen[][3] = {{5, 700, 10}, {10, 600, 15}, {20, 450, 25}, {30, 380, 35}, {50, 300, 50}};

void MaschinePlasma(TTDB40BSMBrennerPlasma& p)
{
    p.SetAnfahrtAbstand(5);
    p.SetAnfahrtRadius(3);
    p.SetUeberschnitt(2);
    p.SetUeberschVorabsch(1);
    p.SetGeschwReduzieren(20);
    p.SetReduzierteGeschw(50);
    const auto zeilen = [](TTDB40BSMWerkstoffPlasma& list, const auto& rows) {
        for (const auto& [wandst, geschw] : rows) {
            auto* row = dynamic_cast<TTDB40BSMWandstPlasma*>(list.Add());
            row->SetWandst(wandst);
            row->SetSchnittgeschw(geschw);
            row->SetKantenEinstechOffset(wandst);
            row->SetKantenMinAbstand(2 * wandst);
        }
    };
    zeilen(*p.Stahl(), kMaschinePlasmaStahl);
    zeilen(*p.Edelstahl(), kMaschinePlasmaEdel);
}

} // namespace

void DemoMaschinen(const TDemoContext& ctx)
{
    TTDB40MaschineGrp& grp = *ctx.Root.MaschineGrp();
    grp.SaegeList()->SetStandardSchnittbreite(kMaschineStandardSchnitt);
    for (const TMaschineSaege& r : kMaschineSaegen) {
        TTDB40Saege* s = grp.SaegeList()->Add(QString::fromUtf16(r.Name));
        s->SetMaxWerkstueckHoehe(r.Hoehe);
        s->SetMaxWerkstueckBreite(r.Breite);
        s->SetSchnittbreite(r.Schnitt);
        s->SetVorschubgeschwindigkeit(TSIValue(r.Vorschub, u"mm/IndMinute"));
        s->SetMaxHubLaenge(r.Hub);
    }
    for (const auto& [name, last, laenge] : kMaschineHebezeuge) {
        TTDB40Hebezeug* h = grp.HebezeugList()->Add(QString::fromUtf16(name));
        h->SetMaxHublast(last);
        h->SetMaxLaenge(laenge);
    }

    TTDB40SchweissenGrp& schweissen = *grp.SchweissenGrp();
    MaschineSchweissLagen(*schweissen.HandStahl(), {150, 100, 120});
    MaschineSchweissLagen(*schweissen.HandEdelstahl(), {120, 80, 100});
    MaschineSchweissLagen(*schweissen.StutzenAufsetzen(), {400, 300, 350});
    MaschineSchweissLagen(*schweissen.Rundschweiss(), {500, 350, 400});
    TTDB40SchweissenLaengsnaht& laengs = *schweissen.Laengsnaht();
    laengs.SetVerweilzeit(TSIValue(0.5, u"IndMinute"));
    laengs.SetGeschwPositionierfahrt(TSIValue(5000, u"mm/IndMinute"));
    laengs.SetMaxLaenge(3000);
    laengs.SetMaxBreite(400);
    laengs.SetMaxHoehe(400);

    TTDB40BSMGrp& bsm = *grp.BSMGrp();
    // BSM1: a plasma machine with one table.
    TTDB40BSMMaschineBSM1& bsm1 = *bsm.BSM1();
    bsm1.SetMaxVerfahrwegX(3000);
    bsm1.SetMaxVerfahrwegY(1500);
    bsm1.SetMaxGeschwX(10000);
    bsm1.SetMaxGeschwY(10000);
    bsm1.SetSicherheitsabstand(20);
    MaschinePlasma(*bsm1.BrennerGrpBSM1()->Plasma());
    TTDB40BSMArbeitsbereichBSM1Tisch& tisch1 = *bsm1.ArbeitsbereichGrpBSM1()->Tisch();
    tisch1.SetMaxBrennLaengeX(3000);
    tisch1.SetMaxBrennLaengeY(1500);
    tisch1.SetMaxProfilHoehe(200);
    // Stops 50, support 20, grate 10 high; profiles from 500 mm measured; lowering, raising and
    // measuring in seconds.
    constexpr double tischWerte[] = {50, 20, 10, 500, 15, 15, 30};
    for (int i = 0; i < int(std::size(tischWerte)); ++i)
        tisch1.SetTischValue(i, tischWerte[i]);
    // BSM2: oxy-fuel and plasma, a table and two turntables for dished heads.
    TTDB40BSMMaschineBSM2& bsm2 = *bsm.BSM2();
    bsm2.SetMaxVerfahrwegX(6000);
    bsm2.SetMaxVerfahrwegY(2500);
    bsm2.SetMaxGeschwX(8000);
    bsm2.SetMaxGeschwY(8000);
    bsm2.SetSicherheitsabstand(30);
    MaschinePlasma(*bsm2.BrennerGrpBSM2()->Plasma());
    TTDB40BSMBrennerAutogen& autogen = *bsm2.BrennerGrpBSM2()->Autogen();
    autogen.SetAnfahrtAbstand(8);
    autogen.SetAnfahrtRadius(5);
    autogen.SetUeberschnitt(3);
    for (const auto& [wandst, geschw, vorwaermen] : kMaschineAutogen) {
        auto* row = dynamic_cast<TTDB40BSMWandstAutogen*>(autogen.Stahl()->Add());
        row->SetWandst(wandst);
        row->SetSchnittgeschw(geschw);
        row->SetKantenEinstechOffset(wandst);
        row->SetKantenMinAbstand(2 * wandst);
        row->SetVorwaermzteit(vorwaermen);
    }
    TTDB40BSMArbeitsbereichGrpBSM2& bereiche = *bsm2.ArbeitsbereichGrpBSM2();
    TTDB40BSMArbeitsbereichBSM2Tisch& tisch2 = *bereiche.Tisch();
    tisch2.SetMaxBrennLaengeX(6000);
    tisch2.SetMaxBrennLaengeY(2500);
    tisch2.SetMaxProfilHoehe(300);
    tisch2.SetHoeheProfilUnterlage(50);
    tisch2.SetHoeheBlechUnterlage(20);
    tisch2.SetHoeheKloeperbUnterlage(100);
    for (TTDB40BSMArbeitsbereichBSM2Drehtisch* d : {bereiche.Drehtisch1(), bereiche.Drehtisch2()}) {
        d->SetMaxBrennLaengeX(1200);
        d->SetMaxBrennLaengeY(1200);
        d->SetMaxProfilHoehe(400);
        d->SetMinDurchm(d == bereiche.Drehtisch1() ? 100 : 400);
        d->SetMaxDurchm(d == bereiche.Drehtisch1() ? 400 : 1000);
        d->SetMaxDrehzahl(d == bereiche.Drehtisch1() ? 4 : 2);
    }
}

} // namespace tdb40demo
