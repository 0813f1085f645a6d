#include "tdb40/TDB40VerteilerDefGrp.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace tdb40 {

NL_REGISTER_CLASS(TVerteilerDefGrp, "TDB40.VerteilerDefGrp") {}

void RegisterTypesOfTDB40VerteilerDefGrp()
{
    TypeOf<TVerteilerDefGrp>();
}

} // namespace tdb40
