/*
 * Builds the document window's ribbon and a backstage view for creating, opening and saving
 * documents, and fills that view from the file handler. Clicks on a document type, file or folder
 * call the base class's new, open and save methods and close the backstage; a change of page,
 * place or history requests refresh procedures that rebuild the lists. One location panel serves
 * both the open and the save page and is moved between them. The recent gallery also has two uses,
 * files or folders, and its group's Tag (1 or 2) tells the click handler which. The ribbon must
 * outlive its widget.
 */
#include "nlib/ui/TfrmdxRibbonBackstageFileHandler.h"

#include "nlib/ui/INLFormDialogs.h"
#include "nlib/ui/TNLBackstageView.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLFormImages.h"
#include "nlib/ui/TNLGallery.h"
#include "nlib/ui/TNLRibbon.h"
#include "nlib/ui/TNLRibbonWidget.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/NLib5FileUtils.h"
#include "nlib/util/TNLHistory.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QVBoxLayout>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

/// The name of a path's last folder ("/a/b/" gives "b").
QString LastFolderName(const QString& folder)
{
    // Every trailing delimiter has to go first, as ExtractFileName would find no name behind the
    // last one: "/a/b//" becomes "/a/b" and then "b". An empty path ends the loop at once.
    QString f = folder;
    while (f.endsWith(PathDelim))
        f.chop(1);
    return ExtractFileName(f);
}

/// Reports the resizes of one widget.
class TResizeHook : public QObject {
public:
    // The watched widget is also the parent, so the hook lives and dies with it and needs no owner
    // of its own.
    TResizeHook(QWidget* watched, std::function<void()> onResize) : QObject(watched), m_onResize(std::move(onResize))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize && m_onResize)
            m_onResize();
        return false;
    }

private:
    std::function<void()> m_onResize;
};

/// A lone press of Alt in the window (pressed and released with no other key between), the
/// desktop's second way into the menu of a window besides F10.
class TAltKeyWatch : public QObject {
public:
    TAltKeyWatch(QWidget* window, std::function<void()> onAlt) : QObject(window), m_window(window), m_onAlt(std::move(onAlt))
    {
        // The filter sits on the application since key events go to whichever child has the focus,
        // and a filter on the window alone would miss those a child consumes.
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != m_window)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Alt may or may not report itself as a modifier, depending on press or release, so that
        // bit is masked out; Ctrl, Shift or Meta held along with it make it no lone Alt.
        const bool alt = key->key() == Qt::Key_Alt && !(key->modifiers() & ~Qt::AltModifier);
        if (event->type() == QEvent::KeyPress) {
            // Each press sets the state anew: Alt arms it, and another key or an auto-repeat of
            // Alt disarms it. Press Alt, press F, release F, release Alt thus ends with m_armed
            // false and does nothing.
            m_armed = alt && !key->isAutoRepeat();
        } else if (alt && m_armed) {
            // Cleared before the call, because Qt offers an unhandled key event to the parent
            // widgets too and this filter sees it each time; one release must fire only once.
            m_armed = false;
            if (m_onAlt)
                m_onAlt();
        }
        return false;
    }

private:
    QWidget* m_window;
    std::function<void()> m_onAlt;
    bool m_armed = false;
};

QLabel* Title(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * 2.0);
    l->setFont(f);
    l->setStyleSheet(u"padding: 12px 8px 8px 8px;"_s);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(0x2B, 0x57, 0x9A));
    l->setPalette(p);
    return l;
}

} // namespace

