// A project file of 20 distributor modules, each of 4 sections of 15 upper nozzles, on the demo
// parts database, as a user meets it: saved and opened through its document object (written to
// memory; opening reads, sets up and validates every module) and through the document and its
// file, one field edit of a nozzle through the open document, which records its undo state,
// and the undo state alone; and the model layer's start-up steps with the database load on a
// data folder of its own.
// Goals (Release): opening under 1 s, saving under 0.5 s, the field edit with its undo state
// under 100 ms; the steps under 2 s.
#include <benchmark/benchmark.h>

#include "../KP7PlannedModul.h"

#include "k40/K40Init.h"
#include "k40/appl/Tk40Project.h"
#include "k40/appl/Tk40TDBData.h"
#include "kp7/appl/Tk40Application.h"
#include "kp7/data/TKP7FileHandler.h"
#include "kp7/doc/KP7Init.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/app/TNLFileHandler.h"
#include "nlib/app/TNLFileItem.h"
#include "nlib/app/TNLStreamHistory.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/TNLRecordCache.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/ui/NLibUIInit.h"
#include "tdb40/TDB40Init.h"
#include "tdb40demo/TDB40Demo.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

constexpr int kSections = 4;
constexpr int kStutzen = 15;

/// The project written once per program: one module planned, the others pasted from it as a
/// planner copies a manifold.
const QByteArray& Bytes20()
{
    static const QByteArray bytes = [] {
        Demo();
        QBuffer clipboard;
        clipboard.open(QIODevice::ReadWrite);
        k40::TK40ApplData::ClipBoard = &clipboard;
        QByteArray written;
        {
            TKP7FileHandler handler;
            handler.Insert(-1, tdb40::Tk40ProductTyp::Verteiler);
            if (handler.GetCount() == 1 && bench::PlanVerteiler(handler.Project()->GetModul(0), kSections, kStutzen)) {
                handler.Copy(0);
                for (int i = 1; i < kModules; ++i)
                    handler.Paste(i);
            }
            if (handler.GetCount() == kModules) {
                QBuffer buffer;
                buffer.open(QIODevice::ReadWrite);
                handler.WriteToStream(&buffer);
                written = buffer.data();
            }
        }
        k40::TK40ApplData::ClipBoard = nullptr;
        return written;
    }();
    return bytes;
}

/// The project read from its bytes and set up.
std::unique_ptr<TKP7FileHandler> Project20()
{
    auto handler = std::make_unique<TKP7FileHandler>();
    if (Bytes20().isEmpty())
        return handler;
    QBuffer buffer;
    buffer.setData(Bytes20());
    buffer.open(QIODevice::ReadOnly);
    handler->ReadFromStream(&buffer);
    handler->Setup();
    return handler;
}

/// Saving to memory again and again: every module's record is taken over from the write
/// before. With `AWhole` the records are dropped before each write, so that every module is
/// written anew, as the first write after opening does.
void SaveProjectToMemory(benchmark::State& state, bool AWhole)
{
    std::unique_ptr<TKP7FileHandler> handler = Project20();
    if (handler->GetCount() != kModules) {
        state.SkipWithError("the distributors were not made");
        return;
    }
    qint64 size = 0;
    for (auto _ : state) {
        if (AWhole)
            handler->RecordCache().Clear();
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        handler->WriteToStream(&buffer);
        size = buffer.size();
    }
    state.counters["bytes"] = double(size);
}

void SaveProject(benchmark::State& state) { SaveProjectToMemory(state, false); }
void SaveProjectWhole(benchmark::State& state) { SaveProjectToMemory(state, true); }

