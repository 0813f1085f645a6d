/*
 * Computes and draws a threaded nozzle whose flange plate is a circle flattened at the top and
 * bottom and closed by side arcs of its own radius. The thread, while linked, decides the neck's
 * outer diameter. The plan view constructs the plate from four arcs and falls back to a full
 * circle when the measures allow no such shape. The side views show the section, with the neck
 * from height 0 and the plate at the upper end of the length.
 */
#include "tdb40/bauteil/TDB40BauteilStutzenOvalFlansch.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"
#include "tdb40/bauteil/TDB40BauteilFlansch.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <cmath>
#include <memory>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

QString TBauOvalFlansch::GetMeasurementTitle() { return Format(u"%s x %.0f", {GewindeName(), m_laenge}); }

double TBauOvalFlansch::GetDurchm() const
{
    // The neck carries the thread on its outside, so the thread's outer diameter counts here and
    // not its core diameter.
    if (TGewindeDimension* dim = DimLink() ? DimLink()->TypedObject() : nullptr)
        return dim->Durchm();
    return TBauCustomGewindeRohr::GetDurchm();
}

void TBauOvalFlansch::SetDurchm(double value)
{
    TBauCustomGewindeRohr::SetDurchm(value);
    // The link is emptied so that GetDurchm falls through to the base's diameter again.
    DimLink()->SetTypedObject(nullptr);
}

// The bore counts as a plain cylinder over the whole length; the rounding at its mouth is left
// out.
double TBauOvalFlansch::GetLichtesVolumen() { return CalcZylinderVolumen(GetInnenDurchm(), m_laenge); }

double TBauOvalFlansch::GetMaterialVolumen()
{
    // The plate enters as a full disc of the flange diameter and the neck over what remains:
    // length 40 and plate height 10 leave 30 for the neck. Neither the plate's flattening nor the
    // radii are taken into account.
    return CalcZylinderVolumen(m_flanschDurchm, m_flanschHoehe) + CalcZylinderVolumen(GetDurchm(), m_laenge - m_flanschHoehe)
        - GetLichtesVolumen();
}

double TBauOvalFlansch::GetAussenFlaeche()
{
    return CalcMantelFlaeche(m_flanschDurchm, m_flanschHoehe) + 2 * CalcKreisFlaeche(m_flanschDurchm)
        + CalcMantelFlaeche(GetDurchm(), m_laenge - m_flanschHoehe) + CalcKreisFlaeche(GetDurchm())
        - 2 * CalcKreisFlaeche(GetInnenDurchm());
}

namespace {

/// The plate's outline seen from above: the side arcs from the lower to the upper chord's
/// ends, joined by the circle's arcs. False, with nothing added, when the construction has no
/// real solution; every value reaching the outline is then finite.
bool OvalFlanschPlan(TNLPolygon& APlate, double R, double a, double b, double Rf)
{
    // Written as negated comparisons so that NaN is refused too. A half width above R would put a
    // negative number under the roots below.
    if (!(R > 0) || !(std::abs(a) <= R) || !(std::abs(b) <= R))
        return false;
    // The chord ends lie on the flange circle, the upper ones at yA above the centre and the lower
    // ones at yB below it.
    const double yA = std::sqrt(R * R - a * a);
    const double yB = -std::sqrt(R * R - b * b);
    const double dx = a - b;
    const double dy = yA - yB;
    const double c = std::sqrt(dx * dx + dy * dy);
    // c is a divisor further down, and a circle of radius Rf reaches both chord ends only if their
    // distance is at most its diameter.
    if (!(c > 0) || !(Rf >= c / 2))
        return false;
    // The distance of the arc's centre from the middle of the line joining the two ends, by
    // Pythagoras.
    const double d = std::sqrt(Rf * Rf - (c / 2) * (c / 2));
    // From that middle the centre moves at right angles to the line, towards the plate's axis. R
    // 50, a and b 30 and Rf 104 give yA 40, c 80 and d 96, so the centre is (-66, 0) and the side
    // reaches x = 38 instead of 50.
    const double mx = b + dx / 2 - dy / c * d;
    const double my = yB + dy / 2 + dx / c * d;
    if (!std::isfinite(mx) || !std::isfinite(my))
        return false;
    // Right side, top, left side, bottom: each arc starts at the point where the previous one
    // ended, so the order cannot be changed. The left side is the right one mirrored, with its
    // ends swapped.
    APlate.AddCircle(mx, my, Rf, b, yB, a, yA);
    APlate.AddCircle(0, 0, R, a, yA, -a, yA);
    APlate.AddCircle(-mx, my, Rf, -a, yA, -b, yB);
    APlate.AddCircle(0, 0, R, -b, yB, b, yB);
    return true;
}

} // namespace