TfrmdxRibbonBackstageFileHandler::TfrmdxRibbonBackstageFileHandler(QWidget* parent)
    : TfrmdxCustomFileHandler(parent), m_ribbon(std::make_unique<TNLRibbon>(BarManager()))
{
    using B = TfrmdxRibbonBackstageFileHandler;
    // The numbers sort the procedures. A backstage refresh requests only ones with a higher number
    // than its own: 200 leads to 210 and 299, and 210 to 211 or 212 and 299. Keep that direction
    // when adding one.
    RegisterUpd(&B::updBackstageLocation, 200);
    RegisterUpd(&B::updBackstageLocationDetail, 210);
    RegisterUpd(&B::updBackstageLocationRescent, 211);
    RegisterUpd(&B::updBackstageLocationComputer, 212);
    RegisterUpd(&B::updBackstageLocationResize, 299);

    // The ribbon: the tab "Start" with the toolbar "Datei".
    BarManagerBar1 = BarManager()->AddBar(u"BarManagerBar1"_s, u"Datei"_s);
    for (TNLBarItem* item : {bNew, bNewMenu, bOpenWithHistory, bSaveMenu, bCloseMenu})
        BarManagerBar1->AddLink(item);
    dxRibbon1Tab1 = m_ribbon->AddTab(u"Start"_s);
    m_ribbon->AddGroup(dxRibbon1Tab1, BarManagerBar1, BarManagerBar1->Caption());
    m_ribbonWidget = new TNLRibbonWidget(m_ribbon.get(), this);
    SetTopWidget(m_ribbonWidget);

    // The backstage view over the whole client area.
    BackstageView = new TNLBackstageView(this);
    const QList<QIcon> images = TNLFormImages::LargeImages32();

    auto* pageNew = new QWidget(BackstageView);
    auto* newCol = new QVBoxLayout(pageNew);
    newCol->addWidget(Title(u"Neu"_s, pageNew));
    bvgNewList = new TNLGallery(u"bvgNewList"_s, pageNew);
    bvgNewList->Images = images;
    bvggNewList = bvgNewList->AddGroup();
    newCol->addWidget(bvgNewList, 1);
    bvtsNew = BackstageView->AddTab(u"Neu"_s, pageNew);

    auto* pageOpen = new QWidget(BackstageView);
    auto* openLayout = new QVBoxLayout(pageOpen);
    openLayout->setContentsMargins(0, 0, 0, 0);
    bvtsOpen = BackstageView->AddTab(u"Öffnen"_s, pageOpen);
    auto* pageSave = new QWidget(BackstageView);
    auto* saveLayout = new QVBoxLayout(pageSave);
    saveLayout->setContentsMargins(0, 0, 0, 0);
    bvtsSave = BackstageView->AddTab(u"Speichern"_s, pageSave);
    BackstageView->AddButton(bNew->Action());
    BackstageView->AddButton(bExit->Action(), true);

    // The location panel: the places on the left, title and detail lists on the right.
    pLocation = new QWidget(pageOpen);
    pLocation->setObjectName(u"pLocation"_s);
    auto* locRow = new QHBoxLayout(pLocation);
    locRow->setContentsMargins(0, 0, 0, 0);
    bvgLocationMain = new TNLGallery(u"bvgLocationMain"_s, pLocation);
    bvgLocationMain->SingleCheck = true;
    bvgLocationMain->Images = images;
    bvgLocationMain->setFixedWidth(240);
    bvgLocationMain->BeginUpdate();
    bvggLocationRescentTab = bvgLocationMain->AddGroup();
    bvgiLocationRescentTab = bvggLocationRescentTab->AddItem(u"Zuletzt Verwendet"_s);
    bvgiLocationRescentTab->ImageIndex = 3;
    bvgiLocationRescentTab->Checked = true;
    bvggLocationComputerTab = bvgLocationMain->AddGroup();
    bvgiLocationComputerTab = bvggLocationComputerTab->AddItem(u"Computer"_s);
    bvgiLocationComputerTab->ImageIndex = 12;
    bvggLocationBrowseButton = bvgLocationMain->AddGroup();
    TNLGalleryItem* spacer = bvggLocationBrowseButton->AddItem();
    spacer->Enabled = false;
    bvgiLocationBrowseButton = bvggLocationBrowseButton->AddItem(u"Durchsuchen ..."_s);
    bvgiLocationBrowseButton->ImageIndex = 2;
    bvgLocationMain->EndUpdate();
    locRow->addWidget(bvgLocationMain);
    auto* right = new QWidget(pLocation);
    auto* rightCol = new QVBoxLayout(right);
    auto* panel2 = new QWidget(right);
    auto* panel2Col = new QVBoxLayout(panel2);
    lLocationCaption = Title(u"Öffnen"_s, panel2);
    lActiveFileItem = new QLabel(panel2);
    panel2Col->addWidget(lLocationCaption);
    panel2Col->addWidget(lActiveFileItem);
    rightCol->addWidget(panel2);
    pLocationDetail = new QWidget(right);
    auto* detailCol = new QVBoxLayout(pLocationDetail);
    bvgLocationRescent = new TNLGallery(u"bvgLocationRescent"_s, pLocationDetail);
    bvgLocationRescent->Images = images;
    bvgLocationRescent->PinMode = TNLGalleryPinMode::bgipmTag;
    bvggLocationRescent = bvgLocationRescent->AddGroup();
    bvgLocationCurrentFolder = new TNLGallery(u"bvgLocationCurrentFolder"_s, pLocationDetail);
    bvgLocationCurrentFolder->Images = images;
    bvggLocationCurrentFolder = bvgLocationCurrentFolder->AddGroup(u"Aktuelle Ordner"_s);
    detailCol->addWidget(bvgLocationCurrentFolder);
    detailCol->addWidget(bvgLocationRescent, 1);
    rightCol->addWidget(pLocationDetail, 1);
    // Owned by pLocationDetail through the QObject parent. Each resize requests
    // updBackstageLocationResize, which does nothing in this class and is there for derived
    // classes to override.
    new TResizeHook(pLocationDetail, [this] { Upd(&TfrmdxRibbonBackstageFileHandler::updBackstageLocationResize); });
    locRow->addWidget(right, 1);
    openLayout->addWidget(pLocation);

    pmRescentFolder = BarManager()->AddPopupMenu(u"pmRescentFolder"_s);
    bRescentOpen = BarManager()->AddItem(TNLBarItemKind::Button, u"bRescentOpen"_s, u"Bearbeiten..."_s);
    bRescentOpen->OnClick = [this](TNLBarItem* sender) { bRescentOpenClick(sender); };
    bRescentDelete = BarManager()->AddItem(TNLBarItemKind::Button, u"bRescentDelete"_s, u"Löschen"_s);
    bRescentDelete->OnClick = [this](TNLBarItem* sender) { bRescentDeleteClick(sender); };
    pmRescentFolder->AddLink(bRescentOpen);
    pmRescentFolder->AddLink(bRescentDelete);
    // The position is stored before the menu opens, since the menu's commands get only the bar
    // item and find the folder through ItemUnderPopup. exec returns once the menu is closed, so
    // the menu can live on the stack.
    const auto folderMenu = [this](const QPoint& pos) {
        if (!m_folderMenuActive)
            return;
        pmRescentFolderPopup(pos);
        QMenu menu(this);
        pmRescentFolder->FillMenu(&menu);
        menu.exec(pos);
    };
    bvgLocationRescent->OnContextMenu = folderMenu;
    bvgLocationCurrentFolder->OnContextMenu = folderMenu;

    bvgNewList->OnItemClick = [this](TNLGalleryItem* i) { bvgNewListItemClick(i); };
    bvgLocationMain->OnItemClick = [this](TNLGalleryItem* i) { bvgLocationMainItemClick(i); };
    bvgLocationRescent->OnItemClick = [this](TNLGalleryItem* i) { bvgLocationRescentItemClick(i); };
    bvgLocationRescent->OnItemPinClick = [this](TNLGalleryItem* i) { bvgLocationRescentItemPinClick(i); };
    bvgLocationCurrentFolder->OnItemClick = [this](TNLGalleryItem* i) { bvgLocationCurrentFolderItemClick(i); };
    // The view belongs to no layout, so it gets the client area's geometry by hand each time it
    // opens; resizeEvent does the same while the window changes size.
    BackstageView->OnPopup = [this] {
        BackstageView->setGeometry(centralWidget()->geometry());
        BackstageViewPopup();
    };
    BackstageView->OnTabChanged = [this] { BackstageViewTabChanged(); };
    m_ribbonWidget->OnApplicationButtonClick = [this] { BackstageView->Popup(); };

    m_masterRibbonHandler = std::make_unique<TNLMasterRibbonHandler>(m_ribbon.get());

    // F10 or a lone Alt takes the keyboard to the ribbon, a second time back again.
    const auto toRibbon = [this] {
        if (BackstageView->IsOpen() || !m_ribbonWidget->isEnabled() || !m_ribbonWidget->isVisible())
            return;
        if (m_ribbonWidget->HasKeyboardFocus())
            m_ribbonWidget->LeaveKeyboardMode();
        else
            m_ribbonWidget->EnterKeyboardMode();
    };
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setContext(Qt::WindowShortcut);
    QObject::connect(f10, &QShortcut::activated, this, Guarded(toRibbon));
    new TAltKeyWatch(this, toRibbon);
}

