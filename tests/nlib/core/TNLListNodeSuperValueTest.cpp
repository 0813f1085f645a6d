/*
 * Tests a list value that keeps two child lists, a committed one and a prepared one used while an
 * update is open. The tests change the value between BeginUpdate and EndUpdate, where a rule may
 * raise a warning and the attached dialog then decides whether the change is committed. List and
 * Count show the prepared side during an update and the committed side after it, so checks before
 * and after EndUpdate read different lists. Later tests cover storing, disabled values and the
 * values inside the children.
 */
#include "BinStreamTestUtils.h"
#include "TypedValueSample.h"

#include "nlib/core/TNLCustomListNode.h"

#include <algorithm>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tnllistnodesupervaluetest {

using namespace nlib::test;
using namespace nlib::typedsample;

namespace {

class ListValueTest : public TypedValueFixture {
protected:
    TNLListNodeSuperValue& Value() { return *root.Abgaenge(); }
    // Joins the names in list order, so one comparison covers the members, their number and their
    // order; an empty list gives an empty string.
    static QString Names(const TNLCustomListNode* list)
    {
        QStringList names;
        for (int32_t i = 0; i < list->GetCount(); ++i)
            names << list->GetItem(i)->Name();
        return names.join(u' ');
    }
    /// Three committed chambers A, B, C.
    void Fill()
    {
        // Expects an empty list, since it adds to what is there. If a rule and the dialog are
        // already in place, the dialog must be set to accept, or the three children are dropped. A
        // failed ASSERT leaves only Fill, not the calling test.
        TNLSuperValue::BeginUpdate(&root);
        for (const QString& name : {u"A"_s, u"B"_s, u"C"_s})
            Value().Add()->SetName(name);
        TNLSuperValue::EndUpdate();
        ASSERT_EQ(Names(Value().CurrentList()), u"A B C"_s);
    }
};

TEST_F(ListValueTest, AChildAddedInAnUpdateJoinsTheCommittedListOnlyWhenTakenOver)
{
    Fill();
    root.Rules[&Value()] = [](TNLSuperValue& self, bool& valid) {
        self.Warning(u"Abgang geändert"_s);
        valid = true;
    };
    dialog.Attach();
    for (bool takeOver : {false, true}) {
        SCOPED_TRACE(takeOver ? "taken over" : "rejected");
        dialog.TakeOver = takeOver;
        TNLSuperValue::BeginUpdate(&root);
        auto* added = dynamic_cast<TKammer*>(Value().Add());
        ASSERT_NE(added, nullptr);
        added->SetName(u"D"_s);
        EXPECT_TRUE(added->Anzahl()->IsPrepare()) << "the new child is prepared as changed";
        // Count follows the prepared list during the update: three shared children and the new
        // one.
        EXPECT_EQ(Value().Count(), 4);
        EXPECT_EQ(Names(Value().CurrentList()), u"A B C"_s);
        EXPECT_EQ(Value().List()->GetItem(0), Value().CurrentList()->GetItem(0)) << "shared, not copied";
        EXPECT_EQ(Value().CurrentList()->GetItem(0)->Parent(), Value().List()) << "the prepared list's while it runs";
        TNLSuperValue::EndUpdate();
        EXPECT_EQ(Names(Value().List()), takeOver ? u"A B C D"_s : u"A B C"_s);
        EXPECT_EQ(Value().PrepareList()->GetCount(), 0);
    }
}

// The prepared list holds the committed children themselves. Whether the change is taken or
// refused, the children that stay are the same objects, with the committed list as their parent;
// what the change deleted (taken) or added (refused) is freed, once (the leak and address checks
// of the test build see the rest), and the prepared list is empty again.
TEST_F(ListValueTest, ASharedListKeepsItsChildrenAndFreesOnlyWhatTheChangeTookOrMade)
{
    // Each case starts from A B C; taken is the list expected after a take-over, while a refusal
    // has to bring back A B C.
    const struct {
        const char* name;
        std::function<void(TNLListNodeSuperValue&)> change;
        QString taken;
    } cases[] = {
        {"insert", [](TNLListNodeSuperValue& v) { v.Insert(1)->SetName(u"X"_s); }, u"A X B C"_s},
        {"delete", [](TNLListNodeSuperValue& v) { v.Delete(1); }, u"A C"_s},
        {"insert, then delete it", [](TNLListNodeSuperValue& v) {
             // X lands at index 3, behind A B C, and is deleted there. The names end as they
             // began, but the value still counts as changed, so the dialog is asked and may
             // refuse.
             v.Add()->SetName(u"X"_s);
             v.Delete(3);
         }, u"A B C"_s},
        {"delete, then insert", [](TNLListNodeSuperValue& v) {
             v.Delete(0);
             v.Insert(0)->SetName(u"X"_s);
         }, u"X B C"_s},
        {"move", [](TNLListNodeSuperValue& v) { v.MoveDown(0); }, u"B A C"_s},
        {"delete all one by one", [](TNLListNodeSuperValue& v) {
             while (v.Count() > 0)
                 v.Delete(0);
         }, QString()},
        {"insert, then clear", [](TNLListNodeSuperValue& v) {
             v.Add()->SetName(u"X"_s);
             // Clear drops X, which this update made, along with the shared children, so Y stands
             // alone.
             v.Clear();
             v.Add()->SetName(u"Y"_s);
         }, u"Y"_s},
    };
    root.Rules[&Value()] = [](TNLSuperValue& self, bool& valid) {
        self.Warning(u"Abgang geändert"_s);
        valid = true;
    };
    dialog.Attach();
    for (const auto& c : cases)
        for (bool takeOver : {false, true}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(takeOver ? "taken over" : "refused");
            // Empties what the last pass left. The rule warns here too, so the dialog must accept
            // or the loop would never end. If the list is already empty, as after the taken
            // deletion of all children, TakeOver is still true from that pass and Fill is
            // accepted.
            while (Value().Count() > 0) {
                dialog.TakeOver = true;
                TNLSuperValue::BeginUpdate(&root);
                Value().Clear();
                TNLSuperValue::EndUpdate();
            }
            Fill();
            std::vector<TNLCustomNode*> before;
            for (int32_t i = 0; i < 3; ++i)
                before.push_back(Value().List()->GetItem(i));
            dialog.TakeOver = takeOver;
            TNLSuperValue::BeginUpdate(&root);
            c.change(Value());
            EXPECT_EQ(Names(Value().CurrentList()), u"A B C"_s) << "the committed list is not touched";
            EXPECT_EQ(TNLSuperValue::EndUpdate(), takeOver);
            TNLCustomListNode* list = Value().List();
            EXPECT_EQ(Names(list), takeOver ? c.taken : u"A B C"_s);
            EXPECT_EQ(Value().PrepareList()->GetCount(), 0);
            for (int32_t i = 0; i < list->GetCount(); ++i) {
                TNLCustomNode* child = list->GetItem(i);
                EXPECT_EQ(child->Parent(), list) << i;
                // Only addresses are compared, because a child deleted by a taken change may
                // already be freed. X and Y are made by the change itself and so are not expected
                // among the earlier children.
                const auto kept = std::find(before.begin(), before.end(), child);
                if (child->Name() != u"X"_s && child->Name() != u"Y"_s)
                    EXPECT_NE(kept, before.end()) << "a committed child is the same object: " << i;
            }
        }
}

// A committed child moved from a changed list into another list in an update stays in its
// committed list until the change is taken: it moves as a copy, so that each list frees only
// what is its own.
TEST_F(ListValueTest, AChildMovedToAnotherListLeavesItsOwnListOnlyWhenTaken)
{
    for (bool takeOver : {false, true}) {
        SCOPED_TRACE(takeOver ? "taken over" : "refused");
        while (Value().Count() > 0) {
            dialog.TakeOver = true;
            TNLSuperValue::BeginUpdate(&root);
            Value().Clear();
            TNLSuperValue::EndUpdate();
        }
        Fill();
        // V gets an update of its own, before the rule is set, so it is a committed child when B
        // is moved into its list.
        TNLSuperValue::BeginUpdate(&root);
        auto* v = dynamic_cast<TVerteiler*>(Value().Add(&TypeOf<TVerteiler>()));
        ASSERT_NE(v, nullptr);
        v->SetName(u"V"_s);
        TNLSuperValue::EndUpdate();
        ASSERT_EQ(Names(Value().List()), u"A B C V"_s);

        root.Rules[&Value()] = [](TNLSuperValue& self, bool& valid) {
            self.Warning(u"Abgang verschoben"_s);
            valid = true;
        };
        dialog.TakeOver = takeOver;
        dialog.Attach();
        TNLSuperValue::BeginUpdate(&root);
        TNLCustomNode* b = Value().List()->GetItem(1);
        // Swaps A and B to give B A C V, so the prepared list already differs from the committed
        // one when B leaves it.
        Value().MoveDown(0);
        ASSERT_EQ(Value().List()->GetItem(0), b);
        TNLCustomNode* moved = v->Abgaenge()->Add(b);
        ASSERT_NE(moved, nullptr);
        EXPECT_EQ(moved->Name(), u"B"_s);
        EXPECT_EQ(Names(Value().List()), u"A C V"_s);
        EXPECT_EQ(Names(Value().CurrentList()), u"A B C V"_s);
        EXPECT_EQ(TNLSuperValue::EndUpdate(), takeOver);
        // Removed so that emptying and refilling in the next pass raise no warning.
        root.Rules.erase(&Value());
        EXPECT_EQ(Names(Value().List()), takeOver ? u"A C V"_s : u"A B C V"_s);
        // V is one of the children that stay, so v can be used after either answer; a refusal
        // leaves its own list empty again.
        EXPECT_EQ(Names(v->Abgaenge()->List()), takeOver ? u"B"_s : QString());
        if (!takeOver)
            EXPECT_EQ(Value().List()->GetItem(1), b) << "the committed child stays where it was";
    }
}

TEST_F(ListValueTest, MovesOutsideTheListMoveNothingButStillChangeTheValue)
{
    Fill();
    // Valid indexes are 0 to 2. MoveUp(0), MoveDown(2), Exchange(0, 3) and Delete(-1) reach
    // outside and leave the order as it is, while MoveUp(2) swaps the last two and gives A C B.
    const struct {
        const char* name;
        std::function<void(TNLListNodeSuperValue&)> move;
        QString result;
    } cases[] = {
        {"move up the first", [](TNLListNodeSuperValue& v) { v.MoveUp(0); }, u"A B C"_s},
        {"move up the last", [](TNLListNodeSuperValue& v) { v.MoveUp(2); }, u"A C B"_s},
        {"move down the last", [](TNLListNodeSuperValue& v) { v.MoveDown(2); }, u"A B C"_s},
        {"move down the first", [](TNLListNodeSuperValue& v) { v.MoveDown(0); }, u"B A C"_s},
        {"exchange outside", [](TNLListNodeSuperValue& v) { v.Exchange(0, 3); }, u"A B C"_s},
        {"exchange", [](TNLListNodeSuperValue& v) { v.Exchange(0, 2); }, u"C B A"_s},
        {"delete outside", [](TNLListNodeSuperValue& v) { v.Delete(-1); }, u"A B C"_s},
        {"delete", [](TNLListNodeSuperValue& v) { v.Delete(1); }, u"A C"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TVerteiler node;
        for (const QString& name : {u"A"_s, u"B"_s, u"C"_s})
            node.Abgaenge()->Add()->SetName(name);
        // Set last, after the three additions, so that the false expected below comes from the
        // tested call alone.
        node.Abgaenge()->SetAutoMode(true);
        ASSERT_TRUE(node.Abgaenge()->AutoMode());
        c.move(*node.Abgaenge());
        EXPECT_EQ(Names(node.Abgaenge()->List()), c.result);
        EXPECT_TRUE(node.Abgaenge()->IsChanged());
        EXPECT_FALSE(node.Abgaenge()->AutoMode()) << "a user's change";
    }
}

TEST_F(ListValueTest, ClearReplacesTheChildrenWithoutCopyingThemFirst)
{
    Fill();
    TNLSuperValue::BeginUpdate(&root);
    Value().Clear();
    EXPECT_EQ(Value().Count(), 0);
    Value().Add()->SetName(u"X"_s);
    TNLSuperValue::EndUpdate();
    EXPECT_EQ(Names(Value().List()), u"X"_s);
}

TEST_F(ListValueTest, StoredValueRestoresBothLists)
{
    Fill();
    TNLSuperValue::BeginUpdate(&root);
    Value().Delete(0);
    // Saved while the update is open: after EndUpdate the prepared list would be empty and B C
    // could no longer be read back from it.
    const QByteArray bytes = SaveBytes(&Value());
    TNLSuperValue::EndUpdate();

    TVerteiler other;
    LoadBytes(bytes, other.Abgaenge());
    EXPECT_EQ(Names(other.Abgaenge()->PrepareList()), u"B C"_s);
    EXPECT_EQ(Names(other.Abgaenge()->CurrentList()), u"A B C"_s);
    EXPECT_EQ(other.Abgaenge()->CurrentList()->Parent(), &other);
}

TEST_F(ListValueTest, ANodeChangedInOneUpdateReadsBackWithOneListOfTheCommittedChildren)
{
    Fill();
    TNLSuperValue::BeginUpdate(&root);
    Value().Delete(1);
    Value().Add()->SetName(u"D"_s);
    ASSERT_TRUE(TNLSuperValue::EndUpdate());
    ASSERT_EQ(Names(Value().CurrentList()), u"A C D"_s);
    const QByteArray bytes = SaveBytes(&Value());

    TVerteiler other;
    LoadBytes(bytes, other.Abgaenge());
    TNLListNodeSuperValue* read = other.Abgaenge();
    ASSERT_NE(read->CurrentList(), nullptr);
    ASSERT_NE(read->PrepareList(), nullptr);
    EXPECT_NE(read->PrepareList(), read->CurrentList()) << "each slot holds a list of its own";
    EXPECT_EQ(read->PrepareList()->GetCount(), 0);
    EXPECT_EQ(Names(read->List()), u"A C D"_s);
    EXPECT_EQ(read->CurrentList()->Parent(), &other);
    // Saving what was read gives the same bytes, so the round trip neither loses nor adds stored
    // data.
    EXPECT_EQ(SaveBytes(read), bytes);
}

} // namespace

namespace {

/// A value that its callback disabled refuses changes from outside the validation: nothing
/// is made or changed, and no update stays open.
TEST_F(ListValueTest, DisabledValuesRefuseChangesFromOutside)
{
    for (TNLSuperValue* v : std::initializer_list<TNLSuperValue*>{root.Abgaenge(), root.Kammern(), root.Berechnung(), root.Anzahl()})
        root.Rules[v] = [](TNLSuperValue& self, bool& valid) {
            self.SetEnabled(false);
            valid = true;
        };
    // Runs the rules, which is what disables the four values; without it they would still accept
    // the changes below.
    Handler().UpdateAll(&root);
    // Counted after the update, so that the comparison below covers the refused action alone. The
    // new TRechnung raises the count by one, and refusing it must bring the count back.
    const int alive = TRechnung::Alive;
    EXPECT_EQ(root.Abgaenge()->Add(), nullptr);
    EXPECT_EQ(root.Kammern()->Add(1, u"K1"_s), nullptr);
    EXPECT_EQ(root.Kammern()->Insert(0, 1, u"K1"_s), nullptr);
    root.Kammern()->Clear();
    root.Berechnung()->SetAction(new TRechnung(&root));
    root.Anzahl()->SetTypedValue(3);
    EXPECT_EQ(TRechnung::Alive, alive) << "a refused action is freed";
    EXPECT_EQ(root.Abgaenge()->Count(), 0);
    EXPECT_EQ(root.Kammern()->Count(), 0);
    EXPECT_EQ(root.Anzahl()->TypedValue(), 0);
    EXPECT_FALSE(Handler().IsLocked());
}

/// The list is no child of its owner, so its chambers reach the passes, the commit and the
/// rollback only through the list value: each chamber's value must be validated with the
/// update and then taken over or set back, whether the list itself changed or not.
TEST_F(ListValueTest, ChildrenOfAListOutsideTheOwnersChildrenAreValidatedAndTakenOverOrSetBack)
{
    Fill();
    struct Case {
        const char* name;
        bool addChild; ///< change a child added in the update, else the committed child B
        bool takeOver;
        int32_t set;
        int32_t expected; ///< the chamber's committed count afterwards
    };
    // The order matters: the second case expects the 7 that the first one committed.
    const Case cases[] = {
        {"committed child, taken over", false, true, 7, 7},
        {"committed child, rejected", false, false, 9, 7},
        {"added child, taken over", true, true, 5, 5},
    };
    dialog.Attach();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.TakeOver = c.takeOver;
        dialog.Seen.clear();
        TNLSuperValue::BeginUpdate(&root);
        auto* kammer = dynamic_cast<TKammer*>(c.addChild ? Value().Add() : Value().List()->GetItem(1));
        ASSERT_NE(kammer, nullptr);
        kammer->SetName(u"K"_s);
        kammer->Rules[kammer->Anzahl()] = [](TNLSuperValue& self, bool& valid) {
            self.Warning(u"Anzahl geprüft"_s);
            valid = true;
        };
        kammer->Anzahl()->SetTypedValue(c.set);
        TNLSuperValue::EndUpdate();
        EXPECT_EQ(dialog.Seen, QStringList{QString::fromUtf8("msWarning|Anzahl geprüft")}) << "validated";
        // An added child is last, at 4 - 1 = 3 in the third case. A refused one would no longer be
        // in the list, so the look-up then falls back to index 1.
        const int32_t index = c.addChild ? Value().Count() - 1 : 1;
        auto* after = dynamic_cast<TKammer*>(Value().List()->GetItem(c.takeOver ? index : 1));
        ASSERT_NE(after, nullptr);
        EXPECT_FALSE(after->Anzahl()->IsUpdating());
        EXPECT_EQ(after->Anzahl()->TypedCurrentValue(), c.expected);
        // This value has both sides equal after an update, unlike the list, whose prepared side is
        // emptied.
        EXPECT_EQ(after->Anzahl()->TypedPrepareValue(), c.expected) << "taken over or set back";
        EXPECT_EQ(after->Anzahl()->TypedValue(), c.expected);
        // Left in place, the rule on the second chamber could add its text to a later case.
        after->Rules.clear();
        EXPECT_FALSE(Handler().IsLocked());
    }
    // The first K is the former B, renamed in the first case, and the last K is the child added in
    // the third.
    EXPECT_EQ(Names(Value().List()), u"A K C K"_s);
}

/// A full update works on a copy of the list, so the committed chambers take no part in it: a
/// rejection must leave their update states as the last take-over left them.
TEST_F(ListValueTest, RejectedFullUpdateLeavesTheCommittedChildrenAsTheyWere)
{
    Fill();
    auto* b = dynamic_cast<TKammer*>(Value().List()->GetItem(1));
    ASSERT_NE(b, nullptr);
    // Committed before the rule exists, so the dialog is not asked. It leaves b marked as changed
    // by the user, a state that a refused update must not disturb.
    b->Anzahl()->SetTypedValue(4);
    ASSERT_TRUE(b->Anzahl()->IsUserChanged());
    const TNLSVUpdateStates before = b->Anzahl()->UpdateStates();
    root.Rules[&Value()] = [](TNLSuperValue& self, bool& valid) {
        self.Warning(u"Abgang geändert"_s);
        valid = true;
    };
    dialog.TakeOver = false;
    dialog.Attach();
    // No value is changed beforehand, yet the full update still runs the rule; its warning is
    // refused by the dialog, and false comes back.
    EXPECT_FALSE(TNLSuperValue::UpdateAll(&root));
    ASSERT_EQ(Value().List()->GetItem(1), b) << "the committed list stays";
    EXPECT_EQ(b->Anzahl()->UpdateStates(), before);
    EXPECT_EQ(b->Anzahl()->TypedValue(), 4);
}

} // namespace

} // namespace tnllistnodesupervaluetest
