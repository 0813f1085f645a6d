/*
 * Registers the separator's mineral-fibre section class by name, adding no fields or properties.
 */
#include "k40/isolierung/Tk40HYSMFIsoAbschn.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

NL_REGISTER_CLASS(Tk40HYSMFIsoAbschn, "K40.HYS.IsoAbschn") {}

void RegisterTypesOfTk40HYSMFIsoAbschn() { TypeOf<Tk40HYSMFIsoAbschn>(); }

} // namespace k40