TfrmdxRibbonBackstageFileHandler::~TfrmdxRibbonBackstageFileHandler()
{
    // The frames forget this master first, then go while the ribbon still exists.
    m_masterRibbonHandler.reset();
    FreeViews();
    // Left to Qt, the widget would be deleted with the other children in the base destructor,
    // after the member m_ribbon is gone, though it was built on that ribbon. Deleting it here
    // keeps the order: widget, then ribbon.
    delete m_ribbonWidget;
    m_ribbonWidget = nullptr;
    m_ribbon.reset();
}

TNLBarManager* TfrmdxRibbonBackstageFileHandler::GetBarManager() const { return BarManager(); }

void TfrmdxRibbonBackstageFileHandler::Merge(INLChildBarHandler* child)
{
    // The handler is null from the destructor's first step on, so a call that comes while the
    // views are freed does nothing.
    if (m_masterRibbonHandler)
        m_masterRibbonHandler->Merge(child);
}

void TfrmdxRibbonBackstageFileHandler::Unmerge(INLChildBarHandler* child)
{
    if (m_masterRibbonHandler)
        m_masterRibbonHandler->Unmerge(child);
}

void TfrmdxRibbonBackstageFileHandler::resizeEvent(QResizeEvent* event)
{
    TfrmdxCustomFileHandler::resizeEvent(event);
    if (BackstageView && centralWidget())
        BackstageView->setGeometry(centralWidget()->geometry());
}

