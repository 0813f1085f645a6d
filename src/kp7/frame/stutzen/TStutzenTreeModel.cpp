/*
 * Holds the nozzle list's rows as a tree for Qt's views, paints them and makes their cell editors.
 * The model keeps texts and flags per row and asks the frame for the nozzle behind an index when
 * it needs colours or fonts. View column 0 is an indicator, so data column n is view column n + 1.
 * The delegate fills an editor from the nozzle's value or the cell's text and reports changes to
 * the frame instead of writing them into the model. The choice combo narrows its drop-down by a
 * typed prefix.
 */
#include "kp7/frame/stutzen/TStutzenTreeModel.h"

#include "nlib/ui/FixedPalette.h"

#include "kp7/frame/stutzen/TfrmK40StutzenList.h"

#include "k40/stutzen/Tk40Stutzen.h"
#include "nlib/core/TNLEnumSuperValue.h"
#include "nlib/core/TNLSVEnumItem.h"
#include "nlib/core/UITypes.h"
#include "nlib/ui/TNLcxSVMVC.h"
#include "nlib/util/ExceptionHandler.h"
#include "tdb40/types/K40Types.h"
#include "tdb40/types/Tk40GraphicData2D.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QSizeGrip>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTreeView>

#include <algorithm>

namespace kp7 {

namespace {
// Sets all four styles on or off, so a bold base font loses its bold when the styles do not
// contain it.
QFont StyledFont(QFont AFont, nlib::TFontStyles AStyles)
{
    AFont.setBold(AStyles.Contains(nlib::TFontStyle::fsBold));
    AFont.setItalic(AStyles.Contains(nlib::TFontStyle::fsItalic));
    AFont.setUnderline(AStyles.Contains(nlib::TFontStyle::fsUnderline));
    AFont.setStrikeOut(AStyles.Contains(nlib::TFontStyle::fsStrikeOut));
    return AFont;
}
} // namespace

// -- model --------------------------------------------------------------------------------------

TStutzenTreeModel::TStutzenTreeModel(TfrmK40StutzenList* AFrame) : QAbstractItemModel(AFrame), FFrame(AFrame)
{
    // Columns count as editable until told otherwise; flags still asks for the read-only state and
    // the column's editor.
    FEditable.fill(true);
}

TStutzenTreeModel::~TStutzenTreeModel() = default;

// Closes one level of a nested update. With two levels open the first call only counts down to 1,
// and the second announces the changes, provided Touch has noted one meanwhile.
void TStutzenTreeModel::EndUpdate()
{
    if (--FUpdateCount > 0 || !FDirty)
        return;
    FDirty = false;
    // One announcement for every cell: the view repaints once.
    std::vector<QModelIndex> parents{QModelIndex()};
    // Walks the tree with its own stack: each parent with children announces their whole block of
    // cells, then the children are queued as parents themselves. One dataChanged can only cover
    // rows of a single parent.
    while (!parents.empty()) {
        const QModelIndex p = parents.back();
        parents.pop_back();
        const int n = rowCount(p);
        if (n == 0)
            continue;
        Q_EMIT dataChanged(index(0, 0, p), index(n - 1, columnCount() - 1, p));
        for (int i = 0; i < n; ++i)
            parents.push_back(index(i, 0, p));
    }
}

void TStutzenTreeModel::Clear()
{
    // An empty tree is left alone, because a reset makes the views drop their selection, current
    // cell and expanded rows.
    if (FRoot.Children.empty())
        return;
    beginResetModel();
    FRoot.Children.clear();
    endResetModel();
}

// An invalid index stands for the invisible root, as usual in Qt models. The const_cast lets the
// const methods use the same lookup as the changing ones. Row differs in giving null for the root,
// so the cell setters ignore it.
TStutzenTreeRow* TStutzenTreeModel::RowOf(const QModelIndex& AParent) const
{
    return AParent.isValid() ? static_cast<TStutzenTreeRow*>(AParent.internalPointer()) : const_cast<TStutzenTreeRow*>(&FRoot);
}

TStutzenTreeRow* TStutzenTreeModel::Row(const QModelIndex& ANode) const
{
    return ANode.isValid() ? static_cast<TStutzenTreeRow*>(ANode.internalPointer()) : nullptr;
}

// Brings the number of children to ACount without touching the cells of the rows that stay. Unlike
// cell changes, inserted and removed rows are announced at once, even during an update, since Qt
// has to know of structural changes as they happen.
void TStutzenTreeModel::SetChildCount(const QModelIndex& AParent, int ACount)
{
    // Children hang on column 0 only, so an index from another column is moved there first.
    const QModelIndex parent = AParent.isValid() ? AParent.siblingAtColumn(0) : AParent;
    TStutzenTreeRow* row = RowOf(parent);
    const int have = int(row->Children.size());
    if (have < ACount) {
        beginInsertRows(parent, have, ACount - 1);
        for (int i = have; i < ACount; ++i) {
            // The rows are held by unique_ptr, so their addresses, which the indexes carry, stay
            // the same when the vector grows.
            auto child = std::make_unique<TStutzenTreeRow>();
            child->Parent = row;
            row->Children.push_back(std::move(child));
            ++FRowsCreated;
        }
        endInsertRows();
    } else if (have > ACount) {
        // Rows go from the front: from 5 to 3, rows 0 and 1 are removed, and the former rows 2 to
        // 4 move up with their old contents. Callers therefore have to refill the cells by
        // position.
        beginRemoveRows(parent, 0, have - ACount - 1);
        row->Children.erase(row->Children.begin(), row->Children.begin() + (have - ACount));
        endRemoveRows();
    }
}

// During an update a change is only noted, and EndUpdate announces it with the others. Otherwise
// the whole row is repainted, because a flag such as IsSection affects more than one cell.
void TStutzenTreeModel::Touch(const QModelIndex& ANode)
{
    if (FUpdateCount > 0)
        FDirty = true;
    else
        Q_EMIT dataChanged(ANode.siblingAtColumn(0), ANode.siblingAtColumn(columnCount() - 1));
}

void TStutzenTreeModel::SetSectionRow(const QModelIndex& ANode, bool AValue)
{
    if (TStutzenTreeRow* row = Row(ANode); row && row->IsSection != AValue) {
        row->IsSection = AValue;
        Touch(ANode);
    }
}

void TStutzenTreeModel::SetPlaceholder(const QModelIndex& ANode, const std::optional<QString>& AName)
{
    TStutzenTreeRow* row = Row(ANode);
    if (!row)
        return;
    const bool placeholder = AName.has_value();
    // Nothing to do if the state is the same and, for a placeholder, the name as well. This saves
    // a repaint when a refresh sets the same values again.
    if (row->IsPlaceholder == placeholder && (!placeholder || row->Text[TfrmK40StutzenList::colAbschnitt] == *AName))
        return;
    row->IsPlaceholder = placeholder;
    // Becoming a placeholder wipes the other cells and the check box. Turning back into a normal
    // row only drops the flag, so texts and check box must be set again afterwards.
    if (placeholder) {
        row->Text.fill(QString());
        row->Text[TfrmK40StutzenList::colAbschnitt] = *AName;
        row->HasCheck = false;
    }
    Touch(ANode);
}

// AColumn is a data column, without the indicator, and must lie within the row's text array; it is
// not checked here.
void TStutzenTreeModel::SetCellText(const QModelIndex& ANode, int AColumn, const QString& AText)
{
    TStutzenTreeRow* row = Row(ANode);
    if (!row || row->Text[size_t(AColumn)] == AText)
        return;
    row->Text[size_t(AColumn)] = AText;
    Touch(ANode);
}

void TStutzenTreeModel::SetCheck(const QModelIndex& ANode, bool AHasCheck, bool AChecked)
{
    TStutzenTreeRow* row = Row(ANode);
    if (!row || (row->HasCheck == AHasCheck && row->Checked == AChecked))
        return;
    row->HasCheck = AHasCheck;
    row->Checked = AChecked;
    Touch(ANode);
}

bool TStutzenTreeModel::IsSectionRow(const QModelIndex& ANode) const
{
    const TStutzenTreeRow* row = Row(ANode);
    return row && row->IsSection;
}

bool TStutzenTreeModel::IsPlaceholderRow(const QModelIndex& ANode) const
{
    const TStutzenTreeRow* row = Row(ANode);
    return row && row->IsPlaceholder;
}

QModelIndex TStutzenTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // The parent's column is normalised to 0, so an index of a parent's other cells leads to the
    // same children.
    TStutzenTreeRow* p = RowOf(parent.isValid() ? parent.siblingAtColumn(0) : parent);
    if (row < 0 || row >= int(p->Children.size()) || column < 0 || column >= columnCount())
        return {};
    // The index carries the child row's address, which Row and RowOf read back. It is valid only
    // as long as that row exists.
    return createIndex(row, column, p->Children[size_t(row)].get());
}

