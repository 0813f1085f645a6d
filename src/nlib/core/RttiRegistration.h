#pragma once

/// The registration blocks of the type registry (see nlib/core/Rtti.h for the how-to). Include
/// this header only in the .cpp files that register types.

#include "nlib/core/Rtti.h"
#include "nlib/core/StreamPayload.h"
#include "nlib/core/TObject.h"
#include "nlib/core/TValue.h"

#include <QStringView>

#include <array>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

namespace nlib {

namespace detail {

/// The registry's side of the builders (defined in Rtti.cpp).
struct Access {
    static std::unique_ptr<TypeInfo> CreateInfo();
    static void Describe(TypeInfo& t, TTypeKind kind, QStringView unit, QStringView name,
                         const std::type_info& cppType);
    static void MarkBuiltin(TypeInfo& t);
    static void SetFloatType(TypeInfo& t, TFloatType floatType);
    static TypeInfo* NewShell(TTypeKind kind, QStringView unit, QStringView name, const std::type_info& cppType);
    /// True when the caller is to run the type's block now; false while it runs or after.
    static bool BeginDefinition(TypeInfo& t);
    static void EndDefinition(TypeInfo& t);
    static void FailDefinition(TypeInfo& t) noexcept;

    static void SetParent(TypeInfo& t, const TypeInfo* parent);
    static void SetElement(TypeInfo& t, const TypeInfo* element, uint32_t count);
    static void SetLayout(TypeInfo& t, uint32_t size, uint32_t storageSize, bool managed);
    static void SetOrdinal(TypeInfo& t, TOrdType ordType, int64_t min, int64_t max);
    static void SetEnumNames(TypeInfo& t, QStringList names);
    static void SetParentArg(TypeInfo& t, const TypeInfo* parentArg);
    static detail::TypeOps& Ops(TypeInfo& t);
    static void CheckEnumSize(const TypeInfo& t);
    static void CheckSetSize(const TypeInfo& t);
    static void CheckMembers(const TypeInfo& t);
    /// Makes "System.TClass" a reference to the root class.
    static void BindRootClass(const TypeInfo& root);

    static void AddAttribute(TypeInfo& t, std::unique_ptr<TCustomAttribute> a);
    static void AddAttribute(FieldInfo& f, std::unique_ptr<TCustomAttribute> a);
    static void AddAttribute(PropertyInfo& p, std::unique_ptr<TCustomAttribute> a);
    static void AddAttribute(MethodInfo& m, std::unique_ptr<TCustomAttribute> a);
    static void SetVisibility(FieldInfo& f, TMemberVisibility v);
    static void SetVisibility(PropertyInfo& p, TMemberVisibility v);
    static void SetVisibility(MethodInfo& m, TMemberVisibility v);

