#pragma once

#include "nlib/util/StartUp.h"

namespace nlib {

/// The 3-D binding's start-up unit (order and use: nlib/util/StartUp.h). It registers no types
/// and brings nothing up: TOCC makes the binding when the program asks for it. Its shutdown is
/// ShutdownOcc (nlib/occ/TOCC.h), for a binding still made at the end.
void ShutdownNLibOcc();

inline constexpr TStartUpUnit kNLibOccStartUp{u"nlib_occ", nullptr, nullptr, &ShutdownNLibOcc};

} // namespace nlib
