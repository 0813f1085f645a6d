// The main window as a desktop user sees it on common screens and in a light and a dark palette.

#include "kp7/form/KP7ProgramFixture.h"

#include "KP7XvfbSupport.h"

#include "k40/appl/Tk40Modul.h"
#include "kp7/appl/TKP7Application.h"
#include "kp7/form/TKP7ProgramWindows.h"
#include "kp7/form/TfrmKP7MainForm.h"
#include "kp7/form/TfrmKP7MainView.h"
#include "kp7/frame/TfrmK40VerteilerView.h"
#include "kp7/frame/TfrmAufbauelemente.h"
#include "kp7/frame/TfrmKP7Dokumente.h"
#include "nlib/ui/TNLGallery.h"
#include <QCheckBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QAbstractButton>
#include "kp7/frame/stutzen/TStutzenTreeModel.h"
#include "kp7/frame/stutzen/TfrmKP7VerStutzenList.h"
#include "nlib/ui/FixedPalette.h"
#include <QComboBox>
#include <QCursor>
#include <QHash>
#include <QPainter>
#include <QStatusBar>
#include "ReferenceImage.h"
#include <QLabel>
#include <QTabBar>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include "nlib/app/TNLFileHandler.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLRibbon.h"
#include "nlib/ui/TNLRibbonWidget.h"
#include "nlib/ui/RibbonReach.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QScreen>
#include <QStyle>

#include <functional>
#include <set>
#include <optional>

using namespace Qt::StringLiterals;

namespace kp7::test {
namespace {

class KP7DesktopLook : public KP7ProgramFixture {
protected:
    KP7DesktopLook() { Form.reset(); }
    ~KP7DesktopLook() override
    {
        PinGraphicsLibraries();
        nlib::TNLFileHandler& handler = Application().FileHandler();
        FormDialogs.Answers.clear();
        while (handler.GetCount() > 0 && handler.Close(handler.GetFileItem(handler.GetCount() - 1)))
            ;
        Settle();
        if (FLight)
            QApplication::setPalette(*FLight);
    }
    /// The program's windows, made under the palette given (the desktop's when none): a theme
    /// is the desktop's before the program starts.
    void Start(const QPalette* APalette = nullptr)
    {
        if (APalette) {
            FLight = QApplication::palette();
            QApplication::setPalette(*APalette);
        }
        Windows.Create();
        Windows.MainForm->SetDialogs(&FormDialogs);
        Windows.MainForm->show();
        Settle();
    }
    TfrmKP7MainForm& MainForm() { return *Windows.MainForm; }
    TfrmKP7MainView* MainView() { return dynamic_cast<TfrmKP7MainView*>(MainForm().CurrentView()); }
    void Save(const QString& name)
    {
        Settle();
        const QImage image = MainForm().grab().toImage();
        const QString dir = qEnvironmentVariable("KP7_UI_SCREENSHOTS");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            image.save(dir + u"/"_s + name + u".png"_s);
        }
    }
    void Plan(int AModulTag, QSize ASize);
    TKP7ProgramWindows Windows;
    std::optional<QPalette> FLight;
};

/// The common screens: a small laptop's and a desktop's.
const QSize kScreens[] = {QSize(1024, 700), QSize(1600, 1000)};

/// Inserts a distributor or a separator into a new project, on a window of that size.
void KP7DesktopLook::Plan(int AModulTag, QSize ASize)
{
    MainForm().setWindowState(Qt::WindowNoState);
    MainForm().resize(ASize);
    Settle();
    ASSERT_NE(NewProject(), nullptr);
    ASSERT_NE(MainView(), nullptr);
    (AModulTag == 101 ? MainView()->bInsertVerteiler : MainView()->bInsertHYS)->Click();
    Settle();
    ASSERT_NE(MainView()->GetModul(), nullptr);
}

// Every tab of the distributor's and the separator's ribbons, at both widths: each command lies
// inside the ribbon or in the menu of a collapsed group; and the window keeps its size (the
// separator's data once grew it past a 1000-pixel screen) and could shrink to the small screen.
TEST_F(KP7DesktopLook, EveryRibbonCommandIsReachableAndTheWindowKeepsItsSize)
{
    Start();
    for (const int tag : {101, 102})
        for (const QSize size : kScreens) {
            SCOPED_TRACE(tag);
            SCOPED_TRACE(size.width());
            Plan(tag, size);
            nlib::TNLRibbonWidget* ribbon = MainForm().RibbonWidget();
            nlib::TNLRibbon* model = ribbon->Ribbon();
            int tabs = 0;
            for (int i = 0; i < model->TabCount(); ++i) {
                nlib::TNLRibbonTab* tab = model->Tab(i);
                if (!tab->Visible)
                    continue;
                ++tabs;
                model->SetActiveTab(tab);
                Settle();
                EXPECT_FALSE(kp7test::TabCommands(*ribbon).isEmpty()) << tab->Caption.toStdString();
                EXPECT_EQ(kp7test::UnreachableCommands(*ribbon), QStringList{}) << tab->Caption.toStdString();
                for (QToolButton* b : ribbon->Buttons())
                    EXPECT_FALSE(b->icon().isNull()) << tab->Caption.toStdString() << " › " << b->text().toStdString();
            }
            EXPECT_GE(tabs, 3);
            EXPECT_EQ(MainForm().size(), size);
            const QSize least = MainForm().minimumSizeHint().expandedTo(MainForm().minimumSize());
            EXPECT_LE(least.width(), 1024);
            EXPECT_LE(least.height(), 700);
            ASSERT_TRUE(MainForm().DoClose());
            Settle();
            EXPECT_EQ(MainForm().size(), size);
        }
}

QPalette DarkFusionPalette()
{
    QPalette p;
    const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230), disabled(127, 127, 127);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(42, 130, 218));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::PlaceholderText, disabled);
    p.setColor(QPalette::Light, window.lighter(150));
    p.setColor(QPalette::Midlight, window.lighter(125));
    p.setColor(QPalette::Mid, window.darker(120));
    p.setColor(QPalette::Dark, window.darker(150));
    p.setColor(QPalette::Shadow, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabled);
    return p;
}

