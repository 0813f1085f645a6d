#include "k40/abschnkammerende/Tk40AbschnKammerEndeWinkel.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

NL_REGISTER_CLASS(Tk40AbschnKammerEndeWinkel, "K40.AbschnKammerEnde.Winkel") {}

void RegisterTypesOfTk40AbschnKammerEndeWinkel() { TypeOf<Tk40AbschnKammerEndeWinkel>(); }

} // namespace k40
