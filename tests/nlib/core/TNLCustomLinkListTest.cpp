/*
 * Tests lists that link to a document's objects and count one reference per entry. The fixture
 * makes a document with five targets, named a to e with values 0 to 4, each held once by the
 * holder's own list, and a second, empty list for the tests to fill. Both lists count in the same
 * document, so Refs shows their sum, with 1 as the starting point. The later tests store and
 * reload links, first as the bytes of one list and then with a whole document, and cover the node
 * that presents links as children.
 */
#include <gtest/gtest.h>

#include "BinStreamTestUtils.h"
#include "LinkSample.h"

#include "nlib/core/ENLIOException.h"

#include <vector>

using namespace Qt::StringLiterals;
using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnlcustomlinklisttest {

using namespace nlib::linksample;
using nlib::test::Hex;
using nlib::test::U8;

namespace {

class LinkListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 5; ++i) {
            auto* t = new TTarget(&doc);
            t->Value = i;
            t->SetName(QString(QChar(u'a' + i)));
            keep.Add(t); // one reference each, so that the tests see their own counts on top
            targets.push_back(t);
        }
    }
    // Asks the document by id, so the answer includes entries in lists other than the one under
    // test.
    int32_t Refs(int i) { return doc.GetRefCount(targets[size_t(i)]->LinkID()); }

    // Declared first and so destroyed last: list gives its references back to this document when
    // it is destroyed.
    TDoc doc;
    TNLLinkList<TTarget>& keep = doc.Holder().List();
    TNLLinkList<TTarget> list{&doc.Holder()};
    // Plain pointers without a reference of their own; one dangles as soon as the target's last
    // reference is deleted.
    std::vector<TTarget*> targets;
};

TEST_F(LinkListTest, IndexOfAnswersTheLaterEntryAndMinusOneForNone)
{
    list.Add(targets[0]);
    list.Add(targets[1]);
    list.Add(targets[0]);
    // One reference from keep and two from list, as the same object may be entered twice.
    EXPECT_EQ(Refs(0), 3);
    EXPECT_EQ(list.IndexOf(targets[0]), 2);
    EXPECT_EQ(list.IndexOf(targets[1]->LinkID()), 1);
    // The casts choose between the overloads for an object and for an id. Null and id 0 both count
    // as not found.
    EXPECT_EQ(list.IndexOf(static_cast<TNLCustomObject*>(nullptr)), -1);
    EXPECT_EQ(list.IndexOf(int64_t(0)), -1);
    EXPECT_EQ(list.IndexOf(targets[4]), -1);

    list.Delete(targets[0]); // the later entry goes
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.TypedObject(0), targets[0]);
    EXPECT_EQ(list.TypedObject(1), targets[1]);
    EXPECT_EQ(Refs(0), 2);
}

TEST_F(LinkListTest, InsertSetAndExchangeMoveReferencesAsTheyShould)
{
    list.Add(targets[0]);
    list.Add(targets[1]);
    // The ids go from 0, 1 to 0, 2, 1 here, to 3, 2, 1 with the replacement and to 1, 2, 3 with
    // the exchange, which leaves the counts alone.
    list.Insert(1, targets[2]);
    list.SetTypedObject(0, targets[3]); // 0 released, 3 counted
    const std::vector<int64_t> expected = {targets[3]->LinkID(), targets[2]->LinkID(), targets[1]->LinkID()};
    EXPECT_EQ(list.IDs(), expected);
    EXPECT_EQ(Refs(0), 1);
    EXPECT_EQ(Refs(3), 2);
    list.Exchange(0, 2);
    EXPECT_EQ(list.TypedObject(0), targets[1]);
    EXPECT_EQ(list.TypedObject(2), targets[3]);
    EXPECT_EQ(Refs(1), 2);
    EXPECT_EQ(Refs(3), 2);
    // With three entries, 4 lies beyond the end for inserting and 3 names no entry to swap.
    EXPECT_THROW(list.Insert(4, targets[0]), EListError);
    EXPECT_THROW(list.Exchange(0, 3), EListError);
}

TEST_F(LinkListTest, FailingInsertLeavesNoEmptyEntry)
{
    list.Add(targets[0]);
    // Created without a document, so its id 77 is unknown to the one the list counts in. Both
    // calls must fail and leave the count and the first entry as they were.
    TTarget stranger;
    stranger.SetObjID(77);
    EXPECT_THROW(list.Insert(0, &stranger), Exception);
    EXPECT_THROW(list.Add(&stranger), Exception);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetID(0), targets[0]->LinkID());
    EXPECT_EQ(Refs(0), 2);
}

TEST_F(LinkListTest, DeleteAllAndDestructionReleaseEveryReference)
{
    {
        TNLLinkList<TTarget> scoped(&doc.Holder());
        scoped.Add(targets[0]);
        scoped.Add(targets[0]);
        EXPECT_EQ(Refs(0), 3);
    }
    EXPECT_EQ(Refs(0), 1);
    list.Add(targets[1]);
    list.Add(targets[2]);
    list.DeleteAll();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(Refs(1), 1);
    EXPECT_EQ(Refs(2), 1);
    // Taken before the deletion, because the object is freed there and targets[1] may not be read
    // afterwards.
    const int64_t id = targets[1]->LinkID();
    keep.Delete(keep.IndexOf(targets[1]));
    EXPECT_EQ(doc.GetObj(id), nullptr) << "its last reference freed the object";
}

