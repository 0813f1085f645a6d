/*
 * Computes the cross-sections, names, 3D parts and drawings of rectangular tube and angle steel.
 * Both classes take width and wall thickness from the common profile base and add height plus one
 * value of their own: the inner corner radius for the tube, a fixed length for the angle.
 * TDB30Import lets the base read first and then adds these values; the area, title, CreatePart and
 * GetGraphic methods derive their results from them on each call, with nothing cached. The end of
 * the file registers the types and instantiates the templates they need.
 */
#include "tdb40/bauteil/TDB40BauteilVierkantrohr.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TLProfilePart.h"
#include "nlib/occ/TSquareTubePart.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilCUProfil.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <cmath>
#include <memory>
#include <numbers>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

namespace {

// Four corners of 1 - pi/4 each: the area between a unit square and its inscribed quarter
// circles.
constexpr double kVierkantrohrVierEcken = 0.8584073464102068;

// Takes two opposite corners. The angle steel also passes negative values for the second one to
// draw to the other side of an axis.
void VierkantrohrRect(TNLGraphicGroup* g, double x1, double y1, double x2, double y2)
{
    g->AddPolygon(RectanglePoints(x1, y1, x2, y2));
}

} // namespace

// --- TBauVierkantrohr -------------------------------------------------------------------------

QString TBauVierkantrohr::GetTypTitle()
{
    // The tolerance keeps rounding noise in width or height from turning a square tube into a
    // rectangular one.
    return std::fabs(Breite() - Hoehe()) < 1e-5 ? u"Vierkantrohr"_s : u"Rechteckrohr"_s;
}

QString TBauVierkantrohr::GetMeasurementTitle()
{
    // Sides are rounded to whole numbers, the wall keeps two decimals: 60, 40 and 2.9 give "60 x
    // 40 x 2.90".
    return Format(u"%.0f x %.0f x %.2f", {Breite(), Hoehe(), Wandst()});
}

double TBauVierkantrohr::GetLichterQuerschnitt()
{
    const double B = Breite(), H = Hoehe(), s = Wandst();
    // Inner rectangle less what its four rounded corners cut off. With B = H = 100, s = 5 and R =
    // 5 this is 90 * 90 - 25 * 0.8584 = 8078.54.
    return (B - 2 * s) * (H - 2 * s) - m_radius * m_radius * kVierkantrohrVierEcken;
}

double TBauVierkantrohr::GetMaterialQuerschnitt()
{
    using std::numbers::pi;
    const double B = Breite(), H = Hoehe(), s = Wandst(), R = m_radius;
    // Wall thickness times the length of the wall's centre line: four straight runs plus a full
    // circle of radius R + s / 2. With B = H = 100, s = 5 and R = 5 that is 5 * (320 + 47.12) =
    // 1835.62, exactly the outer area less the clear one. The straight runs presume that R + s is
    // at most half of each side.
    return s * (2 * (B - 2 * (R + s)) + 2 * (H - 2 * (R + s)) + 2 * pi * (R + s / 2));
}

double TBauVierkantrohr::GetAussenUmfang()
{
    using std::numbers::pi;
    const double B = Breite(), H = Hoehe(), s = Wandst(), R = m_radius;
    // Same straight runs as in the material section, but the corners are taken at the outer radius
    // R + s: 320 + 62.83 = 382.83 for the 100 x 100 x 5 tube with R = 5.
    return 2 * (B - 2 * (R + s)) + 2 * (H - 2 * (R + s)) + 2 * pi * (R + s);
}

TOCC_Node* TBauVierkantrohr::CreatePart(double ASize)
{
    auto* part = new TSquareTubePart(nullptr, ShortName());
    part->SetLength(ASize);
    part->SetHeight(Hoehe());
    part->SetWidth(Breite());
    part->SetWallThickness(Wandst());
    // The part wants the outer radius while the profile stores the inner one, so the wall is
    // added: 5 + 5 = 10. Passing m_radius alone would make the corners too tight.
    part->SetOuterRadius(Wandst() + m_radius);
    return part;
}

