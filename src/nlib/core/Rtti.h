#pragma once

/// Run-time type information of the program's own types: one immutable TypeInfo per type with
/// its unit-qualified name, kind, size, ancestry, fields, properties, named methods, attributes
/// and factories. It serves the object streams, property access by name, the XML of marked
/// fields, the attribute lookups, the value names, link walking and the object inspector.
///
/// Registering types
/// -----------------
/// Every type is described once, in a registration block in the .cpp next to it. Headers only
/// declare: NL_OBJECT(Class, Ancestor) inside a class derived from TObject (it leaves the
/// access at private:), NL_DECLARE_TYPE(Type) after an enum, set, record or array
/// (nlib/core/RttiDecl.h, nothing heavy). The blocks use nlib/core/RttiRegistration.h, which
/// only registering .cpp files include.
///
/// A type is defined the first time TypeOf<T>() reaches it: its block runs then, and the types
/// its ancestor, fields, properties and methods name are defined with it. Each library lists
/// its types in one function run by its start-up unit between TypeRegistry::BeginRegistration()
/// and EndRegistration() (for nlib_core: RegisterCoreTypes() in NLibInit.cpp). A block fails
/// at once on a field or property named twice, a virtual stream hook, an enumeration or set of
/// the wrong size; EndRegistration fails on duplicate type names, an alias that two types
/// claim (or that names a type), a stored field name repeated along an ancestry or a field
/// alias that collides, withdraws the phase's types and freezes the registry. A type first
/// reached after that raises an exception naming it: add it to its library's list.
///
///     // TKammer.h
///     class TKammer : public TNLCustomNode {
///         NL_OBJECT(TKammer, TNLCustomNode)
///     public:
///         explicit TKammer(TNLCustomNode* parent = nullptr);
///         double Laenge() const;
///         void SetLaenge(double v);
///         bool GetState(int index) const;
///         void SetState(int index, bool on);
///         bool RTTI_Filter_Profil(TProfil* candidate) const;
///         void RTTI_PreSave(TNLBinWriter& writer, bool& done);   // stream hooks: not virtual
///     private:
///         double m_laenge = 0;
///         TKammer* m_next = nullptr;
///     };
///     enum class TNLSide : uint8_t { Above, Under, Front, Behind, Left, Right };
///     NL_DECLARE_TYPE(TNLSide)
///
///     // TKammer.cpp
///     #include "nlib/core/RttiRegistration.h"
///     NL_REGISTER_CLASS(TKammer, "K40.Kammer")              // block parameter: c
///     {
///         c.Attr<CaptionAttribute>(u"Kammer", u"").Attr<ImageIndexAttribute>(12, 12);
///         c.Alias(u"K40.TOldKammer");                          // earlier qualified name
///         c.Field(u"FLaenge", &TKammer::m_laenge).IO().Alias(u"FLength");
///         c.Field(u"FNext", &TKammer::m_next);                 // known (link walks), not stored
///         c.Property(u"Laenge", &TKammer::Laenge, &TKammer::SetLaenge)
///             .Attr<CaptionAttribute>(u"Länge", u"L").Attr<FormatAttribute>(u"0.00 mm");
///         c.Property(u"Next", &TKammer::m_next).Visibility(TMemberVisibility::mvPublished);
///         c.IndexedProperty(u"Visible", 0, &TKammer::GetState, &TKammer::SetState);
///         c.Method(u"RTTI_Filter_Profil", &TKammer::RTTI_Filter_Profil);
///         c.Method(u"RTTI_PreSave", &TKammer::RTTI_PreSave);
///     }
///     NL_REGISTER_ENUM(TNLSide, "NLib5Types")               // e
///     {
///         e.Names({u"Above", u"Under", u"Front", u"Behind", u"Left", u"Right"});
///         e.Alias(u"NLib5Types.TNLSeite");
///     }
///     NL_REGISTER_SET(TNLSides, "NLib5Types", TNLSide) {}   // s; TNLSet<E> or any bit mask
///     NL_REGISTER_RECORD(TNLValueStateRec, "NLib5Types")    // r; Field, Method, Attr, Alias
///     { r.Field(u"Default", &TNLValueStateRec::Default).IO(); }
///     NL_REGISTER_RECORD(TNLArc2d, "NLib5.Geometrie2D")     // a field over other members' memory
///     { r.Field(u"M", [](TNLArc2d& a) -> TNLPoint2d& { return a.C.M; }).IO(); }
///     NL_REGISTER_DYNARRAY(TErrorIDs, "NLib5Classes") {}    // a; struct TErrorIDs : std::vector<int32_t> {}
///     NL_REGISTER_STATIC_ARRAY(TMatrix, "NLib5Math") {}      // a; struct TMatrix : std::array<double, 9> {}
///     NL_REGISTER_INTEGER(TColor, "System.UITypes") {}       // i; an integer of its own name
///
///     // the library's list, run by its init call
///     void RegisterCoreTypes() { TypeOf<TKammer>(); TypeOf<TNLSide>(); ... }
///
/// An upper library runs a phase of its own after the lower ones are frozen: its start-up unit
/// (nlib/util/StartUp.h) opens BeginRegistration(u"nlib_math"), runs its list and closes with
/// EndRegistration(); a failing phase withdraws only its own types. Every phase runs at
/// start-up; only WithdrawRegistration may take one back (for tests of failing registrations).
///
/// Class templates declare NL_TEMPLATE_OBJECT(TNLListNode, TNLCustomListNode<T>); the block
/// NL_REGISTER_TEMPLATE_CLASS(TNLListNode, "NLib5Classes") { c.Field(u"FList", &TNLListNode<T>::m_list); }
/// goes into a header that only registering .cpp files include, and each instance is made in
/// exactly one .cpp with NL_INSTANTIATE_TEMPLATE_CLASS(TNLListNode, TNLMessage) (a forgotten
/// instance is a link error). The instance is named
/// "NLib5Classes.TNLListNode<NLib5Classes.TNLMessage>". std::vector<E> is the dynamic array
/// "System.TArray<E>" without registration.
///
/// Factories: a class that is default-constructible and not abstract gets Create(); a class
/// with a member type `ParentCtorArg` (inherited, so declared once by the base node class)
/// gets CreateWithParent(parent) through its constructor from `ParentCtorArg*` (a missing
/// constructor is a compile error); both call AfterConstruction(). Stream hooks are ordinary
/// named methods (RTTI_PreLoad, RTTI_PreSave, RTTI_PostLoad, RTTI_PostSave,
/// RTTI_GetAliasInstance); find them with FindMethod and call them with
/// Invoke<void, TNLBinReader&, bool&>(object, reader, done). A method with one parameter that
/// points to a class, such as RTTI_Filter_Profil, is also called with any object as
/// Invoke<bool, TObject*>(object, candidate): one not of the parameter's class raises
/// EInvalidCast and never reaches it (AcceptsArgument asks first).
///
/// Built-in types: bool "System.Boolean", int8_t ShortInt, uint8_t Byte, int16_t SmallInt,
/// uint16_t Word, int32_t Integer, uint32_t Cardinal, int64_t Int64, uint64_t UInt64, float
/// Single, double Double (also TDateTime), QString "System.string", QChar Char, char AnsiChar,
/// QByteArray AnsiString, void* Pointer, const TypeInfo* TClass, TObject "System.TObject";
/// Extended, Comp, Currency, ShortString and WideString exist for stored values.
///
/// Walks list the type's own declarations first, then each ancestor's, in declaration order;
/// that order and the stored names are the file format: never rename a stored name, add an
/// alias instead. tests/nlib/core/RttiRegistry.golden shows every change of it.

