#pragma once

#include "nlib/util/StartUp.h"

namespace tdb40 {

/// The parts-database library's start-up unit (order and use: nlib/util/StartUp.h).
/// The registry phase "tdb40": the database and model enumerations, sets, value kinds and
/// records, the basic data and the sampled functions. Its types stand on the base and
/// geometry libraries only: runs once per process, after RegisterNLibMath; later calls do
/// nothing.
void RegisterTDB40();
/// Brings up the library's process-wide state (none beyond its registrations yet). Call after
/// InitNLibMath; counts its calls, so that only the last ShutdownTDB40 releases.
void InitTDB40();
/// Releases what InitTDB40 made. Safe to call when InitTDB40 was not called.
void ShutdownTDB40();

inline constexpr nlib::TStartUpUnit kTDB40StartUp{u"tdb40", &RegisterTDB40, &InitTDB40, &ShutdownTDB40,
                                                   u"nlib_graphics nlib_occ"};

} // namespace tdb40
