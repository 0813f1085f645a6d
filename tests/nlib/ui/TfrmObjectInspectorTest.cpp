/*
 * Builds small sample objects, hands them to an object inspector frame and checks the rows its
 * grid then shows: captions, values, styles and images. Options are switched by clicking the
 * frame's own buttons and check boxes, and the grid is refilled at once, so tests look rows up by
 * caption again instead of keeping pointers across a change. The history combo box is the second
 * piece of state: setting an object starts it afresh, opening a referenced object adds an entry
 * and going back drops entries. One test sends real mouse events; the others call the frame's
 * handlers or its controls directly.
 */
#include "InspectorSample.h"

#include "nlib/ui/TfrmObjectInspector.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace nlib;

// The file's own scope: the sample types it names stay out of the sources built with it.
namespace tfrmobjectinspectortest {

using namespace nlib::inspectsample;

namespace {

// Takes the direct children only, in row order. Comparing the list therefore checks order and
// completeness together, and a surplus row fails as surely as a missing one.
QStringList Captions(const TNLGridRow* row)
{
    QStringList list;
    for (int i = 0; i < row->RowCount(); ++i)
        list << row->Row(i)->Caption();
    return list;
}

QStringList TopCaptions(const TNLVerticalGrid& grid)
{
    QStringList list;
    for (int i = 0; i < grid.RowCount(); ++i)
        list << grid.Row(i)->Caption();
    return list;
}

// Pads with zeros to 16 upper-case digits: an object at 0x7ffe12ab gives " ($000000007FFE12AB)".
// The expected caption has to be computed because the address differs from run to run.
QString AddressSuffix(const void* object)
{
    // The whole 64-bit address: two objects whose addresses differ only above bit 31 differ here.
    return u" ($"_qs + QString::number(quint64(reinterpret_cast<quintptr>(object)), 16).toUpper().rightJustified(16, u'0')
           + u')';
}

// GoogleTest builds a new fixture for each test, so options, filter and history start from their
// defaults every time.
class ObjectInspectorTest : public ::testing::Test {
protected:
    TfrmObjectInspector frame;
    // Bound to a member of the frame, so it must stay declared after it: members are initialised
    // in the order of their declaration.
    TNLVerticalGrid& grid = *frame.vgRttiData;

