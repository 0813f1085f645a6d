/*
 * Computes and draws a hollow turned part made of two coaxial sections: a threaded one of length
 * Laenge2 and a body above it, whose bore widens conically to Durchm3 at the free end. KegelHoehe
 * turns the angle Fase into the height of that cone, and the volumes, the 3-D profile and the side
 * drawing build on it. The thread diameter comes from a linked dimension or from the stored value;
 * SetDurchm and DoChange keep the two from being in force together. The end of the code registers
 * fields and properties for the type system.
 */
#include "tdb40/bauteil/TDB40BauteilAnschweissnippel.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <cmath>
#include <memory>
#include <numbers>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

namespace {
bool NippelIsSideView(TNLSight sight)
{
    return sight == TNLSight::Front || sight == TNLSight::Behind || sight == TNLSight::Left || sight == TNLSight::Right;
}
} // namespace

// Fase is measured in degrees from the axis, so a smaller angle gives a longer cone. With Durchm3
// 30, inner diameter 20 and Fase 45 the height is 5 / tan 45° = 5; at 30° it is about 8.66.
double TBauAnschweissnippel::KegelHoehe() const
{
    // Without an angle there is no cone (the tangent would be 0).
    if (m_fase <= 0)
        return 0;
    return ((m_durchm3 - GetInnenDurchm()) / 2) / std::tan(m_fase * std::numbers::pi / 180);
}

// A linked dimension takes precedence over the stored diameter, so volumes, part and drawing
// follow the link.
double TBauAnschweissnippel::GetDurchm() const
{
    if (TGewindeDimension* dim = DimLink() ? DimLink()->TypedObject() : nullptr)
        return dim->Durchm();
    return TBauCustomGewindeRohr::GetDurchm();
}

void TBauAnschweissnippel::SetDurchm(double value)
{
    TBauCustomGewindeRohr::SetDurchm(value);
    // The link must go, or GetDurchm would keep returning the dimension's diameter instead of the
    // value just set.
    DimLink()->SetTypedObject(nullptr);
}

void TBauAnschweissnippel::DoChange()
{
    // Calls the base setter on purpose: the override would clear the very link that makes the
    // stored diameter obsolete.
    if (DimLink() && DimLink()->TypedObject())
        TBauCustomGewindeRohr::SetDurchm(0);
    TBauCustomGewindeRohr::DoChange();
}

QString TBauAnschweissnippel::GetMeasurementTitle() { return Format(u"%s x %.0f", {GewindeName(), m_laenge}); }

// Counts the bore over Laenge3 only, not over the threaded section. Up to and including 10° the
// cone is ignored and the bore taken as a plain cylinder.
double TBauAnschweissnippel::GetLichtesVolumen()
{
    const double di = GetInnenDurchm();
    const double l3 = Laenge3();
    if (m_fase <= 10)
        return CalcZylinderVolumen(di, l3);
    const double h = KegelHoehe();
    double v = CalcKegelstumpfVolumen(m_durchm3, di, h);
    // The straight remainder exists only when the cone is shorter than the section: Laenge3 30 and
    // cone height 5 leave a cylinder of 25.
    if (h < l3)
        v += CalcZylinderVolumen(di, l3 - h);
    return v;
}

double TBauAnschweissnippel::GetMaterialVolumen()
{
    const double di = GetInnenDurchm();
    const double h = KegelHoehe();
    // Both outer cylinders minus the bore, here over the whole length. With Laenge 50, Laenge2 20
    // and cone height 5, the body counts 30, the thread 20, the cone 5 and the straight bore 45.
    return CalcZylinderVolumen(m_durchm1, m_laenge - m_laenge2) + CalcZylinderVolumen(GetDurchm(), m_laenge2)
        - CalcKegelstumpfVolumen(m_durchm3, di, h) - CalcZylinderVolumen(di, m_laenge - h);
}

