/*
 * Computes quantities, drawings and 3-D parts for console mounts made from a profile piece, a
 * capped C-profile or a pressed pot, and registers their properties. An import or the property
 * setters fill dimensions and links, and the other methods read these afresh on each call, so
 * nothing has to be recalculated after a change. Profile and end cap sit behind links that may be
 * empty, which is why the methods fetch the pointer once and test it before use. Shoe and pot are
 * drawn downwards from y = 0, while the tube mount is shifted down by its offset. Groups and parts
 * are handed to the caller.
 */
#include "tdb40/bauteil/TDB40BauteilKonsole.h"

#include "nlib/core/RttiRegistration.h"
#include "tdb40/bauteil/TDB40BauteilAttr.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/math/TNLCircle2d.h"
#include "nlib/math/TNLPath2d.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilCUProfil.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <cmath>
#include <memory>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

namespace {

// The second pair of coordinates is the opposite corner, not a width and height.
void KonsoleRect(TNLGraphicGroup* g, double x1, double y1, double x2, double y2)
{
    g->AddPolygon(RectanglePoints(x1, y1, x2, y2));
}

void KonsoleLine(TNLGraphicGroup* g, double x1, double y1, double x2, double y2)
{
    g->AddPolyline({TNLPoint2d(x1, y1), TNLPoint2d(x2, y2)});
}

/// Adds a drawing to the group; a part without a drawing for that side adds nothing.
TNLGraphicElement* KonsoleAdd(TNLGraphicGroup* group, TNLGraphicGroup* drawing)
{
    // The returned element is what callers move into place; a null result makes their if skip the
    // placement.
    return drawing ? group->Add(drawing) : nullptr;
}

} // namespace

// --- TBauKonsole ------------------------------------------------------------------------------

TBauKonsole::TBauKonsole(TNLCustomNode* parent) : TTDBBauteil(parent), m_artikel(new TArtikelDef(this)) {}

TBauKonsole::~TBauKonsole() = default;

// --- TBauAufnahmeRundrohr ---------------------------------------------------------------------

TBauAufnahmeRundrohr::TBauAufnahmeRundrohr(TNLCustomNode* parent)
    : TBauKonsoleAufnahme(parent), m_profilLink(new TBauCustomProfilLink(this))
{
}

TBauAufnahmeRundrohr::~TBauAufnahmeRundrohr() = default;

QString TBauAufnahmeRundrohr::GetTypTitle() { return u"Aufnahme Rundrohr"_s; }

QString TBauAufnahmeRundrohr::GetMeasurementTitle()
{
    // Both numbers are rounded to whole units: a width of 79.6 and a length of 200 give "80 x
    // 200", or "--- x 200" without a profile.
    if (TBauCustomProfil* p = Profil())
        return Format(u"%.0f x %.0f", {p->Breite(), m_laenge});
    return Format(u"--- x %.0f", {m_laenge});
}

double TBauAufnahmeRundrohr::GetMaterialVolumen()
{
    TBauCustomProfil* p = Profil();
    // Cross-section times length: 500 mm² over 200 mm gives 100000 mm³. An empty link counts as 0
    // instead of failing.
    return p ? p->GetMaterialQuerschnitt() * m_laenge : 0;
}

double TBauAufnahmeRundrohr::GetAussenFlaeche()
{
    TBauCustomProfil* p = Profil();
    // Only the surface along the length is counted; the two cut faces at the ends are not added.
    return p ? p->GetAussenUmfang() * m_laenge : 0;
}

double TBauAufnahmeRundrohr::GetBreite()
{
    TBauCustomProfil* p = Profil();
    return p ? p->Breite() : 0;
}

TOCC_Node* TBauAufnahmeRundrohr::CreatePart(double)
{
    TBauCustomProfil* p = Profil();
    if (!p)
        return nullptr;
    TOCC_Node* node = nullptr;
    // A false result and a node left null both count as no part, so the placement below can rely
    // on a node.
    if (!p->CreateGraphic3D(nullptr, node, m_laenge) || !node)
        return nullptr;
    // Position and rotation belong together: the start is set to +L/2 and the turn lays the
    // profile's length along X, which centres the piece on the origin. For a length of 200 the
    // position is 100. Changing one without the other moves the part off centre.
    node->SetPosX(m_laenge / 2);
    node->SetPosZ(p->Hoehe() - Offset());
    node->SetRotA(-90);
    node->SetRotC(90);
    return node;
}

