/*
 * Connects model values to Qt widgets: enumerations to a combo box, radio buttons or a tree list,
 * and a single value with an optional automatic mode to a number edit. DoUpdateViewList and
 * DoUpdateView write the model into the widget; user input enters through a change handler that
 * ignores signals while the view is being filled, and DoUpdateModel takes the widget's state to
 * the model. The free functions need no binding: they copy an item's state to one control or
 * mirror a node tree in a tree widget. Tree nodes hold unowned model pointers in their user data.
 */
#include "nlib/ui/TNLcxSVMVC.h"

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLEnumSuperValue.h"
#include "nlib/core/TNLSVEnumItem.h"
#include "nlib/core/TNLSuperValue.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5StrUtils.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>

namespace nlib {

// Converts a colour with red in the lowest byte: 0x00FF8000 becomes red 0, green 128, blue 255.
// The two window colours follow the application palette, and other values with a top byte of 0xFF
// give an invalid colour, on which the callers here leave the control's or cell's colour alone.
QColor QColorOf(TColor color)
{
    const auto v = uint32_t(int32_t(color));
    if (color == clWindow)
        return QApplication::palette().color(QPalette::Base);
    if (color == clWindowText)
        return QApplication::palette().color(QPalette::Text);
    if (v >= 0xFF000000u)
        return {};
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

namespace {

void ApplyFontStyles(QFont& font, TFontStyles styles)
{
    font.setBold(styles.Contains(TFontStyle::fsBold));
    font.setItalic(styles.Contains(TFontStyle::fsItalic));
    font.setUnderline(styles.Contains(TFontStyle::fsUnderline));
    font.setStrikeOut(styles.Contains(TFontStyle::fsStrikeOut));
}

void ApplyFontColor(QWidget* w, TColor color)
{
    const QColor c = QColorOf(color);
    if (!c.isValid())
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

// Breaks the text into lines that fit the width (a word longer than the width stands alone).
QString SVMVCWrapText(const QString& text, const QFontMetrics& fm, int width)
{
    // With room for ten equal-width characters, "alpha beta gamma" becomes "alpha beta" and
    // "gamma".
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ')) {
        const QString candidate = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && fm.horizontalAdvance(candidate) > width) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
    }
    lines << line;
    return lines.join(u'\n');
}

// Shows the item's colours and font style in cells that are not selected.
class TItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->state & QStyle::State_Selected)
            return;
        // Only column 0 holds the item pointer, so the other cells of the row read it from there.
        // It is read again for each unselected cell drawn and has to stay valid while the node
        // exists.
        auto* item = reinterpret_cast<TNLSVEnumItem*>(index.siblingAtColumn(0).data(Qt::UserRole).value<quintptr>());
        if (!item)
            return;
        const QColor bg = QColorOf(item->BGColor());
        if (bg.isValid())
            option->backgroundBrush = bg;
        const QColor fg = QColorOf(item->FontColor());
        if (fg.isValid())
            option->palette.setColor(QPalette::Text, fg);
        ApplyFontStyles(option->font, item->FontStyles());
    }
};

} // namespace

// -- TNLSpinEdit

namespace {
/// The leading number of a mask ("0.00" of "0.00 m³/h").
QString NumberMaskPart(const QString& mask)
{
    int n = 0;
    while (n < mask.size() && QStringView(u"0#.,").contains(mask[n]))
        ++n;
    return n > 0 ? mask.left(n) : QStringLiteral("0");
}
} // namespace

TNLSpinEdit::TNLSpinEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, Guarded([this] {
        // editingFinished comes on Return and again on losing the focus. The flag is cleared
        // before the callback so that a dialog opened there, which takes the focus, does not
        // report the same edit twice.
        if (isModified() && OnEditValueChanged) {
            setModified(false);
            OnEditValueChanged();
        }
    }));
}

