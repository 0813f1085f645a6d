/*
 * Models the collars a loose flange presses against: a flared tube end and a plain welded-on style
 * ring, both built on a common base that holds the tube dimension link and the set of nominal
 * pressures served. Imported values pass from the concrete collar to the base and from there to
 * the general component. The flare takes its tube diameter either from the linked dimension or
 * from its own stored value, and its volumes, surface and drawing all go through that one getter.
 * Side views build the right half of the wall in a plane with the axis at x = 0 and mirror it.
 */
#include "tdb40/bauteil/TDB40BauteilFlanschLosFlanschAnschluss.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/geom2d/TNArea2d.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilAttr.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"
#include "tdb40/bauteil/TDB40BauteilFlansch.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <memory>
#include <numbers>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

using std::numbers::pi;

// --- TBauLosflanschAnschluss ------------------------------------------------------------------

TBauLosflanschAnschluss::TBauLosflanschAnschluss(TNLCustomNode* parent)
    : TTDBBauteil(parent), m_dimLink(new TRohrDimensionLink(this))
{
}

TBauLosflanschAnschluss::~TBauLosflanschAnschluss() = default;

QString TBauLosflanschAnschluss::GetDimName()
{
    TRohrDimension* dim = m_dimLink->TypedObject();
    return dim ? dim->GetName() : u"DN ?"_s;
}

// Without a linked dimension the result is 0, which also is what the loose flange's filter then
// compares with its own value.
int32_t TBauLosflanschAnschluss::GetDimWert()
{
    TRohrDimension* dim = m_dimLink->TypedObject();
    return dim ? dim->Wert() : 0;
}

void TBauLosflanschAnschluss::ValueImport(const QString& name, const QString& value)
{
    static constexpr struct {
        const char16_t* Name;
        TNenndruckTyp Typ;
    } kPN[] = {{u"PN06", TNenndruckTyp::pn06},
               {u"PN10", TNenndruckTyp::pn10},
               {u"PN16", TNenndruckTyp::pn16},
               {u"PN25", TNenndruckTyp::pn25},
               {u"PN40", TNenndruckTyp::pn40}};
    // The dimension arrives by name and is stored as a link. If the lookup fails, the present link
    // stays as it was, and the name still counts as handled.
    if (name == u"DimName") {
        TRohrDimension* dim = nullptr;
        if (FindRohrDimByName(*this, value, dim))
            m_dimLink->SetTypedObject(dim);
        return;
    }
    for (const auto& pn : kPN) {
        if (name == pn.Name) {
            // Each pressure comes as its own name and changes just its own member of the set.
            // "PN16" with "Ja" adds pn16; any other text, "ja" included, removes it.
            if (value == u"Ja")
                m_nenndruecke.Include(pn.Typ);
            else
                m_nenndruecke.Exclude(pn.Typ);
            return;
        }
    }
    TTDBBauteil::ValueImport(name, value);
}

// --- TBauBoerdel ------------------------------------------------------------------------------

namespace {
// Bridges the geometry library's points to those the graphic groups take. Order is kept, and an
// empty polyline gives an empty vector.
std::vector<TNLPoint2d> PointsOf(const TNPolyline2d& polyline)
{
    std::vector<TNLPoint2d> points;
    points.reserve(size_t(polyline.GetCount()));
    for (int i = 0; i < polyline.GetCount(); ++i) {
        const TNPoint2d p = polyline.GetPoint(i);
        points.emplace_back(p.X, p.Y);
    }
    return points;
}
} // namespace

QString TBauBoerdel::GetTypTitle() { return u"Bördel"_s; }

// The height is rounded to whole units. A flare with its own diameter has no dimension, so a
// height of 34.6 reads "DN ? x 35".
QString TBauBoerdel::GetMeasurementTitle() { return Format(u"%s x %.0f", {GetDimName(), m_hoehe}); }

// A linked dimension takes precedence over the stored diameter. Calculations must use this getter,
// since the stored value is reset to 0 while a link exists.
double TBauBoerdel::GetRohrDurchm()
{
    TRohrDimension* dim = DimensionLink()->TypedObject();
    return dim ? dim->Durchm() : m_rohrDurchm;
}

void TBauBoerdel::SetRohrDurchm(double v)
{
    // Setting an own diameter must also drop the link, or the getter would go on returning the
    // dimension's diameter.
    m_rohrDurchm = v;
    DimensionLink()->SetTypedObject(nullptr);
}

