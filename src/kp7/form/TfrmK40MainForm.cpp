/*
 * Builds the main window: ribbon buttons, a project tree beside the document tabs, and a welcome
 * page while no document is open. The tree mirrors the file items and, below them, the nodes of
 * each item's data object. Its rows hold bare addresses, so they must be refreshed when a data
 * object is replaced. Tree rows and tabs both set the application's selection, and the refresh
 * procedures then bring tree, status bar and buttons into line with it. While m_treeUpdate is
 * above zero the code itself is changing the tree, and selection changes are not taken for the
 * user's.
 */
#include "kp7/form/TfrmK40MainForm.h"

#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40TDBData.h"
#include "kp7/appl/Tk40Application.h"
#include "kp7/form/TfrmK40MainView.h"
#include "kp7/frame/ShowMessagePlace.h"
#include "kp7/frame/TKP7Dialogs.h"
#include "kp7/frame/TdlgSuperValueMessage.h"
#include "nlib/app/TNLFileHandler.h"
#include "nlib/app/TNLFileItem.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLMessage.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/ui/FixedPalette.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/ui/TNLCommandPictures.h"
#include "nlib/ui/TNLRibbon.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/TStringList.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QShortcut>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace kp7 {

namespace {

// Role of the object's address in a tree item; the next role, Qt::UserRole + 2, holds the image
// index.
constexpr int kDataRole = Qt::UserRole + 1;

/// Reports the resizes of the welcome panel.
class TWelcomeResize : public QObject {
public:
    // The watched widget becomes the parent, so it deletes the filter along with itself, and
    // eventFilter can recognise it through parent().
    TWelcomeResize(QWidget* watched, TfrmK40MainForm* form) : QObject(watched), m_form(form) { watched->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize)
            GuardedCall([this] { m_form->pWellcomeResize(); });
        // False lets the panel go on to handle its own resize.
        return false;
    }

private:
    TfrmK40MainForm* m_form;
};

} // namespace