// Lateral surface of the body only, without threaded section and end faces: Durchm1 40 over 50 -
// 20 gives about 3770 mm².
double TBauAnschweissnippel::GetAussenFlaeche() { return m_durchm1 * std::numbers::pi * (m_laenge - m_laenge2); }

// Ignores the size, since the length is part of the master data. The caller receives a parentless
// part.
TOCC_Node* TBauAnschweissnippel::CreatePart(double)
{
    const double ro = GetDurchm() / 2, ri = GetInnenDurchm() / 2;
    const double l2 = m_laenge2, l3 = Laenge3();
    const double a = m_fase > 0 ? l3 - KegelHoehe() : l3;
    auto* part = new TOCC_RevolPart(nullptr, ShortName());
    // Half section with the radius in x and the axis in y; the shoulder between thread and body
    // lies at y = 0. The last point repeats the first to close the outline. Without an angle, a
    // equals l3 and the cone edge falls into the end face.
    const double wire[][2] = {
        {ri, -l2}, {ro, -l2}, {ro, 0}, {m_durchm1 / 2, 0}, {m_durchm1 / 2, l3}, {m_durchm3 / 2, l3}, {ri, a}, {ri, -l2},
    };
    for (const auto& p : wire)
        part->AddWirePoint(p[0], p[1], 0);
    part->SetRotA(90);
    return part;
}

TNLGraphicGroup* TBauAnschweissnippel::GetGraphic(TNLSight ADirection, double, int32_t ABrushID)
{
    // Held by the unique_ptr until release hands it to the caller, so an exception on the way
    // frees the group.
    auto group = std::make_unique<TNLGraphicGroup>();
    TNLGraphicGroup* body = group->AddGroup();
    body->SetBrushID(GetMaterialBrushID());
    TNLGraphicGroup* bore = group->AddGroup();
    bore->SetBrushID(ABrushID);
    const bool side = NippelIsSideView(ADirection);
    const double r = GetDurchm() / 2, ri = GetInnenDurchm() / 2, r1 = m_durchm1 / 2, r3 = m_durchm3 / 2;
    const double l = m_laenge, l2 = m_laenge2;
    if (side) {
        // Height at which the bore starts to widen, counted from the thread's lower end: length 50
        // and cone height 5 give 45.
        const double e = m_fase > 0 ? l - KegelHoehe() : l;
        body->AddPolygon({TNLPoint2d(0, 0), TNLPoint2d(r, 0), TNLPoint2d(r, l2), TNLPoint2d(r1, l2), TNLPoint2d(r1, l),
                          TNLPoint2d(-r1, l), TNLPoint2d(-r1, l2), TNLPoint2d(-r, l2), TNLPoint2d(-r, 0), TNLPoint2d(0, 0)});
        bore->AddPolygon({TNLPoint2d(0, 0), TNLPoint2d(ri, 0), TNLPoint2d(ri, e), TNLPoint2d(r3, l), TNLPoint2d(-r3, l),
                          TNLPoint2d(-ri, e), TNLPoint2d(-ri, 0), TNLPoint2d(0, 0)});
    }
    if (TGewindeDimension* dim = DimLink()->TypedObject()) {
        TNLGraphicGroup* gewinde = dim->GetGraphicAussen(ADirection, l2);
        // Cancels the closing shift by -l2, so the thread graphic ends up where GetGraphicAussen
        // placed it.
        if (side)
            gewinde->Move(0, l2);
        group->Add(gewinde);
    }
    // The threaded section below the origin, the body above it.
    if (side)
        group->Move(0, -l2);
    return group.release();
}

// --- registration -----------------------------------------------------------------------------

