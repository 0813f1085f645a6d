/*
 * Keeps the run-time description of types: their names, layout, members and factories, and the
 * registry through which they are found. Registration runs in phases. BeginRegistration opens one
 * under a scope name, the Define functions of detail::Access create a bare shell for a type and
 * fill it in, and EndRegistration checks the result and freezes the registry. A type moves from
 * Shell to Defining to Defined, or to Failed, and only defined types can be looked up. The shared
 * state sits in one Registry object, which creates the built-in System types when it is
 * constructed. The TypeInfo, FieldInfo, PropertyInfo and MethodInfo methods then work on the
 * finished descriptions, walking from a type to its ancestors where members are inherited.
 */
#include "nlib/core/Rtti.h"
#include "nlib/core/RttiHooks.h"

#include <QStringList>

#include "nlib/util/Exception.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TObject.h"
#include "nlib/core/TValue.h"
#include "nlib/util/Format.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <new>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

// Owns the descriptions and attributes and holds the state of the current phase. The other
// TypeInfo pointers in here are borrowed from `shells`.
struct Registry {
    // Held through unique_ptr, so a description keeps its address while the vector grows; cached
    // TypeInfo pointers depend on that.
    std::vector<std::unique_ptr<TypeInfo>> shells; // every description ever made
    // An ancestor comes before its descendants here, because its definition completes first.
    std::vector<TypeInfo*> defined;                // in order of completed definition
    // The defined types by the hash of their qualified name, in definition order within one
    // hash: streams look every type of their type table up by name, and a copy of a value
    // through the object stream reads one type table, among some thousand types.
    std::unordered_multimap<size_t, const TypeInfo*> byName;

    // Keeps the list and the name index in step; adding to one without the other would make Find
    // and Types disagree.
    void Define(TypeInfo* t)
    {
        defined.push_back(t);
        byName.emplace(qHash(QStringView(t->QualifiedName())), t);
    }
    // Drops the matching types from the list and rebuilds the index from what is left, which also
    // restores definition order within each hash. The descriptions themselves stay in `shells`.
    // The predicate runs once per type, so it may change the type's state as EndRegistration's
    // does.
    template<class Pred> void Withdraw(Pred pred)
    {
        std::erase_if(defined, pred);
        byName.clear();
        for (const TypeInfo* t : defined)
            byName.emplace(qHash(QStringView(t->QualifiedName())), t);
    }
    // Types and members hold plain pointers to these. The list only grows, so an attribute
    // outlives the withdrawal of the type that carried it.
    std::vector<std::unique_ptr<TCustomAttribute>> attributes;
    // While set, a new shell or a new definition throws; types already defined stay usable.
    bool frozen = false;
    // Name of the phase begun last. It is stamped on types as they are reached and defined, and
    // decides what a failed or withdrawn phase takes back.
    QString scope;
    // Indexed by the integer value of TOrdType, and `floats` by that of TFloatType.
    TypeInfo* ordinals[6] = {};
    TypeInfo* floats[5] = {};
    TypeInfo* boolean = nullptr;
    TypeInfo* int64 = nullptr;
    TypeInfo* uint64 = nullptr;
    TypeInfo* ansiChar = nullptr;
    TypeInfo* wideChar = nullptr;
    TypeInfo* shortString = nullptr;
    TypeInfo* ansiString = nullptr;
    TypeInfo* wideString = nullptr;
    TypeInfo* unicodeString = nullptr;
    TypeInfo* pointer = nullptr;
    // Its element stays null until BindRootClass supplies the root class.
    TypeInfo* classRef = nullptr;
    TypeInfo* stringList = nullptr;

    Registry();
    TypeInfo* Builtin(TTypeKind kind, QStringView name, uint32_t size, uint32_t storageSize,
                      const std::type_info& cppType);
};

// Built on first use, so registration code running during static initialisation finds it ready
// whatever the order of the translation units. The Registry constructor must not come back here,
// since re-entering the initialisation of a local static is undefined.
Registry& Reg()
{
    static Registry registry;
    return registry;
}

// Text for Dump; a value outside the enumeration gives an empty string.
QString Visibility(TMemberVisibility v)
{
    switch (v) {
    case TMemberVisibility::mvPrivate: return u"private"_s;
    case TMemberVisibility::mvProtected: return u"protected"_s;
    case TMemberVisibility::mvPublic: return u"public"_s;
    case TMemberVisibility::mvPublished: return u"published"_s;
    }
    return {};
}

// Both tables are indexed by the enumeration's integer value, so their order must follow TOrdType
// and TFloatType.
const char16_t* const kOrdNames[] = {u"otSByte", u"otUByte", u"otSWord", u"otUWord", u"otSLong", u"otULong"};
const char16_t* const kFloatNames[] = {u"ftSingle", u"ftDouble", u"ftExtended", u"ftComp", u"ftCurr"};

// The comparison is exact, including case. AddMethod uses it to refuse virtual hooks.
bool IsStreamHookName(QStringView name)
{
    return name == u"RTTI_PreLoad" || name == u"RTTI_PreSave" || name == u"RTTI_PostLoad"
           || name == u"RTTI_PostSave" || name == u"RTTI_GetAliasInstance";
}

} // namespace

// ---- the builders' access -------------------------------------------------------------------

