/*
 * Measures and paints the items of a message list: a state icon, an underlined caption and a
 * wrapped text. MessageItemHeight gives the height a list should reserve, and DrawMessageItemTexts
 * fills the frame, leaving the wrapped part to DrawWrappedElidedText. Measuring uses a 10-point
 * font and painting uses fonts fitted to pixel heights, so the two can wrap differently; text that
 * does not fit ends in an ellipsis.
 */
#include "kp7/frame/MessageItemPainting.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace kp7 {

using nlib::TNLMessageState;

namespace {

constexpr int kMessageItemMinHeight = 64;

/// Line breaks as the text layout breaks them.
QString MessageItemLines(const QString& text)
{
    QString lines = text;
    // The pair goes first: replaced singly, "\r\n" would become two separators and show an empty
    // line between "a" and "b" in "a\r\nb".
    lines.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    lines.replace(QChar(u'\n'), QChar::LineSeparator);
    lines.replace(QChar(u'\r'), QChar::LineSeparator);
    return lines;
}

/// The font whose character cell (ascent + descent) is at most `height` pixels: a font height
/// in the sense of the forms, where 17 pixels is the cell of a 10-point font, not its em.
QFont MessageItemCellFont(const QFont& base, int height)
{
    QFont font = base;
    int pixels = height;
    // Starts with the em at the full height and shrinks it pixel by pixel, since the cell is
    // usually taller than the em. The loop stops at 1 pixel even if the cell is still too tall.
    font.setPixelSize(pixels);
    while (pixels > 1 && QFontMetrics(font).height() > height)
        font.setPixelSize(--pixels);
    return font;
}

} // namespace

QPixmap MessageStateIcon(TNLMessageState state, int size)
{
    static const std::array<const char16_t*, 5> names = {u"MSGINFO", u"MSGQUESTION", u"MSGWARNING", u"MSGERROR",
                                                         u"MSGSTRICTERROR"};
    // The states count from 1 for the first name to 5 for the last; 0 gives -1 and, like values
    // above 5, an empty pixmap.
    const int index = int(state) - 1;
    if (index < 0 || index >= int(names.size()))
        return {};
    // Pictures are looked up in two sizes only: 16 uses its own, 24 is scaled down from 32.
    const int stored = size == 16 ? 16 : 32;
    QPixmap picture(QStringLiteral(":/kp7/%1%2.png").arg(QString::fromUtf16(names[size_t(index)])).arg(stored));
    if (!picture.isNull() && stored != size && size > 0)
        picture = picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

QFont MessageItemMeasureFont(const QFont& base)
{
    QFont font = base;
    font.setPointSize(10);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

int MessageItemHeight(const QFontMetrics& metrics, const QString& text, const QRect& itemRect)
{
    const QRect inset = itemRect.adjusted(4, 2, -4, -2);
    // QRect::right() is the last pixel inside, hence the + 1. An item 300 wide from x = 0 has its
    // inset from 4 to 295, which leaves 296 - 44 = 252 pixels for the text.
    const int width = inset.right() + 1 - (inset.left() + 40);
    if (width <= 0 || text.isEmpty())
        return kMessageItemMinHeight;
    // The huge height leaves the wrapping unlimited downwards; a quarter of INT_MAX keeps room for
    // the coordinate sums.
    const QRect measured = metrics.boundingRect(QRect(0, 0, width, INT_MAX / 4), Qt::TextWordWrap, text);
    // A text 30 pixels high just fills the minimum of 64; at 31 the item grows to 65.
    return std::max(kMessageItemMinHeight, measured.height() + 34);
}

int MessageItemHeight(const QFont& base, const QString& text, const QRect& itemRect)
{
    return MessageItemHeight(QFontMetrics(MessageItemMeasureFont(base)), text, itemRect);
}

void DrawMessageItemTexts(QPainter& painter, const QFont& base, const QRect& frame, const nlib::TNLMessage& message)
{
    painter.save();
    // Intersected with the clip already set, so painting cannot leave the region the view allowed;
    // restore() brings the old clip back.
    painter.setClipRect(frame, Qt::IntersectClip);
    QFont caption = MessageItemCellFont(base, 20);
    caption.setUnderline(true);
    caption.setBold(false);
    painter.setFont(caption);
    painter.setPen(QColor(0, 0, 128));
    const QRect captionRect(QPoint(frame.left() + 40, frame.top() + 4), frame.bottomRight());
    painter.drawText(captionRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, message.Caption());

    QFont text = MessageItemCellFont(base, 17);
    text.setUnderline(false);
    text.setBold(false);
    text.setItalic(false);
    // Must be set before the call below, which takes its metrics and layout from the painter's
    // font.
    painter.setFont(text);
    painter.setPen(message.State() == TNLMessageState::msStrictError ? QColor(Qt::red) : QColor(Qt::black));
    DrawWrappedElidedText(painter, QRect(QPoint(frame.left() + 40, frame.top() + 24), frame.bottomRight()),
                          message.Message());
    painter.restore();
}

void DrawWrappedElidedText(QPainter& painter, const QRect& rect, const QString& text)
{
    if (rect.width() <= 0 || rect.height() <= 0 || text.isEmpty())
        return;
    const QString lines = MessageItemLines(text);
    const QFontMetrics metrics(painter.font());
    QTextLayout layout(lines, painter.font(), painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    std::vector<std::pair<int, int>> spans;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width has to be set before the line's length is read, because it decides where the
        // line breaks.
        line.setLineWidth(rect.width());
        spans.emplace_back(line.textStart(), line.textLength());
    }
    layout.endLayout();

    const int lineHeight = std::max(1, metrics.lineSpacing());
    // At least one line is drawn even in a rectangle lower than a line. With a height of 50 and a
    // spacing of 17, 50 / 17 = 2 lines fit.
    const int fitting = std::max(1, rect.height() / lineHeight);
    const int shown = std::min(int(spans.size()), fitting);
    for (int i = 0; i < shown; ++i) {
        QString piece;
        // With five wrapped lines and room for two, i = 1 takes the text from the second line to
        // its end, not just that line, so that the ellipsis stands for what is cut off.
        if (i == shown - 1 && shown < int(spans.size())) {
            // The rest of the text in one line, cut with an ellipsis.
            QString rest = lines.mid(spans[size_t(i)].first);
            rest.replace(QChar::LineSeparator, QChar(u' '));
            piece = metrics.elidedText(rest.simplified(), Qt::ElideRight, rect.width());
        } else {
            piece = lines.mid(spans[size_t(i)].first, spans[size_t(i)].second);
            piece.remove(QChar::LineSeparator);
        }
        // drawText at a point takes the baseline, so the ascent is added to the line's top.
        painter.drawText(rect.left(), rect.top() + i * lineHeight + metrics.ascent(), piece);
    }
}

} // namespace kp7
