#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace tdb40 {

NL_REGISTER_CLASS(TAutoStutzenDefGrp, "TDB40.Product.Def.AutoStutzen") {}

void RegisterTypesOfTDB40ProductDefAutoStutzen() { TypeOf<TAutoStutzenDefGrp>(); }

} // namespace tdb40
