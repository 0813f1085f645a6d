#pragma once

/// The members and the registration block of the typed values. Include only in the .cpp that
/// makes an instance, once per instance:
///
///     #include "nlib/core/TNLSuperValueTRtti.h"
///     NL_INSTANTIATE_SUPER_VALUE(nlib::TNLSide)   // in the global namespace or in nlib

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLSuperValueT.h"

#include <type_traits>

namespace nlib {

template<class T> T TNLSuperValueT<T>::GetTypedValue() const { return IsPrepare() ? m_prepareValue : m_currentValue; }

template<class T> void TNLSuperValueT<T>::SetTypedValue(T value)
{
    InChange([&] { m_prepareValue = std::move(value); });
}

template<class T> const TypeInfo* TNLSuperValueT<T>::GetValueType() const { return &TypeOf<T>(); }
template<class T> const TypeInfo* TNLSuperValueT<T>::GetValueRttiType() const { return &TypeOf<T>(); }
template<class T> TValue TNLSuperValueT<T>::GetValue() const { return TValueUtils::ToValue<T>(GetTypedValue()); }
template<class T> TValue TNLSuperValueT<T>::GetCurrentValue() const { return TValueUtils::ToValue<T>(m_currentValue); }
template<class T> TValue TNLSuperValueT<T>::GetPrepareValue() const { return TValueUtils::ToValue<T>(m_prepareValue); }

template<class T> void TNLSuperValueT<T>::SetValue(const TValue& value)
{
    if (value.IsEmpty()) {
        SetAutoMode(true);
        return;
    }
    SetTypedValue(TValueUtils::FromValue<T>(value)); // converted before the change opens
}

template<class T> void TNLSuperValueT<T>::Commit()
{
    if (IsChanged())
        m_currentValue = m_prepareValue;
    TNLSuperValue::Commit();
}

template<class T> void TNLSuperValueT<T>::Rollback()
{
    m_prepareValue = m_currentValue;
    TNLSuperValue::Rollback();
}

template<class T> void TNLSuperValueT<T>::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    done = false;
    // Every list change copies whole subtrees through the stream: the values are written
    // from where they are held, with the bytes of their canonical values.
    writer.WriteValueOf(TypeOf<T>(), &m_prepareValue);
    writer.WriteValueOf(TypeOf<T>(), &m_currentValue);
}

template<class T> void TNLSuperValueT<T>::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    static_assert(!std::is_pointer_v<T>, "the guards below free every object read");
    done = false;
    // A value stored as exactly T is read in place; any other the ordinary way, both read
    // before either is converted. Object records where the values belong are made by the
    // reader and refused below.
    const TypeInfo& type = TypeOf<T>();
    T p{};
    T c{};
    TValue prepare;
    TReadValueGuard prepareGuard(prepare);
    const bool prepareInPlace = reader.ReadValueInPlace(type, &p, Owner());
    if (!prepareInPlace)
        reader.ReadValue(prepare, Owner());
    TValue current;
    TReadValueGuard currentGuard(current);
    const bool currentInPlace = reader.ReadValueInPlace(type, &c, Owner());
    if (!currentInPlace)
        reader.ReadValue(current, Owner());
    if (!prepareInPlace)
        p = TValueUtils::FromValue<T>(prepare);
    if (!currentInPlace)
        c = TValueUtils::FromValue<T>(current);
    m_prepareValue = std::move(p);
    m_currentValue = std::move(c);
}

template<class T> const TypeInfo& TNLSuperValueT<T>::StaticType()
{
    return detail::DefineTemplateClass<TNLSuperValueT<T>, T>(u"NLib5.SuperValue", u"TNLSuperValue");
}

template<class T> void TNLSuperValueT<T>::RegisterRtti(ClassBuilder<TNLSuperValueT<T>>& c)
{
    using C = TNLSuperValueT<T>;
    c.Field(u"FPrepareValue", &C::m_prepareValue);
    c.Field(u"FCurrentValue", &C::m_currentValue);
    c.Property(u"TypedValue", &C::TypedValue, &C::SetTypedValue);
    c.Property(u"TypedCurrentValue", &C::TypedCurrentValue);
    c.Property(u"TypedPrepareValue", &C::TypedPrepareValue);
    c.Method(u"RTTI_PreLoad", &C::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &C::RTTI_PreSave);
}

} // namespace nlib

#define NL_INSTANTIATE_SUPER_VALUE(Arg) template class ::nlib::TNLSuperValueT<Arg>;
