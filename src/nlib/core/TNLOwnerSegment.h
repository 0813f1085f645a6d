#pragma once

#include "nlib/core/TNLCustomNode.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace nlib {

class TNLBinReader;
class TNLBinWriter;
class TLinkFilter;
class TStringList;

/// One object of a segment: its object ID, the object (owned by the segment; none while only
/// references to the ID are known) and the number of references to it.
struct TNLLinkItem {
    uint32_t ObjID = 0;
    TNLCustomObject* Reference = nullptr;
    int32_t RefCount = 0;
};

/// Where a segment is kept: stored inside the owner's stream (ssImplicit) or in a file of its
/// own (ssPreLoad: not loaded yet, ssLoaded); ssNone: there is no such segment.
enum class TSegmentState : uint8_t { ssNone, ssImplicit, ssPreLoad, ssLoaded };
NL_DECLARE_TYPE(TSegmentState)

using TNLObjectMethode = std::function<void(TNLCustomObject*)>;

/// The objects of one segment ID in an owner, sorted by ascending object ID, each with its
/// reference count. Object IDs are handed out from FNewID + 1 on and never reused.
class TNLOwnerSegment : public TNLCustomNode {
    NL_OBJECT(TNLOwnerSegment, TNLCustomNode)
public:
    explicit TNLOwnerSegment(TNLCustomNode* parent = nullptr, uint16_t segmentID = 0)
        : TNLCustomNode(parent), m_segmentID(segmentID) {}
    /// Frees every item's object.
    ~TNLOwnerSegment() override;

    uint16_t GetSegmentID() const override { return m_segmentID; }
    /// "Segment_%d [%d]": segment ID and item count.
    QString GetName() override;
    uint32_t NewID() const { return m_newID; }
    TSegmentState State() const { return m_state; }
    void SetState(TSegmentState state) { m_state = state; }
    using TNLCustomNode::SetState;

    /// Appends the object under the next ID (stored into the object) with one reference; the
    /// next ID is above every ID the segment holds.
    void Add(TNLCustomObject* obj);
    /// The index of the item with the ID; a new empty item (no object, count 0) in ID order
    /// when there is none.
    int32_t Insert(uint32_t objID);
    /// The item of the object's ID takes the object with one reference. The next new ID stays
    /// above it, so that Add never hands out an ID that is taken.
    int32_t Insert(TNLCustomObject* obj);
    /// Removes the item; its object is not freed.
    void Delete(int32_t index);
    /// One more reference to the ID, counted while loading.
    void LoadID(uint32_t objID);
    /// Binary search; -1 when absent.
    int32_t IndexOfObjID(uint32_t objID) const;

    /// The object of the link ID's object part, or none.
    TNLCustomObject* GetReference(int64_t linkID) const;
    TNLCustomObject* GetRawReference(int64_t linkID) const { return GetReference(linkID); }
    /// The item's count; -1 when absent.
    int32_t GetRefCount(int64_t linkID) const;
    void ClearRefCount();
    int32_t LinkItemCount() const { return int32_t(m_items.size()); }
    const TNLLinkItem& GetLinkItem(int32_t index) const;
    TNLLinkItem& LinkItem(int32_t index);
    void IterateObjects(const TNLObjectMethode& visit) const;
    /// Called when the application changes the owner's sub-owner.
    virtual void ResetSubOwner() {}

    /// The objects the filter takes into the list (see TNLOwner::FillLinkList).
    void FillLinkList(TLinkFilter& filter, TStringList& list, bool useCommonPath);
    /// "RefCount=0  (%d:%d)" for every item without reference.
    void Check(TStringList& messages) override;
    /// Raises the next new ID to the largest object ID present.
    void UpdateNewID();

    void RTTI_PreLoad(TNLBinReader& reader, bool& done);
    void RTTI_PreSave(TNLBinWriter& writer, bool& done);

private:
    uint16_t m_segmentID = 0;
    uint32_t m_newID = 0;
    std::vector<TNLLinkItem> m_items;
    TSegmentState m_state = TSegmentState::ssNone;
};

} // namespace nlib
