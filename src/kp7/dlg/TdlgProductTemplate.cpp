/*
 * Shows the modules of a project copy as rows of a flat two-column tree and lets the user rename,
 * reorder and delete them. FillRows lists the modules in project order, and a deletion or a move
 * changes the project and the tree together, so that a row number serves as the module index. The
 * name delegate drives an edit through the dialog: the old designation is remembered, each
 * keystroke is written to the module, and the finished text is accepted or rolled back. A flag set
 * by the delegate keeps the shortcut keys off while an editor is open.
 */
#include "kp7/dlg/TdlgProductTemplate.h"

#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40Project.h"
#include "kp7/data/TK40FileData.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace kp7 {

namespace {

constexpr int kProductTemplateWidth = 900;
constexpr int kProductTemplateHeight = 343;

/// The name column's editor: every keystroke reaches the dialog, and the finished edit is
/// taken only when the dialog accepts the name. The designation column has no editor.
class ProductTemplateNameDelegate : public QStyledItemDelegate {
public:
    explicit ProductTemplateNameDelegate(TdlgProductTemplate* dialog)
        : QStyledItemDelegate(dialog), m_dialog(dialog)
    {
    }

    // Returning null for the designation column keeps it read-only, although the item's editable
    // flag covers both columns. The designation is remembered here, before the first keystroke can
    // overwrite it.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        if (index.column() != TdlgProductTemplate::tlcName)
            return nullptr;
        const int row = index.row();
        auto* editor = new QLineEdit(parent);
        editor->setObjectName(QStringLiteral("eName"));
        m_dialog->SetEditing(true);
        m_dialog->cxTreeList1Editing(row);
        QObject::connect(editor, &QLineEdit::textEdited, m_dialog, [dialog = m_dialog, row](const QString& text) {
            dialog->cxTreeList1Column1PropertiesEditValueChanged(row, text);
        });
        return editor;
    }

    // Runs when the editor goes away, whether the edit was committed or cancelled, so the flag set
    // in createEditor does not stay on and block the shortcuts.
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        m_dialog->SetEditing(false);
        QStyledItemDelegate::destroyEditor(editor, index);
    }

    // The cell is written only for an accepted name; for a refused duplicate the dialog has
    // already put the old text back. The cast holds because createEditor makes nothing but line
    // edits.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        const QString text = static_cast<QLineEdit*>(editor)->text();
        if (m_dialog->cxTreeList1Edited(index.row(), text))
            model->setData(index, text);
    }

private:
    TdlgProductTemplate* m_dialog;
};

} // namespace

