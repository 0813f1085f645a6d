/*
 * Shows the nozzles of a product's sections in a grid and writes edits back to the product. A
 * refresh runs from updMain through updColumns and updTree to updData and updFocus; rows and
 * nozzles are matched by position, so the row counts must be right before texts are filled. Edits
 * go the other way: CanEditCell admits a cell, EditValueChanged picks the change by the current
 * column, and ChangeSelectedStutzenData applies it to the selected nozzles inside an update
 * bracket. The selected state kept in the nozzles ties together the tree's selection, the commands
 * and the cursor after a rebuild.
 */
#include "kp7/frame/stutzen/TfrmK40StutzenList.h"

#include "kp7/frame/stutzen/TStutzenTreeModel.h"

#include "kp7/frame/TK40DM.h"

#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/abschnitt/Tk40AbschnittList.h"
#include "k40/intf/Ik40VerAbschnitt.h"
#include "k40/product/Tk40Product.h"
#include "k40/stutzen/Tk40AbsolutStutzen.h"
#include "k40/stutzen/Tk40AbstStutzen.h"
#include "k40/stutzen/Tk40AutoStutzen.h"
#include "k40/stutzen/Tk40Stutzen.h"
#include "k40/stutzen/Tk40StutzenList.h"
#include "k40/stutzensegment/Tk40BogenSegment.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLEnumSuperValue.h"
#include "nlib/core/TNLListNodeSuperValue.h"
#include "nlib/core/TNLSVBoolean.h"
#include "nlib/core/TNLSVDouble.h"
#include "nlib/core/TNLSVEnumItem.h"
#include "nlib/core/TNLSVSide.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/math/SICalculate.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/ScopeExit.h"
#include "tdb40/types/K40Types.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaObject>
#include <QPalette>
#include <QPersistentModelIndex>
#include <QTreeView>
#include <QVBoxLayout>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace kp7 {

using tdb40::Tk40StutzenColumnTyp;
using tdb40::Tk40StutzenListMode;
using CT = Tk40StutzenColumnTyp;
using TC = TfrmK40StutzenList::TColumn;

namespace {

// The position of an entry in cColumns is the nozzle column number; the view's column is one
// higher, because the indicator takes column 0. Dimension, for example, is entry 3 and view column
// 4. Reordering the table therefore also has to keep colAbschnitt on the section entry.
struct ColumnDef {
    const char16_t* Header;
    Tk40StutzenColumnTyp Kind;
    TStutzenEditor Editor;
};

// The columns in display order: header, kind and editor.
const std::array<ColumnDef, TfrmK40StutzenList::cColumnCount> cColumns = {{
    {u"Bezeichnung", CT::Name, TStutzenEditor::None},
    {u"Abschnitt", CT::None, TStutzenEditor::erEnum},
    {u"Stutzen Typ", CT::StutzenTyp, TStutzenEditor::erEnum},
    {u"Dimension", CT::Dimension, TStutzenEditor::erEnum},
    {u"Nenndruck", CT::Nenndruck, TStutzenEditor::erEnum},
    {u"Armatur", CT::Armatur, TStutzenEditor::erArmatur},
    {u"Arm. Beschreibung", CT::ArmaturBeschr, TStutzenEditor::erText},
    {u"Spindelhöhe", CT::Spindelhoehe, TStutzenEditor::erSIValueMMLookup},
    {u"Höhe", CT::Hoehe, TStutzenEditor::erSIValueMMLookup},
    {u"Kammeranschluss", CT::KammerIndex, TStutzenEditor::erEnum},
    {u"Abstand", CT::Abstand, TStutzenEditor::erSIValueMM},
    {u"Verteilerseite", CT::VerteilerSeite, TStutzenEditor::erEnum},
    {u"Bogen", CT::BogenMode, TStutzenEditor::erEnum},
    {u"Ausrichtung", CT::Ausrichtung, TStutzenEditor::erEnum},
    {u"Offset", CT::PosOffset, TStutzenEditor::erSIValueMM},
    {u"Ausladung", CT::Ausladung, TStutzenEditor::erSIValueMM},
}};

/// A value the model does not name in its interface yet, looked up by its published name; none
/// when the class has no such property.
TNLSuperValue* NamedSuperValue(TNLCustomObject* AObject, const QString& AName)
{
    if (!AObject || !AObject->ClassType().FindProperty(AName))
        return nullptr;
    return AObject->GetSuperValue(AName);
}

TNLEnumSuperValue* NamedEnumSuperValue(TNLCustomObject* AObject, const QString& AName)
{
    return dynamic_cast<TNLEnumSuperValue*>(NamedSuperValue(AObject, AName));
}

// A null value or one of another type is passed over silently, so callers can hand in the result
// of NamedSuperValue unchecked.
void SetDouble(TNLSuperValue* AValue, double ANumber)
{
    if (auto* d = dynamic_cast<TNLSVDouble*>(AValue))
        d->SetTypedValue(ANumber);
}

// In these two modes the last entry of a list keeps its place: InsertStutzen puts new nozzles in
// front of it, DeleteStutzen falls back to the entry before it, and the moves neither take it
// along nor pass it.
bool IsRowList(Tk40StutzenListMode AMode)
{
    return AMode == Tk40StutzenListMode::Primary || AMode == Tk40StutzenListMode::Secondary;
}

} // namespace

// Filled from cColumns, so that each column's editor is stated in one place and the two tables
// cannot drift apart.
const std::array<TStutzenEditor, TfrmK40StutzenList::cColumnCount> TfrmK40StutzenList::cColumnEditors = [] {
    std::array<TStutzenEditor, cColumnCount> editors{};
    for (size_t i = 0; i < cColumns.size(); ++i)
        editors[i] = cColumns[i].Editor;
    return editors;
}();

TfrmK40StutzenList::TfrmK40StutzenList(QWidget* owner, const QString& name)
    : TNLCustomFrame(owner, name.isEmpty() ? u"frmK40StutzenList"_s : name),
      FStutzenListMode(Tk40StutzenListMode::Primary)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FGroupBox = new QGroupBox(u"Stutzenliste"_s, this);
    layout->addWidget(FGroupBox);
    auto* boxLayout = new QVBoxLayout(FGroupBox);
    cxTreeList1 = new QTreeView(FGroupBox);
    cxTreeList1->setObjectName(u"cxTreeList1"_s);
    boxLayout->addWidget(cxTreeList1);

    FModel = new TStutzenTreeModel(this);
    // Starts with an empty heading for the indicator, which shifts the nozzle columns to view
    // columns 1 to 16.
    QStringList headers{QString()};
    for (const ColumnDef& c : cColumns)
        headers << QString::fromUtf16(c.Header);
    FModel->SetHeaders(headers);
    cxTreeList1->setModel(FModel);
    FDelegate = new TStutzenTreeDelegate(this);
    cxTreeList1->setItemDelegate(FDelegate);
    cxTreeList1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cxTreeList1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxTreeList1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::SelectedClicked | QAbstractItemView::AnyKeyPressed);
    cxTreeList1->setSortingEnabled(false);
    cxTreeList1->setUniformRowHeights(true);
    cxTreeList1->setAllColumnsShowFocus(false);
    cxTreeList1->setExpandsOnDoubleClick(false);
    cxTreeList1->setIndentation(14);
    cxTreeList1->header()->setSectionsMovable(false);
    // Each column as wide as its heading and its values, so that neither is cut; the last one
    // takes the room left, and a grid wider than its view scrolls.
    cxTreeList1->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to follow the call for all sections, which would otherwise set this one to
    // ResizeToContents again. A fixed section keeps the width given by code, and updColumns relies
    // on that when it widens the indicator.
    cxTreeList1->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    cxTreeList1->header()->resizeSection(0, cIndicatorWidth);
    cxTreeList1->header()->setStretchLastSection(true);
    cxTreeList1->installEventFilter(this);
    // Selected rows in the selection style of the program's style module.
    const TK40CellStyle& selection = TK40DM::Styles().sSelection;
    QPalette palette = cxTreeList1->palette();
    // Both groups are set, so that selected rows look the same when the window is not the active
    // one.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, selection.Color);
        palette.setColor(group, QPalette::HighlightedText, selection.TextColor);
    }
    cxTreeList1->setPalette(palette);

    // setModel gives the view a new selection model, so these connections have to come after it.
    // Cursor moves made during an update or by updFocus are ignored: FocusedNodeChanged itself
    // asks for updFocus, and without the FInFocusChange test that could set off the next round.
    QObject::connect(cxTreeList1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                     [this](const QModelIndex&, const QModelIndex&) {
                         if (!IsUpdating() && !FInFocusChange)
                             GuardedCall([this] { ScheduleFocusedNodeChanged(); });
                     });
    QObject::connect(cxTreeList1->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
                     [this](const QModelIndex&, const QModelIndex&) { cxTreeList1->viewport()->update(); });

    // Listed in the order in which they build on each other: updData reads the hidden columns set
    // by updColumns and the rows made by updTree, and updFocus looks up its row by the indices
    // updTree has found.
    RegisterUpd(&TfrmK40StutzenList::updColumns, 0);
    RegisterUpd(&TfrmK40StutzenList::updTree, 0);
    RegisterUpd(&TfrmK40StutzenList::updData, 0);
    RegisterUpd(&TfrmK40StutzenList::updFocus, 0);
    RegisterUpd(&TfrmK40StutzenList::updCommands, 0);
}

