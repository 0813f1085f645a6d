/*
 * Defines sample node classes and uses them to test the tree behaviour of TNLCustomNode:
 * navigation, search, moves, iteration and change signals. TTestList supplies the storage that the
 * base class reaches through GetCount, GetItem and MoveChild; TTestLeaf gives class searches
 * something else to find. TRecorder logs signals as pairs of its own tag and the sender, which
 * shows both who heard a change and who caused it. The fixture supplies a new root for each test,
 * and nodes added below it are freed with it.
 */
#include "TestSupport.h"
#include "nlib/util/Exception.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/util/TStringList.h"
#include "nlib/util/Format.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace nlib::nodesample {

/// A node that owns its children in a list (the list nodes proper come later).
class TTestList : public TNLCustomNode {
    NL_OBJECT(TTestList, TNLCustomNode)
public:
    // Parent() is read after the base constructor has run but before the constructor body, and
    // kept for the factory test to compare.
    explicit TTestList(TNLCustomNode* parent = nullptr) : TNLCustomNode(parent), ParentSeenByConstructor(Parent()) {}
    ~TTestList() override
    {
        // Each child frees its own children in turn, so the whole subtree goes. A child in this
        // list must not be deleted elsewhere, or it would be freed twice.
        for (TNLCustomNode* c : m_items)
            delete c;
    }
    int32_t GetCount() const override { return int32_t(m_items.size()); }
    // at() throws on a bad index; a negative one turns into a huge size_t and is caught as well.
    TNLCustomNode* GetItem(int32_t i) const override { return m_items.at(size_t(i)); }
    // T needs a constructor that takes the parent. The list owns the new node and the caller gets
    // a plain pointer; equal names are accepted, which the search tests rely on.
    template<class T = TTestList> T* Add(const QString& name)
    {
        auto* c = new T(this);
        c->SetName(name);
        m_items.push_back(c);
        return c;
    }
    TNLCustomNode* ParentSeenByConstructor;

protected:
    // The target index counts after the removal: moving 0 to 3 in N0 N1 N2 N3 N4 first leaves N1
    // N2 N3 N4 and then gives N1 N2 N3 N0 N4. The indexes are not checked here, so they must be
    // valid on entry.
    bool MoveChild(int32_t from, int32_t to) override
    {
        TNLCustomNode* c = m_items[size_t(from)];
        m_items.erase(m_items.begin() + from);
        m_items.insert(m_items.begin() + to, c);
        return true;
    }

private:
    std::vector<TNLCustomNode*> m_items;
};

class TTestLeaf : public TNLNode {
    NL_OBJECT(TTestLeaf, TNLNode)
public:
    using TNLNode::TNLNode;
};

NL_REGISTER_CLASS(TTestList, "NodeSample") {}
NL_REGISTER_CLASS(TTestLeaf, "NodeSample") {}

class TRecorder : public TNLCustomObject {
    NL_OBJECT(TRecorder, TNLCustomObject)
public:
    // Not owned, and must be set before the first signal arrives, because Handle does not test it
    // for null.
    std::vector<std::pair<QString, TNLCustomObject*>>* Log = nullptr;
    QString Tag;
    void Handle(TNLCustomObject* sender, TNLChangeMode, int32_t, const QString&) { Log->emplace_back(Tag, sender); }
};
NL_REGISTER_CLASS(TRecorder, "NodeSample") {}

