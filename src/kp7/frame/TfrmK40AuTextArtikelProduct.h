#pragma once

#include "nlib/ui/TNLCustomFrame.h"

#include <QColor>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace nlib {
class TNLCustomObject;
}

namespace k40 {
class Ik40Product;
class TK40AusschrTextArtikel;
class TK40AusschrTextArtikelGrp;
class TK40AusschrTextArtikelList;
class TK40AusschreibungstextGrp;
} // namespace k40

namespace kp7 {

/// The article list of one module: the generated articles with the accessory switches and the
/// accessories' amounts, the number of identical products, and the user's extra articles with
/// their editors. Every edit ends in a change bracket of the edited object, so the document
/// knows it changed.
class TfrmK40AuTextArtikelProduct : public nlib::TNLCustomFrame {
public:
    /// The cell styles: editable cells and read-only cells.
    static QColor sContentColor() { return Qt::white; }
    static QColor sReadOnlyColor() { return QColor(238, 238, 238); }

    explicit TfrmK40AuTextArtikelProduct(QWidget* owner = nullptr, const QString& name = {});
    ~TfrmK40AuTextArtikelProduct() override;

    /// Takes only a tender-text group; anything else counts as none.
    void SetData(nlib::TObject* data) override;
    void updMain() override;

    k40::TK40AusschreibungstextGrp* AusschreibungstextGrp() const { return FGrp; }
    /// The group's article group, brought up to date; none without group.
    k40::TK40AusschrTextArtikelGrp* ArtikelGrp() const;
    k40::TK40AusschrTextArtikelList* AutoArtikelList() const;
    k40::TK40AusschrTextArtikelList* ExtraArtikelList() const;
    k40::Ik40Product* Product() const;
    int32_t Anzahl() const { return FAnzahl; }

    void updZubehoer();
    void updAutoList();
    void updExtraList();
    void updAutoRows();
    void updExtraRows();
    void updNone() {}

    /// An accessory box's tick.
    void ZubehoerChange(QCheckBox* ABox);
    void eAnzahlPropertiesChange(int AValue);
    /// The edit of a cell of a row: the text as typed (an empty one for a cleared cell).
    void colAutoMengePropertiesEditValueChanged(int ARow, const QString& AValue);
    void colExtraMengePropertiesEditValueChanged(int ARow, const QString& AValue);
    void colExtraMEPropertiesEditValueChanged(int ARow, const QString& AValue);
    void colExtraBeschreibungPropertiesEditValueChanged(int ARow, const QString& AValue);
    void colExtraArtikelNrPropertiesEditValueChanged(int ARow, const QString& AValue);
    void bAddClick();
    void bDeleteClick();
    void bMoveUpClick();
    void bMoveDownClick();

    QGroupBox* gbAutoArtikel = nullptr;
    QTreeWidget* tlAutoArtikelList = nullptr;
    QGroupBox* gbZubehoer = nullptr;
    QGroupBox* gbGesamt = nullptr;
    QSpinBox* eAnzahl = nullptr;
    QGroupBox* gbExtraArtikel = nullptr;
    QTreeWidget* tlExtraArtikelList = nullptr;
    QPushButton* bAdd = nullptr;
    QPushButton* bDelete = nullptr;
    QPushButton* bMoveUp = nullptr;
    QPushButton* bMoveDown = nullptr;

private:
    void FillRows(QTreeWidget* ATree, k40::TK40AusschrTextArtikelList* AList, bool AAuto, bool ARefill);
    void ItemChanged(QTreeWidget* ATree, QTreeWidgetItem* AItem, int AColumn);
    void FocusRow(QTreeWidget* ATree, int ARow);
    /// The extra article of a row; none outside the list.
    k40::TK40AusschrTextArtikel* ExtraArtikel(int ARow) const;
    /// The accessories and the generated articles take changes only outside an update bracket.
    bool Active() const { return ArtikelGrp() && !IsUpdating(); }
    /// The extra articles' editors take every edit but the view's own fills.
    bool EditActive() const { return ArtikelGrp() && !FFilling; }

    k40::TK40AusschreibungstextGrp* FGrp = nullptr;
    int32_t FAnzahl = 0;
    bool FFilling = false;
};

} // namespace kp7