    static FieldInfo& AddField(TypeInfo& t, QStringView name, const TypeInfo& type,
                               std::function<void*(void*)> address);
    static PropertyInfo& AddProperty(TypeInfo& t, QStringView name, const TypeInfo& type,
                                     std::function<TValue(const void*)> get,
                                     std::function<void(void*, const TValue&)> set);
    static MethodInfo& AddMethod(TypeInfo& t, QStringView name, std::vector<TParamInfo> params,
                                 const TypeInfo* result, const TMethodCode& code, bool isVirtual,
                                 const std::type_info& signature, std::shared_ptr<const void> invoker,
                                 const std::type_info& objectSignature, std::shared_ptr<const void> objectInvoker);
    /// EInvalidCast: `argument` is not of the class a method's object parameter is declared with.
    [[noreturn]] static void WrongArgumentClass(const TypeInfo& parameter, const TObject& argument);
};

/// Marks a definition failed unless it completed.
class DefinitionGuard {
public:
    explicit DefinitionGuard(TypeInfo& t) : m_t(t) {}
    ~DefinitionGuard()
    {
        if (!m_done)
            Access::FailDefinition(m_t);
    }
    void Done()
    {
        Access::EndDefinition(m_t);
        m_done = true;
    }

private:
    TypeInfo& m_t;
    bool m_done = false;
};

template<class P> struct MemberFn;
template<class C, class R, class... A> struct MemberFn<R (C::*)(A...)> {
    using Class = C;
    using Result = R;
    using Args = std::tuple<A...>;
    using Signature = R(A...);
};
template<class C, class R, class... A> struct MemberFn<R (C::*)(A...) const> : MemberFn<R (C::*)(A...)> {};
template<class C, class R, class... A> struct MemberFn<R (C::*)(A...) noexcept> : MemberFn<R (C::*)(A...)> {};
template<class C, class R, class... A> struct MemberFn<R (C::*)(A...) const noexcept> : MemberFn<R (C::*)(A...)> {};

/// A member function pointer of the Itanium C++ ABI marks a virtual function by an odd first
/// word (vtable offset + 1).
template<class P> bool IsVirtualMemberFn(P pmf)
{
    uintptr_t word = 0;
    std::memcpy(&word, &pmf, sizeof(word));
    return (word & 1u) != 0;
}

template<class A> constexpr bool IsObjectClass = std::is_base_of_v<TObject, std::remove_cvref_t<A>>;

/// Parameter description: an object parameter (by pointer or reference) is of its class; a
/// non-const reference to anything else, or a reference to an object pointer, is by reference.
template<class A> TParamInfo ParamOf()
{
    using Bare = std::remove_cvref_t<A>;
    if constexpr (IsObjectClass<Bare>)
        return {&TypeOf<Bare>(), false};
    else if constexpr (std::is_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>)
        return {&TypeOf<Bare>(), true};
    else
        return {&TypeOf<Bare>(), false};
}

template<class Self, class P, class Cast, class... A>
std::shared_ptr<const void> MakeInvoker(P pmf, Cast cast, std::tuple<A...>*)
{
    using R = typename MemberFn<P>::Result;
    auto fn = std::make_shared<const std::function<R(void*, A...)>>(
        [pmf, cast](void* inst, A... args) -> R { return (cast(inst)->*pmf)(std::forward<A>(args)...); });
    return fn;
}

/// One parameter, a pointer to a class.
template<class Args> constexpr bool IsOneObjectPointer = false;
template<class A>
constexpr bool IsOneObjectPointer<std::tuple<A>> = std::is_pointer_v<A> && IsObjectClass<std::remove_pointer_t<A>>;

/// The call of such a method with any object: the argument is cast to the parameter's class
/// first, and one of another class never reaches the method.
template<class P, class Cast>
std::shared_ptr<const void> MakeObjectInvoker(P pmf, Cast cast)
{
    using R = typename MemberFn<P>::Result;
    using A = std::tuple_element_t<0, typename MemberFn<P>::Args>;
    return std::make_shared<const std::function<R(void*, TObject*)>>([pmf, cast](void* inst, TObject* arg) -> R {
        A p = dynamic_cast<A>(arg);
        if (arg && !p)
            Access::WrongArgumentClass(TypeOf<A>(), *arg);
        return (cast(inst)->*pmf)(p);
    });
}

template<class... A> std::vector<TParamInfo> ParamsOf(std::tuple<A...>*)
{
    return {ParamOf<A>()...};
}

} // namespace detail

/// Attributes and visibility of one registered field, property or method.
template<class Info>
class MemberBuilder {
public:
    explicit MemberBuilder(Info& info) : m_info(info) {}
    /// Stored by the object streams.
    MemberBuilder& IO() { return Attr<IOAttribute>(); }
    /// An earlier name that stays readable.
    MemberBuilder& Alias(QStringView alias) { return Attr<AliasAttribute>(alias); }
    template<class A, class... Args> MemberBuilder& Attr(Args&&... args)
    {
        detail::Access::AddAttribute(m_info, std::make_unique<A>(std::forward<Args>(args)...));
        return *this;
    }
    MemberBuilder& Visibility(TMemberVisibility v)
    {
        detail::Access::SetVisibility(m_info, v);
        return *this;
    }

private:
    Info& m_info;
};

/// Declarations shared by classes and records: fields, methods, type attributes, aliases.
/// `Cast` turns the erased instance pointer into a C*.
template<class C, class Derived>
class MembersBuilder {
public:
    explicit MembersBuilder(TypeInfo& t) : m_t(t) {}
    TypeInfo& Type() { return m_t; }

