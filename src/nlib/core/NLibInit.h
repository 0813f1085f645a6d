#pragma once

namespace nlib {

/// Brings up the process-wide state of the base library (type registry, object creators,
/// value handler, number formats). The program and every test binary call it once, in layer
/// order, before any object is streamed or validated; nothing relies on static initialisers.
void InitNLibCore();
/// Releases what InitNLibCore set up. Safe to call when InitNLibCore was not called.
void ShutdownNLibCore();

} // namespace nlib
