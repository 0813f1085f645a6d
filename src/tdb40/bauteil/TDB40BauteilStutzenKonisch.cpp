/*
 * Works out the measures, volumes, views and solid of a turned nozzle with a conical end, reads it
 * from an import entry and registers it for the property system. Only the overall length and the
 * cone length are stored; the tube length is what the cone leaves over, so changing one length
 * shifts another. The cone diameter is asked for through its getter, because a linked dimension
 * overrides the stored number. Heights count upward from the base at 0, with the shoulder at
 * negative heights. The solid is revolved from the wire points, while the side view builds its own
 * outline from the same measures, so a change of shape concerns both.
 */
#include "tdb40/bauteil/TDB40BauteilStutzenKonisch.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"
#include "tdb40/bauteil/TDB40BauteilFlansch.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <cmath>
#include <numbers>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

TBauKonischerStutzen::TBauKonischerStutzen(TNLCustomNode* parent)
    : TBauCustomRohr(parent), m_konusDimLink(new TRohrDimensionLink(this))
{
}

TBauKonischerStutzen::~TBauKonischerStutzen() = default;

// Whoever asks this part for its dimension gets the cone's, so a linked dimension says nothing
// about the tube diameter.
TNLCustomLink* TBauKonischerStutzen::GetDimensionLink() const { return m_konusDimLink; }

QString TBauKonischerStutzen::GetTypTitle() { return u"Konischer Stutzen"_s; }

QString TBauKonischerStutzen::GetMeasurementTitle()
{
    // The length is rounded to whole units in both forms, so 99.6 shows as 100.
    if (TRohrDimension* dim = m_konusDimLink->TypedObject())
        return Format(u"%s x %.0f", {dim->GetName(), m_laenge});
    return Format(u"%.2f x %.0f", {GetKonusDurchm(), m_laenge});
}

double TBauKonischerStutzen::GetKonusDurchm() const
{
    // The link object itself is tested here, so the diameter can be read even while there is none;
    // the setter needs it to exist.
    TRohrDimension* dim = m_konusDimLink ? m_konusDimLink->TypedObject() : nullptr;
    // While a dimension is linked the stored diameter is only hidden, not cleared, and it counts
    // again as soon as the link is empty.
    return dim ? dim->Durchm() : m_konusDurchm;
}

void TBauKonischerStutzen::SetKonusDurchm(double value)
{
    // Without emptying the link the getter would go on returning the linked dimension's diameter
    // and the new value would have no effect.
    m_konusDimLink->SetTypedObject(nullptr);
    m_konusDurchm = value;
}

double TBauKonischerStutzen::GetKonuswinkel() const
{
    // A cone length near zero would divide by almost nothing, so such a body reports no angle.
    if (std::abs(m_konusLaenge) <= 1e-4)
        return 0;
    // The radius difference over the cone length is the tangent. Tube 100, cone 60 and cone length
    // 20 give atan(40 / 40), which is 45 degrees.
    return std::atan((GetDurchm() - GetKonusDurchm()) / (2 * m_konusLaenge)) * 180 / std::numbers::pi;
}

void TBauKonischerStutzen::SetKonuswinkel(double value)
{
    // A right angle has no cone length, and without a cone diameter there is no cone.
    if (!(value > 0 && value < 90))
        return;
    // Read through the getter, so the angle is applied to the linked dimension's diameter when
    // there is one.
    const double dk = GetKonusDurchm();
    if (dk == 0)
        return;
    // The inverse of GetKonuswinkel: tube 100, cone 60 and 45 degrees give 40 / 2 = 20. As
    // m_laenge stays, the tube section takes up the difference.
    m_konusLaenge = (GetDurchm() - dk) / (2 * std::tan(value * std::numbers::pi / 180));
}

double TBauKonischerStutzen::GetLichtesVolumen()
{
    // The bore follows the outside with the same wall, a frustum over the cone length and a
    // cylinder over the tube length. The heights below the base are not part of the sum.
    return CalcKegelstumpfVolumen(GetInnenDurchm(), GetInnendurchmKonus(), m_konusLaenge)
        + CalcZylinderVolumen(GetInnenDurchm(), GetRohrlaenge());
}

double TBauKonischerStutzen::GetMaterialVolumen()
{
    // The outer body is split at the same height as the bore, so subtracting the clear volume
    // leaves the wall between 0 and Laenge.
    return CalcKegelstumpfVolumen(GetDurchm(), GetKonusDurchm(), m_konusLaenge)
        + CalcZylinderVolumen(GetDurchm(), GetRohrlaenge()) - GetLichtesVolumen();
}

