/*
 * Keeps the objects of one segment in a vector sorted by ascending object ID, the order that
 * lookup, insertion and the handing out of new IDs rely on. An item may exist before its object: a
 * counted or stored reference makes an empty one, and the object is put into it later. While a
 * stream is read, the items can therefore grow in the middle of reading one object, so indexes and
 * references into the vector don't outlast such a step. The highest ID handed out is saved along
 * with the items and is raised after loading if a larger ID is present.
 */
#include "nlib/core/TNLOwnerSegment.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TLinkFilter.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/util/TStringList.h"
#include "nlib/util/Format.h"
#include "nlib/util/ScopeExit.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace nlib {

TNLOwnerSegment::~TNLOwnerSegment()
{
    // Taken out first: objects that release links while they go find nothing to count down.
    std::vector<TNLLinkItem> items;
    items.swap(m_items);
    for (TNLLinkItem& item : items)
        delete item.Reference;
}

QString TNLOwnerSegment::GetName()
{
    return Format(u"Segment_%d [%d]", {int(m_segmentID), LinkItemCount()});
}

void TNLOwnerSegment::Add(TNLCustomObject* obj)
{
    // A reference read after this segment may have made an empty item above FNewID: the new
    // ID goes above it, so that the items stay sorted.
    if (!m_items.empty())
        m_newID = std::max(m_newID, m_items.back().ObjID);
    ++m_newID;
    obj->SetObjID(m_newID);
    // Appending keeps the order because the new ID is above the last item's: with m_newID 5 and a
    // last item 9, the object gets 10.
    m_items.push_back({m_newID, obj, 1});
}

int32_t TNLOwnerSegment::IndexOfObjID(uint32_t objID) const
{
    // IDs are handed out one above the other and items seldom go, so an item mostly stands at
    // its distance from the first ID: every link lookup tries that place before it searches.
    if (!m_items.empty() && objID >= m_items.front().ObjID) {
        // For IDs 3, 4, 5, 7, looking up 5 hits place 2 at once; 7 gives place 4, past the end,
        // and the search below finds it at 3.
        const size_t guess = size_t(objID - m_items.front().ObjID);
        if (guess < m_items.size() && m_items[guess].ObjID == objID)
            return int32_t(guess);
    }
    auto it = std::lower_bound(m_items.begin(), m_items.end(), objID,
                               [](const TNLLinkItem& item, uint32_t id) { return item.ObjID < id; });
    return it != m_items.end() && it->ObjID == objID ? int32_t(it - m_items.begin()) : -1;
}

int32_t TNLOwnerSegment::Insert(uint32_t objID)
{
    // With IDs 2 and 5, inserting 4 returns 1 and moves 5 to index 2, so indexes and item
    // references taken earlier are stale afterwards.
    auto it = std::lower_bound(m_items.begin(), m_items.end(), objID,
                               [](const TNLLinkItem& item, uint32_t id) { return item.ObjID < id; });
    if (it == m_items.end() || it->ObjID != objID)
        it = m_items.insert(it, TNLLinkItem{objID, nullptr, 0});
    return int32_t(it - m_items.begin());
}

int32_t TNLOwnerSegment::Insert(TNLCustomObject* obj)
{
    const int32_t i = Insert(obj->ObjID());
    m_items[size_t(i)].Reference = obj;
    // The count is set, not raised: references counted earlier on an empty item of this ID are
    // replaced by one.
    m_items[size_t(i)].RefCount = 1;
    m_newID = std::max(m_newID, obj->ObjID());
    return i;
}

void TNLOwnerSegment::Delete(int32_t index)
{
    // Called for its range check: a bad index throws EListError before erase sees it.
    GetLinkItem(index);
    m_items.erase(m_items.begin() + index);
}

void TNLOwnerSegment::LoadID(uint32_t objID)
{
    // Works before the object itself has been read, since Insert makes the empty item with count 0
    // when needed.
    ++m_items[size_t(Insert(objID))].RefCount;
}

