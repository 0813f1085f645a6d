#pragma once

#include <QColor>
#include <QIcon>
#include <QList>
#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <cstdint>
#include <functional>

namespace nlib {

class TObject;
class TNLVerticalGrid;

/// How the grid lays out its rows: header and value side by side with the header column sized
/// to its captions (bands), or one column of the whole width shared by header and value.
enum class TNLGridLayoutStyle : uint8_t { lsBandsView, lsSingleRecordView };

/// The look of a row's header or content: background, text colour, bold. Styles are owned by
/// whoever makes the rows; a row only points at them.
struct TNLGridStyle {
    QString Name;
    QColor Color;
    QColor TextColor;
    bool Bold = false;
};

/// One row of the vertical grid: a category row (a caption over its child rows) or an editor
/// row (a caption and a value text). Each row has its own header and content style, an image,
/// an expanded state, an object tag and an optional button at the right of its value.
class TNLGridRow : public QTreeWidgetItem {
public:
    enum TKind { Category, Editor };

    TKind Kind() const { return m_kind; }
    bool IsCategory() const { return m_kind == Category; }
    QString Caption() const { return text(0); }
    void SetCaption(const QString& caption) { setText(0, caption); }
    QString Value() const { return text(1); }
    void SetValue(const QString& value) { setText(1, value); }
    const TNLGridStyle* HeaderStyle() const { return m_headerStyle; }
    void SetHeaderStyle(const TNLGridStyle* style);
    const TNLGridStyle* ContentStyle() const { return m_contentStyle; }
    void SetContentStyle(const TNLGridStyle* style);
    int32_t ImageIndex() const { return m_imageIndex; }
    void SetImageIndex(int32_t index);
    /// The state the row shows once the grid's update bracket has closed.
    bool Expanded() const { return m_expanded; }
    void SetExpanded(bool expanded);
    void Collapse() { SetExpanded(false); }
    TObject* Tag() const { return m_tag; }
    void SetTag(TObject* tag) { m_tag = tag; }

    /// A right-aligned button in the value cell with an image of the grid's images and a tag.
    bool HasButton() const { return m_buttonImage >= 0; }
    int32_t ButtonImage() const { return m_buttonImage; }
    int32_t ButtonTag() const { return m_buttonTag; }
    void SetButton(int32_t imageIndex, int32_t tag);

    TNLGridRow* ParentRow() const { return static_cast<TNLGridRow*>(parent()); }
    int32_t RowCount() const { return childCount(); }
    TNLGridRow* Row(int32_t index) const { return static_cast<TNLGridRow*>(child(index)); }
    /// The first child row of that caption; nullptr when none.
    TNLGridRow* FindRow(const QString& caption) const;
    TNLVerticalGrid* Grid() const;

private:
    friend class TNLVerticalGrid;
    TNLGridRow(TKind kind, TNLVerticalGrid* grid) : m_kind(kind), m_grid(grid) {}
    void ApplyStyle(int column, const TNLGridStyle* style);

    TKind m_kind;
    TNLVerticalGrid* m_grid;
    const TNLGridStyle* m_headerStyle = nullptr;
    const TNLGridStyle* m_contentStyle = nullptr;
    int32_t m_imageIndex = -1;
    bool m_expanded = true;
    TObject* m_tag = nullptr;
    int32_t m_buttonImage = -1;
    int32_t m_buttonTag = 0;
};

/// A small vertical grid over a tree view: rows of captions and values in a hierarchy, filled
/// inside an update bracket: rows made meanwhile are built apart from the view and handed to
/// it in one piece when the bracket closes, so filling thousands of rows costs no view work. A double click reports
/// the focused row; a click on a row's button reports the row and the button's index (0).
class TNLVerticalGrid : public QTreeWidget {
public:
    explicit TNLVerticalGrid(QWidget* parent = nullptr);
    ~TNLVerticalGrid() override;

    void BeginUpdate();
    /// Closing the outermost bracket gives every row its expanded state and shows the grid.
    void EndUpdate();
    bool IsUpdating() const { return m_updateCount > 0; }
    void ClearRows();

    /// A row under `parent` (at the top level for nullptr), after its last child.
    TNLGridRow* AddCategoryRow(TNLGridRow* parent, const QString& caption, int32_t imageIndex,
                               const TNLGridStyle* headerStyle);
    TNLGridRow* AddEditorRow(TNLGridRow* parent, const QString& caption, const QString& value,
                             const TNLGridStyle* headerStyle, const TNLGridStyle* contentStyle);
    /// Removes the row with its children.
    void DeleteRow(TNLGridRow* row);

    int32_t RowCount() const { return topLevelItemCount() + int32_t(m_pending.size()); }
    TNLGridRow* Row(int32_t index) const;
    TNLGridRow* FindRow(const QString& caption) const;
    /// Every row, parents before children.
    QList<TNLGridRow*> AllRows() const;
    TNLGridRow* FocusedRow() const { return static_cast<TNLGridRow*>(currentItem()); }
    void SetFocusedRow(TNLGridRow* row) { setCurrentItem(row); }

    const QList<QIcon>& Images() const { return m_images; }
    void SetImages(const QList<QIcon>& images);
    QIcon Image(int32_t index) const;
    TNLGridLayoutStyle LayoutStyle() const { return m_layoutStyle; }
    void SetLayoutStyle(TNLGridLayoutStyle style);

    /// Where a row's button is drawn in the viewport; empty when the row has none or is hidden.
    QRect ButtonRect(TNLGridRow* row) const;

    std::function<void()> OnDblClick;
    std::function<void(TNLGridRow* row, int32_t buttonIndex)> OnButtonClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ApplyLayout();
    void Attach(TNLGridRow* parent, TNLGridRow* row);

    int32_t m_updateCount = 0;
    /// Top-level rows made inside the bracket, not yet in the view.
    QList<QTreeWidgetItem*> m_pending;
    QList<QIcon> m_images;
    TNLGridLayoutStyle m_layoutStyle = TNLGridLayoutStyle::lsBandsView;
};

} // namespace nlib
