/*
 * Paints a panel's background from a small settings object that the panel owns. The setters of
 * that object report through OnChange, which the panel connects to update(), so a changed colour
 * or style leads to a repaint. PaintBackground reads the settings afresh each time and resolves
 * them with ColorOf.
 */
#include "nlib/ui/TNLPanel.h"

#include "nlib/ui/TNLcxSVMVC.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>

namespace nlib::NLib5Panel {

void TNLBackground::Changed()
{
    if (OnChange)
        OnChange(this);
}

// Like the other setters, this reports even when the value stays the same.
void TNLBackground::SetColorFrom(TColor color)
{
    m_colorFrom = color;
    Changed();
}

void TNLBackground::SetColorTo(TColor color)
{
    m_colorTo = color;
    Changed();
}

void TNLBackground::SetStyle(TNLBackgroungStyle style)
{
    m_style = style;
    Changed();
}

// OnChange is left out on purpose: the source's callback repaints the source's panel, and copying
// it would cut this object off from its own.
void TNLBackground::Assign(const TNLBackground& source)
{
    m_colorFrom = source.m_colorFrom;
    m_colorTo = source.m_colorTo;
    m_style = source.m_style;
}

TNLPanel::TNLPanel(QWidget* parent) : TNLCustomPanel(parent), m_background(std::make_unique<TNLBackground>())
{
    m_background->OnChange = [this](TNLBackground*) { update(); };
}

TNLPanel::~TNLPanel() = default;

void TNLPanel::SetBackground(const TNLBackground& background)
{
    m_background->Assign(background);
    // Needed because Assign does not report the change.
    update();
}

QColor TNLPanel::ColorOf(TColor color)
{
    // The invalid colour tells PaintBackground that there is nothing to fill or no second gradient
    // colour.
    if (color == clNone)
        return {};
    if (color == clBtnFace)
        return QApplication::palette().color(QPalette::Button);
    if (color == clWindowText)
        return QApplication::palette().color(QPalette::WindowText);
    return QColorOf(color);
}

void TNLPanel::PaintBackground(QPainter& painter, const QRect& rect)
{
    const QColor from = ColorOf(m_background->ColorFrom());
    switch (m_background->Style()) {
    case TNLBackgroungStyle::bsSolid:
        if (from.isValid())
            painter.fillRect(rect, from);
        break;
    case TNLBackgroungStyle::bsGradientHorizontal:
    case TNLBackgroungStyle::bsGradientVertical: {
        QColor to = ColorOf(m_background->ColorTo());
        // Without an end colour the gradient runs from ColorFrom to itself and looks solid.
        if (!to.isValid())
            to = from;
        const bool horizontal = m_background->Style() == TNLBackgroungStyle::bsGradientHorizontal;
        QLinearGradient g(rect.topLeft(), horizontal ? QPointF(rect.right(), rect.top()) : QPointF(rect.left(), rect.bottom()));
        g.setColorAt(0, from);
        g.setColorAt(1, to);
        painter.fillRect(rect, g);
        break;
    }
    case TNLBackgroungStyle::bsTransparent:
        break;
    }
}

void TNLPanel::paintEvent(QPaintEvent* event)
{
    ++m_paintCount;
    TNLCustomPanel::paintEvent(event);
}

} // namespace nlib::NLib5Panel
