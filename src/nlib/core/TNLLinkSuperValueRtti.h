/*
 * Gives the typed link, enumerated link and object values a committed side and a prepared side
 * that an update works on. InitPrepareValue sets up the prepared side, the setters write it inside
 * InChange, Commit takes it over if the value changed, and ClearInit empties it. The enumerated
 * and object values can put off copying: while m_readsCommitted or m_shared is set, the prepared
 * side stands for the committed one, and Unshare makes the real copy before a write. The stream
 * hooks store both sides, and the macros at the end create the template instances.
 */
#pragma once

/// The members and registration blocks of the typed link, enumerated link and object values.
/// Include only in the .cpp that makes instances, once per instance:
///
///     #include "nlib/core/TNLLinkSuperValueRtti.h"
///     NL_INSTANTIATE_LINK_SUPER_VALUE(k40::TKonsole)       // TNLLinkSuperValueT<T>
///     NL_INSTANTIATE_LINK_ENUM_SUPER_VALUE(k40::TKonsole)  // TNLLinkEnumSuperValueT<T> and its items
///     NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::TStutzen)     // TNLObjectSuperValueT<T>
///
/// A link value needs the link of T (NL_INSTANTIATE_LINK, nlib/core/TNLLinkRtti.h) made once too.

#include "nlib/core/ESuperValue.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLLinkEnumSuperValueT.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLObjectSuperValueT.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/TNLTypeDefList.h"

#include <memory>
#include <utility>

namespace nlib {

// -- link value

template<class T> void TNLLinkSuperValueT<T>::SetTypedObject(T* value)
{
    InChange([&] { m_prepareLink->SetTypedObject(value); });
}

template<class T> void TNLLinkSuperValueT<T>::SetValue(const TValue& value)
{
    // An object that is not a T becomes null in the cast, so it clears the link just as an empty
    // value does.
    SetTypedObject(value.IsEmpty() ? nullptr : dynamic_cast<T*>(value.AsObject()));
}

template<class T> void TNLLinkSuperValueT<T>::ClearValue()
{
    TNLLinkSuperValue::ClearValue();
    SetTypedObject(nullptr);
}

template<class T> void TNLLinkSuperValueT<T>::InitPrepareValue()
{
    TNLLinkSuperValue::InitPrepareValue();
    // Just the target is taken over, so both links refer to the same object and no copy has to be
    // put off as in the other two values.
    m_prepareLink->SetObj(m_currentLink->Obj());
}

template<class T> void TNLLinkSuperValueT<T>::Commit()
{
    if (IsChanged())
        m_currentLink->SetObj(m_prepareLink->Obj());
    TNLLinkSuperValue::Commit();
}

template<class T> void TNLLinkSuperValueT<T>::ClearInit()
{
    m_prepareLink->SetObj(nullptr);
    TNLLinkSuperValue::ClearInit();
}

template<class T> void TNLLinkSuperValueT<T>::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    m_currentLink->RTTI_PreSave(writer, done);
    m_prepareLink->RTTI_PreSave(writer, done);
    // Whatever the links' hooks left in done, false lets the value's own stored fields follow.
    done = false;
}

template<class T> void TNLLinkSuperValueT<T>::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    // Must read in the order RTTI_PreSave wrote: committed link first, then prepared.
    m_currentLink->RTTI_PreLoad(reader, done);
    m_prepareLink->RTTI_PreLoad(reader, done);
    done = false;
}

template<class T> const TypeInfo& TNLLinkSuperValueT<T>::StaticType()
{
    return detail::DefineTemplateClass<TNLLinkSuperValueT<T>, T>(u"NLib5.SuperValue", u"TNLLinkSuperValue");
}

