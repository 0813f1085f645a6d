/*
 * Keeps the numbered type and field definitions a filer works with and ties them to the registered
 * types. A definition starts either from a registered type, complete with fields and hooks, or
 * from a bare stored name that ResetRttiTypes must bind before objects can be created or hooks
 * called. IDs are 16-bit and start at 1, an entry's position plus one, so entries are only
 * appended until the list is cleared. The list owns its definitions; its lookup tables hold plain
 * pointers to them. Creating objects goes through one process-wide list of creator functions.
 */
#include "nlib/core/TNLTypeDefList.h"

#include "nlib/core/ENLIOException.h"
#include "nlib/util/Exception.h"
#include "nlib/core/NLib5IOConstants.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TObject.h"
#include "nlib/util/CachedCast.h"
#include "nlib/util/DateTime.h"
#include "nlib/util/Format.h"

#include <QtGlobal>

#include <typeinfo>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

/// No ID is left for one more type or field: a read or write error of the filer the list
/// serves (with its prefix and the stream position); a plain ENLIOException without one.
[[noreturn]] void IDsExhausted(TNLFiler* filer, const QString& message)
{
    if (filer)
        filer->Check(false, message);
    // Reached without a filer; it also keeps the [[noreturn]] promise should Check come back.
    throw ENLIOException(message);
}

// The kinds whose fields and hooks are looked at; a definition of any other kind is bound to its
// type without either.
bool IsStructured(const TypeInfo& t)
{
    return t.Kind() == TTypeKind::tkClass || t.Kind() == TTypeKind::tkRecord || t.Kind() == TTypeKind::tkMRecord;
}

/// The filer as the kind the hook takes (std::bad_cast when it is none): asked for every object
/// an object stream reads or writes.
template<class F> F& FilerAs(TNLFiler& filer)
{
    F* f = CachedCast<F>(&filer);
    if (!f)
        throw std::bad_cast();
    return *f;
}

/// The filer classes a hook may take, and how to call a hook with each: a hook is bound only
/// when the registry's filer is one of them and the hook's signature names exactly that class
/// or one of its ancestors among them.
template<class F> bool CallPre(const MethodInfo& m, TNLFiler& filer, void* instance, bool isRecord, bool& done)
{
    // The signature must name exactly F, so false means "try the next filer class" and not an
    // error. Once it matches, the cast below is expected to succeed, because the hook was bound
    // only after AcceptsFiler had tested the same filer.
    if (!m.HasSignature(typeid(void(F&, bool&))))
        return false;
    F& f = FilerAs<F>(filer);
    // A record is passed on as a plain address. For an object, the void pointer must have been
    // made from a TObject*, since the cast back does not adjust the address.
    if (isRecord)
        m.InvokeOnRecord<void, F&, bool&>(instance, f, done);
    else
        m.Invoke<void, F&, bool&>(static_cast<TObject*>(instance), f, done);
    return true;
}

// As CallPre, for hooks that take the filer alone: nothing can be answered through a done flag.
template<class F> bool CallPost(const MethodInfo& m, TNLFiler& filer, void* instance, bool isRecord)
{
    if (!m.HasSignature(typeid(void(F&))))
        return false;
    F& f = FilerAs<F>(filer);
    if (isRecord)
        m.InvokeOnRecord<void, F&>(instance, f);
    else
        m.Invoke<void, F&>(static_cast<TObject*>(instance), f);
    return true;
}

template<class F> bool Accepts(const MethodInfo& m, const TNLFiler& filer, bool pre)
{
    // The filer must be an F itself or a descendant, so a hook that takes a reader is not bound
    // while the list serves a writer.
    if (!dynamic_cast<const F*>(&filer))
        return false;
    return pre ? m.HasSignature(typeid(void(F&, bool&))) : m.HasSignature(typeid(void(F&)));
}

bool AcceptsFiler(const MethodInfo& m, const TNLFiler& filer, bool pre)
{
    return Accepts<TNLBinReader>(m, filer, pre) || Accepts<TNLReader>(m, filer, pre)
        || Accepts<TNLBinWriter>(m, filer, pre) || Accepts<TNLWriter>(m, filer, pre);
}

/// The type's ready alias declaration, for the developer to paste into the class that now
/// stands for the stored name. It goes to the log: a file being read must not change what
/// the user has on the clipboard.
void LogAliasHint(const QString& storedName)
{
    const QString hint = Format(IOConstants::SAliasHint, {storedName, FormatDateTime(u"yyyy-mm-dd", Date())});
    qWarning("%s", qUtf8Printable(hint));
}

} // namespace