void TBauAufnahmeRundrohr::TDB30Import(TTDB30ImportHandler& importHandler)
{
    // TBauKonsoleAufnahme has no import of its own, so this reaches the general component import.
    // The offset is not read here and keeps its value.
    TBauKonsoleAufnahme::TDB30Import(importHandler);
    m_laenge = importHandler.ReadDouble(u"L"_s);
    m_profilLink->SetTypedObject(importHandler.ReadObject<TBauCustomProfil>(u"ProID"_s));
}

TNLGraphicGroup* TBauAufnahmeRundrohr::GetGraphic(TNLSight ADirection)
{
    // The unique_ptr keeps hold of the group until release passes it to the caller, so an
    // exception while drawing does not leak it.
    auto group = std::make_unique<TNLGraphicGroup>();
    group->SetBrushID(GetMaterialBrushID());
    TBauCustomProfil* p = Profil();
    if (!p)
        return group.release();
    // Length and width are halved because the views are centred on the origin; wall, height and
    // offset stay whole.
    const double l = m_laenge / 2, b = GetBreite() / 2, t = p->Wandst(), h = p->Hoehe(), o = Offset();
    switch (ADirection) {
    case TNLSight::Above:
        KonsoleRect(group.get(), -l, -b, l, b);
        // The walls seen from above: one line on each long side, a wall thickness inside the edge.
        // With a width of 80 and a wall of 3 they lie at y = -37 and y = 37.
        KonsoleLine(group.get(), -l, t - b, l, t - b);
        KonsoleLine(group.get(), -l, b - t, l, b - t);
        break;
    case TNLSight::Front:
        // The offset lowers the whole side view. With height 40, offset 5 and wall 3 the rectangle
        // runs from y = -5 to 35, and the line for the bottom wall lies at -2.
        KonsoleRect(group.get(), -l, -o, l, h - o);
        KonsoleLine(group.get(), -l, t - o, l, t - o);
        break;
    default: break;
    }
    return group.release();
}

// --- TBauKonsoleSchuh -------------------------------------------------------------------------

TBauKonsoleSchuh::TBauKonsoleSchuh(TNLCustomNode* parent)
    : TBauKonsoleAufnahme(parent), m_profilLink(new TBauCustomProfilLink(this)),
      m_endbodenLink(new TBauCustomEBOLink(this))
{
}

TBauKonsoleSchuh::~TBauKonsoleSchuh() = default;

QString TBauKonsoleSchuh::GetTypTitle() { return u"Konsolenschuh"_s; }

QString TBauKonsoleSchuh::GetMeasurementTitle() { return Format(u"%.0f", {m_laenge}); }

double TBauKonsoleSchuh::GetMaterialVolumen()
{
    TBauCustomProfil* p = Profil();
    TBauCustomEBO* e = Endboden();
    // The terms are independent: an empty link drops only its own share. The cap counts twice
    // because a single link serves both ends.
    return (p ? p->GetMaterialQuerschnitt() * m_laenge : 0) + (e ? 2 * e->GetMaterialVolumen() : 0);
}

double TBauKonsoleSchuh::GetAussenFlaeche()
{
    TBauCustomProfil* p = Profil();
    TBauCustomEBO* e = Endboden();
    // Profile surface along the length plus the full outer surface of two caps; the faces where
    // cap and profile meet are not deducted.
    return (p ? p->GetAussenUmfang() * m_laenge : 0) + (e ? 2 * e->GetAussenFlaeche() : 0);
}

double TBauKonsoleSchuh::GetBreite()
{
    TBauCustomProfil* p = Profil();
    return p ? p->Breite() : 0;
}