template<class T> void TNLLinkSuperValueT<T>::RegisterRtti(ClassBuilder<TNLLinkSuperValueT<T>>& c)
{
    using C = TNLLinkSuperValueT<T>;
    // Neither field is marked IO(), so the links reach the stream through the two hooks registered
    // below and not as stored fields.
    c.Field(u"FCurrentLink", &C::m_currentLink);
    c.Field(u"FPrepareLink", &C::m_prepareLink);
    c.Property(u"TypedObject", &C::TypedObject, &C::SetTypedObject);
    c.Property(u"TypedCurrentObject", &C::TypedCurrentObject);
    c.Property(u"TypedPrepareObject", &C::TypedPrepareObject);
    c.Method(u"RTTI_PreLoad", &C::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &C::RTTI_PreSave);
}

// -- enumerated link value

template<class T> TNLSVLinkEnumItem<T>* TNLLinkEnumSuperValueT<T>::Add(T* value, const QString& name)
{
    TNLSVLinkEnumItem<T>* added = nullptr;
    InChange([&] {
        // Must come before the new item, so that the choice lands on top of the committed ones:
        // with A and B committed, adding C prepares A, B, C. If the change is refused, this block
        // does not run and added stays null.
        Unshare();
        // The unique_ptr frees the item if the list's Add throws; it lets go only once the list
        // has taken it.
        auto item = std::make_unique<TNLSVLinkEnumItem<T>>(m_prepareList, value, name);
        added = m_prepareList->Add(item.get());
        item.release();
    });
    return added;
}

template<class T> void TNLLinkEnumSuperValueT<T>::Clear()
{
    InClearMode(m_clearMode, [this] {
        // Without this reset a later Add would still find the flag set and copy the committed
        // choices back in. With A and B committed, Clear followed by Add of C prepares C alone.
        m_readsCommitted = false;
        m_prepareList->DeleteAll();
    });
}

template<class T> int32_t TNLLinkEnumSuperValueT<T>::IndexOf(const TNLSuperValue* superValue) const
{
    // A missing value, an empty one and an object that is not a T all end up as a search for a
    // null target.
    const TValue v = superValue ? superValue->Value() : TValue();
    return IndexOf(v.IsEmpty() ? nullptr : dynamic_cast<T*>(v.AsObject()));
}

template<class T> bool TNLLinkEnumSuperValueT<T>::ValidateContain(TNLLinkSuperValueT<T>* item)
{
    if (IsInvalid())
        return false;
    // Past this check there is at least one choice, which the automatic mode below relies on when
    // it takes item 0.
    if (GetCount() == 0)
        throw ESuperValue(QStringLiteral("Auswahlliste ist leer."));
    if (Contain(item->TypedObject()))
        return true;
    if (item->AutoMode())
        item->SetTypedObject(TypedItems(0)->GetTypedObject());
    else
        item->StrictError(QString::fromUtf8("Änderung ist nicht möglich."));
    return true;
}

// As the enumerated values: the copy of the committed choices waits for the first choice added
// on top of them.
template<class T> void TNLLinkEnumSuperValueT<T>::InitPrepareValue()
{
    TNLLinkEnumSuperValue::InitPrepareValue();
    // Clear is running and empties the prepared list itself, so there is nothing to share.
    if (m_clearMode)
        return;
    // The prepared list stays empty while the flag is set; PrepareList() sends readers to the
    // committed list instead.
    m_prepareList->DeleteAll();
    m_readsCommitted = true;
}

template<class T> void TNLLinkEnumSuperValueT<T>::Unshare()
{
    // Tests and clears the flag in one step, so a second Add in the same update returns here and
    // the committed choices are copied just once.
    if (!std::exchange(m_readsCommitted, false))
        return;
    m_prepareList->LoadFromObject(m_currentList);
}

template<class T> void TNLLinkEnumSuperValueT<T>::Commit()
{
    // While the flag is set the prepared list is empty, and swapping would commit an empty list in
    // place of the real choices. After a swap the old choices sit in the prepared list until
    // ClearInit or the next InitPrepareValue deletes them.
    if (IsChanged() && !m_readsCommitted)
        std::swap(m_currentList, m_prepareList);
    TNLLinkEnumSuperValue::Commit();
}

template<class T> void TNLLinkEnumSuperValueT<T>::ClearInit()
{
    m_readsCommitted = false;
    m_prepareList->DeleteAll();
    TNLLinkEnumSuperValue::ClearInit();
}

