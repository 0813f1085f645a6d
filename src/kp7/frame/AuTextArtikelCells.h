#pragma once

#include <QStyledItemDelegate>

class QTreeWidget;
class QTreeWidgetItem;

namespace k40 {
class TK40AusschrTextArtikel;
}

namespace kp7 {

/// The columns of the article lists.
enum TAuTextArtikelColumn { acNr = 0, acMenge = 1, acME = 2, acBeschreibung = 3, acArtikelNr = 4 };

/// The article lists' own cell drawing: the first column as a header section of the current
/// style, inset 4 pixels, with the row's position + 1, bold while the row is focused, navy for a
/// selected row and window text otherwise; the other cells as usual.
class TAuTextArtikelRowNumberDelegate : public QStyledItemDelegate {
public:
    explicit TAuTextArtikelRowNumberDelegate(QTreeWidget* tree);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QTreeWidget* m_tree;
};

/// A tree list with the five columns "Nr.", "Menge", "ME", "Beschreibung", "Artikel Nr." and
/// rows growing with their text.
void SetupAuTextArtikelList(QTreeWidget* ATree);
/// Writes the five cells of a row: the number, the quantity as "0.00", unit, designation and
/// article number; the row keeps the article as its data.
void SetAuTextArtikelRow(QTreeWidgetItem* AItem, int32_t ANr, double AMenge, k40::TK40AusschrTextArtikel* AArtikel);
/// The article a row stands for.
k40::TK40AusschrTextArtikel* AuTextArtikelOf(const QTreeWidgetItem* AItem);

} // namespace kp7
