#pragma once

#include "nlib/core/UITypes.h"
#include "nlib/graphics/StyleRecords.h"
#include "nlib/util/TPoint.h"
#include "nlib/util/TRect.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

class QPaintDevice;
class QPainter;
class QPicture;
class QImage;
class QRect;
class QRectF;

namespace nlib {

// The drawing surface of the canvas painters: a canvas over QPainter on any paint device, with
// the pen, brush and font state of a classic 2-D canvas and the pictures it draws.

/// A picture that a canvas can draw stretched into a rectangle.
class TGraphic {
public:
    virtual ~TGraphic() = default;
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    virtual bool Empty() const { return Width() <= 0 || Height() <= 0; }
    /// Draws the picture into the device rectangle (left, top, right, bottom as given).
    virtual void Draw(QPainter& APainter, const TRect& ARect) const = 0;
    /// The picture's file form; Exception when it cannot be written.
    virtual QByteArray SaveToBytes() const = 0;
    /// Exception for bytes that are not a picture of this class; the picture is left as it was.
    virtual void LoadFromBytes(const QByteArray& ABytes) = 0;
    void SaveToFile(const QString& AFileName) const;
    void LoadFromFile(const QString& AFileName);
};

/// A bitmap of 24 bits per pixel, stored as BMP.
class TBitmap : public TGraphic {
public:
    TBitmap();
    TBitmap(int32_t AWidth, int32_t AHeight);
    ~TBitmap() override;
    int32_t Width() const override;
    int32_t Height() const override;
    /// A new size, white all over.
    void SetSize(int32_t AWidth, int32_t AHeight);
    QImage& Image() { return *m_image; }
    const QImage& Image() const { return *m_image; }
    void Draw(QPainter& APainter, const TRect& ARect) const override;
    QByteArray SaveToBytes() const override;
    void LoadFromBytes(const QByteArray& ABytes) override;

private:
    std::unique_ptr<QImage> m_image;
};

/// A recorded vector picture, stored as SVG.
class TMetafile : public TGraphic {
public:
    TMetafile();
    ~TMetafile() override;
    int32_t Width() const override { return m_width; }
    int32_t Height() const override { return m_height; }
    void SetWidth(int32_t AValue) { m_width = AValue; }
    void SetHeight(int32_t AValue) { m_height = AValue; }
    QPicture& Picture() { return *m_picture; }
    const QPicture& Picture() const { return *m_picture; }
    void Draw(QPainter& APainter, const TRect& ARect) const override;
    QByteArray SaveToBytes() const override;
    void LoadFromBytes(const QByteArray& ABytes) override;

private:
    std::unique_ptr<QPicture> m_picture;
    int32_t m_width = 0;
    int32_t m_height = 0;
};

/// A picture read by one of Qt's image codecs. It writes back the bytes it was
/// loaded from, so formats without an encoder of their own still save.
class TCodecImage : public TGraphic {
public:
    ~TCodecImage() override;
    int32_t Width() const override;
    int32_t Height() const override;
    const QImage& Image() const { return *m_image; }
    /// A picture of the image, saved in the class's own format.
    void Assign(const QImage& AImage);
    void Draw(QPainter& APainter, const TRect& ARect) const override;
    QByteArray SaveToBytes() const override;
    void LoadFromBytes(const QByteArray& ABytes) override;

protected:
    explicit TCodecImage(const char* AFormat);

private:
    const char* m_format;
    std::unique_ptr<QImage> m_image;
    QByteArray m_bytes;
};

class TIcon : public TCodecImage {
public:
    TIcon() : TCodecImage("ICO") {}
};
class TGIFImage : public TCodecImage {
public:
    TGIFImage() : TCodecImage("GIF") {}
};
class TJPEGImage : public TCodecImage {
public:
    TJPEGImage() : TCodecImage("JPEG") {}
};
class TPngImage : public TCodecImage {
public:
    TPngImage() : TCodecImage("PNG") {}
};

/// The canvas: pen, brush and font state and the drawing calls on a paint device. It draws only
/// while active (Begin … End, or attached to a painter that someone else holds); the state is
/// kept in between. Raster devices follow the pen mode; vector devices paint every mode as a
/// copy. A pen width of 0 is the one-pixel pen. A positive font height is the cell height
/// (ascent + descent) in pixels, a negative one the em height.
class TCanvas {
public:
    struct TPen {
        TColor Color = TColor(0);
        TPenMode Mode = TPenMode::pmCopy;
        TPenStyle Style = TPenStyle::psSolid;
        int32_t Width = 1;
    };
    struct TBrush {
        TColor Color = TColor(0xFFFFFF);
        TBrushStyle Style = TBrushStyle::bsSolid;
    };
    struct TFont {
        TColor Color = TColor(0);
        QString Name = QStringLiteral("Arial");
        int32_t Height = -13;
        TFontStyles Style;
        int32_t PixelsPerInch = 96;
    };