template<class T> void TNLLinkEnumSuperValueT<T>::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    // Saving during an update therefore changes the value in memory: afterwards the prepared list
    // is a real copy and Commit may swap it in.
    Unshare(); // stored as the copy it stands for
    writer.WriteObject(m_currentList);
    writer.WriteObject(m_prepareList);
    done = false;
}

template<class T> void TNLLinkEnumSuperValueT<T>::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    // The prepared list read below has content of its own; with the flag still set, PrepareList()
    // would hide it behind the committed one.
    m_readsCommitted = false;
    reader.ReadObject(m_currentList, Owner());
    reader.ReadObject(m_prepareList, Owner());
    done = false;
}

template<class T> const TypeInfo& TNLLinkEnumSuperValueT<T>::StaticType()
{
    return detail::DefineTemplateClass<TNLLinkEnumSuperValueT<T>, T>(u"NLib5.SuperValue", u"TNLLinkEnumSuperValue");
}

template<class T> void TNLLinkEnumSuperValueT<T>::RegisterRtti(ClassBuilder<TNLLinkEnumSuperValueT<T>>& c)
{
    using C = TNLLinkEnumSuperValueT<T>;
    // As with the link value, no field is marked IO(): the hooks store the lists, and the clear
    // mode is not stored.
    c.Field(u"FClearMode", &C::m_clearMode);
    c.Field(u"FCurrentList", &C::m_currentList);
    c.Field(u"FPrepareList", &C::m_prepareList);
    c.Method(u"RTTI_PreLoad", &C::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &C::RTTI_PreSave);
}

template<class T> const TypeInfo& TNLSVLinkEnumItem<T>::StaticType()
{
    return detail::DefineTemplateClass<TNLSVLinkEnumItem<T>, T>(u"NLib5.SuperValue", u"TNLSVLinkEnumItem");
}

template<class T> void TNLSVLinkEnumItem<T>::RegisterRtti(ClassBuilder<TNLSVLinkEnumItem<T>>& c)
{
    using C = TNLSVLinkEnumItem<T>;
    c.Field(u"FLink", &C::m_link);
    c.Method(u"RTTI_PreLoad", &C::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &C::RTTI_PreSave);
}

template<class T> const TypeInfo& TNLSVLinkEnumList<T>::StaticType()
{
    return detail::DefineTemplateClass<TNLSVLinkEnumList<T>, T>(u"NLib5.SuperValue", u"TNLSVLinkEnumList");
}

template<class T> void TNLSVLinkEnumList<T>::RegisterRtti([[maybe_unused]] ClassBuilder<TNLSVLinkEnumList<T>>& c) {}

// -- object value

template<class T> TNLObjectSuperValueT<T>::~TNLObjectSuperValueT()
{
    // Must run before the delete: while shared, both pointers name the same object, which would
    // otherwise be freed twice.
    DropPrepared();
    delete m_currentObject;
}

// Ends the prepared side without harming the committed object: a shared pointer is merely
// forgotten, an own copy is deleted. Afterwards the pointer is null and the flag is off, so
// calling it again does nothing.
template<class T> void TNLObjectSuperValueT<T>::DropPrepared()
{
    T* prepared = std::exchange(m_prepareObject, nullptr);
    if (!std::exchange(m_shared, false))
        delete prepared;
}

template<class T> T* TNLObjectSuperValueT<T>::NewObject(const TypeInfo& cls) const
{
    TObject* o = TNLTypeDefList::CreateObject(cls, Owner());
    T* obj = dynamic_cast<T*>(o);
    // The cast result is null for an object of a foreign class, so the uncast pointer is kept to
    // delete it before throwing.
    if (!obj) {
        delete o;
        throw Exception(QStringLiteral("invalid object class ") + cls.QualifiedName());
    }
    return obj;
}

template<class T> const TypeInfo* TNLObjectSuperValueT<T>::GetCurrentObjectClass() const
{
    return m_currentObject ? &m_currentObject->ClassType() : nullptr;
}

