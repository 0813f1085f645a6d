// The nozzle grid on a manifold planned on the demo database: columns and editing permission,
// numbers typed into cells, one change for all selected nozzles in one bracket, the row
// commands across sections, the automatic list's check boxes, stepping an open combo, the hint
// of an empty list, the guards of the queued calls, and pictures of the grid.

#include "kp7/frame/stutzen/TfrmKP7VerStutzenList.h"

#include "kp7/frame/stutzen/TStutzenTreeModel.h"

#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/abschnitt/Tk40VerbindungAbschnVerkn.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/stutzen/Tk40AutoStutzen.h"
#include "k40/stutzen/Tk40EndabstandStutzen.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "k40/stutzen/Tk40StutzenList.h"
#include "kp7/data/KP7Fixtures.h"
#include "kp7/data/Tkp7Modul.h"
#include "kp7/data/Tkp7Project.h"
#include "kp7/data/Tkp7Verteiler.h"
#include "kp7/frame/TK40DM.h"
#include "nlib/core/TNLEnumSuperValue.h"
#include "nlib/core/TNLLinkSuperValueT.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVInteger.h"
#include "nlib/core/TNLSVEnumItem.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "ModelChange.h"
#include "nlib/ui/TNLBarHandler.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"
#include "tdb40/TDB40File.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/types/K40SuperValues.h"
#include "tdb40/types/K40Types.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QSizeGrip>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tfrmk40stutzenlisttest {
namespace {

using kp7::TfrmK40StutzenList;
using tdb40::Tk40StutzenColumnTyp;
using tdb40::Tk40StutzenListMode;
using CT = Tk40StutzenColumnTyp;
using LM = Tk40StutzenListMode;

/// The grid counting its change brackets.
class TestGrid : public kp7::TfrmKP7VerStutzenList {
public:
    using kp7::TfrmKP7VerStutzenList::TfrmKP7VerStutzenList;
    // Counts first and then lets the real bracket open, so the change itself runs as in the plain
    // grid. Tests read Brackets before and after one edit: a difference of 1 with two rows
    // selected shows that both rows were written inside a single bracket.
    void BeginStutzenChange() override
    {
        ++Brackets;
        kp7::TfrmKP7VerStutzenList::BeginStutzenChange();
    }
    int Brackets = 0;
};

/// Takes every update over and counts the validations that left messages.
struct MessageRecorder {
    // ATakeOver is an output parameter. Setting it to true answers for the handler, so a
    // validation message raised by a change does not hold the test up or turn the change down.
    void Show(TNLMessageList*, bool& ATakeOver)
    {
        ++Shown;
        ATakeOver = true;
    }
    int Shown = 0;
};

// Delivers what was queued for later. The first call sends the posted queued invocations to all
// receivers at once, and the second lets the event loop handle whatever remains or was newly
// posted. Checks made before this call see the model already changed but not yet the grid's queued
// refill.
void RunPosted()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::processEvents();
}

// Builds a project with one manifold module on the demo database and tears it down again. A test
// usually calls Plan to fill the rows, Show to create the grid on them, and Focus to select cells.
// The grid pointer stays null until Show, so Node and Focus must not be used before it.
class StutzenGrid : public kp7::test::KP7DemoTDBFixture, public kp7test::ModelChanges {
protected:
    StutzenGrid()
    {
        // The handler is connected before the project exists, so messages from building it reach
        // the recorder too. It keeps the address of a member of this fixture, which is why the
        // destructor has to disconnect it.
        SuperValueHandler().OnShowMessages = TNLShowMessageEvent(&recorder, &MessageRecorder::Show);
        file = std::make_unique<TNLOwner>();
        file->SetSubOwner(TDB());
        project = new kp7::Tkp7Project(file.get());
        modul = project->InsertModul(-1, tdb40::Tk40ProductTyp::Verteiler);
    }
    // The order matters. The grid goes first because it displays the product, then the project,
    // then the owner it was created under. The message handler is cleared last, so messages during
    // the teardown still find the recorder, which lives until this body has finished.
    ~StutzenGrid() override
    {
        grid.reset();
        delete project;
        file.reset();
        SuperValueHandler().OnShowMessages = {};
    }

    // The cast gives null for a product of another type. The constructor inserts a module of the
    // type Verteiler, so the callers use the result without a check.
    kp7::Tkp7Verteiler* V() const { return dynamic_cast<kp7::Tkp7Verteiler*>(modul->Product()); }
    // AIndex counts sections alone, from 0. It is not the position in the node list that Plan
    // fills, where connections stand between the sections: section 1 is found here with 1, but was
    // inserted there at 3.
    k40::Tk40VerAbschnitt* Abschnitt(int32_t AIndex) const
    {
        return dynamic_cast<k40::Tk40VerAbschnitt*>(V()->GetAbschnittList()->GetAbschnitt(AIndex));
    }
    // Looks the list up anew at each call. Tests call it again after a change instead of keeping a
    // nozzle pointer, since a change may leave other objects at the same place. The upper and
    // lower row have their own getters, the extra and automatic list are reached through their
    // super values.
    k40::Tk40StutzenList* Row(int32_t AAbschnitt, LM AMode = LM::Primary) const
    {
        k40::Tk40VerAbschnitt* a = Abschnitt(AAbschnitt);
        switch (AMode) {
        case LM::Primary:
            return a->GetPrimaryList();
        case LM::Secondary:
            return a->GetSecondaryList();
        case LM::Extra:
            return dynamic_cast<k40::Tk40StutzenList*>(a->GetSVExtraList()->List());
        case LM::Auto:
            return dynamic_cast<k40::Tk40StutzenList*>(a->GetSVAutoList()->List());
        }
        // Reached only by a value outside the four modes, as each case above returns.
        return nullptr;
    }

    nlib::TNLCustomNode* ChangeRoot() override { return modul; }

    /// The first section gets the first count of nozzles in its upper row; each further count
    /// adds a section behind a connection with that many.
    void Plan(std::initializer_list<int> ACounts)
    {
        // The counter starts at 0 in each call, so Plan is meant to be called once per test: a
        // second call would fill the first section again and insert further sections from position
        // 2.
        int32_t section = 0;
        for (int count : ACounts) {
            // Each section is planned in a change of its own. A failed assertion leaves Plan only
            // and not the calling test, because fatal assertions return from the function they
            // stand in.
            ASSERT_TRUE(Change([&] {
                TNLListNodeSuperValue* sections = V()->GetSVAbschnittList();
                k40::Tk40VerAbschnitt* a = nullptr;
                if (section == 0)
                    a = dynamic_cast<k40::Tk40VerAbschnitt*>(sections->List()->GetItem(1));
                else {
                    // The connection goes in first, since the section's place counts on it. For
                    // the second count section is 1: the connection goes to 2 and the section to
                    // 3, behind the first section at 1. The third count uses 4 and 5.
                    sections->Insert(2 * section, &TypeOf<k40::Tk40VerbindungAbschnVerkn>());
                    a = dynamic_cast<k40::Tk40VerAbschnitt*>(sections->Insert(2 * section + 1, &TypeOf<k40::Tk40VerAbschnitt>()));
                }
                // Inserting at 0 keeps the row's end-distance nozzle last. A count of 2 therefore
                // gives a list of three, with the planned nozzles at 0 and 1 and the end at 2; the
                // tests rely on these indices.
                for (int k = 0; k < count; ++k)
                    a->GetSVPrimaryList()->Insert(0);
            }));
            ++section;
        }
    }

    // Replaces the grid of an earlier call, so a reference returned before is dangling afterwards.
    // The list mode is set before the data, and the queued calls are run before returning, so the
    // caller finds the rows filled and nothing pending.
    TestGrid& Show(LM AMode)
    {
        grid = std::make_unique<TestGrid>();
        grid->resize(1000, 320);
        grid->SetStutzenListMode(AMode);
        grid->SetData(V());
        grid->show();
        grid->UpdateMain();
        RunPosted();
        return *grid;
    }