TfrmK40StutzenList::~TfrmK40StutzenList()
{
    // The tree goes while the frame is whole: closing an open editor asks the frame.
    ++FDataGeneration;
    delete FGroupBox;
}

// -- properties ---------------------------------------------------------------------------------

void TfrmK40StutzenList::SetReadOnly(bool AValue)
{
    // The frame and the model each hold a copy, and both have to change together. The frame's copy
    // decides about the list commands and about CanEditCell.
    FReadOnly = AValue;
    FModel->SetReadOnly(AValue);
}

// Every mode but Auto counts as a list the user may change: FListMode gates inserting, deleting,
// moving and trimming. Nothing is refreshed here, while the lookups of lists and nozzles use the
// new mode at once, so the rows must be rebuilt before they are used as indices again.
void TfrmK40StutzenList::SetStutzenListMode(Tk40StutzenListMode AValue)
{
    FStutzenListMode = AValue;
    FListMode = AValue != Tk40StutzenListMode::Auto;
}

bool TfrmK40StutzenList::IsAutoList() const { return FStutzenListMode == Tk40StutzenListMode::Auto; }

k40::Tk40Product* TfrmK40StutzenList::Product() const
{
    return dynamic_cast<k40::Tk40Product*>(const_cast<TfrmK40StutzenList*>(this)->GetData());
}

TNLListNodeSuperValue* TfrmK40StutzenList::SVAbschnittList() const
{
    k40::Tk40Product* product = Product();
    return product ? product->GetSVAbschnittList() : nullptr;
}

k40::Tk40AbschnittList* TfrmK40StutzenList::VerAbschnittList() const
{
    k40::Tk40Product* product = Product();
    return product ? product->GetAbschnittList() : nullptr;
}

bool TfrmK40StutzenList::AbschnittMode() const
{
    k40::Tk40Product* product = Product();
    return product && product->GetSVAbschnittMode() && product->GetSVAbschnittMode()->TypedValue();
}

// Decides the shape of the grid. True means two levels, section rows with nozzle rows below them;
// false means one flat list, also in section mode when there is just one section. A true result
// guarantees that VerAbschnittList is not null, which updTree relies on.
bool TfrmK40StutzenList::IsAbschnittShow() const
{
    k40::Tk40AbschnittList* list = VerAbschnittList();
    return AbschnittMode() && list && list->GetAbschnittCount() > 1;
}

// Gives -1 without section mode or without a current row, 0 when there is at most one section, and
// otherwise the row of the top-level ancestor. With the cursor on the third nozzle of the second
// section the loop climbs to row 1 and returns 1, while CurStuIndex returns 2.
int32_t TfrmK40StutzenList::CurAbschnIndex() const
{
    if (!AbschnittMode())
        return -1;
    k40::Tk40AbschnittList* list = VerAbschnittList();
    if (!list || list->GetAbschnittCount() <= 1)
        return 0;
    QModelIndex node = cxTreeList1->currentIndex();
    if (!node.isValid())
        return -1;
    while (node.parent().isValid())
        node = node.parent();
    return node.row();
}

// On a section row there is no nozzle, hence -1; doInsert turns this into 0 and so inserts at the
// front of that section.
int32_t TfrmK40StutzenList::CurStuIndex() const
{
    const QModelIndex node = cxTreeList1->currentIndex();
    if (!node.isValid() || FModel->IsSectionRow(node))
        return -1;
    return node.row();
}

TNLListNodeSuperValue* TfrmK40StutzenList::SVStutzenList() const { return GetAbschnSVStutzenList(CurAbschnIndex()); }

k40::Tk40StutzenList* TfrmK40StutzenList::StutzenList() const { return GetAbschnStutzenList(CurAbschnIndex()); }

// -- rows and nozzles ---------------------------------------------------------------------------

TNLListNodeSuperValue* TfrmK40StutzenList::GetAbschnSVStutzenList(int32_t AAbschnIndex) const
{
    k40::Tk40AbschnittList* list = VerAbschnittList();
    // A negative index means the first section, so that the -1 of CurAbschnIndex still leads to a
    // list when the grid is flat.
    const int32_t index = AAbschnIndex < 0 ? 0 : AAbschnIndex;
    if (!list || index >= list->GetAbschnittCount())
        return nullptr;
    k40::Tk40Abschnitt* abschnitt = list->GetAbschnitt(index);
    if (!abschnitt)
        return nullptr;
    // The primary and secondary lists exist only on sections that implement Ik40VerAbschnitt. For
    // other sections the result is null, which the callers treat as a section without nozzles.
    switch (FStutzenListMode) {
    case Tk40StutzenListMode::Primary:
        if (auto* ver = dynamic_cast<k40::Ik40VerAbschnitt*>(abschnitt))
            return ver->GetSVPrimaryList();
        return nullptr;
    case Tk40StutzenListMode::Secondary:
        if (auto* ver = dynamic_cast<k40::Ik40VerAbschnitt*>(abschnitt))
            return ver->GetSVSecondaryList();
        return nullptr;
    case Tk40StutzenListMode::Extra:
        return abschnitt->GetSVExtraList();
    case Tk40StutzenListMode::Auto:
        return abschnitt->GetSVAutoList();
    }
    return nullptr;
}

k40::Tk40StutzenList* TfrmK40StutzenList::GetAbschnStutzenList(int32_t AAbschnIndex) const
{
    TNLListNodeSuperValue* value = GetAbschnSVStutzenList(AAbschnIndex);
    return value ? dynamic_cast<k40::Tk40StutzenList*>(value->List()) : nullptr;
}

// The nozzle index is checked against both ends, so -1 and an index left over from a longer list
// give null. The commands rely on this when they look up the nozzle to select after a change.
k40::Tk40Stutzen* TfrmK40StutzenList::GetStutzen(int32_t AAbschnIndex, int32_t AIndex) const
{
    k40::Tk40StutzenList* list = GetAbschnStutzenList(AAbschnIndex);
    if (!list || AIndex < 0 || AIndex >= list->GetCount())
        return nullptr;
    return list->GetListItem(AIndex);
}

// Translates a row into list positions according to the present shape. With section rows, row 2
// below section row 1 becomes GetStutzen(1, 2), and the section row itself has no nozzle. In the
// flat shape only top-level rows count, and they belong to section 0.
k40::Tk40Stutzen* TfrmK40StutzenList::GetNodeStutzen(const QModelIndex& ANode) const
{
    if (!ANode.isValid() || FModel->IsPlaceholderRow(ANode))
        return nullptr;
    if (IsAbschnittShow()) {
        const QModelIndex parent = ANode.parent();
        if (!parent.isValid() || parent.parent().isValid())
            return nullptr;
        return GetStutzen(parent.row(), ANode.row());
    }
    if (ANode.parent().isValid())
        return nullptr;
    return GetStutzen(0, ANode.row());
}

k40::Tk40Stutzen* TfrmK40StutzenList::GetFocusedStutzen() const { return GetNodeStutzen(cxTreeList1->currentIndex()); }