TOCC_Node* TBauKonsoleSchuh::CreatePart(double)
{
    TBauCustomProfil* p = Profil();
    if (!p)
        return nullptr;
    // From here on an assembly is returned even if the profile builds nothing, so a non-null
    // result does not prove that it contains a part.
    auto* assembly = new TOCC_Assembly(nullptr, ShortName());
    const double L = m_laenge;
    TOCC_Node* node = nullptr;
    if (!p->CreateGraphic3D(assembly, node, L) || !node)
        return assembly;
    // The shoe's length runs along Y, centred on the origin, and the profile is lowered by its
    // full height. GetGraphic uses the same placement, so a change here has to be made there too.
    node->SetPosY(L / 2);
    node->SetPosZ(-p->Hoehe());
    node->SetRotA(90);
    TBauCustomEBO* e = Endboden();
    if (!e)
        return assembly;
    const double s = p->Wandst();
    // The caps close both ends, standing on the profile's lips.
    for (const double y : {-L / 2 - e->Wandst(), L / 2}) {
        TOCC_Node* cap = nullptr;
        // If the first cap cannot be built the loop ends, since the second comes from the same
        // component; the profile stays in the assembly.
        if (!e->CreateGraphic3D(assembly, cap) || !cap)
            break;
        cap->SetPosX(-e->Breite() / 2);
        // For a length of 200 and a cap wall of 5 the two positions are -105 and 100. The cap wall
        // is subtracted at the negative end only, which leaves the full profile length free
        // between the caps.
        cap->SetPosY(y);
        cap->SetPosZ(-s);
        // All three angles are set, so a rotation left on the node by the cap's own builder does
        // not carry over.
        cap->SetRotA(-90);
        cap->SetRotB(0);
        cap->SetRotC(0);
    }
    return assembly;
}

void TBauKonsoleSchuh::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TBauKonsoleAufnahme::TDB30Import(importHandler);
    m_laenge = importHandler.ReadDouble(u"L"_s);
    m_profilLink->SetTypedObject(importHandler.ReadObject<TBauCustomProfil>(u"ProID"_s));
    m_endbodenLink->SetTypedObject(importHandler.ReadObject<TBauCustomEBO>(u"EboID"_s));
}

TNLGraphicGroup* TBauKonsoleSchuh::GetGraphic(TNLSight ADirection)
{
    if (ADirection == TNLSight::None)
        return nullptr;
    auto group = std::make_unique<TNLGraphicGroup>();
    TBauCustomProfil* p = Profil();
    // Without a profile the caps are not drawn either, because their positions depend on the
    // profile's measurements. The result is an empty group, not null.
    if (!p)
        return group.release();
    TBauCustomEBO* e = Endboden();
    const double L = m_laenge, B = p->Breite(), H = p->Hoehe(), s = p->Wandst();
    switch (ADirection) {
    case TNLSight::Above:
    case TNLSight::Under: {
        const bool above = ADirection == TNLSight::Above;
        if (TNLGraphicElement* g = KonsoleAdd(group.get(), p->GetGraphic(ADirection, L, 11))) {
            // The profile's drawing has its length along x. It is centred first and then turned by
            // 90 degrees, so that the length runs along y as in the 3-D part. The sideways shift
            // changes sign for the view from below.
            g->Move(-L / 2, above ? -B / 2 : B / 2);
            g->RotateDeg(90);
        }
        if (e) {
            // Both caps show their upper edge, from whichever side the shoe is seen.
            if (TNLGraphicElement* g = KonsoleAdd(group.get(), e->GetGraphic(TNLSight::Above)))
                g->Move(-e->Breite() / 2, L / 2);
            if (TNLGraphicElement* g = KonsoleAdd(group.get(), e->GetGraphic(TNLSight::Above)))
                g->Move(-e->Breite() / 2, -L / 2 - e->Wandst());
        }
        break;
    }
    case TNLSight::Front:
    case TNLSight::Behind:
        if (TNLGraphicElement* g = KonsoleAdd(group.get(), p->GetGraphic(TNLSight::Left)))
            g->Move(B / 2, -H);
        if (e) {
            if (TNLGraphicElement* g = KonsoleAdd(group.get(), e->GetGraphic(TNLSight::Front))) {
                // The cap sits below the profile's wall, lowered further by the gap it has at each
                // side. With B = 100 and s = 3 the clear width is 94: a cap 94 wide is shifted by
                // 3, a cap 90 wide by 3 + 2 = 5. The scaling by -1 then turns the drawing over in
                // y.
                g->Move(-e->Breite() / 2, s - (e->Breite() - (B - 2 * s)) / 2);
                g->Scale(1, -1);
            }
        }
        break;
    case TNLSight::Left:
    case TNLSight::Right:
        // Seen from the side, the profile shows its front view over the full length; both sides
        // use the same picture.
        if (TNLGraphicElement* g = KonsoleAdd(group.get(), p->GetGraphic(TNLSight::Front, L, 11)))
            g->Move(-L / 2, -H);
        if (e) {
            // The cap's upper edge lies one profile wall below y = 0: with a height of 40 and a
            // wall of 3 it spans -43 to -3. The left and right views of the cap are used at the
            // matching ends.
            if (TNLGraphicElement* g = KonsoleAdd(group.get(), e->GetGraphic(TNLSight::Left)))
                g->Move(-L / 2, -e->Hoehe() - s);
            if (TNLGraphicElement* g = KonsoleAdd(group.get(), e->GetGraphic(TNLSight::Right)))
                g->Move(L / 2, -e->Hoehe() - s);
        }
        break;
    // None has already returned above; the label only keeps the switch complete over the
    // enumeration.
    case TNLSight::None: break;
    }
    return group.release();
}