TdlgProductTemplate::TdlgProductTemplate(QWidget* owner) : TNLCustomDialog(owner)
{
    setObjectName(QStringLiteral("dlgProductTemplate"));
    setWindowTitle(QStringLiteral("Produkt Vorlagen bearbeiten"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(kProductTemplateWidth, kProductTemplateHeight);

    auto* form = new QHBoxLayout(this);
    form->setContentsMargins(8, 8, 8, 8);
    form->setSpacing(8);

    cxTreeList1 = new QTreeWidget(this);
    cxTreeList1->setObjectName(QStringLiteral("cxTreeList1"));
    cxTreeList1->setColumnCount(2);
    cxTreeList1->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Bezeichnung")});
    cxTreeList1->setRootIsDecorated(false);
    cxTreeList1->setSortingEnabled(false);
    cxTreeList1->setAlternatingRowColors(false);
    cxTreeList1->setUniformRowHeights(true);
    cxTreeList1->setSelectionMode(QAbstractItemView::SingleSelection);
    cxTreeList1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::SelectedClicked);
    // Grid lines between the cells.
    cxTreeList1->setStyleSheet(QStringLiteral("QTreeView::item { border-right: 1px solid #d0d0d0; "
                                              "border-bottom: 1px solid #d0d0d0; }"
                                              "QTreeView::item:selected { background: #cce4f7; color: black; }"));
    cxTreeList1->header()->setStretchLastSection(true);
    cxTreeList1->setColumnWidth(tlcName, 360);
    // A view does not take ownership of its delegate; the dialog passed as parent frees it.
    cxTreeList1->setItemDelegate(new ProductTemplateNameDelegate(this));
    // The filter sees the tree's keys before the tree does, so Control+Up and Control+Down move
    // the template rather than the tree's own focus.
    cxTreeList1->installEventFilter(this);
    form->addWidget(cxTreeList1, 1);

    auto* side = new QVBoxLayout();
    bMoveUp = new QPushButton(QStringLiteral("Auf"), this);
    bMoveUp->setObjectName(QStringLiteral("bMoveUp"));
    bMoveUp->setToolTip(QStringLiteral("ausgewählte Vorlage nach oben verschieben"));
    bMoveDown = new QPushButton(QStringLiteral("Ab"), this);
    bMoveDown->setObjectName(QStringLiteral("bMoveDown"));
    bMoveDown->setToolTip(QStringLiteral("ausgewählte Vorlage nach unten verschieben"));
    bDelete = new QPushButton(QStringLiteral("Löschen"), this);
    bDelete->setObjectName(QStringLiteral("bDelete"));
    bDelete->setToolTip(QStringLiteral("ausgewählte Vorlage löschen"));
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    bClose = new QPushButton(QStringLiteral("Abbrechen"), this);
    bClose->setObjectName(QStringLiteral("bClose"));
    for (QPushButton* button : {bMoveUp, bMoveDown, bDelete, BitBtn1, bClose})
        button->setAutoDefault(false);
    side->addWidget(bMoveUp);
    side->addWidget(bMoveDown);
    side->addSpacing(12);
    side->addWidget(bDelete);
    side->addStretch(1);
    side->addWidget(BitBtn1);
    side->addWidget(bClose);
    form->addLayout(side);

    QObject::connect(bMoveUp, &QPushButton::clicked, this, [this] { bMoveUpClick(); });
    QObject::connect(bMoveDown, &QPushButton::clicked, this, [this] { bMoveDownClick(); });
    QObject::connect(bDelete, &QPushButton::clicked, this, [this] { bDeleteClick(); });
    QObject::connect(BitBtn1, &QPushButton::clicked, this, [this] { SetModalResult(nlib::mrOk); });
    QObject::connect(bClose, &QPushButton::clicked, this, [this] { SetModalResult(nlib::mrAbort); });
    QObject::connect(cxTreeList1, &QTreeWidget::currentItemChanged, this, [this] { cxTreeList1SelectionChanged(); });
}

TdlgProductTemplate::~TdlgProductTemplate() = default;

// Null when there is no temporary copy or it is of another class, so each user of the result tests
// it first.
k40::Tk40Project* TdlgProductTemplate::Project() const
{
    auto* copy = dynamic_cast<TK40FileData*>(TempData());
    return copy ? copy->K40Project() : nullptr;
}

k40::Tk40Modul* TdlgProductTemplate::RowModul(int row) const
{
    k40::Tk40Project* project = Project();
    if (!project || row < 0 || row >= project->GetCount())
        return nullptr;
    return project->GetModul(row);
}

int TdlgProductTemplate::FocusedRow() const
{
    QTreeWidgetItem* item = cxTreeList1->currentItem();
    return item ? cxTreeList1->indexOfTopLevelItem(item) : -1;
}

void TdlgProductTemplate::LoadFromData()
{
    TNLCustomDialog::LoadFromData();
    FillRows();
}

// The columns cross over: the name column shows the module's Bezeichnung, which is what an edit
// changes, and the Bezeichnung column shows its GetName. Without a project the tree stays empty.
// Blocking the signals keeps currentItemChanged from updating the buttons while the rows are
// incomplete.
void TdlgProductTemplate::FillRows()
{
    const QSignalBlocker blocker(cxTreeList1);
    cxTreeList1->setUpdatesEnabled(false);
    cxTreeList1->clear();
    if (k40::Tk40Project* project = Project()) {
        for (int i = 0; i < project->GetCount(); ++i) {
            k40::Tk40Modul* modul = project->GetModul(i);
            auto* item = new QTreeWidgetItem(cxTreeList1);
            item->setText(tlcName, modul->Bezeichnung());
            item->setText(tlcBezeichnung, modul->GetName());
            item->setBackground(tlcBezeichnung, QColor(240, 240, 240));
            item->setFlags(item->flags() | Qt::ItemIsEditable);
        }
    }
    cxTreeList1->setUpdatesEnabled(true);
}

// Without a parent the position is left as it is. Example: for a main window centred on (500, 400)
// and a dialog of 900 x 343, rect().center() is (449, 171), so the dialog moves to (51, 229).
void TdlgProductTemplate::showEvent(QShowEvent* event)
{
    // Centred on the main form.
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr)
        move(main->geometry().center() - rect().center());
    TNLCustomDialog::showEvent(event);
}

void TdlgProductTemplate::updMain()
{
    TNLCustomDialog::updMain();
    cxTreeList1->setFocus();
}

// Works from the tree alone. Of three rows, row 0 can only move down, row 2 only up and row 1 both
// ways; without a current row (-1) all three buttons are off.
void TdlgProductTemplate::updButtons()
{
    const int row = FocusedRow();
    const int count = cxTreeList1->topLevelItemCount();
    bDelete->setEnabled(row >= 0);
    bMoveUp->setEnabled(row > 0);
    bMoveDown->setEnabled(row >= 0 && row < count - 1);
}

