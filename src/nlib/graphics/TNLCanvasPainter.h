#pragma once

#include "nlib/graphics/TNLPainter.h"

#include <memory>

namespace nlib {

class TCanvas;
class TBitmap;
class TNLGraphicElement;
class TMetafile;

/// The painter on a canvas: it does all the drawing; the classes below only choose the canvas,
/// the resolution and the view. The canvas is not owned and must outlive the drawing.
class TNLCustomCanvasPainter : public TNLPainter {
public:
    TNLCustomCanvasPainter(TCanvas* ACanvas, TNLStyleSheet* AStyleSheet);

    TCanvas* Canvas() const { return m_canvas; }

    /// The canvas's clip rectangle.
    TNLRect2d GetDeviceRect() override;
    void DoPaintPolyline(const std::vector<TNLPoint2d>& APointList) override;
    void DoPaintLine(const TNLPoint2d& AFrom, const TNLPoint2d& ATo) override;
    void SetPenRec(const TNLPenRec& APenRec) override;
    void SetBrushRec(const TNLBrushRec& ABrushRec) override;
    void SetFontRec(const TNLFontRec& AFontRec) override;
    void PaintPolygon(const std::vector<TNLPoint2d>& APointList) override;
    /// The text is prepared, measured, aligned in its box (the alternative alignment when it
    /// does not fit), drawn clipped to the box, or turned about its anchor without a clip.
    /// Without a canvas EAssertionFailed.
    void PaintText(const TNLPoint2d& AWorldPoint, double AOffsetX, double AOffsetY, double ATextHeight,
                   double AMaxWidth, double AMaxHeight, TNLScaleUnit AScaleUnit, TNLAlign AAlign,
                   TNLAlign AAlignAlt, double AAngleDeg, const QString& AText) override;
    void PaintLabel(const TNLPoint2d& AWorldPoint, const QString& AText, bool AShowBorder) override;
    void PaintGraphic(const TNLPoint2d& APoint, double AWidth, double AHeight, TGraphic* AGraphic) override;
    void PaintBackground(TColor AColor) override;
    void PaintBackground(TColor AColor1, TColor AColor2) override;
    /// A red X and a green Y arrow of 20 pixels and a quartered circle at the world origin.
    void PaintZeroPoint() override;

    /// Unit matrices from the physical size of the canvas's device: the screen's millimetres
    /// and pixels for a window, the dots per metre of an image.
    void SetUnitMatricesFromDC();

    /// Paints the element (between BeginPaint and EndPaint) and answers the device rectangle of
    /// everything it drew, texts, labels and dimensions included; false when it drew nothing.
    bool PaintedExtent(TNLGraphicElement& AElement, TNLRect2d& AExtent);

protected:
    void SetCanvas(TCanvas* ACanvas) { m_canvas = ACanvas; }
    /// Hands the current records to a new canvas.
    void ApplyRecords();
    /// The canvas font height of the record: a positive cell height here.
    virtual int32_t CanvasFontHeight(const TNLFontRec& AFontRec) const;
    /// Whether a text in the current canvas font is drawn at all.
    virtual bool TextDrawable() const { return true; }

private:
    TCanvas* m_canvas;
};

/// Window views: zoom in per cent, view point, a user clip rectangle.
class TNLCustomViewPainter : public TNLCustomCanvasPainter {
public:
    TNLCustomViewPainter(TCanvas* ACanvas, TNLStyleSheet* AStyleSheet, TNLAlign AViewAlign);

    /// The user clip rectangle once set, else the device rectangle.
    TNLRect2d GetClipRect() override;
    void SetClipRect(const TNLRect2d& ARect) override;
    using TNLPainter::BeginPaint;
    /// The plain BeginPaint, then the graphic fitted into the clip rectangle by view mode and
    /// alignment, scaled by AZoom / 100 about the view point.
    virtual void BeginPaint(const TNLRect2d& AGraphicRect, const TNLPoint2d& AViewPoint, double AZoom);
    virtual void BeginPaint(const TNLRect2d& ADeviceMargin, const TNLRect2d& AGraphicRect,
                            const TNLPoint2d& AViewPoint, double AZoom);

private:
    TNLRect2d m_clipRect;
    bool m_userClipRect = false;
};

/// The plain render mode of the painter views, on the view's canvas.
class TNLDoubleBufferPainter : public TNLCustomViewPainter {
public:
    TNLDoubleBufferPainter(TCanvas* ACanvas, TNLStyleSheet* AStyleSheet, TNLAlign AViewAlign);
};

/// Pictures of a size in pixels and a resolution.
class TNLCustomGraphicPainter : public TNLCustomCanvasPainter {
public:
    TNLCustomGraphicPainter(TCanvas* ACanvas, TNLStyleSheet* AStyleSheet);

