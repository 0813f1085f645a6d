#pragma once

#include "nlib/util/StartUp.h"

namespace nlib {

/// The 3-D binding's start-up unit (order and use: nlib/util/StartUp.h). The registry phase
/// "nlib_occ": the scene classes, whose factories make the nodes of AddNew. It brings nothing
/// up: TOCC makes the binding when the program asks for it. Its shutdown is ShutdownOcc
/// (nlib/occ/TOCC.h), for a binding still made at the end.
void RegisterNLibOcc();
void ShutdownNLibOcc();

inline constexpr TStartUpUnit kNLibOccStartUp{u"nlib_occ", &RegisterNLibOcc, nullptr, &ShutdownNLibOcc, u"nlib_math"};

} // namespace nlib
