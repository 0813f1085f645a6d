#include "tdb40/TDB40HYSDefGrp.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace tdb40 {

NL_REGISTER_CLASS(THYSDefGrp, "TDB40.HYSDefGrp") {}

void RegisterTypesOfTDB40HYSDefGrp()
{
    TypeOf<THYSDefGrp>();
}

} // namespace tdb40