/// The contrast of a picture of text: its most frequent colour is the background, its pixel of
/// the highest contrast against it the text's colour (antialiased edges lie in between).
double TextContrast(const QImage& AImage)
{
    const QImage image = AImage.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, nlib::ContrastRatio(QColor(background), QColor(it.key())));
    return best;
}

/// The picture of a widget's area as the window shows it.
QImage PictureOf(QWidget& AWindow, const QImage& AShot, QWidget* AWidget, QRect ARect = {})
{
    const QRect local = ARect.isNull() ? AWidget->rect() : ARect;
    const qreal dpr = AShot.devicePixelRatio();
    const QRect inWindow(AWidget->mapTo(&AWindow, local.topLeft()), local.size());
    return AShot.copy(QRect((inWindow.topLeft() * dpr), inWindow.size() * dpr));
}

/// Every text of the window's ribbon, welcome page, project-data page and nozzle grid (with a
/// selected row) reads at a contrast of 4.5 : 1 or more, in the light and in a dark palette.
class KP7DesktopContrast : public KP7DesktopLook, public ::testing::WithParamInterface<bool> {};

TEST_P(KP7DesktopContrast, TextsReadOnTheirBackgrounds)
{
    const QPalette dark = DarkFusionPalette();
    Start(GetParam() ? &dark : nullptr);
    MainForm().setWindowState(Qt::WindowNoState);
    MainForm().resize(1600, 1000);
    Settle();
    struct Place {
        QString Name;
        QWidget* Widget;
        QRect Rect;
    };
    const auto check = [&](const std::vector<Place>& places) {
        Settle();
        const QImage shot = MainForm().grab().toImage();
        for (const Place& place : places) {
            if (!place.Widget->isVisible() || !place.Widget->isEnabled())
                continue;
            const QImage picture = PictureOf(MainForm(), shot, place.Widget, place.Rect);
            EXPECT_GE(TextContrast(picture), 4.5) << place.Name.toStdString();
        }
    };
    // The welcome page's information lines.
    check({{u"lInfoCaption"_s, MainForm().lInfoCaption, {}}, {u"lInfoValue"_s, MainForm().lInfoValue, {}}});

    // The project-data page: headings and labels.
    Plan(101, QSize(1600, 1000));
    MainForm().tlProject->setCurrentItem(MainForm().tlProject->topLevelItem(0));
    Settle();
    std::vector<Place> page;
    QWidget* data = MainView()->ActiveFrame();
    ASSERT_NE(data, nullptr);
    for (QWidget* w : data->findChildren<QWidget*>(u"HeaderLabel"_s))
        page.push_back({u"heading "_s + w->parentWidget()->parentWidget()->objectName(), w, {}});
    for (QLabel* l : data->findChildren<QLabel*>())
        if (!l->text().isEmpty())
            page.push_back({l->text(), l, {}});
    EXPECT_GE(page.size(), 30u);
    check(page);

    // The ribbon's buttons (pressed toggles among them) on every tab of the distributor.
    MainForm().tlProject->setCurrentItem(MainForm().tlProject->topLevelItem(0)->child(0));
    Settle();
    nlib::TNLRibbonWidget* ribbon = MainForm().RibbonWidget();
    int checked = 0;
    for (int i = 0; i < ribbon->Ribbon()->TabCount(); ++i) {
        nlib::TNLRibbonTab* tab = ribbon->Ribbon()->Tab(i);
        if (!tab->Visible)
            continue;
        ribbon->Ribbon()->SetActiveTab(tab);
        Settle();
        std::vector<Place> buttons;
        for (QToolButton* b : ribbon->Buttons())
            if (!b->text().isEmpty()) {
                buttons.push_back({tab->Caption + u" › "_s + b->text(), b, {}});
                checked += b->isChecked() ? 1 : 0;
            }
        for (QToolButton* b : ribbon->GroupButtons())
            buttons.push_back({tab->Caption + u" › "_s + b->text(), b, {}});
        check(buttons);
    }
    EXPECT_GT(checked, 0) << "pressed toggles were looked at";

    // The nozzle grid with a nozzle in a selected row.
    auto* model = dynamic_cast<TfrmK40VerteilerView*>(MainView()->ActiveFrame());
    ASSERT_NE(model, nullptr);
    model->SetSelection(u"Stutzen\\Oben\\"_s);
    Settle();
    TfrmKP7VerStutzenList* grid = nullptr;
    for (QWidget* w : MainForm().findChildren<QWidget*>())
        if (auto* found = dynamic_cast<TfrmKP7VerStutzenList*>(w); found && found->isVisible())
            grid = found;
    ASSERT_NE(grid, nullptr);
    grid->TreeList()->setFocus();
    QTest::keyClick(grid->TreeList(), Qt::Key_Insert);
    Settle();
    for (QWidget* w : MainForm().findChildren<QWidget*>())
        if (auto* found = dynamic_cast<TfrmKP7VerStutzenList*>(w); found && found->isVisible())
            grid = found;
    const QModelIndex first = grid->Model()->index(0, 1);
    grid->TreeList()->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    Settle();
    std::vector<Place> cells;
    for (int column = 1; column < grid->Model()->columnCount(); ++column) {
        const QModelIndex cell = grid->Model()->index(0, column);
        const QRect rect = grid->TreeList()->visualRect(cell);
        // Only the cells in view: the grid scrolls to the columns beyond its right edge.
        if (!grid->Model()->data(cell, Qt::DisplayRole).toString().isEmpty() && rect.isValid()
            && grid->TreeList()->viewport()->rect().contains(rect))
            cells.push_back({u"selected row, column "_s + QString::number(column), grid->TreeList()->viewport(), rect});
    }
    EXPECT_GE(cells.size(), 2u);
    check(cells);
    Save(GetParam() ? u"contrast-grid-dark"_s : u"contrast-grid-light"_s);
}

