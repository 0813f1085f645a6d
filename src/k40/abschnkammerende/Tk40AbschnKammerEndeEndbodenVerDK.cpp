#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenVerDK.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

NL_REGISTER_CLASS(Tk40AbschnKammerEndeEndbodenVerDK, "K40.AbschnKammerEnde.Endboden.Ver.DK") {}

void RegisterTypesOfTk40AbschnKammerEndeEndbodenVerDK() { TypeOf<Tk40AbschnKammerEndeEndbodenVerDK>(); }

} // namespace k40