    // Turns section, nozzle index and grid column into a model index. The grid column is converted
    // by ModelColumn because the model has the indicator in front, at column 0.
    QModelIndex Node(int32_t AAbschnitt, int32_t AIndex, TfrmK40StutzenList::TColumn AColumn = TfrmK40StutzenList::colStutzenTyp) const
    {
        auto* model = grid->Model();
        const int column = TfrmK40StutzenList::ModelColumn(AColumn);
        // Without section rows the nozzles are the top level of the tree and AAbschnitt plays no
        // part. This is the case for a manifold of one section.
        if (!grid->IsAbschnittShow())
            return model->index(AIndex, column);
        // With section rows the nozzles are children of their section, and the parent has to be
        // the index in column 0.
        return model->index(AIndex, column, model->index(AAbschnitt, 0));
    }

    /// Focuses the cell and selects its row (with AAdd the rows selected before stay), then lets
    /// the delayed focus handling run.
    void Focus(int32_t AAbschnitt, int32_t AIndex, TfrmK40StutzenList::TColumn AColumn, bool AAdd = false)
    {
        const QModelIndex cell = Node(AAbschnitt, AIndex, AColumn);
        // An index that does not exist ends Focus here and marks the test as failed, but the test
        // goes on with its next statement.
        ASSERT_TRUE(cell.isValid());
        QItemSelectionModel* sel = grid->TreeList()->selectionModel();
        // The cell given last becomes the current one, so the order of calls decides which nozzle
        // is the focused one. Focusing row 2 and then row 0 with AAdd leaves both selected and
        // takes the choices from row 0.
        sel->setCurrentIndex(cell, (AAdd ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect) |
                                       QItemSelectionModel::Rows);
        // Without this the grid would still work with the row focused before, and CanEditCell or a
        // change right after Focus would refer to that one.
        grid->FlushFocusChange();
    }

    // The message handler holds a pointer to this object, so it must live until the destructor has
    // disconnected the handler.
    MessageRecorder recorder;
    std::unique_ptr<TNLOwner> file;
    // Created under file but deleted by the fixture itself before file is released. The module
    // below belongs to the project and is not deleted separately.
    kp7::Tkp7Project* project;
    k40::Tk40Modul* modul;
    std::unique_ptr<TestGrid> grid;
};

// Draws the widget in any case, so painting is exercised in every run. The picture is written only
// when KP7_SCREENSHOT_DIR names a folder; otherwise it is dropped after the check that something
// was drawn.
void Shoot(QWidget& AWidget, const QString& AName)
{
    const QPixmap shot = AWidget.grab();
    ASSERT_FALSE(shot.isNull());
    if (const QByteArray dir = qgetenv("KP7_SCREENSHOT_DIR"); !dir.isEmpty())
        shot.save(QDir(QString::fromLocal8Bit(dir)).filePath(AName));
}

// Takes the expected visibility and editing permission from the list itself rather than from a
// fixed table. It checks that the grid follows the list; which columns a list kind really has is
// the subject of other tests here.
TEST_F(StutzenGrid, TheColumnsCarryTheirHeadersAndTheListKindDecidesWhichShow)
{
    Plan({3});
    const QStringList headers = {u"Bezeichnung"_s, u"Abschnitt"_s, u"Stutzen Typ"_s, u"Dimension"_s, u"Nenndruck"_s,
                                 u"Armatur"_s, u"Arm. Beschreibung"_s, u"Spindelhöhe"_s, u"Höhe"_s,
                                 u"Kammeranschluss"_s, u"Abstand"_s, u"Verteilerseite"_s, u"Bogen"_s,
                                 u"Ausrichtung"_s, u"Offset"_s, u"Ausladung"_s};
    // Each list kind decides by its section-0 list; the section column is never an ordinary one.
    for (LM mode : {LM::Primary, LM::Secondary, LM::Extra, LM::Auto}) {
        SCOPED_TRACE(int(mode));
        TestGrid& g = Show(mode);
        // The entry at i belongs to grid column i and model column i + 1: the first text, for
        // column 0, stands in the header of model column 1, right of the indicator.
        for (int i = 0; i < headers.size(); ++i)
            EXPECT_EQ(g.Model()->headerData(i + 1, Qt::Horizontal, Qt::DisplayRole).toString(), headers[i]);
        k40::Tk40StutzenList* list = Row(0, mode);
        for (int c = 0; c < TfrmK40StutzenList::cColumnCount; ++c) {
            SCOPED_TRACE(c);
            // The section column is left out even if the list reports it as visible, because the
            // sections have rows of their own in the tree.
            const bool visible = c != TfrmK40StutzenList::colAbschnitt && list->GetColumnVisible(g.ColumnKind(c));
            EXPECT_EQ(!g.TreeList()->isColumnHidden(c + 1), visible);
            // ColumnEditable expects the grid column c, whereas isColumnHidden above expects the
            // tree's column c + 1. Mixing the two would shift the check by one column.
            EXPECT_EQ(g.Model()->ColumnEditable(c), !list->GetColumnReadOnly(g.ColumnKind(c)));
        }
        EXPECT_FALSE(g.TreeList()->isColumnHidden(TfrmK40StutzenList::ModelColumn(TfrmK40StutzenList::colStutzenTyp)));
        EXPECT_TRUE(g.TreeList()->isColumnHidden(TfrmK40StutzenList::ModelColumn(TfrmK40StutzenList::colAbschnitt)));
        EXPECT_EQ(g.TreeList()->header()->sectionSize(0), TfrmK40StutzenList::cIndicatorWidth);
    }
}

TEST_F(StutzenGrid, TheRowsShowTheirOwnColumnsBesideTheBaseListsFour)
{
    // Only the upper row is planned. The text comparison at the end still works for the lower row,
    // because it reads item 0 of whatever that list holds by itself.
    Plan({2});
    using TC = TfrmK40StutzenList;
    // The distance rows add valve, spindle height, height and distance, and in this program the
    // valve description; the base list's four are in every list kind.
    const std::vector<int> base = {TC::colStutzenTyp, TC::colDimension, TC::colNenndruck};
    const std::vector<int> rows = {TC::colArmatur, TC::colArmaturBeschr, TC::colSpindelhoehe, TC::colLaenge, TC::colAbstand};
    for (LM mode : {LM::Primary, LM::Secondary}) {
        SCOPED_TRACE(int(mode));
        TestGrid& g = Show(mode);
        for (int c : base)
            EXPECT_FALSE(g.TreeList()->isColumnHidden(c + 1)) << c;
        for (int c : rows)
            EXPECT_FALSE(g.TreeList()->isColumnHidden(c + 1)) << c;
        // The section, chamber connection and bend columns stand in none of the three groups, so
        // this test says nothing about them.
        for (int c : {TC::colName, TC::colVerteilerSeite, TC::colAusrichtung, TC::colPosOffset, TC::colAusladung})
            EXPECT_TRUE(g.TreeList()->isColumnHidden(c + 1)) << c;
        // The shown cells carry the nozzles' texts.
        EXPECT_EQ(Node(0, 0, TC::colLaenge).data().toString(), Row(0, mode)->GetListItem(0)->GetCellText(CT::Hoehe));
    }
}

// Needs no planned nozzles, as only the palette of the tree is read.
TEST_F(StutzenGrid, SelectedRowsTakeTheSelectionStyleOfTheStyleModule)
{
    TestGrid& g = Show(LM::Primary);
    const QPalette palette = g.TreeList()->palette();
    // With focus the highlight has a fixed colour of its own; without focus it is the colour of
    // the style module. The text colour is asked without a group, so it is that of the palette's
    // current group.
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Highlight), QColor(0xCE, 0xDD, 0xF5));
    EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Highlight), kp7::TK40DM::Styles().sSelection.Color);
    EXPECT_EQ(palette.color(QPalette::HighlightedText), kp7::TK40DM::Styles().sSelection.TextColor);
}

