#pragma once

#include "nlib/util/StartUp.h"

namespace kp7 {

/// The headless application layer's start-up unit (order and use: nlib/util/StartUp.h).
/// The registry phase "kp7": the application's project data and product data. Runs once per
/// process, after RegisterK40; later calls do nothing.
void RegisterKP7();
/// Counts its calls, so that only the last ShutdownKP7 releases. Call after InitK40.
void InitKP7();
/// Empties the application layer's data. Safe to call when InitKP7 was not called.
void ShutdownKP7();

inline constexpr nlib::TStartUpUnit kKP7StartUp{u"kp7", &RegisterKP7, &InitKP7, &ShutdownKP7, u"k40"};

} // namespace kp7