void RegisterNodeSamples()
{
    kp7test::RegisterSamplePhase<TTestList, TTestLeaf, TRecorder>(u"NodeSample");
}

} // namespace nlib::nodesample

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnlcustomnodetest {

namespace {

using namespace nlib::nodesample;

class TNLCustomNodeTest : public ::testing::Test {
protected:
    // The name is the first part of the paths the tests expect.
    void SetUp() override { root.SetName(u"Root"_s); }
    TTestList root;
};

QStringList Names(const TStringList& list) { return list.ToStringList(); }

TEST_F(TNLCustomNodeTest, ChangesBubbleToTheRootWithTheOriginalSender)
{
    TTestList* a = root.Add(u"A"_s);
    TTestList* b = a->Add(u"B"_s);
    TTestList* c = b->Add(u"C"_s);
    std::vector<std::pair<QString, TNLCustomObject*>> log;
    std::vector<std::unique_ptr<TRecorder>> recorders;
    // One recorder per node, tagged with the node's name, so the log tells the stations of a
    // change apart.
    for (TNLCustomNode* n : std::initializer_list<TNLCustomNode*>{&root, a, b, c}) {
        auto r = std::make_unique<TRecorder>();
        r->Log = &log;
        r->Tag = n->GetName();
        n->ChangeSignal().Connect(r.get(), &TRecorder::Handle);
        recorders.push_back(std::move(r));
    }
    // The signal starts at C and climbs to the root, while the sender stays c at each level.
    c->Change(TNLChangeMode::cmEndUpdate, -1, {});
    const std::vector<std::pair<QString, TNLCustomObject*>> expected = {
        {u"C"_s, c}, {u"B"_s, c}, {u"A"_s, c}, {u"Root"_s, c}};
    EXPECT_EQ(log, expected);
    log.clear();
    // The switch is static and not tied to one node, so it has to be turned back on before the
    // test ends. The log is checked after that, which also shows that the suppressed change is not
    // delivered late.
    TNLCustomObject::DisableUpdate();
    c->Change();
    TNLCustomObject::EnableUpdate();
    EXPECT_TRUE(log.empty());
}

TEST_F(TNLCustomNodeTest, NavigationAndNames)
{
    TTestList* a = root.Add(u"A"_s);
    TTestList* b = root.Add(u"B"_s);
    TTestList* a2 = root.Add(u"a"_s);
    TTestList* deep = b->Add(u"Tiefe"_s);
    EXPECT_EQ(root.IndexOf(u"A"_s), 2) << "the later of two names equal but for case";
    EXPECT_EQ(root.IndexOf(u"x"_s), -1);
    EXPECT_EQ(root.IndexOf(b), 1);
    EXPECT_EQ(a->NextSibling(), b);
    EXPECT_EQ(a->PrevSibling(), nullptr);
    EXPECT_EQ(a2->NextSibling(), nullptr);
    EXPECT_TRUE(a2->IsLast());
    EXPECT_TRUE(a->IsFirst());
    EXPECT_EQ(deep->Level(), 2);
    EXPECT_EQ(deep->GetPath(), u"Root\\B\\Tiefe"_s);
    EXPECT_EQ(deep->GetRoot(), &root);
    EXPECT_EQ(deep->GetUpdateRoot(), &root);
    // Having a parent does not give a node an owner.
    EXPECT_EQ(deep->GetOwner(), nullptr);
    EXPECT_TRUE(deep->IsParent(&root));
    EXPECT_FALSE(root.IsParent(deep));
    // The root counts itself: 1 + A, B, a and Tiefe.
    EXPECT_EQ(root.GetTotalCount(), 5);
    // Without a parent there is no position, hence -1, and the root is not a last child either.
    EXPECT_EQ(root.Index(), -1);
    EXPECT_FALSE(root.IsLast());
    TStringList names;
    // Lists direct children in their order; Tiefe, one level further down, is missing.
    root.GetChildNames(names);
    EXPECT_EQ(Names(names), (QStringList{u"A"_s, u"B"_s, u"a"_s}));
}

TEST_F(TNLCustomNodeTest, SearchByNamePathClassAndDepth)
{
    // The tree is Root\A\B\Blatt with a second B directly below the root, so a search for B has
    // two candidates.
    TTestList* a = root.Add(u"A"_s);
    TTestList* b = a->Add(u"B"_s);
    TTestLeaf* leaf = b->Add<TTestLeaf>(u"Blatt"_s);
    root.Add(u"B"_s);
    EXPECT_EQ(root.FindByPath(u"Root\\A\\B"_s), b);
    EXPECT_EQ(root.FindByPath(u"X\\a\\b"_s), b) << "the first part is not compared";
    // A path of one part has nothing left to look up once the first is skipped.
    EXPECT_EQ(root.FindByPath(u"Root"_s), nullptr);
    EXPECT_EQ(root.FindByPath(u"Root\\A\\Z"_s), nullptr);
    EXPECT_EQ(root.Find(u"b"_s, true), b) << "depth-first: A's subtree before the second B";
    // A number limits the depth: Blatt lies three levels down, so 1 misses it and 3 finds it,
    // while 0 does not even reach the children. A bool instead chooses between the whole subtree
    // and the direct children.
    EXPECT_EQ(root.Find(u"Blatt"_s, 1), nullptr);
    EXPECT_EQ(root.Find(u"Blatt"_s, 3), leaf);
    EXPECT_EQ(root.Find(u"A"_s, 0), nullptr);
    EXPECT_EQ(root.Find(u"Blatt"_s, false), nullptr);
    EXPECT_EQ(root.FindStartWith(u"Bl"_s, true), leaf);
    EXPECT_EQ(root.FindStartWith(u"bl"_s, true), nullptr) << "case-sensitive";
    // The empty prefix fits any name, so the first child answers.
    EXPECT_EQ(root.FindStartWith(QString(), false), a);
    EXPECT_EQ(root.Find(TTestLeaf::StaticType(), true), leaf);
    EXPECT_EQ(root.Find(TNLNode::StaticType(), true), nullptr) << "exact class only";
    EXPECT_EQ(root.Find(TTestList::StaticType(), u"b"_s, true), b);
    // Unlike Find, the search upwards accepts derived classes: b is a TTestList and answers for
    // TNLCustomNode.
    EXPECT_EQ(leaf->FindParent(TNLCustomNode::StaticType()), b);
    EXPECT_EQ(leaf->FindParentOrNil<TTestList>(), b);
    EXPECT_EQ(b->FindParentOrNil<TTestLeaf>(), nullptr);
    try {
        // The form without OrNil raises an error where the other returns null.
        b->FindParent<TTestLeaf>();
        FAIL();
    } catch (const EAssertionFailed& e) {
        EXPECT_EQ(e.Message(), u"FindParent=nil"_s);
    }
}

TEST_F(TNLCustomNodeTest, UniqueNameCountsUp)
{
    root.Add(u"Segment"_s);
    root.Add(u"Segment (1)"_s);
    // "Segment" and "Segment (1)" are taken, so counting goes on to 2; a free name comes back
    // unchanged.
    EXPECT_EQ(root.GetUniqueName(u"Segment"_s, false), u"Segment (2)"_s);
    EXPECT_EQ(root.GetUniqueName(u"Stutzen"_s, false), u"Stutzen"_s);
}

TEST_F(TNLCustomNodeTest, SearchListMatchesAllWordsAndStopsAfterTheMaximum)
{
    root.SetName(u"Projekt"_s);
    for (int i = 0; i < 40; ++i)
        root.Add(Format(u"Kammer %d", {i}))->Add(u"Stutzen"_s);
    root.Add(u"Verteiler 2"_s);
    TStringList list;
    // Outer blanks and case are ignored, and a word may match inside a longer one. Kammer 2, 12,
    // 20 to 29 and 32 fit, each with its Stutzen, which makes 26 hits; Verteiler 2 lacks the first
    // word. The search ends one entry past the maximum of 10, hence 11.
    root.FillSearchList(u"  kammer 2 "_s, list, 10);
    ASSERT_EQ(list.Count(), 11);
    EXPECT_EQ(list.Strings(0), u"Kammer 2"_s);
    EXPECT_EQ(list.Strings(1), u"Kammer 2\\Stutzen"_s);
    EXPECT_EQ(static_cast<TNLCustomNode*>(list.Objects(1))->GetName(), u"Stutzen"_s);
    // Each call replaces the earlier content, and a maximum of 0 still lets one entry through.
    root.FillSearchList(u"projekt"_s, list, 0);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Strings(0), QString()) << "the root itself has an empty text";
    root.FillSearchList(u"   "_s, list, 10);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(TNLCustomNodeTest, MoveToChecksTheIndexAndReportsTheMove)
{
    std::vector<TTestList*> c;
    for (int i = 0; i < 5; ++i)
        c.push_back(root.Add(Format(u"N%d", {i})));
    struct Case {
        int index;
        QString message;
    };
    // Both ends of the range are tried: with five children, 5 is already too large.
    for (const Case& k : {Case{-1, u"Invalid Index -1<0"_s}, Case{5, u"Invalid Index 5>=5"_s}}) {
        try {
            c[0]->MoveTo(k.index);
            ADD_FAILURE() << k.index;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), k.message);
        }
    }
    TTestList orphan;
    // A node without a parent has no list to move in, so even index 0 fails.
    EXPECT_THROW(orphan.MoveTo(0), Exception);
    TRecorder r;
    std::vector<std::pair<QString, TNLCustomObject*>> log;
    r.Log = &log;
    // Connected after the nodes were added and the bad moves tried, so the log holds the one valid
    // move. Its sender is the moved node, not the root.
    root.ChangeSignal().Connect(&r, &TRecorder::Handle);
    c[0]->MoveTo(3);
    EXPECT_EQ(root.IndexOf(c[0]), 3);
    EXPECT_EQ(root.IndexOf(c[1]), 0);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].second, c[0]);
}

