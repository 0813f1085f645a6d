/*
 * Keeps an ordered list of 64-bit link IDs in step with the reference counts of the owner, which
 * also turns an ID into its object. Inserting, replacing and deleting all pass through SetObj,
 * where the owner counts and releases before the entry is rewritten. Loading counts a reference
 * for each ID it reads, and the destructor gives the references back one by one. Exchange only
 * reorders, so the owner is not asked.
 */
#include "nlib/core/TNLCustomLinkList.h"

#include "nlib/util/Exception.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/util/ScopeExit.h"

namespace nlib {

TNLCustomLinkList::~TNLCustomLinkList()
{
    if (TNLOwner* owner = ResolvedOwner())
        for (int64_t id : m_ids) {
            int64_t copy = id;
            // An entry read but never counted has nothing to release (see ~TNLCustomLink).
            try {
                owner->SetObj(nullptr, copy);
            } catch (const Exception&) {
            }
        }
    m_ids.clear();
}

void TNLCustomLinkList::CheckIndex(int32_t index) const
{
    if (index < 0 || index >= GetCount())
        RaiseListIndexError(index);
}

int64_t TNLCustomLinkList::GetID(int32_t index) const
{
    CheckIndex(index);
    return m_ids[size_t(index)];
}

TNLCustomObject* TNLCustomLinkList::GetObj(int32_t index) { return GetOwner()->GetObj(GetID(index)); }

int32_t TNLCustomLinkList::GetRefCount(int32_t index) { return GetOwner()->GetRefCount(GetID(index)); }

void TNLCustomLinkList::SetObj(int32_t index, TNLCustomObject* obj)
{
    // The owner works on a local copy of the ID: when it throws, the assignment below is not
    // reached and the entry stays as it was.
    int64_t id = GetID(index);
    GetOwner()->SetObj(obj, id);
    m_ids[size_t(index)] = id;
    Change();
}

int32_t TNLCustomLinkList::IndexOf(const TNLCustomObject* obj) const
{
    return obj ? IndexOf(obj->LinkID()) : -1;
}

int32_t TNLCustomLinkList::IndexOf(int64_t linkID) const
{
    if (linkID == 0)
        return -1;
    // Searched from the end, so the highest of several duplicates wins: in 7, 9, 7 the ID 7 is
    // found at index 2.
    for (size_t i = m_ids.size(); i-- > 0;)
        if (m_ids[i] == linkID)
            return int32_t(i);
    return -1;
}

void TNLCustomLinkList::Insert(int32_t index, TNLCustomObject* obj)
{
    if (index < 0 || index > GetCount())
        RaiseListIndexError(index);
    // The new slot starts as 0, so SetObj finds no old reference to release in it.
    m_ids.insert(m_ids.begin() + index, 0);
    // A failed link must not leave an empty slot behind.
    ScopeExit dropSlot([&] { m_ids.erase(m_ids.begin() + index); });
    SetObj(index, obj);
    dropSlot.Dismiss();
}


void TNLCustomLinkList::Delete(int32_t index)
{
    // The reference goes first, while the slot still holds the ID. Whoever hears this change still
    // sees the old count.
    SetObj(index, nullptr);
    m_ids.erase(m_ids.begin() + index);
}

void TNLCustomLinkList::Delete(const TNLCustomObject* obj)
{
    // Takes out one entry only, the highest; lower duplicates stay and keep their references.
    const int32_t i = IndexOf(obj);
    if (i != -1)
        Delete(i);
}

void TNLCustomLinkList::DeleteAll()
{
    while (!m_ids.empty())
        Delete(GetCount() - 1);
}

void TNLCustomLinkList::Exchange(int32_t index1, int32_t index2)
{
    CheckIndex(index1);
    CheckIndex(index2);
    std::swap(m_ids[size_t(index1)], m_ids[size_t(index2)]);
}

void TNLCustomLinkList::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    writer.WriteByte(5);
    writer.WriteCount(uint32_t(m_ids.size()));
    for (int64_t id : m_ids)
        writer.WriteInt64(id);
    done = true;
}

void TNLCustomLinkList::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    TNLOwner* owner = GetOwner();
    reader.ReadByte();
    const uint32_t count = reader.ReadCount(8);
    m_ids.assign(count, 0);
    for (uint32_t i = 0; i < count; ++i) {
        m_ids[i] = reader.ReadInt64();
        // Duplicates are counted once per entry, which matches the release per entry in the
        // destructor.
        owner->IncID(m_ids[i]);
    }
    done = true;
}

NL_REGISTER_CLASS(TNLCustomLinkList, "NLib5Classes")
{
    c.Field(u"FIDList", &TNLCustomLinkList::m_ids);
    c.Property(u"Count", &TNLCustomLinkList::Count);
    c.Method(u"RTTI_PreLoad", &TNLCustomLinkList::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &TNLCustomLinkList::RTTI_PreSave);
}

} // namespace nlib
