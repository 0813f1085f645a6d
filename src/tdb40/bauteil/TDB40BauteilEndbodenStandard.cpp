/*
 * Computes, draws and models flat end-cap plates: one with rounded corners, two drillings and a
 * chamfer, and a plain rectangular one. The import fills the dimensions, and titles, weld length,
 * area, volume, 2D views and the 3D prism are all worked out from them on request. Radius 1
 * belongs to the two upper corners and radius 2 to the two lower ones, a convention that the
 * formulas, the drawing and the prism must share. The chamfer is a child node that reads wall
 * thickness, width and height from its parent cap, so its derived values follow the cap. The end
 * of the code registers the classes and instantiates their list and link templates.
 */
#include "tdb40/bauteil/TDB40BauteilEndbodenStandard.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/math/TNLPath2d.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilAttr.h"
#include "tdb40/bauteil/TDB40BauteilEndbodenRtti.h"
#include "tdb40/types/TDB40Constants.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

using std::numbers::pi;

// --- TEboFase ---------------------------------------------------------------------------------

const TBauCustomEBO* TEboFase::EndCap() const { return dynamic_cast<const TBauCustomEBO*>(Parent()); }

// The angle is in degrees and is converted for std::tan. A chamfer 3 wide at 45 degrees is 3 high;
// at 0 degrees the height is 0.
double TEboFase::Hoehe() const { return std::tan(m_winkel * pi / 180) * m_breite; }

// The part of the wall thickness the chamfer leaves standing: a wall of 8 with a chamfer 3 wide
// gives 5. Without a parent cap the wall counts as 0.
double TEboFase::Ansatz() const
{
    const TBauCustomEBO* ebo = EndCap();
    return (ebo ? ebo->Wandst() : 0) - m_breite;
}

// Inverse of Ansatz. Only the width is stored, so the wall thickness must be set first: at wall 8,
// a value of 5 stores width 3, and raising the wall to 10 later makes Ansatz answer 7.
void TEboFase::SetAnsatz(double v)
{
    const TBauCustomEBO* ebo = EndCap();
    m_breite = (ebo ? ebo->Wandst() : 0) - v;
}

// The chamfer height comes off at both edges: a cap 200 wide with a chamfer height of 3 leaves
// 194. HoeheInnen does the same with the cap's height.
double TEboFase::BreiteInnen() const
{
    const TBauCustomEBO* ebo = EndCap();
    return (ebo ? ebo->Breite() : 0) - 2 * Hoehe();
}

double TEboFase::HoeheInnen() const
{
    const TBauCustomEBO* ebo = EndCap();
    return (ebo ? ebo->Hoehe() : 0) - 2 * Hoehe();
}

// --- TBauEndboden -----------------------------------------------------------------------------

TBauEndboden::TBauEndboden(TNLCustomNode* parent)
    : TBauCustomEBO(parent), m_bohrung1(new TEboBohrung(this)), m_bohrung2(new TEboBohrung(this)),
      m_fase(new TEboFase(this))
{
}

// std::exchange clears each member before its object is deleted, so the cap does not hold a
// dangling pointer while a child is being destroyed.
TBauEndboden::~TBauEndboden()
{
    delete std::exchange(m_bohrung1, nullptr);
    delete std::exchange(m_bohrung2, nullptr);
    delete std::exchange(m_fase, nullptr);
}

// Both drillings are of the same class, so the names are what tells them apart.
void TBauEndboden::Setup()
{
    TBauCustomEBO::Setup();
    m_bohrung1->SetName(u"Bohrung 1"_s);
    m_bohrung2->SetName(u"Bohrung 2"_s);
    m_fase->SetName(u"Fase"_s);
}