TNLCustomObject* TNLOwnerSegment::GetReference(int64_t linkID) const
{
    // The low 32 bits are the object ID, so 0x200000007 looks up 7. The segment part is not
    // compared here; the caller must have picked the right segment.
    const int32_t i = IndexOfObjID(uint32_t(uint64_t(linkID) & 0xFFFFFFFFu));
    return i < 0 ? nullptr : m_items[size_t(i)].Reference;
}

int32_t TNLOwnerSegment::GetRefCount(int64_t linkID) const
{
    const int32_t i = IndexOfObjID(uint32_t(uint64_t(linkID) & 0xFFFFFFFFu));
    return i < 0 ? -1 : m_items[size_t(i)].RefCount;
}

void TNLOwnerSegment::ClearRefCount()
{
    for (TNLLinkItem& item : m_items)
        item.RefCount = 0;
}

const TNLLinkItem& TNLOwnerSegment::GetLinkItem(int32_t index) const
{
    if (index < 0 || index >= LinkItemCount())
        throw EListError(Format(u"Listenindex außerhalb des gültigen Bereichs (%d)", {index}));
    return m_items[size_t(index)];
}

TNLLinkItem& TNLOwnerSegment::LinkItem(int32_t index)
{
    // Shares the range check of GetLinkItem. Callers must leave ObjID alone, as changing it would
    // break the sort order.
    return const_cast<TNLLinkItem&>(GetLinkItem(index));
}

void TNLOwnerSegment::IterateObjects(const TNLObjectMethode& visit) const
{
    // Walks by index and reads the size anew each time, so a visit that appends items does not
    // leave a dangling iterator. Empty items are visited too, with a null pointer.
    for (size_t i = 0; i < m_items.size(); ++i)
        visit(m_items[i].Reference);
}

void TNLOwnerSegment::UpdateNewID()
{
    // Raises but never lowers: with m_newID 12 and a largest item 9 it stays 12, so IDs of removed
    // items are not handed out again.
    for (const TNLLinkItem& item : m_items)
        m_newID = std::max(m_newID, item.ObjID);
}

void TNLOwnerSegment::Check(TStringList& messages)
{
    TNLCustomNode::Check(messages);
    for (const TNLLinkItem& item : m_items)
        if (item.RefCount == 0)
            messages.Add(Format(u"RefCount=0  (%d:%d)", {int(m_segmentID), int64_t(item.ObjID)}));
}

namespace {
// The accepted objects under one parent. Groups stand in the order in which their first object
// turns up by ID; the null parent gathers objects without one and objects that are not nodes.
struct TParentRec {
    TNLCustomNode* Parent = nullptr;
    std::vector<TNLCustomObject*> List;
};
} // namespace

void TNLOwnerSegment::FillLinkList(TLinkFilter& filter, TStringList& list, bool useCommonPath)
{
    std::vector<TParentRec> groups;
    for (const TNLLinkItem& item : m_items) {
        TNLCustomObject* obj = item.Reference;
        if (!obj || !filter.Check(obj))
            continue;
        auto* node = dynamic_cast<TNLCustomNode*>(obj);
        TNLCustomNode* parent = node ? node->Parent() : nullptr;
        auto g = std::find_if(groups.begin(), groups.end(), [parent](const TParentRec& r) { return r.Parent == parent; });
        if (g == groups.end()) {
            groups.push_back({parent, {}});
            // push_back may have moved the vector, so the iterator is taken again.
            g = groups.end() - 1;
        }
        if (!parent) {
            g->List.push_back(obj);
            continue;
        }
        // Child order; equal indexes keep ID order.
        const int32_t index = node->Index();
        // Searched from the back for the last index not above the new one: among 0, 2, 5 another 2
        // goes to place 2. Without a match the object goes first.
        size_t at = 0;
        for (size_t j = g->List.size(); j-- > 0;)
            if (static_cast<TNLCustomNode*>(g->List[j])->Index() <= index) {
                at = j + 1;
                break;
            }
        g->List.insert(g->List.begin() + ptrdiff_t(at), obj);
    }
    for (const TParentRec& g : groups)
        for (TNLCustomObject* obj : g.List) {
            auto* node = dynamic_cast<TNLCustomNode*>(obj);
            list.AddObject(useCommonPath && node ? node->Path() : obj->Name(), obj);
        }
    if (!useCommonPath || list.Count() == 0)
        return;
    if (list.Count() == 1) {
        const QString& s = list.Strings(0);
        list.SetStrings(0, s.mid(s.lastIndexOf(u'\\') + 1));
        return;
    }
    qsizetype common = list.Strings(0).size();
    for (int i = 1; i < list.Count(); ++i) {
        const QString& a = list.Strings(0);
        const QString& b = list.Strings(i);
        qsizetype n = 0;
        while (n < common && n < b.size() && a[n] == b[n])
            ++n;
        common = n;
    }
    // Cuts after the last backslash inside the common prefix, so no name is split: Root\Ab\X and
    // Root\Ac\Y share 6 characters, but 5 are cut, leaving Ab\X and Ac\Y.
    const qsizetype cut = QStringView(list.Strings(0)).left(common).lastIndexOf(u'\\') + 1;
    if (cut > 0)
        for (int i = 0; i < list.Count(); ++i)
            list.SetStrings(i, list.Strings(i).mid(cut));
}