    template<class A, class... Args> Derived& Attr(Args&&... args)
    {
        detail::Access::AddAttribute(m_t, std::make_unique<A>(std::forward<Args>(args)...));
        return static_cast<Derived&>(*this);
    }
    /// An earlier unit-qualified name of the type.
    Derived& Alias(QStringView alias) { return Attr<AliasAttribute>(alias); }

    template<class M> MemberBuilder<FieldInfo> Field(QStringView name, M C::*member)
    {
        static_assert(!std::is_member_function_pointer_v<M C::*>, "Field takes a data member");
        static_assert(!detail::IsObjectClass<M>, "objects are held by pointer");
        auto address = [member](void* inst) -> void* { return &(Derived::Cast(inst)->*member); };
        FieldInfo& f = detail::Access::AddField(m_t, name, TypeOf<M>(), address);
        detail::Access::SetVisibility(f, Derived::kFieldVisibility);
        return MemberBuilder<FieldInfo>(f);
    }

    /// A field whose storage other members hold: a second view of the same memory, as a
    /// variant record declares it (an arc's centre and radius are those of its circle).
    /// `access` returns the storage: `[](TNLArc2d& a) -> TNLPoint2d& { return a.C.M; }`.
    template<class F>
        requires(!std::is_member_pointer_v<F> && std::is_invocable_v<const F&, C&>)
    MemberBuilder<FieldInfo> Field(QStringView name, F access)
    {
        using Ref = std::invoke_result_t<const F&, C&>;
        using M = std::remove_reference_t<Ref>;
        static_assert(std::is_lvalue_reference_v<Ref> && !std::is_const_v<M>, "access returns the storage");
        static_assert(!detail::IsObjectClass<M>, "objects are held by pointer");
        auto address = [access](void* inst) -> void* { return std::addressof(access(*Derived::Cast(inst))); };
        FieldInfo& f = detail::Access::AddField(m_t, name, TypeOf<M>(), address);
        detail::Access::SetVisibility(f, Derived::kFieldVisibility);
        return MemberBuilder<FieldInfo>(f);
    }

    /// A method looked up by name. Stream hooks (RTTI_PreLoad, RTTI_PreSave, RTTI_PostLoad,
    /// RTTI_PostSave, RTTI_GetAliasInstance) must not be virtual: the registry calls the most
    /// derived declaration itself, and writing an object as an ancestor class must run that
    /// class's hooks.
    template<class P> MemberBuilder<MethodInfo> Method(QStringView name, P pmf)
    {
        using F = detail::MemberFn<P>;
        static_assert(std::is_base_of_v<typename F::Class, C>, "a method of the class or an ancestor");
        using R = typename F::Result;
        const TypeInfo* result = nullptr;
        if constexpr (!std::is_void_v<R>)
            result = &TypeOf<std::remove_cvref_t<R>>();
        auto cast = [](void* inst) { return Derived::Cast(inst); };
        auto invoker = detail::MakeInvoker<C>(pmf, cast, static_cast<typename F::Args*>(nullptr));
        std::shared_ptr<const void> objectInvoker;
        if constexpr (std::is_same_v<typename F::Args, std::tuple<TObject*>>)
            objectInvoker = invoker; // already the call with any object
        else if constexpr (detail::IsOneObjectPointer<typename F::Args>)
            objectInvoker = detail::MakeObjectInvoker(pmf, cast);
        return MemberBuilder<MethodInfo>(detail::Access::AddMethod(
            m_t, name, detail::ParamsOf(static_cast<typename F::Args*>(nullptr)), result,
            TMethodCode::Of(pmf), detail::IsVirtualMemberFn(pmf), typeid(typename F::Signature), invoker,
            typeid(R(TObject*)), std::move(objectInvoker)));
    }

protected:
    TypeInfo& m_t;
};

/// The block of a class: NL_REGISTER_CLASS(C, "Unit") { c.Field(...); ... }.
template<class C>
class ClassBuilder : public MembersBuilder<C, ClassBuilder<C>> {
    using Base = MembersBuilder<C, ClassBuilder<C>>;

public:
    static constexpr TMemberVisibility kFieldVisibility = TMemberVisibility::mvPrivate;
    static C* Cast(void* inst) { return static_cast<C*>(static_cast<TObject*>(inst)); }
    static const C* Cast(const void* inst) { return static_cast<const C*>(static_cast<const TObject*>(inst)); }