template<class T> void TNLObjectSuperValueT<T>::SetObjectClass(const TypeInfo* objectClass)
{
    if (objectClass == GetCurrentObjectClass())
        return;
    InChange([&] {
        m_prepareObjectClass = objectClass;
        if (std::exchange(m_shared, false))
            m_prepareObject = nullptr; // the committed object stays as it is
        else if (T* old = std::exchange(m_prepareObject, nullptr)) {
            old->Clear();
            delete old;
        }
        if (objectClass) {
            m_prepareObject = NewObject(*objectClass);
            SuperValueHandler().PrepareNode(m_prepareObject, true);
        }
    });
}

template<class T> TValue TNLObjectSuperValueT<T>::GetValue() const
{
    T* obj = TypedObject();
    return TValue::Make(TypeOf<T>(), &obj);
}

// Takes only the class from the value, never the object or its content: assigning an object of
// another class than the committed one prepares a new object of that class. An empty value means
// no object, and a class that does not descend from T is ignored without an error.
template<class T> void TNLObjectSuperValueT<T>::SetValue(const TValue& value)
{
    const TypeInfo* cls = nullptr;
    if (!value.IsEmpty()) {
        if (value.Type()->Kind() == TTypeKind::tkClassRef)
            cls = value.AsType<const TypeInfo*>();
        else if (value.Type()->Kind() != TTypeKind::tkClass)
            cls = nullptr; // neither an object nor a class: none
        else if (TObject* o = value.AsObject())
            cls = &o->ClassType();
    }
    if (!cls || cls->InheritsFrom(TypeOf<T>()))
        SetObjectClass(cls);
}

template<class T> void TNLObjectSuperValueT<T>::ClearValue()
{
    TNLObjectSuperValue::ClearValue();
    SetObjectClass(nullptr);
}

// Prepared as changed by the handler, the value keeps the committed object until it is written:
// most are never written, and a full refresh would otherwise copy every object of the module.
template<class T> void TNLObjectSuperValueT<T>::InitPrepareValue()
{
    TNLObjectSuperValue::InitPrepareValue();
    DropPrepared();
    // Set before the early return, so that a value without an object also gets a matching prepared
    // class, namely none.
    m_prepareObjectClass = GetCurrentObjectClass();
    if (!m_currentObject)
        return;
    // True only while BeginPrepare runs. In that case the committed object is lent out as the
    // prepared one; otherwise the copy is made at once.
    if (m_preparing) {
        m_prepareObject = m_currentObject;
        m_shared = true;
        return;
    }
    m_prepareObject = NewObject(m_currentObject->ClassType());
    m_prepareObject->LoadFromObject(m_currentObject);
}

template<class T> void TNLObjectSuperValueT<T>::BeginPrepare(bool setChange)
{
    m_preparing = true;
    // Resets the flag even if the base call throws; left set, it would make a later
    // InitPrepareValue share where a copy is needed.
    ScopeExit done([this] { m_preparing = false; });
    TNLObjectSuperValue::BeginPrepare(setChange);
}

template<class T> bool TNLObjectSuperValueT<T>::BeginChange()
{
    if (!TNLObjectSuperValue::BeginChange())
        return false;
    // Replaces the prepared object, so a pointer to it taken before this call still names the
    // committed one and must be fetched again before writing.
    if (m_shared) {
        // The change may write the object itself (its lists, its fields), not only its values.
        ScopeExit closeOnFailure([] { SuperValueHandler().EndUpdate(); });
        Unshare();
        closeOnFailure.Dismiss();
    }
    return true;
}

// Needs a committed object, which m_shared implies, since InitPrepareValue sets the flag only when
// there is one. The copy is completed before any member changes: if creating or filling it throws,
// the unique_ptr frees it and the value is still shared as before.
template<class T> void TNLObjectSuperValueT<T>::Unshare()
{
    std::unique_ptr<T> copy(NewObject(m_currentObject->ClassType()));
    copy->LoadFromObject(m_currentObject);
    m_shared = false;
    m_prepareObject = copy.release();
    SuperValueHandler().PrepareNode(m_prepareObject, true);
}

