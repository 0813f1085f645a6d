/*
 * Binds combo boxes, radio groups, trees and spin edits to super values and checks both
 * directions: model changes reach the control, edits reach the value, and refills or unreadable
 * input write nothing. The fixture owns one model with a number and its choices, and its tests
 * attach controls to these two through ConectSuperValue. Several bindings may share the number,
 * but its events go to the binding connected last, so the order of the connect calls decides which
 * control follows. The tests after the fixture's cover number masks, item states and the filling
 * of trees from lists.
 */
#include "nlib/ui/TNLcxSVMVC.h"

#include "nlib/app/TNLAddress.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLSVEnumItem.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVIntegerEnum.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/Format.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace nlib;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tnlcxsvmvctest {

namespace {

// A model node with a whole number and its choices, checked by a rule the test may set.
class TModel : public TNLNode {
public:
    TModel()
        : Zahl(new TNLSVInteger(this, TNLValidateEvent(this, &TModel::Validate))),
          Auswahl(new TNLSVIntegerEnum(this, TNLValidateEvent(this, &TModel::Validate)))
    {
    }
    // The states the validation gives: visibility and enabled state are set by the model.
    void Validate(TNLSuperValue* sender, bool& valid)
    {
        // A state is set only where it differs from the flag, so a repeated validation with
        // unchanged flags leaves the value alone.
        if (sender == Auswahl && Auswahl->Visible() != ShowChoices)
            Auswahl->SetVisible(ShowChoices);
        if (sender == Zahl && Zahl->Visible() != ShowNumber)
            Zahl->SetVisible(ShowNumber);
        if (sender == Zahl && Zahl->Enabled() != EnableNumber)
            Zahl->SetEnabled(EnableNumber);
        // The rule accepts any number, so the model can hold 77 although no choice has that value.
        valid = true;
    }
    // Switches a state through a whole update of the model.
    void Set(bool& state, bool on)
    {
        // The flag is written before the update, because Validate reads it while the update runs.
        // The reference has to name one of this model's own flags, otherwise the update changes
        // nothing.
        state = on;
        TNLSuperValue::UpdateAll(this);
    }
    // The flags stand before the two pointers, so they are initialised before either super value
    // is built with a callback into this object.
    bool ShowChoices = true;
    bool ShowNumber = true;
    bool EnableNumber = true;
    void Fill(int n)
    {
        // Clearing first makes a second call replace the choices instead of appending to them. The
        // values are ten times the position: Fill(3) gives 10, 20 and 30, so the value 20 stands
        // at index 1.
        Auswahl->Clear();
        for (int i = 1; i <= n; ++i)
            Auswahl->Add(i * 10, u"Wahl "_qs + QString::number(i));
    }
    TNLSVInteger* Zahl;
    TNLSVIntegerEnum* Auswahl;
};

// Starts each test with the number 20 and the choices 10, 20 and 30, and collects the messages of
// reported exceptions in Reported, so a test can tell a quiet run from a failed edit.
class BindingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The model is a member and already exists here; the handler is created anew before the
        // first values go into it.
        CreateSuperValueHandler();
        Model.Fill(3);
        Model.Zahl->SetTypedValue(20);
    }
    // Runs before the fixture's members are destroyed, so the model is freed after the handler has
    // been renewed.
    void TearDown() override { CreateSuperValueHandler(); }

    TModel Model;
    QStringList Reported;

private:
    // Declared after Reported and therefore destroyed before it, so the lambda held here does not
    // outlive the list it appends to.
    ScopedSlot<TNLExceptionHandler> m_handler{ApplicationExceptionHandlerSlot(),
                                              [this](const Exception& e) { Reported << e.Message(); }};
};