    explicit ClassBuilder(TypeInfo& t) : Base(t)
    {
        using P = typename C::inherited;
        if constexpr (!std::is_void_v<P>) {
            static_assert(std::is_base_of_v<P, C>, "inherited must name the ancestor");
            detail::Access::SetParent(t, &TypeOf<P>());
        }
        detail::Access::SetLayout(t, sizeof(C), sizeof(C*), false);
        detail::TypeOps& ops = detail::Access::Ops(t);
        ops.StreamPayload = uint8_t(StreamPayloadOf<C>());
        ops.LoadObject = [](const void* slot) -> TObject* { return *static_cast<C* const*>(slot); };
        ops.StoreObject = [](void* slot, TObject* o) -> bool {
            C* c = o ? dynamic_cast<C*>(o) : nullptr;
            if (o && !c)
                return false;
            *static_cast<C**>(slot) = c;
            return true;
        };
        if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>)
            ops.Create = []() -> TObject* {
                C* o = new C();
                o->AfterConstruction();
                return o;
            };
        if constexpr (requires { typename C::ParentCtorArg; }) {
            using A = typename C::ParentCtorArg;
            static_assert(std::is_abstract_v<C> || std::is_constructible_v<C, A*>,
                          "a class with ParentCtorArg needs a constructor from a ParentCtorArg*");
            if constexpr (!std::is_abstract_v<C> && std::is_constructible_v<C, A*>) {
                detail::Access::SetParentArg(t, &TypeOf<A>());
                ops.CreateWithParent = [](TObject* parent) -> TObject* {
                    A* p = nullptr;
                    if (parent) {
                        p = dynamic_cast<A*>(parent);
                        if (!p)
                            return nullptr;
                    }
                    C* o = new C(p);
                    o->AfterConstruction();
                    return o;
                };
            }
        }
    }

    /// A property read (and written) through member functions, or backed by a data member.
    /// Getter: `V (C::*)()` (const or not) or a data member; setter: `void (C::*)(V)` or
    /// nullptr. V must name the type itself (an object by pointer), not a reference.
    template<class G, class S = std::nullptr_t>
    MemberBuilder<PropertyInfo> Property(QStringView name, G getter, S setter = nullptr)
    {
        using V = typename PropertyValue<G>::Type;
        std::function<TValue(const void*)> get = [getter](const void* inst) -> TValue {
            C* self = Cast(const_cast<void*>(inst)); // getters may cache (a default name, ...)
            if constexpr (std::is_member_object_pointer_v<G>) {
                return TValue::Make(TypeOf<V>(), &(self->*getter));
            } else {
                V v = (self->*getter)();
                return TValue::Make(TypeOf<V>(), &v);
            }
        };
        std::function<void(void*, const TValue&)> set;
        if constexpr (!std::is_null_pointer_v<S>) {
            using A = std::remove_cvref_t<std::tuple_element_t<0, typename detail::MemberFn<S>::Args>>;
            static_assert(std::is_same_v<A, V>, "getter and setter of one property take one type");
            set = [setter](void* inst, const TValue& value) {
                V v{};
                value.ExtractTo(TypeOf<V>(), &v);
                (Cast(inst)->*setter)(v);
            };
        } else if constexpr (std::is_member_object_pointer_v<G>) {
            set = [getter](void* inst, const TValue& value) { value.ExtractTo(TypeOf<V>(), &(Cast(inst)->*getter)); };
        }
        return MemberBuilder<PropertyInfo>(
            detail::Access::AddProperty(this->m_t, name, TypeOf<V>(), std::move(get), std::move(set)));
    }

