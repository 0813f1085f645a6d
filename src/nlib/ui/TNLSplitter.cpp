/*
 * Lets the user drag a bar to resize the docked sibling it touches. A press records the screen
 * position, each move passes the distance since the previous one to Shift, and release reports
 * OnMoved; MoveBy runs the same resize from code. The bar's own alignment decides the axis, the
 * sibling and the direction of growth. The sibling is looked up afresh for each step, so no
 * pointer to it is kept.
 */
#include "nlib/ui/TNLSplitter.h"

#include "nlib/ui/TNLCustomPanel.h"

#include <QMouseEvent>
#include <QPainter>

namespace nlib {

TNLSplitter::TNLSplitter(QWidget* parent) : QWidget(parent)
{
    resize(3, 3);
    SetControlAlign(this, TAlign::alLeft);
}

TNLSplitter::~TNLSplitter() = default;

bool TNLSplitter::Vertical() const
{
    const TAlign a = ControlAlign(this);
    return a == TAlign::alTop || a == TAlign::alBottom;
}

QWidget* TNLSplitter::ResizeControl() const
{
    QWidget* parent = parentWidget();
    if (!parent)
        return nullptr;
    const TAlign a = ControlAlign(this);
    const QRect g = geometry();
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // A child whose parent has not been shown yet also reports isHidden, so only an explicit
        // hide rules a control out.
        if (!w || w == this || (w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide)) || ControlAlign(w) != a)
            continue;
        const QRect c = w->geometry();
        // QRect's right and bottom are the last pixel inside: a left control at x 0, 100 wide, has
        // right() 99 and touches a bar at x 100.
        const bool touches = (a == TAlign::alTop && c.bottom() + 1 == g.top()) ||
                             (a == TAlign::alBottom && c.top() == g.bottom() + 1) ||
                             (a == TAlign::alLeft && c.right() + 1 == g.left()) ||
                             (a == TAlign::alRight && c.left() == g.right() + 1);
        if (touches)
            return w;
    }
    return nullptr;
}

void TNLSplitter::Shift(QWidget* control, int delta)
{
    const TAlign a = ControlAlign(this);
    // Moving the bar down (right) makes a top (left) control larger, a bottom (right) one smaller.
    const int grow = a == TAlign::alTop || a == TAlign::alLeft ? delta : -delta;
    auto* panel = dynamic_cast<TNLCustomPanel*>(control);
    if (Vertical()) {
        const int h = std::max(0, control->height() + grow);
        if (panel)
            panel->SetHeight(h);
        else
            control->resize(control->width(), h);
    } else {
        const int w = std::max(0, control->width() + grow);
        if (panel)
            panel->SetWidth(w);
        else
            control->resize(w, control->height());
    }
    if (auto* parent = dynamic_cast<TNLCustomPanel*>(parentWidget()))
        parent->Realign();
}

void TNLSplitter::MoveBy(int delta)
{
    if (QWidget* control = ResizeControl())
        Shift(control, delta);
    if (OnMoved)
        OnMoved(this);
}

void TNLSplitter::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Screen coordinates, because the bar itself moves during the drag and would shift local ones.
    m_start = event->globalPosition().toPoint();
    m_dragging = true;
}

void TNLSplitter::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    const QPoint at = event->globalPosition().toPoint();
    const int delta = Vertical() ? at.y() - m_start.y() : at.x() - m_start.x();
    if (delta == 0)
        return;
    if (QWidget* control = ResizeControl())
        Shift(control, delta);
    // The next move counts from here, as Shift has already been given this distance.
    m_start = at;
}

void TNLSplitter::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    if (OnMoved)
        OnMoved(this);
}

void TNLSplitter::paintEvent(QPaintEvent*)
{
    setCursor(Vertical() ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Mid));
}

} // namespace nlib
