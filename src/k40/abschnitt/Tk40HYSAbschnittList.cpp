/*
 * Registers the separator's section list class without registering fields or properties of its
 * own.
 */
#include "k40/abschnitt/Tk40HYSAbschnittList.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

NL_REGISTER_CLASS(Tk40HYSAbschnittList, "K40.Abschnitt.List.HYS") {}

void RegisterTypesOfTk40HYSAbschnittList() { TypeOf<Tk40HYSAbschnittList>(); }

} // namespace k40