void TBauBoerdel::DoChange()
{
    // Clears the stored diameter once a dimension is linked, so that no outdated value is kept
    // beside it. Removing the link later leaves 0 until a diameter is set.
    if (DimensionLink()->TypedObject())
        m_rohrDurchm = 0;
    TBauLosflanschAnschluss::DoChange();
}

double TBauBoerdel::GetLichtesVolumen()
{
    // The bore is the tube diameter less two walls, taken over the full height; the widening at
    // the bend is not counted.
    return CalcZylinderVolumen(GetRohrDurchm() - 2 * m_rohrWandst, m_hoehe);
}

double TBauBoerdel::GetMaterialVolumen()
{
    // Flare disc plus the tube below it, both taken as solid, less the bore. Flare 100 x 3, tube
    // 60 x 2 and height 30 give pi/4 * (30000 + 97200 - 94080), about 26012. The tube part is
    // shortened by the flare's thickness so that the disc is not counted twice.
    return CalcZylinderVolumen(m_boerdelDurchm, m_boerdelWandst)
        + CalcZylinderVolumen(GetRohrDurchm(), m_hoehe - m_boerdelWandst) - GetLichtesVolumen();
}

double TBauBoerdel::GetAussenFlaeche()
{
    const double d = GetRohrDurchm();
    const auto kreis = [](double x) { return pi * (x / 2) * (x / 2); };
    // Adds the flare's rim, its underside outside the tube and the tube's outer wall; the upper
    // face and the bore are left out. With flare 100 x 3, tube 60 and height 30 this is 300 pi +
    // 1600 pi + 1620 pi, about 11058.
    return pi * m_boerdelDurchm * m_boerdelWandst + kreis(m_boerdelDurchm) - kreis(d)
        + pi * d * (m_hoehe - m_boerdelWandst);
}

namespace {
/// A bend of radius ar to the point, or the plain corner for no radius (a flare of no bend is
/// square-edged, and an arc of radius 0 is no arc).
void AddBend(TNArea2d& area, double ax, double ay, double ar, TNRotDir arotDir)
{
    if (ar > 0)
        area.AddAbs(ax, ay, ar, arotDir);
    else
        area.AddAbs(ax, ay);
}
} // namespace

TNLGraphicGroup* TBauBoerdel::GetGraphic(TNLSight ADirection, double, int32_t ABrushID)
{
    TNLGraphicGroup* material = nullptr;
    TNLGraphicGroup* medium = nullptr;
    // Owned here until the end, so that an exception while the outlines are built does not leak
    // the group.
    std::unique_ptr<TNLGraphicGroup> group(NewBauteilGraphic(GetMaterialBrushID(), ABrushID, material, medium));
    const double r = GetRohrDurchm() / 2;
    const double rB = m_boerdelDurchm / 2;
    const double sb = m_boerdelWandst;
    const double sr = m_rohrWandst;
    const double H = m_hoehe;
    const double R = m_radius;
    switch (ADirection) {
    case TNLSight::Above:
    case TNLSight::Under:
        material->AddPolygon(CirclePoints(0, 0, rB));
        // The tube's outer circle shows only from below; from above the flare's face covers it.
        if (ADirection == TNLSight::Under)
            material->AddPolyline(CirclePoints(0, 0, r));
        medium->AddPolygon(CirclePoints(0, 0, r - sr));
        break;
    case TNLSight::Front:
    case TNLSight::Behind:
    case TNLSight::Left:
    case TNLSight::Right: {
        // Right half of the wall: up the outside, round the flare, down the inside. Tube 60 x 2,
        // flare 100 x 3, radius 4 and height 30 give (30,0), (30,23), a bend to (34,27), then
        // (50,27), (50,30), (34,30), a bend to (28,24) and (28,0).
        TNArea2d wand;
        wand.AddAbs(r, 0);
        wand.AddAbs(r, H - R - sb);
        AddBend(wand, r + R, H - sb, R, TNRotDir::CW);
        wand.AddAbs(rB, H - sb);
        wand.AddAbs(rB, H);
        wand.AddAbs(r + R, H);
        // The inner bend is wider by the tube wall, here 4 + 2 = 6, and turns the other way
        // because the outline now runs downwards.
        AddBend(wand, r - sr, H - R - sr, R + sr, TNRotDir::CCW);
        wand.AddAbs(r - sr, 0);
        // The polygons take points only, so the arcs are turned into short straight pieces first.
        // The bore uses the same angle, so both approximate their common edge alike.
        const std::vector<TNLPoint2d> half = PointsOf(wand.GetPolyline(TNDeg(5)));
        material->AddPolygon(half);
        material->AddPolygon(MirrorX(half));
        // The bore follows the wall's inner edge upwards, hence the opposite turn to the wall's
        // bend, and opens to r + R at the top. Its left side is written out with negated x values
        // instead of being mirrored.
        TNArea2d bohrung;
        bohrung.AddAbs(r - sr, 0);
        bohrung.AddAbs(r - sr, H - R - sr);
        AddBend(bohrung, r + R, H, R + sr, TNRotDir::CW);
        bohrung.AddAbs(-(r + R), H);
        AddBend(bohrung, -(r - sr), H - R - sr, R + sr, TNRotDir::CW);
        bohrung.AddAbs(-(r - sr), 0);
        bohrung.AddAbs(r - sr, 0);
        medium->AddPolygon(PointsOf(bohrung.GetPolyline(TNDeg(5))));
        break;
    }
    case TNLSight::None:
        break;
    }
    return group.release();
}

