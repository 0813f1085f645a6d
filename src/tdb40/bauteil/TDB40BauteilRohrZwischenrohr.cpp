/*
 * Computes, draws, exports and imports intermediate tubes, above all the conical one. From height
 * 0 upwards that tube is a straight piece of diameter D2 and length L2, a cone of length Lk and a
 * straight piece of diameter D1 and length L1. The formulas fit together only while L2 + Lk + L1
 * equals the total length. Volumes and surface are sums over these three pieces, whereas the
 * drawing and the revolved part trace one outline and take the inner bends from KinkShift.
 */
#include "tdb40/bauteil/TDB40BauteilRohrZwischenrohr.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <cmath>
#include <memory>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

QString TBauZwischenrohr::GetTypTitle() { return u"Zwischenrohr"_s; }

QString TBauZwischenrohr::GetMeasurementTitle() { return Format(u"Ø%.2f x %.0f x %.2f", {GetDurchm(), Laenge(), Wandst()}); }

// --- TBauZwischenrohrKonisch ------------------------------------------------------------------

QString TBauZwischenrohrKonisch::GetTypTitle() { return u"Zwischenrohr konisch"_s; }

// Of the lengths only the total appears, so two tubes that differ just in how it is divided
// between cone and straight pieces get the same title.
QString TBauZwischenrohrKonisch::GetMeasurementTitle()
{
    return Format(u"Ø%.2f x Ø%.2f x %.0f x %.2f", {GetDurchm(), m_durchm2, Laenge(), Wandst()});
}

double TBauZwischenrohrKonisch::GetDurchmBeiHoehe(double AHoehe)
{
    const double L = Laenge(), L2 = Laenge2();
    const double D1 = GetDurchm(), D2 = m_durchm2;
    // The tests run upwards and each relies on the one before having failed. A height exactly on a
    // bend belongs to the piece below it, and heights outside the tube give 0.
    if (AHoehe < 0)
        return 0;
    if (AHoehe <= L2)
        return D2;
    // With L = 200, L1 = 50, Lk = 100, L2 = 50, D1 = 100 and D2 = 60, height 100 gives 60 + 40 /
    // 100 * 50 = 80. Without a cone L2 equals L - L1, so every height up to there has already
    // returned D2 and the division by a zero cone length is not reached.
    if (AHoehe <= L - m_laenge1)
        return D2 + (D1 - D2) / m_konusLaenge * (AHoehe - L2);
    if (AHoehe <= L)
        return D1;
    return 0;
}

// Gives the distance along the axis by which the inner bends lie above the outer ones. GetGraphic
// and CreatePart both use it, so the picture and the part show the same wall.
double TBauZwischenrohrKonisch::KinkShift() const
{
    // Without a cone there is no slope to shift along.
    if (std::abs(m_konusLaenge) <= 1e-12)
        return 0;
    // This is the wall times the slope of the cone, chosen so that the line from an outer bend to
    // its inner bend stands square to the cone's side. A wall of 5, diameters 100 and 60 and a
    // cone of 100 give 5 * 40 / 200 = 1. If D1 is the smaller diameter the result is negative and
    // the inner bends move down.
    return Wandst() * (GetDurchm() - m_durchm2) / (2 * m_konusLaenge);
}

double TBauZwischenrohrKonisch::GetLichtesVolumen()
{
    // The three inner pieces use the plain lengths L2, Lk and L1; KinkShift does not enter the
    // volume.
    const double di1 = GetInnenDurchm(), di2 = InnenDurchm2();
    return CalcZylinderVolumen(di2, Laenge2()) + CalcKegelstumpfVolumen(di1, di2, m_konusLaenge)
           + CalcZylinderVolumen(di1, m_laenge1);
}

double TBauZwischenrohrKonisch::GetMaterialVolumen()
{
    const double d1 = GetDurchm(), d2 = m_durchm2;
    // The outer body is divided at the same heights as the bore, so each piece contributes its own
    // wall to the difference.
    return CalcZylinderVolumen(d2, Laenge2()) + CalcKegelstumpfVolumen(d1, d2, m_konusLaenge)
           + CalcZylinderVolumen(d1, m_laenge1) - GetLichtesVolumen();
}

double TBauZwischenrohrKonisch::GetAussenFlaeche()
{
    const double d1 = GetDurchm(), d2 = m_durchm2;
    // Only the outer sides are added up; the ring faces at the two ends and the inner wall are not
    // included.
    return CalcMantelFlaeche(d2, Laenge2()) + CalcKegelstumpfMantel(d1, d2, m_konusLaenge) + CalcMantelFlaeche(d1, m_laenge1);
}