void TfrmK40StutzenList::IterateAbschnNodes(const std::function<void(const QModelIndex&, k40::Tk40Abschnitt*)>& AMethod) const
{
    k40::Tk40AbschnittList* list = VerAbschnittList();
    if (!IsAbschnittShow() || !list)
        return;
    // Between a change of the product and the next updTree the rows and the sections can differ in
    // number; the smaller count keeps both lookups in range. The section handed on may still be
    // null, so the callbacks test it.
    const int32_t count = std::min(FModel->rowCount(), list->GetAbschnittCount());
    for (int32_t i = 0; i < count; ++i)
        AMethod(FModel->index(i, 0), list->GetAbschnitt(i));
}

// Pairs rows and nozzles by position up to the smaller of both counts, so placeholder rows of
// empty sections are never visited. The count is taken before the loop, so AMethod must not insert
// or delete nozzles. It receives the index of column 0, whatever column the cursor is in.
void TfrmK40StutzenList::IterateStutzenNodes(const std::function<void(const QModelIndex&, k40::Tk40Stutzen*)>& AMethod) const
{
    auto pair = [&](const QModelIndex& AParent, int32_t AAbschnIndex) {
        k40::Tk40StutzenList* list = GetAbschnStutzenList(AAbschnIndex);
        if (!list)
            return;
        const int32_t count = std::min(FModel->rowCount(AParent), list->GetCount());
        for (int32_t i = 0; i < count; ++i)
            AMethod(FModel->index(i, 0, AParent), list->GetListItem(i));
    };
    if (IsAbschnittShow()) {
        k40::Tk40AbschnittList* list = VerAbschnittList();
        const int32_t count = std::min(FModel->rowCount(), list->GetAbschnittCount());
        for (int32_t s = 0; s < count; ++s)
            pair(FModel->index(s, 0), s);
    } else
        pair(QModelIndex(), CurAbschnIndex());
}

// -- frame --------------------------------------------------------------------------------------

QString TfrmK40StutzenList::GetSelection() const
{
    k40::Tk40Stutzen* stutzen = GetFocusedStutzen();
    return stutzen ? stutzen->GetName() : QString();
}

// Finds the nozzle by the name that GetSelection returned. Among equal names the last one wins,
// because the walk does not stop at a match; without a match the cursor stays where it is.
void TfrmK40StutzenList::SetSelection(const QString& ASelection)
{
    QModelIndex found;
    IterateStutzenNodes([&](const QModelIndex& ANode, k40::Tk40Stutzen* AStutzen) {
        if (AStutzen->GetName() == ASelection)
            found = ANode;
    });
    if (found.isValid())
        cxTreeList1->setCurrentIndex(found);
}

// On a row without a nozzle, such as a section row, the list itself is the current object.
TObject* TfrmK40StutzenList::GetCurrentObject()
{
    if (k40::Tk40Stutzen* stutzen = GetFocusedStutzen())
        return stutzen;
    return StutzenList();
}

// An object that is not a Tk40Product is stored as null, which leaves the frame without data. The
// new generation number makes queued calls for the former product do nothing, and the focus
// indices are dropped because they counted that product's rows.
void TfrmK40StutzenList::SetData(TObject* AData)
{
    TNLCustomFrame::SetData(dynamic_cast<k40::Tk40Product*>(AData));
    ++FDataGeneration;
    FFocusedAbschnIndex = -1;
    FFocusedStuIndex = -1;
}

void TfrmK40StutzenList::updMain()
{
    TNLCustomFrame::updMain();
    FFocusedAbschnIndex = -1;
    FFocusedStuIndex = -1;
    FDelegate->SetValidChars(ValidSIValueChars());
    // Old rows go first, so that updTree builds the grid from an empty model and no row of a
    // former product is reused.
    FModel->Clear();
    if (cxTreeList1->focusPolicy() != Qt::NoFocus && cxTreeList1->isVisible())
        cxTreeList1->setFocus();
    // updData and updFocus are missing here on purpose: updTree asks for them at its end, once the
    // rows exist.
    Upd(&TfrmK40StutzenList::updColumns, &TfrmK40StutzenList::updTree, &TfrmK40StutzenList::updCommands);
}

Tk40StutzenColumnTyp TfrmK40StutzenList::ColumnKind(int AColumn) const
{
    return AColumn >= 0 && AColumn < cColumnCount ? cColumns[size_t(AColumn)].Kind : CT::None;
}

void TfrmK40StutzenList::updColumns()
{
    // The first section's list answers for the whole grid, since all sections share one set of
    // columns. Without a list the columns stay as they are.
    k40::Tk40StutzenList* list = GetAbschnStutzenList(0);
    if (!list)
        return;
    for (int c = 0; c < cColumnCount; ++c) {
        const CT kind = cColumns[size_t(c)].Kind;
        // The section column names the section rows only; it is no ordinary column.
        const bool visible = c != colAbschnitt && list->GetColumnVisible(kind);
        cxTreeList1->setColumnHidden(c + 1, !visible);
        FModel->SetColumnEditable(c, !list->GetColumnReadOnly(kind));
    }
    FModel->SetGroupCheckBoxes(IsAutoList());
    // Looks for the first nozzle column on show. If column 0 is hidden, the loop also passes
    // column 1, which is always hidden, and stops at 2 when that one is visible. The bound keeps
    // the result at 15 at most, even when no column is shown.
    int first = 0;
    while (first < cColumnCount - 1 && cxTreeList1->isColumnHidden(first + 1))
        ++first;
    FModel->SetCheckColumn(first);
    cxTreeList1->setRootIsDecorated(IsAbschnittShow());
    // Under section rows the nozzle rows sit two indentations in; the number keeps its width.
    cxTreeList1->header()->resizeSection(0, cIndicatorWidth + (IsAbschnittShow() ? 2 * cxTreeList1->indentation() : 0));
}

void TfrmK40StutzenList::updTree()
{
    FModel->BeginUpdate();
    // Runs on every way out, also on the early return without a list. It closes the model's
    // bracket before it asks for the texts and the cursor, both of which need the finished rows.
    ScopeExit close([this] {
        FModel->EndUpdate();
        Upd(&TfrmK40StutzenList::updData, &TfrmK40StutzenList::updFocus);
    });
    // The focus is not carried over but found again as the first nozzle whose selected state is
    // set. A command that wants the cursor on a certain nozzle therefore has to select that nozzle
    // before the rebuild.
    FFocusedAbschnIndex = -1;
    FFocusedStuIndex = -1;
    if (IsAbschnittShow()) {
        k40::Tk40AbschnittList* sections = VerAbschnittList();
        const int32_t count = sections->GetAbschnittCount();
        FModel->SetChildCount(QModelIndex(), count);
        for (int32_t i = 0; i < count; ++i) {
            const QModelIndex sectionNode = FModel->index(i, 0);
            FModel->SetSectionRow(sectionNode, true);
            k40::Tk40StutzenList* list = GetAbschnStutzenList(i);
            const int32_t n = list ? list->GetCount() : 0;
            if (n == 0) {
                FModel->SetChildCount(sectionNode, 1);
                k40::Tk40Abschnitt* abschnitt = sections->GetAbschnitt(i);
                // A missing section gives an empty name, which still makes the row a placeholder;
                // only std::nullopt makes it a nozzle row.
                FModel->SetPlaceholder(FModel->index(0, 0, sectionNode), abschnitt ? abschnitt->GetName() : QString());
                continue;
            }
            FModel->SetChildCount(sectionNode, n);
            for (int32_t k = 0; k < n; ++k) {
                FModel->SetPlaceholder(FModel->index(k, 0, sectionNode), std::nullopt);
                if (FFocusedAbschnIndex == -1 && list->GetListItem(k)->GetSelected()) {
                    FFocusedAbschnIndex = i;
                    FFocusedStuIndex = k;
                }
            }
        }
        for (int32_t i = 0; i < count; ++i)
            cxTreeList1->setFirstColumnSpanned(i, QModelIndex(), true);
        // The model reuses rows, and the view remembers which rows it spans. A section that was
        // empty before and has nozzles now must get its first row back to single cells, so the
        // flag is written in both cases.
        for (int32_t i = 0; i < count; ++i) {
            const QModelIndex sectionNode = FModel->index(i, 0);
            if (FModel->IsPlaceholderRow(FModel->index(0, 0, sectionNode)))
                cxTreeList1->setFirstColumnSpanned(0, sectionNode, true);
            else
                cxTreeList1->setFirstColumnSpanned(0, sectionNode, false);
        }
        cxTreeList1->expandAll();
    } else {
        k40::Tk40StutzenList* list = StutzenList();
        // Without a list there is nothing to pair the rows with, so the rows left from before are
        // removed. The scope exit still closes the bracket.
        if (!list) {
            FModel->Clear();
            return;
        }
        FModel->SetChildCount(QModelIndex(), list->GetCount());
        for (int32_t k = 0; k < list->GetCount(); ++k) {
            const QModelIndex node = FModel->index(k, 0);
            FModel->SetSectionRow(node, false);
            FModel->SetPlaceholder(node, std::nullopt);
            cxTreeList1->setFirstColumnSpanned(k, QModelIndex(), false);
            if (FFocusedStuIndex == -1 && list->GetListItem(k)->GetSelected())
                FFocusedStuIndex = k;
        }
    }
}

