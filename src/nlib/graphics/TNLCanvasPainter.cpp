/*
 * Draws a painter's primitives (lines, polygons, texts, labels, pictures, backgrounds) on a
 * TCanvas, turning world coordinates into whole device units with the conversions of TNLPainter.
 * Pen, brush and font exist twice: as records in the base class and, converted, on the canvas; the
 * setters store the record first and then update the canvas if there is one. The painters for
 * views, bitmaps, recordings and antialiased output differ mainly in which canvas they draw on and
 * when it exists. Two of them have a canvas only while a paint runs: DoBeginPaint sets it and
 * calls ApplyRecords to hand it the stored records, and DoEndPaint takes it away again. Drawing
 * code that changes the state for its own use pushes the records first and pops them through a
 * ScopeExit.
 */
#include "nlib/graphics/TNLCanvasPainter.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TCanvas.h"
#include "nlib/math/TNLAngle.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ScopeExit.h"

#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QScreen>

#include <cmath>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

void RequireCanvas(TCanvas* ACanvas)
{
    if (!ACanvas)
        throw EAssertionFailed(u"Assertion fehlgeschlagen: keine Zeichenfläche"_s);
}

TNLRect2d ToRect2d(const TRect& r)
{
    return TNLRect2d(r.Left, r.Top, r.Right, r.Bottom);
}

int32_t Div2(int32_t v)
{
    return v / 2; // truncates towards zero
}

} // namespace

// ---- canvas painter -----------------------------------------------------------------------

TNLCustomCanvasPainter::TNLCustomCanvasPainter(TCanvas* ACanvas, TNLStyleSheet* AStyleSheet)
    : TNLPainter(AStyleSheet), m_canvas(ACanvas)
{
}

TNLRect2d TNLCustomCanvasPainter::GetDeviceRect()
{
    return m_canvas ? ToRect2d(m_canvas->ClipRect()) : TNLRect2d();
}

void TNLCustomCanvasPainter::DoPaintPolyline(const std::vector<TNLPoint2d>& APointList)
{
    if (APointList.empty() || !m_canvas)
        return;
    // Most lines of a drawing are single pieces: those go without a list of device points.
    if (APointList.size() == 2)
        m_canvas->Line(GetDevicePointInt(APointList[0]), GetDevicePointInt(APointList[1]));
    else
        m_canvas->Polyline(GetDevicePointsInt(APointList));
}

void TNLCustomCanvasPainter::DoPaintLine(const TNLPoint2d& AFrom, const TNLPoint2d& ATo)
{
    if (m_canvas)
        m_canvas->Line(GetDevicePointInt(AFrom), GetDevicePointInt(ATo));
}

void TNLCustomCanvasPainter::SetPenRec(const TNLPenRec& APenRec)
{
    // The base class gets the record even without a canvas; that is what ApplyRecords later passes
    // on to a new one.
    TNLPainter::SetPenRec(APenRec);
    if (!m_canvas)
        return;
    // The width is converted with the scale in force at this call, so the canvas holds plain
    // device units.
    m_canvas->SetPen({APenRec.Color, APenRec.Mode, APenRec.Style, GetDeviceWidthInt(APenRec.Width, APenRec.WidthUnit)});
}

void TNLCustomCanvasPainter::SetBrushRec(const TNLBrushRec& ABrushRec)
{
    TNLPainter::SetBrushRec(ABrushRec);
    if (m_canvas)
        m_canvas->SetBrush({ABrushRec.Color, ABrushRec.Style});
}

// The sign of the record's height is dropped here. SetFontRec calls this virtually, which is how
// the antialiased painter gets its em heights through the same setter.
int32_t TNLCustomCanvasPainter::CanvasFontHeight(const TNLFontRec& AFontRec) const
{
    return std::abs(GetDeviceHeightInt(AFontRec.Height, AFontRec.HeightUnit));
}

void TNLCustomCanvasPainter::SetFontRec(const TNLFontRec& AFontRec)
{
    TNLPainter::SetFontRec(AFontRec);
    if (!m_canvas)
        return;
    TCanvas::TFont font;
    font.Color = AFontRec.Color;
    font.Name = AFontRec.FontName;
    font.Height = CanvasFontHeight(AFontRec);
    font.Style = AFontRec.Style;
    // The resolution is the device width of one inch, rounded to the nearest whole number: 95.6
    // gives 96.
    font.PixelsPerInch = int32_t(std::lround(GetDeviceWidth(1, TNLScaleUnit::suInch)));
    m_canvas->SetFont(font);
}