TNLGraphicGroup* TBauZwischenrohrKonisch::GetGraphic(TNLSight ADirection, double, int32_t ABrushID)
{
    // The unique_ptr holds the root group until the release at the end, so an exception while
    // drawing does not leak it. The sub-groups are plain pointers into it.
    auto group = std::make_unique<TNLGraphicGroup>();
    TNLGraphicGroup* material = group->AddGroup();
    material->SetBrushID(GetMaterialBrushID());
    // Has to be added after the material: the material shapes below are filled right across the
    // bore, and only the clear shapes on top of them turn them into a wall.
    TNLGraphicGroup* clear = group->AddGroup();
    clear->SetBrushID(ABrushID);
    const double s = Wandst(), L = Laenge(), L2 = Laenge2(), Lk = m_konusLaenge, k = KinkShift();
    const double a1 = GetDurchm() / 2, a2 = m_durchm2 / 2;
    const double i1 = (GetDurchm() - 2 * s) / 2, i2 = (m_durchm2 - 2 * s) / 2;
    switch (ADirection) {
    case TNLSight::Front:
    case TNLSight::Behind:
    case TNLSight::Left:
    case TNLSight::Right:
        // The outline climbs the +x side, crosses at the top and comes down the -x side. With the
        // sample sizes L2 = 50 and Lk = 100 its bends lie at heights 50 and 150.
        material->AddPolygon({TNLPoint2d(0, 0), TNLPoint2d(a2, 0), TNLPoint2d(a2, L2), TNLPoint2d(a1, L2 + Lk),
                              TNLPoint2d(a1, L), TNLPoint2d(-a1, L), TNLPoint2d(-a1, L2 + Lk), TNLPoint2d(-a2, L2),
                              TNLPoint2d(-a2, 0), TNLPoint2d(0, 0)});
        // The same path along the inner radii, with both bends moved by k: for a shift of 1 they
        // lie at 51 and 151. The ends stay at 0 and L, so the bore is open at both.
        clear->AddPolygon({TNLPoint2d(0, 0), TNLPoint2d(i2, 0), TNLPoint2d(i2, L2 + k), TNLPoint2d(i1, L2 + Lk + k),
                           TNLPoint2d(i1, L), TNLPoint2d(-i1, L), TNLPoint2d(-i1, L2 + Lk + k), TNLPoint2d(-i2, L2 + k),
                           TNLPoint2d(-i2, 0), TNLPoint2d(0, 0)});
        break;
    case TNLSight::Above:
        // Seen from the D1 end: the ring between a1 and i1, with the narrower bore i2 below it
        // drawn only as a line.
        material->AddPolygon(CirclePoints(0, 0, a1));
        clear->AddPolygon(CirclePoints(0, 0, i1));
        clear->AddPolyline(CirclePoints(0, 0, i2));
        break;
    case TNLSight::Under:
        // Seen from the D2 end: only the bore i2 is open, the rest of the disc up to a1 is
        // material, and a2 marks the outer edge of the nearer end.
        material->AddPolygon(CirclePoints(0, 0, a1));
        clear->AddPolygon(CirclePoints(0, 0, i2));
        clear->AddPolyline(CirclePoints(0, 0, a2));
        break;
    // Other sights get the two empty sub-groups, so the caller still receives a group and not
    // null.
    default:
        break;
    }
    return group.release();
}

// The size argument is unnamed and ignored; the part is built from the tube's own measures. It has
// no parent and is handed to the caller as a raw pointer.
TOCC_Node* TBauZwischenrohrKonisch::CreatePart(double)
{
    const double s = Wandst(), L = Laenge(), L2 = Laenge2(), Lk = m_konusLaenge, k = KinkShift();
    const double a1 = GetDurchm() / 2, a2 = m_durchm2 / 2;
    const double i1 = (GetDurchm() - 2 * s) / 2, i2 = (m_durchm2 - 2 * s) / 2;
    auto* part = new TOCC_RevolPart(nullptr, ShortName());
    // One half of the section, with the radius as x and the height as y: up the outside, across
    // the top and down the inside. The last point repeats the first to close the wire. The points
    // match the +x half of the side view, so a change to one outline needs the same change in the
    // other.
    const double wire[][2] = {
        {i2, 0}, {a2, 0}, {a2, L2}, {a1, L2 + Lk}, {a1, L}, {i1, L}, {i1, L2 + Lk + k}, {i2, L2 + k}, {i2, 0},
    };
    for (const auto& p : wire)
        part->AddWirePoint(p[0], p[1], 0);
    part->SetRotA(90);
    return part;
}

void TBauZwischenrohrKonisch::TDB30Import(TTDB30ImportHandler& importHandler)
{
    // Runs first so that the diameter read from "D" replaces whatever the plain tube's import has
    // set. No key is read for L2.
    TBauZwischenrohr::TDB30Import(importHandler);
    SetDurchm(importHandler.ReadDouble(u"D"_s));
    m_durchm2 = importHandler.ReadDouble(u"D2"_s);
    m_konusLaenge = importHandler.ReadDouble(u"Hk"_s);
    m_laenge1 = importHandler.ReadDouble(u"H1"_s);
}

// These names repeat the GetTypTitle texts of the items as separate literals; keep both in step.
QString TBauZwischenrohrLinkList::GetName() { return u"Zwischenrohr"_s; }
QString TBauZwischenrohrKonischLinkList::GetName() { return u"Zwischenrohr konisch"_s; }

