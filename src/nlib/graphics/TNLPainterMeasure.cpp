// Dimensions and free arrows of the painter base, built from its own primitives so that every
// device draws them alike.

#include "nlib/graphics/TNLPainter.h"

#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLAngle.h"
#include "nlib/util/Format.h"
#include "nlib/util/ScopeExit.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nlib {

namespace {

/// Finite and below the largest Double, which marks points that are not set.
bool IsUsable(const TNLPoint2d& p)
{
    // A coordinate equal to the largest Double is finite, so the isfinite test alone would let an
    // unset point through; NaN and infinities fail isfinite.
    constexpr double cMax = std::numeric_limits<double>::max();
    return std::isfinite(p.X) && std::isfinite(p.Y) && std::abs(p.X) < cMax && std::abs(p.Y) < cMax;
}

// Gives 0 for zero and also for NaN, as both comparisons are then false.
double SignOf(double v)
{
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

TNLPoint2d operator*(double k, const TNLPoint2d& p)
{
    return {k * p.X, k * p.Y};
}

/// The direction of (dx, dy) in degrees, 0 ... 360.
double DirectionDeg(double dx, double dy)
{
    return TNLAngle::Create(dx, dy).GetDeg();
}

/// Runs the drawing and sets the kept pen and brush again on every way out.
template<class F>
void KeepingPenAndBrush(TNLPainter& painter, F draw)
{
    // These must be copies: PenRec() and BrushRec() return references to the painter's current
    // records, which the setters called by the drawing overwrite.
    const TNLPenRec pen = painter.PenRec();
    const TNLBrushRec brush = painter.BrushRec();
    ScopeExit restore([&painter, &pen, &brush] {
        painter.SetPenRec(pen);
        painter.SetBrushRec(brush);
    });
    // An early return in the drawing leaves only the lambda, so Run below is still reached and the
    // records are restored.
    draw(pen, brush);
    restore.Run();
}

/// The brush of arrowheads and dots: solid in the pen's colour.
TNLBrushRec HeadBrush(const TNLBrushRec& brush, const TNLPenRec& pen)
{
    // Starts from the kept brush, so that all fields except style and colour carry over.
    TNLBrushRec head = brush;
    head.Style = TBrushStyle::bsSolid;
    head.Color = pen.Color;
    return head;
}

} // namespace

// Works in millimetres along two world vectors that are each one millimetre long, so the record's
// lengths become plain factors. Lines are drawn first, then heads or dots, then the text, since
// each stage changes the pen or brush for the next.
void TNLPainter::PaintMeasure(TNLMeasureKind AKind, const TNLPoint2d& APointA, const TNLPoint2d& APointB,
                              int32_t ALevel, double AExtraDist, TNLScaleUnit AExtraDistUnit, double ASpace,
                              TNLScaleUnit ASpaceUnit, const QString& APreText, const QString& AText,
                              const QString& APostText)
{
    KeepingPenAndBrush(*this, [&](const TNLPenRec& keptPen, const TNLBrushRec& keptBrush) {
        if (!IsUsable(APointA) || !IsUsable(APointB))
            return;
        // TransformWidth never returns a negative length, so the sign is put back here: an extra
        // distance of -5 mm comes out as 5 * -1 = -5 and moves the line to the other side.
        const double extra = TransformWidth(AExtraDist, AExtraDistUnit, TNLScaleUnit::suMillimeter) * SignOf(AExtraDist);
        const double space = TransformWidth(ASpace, ASpaceUnit, TNLScaleUnit::suMillimeter) * SignOf(ASpace);

        TNLPoint2d a = APointA;
        TNLPoint2d b = APointB;
        if (AKind == TNLMeasureKind::Horizontal) {
            // Puts both ends at one height, taken from the point lying furthest in the direction
            // of the offset. For A (0, 0) and B (10, 4) both get Y = 4, the line runs right and
            // the offset goes up.
            const double y0 = APointA.X < APointB.X ? std::max(APointA.Y, APointB.Y) : std::min(APointA.Y, APointB.Y);
            a.Y = b.Y = y0;
        } else if (AKind == TNLMeasureKind::Vertical) {
            const double x0 = APointA.Y < APointB.Y ? std::max(APointA.X, APointB.X) : std::min(APointA.X, APointB.X);
            a.X = b.X = x0;
        }
        const TNLPoint2d d = b - a;
        const double len = d.Length();
        // Also reached when a horizontal dimension joins two points with the same X. It must come
        // before the division by len below.
        if (IsZero(len))
            return;
        const double mm = TransformHeight(1, TNLScaleUnit::suMillimeter, TNLScaleUnit::suWorld);
        // With d = (30, 40), len = 50 and mm = 2, u is (1.2, 1.6) and n is (-1.6, 1.2), both 2
        // world units long. n is u turned a quarter counter-clockwise, so swapping A and B changes
        // the side of the offset.
        const TNLPoint2d u = (mm / len) * d;
        const TNLPoint2d n(-u.Y, u.X);

        const TNLMeasureRec rec = MeasureRec();
        // Levels of 1 and below get the first distance only. With space 2, extra 0, Distance1 8,
        // DistanceN 6 and level 3, the line lies 10 + 2 * 6 = 22 mm out.
        double dist = space + extra + rec.Distance1;
        if (ALevel > 1)
            dist += (ALevel - 1) * rec.DistanceN;

        // Diameter and radius lines run directly between the points, without offset or extension
        // lines.
        const bool radial = AKind == TNLMeasureKind::Diameter || AKind == TNLMeasureKind::Radius;
        TNLPoint2d s1, t1, s2, t2;
        TNLPoint2d e1 = a;
        TNLPoint2d e2 = b;
        if (!radial) {
            // On each side s is where the extension line starts, e the end of the dimension line
            // and t the extension line's end, past e by the overhang.
            s1 = a + space * n;
            e1 = a + dist * n;
            t1 = a + (dist + rec.Overhang) * n;
            s2 = b + space * n;
            e2 = b + dist * n;
            t2 = b + (dist + rec.Overhang) * n;
        }
        const TNLPoint2d along = rec.ArrowLength * u;
        const TNLPoint2d across = (rec.ArrowWidth / 2) * n;
        // The tips touch the line's ends and the bases lie inward, hence +along at e1 and -along
        // at e2.
        const std::vector<TNLPoint2d> head1 = {e1, e1 + along + across, e1 + along - across};
        const std::vector<TNLPoint2d> head2 = {e2, e2 - along + across, e2 - along - across};
        const TNLPoint2d m = 0.5 * (e1 + e2);

        TNLPenRec pen = keptPen;
        pen.Width = 0;
        SetPenRec(pen);
        if (!radial) {
            // Goes through PaintPolyline, so the current line pattern applies to these lines too.
            PaintPolyline({s1, t1});
            PaintPolyline({s2, t2});
        }
        PaintPolyline({e1, e2});

        // Only after the lines are drawn, as they need the visible pen. The heads are then filled
        // without an outline; the pen's colour stays set for HeadBrush.
        pen.Style = TPenStyle::psClear;
        SetPenRec(pen);
        TNLBrushRec brush = HeadBrush(keptBrush, pen);
        SetBrushRec(brush);
        switch (AKind) {
        case TNLMeasureKind::Radius:
            PaintPolygon(head2);
            break;
        case TNLMeasureKind::Ascending:
            PaintPoint(e1, TNLPointShapeTyp::psCircle, rec.ArrowWidth, rec.ScaleUnit);
            PaintPolygon(head2);
            break;
        case TNLMeasureKind::Descending:
            PaintPolygon(head1);
            PaintPoint(e2, TNLPointShapeTyp::psCircle, rec.ArrowWidth, rec.ScaleUnit);
            break;
        // Horizontal, vertical and diameter dimensions, among others, get a head at both ends.
        default:
            PaintPolygon(head1);
            PaintPolygon(head2);
            break;
        }
        brush.Style = TBrushStyle::bsClear;
        SetBrushRec(brush);

        QString text = AText;
        // The number is the length in world units between the points after they were levelled, not
        // the direct distance from A to B. The texts before and after are added in either case.
        if (text.isEmpty())
            text = Format(rec.TextFormat, {len});
        QString pre = APreText;
        if (AKind == TNLMeasureKind::Diameter)
            pre = QStringLiteral(u"\u00D8 ") + pre;
        else if (AKind == TNLMeasureKind::Radius)
            pre = QStringLiteral(u"R ") + pre;
        text = pre + text + APostText;

        const auto along_line = [&](const TNLPoint2d& at) {
            // The direction of n: this text runs along the extension line, across the dimension
            // line. When it is turned by 180 degrees the alignment changes to the right, so that
            // it still extends outward from the point.
            const double angle = DirectionDeg(-d.Y, d.X);
            if (angle > 120 && angle < 300)
                PaintText(at, 0, 0, 0, 0, 0, TNLScaleUnit::suMillimeter, TNLAlign::aRightCenter, TNLAlign::aRightCenter,
                          angle + 180, text);
            else
                PaintText(at, 0, 0, 0, 0, 0, TNLScaleUnit::suMillimeter, TNLAlign::aLeftCenter, TNLAlign::aLeftCenter,
                          angle, text);
        };
        // The text stands at the end with the arrowhead, not at the dot.
        if (AKind == TNLMeasureKind::Ascending) {
            along_line(t2);
        } else if (AKind == TNLMeasureKind::Descending) {
            along_line(t1);
        } else {
            // The text never stands on its head.
            double angle = DirectionDeg(d.X, d.Y);
            // A line running left (180) gives 360, so its text reads left to right; one running
            // down (270) gives 450, the same as 90 for a line running up.
            if (angle > 120 && angle < 300)
                angle += 180;
            PaintText(m, 0, 0, 0, 0, 0, TNLScaleUnit::suMillimeter, TNLAlign::aCenterBottom, TNLAlign::aCenterBottom,
                      angle, text);
        }
    });
}

void TNLPainter::PaintArrow(const TNLPoint2d& APoint1, const TNLPoint2d& APoint2)
{
    KeepingPenAndBrush(*this, [&](const TNLPenRec& keptPen, const TNLBrushRec& keptBrush) {
        if (!IsUsable(APoint1) || !IsUsable(APoint2))
            return;
        const TNLPoint2d d = APoint2 - APoint1;
        const double len = d.Length();
        if (IsZero(len))
            return;
        const double mm = TransformHeight(1, TNLScaleUnit::suMillimeter, TNLScaleUnit::suWorld);
        const TNLPoint2d u = (mm / len) * d;
        const TNLPoint2d n(-u.Y, u.X);
        const TNLArrowRec rec = ArrowRec();
        // The shaft ends at the base of the head, so a wide pen does not show beyond the tip.
        const TNLPoint2d base = APoint2 - rec.ArrowLength * u;
        const TNLPoint2d across = (rec.ArrowWidth / 2) * n;

        // Drawn before the pen is changed, so the shaft keeps the caller's pen and the current
        // line pattern.
        PaintPolyline({APoint1, base});
        TNLPenRec pen = keptPen;
        pen.Width = 0;
        SetPenRec(pen);
        pen.Style = TPenStyle::psClear;
        SetPenRec(pen);
        TNLBrushRec brush = HeadBrush(keptBrush, pen);
        SetBrushRec(brush);
        PaintPolygon({APoint2, base + across, base - across});
        brush.Style = TBrushStyle::bsClear;
        SetBrushRec(brush);
    });
}

} // namespace nlib