// Builds on what the base form has already made: the bar manager, the first ribbon tab, the tab
// widget and the central layout. The application-wide handlers are hooked up last, when the
// widgets they touch exist.
TfrmK40MainForm::TfrmK40MainForm(QWidget* parent) : TfrmdxRibbonBackstageFileHandler(parent)
{
    using F = TfrmK40MainForm;
    setObjectName(u"frmK40MainForm"_s);
    RegisterUpd(&F::updTreeListFocusedNode, 111);

    // The status bar: state, last change, file name, database revision, user, version.
    InsertStatusPanel(3, 140);
    InsertStatusPanel(4, 100);
    // The widths follow the two inserts because the indexes count the new panels: index 5 is a
    // panel behind both of them.
    SetStatusPanelWidth(0, 100);
    SetStatusPanelWidth(1, 140);
    SetStatusPanelWidth(5, 140);

    // "Bearbeiten" on "Start"; "Service" with the mail to support.
    barBearbeiten = BarManager()->AddBar(u"barBearbeiten"_s, u"Bearbeiten"_s);
    bUndo = BarManager()->AddItem(TNLBarItemKind::LargeButton, u"bUndo"_s, u"Rückgängig"_s);
    bRedo = BarManager()->AddItem(TNLBarItemKind::LargeButton, u"bRedo"_s, u"Wiederherstellen"_s);
    nlib::SetCommandPicture(bUndo, nlib::TNLCommandPicture::Undo);
    nlib::SetCommandPicture(bRedo, nlib::TNLCommandPicture::Redo);
    bUndo->OnClick = [this](TNLBarItem*) { GuardedCall([this] { bUndoClick(); }); };
    bRedo->OnClick = [this](TNLBarItem*) { GuardedCall([this] { bRedoClick(); }); };
    barBearbeiten->AddLink(bUndo);
    barBearbeiten->AddLink(bRedo);
    // The desktop's keys of undo and redo, through the buttons (a disabled one does nothing). A
    // text field with the focus takes them for its own typing first.
    const auto key = [this](QKeySequence keys, TNLBarItem* item) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, this, Guarded([item] {
                             if (item->Visible() != TNLBarItemVisible::ivNever && item->Enabled())
                                 item->Click();
                         }));
    };
    key(QKeySequence(Qt::CTRL | Qt::Key_Z), bUndo);
    key(QKeySequence(Qt::CTRL | Qt::Key_Y), bRedo);
    key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), bRedo);
    dxRibbon1()->AddGroup(dxRibbon1Tab1, barBearbeiten, barBearbeiten->Caption());
    TNLBar* barService = BarManager()->AddBar(u"barService"_s, u"Service"_s);
    bSendToQuorvanSoftware = BarManager()->AddItem(TNLBarItemKind::LargeButton, u"bSendToQuorvanSoftware"_s,
                                                   u"Projekt an den Support senden"_s);
    bSendToQuorvanSoftware->OnClick = [this](TNLBarItem*) { GuardedCall([this] { bSendToQuorvanSoftwareClick(); }); };
    barService->AddLink(bSendToQuorvanSoftware);
    rtabService = dxRibbon1()->AddTab(u"Service"_s);
    dxRibbon1()->AddGroup(rtabService, barService, barService->Caption());
    dxRibbon1()->SetActiveTab(dxRibbon1Tab1);

    // The client area: the project tree beside the document tabs, the welcome page instead of
    // both while no document is open.
    QWidget* central = centralWidget();
    // The cast is unchecked, so the base form's central widget must be laid out by a QVBoxLayout.
    auto* column = static_cast<QVBoxLayout*>(central->layout());
    // The place of the tabs is noted before they leave the layout. With tabsAt 1, the splitter
    // takes slot 1 and the welcome page slot 2; as only one of them is shown at a time, they
    // appear to share the same area.
    const int tabsAt = column->indexOf(tcMain());
    column->removeWidget(tcMain());
    spProject = new QSplitter(Qt::Horizontal, central);
    spProject->setObjectName(u"spProject"_s);
    spProject->setChildrenCollapsible(false);
    gbProject = new QGroupBox(u"Projektverwaltung"_s, spProject);
    gbProject->setObjectName(u"gbProject"_s);
    auto* groupLayout = new QVBoxLayout(gbProject);
    groupLayout->setContentsMargins(2, 2, 2, 2);
    tlProject = new QTreeWidget(gbProject);
    tlProject->setObjectName(u"tlProject"_s);
    tlProject->setHeaderHidden(true);
    tlProject->setColumnCount(1);
    tlProject->header()->setStretchLastSection(true);
    tlProject->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tlProject->setDragEnabled(false);
    tlProject->setSelectionMode(QAbstractItemView::SingleSelection);
    groupLayout->addWidget(tlProject);
    spProject->addWidget(gbProject);
    spProject->addWidget(tcMain());
    // With factors 0 and 1 a wider window gives its extra width to the tabs, while the tree keeps
    // the width it has.
    spProject->setStretchFactor(0, 0);
    spProject->setStretchFactor(1, 1);
    spProject->setSizes({260, 1000});
    column->insertWidget(tabsAt, spProject, 1);
    QObject::connect(tlProject, &QTreeWidget::currentItemChanged, this, Guarded([this] { tlProjectSelectionChanged(); }));

    pWellcome = new QWidget(central);
    pWellcome->setObjectName(u"pWellcome"_s);
    pWellcome->setAutoFillBackground(true);
    QPalette welcome = pWellcome->palette();
    welcome.setColor(QPalette::Window, QColor(Qt::white));
    pWellcome->setPalette(welcome);
    // The page is white in every theme: its texts read on white.
    nlib::MakeTextReadable(pWellcome);
    lInfoCaption = new QLabel(pWellcome);
    lInfoCaption->setObjectName(u"lInfoCaption"_s);
    lInfoCaption->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lInfoValue = new QLabel(pWellcome);
    lInfoValue->setObjectName(u"lInfoValue"_s);
    lInfoValue->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    iQuorvanLogo = new QLabel(pWellcome);
    iQuorvanLogo->setObjectName(u"iQuorvanLogo"_s);
    iQuorvanLogo->setScaledContents(true);
    column->insertWidget(tabsAt + 1, pWellcome, 1);
    // Made after the labels, since pWellcomeResize reads and moves them. The panel owns the
    // filter, so the pointer is not kept.
    new TWelcomeResize(pWellcome, this);
    // The form starts with the welcome page; updPageList swaps the two once a document is there.
    spProject->hide();

    // The value handler shows the messages of every update in the message dialog.
    SuperValueHandler().OnShowMessages = TNLShowMessageEvent(this, &TfrmK40MainForm::ShowValueMessages);
    (void)ShowMessagePlaceHandlerSlot().Exchange([this](TNLMessage* message) { ShowMessagePlace(message); });
    // On the application object the filter sees the events of every widget, so the paging keys
    // work wherever the focus is in this window.
    qApp->installEventFilter(this);
}

