/*
 * Computes the cross-section values, the solid part and the side views of two bent sheet profiles,
 * one with a slot between two lips and one open over its whole width. Everything is derived on
 * each call from width, height, wall thickness and the bend radii, and no result is kept, so a
 * changed measure shows at once. The stored radii are inner ones, and the outer radius is formed
 * as radius plus wall wherever it is needed. Both drawings start from NewProfilGraphic and put the
 * wall into M and the clear space into F.
 */
#include "tdb40/bauteil/TDB40BauteilCUProfil.h"

#include "nlib/core/RttiRegistration.h"
#include "tdb40/bauteil/TDB40BauteilAttr.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TCProfilePart.h"
#include "nlib/occ/TUProfilePart.h"
#include "nlib/util/Format.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <memory>
#include <numbers>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

namespace {

// Two corners of 1 - pi/4 each and four of them: the area between a unit square and its
// inscribed quarter circles.
constexpr double kCUProfilZweiEcken = 0.42920367320510344;
// Equals 4 - pi. The U-profile has two bends and therefore takes half of it.
constexpr double kCUProfilVierEcken = 0.8584073464102068;
// With this brush ID the end views leave out the clear area. The views from below, front and
// behind add their F rectangles regardless.
constexpr int32_t kCUProfilOhneFuellung = 10;

// The second corner may lie below the first: the views from below pass y values running from 0
// into the negative.
void CUProfilRect(TNLGraphicGroup* g, double x1, double y1, double x2, double y2)
{
    g->AddPolygon(RectanglePoints(x1, y1, x2, y2));
}

} // namespace

// The caller takes over the returned group. AM and AF are its children, so they must not be
// deleted separately or used after the group is gone.
TNLGraphicGroup* NewProfilGraphic(int32_t AMaterialBrushID, int32_t ABrushID, TNLGraphicGroup*& AM,
                                  TNLGraphicGroup*& AF)
{
    auto* group = new TNLGraphicGroup();
    AM = group->AddGroup();
    AM->SetBrushID(AMaterialBrushID);
    AF = group->AddGroup();
    AF->SetBrushID(ABrushID);
    return group;
}

// --- TBauCProfil ------------------------------------------------------------------------------

double TBauCProfil::GetAusschnitt() const { return Breite() - 2 * m_schenkel; }

// Reads the current width, so set the width first. With B = 100 a slot of 40 gives lips of 30; a
// later change of B keeps the lips and moves the slot.
void TBauCProfil::SetAusschnitt(double AValue) { m_schenkel = (Breite() - AValue) / 2; }

QString TBauCProfil::GetTypTitle() { return u"C-Profil"_s; }

QString TBauCProfil::GetMeasurementTitle() { return Format(u"%.0f x %.0f x %.2f", {Breite(), Hoehe(), Wandst()}); }

// With B = 100, H = 50, s = 2, both radii 2 and lips of 30: 96 * 46 = 4416, less 3.43 for the four
// corners, plus 2 * 40 = 80 for the slot, gives 4492.57.
double TBauCProfil::GetLichterQuerschnitt()
{
    const double B = Breite(), H = Hoehe(), s = Wandst();
    return (B - 2 * s) * (H - 2 * s) - kCUProfilZweiEcken * m_radius1 * m_radius1 -
           kCUProfilZweiEcken * m_radius2 * m_radius2 + s * (B - 2 * m_schenkel);
}

// Adds the straight pieces of web, walls and lips to the bends; two quarter circles on the
// mid-line make pi * (R + s / 2). The measures above give 2 * (92 + 84 + 52 + 18.85) = 493.70.
// Together with the clear section that is 4986.27, the area inside the outer contour with the slot
// closed, which is a handy check after a change to either formula.
double TBauCProfil::GetMaterialQuerschnitt()
{
    using std::numbers::pi;
    const double B = Breite(), H = Hoehe(), s = Wandst(), R1 = m_radius1, R2 = m_radius2;
    // The straight lengths stay non-negative only while R1 + s fits into half the width, both
    // outer radii fit into the height, and a lip is at least R2 + s wide.
    return s * ((B - 2 * (R1 + s)) + 2 * (H - (R1 + R2 + 2 * s)) + 2 * (m_schenkel - R2 - s) + pi * (R1 + s / 2) +
                pi * (R2 + s / 2));
}

