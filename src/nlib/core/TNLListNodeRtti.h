#pragma once

/// The registration blocks of the list node templates. Include only in the .cpp files that
/// make instances; each instance in exactly one of them:
///
///     #include "nlib/core/TNLListNodeRtti.h"
///     NL_INSTANTIATE_LIST_NODE(nlib::TNLMessage)   // in the global namespace or in nlib
///
/// registers "NLib5Classes.TNLCustomListNode<Unit.TNLMessage>" and
/// "NLib5Classes.TNLListNode<Unit.TNLMessage>"; list the latter (TypeOf) in the library's
/// registration function.

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLListNode.h"

namespace nlib {

template<class T> const TypeInfo& TNLCustomListNodeT<T>::StaticType()
{
    return detail::DefineTemplateClass<TNLCustomListNodeT<T>, T>(u"NLib5Classes", u"TNLCustomListNode");
}
template<class T> void TNLCustomListNodeT<T>::RegisterRtti([[maybe_unused]] ClassBuilder<TNLCustomListNodeT<T>>& c) {}

NL_REGISTER_TEMPLATE_CLASS(TNLListNode, "NLib5Classes")
{
    c.Field(u"FList", &TNLListNode<T>::m_list);
    c.Method(u"RTTI_PreLoad", &TNLListNode<T>::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &TNLListNode<T>::RTTI_PreSave);
}

} // namespace nlib

#define NL_INSTANTIATE_LIST_NODE(Arg)                                                             \
    NL_INSTANTIATE_TEMPLATE_CLASS(::nlib::TNLCustomListNodeT, Arg)                               \
    NL_INSTANTIATE_TEMPLATE_CLASS(::nlib::TNLListNode, Arg)
