/*
 * Lays out child widgets along a panel's edges and paints its background, bevels, border and
 * caption. The alignment is kept as a dynamic property on the child, so any QWidget can take part.
 * Realign does the layout, and changes of size, bevel, border or child alignment lead to it, as do
 * showing the panel and removing a child. NotifySize calls Resize only when the size differs from
 * the last one reported, whichever route the change took.
 */
#include "nlib/ui/TNLCustomPanel.h"

#include <QChildEvent>
#include <QPainter>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace nlib {

namespace {

constexpr const char* kAlignProperty = "nlAlign";

/// Two edges of `rect` in their colours, `width` times inward; the rectangle shrinks with them.
void Frame3D(QPainter& p, QRect& rect, const QColor& topLeft, const QColor& bottomRight, int width)
{
    // The second colour is drawn last and so owns the bottom-left and top-right corner pixels.
    // Each round takes 2 off both dimensions: with width 2, a 100 x 50 rectangle ends as 96 x 46.
    for (int i = 0; i < width; ++i) {
        p.setPen(topLeft);
        p.drawLine(rect.topLeft(), rect.topRight());
        p.drawLine(rect.topLeft(), rect.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(rect.bottomLeft(), rect.bottomRight());
        p.drawLine(rect.topRight(), rect.bottomRight());
        rect.adjust(1, 1, -1, -1);
    }
}

void Bevel(QPainter& p, QRect& rect, TBevelCut cut, int width, const QPalette& palette)
{
    if (cut == TBevelCut::bvNone)
        return;
    const QColor light = palette.color(QPalette::Light);
    const QColor shadow = palette.color(QPalette::Dark);
    if (cut == TBevelCut::bvRaised)
        Frame3D(p, rect, light, shadow, width);
    else
        Frame3D(p, rect, shadow, light, width);
}

int BevelExtent(TBevelCut cut, int width) { return cut == TBevelCut::bvNone ? 0 : width; }

} // namespace

TAlign ControlAlign(const QWidget* control)
{
    const QVariant v = control->property(kAlignProperty);
    return v.isValid() ? TAlign(v.toInt()) : TAlign::alNone;
}

void SetControlAlign(QWidget* control, TAlign align)
{
    // Stored before the parent realigns, because Realign reads the property.
    control->setProperty(kAlignProperty, int(align));
    if (auto* parent = dynamic_cast<TNLCustomPanel*>(control->parentWidget()))
        parent->Realign();
}

TNLCustomPanel::TNLCustomPanel(QWidget* parent) : QWidget(parent) {}

TNLCustomPanel::~TNLCustomPanel() = default;

void TNLCustomPanel::SetAlign(TAlign align)
{
    SetControlAlign(this, align);
    AlignChanged();
}

void TNLCustomPanel::SetHeight(int height)
{
    SetBounds(QRect(geometry().topLeft(), QSize(width(), height)));
}

void TNLCustomPanel::SetWidth(int width)
{
    SetBounds(QRect(geometry().topLeft(), QSize(width, height())));
}

void TNLCustomPanel::SetBounds(const QRect& bounds)
{
    setGeometry(bounds);
    // Qt holds back the resize event of a hidden widget, so the size is reported here at once.
    // When the event does arrive, NotifySize finds the size unchanged.
    NotifySize();
    ParentRealign();
}

void TNLCustomPanel::ParentRealign()
{
    // The parent does not place such a panel, so its bounds have no effect on the siblings.
    if (Align() == TAlign::alNone || Align() == TAlign::alCustom)
        return;
    if (auto* parent = dynamic_cast<TNLCustomPanel*>(parentWidget()))
        parent->Realign();
}

void TNLCustomPanel::NotifySize()
{
    if (size() == m_notifiedSize)
        return;
    // Recorded before the call, so a nested NotifySize during Resize does not report the same size
    // again.
    m_notifiedSize = size();
    Resize();
}

QRect TNLCustomPanel::AlignRect() const
{
    // With a raised outer bevel, no inner one, bevel width 1 and border width 2, the inset is 3,
    // and a 100 x 50 panel leaves 94 x 44 for its children.
    const int inset = BevelExtent(m_bevelOuter, m_bevelWidth) + m_borderWidth + BevelExtent(m_bevelInner, m_bevelWidth);
    return rect().adjusted(inset, inset, -inset, -inset);
}

void TNLCustomPanel::Realign()
{
    // Placing a child can lead back here through its resize handling. The nested call only leaves
    // a request, and the running loop answers it with another pass.
    if (m_aligning) {
        m_alignAgain = true;
        return;
    }
    m_aligning = true;
    int passes = 0;
    do {
        m_alignAgain = false;
        // Indexed by the TAlign value, so a stored alignment must lie within 0 to 6. Children with
        // alNone or alCustom are collected but not placed.
        std::vector<QWidget*> controls[7];
        for (QObject* o : children()) {
            auto* w = qobject_cast<QWidget*>(o);
            // Children hidden explicitly give up their space. Those hidden merely because the
            // panel is not shown yet still count, so the layout can be worked out beforehand.
            if (!w || w->isWindow() || (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide)))
                continue;
            controls[int(ControlAlign(w))].push_back(w);
        }
        auto byY = [](QWidget* a, QWidget* b) { return a->y() < b->y(); };
        auto byX = [](QWidget* a, QWidget* b) { return a->x() < b->x(); };
        // Current positions decide the order within an edge, and equal positions keep the child
        // order. Bottom and right children are sorted by their far edge, outermost first.
        std::stable_sort(controls[int(TAlign::alTop)].begin(), controls[int(TAlign::alTop)].end(), byY);
        std::stable_sort(controls[int(TAlign::alBottom)].begin(), controls[int(TAlign::alBottom)].end(),
                         [](QWidget* a, QWidget* b) { return a->y() + a->height() > b->y() + b->height(); });
        std::stable_sort(controls[int(TAlign::alLeft)].begin(), controls[int(TAlign::alLeft)].end(), byX);
        std::stable_sort(controls[int(TAlign::alRight)].begin(), controls[int(TAlign::alRight)].end(),
                         [](QWidget* a, QWidget* b) { return a->x() + a->width() > b->x() + b->width(); });
        QRect r = AlignRect();
        auto place = [](QWidget* w, const QRect& g) {
            if (auto* panel = dynamic_cast<TNLCustomPanel*>(w)) {
                // A plain setGeometry is used because SetBounds would ask this panel to realign
                // again for every child placed.
                panel->setGeometry(g);
                panel->NotifySize();
            } else {
                w->setGeometry(g);
            }
        };
        for (QWidget* w : controls[int(TAlign::alTop)]) {
            const int h = std::max(w->height(), w->minimumHeight());
            place(w, QRect(r.left(), r.top(), r.width(), h));
            // Reads the height back after placing, since size limits or a Resize handler may have
            // changed it.
            r.setTop(r.top() + w->height());
        }
        for (QWidget* w : controls[int(TAlign::alBottom)]) {
            const int h = std::max(w->height(), w->minimumHeight());
            // QRect::bottom() is the last row inside, hence the + 1: with bottom 99 and height 20
            // the child starts at row 80, and the remaining area ends at row 79.
            place(w, QRect(r.left(), r.bottom() - h + 1, r.width(), h));
            r.setBottom(r.bottom() - w->height());
        }
        // Left and right children come after top and bottom ones and so get only the height left
        // between them. A used-up area gives height 0, not a negative one.
        for (QWidget* w : controls[int(TAlign::alLeft)]) {
            const int wd = std::max(w->width(), w->minimumWidth());
            place(w, QRect(r.left(), r.top(), wd, std::max(0, r.height())));
            r.setLeft(r.left() + w->width());
        }
        for (QWidget* w : controls[int(TAlign::alRight)]) {
            const int wd = std::max(w->width(), w->minimumWidth());
            place(w, QRect(r.right() - wd + 1, r.top(), wd, std::max(0, r.height())));
            r.setRight(r.right() - w->width());
        }
        // Every client child gets the whole remaining area, so several of them lie on top of each
        // other.
        for (QWidget* w : controls[int(TAlign::alClient)])
            place(w, QRect(r.topLeft(), QSize(std::max(0, r.width()), std::max(0, r.height()))));
    } while (m_alignAgain && ++passes < 8);
    m_aligning = false;
}

