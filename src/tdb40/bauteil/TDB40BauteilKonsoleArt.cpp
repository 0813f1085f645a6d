/*
 * Implements four catalogue components: the three TBauKonsole kinds (standing console, wall
 * console, wall fixing) and the bent-plate console of the hydraulic separator. Sizes arrive
 * through the property setters or, for the classes that override TDB30Import, from keyed values of
 * an import handler. The titles, the offset, the 2D views and the 3D prism are then worked out
 * from the stored members on every call, with nothing cached. The front view, the rear view and
 * the prism share one outline, Section(), so a change there shows in all three. The lower half
 * describes the classes to the RTTI, which attaches captions, formats and value conditions.
 */
#include "tdb40/bauteil/TDB40BauteilKonsoleArt.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/util/Format.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

namespace {

// Shared by both GetOffset overrides. The link itself is dereferenced unchecked, which holds
// because the constructors create it with the console; only the mount it points to may be absent,
// and that counts as offset 0.
double KonsoleArtOffset(TBauKonsoleAufnahmeLink* link)
{
    TBauKonsoleAufnahme* aufnahme = link->TypedObject();
    return aufnahme ? aufnahme->Offset() : 0;
}

} // namespace

// --- TBauStandKonsole -------------------------------------------------------------------------

TBauStandKonsole::TBauStandKonsole(TNLCustomNode* parent)
    : TBauKonsole(parent), m_aufnahmeLink(new TBauKonsoleAufnahmeLink(this))
{
}

TBauStandKonsole::~TBauStandKonsole() = default;

QString TBauStandKonsole::GetTypTitle() { return u"Standkonsole"_s; }

// Lower limit first, both without decimals: 300 and 500 give "300 - 500", and GetPrintTitle makes
// "Stand. 300 - 500" of it.
QString TBauStandKonsole::GetMeasurementTitle() { return Format(u"%.0f - %.0f", {m_minHoehe, m_maxHoehe}); }

void TBauStandKonsole::TDB30Import(TTDB30ImportHandler& importHandler)
{
    // The base reads its own values from the same handler; without this call the override would
    // leave them unread.
    TBauKonsole::TDB30Import(importHandler);
    m_maxHoehe = importHandler.ReadDouble(u"Hmax"_s);
    m_minHoehe = importHandler.ReadDouble(u"Hmin"_s);
    // Sets the target of the link made in the constructor; the link object stays the same, and
    // GetOffset follows the new target from then on.
    m_aufnahmeLink->SetTypedObject(importHandler.ReadObject<TBauKonsoleAufnahme>(u"ASt"_s));
}

QString TBauStandKonsole::GetPrintTitle() { return u"Stand. "_s + GetMeasurementTitle(); }

double TBauStandKonsole::GetOffset() { return KonsoleArtOffset(m_aufnahmeLink); }

// --- TBauWandKonsole --------------------------------------------------------------------------

TBauWandKonsole::TBauWandKonsole(TNLCustomNode* parent)
    : TBauKonsole(parent), m_aufnahmeKurzLink(new TBauKonsoleAufnahmeLink(this)),
      m_aufnahmeLangLink(new TBauKonsoleAufnahmeLink(this))
{
}

TBauWandKonsole::~TBauWandKonsole() = default;

QString TBauWandKonsole::GetTypTitle() { return u"Wandkonsole"_s; }

QString TBauWandKonsole::GetMeasurementTitle() { return Format(u"%.0f", {m_ausladung}); }

void TBauWandKonsole::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TBauKonsole::TDB30Import(importHandler);
    m_ausladung = importHandler.ReadDouble(u"A"_s);
    // Two separate keys fill the two links. Swapping them would change the offset, since GetOffset
    // looks at the short mount alone.
    m_aufnahmeKurzLink->SetTypedObject(importHandler.ReadObject<TBauKonsoleAufnahme>(u"AkSt"_s));
    m_aufnahmeLangLink->SetTypedObject(importHandler.ReadObject<TBauKonsoleAufnahme>(u"AlSt"_s));
}

QString TBauWandKonsole::GetPrintTitle() { return u"Wandk. "_s + GetMeasurementTitle(); }

double TBauWandKonsole::GetOffset() { return KonsoleArtOffset(m_aufnahmeKurzLink); }

// --- TBauWandbefestigung ----------------------------------------------------------------------

QString TBauWandbefestigung::GetTypTitle() { return u"Wandbefestigung"_s; }

// Projection only; whether the insulation is enclosed does not show in the title, so two fixings
// differing just in that read alike.
QString TBauWandbefestigung::GetMeasurementTitle() { return Format(u"%.0f", {m_ausladung}); }

