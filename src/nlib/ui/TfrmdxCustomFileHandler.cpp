/*
 * Forms the main window of a document program over a file handler that holds the documents. Bar
 * items, keys, tabs, dropped files and dialogs turn into calls on that handler, and its change
 * events come back to the form. Commands change the handler first, inside an update bracket, and
 * then ask the scheduler for the upd procedures that redraw what may have changed. The tab list
 * leads on to the page index and that to the page data, where the view frame gets the active
 * document. Views are made on demand, one per frame type, and reused.
 */
#include "nlib/ui/TfrmdxCustomFileHandler.h"

#include "nlib/app/TNLFileHandlerAppl.h"
#include "nlib/ui/INLFormDialogs.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLCustomFrame.h"
#include "nlib/ui/TNLFormImages.h"
#include "nlib/ui/TNLQtUserInterface.h"
#include "nlib/ui/TNLcxSVMVC.h"
#include "nlib/util/DateTime.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/Format.h"
#include "nlib/util/TNLHistory.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>

#include <typeinfo>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

/// A label that shortens a long text in the middle, so that both ends of a path stay readable.
class TElidedLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Replaces the label's own painting, because QLabel would cut a long text at its end.
    void paintEvent(QPaintEvent*) override
    {
        // The text keeps 2 pixels free on each side, and the eliding width has to match: a label
        // 200 pixels wide shortens its text to 196.
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect().adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   fontMetrics().elidedText(text(), Qt::ElideMiddle, width() - 4));
    }
};

} // namespace

// ---- tab control --------------------------------------------------------------------------------

TNLTabControl::TNLTabControl(QWidget* parent) : QWidget(parent)
{
    // The bar sits above a client widget that takes the remaining height. The client gets a layout
    // at once because the form adds its view frames through it.
    setObjectName(u"tcMain"_s);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    m_tabBar = new QTabBar(this);
    m_tabBar->setTabsClosable(true);
    m_tabBar->setExpanding(false);
    m_tabBar->setDocumentMode(true);
    KeepTabRowHeight();
    col->addWidget(m_tabBar);
    m_client = new QWidget(this);
    auto* clientLayout = new QVBoxLayout(m_client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    col->addWidget(m_client, 1);
    // A change of tab reaches OnChange only outside an update bracket, so that tabs set by the
    // program are not taken for a choice of the user. The close buttons follow in either case.
    QObject::connect(m_tabBar, &QTabBar::currentChanged, this, Guarded([this](int index) {
        ShowCloseButtons();
        if (m_updateCount == 0 && OnChange)
            OnChange(index);
    }));
    // Only the current tab may ask to be closed, since CloseActiveTab carries no index and its
    // handler closes the active document.
    QObject::connect(m_tabBar, &QTabBar::tabCloseRequested, this, Guarded([this](int index) {
        if (index == m_tabBar->currentIndex())
            CloseActiveTab();
    }));
}

// Measures a temporary bar with one tab, set up with the same font and flags as the real one,
// which may be empty and then could not tell the height. A setting that alters the tab height has
// to be made on both bars.
void TNLTabControl::KeepTabRowHeight()
{
    // The row is as high as a tab with its close button whether it holds tabs or not, so the
    // page below it stays where it is while the first document's tab comes.
    QTabBar probe;
    probe.setFont(m_tabBar->font());
    probe.setTabsClosable(true);
    probe.setDocumentMode(true);
    probe.addTab(u"X"_s);
    m_tabBar->setFixedHeight(probe.sizeHint().height());
}

// The fixed height was measured with the old font or style, so it is measured again after the base
// class has handled the change.
void TNLTabControl::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        KeepTabRowHeight();
}

int TNLTabControl::TabCount() const { return m_tabBar->count(); }
QString TNLTabControl::TabCaption(int index) const { return m_tabBar->tabText(index); }
int TNLTabControl::TabIndex() const { return m_tabBar->currentIndex(); }

// An index beyond the last tab is treated like a negative one, and both leave the bar as it is.
// With three tabs, 3 and -1 change nothing and 2 selects the last tab.
void TNLTabControl::SetTabIndex(int index)
{
    if (index >= m_tabBar->count())
        index = -1;
    if (index < 0) {
        // A tab bar always shows one of its tabs; the index is noted by none being current.
        return;
    }
    m_tabBar->setCurrentIndex(index);
    // Called here as well because currentChanged does not come when the index stays the same or
    // the signals are blocked.
    ShowCloseButtons();
}

// Brackets may be nested: only the outermost one blocks the bar's signals. Without this, the first
// tab added to an empty bar would become current and report a change of page.
void TNLTabControl::BeginUpdate()
{
    if (m_updateCount++ == 0)
        m_tabBar->blockSignals(true);
}

void TNLTabControl::EndUpdate()
{
    // An extra EndUpdate without its BeginUpdate is ignored, so the count never falls below zero.
    // The close buttons are brought up to date here since the changes inside the bracket sent no
    // signal.
    if (m_updateCount > 0 && --m_updateCount == 0) {
        m_tabBar->blockSignals(false);
        ShowCloseButtons();
    }
}

void TNLTabControl::AddTab(const QString& caption) { m_tabBar->addTab(caption); }
void TNLTabControl::SetTabCaption(int index, const QString& caption) { m_tabBar->setTabText(index, caption); }
void TNLTabControl::DeleteTab(int index) { m_tabBar->removeTab(index); }

// Removes from the end, so the remaining tabs keep their indexes. Outside an update bracket each
// change of the current tab would be reported.
void TNLTabControl::ClearTabs()
{
    while (m_tabBar->count() > 0)
        m_tabBar->removeTab(m_tabBar->count() - 1);
}

// Passes the request to OnCanClose and removes no tab itself. The form closes the document there,
// and the tab goes when updPageList matches the tabs to the documents that are left.
void TNLTabControl::CloseActiveTab()
{
    bool canClose = true;
    if (OnCanClose)
        OnCanClose(canClose);
}

// Shows the close button on the current tab alone. Both sides are looked at because the style
// decides on which side of a tab the button stands.
void TNLTabControl::ShowCloseButtons()
{
    for (int i = 0; i < m_tabBar->count(); ++i)
        for (auto side : {QTabBar::LeftSide, QTabBar::RightSide})
            if (QWidget* b = m_tabBar->tabButton(i, side))
                b->setVisible(i == m_tabBar->currentIndex());
}

// ---- form ---------------------------------------------------------------------------------------