    /// A canvas on the device (not owned). AWindow: the device shows a window, so its
    /// physical size is the screen's.
    explicit TCanvas(QPaintDevice* ADevice, bool AWindow = false);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    QPaintDevice* Device() const { return m_device; }
    bool IsWindow() const { return m_window; }
    /// Opens a painter of its own on the device.
    void Begin();
    /// Draws through a painter that is already active on the device; its state is saved here
    /// and restored by End.
    void Attach(QPainter* APainter);
    void End();
    bool Active() const { return m_painter != nullptr; }
    QPainter* Painter() const { return m_painter; }
    bool Antialiased() const { return m_antialiased; }
    void SetAntialiased(bool AValue);

    const TPen& Pen() const { return m_pen; }
    void SetPen(const TPen& APen);
    const TBrush& Brush() const { return m_brush; }
    void SetBrush(const TBrush& ABrush);
    const TFont& Font() const { return m_font; }
    void SetFont(const TFont& AFont);
    /// The whole device, or the clip rectangle set.
    TRect ClipRect() const;
    void SetClipRect(const TRect& ARect);

    void Polyline(const std::vector<TPoint>& APoints);
    /// The polyline of two points.
    void Line(const TPoint& AFrom, const TPoint& ATo);
    /// Filled with the brush, outlined with the pen (alternate filling).
    void Polygon(const std::vector<TPoint>& APoints);
    /// The text's advance width and cell height in pixels.
    TPoint TextExtent(const QString& AText);
    /// The text's cell with its top left at (x, y).
    void TextOut(int32_t AX, int32_t AY, const QString& AText);
    /// The same, clipped to the rectangle.
    void TextRect(const TRect& ARect, int32_t AX, int32_t AY, const QString& AText);
    /// The text turned about its top left (x, y) by AAngleDeg counter-clockwise as seen.
    void TextOutRotated(double AX, double AY, double AAngleDeg, const QString& AText);
    void RoundRect(const TRect& ARect, int32_t AEllipseW, int32_t AEllipseH);
    void Ellipse(const TRect& ARect);
    /// A pie of the ellipse in ARect from the start angle over the span, counter-clockwise.
    void Pie(const TRect& ARect, double AStartDeg, double ASpanDeg);
    /// Fills the rectangle with the brush colour, no outline.
    void FillRect(const TRect& ARect);
    void FillRect(const TRect& ARect, TColor AColor);
    /// From AColor1 at the top to AColor2 at the bottom of the rectangle.
    void GradientFillVertical(const TRect& ARect, TColor AColor1, TColor AColor2);
    void StretchDraw(const TRect& ARect, const TGraphic& AGraphic);

    /// While on, the device rectangle of everything drawn is gathered (lines with their pen,
    /// texts with their cells, turned as drawn); switching starts a new, empty gathering.
    void SetTrackExtent(bool AValue);
    bool TrackingExtent() const;
    /// False while nothing was drawn since tracking began.
    bool DrawnExtent(double& ALeft, double& ATop, double& ARight, double& ABottom) const;

private:
    void Extend(const QRectF& ARect, bool AStroked);
    void Apply();
    bool RasterDevice() const;

    QPaintDevice* m_device;
    bool m_window;
    QPainter* m_painter = nullptr;
    std::unique_ptr<QPainter> m_ownPainter;
    bool m_attached = false;
    bool m_antialiased = false;
    bool m_dirty = true;
    bool m_brushDirty = false;
    bool m_hasClip = false;
    TRect m_clip;
    TPen m_pen;
    TBrush m_brush;
    TFont m_font;
    struct TCache;
    std::unique_ptr<TCache> m_cache;
};

/// The QColor value of a colour (system colours by their usual values).
uint32_t ColorToQRgb(TColor AColor);

} // namespace nlib
