#pragma once

// The registration block of the rated list template. Include only in the .cpp file that makes
// an instance, next to the instances of its bases:
//
//     NL_INSTANTIATE_LINK_LIST(tdb40::TItem)
//     NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TItem)
//     NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TItem)
//     NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TBauCustomNenndruckLinkList, tdb40::TItem)

#include "tdb40/bauteil/TDB40BauteilNenndruck.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

namespace tdb40 {

NL_REGISTER_TEMPLATE_CLASS(TBauCustomNenndruckLinkList, "TDB40.Bauteil.Nenndruck")
{
    using C = TBauCustomNenndruckLinkList<T>;
    c.Field(u"FNenndruckTyp", &C::m_nenndruckTyp).IO();
    c.Property(u"NenndruckTyp", &C::NenndruckTyp).template Attr<::nlib::ReadOnlyAttribute>();
}

} // namespace tdb40
