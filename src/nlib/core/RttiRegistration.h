#pragma once

/// The registration blocks of the type registry (see nlib/core/Rtti.h for the how-to). Include
/// this header only in the .cpp files that register types.

#include "nlib/util/CachedCast.h"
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

/// What the registry needs of a class beside its block, as constants of the registering file:
/// one table per class instead of code per class.
struct ClassDescription {
    const std::type_info* CppType = nullptr;
    const TypeInfo& (*Parent)() = nullptr;    // none for the root class
    uint32_t Size = 0;
    uint8_t StreamPayload = 0;
    TObject* (*LoadObject)(const void* slot) = nullptr;
    bool (*StoreObject)(void* slot, TObject* object) = nullptr;
    TObject* (*Create)() = nullptr;
    const TypeInfo& (*ParentArg)() = nullptr; // the class a parent must be for CreateWithParent
    TObject* (*CreateWithParent)(TObject* parent) = nullptr;
    void (*Block)(TypeInfo& t) = nullptr;     // the registration block
};

/// The registry's side of the builders (defined in Rtti.cpp).
struct Access {
    /// The description of a class, defined by its block on first use; `info` is the class's
    /// own slot (a plain pointer: definitions may recurse into it).
    static const TypeInfo& DefineClass(TypeInfo*& info, const char16_t* unit, const char16_t* name,
                                       const ClassDescription& d);
    /// The same for an instance of a class template: named after its arguments, whose types
    /// are reached first.
    static const TypeInfo& DefineTemplateClass(TypeInfo*& info, const char16_t* unit, const char16_t* templateName,
                                               std::initializer_list<const TypeInfo& (*)()> args,
                                               const ClassDescription& d);
    /// Any other kind: `block` makes the type's builder and runs the type's block.
    static const TypeInfo& DefineType(TypeInfo*& info, TTypeKind kind, QStringView unit, QStringView name,
                                      const std::type_info& cppType, void (*block)(TypeInfo& t));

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

