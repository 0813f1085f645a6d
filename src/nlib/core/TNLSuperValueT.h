#pragma once

#include "nlib/core/TNLSuperValue.h"

namespace nlib {

class TNLBinReader;
class TNLBinWriter;

/// A property value with a typed content: the prepared value written inside a change and the
/// committed value. Commit takes the prepared value over when the value changed, Rollback sets
/// it back; outside an update both are equal. Value reads and writes the content as a TValue
/// of the canonical type of T; writing an empty TValue switches automatic mode on and keeps the
/// content, and one that does not read as T raises EInvalidCast before any change begins. A
/// stored value writes its prepared, then its current content ahead of the stored fields.
///
/// The registry names an instance "NLib5.SuperValue.TNLSuperValue<Unit.T>". The members are
/// defined in nlib/core/TNLSuperValueTRtti.h; every instance registers itself from the one
/// template block. A layer that declares a kind over its own T writes, at global scope,
/// NL_DECLARE_SUPER_VALUE(k40::TFoo) in the kind's header and NL_INSTANTIATE_SUPER_VALUE(k40::TFoo)
/// in exactly one .cpp (a forgotten instance is a link error), and lists the kind in its
/// library's registration function:
///
///     // TSVKammerTyp.h
///     enum class TKammerTyp : uint8_t { Rund, Eckig };
///     NL_DECLARE_TYPE(TKammerTyp)                        // in namespace k40
///     NL_DECLARE_SUPER_VALUE(k40::TKammerTyp)            // at global scope
///     class TSVKammerTyp : public nlib::TNLSuperValueT<TKammerTyp> {
///         NL_OBJECT(TSVKammerTyp, nlib::TNLSuperValueT<TKammerTyp>)
///     public:
///         using nlib::TNLSuperValueT<TKammerTyp>::TNLSuperValueT;
///     };
///     // TSVKammerTyp.cpp
///     #include "nlib/core/TNLSuperValueTRtti.h"
///     NL_INSTANTIATE_SUPER_VALUE(k40::TKammerTyp)
///     NL_REGISTER_CLASS(TSVKammerTyp, "K40.Kammer") {}     // in namespace k40
template<class T>
class TNLSuperValueT : public TNLSuperValue {
    NL_TEMPLATE_OBJECT(TNLSuperValueT, TNLSuperValue)
public:
    using TypedType = T;
    using TNLSuperValue::TNLSuperValue;

    /// The prepared value while IsPrepare, else the committed one.
    virtual T GetTypedValue() const;
    /// Inside a change of its own; no comparison with the content held: every write marks the
    /// value changed (and, from outside the validation, user-changed). Refused silently for a
    /// disabled value changed from outside the validation.
    virtual void SetTypedValue(T value);
    T TypedValue() const { return GetTypedValue(); }
    const T& TypedCurrentValue() const { return m_currentValue; }
    const T& TypedPrepareValue() const { return m_prepareValue; }

    const TypeInfo* GetValueType() const override;
    const TypeInfo* GetValueRttiType() const override;
    TValue GetValue() const override;
    void SetValue(const TValue& value) override;
    TValue GetCurrentValue() const override;
    TValue GetPrepareValue() const override;
    void Commit() override;
    void Rollback() override;

    void RTTI_PreSave(TNLBinWriter& writer, bool& done);
    void RTTI_PreLoad(TNLBinReader& reader, bool& done);

private:
    T m_prepareValue{};
    T m_currentValue{};
};

} // namespace nlib

/// In a header, at global scope: the instance over T is made in one .cpp only.
#define NL_DECLARE_SUPER_VALUE(Arg) extern template class ::nlib::TNLSuperValueT<Arg>;
