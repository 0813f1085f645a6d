/*
 * Turns super values holding position or range lists into text through the lists' own ToText, and
 * instantiates the two base templates that the headers declare extern.
 */
#include "nlib/math/TNLSVPosList.h"

#include "nlib/core/TNLSuperValueTRtti.h"
#include "nlib/math/TNLSVRangeList.h"

NL_INSTANTIATE_SUPER_VALUE(nlib::TNLPosList)
NL_INSTANTIATE_SUPER_VALUE(nlib::TNLRangeList)

namespace nlib {

QString TNLSVPosList::ValueToText(const TValue& value) const { return TValueUtils::FromValue<TNLPosList>(value).ToText(); }
QString TNLSVRangeList::ValueToText(const TValue& value) const
{
    return TValueUtils::FromValue<TNLRangeList>(value).ToText();
}

NL_REGISTER_CLASS(TNLSVPosList, "NLib5PosList") {}
NL_REGISTER_CLASS(TNLSVRangeList, "NLib5Range") {}

} // namespace nlib