INSTANTIATE_TEST_SUITE_P(LightAndDark, KP7DesktopContrast, ::testing::Values(false, true));

// The nozzle grid's choices drop down below their cell and show twelve rows (the valves
// sixteen), or all when there are fewer.
TEST_F(KP7DesktopLook, TheGridsChoicesDropDownBelowTheirCellWithTwelveRows)
{
    Start();
    Plan(101, QSize(1600, 1000));
    auto* model = dynamic_cast<TfrmK40VerteilerView*>(MainView()->ActiveFrame());
    ASSERT_NE(model, nullptr);
    model->SetSelection(u"Stutzen\\Oben\\"_s);
    Settle();
    const auto findGrid = [this] {
        TfrmKP7VerStutzenList* grid = nullptr;
        for (QWidget* w : MainForm().findChildren<QWidget*>())
            if (auto* found = dynamic_cast<TfrmKP7VerStutzenList*>(w); found && found->isVisible())
                grid = found;
        return grid;
    };
    TfrmKP7VerStutzenList* grid = findGrid();
    ASSERT_NE(grid, nullptr);
    grid->TreeList()->setFocus();
    QTest::keyClick(grid->TreeList(), Qt::Key_Insert);
    Settle();
    grid = findGrid();
    ASSERT_NE(grid, nullptr);
    struct Column {
        int Kind;
        int Rows;
        QString Pick; ///< the entry then chosen, so that the valves' column offers some
    };
    int opened = 0;
    // A flange DN 50 at PN 16: a size the demo's valve series hold.
    for (const Column column : {Column{TfrmK40StutzenList::colDimension, 12, u"DN 50"_s},
                                Column{TfrmK40StutzenList::colNenndruck, 12, u"PN 16"_s},
                                Column{TfrmK40StutzenList::colArmatur, 16, {}}}) {
        SCOPED_TRACE(column.Kind);
        const QModelIndex cell = grid->Model()->index(0, TfrmK40StutzenList::ModelColumn(TfrmK40StutzenList::TColumn(column.Kind)));
        grid->TreeList()->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        grid->FlushFocusChange();
        grid->TreeList()->edit(cell);
        auto* combo = qobject_cast<QComboBox*>(grid->TreeList()->indexWidget(cell));
        if (!combo || combo->count() < 2) {
            if (QWidget* editor = grid->TreeList()->indexWidget(cell))
                QTest::keyClick(editor, Qt::Key_Escape);
            Settle();
            continue;
        }
        ++opened;
        combo->showPopup();
        Settle();
        QAbstractItemView* list = combo->view();
        QWidget* popup = list->window();
        ASSERT_TRUE(popup->isVisible()) << combo->count() << " entries";
        const int rowHeight = list->sizeHintForRow(0);
        ASSERT_GT(rowHeight, 0);
        const int shown = list->viewport()->height() / rowHeight;
        EXPECT_GE(shown, std::min(column.Rows, combo->count())) << "rows " << shown << " of " << combo->count();
        const QRect cellOnScreen(grid->TreeList()->viewport()->mapToGlobal(grid->TreeList()->visualRect(cell).topLeft()),
                                 grid->TreeList()->visualRect(cell).size());
        EXPECT_FALSE(popup->geometry().intersects(cellOnScreen.adjusted(2, 2, -2, -2))) << "the list leaves its cell free";
        if (column.Pick.isEmpty()) {
            combo->hidePopup();
            QTest::keyClick(combo, Qt::Key_Escape);
        } else {
            // Picked from the list as a user does.
            const int pick = combo->findText(column.Pick, Qt::MatchStartsWith);
            ASSERT_GE(pick, 0) << column.Pick.toStdString();
            const QModelIndex entry = list->model()->index(pick, combo->modelColumn());
            list->scrollTo(entry);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
        }
        Settle();
        grid = findGrid();
        ASSERT_NE(grid, nullptr);
    }
    EXPECT_EQ(opened, 3) << "the valves' column offers valves for a flange DN 50 at PN 16";
}

