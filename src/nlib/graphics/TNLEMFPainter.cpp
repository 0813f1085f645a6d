/*
 * Records Qt drawing as an enhanced metafile held in memory. The painter draws on a TCanvas over a
 * TEmfDevice, whose engine maps the shapes to whole device units and appends a record for each to
 * a body. The engine remembers which pen, brush, font, text colour and fill mode the records have
 * set so far and writes a change only when a shape needs it, so this memory must agree with the
 * records at any moment. The header holds totals and is therefore built in end(), after which the
 * finished bytes can be fetched.
 */
#include "nlib/graphics/TNLEMFPainter.h"

#include "nlib/graphics/TCanvas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

namespace nlib {

namespace {

// The record types written, by their numbers in the format.
enum : uint32_t {
    EMR_HEADER = 1,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_POLYPOLYGON = 8,
    EMR_SETWINDOWEXTEX = 9,
    EMR_SETWINDOWORGEX = 10,
    EMR_SETVIEWPORTEXTEX = 11,
    EMR_SETVIEWPORTORGEX = 12,
    EMR_EOF = 14,
    EMR_SETMAPMODE = 17,
    EMR_SETBKMODE = 18,
    EMR_SETPOLYFILLMODE = 19,
    EMR_SETTEXTALIGN = 22,
    EMR_SETTEXTCOLOR = 24,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ELLIPSE = 42,
    EMR_STRETCHDIBITS = 81,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTW = 84,
    // The three types ending in 16 store a point in 4 bytes instead of 8; Poly and PolyPolygon
    // choose between them and their 32-bit partners.
    EMR_POLYGON16 = 86,
    EMR_POLYLINE16 = 87,
    EMR_POLYPOLYGON16 = 91,
};
// Stock objects, selected while an own object of that kind is replaced or not wanted.
constexpr uint32_t kNullBrush = 0x80000005;
// The high bit marks a stock object, so these values cannot collide with the slots below and need
// neither creating nor deleting.
constexpr uint32_t kNullPen = 0x80000008;
constexpr uint32_t kSystemFont = 0x8000000D;
// The object table: 0 is the metafile's own; one slot each for pen, brush and font.
constexpr uint32_t kPenSlot = 1;
// A slot is used again for the next object of its kind, which requires deselecting and deleting
// the old one first.
constexpr uint32_t kBrushSlot = 2;
constexpr uint32_t kFontSlot = 3;
// Slot 0 plus the three above; the header reports this number, so another slot has to raise it.
constexpr uint16_t kHandles = 4;
// The reference device: a hundredth of a millimetre a pixel.
constexpr int kReferencePixelsPerMM = 100;

/// One record in the making: little-endian fields, its size filled in and padded to whole
/// 32-bit words when done.
class TRecord {
public:
    // The zero holds the place of the record's size, which Done() writes at byte 4.
    explicit TRecord(uint32_t AType)
    {
        U32(AType);
        U32(0);
    }
    TRecord& U32(uint32_t AValue)
    {
        char b[4];
        qToLittleEndian(AValue, b);
        m_bytes.append(b, 4);
        return *this;
    }
    TRecord& I32(int32_t AValue) { return U32(uint32_t(AValue)); }
    TRecord& U16(uint16_t AValue)
    {
        char b[2];
        qToLittleEndian(AValue, b);
        m_bytes.append(b, 2);
        return *this;
    }
    TRecord& U8(uint8_t AValue)
    {
        m_bytes.append(char(AValue));
        return *this;
    }
    TRecord& F32(float AValue)
    {
        // Copies the bits of the float unchanged, so that they go through the same little-endian
        // path as an integer.
        uint32_t u;
        std::memcpy(&u, &AValue, 4);
        return U32(u);
    }
    /// A rectangle with its right and bottom edges inside.
    TRecord& Rect(int32_t ALeft, int32_t ATop, int32_t ARight, int32_t ABottom)
    {
        return I32(ALeft).I32(ATop).I32(ARight).I32(ABottom);
    }
    TRecord& Rect(const QRect& ARect) { return Rect(ARect.left(), ARect.top(), ARect.right(), ARect.bottom()); }
    // Writes bare UTF-16 units, with neither a length nor a closing zero; the caller supplies what
    // the field needs. An odd number of units leaves the record off a 32-bit boundary.
    TRecord& Wide(const QString& AText)
    {
        for (QChar c : AText)
            U16(c.unicode());
        return *this;
    }
    TRecord& Append(const QByteArray& ABytes)
    {
        m_bytes.append(ABytes);
        return *this;
    }
    TRecord& Pad()
    {
        while (m_bytes.size() % 4)
            m_bytes.append('\0');
        return *this;
    }
    qsizetype Size() const { return m_bytes.size(); }
    // The padding comes first because the size includes it: 78 bytes become 80, and 80 is written.
    // A second call changes nothing.
    QByteArray Done()
    {
        Pad();
        qToLittleEndian(uint32_t(m_bytes.size()), m_bytes.data() + 4);
        return m_bytes;
    }

private:
    QByteArray m_bytes;
};

// Packs red into the lowest byte: red 255, green 128, blue 0 gives 0x80FF. The alpha value is
// dropped, so callers test it beforehand.
uint32_t ColorRef(const QColor& AColor)
{
    const QColor c = AColor.toRgb();
    return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16;
}

// Rounds to the nearest whole number; NaN and infinities become 0. Limiting to half the int range
// comes before the conversion, which could otherwise overflow, and keeps the difference of two
// results within an int.
int32_t Clamped(double AValue)
{
    if (!std::isfinite(AValue))
        return 0;
    return int32_t(std::lround(std::clamp(AValue, double(INT_MIN / 2), double(INT_MAX / 2))));
}

QRect Bounds(const std::vector<QPoint>& APoints)
{
    if (APoints.empty())
        return QRect(0, 0, 1, 1);
    int l = APoints[0].x(), r = l, t = APoints[0].y(), b = t;
    for (const QPoint& p : APoints) {
        l = std::min(l, p.x());
        r = std::max(r, p.x());
        t = std::min(t, p.y());
        b = std::max(b, p.y());
    }
    // Built from two corner points because QRect then returns exactly r and b as its right and
    // bottom, the inclusive edges a record wants.
    return QRect(QPoint(l, t), QPoint(r, b));
}

// One point outside decides for the whole list: an x of 40000 makes the entire record 32-bit.
bool Fits16(const std::vector<QPoint>& APoints)
{
    return std::all_of(APoints.begin(), APoints.end(), [](const QPoint& p) {
        return p.x() >= -32768 && p.x() <= 32767 && p.y() >= -32768 && p.y() <= 32767;
    });
}

/// The paint engine that turns Qt's drawing calls into records. It takes over the transform
/// (texts stay texts when turned), and draws gradients and patterns in their first colour.
class TEmfEngine : public QPaintEngine {
public:
    // AllFeatures makes QPainter hand over shapes untransformed instead of adapting them, so each
    // drawing method has to apply m_transform itself. The lower limit of 1 keeps the resolution
    // usable as a divisor.
    TEmfEngine(int AWidth, int AHeight, int ADPI)
        : QPaintEngine(QPaintEngine::AllFeatures), m_width(std::max(AWidth, 1)), m_height(std::max(AHeight, 1)),
          m_dpi(std::max(ADPI, 1))
    {
    }

