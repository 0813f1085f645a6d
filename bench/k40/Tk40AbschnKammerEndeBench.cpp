// Revalidation after one edit on a heating distributor of the demo parts database with two
// square chambers (DK-2): 1, 3 and 6 manifold sections joined at connection points, each with
// 10, 30 or 60 nozzles in its top row. One step is one change bracket that moves the first top
// nozzle's height; the whole validation of the change is measured, with every pass of the value
// handler and the part lookups the change makes (the end caps, tubes, flanges, sleeves the
// values ask again). Goal (Release): under 100 ms for 3 sections of 30 nozzles.
#include <benchmark/benchmark.h>

#include "K40BenchDemo.h"

#include "k40/K40Init.h"
#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/intf/Ik40Product.h"
#include "k40/kammer/Tk40KammerList.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/finder/Tk40BauteilFinder.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40demo/TDB40Demo.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <memory>

// The module's list base is made where a module class is defined.
NL_INSTANTIATE_LIST_NODE(nlib::TNLCustomNode)

namespace k40::endebench {

/// A module keeping its links in an owner that reads the database's objects.
class EndeBenchModul : public Tk40Modul {
    NL_OBJECT(EndeBenchModul, Tk40Modul)
public:
    explicit EndeBenchModul(nlib::TNLCustomNode* parent = nullptr) : Tk40Modul(parent), m_owner(new nlib::TNLOwner)
    {
        SetProductTyp(tdb40::Tk40ProductTyp::Verteiler);
    }
    ~EndeBenchModul() override
    {
        FreeAusgabeGrp();
        DeleteAll();
        delete m_owner;
    }
    nlib::TNLCustomNode* GetOwner() const override { return m_owner; }
    nlib::TNLCustomNode* GetUpdateRoot() override { return this; }
    // The product is the list's child here, not the module's product value.
    const nlib::TypeInfo* DefaultChildClass() const override { return &nlib::TypeOf<nlib::TNLCustomNode>(); }
    int32_t GetCount() const override { return nlib::TNLListNode<nlib::TNLCustomNode>::GetCount(); }
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override
    {
        return nlib::TNLListNode<nlib::TNLCustomNode>::GetItem(AIndex);
    }
    bool GetIsItemValid(int32_t) const override { return true; }
    Ik40Product* GetProductIntf() const override
    {
        if (Ik40Product* product = Tk40Modul::GetProductIntf())
            return product;
        return GetCount() > 0 ? dynamic_cast<Ik40Product*>(GetItem(0)) : nullptr;
    }
    void SetTDB(nlib::TNLOwner* tdb) { m_owner->SetSubOwner(tdb); }

private:
    nlib::TNLOwner* m_owner;
};

namespace {

void StartUp()
{
    static const nlib::TStartUpUnit* const units[] = {&nlib::kNLibCoreStartUp,     &nlib::kNLibMathStartUp,
                                                       &nlib::kNLibAppStartUp,      &nlib::kNLibGraphicsStartUp,
                                                       &nlib::kNLibOccStartUp,      &tdb40::kTDB40StartUp,
                                                       &kK40StartUp};
    static const bool started = [] {
        nlib::StartUpLibraries(units);
        nlib::TypeRegistry::BeginRegistration(u"K40AbschnKammerEndeBench");
        nlib::TypeOf<EndeBenchModul>();
        nlib::TypeRegistry::EndRegistration();
        return true;
    }();
    (void)started;
}

using TEndeBenchDemo = k40::bench::TK40BenchDemo;

bool Change(EndeBenchModul& AModul, const std::function<void()>& AChange)
{
    nlib::TNLSuperValue::BeginUpdate(&AModul);
    AChange();
    return nlib::TNLSuperValue::EndUpdate();
}

void RevalidateAfterOneEdit(benchmark::State& state)
{
    StartUp();
    static TEndeBenchDemo demo;
    const auto abschnitte = int32_t(state.range(0));
    const auto stutzen = int32_t(state.range(1));
    EndeBenchModul modul;
    modul.SetTDB(demo.Tdb);
    auto* p = static_cast<Tk40Verteiler*>(modul.Add(&nlib::TypeOf<Tk40Verteiler>()));
    if (!p || !nlib::TNLSuperValue::UpdateAll(&modul) ||
        !Change(modul, [&] { p->GetSVSollDurchsatz()->SetTypedValue(17.0); })) {
        state.SkipWithError("the new distributor did not validate");
        return;
    }
    if (!Change(modul, [&] {
            for (int32_t i = 1; i < abschnitte; ++i)
                p->InsertVerbindungAbschnitt(1);
        })) {
        state.SkipWithError("the sections were refused");
        return;
    }
    Tk40AbschnittList* liste = p->GetAbschnittList();
    // The top rows are filled before their end-distance nozzle; a new row holds one nozzle.
    if (!Change(modul, [&] {
            for (int32_t a = 0; a < liste->GetAbschnittCount(); ++a) {
                auto* ver = dynamic_cast<Tk40VerAbschnitt*>(liste->GetAbschnitt(a));
                if (!ver)
                    continue;
                nlib::TNLListNodeSuperValue* reihe = ver->GetSVPrimaryList();
                while (reihe->Count() < stutzen + 1)
                    reihe->Insert(0);
            }
        })) {
        state.SkipWithError("the nozzles were refused");
        return;
    }
    auto* ersterAbschnitt = dynamic_cast<Tk40VerAbschnitt*>(liste->GetAbschnitt(0));
    if (!ersterAbschnitt || !ersterAbschnitt->GetPrimaryList() || ersterAbschnitt->GetPrimaryList()->GetCount() < stutzen) {
        state.SkipWithError("the distributor made no manifold sections");
        return;
    }
    bool hoch = false;
    int64_t passes = 0;
    int64_t changes = 0;
    int64_t lookups = 0;
    for (auto _ : state) {
        hoch = !hoch;
        // The value system copies the row's nozzles in each update: the first one is asked for
        // in each step.
        Tk40Stutzen* erster = ersterAbschnitt->GetPrimaryList()->GetAbstStutzen(0);
        const int64_t vorher = tdb40::BauteilLookupCount();
        if (!Change(modul, [&] { erster->GetSVSollHoehe()->SetTypedValue(hoch ? 150.0 : 120.0); })) {
            state.SkipWithError("the change was refused");
            return;
        }
        lookups += tdb40::BauteilLookupCount() - vorher;
        passes += nlib::SuperValueHandler().PassCount();
        ++changes;
    }
    state.counters["passes"] = changes ? double(passes) / double(changes) : 0.0;
    state.counters["lookups"] = changes ? double(lookups) / double(changes) : 0.0;
    state.counters["topnozzles"] = double(ersterAbschnitt->GetPrimaryList()->GetCount());
    state.counters["sections"] = double(liste->GetAbschnittCount());
    state.counters["chambers"] = double(p->GetKammerList()->GetCount());
}

BENCHMARK(RevalidateAfterOneEdit)
    ->ArgsProduct({{1, 3, 6}, {10, 30, 60}})
    ->ArgNames({"sections", "nozzles"})
    ->Unit(benchmark::kMillisecond);

} // namespace

NL_REGISTER_CLASS(EndeBenchModul, "K40AbschnKammerEndeBench") {}

} // namespace k40::endebench
