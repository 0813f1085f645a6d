// A project file of 20 distributor modules on the demo parts database, saved and opened
// through its document object (written to memory; opening reads, sets up and validates every
// module); and the model layer's start-up steps with the database load on a data folder of
// its own. Goals (Release): save and open each under 1 s, the steps under 2 s.
//
// The distributors are new ones with their default section: the sections' nozzle rows of the
// asked case (4 sections of 15 nozzles) are not built yet.
#include <benchmark/benchmark.h>

#include "k40/K40Init.h"
#include "k40/appl/Tk40Project.h"
#include "k40/appl/Tk40TDBData.h"
#include "kp7/appl/Tk40Application.h"
#include "kp7/data/KP7Init.h"
#include "kp7/data/TKP7FileHandler.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/ui/NLibUIInit.h"
#include "tdb40/TDB40Init.h"
#include "tdb40demo/TDB40Demo.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace kp7::filehandlerbench {

namespace {

constexpr int kModules = 20;

/// The libraries started once; the demo database written by its generator into a data
/// folder of the program's kind and loaded for the planning program.
struct TDemo {
    QTemporaryDir Dir;
    QString Appl;

    TDemo()
    {
        static const nlib::TStartUpUnit* const units[] = {
            &nlib::kNLibCoreStartUp, &nlib::kNLibMathStartUp, &nlib::kNLibAppStartUp, &nlib::kNLibGraphicsStartUp,
            &nlib::kNLibUIStartUp,   &nlib::kNLibOccStartUp,  &tdb40::kTDB40StartUp,  &k40::kK40StartUp,
            &kKP7StartUp};
        nlib::StartUpLibraries(units);
        qputenv("KORPLAN7_DATA", QFile::encodeName(Dir.path() + QStringLiteral("/common")));
        Appl = Dir.path() + QStringLiteral("/common/KORVA/KORplan7/7.0/");
        QDir().mkpath(Appl + QStringLiteral("Data"));
        QString message;
        QTextStream err(&message);
        if (tdb40demo::RunMakeDemoTDB({Appl + QStringLiteral("Data")}, tdb40demo::DemoTables(), err) != 0) {
            err.flush();
            std::fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
        k40::TK40ApplData::LocalPath = Appl;
        k40::TK40ApplData::LocalDataPath = Appl + QStringLiteral("Data/");
        k40::TK40ApplData::LoadTDBData(tdb40::TApplicationTyp::atKP7);
    }
};

TDemo& Demo()
{
    static TDemo demo;
    return demo;
}

std::unique_ptr<TKP7FileHandler> Project20()
{
    auto handler = std::make_unique<TKP7FileHandler>();
    for (int i = 0; i < kModules; ++i)
        handler->Insert(-1, tdb40::Tk40ProductTyp::Verteiler);
    return handler;
}

void SaveProject(benchmark::State& state)
{
    Demo();
    std::unique_ptr<TKP7FileHandler> handler = Project20();
    if (handler->GetCount() != kModules) {
        state.SkipWithError("the distributors were not made");
        return;
    }
    qint64 size = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        handler->WriteToStream(&buffer);
        size = buffer.size();
    }
    state.counters["bytes"] = double(size);
}

QByteArray Bytes20()
{
    std::unique_ptr<TKP7FileHandler> handler = Project20();
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    handler->WriteToStream(&buffer);
    return buffer.data();
}

/// Opening: the read, the set-up of every module (its update against the database) or both.
void OpenProject(benchmark::State& state, bool ARead, bool ASetup)
{
    Demo();
    QByteArray bytes = Bytes20();
    for (auto _ : state) {
        state.PauseTiming();
        auto opened = std::make_unique<TKP7FileHandler>();
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        if (!ARead)
            opened->ReadFromStream(&buffer);
        state.ResumeTiming();
        if (ARead)
            opened->ReadFromStream(&buffer);
        if (!ASetup)
            state.PauseTiming();
        opened->Setup();
        if (!ASetup)
            state.ResumeTiming();
        if (opened->GetCount() != kModules) {
            state.SkipWithError("the project did not open whole");
            return;
        }
        state.PauseTiming();
        opened.reset();
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(bytes.size());
}

/// The application as the program completes it for the steps: names and the database load.
class BenchApplication : public Tk40Application {
public:
    BenchApplication()
    {
        SetCompanyName(QStringLiteral("KORVA"));
        SetApplName(QStringLiteral("KORplan7"));
        SetVersionName(QStringLiteral("7.0"));
    }
    QString GetPipeName() const override { return QStringLiteral("KP7FileHandlerBench"); }
    void InitTDB40() override
    {
        Tk40Application::InitTDB40();
        k40::TK40ApplData::LoadTDBData(tdb40::TApplicationTyp::atKP7, &StartupWarning());
    }
};

void StartUpSteps(benchmark::State& state)
{
    Demo();
    for (auto _ : state) {
        BenchApplication appl;
        appl.DoInitialize();
        if (appl.StartupError().Count() != 0) {
            state.SkipWithError("a fatal step failed");
            return;
        }
        k40::TK40ApplData::OnGetSelection = nullptr;
        k40::TK40ApplData::OnSetSelection = nullptr;
    }
}

BENCHMARK(SaveProject)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenProject, ReadAndSetup, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenProject, ReadOnly, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenProject, SetupOnly, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK(StartUpSteps)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kp7::filehandlerbench
