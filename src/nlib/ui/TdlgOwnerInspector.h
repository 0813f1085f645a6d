#pragma once

#include "nlib/ui/TNLCustomDialog.h"

class QAction;
class QMenu;
class QSplitter;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace nlib {

class TNLOwner;
class TObject;
class TfrmObjectInspector;

/// A modal diagnostic view of one owner of linkable objects: its segments with every linked
/// object, their identifiers and reference counts (and the same for a sub-owner), the selected
/// object in an embedded object inspector, the objects holding a link to it, and deleting a
/// node from its list. A node that the owner's segments hold or that links point at (an object
/// ID on it or below it) is not deleted: the segment would keep a freed object. The owner is
/// not owned.
class TdlgOwnerInspector : public TNLCustomDialog {
public:
    /// The columns of the tree list, in order.
    enum TColumn { colName, colClass, colSID, colObjID, colRef, colIndex };
    /// The columns of the list of dependent objects.
    enum TDependentColumn { depName, depClass, depField, depPath };

    explicit TdlgOwnerInspector(QWidget* owner = nullptr);
    ~TdlgOwnerInspector() override;

    /// Shows the dialog modally over the owner.
    bool Execute(TNLOwner* owner);
    TNLOwner* Owner() const { return m_owner; }

    void updMain() override;
    void updSelection();
    void updDetails();
    void updDependent();

    /// The object a node stands for (the owner, a segment or a linked object).
    static TObject* NodeData(const QTreeWidgetItem* node);

    void cxTreeList1SelectionChanged();
    void cxPageControl1Change();
    void Expand1Click();
    void Collapse1Click();
    void Delete1Click();

    QWidget* Panel1;
    QTreeWidget* cxTreeList1;
    QSplitter* cxSplitter1;
    QTabWidget* cxPageControl1;
    QWidget* cxTabSheet1;
    QWidget* cxTabSheet2;
    TfrmObjectInspector* frmObjectInspector1;
    QTreeWidget* tlDependent;
    QMenu* PopupMenu1;
    QAction* Expand1;
    QAction* Collapse1;
    QAction* Delete1;

private:
    QTreeWidgetItem* AddNode(QTreeWidgetItem* parent, TObject* data);
    void AddSegmentNodes(QTreeWidgetItem* node, TNLOwner* owner);
    void AddObjectNode(QTreeWidgetItem* node, TNLOwner* owner, TObject* object);

    TNLOwner* m_owner = nullptr;
};

} // namespace nlib
