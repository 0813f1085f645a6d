#pragma once

#include "nlib/util/StartUp.h"

namespace nlib {

/// The start-up unit of the 3-D binding's widgets (order and use: nlib/util/StartUp.h). No
/// registry phase. Init makes the program's one display progress dialog when a QApplication
/// exists; Shutdown frees it. Counts its calls, like the other units.
void InitNLibOccUI();
/// Safe to call when InitNLibOccUI was not called.
void ShutdownNLibOccUI();

inline constexpr TStartUpUnit kNLibOccUIStartUp{u"nlib_occui", nullptr, &InitNLibOccUI, &ShutdownNLibOccUI,
                                                 u"nlib_occ nlib_ui"};

} // namespace nlib
