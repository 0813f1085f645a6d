#include "k40/abschnitt/Tk40AbschnittItem.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

NL_REGISTER_CLASS(Tk40AbschnittItem, "K40.Abschnitt.Item") {}

void RegisterTypesOfTk40AbschnittItem() { TypeOf<Tk40AbschnittItem>(); }

} // namespace k40
