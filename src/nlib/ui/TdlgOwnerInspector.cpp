/*
 * Shows the objects held by an owner as a tree and, for the focused tree node, either its details
 * or the places that link to it. A rebuild fills the tree from the owner's segments and linked
 * objects, then requests the selection step, which empties both detail pages and requests the one
 * for the visible tab. Tree items carry plain object pointers, so whatever frees an object must
 * first take it out of the tree and the inspector. Deleting follows that order and ends by
 * requesting a full rebuild.
 */
#include "nlib/ui/TdlgOwnerInspector.h"

#include "nlib/app/INLUserInterface.h"
#include "nlib/core/TNLCustomListNode.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/core/TNLOwnerSegment.h"
#include "nlib/ui/TfrmObjectInspector.h"
#include "nlib/util/ExceptionHandler.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace nlib {

namespace {

// Kept apart from Qt::UserRole, under which the tree list routines store a model node; the data
// here can be any TObject, such as an owner or a segment.
constexpr int kDataRole = Qt::UserRole + 1;

// The pointer is stored as an integer and the item does not own the object. The parameter type
// converts to TObject* first, which is the type NodeData casts back to; storing a derived pointer
// directly could give a wrong address with multiple inheritance.
void SetNodeData(QTreeWidgetItem* node, TObject* data)
{
    node->setData(0, kDataRole, QVariant::fromValue(reinterpret_cast<quintptr>(data)));
}

/// The node or one below it carries an object ID: the owner's segments hold it, links may
/// point at it.
bool HoldsObjectID(TNLCustomNode* node)
{
    // An ID of 0 counts as having none. The search stops at the first hit, so one child with ID 7
    // is enough to make its whole branch count.
    if (node->ObjID() != 0)
        return true;
    for (int32_t i = 0; i < node->GetCount(); ++i)
        if (TNLCustomNode* child = node->GetItem(i); child && HoldsObjectID(child))
            return true;
    return false;
}

// Applies the state to the whole branch, so after a deep collapse, opening the node again reveals
// one level only.
void SetExpandedDeep(QTreeWidgetItem* node, bool expanded)
{
    node->setExpanded(expanded);
    for (int i = 0; i < node->childCount(); ++i)
        SetExpandedDeep(node->child(i), expanded);
}

} // namespace