    virtual int32_t GetWidth() const = 0;
    virtual void SetWidth(int32_t AValue) = 0;
    virtual int32_t GetHeight() const = 0;
    virtual void SetHeight(int32_t AValue) = 0;
    int32_t DPI() const { return m_dpi; }
    virtual void SetDPI(int32_t AValue);
    /// The picture: taken (saved, copied, drawn) while the painter exists.
    virtual TGraphic* GetVCLGraphic() const = 0;

protected:
    void InitGraphic(int32_t AWidth, int32_t AHeight, int32_t ADPI);

private:
    int32_t m_dpi = 96;
};

/// A bitmap of 24 bits per pixel of its own.
class TNLBitmapPainter : public TNLCustomGraphicPainter {
public:
    TNLBitmapPainter(int32_t AWidth, int32_t AHeight, int32_t ADPI, TNLStyleSheet* AStyleSheet);
    ~TNLBitmapPainter() override;

    TBitmap* Bitmap() const { return m_bitmap.get(); }
    int32_t GetWidth() const override;
    void SetWidth(int32_t AValue) override;
    int32_t GetHeight() const override;
    void SetHeight(int32_t AValue) override;
    TGraphic* GetVCLGraphic() const override;
    /// Opens the bitmap's canvas for the paint.
    void DoBeginPaint() override;
    void DoEndPaint() override;

private:
    std::unique_ptr<TBitmap> m_bitmap;
    std::unique_ptr<TCanvas> m_bitmapCanvas;
};

/// A recorded vector picture of its own; it has a canvas only between BeginPaint and
/// EndPaint, and holds the recording afterwards.
class TNLMetafilePainter : public TNLCustomGraphicPainter {
public:
    TNLMetafilePainter(int32_t AWidth, int32_t AHeight, int32_t ADPI, TNLStyleSheet* AStyleSheet);
    ~TNLMetafilePainter() override;

    TMetafile* Metafile() const { return m_metafile.get(); }
    /// 0, 0, Width, Height.
    TNLRect2d GetDeviceRect() override;
    int32_t GetWidth() const override { return m_width; }
    void SetWidth(int32_t AValue) override;
    int32_t GetHeight() const override { return m_height; }
    void SetHeight(int32_t AValue) override;
    TGraphic* GetVCLGraphic() const override;
    void DoBeginPaint() override;
    void DoEndPaint() override;

private:
    int32_t m_width = 0;
    int32_t m_height = 0;
    std::unique_ptr<TMetafile> m_metafile;
    std::unique_ptr<TCanvas> m_metafileCanvas;
};

/// The antialiased view painter: while a paint runs it draws on an antialiased canvas over the
/// outer canvas; fonts take the record's height as their em height; a text under one device
/// unit is not drawn; rotated texts are drawn by a transform.
class TNLDirect2DPainter : public TNLCustomViewPainter {
public:
    TNLDirect2DPainter(TCanvas* ACanvas, TNLStyleSheet* AStyleSheet, TNLAlign AViewAlign);
    ~TNLDirect2DPainter() override;

    /// Antialiased drawing is always at hand.
    static bool Supported() { return true; }

    /// The outer canvas's clip rectangle.
    TNLRect2d GetDeviceRect() override;
    void DoBeginPaint() override;
    void DoEndPaint() override;
    void SetPenRec(const TNLPenRec& APenRec) override;
    void SetBrushRec(const TNLBrushRec& ABrushRec) override;
    void SetFontRec(const TNLFontRec& AFontRec) override;
    void PaintBackground(TColor AColor) override;
    /// AColor2 equal to AColor1 or clNone fills with AColor1; otherwise a vertical gradient.
    void PaintBackground(TColor AColor1, TColor AColor2) override;

protected:
    int32_t CanvasFontHeight(const TNLFontRec& AFontRec) const override;
    bool TextDrawable() const override;

private:
    TCanvas* m_outerCanvas;
    std::unique_ptr<TCanvas> m_d2dCanvas;
};

} // namespace nlib