TEST_F(StutzenGrid, TheChoiceEditorFiltersItsEntriesAsTheUserTypes)
{
    Plan({2});
    TestGrid& g = Show(LM::Primary);
    Focus(0, 0, TfrmK40StutzenList::colDimension);
    const QModelIndex cell = Node(0, 0, TfrmK40StutzenList::colDimension);
    g.TreeList()->edit(cell);
    // The cast is to the grid's own combo class, because the filter and the count of visible
    // entries are not part of QComboBox.
    auto* combo = dynamic_cast<kp7::TStutzenEnumCombo*>(g.TreeList()->indexWidget(cell));
    ASSERT_NE(combo, nullptr);
    ASSERT_GE(combo->count(), 3);
    k40::Tk40Stutzen* stutzen = Row(0)->GetListItem(0);
    // Kept to show later that typing alone leaves the nozzle's dimension as it was.
    TObject* before = stutzen->SVDimension()->TypedObject();
    // Entries 4 pixels taller than the default, the drop-down 16 narrower than the editor.
    QStyleOptionViewItem option;
    // Both size hints are measured with the same option, taken from the view, so font and style
    // cancel out and the difference is what the combo's delegate adds.
    option.initFrom(combo->view());
    const QModelIndex entry = combo->model()->index(0, 0);
    EXPECT_EQ(combo->view()->itemDelegate()->sizeHint(option, entry).height(),
              QStyledItemDelegate().sizeHint(option, entry).height() + 4);
    EXPECT_EQ(combo->DropDownWidth(), combo->width() - 16);

    // The first four characters of the second entry ("DN 1"): only the entries beginning so stay.
    const QString typed = combo->itemText(1).left(4);
    int expected = 0;
    // Counts the matches independently of the combo, by the same rule of beginning with the text
    // regardless of case. The keys are sent in lower case so that a case-sensitive filter would
    // fail.
    for (int i = 0; i < combo->count(); ++i)
        expected += combo->itemText(i).startsWith(typed, Qt::CaseInsensitive) ? 1 : 0;
    QTest::keyClicks(combo, typed.toLower());
    EXPECT_EQ(combo->Filter(), typed.toLower());
    EXPECT_TRUE(combo->view()->isVisible());
    EXPECT_EQ(combo->VisibleCount(), expected);
    // Guards the test itself: if all entries began with the typed text, a filter that hides
    // nothing would pass the check before.
    EXPECT_LT(combo->VisibleCount(), combo->count());
    EXPECT_TRUE(combo->IsEntryVisible(1));
    EXPECT_EQ(combo->view()->window()->width(), combo->width() - 16);
    // The drop-down can be sized by the user.
    EXPECT_NE(combo->view()->window()->findChild<QSizeGrip*>(), nullptr);
    Shoot(*combo->view()->window(), u"stutzen-filter.png"_s);
    // Typing filters only; nothing is applied yet. A character no entry continues with is ignored.
    EXPECT_EQ(stutzen->SVDimension()->TypedObject(), before);
    // The keys go to the view from here on, as the drop-down is open. The key must leave the
    // filter text unchanged and not reduce the list to nothing.
    QTest::keyClick(combo->view(), Qt::Key_section);
    EXPECT_EQ(combo->Filter(), typed.toLower());
    // Backspace takes a character back (all entries begin with "DN "), typing it again filters.
    QTest::keyClick(combo->view(), Qt::Key_Backspace);
    // One character less, for example "dn " after "dn 1", fits all entries again, so the visible
    // count returns to the full count and not merely to a larger one.
    EXPECT_EQ(combo->Filter(), typed.toLower().chopped(1));
    EXPECT_EQ(combo->VisibleCount(), combo->count());
    QTest::keyClicks(combo->view(), typed.right(1));
    EXPECT_EQ(combo->VisibleCount(), expected);
    // Down steps over the entries left; Enter applies the entry at once.
    combo->view()->setCurrentIndex(combo->model()->index(0, 0));
    QTest::keyClick(combo->view(), Qt::Key_Down);
    // Row 1 is the entry the prefix was taken from, so it is certain to be among those left.
    ASSERT_EQ(combo->view()->currentIndex().row(), 1);
    // Filtering hides entries without removing them, so a row number of the combo is still the
    // index in the nozzle's choice list: row 1 of the view is item 1 here.
    TNLEnumSuperValue* choices = stutzen->GetCellEnumSuperValue(CT::Dimension);
    TObject* picked = choices->GetItem(1)->GetItemValue().AsObject();
    // If the entry were the dimension the nozzle already has, the check after Enter would hold
    // without anything being applied.
    ASSERT_NE(picked, before);
    QTest::keyClick(combo->view(), Qt::Key_Return);
    RunPosted();
    EXPECT_EQ(Row(0)->GetListItem(0)->SVDimension()->TypedObject(), picked);
    EXPECT_EQ(g.TreeList()->indexWidget(cell), nullptr);
}

TEST_F(StutzenGrid, TheBendModeTakesAPickAndGoesBackToAutomaticWithNoneChosen)
{
    Plan({3});
    TestGrid& g = Show(LM::Primary);
    Focus(0, 0, TfrmK40StutzenList::colDimension);
    Focus(0, 1, TfrmK40StutzenList::colDimension, true);
    k40::Tk40Stutzen* focused = g.GetFocusedStutzen();
    TNLEnumSuperValue* choices = focused->GetCellEnumSuperValue(CT::BogenMode);
    // In this program a row nozzle offers "kein Bogen" only; picking it is the user's choice.
    ASSERT_NE(choices, nullptr);
    ASSERT_GE(choices->GetCount(), 1);
    const int32_t pick = 0;
    // The argument is an index into the choice list of the focused nozzle, here row 1, and the
    // result goes to both selected rows.
    g.ChangeBogenMode(pick);
    RunPosted();
    for (int32_t i : {0, 1}) {
        SCOPED_TRACE(i);
        // The value None alone would not prove the pick, since automatic mode could give the same
        // value. That the value no longer is automatic is what tells the user's choice apart.
        EXPECT_FALSE(Row(0)->GetListItem(i)->SVBogenMode()->AutoMode());
        EXPECT_EQ(Row(0)->GetListItem(i)->SVBogenMode()->TypedValue(), tdb40::Tk40BogenMode::None);
    }
    // The third nozzle was not selected and serves as the counter-check.
    EXPECT_TRUE(Row(0)->GetListItem(2)->SVBogenMode()->AutoMode());
    // An index of -1 stands for no entry chosen. It hands the decision back to the automatic mode
    // instead of storing an empty value.
    g.ChangeBogenMode(-1);
    RunPosted();
    for (int32_t i : {0, 1})
        EXPECT_TRUE(Row(0)->GetListItem(i)->SVBogenMode()->AutoMode()) << i;
}