    // The member pointers come as their bytes (`size` of them at `member`), kept for the thunks.
    static FieldInfo& AddField(TypeInfo& t, QStringView name, const TypeInfo& type, AddressThunk address,
                               const void* member, size_t size);
    /// `get` or `set` nullptr: not readable or not writable. `index`: of an indexed property.
    static PropertyInfo& AddProperty(TypeInfo& t, QStringView name, const TypeInfo& type, GetThunk get,
                                     const void* getter, size_t getterSize, SetThunk set, const void* setter,
                                     size_t setterSize, int index = 0);
    /// `objectCall` nullptr: the method is not called with any object.
    static MethodInfo& AddMethod(TypeInfo& t, QStringView name, std::vector<TParamInfo> params,
                                 const TypeInfo* result, const TMethodCode& code, bool isVirtual,
                                 const std::type_info& signature, CallThunk call, const void* member, size_t size,
                                 const std::type_info& objectSignature, CallThunk objectCall);
    /// EInvalidCast: `argument` is not of the class a method's object parameter is declared with.
    [[noreturn]] static void WrongArgumentClass(const TypeInfo& parameter, const TObject& argument);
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

/// One parameter, a pointer to a class.
template<class Args> constexpr bool IsOneObjectPointer = false;
template<class A>
constexpr bool IsOneObjectPointer<std::tuple<A>> = std::is_pointer_v<A> && IsObjectClass<std::remove_pointer_t<A>>;

// The thunks behind the registered members. A member pointer of a class is first turned into
// one of the class's base TObject (of a record: of the record), which is sound because the
// thunk only ever applies it to an instance of the registering class. The thunks and the
// functions that add the members then depend on the member's type alone: per member, a file
// compiles only the builder call that converts the member pointer.

/// The member pointer type P with its class replaced by X: `int (C::*)() const` becomes
/// `int (X::*)() const`, `double C::*` becomes `double X::*`.
template<class P, class X> struct RebindMember;
template<class C, class M, class X> struct RebindMember<M C::*, X> {
    using Type = M X::*;
};
template<class P, class X> using Rebound = typename RebindMember<P, X>::Type;

/// The member pointer a thunk's code holds. Inlined even unoptimised: it would otherwise be
/// compiled once more per member pointer type.
template<class P> [[gnu::always_inline]] inline P MemberOf(const MemberCode& code)
{
    static_assert(std::is_trivially_copyable_v<P> && sizeof(P) <= sizeof(MemberCode::Bytes));
    P p;
    std::memcpy(&p, code.Bytes.data(), sizeof(P));
    return p;
}

template<class X, class M> void* MemberAddress(const MemberCode& code, void* inst)
{
    return &(static_cast<X*>(inst)->*MemberOf<M X::*>(code));
}

/// A field reached through an accessor without captures, `F{}(instance)`.
template<class Builder, class F> void* AccessorAddress(const MemberCode&, void* inst)
{
    return std::addressof(F{}(*Builder::Cast(inst)));
}

template<class X, class M> TValue GetMember(const MemberCode& code, const void* inst)
{
    X* self = static_cast<X*>(const_cast<void*>(inst)); // getters may cache (a default name, ...)
    return TValue::Make(TypeOf<M>(), &(self->*MemberOf<M X::*>(code)));
}

template<class X, class M> void SetMember(const MemberCode& code, void* inst, const TValue& value)
{
    value.ExtractTo(TypeOf<M>(), &(static_cast<X*>(inst)->*MemberOf<M X::*>(code)));
}

template<class E> TValue GetByCall(const MemberCode& code, const void* inst)
{
    using X = typename MemberFn<E>::Class;
    using V = std::remove_cvref_t<typename MemberFn<E>::Result>;
    X* self = static_cast<X*>(const_cast<void*>(inst));
    V v = (self->*MemberOf<E>(code))();
    return TValue::Make(TypeOf<V>(), &v);
}

template<class V, class E> void SetByCall(const MemberCode& code, void* inst, const TValue& value)
{
    using X = typename MemberFn<E>::Class;
    V v{};
    value.ExtractTo(TypeOf<V>(), &v);
    (static_cast<X*>(inst)->*MemberOf<E>(code))(v);
}

template<class E> TValue GetIndexed(const MemberCode& code, const void* inst)
{
    using X = typename MemberFn<E>::Class;
    using V = std::remove_cvref_t<typename MemberFn<E>::Result>;
    X* self = static_cast<X*>(const_cast<void*>(inst));
    V v = (self->*MemberOf<E>(code))(code.Index);
    return TValue::Make(TypeOf<V>(), &v);
}

template<class V, class E> void SetIndexed(const MemberCode& code, void* inst, const TValue& value)
{
    using X = typename MemberFn<E>::Class;
    V v{};
    value.ExtractTo(TypeOf<V>(), &v);
    (static_cast<X*>(inst)->*MemberOf<E>(code))(code.Index, v);
}

template<class E, class R, class... A> R CallMember(const MemberCode& code, void* inst, A... args)
{
    using X = typename MemberFn<E>::Class;
    return (static_cast<X*>(inst)->*MemberOf<E>(code))(std::forward<A>(args)...);
}

template<class E, class... A> CallThunk CallOf(std::tuple<A...>*)
{
    return reinterpret_cast<CallThunk>(&CallMember<E, typename MemberFn<E>::Result, A...>);
}

/// The call of a method with one object pointer parameter with any object: the argument is
/// cast to the parameter's class first, and one of another class never reaches the method.
template<class E, class R = typename MemberFn<E>::Result>
R CallWithObject(const MemberCode& code, void* inst, TObject* arg)
{
    using X = typename MemberFn<E>::Class;
    using A = std::tuple_element_t<0, typename MemberFn<E>::Args>;
    A p = dynamic_cast<A>(arg);
    if (arg && !p)
        Access::WrongArgumentClass(TypeOf<A>(), *arg);
    return (static_cast<X*>(inst)->*MemberOf<E>(code))(p);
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

namespace detail {

template<class X, class M>
MemberBuilder<FieldInfo> FieldOf(TypeInfo& t, QStringView name, M X::*member, TMemberVisibility visibility)
{
    FieldInfo& f = Access::AddField(t, name, TypeOf<M>(), &MemberAddress<X, M>, &member, sizeof(member));
    Access::SetVisibility(f, visibility);
    return MemberBuilder<FieldInfo>(f);
}

/// `pmf`: the method as one of its erased class; `code`: as registered.
template<class E>
MemberBuilder<MethodInfo> MethodOf(TypeInfo& t, QStringView name, E pmf, const TMethodCode& code)
{
    using F = MemberFn<E>;
    using R = typename F::Result;
    const TypeInfo* result = nullptr;
    if constexpr (!std::is_void_v<R>)
        result = &TypeOf<std::remove_cvref_t<R>>();
    CallThunk call = CallOf<E>(static_cast<typename F::Args*>(nullptr));
    CallThunk objectCall = nullptr;
    if constexpr (std::is_same_v<typename F::Args, std::tuple<TObject*>>)
        objectCall = call; // already the call with any object
    else if constexpr (IsOneObjectPointer<typename F::Args>)
        objectCall = reinterpret_cast<CallThunk>(&CallWithObject<E>);
    return MemberBuilder<MethodInfo>(Access::AddMethod(t, name, ParamsOf(static_cast<typename F::Args*>(nullptr)),
                                                       result, code, IsVirtualMemberFn(pmf),
                                                       typeid(typename F::Signature), call, &pmf, sizeof(pmf),
                                                       typeid(R(TObject*)), objectCall));
}

/// A property of value type V: `getter` a data member or a member function of TObject,
/// `setter` none or a member function of TObject.
template<class V, class G, class S>
MemberBuilder<PropertyInfo> PropertyOf(TypeInfo& t, QStringView name, G getter, S setter)
{
    GetThunk get;
    if constexpr (std::is_member_object_pointer_v<G>)
        get = &GetMember<TObject, V>;
    else
        get = &GetByCall<G>;
    if constexpr (!std::is_null_pointer_v<S>)
        return MemberBuilder<PropertyInfo>(Access::AddProperty(t, name, TypeOf<V>(), get, &getter, sizeof(getter),
                                                               &SetByCall<V, S>, &setter, sizeof(setter)));
    else if constexpr (std::is_member_object_pointer_v<G>)
        return MemberBuilder<PropertyInfo>(Access::AddProperty(t, name, TypeOf<V>(), get, &getter, sizeof(getter),
                                                               &SetMember<TObject, V>, &getter, sizeof(getter)));
    else
        return MemberBuilder<PropertyInfo>(
            Access::AddProperty(t, name, TypeOf<V>(), get, &getter, sizeof(getter), nullptr, nullptr, 0));
}

template<class V, class G, class S>
MemberBuilder<PropertyInfo> IndexedPropertyOf(TypeInfo& t, QStringView name, int index, G getter, S setter)
{
    if constexpr (!std::is_null_pointer_v<S>)
        return MemberBuilder<PropertyInfo>(Access::AddProperty(t, name, TypeOf<V>(), &GetIndexed<G>, &getter,
                                                               sizeof(getter), &SetIndexed<V, S>, &setter,
                                                               sizeof(setter), index));
    else
        return MemberBuilder<PropertyInfo>(Access::AddProperty(t, name, TypeOf<V>(), &GetIndexed<G>, &getter,
                                                               sizeof(getter), nullptr, nullptr, 0, index));
}

/// The builder's class T.
class BuilderBase {
public:
    BuilderBase(TypeInfo& t) : m_t(t) {}
    TypeInfo& Type() { return m_t; }

protected:
    TypeInfo& m_t;
};

} // namespace detail

/// Declarations shared by classes and records: fields, methods, type attributes, aliases.
/// `Cast` turns the erased instance pointer into a C*; `Erased` is the class the thunks see
/// (TObject for classes, the record itself). The builders of classes are aggregates, made
/// without a constructor of their own.
template<class C, class Derived>
class MembersBuilder : public detail::BuilderBase {
public:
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
        using X = typename Derived::Erased;
        return detail::FieldOf<X, M>(m_t, name, static_cast<M X::*>(member), Derived::kFieldVisibility);
    }

    /// A field whose storage other members hold: a second view of the same memory, as a
    /// variant record declares it (an arc's centre and radius are those of its circle).
    /// `access`, a lambda without captures, returns the storage:
    /// `[](TNLArc2d& a) -> TNLPoint2d& { return a.C.M; }`.
    template<class F>
        requires(!std::is_member_pointer_v<F> && std::is_invocable_v<const F&, C&>)
    MemberBuilder<FieldInfo> Field(QStringView name, F access)
    {
        using Ref = std::invoke_result_t<const F&, C&>;
        using M = std::remove_reference_t<Ref>;
        static_assert(std::is_lvalue_reference_v<Ref> && !std::is_const_v<M>, "access returns the storage");
        static_assert(!detail::IsObjectClass<M>, "objects are held by pointer");
        static_assert(std::is_empty_v<F> && std::is_default_constructible_v<F>, "access captures nothing");
        FieldInfo& f = detail::Access::AddField(m_t, name, TypeOf<M>(), &detail::AccessorAddress<Derived, F>,
                                                nullptr, 0);
        detail::Access::SetVisibility(f, Derived::kFieldVisibility);
        return MemberBuilder<FieldInfo>(f);
    }

    /// A method looked up by name. Stream hooks (RTTI_PreLoad, RTTI_PreSave, RTTI_PostLoad,
    /// RTTI_PostSave, RTTI_GetAliasInstance) must not be virtual: the registry calls the most
    /// derived declaration itself, and writing an object as an ancestor class must run that
    /// class's hooks.
    template<class P> MemberBuilder<MethodInfo> Method(QStringView name, P pmf)
    {
        static_assert(std::is_base_of_v<typename detail::MemberFn<P>::Class, C>, "a method of the class or an ancestor");
        using X = typename Derived::Erased;
        return detail::MethodOf(m_t, name, static_cast<detail::Rebound<P, X>>(static_cast<detail::Rebound<P, C>>(pmf)),
                                TMethodCode::Of(pmf));
    }
};

/// The block of a class: NL_REGISTER_CLASS(C, "Unit") { c.Field(...); ... }.
template<class C>
class ClassBuilder : public MembersBuilder<C, ClassBuilder<C>> {
public:
    static constexpr TMemberVisibility kFieldVisibility = TMemberVisibility::mvPrivate;
    using Erased = TObject;
    static C* Cast(void* inst) { return static_cast<C*>(static_cast<TObject*>(inst)); }
    static const C* Cast(const void* inst) { return static_cast<const C*>(static_cast<const TObject*>(inst)); }