bool TdlgProductTemplate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cxTreeList1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (FormKeyDown(key->key(), key->modifiers()))
            return true;
    }
    return TNLCustomDialog::eventFilter(watched, event);
}

bool TdlgProductTemplate::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Keys that the line edit ignores travel up to the tree and would reach this handler, so an
    // open editor switches it off.
    if (m_editing)
        return false;
    // The mask drops the other modifiers, such as the keypad one, so the keypad's Delete and arrow
    // keys match too.
    const Qt::KeyboardModifiers mods = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key == Qt::Key_Delete && mods == Qt::NoModifier) {
        bDeleteClick();
        return true;
    }
    if (key == Qt::Key_Up && mods == Qt::ControlModifier) {
        bMoveUpClick();
        return true;
    }
    if (key == Qt::Key_Down && mods == Qt::ControlModifier) {
        bMoveDownClick();
        return true;
    }
    return false;
}

// The Delete key comes here without passing through the button, so the row is checked again.
// takeTopLevelItem only detaches the item and hands over its ownership, hence the delete.
void TdlgProductTemplate::bDeleteClick()
{
    const int row = FocusedRow();
    k40::Tk40Project* project = Project();
    if (row < 0 || !project)
        return;
    project->Delete(row);
    delete cxTreeList1->takeTopLevelItem(row);
    cxTreeList1->setFocus();
    Upd(&TdlgProductTemplate::updButtons);
}

// The row is tested as well as the target, since no current row with a delta of +1 gives -1 + 1 =
// 0, which looks like a valid target. Taking a row out and inserting it at the target equals the
// project's Exchange only for neighbours, so delta must stay -1 or +1. Example: row 2 moved up
// exchanges modules 2 and 1 and reinserts the item at 1.
void TdlgProductTemplate::MoveFocused(int delta)
{
    const int row = FocusedRow();
    const int target = row + delta;
    k40::Tk40Project* project = Project();
    if (row < 0 || !project || target < 0 || target >= cxTreeList1->topLevelItemCount())
        return;
    project->Exchange(row, target);
    {
        // Taking the item out changes the current row; with the signals blocked the buttons are
        // updated once, by the call below, when the item is current again.
        const QSignalBlocker blocker(cxTreeList1);
        QTreeWidgetItem* item = cxTreeList1->takeTopLevelItem(row);
        cxTreeList1->insertTopLevelItem(target, item);
        cxTreeList1->setCurrentItem(item);
    }
    cxTreeList1->setFocus();
    Upd(&TdlgProductTemplate::updButtons);
}

void TdlgProductTemplate::bMoveUpClick() { MoveFocused(-1); }

void TdlgProductTemplate::bMoveDownClick() { MoveFocused(+1); }

void TdlgProductTemplate::cxTreeList1SelectionChanged() { Upd(&TdlgProductTemplate::updButtons); }

void TdlgProductTemplate::cxTreeList1Editing(int row)
{
    k40::Tk40Modul* modul = RowModul(row);
    m_designationBeforeEdit = modul ? modul->Bezeichnung() : QString();
}

void TdlgProductTemplate::cxTreeList1Column1PropertiesEditValueChanged(int row, const QString& text)
{
    if (k40::Tk40Modul* modul = RowModul(row))
        modul->SetBezeichnung(text);
}

// The row itself is skipped, because the keystrokes have already stored this very text in its
// module. With templates "Alpha" and "Beta", renaming the second to "ALPHA" is refused, to "beta"
// accepted.
bool TdlgProductTemplate::cxTreeList1Column1PropertiesValidate(int row, const QString& text) const
{
    k40::Tk40Project* project = Project();
    if (!project)
        return false;
    for (int i = 0; i < project->GetCount(); ++i)
        if (i != row && project->GetModul(i)->Bezeichnung().compare(text, Qt::CaseInsensitive) == 0)
            return false;
    return true;
}

bool TdlgProductTemplate::cxTreeList1Edited(int row, const QString& text)
{
    k40::Tk40Modul* modul = RowModul(row);
    if (!modul)
        return false;
    if (!cxTreeList1Column1PropertiesValidate(row, text)) {
        // The keystrokes already went into the designation: a refused name gives back the one
        // the template had, so no duplicate stays behind.
        modul->SetBezeichnung(m_designationBeforeEdit);
        if (QTreeWidgetItem* item = cxTreeList1->topLevelItem(row))
            item->setText(tlcName, m_designationBeforeEdit);
        return false;
    }
    modul->SetBezeichnung(text);
    return true;
}

} // namespace kp7