bool TfrmdxRibbonBackstageFileHandler::OnOpenPage() const { return BackstageView->ActiveTab() == bvtsOpen; }
bool TfrmdxRibbonBackstageFileHandler::OnSavePage() const { return BackstageView->ActiveTab() == bvtsSave; }

// ---- refresh procedures -------------------------------------------------------------------------

void TfrmdxRibbonBackstageFileHandler::updMain()
{
    TfrmdxCustomFileHandler::updMain();
    Upd(&TfrmdxRibbonBackstageFileHandler::updBackstageLocation);
}

void TfrmdxRibbonBackstageFileHandler::updFileClassList()
{
    TfrmdxCustomFileHandler::updFileClassList();
    bvgNewList->BeginUpdate();
    bvggNewList->ClearItems();
    if (TNLFileHandler* h = FileHandler()) {
        for (int32_t i = 0; i < h->GetFileClassCount(); ++i) {
            TNLFileClass* cls = h->GetFileClass(i);
            if (!cls->Has(TNLFileClassOption::foNew))
                continue;
            // The caption has to be the class name unchanged, as bvgNewListItemClick hands it to
            // FindFileClass to get the class back.
            TNLGalleryItem* item = bvggNewList->AddItem(cls->GetName());
            item->Hint = cls->GetFilterText();
            item->Description = cls->Description;
            item->ImageIndex = 0;
        }
    }
    bvgNewList->EndUpdate();
    // With no creatable class, or no file handler, the page would be empty, so its tab is hidden.
    BackstageView->SetTabVisible(bvtsNew, bvggNewList->ItemCount() > 0);
}

