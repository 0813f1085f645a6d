/*
 * Round tubes are described by an outer diameter and a wall thickness, from which the
 * cross-sections, the circumference, the solid part and the drawings are derived. The diameter has
 * two possible sources: a number of the tube's own, or a linked dimension, which takes precedence.
 * The classes with a link keep the two apart: setting a number empties the link, and a change
 * while a dimension is linked resets the number. The formulas therefore ask GetDurchm() and do not
 * read the member. The end of the file registers the types and makes the template instances they
 * need.
 */
#include "tdb40/bauteil/TDB40BauteilRohr.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLCustomLink.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/math/SharedArray.h"
#include "nlib/occ/TTubePart.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilAttr.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

using std::numbers::pi;

namespace {
// The four views in which the tube is seen lengthwise; Above and Under look along its axis and
// show a ring.
bool IsSideView(TNLSight sight)
{
    return sight == TNLSight::Front || sight == TNLSight::Behind || sight == TNLSight::Left || sight == TNLSight::Right;
}
} // namespace

// --- TBauCustomRohr ---------------------------------------------------------------------------

TCustomDimension* TBauCustomRohr::Dimension() const
{
    // A missing link, an empty link and a link to an object that is no dimension all give null, so
    // the callers below need just one test.
    TNLCustomLink* link = GetDimensionLink();
    return link ? dynamic_cast<TCustomDimension*>(link->Obj()) : nullptr;
}

int64_t TBauCustomRohr::DimensionID() const
{
    // The ID comes from the link itself, not from the object behind it; 0 stands for no link.
    TNLCustomLink* link = GetDimensionLink();
    return link ? link->ID() : 0;
}

int32_t TBauCustomRohr::DimWert() const
{
    // Without a dimension the value is 0, which a caller cannot tell from a dimension whose value
    // is 0.
    TCustomDimension* dim = Dimension();
    return dim ? dim->Wert() : 0;
}

QString TBauCustomRohr::DimName() const
{
    TCustomDimension* dim = Dimension();
    return dim ? dim->GetName() : QString();
}

// Shows the diameter in effect, whether it is the tube's own or the linked dimension's, with two
// decimals.
QString TBauCustomRohr::GetMeasurementTitle() { return Format(u"Ø %.2f x %.2f", {GetDurchm(), m_wandst}); }

// Area of the bore. An inner diameter of 54 gives pi x 27² = about 2290.
double TBauCustomRohr::GetLichterQuerschnitt()
{
    const double ri = GetInnenDurchm() / 2;
    return pi * ri * ri;
}

// Ring area as outer circle less bore: diameters 60 and 54 give pi x (900 - 729) = about 537.
double TBauCustomRohr::GetMaterialQuerschnitt()
{
    const double ro = GetDurchm() / 2;
    const double ri = GetInnenDurchm() / 2;
    return pi * (ro * ro - ri * ri);
}

double TBauCustomRohr::GetAussenUmfang() { return pi * GetDurchm(); }

// The part is made without a parent and handed to the caller. It takes the outer diameter and the
// wall thickness; the bore is not passed separately.
TOCC_Node* TBauCustomRohr::CreatePart(double ASize)
{
    auto* part = new TTubePart(nullptr, ShortName());
    part->SetDiameter(GetDurchm());
    part->SetLength(ASize);
    part->SetWallThickness(m_wandst);
    return part;
}

void TBauCustomRohr::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TTDBBauteil::TDB30Import(importHandler);
    SetDurchm(importHandler.ReadDouble(u"D"_s));
    m_wandst = importHandler.ReadDouble(u"s"_s);
}

