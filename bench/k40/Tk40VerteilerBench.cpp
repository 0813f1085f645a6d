// A heating distributor on the demo parts database with two sections (an angle link between
// them) of 20 top-row distance nozzles with valves, one change of its target throughput per
// step (between 17 and 25 m³/h, so the size moves between DK-2 and DK-3 each time): the whole
// validation of the change with every pass of the value handler, whose pass count the
// benchmark reports. Goal (Release): under 100 ms.
#include <benchmark/benchmark.h>

#include "K40BenchDemo.h"

#include "k40/K40Init.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/abschnitt/Tk40VerAbschnittList.h"
#include "k40/aufbau/Tk40AufbauElementGrp.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzensegment/Tk40ArmaturSegment.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/graphics/NLib5Graphic.h"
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
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/TDB40SuperValues.h"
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
    // The product is the list's child here, not held by the module's product value.
    int32_t GetCount() const override { return nlib::TNLListNode<nlib::TNLCustomNode>::GetCount(); }
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override { return nlib::TNLListNode<nlib::TNLCustomNode>::GetItem(AIndex); }
    bool GetIsItemValid(int32_t) const override { return true; }
    const nlib::TypeInfo* DefaultChildClass() const override { return &nlib::TypeOf<nlib::TNLCustomNode>(); }
    Ik40Product* GetProductIntf() const override
    {
        return GetCount() > 0 ? dynamic_cast<Ik40Product*>(GetItem(0)) : nullptr;
    }

private:
    nlib::TNLOwner* m_owner;
};

/// The distributor as the application makes it: its nozzles take the simple valve segment.
class BenchVerteiler : public Tk40Verteiler {
    NL_OBJECT(BenchVerteiler, Tk40Verteiler)
public:
    using Tk40Verteiler::Tk40Verteiler;
    const nlib::TypeInfo* DefaultArmaturSegmentClass() override { return &nlib::TypeOf<Tk40SimpleArmaturSegment>(); }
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
        nlib::TypeOf<BenchVerteiler>();
        nlib::TypeRegistry::EndRegistration();
        return true;
    }();
    (void)started;
}

using TVerteilerBenchDemo = k40::bench::TK40BenchDemo;

/// The tube dimension of the value in the demo database; none when there is none.
tdb40::TCustomDimension* RohrDimension(BenchModul& modul, int32_t AWert)
{
    auto* product = modul.GetProductIntf();
    tdb40::TTDBRoot* root = product ? product->GetTDBRoot() : nullptr;
    if (!root)
        return nullptr;
    const nlib::TNLCustomNode* list = root->BasicGrp()->DimensionGrp()->RohrDimensionList();
    for (int32_t i = 0; i < list->GetCount(); ++i)
        if (auto* d = dynamic_cast<tdb40::TCustomDimension*>(list->GetItem(i)); d && d->Wert() == AWert)
            return d;
    return nullptr;
}

/// A new distributor with `ASections` sections (angle links between them) of `n` top-row
/// distance nozzles each, with valves when asked; none when it does not validate.
Tk40Verteiler* DistributorWithSections(BenchModul& modul, int32_t n, benchmark::State& state, int32_t ASections = 3,
                                       bool AArmaturen = false)
{
    const nlib::TypeInfo& cls = AArmaturen ? nlib::TypeOf<BenchVerteiler>() : nlib::TypeOf<Tk40Verteiler>();
    auto* p = static_cast<Tk40Verteiler*>(modul.Add(&cls));
    if (!nlib::TNLSuperValue::UpdateAll(&modul)) {
        state.SkipWithError("the new distributor did not validate");
        return nullptr;
    }
    nlib::TNLSuperValue::BeginUpdate(&modul);
    for (int32_t s = 1; s < ASections; ++s)
        p->InsertWinkelAbschnitt(p->GetSVAbschnittList()->Count());
    if (!nlib::TNLSuperValue::EndUpdate()) {
        state.SkipWithError("the sections were refused");
        return nullptr;
    }
    nlib::TNLSuperValue::BeginUpdate(&modul);
    for (int32_t s = 0; s < ASections; ++s)
        if (auto* a = dynamic_cast<Tk40VerAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(s)))
            for (int32_t i = 0; i < n; ++i) {
                auto* stutzen = static_cast<Tk40Stutzen*>(a->GetSVPrimaryList()->Insert(0, &nlib::TypeOf<Tk40AbstStutzen>()));
                if (AArmaturen) {
                    stutzen->SVStutzenTyp()->SetTypedValue(tdb40::TStutzenTyp::stFlansch);
                    stutzen->SVDimension()->SetTypedObject(RohrDimension(modul, 50));
                }
            }
    if (!nlib::TNLSuperValue::EndUpdate()) {
        state.SkipWithError("the nozzles were refused");
        return nullptr;
    }
    return p;
}

