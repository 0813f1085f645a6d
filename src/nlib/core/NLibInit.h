#pragma once

#include "nlib/util/StartUp.h"

namespace nlib {

/// The base library's start-up unit (order and use: nlib/util/StartUp.h).
/// The registry phase "nlib_core": every type of the object model and the streams. Runs once
/// per process; later calls do nothing.
void RegisterNLibCore();
/// Brings up the process-wide state, in this order: the clipboard format of object streams,
/// the object creators (custom objects, nodes, values, common links), the value handler.
/// Needs RegisterNLibCore; counts its calls, so that only the last ShutdownNLibCore releases.
void InitNLibCore();
/// Releases what InitNLibCore set up (the value handler; the object creators stay). Safe to
/// call when InitNLibCore was not called.
void ShutdownNLibCore();

/// The value handler's state when it does not rest: an update open, a root bound, disabled or
/// gone; empty when it rests.
QString NLibCoreBusy();

inline constexpr TStartUpUnit kNLibCoreStartUp{u"nlib_core", &RegisterNLibCore, &InitNLibCore, &ShutdownNLibCore,
                                               nullptr, &NLibCoreBusy};

} // namespace nlib