void TNLCustomCanvasPainter::PaintPolygon(const std::vector<TNLPoint2d>& APointList)
{
    if (APointList.empty() || !m_canvas)
        return;
    m_canvas->Polygon(GetDevicePointsInt(APointList));
}

void TNLCustomCanvasPainter::PaintText(const TNLPoint2d& AWorldPoint, double AOffsetX, double AOffsetY,
                                       double ATextHeight, double AMaxWidth, double AMaxHeight,
                                       TNLScaleUnit AScaleUnit, TNLAlign AAlign, TNLAlign AAlignAlt,
                                       double AAngleDeg, const QString& AText)
{
    // Checked before anything is pushed, so the exception leaves the record stacks as they were.
    RequireCanvas(m_canvas);
    // Every device prepares its texts, so page-number placeholders and the like look the same
    // in every render mode.
    QString text = AText;
    // Comes before the measuring, since the extent has to be that of the text finally drawn.
    DoPrepareText(text);
    // the records come back also after a failure
    PushBrush(BrushRec());
    ScopeExit keepBrush([this] { PopBrush(); });
    PushFont(FontRec());
    ScopeExit keepFont([this] { PopFont(); });

    // A height of 0 keeps the current font. Otherwise only height and unit are replaced; name,
    // colour and style stay those of the current record.
    if (ATextHeight != 0) {
        TNLFontRec font = FontRec();
        font.Height = ATextHeight;
        font.HeightUnit = AScaleUnit;
        SetFontRec(font);
    }
    // Asked only now because the answer may depend on the font just set on the canvas. The two
    // guards undo the pushes on this way out as well.
    if (!TextDrawable())
        return;
    const TPoint extent = m_canvas->TextExtent(text);
    const int32_t cx = extent.X;
    const int32_t cy = extent.Y;
    const bool hasW = std::abs(AMaxWidth) > 1e-12;
    const bool hasH = std::abs(AMaxHeight) > 1e-12;
    const int32_t mw = hasW ? GetDeviceWidthInt(AMaxWidth, AScaleUnit) : 0;
    const int32_t mh = hasH ? GetDeviceHeightInt(AMaxHeight, AScaleUnit) : 0;
    TNLAlign align = AAlign;
    // With both limits given, a text of 60 x 12 in a box of 50 x 20 is too wide and takes
    // AAlignAlt; one of 50 x 20 still fits and keeps AAlign.
    if ((hasW || hasH) && (cx > mw || cy > mh))
        align = AAlignAlt;
    const TPoint anchor = GetDevicePointInt(AWorldPoint);
    // The offsets are added along the device axes after the anchor has been converted, so a
    // rotation of the world scales into the anchor only and does not turn them.
    const int32_t ax = anchor.X + GetDeviceWidthInt(AOffsetX, AScaleUnit);
    const int32_t ay = anchor.Y + GetDeviceHeightInt(AOffsetY, AScaleUnit);
    // The code relies on the alignments being numbered row by row, three to a row: value 5 gives
    // column 2 and row 1, so the text ends at ax and is centred on ay. Reordering the enumeration
    // would break this.
    const int column = int(align) % 3;
    const int row = int(align) / 3;

    // Top left corner of the text itself. With ax = 100, cx = 31 and column 1 it starts at 100 -
    // 15 = 85 and ends at 116; with column 2 it starts at 69.
    const int32_t tl = column == 0 ? ax : column == 1 ? ax - Div2(cx) : ax - cx;
    const int32_t tt = row == 0 ? ay : row == 1 ? ay - Div2(cy) : ay - cy;
    // A box given the other way round (a negative size, as a label below its anchor in a
    // world whose Y points up) clips nothing on that side, as on paper: an inverted box would
    // clip the whole text away.
    TRect box;
    // The box is aligned by the same rule as the text, but with the permitted size: ax = 100, mw =
    // 40 and column 2 give 60 to 100. Without a usable limit the box is just the text's own extent
    // on that axis.
    if (hasW && mw > 0) {
        box.Left = column == 0 ? ax : column == 1 ? ax - Div2(mw) : ax - mw;
        box.Right = box.Left + mw;
    } else {
        box.Left = tl;
        box.Right = tl + cx;
    }
    if (hasH && mh > 0) {
        box.Top = row == 0 ? ay : row == 1 ? ay - Div2(mh) : ay - mh;
        box.Bottom = box.Top + mh;
    } else {
        box.Top = tt;
        box.Bottom = tt + cy;
    }

    // The text is drawn with a clear brush, whatever brush is current; keepBrush brings the former
    // one back.
    TNLBrushRec clear = BrushRec();
    clear.Style = TBrushStyle::bsClear;
    SetBrushRec(clear);

    // AAngleDeg counts in the world, so the world's own rotation is taken off: a text at 90
    // degrees in a world turned by 90 comes out level and takes the clipped branch.
    const double diff = AAngleDeg - WorldMatrix().Rotation().GetDeg();
    if (diff == 0) {
        m_canvas->TextRect(box, tl, tt, text);
    } else {
        // Turned about the anchor; with Y pointing down a turn by -diff is the text's own turn.
        TNLPoint2d p(tl, tt);
        // Only the text's corner is turned here; the glyphs are turned by TextOutRotated. The box
        // plays no part in this branch.
        p.RotateDeg(TNLPoint2d(ax, ay), -diff);
        m_canvas->TextOutRotated(p.X, p.Y, diff, text);
    }
}

