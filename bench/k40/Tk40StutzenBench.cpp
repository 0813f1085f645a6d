// A row of 200 flanged nozzles (each with its end piece): a new nozzle inserted after the 100th
// and initialised from it in one change with its validation, and the row saved and read back
// through the plain object stream.
//
// Goals (Release): Init with its validation under 1 ms (ms_per_init), load under 20 ms
// (ms_per_load; ms_per_save beside it).
#include <benchmark/benchmark.h>

#include "k40/K40Init.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzen/Tk40ExtraStutzenList.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40Init.h"
#include "tdb40/types/TDB40SuperValues.h"

#include <QBuffer>

#include <chrono>
#include <memory>

namespace k40::stutzenbench {

namespace {

void StartUp()
{
    static const nlib::TStartUpUnit* const units[] = {&nlib::kNLibCoreStartUp,     &nlib::kNLibMathStartUp,
                                                       &nlib::kNLibAppStartUp,      &nlib::kNLibGraphicsStartUp,
                                                       &nlib::kNLibOccStartUp,      &tdb40::kTDB40StartUp,
                                                       &kK40StartUp};
    static const bool started = (nlib::StartUpLibraries(units), true);
    (void)started;
}

constexpr int kStutzen = 200;

/// The document whose links the rows' nozzles hold.
nlib::TNLOwner& Owner()
{
    static nlib::TNLOwner owner;
    return owner;
}

/// A row that is its own update root and keeps its links in the benchmark's document; it is
/// stored as the row it derives from.
class BenchRow : public Tk40VerExtraStutzenList {
public:
    BenchRow() : Tk40VerExtraStutzenList(nullptr) {}
    nlib::TNLCustomNode* GetOwner() const override { return &Owner(); }
};

/// The row validated once.
std::unique_ptr<BenchRow> MakeRow()
{
    auto row = std::make_unique<BenchRow>();
    nlib::TNLSuperValue::BeginUpdate(row.get());
    for (int i = 0; i < kStutzen; ++i) {
        auto* s = static_cast<Tk40Stutzen*>(row->Add());
        s->SVVerteilerSeite()->SetTypedValue(i % 2 ? nlib::TNLSide::Above : nlib::TNLSide::Under);
        s->SVStutzenTyp()->SetTypedValue(tdb40::TStutzenTyp::stFlansch);
        s->SVKammerIndex()->SetTypedValue(i % 3);
    }
    if (!nlib::TNLSuperValue::EndUpdate())
        return nullptr;
    return row;
}

void BM_StutzenInitAfterTheHundredth(benchmark::State& state)
{
    StartUp();
    auto row = MakeRow();
    if (!row) {
        state.SkipWithError("the row does not validate");
        return;
    }
    double seconds = 0;
    long long inits = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        nlib::TNLSuperValue::BeginUpdate(row.get());
        auto* neu = static_cast<Tk40Stutzen*>(row->Insert(100, &nlib::TypeOf<Tk40VerExtraStutzen>()));
        neu->Init(row->GetListItem(99));
        const bool ok = nlib::TNLSuperValue::EndUpdate();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++inits;
        if (!ok) {
            state.SkipWithError("Init does not validate");
            return;
        }
        state.PauseTiming();
        row->Delete(100);
        state.ResumeTiming();
    }
    state.counters["ms_per_init"] = seconds * 1000 / double(inits);
}
BENCHMARK(BM_StutzenInitAfterTheHundredth)->Unit(benchmark::kMillisecond);

// What any change of the row costs before Init adds to it: a bracket that sets nothing still
// prepares, validates and commits every value of the 200 nozzles.
void BM_StutzenEmptyChange(benchmark::State& state)
{
    StartUp();
    auto row = MakeRow();
    if (!row) {
        state.SkipWithError("the row does not validate");
        return;
    }
    for (auto _ : state) {
        nlib::TNLSuperValue::BeginUpdate(row.get());
        benchmark::DoNotOptimize(nlib::TNLSuperValue::EndUpdate());
    }
}
BENCHMARK(BM_StutzenEmptyChange)->Unit(benchmark::kMillisecond);

void BM_StutzenSaveAndLoad(benchmark::State& state)
{
    StartUp();
    auto row = MakeRow();
    if (!row) {
        state.SkipWithError("the row does not validate");
        return;
    }
    double saveSeconds = 0;
    double loadSeconds = 0;
    long long runs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        QBuffer out;
        out.open(QIODevice::ReadWrite);
        nlib::TNLBinWriter writer(&out);
        writer.Save(row.get());
        saveSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        start = std::chrono::steady_clock::now();
        QBuffer in;
        in.setData(out.data());
        in.open(QIODevice::ReadOnly);
        nlib::TNLBinReader reader(&in);
        nlib::TObject* loaded = nullptr;
        reader.Load(loaded, &Owner());
        loadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++runs;
        auto* list = dynamic_cast<Tk40StutzenList*>(loaded);
        const bool complete = list && list->GetCount() == kStutzen;
        delete loaded;
        if (!complete) {
            state.SkipWithError("the row does not read back");
            return;
        }
    }
    state.counters["ms_per_save"] = saveSeconds * 1000 / double(runs);
    state.counters["ms_per_load"] = loadSeconds * 1000 / double(runs);
}
BENCHMARK(BM_StutzenSaveAndLoad)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace k40::stutzenbench
