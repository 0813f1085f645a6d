/*
 * Draws the command icons with QPainter on a transparent 32 x 32 canvas and attaches them to bar
 * items. CommandPicture prepares the canvas, Draw chooses the strokes by enum value, and Sheet,
 * Arrow and Block supply shapes used by several pictures. These helpers draw with the painter's
 * current pen and leave their own brush behind, so the order of pen, brush and shape calls within
 * a picture matters. SetCommandPicture appends the finished icon to both image lists of the item's
 * manager and stores the new indexes in the item.
 */
#include "nlib/ui/TNLCommandPictures.h"

#include "nlib/ui/TNLBarManager.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace nlib {

namespace {

const QColor kLine(68, 68, 68);
const QColor kBlue(43, 87, 154);
const QColor kPaper(255, 255, 255);
const QColor kRed(192, 48, 48);

/// A sheet of paper with a folded corner.
void Sheet(QPainter& p, const QRectF& r)
{
    // The cut is equally long on both edges: a sheet 15 wide loses a corner of 4.5 x 4.5, and the
    // two lines drawn last form the fold.
    const double fold = r.width() * 0.3;
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setBrush(kPaper);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
}

/// An arrow from one point to another with a filled head.
void Arrow(QPainter& p, QPointF from, QPointF to, double head = 5)
{
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // Two equal points give no direction, and the division below would be by zero.
    if (len <= 0)
        return;
    const QPointF u = d / len;
    // With u along the arrow and n across it, the head's base lies `head` behind the tip and 0.6
    // of that to each side. From (14, 20) to (29, 20) with head 6, u is (1, 0), n is (0, 1), and
    // the base corners are (23, 23.6) and (23, 16.4).
    const QPointF n(-u.y(), u.x());
    QPolygonF tip{to, to - u * head + n * head * 0.6, to - u * head - n * head * 0.6};
    // The head takes the pen's colour, so callers colour the whole arrow by setting the pen alone.
    p.setBrush(p.pen().color());
    p.drawPolygon(tip);
}

/// A block seen from one side: the side faced is blue, the others outlined.
void Block(QPainter& p, int AFace)
{
    // AFace 0 is the front, 1 the top and 2 the right side. Top and side share their edges with
    // the front and recede by 6 to the right and 6 up.
    const QRectF front(6, 12, 16, 14);
    QPolygonF top{{6, 12}, {12, 6}, {28, 6}, {22, 12}};
    QPolygonF side{{22, 12}, {28, 6}, {28, 20}, {22, 26}};
    p.setBrush(AFace == 0 ? kBlue : kPaper);
    p.drawRect(front);
    p.setBrush(AFace == 1 ? kBlue : kPaper);
    p.drawPolygon(top);
    p.setBrush(AFace == 2 ? kBlue : kPaper);
    p.drawPolygon(side);
}

void Draw(QPainter& p, TNLCommandPicture APicture)
{
    // The starting pen for every picture. A case that sets a new QPen replaces it whole, round
    // joins and caps included.
    QPen pen(kLine, 1.6);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (APicture) {
    case TNLCommandPicture::Select: {
        QPolygonF pointer{{9, 4}, {9, 25}, {14, 20}, {18, 28}, {21, 26.5}, {17, 19}, {24, 19}};
        p.setBrush(kPaper);
        p.drawPolygon(pointer);
        break;
    }
    case TNLCommandPicture::Fit:
        // Drawn before the pen turns blue, so the frame stays grey and only the arrows are blue.
        p.drawRect(QRectF(10, 10, 12, 12));
        p.setPen(QPen(kBlue, 1.8));
        Arrow(p, {9, 9}, {3, 3});
        Arrow(p, {23, 9}, {29, 3});
        Arrow(p, {9, 23}, {3, 29});
        Arrow(p, {23, 23}, {29, 29});
        break;
    case TNLCommandPicture::Zoom:
        p.setBrush(kPaper);
        p.drawEllipse(QPointF(13, 13), 8, 8);
        p.setPen(QPen(kLine, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(19, 19), QPointF(27, 27));
        p.setPen(QPen(kBlue, 1.8));
        p.drawLine(QPointF(9, 13), QPointF(17, 13));
        p.drawLine(QPointF(13, 9), QPointF(13, 17));
        break;
    case TNLCommandPicture::Move:
        p.setPen(QPen(kBlue, 1.8));
        Arrow(p, {16, 16}, {16, 3});
        Arrow(p, {16, 16}, {16, 29});
        Arrow(p, {16, 16}, {3, 16});
        Arrow(p, {16, 16}, {29, 16});
        break;
    case TNLCommandPicture::FrontView: Block(p, 0); break;
    case TNLCommandPicture::TopView: Block(p, 1); break;
    case TNLCommandPicture::SideViewLeft:
        p.save();
        // Mirrors the picture: x lands at 32 - x, so the blue side spanning 22 to 28 appears at 4
        // to 10. The restore keeps the mirroring out of later drawing.
        p.translate(32, 0);
        p.scale(-1, 1);
        Block(p, 2);
        p.restore();
        break;
    case TNLCommandPicture::SideViewRight: Block(p, 2); break;
    case TNLCommandPicture::ExportFile:
        Sheet(p, QRectF(5, 3, 17, 24));
        p.setPen(QPen(kBlue, 2.2));
        Arrow(p, {14, 20}, {29, 20}, 6);
        break;
    case TNLCommandPicture::Copy:
        Sheet(p, QRectF(4, 3, 15, 20));
        // Sheets are filled, so the later one covers part of the earlier one and appears in front.
        Sheet(p, QRectF(13, 9, 15, 20));
        break;
    case TNLCommandPicture::Print:
        Sheet(p, QRectF(9, 3, 14, 10));
        p.setBrush(QColor(200, 200, 200));
        p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
        p.setBrush(kPaper);
        // The printed page goes over the printer's body, so it has to be drawn after it.
        p.drawRect(QRectF(8, 19, 16, 9));
        p.setPen(QPen(kBlue, 1.4));
        p.drawLine(QPointF(11, 23), QPointF(21, 23));
        break;
    case TNLCommandPicture::Show:
        Sheet(p, QRectF(4, 3, 18, 24));
        p.setBrush(kPaper);
        p.drawEllipse(QPointF(18, 18), 6, 6);
        p.setPen(QPen(kBlue, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(22.5, 22.5), QPointF(28, 28));
        break;
    case TNLCommandPicture::Mail:
        p.setBrush(kPaper);
        p.drawRect(QRectF(3, 8, 26, 17));
        p.setPen(QPen(kBlue, 1.8));
        p.drawPolyline(QPolygonF{{3, 8}, {16, 18}, {29, 8}});
        break;
    case TNLCommandPicture::Save:
        p.setBrush(kBlue);
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        p.setBrush(kPaper);
        p.drawRect(QRectF(9, 4, 14, 9));
        p.setBrush(QColor(220, 220, 220));
        p.drawRect(QRectF(8, 18, 16, 10));
        break;
    case TNLCommandPicture::Delete:
        p.setPen(QPen(kRed, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(24, 24));
        p.drawLine(QPointF(24, 8), QPointF(8, 24));
        break;
    case TNLCommandPicture::Templates:
        // Drawn from back to front; the text lines below fall on the last sheet, which spans x 5
        // to 21 and y 9 to 29.
        Sheet(p, QRectF(11, 3, 16, 20));
        Sheet(p, QRectF(8, 6, 16, 20));
        Sheet(p, QRectF(5, 9, 16, 20));
        p.setPen(QPen(kBlue, 1.6));
        p.drawLine(QPointF(8, 17), QPointF(17, 17));
        p.drawLine(QPointF(8, 21), QPointF(17, 21));
        break;
    case TNLCommandPicture::Repeat:
        p.setBrush(kPaper);
        p.drawRect(QRectF(12, 4, 15, 11));
        p.drawRect(QRectF(5, 17, 15, 11));
        p.setPen(QPen(kBlue, 2.2));
        Arrow(p, {19, 17}, {24, 21}, 5);
        break;
    case TNLCommandPicture::Undo:
    case TNLCommandPicture::Redo: {
        p.save();
        // Redo is Undo mirrored by the same x to 32 - x mapping as the left side view.
        if (APicture == TNLCommandPicture::Redo) {
            p.translate(32, 0);
            p.scale(-1, 1);
        }
        p.setPen(QPen(kBlue, 2.6, Qt::SolidLine, Qt::RoundCap));
        QPainterPath path;
        path.moveTo(9, 12);
        path.cubicTo(18, 6, 30, 10, 26, 24);
        p.drawPath(path);
        p.setBrush(kBlue);
        // Without a pen the arrowhead is just its fill and does not grow by the thick stroke of
        // the curve.
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF{{3, 13}, {12, 6}, {13, 17}});
        p.restore();
        break;
    }
    }
}

} // namespace

QIcon CommandPicture(TNLCommandPicture APicture)
{
    QPixmap pixmap(32, 32);
    // A new pixmap has undefined content, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    Draw(p, APicture);
    // Painting has to end before the pixmap is handed on to the icon.
    p.end();
    return QIcon(pixmap);
}

void SetCommandPicture(TNLBarItem* AItem, TNLCommandPicture APicture)
{
    // An item that belongs to no manager has no image lists to add to and is left unchanged.
    if (!AItem || !AItem->Manager())
        return;
    TNLBarManager* m = AItem->Manager();
    const QIcon icon = CommandPicture(APicture);
    m->Images.append(icon);
    // The new icon is the last entry: with 5 images before the call, its index is 5. The large
    // list is counted separately, since its length may differ.
    AItem->SetImageIndex(int(m->Images.size()) - 1);
    m->LargeImages.append(icon);
    AItem->SetLargeImageIndex(int(m->LargeImages.size()) - 1);
}

} // namespace nlib
