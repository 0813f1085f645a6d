/*
 * Creates the choice list code for int32_t, double and TNLSide once, then registers the concrete
 * value classes, whose blocks add no members.
 */
#include "nlib/core/TNLEnumSuperValueTRtti.h"

#include "nlib/core/TNLSVDoubleEnum.h"
#include "nlib/core/TNLSVIntegerEnum.h"
#include "nlib/core/TNLSVSideEnum.h"

NL_INSTANTIATE_ENUM_SUPER_VALUE(int32_t)
NL_INSTANTIATE_ENUM_SUPER_VALUE(double)
NL_INSTANTIATE_ENUM_SUPER_VALUE(nlib::TNLSide)

namespace nlib {

NL_REGISTER_CLASS(TNLSVIntegerEnum, "NLib5.SuperValue") {}
NL_REGISTER_CLASS(TNLSVDoubleEnum, "NLib5.SuperValue") {}
NL_REGISTER_CLASS(TNLSVSideEnum, "NLib5.SuperValue") {}

} // namespace nlib
