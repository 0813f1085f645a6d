#pragma once

#include "nlib/util/StartUp.h"

namespace nlib {

/// The graphics library's start-up unit (order and use: nlib/util/StartUp.h).
/// The registry phase "nlib_graphics": the style records, styles and style sheets. Runs once
/// per process, after RegisterNLibMath; later calls do nothing.
void RegisterNLibGraphics();
/// Brings up the process-wide state: the text measurer (when a GUI application exists; without
/// one text widths are 0). Call after InitNLibMath, with the application object made; counts
/// its calls, so that only the last ShutdownNLibGraphics releases.
void InitNLibGraphics();
/// Releases what InitNLibGraphics made. Safe to call when InitNLibGraphics was not called.
void ShutdownNLibGraphics();

inline constexpr TStartUpUnit kNLibGraphicsStartUp{u"nlib_graphics", &RegisterNLibGraphics, &InitNLibGraphics,
                                                   &ShutdownNLibGraphics};

} // namespace nlib
