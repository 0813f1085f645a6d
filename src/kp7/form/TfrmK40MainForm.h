#pragma once

#include "nlib/ui/TfrmdxRibbonBackstageFileHandler.h"

#include <QPoint>

class QGroupBox;
class QLabel;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace nlib {
class TNLBarItem;
class TNLMessage;
class TNLMessageList;
class TNLRibbonTab;
class TObject;
} // namespace nlib

namespace kp7 {

/// The program's only top-level window on the document form with ribbon and backstage: the
/// project tree "Projektverwaltung" on the left (one node per open document, one child per
/// module), the welcome page while no document is open, keyboard navigation between the tree
/// and the views (Page Up/Down with Shift+Ctrl: the tree, Alt+Ctrl, Ctrl, Alt: levels 2 to 4 of
/// the main view), the place of a validation message, the edit buttons and six status panels.
///
/// The navigation and the message place are asked for later, from the event loop (posted), so
/// that the key or the click that asks has finished first.
class TfrmK40MainForm : public nlib::TfrmdxRibbonBackstageFileHandler {
public:
    explicit TfrmK40MainForm(QWidget* parent = nullptr);
    ~TfrmK40MainForm() override;

    // -- refresh procedures
    void PageChanged(int index) override;
    void FileHandlerChanged(nlib::TNLCustomObject* sender, nlib::TNLChangeMode mode, int32_t index,
                            const QString& valueName) override;
    void updMain() override;
    void updPageList() override;
    void updPageIndex() override;
    void updPageData() override;
    void updPageName() override;
    void updStatusBar() override;
    void updButtons() override;
    void updTreeListFocusedNode();

    /// The node shows the object: data, text, image; focused when the object is selected; its
    /// children matched to the object's (a document's to its data object's).
    virtual void UpdateTreeNode(QTreeWidgetItem* node, nlib::TObject* object);
    virtual void UpdateTreeNodeCaption(QTreeWidgetItem* node, nlib::TObject* object);
    virtual void SelectObject(nlib::TObject* object);

    /// The object a node stands for.
    static nlib::TObject* NodeData(const QTreeWidgetItem* node);
    /// A document node's data object, else the node's object.
    static nlib::TObject* NodeDataObject(const QTreeWidgetItem* node);

    // -- keyboard and messages
    /// Page Up/Down with the four modifier sets: posts the move and answers true (the key is
    /// consumed); other keys answer false.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    /// The moves the keys post: previous (up) or next on a level.
    void MovePrevious(int level);
    void MoveNext(int level);
    /// Focuses the node of the message's object (its module's node) and shows the object's
    /// view; nothing for no message or an object outside any node.
    void ShowMessagePlace(nlib::TNLMessage* message);
    /// Asks for the message's place from the event loop (the message held guarded).
    void PostShowMessage(nlib::TNLMessage* message);

    // -- events
    void tlProjectSelectionChanged();
    virtual void pWellcomeResize();
    void bUndoClick();
    void bRedoClick();
    void bSendToQuorvanSoftwareClick();
    /// Shows the messages of a value update in the message dialog; answers whether they are
    /// taken over.
    void ShowValueMessages(nlib::TNLMessageList* list, bool& takeOver);

    // -- controls
    nlib::TNLRibbonTab* rtabService = nullptr;
    nlib::TNLBar* barBearbeiten = nullptr;
    nlib::TNLBarItem *bUndo = nullptr, *bRedo = nullptr, *bSendToQuorvanSoftware = nullptr;
    QGroupBox* gbProject = nullptr;
    QSplitter* spProject = nullptr;
    QTreeWidget* tlProject = nullptr;
    QWidget* pWellcome = nullptr;
    QLabel* lInfoCaption = nullptr;
    QLabel* lInfoValue = nullptr;
    QLabel* iQuorvanLogo = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    /// The text of a node: the object's name.
    virtual QString NodeText(nlib::TObject* object) const;

private:
    void MatchChildren(QTreeWidgetItem* node, nlib::TObject* object);
    /// Whether the tree shows every document's nodes as they are now.
    bool TreeShowsDocuments() const;
    bool TreeMatches(const QTreeWidgetItem* node, nlib::TObject* object) const;
    int m_treeUpdate = 0;
};

} // namespace kp7