    const QByteArray& Bytes() const { return m_file; }

    bool begin(QPaintDevice*) override
    {
        m_body.clear();
        m_records = 0;
        m_penWritten = false;
        // False although nothing has been selected yet: a metafile starts with a default pen and
        // brush, so the first shape without one must still write the null object.
        m_penNull = false;
        m_brushWritten = false;
        m_brushNull = false;
        m_fontKey.clear();
        // An invalid colour differs from any real one, so the first text writes its colour.
        m_textColor = QColor();
        // Has to match the fill mode recorded below, or FillMode would leave out a change that is
        // needed.
        m_fillMode = 1;
        const QSize frame = Frame();
        Add(TRecord(EMR_SETMAPMODE).U32(8)); // anisotropic: the window's units stretched to the frame
        Add(TRecord(EMR_SETWINDOWORGEX).I32(0).I32(0));
        Add(TRecord(EMR_SETWINDOWEXTEX).I32(m_width).I32(m_height));
        Add(TRecord(EMR_SETVIEWPORTORGEX).I32(0).I32(0));
        // The window counts device units and the viewport reference pixels: 794 units at 96 DPI
        // are stretched to 21008, which is 210.08 mm.
        Add(TRecord(EMR_SETVIEWPORTEXTEX).I32(frame.width()).I32(frame.height()));
        Add(TRecord(EMR_SETBKMODE).U32(1));      // transparent behind texts
        Add(TRecord(EMR_SETTEXTALIGN).U32(24));  // texts placed by their baseline's start
        Add(TRecord(EMR_SETPOLYFILLMODE).U32(1)); // alternate
        return true;
    }

