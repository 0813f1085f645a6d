/*
 * Runs the owner inspector dialog without a user and compares its tree, its two pages and its
 * commands with a small document whose links are known. A subclass replaces the modal step by a
 * callback, so checks that need a filled tree stand in the script given to Run. The fixture
 * creates the links first; their numbers come back in the Ref column and on the dependent page.
 * The delete tests add two parts, one linked and one not, and take the user's answers from the
 * recording UI.
 */
#include "InspectorSample.h"

#include "nlib/app/TNLRecordingUI.h"
#include "nlib/core/TNLOwnerSegment.h"
#include "nlib/ui/TdlgOwnerInspector.h"
#include "nlib/ui/TfrmObjectInspector.h"

#include <QAction>
#include <QTabWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tdlgownerinspectortest {

using namespace nlib::inspectsample;

namespace {

/// The dialog with its modal step replaced by a script run while it is shown.
class TScriptedOwnerInspector : public TdlgOwnerInspector {
public:
    std::function<void()> Script;

protected:
    // Runs no event loop: the script is called while the dialog is shown, and the dialog closes as
    // if cancelled once it returns.
    int ExecModal() override
    {
        show();
        // Calling an empty std::function would throw, so a dialog without a script is just shown
        // and hidden.
        if (Script)
            Script();
        hide();
        return mrCancel;
    }
};

/// Two segments of three objects each: the first target is linked twice from the second
/// target and once from the third, every other object once from a holder's list.
class OwnerInspectorTest : public ::testing::Test {
protected:
    OwnerInspectorTest()
    {
        for (int i = 0; i < 3; ++i) {
            targets[i] = new TTarget(&doc);
            targets[i]->SetName(u"T"_qs + QString::number(i));
            others[i] = new TOtherTarget(&doc);
            others[i]->SetName(u"O"_qs + QString::number(i));
        }
        // The first target gets its links before the two others enter the list below, the same
        // order as the IDs 1, 2 and 3 the tree test expects.
        targets[1]->First().SetTypedObject(targets[0]);
        targets[1]->Second().SetTypedObject(targets[0]);
        targets[2]->First().SetTypedObject(targets[0]);
        for (int i = 0; i < 3; ++i) {
            // The first target is left out because its three field links are its whole count; an
            // entry in the list would make it 4.
            if (i > 0)
                doc.HolderB().List().Add(targets[i]);
            doc.HolderB().List().Add(others[i]);
        }
    }

    // Looked up anew on each call, because deleting rebuilds the tree and an item kept from before
    // may be gone. It needs a filled tree, so it is used inside a script.
    QTreeWidgetItem* Root() const { return dlg.cxTreeList1->topLevelItem(0); }
    void Focus(QTreeWidgetItem* node) { dlg.cxTreeList1->setCurrentItem(node); }
    void Run(const std::function<void()>& script)
    {
        // The script is stored before Execute, which reaches it through ExecModal with the tree
        // already filled. A failed ASSERT leaves only the script: Execute still returns, and the
        // test goes on after Run.
        dlg.Script = script;
        dlg.Execute(&doc);
    }