// --- registration -----------------------------------------------------------------------------

namespace {
using ZwischenrohrProp = MemberBuilder<PropertyInfo>;

ZwischenrohrProp ZwischenrohrMass(ZwischenrohrProp p, int32_t sort, const char16_t* caption, const char16_t* shortCaption)
{
    return p.Attr<EditAttribute>(sort)
        .Attr<CategoryAttribute>(u"Maße", 0)
        .Attr<CaptionAttribute>(caption, shortCaption)
        .Attr<FormatAttribute>(u"0.00 mm");
}

// Includes the attributes of ZwischenrohrMass, so a property is wrapped in one of the two helpers,
// not in both. The condition describes the property and does not itself change a value.
ZwischenrohrProp ZwischenrohrPositiv(ZwischenrohrProp p, int32_t sort, const char16_t* caption, const char16_t* shortCaption)
{
    return ZwischenrohrMass(p, sort, caption, shortCaption)
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
}
} // namespace

NL_REGISTER_CLASS(TBauZwischenrohr, "TDB40.Bauteil.Rohr.Zwischenrohr") {}

NL_REGISTER_CLASS(TBauZwischenrohrKonisch, "TDB40.Bauteil.Rohr.Zwischenrohr")
{
    using C = TBauZwischenrohrKonisch;
    // Of the measures only D2, the cone length and L1 are registered as fields of this class; L2
    // is offered below as a property alone.
    c.Field(u"FDurchm2", &C::m_durchm2).IO();
    c.Field(u"FKonusLaenge", &C::m_konusLaenge).IO();
    c.Field(u"FLaenge1", &C::m_laenge1).IO();
    // The captions are worded for the conical tube: the length is named as the total and the
    // diameter as the first of two. The sort number 100 keeps the total length with the values of
    // the D1 end, 200 marks the D2 diameters and 300 the remaining measures.
    ZwischenrohrPositiv(c.Property(u"Laenge", &C::Laenge, &C::SetLaenge), 100, u"Gesamtlänge", u"L ges");
    ZwischenrohrPositiv(c.Property(u"Durchm", &C::GetDurchm, &C::SetDurchm), 100, u"Durchmesser1", u"Ø1");
    ZwischenrohrMass(c.Property(u"InnenDurchm", &C::GetInnenDurchm, &C::SetInnenDurchm), 100, u"Innendurchmesser 1",
                     u"Ø i1");
    ZwischenrohrPositiv(c.Property(u"Durchm2", &C::Durchm2, &C::SetDurchm2), 200, u"Durchmesser2", u"Ø2");
    ZwischenrohrPositiv(c.Property(u"InnenDurchm2", &C::InnenDurchm2, &C::SetInnenDurchm2), 200, u"Innendurchmesser 2",
                        u"Ø i2");
    ZwischenrohrPositiv(c.Property(u"Laenge1", &C::Laenge1, &C::SetLaenge1), 100, u"Länge 1", u"L1");
    ZwischenrohrPositiv(c.Property(u"Laenge2", &C::Laenge2, &C::SetLaenge2), 300, u"Länge 2", u"L2");
    ZwischenrohrPositiv(c.Property(u"Wandst", &C::Wandst, &C::SetWandst), 300, u"Wandstärke", u"s");
    ZwischenrohrPositiv(c.Property(u"KonusLaenge", &C::KonusLaenge, &C::SetKonusLaenge), 300, u"Konuslänge", u"Lk");
    // Registered by name only, with no setter and none of the edit, category or caption attributes
    // its neighbours carry.
    c.Property(u"DimensionLink", &C::DimLink);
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

NL_REGISTER_CLASS(TBauZwischenrohrLinkList, "TDB40.Bauteil.Rohr.Zwischenrohr") {}
NL_REGISTER_CLASS(TBauZwischenrohrKonischLinkList, "TDB40.Bauteil.Rohr.Zwischenrohr") {}

// Called for the effect of TypeOf; only the two list types are named, so a further list in this
// unit needs a line here.
void RegisterTypesOfTDB40BauteilRohrZwischenrohr()
{
    TypeOf<TBauZwischenrohrLinkList>();
    TypeOf<TBauZwischenrohrKonischLinkList>();
}

} // namespace tdb40

// Bundles the three instantiations that each list item type needs, so that none is forgotten for a
// new item. It is used outside the namespace, hence the full qualification, and is undefined again
// right after its last use.
#define TDB40_ZWISCHENROHR_LIST_INSTANCES(Item)                                                  \
    NL_INSTANTIATE_LINK_LIST(Item)                                                               \
    NL_INSTANTIATE_LINK_LIST_NODE(Item)                                                          \
    NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, Item)
TDB40_ZWISCHENROHR_LIST_INSTANCES(tdb40::TBauZwischenrohr)
TDB40_ZWISCHENROHR_LIST_INSTANCES(tdb40::TBauZwischenrohrKonisch)
#undef TDB40_ZWISCHENROHR_LIST_INSTANCES
