#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/graphics/NLib5Graphic.h"

namespace nlib {

/// A text at an anchor point; the painters place it by alignment, offset, height and box.
/// Geometrically it is the anchor alone: the geometric operations move the anchor (and turn
/// the direction), never the offsets, height or box.
class TNLTextGraphic : public TNLGraphicElement {
    NL_OBJECT(TNLTextGraphic, TNLGraphicElement)
public:
    TNLTextGraphic() = default;
    TNLTextGraphic(const TNLPoint2d& APoint, const QString& AText) : m_point(APoint), m_text(AText) {}

    const TNLPoint2d& Point() const { return m_point; }
    void SetPoint(const TNLPoint2d& v) { m_point = v; }
    double OffsetX() const { return m_offsetX; }
    void SetOffsetX(double v) { m_offsetX = v; }
    double OffsetY() const { return m_offsetY; }
    void SetOffsetY(double v) { m_offsetY = v; }
    const QString& Text() const { return m_text; }
    void SetText(const QString& v) { m_text = v; }
    /// 0: no limit in that direction.
    double MaxWidth() const { return m_maxWidth; }
    void SetMaxWidth(double v) { m_maxWidth = v; }
    double MaxHeight() const { return m_maxHeight; }
    void SetMaxHeight(double v) { m_maxHeight = v; }
    /// 0: the height of the font in force.
    double TextHeight() const { return m_textHeight; }
    void SetTextHeight(double v) { m_textHeight = v; }
    TNLScaleUnit ScaleUnit() const { return m_scaleUnit; }
    void SetScaleUnit(TNLScaleUnit v) { m_scaleUnit = v; }
    TNLAlign Align() const { return m_align; }
    /// While both alignments agree they change together; otherwise Align alone.
    void SetAlign(TNLAlign v);
    /// Used instead of Align when the text does not fit its box.
    TNLAlign AlignAlt() const { return m_alignAlt; }
    void SetAlignAlt(TNLAlign v) { m_alignAlt = v; }
    double AngleDeg() const { return m_angleDeg; }
    void SetAngleDeg(double v) { m_angleDeg = v; }

    void DoPaint(TNLPainter* APainter) override;
    TNLRect2d OuterRect() override;
    void Transform(const TNLMatrix33& AMatrix) override;
    void Move(double DX, double DY) override;
    void Scale(double cX, double cY) override;
    void RotateDeg(double AAngleDeg) override;
    void RotateDeg(double Xm, double Ym, double AAngleDeg) override;
    using TNLGraphicElement::Move;
    using TNLGraphicElement::RotateDeg;

private:
    void AddAngle(double AAngleDeg);

    TNLPoint2d m_point;
    double m_offsetX = 0;
    double m_offsetY = 0;
    QString m_text;
    double m_maxWidth = 0;
    double m_maxHeight = 0;
    double m_textHeight = 0;
    TNLScaleUnit m_scaleUnit = TNLScaleUnit::suWorld;
    TNLAlign m_align = TNLAlign::aLeftTop;
    TNLAlign m_alignAlt = TNLAlign::aLeftTop;
    double m_angleDeg = 0;
};

/// A text that refers to a point, at a distance in a direction, with an optional leader line
/// and border. Geometrically it is its point; the direction stays under every operation.
class TNLLabel : public TNLGraphicElement {
    NL_OBJECT(TNLLabel, TNLGraphicElement)
public:
    TNLLabel() = default;
    TNLLabel(double AX, double AY, const QString& AText) : m_point(AX, AY), m_text(AText) {}
    TNLLabel(const TNLPoint2d& APoint, const QString& AText) : m_point(APoint), m_text(AText) {}

    const TNLPoint2d& Point() const { return m_point; }
    void SetPoint(const TNLPoint2d& v) { m_point = v; }
    const QString& Text() const { return m_text; }
    void SetText(const QString& v) { m_text = v; }
    double Distance() const { return m_distance; }
    void SetDistance(double v) { m_distance = v; }
    double AngleDeg() const { return m_angleDeg; }
    void SetAngleDeg(double v) { m_angleDeg = v; }
    TNLScaleUnit DistanceUnit() const { return m_distanceUnit; }
    void SetDistanceUnit(TNLScaleUnit v) { m_distanceUnit = v; }
    bool ShowLine() const { return m_showLine; }
    void SetShowLine(bool v) { m_showLine = v; }
    bool ShowBorder() const { return m_showBorder; }
    void SetShowBorder(bool v) { m_showBorder = v; }

    void DoPaint(TNLPainter* APainter) override;
    TNLRect2d OuterRect() override;
    void Transform(const TNLMatrix33& AMatrix) override;
    void Move(double DX, double DY) override;
    void Scale(double cX, double cY) override;
    void RotateDeg(double AAngleDeg) override;
    void RotateDeg(double Xm, double Ym, double AAngleDeg) override;
    using TNLGraphicElement::Move;
    using TNLGraphicElement::RotateDeg;

private:
    TNLPoint2d m_point;
    QString m_text;
    double m_distance = 0;
    double m_angleDeg = 0;
    TNLScaleUnit m_distanceUnit = TNLScaleUnit::suMillimeter;
    bool m_showLine = false;
    bool m_showBorder = true;
};

} // namespace nlib
