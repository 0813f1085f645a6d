// The update check's network paths on the loopback interface.
//
// Goals: (a) Execute against a closed loopback port ends in under 0.5 s; (b) a 100 MB download
// from a loopback HTTPS server, with progress reports and the SHA-256 check, runs at 50 MB/s or
// more and grows the peak memory by less than 32 MB.
#include <benchmark/benchmark.h>

#include "UpdateTestSupport.h"

#include "nlib/app/NLibAppInit.h"
#include "nlib/app/TNLApplUpdateHandler.h"
#include "nlib/app/TNLApplication.h"
#include "nlib/app/TNLQtHttpClient.h"
#include "nlib/app/TNLUpdateVerifier.h"
#include "nlib/core/NLibInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/util/StartUp.h"
#include "nlib/util/TNLLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <string>

namespace {

using namespace nlib;

// A minimal application for the update handler. The closed-port benchmark builds a new one in each
// iteration, so the warnings it counts come from a single Execute.
class TBenchAppl : public TNLApplication {
public:
    explicit TBenchAppl(const QString& url)
    {
        SetApplName(QStringLiteral("Bench"));
        SetApplUpdateURL(url);
    }
    QString GetPipeName() const override { return QStringLiteral("kp7-bench-update"); }
};

/// A /proc/self/status field in KiB.
long StatusKiB(const char* field)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    // The colon makes the prefix test match the whole field name, not a longer one that starts
    // alike. std::stol then skips the blanks and stops at the unit: "VmRSS:   2048 kB" gives 2048.
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    return -1;
}

/// Starts the peak resident size anew at the current one.
void ResetPeak()
{
    std::ofstream out("/proc/self/clear_refs");
    // The value 5 makes Linux set VmHWM back to the current resident size. The stream is flushed
    // when it goes out of scope, so the reset is done before the caller reads VmRSS.
    out << "5";
}

void BM_ExecuteAgainstClosedPort(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv("KORPLAN7_DATA", dir.path().toLocal8Bit());
    TNLQtHttpClient client;
    // Declared after the client, so it is destroyed before the client it refers to.
    const ScopedSlot<INLHttpClient*> installed(HttpClientSlot(), &client);
    for (auto _ : state) {
        TBenchAppl appl(QStringLiteral("https://127.0.0.1:1"));
        TNLApplUpdateHandler handler;
        handler.Create(&appl);
        benchmark::DoNotOptimize(handler.Execute());
        if (appl.StartupWarning().Count() != 1)
            state.SkipWithError("no warning");
    }
}
BENCHMARK(BM_ExecuteAgainstClosedPort)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Download100MB(benchmark::State& state)
{
    constexpr int64_t kSize = 100 << 20;
    apptest::TLoopbackHttpsServer server;
    server.ServeGenerated(QStringLiteral("/pkg.deb"), kSize);
    // The digest below takes in this 1 MiB block 100 times. It matches the served body only while
    // GeneratedByte repeats with a period that divides 1 MiB, and kSize must stay a multiple of
    // the block size.
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (int i = 0; i < block.size(); ++i)
        block[i] = apptest::TLoopbackHttpsServer::GeneratedByte(i);
    TNLUpdateVerifier::TDigest digest;
    for (int64_t at = 0; at < kSize; at += block.size())
        digest.Add(block.constData(), block.size());
    const QByteArray expected = digest.HexResult();
    block.clear();
    TNLQtHttpClient client;
    client.AddTrustedCertificates(server.CertificatePem());
    const ScopedSlot<INLHttpClient*> installed(HttpClientSlot(), &client);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("pkg.deb"));
    long growth = 0;
    int64_t reports = 0;
    for (auto _ : state) {
        ResetPeak();
        // Read between the reset and the download, so that peak minus this value is the growth of
        // one run: 60,000 KiB before and a peak of 70,240 KiB give 10,240 KiB, reported as 10.
        const long before = StatusKiB("VmRSS");
        const auto result = TNLApplUpdateHandler::DownloadTo(server.Url(QStringLiteral("/pkg.deb")), target, expected, kSize,
                                                              [&](int64_t, int64_t) {
                                                                  ++reports;
                                                                  // The run must still end in Done, so false has to
                                                                  // mean that the download goes on.
                                                                  return false;
                                                              });
        growth = std::max(growth, StatusKiB("VmHWM") - before);
        if (result != TNLApplUpdateHandler::TDownloadResult::Done || QFile(target).size() != kSize)
            state.SkipWithError("download failed");
        QFile::remove(target);
    }
    state.SetBytesProcessed(state.iterations() * kSize);
    state.counters["peak_growth_MB"] = double(growth) / 1024.0;
    state.counters["progress_reports"] = double(reports) / double(state.iterations());
}
// Wall-clock time also covers waiting for the socket, which CPU time would leave out of the MB/s
// figure.
BENCHMARK(BM_Download100MB)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    static const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibAppStartUp};
    // The Qt application object above exists before the libraries start and outlives their
    // shutdown, which gets the same unit list.
    StartUpLibraries(units, nullptr);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ShutDownLibraries(units);
    return 0;
}