// The sub-groups have a fixed order, wall first and bore second, and the bore's polygon is the
// first element of its group. The overload with a connection type finds the polygon by these
// positions, so changing the order here would break it. Views that are neither lengthwise nor
// along the axis get both sub-groups empty. The caller takes over the returned group.
TNLGraphicGroup* TBauCustomRohr::GetGraphic(TNLSight ADirection, double ASize, int32_t ABrushID)
{
    auto group = std::make_unique<TNLGraphicGroup>();
    TNLGraphicGroup* wall = group->AddGroup();
    wall->SetBrushID(GetMaterialBrushID());
    TNLGraphicGroup* bore = group->AddGroup();
    bore->SetBrushID(ABrushID);
    const double ro = GetDurchm() / 2;
    const double ri = GetInnenDurchm() / 2;
    const double l = ASize;
    if (IsSideView(ADirection)) {
        // The tube stands on y = 0, centred on x = 0. With diameters 60 and 54 and length 100, the
        // walls cover x from -30 to -27 and from 27 to 30, and the bore fills the gap between
        // them.
        wall->AddPolygon(RectanglePoints(-ro, l, -ri, 0));
        wall->AddPolygon(RectanglePoints(ro, l, ri, 0));
        // The points start at the lower right and end at the lower left, so the lower edge is the
        // closing one. Points appended later take the place of that straight edge, which is how
        // the connection shapes are made.
        bore->AddPolygon({TNLPoint2d(ri, 0), TNLPoint2d(ri, l), TNLPoint2d(-ri, l), TNLPoint2d(-ri, 0)});
    } else if (ADirection == TNLSight::Above || ADirection == TNLSight::Under) {
        wall->AddPolygon(CirclePoints(0, 0, ro));
        bore->AddPolygon(CirclePoints(0, 0, ri));
    }
    return group.release();
}

// Draws the tube as it meets a round chamber whose centre line lies below y = 0. The connection
// type decides the shape of the lower end; the upper end stays at ASize in each case.
TNLGraphicGroup* TBauCustomRohr::GetGraphic(TNLSight ADirection, double ASize, int32_t ABrushID,
                                            TRundrohrAnschlussTyp ARundrohrAnschlussTyp, double AKammerDurchm,
                                            double AKammerWandst)
{
    // Seen along the axis the lower end does not show, so the plain ring is drawn whatever the
    // connection type, None included.
    if (!IsSideView(ADirection))
        return GetGraphic(ADirection, ASize, ABrushID);
    const double R = AKammerDurchm / 2;
    const double Ri = R - AKammerWandst;
    const double ro = GetDurchm() / 2;
    const double ri = GetInnenDurchm() / 2;
    /// The bore polygon: the first element of the second sub-group.
    const auto bore = [](TNLGraphicGroup* g) {
        auto* sub = dynamic_cast<TNLGraphicGroup*>(g->GetGraphic(1));
        return sub ? dynamic_cast<TNLPolygon*>(sub->GetGraphic(0)) : nullptr;
    };
    // Starts from the plain drawing and extends the bore's polygon beyond its last point (-ri, 0):
    // first a curve for the outer radius, then two for the inner radius that differ in the last
    // flag. The curves join up in this order. If the polygon is not found, the plain drawing is
    // returned unchanged.
    const auto saddle = [&](double mainRadius) {
        TNLGraphicGroup* g = GetGraphic(ADirection, ASize, ABrushID);
        if (TNLPolygon* p = bore(g)) {
            p->Add(SaddlePoints(0, 0, mainRadius, ro, false));
            p->Add(SaddlePoints(0, 0, mainRadius, ri, true));
            p->Add(SaddlePoints(0, 0, mainRadius, ri, false));
        }
        return g;
    };
    switch (ARundrohrAnschlussTyp) {
    // These three types share the straight lower end at y = 0.
    case TRundrohrAnschlussTyp::Aufgesetzt:
    case TRundrohrAnschlussTyp::InnenDurchgef:
    case TRundrohrAnschlussTyp::InnenEingesch:
        return GetGraphic(ADirection, ASize, ABrushID);
    case TRundrohrAnschlussTyp::AufgesetztSattel:
        // The curve follows the chamber's outer surface.
        return saddle(R);
    case TRundrohrAnschlussTyp::DurchgefSattel:
        // The curve follows the chamber's inner surface, with the wall thickness already taken
        // off.
        return saddle(Ri);
    case TRundrohrAnschlussTyp::Durchgef: {
        // A tube wider than the chamber's inside has no real depth: a radicand below 0 counts
        // as 0, as in the saddle curve, so the tube reaches the chamber's centre line.
        const double radicand = Ri * Ri - ro * ro;
        // c is how far the chamber's inner circle drops between its top and the point where it is
        // as wide as the tube. A chamber of 200 with wall 10 has Ri = 90; a tube of 108 has ro =
        // 54, so the root of 8100 - 2916 is 72 and c is 18.
        const double c = Ri - (radicand > 0 ? std::sqrt(radicand) : 0);
        // The tube is made longer by c and then moved down by c, so only its lower end goes
        // deeper: with length 100 and c = 18 it reaches from -18 to 100.
        TNLGraphicGroup* g = GetGraphic(ADirection, ASize + c, ABrushID);
        g->Move(0, -c);
        return g;
    }
    case TRundrohrAnschlussTyp::Gleich: {
        TNLGraphicGroup* g = GetGraphic(ADirection, ASize, ABrushID);
        // One extra point turns the bore's lower edge into a V with its tip at depth R: for an
        // inner diameter of 54 and a chamber of 60 it runs (-27, 0), (0, -30), (27, 0).
        if (TNLPolygon* p = bore(g))
            p->Add(0, -R);
        return g;
    }
    case TRundrohrAnschlussTyp::None:
        break;
    }
    // Reached for None in the side views, so a caller has to be ready for null.
    return nullptr;
}