// Refills the texts and check boxes of the existing rows without adding or removing any. It can
// therefore run alone after an edit, as long as the number of nozzles is unchanged; after an
// insertion or a deletion updTree has to come first.
void TfrmK40StutzenList::updData()
{
    FModel->BeginUpdate();
    ScopeExit close([this] { FModel->EndUpdate(); });
    const bool autoList = IsAutoList();
    IterateAbschnNodes([&](const QModelIndex& ANode, k40::Tk40Abschnitt* AAbschnitt) {
        FModel->SetCellText(ANode, colAbschnitt, AAbschnitt ? AAbschnitt->GetCaption() : QString());
    });
    IterateStutzenNodes([&](const QModelIndex& ANode, k40::Tk40Stutzen* AStutzen) {
        auto* autoStutzen = dynamic_cast<k40::Tk40AutoStutzen*>(AStutzen);
        // In an Auto list every nozzle row gets a box, but only a Tk40AutoStutzen has a state to
        // show, so other nozzles get an unchecked one. In the other modes autoList is false and
        // the row has no box.
        if (autoList && autoStutzen)
            FModel->SetCheck(ANode, true, AStutzen->SVEnabled()->TypedValue());
        else
            FModel->SetCheck(ANode, autoList, false);
        for (int c = 0; c < cColumnCount; ++c) {
            if (c == colAbschnitt)
                continue;
            // The text of a hidden column is emptied instead of asked for, so that no text from a
            // time when the column was visible stays behind.
            if (cxTreeList1->isColumnHidden(c + 1)) {
                FModel->SetCellText(ANode, c, QString());
                continue;
            }
            FModel->SetCellText(ANode, c, AStutzen->GetCellText(cColumns[size_t(c)].Kind));
        }
    });
}

// Carries the focus indices and the nozzles' selected states over to the tree, the opposite
// direction of FocusedNodeChanged. An index beyond the present rows is ignored: a bad nozzle index
// falls back to the section row, and if nothing valid is left, cursor and selection stay
// untouched.
void TfrmK40StutzenList::updFocus()
{
    QModelIndex node;
    if (IsAbschnittShow()) {
        if (FFocusedAbschnIndex >= 0 && FFocusedAbschnIndex < FModel->rowCount()) {
            node = FModel->index(FFocusedAbschnIndex, 0);
            if (FFocusedStuIndex >= 0 && FFocusedStuIndex < FModel->rowCount(node))
                node = FModel->index(FFocusedStuIndex, 0, node);
        }
    } else if (FFocusedStuIndex >= 0 && FFocusedStuIndex < FModel->rowCount())
        node = FModel->index(FFocusedStuIndex, 0);
    if (!node.isValid())
        return;
    // Keeps the currentRowChanged handler from taking the moves below for moves by the user.
    FInFocusChange = true;
    ScopeExit reset([this] { FInFocusChange = false; });
    // The cursor stays in its column when the row changes. Without a current cell the column is -1
    // and becomes 0.
    const int column = std::max(cxTreeList1->currentIndex().column(), 0);
    const QModelIndex cell = FModel->index(node.row(), column, node.parent());
    // NoUpdate moves the cursor alone; the selection is put together separately below, because
    // several rows may be selected.
    cxTreeList1->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    // The model's selected nozzles are the tree's selected rows.
    QItemSelection selection;
    IterateStutzenNodes([&](const QModelIndex& ANode, k40::Tk40Stutzen* AStutzen) {
        if (AStutzen->GetSelected())
            selection.select(ANode, FModel->index(ANode.row(), FModel->columnCount() - 1, ANode.parent()));
    });
    // The tree's selection is replaced when at least one nozzle is selected, or when the focused
    // row is not selected, in which case an empty selection clears the old one. If no nozzle is
    // selected but the focused row is, as with a section row, the selection is left alone.
    if (!selection.isEmpty() || !cxTreeList1->selectionModel()->isRowSelected(node.row(), node.parent()))
        cxTreeList1->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    cxTreeList1->scrollTo(cell);
}

// -- selection ----------------------------------------------------------------------------------

void TfrmK40StutzenList::FocusedNodeChanged()
{
    // Writes the tree's selected rows into the sections and nozzles, where the edits, the commands
    // and updTree read them. During an update the rows may not match the nozzles yet, so nothing
    // is written then.
    k40::Tk40Product* product = Product();
    if (!product || IsUpdating())
        return;
    QItemSelectionModel* sel = cxTreeList1->selectionModel();
    IterateAbschnNodes([&](const QModelIndex& ANode, k40::Tk40Abschnitt* AAbschnitt) {
        if (AAbschnitt)
            AAbschnitt->SetState(TNLObjectState::osSelected, sel->isRowSelected(ANode.row(), ANode.parent()));
    });
    IterateStutzenNodes([&](const QModelIndex& ANode, k40::Tk40Stutzen* AStutzen) {
        AStutzen->SetState(TNLObjectState::osSelected, sel->isRowSelected(ANode.row(), ANode.parent()));
    });
    product->InvalidateGraphic();
    product->Change();
    // The focus indices follow the cursor: a top-level row of the two-level grid sets only the
    // section index, a row below it sets both, and a row of the flat grid sets only the nozzle
    // index. updFocus tells the cases apart in the same way.
    const QModelIndex node = cxTreeList1->currentIndex();
    FFocusedAbschnIndex = -1;
    FFocusedStuIndex = -1;
    if (node.isValid()) {
        if (IsAbschnittShow()) {
            if (!node.parent().isValid())
                FFocusedAbschnIndex = node.row();
            else {
                FFocusedAbschnIndex = node.parent().row();
                FFocusedStuIndex = node.row();
            }
        } else
            FFocusedStuIndex = node.row();
    }
    Upd(&TfrmK40StutzenList::updFocus, &TfrmK40StutzenList::updCommands);
}

void TfrmK40StutzenList::doClearSelection()
{
    IterateAbschnNodes([](const QModelIndex&, k40::Tk40Abschnitt* AAbschnitt) {
        if (AAbschnitt)
            AAbschnitt->SetState(TNLObjectState::osSelected, false);
    });
    IterateStutzenNodes([](const QModelIndex&, k40::Tk40Stutzen* AStutzen) {
        AStutzen->SetState(TNLObjectState::osSelected, false);
    });
}

// Takes effect for a Tk40AutoStutzen only, as no other nozzle has a state behind its box; for
// other rows nothing changes.
void TfrmK40StutzenList::CheckBoxToggled(const QModelIndex& ANode, bool AChecked)
{
    if (IsUpdating())
        return;
    if (auto* stutzen = dynamic_cast<k40::Tk40AutoStutzen*>(GetNodeStutzen(ANode))) {
        stutzen->SVEnabled()->SetTypedValue(AChecked);
        // The box shows what the model took, also when it refused the change.
        Upd(&TfrmK40StutzenList::updData);
    }
}

// -- changes ------------------------------------------------------------------------------------

void TfrmK40StutzenList::BeginStutzenChange()
{
    // Without a product no bracket is opened and nothing is counted. FOpenChanges lets
    // EndStutzenChange close exactly as many brackets as were opened here, so the two calls must
    // come in pairs.
    if (k40::Tk40Product* product = Product()) {
        TNLSuperValue::BeginUpdate(product->GetUpdateRoot());
        ++FOpenChanges;
    }
}

