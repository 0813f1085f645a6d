// The main window as a desktop user sees it on common screens and in a light and a dark palette.

#include "kp7/form/KP7ProgramFixture.h"

#include "KP7XvfbSupport.h"

#include "k40/appl/Tk40Modul.h"
#include "kp7/appl/TKP7Application.h"
#include "kp7/form/TKP7ProgramWindows.h"
#include "kp7/form/TfrmKP7MainForm.h"
#include "kp7/form/TfrmKP7MainView.h"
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

using namespace Qt::StringLiterals;

namespace kp7::test {
namespace {

class KP7DesktopLook : public KP7ProgramFixture {
protected:
    KP7DesktopLook()
    {
        Form.reset();
        Windows.Create();
        Windows.MainForm->SetDialogs(&FormDialogs);
        Windows.MainForm->show();
        Settle();
    }
    ~KP7DesktopLook() override
    {
        PinGraphicsLibraries();
        nlib::TNLFileHandler& handler = Application().FileHandler();
        FormDialogs.Answers.clear();
        while (handler.GetCount() > 0 && handler.Close(handler.GetFileItem(handler.GetCount() - 1)))
            ;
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

} // namespace
} // namespace kp7::test
