#include "nlib/ui/FixedPalette.h"

#include <QPalette>
#include <QWidget>

namespace nlib {

namespace {
QColor Mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}
} // namespace

QPalette FixedPalette(const QColor& window, const QColor& text)
{
    QPalette p;
    const QColor base = window.lightness() >= 250 ? window : QColor(Qt::white);
    const QColor disabledText = Mix(text, window, 0.55);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor fore = disabled ? disabledText : text;
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::Base, base);
        p.setColor(group, QPalette::AlternateBase, Mix(base, text, 0.04));
        p.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 220));
        p.setColor(group, QPalette::ToolTipText, Qt::black);
        p.setColor(group, QPalette::WindowText, fore);
        p.setColor(group, QPalette::ButtonText, fore);
        p.setColor(group, QPalette::Text, fore);
        p.setColor(group, QPalette::PlaceholderText, disabledText);
        p.setColor(group, QPalette::BrightText, Qt::white);
        p.setColor(group, QPalette::Light, Mix(window, Qt::white, 0.6));
        p.setColor(group, QPalette::Midlight, Mix(window, Qt::white, 0.3));
        p.setColor(group, QPalette::Mid, Mix(window, text, 0.3));
        p.setColor(group, QPalette::Dark, Mix(window, text, 0.45));
        p.setColor(group, QPalette::Shadow, Mix(window, text, 0.7));
        p.setColor(group, QPalette::Highlight, disabled ? Mix(window, text, 0.2) : QColor(0x2B, 0x57, 0x9A));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::Link, QColor(0x2B, 0x57, 0x9A));
        p.setColor(group, QPalette::LinkVisited, QColor(0x5A, 0x3A, 0x8A));
    }
    return p;
}

void SetFixedPalette(QWidget* widget, const QColor& window, const QColor& text)
{
    widget->setPalette(FixedPalette(window, text));
}

} // namespace nlib
