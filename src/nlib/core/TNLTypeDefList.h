#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace nlib {

class TNLFiler;
class TObject;
class TNLTypeDef;
class TNLTypeDefList;
class TypeInfo;
class FieldInfo;
class MethodInfo;

/// The earlier names of a field, from its alias attributes; compared ignoring case.
class TNLAliasList {
public:
    void Clear() { m_names.clear(); }
    void Add(const QString& name) { m_names.append(name); }
    /// Clears, then takes the alias names of `field` in attribute order (nothing for none).
    void Reset(const FieldInfo* field);
    bool Contain(QStringView name) const;
    /// The entry equal to `name` ignoring case, as stored; empty when none.
    QString GetAliasName(QStringView name) const;
    const QStringList& Names() const { return m_names; }

private:
    QStringList m_names;
};

/// One stored or known field of a type definition. Its ID (1-based position in the type's
/// field list) is the number under which its values appear in a stream.
class TNLFieldDef {
public:
    TNLFieldDef(TNLTypeDef* parent, uint16_t id, const QString& name);
    TNLFieldDef(TNLTypeDef* parent, uint16_t id, const FieldInfo& field);

    TNLTypeDef* Parent() const { return m_parent; }
    uint16_t ID() const { return m_id; }
    const QString& Name() const { return m_name; }
    const TNLAliasList& AliasList() const { return m_aliasList; }
    /// The field of the running program, or none.
    const FieldInfo* RttiField() const { return m_rttiField; }
    /// Binds the field and takes its alias names; only when no field is bound yet.
    void ResetRttiTypes(const FieldInfo* field);

private:
    TNLTypeDef* m_parent;
    uint16_t m_id;
    QString m_name;
    TNLAliasList m_aliasList;
    const FieldInfo* m_rttiField = nullptr;
};

/// One type of a stream: its qualified name, the type of the running program it is bound
/// to, its field definitions and the stream hooks found for it.
class TNLTypeDef {
public:
    /// A definition with only a name (reader side, from a stream's type table).
    TNLTypeDef(TNLTypeDefList* parent, uint16_t id, const QString& qualifiedName);
    /// A definition of a program type: its stored fields and its hooks.
    TNLTypeDef(TNLTypeDefList* parent, uint16_t id, const TypeInfo& type);
    ~TNLTypeDef();
    TNLTypeDef(const TNLTypeDef&) = delete;
    TNLTypeDef& operator=(const TNLTypeDef&) = delete;

    TNLTypeDefList* Parent() const { return m_parent; }
    uint16_t ID() const { return m_id; }
    const QString& QualifiedName() const { return m_qualifiedName; }
    const TypeInfo* RttiType() const { return m_rttiType; }

    /// Appends a field definition with the next ID.
    TNLFieldDef* AddField(const QString& name);
    TNLFieldDef* AddField(const FieldInfo& field);
    int GetFieldCount() const { return static_cast<int>(m_fields.size()); }
    TNLFieldDef* GetFieldDef(int index) const { return m_fields[static_cast<size_t>(index)].get(); }
    /// None for 0 or an ID above the count.
    TNLFieldDef* GetFieldDefByID(uint16_t id) const;
    /// Exact, case-sensitive.
    TNLFieldDef* GetFieldDefByName(QStringView name) const;
    /// The first definition whose alias list holds the name (ignoring case).
    TNLFieldDef* GetFieldDefByAliasName(QStringView name) const;

    /// Binds a definition read from a stream to a program type: by its stored name, then by
    /// its unqualified name, then as an alias (the definition then takes the type's name).
    /// Raises Exception "Object type definition not available. ..." when nothing matches and
    /// logs a ready alias declaration for the developer. Then binds the fields by name,
    /// appends the program's other fields (they carry the aliases of vanished names) and
    /// looks for the hooks.
    void ResetRttiTypes();
    /// The number of fields the stream's type table gave; data may only refer to these.
    int StoredFieldCount() const { return m_storedFieldCount; }
    void SetStoredFieldCount(int n) { m_storedFieldCount = n; }

    /// A new instance of the bound class through the object creators; Exception "invalid
    /// RttiType" for a type that is not a class.
    TObject* CreateObject(TObject* parent) const;

    /// The hooks called on an instance (an object, or a record's storage with `isRecord`).
    /// The filer is the registry's owner.
    void CallPreHook(void* instance, bool isRecord, bool& done) const;
    void CallPostHook(void* instance, bool isRecord) const;
    /// Asks the alias-instance hook where a vanished field now lives: true with the instance
    /// and its field (looked up ignoring case), else false and both none.
    bool GetAliasInstance(TObject* instance, const QString& fieldName, TObject*& aliasInstance,
                          const FieldInfo*& field) const;