// Takes back the hooks that lead into this form, because the handlers they sit in are not owned by
// it and could still call them afterwards.
TfrmK40MainForm::~TfrmK40MainForm()
{
    qApp->removeEventFilter(this);
    // Cleared only while it is still this form's own handler; one that has been set since stays in
    // place.
    if (SuperValueHandler().OnShowMessages == TNLShowMessageEvent(this, &TfrmK40MainForm::ShowValueMessages))
        SuperValueHandler().OnShowMessages = nullptr;
    ShowMessagePlaceHandlerSlot().Clear();
    // The dialog can be missing here: TKP7ProgramWindows empties the registry before it frees its
    // main form.
    if (TdlgSuperValueMessage* dialog = KP7Dialogs().SuperValueMessage)
        dialog->SetOnShowViewFromMsg(nullptr);
}

// The click handler is set here and not in the constructor, because TKP7ProgramWindows makes the
// dialogs after the main form. Showing the form again merely sets the same handler once more.
void TfrmK40MainForm::showEvent(QShowEvent* event)
{
    TfrmdxRibbonBackstageFileHandler::showEvent(event);
    // A click on a message asks for its place later, once the dialog has closed.
    if (TdlgSuperValueMessage* dialog = KP7Dialogs().SuperValueMessage)
        dialog->SetOnShowViewFromMsg(TShowViewFromMsgEvent(this, &TfrmK40MainForm::PostShowMessage));
}

void TfrmK40MainForm::PostShowMessage(TNLMessage* message) { PostShowMessagePlace(message); }

// Hands the dialog's answer back in takeOver. The shared dialog is used when it is registered,
// otherwise a local one that lives for this call.
void TfrmK40MainForm::ShowValueMessages(TNLMessageList* list, bool& takeOver)
{
    if (TdlgSuperValueMessage* dialog = KP7Dialogs().SuperValueMessage) {
        takeOver = dialog->Execute(list, TSuperValueMessageDLGMode::svmmUpdate);
        return;
    }
    TdlgSuperValueMessage dialog(this);
    // showEvent has wired only the shared dialog, so the local one needs its click handler set
    // here.
    dialog.SetOnShowViewFromMsg(TShowViewFromMsgEvent(this, &TfrmK40MainForm::PostShowMessage));
    takeOver = dialog.Execute(list, TSuperValueMessageDLGMode::svmmUpdate);
}

// -- tree nodes

TObject* TfrmK40MainForm::NodeData(const QTreeWidgetItem* node)
{
    // The address was stored from a TObject pointer and is read back as one; storing it from a
    // derived pointer could shift it. An item without the role yields 0 and so null.
    return node ? reinterpret_cast<TObject*>(node->data(0, kDataRole).value<quintptr>()) : nullptr;
}

// The object a row stands for: a file item is replaced by its data, anything else is returned as
// it is. It reads through the stored address, so the row must not be stale.
TObject* TfrmK40MainForm::NodeDataObject(const QTreeWidgetItem* node)
{
    TObject* object = NodeData(node);
    if (auto* item = dynamic_cast<TNLFileItem*>(object))
        return item->Data();
    return object;
}

QString TfrmK40MainForm::NodeText(TObject* object) const
{
    auto* custom = dynamic_cast<TNLCustomObject*>(object);
    return custom ? custom->GetName() : QString();
}

// Fills one row from its object and then, through MatchChildren, everything below it. For a file
// item the text comes from the item, but image, selection and children come from its data object.
void TfrmK40MainForm::UpdateTreeNode(QTreeWidgetItem* node, TObject* object)
{
    if (!node || !object)
        return;
    node->setData(0, kDataRole, QVariant::fromValue(quintptr(object)));
    node->setText(0, NodeText(object));
    TObject* dataObject = object;
    if (auto* item = dynamic_cast<TNLFileItem*>(object))
        dataObject = item->Data();
    const ImageIndexAttribute* image =
        dataObject ? dataObject->ClassType().FindClassAttribute<ImageIndexAttribute>() : nullptr;
    // -1 marks a row whose class carries no image attribute.
    node->setData(0, Qt::UserRole + 2, image ? image->ImageIndex() : -1);
    auto* custom = dynamic_cast<TNLCustomObject*>(dataObject);
    // Makes the row current while the callers hold m_treeUpdate above zero, so
    // tlProjectSelectionChanged ignores it.
    if (custom && custom->GetSelected())
        tlProject->setCurrentItem(node);
    MatchChildren(node, dataObject);
}