    // Declared before the dialog and so destroyed after it, because the dialog's nodes point to
    // objects of this document.
    TDoc doc;
    TTarget* targets[3]{};
    TOtherTarget* others[3]{};
    TScriptedOwnerInspector dlg;
    apptest::TNLRecordingUI ui;
};

TEST_F(OwnerInspectorTest, TreeListsSegmentsWithTheirObjects)
{
    // Title, columns, tabs and actions exist from construction on, so they are checked before the
    // dialog runs.
    EXPECT_EQ(dlg.windowTitle(), u"dlgOwnerInspector"_qs);
    ASSERT_EQ(dlg.cxTreeList1->columnCount(), 6);
    const QStringList headers{u"Name"_qs, u"Class"_qs, u"SID"_qs, u"ID"_qs, u"Ref"_qs, u"Index"_qs};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(dlg.cxTreeList1->headerItem()->text(c), headers[c]);
    EXPECT_EQ(dlg.cxPageControl1->tabText(0), u"Details"_qs);
    EXPECT_EQ(dlg.cxPageControl1->tabText(1), u"Dependent"_qs);
    EXPECT_EQ(dlg.tlDependent->columnCount(), 4);
    EXPECT_EQ(dlg.Expand1->text(), u"Expand"_qs);
    EXPECT_EQ(dlg.Collapse1->text(), u"Collapse"_qs);
    EXPECT_EQ(dlg.Delete1->text(), u"Delete"_qs);

    Run([&] {
        ASSERT_EQ(dlg.cxTreeList1->topLevelItemCount(), 1) << "no sub-owner, no \"SubOwner\" root";
        QTreeWidgetItem* root = Root();
        EXPECT_EQ(root->text(0), u"Owner"_qs);
        EXPECT_EQ(root->text(1), u"TDoc"_qs);
        EXPECT_EQ(TdlgOwnerInspector::NodeData(root), &doc);
        ASSERT_EQ(root->childCount(), 2);
        struct Row {
            QString Name, Class, SID, ID, Ref, Index;
        };
        // IDs count from 1 within each segment, so "T0" and "O0" both have 1, while Index counts
        // from 0. Ref is 3 for "T0" with its three field links and 1 for the others, each held by
        // the list.
        const Row expected[2][3] = {
            {{u"T0"_qs, u"TTarget"_qs, u"7"_qs, u"1"_qs, u"3"_qs, u"0"_qs},
             {u"T1"_qs, u"TTarget"_qs, u"7"_qs, u"2"_qs, u"1"_qs, u"1"_qs},
             {u"T2"_qs, u"TTarget"_qs, u"7"_qs, u"3"_qs, u"1"_qs, u"2"_qs}},
            {{u"O0"_qs, u"TOtherTarget"_qs, u"8"_qs, u"1"_qs, u"1"_qs, u"0"_qs},
             {u"O1"_qs, u"TOtherTarget"_qs, u"8"_qs, u"2"_qs, u"1"_qs, u"1"_qs},
             {u"O2"_qs, u"TOtherTarget"_qs, u"8"_qs, u"3"_qs, u"1"_qs, u"2"_qs}}};
        for (int s = 0; s < 2; ++s) {
            QTreeWidgetItem* segment = root->child(s);
            EXPECT_EQ(segment->text(0), s == 0 ? u"Segment_7 [3]"_qs : u"Segment_8 [3]"_qs);
            ASSERT_EQ(segment->childCount(), 3);
            for (int i = 0; i < 3; ++i) {
                // Joins both positions in one number: 12 is the third object of the second
                // segment.
                SCOPED_TRACE(s * 10 + i);
                QTreeWidgetItem* node = segment->child(i);
                const Row& e = expected[s][i];
                EXPECT_EQ(node->text(0), e.Name);
                EXPECT_EQ(node->text(1), e.Class);
                EXPECT_EQ(node->text(2), e.SID);
                EXPECT_EQ(node->text(3), e.ID);
                EXPECT_EQ(node->text(4), e.Ref);
                EXPECT_EQ(node->text(5), e.Index);
            }
        }
    });
}

TEST_F(OwnerInspectorTest, SubOwnerGetsASecondRoot)
{
    TDoc sub;
    auto* t = new TTarget(&sub);
    // The link puts the target into a segment of the sub-document, which gives the second root one
    // segment with one object.
    sub.HolderA().First().SetTypedObject(t);
    doc.SetSubOwner(&sub);
    Run([&] {
        ASSERT_EQ(dlg.cxTreeList1->topLevelItemCount(), 2);
        QTreeWidgetItem* subRoot = dlg.cxTreeList1->topLevelItem(1);
        EXPECT_EQ(subRoot->text(0), u"SubOwner"_qs);
        EXPECT_EQ(subRoot->text(1), u"TDoc"_qs);
        ASSERT_EQ(subRoot->childCount(), 1);
        EXPECT_EQ(subRoot->child(0)->childCount(), 1);
    });
    // The sub-document is local and is destroyed before doc, so it has to be detached while it
    // still exists.
    doc.SetSubOwner(nullptr);
}

TEST_F(OwnerInspectorTest, DependentPageListsEveryLinkToTheSelectedObject)
{
    Run([&] {
        dlg.cxPageControl1->setCurrentIndex(1);
        Focus(Root()->child(0)->child(0));
        ASSERT_EQ(dlg.tlDependent->topLevelItemCount(), 3);
        QStringList fields;
        // Sorting by name makes the test independent of the order in which links are found. The
        // two rows of "T1" may still stand either way round, so the field names are sorted
        // separately.
        dlg.tlDependent->sortItems(0, Qt::AscendingOrder);
        for (int i = 0; i < 3; ++i) {
            QTreeWidgetItem* row = dlg.tlDependent->topLevelItem(i);
            fields << row->text(2);
            EXPECT_EQ(row->text(1), u"TTarget"_qs);
            EXPECT_EQ(row->text(0), i < 2 ? u"T1"_qs : u"T2"_qs);
            EXPECT_EQ(row->text(3), targets[i < 2 ? 1 : 2]->Path());
        }
        fields.sort();
        EXPECT_EQ(fields, (QStringList{u"FFirst"_qs, u"FFirst"_qs, u"FSecond"_qs}));
        EXPECT_EQ(TdlgOwnerInspector::NodeData(dlg.tlDependent->topLevelItem(2)), targets[2]);

        Focus(Root()->child(0));
        EXPECT_EQ(dlg.tlDependent->topLevelItemCount(), 0) << "a segment has no object ID";
        Focus(Root()->child(1)->child(2));
        EXPECT_EQ(dlg.tlDependent->topLevelItemCount(), 0) << "held by a list outside the segments";
    });
}

TEST_F(OwnerInspectorTest, DetailsPageShowsTheFocusedNode)
{
    Run([&] {
        EXPECT_EQ(dlg.cxPageControl1->currentIndex(), 0);
        Focus(Root()->child(0));
        EXPECT_EQ(dlg.frmObjectInspector1->Object(), doc.GetSegmentByIndex(0));
        EXPECT_GT(dlg.frmObjectInspector1->vgRttiData->RowCount(), 0);
        // The last row of the inspector names the object's class and its caption, here that of the
        // segment itself.
        EXPECT_EQ(dlg.frmObjectInspector1->vgRttiData->Row(dlg.frmObjectInspector1->vgRttiData->RowCount() - 1)
                      ->Caption(),
                  u"TNLOwnerSegment \"Segment_7 [3]\""_qs);
        Focus(Root()->child(1)->child(0));
        EXPECT_EQ(dlg.frmObjectInspector1->Object(), others[0]);
        // Leaving the details page has to release the inspected object, even though the tree's
        // focus stays where it was.
        dlg.cxPageControl1->setCurrentIndex(1);
        EXPECT_EQ(dlg.frmObjectInspector1->Object(), nullptr);
    });
}

TEST_F(OwnerInspectorTest, ExpandAndCollapseTheFocusedNodeDeep)
{
    Run([&] {
        // Only the root has the focus, so the changed state of its second child shows that both
        // commands go down the branch.
        Focus(Root());
        dlg.Expand1->trigger();
        EXPECT_TRUE(Root()->isExpanded());
        EXPECT_TRUE(Root()->child(1)->isExpanded());
        dlg.Collapse1->trigger();
        EXPECT_FALSE(Root()->isExpanded());
        EXPECT_FALSE(Root()->child(1)->isExpanded());
    });
}

/// Parts of the second target: one without ID (deletable), one linked (held by segment 9).
class OwnerInspectorDeleteTest : public OwnerInspectorTest {
protected:
    OwnerInspectorDeleteTest()
    {
        // Both parts are in the target's list, but only the second is also the target of a link,
        // and that link gives it its object ID. The order of adding makes them PartNode(0) and
        // PartNode(1).
        free = new TPart(targets[1]);
        free->SetName(u"Frei"_qs);
        targets[1]->Add(free);
        linked = new TPart(targets[1]);
        linked->SetName(u"Verlinkt"_qs);
        targets[1]->Add(linked);
        doc.HolderA().Part().SetTypedObject(linked);
    }
    // The base fixture's members are destroyed after this body, so the document and the target
    // still exist here. IndexOf is asked first so that Remove is called only for a part still in
    // the list.
    ~OwnerInspectorDeleteTest() override
    {
        // The segment frees the linked part with its last reference; the list lets go first.
        if (targets[1]->IndexOf(linked) >= 0)
            targets[1]->Remove(linked);
    }
    /// The node of a part below the second target in segment 7.
    QTreeWidgetItem* PartNode(int index) { return Root()->child(0)->child(1)->child(index); }

