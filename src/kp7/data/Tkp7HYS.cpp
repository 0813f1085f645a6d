/*
 * Registers the hydraulic separator class as "KP7.HYS", adding no behaviour.
 */
#include "kp7/data/Tkp7HYS.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace kp7 {

NL_REGISTER_CLASS(Tkp7HYS, "KP7.HYS") {}

void RegisterTypesOfTkp7HYS() { TypeOf<Tkp7HYS>(); }

} // namespace kp7