TfrmdxCustomFileHandler::TfrmdxCustomFileHandler(QWidget* parent)
    : QMainWindow(parent), m_updateHandler(std::make_unique<TNLUpdateHandler>()),
      m_barManager(std::make_unique<TNLBarManager>()), m_dropFiles(std::make_unique<TNLDropFiles>())
{
    using F = TfrmdxCustomFileHandler;
    // The numbers rise along the dependence of the procedures: the page list (100) comes before
    // the page index (110) and this before the page data (120), while the bars, the status and the
    // buttons, which report the result, have the highest ones.
    RegisterUpd(&F::updMain, 0);
    RegisterUpd(&F::updFileClassList, 0);
    RegisterUpd(&F::updHistoryList, 0);
    RegisterUpd(&F::updPageList, 100);
    RegisterUpd(&F::updPageIndex, 110);
    RegisterUpd(&F::updPageData, 120);
    RegisterUpd(&F::updChildBar, 990);
    RegisterUpd(&F::updPageName, 991);
    RegisterUpd(&F::updStatusBar, 992);
    RegisterUpd(&F::updButtons, 999);

    // The form's own dialogs are the default and stay alive with the form, because
    // SetDialogs(nullptr) returns to them.
    m_ownDialogs = std::make_unique<TNLQtFormDialogs>(this);
    m_dialogs = m_ownDialogs.get();

    // The bar items of the file commands; each hint is its caption.
    TNLBarManager& bm = *m_barManager;
    bm.Owner = this;
    bm.Images = TNLFormImages::SmallImages();
    bm.LargeImages = TNLFormImages::LargeImages();
    // Makes one bar item with the same image index for small and large images. Without a click
    // method OnClick stays unset, as for the sub menus, which only open their links.
    const auto item = [&bm, this](TNLBarItemKind kind, const char16_t* name, const QString& caption, int image,
                                  void (F::*click)(TNLBarItem*)) {
        TNLBarItem* i = bm.AddItem(kind, QString::fromUtf16(name), caption);
        i->SetImageIndex(image);
        i->SetLargeImageIndex(image);
        if (click)
            i->OnClick = [this, click](TNLBarItem* sender) { (this->*click)(sender); };
        return i;
    };
    using K = TNLBarItemKind;
    bNew = item(K::LargeButton, u"bNew", u"Neu"_s, 0, &F::bNewClick);
    // Filled by updFileClassList with an entry for each document type that can be created.
    bNewMenu = item(K::SubItem, u"bNewMenu", u"Neu"_s, 0, nullptr);
    bOpen = item(K::LargeButton, u"bOpen", u"Öffnen"_s, 1, &F::bOpenClick);
    // Runs the same command as bOpen, and has the history popup as its drop-down in addition.
    bOpenWithHistory = item(K::LargeButton, u"bOpenWithHistory", u"Öffnen"_s, 1, &F::bOpenClick);
    bRescent = item(K::ListItem, u"bRescent", u"Zuletzt verwendet"_s, -1, &F::bRescentClick);
    // The item itself saves the active document; the other ways of saving are in its drop-down
    // menu. bCloseMenu is built the same way.
    bSaveMenu = item(K::LargeButton, u"bSaveMenu", u"Speichern"_s, 2, &F::bSaveCurrentClick);
    bSaveCurrent = item(K::LargeButton, u"bSaveCurrent", u"Speichern"_s, 2, &F::bSaveCurrentClick);
    bSaveAs = item(K::LargeButton, u"bSaveAs", u"Speichern als"_s, 3, &F::bSaveAsClick);
    bSaveAll = item(K::LargeButton, u"bSaveAll", u"Alles Speichern"_s, 4, &F::bSaveAllClick);
    bCloseMenu = item(K::LargeButton, u"bCloseMenu", u"Schließen"_s, 5, &F::bCloseCurrentClick);
    bCloseCurrent = item(K::LargeButton, u"bCloseCurrent", u"Schließen"_s, 5, &F::bCloseCurrentClick);
    bCloseOther = item(K::LargeButton, u"bCloseOther", u"Alle Anderen Schließen"_s, 6, &F::bCloseOtherClick);
    bCloseAll = item(K::LargeButton, u"bCloseAll", u"Alles Schließen"_s, 6, &F::bCloseAllClick);
    bExit = item(K::LargeButton, u"bExit", u"Beenden"_s, 7, &F::bExitClick);
    bViewMenu = item(K::SubItem, u"bViewMenu", u"Ansicht"_s, -1, nullptr);
    bOptions = item(K::LargeButton, u"bOptions", u"Einstellungen"_s, 8, nullptr);
    pmSaveMenu = bm.AddPopupMenu(u"pmSaveMenu"_s);
    pmSaveMenu->AddLink(bSaveCurrent);
    pmSaveMenu->AddLink(bSaveAs);
    pmSaveMenu->AddLink(bSaveAll);
    pmCloseMenu = bm.AddPopupMenu(u"pmCloseMenu"_s);
    pmCloseMenu->AddLink(bCloseCurrent);
    pmCloseMenu->AddLink(bCloseOther);
    pmCloseMenu->AddLink(bCloseAll);
    // Stays empty until updHistoryList adds an entry for each file name of the history.
    pmHistory = bm.AddPopupMenu(u"pmHistory"_s);
    bSaveMenu->DropDownMenu = pmSaveMenu;
    bCloseMenu->DropDownMenu = pmCloseMenu;
    bOpenWithHistory->DropDownMenu = pmHistory;

    // The client area: what the derived form puts on top, then the tabs over the views.
    auto* central = new QWidget(this);
    auto* col = new QVBoxLayout(central);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    m_topHost = new QWidget(central);
    auto* topLayout = new QVBoxLayout(m_topHost);
    topLayout->setContentsMargins(0, 0, 0, 0);
    // The ribbon keeps its height also without documents: the spare height goes below.
    m_topHost->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Hidden until SetTopWidget puts something in, so that an empty host takes no height.
    m_topHost->hide();
    col->addWidget(m_topHost);
    m_tcMain = new TNLTabControl(central);
    col->addWidget(m_tcMain, 1);
    // With a stretch of 0 this takes the spare height only while the tab control, whose stretch is
    // 1, is hidden.
    col->addStretch(0);
    setCentralWidget(central);
    // The tab control knows nothing of documents. These two callbacks are its way back into the
    // form.
    m_tcMain->OnChange = [this](int index) { tcMainChange(index); };
    m_tcMain->OnCanClose = [this](bool& canClose) { tcMainCanClose(canClose); };
    // There is no document yet; updPageList shows the control as soon as there is a tab.
    m_tcMain->hide();

    // The status bar: state, last change, path (shortened in the middle), version.
    m_panels = {{{}, -1, TColor(0), 60}, {{}, -1, TColor(0), 96}, {{}, -1, TColor(0), 0}, {{}, -1, TColor(0), 96}};
    QStatusBar* bar = statusBar();
    bar->setObjectName(u"StatusBar"_s);
    bar->setSizeGripEnabled(false);
    // The panels' fixed widths are made for a small status font.
    QFont statusFont = bar->font();
    // A status font of 10 points becomes one of 8.
    statusFont.setPointSizeF(statusFont.pointSizeF() * 0.8);
    bar->setFont(statusFont);
    // The widgets are made in the order of m_panels, so that one index serves for the record and
    // its widget.
    for (size_t i = 0; i < m_panels.size(); ++i)
        m_panelWidgets.push_back(MakePanelWidget(int(i), int(i)));
    // The permanent widgets line up in insertion order; the path panel stretches.

    m_dropFiles->OnDrop = TNLDragDropEvent(this, &F::DropFilesDrop);

    // The keys of the file commands, as every document program on the desktop has them; each
    // goes through its bar item, so a hidden or disabled command does nothing.
    const auto key = [this](QKeySequence keys, std::function<void()> run) {
        // The shortcut is a child of the form and acts while this window is the active one,
        // wherever the focus is inside it.
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, this, Guarded(std::move(run)));
    };
    // Ctrl+N makes a document of the first type that can be created, also while the list of
    // types stands in for the single button.
    key(QKeySequence(Qt::CTRL | Qt::Key_N), [this] {
        // Shown means visible and enabled. Either bNew or bNewMenu is enough, but the document
        // type comes from bNew's Data in both cases, and without it the key does nothing.
        const auto shown = [](const TNLBarItem* i) { return i->Visible() != TNLBarItemVisible::ivNever && i->Enabled(); };
        if (bNew->Data && (shown(bNew) || shown(bNewMenu)))
            bNewClick(bNew);
    });
    key(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { ClickByKey(bOpen); });
    key(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { ClickByKey(bSaveCurrent); });
    key(QKeySequence(Qt::CTRL | Qt::Key_W), [this] { ClickByKey(bCloseCurrent); });
    key(QKeySequence(Qt::CTRL | Qt::Key_F4), [this] { ClickByKey(bCloseCurrent); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Tab), [this] { StepDocument(1); });
    // Qt may report Shift+Tab as Backtab or as Tab with the shift modifier, so the step back is
    // registered for both.
    key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), [this] { StepDocument(-1); });
    key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), [this] { StepDocument(-1); });

    // Without a file handler application the form starts with no handler. The commands then return
    // early until SetFileHandler gives it one.
    TNLFileHandlerAppl* appl = FileHandlerAppl();
    SetFileHandler(appl ? &appl->FileHandler() : nullptr);
    // Exports and other file dialogs without a folder of their own start in the active
    // document's folder.
    if (auto* dialogs = dynamic_cast<TNLQtUserInterface*>(&UserInterface()))
        dialogs->DefaultFolder = [form = QPointer<TfrmdxCustomFileHandler>(this)]() -> QString {
            // The callback is kept by the user interface, not by the form, so it holds a QPointer
            // that turns null when the form is gone.
            TNLFileItem* item = form && form->m_fileHandler ? form->m_fileHandler->ActiveFileItem() : nullptr;
            // A document that was never saved has no file name and gives an empty folder.
            return item && !item->FileName().isEmpty() ? QFileInfo(item->FileName()).absolutePath() : QString();
        };
    // The connection is kept so that the destructor can cut it before it takes the form's parts
    // away.
    m_activation = QObject::connect(qApp, &QGuiApplication::applicationStateChanged, this,
                                    Guarded([this](Qt::ApplicationState state) {
                                        if (state == Qt::ApplicationActive)
                                            ApplicationActivate();
                                    }));
}