// The arcs use the outer radius R + s here, not the mid-line. The measures above give 92 + 84 +
// 25.13 = 201.13.
double TBauCProfil::GetAussenUmfang()
{
    using std::numbers::pi;
    const double B = Breite(), H = Hoehe(), s = Wandst(), R1 = m_radius1, R2 = m_radius2;
    return (B - 2 * (R1 + s)) + 2 * (H - (R1 + R2 + 2 * s)) + pi * (R1 + s) + pi * (R2 + s);
}

// The builder wants outer radii and the slot width, so the inner radii grow by s and the lip width
// is converted through GetAusschnitt.
TOCC_Node* TBauCProfil::CreatePart(double ASize)
{
    auto* part = new TCProfilePart(nullptr, ShortName());
    const double s = Wandst();
    part->SetLength(ASize);
    part->SetHeight(Hoehe());
    part->SetWidth(Breite());
    part->SetSlot(GetAusschnitt());
    part->SetWallThickness(s);
    // The builder's first outer radius is the one at the slot side.
    part->SetOuterRadius1(s + m_radius2);
    // The numbering is crossed on purpose of the builder's order: its second radius takes Radius1,
    // the bend at the web.
    part->SetOuterRadius2(s + m_radius1);
    return part;
}

void TBauCProfil::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TBauCustomProfil::TDB30Import(importHandler);
    SetHoehe(importHandler.ReadDouble(u"H"_s));
    m_radius1 = importHandler.ReadDouble(u"R1"_s);
    m_radius2 = importHandler.ReadDouble(u"R2"_s);
    // "Bs" is the width of one lip. No slot width is read, since GetAusschnitt derives it from the
    // lip and the width.
    m_schenkel = importHandler.ReadDouble(u"Bs"_s);
}

TNLGraphicGroup* TBauCProfil::GetGraphic(TNLSight ADirection, double ASize, int32_t ABrushID)
{
    TNLGraphicGroup* M = nullptr;
    TNLGraphicGroup* F = nullptr;
    // The smart pointer frees the group if a drawing step throws; release() at the end hands it to
    // the caller.
    std::unique_ptr<TNLGraphicGroup> group(NewProfilGraphic(GetMaterialBrushID(), ABrushID, M, F));
    const double L = ASize, B = Breite(), H = Hoehe(), s = Wandst(), Bs = m_schenkel;
    switch (ADirection) {
    case TNLSight::Above: CUProfilRect(M, 0, 0, L, B); break;
    case TNLSight::Under:
        // From below, y runs from 0 to -B. With B = 100 and Bs = 30 the lips cover 0 to -30 and
        // -70 to -100, and the slot between them goes to F.
        CUProfilRect(M, 0, 0, L, -Bs);
        CUProfilRect(M, 0, Bs - B, L, -B);
        CUProfilRect(F, 0, -Bs, L, Bs - B);
        break;
    case TNLSight::Front:
    case TNLSight::Behind:
        CUProfilRect(F, 0, 0, L, H - s);
        CUProfilRect(M, 0, H - s, L, H);
        // Mirrors at x = 0, so the view from behind covers -L to 0.
        if (ADirection == TNLSight::Behind)
            group->Scale(-1, 1);
        break;
    case TNLSight::Left:
    case TNLSight::Right: {
        const double R1 = m_radius1, R2 = m_radius2, r1 = R1 + s, r2 = R2 + s;
        // The clear contour, clockwise along the inner side of the wall.
        TNLGraphic K;
        // r1 and r2 are outer radii and also the distance of each bend's centre from the outer
        // faces, so inner and outer arcs share one centre. The inner arcs take a negative radius
        // with falling angles, the outer ones a positive radius with rising angles; keep sign and
        // angle order together.
        K.Add({TNLPoint2d(Bs, 0), TNLPoint2d(Bs, s), TNLPoint2d(r2, s)});
        K.AddCircle(r2, r2, -R2, 270, 180);
        K.Add(s, H - r1);
        K.AddCircle(r1, H - r1, -R1, 180, 90);
        K.Add(B - r1, H - s);
        K.AddCircle(B - r1, H - r1, -R1, 90, 0);
        K.Add(B - s, r2);
        K.AddCircle(B - r2, r2, -R2, 0, 270);
        K.Add({TNLPoint2d(B - Bs, s), TNLPoint2d(B - Bs, 0)});
        if (ABrushID != kCUProfilOhneFuellung)
            F->AddPolygon(K.PointList());
        // Out along the outer contour and back along the inner one: the wall.
        TNLPolygon* wall = M->AddPolygon();
        // Starts at the right lip's end and runs counter-clockwise to the left lip. K then begins
        // at (Bs, 0) and ends at (B - Bs, 0), the starting point, so the wall closes and the slot
        // stays open.
        wall->Add({TNLPoint2d(B - Bs, 0), TNLPoint2d(B - r2, 0)});
        wall->AddCircle(B - r2, r2, r2, 270, 0);
        wall->Add(B, H - r1);
        wall->AddCircle(B - r1, H - r1, r1, 0, 90);
        wall->Add(r1, H);
        wall->AddCircle(r1, H - r1, r1, 90, 180);
        wall->Add(0, r2);
        wall->AddCircle(r2, r2, r2, 180, 270);
        wall->Add(K.PointList());
        if (ADirection == TNLSight::Left)
            group->Scale(-1, 1);
        break;
    }
    // Yields a group whose M and F are both empty, not a null pointer.
    case TNLSight::None: break;
    }
    return group.release();
}

