// The main form driven from the keyboard in a real window on an X display, key presses going
// through QTest as the window system hands them over: the file commands' keys, the documents
// in turn, the ribbon by F10 or Alt and the arrow keys, Escape and Tab in the backstage.
#include "FormTestSupport.h"

#include "nlib/ui/TNLBackstageView.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLRibbon.h"
#include "nlib/ui/TNLRibbonWidget.h"
#include "nlib/ui/TfrmdxRibbonBackstageFileHandler.h"

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

using namespace nlib;
using namespace formtest;

namespace {

class ShellKeyboardTest : public FormTest {
protected:
    ShellKeyboardTest()
    {
        Attach(Form);
        Form.resize(1000, 640);
        Form.show();
        Form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
        Settle();
    }
    TNLFileHandler& Handler() const { return Appl->FileHandler(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Another program's window on the display may have taken the activation meanwhile; the
        // window keys work only in the active window.
        if (!Form.isActiveWindow()) {
            Form.activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&Form));
        }
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &Form, key, modifiers);
        Settle();
    }
    QWidget* Focus() const { return QApplication::focusWidget(); }

    TfrmdxRibbonBackstageFileHandler Form;
};

TEST_F(ShellKeyboardTest, TheFileCommandKeysReachTheirCommands)
{
    Key(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(Handler().GetCount(), 1) << "Ctrl+N: a document of the first type";
    EXPECT_EQ(Handler().GetFileItem(0)->FileClass(), Appl->Alpha);

    const QString a = WriteDoc(u"a.kpa"_s), b = WriteDoc(u"b.kpb"_s);
    UI.DialogAnswers = QStringList{a};
    Key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(Handler().GetCount(), 2) << "Ctrl+O: the open dialog";
    EXPECT_TRUE(UI.Dialogs.last().startsWith(u"open:"_s));
    Form.DoOpenFile(b);
    Settle();
    ASSERT_EQ(Handler().GetCount(), 3);
    EXPECT_EQ(Handler().GetActiveIndex(), 2);

    // Ctrl+Tab and Ctrl+Shift+Tab walk the documents round the end.
    Key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Handler().GetActiveIndex(), 0);
    EXPECT_EQ(Form.tcMain()->TabIndex(), 0);
    Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Handler().GetActiveIndex(), 2);
    Key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Handler().GetActiveIndex(), 1);

    // Ctrl+S saves the active document (a file of its own: no dialog).
    const int dialogs = UI.Dialogs.size();
    Handler().ActiveFileItem()->SetModified(true);
    Form.updButtons();
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Handler().ActiveFileItem()->Modified());
    EXPECT_EQ(UI.Dialogs.size(), dialogs);

    // Ctrl+W and Ctrl+F4 close the active document.
    Key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(Handler().GetCount(), 2);
    Key(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(Handler().GetCount(), 1);
    Dialogs.Answers.push_back(mrNo); // the new document asks whether to save
    Key(Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(Handler().GetCount(), 0);
    // Without a document the keys that need one do nothing.
    Key(Qt::Key_W, Qt::ControlModifier);
    Key(Qt::Key_S, Qt::ControlModifier);
    Key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Handler().GetCount(), 0);
}

