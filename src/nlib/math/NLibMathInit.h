#pragma once

#include "nlib/util/StartUp.h"

namespace nlib {

/// The geometry and unit library's start-up unit (order and use: nlib/util/StartUp.h).
/// The registry phase "nlib_math": the stored geometry records and their values. Runs once per
/// process, after RegisterNLibCore; later calls do nothing.
void RegisterNLibMath();
/// Brings up the process-wide state: the table of derived units. Call after InitNLibCore;
/// counts its calls, so that only the last ShutdownNLibMath releases.
void InitNLibMath();
/// Releases the table of derived units. Safe to call when InitNLibMath was not called.
void ShutdownNLibMath();

inline constexpr TStartUpUnit kNLibMathStartUp{u"nlib_math", &RegisterNLibMath, &InitNLibMath, &ShutdownNLibMath,
                                                u"nlib_core"};

} // namespace nlib
