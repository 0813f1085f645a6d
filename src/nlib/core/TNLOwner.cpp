/*
 * Keeps reference-counted objects in segments and resolves 64-bit link ids to them; the low 32
 * bits of an id name the object, the bits above them its segment. Links take and drop references
 * through SetObj, IncID and ReleaseRef, and an object is freed when its count reaches zero. When a
 * reference is taken to an id that is not held here, the object is copied in from the chain of
 * sub-owners under the same object id. Loading is bracketed by BeginLoad and EndLoad, between
 * which IncID takes another path because targets may not have been read yet.
 */
#include "nlib/core/TNLOwner.h"

#include "nlib/util/Exception.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TLinkFilter.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLCustomLinkList.h"
#include "nlib/core/TNLLink.h"
#include "nlib/core/TNLSignal.h"
#include "nlib/core/TNLTypeDefList.h"
#include "nlib/util/TStringList.h"
#include "nlib/util/Format.h"
#include "nlib/util/TNLLog.h"
#include "nlib/util/ScopeExit.h"

#include <algorithm>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {
[[noreturn]] void AssertionFailed()
{
    throw EAssertionFailed(u"Assertion fehlgeschlagen"_s);
}

/// Restores a flag when the scope ends, also on an exception.
class FlagScope {
public:
    // The old value is saved before the body overwrites it, so nested scopes on one flag unwind
    // correctly.
    FlagScope(bool& flag, bool value) : m_flag(flag), m_saved(flag) { flag = value; }
    ~FlagScope() { m_flag = m_saved; }

private:
    bool& m_flag;
    bool m_saved;
};
} // namespace

TNLOwner::TNLOwner(TNLCustomNode* parent) : TNLCustomNode(parent), m_loadLog(std::make_unique<TNLLog>())
{
    m_rootLink = new TNLCustomNodeLink(this);
}

TNLOwner::~TNLOwner()
{
    // The root link goes first, while the segments are still in place and references are still
    // counted.
    delete m_rootLink;
    m_rootLink = nullptr;
    // The objects' links release their references while the segments go: nothing is left to
    // count down.
    m_destroying = true;
    std::vector<TNLOwnerSegment*> segments;
    // The member is emptied before the first segment is deleted, so a lookup made by a dying
    // object finds no segment instead of a freed one.
    segments.swap(m_segments);
    for (TNLOwnerSegment* s : segments)
        delete s;
}

TNLCustomNode* TNLOwner::GetItem(int32_t index) const { return GetSegmentByIndex(index); }

// Null when the link has no object, and also when the linked object is not a node.
TNLCustomNode* TNLOwner::GetRoot() { return dynamic_cast<TNLCustomNode*>(m_rootLink->Obj()); }

void TNLOwner::SetSubOwner(TNLOwner* subOwner)
{
    if (m_subOwner == subOwner)
        return;
    m_subOwner = subOwner;
    // Segments keep state that depends on the sub-owner, so each one is reset after the new
    // pointer is in place. The sub-owner is not owned: the destructor leaves it alone.
    for (TNLOwnerSegment* s : m_segments)
        s->ResetSubOwner();
}

void TNLOwner::Setup()
{
    TNLCustomNode::Setup();
    if (TNLCustomNode* root = GetRoot()) {
        m_enabledSegmentLoad = false;
        // Segment loading is switched on again even if the root's Setup throws. The flag ends as
        // true whatever it was before, unlike with FlagScope.
        ScopeExit enable([this] { m_enabledSegmentLoad = true; });
        root->Setup();
    }
}

// -- links

void TNLOwner::RegisterObject(TNLCustomObject* obj)
{
    GetOrCreateSegment(obj->GetSegmentID())->Add(obj);
}

void TNLOwner::SetObj(TNLCustomObject* obj, int64_t& id)
{
    // The new reference is taken before the old one is released. If the link already holds this
    // object with a count of 1, the count goes to 2 and back to 1; the other order would reach 0
    // and delete the object about to be linked. An object id of 0 marks an object that is not
    // registered yet.
    if (obj) {
        if (obj->ObjID() == 0)
            RegisterObject(obj);
        else if (!AddRef(obj->LinkID()))
            throw Exception(u"Not able to set link object"_s);
    }
    ReleaseRef(id);
    id = obj ? obj->LinkID() : 0;
}

TNLCustomObject* TNLOwner::GetObj(int64_t id) const
{
    if (id == 0)
        return nullptr;
    // This owner is asked first, so a local copy hides the sub-owner's object of the same id.
    // Nothing is copied here, and the result may belong to a sub-owner; GetRawObj stays within
    // this owner.
    for (const TNLOwner* o = this; o; o = o->m_subOwner)
        if (TNLCustomObject* obj = o->GetRawObj(id))
            return obj;
    return nullptr;
}

