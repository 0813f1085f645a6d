/*
 * Implements a choice list that is edited in a prepared copy and taken over on commit.
 * InitPrepareValue empties the prepared list and sets m_readsCommitted, which lets reads fall
 * through to the committed list. The first Insert copies the committed choices through Unshare,
 * while Clear just drops the flag and starts empty. Commit swaps the two list pointers if the
 * prepared one was written, and ClearInit resets the prepared side. Any new code that writes
 * m_prepareList inside an update has to settle m_readsCommitted first.
 */
#pragma once

/// The members and the registration blocks of the enumerated values, their items and lists.
/// Include only in the .cpp that makes the instances for a T, once per T:
///
///     #include "nlib/core/TNLEnumSuperValueTRtti.h"
///     NL_INSTANTIATE_ENUM_SUPER_VALUE(nlib::TNLSide)

#include "nlib/core/ESuperValue.h"
#include "nlib/core/TNLEnumSuperValueT.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLSuperValueTRtti.h"

#include <QStringList>

#include <limits>
#include <memory>
#include <utility>

namespace nlib {

// ---- item --------------------------------------------------------------------------------------

template<class T> void TNLSVEnumItemT<T>::Set(const T& value, const QString& name)
{
    m_value = value;
    SetName(name);
}

template<class T> TValue TNLSVEnumItemT<T>::GetItemValue() const { return TValueUtils::ToValue<T>(m_value); }

// Converts to T before comparing, so the match is on typed values and not on their text.
template<class T> bool TNLSVEnumItemT<T>::IsEqual(const TValue& value) const
{
    return Compare(TValueUtils::FromValue<T>(value), m_value) == 0;
}

template<class T> void TNLSVEnumItemT<T>::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    done = false;
    writer.WriteValueOf(TypeOf<T>(), &m_value);
}

template<class T> void TNLSVEnumItemT<T>::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    done = false;
    // Stored as exactly T: read in place; any other value the ordinary way, converted.
    T read{};
    // Reads into a local, so m_value keeps its old content if reading or converting throws.
    if (!reader.ReadValueInPlace(TypeOf<T>(), &read, GetOwner())) {
        TValue v;
        reader.ReadValue(v, GetOwner());
        read = TValueUtils::FromValue<T>(v);
    }
    m_value = std::move(read);
}

template<class T> const TypeInfo& TNLSVEnumItemT<T>::StaticType()
{
    return detail::DefineTemplateClass<TNLSVEnumItemT<T>, T>(u"NLib5.SuperValue", u"TNLSVEnumItem");
}

template<class T> void TNLSVEnumItemT<T>::RegisterRtti(ClassBuilder<TNLSVEnumItemT<T>>& c)
{
    using C = TNLSVEnumItemT<T>;
    c.Field(u"FValue", &C::m_value);
    c.Property(u"TypedValue", &C::TypedValue);
    c.Method(u"RTTI_PreLoad", &C::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &C::RTTI_PreSave);
}

// ---- list --------------------------------------------------------------------------------------

template<class T> int32_t TNLSVEnumListT<T>::IndexOf(const T& value) const
{
    // Searches from the end, so for the values 5, 7, 5 a search for 5 gives 2.
    for (int32_t i = this->GetCount() - 1; i >= 0; --i)
        if (TNLSVEnumItemT<T>::Compare(this->GetListItem(i)->TypedValue(), value) == 0)
            return i;
    return -1;
}

template<class T> const TypeInfo& TNLSVEnumListT<T>::StaticType()
{
    return detail::DefineTemplateClass<TNLSVEnumListT<T>, T>(u"NLib5.SuperValue", u"TNLSVEnumList");
}

template<class T> void TNLSVEnumListT<T>::RegisterRtti([[maybe_unused]] ClassBuilder<TNLSVEnumListT<T>>& c) {}

// ---- value -------------------------------------------------------------------------------------

template<class T> TNLEnumSuperValueT<T>::~TNLEnumSuperValueT()
{
    // The lists are not among the owner's children, so nothing else in this class frees them.
    // After any number of swaps the two pointers still name two different lists.
    delete m_currentList;
    delete m_prepareList;
}

template<class T> auto TNLEnumSuperValueT<T>::Add(const T& value, const QString& name) -> TItem*
{
    return Insert(std::numeric_limits<int32_t>::max(), value, name); // the list clamps: appended
}

template<class T> auto TNLEnumSuperValueT<T>::Insert(int32_t index, const T& value, const QString& name) -> TItem*
{
    // Stays null when InChange does not run the lambda, which is how callers see a refused change.
    TItem* added = nullptr;
    InChange([&] {
        // Must come before the insert: with A, B committed, adding C first copies A, B and then
        // yields A, B, C. Without it the prepared list would hold C alone and replace the others
        // on commit.
        Unshare();
        auto item = std::make_unique<TItem>(m_prepareList, value, name);
        added = m_prepareList->Insert(index, item.get());
        // Ownership is given up only after the list has accepted the item; if Insert throws, the
        // unique_ptr still frees it.
        item.release();
    });
    return added;
}

template<class T> void TNLEnumSuperValueT<T>::AddDirect(const T& value, const QString& name)
{
    // Each list gets its own item because each deletes its own children; one shared item would be
    // freed twice.
    auto current = std::make_unique<TItem>(m_currentList, value, name);
    m_currentList->Add(current.get());
    current.release();
    auto prepare = std::make_unique<TItem>(m_prepareList, value, name);
    m_prepareList->Add(prepare.get());
    prepare.release();
}