// --- TBauCustomDimRohr ------------------------------------------------------------------------

TBauCustomDimRohr::TBauCustomDimRohr(TNLCustomNode* parent) : TBauCustomRohr(parent), m_dimLink(new TRohrDimensionLink(this)) {}

TBauCustomDimRohr::~TBauCustomDimRohr() = default;

TNLCustomLink* TBauCustomDimRohr::GetDimensionLink() const { return m_dimLink; }

// The linked dimension's diameter hides the tube's own number, which counts only while nothing is
// linked.
double TBauCustomDimRohr::GetDurchm() const
{
    if (TRohrDimension* dim = m_dimLink ? m_dimLink->TypedObject() : nullptr)
        return dim->Durchm();
    return TBauCustomRohr::GetDurchm();
}

// A number set by hand ends the tie to a dimension. Without emptying the link, GetDurchm() would
// go on answering the dimension's diameter and the new value would have no effect.
void TBauCustomDimRohr::SetDurchm(double value)
{
    TBauCustomRohr::SetDurchm(value);
    m_dimLink->SetTypedObject(nullptr);
}

QString TBauCustomDimRohr::GetMeasurementTitle()
{
    // The dimension's name goes in front of the measures, parted by a blank; the measures
    // themselves come from the base title.
    if (TRohrDimension* dim = m_dimLink->TypedObject())
        return dim->GetName() + u' ' + TBauCustomRohr::GetMeasurementTitle();
    return TBauCustomRohr::GetMeasurementTitle();
}

// Keeps the tube from carrying two diameters at once. GetDurchm() here answers the dimension's
// diameter, so the own number is reset when the dimension has one other than 0.
void TBauCustomDimRohr::DoChange()
{
    if (m_dimLink && m_dimLink->TypedObject() && GetDurchm() != 0)
        TBauCustomRohr::SetDurchm(0);
    TBauCustomRohr::DoChange();
}

// The link is set last because the base import sets the diameter, and this class's SetDurchm()
// empties the link. If no tube dimension is found the link stays empty and the imported "D"
// remains the diameter.
void TBauCustomDimRohr::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TBauCustomRohr::TDB30Import(importHandler);
    m_dimLink->SetTypedObject(ImportRohrDim(importHandler, u"DimensionID"_s));
}

// Reads the reference as a dimension of any kind and then narrows it, so one of another kind
// counts as none.
TRohrDimension* TBauCustomDimRohr::ImportRohrDim(TTDB30ImportHandler& importHandler, const QString& name)
{
    return dynamic_cast<TRohrDimension*>(importHandler.ReadObject<TCustomDimension>(name));
}

void TBauCustomSonderkonsoleRohr::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TBauRohr::TDB30Import(importHandler);
    m_sonderkonsole = importHandler.ReadBoolean(u"SonderKonsole"_s);
}

