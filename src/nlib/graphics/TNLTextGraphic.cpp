/*
 * Paints texts and labels, and moves, scales and turns them by recomputing their anchor point. The
 * geometric calls only change stored members, which the next DoPaint hands to the painter. The two
 * classes differ in direction: a text adds rotations to its angle, while a label keeps its angle
 * and uses it to find where its text goes. The registrations at the end expose the members twice,
 * as fields under their F names and as properties through the accessors.
 */
#include "nlib/graphics/TNLTextGraphic.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/graphics/TNLPainter.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/math/TNLAngle.h"

#include <cmath>

namespace nlib {

namespace {
TNLMatrix33 TextGraphicIdentity()
{
    TNLMatrix33 m;
    m.SetIdentity();
    return m;
}
} // namespace

// ---------------------------------------------------------------- TNLTextGraphic

void TNLTextGraphic::SetAlign(TNLAlign v)
{
    // The comparison has to come before m_align changes, or the pair would look split. To give the
    // two different values, call SetAlign first and SetAlignAlt second.
    if (m_align == m_alignAlt)
        m_alignAlt = v;
    m_align = v;
}

void TNLTextGraphic::DoPaint(TNLPainter* APainter)
{
    APainter->PaintText(m_point, m_offsetX, m_offsetY, m_textHeight, m_maxWidth, m_maxHeight, m_scaleUnit, m_align,
                        m_alignAlt, m_angleDeg, m_text);
}

// A rectangle without width or height at the anchor: the extent of the painted text does not
// count.
TNLRect2d TNLTextGraphic::OuterRect() { return TNLRect2d(m_point.X, m_point.Y, m_point.X, m_point.Y); }

void TNLTextGraphic::AddAngle(double AAngleDeg) { m_angleDeg = Into360(m_angleDeg + AAngleDeg); }

void TNLTextGraphic::Transform(const TNLMatrix33& AMatrix)
{
    m_point = AMatrix * m_point;
    // Only the rotation of the matrix reaches the angle; a scaling in it shifts the anchor but
    // leaves the text height.
    AddAngle(AMatrix.Rotation().GetDeg());
}

void TNLTextGraphic::Move(double DX, double DY) { m_point = TNLPoint2d(m_point.X + DX, m_point.Y + DY); }

// Scales about the origin: (10, 5) with factors 2 and 3 goes to (20, 15).
void TNLTextGraphic::Scale(double cX, double cY) { m_point = TNLPoint2d(m_point.X * cX, m_point.Y * cY); }

void TNLTextGraphic::RotateDeg(double AAngleDeg) { RotateDeg(0, 0, AAngleDeg); }

void TNLTextGraphic::RotateDeg(double Xm, double Ym, double AAngleDeg)
{
    TNLMatrix33 m = TextGraphicIdentity();
    m.RotateDeg(Xm, Ym, AAngleDeg);
    m_point = m * m_point;
    AddAngle(AAngleDeg);
}

// ---------------------------------------------------------------- TNLLabel

void TNLLabel::DoPaint(TNLPainter* APainter)
{
    TNLPoint2d at = m_point;
    // The distance is converted from its own unit to a world width w; at 90 degrees the label then
    // sits at (X, Y + w). A zero distance skips this and paints at the point itself.
    if (!IsZero(m_distance)) {
        const double w = APainter->TransformWidth(m_distance, m_distanceUnit, TNLScaleUnit::suWorld);
        const double a = m_angleDeg * cDegToRad;
        at = TNLPoint2d(m_point.X + w * std::cos(a), m_point.Y + w * std::sin(a));
    }
    if (m_showLine)
        APainter->PaintPolyline({m_point, at});
    // Painted after the line, so the label comes on top of the line's end. The angle is not passed
    // on.
    APainter->PaintLabel(at, m_text, m_showBorder);
}

TNLRect2d TNLLabel::OuterRect() { return TNLRect2d(m_point.X, m_point.Y, m_point.X, m_point.Y); }

void TNLLabel::Transform(const TNLMatrix33& AMatrix) { m_point = AMatrix * m_point; }

void TNLLabel::Move(double DX, double DY) { m_point = TNLPoint2d(m_point.X + DX, m_point.Y + DY); }

void TNLLabel::Scale(double cX, double cY) { m_point = TNLPoint2d(m_point.X * cX, m_point.Y * cY); }

void TNLLabel::RotateDeg(double AAngleDeg) { RotateDeg(0, 0, AAngleDeg); }

// Turns the point alone: a label with angle 0 stays on the +X side of its point after a turn by 90
// degrees.
void TNLLabel::RotateDeg(double Xm, double Ym, double AAngleDeg)
{
    TNLMatrix33 m = TextGraphicIdentity();
    m.RotateDeg(Xm, Ym, AAngleDeg);
    m_point = m * m_point;
}

} // namespace nlib