    /// A property read through `V (C::*)(Index) const` and written through
    /// `void (C::*)(Index, V)` with a fixed index (one property per state bit, ...).
    template<class G, class S = std::nullptr_t>
    MemberBuilder<PropertyInfo> IndexedProperty(QStringView name, int index, G getter, S setter = nullptr)
    {
        using V = std::remove_cvref_t<typename detail::MemberFn<G>::Result>;
        std::function<TValue(const void*)> get = [getter, index](const void* inst) -> TValue {
            V v = (Cast(const_cast<void*>(inst))->*getter)(index);
            return TValue::Make(TypeOf<V>(), &v);
        };
        std::function<void(void*, const TValue&)> set;
        if constexpr (!std::is_null_pointer_v<S>)
            set = [setter, index](void* inst, const TValue& value) {
                V v{};
                value.ExtractTo(TypeOf<V>(), &v);
                (Cast(inst)->*setter)(index, v);
            };
        return MemberBuilder<PropertyInfo>(
            detail::Access::AddProperty(this->m_t, name, TypeOf<V>(), std::move(get), std::move(set)));
    }

    void Finish() { detail::Access::CheckMembers(this->m_t); }

private:
    template<class G, class = void> struct PropertyValue {
        using Type = std::remove_cvref_t<typename detail::MemberFn<G>::Result>;
    };
    template<class M> struct PropertyValue<M C::*, std::enable_if_t<!std::is_function_v<M>>> {
        using Type = M;
    };
};

namespace detail {

template<class T> void* CloneOf(const void* p) { return new T(*static_cast<const T*>(p)); }
template<class T> void DestroyOf(void* p) { delete static_cast<T*>(p); }
template<class T> void AssignOf(void* target, const void* source)
{
    *static_cast<T*>(target) = *static_cast<const T*>(source);
}

template<class T> void SetValueOps(TypeInfo& t)
{
    TypeOps& ops = Access::Ops(t);
    ops.Clone = &CloneOf<T>;
    ops.New = []() -> void* { return new T(); };
    ops.Destroy = &DestroyOf<T>;
    ops.Assign = &AssignOf<T>;
    ops.Reset = [](void* p) { *static_cast<T*>(p) = T{}; };
}

} // namespace detail

/// The block of a record: NL_REGISTER_RECORD(R, "Unit") { r.Field(...); r.Method(...); }.
template<class R>
class RecordBuilder : public MembersBuilder<R, RecordBuilder<R>> {
    using Base = MembersBuilder<R, RecordBuilder<R>>;

public:
    static constexpr TTypeKind Kind = TTypeKind::tkRecord;
    static constexpr TMemberVisibility kFieldVisibility = TMemberVisibility::mvPublic;
    static R* Cast(void* inst) { return static_cast<R*>(inst); }

    explicit RecordBuilder(TypeInfo& t) : Base(t)
    {
        static_assert(std::is_default_constructible_v<R> && std::is_copy_assignable_v<R>);
        detail::Access::SetLayout(t, sizeof(R), sizeof(R), !std::is_trivially_copyable_v<R>);
        detail::SetValueOps<R>(t);
    }
    void Finish() { detail::Access::CheckMembers(this->m_t); }
};

