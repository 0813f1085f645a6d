#include "tdb40/productdef/TDB40ProductDefKammerList.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace tdb40 {

NL_REGISTER_CLASS(TKammerListDefLinkGrp, "TDB40.Product.Def.Kammer") {}
NL_REGISTER_CLASS(TKammerListDefLinkGrpVU1, "TDB40.Product.Def.Kammer") {}
NL_REGISTER_CLASS(TKammerListDefLinkGrpVU2, "TDB40.Product.Def.Kammer") {}
NL_REGISTER_CLASS(TKammerListDefLinkGrpDK, "TDB40.Product.Def.Kammer") {}
NL_REGISTER_CLASS(TKammerListDefLinkGrpR1, "TDB40.Product.Def.Kammer") {}
NL_REGISTER_CLASS(TKammerListDefLinkGrpR2, "TDB40.Product.Def.Kammer") {}

void RegisterTypesOfTDB40ProductDefKammerList()
{
    TypeOf<TKammerListDefLinkGrp>();
    TypeOf<TKammerListDefLinkGrpVU1>();
    TypeOf<TKammerListDefLinkGrpVU2>();
    TypeOf<TKammerListDefLinkGrpDK>();
    TypeOf<TKammerListDefLinkGrpR1>();
    TypeOf<TKammerListDefLinkGrpR2>();
}

} // namespace tdb40