QString TBauNahtlosStahlRohr::GetTypTitle() { return u"Nahtl. Stahlrohr"_s; }
QString TBauGeschwStahlRohr::GetTypTitle() { return u"Geschw. Stahlrohr"_s; }
QString TBauEdelstahlRohr::GetTypTitle() { return u"Edelstahlrohr"_s; }
QString TBauKesselRohr::GetTypTitle() { return u"Kesselrohr"_s; }
QString TBauStWKesselRohr::GetTypTitle() { return u"Kesselrohr starkw."_s; }
QString TBauSonderRohr::GetTypTitle() { return u"Sonderrohr"_s; }
QString TBauZuganker::GetTypTitle() { return u"Zuganker"_s; }

// --- TBauPressfitting -------------------------------------------------------------------------

TBauPressfitting::TBauPressfitting(TNLCustomNode* parent) : TBauCustomRohr(parent), m_dimLink(new TPressfDimensionLink(this)) {}

TBauPressfitting::~TBauPressfitting() = default;

TNLCustomLink* TBauPressfitting::GetDimensionLink() const { return m_dimLink; }

// Follows the same rule as TBauCustomDimRohr, but with a press-fitting dimension. The two classes
// share only TBauCustomRohr, so a change to the diameter rule has to be made in both.
double TBauPressfitting::GetDurchm() const
{
    if (TPressfDimension* dim = m_dimLink ? m_dimLink->TypedObject() : nullptr)
        return dim->Durchm();
    return TBauCustomRohr::GetDurchm();
}

// As with the linked tubes, a diameter set by hand has to empty the link to take effect.
void TBauPressfitting::SetDurchm(double value)
{
    TBauCustomRohr::SetDurchm(value);
    m_dimLink->SetTypedObject(nullptr);
}

QString TBauPressfitting::GetMeasurementTitle()
{
    if (TPressfDimension* dim = m_dimLink->TypedObject())
        return dim->GetName() + u' ' + TBauCustomRohr::GetMeasurementTitle();
    return TBauCustomRohr::GetMeasurementTitle();
}

// Here a linked dimension is enough to reset the own number; its diameter is not looked at, unlike
// in TBauCustomDimRohr.
void TBauPressfitting::DoChange()
{
    if (m_dimLink && m_dimLink->TypedObject())
        TBauCustomRohr::SetDurchm(0);
    TBauCustomRohr::DoChange();
}

// The list names are independent of the items' type titles: four of them add a DIN standard, and
// the stainless steel list is called just "Rohr".
QString TBauNahtlosStahlRohrLinkList::GetName() { return u"Nahtloses Stahlrohr DIN 2448"_s; }
QString TBauKesselRohrLinkList::GetName() { return u"Kesselrohr DIN 2448 / DIN 17175"_s; }
QString TBauStWKesselRohrLinkList::GetName() { return u"Starkwandiges Kesselrohr DIN 2448 / DIN 17175"_s; }
QString TBauGeschwStahlRohrLinkList::GetName() { return u"Geschweißtes Stahlrohr DIN 2458"_s; }
QString TBauSonderRohrLinkList::GetName() { return u"Sonderrohr"_s; }
QString TBauZugankerLinkList::GetName() { return u"Zuganker"_s; }
QString TBauEdelstahlRohrLinkList::GetName() { return u"Rohr"_s; }
QString TBauPressfittingLinkList::GetName() { return u"Pressfitting"_s; }

// --- registration -----------------------------------------------------------------------------

namespace {
using Prop = MemberBuilder<PropertyInfo>;

using detail::Mass;
} // namespace

// The field entry binds the tube's own number, which may be 0 while a dimension is linked. The
// Durchm property goes through the accessors: it reads the diameter in effect, and the linked
// classes' setter empties the link. The four dimension entries have no setter.
NL_REGISTER_CLASS(TBauCustomRohr, "TDB40.Bauteil.Rohr")
{
    using C = TBauCustomRohr;
    c.Field(u"FDurchm", &C::m_durchm).IO();
    c.Field(u"FWandst", &C::m_wandst).IO();
    Mass(c.Property(u"Durchm", &C::GetDurchm, &C::SetDurchm), 200, u"Durchmesser", u"Ø").Attr<FormatAttribute>(u"0.00 mm");
    Mass(c.Property(u"Wandst", &C::Wandst, &C::SetWandst), 200, u"Wandstärke", u"s").Attr<FormatAttribute>(u"0.00 mm");
    Mass(c.Property(u"InnenDurchm", &C::GetInnenDurchm, &C::SetInnenDurchm), 200, u"Innendurchmesser", u"Ø i")
        .Attr<FormatAttribute>(u"0.00 mm");
    c.Property(u"Dimension", &C::Dimension);
    c.Property(u"DimensionID", &C::DimensionID);
    c.Property(u"DimWert", &C::DimWert);
    c.Property(u"DimName", &C::DimName);
}