TEST_F(TNLCustomNodeTest, IterationAbortEndsOnlyTheLevelItWasSetIn)
{
    TTestList* a = root.Add(u"A"_s);
    a->Add(u"A1"_s);
    a->Add(u"A2"_s);
    a->Add(u"A3"_s);
    root.Add(u"B"_s)->Add(u"B1"_s);
    QStringList seen;
    root.IterateNodes([&](TNLCustomNode* n, bool& abort) {
        seen.append(n->GetName());
        // Assigned on each visit, so it is true for A2 alone. That skips A3, but the level above
        // goes on with B and B1.
        abort = n->GetName() == u"A2";
    }, true);
    EXPECT_EQ(seen, (QStringList{u"A"_s, u"A1"_s, u"A2"_s, u"B"_s, u"B1"_s}));
    seen.clear();
    root.IterateNodes([&](TNLCustomNode* n) { seen.append(n->GetName()); }, false);
    EXPECT_EQ(seen, (QStringList{u"A"_s, u"B"_s}));
}

TEST_F(TNLCustomNodeTest, InterfaceFormsAnswerTheSameNodes)
{
    TTestList* a = root.Add(u"A"_s);
    TTestList* b = root.Add(u"B"_s);
    INLCustomNode* intf = &root;
    // The cast is needed because the interface part of an object may have a different address than
    // the object itself.
    EXPECT_EQ(intf->GetItemIntf(1), static_cast<INLCustomNode*>(b));
    EXPECT_EQ(intf->FirstChildIntf()->NextSiblingIntf(), static_cast<INLCustomNode*>(b));
    EXPECT_EQ(intf->GetParentIntf(), nullptr);
    EXPECT_EQ(intf->IndexOfIntf(a), 0);
    EXPECT_EQ(intf->IndexOfIntf(nullptr), -1);
    // Goes sideways from TObject to the interface, which works only through the object's dynamic
    // type.
    EXPECT_EQ(dynamic_cast<INLCustomNode*>(static_cast<TObject*>(b)), static_cast<INLCustomNode*>(b));
    INLCustomObject* object = b;
    EXPECT_EQ(object->GetName(), u"B"_s);
    QStringList seen;
    intf->IterateNodesIntf([&](INLCustomNode* n, bool& abort) {
        seen.append(n->GetPath());
        // Set at the first node, so B, on the same level, is not visited.
        abort = true;
    }, true);
    EXPECT_EQ(seen, QStringList{u"Root\\A"_s});
}

