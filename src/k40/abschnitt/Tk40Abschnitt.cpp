#include "k40/abschnitt/Tk40Abschnitt.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

bool Tk40Abschnitt::IterateStutzen(const Tk40StutzenMethod&) { return true; }

int32_t Tk40Abschnitt::GetStutzenCount(tdb40::Tk40StutzenListModes) { return 0; }

NL_REGISTER_CLASS(Tk40Abschnitt, "K40.Abschnitt") {}

void RegisterTypesOfTk40Abschnitt() { TypeOf<Tk40Abschnitt>(); }

} // namespace k40