// The two HYS kinds use their kind text alone; the others get "Endboden " in front.
QString TBauEndboden::GetTypTitle()
{
    const TBauEndbodenTyp typ = EndbodenTyp();
    if (typ == TBauEndbodenTyp::ebHYS || typ == TBauEndbodenTyp::ebHYSPrallbl)
        return BauEndbodenTypText(typ);
    return Format(u"Endboden %s", {BauEndbodenTypText(typ)});
}

QString TBauEndboden::GetMeasurementTitle()
{
    QString title = Format(u"%.0f x %.0f x %.2f", {Breite(), Hoehe(), Wandst()});
    // The vent note needs both drillings; an ebHYS cap with just one gets no addition. For the
    // other kinds the first drilling alone decides, and the second is not mentioned.
    if (EndbodenTyp() == TBauEndbodenTyp::ebHYS) {
        if (m_bohrung1->Enabled() && m_bohrung2->Enabled())
            title += u" - Entlüftung"_s;
    } else if (m_bohrung1->Enabled()) {
        title += Format(u" - Ø %.2f", {m_bohrung1->Durchm()});
    }
    return title;
}

// The outline's perimeter. Each radius occurs at two corners, which takes 4 R of straight edge
// away and adds two quarter arcs, pi R. With B = 200, H = 100, R1 = 10, R2 = 20: 600 - 120 + 30
// pi, about 574.2.
double TBauEndboden::GetSchweissLaenge()
{
    return 2 * (Breite() + Hoehe()) - 4 * (m_radius1 + m_radius2) + pi * (m_radius1 + m_radius2);
}

// One face of the plate, with drillings and chamfer not deducted. A rounded corner loses R² (1 -
// pi/4), and each radius has two corners. With B = 200, H = 100, R1 = 10, R2 = 20: 20000 - 42.9 -
// 171.7, about 19785.4.
double TBauEndboden::GetAussenFlaeche()
{
    return Breite() * Hoehe() - m_radius1 * m_radius1 * (2 - pi / 2) - m_radius2 * m_radius2 * (2 - pi / 2);
}

// Takes over the area's simplification, so drillings and chamfer do not reduce the volume either.
double TBauEndboden::GetMaterialVolumen() { return GetAussenFlaeche() * Wandst(); }

// The caller takes over the returned group; until release the unique_ptr frees it if a step
// throws. Opposite views share one outline and differ by a mirroring of the whole group, which
// carries the drillings along. TNLSight::None yields a group with two empty subgroups, not null.
TNLGraphicGroup* TBauEndboden::GetGraphic(TNLSight ADirection, double, int32_t)
{
    auto group = std::make_unique<TNLGraphicGroup>();
    TNLGraphicGroup* plate = group->AddGroup();
    plate->SetBrushID(GetMaterialBrushID());
    TNLGraphicGroup* drillings = group->AddGroup();
    drillings->SetBrushID(4);
    const double B = Breite(), H = Hoehe(), s = Wandst(), R1 = m_radius1, R2 = m_radius2;
    switch (ADirection) {
    case TNLSight::Above:
    case TNLSight::Under:
        plate->AddPolygon({TNLPoint2d(0, 0), TNLPoint2d(B, 0), TNLPoint2d(B, s), TNLPoint2d(0, s)});
        if (ADirection == TNLSight::Under)
            group->Scale(1, -1);
        break;
    case TNLSight::Left:
    case TNLSight::Right:
        plate->AddPolygon({TNLPoint2d(0, 0), TNLPoint2d(s, 0), TNLPoint2d(s, H), TNLPoint2d(0, H)});
        if (ADirection == TNLSight::Left)
            group->Scale(-1, 1);
        break;
    case TNLSight::Front:
    case TNLSight::Behind: {
        // Runs counter-clockwise from the middle of the lower edge and returns there, so the
        // outline closes although the path mode is open, and the start lies on a straight stretch.
        TNLPath2d path(TNLPathMode::pmOpen, B / 2, 0);
        if (R2 > 0) {
            path.Add(B - R2, 0);
            // An arc is given by centre and end point and begins at the point before it. With B =
            // 200 and R2 = 20 it goes from (180, 0) around (180, 20) to (200, 20).
            path.Add(TNLPoint2d(B - R2, R2), TNLPoint2d(B, R2), TNLRotDir::rdCCW);
        } else {
            path.Add(B, 0);
        }
        if (R1 > 0) {
            path.Add(B, H - R1);
            path.Add(TNLPoint2d(B - R1, H - R1), TNLPoint2d(B - R1, H), TNLRotDir::rdCCW);
            path.Add(R1, H);
            path.Add(TNLPoint2d(R1, H - R1), TNLPoint2d(0, H - R1), TNLRotDir::rdCCW);
        } else {
            path.Add(B, H);
            path.Add(0, H);
        }
        if (R2 > 0) {
            path.Add(0, R2);
            path.Add(TNLPoint2d(R2, R2), TNLPoint2d(R2, 0), TNLRotDir::rdCCW);
        } else {
            path.Add(0, 0);
        }
        path.Add(B / 2, 0);
        plate->AddPolygon(path.GetPointArray(TNLDeg(12)));
        // A diameter of 0 stands for no drilling. Drillings are drawn in the front and rear views
        // alone, and AddCircle gets the radius, hence the halving.
        for (const TEboBohrung* b : {m_bohrung1, m_bohrung2})
            if (b->Durchm() > 0)
                drillings->AddPolygon()->AddCircle(b->XPos(), b->YPos(), b->Durchm() / 2);
        if (ADirection == TNLSight::Behind)
            group->Scale(-1, 1);
        break;
    }
    case TNLSight::None: break;
    }
    return group.release();
}