// --- TBauGlatterBund --------------------------------------------------------------------------

QString TBauGlatterBund::GetTypTitle() { return u"Glatter Bund"_s; }

QString TBauGlatterBund::GetMeasurementTitle() { return Format(u"%s x %.0f", {GetDimName(), m_dicke}); }

void TBauGlatterBund::ValueImport(const QString& name, const QString& value)
{
    // The collar's own sizes are taken here; dimension and pressure names must reach the base,
    // which resolves them.
    if (name == u"DurchmAussen")
        m_durchm = StrToFloat(value);
    else if (name == u"DurchmInnen")
        m_durchmInnen = StrToFloat(value);
    else if (name == u"Dicke")
        m_dicke = StrToFloat(value);
    else if (name == u"RohrOffset")
        m_rohrOffset = StrToFloat(value);
    else
        TBauLosflanschAnschluss::ValueImport(name, value);
}

TNLGraphicGroup* TBauGlatterBund::GetGraphic(TNLSight ADirection, double, int32_t ABrushID)
{
    TNLGraphicGroup* material = nullptr;
    TNLGraphicGroup* medium = nullptr;
    TNLGraphicGroup* group = NewBauteilGraphic(GetMaterialBrushID(), ABrushID, material, medium);
    const double ra = m_durchm / 2;
    const double ri = m_durchmInnen / 2;
    const double ro = m_rohrOffset;
    const double s = m_dicke;
    switch (ADirection) {
    case TNLSight::Above:
    case TNLSight::Under:
        material->AddPolygon(CirclePoints(0, 0, ra));
        medium->AddPolygon(CirclePoints(0, 0, ri));
        break;
    case TNLSight::Front:
    case TNLSight::Behind:
    case TNLSight::Left:
    case TNLSight::Right: {
        // The tube offset is the height of the ring's upper face, and the thickness is measured
        // down from it. Diameters 100 and 61, thickness 12 and offset 30 give a ring from x 30.5
        // to 50 and y 18 to 30, while the bore runs from 0 to 30.
        const std::vector<TNLPoint2d> ring{{ri, ro - s}, {ra, ro - s}, {ra, ro}, {ri, ro}, {ri, ro - s}};
        material->AddPolygon(ring);
        material->AddPolygon(MirrorX(ring));
        medium->AddPolygon(RectanglePoints(-ri, 0, ri, ro));
        break;
    }
    case TNLSight::None:
        break;
    }
    return group;
}

// --- registration -----------------------------------------------------------------------------

namespace {
using Prop = MemberBuilder<PropertyInfo>;

using detail::Mass;

// Common settings for the collars' lengths: two decimals in mm, and an error for 0 or less. That
// includes the flare's radius, although AddBend can draw a radius of 0.
Prop Laenge(Prop p, const char16_t* caption, const char16_t* shortCaption)
{
    return Mass(p, 200, caption, shortCaption)
        .Attr<FormatAttribute>(u"0.00 mm")
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
}

using detail::Berechnet;
} // namespace

NL_REGISTER_CLASS(TBauLosflanschAnschluss, "TDB40.Bauteil.Flansch.LosFlanschAnschluss")
{
    using C = TBauLosflanschAnschluss;
    c.Field(u"FDimLink", &C::m_dimLink).IO();
    c.Field(u"FNenndruecke", &C::m_nenndruecke).IO();
    Mass(c.Property(u"DimensionLink", &C::DimensionLink), 100, u"Dimension", u"Dim")
        .Attr<FormatAttribute>(u"0.00 mm")
        .Attr<ConditionAttribute>(TNLCondition::NotEmpty, TNLConditionState::Error);
    Mass(c.Property(u"Nenndruecke", &C::Nenndruecke, &C::SetNenndruecke), 100, u"Nenndrücke", u"PN");
    // These three have a getter only, so they can be read through the type information but not
    // set.
    c.Property(u"LosflanschOffset", &C::LosflanschOffset);
    c.Property(u"DimName", &C::DimName);
    c.Property(u"DimWert", &C::DimWert);
}