// An index needs the parent's position among its siblings, which a row does not store, so it is
// searched for in the grandparent's children. Rows directly below the root have no parent index,
// as the root itself is never shown.
QModelIndex TStutzenTreeModel::parent(const QModelIndex& child) const
{
    TStutzenTreeRow* row = Row(child);
    if (!row || !row->Parent || row->Parent == &FRoot)
        return {};
    TStutzenTreeRow* p = row->Parent;
    TStutzenTreeRow* grand = p->Parent;
    for (size_t i = 0; i < grand->Children.size(); ++i)
        if (grand->Children[i].get() == p)
            return createIndex(int(i), 0, p);
    return {};
}

// Reporting children for column 0 alone follows Qt's convention and keeps the views from finding
// the same subtree under each cell.
int TStutzenTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return int(RowOf(parent)->Children.size());
}

// One more than the data columns, for the indicator in front.
int TStutzenTreeModel::columnCount(const QModelIndex&) const { return TfrmK40StutzenList::cColumnCount + 1; }

QVariant TStutzenTreeModel::data(const QModelIndex& index, int role) const
{
    const TStutzenTreeRow* row = Row(index);
    if (!row)
        return {};
    const int column = index.column() - 1;
    if (row->IsSection || row->IsPlaceholder) {
        // The section rows and placeholders span the row with the section's caption.
        if (role == Qt::DisplayRole && index.column() == 0)
            return row->Text[TfrmK40StutzenList::colAbschnitt];
        // The group box is reported as unchecked whatever the row holds; it stores no state of its
        // own.
        if (role == Qt::CheckStateRole && row->IsSection && FGroupCheckBoxes && index.column() == 0)
            return Qt::Unchecked;
        return {};
    }
    // The indicator has no data here; the delegate draws its number itself. The test also keeps
    // the index -1 away from the text array below.
    if (column < 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // An empty cell gives an invalid value rather than an empty string.
        return row->Text[size_t(column)].isEmpty() ? QVariant() : QVariant(row->Text[size_t(column)]);
    case Qt::CheckStateRole:
        if (row->HasCheck && column == FCheckColumn)
            return row->Checked ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::BackgroundRole:
    case Qt::ForegroundRole:
    case Qt::FontRole: {
        k40::Tk40Stutzen* stutzen = FFrame->GetNodeStutzen(index);
        if (!stutzen)
            return {};
        tdb40::Tk40CellStyle style;
        // When the guarded style query does not succeed, no value is returned and the view falls
        // back to its normal look.
        if (!nlib::GuardedCall([&] { style = stutzen->GetCellStyle(FFrame->ColumnKind(column)); }))
            return {};
        if (role == Qt::BackgroundRole)
            return QBrush(nlib::QColorOf(style.BKColor));
        if (role == Qt::ForegroundRole)
            return QBrush(nlib::QColorOf(style.TextColor));
        return StyledFont(QApplication::font(), style.TextStyle);
    }
    default:
        return {};
    }
}