TNLGraphicGroup* TBauOvalFlansch::GetGraphic(TNLSight ADirection, double, int32_t ABrushID)
{
    TNLGraphicGroup* material = nullptr;
    TNLGraphicGroup* medium = nullptr;
    // The group is held by a unique_ptr until the release at the end, so an exception on the way
    // does not leak it.
    std::unique_ptr<TNLGraphicGroup> group(NewBauteilGraphic(GetMaterialBrushID(), ABrushID, material, medium));
    const double ri = GetInnenDurchm() / 2;
    const double rD = GetDurchm() / 2;
    const double rF = m_flanschDurchm / 2;
    switch (ADirection) {
    case TNLSight::Above:
    case TNLSight::Under: {
        TNLPolygon* plate = material->AddPolygon();
        // The widths are full chord lengths and are halved for the construction. On failure
        // nothing has been added to the plate, so the circle can go into the same polygon.
        if (!OvalFlanschPlan(*plate, rF, m_flanschBreiteA / 2, m_flanschBreiteB / 2, m_flanschRadius))
            plate->Add(CirclePoints(0, 0, rF));
        medium->AddPolygon(CirclePoints(0, 0, ri));
        if (ADirection == TNLSight::Above) {
            // The outer edge of the rounded bore mouth, which is on the plate's upper face and
            // seen only from above.
            medium->AddPolyline(CirclePoints(0, 0, ri + m_radiusInnen));
        } else {
            medium->AddPolyline(CirclePoints(0, 0, rD));
            // Seen from under, top and bottom change places, so the whole group is mirrored and
            // the chord of width A comes to lie below.
            group->Scale(1, -1);
        }
        break;
    }
    case TNLSight::Front:
    case TNLSight::Behind:
    case TNLSight::Left:
    case TNLSight::Right: {
        const double Ra = m_radiusAussen;
        const double Ri = m_radiusInnen;
        const double L = m_laenge;
        // hF is the plate's underside, yA the height where the outer fillet leaves the neck and yI
        // where the mouth rounding begins. Length 40, plate 10, Ra 3 and Ri 2 give 30, 27 and 38.
        const double hF = L - m_flanschHoehe;
        const double yA = hF - Ra;
        const double yI = L - Ri;
        // The bore separates the section into two walls, so each side is a polygon of its own.
        TNLPolygon* right = material->AddPolygon();
        right->Add({TNLPoint2d(ri, 0), TNLPoint2d(rD, 0), TNLPoint2d(rD, yA)});
        // The centre lies outside the material, which makes the fillet hollow: it runs from (rD,
        // yA) to (rD + Ra, hF). In these arc calls the radius is negative where the angles fall
        // and positive where they rise.
        right->AddCircle(rD + Ra, yA, -Ra, 180, 90);
        right->Add({TNLPoint2d(rF, hF), TNLPoint2d(rF, L), TNLPoint2d(ri + Ri, L)});
        right->AddCircle(ri + Ri, yI, Ri, 90, 180);
        right->Add(ri, 0);
        TNLPolygon* left = material->AddPolygon();
        left->Add({TNLPoint2d(-ri, 0), TNLPoint2d(-rD, 0), TNLPoint2d(-rD, yA)});
        // Mirroring turns an angle w into 180 - w, so 180 to 90 becomes 0 to 90 and the radius
        // changes its sign.
        left->AddCircle(-(rD + Ra), yA, Ra, 0, 90);
        left->Add({TNLPoint2d(-rF, hF), TNLPoint2d(-rF, L), TNLPoint2d(-(ri + Ri), L)});
        left->AddCircle(-(ri + Ri), yI, -Ri, 90, 0);
        left->Add(-ri, 0);
        TNLPolygon* bore = medium->AddPolygon();
        bore->Add({TNLPoint2d(ri, 0), TNLPoint2d(ri, yI)});
        // The medium follows the same rounding as the wall, so the two areas meet without a gap up
        // to the plate's top.
        bore->AddCircle(ri + Ri, yI, -Ri, 180, 90);
        bore->Add(-(ri + Ri), L);
        bore->AddCircle(-(ri + Ri), yI, -Ri, 90, 0);
        bore->Add({TNLPoint2d(-ri, 0), TNLPoint2d(ri, 0)});
        break;
    }
    case TNLSight::None:
        break;
    }
    return group.release();
}