// The ways in from outside are cut first: the application's signal, the folder callback and the
// handler's events. Only then are the views freed, and the scheduler goes after them, since
// BeginUpd and EndUpd may still be called until then and test for it.
TfrmdxCustomFileHandler::~TfrmdxCustomFileHandler()
{
    QObject::disconnect(m_activation);
    if (auto* dialogs = dynamic_cast<TNLQtUserInterface*>(&UserInterface()))
        dialogs->DefaultFolder = nullptr;
    SetFileHandler(nullptr);
    m_dropFiles->SetControl(nullptr);
    FreeViews();
    m_updateHandler.reset();
    m_changeSlotObject.reset();
}

// The members are emptied before the first frame is deleted, so that code running during a
// deletion finds neither a current view nor a list with dead frames.
void TfrmdxCustomFileHandler::FreeViews()
{
    m_currentView = nullptr;
    const auto views = std::move(m_viewList);
    m_viewList.clear();
    for (const auto& v : views)
        delete v.second;
}

// Moves the form from one handler to another; null only detaches it. No refresh is started here:
// updMain, which runs when the form is shown, fills the lists.
void TfrmdxCustomFileHandler::SetFileHandler(TNLFileHandler* handler)
{
    if (m_fileHandler == handler)
        return;
    // An event that someone else has taken over in the meantime no longer equals the form's own
    // method and is left alone.
    if (TNLFileHandler* old = m_fileHandler) {
        // Only the events that are still this form's are cleared.
        if (old->OnErrorMessage == TNLMessageNotify(this, &TfrmdxCustomFileHandler::FileHandlerErrorMessage))
            old->OnErrorMessage = nullptr;
        if (old->OnBeforeDataDelete == TNLBeforeDataDeleteNotify(this, &TfrmdxCustomFileHandler::BeforeDataDelete))
            old->OnBeforeDataDelete = nullptr;
        if (old->OnCloseMessage == TNLCloseMessageNotify(this, &TfrmdxCustomFileHandler::FileHandlerCloseMessage))
            old->OnCloseMessage = nullptr;
        if (old->OnCloseAllMessage
            == TNLCloseAllMessageNotify(this, &TfrmdxCustomFileHandler::FileHandlerCloseAllMessage))
            old->OnCloseAllMessage = nullptr;
        if (old->OnShowMessageDLG == TNLShowMessageDLGNotify(this, &TfrmdxCustomFileHandler::FileHandlerShowMessageDLG))
            old->OnShowMessageDLG = nullptr;
        m_dropFiles->SetControl(nullptr);
        // Ends the listening to the old handler's changes before another one is taken.
        m_changeSlotObject.reset();
    }
    m_fileHandler = handler;
    if (!handler)
        return;
    using F = TfrmdxCustomFileHandler;
    handler->OnErrorMessage = TNLMessageNotify(this, &F::FileHandlerErrorMessage);
    handler->OnBeforeDataDelete = TNLBeforeDataDeleteNotify(this, &F::BeforeDataDelete);
    handler->OnCloseMessage = TNLCloseMessageNotify(this, &F::FileHandlerCloseMessage);
    handler->OnCloseAllMessage = TNLCloseAllMessageNotify(this, &F::FileHandlerCloseAllMessage);
    handler->OnShowMessageDLG = TNLShowMessageDLGNotify(this, &F::FileHandlerShowMessageDLG);
    // The whole window is the drop target, and only while there is a handler to take the files.
    m_dropFiles->SetControl(this);
    // The five events above ask or tell the form something directly. Changes of the document list
    // and of the documents arrive through this object in FileHandlerChanged.
    m_changeSlotObject = std::make_unique<TNLChangeSlotObject>(handler);
    m_changeSlotObject->OnChangeEvent = TNLChangeEvent(this, &F::FileHandlerChanged);
}

