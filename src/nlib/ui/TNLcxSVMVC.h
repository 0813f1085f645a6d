#pragma once

#include "nlib/app/TNLMVC.h"
#include "nlib/core/TValue.h"
#include "nlib/core/UITypes.h"

#include <QLineEdit>
#include <QObject>

#include <cstdint>
#include <functional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace nlib {

class TNLCustomNode;
class TNLSVEnumItem;

/// A Qt colour for a stored colour: plain RGB, or the window and window text system colours
/// from the application's palette; an invalid colour for other system colours.
QColor QColorOf(TColor color);

/// A number editor whose value may be empty (an empty text: automatic mode of a typed value).
/// It shows its value in the display format (printf-like, the user's decimal separator) and
/// signals EditValueChanged when an edit is finished.
class TNLSpinEdit : public QLineEdit {
public:
    explicit TNLSpinEdit(QWidget* parent = nullptr);
    /// The edit: empty, a whole number or a floating-point number.
    TValue EditValue() const;
    void SetEditValue(const TValue& value);
    QString DisplayFormat() const { return m_displayFormat; }
    void SetDisplayFormat(const QString& format);
    /// The control's own number masks (FormatFloat: "0.00 m³/h" shown, "0.00" while it has the
    /// focus); while set they take precedence over the display format the binding passes on.
    void SetFloatFormats(const QString& displayMask, const QString& editMask);
    QString FloatDisplayMask() const { return m_floatDisplayMask; }
    QString FloatEditMask() const { return m_floatEditMask; }
    /// The range a finished edit is clamped to; no range while AMin > AMax (the start).
    void SetRange(double min, double max);
    double MinValue() const { return m_min; }
    double MaxValue() const { return m_max; }
    /// The most characters typed while it has the focus (0: no limit); the text shown with its
    /// unit may be longer.
    void SetMaxInputLength(int length) { m_maxInputLength = length; }
    int MaxInputLength() const { return m_maxInputLength; }

    /// Called when an edit is finished (return or focus leaving) and the text changed.
    std::function<void()> OnEditValueChanged;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Show();
    TValue m_value;
    QString m_displayFormat;
    QString m_floatDisplayMask;
    QString m_floatEditMask;
    double m_min = 0;
    double m_max = -1;
    int m_maxInputLength = 0;
};

/// A combo box filled with the enum value's item names; the selection is the value.
class TNLcxComboBoxSVMVC : public TNLEnumSuperValueMVC {
public:
    explicit TNLcxComboBoxSVMVC(QComboBox* comboBox);
    QComboBox* ComboBox() const { return m_comboBox; }

protected:
    void DoUpdateModel() override;
    void DoUpdateView() override;
    void DoUpdateViewList() override;

private:
    void ComboBoxEditValueChanged();
    QComboBox* m_comboBox;
    QObject m_context; // the control connections end with the binding
};

/// A group box holding one radio button per item, laid out from the top (Left 8, Top from 32,
/// width of the box − 16, captions wrapping, RowGap between them); the checked one is the value.
class TNLcxRadioButtonGroupBoxSVMVC : public TNLEnumSuperValueMVC {
public:
    explicit TNLcxRadioButtonGroupBoxSVMVC(QGroupBox* groupBox);
    QGroupBox* GroupBox() const { return m_groupBox; }
    int RowGap() const { return m_rowGap; }
    void SetRowGap(int gap) { m_rowGap = gap; }
    /// The radio buttons in item order.
    QList<QAbstractButton*> Buttons() const;

protected:
    void DoUpdateModel() override;
    void DoUpdateView() override;
    void DoUpdateViewList() override;

private:
    void RadioButtonClick(QAbstractButton* sender);
    QGroupBox* m_groupBox;
    int m_radioButtonTag = -1;
    int m_rowGap = 4;
    QObject m_context;
};

/// A tree list with one root node per item, the item's name split at ";" over the columns; the
/// focused node is the value. Unselected cells take the item's colours and font style.
class TNLcxTreeListSVMVC : public TNLEnumSuperValueMVC {
public:
    explicit TNLcxTreeListSVMVC(QTreeWidget* treeList);
    QTreeWidget* TreeList() const { return m_treeList; }
    /// The item a node stands for (nullptr for none).
    static TNLSVEnumItem* ItemOf(const QTreeWidgetItem* node);

protected:
    void DoUpdateModel() override;
    void DoUpdateView() override;
    void DoUpdateViewList() override;

private:
    void TreeListSelectionChanged();
    QTreeWidget* m_treeList;
    QObject m_context;
};

/// A number editor and an optional check box for automatic mode.
class TNLcxSpinEditSVMVC : public TNLSuperValueMVC {
public:
    TNLcxSpinEditSVMVC(TNLSpinEdit* spinEdit, QCheckBox* autoCheckBox = nullptr);
    TNLSpinEdit* SpinEdit() const { return m_spinEdit; }
    QCheckBox* AutoCheckBox() const { return m_autoCheckBox; }

protected:
    void DoUpdateModel() override;
    void DoUpdateView() override;

private:
    void EditValueChanged(QObject* sender);
    TNLSpinEdit* m_spinEdit;
    QCheckBox* m_autoCheckBox;
    QObject m_context;
};

/// The steps ApplyEnumItemState may skip (its skip set's bits).
enum : int32_t {
    eisVisible = 1, eisEnabled = 2, eisChecked = 4, eisCaption = 8, eisFontColor = 16, eisFontStyle = 32
};
/// Shows an item on a radio button or check box: visibility, enabled state, checked state,
/// caption, font colour and style, each unless its bit is in skip; no item hides the control.
void ApplyEnumItemState(QAbstractButton* control, TNLSVEnumItem* item, bool checked, int32_t skip);
/// The same on a label, without the checked state.
void ApplyEnumItemStateToLabel(QLabel* label, TNLSVEnumItem* item, bool checked, int32_t skip);

/// Tree list routines over model nodes: a tree node's data (Qt::UserRole) is its model node.
using TTreeListNodeProc = std::function<void(QTreeWidgetItem* treeNode, TNLCustomNode* node)>;
using TTreeListNodeFilter = std::function<bool(TNLCustomNode* node)>;
using TTreeListVisitProc = std::function<void(QTreeWidgetItem* treeNode, TNLCustomNode* data)>;
/// The model node a tree node stands for.
TNLCustomNode* TreeListNodeData(const QTreeWidgetItem* treeNode);
/// The tree node stands for the model node: the procedure fills it, else column 0 shows the
/// node's name.
void AssignTreeListNode(QTreeWidgetItem* treeNode, TNLCustomNode* node, const TTreeListNodeProc& proc);
/// One root node per item of the list, filled recursively; existing tree nodes are reused.
void FillTreeListFromList(QTreeWidget* treeList, TNLCustomNode* list, const TTreeListNodeProc& proc);
void SyncTreeListNode(QTreeWidgetItem* treeNode, TNLCustomNode* node, const TTreeListNodeProc& proc);
/// The node's children (those the filter keeps) as root nodes, filled recursively.
void FillTreeListFromNode(QTreeWidget* treeList, TNLCustomNode* node, const TTreeListNodeProc& proc,
                          const TTreeListNodeFilter& filter = {});
void AddTreeListChildren(QTreeWidgetItem* treeNode, TNLCustomNode* node, const TTreeListNodeProc& proc,
                         const TTreeListNodeFilter& filter);
/// Every tree node, depth first, parent before children.
void ForEachTreeListNode(QTreeWidget* treeList, const TTreeListVisitProc& visit);

} // namespace nlib