/// The main window with a distributor or a separator on a small and a large screen, light and
/// dark, compared with its reference picture (scripts/update-reference-images writes them anew).
/// The status bar names the user and the time of the last change: it is left out. Under
/// QT_SCALE_FACTOR=2 (the test entry "scale2") one of them is compared at twice the pixels.
struct Look {
    int Modul;
    QSize Size;
    bool Dark;
    const char* Name;
};

class KP7DesktopPicture : public KP7DesktopLook, public ::testing::WithParamInterface<Look> {};

TEST_P(KP7DesktopPicture, TheMainWindowLooksAsItsReference)
{
    const Look look = GetParam();
    const QPalette dark = DarkFusionPalette();
    Start(look.Dark ? &dark : nullptr);
    Plan(look.Modul, look.Size);
    MainForm().tlProject->setFocus();
    // The pointer rests over the tree's empty rows, where it lights nothing up.
    QWidget* rows = MainForm().tlProject->viewport();
    const QRect screen = MainForm().screen()->geometry();
    QCursor::setPos(QPoint(rows->mapToGlobal(rows->rect().center()).x(),
                           std::min(rows->mapToGlobal(rows->rect().bottomLeft()).y() - 10, screen.bottom() - 10)));
    Settle();
    QImage shot = MainForm().grab().toImage();
    // A high-density screen's scale factor 2 is compared for the small screen in light colours.
    const qreal scale = shot.devicePixelRatio();
    QString name = QString::fromLatin1(look.Name);
    if (scale == 2.0) {
        if (look.Modul != 101 || look.Dark || look.Size.width() != 1024)
            GTEST_SKIP() << "at scale 2 the small screen's distributor in light colours is compared";
        name += u"@2x"_s;
    } else if (scale != 1.0) {
        GTEST_SKIP() << "the reference pictures are drawn at scale 1 and 2";
    }
    ASSERT_EQ(shot.size(), look.Size * scale);
    QPainter painter(&shot);
    const QRect status(MainForm().statusBar()->mapTo(&MainForm(), QPoint(0, 0)), MainForm().statusBar()->size());
    painter.fillRect(status, Qt::magenta);
    painter.end();
    Save(name);
    kp7test::ExpectMatchesReferenceImage(shot, u"tests/kp7_xvfb/reference/"_s + name + u".png"_s);
}

