#pragma once

// The registration block of the key/value list template. Include only in the .cpp file that
// makes an instance, next to the link-list instances of the row class:
//
//     NL_INSTANTIATE_LINK_LIST(tdb40::TRow)
//     NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TRow)
//     NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TTDB40VKKeyValueList, tdb40::TRow)
//
// The older qualified name is kept literally as the class alias, so the system has one
// instance (the sawing tables).

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "tdb40/vorkalk/TDB40VKKeyValue.h"

namespace tdb40 {

NL_REGISTER_TEMPLATE_CLASS(TTDB40VKKeyValueList, "TDB40.VK.KeyValue")
{
    using C = TTDB40VKKeyValueList<T>;
    c.Alias(u"TDB40.VK.DimBound.TTDB40VKDimBoundList<T:TTDB40VKDimBound>");
    c.Property(u"MinKey", &C::MinKey);
    c.Property(u"MaxKey", &C::MaxKey);
}

} // namespace tdb40