/// Opening: the read, the set-up of every module (its update against the database) or both.
void OpenProject(benchmark::State& state, bool ARead, bool ASetup)
{
    QByteArray bytes = Bytes20();
    if (bytes.isEmpty()) {
        state.SkipWithError("the distributors were not made");
        return;
    }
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

/// The project open as a document of the program's type (its events, no safety copy).
struct TOpenDocument {
    nlib::TNLFileHandler Docs;
    TKP7FileEvents Events;
    nlib::TNLFileItem* Item = nullptr;
    TKP7FileHandler* Handler = nullptr;

    TOpenDocument()
    {
        Docs.MaxUndoCount = 20;
        nlib::TNLFileClass* fileClass = Docs.RegisterFileClass(
            QStringLiteral("KORplan7"), QStringLiteral("neue KORplan7 Datei"), QStringLiteral("*.kp7"), nullptr,
            nullptr,
            {nlib::TNLFileClassOption::foNew, nlib::TNLFileClassOption::foOpen, nlib::TNLFileClassOption::foSave,
             nlib::TNLFileClassOption::foClose});
        Events.Bind(fileClass);
        Item = Docs.New(fileClass);
        Handler = Item ? dynamic_cast<TKP7FileHandler*>(Item->Data()) : nullptr;
        if (!Handler || Bytes20().isEmpty())
            return;
        QBuffer buffer;
        buffer.setData(Bytes20());
        buffer.open(QIODevice::ReadOnly);
        Handler->ReadFromStream(&buffer);
        Handler->Setup();
    }
    ~TOpenDocument() { Docs.DeleteAll(); }
};

/// One field edit in the tenth module as the planner makes it: a nozzle's target distance, taken
/// as one change of the model; the open document records its undo state at the change's end.
void FieldEditWithUndoState(benchmark::State& state)
{
    Demo();
    TOpenDocument doc;
    if (!doc.Handler || doc.Handler->GetCount() != kModules) {
        state.SkipWithError("the project did not open whole");
        return;
    }
    k40::Tk40Modul* modul = doc.Handler->Project()->GetModul(kModules / 2);
    auto* verteiler = dynamic_cast<k40::Tk40Verteiler*>(modul->Product());
    auto* a = verteiler ? dynamic_cast<k40::Tk40VerAbschnitt*>(verteiler->GetAbschnittList()->GetAbschnitt(1)) : nullptr;
    auto* nozzle = a ? dynamic_cast<k40::Tk40AbstStutzen*>(a->GetSVPrimaryList()->List()->GetItem(3)) : nullptr;
    if (!nozzle) {
        state.SkipWithError("no nozzle to edit");
        return;
    }
    const double distances[2] = {nozzle->SVSollAbstand()->TypedValue() + 10, nozzle->SVSollAbstand()->TypedValue()};
    int64_t edits = 0;
    // The first change after opening records the present state only; from the second on each
    // change records one more undo step, as in the loop.
    doc.Item->AddHistory();
    for (auto _ : state) {
        nlib::TNLSuperValue::BeginUpdate(modul);
        nozzle->SVSollAbstand()->SetTypedValue(distances[edits % 2]);
        if (!nlib::TNLSuperValue::EndUpdate() || nozzle->SVSollAbstand()->TypedValue() != distances[edits % 2]) {
            state.SkipWithError("the edit was refused");
            return;
        }
        ++edits;
    }
    if (!doc.Item->CanUndo())
        state.SkipWithError("no undo state was recorded");
    const QByteArray* last = doc.Item->History().NextUndo();
    state.counters["bytes"] = last ? double(last->size()) : 0.0;
    // Of the modules of the last undo state, how many were taken over from the state before.
    state.counters["reused"] = doc.Handler->RecordCache().Reused();
}

/// The undo state alone: the document written into memory and handed to the history.
void UndoState(benchmark::State& state)
{
    Demo();
    TOpenDocument doc;
    if (!doc.Handler || doc.Handler->GetCount() != kModules) {
        state.SkipWithError("the project did not open whole");
        return;
    }
    for (auto _ : state)
        doc.Item->AddHistory();
    const QByteArray* last = doc.Item->History().NextUndo();
    state.counters["bytes"] = last ? double(last->size()) : 0.0;
    state.counters["reused"] = doc.Handler->RecordCache().Reused();
}

/// Saving and opening as the user does, through the document and its file: the project written
/// into a file of its own folder (replaced whole, the old file kept until the new one is
/// complete), and the file opened by the document handler (read, set up, validated).
void SaveProjectToFile(benchmark::State& state)
{
    Demo();
    TOpenDocument doc;
    QTemporaryDir dir;
    if (!doc.Handler || doc.Handler->GetCount() != kModules || !dir.isValid()) {
        state.SkipWithError("the project did not open whole");
        return;
    }
    const QString fileName = dir.filePath(QStringLiteral("Anlage.kp7"));
    for (auto _ : state)
        doc.Item->Save(fileName);
    state.counters["bytes"] = double(QFileInfo(fileName).size());
}

void OpenProjectFromFile(benchmark::State& state)
{
    Demo();
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("Anlage.kp7"));
    {
        TOpenDocument doc;
        if (!doc.Handler || doc.Handler->GetCount() != kModules || !dir.isValid()) {
            state.SkipWithError("the project did not open whole");
            return;
        }
        doc.Item->Save(fileName);
    }
    TOpenDocument docs;
    for (auto _ : state) {
        nlib::TNLFileItem* item = docs.Docs.Open(fileName);
        auto* handler = item ? dynamic_cast<TKP7FileHandler*>(item->Data()) : nullptr;
        if (!handler || handler->GetCount() != kModules) {
            state.SkipWithError("the file did not open whole");
            return;
        }
        state.PauseTiming();
        docs.Docs.Close(item);
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(QFileInfo(fileName).size());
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
BENCHMARK(SaveProjectWhole)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenProject, ReadAndSetup, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenProject, ReadOnly, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenProject, SetupOnly, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveProjectToFile)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenProjectFromFile)->Unit(benchmark::kMillisecond);
BENCHMARK(FieldEditWithUndoState)->Unit(benchmark::kMillisecond);
BENCHMARK(UndoState)->Unit(benchmark::kMillisecond);
BENCHMARK(StartUpSteps)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace kp7::filehandlerbench