// Walks the same outline as GetGraphic, but starts at the left end of the lower edge. A wire point
// with a radius other than 0 is the centre of the arc between its two neighbours; a radius of 0
// marks a plain point. With both radii set this makes 13 points, with neither 5.
TOCC_PrismPart* TBauEndboden::CreatePrismPart()
{
    const double B = Breite(), H = Hoehe(), R1 = m_radius1, R2 = m_radius2;
    auto part = std::make_unique<TOCC_PrismPart>(nullptr, ShortName());
    part->SetPrismLength(Wandst());
    const auto add = [&](double x, double y, double r) { part->AddWirePoint(x, y, r); };
    // Radii this close to 0 count as sharp corners; otherwise an arc's start, centre and end would
    // practically coincide.
    const bool noR1 = std::fabs(R1) < 1e-12, noR2 = std::fabs(R2) < 1e-12;
    if (noR2) {
        add(0, 0, 0);
        add(B, 0, 0);
    } else {
        add(R2, 0, 0);
        add(B - R2, 0, 0);
        add(B - R2, R2, R2);
        add(B, R2, 0);
    }
    if (noR1) {
        add(B, H, 0);
        add(0, H, 0);
    } else {
        add(B, H - R1, 0);
        add(B - R1, H - R1, R1);
        add(B - R1, H, 0);
        add(R1, H, 0);
        add(R1, H - R1, R1);
        add(0, H - R1, 0);
    }
    // Repeats the first point to close the wire, so it must branch on the same radius as the
    // start: (0, 0) for a sharp corner, (R2, 0) for a rounded one.
    if (noR2) {
        add(0, 0, 0);
    } else {
        add(0, R2, 0);
        add(R2, R2, R2);
        add(R2, 0, 0);
    }
    // AddHole receives the full diameter, unlike AddCircle in GetGraphic.
    for (const TEboBohrung* b : {m_bohrung1, m_bohrung2})
        if (b->Durchm() != 0)
            part->AddHole(b->XPos(), b->YPos(), b->Durchm());
    return part.release();
}