    /// A property read (and written) through member functions, or backed by a data member.
    /// Getter: `V (C::*)()` (const or not) or a data member; setter: `void (C::*)(V)` or
    /// nullptr. V must name the type itself (an object by pointer), not a reference.
    template<class G, class S = std::nullptr_t>
    MemberBuilder<PropertyInfo> Property(QStringView name, G getter, S setter = nullptr)
    {
        using V = typename PropertyValue<G>::Type;
        if constexpr (!std::is_null_pointer_v<S>) {
            using A = std::remove_cvref_t<std::tuple_element_t<0, typename detail::MemberFn<S>::Args>>;
            static_assert(std::is_same_v<A, V>, "getter and setter of one property take one type");
            return detail::PropertyOf<V>(this->m_t, name, static_cast<Erase<G>>(static_cast<Own<G>>(getter)),
                                         static_cast<Erase<S>>(static_cast<Own<S>>(setter)));
        } else {
            return detail::PropertyOf<V>(this->m_t, name, static_cast<Erase<G>>(static_cast<Own<G>>(getter)),
                                         nullptr);
        }
    }

    /// A property read through `V (C::*)(Index) const` and written through
    /// `void (C::*)(Index, V)` with a fixed index (one property per state bit, ...).
    template<class G, class S = std::nullptr_t>
    MemberBuilder<PropertyInfo> IndexedProperty(QStringView name, int index, G getter, S setter = nullptr)
    {
        using V = std::remove_cvref_t<typename detail::MemberFn<G>::Result>;
        if constexpr (!std::is_null_pointer_v<S>)
            return detail::IndexedPropertyOf<V>(this->m_t, name, index,
                                                static_cast<Erase<G>>(static_cast<Own<G>>(getter)),
                                                static_cast<Erase<S>>(static_cast<Own<S>>(setter)));
        else
            return detail::IndexedPropertyOf<V>(this->m_t, name, index,
                                                static_cast<Erase<G>>(static_cast<Own<G>>(getter)), nullptr);
    }

private:
    /// A member pointer of an ancestor as one of C, and as one of TObject.
    template<class P> using Own = detail::Rebound<P, C>;
    template<class P> using Erase = detail::Rebound<P, TObject>;