void TBauVierkantrohr::TDB30Import(TTDB30ImportHandler& importHandler)
{
    // The base reads the shared values first; height and radius are set afterwards, so what is
    // read here is what stays.
    TBauCustomProfil::TDB30Import(importHandler);
    SetHoehe(importHandler.ReadDouble(u"H"_s));
    m_radius = importHandler.ReadDouble(u"R"_s);
}

TNLGraphicGroup* TBauVierkantrohr::GetGraphic(TNLSight ADirection, double ASize, int32_t ABrushID)
{
    TNLGraphicGroup* M = nullptr;
    TNLGraphicGroup* F = nullptr;
    // M and F are filled in by this call and drawn into below without a further check. The
    // unique_ptr keeps the whole group from leaking if drawing throws.
    std::unique_ptr<TNLGraphicGroup> group(NewProfilGraphic(GetMaterialBrushID(), ABrushID, M, F));
    const double L = ASize, B = Breite(), H = Hoehe(), s = Wandst();
    switch (ADirection) {
    case TNLSight::Above:
    case TNLSight::Under:
        // Seen from above or below the tube is a plain L x B rectangle; Under flips it to the
        // negative y side.
        VierkantrohrRect(M, 0, 0, L, B);
        if (ADirection == TNLSight::Under)
            group->Scale(1, -1);
        break;
    case TNLSight::Front:
    case TNLSight::Behind:
        // The clear interior goes into F and the two cut walls into M. With H = 100 and s = 5 the
        // interior spans 5 to 95, the walls 0 to 5 and 95 to 100.
        VierkantrohrRect(F, 0, s, L, H - s);
        VierkantrohrRect(M, 0, 0, L, s);
        VierkantrohrRect(M, 0, H - s, L, H);
        if (ADirection == TNLSight::Behind)
            group->Scale(-1, 1);
        break;
    case TNLSight::Left:
    case TNLSight::Right: {
        // Inner and outer arcs share their centres, r away from the outer edges, so the wall stays
        // s thick around the corners as well.
        const double R = m_radius, r = R + s;
        TNLGraphic outer;
        // The outline starts on the bottom edge and runs through the corners at 270, 0, 90 and 180
        // degrees; the single points between the arcs end the straight sides. The last arc ends at
        // (r, 0), where the outline began.
        outer.Add({TNLPoint2d(r, 0), TNLPoint2d(B - r, 0)});
        outer.AddCircle(B - r, r, r, 270, 0);
        outer.Add(B, H - r);
        outer.AddCircle(B - r, H - r, r, 0, 90);
        outer.Add(r, H);
        outer.AddCircle(r, H - r, r, 90, 180);
        outer.Add(0, r);
        outer.AddCircle(r, r, r, 180, 270);
        TNLGraphic inner;
        // Same run as the outer outline, with the straight sides moved inwards by s and the arcs
        // using R.
        inner.Add({TNLPoint2d(r, s), TNLPoint2d(B - r, s)});
        inner.AddCircle(B - r, r, R, 270, 0);
        inner.Add(B - s, H - r);
        inner.AddCircle(B - r, H - r, R, 0, 90);
        inner.Add(r, H - s);
        inner.AddCircle(r, H - r, R, 90, 180);
        inner.Add(s, r);
        inner.AddCircle(r, r, R, 180, 270);
        // The ring twice: once in the inherited styles, once in pen 2 over it.
        for (int32_t pen : {-1, 2}) {
            // A pen of -1 is only a marker for leaving the pen unset, so that the group inherits
            // it.
            TNLGraphicGroup* ring = M->AddGroup();
            if (pen >= 0)
                ring->SetPenID(pen);
            TNLPolygon* polygon = ring->AddPolygon();
            // Both outlines go into one polygon so that together they form the ring; two separate
            // polygons would be two full areas.
            polygon->Add(outer.PointList());
            polygon->Add(inner.PointList());
        }
        // This test applies to the cross-section alone; Front and Behind draw into F whatever the
        // brush.
        if (ABrushID != 10)
            F->AddPolygon(inner.PointList());
        // The section is symmetric, so the mirroring changes its position, from 0 to B into -B to
        // 0, but not its shape.
        if (ADirection == TNLSight::Left)
            group->Scale(-1, 1);
        break;
    }
    // Still returns a group, one without any shape added here.
    case TNLSight::None: break;
    }
    // Ownership passes to the caller.
    return group.release();
}