// Only check boxes are changed through the model. The click is passed to the frame with the row's
// column 0, and Checked is not written here; the tick changes when SetCheck is called.
bool TStutzenTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    TStutzenTreeRow* row = Row(index);
    if (!row || role != Qt::CheckStateRole || !row->HasCheck)
        return false;
    const bool checked = value.toInt() == Qt::Checked;
    nlib::GuardedCall([&] { FFrame->CheckBoxToggled(index.siblingAtColumn(0), checked); });
    return true;
}

// The section is a view column, so FHeaders has to start with the indicator's caption.
QVariant TStutzenTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < FHeaders.size())
        return FHeaders[section];
    return {};
}

Qt::ItemFlags TStutzenTreeModel::flags(const QModelIndex& index) const
{
    const TStutzenTreeRow* row = Row(index);
    if (!row)
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int column = index.column() - 1;
    // Returning here for the indicator also guards the FEditable access below, which would
    // otherwise be indexed with -1.
    if (row->IsSection || row->IsPlaceholder || column < 0)
        return f;
    // A cell is editable only if the list is not read-only, the column is enabled and the column
    // has an editor. The delegate asks CanEditCell in addition when an editor is about to open.
    if (!FReadOnly && FEditable[size_t(column)] && FFrame->ColumnEditor(column) != TStutzenEditor::None)
        f |= Qt::ItemIsEditable;
    if (row->HasCheck && column == FCheckColumn)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

// -- choice editor ------------------------------------------------------------------------------

namespace {

/// The desktop's style, but a choice drops down below its cell as a list of the combo box's
/// visible rows, rather than as a menu laid over the cell that shows what fits around it.
/// A size grip that keeps to its window's lower right corner.
class TCornerGrip : public QSizeGrip {
public:
    explicit TCornerGrip(QWidget* window) : QSizeGrip(window)
    {
        // The grip lies in no layout, so nothing else moves it; it watches its window and places
        // itself again on resize and show.
        window->installEventFilter(this);
        Place();
        // A child added to a window that is already visible stays hidden until it is shown
        // explicitly.
        show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            Place();
        return QSizeGrip::eventFilter(watched, event);
    }

private:
    void Place()
    {
        const QSize size = sizeHint();
        // In a window of 200 by 150 with a size hint of 16 by 16 the grip lands at 184, 134. It is
        // raised afterwards so that the list does not cover it.
        setGeometry(parentWidget()->width() - size.width(), parentWidget()->height() - size.height(), size.width(),
                    size.height());
        raise();
    }
};

class TDropDownBelowStyle : public QProxyStyle {
public:
    // A fresh style of the same name is created because QProxyStyle takes ownership of its base
    // style; given the application's own object, it would delete that along with the combo box.
    TDropDownBelowStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // With 0 for this hint QComboBox opens a list below the cell and respects maxVisibleItems,
        // which it ignores for a menu-like popup.
        if (hint == QStyle::SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TStutzenEnumCombo::TStutzenEnumCombo(QWidget* AParent, int AFixedDropDownWidth)
    : QComboBox(AParent), FFixedDropDownWidth(AFixedDropDownWidth)
{
    // Installed after the drop-down's own filter, so this one sees the typed keys first.
    view()->installEventFilter(this);
}

bool TStutzenEnumCombo::IsEntryVisible(int AIndex) const
{
    auto* list = qobject_cast<QListView*>(view());
    return AIndex >= 0 && AIndex < count() && !(list && list->isRowHidden(AIndex));
}

int TStutzenEnumCombo::VisibleCount() const
{
    int n = 0;
    for (int i = 0; i < count(); ++i)
        n += IsEntryVisible(i) ? 1 : 0;
    return n;
}

// Hides the entries that do not start with the text, ignoring case. Only the view's rows are
// hidden and the model stays whole, so an entry's index is the same with and without a filter. An
// empty text shows all entries again.
void TStutzenEnumCombo::SetFilter(const QString& AText)
{
    FFilter = AText;
    auto* list = qobject_cast<QListView*>(view());
    int first = -1;
    for (int i = 0; i < count(); ++i) {
        const bool shown = itemText(i).startsWith(AText, Qt::CaseInsensitive);
        if (list)
            list->setRowHidden(i, !shown);
        if (shown && first < 0)
            first = i;
    }
    // Enter in the drop-down takes the first entry that is left. The drop-down closes before it
    // hands its entry over, so an emptied filter leaves the entry where it is.
    if (first >= 0 && !AText.isEmpty())
        view()->setCurrentIndex(model()->index(first, modelColumn(), rootModelIndex()));
}

// Without a fixed width the list is 16 narrower than the combo box but never below 16: a width of
// 100 gives 84, and 20 gives 16.
int TStutzenEnumCombo::DropDownWidth() const { return FFixedDropDownWidth > 0 ? FFixedDropDownWidth : std::max(width() - 16, 16); }

void TStutzenEnumCombo::showPopup()
{
    // The base class comes first, as it selects the current entry in the list; the correction
    // below would be overwritten if it ran earlier.
    QComboBox::showPopup();
    // The drop-down starts on the editor's entry; a filtered one on the first entry left.
    if (!FFilter.isEmpty() && !IsEntryVisible(currentIndex()))
        for (int i = 0; i < count(); ++i)
            if (IsEntryVisible(i)) {
                view()->setCurrentIndex(model()->index(i, modelColumn(), rootModelIndex()));
                break;
            }
    QWidget* popup = view()->window();
    // If the list sits in no window of its own, resizing would hit the window that contains the
    // combo box.
    if (!popup || popup == window())
        return;
    popup->resize(DropDownWidth(), popup->height());
    // The drop-down is sizeable: a grip over its lower right corner, outside the layout, so
    // that the list keeps the whole height for its rows.
    if (!popup->findChild<QSizeGrip*>())
        new TCornerGrip(popup);
}

void TStutzenEnumCombo::hidePopup()
{
    QComboBox::hidePopup();
    // The filter lasts only while the drop-down is open, so the next opening offers all entries.
    if (!FFilter.isEmpty())
        SetFilter(QString());
}

// Handles a key as filter input and tells whether it was used up; false leaves it to the normal
// handling. With the entries "Auf", "Aus" and "Zu", typing "a" leaves two, "auf" leaves one, and
// an "x" after that is swallowed without changing the filter.
bool TStutzenEnumCombo::FilterKey(QKeyEvent* AEvent)
{
    // Shift and the keypad count as plain typing, whereas combinations with Ctrl, Alt or Meta are
    // not filter input.
    const Qt::KeyboardModifiers mods = AEvent->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods != Qt::NoModifier)
        return false;
    if (AEvent->key() == Qt::Key_Backspace) {
        if (FFilter.isEmpty())
            return false;
        SetFilter(FFilter.chopped(1));
    } else {
        const QString text = AEvent->text();
        // Enter, Escape and the arrow keys yield no printable text and so keep their usual effect.
        if (text.isEmpty() || !text.at(0).isPrint())
            return false;
        const QString wanted = FFilter + text;
        bool any = false;
        for (int i = 0; i < count() && !any; ++i)
            any = itemText(i).startsWith(wanted, Qt::CaseInsensitive);
        // A character no entry continues with is not taken into the filter.
        if (!any)
            return true;
        SetFilter(wanted);
    }
    // The drop-down shows what is left (and takes its height from the entries left).
    showPopup();
    return true;
}

void TStutzenEnumCombo::keyPressEvent(QKeyEvent* AEvent)
{
    // Serves the closed combo box; while the drop-down is open the keys arrive at its view and
    // take the way through eventFilter.
    if (FilterKey(AEvent))
        return;
    QComboBox::keyPressEvent(AEvent);
}

bool TStutzenEnumCombo::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == view() && AEvent->type() == QEvent::KeyPress && FilterKey(static_cast<QKeyEvent*>(AEvent)))
        return true;
    return QComboBox::eventFilter(AWatched, AEvent);
}

QSize TStutzenEnumItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.rheight() += cExtraHeight;
    return size;
}

void TStutzenEnumItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QColor background = option.palette.color(QPalette::Button);
    QColor text = option.palette.color(QPalette::WindowText);
    QFont font = option.font;
    // Colours and font stored with the entry replace the defaults; a role without a value leaves
    // the palette's or option's own. The selection comes last and overrides the entry's colours,
    // but not its font.
    if (const QVariant v = index.data(Qt::BackgroundRole); v.canConvert<QBrush>())
        background = v.value<QBrush>().color();
    if (const QVariant v = index.data(Qt::ForegroundRole); v.canConvert<QBrush>())
        text = v.value<QBrush>().color();
    if (const QVariant v = index.data(Qt::FontRole); v.canConvert<QFont>())
        font = v.value<QFont>();
    if (option.state.testFlag(QStyle::State_Selected)) {
        background = option.palette.color(QPalette::Highlight);
        text = option.palette.color(QPalette::HighlightedText);
    }
    painter->save();
    painter->fillRect(option.rect, background);
    const QRect area = option.rect.adjusted(3, 2, 0, -2);
    painter->setFont(font);
    painter->setPen(text);
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(font).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, area.width()));
    painter->restore();
}

// -- delegate -----------------------------------------------------------------------------------

TStutzenTreeDelegate::TStutzenTreeDelegate(TfrmK40StutzenList* AFrame) : QStyledItemDelegate(AFrame), FFrame(AFrame) {}