NL_REGISTER_CLASS(TBauCustomDimRohr, "TDB40.Bauteil.Rohr")
{
    using C = TBauCustomDimRohr;
    c.Field(u"FDimLink", &C::m_dimLink).IO();
    Mass(c.Property(u"DimensionLink", &C::DimLink), 100, u"Dimension", u"Dim");
}

NL_REGISTER_CLASS(TBauRohr, "TDB40.Bauteil.Rohr")
{
    using C = TBauRohr;
    c.Field(u"FMaxProfilLaenge", &C::m_maxProfilLaenge).IO();
    Mass(c.Property(u"MaxProfilLaenge", &C::MaxProfilLaenge, &C::SetMaxProfilLaenge), 300, u"max Profil Länge", u"L max")
        .Attr<FormatAttribute>(u"0. mm");
    // Shared captions and format for the computed values, which are registered without a setter;
    // the builder is returned so that a description can follow.
    const auto berechnet = [&](Prop p, const char16_t* caption, const char16_t* format) {
        return p.Attr<EditAttribute>(0).Attr<CategoryAttribute>(u"Berechnet", 1).Attr<CaptionAttribute>(caption, u"")
            .Attr<FormatAttribute>(format);
    };
    berechnet(c.Property(u"LichterQuerschnitt", &C::LichterQuerschnitt), u"Lichter Querschnitt", u"0. mm²")
        .Attr<DescriptionAttribute>(u"zur Berechnung des Wasser-Volumens");
    berechnet(c.Property(u"MaterialQuerschnitt", &C::MaterialQuerschnitt), u"Material Querschnitt", u"0. mm²");
    berechnet(c.Property(u"AussenUmfang", &C::AussenUmfang), u"Umfang Außen", u"0. mm")
        .Attr<DescriptionAttribute>(u"zur Berechnung der Lackier-Oberfläche");
    c.Method(u"RTTI_Visible_LichterQuerschnitt", &C::RTTI_Visible_LichterQuerschnitt);
}

NL_REGISTER_CLASS(TBauCustomSonderkonsoleRohr, "TDB40.Bauteil.Rohr")
{
    using C = TBauCustomSonderkonsoleRohr;
    c.Field(u"FSonderkonsole", &C::m_sonderkonsole).IO();
    Mass(c.Property(u"Sonderkonsole", &C::Sonderkonsole, &C::SetSonderkonsole), 300, u"Sonderkonsole", u"SK");
}

// The bodies are empty because these classes register no members of their own; what they have is
// registered with their bases.
NL_REGISTER_CLASS(TBauNahtlosStahlRohr, "TDB40.Bauteil.Rohr") {}
NL_REGISTER_CLASS(TBauGeschwStahlRohr, "TDB40.Bauteil.Rohr") {}
NL_REGISTER_CLASS(TBauEdelstahlRohr, "TDB40.Bauteil.Rohr") {}
NL_REGISTER_CLASS(TBauKesselRohr, "TDB40.Bauteil.Rohr") {}
NL_REGISTER_CLASS(TBauStWKesselRohr, "TDB40.Bauteil.Rohr") {}
NL_REGISTER_CLASS(TBauSonderRohr, "TDB40.Bauteil.Rohr") {}
NL_REGISTER_CLASS(TBauZuganker, "TDB40.Bauteil.Rohr") {}

