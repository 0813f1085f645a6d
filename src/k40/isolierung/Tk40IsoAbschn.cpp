#include "k40/isolierung/Tk40IsoAbschn.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40IsoAbschn)

using namespace nlib;

namespace k40 {

NL_REGISTER_CLASS(Tk40IsoAbschn, "K40.Isolierung.Abschnitt") {}
NL_REGISTER_CLASS(Tk40StdIsoAbschn, "K40.Isolierung.Abschnitt") {}
NL_REGISTER_CLASS(Tk40VerPUIsoAbschn, "K40.Isolierung.Abschnitt.Verteiler.PU") {}
NL_REGISTER_CLASS(Tk40VerMFIsoAbschn, "K40.Isolierung.Abschnitt.Verteiler.MF") {}
NL_REGISTER_CLASS(Tk40HYSPUIsoAbschn, "K40.Isolierung.Abschnitt.HYS.PU") {}
NL_REGISTER_CLASS(Tk40HYSMFIsoAbschn, "K40.Isolierung.Abschnitt.HYS.MF") {}

void RegisterTypesOfTk40IsoAbschn()
{
    TypeOf<Tk40IsoAbschn>();
    TypeOf<Tk40StdIsoAbschn>();
    TypeOf<Tk40VerPUIsoAbschn>();
    TypeOf<Tk40VerMFIsoAbschn>();
    TypeOf<Tk40HYSPUIsoAbschn>();
    TypeOf<Tk40HYSMFIsoAbschn>();
    TypeOf<TSVIsoAbschn>();
}

} // namespace k40