// NoHint closes the editor without moving on to a neighbouring cell.
void TStutzenTreeDelegate::CloseEditor(QWidget* AEditor)
{
    Q_EMIT closeEditor(AEditor, QAbstractItemDelegate::NoHint);
}

// There are three cases: section rows and placeholders with their caption, the indicator column
// drawn as a header, and the ordinary cells, which the base class paints after a possible change
// of colours.
void TStutzenTreeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    auto* model = FFrame->Model();
    const TStutzenTreeRow* row = model->Row(index);
    if (row && (row->IsSection || row->IsPlaceholder)) {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        if (row->IsSection) {
            // The model returns no background for section rows, so the grey is filled in here
            // before the caption is drawn.
            painter->fillRect(option.rect, QColor(210, 210, 210));
            opt.palette.setColor(QPalette::Text, opt.palette.color(QPalette::WindowText));
            opt.backgroundBrush = QBrush(QColor(210, 210, 210));
        }
        // Without the selected state these rows keep their look when they are selected.
        opt.state &= ~QStyle::State_Selected;
        QStyledItemDelegate::paint(painter, opt, index);
        return;
    }
    if (index.column() == 0) {
        // The indicator: the nozzle's number as a header section.
        k40::Tk40Stutzen* stutzen = FFrame->GetNodeStutzen(index);
        QStyleOptionHeader header;
        header.rect = option.rect;
        header.state = QStyle::State_Enabled | QStyle::State_Raised;
        header.textAlignment = Qt::AlignRight | Qt::AlignVCenter;
        header.text = stutzen ? stutzen->GetStutzenNrText() : QString();
        header.position = QStyleOptionHeader::Middle;
        header.palette = option.palette;
        QApplication::style()->drawControl(QStyle::CE_HeaderSection, &header, painter);
        painter->save();
        QFont font = option.font;
        // The number of the row with the current cell is bold. Both sides are compared in column
        // 0, so it does not matter which cell of the row is current.
        font.setBold(FFrame->TreeList()->currentIndex().isValid() &&
                     FFrame->TreeList()->currentIndex().siblingAtColumn(0) == index);
        painter->setFont(font);
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        painter->setPen(selected ? QColor(Qt::darkBlue) : option.palette.color(QPalette::WindowText));
        painter->drawText(option.rect.adjusted(4, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter, header.text);
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        painter->restore();
        return;
    }
    QStyleOptionViewItem opt = option;
    k40::Tk40Stutzen* stutzen = FFrame->GetNodeStutzen(index);
    const QModelIndex current = FFrame->TreeList()->currentIndex();
    // Only the column is compared, not the row: with the current cell in column 3 and two nozzles
    // selected, column 3 is highlighted in both rows.
    if (stutzen && stutzen->GetSelected() && current.isValid() && current.column() == index.column()) {
        // The focused column of a selected nozzle in the system highlight colours.
        const QPalette system = QApplication::palette();
        painter->fillRect(option.rect, system.color(QPalette::Highlight));
        opt.palette.setColor(QPalette::Highlight, system.color(QPalette::Highlight));
        opt.palette.setColor(QPalette::HighlightedText, system.color(QPalette::HighlightedText));
        opt.state |= QStyle::State_Selected;
    }
    QStyledItemDelegate::paint(painter, opt, index);
}

void TStutzenTreeDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    QPalette& p = option->palette;
    // The text colour is matched to the background actually used: the cell's own brush if it has
    // one, otherwise the palette's base colour.
    const QColor plain = option->backgroundBrush.style() != Qt::NoBrush ? option->backgroundBrush.color()
                                                                        : p.color(QPalette::Base);
    p.setColor(QPalette::Text, nlib::ReadableOn(plain, p.color(QPalette::Text)));
    // Active and inactive windows can have different highlight colours, so each group is matched
    // against its own.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, QPalette::HighlightedText,
                   nlib::ReadableOn(p.color(group, QPalette::Highlight), p.color(group, QPalette::HighlightedText)));
}

QWidget* TStutzenTreeDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // Stays false when the guarded call fails, so no editor opens in that case.
    bool allowed = false;
    nlib::GuardedCall([&] { allowed = FFrame->CanEditCell(index); });
    if (!allowed)
        return nullptr;
    const int column = index.column() - 1;
    nlib::TNLEnumSuperValue* choices = FFrame->PopupEnumSuperValue();
    switch (FFrame->ColumnEditor(column)) {
    case TStutzenEditor::erEnum:
    case TStutzenEditor::erArmatur:
    case TStutzenEditor::erSIValueMMLookup: {
        const TStutzenEditor kind = FFrame->ColumnEditor(column);
        QComboBox* combo = nullptr;
        // The lookup accepts typed values besides the listed ones and is therefore a plain
        // editable combo box; the other two kinds allow only listed entries and get the one with
        // the prefix filter.
        if (kind == TStutzenEditor::erSIValueMMLookup) {
            combo = new QComboBox(parent);
            combo->setEditable(true);
        } else
            combo = new TStutzenEnumCombo(parent, kind == TStutzenEditor::erArmatur ? 300 : 0);
        if (kind == TStutzenEditor::erEnum)
            combo->setItemDelegate(new TStutzenEnumItemDelegate(combo));
        combo->setMaxVisibleItems(kind == TStutzenEditor::erArmatur ? 16 : 12);
        auto* below = new TDropDownBelowStyle;
        // setStyle does not take ownership, so the style is made a child of the combo box and goes
        // with it.
        below->setParent(combo);
        combo->setStyle(below);
        if (choices) {
            // The entries are added in the order of the choices and none is left out, because
            // setEditorData uses a position in the choices directly as a combo box index.
            for (int32_t i = 0; i < choices->GetCount(); ++i) {
                nlib::TNLSVEnumItem* item = choices->GetItem(i);
                combo->addItem(item->GetName());
                if (kind == TStutzenEditor::erEnum) {
                    // The entries in the item's colours; the window colour becomes button face.
                    QColor bg = nlib::QColorOf(item->BGColor());
                    if (item->BGColor() == nlib::clWindow)
                        bg = combo->palette().color(QPalette::Button);
                    combo->setItemData(i, QBrush(bg), Qt::BackgroundRole);
                    combo->setItemData(i, QBrush(nlib::QColorOf(item->FontColor())), Qt::ForegroundRole);
                    combo->setItemData(i, StyledFont(combo->font(), item->FontStyles()), Qt::FontRole);
                }
            }
        }
        if (kind != TStutzenEditor::erSIValueMMLookup) {
            // activated comes only from a choice by the user, also when the same entry is picked
            // again. The value is applied before the editor closes, since the frame still reads it
            // from the combo box. CloseEditor emits a signal and is not const, hence the
            // const_cast.
            QObject::connect(combo, &QComboBox::activated, combo, [this, combo](int) {
                nlib::GuardedCall([&] { FFrame->EditValueChanged(combo); });
                const_cast<TStutzenTreeDelegate*>(this)->CloseEditor(combo);
            });
        } else if (combo->lineEdit())
            combo->lineEdit()->installEventFilter(FFrame);
        combo->installEventFilter(FFrame);
        return combo;
    }
    case TStutzenEditor::erSIValueMM: {
        auto* edit = new QLineEdit(parent);
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Escaping keeps characters such as a minus or a bracket literal inside the character
        // class, instead of forming a range or ending it. The validator limits which characters
        // can be typed, not their order, and accepts an empty text.
        QString chars = QRegularExpression::escape(FValidChars);
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[") + chars + QStringLiteral("]*")), edit));
        edit->installEventFilter(FFrame);
        return edit;
    }
    case TStutzenEditor::erText: {
        auto* edit = new QLineEdit(parent);
        edit->installEventFilter(FFrame);
        return edit;
    }
    case TStutzenEditor::None:
        break;
    }
    return nullptr;
}

void TStutzenTreeDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // Filling the editor must not look like a choice by the user, so the combo box's signals
        // are blocked meanwhile.
        const QSignalBlocker block(combo);
        // The entry of the nozzle's value, else the one of the cell's text.
        int found = -1;
        k40::Tk40Stutzen* stutzen = FFrame->GetNodeStutzen(index);
        nlib::TNLEnumSuperValue* choices = FFrame->PopupEnumSuperValue();
        // The value itself is looked up first, and the text only if there is no nozzle, no choice
        // list or no match. If the text is not found either, -1 leaves a fixed combo box without a
        // current entry.
        if (stutzen && choices)
            if (nlib::TNLSuperValue* value = stutzen->GetCellSuperValue(FFrame->ColumnKind(index.column() - 1)))
                found = choices->IndexOf(value);
        if (found < 0)
            found = combo->findText(text);
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(found);
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(text);
}

// Runs when the view commits an editor. Text fields and the lookup apply their input here, by
// handing the whole editor to the frame; the model's cell text is not written directly.
void TStutzenTreeDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    const int column = index.column() - 1;
    const TStutzenEditor kind = FFrame->ColumnEditor(column);
    // The choice combos applied their entry when it was picked.
    if (kind == TStutzenEditor::erEnum || kind == TStutzenEditor::erArmatur)
        return;
    // Text equal to the cell's is not applied, so opening and leaving an editor without typing
    // changes nothing. A cell showing "50" is passed on only once the editor holds something else.
    if (index.data(Qt::DisplayRole).toString() == (qobject_cast<QComboBox*>(editor) ? qobject_cast<QComboBox*>(editor)->currentText()
                                                                                   : qobject_cast<QLineEdit*>(editor)
                                                                                         ? qobject_cast<QLineEdit*>(editor)->text()
                                                                                         : QString()))
        return;
    nlib::GuardedCall([&] { FFrame->EditValueChanged(editor); });
}

} // namespace kp7
