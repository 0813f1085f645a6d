// The parts-database document at a realistic size (the tests' builder scaled up: 100,000
// DATANORM articles with three-line long texts, 300 dimensions, 40 materials, full parameter and
// pre-calculation trees with 20 samples per function, 5 saw entries x 4 tables x 40 rows per
// material): saving plainly and compressed, LoadTDB40 of either file (read, header checks, load,
// Setup), zlib's inflate of the compressed content alone, and ProvideTDB for the planning
// program.
//
// Goals (Release): LoadTDB40 with Setup at least 100 MB/s of the plain file and under 2 s; the
// compressed load no slower than the plain load plus 1.5 x the inflate of the same bytes;
// ProvideTDB under 2 s. Each run reports the file sizes and the peak resident memory of the
// process during the benchmark (peak_MB, after a reset of the high-water mark) beside what was
// resident when it started (resident_at_start_MB: the built document and the program).
#include <benchmark/benchmark.h>

#include "nlib/core/NLibInit.h"
#include "nlib/core/TNLBinIOSystemHeader.h"
#include "nlib/core/TNLIO.h"
#include "nlib/core/TNLZBinReader.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "tdb40/TDB40Builder.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Init.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <malloc.h>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace tdb40::filebench {

namespace {

void StartUp()
{
    static const nlib::TStartUpUnit* const units[] = {&nlib::kNLibCoreStartUp, &nlib::kNLibMathStartUp,
                                                       &nlib::kNLibGraphicsStartUp, &nlib::kNLibOccStartUp,
                                                       &kTDB40StartUp};
    static const bool started = (nlib::StartUpLibraries(units, nullptr), true);
    (void)started;
}

/// A line of /proc/self/status ("VmHWM:", "VmRSS:") in MB.
double StatusMB(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string k(key);
    while (std::getline(status, line))
        if (line.rfind(k, 0) == 0)
            return std::atof(line.c_str() + k.size()) / 1024.0;
    return 0;
}

double PeakMemoryMB() { return StatusMB("VmHWM:"); }

/// What is resident when a benchmark starts (the built document among it).
double g_residentAtStart = 0;

/// The high-water mark of the resident memory starts again from what is resident now, after
/// the freed memory went back to the system (else it stays resident and hides the peak).
void ResetPeakMemory()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    g_residentAtStart = StatusMB("VmRSS:");
}

/// The realistic document and its two files, made once.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<TTDB40> tdb = std::make_unique<TTDB40>();
    QString plainFile;
    QString packedFile;
    qint64 plainSize = 0;
    qint64 packedSize = 0;

    Fixture()
    {
        test::BuildTDB40(*tdb, test::RealisticBuildSize(), dir.path());
        plainFile = dir.filePath(u"TDB40.tdb"_s);
        packedFile = dir.filePath(u"TDB40z.tdb"_s);
        nlib::TNLIO::Save(plainFile, tdb.get(), nlib::TNLStreamTyp::Bin);
        nlib::TNLIO::Save(packedFile, tdb.get(), nlib::TNLStreamTyp::ZBin);
        plainSize = QFileInfo(plainFile).size();
        packedSize = QFileInfo(packedFile).size();
    }
};

Fixture& Data()
{
    StartUp();
    static Fixture fixture;
    return fixture;
}

void Sizes(benchmark::State& state, const Fixture& f)
{
    state.counters["plain_MB"] = double(f.plainSize) / 1e6;
    state.counters["compressed_MB"] = double(f.packedSize) / 1e6;
    state.counters["peak_MB"] = PeakMemoryMB();
    state.counters["resident_at_start_MB"] = g_residentAtStart;
}

void Save(benchmark::State& state, nlib::TNLStreamTyp typ)
{
    Fixture& f = Data();
    ResetPeakMemory();
    for (auto _ : state) {
        QBuffer memory;
        memory.open(QIODevice::ReadWrite);
        nlib::TNLIO::Save(&memory, f.tdb.get(), typ);
        benchmark::DoNotOptimize(memory.size());
    }
    state.SetBytesProcessed(state.iterations() * f.plainSize);
    Sizes(state, f);
}

void SavePlain(benchmark::State& state) { Save(state, nlib::TNLStreamTyp::Bin); }
void SaveCompressed(benchmark::State& state) { Save(state, nlib::TNLStreamTyp::ZBin); }
BENCHMARK(SavePlain)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveCompressed)->Unit(benchmark::kMillisecond);