// Matches the child rows to the node's items by position, reusing rows so that they keep their
// expanded state. With 2 rows and 3 items, rows 0 and 1 are refilled and a third is added; with 3
// rows and 1 item, rows 2 and 1 are deleted. An object that is no node counts as empty.
void TfrmK40MainForm::MatchChildren(QTreeWidgetItem* node, TObject* object)
{
    auto* parent = dynamic_cast<TNLCustomNode*>(object);
    const int count = parent ? parent->GetCount() : 0;
    // A counter and not a flag, because UpdateTreeNode calls back into this method for each level
    // of the tree.
    ++m_treeUpdate;
    tlProject->setUpdatesEnabled(false);
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* child = i < node->childCount() ? node->child(i) : new QTreeWidgetItem(node);
        UpdateTreeNode(child, parent->GetItem(i));
    }
    // Taken from the end, so the indexes of the rows that stay do not move.
    while (node->childCount() > count)
        delete node->takeChild(node->childCount() - 1);
    tlProject->setUpdatesEnabled(true);
    --m_treeUpdate;
}

// True when the row and all rows below it hold exactly the addresses of the live objects, in the
// same order. The stored addresses are only compared, not followed, so a row left behind by a
// deleted object can still be checked. Texts and images are not looked at.
bool TfrmK40MainForm::TreeMatches(const QTreeWidgetItem* node, TObject* object) const
{
    if (!node || NodeData(node) != object)
        return false;
    TObject* dataObject = object;
    if (auto* item = dynamic_cast<TNLFileItem*>(object))
        dataObject = item->Data();
    auto* parent = dynamic_cast<TNLCustomNode*>(dataObject);
    const int count = parent ? parent->GetCount() : 0;
    if (node->childCount() != count)
        return false;
    for (int i = 0; i < count; ++i)
        if (!TreeMatches(node->child(i), parent->GetItem(i)))
            return false;
    return true;
}

// Compares top rows with file items one by one. Without a file handler the expected count is 0, so
// only an empty tree matches.
bool TfrmK40MainForm::TreeShowsDocuments() const
{
    TNLFileHandler* handler = FileHandler();
    const int docs = handler ? handler->GetCount() : 0;
    if (tlProject->topLevelItemCount() != docs)
        return false;
    for (int i = 0; i < docs; ++i)
        if (!TreeMatches(tlProject->topLevelItem(i), handler->GetFileItem(i)))
            return false;
    return true;
}

void TfrmK40MainForm::UpdateTreeNodeCaption(QTreeWidgetItem* node, TObject* object)
{
    if (node && object)
        node->setText(0, NodeText(object));
}

void TfrmK40MainForm::SelectObject(TObject* object) { k40::TK40ApplData::SetSelection(object); }

// -- refresh procedures

void TfrmK40MainForm::updMain()
{
    // The base refresh runs first, as in the other overrides here.
    TfrmdxRibbonBackstageFileHandler::updMain();
    TStringList info;
    k40::TK40ApplData::FillInfo(info);
    QString captions;
    QString values;
    for (int i = 0; i < info.Count(); ++i) {
        captions += info.Names(i) + u"\r\n"_s;
        values += info.ValueFromIndex(i) + u"\r\n"_s;
    }
    // The last line break is trimmed away, as it would add an empty line to the label and lift the
    // text from the bottom edge.
    lInfoCaption->setText(QString(captions).replace(u"\r\n"_s, u"\n"_s).trimmed());
    lInfoValue->setText(QString(values).replace(u"\r\n"_s, u"\n"_s).trimmed());
    lInfoCaption->adjustSize();
    lInfoValue->adjustSize();
    // The new texts change the label sizes, and no resize of the panel follows from that, so the
    // labels are placed by hand.
    pWellcomeResize();
}