// Centres the text on the point in the current font. With AShowBorder it stands on a white plate
// with a black outline; without it nothing is drawn behind the text.
void TNLCustomCanvasPainter::PaintLabel(const TNLPoint2d& AWorldPoint, const QString& AText, bool AShowBorder)
{
    if (!m_canvas)
        return;
    PushPen(PenRec());
    PushBrush(BrushRec());
    ScopeExit pop([this] {
        PopBrush();
        PopPen();
    });
    TNLPenRec pen = PenRec();
    pen.Color = TColor(0);
    pen.Style = TPenStyle::psSolid;
    pen.Mode = TPenMode::pmCopy;
    SetPenRec(pen);
    TNLBrushRec brush = BrushRec();
    brush.Style = TBrushStyle::bsSolid;
    brush.Color = TColor(0xFFFFFF);
    SetBrushRec(brush);
    const TPoint p = GetDevicePointInt(AWorldPoint);
    const TPoint extent = m_canvas->TextExtent(AText);
    const int32_t hx = Div2(extent.X);
    const int32_t hy = Div2(extent.Y);
    // The plate is half a text height longer at either end, and its corner size is the full
    // height, which rounds the ends off. A text of 40 x 12 at (100, 50) gets the plate 74, 44 to
    // 126, 56 and starts at (80, 44).
    if (AShowBorder)
        m_canvas->RoundRect(TRect{p.X - hx - hy, p.Y - hy, p.X + hx + hy, p.Y + hy}, extent.Y, extent.Y);
    // The solid brush was for the plate only; the text goes over it with a clear one.
    brush.Style = TBrushStyle::bsClear;
    SetBrushRec(brush);
    m_canvas->TextOut(p.X - hx, p.Y - hy, AText);
    // The normal path restores the records here; the guard is there for an exception in the
    // drawing above.
    pop.Run();
}

void TNLCustomCanvasPainter::PaintGraphic(const TNLPoint2d& APoint, double AWidth, double AHeight,
                                          TGraphic* AGraphic)
{
    if (!AGraphic || !m_canvas)
        return;
    const TPoint p1 = GetDevicePointInt(APoint);
    // The far corner is converted on its own instead of adding a converted size, so pictures that
    // touch in the world also touch after rounding. Only two corners are converted: the picture
    // itself is never turned with the world.
    const TPoint p2 = GetDevicePointInt(TNLPoint2d(APoint.X + AWidth, APoint.Y + AHeight));
    m_canvas->StretchDraw(TRect{p1.X, p1.Y, p2.X, p2.Y}, *AGraphic);
}

void TNLCustomCanvasPainter::PaintBackground(TColor AColor)
{
    // Tested before the canvas, so clNone is accepted without one; any other colour then throws.
    // The two-colour version below does nothing in that case.
    if (AColor == clNone)
        return;
    RequireCanvas(m_canvas);
    m_canvas->FillRect(m_canvas->ClipRect(), AColor);
}

