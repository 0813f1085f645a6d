/*
 * Draws lines, shapes, texts and pictures through a QPainter from integer coordinates and from
 * pen, brush and font records, and holds the picture types that can be drawn, saved and loaded.
 * The canvas opens its own painter with Begin or borrows one with Attach, and End gives it up. The
 * setters store the records and mark them as changed; Apply carries them over to the painter at
 * the start of a drawing call. Measuring a text needs no open painter. While tracking is on,
 * Extend gathers the area drawn, in device units.
 */
#include "nlib/graphics/TCanvas.h"

#include "nlib/graphics/TTDB40StyleSheet.h"
#include "nlib/util/Exception.h"
#include "nlib/util/NLib5FileUtils.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace nlib {

// TColor keeps red in the lowest byte, QRgb keeps blue there, so the outer bytes change places and
// the alpha byte is set to opaque: 0x00112233 becomes 0xFF332211.
uint32_t ColorToQRgb(TColor AColor)
{
    const uint32_t c = uint32_t(int32_t(ColorToRGB(AColor)));
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}

static QColor ToQColor(TColor AColor)
{
    return QColor::fromRgb(ColorToQRgb(AColor));
}

// ---- pictures -----------------------------------------------------------------------------

void TGraphic::SaveToFile(const QString& AFileName) const
{
    // The bytes are complete before the file is touched, so a picture that fails to encode leaves
    // an existing file as it was.
    ReplaceFileContent(AFileName, SaveToBytes());
}

void TGraphic::LoadFromFile(const QString& AFileName)
{
    QFile file(AFileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(u"Datei \"%1\" kann nicht gelesen werden: %2"_s.arg(AFileName, file.errorString()));
    LoadFromBytes(file.readAll());
}

// TRect excludes its right and bottom edge, while a QRect built from two points includes both. A
// rectangle 0, 0, 10, 5 therefore ends at the point 9, 4 and is still 10 wide and 5 high.
static QRect ToQRect(const TRect& r)
{
    return QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1));
}

TBitmap::TBitmap() : m_image(std::make_unique<QImage>()) {}

TBitmap::TBitmap(int32_t AWidth, int32_t AHeight) : TBitmap()
{
    SetSize(AWidth, AHeight);
}

TBitmap::~TBitmap() = default;
int32_t TBitmap::Width() const { return m_image->width(); }
int32_t TBitmap::Height() const { return m_image->height(); }

// Starts a new white image; the old pixels are not carried over. Negative sizes count as 0, and a
// size of 0 gives a null image.
void TBitmap::SetSize(int32_t AWidth, int32_t AHeight)
{
    // The resolution survives a change of size. An image that has none yet gets 3780 dots per
    // metre, which is 3780 * 0.0254 = 96 dots per inch.
    const int32_t dpmX = m_image->isNull() ? 3780 : m_image->dotsPerMeterX();
    const int32_t dpmY = m_image->isNull() ? 3780 : m_image->dotsPerMeterY();
    *m_image = QImage(std::max(AWidth, 0), std::max(AHeight, 0), QImage::Format_RGB888);
    m_image->setDotsPerMeterX(dpmX);
    m_image->setDotsPerMeterY(dpmY);
    m_image->fill(Qt::white);
}

void TBitmap::Draw(QPainter& APainter, const TRect& ARect) const
{
    APainter.drawImage(QRectF(ARect.Left, ARect.Top, ARect.Right - ARect.Left, ARect.Bottom - ARect.Top), *m_image);
}

QByteArray TBitmap::SaveToBytes() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!m_image->save(&buffer, "BMP"))
        throw Exception(u"Bitmap kann nicht gespeichert werden"_s);
    return bytes;
}

void TBitmap::LoadFromBytes(const QByteArray& ABytes)
{
    // Decoded into a local image first, so bytes that are no bitmap leave the present one in
    // place. The conversion then brings it to the pixel format SetSize uses.
    QImage image;
    if (!image.loadFromData(ABytes, "BMP"))
        throw Exception(u"Ungültiges Bitmap"_s);
    *m_image = image.convertToFormat(QImage::Format_RGB888);
}

TMetafile::TMetafile() : m_picture(std::make_unique<QPicture>()) {}
TMetafile::~TMetafile() = default;