// --- TBauWinkelstahl --------------------------------------------------------------------------

QString TBauWinkelstahl::GetTypTitle() { return u"Winkelstahl"_s; }

QString TBauWinkelstahl::GetMeasurementTitle()
{
    // A length of practically zero means that the piece has no length of its own, so it is left
    // out: "50 x 50 x 5.00", but "50 x 50 x 5.00 x 300" for a length of 300.
    if (m_laenge > 1e-4)
        return Format(u"%.0f x %.0f x %.2f x %.0f", {Breite(), Hoehe(), Wandst(), m_laenge});
    return Format(u"%.0f x %.0f x %.2f", {Breite(), Hoehe(), Wandst()});
}

// The legs share a corner of s x s, which is subtracted once: 5 * (50 + 50 - 5) = 475.
double TBauWinkelstahl::GetMaterialQuerschnitt() { return Wandst() * (Breite() + Hoehe() - Wandst()); }

// The notch of an L does not change its perimeter, so it equals that of the enclosing rectangle
// and does not depend on s.
double TBauWinkelstahl::GetAussenUmfang() { return 2 * (Breite() + Hoehe()); }

TOCC_Node* TBauWinkelstahl::CreatePart(double ASize)
{
    auto* part = new TLProfilePart(nullptr, ShortName());
    // The length comes from the caller; m_laenge is not consulted, even when it is set.
    part->SetPrismLength(ASize);
    part->SetHeight(Hoehe());
    part->SetWidth(Breite());
    part->SetWallThickness(Wandst());
    return part;
}

void TBauWinkelstahl::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TBauCustomProfil::TDB30Import(importHandler);
    SetHoehe(importHandler.ReadDouble(u"H"_s));
    m_laenge = importHandler.ReadDouble(u"L"_s);
}

TNLGraphicGroup* TBauWinkelstahl::GetGraphic(TNLSight ADirection, double ASize, int32_t)
{
    auto group = std::make_unique<TNLGraphicGroup>();
    group->SetBrushID(GetMaterialBrushID());
    const double L = ASize, B = Breite(), H = Hoehe(), s = Wandst();
    switch (ADirection) {
    case TNLSight::Above:
        VierkantrohrRect(group.get(), 0, 0, L, -B);
        // This line is the inner face of the upright leg, seen s away from the back edge. From
        // below the flat leg covers it, so Under has no such line.
        group->AddPolyline({TNLPoint2d(0, -s), TNLPoint2d(L, -s)});
        break;
    case TNLSight::Under: VierkantrohrRect(group.get(), 0, 0, L, B); break;
    case TNLSight::Front:
        VierkantrohrRect(group.get(), 0, 0, L, H);
        // Marks the top face of the flat leg; from behind the upright leg hides it.
        group->AddPolyline({TNLPoint2d(0, s), TNLPoint2d(L, s)});
        break;
    case TNLSight::Behind: VierkantrohrRect(group.get(), 0, 0, -L, H); break;
    case TNLSight::Left:
    case TNLSight::Right:
        // The six corners of the L, with the first repeated to close the outline.
        group->AddPolygon({TNLPoint2d(0, 0), TNLPoint2d(B, 0), TNLPoint2d(B, s), TNLPoint2d(s, s), TNLPoint2d(s, H),
                           TNLPoint2d(0, H), TNLPoint2d(0, 0)});
        // Here Right is the mirrored view, while the tube mirrors Left. The L is not symmetric, so
        // swapping the two would show the legs on the wrong side.
        if (ADirection == TNLSight::Right)
            group->Scale(-1, 1);
        break;
    case TNLSight::None: break;
    }
    return group.release();
}

