#pragma once

namespace nlib {

/// The application framework's types (settings, addresses, titles) in the registry phase
/// "nlib_app". Run once, after the lower libraries' phases.
void RegisterNLibAppTypes();
/// Brings up the process-wide state of the application framework: its registrations, no
/// application object, the headless user interface. Call after InitNLibMath; counted, so the
/// program and test binaries may call it more than once.
void InitNLibApp();
/// Releases what InitNLibApp set up. Safe to call when InitNLibApp was not called.
void ShutdownNLibApp();

} // namespace nlib