#include "nlib/core/RttiDecl.h"
#include "nlib/core/TCustomAttribute.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace nlib {

class TObject;
class TypeInfo;
class TValue;
template<class C> class ClassBuilder;

/// Type kinds; the ordinal is the value-kind byte of the binary object format.
enum class TTypeKind : uint8_t {
    tkUnknown = 0, tkInteger = 1, tkChar = 2, tkEnumeration = 3, tkFloat = 4, tkString = 5,
    tkSet = 6, tkClass = 7, tkMethod = 8, tkWChar = 9, tkLString = 10, tkWString = 11,
    tkVariant = 12, tkArray = 13, tkRecord = 14, tkInterface = 15, tkInt64 = 16,
    tkDynArray = 17, tkUString = 18, tkClassRef = 19, tkPointer = 20, tkProcedure = 21,
    tkMRecord = 22
};
/// Size and sign of an integer type (the size byte of an integer value).
enum class TOrdType : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
/// Precision of a floating-point type (the type byte of a float value).
enum class TFloatType : uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };
enum class TMemberVisibility : uint8_t { mvPrivate, mvProtected, mvPublic, mvPublished };

/// The kind's enumerator name: "tkInteger", "tkEnumeration", ...
QString TypeKindName(TTypeKind kind);

namespace detail {
struct Access;

/// The member pointer behind a registered member, kept as bytes for the one thunk per member
/// type that knows how to use it (the registry holds no closure per member), and the fixed
/// index of an indexed property.
struct MemberCode {
    alignas(void*) std::array<unsigned char, 2 * sizeof(void*)> Bytes{};
    int Index = 0;
};
/// instance (TObject* for classes) -> the field's storage
using AddressThunk = void* (*)(const MemberCode& code, void* instance);
using GetThunk = TValue (*)(const MemberCode& code, const void* instance);
using SetThunk = void (*)(const MemberCode& code, void* instance, const TValue& value);
/// A method's call `R (*)(const MemberCode&, void* instance, A...)`, cast back to its own
/// type once the signature is checked.
using CallThunk = void (*)();
} // namespace detail