    TPart* free = nullptr;
    TPart* linked = nullptr;
};

TEST_F(OwnerInspectorDeleteTest, NoKeepsTheNodeAndYesDeletesIt)
{
    // The answers are used up in order: the first question gets No, the second Yes.
    ui.Answers = {mrNo, mrYes};
    Run([&] {
        ASSERT_EQ(PartNode(0)->text(0), u"Frei"_qs);
        Focus(PartNode(0));
        dlg.Delete1->trigger();
        ASSERT_EQ(ui.Messages.size(), 1u);
        EXPECT_EQ(ui.Messages[0].Text, u"Möchten Sie wirklich löschen?"_qs);
        EXPECT_EQ(ui.Messages[0].Buttons, (TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}));
        EXPECT_EQ(targets[1]->GetCount(), 2);
        EXPECT_EQ(PartNode(0)->text(0), u"Frei"_qs);

        // The focus is set again through a fresh lookup, so the second attempt does not depend on
        // what the refused one did to the tree.
        Focus(PartNode(0));
        dlg.Delete1->trigger();
        EXPECT_EQ(ui.Messages.size(), 2u);
        EXPECT_EQ(targets[1]->GetCount(), 1);
        // With the first part gone, the linked one moves up from index 1 to index 0.
        EXPECT_EQ(PartNode(0)->text(0), u"Verlinkt"_qs) << "the tree is rebuilt";
    });
}

