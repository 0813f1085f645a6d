/*
 * Computes a flat-domed head from its diameter, outer radius and wall thickness: height, contour
 * points, volumes, outer area, drawings, a solid of revolution and the seat of a nozzle on the
 * dome. Breite derives the height and rejects a radius that is too small; GetKoordinaten passes
 * that height to Calculate, whose points feed the drawing, the solid and the intersection. The
 * volume and area methods work from closed formulas instead. Nothing derived is stored, so a
 * change of diameter, radius or wall takes effect at the next call.
 */
#include "tdb40/bauteil/TDB40BauteilFlachgewoelbt.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/geom2d/TNCircle2d.h"
#include "nlib/geom2d/TNInfiniteLine2d.h"
#include "nlib/geom2d/TNPath2d.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilAttr.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenRtti.h"
#include "tdb40/bauteil/TDB40BauteilKloepperboden.h"

#include <cmath>
#include <memory>
#include <numbers>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

using std::numbers::pi;

namespace {
// The path geometry of geom2d works with TNPoint2d, the contour and the results with TNLPoint2d;
// these two helpers cross over in each direction.
TNPoint2d FlachN6(const TNLPoint2d& p) { return TNPoint2d(p.X, p.Y); }
TNLPoint2d FlachNL(const TNPoint2d& p) { return TNLPoint2d(p.X, p.Y); }
} // namespace

// B has to come from Breite with the same D, R and s, since only then do both rim edges lie on
// their spheres. With D 600, R 500, s 10: a = 300, b = 400, B = 108, so P0 = (-392, 0), P1 = (8,
// 300), P2 = (0, 294). P1 is 500 from P0 and P2 is 490, which is R - s.
void TFlachgewKoordinaten::Calculate(double D, double B, double R, double s)
{
    const double a = D / 2;
    // Distance from the sphere's centre to the plane of the outer rim edge. The rim is cut along
    // the radius, so q and f are the wall s split in the ratio b : a.
    const double b = std::sqrt(R * R - a * a);
    const double q = s * b / R;
    const double f = a - a * s / R;
    P0 = {B - R, 0};
    P1 = {q, a};
    P2 = {0, f};
    P3 = {0, -f};
    P4 = {q, -a};
    // The full angle seen from P0, not the half: asin(300 / 500) is 36.87°, so Winkel is 73.74.
    // The drawing halves it again.
    Winkel = 2 * std::asin(a / R) * 180 / pi;
}

// --- TBauFlachgew -----------------------------------------------------------------------------

double TBauFlachgew::Breite() const
{
    const double a = Durchmesser() / 2, R = m_radius;
    // Keeps the root below from a negative argument. R equal to a passes and gives a hemisphere: b
    // = 0 and a height of R.
    if (R < a)
        throw Exception(u"Radius muss min halber Durchmesser betragen!"_s);
    const double b = std::sqrt(R * R - a * a);
    // R - b is the cap above the outer rim circle, b * s / R the offset of that circle from the
    // rim plane: 100 + 8 = 108 for D 600, R 500, s 10.
    return (R - b) + b * Wandst() / R;
}

TFlachgewKoordinaten TBauFlachgew::GetKoordinaten() const
{
    TFlachgewKoordinaten k;
    k.Calculate(Durchmesser(), Breite(), m_radius, Wandst());
    return k;
}

QString TBauFlachgew::GetTypTitle() { return u"Flachgew. Boden"_s; }

QString TBauFlachgew::GetMeasurementTitle()
{
    double B = 0;
    // Breite raises for a radius below half the diameter, for instance while the radius is still
    // 0. B then keeps its 0 and the title still shows the other three values.
    try {
        B = Breite();
    } catch (const Exception&) {
    }
    return Format(u"Ø %.2f x %.2f x %.2f - R %.2f", {Durchmesser(), B, Wandst(), m_radius});
}

// The cap of the inner sphere, up to the rim plane. The inner rim radius shrinks with the sphere:
// for D 600, R 500, s 10 rho is 490, a = 600 / 500 * 490 / 2 = 294, b = 392 and the cap height h =
// 98.
double TBauFlachgew::GetLichtesVolumen()
{
    const double rho = m_radius - Wandst();
    const double a = Durchmesser() / m_radius * rho / 2;
    const double b = std::sqrt(rho * rho - a * a);
    const double h = rho - b;
    return pi / 3 * h * h * (3 * rho - h);
}