double TBauKonischerStutzen::GetAussenFlaeche()
{
    // Only the lateral surfaces of cone and tube are added; the ring faces at the two ends are
    // not.
    return CalcKegelstumpfMantel(GetDurchm(), GetKonusDurchm(), m_konusLaenge)
        + CalcMantelFlaeche(GetDurchm(), GetRohrlaenge());
}

// Walks up the body from the shoulder to the top and returns 0 for heights outside it. The order
// of the tests matters, as each relies on the earlier ones having ruled out the lower heights.
double TBauKonischerStutzen::GetDurchmBeiHoehe(double AHoehe)
{
    const double lr = GetRohrlaenge();
    if (AHoehe < -m_ansatzHoehe)
        return 0;
    if (AHoehe < 0)
        return m_ansatzDurchm;
    // The cone's start still belongs to the tube. With a cone length of 0, lr equals m_laenge and
    // every height up to the top ends here, before the division below.
    if (AHoehe <= lr)
        return GetDurchm();
    if (AHoehe > m_laenge)
        return 0;
    // Here Lr < AHoehe <= Laenge, so the cone has a length.
    return GetDurchm() - (GetDurchm() - GetKonusDurchm()) / m_konusLaenge * (AHoehe - lr);
}

std::vector<TNLPoint2d> TBauKonischerStutzen::WirePoints()
{
    const double r = GetDurchm() / 2, ri = GetInnenDurchm() / 2;
    const double rk = GetKonusDurchm() / 2, rki = GetInnendurchmKonus() / 2;
    const double lr = GetRohrlaenge(), l = m_laenge, ha = m_ansatzHoehe;
    // Up the outside from the base to the cone's top, across the wall, and down the bore to the
    // cone's start.
    std::vector<TNLPoint2d> points{{r, 0}, {r, lr}, {rk, l}, {rki, l}, {ri, lr}};
    // With a shoulder the wire runs on down the bore to -ha, out to the shoulder radius and back
    // up to the base. Without one these points would fall together at height 0, so a single point
    // closes the bore instead.
    if (ha > 0) {
        points.insert(points.end(), {{ri, -ha}, {m_ansatzDurchm / 2, -ha}, {m_ansatzDurchm / 2, 0}});
    } else {
        points.emplace_back(ri, 0);
    }
    // The first point is repeated because the wire has to end where it began.
    points.emplace_back(r, 0);
    return points;
}

TOCC_Node* TBauKonischerStutzen::CreatePart(double)
{
    auto* part = new TOCC_RevolPart(nullptr, ShortName());
    for (const TNLPoint2d& p : WirePoints())
        part->AddWirePoint(p.X, p.Y, 0);
    // The wire lies in the plane Z = 0 with the height along Y, so the finished part is turned
    // rather than each point.
    part->SetRotA(90);
    return part;
}

