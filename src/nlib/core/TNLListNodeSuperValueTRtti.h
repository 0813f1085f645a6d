/*
 * Gives the typed list value its member bodies, its RTTI registration and the macro that
 * instantiates it. Edits run through Added, Changed or InClearMode on the prepared list; Commit
 * then swaps it with the committed one if something changed, while Rollback restores its earlier
 * state. Both lists can hold the same children during an update, so the steps that start, end or
 * load a list pass m_prepared along to keep ownership straight.
 */
#pragma once

/// The members and the registration block of the typed list values. Include only in the .cpp
/// that makes an instance, once per instance, next to the list node of T:
///
///     #include "nlib/core/TNLListNodeSuperValueTRtti.h"
///     NL_INSTANTIATE_LIST_NODE(k40::TMuffe)
///     NL_INSTANTIATE_LIST_NODE_SUPER_VALUE(k40::TMuffe)

#include "nlib/core/ListValueEdits.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLListNodeSuperValueT.h"
#include "nlib/core/TNLSuperValueHandler.h"

#include <utility>

namespace nlib {

// The result of add must convert to T*, which keeps the typed interface free of casts at the
// caller. A child that was made is prepared as changed within the same change; without one the
// result is null.
template<class T> template<class F> T* TNLListNodeSuperValueT<T>::Added(F add)
{
    T* child = nullptr;
    InChange([&] {
        child = add(*m_prepareList);
        if (child)
            SuperValueHandler().PrepareNode(child, true);
    });
    return child;
}

template<class T> template<class F> void TNLListNodeSuperValueT<T>::Changed(F change)
{
    InChange([&] { change(*m_prepareList); });
}

template<class T> T* TNLListNodeSuperValueT<T>::Add()
{
    return Added([](TNLListNode<T>& l) { return l.Add(); });
}
template<class T> T* TNLListNodeSuperValueT<T>::Add(T* child)
{
    // The cast selects the overload that takes an existing node. It also requires T to be a
    // complete class derived from TNLCustomNode wherever this is instantiated.
    return Added([child](TNLListNode<T>& l) { return l.Add(static_cast<TNLCustomNode*>(child)); });
}
template<class T> T* TNLListNodeSuperValueT<T>::Insert(int32_t index)
{
    return Added([index](TNLListNode<T>& l) { return l.Insert(index); });
}
template<class T> T* TNLListNodeSuperValueT<T>::Insert(int32_t index, T* child)
{
    return Added([index, child](TNLListNode<T>& l) { return l.Insert(index, static_cast<TNLCustomNode*>(child)); });
}

template<class T> void TNLListNodeSuperValueT<T>::Delete(int32_t index)
{
    Changed([index](TNLListNode<T>& l) { detail::ListValueDelete(l, index); });
}

// The flag is for InitPrepareValue, which hands it on so that the committed children are not
// shared into a list about to be emptied.
template<class T> void TNLListNodeSuperValueT<T>::Clear()
{
    InClearMode(m_clearMode, [this] { m_prepareList->Clear(); });
}

// With three children, index 1 or 2 moves up; index 0 moves nothing, yet the change is still made.
template<class T> void TNLListNodeSuperValueT<T>::MoveUp(int32_t index)
{
    Changed([index](TNLListNode<T>& l) { detail::ListValueMoveUp(l, index); });
}

template<class T> void TNLListNodeSuperValueT<T>::MoveDown(int32_t index)
{
    Changed([index](TNLListNode<T>& l) { detail::ListValueMoveDown(l, index); });
}

template<class T> void TNLListNodeSuperValueT<T>::Exchange(int32_t from, int32_t to)
{
    Changed([from, to](TNLListNode<T>& l) { detail::ListValueExchange(l, from, to); });
}

template<class T> void TNLListNodeSuperValueT<T>::SetCaption(const QString& caption)
{
    TNLSuperValue::SetCaption(caption);
    // Both pointers are null in a value made without an owner, hence the test.
    for (TNLListNode<T>* list : {m_prepareList, m_currentList})
        if (list)
            list->SetName(caption);
}

template<class T> void TNLListNodeSuperValueT<T>::InitPrepareValue()
{
    TNLSuperValue::InitPrepareValue();
    detail::ListValueInitPrepare(m_prepareList, m_currentList, m_clearMode, m_prepared);
}

template<class T> TNLCustomNode* TNLListNodeSuperValueT<T>::OutsideNode() const { return HeldOutside(List()); }

template<class T> void TNLListNodeSuperValueT<T>::Commit()
{
    // Swapping pointers hands over the whole list without copying a child; the former committed
    // list then serves as the prepared one.
    if (IsChanged())
        std::swap(m_prepareList, m_currentList);
    // Dropped whether or not the lists were swapped.
    m_prepared.Kept.clear();
    TNLSuperValue::Commit();
}

template<class T> void TNLListNodeSuperValueT<T>::Rollback()
{
    TNLSuperValue::Rollback();
    detail::ListValueRollback(m_prepareList, m_currentList, m_prepared);
}

template<class T> void TNLListNodeSuperValueT<T>::ClearInit()
{
    // The lists are settled before the base ends its part, the reverse of the order in Rollback.
    detail::ListValueClearInit(m_prepareList, m_currentList, m_prepared);
    TNLSuperValue::ClearInit();
}

template<class T> void TNLListNodeSuperValueT<T>::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    // RTTI_PreLoad reads in this same order, so the two must change together.
    writer.WriteObject(m_prepareList);
    writer.WriteObject(m_currentList);
    done = false;
}

template<class T> void TNLListNodeSuperValueT<T>::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    // the stream gives both lists anew: the committed children are the committed list's alone
    if (m_prepared.Shared && m_prepareList)
        detail::ListValueDropPrepared(*m_prepareList, m_currentList, m_prepared);
    for (TNLListNode<T>** slot : {&m_prepareList, &m_currentList}) {
        // A list already there passes on its parent; otherwise the owner becomes the parent.
        TNLCustomNode* parent = *slot ? (*slot)->Parent() : Owner();
        // Reads straight into the member, so if the second list fails, the first is already in
        // place for the destructor to free.
        reader.ReadObject(*slot, parent);
    }
    done = false;
}

template<class T> const TypeInfo& TNLListNodeSuperValueT<T>::StaticType()
{
    // The registered name drops the final T of the C++ class and adds the argument, as in
    // TNLListNodeSuperValue<Unit.T>.
    return detail::DefineTemplateClass<TNLListNodeSuperValueT<T>, T>(u"NLib5.SuperValue", u"TNLListNodeSuperValue");
}

template<class T> void TNLListNodeSuperValueT<T>::RegisterRtti(ClassBuilder<TNLListNodeSuperValueT<T>>& c)
{
    using C = TNLListNodeSuperValueT<T>;
    c.Field(u"FClearMode", &C::m_clearMode);
    c.Field(u"FPrepareList", &C::m_prepareList);
    c.Field(u"FCurrentList", &C::m_currentList);
    c.Property(u"Count", &C::Count);
    c.Method(u"RTTI_PreLoad", &C::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &C::RTTI_PreSave);
}

} // namespace nlib

// An explicit instantiation compiles the members for Arg, so their bodies must be visible here. It
// has to stand in the global namespace or in nlib, and once in the program for each Arg.
#define NL_INSTANTIATE_LIST_NODE_SUPER_VALUE(Arg) template class ::nlib::TNLListNodeSuperValueT<Arg>;