    bool end() override
    {
        // The objects made go again, deselected first.
        if (m_penWritten) {
            SelectNullPen();
            Add(TRecord(EMR_DELETEOBJECT).U32(kPenSlot));
        }
        if (m_brushWritten) {
            Add(TRecord(EMR_SELECTOBJECT).U32(kNullBrush));
            Add(TRecord(EMR_DELETEOBJECT).U32(kBrushSlot));
        }
        if (!m_fontKey.isEmpty()) {
            Add(TRecord(EMR_SELECTOBJECT).U32(kSystemFont));
            Add(TRecord(EMR_DELETEOBJECT).U32(kFontSlot));
        }
        // Eight bytes of type and size and three fields make 20, the size that the last field
        // repeats.
        const QByteArray eof = TRecord(EMR_EOF).U32(0).U32(16).U32(20).Done();
        // Two strings, each closed by a zero, and one more zero to end the list. The zeros count
        // in the length given in the header: 8 + 1 + 9 + 1 + 1 = 20.
        const QString description = QStringLiteral("KORplan7") + QChar(0) + QStringLiteral("Zeichnung") + QChar(0) + QChar(0);
        const QSize frame = Frame();
        // Rounded up to whole millimetres, so that device pixels and millimetres below keep the
        // exact ratio of 100: a frame of 21008 gives 211 mm and 21100 pixels.
        const QSize mm((frame.width() + kReferencePixelsPerMM - 1) / kReferencePixelsPerMM,
                       (frame.height() + kReferencePixelsPerMM - 1) / kReferencePixelsPerMM);
        TRecord header(EMR_HEADER);
        // Both rectangles carry the same numbers because a reference pixel is 0.01 mm; the 1 is
        // taken off because the edges are inclusive.
        header.Rect(0, 0, frame.width() - 1, frame.height() - 1); // bounds, in reference pixels
        header.Rect(0, 0, frame.width() - 1, frame.height() - 1); // frame, in 0.01 mm
        header.U32(0x464D4520).U32(0x10000);
        // The place of the file's total size, byte 48, remembered because the length of the
        // finished header is not known yet.
        const qsizetype bytesAt = header.Size();
        // The 2 stands for the header and the end record, which do not pass through Add and are
        // missing from m_records.
        header.U32(0).U32(uint32_t(m_records + 2)).U16(kHandles).U16(0);
        // The fixed fields up to the description take 108 bytes, which is thus its offset; a field
        // added before it moves it.
        header.U32(uint32_t(description.size())).U32(108).U32(0);
        header.I32(std::max(mm.width(), 1) * kReferencePixelsPerMM).I32(std::max(mm.height(), 1) * kReferencePixelsPerMM);
        header.I32(std::max(mm.width(), 1)).I32(std::max(mm.height(), 1));
        header.U32(0).U32(0).U32(0);
        header.I32(std::max(mm.width(), 1) * 1000).I32(std::max(mm.height(), 1) * 1000);
        header.Wide(description);
        QByteArray head = header.Done();
        qToLittleEndian(uint32_t(head.size() + m_body.size() + eof.size()), head.data() + bytesAt);
        m_file = head + m_body + eof;
        return true;
    }

    // Copies just the parts flagged as changed and writes nothing: UsePen and UseBrush produce the
    // records once a shape needs them.
    void updateState(const QPaintEngineState& AState) override
    {
        const DirtyFlags flags = AState.state();
        if (flags & DirtyPen)
            m_pen = AState.pen();
        if (flags & DirtyBrush)
            m_brush = AState.brush();
        if (flags & DirtyTransform)
            m_transform = AState.transform();
    }

