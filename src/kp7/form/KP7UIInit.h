#pragma once

#include "nlib/util/StartUp.h"

namespace kp7 {

/// The program windows' start-up unit: registers the program's own classes that the framework
/// makes by name (the update handler) and gives the project file its main view.
void RegisterKP7UI();

inline constexpr nlib::TStartUpUnit kKP7UIStartUp{u"kp7_ui", &RegisterKP7UI, nullptr, nullptr, u"kp7 nlib_ui"};

} // namespace kp7