TValue TNLSpinEdit::EditValue() const
{
    const QString t = text().trimmed();
    if (t.isEmpty())
        return {};
    const QLocale locale;
    const bool ranged = m_min <= m_max;
    bool ok = false;
    const qlonglong n = locale.toLongLong(t, &ok);
    if (ok) {
        if (!ranged)
            return TValue::From<int64_t>(int64_t(n));
        return TValue::From<int64_t>(int64_t(std::clamp(double(n), m_min, m_max)));
    }
    double d = locale.toDouble(t, &ok);
    // The own masks write the program's decimal separator, which the user's locale may not use.
    if (!ok)
        ok = TryStrToFloat(t, d);
    if (!ok)
        d = QLocale::c().toDouble(t, &ok);
    if (!ok)
        throw EConvertError(QStringLiteral("\"%1\" ist kein gültiger Zahlenwert").arg(t));
    if (ranged)
        d = std::clamp(d, m_min, m_max);
    return TValue::From<double>(d);
}

void TNLSpinEdit::SetFloatFormats(const QString& displayMask, const QString& editMask)
{
    m_floatDisplayMask = displayMask;
    m_floatEditMask = editMask;
    Show();
}

void TNLSpinEdit::SetRange(double min, double max)
{
    m_min = min;
    m_max = max;
}

void TNLSpinEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Getting the focus swaps the display text for the edit text, but typed text not yet taken
    // over is kept, since Show would replace it.
    if (!isModified())
        Show();
    // The limit comes after Show and only while editing; a display text with a unit may be longer
    // and would be cut.
    if (m_maxInputLength > 0)
        setMaxLength(m_maxInputLength);
}

void TNLSpinEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Lifts the limit, back to QLineEdit's default, before Show writes the display text.
    setMaxLength(32767);
    if (!isModified())
        Show();
}

void TNLSpinEdit::SetEditValue(const TValue& value)
{
    m_value = value;
    Show();
}

void TNLSpinEdit::SetDisplayFormat(const QString& format)
{
    m_displayFormat = format;
    Show();
}

// Writes the stored value as text, dropping anything typed. The float mask for the current focus
// state wins, then the display format, then a plain number. With the format "0.00 bar" the mask is
// used whole without the focus and cut to "0.00" with it.
void TNLSpinEdit::Show()
{
    QString t;
    if (!m_value.IsEmpty()) {
        const bool isFloat = m_value.Kind() == TTypeKind::tkFloat;
        const double number = isFloat ? m_value.AsFloat() : double(m_value.AsOrdinal());
        const QString& mask = hasFocus() ? m_floatEditMask : m_floatDisplayMask;
        if (!mask.isEmpty())
            t = FormatFloat(mask, number);
        // A display format without "%" is a number mask ("0 bar"); while editing the number
        // stands alone, so that the text reads back.
        else if (!m_displayFormat.isEmpty() && !m_displayFormat.contains(u'%'))
            t = FormatFloat(hasFocus() ? NumberMaskPart(m_displayFormat) : m_displayFormat, number);
        else if (!m_displayFormat.isEmpty())
            t = isFloat ? Format(m_displayFormat, {m_value.AsFloat()}) : Format(m_displayFormat, {(long long)m_value.AsOrdinal()});
        else
            t = isFloat ? QLocale().toString(m_value.AsFloat(), 'g', 15) : QString::number(m_value.AsOrdinal());
    }
    setText(t);
    setModified(false);
}

// -- combo box

TNLcxComboBoxSVMVC::TNLcxComboBoxSVMVC(QComboBox* comboBox) : m_comboBox(comboBox)
{
    // With m_context as receiver the connection ends when that object goes, even if the combo box
    // lives on.
    QObject::connect(comboBox, &QComboBox::currentIndexChanged, &m_context, Guarded([this] { ComboBoxEditValueChanged(); }));
}

void TNLcxComboBoxSVMVC::ComboBoxEditValueChanged()
{
    // Clearing and filling the list also emits currentIndexChanged, which must not reach the model
    // as a choice.
    if (IsFillingView())
        return;
    UpdateModelGuarded();
}

void TNLcxComboBoxSVMVC::DoUpdateModel() { SetItemIndex(m_comboBox->currentIndex()); }