TEST_F(StutzenGrid, AComboOpensOnlyWithTwoChoicesAndTheCellsShowTheNozzles)
{
    Plan({3});
    TestGrid& g = Show(LM::Primary);
    // Three planned nozzles and the end-distance nozzle, which has a row of its own in the grid.
    ASSERT_EQ(g.Model()->rowCount(), 4);
    Focus(0, 0, TfrmK40StutzenList::colDimension);
    k40::Tk40Stutzen* stutzen = g.GetFocusedStutzen();
    ASSERT_EQ(stutzen, Row(0)->GetListItem(0));
    // Each choice column: editable exactly when its choice list offers two entries or more.
    for (auto column : {TfrmK40StutzenList::colStutzenTyp, TfrmK40StutzenList::colDimension, TfrmK40StutzenList::colKammerIndex,
                        TfrmK40StutzenList::colNenndruck}) {
        SCOPED_TRACE(int(column));
        // The cell has to be focused first: CanEditCell refuses cells outside the focused row, and
        // the result would be false for the wrong reason.
        Focus(0, 0, column);
        const CT kind = g.ColumnKind(column);
        TNLEnumSuperValue* choices = stutzen->GetCellEnumSuperValue(kind);
        // The order of the conditions matters, as a column may have no choice list at all; the
        // null check keeps GetCount from being called then. One entry gives false, two give true.
        const bool expected = stutzen->GetCellEnabled(kind) && choices && choices->GetCount() >= 2;
        EXPECT_EQ(g.CanEditCell(Node(0, 0, column)), expected);
    }
    // The name column never opens; a cell of another row than the focused one neither.
    EXPECT_FALSE(g.CanEditCell(Node(0, 0, TfrmK40StutzenList::colName)));
    EXPECT_FALSE(g.CanEditCell(Node(0, 1, TfrmK40StutzenList::colDimension)));
    // The number columns always open; a read-only grid opens nothing.
    Focus(0, 0, TfrmK40StutzenList::colAbstand);
    EXPECT_TRUE(g.CanEditCell(Node(0, 0, TfrmK40StutzenList::colAbstand)));
    g.SetReadOnly(true);
    EXPECT_FALSE(g.CanEditCell(Node(0, 0, TfrmK40StutzenList::colAbstand)));
    g.SetReadOnly(false);
    // The cells hold the nozzles' texts, the indicator their numbers.
    EXPECT_EQ(Node(0, 1, TfrmK40StutzenList::colDimension).data().toString(),
              Row(0)->GetListItem(1)->GetCellText(CT::Dimension));
    // The numbers shown start at 1, so the nozzle at index 1 has the text 2.
    EXPECT_EQ(Row(0)->GetListItem(1)->GetStutzenNrText(), u"2"_s);
}

// A threaded row nozzle has one valve to choose, the catalogue's ball valve: unlike a choice
// column, the valve column opens with that one entry, and the entry picked in the editor goes
// to every selected nozzle in one change; no entry chosen takes the valves off again.
TEST_F(StutzenGrid, TheValveColumnOpensWithItsOneChoiceAndPutsItOnEverySelectedNozzle)
{
    Plan({3});
    // The nozzles are made threaded before the grid is created, so it shows them with their
    // choices from the start.
    ASSERT_TRUE(Change([&] {
        for (int32_t i = 0; i < 3; ++i)
            Row(0)->GetListItem(i)->SVStutzenTyp()->SetTypedValue(tdb40::TStutzenTyp::stGewinde);
    }));
    TestGrid& g = Show(LM::Primary);
    ASSERT_FALSE(g.TreeList()->isColumnHidden(TfrmK40StutzenList::ModelColumn(TfrmK40StutzenList::colArmatur)));
    // Row 2 first and row 0 added makes row 0 the focused one with both selected, and leaves the
    // unselected row 1 between them. A change that went by range instead of selection would show
    // there.
    Focus(0, 2, TfrmK40StutzenList::colArmatur);
    Focus(0, 0, TfrmK40StutzenList::colArmatur, true);
    k40::Tk40Stutzen* focused = g.GetFocusedStutzen();
    ASSERT_EQ(focused, Row(0)->GetListItem(0));
    ASSERT_FALSE(focused->SVArmaturExists()->TypedValue());
    TNLEnumSuperValue* valves = focused->GetCellEnumSuperValue(CT::Armatur);
    ASSERT_NE(valves, nullptr);
    ASSERT_EQ(valves->GetCount(), 1);
    const QString valve = valves->GetItemName(0);
    EXPECT_TRUE(g.CanEditCell(Node(0, 0, TfrmK40StutzenList::colArmatur)));
    // Compares the pointers: the list behind the drop-down is the focused nozzle's own choice list
    // and not a copy of it.
    EXPECT_EQ(g.PopupEnumSuperValue(), valves);
    // Every choice column of this nozzle holding a single entry stays closed.
    int single = 0;
    // Sets the valve column against the other choice columns. With the same single entry they must
    // stay closed, which shows that the valve column's behaviour is an exception and not the
    // general rule.
    for (int c = 0; c < TfrmK40StutzenList::cColumnCount; ++c) {
        if (g.ColumnEditor(c) != kp7::TStutzenEditor::erEnum)
            continue;
        TNLEnumSuperValue* choices = focused->GetCellEnumSuperValue(g.ColumnKind(c));
        if (!choices || choices->GetCount() != 1)
            continue;
        SCOPED_TRACE(c);
        ++single;
        // The row is focused with AAdd so that row 2 stays selected. A plain focus would clear the
        // selection, and the pick further down would reach one nozzle only.
        Focus(0, 0, TfrmK40StutzenList::TColumn(c), true);
        EXPECT_FALSE(g.CanEditCell(Node(0, 0, TfrmK40StutzenList::TColumn(c))));
    }
    // Without this the loop could pass having checked no column at all.
    ASSERT_GT(single, 0) << "no choice column with one entry to set against the valve column";

    // Through the editor: it offers the one valve, and the pick applies at once.
    Focus(0, 0, TfrmK40StutzenList::colArmatur, true);
    const QModelIndex cell = Node(0, 0, TfrmK40StutzenList::colArmatur);
    g.TreeList()->edit(cell);
    auto* combo = qobject_cast<QComboBox*>(g.TreeList()->indexWidget(cell));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->itemText(0), valve);
    combo->showPopup();
    Shoot(g, u"stutzen-armatur.png"_s);
    Shoot(*combo->view()->window(), u"stutzen-armatur-liste.png"_s);
    combo->hidePopup();
    // Read right before the pick, so brackets opened earlier do not count.
    const int brackets = g.Brackets;
    // Setting the index does not send activated, which QComboBox emits only for a user's action.
    // The signal is therefore emitted by hand in the next statement, as a click on the entry would
    // do.
    combo->setCurrentIndex(0);
    Q_EMIT combo->activated(0);
    RunPosted();
    EXPECT_EQ(g.Brackets, brackets + 1);
    EXPECT_EQ(g.TreeList()->indexWidget(cell), nullptr);
    for (int32_t i : {0, 2}) {
        SCOPED_TRACE(i);
        k40::Tk40Stutzen* s = Row(0)->GetListItem(i);
        EXPECT_TRUE(s->SVArmaturExists()->TypedValue());
        EXPECT_EQ(s->GetArmaturText(), valve);
        EXPECT_EQ(Node(0, i, TfrmK40StutzenList::colArmatur).data().toString(), s->GetCellText(CT::Armatur));
    }
    EXPECT_FALSE(Row(0)->GetListItem(1)->SVArmaturExists()->TypedValue());
    // No entry chosen: the selected nozzles lose their valves.
    g.ChangeArmatur(-1);
    RunPosted();
    for (int32_t i : {0, 2})
        EXPECT_FALSE(Row(0)->GetListItem(i)->SVArmaturExists()->TypedValue()) << i;
}

