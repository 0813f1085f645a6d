/*
 * These tests work the form's backstage through its galleries, tabs and pop-up commands, then
 * compare what it shows with the state held by the file handler. Data flows both ways: opening a
 * document fills the file and folder histories that the galleries list, while a click, a pin or a
 * menu command changes the handler's documents or histories. Open and ShowPage bring the form into
 * a known state, and Captions turns a gallery group into a list that one comparison can check.
 * Where a test changes a history directly, it calls the matching upd method or shows the page
 * again before it reads the gallery.
 */
#include "FormTestSupport.h"

#include "nlib/ui/TNLBackstageView.h"
#include "nlib/ui/TNLBarHandler.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLGallery.h"
#include "nlib/ui/TNLRibbon.h"
#include "nlib/ui/TNLRibbonWidget.h"
#include "nlib/ui/TfrmdxRibbonBackstageFileHandler.h"
#include "nlib/util/TNLHistory.h"

#include <QFile>
#include <QLabel>
#include <QToolButton>

using namespace nlib;
using namespace formtest;

namespace {

class TfrmdxRibbonBackstageFileHandlerTest : public FormTest {
protected:
    // The body runs once Form has been constructed, so Attach receives a finished form although
    // Form is declared last in the class.
    TfrmdxRibbonBackstageFileHandlerTest() { Attach(Form); }
    TNLFileHandler& Handler() const { return Appl->FileHandler(); }
    // The order of the paths matters: the file opened last leads the recent list, so {a, b} is
    // listed as b, a. A file that fails to open is reported by its path and the rest are still
    // tried.
    void Open(const QStringList& paths)
    {
        for (const QString& p : paths)
            EXPECT_TRUE(Form.DoOpenFile(p)) << p.toStdString();
        Settle();
    }
    void ShowPage(int page)
    {
        Form.BackstageView->Popup();
        Form.BackstageView->SetActiveTab(page);
        Settle();
    }
    // Gives the captions in item order and marks a pinned item with "*", so one comparison covers
    // text, order and pin state: a pinned a.kpa reads "a.kpa*".
    static QStringList Captions(const TNLGalleryGroup* g)
    {
        QStringList out;
        for (int i = 0; i < g->ItemCount(); ++i)
            out.append(g->Item(i)->Caption + (g->Item(i)->Pinned ? u"*"_s : QString()));
        return out;
    }
    /// Right-clicks an item of a gallery shown in the form: the pop-up position is its centre.
    void PopupOn(TNLGallery* gallery, int index, const TNLGalleryGroup* group)
    {
        Settle();
        QWidget* w = gallery->ItemWidget(group->Item(index));
        // A failed ASSERT returns from this helper alone; the calling test carries on without the
        // pop-up having been raised.
        ASSERT_NE(w, nullptr);
        Form.pmRescentFolderPopup(w->mapToGlobal(w->rect().center()));
    }