void TfrmK40StutzenList::EndStutzenChange()
{
    // Only a bracket this frame opened is closed, also when its product went meanwhile.
    if (FOpenChanges == 0)
        return;
    --FOpenChanges;
    TNLSuperValue::EndUpdate();
    // The refill waits for the queued call; by then the frame may show another product or none,
    // and that product's own main refresh fills the grid.
    const int32_t generation = FDataGeneration;
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == FDataGeneration && Product())
                GuardedCall([this] { Upd(&TfrmK40StutzenList::updData); });
        },
        Qt::QueuedConnection);
}

// Applies one change to all selected nozzles, not just to the focused one, inside a single update
// bracket. With nothing selected the bracket opens and closes without a change.
void TfrmK40StutzenList::ChangeSelectedStutzenData(const TStutzenMethode& AMethode)
{
    if (!Product())
        return;
    BeginStutzenChange();
    ScopeExit end([this] { EndStutzenChange(); });
    // The selected nozzles are collected before the first change, so that the walk over rows and
    // lists is finished when AMethode starts to alter nozzles.
    std::vector<k40::Tk40Stutzen*> selected;
    IterateStutzenNodes([&](const QModelIndex&, k40::Tk40Stutzen* AStutzen) {
        if (AStutzen->GetSelected())
            selected.push_back(AStutzen);
    });
    for (k40::Tk40Stutzen* stutzen : selected)
        AMethode(stutzen);
    // Closes the bracket on the normal way out; the scope exit above is there for an exception
    // thrown by AMethode.
    end.Run();
}

void TfrmK40StutzenList::SetAutoMode(Tk40StutzenColumnTyp AStutzenColumnTyp)
{
    ChangeSelectedStutzenData([AStutzenColumnTyp](k40::Tk40Stutzen* AStutzen) { AStutzen->SetCellAutoMode(AStutzenColumnTyp, true); });
}

// AItemIndex counts in the choices of the focused nozzle. The value behind it is read once and
// then given to each selected nozzle, because another nozzle may offer other choices in another
// order, where the same index would mean something else. A negative index switches the cell to its
// automatic value.
void TfrmK40StutzenList::ApplyChoice(int32_t AItemIndex, Tk40StutzenColumnTyp AKind)
{
    k40::Tk40Stutzen* focused = GetFocusedStutzen();
    if (!focused)
        return;
    TNLEnumSuperValue* choices = focused->GetCellEnumSuperValue(AKind);
    // Refuses an index the list does not have, for example 2 with two choices. After this test
    // choices is not null whenever the index is 0 or higher, which the next statement needs.
    if (AItemIndex >= 0 && (!choices || AItemIndex >= choices->GetCount()))
        return;
    const TValue item = AItemIndex >= 0 ? choices->GetItem(AItemIndex)->GetItemValue() : TValue();
    ChangeSelectedStutzenData([=](k40::Tk40Stutzen* AStutzen) {
        if (AItemIndex < 0) {
            AStutzen->SetCellAutoMode(AKind, true);
            return;
        }
        if (TNLSuperValue* value = AStutzen->GetCellSuperValue(AKind))
            value->SetValue(item);
    });
}

void TfrmK40StutzenList::ChangeStutzenTyp(int32_t AItemIndex) { ApplyChoice(AItemIndex, CT::StutzenTyp); }
void TfrmK40StutzenList::ChangeDimension(int32_t AItemIndex) { ApplyChoice(AItemIndex, CT::Dimension); }
void TfrmK40StutzenList::ChangeNenndruck(int32_t AItemIndex) { ApplyChoice(AItemIndex, CT::Nenndruck); }
// Works like ApplyChoice except for a negative index: here the automatic mode is set on the value
// itself and not through SetCellAutoMode.
void TfrmK40StutzenList::ChangeBogenMode(int32_t AItemIndex)
{
    k40::Tk40Stutzen* focused = GetFocusedStutzen();
    if (!focused)
        return;
    TNLEnumSuperValue* choices = focused->GetCellEnumSuperValue(CT::BogenMode);
    if (AItemIndex >= 0 && (!choices || AItemIndex >= choices->GetCount()))
        return;
    const TValue item = AItemIndex >= 0 ? choices->GetItem(AItemIndex)->GetItemValue() : TValue();
    ChangeSelectedStutzenData([=](k40::Tk40Stutzen* AStutzen) {
        TNLSuperValue* value = AStutzen->GetCellSuperValue(CT::BogenMode);
        if (!value)
            return;
        if (AItemIndex < 0)
            value->SetAutoMode(true);
        else
            value->SetValue(item);
    });
}

void TfrmK40StutzenList::ChangeKammerIndex(int32_t AItemIndex) { ApplyChoice(AItemIndex, CT::KammerIndex); }

// The choices come from the cell's enumeration, but the value goes to GetSVCustomArmatur. A
// negative index has no automatic mode here: item is then an empty TValue, and that is what gets
// written.
void TfrmK40StutzenList::ChangeArmatur(int32_t AItemIndex)
{
    k40::Tk40Stutzen* focused = GetFocusedStutzen();
    if (!focused)
        return;
    TNLEnumSuperValue* choices = focused->GetCellEnumSuperValue(CT::Armatur);
    if (AItemIndex >= 0 && (!choices || AItemIndex >= choices->GetCount()))
        return;
    const TValue item = AItemIndex >= 0 ? choices->GetItem(AItemIndex)->GetItemValue() : TValue();
    ChangeSelectedStutzenData([=](k40::Tk40Stutzen* AStutzen) {
        // No choice empties the valve choice.
        if (TNLSuperValue* value = AStutzen->GetSVCustomArmatur())
            value->SetValue(item);
    });
}

void TfrmK40StutzenList::ChangeSpindelhoehe(double AValue)
{
    ChangeSelectedStutzenData([AValue](k40::Tk40Stutzen* AStutzen) { AStutzen->SVSollSpindelHoehe()->SetTypedValue(AValue); });
}

void TfrmK40StutzenList::ChangeHoehe(double AValue)
{
    ChangeSelectedStutzenData([AValue](k40::Tk40Stutzen* AStutzen) { AStutzen->SVSollHoehe()->SetTypedValue(AValue); });
}

// In a mixed selection the nozzles that are not a Tk40CustomAbstStutzen keep their values. The
// number is in millimetres, as TakeNumber delivers it.
void TfrmK40StutzenList::ChangeAbstand(double AValue)
{
    ChangeSelectedStutzenData([AValue](k40::Tk40Stutzen* AStutzen) {
        if (auto* abst = dynamic_cast<k40::Tk40CustomAbstStutzen*>(AStutzen))
            abst->SVSollAbstand()->SetTypedValue(AValue);
    });
}

// Needs a Tk40AbsolutStutzen under the cursor, since only there the choices are looked up. The
// value then goes to every selected nozzle, and a negative index sets the automatic mode.
void TfrmK40StutzenList::ChangeVerteilerSeite(int32_t AItemIndex)
{
    auto* focused = dynamic_cast<k40::Tk40AbsolutStutzen*>(GetFocusedStutzen());
    if (!focused)
        return;
    TNLEnumSuperValue* choices = NamedEnumSuperValue(focused, u"SVVerteilerSeiteEnum"_s);
    if (AItemIndex >= 0 && (!choices || AItemIndex >= choices->GetCount()))
        return;
    const TValue item = AItemIndex >= 0 ? choices->GetItem(AItemIndex)->GetItemValue() : TValue();
    ChangeSelectedStutzenData([=](k40::Tk40Stutzen* AStutzen) {
        if (AItemIndex < 0)
            AStutzen->SVVerteilerSeite()->SetAutoMode(true);
        else
            AStutzen->SVVerteilerSeite()->SetValue(item);
    });
}

