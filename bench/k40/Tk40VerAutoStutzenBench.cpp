// A heating distributor on the demo parts database with three sections joined by two
// connection links: every section holds its chambers' drains, the links a leading and a
// dependent nozzle per chamber. One change of the target throughput per step (between 17 and
// 25 m³/h) moves the product definition between DK-2 and DK-3: the automatic nozzles follow
// the new definition's chambers and sizes, the pairs their partners across the links. The
// label names the definition reached, the counters the automatic nozzles, the passes of the
// value handler and the values its validators looked at in one change (traced once, outside
// the timing). Goal (Release): under 1 s per change.
#include <benchmark/benchmark.h>

#include "K40BenchDemo.h"
#include "K40BenchModul.h"

#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/stutzen/Tk40AutoStutzenList.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "tdb40/TDB40File.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"

namespace k40::verautostutzenbench {

namespace {

/// The automatic nozzles of every section.
int32_t AutoStutzenCount(Tk40Verteiler* p)
{
    int32_t anzahl = 0;
    Tk40AbschnittList* liste = p->GetAbschnittList();
    for (int32_t i = 0; liste && i < liste->GetAbschnittCount(); ++i)
        if (Tk40Abschnitt* a = liste->GetAbschnitt(i); a && a->GetAutoList())
            anzahl += a->GetAutoList()->GetCount();
    return anzahl;
}

/// One change of the target throughput; false when it was refused.
bool Durchsatz(bench::TK40BenchModul& modul, Tk40Verteiler* p, double AWert)
{
    nlib::TNLSuperValue::BeginUpdate(&modul);
    p->GetSVSollDurchsatz()->SetTypedValue(AWert);
    return nlib::TNLSuperValue::EndUpdate();
}

void ChangeDefinitionWithPairs(benchmark::State& state)
{
    bench::StartUpK40Bench();
    static bench::TK40BenchDemo demo;
    bench::TK40BenchModul modul;
    modul.SetTDB(demo.Tdb);
    auto* p = static_cast<Tk40Verteiler*>(modul.Add(&nlib::TypeOf<Tk40Verteiler>()));
    if (!nlib::TNLSuperValue::UpdateAll(&modul)) {
        state.SkipWithError("the new distributor did not validate");
        return;
    }
    nlib::TNLSuperValue::BeginUpdate(&modul);
    p->InsertVerbindungAbschnitt(p->GetSVAbschnittList()->Count());
    p->InsertVerbindungAbschnitt(p->GetSVAbschnittList()->Count());
    if (!nlib::TNLSuperValue::EndUpdate() || !Durchsatz(modul, p, 17)) {
        state.SkipWithError("the sections were refused");
        return;
    }
    // The values one change looks at, counted once with the handler's trace.
    nlib::TNLSuperValueHandler& handler = nlib::SuperValueHandler();
    handler.SetTraceEnabled(true);
    const bool traced = Durchsatz(modul, p, 25);
    const double werte = double(handler.Trace().size());
    const double passes = double(handler.PassCount());
    handler.SetTraceEnabled(false);
    if (!traced || !Durchsatz(modul, p, 17)) {
        state.SkipWithError("the traced change was refused");
        return;
    }
    bool gross = false;
    for (auto _ : state) {
        gross = !gross;
        if (!Durchsatz(modul, p, gross ? 25.0 : 17.0)) {
            state.SkipWithError("the change was refused");
            return;
        }
    }
    tdb40::TVerteilerDef* def = p->GetSVVerteilerDefLink()->TypedObject();
    state.SetLabel(def ? def->GetName().toStdString() : std::string("none"));
    state.counters["sections"] = double(p->GetAbschnittList()->GetAbschnittCount());
    state.counters["autoNozzles"] = double(AutoStutzenCount(p));
    state.counters["passes"] = passes;
    state.counters["validatorCalls"] = werte;
}

BENCHMARK(ChangeDefinitionWithPairs)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace k40::verautostutzenbench
