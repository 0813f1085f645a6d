/*
 * Checks how a typed list node stores, orders, moves, frees and reports its children, using small
 * sample node classes registered at the top. A typical test fills a list with children named by
 * single letters, connects the fixture's listener, runs one operation and compares the resulting
 * order and the recorded notifications. The listener stores notes in order of arrival, so when it
 * is connected and when it is cleared decide what a test sees. Table-driven tests run several
 * cases against that one listener, with a fresh list for each case.
 */
#include "TestSupport.h"
#include "nlib/util/Exception.h"
#include "nlib/core/TNLListNode.h"
#include "nlib/core/TNLListNodeRtti.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace nlib::listsample {

// Records its hook calls, so that a test can check how often and in which order the list ran them.
class TItem : public TNLNode {
    NL_OBJECT(TItem, TNLNode)
public:
    using TNLNode::TNLNode;
    void Setup() override { ++SetupCalls; }
    void BeforeInsert() override { Events.push_back(u"before"_s); }
    void AfterInsert() override { Events.push_back(u"after"_s); }
    int SetupCalls = 0;
    QStringList Events;
};

// Serves as a child whose class differs from the list's element class but still derives from it;
// lists of TItem accept it.
class TSubItem : public TItem {
    NL_OBJECT(TSubItem, TItem)
public:
    using TItem::TItem;
};

// Shares the TNLNode base with TItem but does not derive from it, which makes it the wrong class
// for a TItem list.
class TOtherItem : public TNLNode {
    NL_OBJECT(TOtherItem, TNLNode)
public:
    using TNLNode::TNLNode;
};

using TItemList = TNLListNode<TItem>;

/// A list of lists, to move lists within a list.
using TGroupList = TNLListNode<TItemList>;
using TAnyList = TNLListNode<TNLCustomNode>;

/// Stores what it is given and leaves parents alone.
class TLinkItems : public TNLListNode<TItem> {
    NL_OBJECT(TLinkItems, TNLListNode<TItem>)
public:
    using TNLListNode<TItem>::TNLListNode;
    // With true, a child that already has a parent keeps it; a child without one still gets this
    // list as its parent, as the link list test shows.
    bool IsLinkList() const override { return true; }
};

/// Counts the calls of its SetState slot, which a subclass may use to pass a state on.
class TStateItems : public TNLListNode<TItem> {
    NL_OBJECT(TStateItems, TNLListNode<TItem>)
public:
    using TNLListNode<TItem>::TNLListNode;
    using TNLCustomObject::SetState;
    // Declaring this overload would hide the inherited one that takes a TNLObjectState; the using
    // declaration above keeps both callable.
    void SetState(int index, bool on) override
    {
        ++StateCalls;
        TNLListNode<TItem>::SetState(index, on);
    }
    int StateCalls = 0;
};

class TNoChildList : public TNLListNode<TItem> {
    NL_OBJECT(TNoChildList, TNLListNode<TItem>)
public:
    using TNLListNode<TItem>::TNLListNode;
    // Without a default class the list cannot make a child by itself: Add() without arguments
    // fails an assertion and the list stays empty.
    const TypeInfo* DefaultChildClass() const override { return nullptr; }
};

// The second argument becomes the prefix of the qualified name, as in "ListSample.TItem"; the
// registry test at the end depends on that spelling.
NL_REGISTER_CLASS(TItem, "ListSample") {}
NL_REGISTER_CLASS(TSubItem, "ListSample") {}
NL_REGISTER_CLASS(TOtherItem, "ListSample") {}
NL_REGISTER_CLASS(TLinkItems, "ListSample") {}
NL_REGISTER_CLASS(TNoChildList, "ListSample") {}
NL_REGISTER_CLASS(TStateItems, "ListSample") {}

void RegisterListSamples()
{
    kp7test::RegisterSamplePhase<TItemList, TSubItem, TOtherItem, TGroupList, TLinkItems, TNoChildList,
                                 TStateItems, TAnyList>(u"ListSample");
}

} // namespace nlib::listsample

