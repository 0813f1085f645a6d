/*
 * Places a copied drawing into a box on the page and paints it there. The inherited point list
 * holds the single anchor point; Box() derives the unturned box from it, the size and the
 * alignment, and Turned() swings the corners about the anchor. Paint() builds one matrix from the
 * turned left top corner and the drawing's outer rectangle, installs it in the painter and lets
 * DoPaint() paint the drawing. Scaling and rotating change the anchor, size and angle, not the
 * drawing itself.
 */
#include "nlib/graphics/TNLGraphicView.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/graphics/TNLPainter.h"
#include "nlib/math/NLib5Math.h"
#include "nlib/util/ScopeExit.h"

#include <cmath>
#include <limits>

namespace nlib {

TNLGraphicView::TNLGraphicView() { Add(0, 0); }

TNLGraphicView::TNLGraphicView(const TNLPoint2d& APosition, double AWidth, double AHeight, TNLAlign AAlign,
                               double AAngleDeg, TNLGraphicGroup* AGraphic)
    : m_width(AWidth), m_height(AHeight), m_align(AAlign), m_angle(TNLDeg{AAngleDeg})
{
    Add(APosition);
    SetGraphic(AGraphic);
}

TNLGraphicView::TNLGraphicView(double AXPos, double AYPos, double AWidth, double AHeight, TNLAlign AAlign,
                               double AAngleDeg, TNLGraphicGroup* AGraphic)
    : TNLGraphicView(TNLPoint2d(AXPos, AYPos), AWidth, AHeight, AAlign, AAngleDeg, AGraphic)
{
}

TNLGraphicView::~TNLGraphicView() { delete m_graphic; }

TNLPoint2d TNLGraphicView::Position() const { return Count() > 0 ? GetPoint(0) : TNLPoint2d(); }

void TNLGraphicView::SetPosition(const TNLPoint2d& APosition)
{
    // Emptying the list first keeps it at exactly one point, which Position() reads as point 0.
    Clear();
    Add(APosition);
}

void TNLGraphicView::SetGraphic(TNLGraphicGroup* AGraphic)
{
    // The clone is made before the old drawing is deleted, so passing the view's own group still
    // copies a live object.
    TNLGraphicGroup* copy = AGraphic ? AGraphic->Clone() : nullptr;
    delete m_graphic;
    m_graphic = copy;
}

TNLRect2d TNLGraphicView::Box() const
{
    const TNLPoint2d p = Position();
    // The alignment's number holds the column in a % 3 (left, centre, right) and the row in a / 3
    // (top, middle, bottom). With Y pointing up, value 4 at position (100, 50) and size 40 x 20
    // gives left 80 and top 60.
    const int a = int(m_align);
    double left = p.X;
    if (a % 3 == 1)
        left = p.X - m_width / 2;
    else if (a % 3 == 2)
        left = p.X - m_width;
    double top = p.Y;
    if (a / 3 == 1)
        top = p.Y + m_height / 2;
    else if (a / 3 == 2)
        top = p.Y + m_height;
    return TNLRect2d(left, top, left + m_width, top - m_height);
}

TNLPoint2d TNLGraphicView::Turned(const TNLPoint2d& P) const
{
    TNLPoint2d r = P;
    r.Rotate(Position(), m_angle);
    return r;
}

TNLPoint2d TNLGraphicView::LeftTop() const { return Turned(Box().LeftTop()); }
TNLPoint2d TNLGraphicView::RightTop() const { return Turned(Box().GetRightTop()); }
TNLPoint2d TNLGraphicView::LeftBottom() const { return Turned(Box().GetLeftBottom()); }
TNLPoint2d TNLGraphicView::RightBottom() const { return Turned(Box().RightBottom()); }

void TNLGraphicView::DoPaint(TNLPainter* APainter)
{
    if (m_graphic)
        m_graphic->Paint(APainter);
}

void TNLGraphicView::Paint(TNLPainter* APainter)
{
    if (!m_graphic)
        return;
    const TNLRect2d R = m_graphic->OuterRect();
    constexpr double big = std::numeric_limits<double>::max();
    const double rw = R.GetWidth(), rh = R.GetHeight();
    // The negated comparisons also reject NaN, and a zero size would break the ratio below.
    if (R.IsInvalid() || IsZero(rw) || IsZero(rh) || !(std::fabs(rw) < big) || !(std::fabs(rh) < big))
        return;
    const TNLPoint2d lt = LeftTop();
    // Turning the box about the anchor equals putting its left top on the turned corner and
    // turning it about that corner, so T starts unturned at lt and the rotation follows last.
    const TNLRect2d T(lt.X, lt.Y, lt.X + m_width, lt.Y - m_height);
    if (IsZero(T.GetWidth()) || IsZero(T.GetHeight()))
        return;
    const TNLRect2d F = T.InnerRect(std::fabs(rw / rh), TNLAlign::aCenter);
    TNLMatrix33 M;
    M.SetTransformation(R.LeftTop(), R.RightBottom(), F.LeftTop(), F.RightBottom());
    // c is where the drawing's centre lands after the corner mapping; the difference brings it
    // onto the centre of F.
    const TNLPoint2d c = M * R.CenterPoint();
    M.Move(F.CenterX() - c.X, F.CenterY() - c.Y);
    const double angleDeg = m_angle.GetDeg();
    if (angleDeg != 0)
        M.RotateDeg(lt, angleDeg);
    const TNLMatrix33 saved = APainter->WorldMatrix();
    // Combined with the current matrix instead of replacing it, so an outer transformation stays
    // in effect.
    APainter->SetWorldMatrix(M * saved);
    // Covers an exception from DoPaint(); the lambda refers to saved, which must be declared
    // before it.
    ScopeExit restore([APainter, &saved] { APainter->SetWorldMatrix(saved); });
    DoPaint(APainter);
    restore.Run();
}

void TNLGraphicView::Scale(double cX, double cY)
{
    const TNLPoint2d p = Position();
    SetPosition(TNLPoint2d(p.X * cX, p.Y * cY));
    m_width *= cX;
    m_height *= cY;
}

void TNLGraphicView::RotateDeg(double AAngleDeg) { RotateDeg(0, 0, AAngleDeg); }

void TNLGraphicView::RotateDeg(double Xm, double Ym, double AAngleDeg)
{
    TNLGraphic::RotateDeg(Xm, Ym, AAngleDeg);
    // The base call turns the anchor, so the box's own angle has to grow by the same amount: 30
    // degrees turned by 90 becomes 120.
    m_angle = TNLAngle(m_angle.FRadiant + AAngleDeg * cDegToRad);
}

} // namespace nlib

// ---------------------------------------------------------------- registration

using namespace nlib;

NL_REGISTER_CLASS(TNLGraphicView, "NLib5.Graphic")
{
    using C = TNLGraphicView;
    c.Field(u"FWidth", &C::m_width).IO();
    c.Field(u"FHeight", &C::m_height).IO();
    c.Field(u"FAlign", &C::m_align).IO();
    c.Field(u"FAngle", &C::m_angle).IO();
    c.Field(u"FGraphic", &C::m_graphic).IO();
    // Position lives in the inherited point list, so it has no field of its own here.
    c.Property(u"Position", &C::Position, &C::SetPosition);
    c.Property(u"Width", &C::Width, &C::SetWidth);
    c.Property(u"Height", &C::Height, &C::SetHeight);
    c.Property(u"Align", &C::Align, &C::SetAlign);
    c.Property(u"Angle", &C::Angle, &C::SetAngle);
}
