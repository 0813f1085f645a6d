#pragma once

// The registration block of the material-typed list template. Include only in the .cpp file
// that makes an instance, next to the link-list instances of the item class:
//
//     NL_INSTANTIATE_LINK_LIST(tdb40::TItem)
//     NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TItem)
//     NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TItem)

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkRtti.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

namespace tdb40 {

NL_REGISTER_TEMPLATE_CLASS(TCustomWSLinkList, "TDB40.Grunddaten.Werkstoff")
{
    using C = TCustomWSLinkList<T>;
    c.Field(u"FWerkstoffTyp", &C::m_werkstoffTyp);
    c.Property(u"WerkstoffTyp", &C::WerkstoffTyp);
    c.Property(u"Name", &C::GetName);
}

} // namespace tdb40