void ChangeTargetThroughput(benchmark::State& state)
{
    StartUp();
    static TVerteilerBenchDemo demo;
    BenchModul modul;
    modul.SetTDB(demo.Tdb);
    Tk40Verteiler* p = DistributorWithSections(modul, 20, state, 2, true);
    if (!p)
        return;
    bool gross = false;
    int64_t changes = 0;
    int64_t passes = 0;
    for (auto _ : state) {
        gross = !gross;
        nlib::TNLSuperValue::BeginUpdate(&modul);
        p->GetSVSollDurchsatz()->SetTypedValue(gross ? 25.0 : 17.0);
        if (!nlib::TNLSuperValue::EndUpdate()) {
            state.SkipWithError("the change was refused");
            return;
        }
        passes += nlib::SuperValueHandler().PassCount();
        ++changes;
    }
    tdb40::TVerteilerDef* def = p->GetSVVerteilerDefLink()->TypedObject();
    state.SetLabel(def ? def->GetName().toStdString() : std::string("none"));
    state.counters["changes"] = double(changes);
    state.counters["passes"] = changes > 0 ? double(passes) / double(changes) : 0.0;
    state.counters["nozzles"] = double(p->GetAbschnittList()->GetStutzenCount({tdb40::Tk40StutzenListMode::Primary}));
    int64_t segmente = 0;
    for (int32_t s = 0; s < p->GetAbschnittList()->GetAbschnittCount(); ++s)
        if (auto* a = dynamic_cast<Tk40VerAbschnitt*>(p->GetAbschnittList()->GetAbschnitt(s)))
            for (int32_t i = 0; i < a->GetPrimaryList()->GetCount(); ++i)
                segmente += a->GetPrimaryList()->GetListItem(i)->ArmaturSegment() ? 1 : 0;
    state.counters["valve_segments"] = double(segmente);
}

BENCHMARK(ChangeTargetThroughput)->Unit(benchmark::kMillisecond);

// The product drawing of three sections of 30 top nozzles with every drawing part, built anew
// per step (what a view does after each change). Goal (Release): under 50 ms. The nozzles and
// their segments draw little of their own yet, so this measures the product's groups, the
// sections, section chambers, ends, links and rows with the nozzles' layers.
void CreateGraphic2DThreeSectionsOf30(benchmark::State& state)
{
    StartUp();
    static TVerteilerBenchDemo demo;
    BenchModul modul;
    modul.SetTDB(demo.Tdb);
    Tk40Verteiler* p = DistributorWithSections(modul, 30, state);
    if (!p)
        return;
    tdb40::Tk40GraphicParts alle;
    for (int32_t i = 0; i < 32; ++i)
        alle.Include(tdb40::Tk40GraphicPart(i));
    const auto sicht = nlib::TNLSight(state.range(0));
    int64_t elemente = 0;
    for (auto _ : state) {
        std::unique_ptr<nlib::TNLDeepSortingGraphicGroup> g{p->CreateGraphic2D(sicht, alle)};
        elemente = g ? g->Count() : 0;
        benchmark::DoNotOptimize(g.get());
    }
    state.counters["nozzles"] = double(p->GetAbschnittList()->GetStutzenCount({tdb40::Tk40StutzenListMode::Primary}));
    state.counters["groups"] = double(elemente);
}

BENCHMARK(CreateGraphic2DThreeSectionsOf30)
    ->Arg(int(nlib::TNLSight::Front))
    ->Arg(int(nlib::TNLSight::Above))
    ->Unit(benchmark::kMillisecond);

// One drag cycle of a template of three cells over the build-up element grid of 100 columns
// (two sections of 50 top nozzles) and 10 rows: reset the insert offsets, test each cell,
// reset the previews, insert the preview cells and draw the preview. Goal (Release): under 16 ms.
void AufbauDragCycle100x10(benchmark::State& state)
{
    StartUp();
    static TVerteilerBenchDemo demo;
    BenchModul modul;
    modul.SetTDB(demo.Tdb);
    Tk40Verteiler* p = DistributorWithSections(modul, 50, state);
    if (!p)
        return;
    auto* liste = dynamic_cast<Tk40VerAbschnittList*>(p->GetAbschnittList());
    if (!liste) {
        state.SkipWithError("no distributor section list");
        return;
    }
    for (int32_t c = 0; c < 160; ++c)
        if (Tk40AufbauElementGrp* g = liste->GetAufbauelementGrp(c))
            for (int32_t r = 0; r < 10; ++r)
                g->ElementList()->Add();
    liste->BeginPreview();
    int32_t spalte = 0;
    for (auto _ : state) {
        spalte = (spalte + 1) % 100;
        liste->ResetCanInsertHeightOffset();
        bool frei = true;
        for (int32_t k = 0; k < 3; ++k)
            frei = liste->CanAufbauelementInsert(spalte + k, 5, true) && frei;
        liste->ResetPreviewInsert(true);
        if (frei)
            for (int32_t k = 0; k < 3; ++k)
                liste->AufbauelementPreviewInsert(spalte + k, 5, 1, QStringLiteral("Kugelhahn"));
        benchmark::DoNotOptimize(liste->GetPreviewAufbauelementeGraphic());
    }
    liste->EndPreview();
}

BENCHMARK(AufbauDragCycle100x10)->Unit(benchmark::kMillisecond);

} // namespace

NL_REGISTER_CLASS(BenchModul, "K40VerteilerBench") {}
NL_REGISTER_CLASS(BenchVerteiler, "K40VerteilerBench") {}

} // namespace k40::verteilerbench