TEST_F(ShellKeyboardTest, F10OrAltTakeTheKeyboardToTheRibbonWhereTheArrowsWalkTabsAndButtons)
{
    // A second tab with a group of its own.
    TNLBar* bar = Form.BarManager()->AddBar(u"tbView"_s, u"Darstellung"_s);
    int clicks = 0;
    for (const QString& caption : {u"Vergrößern"_s, u"Verkleinern"_s}) {
        TNLBarItem* item = Form.BarManager()->AddItem(TNLBarItemKind::LargeButton, {}, caption);
        item->OnClick = [&clicks](TNLBarItem*) { ++clicks; };
        bar->AddLink(item);
    }
    TNLRibbon* ribbon = Form.dxRibbon1();
    TNLRibbonTab* view = ribbon->AddTab(u"Ansicht"_s);
    ribbon->AddGroup(view, bar, bar->Caption());
    Settle();
    TNLRibbonWidget* widget = Form.RibbonWidget();
    Form.tcMain()->setFocus();
    QWidget* before = Focus();

    Key(Qt::Key_F10);
    ASSERT_TRUE(widget->HasKeyboardFocus());
    EXPECT_EQ(Focus(), widget);
    Key(Qt::Key_Right);
    EXPECT_EQ(ribbon->ActiveTab(), view);
    Key(Qt::Key_Right); // round the end: the application button
    EXPECT_EQ(Focus(), widget->ApplicationButton());
    Key(Qt::Key_Right);
    EXPECT_EQ(ribbon->ActiveTab(), ribbon->FindTab(u"Start"_s));
    Key(Qt::Key_Left);
    EXPECT_EQ(Focus(), widget->ApplicationButton());
    Key(Qt::Key_Left);
    EXPECT_EQ(ribbon->ActiveTab(), view);

    // Down to the buttons, Right to the next, Return runs it and gives the focus back.
    Key(Qt::Key_Down);
    ASSERT_EQ(widget->Buttons().size(), 2u);
    EXPECT_EQ(Focus(), widget->Buttons()[0]);
    Key(Qt::Key_Right);
    EXPECT_EQ(Focus(), widget->Buttons()[1]);
    EXPECT_EQ(widget->Buttons()[1]->text(), u"Verkleinern"_s);
    Key(Qt::Key_Up);
    EXPECT_EQ(Focus(), widget);
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(widget->HasKeyboardFocus());
    EXPECT_EQ(Focus(), before);

    // Escape leaves the ribbon; a lone Alt comes back, F10 a second time leaves again.
    Key(Qt::Key_F10);
    EXPECT_TRUE(widget->HasKeyboardFocus());
    Key(Qt::Key_Escape);
    EXPECT_EQ(Focus(), before);
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    QTest::keyPress(Focus(), Qt::Key_Alt);
    QTest::keyRelease(Focus(), Qt::Key_Alt, Qt::AltModifier);
    Settle();
    EXPECT_TRUE(widget->HasKeyboardFocus());
    Key(Qt::Key_F10);
    EXPECT_FALSE(widget->HasKeyboardFocus());
    // Alt as part of a chord is no way into the ribbon.
    QTest::keyPress(Focus(), Qt::Key_Alt);
    QTest::keyClick(Focus(), Qt::Key_X, Qt::AltModifier);
    QTest::keyRelease(Focus(), Qt::Key_Alt, Qt::AltModifier);
    Settle();
    EXPECT_FALSE(widget->HasKeyboardFocus());
    // The application button opens the backstage from the keyboard.
    Key(Qt::Key_F10);
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    ASSERT_EQ(Focus(), widget->ApplicationButton());
    Key(Qt::Key_Return);
    EXPECT_TRUE(Form.BackstageView->IsOpen());
}

TEST_F(ShellKeyboardTest, TabStaysInsideTheBackstageInTheOrderShownAndEscapeClosesIt)
{
    Form.DoOpenFile(WriteDoc(u"a.kpa"_s));
    Form.DoOpenFile(WriteDoc(u"b.kpa"_s));
    Settle();
    Form.tcMain()->setFocus();
    QWidget* before = Focus();
    Form.RibbonWidget()->ApplicationButton()->click();
    Form.BackstageView->SetActiveTab(Form.bvtsOpen);
    Settle();
    ASSERT_TRUE(Form.BackstageView->IsOpen());
    ASSERT_TRUE(Form.BackstageView->isAncestorOf(Focus()));
    // The ribbon and the documents behind it are out of reach.
    EXPECT_FALSE(Form.RibbonWidget()->isEnabled());
    EXPECT_FALSE(Form.tcMain()->isEnabled());

    // Tab walks the column on the left from top to bottom, then the page, and comes round.
    QWidget* menu = Form.BackstageView->TabButton(0)->parentWidget();
    std::vector<QWidget*> walk{Focus()};
    for (int i = 0; i < 40; ++i) {
        Key(Qt::Key_Tab);
        walk.push_back(Focus());
    }
    int lastMenuY = -1;
    bool inPage = false, cameRound = false;
    for (size_t i = 0; i < walk.size(); ++i) {
        QWidget* w = walk[i];
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(Form.BackstageView->isAncestorOf(w)) << "step " << i << ": " << w->objectName().toStdString();
        EXPECT_TRUE(w->isVisible());
        const bool onMenu = menu->isAncestorOf(w);
        if (onMenu && inPage) {
            cameRound = true;
            break;
        }
        if (onMenu) {
            const int y = w->mapTo(menu, QPoint()).y();
            EXPECT_GT(y, lastMenuY) << "step " << i;
            lastMenuY = y;
        } else {
            inPage = true;
        }
    }
    EXPECT_TRUE(inPage);
    EXPECT_TRUE(cameRound);
    // Shift+Tab goes back the same way.
    QWidget* here = Focus();
    Key(Qt::Key_Tab);
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), here);

    Key(Qt::Key_Escape);
    EXPECT_FALSE(Form.BackstageView->IsOpen());
    EXPECT_TRUE(Form.RibbonWidget()->isEnabled());
    EXPECT_TRUE(Form.tcMain()->isEnabled());
    EXPECT_EQ(Focus(), before);
}

} // namespace