QString TBauWandbefestigung::GetPrintTitle() { return u"Wandbef. "_s + GetMeasurementTitle(); }

// --- TBauHYSStehkonsole -----------------------------------------------------------------------

QString TBauHYSStehkonsole::GetTypTitle() { return u"HYS-Stehkonsole"_s; }

// Height comes before width here, unlike the order of import: H = 100, B = 80, s = 5 gives "100 x
// 80 x 5".
QString TBauHYSStehkonsole::GetMeasurementTitle()
{
    return Format(u"%.0f x %.0f x %.0f", {m_hoehe, m_breite, m_wandst});
}

void TBauHYSStehkonsole::TDB30Import(TTDB30ImportHandler& importHandler)
{
    // This class derives from TTDBBauteil directly, not from TBauKonsole, so the base import is
    // that of the plain component and no mount is read.
    TTDBBauteil::TDB30Import(importHandler);
    m_breite = importHandler.ReadDouble(u"B"_s);
    m_hoehe = importHandler.ReadDouble(u"H"_s);
    // "Bs" and "Hs" are the leg lengths along the width and the height; Section() uses the same
    // letters for them.
    m_schenkel1 = importHandler.ReadDouble(u"Bs"_s);
    m_schenkel2 = importHandler.ReadDouble(u"Hs"_s);
    m_profilbreite = importHandler.ReadDouble(u"Bp"_s);
    m_wandst = importHandler.ReadDouble(u"s"_s);
}

// Runs along the outer face from the origin to (B, H), then back along the inner face, offset by
// s. The web rises at angle a from the horizontal. Where two faces meet, the inner corner lies on
// the bisector of the angle between them, so it is shifted along the leg by s / tan(half that
// angle). Example: B = H = 100, Bs = Hs = 40, s = 5 gives a = 45 degrees, k1 = k2 = 40 - 5 /
// tan(67.5 degrees) = 37.93, and inner corners (95, 62.07) and (37.93, 5).
TNLPoint2dArray TBauHYSStehkonsole::Section() const
{
    using std::numbers::pi;
    const double B = m_breite, H = m_hoehe, Bs = m_schenkel1, Hs = m_schenkel2, s = m_wandst;
    // An upright web has no quotient to take the arc tangent of: its angle is a right one.
    const double a = B - Bs == 0 ? pi / 2 : std::atan((H - Hs) / (B - Bs));
    // The bottom flange and the web enclose pi - a. With an upright web that is 90 degrees, the
    // tangent of the half is 1 and k1 = Bs - s.
    const double k1 = Bs - s / std::tan((pi - a) / 2);
    // The web and the vertical upper leg enclose a + pi / 2, hence the half a / 2 + pi / 4. k2 is
    // measured down from the top edge, so the corner's height is H - k2; with an upright web k2 is
    // Hs.
    const double k2 = Hs - s / std::tan(a / 2 + pi / 4);
    return TNLPoint2dArray{TNLPoint2d(0, 0),     TNLPoint2d(Bs, 0),         TNLPoint2d(B, H - Hs),
                           TNLPoint2d(B, H),     TNLPoint2d(B - s, H),      TNLPoint2d(B - s, H - k2),
                           TNLPoint2d(k1, s),    TNLPoint2d(0, s)};
}

// The caller receives the group and has to take ownership of it. Until the release at the end the
// unique_ptr holds it, so an exception while drawing does not leak it.
TNLGraphicGroup* TBauHYSStehkonsole::GetGraphic(TNLSight ADirection)
{
    auto group = std::make_unique<TNLGraphicGroup>();
    group->SetBrushID(GetMaterialBrushID());
    const double H = m_hoehe, Hs = m_schenkel2, Bp = m_profilbreite, s = m_wandst;
    const auto line = [&](double x1, double y1, double x2, double y2) {
        group->AddPolyline({TNLPoint2d(x1, y1), TNLPoint2d(x2, y2)});
    };
    switch (ADirection) {
    case TNLSight::Above:
    case TNLSight::Under: {
        const double w = ADirection == TNLSight::Above ? Bp : -Bp;
        group->AddPolygon({0, 0, 0, w, H, w, H, 0, 0, 0});
        line(s, 0, s, w);
        line(H - Hs, 0, H - Hs, w);
        break;
    }
    case TNLSight::Front: group->AddPolygon(Section()); break;
    // Seen from the back the section is mirrored at x = 0 by negating each X; Section() returns a
    // fresh array, so the change stays local.
    case TNLSight::Behind: {
        TNLPoint2dArray points = Section();
        for (int32_t i = 0; i < points.Length(); ++i)
            points[i] = TNLPoint2d(-points[i].X, points[i].Y);
        group->AddPolygon(points);
        break;
    }
    case TNLSight::Left:
    // The side view is a rectangle of the profile width by the height H. The sign of w puts it to
    // the right of the origin for Right and to the left for Left. The cross lines mark the top of
    // the bottom flange at s and the bend into the upper leg at H - Hs, for instance at 60 with H
    // = 100 and Hs = 40.
    case TNLSight::Right: {
        const double w = ADirection == TNLSight::Right ? Bp : -Bp;
        group->AddPolygon({0, 0, w, 0, w, H, 0, H, 0, 0});
        line(0, s, w, s);
        line(0, H - Hs, w, H - Hs);
        break;
    }
    // No sight yields an empty group that carries just the brush, not a null pointer.
    case TNLSight::None: break;
    }
    return group.release();
}