    TfrmdxRibbonBackstageFileHandler Form;
};

TEST_F(TfrmdxRibbonBackstageFileHandlerTest, NewPageListsCreatableTypesAndHidesWithoutAny)
{
    // Has to be fatal, because items 0 and 1 are used below.
    ASSERT_EQ(Form.bvggNewList->ItemCount(), 2);
    const TNLGalleryItem* alpha = Form.bvggNewList->Item(0);
    EXPECT_EQ(alpha->Caption, u"Alpha"_s);
    EXPECT_EQ(alpha->Description, u"Ein Alpha-Dokument"_s);
    EXPECT_EQ(alpha->Hint, Appl->Alpha->GetFilterText());
    EXPECT_EQ(alpha->ImageIndex, 0);
    EXPECT_TRUE(Form.BackstageView->TabVisible(Form.bvtsNew));

    ShowPage(Form.bvtsNew);
    // The second type is clicked, not the first, so that a document of class Beta proves that the
    // clicked item decides the type.
    Form.bvgNewList->ClickItem(Form.bvggNewList->Item(1));
    Settle();
    EXPECT_FALSE(Form.BackstageView->IsOpen());
    ASSERT_EQ(Handler().GetCount(), 1);
    EXPECT_EQ(Handler().GetFileItem(0)->FileClass(), Appl->Beta);

    // Both types can still be opened and saved; lacking the option to create is enough to drop
    // them from the list, and an empty list hides the whole tab.
    const TNLFileClassOptions noNew{TNLFileClassOption::foOpen, TNLFileClassOption::foSave};
    Appl->Alpha->SetOptions(noNew);
    Appl->Beta->SetOptions(noNew);
    Form.updFileClassList();
    EXPECT_EQ(Form.bvggNewList->ItemCount(), 0);
    EXPECT_FALSE(Form.BackstageView->TabVisible(Form.bvtsNew));
}

TEST_F(TfrmdxRibbonBackstageFileHandlerTest, SavePageIsDisabledWithoutActiveDocumentAndShowsItsName)
{
    ShowPage(Form.bvtsOpen);
    EXPECT_FALSE(Form.BackstageView->TabEnabled(Form.bvtsSave));
    EXPECT_EQ(Form.lLocationCaption->text(), u"Öffnen"_s);
    EXPECT_EQ(Form.bvgiLocationBrowseButton->Caption, u"Durchsuchen ..."_s);
    // The Open page starts on the recent files. The Save page further down starts on the computer
    // place, as the group with the recent files is hidden there.
    EXPECT_EQ(Form.bvgLocationMain->CheckedItem(), Form.bvgiLocationRescentTab);
    Form.BackstageView->CloseUp();
    Open({WriteDoc(u"a.kpa"_s)});
    ShowPage(Form.bvtsSave);
    EXPECT_TRUE(Form.BackstageView->TabEnabled(Form.bvtsSave));
    EXPECT_EQ(Form.lLocationCaption->text(), u"Speichern"_s);
    EXPECT_EQ(Form.lActiveFileItem->text(), u"a.kpa"_s);
    EXPECT_EQ(Form.bvgiLocationBrowseButton->Caption, u"Speichern unter ..."_s);
    EXPECT_EQ(Form.bvgiLocationBrowseButton->ImageIndex, 6);
    EXPECT_FALSE(Form.bvggLocationRescentTab->Visible);
    EXPECT_EQ(Form.bvgLocationMain->CheckedItem(), Form.bvgiLocationComputerTab);
    // Open and Save share one location panel, which is moved into the page being shown. Its
    // caption, browse button and groups are therefore set anew for each page.
    EXPECT_EQ(Form.pLocation->parentWidget(), Form.BackstageView->TabPage(Form.bvtsSave));
    EXPECT_EQ(Form.bvggLocationRescent->Caption, u"Zuletzt besuchte Ordner"_s);
    // The tag tells what the shared list holds at the moment: 2 for folders, as here, and 1 for
    // files on the Open page.
    EXPECT_EQ(Form.bvggLocationRescent->Tag, 2);
    // The caption is just the last part of the path; the full path is in the hint.
    EXPECT_EQ(Captions(Form.bvggLocationCurrentFolder), QStringList{u"docs"_s});
    EXPECT_EQ(Form.bvggLocationCurrentFolder->Item(0)->Hint, Dir());
}

TEST_F(TfrmdxRibbonBackstageFileHandlerTest, PinnedFileStaysOnTopOfTheRecentFiles)
{
    const QString a = WriteDoc(u"a.kpa"_s), b = WriteDoc(u"b.kpa"_s), c = WriteDoc(u"c.kpa"_s);
    Open({a, b});
    ShowPage(Form.bvtsOpen);
    EXPECT_EQ(Form.bvggLocationRescent->Caption, u"Zuletzt verwendete Dateien"_s);
    EXPECT_EQ(Form.bvggLocationRescent->Tag, 1);
    EXPECT_EQ(Captions(Form.bvggLocationRescent), (QStringList{u"b.kpa"_s, u"a.kpa"_s}));
    EXPECT_EQ(Form.bvggLocationRescent->Item(1)->Description, Dir());
    // Item 1 is a.kpa, the older file. Pinning it in the gallery goes through to the history,
    // whose count of fixed entries becomes 1.
    Form.bvgLocationRescent->ClickPin(Form.bvggLocationRescent->Item(1));
    EXPECT_EQ(Handler().FileNameHistory().FixCount(), 1);
    Form.BackstageView->CloseUp();
    Open({c});
    ShowPage(Form.bvtsOpen);
    Form.updHistoryList();
    // By age alone the order would be c, b, a. The pin lifts a.kpa over the newer c.kpa, and the
    // others follow with the newest first.
    EXPECT_EQ(Captions(Form.bvggLocationRescent), (QStringList{u"a.kpa*"_s, u"c.kpa"_s, u"b.kpa"_s}));
    // Unpinning does not sort the entry back by age: a.kpa keeps the first place until another
    // file is opened and moves ahead of it.
    Form.bvgLocationRescent->ClickPin(Form.bvggLocationRescent->Item(0));
    Form.updHistoryList();
    EXPECT_EQ(Captions(Form.bvggLocationRescent), (QStringList{u"a.kpa"_s, u"c.kpa"_s, u"b.kpa"_s}));
    Form.BackstageView->CloseUp();
    // b.kpa is already open. Opening it again still succeeds and brings it to the front of the
    // history.
    Open({b});
    Form.updHistoryList();
    EXPECT_EQ(Captions(Form.bvggLocationRescent).first(), u"b.kpa"_s);
}

TEST_F(TfrmdxRibbonBackstageFileHandlerTest, RecentFilesFollowTheHistoryAtOnce)
{
    // The page stays open while the files are opened: no popup or page change rebuilds it.
    ShowPage(Form.bvtsOpen);
    EXPECT_EQ(Form.bvggLocationRescent->ItemCount(), 0);
    Open({WriteDoc(u"a.kpa"_s), WriteDoc(u"b.kpa"_s), WriteDoc(u"c.kpb"_s)});
    EXPECT_EQ(Handler().FileNameHistory().Strings().size(), 3);
    EXPECT_EQ(Captions(Form.bvggLocationRescent), (QStringList{u"c.kpb"_s, u"b.kpa"_s, u"a.kpa"_s}));
    // The history menu is fed from the same history, so it too must have its three entries without
    // an explicit update.
    EXPECT_EQ(Form.pmHistory->ItemLinks().size(), 3u);
}

TEST_F(TfrmdxRibbonBackstageFileHandlerTest, FolderPopupDeletesAndEditsOnlyFoldersOfTheHistory)
{
    QDir().mkpath(Dir() + u"sub"_s);
    // The pop-up finds its item from a screen position, so the form gets a real size and is shown.
    Form.resize(1000, 700);
    Form.show();
    Open({WriteDoc(u"a.kpa"_s), WriteDoc(u"sub/b.kpa"_s)});
    ShowPage(Form.bvtsOpen);
    // Choosing the computer place switches the recent list from files to folders, which is what
    // makes the folder menu active.
    Form.bvgLocationMain->ClickItem(Form.bvgiLocationComputerTab);
    Settle();
    EXPECT_TRUE(Form.RescentFolderMenuActive());
    EXPECT_EQ(Captions(Form.bvggLocationRescent), (QStringList{u"sub"_s, u"docs"_s}));

    PopupOn(Form.bvgLocationRescent, 0, Form.bvggLocationRescent);
    // The command works on the item the pop-up was raised on: sub goes and docs stays, and the
    // gallery follows without an explicit update.
    Form.bRescentDelete->Click();
    EXPECT_EQ(Handler().PathHistory().Strings(), QStringList{Dir()});
    EXPECT_EQ(Captions(Form.bvggLocationRescent), QStringList{u"docs"_s});

    // "Bearbeiten..." on a current folder that is not in the history does nothing.
    Handler().PathHistory().Clear();
    Form.updBackstageLocationComputer();
    // The current folders do not come from the path history: it has just been cleared, yet the
    // group still has an item at index 1.
    PopupOn(Form.bvgLocationCurrentFolder, 1, Form.bvggLocationCurrentFolder);
    Form.bRescentOpen->Click();
    EXPECT_TRUE(Dialogs.FolderAsked.isEmpty());

    // On a folder of the history it is replaced by the choice, ending with "/".
    Handler().PathHistory().Add(Dir());
    Form.updBackstageLocationComputer();
    Settle();
    PopupOn(Form.bvgLocationRescent, 0, Form.bvggLocationRescent);
    // The answer has no closing slash, while the history entry checked below does. The new folder
    // takes the place of the old one, so a single entry remains.
    Dialogs.FolderAnswers = {Dir() + u"sub"_s};
    Form.bRescentOpen->Click();
    EXPECT_EQ(Dialogs.FolderAsked, QStringList{Dir()});
    EXPECT_EQ(Handler().PathHistory().Strings(), QStringList{Dir() + u"sub/"_s});
    EXPECT_EQ(Captions(Form.bvggLocationRescent), QStringList{u"sub"_s});
}

TEST_F(TfrmdxRibbonBackstageFileHandlerTest, CancelledBrowseKeepsTheBackstageAndChecksTheFirstPlace)
{
    ShowPage(Form.bvtsOpen);
    // No answer has been queued for the dialog, so it ends as cancelled. The check mark must then
    // leave the browse button for the first place visible on the page.
    Form.bvgLocationMain->ClickItem(Form.bvgiLocationBrowseButton);
    EXPECT_TRUE(Form.BackstageView->IsOpen());
    EXPECT_EQ(Form.bvgLocationMain->CheckedItem(), Form.bvgiLocationRescentTab);
    EXPECT_EQ(UI.Dialogs.size(), 1);

    Form.BackstageView->CloseUp();
    Open({WriteDoc(u"a.kpa"_s)});
    ShowPage(Form.bvtsSave);
    Form.bvgLocationMain->ClickItem(Form.bvgiLocationBrowseButton);
    EXPECT_TRUE(Form.BackstageView->IsOpen());
    // The first visible place is a different one here, since the Save page hides the recent files.
    EXPECT_EQ(Form.bvgLocationMain->CheckedItem(), Form.bvgiLocationComputerTab);
    EXPECT_EQ(UI.Dialogs.size(), 2);
    EXPECT_TRUE(UI.Dialogs[1].startsWith(u"save:"_s));

    // A chosen file opens and the backstage closes.
    Form.BackstageView->SetActiveTab(Form.bvtsOpen);
    UI.DialogAnswers = {WriteDoc(u"b.kpa"_s)};
    Form.bvgLocationMain->ClickItem(Form.bvgiLocationBrowseButton);
    EXPECT_FALSE(Form.BackstageView->IsOpen());
    EXPECT_EQ(Handler().GetCount(), 2);
}

TEST_F(TfrmdxRibbonBackstageFileHandlerTest, MissingRecentFileReportsAndKeepsTheBackstageOpen)
{
    const QString a = WriteDoc(u"a.kpa"_s);
    Open({a});
    // With all documents closed, the count of 0 further down proves that the missing file was not
    // opened.
    Form.DoCloseAll();
    Settle();
    QFile::remove(a);
    Handler().FileNameHistory().Add(a); // still listed
    ShowPage(Form.bvtsOpen);
    // The path was recorded on opening and added again by hand, yet it is listed once.
    ASSERT_EQ(Form.bvggLocationRescent->ItemCount(), 1);
    Form.bvgLocationRescent->ClickItem(Form.bvggLocationRescent->Item(0));
    EXPECT_TRUE(Form.BackstageView->IsOpen());
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Title, u"Fehlermeldung"_s);
    EXPECT_EQ(Handler().GetCount(), 0);

