#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <cstdint>

namespace nlib {

/// Where a control docks inside its parent panel: along a side, filling what the sides leave,
/// or placed by hand (none, custom).
enum class TAlign : uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum class TBevelCut : uint8_t { bvNone, bvLowered, bvRaised };

/// The docking of any widget inside a TNLCustomPanel, kept on the widget.
TAlign ControlAlign(const QWidget* control);
void SetControlAlign(QWidget* control, TAlign align);

/// A panel that docks its child widgets by their alignment (top and bottom ones first, in the
/// order of their position, then left and right, then the client), paints a frame of outer
/// bevel, border and inner bevel and a one-line caption. Sizing a docked child through
/// SetHeight/SetWidth lays the siblings out again. Resize runs once per change of size,
/// whether the panel was shown or not. GUI thread only.
class TNLCustomPanel : public QWidget {
public:
    explicit TNLCustomPanel(QWidget* parent = nullptr);
    ~TNLCustomPanel() override;

    TAlign Align() const { return ControlAlign(this); }
    /// Docks the panel and lays out its parent; AlignChanged follows.
    void SetAlign(TAlign align);

    /// The panel's own size; a docked panel's parent lays out its siblings after it.
    void SetHeight(int height);
    void SetWidth(int width);
    void SetBounds(const QRect& bounds);

    /// Docks the children again; nested requests during a layout run once more after it.
    void Realign();
    /// The area left for docked children: inside the bevels and the border.
    QRect AlignRect() const;

    QColor Color() const;
    void SetColor(const QColor& color);
    TBevelCut BevelOuter() const { return m_bevelOuter; }
    void SetBevelOuter(TBevelCut bevel);
    TBevelCut BevelInner() const { return m_bevelInner; }
    void SetBevelInner(TBevelCut bevel);
    int BevelWidth() const { return m_bevelWidth; }
    void SetBevelWidth(int width);
    int BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int width);
    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    bool ShowCaption() const { return m_showCaption; }
    void SetShowCaption(bool show);
    Qt::Alignment CaptionAlignment() const { return m_alignment; }
    void SetCaptionAlignment(Qt::Alignment alignment);

protected:
    /// After the size has changed.
    virtual void Resize() {}
    /// After SetAlign.
    virtual void AlignChanged() {}
    /// The background: the panel's colour by default.
    virtual void PaintBackground(class QPainter& painter, const QRect& rect);
    /// Bevels, border and caption as a standard panel paints them.
    void PaintFrame(QPainter& painter);
    void paintEvent(class QPaintEvent* event) override;
    void resizeEvent(class QResizeEvent* event) override;
    void childEvent(QChildEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void NotifySize();
    void ParentRealign();

    QColor m_color;
    TBevelCut m_bevelOuter = TBevelCut::bvRaised;
    TBevelCut m_bevelInner = TBevelCut::bvNone;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
    QString m_caption;
    bool m_showCaption = true;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    bool m_aligning = false;
    bool m_alignAgain = false;
    QSize m_notifiedSize{-1, -1};
};

} // namespace nlib
