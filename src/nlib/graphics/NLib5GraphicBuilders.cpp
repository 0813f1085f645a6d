// The group's builders of the concrete elements.

#include "nlib/core/NLib5Types.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/graphics/TNLGraphicView.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/graphics/TNLPenGraphic.h"
#include "nlib/graphics/TNLTextGraphic.h"

namespace nlib {

// ---------------------------------------------------------------- style elements

void TNLGraphicGroup::AddPen(const TNLPenRec& APenRec) { Add(new TNLPenGraphic(APenRec)); }
// The record becomes an element of its own in the group's list, next to lines and texts: it takes
// an index, adds to Count() and holds its place in the paint order. It leaves the group's own
// LinePatternID as it was.
void TNLGraphicGroup::AddLinePattern(const TNLLinePatternRec& ALinePatternRec) { Add(new TNLLinePatternGraphic(ALinePatternRec)); }
void TNLGraphicGroup::AddBrush(const TNLBrushRec& ABrushRec) { Add(new TNLBrushGraphic(ABrushRec)); }
void TNLGraphicGroup::AddFont(const TNLFontRec& AFontRec) { Add(new TNLFontGraphic(AFontRec)); }
// Tells itself apart from the dimension builders of the same name by its argument alone: one
// record appends a style element, while two points or four coordinates plus a level append a
// dimension.
void TNLGraphicGroup::AddMeasure(const TNLMeasureRec& AMeasureRec) { Add(new TNLMeasureGraphic(AMeasureRec)); }
// As with AddMeasure, the single record selects the style element; two points or four coordinates
// append a drawn arrow instead.
void TNLGraphicGroup::AddArrow(const TNLArrowRec& AArrowRec) { Add(new TNLArrowGraphic(AArrowRec)); }

// ---------------------------------------------------------------- point lists

TNLPolyline* TNLGraphicGroup::AddPolyline() { return static_cast<TNLPolyline*>(Add(new TNLPolyline)); }
// The filled forms return nothing. A caller that still needs the new element, for instance to set
// its depth, finds it at GetGraphic(Count() - 1) right after the call, because Add inserts at the
// end.
void TNLGraphicGroup::AddPolyline(const TNLPoint2dArray& APointList) { Add(new TNLPolyline(APointList)); }
void TNLGraphicGroup::AddPolyline(const std::vector<TNLPoint2d>& APointList) { Add(new TNLPolyline(APointList)); }
void TNLGraphicGroup::AddPolyline(std::initializer_list<TNLPoint2d> APointList) { Add(new TNLPolyline(APointList)); }
void TNLGraphicGroup::AddPolyline(const std::vector<double>& ACoordinateList) { Add(new TNLPolyline(ACoordinateList)); }
void TNLGraphicGroup::AddPolyline(std::initializer_list<double> ACoordinateList) { Add(new TNLPolyline(ACoordinateList)); }

// The unchecked downcast holds because InsertItem hands back the very pointer it was given, and
// that was created here as a TNLPolygon. An InsertItem override that returned another element
// would break this builder and the others that cast the same way.
TNLPolygon* TNLGraphicGroup::AddPolygon() { return static_cast<TNLPolygon*>(Add(new TNLPolygon)); }
void TNLGraphicGroup::AddPolygon(const TNLPoint2dArray& APointList) { Add(new TNLPolygon(APointList)); }
void TNLGraphicGroup::AddPolygon(const std::vector<TNLPoint2d>& APointList) { Add(new TNLPolygon(APointList)); }
void TNLGraphicGroup::AddPolygon(std::initializer_list<TNLPoint2d> APointList) { Add(new TNLPolygon(APointList)); }
void TNLGraphicGroup::AddPolygon(const std::vector<double>& ACoordinateList) { Add(new TNLPolygon(ACoordinateList)); }
void TNLGraphicGroup::AddPolygon(std::initializer_list<double> ACoordinateList) { Add(new TNLPolygon(ACoordinateList)); }

// ---------------------------------------------------------------- texts

TNLTextGraphic* TNLGraphicGroup::AddText() { return static_cast<TNLTextGraphic*>(Add(new TNLTextGraphic)); }

// The point forms with more parameters and the coordinate forms all end here, so a text is created
// and inserted in this one place, exactly once per call. The group owns the result; the returned
// pointer is for further setting, not for deleting.
TNLTextGraphic* TNLGraphicGroup::AddText(const TNLPoint2d& APoint, const QString& AText, TNLAlign AAlign,
                                         double AAngleDeg)
{
    auto* t = new TNLTextGraphic(APoint, AText);
    // Alignment and angle are set before Add, so an InsertItem override already sees them.
    t->SetAlign(AAlign);
    t->SetAngleDeg(AAngleDeg);
    return static_cast<TNLTextGraphic*>(Add(t));
}

TNLTextGraphic* TNLGraphicGroup::AddText(const TNLPoint2d& APoint, const QString& AText, TNLAlign AAlign,
                                         double AAngleDeg, TNLScaleUnit AScaleUnit)
{
    TNLTextGraphic* t = AddText(APoint, AText, AAlign, AAngleDeg);
    // The text is in the group by now, so this setter and those of the longer forms change an
    // element that is already inserted.
    t->SetScaleUnit(AScaleUnit);
    return t;
}

TNLTextGraphic* TNLGraphicGroup::AddText(const TNLPoint2d& APoint, const QString& AText, TNLAlign AAlign,
                                         TNLScaleUnit AScaleUnit, double ATextHeight, double AMaxWidth,
                                         double AMaxHeight)
{
    // This form has no angle parameter and fixes the angle at 0; a turned text with height and
    // limits needs its angle set on the returned element.
    TNLTextGraphic* t = AddText(APoint, AText, AAlign, 0.0, AScaleUnit);
    t->SetTextHeight(ATextHeight);
    t->SetMaxWidth(AMaxWidth);
    t->SetMaxHeight(AMaxHeight);
    return t;
}

TNLTextGraphic* TNLGraphicGroup::AddText(const TNLPoint2d& APoint, const QString& AText, TNLAlign AAlign,
                                         TNLAlign AAlignAlt, TNLScaleUnit AScaleUnit, double ATextHeight,
                                         double AMaxWidth, double AMaxHeight)
{
    TNLTextGraphic* t = AddText(APoint, AText, AAlign, AScaleUnit, ATextHeight, AMaxWidth, AMaxHeight);
    t->SetAlignAlt(AAlignAlt);
    return t;
}

TNLTextGraphic* TNLGraphicGroup::AddText(double AX, double AY, const QString& AText, TNLAlign AAlign, double AAngleDeg)
{
    return AddText(TNLPoint2d(AX, AY), AText, AAlign, AAngleDeg);
}

TNLTextGraphic* TNLGraphicGroup::AddText(double AX, double AY, const QString& AText, TNLAlign AAlign, double AAngleDeg,
                                         TNLScaleUnit AScaleUnit)
{
    return AddText(TNLPoint2d(AX, AY), AText, AAlign, AAngleDeg, AScaleUnit);
}

TNLTextGraphic* TNLGraphicGroup::AddText(double AX, double AY, const QString& AText, TNLAlign AAlign,
                                         TNLScaleUnit AScaleUnit, double ATextHeight, double AMaxWidth,
                                         double AMaxHeight)
{
    return AddText(TNLPoint2d(AX, AY), AText, AAlign, AScaleUnit, ATextHeight, AMaxWidth, AMaxHeight);
}

TNLTextGraphic* TNLGraphicGroup::AddText(double AX, double AY, const QString& AText, TNLAlign AAlign,
                                         TNLAlign AAlignAlt, TNLScaleUnit AScaleUnit, double ATextHeight,
                                         double AMaxWidth, double AMaxHeight)
{
    return AddText(TNLPoint2d(AX, AY), AText, AAlign, AAlignAlt, AScaleUnit, ATextHeight, AMaxWidth, AMaxHeight);
}

// Maps the alignment's number to one of nine anchor points, three columns by three rows, and uses
// the border's size as the text's limits.
TNLTextGraphic* TNLGraphicGroup::AddText(const TNLRect2d& ABorder, const QString& AText, TNLAlign AAlign)
{
    const int a = int(AAlign);
    // Leaves before anything is created, so the group stays unchanged and the caller must expect
    // nullptr. The check also keeps the indexes below inside their arrays: 9 would give row 9 / 3
    // = 3, one past the end of ys.
    if (a < 0 || a > 8)
        return nullptr;
    // Columns run left to right and rows top to bottom, so the alignment's values must keep that
    // row-by-row order; renumbering them would move the anchors.
    const double xs[3] = {ABorder.Left, ABorder.CenterX(), ABorder.Right};
    const double ys[3] = {ABorder.Top, ABorder.CenterY(), ABorder.Bottom};
    // Example: alignment 5 in a border with Left 0, Right 100, Top 50, Bottom 0 gives column 5 % 3
    // = 2 and row 5 / 3 = 1, so the anchor is (100, 25) with limits 100 wide and 50 high. Y points
    // up, hence Top minus Bottom; the limits are non-negative only for a border with Left <= Right
    // and Bottom <= Top.
    return AddText(TNLPoint2d(xs[a % 3], ys[a / 3]), AText, AAlign, TNLScaleUnit::suWorld, 0.0,
                   ABorder.Right - ABorder.Left, ABorder.Top - ABorder.Bottom);
}

// ---------------------------------------------------------------- dimensions and arrows

namespace {
// Shared by the three kinds defined by two points and a level. Add goes through the virtual
// InsertItem, so a derived group's override runs here too.
TNLMeasure* AddKind(TNLGraphicGroup& g, TNLMeasureKind kind, const TNLPoint2d& a, const TNLPoint2d& b, int32_t level)
{
    return static_cast<TNLMeasure*>(g.Add(new TNLMeasure(kind, a, b, level)));
}
} // namespace

TNLMeasure* TNLGraphicGroup::AddMeasure(const TNLPoint2d& APointA, const TNLPoint2d& APointB, int32_t ALevel)
{
    return AddKind(*this, TNLMeasureKind::Direct, APointA, APointB, ALevel);
}

TNLMeasure* TNLGraphicGroup::AddMeasure(double AXA, double AYA, double AXB, double AYB, int32_t ALevel)
{
    return AddMeasure(TNLPoint2d(AXA, AYA), TNLPoint2d(AXB, AYB), ALevel);
}

TNLMeasure* TNLGraphicGroup::AddAscendingMeasure(const TNLPoint2d& APointA, const TNLPoint2d& APointB, int32_t ALevel)
{
    // Differs from AddMeasure only in the kind; the points are passed on in the order given,
    // neither sorted nor swapped.
    return AddKind(*this, TNLMeasureKind::Ascending, APointA, APointB, ALevel);
}

TNLMeasure* TNLGraphicGroup::AddAscendingMeasure(double AXA, double AYA, double AXB, double AYB, int32_t ALevel)
{
    return AddAscendingMeasure(TNLPoint2d(AXA, AYA), TNLPoint2d(AXB, AYB), ALevel);
}

TNLMeasure* TNLGraphicGroup::AddDescendingMeasure(const TNLPoint2d& APointA, const TNLPoint2d& APointB, int32_t ALevel)
{
    return AddKind(*this, TNLMeasureKind::Descending, APointA, APointB, ALevel);
}

TNLMeasure* TNLGraphicGroup::AddDescendingMeasure(double AXA, double AYA, double AXB, double AYB, int32_t ALevel)
{
    return AddDescendingMeasure(TNLPoint2d(AXA, AYA), TNLPoint2d(AXB, AYB), ALevel);
}

TNLMeasure* TNLGraphicGroup::AddDiameterMeasure(double AXM, double AYM, double ADiameter, double AAngleDeg)
{
    return AddDiameterMeasure(TNLPoint2d(AXM, AYM), ADiameter, AAngleDeg);
}

TNLMeasure* TNLGraphicGroup::AddDiameterMeasure(const TNLPoint2d& AMidpoint, double ADiameter, double AAngleDeg)
{
    // Bypasses AddKind because this kind is built from a midpoint, a size and an angle in degrees,
    // without a level. The diameter is passed whole, not halved.
    return static_cast<TNLMeasure*>(Add(new TNLMeasure(TNLMeasureKind::Diameter, AMidpoint, ADiameter, AAngleDeg)));
}

TNLMeasure* TNLGraphicGroup::AddRadiusMeasure(double AXM, double AYM, double ARadius, double AAngleDeg)
{
    return AddRadiusMeasure(TNLPoint2d(AXM, AYM), ARadius, AAngleDeg);
}

TNLMeasure* TNLGraphicGroup::AddRadiusMeasure(const TNLPoint2d& AMidpoint, double ARadius, double AAngleDeg)
{
    // Takes the radius itself: a circle given as diameter 50 above is given as 25 here.
    return static_cast<TNLMeasure*>(Add(new TNLMeasure(TNLMeasureKind::Radius, AMidpoint, ARadius, AAngleDeg)));
}

TNLArrow* TNLGraphicGroup::AddArrow(const TNLPoint2d& APoint1, const TNLPoint2d& APoint2)
{
    return static_cast<TNLArrow*>(Add(new TNLArrow(APoint1, APoint2)));
}

TNLArrow* TNLGraphicGroup::AddArrow(double AX1, double AY1, double AX2, double AY2)
{
    return AddArrow(TNLPoint2d(AX1, AY1), TNLPoint2d(AX2, AY2));
}

// ---------------------------------------------------------------- views

TNLGraphicView* TNLGraphicGroup::AddGraphicView(const TNLPoint2d& APosition, double AWidth, double AHeight,
                                                TNLAlign AAlign, double AAngleDeg)
{
    // The view is inserted with no drawing attached, so it is already part of the group while its
    // Graphic is still nullptr.
    return static_cast<TNLGraphicView*>(Add(new TNLGraphicView(APosition, AWidth, AHeight, AAlign, AAngleDeg, nullptr)));
}

TNLGraphicView* TNLGraphicGroup::AddGraphicView(double AXPos, double AYPos, double AWidth, double AHeight,
                                                TNLAlign AAlign, double AAngleDeg)
{
    return AddGraphicView(TNLPoint2d(AXPos, AYPos), AWidth, AHeight, AAlign, AAngleDeg);
}

} // namespace nlib