void TMetafile::Draw(QPainter& APainter, const TRect& ARect) const
{
    // Nothing is drawn without a size, which also keeps the scale below from dividing by 0.
    if (m_width <= 0 || m_height <= 0)
        return;
    APainter.save();
    APainter.translate(ARect.Left, ARect.Top);
    // Maps the recorded size onto the target: a picture 200 wide drawn into a rectangle 100 wide
    // is scaled by 0.5. The save and restore around it keep this from the caller's painter.
    APainter.scale(double(ARect.Right - ARect.Left) / m_width, double(ARect.Bottom - ARect.Top) / m_height);
    APainter.drawPicture(0, 0, *m_picture);
    APainter.restore();
}

// Replays the recording into an SVG generator, so the stored form is SVG text with the picture's
// size as its view box.
QByteArray TMetafile::SaveToBytes() const
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(m_width, m_height));
    svg.setViewBox(QRect(0, 0, m_width, m_height));
    svg.setResolution(m_picture->logicalDpiX());
    QPainter painter;
    if (!painter.begin(&svg))
        throw Exception(u"Metafile kann nicht gespeichert werden"_s);
    painter.drawPicture(0, 0, *m_picture);
    // The generator completes its output when painting ends, so the bytes must not be returned
    // earlier.
    painter.end();
    return bytes;
}

// Records the rendered SVG into a new picture whose origin is 0, 0 and whose size is that of the
// view box. The members change only after rendering, so invalid data leaves the old picture.
void TMetafile::LoadFromBytes(const QByteArray& ABytes)
{
    QSvgRenderer renderer(ABytes);
    if (!renderer.isValid())
        throw Exception(u"Ungültiges Metafile"_s);
    const QRect box = renderer.viewBox();
    QPicture picture;
    QPainter painter(&picture);
    renderer.render(&painter, QRectF(0, 0, box.width(), box.height()));
    painter.end();
    *m_picture = picture;
    m_width = box.width();
    m_height = box.height();
}

TCodecImage::TCodecImage(const char* AFormat) : m_format(AFormat), m_image(std::make_unique<QImage>()) {}
TCodecImage::~TCodecImage() = default;
int32_t TCodecImage::Width() const { return m_image->width(); }
int32_t TCodecImage::Height() const { return m_image->height(); }

void TCodecImage::Assign(const QImage& AImage)
{
    *m_image = AImage;
    // The kept bytes belong to the previous image; left in place, SaveToBytes would return them
    // instead of the new one.
    m_bytes.clear();
}

void TCodecImage::Draw(QPainter& APainter, const TRect& ARect) const
{
    APainter.drawImage(QRectF(ARect.Left, ARect.Top, ARect.Right - ARect.Left, ARect.Bottom - ARect.Top), *m_image);
}

QByteArray TCodecImage::SaveToBytes() const
{
    // An image that was loaded and not replaced goes out byte for byte as it came in, which spares
    // a lossy format a second encoding.
    if (!m_bytes.isEmpty())
        return m_bytes;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, m_format);
    if (!writer.write(*m_image))
        throw Exception(u"Bild kann nicht gespeichert werden: %1"_s.arg(writer.errorString()));
    return bytes;
}

void TCodecImage::LoadFromBytes(const QByteArray& ABytes)
{
    QBuffer buffer;
    buffer.setData(ABytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, m_format);
    reader.setAutoDetectImageFormat(false); // each class reads its own format only
    QImage image = reader.read();
    if (image.isNull())
        throw Exception(u"Ungültiges Bild: %1"_s.arg(reader.errorString()));
    *m_image = std::move(image);
    // Kept for SaveToBytes, and set only once the decoding has succeeded.
    m_bytes = ABytes;
}

// ---- canvas -------------------------------------------------------------------------------

namespace {

/// Text widths measured in one face (name, height, style), for as long as the canvas lives: a
/// view draws the same texts again on every repaint, and measuring a text shapes it as drawing
/// it does. Bounded: a full list starts again, and the face least recently set goes first.
struct TFaceWidths {
    QString Name;
    int32_t Height = 0;
    TFontStyles Style;
    // Text to its width in pixels.
    QHash<QString, int> Of;
};
// Together with the number of faces this bounds the store at 8 * 8192 = 65536 texts.
constexpr qsizetype kWidthsPerFace = 8192;
constexpr size_t kFacesKept = 8;

} // namespace