TEST_F(TNLCustomNodeTest, FactoryGivesTheParentBeforeTheConstructorBody)
{
    // The new node knows its parent but is not in the parent's list, so the unique_ptr has to free
    // it.
    std::unique_ptr<TNLCustomNode> n(root.CreateNode(TTestList::StaticType()));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(static_cast<TTestList*>(n.get())->ParentSeenByConstructor, &root);
    EXPECT_EQ(root.GetCount(), 0) << "creating does not insert";
    // A base class is accepted and gives the node itself; a class it does not derive from gives
    // null.
    EXPECT_EQ(root.AsClass(TNLCustomNode::StaticType()), &root);
    EXPECT_EQ(root.AsClass(TTestLeaf::StaticType()), nullptr);
    EXPECT_FALSE(root.CanInsert(&TTestLeaf::StaticType())) << "no default child class";
}

TEST_F(TNLCustomNodeTest, ResetParentAndPrepareValidationWalkTheSubtree)
{
    TTestList* a = root.Add(u"A"_s);
    TTestList* b = a->Add(u"B"_s);
    // Cuts only the link upwards; b is still in a's list, and that is how the walk from the root
    // finds it and restores its parent.
    b->SetParent(nullptr);
    root.ResetParent(nullptr);
    EXPECT_EQ(b->Parent(), a);
    b->SetState(TNLObjectState::osSelected, true);
    // With false the call stops at the root itself, so b keeps its selection until the call with
    // true.
    root.ClearSelected(false);
    EXPECT_TRUE(b->GetSelected());
    root.ClearSelected(true);
    EXPECT_FALSE(b->GetSelected());
    b->PrepareValidation(false);
    // The whole set of bits is compared, so an additional state would fail too. Passing true keeps
    // 0x03 and adds 0x50.
    EXPECT_EQ(b->States().Bits(), 0x03u);
    b->PrepareValidation(true);
    EXPECT_EQ(b->States().Bits(), 0x53u);
}

