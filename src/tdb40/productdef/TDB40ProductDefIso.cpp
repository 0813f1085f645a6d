#include "tdb40/productdef/TDB40ProductDefIso.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace tdb40 {

NL_REGISTER_CLASS(TCustomIsoGrp, "TDB40.Product.Def.Iso") {}
NL_REGISTER_CLASS(TIsolierungGrp, "TDB40.Product.Def.Iso") {}

void RegisterTypesOfTDB40ProductDefIso()
{
    TypeOf<TCustomIsoGrp>();
    TypeOf<TIsolierungGrp>();
}

} // namespace tdb40
