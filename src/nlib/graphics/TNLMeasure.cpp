/*
 * Implements dimensions and arrows as elements made of two points, while the painter decides how
 * they look. Moving, scaling and rotating each start from an identity matrix, add one operation
 * and hand the result to Transform(), which applies it to both points. Both classes take their
 * extent from PointsRect().
 */
#include "nlib/graphics/TNLMeasure.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/graphics/TNLPainter.h"
#include "nlib/math/NLib5Math.h"

#include <algorithm>
#include <cmath>

namespace nlib {

namespace {

TNLMatrix33 MeasureMatrix()
{
    // Set to identity explicitly, because the callers add exactly one operation to it and must not
    // inherit anything else.
    TNLMatrix33 m;
    m.SetIdentity();
    return m;
}

} // namespace

TNLRect2d PointsRect(const TNLPoint2d& A, const TNLPoint2d& B)
{
    // Y points up, so the top is the larger Y: (5, 2) and (1, 8) give left 1, top 8, right 5,
    // bottom 2. Points on one horizontal or vertical line give a rectangle without height or
    // width.
    return TNLRect2d(std::min(A.X, B.X), std::max(A.Y, B.Y), std::max(A.X, B.X), std::min(A.Y, B.Y));
}

// ---------------------------------------------------------------- TNLMeasure

TNLMeasure::TNLMeasure(TNLMeasureKind AKind, const TNLPoint2d& AMidPoint, double AValue, double AAngleDeg)
{
    const double a = AAngleDeg * cDegToRad;
    const double ux = std::cos(a), uy = std::sin(a);
    // With midpoint (10, 20), value 8 and angle 0, a diameter runs from (6, 20) to (14, 20) and a
    // radius from (10, 20) to (18, 20). For another kind no branch assigns anything, so even the
    // requested kind is dropped and the member defaults remain.
    if (AKind == TNLMeasureKind::Diameter) {
        m_kind = AKind;
        m_pointA = TNLPoint2d(AMidPoint.X - AValue / 2 * ux, AMidPoint.Y - AValue / 2 * uy);
        m_pointB = TNLPoint2d(AMidPoint.X + AValue / 2 * ux, AMidPoint.Y + AValue / 2 * uy);
    } else if (AKind == TNLMeasureKind::Radius) {
        m_kind = AKind;
        m_pointA = AMidPoint;
        m_pointB = TNLPoint2d(AMidPoint.X + AValue * ux, AMidPoint.Y + AValue * uy);
    }
}

void TNLMeasure::DoPaint(TNLPainter* APainter)
{
    APainter->PaintMeasure(m_kind, m_pointA, m_pointB, m_level, m_extraDist, m_extraDistUnit, m_space, m_spaceUnit,
                           m_preText, m_text, m_postText);
}

// Covers the two measured points alone; level, extra distance and texts do not enlarge it.
TNLRect2d TNLMeasure::OuterRect() { return PointsRect(m_pointA, m_pointB); }

void TNLMeasure::Transform(const TNLMatrix33& AMatrix)
{
    // Level, extra distance and space keep their values, so scaling a measure changes the measured
    // length but not these settings.
    m_pointA = AMatrix * m_pointA;
    m_pointB = AMatrix * m_pointB;
}

void TNLMeasure::Move(double DX, double DY)
{
    TNLMatrix33 m = MeasureMatrix();
    m.Move(DX, DY);
    Transform(m);
}

void TNLMeasure::Scale(double cX, double cY)
{
    TNLMatrix33 m = MeasureMatrix();
    m.Scale(cX, cY);
    Transform(m);
}

// Without a centre the rotation is about the origin, not about the measure's own middle.
void TNLMeasure::RotateDeg(double AAngleDeg) { RotateDeg(0, 0, AAngleDeg); }

void TNLMeasure::RotateDeg(double Xm, double Ym, double AAngleDeg)
{
    TNLMatrix33 m = MeasureMatrix();
    m.RotateDeg(Xm, Ym, AAngleDeg);
    Transform(m);
}

// ---------------------------------------------------------------- TNLArrow

void TNLArrow::DoPaint(TNLPainter* APainter) { APainter->PaintArrow(m_point1, m_point2); }

TNLRect2d TNLArrow::OuterRect() { return PointsRect(m_point1, m_point2); }

void TNLArrow::Transform(const TNLMatrix33& AMatrix)
{
    // Tail and tip pass through the same matrix, so the arrow keeps its direction relative to the
    // drawing around it.
    m_point1 = AMatrix * m_point1;
    m_point2 = AMatrix * m_point2;
}

void TNLArrow::Move(double DX, double DY)
{
    TNLMatrix33 m = MeasureMatrix();
    m.Move(DX, DY);
    Transform(m);
}

void TNLArrow::Scale(double cX, double cY)
{
    TNLMatrix33 m = MeasureMatrix();
    m.Scale(cX, cY);
    Transform(m);
}

// Turns about the origin, like the scaling above.
void TNLArrow::RotateDeg(double AAngleDeg) { RotateDeg(0, 0, AAngleDeg); }

void TNLArrow::RotateDeg(double Xm, double Ym, double AAngleDeg)
{
    TNLMatrix33 m = MeasureMatrix();
    m.RotateDeg(Xm, Ym, AAngleDeg);
    Transform(m);
}

} // namespace nlib

// ---------------------------------------------------------------- registration

using namespace nlib;

NL_REGISTER_CLASS(TNLMeasure, "NLib5.Graphic")
{
    using C = TNLMeasure;
    c.Field(u"FKind", &C::m_kind).IO();
    c.Field(u"FPointA", &C::m_pointA).IO();
    c.Field(u"FPointB", &C::m_pointB).IO();
    c.Field(u"FLevel", &C::m_level).IO();
    c.Field(u"FExtraDist", &C::m_extraDist).IO();
    c.Field(u"FExtraDistUnit", &C::m_extraDistUnit).IO();
    c.Field(u"FSpace", &C::m_space).IO();
    c.Field(u"FSpaceUnit", &C::m_spaceUnit).IO();
    c.Field(u"FPreText", &C::m_preText).IO();
    c.Field(u"FText", &C::m_text).IO();
    c.Field(u"FPostText", &C::m_postText).IO();
    c.Property(u"Kind", &C::Kind);
    c.Property(u"PointA", &C::PointA);
    c.Property(u"PointB", &C::PointB);
    c.Property(u"Level", &C::Level);
    // SetExtraDist and SetSpace also exist with a unit argument; the cast picks the overload with
    // one value, as the bare name would be ambiguous.
    c.Property(u"ExtraDist", &C::ExtraDist, static_cast<void (C::*)(double)>(&C::SetExtraDist));
    c.Property(u"ExtraDistUnit", &C::ExtraDistUnit, &C::SetExtraDistUnit);
    c.Property(u"Space", &C::Space, static_cast<void (C::*)(double)>(&C::SetSpace));
    c.Property(u"SpaceUnit", &C::SpaceUnit, &C::SetSpaceUnit);
    c.Property(u"PreText", &C::PreText, &C::SetPreText);
    c.Property(u"Text", &C::Text, &C::SetText);
    c.Property(u"PostText", &C::PostText, &C::SetPostText);
}

NL_REGISTER_CLASS(TNLArrow, "NLib5.Graphic")
{
    c.Field(u"FPoint1", &TNLArrow::m_point1).IO();
    c.Field(u"FPoint2", &TNLArrow::m_point2).IO();
    // Both points are readable here without a setter, since the class offers none.
    c.Property(u"Point1", &TNLArrow::Point1);
    c.Property(u"Point2", &TNLArrow::Point2);
}
