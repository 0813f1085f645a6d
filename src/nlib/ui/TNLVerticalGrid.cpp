/*
 * Shows captions and values as a two-column tree whose rows can carry a button in the value cell.
 * Rows are created by the Add functions and go through Attach, which holds back top-level rows
 * while an update bracket is open; EndUpdate hands them to the view, then applies spanning,
 * expansion and column widths, which need the rows in place. Until then the grid owns the held
 * rows, and row lookups cover both lists, the view first. The delegate's painting and ButtonRect
 * compute the same button area separately and must stay in step.
 */
#include "nlib/ui/TNLVerticalGrid.h"

#include "nlib/ui/FixedPalette.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <functional>
#include <utility>

namespace nlib {

namespace {

constexpr int kButtonWidth = 20;

/// Paints a row's button at the right end of its value cell, leaving the text the rest.
class TGridDelegate : public QStyledItemDelegate {
public:
    explicit TGridDelegate(TNLVerticalGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        auto* row = static_cast<TNLGridRow*>(m_grid->itemFromIndex(index));
        if (!row || index.column() != 1 || !row->HasButton()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem textOption = option;
        // QRect's right edge is inclusive: in a cell ending at x 199 the text stops at 179 and the
        // button covers 180 to 199.
        textOption.rect.setRight(option.rect.right() - kButtonWidth);
        QStyledItemDelegate::paint(painter, textOption, index);
        const QRect button(option.rect.right() - kButtonWidth + 1, option.rect.top(), kButtonWidth,
                           option.rect.height());
        painter->save();
        painter->setPen(option.palette.color(QPalette::Mid));
        painter->setBrush(option.palette.button());
        // A one-pixel outline is drawn one pixel beyond the rectangle's size, so the rectangle
        // shrinks to keep it in the cell.
        painter->drawRect(button.adjusted(0, 0, -1, -1));
        const QIcon icon = m_grid->Image(row->ButtonImage());
        if (!icon.isNull()) {
            const int side = qMin(16, button.height() - 2);
            icon.paint(painter, QRect(button.center().x() - side / 2, button.center().y() - side / 2, side, side));
        }
        painter->restore();
    }

private:
    TNLVerticalGrid* m_grid;
};

void CollectRows(QTreeWidgetItem* item, QList<TNLGridRow*>& rows)
{
    for (int i = 0; i < item->childCount(); ++i) {
        rows << static_cast<TNLGridRow*>(item->child(i));
        CollectRows(item->child(i), rows);
    }
}

} // namespace

void TNLGridRow::ApplyStyle(int column, const TNLGridStyle* style)
{
    // Empty values remove the roles, so the cell falls back to the view's palette and font.
    if (!style) {
        setData(column, Qt::BackgroundRole, {});
        setData(column, Qt::ForegroundRole, {});
        setData(column, Qt::FontRole, {});
        return;
    }
    setData(column, Qt::BackgroundRole, style->Color.isValid() ? QVariant(QBrush(style->Color)) : QVariant());
    setData(column, Qt::ForegroundRole, style->TextColor.isValid() ? QVariant(QBrush(style->TextColor)) : QVariant());
    if (style->Bold) {
        // Only bold is set explicitly here; the delegate resolves the rest of the font from the
        // view.
        QFont f;
        f.setBold(true);
        setData(column, Qt::FontRole, f);
    } else {
        setData(column, Qt::FontRole, {});
    }
}

void TNLGridRow::SetHeaderStyle(const TNLGridStyle* style)
{
    // The pointer is kept and ApplyLayout reads Bold through it, so the style has to outlive the
    // row. The colours are copied into the cells now and do not follow later changes to the style.
    m_headerStyle = style;
    ApplyStyle(0, style);
    // A category row's caption spans the row: the value cell takes the header's look.
    if (m_kind == Category)
        ApplyStyle(1, style);
}

void TNLGridRow::SetContentStyle(const TNLGridStyle* style)
{
    m_contentStyle = style;
    ApplyStyle(1, style);
}

void TNLGridRow::SetImageIndex(int32_t index)
{
    m_imageIndex = index;
    // The icon is copied now, so the grid's images have to be set before its rows are given an
    // index.
    setIcon(0, m_grid ? m_grid->Image(index) : QIcon());
}

void TNLGridRow::SetExpanded(bool expanded)
{
    m_expanded = expanded;
    // A row outside the view, or inside an open bracket, only stores the state; EndUpdate applies
    // it.
    if (treeWidget() && !m_grid->IsUpdating())
        setExpanded(expanded);
}

void TNLGridRow::SetButton(int32_t imageIndex, int32_t tag)
{
    m_buttonImage = imageIndex;
    m_buttonTag = tag;
}

TNLGridRow* TNLGridRow::FindRow(const QString& caption) const
{
    for (int i = 0; i < childCount(); ++i)
        if (child(i)->text(0) == caption)
            return static_cast<TNLGridRow*>(child(i));
    return nullptr;
}

TNLVerticalGrid* TNLGridRow::Grid() const
{
    return m_grid;
}

TNLVerticalGrid::TNLVerticalGrid(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(2);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setExpandsOnDoubleClick(false);
    setItemDelegate(new TGridDelegate(this));
    header()->setStretchLastSection(true);
    // The rows' styles fix their colours (often only the text's); the grid gives the rest from
    // the same fixed light scheme, never from the desktop's colour theme.
    SetFixedPalette(this, QColor(0xF0, 0xF0, 0xF0), Qt::black);
    ApplyLayout();
}

TNLVerticalGrid::~TNLVerticalGrid()
{
    // Rows still held back belong to no view, so QTreeWidget would not delete them.
    qDeleteAll(m_pending);
}

void TNLVerticalGrid::BeginUpdate()
{
    if (m_updateCount++ == 0)
        setUpdatesEnabled(false);
}

void TNLVerticalGrid::EndUpdate()
{
    // An unmatched call returns here, so the count cannot go below zero; of nested brackets only
    // the last to close goes on.
    if (m_updateCount == 0 || --m_updateCount > 0)
        return;
    if (!m_pending.isEmpty()) {
        // The list is emptied before the hand-over, otherwise AllRows below would return these
        // rows twice and both sides would own them.
        const QList<QTreeWidgetItem*> rows = std::exchange(m_pending, {});
        addTopLevelItems(rows);
    }
    // Spanning and expanding need the view: they are applied once the rows are in it.
    for (TNLGridRow* row : AllRows()) {
        if (row->IsCategory() && !row->isFirstColumnSpanned())
            row->setFirstColumnSpanned(true);
        if (row->childCount() > 0 && row->isExpanded() != row->m_expanded)
            row->setExpanded(row->m_expanded);
    }
    setUpdatesEnabled(true);
    ApplyLayout();
}

void TNLVerticalGrid::ClearRows()
{
    qDeleteAll(std::exchange(m_pending, {}));
    clear();
}

TNLGridRow* TNLVerticalGrid::Row(int32_t index) const
{
    const int32_t inView = topLevelItemCount();
    if (index < inView)
        return static_cast<TNLGridRow*>(topLevelItem(index));
    // With 3 rows in the view and 2 held back, index 4 becomes index 1 of the held rows.
    index -= inView;
    return index < m_pending.size() ? static_cast<TNLGridRow*>(m_pending[index]) : nullptr;
}

TNLGridRow* TNLVerticalGrid::AddCategoryRow(TNLGridRow* parent, const QString& caption, int32_t imageIndex,
                                            const TNLGridStyle* headerStyle)
{
    auto* row = new TNLGridRow(TNLGridRow::Category, this);
    row->SetCaption(caption);
    row->SetHeaderStyle(headerStyle);
    row->SetImageIndex(imageIndex);
    Attach(parent, row);
    if (!IsUpdating())
        row->setFirstColumnSpanned(true);
    return row;
}

TNLGridRow* TNLVerticalGrid::AddEditorRow(TNLGridRow* parent, const QString& caption, const QString& value,
                                          const TNLGridStyle* headerStyle, const TNLGridStyle* contentStyle)
{
    auto* row = new TNLGridRow(TNLGridRow::Editor, this);
    row->SetCaption(caption);
    row->SetValue(value);
    row->SetHeaderStyle(headerStyle);
    row->SetContentStyle(contentStyle);
    Attach(parent, row);
    return row;
}

void TNLVerticalGrid::Attach(TNLGridRow* parent, TNLGridRow* row)
{
    // Only top-level rows are held back. A child joins its parent at once, and comes into the view
    // with it if the parent is still held.
    if (parent)
        parent->addChild(row);
    else if (IsUpdating())
        m_pending.append(row);
    else
        addTopLevelItem(row);
}

void TNLVerticalGrid::DeleteRow(TNLGridRow* row)
{
    // Does nothing for a row already in the view or under a parent; for a held row it keeps a
    // deleted pointer out of the list.
    m_pending.removeOne(row);
    delete row;
}

TNLGridRow* TNLVerticalGrid::FindRow(const QString& caption) const
{
    for (int i = 0; i < RowCount(); ++i)
        if (Row(i)->Caption() == caption)
            return Row(i);
    return nullptr;
}

QList<TNLGridRow*> TNLVerticalGrid::AllRows() const
{
    QList<TNLGridRow*> rows;
    CollectRows(invisibleRootItem(), rows);
    for (QTreeWidgetItem* item : m_pending) {
        rows << static_cast<TNLGridRow*>(item);
        CollectRows(item, rows);
    }
    return rows;
}

void TNLVerticalGrid::SetImages(const QList<QIcon>& images)
{
    m_images = images;
}

QIcon TNLVerticalGrid::Image(int32_t index) const
{
    return index >= 0 && index < m_images.size() ? m_images[index] : QIcon();
}

void TNLVerticalGrid::SetLayoutStyle(TNLGridLayoutStyle style)
{
    m_layoutStyle = style;
    ApplyLayout();
}

void TNLVerticalGrid::ApplyLayout()
{
    if (IsUpdating())
        return;
    header()->setSectionResizeMode(0, QHeaderView::Interactive);
    // Before the first layout the viewport may still be tiny, so at 100 pixels or less the
    // widget's own width stands in.
    const int available = viewport()->width() > 100 ? viewport()->width() : width();
    if (m_layoutStyle == TNLGridLayoutStyle::lsSingleRecordView) {
        setColumnWidth(0, qMax(80, available / 2));
        return;
    }
    // The header column takes the widest caption of an editor row (with its indentation and
    // image), up to two thirds of the width.
    const QFontMetrics fm(font());
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics fmBold(bold);
    int widest = 80;
    std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
        for (int i = 0; i < item->childCount(); ++i) {
            auto* row = static_cast<TNLGridRow*>(item->child(i));
            if (!row->IsCategory()) {
                const bool isBold = row->HeaderStyle() && row->HeaderStyle()->Bold;
                // At depth 1 with an indentation of 20, a caption 100 pixels wide needs 40 + 24 +
                // 100 + 8 = 172.
                const int w = (depth + 1) * indentation() + 24 +
                              (isBold ? fmBold : fm).horizontalAdvance(row->Caption()) + 8;
                widest = qMax(widest, w);
            }
            walk(row, depth + 1);
        }
    };
    walk(invisibleRootItem(), 0);
    // With 300 pixels available the column stops at 200; with 90 the cap would be 60, so 80
    // applies.
    setColumnWidth(0, qMin(widest, qMax(80, available * 2 / 3)));
}

void TNLVerticalGrid::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    ApplyLayout();
}

QRect TNLVerticalGrid::ButtonRect(TNLGridRow* row) const
{
    if (!row || !row->HasButton())
        return {};
    const QRect cell = visualItemRect(row);
    if (!cell.isValid())
        return {};
    const int right = columnViewportPosition(1) + columnWidth(1) - 1;
    return QRect(right - kButtonWidth + 1, cell.top(), kButtonWidth, cell.height());
}

void TNLVerticalGrid::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first so that the clicked row is already current when OnButtonClick
    // runs.
    QTreeWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    auto* row = static_cast<TNLGridRow*>(itemAt(event->position().toPoint()));
    if (row && row->HasButton() && ButtonRect(row).contains(event->position().toPoint()) && OnButtonClick)
        OnButtonClick(row, 0);
}

void TNLVerticalGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    // Also runs for a double click on empty space, so the handler cannot assume a row was hit.
    if (event->button() == Qt::LeftButton && OnDblClick)
        OnDblClick();
}

} // namespace nlib