void Load(benchmark::State& state, bool compressed, bool cold)
{
    Fixture& f = Data();
    ResetPeakMemory();
    for (auto _ : state) {
        std::unique_ptr<TTDB40> loaded = LoadTDB40(QString(), compressed ? f.packedFile : f.plainFile);
        benchmark::DoNotOptimize(loaded->Revision());
        state.PauseTiming();
        loaded.reset();
        // As in a program just started: the memory the load takes is new to the process.
        if (cold)
            malloc_trim(0);
        state.ResumeTiming();
    }
    // By the plain bytes in either case: the goal is a rate of the plain file.
    state.SetBytesProcessed(state.iterations() * f.plainSize);
    Sizes(state, f);
}

void LoadTDB40Plain(benchmark::State& state) { Load(state, false, false); }
void LoadTDB40Compressed(benchmark::State& state) { Load(state, true, false); }
void LoadTDB40PlainCold(benchmark::State& state) { Load(state, false, true); }
void LoadTDB40CompressedCold(benchmark::State& state) { Load(state, true, true); }
BENCHMARK(LoadTDB40Plain)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadTDB40Compressed)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadTDB40PlainCold)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadTDB40CompressedCold)->Unit(benchmark::kMillisecond);

/// zlib's inflate of the compressed file's content alone, from memory.
void InflateOnly(benchmark::State& state)
{
    Fixture& f = Data();
    QFile file(f.packedFile);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    QByteArray bytes = file.readAll();
    ResetPeakMemory();
    for (auto _ : state) {
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        in.seek(6 + nlib::TNLBinIOSystemHeader::Size);
        nlib::TNLZBinReader reader(&in);
        benchmark::DoNotOptimize(reader.Inflate(&in, nlib::TNLZBinReader::DefaultMaxInflatedSize).size());
    }
    state.SetBytesProcessed(state.iterations() * f.plainSize);
    Sizes(state, f);
}
BENCHMARK(InflateOnly)->Unit(benchmark::kMillisecond);

void ProvideTDBForKORplan(benchmark::State& state)
{
    Fixture& f = Data();
    ResetPeakMemory();
    for (auto _ : state) {
        std::unique_ptr<TTDB40> copy = f.tdb->ProvideTDB(TApplicationTyp::atKP7);
        benchmark::DoNotOptimize(copy->Revision());
        state.PauseTiming();
        copy.reset();
        state.ResumeTiming();
    }
    Sizes(state, f);
}
BENCHMARK(ProvideTDBForKORplan)->Unit(benchmark::kMillisecond);

/// LoadTDB40 in a program just started, as the planning program loads its database: this
/// program again with "--load-once", which loads the file once and reports the time of the
/// load and its peak resident memory.
void LoadFresh(benchmark::State& state, bool compressed)
{
    Fixture& f = Data();
    double peak = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {u"--load-once"_s, compressed ? f.packedFile : f.plainFile});
        if (!child.waitForFinished(120000) || child.exitCode() != 0)
            std::abort();
        const QList<QByteArray> out = child.readAllStandardOutput().trimmed().split(' ');
        if (out.size() != 2)
            std::abort();
        state.SetIterationTime(out[0].toDouble());
        peak = std::max(peak, out[1].toDouble());
    }
    state.SetBytesProcessed(state.iterations() * f.plainSize);
    state.counters["plain_MB"] = double(f.plainSize) / 1e6;
    state.counters["compressed_MB"] = double(f.packedSize) / 1e6;
    state.counters["peak_MB"] = peak;
}

void LoadTDB40PlainFreshProcess(benchmark::State& state) { LoadFresh(state, false); }
void LoadTDB40CompressedFreshProcess(benchmark::State& state) { LoadFresh(state, true); }
BENCHMARK(LoadTDB40PlainFreshProcess)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(LoadTDB40CompressedFreshProcess)->Unit(benchmark::kMillisecond)->UseManualTime();

/// The child of LoadFresh: "<seconds> <peak MB>" of one LoadTDB40.
int LoadOnce(const QString& fileName)
{
    StartUp();
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<TTDB40> loaded = LoadTDB40(QString(), fileName);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    std::printf("%.6f %.1f\n", seconds, PeakMemoryMB());
    return loaded->Revision() >= 0 ? 0 : 1;
}

} // namespace

} // namespace tdb40::filebench

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--load-once") == 0)
        return tdb40::filebench::LoadOnce(QString::fromLocal8Bit(argv[2]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