// Outer cap plus the cone frustum between the outer rim circle and the rim plane, less the clear
// volume. The frustum widens from radius f to a over the length q with slope a / b; its terms are
// the integral of the squared radius.
double TBauFlachgew::GetMaterialVolumen()
{
    const double R = m_radius, s = Wandst(), a = Durchmesser() / 2;
    const double b = std::sqrt(R * R - a * a);
    const double q = s * b / R;
    const double f = a - a * s / R;
    const double cap = pi / 3 * (R - b) * (R - b) * (3 * R - (R - b));
    // The hemisphere's rim edge lies in the rim plane: no frustum (and no division by b = 0).
    const double frustum = q == 0 ? 0 : pi / 3 * (q * q * q * (a / b) * (a / b) + 3 * q * q * f * (a / b) + 3 * q * f * f);
    return cap + frustum - GetLichtesVolumen();
}

// The curved outer cap alone, 2 pi R times its height; the cut rim and the inner side are not in
// it. D 600 and R 500 give 2 pi * 500 * 100, about 314159.
double TBauFlachgew::GetAussenFlaeche()
{
    const double R = m_radius, a = Durchmesser() / 2;
    return 2 * pi * R * (R - std::sqrt(R * R - a * a));
}

// ARelYOff is the distance from the axis, ADurchm the diameter of what meets the dome. The outputs
// are first set to the crown and angle 0, so they hold that also when false is returned. Breite
// comes before them and raises for a radius that is too small.
bool TBauFlachgew::GetIntersection(double ARelYOff, double ADurchm, TNLLine2d& ALine, TNLAngle& AAngle)
{
    const double B = Breite(), D = Durchmesser();
    ALine = TNLLine2d(TNLPoint2d(B, 0), TNLPoint2d(B, 0));
    AAngle = TNLAngle(0.0);
    if (std::fabs(ARelYOff) < 1e-12 && std::fabs(ADurchm) < 1e-12)
        return true;
    if (ADurchm > D)
        return false;
    const TFlachgewKoordinaten k = GetKoordinaten();
    const double y = std::clamp(ARelYOff, -D / 2, D / 2);

    // The outer dome alone, as one arc from the upper to the lower rim edge; a line parallel to
    // the axis must cut it exactly once.
    TNPath2d path(FlachN6(k.P1));
    path.AddAbs(FlachN6(k.P4), m_radius, TNRotDir::CW);
    const TNPoint2dList cut = path.Intersect(TNInfiniteLine2d(0, y, B, y));
    if (cut.GetCount() != 1)
        return false;
    const TNLPoint2d P = FlachNL(cut.GetPoint(0));
    // Without a diameter the line shrinks to the point itself and the angle is that of the radius
    // from the sphere's centre.
    if (std::fabs(ADurchm) < 1e-12) {
        ALine = TNLLine2d(P, P);
        AAngle = TNLAngle(PointAngleRad(k.P0, P));
        return true;
    }
    // The cap with straight rims prolonged far behind the rim plane from both rim edges.
    TNPath2d q(-2 * D, D / 2);
    q.AddAbs(FlachN6(k.P1));
    q.Add(path.GetSegment(0));
    q.AddAbs(-2 * D, -D / 2);
    // A circle of the given diameter around the dome point cuts the contour on both sides of it.
    // The prolonged rims let it find its second point even when it reaches past the rim edge.
    const TNPoint2dList chord = q.Intersect(TNCircle2d(FlachN6(P), ADurchm / 2));
    if (chord.GetCount() != 2)
        return false;
    const TNLPoint2d pa = FlachNL(chord.GetPoint(0)), pb = FlachNL(chord.GetPoint(1));
    ALine = TNLLine2d(pa, pb);
    AAngle = EboChordAngle(pa, pb);
    return true;
}

