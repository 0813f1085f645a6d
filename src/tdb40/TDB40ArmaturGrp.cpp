#include "tdb40/TDB40ArmaturGrp.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace tdb40 {

NL_REGISTER_CLASS(TTDB40ArmaturGrp, "TDB40.ArmaturGrp") {}

void RegisterTypesOfTDB40ArmaturGrp()
{
    TypeOf<TTDB40ArmaturGrp>();
}

} // namespace tdb40