// The Qt objects derived from the canvas's records, plus the measured widths and the tracked
// extent. Apply fills the drawing part; other methods read it after calling Apply.
struct TCanvas::TCache {
    QPen pen;
    QBrush brush;
    QFont font;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    bool draw = true; // false for pmNop
    int ascent = 0;
    int descent = 0;
    // Empty means that the font has to be rebuilt; SetFont clears it when the face changes.
    std::unique_ptr<QFontMetrics> metrics;
    std::vector<TFaceWidths> faces; // the current face last
    bool track = false;
    QRectF extent; // in device units, null while nothing was drawn
};

TCanvas::TCanvas(QPaintDevice* ADevice, bool AWindow)
    : m_device(ADevice), m_window(AWindow), m_cache(std::make_unique<TCache>())
{
}

TCanvas::~TCanvas()
{
    // Closes an own painter or restores a borrowed one, so the device or painter must still exist
    // if the canvas is open here.
    End();
}

// Opens an own painter on the device. A canvas that is already open, by either way, stays as it
// is.
void TCanvas::Begin()
{
    if (m_painter)
        return;
    m_ownPainter = std::make_unique<QPainter>();
    if (!m_ownPainter->begin(m_device)) {
        // Dropped again so that the canvas counts as closed after the exception and a later Begin
        // can try anew.
        m_ownPainter.reset();
        throw Exception(u"Zeichenfläche kann nicht geöffnet werden"_s);
    }
    m_painter = m_ownPainter.get();
    m_attached = false;
    // A new painter starts with Qt's defaults, so the next Apply has to set everything.
    m_dirty = true;
}

// Borrows a painter, which must not be null and must outlive the use up to End. Whatever was open
// before is ended first.
void TCanvas::Attach(QPainter* APainter)
{
    End();
    m_painter = APainter;
    // Paired with the restore in End, which returns the painter to its owner with its former pen,
    // clip and transform.
    m_painter->save();
    m_attached = true;
    m_dirty = true;
}

void TCanvas::End()
{
    if (!m_painter)
        return;
    if (m_attached)
        m_painter->restore();
    else
        m_ownPainter->end();
    m_ownPainter.reset();
    m_painter = nullptr;
    m_attached = false;
}

void TCanvas::SetAntialiased(bool AValue)
{
    m_antialiased = AValue;
    m_dirty = true;
}

// Painters set the same records again and again (every push and pop): only a change makes
// new pens or fonts.
void TCanvas::SetPen(const TPen& APen)
{
    if (APen.Color == m_pen.Color && APen.Mode == m_pen.Mode && APen.Style == m_pen.Style && APen.Width == m_pen.Width)
        return;
    m_pen = APen;
    m_dirty = true;
}

void TCanvas::SetBrush(const TBrush& ABrush)
{
    if (ABrush.Color == m_brush.Color && ABrush.Style == m_brush.Style)
        return;
    m_brush = ABrush;
    // Texts switch the brush off and on around each of them: only the brush is set again.
    m_brushDirty = true;
}

void TCanvas::SetFont(const TFont& AFont)
{
    // Compared before the record is overwritten. The colour is no part of the face: TextOut reads
    // it from the record, so a mere change of colour rebuilds nothing.
    const bool sameFace = AFont.Name == m_font.Name && AFont.Height == m_font.Height && AFont.Style == m_font.Style;
    m_font = AFont;
    if (sameFace)
        return;
    m_cache->metrics.reset();
    m_dirty = true;
}

TRect TCanvas::ClipRect() const
{
    if (m_hasClip)
        return m_clip;
    if (!m_device)
        return TRect{0, 0, 0, 0};
    // Device units are the logical pixels of the window the canvas stands for; a back buffer
    // made for a high-density screen holds more pixels than that.
    const double ratio = std::max(m_device->devicePixelRatioF(), 1.0);
    // An image 3840 pixels wide with a ratio of 2 answers 1920.
    return TRect{0, 0, int32_t(std::lround(m_device->width() / ratio)), int32_t(std::lround(m_device->height() / ratio))};
}

