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

} // namespace nlib
