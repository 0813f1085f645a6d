/*
 * Registers the separator's polyurethane section class by name, adding no fields or properties.
 */
#include "k40/isolierung/Tk40HYSPUIsoAbschn.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

NL_REGISTER_CLASS(Tk40HYSPUIsoAbschn, "K40.HYS.IsoAbschn") {}

void RegisterTypesOfTk40HYSPUIsoAbschn() { TypeOf<Tk40HYSPUIsoAbschn>(); }

} // namespace k40
