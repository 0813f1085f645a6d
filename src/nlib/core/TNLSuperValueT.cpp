/*
 * Instantiates the typed property value over seven content types and registers seven value kinds
 * under "NLib5.SuperValue". The registration blocks are empty, so the kinds add no fields,
 * properties or methods of their own to the registry. A second instantiation of a type elsewhere
 * would break the one-instance rule.
 */
#include "nlib/core/TNLSuperValueTRtti.h"

#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVColor.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVPlane.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSVString.h"

NL_INSTANTIATE_SUPER_VALUE(int32_t)
NL_INSTANTIATE_SUPER_VALUE(double)
NL_INSTANTIATE_SUPER_VALUE(bool)
NL_INSTANTIATE_SUPER_VALUE(QString)
NL_INSTANTIATE_SUPER_VALUE(nlib::TColor)
NL_INSTANTIATE_SUPER_VALUE(nlib::TNLPlane)
NL_INSTANTIATE_SUPER_VALUE(nlib::TNLSide)

namespace nlib {

NL_REGISTER_CLASS(TNLSVInteger, "NLib5.SuperValue") {}
NL_REGISTER_CLASS(TNLSVDouble, "NLib5.SuperValue") {}
NL_REGISTER_CLASS(TNLSVBoolean, "NLib5.SuperValue") {}
NL_REGISTER_CLASS(TNLSVString, "NLib5.SuperValue") {}
NL_REGISTER_CLASS(TNLSVColor, "NLib5.SuperValue") {}
NL_REGISTER_CLASS(TNLSVPlane, "NLib5.SuperValue") {}
NL_REGISTER_CLASS(TNLSVSide, "NLib5.SuperValue") {}

} // namespace nlib
