#include "k40/abschnkammer/Tk40AbschnKammerList.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"

using namespace nlib;

namespace k40 {

const TypeInfo* Tk40AbschnKammerList::DefaultChildClass() const { return &TypeOf<Tk40AbschnKammer>(); }

} // namespace k40

NL_INSTANTIATE_LIST_NODE(k40::Tk40AbschnKammer)

namespace k40 {

NL_REGISTER_CLASS(Tk40AbschnKammerList, "K40.AbschnKammerList") {}

void RegisterTypesOfTk40AbschnKammerList() { TypeOf<Tk40AbschnKammerList>(); }

} // namespace k40
