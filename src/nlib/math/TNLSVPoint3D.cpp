/*
 * Turns super values holding a matrix, a point or a point array into text by unpacking the TValue
 * and passing the result to that type's own text function. The headers declare the three base
 * templates extern, so their instantiations are gathered here.
 */
#include "nlib/math/TNLSVPoint3D.h"

#include "nlib/core/TNLSuperValueTRtti.h"
#include "nlib/math/TNLSVMatrix3D.h"
#include "nlib/math/TNLSVPoint3dArray.h"

NL_INSTANTIATE_SUPER_VALUE(nlib::TNLMatrix3D)
NL_INSTANTIATE_SUPER_VALUE(nlib::TNLPoint3D)
NL_INSTANTIATE_SUPER_VALUE(nlib::TNLPoint3dArray)

namespace nlib {

QString TNLSVMatrix3D::ValueToText(const TValue& value) const { return TValueUtils::FromValue<TNLMatrix3D>(value).ToText(); }
QString TNLSVPoint3D::ValueToText(const TValue& value) const { return TValueUtils::FromValue<TNLPoint3D>(value).ToText(); }
QString TNLSVPoint3dArray::ValueToText(const TValue& value) const
{
    return Point3dArrayToText(TValueUtils::FromValue<TNLPoint3dArray>(value));
}

NL_REGISTER_CLASS(TNLSVMatrix3D, "NLib5.Math.Vector3D.SuperValue") {}
NL_REGISTER_CLASS(TNLSVPoint3D, "NLib5.Math.Vector3D.SuperValue") {}
NL_REGISTER_CLASS(TNLSVPoint3dArray, "NLib5.Math.Vector3D.SuperValue") {}

} // namespace nlib
