/*
 * Turns painter calls into drawing on a PDF library object whose device unit is the millimetre.
 * Pen, brush and font records go to the base class, which stores them, and to the library as
 * colours, widths and sizes; the paint methods later read the stored styles to choose between fill
 * and outline. Points pass through the base's world matrix before they reach the library.
 * BeginPage selects a page and resets that matrix, so a caller sets its own transformation
 * afterwards. EndDocument turns the drawing into bytes in m_stream, from which both save methods
 * write, while Print goes back to the library's pages.
 */
#include "nlib/graphics/TNLPDFPainter.h"

#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TNLPDFLibrary.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "nlib/util/ScopeExit.h"
#include "nlib/util/NLib5FileUtils.h"

#include <QGuiApplication>
#include <QIODevice>
#include <QScreen>

#include <cmath>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

constexpr double cPDFPainterMMPerPoint = 25.4 / 72.0;

struct TRGB {
    double R, G, B;
};

// Scales each 8-bit channel to 0 … 1 and drops the alpha byte: 0xFF8000 gives 1, 0.502, 0.
TRGB Components(TColor AColor)
{
    const uint32_t c = ColorToQRgb(AColor);
    return {((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0};
}

// psSolid and psClear both end in the empty text, which the library draws as a solid line. An
// invisible pen therefore has to be caught by the paint methods, which test for psClear
// themselves.
QString DashText(TPenStyle AStyle)
{
    switch (AStyle) {
    case TPenStyle::psDash:
        return u"4 1"_s;
    case TPenStyle::psDot:
        return u"1 5"_s;
    case TPenStyle::psDashDot:
        return u"10 2 1 2"_s;
    case TPenStyle::psDashDotDot:
        return u"10 2 1 2 1 2"_s;
    default:
        return QString();
    }
}

/// The text measures of the selected font and size, in millimetres.
struct TTextMeasure {
    // B is the top of the font's bounding box and A the ascent, both above the baseline; D is the
    // descent made positive. E is half the gap between B and A, and the line height H leaves it
    // out: B 4, A 3, D 1 give E 0.5 and H 4.5. The baseline then lies B - E, here 3.5, below the
    // top of the line.
    double W, B, D, A, E, H;
};

TTextMeasure Measure(const TNLPDFLibrary& ALib, const QString& AText)
{
    TTextMeasure m;
    m.W = ALib.GetTextWidth(AText);
    m.B = ALib.GetTextBound(2);
    m.D = -ALib.GetTextDescent();
    m.A = ALib.GetTextAscent();
    m.E = (m.B - m.A) / 2;
    m.H = m.B + m.D - m.E;
    return m;
}

/// Starts the library's path at the first point and draws it on through every point.
void PathThrough(TNLPDFLibrary& ALib, const TNLPoint2dArray& APoints)
{
    // The array must hold at least one point. The loop adds the first point again, so a single
    // point still yields a path with one line of no length.
    ALib.StartPath(APoints[0].X, APoints[0].Y);
    for (const TNLPoint2d& p : APoints)
        ALib.AddLineToPath(p.X, p.Y);
}

} // namespace

TNLPDFPainter::TNLPDFPainter(double APageWidth, double APageHeight)
    : TNLPainter(nullptr), m_pdfLib(std::make_unique<TNLPDFLibrary>())
{
    // Origin and unit come first because the page size and later coordinates are read in them. A
    // resolution of 25.4 dots per inch makes one device unit one millimetre.
    m_pdfLib->SetOrigin(1);
    m_pdfLib->SetMeasurementUnits(1);
    SetResolution(25.4);
    m_pdfLib->SetPageDimensions(APageWidth, APageHeight);
}

TNLPDFPainter::~TNLPDFPainter() = default;

void TNLPDFPainter::SaveToStream(QIODevice* AStream) const
{
    // A missing stream raises the same error as a short write.
    if (!AStream || AStream->write(m_stream) != m_stream.size())
        throw Exception(u"Stream-Schreibfehler"_s);
}

void TNLPDFPainter::SaveToFile(const QString& AFileName) const
{
    // The cause of the failure is replaced by a message that names the file; exceptions of other
    // types pass through unchanged.
    try {
        ReplaceFileContent(AFileName, m_stream);
    } catch (const Exception&) {
        throw Exception(Format(u"Die Datei \"%s\" konnte nicht gespeichert werden.", {AFileName}));
    }
}

void TNLPDFPainter::Print(const QString& APrinter, const QString& ATitle)
{
    // Prints the library's recorded pages and not m_stream, so the job also contains what was
    // drawn after the last EndDocument.
    const int options = m_pdfLib->PrintOptions(0, 0, ATitle);
    m_pdfLib->PrintDocument(APrinter, 1, m_pdfLib->PageCount(), options);
}

TNLRect2d TNLPDFPainter::GetDeviceRect()
{
    return TNLRect2d(0, 0, m_pdfLib->PageWidth(), m_pdfLib->PageHeight());
}

void TNLPDFPainter::DoPaintPolyline(const std::vector<TNLPoint2d>& APointList)
{
    // The empty list is turned away here because PathThrough reads the first point
    // unconditionally.
    if (PenRec().Style == TPenStyle::psClear || APointList.empty())
        return;
    PathThrough(*m_pdfLib, GetDevicePoints(APointList));
    m_pdfLib->DrawPath(0);
}

void TNLPDFPainter::EndDocument()
{
    m_pdfLib->NormalizePage(3);
    m_stream = m_pdfLib->SaveToString();
}

void TNLPDFPainter::BeginPage(int32_t APageNo, double APageWidth, double APageHeight)
{
    // Page numbers count from 1. A page already added by NewPage is reused: with two pages
    // present, BeginPage(2) adds none, while BeginPage(4) adds two.
    while (m_pdfLib->PageCount() < APageNo)
        m_pdfLib->NewPage();
    m_pdfLib->SelectPage(APageNo);
    m_pdfLib->SetPageDimensions(APageWidth, APageHeight);
    TNLMatrix33 identity;
    identity.SetIdentity();
    SetWorldMatrix(identity);
    SetResolution(25.4);
}

void TNLPDFPainter::SetPenRec(const TNLPenRec& APenRec)
{
    // The base keeps the record because PaintPolygon and DoPaintPolyline ask PenRec() for the
    // style later.
    TNLPainter::SetPenRec(APenRec);
    const TRGB c = Components(APenRec.Color);
    m_pdfLib->SetLineColor(c.R, c.G, c.B);
    // The width is converted with the matrices in force now; a world matrix set later does not
    // change it. GetDeviceWidth keeps the sign, hence the absolute value, and a width of 0 becomes
    // a line of 0.1 mm.
    const double w = std::abs(GetDeviceWidth(APenRec.Width, APenRec.WidthUnit));
    m_pdfLib->SetLineWidth(w == 0 ? 0.1 : w);
    m_pdfLib->SetLineDashEx(DashText(APenRec.Style));
}

void TNLPDFPainter::SetBrushRec(const TNLBrushRec& ABrushRec)
{
    // The library gets the colour alone. The style stays in the record, where PaintPolygon tests
    // it for bsClear; other styles fill with the plain colour.
    TNLPainter::SetBrushRec(ABrushRec);
    const TRGB c = Components(ABrushRec.Color);
    m_pdfLib->SetFillColor(c.R, c.G, c.B);
}

void TNLPDFPainter::SetFontRec(const TNLFontRec& AFontRec)
{
    TNLPainter::SetFontRec(AFontRec);
    const TFontStyles bold{TFontStyle::fsBold};
    const TFontStyles italic{TFontStyle::fsItalic};
    QString name = AFontRec.FontName;
    if (AFontRec.Style == bold)
        name += u" [Bold]"_s;
    else if (AFontRec.Style == italic)
        name += u" [Italic]"_s;
    else if (AFontRec.Style == bold + italic)
        name += u" [BoldItalic]"_s;
    bool found = false;
    // FontName answers for the selected font, so each candidate has to be selected to be compared.
    // The loop stops at a match and thereby leaves it selected.
    for (int i = m_pdfLib->FontCount(); i >= 1 && !found; --i) {
        m_pdfLib->SelectFont(m_pdfLib->GetFontID(i));
        found = m_pdfLib->FontName() == name;
    }
    if (!found)
        m_pdfLib->AddTrueTypeFont(name, 1);
    // The library takes a single number, so strike-out wins when the style holds both.
    m_pdfLib->SetTextUnderline(AFontRec.Style.Contains(TFontStyle::fsStrikeOut)  ? 3
                               : AFontRec.Style.Contains(TFontStyle::fsUnderline) ? 1
                                                                                   : 0);
    const TRGB c = Components(AFontRec.Color);
    m_pdfLib->SetTextColor(c.R, c.G, c.B);
    m_pdfLib->SetLineCap(0);
    m_pdfLib->SetLineJoin(0);
    // A negative height counts by its size: -5 mm become 5 / 0.35278, about 14.17 points.
    m_pdfLib->SetTextSize(GetDeviceHeight(std::abs(AFontRec.Height), AFontRec.HeightUnit) / cPDFPainterMMPerPoint);
}

void TNLPDFPainter::SetMeasureRec(const TNLMeasureRec& AMeasureRec)
{
    TNLPainter::SetMeasureRec(AMeasureRec);
}

void TNLPDFPainter::SetPageDimensions(double APageWidth, double APageHeight)
{
    m_pdfLib->SetPageDimensions(APageWidth, APageHeight);
}

void TNLPDFPainter::NewPage()
{
    m_pdfLib->NewPage();
}

void TNLPDFPainter::PaintPolygon(const std::vector<TNLPoint2d>& APointList)
{
    if (BrushRec().Style == TBrushStyle::bsClear) {
        // The outline follows the line pattern and stays open.
        if (PenRec().Style != TPenStyle::psClear)
            PaintPolyline(APointList);
        return;
    }
    if (APointList.empty())
        return;
    // The filled shape is one path that takes the pen's dashes but not the line pattern, which
    // only PaintPolyline applies.
    PathThrough(*m_pdfLib, GetDevicePoints(APointList));
    m_pdfLib->ClosePath();
    m_pdfLib->DrawPath(PenRec().Style == TPenStyle::psClear ? 1 : 2);
}

void TNLPDFPainter::PaintText(const TNLPoint2d& AWorldPoint, double AOffsetX, double AOffsetY, double ATextHeight,
                              double AMaxWidth, double AMaxHeight, TNLScaleUnit AScaleUnit, TNLAlign AAlign,
                              TNLAlign AAlignAlt, double AAngleDeg, const QString& AText)
{
    QString text = AText;
    DoPrepareText(text);
    if (text.isEmpty())
        return;
    // The text size comes back also after a failure.
    ScopeExit keepSize([lib = m_pdfLib.get(), size = m_pdfLib->GetTextSize()] { lib->SetTextSize(size); });
    if (ATextHeight != 0)
        m_pdfLib->SetTextSize(GetDeviceHeight(std::abs(ATextHeight), AScaleUnit) / cPDFPainterMMPerPoint);

    TTextMeasure m = Measure(*m_pdfLib, text);
    const bool hasW = std::abs(AMaxWidth) > 1e-12;
    const bool hasH = std::abs(AMaxHeight) > 1e-12;
    const double mw = GetDeviceWidth(AMaxWidth, AScaleUnit);
    const double mh = GetDeviceHeight(AMaxHeight, AScaleUnit);
    TNLAlign align = AAlign;
    // The alternative alignment is for a text larger than its box. When just one limit is given,
    // the other counts as 0, so a text with any extent in that direction takes the alternative
    // too.
    if ((hasW || hasH) && (m.W > (hasW ? mw : 0) || m.H > (hasH ? mh : 0)))
        align = AAlignAlt;
    // The alignment's number is row times 3 plus column: 5 gives row 1 and column 2, centred
    // vertically and right-aligned.
    const int column = int(align) % 3;
    const int row = int(align) / 3;
    if (hasW) {
        // Characters go from the side away from the alignment: the front for right-aligned text,
        // the end for left-aligned, and both in turn for centred, where "abcdef" becomes "abcde"
        // and then "bcde".
        while (m.W > mw && !text.isEmpty()) {
            if (column == 2) {
                text.remove(0, 1);
            } else {
                text.chop(1);
                if (column == 1 && !text.isEmpty() && m_pdfLib->GetTextWidth(text) > mw)
                    text.remove(0, 1);
            }
            m.W = m_pdfLib->GetTextWidth(text);
        }
        if (text.isEmpty())
            return;
    }

    // The offsets are whole millimetres.
    const TNLPoint2d device = GetDevicePoint(AWorldPoint);
    const TNLPoint2d anchor(device.X + GetDeviceWidthInt(AOffsetX, AScaleUnit),
                            device.Y + GetDeviceHeightInt(AOffsetY, AScaleUnit));
    // With the anchor at 100 and a text 30 wide, the left edge is 100, 85 or 70 for columns 0, 1
    // and 2.
    const double x0 = column == 0 ? anchor.X : column == 1 ? anchor.X - m.W / 2 : anchor.X - m.W;
    const double y0 = row == 0 ? anchor.Y : row == 1 ? anchor.Y - m.H / 2 : anchor.Y - m.H;
    const double boxW = hasW ? mw : m.W;
    const double boxH = hasH ? mh : m.H;

    // The world's own rotation is taken off, and the loops bring the rest into 0 … 360: -90
    // becomes 270.
    double angle = AAngleDeg - WorldMatrix().Rotation().GetDeg();
    while (angle < 0)
        angle += 360;
    while (angle >= 360)
        angle -= 360;
    // A turn that cancels the world's up to its single-precision angle is none.
    if (angle > 360 - 1e-4)
        angle = 0;

    // Both branches put the baseline B - E below y0; the text box adds B itself, so it gets only
    // y0 - E. The start point is turned about the anchor together with the text, which keeps the
    // alignment at any angle.
    if (std::abs(AMaxWidth) <= 0.001 && std::abs(AMaxHeight) <= 0.001) {
        TNLPoint2d p(x0, y0 - m.E + m.B);
        p.RotateDeg(anchor, -angle);
        m_pdfLib->DrawRotatedText(p.X, p.Y, angle, text);
    } else {
        TNLPoint2d p(x0, y0 - m.E);
        p.RotateDeg(anchor, -angle);
        m_pdfLib->DrawRotatedTextBox(p.X, p.Y, boxW + 0.2, std::abs(boxH), angle, text, 4);
    }
}

void TNLPDFPainter::PaintLabel(const TNLPoint2d& AWorldPoint, const QString& AText, bool AShowBorder)
{
    // Measures with the font and size already selected and centres the label on the point. Each
    // end adds half the height: a text 20 wide and 4 high gets a box 24 by 4.
    const TTextMeasure m = Measure(*m_pdfLib, AText);
    const TNLPoint2d p = GetDevicePoint(AWorldPoint);
    const double r = m.H / 2;
    m_pdfLib->SaveState();
    // The colours from before the label come back also after a failure.
    ScopeExit loadState([lib = m_pdfLib.get()] { lib->LoadState(); });

    // These colours go straight to the library and leave the stored pen and brush records alone,
    // so LoadState is enough to bring both sides back into agreement.
    m_pdfLib->SetFillColor(1, 1, 1);
    m_pdfLib->SetLineColor(0, 0, 0);
    if (AShowBorder)
        m_pdfLib->DrawRoundedBox(p.X - m.W / 2 - r, p.Y - m.H / 2, m.W + 2 * r, m.H, double(Round(r)), 2);
    m_pdfLib->DrawText(p.X - m.W / 2, p.Y - m.H / 2 - m.E + m.B, AText);
}

void TNLPDFPainter::PaintGraphic(const TNLPoint2d& APoint, double AWidth, double AHeight, TGraphic* AGraphic)
{
    if (!AGraphic)
        return;
    // Opposite corners are mapped and rounded to whole millimetres, then sorted by minimum and
    // absolute difference, so a negative width or height gives the same kind of box.
    const TPoint p1 = GetDevicePointInt(APoint);
    const TPoint p2 = GetDevicePointInt(TNLPoint2d(APoint.X + AWidth, APoint.Y + AHeight));
    const double left = std::min(p1.X, p2.X);
    const double top = std::min(p1.Y, p2.Y);
    const double width = std::abs(p2.X - p1.X);
    const double height = std::abs(p2.Y - p1.Y);
    double fx = 1;
    double fy = 1;
    if (dynamic_cast<TMetafile*>(AGraphic)) {
        double ppiX = m_screenPPIX;
        double ppiY = m_screenPPIY;
        // One unset value is enough to ask the screen for both. Without a screen 96 is taken,
        // which leaves the factor at 1; 120 pixels per inch would make it 1.25.
        if (ppiX <= 0 || ppiY <= 0) {
            const QScreen* screen = QGuiApplication::primaryScreen();
            ppiX = screen ? screen->physicalDotsPerInchX() : 96;
            ppiY = screen ? screen->physicalDotsPerInchY() : 96;
        }
        fx = ppiX / 96;
        fy = ppiY / 96;
    }
    const int id = m_pdfLib->AddImageFromString(AGraphic->SaveToBytes(), 0);
    m_pdfLib->SelectImage(id);
    // The 500 mm added to the height let the width decide the scale.
    m_pdfLib->FitImage(left, top, width * fx, height * fy + 500, 0, 0, 0);
}

} // namespace nlib