void TNLCustomCanvasPainter::PaintBackground(TColor AColor1, TColor AColor2)
{
    // Both colours are needed here, whereas the antialiased painter fills with the first one if
    // the second is clNone.
    if (AColor1 == clNone || AColor2 == clNone || !m_canvas)
        return;
    m_canvas->GradientFillVertical(m_canvas->ClipRect(), AColor1, AColor2);
}

void TNLCustomCanvasPainter::PaintZeroPoint()
{
    if (!m_canvas)
        return;
    // The drawing below sets pens and brushes directly on the canvas, past the records. The pushes
    // are made so that the pops can hand the former pen and brush back to it.
    PushPen(PenRec());
    PushBrush(BrushRec());
    ScopeExit pop([this] {
        PopBrush();
        PopPen();
    });
    const TPoint o = GetDevicePointInt(TNLPoint2d(0, 0));
    const int32_t x = o.X;
    const int32_t y = o.Y;
    // Starts from the canvas's present pen, so its width is kept; only colour, style and mode are
    // fixed.
    TCanvas::TPen pen = m_canvas->Pen();
    pen.Color = TColor(0x0000FF);
    pen.Style = TPenStyle::psSolid;
    pen.Mode = TPenMode::pmCopy;
    m_canvas->SetPen(pen);
    // One stroke draws shaft and head: out to the tip, back 4 pixels to one barb, across to the
    // other and to the tip again.
    m_canvas->Polyline({{x, y}, {x + 20, y}, {x + 16, y + 1}, {x + 16, y - 1}, {x + 20, y}});
    pen.Color = TColor(0x008000);
    m_canvas->SetPen(pen);
    m_canvas->Polyline({{x, y}, {x, y - 20}, {x + 1, y - 16}, {x - 1, y - 16}, {x, y - 20}});
    pen.Color = TColor(0);
    m_canvas->SetPen(pen);
    m_canvas->SetBrush({TColor(0xFFFFFF), TBrushStyle::bsSolid});
    // Drawn after the arrows, so the white disc of 12 pixels covers the point where they start.
    const TRect square{x - 6, y - 6, x + 6, y + 6};
    m_canvas->Ellipse(square);
    m_canvas->SetBrush({TColor(0), TBrushStyle::bsSolid});
    m_canvas->Pie(square, 90, 90);
    m_canvas->Pie(square, 270, 90);
    pop.Run();
}

void TNLCustomCanvasPainter::ApplyRecords()
{
    // Each setter is given a copy, so it does not read from the very record it is about to store.
    // The setters are virtual, so a derived painter's own conversion applies.
    SetPenRec(TNLPenRec(PenRec()));
    SetBrushRec(TNLBrushRec(BrushRec()));
    SetFontRec(TNLFontRec(FontRec()));
}

void TNLCustomCanvasPainter::SetUnitMatricesFromDC()
{
    // Without a canvas or device the matrices stay as they are.
    if (!m_canvas || !m_canvas->Device())
        return;
    double sizeX, sizeY, resX, resY;
    const QPaintDevice* device = m_canvas->Device();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (m_canvas->IsWindow() && screen) {
        // Millimetres on a window follow the logical dots per inch, as the fonts and the rest
        // of the interface do; the screen's physical size would shrink them relative to it
        // under a scale factor.
        resX = screen->size().width();
        resY = screen->size().height();
        // A screen 1920 pixels wide at 96 logical dots per inch counts as 1920 * 25.4 / 96 = 508
        // mm.
        sizeX = resX * 25.4 / screen->logicalDotsPerInchX();
        sizeY = resY * 25.4 / screen->logicalDotsPerInchY();
    } else {
        // An image: its dots per metre (QPaintDevice answers the millimetres from them).
        resX = device->width();
        resY = device->height();
        // An image 600 pixels wide at 300 dots per inch gives 50.8 mm.
        sizeX = resX * 25.4 / device->logicalDpiX();
        sizeY = resY * 25.4 / device->logicalDpiY();
    }
    // An empty image or a missing resolution would give a scale without meaning, so the former
    // matrices are kept.
    if (sizeX > 0 && sizeY > 0 && resX > 0 && resY > 0)
        SetUnitMatrices(TNLPoint2d(0, 0), TNLPoint2d(sizeX, sizeY), TNLPoint2d(0, 0), TNLPoint2d(resX, resY));
}