bool TBauHYSStehkonsole::CreateGraphic3D(TOCC_Assembly* AParent, TOCC_Node*& ANode)
{
    // Cleared first so that the caller never keeps an old node if building the prism throws.
    ANode = nullptr;
    TOCC_PrismPart* prism =
        AParent ? AParent->AddNew<TOCC_PrismPart>(GetName()) : new TOCC_PrismPart(nullptr, GetName());
    prism->SetPrismLength(m_profilbreite);
    for (const TNLPoint2d& p : Section())
        prism->AddWirePoint(p.X, p.Y, 0);
    // Section() does not repeat its start, so the origin is added again as ninth point to close
    // the wire.
    prism->AddWirePoint(0, 0, 0);
    ANode = prism;
    return true;
}

// --- registration -----------------------------------------------------------------------------

namespace {

using KonsoleArtProp = MemberBuilder<PropertyInfo>;

// Common base of the property helpers: edit, category and caption attributes. It returns the
// builder so that callers can chain further attributes.
KonsoleArtProp KonsoleArtMass(KonsoleArtProp p, const char16_t* caption, const char16_t* shortCaption)
{
    return p.Attr<EditAttribute>(0).Attr<CategoryAttribute>(u"Maße", 0).Attr<CaptionAttribute>(caption, shortCaption);
}

// For lengths in millimetres. Zero, the initial value of the length members, does not meet
// GreaterZero, so a newly created component is in the error state until its sizes are entered.
KonsoleArtProp KonsoleArtLaenge(KonsoleArtProp p, const char16_t* caption, const char16_t* shortCaption)
{
    return KonsoleArtMass(p, caption, shortCaption)
        .Attr<FormatAttribute>(u"0.00 mm")
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
}

// For mount links. An empty link is reported as an error here, while GetOffset still copes with it
// and yields 0.
KonsoleArtProp KonsoleArtAufnahme(KonsoleArtProp p, const char16_t* caption, const char16_t* shortCaption)
{
    return KonsoleArtMass(p, caption, shortCaption)
        .Attr<LinkFilterAttribute>(TypeOf<TWerkstoffTyp>())
        .Attr<ConditionAttribute>(TNLCondition::NotEmpty, TNLConditionState::Error);
}

} // namespace

NL_REGISTER_CLASS(TBauStandKonsole, "TDB40.Bauteil.Konsole.Art")
{
    using C = TBauStandKonsole;
    c.Field(u"FMaxHoehe", &C::m_maxHoehe).IO();
    c.Field(u"FMinHoehe", &C::m_minHoehe).IO();
    c.Field(u"FAufnahmeLink", &C::m_aufnahmeLink).IO();
    KonsoleArtLaenge(c.Property(u"MinHoehe", &C::MinHoehe, &C::SetMinHoehe), u"Mindest Höhe", u"Hmin");
    KonsoleArtLaenge(c.Property(u"MaxHoehe", &C::MaxHoehe, &C::SetMaxHoehe), u"Maximal Höhe", u"Hmax");
    // Registered with a getter alone: the link object belongs to the console, and a mount is
    // chosen by changing the link's target.
    KonsoleArtAufnahme(c.Property(u"AufnahmeLink", &C::AufnahmeLink), u"Aufnahme", u"A");
}

NL_REGISTER_CLASS(TBauWandKonsole, "TDB40.Bauteil.Konsole.Art")
{
    using C = TBauWandKonsole;
    c.Field(u"FAusladung", &C::m_ausladung).IO();
    c.Field(u"FAufnahmeKurzLink", &C::m_aufnahmeKurzLink).IO();
    c.Field(u"FAufnahmeLangLink", &C::m_aufnahmeLangLink).IO();
    KonsoleArtLaenge(c.Property(u"Ausladung", &C::Ausladung, &C::SetAusladung), u"Ausladung", u"A");
    KonsoleArtAufnahme(c.Property(u"AufnahmeKurzLink", &C::AufnahmeKurzLink), u"Kurze Aufnahme", u"A ku");
    KonsoleArtAufnahme(c.Property(u"AufnahmeLangLink", &C::AufnahmeLangLink), u"Lange Aufnahme", u"A la");
}