    void drawPolygon(const QPointF* APoints, int ACount, PolygonDrawMode AMode) override
    {
        if (ACount <= 0)
            return;
        std::vector<QPoint> points = Mapped(APoints, ACount);
        if (AMode == PolylineMode) {
            if (UsePen())
                Poly(EMR_POLYLINE16, EMR_POLYLINE, points);
            return;
        }
        FillMode(AMode == WindingMode ? 2 : 1);
        // Both are called before the test, not joined in one condition: a pen that draws would
        // otherwise skip UseBrush and leave the previous shape's brush selected.
        const bool pen = UsePen();
        const bool brush = UseBrush();
        if (pen || brush)
            Poly(EMR_POLYGON16, EMR_POLYGON, points);
    }

    void drawRects(const QRectF* ARects, int ACount) override
    {
        for (int i = 0; i < ACount; ++i) {
            const QRectF& r = ARects[i];
            // Passing corners instead of a rectangle record keeps the shape right when the
            // transform turns or shears it.
            const QPointF corners[4] = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
            drawPolygon(corners, 4, OddEvenMode);
        }
    }

    void drawEllipse(const QRectF& ARect) override
    {
        // The ellipse record knows only an upright box, so a turned or sheared ellipse goes out as
        // polygons through drawPath.
        if (m_transform.type() > QTransform::TxScale) {
            QPainterPath path;
            path.addEllipse(ARect);
            drawPath(path);
            return;
        }
        const QRectF r = m_transform.mapRect(ARect);
        const bool pen = UsePen();
        const bool brush = UseBrush();
        if (!pen && !brush)
            return;
        // The ellipse's box leaves out its right and bottom edges.
        Add(TRecord(EMR_ELLIPSE).Rect(Clamped(r.left()), Clamped(r.top()), Clamped(r.right()), Clamped(r.bottom())));
    }

    void drawPath(const QPainterPath& APath) override
    {
        // The transform is applied here, hence Rounded and not Mapped below, which would apply it
        // a second time.
        const QList<QPolygonF> parts = APath.toSubpathPolygons(m_transform);
        if (parts.isEmpty())
            return;
        if (m_brush.style() != Qt::NoBrush) {
            FillMode(APath.fillRule() == Qt::WindingFill ? 2 : 1);
            UseBrush();
            // The fill is drawn without an outline, since a polygon record would also draw the
            // closing edge of an open subpath. The outline follows as polylines, on top of the
            // fill.
            SelectNullPen();
            std::vector<std::vector<QPoint>> polygons;
            for (const QPolygonF& part : parts)
                polygons.push_back(Rounded(part));
            PolyPolygon(polygons);
        }
        if (UsePen())
            for (const QPolygonF& part : parts)
                Poly(EMR_POLYLINE16, EMR_POLYLINE, Rounded(part));
    }