TNLGraphicGroup* TBauKonischerStutzen::GetGraphic(TNLSight ADirection, double, int32_t ABrushID)
{
    TNLGraphicGroup* material = nullptr;
    TNLGraphicGroup* medium = nullptr;
    // Sets material and medium, which the cases below use without a test, so this call has to come
    // before them.
    TNLGraphicGroup* group = NewBauteilGraphic(GetMaterialBrushID(), ABrushID, material, medium);
    const double d = GetDurchm(), di = GetInnenDurchm(), da = m_ansatzDurchm;
    const double dk = GetKonusDurchm(), dki = GetInnendurchmKonus();
    const double lr = GetRohrlaenge(), l = m_laenge, ha = m_ansatzHoehe;
    switch (ADirection) {
    case TNLSight::Above:
        // From above the cone's end is in front. If it is at least as wide as the tube it hides
        // the tube's outside, and only the narrower tube bore remains as a line; otherwise the
        // tube gives the outer disc and the cone's rim becomes the line.
        if (d <= dk) {
            material->AddPolygon(CirclePoints(0, 0, dk / 2));
            medium->AddPolygon(CirclePoints(0, 0, dki / 2));
            medium->AddPolyline(CirclePoints(0, 0, di / 2));
        } else {
            material->AddPolygon(CirclePoints(0, 0, d / 2));
            medium->AddPolygon(CirclePoints(0, 0, dki / 2));
            group->AddPolyline(CirclePoints(0, 0, dk / 2));
        }
        break;
    case TNLSight::Under:
        // From under the wider of the two diameters gives the silhouette: tube 60 and cone 100
        // draw a disc of radius 50, with the tube's edge as a line at radius 30.
        material->AddPolygon(CirclePoints(0, 0, (d <= dk ? dk : d) / 2));
        medium->AddPolygon(CirclePoints(0, 0, di / 2));
        medium->AddPolyline(CirclePoints(0, 0, da / 2));
        medium->AddPolyline(CirclePoints(0, 0, (d <= dk ? d : dki) / 2));
        break;
    case TNLSight::Front:
    case TNLSight::Behind:
    case TNLSight::Left:
    case TNLSight::Right: {
        // The right half of the wall, starting and ending at the lowest bore point. The shoulder
        // points are included here even for a height of 0, where they merely lie on the base line.
        const std::vector<TNLPoint2d> half{{di / 2, -ha}, {da / 2, -ha}, {da / 2, 0},   {d / 2, 0},     {d / 2, lr},
                                           {dk / 2, l},   {dki / 2, l},  {di / 2, lr}, {di / 2, -ha}};
        std::vector<TNLPoint2d> outline = half;
        const std::vector<TNLPoint2d> mirrored = MirrorX(half);
        // Both halves form one polygon, so the mirrored points have to follow the closed right
        // half.
        outline.insert(outline.end(), mirrored.begin(), mirrored.end());
        material->AddPolygon(outline);
        // The medium fills the whole bore, from the shoulder's lower end through the tube and the
        // cone to the top.
        medium->AddPolygon({TNLPoint2d(di / 2, -ha), TNLPoint2d(di / 2, lr), TNLPoint2d(dki / 2, l),
                            TNLPoint2d(-dki / 2, l), TNLPoint2d(-di / 2, lr), TNLPoint2d(-di / 2, -ha),
                            TNLPoint2d(di / 2, -ha)});
        break;
    }
    case TNLSight::None:
        break;
    }
    return group;
}

void TBauKonischerStutzen::TDB30Import(TTDB30ImportHandler& importHandler)
{
    // The tube's values come first; the wall among them is what the cone's inner diameter is later
    // computed from.
    TBauCustomRohr::TDB30Import(importHandler);
    // The setter is used so that a dimension linked before does not hide the imported diameter.
    SetKonusDurchm(importHandler.ReadDouble(u"Dk"_s));
    m_konusLaenge = importHandler.ReadDouble(u"Hk"_s);
    // "H" is the overall length, cone included: "H" 50 with "Hk" 20 leaves a tube length of 30.
    m_laenge = importHandler.ReadDouble(u"H"_s);
    m_fase = importHandler.ReadDouble(u"f"_s);
    m_ansatzDurchm = importHandler.ReadDouble(u"Da"_s);
    m_ansatzHoehe = importHandler.ReadDouble(u"Ha"_s);
    m_stutzen = importHandler.ReadBoolean(u"Stutzen"_s);
}

// --- registration -----------------------------------------------------------------------------

namespace {
using KonischProp = MemberBuilder<PropertyInfo>;

// Puts the attributes common to the editable measures on a property and returns the builder, so
// that a caller can append its own condition.
KonischProp KonischMass(KonischProp p, int32_t sort, const char16_t* caption, const char16_t* shortCaption)
{
    return p.Attr<EditAttribute>(sort)
        .Attr<CategoryAttribute>(u"Maße", 0)
        .Attr<CaptionAttribute>(caption, shortCaption)
        .Attr<FormatAttribute>(u"0.00 mm");
}

// The counterpart for results, which are registered with a getter only and bring their own format
// for volume or area.
KonischProp KonischBerechnet(KonischProp p, const char16_t* caption, const char16_t* format)
{
    return p.Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Berechnet", 1)
        .Attr<CaptionAttribute>(caption, u"")
        .Attr<FormatAttribute>(format);
}
} // namespace