TNLCustomObject* TNLOwner::GetRawObj(int64_t id) const
{
    if (id == 0)
        return nullptr;
    const TNLOwnerSegment* s = GetSegment(SegmentPart(id));
    return s ? s->GetReference(id) : nullptr;
}

void TNLOwner::IncID(int64_t id)
{
    // During a load the id is only passed to its segment, which is created if needed. Using AddRef
    // then could copy an object from the sub-owner although the file is still going to supply it.
    if (m_delayMode)
        LoadRef(id);
    else
        AddRef(id);
}

void TNLOwner::LoadRef(int64_t id)
{
    if (id != 0)
        GetOrCreateSegment(SegmentPart(id))->LoadID(ObjectPart(id));
}

bool TNLOwner::AddRef(int64_t linkID)
{
    if (linkID == 0)
        return false;
    if (TNLOwnerSegment* s = GetSegment(SegmentPart(linkID))) {
        const int32_t i = s->IndexOfObjID(ObjectPart(linkID));
        if (i >= 0) {
            ++s->LinkItem(i).RefCount;
            return true;
        }
    }
    // Not held here, so taking the reference means bringing in a copy. The result is false only
    // for id 0 or when there is no sub-owner; an id unknown to the sub-owner chain throws.
    return CopyFromSubOwner(linkID);
}

bool TNLOwner::CopyFromSubOwner(int64_t linkID)
{
    if (linkID == 0 || !m_subOwner)
        return false;
    TNLCustomObject* source = m_subOwner->GetObj(linkID);
    if (!source)
        AssertionFailed();
    TNLOwnerSegment* segment = GetOrCreateSegment(source->GetSegmentID());
    auto* copy = dynamic_cast<TNLCustomObject*>(TNLTypeDefList::CreateObject(source->ClassType(), this));
    if (!copy)
        AssertionFailed();
    {
        // Until the copy is loaded nothing else owns it, so a failing load must free it.
        ScopeExit freeCopy([copy] { delete copy; });
        copy->LoadFromObject(source);
        freeCopy.Dismiss();
    }
    // The copy keeps the object id of its source, so existing link ids resolve to it without being
    // rewritten. This has to be set before the segment takes the object.
    copy->SetObjID(source->ObjID());
    if (auto* node = dynamic_cast<TNLCustomNode*>(copy))
        node->ResetParent(this);
    segment->Insert(copy);
    return true;
}

void TNLOwner::ReleaseRef(int64_t linkID)
{
    // Id 0 means no link. While the owner is being destroyed the segments free their objects
    // themselves, and counting down would look for segments that are already detached.
    if (linkID == 0 || m_destroying)
        return;
    TNLOwnerSegment* s = GetSegment(SegmentPart(linkID));
    if (!s)
        AssertionFailed();
    const uint32_t objID = ObjectPart(linkID);
    const int32_t i = s->IndexOfObjID(objID);
    if (i < 0)
        AssertionFailed();
    TNLLinkItem& item = s->LinkItem(i);
    if (--item.RefCount > 0)
        return;
    // The reference is cleared before the delete, so that a lookup during the object's destructor
    // does not return it. The item itself stays until afterwards and must not be used through
    // `item` once the delete has run, as positions may have shifted.
    TNLCustomObject* obj = item.Reference;
    item.Reference = nullptr;
    delete obj;
    // Freeing the object may have released further links of this segment.
    const int32_t j = s->IndexOfObjID(objID);
    if (j >= 0)
        s->Delete(j);
}

int32_t TNLOwner::GetRefCount(int64_t id) const
{
    const TNLOwnerSegment* s = id == 0 ? nullptr : GetSegment(SegmentPart(id));
    // -1 stands for id 0 or an unknown segment, which keeps it apart from a real count of 0.
    return s ? s->GetRefCount(id) : -1;
}

TNLLinkItem TNLOwner::GetLinkItem(int64_t id) const
{
    const int32_t i = GetLinkItemIndex(id);
    // An unknown id gives a default item. The item is returned by value, so changing it does not
    // affect the segment.
    return i < 0 ? TNLLinkItem{} : GetSegment(SegmentPart(id))->GetLinkItem(i);
}

int32_t TNLOwner::GetLinkItemIndex(int64_t id) const
{
    const TNLOwnerSegment* s = GetSegment(SegmentPart(id));
    return s ? s->IndexOfObjID(ObjectPart(id)) : -1;
}

// -- segments