/// The block of an enumeration: NL_REGISTER_ENUM(E, "Unit") { e.Names({...}); }. The
/// enumeration must have the platform's size (one byte up to 256 members).
template<class E>
class EnumBuilder {
public:
    static constexpr TTypeKind Kind = TTypeKind::tkEnumeration;
    explicit EnumBuilder(TypeInfo& t) : m_t(t)
    {
        static_assert(std::is_enum_v<E>, "an enumeration");
        detail::Access::SetLayout(t, sizeof(E), sizeof(E), false);
    }
    /// The identifiers of the ordinals 0, 1, 2 ...
    EnumBuilder& Names(std::initializer_list<QStringView> names)
    {
        QStringList list;
        for (QStringView n : names)
            list.append(n.toString());
        detail::Access::SetEnumNames(m_t, std::move(list));
        return *this;
    }
    template<class A, class... Args> EnumBuilder& Attr(Args&&... args)
    {
        detail::Access::AddAttribute(m_t, std::make_unique<A>(std::forward<Args>(args)...));
        return *this;
    }
    EnumBuilder& Alias(QStringView alias) { return Attr<AliasAttribute>(alias); }
    void Finish() { detail::Access::CheckEnumSize(m_t); }

private:
    TypeInfo& m_t;
};

/// The block of a set of enumeration E: a little-endian bit mask type S (bit n = ordinal n,
/// such as TNLSet<E>). Its stored size is the platform's (1 byte up to 8 members, 2 up to 16,
/// 4 up to 32, else one byte per 8); S may be wider.
template<class S, class E>
class SetBuilder {
public:
    static constexpr TTypeKind Kind = TTypeKind::tkSet;
    explicit SetBuilder(TypeInfo& t) : m_t(t)
    {
        static_assert(std::is_trivially_copyable_v<S> && std::is_default_constructible_v<S>);
        detail::Access::SetLayout(t, sizeof(S), sizeof(S), false);
        detail::Access::SetElement(t, &TypeOf<E>(), 0);
        if constexpr (sizeof(S) > 8)
            detail::SetValueOps<S>(t);
    }
    template<class A, class... Args> SetBuilder& Attr(Args&&... args)
    {
        detail::Access::AddAttribute(m_t, std::make_unique<A>(std::forward<Args>(args)...));
        return *this;
    }
    SetBuilder& Alias(QStringView alias) { return Attr<AliasAttribute>(alias); }
    void Finish() { detail::Access::CheckSetSize(m_t); }

private:
    TypeInfo& m_t;
};

/// The block of a dynamic array: a vector-like type (size, resize, operator[], value_type).
template<class A>
class DynArrayBuilder {
public:
    static constexpr TTypeKind Kind = TTypeKind::tkDynArray;
    using E = typename A::value_type;
    explicit DynArrayBuilder(TypeInfo& t) : m_t(t)
    {
        detail::Access::SetLayout(t, sizeof(void*), sizeof(A), true);
        detail::Access::SetElement(t, &TypeOf<E>(), 0);
        detail::SetValueOps<A>(t);
        detail::TypeOps& ops = detail::Access::Ops(t);
        ops.Length = [](const void* a) -> size_t { return static_cast<const A*>(a)->size(); };
        ops.SetLength = [](void* a, size_t n) { static_cast<A*>(a)->resize(n); };
        ops.Element = [](void* a, size_t i) -> void* { return &(*static_cast<A*>(a))[i]; };
    }
    template<class At, class... Args> DynArrayBuilder& Attr(Args&&... args)
    {
        detail::Access::AddAttribute(m_t, std::make_unique<At>(std::forward<Args>(args)...));
        return *this;
    }
    DynArrayBuilder& Alias(QStringView alias) { return Attr<AliasAttribute>(alias); }
    void Finish() {}

private:
    TypeInfo& m_t;
};

