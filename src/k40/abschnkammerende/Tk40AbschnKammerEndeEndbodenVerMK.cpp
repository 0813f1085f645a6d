#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenVerMK.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

NL_REGISTER_CLASS(Tk40AbschnKammerEndeEndbodenVerMK, "K40.AbschnKammerEnde.Endboden.Ver.MK") {}

void RegisterTypesOfTk40AbschnKammerEndeEndbodenVerMK() { TypeOf<Tk40AbschnKammerEndeEndbodenVerMK>(); }

} // namespace k40