/// One field of a class or record, as declared.
class FieldInfo {
public:
    const QString& Name() const { return m_name; }
    const TypeInfo& FieldType() const { return *m_type; }
    const TypeInfo& DeclaringType() const { return *m_declaringType; }
    TMemberVisibility Visibility() const { return m_visibility; }
    const TAttributeList& Attributes() const { return m_attributes; }
    template<class A> const A* Attribute() const { return FindAttribute<A>(m_attributes); }
    /// Carries IOAttribute: written by the object streams.
    bool IsStored() const;
    /// The earlier names from the field's alias attributes, in attribute order.
    QStringList AliasNames() const;

    /// The field's storage in an instance: for a field of class type a slot holding a pointer
    /// to that class, else the value itself.
    void* Address(TObject* instance) const;
    const void* Address(const TObject* instance) const;
    void* RecordAddress(void* record) const { return m_address(m_addressCode, record); }
    const void* RecordAddress(const void* record) const { return m_address(m_addressCode, const_cast<void*>(record)); }

    TValue GetValue(const TObject* instance) const;
    /// Converts the value to the field's type by the rules of TValue (EInvalidCast otherwise).
    void SetValue(TObject* instance, const TValue& value) const;
    TValue GetRecordValue(const void* record) const;
    void SetRecordValue(void* record, const TValue& value) const;

private:
    friend struct detail::Access;
    QString m_name;
    const TypeInfo* m_type = nullptr;
    const TypeInfo* m_declaringType = nullptr;
    TMemberVisibility m_visibility = TMemberVisibility::mvPrivate;
    TAttributeList m_attributes;
    detail::AddressThunk m_address = nullptr;
    detail::MemberCode m_addressCode;
};

/// One property of a class: getter and/or setter, declared type and model attributes.
class PropertyInfo {
public:
    const QString& Name() const { return m_name; }
    const TypeInfo& PropertyType() const { return *m_type; }
    const TypeInfo& DeclaringType() const { return *m_declaringType; }
    TMemberVisibility Visibility() const { return m_visibility; }
    const TAttributeList& Attributes() const { return m_attributes; }
    template<class A> const A* Attribute() const { return FindAttribute<A>(m_attributes); }
    bool IsReadable() const { return m_get != nullptr; }
    bool IsWritable() const { return m_set != nullptr; }
    /// The property's value with its declared type; an object as pointer to the object.
    /// Raises Exception for a property without getter.
    TValue GetValue(const TObject* instance) const;
    /// Converts and writes through the setter; Exception for a read-only property,
    /// EInvalidCast for a value that does not convert.
    void SetValue(TObject* instance, const TValue& value) const;

private:
    friend struct detail::Access;
    QString m_name;
    const TypeInfo* m_type = nullptr;
    const TypeInfo* m_declaringType = nullptr;
    TMemberVisibility m_visibility = TMemberVisibility::mvPublic;
    TAttributeList m_attributes;
    detail::GetThunk m_get = nullptr;
    detail::MemberCode m_getCode;
    detail::SetThunk m_set = nullptr;
    detail::MemberCode m_setCode;
};