// Separates writing from following. An edit in each of the three controls reaches the number, but
// only the tree, connected last, follows a change made elsewhere.
TEST_F(BindingTest, EachEnumControlFillsTheItemsAndShowsTheSecond)
{
    ASSERT_EQ(Model.Auswahl->GetCount(), 3);
    QComboBox combo;
    TNLcxComboBoxSVMVC comboBinding(&combo);
    QGroupBox box;
    box.resize(200, 300);
    TNLcxRadioButtonGroupBoxSVMVC radioBinding(&box);
    QTreeWidget tree;
    TNLcxTreeListSVMVC treeBinding(&tree);

    comboBinding.ConectSuperValue(Model.Auswahl, Model.Zahl);
    // The value is bound to the last binding only; the others keep their first view.
    radioBinding.ConectSuperValue(Model.Auswahl, Model.Zahl);
    treeBinding.ConectSuperValue(Model.Auswahl, Model.Zahl);
    EXPECT_EQ(combo.count(), 3);
    // The number 20 is the second of 10, 20 and 30, hence index 1 here and in the two other
    // controls.
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.itemText(1), u"Wahl 2"_qs);
    ASSERT_EQ(radioBinding.Buttons().size(), 3);
    EXPECT_TRUE(radioBinding.Buttons()[1]->isChecked());
    EXPECT_FALSE(radioBinding.Buttons()[0]->isChecked());
    EXPECT_EQ(tree.topLevelItemCount(), 3);
    EXPECT_EQ(tree.indexOfTopLevelItem(tree.currentItem()), 1);
    EXPECT_EQ(TNLcxTreeListSVMVC::ItemOf(tree.topLevelItem(2)), Model.Auswahl->GetItem(2));

    // An edit in the tree goes to the value; the tree binding holds the value's event now, so
    // the combo box no longer follows.
    tree.setCurrentItem(tree.topLevelItem(2));
    // The third row stands for 30. The combo box keeps index 1, the 20 it showed when it was
    // connected.
    EXPECT_EQ(Model.Zahl->TypedValue(), 30);
    EXPECT_EQ(combo.currentIndex(), 1);
    // A radio click writes back too.
    radioBinding.Buttons()[0]->click();
    EXPECT_EQ(Model.Zahl->TypedValue(), 10);
    EXPECT_EQ(tree.indexOfTopLevelItem(tree.currentItem()), 0) << "the tree follows through the change event";
    // A combo edit.
    combo.setCurrentIndex(2);
    EXPECT_EQ(Model.Zahl->TypedValue(), 30);
    EXPECT_TRUE(Reported.isEmpty());
}

TEST_F(BindingTest, AValueMatchingNoItemShowsNoSelection)
{
    // 77 is none of 10, 20 and 30. Each control has its own form of "nothing selected": index -1,
    // a null current item, or no checked button.
    Model.Zahl->SetTypedValue(77);
    QComboBox combo;
    TNLcxComboBoxSVMVC comboBinding(&combo);
    comboBinding.ConectSuperValue(Model.Auswahl, Model.Zahl);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(Model.Zahl->TypedValue(), 77) << "filling does not write back";

    QTreeWidget tree;
    TNLcxTreeListSVMVC treeBinding(&tree);
    treeBinding.ConectSuperValue(Model.Auswahl, Model.Zahl);
    EXPECT_EQ(tree.currentItem(), nullptr);

    QGroupBox box;
    box.resize(200, 300);
    TNLcxRadioButtonGroupBoxSVMVC radioBinding(&box);
    radioBinding.ConectSuperValue(Model.Auswahl, Model.Zahl);
    for (QAbstractButton* b : radioBinding.Buttons())
        EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(Model.Zahl->TypedValue(), 77);
}