TNLOwnerSegment* TNLOwner::GetSegment(uint16_t segmentID) const
{
    for (TNLOwnerSegment* s : m_segments)
        if (s->GetSegmentID() == segmentID)
            return s;
    return nullptr;
}

TNLOwnerSegment* TNLOwner::GetSegmentByIndex(int32_t index) const
{
    if (index < 0 || index >= GetCount())
        throw EListError(Format(u"Listenindex außerhalb des gültigen Bereichs (%d)", {index}));
    return m_segments[size_t(index)];
}

TNLOwnerSegment* TNLOwner::GetOrCreateSegment(uint16_t segmentID)
{
    if (TNLOwnerSegment* s = GetSegment(segmentID))
        return s;
    TNLOwnerSegment* s = CreateSegment(segmentID);
    // Segments made on demand are marked implicit. This is the one place that appends to the list,
    // and only after a failed search, so a segment id occurs once.
    s->SetState(TSegmentState::ssImplicit);
    m_segments.push_back(s);
    return s;
}

TNLOwnerSegment* TNLOwner::CreateSegment(uint16_t segmentID) { return new TNLOwnerSegment(this, segmentID); }

TSegmentState TNLOwner::GetSegmentState(uint16_t segmentID) const
{
    const TNLOwnerSegment* s = GetSegment(segmentID);
    return s ? s->State() : TSegmentState::ssNone;
}

// -- walks

void TNLOwner::IterateObjects(const TNLObjectMethode& visit) const
{
    // Goes by index and reads the size anew each time, because a visitor may cause a segment to be
    // added, which would invalidate iterators.
    for (size_t i = 0; i < m_segments.size(); ++i)
        m_segments[i]->IterateObjects(visit);
}

void TNLOwner::CollectField(TObject* value, TObject* holder, const QString& fieldName, const TNLLinkIDMethode& visit)
{
    // Signals are left out. For links and link lists only the ids are reported, without following
    // them to their targets; other objects are searched for links of their own.
    if (!value || dynamic_cast<TNLCustomSignal*>(value))
        return;
    if (auto* link = dynamic_cast<TNLCustomLink*>(value))
        visit(link->ID(), holder, fieldName);
    else if (auto* list = dynamic_cast<TNLCustomLinkList*>(value))
        for (int64_t id : list->IDs())
            visit(id, holder, fieldName);
    else
        CollectLinkIDs(value, visit);
}

void TNLOwner::CollectLinkIDs(TObject* obj, const TNLLinkIDMethode& visit)
{
    // The set of visited objects ends cycles and keeps an object reachable by two paths from
    // reporting its links twice.
    if (!obj || m_tempObjectList.count(obj))
        return;
    if (auto* node = dynamic_cast<TNLCustomNode*>(obj); node && node->GetOwner() != this)
        return;
    m_tempObjectList.insert(obj);
    for (const FieldInfo* field : obj->ClassType().AllFields()) {
        const TypeInfo& type = field->FieldType();
        // Following the parent would lead the walk up and out of the object being searched.
        if (field->Name() == u"FParent")
            continue;
        if (type.Kind() == TTypeKind::tkClass) {
            CollectField(type.Ops().LoadObject(field->Address(obj)), obj, field->Name(), visit);
        } else if (type.Kind() == TTypeKind::tkDynArray && type.ElementType() &&
                   type.ElementType()->Kind() == TTypeKind::tkClass) {
            // A list of object pointers: each element is walked.
            void* array = field->Address(obj);
            const TypeInfo& element = *type.ElementType();
            for (size_t i = 0; i < type.ArrayLength(array); ++i)
                if (TObject* e = element.Ops().LoadObject(type.ArrayElement(array, i)); e && !dynamic_cast<TNLCustomSignal*>(e))
                    CollectLinkIDs(e, visit);
        }
    }
}

void TNLOwner::IterateLinkID(const TNLLinkIDMethode& visit)
{
    m_tempObjectList.clear();
    // The set is shared by the whole walk and is emptied even if a visitor throws, so no stale
    // addresses remain. A visitor must not start another walk, which would clear it midway.
    ScopeExit clear([this] { m_tempObjectList.clear(); });
    IterateObjects([&](TNLCustomObject* obj) { CollectLinkIDs(obj, visit); });
}