void TCanvas::SetClipRect(const TRect& ARect)
{
    m_clip = ARect;
    m_hasClip = true;
    m_dirty = true;
}

// Asks the canvas's own device, not the one behind an attached painter; without a device the
// answer is false.
bool TCanvas::RasterDevice() const
{
    const int type = m_device ? m_device->devType() : 0;
    return type == QInternal::Image || type == QInternal::Pixmap;
}

static QPainter::CompositionMode RasterOp(TPenMode AMode)
{
    using C = QPainter::CompositionMode;
    // Black, white and no-operation pens fall to the default as well: Apply handles them through
    // the pen colour and the draw flag.
    switch (AMode) {
    case TPenMode::pmNot: return C::RasterOp_NotDestination;
    case TPenMode::pmNotCopy: return C::RasterOp_NotSource;
    case TPenMode::pmMergePenNot: return C::RasterOp_SourceOrNotDestination;
    case TPenMode::pmMaskPenNot: return C::RasterOp_SourceAndNotDestination;
    case TPenMode::pmMergeNotPen: return C::RasterOp_NotSourceOrDestination;
    case TPenMode::pmMaskNotPen: return C::RasterOp_NotSourceAndDestination;
    case TPenMode::pmMerge: return C::RasterOp_SourceOrDestination;
    case TPenMode::pmNotMerge: return C::RasterOp_NotSourceAndNotDestination;
    case TPenMode::pmMask: return C::RasterOp_SourceAndDestination;
    case TPenMode::pmNotMask: return C::RasterOp_NotSourceOrNotDestination;
    case TPenMode::pmXor: return C::RasterOp_SourceXorDestination;
    case TPenMode::pmNotXor: return C::RasterOp_NotSourceXorDestination;
    default: return C::CompositionMode_SourceOver;
    }
}