// --- TBauKonsoleTopf --------------------------------------------------------------------------

QString TBauKonsoleTopf::GetTypTitle() { return u"Konsolentopf"_s; }

QString TBauKonsoleTopf::GetMeasurementTitle() { return Format(u"%.0f x %.0f", {m_durchm, m_hoehe}); }

void TBauKonsoleTopf::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TBauKonsoleAufnahme::TDB30Import(importHandler);
    // Only these three measurements are read. Radius, Durchm1, Hoehe1 and Bohrung keep their
    // values, which are 0 in a new object, so the side view of a freshly imported pot stays empty
    // until they are entered.
    m_durchm = importHandler.ReadDouble(u"D"_s);
    m_hoehe = importHandler.ReadDouble(u"H"_s);
    m_wandst = importHandler.ReadDouble(u"s"_s);
}

TNLGraphicGroup* TBauKonsoleTopf::GetGraphic(TNLSight ADirection)
{
    switch (ADirection) {
    case TNLSight::None: return nullptr;
    case TNLSight::Above:
    case TNLSight::Under: {
        auto group = std::make_unique<TNLGraphicGroup>();
        TNLGraphicGroup* M = group->AddGroup();
        M->SetBrushID(GetMaterialBrushID());
        TNLGraphicGroup* K = group->AddGroup();
        K->SetBrushID(4);
        M->AddPolygon(CirclePoints(0, 0, m_durchm / 2));
        if (ADirection == TNLSight::Above) {
            // From above the inside of the sheet is visible, so the wall thickness shifts both
            // rings: with diameter 100, Durchm1 40 and wall 3 the radii are 47 and 23. From below,
            // the raised centre shows its bare radius of 20.
            M->AddPolyline(CirclePoints(0, 0, m_durchm / 2 - m_wandst));
            M->AddPolyline(CirclePoints(0, 0, m_durchm1 / 2 + m_wandst));
        } else {
            M->AddPolyline(CirclePoints(0, 0, m_durchm1 / 2));
        }
        K->AddPolygon(CirclePoints(0, 0, m_bohrung / 2));
        return group.release();
    }
    // The pot is round, so one section serves all four sides.
    default: return SideView();
    }
}

