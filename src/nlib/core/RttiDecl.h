#pragma once

// The little a header needs to declare a type for the registry (see nlib/core/Rtti.h).

namespace nlib {

class TypeInfo;
/// Tag through which TypeOf finds a type's description by argument-dependent lookup.
template<class T> struct TypeTag {};

} // namespace nlib

/// Declares the description of an enum, set, record or array type; place it after the type in
/// the type's namespace. The matching NL_REGISTER_... block in the .cpp defines it.
#define NL_DECLARE_TYPE(Type) const ::nlib::TypeInfo& NLTypeOf(::nlib::TypeTag<Type>);