static Qt::PenStyle ToQtPenStyle(TPenStyle AStyle)
{
    // Alternate and user styles have no counterpart here and become dots; psInsideFrame is drawn
    // as a solid line.
    switch (AStyle) {
    case TPenStyle::psDash: return Qt::DashLine;
    case TPenStyle::psDot:
    case TPenStyle::psAlternate:
    case TPenStyle::psUserStyle: return Qt::DotLine;
    case TPenStyle::psDashDot: return Qt::DashDotLine;
    case TPenStyle::psDashDotDot: return Qt::DashDotDotLine;
    case TPenStyle::psClear: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

static Qt::BrushStyle ToQtBrushStyle(TBrushStyle AStyle)
{
    switch (AStyle) {
    case TBrushStyle::bsClear: return Qt::NoBrush;
    case TBrushStyle::bsHorizontal: return Qt::HorPattern;
    case TBrushStyle::bsVertical: return Qt::VerPattern;
    case TBrushStyle::bsFDiagonal: return Qt::BDiagPattern;
    case TBrushStyle::bsBDiagonal: return Qt::FDiagPattern;
    case TBrushStyle::bsCross: return Qt::CrossPattern;
    case TBrushStyle::bsDiagCross: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;
    }
}

// Brings the font up to date first, then the painter. The first part works without a painter,
// which is what lets TextExtent measure on a closed canvas.
void TCanvas::Apply()
{
    TCache& c = *m_cache;
    if (!c.metrics) {
        QFont font(m_font.Name);
        font.setBold(m_font.Style.Contains(TFontStyle::fsBold));
        font.setItalic(m_font.Style.Contains(TFontStyle::fsItalic));
        font.setUnderline(m_font.Style.Contains(TFontStyle::fsUnderline));
        font.setStrikeOut(m_font.Style.Contains(TFontStyle::fsStrikeOut));
        // A negative height is the em height itself, so -12 gives 12. A height of 0 ends up as 1
        // pixel through the lower bound below.
        int em = m_font.Height < 0 ? -m_font.Height : 0;
        if (m_font.Height > 0) {
            // A cell height: the em height whose ascent plus descent comes nearest to it.
            font.setPixelSize(100);
            const QFontMetricsF m100(font);
            const double cell100 = m100.ascent() + m100.descent();
            // If ascent and descent come to 115 at 100 pixels, a cell height of 23 gives 23 * 100
            // / 115 = 20 pixels.
            em = cell100 > 0 ? int(std::lround(m_font.Height * 100.0 / cell100)) : m_font.Height;
        }
        font.setPixelSize(std::max(em, 1));
        c.font = font;
        c.metrics = std::make_unique<QFontMetrics>(font);
        const auto face = std::find_if(c.faces.begin(), c.faces.end(), [this](const TFaceWidths& f) {
            return f.Name == m_font.Name && f.Height == m_font.Height && f.Style == m_font.Style;
        });
        if (face != c.faces.end()) {
            // Moves the found face to the end and keeps the order of the rest: A, B, C with B
            // found becomes A, C, B. TextExtent relies on the current face being last.
            std::rotate(face, face + 1, c.faces.end());
        } else {
            if (c.faces.size() == kFacesKept)
                c.faces.erase(c.faces.begin());
            c.faces.push_back({m_font.Name, m_font.Height, m_font.Style, {}});
        }
        c.ascent = c.metrics->ascent();
        c.descent = c.metrics->descent();
    }
    // The dirty flags stay set here, so the settings reach the painter once one is open.
    if (!m_painter)
        return;
    if (!m_dirty) {
        // The short way for a change of brush alone, which leaves pen, font and clip untouched.
        if (m_brushDirty) {
            c.brush = QBrush(ToQColor(m_brush.Color), ToQtBrushStyle(m_brush.Style));
            m_painter->setBrush(c.brush);
            m_brushDirty = false;
        }
        return;
    }
    // Raster operations are used on images and pixmaps; elsewhere the pen simply copies.
    TPenMode mode = RasterDevice() ? m_pen.Mode : TPenMode::pmCopy;
    QColor penColor = ToQColor(m_pen.Color);
    if (mode == TPenMode::pmBlack)
        penColor = Qt::black;
    else if (mode == TPenMode::pmWhite)
        penColor = Qt::white;
    c.draw = mode != TPenMode::pmNop;
    c.mode = RasterOp(mode);
    c.pen = QPen(penColor, m_pen.Width, ToQtPenStyle(m_pen.Style), Qt::FlatCap, Qt::MiterJoin);
    // A cosmetic pen keeps its width on the device whatever the transform.
    if (m_pen.Width <= 0)
        c.pen.setCosmetic(true);
    c.brush = QBrush(ToQColor(m_brush.Color), ToQtBrushStyle(m_brush.Style));
    m_painter->setPen(c.pen);
    m_painter->setBrush(c.brush);
    m_painter->setFont(c.font);
    m_painter->setCompositionMode(c.mode);
    m_painter->setRenderHint(QPainter::Antialiasing, m_antialiased);
    m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    if (m_hasClip)
        m_painter->setClipRect(ToQRect(m_clip));
    m_dirty = false;
    m_brushDirty = false;
}

void TCanvas::SetTrackExtent(bool AValue)
{
    // The extent is emptied on switching off too, so read it with DrawnExtent first.
    m_cache->track = AValue;
    m_cache->extent = QRectF();
}

bool TCanvas::TrackingExtent() const { return m_cache->track; }

bool TCanvas::DrawnExtent(double& ALeft, double& ATop, double& ARight, double& ABottom) const
{
    const QRectF& r = m_cache->extent;
    // Returns false with the four arguments untouched when nothing was recorded.
    if (r.isNull())
        return false;
    ALeft = r.left();
    ATop = r.top();
    ARight = r.right();
    ABottom = r.bottom();
    return true;
}

// Needs a preceding Apply, since it reads the cached pen and draw flag.
void TCanvas::Extend(const QRectF& ARect, bool AStroked)
{
    if (!m_cache->track || !m_painter)
        return;
    QRectF r = ARect.normalized();
    // A line's pen reaches half its width beyond the line.
    if (AStroked && m_cache->draw && m_pen.Style != TPenStyle::psClear) {
        // A pen 5 wide adds 2.5 on each side, a pen of width 0 still adds 0.5. That also keeps a
        // single point from giving a null rectangle.
        const double half = std::max(0.5, m_cache->pen.widthF() / 2);
        r.adjust(-half, -half, half, half);
    }
    // Mapped after widening, so the pen's share is scaled and turned along with the shape.
    r = m_painter->transform().mapRect(r);
    QRectF& e = m_cache->extent;
    e = e.isNull() ? r : e.united(r);
}

// Needs at least one point; the callers turn away empty lists. The box runs through the outermost
// points themselves.
static QRectF PointsRect(const std::vector<TPoint>& APoints)
{
    int l = APoints[0].X, r = l, t = APoints[0].Y, b = t;
    for (const TPoint& p : APoints) {
        l = std::min(l, p.X);
        r = std::max(r, p.X);
        t = std::min(t, p.Y);
        b = std::max(b, p.Y);
    }
    return QRectF(QPointF(l, t), QPointF(r, b));
}

static QPolygon ToPolygon(const std::vector<TPoint>& APoints)
{
    QPolygon poly(qsizetype(APoints.size()));
    for (size_t i = 0; i < APoints.size(); ++i)
        poly.setPoint(int(i), APoints[i].X, APoints[i].Y);
    return poly;
}

void TCanvas::Polyline(const std::vector<TPoint>& APoints)
{
    if (!m_painter || APoints.empty())
        return;
    Apply();
    if (!m_cache->draw)
        return;
    Extend(PointsRect(APoints), true);
    if (APoints.size() == 2) {
        m_painter->drawLine(APoints[0].X, APoints[0].Y, APoints[1].X, APoints[1].Y);
        return;
    }
    m_painter->drawPolyline(ToPolygon(APoints));
}

void TCanvas::Line(const TPoint& AFrom, const TPoint& ATo)
{
    if (!m_painter)
        return;
    Apply();
    if (!m_cache->draw)
        return;
    Extend(QRectF(QPointF(AFrom.X, AFrom.Y), QPointF(ATo.X, ATo.Y)), true);
    m_painter->drawLine(AFrom.X, AFrom.Y, ATo.X, ATo.Y);
}

void TCanvas::Polygon(const std::vector<TPoint>& APoints)
{
    if (!m_painter || APoints.empty())
        return;
    Apply();
    Extend(PointsRect(APoints), true);
    // A no-operation pen suppresses the outline but not the filling, so the pen is taken away for
    // this one call and put back afterwards.
    if (!m_cache->draw)
        m_painter->setPen(Qt::NoPen);
    // Odd-even filling leaves areas covered twice by the outline blank.
    m_painter->drawPolygon(ToPolygon(APoints), Qt::OddEvenFill);
    if (!m_cache->draw)
        m_painter->setPen(m_cache->pen);
}

TPoint TCanvas::TextExtent(const QString& AText)
{
    Apply();
    QHash<QString, int>& widths = m_cache->faces.back().Of;
    auto known = widths.constFind(AText);
    if (known == widths.cend()) {
        // With 8192 texts held, the next new one empties the list before it is entered.
        if (widths.size() >= kWidthsPerFace)
            widths.clear();
        known = widths.insert(AText, m_cache->metrics->horizontalAdvance(AText));
    }
    // The height depends on the face alone, not on the text.
    return TPoint{known.value(), m_cache->ascent + m_cache->descent};
}

void TCanvas::TextOut(int32_t AX, int32_t AY, const QString& AText)
{
    if (!m_painter)
        return;
    Apply();
    // Qt draws text in the pen's colour, so the pen is replaced here and the cached one set again
    // at the end.
    m_painter->setPen(ToQColor(m_font.Color));
    // Any brush but a clear one first fills the text's box in its plain colour.
    if (m_brush.Style != TBrushStyle::bsClear) {
        const TPoint ext = TextExtent(AText);
        m_painter->fillRect(QRect(AX, AY, ext.X, ext.Y), ToQColor(m_brush.Color));
    }
    if (m_cache->track) {
        const TPoint ext = TextExtent(AText);
        Extend(QRectF(AX, AY, ext.X, ext.Y), false);
    }
    // The given point is the top left corner, while Qt wants the baseline: at AY 100 with an
    // ascent of 16 it lies at 116.
    m_painter->drawText(QPoint(AX, AY + m_cache->ascent), AText);
    m_painter->setPen(m_cache->pen);
}

void TCanvas::TextRect(const TRect& ARect, int32_t AX, int32_t AY, const QString& AText)
{
    if (!m_painter)
        return;
    // Must come before the save. Otherwise the Apply inside TextOut could replace the narrowed
    // clip with the canvas's own, and the restore would undo settings that are already marked as
    // done.
    Apply();
    m_painter->save();
    m_painter->setClipRect(ToQRect(ARect), Qt::IntersectClip);
    TextOut(AX, AY, AText);
    m_painter->restore();
}

void TCanvas::TextOutRotated(double AX, double AY, double AAngleDeg, const QString& AText)
{
    if (!m_painter)
        return;
    Apply();
    m_painter->save();
    m_painter->translate(AX, AY);
    // Positive angles turn counter-clockwise, whereas Qt turns clockwise, hence the sign. A text
    // 40 by 10 at 100, 100 with 90 degrees reads upwards and covers x 100 to 110 and y 60 to 100.
    m_painter->rotate(-AAngleDeg);
    m_painter->setPen(ToQColor(m_font.Color));
    if (m_cache->track) {
        const TPoint ext = TextExtent(AText);
        Extend(QRectF(0, 0, ext.X, ext.Y), false);
    }
    m_painter->drawText(QPointF(0, m_cache->ascent), AText);
    m_painter->restore();
}

void TCanvas::RoundRect(const TRect& ARect, int32_t AEllipseW, int32_t AEllipseH)
{
    if (!m_painter)
        return;
    Apply();
    Extend(ToQRect(ARect), true);
    // The arguments are the full width and height of the corner ellipse, Qt takes radii: 10
    // becomes 5.
    m_painter->drawRoundedRect(ToQRect(ARect), AEllipseW / 2.0, AEllipseH / 2.0);
}

void TCanvas::Ellipse(const TRect& ARect)
{
    if (!m_painter)
        return;
    Apply();
    Extend(ToQRect(ARect), true);
    m_painter->drawEllipse(ToQRect(ARect));
}

void TCanvas::Pie(const TRect& ARect, double AStartDeg, double ASpanDeg)
{
    if (!m_painter)
        return;
    Apply();
    Extend(ToQRect(ARect), true);
    // Qt counts in sixteenths of a degree, so a span of 90 becomes 1440; 0 lies at three o'clock
    // and positive values run counter-clockwise.
    m_painter->drawPie(ToQRect(ARect), int(std::lround(AStartDeg * 16)), int(std::lround(ASpanDeg * 16)));
}

void TCanvas::FillRect(const TRect& ARect)
{
    FillRect(ARect, m_brush.Color);
}

// Fills with the plain colour given; the brush style plays no part, and no outline is drawn.
void TCanvas::FillRect(const TRect& ARect, TColor AColor)
{
    if (!m_painter)
        return;
    Apply();
    Extend(QRectF(QPointF(ARect.Left, ARect.Top), QPointF(ARect.Right, ARect.Bottom)), false);
    m_painter->fillRect(QRect(ARect.Left, ARect.Top, ARect.Right - ARect.Left, ARect.Bottom - ARect.Top),
                        ToQColor(AColor));
}

void TCanvas::GradientFillVertical(const TRect& ARect, TColor AColor1, TColor AColor2)
{
    if (!m_painter)
        return;
    Apply();
    // Both ends share the same x, so the colour changes with y alone, from the first at Top to the
    // second at Bottom.
    QLinearGradient gradient(0, ARect.Top, 0, ARect.Bottom);
    gradient.setColorAt(0, ToQColor(AColor1));
    gradient.setColorAt(1, ToQColor(AColor2));
    m_painter->fillRect(QRect(ARect.Left, ARect.Top, ARect.Right - ARect.Left, ARect.Bottom - ARect.Top), gradient);
}

void TCanvas::StretchDraw(const TRect& ARect, const TGraphic& AGraphic)
{
    if (!m_painter || AGraphic.Empty())
        return;
    Apply();
    Extend(QRectF(QPointF(ARect.Left, ARect.Top), QPointF(ARect.Right, ARect.Bottom)), false);
    // The picture paints with the canvas's painter directly and has to leave its settings as
    // found, because the canvas does not mark them as changed afterwards.
    AGraphic.Draw(*m_painter, ARect);
}

} // namespace nlib