// ---- view painters ------------------------------------------------------------------------

TNLCustomViewPainter::TNLCustomViewPainter(TCanvas* ACanvas, TNLStyleSheet* AStyleSheet, TNLAlign AViewAlign)
    : TNLCustomCanvasPainter(ACanvas, AStyleSheet)
{
    SetViewAlign(AViewAlign);
}

TNLRect2d TNLCustomViewPainter::GetClipRect()
{
    // A flag decides, not the rectangle's content: an empty rectangle that was set counts as well.
    return m_userClipRect ? m_clipRect : GetDeviceRect();
}

void TNLCustomViewPainter::SetClipRect(const TNLRect2d& ARect)
{
    m_clipRect = ARect;
    m_userClipRect = true;
}

void TNLCustomViewPainter::BeginPaint(const TNLRect2d& AGraphicRect, const TNLPoint2d& AViewPoint, double AZoom)
{
    BeginPaint(TNLRect2d(0, 0, 0, 0), AGraphicRect, AViewPoint, AZoom);
}

void TNLCustomViewPainter::BeginPaint(const TNLRect2d& ADeviceMargin, const TNLRect2d& AGraphicRect,
                                      const TNLPoint2d& AViewPoint, double AZoom)
{
    TNLPainter::BeginPaint();
    // The clip rectangle is the area the graphic is fitted into, so SetClipRect has to come before
    // BeginPaint to have an effect. A zoom of 150 is passed on as the factor 1.5.
    SetWorldTransformation(GetClipRect(), ADeviceMargin, AGraphicRect, GetViewAlign(), AViewPoint, AZoom / 100);
}

TNLDoubleBufferPainter::TNLDoubleBufferPainter(TCanvas* ACanvas, TNLStyleSheet* AStyleSheet, TNLAlign AViewAlign)
    : TNLCustomViewPainter(ACanvas, AStyleSheet, AViewAlign)
{
    // The device is read once, at construction; a later change of its resolution is not followed
    // by itself.
    SetUnitMatricesFromDC();
}

// ---- picture painters ---------------------------------------------------------------------

TNLCustomGraphicPainter::TNLCustomGraphicPainter(TCanvas* ACanvas, TNLStyleSheet* AStyleSheet)
    : TNLCustomCanvasPainter(ACanvas, AStyleSheet)
{
}

void TNLCustomGraphicPainter::SetDPI(int32_t AValue)
{
    m_dpi = AValue;
    SetResolution(AValue);
}

// Calls virtual setters that are pure in this class, so it belongs in the constructor of a derived
// class, after the members those setters use have been created.
void TNLCustomGraphicPainter::InitGraphic(int32_t AWidth, int32_t AHeight, int32_t ADPI)
{
    SetWidth(AWidth);
    SetHeight(AHeight);
    SetDPI(ADPI);
}

TNLBitmapPainter::TNLBitmapPainter(int32_t AWidth, int32_t AHeight, int32_t ADPI, TNLStyleSheet* AStyleSheet)
    : TNLCustomGraphicPainter(nullptr, AStyleSheet), m_bitmap(std::make_unique<TBitmap>(AWidth, AHeight))
{
    // The canvas keeps working on this one image object, which is why the base class starts with a
    // null canvas and gets the real one here, ahead of InitGraphic.
    m_bitmapCanvas = std::make_unique<TCanvas>(&m_bitmap->Image());
    SetCanvas(m_bitmapCanvas.get());
    InitGraphic(AWidth, AHeight, ADPI);
}

TNLBitmapPainter::~TNLBitmapPainter()
{
    // Closes a paint still open while the image exists; a QPainter must end before its device goes
    // away.
    m_bitmapCanvas->End();
}

int32_t TNLBitmapPainter::GetWidth() const { return m_bitmap->Width(); }
int32_t TNLBitmapPainter::GetHeight() const { return m_bitmap->Height(); }

void TNLBitmapPainter::SetWidth(int32_t AValue)
{
    if (AValue == m_bitmap->Width())
        return;
    // The image must not be replaced under an active QPainter. The canvas is not reopened here;
    // the next DoBeginPaint does that.
    m_bitmapCanvas->End();
    m_bitmap->SetSize(AValue, m_bitmap->Height());
}