// The choices are read from one property and the result is written to another:
// SVRelAlignLaengsEnum offers them, SVRelAlignLaengs receives the value. Selected nozzles that are
// not absolute or lack the property are skipped.
void TfrmK40StutzenList::ChangeAusrichtung(int32_t AItemIndex)
{
    auto* focused = dynamic_cast<k40::Tk40AbsolutStutzen*>(GetFocusedStutzen());
    if (!focused)
        return;
    TNLEnumSuperValue* choices = NamedEnumSuperValue(focused, u"SVRelAlignLaengsEnum"_s);
    if (AItemIndex >= 0 && (!choices || AItemIndex >= choices->GetCount()))
        return;
    const TValue item = AItemIndex >= 0 ? choices->GetItem(AItemIndex)->GetItemValue() : TValue();
    ChangeSelectedStutzenData([=](k40::Tk40Stutzen* AStutzen) {
        if (!dynamic_cast<k40::Tk40AbsolutStutzen*>(AStutzen))
            return;
        if (TNLSuperValue* value = NamedSuperValue(AStutzen, u"SVRelAlignLaengs"_s)) {
            if (AItemIndex < 0)
                value->SetAutoMode(true);
            else
                value->SetValue(item);
        }
    });
}

void TfrmK40StutzenList::ChangePosOffset(double AValue)
{
    ChangeSelectedStutzenData([AValue](k40::Tk40Stutzen* AStutzen) {
        if (dynamic_cast<k40::Tk40AbsolutStutzen*>(AStutzen))
            SetDouble(NamedSuperValue(AStutzen, u"SVRelPosOffLaengs"_s), AValue);
    });
}

void TfrmK40StutzenList::ChangeAusladung(double AValue)
{
    // The value belongs to the bend segment and not to the nozzle, so nozzles without such a
    // segment are skipped.
    ChangeSelectedStutzenData([AValue](k40::Tk40Stutzen* AStutzen) {
        if (k40::Tk40BogenSegment* bogen = AStutzen->BogenSegment())
            SetDouble(NamedSuperValue(bogen, u"SVSollAusladung"_s), AValue);
    });
}

void TfrmK40StutzenList::ChangeArmaturBeschr(const QString& AText)
{
    ChangeSelectedStutzenData([AText](k40::Tk40Stutzen* AStutzen) {
        // The valve description is a published property of the nozzle.
        if (AStutzen->ClassType().FindProperty(u"ArmaturBeschr"))
            AStutzen->SetValue(u"ArmaturBeschr"_s, TValue::FromString(AText));
    });
}

// -- editing ------------------------------------------------------------------------------------

bool TfrmK40StutzenList::CanEditCell(const QModelIndex& AIndex)
{
    // A row change still waiting is dealt with first, because an edit applies to the nozzles whose
    // selected state FocusedNodeChanged has written.
    FlushFocusChange();
    // Cleared before any test, so that a refused cell does not leave the choices of an earlier one
    // behind.
    FPopupEnumSuperValue = nullptr;
    if (FReadOnly || !AIndex.isValid() || AIndex.column() < 1)
        return false;
    k40::Tk40Stutzen* stutzen = GetNodeStutzen(AIndex);
    // Only the current cell may be edited, since EditValueChanged takes the column from the
    // current index and not from the editor.
    if (!stutzen || AIndex != cxTreeList1->currentIndex())
        return false;
    const int column = AIndex.column() - 1;
    if (!FModel->ColumnEditable(column))
        return false;
    const CT kind = ColumnKind(column);
    if (!stutzen->GetCellEnabled(kind))
        return false;
    switch (ColumnEditor(column)) {
    case TStutzenEditor::erSIValueMM:
    case TStutzenEditor::erText:
        return true;
    // A number can be typed here even when the nozzle offers no choices, so a null list does not
    // prevent editing.
    case TStutzenEditor::erSIValueMMLookup:
        FPopupEnumSuperValue = stutzen->GetCellEnumSuperValue(kind);
        return true;
    // With fewer than two entries there is nothing to choose between, so the editor stays closed.
    // The case below asks for less: its choice can also be emptied, so any existing list will do.
    case TStutzenEditor::erEnum:
        FPopupEnumSuperValue = stutzen->GetCellEnumSuperValue(kind);
        return FPopupEnumSuperValue && FPopupEnumSuperValue->GetCount() >= 2;
    case TStutzenEditor::erArmatur:
        FPopupEnumSuperValue = stutzen->GetCellEnumSuperValue(kind);
        return FPopupEnumSuperValue != nullptr;
    case TStutzenEditor::None:
        break;
    }
    return false;
}

// An emptied field returns the cell to its automatic value. Other text is calculated as an
// expression with units and converted to millimetres: "120" stays 120, and "12 cm" becomes 120.
// Kinds not named in the switch are dropped.
void TfrmK40StutzenList::TakeNumber(const QString& AText, CT AKind)
{
    const QString text = AText.trimmed();
    if (text.isEmpty()) {
        SetAutoMode(AKind);
        return;
    }
    TSIValue value = SICalculate(text);
    // A bare number is in millimetres.
    if (value.UnitExpr.IsEmpty() || value.UnitExpr == TSIUnitExpression(QStringView()))
        value.UnitExpr = TSIUnitExpression(u"mm");
    value.ConvertTo(u"mm");
    const double mm = double(value);
    switch (AKind) {
    case CT::Spindelhoehe:
        ChangeSpindelhoehe(mm);
        break;
    case CT::Hoehe:
        ChangeHoehe(mm);
        break;
    case CT::Abstand:
        ChangeAbstand(mm);
        break;
    case CT::PosOffset:
        ChangePosOffset(mm);
        break;
    case CT::Ausladung:
        ChangeAusladung(mm);
        break;
    default:
        break;
    }
}

// Passes the content of an editor to the change method of the current column. The editor must
// still exist and the cursor must still be in its cell, so HandleKey calls this before it closes
// the editor.
void TfrmK40StutzenList::EditValueChanged(QWidget* AEditor)
{
    const QModelIndex focused = cxTreeList1->currentIndex();
    if (!focused.isValid() || focused.column() < 1)
        return;
    const int column = focused.column() - 1;
    const TStutzenEditor editor = ColumnEditor(column);
    // The first three kinds are edited in a combo box, the others in a line edit. A widget that
    // does not fit the column means that cursor and editor have come apart, and the exception
    // stops the value from reaching the wrong property.
    const bool wantsCombo = editor == TStutzenEditor::erEnum || editor == TStutzenEditor::erArmatur ||
                            editor == TStutzenEditor::erSIValueMMLookup;
    auto* combo = qobject_cast<QComboBox*>(AEditor);
    auto* line = qobject_cast<QLineEdit*>(AEditor);
    if ((wantsCombo && !combo) || (!wantsCombo && !line))
        throw EAssertionFailed(u"Falscher Objekttyp: "_s +
                               (AEditor ? QString::fromLatin1(AEditor->metaObject()->className()) : u"nil"_s));
    const CT kind = ColumnKind(column);
    switch (editor) {
    case TStutzenEditor::erEnum:
    case TStutzenEditor::erArmatur: {
        // Without a picked entry the index is -1, which the methods below take as the automatic
        // mode, or for the valve as no choice.
        const int32_t index = combo->currentIndex();
        switch (kind) {
        case CT::StutzenTyp:
            ChangeStutzenTyp(index);
            break;
        case CT::Dimension:
            ChangeDimension(index);
            break;
        case CT::Nenndruck:
            ChangeNenndruck(index);
            break;
        case CT::Armatur:
            ChangeArmatur(index);
            break;
        case CT::KammerIndex:
            ChangeKammerIndex(index);
            break;
        case CT::VerteilerSeite:
            ChangeVerteilerSeite(index);
            break;
        case CT::Ausrichtung:
            ChangeAusrichtung(index);
            break;
        case CT::BogenMode:
            ChangeBogenMode(index);
            break;
        default:
            break;
        }
        break;
    }
    case TStutzenEditor::erSIValueMMLookup:
        if (kind == CT::Spindelhoehe || kind == CT::Hoehe)
            TakeNumber(combo->currentText(), kind);
        break;
    case TStutzenEditor::erSIValueMM:
        TakeNumber(line->text(), kind);
        break;
    case TStutzenEditor::erText:
        ChangeArmaturBeschr(line->text());
        break;
    case TStutzenEditor::None:
        break;
    }
}

// Opens an editor in the current cell again after the running event is done, when the old editor
// has been closed. EndStutzenChange has queued its refill before this call, so that one comes
// first in the queue.
void TfrmK40StutzenList::PostReopenEditor()
{
    // A persistent index follows its row when others are inserted or removed and turns invalid
    // when the row itself goes. The generation number covers a change of product in the meantime.
    const QPersistentModelIndex cell(cxTreeList1->currentIndex());
    const int32_t generation = FDataGeneration;
    QMetaObject::invokeMethod(
        this,
        [this, cell, generation] {
            if (generation != FDataGeneration || !Product() || !cell.isValid())
                return;
            cxTreeList1->setCurrentIndex(cell);
            cxTreeList1->edit(cell);
        },
        Qt::QueuedConnection);
}

