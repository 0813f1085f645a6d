#pragma once

#include "nlib/core/Rtti.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace nlib {

/// A dynamically typed value: a type description plus content, or empty. Scalars (ordinals,
/// floats, pointers, objects, classes, small sets) are kept in the type's own storage form,
/// texts as QString, everything else (records, arrays, large sets, byte strings) in a shared
/// block that is copied before it is changed. An object value refers to the object; it never
/// owns it.
///
/// Conversions (ExtractTo, AsType): an empty value reads as the zero value of the target;
/// identical types always convert; integers to floats and to every integer type whose range
/// holds the number (signed 64 bits to UInt64 bit for bit: their common travel form); floats to
/// floats; a character to a character type that holds it and to the string types; the string
/// types among each other (byte strings as Latin-1); an object to every class it is an instance
/// of, a class reference to every class reference type whose class it descends from; enums,
/// sets, records and arrays only to their own type. Anything else raises EInvalidCast.
class TValue {
public:
    TValue() = default;

    /// A value of exactly `type` copied from storage in the type's own form (for a class a
    /// slot holding a pointer to that class).
    static TValue Make(const TypeInfo& type, const void* storage);
    /// An integer, 64-bit integer, character, enumeration or set (up to 8 bytes) of `type`.
    static TValue FromOrdinal(const TypeInfo& type, int64_t ordinal);
    /// A float of `type`; comp and currency take the number they stand for.
    static TValue FromFloat(const TypeInfo& type, double value);
    /// A value of type "System.string".
    static TValue FromString(const QString& text);
    /// A text of one of the string types.
    static TValue FromString(const TypeInfo& type, const QString& text);
    /// An object as a value of the root class (none for nullptr: an empty object, not an empty
    /// value).
    static TValue FromObject(TObject* object);
    /// A class reference of type "System.TClass".
    static TValue FromClass(const TypeInfo* classType);
    /// A value of exactly T's type.
    template<class T> static TValue From(const T& v) { return Make(TypeOf<T>(), &v); }

    bool IsEmpty() const { return m_type == nullptr; }
    /// The value's type; nullptr when empty.
    const TypeInfo* Type() const { return m_type; }
    TTypeKind Kind() const;

    /// Ordinal kinds and sets up to 8 bytes: the number (sign-extended by the type's size).
    int64_t AsOrdinal() const;
    /// Float kinds and integers: the number.
    double AsFloat() const;
    /// String and character kinds: the text.
    QString AsString() const;
    /// Class kinds: the object (nullptr for none or an empty value).
    TObject* AsObject() const;
    /// Class references: the class (nullptr for none or an empty value).
    const TypeInfo* AsClass() const;
    void* AsPointer() const;

    /// The content in the type's storage form (for classes a slot holding a TObject*).
    const void* GetReferenceToRawData() const;
    /// The same, unshared, for filling a record or array in place.
    void* MutableRawData();

    /// Writes the value converted to `target` into storage of that type; false (storage
    /// untouched) when the value does not convert.
    bool TryExtractTo(const TypeInfo& target, void* storage) const;
    /// As TryExtractTo; EInvalidCast when the value does not convert.
    void ExtractTo(const TypeInfo& target, void* storage) const;
    template<class T> T AsType() const
    {
        T result{};
        ExtractTo(TypeOf<T>(), &result);
        return result;
    }

    /// The value retyped to the canonical type of its kind (see TValueUtils::ToValue).
    TValue Canonical() const;

private:
    const TypeInfo* m_type = nullptr;
    alignas(8) unsigned char m_raw[8] = {};
    QString m_text;
    std::shared_ptr<void> m_block;
};

/// Conversions between typed contents and TValue.
class TValueUtils {
public:
    TValueUtils() = delete;

    /// A value holding `v`, typed with the canonical type of T's kind: integers by size and
    /// sign ("System.Integer" for a 32-bit signed T, so an alias such as TColor travels as
    /// Integer), 64-bit integers as "System.Int64", floats by precision, characters and
    /// strings by kind, objects as the root class, class references as "System.TClass";
    /// enumerations, sets, records and dynamic arrays keep T. Methods, variants, static
    /// arrays, interfaces, pointers and procedures give the empty value.
    template<class T> static TValue ToValue(const T& v) { return TValue::From(v).Canonical(); }
    /// `v` read as T (empty reads as T's zero value); EInvalidCast when it does not convert.
    template<class T> static T FromValue(const TValue& v) { return v.AsType<T>(); }
};

} // namespace nlib
