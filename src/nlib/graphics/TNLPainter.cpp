/*
 * Holds the drawing state and coordinate mapping that concrete painters build on. Each kind of
 * record has a current value and a stack; pushes and pops run through the virtual setters, so a
 * derived painter passes each change to its device. One matrix per unit maps to device units, and
 * a conversion between two units goes through the device. Polylines are drawn whole or cut into
 * pattern pieces, which reach the device through DoPaintPolyline and DoPaintLine. BeginPaint
 * resets the world matrix, so transformations have to be set after it.
 */
#include "nlib/graphics/TNLPainter.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/graphics/TNLStyleSheet.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/util/Format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

namespace nlib {

using namespace Qt::StringLiterals;

namespace {

TNLMatrix33 PainterIdentity()
{
    TNLMatrix33 m;
    m.SetIdentity();
    return m;
}

TNLPoint2d Scaled(const TNLPoint2d& p, double k)
{
    return {p.X * k, p.Y * k};
}

// The current record is copied to the stack first, because the setter overwrites the very member
// that current refers to. The setter is virtual, so the call through the member pointer reaches
// the derived painter.
template<class R>
void Push(std::vector<R>& stack, const R& current, const R& record, TNLPainter& painter,
          void (TNLPainter::*setter)(const R&))
{
    stack.push_back(current);
    (painter.*setter)(record);
}

template<class R>
void Pop(std::vector<R>& stack, TNLPainter& painter, void (TNLPainter::*setter)(const R&))
{
    if (stack.empty())
        throw EListError(u"Unbalanced stack or queue operation"_s);
    // Taken as a copy, since a reference would dangle after pop_back. The stack is already
    // shortened when the setter runs.
    const R record = stack.back();
    stack.pop_back();
    (painter.*setter)(record);
}

} // namespace

// With identity matrices each unit equals the device unit until SetResolution or SetUnitMatrices
// is called. The records are initialised directly and not through the virtual setters, so a device
// learns its pen, brush and font when they are first set or pushed.
TNLPainter::TNLPainter(TNLStyleSheet* AStyleSheet)
    : m_deviceMatrix(PainterIdentity()), m_worldMatrix(PainterIdentity()), m_millimeterMatrix(PainterIdentity()),
      m_pointMatrix(PainterIdentity()), m_punktMatrix(PainterIdentity()), m_inchMatrix(PainterIdentity())
{
    m_penRec.Init();
    m_linePatternRec.Init();
    m_brushRec.Init();
    m_fontRec.Init();
    m_measureRec.Init();
    m_arrowRec = TNLArrowRec::Create(0, 0, TNLScaleUnit::suDevice);
    SetStyleSheet(AStyleSheet);
}

TNLPainter::~TNLPainter()
{
    delete m_styleSheet;
}

// -- style sheet and records

void TNLPainter::SetStyleSheet(TNLStyleSheet* AStyleSheet)
{
    // The copy is made before the old one goes: the sheet handed in may be the painter's own.
    std::unique_ptr<TNLStyleSheet> sheet;
    // The clone has one owner at each moment: copy lets go only once sheet holds it. A clone that
    // is not a style sheet is freed with copy, and the default below takes its place.
    if (AStyleSheet) {
        std::unique_ptr<TNLCustomObject> copy(AStyleSheet->Clone());
        sheet.reset(dynamic_cast<TNLStyleSheet*>(copy.get()));
        if (sheet)
            copy.release();
    }
    // There is a sheet even when null is handed in; the style ID methods, DoBeginPaint and the
    // destructor use m_styleSheet on that ground.
    if (!sheet)
        sheet = std::make_unique<TNLStyleSheet>();
    // The events are bound on the painter's own copy, before it replaces the old sheet.
    sheet->SetOnPenChanged(TNLPenChangedEvent(this, &TNLPainter::StyleSheetPenChanged));
    sheet->SetOnLinePatternChanged(TNLLinePatternChangedEvent(this, &TNLPainter::StyleSheetLinePatternChanged));
    sheet->SetOnBrushChanged(TNLBrushChangedEvent(this, &TNLPainter::StyleSheetBrushChanged));
    sheet->SetOnFontChanged(TNLFontChangedEvent(this, &TNLPainter::StyleSheetFontChanged));
    sheet->SetOnMeasureChanged(TNLMeasureChangedEvent(this, &TNLPainter::StyleSheetMeasureChanged));
    sheet->SetOnArrowChanged(TNLArrowChangedEvent(this, &TNLPainter::StyleSheetArrowChanged));
    delete m_styleSheet;
    m_styleSheet = sheet.release();
}

// The base setters just store the record. An override has to call them as well, because the pushes
// save these members and the paint methods read them.
void TNLPainter::SetPenRec(const TNLPenRec& APenRec) { m_penRec = APenRec; }
void TNLPainter::SetLinePatternRec(const TNLLinePatternRec& ALinePatternRec) { m_linePatternRec = ALinePatternRec; }
void TNLPainter::SetBrushRec(const TNLBrushRec& ABrushRec) { m_brushRec = ABrushRec; }
void TNLPainter::SetFontRec(const TNLFontRec& AFontRec) { m_fontRec = AFontRec; }
void TNLPainter::SetMeasureRec(const TNLMeasureRec& AMeasureRec) { m_measureRec = AMeasureRec; }
void TNLPainter::SetArrowRec(const TNLArrowRec& AArrowRec) { m_arrowRec = AArrowRec; }

// Each kind of record has its own stack, so pushes of pens and brushes may interleave freely, but
// each push needs one pop of the same kind.
void TNLPainter::PushPen(const TNLPenRec& APenRec) { Push(m_penRecStack, m_penRec, APenRec, *this, &TNLPainter::SetPenRec); }
void TNLPainter::PushLinePattern(const TNLLinePatternRec& ALinePatternRec)
{
    Push(m_linePatternRecStack, m_linePatternRec, ALinePatternRec, *this, &TNLPainter::SetLinePatternRec);
}
void TNLPainter::PushBrush(const TNLBrushRec& ABrushRec)
{
    Push(m_brushRecStack, m_brushRec, ABrushRec, *this, &TNLPainter::SetBrushRec);
}
void TNLPainter::PushFont(const TNLFontRec& AFontRec) { Push(m_fontRecStack, m_fontRec, AFontRec, *this, &TNLPainter::SetFontRec); }
void TNLPainter::PushMeasure(const TNLMeasureRec& AMeasureRec)
{
    Push(m_measureRecStack, m_measureRec, AMeasureRec, *this, &TNLPainter::SetMeasureRec);
}
void TNLPainter::PushArrow(const TNLArrowRec& AArrowRec)
{
    Push(m_arrowRecStack, m_arrowRec, AArrowRec, *this, &TNLPainter::SetArrowRec);
}

// An ID the sheet lacks pushes a copy of the current record: the device is set to what it has.
void TNLPainter::PushPenStyleID(int32_t APenStyleID)
{
    // Pushing happens with or without a style, so the caller's PopPen stays balanced for an
    // unknown ID. The other style ID methods work the same way.
    const TNLPenStyle* style = m_styleSheet->GetPen(APenStyleID);
    PushPen(style ? style->PenRec() : TNLPenRec(m_penRec));
}
void TNLPainter::PushLinePatternStyleID(int32_t ALinePatternStyleID)
{
    const TNLLinePatternStyle* style = m_styleSheet->GetLinePattern(ALinePatternStyleID);
    PushLinePattern(style ? style->LinePatternRec() : TNLLinePatternRec(m_linePatternRec));
}
void TNLPainter::PushBrushStyleID(int32_t ABrushStyleID)
{
    const TNLBrushStyle* style = m_styleSheet->GetBrush(ABrushStyleID);
    PushBrush(style ? style->BrushRec() : TNLBrushRec(m_brushRec));
}
void TNLPainter::PushFontStyleID(int32_t AFontStyleID)
{
    const TNLFontStyle* style = m_styleSheet->GetFont(AFontStyleID);
    PushFont(style ? style->FontRec() : TNLFontRec(m_fontRec));
}
void TNLPainter::PushMeasureStyleID(int32_t AMeasureStyleID)
{
    const TNLMeasureStyle* style = m_styleSheet->GetMeasure(AMeasureStyleID);
    PushMeasure(style ? style->MeasureRec() : TNLMeasureRec(m_measureRec));
}
void TNLPainter::PushArrowStyleID(int32_t AArrowStyleID)
{
    const TNLArrowStyle* style = m_styleSheet->GetArrow(AArrowStyleID);
    PushArrow(style ? style->ArrowRec() : TNLArrowRec(m_arrowRec));
}

// Popping sets the saved record through the virtual setter, so the device returns to it too; a pop
// without a push raises EListError.
void TNLPainter::PopPen() { Pop(m_penRecStack, *this, &TNLPainter::SetPenRec); }
void TNLPainter::PopLinePattern() { Pop(m_linePatternRecStack, *this, &TNLPainter::SetLinePatternRec); }
void TNLPainter::PopBrush() { Pop(m_brushRecStack, *this, &TNLPainter::SetBrushRec); }
void TNLPainter::PopFont() { Pop(m_fontRecStack, *this, &TNLPainter::SetFontRec); }
void TNLPainter::PopMeasure() { Pop(m_measureRecStack, *this, &TNLPainter::SetMeasureRec); }
void TNLPainter::PopArrow() { Pop(m_arrowRecStack, *this, &TNLPainter::SetArrowRec); }

// -- brackets

TNLRect2d TNLPainter::GetDeviceRect()
{
    return TNLRect2d();
}

void TNLPainter::DoBeginPaint()
{
    m_styleSheet->Reset();
}

void TNLPainter::DoPrepareText(QString& AText)
{
    // The handler may change the text in place; without one it stays as it was.
    if (m_onPrepareText)
        m_onPrepareText(this, AText);
}

void TNLPainter::BeginPaint()
{
    DoBeginPaint();
    // A world transformation set before this call is lost.
    m_worldMatrix = PainterIdentity();
}

void TNLPainter::BeginPaint(const TNLRect2d& AGraphicRect)
{
    BeginPaint(TNLRect2d(0, 0, 0, 0), AGraphicRect);
}

void TNLPainter::BeginPaint(const TNLRect2d& ADeviceMargin, const TNLRect2d& AGraphicRect)
{
    // This must come first, since it resets the world matrix that the next line works out. The
    // view point is the graphic's centre and the scale 1, so the graphic sits in the middle of its
    // fitted rectangle.
    BeginPaint();
    SetWorldTransformation(ClipRect(), ADeviceMargin, AGraphicRect, GetViewAlign(), AGraphicRect.CenterPoint(), 1.0);
}

void TNLPainter::EndPaint()
{
    DoEndPaint();
}

void TNLPainter::NewPage(double APageWidth, double APageHeight)
{
    // The page has to exist before its size is set; the other order would resize the page before
    // it.
    NewPage();
    SetPageDimensions(APageWidth, APageHeight);
}

// -- mapping

TNLMatrix33* TNLPainter::GetMatrix(TNLScaleUnit AUnit)
{
    // Reuses the const overload. Casting the const away is allowed because this painter is itself
    // not const here.
    return const_cast<TNLMatrix33*>(static_cast<const TNLPainter*>(this)->GetMatrix(AUnit));
}

// The result maps lengths and points of the unit to device units. An unknown unit is treated as
// device units.
const TNLMatrix33* TNLPainter::GetMatrix(TNLScaleUnit AUnit) const
{
    switch (AUnit) {
    case TNLScaleUnit::suWorld:
        return &m_worldMatrix;
    case TNLScaleUnit::suMillimeter:
        return &m_millimeterMatrix;
    case TNLScaleUnit::suPoint:
        return &m_pointMatrix;
    case TNLScaleUnit::suPunkt:
        return &m_punktMatrix;
    case TNLScaleUnit::suInch:
        return &m_inchMatrix;
    case TNLScaleUnit::suDevice:
    default:
        return &m_deviceMatrix;
    }
}

void TNLPainter::SetWorldTransformation(const TNLRect2d& ADeviceRect, const TNLRect2d& ADeviceMargin,
                                        const TNLRect2d& AWorldRect, TNLAlign AAlign, const TNLPoint2d& AViewPoint,
                                        double AScale)
{
    const TNLRect2d& w = AWorldRect;
    const bool finite = std::isfinite(w.Left) && std::isfinite(w.Top) && std::isfinite(w.Right) && std::isfinite(w.Bottom);
    // A rectangle without a finite, non-zero size cannot be mapped, so the world matrix stays as
    // it is.
    if (!finite || w.IsInvalid() || IsZero(w.GetWidth()) || IsZero(w.GetHeight()))
        return;
    // The margins shrink the device area from each side: 0 … 200 with margins of 10 leaves 10 …
    // 190.
    const TNLRect2d d(ADeviceRect.Left + ADeviceMargin.Left, ADeviceRect.Top + ADeviceMargin.Top,
                      ADeviceRect.Right - ADeviceMargin.Right, ADeviceRect.Bottom - ADeviceMargin.Bottom);
    const double ratio = w.Ratio();
    TNLRect2d f;
    // vmFitWidth and vmFitHeight have their own fitting; the remaining modes, vmOriginal and
    // vmZoom among them, fit the whole rectangle inside.
    switch (GetViewMode()) {
    case TNLViewMode::vmFitWidth:
        f = d.HoriInnerRect(ratio, AAlign);
        break;
    case TNLViewMode::vmFitHeight:
        f = d.VertInnerRect(ratio, AAlign);
        break;
    default:
        f = d.InnerRect(ratio, AAlign);
        break;
    }
    TNLMatrix33 m;
    m.SetTransformation(w.LeftTop(), w.RightBottom(), f.LeftTop(), f.RightBottom());
    // Scaling can shift the picture, so the view point's image is worked out afterwards and then
    // moved to the centre of the fitted rectangle: from 130 to a centre of 100 the move is -30.
    m.Scale(AScale, AScale);
    const TNLPoint2d c = f.CenterPoint();
    const TNLPoint2d v = m * AViewPoint;
    m.Move(c.X - v.X, c.Y - v.Y);
    m_worldMatrix = m;
}

TNLPoint2d TNLPainter::TransformPoint(const TNLPoint2d& APoint, TNLScaleUnit AFromUnit, TNLScaleUnit AUnitTo) const
{
    // Goes from the first unit to the device and back into the second, so the target's matrix must
    // be invertible. At a resolution of 25.4, one inch becomes 25.4 device units and then 25.4 mm.
    const TNLMatrix33 back = GetMatrix(AUnitTo)->Inverse();
    return back * (*GetMatrix(AFromUnit) * APoint);
}

// Both points through the same steps as TransformPoint, with the inverse worked out once: a
// pattern line asks for the length of each of its pieces.
double TNLPainter::TransformWidth(double AWidth, TNLScaleUnit AFromUnit, TNLScaleUnit AUnitTo) const
{
    // Taking the distance of two mapped points cancels any shift and rotation of the matrices. The
    // result is never negative, unlike that of GetDeviceWidth.
    const TNLMatrix33 back = GetMatrix(AUnitTo)->Inverse();
    const TNLMatrix33& from = *GetMatrix(AFromUnit);
    return (back * (from * TNLPoint2d(AWidth, 0))).Distance(back * (from * TNLPoint2d(0, 0)));
}

double TNLPainter::TransformHeight(double AHeight, TNLScaleUnit AFromUnit, TNLScaleUnit AUnitTo) const
{
    // Measured along Y, so it differs from TransformWidth where a matrix scales the axes
    // differently.
    const TNLMatrix33 back = GetMatrix(AUnitTo)->Inverse();
    const TNLMatrix33& from = *GetMatrix(AFromUnit);
    return (back * (from * TNLPoint2d(0, AHeight))).Distance(back * (from * TNLPoint2d(0, 0)));
}

TNLPoint2d TNLPainter::GetDevicePoint(const TNLPoint2d& APoint) const
{
    return m_worldMatrix * APoint;
}

TNLPoint2dArray TNLPainter::GetDevicePoints(const std::vector<TNLPoint2d>& APointList) const
{
    TNLPoint2dArray result;
    result.SetLength(int(APointList.size()));
    for (size_t i = 0; i < APointList.size(); ++i)
        result[int(i)] = GetDevicePoint(APointList[i]);
    return result;
}

TPoint TNLPainter::GetDevicePointInt(const TNLPoint2d& APoint) const
{
    return TPoint(GetDevicePoint(APoint));
}

TPointArray TNLPainter::GetDevicePointsInt(const std::vector<TNLPoint2d>& APointList) const
{
    TPointArray result;
    result.reserve(APointList.size());
    for (const TNLPoint2d& p : APointList)
        result.push_back(GetDevicePointInt(p));
    return result;
}

double TNLPainter::GetDeviceWidth(double AWidth, TNLScaleUnit AUnit) const
{
    const TNLMatrix33& m = *GetMatrix(AUnit);
    const double d = (m * TNLPoint2d(AWidth, 0)).Distance(m * TNLPoint2d(0, 0));
    // A distance has no sign, so the sign of the input is put back: at a scale of 2, -3 gives -6.
    // Callers that need a size take the absolute value.
    return AWidth < 0 ? -d : d;
}

double TNLPainter::GetDeviceHeight(double AHeight, TNLScaleUnit AUnit) const
{
    const TNLMatrix33& m = *GetMatrix(AUnit);
    const double d = (m * TNLPoint2d(0, AHeight)).Distance(m * TNLPoint2d(0, 0));
    return AHeight < 0 ? -d : d;
}

int32_t TNLPainter::GetDeviceWidthInt(double AWidth, TNLScaleUnit AUnit) const
{
    // Rounds after the conversion, so the result is in whole device units and not whole units of
    // AUnit.
    return int32_t(Round(GetDeviceWidth(AWidth, AUnit)));
}

int32_t TNLPainter::GetDeviceHeightInt(double AHeight, TNLScaleUnit AUnit) const
{
    return int32_t(Round(GetDeviceHeight(AHeight, AUnit)));
}

void TNLPainter::SetResolution(double ADPI)
{
    // Each factor is the unit's share of an inch. At 254 dots per inch a millimetre is 10 device
    // units, a point about 3.53 and a Punkt 3.75. World and device matrices are not touched.
    m_millimeterMatrix = PainterIdentity();
    m_millimeterMatrix.Scale(ADPI * 0.03937007874015748, ADPI * 0.03937007874015748);
    m_pointMatrix = PainterIdentity();
    m_pointMatrix.Scale(ADPI * 0.013888888888888888, ADPI * 0.013888888888888888);
    m_punktMatrix = PainterIdentity();
    m_punktMatrix.Scale(ADPI * 0.014763779527559055, ADPI * 0.014763779527559055);
    m_inchMatrix = PainterIdentity();
    m_inchMatrix.Scale(ADPI, ADPI);
}

void TNLPainter::SetUnitMatrices(const TNLPoint2d& AMM1, const TNLPoint2d& AMM2, const TNLPoint2d& ADevice1,
                                 const TNLPoint2d& ADevice2)
{
    TNLMatrix33 mm, point, punkt, inch;
    // The same two places are expressed in each unit and tied to the same device points: 100 mm
    // are also about 283.46 points, 266.67 Punkt and 3.937 inches. The members are assigned after
    // the four matrices are complete.
    mm.SetTransformation(AMM1, AMM2, ADevice1, ADevice2);
    point.SetTransformation(Scaled(AMM1, 2.834645669291339), Scaled(AMM2, 2.834645669291339), ADevice1, ADevice2);
    punkt.SetTransformation(Scaled(AMM1, 2.6666666666666665), Scaled(AMM2, 2.6666666666666665), ADevice1, ADevice2);
    inch.SetTransformation(Scaled(AMM1, 0.03937007874015748), Scaled(AMM2, 0.03937007874015748), ADevice1, ADevice2);
    m_millimeterMatrix = mm;
    m_pointMatrix = point;
    m_punktMatrix = punkt;
    m_inchMatrix = inch;
}

// -- drawing

void TNLPainter::PaintPolyline(const std::vector<TNLPoint2d>& APointList)
{
    // A pattern length of 0 means no pattern; the line then goes to the device in one call.
    if (IsZero(m_linePatternRec.Length))
        DoPaintPolyline(APointList);
    else
        PaintPatternPolyline(APointList);
}

void TNLPainter::PaintPatternPolyline(const std::vector<TNLPoint2d>& APointList)
{
    const std::vector<TNLPoint2d>& points = APointList;
    const TNLLinePatternRec& pattern = m_linePatternRec;
    const size_t k = pattern.Pattern.size();
    // Without two points there is no line, and without two pieces there is no change between line
    // and gap; in both cases nothing is drawn.
    if (points.size() < 2 || k < 2)
        return;
    // The pieces' lengths in world units (copied: a device may draw patterns of its own while
    // this one runs); the usual patterns have a handful of them.
    TPatternPieces& known = m_patternPieces;
    const TNLMatrix33& from = *GetMatrix(pattern.LengthUnit);
    // Compares bit by bit, so a matrix holding NaN still equals itself and does not force a new
    // calculation on each call.
    const auto same = [](const TNLMatrix33& a, const TNLMatrix33& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // The lengths depend on the pattern, its length and unit, and both matrices, so a change in
    // one of these makes the kept pieces stale.
    if (!known.Valid || known.Unit != pattern.LengthUnit || std::memcmp(&known.Length, &pattern.Length, sizeof(double)) != 0
        || known.Pattern != pattern.Pattern || !same(known.From, from) || !same(known.World, m_worldMatrix)) {
        // Marked invalid while it is refilled, so an exception on the way cannot leave half-filled
        // pieces that pass for valid ones.
        known.Valid = false;
        known.Pieces.resize(k);
        for (size_t i = 0; i < k; ++i)
            known.Pieces[i] = TransformWidth(pattern.Pattern[i] * pattern.Length, pattern.LengthUnit, TNLScaleUnit::suWorld);
        known.Pattern = pattern.Pattern;
        known.Length = pattern.Length;
        known.Unit = pattern.LengthUnit;
        known.From = from;
        known.World = m_worldMatrix;
        known.Valid = true;
    }
    // Up to 16 pieces stay on the stack; a longer pattern takes memory from the heap.
    std::array<double, 16> few;
    std::vector<double> many;
    if (k > few.size())
        many.resize(k);
    double* const piece = k > few.size() ? many.data() : few.data();
    std::copy(known.Pieces.begin(), known.Pieces.end(), piece);
    double period = 0;
    for (size_t i = 0; i < k; ++i)
        period += piece[i];
    // Pieces that add up to no length would never get along the line: such a pattern is drawn
    // as a line without pattern.
    if (!std::isfinite(period) || IsZero(period)) {
        DoPaintPolyline(points);
        return;
    }
    size_t next = 1;
    TNLPoint2d a = points[0];
    TNLPoint2d b = points[1];
    double total = a.Distance(b);
    if (!std::isfinite(total) || IsZero(total))
        return;
    size_t i = 0;
    // Along the line, pos is where the current piece ends, total where the current segment ends
    // and travelled how far the loop has come. Pieces 3 and 2 on (0,0), (4,0), (4,4) draw to
    // (3,0), leave a gap round the corner to (4,1) and draw on to (4,4).
    double pos = piece[0];
    TNLPoint2d start = points[0];
    double travelled = 0;
    bool drawing = true;
    for (;;) {
        // Ends closer than 1e-9 count as one, so rounding leaves no sliver of a piece behind;
        // segment and piece then advance in the same step.
        const bool same = std::abs(total - pos) < 1e-9;
        const bool segmentEnds = same || total < pos;
        const bool pieceEnds = same || pos < total;
        TNLPoint2d end = b;
        if (!segmentEnds) {
            // The distance still to go as a fraction of the whole segment. It is added to start
            // and not to a, because start is the place already reached.
            const double t = (pos - travelled) / a.Distance(b);
            end = TNLPoint2d(start.X + t * (b.X - a.X), start.Y + t * (b.Y - a.Y));
        }
        if (drawing)
            DoPaintLine(start, end);
        travelled += start.Distance(end);
        start = end;
        if (segmentEnds) {
            // The line ends with its last point, wherever the current piece stands; that piece is
            // cut short there.
            if (++next >= points.size())
                return;
            a = b;
            b = points[next];
            // A repeated point adds no length, so the next round passes over it and the pattern
            // keeps its phase.
            total += a.Distance(b);
            // A point that is not finite ends the line: no piece could be placed beyond it.
            if (!std::isfinite(total))
                return;
        }
        if (pieceEnds) {
            // Each repeat starts with a drawn piece. With an odd number of pieces the last one is
            // drawn too, so it joins the first of the next repeat.
            if (++i == k) {
                i = 0;
                drawing = true;
            } else {
                drawing = !drawing;
            }
            pos += piece[i];
        }
    }
}

void TNLPainter::PaintPoint(const TNLPoint2d& AWorldPoint, TNLPointShapeTyp AShapeTyp, double AShapeSize,
                            TNLScaleUnit AShapeSizeUnit)
{
    // The size becomes half a width in world units, because the shapes below are built round a
    // world point and mapped with it. A size given in millimetres thus keeps its device width
    // whatever the world scale is.
    const double r = TransformWidth(AShapeSize, AShapeSizeUnit, TNLScaleUnit::suWorld) / 2;
    const double x = AWorldPoint.X;
    const double y = AWorldPoint.Y;
    switch (AShapeTyp) {
    case TNLPointShapeTyp::psCross:
        // Crosses are open lines and take the pen and line pattern; the closed shapes go through
        // PaintPolygon.
        PaintPolyline({{x - r, y}, {x + r, y}});
        PaintPolyline({{x, y - r}, {x, y + r}});
        break;
    case TNLPointShapeTyp::psDiagCross:
        PaintPolyline({{x - r, y - r}, {x + r, y + r}});
        PaintPolyline({{x - r, y + r}, {x + r, y - r}});
        break;
    case TNLPointShapeTyp::psCircle: {
        // Every 30 degrees, with the factors rounded as the drawings always had them.
        static constexpr double c[13] = {1, 0.866025, 0.5, 0, -0.5, -0.866025, -1, -0.866025, -0.5, 0, 0.5, 0.866025, 1};
        static constexpr double s[13] = {0, 0.5, 0.866025, 1, 0.866025, 0.5, 0, -0.5, -0.866025, -1, -0.866025, -0.5, 0};
        // The thirteenth point repeats the first. The closed shapes below do the same, as a
        // painter may draw an unfilled polygon as an open polyline, which would otherwise lack its
        // last side.
        std::vector<TNLPoint2d> points;
        points.reserve(13);
        for (int i = 0; i < 13; ++i)
            points.emplace_back(x + r * c[i], y + r * s[i]);
        PaintPolygon(points);
        break;
    }
    case TNLPointShapeTyp::psSquare:
        PaintPolygon({{x - r, y - r}, {x + r, y - r}, {x + r, y + r}, {x - r, y + r}, {x - r, y - r}});
        break;
    case TNLPointShapeTyp::psDiamond:
        PaintPolygon({{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}, {x, y - r}});
        break;
    case TNLPointShapeTyp::psTriangle:
        // The single corner has the larger Y, so the triangle points down where the world's Y
        // grows downwards.
        PaintPolygon({{x, y + r}, {x + r, y - r}, {x - r, y - r}, {x, y + r}});
        break;
    }
}

NL_REGISTER_ENUM(TNLViewMode, "NLib5.Painter")
{
    e.Names({u"vmFit", u"vmFitWidth", u"vmFitHeight", u"vmOriginal", u"vmZoom"});
}

} // namespace nlib