    template<class G, class = void> struct PropertyValue {
        using Type = std::remove_cvref_t<typename detail::MemberFn<G>::Result>;
    };
    template<class M> struct PropertyValue<M C::*, std::enable_if_t<!std::is_function_v<M>>> {
        using Type = M;
    };
};

namespace detail {

template<class C> TObject* LoadObjectOf(const void* slot) { return *static_cast<C* const*>(slot); }

/// False for an object that is not a C.
template<class C> bool StoreObjectOf(void* slot, TObject* o)
{
    C* c = CachedCast<C>(o);
    if (o && !c)
        return false;
    *static_cast<C**>(slot) = c;
    return true;
}

template<class C> TObject* CreateOf()
{
    C* o = new C();
    o->AfterConstruction();
    return o;
}

/// nullptr for a parent that is neither none nor an A.
template<class C, class A> TObject* CreateWithParentOf(TObject* parent)
{
    A* p = nullptr;
    if (parent) {
        p = CachedCast<A>(parent);
        if (!p)
            return nullptr;
    }
    C* o = new C(p);
    o->AfterConstruction();
    return o;
}

template<class C> void ClassBlockOf(TypeInfo& t)
{
    ClassBuilder<C> c{t};
    C::RegisterRtti(c);
}

template<class C> constexpr ClassDescription DescriptionOf()
{
    using P = typename C::inherited;
    ClassDescription d;
    d.CppType = &typeid(C);
    if constexpr (!std::is_void_v<P>) {
        static_assert(std::is_base_of_v<P, C>, "inherited must name the ancestor");
        d.Parent = &TypeOf<P>;
    }
    d.Size = sizeof(C);
    d.StreamPayload = uint8_t(StreamPayloadOf<C>());
    d.LoadObject = &LoadObjectOf<C>;
    d.StoreObject = &StoreObjectOf<C>;
    if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>)
        d.Create = &CreateOf<C>;
    if constexpr (requires { typename C::ParentCtorArg; }) {
        using A = typename C::ParentCtorArg;
        static_assert(std::is_abstract_v<C> || std::is_constructible_v<C, A*>,
                      "a class with ParentCtorArg needs a constructor from a ParentCtorArg*");
        if constexpr (!std::is_abstract_v<C> && std::is_constructible_v<C, A*>) {
            d.ParentArg = &TypeOf<A>;
            d.CreateWithParent = &CreateWithParentOf<C, A>;
        }
    }
    d.Block = &ClassBlockOf<C>;
    return d;
}

template<class C> inline constexpr ClassDescription kClassDescription = DescriptionOf<C>();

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
    using Erased = R;
    static R* Cast(void* inst) { return static_cast<R*>(inst); }