// One line for each element type of the three list aliases above; the subclasses of the TItem list
// share the first.
NL_INSTANTIATE_LIST_NODE(nlib::listsample::TItem)
NL_INSTANTIATE_LIST_NODE(nlib::listsample::TItemList)
NL_INSTANTIATE_LIST_NODE(nlib::TNLCustomNode)

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnllistnodetest {

namespace {

using namespace nlib;
using namespace nlib::listsample;

// Leaves out the signal's string argument, so comparisons cover sender, mode and index. The sender
// is compared as an address and is not dereferenced.
struct TNote {
    TNLCustomObject* Sender;
    TNLChangeMode Mode;
    int32_t Index;
    friend bool operator==(const TNote&, const TNote&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of TNote;
// otherwise a failed comparison would print raw bytes.
void PrintTo(const TNote& n, std::ostream* os)
{
    *os << "{" << n.Sender << ", mode " << int(n.Mode) << ", index " << n.Index << "}";
}

class TListener : public TNLCustomObject {
public:
    std::vector<TNote> Notes;
    void Handle(TNLCustomObject* sender, TNLChangeMode mode, int32_t index, const QString&)
    {
        Notes.push_back({sender, mode, index});
    }
};

// GoogleTest builds a new fixture for each test, so the listener starts empty per test, but not
// per case of a loop inside a test.
class TNLListNodeTest : public ::testing::Test {
protected:
    /// Children named by the letters of `names`.
    static void Fill(TItemList& list, const QString& names)
    {
        for (QChar c : names)
            list.Add(QString(c));
    }
    // Joins the names without a separator, so the result shows the order clearly just for
    // one-letter names. Taking the base node type lets it read a list of lists too.
    static QString Names(const TNLCustomNode& list)
    {
        QString s;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            s += list.GetItem(i)->GetName();
        return s;
    }
    // Several objects may be connected to the one listener; the sender in each note tells them
    // apart. Connecting after Fill keeps the filling out of the notes.
    void Listen(TNLCustomObject& object) { object.ChangeSignal().Connect(&listener, &TListener::Handle); }

    TListener listener;
};

TEST_F(TNLListNodeTest, InsertClampsTheIndexAndRunsTheChildHooksAroundTheStore)
{
    struct Case {
        int32_t index;
        QString expected; // X marks the new child
        int32_t reported;
    };
    // With three children, -5 is raised to 0 and 6 is lowered to 3, the end. The notification must
    // carry the index actually used, so the case for 6 reports 3.
    const Case cases[] = {{-5, u"XABC"_s, 0}, {0, u"XABC"_s, 0}, {2, u"ABXC"_s, 2}, {3, u"ABCX"_s, 3}, {6, u"ABCX"_s, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        TItemList list;
        Fill(list, u"ABC"_s);
        Listen(list);
        // Drops the notes of the previous case, which the shared listener still holds.
        listener.Notes.clear();
        auto* child = new TItem;
        child->SetName(u"X"_s);
        EXPECT_EQ(list.Insert(c.index, child), child);
        EXPECT_EQ(Names(list), c.expected);
        EXPECT_EQ(child->Parent(), &list);
        EXPECT_EQ(child->Events, (QStringList{u"before"_s, u"after"_s}));
        EXPECT_EQ(listener.Notes, (std::vector<TNote>{{&list, TNLChangeMode::cmInsert, c.reported}}));
    }
}

/// Raises from its change handler on every insert.
class TInsertRaiser : public TNLCustomObject {
public:
    // The exception leaves through the signal and the list's insert, and so reaches the caller of
    // the list operation.
    void Handle(TNLCustomObject*, TNLChangeMode mode, int32_t, const QString&)
    {
        if (mode == TNLChangeMode::cmInsert)
            throw Exception(u"observer failed"_s);
    }
};

TEST_F(TNLListNodeTest, AChildMadeByTheListStaysInItWhenAnObserverFailsOnItsInsert)
{
    struct Case {
        const char* name;
        std::function<void(TItemList&)> op;
        const TypeInfo* cls;
    };
    // Each case makes the child through another overload, since each has to leave it in the list
    // when the observer raises. In the last case the insert comes before the naming, so the name
    // is not checked.
    const Case cases[] = {
        {"default child", [](TItemList& l) { l.Add(); }, &TypeOf<TItem>()},
        {"by class", [](TItemList& l) { l.Insert(0, &TypeOf<TSubItem>()); }, &TypeOf<TSubItem>()},
        {"by name", [](TItemList& l) { l.Add(u"N"_s); }, &TypeOf<TItem>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TItemList list;
        TInsertRaiser raiser;
        list.ChangeSignal().Connect(&raiser, &TInsertRaiser::Handle);
        EXPECT_THROW(c.op(list), Exception);
        // the list holds the child and frees it once, with itself
        ASSERT_EQ(list.GetCount(), 1);
        // Compares the address of the type record, so a TSubItem would not pass for a TItem.
        EXPECT_EQ(&list.GetItem(0)->ClassType(), c.cls);
        EXPECT_EQ(list.GetItem(0)->Parent(), &list);
    }
}

TEST_F(TNLListNodeTest, EveryOperationMarksTheListAndNotifiesAtOnceInsideABracket)
{
    using S = TNLObjectState;
    // The starting point of each case: both parts valid, neither changed. Any difference
    // afterwards comes from the operation.
    const TNLObjectStates valid{S::osSelfValid, S::osChildsValid};
    struct Case {
        const char* name;
        std::function<void(TItemList&)> op;
        TNLChangeMode mode;
        int32_t index;
        TNLObjectStates marks; // of the four valid/changed states after the operation
    };
    // Adding, deleting or removing a child clears both valid marks and sets both changed marks.
    // Exchange and Sort merely reorder, so the children stay valid and just the list itself counts
    // as changed. Exchange(0, 2) reports its second index, 2; Sort concerns no single child and
    // reports -1. Remove hands the child to the caller, hence the delete.
    const Case cases[] = {
        {"add", [](TItemList& l) { l.Add(); }, TNLChangeMode::cmInsert, 3, {S::osSelfChanged, S::osChildsChanged}},
        {"delete", [](TItemList& l) { l.Delete(1); }, TNLChangeMode::cmDelete, 1, {S::osSelfChanged, S::osChildsChanged}},
        {"remove", [](TItemList& l) { delete l.Remove(2); }, TNLChangeMode::cmRemove, 2, {S::osSelfChanged, S::osChildsChanged}},
        {"exchange", [](TItemList& l) { l.Exchange(0, 2); }, TNLChangeMode::cmMove, 2, {S::osChildsValid, S::osSelfChanged}},
        {"sort", [](TItemList& l) { l.Sort(); }, TNLChangeMode::cmMove, -1, {S::osChildsValid, S::osSelfChanged}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TStateItems list;
        Fill(list, u"CBA"_s);
        for (S s : {S::osSelfValid, S::osChildsValid, S::osSelfChanged, S::osChildsChanged})
            list.SetState(s, valid.Contains(s));
        // Opened before the listener is connected, so the bracket's own notification is not
        // recorded. A list that held back its notes until EndUpdate would fail the size check
        // below.
        list.BeginUpdate();
        Listen(list);
        listener.Notes.clear();
        // Setting up the states above may have gone through the slot, so the count starts again
        // here.
        list.StateCalls = 0;
        c.op(list);
        EXPECT_EQ(list.StateCalls, 0) << "the marks are written to the states, past the SetState slot";
        ASSERT_EQ(listener.Notes.size(), 1u);
        EXPECT_EQ(listener.Notes[0].Mode, c.mode);
        EXPECT_EQ(listener.Notes[0].Index, c.index);
        // Goes through all four states, so a mark left over fails just as a missing one does.
        for (S s : {S::osSelfValid, S::osChildsValid, S::osSelfChanged, S::osChildsChanged})
            EXPECT_EQ(list.GetState(s), c.marks.Contains(s)) << int(s);
        list.EndUpdate();
    }
}

TEST_F(TNLListNodeTest, DeleteRemoveAndExchangeRefuseIndexesOutsideTheList)
{
    struct Case {
        const char* name;
        std::function<void(TItemList&)> op;
        QString message;
    };
    // Five children make 0 to 4 valid, so 5 is the first index refused at the upper end.
    // Exchange(1, 5) shows that the second index is checked too. A node that is not a child is
    // looked up as -1 and gives the same message as Delete(-1).
    const Case cases[] = {
        {"delete -1", [](TItemList& l) { l.Delete(-1); }, u"Invalid Index -1<0"_s},
        {"delete 5", [](TItemList& l) { l.Delete(5); }, u"Invalid Index 5>=5"_s},
        {"remove 7", [](TItemList& l) { l.Remove(7); }, u"Invalid Index 7>=5"_s},
        {"exchange", [](TItemList& l) { l.Exchange(1, 5); }, u"Invalid Index 5>=5"_s},
        {"not a child", [](TItemList& l) { TItem stranger; l.Delete(&stranger); }, u"Invalid Index -1<0"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TItemList list;
        Fill(list, u"ABCDE"_s);
        Listen(list);
        listener.Notes.clear();
        // The EListError handler stands first, so that such an error counts as a failure even
        // though the general handler might also accept it.
        try {
            c.op(list);
            ADD_FAILURE() << "no error";
        } catch (const EListError&) {
            ADD_FAILURE() << "the list's own index error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        // A refused operation must leave no trace: same order, no notification.
        EXPECT_EQ(Names(list), u"ABCDE"_s);
        EXPECT_TRUE(listener.Notes.empty());
    }
    TItemList list;
    // Reading differs from editing here: GetItem raises the list's own index error, which the
    // edits above must not.
    EXPECT_THROW(list.GetItem(0), EListError);
}

TEST_F(TNLListNodeTest, DeleteKeepsTheOrderAndRemoveHandsTheChildBack)
{
    TItemList list;
    Fill(list, u"ABCDE"_s);
    list.Delete(2);
    EXPECT_EQ(Names(list), u"ABDE"_s);
    // Remove gives up ownership, so the caller has to free the child. GetItem(0) is A, because
    // Delete(2) took out C before.
    std::unique_ptr<TNLCustomNode> removed(list.Remove(list.GetItem(0)));
    EXPECT_EQ(removed->GetName(), u"A"_s);
    EXPECT_EQ(removed->Parent(), nullptr);
    EXPECT_EQ(Names(list), u"BDE"_s);
    // the list is freed before the removed child: a double free would show under the sanitizer
}

TEST_F(TNLListNodeTest, DeleteAllSendsOneDeletePerChildFromTheLastInsideOneBracket)
{
    // Runs once without and once within an open bracket, because only the outermost bracket sends
    // begin and end notes.
    for (bool outer : {false, true}) {
        SCOPED_TRACE(outer);
        TItemList list;
        Fill(list, u"ABC"_s);
        if (outer)
            list.BeginUpdate();
        Listen(list);
        listener.Notes.clear();
        list.DeleteAll();
        std::vector<TNote> expected;
        if (!outer)
            expected.push_back({&list, TNLChangeMode::cmBeginUpdate, -1});
        // Deleting from the end keeps the indexes of the remaining children unchanged, so three
        // children report 2, 1, 0.
        for (int32_t i : {2, 1, 0})
            expected.push_back({&list, TNLChangeMode::cmDelete, i});
        if (!outer)
            expected.push_back({&list, TNLChangeMode::cmEndUpdate, -1});
        EXPECT_EQ(listener.Notes, expected);
        EXPECT_EQ(list.GetCount(), 0);
        // DeleteAll must restore the nesting depth it found: 0 on its own, 1 inside the outer
        // bracket.
        EXPECT_EQ(list.UpdateCount(), outer ? 1 : 0);
        listener.Notes.clear();
        list.DeleteAll(); // empty: no bracket either
        EXPECT_TRUE(listener.Notes.empty());
        if (outer)
            list.EndUpdate();
    }
}

TEST_F(TNLListNodeTest, ListMoveShiftsTheChildrenBetween)
{
    struct Case {
        int32_t from, to;
        QString expected;
    };
    // The target is the index the child has afterwards. For 4 to 1, E lands at 1 and B, C, D move
    // up by one; for 1 to 4, B lands at the end and C, D, E move down by one.
    const Case cases[] = {{4, 1, u"AEBCD"_s}, {1, 4, u"ACDEB"_s}, {0, 4, u"BCDEA"_s}, {4, 0, u"EABCD"_s}, {2, 2, u"ABCDE"_s}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << "->" << c.to);
        TItemList list;
        Fill(list, u"ABCDE"_s);
        list.ListMove(c.from, c.to);
        EXPECT_EQ(Names(list), c.expected);
    }
}

TEST_F(TNLListNodeTest, MoveToMovesAPlainChildAndExchangesAListChild)
{
    // a plain node in a list moves; the children between shift
    TItemList items;
    Fill(items, u"ABCD"_s);
    TNLCustomNode* a = items.GetItem(0);
    Listen(items);
    a->MoveTo(3);
    EXPECT_EQ(Names(items), u"BCDA"_s);
    // The moved child is the sender, not the list, and the index is its new place.
    EXPECT_EQ(listener.Notes, (std::vector<TNote>{{a, TNLChangeMode::cmMove, 3}}));

    // a list in a list trades places with the node at the target
    TGroupList groups;
    for (QChar c : u"ABCD"_s)
        groups.Add(QString(c));
    TItemList* first = groups.GetListItem(0);
    listener.Notes.clear();
    Listen(groups);
    first->MoveTo(3);
    // A and D trade places while B and C stay, where a shifting move would have given BCDA. One
    // note covers the swap.
    EXPECT_EQ(Names(groups), u"DBCA"_s);
    EXPECT_EQ(listener.Notes, (std::vector<TNote>{{first, TNLChangeMode::cmMove, 3}}));
    // The list is now at index 3, so moving up swaps it with C at index 2.
    first->MoveUp();
    EXPECT_EQ(Names(groups), u"DBAC"_s);

    struct Case {
        int32_t index;
        QString message;
    };
    for (const Case& c : {Case{-1, u"Invalid Index -1<0"_s}, Case{4, u"Invalid Index 4>=4"_s}}) {
        SCOPED_TRACE(c.index);
        // Both parents hold four nodes, so one message fits both kinds of child. The cast gives
        // the two pointers a common type for the braced list.
        for (TNLCustomNode* node : {static_cast<TNLCustomNode*>(first), items.GetItem(0)}) {
            try {
                node->MoveTo(c.index);
                ADD_FAILURE() << "no error";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), c.message);
            }
        }
    }
    // Without a parent there is nothing to move within, so even index 0 is an error.
    TItemList orphan;
    EXPECT_THROW(orphan.MoveTo(0), Exception);
}

TEST_F(TNLListNodeTest, SortOrdersByNameIgnoringCaseWithOneNotification)
{
    TItemList list;
    Fill(list, u"bAc"_s);
    Listen(list);
    list.Sort();
    EXPECT_EQ(Names(list), u"Abc"_s);
    EXPECT_EQ(listener.Notes, (std::vector<TNote>{{&list, TNLChangeMode::cmMove, -1}}));

    TItemList single;
    Fill(single, u"A"_s);
    Listen(single);
    // The note of the first sort is still held by the listener and would spoil the check for
    // silence.
    listener.Notes.clear();
    single.Sort();
    single.SortList([](TNLCustomNode*, TNLCustomNode*) { return 0; });
    EXPECT_TRUE(listener.Notes.empty());
}

TEST_F(TNLListNodeTest, SortComparesNamesFoldedToUpperCase)
{
    // The signs between "Z" and "a" ("[", "_", "`") sort after every letter; digits before.
    struct Case {
        QStringList names;
        QStringList sorted;
    };
    // Folding direction decides the first case: "_" (95) follows "B" (66) but precedes "b" (98),
    // so folding to lower case would put "Rohr_1" first. In the second case "z" comes before "Z1",
    // because equal beginnings put the shorter name first.
    const Case cases[] = {
        {{u"Rohr_1"_s, u"rohrb"_s, u"RohrA"_s}, {u"RohrA"_s, u"rohrb"_s, u"Rohr_1"_s}},
        {{u"_"_s, u"z"_s, u"Z1"_s, u"a"_s}, {u"a"_s, u"z"_s, u"Z1"_s, u"_"_s}},
        {{u"`x"_s, u"bx"_s, u"[x"_s, u"Ax"_s, u"9"_s}, {u"9"_s, u"Ax"_s, u"bx"_s, u"[x"_s, u"`x"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names.join(u' ').toStdString());
        TItemList list;
        for (const QString& s : c.names)
            list.Add(s);
        list.Sort();
        QStringList result;
        // Names would run these longer names together, so they are collected one by one.
        for (int32_t i = 0; i < list.GetCount(); ++i)
            result.append(list.GetItem(i)->GetName());
        EXPECT_EQ(result, c.sorted);
    }
}

TEST_F(TNLListNodeTest, SortListNotifiesEverySwapWithTheSwappedChildAsSender)
{
    TItemList list;
    Fill(list, u"bAc"_s);
    TNLCustomNode* b = list.GetItem(0);
    Listen(list);
    // The caller's comparison alone decides the order here; a negative result puts the first node
    // in front.
    list.SortList([](TNLCustomNode* x, TNLCustomNode* y) { return QString::compare(x->GetName(), y->GetName(), Qt::CaseInsensitive); });
    EXPECT_EQ(Names(list), u"Abc"_s);
    // one swap (b with A), then the closing notification
    const std::vector<TNote> expected = {{list.GetItem(0), TNLChangeMode::cmMove, 1}, {&list, TNLChangeMode::cmMove, -1}};
    EXPECT_EQ(listener.Notes, expected);
    // The same node object must be found at its new index; sorting rearranges children and does
    // not recreate them.
    EXPECT_EQ(list.GetItem(1), b);
}

TEST_F(TNLListNodeTest, BothSortsOrderLargerListsWithDuplicates)
{
    // The fixed seed gives the same names on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int n : {2, 3, 10, 97, 300}) {
        SCOPED_TRACE(n);
        QStringList names;
        // Names run from "000" to "049", so the lists of 97 and 300 must contain duplicates.
        // Padding makes text order agree with number order, and digits alone make case folding
        // irrelevant.
        for (int i = 0; i < n; ++i)
            names.append(QString::number(random() % 50).rightJustified(3, u'0'));
        QStringList sorted = names;
        sorted.sort();
        for (bool viaExchange : {false, true}) {
            TItemList list;
            for (const QString& s : names)
                list.Add(s);
            if (viaExchange)
                list.SortList([](TNLCustomNode* x, TNLCustomNode* y) { return QString::compare(x->GetName(), y->GetName()); });
            else
                list.Sort();
            QStringList result;
            for (int32_t i = 0; i < list.GetCount(); ++i)
                result.append(list.GetItem(i)->GetName());
            // Equal names cannot be told apart here, so the order among duplicates is left open.
            EXPECT_EQ(result, sorted) << (viaExchange ? "SortList" : "Sort");
        }
    }
}

TEST_F(TNLListNodeTest, OwningListRefusesAWrongClassAndTakesAChildFromItsOldList)
{
    TItemList list;
    Fill(list, u"AB"_s);
    Listen(list);

    // Lives on the stack, so a list that took it in spite of the error would try to free it.
    TOtherItem other;
    EXPECT_THROW(list.Add(&other), Exception);
    EXPECT_EQ(other.Parent(), nullptr);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_TRUE(listener.Notes.empty());

    // a child of another list moves over: its old list reports the removal
    TItemList old;
    TItem* moved = old.Add(u"X"_s);
    // A second listener keeps the old list's notes apart from those of the new one.
    TListener oldListener;
    old.ChangeSignal().Connect(&oldListener, &TListener::Handle);
    EXPECT_EQ(list.Insert(1, moved), moved);
    EXPECT_EQ(old.GetCount(), 0);
    EXPECT_EQ(oldListener.Notes, (std::vector<TNote>{{&old, TNLChangeMode::cmRemove, 0}}));
    EXPECT_EQ(moved->Parent(), &list);
    EXPECT_EQ(Names(list), u"AXB"_s);

    // inserted again into the same list: moved, never held twice
    list.Add(moved);
    EXPECT_EQ(Names(list), u"ABX"_s);

    // a subclass is a valid child
    TItem* sub = list.Add(new TSubItem);
    EXPECT_EQ(list.GetListItem(3), sub);

    // a list cannot become a child of itself or of its own descendant
    TAnyList tree;
    TNLCustomNode* inner = tree.Add(new TAnyList);
    EXPECT_THROW(tree.Add(&tree), Exception);
    EXPECT_THROW(static_cast<TAnyList*>(inner)->Add(&tree), Exception);
    EXPECT_EQ(tree.Parent(), nullptr);
    EXPECT_EQ(tree.GetCount(), 1);
}

TEST_F(TNLListNodeTest, LinkListStoresChildrenWhereTheyAre)
{
    TItemList owner;
    TItem* held = owner.Add(u"A"_s);
    TLinkItems links;
    TOtherItem other;
    // The held child has a parent and keeps it, while the other one has none and is given the link
    // list.
    links.Add(held);
    links.Add(&other); // asked, not refused
    EXPECT_EQ(held->Parent(), &owner);
    EXPECT_EQ(other.Parent(), &links);
    EXPECT_EQ(owner.GetCount(), 1);
    EXPECT_EQ(links.GetListItem(0), held);
    EXPECT_EQ(links.GetListItem(1), nullptr); // not a TItem
    // Taken from the end, so the held child is still at index 0 for the second call. Remove frees
    // neither, which matters because one is on the stack and the other belongs to the owner list.
    links.Remove(1);
    links.Remove(0);
    held->SetParent(&owner); // Remove cleared it; the owner still holds the child
}

TEST_F(TNLListNodeTest, ChildrenAreCreatedSetUpAndNamedAsTheListRequests)
{
    TItemList list;
    Listen(list);
    TItem* named = list.Add(u"N"_s);
    EXPECT_EQ(named->SetupCalls, 1);
    EXPECT_EQ(named->Parent(), &list);
    // the name is set after the insert and bubbles up as cmValue
    ASSERT_EQ(listener.Notes.size(), 2u);
    EXPECT_EQ(listener.Notes[0], (TNote{&list, TNLChangeMode::cmInsert, 0}));
    EXPECT_EQ(listener.Notes[1], (TNote{named, TNLChangeMode::cmValue, -1}));

    // The requested class decides what is created, not the list's element class.
    EXPECT_NE(dynamic_cast<TSubItem*>(list.Add(&TSubItem::StaticType())), nullptr);
    listener.Notes.clear();
    // Asking for an unsuitable class gives null without a notification, whereas adding a finished
    // node of that class raises an exception.
    EXPECT_EQ(list.Add(&TOtherItem::StaticType()), nullptr);
    EXPECT_EQ(list.Add(static_cast<const TypeInfo*>(nullptr)), nullptr);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_TRUE(listener.Notes.empty());

    TNoChildList none;
    try {
        none.Add();
        ADD_FAILURE() << "no error";
    } catch (const EAssertionFailed& e) {
        // The text is compared word for word, so a change to the library's assertion message must
        // be made here too.
        EXPECT_EQ(e.Message(), u"Assertion fehlgeschlagen"_s);
    }
    EXPECT_EQ(none.GetCount(), 0);

    // Two children are left, so 1 is the last valid index and 2 is just past the end.
    EXPECT_TRUE(list.CanDelete(1));
    EXPECT_FALSE(list.CanDelete(2));
    EXPECT_TRUE(list.CanDelete(named));
    EXPECT_FALSE(list.CanDelete(static_cast<const TNLCustomNode*>(nullptr)));
}

TEST_F(TNLListNodeTest, TypedEnumeratorReadsTheCountAfresh)
{
    TItemList list;
    Fill(list, u"AB"_s);
    QString seen;
    TNLNodeEnumerator<TItem> e = list.GetEnumerator();
    while (e.MoveNext()) {
        TItem* item = e.Current();
        seen += item->GetName();
        // Runs once, after the first child. An enumerator that had fixed the count at the start
        // would stop at "AB" and miss the new child.
        if (seen.size() == 1)
            list.Add(u"C"_s);
    }
    EXPECT_EQ(seen, u"ABC"_s);
}

TEST_F(TNLListNodeTest, ClearDeletesTheChildrenAndRegistryNamesTheInstances)
{
    TItemList list;
    Fill(list, u"AB"_s);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    // The name of the element class, with its own prefix, is part of the list's name, so lists of
    // different element types stay distinct in the registry. The chain leads from the typed list
    // over a typed base to the untyped TNLCustomListNode.
    EXPECT_EQ(TItemList::StaticType().QualifiedName(), u"NLib5Classes.TNLListNode<ListSample.TItem>"_s);
    EXPECT_EQ(TItemList::StaticType().Parent()->QualifiedName(), u"NLib5Classes.TNLCustomListNode<ListSample.TItem>"_s);
    EXPECT_EQ(TItemList::StaticType().Parent()->Parent(), &TNLCustomListNode::StaticType());
    // Created without a parent, so no list owns the instance and the unique_ptr has to free it.
    std::unique_ptr<TObject> created(TItemList::StaticType().CreateWithParent(nullptr));
    EXPECT_NE(dynamic_cast<TItemList*>(created.get()), nullptr);
}

} // namespace

} // namespace tnllistnodetest