    void drawTextItem(const QPointF& APoint, const QTextItem& AItem) override
    {
        const QString text = AItem.text();
        if (text.isEmpty())
            return;
        QFont font = AItem.font();
        // Falls back to the point size when the font has no pixel size: 12 points at 96 DPI are 16
        // pixels.
        const double px = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * m_dpi / 72.0;
        // The length to which the transform stretches a horizontal unit; it sizes the font and the
        // advances.
        const double scale = std::hypot(m_transform.m11(), m_transform.m12());
        // Qt's y axis points down and its angles run clockwise, while the record counts
        // anticlockwise, hence the minus: a quarter turn clockwise gives -90, written as -900
        // tenths of a degree.
        const double angle = std::atan2(-m_transform.m12(), m_transform.m11()) * 180 / M_PI;
        font.setPixelSize(std::max(1, int(std::lround(px))));
        const QFontMetricsF metrics(font);
        const int32_t height = std::max(1, Clamped(px * scale));
        const int32_t escapement = Clamped(angle * 10);
        // Leaves room for the closing zero in the font record's field of 32 characters.
        const QString face = font.family().left(31);
        // Lists what varies in the font record. A property added there belongs here too, or texts
        // that differ in it would share one font.
        const QString key = face + u'|' + QString::number(height) + u'|' + QString::number(escapement) + u'|'
                          + QString::number(font.bold()) + QString::number(font.italic())
                          + QString::number(font.underline()) + QString::number(font.strikeOut());
        if (key != m_fontKey) {
            if (!m_fontKey.isEmpty()) {
                Add(TRecord(EMR_SELECTOBJECT).U32(kSystemFont));
                Add(TRecord(EMR_DELETEOBJECT).U32(kFontSlot));
            }
            TRecord r(EMR_EXTCREATEFONTINDIRECTW);
            r.U32(kFontSlot);
            // The negative height asks for the height of the characters themselves, not of the
            // line cell around them.
            r.I32(-height).I32(0).I32(escapement).I32(escapement).I32(font.bold() ? 700 : 400);
            r.U8(font.italic()).U8(font.underline()).U8(font.strikeOut()).U8(1); // default character set
            r.U8(0).U8(0).U8(0).U8(0);
            QString name = face;
            name.resize(32, QChar(0));
            r.Wide(name);
            Add(r);
            Add(TRecord(EMR_SELECTOBJECT).U32(kFontSlot));
            m_fontKey = key;
        }
        const QColor color = m_pen.color();
        if (color != m_textColor) {
            Add(TRecord(EMR_SETTEXTCOLOR).U32(ColorRef(color)));
            m_textColor = color;
        }
        // The advances of the characters, so that a reader lays the text out as it was measured.
        std::vector<int32_t> dx;
        double done = 0;
        int32_t placed = 0;
        // Rounds the running total, not the single advance, so that errors do not add up: three
        // advances of 3.4 end at 3, 7 and 10 and give 3, 4 and 3, where rounding singly would lose
        // a unit.
        for (qsizetype i = 0; i < text.size(); ++i) {
            // The record wants one advance per UTF-16 unit. The first half of a surrogate pair
            // gets the width of the whole character, the second half 0.
            if (text[i].isLowSurrogate() && i > 0) {
                dx.push_back(0);
                continue;
            }
            const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            done += metrics.horizontalAdvance(text.mid(i, n)) * scale;
            const int32_t next = Clamped(done);
            dx.push_back(next - placed);
            placed = next;
        }
        const QPointF at = m_transform.map(APoint);
        const QPolygonF box = m_transform.map(QPolygonF(QRectF(APoint.x(), APoint.y() - metrics.ascent(),
                                                                metrics.horizontalAdvance(text),
                                                                metrics.ascent() + metrics.descent())));
        const QRect bounds = box.boundingRect().toAlignedRect();
        // The fields before the text take 76 bytes, including type and size.
        const uint32_t stringAt = 76;
        // Rounds the text's bytes up to whole 32-bit words, as Pad() does below: five characters
        // take 10 bytes, padded to 12, and the advances start at 88. The two must stay in step.
        const uint32_t dxAt = stringAt + uint32_t((text.size() * 2 + 3) / 4 * 4);
        TRecord r(EMR_EXTTEXTOUTW);
        r.Rect(bounds.left(), bounds.top(), bounds.right(), bounds.bottom());
        r.U32(1).F32(0).F32(0); // compatible graphics mode, no scale
        r.I32(Clamped(at.x())).I32(Clamped(at.y()));
        r.U32(uint32_t(text.size())).U32(stringAt).U32(0).Rect(0, 0, -1, -1).U32(dxAt);
        r.Wide(text).Pad();
        for (int32_t d : dx)
            r.I32(d);
        Add(r);
    }

    void drawPixmap(const QRectF& ARect, const QPixmap& APixmap, const QRectF& ASource) override
    {
        drawImage(ARect, APixmap.toImage(), ASource, Qt::AutoColor);
    }