/// A parameter of a registered method: its type (a class parameter by pointer or reference is
/// of the class) and whether it is passed by reference (var/out).
struct TParamInfo {
    const TypeInfo* Type = nullptr;
    bool ByRef = false;
};

/// The code of a member function, comparable: the identity behind MethodToStr and delegates.
struct TMethodCode {
    std::type_index Type = typeid(void);
    std::array<unsigned char, 2 * sizeof(void*)> Bytes{};
    bool operator==(const TMethodCode& other) const = default;

    template<class P>
    static TMethodCode Of(P pmf)
    {
        static_assert(std::is_member_function_pointer_v<P> && sizeof(P) <= 2 * sizeof(void*));
        TMethodCode code;
        code.Type = typeid(P);
        std::memcpy(code.Bytes.data(), &pmf, sizeof(P));
        return code;
    }
};

/// A method that is looked up by name (filters, visibility and lookup callbacks, stream hooks,
/// named update procedures).
class MethodInfo {
public:
    const QString& Name() const { return m_name; }
    const TypeInfo& DeclaringType() const { return *m_declaringType; }
    TMemberVisibility Visibility() const { return m_visibility; }
    const TAttributeList& Attributes() const { return m_attributes; }
    const std::vector<TParamInfo>& Params() const { return m_params; }
    /// nullptr for a procedure.
    const TypeInfo* ResultType() const { return m_result; }
    bool IsFunction() const { return m_result != nullptr; }
    const TMethodCode& Code() const { return m_code; }

    /// Calls the method on an object; R and A must name the registered signature exactly
    /// (`Invoke<void, TNLBinReader&, bool&>(obj, reader, done)`), else EInvalidCast. A method
    /// whose one parameter is a pointer to a class (TakesObject) is also called as
    /// `Invoke<R, TObject*>(obj, argument)`; an argument that is neither none nor of the
    /// parameter's class raises EInvalidCast without calling the method.
    template<class R, class... A>
    R Invoke(TObject* instance, A... args) const
    {
        detail::CallThunk call;
        if constexpr (sizeof...(A) == 1 && (std::is_same_v<A, TObject*> && ...))
            call = ObjectCall(typeid(R(A...)));
        else {
            CheckSignature(typeid(R(A...)));
            call = m_call;
        }
        return reinterpret_cast<R (*)(const detail::MemberCode&, void*, A...)>(call)(
            m_callCode, static_cast<void*>(instance), std::forward<A>(args)...);
    }
    /// As Invoke, on a record.
    template<class R, class... A>
    R InvokeOnRecord(void* record, A... args) const
    {
        CheckSignature(typeid(R(A...)));
        return reinterpret_cast<R (*)(const detail::MemberCode&, void*, A...)>(m_call)(m_callCode, record,
                                                                                    std::forward<A>(args)...);
    }
    bool HasSignature(const std::type_info& signature) const { return m_signature == signature; }
    /// One parameter, a pointer to a class (any class derived from TObject): the method can be
    /// called as Invoke<R, TObject*>.
    bool TakesObject() const { return m_objectCall != nullptr; }
    /// The method takes an object and `argument` is none or of the class of its parameter.
    bool AcceptsArgument(const TObject* argument) const;

private:
    friend struct detail::Access;
    void CheckSignature(const std::type_info& signature) const;
    /// The call with a TObject* argument of signature `signature`; EInvalidCast when none.
    detail::CallThunk ObjectCall(const std::type_info& signature) const;

