/*
 * Turns painter calls into lines of text in the Calls list, so that a test can compare a drawing
 * as strings. Points pass through the base painter's conversion to rounded device coordinates,
 * numbers and colours through the text helpers here. The record setters write a line if
 * RecordSetters is on and hand the record to TNLPainter in either case; the drawing calls leave
 * nothing but their line.
 */
#include "nlib/graphics/RecordingPainter.h"

#include "nlib/core/Rtti.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace kp7test {

namespace {

// The name comes from the run-time type information of the enum, looked up by its numeric value.
template<class E> QString EnumText(E value)
{
    return TypeOf<E>().EnumName(int64_t(value));
}

} // namespace

// Negative zero compares equal to 0 and is replaced by the positive one. The format drops trailing
// zeros and turns to an exponent for large values: 2.50 gives "2.5", 12345678 gives
// "1.234568e+07".
QString NumberText(double v)
{
    if (v == 0)
        v = 0; // no "-0"
    return QString::number(v, 'g', 7);
}

QString ColorText(TColor c)
{
    const uint32_t v = uint32_t(int32_t(c));
    // The colour holds red in its lowest byte, so the outer bytes change places: 0x0000C0 gives
    // "C00000". The top byte is dropped, so colours that differ only there read alike.
    const uint32_t rgb = ((v & 0xFFu) << 16) | (v & 0xFF00u) | ((v >> 16) & 0xFFu);
    return u"%1"_s.arg(rgb, 6, 16, QChar(u'0')).toUpper();
}

QStringList RecordingPainter::Take()
{
    QStringList calls = Calls;
    Calls.clear();
    return calls;
}

QString RecordingPainter::DevicePointText(const TNLPoint2d& worldPoint) const
{
    const TPoint p = GetDevicePointInt(worldPoint);
    return u"%1,%2"_s.arg(p.X).arg(p.Y);
}

// No points give an empty string, so such a polyline is recorded as its word and a space.
QString RecordingPainter::DevicePointsText(const std::vector<TNLPoint2d>& worldPoints) const
{
    QStringList parts;
    for (const TPoint& p : GetDevicePointsInt(worldPoints))
        parts.append(u"%1,%2"_s.arg(p.X).arg(p.Y));
    return parts.join(u' ');
}

void RecordingPainter::SetClipRect(const TNLRect2d& r)
{
    Calls.append(u"ClipRect %1 %2 %3 %4"_s.arg(NumberText(r.Left), NumberText(r.Top), NumberText(r.Right),
                                              NumberText(r.Bottom)));
}

void RecordingPainter::DoPaintPolyline(const std::vector<TNLPoint2d>& points)
{
    Calls.append(u"Polyline "_s + DevicePointsText(points));
}

void RecordingPainter::BeginPage(int32_t pageNo, double width, double height)
{
    Calls.append(u"BeginPage %1 %2 %3"_s.arg(pageNo).arg(NumberText(width), NumberText(height)));
}

void RecordingPainter::BeginPaint()
{
    // Written before the base call, so that whatever the base records through the overrides
    // follows this line.
    Calls.append(u"BeginPaint"_s);
    TNLPainter::BeginPaint();
}

void RecordingPainter::EndPaint()
{
    Calls.append(u"EndPaint"_s);
    TNLPainter::EndPaint();
}

void RecordingPainter::SetPenRec(const TNLPenRec& rec)
{
    if (RecordSetters)
        Calls.append(u"Pen %1 %2 %3 %4 %5"_s.arg(ColorText(rec.Color), EnumText(rec.Mode), EnumText(rec.Style),
                                                 NumberText(rec.Width), EnumText(rec.WidthUnit)));
    // Outside the condition: switching off the recording must not keep the pen from the base
    // painter.
    TNLPainter::SetPenRec(rec);
}

void RecordingPainter::SetLinePatternRec(const TNLLinePatternRec& rec)
{
    if (RecordSetters) {
        QStringList entries;
        for (uint8_t e : rec.Pattern)
            entries.append(QString::number(e));
        Calls.append(u"LinePattern [%1] %2 %3"_s.arg(entries.join(u','), NumberText(rec.Length), EnumText(rec.LengthUnit)));
    }
    TNLPainter::SetLinePatternRec(rec);
}