void TfrmK40MainForm::updPageList()
{
    TfrmdxRibbonBackstageFileHandler::updPageList();
    TNLFileHandler* handler = FileHandler();
    const int docs = handler ? handler->GetCount() : 0;
    // Clearing, adding and deleting rows can all change the current item, which must not reach the
    // selection from here. The early return below has to lower the counter as well.
    ++m_treeUpdate;
    if (docs == 0) {
        pWellcome->show();
        spProject->hide();
        tlProject->clear();
        --m_treeUpdate;
        return;
    }
    pWellcome->hide();
    spProject->show();
    for (int i = 0; i < docs; ++i) {
        const bool fresh = i >= tlProject->topLevelItemCount();
        QTreeWidgetItem* node = fresh ? new QTreeWidgetItem(tlProject) : tlProject->topLevelItem(i);
        UpdateTreeNode(node, handler->GetFileItem(i));
        // Only a new top row is expanded; one the user has collapsed stays collapsed through later
        // refreshes.
        if (fresh)
            node->setExpanded(true);
    }
    while (tlProject->topLevelItemCount() > docs)
        delete tlProject->takeTopLevelItem(tlProject->topLevelItemCount() - 1);
    --m_treeUpdate;
}

void TfrmK40MainForm::updPageIndex()
{
    TfrmdxRibbonBackstageFileHandler::updPageIndex();
    updTreeListFocusedNode();
}

// Makes the row of the selected object current and scrolls to it. The first match from the top
// wins; with no selection or no match the current row stays.
void TfrmK40MainForm::updTreeListFocusedNode()
{
    TObject* selected = k40::TK40ApplData::GetSelection();
    if (!selected)
        return;
    QTreeWidgetItemIterator it(tlProject);
    for (; *it; ++it) {
        // Both forms are compared because a document can be selected either way: a click on its
        // row selects the file item, a change of tab the item's data.
        if (NodeData(*it) == selected || NodeDataObject(*it) == selected) {
            ++m_treeUpdate;
            tlProject->scrollToItem(*it);
            tlProject->setCurrentItem(*it);
            --m_treeUpdate;
            break;
        }
    }
    tlProject->viewport()->update();
}

void TfrmK40MainForm::updPageData() { TfrmdxRibbonBackstageFileHandler::updPageData(); }

void TfrmK40MainForm::updPageName()
{
    TfrmdxRibbonBackstageFileHandler::updPageName();
    QTreeWidgetItemIterator it(tlProject);
    for (; *it; ++it)
        UpdateTreeNodeCaption(*it, NodeData(*it));
    // A node's card may show more than its text (a project's designation): a changed name
    // leaves the text as it was, and the tree would not repaint it on its own.
    tlProject->viewport()->update();
}

void TfrmK40MainForm::updStatusBar()
{
    TfrmdxRibbonBackstageFileHandler::updStatusBar();
    // Counted from the end: with the six panels listed in the constructor, 6 - 2 = 4, the panel
    // before the last.
    SetPanel(StatusPanelCount() - 2, k40::TK40ApplData::UserName, -1);
}

void TfrmK40MainForm::updButtons()
{
    TfrmdxRibbonBackstageFileHandler::updButtons();
    TNLFileItem* item = FileHandler() ? FileHandler()->ActiveFileItem() : nullptr;
    // Without a file handler or an active item both buttons are disabled, and their shortcuts with
    // them.
    bUndo->SetEnabled(item && item->CanUndo());
    bRedo->SetEnabled(item && item->CanRedo());
}

// -- base hooks

void TfrmK40MainForm::PageChanged(int index)
{
    TNLFileHandler* handler = FileHandler();
    // An index outside the list, such as -1 when no tab is left, gives no item: the selection is
    // then cleared and the active file item is left alone.
    TNLFileItem* item = handler && index >= 0 && index < handler->GetCount() ? handler->GetFileItem(index) : nullptr;
    SelectObject(item ? item->Data() : nullptr);
    if (handler && item)
        handler->SetActiveFileItem(item);
    using F = TfrmK40MainForm;
    Upd(&F::updPageIndex, &F::updStatusBar, &F::updButtons);
}