void TNLOwnerSegment::RTTI_PreSave(TNLBinWriter& writer, bool& done)
{
    // RTTI_PreLoad reads these values back in exactly this order, so both must change together.
    // Reference counts are not written.
    writer.WriteByte(5);
    writer.WriteLongword(m_newID);
    writer.WriteLongint(LinkItemCount());
    for (const TNLLinkItem& item : m_items) {
        writer.WriteLongword(item.ObjID);
        writer.WriteObject(item.ObjID != 0 ? item.Reference : nullptr);
    }
    done = true;
}

void TNLOwnerSegment::RTTI_PreLoad(TNLBinReader& reader, bool& done)
{
    reader.ReadByte();
    m_newID = reader.ReadLongword();
    const int32_t count = reader.ReadLongint();
    // Each item takes at least the 4 bytes of its ID: with 40 bytes left, a count above 10 must be
    // wrong and is refused before the loop.
    reader.Check(count >= 0 && count <= reader.BytesLeft() / 4, u"invalid item count %d", {count});
    TNLCustomNode* owner = Parent();
    for (int32_t n = 0; n < count; ++n) {
        const uint32_t objID = reader.ReadLongword();
        // Made before the object is read, so the ID keeps its item even when the record holds no
        // object.
        Insert(objID);
        TObject* read = nullptr;
        {
            ScopeExit freeRead([&read] { delete read; }); // made by the reader, not yet in the segment
            reader.ReadObject(read, owner, &TNLCustomObject::StaticType());
            freeRead.Dismiss();
        }

        if (!read)
            continue;
        // Reading the object may have inserted items of its own links: look the ID up again.
        TNLLinkItem& item = m_items[size_t(Insert(objID))];
        // On a duplicate ID the first object stays and the second is freed before the check
        // throws. RefCount is left as it is, since links read earlier may already have counted.
        if (item.Reference) {
            delete read;
            reader.Check(false, u"object ID %d stored twice", {int64_t(objID)});
        }
        item.Reference = static_cast<TNLCustomObject*>(read);
        item.Reference->SetObjID(objID);
    }
    UpdateNewID();
    // Tells the reader that the content is complete, so it skips the ordinary field-by-field pass.
    done = true;
}

NL_REGISTER_ENUM(TSegmentState, "NLib5Classes")
{
    e.Names({u"ssNone", u"ssImplicit", u"ssPreLoad", u"ssLoaded"});
}

NL_REGISTER_CLASS(TNLOwnerSegment, "NLib5Classes")
{
    // The item list is not registered as a field; it travels through the two hooks below.
    c.Field(u"FSegmentID", &TNLOwnerSegment::m_segmentID);
    c.Field(u"FNewID", &TNLOwnerSegment::m_newID);
    c.Field(u"FState", &TNLOwnerSegment::m_state);
    c.Method(u"RTTI_PreLoad", &TNLOwnerSegment::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &TNLOwnerSegment::RTTI_PreSave);
}

} // namespace nlib