    QString m_name;
    const TypeInfo* m_declaringType = nullptr;
    TMemberVisibility m_visibility = TMemberVisibility::mvPublic;
    TAttributeList m_attributes;
    std::vector<TParamInfo> m_params;
    const TypeInfo* m_result = nullptr;
    TMethodCode m_code;
    std::type_index m_signature = typeid(void);
    detail::CallThunk m_call = nullptr;        // R (*)(const MemberCode&, void*, A...)
    detail::MemberCode m_callCode;             // the member function, erased to its base
    std::type_index m_objectSignature = typeid(void);
    detail::CallThunk m_objectCall = nullptr;  // R (*)(const MemberCode&, void*, TObject*), or none
};

namespace detail {
/// Storage operations of a type, generated where the type is registered.
struct TypeOps {
    void* (*Clone)(const void* source) = nullptr;   // heap copy (records, arrays, big sets, ...)
    void* (*New)() = nullptr;                       // heap default value of the same types
    void (*Destroy)(void* p) = nullptr;
    void (*Assign)(void* target, const void* source) = nullptr;
    TObject* (*LoadObject)(const void* slot) = nullptr;          // class kinds: C* slot
    bool (*StoreObject)(void* slot, TObject* object) = nullptr;  // false: not a C
    TObject* (*Create)() = nullptr;
    TObject* (*CreateWithParent)(TObject* parent) = nullptr;     // nullptr result: wrong parent
    size_t (*Length)(const void* array) = nullptr;
    void (*SetLength)(void* array, size_t n) = nullptr;
    void* (*Element)(void* array, size_t i) = nullptr;
    void (*Reset)(void* target) = nullptr;                       // zero value
    uint8_t StreamPayload = 0; // classes: the TStreamPayload of nlib/core/StreamPayload.h
};
} // namespace detail

/// The description of one type. Built by the registration blocks, immutable afterwards.
class TypeInfo {
public:
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    /// Unit + "." + name: "NLib5Types.TNLSide", "System.Boolean",
    /// "NLib5Classes.TNLListNode<NLib5Classes.TNLMessage>".
    const QString& QualifiedName() const { return m_qualifiedName; }
    const QString& UnitName() const { return m_unit; }
    /// The name without the unit ("TNLListNode<NLib5Classes.TNLMessage>").
    const QString& Name() const { return m_name; }
    /// The qualified name with every qualifier removed ("TNLListNode<TNLMessage>").
    QString UnqualifiedName() const { return Unqualified(m_qualifiedName); }
    /// Removes every identifier followed by a dot: "A.B.TFoo<C.TBar>" gives "TFoo<TBar>".
    static QString Unqualified(QStringView qualifiedName);
    TTypeKind Kind() const { return m_kind; }
    uint32_t Size() const { return m_size; }
    TOrdType OrdType() const { return m_ordType; }
    TFloatType FloatType() const { return m_floatType; }
    /// Static arrays and records: elements or fields need more than a raw byte copy.
    bool IsManaged() const { return m_managed; }
    bool IsDefined() const { return m_state == State::Defined; }
    /// Bytes a value of the type takes in this program (a class: the pointer; Extended: the
    /// double it is kept in).
    uint32_t StorageSize() const { return m_storageSize; }
    /// The C++ type registered under this description.
    const std::type_info& CppType() const { return *m_cppType; }

    /// Classes and records: the ancestor (none for TObject and plain records).
    const TypeInfo* Parent() const { return m_parent; }
    /// Sets: the member enumeration; arrays: the element type; class references: the class.
    const TypeInfo* ElementType() const { return m_element; }
    /// Static arrays: the number of elements.
    uint32_t ElementCount() const { return m_elementCount; }

    /// Enumerations: ordinals MinValue..MaxValue, named by EnumNames.
    int64_t MinValue() const { return m_min; }
    int64_t MaxValue() const { return m_max; }
    const QStringList& EnumNames() const { return m_enumNames; }
    /// The identifier of an ordinal; empty outside the range.
    QString EnumName(int64_t ordinal) const;
    /// The ordinal of an identifier (case-insensitive); -1 when none.
    int64_t EnumValue(QStringView name) const;

    /// Own declarations only, in declaration order.
    const std::vector<const FieldInfo*>& Fields() const { return m_fieldList; }
    const std::vector<const PropertyInfo*>& Properties() const { return m_propertyList; }
    const std::vector<const MethodInfo*>& Methods() const { return m_methodList; }
    const TAttributeList& Attributes() const { return m_attributes; }