TEST_F(LinkListTest, StoredFormIsTheFormatByteTheCountAndTheIds)
{
    // An order that differs from that of creation, so the bytes show that the list's own order is
    // stored.
    for (int i : {2, 0, 4})
        list.Add(targets[size_t(i)]);
    auto s = test::MemoryStream();
    TNLBinWriter w(s.get());
    bool done = false;
    list.RTTI_PreSave(w, done);
    EXPECT_TRUE(done);
    // Format byte 5, the count 3 in one byte, then eight bytes per id in memory order: 2 + 3 * 8 =
    // 26 bytes.
    QByteArray expected = test::Bytes({5, 3});
    for (int i : {2, 0, 4}) {
        const int64_t id = targets[size_t(i)]->LinkID();
        expected.append(reinterpret_cast<const char*>(&id), 8);
    }
    EXPECT_EQ(U8(Hex(s->data())), U8(Hex(expected)));

    TNLLinkList<TTarget> read(&doc.Holder());
    auto in = test::MemoryStream(s->data());
    TNLBinReader r(in.get());
    // Reset so that a true afterwards can only come from the load.
    done = false;
    read.RTTI_PreLoad(r, done);
    EXPECT_TRUE(done);
    EXPECT_EQ(read.IDs(), list.IDs());
    EXPECT_EQ(Refs(2), 3) << "each entry read counts its reference";

    // Announces three ids, but the eight bytes that follow are enough for one.
    auto damaged = test::MemoryStream(test::Bytes({5, 3, 1, 0, 0, 0, 7, 0, 0, 0}));
    TNLBinReader rd(damaged.get());
    TNLLinkList<TTarget> partial(&doc.Holder());
    EXPECT_THROW(partial.RTTI_PreLoad(rd, done), ENLIOException);
}

TEST_F(LinkListTest, LinkListNodeShowsTheLinkedObjectsWithoutOwningThem)
{
    TNLLinkListNode<TTarget>& node = doc.Holder().Node();
    for (int i = 0; i < 5; ++i)
        node.Add(targets[size_t(i)]);
    EXPECT_EQ(node.Count(), 5);
    EXPECT_EQ(node.GetListItem(2), targets[2]);
    EXPECT_TRUE(node.IsLinkList());
    // The index is in range, yet keep and the node both refer to the object. Once keep lets go,
    // the node's entry is the sole reference and the same index becomes valid.
    EXPECT_FALSE(node.IsValidIndex(0)) << "referenced twice in the owner";
    EXPECT_EQ(node.GetRefCount(targets[0]->LinkID()), 2);
    EXPECT_EQ(node.GetRefCount(int64_t(12345)), 0);
    keep.Delete(keep.IndexOf(targets[0]));
    EXPECT_TRUE(node.IsValidIndex(0));
    EXPECT_FALSE(node.IsValidIndex(5));

    // Moving index 4 to 1 turns 0 1 2 3 4 into 0 4 1 2 3; the move from 1 to 4 restores the order.
    node.ListMove(4, 1);
    std::vector<int32_t> values;
    for (int i = 0; i < node.Count(); ++i)
        values.push_back(node.GetListItem(i)->Value);
    EXPECT_EQ(values, (std::vector<int32_t>{0, 4, 1, 2, 3}));
    node.ListMove(1, 4);
    EXPECT_EQ(node.GetListItem(4)->Value, 4);
    EXPECT_EQ(node.IndexOf(targets[3]->LinkID()), 3);

    node.Delete(1); // the entry and its reference go, the object stays in the owner
    EXPECT_EQ(node.Count(), 4);
    EXPECT_EQ(node.IndexOf(targets[1]->LinkID()), -1);
    EXPECT_EQ(Refs(1), 1);
    EXPECT_EQ(doc.GetObj(targets[1]->LinkID()), targets[1]);
}

TEST_F(LinkListTest, LinkListNodeStoresOnlyItsLinkList)
{
    TNLLinkListNode<TTarget>& node = doc.Holder().Node();
    node.Add(targets[1]);
    node.Add(targets[3]);
    doc.Holder().Link().SetTypedObject(targets[4]);
    const QByteArray bytes = test::SaveBytes(&doc);
    TDoc copy;
    test::LoadBytes(bytes, &copy);
    TNLLinkListNode<TTarget>& read = copy.Holder().Node();
    ASSERT_EQ(read.Count(), 2);
    // Loading creates new objects, so values are compared and not pointers.
    EXPECT_EQ(read.GetListItem(0)->Value, 1);
    EXPECT_EQ(read.GetListItem(1)->Value, 3);
    // The ids survive storing, so the old id finds the copy; its count of 2 comes from the copy's
    // own list and its node.
    EXPECT_EQ(copy.GetRefCount(targets[3]->LinkID()), 2);
    EXPECT_EQ(copy.Holder().Link().TypedObject()->Name(), u"e"_s);
}

} // namespace

} // namespace tnlcustomlinklisttest