namespace detail {

std::unique_ptr<TypeInfo> Access::CreateInfo()
{
    return std::unique_ptr<TypeInfo>(new TypeInfo());
}

// Makes a named but undefined description, so that a type can be referred to before its definition
// has run. Throws once the registry is frozen, naming the type that start-up registration left
// out.
TypeInfo* Access::NewShell(TTypeKind kind, QStringView unit, QStringView name, const std::type_info& cppType)
{
    Registry& reg = Reg();
    if (reg.frozen)
        throw Exception(Format(u"Type \"%s.%s\" is used but was not registered at start-up; add it to its library's type list",
                               {unit.toString(), name.toString()}));
    // The shell is filled in before the registry takes it over, so a throw in between leaves no
    // half-named entry behind.
    std::unique_ptr<TypeInfo> t = CreateInfo();
    Describe(*t, kind, unit, name, cppType);
    t->m_scope = reg.scope; // the phase that reached it, until one defines it
    TypeInfo* raw = t.get();
    reg.shells.push_back(std::move(t));
    return raw;
}

// Sets the identity only, which is all a shell has. Unit "System" and name "Integer" give the
// qualified name "System.Integer", the key for Find. The type_info is kept by address, which is
// sound because such objects live until the program ends.
void Access::Describe(TypeInfo& t, TTypeKind kind, QStringView unit, QStringView name, const std::type_info& cppType)
{
    t.m_kind = kind;
    t.m_unit = unit.toString();
    t.m_name = name.toString();
    t.m_qualifiedName = t.m_unit + u'.' + t.m_name;
    t.m_cppType = &cppType;
}

// Built-in types skip the Shell and Defining steps. Their scope "System" is the value that
// EndRegistration and WithdrawRegistration test to leave them in place.
void Access::MarkBuiltin(TypeInfo& t)
{
    t.m_scope = u"System"_s;
    t.m_state = TypeInfo::State::Defined;
}

void Access::SetFloatType(TypeInfo& t, TFloatType floatType) { t.m_floatType = floatType; }

// Returns true only to the caller that must now fill in the type. A false for Defining is what
// ends recursion: when a class's block reaches a second type that refers back to the class, the
// inner call gets the reference at once, though the description is still incomplete.
bool Access::BeginDefinition(TypeInfo& t)
{
    switch (t.m_state) {
    case TypeInfo::State::Defining:
    case TypeInfo::State::Defined:
        return false;
    // A failed type stays unusable until WithdrawRegistration resets its scope's types to shells.
    case TypeInfo::State::Failed:
        throw Exception(Format(u"Registration of type \"%s\" failed", {t.m_qualifiedName}));
    case TypeInfo::State::Shell:
        break;
    }
    // Needed besides the check in NewShell, because a shell may exist from an earlier phase and be
    // reached for definition only after the freeze.
    if (Reg().frozen)
        throw Exception(Format(u"Type \"%s\" is used but was not registered at start-up; add it to its library's type list",
                               {t.m_qualifiedName}));
    t.m_state = TypeInfo::State::Defining;
    // Replaces the scope of the phase that first reached the shell, so a type belongs to the phase
    // that defines it.
    t.m_scope = Reg().scope;
    return true;
}

// Only here does a type become visible to Find and Types.
void Access::EndDefinition(TypeInfo& t)
{
    t.m_state = TypeInfo::State::Defined;
    Reg().Define(&t);
}

// Must not throw, since the guard's destructor calls it while another exception may be unwinding.
void Access::FailDefinition(TypeInfo& t) noexcept
{
    t.m_state = TypeInfo::State::Failed;
}

namespace {

/// Marks a definition failed unless it completed.
class DefinitionGuard {
public:
    // Create it only after BeginDefinition returned true; otherwise its destructor would mark as
    // failed a type that another call is defining.
    explicit DefinitionGuard(TypeInfo& t) : m_t(t) {}
    ~DefinitionGuard()
    {
        if (!m_done)
            Access::FailDefinition(m_t);
    }
    void Done()
    {
        // Comes before the flag is set, so if entering the type in the registry throws, the
        // destructor still marks it failed.
        Access::EndDefinition(m_t);
        m_done = true;
    }

private:
    TypeInfo& m_t;
    bool m_done = false;
};

/// The class's layout and factories, then its block. The ancestor and the parent class are
/// reached first, in that order: their definitions precede the class's.
void DescribeClass(TypeInfo& t, const ClassDescription& d)
{
    // Calling Parent() runs the ancestor's definition if it has not run yet. A class without this
    // function is a root and keeps a null parent.
    if (d.Parent)
        Access::SetParent(t, &d.Parent());
    // The size is that of the object, while a stored value of class type takes one pointer.
    Access::SetLayout(t, d.Size, sizeof(void*), false);
    TypeOps& ops = Access::Ops(t);
    ops.StreamPayload = d.StreamPayload;
    ops.LoadObject = d.LoadObject;
    ops.StoreObject = d.StoreObject;
    ops.Create = d.Create;
    // The factory with a parent is recorded only together with the class of that parent, which
    // Dump prints whenever the factory exists.
    if (d.ParentArg) {
        Access::SetParentArg(t, &d.ParentArg());
        ops.CreateWithParent = d.CreateWithParent;
    }
    // The block adds the members, so the check for duplicates has to follow it.
    d.Block(t);
    Access::CheckMembers(t);
}

// Joins the arguments' qualified names with commas and no spaces: a template TPair with Integer
// and string gives "TPair<System.Integer,System.string>". The text becomes part of the type's
// lookup name, so changing the format changes what Find matches.
QString InstanceName(QStringView templateName, const TypeInfo* const* args, size_t count)
{
    QString name = templateName.toString() + u'<';
    for (size_t i = 0; i < count; ++i) {
        if (i)
            name += u',';
        name += args[i]->QualifiedName();
    }
    return name + u'>';
}

const TypeInfo& DefineDescribedClass(TypeInfo& t, const ClassDescription& d)
{
    // Testing IsDefined first lets a finished type be asked for at any time, also after the
    // freeze. If BeginDefinition returns false, the definition is already running further up the
    // call stack.
    if (!t.IsDefined() && Access::BeginDefinition(t)) {
        DefinitionGuard guard(t);
        DescribeClass(t, d);
        guard.Done();
    }
    return t;
}

} // namespace

// `info` is the caller's cached pointer, taken by reference. It is set before the definition
// starts, so a recursive request finds the same shell and does not make a second one.
const TypeInfo& Access::DefineClass(TypeInfo*& info, const char16_t* unit, const char16_t* name,
                                    const ClassDescription& d)
{
    if (!info)
        info = NewShell(TTypeKind::tkClass, QStringView(unit), QStringView(name), *d.CppType);
    return DefineDescribedClass(*info, d);
}

const TypeInfo& Access::DefineTemplateClass(TypeInfo*& info, const char16_t* unit, const char16_t* templateName,
                                            std::initializer_list<const TypeInfo& (*)()> args,
                                            const ClassDescription& d)
{
    if (!info) {
        std::vector<const TypeInfo*> types;
        // Calling each function runs the definition of that argument type, so its name is known
        // before the instance's name is put together.
        for (const TypeInfo& (*arg)() : args)
            types.push_back(&arg());
        QString name = InstanceName(QStringView(templateName), types.data(), types.size());
        if (!info) // the arguments' blocks may have reached this instance already
            info = NewShell(TTypeKind::tkClass, QStringView(unit), name, *d.CppType);
    }
    return DefineDescribedClass(*info, d);
}

// The general form for kinds other than described classes: the caller's block does all the filling
// in, and a throw from it leaves the type Failed.
const TypeInfo& Access::DefineType(TypeInfo*& info, TTypeKind kind, QStringView unit, QStringView name,
                                   const std::type_info& cppType, void (*block)(TypeInfo& t))
{
    if (!info)
        info = NewShell(kind, unit, name, cppType);
    // Same protocol as for classes: finished types pass straight through, and recursive requests
    // get the type as it stands.
    if (!info->IsDefined() && BeginDefinition(*info)) {
        DefinitionGuard guard(*info);
        block(*info);
        guard.Done();
    }
    return *info;
}

void Access::SetParent(TypeInfo& t, const TypeInfo* parent) { t.m_parent = parent; }

void Access::SetElement(TypeInfo& t, const TypeInfo* element, uint32_t count)
{
    t.m_element = element;
    t.m_elementCount = count;
}

// `size` is the size the type is described with, `storageSize` the bytes its C++ value takes. They
// may differ: Extended is described as 10 bytes but stored in 8.
void Access::SetLayout(TypeInfo& t, uint32_t size, uint32_t storageSize, bool managed)
{
    t.m_size = size;
    t.m_storageSize = storageSize;
    t.m_managed = managed;
}

void Access::SetOrdinal(TypeInfo& t, TOrdType ordType, int64_t min, int64_t max)
{
    t.m_ordType = ordType;
    t.m_min = min;
    t.m_max = max;
}

// Position in the list is the ordinal minus the type's minimum, so the order of the names carries
// meaning.
void Access::SetEnumNames(TypeInfo& t, QStringList names) { t.m_enumNames = std::move(names); }
void Access::SetParentArg(TypeInfo& t, const TypeInfo* parentArg) { t.m_parentArg = parentArg; }
TypeOps& Access::Ops(TypeInfo& t) { return t.m_ops; }

// Done separately because the class reference type is built with the registry, before any class is
// described.
void Access::BindRootClass(const TypeInfo& root) { Reg().classRef->m_element = &root; }

// Checks the size against the number of names, then derives the range and ordinal type from that
// number, replacing earlier values. The names and the layout must therefore be set first.
void Access::CheckEnumSize(const TypeInfo& ct)
{
    auto& t = const_cast<TypeInfo&>(ct);
    const qsizetype n = t.m_enumNames.size();
    if (n == 0)
        throw Exception(Format(u"Enumeration \"%s\" has no identifiers", {t.m_qualifiedName}));
    // 256 names still fit one byte, as the highest ordinal is 255; 257 names need two. With 300
    // names the range becomes 0 to 299 and the type otUWord.
    const uint32_t expected = n <= 256 ? 1 : n <= 65536 ? 2 : 4;
    if (t.m_size != expected)
        throw Exception(Format(u"Enumeration \"%s\" has %d identifiers and must take %d byte(s), not %d",
                               {t.m_qualifiedName, int(n), int(expected), int(t.m_size)}));
    t.m_min = 0;
    t.m_max = n - 1;
    t.m_ordType = expected == 1 ? TOrdType::otUByte : expected == 2 ? TOrdType::otUWord : TOrdType::otULong;
}

// Derives the packed size of a set from its element enumeration. The enumeration's own range must
// be known by then, as its highest ordinal drives the result.
void Access::CheckSetSize(const TypeInfo& ct)
{
    auto& t = const_cast<TypeInfo&>(ct);
    const TypeInfo* e = t.m_element;
    if (!e || e->m_kind != TTypeKind::tkEnumeration || e->m_max > 255)
        throw Exception(Format(u"Set \"%s\" needs an enumeration of at most 256 identifiers", {t.m_qualifiedName}));
    const int64_t max = e->m_max;
    // `max` is the highest ordinal, one less than the member count. Eight members give max 7 and 1
    // byte, nine give max 8 and 2 bytes, 33 give max 32 and 32 / 8 + 1 = 5 bytes, and 256 give 32
    // bytes.
    const uint32_t expected = max < 8 ? 1 : max < 16 ? 2 : max < 32 ? 4 : uint32_t(max / 8 + 1);
    // Stored in 1 byte up to 8 members, 2 up to 16, 4 up to 32, else one byte per 8; the C++
    // mask may be wider (its low bytes hold the bits).
    if (t.m_storageSize < expected)
        throw Exception(Format(u"Set \"%s\" of %d members needs at least %d byte(s), not %d",
                               {t.m_qualifiedName, int(max + 1), int(expected), int(t.m_storageSize)}));
    // From here on the size is the packed one, while the storage size keeps the width of the C++
    // mask.
    t.m_size = expected;
    t.m_min = 0;
    t.m_max = max;
}

// Compares each member with those registered before it, within this type only; clashes with
// inherited stored fields are found by Problems at the end of the phase.
void Access::CheckMembers(const TypeInfo& t)
{
    // Field names are compared with case, so "Count" and "count" may stand side by side.
    for (size_t i = 0; i < t.m_fieldList.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (t.m_fieldList[i]->Name() == t.m_fieldList[j]->Name())
                throw Exception(Format(u"Field \"%s\" of \"%s\" is registered twice",
                                       {t.m_fieldList[i]->Name(), t.m_qualifiedName}));
    // Property names are compared without case, so "Count" and "count" clash.
    for (size_t i = 0; i < t.m_propertyList.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (t.m_propertyList[i]->Name().compare(t.m_propertyList[j]->Name(), Qt::CaseInsensitive) == 0)
                throw Exception(Format(u"Property \"%s\" of \"%s\" is registered twice",
                                       {t.m_propertyList[i]->Name(), t.m_qualifiedName}));
}

// Moves ownership to the registry and hands back the plain pointer that the attribute lists store.
static const TCustomAttribute* Keep(std::unique_ptr<TCustomAttribute> a)
{
    const TCustomAttribute* raw = a.get();
    Reg().attributes.push_back(std::move(a));
    return raw;
}

void Access::AddAttribute(TypeInfo& t, std::unique_ptr<TCustomAttribute> a) { t.m_attributes.push_back(Keep(std::move(a))); }
void Access::AddAttribute(FieldInfo& f, std::unique_ptr<TCustomAttribute> a) { f.m_attributes.push_back(Keep(std::move(a))); }
void Access::AddAttribute(PropertyInfo& p, std::unique_ptr<TCustomAttribute> a) { p.m_attributes.push_back(Keep(std::move(a))); }
void Access::AddAttribute(MethodInfo& m, std::unique_ptr<TCustomAttribute> a) { m.m_attributes.push_back(Keep(std::move(a))); }
void Access::SetVisibility(FieldInfo& f, TMemberVisibility v) { f.m_visibility = v; }
void Access::SetVisibility(PropertyInfo& p, TMemberVisibility v) { p.m_visibility = v; }
void Access::SetVisibility(MethodInfo& m, TMemberVisibility v) { m.m_visibility = v; }

namespace {

// Copies the raw bytes of a member pointer, so that thunks of one common type can serve members of
// different classes and recover the pointer from the bytes.
MemberCode CodeOf(const void* member, size_t size, int index)
{
    MemberCode code; // the builders' thunks assert that every member pointer fits
    // A size of zero means there is no member pointer, as for a property without a setter; the
    // source may then be null and must not reach memcpy.
    if (size)
        std::memcpy(code.Bytes.data(), member, size);
    code.Index = index;
    return code;
}

} // namespace

// The returned reference stays valid as more fields are added, because each FieldInfo is allocated
// on its own. It ends when the type's description is destroyed in WithdrawRegistration.
FieldInfo& Access::AddField(TypeInfo& t, QStringView name, const TypeInfo& type, AddressThunk address,
                            const void* member, size_t size)
{
    auto f = std::make_unique<FieldInfo>();
    f->m_name = name.toString();
    f->m_type = &type;
    f->m_declaringType = &t;
    f->m_address = address;
    f->m_addressCode = CodeOf(member, size, 0);
    FieldInfo& ref = *f;
    // Two lists in the same order: `m_fieldList` is the plain pointer view that lookups walk,
    // `m_fields` owns the objects. Properties and methods are kept the same way.
    t.m_fieldList.push_back(f.get());
    t.m_fields.push_back(std::move(f));
    return ref;
}

// Either thunk may be null: without a getter GetValue throws, and without a setter the property is
// read-only.
PropertyInfo& Access::AddProperty(TypeInfo& t, QStringView name, const TypeInfo& type, GetThunk get,
                                  const void* getter, size_t getterSize, SetThunk set, const void* setter,
                                  size_t setterSize, int index)
{
    auto p = std::make_unique<PropertyInfo>();
    p->m_name = name.toString();
    p->m_type = &type;
    p->m_declaringType = &t;
    p->m_get = get;
    // Getter and setter receive the same index, so one pair of accessor functions can serve
    // several properties that differ only in it.
    p->m_getCode = CodeOf(getter, getterSize, index);
    p->m_set = set;
    p->m_setCode = CodeOf(setter, setterSize, index);
    PropertyInfo& ref = *p;
    t.m_propertyList.push_back(p.get());
    t.m_properties.push_back(std::move(p));
    return ref;
}

MethodInfo& Access::AddMethod(TypeInfo& t, QStringView name, std::vector<TParamInfo> params,
                              const TypeInfo* result, const TMethodCode& code, bool isVirtual,
                              const std::type_info& signature, CallThunk call, const void* member, size_t size,
                              const std::type_info& objectSignature, CallThunk objectCall)
{
    // Through a member pointer to a virtual function the most derived override would run, so a
    // hook called once for each class in the ancestry could run the same override repeatedly.
    if (isVirtual && IsStreamHookName(name))
        throw Exception(Format(u"Stream hook \"%s.%s\" must not be virtual: the registry calls the declaring class's own hook",
                               {t.m_qualifiedName, name.toString()}));
    auto m = std::make_unique<MethodInfo>();
    m->m_name = name.toString();
    m->m_declaringType = &t;
    m->m_params = std::move(params);
    m->m_result = result;
    m->m_code = code;
    m->m_signature = signature;
    m->m_call = call;
    m->m_callCode = CodeOf(member, size, 0);
    // The second call form is optional. Its signature is kept only with its thunk, and ObjectCall
    // tests the thunk before comparing signatures.
    if (objectCall) {
        m->m_objectSignature = objectSignature;
        m->m_objectCall = objectCall;
    }
    MethodInfo& ref = *m;
    t.m_methodList.push_back(m.get());
    t.m_methods.push_back(std::move(m));
    return ref;
}

QString TemplateInstanceName(QStringView templateName, std::initializer_list<const TypeInfo*> args)
{
    return InstanceName(templateName, args.begin(), args.size());
}

} // namespace detail

// ---- built-in types -------------------------------------------------------------------------

Registry::Registry()
{
    using K = TTypeKind;
    // Described size and storage size are equal for these types, and each is filed under its
    // ordinal type for OrdinalType and the NLTypeOf overloads.
    auto ordinal = [this](QStringView name, TOrdType ord, uint32_t size, int64_t min, int64_t max,
                          const std::type_info& cpp) {
        TypeInfo* t = Builtin(K::tkInteger, name, size, size, cpp);
        detail::Access::SetOrdinal(*t, ord, min, max);
        ordinals[int(ord)] = t;
    };
    // Described as an enumeration, so EnumName and EnumValue work on it: "true" in any case gives
    // 1.
    boolean = Builtin(K::tkEnumeration, u"Boolean", 1, 1, typeid(bool));
    detail::Access::SetEnumNames(*boolean, {u"False"_s, u"True"_s});
    detail::Access::SetOrdinal(*boolean, TOrdType::otUByte, 0, 1);
    ordinal(u"ShortInt", TOrdType::otSByte, 1, INT8_MIN, INT8_MAX, typeid(int8_t));
    ordinal(u"Byte", TOrdType::otUByte, 1, 0, UINT8_MAX, typeid(uint8_t));
    ordinal(u"SmallInt", TOrdType::otSWord, 2, INT16_MIN, INT16_MAX, typeid(int16_t));
    ordinal(u"Word", TOrdType::otUWord, 2, 0, UINT16_MAX, typeid(uint16_t));
    ordinal(u"Integer", TOrdType::otSLong, 4, INT32_MIN, INT32_MAX, typeid(int32_t));
    ordinal(u"Cardinal", TOrdType::otULong, 4, 0, UINT32_MAX, typeid(uint32_t));
    // The 64-bit types have fields of their own and no slot in `ordinals`; those for otSLong and
    // otULong belong to Integer and Cardinal.
    int64 = Builtin(K::tkInt64, u"Int64", 8, 8, typeid(int64_t));
    detail::Access::SetOrdinal(*int64, TOrdType::otSLong, INT64_MIN, INT64_MAX);
    uint64 = Builtin(K::tkInt64, u"UInt64", 8, 8, typeid(uint64_t));
    // The bounds are signed 64-bit values, so the top of the unsigned range appears as its bit
    // pattern, -1. A plain signed comparison of a value with 0 and -1 would accept nothing.
    detail::Access::SetOrdinal(*uint64, TOrdType::otULong, 0, -1);
    auto fl = [this](QStringView name, TFloatType ft, uint32_t size, uint32_t storage, const std::type_info& cpp) {
        TypeInfo* t = Builtin(K::tkFloat, name, size, storage, cpp);
        detail::Access::SetFloatType(*t, ft);
        floats[int(ft)] = t;
    };
    fl(u"Single", TFloatType::ftSingle, 4, 4, typeid(float));
    fl(u"Double", TFloatType::ftDouble, 8, 8, typeid(double));
    // Types marked typeid(void) have no C++ type of their own and no NLTypeOf overload. The three
    // floats among them are reached through FloatTypeOf, the strings by qualified name.
    fl(u"Extended", TFloatType::ftExtended, 10, 8, typeid(void));
    fl(u"Comp", TFloatType::ftComp, 8, 8, typeid(void));
    fl(u"Currency", TFloatType::ftCurr, 8, 8, typeid(void));
    ansiChar = Builtin(K::tkChar, u"AnsiChar", 1, 1, typeid(char));
    detail::Access::SetOrdinal(*ansiChar, TOrdType::otUByte, 0, 255);
    wideChar = Builtin(K::tkWChar, u"Char", 2, 2, typeid(QChar));
    detail::Access::SetOrdinal(*wideChar, TOrdType::otUWord, 0, 65535);
    // Described as 256 bytes, yet its value is held in a QByteArray, hence the separate storage
    // size.
    shortString = Builtin(K::tkString, u"ShortString", 256, sizeof(QByteArray), typeid(void));
    ansiString = Builtin(K::tkLString, u"AnsiString", sizeof(void*), sizeof(QByteArray), typeid(QByteArray));
    wideString = Builtin(K::tkWString, u"WideString", sizeof(void*), sizeof(QString), typeid(void));
    unicodeString = Builtin(K::tkUString, u"string", sizeof(void*), sizeof(QString), typeid(QString));
    // Both kinds keep their text in a QByteArray, so they share the value operations for that
    // class.
    for (TypeInfo* t : {shortString, ansiString})
        detail::SetValueOps<QByteArray>(*t);
    pointer = Builtin(K::tkPointer, u"Pointer", sizeof(void*), sizeof(void*), typeid(void*));
    classRef = Builtin(K::tkClassRef, u"TClass", sizeof(void*), sizeof(void*), typeid(const TypeInfo*));
    // Only as the parameter of the inspector's lookup hooks: never stored.
    stringList = Builtin(K::tkUnknown, u"TStrings", sizeof(void*), sizeof(QStringList), typeid(QStringList));
}

// Repeats the steps of NewShell and EndDefinition on `this` without calling them, because they go
// through Reg(), which is still being constructed at this point.
TypeInfo* Registry::Builtin(TTypeKind kind, QStringView name, uint32_t size, uint32_t storageSize,
                            const std::type_info& cppType)
{
    std::unique_ptr<TypeInfo> t = detail::Access::CreateInfo();
    TypeInfo* raw = t.get();
    shells.push_back(std::move(t));
    detail::Access::Describe(*raw, kind, u"System", name, cppType);
    detail::Access::SetLayout(*raw, size, storageSize, false);
    detail::Access::MarkBuiltin(*raw);
    Define(raw);
    return raw;
}

// These overloads pick a built-in type by the tag's C++ type at compile time. Whichever of them
// runs first also builds the registry.
const TypeInfo& NLTypeOf(TypeTag<bool>) { return *Reg().boolean; }
const TypeInfo& NLTypeOf(TypeTag<int8_t>) { return *Reg().ordinals[int(TOrdType::otSByte)]; }
const TypeInfo& NLTypeOf(TypeTag<uint8_t>) { return *Reg().ordinals[int(TOrdType::otUByte)]; }
const TypeInfo& NLTypeOf(TypeTag<int16_t>) { return *Reg().ordinals[int(TOrdType::otSWord)]; }
const TypeInfo& NLTypeOf(TypeTag<uint16_t>) { return *Reg().ordinals[int(TOrdType::otUWord)]; }
const TypeInfo& NLTypeOf(TypeTag<int32_t>) { return *Reg().ordinals[int(TOrdType::otSLong)]; }
const TypeInfo& NLTypeOf(TypeTag<uint32_t>) { return *Reg().ordinals[int(TOrdType::otULong)]; }
const TypeInfo& NLTypeOf(TypeTag<int64_t>) { return *Reg().int64; }
const TypeInfo& NLTypeOf(TypeTag<uint64_t>) { return *Reg().uint64; }
const TypeInfo& NLTypeOf(TypeTag<float>) { return *Reg().floats[int(TFloatType::ftSingle)]; }
const TypeInfo& NLTypeOf(TypeTag<double>) { return *Reg().floats[int(TFloatType::ftDouble)]; }
// In C++ char is distinct from int8_t and uint8_t, so it maps to a character type while those two
// map to integers.
const TypeInfo& NLTypeOf(TypeTag<char>) { return *Reg().ansiChar; }
const TypeInfo& NLTypeOf(TypeTag<QChar>) { return *Reg().wideChar; }
const TypeInfo& NLTypeOf(TypeTag<QString>) { return *Reg().unicodeString; }
const TypeInfo& NLTypeOf(TypeTag<QByteArray>) { return *Reg().ansiString; }
const TypeInfo& NLTypeOf(TypeTag<void*>) { return *Reg().pointer; }
const TypeInfo& NLTypeOf(TypeTag<const TypeInfo*>) { return *Reg().classRef; }
const TypeInfo& NLTypeOf(TypeTag<QStringList>) { return *Reg().stringList; }

// The table must follow the order of TTypeKind. A value past its end gives an empty string.
QString TypeKindName(TTypeKind kind)
{
    static const char16_t* const names[] = {
        u"tkUnknown", u"tkInteger", u"tkChar", u"tkEnumeration", u"tkFloat", u"tkString",
        u"tkSet", u"tkClass", u"tkMethod", u"tkWChar", u"tkLString", u"tkWString",
        u"tkVariant", u"tkArray", u"tkRecord", u"tkInterface", u"tkInt64", u"tkDynArray",
        u"tkUString", u"tkClassRef", u"tkPointer", u"tkProcedure", u"tkMRecord"};
    const auto i = size_t(kind);
    return i < std::size(names) ? QString::fromUtf16(names[i]) : QString();
}

// ---- members --------------------------------------------------------------------------------

bool FieldInfo::IsStored() const { return FindAttribute<IOAttribute>(m_attributes) != nullptr; }

// A field may carry several alias attributes; the names come in the order in which they were
// added.
QStringList FieldInfo::AliasNames() const
{
    QStringList names;
    for (const TCustomAttribute* a : m_attributes)
        if (auto* alias = dynamic_cast<const AliasAttribute*>(a))
            names.append(alias->Alias());
    return names;
}

// The thunk receives the address of the TObject part, so a caller must convert to TObject* before
// the pointer loses its type.
void* FieldInfo::Address(TObject* instance) const { return m_address(m_addressCode, static_cast<void*>(instance)); }
// The thunk takes a plain void*, hence the cast; the const returns with the result type.
const void* FieldInfo::Address(const TObject* instance) const
{
    return m_address(m_addressCode, static_cast<void*>(const_cast<TObject*>(instance)));
}
// Reading and writing go through the field type's Load and Store on the field's own memory, so no
// accessor function of the class is involved.
TValue FieldInfo::GetValue(const TObject* instance) const { return m_type->Load(Address(instance)); }
void FieldInfo::SetValue(TObject* instance, const TValue& value) const { m_type->Store(Address(instance), value); }
// Records are not TObjects, so their fields are addressed from the start of the record with no
// object conversion.
TValue FieldInfo::GetRecordValue(const void* record) const { return m_type->Load(RecordAddress(record)); }
void FieldInfo::SetRecordValue(void* record, const TValue& value) const { m_type->Store(RecordAddress(record), value); }

TValue PropertyInfo::GetValue(const TObject* instance) const
{
    // A missing getter is reported with the name of the declaring class, which may be an ancestor
    // of the instance's class.
    if (!m_get)
        throw Exception(Format(u"Property \"%s\" of \"%s\" cannot be read", {m_name, m_declaringType->QualifiedName()}));
    return m_get(m_getCode, static_cast<const void*>(instance));
}

void PropertyInfo::SetValue(TObject* instance, const TValue& value) const
{
    if (!m_set)
        throw Exception(Format(u"Property \"%s\" of \"%s\" is read-only", {m_name, m_declaringType->QualifiedName()}));
    m_set(m_setCode, static_cast<void*>(instance), value);
}

// The types must match exactly, with no conversions: the thunk itself has the same type for every
// method, so the compiler cannot catch a wrong call.
void MethodInfo::CheckSignature(const std::type_info& signature) const
{
    if (m_signature != signature)
        throw EInvalidCast(Format(u"Method \"%s.%s\" called with another signature",
                                  {m_declaringType->QualifiedName(), m_name}));
}

// Prefers the call form that takes the argument as a general object, if the caller's signature is
// that one. Otherwise the exact signature is required, and a mismatch throws from CheckSignature.
detail::CallThunk MethodInfo::ObjectCall(const std::type_info& signature) const
{
    if (m_objectCall && m_objectSignature == signature)
        return m_objectCall;
    CheckSignature(signature);
    return m_call;
}

// A null argument is accepted whatever the parameter's class. A method registered with an object
// call must have at least one parameter, since the first one's class is read here.
bool MethodInfo::AcceptsArgument(const TObject* argument) const
{
    return m_objectCall && (!argument || argument->ClassType().InheritsFrom(*m_params[0].Type));
}

// Always throws; it gives the thunks one place for the message with both class names.
void detail::Access::WrongArgumentClass(const TypeInfo& parameter, const TObject& argument)
{
    throw EInvalidCast(Format(u"An object of class \"%s\" passed for a parameter of class \"%s\"",
                              {argument.ClassType().QualifiedName(), parameter.QualifiedName()}));
}

// ---- types ----------------------------------------------------------------------------------

QString TypeInfo::Unqualified(QStringView qualifiedName)
{
    // Matches one identifier and its dot, and every match is removed, also inside template
    // arguments: "Lists.TList<System.Integer>" becomes "TList<Integer>".
    static const QRegularExpression qualifier(u"[_a-zA-Z][_a-zA-Z0-9]*\\."_s);
    return qualifiedName.toString().remove(qualifier);
}

// Empty for another kind of type or an ordinal outside the range. For Boolean, 1 gives "True" and
// 2 gives an empty string.
QString TypeInfo::EnumName(int64_t ordinal) const
{
    if (m_kind != TTypeKind::tkEnumeration || ordinal < m_min || ordinal > m_max)
        return {};
    return m_enumNames.value(qsizetype(ordinal - m_min));
}

// Ignores case and returns the first match. -1 means there is no such name, which includes types
// without any names.
int64_t TypeInfo::EnumValue(QStringView name) const
{
    for (qsizetype i = 0; i < m_enumNames.size(); ++i)
        if (name.compare(m_enumNames[i], Qt::CaseInsensitive) == 0)
            return m_min + i;
    return -1;
}

// Own fields first, then each ancestor's in turn, nearest first. Names that occur on several
// levels are not merged.
std::vector<const FieldInfo*> TypeInfo::AllFields() const
{
    std::vector<const FieldInfo*> all;
    for (const TypeInfo* t = this; t; t = t->m_parent)
        all.insert(all.end(), t->m_fieldList.begin(), t->m_fieldList.end());
    return all;
}

std::vector<const PropertyInfo*> TypeInfo::AllProperties() const
{
    std::vector<const PropertyInfo*> all;
    for (const TypeInfo* t = this; t; t = t->m_parent)
        all.insert(all.end(), t->m_propertyList.begin(), t->m_propertyList.end());
    return all;
}

std::vector<const MethodInfo*> TypeInfo::AllMethods() const
{
    std::vector<const MethodInfo*> all;
    for (const TypeInfo* t = this; t; t = t->m_parent)
        all.insert(all.end(), t->m_methodList.begin(), t->m_methodList.end());
    return all;
}

// Keeps the order of AllFields, so inherited stored fields follow the type's own.
std::vector<const FieldInfo*> TypeInfo::StoredFields() const
{
    std::vector<const FieldInfo*> stored;
    for (const FieldInfo* f : AllFields())
        if (f->IsStored())
            stored.push_back(f);
    return stored;
}

// The nearest declaration wins: a field of the type hides an ancestor's field of the same name.
const FieldInfo* TypeInfo::FindField(QStringView name, Qt::CaseSensitivity cs) const
{
    for (const TypeInfo* t = this; t; t = t->m_parent)
        for (const FieldInfo* f : t->m_fieldList)
            if (name.compare(f->Name(), cs) == 0)
                return f;
    return nullptr;
}

const PropertyInfo* TypeInfo::FindProperty(QStringView name, Qt::CaseSensitivity cs) const
{
    // Private and protected properties are skipped without ending the search, so a public property
    // of an ancestor is still found behind a protected one of the same name. The test relies on
    // the visibilities being ordered from private up to published.
    for (const TypeInfo* t = this; t; t = t->m_parent)
        for (const PropertyInfo* p : t->m_propertyList)
            if (p->Visibility() >= TMemberVisibility::mvPublic && name.compare(p->Name(), cs) == 0)
                return p;
    return nullptr;
}

// Names are compared with case. `accept` can pass over an overload so that the search goes on to
// the next, and an empty one takes the first of that name. `stopAt` is left out together with
// everything above it, so passing the type itself finds nothing.
const MethodInfo* TypeInfo::FindMethod(QStringView name, const std::function<bool(const MethodInfo&)>& accept,
                                       const TypeInfo* stopAt) const
{
    for (const TypeInfo* t = this; t && t != stopAt; t = t->m_parent)
        for (const MethodInfo* m : t->m_methodList)
            if (m->Name() == name && (!accept || accept(*m)))
                return m;
    return nullptr;
}

// Compares descriptions by address, so only the exact type matches, not a descendant class.
// Visibility is not considered.
const PropertyInfo* TypeInfo::FindPropertyOfType(const TypeInfo& type) const
{
    for (const TypeInfo* t = this; t; t = t->m_parent)
        for (const PropertyInfo* p : t->m_propertyList)
            if (&p->PropertyType() == &type)
                return p;
    return nullptr;
}

// A type counts as inheriting from itself. Addresses can be compared because WithdrawRegistration
// reuses a description in place.
bool TypeInfo::InheritsFrom(const TypeInfo& ancestor) const
{
    for (const TypeInfo* t = this; t; t = t->m_parent)
        if (t == &ancestor)
            return true;
    return false;
}

// Sets do not count, although CheckSetSize gives them a range as well.
bool TypeInfo::IsOrdinal() const
{
    switch (m_kind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkWChar:
    case TTypeKind::tkInt64:
        return true;
    default:
        return false;
    }
}

// The type's own aliases only; those of an ancestor are not inherited.
QStringList TypeInfo::AliasNames() const
{
    QStringList names;
    for (const TCustomAttribute* a : m_attributes)
        if (auto* alias = dynamic_cast<const AliasAttribute*>(a))
            names.append(alias->Alias());
    return names;
}

// A class registered without a parameterless factory is reported with an exception, so callers get
// no null from the missing case; CanCreate style checks belong before the call.
TObject* TypeInfo::Create() const
{
    if (!m_ops.Create)
        throw Exception(Format(u"Class \"%s\" has no parameterless constructor", {m_qualifiedName}));
    return m_ops.Create();
}

TObject* TypeInfo::CreateWithParent(TObject* parent) const
{
    if (!m_ops.CreateWithParent)
        throw Exception(Format(u"Class \"%s\" has no constructor with parent", {m_qualifiedName}));
    return m_ops.CreateWithParent(parent);
}

// Values pass through TValue with this type as the description of the memory, so `storage` must
// point to a value of exactly this type.
TValue TypeInfo::Load(const void* storage) const { return TValue::Make(*this, storage); }
void TypeInfo::Store(void* storage, const TValue& value) const { value.ExtractTo(*this, storage); }

size_t TypeInfo::ArrayLength(const void* array) const
{
    if (!m_ops.Length)
        throw Exception(Format(u"\"%s\" is no array", {m_qualifiedName}));
    return m_ops.Length(array);
}

// Types that have a length but cannot change it are refused here, as they have no SetLength
// operation.
void TypeInfo::SetArrayLength(void* array, size_t n) const
{
    if (!m_ops.SetLength)
        throw Exception(Format(u"\"%s\" is no dynamic array", {m_qualifiedName}));
    m_ops.SetLength(array, n);
}

void* TypeInfo::ArrayElement(void* array, size_t i) const
{
    if (!m_ops.Element)
        throw Exception(Format(u"\"%s\" is no array", {m_qualifiedName}));
    // Length is called without a test of its own, so a type that sets Element must set Length too.
    // The index is unsigned: -1 arrives as a huge number, fails this test and is shown as -1 again
    // by the signed conversion.
    if (i >= m_ops.Length(array))
        throw EArgumentOutOfRange(Format(u"Index %d outside \"%s\"", {qlonglong(i), m_qualifiedName}));
    return m_ops.Element(array, i);
}

// ---- registry -------------------------------------------------------------------------------

std::vector<const TypeInfo*> TypeRegistry::Types()
{
    // The result is a copy of the list, so later registrations do not disturb a caller that is
    // iterating over it.
    const Registry& reg = Reg();
    return {reg.defined.begin(), reg.defined.end()};
}

const TypeInfo* TypeRegistry::Find(QStringView qualifiedName)
{
    // The first defined type of that name, as a walk in definition order finds it.
    const Registry& reg = Reg();
    // Must hash the name exactly as Define and Withdraw do, or entries would not be found.
    const auto [first, last] = reg.byName.equal_range(qHash(qualifiedName));
    const TypeInfo* found = nullptr;
    for (auto it = first; it != last; ++it) {
        // Different names can share a hash, so the name itself decides.
        if (it->second->QualifiedName() != qualifiedName)
            continue;
        // Two of one name (only while a phase is being checked): the earlier defined.
        if (found) {
            // A linear search, paid only when two entries carry the same name.
            const auto position = [&](const TypeInfo* t) { return std::find(reg.defined.begin(), reg.defined.end(), t); };
            if (position(it->second) > position(found))
                continue;
        }
        found = it->second;
    }
    return found;
}

// Lifts the freeze, so a further library can register after earlier phases have ended. From here
// on, types that are reached or defined get this scope.
void TypeRegistry::BeginRegistration(QStringView scope)
{
    Registry& reg = Reg();
    reg.frozen = false;
    reg.scope = scope.toString();
}

bool TypeRegistry::IsFrozen() { return Reg().frozen; }

// The phase that defined the type, or for a shell the one that first reached it; "System" for
// built-in types.
QString TypeRegistry::ScopeOf(const TypeInfo& type) { return type.m_scope; }

const TypeInfo& TypeRegistry::OrdinalType(TOrdType ordType) { return *Reg().ordinals[int(ordType)]; }
const TypeInfo& TypeRegistry::FloatTypeOf(TFloatType floatType) { return *Reg().floats[int(floatType)]; }

namespace {

/// Names and aliases are checked across every type; the fields of a type only in the phase
/// that defines it (`scope`), since those of a type checked earlier cannot change.
QStringList Problems(const std::vector<TypeInfo*>& types, const QString& scope)
{
    // Problems are collected and not thrown one by one, so a failed start-up lists them together.
    QStringList problems;
    QHash<QString, const TypeInfo*> byName;
    // The names are gathered in a pass of their own, so that an alias is compared with every type
    // name, including those defined after the type that declares it.
    for (const TypeInfo* t : types) {
        if (byName.contains(t->QualifiedName()))
            problems.append(Format(u"Type name \"%s\" is registered twice", {t->QualifiedName()}));
        byName.insert(t->QualifiedName(), t);
    }
    QHash<QString, const TypeInfo*> aliasOwner;
    for (const TypeInfo* t : types) {
        // The first type to declare an alias becomes its owner and is named when a later
        // declaration repeats it.
        for (const QString& alias : t->AliasNames()) {
            if (byName.contains(alias))
                problems.append(Format(u"Alias \"%s\" of \"%s\" is the name of a registered type",
                                       {alias, t->QualifiedName()}));
            else if (const TypeInfo* other = aliasOwner.value(alias))
                problems.append(Format(u"Alias \"%s\" is declared by \"%s\" and by \"%s\"",
                                       {alias, other->QualifiedName(), t->QualifiedName()}));
            else
                aliasOwner.insert(alias, t);
        }
        if ((t->Kind() != TTypeKind::tkClass && t->Kind() != TTypeKind::tkRecord) || TypeRegistry::ScopeOf(*t) != scope)
            continue;
        // Includes inherited fields, so a class that redeclares the name of an ancestor's stored
        // field is caught, which CheckMembers does not see.
        const std::vector<const FieldInfo*> stored = t->StoredFields();
        for (size_t i = 0; i < stored.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                if (stored[i]->Name() == stored[j]->Name())
                    problems.append(Format(u"Stored field \"%s\" occurs twice in \"%s\" (declared by \"%s\" and \"%s\")",
                                           {stored[i]->Name(), t->QualifiedName(),
                                            stored[j]->DeclaringType().QualifiedName(),
                                            stored[i]->DeclaringType().QualifiedName()}));
        // Only the type's own fields are checked against the whole ancestry, so that a clash
        // is reported once, by the class that introduces it.
        const std::vector<const FieldInfo*> all = t->AllFields();
        for (const FieldInfo* f : t->Fields()) {
            for (const QString& alias : f->AliasNames()) {
                for (const FieldInfo* g : all) {
                    // Ignores case, so alias "count" clashes with a field "Count". The field's own
                    // name and other aliases are left out by `g != f`.
                    bool clash = g != f && g->Name().compare(alias, Qt::CaseInsensitive) == 0;
                    for (const QString& other : g->AliasNames())
                        clash = clash || (g != f && other.compare(alias, Qt::CaseInsensitive) == 0);
                    if (clash)
                        problems.append(Format(u"Field alias \"%s\" of \"%s.%s\" collides with field \"%s\"",
                                               {alias, t->QualifiedName(), f->Name(), g->Name()}));
                }
            }
        }
    }
    return problems;
}

} // namespace

// Checks the phase and freezes the registry. On any problem it takes back what the phase defined
// and throws one exception with the whole list.
void TypeRegistry::EndRegistration()
{
    Registry& reg = Reg();
    QStringList problems = Problems(reg.defined, reg.scope);
    // Only this phase's shells: one that a withdrawn phase left behind waits for a definition.
    const auto unfinished = [&](const TypeInfo& t) {
        // Defined and failed types are passed over; what remains was referred to but never got
        // through its definition.
        return t.m_scope == reg.scope
               && (t.m_state == TypeInfo::State::Shell || t.m_state == TypeInfo::State::Defining);
    };
    for (const auto& t : reg.shells)
        if (unfinished(*t))
            problems.append(Format(u"Type \"%s\" is used but its registration never completed", {t->QualifiedName()}));
    // Set before the outcome is known, so the registry is closed on both the normal and the
    // throwing path.
    reg.frozen = true;
    if (problems.isEmpty())
        return;
    // Withdraw what this phase defined, so the registry stays as it was before it.
    const QString scope = reg.scope;
    // The state changes inside the predicate as the type leaves the list. Built-in types stay even
    // when the phase itself is called "System".
    reg.Withdraw([&](TypeInfo* t) {
        if (t->m_scope != scope || scope == u"System")
            return false;
        t->m_state = TypeInfo::State::Failed;
        return true;
    });
    // Shells that were never defined fail as well, so a later attempt to define them reports the
    // failed registration.
    for (const auto& t : reg.shells)
        if (unfinished(*t))
            t->m_state = TypeInfo::State::Failed;
    throw Exception(u"Type registration failed:\n"_s + problems.join(u'\n'));
}

// Takes back a whole phase so that it can be registered again, and leaves the registry frozen;
// BeginRegistration has to open it before the types are defined anew. For "System" it only
// freezes.
void TypeRegistry::WithdrawRegistration(QStringView scope)
{
    Registry& reg = Reg();
    reg.frozen = true;
    if (scope == u"System")
        return;
    // Has to run before the reset below, which clears the scope that this predicate compares.
    reg.Withdraw([&](const TypeInfo* t) { return t->m_scope == scope; });
    // Each description goes back to a bare shell in place: the definitions' cached pointers
    // (and the static of each TypeOf) keep addressing it, and its next definition starts clean.
    for (const auto& t : reg.shells) {
        // The state is not tested, so defined, failed and unfinished types of the scope are all
        // reset.
        if (t->m_scope != scope)
            continue;
        // Copies, because the strings die with the description. The type_info can stay a
        // reference, as it lives outside it.
        const TTypeKind kind = t->m_kind;
        const QString unit = t->m_unit;
        const QString name = t->m_name;
        const std::type_info& cppType = *t->m_cppType;
        TypeInfo* raw = t.get();
        // Ends the type's field, property and method objects too. Pointers to those become invalid
        // here, while a pointer to the TypeInfo itself stays usable.
        std::destroy_at(raw);
        ::new (raw) TypeInfo();
        detail::Access::Describe(*raw, kind, unit, name, cppType);
    }
}

// Writes the defined types as text in definition order, one line for each with its members
// indented below. An empty filter lets all of them through.
QString TypeRegistry::Dump(const std::function<bool(const TypeInfo&)>& filter)
{
    // Gives " [Name]" for an attribute without text and " [Name(text)]" for one with it.
    auto attrs = [](const TAttributeList& list) {
        QString s;
        for (const TCustomAttribute* a : list) {
            const QString text = a->GetText();
            s += u" ["_s + a->AttributeName() + (text.isEmpty() ? QString() : u"("_s + text + u')') + u']';
        }
        return s;
    };
    QString out;
    for (const TypeInfo* t : Reg().defined) {
        if (filter && !filter(*t))
            continue;
        QString line = TypeKindName(t->Kind()) + u' ' + t->QualifiedName();
        // Adds what matters for the kind; Integer comes out as "tkInteger System.Integer size=4
        // otSLong". Kinds not listed keep just kind and name.
        switch (t->Kind()) {
        case TTypeKind::tkInteger:
        case TTypeKind::tkChar:
        case TTypeKind::tkWChar:
        case TTypeKind::tkInt64:
            line += Format(u" size=%d %s", {int(t->Size()), QString::fromUtf16(kOrdNames[int(t->OrdType())])});
            break;
        case TTypeKind::tkEnumeration:
            line += Format(u" size=%d {%s}", {int(t->Size()), t->EnumNames().join(u", ")});
            break;
        case TTypeKind::tkFloat:
            line += Format(u" size=%d %s", {int(t->Size()), QString::fromUtf16(kFloatNames[int(t->FloatType())])});
            break;
        case TTypeKind::tkSet:
            line += Format(u" size=%d of %s", {int(t->Size()), t->ElementType()->QualifiedName()});
            break;
        case TTypeKind::tkArray:
            line += Format(u" size=%d [%d] of %s%s", {int(t->Size()), int(t->ElementCount()),
                                                     t->ElementType()->QualifiedName(),
                                                     t->IsManaged() ? u" managed"_s : QString()});
            break;
        case TTypeKind::tkDynArray:
            line += u" of "_s + t->ElementType()->QualifiedName();
            break;
        case TTypeKind::tkClassRef:
            // The question mark stands for a class reference whose root class has not been bound.
            line += u" of "_s + (t->ElementType() ? t->ElementType()->QualifiedName() : u"?"_s);
            break;
        case TTypeKind::tkClass:
            if (t->Parent())
                line += u" : "_s + t->Parent()->QualifiedName();
            if (t->CanCreate())
                line += u" create()"_s;
            if (t->CanCreateWithParent())
                line += u" create("_s + t->ParentArgType()->QualifiedName() + u')';
            break;
        case TTypeKind::tkRecord:
            if (t->IsManaged())
                line += u" managed"_s;
            break;
        default:
            break;
        }
        out += line + attrs(t->Attributes()) + u'\n';
        // Own members only; an ancestor's members appear under the ancestor.
        for (const FieldInfo* f : t->Fields())
            out += u"  field "_s + f->Name() + u": "_s + f->FieldType().QualifiedName() + u' '
                   + Visibility(f->Visibility()) + attrs(f->Attributes()) + u'\n';
        for (const PropertyInfo* p : t->Properties())
            out += u"  property "_s + p->Name() + u": "_s + p->PropertyType().QualifiedName() + u' '
                   + Visibility(p->Visibility()) + (p->IsReadable() ? u" read"_s : QString())
                   + (p->IsWritable() ? u" write"_s : QString()) + attrs(p->Attributes()) + u'\n';
        for (const MethodInfo* m : t->Methods()) {
            QStringList params;
            // Parameters are shown by type, with "var" in front of those passed by reference;
            // their names are not printed.
            for (const TParamInfo& param : m->Params())
                params.append((param.ByRef ? u"var "_s : QString()) + param.Type->QualifiedName());
            out += u"  method "_s + m->Name() + u'(' + params.join(u", ") + u')'
                   + (m->ResultType() ? u": "_s + m->ResultType()->QualifiedName() : QString()) + u' '
                   + Visibility(m->Visibility()) + attrs(m->Attributes()) + u'\n';
        }
        // Unlike the field lines above, this one includes inherited fields, so it shows the
        // complete stored set in the order StoredFields gives.
        if (t->Kind() == TTypeKind::tkClass || t->Kind() == TTypeKind::tkRecord) {
            QStringList stored;
            for (const FieldInfo* f : t->StoredFields())
                stored.append(f->Name());
            if (!stored.isEmpty())
                out += u"  stored "_s + stored.join(u", ") + u'\n';
        }
    }
    return out;
}

} // namespace nlib