template<class T> TNLCustomNode* TNLObjectSuperValueT<T>::OutsideNode() const { return HeldOutside(TypedObject()); }

template<class T> void TNLObjectSuperValueT<T>::Commit()
{
    // While shared, both pointers are equal and there is nothing to take over. Otherwise the old
    // committed object moves to the prepared side, where DropPrepared later frees it; a prepared
    // null commits as no object.
    if (IsChanged() && !m_shared)
        std::swap(m_currentObject, m_prepareObject);
    TNLObjectSuperValue::Commit();
}

template<class T> void TNLObjectSuperValueT<T>::ClearInit()
{
    DropPrepared();
    m_prepareObjectClass = nullptr;
    TNLObjectSuperValue::ClearInit();
}

template<class T> void TNLObjectSuperValueT<T>::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    writer.WriteObject(m_currentObject);
    // Unlike the enumerated value, saving does not end the sharing: the copy lives for this write
    // alone.
    if (m_shared) {
        // stored as the copy the prepared object stands for
        std::unique_ptr<T> copy(NewObject(m_currentObject->ClassType()));
        copy->LoadFromObject(m_currentObject);
        writer.WriteObject(copy.get());
    } else {
        writer.WriteObject(m_prepareObject);
    }
    done = false;
}

template<class T> void TNLObjectSuperValueT<T>::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    // Both old objects go before reading, the prepared one first because it may be the committed
    // one. The two pointers are then null when ReadObject gets them.
    DropPrepared();
    delete std::exchange(m_currentObject, nullptr);
    reader.ReadObject(m_currentObject, Owner());
    reader.ReadObject(m_prepareObject, Owner());
    // The class is not stored on its own but follows from the object just read.
    m_prepareObjectClass = m_prepareObject ? &m_prepareObject->ClassType() : nullptr;
    done = false;
}

template<class T> const TypeInfo& TNLObjectSuperValueT<T>::StaticType()
{
    return detail::DefineTemplateClass<TNLObjectSuperValueT<T>, T>(u"NLib5.SuperValue", u"TNLObjectSuperValue");
}

template<class T> void TNLObjectSuperValueT<T>::RegisterRtti(ClassBuilder<TNLObjectSuperValueT<T>>& c)
{
    using C = TNLObjectSuperValueT<T>;
    // Neither object is marked IO(), and m_shared is not registered at all: RTTI_PreSave writes a
    // shared object out as a full copy, so a loaded value starts unshared.
    c.Field(u"FCurrentObject", &C::m_currentObject);
    c.Field(u"FPrepareObject", &C::m_prepareObject);
    c.Method(u"RTTI_PreLoad", &C::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &C::RTTI_PreSave);
}

} // namespace nlib

// Explicit instantiation emits the member templates defined above, so T must be a complete type
// where the macro is used.
#define NL_INSTANTIATE_LINK_SUPER_VALUE(Arg) template class ::nlib::TNLLinkSuperValueT<Arg>;
// Also makes the choice item, its list and the two list node templates over that item, so these
// must not be instantiated separately for the same T.
#define NL_INSTANTIATE_LINK_ENUM_SUPER_VALUE(Arg)                                                 \
    template class ::nlib::TNLLinkEnumSuperValueT<Arg>;                                           \
    NL_INSTANTIATE_TEMPLATE_CLASS(::nlib::TNLSVLinkEnumItem, Arg)                                 \
    NL_INSTANTIATE_TEMPLATE_CLASS(::nlib::TNLCustomListNodeT, ::nlib::TNLSVLinkEnumItem<Arg>)     \
    NL_INSTANTIATE_TEMPLATE_CLASS(::nlib::TNLListNode, ::nlib::TNLSVLinkEnumItem<Arg>)            \
    NL_INSTANTIATE_TEMPLATE_CLASS(::nlib::TNLSVLinkEnumList, Arg)
#define NL_INSTANTIATE_OBJECT_SUPER_VALUE(Arg) template class ::nlib::TNLObjectSuperValueT<Arg>;