// The refill keeps existing buttons and drops the surplus, so the pointers of the first two must
// be the same before and after.
TEST_F(BindingTest, RefillingTheGroupBoxFromFiveToTwoKeepsAndPlacesTheFirstTwo)
{
    QGroupBox box;
    box.resize(240, 400);
    TNLcxRadioButtonGroupBoxSVMVC binding(&box);
    Model.Fill(5);
    binding.ConectSuperValue(Model.Auswahl, Model.Zahl);
    // The list keeps the pointers from before the refill. Afterwards they are only compared, not
    // dereferenced, since the surplus buttons are gone from the group.
    QList<QAbstractButton*> five = binding.Buttons();
    ASSERT_EQ(five.size(), 5);
    // Other choices of two items: the refill goes from five buttons to two directly.
    auto* other = new TNLSVIntegerEnum(&Model, TNLValidateEvent(&Model, &TModel::Validate));
    other->Add(10, u"eins"_qs);
    other->Add(20, u"zwei"_qs);
    binding.ConectSuperValue(other, Model.Zahl);
    QList<QAbstractButton*> two = binding.Buttons();
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[0], five[0]);
    EXPECT_EQ(two[1], five[1]);
    // The layout leaves 8 pixels on either side, so a box 240 wide gives buttons of 224. The first
    // starts at 32, and each next one follows after a gap of 4: with a height of 20 the second
    // would start at 56.
    EXPECT_EQ(two[0]->geometry().left(), 8);
    EXPECT_EQ(two[0]->geometry().top(), 32);
    EXPECT_EQ(two[0]->width(), 240 - 16);
    EXPECT_EQ(two[1]->geometry().top(), 32 + two[0]->height() + 4);
    // Tag holds the button's position in the list, not the item's value, which is 20 here.
    EXPECT_EQ(two[1]->property("Tag").toInt(), 1);
    EXPECT_EQ(two[1]->text(), u"zwei"_qs);
    EXPECT_TRUE(two[1]->isChecked());
    // Measured before the box becomes narrower, as the yardstick for the wrapped caption below.
    const int oneLine = two[0]->height();

    // A long caption wraps over more lines within the width.
    other->Clear();
    other->Add(10, u"ein sehr langer Text, der in dieser schmalen Gruppe umbrechen muss"_qs);
    // The box is resized before the refill, so the caption is wrapped for the new width; by the
    // same margins 120 pixels leave 104 for the button.
    box.resize(120, 400);
    binding.UpdateViewList();
    ASSERT_EQ(binding.Buttons().size(), 1);
    // A radio button does not wrap its text by itself, so the binding has to put the line breaks
    // into the caption.
    EXPECT_TRUE(binding.Buttons()[0]->text().contains(u'\n'));
    EXPECT_GT(binding.Buttons()[0]->height(), oneLine);
}

TEST_F(BindingTest, TreeListColumnsSplitAtSemicolonsAndTheRestIsDropped)
{
    Model.Auswahl->Clear();
    Model.Auswahl->Add(10, u"a;b;c"_qs);
    Model.Auswahl->Add(20, u"nur"_qs);
    QTreeWidget tree;
    // The column count is set before connecting, because the fill spreads a name over the columns
    // the tree has. With two columns "a;b;c" gives "a" and "b", and "c" has no place; "nur" leaves
    // the second column empty.
    tree.setColumnCount(2);
    TNLcxTreeListSVMVC binding(&tree);
    binding.ConectSuperValue(Model.Auswahl, Model.Zahl);
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), u"a"_qs);
    EXPECT_EQ(tree.topLevelItem(0)->text(1), u"b"_qs);
    EXPECT_EQ(tree.topLevelItem(1)->text(0), u"nur"_qs);
    EXPECT_EQ(tree.topLevelItem(1)->text(1), QString());
    EXPECT_EQ(tree.indexOfTopLevelItem(tree.currentItem()), 1);
}

TEST_F(BindingTest, AnInvisibleEnumValueHidesTheGroupBoxAndLeavesTheOtherSelections)
{
    // A widget counts as visible only when its parents are shown too, so the host must be shown
    // before the box's visibility says anything.
    QWidget host;
    auto* box = new QGroupBox(&host);
    box->resize(200, 300);
    QComboBox combo;
    TNLcxComboBoxSVMVC comboBinding(&combo);
    TNLcxRadioButtonGroupBoxSVMVC radioBinding(box);
    comboBinding.ConectSuperValue(Model.Auswahl, Model.Zahl);
    radioBinding.ConectSuperValue(Model.Auswahl, Model.Zahl);
    host.show();
    EXPECT_TRUE(box->isVisible());

    // The choices are hidden first and the number changed afterwards. A combo box that still
    // refreshed would move from index 1 to index 2 for the value 30, so the old index proves that
    // it did not.
    Model.Set(Model.ShowChoices, false);
    Model.Zahl->SetTypedValue(30);
    ASSERT_FALSE(Model.Auswahl->Visible());
    // The radio binding holds the change events: the change of the choices refilled it.
    EXPECT_FALSE(box->isVisible());
    // Called by hand, because the number's events went to the radio binding when that was
    // connected second.
    comboBinding.UpdateView();
    EXPECT_EQ(combo.currentIndex(), 1) << "the index is not refreshed while the choices are hidden";
    EXPECT_EQ(combo.count(), 3);
}