/// The block of a static array: a std::array-like type of fixed element count (a type of its
/// own, e.g. `struct TMatrix : std::array<double, 9> {};`).
template<class A>
class StaticArrayBuilder {
public:
    static constexpr TTypeKind Kind = TTypeKind::tkArray;
    using E = typename A::value_type;
    explicit StaticArrayBuilder(TypeInfo& t) : m_t(t)
    {
        constexpr size_t n = sizeof(A) / sizeof(E);
        static_assert(sizeof(A) == n * sizeof(E), "contiguous elements");
        detail::Access::SetLayout(t, sizeof(A), sizeof(A), !std::is_trivially_copyable_v<E>);
        detail::Access::SetElement(t, &TypeOf<E>(), uint32_t(n));
        detail::SetValueOps<A>(t);
        detail::TypeOps& ops = detail::Access::Ops(t);
        ops.Length = [](const void*) -> size_t { return sizeof(A) / sizeof(E); };
        ops.Element = [](void* a, size_t i) -> void* { return &(*static_cast<A*>(a))[i]; };
    }
    template<class At, class... Args> StaticArrayBuilder& Attr(Args&&... args)
    {
        detail::Access::AddAttribute(m_t, std::make_unique<At>(std::forward<Args>(args)...));
        return *this;
    }
    void Finish() {}

private:
    TypeInfo& m_t;
};

/// The block of an integer type of its own name (an alias such as TColor): an integral type
/// or an enum class without identifiers.
template<class T>
class IntegerBuilder {
public:
    static constexpr TTypeKind Kind = sizeof(T) == 8 ? TTypeKind::tkInt64 : TTypeKind::tkInteger;
    explicit IntegerBuilder(TypeInfo& t) : m_t(t)
    {
        using U = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        static_assert(std::is_integral_v<U>);
        constexpr bool s = std::is_signed_v<U>;
        constexpr TOrdType ord = sizeof(U) == 1 ? (s ? TOrdType::otSByte : TOrdType::otUByte)
                               : sizeof(U) == 2 ? (s ? TOrdType::otSWord : TOrdType::otUWord)
                                                : (s ? TOrdType::otSLong : TOrdType::otULong);
        detail::Access::SetLayout(t, sizeof(T), sizeof(T), false);
        detail::Access::SetOrdinal(t, ord, int64_t(std::numeric_limits<U>::min()),
                                   int64_t(std::numeric_limits<U>::max()));
    }
    template<class A, class... Args> IntegerBuilder& Attr(Args&&... args)
    {
        detail::Access::AddAttribute(m_t, std::make_unique<A>(std::forward<Args>(args)...));
        return *this;
    }
    void Finish() {}

private:
    TypeInfo& m_t;
};

namespace detail {

template<class C>
const TypeInfo& DefineClassAs(QStringView unit, QStringView name)
{
    static TypeInfo* info = nullptr; // plain pointer: definitions may recurse into it
    if (!info)
        info = Access::NewShell(TTypeKind::tkClass, unit, name, typeid(C));
    if (!info->IsDefined() && Access::BeginDefinition(*info)) {
        DefinitionGuard guard(*info);
        ClassBuilder<C> c(*info);
        C::RegisterRtti(c);
        c.Finish();
        guard.Done();
    }
    return *info;
}

template<class C>
const TypeInfo& DefineClass(const char16_t* unit, const char16_t* name)
{
    return DefineClassAs<C>(unit, name);
}

/// "Tmpl<Unit.Arg1,Unit.Arg2>"
QString TemplateInstanceName(QStringView templateName, std::initializer_list<const TypeInfo*> args);

template<class C, class... Args>
const TypeInfo& DefineTemplateClass(const char16_t* unit, const char16_t* templateName)
{
    static TypeInfo* info = nullptr;
    if (!info) {
        QString name = TemplateInstanceName(templateName, {&TypeOf<Args>()...});
        if (!info) // the arguments' blocks may have reached this instance already
            info = Access::NewShell(TTypeKind::tkClass, unit, name, typeid(C));
    }
    if (!info->IsDefined() && Access::BeginDefinition(*info)) {
        DefinitionGuard guard(*info);
        ClassBuilder<C> c(*info);
        C::RegisterRtti(c);
        c.Finish();
        guard.Done();
    }
    return *info;
}

template<class Builder, auto Block, class CppType>
const TypeInfo& DefineType(QStringView unit, QStringView name)
{
    static TypeInfo* info = nullptr;
    if (!info)
        info = Access::NewShell(Builder::Kind, unit, name, typeid(CppType));
    if (!info->IsDefined() && Access::BeginDefinition(*info)) {
        DefinitionGuard guard(*info);
        Builder b(*info);
        Block(b);
        b.Finish();
        guard.Done();
    }
    return *info;
}

template<class A> void NoBlock(DynArrayBuilder<A>&) {}

} // namespace detail