INSTANTIATE_TEST_SUITE_P(Screens, KP7DesktopPicture,
                         ::testing::Values(Look{101, QSize(1024, 700), false, "verteiler-1024x700-light"},
                                           Look{102, QSize(1600, 1000), false, "hys-1600x1000-light"},
                                           Look{101, QSize(1600, 1000), true, "verteiler-1600x1000-dark"},
                                           Look{102, QSize(1024, 700), true, "hys-1024x700-dark"}),
                         [](const ::testing::TestParamInfo<Look>& info) {
                             return QString::fromLatin1(info.param.Name).replace(u'-', u'_').toStdString();
                         });



/// The window as the X server holds it, not drawn anew: a part the program failed to repaint
/// shows its old picture here.
QImage OnScreen(QWidget& AWindow)
{
    return AWindow.screen()->grabWindow(AWindow.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

/// The share of pixels in which two pictures of the same size differ.
double Differing(const QImage& A, const QImage& B)
{
    if (A.size() != B.size() || A.isNull())
        return 1.0;
    int differing = 0;
    for (int y = 0; y < A.height(); ++y)
        for (int x = 0; x < A.width(); ++x)
            differing += A.pixel(x, y) != B.pixel(x, y) ? 1 : 0;
    return double(differing) / (A.width() * A.height());
}

/// Inserts two nozzles at the top of the distributor shown, through its grid.
void InsertTwoNozzles(TfrmKP7MainView& AView, QWidget& AWindow)
{
    auto* model = dynamic_cast<TfrmK40VerteilerView*>(AView.ActiveFrame());
    ASSERT_NE(model, nullptr);
    model->SetSelection(u"Stutzen\\Oben\\"_s);
    KP7ProgramFixture::Settle();
    TfrmKP7VerStutzenList* grid = nullptr;
    for (QWidget* w : AWindow.findChildren<QWidget*>())
        if (auto* found = dynamic_cast<TfrmKP7VerStutzenList*>(w); found && found->isVisible())
            grid = found;
    ASSERT_NE(grid, nullptr);
    grid->TreeList()->setFocus();
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(grid->TreeList(), Qt::Key_Insert);
        KP7ProgramFixture::Settle();
    }
}

/// Clicks the main view's navigation button of that caption.
bool Navigate(TfrmKP7MainView& AView, const QString& ACaption)
{
    for (QAbstractButton* b : AView.findChildren<QAbstractButton*>())
        if (b->text() == ACaption && b->isVisible()) {
            QTest::mouseClick(b, Qt::LeftButton);
            KP7ProgramFixture::Settle();
            return true;
        }
    return false;
}

// The project's card in the tree shows the designation as it is typed on the project-data page:
// the card's text is not the node's, and the tree once kept the old picture on the screen
// ("Projektbezeichnung hier eingeben.") until a module was inserted. The screen's picture is
// compared with the tree drawn anew.
TEST_F(KP7DesktopLook, TheProjectCardShowsTheDesignationAsItIsTyped)
{
    Start();
    Plan(101, QSize(1600, 1000));
    QTreeWidget* tree = MainForm().tlProject;
    tree->setCurrentItem(tree->topLevelItem(0));
    Settle();
    auto* edit = MainView()->ActiveFrame()->findChild<QLineEdit*>(u"eBezeichnung"_s);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    QTest::keyClicks(edit, u"Schule Nord"_s);
    Settle();
    QTest::qWait(100);
    Settle();
    QWidget* rows = tree->viewport();
    const QRect card = tree->visualItemRect(tree->topLevelItem(0));
    const QRect inWindow(rows->mapTo(&MainForm(), card.topLeft()), card.size());
    const QImage shot = OnScreen(MainForm());
    // The screen's pixels: twice the window's points at scale factor 2.
    const qreal dpr = qreal(shot.width()) / MainForm().width();
    const QImage screen = shot.copy(QRect((QPointF(inWindow.topLeft()) * dpr).toPoint(), (QSizeF(inWindow.size()) * dpr).toSize()));
    const QImage drawn = rows->grab(card).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_LT(Differing(screen, drawn), 0.01) << "the card on the screen is not the one the tree draws";
    Save(u"project-card"_s);
}

// The document's tab row is as high without a tab as with one, and the status bar as high with
// the "Geändert" image as without: the page below the tab row never moves, from the first
// document to the last one closed.
TEST_F(KP7DesktopLook, ThePageStaysWhereItIsWhileDocumentsComeGoAndChange)
{
    Start();
    MainForm().setWindowState(Qt::WindowNoState);
    MainForm().resize(1600, 1000);
    Settle();
    QTabBar* tabs = MainForm().tcMain()->TabBar();
    const int rowHeight = tabs->height();
    EXPECT_GT(rowHeight, 10);
    std::set<int> tops, statusHeights;
    struct Spy : QObject {
        std::set<int>* Tops;
        QWidget* Window;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && e->type() == QEvent::Move && dynamic_cast<TfrmKP7MainView*>(w))
                Tops->insert(w->mapTo(Window, QPoint()).y());
            return false;
        }
    } spy;
    spy.Tops = &tops;
    spy.Window = &MainForm();
    qApp->installEventFilter(&spy);
    const auto note = [&] {
        Settle();
        if (MainView())
            tops.insert(MainView()->mapTo(&MainForm(), QPoint()).y());
        statusHeights.insert(MainForm().statusBar()->height());
        EXPECT_EQ(tabs->height(), rowHeight);
    };
    note();
    ASSERT_NE(NewProject(), nullptr);
    note();
    MainView()->bInsertVerteiler->Click();
    note();
    ASSERT_NE(NewProject(), nullptr);
    note();
    MainView()->bInsertHYS->Click();
    note();
    ASSERT_TRUE(MainForm().DoClose());
    note();
    qApp->removeEventFilter(&spy);
    EXPECT_EQ(tops.size(), 1u) << "the page moved between " << *tops.begin() << " and " << *tops.rbegin();
    EXPECT_EQ(statusHeights.size(), 1u) << "the status bar changed its height";
}