namespace {
using NippelProp = MemberBuilder<PropertyInfo>;

NippelProp NippelMass(NippelProp p, int32_t sort, const char16_t* caption, const char16_t* shortCaption,
                      const char16_t* format)
{
    return p.Attr<EditAttribute>(sort).Attr<CategoryAttribute>(u"Maße", 0).Attr<CaptionAttribute>(caption, shortCaption)
        .Attr<FormatAttribute>(format);
}

NippelProp NippelBerechnet(NippelProp p, const char16_t* caption, const char16_t* format)
{
    return p.Attr<EditAttribute>(0).Attr<CategoryAttribute>(u"Berechnet", 1).Attr<CaptionAttribute>(caption, u"")
        .Attr<FormatAttribute>(format);
}
} // namespace

NL_REGISTER_CLASS(TBauAnschweissnippel, "TDB40.Bauteil.Rohr.Anschweissnippel")
{
    using C = TBauAnschweissnippel;
    // The five measures are marked for IO; Laenge3, the volumes and the surface are derived and
    // registered with a getter only.
    c.Field(u"FLaenge", &C::m_laenge).IO();
    c.Field(u"FLaenge2", &C::m_laenge2).IO();
    c.Field(u"FDurchm1", &C::m_durchm1).IO();
    c.Field(u"FDurchm3", &C::m_durchm3).IO();
    c.Field(u"FFase", &C::m_fase).IO();
    c.Property(u"DimensionLink", &C::DimLink)
        .Attr<EditAttribute>(100)
        .Attr<CategoryAttribute>(u"Maße", 0)
        .Attr<CaptionAttribute>(u"Dimension 2", u"Dim 2");
    // Writing goes through SetDurchm and therefore drops a linked dimension.
    NippelMass(c.Property(u"Durchm", &C::GetDurchm, &C::SetDurchm), 200, u"Durchmesser 2", u"Ø2", u"0.00 mm");
    NippelMass(c.Property(u"Wandst", &C::Wandst, &C::SetWandst), 200, u"Wandstärke", u"s", u"0.00 mm");
    NippelMass(c.Property(u"InnenDurchm", &C::GetInnenDurchm, &C::SetInnenDurchm), 200, u"Innendurchmesser", u"Ø i",
               u"0.00 mm");
    NippelMass(c.Property(u"Durchm1", &C::Durchm1, &C::SetDurchm1), 200, u"Durchmesser 1", u"Ø1", u"0.00 mm");
    NippelMass(c.Property(u"Durchm3", &C::Durchm3, &C::SetDurchm3), 200, u"Durchmesser 3", u"Ø3", u"0.00 mm");
    NippelMass(c.Property(u"Fase", &C::Fase, &C::SetFase), 200, u"Fase", u"f", u"0°");
    NippelMass(c.Property(u"Laenge", &C::Laenge, &C::SetLaenge), 200, u"Länge ges", u"Lges", u"0.00 mm");
    NippelMass(c.Property(u"Laenge2", &C::Laenge2, &C::SetLaenge2), 200, u"Länge 2", u"L2", u"0.00 mm");
    c.Property(u"Laenge3", &C::Laenge3);
    NippelBerechnet(c.Property(u"LichtesVolumen", &C::LichtesVolumen), u"Lichtes Volumen", u"0. mm³");
    NippelBerechnet(c.Property(u"MaterialVolumen", &C::MaterialVolumen), u"Material Volumen", u"0. mm³");
    NippelBerechnet(c.Property(u"AussenFlaeche", &C::AussenFlaeche), u"Außen Fläche", u"0. mm²");
}

NL_REGISTER_CLASS(TBauAnschweissnippelLinkList, "TDB40.Bauteil.Rohr.Anschweissnippel") {}

void RegisterTypesOfTDB40BauteilAnschweissnippel()
{
    TypeOf<TBauAnschweissnippelLink>();
    TypeOf<TBauAnschweissnippelLinkList>();
}

} // namespace tdb40

// Stands outside tdb40 with qualified names, because an explicit instantiation must appear in a
// namespace enclosing its template, and the link template belongs to nlib.
NL_INSTANTIATE_LINK(tdb40::TBauAnschweissnippel)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauAnschweissnippel)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauAnschweissnippel)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauAnschweissnippel)