// --- registration -----------------------------------------------------------------------------

namespace {
using OvalFlanschProp = MemberBuilder<PropertyInfo>;

// The condition is part of the helper because all eight measures must be greater than zero; any
// other value is marked as an error.
OvalFlanschProp OvalFlanschMass(OvalFlanschProp p, const char16_t* caption, const char16_t* shortCaption)
{
    return p.Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Maße", 0)
        .Attr<CaptionAttribute>(caption, shortCaption)
        .Attr<FormatAttribute>(u"0.00 mm")
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
}
} // namespace

NL_REGISTER_CLASS(TBauOvalFlansch, "TDB40.Bauteil.Stutzen.OvalFlansch")
{
    using C = TBauOvalFlansch;
    c.Field(u"FLaenge", &C::m_laenge).IO();
    c.Field(u"FFlanschDurchm", &C::m_flanschDurchm).IO();
    c.Field(u"FFlanschRadius", &C::m_flanschRadius).IO();
    c.Field(u"FFlanschBreiteA", &C::m_flanschBreiteA).IO();
    c.Field(u"FFlanschBreiteB", &C::m_flanschBreiteB).IO();
    c.Field(u"FFlanschHoehe", &C::m_flanschHoehe).IO();
    c.Field(u"FRadiusAussen", &C::m_radiusAussen).IO();
    c.Field(u"FRadiusInnen", &C::m_radiusInnen).IO();
    OvalFlanschMass(c.Property(u"Laenge", &C::Laenge, &C::SetLaenge), u"Länge", u"L");
    OvalFlanschMass(c.Property(u"FlanschDurchm", &C::FlanschDurchm, &C::SetFlanschDurchm), u"Flanschdurchmesser",
                    u"Ø Fla");
    OvalFlanschMass(c.Property(u"FlanschRadius", &C::FlanschRadius, &C::SetFlanschRadius), u"Flanschradius", u"R Fla");
    OvalFlanschMass(c.Property(u"FlanschBreiteA", &C::FlanschBreiteA, &C::SetFlanschBreiteA), u"Flanschbreite A",
                    u"Ba");
    OvalFlanschMass(c.Property(u"FlanschBreiteB", &C::FlanschBreiteB, &C::SetFlanschBreiteB), u"Flanschbreite B",
                    u"Bb");
    OvalFlanschMass(c.Property(u"FlanschHoehe", &C::FlanschHoehe, &C::SetFlanschHoehe), u"Flanschhöhe", u"FlH");
    OvalFlanschMass(c.Property(u"RadiusAussen", &C::RadiusAussen, &C::SetRadiusAussen), u"Radius außen", u"Ra");
    OvalFlanschMass(c.Property(u"RadiusInnen", &C::RadiusInnen, &C::SetRadiusInnen), u"Radius innen", u"Ri");
    // Registered without edit attributes, so here it is only made known by name.
    c.Property(u"DimensionLink", &C::DimLink);
}

NL_REGISTER_CLASS(TBauOvalFlanschLinkList, "TDB40.Bauteil.Stutzen.OvalFlansch") {}

// Requests the type information of the nozzle, its two link types and its list.
void RegisterTypesOfTDB40BauteilStutzenOvalFlansch()
{
    TypeOf<TBauOvalFlansch>();
    TypeOf<TBauOvalflanschLink>();
    TypeOf<TSVBauOvalflanschLink>();
    TypeOf<TBauOvalFlanschLinkList>();
}

} // namespace tdb40

NL_INSTANTIATE_LINK(tdb40::TBauOvalFlansch)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TBauOvalFlansch)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauOvalFlansch)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauOvalFlansch)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauOvalFlansch)