void TNLBitmapPainter::SetHeight(int32_t AValue)
{
    if (AValue == m_bitmap->Height())
        return;
    m_bitmapCanvas->End();
    m_bitmap->SetSize(m_bitmap->Width(), AValue);
}

TGraphic* TNLBitmapPainter::GetVCLGraphic() const { return m_bitmap.get(); }

void TNLBitmapPainter::DoBeginPaint()
{
    // A QPainter cannot begin on a null image, as a bitmap of width or height 0 would have.
    if (!m_bitmap->Image().isNull())
        m_bitmapCanvas->Begin();
    TNLCustomGraphicPainter::DoBeginPaint();
}

void TNLBitmapPainter::DoEndPaint()
{
    TNLCustomGraphicPainter::DoEndPaint();
    m_bitmapCanvas->End();
}

TNLMetafilePainter::TNLMetafilePainter(int32_t AWidth, int32_t AHeight, int32_t ADPI, TNLStyleSheet* AStyleSheet)
    : TNLCustomGraphicPainter(nullptr, AStyleSheet), m_metafile(std::make_unique<TMetafile>())
{
    InitGraphic(AWidth, AHeight, ADPI);
}

TNLMetafilePainter::~TNLMetafilePainter() = default;

TNLRect2d TNLMetafilePainter::GetDeviceRect()
{
    // Taken from the stored size and not from the canvas, so it also answers between paints, when
    // there is none.
    return TNLRect2d(0, 0, m_width, m_height);
}

void TNLMetafilePainter::SetWidth(int32_t AValue)
{
    m_width = AValue;
    m_metafile->SetWidth(AValue);
}

void TNLMetafilePainter::SetHeight(int32_t AValue)
{
    m_height = AValue;
    m_metafile->SetHeight(AValue);
}

TGraphic* TNLMetafilePainter::GetVCLGraphic() const { return m_metafile.get(); }

void TNLMetafilePainter::DoBeginPaint()
{
    // Each paint starts with an empty picture; an earlier recording is lost at this point.
    m_metafile->Picture() = QPicture();
    m_metafileCanvas = std::make_unique<TCanvas>(&m_metafile->Picture());
    m_metafileCanvas->SetClipRect(TRect{0, 0, m_width, m_height});
    m_metafileCanvas->Begin();
    // Has to come before ApplyRecords: with a null canvas the setters would only store the
    // records, and the recording would start with the canvas's own pen, brush and font.
    SetCanvas(m_metafileCanvas.get());
    ApplyRecords();
    TNLCustomGraphicPainter::DoBeginPaint();
}

void TNLMetafilePainter::DoEndPaint()
{
    TNLCustomGraphicPainter::DoEndPaint();
    SetCanvas(nullptr);
    if (m_metafileCanvas) {
        // End completes the recording. The bounding rectangle is set afterwards and replaces the
        // one QPicture works out from the drawing, so the picture keeps its full size including
        // empty margins.
        m_metafileCanvas->End();
        m_metafile->Picture().setBoundingRect(QRect(0, 0, m_width, m_height));
    }
    m_metafileCanvas.reset();
}

// ---- antialiased view painter -------------------------------------------------------------

TNLDirect2DPainter::TNLDirect2DPainter(TCanvas* ACanvas, TNLStyleSheet* AStyleSheet, TNLAlign AViewAlign)
    : TNLCustomViewPainter(nullptr, AStyleSheet, AViewAlign), m_outerCanvas(ACanvas)
{
    // The outer canvas is lent to the base class only so that SetUnitMatricesFromDC can read its
    // device. Afterwards the canvas is null again, and outside a paint the inherited drawing
    // methods have nothing to draw on.
    SetCanvas(m_outerCanvas);
    SetUnitMatricesFromDC();
    SetCanvas(nullptr);
}

TNLDirect2DPainter::~TNLDirect2DPainter()
{
    SetCanvas(nullptr);
    m_d2dCanvas.reset();
}

TNLRect2d TNLDirect2DPainter::GetDeviceRect()
{
    return m_outerCanvas ? ToRect2d(m_outerCanvas->ClipRect()) : TNLRect2d();
}