// Which columns the extra and the automatic list show, as their lists decide: the extra
// nozzles add valve, its description, spindle height, height, side, alignment and offset, and
// the bend on a round tube; the automatic ones their name, height, side, alignment and offset,
// never the chamber connection. Neither shows the distance or the projection.
TEST_F(StutzenGrid, TheExtraAndAutomaticListsShowTheColumnsOfTheirKind)
{
    using TC = TfrmK40StutzenList;
    using VT = tdb40::TVerteilerTyp;
    // One row of the table: the list shown, the manifold type to set, the number of chambers that
    // type must have, and the expected columns. Visible has to be sorted by column number, because
    // it is compared as a whole with a list collected in that order.
    struct Case {
        const char* Name;
        LM Mode;
        VT Typ;
        int32_t Kammern;
        std::vector<int> Visible;
    };
    const std::vector<int> autoColumns = {TC::colName,  TC::colStutzenTyp,      TC::colDimension,   TC::colNenndruck,
                                          TC::colLaenge, TC::colVerteilerSeite, TC::colAusrichtung, TC::colPosOffset};
    const Case cases[] = {
        {"extra, double chamber", LM::Extra, VT::vtDoppelkammer, 2,
         {TC::colStutzenTyp, TC::colDimension, TC::colNenndruck, TC::colArmatur, TC::colArmaturBeschr, TC::colSpindelhoehe,
          TC::colLaenge, TC::colKammerIndex, TC::colVerteilerSeite, TC::colAusrichtung, TC::colPosOffset}},
        {"extra, round tube", LM::Extra, VT::vtRundrohr, 1,
         {TC::colStutzenTyp, TC::colDimension, TC::colNenndruck, TC::colArmatur, TC::colArmaturBeschr, TC::colSpindelhoehe,
          TC::colLaenge, TC::colVerteilerSeite, TC::colBogen, TC::colAusrichtung, TC::colPosOffset}},
        {"automatic, double chamber", LM::Auto, VT::vtDoppelkammer, 2, autoColumns},
        {"automatic, round tube", LM::Auto, VT::vtRundrohr, 1, autoColumns},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // From the second case on, the grid of the case before still exists while the type
        // changes; Show replaces it afterwards.
        ASSERT_TRUE(Change([&] { V()->GetSVVerteilerTyp()->SetTypedValue(c.Typ); }));
        ASSERT_EQ(V()->GetSVVerteilerTyp()->TypedValue(), c.Typ);
        // Makes sure that the type took effect, with two chambers for the double chamber and one
        // for the round tube, before the columns are judged by it.
        ASSERT_EQ(V()->GetSVKammerList()->Count(), c.Kammern);
        TestGrid& g = Show(c.Mode);
        // Collected over all columns, so a column too many fails the comparison just as a missing
        // one does.
        std::vector<int> shown;
        for (int col = 0; col < TC::cColumnCount; ++col)
            if (!g.TreeList()->isColumnHidden(TC::ModelColumn(TC::TColumn(col))))
                shown.push_back(col);
        EXPECT_EQ(shown, c.Visible);
        // The name is never edited in the grid.
        EXPECT_FALSE(g.Model()->ColumnEditable(TC::colName));
    }
}