// The build-up element view brings its ribbon tab with the gallery of elements and its commands
// (they never reached the ribbon), and the page "Verteileraufbau" prints the nozzles at the top
// of the page, not under the view's empty rows for dropping.
TEST_F(KP7DesktopLook, TheBuildUpElementViewHasItsGalleryAndItsPageStartsAtTheTop)
{
    Start();
    Plan(101, QSize(1600, 1000));
    InsertTwoNozzles(*MainView(), MainForm());
    ASSERT_TRUE(Navigate(*MainView(), u"Verteileraufbau"_s));
    nlib::TNLRibbonWidget* ribbon = MainForm().RibbonWidget();
    ASSERT_NE(ribbon->Ribbon()->ActiveTab(), nullptr);
    EXPECT_EQ(ribbon->Ribbon()->ActiveTab()->Caption, u"Verteileraufbau"_s);
    QStringList shown;
    for (QToolButton* b : ribbon->Buttons())
        if (b->isVisible()) {
            shown << b->text();
            EXPECT_FALSE(b->icon().isNull()) << b->text().toStdString();
        }
    for (const QString& caption : {u"Aufbauelemente"_s, u"Vorlagen"_s, u"Löschen"_s, u"Mehrfach"_s})
        EXPECT_TRUE(shown.contains(caption)) << caption.toStdString() << " in " << shown.join(u", "_s).toStdString();
    for (QToolButton* b : ribbon->Buttons())
        if (b->text() == u"Aufbauelemente"_s)
            EXPECT_TRUE(b->isEnabled()) << "the distributor has nozzles to build on";
    // Every element of the gallery shows its symbol (the pictures were blank).
    auto* elements = dynamic_cast<TfrmAufbauelemente*>(MainView()->ActiveFrame());
    ASSERT_NE(elements, nullptr);
    ASSERT_NE(elements->Gallery(), nullptr);
    EXPECT_EQ(elements->Gallery()->Images.size(), 18);
    for (const QIcon& picture : elements->Gallery()->Images) {
        const QImage image = picture.pixmap(48, 48).toImage().convertToFormat(QImage::Format_RGB32);
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        EXPECT_GT(ink, 20);
    }
    Save(u"verteileraufbau-view"_s);

    ASSERT_TRUE(Navigate(*MainView(), u"Dokumente"_s));
    auto* docs = dynamic_cast<TfrmKP7Dokumente*>(MainView()->ActiveFrame());
    ASSERT_NE(docs, nullptr);
    for (QCheckBox* b : docs->DocKindItems())
        b->setChecked(b->text() == u"Verteileraufbau"_s);
    Settle();
    QTest::qWait(500);
    Settle();
    // The nozzles are drawn in the colours of supply (red) and return (blue): where they lie on
    // the shown page.
    const QImage shot = MainForm().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect area(docs->mapTo(&MainForm(), QPoint()), docs->size());
    int top = -1, bottom = -1, paperTop = -1, paperBottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); x += 2) {
            const QColor c = shot.pixelColor(x, y);
            if (c == Qt::white) {
                paperTop = paperTop < 0 ? y : paperTop;
                paperBottom = y;
            }
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
    Save(u"verteileraufbau-page"_s);
    ASSERT_GE(top, 0) << "the page shows the nozzles";
    ASSERT_GT(paperBottom, paperTop);
    EXPECT_LT(double(top - paperTop) / (paperBottom - paperTop), 0.3) << "the drawing starts near the top of the page";
}


