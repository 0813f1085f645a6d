#pragma once

#include "nlib/graphics/TNLPainter.h"

#include <QByteArray>

#include <memory>

class QIODevice;

namespace nlib {

class TNLPDFLibrary;

/// The painter whose device is a PDF document: millimetres, origin at the page's top left, Y
/// downwards. Graphic documents paint their pages into it (per page BeginPage, the drawing,
/// EndPage; NewPage before every page after the first), call EndDocument, also after a
/// failure, and then save or print the finished PDF, which the painter keeps in memory.
/// Before EndDocument there is nothing to save: the saves write zero bytes.
class TNLPDFPainter : public TNLPainter {
public:
    /// The first page's size in millimetres; the painter's own default style sheet (callers set
    /// theirs through SetStyleSheet).
    TNLPDFPainter(double APageWidth, double APageHeight);
    ~TNLPDFPainter() override;

    TNLPDFLibrary* Library() const { return m_pdfLib.get(); }
    /// The finished PDF of the last EndDocument.
    const QByteArray& Stream() const { return m_stream; }
    /// Copies the finished PDF into the stream; "Stream-Schreibfehler" when it takes fewer bytes.
    void SaveToStream(QIODevice* AStream) const;
    /// Writes the finished PDF through a temporary file beside the target that replaces it;
    /// raises "Die Datei \"%s\" konnte nicht gespeichert werden." and leaves a file that was
    /// there whole when that fails.
    void SaveToFile(const QString& AFileName) const;
    /// Every page on the named printer, without turning or centring; the title names the job.
    void Print(const QString& APrinter, const QString& ATitle);

    /// The screen's pixels per inch for the scale of recorded pictures; 0 (the default): asked
    /// from the primary screen.
    void SetScreenPixelsPerInch(double AX, double AY)
    {
        m_screenPPIX = AX;
        m_screenPPIY = AY;
    }

    /// 0, 0, width, height of the selected page in millimetres.
    TNLRect2d GetDeviceRect() override;
    void DoPaintPolyline(const std::vector<TNLPoint2d>& APointList) override;
    /// Writes the whole document into the kept stream.
    void EndDocument() override;
    /// Adds pages up to APageNo, selects it and sets its size; world and millimetre matrices
    /// become the identity.
    void BeginPage(int32_t APageNo, double APageWidth, double APageHeight) override;
    void SetPenRec(const TNLPenRec& APenRec) override;
    void SetBrushRec(const TNLBrushRec& ABrushRec) override;
    /// Selects the font of the record's name and style, adding (and embedding) it the first
    /// time; underline or strike-out, colour and size in points.
    void SetFontRec(const TNLFontRec& AFontRec) override;
    void SetMeasureRec(const TNLMeasureRec& AMeasureRec) override;
    void SetPageDimensions(double APageWidth, double APageHeight) override;
    void NewPage() override;
    using TNLPainter::NewPage;
    void PaintPolygon(const std::vector<TNLPoint2d>& APointList) override;
    /// The text is measured in millimetres, shortened to fit a given width, aligned and drawn
    /// turned about its anchor; with a box as a text box 0.2 mm wider than the box.
    void PaintText(const TNLPoint2d& AWorldPoint, double AOffsetX, double AOffsetY, double ATextHeight,
                   double AMaxWidth, double AMaxHeight, TNLScaleUnit AScaleUnit, TNLAlign AAlign,
                   TNLAlign AAlignAlt, double AAngleDeg, const QString& AText) override;
    /// White box with fully rounded ends and black outline; colours as before afterwards.
    void PaintLabel(const TNLPoint2d& AWorldPoint, const QString& AText, bool AShowBorder) override;
    /// Fitted by width into the rounded device box at its top left; recorded pictures scaled
    /// by the screen's pixels per inch over 96.
    void PaintGraphic(const TNLPoint2d& APoint, double AWidth, double AHeight, TGraphic* AGraphic) override;
    void PaintBackground(TColor AColor) override {}
    void PaintBackground(TColor AColor1, TColor AColor2) override {}
    void PaintZeroPoint() override {}

private:
    std::unique_ptr<TNLPDFLibrary> m_pdfLib;
    QByteArray m_stream;
    double m_screenPPIX = 0;
    double m_screenPPIY = 0;
};

} // namespace nlib