TEST_F(StutzenGrid, NumbersTypedIntoCellsGoToEverySelectedNozzleInMillimetres)
{
    Plan({3});
    TestGrid& g = Show(LM::Primary);
    // The texts cover the decimal comma, a sum, and units with and without a space: 100+50 gives
    // 150, 5 cm gives 50 and 0,3m gives 300. A number without a unit is taken as millimetres.
    struct Case {
        TfrmK40StutzenList::TColumn Column;
        QString Text;
        double Expected;
    };
    const Case cases[] = {
        {TfrmK40StutzenList::colAbstand, u"12,5"_s, 12.5},
        {TfrmK40StutzenList::colAbstand, u"100+50"_s, 150},
        {TfrmK40StutzenList::colAbstand, u" 5 cm "_s, 50},
        {TfrmK40StutzenList::colLaenge, u"250"_s, 250},
        {TfrmK40StutzenList::colLaenge, u"0,3m"_s, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        Focus(0, 0, c.Column);
        Focus(0, 1, c.Column, true);
        // The editors are free-standing and not opened in the grid. EditValueChanged reads the
        // text from the widget it is given and takes the column from the focused cell.
        QLineEdit editor;
        QComboBox combo;
        combo.setEditable(true);
        QWidget* used = &editor;
        // The widget has to be of the kind the column uses, since EditValueChanged raises an error
        // for another one. Columns with a lookup take an editable combo, the others a line edit.
        if (g.ColumnEditor(c.Column) == kp7::TStutzenEditor::erSIValueMMLookup) {
            combo.setEditText(c.Text);
            used = &combo;
        } else
            editor.setText(c.Text);
        g.EditValueChanged(used);
        RunPosted();
        for (int32_t i : {0, 1}) {
            k40::Tk40Stutzen* s = Row(0)->GetListItem(i);
            // Distance and height are stored in different target values, and the distance exists
            // only in the nozzle class cast to here.
            if (c.Column == TfrmK40StutzenList::colAbstand)
                EXPECT_DOUBLE_EQ(dynamic_cast<k40::Tk40CustomAbstStutzen*>(s)->SVSollAbstand()->TypedValue(), c.Expected) << i;
            else
                EXPECT_DOUBLE_EQ(s->SVSollHoehe()->TypedValue(), c.Expected) << i;
        }
        // The third nozzle was not selected.
        EXPECT_NE(dynamic_cast<k40::Tk40CustomAbstStutzen*>(Row(0)->GetListItem(2))->SVSollAbstand()->TypedValue(), 150);
    }
}

TEST_F(StutzenGrid, AClearedHeightOrDistanceGoesBackToAutomatic)
{
    Plan({3});
    TestGrid& g = Show(LM::Primary);
    Focus(0, 0, TfrmK40StutzenList::colLaenge);
    Focus(0, 1, TfrmK40StutzenList::colLaenge, true);
    QComboBox combo;
    combo.setEditable(true);
    combo.setEditText(u"400"_s);
    // No queued calls are run in this test: the nozzles' values change within the call itself, and
    // only the cells are refilled later.
    g.EditValueChanged(&combo);
    QLineEdit abstand(u"80"_s);
    Focus(0, 0, TfrmK40StutzenList::colAbstand);
    Focus(0, 1, TfrmK40StutzenList::colAbstand, true);
    g.EditValueChanged(&abstand);
    // Both values must have left automatic mode first; otherwise the checks after clearing would
    // hold without anything having been cleared.
    for (int32_t i : {0, 1})
        ASSERT_FALSE(Row(0)->GetListItem(i)->SVSollHoehe()->AutoMode());

    for (int32_t i : {0, 1})
        ASSERT_FALSE(dynamic_cast<k40::Tk40CustomAbstStutzen*>(Row(0)->GetListItem(i))->SVSollAbstand()->AutoMode());

    // A row nozzle's distance cell stands for its target distance: cleared, the target is
    // automatic again, in one bracket for both rows.
    abstand.setText(u"  "_s);
    // The text was just set to two spaces, so the test also covers that blank text counts as
    // cleared and is not read as a number.
    const int before = g.Brackets;
    g.EditValueChanged(&abstand);
    for (int32_t i : {0, 1}) {
        auto* s = dynamic_cast<k40::Tk40CustomAbstStutzen*>(Row(0)->GetListItem(i));
        EXPECT_TRUE(s->SVSollAbstand()->AutoMode()) << i;
        EXPECT_TRUE(s->GetCellAutoMode(CT::Abstand)) << i;
    }
    EXPECT_EQ(g.Brackets, before + 1);

    Focus(0, 0, TfrmK40StutzenList::colLaenge);
    Focus(0, 1, TfrmK40StutzenList::colLaenge, true);
    // The height is cleared with a truly empty text, the other form of a cleared cell.
    combo.setEditText(QString());
    g.EditValueChanged(&combo);
    for (int32_t i : {0, 1})
        EXPECT_TRUE(Row(0)->GetListItem(i)->SVSollHoehe()->AutoMode()) << i;
}

TEST_F(StutzenGrid, BadInputShowsTheErrorAndLeavesTheValue)
{
    Plan({2});
    TestGrid& g = Show(LM::Primary);
    Focus(0, 0, TfrmK40StutzenList::colAbstand);
    QLineEdit first(u"70"_s);
    g.EditValueChanged(&first);
    RunPosted();
    // The cell's text is kept beside the value, as a refused input must neither reach the nozzle
    // nor stay visible in the grid.
    const QString shown = Node(0, 0, TfrmK40StutzenList::colAbstand).data().toString();
    QStringList errors;
    // Sends the application's exceptions into the list for the rest of the test. The slot gives
    // the handler back when it goes out of scope.
    ScopedSlot<TNLExceptionHandler> slot(ApplicationExceptionHandlerSlot(),
                                        [&errors](const Exception& e) { errors << e.Message(); });
    // Three kinds of bad input: a unit that is no length, a sum without its second number, and
    // text without a number.
    for (const QString& text : {u"5 kg"_s, u"1+"_s, u"abc"_s}) {
        SCOPED_TRACE(text.toStdString());
        errors.clear();
        // Through the editor, as the user types it: the grid's delegate hands the error on.
        const QModelIndex cell = Node(0, 0, TfrmK40StutzenList::colAbstand);
        g.TreeList()->edit(cell);
        auto* editor = qobject_cast<QLineEdit*>(g.TreeList()->indexWidget(cell));
        ASSERT_NE(editor, nullptr);
        editor->setText(text);
        // The delegate is called directly, as the view does when an edit is committed. The
        // exception must not leave this call; it arrives in the handler set above.
        g.TreeList()->itemDelegate()->setModelData(editor, g.Model(), cell);
        g.TreeList()->closePersistentEditor(cell);
        QTest::keyClick(editor, Qt::Key_Escape);
        RunPosted();
        // Exactly one error for each input: closing the editor and pressing Esc afterwards must
        // not try the text a second time.
        ASSERT_EQ(errors.size(), 1);
        if (text == u"5 kg"_s)
            EXPECT_TRUE(errors[0].startsWith(u"Konvertierung der Einheit nicht möglich"_s)) << errors[0].toStdString();
        EXPECT_DOUBLE_EQ(dynamic_cast<k40::Tk40CustomAbstStutzen*>(Row(0)->GetListItem(0))->SVSollAbstand()->TypedValue(), 70);
        EXPECT_EQ(Node(0, 0, TfrmK40StutzenList::colAbstand).data().toString(), shown);
    }
}

TEST_F(StutzenGrid, TwoSelectedRowsTakeTheDimensionPickedInTheFocusedRowInOneBracket)
{
    Plan({3});
    TestGrid& g = Show(LM::Primary);
    Focus(0, 2, TfrmK40StutzenList::colDimension);
    Focus(0, 0, TfrmK40StutzenList::colDimension, true);
    k40::Tk40Stutzen* focused = g.GetFocusedStutzen();
    ASSERT_EQ(focused, Row(0)->GetListItem(0));
    TNLEnumSuperValue* choices = focused->GetCellEnumSuperValue(CT::Dimension);
    ASSERT_GE(choices->GetCount(), 3);
    tdb40::TCustomDimension* other = nullptr;
    int32_t pick = -1;
    // Looks for the first entry with another dimension than the present one and stops there,
    // because pick is then no longer negative. Entries that hold no dimension give null in the
    // cast and are passed over.
    for (int32_t i = 0; i < choices->GetCount() && pick < 0; ++i) {
        auto* d = dynamic_cast<tdb40::TCustomDimension*>(choices->GetItem(i)->GetItemValue().AsObject());
        if (d && d != focused->SVDimension()->TypedObject()) {
            other = d;
            pick = i;
        }
    }
    ASSERT_GE(pick, 0);
    const int brackets = g.Brackets;
    // Taken before the change to compare after the refill: an equal count means that the existing
    // rows were filled again and not built anew.
    const int rowsBefore = g.Model()->RowsCreated();
    ASSERT_TRUE(g.CanEditCell(Node(0, 0, TfrmK40StutzenList::colDimension)));
    g.ChangeDimension(pick);
    // Checked before the queued calls run, so bracket and new dimensions belong to the call
    // itself.
    EXPECT_EQ(g.Brackets, brackets + 1);
    EXPECT_EQ(Row(0)->GetListItem(0)->SVDimension()->TypedObject(), other);
    EXPECT_EQ(Row(0)->GetListItem(2)->SVDimension()->TypedObject(), other);
    // Row 1 lies between the two selected rows and must keep its dimension.
    EXPECT_NE(Row(0)->GetListItem(1)->SVDimension()->TypedObject(), other);
    // The refill comes with the queued call and makes no rows.
    RunPosted();
    EXPECT_EQ(Node(0, 2, TfrmK40StutzenList::colDimension).data().toString(), Row(0)->GetListItem(2)->GetCellText(CT::Dimension));
    EXPECT_EQ(g.Model()->RowsCreated(), rowsBefore);
}

TEST_F(StutzenGrid, AnEmptySectionKeepsAPlaceholderRowWithItsName)
{
    Plan({2, 2});
    ASSERT_EQ(V()->GetAbschnittList()->GetAbschnittCount(), 2);
    TestGrid& g = Show(LM::Extra);
    // Two sections make the grid show section rows, and these are then the only rows of the top
    // level.
    ASSERT_TRUE(g.IsAbschnittShow());
    ASSERT_EQ(g.Model()->rowCount(), 2);
    for (int32_t s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        const QModelIndex section = g.Model()->index(s, 0);
        EXPECT_TRUE(g.Model()->IsSectionRow(section));
        EXPECT_EQ(section.data().toString(), Abschnitt(s)->GetCaption());
        // The extra lists are empty here, yet each section has one child row, so there is a row to
        // focus when the first nozzle is to be inserted.
        ASSERT_EQ(g.Model()->rowCount(section), 1);
        const QModelIndex placeholder = g.Model()->index(0, 0, section);
        EXPECT_TRUE(g.Model()->IsPlaceholderRow(placeholder));
        EXPECT_EQ(placeholder.data().toString(), Abschnitt(s)->GetName());
        // Code that asks a row for its nozzle has to expect null, as a placeholder row stands for
        // none.
        EXPECT_EQ(g.GetNodeStutzen(placeholder), nullptr);
    }
}

TEST_F(StutzenGrid, InsertingBehindTheLastRowGoesBeforeTheEndDistanceNozzle)
{
    Plan({2});
    TestGrid& g = Show(LM::Primary);
    // Two planned nozzles and the end at index 2, which is the row focused next.
    ASSERT_EQ(Row(0)->GetCount(), 3);
    Focus(0, 2, TfrmK40StutzenList::colDimension);
    QTest::keyClick(g.TreeList(), Qt::Key_Insert);
    RunPosted();
    ASSERT_EQ(Row(0)->GetCount(), 4);
    // The new nozzle took index 2 and pushed the end to 3. The type is checked because the count
    // alone would also fit an insertion behind the end.
    EXPECT_NE(dynamic_cast<k40::Tk40EndabstandStutzen*>(Row(0)->GetListItem(3)), nullptr);
    // The new nozzle is selected and focused.
    EXPECT_TRUE(Row(0)->GetListItem(2)->GetSelected());
    EXPECT_EQ(g.CurStuIndex(), 2);
    // With a single section the nozzles are the top level, so the number of rows equals the number
    // of nozzles in the list.
    EXPECT_EQ(g.Model()->rowCount(), 4);

    // Deleting the end-distance row deletes the nozzle before it; the end stays.
    Focus(0, 3, TfrmK40StutzenList::colDimension);
    QTest::keyClick(g.TreeList(), Qt::Key_Delete);
    RunPosted();
    ASSERT_EQ(Row(0)->GetCount(), 3);
    EXPECT_NE(dynamic_cast<k40::Tk40EndabstandStutzen*>(Row(0)->GetListItem(2)), nullptr);
    // The end-distance nozzle never moves.
    EXPECT_FALSE(g.MoveStutzenUp(*std::make_unique<int32_t>(0), *std::make_unique<int32_t>(2)));
}

TEST_F(StutzenGrid, TheFirstNozzleOfASectionMovedUpLandsAtTheEndOfThePreviousSection)
{
    Plan({2, 3});
    TestGrid& g = Show(LM::Primary);
    ASSERT_TRUE(g.IsAbschnittShow());
    ASSERT_EQ(Row(0)->GetCount(), 3);
    ASSERT_EQ(Row(1)->GetCount(), 4);
    Focus(1, 0, TfrmK40StutzenList::colDimension);
    Shoot(g, u"stutzen-sections.png"_s);
    QTest::keyClick(g.TreeList(), Qt::Key_Up, Qt::ControlModifier);
    RunPosted();
    // The nozzle changed lists: 3 and 4 became 4 and 3. It stands at index 2 of the first section,
    // in front of the end at 3, and selection and focus have gone with it.
    ASSERT_EQ(Row(0)->GetCount(), 4);
    ASSERT_EQ(Row(1)->GetCount(), 3);
    EXPECT_NE(dynamic_cast<k40::Tk40EndabstandStutzen*>(Row(0)->GetListItem(3)), nullptr);
    EXPECT_TRUE(Row(0)->GetListItem(2)->GetSelected());
    EXPECT_EQ(g.CurAbschnIndex(), 0);
    EXPECT_EQ(g.CurStuIndex(), 2);
    EXPECT_EQ(g.Model()->rowCount(g.Model()->index(0, 0)), 4);

    // The first section's first nozzle stays; moving down within a section steps one place.
    Focus(0, 0, TfrmK40StutzenList::colDimension);
    // Kept as a pointer to recognise the nozzle itself, as numbers and texts would look the same
    // after an exchange.
    k40::Tk40Stutzen* first = Row(0)->GetListItem(0);
    g.doMoveUp();
    RunPosted();
    EXPECT_EQ(Row(0)->GetListItem(0), first);
    Focus(0, 0, TfrmK40StutzenList::colDimension);
    g.doMoveDown();
    RunPosted();
    // Nozzle numbers follow the place in the row, so whatever stands at index 1 after the move has
    // number 2.
    EXPECT_EQ(Row(0)->GetListItem(1)->SVStutzenNr()->TypedValue(), 2);
    EXPECT_EQ(g.CurStuIndex(), 1);
}

TEST_F(StutzenGrid, TheAutomaticListHasNoCommandsAndItsBoxesSwitchEnabled)
{
    TestGrid& g = Show(LM::Auto);
    k40::Tk40StutzenList* autos = Row(0, LM::Auto);
    // Nothing was planned: the automatic list has entries of its own even in a fresh manifold, and
    // the test needs at least one.
    ASSERT_GE(autos->GetCount(), 1);
    EXPECT_FALSE(g.ListMode());
    EXPECT_FALSE(g.CanInsert());
    EXPECT_FALSE(g.CanLaengeTrimmen());
    EXPECT_EQ(g.bLaengeTrimmen->Visible(), TNLBarItemVisible::ivNever);
    Focus(0, 0, TfrmK40StutzenList::colName);
    const int32_t count = autos->GetCount();
    // The commands are called directly, past the disabled buttons. They must check for themselves
    // that the list allows no changes, so the count stays the same.
    g.doInsert();
    g.doDelete();
    int32_t s = 0, i = 0;
    EXPECT_FALSE(g.MoveStutzenDown(s, i));
    EXPECT_EQ(Row(0, LM::Auto)->GetCount(), count);

    auto* first = dynamic_cast<k40::Tk40AutoStutzen*>(Row(0, LM::Auto)->GetListItem(0));
    ASSERT_NE(first, nullptr);
    // CheckColumn gives a grid column, and the 1 added makes it the model's column behind the
    // indicator.
    const QModelIndex box = g.Model()->index(0, g.Model()->CheckColumn() + 1);
    EXPECT_FALSE(g.TreeList()->isColumnHidden(box.column()));
    ASSERT_TRUE(g.Model()->flags(box).testFlag(Qt::ItemIsUserCheckable));
    const bool was = first->SVEnabled()->TypedValue();
    EXPECT_EQ(box.data(Qt::CheckStateRole).toInt(), was ? Qt::Checked : Qt::Unchecked);
    // Sets the state opposite to the present one, so the test holds whether the entry starts
    // switched on or off.
    g.Model()->setData(box, was ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    // The nozzle is fetched again because the switch is a change of the model, after which the
    // earlier pointer should not be relied on.
    first = dynamic_cast<k40::Tk40AutoStutzen*>(Row(0, LM::Auto)->GetListItem(0));
    EXPECT_EQ(first->SVEnabled()->TypedValue(), !was);
    EXPECT_EQ(box.data(Qt::CheckStateRole).toInt(), was ? Qt::Unchecked : Qt::Checked);
    Shoot(g, u"stutzen-auto.png"_s);
}

TEST_F(StutzenGrid, UpAndDownStepAnOpenComboAndReopenIt)
{
    Plan({2});
    TestGrid& g = Show(LM::Primary);
    Focus(0, 0, TfrmK40StutzenList::colDimension);
    const QModelIndex cell = Node(0, 0, TfrmK40StutzenList::colDimension);
    g.TreeList()->edit(cell);
    auto* combo = qobject_cast<QComboBox*>(g.TreeList()->indexWidget(cell));
    ASSERT_NE(combo, nullptr);
    const int start = combo->currentIndex();
    ASSERT_GE(start, 0);
    // A further entry must follow the current one, or Down would have nowhere to go.
    ASSERT_LT(start + 1, combo->count());
    TNLEnumSuperValue* choices = Row(0)->GetListItem(0)->GetCellEnumSuperValue(CT::Dimension);
    TObject* was = choices->GetItem(start)->GetItemValue().AsObject();
    TObject* next = choices->GetItem(start + 1)->GetItemValue().AsObject();
    const QString nextText = combo->itemText(start + 1);
    QTest::keyClick(combo, Qt::Key_Down);
    // The step is applied within the key press. The editor comes back only with the queued calls,
    // so it is looked up again after them.
    EXPECT_EQ(Row(0)->GetListItem(0)->SVDimension()->TypedObject(), next);
    RunPosted();
    // The editor is open again on the entry just taken, ready for the next step.
    auto* reopened = qobject_cast<QComboBox*>(g.TreeList()->indexWidget(Node(0, 0, TfrmK40StutzenList::colDimension)));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->currentText(), nextText);
    QTest::keyClick(reopened, Qt::Key_Up);
    RunPosted();
    EXPECT_EQ(Row(0)->GetListItem(0)->SVDimension()->TypedObject(), was);
    // Not beyond the first entry.
    for (int i = 0; i <= start; ++i) {
        // Each step closes the editor and opens a new one, so the combo of the round before must
        // not be used again.
        auto* open = qobject_cast<QComboBox*>(g.TreeList()->indexWidget(Node(0, 0, TfrmK40StutzenList::colDimension)));
        ASSERT_NE(open, nullptr);
        QTest::keyClick(open, Qt::Key_Up);
        RunPosted();
    }
    EXPECT_EQ(Row(0)->GetListItem(0)->SVDimension()->TypedObject(), choices->GetItem(0)->GetItemValue().AsObject());
}

TEST_F(StutzenGrid, TheQueuedCallsDoNothingOnceTheProductChangedAndAWrongEditorIsAnError)
{
    Plan({2});
    TestGrid& g = Show(LM::Primary);
    Focus(0, 0, TfrmK40StutzenList::colDimension);
    // Queues a reopening of the editor. The distance change after it queues the refill, so both
    // are pending when the product is taken away.
    g.PostReopenEditor();
    QLineEdit abstand(u"90"_s);
    Focus(0, 0, TfrmK40StutzenList::colAbstand);
    g.EditValueChanged(&abstand);
    // Before the queued refill and reopen arrive, the grid shows no product any more.
    g.SetData(nullptr);
    RunPosted();
    // Holds also when the row is gone: for an invalid index the view gives no widget, and the text
    // read next is empty.
    EXPECT_EQ(g.TreeList()->indexWidget(Node(0, 0, TfrmK40StutzenList::colDimension)), nullptr);
    EXPECT_NE(Node(0, 0, TfrmK40StutzenList::colAbstand).data().toString(), u"90"_s);

    // The same steps as in Show bring the grid back to a filled state, so the second half does not
    // depend on the first.
    g.SetData(V());
    g.UpdateMain();
    RunPosted();
    Focus(0, 0, TfrmK40StutzenList::colDimension);
    QLineEdit wrong;
    try {
        // The dimension column expects a combo, so a line edit is refused by an assertion that
        // names the class of the widget passed in.
        g.EditValueChanged(&wrong);
        ADD_FAILURE() << "no error";
    } catch (const EAssertionFailed& e) {
        EXPECT_EQ(e.Message(), u"Falscher Objekttyp: QLineEdit"_s);
    }
}

TEST_F(StutzenGrid, TheHintShowsInAnEmptyExtraListAndARowOfOnlyItsEndNeverInTheAutomaticList)
{
    struct Case {
        LM Mode;
        bool Shown;
        int Top;
    };
    // Nothing is planned yet, so the upper row has just its end-distance nozzle and still counts
    // as empty for the hint. The automatic list never shows the hint, but its position is still
    // defined and checked.
    for (const Case& c : {Case{LM::Primary, true, 75}, Case{LM::Extra, true, 50}, Case{LM::Auto, false, 75}}) {
        SCOPED_TRACE(int(c.Mode));
        TestGrid& g = Show(c.Mode);
        EXPECT_EQ(g.IsHintShown(), c.Shown);
        EXPECT_EQ(g.Hint()->isVisible(), c.Shown);
        EXPECT_EQ(g.HintTop(), c.Top);
        EXPECT_FALSE(g.gbDetails->isVisible());
        if (c.Mode == LM::Primary)
            Shoot(g, u"stutzen-hint.png"_s);
    }
    // With two nozzles in the row the hint has to disappear. Show creates a new grid for this, so
    // hiding it in a living grid is not covered here.
    Plan({2});
    TestGrid& g = Show(LM::Primary);
    EXPECT_FALSE(g.IsHintShown());
    EXPECT_FALSE(g.Hint()->isVisible());
    Focus(0, 0, TfrmK40StutzenList::colDimension);
    Focus(0, 1, TfrmK40StutzenList::colDimension, true);
    Shoot(g, u"stutzen-grid.png"_s);
}

TEST_F(StutzenGrid, TheBarCarriesTheCommandsAndTheTrimButtonHidesInAReadOnlyGrid)
{
    Plan({2});
    TestGrid& g = Show(LM::Primary);
    TNLBar* bar = g.BarManager()->BarByName(u"barStutzenList"_s);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Caption(), u"Stutzenliste"_s);
    QStringList captions;
    // The captions are compared as a list, so the order of the commands on the bar is fixed as
    // well.
    for (const TNLBarItemLink& link : bar->ItemLinks())
        captions << link.Item->Caption();
    EXPECT_EQ(captions, (QStringList{u"Einfügen"_s, u"Löschen"_s, u"Auf"_s, u"Ab"_s, u"Länge trimmen"_s}));
    EXPECT_EQ(g.ChildBarHandler()->GetTabCaption(u"barStutzenList"_s), u"Ansicht"_s);
    EXPECT_EQ(g.ChildBarHandler()->GetContext(u"barStutzenList"_s), u"Verteiler"_s);
    EXPECT_TRUE(g.ChildBarHandler()->GetDefault(u"barStutzenList"_s));
    Focus(0, 0, TfrmK40StutzenList::colDimension);
    EXPECT_TRUE(g.bStuInsert->Enabled());
    EXPECT_TRUE(g.bStuDelete->Enabled());
    // The first nozzle of the first section has no place above it, neither in its row nor in a
    // section before. Down is possible because another nozzle follows.
    EXPECT_FALSE(g.bStuMoveUp->Enabled());
    EXPECT_TRUE(g.bStuMoveDown->Enabled());
    EXPECT_EQ(g.bLaengeTrimmen->Visible(), TNLBarItemVisible::ivAlways);
    EXPECT_FALSE(g.GetPairMode());
    g.SetReadOnly(true);
    // Has the buttons worked out anew after the switch to read-only, before their state is read.
    g.updCommands();
    EXPECT_EQ(g.bLaengeTrimmen->Visible(), TNLBarItemVisible::ivNever);
    EXPECT_FALSE(g.bStuInsert->Enabled());
}