// --- registration -----------------------------------------------------------------------------

NL_REGISTER_CLASS(TBauVierkantrohr, "TDB40.Bauteil.Profil.Vierkantrohr")
{
    using C = TBauVierkantrohr;
    // The field entry carries the stored value; the property below is what an editor works with,
    // going through getter and setter.
    c.Field(u"FRadius", &C::m_radius).IO();
    c.Property(u"Radius", &C::Radius, &C::SetRadius)
        .Attr<EditAttribute>(100)
        .Attr<CategoryAttribute>(u"Maße", 0)
        .Attr<CaptionAttribute>(u"Radius", u"R")
        .Attr<FormatAttribute>(u"0.00 mm");
}

NL_REGISTER_CLASS(TBauWinkelstahl, "TDB40.Bauteil.Profil.Winkelstahl")
{
    using C = TBauWinkelstahl;
    c.Field(u"FLaenge", &C::m_laenge).IO();
    // The condition flags negative lengths as an error but has to admit 0, which stands for a
    // piece without a length of its own.
    c.Property(u"Laenge", &C::Laenge, &C::SetLaenge)
        .Attr<EditAttribute>(100)
        .Attr<CategoryAttribute>(u"Maße", 0)
        .Attr<CaptionAttribute>(u"Länge", u"L")
        .Attr<FormatAttribute>(u"0.00 mm")
        .Attr<ConditionAttribute>(TNLCondition::GreaterOrEqualZero, TNLConditionState::Error)
        .Attr<DescriptionAttribute>(u"Länge kann auch Null sein.\r\nIn diesem Fall wird der \r\n"
                                    u"Winkelstahl als Sägeteil behandelt");
}

NL_REGISTER_CLASS(TBauVierkantrohrLinkList, "TDB40.Bauteil.Profil.Vierkantrohr") {}
NL_REGISTER_CLASS(TBauWinkelstahlLinkList, "TDB40.Bauteil.Profil.Winkelstahl") {}

void RegisterTypesOfTDB40BauteilVierkantrohr()
{
    TypeOf<TBauVierkantrohr>();
    TypeOf<TBauWinkelstahl>();
    TypeOf<TBauVierkantrohrLinkList>();
    TypeOf<TBauWinkelstahlLinkList>();
    // The tube also has enumeration types over its links, the angle steel only link and super
    // value. The instantiations at the end of the file follow the same split.
    TypeOf<TBauVierkantrohrLink>();
    TypeOf<TSVBauVierkantrohrLink>();
    TypeOf<TSVBauVierkantrohrEnum>();
    TypeOf<TSVBauVierkantrohrEnumItem>();
    TypeOf<TSVBauVierkantrohrEnumList>();
    TypeOf<TBauWinkelstahlLink>();
    TypeOf<TSVBauWinkelstahlLink>();
}

} // namespace tdb40

// These stand outside the namespace, so the article types are written with their full names.
NL_INSTANTIATE_LINK(tdb40::TBauVierkantrohr)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TBauVierkantrohr)
NL_INSTANTIATE_LINK_ENUM_SUPER_VALUE(tdb40::TBauVierkantrohr)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauVierkantrohr)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauVierkantrohr)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauVierkantrohr)
NL_INSTANTIATE_LINK(tdb40::TBauWinkelstahl)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TBauWinkelstahl)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauWinkelstahl)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauWinkelstahl)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauWinkelstahl)