TNLGraphicGroup* TBauKonsoleTopf::SideView()
{
    auto group = std::make_unique<TNLGraphicGroup>();
    const double D = m_durchm, H = m_hoehe, s = m_wandst, R = m_radius, D1 = m_durchm1, H1 = m_hoehe1;
    // Both values are needed to construct the bottom's contour. The comparison uses a tolerance,
    // and the caller still gets a group, only without content.
    if (std::fabs(D1) <= 1e-12 || std::fabs(R) <= 1e-12)
        return group.release();
    TNLGraphicGroup* M = group->AddGroup();
    M->SetBrushID(GetMaterialBrushID());
    TNLGraphicGroup* I = group->AddGroup();
    I->SetBrushID(23);
    TNLGraphicGroup* K = group->AddGroup();
    K->SetBrushID(4);

    // The rim lies at y = 0 and the lowest point at -H. P1 is where the straight wall ends, C the
    // centre of the edge rounding, P2 the edge of the raised centre. With D 100, H 50, R 10, D1 40
    // and H1 10 these are (50, -40), (40, -40) and (20, -40).
    const TNLPoint2d P0(D / 2, 0), P1(D / 2, R - H), C(D / 2 - R, R - H), P2(D1 / 2, H1 - H);
    // Where the cone of the bottom leaves the edge circle: the tangent from the flat centre's
    // edge, on the lower side.
    TNLPoint2d T(D / 2 - R, 0);
    const double d = std::hypot(P2.X - C.X, P2.Y - C.Y);
    if (d > R) {
        // Radius, tangent and the distance d form a right triangle, so a circle of radius t around
        // P2 cuts the edge circle at the tangent points. With C (40, -40), P2 (20, -40) and R 10,
        // d is 20, t is 17.32 and the lower point is (35, -48.66). For d below R the root would
        // have a negative argument.
        const double t = std::sqrt(d * d - R * R);
        const TNLPoint2dArray points = TNLCircle2d(C, std::fabs(R)).Intersect(TNLCircle2d(P2, std::fabs(t)));
        if (points.Length() >= 2)
            T = points[0].Y < points[1].Y ? points[0] : points[1];
        else if (points.Length() == 1)
            T = points[0];
        else
            T = TNLPoint2d(D / 2, 0);
    }
    // The path runs from the right rim down, across the bottom and up to the left rim, the left
    // half repeating the right one with negated x. Both arcs are clockwise because the running
    // direction does not change.
    TNLPath2d outer(TNLPathMode::pmOpen, P0);
    outer.Add(P1);
    outer.Add(C, T, TNLRotDir::rdCW);
    outer.Add(P2);
    outer.Add(-D1 / 2, H1 - H);
    outer.Add(-T.X, T.Y);
    outer.Add(TNLPoint2d(-C.X, C.Y), TNLPoint2d(-D / 2, R - H), TNLRotDir::rdCW);
    outer.Add(-D / 2, 0);
    // For this running direction the negative distance puts the second contour on the inner side,
    // one sheet thickness away.
    TNLPath2d inner = outer.Equidistant(float(-s));
    const TNLPoint2dArray outerPoints = outer.GetPointArray(TNLDeg(12));
    const TNLPoint2dArray innerPoints = inner.GetPointArray(TNLDeg(12));

    TNLPolygon* sheet = M->AddPolygon();
    sheet->Add(outerPoints);
    // The inner points are added backwards so that the polygon goes out along one contour and back
    // along the other; in the same order its outline would cross itself.
    sheet->AddReverse(innerPoints);
    I->AddPolygon(innerPoints);
    const double bo = m_bohrung / 2;
    // The bore cuts through the sheet of the raised centre only: with H 50, H1 10 and s 3 it spans
    // y = -40 to -37.
    K->AddPolygon({TNLPoint2d(-bo, H1 - H + s), TNLPoint2d(bo, H1 - H + s), TNLPoint2d(bo, H1 - H),
                   TNLPoint2d(-bo, H1 - H)});
    return group.release();
}

// --- registration -----------------------------------------------------------------------------

