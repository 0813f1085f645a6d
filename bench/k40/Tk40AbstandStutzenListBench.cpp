// A distributor section on the demo parts database with two rows of 25 flanged distance nozzles
// each: the proportional trim of one row, and a nozzle inserted at the front of a row (every
// position behind it moves); each step is one change with its whole validation.
//
// Goals (Release): each under 150 ms. The valve segments choose no valve of their own yet, so
// the nozzles carry their valve segment without a valve.
#include <benchmark/benchmark.h>

#include "K40BenchDemo.h"
#include "K40BenchModul.h"

#include "k40/K40Init.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/types/TDB40SuperValues.h"

namespace k40::reihenbench {

namespace {

constexpr int32_t cReihe = 25;

/// A new distributor whose section holds two rows of 25 flanged nozzles; none when it does not
/// validate.
Tk40VerAbschnitt* ZweiReihen(bench::TK40BenchModul& modul, benchmark::State& state)
{
    auto* p = static_cast<Tk40Verteiler*>(modul.Add(&nlib::TypeOf<Tk40Verteiler>()));
    if (!nlib::TNLSuperValue::UpdateAll(&modul)) {
        state.SkipWithError("the new distributor did not validate");
        return nullptr;
    }
    auto* a = dynamic_cast<Tk40VerAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(0));
    if (!a) {
        state.SkipWithError("no distributor section");
        return nullptr;
    }
    nlib::TNLSuperValue::BeginUpdate(&modul);
    for (int32_t i = 0; i < cReihe; ++i) {
        a->GetSVPrimaryList()->Insert(0, &nlib::TypeOf<Tk40AbstStutzen>());
        a->GetSVSecondaryList()->Insert(0, &nlib::TypeOf<Tk40AbstStutzen>());
    }
    if (!nlib::TNLSuperValue::EndUpdate()) {
        state.SkipWithError("the nozzles were refused");
        return nullptr;
    }
    nlib::TNLSuperValue::BeginUpdate(&modul);
    for (Tk40AbstandStutzenList* reihe : {static_cast<Tk40AbstandStutzenList*>(a->GetPrimaryList()),
                                          static_cast<Tk40AbstandStutzenList*>(a->GetSecondaryList())})
        for (int32_t i = 0; i < reihe->GetStutzenCount(); ++i)
            reihe->GetAbstStutzen(i)->SVStutzenTyp()->SetTypedValue(tdb40::TStutzenTyp::stFlansch);
    if (!nlib::TNLSuperValue::EndUpdate()) {
        state.SkipWithError("the flanges were refused");
        return nullptr;
    }
    return a;
}

void TrimProportionalOfOneRow(benchmark::State& state)
{
    bench::StartUpK40Bench();
    static k40::bench::TK40BenchDemo demo;
    bench::TK40BenchModul modul;
    modul.SetTDB(demo.Tdb);
    Tk40VerAbschnitt* a = ZweiReihen(modul, state);
    if (!a)
        return;
    Tk40PrimaryStutzenList* oben = a->GetPrimaryList();
    bool laenger = false;
    for (auto _ : state) {
        laenger = !laenger;
        oben->TrimProportional(laenger ? 1.25 : 0.8, 50);
    }
    state.counters["nozzles"] = double(oben->GetStutzenCount() + a->GetSecondaryList()->GetStutzenCount());
    state.counters["length"] = oben->SVLaenge()->TypedValue();
}

BENCHMARK(TrimProportionalOfOneRow)->Unit(benchmark::kMillisecond);

void InsertAtTheFrontOfARow(benchmark::State& state)
{
    bench::StartUpK40Bench();
    static k40::bench::TK40BenchDemo demo;
    bench::TK40BenchModul modul;
    modul.SetTDB(demo.Tdb);
    Tk40VerAbschnitt* a = ZweiReihen(modul, state);
    if (!a)
        return;
    bool einfuegen = true;
    for (auto _ : state) {
        // Inserted and removed in turn, so every step moves every position behind the front.
        nlib::TNLSuperValue::BeginUpdate(&modul);
        if (einfuegen)
            a->GetSVPrimaryList()->Insert(0, &nlib::TypeOf<Tk40AbstStutzen>());
        else
            a->GetSVPrimaryList()->Delete(0);
        if (!nlib::TNLSuperValue::EndUpdate()) {
            state.SkipWithError("the change was refused");
            return;
        }
        einfuegen = !einfuegen;
    }
    state.counters["nozzles"] = double(a->GetPrimaryList()->GetStutzenCount());
}

BENCHMARK(InsertAtTheFrontOfARow)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace k40::reihenbench
