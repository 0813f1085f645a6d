/*
 * Checks how TNLOwner holds the objects that links refer to by a 64-bit ID, made of a segment
 * number and an object number. Linking an object gives it its ID and counts a reference; releasing
 * the last one frees the object. A sub-owner answers for IDs the owner does not hold, and its
 * objects are copied in once they are linked. Saving and loading go through in-memory streams,
 * where counts, ID counters and parents have to come out right again. Some tests write IDs or
 * counts by hand and put them back before the documents go.
 */
#include <gtest/gtest.h>

#include "BinStreamTestUtils.h"
#include "LinkSample.h"

#include "nlib/core/TLinkFilter.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/util/TStringList.h"
#include "nlib/util/TNLLog.h"

#include <memory>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;
using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnlownertest {

using namespace nlib::linksample;
using nlib::test::U8;

namespace {

// Helpers for documents whose holder offers a single link, a link list and a list node, the places
// a reference can start from in these tests.
class OwnerTest : public ::testing::Test {
protected:

    /// A new target linked once from the holder's list (so that it is held in the owner).
    TTarget* Held(TDoc& doc, int32_t value)
    {
        // Adding to the list is what gives the target its number and its first reference. The
        // caller gets a plain pointer that is valid only while some reference remains.
        auto* t = new TTarget(&doc);
        t->Value = value;
        doc.Holder().List().Add(t);
        return t;
    }
    static std::unique_ptr<TDoc> Reload(TDoc& doc)
    {
        // Saving also changes the source: segments without items are dropped from doc itself.
        const QByteArray bytes = test::SaveBytes(&doc);
        auto copy = std::make_unique<TDoc>();
        test::LoadBytes(bytes, copy.get());
        return copy;
    }
    // The segment is widened before the shift, since a shift by 32 would not fit an int. Id(7, 1)
    // is 7 * 4294967296 + 1 = 30064771073.
    static int64_t Id(uint16_t segment, uint32_t obj) { return (int64_t(segment) << 32) | obj; }
};

TEST_F(OwnerTest, LinksCountReferencesAndTheLastOneFreesTheObject)
{
    TDoc doc;
    auto* t = new TTarget(&doc);
    TNLLink<TTarget>& link = doc.Holder().Link();
    link.SetTypedObject(t);
    EXPECT_EQ(t->ObjID(), 1u);
    EXPECT_EQ(link.ID(), Id(7, 1));
    ASSERT_NE(doc.GetSegment(7), nullptr);
    // NewID() gives the number handed out last, not the next free one: it reads 1 once the first
    // object has 1, and the next object gets 2.
    EXPECT_EQ(doc.GetSegment(7)->NewID(), 1u);
    EXPECT_EQ(doc.GetRefCount(link.ID()), 1);

    doc.Holder().List().Add(t);
    EXPECT_EQ(doc.GetRefCount(link.ID()), 2);
    link.SetTypedObject(t); // the same object again: the count stays
    EXPECT_EQ(doc.GetRefCount(link.ID()), 2);
    EXPECT_EQ(link.TypedObject(), t);

    // The ID is remembered here because clearing the link sets its own to 0.
    const int64_t id = link.ID();
    link.SetObj(nullptr);
    EXPECT_EQ(link.ID(), 0);
    EXPECT_EQ(doc.GetRefCount(id), 1);
    doc.Holder().List().Delete(0); // the last reference: the object goes (ASan watches)
    EXPECT_EQ(doc.GetRefCount(id), -1);
    EXPECT_EQ(doc.GetObj(id), nullptr);
    // The segment outlives its last item. It keeps its counter, which is why the next object gets
    // 2 and not 1 again.
    EXPECT_EQ(doc.GetSegment(7)->LinkItemCount(), 0);

    auto* second = new TTarget(&doc);
    link.SetTypedObject(second);
    EXPECT_EQ(second->ObjID(), 2u) << "object IDs are never handed out twice";
}

TEST_F(OwnerTest, RefCountOfNoObjectOrAnUnknownSegmentIsMinusOne)
{
    TDoc doc;
    Held(doc, 1);
    // Three ways to find nothing: no ID at all, a segment that does not exist, and an existing
    // segment without that object. The answer -1 keeps them apart from an item held with a count
    // of 0.
    for (int64_t id : {int64_t(0), Id(9, 1), Id(7, 2)}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(doc.GetRefCount(id), -1);
        EXPECT_EQ(doc.GetLinkItem(id).Reference, nullptr);
        EXPECT_EQ(doc.GetLinkItemIndex(id), -1);
    }
    EXPECT_EQ(doc.GetSegmentState(7), TSegmentState::ssImplicit);
    EXPECT_EQ(doc.GetSegmentState(9), TSegmentState::ssNone);
}

TEST_F(OwnerTest, ObjectWithAnIdTheOwnerDoesNotHoldIsRefusedAndTheLinkKeepsItsId)
{
    TDoc doc;
    TTarget* held = Held(doc, 1);
    TNLLink<TTarget>& link = doc.Holder().Link();
    link.SetTypedObject(held);
    TTarget stranger;
    // A number set by hand makes the object look as if it were already held somewhere, so the link
    // looks it up instead of giving it a new one.
    stranger.SetObjID(5);
    try {
        link.SetTypedObject(&stranger);
        // This handler stands before the general one, so that an assertion is reported as the
        // wrong kind of error and not merely compared by its text.
        FAIL() << "no exception";
    } catch (const EAssertionFailed&) {
        FAIL() << "without a sub-owner the link error is raised";
    } catch (const Exception& e) {
        EXPECT_EQ(U8(e.Message()), "Not able to set link object");
    }
    EXPECT_EQ(link.TypedObject(), held);
    // The two references are the list's and the link's; the refused object has neither released
    // nor added one.
    EXPECT_EQ(doc.GetRefCount(link.ID()), 2);

    TDoc sub;
    doc.SetSubOwner(&sub);
    EXPECT_THROW(link.SetTypedObject(&stranger), EAssertionFailed) << "the sub-owner does not hold it either";
    EXPECT_EQ(link.TypedObject(), held);
}

TEST_F(OwnerTest, LinkWithoutParentOrOwnerFailsWithTheAssertionTexts)
{
    TNLLink<TTarget> orphan;
    TNLNode loose;
    TNLLink<TTarget> unowned(&loose);
    const std::tuple<TNLLink<TTarget>*, const char*> cases[] = {
        {&orphan, "Parent=nil on TNLCommonLink.GetOwner"},
        {&unowned, "Owner=nil on TNLCommonLink.GetOwner"},
    };
    // Both links are unset, yet asking for the object raises: the owner is looked up even when
    // there is no ID to resolve. The first link has no parent, the second a parent that leads to
    // no owner.
    for (auto [link, text] : cases) {
        SCOPED_TRACE(text);
        try {
            link->Obj();
            FAIL() << "no exception";
        } catch (const EAssertionFailed& e) {
            EXPECT_EQ(U8(e.Message()), text);
        }
    }
}

TEST_F(OwnerTest, SubOwnerObjectIsReadInPlaceAndCopiedOnFirstLinkWithWhatItLinks)
{
    TDoc db;
    TTarget* a = Held(db, 10);
    TTarget* b = Held(db, 20);
    a->Next().SetTypedObject(b);
    TDoc model;
    model.SetSubOwner(&db);

    EXPECT_EQ(model.GetObj(a->LinkID()), a) << "reading does not copy";
    // GetRawObj looks only at what the model itself holds, while GetObj goes on to the sub-owner.
    // Together they show whether an object was copied.
    EXPECT_EQ(model.GetRawObj(a->LinkID()), nullptr);

    model.Holder().Link().SetTypedObject(a);
    auto* copyA = dynamic_cast<TTarget*>(model.GetRawObj(a->LinkID()));
    ASSERT_NE(copyA, nullptr);
    EXPECT_NE(copyA, a);
    EXPECT_EQ(copyA->Value, 10);
    // The copy keeps its number, so the same ID names the object in the model and in the
    // sub-owner, and the model's own copy is found first.
    EXPECT_EQ(copyA->ObjID(), a->ObjID());
    EXPECT_EQ(copyA->Parent(), &model);
    EXPECT_EQ(model.GetRefCount(a->LinkID()), 1);

    auto* copyB = dynamic_cast<TTarget*>(model.GetRawObj(b->LinkID()));
    ASSERT_NE(copyB, nullptr) << "the copy's own link copies its target too";
    EXPECT_EQ(copyB->Value, 20);
    EXPECT_EQ(copyA->Next().TypedObject(), copyB);
    // In the model only the link of copyA refers to b. In the database it is the list and the link
    // of a, which makes 2.
    EXPECT_EQ(model.GetRefCount(b->LinkID()), 1);
    EXPECT_EQ(db.GetRefCount(b->LinkID()), 2) << "the sub-owner's counts stay";

    // A new object in the model does not take an ID the copies hold.
    auto* fresh = new TTarget(&model);
    model.Holder().List().Add(fresh);
    // The copies brought the numbers 1 and 2 into the model's segment, so its own counter has to
    // continue after them.
    EXPECT_EQ(fresh->ObjID(), 3u);
}

TEST_F(OwnerTest, CopyOfAnObjectWhoseLinkNamesNothingFailsWithoutTearingDownTheProgram)
{
    TDoc db;
    TTarget* a = Held(db, 10);
    // SetID writes the bare ID without asking whether an object stands behind it; the failure
    // comes only when the copy tries to resolve it.
    a->Next().SetID(Id(7, 50)); // the database holds no object 50
    TDoc model;
    model.SetSubOwner(&db);
    TNLLink<TTarget>& link = model.Holder().Link();
    // The half-made copy goes with a link that counted nothing: releasing it must not raise
    // out of its destructor.
    EXPECT_THROW(link.SetTypedObject(a), Exception);
    // The failed copy leaves nothing behind: the link is still unset and the model has no item for
    // a.
    EXPECT_EQ(link.ID(), 0);
    EXPECT_EQ(model.GetRawObj(a->LinkID()), nullptr);
    EXPECT_EQ(model.GetRefCount(a->LinkID()), -1);

    // The same for a link list read inside an owner without sub-owner.
    {
        TNLLinkList<TTarget> list(&db.Holder());
        bool done = false;
        // The last eight bytes are one ID, lowest byte first: 50 in the lower half and 7 in the
        // upper, which reads as Id(7, 50).
        auto in = test::MemoryStream(test::Bytes({5, 1, 50, 0, 0, 0, 7, 0, 0, 0}));
        TNLBinReader reader(in.get());
        list.RTTI_PreLoad(reader, done); // an ID nobody holds: kept, not counted
        EXPECT_EQ(list.GetID(0), Id(7, 50));
        EXPECT_EQ(list.GetObj(0), nullptr);
    }
    a->Next().SetID(0);
}

TEST_F(OwnerTest, SavedDocumentLoadsWithItsCountsAndDropsEmptySegments)
{
    TDoc doc;
    TTarget* a = Held(doc, 1);
    TTarget* b = Held(doc, 2);
    a->Next().SetTypedObject(b);
    doc.Holder().Link().SetTypedObject(a);
    doc.GetOrCreateSegment(9); // stays empty
    ASSERT_EQ(doc.GetCount(), 2);

    std::unique_ptr<TDoc> copy = Reload(doc);
    EXPECT_EQ(doc.GetCount(), 1) << "saving drops the empty segment";
    ASSERT_EQ(copy->GetCount(), 1);
    EXPECT_FALSE(copy->IsLoading());
    EXPECT_TRUE(copy->EnabledSegmentLoad());
    EXPECT_EQ(copy->LoadLog().Count(), 0);
    TTarget* la = copy->Holder().Link().TypedObject();
    ASSERT_NE(la, nullptr);
    EXPECT_EQ(la->Value, 1);
    EXPECT_EQ(la->Parent(), copy.get());
    // Object a is counted for the list and the holder's link, object b for the list and the link
    // of a, so both come back with 2.
    EXPECT_EQ(copy->GetRefCount(a->LinkID()), 2);
    EXPECT_EQ(copy->GetRefCount(b->LinkID()), 2);
    // Both ways lead to one object: loading resolves links by ID and does not make an object for
    // each reference.
    EXPECT_EQ(la->Next().TypedObject(), copy->Holder().List().TypedObject(1));
}

/// The segment record: byte 5, the next new ID, the item count, the first item's ID.
QByteArray SegmentHead(uint32_t newID, int32_t count, uint32_t firstID)
{
    // The record is 1 + 4 + 4 + 4 = 13 bytes long, the length the caller replaces in the stream.
    // The numbers are copied in the byte order of the machine.
    QByteArray b(1, char(5));
    b.append(reinterpret_cast<const char*>(&newID), 4);
    b.append(reinterpret_cast<const char*>(&count), 4);
    b.append(reinterpret_cast<const char*>(&firstID), 4);
    return b;
}

TEST_F(OwnerTest, LoadedSegmentHandsOutIdsAboveTheLargestItHolds)
{
    TDoc doc;
    std::vector<TTarget*> t;
    for (int i = 1; i <= 7; ++i)
        t.push_back(Held(doc, i));
    // The indices run downwards, so that a deletion does not shift those still to come. Indices 2
    // and 6 remain, which are the objects 3 and 7.
    for (int i : {5, 4, 3, 1, 0}) // keeps the objects 3 and 7
        doc.Holder().List().Delete(i);
    QByteArray bytes = test::SaveBytes(&doc);
    const qsizetype at = bytes.indexOf(SegmentHead(7, 2, 3));
    ASSERT_GE(at, 0);
    bytes.replace(at, 13, SegmentHead(5, 2, 3)); // a stream whose next new ID lags behind

    TDoc copy;
    test::LoadBytes(bytes, &copy);
    // With the counter left at 5, new objects would get 6 and then 7, which is taken. Loading
    // raises it to the largest number held, so the next one is 8.
    EXPECT_EQ(copy.GetSegment(7)->NewID(), 7u);
    auto* fresh = new TTarget(&copy);
    copy.Holder().List().Add(fresh);
    EXPECT_EQ(fresh->ObjID(), 8u);
}

TEST_F(OwnerTest, ReferenceReadAfterItsSegmentToAnAbsentObjectKeepsNewIdsAboveIt)
{
    TDoc doc;
    Held(doc, 1); // segment 7 comes first in the stream
    auto* other = new TOtherTarget(&doc);
    doc.Holder().List().Add(other);
    // The other target type lives in a segment of its own that is stored later, so the counter of
    // segment 7 is already loaded when this ID turns up.
    other->Next().SetID(Id(7, 20)); // read after segment 7, naming an object it does not hold

    std::unique_ptr<TDoc> copy = Reload(doc);
    // The unknown object gets an item with a count but no object. That item raises the counter to
    // 20, and the fresh object gets 21.
    EXPECT_EQ(copy->GetRefCount(Id(7, 20)), 1);
    auto* fresh = new TTarget(copy.get());
    copy->Holder().List().Add(fresh);
    EXPECT_EQ(fresh->ObjID(), 21u);
    EXPECT_EQ(copy->GetObj(fresh->LinkID()), fresh) << "the items stay sorted for the search";
    const int64_t freshID = fresh->LinkID();
    copy->Holder().List().Delete(copy->Holder().List().IndexOf(fresh));
    EXPECT_EQ(copy->GetRefCount(freshID), -1);
    other->Next().SetID(0);
}

/// A root whose parent references cannot be rebuilt.
class TBrokenRoot : public TTarget {
public:
    using TTarget::TTarget;
    // Stands for any failure after the last byte was read, in the step that sets the parents of
    // the loaded tree.
    void ResetParent(TNLCustomNode*) override { throw Exception(u"kein Elternknoten"_s); }
};

TEST_F(OwnerTest, FailureOfTheEndOfALoadIsRaisedAndTheOwnerLeavesLoading)
{
    TDoc doc;
    auto* root = new TBrokenRoot(&doc);
    doc.RootLink().SetObj(root);
    auto in = test::MemoryStream(test::Bytes({5, 0})); // no segments
    TNLBinReader reader(in.get());
    bool done = false;
    try {
        // The qualified call runs the owner's own reading and no override. The stream is complete
        // and holds no segments, so only the rebuilding of the tree can raise.
        doc.TNLOwner::RTTI_PreLoad(reader, done);
        FAIL() << "the read looked fine, but the tree was not rebuilt";
    } catch (const Exception& e) {
        EXPECT_EQ(U8(e.Message()), "kein Elternknoten");
    }
    // The loading state has to be left on the way out of an exception too, or the owner would stay
    // in it for good.
    EXPECT_FALSE(doc.IsLoading());
    EXPECT_TRUE(doc.EnabledSegmentLoad());
}

TEST_F(OwnerTest, UnreferencedObjectIsLoggedAndTheDocumentStillLoads)
{
    TDoc doc;
    Held(doc, 1);
    auto* loose = new TTarget(&doc);
    loose->Value = 99;
    // Add on the segment gives the object number 2 but counts no reference, unlike adding it to a
    // link list.
    doc.GetOrCreateSegment(7)->Add(loose); // held, but no link refers to it

    std::unique_ptr<TDoc> copy;
    ASSERT_NO_THROW(copy = Reload(doc));
    ASSERT_EQ(copy->LoadLog().Count(), 1);
    EXPECT_EQ(U8(copy->LoadLog()[0].LogMessage()), "RefCount=0  7:2");
    auto* kept = dynamic_cast<TTarget*>(copy->GetObj(Id(7, 2)));
    ASSERT_NE(kept, nullptr) << "the owner keeps what was loaded";
    EXPECT_EQ(kept->Value, 99);
    EXPECT_EQ(copy->Holder().List().TypedObject(0)->Value, 1);
}

TEST_F(OwnerTest, LinkToAnObjectMissingFromTheStreamAnswersNoneUnlessTheSubOwnerHoldsIt)
{
    TDoc db;
    TTarget* inDb = nullptr;
    for (int i = 1; i <= 5; ++i)
        inDb = Held(db, i * 10);
    TDoc doc;
    doc.Holder().Link().SetID(Id(7, 5)); // a reference whose object the stream will not carry
    // The item has a number but no object, so the stream carries the reference and nothing to
    // resolve it with.
    doc.GetOrCreateSegment(7)->Insert(uint32_t(5));

    std::unique_ptr<TDoc> copy = Reload(doc);
    EXPECT_EQ(copy->GetRefCount(Id(7, 5)), 1);
    EXPECT_EQ(copy->Holder().Link().Obj(), nullptr);
    copy->SetSubOwner(&db);
    // The answer is the sub-owner's own object, the fifth one made above, and not a copy: asking a
    // link for its object only reads.
    EXPECT_EQ(copy->Holder().Link().Obj(), inDb);
    doc.Holder().Link().SetID(0);
}

TEST_F(OwnerTest, CheckReportsCountsThatDifferFromTheLinks)
{
    TDoc doc;
    TTarget* a = Held(doc, 1);
    a->Next().SetTypedObject(Held(doc, 2)); // object 2: held by the list and by a's link
    doc.GetOrCreateSegment(7)->Add(new TTarget(&doc)); // object 3: no link at all
    TNLOwnerSegment& seg = *doc.GetSegment(7);
    // The true count is 2. Check compares the stored number with the links its walk finds, and the
    // holder's list does not show up there: hence "5/1" for object 2 and "not found" for object 1,
    // which only the list refers to.
    seg.LinkItem(seg.IndexOfObjID(2)).RefCount = 5;
    seg.Insert(uint32_t(10)); // an empty item without references

    TStringList messages;
    doc.Check(messages);
    const char* expected[] = {"LinkID not found 7:1", "invalid RefCount 7:2 5/1", "LinkID not found 7:3",
                              "LinkID not found 7:10", "RefCount=0  (7:10)"};
    ASSERT_EQ(messages.Count(), int(std::size(expected)));
    for (int i = 0; i < messages.Count(); ++i)
        EXPECT_EQ(U8(messages.Strings(i)), expected[i]) << i;
    // The tampered state is put back before doc goes: item 10 leaves, and object 2 gets the count
    // that its two real references will release.
    seg.Delete(seg.IndexOfObjID(10));
    seg.LinkItem(seg.IndexOfObjID(2)).RefCount = 2;
}

TEST_F(OwnerTest, LinkWalkSkipsParentsAndOtherOwnersAndVisitsEachObjectOnce)
{
    TDoc doc;
    TTarget* a = Held(doc, 1);
    TTarget* b = Held(doc, 2);
    a->Next().SetTypedObject(b);
    a->Peer = b;
    // Object b can now be reached from a in three ways, but its link must be reported once. The
    // target from the other document is reached through b, and its link must not appear at all.
    a->Peer2 = b;
    TDoc other;
    TTarget* foreign = Held(other, 3);
    foreign->Next().SetTypedObject(Held(other, 4));
    b->Peer = foreign;

    std::vector<std::tuple<int64_t, TObject*, std::string>> seen;
    doc.IterateLinkID([&](int64_t id, TObject* holder, const QString& field) { seen.emplace_back(id, holder, U8(field)); });
    const std::vector<std::tuple<int64_t, TObject*, std::string>> expected = {
        {b->LinkID(), a, "FNext"}, {0, b, "FNext"}};
    // A link that names nothing is reported as well, with ID 0. The callback gets the object that
    // holds the link and the name of the field.
    EXPECT_EQ(seen, expected);
}

TEST_F(OwnerTest, LinkListFillsWithFilteredObjectsTrimmedToTheirDifferingPath)
{
    TNLNode top;
    top.SetName(u"A"_s);
    TDoc doc(&top);
    doc.SetName(u"B"_s);
    for (auto [name, value] : {std::pair{u"x"_s, 2}, {u"odd"_s, 3}, {u"y"_s, 4}})
        Held(doc, value)->SetName(name);
    TLinkFilter filter(u"Even"_s, TTarget::StaticType());
    // The filter is given by name and has to be prepared with an object before HasFilterMethod can
    // tell whether its method was found.
    filter.PrepareCheck(&doc.Holder());
    ASSERT_TRUE(filter.HasFilterMethod());

    struct Case {
        bool useCommonPath;
        int32_t onlyValue; // 0: all even ones
        std::vector<std::string> expected;
    } cases[] = {
        {true, 0, {"x", "y"}},
        {false, 0, {"x", "y"}},
        {true, 4, {"y"}},
    };
    // The cases share one document, and the last one changes its values for good: it sets x to 1,
    // so only y with 4 is still even. It therefore has to stay last.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.size());
        TStringList list;
        // This entry must be gone afterwards: filling replaces the content of the list instead of
        // adding to it.
        list.Add(u"stale"_s);
        if (c.onlyValue)
            for (int i = 0; i < doc.Holder().List().Count(); ++i)
                if (doc.Holder().List().TypedObject(i)->Value != c.onlyValue)
                    doc.Holder().List().TypedObject(i)->Value = 1; // odd: filtered out
        doc.FillLinkList(filter, list, c.useCommonPath);
        std::vector<std::string> got;
        for (int i = 0; i < list.Count(); ++i) {
            got.push_back(U8(list.Strings(i)));
            EXPECT_NE(list.Objects(i), nullptr);
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(OwnerTest, LinkListGroupsByParentInFirstOccurrenceAndKeepsChildOrderWithinAGroup)
{
    TDoc doc;
    TNLLinkListNode<TTarget>& first = doc.Holder().Node();
    TNLLinkListNode<TTarget> second(&doc.Holder());
    auto make = [](const char16_t* name) {
        auto* t = new TTarget;
        t->SetName(QString::fromUtf16(name));
        return t;
    };
    second.Add(make(u"w"));   // ID 1: its parent's group comes first
    first.Add(make(u"x"));    // ID 2, index 1 after the insert below
    first.Add(make(u"y"));    // ID 3, index 2
    first.Insert(0, make(u"z")); // ID 4, index 0
    TLinkFilter filter(u"None"_s, TTarget::StaticType());
    TStringList list;
    doc.FillLinkList(filter, list, false);
    std::vector<std::string> got;
    for (int i = 0; i < list.Count(); ++i)
        got.push_back(U8(list.Strings(i)));
    // By ID alone the order would be w, x, y, z. The group of x opens when ID 2 is met and then
    // lists its children by index, so z at index 0 comes before x and y.
    EXPECT_EQ(got, (std::vector<std::string>{"w", "z", "x", "y"}));
}

TEST_F(OwnerTest, StoredOwnerIsItsSegmentsInListOrderEachWithNextIdCountAndItems)
{
    TNLOwner owner;
    owner.GetOrCreateSegment(9)->Insert(uint32_t(4)); // items without object
    owner.GetOrCreateSegment(5);                      // empty: dropped
    owner.GetOrCreateSegment(3)->Insert(uint32_t(2));
    auto s = test::MemoryStream();
    TNLBinWriter w(s.get());
    bool done = false;
    owner.RTTI_PreSave(w, done);
    EXPECT_TRUE(done);
    // Each segment takes 17 bytes: 2 for its number, 1 for the format, 4 each for counter and item
    // count, then 4 for the object number and 2 for the absent object. Segment 9 stays before 3,
    // as created and not sorted, and the counters are 0 because inserting a bare number does not
    // move them.
    const QByteArray expected = test::Bytes({5, 2,                               // format, segments
                                             9, 0, 5, 0, 0, 0, 0, 1, 0, 0, 0, // ID 9: format, next ID, count
                                             4, 0, 0, 0, 0, 0,                // object ID 4, no object
                                             3, 0, 5, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0});
    EXPECT_EQ(U8(test::Hex(s->data())), U8(test::Hex(expected)));
    EXPECT_EQ(owner.GetCount(), 2);
    EXPECT_EQ(owner.GetSegmentState(5), TSegmentState::ssNone);
}

} // namespace

} // namespace tnlownertest
