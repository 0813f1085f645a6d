#pragma once

// The demo parts database as the model's benchmarks use it: written by its generator into a
// temporary folder, loaded with its query facade and entered for the planning program.

#include <QTemporaryDir>

namespace tdb40 {
class TTDB40;
}

namespace k40::bench {

struct TK40BenchDemo {
    QTemporaryDir Dir;
    tdb40::TTDB40* Tdb = nullptr;

    /// Aborts the benchmark program when the generator fails: nothing could be measured.
    TK40BenchDemo();
};

} // namespace k40::bench