TNLGraphicGroup* TBauFlachgew::GetGraphic(TNLSight ADirection, double, int32_t ABrushID)
{
    TNLGraphicGroup* material = nullptr;
    TNLGraphicGroup* clear = nullptr;
    // The smart pointer holds the drawing until release, because GetKoordinaten below can raise.
    std::unique_ptr<TNLGraphicGroup> group(NewEboGraphic(GetMaterialBrushID(), ABrushID, material, clear));
    if (ADirection == TNLSight::None)
        return group.release();
    const TFlachgewKoordinaten k = GetKoordinaten();
    const double D = Durchmesser(), R = m_radius, s = Wandst();
    switch (ADirection) {
    case TNLSight::Front:
    case TNLSight::Behind:
        material->AddPolygon()->AddCircle(0, 0, D / 2);
        if (ADirection == TNLSight::Behind)
            clear->AddPolygon()->AddCircle(0, 0, k.P2.Y);
        return group.release();
    default: break;
    }
    TNLPolygon* m = material->AddPolygon();
    // The section lies with the crown towards positive x. The second arc runs back in the opposite
    // sense, so both close into one outline with the radial rims as its joints.
    m->AddCircle(k.P0, -R, k.Winkel / 2, -k.Winkel / 2);
    m->AddCircle(k.P0, R - s, -k.Winkel / 2, k.Winkel / 2);
    clear->AddPolygon()->AddCircle(k.P0, R - s, -k.Winkel / 2, k.Winkel / 2);
    // Left keeps the drawing as built; the other side views are the same section turned.
    switch (ADirection) {
    case TNLSight::Above: group->RotateDeg(270); break;
    case TNLSight::Under: group->RotateDeg(90); break;
    case TNLSight::Right: group->RotateDeg(180); break;
    default: break;
    }
    return group.release();
}

TOCC_Node* TBauFlachgew::CreatePart(double)
{
    // Height and contour are computed before the part is allocated, so a raise from them leaves no
    // part behind.
    const double B = Breite();
    const TFlachgewKoordinaten k = GetKoordinaten();
    const double a = Durchmesser() / 2, R = m_radius, s = Wandst();
    const double q = k.P1.X, f = k.P2.Y;
    auto* part = new TOCC_RevolPart(nullptr, ShortName());
    // Each row is radial position, axial position, radius. A row with a radius gives the arc's
    // centre, the sphere's centre B - R, and its negative sign marks the inner arc running back.
    // The wire goes from the outer rim edge over the crown, through the wall, to the inner rim
    // edge and closes on its first point.
    const double wire[][3] = {
        {a, q, 0}, {0, B - R, R}, {0, B, 0}, {0, B - s, 0}, {0, B - R, -(R - s)}, {f, 0, 0}, {a, q, 0},
    };
    for (const auto& p : wire)
        part->AddWirePoint(p[0], p[1], p[2]);
    part->SetRotA(90);
    return part;
}

void TBauFlachgew::TDB30Import(TTDB30ImportHandler& importHandler)
{
    // The base reads first, so the diameter set from "D" below is the one that stays.
    TBauCustomRundrohrEBO::TDB30Import(importHandler);
    SetDurchmesser(importHandler.ReadDouble(u"D"_s));
    m_radius = importHandler.ReadDouble(u"R1"_s);
}

// --- registration -----------------------------------------------------------------------------

namespace {
using Prop = MemberBuilder<PropertyInfo>;
using detail::GreaterZero;
using detail::Mass;
} // namespace

NL_REGISTER_CLASS(TBauFlachgew, "TDB40.Bauteil.Endboden.Rundrohr.Flachgewoelbt")
{
    using C = TBauFlachgew;
    c.Field(u"FRadius", &C::m_radius).IO();
    GreaterZero(Mass(c.Property(u"Radius", &C::Radius, &C::SetRadius), 100, u"Radius", u"R", u"0.00 mm"));
    // No setter, since the height follows from diameter, radius and wall.
    Mass(c.Property(u"Breite", &C::Breite), 300, u"Breite", u"B", u"0.00 mm").Attr<ReadOnlyAttribute>();
    GreaterZero(Mass(c.Property(u"Wandst", &C::Wandst, &C::SetWandst), 200, u"Wandstärke", u"s", u"0.00 mm"));
    GreaterZero(
        Mass(c.Property(u"Pruefdruck", &C::Pruefdruck, &C::SetPruefdruck), 800, u"Prüfdruck", u"P max", u"0.0 bar"));
}

void RegisterTypesOfTDB40BauteilFlachgewoelbt()
{
    TypeOf<TBauFlachgew>();
    TypeOf<TBauFlachgewLinkList>();
    TypeOf<TBauFlachgewLink>();
}

} // namespace tdb40

// The list and the link are aliases of templates, so their code is instantiated here for this
// class; the names are qualified because the namespace is already closed.
NL_INSTANTIATE_LINK(tdb40::TBauFlachgew)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauFlachgew)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauFlachgew)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauFlachgew)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomEBOLinkList, tdb40::TBauFlachgew)