/// std::vector<E> is the dynamic array "System.TArray<E>".
template<class E>
const TypeInfo& NLTypeOf(TypeTag<std::vector<E>>)
{
    static const TypeInfo* info = nullptr;
    if (!info || !info->IsDefined()) {
        QString name = detail::TemplateInstanceName(u"TArray", {&TypeOf<E>()});
        info = &detail::DefineType<DynArrayBuilder<std::vector<E>>, &detail::NoBlock<std::vector<E>>,
                                   std::vector<E>>(u"System", name);
    }
    return *info;
}

} // namespace nlib

#define NL_REGISTER_CLASS(Class, Unit)                                                           \
    const ::nlib::TypeInfo& Class::StaticType()                                                  \
    {                                                                                            \
        return ::nlib::detail::DefineClass<Class>(u"" Unit, u"" #Class);                        \
    }                                                                                            \
    void Class::RegisterRtti([[maybe_unused]] ::nlib::ClassBuilder<Class>& c)

/// In a header included by the .cpp files that instantiate the template.
#define NL_REGISTER_TEMPLATE_CLASS(Template, Unit)                                               \
    template<class T> const ::nlib::TypeInfo& Template<T>::StaticType()                          \
    {                                                                                            \
        return ::nlib::detail::DefineTemplateClass<Template<T>, T>(u"" Unit, u"" #Template);     \
    }                                                                                            \
    template<class T> void Template<T>::RegisterRtti([[maybe_unused]] ::nlib::ClassBuilder<Template<T>>& c)

/// In exactly one .cpp per instance.
#define NL_INSTANTIATE_TEMPLATE_CLASS(Template, Arg)                                             \
    template const ::nlib::TypeInfo& Template<Arg>::StaticType();                                \
    template void Template<Arg>::RegisterRtti(::nlib::ClassBuilder<Template<Arg>>&);

#define NL_DETAIL_REGISTER_TYPE(Type, Unit, BuilderType, param)                                 \
    static void NLRegister_##Type(BuilderType& param);                                           \
    const ::nlib::TypeInfo& NLTypeOf(::nlib::TypeTag<Type>)                                      \
    {                                                                                            \
        return ::nlib::detail::DefineType<BuilderType, &NLRegister_##Type, Type>(u"" Unit, u"" #Type); \
    }                                                                                            \
    static void NLRegister_##Type([[maybe_unused]] BuilderType& param)

#define NL_REGISTER_ENUM(Type, Unit) NL_DETAIL_REGISTER_TYPE(Type, Unit, ::nlib::EnumBuilder<Type>, e)
#define NL_REGISTER_SET(Type, Unit, Enum) NL_DETAIL_REGISTER_TYPE(Type, Unit, NL_DETAIL_SET(Type, Enum), s)
#define NL_DETAIL_SET(Type, Enum) ::nlib::SetBuilder<Type, Enum>
#define NL_REGISTER_RECORD(Type, Unit) NL_DETAIL_REGISTER_TYPE(Type, Unit, ::nlib::RecordBuilder<Type>, r)
#define NL_REGISTER_DYNARRAY(Type, Unit) NL_DETAIL_REGISTER_TYPE(Type, Unit, ::nlib::DynArrayBuilder<Type>, a)
#define NL_REGISTER_STATIC_ARRAY(Type, Unit) NL_DETAIL_REGISTER_TYPE(Type, Unit, ::nlib::StaticArrayBuilder<Type>, a)
#define NL_REGISTER_INTEGER(Type, Unit) NL_DETAIL_REGISTER_TYPE(Type, Unit, ::nlib::IntegerBuilder<Type>, i)
