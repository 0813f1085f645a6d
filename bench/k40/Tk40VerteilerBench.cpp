// A new heating distributor on the demo parts database, one change of its target throughput
// per step (between 17 and 25 m³/h, so the size moves between DK-2 and DK-3 each time): the
// whole validation of the change with every pass of the value handler.
//
// The goal names two sections of 20 distance nozzles with valves; the sections and nozzle
// segments of the distributor are not built yet, so this measures the product, its chambers,
// insulation and spindle heights with one empty section. Goal (Release): under 100 ms.
#include <benchmark/benchmark.h>

#include "k40/K40Init.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40/productdef/TDB40ProductDefVerteiler.h"
#include "tdb40demo/TDB40Demo.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <memory>

// The module's list base is made where a module class is defined.
NL_INSTANTIATE_LIST_NODE(nlib::TNLCustomNode)

namespace k40::verteilerbench {

/// A module keeping its links in an owner that reads the database's objects.
class BenchModul : public Tk40Modul {
    NL_OBJECT(BenchModul, Tk40Modul)
public:
    explicit BenchModul(nlib::TNLCustomNode* parent = nullptr) : Tk40Modul(parent), m_owner(new nlib::TNLOwner)
    {
        SetProductTyp(tdb40::Tk40ProductTyp::Verteiler);
    }
    ~BenchModul() override
    {
        FreeAusgabeGrp();
        DeleteAll();
        delete m_owner;
    }
    nlib::TNLCustomNode* GetOwner() const override { return m_owner; }
    nlib::TNLCustomNode* GetUpdateRoot() override { return this; }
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
        nlib::TypeRegistry::BeginRegistration(u"K40VerteilerBench");
        nlib::TypeOf<BenchModul>();
        nlib::TypeRegistry::EndRegistration();
        return true;
    }();
    (void)started;
}

/// The demo database written by its generator, entered for the planning program.
struct TVerteilerBenchDemo {
    QTemporaryDir Dir;
    tdb40::TTDB40* Tdb = nullptr;

    TVerteilerBenchDemo()
    {
        QString message;
        QTextStream err(&message);
        if (tdb40demo::RunMakeDemoTDB({Dir.path()}, tdb40demo::DemoTables(), err) != 0) {
            err.flush();
            std::fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
        std::unique_ptr<tdb40::Tk40TDBQuery> query;
        std::unique_ptr<tdb40::TTDB40> tdb =
            tdb40::LoadTDB40(QString(), QDir(Dir.path()).filePath(tdb40demo::DemoTDBFileName()),
                             [&](tdb40::TTDBRoot& root) { query = std::make_unique<tdb40::Tk40TDBQuery>(&root); });
        Tdb = tdb.get();
        TK40ApplData::SetTDBData(tdb40::TApplicationTyp::atKP7,
                                 std::make_unique<Tk40TDBData>(tdb40::TApplicationTyp::atKP7, std::move(tdb), std::move(query)));
    }
};

void ChangeTargetThroughput(benchmark::State& state)
{
    StartUp();
    static TVerteilerBenchDemo demo;
    BenchModul modul;
    modul.SetTDB(demo.Tdb);
    auto* p = static_cast<Tk40Verteiler*>(modul.Add(&nlib::TypeOf<Tk40Verteiler>()));
    if (!nlib::TNLSuperValue::UpdateAll(&modul)) {
        state.SkipWithError("the new distributor did not validate");
        return;
    }
    bool gross = false;
    int64_t changes = 0;
    for (auto _ : state) {
        gross = !gross;
        nlib::TNLSuperValue::BeginUpdate(&modul);
        p->GetSVSollDurchsatz()->SetTypedValue(gross ? 25.0 : 17.0);
        if (!nlib::TNLSuperValue::EndUpdate()) {
            state.SkipWithError("the change was refused");
            return;
        }
        ++changes;
    }
    tdb40::TVerteilerDef* def = p->GetSVVerteilerDefLink()->TypedObject();
    state.SetLabel(def ? def->GetName().toStdString() : std::string("none"));
    state.counters["changes"] = double(changes);
}

BENCHMARK(ChangeTargetThroughput)->Unit(benchmark::kMillisecond);

} // namespace

NL_REGISTER_CLASS(BenchModul, "K40VerteilerBench") {}

} // namespace k40::verteilerbench
