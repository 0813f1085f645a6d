#pragma once

#include <QColor>

class QPalette;
class QWidget;

namespace nlib {

/// A complete palette of fixed colours: every background role from one light colour, every
/// text role from one dark colour (disabled texts a mix of both), so that a widget drawn in the
/// fixed colours of its design stays readable under any colour theme of the desktop. Widgets
/// that fix one colour take the other from here, never from the desktop's palette.
QPalette FixedPalette(const QColor& window, const QColor& text);
/// Gives the widget (and so its children) the fixed palette.
void SetFixedPalette(QWidget* widget, const QColor& window, const QColor& text);
/// The contrast ratio of two colours, from 1 (equal) to 21 (black on white), by their relative
/// luminance as the accessibility guidelines for the web define it.
double ContrastRatio(const QColor& a, const QColor& b);
/// The text colour for a fixed background: the preferred one (the palette's) while it reads at
/// a ratio of 4.5 or more, else black or white, whichever reads better.
QColor ReadableOn(const QColor& background, const QColor& preferred);
/// Makes the widget's window text readable on its fixed window colour.
void MakeTextReadable(QWidget* widget);

} // namespace nlib
