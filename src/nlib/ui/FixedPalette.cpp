/*
 * Derives whole widget palettes from one background and one text colour, and picks text colours by
 * measured contrast. FixedPalette blends the two given colours for most roles through Mix and
 * keeps a few, such as the highlight and the links, constant. MakeTextReadable goes the other way:
 * it starts from the palette a widget already has and replaces only texts that ReadableOn finds
 * too weak. ReadableOn decides by ContrastRatio, which compares the luminance of the two colours.
 */
#include "nlib/ui/FixedPalette.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace nlib {

namespace {
// Moves each channel linearly from a to b: t = 0 gives a, t = 1 gives b. Keep t within 0 to 1,
// since fromRgbF takes only channels in that range. Alpha is not carried over, so the result is
// opaque.
QColor Mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}
} // namespace

QPalette FixedPalette(const QColor& window, const QColor& text)
{
    QPalette p;
    // A window of lightness 250 or more is its own base; a darker one, say 240, gets white entry
    // fields that stand out from it.
    const QColor base = window.lightness() >= 250 ? window : QColor(Qt::white);
    // 55 % of the way to the background: a text channel of 48 on white becomes 48 + 207 * 0.55,
    // about 162.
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

namespace {
double Luminance(const QColor& c)
{
    const auto channel = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}
} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& background, const QColor& preferred)
{
    if (ContrastRatio(background, preferred) >= 4.5)
        return preferred;
    const QColor black(Qt::black), white(Qt::white);
    return ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
}

void MakeTextReadable(QWidget* widget)
{
    QPalette p = widget->palette();
    const QColor window = p.color(QPalette::Window);
    // Both groups are measured against the one window colour read above. The disabled group is
    // left to the end because its colour is mixed from the corrected Active text.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, ReadableOn(window, p.color(group, QPalette::WindowText)));
        p.setColor(group, QPalette::ButtonText, ReadableOn(window, p.color(group, QPalette::ButtonText)));
    }
    // Disabled texts stay fainter than the others, in the readable colour's direction.
    const QColor faint = Mix(p.color(QPalette::Active, QPalette::WindowText), window, 0.45);
    p.setColor(QPalette::Disabled, QPalette::WindowText, faint);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, faint);
    widget->setPalette(p);
}

} // namespace nlib