NL_REGISTER_CLASS(TBauWandbefestigung, "TDB40.Bauteil.Konsole.Art")
{
    using C = TBauWandbefestigung;
    c.Field(u"FAusladung", &C::m_ausladung).IO();
    c.Field(u"FIsolierung", &C::m_isolierung).IO();
    // Built on KonsoleArtMass because KonsoleArtLaenge would fix the two-decimal format; the
    // greater-than-zero condition is therefore repeated here.
    KonsoleArtMass(c.Property(u"Ausladung", &C::Ausladung, &C::SetAusladung), u"Ausladung", u"")
        .Attr<FormatAttribute>(u"0. mm")
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
    // A yes/no value: no format and no condition, as false is a valid entry.
    KonsoleArtMass(c.Property(u"Isolierung", &C::Isolierung, &C::SetIsolierung), u"umschließt Isolierung", u"");
}

NL_REGISTER_CLASS(TBauHYSStehkonsole, "TDB40.Bauteil.Konsole.Art")
{
    using C = TBauHYSStehkonsole;
    c.Field(u"FBreite", &C::m_breite).IO();
    c.Field(u"FHoehe", &C::m_hoehe).IO();
    c.Field(u"FSchenkel1", &C::m_schenkel1).IO();
    c.Field(u"FSchenkel2", &C::m_schenkel2).IO();
    c.Field(u"FProfilbreite", &C::m_profilbreite).IO();
    c.Field(u"FWandst", &C::m_wandst).IO();
    KonsoleArtLaenge(c.Property(u"Breite", &C::Breite, &C::SetBreite), u"Breite", u"B");
    KonsoleArtLaenge(c.Property(u"Hoehe", &C::Hoehe, &C::SetHoehe), u"Hoehe", u"H");
    // The short captions Ls1 and Ls2 stand for the values imported as "Bs" and "Hs".
    KonsoleArtLaenge(c.Property(u"Schenkel1", &C::Schenkel1, &C::SetSchenkel1), u"Schenkel Länge 1", u"Ls1");
    KonsoleArtLaenge(c.Property(u"Schenkel2", &C::Schenkel2, &C::SetSchenkel2), u"Schenkel Länge 2", u"Ls2");
    KonsoleArtLaenge(c.Property(u"Profilbreite", &C::Profilbreite, &C::SetProfilbreite), u"Profilbreite", u"Bp");
    KonsoleArtLaenge(c.Property(u"Wandst", &C::Wandst, &C::SetWandst), u"Wandstärke", u"s");
}

// The link lists add no fields or properties of their own, hence the empty bodies.
NL_REGISTER_CLASS(TBauStandKonsoleLinkList, "TDB40.Bauteil.Konsole.Art") {}
NL_REGISTER_CLASS(TBauWandKonsoleLinkList, "TDB40.Bauteil.Konsole.Art") {}
NL_REGISTER_CLASS(TBauWandbefestigungLinkList, "TDB40.Bauteil.Konsole.Art") {}
NL_REGISTER_CLASS(TBauHYSStehkonsoleLinkList, "TDB40.Bauteil.Konsole.Art") {}

// Asks for the type of each class registered above and, for the separator console alone, of its
// two link types, which are template aliases without a registration block here.
void RegisterTypesOfTDB40BauteilKonsoleArt()
{
    TypeOf<TBauStandKonsole>();
    TypeOf<TBauWandKonsole>();
    TypeOf<TBauWandbefestigung>();
    TypeOf<TBauHYSStehkonsole>();
    TypeOf<TBauStandKonsoleLinkList>();
    TypeOf<TBauWandKonsoleLinkList>();
    TypeOf<TBauWandbefestigungLinkList>();
    TypeOf<TBauHYSStehkonsoleLinkList>();
    TypeOf<TBauHYSStehkonsoleLink>();
    TypeOf<TSVBauHYSStehkonsoleLink>();
}

} // namespace tdb40

// Placed after the namespace closes, hence the qualified names. The separator console has two
// entries more than the others, for the link and super value aliases declared in the header.
NL_INSTANTIATE_LINK_LIST(tdb40::TBauStandKonsole)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauStandKonsole)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauStandKonsole)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauWandKonsole)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauWandKonsole)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauWandKonsole)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauWandbefestigung)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauWandbefestigung)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauWandbefestigung)
NL_INSTANTIATE_LINK(tdb40::TBauHYSStehkonsole)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TBauHYSStehkonsole)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauHYSStehkonsole)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauHYSStehkonsole)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauHYSStehkonsole)