// --- TBauUProfil ------------------------------------------------------------------------------

QString TBauUProfil::GetTypTitle() { return u"U-Profil"_s; }

QString TBauUProfil::GetMeasurementTitle() { return Format(u"%.0f x %.0f x %.2f", {Breite(), Hoehe(), Wandst()}); }

// The open side has no wall, so only one s comes off the height. With B = 100, H = 50, s = 2 and R
// = 2: 96 * 48 = 4608 less 1.72 gives 4606.28.
double TBauUProfil::GetLichterQuerschnitt()
{
    const double B = Breite(), H = Hoehe(), s = Wandst();
    return (B - 2 * s) * (H - s) - m_radius * m_radius * kCUProfilVierEcken / 2;
}

// Mid-line length times s, as for the C-profile: 2 * (92 + 92 + 9.42) = 386.85 with the measures
// above.
double TBauUProfil::GetMaterialQuerschnitt()
{
    using std::numbers::pi;
    const double B = Breite(), H = Hoehe(), s = Wandst(), R = m_radius;
    return s * ((B - 2 * (R + s)) + 2 * (H - R - s) + pi * (R + s / 2));
}

// Web, legs and two outer arcs; the legs' end faces and the inner side do not count.
double TBauUProfil::GetAussenUmfang()
{
    using std::numbers::pi;
    const double B = Breite(), H = Hoehe(), s = Wandst(), R = m_radius;
    return (B - 2 * (R + s)) + 2 * (H - R - s) + pi * (R + s);
}

TOCC_Node* TBauUProfil::CreatePart(double ASize)
{
    auto* part = new TUProfilePart(nullptr, ShortName());
    part->SetLength(ASize);
    part->SetHeight(Hoehe());
    part->SetWidth(Breite());
    part->SetWallThickness(Wandst());
    part->SetOuterRadius(Wandst() + m_radius);
    return part;
}

// The height goes through its setter because it belongs to the base class, while radius and
// chamfer are fields of this one.
void TBauUProfil::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TBauCustomProfil::TDB30Import(importHandler);
    SetHoehe(importHandler.ReadDouble(u"H"_s));
    m_radius = importHandler.ReadDouble(u"R"_s);
    m_fase = importHandler.ReadDouble(u"f"_s);
}

TNLGraphicGroup* TBauUProfil::GetGraphic(TNLSight ADirection, double ASize, int32_t ABrushID)
{
    TNLGraphicGroup* M = nullptr;
    TNLGraphicGroup* F = nullptr;
    std::unique_ptr<TNLGraphicGroup> group(NewProfilGraphic(GetMaterialBrushID(), ABrushID, M, F));
    const double L = ASize, B = Breite(), H = Hoehe(), s = Wandst();
    switch (ADirection) {
    case TNLSight::Above: CUProfilRect(M, 0, 0, L, B); break;
    case TNLSight::Under:
        CUProfilRect(M, 0, 0, L, -s);
        CUProfilRect(M, 0, s - B, L, -B);
        CUProfilRect(F, 0, -s, L, s - B);
        break;
    case TNLSight::Front:
    case TNLSight::Behind:
        CUProfilRect(F, 0, 0, L, H - s);
        CUProfilRect(M, 0, H - s, L, H);
        if (ADirection == TNLSight::Behind)
            group->Scale(-1, 1);
        break;
    case TNLSight::Left:
    case TNLSight::Right: {
        const double R = m_radius, r = R + s;
        // The inner side of the web and the legs, from the left leg's end to the right one's.
        TNLGraphic inner;
        inner.Add({TNLPoint2d(s, 0), TNLPoint2d(s, H - r)});
        inner.AddCircle(r, H - r, -R, 180, 90);
        inner.Add(B - r, H - s);
        inner.AddCircle(B - r, H - r, -R, 90, 0);
        inner.Add(B - s, 0);
        // The inner contour ends at (B - s, 0); the added point (s, 0) closes the clear area along
        // the open side.
        if (ABrushID != kCUProfilOhneFuellung) {
            TNLPolygon* clear = F->AddPolygon();
            clear->Add(inner.PointList());
            clear->Add(s, 0);
        }
        // Goes up the inner side first and returns over the outer one, ending at (0, 0) where it
        // began.
        TNLPolygon* wall = M->AddPolygon();
        wall->Add(0, 0);
        wall->Add(inner.PointList());
        wall->Add({TNLPoint2d(B, 0), TNLPoint2d(B, H - r)});
        wall->AddCircle(B - r, H - r, r, 0, 90);
        wall->Add(r, H);
        wall->AddCircle(r, H - r, r, 90, 180);
        wall->Add(0, 0);
        if (ADirection == TNLSight::Left)
            group->Scale(-1, 1);
        break;
    }
    case TNLSight::None: break;
    }
    return group.release();
}

