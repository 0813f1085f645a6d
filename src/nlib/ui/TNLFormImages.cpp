/*
 * Draws the forms' icons with QPainter and hands them out as lists whose order is the contract
 * with the forms. Draw paints one glyph on a transparent square pixmap, using the Paint helpers
 * for the shapes that several glyphs share. Coordinates and most pen widths are fractions of the
 * given size, so the same code serves 16 and 32 pixels. The lists are built anew on each call, and
 * since they use QPixmap they need a running GUI application.
 */
#include "nlib/ui/TNLFormImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace nlib {

namespace {

// None stands for a blank image that keeps an index occupied. A new glyph needs its own case in
// Draw, or it comes out blank as well.
enum class TGlyph { None, Document, Folder, Disk, DiskPlus, Disks, Cross, Crosses, Door, Gear, Pencil, Lock, Clock, Computer, Browse };

const QColor kBlue(43, 87, 154);
const QColor kLine(70, 70, 70);

// The Paint helpers set the pen, and the brush where they fill, without restoring them, so a
// caller must set its own again before it draws on.
void PaintDocument(QPainter& p, const QRectF& r, const QColor& accent)
{
    QPainterPath path;
    // Size of the cut corner at the top right, which the two points around it share.
    const double f = r.width() * 0.28;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - f, r.top());
    path.lineTo(r.right(), r.top() + f);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setBrush(Qt::white);
    p.setPen(QPen(kLine, r.width() / 16.0));
    p.drawPath(path);
    p.setPen(QPen(accent, r.width() / 14.0));
    for (int i = 1; i <= 3; ++i) {
        // The factors come to 0.48, 0.66 and 0.84 of the height, which keeps the three text lines
        // below the cut corner.
        const double y = r.top() + r.height() * (0.3 + 0.18 * i);
        p.drawLine(QPointF(r.left() + r.width() * 0.18, y), QPointF(r.right() - r.width() * 0.18, y));
    }
}

void PaintFolder(QPainter& p, const QRectF& r)
{
    QPainterPath path;
    path.moveTo(r.left(), r.top() + r.height() * 0.15);
    path.lineTo(r.left() + r.width() * 0.4, r.top() + r.height() * 0.15);
    path.lineTo(r.left() + r.width() * 0.5, r.top() + r.height() * 0.3);
    path.lineTo(r.right(), r.top() + r.height() * 0.3);
    path.lineTo(r.right(), r.bottom() - r.height() * 0.1);
    path.lineTo(r.left(), r.bottom() - r.height() * 0.1);
    path.closeSubpath();
    p.setBrush(QColor(240, 196, 80));
    p.setPen(QPen(QColor(160, 120, 30), r.width() / 16.0));
    p.drawPath(path);
}

void PaintDisk(QPainter& p, const QRectF& r)
{
    p.setBrush(kBlue);
    p.setPen(QPen(kBlue.darker(), r.width() / 16.0));
    p.drawRoundedRect(r, r.width() / 10, r.width() / 10);
    p.setBrush(Qt::white);
    // Without this the two light areas would get the dark outline of the body.
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top(), r.width() * 0.6, r.height() * 0.35));
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(QRectF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.55, r.width() * 0.7, r.height() * 0.4));
}

void PaintCross(QPainter& p, const QRectF& r, const QColor& c)
{
    p.setPen(QPen(c, r.width() / 6.0, Qt::SolidLine, Qt::RoundCap));
    // Both strokes stay 20% away from the corners, which leaves room for the thick pen and its
    // round caps.
    p.drawLine(r.topLeft() + QPointF(r.width() * 0.2, r.height() * 0.2), r.bottomRight() - QPointF(r.width() * 0.2, r.height() * 0.2));
    p.drawLine(r.topRight() + QPointF(-r.width() * 0.2, r.height() * 0.2), r.bottomLeft() + QPointF(r.width() * 0.2, -r.height() * 0.2));
}

