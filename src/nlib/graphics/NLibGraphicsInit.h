#pragma once

#include "nlib/util/StartUp.h"

namespace nlib {

/// The graphics library's start-up unit (order and use: nlib/util/StartUp.h).
/// The registry phase "nlib_graphics": the style records, styles, style sheets, catalogue
/// sheets and the painter's view mode. Runs once per process, after RegisterNLibMath; later
/// calls do nothing.
void RegisterNLibGraphics();
/// Brings up the process-wide state: the text measurer (when a GUI application exists;
/// without one text widths are 0), then the catalogue style sheets and their registry. Call
/// after InitNLibMath, with the application object made; counts its calls, so that only the
/// last ShutdownNLibGraphics releases.
void InitNLibGraphics();
/// Frees the catalogue style sheets (the registry is emptied) and the text measurer. Safe to
/// call when InitNLibGraphics was not called.
void ShutdownNLibGraphics();

inline constexpr TStartUpUnit kNLibGraphicsStartUp{u"nlib_graphics", &RegisterNLibGraphics, &InitNLibGraphics,
                                                   &ShutdownNLibGraphics, u"nlib_math"};

} // namespace nlib
