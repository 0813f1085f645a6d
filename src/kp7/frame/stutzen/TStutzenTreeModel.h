#pragma once

#include <QAbstractItemModel>
#include <QComboBox>
#include <QStyledItemDelegate>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace kp7 {

class TfrmK40StutzenList;

/// One row of the nozzle grid: its texts by nozzle column, its check box and whether it is a
/// section row or the placeholder of an empty section.
struct TStutzenTreeRow {
    TStutzenTreeRow* Parent = nullptr;
    std::vector<std::unique_ptr<TStutzenTreeRow>> Children;
    std::array<QString, 16> Text;
    bool IsSection = false;
    bool HasCheck = false;
    bool Checked = false;
    bool IsPlaceholder = false;
};

/// The rows of the nozzle grid: column 0 is the indicator, columns 1 to 16 the nozzle columns.
/// The frame brings the rows to the model's counts and fills their texts; the model asks the
/// frame's nozzles for the cell styles when painting and hands check-box toggles back.
class TStutzenTreeModel : public QAbstractItemModel {
public:
    explicit TStutzenTreeModel(TfrmK40StutzenList* AFrame);
    ~TStutzenTreeModel() override;

    void SetHeaders(const QStringList& AHeaders) { FHeaders = AHeaders; }
    void SetReadOnly(bool AValue) { FReadOnly = AValue; }
    void SetColumnEditable(int AColumn, bool AValue) { FEditable[size_t(AColumn)] = AValue; }
    bool ColumnEditable(int AColumn) const { return FEditable[size_t(AColumn)]; }
    void SetGroupCheckBoxes(bool AValue) { FGroupCheckBoxes = AValue; }
    /// The nozzle column that carries the check boxes: the first one shown.
    void SetCheckColumn(int AColumn) { FCheckColumn = AColumn; }
    int CheckColumn() const { return FCheckColumn; }

    /// The update bracket: the texts filled inside are announced once at its end.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    void Clear();
    /// Appends missing rows at the end and removes surplus rows from the front.
    void SetChildCount(const QModelIndex& AParent, int ACount);
    void SetSectionRow(const QModelIndex& ANode, bool AValue);
    /// A placeholder row shows the name of its empty section; none makes it a nozzle row.
    void SetPlaceholder(const QModelIndex& ANode, const std::optional<QString>& AName);
    void SetCellText(const QModelIndex& ANode, int AColumn, const QString& AText);
    void SetCheck(const QModelIndex& ANode, bool AHasCheck, bool AChecked);
    bool IsSectionRow(const QModelIndex& ANode) const;
    bool IsPlaceholderRow(const QModelIndex& ANode) const;
    TStutzenTreeRow* Row(const QModelIndex& ANode) const;
    /// Rows made since the model was created: a refill makes none.
    int RowsCreated() const { return FRowsCreated; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    TStutzenTreeRow* RowOf(const QModelIndex& AParent) const;
    void Touch(const QModelIndex& ANode);

    TfrmK40StutzenList* FFrame;
    TStutzenTreeRow FRoot;
    QStringList FHeaders;
    std::array<bool, 16> FEditable{};
    bool FReadOnly = false;
    bool FGroupCheckBoxes = false;
    int FCheckColumn = 0;
    int FUpdateCount = 0;
    bool FDirty = false;
    int FRowsCreated = 0;
};

/// The choice editors of the grid. Typing filters the entries incrementally: the drop-down opens
/// and shows only the entries that begin with the typed text (case ignored); Backspace takes a
/// character back, closing the drop-down forgets the text. Nothing is applied until an entry is
/// picked. The drop-down is the editor's width less 16 pixels, or a fixed width.
class TStutzenEnumCombo : public QComboBox {
public:
    explicit TStutzenEnumCombo(QWidget* AParent, int AFixedDropDownWidth = 0);

    QString Filter() const { return FFilter; }
    void SetFilter(const QString& AText);
    /// The entries the filter lets through.
    int VisibleCount() const;
    bool IsEntryVisible(int AIndex) const;
    /// The drop-down's width for the editor's present width.
    int DropDownWidth() const;

    void showPopup() override;
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    /// A typed character or Backspace goes to the filter; true when taken.
    bool FilterKey(QKeyEvent* AEvent);

    QString FFilter;
    int FFixedDropDownWidth;
};

/// The entries of an open choice editor: the item's colours and font style (window colour as
/// background becomes button face), a picked entry in the highlight colours, the text left with
/// an ellipsis, inset 3 pixels left and 2 at top and bottom; each entry 4 pixels taller than
/// the default.
class TStutzenEnumItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int cExtraHeight = 4;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

/// The grid's painting and its cell editors: the indicator as a header section, the section
/// rows grey, the nozzles' cell styles, and the five editors of the edit repository.
class TStutzenTreeDelegate : public QStyledItemDelegate {
public:
    explicit TStutzenTreeDelegate(TfrmK40StutzenList* AFrame);

    void SetValidChars(const QString& AChars) { FValidChars = AChars; }
    void CloseEditor(QWidget* AEditor);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    /// The cell's texts read on its background: the cell styles and the selection style fix
    /// their colours, the desktop's palette gives the rest.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    TfrmK40StutzenList* FFrame;
    QString FValidChars;
};

} // namespace kp7