void TfrmK40MainForm::FileHandlerChanged(TNLCustomObject* sender, TNLChangeMode mode, int32_t index, const QString& valueName)
{
    TfrmdxRibbonBackstageFileHandler::FileHandlerChanged(sender, mode, index, valueName);
    using F = TfrmK40MainForm;
    // The handler's own reports end here; what follows deals with file items and the objects below
    // them.
    if (sender && sender == FileHandler()) {
        if (mode == TNLChangeMode::cmBeginUpdate) {
            // Override cursors are stacked, so each begin needs its matching end for the normal
            // pointer to return.
            QApplication::setOverrideCursor(Qt::WaitCursor);
        } else if (mode == TNLChangeMode::cmEndUpdate) {
            QApplication::restoreOverrideCursor();
            TNLFileItem* item = FileHandler()->ActiveFileItem();
            if (item)
                SelectObject(item->Data());
        }
        return;
    }
    if (!sender)
        return;
    if (dynamic_cast<TNLFileItem*>(sender)) {
        // Undo and redo give the document a new data object, and the old one goes right after
        // this report: tree and view let go of it now.
        if (mode == TNLChangeMode::cmValue && valueName == u"Data"_s)
            Upd(&F::updPageList, &F::updPageIndex, &F::updPageData);
        return;
    }
    switch (mode) {
    case TNLChangeMode::cmBeginUpdate: BeginUpd(); break;
    case TNLChangeMode::cmEndUpdate: EndUpd(); break;
    case TNLChangeMode::cmInsert:
    case TNLChangeMode::cmDelete:
        // Every insert below a document reaches here as the document's. Only one the tree shows
        // (a module coming or going) rebuilds tree and views: a nozzle inserted in the grid
        // must leave the module's view, its tab and the grid as they are.
        if (!TreeShowsDocuments())
            Upd(&F::updPageList, &F::updPageIndex, &F::updPageData);
        else {
            BeginUpd();
            Upd(&F::updPageName, &F::updStatusBar, &F::updButtons);
            EndUpd();
        }
        break;
    case TNLChangeMode::cmMove: break;
    default:
        BeginUpd();
        Upd(&F::updPageName, &F::updStatusBar, &F::updButtons);
        EndUpd();
    }
}

// -- tree events

void TfrmK40MainForm::tlProjectSelectionChanged()
{
    // Changes made by a running refresh or by the tree code itself are skipped; otherwise they
    // would set the selection again and start another refresh.
    if (GetIsUpdating() || m_treeUpdate > 0)
        return;
    SelectObject(NodeData(tlProject->currentItem()));
    using F = TfrmK40MainForm;
    PostUpd(&F::updPageIndex, &F::updStatusBar, &F::updButtons);
}

void TfrmK40MainForm::pWellcomeResize()
{
    if (!pWellcome)
        return;
    // Places the labels from the lower right corner. In a panel of 1000 by 600, with a caption of
    // 150 by 80 and values 200 wide, y is 600 - 80 - 20 = 500, the values start at 1000 - 200 - 40
    // = 760 and the caption at 760 - 150 - 20 = 590. The caption's x comes last because it depends
    // on the values' x.
    lInfoCaption->move(lInfoCaption->x(), pWellcome->height() - lInfoCaption->height() - 20);
    lInfoValue->move(pWellcome->width() - lInfoValue->width() - 40, lInfoCaption->y());
    lInfoCaption->move(lInfoValue->x() - lInfoCaption->width() - 20, lInfoCaption->y());
}

void TfrmK40MainForm::bUndoClick()
{
    // CanUndo is asked again, since the button shows the state of the last updButtons and the
    // document may have changed after it.
    if (TNLFileItem* item = FileHandler() ? FileHandler()->ActiveFileItem() : nullptr; item && item->CanUndo())
        item->Undo();
    Upd(&TfrmK40MainForm::updButtons);
}

void TfrmK40MainForm::bRedoClick()
{
    if (TNLFileItem* item = FileHandler() ? FileHandler()->ActiveFileItem() : nullptr; item && item->CanRedo())
        item->Redo();
    Upd(&TfrmK40MainForm::updButtons);
}

void TfrmK40MainForm::bSendToQuorvanSoftwareClick()
{
    if (Tk40Application* appl = Tk40Application::Instance())
        appl->MailToQuorvanSoftware();
}

// -- keyboard and messages