    void drawImage(const QRectF& ARect, const QImage& AImage, const QRectF& ASource, Qt::ImageConversionFlags) override
    {
        const QImage image = AImage.copy(ASource.toAlignedRect()).convertToFormat(QImage::Format_RGB888);
        if (image.isNull())
            return;
        // For a turned image this is the upright box around the target.
        const QRect target = m_transform.mapRect(ARect).toAlignedRect();
        const int w = image.width(), h = image.height();
        // Rows of a bitmap fill whole 32-bit words: 5 pixels take 15 bytes, stored as 16. The
        // spare bytes stay zero.
        const int stride = (w * 3 + 3) / 4 * 4;
        QByteArray bits(qsizetype(stride) * h, '\0');
        // Rows from the bottom up, blue before green before red.
        for (int y = 0; y < h; ++y) {
            const uchar* from = image.constScanLine(h - 1 - y);
            char* to = bits.data() + qsizetype(stride) * y;
            for (int x = 0; x < w; ++x) {
                to[x * 3] = char(from[x * 3 + 2]);
                to[x * 3 + 1] = char(from[x * 3 + 1]);
                to[x * 3 + 2] = char(from[x * 3]);
            }
        }
        TRecord r(EMR_STRETCHDIBITS);
        r.Rect(target.left(), target.top(), target.right(), target.bottom());
        r.I32(target.left()).I32(target.top()).I32(0).I32(0).I32(w).I32(h);
        // The bitmap header starts at byte 80, after the record's own fields, and is 40 bytes
        // long, so the pixels start at 120.
        r.U32(80).U32(40).U32(120).U32(uint32_t(bits.size())).U32(0).U32(0x00CC0020);
        r.I32(target.width()).I32(target.height());
        // The positive height tells the reader that the bottom row comes first, matching the order
        // of the copy above.
        r.U32(40).I32(w).I32(h).U16(1).U16(24).U32(0).U32(uint32_t(bits.size())).I32(0).I32(0).U32(0).U32(0);
        r.Append(bits);
        Add(r);
    }

    Type type() const override { return QPaintEngine::User; }

private:
    /// The picture's size in hundredths of millimetres.
    QSize Frame() const
    {
        return QSize(std::max(1, Clamped(m_width * 2540.0 / m_dpi)), std::max(1, Clamped(m_height * 2540.0 / m_dpi)));
    }

    // The drawing records must come through here so that m_records agrees with the body. Chained
    // calls arrive as a reference to their temporary, which lives until the whole statement ends.
    void Add(TRecord& ARecord)
    {
        m_body += ARecord.Done();
        ++m_records;
    }
    void Add(TRecord&& ARecord) { Add(ARecord); }

    std::vector<QPoint> Mapped(const QPointF* APoints, int ACount) const
    {
        std::vector<QPoint> points;
        points.reserve(size_t(ACount));
        for (int i = 0; i < ACount; ++i) {
            const QPointF p = m_transform.map(APoints[i]);
            points.emplace_back(Clamped(p.x()), Clamped(p.y()));
        }
        return points;
    }
    static std::vector<QPoint> Rounded(const QPolygonF& APolygon)
    {
        std::vector<QPoint> points;
        points.reserve(size_t(APolygon.size()));
        for (const QPointF& p : APolygon)
            points.emplace_back(Clamped(p.x()), Clamped(p.y()));
        return points;
    }

    void FillMode(uint32_t AMode)
    {
        if (AMode == m_fillMode)
            return;
        Add(TRecord(EMR_SETPOLYFILLMODE).U32(AMode));
        m_fillMode = AMode;
    }

    void SelectNullPen()
    {
        if (m_penNull)
            return;
        Add(TRecord(EMR_SELECTOBJECT).U32(kNullPen));
        m_penNull = true;
    }