// --- TNLAliasList ---------------------------------------------------------------------------

void TNLAliasList::Reset(const FieldInfo* field)
{
    // The old names go first, so a null field leaves the list empty.
    m_names.clear();
    if (field)
        m_names = field->AliasNames();
}

// Case is ignored here, while GetFieldDefByName compares field names exactly.
bool TNLAliasList::Contain(QStringView name) const
{
    for (const QString& n : m_names)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Answers the spelling the field declares, not the one asked for; an empty string when no alias
// matches.
QString TNLAliasList::GetAliasName(QStringView name) const
{
    for (const QString& n : m_names)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return n;
    return {};
}

// --- TNLFieldDef ----------------------------------------------------------------------------

TNLFieldDef::TNLFieldDef(TNLTypeDef* parent, uint16_t id, const QString& name)
    : m_parent(parent), m_id(id), m_name(name)
{
}

TNLFieldDef::TNLFieldDef(TNLTypeDef* parent, uint16_t id, const FieldInfo& field)
    : m_parent(parent), m_id(id), m_name(field.Name()), m_rttiField(&field)
{
    m_aliasList.Reset(&field);
}

void TNLFieldDef::ResetRttiTypes(const FieldInfo* field)
{
    // The first binding stays. The definition also keeps the name it was made with; only the field
    // and its aliases are filled in.
    if (m_rttiField)
        return;
    m_rttiField = field;
    m_aliasList.Reset(field);
}

// --- TNLTypeDef -----------------------------------------------------------------------------

TNLTypeDef::TNLTypeDef(TNLTypeDefList* parent, uint16_t id, const QString& qualifiedName)
    : m_parent(parent), m_id(id), m_qualifiedName(qualifiedName)
{
}

TNLTypeDef::TNLTypeDef(TNLTypeDefList* parent, uint16_t id, const TypeInfo& type)
    : m_parent(parent), m_id(id), m_qualifiedName(type.QualifiedName()), m_rttiType(&type)
{
    // Field IDs follow the order of StoredFields, the first one getting 1. The parent is already
    // set by the initializers, which AddField needs for its error and FindHooks for the filer.
    if (IsStructured(type))
        for (const FieldInfo* f : type.StoredFields())
            AddField(*f);
    m_storedFieldCount = GetFieldCount();
    FindHooks();
}

TNLTypeDef::~TNLTypeDef() = default;

TNLFieldDef* TNLTypeDef::AddField(const QString& name)
{
    // Tested before the new ID is formed, because the cast below narrows to 16 bits.
    if (m_fields.size() >= size_t(TNLTypeDefList::MaxCount))
        IDsExhausted(m_parent ? m_parent->Parent() : nullptr,
                     Format(IOConstants::STooManyFields, {m_qualifiedName, TNLTypeDefList::MaxCount}));
    // The ID is the size before the append plus one: with two fields present the new one gets ID 3
    // and stands at index 2.
    m_fields.push_back(std::make_unique<TNLFieldDef>(this, static_cast<uint16_t>(m_fields.size() + 1), name));
    return m_fields.back().get();
}

TNLFieldDef* TNLTypeDef::AddField(const FieldInfo& field)
{
    if (m_fields.size() >= size_t(TNLTypeDefList::MaxCount))
        IDsExhausted(m_parent ? m_parent->Parent() : nullptr,
                     Format(IOConstants::STooManyFields, {m_qualifiedName, TNLTypeDefList::MaxCount}));
    m_fields.push_back(std::make_unique<TNLFieldDef>(this, static_cast<uint16_t>(m_fields.size() + 1), field));
    return m_fields.back().get();
}

TNLFieldDef* TNLTypeDef::GetFieldDefByID(uint16_t id) const
{
    // ID 0 belongs to no field, and without this test id - 1 would reach outside the vector. ID 3
    // of five fields gives index 2.
    if (id == 0 || id > m_fields.size())
        return nullptr;
    return m_fields[id - 1u].get();
}

TNLFieldDef* TNLTypeDef::GetFieldDefByName(QStringView name) const
{
    for (const auto& f : m_fields)
        if (f->Name() == name)
            return f.get();
    return nullptr;
}

// Finds a field by a former name: the first definition whose registered field declares it as an
// alias. Definitions not yet bound to a field have no aliases and never match.
TNLFieldDef* TNLTypeDef::GetFieldDefByAliasName(QStringView name) const
{
    for (const auto& f : m_fields)
        if (f->AliasList().Contain(name))
            return f.get();
    return nullptr;
}

// Binds a definition made from a stored name to a registered type. The tries run from exact to
// loose: the full name, the unqualified name, the type declaring the stored name as an alias, and
// last the unqualified name of that alias target. When all fail it raises before anything is
// changed, so a later call starts afresh.
void TNLTypeDef::ResetRttiTypes()
{
    using namespace IOConstants;
    if (m_rttiType)
        return;
    const TypeInfo* type = TypeRegistry::Find(m_qualifiedName);
    if (!type) {
        const QString byUnqualified = m_parent->GetQualifiedNameByUnqualifiedName(m_qualifiedName);
        if (!byUnqualified.isEmpty())
            type = TypeRegistry::Find(byUnqualified);
    }
    if (!type) {
        QString target = m_parent->GetQualifiedNameByAlias(m_qualifiedName);
        if (target.isEmpty()) {
            LogAliasHint(m_qualifiedName);
            throw Exception(Format(SObjectTypeNotAvailable, {m_qualifiedName}));
        }
        type = TypeRegistry::Find(target);
        if (!type) {
            const QString byUnqualified = m_parent->GetQualifiedNameByUnqualifiedName(target);
            if (!byUnqualified.isEmpty()) {
                target = byUnqualified;
                type = TypeRegistry::Find(target);
            }
        }
        if (!type) {
            LogAliasHint(m_qualifiedName);
            throw Exception(Format(SObjectTypeNotAvailableAlias, {target, m_qualifiedName}));
        }
        // Only the alias way renames the definition, and Find then no longer knows it by the
        // stored name. A match by unqualified name alone leaves the stored name standing.
        m_qualifiedName = target;
    }
    m_rttiType = type;
    if (IsStructured(*type)) {
        // Fields read by name keep their IDs and are bound in place; those the type has besides
        // are appended. With stored fields B (1) and C (2) and a type holding A, B and C, A gets
        // ID 3. A stored field that was renamed stays unbound, and the new field is appended with
        // its aliases, where GetFieldDefByAliasName finds it.
        for (const FieldInfo* f : type->AllFields()) {
            if (TNLFieldDef* def = GetFieldDefByName(f->Name()))
                def->ResetRttiTypes(f);
            else
                AddField(*f);
        }
    }
    FindHooks();
}

void TNLTypeDef::FindHooks()
{
    // One hook found means the walk below was already made, and it collects all three kinds in one
    // go.
    if (m_preMethod || m_postMethod || m_aliasInstanceMethod)
        return;
    if (!m_rttiType || !IsStructured(*m_rttiType))
        return;
    const TNLFiler* filer = m_parent ? m_parent->Parent() : nullptr;
    const TypeInfo* root = &TObject::StaticType();
    // The walk goes from the type towards its ancestors and stops short of TObject. A slot once
    // filled is not overwritten, so the hook of the nearest class wins and those of its ancestors
    // are not called from here.
    for (const TypeInfo* t = m_rttiType; t && t != root; t = t->Parent()) {
        for (const MethodInfo* m : t->Methods()) {
            const QString& name = m->Name();
            // Load and save hooks share one slot; the filer's class decides which of them fits.
            // Without a filer neither the pre nor the post hook is bound, but the alias instance
            // hook still can be.
            if (!m_preMethod && filer && (name == u"RTTI_PreLoad" || name == u"RTTI_PreSave")
                && AcceptsFiler(*m, *filer, true))
                m_preMethod = m;
            else if (!m_postMethod && filer && (name == u"RTTI_PostLoad" || name == u"RTTI_PostSave")
                     && AcceptsFiler(*m, *filer, false))
                m_postMethod = m;
            else if (!m_aliasInstanceMethod && name == u"RTTI_GetAliasInstance"
                     && m->HasSignature(typeid(bool(const QString&, TObject*&))))
                m_aliasInstanceMethod = m;
            if (m_preMethod && m_postMethod && m_aliasInstanceMethod)
                return;
        }
    }
}

TObject* TNLTypeDef::CreateObject(TObject* parent) const
{
    // A definition not yet bound, or one of a record, cannot make an object.
    if (!m_rttiType || m_rttiType->Kind() != TTypeKind::tkClass)
        throw Exception(QString::fromUtf16(IOConstants::SInvalidRttiType));
    return TNLTypeDefList::CreateObject(*m_rttiType, parent);
}

void TNLTypeDef::CallPreHook(void* instance, bool isRecord, bool& done) const
{
    if (!m_preMethod)
        return;
    // The parent and its filer exist here, because FindHooks binds a pre hook only when there is a
    // filer. The chain stops at the first class the signature names, so the hook runs once;
    // without a hook, done keeps the caller's value.
    TNLFiler& filer = *m_parent->Parent();
    CallPre<TNLBinReader>(*m_preMethod, filer, instance, isRecord, done)
        || CallPre<TNLReader>(*m_preMethod, filer, instance, isRecord, done)
        || CallPre<TNLBinWriter>(*m_preMethod, filer, instance, isRecord, done)
        || CallPre<TNLWriter>(*m_preMethod, filer, instance, isRecord, done);
}

void TNLTypeDef::CallPostHook(void* instance, bool isRecord) const
{
    if (!m_postMethod)
        return;
    // The same chain as in CallPreHook, with the same guarantee of a filer.
    TNLFiler& filer = *m_parent->Parent();
    CallPost<TNLBinReader>(*m_postMethod, filer, instance, isRecord)
        || CallPost<TNLReader>(*m_postMethod, filer, instance, isRecord)
        || CallPost<TNLBinWriter>(*m_postMethod, filer, instance, isRecord)
        || CallPost<TNLWriter>(*m_postMethod, filer, instance, isRecord);
}

bool TNLTypeDef::GetAliasInstance(TObject* instance, const QString& fieldName, TObject*& aliasInstance,
                                  const FieldInfo*& field) const
{
    // Cleared first and set together at the end, so that an answer of false leaves both null.
    aliasInstance = nullptr;
    field = nullptr;
    if (!m_aliasInstanceMethod || !instance)
        return false;
    TObject* other = nullptr;
    if (!m_aliasInstanceMethod->Invoke<bool, const QString&, TObject*&>(instance, fieldName, other) || !other)
        return false;
    // The field is looked up in the actual class of the object the hook named, ignoring case; a
    // name unknown there counts as no alias instance.
    const FieldInfo* f = other->ClassType().FindField(fieldName, Qt::CaseInsensitive);
    if (!f)
        return false;
    aliasInstance = other;
    field = f;
    return true;
}

// --- TNLTypeDefList -------------------------------------------------------------------------

TNLTypeDefList::~TNLTypeDefList() = default;

void TNLTypeDefList::Clear()
{
    // The three go together: the hash and the recent entries point into the definitions freed
    // here. IDs start again at 1 afterwards.
    m_list.clear();
    m_byType.clear();
    m_recent.fill({});
}

TNLTypeDef* TNLTypeDefList::GetTypeDefByID(uint16_t id) const
{
    if (id == 0 || id > m_list.size())
        return nullptr;
    return m_list[id - 1u].get();
}

TNLTypeDef* TNLTypeDefList::Find(QStringView qualifiedName) const
{
    for (const auto& t : m_list)
        if (t->QualifiedName() == qualifiedName)
            return t.get();
    return nullptr;
}

TNLTypeDef* TNLTypeDefList::Append(std::unique_ptr<TNLTypeDef> def)
{
    // Each definition has its own allocation, so the pointers held in the lookup tables and by
    // callers survive the growth of the vector.
    m_list.push_back(std::move(def));
    return m_list.back().get();
}

TNLTypeDef* TNLTypeDefList::Add(const QString& qualifiedName)
{
    if (m_list.size() >= size_t(MaxCount))
        IDsExhausted(m_parent, Format(IOConstants::STooManyTypes, {MaxCount}));
    // Not entered in the hash by type, as no type is known yet; GetOrAddTypeDef finds the
    // definition by its scan once it is bound. A name already listed is not looked for.
    return Append(std::make_unique<TNLTypeDef>(this, static_cast<uint16_t>(m_list.size() + 1), qualifiedName));
}

TNLTypeDef* TNLTypeDefList::Add(const TypeInfo& type)
{
    if (m_list.size() >= size_t(MaxCount))
        IDsExhausted(m_parent, Format(IOConstants::STooManyTypes, {MaxCount}));
    TNLTypeDef* def = Append(std::make_unique<TNLTypeDef>(this, static_cast<uint16_t>(m_list.size() + 1), type));
    m_byType.insert(&type, def);
    return def;
}

TNLTypeDef* TNLTypeDefList::GetOrAddTypeDef(const TypeInfo& type)
{
    // A type, once found, keeps its definition until the list is cleared.
    TRecentDef& recent = m_recent[(reinterpret_cast<uintptr_t>(&type) * 0x9E3779B97F4A7C15ull) >> 58];
    // The shift by 58 leaves the top six of 64 bits, a slot from 0 to 63. Types sharing a slot
    // push each other out, but the full pointer is compared, so a collision only costs the slower
    // search below.
    if (recent.Type == &type)
        return recent.Def;
    TNLTypeDef* found = m_byType.value(&type);
    if (!found) {
        // Catches definitions that were added by name and bound later. The hit goes into the hash,
        // so the scan is not repeated for that type; if two names were bound to one type, the
        // earlier definition serves it.
        for (const auto& def : m_list)
            if (def->RttiType() == &type) {
                found = def.get();
                m_byType.insert(&type, found);
                break;
            }
    }
    if (!found)
        found = Add(type);
    recent = {&type, found};
    return found;
}

TNLTypeDef* TNLTypeDefList::GetOrAddTypeDef(const TObject* object)
{
    return object ? GetOrAddTypeDef(object->ClassType()) : nullptr;
}

void TNLTypeDefList::ResetRttiTypes()
{
    // A type that cannot be found ends the loop with an exception. Those before it stay bound, and
    // a further call passes over them at once.
    for (const auto& def : m_list)
        def->ResetRttiTypes();
}

QString TNLTypeDefList::GetQualifiedNameByAlias(const QString& qualifiedName)
{
    if (!m_aliasList) {
        auto map = std::make_unique<QHash<QString, QString>>();
        for (const TypeInfo* t : TypeRegistry::Types())
            for (const QString& alias : t->AliasNames()) {
                const auto it = map->constFind(alias);
                // An alias must lead to one type only, so a second declaration raises. The map is
                // kept only when complete; after the exception the next call builds it anew and
                // raises again.
                if (it != map->constEnd())
                    throw Exception(Format(u"Alias \"%s\" is declared by \"%s\" and by \"%s\"",
                                           {alias, it.value(), t->QualifiedName()}));
                map->insert(alias, t->QualifiedName());
            }
        m_aliasList = std::move(map);
    }
    return m_aliasList->value(qualifiedName);
}

QString TNLTypeDefList::GetQualifiedNameByUnqualifiedName(const QString& qualifiedName)
{
    if (!m_unqualifiedList) {
        auto map = std::make_unique<QHash<QString, QString>>();
        for (const TypeInfo* t : TypeRegistry::Types()) {
            const QString name = t->UnqualifiedName();
            // Unlike a doubled alias, a doubled unqualified name is no error: the type listed
            // first in the registry wins.
            if (!map->contains(name))
                map->insert(name, t->QualifiedName());
        }
        m_unqualifiedList = std::move(map);
    }
    // The name asked for is shortened as well, so a qualified name whose unit has changed still
    // finds its type. Empty when there is none.
    return m_unqualifiedList->value(TypeInfo::Unqualified(qualifiedName));
}

void TNLTypeDefList::RegisterObjectCreator(const TypeInfo& createClass, TCreateFunc createFunc)
{
    TObjectCreatorList::Global().Register(createClass, createFunc);
}

TObject* TNLTypeDefList::CreateObject(const TypeInfo& cls, TObject* parent)
{
    return TObjectCreatorList::Global().CreateObject(cls, parent);
}

// --- TObjectCreatorList ---------------------------------------------------------------------

void TObjectCreatorList::Register(const TypeInfo& createClass, TCreateFunc createFunc)
{
    auto it = m_items.begin();
    while (it != m_items.end() && createClass.InheritsFrom(*it->CreateClass))
        ++it;
    m_items.insert(it, {&createClass, createFunc});
}

TObject* TObjectCreatorList::CreateObject(const TypeInfo& cls, TObject* parent) const
{
    // The creators are asked from the back of the list to the front. One declines a class by
    // returning null, which passes it to the next; null comes back when all decline.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
        if (TObject* o = it->CreateFunc(cls, parent))
            return o;
    return nullptr;
}

TObjectCreatorList& TObjectCreatorList::Global()
{
    // Made on the first call, so a registration that runs during static initialization already
    // finds the list constructed.
    static TObjectCreatorList list;
    return list;
}

} // namespace nlib
