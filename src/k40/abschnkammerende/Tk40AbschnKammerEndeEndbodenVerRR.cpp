#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenVerRR.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

NL_REGISTER_CLASS(Tk40AbschnKammerEndeEndbodenVerRR, "K40.AbschnKammerEnde.Endboden.Ver.RR") {}

void RegisterTypesOfTk40AbschnKammerEndeEndbodenVerRR() { TypeOf<Tk40AbschnKammerEndeEndbodenVerRR>(); }

} // namespace k40