void TfrmdxRibbonBackstageFileHandler::updHistoryList()
{
    TfrmdxCustomFileHandler::updHistoryList();
    // Only the detail lists are requested: updBackstageLocation would also set the chosen place
    // back to the page's default.
    Upd(&TfrmdxRibbonBackstageFileHandler::updBackstageLocationDetail);
}

void TfrmdxRibbonBackstageFileHandler::updBackstageLocation()
{
    // Keeps the browse button last, even when further groups were added after the constructor ran.
    // With three groups it goes to index 2.
    bvgLocationMain->MoveGroup(bvggLocationBrowseButton, bvgLocationMain->GroupCount() - 1);
    TNLFileItem* active = FileHandler() ? FileHandler()->ActiveFileItem() : nullptr;
    BackstageView->SetTabEnabled(bvtsSave, active != nullptr);
    if (OnOpenPage()) {
        // Adding the panel to this layout also takes it out of the other page and makes it a child
        // of this one, as Qt does for a widget added to a layout.
        BackstageView->TabPage(bvtsOpen)->layout()->addWidget(pLocation);
        bvggLocationRescentTab->Visible = true;
        bvgLocationMain->SetChecked(bvgiLocationRescentTab);
        lLocationCaption->setText(u"Öffnen"_s);
        bvgiLocationBrowseButton->Caption = u"Durchsuchen ..."_s;
        bvgiLocationBrowseButton->ImageIndex = 2;
        lActiveFileItem->setText({});
    } else if (OnSavePage()) {
        BackstageView->TabPage(bvtsSave)->layout()->addWidget(pLocation);
        // Saving targets a folder, so the recent files are no choice here; the check goes to the
        // computer item, whose lists show folders.
        bvggLocationRescentTab->Visible = false;
        bvgLocationMain->SetChecked(bvgiLocationComputerTab);
        lLocationCaption->setText(u"Speichern"_s);
        bvgiLocationBrowseButton->Caption = u"Speichern unter ..."_s;
        bvgiLocationBrowseButton->ImageIndex = 6;
        lActiveFileItem->setText(active ? active->GetName() : QString());
    }
    // Visible, Caption and ImageIndex are set straight on the items, so the gallery is told once
    // after all of them.
    bvgLocationMain->Changed();
    using B = TfrmdxRibbonBackstageFileHandler;
    Upd(&B::updBackstageLocationDetail, &B::updBackstageLocationResize);
}

void TfrmdxRibbonBackstageFileHandler::updBackstageLocationDetail()
{
    using B = TfrmdxRibbonBackstageFileHandler;
    // The two lists share bvgLocationRescent, so only one of them may fill it. If neither place is
    // checked, the lists stay as they are.
    if (bvgiLocationRescentTab->Checked)
        Upd(&B::updBackstageLocationRescent);
    else if (bvgiLocationComputerTab->Checked)
        Upd(&B::updBackstageLocationComputer);
    Upd(&B::updBackstageLocationResize);
}

void TfrmdxRibbonBackstageFileHandler::updBackstageLocationRescent()
{
    bvgLocationCurrentFolder->hide();
    // The menu's commands look up entries in the path history, where file names have no place, so
    // it stays off for this list.
    m_folderMenuActive = false;
    bvggLocationRescent->Caption = u"Zuletzt verwendete Dateien"_s;
    bvgLocationRescent->PinMode = TNLGalleryPinMode::bgipmTag;
    // Tells bvgLocationRescentItemClick that each Hint is a file to open; 2 stands for folders.
    bvggLocationRescent->Tag = 1;
    bvgLocationRescent->BeginUpdate();
    bvggLocationRescent->ClearItems();
    if (TNLFileHandler* h = FileHandler()) {
        const TNLHistory& history = h->FileNameHistory();
        for (int i = 0; i < history.Count(); ++i) {
            const QString entry = history.GetItem(i);
            TNLGalleryItem* item = bvggLocationRescent->AddItem(ExtractFileName(entry));
            // The whole entry goes into Hint, since the caption shows only the file name: clicks
            // open it and pin clicks search the history for it.
            item->Hint = entry;
            item->Description = ExtractFilePath(entry);
            item->ImageIndex = 1;
            // The fixed entries come first in the history, so with a FixCount of 2 the rows 0 and
            // 1 are pinned and row 2 is not.
            item->Pinned = i < history.FixCount();
        }
    }
    bvgLocationRescent->EndUpdate();
}

