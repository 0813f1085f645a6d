#pragma once

#include "nlib/util/StartUp.h"

namespace k40 {

/// The planning model's start-up unit (order and use: nlib/util/StartUp.h).
/// The registry phase "k40": the model's nodes, values, lists and records. Runs once per
/// process, after RegisterTDB40 and RegisterNLibApp; later calls do nothing.
void RegisterK40();
/// Brings up the model's process-wide state: the application data, empty. Call after InitTDB40; counts its calls, so that only the last ShutdownK40
/// releases.
void InitK40();
/// Empties the application data, freeing the loaded databases. Safe to call when InitK40 was
/// not called.
void ShutdownK40();

inline constexpr nlib::TStartUpUnit kK40StartUp{u"k40", &RegisterK40, &InitK40, &ShutdownK40, u"tdb40 nlib_app"};

} // namespace k40
