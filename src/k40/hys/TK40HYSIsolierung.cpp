#include "k40/hys/TK40HYSIsolierung.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

NL_REGISTER_CLASS(TK40HYSIsolierung, "K40.HYS.Isolierung") {}

void RegisterTypesOfTK40HYSIsolierung() { TypeOf<TK40HYSIsolierung>(); }

} // namespace k40