template<class T> void TNLEnumSuperValueT<T>::Clear()
{
    InClearMode(m_clearMode, [this] {
        // Dropping the flag marks the prepared list as written, so an empty list is a real result
        // that Commit takes over, and a following Add does not bring the committed choices back.
        m_readsCommitted = false;
        m_prepareList->DeleteAll();
    });
}

template<class T> int32_t TNLEnumSuperValueT<T>::IndexOf(const TNLSuperValue* superValue) const
{
    // `superValue` is dereferenced unchecked and must not be null.
    return IndexOf(TValueUtils::FromValue<T>(superValue->Value()));
}

template<class T> auto TNLEnumSuperValueT<T>::GetItemByValue(const T& value) const -> TItem*
{
    const int32_t i = IndexOf(value);
    return i < 0 ? nullptr : GetTypedItem(i);
}

template<class T> bool TNLEnumSuperValueT<T>::ValidateContain(TNLSuperValueT<T>* item, bool showWarning)
{
    // The order matters: an invalid value is reported as false before its list is judged, and the
    // empty check protects the access to item 0 below.
    if (IsInvalid())
        return false;
    if (GetCount() == 0)
        throw ESuperValue(QStringLiteral("Auswahlliste ist leer."));
    if (Contain(item->TypedValue()))
        return true;
    // Read through View, so during an update the replacement comes from the choices being
    // prepared.
    TItem* first = GetTypedItem(0);
    item->SetTypedValue(first->TypedValue());
    if (showWarning)
        item->Question(u"Wert muss auf \"%s\" gesetzt werden.", {first->Name()});
    return true;
}

template<class T> const TypeInfo* TNLEnumSuperValueT<T>::GetValueType() const { return &TypeOf<T>(); }

template<class T> QString TNLEnumSuperValueT<T>::ValueToText(const TValue&) const
{
    QStringList names;
    const TList& view = View();
    for (int32_t i = 0; i < view.GetCount(); ++i)
        names << view.GetListItem(i)->Name();
    return u'[' + names.join(QStringLiteral("; ")) + u']';
}

// Most updates only read the choices, and those that write them mostly clear them first: the
// copy of the committed choices waits for the first choice added on top of them.
template<class T> void TNLEnumSuperValueT<T>::InitPrepareValue()
{
    // In clear mode the prepared list is about to be emptied by Clear itself, so sharing the
    // committed list is not set up.
    if (m_clearMode)
        return;
    m_prepareList->DeleteAll();
    m_readsCommitted = true;
}

template<class T> void TNLEnumSuperValueT<T>::Unshare()
{
    // Reads and clears the flag in one step, so the copy happens at most once per update; later
    // calls return here and keep choices already added.
    if (!std::exchange(m_readsCommitted, false))
        return;
    m_prepareList->LoadFromObject(m_currentList);
}

// Swapping pointers keeps the item objects: an item returned by Add is the same object in the
// committed list afterwards, whereas the former committed items end up in the prepared list.
template<class T> void TNLEnumSuperValueT<T>::Commit()
{
    // The prepared list is emptied by ClearInit right after, so taking it over is the copy;
    // one never written equals the committed list, which stays.
    if (IsChanged() && !m_readsCommitted)
        std::swap(m_currentList, m_prepareList);
    TNLEnumSuperValue::Commit();
}

template<class T> void TNLEnumSuperValueT<T>::ClearInit()
{
    // Outside an update the flag is off, so PreparedSide gives the emptied prepared list and not
    // the committed one.
    m_readsCommitted = false;
    m_prepareList->DeleteAll();
    TNLEnumSuperValue::ClearInit();
}

template<class T> void TNLEnumSuperValueT<T>::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    done = false;
    // The flag itself is not written, so a shared prepared side has to become a real copy before
    // both lists are stored.
    Unshare(); // stored as the copy it stands for
    m_currentList->WritePayload(writer);
    m_prepareList->WritePayload(writer);
}

template<class T> void TNLEnumSuperValueT<T>::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    done = false;
    // Both lists arrive in full, in the order RTTI_PreSave wrote them, so nothing is left to
    // share.
    m_readsCommitted = false;
    m_currentList->ReadPayload(reader);
    m_prepareList->ReadPayload(reader);
}

template<class T> const TypeInfo& TNLEnumSuperValueT<T>::StaticType()
{
    return detail::DefineTemplateClass<TNLEnumSuperValueT<T>, T>(u"NLib5.SuperValue", u"TNLEnumSuperValue");
}

template<class T> void TNLEnumSuperValueT<T>::RegisterRtti(ClassBuilder<TNLEnumSuperValueT<T>>& c)
{
    using C = TNLEnumSuperValueT<T>;
    c.Field(u"FClearMode", &C::m_clearMode);
    c.Field(u"FCurrentList", &C::m_currentList);
    c.Field(u"FPrepareList", &C::m_prepareList);
    c.Method(u"RTTI_PreLoad", &C::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &C::RTTI_PreSave);
}

} // namespace nlib

// Use at global scope and qualify Arg from there, as in nlib::TNLSide. An Arg containing a bare
// comma would split into two macro arguments; give such a type an alias first.
#define NL_INSTANTIATE_ENUM_SUPER_VALUE(Arg)                                                      \
    template class ::nlib::TNLSVEnumItemT<Arg>;                                                   \
    template class ::nlib::TNLSVEnumListT<Arg>;                                                   \
    template class ::nlib::TNLEnumSuperValueT<Arg>;                                               \
    NL_INSTANTIATE_LIST_NODE(::nlib::TNLSVEnumItemT<Arg>)