// The caller keeps the ownership of its dialogs, which must outlive their use here. Null brings
// back the form's own.
void TfrmdxCustomFileHandler::SetDialogs(INLFormDialogs* dialogs) { m_dialogs = dialogs ? dialogs : m_ownDialogs.get(); }

// The widget goes below those added earlier, and the layout makes it a child of the host.
void TfrmdxCustomFileHandler::SetTopWidget(QWidget* widget)
{
    m_topHost->layout()->addWidget(widget);
    m_topHost->show();
}

// The index is not checked and must be that of an existing panel. Panels inserted with
// InsertStatusPanel shift the ones behind them.
QWidget* TfrmdxCustomFileHandler::StatusPanelWidget(int index) const { return m_panelWidgets[size_t(index)]; }

// ---- selection and scheduler --------------------------------------------------------------------

QString TfrmdxCustomFileHandler::GetSelection() const { return m_currentView ? m_currentView->GetSelection() : QString(); }

void TfrmdxCustomFileHandler::SetSelection(const QString& selection)
{
    if (m_currentView)
        m_currentView->SetSelection(selection);
}

TObject* TfrmdxCustomFileHandler::GetCurrentObject() const
{
    return m_currentView ? m_currentView->GetCurrentObject() : nullptr;
}

void TfrmdxCustomFileHandler::BeginUpd()
{
    if (m_updateHandler)
        m_updateHandler->BeginUpdate();
}

void TfrmdxCustomFileHandler::EndUpd()
{
    if (m_updateHandler)
        m_updateHandler->EndUpdate();
}

// Runs a command inside an update bracket and returns its result. The bracket is closed on an
// exception too, as an open one would leave the form updating and tcMainChange would then ignore
// the tabs.
template <class F>
bool TfrmdxCustomFileHandler::Command(F f)
{
    bool result = false;
    BeginUpd();
    try {
        result = f();
    } catch (...) {
        EndUpd();
        throw;
    }
    EndUpd();
    return result;
}

// ---- commands -----------------------------------------------------------------------------------

bool TfrmdxCustomFileHandler::NewDocument(TNLFileClass* fileClass)
{
    if (!m_fileHandler)
        return false;
    const bool r = Command([&] { return m_fileHandler->New(fileClass) != nullptr; });
    using F = TfrmdxCustomFileHandler;
    // The page index is not named here because updPageList requests it itself.
    PostUpd(&F::updPageList, &F::updStatusBar, &F::updButtons);
    return r;
}

bool TfrmdxCustomFileHandler::DoOpen()
{
    if (!m_fileHandler)
        return false;
    // Without a file name the handler has to find out which file is meant. A null result means
    // that no document was opened.
    const bool r = Command([&] { return m_fileHandler->Open() != nullptr; });
    using F = TfrmdxCustomFileHandler;
    PostUpd(&F::updHistoryList, &F::updPageList, &F::updStatusBar, &F::updButtons);
    return r;
}

bool TfrmdxCustomFileHandler::DoOpenFile(const QString& fileName)
{
    if (!m_fileHandler)
        return false;
    const bool r = Command([&] { return m_fileHandler->Open(fileName) != nullptr; });
    using F = TfrmdxCustomFileHandler;
    PostUpd(&F::updHistoryList, &F::updPageList, &F::updStatusBar, &F::updButtons);
    return r;
}

// Does the same as DoOpenFile without reporting a result, and an empty name stands for opening
// without a given file, as in DoOpen.
void TfrmdxCustomFileHandler::OpenFile(const QString& fileName)
{
    if (!m_fileHandler)
        return;
    using F = TfrmdxCustomFileHandler;
    Command([&] { return (fileName.isEmpty() ? m_fileHandler->Open() : m_fileHandler->Open(fileName)) != nullptr; });
    PostUpd(&F::updHistoryList, &F::updPageList, &F::updStatusBar, &F::updButtons);
}

void TfrmdxCustomFileHandler::OpenExample(const QString& fileName)
{
    if (!m_fileHandler)
        return;
    using F = TfrmdxCustomFileHandler;
    Command([&] { return m_fileHandler->OpenExample(fileName) != nullptr; });
    PostUpd(&F::updHistoryList, &F::updPageList, &F::updStatusBar, &F::updButtons);
}

// Needs an active document; without one it returns false and posts nothing.
bool TfrmdxCustomFileHandler::DoSave()
{
    if (!m_fileHandler || !m_fileHandler->ActiveFileItem())
        return false;
    const bool r = Command([&] { return m_fileHandler->Save(m_fileHandler->ActiveFileItem()); });
    using F = TfrmdxCustomFileHandler;
    // Saving leaves the number of documents as it is, so updPageIndex is enough here. A changed
    // name reaches the tabs through FileHandlerChanged and updPageName.
    PostUpd(&F::updHistoryList, &F::updPageIndex, &F::updStatusBar, &F::updButtons);
    return r;
}

bool TfrmdxCustomFileHandler::DoSaveAs()
{
    if (!m_fileHandler || !m_fileHandler->ActiveFileItem())
        return false;
    const bool r = Command([&] { return m_fileHandler->SaveAs(m_fileHandler->ActiveFileItem()); });
    using F = TfrmdxCustomFileHandler;
    PostUpd(&F::updHistoryList, &F::updPageIndex, &F::updStatusBar, &F::updButtons);
    return r;
}

bool TfrmdxCustomFileHandler::DoSaveAll()
{
    if (!m_fileHandler)
        return false;
    // Needs no active document, unlike DoSave, since it is not about a single one.
    const bool r = Command([&] { return m_fileHandler->SaveAll(); });
    using F = TfrmdxCustomFileHandler;
    PostUpd(&F::updHistoryList, &F::updPageIndex, &F::updStatusBar, &F::updButtons);
    return r;
}

bool TfrmdxCustomFileHandler::DoClose()
{
    if (!m_fileHandler || !m_fileHandler->ActiveFileItem())
        return false;
    // The result is that of the handler, so false can also mean that the document stayed open. The
    // page list is posted in both cases and shows what is left.
    const bool r = Command([&] { return m_fileHandler->Close(m_fileHandler->ActiveFileItem()); });
    using F = TfrmdxCustomFileHandler;
    PostUpd(&F::updHistoryList, &F::updPageList, &F::updStatusBar, &F::updButtons);
    return r;
}