void TfrmdxRibbonBackstageFileHandler::updBackstageLocationComputer()
{
    TNLFileHandler* h = FileHandler();
    bvgLocationCurrentFolder->BeginUpdate();
    bvggLocationCurrentFolder->ClearItems();
    if (h)
        for (int32_t i = 0; i < h->GetCount(); ++i) {
            const QString folder = ExtractFilePath(h->GetFileItem(i)->FileName());
            TNLGalleryItem* item = bvggLocationCurrentFolder->AddItem(LastFolderName(folder));
            item->Description = folder;
            item->Hint = folder;
            item->ImageIndex = 13;
        }
    bvgLocationCurrentFolder->EndUpdate();
    bvgLocationCurrentFolder->setVisible(bvggLocationCurrentFolder->ItemCount() > 0);

    bvggLocationRescent->Caption = u"Zuletzt besuchte Ordner"_s;
    bvgLocationRescent->PinMode = TNLGalleryPinMode::bgipmTag;
    m_folderMenuActive = true;
    bvggLocationRescent->Tag = 2;
    bvgLocationRescent->BeginUpdate();
    bvggLocationRescent->ClearItems();
    if (h) {
        const TNLHistory& history = h->PathHistory();
        for (int i = 0; i < history.Count(); ++i) {
            const QString folder = history.GetItem(i);
            TNLGalleryItem* item = bvggLocationRescent->AddItem(LastFolderName(folder));
            item->Description = folder;
            item->Hint = folder;
            item->ImageIndex = 13;
            item->Pinned = i < history.FixCount();
        }
    }
    bvgLocationRescent->EndUpdate();
}

// ---- clicks -------------------------------------------------------------------------------------

void TfrmdxRibbonBackstageFileHandler::bvgNewListItemClick(TNLGalleryItem* item)
{
    if (!FileHandler() || !item)
        return;
    NewDocument(FileHandler()->FindFileClass(item->Caption));
    BackstageView->CloseUp();
}

void TfrmdxRibbonBackstageFileHandler::bvgLocationMainItemClick(TNLGalleryItem* item)
{
    if (!item)
        return;
    if (item == bvgiLocationBrowseButton) {
        bool ok = true;
        if (OnOpenPage())
            ok = DoOpen();
        else if (OnSavePage() && FileHandler() && FileHandler()->ActiveFileItem())
            ok = DoSaveAs();
        if (!ok) {
            // A cancelled or failed dialog would leave the check on the browse item, so it goes
            // back to the first visible one: the recent files when opening, the computer when
            // saving, where the recent group is hidden.
            bvgLocationMain->SetChecked(bvgLocationMain->FirstVisibleItem());
            return;
        }
        BackstageView->CloseUp();
    }
    Upd(&TfrmdxRibbonBackstageFileHandler::updBackstageLocationDetail);
}

void TfrmdxRibbonBackstageFileHandler::bvgLocationRescentItemClick(TNLGalleryItem* item)
{
    TNLFileHandler* h = FileHandler();
    if (!item || !h)
        return;
    if (OnOpenPage()) {
        if (bvggLocationRescent->Tag == 1) {
            if (!DoOpenFile(item->Hint))
                return;
        } else if (bvggLocationRescent->Tag == 2) {
            // DoOpen takes no folder, so the chosen one is passed through CurrentInitialDir and
            // has to be set before the call.
            h->CurrentInitialDir = item->Hint;
            if (!DoOpen())
                return;
        }
        BackstageView->CloseUp();
    } else if (OnSavePage()) {
        if (!h->ActiveFileItem())
            return;
        if (bvggLocationRescent->Tag == 2) {
            h->CurrentInitialDir = item->Hint;
            if (!DoSaveAs())
                return;
        }
        BackstageView->CloseUp();
    }
    h->CurrentInitialDir.clear();
}