void TNLOwner::Check(TStringList& messages)
{
    std::unordered_map<int64_t, int32_t> counted;
    IterateLinkID([&](int64_t id, TObject*, const QString&) { ++counted[id]; });
    for (const TNLOwnerSegment* s : m_segments)
        for (int32_t i = 0; i < s->LinkItemCount(); ++i) {
            const TNLLinkItem& item = s->GetLinkItem(i);
            // Rebuilds the link id from its parts: segment 2 and object 5 give 2 * 4294967296 + 5
            // = 8589934597.
            const int64_t id = (int64_t(s->GetSegmentID()) << 32) | int64_t(item.ObjID);
            auto found = counted.find(id);
            if (found == counted.end())
                messages.Add(Format(u"LinkID not found %d:%d", {int(s->GetSegmentID()), int64_t(item.ObjID)}));
            else if (found->second != item.RefCount)
                messages.Add(Format(u"invalid RefCount %d:%d %d/%d",
                                    {int(s->GetSegmentID()), int64_t(item.ObjID), item.RefCount, found->second}));
        }
    TNLCustomNode::Check(messages);
}

void TNLOwner::FillLinkList(TLinkFilter& filter, TStringList& list, bool useCommonPath)
{
    list.Clear();
    for (TNLOwnerSegment* s : m_segments)
        if (filter.CheckSegment(s->GetSegmentID()))
            s->FillLinkList(filter, list, useCommonPath);
}

// -- loading and saving

void TNLOwner::BeginLoad()
{
    m_delayMode = true;
}

void TNLOwner::EndLoad()
{
    m_delayMode = false;
    if (TNLCustomNode* root = GetRoot()) {
        // Attaching the root must not trigger segment loading. The former value comes back
        // afterwards, which matters in RTTI_PreLoad, where loading has to stay off until its own
        // scope ends.
        FlagScope disabled(m_enabledSegmentLoad, false);
        root->ResetParent(this);
    }
    // An object nothing refers to is an inconsistency of the file, not a reason to refuse
    // the whole document: it is logged and kept.
    for (const TNLOwnerSegment* s : m_segments)
        for (int32_t i = 0; i < s->LinkItemCount(); ++i)
            if (s->GetLinkItem(i).RefCount == 0)
                m_loadLog->Log(u"RefCount=0  %d:%d", {int(s->GetSegmentID()), int64_t(s->GetLinkItem(i).ObjID)});
}

void TNLOwner::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    m_enabledSegmentLoad = false;
    BeginLoad();
    ScopeExit enable([this] { m_enabledSegmentLoad = true; });
    {
        // The read error is the one to report; the load ends all the same.
        ScopeExit endOnFailure([this] {
            // This runs while the read error is propagating, and a second exception leaving it
            // would end the program. The catch therefore swallows it and makes sure delay mode is
            // off.
            try {
                EndLoad();
            } catch (...) {
                m_delayMode = false;
            }
        });
        reader.ReadByte();
        const uint32_t count = reader.ReadCount(2);
        for (uint32_t n = 0; n < count; ++n) {
            // A segment that already exists under this id is read into, not replaced.
            TNLOwnerSegment* s = GetOrCreateSegment(reader.ReadWord());
            bool segmentDone = false;
            s->RTTI_PreLoad(reader, segmentDone);
        }
        endOnFailure.Dismiss();
    }
    // After a good read a failing end of the load is the caller's error to see.
    EndLoad();
    done = true;
}

void TNLOwner::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    // Saving also drops empty segments from the owner, so pointers to them become invalid. Going
    // backwards keeps the remaining indices right after each erase, and doing it first makes the
    // count written below match the segments that follow.
    for (size_t i = m_segments.size(); i-- > 0;)
        if (m_segments[i]->LinkItemCount() == 0) {
            delete m_segments[i];
            m_segments.erase(m_segments.begin() + ptrdiff_t(i));
        }
    writer.WriteByte(5);
    writer.WriteCount(uint32_t(m_segments.size()));
    for (TNLOwnerSegment* s : m_segments) {
        writer.WriteWord(s->GetSegmentID());
        bool segmentDone = false;
        s->RTTI_PreSave(writer, segmentDone);
    }
    done = true;
}

NL_REGISTER_CLASS(TNLOwner, "NLib5Classes")
{
    // No field is marked IO here; the segments are streamed by the two RTTI methods registered
    // below, whose reading and writing order must stay in step.
    c.Field(u"FSubOwner", &TNLOwner::m_subOwner);
    c.Field(u"FRootLink", &TNLOwner::m_rootLink);
    c.Field(u"FDelayMode", &TNLOwner::m_delayMode);
    c.Field(u"FEnabledSegmentLoad", &TNLOwner::m_enabledSegmentLoad);
    c.Property(u"SubOwner", &TNLOwner::SubOwner, &TNLOwner::SetSubOwner);
    c.Property(u"EnabledSegmentLoad", &TNLOwner::EnabledSegmentLoad, &TNLOwner::SetEnabledSegmentLoad);
    c.Method(u"RTTI_PreLoad", &TNLOwner::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &TNLOwner::RTTI_PreSave);
}

} // namespace nlib