/// The texts of the visible labels, radio buttons, check boxes and column headings below the
/// widget that are cut: a text is whole when it fits its widget, or when the widget's tooltip
/// gives it whole.
QStringList CutTexts(QWidget& ARoot)
{
    QStringList cut;
    const auto fits = [](const QFontMetrics& metrics, const QString& text, int room) {
        for (const QString& line : text.split(u'\n'))
            if (metrics.horizontalAdvance(line) > room)
                return false;
        return true;
    };
    for (QLabel* l : ARoot.findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty() || l->wordWrap() || l->textFormat() == Qt::RichText
            || Qt::mightBeRichText(l->text()) || !l->pixmap().isNull())
            continue;
        if (!fits(l->fontMetrics(), l->text(), l->contentsRect().width() + 1) && l->toolTip() != l->text())
            cut << l->text();
    }
    for (QAbstractButton* b : ARoot.findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->text().isEmpty() || !(qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)))
            continue;
        // The box and its gap before the text.
        const int room = b->width() - (b->sizeHint().width() - b->fontMetrics().horizontalAdvance(b->text()));
        if (!fits(b->fontMetrics(), b->text(), room + 1) && b->toolTip() != b->text())
            cut << b->text();
    }
    for (QHeaderView* h : ARoot.findChildren<QHeaderView*>()) {
        if (!h->isVisible() || h->orientation() != Qt::Horizontal)
            continue;
        for (int i = 0; i < h->count(); ++i) {
            const QString text = h->model()->headerData(i, Qt::Horizontal).toString();
            if (h->isSectionHidden(i) || text.isEmpty())
                continue;
            if (!fits(h->fontMetrics(), text, h->sectionSize(i) - 6))
                cut << text;
        }
    }
    return cut;
}