QIcon Draw(TGlyph g, int size)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    // The icon is transparent but has a pixmap of the full size.
    if (g == TGlyph::None)
        return QIcon(pm);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A tenth of the size stays free on each side as room for the pens: at 32 pixels the margin is
    // 3.2 and the drawing area 25.6 square.
    const double m = size * 0.1;
    const QRectF r(m, m, size - 2 * m, size - 2 * m);
    // The lower right part of the area, for a badge over the main shape. At 32 pixels it starts at
    // 3.2 + 11.52 = 14.72 and is 14.08 wide, so it ends at 28.8, the edge of the area.
    const QRectF small(r.left() + r.width() * 0.45, r.top() + r.height() * 0.45, r.width() * 0.55, r.height() * 0.55);
    switch (g) {
    case TGlyph::Document:
        PaintDocument(p, r.adjusted(r.width() * 0.12, 0, -r.width() * 0.12, 0), kBlue);
        break;
    case TGlyph::Folder:
        PaintFolder(p, r);
        break;
    case TGlyph::Disk:
        PaintDisk(p, r);
        break;
    case TGlyph::DiskPlus:
        // The disk shrinks to three quarters at the upper left, and the badge is painted after it
        // to lie on top.
        PaintDisk(p, r.adjusted(0, 0, -r.width() * 0.25, -r.height() * 0.25));
        PaintDocument(p, small, QColor(0, 140, 60));
        break;
    case TGlyph::Disks:
        // The disk at the back goes first; the second, shifted down and left, covers part of it.
        PaintDisk(p, r.adjusted(r.width() * 0.25, 0, 0, -r.height() * 0.25));
        PaintDisk(p, r.adjusted(0, r.height() * 0.25, -r.width() * 0.25, 0));
        break;
    case TGlyph::Cross:
        PaintDocument(p, r.adjusted(0, 0, -r.width() * 0.3, 0), kBlue);
        PaintCross(p, small, QColor(200, 40, 40));
        break;
    case TGlyph::Crosses:
        PaintDocument(p, r.adjusted(r.width() * 0.2, 0, 0, -r.height() * 0.2), kBlue);
        PaintDocument(p, r.adjusted(0, r.height() * 0.2, -r.width() * 0.2, 0), kBlue);
        PaintCross(p, small, QColor(200, 40, 40));
        break;
    case TGlyph::Door:
        p.setBrush(QColor(150, 100, 60));
        p.setPen(QPen(kLine, size / 16.0));
        p.drawRect(r.adjusted(r.width() * 0.2, 0, -r.width() * 0.2, 0));
        p.setBrush(Qt::yellow);
        p.drawEllipse(QPointF(r.right() - r.width() * 0.32, r.center().y()), size / 16.0, size / 16.0);
        break;
    case TGlyph::Gear:
        p.setPen(QPen(kLine, size / 8.0, Qt::SolidLine, Qt::RoundCap));
        // Four strokes through the centre, at 0, 45, 90 and 135 degrees, give eight teeth. Save
        // and restore keep the moves and turns from adding up from one pass to the next.
        for (int i = 0; i < 4; ++i) {
            p.save();
            p.translate(r.center());
            p.rotate(45.0 * i);
            p.drawLine(QPointF(-r.width() / 2, 0), QPointF(r.width() / 2, 0));
            p.restore();
        }
        // The discs come after the strokes to cover where they cross, and they are outlined with
        // the same thick pen.
        p.setBrush(QColor(160, 160, 160));
        p.drawEllipse(r.center(), r.width() * 0.3, r.width() * 0.3);
        p.setBrush(Qt::white);
        p.drawEllipse(r.center(), r.width() * 0.1, r.width() * 0.1);
        break;
    case TGlyph::Pencil:
        p.setPen(QPen(QColor(230, 140, 20), size / 5.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(r.bottomLeft() + QPointF(r.width() * 0.15, -r.height() * 0.15), r.topRight() + QPointF(-r.width() * 0.15, r.height() * 0.15));
        break;
    case TGlyph::Lock:
        p.setPen(QPen(kLine, size / 10.0));
        p.setBrush(Qt::NoBrush);
        // QPainter counts angles in sixteenths of a degree from three o'clock, counter-clockwise,
        // so 180 * 16 is the upper half of the ellipse.
        p.drawArc(QRectF(r.left() + r.width() * 0.25, r.top(), r.width() * 0.5, r.height() * 0.6), 0, 180 * 16);
        p.setBrush(QColor(200, 160, 40));
        p.drawRect(QRectF(r.left() + r.width() * 0.1, r.top() + r.height() * 0.4, r.width() * 0.8, r.height() * 0.6));
        break;
    case TGlyph::Clock:
        p.setPen(QPen(kBlue, size / 12.0));
        p.setBrush(Qt::white);
        p.drawEllipse(r);
        p.drawLine(r.center(), r.center() - QPointF(0, r.height() * 0.35));
        p.drawLine(r.center(), r.center() + QPointF(r.width() * 0.25, 0));
        break;
    case TGlyph::Computer:
        p.setPen(QPen(kLine, size / 16.0));
        p.setBrush(QColor(90, 150, 220));
        p.drawRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.65));
        p.setBrush(kLine);
        p.drawRect(QRectF(r.left() + r.width() * 0.3, r.bottom() - r.height() * 0.15, r.width() * 0.4, r.height() * 0.15));
        break;
    case TGlyph::Browse:
        PaintFolder(p, r.adjusted(0, 0, -r.width() * 0.2, -r.height() * 0.2));
        p.setPen(QPen(kBlue, size / 10.0, Qt::SolidLine, Qt::RoundCap));
        // Partly transparent, so that the folder shows through the lens.
        p.setBrush(QColor(255, 255, 255, 180));
        p.drawEllipse(QRectF(small.left(), small.top(), small.width() * 0.7, small.height() * 0.7));
        // The handle starts on the rim of the lens: on the diagonal the rim lies at 0.35 + 0.35 *
        // 0.707, about 0.6 of the small square, and the centre plus 0.1 is 0.6 too.
        p.drawLine(small.center() + QPointF(small.width() * 0.1, small.height() * 0.1), small.bottomRight());
        break;
    // None has returned above; the case only completes the switch.
    case TGlyph::None:
        break;
    }
    return QIcon(pm);
}

