#pragma once

#include "nlib/core/Rtti.h"

#include <QString>

#include <cstdint>

namespace nlib::detail {

/// The forms of stored values the binary reader and writer move between stream and storage
/// directly, without a TValue: the field's type is the value's type, so that the bytes are
/// those of the value as WriteValue gives them.
enum class TPlainForm : uint8_t { None, Integer, Int64, Float, UString, Boolean, Enumeration, Set, DynArray };

/// The payload bytes of a stored integer by its TOrdType and of a float by its TFloatType.
inline constexpr uint8_t IntegerWidth[] = {1, 1, 2, 2, 4, 4};
inline constexpr uint8_t FloatWidth[] = {4, 8, 8, 8, 8};

/// A form for the elements of an array: a fixed number of bytes after one or two header bytes.
inline TPlainForm PlainElementFormOf(const TypeInfo& type)
{
    switch (type.Kind()) {
    case TTypeKind::tkInteger:
        return uint8_t(type.OrdType()) <= uint8_t(TOrdType::otULong)
                && type.StorageSize() == IntegerWidth[uint8_t(type.OrdType())]
            ? TPlainForm::Integer
            : TPlainForm::None;
    case TTypeKind::tkInt64:
        return type.StorageSize() == 8 ? TPlainForm::Int64 : TPlainForm::None;
    case TTypeKind::tkFloat:
        return (type.FloatType() == TFloatType::ftSingle && type.StorageSize() == 4)
                || (type.FloatType() == TFloatType::ftDouble && type.StorageSize() == 8)
            ? TPlainForm::Float
            : TPlainForm::None;
    default:
        return TPlainForm::None;
    }
}

/// The form storage of `type` is read and written in; None for every other type.
inline TPlainForm PlainFormOf(const TypeInfo& type)
{
    const TPlainForm element = PlainElementFormOf(type);
    if (element != TPlainForm::None)
        return element;
    // Asked for every stored value: the two types are looked up once.
    static const TypeInfo* const stringType = &TypeOf<QString>();
    static const TypeInfo* const boolType = &TypeOf<bool>();
    switch (type.Kind()) {
    case TTypeKind::tkUString:
        return &type == stringType ? TPlainForm::UString : TPlainForm::None;
    case TTypeKind::tkEnumeration:
        if (type.Size() > 8 || type.StorageSize() > 8 || type.StorageSize() < type.Size())
            return TPlainForm::None;
        return &type == boolType ? TPlainForm::Boolean : TPlainForm::Enumeration;
    case TTypeKind::tkSet:
        return type.Size() <= 8 && type.StorageSize() <= 8 && type.StorageSize() >= type.Size() ? TPlainForm::Set
                                                                                              : TPlainForm::None;
    case TTypeKind::tkDynArray:
        return type.ElementType() && PlainElementFormOf(*type.ElementType()) != TPlainForm::None ? TPlainForm::DynArray
                                                                                                  : TPlainForm::None;
    default:
        return TPlainForm::None;
    }
}

} // namespace nlib::detail
