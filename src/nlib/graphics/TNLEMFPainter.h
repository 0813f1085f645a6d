#pragma once

#include "nlib/graphics/TNLCanvasPainter.h"

#include <QByteArray>

#include <memory>

class QPaintDevice;

namespace nlib {

/// A canvas painter whose canvas writes an enhanced metafile (EMF) of its own: the records of
/// the documented format, read by every metafile reader (office suites, drawing programs).
/// Lines become pens and polylines, areas brushes and polygons, ellipses ellipses, texts
/// logical fonts and wide-character text outputs, pictures device-independent bitmaps. The
/// picture is Width × Height logical units, one unit a pixel of the resolution ADPI, and its
/// frame gives the size in hundredths of millimetres. The canvas exists only between
/// BeginPaint and EndPaint; the file afterwards.
class TNLEMFPainter : public TNLCustomGraphicPainter {
public:
    TNLEMFPainter(int32_t AWidth, int32_t AHeight, int32_t ADPI, TNLStyleSheet* AStyleSheet);
    ~TNLEMFPainter() override;

    /// 0, 0, Width, Height.
    TNLRect2d GetDeviceRect() override;
    int32_t GetWidth() const override { return m_width; }
    void SetWidth(int32_t AValue) override { m_width = AValue; }
    int32_t GetHeight() const override { return m_height; }
    void SetHeight(int32_t AValue) override { m_height = AValue; }
    /// None: the painter makes a file, not a picture to draw again.
    TGraphic* GetVCLGraphic() const override { return nullptr; }
    void DoBeginPaint() override;
    void DoEndPaint() override;

    /// The file of the last paint (empty before one ended).
    const QByteArray& Bytes() const { return m_bytes; }

private:
    int32_t m_width = 0;
    int32_t m_height = 0;
    QByteArray m_bytes;
    std::unique_ptr<QPaintDevice> m_device;
    std::unique_ptr<TCanvas> m_emfCanvas;
};

} // namespace nlib
