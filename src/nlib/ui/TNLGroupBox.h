#pragma once

#include "nlib/core/UITypes.h"
#include "nlib/ui/TNLCustomPanel.h"
#include "nlib/ui/TNLSplitter.h"

#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <memory>

class QCheckBox;
class QToolButton;

namespace nlib {


/// The collapsible group box of the forms and its header.
namespace NLib5GroupBox {

/// Which side of the header's button the check box stands on.
enum class TLeftRight : uint8_t { taLeftJustify, taRightJustify };

class TNLCustomGroupBox;

/// The caption strip of a group box: paints its caption by hand, horizontal or turned by 90
/// degrees (reading upwards), with the accelerator of "&" underlined.
class TNLHeaderLabel : public QWidget {
public:
    explicit TNLHeaderLabel(QWidget* parent = nullptr);
    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    /// Tenths of a degree: 0 horizontal, 900 turned.
    int Orientation() const { return m_orientation; }
    void SetOrientation(int orientation);
    Qt::Alignment Alignment() const { return m_alignment; }
    void SetAlignment(Qt::Alignment alignment);
    std::function<void(QMouseEvent*)> OnMouseDown, OnMouseMove, OnMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_caption = QStringLiteral("Caption");
    int m_orientation = 0;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

/// The header of a group box: the strip (panel) with caption label, expand button and optional
/// check box, and their looks. Panel, label and button belong to the box; the header frees the
/// check box.
class TNLHeader {
public:
    explicit TNLHeader(TNLCustomPanel* owner);
    ~TNLHeader();
    TNLHeader(const TNLHeader&) = delete;
    TNLHeader& operator=(const TNLHeader&) = delete;

    TNLCustomPanel* Panel() const { return m_panel; }
    TNLHeaderLabel* Label() const { return m_label; }
    QToolButton* Button() const { return m_button; }
    QCheckBox* CheckBox() const;

    Qt::Alignment Alignment() const;
    void SetAlignment(Qt::Alignment alignment);
    QString Caption() const;
    void SetCaption(const QString& caption);
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    QPixmap Glyph() const { return m_glyph; }
    void SetGlyph(const QPixmap& glyph);
    const QFont& Font() const { return m_font; }
    void SetFont(const QFont& font);
    TColor SelectColor() const { return m_selectColor; }
    void SetSelectColor(TColor color) { m_selectColor = color; }
    const QFont& SelectFont() const { return m_selectFont; }
    void SetSelectFont(const QFont& font) { m_selectFont = font; }
    int Size() const { return m_size; }
    void SetSize(int size);
    bool ShowCheckBox() const { return m_showCheckBox; }
    void SetShowCheckBox(bool show);
    bool ShowExpandButton() const;
    void SetShowExpandButton(bool show);
    bool Checked() const;
    void SetChecked(bool checked);
    TLeftRight CheckBoxAlign() const { return m_checkBoxAlign; }
    void SetCheckBoxAlign(TLeftRight align);
    QString CheckBoxCaption() const;
    void SetCheckBoxCaption(const QString& caption);
    int CheckBoxWidth() const;
    void SetCheckBoxWidth(int width);
    const QFont& CheckBoxFont() const { return m_checkBoxFont; }
    void SetCheckBoxFont(const QFont& font);

    /// Places the shown check box directly left of the button on a horizontal header.
    void Resize();
    /// Takes the settings of another header (its controls' and its own).
    void Assign(const TNLHeader& source);
    void Highlight();
    void Unhighlight();
    /// 0 left, 1 right, 2 up, 3 down: loads the arrow image of that name from the program's
    /// resources into the button; other values do nothing. A missing image raises Exception.
    void SetArrow(int direction);
    /// The name of the arrow the button shows ("ARROWDOWN" ...); empty before the first.
    const QString& ArrowName() const { return m_arrowName; }
    /// Places the strip on a side of the box (see TNLCustomGroupBox).
    void ApplyHeaderAlign(TAlign align);

