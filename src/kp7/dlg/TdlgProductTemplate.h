#pragma once

#include "nlib/ui/TNLCustomDialog.h"

#include <Qt>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace k40 {
class Tk40Modul;
class Tk40Project;
} // namespace k40

namespace kp7 {

/// "Produkt Vorlagen bearbeiten": renames, reorders and deletes the product templates. The data
/// is the product template file data (a TK40FileData whose project holds one module per
/// template, the template's name being the module's designation); every edit works on the
/// temporary copy and reaches the data only on OK.
class TdlgProductTemplate : public nlib::TNLCustomDialog {
public:
    enum { tlcName = 0, tlcBezeichnung = 1 };

    explicit TdlgProductTemplate(QWidget* owner = nullptr);
    ~TdlgProductTemplate() override;

    /// The project of the temporary copy; none outside Execute.
    k40::Tk40Project* Project() const;
    /// The template of a row (its index in the copy's project).
    k40::Tk40Modul* RowModul(int row) const;
    int FocusedRow() const;

    void LoadFromData() override;
    void updMain() override;
    void updButtons() override;

    // -- the form's handlers
    /// The key preview: Delete deletes, Control+Up / Control+Down move the focused template;
    /// ignored while a name is being edited. True when the key was taken.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void bDeleteClick();
    void bMoveUpClick();
    void bMoveDownClick();
    void cxTreeList1SelectionChanged();
    /// A name editor opens on the row: its designation is remembered, so that a refused name
    /// can give it back.
    void cxTreeList1Editing(int row);
    /// Every change of the name editor's text goes into the template's designation.
    void cxTreeList1Column1PropertiesEditValueChanged(int row, const QString& text);
    /// False for a name that another template already has (letter case ignored).
    bool cxTreeList1Column1PropertiesValidate(int row, const QString& text) const;
    /// The finished edit: a valid name is taken; a refused one restores the designation the
    /// template had when the editor opened. True when the name was taken.
    bool cxTreeList1Edited(int row, const QString& text);
    bool IsEditing() const { return m_editing; }
    void SetEditing(bool editing) { m_editing = editing; }

    QTreeWidget* cxTreeList1 = nullptr;
    QPushButton* bMoveUp = nullptr;
    QPushButton* bMoveDown = nullptr;
    QPushButton* bDelete = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* bClose = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillRows();
    void MoveFocused(int delta);

    QString m_designationBeforeEdit;
    bool m_editing = false;
};

} // namespace kp7