    /// Pre hook: RTTI_PreLoad (reader) or RTTI_PreSave (writer) with the done flag.
    const MethodInfo* PreMethod() const { return m_preMethod; }
    /// Post hook: RTTI_PostLoad or RTTI_PostSave.
    const MethodInfo* PostMethod() const { return m_postMethod; }
    /// RTTI_GetAliasInstance: redirects a vanished field to another instance.
    const MethodInfo* AliasInstanceMethod() const { return m_aliasInstanceMethod; }

private:
    friend class TNLTypeDefList;
    void FindHooks();

    TNLTypeDefList* m_parent;
    uint16_t m_id;
    int m_storedFieldCount = 0;
    QString m_qualifiedName;
    const TypeInfo* m_rttiType = nullptr;
    std::vector<std::unique_ptr<TNLFieldDef>> m_fields;
    const MethodInfo* m_preMethod = nullptr;
    const MethodInfo* m_postMethod = nullptr;
    const MethodInfo* m_aliasInstanceMethod = nullptr;
};

/// The type registry of one reader or writer: the types of a stream by ID (position + 1).
/// A writer adds every type it meets; a reader fills it from the stream's type table and then
/// binds the names to the program's types.
class TNLTypeDefList {
public:
    /// The most types (and fields of one type) a stream can number with its 16-bit IDs.
    static constexpr int MaxCount = 65535;

    explicit TNLTypeDefList(TNLFiler* parent) : m_parent(parent) {}
    ~TNLTypeDefList();
    TNLTypeDefList(const TNLTypeDefList&) = delete;
    TNLTypeDefList& operator=(const TNLTypeDefList&) = delete;

    TNLFiler* Parent() const { return m_parent; }
    /// Frees every type definition.
    void Clear();
    int GetCount() const { return static_cast<int>(m_list.size()); }
    TNLTypeDef* GetTypeDef(int index) const { return m_list[static_cast<size_t>(index)].get(); }
    /// None for 0 or an ID above the count.
    TNLTypeDef* GetTypeDefByID(uint16_t id) const;
    /// The first definition with exactly this name.
    TNLTypeDef* Find(QStringView qualifiedName) const;
    /// Appends a definition that has only a name.
    TNLTypeDef* Add(const QString& qualifiedName);
    /// Appends the definition of a program type with its stored fields and hooks.
    TNLTypeDef* Add(const TypeInfo& type);
    /// The first definition bound to the type, else a new one.
    TNLTypeDef* GetOrAddTypeDef(const TypeInfo& type);
    /// By the object's class; none for none.
    TNLTypeDef* GetOrAddTypeDef(const TObject* object);
    /// Binds every definition in list order (TNLTypeDef::ResetRttiTypes).
    void ResetRttiTypes();

    /// The qualified name of the program type that declares `qualifiedName` as an alias, or "".
    QString GetQualifiedNameByAlias(const QString& qualifiedName);
    /// The qualified name of the first program type with the same unqualified name, or "".
    QString GetQualifiedNameByUnqualifiedName(const QString& qualifiedName);

    /// Creators on the process-wide list (see TObjectCreatorList).
    static void RegisterObjectCreator(const TypeInfo& createClass, TObject* (*createFunc)(const TypeInfo&, TObject*));
    static TObject* CreateObject(const TypeInfo& cls, TObject* parent);

private:
    TNLTypeDef* Append(std::unique_ptr<TNLTypeDef> def);

    TNLFiler* m_parent;
    std::vector<std::unique_ptr<TNLTypeDef>> m_list;
    std::unique_ptr<QHash<QString, QString>> m_aliasList;
    std::unique_ptr<QHash<QString, QString>> m_unqualifiedList;
    QHash<const TypeInfo*, TNLTypeDef*> m_byType;
    // The definitions last found by type, in front of the hash: a stream asks for the type of
    // every value with a type of its own (enumerations, sets, records), few types many times.
    struct TRecentDef {
        const TypeInfo* Type = nullptr;
        TNLTypeDef* Def = nullptr;
    };
    static constexpr size_t RecentCount = 64;
    std::array<TRecentDef, RecentCount> m_recent{};
};

/// A function that makes an instance of `cls` under `parent`, or none when it does not make
/// that class (or not under that parent).
using TCreateFunc = TObject* (*)(const TypeInfo& cls, TObject* parent);

struct TObjectCreatorRec {
    const TypeInfo* CreateClass = nullptr;
    TCreateFunc CreateFunc = nullptr;
};

/// The object creators, one per base class. A creator for a class goes in front of the first
/// entry that is not its ancestor (so after its ancestors); creation tries the entries from
/// the last to the first, so the creator of a descendant is asked before its ancestors'.
class TObjectCreatorList {
public:
    void Register(const TypeInfo& createClass, TCreateFunc createFunc);
    /// The first instance a creator returns, or none.
    TObject* CreateObject(const TypeInfo& cls, TObject* parent) const;
    const std::vector<TObjectCreatorRec>& Items() const { return m_items; }
    void Clear() { m_items.clear(); }

    /// The list the object streams create through.
    static TObjectCreatorList& Global();

private:
    std::vector<TObjectCreatorRec> m_items;
};

} // namespace nlib