// The position in this list is the image index, so a new glyph goes at the end unless the forms
// change with it.
QList<QIcon> Buttons(int size)
{
    return {Draw(TGlyph::Document, size), Draw(TGlyph::Folder, size), Draw(TGlyph::Disk, size),
            Draw(TGlyph::DiskPlus, size), Draw(TGlyph::Disks, size), Draw(TGlyph::Cross, size),
            Draw(TGlyph::Crosses, size), Draw(TGlyph::Door, size), Draw(TGlyph::Gear, size)};
}

} // namespace

// Each size is drawn on its own rather than scaled from the other, which keeps the lines sharp.
QList<QIcon> TNLFormImages::SmallImages() { return Buttons(16); }
QList<QIcon> TNLFormImages::LargeImages() { return Buttons(32); }

QList<QIcon> TNLFormImages::StatusBarImages()
{
    // The blank at 0 puts the pencil at 1 and the lock at 2.
    return {Draw(TGlyph::None, 16), Draw(TGlyph::Pencil, 16), Draw(TGlyph::Lock, 16)};
}

QList<QIcon> TNLFormImages::LargeImages32()
{
    QList<QIcon> list;
    // The assignments below need existing entries, and 14 reaches the highest index, 13. Indexes
    // 4, 5 and 7 to 11 stay blank.
    for (int i = 0; i < 14; ++i)
        list.append(Draw(TGlyph::None, 32));
    list[0] = Draw(TGlyph::Document, 32);
    list[1] = Draw(TGlyph::Document, 32);
    list[2] = Draw(TGlyph::Browse, 32);
    list[3] = Draw(TGlyph::Clock, 32);
    list[6] = Draw(TGlyph::DiskPlus, 32);
    list[12] = Draw(TGlyph::Computer, 32);
    list[13] = Draw(TGlyph::Folder, 32);
    return list;
}

} // namespace nlib