NL_REGISTER_CLASS(TBauKonischerStutzen, "TDB40.Bauteil.Stutzen.Konisch")
{
    using C = TBauKonischerStutzen;
    // These eight fields are the complete state this class adds. Values derived from them, such as
    // tube length and cone angle, appear only as properties below.
    c.Field(u"FKonusDimLink", &C::m_konusDimLink).IO();
    c.Field(u"FKonusDurchm", &C::m_konusDurchm).IO();
    c.Field(u"FKonusLaenge", &C::m_konusLaenge).IO();
    c.Field(u"FLaenge", &C::m_laenge).IO();
    c.Field(u"FFase", &C::m_fase).IO();
    c.Field(u"FAnsatzDurchm", &C::m_ansatzDurchm).IO();
    c.Field(u"FAnsatzHoehe", &C::m_ansatzHoehe).IO();
    c.Field(u"FStutzen", &C::m_stutzen).IO();
    KonischMass(c.Property(u"KonusDimLink", &C::KonusDimLink), 100, u"Konusdimension", u"K Dim");
    KonischMass(c.Property(u"KonusDurchm", &C::GetKonusDurchm, &C::SetKonusDurchm), 200, u"Konusdurchmesser", u"Øk");
    KonischMass(c.Property(u"KonusLaenge", &C::KonusLaenge, &C::SetKonusLaenge), 200, u"Konuslänge", u"Lk")
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
    KonischMass(c.Property(u"Laenge", &C::Laenge, &C::SetLaenge), 200, u"Gesamtlänge", u"L ges")
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
    KonischMass(c.Property(u"Fase", &C::Fase, &C::SetFase), 200, u"Fase", u"f")
        .Attr<ConditionAttribute>(TNLCondition::GreaterOrEqualZero, TNLConditionState::Error);
    KonischMass(c.Property(u"AnsatzDurchm", &C::AnsatzDurchm, &C::SetAnsatzDurchm), 200, u"Ansatzdurchmesser", u"Øa")
        .Attr<ConditionAttribute>(TNLCondition::GreaterOrEqualZero, TNLConditionState::Error);
    KonischMass(c.Property(u"AnsatzHoehe", &C::AnsatzHoehe, &C::SetAnsatzHoehe), 200, u"Ansatzhöhe", u"Ha")
        .Attr<ConditionAttribute>(TNLCondition::GreaterOrEqualZero, TNLConditionState::Error);
    KonischMass(c.Property(u"Stutzen", &C::Stutzen, &C::SetStutzen), 200, u"Einzelstutzen", u"Stu");
    // This property and the next two hold no value of their own: the inner diameter writes the
    // cone diameter and so empties the cone link, while tube length and angle write the cone
    // length.
    KonischMass(c.Property(u"InnendurchmKonus", &C::GetInnendurchmKonus, &C::SetInnendurchmKonus), 200,
                u"Innendurchm. Konus", u"Øik");
    KonischMass(c.Property(u"Rohrlaenge", &C::GetRohrlaenge, &C::SetRohrlaenge), 200, u"Rohrlänge", u"Lr");
    KonischMass(c.Property(u"Konuswinkel", &C::GetKonuswinkel, &C::SetKonuswinkel), 200, u"Konuswinkel", u"Wk");
    KonischBerechnet(c.Property(u"LichtesVolumen", &C::LichtesVolumen), u"Lichtes Volumen", u"0. mm³");
    KonischBerechnet(c.Property(u"MaterialVolumen", &C::MaterialVolumen), u"Material Volumen", u"0. mm³");
    KonischBerechnet(c.Property(u"AussenFlaeche", &C::AussenFlaeche), u"Außen Fläche", u"0. mm²");
    c.Property(u"TestHoehe", &C::TestHoehe, &C::SetTestHoehe)
        .Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Test", 999)
        .Attr<CaptionAttribute>(u"Test Hoehe", u"")
        .Attr<FormatAttribute>(u"0.00 mm");
    c.Property(u"TestDurchm", &C::TestDurchm)
        .Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Test", 999)
        .Attr<CaptionAttribute>(u"Test Durchmesser", u"")
        .Attr<FormatAttribute>(u"0.00 mm");
}

NL_REGISTER_CLASS(TBauKonischerStutzenLinkList, "TDB40.Bauteil.Stutzen.Konisch") {}

// Requests the type information of the nozzle and of its list, the two classes registered above.
void RegisterTypesOfTDB40BauteilStutzenKonisch()
{
    TypeOf<TBauKonischerStutzen>();
    TypeOf<TBauKonischerStutzenLinkList>();
}

} // namespace tdb40

// These stand outside the namespace, hence the fully qualified type names.
NL_INSTANTIATE_LINK_LIST(tdb40::TBauKonischerStutzen)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauKonischerStutzen)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauKonischerStutzen)