// -- list commands ------------------------------------------------------------------------------

bool TfrmK40StutzenList::CanInsert() const { return FListMode && !FReadOnly; }

// The comparison with the list's count also rules out the placeholder of an empty section, whose
// row number has no nozzle behind it.
bool TfrmK40StutzenList::CanDelete() const
{
    k40::Tk40StutzenList* list = StutzenList();
    const int32_t index = CurStuIndex();
    return CanInsert() && list && index >= 0 && index < list->GetCount();
}

bool TfrmK40StutzenList::CanMoveUp() const { return CanDelete() && CurStuIndex() > 0; }

bool TfrmK40StutzenList::CanMoveDown() const
{
    k40::Tk40StutzenList* list = StutzenList();
    // CanDelete comes first because it is false without a list; only after it may list be used.
    return CanDelete() && CurStuIndex() < list->GetCount() - 1;
}

bool TfrmK40StutzenList::CanLaengeTrimmen() const { return FListMode && !FReadOnly; }

void TfrmK40StutzenList::EndListCommand()
{
    Upd(&TfrmK40StutzenList::updTree, &TfrmK40StutzenList::updCommands);
}

// Inserts behind the focused nozzle. With the cursor on nozzle 2 the index asked for is 3, and on
// a section row it is 0. InsertStutzen may correct the index, so the lines after it use the
// corrected one.
void TfrmK40StutzenList::doInsert()
{
    if (!FListMode || FReadOnly || !Product())
        return;
    const int32_t section = CurAbschnIndex();
    int32_t index = CurStuIndex() + 1;
    BeginStutzenChange();
    // The rebuild is requested even if the insertion failed, because the selection has been
    // cleared by then and the grid has to show that. It is requested while the bracket is still
    // open.
    ScopeExit end([this] {
        EndListCommand();
        EndStutzenChange();
    });
    doClearSelection();
    if (InsertStutzen(index)) {
        // updTree resets the focus indices and searches for a selected nozzle, so it is this state
        // that brings the cursor to the new row.
        if (k40::Tk40Stutzen* stutzen = GetStutzen(section, index))
            stutzen->SetState(TNLObjectState::osSelected, true);
        FFocusedAbschnIndex = section;
        FFocusedStuIndex = index;
    }
}

// DeleteStutzen returns in index the nozzle that is to have the cursor next. If the list is empty
// afterwards the index is -1, GetStutzen gives null and nothing gets selected.
void TfrmK40StutzenList::doDelete()
{
    if (!FListMode || FReadOnly || !Product())
        return;
    const int32_t section = CurAbschnIndex();
    int32_t index = CurStuIndex();
    BeginStutzenChange();
    ScopeExit end([this] {
        EndListCommand();
        EndStutzenChange();
    });
    doClearSelection();
    if (DeleteStutzen(index)) {
        FFocusedAbschnIndex = section;
        FFocusedStuIndex = index;
        if (k40::Tk40Stutzen* stutzen = GetStutzen(section, index))
            stutzen->SetState(TNLObjectState::osSelected, true);
    }
}

// Runs one of the two move methods on the focused nozzle. The focus indices are passed by
// reference, so a successful move leaves the new position in them. Unlike inserting and deleting,
// it does not clear the selection first.
void TfrmK40StutzenList::doMove(bool (TfrmK40StutzenList::*AMove)(int32_t&, int32_t&))
{
    if (!FListMode || FReadOnly || !Product())
        return;
    FFocusedAbschnIndex = CurAbschnIndex();
    FFocusedStuIndex = CurStuIndex();
    BeginStutzenChange();
    ScopeExit end([this] {
        EndListCommand();
        EndStutzenChange();
    });
    // A nozzle that crossed into another section is a newly inserted one, so its selected state
    // has to be set here for the cursor to follow it.
    if ((this->*AMove)(FFocusedAbschnIndex, FFocusedStuIndex))
        if (k40::Tk40Stutzen* stutzen = GetStutzen(FFocusedAbschnIndex, FFocusedStuIndex))
            stutzen->SetState(TNLObjectState::osSelected, true);
}

void TfrmK40StutzenList::doMoveUp() { doMove(&TfrmK40StutzenList::MoveStutzenUp); }

void TfrmK40StutzenList::doMoveDown() { doMove(&TfrmK40StutzenList::MoveStutzenDown); }

void TfrmK40StutzenList::doCancel()
{
    ScopeExit focus([this] { Upd(&TfrmK40StutzenList::updFocus); });
    if (Product())
        doClearSelection();
}

// Returns true when the list grew, with AIndex then set to the nozzle that gets the cursor. In
// pair mode two nozzles are inserted and AIndex ends on the second.
bool TfrmK40StutzenList::InsertStutzen(int32_t& AIndex)
{
    TNLListNodeSuperValue* value = SVStutzenList();
    if (!value)
        return false;
    const int32_t before = value->Count();
    // Keeps the last entry last in the primary and secondary lists. With 4 entries and 4 asked
    // for, the index becomes 3 and the old last entry moves to 4. An empty list gives -1, which
    // the next step raises to 0.
    if (IsRowList(FStutzenListMode) && AIndex >= before)
        AIndex = before - 1;
    AIndex = std::max(AIndex, 0);
    value->BeginUpdate();
    ScopeExit end([] { TNLSuperValue::EndUpdate(); });
    auto* first = dynamic_cast<k40::Tk40Stutzen*>(value->Insert(AIndex));
    k40::Tk40Stutzen* second = nullptr;
    if (GetPairMode())
        second = dynamic_cast<k40::Tk40Stutzen*>(value->Insert(AIndex + 1));
    // The new nozzle is initialised from the one before it, and in pair mode the second from the
    // first. At index 0 there is no predecessor, so this step is left out.
    if (AIndex > 0 && first)
        first->Init(dynamic_cast<k40::Tk40Stutzen*>(value->List()->GetItem(AIndex - 1)));
    if (second) {
        second->Init(first);
        ++AIndex;
    }
    return value->Count() != before;
}

// Returns true when the list shrank and sets AIndex to a nozzle that remains, or to -1 for an
// empty list. In pair mode the pairs are 0 and 1, 2 and 3 and so on, and both halves go together.
bool TfrmK40StutzenList::DeleteStutzen(int32_t& AIndex)
{
    TNLListNodeSuperValue* value = SVStutzenList();
    if (!value)
        return false;
    const int32_t before = value->Count();
    // The last entry of a primary or secondary list is not deleted; the one before it is taken
    // instead. With 4 entries, 3 becomes 2; with a single entry the result is -1 and the range
    // test below refuses it.
    if (IsRowList(FStutzenListMode) && AIndex >= before - 1)
        AIndex = before - 2;
    if (AIndex < 0 || AIndex >= before)
        return false;
    value->BeginUpdate();
    ScopeExit end([] { TNLSuperValue::EndUpdate(); });
    value->Delete(AIndex);
    if (GetPairMode()) {
        // The partner of an odd index stands before it; that of an even one moved into its place.
        if (AIndex % 2 == 1) {
            // Deleting 3 leaves its partner at 2. For an even index the partner has moved to the
            // same index, but the last entry of a row list does not count as one: of 4 entries,
            // deleting 2 leaves 3, and 2 is not below 3 - 1, so the entry now at 2 stays.
            value->Delete(AIndex - 1);
            --AIndex;
        } else if (AIndex < value->Count() - (IsRowList(FStutzenListMode) ? 1 : 0))
            value->Delete(AIndex);
    }
    if (AIndex >= value->Count())
        AIndex = value->Count() - 1;
    return value->Count() != before;
}

