// The build-up element view on a distributor planned on the demo database: the grid, the
// gallery insert, moving and copying by dragging, the title editor and the templates.

#include "kp7/frame/TfrmAufbauelemente.h"

#include "k40/abschnitt/Tk40VerAbschnitt.h"
#include "k40/abschnitt/Tk40VerAbschnittList.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/aufbau/Tk40AufbauElementGrp.h"
#include "k40/aufbau/Tk40AufbauTemplateFile.h"
#include "k40/aufbau/Tk40AufbauTemplateListList.h"
#include "k40/aufbau/Tk40TemplateInsertList.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "kp7/data/KP7Fixtures.h"
#include "kp7/data/Tkp7Project.h"
#include "kp7/data/Tkp7Verteiler.h"
#include "kp7/frame/TdlgElementVorlagen.h"
#include "kp7/frame/TdlgTextEditHInt.h"
#include "tdb40/TDB40File.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/math/TNLMatrix33.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLBitmapDragObject.h"
#include "nlib/ui/TNLGallery.h"
#include "nlib/ui/TfrmGraphicView.h"

#include <QMenu>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QFile>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace nlib;
using namespace kp7;
using k40::Tk40AufbauTyp;

namespace tfrmaufbauelementetest {
namespace {

// The grab runs with or without a target folder, so a widget that cannot be drawn fails in each
// run. A folder named by KP7_SCREENSHOT_DIR must exist already.
void Shoot(QWidget& widget, const QString& name)
{
    const QPixmap shot = widget.grab();
    EXPECT_FALSE(shot.isNull());
    const QString dir = qEnvironmentVariable("KP7_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        EXPECT_TRUE(shot.save(QDir(dir).filePath(name + u".png"_qs)));
}

// Handling one event may post another, hence several passes. processEvents returns when nothing is
// pending, so this does not wait. Drag starts and follow-up inserts are posted, and tests call
// this wherever they expect one to have run or want to prove that none does.
void RunPosted()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

/// A distributor module of a project on the demo database, its first section holding the
/// primary nozzles the test asks for, and the view on it at a fixed size.
class AufbauView : public test::KP7DemoTDBFixture {
protected:
    AufbauView()
    {
        // Built from the outside in: the owner gets the demo database as its sub-owner first, then
        // the project is created on it, and only then is the module inserted into the project.
        file = std::make_unique<TNLOwner>();
        file->SetSubOwner(TDB());
        project = new Tkp7Project(file.get());
        k40::Tk40Modul* modul = project->InsertModul(-1, tdb40::Tk40ProductTyp::Verteiler);
        // Null if the module's product is of another class. The constructor does not check it; the
        // first test does.
        verteiler = dynamic_cast<Tkp7Verteiler*>(modul->Product());
    }
    // Takes things down in the reverse order: the view first, as it still refers to the
    // distributor, then the project, then the owner on which the project was created.
    ~AufbauView() override
    {
        view.reset();
        delete project;
        file.reset();
    }

    // Asks the distributor anew on each call instead of keeping a pointer, and gives null if the
    // list is of another class.
    k40::Tk40VerAbschnittList* List() const
    {
        return dynamic_cast<k40::Tk40VerAbschnittList*>(verteiler->VerAbschnittList());
    }
    k40::Tk40VerAbschnitt* Section() const { return dynamic_cast<k40::Tk40VerAbschnitt*>(List()->GetAbschnitt(0)); }

    void AddNozzles(int n)
    {
        // The class handle tells the list what kind to create; no nozzle object is built here.
        for (int i = 0; i < n; ++i)
            Section()->GetSVPrimaryList()->Insert(0, &TypeOf<k40::Tk40AbstStutzen>());
    }
    /// Elements of the kinds under the column's nozzle.
    void AddElements(int32_t col, std::initializer_list<Tk40AufbauTyp> typs)
    {
        k40::Tk40AufbauElementGrp* grp = List()->GetAufbauelementGrp(col);
        // A fatal failure leaves this helper only; the test that called it runs on.
        ASSERT_NE(grp, nullptr);
        for (Tk40AufbauTyp t : typs)
            static_cast<k40::TK40AufbauElement*>(grp->ElementList()->Add())->SetAufbauTyp(t);
        // The elements go straight into the model, past the view, so the drawn graphic has to be
        // marked stale by hand.
        List()->InvalidateAufbauelementeGraphic();
    }
    /// The element kinds of the column, top down.
    std::vector<Tk40AufbauTyp> Column(int32_t col) const
    {
        // A column without a group and a group without elements both give an empty result.
        std::vector<Tk40AufbauTyp> r;
        if (k40::Tk40AufbauElementGrp* grp = List()->GetAufbauelementGrp(col))
            for (int32_t i = 0; i < grp->GetAufbauElementCount(); ++i)
                r.push_back(grp->GetAufbauElement(i)->GetAufbauTyp());
        return r;
    }

    void Show()
    {
        // The fixed size comes before the data, so cell positions are the same in each run. Posted
        // work has to finish and the view has to paint once before the cell rectangles and the
        // painter's matrix are used for mouse positions.
        view = std::make_unique<TfrmAufbauelemente>();
        view->resize(800, 500);
        view->show();
        view->SetData(verteiler);
        RunPosted();
        view->PaintView();
    }
    /// The device centre of a cell.
    QPoint Cell(int32_t col, int32_t row) const
    {
        // The view itself supplies the rectangle, so the tests need not know the scale. The centre
        // is cut to whole pixels.
        const TNLRect2d r = view->CellDeviceRect(col, row);
        return QPoint(int((r.Left + r.Right) / 2), int((r.Top + r.Bottom) / 2));
    }
    /// The device point of the nozzle band in the column.
    QPoint Band(int32_t col) const
    {
        // In world units a column is 100 wide and the band reaches from 0 to -80, so the middle of
        // column 1 is (150, -40). The painter's matrix turns this into a device point, which is
        // valid only after a paint.
        const TNLPoint2d p = view->Painter()->WorldMatrix() * TNLPoint2d(col * 100.0 + 50, -40);
        return QPoint(int(p.X), int(p.Y));
    }
    // The mouse events go to this child widget, not to the view around it; the keys go to the view
    // or its window.
    QWidget* Box() const { return view->PaintBox1; }

    std::unique_ptr<TNLOwner> file;
    Tkp7Project* project = nullptr;
    Tkp7Verteiler* verteiler = nullptr;
    // Empty until Show is called; tests may change the distributor before that.
    std::unique_ptr<TfrmAufbauelemente> view;
};

TEST_F(AufbauView, ShowsTheGridOfARealDistributor)
{
    // Checks the casts that the fixture leaves unchecked, so that a wrong product or list stops
    // the test here.
    ASSERT_NE(verteiler, nullptr);
    ASSERT_NE(List(), nullptr);
    ASSERT_NE(Section(), nullptr);
    AddNozzles(4);
    EXPECT_EQ(List()->GetStutzenCount({tdb40::Tk40StutzenListMode::Primary}), 4);
    AddElements(0, {Tk40AufbauTyp::Absperrorgan, Tk40AufbauTyp::PumpeVL});
    AddElements(2, {Tk40AufbauTyp::MischerLi});
    Show();
    EXPECT_EQ(view->Verteiler(), verteiler);
    EXPECT_EQ(view->MouseMode(), TNLMouseMode::mmSelect);
    Shoot(*view, u"aufbau_grid"_qs);
}


/// The key through the window, as the keyboard gives it (the application's modifiers follow).
void KeyDown(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods)
{
    // The window handle exists only once the window has been created, so the view has to be shown
    // before this is called.
    QTest::keyPress(w->window()->windowHandle(), key, mods);
}
// Without modifiers by default: once the key is up, its modifier is no longer held.
void KeyUp(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyRelease(w->window()->windowHandle(), key, mods);
}

class AufbauDrag : public AufbauView {
protected:
    /// Four nozzles, two elements under the first, one under the third; shown.
    void Plan()
    {
        AddNozzles(4);
        AddElements(0, {Tk40AufbauTyp::Absperrorgan, Tk40AufbauTyp::PumpeVL});
        AddElements(2, {Tk40AufbauTyp::MischerLi});
        Show();
        // Gives the view the keyboard before Shift, Control or Escape are sent.
        view->setFocus();
    }
    // Hands the elements to the view's selection handler without a click, so no drag can start on
    // the way. Each position is a column and a row and has to hold an element.
    void Select(std::initializer_list<k40::TAufbauPos> cells)
    {
        QList<TObject*> list;
        for (const k40::TAufbauPos& c : cells)
            list.append(List()->GetAufbauelement(c));
        view->SelectionChanged(view.get(), list);
        view->PaintView();
    }
    /// A move that arrives even when the pointer already stands there (an unmoved pointer
    /// gives no event).
    void Move(const QPoint& p)
    {
        QTest::mouseMove(Box(), p + QPoint(1, 1));
        QTest::mouseMove(Box(), p);
    }
    void Drop(const QPoint& p)
    {
        // The move comes first so that the cell under the pointer is judged before the button is
        // released there.
        Move(p);
        QTest::mouseRelease(Box(), Qt::LeftButton, Qt::NoModifier, p);
    }
    /// Presses on a selected element and lets the posted start run.
    void Grab(int32_t col, int32_t row)
    {
        // The press alone does not start the drag, it only posts the start; RunPosted then carries
        // it out. The button stays down, so a Drop has to follow.
        QTest::mousePress(Box(), Qt::LeftButton, Qt::NoModifier, Cell(col, row));
        RunPosted();
    }
};

TEST_F(AufbauView, WithoutPrimaryNozzlesNothingCanBeInsertedOrLabelled)
{
    Show();
    ASSERT_EQ(List()->GetStutzenCount({tdb40::Tk40StutzenListMode::Primary}), 0);
    // Called by hand since the nozzles are added to the model directly; the same holds after
    // AddNozzles below.
    view->updButtons();
    EXPECT_FALSE(view->Gallery()->isEnabled());
    EXPECT_FALSE(view->cbKeepInsert->Enabled());
    EXPECT_FALSE(view->bDeleteElement->Enabled());
    // No nozzle or element lies under the pointer, so there is nothing that the title editor could
    // label.
    QTest::mouseClick(Box(), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_FALSE(view->TextEdit()->isVisible());

    // With nozzles the gallery and "Mehrfach" come on; "Löschen" waits for a selection.
    AddNozzles(2);
    view->updButtons();
    EXPECT_TRUE(view->Gallery()->isEnabled());
    EXPECT_TRUE(view->cbKeepInsert->Enabled());
    EXPECT_FALSE(view->bDeleteElement->Enabled());
}

TEST_F(AufbauView, GridGeometryAndGalleryTags)
{
    struct Case {
        double v;
        int32_t col, row;
    };
    // Cells are 100 units, so 250 falls into index 2. Zero itself is already outside and gives -1.
    // For rows, -1 is the nozzle band down to and including -80, and anything beyond gives -2.
    // Columns have no such second step and stay at -1.
    const Case cases[] = {{250, 2, 2}, {0.5, 0, 0}, {0, -1, -1}, {-80, -1, -1}, {-80.5, -1, -2}, {-300, -1, -2}};
    for (const Case& c : cases) {
        EXPECT_EQ(TfrmAufbauelemente::ColOf(c.v), c.col) << c.v;
        EXPECT_EQ(TfrmAufbauelemente::RowOf(c.v), c.row) << c.v;
    }
    // A tag that stands for no element, such as 999, gives None instead of failing.
    const std::pair<int, Tk40AufbauTyp> tags[] = {{110, Tk40AufbauTyp::Absperrorgan},  {422, Tk40AufbauTyp::PumpeRSKrl},
                                                  {240, Tk40AufbauTyp::Lufttopf},      {312, Tk40AufbauTyp::MischerRe},
                                                  {321, Tk40AufbauTyp::MischerblockLi}, {322, Tk40AufbauTyp::MischerblockRe},
                                                  {999, Tk40AufbauTyp::None}};
    for (const auto& [tag, typ] : tags)
        EXPECT_EQ(TfrmAufbauelemente::AufbauTypOfTag(tag), typ) << tag;
    Show();
    // The tag 321 does translate into an element kind above, yet the gallery has no entry for it.
    // Callers of GalleryItem therefore have to expect null.
    EXPECT_EQ(view->GalleryItem(321), nullptr);
    ASSERT_NE(view->GalleryItem(421), nullptr);
    EXPECT_EQ(view->GalleryItem(421)->Caption, u"Pumpe mit"_qs);
    EXPECT_EQ(view->GalleryItem(421)->Description, u"Rückschlag-klappe"_qs);
    EXPECT_EQ(view->GalleryItem(421)->Group()->Caption, u"Pumpen"_qs);
    EXPECT_EQ(view->Gallery()->GroupCount(), 4);
    // The ribbon's sub-item drops the gallery down with 20 columns and closes it up to 6; the
    // gallery stays the view's.
    auto* menu = new QMenu;
    view->sbAufbauElement->FillMenu(menu);
    // popup returns at once, where exec would wait for a choice. The events that follow from it
    // are run by the next line.
    menu->popup(QPoint(0, 0));
    QApplication::processEvents();
    EXPECT_EQ(view->Gallery()->parentWidget(), menu);
    EXPECT_EQ(view->GalleryColumnCount(), 20);
    menu->hide();
    QApplication::processEvents();
    EXPECT_EQ(view->GalleryColumnCount(), 6);
    // Qt deletes child widgets along with their parent. The gallery must have left the menu by
    // then; that it can still be asked for its parent, and has none, shows this.
    delete menu;
    EXPECT_EQ(view->Gallery()->parentWidget(), nullptr);
}

TEST_F(AufbauDrag, AGalleryClickInsertsOnceOrWithShiftAgainAndAgain)
{
    Plan();
    struct Case {
        const char* name;
        bool shift;
        bool mehrfach;
        TNLInsertMode mode;
    };
    // Either Shift or the checked button alone is enough to keep inserting.
    const Case cases[] = {{"plain", false, false, TNLInsertMode::imOnce},
                          {"shift", true, false, TNLInsertMode::imKeep},
                          {"mehrfach", false, true, TNLInsertMode::imKeep}};
    // The application keeps the modifiers of the last input event; one that an earlier test
    // sent with Shift held would make the plain click one with Shift.
    KeyUp(view.get(), Qt::Key_Shift);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // trigger flips the state and fires the action as a click would, so it is used only when
        // the state differs from the one the case needs.
        if (view->cbKeepInsert->Action()->isChecked() != c.mehrfach)
            view->cbKeepInsert->Action()->trigger();
        // Has to be down before the gallery click, which settles the insert mode.
        if (c.shift)
            KeyDown(view.get(), Qt::Key_Shift, Qt::ShiftModifier);
        view->Gallery()->ClickItem(view->GalleryItem(210));
        if (c.shift)
            KeyUp(view.get(), Qt::Key_Shift);
        ASSERT_NE(view->DragObject(), nullptr);
        EXPECT_EQ(view->InitialInsertMode(), c.mode);
        EXPECT_EQ(view->MouseMode(), TNLMouseMode::mmInsert);
        EXPECT_TRUE(view->LockScale());
        // The free column 1 takes the pipe piece at its top.
        const std::vector<Tk40AufbauTyp> before = Column(1);
        Move(Cell(1, int32_t(before.size())));
        EXPECT_TRUE(view->DropAccepted());
        Shoot(*view, u"aufbau_drag_insert"_qs);
        Drop(Cell(1, int32_t(before.size())));
        std::vector<Tk40AufbauTyp> expected = before;
        expected.push_back(Tk40AufbauTyp::Rohrstueck);
        EXPECT_EQ(Column(1), expected);
        EXPECT_EQ(view->DragObject(), nullptr);
        // Directly after a drop there is no drag object in either mode. The follow-up of a kept
        // insert is posted and appears only now; a single insert must leave nothing to run.
        RunPosted();
        if (c.mode == TNLInsertMode::imOnce) {
            EXPECT_EQ(view->DragObject(), nullptr);
            EXPECT_EQ(view->MouseMode(), TNLMouseMode::mmSelect);
            EXPECT_FALSE(view->LockScale());
            continue;
        }
        // Kept: the next insert of the same kind runs, and never over the cell just filled.
        ASSERT_NE(view->DragObject(), nullptr);
        EXPECT_EQ(view->InnerDragMode(), TNLDragMode::dmInsert);
        // The pointer still stands on the cell just filled. Refusing that cell keeps a second
        // release in the same place from inserting again; column 3 is accepted next.
        Move(Cell(1, int32_t(before.size())));
        EXPECT_FALSE(view->DropAccepted());
        EXPECT_EQ(view->InsertState(), TNLInsertState::isIgnoreSelf);
        Drop(Cell(3, 0));
        EXPECT_EQ(Column(3).back(), Tk40AufbauTyp::Rohrstueck);
        RunPosted();
        ASSERT_NE(view->DragObject(), nullptr);
        // Escape ends the run without a drop.
        const auto col3 = Column(3);
        QTest::keyClick(view.get(), Qt::Key_Escape);
        // Gives a follow-up the chance to run, so the checks below also prove that none was
        // posted.
        RunPosted();
        EXPECT_EQ(view->DragObject(), nullptr);
        EXPECT_EQ(Column(3), col3);
        EXPECT_EQ(view->InsertList()->GetCount(), 0);
        EXPECT_EQ(view->InsertMode(), view->InitialInsertMode());
    }
}

TEST_F(AufbauDrag, DraggingMovesAndControlCopies)
{
    Plan();
    // The two column lists hold what is expected after the drop, from the top down.
    struct Case {
        const char* name;
        bool control;     // held during the drag
        bool release;     // and released again before the drop
        std::vector<Tk40AufbauTyp> col0, col1;
    };
    // What counts is whether Control is held at the moment of the drop: the copy that is released
    // in time ends exactly like the move.
    const Case cases[] = {
        {"move", false, false, {Tk40AufbauTyp::Absperrorgan}, {Tk40AufbauTyp::PumpeVL}},
        {"copy", true, false, {Tk40AufbauTyp::Absperrorgan, Tk40AufbauTyp::PumpeVL}, {Tk40AufbauTyp::PumpeVL}},
        {"copy released", true, true, {Tk40AufbauTyp::Absperrorgan}, {Tk40AufbauTyp::PumpeVL}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the plan: the first column's two elements, the second empty.
        for (int32_t col : {0, 1})
            List()->GetAufbauelementGrp(col)->ElementList()->Clear();
        // Refills the first column, as the previous case may have moved its pump away. Without
        // this, cell {0, 1} would be empty and there would be nothing to grab.
        AddElements(0, {Tk40AufbauTyp::Absperrorgan, Tk40AufbauTyp::PumpeVL});
        view->PaintView();
        Select({{0, 1}});
        Grab(0, 1);
        ASSERT_NE(view->DragObject(), nullptr);
        EXPECT_EQ(view->InnerDragMode(), TNLDragMode::dmMove);
        if (c.control) {
            KeyDown(view.get(), Qt::Key_Control, Qt::ControlModifier);
            // The mode changes with the key itself, without a mouse move in between.
            EXPECT_EQ(view->InnerDragMode(), TNLDragMode::dmCopy);
            // A copy over its own source cell is never accepted.
            Move(Cell(0, 1));
            EXPECT_FALSE(view->DropAccepted());
        }
        if (c.release) {
            KeyUp(view.get(), Qt::Key_Control);
            EXPECT_EQ(view->InnerDragMode(), TNLDragMode::dmMove);
        }
        // The second column is empty in each case, so its first free cell is row 0.
        Move(Cell(1, 0));
        EXPECT_TRUE(view->DropAccepted());
        Drop(Cell(1, 0));
        // Let go only after the drop, which has to see the key still held. Leaving it down would
        // carry Control into the next case.
        if (c.control && !c.release)
            KeyUp(view.get(), Qt::Key_Control);
        // A move takes the pump out of the first column and a copy leaves it there; the second
        // column ends the same either way.
        EXPECT_EQ(Column(0), c.col0);
        EXPECT_EQ(Column(1), c.col1);
        EXPECT_EQ(view->InnerDragMode(), TNLDragMode::dmNone);
        EXPECT_EQ(view->MouseMode(), TNLMouseMode::mmSelect);
        if (c.control && !c.release) {
            // After a copy the source is chosen again.
            EXPECT_TRUE(List()->GetAufbauelement({0, 1})->GetSelected());
        }
        RunPosted();
        EXPECT_EQ(view->DragObject(), nullptr);
    }
}

TEST_F(AufbauDrag, ADropOnNoAllowedCellEndsLikeACancel)
{
    Plan();
    Select({{0, 0}});
    Grab(0, 0);
    // Leaves the test if no drag began, since a cancel could not be told from a drag that was
    // never there.
    ASSERT_NE(view->DragObject(), nullptr);
    // The third column's end-distance neighbour and the empty space far right take nothing.
    const QPoint nowhere(Box()->width() - 2, 2);
    // Moves there before the drop, so that the refusal can be seen while the drag is still
    // running.
    Move(nowhere);
    EXPECT_FALSE(view->DropAccepted());
    Drop(nowhere);
    EXPECT_EQ(view->DragObject(), nullptr);
    // The grabbed element has to be back in its old place and order, with the insert list emptied.
    EXPECT_EQ(Column(0), (std::vector<Tk40AufbauTyp>{Tk40AufbauTyp::Absperrorgan, Tk40AufbauTyp::PumpeVL}));
    EXPECT_EQ(view->InsertList()->GetCount(), 0);
    // Select had chosen this element; the cancelled drag leaves it unchosen.
    EXPECT_FALSE(List()->GetAufbauelement({0, 0})->GetSelected());
    EXPECT_EQ(view->MouseMode(), TNLMouseMode::mmSelect);
    EXPECT_FALSE(view->LockScale());
}

TEST_F(AufbauDrag, AQueuedStartOfOlderDataDoesNothing)
{
    Plan();
    Select({{0, 0}});
    // Pressed without Grab on purpose: the start is now waiting in the queue and has not run yet.
    QTest::mousePress(Box(), Qt::LeftButton, Qt::NoModifier, Cell(0, 0));
    // Takes the data away before the queue is worked off. The waiting start then meets a view
    // without the distributor it was meant for and must not begin a drag or a preview.
    view->SetData(nullptr);
    RunPosted();
    QTest::mouseRelease(Box(), Qt::LeftButton, Qt::NoModifier, Cell(0, 0));
    EXPECT_EQ(view->DragObject(), nullptr);
    // The distributor itself lives on in the fixture, so its list can still be asked after the
    // view has let go of it.
    EXPECT_FALSE(List()->IsPreviewRunning());

    // Other data during a drag ends it and its preview.
    view->SetData(verteiler);
    RunPosted();
    view->PaintView();
    // An insert from the gallery begins at once; unlike a drag from the grid it needs no
    // RunPosted.
    view->Gallery()->ClickItem(view->GalleryItem(110));
    ASSERT_NE(view->DragObject(), nullptr);
    EXPECT_TRUE(List()->IsPreviewRunning());
    // The preview belongs to the distributor's list and not to the view. Left running, it would
    // stay on with no drag to end it.
    view->SetData(nullptr);
    EXPECT_EQ(view->DragObject(), nullptr);
    EXPECT_FALSE(List()->IsPreviewRunning());
    EXPECT_EQ(view->InnerDragMode(), TNLDragMode::dmNone);
}

TEST_F(AufbauDrag, ClicksAndListsSelectElementsAndNozzlesOnlyBeforeElements)
{
    Plan();
    // These pointers serve the whole test, which is fine as long as no step adds or removes
    // elements.
    k40::TK40AufbauElement* a = List()->GetAufbauelement({0, 0});
    k40::TK40AufbauElement* b = List()->GetAufbauelement({2, 0});
    k40::Tk40AbstStutzen* s1 = List()->GetStutzen(1);
    // A click on an element chooses it alone; with Control held the choice grows.
    QTest::mouseClick(Box(), Qt::LeftButton, Qt::NoModifier, Cell(0, 0));
    EXPECT_TRUE(a->GetSelected());
    // Control is given twice, as a key through the window and as a modifier of the click, so that
    // the application's state and the event agree.
    KeyDown(view.get(), Qt::Key_Control, Qt::ControlModifier);
    QTest::mouseClick(Box(), Qt::LeftButton, Qt::ControlModifier, Cell(2, 0));
    KeyUp(view.get(), Qt::Key_Control);
    EXPECT_TRUE(a->GetSelected());
    EXPECT_TRUE(b->GetSelected());
    QTest::mouseClick(Box(), Qt::LeftButton, Qt::NoModifier, Cell(2, 0));
    EXPECT_FALSE(a->GetSelected());
    EXPECT_TRUE(b->GetSelected());

    struct Case {
        const char* name;
        QList<TObject*> list;
        bool a, b, s1;
    };
    // A nozzle is taken as long as no element came before it in the list: {s1, a} selects both,
    // {a, s1} drops the nozzle. Each call replaces the previous choice, which is why b goes off
    // again when the empty list follows.
    const Case cases[] = {
        {"nozzle first", {s1, a}, true, false, true},
        {"nozzle after an element", {a, s1}, true, false, false},
        {"elements", {a, b}, true, true, false},
        {"nothing", {}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->SelectionChanged(view.get(), c.list);
        EXPECT_EQ(a->GetSelected(), c.a);
        EXPECT_EQ(b->GetSelected(), c.b);
        EXPECT_EQ(s1->GetSelected(), c.s1);
    }
}

TEST_F(AufbauDrag, DeleteRemovesTheSelection)
{
    Plan();
    Select({{0, 0}, {2, 0}});
    // Brings the delete button up to date before its state is read.
    view->updButtons();
    EXPECT_TRUE(view->bDeleteElement->Enabled());
    view->bDeleteElement->Click();
    // The pump moves up into row 0, as rows are positions in the group and leave no gap.
    EXPECT_EQ(Column(0), (std::vector<Tk40AufbauTyp>{Tk40AufbauTyp::PumpeVL}));
    EXPECT_TRUE(Column(2).empty());
    // Nothing is selected any more, and the button has to notice this without another updButtons
    // from here.
    EXPECT_FALSE(view->bDeleteElement->Enabled());
}

TEST_F(AufbauDrag, ARightClickLabelsTheElementOrTheNozzleOfTheBand)
{
    Plan();
    // A nozzle of a column without elements.
    QTest::mouseClick(Box(), Qt::RightButton, Qt::NoModifier, Band(1));
    TdlgTextEditHInt* edit = view->TextEdit();
    // The later steps send keys to the edit, so the test ends here if it did not open.
    ASSERT_TRUE(edit->isVisible());
    ASSERT_EQ(edit->SelectList().size(), 1);
    EXPECT_EQ(edit->SelectList().first(), List()->GetStutzen(1));
    QTest::keyClick(edit->cxTextEdit1, Qt::Key_Escape);
    EXPECT_FALSE(edit->isVisible());

    // Three chosen nozzles: the count and an empty edit; Enter labels them all.
    QList<TObject*> nozzles{List()->GetStutzen(0), List()->GetStutzen(1), List()->GetStutzen(3)};
    view->SelectionChanged(view.get(), nozzles);
    // The click lands on one of the chosen nozzles, so the whole choice is edited. In the first
    // part nothing was chosen and the clicked nozzle was taken alone.
    QTest::mouseClick(Box(), Qt::RightButton, Qt::NoModifier, Band(3));
    ASSERT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->Label1->text(), u"3 Stutzen"_qs);
    EXPECT_TRUE(edit->cxTextEdit1->text().isEmpty());
    Shoot(*edit, u"aufbau_title_editor"_qs);
    QTest::keyClicks(edit->cxTextEdit1, u"HK"_qs);
    QTest::keyClick(edit->cxTextEdit1, Qt::Key_Return);
    EXPECT_FALSE(edit->isVisible());
    for (TObject* o : nozzles)
        EXPECT_EQ(static_cast<k40::Tk40AbstStutzen*>(o)->GetTitle(), u"HK"_qs);
    // The nozzle in between was not chosen and must keep its own title.
    EXPECT_NE(List()->GetStutzen(2)->GetTitle(), u"HK"_qs);

    // An element: its name and title; Escape keeps the title, leaving the window applies.
    k40::TK40AufbauElement* e = List()->GetAufbauelement({0, 1});
    // A known title to begin with, so that a kept text and an applied one can be told apart.
    e->SetTitle(u"alt"_qs);
    // The nozzles are still chosen from before. The click on an element has to replace them, as
    // the label then shows that element's name.
    QTest::mouseClick(Box(), Qt::RightButton, Qt::NoModifier, Cell(0, 1));
    ASSERT_TRUE(edit->isVisible());
    EXPECT_TRUE(e->GetSelected());
    EXPECT_EQ(edit->Label1->text(), e->GetName());
    EXPECT_EQ(edit->cxTextEdit1->text(), u"alt"_qs);
    edit->cxTextEdit1->setText(u"neu"_qs);
    QTest::keyClick(edit->cxTextEdit1, Qt::Key_Escape);
    EXPECT_EQ(e->GetTitle(), u"alt"_qs);
    QTest::mouseClick(Box(), Qt::RightButton, Qt::NoModifier, Cell(0, 1));
    ASSERT_TRUE(edit->isVisible());
    edit->cxTextEdit1->setText(u"neu"_qs);
    // Inside the inner rectangle nothing happens; beyond it the text is applied.
    edit->MouseLeft(edit->InnerRect().center());
    EXPECT_TRUE(edit->isVisible());
    // A Leave event carries no position, so the pointer is first put 20 pixels beyond the window's
    // corner and the event is then sent by hand.
    QCursor::setPos(edit->frameGeometry().bottomRight() + QPoint(20, 20));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(edit->cxTextEdit1, &leave);
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(e->GetTitle(), u"neu"_qs);
}

TEST(TdlgTextEditHIntClipboard, CopyAndPasteFollowSelectionAndClipboardAndKeepThePointerInside)
{
    TdlgTextEditHInt edit;
    edit.show();
    edit.cxTextEdit1->setText(u"Heizkreis 1"_qs);
    // The clipboard belongs to the whole desktop session. It is emptied here so that paste starts
    // out disabled, and again at the end so that nothing stays behind for other tests.
    QApplication::clipboard()->clear();
    edit.cxTextEdit1->deselect();
    // Does what opening the context menu would do: it sets the two entries from the present
    // selection and clipboard, and has to be called again after each change of either.
    edit.pmClipboardPopup();
    EXPECT_FALSE(edit.miCopy->isEnabled());
    EXPECT_FALSE(edit.miPaste->isEnabled());
    // Nine characters from the start, the word Heizkreis without the blank and the number.
    edit.cxTextEdit1->setSelection(0, 9);
    edit.pmClipboardPopup();
    EXPECT_TRUE(edit.miCopy->isEnabled());
    // The pointer below the edit is brought back into the window.
    const QRect g = edit.frameGeometry();
    QCursor::setPos(g.center().x(), g.bottom() + 40);
    edit.CopyClick();
    EXPECT_EQ(QApplication::clipboard()->text(), u"Heizkreis"_qs);
    // Leaving the window closes the title editor, so a menu command chosen below it must not leave
    // the pointer outside.
    EXPECT_LT(QCursor::pos().y(), g.bottom());
    edit.pmClipboardPopup();
    EXPECT_TRUE(edit.miPaste->isEnabled());
    // Position 10 is the final 1 of Heizkreis 1. Pasting over it gives Heizkreis twice, with the
    // blank kept between them.
    edit.cxTextEdit1->setSelection(10, 1);
    edit.PasteClick();
    EXPECT_EQ(edit.cxTextEdit1->text(), u"Heizkreis Heizkreis"_qs);
    QApplication::clipboard()->clear();
}

/// The template dialog with the test's steps in place of the modal loop.
class ScriptedVorlagen : public TdlgElementVorlagen {
public:
    using TdlgElementVorlagen::TdlgElementVorlagen;
    // Has to be set before Execute; calling an empty std::function throws.
    std::function<int(ScriptedVorlagen*)> Script;

protected:
    // The script works on a shown dialog and its return value becomes the modal result. The dialog
    // is hidden only after the script has finished.
    int ExecModal() override
    {
        show();
        const int r = Script(this);
        hide();
        return r;
    }
};

class AufbauVorlagen : public AufbauDrag {
protected:
    void SetUp() override
    {
        // The base class comes first here and last in TearDown.
        AufbauDrag::SetUp();
        ASSERT_TRUE(dir.isValid());
        // These three are shared by the whole program, so they are kept to be put back for the
        // tests that follow.
        savedPath = k40::TK40ApplData::ApplDataPath;
        savedUser = k40::TK40ApplData::UserAufbauTemplate;
        savedAppl = k40::TK40ApplData::ApplAufbauTemplate;
        // QTemporaryDir gives its path without a closing slash. The user's templates are then
        // expected directly in this folder, under the name that UserFile returns.
        k40::TK40ApplData::ApplDataPath = dir.path() + u"/"_qs;
        k40::CreateDemoAufbauTemplates(appl);
        // From here on the program points at members of this fixture. TearDown has to restore the
        // old pointers before those members are destroyed.
        k40::TK40ApplData::UserAufbauTemplate = &user;
        k40::TK40ApplData::ApplAufbauTemplate = &appl;
    }
    void TearDown() override
    {
        k40::TK40ApplData::ApplDataPath = savedPath;
        k40::TK40ApplData::UserAufbauTemplate = savedUser;
        k40::TK40ApplData::ApplAufbauTemplate = savedAppl;
        AufbauDrag::TearDown();
    }
    QString UserFile() const { return dir.filePath(u"K40.Template.Aufbau.User.k40ET"_qs); }
    /// Runs the dialog from the view's command with the script.
    bool Run(const std::function<int(ScriptedVorlagen*)>& script)
    {
        bool result = false;
        // Stands in for the code that normally opens the dialog. The handler refers to locals of
        // this call, so the command is to be started only through Run, which puts a fresh handler
        // in place each time.
        view->OnExecuteVorlagen = [&](k40::Tk40TemplateInsertList* list) {
            // Lives only inside the handler, so it is gone before the view's command carries on
            // with the filled insert list.
            ScriptedVorlagen dialog(view.get());
            dialog.Script = script;
            result = dialog.Execute(list);
            return result;
        };
        view->bVorlagenClick();
        return result;
    }

    // Removes itself and the saved file together with the fixture.
    QTemporaryDir dir;
    k40::Tk40AufbauTemplateListList user;
    k40::Tk40AufbauTemplateListList appl;
    QString savedPath;
    k40::Tk40AufbauTemplateListList* savedUser = nullptr;
    k40::Tk40AufbauTemplateListList* savedAppl = nullptr;
};

TEST_F(AufbauVorlagen, UserTemplatesAreAddedRenamedMovedDeletedAndSavedOnOK)
{
    Plan();
    // Abort changes nothing: no file, no templates, an empty insert list.
    Select({{0, 0}, {0, 1}});
    EXPECT_FALSE(Run([](ScriptedVorlagen* d) {
        // Adds a template so that Abort has something to throw away.
        d->bAddClick();
        return int(nlib::mrAbort);
    }));
    EXPECT_FALSE(QFile::exists(UserFile()));
    EXPECT_EQ(user.GetCount(), 0);
    EXPECT_EQ(view->InsertList()->GetCount(), 0);
    EXPECT_EQ(view->DragObject(), nullptr);

    // Three cells in two columns, so that relative columns and relative rows are both tested when
    // the template is saved and dropped.
    Select({{0, 0}, {0, 1}, {2, 0}});
    const bool ok = Run([this](ScriptedVorlagen* d) {
        EXPECT_EQ(d->windowTitle(), u"Aufbauelement Vorlagen"_qs);
        EXPECT_EQ(d->tlKORVATemplates->count(), appl.GetCount());
        EXPECT_TRUE(d->bAdd->isEnabled());
        d->bAddClick();
        d->bAddClick();
        // Until OK the program's templates stay as they were.
        EXPECT_EQ(user.GetCount(), 0);
        EXPECT_EQ(d->tlUserTemplates->count(), 2);
        EXPECT_EQ(d->tlUserTemplates->item(1)->text(), u"Neue Vorlage"_qs);
        EXPECT_EQ(d->tlUserTemplates->currentRow(), 1);
        // Changing the text of the entry is the renaming itself; the template behind it has to
        // follow without a further command.
        d->tlUserTemplates->item(1)->setText(u"Heizkreis"_qs);
        EXPECT_EQ(d->UserTemplate()->Template(1)->GetName(), u"Heizkreis"_qs);
        // The template moves from row 1 to row 0 and stays the current one, so Up has nowhere left
        // to go and is disabled.
        d->bUpClick();
        EXPECT_EQ(d->UserTemplate()->Template(0)->GetName(), u"Heizkreis"_qs);
        EXPECT_EQ(d->tlUserTemplates->currentRow(), 0);
        EXPECT_FALSE(d->bUp->isEnabled());
        d->bDownClick();
        // The first Down brings it back to row 1. This second one meets the end of the list and
        // must change nothing.
        d->bDownClick();
        EXPECT_EQ(d->UserTemplate()->Template(1)->GetName(), u"Heizkreis"_qs);
        // Picks the template that was not renamed, so that Heizkreis is the one left after the
        // deletion and moves up to row 0.
        d->tlUserTemplates->setCurrentRow(0);
        d->bDeleteClick();
        EXPECT_EQ(d->UserTemplate()->GetCount(), 1);
        EXPECT_EQ(d->tlUserTemplates->currentRow(), 0);
        // Choosing a delivered template leaves the user's list unchosen.
        d->tlKORVATemplates->setCurrentRow(0);
        EXPECT_EQ(d->tlUserTemplates->currentRow(), -1);
        // The user's template is chosen last on purpose, since the one current at OK is what the
        // view starts to drag.
        d->tlUserTemplates->setCurrentRow(0);
        EXPECT_EQ(d->tlKORVATemplates->currentRow(), -1);
        EXPECT_EQ(d->CurTemplateList(), d->UserTemplate()->Template(0));
        // Lets posted work finish before the preview is asked for its graphic.
        RunPosted();
        EXPECT_NE(d->frmGraphicView1->Graphic(), nullptr);
        Shoot(*d, u"aufbau_template_dialog"_qs);
        return int(nlib::mrOk);
    });
    EXPECT_TRUE(ok);
    // The following lines read the first template, so the test must not go on without it.
    ASSERT_EQ(user.GetCount(), 1);
    EXPECT_EQ(user.Template(0)->GetName(), u"Heizkreis"_qs);
    ASSERT_TRUE(QFile::exists(UserFile()));
    // A fresh list read from the file shows what was really written, independent of what is still
    // in memory.
    k40::Tk40AufbauTemplateListList read;
    k40::LoadAufbauTemplates(read, UserFile());
    ASSERT_EQ(read.GetCount(), 1);
    EXPECT_EQ(read.Template(0)->GetName(), u"Heizkreis"_qs);
    ASSERT_EQ(read.Template(0)->GetCount(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        // Column, row and kind of each cell are compared with the list in memory, so saving and
        // loading must keep the cells in the same order.
        EXPECT_EQ(read.Template(0)->Cell(i)->RelCol(), user.Template(0)->Cell(i)->RelCol());
        EXPECT_EQ(read.Template(0)->Cell(i)->RelRow(), user.Template(0)->Cell(i)->RelRow());
        EXPECT_EQ(read.Template(0)->Cell(i)->GetAufbauTyp(), user.Template(0)->Cell(i)->GetAufbauTyp());
    }

    // The chosen template is dragged: all its cells land on the grid.
    ASSERT_NE(view->DragObject(), nullptr);
    EXPECT_EQ(view->InnerDragMode(), TNLDragMode::dmTemplate);
    // One entry per cell of the template; Abort above left this list empty.
    EXPECT_EQ(view->InsertList()->GetCount(), 3);
    for (int32_t col : {0, 2})
        List()->GetAufbauelementGrp(col)->ElementList()->Clear();
    Move(Cell(0, 0));
    EXPECT_TRUE(view->DropAccepted()) << int(view->InsertState()) << " " << view->InsertList()->GetInsertCol() << " "
                                      << view->InsertList()->GetInsertRow() << " hot " << view->InsertList()->HotspotCol()
                                      << "/" << view->InsertList()->HotspotRow() << " cell " << Cell(0, 0).x() << ","
                                      << Cell(0, 0).y() << " mods " << int(QApplication::keyboardModifiers());
    // With both columns cleared and the template taken from {0, 0}, {0, 1} and {2, 0}, a drop on
    // the first cell rebuilds the original plan.
    Drop(Cell(0, 0));
    EXPECT_EQ(Column(0), (std::vector<Tk40AufbauTyp>{Tk40AufbauTyp::Absperrorgan, Tk40AufbauTyp::PumpeVL}));
    EXPECT_EQ(Column(2), (std::vector<Tk40AufbauTyp>{Tk40AufbauTyp::MischerLi}));
}

} // namespace
} // namespace tfrmaufbauelementetest
