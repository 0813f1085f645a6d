/*
 * Checks an enhanced metafile and replays it through QPainter. Walk does both jobs in one loop
 * over the records and returns an empty string or the first fault it meets. ReadEmf runs it
 * without a painter to collect sizes, texts and the error; Render runs it again over the kept
 * bytes to draw. Between records Walk carries the playback state: the table of created objects,
 * the selected pen, brush and font, the text colour and the fill rule.
 */
#include "EmfPlayer.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <map>

namespace kp7test {

namespace {

// Reads little-endian numbers at offsets counted from At, the start of a record. It holds the
// bytes by reference, so the array must outlive the cursor.
struct Cursor {
    const QByteArray& Bytes;
    qsizetype At;
    uint32_t U32(qsizetype AOffset) const { return qFromLittleEndian<uint32_t>(Bytes.constData() + At + AOffset); }
    int32_t I32(qsizetype AOffset) const { return int32_t(U32(AOffset)); }
    int16_t I16(qsizetype AOffset) const { return qFromLittleEndian<int16_t>(Bytes.constData() + At + AOffset); }
    uint16_t U16(qsizetype AOffset) const { return qFromLittleEndian<uint16_t>(Bytes.constData() + At + AOffset); }
};

// Red sits in the lowest byte and the top byte is ignored: 0x00FF8000 gives red 0, green 128, blue
// 255.
QColor FromRef(uint32_t ARef) { return QColor(int(ARef & 0xFF), int((ARef >> 8) & 0xFF), int((ARef >> 16) & 0xFF)); }

// AChars counts 16-bit units, not bytes, hence the step of two.
QString Wide(const Cursor& c, qsizetype AOffset, uint32_t AChars)
{
    QString s;
    for (uint32_t i = 0; i < AChars; ++i)
        s.append(QChar(c.U16(AOffset + 2 * i)));
    return s;
}

// A slot of the handle table. Type tells which of P, B and F counts; Escapement goes with a font,
// in tenths of a degree.
struct Object {
    enum Kind { Pen, Brush, Font } Type;
    QPen P;
    QBrush B;
    QFont F;
    int Escapement = 0;
};

/// Walks the records; with a painter, draws them.
QString Walk(const QByteArray& ABytes, EmfPicture* APicture, QPainter* APainter)
{
    // The header fields read below end at byte 58, so this check covers them.
    if (ABytes.size() < 108)
        return QStringLiteral("shorter than a header");
    Cursor h{ABytes, 0};
    if (h.U32(0) != 1)
        return QStringLiteral("the first record is no header");
    if (h.U32(40) != 0x464D4520)
        return QStringLiteral("no EMF signature");
    if (h.U32(48) != uint32_t(ABytes.size()))
        return QStringLiteral("the header's byte count %1 is not the size %2").arg(h.U32(48)).arg(ABytes.size());
    // Compared with the records really met once the loop is done.
    const uint32_t declared = h.U32(52);
    const uint16_t handles = h.U16(56);
    // The frame is in hundredths of a millimetre with both edges included, hence the + 1: 0 to
    // 20999 gives 210 mm.
    if (APicture)
        APicture->FrameMM = QSizeF((h.I32(32) - h.I32(24) + 1) / 100.0, (h.I32(36) - h.I32(28) + 1) / 100.0);
    std::map<uint32_t, Object> objects;
    // What applies until a record selects or sets something else.
    QPen pen(Qt::black, 1);
    QBrush brush(Qt::white);
    QFont font;
    int escapement = 0;
    QColor textColor = Qt::black;
    Qt::FillRule fill = Qt::OddEvenFill;
    QSize window(1, 1);
    int records = 0;
    bool ended = false;
    for (qsizetype at = 0; at < ABytes.size();) {
        // Tested on the next turn, so an end record passes only if the bytes stop right behind it.
        if (ended)
            return QStringLiteral("records after the end record");
        if (at + 8 > ABytes.size())
            return QStringLiteral("a record cut short at %1").arg(at);
        Cursor c{ABytes, at};
        const uint32_t type = c.U32(0), size = c.U32(4);
        // Must come before the switch and the step at the loop's end: a size of 0 would keep the
        // loop on the same record forever.
        if (size < 8 || size % 4 != 0 || at + qsizetype(size) > ABytes.size())
            return QStringLiteral("record %1 of type %2 has the size %3").arg(records).arg(type).arg(size);
        ++records;
        // The high bit marks a stock object, which takes no slot in the table; other handles must
        // lie below the header's count.
        const auto handle = [&](uint32_t AHandle) { return AHandle & 0x80000000u || AHandle < handles; };
        switch (type) {
        case 9: // window extent
            window = QSize(c.I32(8), c.I32(12));
            if (APicture)
                APicture->Window = window;
            // Maps logical units to the whole image. An empty extent is left out, as no scale
            // follows from it.
            if (APainter && window.width() > 0 && window.height() > 0)
                APainter->setWindow(0, 0, window.width(), window.height());
            break;
        case 14:
            ended = true;
            break;
        case 19:
            fill = c.U32(8) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
            break;
        case 24:
            textColor = FromRef(c.U32(8));
            break;
        case 37: { // select
            const uint32_t ih = c.U32(8);
            if (!handle(ih))
                return QStringLiteral("a handle %1 beyond the table").arg(ih);
            // The two stock objects that switch filling or outlines off; other stock handles leave
            // the selection as it is.
            if (ih == 0x80000005)
                brush = Qt::NoBrush;
            else if (ih == 0x80000008)
                pen = Qt::NoPen;
            else if (!(ih & 0x80000000u)) {
                // The selection takes a copy, so deleting the object later does not change what is
                // drawn with it.
                auto o = objects.find(ih);
                if (o == objects.end())
                    return QStringLiteral("the object %1 is selected but not created").arg(ih);
                if (o->second.Type == Object::Pen)
                    pen = o->second.P;
                else if (o->second.Type == Object::Brush)
                    brush = o->second.B;
                else {
                    font = o->second.F;
                    escapement = o->second.Escapement;
                }
            }
            break;
        }
        case 38: { // pen
            const uint32_t ih = c.U32(8);
            // A slot stays taken until a delete record frees it, so creating twice in the same
            // slot is an error.
            if (!handle(ih) || objects.count(ih))
                return QStringLiteral("a pen into the taken or missing slot %1").arg(ih);
            const uint32_t style = c.U32(12);
            // The width is at least 1, because Qt draws a pen of width 0 one device pixel wide
            // whatever the window's scale.
            QPen p(FromRef(c.U32(24)), std::max(1, c.I32(16)));
            p.setStyle(style == 5 ? Qt::NoPen : style == 1 ? Qt::DashLine : style == 2 ? Qt::DotLine : Qt::SolidLine);
            objects[ih] = Object{Object::Pen, p, {}, {}, 0};
            break;
        }
        case 39: { // brush
            const uint32_t ih = c.U32(8);
            if (!handle(ih) || objects.count(ih))
                return QStringLiteral("a brush into the taken or missing slot %1").arg(ih);
            // Style 1 is the empty brush; other styles are drawn as a solid fill of their colour.
            objects[ih] = Object{Object::Brush, {}, c.U32(12) == 1 ? QBrush(Qt::NoBrush) : QBrush(FromRef(c.U32(16))), {}, 0};
            break;
        }
        case 40: // delete
            if (!objects.erase(c.U32(8)))
                return QStringLiteral("the object %1 is deleted but was not created").arg(c.U32(8));
            break;
        case 82: { // font
            const uint32_t ih = c.U32(8);
            // The face name starts at byte 40 and has 32 units of two bytes: 40 + 64 = 104.
            if (!handle(ih) || objects.count(ih) || size < 104)
                return QStringLiteral("a font into the taken or missing slot %1").arg(ih);
            // The name field has a fixed length, so the text is cut at the first null.
            QFont f(Wide(c, 40, 32).section(QChar(0), 0, 0));
            // The height may be negative; its amount is taken as the pixel size, so -12 and 12
            // both give 12.
            f.setPixelSize(std::max(1, std::abs(c.I32(12))));
            f.setBold(c.I32(28) >= 600);
            f.setItalic(ABytes[at + 32] != 0);
            objects[ih] = Object{Object::Font, {}, {}, f, c.I32(20)};
            break;
        }
        case 84: { // text
            const uint32_t chars = c.U32(44), stringAt = c.U32(48);
            // The string's offset counts from the start of the record, and the length is in 16-bit
            // units.
            if (stringAt + 2 * chars > size)
                return QStringLiteral("a text beyond its record");
            const QString text = Wide(c, stringAt, chars);
            if (APicture)
                APicture->Texts << text;
            if (APainter) {
                APainter->save();
                APainter->setPen(textColor);
                APainter->setFont(font);
                // Moving the origin to the reference point first makes the text turn about that
                // point. Escapement runs counter-clockwise and Qt's rotation clockwise, hence the
                // minus: 900 becomes -90 degrees and the text reads upwards.
                APainter->translate(c.I32(36), c.I32(40));
                APainter->rotate(-escapement / 10.0);
                APainter->drawText(QPointF(0, 0), text);
                APainter->restore();
            }
            break;
        }
        case 3: case 4: case 86: case 87: { // polygon, polyline (32 and 16 bits)
            const bool small = type >= 86;
            const uint32_t n = c.U32(24);
            // Points start at byte 28 and take 4 or 8 bytes: three 32-bit points need 28 + 24 =
            // 52.
            if (28 + n * (small ? 4 : 8) > size)
                return QStringLiteral("points beyond their record");
            QPolygon poly;
            for (uint32_t i = 0; i < n; ++i)
                poly << (small ? QPoint(c.I16(28 + 4 * i), c.I16(30 + 4 * i)) : QPoint(c.I32(28 + 8 * i), c.I32(32 + 8 * i)));
            if (APainter) {
                APainter->setPen(pen);
                // Types 3 and 86 are closed and filled; 4 and 87 get the pen alone.
                if (type == 3 || type == 86) {
                    APainter->setBrush(brush);
                    APainter->drawPolygon(poly, fill);
                } else {
                    APainter->drawPolyline(poly);
                }
            }
            break;
        }
        case 8: case 91: { // poly polygon
            const bool small = type == 91;
            const uint32_t parts = c.U32(24), n = c.U32(28);
            if (32 + parts * 4 + n * (small ? 4 : 8) > size)
                return QStringLiteral("points beyond their record");
            // The parts share one path, so the fill rule can turn an inner part into a hole.
            QPainterPath path;
            path.setFillRule(fill);
            // Runs on across the parts, as their points lie in one row behind the counts: with
            // parts of 4 and 3 points, the second reads points 4 to 6.
            uint32_t k = 0;
            for (uint32_t p = 0; p < parts; ++p) {
                QPolygon poly;
                const qsizetype base = 32 + parts * 4;
                for (uint32_t i = 0; i < c.U32(32 + 4 * p); ++i, ++k)
                    poly << (small ? QPoint(c.I16(base + 4 * k), c.I16(base + 4 * k + 2))
                                   : QPoint(c.I32(base + 8 * k), c.I32(base + 8 * k + 4)));
                path.addPolygon(poly);
                path.closeSubpath();
            }
            if (APainter) {
                APainter->setPen(pen);
                APainter->setBrush(brush);
                APainter->drawPath(path);
            }
            break;
        }
        case 42: // ellipse
            if (APainter) {
                APainter->setPen(pen);
                APainter->setBrush(brush);
                // The record's right and bottom edges are excluded, while QRect includes its
                // second corner: 10 to 20 becomes 10 to 19, ten wide.
                APainter->drawEllipse(QRect(QPoint(c.I32(8), c.I32(12)), QPoint(c.I32(16) - 1, c.I32(20) - 1)));
            }
            break;
        case 81: { // bitmap
            const int w = c.I32(40), hgt = c.I32(44);
            const uint32_t bitsAt = c.U32(56), bits = c.U32(60);
            // Rows of three bytes a pixel are padded to a multiple of four: 5 pixels take 15 bytes
            // and a stride of 16.
            const int stride = (w * 3 + 3) / 4 * 4;
            if (w <= 0 || hgt <= 0 || bitsAt + bits > size || qsizetype(stride) * hgt > bits)
                return QStringLiteral("a bitmap beyond its record");
            if (APainter) {
                QImage image(w, hgt, QImage::Format_RGB32);
                for (int y = 0; y < hgt; ++y)
                    for (int x = 0; x < w; ++x) {
                        // Rows are stored bottom up and pixels as blue, green, red, so y = 0 reads
                        // the last row.
                        const char* p = ABytes.constData() + at + bitsAt + qsizetype(stride) * (hgt - 1 - y) + 3 * x;
                        image.setPixel(x, y, qRgb(uchar(p[2]), uchar(p[1]), uchar(p[0])));
                    }
                APainter->drawImage(QRect(c.I32(24), c.I32(28), c.I32(72), c.I32(76)), image);
            }
            break;
        }
        default:
            // Other types, the header among them, are not drawn but still count and have had their
            // size checked.
            break;
        }
        at += size;
    }
    if (!ended)
        return QStringLiteral("no end record");
    if (uint32_t(records) != declared)
        return QStringLiteral("the header counts %1 records, the file holds %2").arg(declared).arg(records);
    // Set after the checks, so it stays 0 for a faulty file, whereas texts and sizes may already
    // be filled in.
    if (APicture)
        APicture->Records = records;
    return {};
}

} // namespace

EmfPicture ReadEmf(const QByteArray& ABytes)
{
    EmfPicture picture;
    picture.Bytes = ABytes;
    picture.Error = Walk(ABytes, &picture, nullptr);
    return picture;
}

QImage EmfPicture::Render(int AWidth) const
{
    // A window of 200 x 100 at AWidth 400 gives a height of 200; the lower limits keep the divisor
    // and the image at 1 or more.
    const int height = std::max(1, int(std::lround(double(AWidth) * Window.height() / std::max(1, Window.width()))));
    QImage image(std::max(AWidth, 1), height, QImage::Format_RGB32);
    image.fill(Qt::white);
    // A faulty file gives a plain white image, not a half-drawn one.
    if (!Valid())
        return image;
    QPainter painter(&image);
    // The result can be dropped, since the same bytes already passed the same checks in ReadEmf.
    Walk(Bytes, nullptr, &painter);
    return image;
}

} // namespace kp7test