void TNLDirect2DPainter::DoBeginPaint()
{
    // Needs an outer canvas; unlike GetDeviceRect, this does not allow for null.
    m_d2dCanvas = std::make_unique<TCanvas>(m_outerCanvas->Device(), m_outerCanvas->IsWindow());
    m_d2dCanvas->SetClipRect(m_outerCanvas->ClipRect());
    m_d2dCanvas->SetAntialiased(true);
    // Qt allows one active QPainter per device. If the outer canvas is already painting, its
    // painter is shared; otherwise a new one is begun.
    if (m_outerCanvas->Active())
        m_d2dCanvas->Attach(m_outerCanvas->Painter());
    else
        m_d2dCanvas->Begin();
    SetCanvas(m_d2dCanvas.get());
    ApplyRecords();
    TNLCustomViewPainter::DoBeginPaint();
}

void TNLDirect2DPainter::DoEndPaint()
{
    TNLCustomViewPainter::DoEndPaint();
    // The base class must let go of the canvas before it is destroyed below.
    SetCanvas(nullptr);
    if (m_d2dCanvas)
        m_d2dCanvas->End();
    m_d2dCanvas.reset();
}

void TNLDirect2DPainter::SetPenRec(const TNLPenRec& APenRec)
{
    TNLPainter::SetPenRec(APenRec);
    if (!m_d2dCanvas)
        return;
    int32_t width = 0;
    // A visible line is at least one device unit wide: a width that converts to 0 becomes 1. A
    // clear pen keeps 0.
    if (APenRec.Style != TPenStyle::psClear)
        width = std::max(GetDeviceWidthInt(APenRec.Width, APenRec.WidthUnit), 1);
    m_d2dCanvas->SetPen({APenRec.Color, APenRec.Mode, APenRec.Style, width});
}

void TNLDirect2DPainter::SetBrushRec(const TNLBrushRec& ABrushRec)
{
    TNLPainter::SetBrushRec(ABrushRec);
    if (m_d2dCanvas)
        m_d2dCanvas->SetBrush({ABrushRec.Color, ABrushRec.Style});
}

int32_t TNLDirect2DPainter::CanvasFontHeight(const TNLFontRec& AFontRec) const
{
    // A negative height: the record's height is the em height here, not the cell height.
    return -GetDeviceHeightInt(AFontRec.Height, AFontRec.HeightUnit);
}

void TNLDirect2DPainter::SetFontRec(const TNLFontRec& AFontRec)
{
    // During a paint the inherited setter does the work and comes back to this class through
    // CanvasFontHeight; otherwise only the record is stored.
    if (m_d2dCanvas)
        TNLCustomCanvasPainter::SetFontRec(AFontRec);
    else
        TNLPainter::SetFontRec(AFontRec);
}

bool TNLDirect2DPainter::TextDrawable() const
{
    // A height of 0 or more: the text rounds to less than one device unit.
    return Canvas() && Canvas()->Font().Height < 0;
}

void TNLDirect2DPainter::PaintBackground(TColor AColor)
{
    if (!m_d2dCanvas || AColor == clNone)
        return;
    m_d2dCanvas->FillRect(m_outerCanvas->ClipRect(), AColor);
}

void TNLDirect2DPainter::PaintBackground(TColor AColor1, TColor AColor2)
{
    // The first colour decides whether anything is painted: clNone there leaves the background
    // alone even if AColor2 is a real colour.
    if (!m_d2dCanvas || AColor1 == clNone)
        return;
    const TRect clip = m_outerCanvas->ClipRect();
    if (AColor2 == AColor1 || AColor2 == clNone)
        m_d2dCanvas->FillRect(clip, AColor1);
    else
        m_d2dCanvas->GradientFillVertical(TRect{clip.Left, 0, clip.Right, clip.Bottom - clip.Top}, AColor1, AColor2);
}

bool TNLCustomCanvasPainter::PaintedExtent(TNLGraphicElement& AElement, TNLRect2d& AExtent)
{
    // Held in a local so that tracking is switched off on the same canvas it was switched on for,
    // also when Paint throws.
    TCanvas* canvas = Canvas();
    if (!canvas)
        return false;
    canvas->SetTrackExtent(true);
    ScopeExit stop([canvas] { canvas->SetTrackExtent(false); });
    AElement.Paint(this);
    double l = 0, t = 0, r = 0, b = 0;
    // Read before the guard ends the tracking.
    if (!canvas->DrawnExtent(l, t, r, b))
        return false;
    AExtent = TNLRect2d(l, t, r, b);
    return true;
}

} // namespace nlib
