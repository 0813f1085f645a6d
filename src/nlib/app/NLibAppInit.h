#pragma once

#include "nlib/util/StartUp.h"

namespace nlib {

/// The application framework's start-up unit (order and use: nlib/util/StartUp.h).
/// The registry phase "nlib_app": settings, addresses and titles, document types, documents
/// and the file handler. Runs once per process, after
/// RegisterNLibMath; later calls do nothing.
void RegisterNLibApp();
/// Brings up the process-wide state: no application object, the headless user interface.
/// Call after InitNLibMath; counts its calls, so that only the last ShutdownNLibApp releases.
void InitNLibApp();
/// Forgets the application object and an installed user interface. Safe to call when
/// InitNLibApp was not called.
void ShutdownNLibApp();

inline constexpr TStartUpUnit kNLibAppStartUp{u"nlib_app", &RegisterNLibApp, &InitNLibApp, &ShutdownNLibApp,
                                               u"nlib_core nlib_math"};

} // namespace nlib
