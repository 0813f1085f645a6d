#pragma once

/// The registration blocks of the link templates. Include only in the .cpp files that make
/// instances; each instance in exactly one of them:
///
///     #include "nlib/core/TNLLinkRtti.h"
///     NL_INSTANTIATE_LINK(k40::TKonsole)          // TNLLink<T>
///     NL_INSTANTIATE_LINK_LIST(k40::TKonsole)     // TNLLinkList<T>
///     NL_INSTANTIATE_LINK_LIST_NODE(k40::TKonsole) // TNLLinkListNode<T> (and its list base)
///
/// and list the instances (TypeOf) in the library's registration function.

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLLinkList.h"
#include "nlib/core/TNLLinkListNode.h"
#include "nlib/core/TNLListNodeRtti.h"

namespace nlib {

NL_REGISTER_TEMPLATE_CLASS(TNLLink, "NLib5Classes") {}
NL_REGISTER_TEMPLATE_CLASS(TNLLinkList, "NLib5Classes") {}
NL_REGISTER_TEMPLATE_CLASS(TNLLinkListNode, "NLib5Classes")
{
    c.Field(u"FList", &TNLLinkListNode<T>::m_list);
    c.Method(u"RTTI_PreLoad", &TNLLinkListNode<T>::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &TNLLinkListNode<T>::RTTI_PreSave);
}

} // namespace nlib

#define NL_INSTANTIATE_LINK(Arg) NL_INSTANTIATE_TEMPLATE_CLASS(::nlib::TNLLink, Arg)
#define NL_INSTANTIATE_LINK_LIST(Arg) NL_INSTANTIATE_TEMPLATE_CLASS(::nlib::TNLLinkList, Arg)
#define NL_INSTANTIATE_LINK_LIST_NODE(Arg)                                                        \
    NL_INSTANTIATE_TEMPLATE_CLASS(::nlib::TNLCustomListNodeT, Arg)                               \
    NL_INSTANTIATE_TEMPLATE_CLASS(::nlib::TNLLinkListNode, Arg)