TEST_F(BindingTest, TheSpinEditEmptiedGivesAutomaticModeAndTheCheckBoxSwitchesIt)
{
    Model.Zahl->SetDisplayFormat(u"%d Stk."_qs);
    QWidget host;
    auto* edit = new TNLSpinEdit(&host);
    auto* check = new QCheckBox(&host);
    // Declared after host, so the binding is destroyed first, while the two controls, which host
    // owns, still exist.
    TNLcxSpinEditSVMVC binding(edit, check);
    binding.ConectSuperValue(Model.Zahl);
    host.show();
    EXPECT_EQ(edit->text(), u"20 Stk."_qs);
    EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(Model.Zahl->AutoMode());

    int changes = 0;
    binding.OnChangeEvent = [&](TNLMVC*) { ++changes; };
    // QLineEdit resets its modified flag in setText, so the flag is set afterwards. Together with
    // the emitted editingFinished this stands for typing by a user.
    edit->setText(u"35"_qs);
    edit->setModified(true);
    Q_EMIT edit->editingFinished();
    EXPECT_EQ(Model.Zahl->TypedValue(), 35);
    // The refresh after the write puts the unit back: "35" is read as 35 and shown through "%d
    // Stk.".
    EXPECT_EQ(edit->text(), u"35 Stk."_qs);
    EXPECT_EQ(changes, 1);

    // An empty field is no error: it switches the number to automatic mode, and the check box
    // shows that mode.
    edit->clear();
    edit->setModified(true);
    Q_EMIT edit->editingFinished();
    EXPECT_TRUE(Model.Zahl->AutoMode());
    EXPECT_TRUE(check->isChecked());

    check->setChecked(false);
    EXPECT_FALSE(Model.Zahl->AutoMode());
    check->setChecked(true);
    EXPECT_TRUE(Model.Zahl->AutoMode());
    EXPECT_FALSE(SuperValueHandler().IsUpdating()) << "the bracket closed";

    // Both controls take their enabled and visible state from the number, so one flag of the model
    // has to change the edit and the check box together.
    Model.Set(Model.EnableNumber, false);
    binding.UpdateView();
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(check->isEnabled());
    Model.Set(Model.ShowNumber, false);
    binding.UpdateView();
    EXPECT_FALSE(edit->isVisible());
    EXPECT_FALSE(check->isVisible());
    // Disconnecting while the number is hidden must not bring the edit back.
    binding.DisconectSuperValue();
    EXPECT_FALSE(edit->isVisible());
    EXPECT_TRUE(Reported.isEmpty());
}

// The text cannot be read as a number, so the write throws; the binding has to pass the exception
// to the application's handler and leave its updating state again.
TEST_F(BindingTest, AnUnreadableEditIsReportedWithoutRefreshOrChangeEvent)
{
    TNLSpinEdit edit;
    TNLcxSpinEditSVMVC binding(&edit);
    binding.ConectSuperValue(Model.Zahl);
    int changes = 0, views = 0;
    binding.OnChangeEvent = [&](TNLMVC*) { ++changes; };
    binding.OnEditingEvent = [&](TNLMVC*) { ++views; };
    edit.setText(u"zwölf"_qs);
    edit.setModified(true);
    Q_EMIT edit.editingFinished();
    EXPECT_EQ(Reported.size(), 1);
    EXPECT_FALSE(binding.IsUpdatingModel());
    // The editing event counts the attempt, the change event only a successful write: one failed
    // edit gives 1 and 0.
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(views, 1);
    EXPECT_EQ(edit.text(), u"zwölf"_qs) << "no refresh for the failed edit";
    EXPECT_EQ(Model.Zahl->TypedValue(), 20);
}

