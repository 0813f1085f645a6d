#pragma once

// The main of the benchmark programs with widgets: the benchmark library takes its flags first,
// the offscreen platform serves unless the caller names one, and the given libraries start
// after the application and stop before it.

#include "nlib/util/StartUp.h"

#include <span>

namespace kp7bench {

int RunWidgetBenchmarks(int argc, char** argv, std::span<const nlib::TStartUpUnit* const> units = {},
                        void (*registerOwnTypes)() = nullptr);

} // namespace kp7bench
