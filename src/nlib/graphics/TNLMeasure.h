#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/graphics/NLib5Graphic.h"

namespace nlib {

/// A dimension between two world points; the painter draws it in its current dimension style.
/// Geometrically it is its two points: kind, level, distances and texts stay under every
/// operation.
class TNLMeasure : public TNLGraphicElement {
    NL_OBJECT(TNLMeasure, TNLGraphicElement)
public:
    TNLMeasure() = default;
    TNLMeasure(const TNLPoint2d& APointA, const TNLPoint2d& APointB, int32_t ALevel)
        : TNLMeasure(TNLMeasureKind::Direct, APointA, APointB, ALevel) {}
    TNLMeasure(TNLMeasureKind AKind, const TNLPoint2d& APointA, const TNLPoint2d& APointB, int32_t ALevel)
        : m_kind(AKind), m_pointA(APointA), m_pointB(APointB), m_level(ALevel) {}
    /// A diameter through the midpoint or a radius from it at the angle; any other kind gives
    /// the default measure.
    TNLMeasure(TNLMeasureKind AKind, const TNLPoint2d& AMidPoint, double AValue, double AAngleDeg);

    TNLMeasureKind Kind() const { return m_kind; }
    const TNLPoint2d& PointA() const { return m_pointA; }
    const TNLPoint2d& PointB() const { return m_pointB; }
    /// 0 and 1: the first row of dimension lines.
    int32_t Level() const { return m_level; }
    double ExtraDist() const { return m_extraDist; }
    void SetExtraDist(double v) { m_extraDist = v; }
    TNLScaleUnit ExtraDistUnit() const { return m_extraDistUnit; }
    void SetExtraDistUnit(TNLScaleUnit v) { m_extraDistUnit = v; }
    void SetExtraDist(double AValue, TNLScaleUnit AUnit)
    {
        m_extraDist = AValue;
        m_extraDistUnit = AUnit;
    }
    double Space() const { return m_space; }
    void SetSpace(double v) { m_space = v; }
    TNLScaleUnit SpaceUnit() const { return m_spaceUnit; }
    void SetSpaceUnit(TNLScaleUnit v) { m_spaceUnit = v; }
    void SetSpace(double AValue, TNLScaleUnit AUnit)
    {
        m_space = AValue;
        m_spaceUnit = AUnit;
    }
    const QString& PreText() const { return m_preText; }
    void SetPreText(const QString& v) { m_preText = v; }
    /// Empty: formatted from the measured length.
    const QString& Text() const { return m_text; }
    void SetText(const QString& v) { m_text = v; }
    const QString& PostText() const { return m_postText; }
    void SetPostText(const QString& v) { m_postText = v; }

    void DoPaint(TNLPainter* APainter) override;
    TNLRect2d OuterRect() override;
    void Transform(const TNLMatrix33& AMatrix) override;
    using TNLGraphicElement::Move;
    using TNLGraphicElement::RotateDeg;

private:
    TNLMeasureKind m_kind = TNLMeasureKind::Direct;
    TNLPoint2d m_pointA;
    TNLPoint2d m_pointB;
    int32_t m_level = 0;
    double m_extraDist = 0;
    TNLScaleUnit m_extraDistUnit = TNLScaleUnit::suWorld;
    double m_space = 0;
    TNLScaleUnit m_spaceUnit = TNLScaleUnit::suMillimeter;
    QString m_preText;
    QString m_text;
    QString m_postText;
};

/// An arrow from its tail (Point1) to its tip (Point2) in the painter's current arrow style.
class TNLArrow : public TNLGraphicElement {
    NL_OBJECT(TNLArrow, TNLGraphicElement)
public:
    TNLArrow() = default;
    TNLArrow(const TNLPoint2d& APoint1, const TNLPoint2d& APoint2) : m_point1(APoint1), m_point2(APoint2) {}

    const TNLPoint2d& Point1() const { return m_point1; }
    const TNLPoint2d& Point2() const { return m_point2; }

    void DoPaint(TNLPainter* APainter) override;
    TNLRect2d OuterRect() override;
    void Transform(const TNLMatrix33& AMatrix) override;
    using TNLGraphicElement::Move;
    using TNLGraphicElement::RotateDeg;

private:
    TNLPoint2d m_point1;
    TNLPoint2d m_point2;
};

/// The bounding rectangle of two points.
TNLRect2d PointsRect(const TNLPoint2d& A, const TNLPoint2d& B);

} // namespace nlib