NL_REGISTER_CLASS(TBauBoerdel, "TDB40.Bauteil.Boerdel")
{
    using C = TBauBoerdel;
    c.Field(u"FBoerdelDurchm", &C::m_boerdelDurchm).IO();
    c.Field(u"FRohrDurchm", &C::m_rohrDurchm).IO();
    c.Field(u"FBoerdelWandst", &C::m_boerdelWandst).IO();
    c.Field(u"FRohrWandst", &C::m_rohrWandst).IO();
    c.Field(u"FHoehe", &C::m_hoehe).IO();
    c.Field(u"FRadius", &C::m_radius).IO();
    // Writing this property goes through the setter and therefore drops the dimension link.
    Laenge(c.Property(u"RohrDurchm", &C::RohrDurchm, &C::SetRohrDurchm), u"Rohrurchmesser", u"Ø R");
    Laenge(c.Property(u"RohrWandst", &C::RohrWandst, &C::SetRohrWandst), u"Rohrwandstärke", u"sr");
    Laenge(c.Property(u"BoerdelDurchm", &C::BoerdelDurchm, &C::SetBoerdelDurchm), u"Bördeldurchmesser", u"Ø B");
    Laenge(c.Property(u"BoerdelWandst", &C::BoerdelWandst, &C::SetBoerdelWandst), u"Bördelwandstärke", u"sb");
    Laenge(c.Property(u"Hoehe", &C::Hoehe, &C::SetHoehe), u"Höhe", u"H");
    Laenge(c.Property(u"Radius", &C::Radius, &C::SetRadius), u"Radius", u"R");
    // Volumes and surface have neither a setter nor a stored field; they follow from the lengths
    // above.
    Berechnet(c.Property(u"LichtesVolumen", &C::LichtesVolumen), u"Lichtes Volumen", u"0. mm³");
    Berechnet(c.Property(u"MaterialVolumen", &C::MaterialVolumen), u"Material Volumen", u"0. mm³");
    Berechnet(c.Property(u"AussenFlaeche", &C::AussenFlaeche), u"Außen Fläche", u"0. mm²");
}

NL_REGISTER_CLASS(TBauGlatterBund, "TDB40.Bauteil.GlatterBund")
{
    using C = TBauGlatterBund;
    c.Field(u"FDurchm", &C::m_durchm).IO();
    c.Field(u"FDurchmInnen", &C::m_durchmInnen).IO();
    c.Field(u"FDicke", &C::m_dicke).IO();
    c.Field(u"FRohrOffset", &C::m_rohrOffset).IO();
    Laenge(c.Property(u"Durchm", &C::Durchm, &C::SetDurchm), u"Außendurchmesser", u"Øa");
    Laenge(c.Property(u"DurchmInnen", &C::DurchmInnen, &C::SetDurchmInnen), u"Innendurchmesser", u"Øi");
    Laenge(c.Property(u"Dicke", &C::Dicke, &C::SetDicke), u"Dicke", u"s");
    Laenge(c.Property(u"RohrOffset", &C::RohrOffset, &C::SetRohrOffset), u"Rohr Offset", u"RO");
}

// The list types add no fields or properties of their own, hence the empty bodies.
NL_REGISTER_CLASS(TBauBoerdelLinkList, "TDB40.Bauteil.Boerdel") {}
NL_REGISTER_CLASS(TBauGlatterBundLinkList, "TDB40.Bauteil.GlatterBund") {}

void RegisterTypesOfTDB40BauteilFlanschLosFlanschAnschluss()
{
    TypeOf<TBauLosflanschAnschluss>();
    TypeOf<TBauBoerdel>();
    TypeOf<TBauGlatterBund>();
    TypeOf<TBauLosflanschAnschlussLink>();
    TypeOf<TBauBoerdelLinkList>();
    TypeOf<TBauGlatterBundLinkList>();
}

} // namespace tdb40

// Stands after the end of the namespace, hence the qualified names. The common base gets a link,
// as a flange may point to either kind of collar, while the lists are made per concrete kind.
NL_INSTANTIATE_LINK(tdb40::TBauLosflanschAnschluss)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauBoerdel)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauBoerdel)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauBoerdel)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauGlatterBund)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauGlatterBund)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauGlatterBund)