// CreatePrismPart leaves the plate with its lower left corner at the origin; the placement is
// added here. The shift by half the width centres it, so a plate 200 wide moves by -100.
TOCC_Node* TBauEndboden::CreatePart(double)
{
    TOCC_PrismPart* part = CreatePrismPart();
    if (part) {
        part->SetPosY(-Breite() / 2);
        part->SetRotA(90);
        part->SetRotC(90);
    }
    return part;
}

// The base call comes first and reads wall thickness and test pressure. The kind is not read from
// the entry; it stays as taken from the parent at construction.
void TBauEndboden::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TBauCustomEBO::TDB30Import(importHandler);
    SetBreite(importHandler.ReadDouble(u"B"_s));
    SetHoehe(importHandler.ReadDouble(u"H"_s));
    m_radius1 = importHandler.ReadDouble(u"R1"_s);
    m_radius2 = importHandler.ReadDouble(u"R2"_s);
    m_bohrung1->SetDurchm(importHandler.ReadDouble(u"D1"_s));
    m_bohrung1->SetXPos(importHandler.ReadDouble(u"X1"_s));
    m_bohrung1->SetYPos(importHandler.ReadDouble(u"Y1"_s));
    m_bohrung2->SetDurchm(importHandler.ReadDouble(u"D2"_s));
    m_bohrung2->SetXPos(importHandler.ReadDouble(u"X2"_s));
    m_bohrung2->SetYPos(importHandler.ReadDouble(u"Y2"_s));
    // The chamfer is set by width and angle, not through SetAnsatz, so these values do not depend
    // on the wall thickness.
    m_fase->SetBreite(importHandler.ReadDouble(u"FaseBreite"_s));
    m_fase->SetWinkel(importHandler.ReadDouble(u"FaseWinkel"_s));
    m_individuell = importHandler.ReadBoolean(u"Individuell"_s);
}

// --- TBauHYSPrallbl ---------------------------------------------------------------------------

QString TBauHYSPrallbl::GetTypTitle() { return u"HYS-Prallblech"_s; }

QString TBauHYSPrallbl::GetMeasurementTitle()
{
    return Format(u"%.0f x %.0f x %.2f", {Breite(), Hoehe(), Wandst()});
}

// A plain box without corner radii: 200 x 100 x 8 gives 160000 mm³.
double TBauHYSPrallbl::GetMaterialVolumen() { return CalcQuaderVolumen(Breite(), Hoehe(), Wandst()); }

// Each view is a single rectangle from the origin, width or wall thickness by height or wall
// thickness. The mirrored views scale the group after the rectangle has been added.
TNLGraphicGroup* TBauHYSPrallbl::GetGraphic(TNLSight ADirection, double, int32_t)
{
    auto group = std::make_unique<TNLGraphicGroup>();
    group->SetBrushID(GetMaterialBrushID());
    const double B = Breite(), H = Hoehe(), s = Wandst();
    const auto rect = [&](double w, double h) {
        return group->AddPolygon({TNLPoint2d(0, 0), TNLPoint2d(w, 0), TNLPoint2d(w, h), TNLPoint2d(0, h)});
    };
    switch (ADirection) {
    case TNLSight::Above: rect(B, s); break;
    case TNLSight::Under: rect(B, s); group->Scale(1, -1); break;
    case TNLSight::Front: rect(B, H); break;
    case TNLSight::Behind: rect(B, H); group->Scale(-1, 1); break;
    case TNLSight::Right: rect(s, H); break;
    case TNLSight::Left: rect(s, H); group->Scale(-1, 1); break;
    case TNLSight::None: break;
    }
    return group.release();
}

void TBauHYSPrallbl::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TBauCustomEBO::TDB30Import(importHandler);
    SetBreite(importHandler.ReadDouble(u"B"_s));
    SetHoehe(importHandler.ReadDouble(u"H"_s));
}

// --- registration -----------------------------------------------------------------------------