bool TfrmdxCustomFileHandler::DoCloseOther()
{
    if (!m_fileHandler)
        return false;
    // The argument is the document that stays open. If none is active it is null, and the call is
    // the same as that of DoCloseAll.
    const bool r = Command([&] { return m_fileHandler->CloseAll(m_fileHandler->ActiveFileItem()); });
    using F = TfrmdxCustomFileHandler;
    PostUpd(&F::updHistoryList, &F::updPageList, &F::updStatusBar, &F::updButtons);
    return r;
}

bool TfrmdxCustomFileHandler::DoCloseAll()
{
    if (!m_fileHandler)
        return false;
    const bool r = Command([&] { return m_fileHandler->CloseAll(nullptr); });
    using F = TfrmdxCustomFileHandler;
    PostUpd(&F::updHistoryList, &F::updPageList, &F::updStatusBar, &F::updButtons);
    return r;
}

// ---- button events ------------------------------------------------------------------------------

void TfrmdxCustomFileHandler::bNewClick(TNLBarItem* sender)
{
    if (!sender)
        return;
    // Data is an untyped pointer. The cast holds because updFileClassList stores nothing but a
    // TNLFileClass in the items that lead here, so other data must not be put there.
    NewDocument(static_cast<TNLFileClass*>(const_cast<void*>(sender->Data)));
}

void TfrmdxCustomFileHandler::bRescentClick(TNLBarItem* sender)
{
    // The index is -1 without a choice, and it is checked against the list as it is now.
    if (!sender || sender->ItemIndex() < 0 || sender->ItemIndex() >= sender->Items().size())
        return;
    DoOpenFile(sender->Items()[sender->ItemIndex()]);
}

// Goes through closeEvent, so leaving by the button asks the same questions as closing the window.
void TfrmdxCustomFileHandler::bExitClick(TNLBarItem* sender) { close(); }

// Tests the same two states that SetButton sets, so a key can do no more than the visible button.
void TfrmdxCustomFileHandler::ClickByKey(TNLBarItem* item)
{
    if (item->Visible() != TNLBarItemVisible::ivNever && item->Enabled())
        item->Click();
}

// Moves to the next or previous document and wraps around at both ends. The tab is not touched
// here: PageChanged sets the handler's index and the refresh moves the tab after it.
void TfrmdxCustomFileHandler::StepDocument(int step)
{
    if (!m_fileHandler || GetIsUpdating())
        return;
    const int count = m_fileHandler->GetCount();
    if (count < 2)
        return;
    // No active document (-1) counts as the first one.
    const int at = std::max(m_fileHandler->GetActiveIndex(), 0);
    // In C++ the remainder of a negative number is negative, hence the added count. With 3
    // documents, going back from 0 gives -1, then 2, and going on from 2 gives 3 % 3 = 0.
    PageChanged(((at + step) % count + count) % count);
}

// The caption of a history entry is the complete file name. Opening requests a new history list,
// which deletes these entries, so the sender must not be used after the call.
void TfrmdxCustomFileHandler::HistoryItemClick(TNLBarItem* sender)
{
    if (sender)
        OpenFile(sender->Caption());
}

void TfrmdxCustomFileHandler::FormShow() { Upd(&TfrmdxCustomFileHandler::updMain); }

void TfrmdxCustomFileHandler::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimized window is
    // restored. They need no new start of the lists.
    if (!event->spontaneous())
        FormShow();
}

// Closes the documents and then asks the handler whether the program may end. Without a handler
// canClose keeps the caller's value.
void TfrmdxCustomFileHandler::FormCloseQuery(bool& canClose)
{
    if (!m_fileHandler)
        return;
    using F = TfrmdxCustomFileHandler;
    // The application's shutdown is preferred to closing the documents directly. The refresh is
    // requested within the bracket, so that documents kept by a cancel are shown correctly again.
    Command([&] {
        if (TNLApplication* appl = ApplicationInstance())
            appl->ShutDown();
        else
            m_fileHandler->CloseAll(nullptr);
        Upd(&F::updPageList, &F::updStatusBar, &F::updButtons);
        return true;
    });
    // Asked only after the closing, because the answer depends on what the user decided there.
    canClose = m_fileHandler->CanExit();
}

void TfrmdxCustomFileHandler::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void TfrmdxCustomFileHandler::ApplicationActivate()
{
    if (m_fileHandler)
        m_fileHandler->CheckFileChange();
}

// While the form is updating, a change of tab comes from the refresh itself and must not set the
// active document again.
void TfrmdxCustomFileHandler::tcMainChange(int index)
{
    if (!m_fileHandler || GetIsUpdating())
        return;
    PageChanged(index);
}

// The handler's index is set first and the tab follows from it in updPageIndex, so a click on a
// tab and a key take the same way. The callers have to make sure that there is a handler.
void TfrmdxCustomFileHandler::PageChanged(int index)
{
    using F = TfrmdxCustomFileHandler;
    Command([&] {
        m_fileHandler->SetActiveIndex(index);
        Upd(&F::updPageIndex, &F::updStatusBar, &F::updButtons);
        return true;
    });
}

void TfrmdxCustomFileHandler::tcMainCanClose(bool& canClose)
{
    if (!m_fileHandler || GetIsUpdating())
        return;
    // Closes the active document directly and reports whether that worked. The tab itself is
    // removed by the posted page list.
    canClose = Command([&] { return m_fileHandler->Close(m_fileHandler->ActiveFileItem()); });
    using F = TfrmdxCustomFileHandler;
    PostUpd(&F::updHistoryList, &F::updPageList, &F::updStatusBar, &F::updButtons);
}

void TfrmdxCustomFileHandler::DropFilesDrop(TNLDropFiles* sender, TShiftState keyState, QPoint point,
                                            TNLDropEffect& effect)
{
    // The names are handed over as one list, so the handler decides what to do with several files.
    if (m_fileHandler && sender)
        m_fileHandler->DropFilesDrop(sender->DroppedFiles());
    // The source is told that nothing was taken, so a drag offered as a move gives it no reason to
    // remove its files.
    effect = TNLDropEffect::deNone;
}

// Takes the data from the view before it is deleted and updates the frame at once, so that nothing
// in it points to the old object. This happens for whichever document is deleted; updPageData
// gives the view its data again.
void TfrmdxCustomFileHandler::BeforeDataDelete(TNLFileItem* item)
{
    if (m_currentView) {
        m_currentView->SetData(nullptr);
        m_currentView->UpdateMain();
    }
}

