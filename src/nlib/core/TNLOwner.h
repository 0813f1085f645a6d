#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLOwnerSegment.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

namespace nlib {

class TNLCustomNodeLink;
class TNLLog;

/// Called per link found: (link ID, the object holding the link, the field's name).
using TNLLinkIDMethode = std::function<void(int64_t linkID, TObject* holder, const QString& fieldName)>;

/// The holder of all linkable objects of one document, in segments (one per segment ID) with
/// a reference count per object: setting a link counts, clearing it releases, and an object
/// goes with its last reference. A link to an object that only the sub-owner holds copies it
/// into this owner under the same ID. While loading, references are only counted and items
/// are made on demand; an object that nothing refers to after loading is reported in the load
/// log and kept.
class TNLOwner : public TNLCustomNode {
    NL_OBJECT(TNLOwner, TNLCustomNode)
public:
    explicit TNLOwner(TNLCustomNode* parent = nullptr);
    /// Frees the root link (releasing its reference), then the segments with their objects.
    ~TNLOwner() override;

    // -- the object tree: the segments are the children
    int32_t GetCount() const override { return int32_t(m_segments.size()); }
    TNLCustomNode* GetItem(int32_t index) const override;
    TNLCustomNode* GetOwner() const override { return const_cast<TNLOwner*>(this); }
    /// The object of the root link.
    TNLCustomNode* GetRoot() override;
    TNLCustomNodeLink& RootLink() const { return *m_rootLink; }
    /// The file of a segment kept apart; none here.
    virtual QString GetSegmentFileName(uint16_t segmentID) const { return {}; }
    void Setup() override;
    /// "invalid RefCount %d:%d %d/%d" and "LinkID not found %d:%d" against the links the
    /// objects hold, then the segments' own checks.
    void Check(TStringList& messages) override;

    TNLOwner* SubOwner() const { return m_subOwner; }
    void SetSubOwner(TNLOwner* subOwner);
    bool EnabledSegmentLoad() const { return m_enabledSegmentLoad; }
    void SetEnabledSegmentLoad(bool enabled) { m_enabledSegmentLoad = enabled; }
    bool IsLoading() const { return m_delayMode; }
    /// Entries made while loading (unreferenced objects).
    TNLLog& LoadLog() const { return *m_loadLog; }

    // -- links
    /// Counts the new object's reference (registering an object without ID, copying one the
    /// sub-owner holds), then releases `id`, then sets `id` to the object's link ID (0 for
    /// none). Exception "Not able to set link object" for an ID nobody holds; `id` is kept.
    void SetObj(TNLCustomObject* obj, int64_t& id);
    /// The object of the ID here, else the sub-owner's; none for 0 or an unknown ID.
    TNLCustomObject* GetObj(int64_t id) const;
    /// Only this owner's segments.
    TNLCustomObject* GetRawObj(int64_t id) const;
    /// While loading only counted; otherwise AddRef.
    void IncID(int64_t id);
    bool AddRef(int64_t linkID);
    void ReleaseRef(int64_t linkID);
    /// -1 when there is no such segment or item.
    int32_t GetRefCount(int64_t id) const;
    /// A copy of the item; all fields zero when absent.
    TNLLinkItem GetLinkItem(int64_t id) const;
    int32_t GetLinkItemIndex(int64_t id) const;

    // -- segments
    TNLOwnerSegment* GetSegment(uint16_t segmentID) const;
    TNLOwnerSegment* GetSegmentByIndex(int32_t index) const;
    TNLOwnerSegment* GetOrCreateSegment(uint16_t segmentID);
    TSegmentState GetSegmentState(uint16_t segmentID) const;
    /// A new, empty segment of the ID with this owner as parent; a document whose segments
    /// do more on ResetSubOwner makes its own class here.
    virtual TNLOwnerSegment* CreateSegment(uint16_t segmentID);

    // -- walks
    /// Every object of every segment: segments in list order, items in ID order.
    void IterateObjects(const TNLObjectMethode& visit) const;
    /// Every link held in the owner's objects (fields of class type, recursively; never a
    /// field "FParent", never an object of another owner, every object once).
    void IterateLinkID(const TNLLinkIDMethode& visit);
    /// The objects the filter takes, by parent in child order, named by path (trimmed to
    /// what differs) or name, each with the object attached.
    void FillLinkList(TLinkFilter& filter, TStringList& list, bool useCommonPath);

    void BeginLoad();
    void EndLoad();

    void RTTI_PreLoad(TNLBinReader& reader, bool& done);
    void RTTI_PreSave(TNLBinWriter& writer, bool& done);

private:
    static uint16_t SegmentPart(int64_t id) { return uint16_t((uint64_t(id) >> 32) & 0xFFFFu); }
    static uint32_t ObjectPart(int64_t id) { return uint32_t(uint64_t(id) & 0xFFFFFFFFu); }
    void RegisterObject(TNLCustomObject* obj);
    bool CopyFromSubOwner(int64_t linkID);
    void LoadRef(int64_t id);
    void CollectLinkIDs(TObject* obj, const TNLLinkIDMethode& visit);
    void CollectField(TObject* value, TObject* holder, const QString& fieldName, const TNLLinkIDMethode& visit);

    std::vector<TNLOwnerSegment*> m_segments;
    TNLOwner* m_subOwner = nullptr;
    TNLCustomNodeLink* m_rootLink = nullptr;
    bool m_delayMode = false;
    bool m_enabledSegmentLoad = false;
    bool m_destroying = false;
    std::unordered_set<const TObject*> m_tempObjectList;
    std::unique_ptr<TNLLog> m_loadLog;
};

} // namespace nlib