    /// After the caption has changed (the box keeps its accelerator in step).
    std::function<void()> OnCaptionChanged;

private:
    void ApplyPanelLook(TColor color, const QFont& font);

    TNLCustomPanel* m_panel;
    TNLHeaderLabel* m_label;
    QToolButton* m_button;
    QPointer<QCheckBox> m_checkBox;
    TColor m_color;
    QFont m_font;
    TColor m_selectColor;
    QFont m_selectFont;
    QFont m_checkBoxFont;
    int m_size = 32;
    TLeftRight m_checkBoxAlign = TLeftRight::taLeftJustify;
    bool m_showCheckBox = false;
    /// Set by CheckBoxWidth; -1: as wide as its caption needs.
    int m_checkBoxWidth = -1;
    QPixmap m_glyph;
    QString m_arrowName;
};

/// A panel with a header that collapses to the header alone and expands again: by the arrow
/// button, a click on the caption, or sizing the box (by its parent's layout, a splitter or a
/// drag on the caption). Collapsing remembers the extent (at least twice the header size when
/// it came from sizing), expanding restores it; a box that may not collapse stays expanded.
/// The header is highlighted while the focus is inside the box.
class TNLCustomGroupBox : public TNLCustomPanel {
public:
    using TNotifyEvent = std::function<void(TNLCustomGroupBox* sender)>;

    explicit TNLCustomGroupBox(QWidget* parent = nullptr);
    ~TNLCustomGroupBox() override;

    TNLHeader& Header() const { return *m_header; }
    bool AllowCollapse() const { return m_allowCollapse; }
    void SetAllowCollapse(bool allow) { m_allowCollapse = allow; }
    bool AllowSizing() const { return m_allowSizing; }
    void SetAllowSizing(bool allow) { m_allowSizing = allow; }
    bool Expanded() const { return m_expanded; }
    void SetExpanded(bool expanded);
    bool Locked() const { return m_locked; }
    void SetLocked(bool locked) { m_locked = locked; }
    TNLSplitter* Splitter() const { return m_splitter; }
    void SetSplitter(TNLSplitter* splitter);
    int LastSize() const { return m_lastSize; }

    void ApplyHeaderAlign(TAlign align) { m_header->ApplyHeaderAlign(align); }
    void UpdateArrow();
    void SplitterMoved(TNLSplitter* sender);
    /// A character of a dialog key: the caption's accelerator focuses the first control inside
    /// (answered true) while the box can take the focus.
    bool DialogChar(QChar key);
    /// The first control inside the box that takes the focus (the header's own excluded).
    QWidget* FirstControl() const;

    TNotifyEvent OnExpanded;
    TNotifyEvent OnCollapsed;
    TNotifyEvent OnClickCheck;

protected:
    virtual void DoExpand();
    virtual void DoCollapse();
    void Resize() override;
    void AlignChanged() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void FocusFirstControl();
    void LabelMouseDown(QMouseEvent* event);
    void LabelMouseMove(QMouseEvent* event);
    void LabelMouseUp(QMouseEvent* event);
    void FocusChanged(QWidget* old, QWidget* now);
    int Extent() const;

    std::unique_ptr<TNLHeader> m_header;
    bool m_allowCollapse = true;
    bool m_allowSizing = true;
    bool m_expanded = true;
    bool m_locked = false;
    int m_lastSize = 0;
    QPointer<TNLSplitter> m_splitter;
    QPoint m_startTrackPos;
    QPointer<TNLCustomGroupBox> m_trackControl;
    int m_startTrackHeight = 0;
    QPointer<TNLCustomGroupBox> m_trackPrevControl;
    bool m_highlighted = false;
};

/// The group box as the forms place it.
class TNLGroupBox : public TNLCustomGroupBox {
public:
    using TNLCustomGroupBox::TNLCustomGroupBox;
};

} // namespace NLib5GroupBox
} // namespace nlib