// Receives changes of the handler and of its documents, told apart by the sender.
void TfrmdxCustomFileHandler::FileHandlerChanged(TNLCustomObject* sender, TNLChangeMode mode, int32_t index,
                                                 const QString& valueName)
{
    using F = TfrmdxCustomFileHandler;
    if (m_fileHandler && sender == m_fileHandler) {
        // A new or deleted document affects the state shown and the commands allowed. A move
        // changes only the order of the tabs, and other changes of the handler itself are ignored
        // here.
        if (mode == TNLChangeMode::cmInsert || mode == TNLChangeMode::cmDelete)
            PostUpd(&F::updPageList, &F::updStatusBar, &F::updButtons);
        else if (mode == TNLChangeMode::cmMove)
            PostUpd(&F::updPageList);
        return;
    }
    // A changed value in a document can alter its status and the buttons. The captions are renewed
    // only for its name, and the page data is not set again, so the view keeps its place.
    if (mode == TNLChangeMode::cmValue && dynamic_cast<TNLFileItem*>(sender)) {
        Upd(&F::updStatusBar, &F::updButtons);
        if (valueName == u"Name"_s)
            Upd(&F::updPageName);
    }
}

// ---- refresh procedures -------------------------------------------------------------------------

void TfrmdxCustomFileHandler::updMain()
{
    if (!m_fileHandler)
        return;
    // The files given at the start are opened before the lists are requested, so the first refresh
    // already includes them. This is done only for the application's own handler, as another one
    // would not receive these files.
    if (TNLFileHandlerAppl* appl = FileHandlerAppl(); appl && &appl->FileHandler() == m_fileHandler)
        appl->ExecuteFileParamList();
    using F = TfrmdxCustomFileHandler;
    PostUpd(&F::updFileClassList, &F::updHistoryList, &F::updPageList, &F::updStatusBar, &F::updButtons);
}

// The entries belong to the bar manager and are deleted through it. The list holds only pointers
// and is emptied so that none is deleted twice.
void TfrmdxCustomFileHandler::ClearNewEntries()
{
    for (TNLBarItem* i : m_newEntries)
        m_barManager->DeleteItem(i);
    m_newEntries.clear();
}

void TfrmdxCustomFileHandler::ClearHistoryEntries()
{
    for (TNLBarItem* i : m_historyEntries)
        m_barManager->DeleteItem(i);
    m_historyEntries.clear();
}

void TfrmdxCustomFileHandler::updFileClassList()
{
    // One bracket, as for the history entries: each deleted entry would otherwise report a
    // change of its own, and a ribbon over the bar manager would be rebuilt for every one.
    m_barManager->BeginUpdate();
    // Cleared first, so that the type of an earlier list does not remain when none can be created
    // now.
    bNew->Data = nullptr;
    ClearNewEntries();
    bNewMenu->ClearLinks();
    // The separator with its caption heads the menu. It is kept in m_newEntries as well, or each
    // refresh would leave an old one behind.
    TNLBarItem* head = m_barManager->AddItem(TNLBarItemKind::Separator, {}, u"Neues Dokument erzeugen"_s);
    m_newEntries.push_back(head);
    bNewMenu->AddLink(head);
    bViewMenu->ClearLinks();
    using O = TNLFileClassOption;
    // Without a handler the loop does not run, and the menus are left with the heading alone.
    for (int32_t i = 0; m_fileHandler && i < m_fileHandler->GetFileClassCount(); ++i) {
        TNLFileClass* cls = m_fileHandler->GetFileClass(i);
        TNLBarItem* parent = nullptr;
        // A type that can be neither created, opened nor saved is a mere view and goes to the view
        // menu. One with foNew goes to the new menu, and one with only foOpen or foSave gets no
        // entry.
        if (!cls->Has(O::foNew) && !cls->Has(O::foOpen) && !cls->Has(O::foSave)) {
            parent = bViewMenu;
        } else if (cls->Has(O::foNew)) {
            parent = bNewMenu;
            // The first type that can be created becomes the one of the single button and of
            // Ctrl+N.
            if (!bNew->Data)
                bNew->Data = cls;
        }
        if (!parent)
            continue;
        TNLBarItem* entry = m_barManager->AddItem(TNLBarItemKind::Button, {}, cls->GetName());
        entry->Data = cls;
        entry->SetImageIndex(0);
        entry->SetLargeImageIndex(0);
        // Entries of both menus share this click; which type is meant comes from the entry's Data.
        entry->OnClick = [this](TNLBarItem* sender) { bNewClick(sender); };
        m_newEntries.push_back(entry);
        parent->AddLink(entry);
    }
    m_barManager->EndUpdate();
}

void TfrmdxCustomFileHandler::updHistoryList()
{
    if (!m_fileHandler)
        return;
    // The same names feed the list item, which finds them by index, and the popup entries, which
    // find them by caption.
    const QStringList entries = m_fileHandler->FileNameHistory().Strings();
    bRescent->SetItems(entries);
    m_barManager->BeginUpdate();
    ClearHistoryEntries();
    pmHistory->ClearLinks();
    for (const QString& name : entries) {
        TNLBarItem* entry = m_barManager->AddItem(TNLBarItemKind::Button, {}, name);
        entry->OnClick = [this](TNLBarItem* sender) { HistoryItemClick(sender); };
        m_historyEntries.push_back(entry);
        pmHistory->AddLink(entry);
    }
    m_barManager->EndUpdate();
}

// Matches the tabs to the documents by position, then requests the page index. Captions are always
// written anew, so inserted or moved documents need no special treatment.
void TfrmdxCustomFileHandler::updPageList()
{
    m_tcMain->BeginUpdate();
    // The document behind the view may be gone already. The data is given back by updPageData at
    // the end of the chain.
    if (m_currentView)
        m_currentView->SetData(nullptr);
    if (!m_fileHandler) {
        m_tcMain->ClearTabs();
        m_tcMain->EndUpdate();
        m_tcMain->setVisible(false);
        return;
    }
    const int docs = m_fileHandler->GetCount();
    // Existing tabs are renamed and kept. With 3 tabs and 2 documents, tabs 0 and 1 get the names
    // and the third is deleted below; with 4 documents one tab is added.
    for (int i = 0; i < docs; ++i) {
        const QString name = m_fileHandler->GetFileItem(i)->GetName();
        if (i < m_tcMain->TabCount())
            m_tcMain->SetTabCaption(i, name);
        else
            m_tcMain->AddTab(name);
    }
    while (m_tcMain->TabCount() > docs)
        m_tcMain->DeleteTab(m_tcMain->TabCount() - 1);
    m_tcMain->EndUpdate();
    // The tab control with its client area is hidden without documents and leaves its place empty.
    m_tcMain->setVisible(m_tcMain->TabCount() > 0);
    Upd(&TfrmdxCustomFileHandler::updPageIndex);
}