// ---------------------------------------------------------------- registration

using namespace nlib;

NL_REGISTER_CLASS(TNLTextGraphic, "NLib5.Graphic")
{
    using C = TNLTextGraphic;
    c.Field(u"FPoint", &C::m_point).IO();
    c.Field(u"FOffsetX", &C::m_offsetX).IO();
    c.Field(u"FOffsetY", &C::m_offsetY).IO();
    c.Field(u"FText", &C::m_text).IO();
    c.Field(u"FMaxWidth", &C::m_maxWidth).IO();
    c.Field(u"FMaxHeight", &C::m_maxHeight).IO();
    c.Field(u"FTextHeight", &C::m_textHeight).IO();
    c.Field(u"FScaleUnit", &C::m_scaleUnit).IO();
    c.Field(u"FAlign", &C::m_align).IO();
    c.Field(u"FAlignAlt", &C::m_alignAlt).IO();
    c.Field(u"FAngleDeg", &C::m_angleDeg).IO();
    c.Property(u"Point", &C::Point, &C::SetPoint);
    c.Property(u"OffsetX", &C::OffsetX, &C::SetOffsetX);
    c.Property(u"OffsetY", &C::OffsetY, &C::SetOffsetY);
    c.Property(u"Text", &C::Text, &C::SetText);
    c.Property(u"MaxWidth", &C::MaxWidth, &C::SetMaxWidth);
    c.Property(u"MaxHeight", &C::MaxHeight, &C::SetMaxHeight);
    c.Property(u"TextHeight", &C::TextHeight, &C::SetTextHeight);
    c.Property(u"ScaleUnit", &C::ScaleUnit, &C::SetScaleUnit);
    // Going through SetAlign, this can change AlignAlt as well; the two fields above address their
    // members directly.
    c.Property(u"Align", &C::Align, &C::SetAlign);
    c.Property(u"AlignAlt", &C::AlignAlt, &C::SetAlignAlt);
    c.Property(u"AngleDeg", &C::AngleDeg, &C::SetAngleDeg);
}

NL_REGISTER_CLASS(TNLLabel, "NLib5.Graphic")
{
    using C = TNLLabel;
    c.Field(u"FPoint", &C::m_point).IO();
    c.Field(u"FText", &C::m_text).IO();
    c.Field(u"FDistance", &C::m_distance).IO();
    c.Field(u"FAngleDeg", &C::m_angleDeg).IO();
    c.Field(u"FDistanceUnit", &C::m_distanceUnit).IO();
    c.Field(u"FShowLine", &C::m_showLine).IO();
    c.Field(u"FShowBorder", &C::m_showBorder).IO();
    c.Property(u"Point", &C::Point, &C::SetPoint);
    c.Property(u"Text", &C::Text, &C::SetText);
    c.Property(u"Distance", &C::Distance, &C::SetDistance);
    c.Property(u"AngleDeg", &C::AngleDeg, &C::SetAngleDeg);
    c.Property(u"DistanceUnit", &C::DistanceUnit, &C::SetDistanceUnit);
    c.Property(u"ShowLine", &C::ShowLine, &C::SetShowLine);
    c.Property(u"ShowBorder", &C::ShowBorder, &C::SetShowBorder);
}