NL_REGISTER_CLASS(TBauPressfitting, "TDB40.Bauteil.Rohr")
{
    using C = TBauPressfitting;
    c.Field(u"FMaxProfilLaenge", &C::m_maxProfilLaenge).IO();
    c.Field(u"FDimLink", &C::m_dimLink).IO();
    Mass(c.Property(u"DimensionLink", &C::DimLink), 100, u"Dimension", u"Dim").Attr<FormatAttribute>(u"0.00 mm");
    Mass(c.Property(u"MaxProfilLaenge", &C::MaxProfilLaenge, &C::SetMaxProfilLaenge), 300, u"max Profil Länge", u"L max")
        .Attr<FormatAttribute>(u"0. mm");
}

NL_REGISTER_CLASS(TBauNahtlosStahlRohrLinkList, "TDB40.Bauteil.Rohr") {}
NL_REGISTER_CLASS(TBauKesselRohrLinkList, "TDB40.Bauteil.Rohr") {}
NL_REGISTER_CLASS(TBauStWKesselRohrLinkList, "TDB40.Bauteil.Rohr") {}
NL_REGISTER_CLASS(TBauGeschwStahlRohrLinkList, "TDB40.Bauteil.Rohr") {}
NL_REGISTER_CLASS(TBauSonderRohrLinkList, "TDB40.Bauteil.Rohr") {}
NL_REGISTER_CLASS(TBauZugankerLinkList, "TDB40.Bauteil.Rohr") {}
NL_REGISTER_CLASS(TBauEdelstahlRohrLinkList, "TDB40.Bauteil.Rohr") {}
NL_REGISTER_CLASS(TBauPressfittingLinkList, "TDB40.Bauteil.Rohr") {}

// TypeOf() is called for its effect and the results are dropped. The links and lists are named one
// by one, so a new one needs its own line here and its instance below.
void RegisterTypesOfTDB40BauteilRohr()
{
    TypeOf<TBauCustomRohrLink>();
    TypeOf<TSVBauCustomRohrLink>();
    TypeOf<TBauRohrLink>();
    TypeOf<TSVBauRohrLink>();
    TypeOf<TSVBauRohrEnum>();
    TypeOf<TBauZugankerLink>();
    TypeOf<TBauPressfittingLink>();
    TypeOf<TBauNahtlosStahlRohrLinkList>();
    TypeOf<TBauKesselRohrLinkList>();
    TypeOf<TBauStWKesselRohrLinkList>();
    TypeOf<TBauGeschwStahlRohrLinkList>();
    TypeOf<TBauSonderRohrLinkList>();
    TypeOf<TBauZugankerLinkList>();
    TypeOf<TBauEdelstahlRohrLinkList>();
    TypeOf<TBauPressfittingLinkList>();
}

} // namespace tdb40

// These stand outside the namespace and therefore use qualified names. The macro bundles the three
// instances an item list is built from: the link list, its node and the material-typed list on
// top. It is applied once for each item type that has a list in this file.
NL_INSTANTIATE_LINK(tdb40::TBauCustomRohr)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TBauCustomRohr)
NL_INSTANTIATE_LINK(tdb40::TBauRohr)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TBauRohr)
NL_INSTANTIATE_LINK_ENUM_SUPER_VALUE(tdb40::TBauRohr)
NL_INSTANTIATE_LINK(tdb40::TBauZuganker)
NL_INSTANTIATE_LINK(tdb40::TBauPressfitting)
#define TDB40_ROHR_LIST_INSTANCES(Item)                                                          \
    NL_INSTANTIATE_LINK_LIST(Item)                                                               \
    NL_INSTANTIATE_LINK_LIST_NODE(Item)                                                          \
    NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, Item)
TDB40_ROHR_LIST_INSTANCES(tdb40::TBauNahtlosStahlRohr)
TDB40_ROHR_LIST_INSTANCES(tdb40::TBauKesselRohr)
TDB40_ROHR_LIST_INSTANCES(tdb40::TBauStWKesselRohr)
TDB40_ROHR_LIST_INSTANCES(tdb40::TBauGeschwStahlRohr)
TDB40_ROHR_LIST_INSTANCES(tdb40::TBauSonderRohr)
TDB40_ROHR_LIST_INSTANCES(tdb40::TBauZuganker)
TDB40_ROHR_LIST_INSTANCES(tdb40::TBauEdelstahlRohr)
TDB40_ROHR_LIST_INSTANCES(tdb40::TBauPressfitting)
