#include "nlib/core/TNLTypeDefList.h"

namespace nlib {

// --- TNLAliasList ---------------------------------------------------------------------------

bool TNLAliasList::Contain(QStringView name) const
{
    for (const QString& n : m_names)
        if (n.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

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

// --- TNLTypeDef -----------------------------------------------------------------------------

TNLTypeDef::TNLTypeDef(TNLTypeDefList* parent, uint16_t id, const QString& qualifiedName)
    : m_parent(parent), m_id(id), m_qualifiedName(qualifiedName)
{
}

TNLTypeDef::~TNLTypeDef() = default;

TNLFieldDef* TNLTypeDef::AddField(const QString& name)
{
    m_fields.push_back(std::make_unique<TNLFieldDef>(this, static_cast<uint16_t>(m_fields.size() + 1), name));
    return m_fields.back().get();
}

TNLFieldDef* TNLTypeDef::GetFieldDefByID(uint16_t id) const
{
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

TNLFieldDef* TNLTypeDef::GetFieldDefByAliasName(QStringView name) const
{
    for (const auto& f : m_fields)
        if (f->AliasList().Contain(name))
            return f.get();
    return nullptr;
}

// --- TNLTypeDefList -------------------------------------------------------------------------

TNLTypeDefList::~TNLTypeDefList() = default;

void TNLTypeDefList::Clear()
{
    m_list.clear();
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

TNLTypeDef* TNLTypeDefList::Add(const QString& qualifiedName)
{
    m_list.push_back(std::make_unique<TNLTypeDef>(this, static_cast<uint16_t>(m_list.size() + 1), qualifiedName));
    return m_list.back().get();
}

} // namespace nlib