// Puts the current view aside without deleting it: it stays in m_viewList for the next document of
// its type.
void TfrmdxCustomFileHandler::HideCurrentView()
{
    TNLCustomFrame* view = m_currentView;
    if (!view)
        return;
    // Called while the view still is the current one and has its data, so a derived form can read
    // its state here.
    DoViewHide(view);
    view->SetData(nullptr);
    view->UpdateMain();
    view->hide();
    m_currentView = nullptr;
}

// Makes the tab and the view fit the active document. The frame is exchanged only when the type
// differs, so two documents of the same type share a frame and only its data changes.
void TfrmdxCustomFileHandler::updPageIndex()
{
    const int active = m_fileHandler ? m_fileHandler->GetActiveIndex() : -1;
    // The tab is set within a bracket, otherwise it would report the change as a click of the
    // user.
    m_tcMain->BeginUpdate();
    m_tcMain->SetTabIndex(active);
    m_tcMain->EndUpdate();
    TNLFileItem* item = m_fileHandler ? m_fileHandler->ActiveFileItem() : nullptr;
    if (!item) {
        HideCurrentView();
        return;
    }
    // A document can have no file class, and a file class no view. Both give null here, and the
    // document is then shown without a frame.
    const TNLCustomFrameClass* cls =
        item->FileClass() && item->FileClass()->ViewClass ? FrameClassOfView(item->FileClass()->ViewClass) : nullptr;
    if (!cls || !cls->Type) {
        // A frame of another type must not get this document's data.
        HideCurrentView();
    } else {
        // Compares the real type of the frame with the wanted one.
        if (m_currentView && typeid(*m_currentView) != *cls->Type)
            HideCurrentView();
        if (!m_currentView) {
            const QString name = QString::fromLatin1(cls->Type->name());
            TNLCustomFrame* frame = nullptr;
            // The list is searched by the type's name, so there is at most one frame for each
            // type, also when several file classes use it.
            for (const auto& v : m_viewList)
                if (v.first == name)
                    frame = v.second;
            if (!frame) {
                // The form is the owner at creation; then the frame moves into the client area,
                // where the tab control's layout gives it its size.
                frame = cls->Create(this);
                frame->setParent(m_tcMain->ClientArea());
                m_tcMain->ClientArea()->layout()->addWidget(frame);
                m_viewList.emplace_back(name, frame);
            }
            m_currentView = frame;
            frame->show();
            // Runs before the document is set, which follows with updPageData, so an override must
            // not expect the view to have data yet.
            DoViewShow(frame);
        }
    }
    Upd(&TfrmdxCustomFileHandler::updPageData);
}

// Gives the active document's data to the view, or null without a document. It is a step of its
// own so that the data can be set again without choosing a frame anew.
void TfrmdxCustomFileHandler::updPageData()
{
    TNLCustomFrame* view = m_currentView;
    if (!view)
        return;
    TNLFileItem* item = m_fileHandler ? m_fileHandler->ActiveFileItem() : nullptr;
    // Setting the data and the refresh are held together in one update of the frame.
    view->BeginUpdate();
    view->SetData(item ? item->Data() : nullptr);
    view->UpdateMain();
    view->EndUpdate();
}

void TfrmdxCustomFileHandler::updPageName()
{
    if (!m_fileHandler)
        return;
    // The tabs can be behind the documents while a page list is still pending. With 3 tabs and 4
    // documents three captions are written, and the fourth tab comes with updPageList.
    const int n = std::min<int>(m_tcMain->TabCount(), m_fileHandler->GetCount());
    for (int i = 0; i < n; ++i)
        m_tcMain->SetTabCaption(i, m_fileHandler->GetFileItem(i)->GetName());
}

// Builds a panel of an image and a text and puts it into the status bar. The record in m_panels
// must exist already, since its width decides the kind of panel.
QWidget* TfrmdxCustomFileHandler::MakePanelWidget(int index, int position)
{
    QStatusBar* bar = statusBar();
    auto* panel = new QWidget(bar);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(2);
    auto* image = new QLabel(panel);
    // SetPanel finds the two labels by their object names, so these must stay the same in both
    // places.
    image->setObjectName(u"image"_s);
    image->setFixedSize(16, 16);
    image->hide();
    row->addWidget(image);
    // As high with its image as without, so the status bar does not grow when a document is
    // changed and the page above it keeps its height.
    panel->setMinimumHeight(16);
    // A width of 0 marks the panel for the path: it shortens its text and takes the free space,
    // while the others are centred and keep at least their width.
    const bool path = m_panels[size_t(index)].Width == 0;
    QLabel* text = path ? new TElidedLabel(panel) : new QLabel(panel);
    text->setObjectName(u"text"_s);
    if (!path) {
        text->setAlignment(Qt::AlignCenter);
        text->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    }
    row->addWidget(text, 1);
    if (!path) {
        // At least the panel's width; wider when the font needs it, so a date stays whole.
        panel->setMinimumWidth(m_panels[size_t(index)].Width);
        bar->insertPermanentWidget(position, panel, 0);
    } else {
        bar->insertPermanentWidget(position, panel, 1);
    }
    return panel;
}

// Adds a fixed panel in front of the one at the index; 9 becomes 4 with four panels and so means
// the end. updStatusBar writes to panels 0 to 2 and to the last, so with four panels an insertion
// at 3 leaves these in place.
void TfrmdxCustomFileHandler::InsertStatusPanel(int index, int width)
{
    index = std::clamp(index, 0, int(m_panels.size()));
    // At least 1, because a width of 0 would make it a second path panel. The record is inserted
    // first, as MakePanelWidget reads it.
    m_panels.insert(m_panels.begin() + index, TNLStatusPanel{{}, -1, TColor(0), std::max(width, 1)});
    m_panelWidgets.insert(m_panelWidgets.begin() + index, MakePanelWidget(index, index));
}

void TfrmdxCustomFileHandler::SetStatusPanelWidth(int index, int width)
{
    // Changes the least width only. Whether a panel stretches was settled when it was made, so 0
    // is noted but leaves the widget as it is.
    m_panels[size_t(index)].Width = width;
    if (width > 0)
        m_panelWidgets[size_t(index)]->setMinimumWidth(width);
}

