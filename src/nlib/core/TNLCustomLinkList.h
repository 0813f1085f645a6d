#pragma once

#include "nlib/core/TNLCommonLink.h"

#include <cstdint>
#include <vector>

namespace nlib {

class TNLBinReader;
class TNLBinWriter;
class TNLCustomObject;

/// An ordered list of link IDs held by one node; every entry counts one reference in the
/// owner (an entry may be 0: a slot without object). Stored as a byte 5, the count and the
/// 8-byte IDs.
class TNLCustomLinkList : public TNLCommonLink {
    NL_OBJECT(TNLCustomLinkList, TNLCommonLink)
public:
    using TNLCommonLink::TNLCommonLink;
    /// Releases every entry's reference when the owner was looked up.
    ~TNLCustomLinkList() override;

    int32_t GetCount() const { return int32_t(m_ids.size()); }
    int32_t Count() const { return GetCount(); }
    /// EListError outside 0 .. Count - 1 (as GetObj, GetRefCount, SetObj, Delete).
    int64_t GetID(int32_t index) const;
    TNLCustomObject* GetObj(int32_t index);
    int32_t GetRefCount(int32_t index);
    /// Counts the new object, releases the old one, rewrites the entry, then the parent's
    /// change. Owner exceptions leave the entry as it was.
    void SetObj(int32_t index, TNLCustomObject* obj);
    /// -1 for none; else IndexOf its link ID.
    int32_t IndexOf(const TNLCustomObject* obj) const;
    /// The highest index holding the ID; -1 for 0 or when none does.
    int32_t IndexOf(int64_t linkID) const;
    void Add(TNLCustomObject* obj) { Insert(GetCount(), obj); }
    /// A new entry at 0 .. Count, then SetObj. When SetObj fails the entry is taken out again
    /// and the exception passes on.
    void Insert(int32_t index, TNLCustomObject* obj);
    /// Releases the reference (with the parent's change), then removes the entry.
    void Delete(int32_t index);
    void Delete(const TNLCustomObject* obj);
    /// From the last entry to the first.
    void DeleteAll();
    /// Swaps two IDs: no reference changes, no notification.
    void Exchange(int32_t index1, int32_t index2);
    const std::vector<int64_t>& IDs() const { return m_ids; }

    void RTTI_PreLoad(TNLBinReader& reader, bool& done);
    void RTTI_PreSave(TNLBinWriter& writer, bool& done);

private:
    void CheckIndex(int32_t index) const;
    std::vector<int64_t> m_ids;
};

} // namespace nlib