    /// The row reached by a path of captions from the top.
    TNLGridRow* At(std::initializer_list<QString> path)
    {
        // A null row stands for the top level: the first caption is looked up in the grid, each
        // later one in the row found before it. The walk stops at the first caption that is
        // missing, so a null result does not tell which step failed. An empty path gives null too.
        TNLGridRow* row = nullptr;
        for (const QString& caption : path) {
            row = row ? row->FindRow(caption) : grid.FindRow(caption);
            if (!row)
                return nullptr;
        }
        return row;
    }
};

TEST_F(ObjectInspectorTest, DefaultsShowOneRowPerClassWithTheirPublicMembers)
{
    EXPECT_FALSE(frame.FlatMode());
    EXPECT_TRUE(frame.ShowVisibility());
    EXPECT_FALSE(frame.ShowAttribute());
    EXPECT_FALSE(frame.ShowTypeInfo());
    EXPECT_TRUE(frame.ShowPublic());
    EXPECT_FALSE(frame.ShowPrivate() || frame.ShowProtected() || frame.ShowPublished());
    // The button works the other way round from its name: checked means that flat mode is off.
    EXPECT_TRUE(frame.bFlatMode->isChecked()) << "down in class-by-class mode";
    EXPECT_TRUE(frame.cbShowPublic->isChecked());
    EXPECT_EQ(frame.cbShowPrivate->text(), u"private"_qs);
    EXPECT_EQ(frame.cbSingleRecordView->text(), u"1 Spalte"_qs);

    TMiddle m;
    frame.SetObject(&m);
    // The rows run from the root class down to the object's own class, and in this mode only the
    // root row carries the address. The assertion has to stop the test on a mismatch, since the
    // loop below reads three rows by index.
    ASSERT_EQ(TopCaptions(grid), (QStringList{u"TObject"_qs + AddressSuffix(&m), u"TBase"_qs, u"TMiddle"_qs}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(grid.Row(i)->HeaderStyle(), &frame.sInstance);
    EXPECT_EQ(grid.Row(0)->RowCount(), 0) << "empty visibility groups are freed";
    EXPECT_EQ(Captions(grid.Row(1)), QStringList{u"Public"_qs});
    EXPECT_EQ(Captions(At({u"TBase"_qs, u"Public"_qs})), (QStringList{u"FCount"_qs, u"Count"_qs}));
    EXPECT_EQ(Captions(At({u"TMiddle"_qs, u"Public"_qs})), QStringList{u"Failing"_qs});

    TNLGridRow* count = At({u"TBase"_qs, u"Public"_qs, u"FCount"_qs});
    EXPECT_EQ(count->Value(), u"7"_qs);
    EXPECT_EQ(count->HeaderStyle(), &frame.sField);
    EXPECT_EQ(count->ContentStyle(), &frame.sContent);
    EXPECT_EQ(count->ImageIndex(), 5);
    EXPECT_EQ(At({u"TBase"_qs, u"Public"_qs, u"Count"_qs})->ImageIndex(), 4);
    EXPECT_EQ(At({u"TBase"_qs, u"Public"_qs})->ImageIndex(), 7);

    TNLGridRow* failing = At({u"TMiddle"_qs, u"Public"_qs, u"Failing"_qs});
    // An exception from a getter does not break off the listing. Its message becomes the value
    // behind "Error: ", and the error style replaces the content style.
    EXPECT_EQ(failing->Value(), u"Error: Getter kaputt"_qs);
    EXPECT_EQ(failing->ContentStyle(), &frame.sError);
    EXPECT_EQ(frame.cbHistory->count(), 1);
    EXPECT_EQ(frame.cbHistory->currentText(), u"TMiddle"_qs);
}

TEST_F(ObjectInspectorTest, FlatModeGivesOneClassRowWithOneGroupPerVisibility)
{
    TMiddle m;
    frame.SetObject(&m);
    // The button starts checked, so this one click releases it and turns flat mode on.
    frame.bFlatMode->click();
    EXPECT_TRUE(frame.FlatMode());
    EXPECT_FALSE(frame.bFlatMode->isChecked());
    // With no root row left to carry it, the address moves to the single class row.
    ASSERT_EQ(TopCaptions(grid), QStringList{u"TMiddle"_qs + AddressSuffix(&m)});
    EXPECT_EQ(Captions(grid.Row(0)), QStringList{u"Public"_qs});
    EXPECT_EQ(Captions(grid.Row(0)->Row(0)), (QStringList{u"FCount"_qs, u"Count"_qs, u"Failing"_qs}));

    frame.cbShowPrivate->click();
    frame.cbShowProtected->click();
    frame.cbShowPublished->click();
    // The groups keep a fixed order of their own, not the order in which the boxes were clicked up
    // to here: public was already on.
    EXPECT_EQ(Captions(grid.Row(0)),
              (QStringList{u"Public"_qs, u"Private"_qs, u"Protected"_qs, u"Published"_qs}));
    frame.bShowVisibility->click();
    // Without visibility groups the members hang directly under the class row, base class first.
    // They are not sorted by visibility: FSecret stands between FCount and Count, which were both
    // listed as public above.
    EXPECT_EQ(Captions(grid.Row(0)), (QStringList{u"FCount"_qs, u"FSecret"_qs, u"Count"_qs, u"FRatio"_qs,
                                                  u"Failing"_qs, u"Kind"_qs}));
}

TEST_F(ObjectInspectorTest, FilterIgnoresCaseAndHidesOtherMembers)
{
    TMiddle m;
    frame.SetObject(&m);
    // Setting the text is enough to refill the grid; no button or event loop is needed. "COU"
    // matches inside FCount and Count, but not in Failing.
    frame.eFilter->setText(u"COU"_qs);
    // True means hidden, so a name that matches the filter gives false.
    EXPECT_TRUE(frame.IsFiltered(u"Failing"_qs));
    EXPECT_FALSE(frame.IsFiltered(u"fcount"_qs));
    EXPECT_EQ(Captions(At({u"TBase"_qs, u"Public"_qs})), (QStringList{u"FCount"_qs, u"Count"_qs}));
    EXPECT_EQ(At({u"TMiddle"_qs, u"Public"_qs}), nullptr) << "the group stayed empty";

    frame.eFilterPropertiesButtonClick();
    EXPECT_TRUE(frame.eFilter->text().isEmpty());
    EXPECT_NE(At({u"TMiddle"_qs, u"Public"_qs, u"Failing"_qs}), nullptr);
}

TEST_F(ObjectInspectorTest, LongArraysAreCutAfterElementHundred)
{
    TSample s;
    frame.SetObject(&s);
    TNLGridRow* items = At({u"TSample"_qs, u"Public"_qs, u"FItems"_qs});
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->Value(), u"TIntArray"_qs);
    // The cut comes after index 100, not after 100 elements: indices 0 to 100 make 101 rows, and
    // the row with the abort notice makes 102.
    ASSERT_EQ(items->RowCount(), 102);
    EXPECT_EQ(items->Row(0)->Caption(), u"FItems[0]"_qs);
    EXPECT_EQ(items->Row(100)->Caption(), u"FItems[100]"_qs);
    EXPECT_EQ(items->Row(100)->Value(), u"200"_qs);
    EXPECT_EQ(items->Row(101)->Caption(), u"Abort Length > 100..."_qs);
    EXPECT_EQ(items->Row(101)->HeaderStyle(), &frame.sError);
    EXPECT_FALSE(items->Expanded());

    // A short array gets its elements alone, with no notice row behind them.
    TNLGridRow* fixed = At({u"TSample"_qs, u"Public"_qs, u"FFixed"_qs});
    EXPECT_EQ(Captions(fixed), (QStringList{u"FFixed[0]"_qs, u"FFixed[1]"_qs, u"FFixed[2]"_qs}));
}

TEST_F(ObjectInspectorTest, TypeInformationByKind)
{
    TSample s;
    frame.bShowTypeInfo->click();
    // Needed for the published Kind row in the table below; published members are hidden by
    // default.
    frame.cbShowPublished->click();
    frame.SetObject(&s);
    EXPECT_TRUE(frame.bShowTypeInfo->isChecked());

    struct Case {
        QString Class, Group, Member, Value, TypeName;
        QStringList Rows;
    };
    // Class, group and member form the path to a row. The value belongs to that row, while the
    // type name and the list of rows describe the type group beneath it.
    const Case cases[] = {
        {u"TSample"_qs, u"Public"_qs, u"FBig"_qs, u"v119"_qs, u"TBig"_qs,
         {u"Kind"_qs, u"OrdType"_qs, u"MinValue"_qs, u"MaxValue"_qs}},
        {u"TMiddle"_qs, u"Published"_qs, u"Kind"_qs, u"Green"_qs, u"TColorKind"_qs,
         {u"Kind"_qs, u"OrdType"_qs, u"MinValue"_qs, u"MaxValue"_qs, u"NameList"_qs}},
        {u"TBase"_qs, u"Public"_qs, u"FCount"_qs, u"7"_qs, u"Integer"_qs,
         {u"Kind"_qs, u"OrdType"_qs, u"MinValue"_qs, u"MaxValue"_qs}},
        {u"TSample"_qs, u"Public"_qs, u"FBigNumber"_qs, u"1234567890123"_qs, u"Int64"_qs,
         {u"Kind"_qs, u"MinInt64Value"_qs, u"MaxInt64Value"_qs}},
        {u"TSample"_qs, u"Public"_qs, u"FText"_qs, u"Hallo"_qs, u"string"_qs, {u"Kind"_qs, u"Length"_qs}},
        {u"TSample"_qs, u"Public"_qs, u"FKinds"_qs, u"[Red,Blue]"_qs, u"TColorKinds"_qs,
         {u"Kind"_qs, u"CompType"_qs}},
        {u"TSample"_qs, u"Public"_qs, u"FNext"_qs, u"nil"_qs, u"TSample"_qs,
         {u"Kind"_qs, u"ClassType"_qs, u"ParentClass"_qs, u"UnitName"_qs}},
        {u"TSample"_qs, u"Public"_qs, u"FFixed"_qs, u"TFixed"_qs, u"TFixed"_qs,
         {u"Kind"_qs, u"IsManaged"_qs, u"ArrayData.Size"_qs, u"ArrayData.ElCount"_qs, u"ArrayData.ElType^.Name"_qs}},
        {u"TSample"_qs, u"Public"_qs, u"FPoint"_qs, u"(1.5; 2)"_qs, u"TPoint2"_qs, {u"Kind"_qs, u"RecSize"_qs}},
        // A quantity shows its value and unit, not the name of its record type.
        {u"TSample"_qs, u"Public"_qs, u"FLength"_qs, u"1500,00 mm"_qs, u"TSIValue"_qs, {u"Kind"_qs, u"RecSize"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Member.toStdString());
        const QString classCaption = c.Class == u"TSample"_qs ? u"TSample"_qs : c.Class;
        TNLGridRow* row = At({classCaption, c.Group, c.Member});
        ASSERT_NE(row, nullptr) << Captions(At({classCaption, c.Group})).join(u',').toStdString();
        EXPECT_EQ(row->Value(), c.Value);
        // The type group comes before any fields or elements of the member. For FPoint, child 0 is
        // thus TPoint2 here, where it would be X with type information off.
        TNLGridRow* group = row->Row(0);
        EXPECT_EQ(group->Caption(), c.TypeName);
        EXPECT_EQ(group->HeaderStyle(), &frame.sTypeInfoGroup);
        EXPECT_EQ(group->ImageIndex(), 6);
        EXPECT_EQ(Captions(group), c.Rows);
        EXPECT_EQ(group->Row(0)->HeaderStyle(), &frame.sTypeInfo);
    }
    TNLGridRow* kind = At({u"TMiddle"_qs, u"Published"_qs, u"Kind"_qs})->Row(0);
    // A separator follows each name, the last one included, so the trailing comma and blank are
    // part of the expected text.
    EXPECT_EQ(kind->FindRow(u"NameList"_qs)->Value(), u"Red, Green, Blue, "_qs);
    EXPECT_EQ(kind->FindRow(u"Kind"_qs)->Value(), u"tkEnumeration"_qs);
    EXPECT_EQ(At({u"TSample"_qs, u"Public"_qs, u"FBig"_qs})->Row(0)->FindRow(u"MaxValue"_qs)->Value(), u"119"_qs);

    TNLGridRow* items = At({u"TSample"_qs, u"Public"_qs, u"FItems"_qs});
    EXPECT_EQ(items->Row(0)->Caption(), u"TIntArray"_qs) << "the array's own group";
    // The type group takes place 0 and pushes the elements down by one, so row 1 is FItems[0].
    EXPECT_EQ(items->Row(1)->RowCount(), 0) << "no type information for elements";
}

TEST_F(ObjectInspectorTest, RecordsShowTheirTextAndFields)
{
    TSample s;
    frame.SetObject(&s);
    TNLGridRow* point = At({u"TSample"_qs, u"Public"_qs, u"FPoint"_qs});
    EXPECT_EQ(point->Value(), u"(1.5; 2)"_qs);
    EXPECT_EQ(Captions(point), (QStringList{u"X"_qs, u"Y"_qs}));
    // The record's own text keeps its decimal point, "(1.5; 2)", while the inspector formats the
    // field itself and writes "1,5".
    EXPECT_EQ(point->Row(0)->Value(), u"1,5"_qs) << "the program's decimal comma";
    TNLGridRow* bad = At({u"TSample"_qs, u"Public"_qs, u"FBad"_qs});
    EXPECT_EQ(bad->Value(), u"TBadRec"_qs) << "a failing text function gives the type's name";
    // Unlike a failing getter, a failing text function is not marked as an error: the row keeps
    // the normal content style.
    EXPECT_EQ(bad->ContentStyle(), &frame.sContent);
}

TEST_F(ObjectInspectorTest, AttributesAreSplitOutsideQuotes)
{
    TSample s;
    frame.bShowAttribute->click();
    frame.SetObject(&s);
    TNLGridRow* classRow = grid.FindRow(u"TSample"_qs);
    ASSERT_NE(classRow, nullptr);
    // A single attribute hangs directly under its owner; the group row named Attribute appears
    // from two on, as for the property below.
    TNLGridRow* classAttr = classRow->FindRow(u"Caption"_qs);
    ASSERT_NE(classAttr, nullptr) << "one attribute: its row under the class row";
    EXPECT_EQ(classAttr->HeaderStyle(), &frame.sAttribute);
    EXPECT_EQ(classAttr->ImageIndex(), 3);

    TNLGridRow* caption = At({u"TSample"_qs, u"Public"_qs, u"Caption"_qs});
    TNLGridRow* group = caption->FindRow(u"Attribute"_qs);
    ASSERT_NE(group, nullptr) << "two attributes get a group";
    EXPECT_EQ(group->HeaderStyle(), &frame.sAttributeGroup);
    EXPECT_EQ(Captions(group), (QStringList{u"Caption"_qs, u"Format"_qs}));
    TNLGridRow* parts = group->Row(0);
    // Only separators outside quotes split the arguments. The comma in "Titel, mit Komma" and the
    // semicolon in "T;K" leave two parts, not four, and the quotes stay in the values.
    EXPECT_EQ(Captions(parts), (QStringList{u"Caption"_qs, u"ShortCaption"_qs}));
    EXPECT_EQ(parts->Row(0)->Value(), u"\"Titel, mit Komma\""_qs);
    EXPECT_EQ(parts->Row(1)->Value(), u"\"T;K\""_qs);
    EXPECT_EQ(parts->Row(0)->HeaderStyle(), &frame.sAttributeField);
    EXPECT_EQ(group->Row(1)->Row(0)->Value(), u"\"0.00 mm\""_qs);
    EXPECT_EQ(caption->Value(), u"Erste, \"a,b\"; zweite"_qs);

    frame.bFlatMode->click();
    TNLGridRow* flat = grid.Row(0);
    // In flat mode even a single class attribute gets the group, unlike in class-by-class mode
    // above.
    TNLGridRow* shared = flat->FindRow(u"Attribute"_qs);
    ASSERT_NE(shared, nullptr) << "flat mode: the class attributes in one shared group";
    EXPECT_EQ(Captions(shared), QStringList{u"Caption"_qs});
}

TEST_F(ObjectInspectorTest, ReferencedObjectsOpenAndTheHistoryGoesBack)
{
    TSample first, second, third;
    first.FNext = &second;
    second.FNext = &third;
    frame.SetObject(&first);
    // Looks the row up anew on each call, because opening an object refills the grid. The
    // assertion returns from the lambda only, so the test goes on after a failure here; the checks
    // of the shown object then catch it.
    auto open = [&] {
        TNLGridRow* next = At({u"TSample"_qs, u"Public"_qs, u"FNext"_qs});
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->Value(), u"TSample"_qs);
        EXPECT_TRUE(next->HasButton());
        EXPECT_EQ(next->ButtonTag(), 103);
        EXPECT_EQ(next->ButtonImage(), 1);
        frame.EditPropertiesButtonClick(next, 0);
    };
    open();
    EXPECT_EQ(frame.Object(), &second);
    open();
    EXPECT_EQ(frame.Object(), &third);
    EXPECT_EQ(frame.cbHistory->count(), 3);
    EXPECT_FALSE(At({u"TSample"_qs, u"Public"_qs, u"FNext"_qs})->HasButton()) << "nil has no button";

    // Going back drops the newest entry instead of keeping it for a way forward: three entries
    // become two.
    frame.bBack->click();
    EXPECT_EQ(frame.Object(), &second);
    EXPECT_EQ(frame.cbHistory->count(), 2);

    // Double-clicking a row with an object opens it too.
    TNLGridRow* next = At({u"TSample"_qs, u"Public"_qs, u"FNext"_qs});
    // The double-click handler takes no row and works on the focused one, so the focus must be set
    // first.
    grid.SetFocusedRow(next);
    frame.vgRttiDataDblClick();
    EXPECT_EQ(frame.Object(), &third);
    ASSERT_EQ(frame.cbHistory->count(), 3);

    // The newest entry is at index 0, so index 2 of three is the first object. Choosing it
    // discards the two newer entries and leaves it at index 0.
    frame.cbHistory->setCurrentIndex(2);
    EXPECT_EQ(frame.Object(), &first);
    EXPECT_EQ(frame.cbHistory->count(), 1);
    EXPECT_EQ(frame.cbHistory->currentIndex(), 0);
    // Asks for more steps than there are entries; going back stops at the last one.
    frame.GoBack(5);
    EXPECT_EQ(frame.cbHistory->count(), 1) << "the last entry stays";
    EXPECT_EQ(frame.Object(), &first);
}

TEST_F(ObjectInspectorTest, ClickOnTheRowButtonOpensTheObject)
{
    TSample first, second;
    first.FNext = &second;
    frame.resize(600, 500);
    frame.show();
    frame.SetObject(&first);
    // The frame must be shown and laid out before positions and column widths can be relied on.
    QCoreApplication::processEvents();
    TNLGridRow* next = At({u"TSample"_qs, u"Public"_qs, u"FNext"_qs});
    ASSERT_NE(next, nullptr);
    // Scrolling comes before the rectangle is read, because the click is sent in viewport
    // coordinates and the row has to be in view.
    grid.scrollToItem(next);
    const QRect button = grid.ButtonRect(next);
    ASSERT_TRUE(button.isValid());
    // QRect::right() is the last pixel inside: a column at 200 that is 300 wide ends at 499, hence
    // the minus one.
    EXPECT_EQ(button.right(), grid.columnViewportPosition(1) + grid.columnWidth(1) - 1) << "right-aligned";
    const QPoint at = button.center();
    QMouseEvent press(QEvent::MouseButtonPress, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // Sent to the viewport, which receives the mouse in a Qt item view. The press alone opens the
    // object; no release follows.
    QApplication::sendEvent(grid.viewport(), &press);
    EXPECT_EQ(frame.Object(), &second);

    // A click on the row's text beside the button opens nothing.
    frame.GoBack(1);
    // The old pointer belongs to rows from before the object was changed twice, so the row is
    // fetched again.
    next = At({u"TSample"_qs, u"Public"_qs, u"FNext"_qs});
    grid.scrollToItem(next);
    const QPoint text = grid.visualItemRect(next).topLeft() + QPoint(grid.columnViewportPosition(1) + 4, 4);
    QMouseEvent beside(QEvent::MouseButtonPress, text, grid.viewport()->mapToGlobal(text), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &beside);
    EXPECT_EQ(frame.Object(), &first);
}

TEST_F(ObjectInspectorTest, NilShowsAnEmptyGridAndOneHistoryEntry)
{
    TSample s;
    frame.SetObject(&s);
    frame.SetObject(nullptr);
    EXPECT_EQ(grid.RowCount(), 0);
    // Setting an object directly replaces the history instead of adding to it: the entry for the
    // sample is gone.
    ASSERT_EQ(frame.cbHistory->count(), 1);
    EXPECT_EQ(frame.cbHistory->itemText(0), u"nil"_qs);
    EXPECT_EQ(TfrmObjectInspector::ObjectCaption(nullptr), u"nil"_qs);
}

TEST_F(ObjectInspectorTest, NodesAreCaptionedWithTheirNameAndBaseClassesStayClosed)
{
    TDoc doc;
    THolder& holder = doc.HolderA();
    EXPECT_EQ(TfrmObjectInspector::ObjectCaption(&holder), u"THolder \"HolderA\""_qs);
    frame.SetObject(&holder);
    const QStringList captions = TopCaptions(grid);
    // Guards the access to row 4 below, which is the object's own class.
    ASSERT_EQ(captions.size(), 5);
    EXPECT_EQ(captions.last(), u"THolder \"HolderA\""_qs);
    EXPECT_TRUE(grid.Row(0)->Expanded()) << "System.TObject";
    EXPECT_FALSE(grid.FindRow(u"TNLCustomObject"_qs)->Expanded());
    EXPECT_FALSE(grid.FindRow(u"TNLNode"_qs)->Expanded());
    EXPECT_TRUE(grid.Row(4)->Expanded());
    frame.cbShowPrivate->click();
    // The caption of a named node's class row includes the name, so the path needs the whole text
    // and not just the class name.
    TNLGridRow* first = At({u"THolder \"HolderA\""_qs, u"Private"_qs, u"FFirst"_qs});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Value(), u"0:0:0"_qs) << "a link shows its ID";
}

TEST_F(ObjectInspectorTest, SingleColumnSwitchesTheLayout)
{
    frame.cbSingleRecordView->click();
    EXPECT_EQ(grid.LayoutStyle(), TNLGridLayoutStyle::lsSingleRecordView);
    // The second click must bring back the bands layout, which shows that the box works in both
    // directions.
    frame.cbSingleRecordView->click();
    EXPECT_EQ(grid.LayoutStyle(), TNLGridLayoutStyle::lsBandsView);
}

} // namespace

} // namespace tfrmobjectinspectortest
