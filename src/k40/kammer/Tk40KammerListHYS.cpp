/*
 * Makes a separator's list create separator chambers by default, while height, width and wall
 * thickness work as inherited.
 */
#include "k40/kammer/Tk40KammerListHYS.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace k40 {

const TypeInfo* Tk40KammerListHYS::DefaultChildClass() const { return &TypeOf<Tk40KammerHYS>(); }

NL_REGISTER_CLASS(Tk40KammerListHYS, "K40.KammerList.HYS") {}

void RegisterTypesOfTk40KammerListHYS() { TypeOf<Tk40KammerListHYS>(); }

} // namespace k40