namespace {

using KonsoleProp = MemberBuilder<PropertyInfo>;

// The builder is returned so that a class block can append further attributes, as the offset does
// with its description.
KonsoleProp KonsoleMass(KonsoleProp p, const char16_t* caption, const char16_t* shortCaption)
{
    return detail::PositiveMass(p, 0, caption, shortCaption);
}

// An empty link is classed as an error for the user, yet the component's methods still have to
// cope with it, since a new object starts without a link target.
KonsoleProp KonsoleLink(KonsoleProp p, const char16_t* caption, const char16_t* shortCaption)
{
    return p.Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Maße", 0)
        .Attr<CaptionAttribute>(caption, shortCaption)
        .Attr<ConditionAttribute>(TNLCondition::NotEmpty, TNLConditionState::Error);
}

// For values that are computed on request; the callers pass a getter and no setter.
KonsoleProp KonsoleBerechnet(KonsoleProp p, const char16_t* caption, const char16_t* format)
{
    return p.Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Berechnet", 1)
        .Attr<CaptionAttribute>(caption, u"")
        .Attr<FormatAttribute>(format);
}

} // namespace

NL_REGISTER_CLASS(TBauKonsole, "TDB40.Bauteil.Konsole")
{
    using C = TBauKonsole;
    c.Field(u"FArtikel", &C::m_artikel).IO();
    c.Property(u"Artikel", &C::Artikel)
        .Attr<EditAttribute>(100)
        .Attr<CategoryAttribute>(u"Artikel", 0)
        .Attr<CaptionAttribute>(u"Artikel", u"");
    c.Property(u"PrintTitle", &C::PrintTitle).Attr<ReadOnlyAttribute>();
    // Read-only because the value comes from the virtual GetOffset. TBauKonsoleAufnahme is not
    // derived from this class and registers its own writable Offset backed by a field.
    c.Property(u"Offset", &C::Offset).Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(TBauKonsoleAufnahme, "TDB40.Bauteil.Konsole")
{
    using C = TBauKonsoleAufnahme;
    c.Field(u"FOffset", &C::m_offset).IO();
    KonsoleMass(c.Property(u"Offset", &C::Offset, &C::SetOffset), u"Offset", u"off")
        .Attr<DescriptionAttribute>(u"Abstand der Konsole zur Kammer.");
    c.Property(u"Breite", &C::Breite).Attr<ReadOnlyAttribute>();
    c.Property(u"Laenge", &C::Laenge).Attr<ReadOnlyAttribute>();
    KonsoleBerechnet(c.Property(u"MaterialVolumen", &C::MaterialVolumen), u"Material Volumen", u"0. mm³");
    KonsoleBerechnet(c.Property(u"AussenFlaeche", &C::AussenFlaeche), u"Außen Fläche", u"0. mm²");
}

NL_REGISTER_CLASS(TBauAufnahmeRundrohr, "TDB40.Bauteil.Konsole")
{
    using C = TBauAufnahmeRundrohr;
    c.Field(u"FLaenge", &C::m_laenge).IO();
    c.Field(u"FProfilLink", &C::m_profilLink).IO();
    // Registers Laenge once more under the base's name, now with a setter. The getter is still the
    // base's wrapper, which reaches m_laenge through the virtual GetLaenge.
    KonsoleMass(c.Property(u"Laenge", &C::Laenge, &C::SetLaenge), u"Länge", u"L");
    KonsoleLink(c.Property(u"ProfilLink", &C::ProfilLink), u"Profil", u"P")
        .Attr<LinkFilterAttribute>(TypeOf<TWerkstoffTyp>());
}

NL_REGISTER_CLASS(TBauKonsoleSchuh, "TDB40.Bauteil.Konsole")
{
    using C = TBauKonsoleSchuh;
    c.Field(u"FLaenge", &C::m_laenge).IO();
    c.Field(u"FProfilLink", &C::m_profilLink).IO();
    c.Field(u"FEndbodenLink", &C::m_endbodenLink).IO();
    KonsoleMass(c.Property(u"Laenge", &C::Laenge, &C::SetLaenge), u"Länge", u"L");
    KonsoleLink(c.Property(u"ProfilLink", &C::ProfilLink), u"Profil", u"P")
        .Attr<LinkFilterAttribute>(&TypeOf<TBauCProfil>(), 102, &TypeOf<TWerkstoffTyp>());
    KonsoleLink(c.Property(u"EndbodenLink", &C::EndbodenLink), u"Endboden", u"E")
        .Attr<LinkFilterAttribute>(TypeOf<TWerkstoffTyp>());
    c.Property(u"Profil", &C::Profil).Attr<ReadOnlyAttribute>();
    c.Property(u"Endboden", &C::Endboden).Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(TBauKonsoleTopf, "TDB40.Bauteil.Konsole")
{
    using C = TBauKonsoleTopf;
    c.Field(u"FDurchm", &C::m_durchm).IO();
    c.Field(u"FHoehe", &C::m_hoehe).IO();
    c.Field(u"FWandst", &C::m_wandst).IO();
    c.Field(u"FRadius", &C::m_radius).IO();
    c.Field(u"FDurchm1", &C::m_durchm1).IO();
    c.Field(u"FHoehe1", &C::m_hoehe1).IO();
    c.Field(u"FBohrung", &C::m_bohrung).IO();
    KonsoleMass(c.Property(u"Durchm", &C::Durchm, &C::SetDurchm), u"Durchmesser", u"Ø");
    KonsoleMass(c.Property(u"Hoehe", &C::Hoehe, &C::SetHoehe), u"Hoehe", u"H");
    KonsoleMass(c.Property(u"Wandst", &C::Wandst, &C::SetWandst), u"Wandstärke", u"s");
    KonsoleMass(c.Property(u"Radius", &C::Radius, &C::SetRadius), u"Radius", u"R");
    KonsoleMass(c.Property(u"Durchm1", &C::Durchm1, &C::SetDurchm1), u"Durchmesser 1", u"Ø1");
    KonsoleMass(c.Property(u"Hoehe1", &C::Hoehe1, &C::SetHoehe1), u"Höhe 1", u"H1");
    KonsoleMass(c.Property(u"Bohrung", &C::Bohrung, &C::SetBohrung), u"Bohrung", u"B");
}

// The lists add no fields or properties of their own, hence the empty bodies.
NL_REGISTER_CLASS(TBauAufnahmeRundrohrLinkList, "TDB40.Bauteil.Konsole") {}
NL_REGISTER_CLASS(TBauKonsoleSchuhLinkList, "TDB40.Bauteil.Konsole") {}
NL_REGISTER_CLASS(TBauKonsoleTopfLinkList, "TDB40.Bauteil.Konsole") {}

void RegisterTypesOfTDB40BauteilKonsole()
{
    // The results are discarded; the calls are made for their effect of setting up the type
    // information. A new class or link alias of this unit needs its own line here.
    TypeOf<TBauKonsole>();
    TypeOf<TBauKonsoleAufnahme>();
    TypeOf<TBauAufnahmeRundrohr>();
    TypeOf<TBauKonsoleSchuh>();
    TypeOf<TBauKonsoleTopf>();
    TypeOf<TBauAufnahmeRundrohrLinkList>();
    TypeOf<TBauKonsoleSchuhLinkList>();
    TypeOf<TBauKonsoleTopfLinkList>();
    TypeOf<TBauKonsoleLink>();
    TypeOf<TBauKonsoleAufnahmeLink>();
    TypeOf<TSVBauKonsoleAufnahmeLink>();
    TypeOf<TBauAufnahmeRundrohrLink>();
    TypeOf<TSVBauAufnahmeRundrohrLink>();
}

} // namespace tdb40

// These lines stand outside the namespace, so the arguments are fully qualified. The super-value
// lines match the two TSV aliases in the header; shoe and pot have link lists but no such alias.
NL_INSTANTIATE_LINK(tdb40::TBauKonsole)
NL_INSTANTIATE_LINK(tdb40::TBauKonsoleAufnahme)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TBauKonsoleAufnahme)
NL_INSTANTIATE_LINK(tdb40::TBauAufnahmeRundrohr)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TBauAufnahmeRundrohr)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauAufnahmeRundrohr)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauAufnahmeRundrohr)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauAufnahmeRundrohr)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauKonsoleSchuh)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauKonsoleSchuh)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauKonsoleSchuh)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauKonsoleTopf)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauKonsoleTopf)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauKonsoleTopf)