void RecordingPainter::SetBrushRec(const TNLBrushRec& rec)
{
    // An empty layer would leave a space at the end of the line, which the trimming removes.
    if (RecordSetters)
        Calls.append(u"Brush %1 %2 %3"_s.arg(ColorText(rec.Color), EnumText(rec.Style), rec.Layer).trimmed());
    TNLPainter::SetBrushRec(rec);
}

void RecordingPainter::SetFontRec(const TNLFontRec& rec)
{
    if (RecordSetters)
        Calls.append(u"Font %1 %2 %3 %4"_s.arg(ColorText(rec.Color), rec.FontName, NumberText(rec.Height),
                                              EnumText(rec.HeightUnit)));
    TNLPainter::SetFontRec(rec);
}

void RecordingPainter::SetMeasureRec(const TNLMeasureRec& rec)
{
    // The text format stands last and nothing is trimmed here, so an empty one leaves a space at
    // the end.
    if (RecordSetters)
        Calls.append(u"Measure %1 %2 %3 %4 %5 %6"_s.arg(NumberText(rec.Distance1), NumberText(rec.DistanceN),
                                                       NumberText(rec.Overhang), NumberText(rec.ArrowLength),
                                                       NumberText(rec.ArrowWidth), rec.TextFormat));
    TNLPainter::SetMeasureRec(rec);
}

void RecordingPainter::SetArrowRec(const TNLArrowRec& rec)
{
    if (RecordSetters)
        Calls.append(u"Arrow %1 %2 %3"_s.arg(NumberText(rec.ArrowLength), NumberText(rec.ArrowWidth), EnumText(rec.ScaleUnit)));
    TNLPainter::SetArrowRec(rec);
}

void RecordingPainter::SetPageDimensions(double width, double height)
{
    Calls.append(u"PageDimensions %1 %2"_s.arg(NumberText(width), NumberText(height)));
}

void RecordingPainter::PaintGroupBegin(bool asBlock)
{
    Calls.append(asBlock ? u"GroupBegin block"_s : u"GroupBegin"_s);
}

void RecordingPainter::PaintGroupEnd(bool asBlock)
{
    Calls.append(asBlock ? u"GroupEnd block"_s : u"GroupEnd"_s);
}

void RecordingPainter::PaintPolygon(const std::vector<TNLPoint2d>& points)
{
    Calls.append(u"Polygon "_s + DevicePointsText(points));
}

void RecordingPainter::PaintText(const TNLPoint2d& worldPoint, double offsetX, double offsetY, double textHeight,
                                 double maxWidth, double maxHeight, TNLScaleUnit unit, TNLAlign align,
                                 TNLAlign alignAlt, double angleDeg, const QString& text)
{
    QString prepared = text;
    // Works on a copy, so the line shows the text as the prepare handler leaves it.
    DoPrepareText(prepared);
    // The first arg call fills %1 to %9, the second the two places left. With the text put in
    // last, a percent sign and digit inside it are not taken for a place.
    Calls.append(u"Text %1 %2 %3 %4 %5 %6 %7 %8 %9 %10 \"%11\""_s.arg(
        DevicePointText(worldPoint), NumberText(offsetX), NumberText(offsetY), NumberText(textHeight),
        NumberText(maxWidth), NumberText(maxHeight), EnumText(unit), EnumText(align), EnumText(alignAlt))
                     .arg(NumberText(angleDeg), prepared));
}

void RecordingPainter::PaintLabel(const TNLPoint2d& worldPoint, const QString& text, bool showBorder)
{
    // Unlike PaintText, this records the text as passed in, without preparing it.
    Calls.append(u"Label %1 \"%2\"%3"_s.arg(DevicePointText(worldPoint), text, showBorder ? u" border"_s : QString()));
}

// The picture is left out of the line and its pointer is not touched, so a null graphic will do.
void RecordingPainter::PaintGraphic(const TNLPoint2d& point, double width, double height, TGraphic*)
{
    Calls.append(u"Graphic %1 %2 %3"_s.arg(DevicePointText(point), NumberText(width), NumberText(height)));
}

void RecordingPainter::PaintBackground(TColor color)
{
    Calls.append(u"Background "_s + ColorText(color));
}

void RecordingPainter::PaintBackground(TColor color1, TColor color2)
{
    Calls.append(u"Background "_s + ColorText(color1) + u' ' + ColorText(color2));
}

} // namespace kp7test