// The pages a planner fills in show their labels, choices and column headings whole, on the
// small and the large screen ("max. Betriebsd…", "Kammerans…" and "thermisch getren" were cut).
TEST_F(KP7DesktopLook, LabelsChoicesAndHeadingsShowTheirWholeText)
{
    Start();
    for (const QSize size : kScreens) {
        SCOPED_TRACE(size.width());
        Plan(101, size);
        QWidget* frame = MainView()->ActiveFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(CutTexts(*frame).join(u" | "_s).toStdString(), "") << "the distributor's data";
        InsertTwoNozzles(*MainView(), MainForm());
        EXPECT_EQ(CutTexts(*MainView()->ActiveFrame()).join(u" | "_s).toStdString(), "") << "the nozzle grid";
        ASSERT_TRUE(Navigate(*MainView(), u"Dokumente"_s));
        EXPECT_EQ(CutTexts(*MainView()->ActiveFrame()).join(u" | "_s).toStdString(), "") << "the document list";
        // The caption panel's product name may be cut where its tooltip names it whole.
        auto* name = MainView()->findChild<QLabel*>(u"lProdukt"_s);
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(name->toolTip().startsWith(u"Heizungsverteiler"_s)) << name->toolTip().toStdString();
        Save(u"labels-documents-"_s + QString::number(size.width()));
        ASSERT_TRUE(MainForm().DoClose());
        Settle();
        Plan(102, size);
        EXPECT_EQ(CutTexts(*MainView()->ActiveFrame()).join(u" | "_s).toStdString(), "") << "the separator's data";
        ASSERT_TRUE(MainForm().DoClose());
        Settle();
    }
}

} // namespace
} // namespace kp7::test
