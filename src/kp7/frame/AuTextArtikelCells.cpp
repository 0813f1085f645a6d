/*
 * Sets up a tree as an article list, fills its rows and finds the article behind a row.
 * SetupAuTextArtikelList comes first: it creates the columns and installs the delegate that paints
 * the number column. SetAuTextArtikelRow stores a bare article pointer in the row, and
 * AuTextArtikelOf reads it back. The row does not own the article, so the article must live as
 * long as the pointer is used.
 */
#include "kp7/frame/AuTextArtikelCells.h"

#include "k40/ausschreibung/TK40AusschrTextArtikel.h"
#include "nlib/util/Format.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace kp7 {

namespace {
// A role of its own keeps the pointer apart from the cell's text; writing and reading must use the
// same role and column.
constexpr int kArtikelRole = Qt::UserRole + 1;
}

TAuTextArtikelRowNumberDelegate::TAuTextArtikelRowNumberDelegate(QTreeWidget* tree)
    : QStyledItemDelegate(tree), m_tree(tree)
{
}

void TAuTextArtikelRowNumberDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    if (index.column() != acNr) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    // The header section is inset by 4 pixels on both sides, so the strips beside it need a
    // background of their own.
    painter->fillRect(option.rect, m_tree->palette().color(QPalette::Window));
    QStyleOptionHeader header;
    header.initFrom(m_tree);
    header.rect = option.rect.adjusted(4, 0, -4, 0);
    header.section = 0;
    header.position = QStyleOptionHeader::OnlyOneSection;
    QStyle* style = m_tree->style();
    style->drawControl(QStyle::CE_HeaderSection, &header, painter, m_tree);
    // Comparing rows alone is enough in a flat list; below nested parents the same row number
    // would occur more than once.
    const bool focused = m_tree->currentIndex().row() == index.row() && m_tree->currentIndex().isValid();
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    QFont font = m_tree->font();
    font.setBold(focused);
    painter->setFont(font);
    painter->setPen(selected ? QColor(0, 0, 128) : m_tree->palette().color(QPalette::WindowText));
    // The number comes from the position, so row 0 shows 1 and the numbers stay gapless after
    // sorting or removal. The text that SetAuTextArtikelRow writes into this column is not what
    // gets painted.
    painter->drawText(header.rect, Qt::AlignCenter, QString::number(index.row() + 1));
    painter->restore();
}

void SetupAuTextArtikelList(QTreeWidget* ATree)
{
    ATree->setColumnCount(5);
    ATree->setHeaderLabels({u"Nr."_s, u"Menge"_s, u"ME"_s, u"Beschreibung"_s, u"Artikel Nr."_s});
    ATree->setRootIsDecorated(false);
    ATree->setIndentation(0);
    ATree->setUniformRowHeights(false);
    ATree->setWordWrap(true);
    ATree->setAllColumnsShowFocus(true);
    ATree->setColumnWidth(acNr, 40);
    ATree->setColumnWidth(acMenge, 70);
    ATree->setColumnWidth(acME, 50);
    ATree->setColumnWidth(acBeschreibung, 360);
    ATree->setColumnWidth(acArtikelNr, 160);
    ATree->header()->setStretchLastSection(false);
    // The description takes the width left by the other columns, so its 360 pixels do not last.
    // Stretching of the last section is off so that the article number keeps its width.
    ATree->header()->setSectionResizeMode(acBeschreibung, QHeaderView::Stretch);
    ATree->setItemDelegate(new TAuTextArtikelRowNumberDelegate(ATree));
}

void SetAuTextArtikelRow(QTreeWidgetItem* AItem, int32_t ANr, double AMenge, k40::TK40AusschrTextArtikel* AArtikel)
{
    AItem->setText(acNr, QString::number(ANr));
    AItem->setTextAlignment(acNr, Qt::AlignRight | Qt::AlignVCenter);
    AItem->setText(acMenge, nlib::FormatFloat(u"0.00", AMenge));
    AItem->setTextAlignment(acMenge, Qt::AlignRight | Qt::AlignVCenter);
    AItem->setText(acME, AArtikel->MengenEinheitText());
    AItem->setText(acBeschreibung, AArtikel->Bezeichnung());
    AItem->setText(acArtikelNr, AArtikel->ArtikelNr());
    // Stored as void*, so the cast in AuTextArtikelOf must name exactly this type.
    AItem->setData(acNr, kArtikelRole, QVariant::fromValue(static_cast<void*>(AArtikel)));
}

k40::TK40AusschrTextArtikel* AuTextArtikelOf(const QTreeWidgetItem* AItem)
{
    // A row that was never filled holds an empty variant, which converts to a null pointer.
    return AItem ? static_cast<k40::TK40AusschrTextArtikel*>(AItem->data(acNr, kArtikelRole).value<void*>()) : nullptr;
}

} // namespace kp7
