#include "k40/stutzen/Tk40HYSAutoStutzen.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

NL_REGISTER_CLASS(Tk40HYSAutoStutzen, "K40.Stutzen.Absolut.Auto.HYS") {}
NL_REGISTER_CLASS(Tk40HYSFlanschAnschlussStutzen, "K40.Stutzen.Absolut.Auto.HYS.Anschluss") {}
NL_REGISTER_CLASS(Tk40HYSMuffeAnschlussStutzen, "K40.Stutzen.Absolut.Auto.HYS.Anschluss") {}
NL_REGISTER_CLASS(Tk40HYSEntleerungAutoStutzen, "K40.Stutzen.Absolut.Auto.HYS.Entleerung") {}
NL_REGISTER_CLASS(Tk40HYSEntlueftungAutoStutzen, "K40.Stutzen.Absolut.Auto.HYS.Entlueftung") {}
NL_REGISTER_CLASS(Tk40HYSReinigungsoeffnungAutoStutzen, "K40.Stutzen.Absolut.Auto.HYS.Reinigungsoeffnung") {}
NL_REGISTER_CLASS(Tk40HYSStandfussAutoStutzen, "K40.Stutzen.Absolut.Auto.HYS.Standfuss") {}
NL_REGISTER_CLASS(Tk40HYSTempFuehlerAutoStutzen, "K40.Stutzen.Absolut.Auto.HYS.TempFuehler") {}

void RegisterTypesOfTk40HYSAutoStutzen()
{
    TypeOf<Tk40HYSAutoStutzen>();
    TypeOf<Tk40HYSFlanschAnschlussStutzen>();
    TypeOf<Tk40HYSMuffeAnschlussStutzen>();
    TypeOf<Tk40HYSEntleerungAutoStutzen>();
    TypeOf<Tk40HYSEntlueftungAutoStutzen>();
    TypeOf<Tk40HYSReinigungsoeffnungAutoStutzen>();
    TypeOf<Tk40HYSStandfussAutoStutzen>();
    TypeOf<Tk40HYSTempFuehlerAutoStutzen>();
}

} // namespace k40