// Moves a nozzle one place up and sets both indices to its new position; on false they are
// unchanged. Lists in Auto mode keep their order, and the last entry of a primary or secondary
// list stays where it is.
bool TfrmK40StutzenList::MoveStutzenUp(int32_t& AAbschnIndex, int32_t& AIndex)
{
    TNLListNodeSuperValue* value = GetAbschnSVStutzenList(AAbschnIndex);
    if (!value || IsAutoList() || AIndex < 0)
        return false;
    const bool rows = IsRowList(FStutzenListMode);
    if (rows && AIndex >= value->Count() - 1)
        return false;
    // The first nozzle of a section crosses into the section before it. Without such a section
    // there is no way up.
    if (IsAbschnittShow() && AIndex < 1) {
        TNLListNodeSuperValue* prev = AAbschnIndex > 0 ? GetAbschnSVStutzenList(AAbschnIndex - 1) : nullptr;
        if (!prev)
            return false;
        value->BeginUpdate();
        ScopeExit end([] { TNLSuperValue::EndUpdate(); });
        auto* moving = dynamic_cast<k40::Tk40Stutzen*>(value->List()->GetItem(AIndex));
        // The target is the end of the previous list, but in front of its last entry for a row
        // list: with 4 entries there the nozzle goes to 3, otherwise to 4. An empty list gives 0.
        const int32_t insertAt = rows ? std::max(prev->Count() - 1, 0) : prev->Count();
        auto* copy = dynamic_cast<k40::Tk40Stutzen*>(prev->Insert(insertAt));
        // Crossing sections inserts a new nozzle, initialises it from the old one and deletes the
        // old one, in this order because Init needs its source. Pointers to the old nozzle must
        // not be used afterwards.
        if (copy)
            copy->Init(moving);
        value->Delete(AIndex);
        --AAbschnIndex;
        AIndex = insertAt;
        return true;
    }
    if (AIndex < 1)
        return false;
    value->BeginUpdate();
    ScopeExit end([] { TNLSuperValue::EndUpdate(); });
    value->MoveUp(AIndex);
    --AIndex;
    return true;
}

// The counterpart of MoveStutzenUp: the last movable nozzle of a section crosses to the front of
// the next one, and any other changes places within its list.
bool TfrmK40StutzenList::MoveStutzenDown(int32_t& AAbschnIndex, int32_t& AIndex)
{
    TNLListNodeSuperValue* value = GetAbschnSVStutzenList(AAbschnIndex);
    if (!value || IsAutoList() || AIndex < 0)
        return false;
    const bool rows = IsRowList(FStutzenListMode);
    // The number of entries that may move. A row list with 5 entries gives 4, so indices 0 to 3
    // may move and index 3 is the one that changes section.
    const int32_t limit = value->Count() - (rows ? 1 : 0);
    if (AIndex >= limit)
        return false;
    if (IsAbschnittShow() && AIndex >= limit - 1) {
        k40::Tk40AbschnittList* sections = VerAbschnittList();
        TNLListNodeSuperValue* next =
            sections && AAbschnIndex + 1 < sections->GetAbschnittCount() ? GetAbschnSVStutzenList(AAbschnIndex + 1) : nullptr;
        if (!next)
            return false;
        value->BeginUpdate();
        ScopeExit end([] { TNLSuperValue::EndUpdate(); });
        auto* moving = dynamic_cast<k40::Tk40Stutzen*>(value->List()->GetItem(AIndex));
        auto* copy = dynamic_cast<k40::Tk40Stutzen*>(next->Insert(0));
        if (copy)
            copy->Init(moving);
        value->Delete(AIndex);
        ++AAbschnIndex;
        AIndex = 0;
        return true;
    }
    if (AIndex >= limit - 1)
        return false;
    value->BeginUpdate();
    ScopeExit end([] { TNLSuperValue::EndUpdate(); });
    value->MoveDown(AIndex);
    ++AIndex;
    return true;
}

// -- keyboard -----------------------------------------------------------------------------------

bool TfrmK40StutzenList::HandleKey(int AKey, Qt::KeyboardModifiers AShift, bool AEditorOpen, QWidget* AEditor)
{
    // The result tells eventFilter whether the key is used up: true keeps it from the tree or the
    // editor, false lets it go on to them. During an update no key is taken, as the rows may not
    // match the nozzles.
    if (IsUpdating())
        return false;
    // Masks out other modifiers, above all the one Qt sets for the numeric keypad, so that Enter
    // or the arrows there count like the ordinary keys.
    const Qt::KeyboardModifiers mods = AShift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool none = mods == Qt::NoModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    const bool shift = mods == Qt::ShiftModifier;
    if (AEditorOpen) {
        auto* combo = qobject_cast<QComboBox*>(AEditor);
        // Up and Down step through the choices and apply each one at once. The order matters: the
        // value is read while the combo still exists, then the editor closes, and a new one opens
        // later with the choices as they are after the change. At either end of the list, and in a
        // text field, the key is taken without effect.
        if (none && (AKey == Qt::Key_Up || AKey == Qt::Key_Down)) {
            if (combo) {
                const int next = combo->currentIndex() + (AKey == Qt::Key_Up ? -1 : 1);
                if (next >= 0 && next < combo->count()) {
                    combo->setCurrentIndex(next);
                    EditValueChanged(combo);
                    FDelegate->CloseEditor(combo);
                    PostReopenEditor();
                }
            }
            return true;
        }
        if (ctrl && (AKey == Qt::Key_Return || AKey == Qt::Key_Enter)) {
            if (combo)
                combo->showPopup();
            return true;
        }
        // Plain, Ctrl and Shift keys go on to the editor for typing, marking and the clipboard;
        // other combinations are swallowed.
        return !(none || ctrl || shift);
    }
    // A tree view expands branches on these keys; taking them here prevents that.
    if (none && (AKey == Qt::Key_Asterisk || AKey == Qt::Key_Plus))
        return true;
    if (none) {
        switch (AKey) {
        case Qt::Key_Escape:
            doCancel();
            return true;
        case Qt::Key_Insert:
            doInsert();
            return true;
        case Qt::Key_Delete:
            doDelete();
            return true;
        default:
            return false;
        }
    }
    // Shift with other keys is left to the tree, which needs it for extending the selection with
    // the arrows.
    if (shift) {
        if (AKey == Qt::Key_Insert) {
            doPaste();
            return true;
        }
        return false;
    }
    if (ctrl) {
        const QModelIndex node = cxTreeList1->currentIndex();
        switch (AKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return true;
        case Qt::Key_Left:
            if (node.isValid()) {
                // A row's expansion belongs to its index in column 0, while the cursor may be in
                // any column. An expanded row is collapsed; otherwise the cursor goes up to the
                // parent row, if there is one.
                const QModelIndex first = node.siblingAtColumn(0);
                if (cxTreeList1->isExpanded(first) && FModel->rowCount(first) > 0)
                    cxTreeList1->collapse(first);
                else if (node.parent().isValid())
                    cxTreeList1->setCurrentIndex(node.parent());
            }
            return true;
        case Qt::Key_Right:
            if (node.isValid() && !cxTreeList1->isExpanded(node.siblingAtColumn(0)))
                cxTreeList1->expand(node.siblingAtColumn(0));
            return true;
        case Qt::Key_Up:
            doMoveUp();
            return true;
        case Qt::Key_Down:
            doMoveDown();
            return true;
        case Qt::Key_Insert:
        case Qt::Key_C:
            doCopy();
            return true;
        case Qt::Key_V:
            doPaste();
            return true;
        case Qt::Key_Delete:
            doDelete();
            return true;
        default:
            return false;
        }
    }
    // Alt, or Ctrl and Shift together: taken without an action.
    return true;
}

// Sees the keys before the watched widget does and offers them to HandleKey; returning true ends
// the event there.
bool TfrmK40StutzenList::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(AEvent);
        QWidget* editor = nullptr;
        // Any watched object other than the tree counts as an open editor, and HandleKey then
        // follows its editor rules.
        if (AWatched != cxTreeList1) {
            editor = qobject_cast<QWidget*>(AWatched);
            // The text field of a lookup combo speaks for its combo.
            if (auto* combo = editor ? qobject_cast<QComboBox*>(editor->parentWidget()) : nullptr)
                editor = combo;
        }
        const bool open = editor != nullptr;
        // Stays false if HandleKey does not get as far as returning, and the event then takes its
        // normal course.
        bool taken = false;
        GuardedCall([&] { taken = HandleKey(key->key(), key->modifiers(), open, editor); });
        if (taken)
            return true;
    }
    return TNLCustomFrame::eventFilter(AWatched, AEvent);
}

} // namespace kp7