TdlgOwnerInspector::TdlgOwnerInspector(QWidget* owner) : TNLCustomDialog(owner)
{
    setObjectName(u"dlgOwnerInspector"_qs);
    setWindowTitle(u"dlgOwnerInspector"_qs);
    resize(900, 560);

    // The splitter takes its panes from the widgets created with it as parent, in creation order:
    // Panel1 becomes index 0 and the tabs index 1, which the stretch factors below rely on.
    cxSplitter1 = new QSplitter(Qt::Horizontal, this);
    cxSplitter1->setObjectName(u"cxSplitter1"_qs);

    Panel1 = new QWidget(cxSplitter1);
    Panel1->setObjectName(u"Panel1"_qs);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    cxTreeList1 = new QTreeWidget(Panel1);
    cxTreeList1->setObjectName(u"cxTreeList1"_qs);
    cxTreeList1->setHeaderLabels({u"Name"_qs, u"Class"_qs, u"SID"_qs, u"ID"_qs, u"Ref"_qs, u"Index"_qs});
    cxTreeList1->setContextMenuPolicy(Qt::CustomContextMenu);
    panelLayout->addWidget(cxTreeList1);

    cxPageControl1 = new QTabWidget(cxSplitter1);
    cxPageControl1->setObjectName(u"cxPageControl1"_qs);
    // The pages are created without a parent; addTab below hands them to the tab widget.
    cxTabSheet1 = new QWidget;
    cxTabSheet1->setObjectName(u"cxTabSheet1"_qs);
    auto* detailsLayout = new QVBoxLayout(cxTabSheet1);
    detailsLayout->setContentsMargins(0, 0, 0, 0);
    frmObjectInspector1 = new TfrmObjectInspector(cxTabSheet1, u"frmObjectInspector1"_qs);
    detailsLayout->addWidget(frmObjectInspector1);
    cxTabSheet2 = new QWidget;
    cxTabSheet2->setObjectName(u"cxTabSheet2"_qs);
    auto* dependentLayout = new QVBoxLayout(cxTabSheet2);
    dependentLayout->setContentsMargins(0, 0, 0, 0);
    tlDependent = new QTreeWidget(cxTabSheet2);
    tlDependent->setObjectName(u"tlDependent"_qs);
    tlDependent->setHeaderLabels({u"Name"_qs, u"Class"_qs, u"Field"_qs, u"Path"_qs});
    tlDependent->setRootIsDecorated(false);
    dependentLayout->addWidget(tlDependent);
    cxPageControl1->addTab(cxTabSheet1, u"Details"_qs);
    cxPageControl1->addTab(cxTabSheet2, u"Dependent"_qs);
    cxSplitter1->setStretchFactor(0, 1);
    cxSplitter1->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(cxSplitter1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(u"PopupMenu1"_qs);
    Expand1 = PopupMenu1->addAction(u"Expand"_qs);
    Collapse1 = PopupMenu1->addAction(u"Collapse"_qs);
    Delete1 = PopupMenu1->addAction(u"Delete"_qs);

    RegisterUpd(&TdlgOwnerInspector::updSelection, 0);
    RegisterUpd(&TdlgOwnerInspector::updDetails, 0);
    RegisterUpd(&TdlgOwnerInspector::updDependent, 0);

    // The current item and the selection can change independently in Qt. The update steps read the
    // current item, so both signals lead to the same handler.
    QObject::connect(cxTreeList1, &QTreeWidget::itemSelectionChanged, this, Guarded([this] { cxTreeList1SelectionChanged(); }));
    QObject::connect(cxTreeList1, &QTreeWidget::currentItemChanged, this, Guarded([this] { cxTreeList1SelectionChanged(); }));
    QObject::connect(cxPageControl1, &QTabWidget::currentChanged, this, Guarded([this] { cxPageControl1Change(); }));
    // For a scroll area the requested position is in viewport coordinates, so it is mapped through
    // the viewport and not the tree widget, whose origin lies above the header.
    QObject::connect(cxTreeList1, &QWidget::customContextMenuRequested, this,
                     Guarded([this](const QPoint& at) { PopupMenu1->popup(cxTreeList1->viewport()->mapToGlobal(at)); }));
    QObject::connect(Expand1, &QAction::triggered, this, Guarded([this] { Expand1Click(); }));
    QObject::connect(Collapse1, &QAction::triggered, this, Guarded([this] { Collapse1Click(); }));
    QObject::connect(Delete1, &QAction::triggered, this, Guarded([this] { Delete1Click(); }));
}

TdlgOwnerInspector::~TdlgOwnerInspector() = default;

// The owner is only borrowed and has to outlive its display. It is stored before the dialog runs
// because updMain reads it; with null the tree stays empty.
bool TdlgOwnerInspector::Execute(TNLOwner* owner)
{
    m_owner = owner;
    return TNLCustomDialog::Execute();
}

// Gives null for no item and also for an item without stored data, since an empty variant converts
// to 0.
TObject* TdlgOwnerInspector::NodeData(const QTreeWidgetItem* node)
{
    return node ? reinterpret_cast<TObject*>(node->data(0, kDataRole).value<quintptr>()) : nullptr;
}

QTreeWidgetItem* TdlgOwnerInspector::AddNode(QTreeWidgetItem* parent, TObject* data)
{
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(cxTreeList1);
    SetNodeData(node, data);
    return node;
}

void TdlgOwnerInspector::updMain()
{
    TNLCustomDialog::updMain();
    // The inspector may show an object of the tree that goes with the rebuild.
    frmObjectInspector1->SetObject(nullptr);
    cxTreeList1->setUpdatesEnabled(false);
    {
        // Keeps clearing and filling from triggering the selection handler on a half-built tree.
        // As those signals are lost, updSelection is requested explicitly at the end.
        const QSignalBlocker block(cxTreeList1);
        cxTreeList1->clear();
        if (m_owner) {
            QTreeWidgetItem* root = AddNode(nullptr, m_owner);
            root->setText(colName, u"Owner"_qs);
            root->setText(colClass, m_owner->ClassName());
            AddSegmentNodes(root, m_owner);
            // The sub-owner gets a root of its own, so that updDependent, walking up from one of
            // its objects, meets the sub-owner and not the main owner.
            if (TNLOwner* sub = m_owner->SubOwner()) {
                QTreeWidgetItem* subRoot = AddNode(nullptr, sub);
                subRoot->setText(colName, u"SubOwner"_qs);
                subRoot->setText(colClass, sub->ClassName());
                AddSegmentNodes(subRoot, sub);
            }
        }
    }
    for (int c = colName; c <= colIndex; ++c)
        cxTreeList1->resizeColumnToContents(c);
    cxTreeList1->setUpdatesEnabled(true);
    Upd(&TdlgOwnerInspector::updSelection);
}

void TdlgOwnerInspector::AddSegmentNodes(QTreeWidgetItem* node, TNLOwner* owner)
{
    for (int32_t i = 0; i < owner->GetCount(); ++i) {
        TNLOwnerSegment* segment = owner->GetSegmentByIndex(i);
        if (!segment)
            continue;
        QTreeWidgetItem* segmentNode = AddNode(node, segment);
        segmentNode->setText(colName, segment->Name());
        // Empty links get a node too, so a child's position below its segment equals its link
        // index.
        for (int32_t k = 0; k < segment->LinkItemCount(); ++k)
            AddObjectNode(AddNode(segmentNode, nullptr), owner, segment->GetLinkItem(k).Reference);
    }
}

// Fills an existing item and descends through child nodes only, not through links. An object that
// is linked and also a child of another linked node therefore appears more than once.
void TdlgOwnerInspector::AddObjectNode(QTreeWidgetItem* node, TNLOwner* owner, TObject* object)
{
    SetNodeData(node, object);
    if (!object) {
        node->setText(colName, u"nil"_qs);
        return;
    }
    auto* custom = dynamic_cast<TNLCustomObject*>(object);
    node->setText(colName, custom ? custom->Name() : QString());
    node->setText(colClass, object->ClassName());
    // Without an ID the four link columns stay blank. Reference count and index are looked up in
    // the owner whose segment led here.
    if (custom && custom->ObjID() != 0) {
        const int64_t linkID = custom->LinkID();
        node->setText(colSID, QString::number(custom->GetSegmentID()));
        node->setText(colObjID, QString::number(custom->ObjID()));
        node->setText(colRef, QString::number(owner->GetRefCount(linkID)));
        node->setText(colIndex, QString::number(owner->GetLinkItemIndex(linkID)));
    }
    if (auto* n = dynamic_cast<TNLCustomNode*>(object))
        for (int32_t i = 0; i < n->GetCount(); ++i)
            AddObjectNode(AddNode(node, nullptr), owner, n->GetItem(i));
}

// Both pages are emptied but only the visible one is refilled, so the hidden page never keeps an
// object of the previous selection.
void TdlgOwnerInspector::updSelection()
{
    frmObjectInspector1->SetObject(nullptr);
    tlDependent->clear();
    if (cxPageControl1->currentWidget() == cxTabSheet1)
        Upd(&TdlgOwnerInspector::updDetails);
    else if (cxPageControl1->currentWidget() == cxTabSheet2)
        Upd(&TdlgOwnerInspector::updDependent);
}

void TdlgOwnerInspector::updDetails()
{
    // With no current item this passes null, which leaves the inspector without an object.
    frmObjectInspector1->SetObject(NodeData(cxTreeList1->currentItem()));
    frmObjectInspector1->UpdateMain();
}

void TdlgOwnerInspector::updDependent()
{
    tlDependent->setUpdatesEnabled(false);
    tlDependent->clear();
    QTreeWidgetItem* focused = cxTreeList1->currentItem();
    TNLOwner* owner = nullptr;
    // Starts at the focused item itself and climbs until an item's data is an owner, so the links
    // searched are those of the owner the item is displayed under.
    for (QTreeWidgetItem* n = focused; n && !owner; n = n->parent())
        owner = dynamic_cast<TNLOwner*>(NodeData(n));
    auto* selected = dynamic_cast<TNLCustomObject*>(NodeData(focused));
    if (owner && selected && selected->ObjID() != 0) {
        const int64_t wanted = selected->LinkID();
        // Each matching link gives one row, so a holder that refers to the object through two
        // fields is listed twice. Name and path are filled for nodes only.
        owner->IterateLinkID([this, wanted](int64_t linkID, TObject* holder, const QString& fieldName) {
            if (linkID != wanted)
                return;
            auto* row = new QTreeWidgetItem(tlDependent);
            SetNodeData(row, holder);
            row->setText(depField, fieldName);
            if (holder)
                row->setText(depClass, holder->ClassName());
            if (auto* node = dynamic_cast<TNLCustomNode*>(holder)) {
                row->setText(depName, node->Name());
                row->setText(depPath, node->Path());
            }
        });
    }
    tlDependent->setUpdatesEnabled(true);
}

void TdlgOwnerInspector::cxTreeList1SelectionChanged()
{
    Upd(&TdlgOwnerInspector::updSelection);
}

void TdlgOwnerInspector::cxPageControl1Change()
{
    // Goes through updSelection so the page just left is emptied and the one now shown is filled.
    Upd(&TdlgOwnerInspector::updSelection);
}

void TdlgOwnerInspector::Expand1Click()
{
    if (QTreeWidgetItem* node = cxTreeList1->currentItem())
        SetExpandedDeep(node, true);
}

void TdlgOwnerInspector::Collapse1Click()
{
    if (QTreeWidgetItem* node = cxTreeList1->currentItem())
        SetExpandedDeep(node, false);
}

// Only a node whose parent is a list that permits it can be deleted; for owners, segments, empty
// links and other objects the command does nothing.
void TdlgOwnerInspector::Delete1Click()
{
    auto* node = dynamic_cast<TNLCustomNode*>(NodeData(cxTreeList1->currentItem()));
    if (!node)
        return;
    auto* list = dynamic_cast<TNLCustomListNode*>(node->Parent());
    if (!list || !list->CanDelete(node))
        return;
    if (HoldsObjectID(node)) {
        UserInterface().MessageBox(u"Das Objekt wird noch verwendet und kann nicht gelöscht werden."_qs,
                                   TMsgDlgType::mtWarning, TMsgDlgButtons{TMsgDlgBtn::mbOK});
        return;
    }
    // Any answer but yes ends here, with tree and inspector still untouched.
    if (UserInterface().MessageBox(u"Möchten Sie wirklich löschen?"_qs, TMsgDlgType::mtConfirmation,
                                   TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes)
        return;
    // The inspector and the tree point at the node: both let go before it is freed.
    frmObjectInspector1->SetObject(nullptr);
    {
        // Without the block, clearing would request a selection update while the node is about to
        // be freed.
        const QSignalBlocker block(cxTreeList1);
        cxTreeList1->clear();
    }
    list->Delete(node);
    // The tree was emptied above, so a full rebuild is needed, not just a selection update.
    Upd(&TNLCustomDialog::updMain);
}

} // namespace nlib
