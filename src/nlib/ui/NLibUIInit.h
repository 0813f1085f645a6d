#pragma once

#include "nlib/util/StartUp.h"

namespace nlib {

/// The widget library's start-up unit (order and use: nlib/util/StartUp.h). No registry phase.
/// Init installs the plain Qt dialogs (TNLQtUserInterface) as the user interface when a
/// QApplication exists (without one the headless default stays); call after InitNLibGraphics.
/// Counts its calls, so that only the last ShutdownNLibUI restores the interface it replaced.
void InitNLibUI();
/// Safe to call when InitNLibUI was not called.
void ShutdownNLibUI();

inline constexpr TStartUpUnit kNLibUIStartUp{u"nlib_ui", nullptr, &InitNLibUI, &ShutdownNLibUI,
                                              u"nlib_app nlib_graphics"};

} // namespace nlib
