#pragma once

namespace nlib {

/// Brings up the process-wide state of the geometry and unit library (derived-unit table,
/// registrations of stored geometry records). Call after InitNLibCore.
void InitNLibMath();
void ShutdownNLibMath();

} // namespace nlib