TEST_F(OwnerInspectorDeleteTest, ANodeWithAnObjectIDIsNotDeleted)
{
    // Yes is on offer but must not matter: the one message is a notice that the object is still in
    // use, and the list keeps both parts.
    ui.Answers = {mrYes};
    Run([&] {
        Focus(PartNode(1));
        ASSERT_EQ(PartNode(1)->text(0), u"Verlinkt"_qs);
        EXPECT_EQ(PartNode(1)->text(2), u"9"_qs);
        dlg.Delete1->trigger();
        ASSERT_EQ(ui.Messages.size(), 1u);
        EXPECT_EQ(ui.Messages[0].Text, u"Das Objekt wird noch verwendet und kann nicht gelöscht werden."_qs);
        EXPECT_EQ(targets[1]->GetCount(), 2);
        // The count is 1 although the part is also in the target's list: only the link from the
        // holder counts as a reference.
        EXPECT_EQ(doc.GetRefCount(linked->LinkID()), 1);

        // A node whose parent is no list is left alone without a question.
        Focus(Root()->child(0)->child(1));
        dlg.Delete1->trigger();
        // The count stays at the 1 from before, so neither a question nor a notice appeared for
        // this node.
        EXPECT_EQ(ui.Messages.size(), 1u);
    });
}

} // namespace

} // namespace tdlgownerinspectortest