    /// Own declarations first, then the parent's, and so on up.
    std::vector<const FieldInfo*> AllFields() const;
    std::vector<const PropertyInfo*> AllProperties() const;
    std::vector<const MethodInfo*> AllMethods() const;
    /// The fields carrying IOAttribute in AllFields order: the stored form of the type.
    std::vector<const FieldInfo*> StoredFields() const;
    const FieldInfo* FindField(QStringView name, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    /// Public and published properties, the most derived class first.
    const PropertyInfo* FindProperty(QStringView name, Qt::CaseSensitivity cs = Qt::CaseInsensitive) const;
    /// The first method of that exact name that `accept` takes, own methods first; the walk
    /// stops before the methods of `stopAt` (e.g. the root class).
    const MethodInfo* FindMethod(QStringView name,
                                 const std::function<bool(const MethodInfo&)>& accept = {},
                                 const TypeInfo* stopAt = nullptr) const;
    /// The first property, own first then ancestors, whose declared type is exactly `type`.
    const PropertyInfo* FindPropertyOfType(const TypeInfo& type) const;

    /// This type is `ancestor` or derives from it.
    bool InheritsFrom(const TypeInfo& ancestor) const;
    bool IsOrdinal() const;

    template<class A> const A* ClassAttribute() const { return FindAttribute<A>(m_attributes); }
    template<class A> const A* FindClassAttribute() const
    {
        for (const TypeInfo* t = this; t; t = t->m_parent)
            if (const A* a = FindAttribute<A>(t->m_attributes))
                return a;
        return nullptr;
    }
    QStringList AliasNames() const;

    bool CanCreate() const { return m_ops.Create != nullptr; }
    bool CanCreateWithParent() const { return m_ops.CreateWithParent != nullptr; }
    /// The class a parent must be for CreateWithParent (nullptr when not available).
    const TypeInfo* ParentArgType() const { return m_parentArg; }
    /// A new instance by the parameterless constructor; Exception when there is none.
    TObject* Create() const;
    /// A new instance by the constructor with parent; nullptr when the parent is neither none
    /// nor a ParentArgType; Exception when the class has no such constructor.
    TObject* CreateWithParent(TObject* parent) const;

    /// Value storage of this type (as a field of the type holds it) to and from TValue.
    TValue Load(const void* storage) const;
    void Store(void* storage, const TValue& value) const;

    /// Dynamic arrays: element count, resizing, element storage.
    size_t ArrayLength(const void* array) const;
    void SetArrayLength(void* array, size_t n) const;
    void* ArrayElement(void* array, size_t i) const;

    const detail::TypeOps& Ops() const { return m_ops; }

private:
    friend struct detail::Access;
    friend class TypeRegistry;
    TypeInfo() = default;

    enum class State : uint8_t { Shell, Defining, Defined, Failed };

    QString m_qualifiedName;
    QString m_unit;
    QString m_name;
    TTypeKind m_kind = TTypeKind::tkUnknown;
    State m_state = State::Shell;
    bool m_managed = false;
    TOrdType m_ordType = TOrdType::otSLong;
    TFloatType m_floatType = TFloatType::ftDouble;
    uint32_t m_size = 0;
    uint32_t m_storageSize = 0;
    const std::type_info* m_cppType = &typeid(void);
    const TypeInfo* m_parent = nullptr;
    const TypeInfo* m_element = nullptr;
    const TypeInfo* m_parentArg = nullptr;
    uint32_t m_elementCount = 0;
    int64_t m_min = 0;
    int64_t m_max = 0;
    QStringList m_enumNames;
    std::vector<std::unique_ptr<FieldInfo>> m_fields;
    std::vector<std::unique_ptr<PropertyInfo>> m_properties;
    std::vector<std::unique_ptr<MethodInfo>> m_methods;
    std::vector<const FieldInfo*> m_fieldList;
    std::vector<const PropertyInfo*> m_propertyList;
    std::vector<const MethodInfo*> m_methodList;
    TAttributeList m_attributes;
    detail::TypeOps m_ops;
    QString m_scope;
};

/// The process-wide list of registered types (the "class metadata context").
class TypeRegistry {
public:
    /// All defined types in the order they were defined.
    static std::vector<const TypeInfo*> Types();
    /// A defined type by exact qualified name; nullptr when none.
    static const TypeInfo* Find(QStringView qualifiedName);
    /// Opens a registration phase; `scope` names it (the library) in the dump.
    static void BeginRegistration(QStringView scope);
    /// Checks every type and freezes the registry; raises Exception listing every problem:
    /// types used but never registered, duplicate type names, duplicate field or property
    /// names within a type, duplicate stored field names along an ancestry, alias collisions.
    static void EndRegistration();
    /// Withdraws the last phase, `scope`, whether it passed or failed: each type it reached
    /// becomes unregistered again (a type that failed, too), so that a later phase may define
    /// it anew; the registry stays frozen. No later phase may use its types. Serves the tests
    /// of registrations meant to fail, which then leave the registry as they found it; the
    /// built-in "System" types are never withdrawn.
    static void WithdrawRegistration(QStringView scope);
    static bool IsFrozen();
    /// The scope a type was defined in.
    static QString ScopeOf(const TypeInfo& type);
    /// A readable listing of the types (all, or those `filter` takes) for review.
    static QString Dump(const std::function<bool(const TypeInfo&)>& filter = {});
    /// The canonical integer type of an ordinal size ("System.Integer" for otSLong, ...).
    static const TypeInfo& OrdinalType(TOrdType ordType);
    /// The canonical float type of a precision ("System.Double", "System.Extended", ...).
    static const TypeInfo& FloatTypeOf(TFloatType floatType);
};

const TypeInfo& NLTypeOf(TypeTag<bool>);
const TypeInfo& NLTypeOf(TypeTag<int8_t>);
const TypeInfo& NLTypeOf(TypeTag<uint8_t>);
const TypeInfo& NLTypeOf(TypeTag<int16_t>);
const TypeInfo& NLTypeOf(TypeTag<uint16_t>);
const TypeInfo& NLTypeOf(TypeTag<int32_t>);
const TypeInfo& NLTypeOf(TypeTag<uint32_t>);
const TypeInfo& NLTypeOf(TypeTag<int64_t>);
const TypeInfo& NLTypeOf(TypeTag<uint64_t>);
const TypeInfo& NLTypeOf(TypeTag<float>);
const TypeInfo& NLTypeOf(TypeTag<double>);
const TypeInfo& NLTypeOf(TypeTag<char>);
const TypeInfo& NLTypeOf(TypeTag<QChar>);
const TypeInfo& NLTypeOf(TypeTag<QString>);
const TypeInfo& NLTypeOf(TypeTag<QByteArray>);
const TypeInfo& NLTypeOf(TypeTag<void*>);
const TypeInfo& NLTypeOf(TypeTag<const TypeInfo*>);

/// A pointer to a class is described by the class.
template<class T>
    requires std::is_base_of_v<TObject, T>
const TypeInfo& NLTypeOf(TypeTag<T*>)
{
    return NLTypeOf(TypeTag<std::remove_cv_t<T>>{});
}

/// The description of T (defining it on first use).
template<class T>
const TypeInfo& TypeOf()
{
    return NLTypeOf(TypeTag<std::remove_cv_t<T>>{});
}

} // namespace nlib

/// Inside a class derived from TObject: its ancestor, its description, the registration
/// block's entry. Leaves the access at private.
#define NL_OBJECT(Class, ...)                                                                    \
public:                                                                                          \
    using inherited = __VA_ARGS__;                                                               \
    static const ::nlib::TypeInfo& StaticType();                                                 \
    const ::nlib::TypeInfo& ClassType() const override { return Class::StaticType(); }           \
    static void RegisterRtti(::nlib::ClassBuilder<Class>& c);                                    \
    friend const ::nlib::TypeInfo& NLTypeOf(::nlib::TypeTag<Class>) { return Class::StaticType(); } \
                                                                                                 \
private:

/// The same inside a class template (one type parameter).
#define NL_TEMPLATE_OBJECT(Class, ...) NL_OBJECT(Class, __VA_ARGS__)