    explicit RecordBuilder(TypeInfo& t) : Base{t}
    {
        static_assert(std::is_default_constructible_v<R> && std::is_copy_assignable_v<R>);
        detail::Access::SetLayout(t, sizeof(R), sizeof(R), !std::is_trivially_copyable_v<R>);
        detail::SetValueOps<R>(t);
    }
    void Finish() { detail::Access::CheckMembers(this->m_t); }
};

/// The block of an enumeration: NL_REGISTER_ENUM(E, "Unit") { e.Names({...}); }. The
/// enumeration takes one byte up to 256 identifiers, two up to 65536, else four.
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
/// such as TNLSet<E>). It is stored in 1 byte up to 8 members, 2 up to 16, 4 up to
/// 32, else one byte per 8; S may be wider.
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
const TypeInfo& DefineClass(const char16_t* unit, const char16_t* name)
{
    static TypeInfo* info = nullptr;
    return Access::DefineClass(info, unit, name, kClassDescription<C>);
}

/// "Tmpl<Unit.Arg1,Unit.Arg2>"
QString TemplateInstanceName(QStringView templateName, std::initializer_list<const TypeInfo*> args);

template<class C, class... Args>
const TypeInfo& DefineTemplateClass(const char16_t* unit, const char16_t* templateName)
{
    static TypeInfo* info = nullptr;
    return Access::DefineTemplateClass(info, unit, templateName, {&TypeOf<Args>...}, kClassDescription<C>);
}

template<class Builder, auto Block> void TypeBlockOf(TypeInfo& t)
{
    Builder b(t);
    Block(b);
    b.Finish();
}

template<class Builder, auto Block, class CppType>
const TypeInfo& DefineType(QStringView unit, QStringView name)
{
    static TypeInfo* info = nullptr;
    return Access::DefineType(info, Builder::Kind, unit, name, typeid(CppType), &TypeBlockOf<Builder, Block>);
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
