// A single-chamber distributor on the demo parts database with five sections of 3000 mm, each
// with three nozzles on top (at 750, 1500 and 2250 mm, so no even division fits and every
// section's shell-joint search runs a full run): one change of the insulation type per step,
// from PU to mineral fibre (timed: the whole validation, five new MF section insulations and
// their searches) and back (untimed).
//
// Goal (Release): under 500 ms per change to mineral fibre (ms_per_change).
#include <benchmark/benchmark.h>

#include "K40BenchDemo.h"

#include "k40/K40Init.h"
#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittEnde.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/isolierung/TK40VerIsolierung.h"
#include "k40/isolierung/Tk40IsoAbschn.h"
#include "k40/isolierung/Tk40MFIsoAbschn.h"
#include "k40/intf/Ik40Product.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"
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
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/math/TNLSVPosList.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/finder/Tk40TDBQuery.h"
#include "tdb40/types/TDB40EnumSuperValues.h"
#include "tdb40/types/TDB40SuperValues.h"
#include "tdb40demo/TDB40Demo.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

// The module's list base is made where a module class is defined.
NL_INSTANTIATE_LIST_NODE(nlib::TNLCustomNode)

namespace k40::mfisoabschnbench {

/// A module keeping its links in an owner that reads the database's objects.
class BenchModul : public Tk40Modul {
    NL_OBJECT(BenchModul, Tk40Modul)
public:
    // The owner is created before anything is added, so GetOwner has an object to hand out from
    // the first child on.
    explicit BenchModul(nlib::TNLCustomNode* parent = nullptr) : Tk40Modul(parent), m_owner(new nlib::TNLOwner)
    {
        SetProductTyp(tdb40::Tk40ProductTyp::Verteiler);
    }
    ~BenchModul() override
    {
        // The children must go while m_owner is still alive and while this class's overrides still
        // apply. Once this body ends, virtual calls from the base destructor reach Tk40Modul's own
        // GetOwner, GetCount and GetItem instead.
        FreeAusgabeGrp();
        DeleteAll();
        delete m_owner;
    }
    nlib::TNLCustomNode* GetOwner() const override { return m_owner; }
    nlib::TNLCustomNode* GetUpdateRoot() override { return this; }
    /// The planned nodes of the list (the module answers its two fixed children otherwise).
    int32_t GetCount() const override { return nlib::TNLListNode<nlib::TNLCustomNode>::GetCount(); }
    // Must stay paired with GetCount: both go to the plain list, so an index below the count
    // refers to the same children in both.
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override { return nlib::TNLListNode<nlib::TNLCustomNode>::GetItem(AIndex); }
    bool GetIsItemValid(int32_t) const override { return true; }
    const nlib::TypeInfo* DefaultChildClass() const override { return &nlib::TypeOf<nlib::TNLCustomNode>(); }
    /// The planned distributor.
    Ik40Product* GetProductIntf() const override
    {
        // The first child that implements the interface wins. While the list holds none, the base
        // class answers.
        for (int32_t i = 0; i < GetCount(); ++i)
            if (auto* product = dynamic_cast<Ik40Product*>(GetItem(i)))
                return product;
        return Tk40Modul::GetProductIntf();
    }
    void SetTDB(nlib::TNLOwner* tdb) { m_owner->SetSubOwner(tdb); }

private:
    // Owned here: made in the constructor and deleted as the last step of the destructor.
    nlib::TNLOwner* m_owner;
};

/// An end whose iso offset is the insulation's thickness, with a sheet 20 mm beyond it.
class BenchEnde : public Tk40AbschnittEnde {
    NL_OBJECT(BenchEnde, Tk40AbschnittEnde)
public:
    using Tk40AbschnittEnde::Tk40AbschnittEnde;
    // First link of a chain: the insulation's thickness gives the iso offset, which in turn gives
    // the sheet offset below.
    void ValidateIsoOffset(nlib::TNLSuperValue* ASender, bool& AValid) override
    {
        // The result is used without a null check, so an end of this class has to sit below a
        // product that has an insulation.
        IK40Isolierung* iso = FindParentIntf<Ik40Product>()->GetIsolierungIntf();
        // Names the thickness as the value this one depends on. On abort the method leaves without
        // setting a value or touching AValid.
        if (ASender->CheckAbort({iso->GetSVDicke()}))
            return;
        static_cast<nlib::TNLSVDouble*>(ASender)->SetTypedValue(iso->GetSVDicke()->TypedValue());
        AValid = true;
    }
    void ValidateMFIsoBlechOffset(nlib::TNLSuperValue* ASender, bool& AValid) override
    {
        if (ASender->CheckAbort({GetSVIsoOffset()}))
            return;
        // With a thickness of 50 the iso offset is 50 and the sheet offset 70.
        static_cast<nlib::TNLSVDouble*>(ASender)->SetTypedValue(GetSVIsoOffset()->TypedValue() + 20);
        AValid = true;
    }
};

/// A distributor section of 3000 mm with those ends and the distributor's insulation part.
class BenchAbschnitt : public Tk40Abschnitt {
    NL_OBJECT(BenchAbschnitt, Tk40Abschnitt)
public:
    using Tk40Abschnitt::Tk40Abschnitt;
    void ValidateLaenge(nlib::TNLSuperValue* ASender, bool& AValid) override
    {
        // A constant that reads no other value, so no CheckAbort is needed. The nozzle positions
        // in the benchmark are the quarter points of this length and have to change with it.
        static_cast<nlib::TNLSVDouble*>(ASender)->SetTypedValue(3000);
        AValid = true;
    }
    /// No automatic nozzles.
    void ValidateAutoStuClassList(nlib::TNLSuperValue*, bool& AValid) override { AValid = true; }
    void ValidateEndeLinks(nlib::TNLSuperValue* ASender, bool& AValid) override
    {
        static_cast<TSVAbschnittEnde*>(ASender)->SetObjectClass(&nlib::TypeOf<BenchEnde>());
        AValid = true;
    }
    void ValidateEndeRechts(nlib::TNLSuperValue* ASender, bool& AValid) override
    {
        static_cast<TSVAbschnittEnde*>(ASender)->SetObjectClass(&nlib::TypeOf<BenchEnde>());
        AValid = true;
    }
    void ValidateIsoAbschn(nlib::TNLSuperValue* ASender, bool& AValid) override
    {
        // Unlike the ends, a section tolerates having no product above it and then passes on a
        // null insulation. VerIsoAbschnClass is handed over as the function that picks the section
        // insulation's class.
        auto* product = FindParentIntfOrNil<Ik40Product>();
        Tk40IsoAbschn::ValidateIsoAbschnClass(ASender, AValid, product ? product->GetIsolierungIntf() : nullptr,
                                              &Tk40IsoAbschn::VerIsoAbschnClass);
    }
};

/// The distributor with those sections and no valve segments.
class BenchVerteiler : public Tk40Verteiler {
    NL_OBJECT(BenchVerteiler, Tk40Verteiler)
public:
    using Tk40Verteiler::Tk40Verteiler;
    const nlib::TypeInfo* DefaultArmaturSegmentClass() override { return nullptr; }
    // This is how the fixed length and the special ends get into the distributor: its sections are
    // of this class.
    const nlib::TypeInfo& VerAbschnittClass() const override { return nlib::TypeOf<BenchAbschnitt>(); }
    /// No first primary list (the insulation's tender articles are not measured here).
    void GetFirstPrimaryEntries(int32_t& AAnzahl, double& AAbstand1, double& AAbstand2) const override
    {
        AAnzahl = 0;
        AAbstand1 = AAbstand2 = 0;
    }
};

namespace {

// The benchmark library may call a benchmark function several times while it settles the iteration
// count, so the work hangs on a static that is initialised once and later calls do nothing.
void StartUp()
{
    // Static storage lets the lambda below use the array without capturing it.
    static const nlib::TStartUpUnit* const units[] = {&nlib::kNLibCoreStartUp,     &nlib::kNLibMathStartUp,
                                                       &nlib::kNLibAppStartUp,      &nlib::kNLibGraphicsStartUp,
                                                       &nlib::kNLibOccStartUp,      &tdb40::kTDB40StartUp,
                                                       &kK40StartUp};
    static const bool started = [] {
        nlib::StartUpLibraries(units);
        // The classes are registered only after the libraries have started, under the same name
        // that the NL_REGISTER_CLASS lines at the end use.
        nlib::TypeRegistry::BeginRegistration(u"K40MFIsoAbschnBench");
        nlib::TypeOf<BenchModul>();
        nlib::TypeOf<BenchEnde>();
        nlib::TypeOf<BenchAbschnitt>();
        nlib::TypeOf<BenchVerteiler>();
        nlib::TypeRegistry::EndRegistration();
        return true;
    }();
    (void)started;
}

using TMFIsoBenchDemo = k40::bench::TK40BenchDemo;

/// Takes every update over that has no strict error, as the user would answer the questions
/// (the sections warn that they have no nozzles yet, a search without division warns too).
struct BenchDialog {
    // Starts from acceptance, so an empty list or one with mere warnings passes. The loop goes on
    // after the first strict error so that each one is printed.
    void Show(nlib::TNLMessageList* AList, bool& ATakeOver)
    {
        ATakeOver = true;
        for (int32_t i = 0; i < AList->GetCount(); ++i)
            if (AList->GetListItem(i)->State() == nlib::TNLMessageState::msStrictError) {
                std::fprintf(stderr, "%s\n", qPrintable(AList->GetListItem(i)->Message()));
                ATakeOver = false;
            }
    }
};

// Runs a change as one update: whatever AChange sets is validated together in EndUpdate, whose
// result tells whether it was taken over. Timing this call therefore includes the validation.
bool Change(BenchModul& AModul, const std::function<void()>& AChange)
{
    nlib::TNLSuperValue::BeginUpdate(&AModul);
    AChange();
    return nlib::TNLSuperValue::EndUpdate();
}

void BM_InsulationTypeChangesToMineralFibre(benchmark::State& state)
{
    StartUp();
    // Built on the first call, after StartUp, and shared by later calls. Being static, it outlives
    // each module that links to its database.
    static TMFIsoBenchDemo demo;
    BenchDialog dialog;
    nlib::SuperValueHandler().OnShowMessages = nlib::TNLShowMessageEvent(&dialog, &BenchDialog::Show);
    // The handler is global but points to the local dialog, so it has to be cleared on every
    // return path. Locals are destroyed in reverse order: the module goes first, then this guard,
    // then the dialog.
    struct Abmelden {
        ~Abmelden() { nlib::SuperValueHandler().OnShowMessages = {}; }
    } abmelden;
    BenchModul modul;
    modul.SetTDB(demo.Tdb);
    auto* p = static_cast<BenchVerteiler*>(modul.Add(&nlib::TypeOf<BenchVerteiler>()));
    if (!p || !nlib::TNLSuperValue::UpdateAll(&modul)) {
        state.SkipWithError("the new distributor did not validate");
        return;
    }
    if (!Change(modul, [&] { p->GetSVVerteilerTyp()->SetTypedValue(tdb40::TVerteilerTyp::vtEinkammer); })) {
        state.SkipWithError("the single-chamber distributor did not validate");
        return;
    }
    // The loop adds four sections to the one already there, 1 + 4 = 5. The count is checked as
    // well, because the later steps rely on exactly five.
    if (!Change(modul, [&] {
            for (int32_t i = 1; i < 5; ++i)
                p->InsertVerbindungAbschnitt(p->GetSVAbschnittList()->Count() - 1);
        })
        || p->GetAbschnittList()->GetAbschnittCount() != 5) {
        state.SkipWithError("the five sections did not validate");
        return;
    }
    if (!Change(modul, [&] {
            // Five sections with three positions each give 15 nozzles, all validated in a single
            // update.
            for (int32_t i = 0; i < p->GetAbschnittList()->GetAbschnittCount(); ++i)
                for (double x : {750.0, 1500.0, 2250.0}) {
                    auto* s = static_cast<Tk40Stutzen*>(
                        p->GetAbschnittList()->GetAbschnitt(i)->GetSVExtraList()->Add(&nlib::TypeOf<Tk40ExtraStutzen>()));
                    s->GetSVAbsX()->SetTypedValue(x);
                    s->GetSVAufsatzDurchm()->SetTypedValue(60);
                    s->GetSVVerteilerSeite()->SetTypedValue(nlib::TNLSide::Above);
                }
        })) {
        state.SkipWithError("the nozzles did not validate");
        return;
    }
    // Fetched once and kept across all changes: only the type value of this object is switched,
    // whereas the section insulations are looked up anew in each step.
    TK40VerIsolierung* iso = p->VerIsolierung();
    double seconds = 0;
    int64_t changes = 0;
    int64_t divisions = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!Change(modul, [&] { iso->SVIsolierungTyp()->SetTypedValue(tdb40::TIsolierungTyp::itMF100); })) {
            // SkipWithError does not leave the function by itself, so the return is needed to stop
            // the loop.
            state.SkipWithError("the change to mineral fibre was refused");
            return;
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++changes;
        state.PauseTiming();
        // Has to run before the change back, while the mineral-fibre section insulations still
        // exist. A section counts once if its division has at least one entry, so a step adds
        // between 0 and 5.
        for (int32_t i = 0; i < p->GetAbschnittList()->GetAbschnittCount(); ++i)
            if (auto* mf = dynamic_cast<Tk40MFIsoAbschn*>(p->GetAbschnittList()->GetAbschnitt(i)->GetIsoAbschn()))
                divisions += mf->SVAufteilung()->TypedValue().GetCount() > 0 ? 1 : 0;
        // Restores the starting point; otherwise the next step would set a type that is already
        // set and measure no real change.
        if (!Change(modul, [&] { iso->SVIsolierungTyp()->SetTypedValue(tdb40::TIsolierungTyp::itPU1); })) {
            state.SkipWithError("the change back to PU was refused");
            return;
        }
        state.ResumeTiming();
    }
    // Guards the divisions below against zero steps. For example, 0.6 s over 3 changes gives 200
    // ms_per_change, and 15 divisions over them give 5 divisions_per_change.
    if (changes > 0) {
        state.counters["ms_per_change"] = seconds * 1000.0 / double(changes);
        state.counters["divisions_per_change"] = double(divisions) / double(changes);
    }
}

BENCHMARK(BM_InsulationTypeChangesToMineralFibre)->Unit(benchmark::kMillisecond);

} // namespace

NL_REGISTER_CLASS(BenchModul, "K40MFIsoAbschnBench") {}
NL_REGISTER_CLASS(BenchEnde, "K40MFIsoAbschnBench") {}
NL_REGISTER_CLASS(BenchAbschnitt, "K40MFIsoAbschnBench") {}
NL_REGISTER_CLASS(BenchVerteiler, "K40MFIsoAbschnBench") {}

} // namespace k40::mfisoabschnbench