TEST_F(TNLCustomNodeTest, ALargeTreeIsBuiltNotifiedAndFreed)
{
    auto big = std::make_unique<TTestList>();
    TRecorder r;
    std::vector<std::pair<QString, TNLCustomObject*>> log;
    r.Log = &log;
    std::vector<TTestList*> leaves;
    for (int i = 0; i < 50; ++i) {
        TTestList* branch = big->Add(Format(u"B%d", {i}));
        for (int j = 0; j < 60; ++j)
            leaves.push_back(branch->Add(Format(u"L%d", {j})));
    }
    // Slots are connected after building, so adding nodes leaves no log entries. The branches get
    // none, which makes 3000 leaves + 1 root = 3001 slots and 3000 * 2 = 6000 entries.
    big->ChangeSignal().Connect(&r, &TRecorder::Handle);
    for (TTestList* leaf : leaves)
        leaf->ChangeSignal().Connect(&r, &TRecorder::Handle);
    EXPECT_EQ(big->GetTotalCount(), 1 + 50 + 3000);
    for (TTestList* leaf : leaves)
        leaf->Change();
    EXPECT_EQ(log.size(), 6000u) << "each leaf's own slot and the root's";
    EXPECT_EQ(r.SlotCount(), 3001);
    // Freed by hand while r and log still exist; at the end of the scope they would go before big.
    // The recorder must then have no slots left to the vanished nodes.
    big.reset();
    EXPECT_EQ(r.SlotCount(), 0);
}

} // namespace

} // namespace tnlcustomnodetest