    /// Selects the state's pen; false when it draws nothing.
    bool UsePen()
    {
        if (m_pen.style() == Qt::NoPen || m_pen.color().alpha() == 0) {
            SelectNullPen();
            return false;
        }
        // The square root of the area factor serves as one scale for both directions: stretching x
        // by 4 and leaving y gives 2. A cosmetic pen ignores it.
        const double scale = std::sqrt(std::abs(m_transform.determinant()));
        const int32_t width = m_pen.isCosmetic() ? std::max(1, Clamped(m_pen.widthF()))
                                                 : std::max(1, Clamped(m_pen.widthF() * scale));
        // Zero is a solid line and also stands for styles not listed below, such as a custom dash
        // pattern.
        uint32_t style = 0;
        switch (m_pen.style()) {
        case Qt::DashLine: style = 1; break;
        case Qt::DotLine: style = 2; break;
        case Qt::DashDotLine: style = 3; break;
        case Qt::DashDotDotLine: style = 4; break;
        default: break;
        }
        const uint32_t color = ColorRef(m_pen.color());
        if (m_penWritten && style == m_penStyle && width == m_penWidth && color == m_penColor) {
            // The matching pen still lies in its slot and may merely have been replaced by the
            // null pen, so selecting it again is enough.
            if (m_penNull) {
                Add(TRecord(EMR_SELECTOBJECT).U32(kPenSlot));
                m_penNull = false;
            }
            return true;
        }
        if (m_penWritten) {
            // A selected object must not be deleted, so the null pen takes its place first.
            SelectNullPen();
            Add(TRecord(EMR_DELETEOBJECT).U32(kPenSlot));
        }
        Add(TRecord(EMR_CREATEPEN).U32(kPenSlot).U32(style).I32(width).I32(0).U32(color));
        Add(TRecord(EMR_SELECTOBJECT).U32(kPenSlot));
        m_penWritten = true;
        m_penNull = false;
        m_penStyle = style;
        m_penWidth = width;
        m_penColor = color;
        return true;
    }

    /// Selects the state's brush as one colour; false when it fills nothing.
    bool UseBrush()
    {
        // For a gradient the first stop replaces this colour before the alpha test, so a gradient
        // that starts fully transparent fills nothing.
        QColor color = m_brush.color();
        if (const QGradient* g = m_brush.gradient(); g && !g->stops().isEmpty())
            color = g->stops().first().second;
        const bool none = m_brush.style() == Qt::NoBrush || color.alpha() == 0;
        if (none) {
            if (!m_brushNull) {
                Add(TRecord(EMR_SELECTOBJECT).U32(kNullBrush));
                m_brushNull = true;
            }
            return false;
        }
        const uint32_t ref = ColorRef(color);
        // Compares the colour alone, since brushes are written as solid whatever their pattern.
        if (m_brushWritten && ref == m_brushColor) {
            if (m_brushNull) {
                Add(TRecord(EMR_SELECTOBJECT).U32(kBrushSlot));
                m_brushNull = false;
            }
            return true;
        }
        if (m_brushWritten) {
            Add(TRecord(EMR_SELECTOBJECT).U32(kNullBrush));
            Add(TRecord(EMR_DELETEOBJECT).U32(kBrushSlot));
        }
        Add(TRecord(EMR_CREATEBRUSHINDIRECT).U32(kBrushSlot).U32(0).U32(ref).U32(0));
        Add(TRecord(EMR_SELECTOBJECT).U32(kBrushSlot));
        m_brushWritten = true;
        m_brushNull = false;
        m_brushColor = ref;
        return true;
    }

    /// A polyline or polygon, of 16-bit points when they fit.
    void Poly(uint32_t AType16, uint32_t AType32, const std::vector<QPoint>& APoints)
    {
        const bool small = Fits16(APoints);
        TRecord r(small ? AType16 : AType32);
        r.Rect(Bounds(APoints)).U32(uint32_t(APoints.size()));
        for (const QPoint& p : APoints) {
            if (small)
                r.U16(uint16_t(int16_t(p.x()))).U16(uint16_t(int16_t(p.y())));
            else
                r.I32(p.x()).I32(p.y());
        }
        Add(r);
    }

    // Writes one record for all the parts, so that the fill mode applies across them and holes
    // stay open. The counts precede the points: parts of 4 and 3 points give 2, 7, then 4, 3, then
    // the seven points.
    void PolyPolygon(const std::vector<std::vector<QPoint>>& APolygons)
    {
        std::vector<QPoint> all;
        for (const auto& polygon : APolygons)
            all.insert(all.end(), polygon.begin(), polygon.end());
        if (all.empty())
            return;
        const bool small = Fits16(all);
        TRecord r(small ? EMR_POLYPOLYGON16 : EMR_POLYPOLYGON);
        r.Rect(Bounds(all)).U32(uint32_t(APolygons.size())).U32(uint32_t(all.size()));
        for (const auto& polygon : APolygons)
            r.U32(uint32_t(polygon.size()));
        for (const QPoint& p : all) {
            if (small)
                r.U16(uint16_t(int16_t(p.x()))).U16(uint16_t(int16_t(p.y())));
            else
                r.I32(p.x()).I32(p.y());
        }
        Add(r);
    }