void TNLcxComboBoxSVMVC::DoUpdateView()
{
    if (EnumSuperValue() && EnumSuperValue()->Visible())
        m_comboBox->setCurrentIndex(GetItemIndex());
}

void TNLcxComboBoxSVMVC::DoUpdateViewList()
{
    m_comboBox->setUpdatesEnabled(false);
    m_comboBox->clear();
    // Entries go in without gaps, so the combo box index is the item index that SetItemIndex and
    // GetItemIndex use.
    if (TNLEnumSuperValue* e = EnumSuperValue())
        for (int32_t i = 0; i < e->GetCount(); ++i)
            m_comboBox->addItem(e->GetItem(i)->Name());
    m_comboBox->setUpdatesEnabled(true);
}

// -- radio buttons in a group box

TNLcxRadioButtonGroupBoxSVMVC::TNLcxRadioButtonGroupBoxSVMVC(QGroupBox* groupBox) : m_groupBox(groupBox) {}

// The buttons are collected from the box on each call instead of being kept in a list; their order
// as children is the item order.
QList<QAbstractButton*> TNLcxRadioButtonGroupBoxSVMVC::Buttons() const
{
    QList<QAbstractButton*> result;
    for (QObject* child : m_groupBox->children())
        if (auto* b = qobject_cast<QRadioButton*>(child))
            result.append(b);
    return result;
}

void TNLcxRadioButtonGroupBoxSVMVC::DoUpdateViewList()
{
    QList<QAbstractButton*> buttons = Buttons();
    TNLEnumSuperValue* e = EnumSuperValue();
    if (!e) {
        while (!buttons.isEmpty())
            delete buttons.takeLast();
        return;
    }
    if (!e->Visible()) {
        m_groupBox->hide();
        return;
    }
    m_groupBox->show();
    m_groupBox->setTitle(e->Caption());
    int y = 32;
    const int w = m_groupBox->width() - 16;
    const int count = e->GetCount();
    for (int i = 0; i < count; ++i) {
        QAbstractButton* b;
        if (i < buttons.size()) {
            b = buttons[i];
        } else {
            b = new QRadioButton(m_groupBox);
            QObject::connect(b, &QAbstractButton::clicked, &m_context, Guarded([this, b] { RadioButtonClick(b); }));
            b->show();
            buttons.append(b);
        }
        TNLSVEnumItem* item = e->GetItem(i);
        ApplyFontColor(b, item->FontColor());
        QFont font = b->font();
        ApplyFontStyles(font, item->FontStyles());
        b->setFont(font);
        b->setProperty("Tag", i);
        // The caption wraps within the width beside the indicator.
        const int indicator = b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
                              b->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
        // In a box 200 wide, w is 184; with 20 for indicator and spacing the text wraps at 164.
        // The lower bound keeps the width positive in a very narrow box.
        b->setText(SVMVCWrapText(item->Name(), QFontMetrics(font), std::max(1, w - indicator)));
        // Measured after font and text are set, as the wrapped lines decide the height. With a
        // height of 20 and a gap of 4 the buttons start at 32, 56 and 80.
        const int h = b->sizeHint().height();
        b->setGeometry(8, y, w, h);
        y += h + m_rowGap;
    }
    while (buttons.size() > count)
        delete buttons.takeLast();
}

// Connected to clicked, which setChecked does not emit, so DoUpdateView cannot trigger it.
void TNLcxRadioButtonGroupBoxSVMVC::RadioButtonClick(QAbstractButton* sender)
{
    if (IsFillingView() || !qobject_cast<QRadioButton*>(sender))
        return;
    m_radioButtonTag = sender->property("Tag").toInt();
    UpdateModelGuarded();
}

void TNLcxRadioButtonGroupBoxSVMVC::DoUpdateModel() { SetItemIndex(m_radioButtonTag); }

void TNLcxRadioButtonGroupBoxSVMVC::DoUpdateView()
{
    if (!EnumSuperValue() || !EnumSuperValue()->Visible())
        return;
    const int i = GetItemIndex();
    const QList<QAbstractButton*> buttons = Buttons();
    if (i >= 0 && i < buttons.size())
        buttons[i]->setChecked(true);
}