    // A recent folder opens the dialog there; cancelled, the folder stays the start.
    Form.bvgLocationMain->ClickItem(Form.bvgiLocationComputerTab);
    Settle();
    ASSERT_GT(Form.bvggLocationRescent->ItemCount(), 0);
    Form.bvgLocationRescent->ClickItem(Form.bvggLocationRescent->Item(0));
    EXPECT_EQ(Handler().CurrentInitialDir, Dir());
    EXPECT_TRUE(Form.BackstageView->IsOpen());
}

TEST_F(TfrmdxRibbonBackstageFileHandlerTest, FormIsTheMasterOfItsFramesAndStartHoldsTheFileBar)
{
    // The search starts at the area that holds the document frames and must end at the form. The
    // cast gives the address of the form's interface part, which can differ from that of the form
    // itself.
    EXPECT_EQ(FindMasterBarHandler(Form.tcMain()->ClientArea()), static_cast<INLMasterBarHandler*>(&Form));
    EXPECT_EQ(Form.GetBarManager(), Form.BarManager());
    ASSERT_EQ(Form.dxRibbon1()->TabCount(), 1);
    EXPECT_EQ(Form.dxRibbon1Tab1->Caption, u"Start"_s);
    ASSERT_EQ(Form.dxRibbon1Tab1->Groups.size(), 1u);
    EXPECT_EQ(Form.dxRibbon1Tab1->Groups[0].Caption, u"Datei"_s);
    QStringList items;
    for (const TNLBarItemLink& l : Form.BarManagerBar1->ItemLinks())
        items.append(l.Item->Name());
    // The comparison covers the order of the buttons as well as their presence.
    EXPECT_EQ(items, (QStringList{u"bNew"_s, u"bNewMenu"_s, u"bOpenWithHistory"_s, u"bSaveMenu"_s, u"bCloseMenu"_s}));
    bool opened = false;
    // Despite its name, the flag is set on closing, so it is checked after CloseUp.
    Form.BackstageView->OnCloseUp = [&] { opened = true; };
    Form.RibbonWidget()->ApplicationButton()->click();
    EXPECT_TRUE(Form.BackstageView->IsOpen());
    Form.BackstageView->CloseUp();
    EXPECT_TRUE(opened);
}

} // namespace