QColor TNLCustomPanel::Color() const
{
    // An invalid colour means none was set, and the panel then follows the palette.
    return m_color.isValid() ? m_color : palette().color(QPalette::Button);
}

void TNLCustomPanel::SetColor(const QColor& color)
{
    m_color = color;
    update();
}

void TNLCustomPanel::SetBevelOuter(TBevelCut bevel)
{
    m_bevelOuter = bevel;
    // The bevel is part of the inset in AlignRect, so the children must move as well as the frame
    // be repainted.
    Realign();
    update();
}

void TNLCustomPanel::SetBevelInner(TBevelCut bevel)
{
    m_bevelInner = bevel;
    Realign();
    update();
}

void TNLCustomPanel::SetBevelWidth(int width)
{
    m_bevelWidth = width;
    Realign();
    update();
}

void TNLCustomPanel::SetBorderWidth(int width)
{
    m_borderWidth = width;
    Realign();
    update();
}

void TNLCustomPanel::SetCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

void TNLCustomPanel::SetShowCaption(bool show)
{
    m_showCaption = show;
    update();
}

void TNLCustomPanel::SetCaptionAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void TNLCustomPanel::PaintBackground(QPainter& painter, const QRect& rect)
{
    painter.fillRect(rect, Color());
}

void TNLCustomPanel::PaintFrame(QPainter& painter)
{
    // Each stage shrinks r for the next one, from the outer bevel over the border to the inner
    // bevel; the caption gets what remains.
    QRect r = rect();
    Bevel(painter, r, m_bevelOuter, m_bevelWidth, palette());
    if (m_borderWidth > 0) {
        QRect border = r;
        for (int i = 0; i < m_borderWidth; ++i) {
            painter.setPen(Color());
            painter.setBrush(Qt::NoBrush);
            // drawRect with a one pixel pen covers one pixel more than the rectangle's width and
            // height, hence the - 1.
            painter.drawRect(border.adjusted(0, 0, -1, -1));
            border.adjust(1, 1, -1, -1);
        }
        r = border;
    }
    Bevel(painter, r, m_bevelInner, m_bevelWidth, palette());
    if (m_showCaption && !m_caption.isEmpty()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        painter.drawText(r, int(m_alignment) | Qt::TextSingleLine, m_caption);
    }
}

void TNLCustomPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintBackground(painter, rect());
    PaintFrame(painter);
}

void TNLCustomPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The children are placed first, so a Resize called from here finds them in their new
    // positions.
    Realign();
    NotifySize();
}

void TNLCustomPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Realign();
}

void TNLCustomPanel::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    // The remaining children close the gap. An added child gets its place once its alignment is
    // set or at the next Realign.
    if (event->type() == QEvent::ChildRemoved)
        Realign();
}

} // namespace nlib