TEST_F(BindingTest, RefillEventsDoNotWriteBackAndASecondBindingTakesTheValueOver)
{
    QComboBox first, second;
    // Held by pointer so that the test can free the binding while its combo box lives on.
    auto firstBinding = std::make_unique<TNLcxComboBoxSVMVC>(&first);
    TNLcxComboBoxSVMVC secondBinding(&second);
    int edits = 0;
    firstBinding->OnEditingEvent = [&](TNLMVC*) { ++edits; };
    firstBinding->ConectSuperValue(Model.Auswahl, Model.Zahl);
    firstBinding->UpdateViewList();
    // Clearing and filling a combo box moves its current index and emits signals. No editing event
    // may come from that, or a mere refill would overwrite the number.
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(Model.Zahl->TypedValue(), 20);

    secondBinding.ConectSuperValue(Model.Auswahl, Model.Zahl);
    // 30 is index 2 in the second combo box; the first stays at index 1 because the number's
    // events are no longer its own.
    Model.Zahl->SetTypedValue(30);
    EXPECT_EQ(second.currentIndex(), 2);
    EXPECT_EQ(first.currentIndex(), 1);
    // Freeing the first binding leaves the second one's events in place.
    firstBinding.reset();
    Model.Zahl->SetTypedValue(10);
    EXPECT_EQ(second.currentIndex(), 0);
    first.setCurrentIndex(2); // the freed binding's connection is gone
    EXPECT_EQ(Model.Zahl->TypedValue(), 10);
}

TEST(SpinEdit, NumberMasksShowTheUnitAndEditTheNumberAlone)
{
    // The default settings are shared with other tests, so they are kept here and put back at the
    // end. The German ones give the decimal comma that the expected texts contain.
    const TFormatSettings saved = DefaultFormatSettings();
    SetDefaultFormatSettings(TFormatSettings::DeDE());
    // Empty masks mean that the value's own Format applies. Shown is the text without the focus,
    // Edited the text with it.
    struct Case {
        QString Format;
        QString DisplayMask, EditMask;
        double Value;
        QString Shown, Edited;
    };
    // Masks round to their decimals: 7.25 under "0.0 °C" is shown as "7,3 °C" and edited as "7,3".
    // A printf format keeps its unit in both states.
    const Case cases[] = {
        {u"0 bar"_qs, {}, {}, 6, u"6 bar"_qs, u"6"_qs},            // the value's own mask
        {u"0.0 °C"_qs, {}, {}, 7.25, u"7,3 °C"_qs, u"7,3"_qs},
        {u"0 bar"_qs, u"0.00 m³/h"_qs, u"0.00"_qs, 4.5, u"4,50 m³/h"_qs, u"4,50"_qs}, // the control's masks first
        {u"%d mm"_qs, {}, {}, 5, u"5 mm"_qs, u"5 mm"_qs},          // printf formats stay as they were
    };
    QWidget window;
    QLineEdit other(&window);
    TNLSpinEdit edit(&window);
    // The window has to be shown and active, or setFocus would not bring the edit into its editing
    // state.
    window.show();
    window.activateWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Format.toStdString());
        // Each case starts without the focus and with an empty value, so the formats change before
        // the new value is shown and nothing of the previous case is left.
        other.setFocus();
        edit.SetEditValue({});
        edit.SetDisplayFormat(c.Format);
        edit.SetFloatFormats(c.DisplayMask, c.EditMask);
        // "%d" needs a whole number, so that case passes an integer; the number masks get a
        // double.
        edit.SetEditValue(c.Format.contains(u'%') ? TValue::From<int64_t>(int64_t(c.Value)) : TValue::From<double>(c.Value));
        QApplication::processEvents();
        EXPECT_EQ(edit.text(), c.Shown);
        edit.setFocus();
        QApplication::processEvents();
        EXPECT_EQ(edit.text(), c.Edited);
    }
    // What the masks write reads back, within the range.
    edit.SetEditValue({});
    edit.SetDisplayFormat(u"0 bar"_qs);
    edit.SetFloatFormats(u"0.00 m³/h"_qs, u"0.00"_qs);
    edit.SetRange(0, 5);
    edit.setText(u"4,75"_qs);
    EXPECT_DOUBLE_EQ(edit.EditValue().AsFloat(), 4.75);
    // 12 lies above the range of 0 to 5 and is read back as its upper end.
    edit.setText(u"12"_qs);
    EXPECT_EQ(edit.EditValue().AsOrdinal(), 5);
    // The typing limit holds only while the field has the focus.
    edit.SetMaxInputLength(2);
    other.setFocus();
    QApplication::processEvents();
    edit.SetEditValue(TValue::From<double>(4.5));
    EXPECT_EQ(edit.text(), u"4,50 m³/h"_qs);
    edit.setFocus();
    QApplication::processEvents();
    EXPECT_EQ(edit.maxLength(), 2);
    // The checks above are EXPECTs, which do not leave the test, so the settings are put back even
    // after a failed one.
    SetDefaultFormatSettings(saved);
}