void TfrmdxRibbonBackstageFileHandler::bvgLocationCurrentFolderItemClick(TNLGalleryItem* item)
{
    TNLFileHandler* h = FileHandler();
    if (!item || !h)
        return;
    if (OnOpenPage()) {
        h->CurrentInitialDir = item->Hint;
        if (!DoOpen())
            return;
    } else if (OnSavePage()) {
        if (!h->ActiveFileItem())
            return;
        h->CurrentInitialDir = item->Hint;
        if (!DoSaveAs())
            return;
    }
    BackstageView->CloseUp();
    h->CurrentInitialDir.clear();
}

void TfrmdxRibbonBackstageFileHandler::bvgLocationRescentItemPinClick(TNLGalleryItem* item)
{
    TNLFileHandler* h = FileHandler();
    if (!item || !h)
        return;
    // The checked place tells which history filled the list, as the item itself doesn't know.
    TNLHistory* history = bvgiLocationRescentTab->Checked   ? &h->FileNameHistory()
                          : bvgiLocationComputerTab->Checked ? &h->PathHistory()
                                                             : nullptr;
    if (!history)
        return;
    // The index is looked up afresh, as the history may have changed since the list was built. An
    // entry no longer there gives a negative index and the click is ignored.
    const int i = history->IndexOf(item->Hint);
    if (i >= 0)
        history->SetFix(i, item->Pinned);
}

void TfrmdxRibbonBackstageFileHandler::pmRescentFolderPopup(const QPoint& screenPos) { PopupMousePos = screenPos; }

TNLGalleryItem* TfrmdxRibbonBackstageFileHandler::ItemUnderPopup() const
{
    // The folder menu serves two galleries, so both are asked; null means that the click hit no
    // item in either.
    TNLGalleryItem* item = bvgLocationRescent->ItemAt(PopupMousePos);
    return item ? item : bvgLocationCurrentFolder->ItemAt(PopupMousePos);
}

void TfrmdxRibbonBackstageFileHandler::bRescentOpenClick(TNLBarItem* sender)
{
    TNLFileHandler* h = FileHandler();
    TNLGalleryItem* item = ItemUnderPopup();
    if (!h || !item)
        return;
    // A current folder that isn't in the path history has no entry to edit, and the command ends
    // here.
    const int i = h->PathHistory().IndexOf(item->Hint);
    if (i < 0)
        return;
    QString folder = item->Hint;
    // The dialog starts from the old folder and writes the choice back into the same variable; if
    // it is cancelled, the history stays unchanged.
    if (Dialogs().FolderDialog(folder)) {
        // The folder gets a closing slash unless it has one: "/a/b" is stored as "/a/b/", and
        // "/a/b/" stays as it is.
        if (!folder.endsWith(u'/'))
            folder += u'/';
        h->PathHistory().SetItem(i, folder);
    }
    // Requested directly, without going through the detail choice, since this menu opens only
    // while folders are listed.
    Upd(&TfrmdxRibbonBackstageFileHandler::updBackstageLocationComputer);
}

void TfrmdxRibbonBackstageFileHandler::bRescentDeleteClick(TNLBarItem* sender)
{
    TNLFileHandler* h = FileHandler();
    TNLGalleryItem* item = ItemUnderPopup();
    if (!h || !item)
        return;
    const int i = h->PathHistory().IndexOf(item->Hint);
    if (i < 0)
        return;
    h->PathHistory().SetItem(i, QString());
    Upd(&TfrmdxRibbonBackstageFileHandler::updBackstageLocationComputer);
}

void TfrmdxRibbonBackstageFileHandler::BackstageViewPopup() { Upd(&TfrmdxRibbonBackstageFileHandler::updBackstageLocation); }

void TfrmdxRibbonBackstageFileHandler::BackstageViewTabChanged()
{
    // The location panel belongs to whichever page is shown, so a page change has to move and
    // refill it.
    Upd(&TfrmdxRibbonBackstageFileHandler::updBackstageLocation);
}

} // namespace nlib