// -- tree list

TNLcxTreeListSVMVC::TNLcxTreeListSVMVC(QTreeWidget* treeList) : m_treeList(treeList)
{
    // The view does not take ownership of a delegate, so the tree is made its parent.
    treeList->setItemDelegate(new TItemDelegate(treeList));
    QObject::connect(treeList, &QTreeWidget::currentItemChanged, &m_context, Guarded([this] { TreeListSelectionChanged(); }));
}

TNLSVEnumItem* TNLcxTreeListSVMVC::ItemOf(const QTreeWidgetItem* node)
{
    return node ? reinterpret_cast<TNLSVEnumItem*>(node->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

void TNLcxTreeListSVMVC::DoUpdateViewList()
{
    m_treeList->setUpdatesEnabled(false);
    m_treeList->clear();
    if (TNLEnumSuperValue* e = EnumSuperValue()) {
        for (int32_t i = 0; i < e->GetCount(); ++i) {
            TNLSVEnumItem* item = e->GetItem(i);
            auto* node = new QTreeWidgetItem(m_treeList);
            node->setData(0, Qt::UserRole, QVariant::fromValue(quintptr(item)));
            QString text = item->Name();
            // A name such as "Pump;12;bar" fills three columns; parts beyond the column count are
            // left out.
            for (int col = 0; !text.isEmpty() && col < m_treeList->columnCount(); ++col)
                node->setText(col, CutFirst(text, u';'));
        }
    }
    m_treeList->setUpdatesEnabled(true);
}

void TNLcxTreeListSVMVC::TreeListSelectionChanged()
{
    if (IsFillingView())
        return;
    UpdateModelGuarded();
}

void TNLcxTreeListSVMVC::DoUpdateModel()
{
    // Items are top-level nodes in model order, so the node's position is the item index; -1 means
    // no selection.
    QTreeWidgetItem* node = m_treeList->currentItem();
    SetItemIndex(node ? m_treeList->indexOfTopLevelItem(node) : -1);
}

void TNLcxTreeListSVMVC::DoUpdateView()
{
    if (!EnumSuperValue() || !EnumSuperValue()->Visible())
        return;
    const int i = GetItemIndex();
    if (i < 0 || i >= m_treeList->topLevelItemCount()) {
        m_treeList->setCurrentItem(nullptr);
    } else {
        m_treeList->setCurrentItem(m_treeList->topLevelItem(i));
        m_treeList->scrollToItem(m_treeList->currentItem());
    }
    // The delegate reads colours and styles while painting, so they can change without any node
    // changing; the repaint picks them up.
    m_treeList->viewport()->update();
}

// -- spin edit

TNLcxSpinEditSVMVC::TNLcxSpinEditSVMVC(TNLSpinEdit* spinEdit, QCheckBox* autoCheckBox)
    : m_spinEdit(spinEdit), m_autoCheckBox(autoCheckBox)
{
    spinEdit->OnEditValueChanged = [this] { EditValueChanged(m_spinEdit); };
    if (autoCheckBox)
        QObject::connect(autoCheckBox, &QCheckBox::toggled, &m_context, Guarded([this] { EditValueChanged(m_autoCheckBox); }));
}

// Serves both widgets. The edit's text goes the DoUpdateModel way, while the check box sets only
// the automatic mode, in its own update bracket. Signals raised by a running update are ignored,
// since setChecked in DoUpdateView emits toggled.
void TNLcxSpinEditSVMVC::EditValueChanged(QObject* sender)
{
    if (SuperValueHandler().IsUpdating() || IsUpdatingView())
        return;
    if (sender == m_spinEdit) {
        UpdateModelGuarded();
        return;
    }
    if (sender != m_autoCheckBox || !SuperValue())
        return;
    try {
        SuperValue()->BeginUpdate();
        // The inner handler closes the bracket before the error is reported; the outer ones report
        // it and call UpdateView to set the check box back to the model's mode.
        try {
            SuperValue()->SetAutoMode(m_autoCheckBox->isChecked());
        } catch (...) {
            TNLSuperValue::EndUpdate();
            throw;
        }
        TNLSuperValue::EndUpdate();
    } catch (const Exception& e) {
        HandleApplicationException(e);
        UpdateView();
    } catch (const std::exception& e) {
        HandleApplicationException(Exception(QString::fromUtf8(e.what())));
        UpdateView();
    }
}

void TNLcxSpinEditSVMVC::DoUpdateModel()
{
    if (SuperValue())
        SuperValue()->SetValue(m_spinEdit->EditValue());
}

void TNLcxSpinEditSVMVC::DoUpdateView()
{
    if (!m_spinEdit)
        return;
    TNLSuperValue* v = SuperValue();
    if (!v) {
        m_spinEdit->hide();
        if (m_autoCheckBox)
            m_autoCheckBox->hide();
        return;
    }
    if (v->Visible()) {
        m_spinEdit->show();
        m_spinEdit->setEnabled(v->Enabled());
        m_spinEdit->SetDisplayFormat(v->DisplayFormat());
        m_spinEdit->SetEditValue(v->Value());
    } else {
        m_spinEdit->hide();
    }
    if (m_autoCheckBox) {
        // isHidden tells whether the edit itself is hidden; isVisible would also be false while a
        // parent window is not shown.
        m_autoCheckBox->setVisible(!m_spinEdit->isHidden());
        m_autoCheckBox->setEnabled(m_spinEdit->isEnabled());
        m_autoCheckBox->setChecked(v->AutoMode());
    }
}

// -- item states on single controls

void ApplyEnumItemState(QAbstractButton* control, TNLSVEnumItem* item, bool checked, int32_t skip)
{
    if (!control)
        return;
    if (!item) {
        control->hide();
        return;
    }
    // A bit set in skip leaves that property as the caller has it: eisCaption | eisEnabled keeps
    // the text and the enabled state and applies the rest.
    if (!(skip & eisVisible))
        control->setVisible(item->GetVisible());
    if (!(skip & eisEnabled))
        control->setEnabled(item->GetEnabled());
    if (!(skip & eisChecked))
        control->setChecked(checked);
    if (!(skip & eisCaption))
        control->setText(item->Name());
    if (!(skip & eisFontColor))
        ApplyFontColor(control, item->FontColor());
    if (!(skip & eisFontStyle)) {
        QFont f = control->font();
        ApplyFontStyles(f, item->FontStyles());
        control->setFont(f);
    }
}

void ApplyEnumItemStateToLabel(QLabel* label, TNLSVEnumItem* item, bool, int32_t skip)
{
    if (!label)
        return;
    if (!item) {
        label->hide();
        return;
    }
    if (!(skip & eisVisible))
        label->setVisible(item->GetVisible());
    if (!(skip & eisEnabled))
        label->setEnabled(item->GetEnabled());
    if (!(skip & eisCaption))
        label->setText(item->Name());
    if (!(skip & eisFontColor))
        ApplyFontColor(label, item->FontColor());
    if (!(skip & eisFontStyle)) {
        QFont f = label->font();
        ApplyFontStyles(f, item->FontStyles());
        label->setFont(f);
    }
}

// -- tree list routines

TNLCustomNode* TreeListNodeData(const QTreeWidgetItem* treeNode)
{
    // Enumeration trees keep a TNLSVEnumItem pointer in the same place and the cast checks
    // nothing, so this is only for trees filled by the routines below.
    return treeNode ? reinterpret_cast<TNLCustomNode*>(treeNode->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

void AssignTreeListNode(QTreeWidgetItem* treeNode, TNLCustomNode* node, const TTreeListNodeProc& proc)
{
    treeNode->setData(0, Qt::UserRole, QVariant::fromValue(quintptr(node)));
    if (!node)
        return;
    if (proc)
        proc(treeNode, node);
    else
        treeNode->setText(0, node->Name());
}

// Brings a tree node and its descendants in line with the model, reusing nodes so that their
// expanded state and selection can survive. A null node deletes treeNode, so the caller must not
// use it afterwards.
void SyncTreeListNode(QTreeWidgetItem* treeNode, TNLCustomNode* node, const TTreeListNodeProc& proc)
{
    AssignTreeListNode(treeNode, node, proc);
    if (!node) {
        delete treeNode;
        return;
    }
    while (treeNode->childCount() < node->GetCount())
        new QTreeWidgetItem(treeNode);
    while (treeNode->childCount() > node->GetCount())
        delete treeNode->child(treeNode->childCount() - 1);
    // The children are taken first: one without model node deletes itself.
    QList<QTreeWidgetItem*> children;
    for (int i = 0; i < treeNode->childCount(); ++i)
        children.append(treeNode->child(i));
    // If the second of three children has no model node, it deletes itself and the third moves up
    // to index 1; the list still pairs it with item 2.
    for (int i = 0; i < children.size(); ++i)
        SyncTreeListNode(children[i], node->GetItem(i), proc);
}

void FillTreeListFromList(QTreeWidget* treeList, TNLCustomNode* list, const TTreeListNodeProc& proc)
{
    treeList->setUpdatesEnabled(false);
    if (!list) {
        treeList->clear();
    } else {
        while (treeList->topLevelItemCount() < list->GetCount())
            new QTreeWidgetItem(treeList);
        while (treeList->topLevelItemCount() > list->GetCount())
            delete treeList->topLevelItem(treeList->topLevelItemCount() - 1);
        QList<QTreeWidgetItem*> roots;
        for (int i = 0; i < treeList->topLevelItemCount(); ++i)
            roots.append(treeList->topLevelItem(i));
        for (int i = 0; i < roots.size(); ++i)
            SyncTreeListNode(roots[i], list->GetItem(i), proc);
    }
    treeList->setUpdatesEnabled(true);
}

void AddTreeListChildren(QTreeWidgetItem* treeNode, TNLCustomNode* node, const TTreeListNodeProc& proc,
                         const TTreeListNodeFilter& filter)
{
    AssignTreeListNode(treeNode, node, proc);
    if (!node)
        return;
    for (int32_t i = 0; i < node->GetCount(); ++i) {
        TNLCustomNode* child = node->GetItem(i);
        // The filter is asked before the node is created, because the constructor puts it into the
        // tree at once. A rejected child takes its whole subtree with it.
        if (child && (!filter || filter(child)))
            AddTreeListChildren(new QTreeWidgetItem(treeNode), child, proc, filter);
    }
}

// Rebuilds the tree from nothing, so expansion and selection are lost. The given node itself is
// not shown; its children become the top level.
void FillTreeListFromNode(QTreeWidget* treeList, TNLCustomNode* node, const TTreeListNodeProc& proc,
                          const TTreeListNodeFilter& filter)
{
    treeList->setUpdatesEnabled(false);
    treeList->clear();
    if (node)
        for (int32_t i = 0; i < node->GetCount(); ++i) {
            TNLCustomNode* child = node->GetItem(i);
            if (child && (!filter || filter(child)))
                AddTreeListChildren(new QTreeWidgetItem(treeList), child, proc, filter);
        }
    treeList->setUpdatesEnabled(true);
}

namespace {
// Visits a node before its children. The node is used again after the call, so visit must not
// delete it; children added to it during the call are visited as well.
void VisitTreeListNode(QTreeWidgetItem* treeNode, const TTreeListVisitProc& visit)
{
    visit(treeNode, TreeListNodeData(treeNode));
    for (int i = 0; i < treeNode->childCount(); ++i)
        VisitTreeListNode(treeNode->child(i), visit);
}
} // namespace

void ForEachTreeListNode(QTreeWidget* treeList, const TTreeListVisitProc& visit)
{
    for (int i = 0; i < treeList->topLevelItemCount(); ++i)
        VisitTreeListNode(treeList->topLevelItem(i), visit);
}

} // namespace nlib