    int m_width;
    int m_height;
    int m_dpi;
    // The records between header and end record; m_records counts exactly these.
    QByteArray m_body;
    // Filled by end(); begin() does not clear it, so the previous result stays until then.
    QByteArray m_file;
    int m_records = 0;
    // Pen, brush and transform as Qt last reported them, which may be ahead of what the records
    // have selected.
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
    // Says that the slot holds a pen, while m_penNull says that the null pen is selected; both can
    // be true at once. The brush flags work alike.
    bool m_penWritten = false;
    bool m_penNull = false;
    uint32_t m_penStyle = 0;
    int32_t m_penWidth = 0;
    uint32_t m_penColor = 0;
    bool m_brushWritten = false;
    bool m_brushNull = false;
    uint32_t m_brushColor = 0;
    // Empty means that no font has been created; a real key contains separators and is never
    // empty.
    QString m_fontKey;
    QColor m_textColor;
    uint32_t m_fillMode = 1;
};

/// The paint device of the metafile: the picture's size at the resolution.
class TEmfDevice : public QPaintDevice {
public:
    TEmfDevice(int AWidth, int AHeight, int ADPI)
        : m_width(std::max(AWidth, 1)), m_height(std::max(AHeight, 1)), m_dpi(std::max(ADPI, 1)),
          m_engine(std::make_unique<TEmfEngine>(AWidth, AHeight, ADPI))
    {
    }
    // The device keeps ownership, so it has to outlive the painter drawing on it.
    QPaintEngine* paintEngine() const override { return m_engine.get(); }
    const QByteArray& Bytes() const { return m_engine->Bytes(); }

protected:
    int metric(PaintDeviceMetric AMetric) const override
    {
        switch (AMetric) {
        case PdmWidth: return m_width;
        case PdmHeight: return m_height;
        // Follows from size and resolution: 794 units at 96 DPI are 210 mm.
        case PdmWidthMM: return std::max(1, int(std::lround(m_width * 25.4 / m_dpi)));
        case PdmHeightMM: return std::max(1, int(std::lround(m_height * 25.4 / m_dpi)));
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 24;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return m_dpi;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    int m_width;
    int m_height;
    int m_dpi;
    std::unique_ptr<TEmfEngine> m_engine;
};

} // namespace

TNLEMFPainter::TNLEMFPainter(int32_t AWidth, int32_t AHeight, int32_t ADPI, TNLStyleSheet* AStyleSheet)
    : TNLCustomGraphicPainter(nullptr, AStyleSheet)
{
    InitGraphic(AWidth, AHeight, ADPI);
}

TNLEMFPainter::~TNLEMFPainter()
{
    // The canvas draws on the device and must go while the device still exists.
    m_emfCanvas.reset();
}

TNLRect2d TNLEMFPainter::GetDeviceRect()
{
    return TNLRect2d(0, 0, m_width, m_height);
}

void TNLEMFPainter::DoBeginPaint()
{
    // A canvas left from an earlier run goes before its device is replaced in the next line.
    m_emfCanvas.reset();
    m_device = std::make_unique<TEmfDevice>(m_width, m_height, DPI());
    m_emfCanvas = std::make_unique<TCanvas>(m_device.get());
    m_emfCanvas->SetClipRect(TRect{0, 0, m_width, m_height});
    m_emfCanvas->Begin();
    SetCanvas(m_emfCanvas.get());
    ApplyRecords();
    TNLCustomGraphicPainter::DoBeginPaint();
}

void TNLEMFPainter::DoEndPaint()
{
    // The base class finishes first, while the canvas is still set and open.
    TNLCustomGraphicPainter::DoEndPaint();
    SetCanvas(nullptr);
    if (m_emfCanvas) {
        m_emfCanvas->End();
        // Read after End(), because the engine joins header and records when painting ends. The
        // cast holds because DoBeginPaint creates the device as a TEmfDevice.
        m_bytes = static_cast<TEmfDevice*>(m_device.get())->Bytes();
    }
    m_emfCanvas.reset();
}

} // namespace nlib