// --- registration -----------------------------------------------------------------------------

namespace {

// The condition is a parameter because the chamfer may be 0 while the other measures must be
// greater.
MemberBuilder<PropertyInfo> CUProfilMass(MemberBuilder<PropertyInfo> p, const char16_t* caption,
                                         const char16_t* shortCaption, TNLCondition condition)
{
    return detail::Condition(detail::Mass(p, 100, caption, shortCaption, u"0.00 mm"), condition);
}

} // namespace

NL_REGISTER_CLASS(TBauCProfil, "TDB40.Bauteil.Profil.CProfil")
{
    using C = TBauCProfil;
    c.Field(u"FRadius1", &C::m_radius1).IO();
    c.Field(u"FRadius2", &C::m_radius2).IO();
    c.Field(u"FSchenkel", &C::m_schenkel).IO();
    CUProfilMass(c.Property(u"Radius1", &C::Radius1, &C::SetRadius1), u"Radius1", u"R1", TNLCondition::GreaterZero);
    CUProfilMass(c.Property(u"Radius2", &C::Radius2, &C::SetRadius2), u"Radius2", u"R2", TNLCondition::GreaterZero);
    CUProfilMass(c.Property(u"Schenkel", &C::Schenkel, &C::SetSchenkel), u"Schenkel", u"Sch",
                 TNLCondition::GreaterZero);
    // Has no field of its own: editing it rewrites m_schenkel. The condition also limits the lips,
    // since with B = 100 lips of 50 leave a slot of 0, which is an error.
    CUProfilMass(c.Property(u"Ausschnitt", &C::Ausschnitt, &C::SetAusschnitt), u"Ausschnitt", u"A",
                 TNLCondition::GreaterZero);
}

NL_REGISTER_CLASS(TBauUProfil, "TDB40.Bauteil.Profil.UProfil")
{
    using C = TBauUProfil;
    c.Field(u"FRadius", &C::m_radius).IO();
    c.Field(u"FFase", &C::m_fase).IO();
    CUProfilMass(c.Property(u"Radius", &C::Radius, &C::SetRadius), u"Radius", u"R", TNLCondition::GreaterZero);
    CUProfilMass(c.Property(u"Fase", &C::Fase, &C::SetFase), u"Fase", u"f", TNLCondition::GreaterOrEqualZero);
}

NL_REGISTER_CLASS(TBauCProfilLinkList, "TDB40.Bauteil.Profil.CProfil") {}
NL_REGISTER_CLASS(TBauUProfilLinkList, "TDB40.Bauteil.Profil.UProfil") {}

// Only the U-profile has link and super value aliases, so the C-profile appears here, and in the
// instantiations below, with just its list.
void RegisterTypesOfTDB40BauteilCUProfil()
{
    TypeOf<TBauCProfil>();
    TypeOf<TBauUProfil>();
    TypeOf<TBauCProfilLinkList>();
    TypeOf<TBauUProfilLinkList>();
    TypeOf<TBauUProfilLink>();
    TypeOf<TSVBauUProfilLink>();
}

} // namespace tdb40

NL_INSTANTIATE_LINK_LIST(tdb40::TBauCProfil)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauCProfil)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauCProfil)
NL_INSTANTIATE_LINK(tdb40::TBauUProfil)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TBauUProfil)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauUProfil)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauUProfil)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauUProfil)
