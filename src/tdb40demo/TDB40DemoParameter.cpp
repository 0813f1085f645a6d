// The planning parameters of the demo database. No public standard gives these values: all are
// our own, chosen as a manifold workshop would set them.

#include "tdb40demo/TDB40DemoFamilie.h"

#include "tdb40/TDB40Func.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/param/TDB40Param.h"
#include "tdb40/param/TDB40ParamBohrung.h"
#include "tdb40/param/TDB40ParamIsolierung.h"
#include "tdb40/param/TDB40ParamRundrohr.h"
#include "tdb40/param/TDB40ParamValues.h"

#include <cmath>
#include <initializer_list>
#include <utility>

using namespace nlib;
using namespace tdb40;
using namespace Qt::StringLiterals;

namespace tdb40demo {

namespace {

/// One row of a parameter table: the value's setter and the value.
template<class C, class V = double>
using TParameterWert = std::pair<void (C::*)(V), V>;

// Calls the setters on the node in the order of the list. V cannot be deduced from the nested
// braces and stays double, so a whole number in a row is converted, and a setter taking another
// type does not compile unless V is named. Callers name C, which also lets the node be of a class
// derived from the one that declares the setters.
template<class C, class V = double>
void ParameterWerte(C& node, std::initializer_list<TParameterWert<C, V>> werte)
{
    for (const auto& [set, wert] : werte)
        (node.*set)(wert);
}

using TParAbschnitt = TTDB40AbschnittParamGrp;
using TParArmatur = TTDB40ArmaturParamGrp;
using TParKonsolen = TTDB40KonsolenParam;
using TParStutzen = TTDB40StutzenParamGrp;
using TParBohrVierkant = TTDB40ParamBohrungFactorVierkant;
using TParBohrRund = TTDB40ParamBohrungFactorRundRohr;
using TParBohrRundGrp = TTDB40ParamBohrungRundrohrGrp;
using TParAnschlussTyp = TTDB40AnschlussTypParam;
using TParMFIso = TTDB40MFIsoParam;

// Writes the same bore rules for steel and stainless, then one set of trial dimensions for the
// whole group. A rule sets either the wall factor or the constant; the other one is not touched
// here and keeps the value the node already has.
void ParameterBohrungen(TTDB40ParamBohrungGrp& grp)
{
    // The bore is the nozzle's outside diameter plus the offset: a nozzle set on the chamber is
    // bored to its inside diameter (less two walls), one fed through gets 1 mm of play, a
    // shoulder 0.5 mm, a nozzle fed through both TypQ chambers 2 mm.
    for (TTDB40ParamBohrungWerkstoffGrp* ws : {grp.Stahl(), grp.Edelstahl()}) {
        ws->SetMinAbstand(20);
        // The factor multiplies the nozzle's wall, and -2 takes off both walls: a 60.3 x 2.9
        // nozzle gives 60.3 - 5.8 = 54.5, its inside diameter.
        ParameterWerte<TParBohrVierkant>(*ws->Vierkant()->Aufgesetzt(), {{&TParBohrVierkant::SetFaktorWandstStutzen, -2}});
        ParameterWerte<TParBohrVierkant>(*ws->Vierkant()->Ansatz(), {{&TParBohrVierkant::SetKonstante, 0.5}});
        ParameterWerte<TParBohrVierkant>(*ws->Vierkant()->Durchgef(), {{&TParBohrVierkant::SetKonstante, 1}});
        ParameterWerte<TParBohrVierkant>(*ws->Vierkant()->TypQDurchgef(), {{&TParBohrVierkant::SetKonstante, 2}});
        // The round chamber repeats the square one's values for Aufgesetzt and Durchgef, but they
        // are stored apart: a change to one has to be made in the other as well if they are to
        // stay equal.
        ParameterWerte<TParBohrRund>(*ws->Rundrohr()->Aufgesetzt(), {{&TParBohrRund::SetFaktorWandstStutzen, -2}});
        ParameterWerte<TParBohrRund>(*ws->Rundrohr()->Durchgef(), {{&TParBohrRund::SetKonstante, 1}});
        // Same factor as Aufgesetzt, so this bore too ends at the nozzle's inside diameter.
        ParameterWerte<TParBohrRund>(*ws->Rundrohr()->TStueck(), {{&TParBohrRund::SetFaktorWandstStutzen, -2}});
        // Nozzle-to-chamber angle limits in degrees, and the heights from which a nozzle is
        // always set on.
        ParameterWerte<TParBohrRundGrp>(*ws->Rundrohr(), {{&TParBohrRundGrp::SetAufgesetztOhneSattelBis, 30},
                                             {&TParBohrRundGrp::SetDurchgefOhneSattelBis, 40},
                                             {&TParBohrRundGrp::SetDurchgefMitSattelBis, 60},
                                             {&TParBohrRundGrp::SetAufgesetztMitSattelBis, 70},
                                             {&TParBohrRundGrp::SetImmerAufgestelltAbKammerHoehe, 1000},
                                             {&TParBohrRundGrp::SetImmerAufgestelltAbGesamtHoehe, 2000}});
    }
    // Trial dimensions: a 100 x 100 x 4 square or a DN 100 round chamber with a DN 50 nozzle.
    grp.SetTestBreiteKammer(100);
    grp.SetTestHoeheKammer(100);
    // The only trial wall of a chamber set here, next to both the square and the round dimensions.
    grp.SetTestWandstKammer(4);
    grp.SetTestDurchmKammer(114.3);
    // With the constants above, this nozzle gives bores of 60.8 at a shoulder, 61.3 when fed
    // through and 62.3 through both TypQ chambers.
    grp.SetTestDurchmStutzen(60.3);
    grp.SetTestWandstStutzen(2.9);
}

// Fills the saddle allowance, the joining rules per connection kind and the trial pair. The tube
// dimensions are looked up by DN in ctx.RohrDims, which must be filled before; a missing DN raises
// no error, its links are just not set.
void ParameterRundrohr(const TDemoContext& ctx, TTDB40RundrohrParamGrp& grp)
{
    // The saddle allowance over the series-1 tubes DN 50 .. 300, in mm by DN.
    TTDB40SattelzugabeParam& sattel = *grp.Sattelzugabe();
    // Only an interval of tube dimensions has the two links. With another kind of interval the
    // range is skipped, while the samples below are still added.
    if (auto* intervall = dynamic_cast<TTDB40RohrDimInterval*>(sattel.Interval())) {
        auto min = ctx.RohrDims.find(50);
        auto max = ctx.RohrDims.find(300);
        // Both ends are set or neither, so a range with only one new end is never written here.
        if (min != ctx.RohrDims.end() && max != ctx.RohrDims.end()) {
            intervall->MinDimLink()->SetTypedObject(min->second);
            intervall->MaxDimLink()->SetTypedObject(max->second);
        }
    }
    // The first and last rows lie on the ends of the interval set above, DN 50 and DN 300. Whoever
    // widens the interval should extend this table with it.
    constexpr double zugaben[][2] = {{50, 5}, {100, 8}, {150, 10}, {200, 12}, {300, 15}};
    for (const auto& [dn, mm] : zugaben) {
        TTDB40Sample* s = sattel.Zugabe()->Add();
        s->SetX(dn);
        s->SetY(mm);
    }
    // How a nozzle joins a round chamber, per connection kind: the angle limits (degrees) of
    // the joining kinds, the size up to which it is always fed through and the heights from
    // which it is always set on. Threaded and socket nozzles are small and fed through further.
    TTDB40AnschlussTypParamGrp& typen = *grp.AnschlussTypGrp();
    // The braces of a range-for need elements of one type, so both pointers are cast to the class
    // that declares the connection kinds.
    for (TTDB40AnschlussTypParamWerkstoff* ws :
         {static_cast<TTDB40AnschlussTypParamWerkstoff*>(typen.Stahl()), static_cast<TTDB40AnschlussTypParamWerkstoff*>(typen.Edelstahl())}) {
        // These seven kinds share one table of limits; only the size up to which a nozzle is
        // always fed through differs.
        for (TParAnschlussTyp* t : {ws->Flansch(), ws->LosFlansch(), ws->Gewinde(), ws->Rohr(), ws->Nutrohr(), ws->Pressfitting(), ws->Muffe()}) {
            // The four angles and two heights are the numbers ParameterBohrungen gives the round
            // chamber. They are separate copies, so a new limit has to be entered in both places
            // to keep bore and joint in step.
            ParameterWerte<TParAnschlussTyp>(*t, {{&TParAnschlussTyp::SetAufgesetztOhneSattel, 30},
                                    {&TParAnschlussTyp::SetDurchgefuehrtOhneSattel, 40},
                                    {&TParAnschlussTyp::SetDurchgefuehrtMitSattel, 60},
                                    {&TParAnschlussTyp::SetAufgesetztMitSattel, 70},
                                    {&TParAnschlussTyp::SetImmerAufgesetztAbKammerhoehe, 1000},
                                    {&TParAnschlussTyp::SetImmerAufgesetztAbGesamthoehe, 2000}});
            // Gewinde and Muffe get 32, the other five 25. The kind is recognised by its pointer,
            // which relies on ws returning the same object on each call.
            t->SetImmerDurchgefuehrtBisDimWert(t == ws->Gewinde() || t == ws->Muffe() ? 32 : 25);
        }
    }
    auto kammer = ctx.RohrDims.find(200);
    auto stutzen = ctx.RohrDims.find(50);
    // As with the interval, the trial pair of a DN 200 chamber and a DN 50 nozzle is linked only
    // when both tubes are found.
    if (kammer != ctx.RohrDims.end() && stutzen != ctx.RohrDims.end()) {
        typen.TestKammerDimLink()->SetTypedObject(kammer->second);
        typen.TestStutzenDimLink()->SetTypedObject(stutzen->second);
    }
    // The heights do not depend on the lookup and are set in any case. 500 stays under the chamber
    // height of 1000 from which a nozzle is always set on, so the trial does not fall under that
    // rule.
    typen.SetTestKammerHoehe(500);
    typen.SetTestStutzenHoehe(300);
}

// Sets the standard thickness, the cladding values and two lists. The lists are only added to,
// never cleared, so a second call would add the same entries again.
void ParameterIsolierung(TTDB40IsolierungParamGrp& grp)
{
    // Standard insulation: 40 mm up to DN 100, 60 mm above.
    grp.SetStdIsoDickeDim(100);
    // The limit itself belongs to the thinner insulation: DN 100 still gets 40, DN 125 gets 60.
    grp.SetStdIsoDickeBis(40);
    grp.SetStdIsoDickeAb(60);
    // Mineral-fibre cladding of 1000 x 2000 sheet with 20 mm folds.
    TParMFIso& mf = *grp.MFIsoParam();
    // The rows hang together: the smallest angle spacing of 300 must stay below the largest of
    // 600, and the sheet length of 2000 bounds the blank sizes added below.
    ParameterWerte<TParMFIso>(mf, {{&TParMFIso::SetMaxBlechLaenge, 2000},    {&TParMFIso::SetMaxBlechBreite, 1000},
                            {&TParMFIso::SetAbstandStoss, 50},         {&TParMFIso::SetEndeFalz, 20},
                            {&TParMFIso::SetMinWinkelAbstand, 300},    {&TParMFIso::SetMaxWinkelAbstand, 600},
                            {&TParMFIso::SetWinkelZugabe, 10},         {&TParMFIso::SetZuschnittFalz, 15},
                            {&TParMFIso::SetKonsolentopfDurchm, 160},  {&TParMFIso::SetKonsAusschnittBreite, 120},
                            {&TParMFIso::SetKonsAusschnittTiefe, 60},  {&TParMFIso::SetKonsAusschnittRadius, 10},
                            {&TParMFIso::SetKonsAusschnittBreiteDK, 200}, {&TParMFIso::SetKonsAusschnittZugabe, 10},
                            {&TParMFIso::SetKonsInnenMinAbstand, 30},  {&TParMFIso::SetMinRohrAbstStandard, 50},
                            {&TParMFIso::SetMinRohrAbstGedreht, 80},   {&TParMFIso::SetVierSegMinDurchm, 300}});
    // The largest blank equals the longest sheet set above; with a shorter sheet this list has to
    // shrink too.
    for (double z : {500.0, 1000.0, 2000.0})
        mf.ZuschnittList()->Add()->SetZuschnitt(z);
    // Nozzle cut-outs: 20 mm wider than the nozzle tube, for the usual tube sizes.
    for (double d : {21.3, 33.7, 48.3, 60.3, 88.9, 114.3, 168.3}) {
        TTDB40MFIsoStutzenAusschnitt* a = mf.StutzenAusschnittList()->Add();
        a->SetStutzenDurchm(d);
        // Rounded up to whole millimetres, so the opening is at least 20 mm wider and less than
        // 21: 60.3 gives 80.3 and then 81, 168.3 gives 189.
        a->SetAusschnittBreite(std::ceil(d + 20));
    }
}

} // namespace

// Fills the parameter groups one after another. Each block writes only to its own group, so their
// order is free; the one need from outside is ctx.RohrDims, which ParameterRundrohr reads. The
// lists are filled by adding, so call this once, on a database whose parameter lists are still
// empty.
void DemoParameter(const TDemoContext& ctx)
{
    // The group belongs to the root of the context; the references taken from it here are only
    // borrowed.
    TTDB40ParamGrp& grp = *ctx.Root.ParamGrp();
    // Angle points: 20 mm of safety, per connection kind the projection and hand-wheel room.
    ParameterWerte<TParAbschnitt>(*grp.AbschnittParamGrp(), {{&TParAbschnitt::SetWnkStSicherheitsAbst, 20},
                                                 {&TParAbschnitt::SetWnkStAbstFlanschAusladung, 250},
                                                 {&TParAbschnitt::SetWnkStAbstFlanschHandrad, 200},
                                                 {&TParAbschnitt::SetWnkStAbstGewindeAusladung, 150},
                                                 {&TParAbschnitt::SetWnkStAbstGewindeHandrad, 100},
                                                 {&TParAbschnitt::SetWnkStAbstPressfAusladung, 150},
                                                 {&TParAbschnitt::SetWnkStAbstPressfHandrad, 100},
                                                 {&TParAbschnitt::SetWnkStAbstAndereAusladung, 200},
                                                 {&TParAbschnitt::SetWnkStAbstAndereHandrad, 150},
                                                 {&TParAbschnitt::SetVerbMinAbstand, 150},
                                                 {&TParAbschnitt::SetVerbEntkopplung, 20},
                                                 {&TParAbschnitt::SetVerbAbstRohrEndb, 50}});
    // Flanged joints get twice the tolerance of threaded and press-fitted ones, 10 against 5.
    ParameterWerte<TParArmatur>(*grp.ArmaturParamGrp(), {{&TParArmatur::SetSHToleranzFlansch, 10},
                                                {&TParArmatur::SetSHToleranzGewinde, 5},
                                                {&TParArmatur::SetSHToleranzPressfitting, 5},
                                                {&TParArmatur::SetAbstIsoHebel, 30},
                                                {&TParArmatur::SetAbstIsoAusl, 30},
                                                {&TParArmatur::SetAbstArmaturHebel, 20},
                                                {&TParArmatur::SetAbstArmaturAusl, 20},
                                                {&TParArmatur::SetHebelLaengeRundung, 10}});
    ParameterBohrungen(*grp.BohrungenParamGrp());
    grp.DokumenteParamGrp()->KundenDokParam()->SetFusszeile1(u"KORplan7 Demo-Datenbank"_s);
    grp.DokumenteParamGrp()->KundenDokParam()->SetFusszeile2(u"Alle Angaben ohne Gewähr"_s);
    ParameterIsolierung(*grp.IsolierungParamGrp());
    grp.KammerVerbindungParam()->SetMaxAbstand(250);
    // The smallest allowance at the end cap, 20, has to stay below the largest, 60, or no value
    // fits between them.
    ParameterWerte<TParKonsolen>(*grp.KonsolenParam(), {{&TParKonsolen::SetSIAbstStutzen, 30},
                                             {&TParKonsolen::SetSIAbstZuganker, 30},
                                             {&TParKonsolen::SetLaengeKleinVerteiler, 800},
                                             {&TParKonsolen::SetStutzeAbstAussen, 400},
                                             {&TParKonsolen::SetSKBodenplEndbMinZugabe, 20},
                                             {&TParKonsolen::SetSKBodenplEndbMaxZugabe, 60}});
    // The only helper that takes the context, since it links to tube dimensions besides setting
    // numbers.
    ParameterRundrohr(ctx, *grp.RundrohrParamGrp());
    // The 0 in the first row is stored through a setter that takes a double, like the rest of the
    // table. The length tolerances follow the ones for fittings above: 10 for flanges, 5 for
    // threads and press fittings. BogenDaemmung with 50 must not exceed BogenDaemmungMax with 60.
    ParameterWerte<TParStutzen>(*grp.StutzenParamGrp(), {{&TParStutzen::SetVorgabeRohrausfuehrung, 0},
                                                {&TParStutzen::SetProfilradienAnrechnen, 75},
                                                {&TParStutzen::SetFlanschMindesthoehenzugabe, 20},
                                                {&TParStutzen::SetFlanschStutzenLaengeToleranz, 10},
                                                {&TParStutzen::SetGewindeMindesthoehenzugabe, 20},
                                                {&TParStutzen::SetGewindeSchweisszugabe, 10},
                                                {&TParStutzen::SetGewindeStutzenLaengeToleranz, 5},
                                                {&TParStutzen::SetPressfMindesthoehenzugabe, 20},
                                                {&TParStutzen::SetPressfStutzenLaengeToleranz, 5},
                                                {&TParStutzen::SetRohrMindesthoehenzugabe, 30},
                                                {&TParStutzen::SetMuffeMindesthoehenzugabe, 10},
                                                {&TParStutzen::SetZwRohZugabeMax, 10},
                                                {&TParStutzen::SetZwRohZugabeMin, 1},
                                                {&TParStutzen::SetZwRohZugabeOptimal, 0.5},
                                                {&TParStutzen::SetZwRohReduzierungsfaktor, 0.8},
                                                {&TParStutzen::SetBogenDaemmung, 50},
                                                {&TParStutzen::SetBogenDaemmungMax, 60},
                                                {&TParStutzen::SetBogenDaemmungRound, 10},
                                                {&TParStutzen::SetBogenAbstandIso, 20},
                                                {&TParStutzen::SetBogenEindringungIso, 50},
                                                {&TParStutzen::SetReduzierTypQZugabe, 10}});
    grp.TypQParam()->SetMontageAbstand(10);
}

} // namespace tdb40demo