TEST(ApplyEnumItemState, WithoutAnItemHidesWhateverTheSkipSetSays)
{
    QWidget host;
    auto* radio = new QRadioButton(u"alt"_qs, &host);
    auto* label = new QLabel(u"alt"_qs, &host);
    host.show();
    // A null item hides the control although the skip set names visibility, so the missing item
    // outranks the set.
    ApplyEnumItemState(radio, nullptr, true, eisVisible);
    ApplyEnumItemStateToLabel(label, nullptr, true, eisVisible);
    EXPECT_FALSE(radio->isVisible());
    EXPECT_FALSE(label->isVisible());

    TNLSVEnumItem item;
    item.SetName(u"neu"_qs);
    item.SetFontStyles(TFontStyles{TFontStyle::fsBold});
    // Only the caption is skipped: the button keeps "alt" but still takes visibility, check mark
    // and bold font from the call. The label below skips nothing and takes "neu".
    ApplyEnumItemState(radio, &item, true, eisCaption);
    EXPECT_TRUE(radio->isVisible());
    EXPECT_TRUE(radio->isChecked());
    EXPECT_EQ(radio->text(), u"alt"_qs);
    EXPECT_TRUE(radio->font().bold());
    ApplyEnumItemStateToLabel(label, &item, false, 0);
    EXPECT_EQ(label->text(), u"neu"_qs);
}

TEST(TreeListRoutines, AListFillsRootNodesReusedOnRefillAndEveryNodeIsVisited)
{
    TNLTitleList list;
    for (const QString& s : {u"K"_qs, u"V"_qs, u"M"_qs})
        list.Add()->SetShort(s);
    QTreeWidget tree;
    // Writes one row from one node. The cast holds because the list contains titles only.
    const TTreeListNodeProc proc = [](QTreeWidgetItem* t, TNLCustomNode* n) {
        t->setText(0, static_cast<TNLTitle*>(n)->Short());
    };
    FillTreeListFromList(&tree, &list, proc);
    ASSERT_EQ(tree.topLevelItemCount(), 3);
    // Kept to show by its address that the refill reuses the row instead of creating another.
    QTreeWidgetItem* first = tree.topLevelItem(0);
    EXPECT_EQ(tree.topLevelItem(2)->text(0), u"M"_qs);
    EXPECT_EQ(TreeListNodeData(first), list.GetItem(0));

    // One title goes and one is renamed, so the refill has to drop the third row and rewrite the
    // first one in place.
    list.Delete(2);
    list.GetListItem(0)->SetShort(u"A"_qs);
    FillTreeListFromList(&tree, &list, proc);
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(tree.topLevelItem(0), first) << "reused";
    EXPECT_EQ(first->text(0), u"A"_qs);

    // The filter returns false for "A", so of the two titles only "V" gets a row.
    FillTreeListFromNode(&tree, &list, proc, [](TNLCustomNode* n) { return static_cast<TNLTitle*>(n)->Short() != u"A"_qs; });
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), u"V"_qs);

    QStringList visited;
    FillTreeListFromList(&tree, &list, proc);
    ForEachTreeListNode(&tree, [&](QTreeWidgetItem* t, TNLCustomNode* data) {
        visited << t->text(0);
        EXPECT_NE(data, nullptr);
    });
    EXPECT_EQ(visited, (QStringList{u"A"_qs, u"V"_qs}));
    // A null list is allowed and empties the tree.
    FillTreeListFromList(&tree, nullptr, proc);
    EXPECT_EQ(tree.topLevelItemCount(), 0);
}

} // namespace

} // namespace tnlcxsvmvctest
