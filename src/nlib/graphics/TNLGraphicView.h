#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/math/TNLAngle.h"

namespace nlib {

/// A whole drawing fitted into a box on the page: the box lies by its alignment on the
/// position (the one point of the list) and turns about it by the angle. The view owns a copy
/// of its drawing. Geometrically it is its position: Move and Transform move only that.
class TNLGraphicView : public TNLGraphic {
    NL_OBJECT(TNLGraphicView, TNLGraphic)
public:
    TNLGraphicView();
    TNLGraphicView(const TNLPoint2d& APosition, double AWidth, double AHeight, TNLAlign AAlign, double AAngleDeg,
                   TNLGraphicGroup* AGraphic);
    TNLGraphicView(double AXPos, double AYPos, double AWidth, double AHeight, TNLAlign AAlign, double AAngleDeg,
                   TNLGraphicGroup* AGraphic);
    ~TNLGraphicView() override;

    TNLPoint2d Position() const;
    void SetPosition(const TNLPoint2d& APosition);
    double Width() const { return m_width; }
    void SetWidth(double v) { m_width = v; }
    double Height() const { return m_height; }
    void SetHeight(double v) { m_height = v; }
    TNLAlign Align() const { return m_align; }
    void SetAlign(TNLAlign v) { m_align = v; }
    const TNLAngle& Angle() const { return m_angle; }
    void SetAngle(const TNLAngle& v) { m_angle = v; }
    TNLGraphicGroup* Graphic() const { return m_graphic; }
    /// Frees the drawing and keeps a clone of the group (none for nil); the caller keeps its own.
    void SetGraphic(TNLGraphicGroup* AGraphic);

    // The corners of the box, turned about the position by the angle.
    TNLPoint2d LeftTop() const;
    TNLPoint2d RightTop() const;
    TNLPoint2d LeftBottom() const;
    TNLPoint2d RightBottom() const;

    /// The drawing placed into the box, the painter's world matrix restored afterwards (also
    /// when painting fails). A view without a drawing, or with an empty or degenerate one,
    /// paints nothing.
    void Paint(TNLPainter* APainter) override;
    void PaintLevel(TNLPainter* APainter) override { Paint(APainter); }
    void PaintLevelItems(TNLPainter* APainter) override { Paint(APainter); }
    /// The drawing's Paint, inside the placement.
    void DoPaint(TNLPainter* APainter) override;
    /// The position about the origin, the box by the factors.
    void Scale(double cX, double cY) override;
    void RotateDeg(double AAngleDeg) override;
    void RotateDeg(double Xm, double Ym, double AAngleDeg) override;
    using TNLGraphic::RotateDeg;

private:
    /// The box before the turn.
    TNLRect2d Box() const;
    TNLPoint2d Turned(const TNLPoint2d& P) const;

    double m_width = 0;
    double m_height = 0;
    TNLAlign m_align = TNLAlign::aLeftTop;
    TNLAngle m_angle;
    TNLGraphicGroup* m_graphic = nullptr;
};

} // namespace nlib