namespace {
using Prop = MemberBuilder<PropertyInfo>;
using detail::Condition;
using detail::Mass;
// Zero is allowed where it means that a feature is absent, such as a radius or a drilling;
// dimensions the rounded plate cannot do without must be greater than zero.
constexpr TNLCondition GE0 = TNLCondition::GreaterOrEqualZero;
constexpr TNLCondition GT0 = TNLCondition::GreaterZero;
} // namespace

NL_REGISTER_CLASS(TEboBohrung, "TDB40.Bauteil.Endboden.Standard")
{
    using C = TEboBohrung;
    c.Field(u"FDurchm", &C::m_durchm).IO();
    c.Field(u"FXPos", &C::m_xPos).IO();
    c.Field(u"FYPos", &C::m_yPos).IO();
    Condition(Mass(c.Property(u"Durchm", &C::Durchm, &C::SetDurchm), 0, u"Durchmesser", u"D", u"0.00 mm"), GE0);
    Condition(Mass(c.Property(u"XPos", &C::XPos, &C::SetXPos), 0, u"Position X", u"X", u"0.00 mm"), GE0);
    Condition(Mass(c.Property(u"YPos", &C::YPos, &C::SetYPos), 0, u"Position Y", u"Y", u"0.00 mm"), GE0);
    c.Property(u"Enabled", &C::Enabled).Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(TEboFase, "TDB40.Bauteil.Endboden.Standard")
{
    using C = TEboFase;
    c.Field(u"FBreite", &C::m_breite).IO();
    c.Field(u"FWinkel", &C::m_winkel).IO();
    Condition(Mass(c.Property(u"Breite", &C::Breite, &C::SetBreite), 0, u"Fase Breite", u"Fb", u"0.00 mm"), GE0);
    // Has no setter because it follows from width and angle.
    Condition(Mass(c.Property(u"Hoehe", &C::Hoehe), 0, u"Fase Höhe", u"Fh", u"0.00 mm"), GE0)
        .Attr<ReadOnlyAttribute>();
    Condition(Mass(c.Property(u"Winkel", &C::Winkel, &C::SetWinkel), 0, u"Fase Winkel", u"Fw", u"0.00 mm"), GE0);
    // Writable although derived, because the setter converts it back to a width. It carries no
    // condition: a chamfer wider than the wall makes it negative.
    Mass(c.Property(u"Ansatz", &C::Ansatz, &C::SetAnsatz), 0, u"Fase Ansatz", u"Fa", u"0.00 mm");
    Mass(c.Property(u"BreiteInnen", &C::BreiteInnen), 0, u"Breite innen", u"Bi", u"0.00 mm").Attr<ReadOnlyAttribute>();
    Mass(c.Property(u"HoeheInnen", &C::HoeheInnen), 0, u"Höhe innen", u"Hi", u"0.00 mm").Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(TBauEndboden, "TDB40.Bauteil.Endboden.Standard")
{
    using C = TBauEndboden;
    c.Field(u"FRadius1", &C::m_radius1).IO();
    c.Field(u"FRadius2", &C::m_radius2).IO();
    c.Field(u"FBohrung1", &C::m_bohrung1).IO();
    c.Field(u"FBohrung2", &C::m_bohrung2).IO();
    c.Field(u"FFase", &C::m_fase).IO();
    c.Field(u"FIndividuell", &C::m_individuell).IO();
    // Width, height, wall thickness and test pressure are already registered by the base class;
    // they are repeated here to add captions, formats and conditions.
    Condition(Mass(c.Property(u"Breite", &C::Breite, &C::SetBreite), 100, u"Breite", u"B", u"0.00 mm"), GT0);
    Condition(Mass(c.Property(u"Hoehe", &C::Hoehe, &C::SetHoehe), 100, u"Höhe", u"H", u"0.00 mm"), GT0);
    Condition(Mass(c.Property(u"Wandst", &C::Wandst, &C::SetWandst), 200, u"Wandstärke", u"s", u"0.00 mm"), GT0);
    Condition(Mass(c.Property(u"Pruefdruck", &C::Pruefdruck, &C::SetPruefdruck), 800, u"Prüfdruck", u"P max",
                   u"0.0 bar"),
              GT0);
    Condition(Mass(c.Property(u"Radius1", &C::Radius1, &C::SetRadius1), 300, u"Radius 1", u"R1", u"0.00 mm"), GE0);
    Condition(Mass(c.Property(u"Radius2", &C::Radius2, &C::SetRadius2), 300, u"Radius 2", u"R2", u"0.00 mm"), GE0);
    // The drillings and the chamfer are child objects, so they have no number format and no
    // setter; their values are changed on the child itself.
    Condition(Mass(c.Property(u"Bohrung1", &C::Bohrung1), 900, u"Bohrung 1", u"B1", nullptr), GE0);
    Condition(Mass(c.Property(u"Bohrung2", &C::Bohrung2), 900, u"Bohrung 2", u"B2", nullptr), GE0);
    Condition(Mass(c.Property(u"Fase", &C::Fase), 900, u"Fase", u"f", nullptr), GE0);
    Mass(c.Property(u"Individuell", &C::Individuell, &C::SetIndividuell), 900, u"Individuelle Fertigung", u"ind",
         nullptr);
    // Registered here because the base class publishes the material volume but not this area.
    c.Property(u"AussenFlaeche", &C::AussenFlaeche)
        .Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Berechnet", 1)
        .Attr<CaptionAttribute>(u"Oberfläche Außen", u"")
        .Attr<FormatAttribute>(u"0. mm²");
}

NL_REGISTER_CLASS(TBauHYSPrallbl, "TDB40.Bauteil.Endboden.Standard")
{
    using C = TBauHYSPrallbl;
    Condition(Mass(c.Property(u"Breite", &C::Breite, &C::SetBreite), 100, u"Breite", u"B", u"0.00 mm"), GT0);
    Mass(c.Property(u"Hoehe", &C::Hoehe, &C::SetHoehe), 100, u"Höhe", u"H", u"0.00 mm");
    Mass(c.Property(u"Wandst", &C::Wandst, &C::SetWandst), 200, u"Wandstärke", u"s", u"0.00 mm");
    c.Property(u"MaterialVolumen", &C::MaterialVolumen)
        .Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Berechnet", 1)
        .Attr<CaptionAttribute>(u"Material Volumen", u"")
        .Attr<FormatAttribute>(u"0. mm³");
}

// Super-value types are requested for TBauEndboden alone, matching the instances at the end.
void RegisterTypesOfTDB40BauteilEndbodenStandard()
{
    TypeOf<TEboBohrung>();
    TypeOf<TEboFase>();
    TypeOf<TBauEndboden>();
    TypeOf<TBauHYSPrallbl>();
    TypeOf<TBauEndbodenLinkList>();
    TypeOf<TBauHYSPrallblLinkList>();
    TypeOf<TBauEndbodenLink>();
    TypeOf<TBauHYSPrallblLink>();
    TypeOf<TSVBauEndbodenLink>();
    TypeOf<TSVBauEndbodenEnum>();
}

} // namespace tdb40

// Each item class needs its link, list, list node and both list templates instantiated, since the
// end-cap list derives from the material list. The names are fully qualified because these lines
// stand outside the namespace.
NL_INSTANTIATE_LINK(tdb40::TBauEndboden)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauEndboden)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauEndboden)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauEndboden)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomEBOLinkList, tdb40::TBauEndboden)
NL_INSTANTIATE_LINK(tdb40::TBauHYSPrallbl)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauHYSPrallbl)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauHYSPrallbl)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauHYSPrallbl)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomEBOLinkList, tdb40::TBauHYSPrallbl)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TBauEndboden)
NL_INSTANTIATE_LINK_ENUM_SUPER_VALUE(tdb40::TBauEndboden)
