#pragma once

// The registration block of the end-cap list template. Include only in the .cpp file that
// makes an instance, next to the instances of its bases:
//
//     NL_INSTANTIATE_LINK_LIST(tdb40::TItem)
//     NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TItem)
//     NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TItem)
//     NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomEBOLinkList, tdb40::TItem)

#include "tdb40/bauteil/TDB40BauteilEndboden.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

namespace tdb40 {

NL_REGISTER_TEMPLATE_CLASS(TCustomEBOLinkList, "TDB40.Bauteil.Endboden")
{
    using C = TCustomEBOLinkList<T>;
    c.Field(u"FEndbodenTyp", &C::m_endbodenTyp).IO();
    c.Property(u"EndbodenTyp", &C::EndbodenTyp).template Attr<::nlib::ReadOnlyAttribute>();
}

} // namespace tdb40
