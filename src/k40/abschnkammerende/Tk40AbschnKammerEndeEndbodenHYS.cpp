#include "k40/abschnkammerende/Tk40AbschnKammerEndeEndbodenHYS.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

NL_REGISTER_CLASS(Tk40AbschnKammerEndeEndbodenHYS, "K40.AbschnKammerEnde.Endboden.HYS") {}
NL_REGISTER_CLASS(Tk40AbschnKammerEndeEndbodenHYSKlein, "K40.AbschnKammerEnde.Endboden.HYS") {}
NL_REGISTER_CLASS(Tk40AbschnKammerEndeEndbodenHYSVierkant, "K40.AbschnKammerEnde.Endboden.HYS") {}
NL_REGISTER_CLASS(Tk40AbschnKammerEndeEndbodenHYSRund, "K40.AbschnKammerEnde.Endboden.HYS") {}

void RegisterTypesOfTk40AbschnKammerEndeEndbodenHYS()
{
    TypeOf<Tk40AbschnKammerEndeEndbodenHYS>();
    TypeOf<Tk40AbschnKammerEndeEndbodenHYSKlein>();
    TypeOf<Tk40AbschnKammerEndeEndbodenHYSVierkant>();
    TypeOf<Tk40AbschnKammerEndeEndbodenHYSRund>();
}

} // namespace k40
