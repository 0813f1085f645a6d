/*
 * Runs the registered benchmarks inside one QApplication, between the start and the stop of the
 * libraries when units are given.
 */
#include "QtWidgetsBench.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace kp7bench {

int RunWidgetBenchmarks(int argc, char** argv, std::span<const nlib::TStartUpUnit* const> units,
                        void (*registerOwnTypes)())
{
    ::benchmark::Initialize(&argc, argv);
    // Has to come before the QApplication, which chooses its platform plugin while it is
    // constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Without units registerOwnTypes is not called either.
    if (!units.empty())
        nlib::StartUpLibraries(units, registerOwnTypes);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    if (!units.empty())
        nlib::ShutDownLibraries(units);
    return 0;
}

} // namespace kp7bench