bool TfrmK40MainForm::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (key != Qt::Key_PageUp && key != Qt::Key_PageDown)
        return false;
    // Drops other bits such as the keypad modifier: Ctrl with the keypad's PageDown still compares
    // equal to Ctrl and gives level 3. The comparisons are exact, so Shift alone or Ctrl+Shift+Alt
    // gives 0 and the key is left to the control.
    modifiers &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    int level = 0;
    if (modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        level = 1;
    else if (modifiers == (Qt::AltModifier | Qt::ControlModifier))
        level = 2;
    else if (modifiers == Qt::ControlModifier)
        level = 3;
    else if (modifiers == Qt::AltModifier)
        level = 4;
    if (level == 0)
        return false;
    // The move runs after the key event is done, and the form may be gone by then; the QPointer is
    // null in that case.
    QPointer<TfrmK40MainForm> self(this);
    const bool up = key == Qt::Key_PageUp;
    QMetaObject::invokeMethod(
        this,
        [self, up, level] {
            if (self)
                GuardedCall([&] { up ? self->MovePrevious(level) : self->MoveNext(level); });
        },
        Qt::QueuedConnection);
    return true;
}

void TfrmK40MainForm::MovePrevious(int level)
{
    // Level 1 walks the rows of the tree, the other levels are passed to the current view.
    // m_treeUpdate is not raised, so the new row is handled like a click.
    if (level == 1) {
        if (QTreeWidgetItem* above = tlProject->itemAbove(tlProject->currentItem()))
            tlProject->setCurrentItem(above);
        return;
    }
    if (auto* view = dynamic_cast<TfrmK40MainView*>(CurrentView()))
        view->LevelPageUp(level);
}

void TfrmK40MainForm::MoveNext(int level)
{
    if (level == 1) {
        QTreeWidgetItem* current = tlProject->currentItem();
        // With no current row the walk begins at the first document. The item below is the next
        // visible row, so collapsed children are passed over.
        QTreeWidgetItem* below = current ? tlProject->itemBelow(current) : tlProject->topLevelItem(0);
        if (below)
            tlProject->setCurrentItem(below);
        return;
    }
    if (auto* view = dynamic_cast<TfrmK40MainView*>(CurrentView()))
        view->LevelPageDown(level);
}

bool TfrmK40MainForm::eventFilter(QObject* watched, QEvent* event)
{
    // The filter runs for every event in the application, so the type is checked before anything
    // else.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys typed in dialogs or other windows are not handled here.
    if (!widget || widget->window() != this)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_PageUp && key->key() != Qt::Key_PageDown)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Claimed here, so that no control takes the key as its own shortcut first.
        return false;
    }
    // A key reaches the filter once per widget it travels through; only its first stop counts.
    if (widget != QApplication::focusWidget() && QApplication::focusWidget())
        return false;
    bool consumed = false;
    GuardedCall([&] { consumed = FormKeyDown(key->key(), key->modifiers()); });
    return consumed;
}

void TfrmK40MainForm::ShowMessagePlace(TNLMessage* message)
{
    if (!message)
        return;
    TObject* object = message->Sender();
    // A message sent by a value is traced to the node that owns the value; a sender that leads to
    // no node is ignored.
    if (auto* value = dynamic_cast<TNLSuperValue*>(object))
        object = value->Owner();
    auto* node = dynamic_cast<TNLCustomNode*>(object);
    if (!node)
        return;
    QTreeWidgetItem* n = tlProject->currentItem();
    if (!n)
        n = tlProject->topLevelItem(0);
    if (!n)
        return;
    auto* modul = dynamic_cast<k40::Tk40Modul*>(node);
    // The search asks for this very type, so the unchecked cast fits its result, and null stays
    // null.
    if (!modul)
        modul = static_cast<k40::Tk40Modul*>(node->FindParent(TypeOf<k40::Tk40Modul>()));
    if (modul) {
        if (n->parent() && n->parent()->parent())
            return;
        if (n->parent())
            n = n->parent();
        // The tree lists a node's items in the order of GetItem, so the module's index in its
        // parent is also its row below the document.
        auto* project = dynamic_cast<TNLCustomNode*>(modul->Parent());
        int index = -1;
        for (int i = 0; project && i < project->GetCount(); ++i)
            if (project->GetItem(i) == modul)
                index = i;
        n = index >= 0 && index < n->childCount() ? n->child(index) : nullptr;
    } else {
        while (n->parent())
            n = n->parent();
    }
    if (!n)
        return;
    tlProject->setCurrentItem(n);
    // Delivers what the row change has posted, so that the current view is the one of the new row
    // before it is asked to select the node.
    QCoreApplication::sendPostedEvents();
    if (auto* view = dynamic_cast<TfrmK40MainView*>(CurrentView()))
        view->SelectNode(node);
}

} // namespace kp7