TEST_F(StutzenGrid, TheKeysOfTheGridAreTakenOrPassedOnByTheirModifiers)
{
    Plan({2});
    TestGrid& g = Show(LM::Primary);
    Focus(0, 0, TfrmK40StutzenList::colDimension);
    EXPECT_EQ(g.GetCurrentObject(), Row(0)->GetListItem(0));
    // Taken is the result expected from HandleKey: true means the grid has used the key up, false
    // that it goes on to the tree or the editor.
    struct Case {
        int Key;
        Qt::KeyboardModifiers Mods;
        bool Taken;
    };
    // Without an open editor; none of these changes the rows.
    const Case cases[] = {
        {Qt::Key_Asterisk, Qt::NoModifier, true}, {Qt::Key_Plus, Qt::NoModifier, true},
        {Qt::Key_C, Qt::ControlModifier, true},   {Qt::Key_V, Qt::ControlModifier, true},
        {Qt::Key_Insert, Qt::ShiftModifier, true}, {Qt::Key_Insert, Qt::ControlModifier, true},
        {Qt::Key_Return, Qt::ControlModifier, true}, {Qt::Key_Right, Qt::ControlModifier, true},
        {Qt::Key_X, Qt::AltModifier, true},        {Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier, true},
        {Qt::Key_A, Qt::NoModifier, false},        {Qt::Key_Down, Qt::NoModifier, false},
        {Qt::Key_A, Qt::ShiftModifier, false},     {Qt::Key_A, Qt::ControlModifier, false},
    };
    const int32_t count = Row(0)->GetCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Key << " " << int(c.Mods));
        EXPECT_EQ(g.HandleKey(c.Key, c.Mods, false, nullptr), c.Taken);
        // The count is checked for each key, since keys such as Ctrl+V or Shift+Insert are taken
        // without inserting anything.
        EXPECT_EQ(Row(0)->GetCount(), count);
    }
    // With an open editor: Up and Down are the editor's, other modifiers than Ctrl are taken.
    QLineEdit editor;
    // The last two arguments tell that an editor is open and which one. The line edit belongs to
    // no cell, as the answer here depends on key and modifiers.
    EXPECT_TRUE(g.HandleKey(Qt::Key_Up, Qt::NoModifier, true, &editor));
    EXPECT_FALSE(g.HandleKey(Qt::Key_A, Qt::NoModifier, true, &editor));
    EXPECT_FALSE(g.HandleKey(Qt::Key_A, Qt::ControlModifier, true, &editor));
    EXPECT_TRUE(g.HandleKey(Qt::Key_A, Qt::AltModifier, true, &editor));
    // Esc clears the selection in the model.
    ASSERT_TRUE(Row(0)->GetListItem(0)->GetSelected());
    // The selection is stored in the nozzles, so Esc has to reset the flag there and not merely
    // the highlighting in the tree.
    EXPECT_TRUE(g.HandleKey(Qt::Key_Escape, Qt::NoModifier, false, nullptr));
    EXPECT_FALSE(Row(0)->GetListItem(0)->GetSelected());
    // Without a focused row the current object is the list of the section.
    g.TreeList()->setCurrentIndex(QModelIndex());
    // The current object is thus never missing while a section has its list: commands that work on
    // it get the nozzle, or else the list that holds it.
    EXPECT_EQ(g.GetCurrentObject(), Row(0));
}

} // namespace
} // namespace tfrmk40stutzenlisttest