// Writes a panel's record and its labels together. The index must be that of an existing panel,
// and an image of -1 means none.
void TfrmdxCustomFileHandler::SetPanel(int index, const QString& text, int image, TColor color)
{
    TNLStatusPanel& p = m_panels[size_t(index)];
    p.Text = text;
    p.ImageIndex = image;
    p.Color = color;
    QWidget* w = m_panelWidgets[size_t(index)];
    auto* label = w->findChild<QLabel*>(u"text"_s);
    auto* picture = w->findChild<QLabel*>(u"image"_s);
    label->setText(text);
    // Without a colour of its own the text takes the status bar's, so that it follows the theme.
    if (int32_t(color)) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, QColorOf(color));
        label->setPalette(pal);
    } else {
        label->setPalette(QPalette());
    }
    // The status images are drawn only for a panel that shows one, not on every refresh.
    const QList<QIcon> images = image >= 0 ? TNLFormImages::StatusBarImages() : QList<QIcon>();
    // An index beyond the image list is treated like no image, and the old picture is cleared so
    // that it does not remain.
    if (image >= 0 && image < images.size()) {
        picture->setPixmap(images[image].pixmap(16, 16));
        picture->show();
    } else {
        picture->clear();
        picture->hide();
    }
}

// Fills the panels from the active document and empties the first three without one. The version
// does not depend on a document and is written each time.
void TfrmdxCustomFileHandler::updStatusBar()
{
    TNLFileItem* item = m_fileHandler ? m_fileHandler->ActiveFileItem() : nullptr;
    if (item) {
        // Read-only is tested first and hides the modified state if both apply.
        if (item->ReadOnly())
            SetPanel(0, u"Nur Lesen"_s, 2);
        else if (item->Modified())
            SetPanel(0, u"Geändert"_s, 1);
        else
            SetPanel(0, {}, -1);
        // A time of 0 means that there is no last change and leaves the panel empty. In the format
        // mm is the month and nn the minutes.
        SetPanel(1, item->LastChange() > 0 ? FormatDateTime(u"dd.mm.yyyy hh:nn:ss", item->LastChange()) : QString(), -1);
        SetPanel(2, item->FileName(), -1);
    } else {
        SetPanel(0, {}, -1);
        SetPanel(1, {}, -1);
        SetPanel(2, {}, -1);
    }
    QString version;
    // Without an application the text stays empty and the colour is that of a release.
    TColor color = kReleaseColor;
    if (TNLApplication* appl = ApplicationInstance()) {
        switch (appl->ApplMode()) {
        case TNLApplMode::amDevelop:
            version = u" Dev "_s;
            color = kDevelopColor;
            break;
        case TNLApplMode::amBeta:
            version = u" Beta "_s;
            color = kBetaColor;
            break;
        default:
            version = u" Ver "_s;
            color = kReleaseColor;
        }
        // A version text of 2.1 in beta mode is shown as " Beta 2.1".
        version += appl->ApplVersionText();
    }
    // The version belongs to the last panel, counted from the end because a derived form may have
    // inserted others.
    SetPanel(int(m_panels.size()) - 1, version, -1, color);
}

// The handler decides on both states and must be set. A hidden item keeps its old enabled state,
// so whoever runs it by other means has to test the visibility as well.
void TfrmdxCustomFileHandler::SetButton(TNLBarItem* item, TNLFileActionTyp action)
{
    if (m_fileHandler->GetVisible(action)) {
        item->SetVisible(TNLBarItemVisible::ivAlways);
        item->SetEnabled(m_fileHandler->GetEnabled(action));
    } else {
        item->SetVisible(TNLBarItemVisible::ivNever);
    }
}

void TfrmdxCustomFileHandler::updButtons()
{
    if (!m_fileHandler)
        return;
    using A = TNLFileActionTyp;
    // One bracket for all items, so that a ribbon over the bar manager is not rebuilt for each of
    // them.
    m_barManager->BeginUpdate();
    SetButton(bNew, A::faNew);
    SetButton(bNewMenu, A::faNewList);
    SetButton(bOpen, A::faOpen);
    SetButton(bRescent, A::faRescent);
    SetButton(bSaveCurrent, A::faSave);
    SetButton(bSaveAs, A::faSaveAs);
    SetButton(bSaveAll, A::faSaveAll);
    SetButton(bCloseCurrent, A::faClose);
    SetButton(bCloseAll, A::faCloseAll);
    SetButton(bCloseOther, A::faCloseOther);
    m_barManager->EndUpdate();
}

// ---- dialogs ------------------------------------------------------------------------------------

void TfrmdxCustomFileHandler::FileHandlerErrorMessage(TObject* sender, const QString& message, const QString& content)
{
    Dialogs().TaskMessageDlg(u"Fehlermeldung"_s, content, TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
}

void TfrmdxCustomFileHandler::FileHandlerCloseMessage(TNLFileItem* item, TCloseResultTyp& result)
{
    const TModalResult r = Dialogs().TaskMessageDlg(
        u"Document schließen"_s, Format(u"Änderungen in \"%s\" speichern?", {item ? item->GetName() : QString()}),
        TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel});
    // Whatever is neither yes nor no counts as cancel, so that no changes are lost through a
    // closed dialog.
    result = r == mrYes ? TCloseResultTyp::crYes : r == mrNo ? TCloseResultTyp::crNo : TCloseResultTyp::crCancel;
}

void TfrmdxCustomFileHandler::FileHandlerCloseAllMessage(TNLFileHandler* sender, TCloseAllResultTyp& result,
                                                         TNLFileItem* withOut)
{
    // Set before the dialog, so that leaving it without OK cancels the closing.
    result = TCloseAllResultTyp::carCancel;
    // With withOut the question concerns the other documents and names the one that stays open.
    const QString title = withOut ? Format(u"Alle Documente außer \"%s\" schließen", {withOut->GetName()})
                                  : u"Alle Documente schließen"_s;
    // The order of the texts is that of the cases below: the second one gives chosen = 1 and so
    // carNoToAll. A new choice has to be added in both places.
    const QStringList radios{u"Alle Dokumente speichern und schließen"_s, u"Kein Dokument speichern"_s,
                             u"Einzeln nachfragen"_s};
    int chosen = -1;
    const TModalResult r = Dialogs().RadioTaskDlg(
        u"Bestätigen"_s, title, u"Einige Dokumente wurden verändert. Bitte wählen Sie?"_s, radios, 0, chosen);
    if (r != mrOk)
        return;
    switch (chosen) {
    case 0:
        result = TCloseAllResultTyp::carYesToAll;
        break;
    case 1:
        result = TCloseAllResultTyp::carNoToAll;
        break;
    case 2:
        result = TCloseAllResultTyp::carAsk;
        break;
    // No choice or an unknown one leaves the cancel set above.
    default:
        break;
    }
}

// Sends the handler's messages through Dialogs(), so that dialogs set with SetDialogs answer these
// as well.
TModalResult TfrmdxCustomFileHandler::FileHandlerShowMessageDLG(TObject* sender, const QString& title,
                                                                const QString& message, TMsgDlgType type,
                                                                TMsgDlgButtons buttons)
{
    return Dialogs().TaskMessageDlg(title, message, type, buttons);
}

} // namespace nlib
