#include "tdb40/TDB40BauteilGrp.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace tdb40 {

NL_REGISTER_CLASS(TTDBBauteilGrp, "TDB40.BauteilGrp") {}

void RegisterTypesOfTDB40BauteilGrp()
{
    TypeOf<TTDBBauteilGrp>();
}

} // namespace tdb40
