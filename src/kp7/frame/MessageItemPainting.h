#pragma once

#include "nlib/core/TNLMessage.h"

#include <QPixmap>

class QFont;
class QFontMetrics;
class QPainter;
class QRect;
class QString;

namespace kp7 {

/// The program's picture of a message state at 16, 24 or 32 pixels (other sizes are scaled
/// from the 32-pixel one); none for msNone.
QPixmap MessageStateIcon(nlib::TNLMessageState state, int size);

/// The height of a message item: 64, or the height of `text` word-wrapped at font size 10 in
/// the item rectangle inset by 4 and 2 pixels, from 40 right of its left and 24 below its top,
/// plus 34, when that is more.
int MessageItemHeight(const QFont& base, const QString& text, const QRect& itemRect);
/// The same with the metrics of MessageItemMeasureFont, for a list measured in one go.
int MessageItemHeight(const QFontMetrics& metrics, const QString& text, const QRect& itemRect);
/// The font items are measured in: `base` at 10 points, plain.
QFont MessageItemMeasureFont(const QFont& base);

/// The caption (navy, font height 20 pixels, underlined) at 40 right of and 4 below the frame's
/// top left, and the text (font height 17 pixels, red for a strict error, else black) word-wrapped from 40 right and
/// 24 below it to the frame's right and bottom, with an ellipsis where it does not fit.
void DrawMessageItemTexts(QPainter& painter, const QFont& base, const QRect& frame, const nlib::TNLMessage& message);

/// `text` word-wrapped into `rect` in the painter's font: the lines that fit, the last of them
/// ended by an ellipsis when text remains.
void DrawWrappedElidedText(QPainter& painter, const QRect& rect, const QString& text);

} // namespace kp7
