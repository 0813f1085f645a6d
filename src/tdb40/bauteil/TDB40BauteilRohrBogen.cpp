/*
 * Implements pipe bends, fixed-length tubes and sleeves with their lists, and registers them for
 * storage and the property grid. The radius series flows downward: the group builds one list per
 * series, each list answers GetSubClass with its series, and a bend asks up its parents once,
 * while being constructed, and keeps the result. Diameter, wall and dimension come from the tube
 * base classes; radius, legs or length are added here, and volumes, drawings, parts and titles are
 * computed on demand. Imports run from base to derived class, and the group feeds its lists from
 * paths built with their names.
 */
#include "tdb40/bauteil/TDB40BauteilRohrBogen.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TBendPart.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"
#include "tdb40/types/TDB40Constants.h"

#include <memory>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// The bend's constructor passes its parent, not itself, so the walk does not touch the bend's own
// series, which is still unset then. A null node skips the loop and gives bt2S.
TBogenRadiusTyp FindBogenRadiusTyp(const TNLCustomNode* node)
{
    const TypeInfo& typ = TypeOf<TBogenRadiusTyp>();
    for (const TNLCustomNode* n = node; n; n = n->Parent()) {
        // Only -1 means no answer, so a series whose enum value is 0 still ends the search.
        const int32_t answer = n->GetSubClass(typ);
        if (answer != -1)
            return TBogenRadiusTyp(answer);
    }
    return TBogenRadiusTyp::bt2S;
}

// --- TBauBogen --------------------------------------------------------------------------------

TBauBogen::TBauBogen(TNLCustomNode* parent) : TBauCustomDimRohr(parent), m_bogenRadiusTyp(FindBogenRadiusTyp(parent)) {}

// Type infos are compared by address, which relies on TypeOf returning the same object for a type
// each time. A node placed below a bend finds the bend's series through this answer.
int32_t TBauBogen::GetSubClass(const TypeInfo& subClassType) const
{
    if (&subClassType == &TypeOf<TBogenRadiusTyp>())
        return int32_t(m_bogenRadiusTyp);
    return TBauCustomDimRohr::GetSubClass(subClassType);
}

QString TBauBogen::GetTypTitle() { return u"Bogen "_s + BogenRadiusTypText(m_bogenRadiusTyp); }

// With diameter 60.3, wall 2.9, radius 76 and no dimension linked this gives "Ø 60.30 x 2.90 R
// 76.0".
QString TBauBogen::GetMeasurementTitle() { return TBauCustomDimRohr::GetMeasurementTitle() + Format(u" R %.1f", {m_radius}); }

// Dividing by 4 takes 90 of the torus's 360 degrees. The helper is handed the section's diameter,
// not its radius.
double TBauBogen::GetLichtesVolumen() { return CalcTorusVolumen(m_radius, GetInnenDurchm()) / 4; }

double TBauBogen::GetMaterialVolumen()
{
    // With diameter 50 and wall 5 the inner diameter is 40, so the quarter torus of 40 is taken
    // off that of 50. A wall of 0 makes both terms equal and the result 0.
    return (CalcTorusVolumen(m_radius, GetDurchm()) - CalcTorusVolumen(m_radius, GetInnenDurchm())) / 4;
}

double TBauBogen::GetAussenFlaeche() { return CalcTorusOberflaeche(m_radius, GetDurchm()) / 4; }

// Only Front and Behind use ASize; the other views draw the bend reaching the full radius, as it
// does at 90 degrees. The caller takes over the returned group.
TNLGraphicGroup* TBauBogen::GetGraphic(TNLSight ADirection, double ASize, int32_t ABrushID)
{
    // The unique_ptr frees the group if adding a shape throws; release at the end hands it out.
    auto group = std::make_unique<TNLGraphicGroup>();
    const int32_t material = GetMaterialBrushID();
    const auto sub = [&](int32_t brush, int32_t pen) {
        TNLGraphicGroup* g = group->AddGroup();
        g->SetBrushID(brush);
        g->SetPenID(pen);
        return g;
    };
    // All six groups are made before the view is chosen, so each keeps its position in the result
    // even where a view leaves it empty.
    TNLGraphicGroup* g1 = sub(material, 1); // outer outline
    TNLGraphicGroup* g2 = sub(ABrushID, 1); // inner (clear) outline
    TNLGraphicGroup* g3 = sub(material, 1); // outer circle
    TNLGraphicGroup* g4 = sub(ABrushID, 1); // inner circle
    TNLGraphicGroup* g5 = sub(material, 2); // wall strips
    TNLGraphicGroup* g6 = sub(1, 1);        // inner wall lines
    const double R = m_radius;
    const double ro = GetDurchm() / 2;
    const double ri = GetInnenDurchm() / 2;
    const double alpha = ASize;
    /// One ring segment: the outer arc out, the inner arc back.
    const auto ring = [](TNLGraphicGroup* g, const TNLPoint2dArray& out, const TNLPoint2dArray& back) {
        // The two arcs must sweep in opposite directions; otherwise the closed outline would cross
        // itself.
        TNLPolygon* p = g->AddPolygon();
        p->Add(out);
        p->Add(back);
    };
    switch (ADirection) {
    case TNLSight::Above:
    case TNLSight::Under:
        // With R 100, diameter 50 and wall 5 the outline spans -25 to 25, the bore -20 to 20, and
        // the strips fill the 5 mm between them on either side.
        g1->AddPolygon(RectanglePoints(0, -ro, R, ro));
        g2->AddPolygon(RectanglePoints(0, -ri, R, ri));
        g3->AddPolygon(CirclePoints(0, 0, ro));
        g4->AddPolygon(CirclePoints(0, 0, ri));
        g5->AddPolygon(RectanglePoints(0, -ro, R, -ri));
        g5->AddPolygon(RectanglePoints(0, ro, R, ri));
        g6->AddPolyline({TNLPoint2d(0, -ri), TNLPoint2d(R, -ri)});
        g6->AddPolyline({TNLPoint2d(0, ri), TNLPoint2d(R, ri)});
        break;
    case TNLSight::Front:
        // The radius sign follows the sweep: negative where the angle falls, positive where it
        // rises. With R 100, ro 25 and alpha 90 the outer arc has radius 125 from 180 to 90
        // degrees, the return arc 75 from 90 to 180.
        ring(g1, ArcPoints(R, 0, -(R + ro), 180, 180 - alpha), ArcPoints(R, 0, R - ro, 180 - alpha, 180));
        ring(g2, ArcPoints(R, 0, -(R + ri), 180, 180 - alpha), ArcPoints(R, 0, R - ri, 180 - alpha, 180));
        break;
    case TNLSight::Behind:
        // Mirrors Front: the centre moves to -R and the outer arc now sweeps upward from 0 to
        // alpha, so the radius signs swap.
        ring(g1, ArcPoints(-R, 0, R + ro, 0, alpha), ArcPoints(-R, 0, -(R - ro), alpha, 0));
        ring(g2, ArcPoints(-R, 0, R + ri, 0, alpha), ArcPoints(-R, 0, -(R - ri), alpha, 0));
        break;
    case TNLSight::Left:
    case TNLSight::Right:
        // The strip stands upright here, and the tube end circles sit at height R instead of on
        // the origin.
        g1->AddPolygon(RectanglePoints(-ro, 0, ro, R));
        g2->AddPolygon(RectanglePoints(-ri, 0, ri, R));
        g3->AddPolygon(CirclePoints(0, R, ro));
        g4->AddPolygon(CirclePoints(0, R, ri));
        // In the Right view the wall strips and inner wall lines stay empty.
        if (ADirection == TNLSight::Left) {
            g5->AddPolygon(RectanglePoints(-ro, 0, -ri, R));
            g5->AddPolygon(RectanglePoints(ro, 0, ri, R));
            g6->AddPolyline({TNLPoint2d(-ri, 0), TNLPoint2d(-ri, R)});
            g6->AddPolyline({TNLPoint2d(ri, 0), TNLPoint2d(ri, R)});
        }
        break;
    // Any other view still returns the six groups, empty, rather than null.
    default:
        break;
    }
    return group.release();
}

TOCC_Node* TBauBogen::CreatePart(double ASize)
{
    // Created without a parent, so the caller has to take it over.
    auto* part = new TBendPart(nullptr, ShortName());
    // Goes through the virtual getter, so a linked dimension's diameter is used ahead of the
    // tube's own.
    part->SetDiameter(GetDurchm());
    part->SetWallThickness(Wandst());
    part->SetRadius(m_radius);
    part->SetAngleDeg(ASize);
    return part;
}

void TBauBogen::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TBauCustomDimRohr::TDB30Import(importHandler);
    // The series is not read from the entry; it stays as the constructor found it.
    m_radius = importHandler.ReadDouble(u"R"_s);
}

void TBauSonderBogen::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TBauBogen::TDB30Import(importHandler);
    m_schenkelA = importHandler.ReadDouble(u"SchenkelA"_s);
    m_schenkelB = importHandler.ReadDouble(u"SchenkelB"_s);
}

// --- TBauRohrFix, TBauHuelse ------------------------------------------------------------------

QString TBauRohrFix::GetTypTitle() { return u"Rohr mit Fixlänge"_s; }

// Rounding affects the title only: a length of 199.6 shows as 200, while the volumes use 199.6.
QString TBauRohrFix::GetMeasurementTitle() { return TBauCustomDimRohr::GetMeasurementTitle() + Format(u" x %.0f", {m_laenge}); }

void TBauRohrFix::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TBauCustomDimRohr::TDB30Import(importHandler);
    // Without the field the length keeps its value, which is 0 in a new object and makes both
    // volumes and the surface 0.
    if (importHandler.HasField(u"H"_s))
        m_laenge = importHandler.ReadDouble(u"H"_s);
}

QString TBauHuelse::GetTypTitle() { return u"Hülse"_s; }

// --- lists and group --------------------------------------------------------------------------

QString TBauBogenLinkList::GetName() { return Format(u"%s %s", {u"Bauart"_s, BogenRadiusTypText(m_bogenRadiusTyp)}); }

// FindBogenRadiusTyp meets this answer when a bend is made with the list as its parent.
int32_t TBauBogenLinkList::GetSubClass(const TypeInfo& subClassType) const
{
    if (&subClassType == &TypeOf<TBogenRadiusTyp>())
        return int32_t(m_bogenRadiusTyp);
    return TCustomWSLinkList<TBauBogen>::GetSubClass(subClassType);
}

QString TBauSonderBogenLinkList::GetName() { return u"Sonderbogen"_s; }
QString TBauRohrFixLinkList::GetName() { return u"Rohr mit Fixlänge"_s; }
QString TBauHuelseLinkList::GetName() { return u"Hülse"_s; }

// The series has to be given here, since the lists offer no setter for it.
TBauBogenGrp::TBauBogenGrp(TNLCustomNode* parent)
    : TCustomWSGrp(parent), m_s2List(new TBauBogenLinkList(this, TBogenRadiusTyp::bt2S)),
      m_s3List(new TBauBogenLinkList(this, TBogenRadiusTyp::bt3S)),
      m_s5List(new TBauBogenLinkList(this, TBogenRadiusTyp::bt5S))
{
}

TBauBogenGrp::~TBauBogenGrp() = default;

// The cases must agree with GetCount, which is fixed at 3. A further series needs changes there,
// here, in GetBogenList and in the import loop.
TNLCustomNode* TBauBogenGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_s2List;
    case 1: return m_s3List;
    case 2: return m_s5List;
    default: return nullptr;
    }
}

TBauBogenLinkList* TBauBogenGrp::GetBogenList(TBogenRadiusTyp ARadiusTyp) const
{
    switch (ARadiusTyp) {
    case TBogenRadiusTyp::bt2S: return m_s2List;
    case TBogenRadiusTyp::bt3S: return m_s3List;
    case TBogenRadiusTyp::bt5S: return m_s5List;
    }
    // Reached only by a value cast into the enum that matches no case.
    return nullptr;
}

void TBauBogenGrp::TDB30Import(TTDB30ImportHandler& importHandler)
{
    const QString prefix = Format(u"\\Bauteile\\%s\\Rohrformteile\\Bögen\\", {WerkstoffTypText(WerkstoffTyp())});
    // GetName doubles as the last path element, so changing a list's caption also changes where
    // its bends are imported from.
    for (TBauBogenLinkList* list : {m_s2List.Get(), m_s3List.Get(), m_s5List.Get()})
        importHandler.Import(list, prefix + list->GetName());
}

// --- registration -----------------------------------------------------------------------------

namespace {
using BogenProp = MemberBuilder<PropertyInfo>;

// Shared setup of an editable measure. The greater-than-zero condition reports an error, so a new
// object's default of 0 is flagged until a value is set.
BogenProp BogenMass(BogenProp p, int32_t sort, const char16_t* caption, const char16_t* shortCaption)
{
    return p.Attr<EditAttribute>(sort)
        .Attr<CategoryAttribute>(u"Maße", 0)
        .Attr<CaptionAttribute>(caption, shortCaption)
        .Attr<FormatAttribute>(u"0.00 mm")
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
}

// Shared setup of a computed value; the properties passed in are bound to a getter alone.
BogenProp BogenBerechnet(BogenProp p, const char16_t* caption, const char16_t* format)
{
    return p.Attr<EditAttribute>(0).Attr<CategoryAttribute>(u"Berechnet", 1).Attr<CaptionAttribute>(caption, u"")
        .Attr<FormatAttribute>(format);
}
} // namespace

/// The computed volumes and surface of a fitting, shown in the grid.
template<class C, class Builder> void RegisterFormteilVolumen(Builder& c)
{
    // C must provide these three getters. TBauSonderBogen and TBauHuelse derive from the classes
    // registered with this helper and do not call it again.
    BogenBerechnet(c.Property(u"LichtesVolumen", &C::LichtesVolumen), u"Lichtes Volumen", u"0. mm³");
    BogenBerechnet(c.Property(u"MaterialVolumen", &C::MaterialVolumen), u"Material Volumen", u"0. mm³");
    BogenBerechnet(c.Property(u"AussenFlaeche", &C::AussenFlaeche), u"Außen Fläche", u"0. mm²");
}

NL_REGISTER_CLASS(TBauBogen, "TDB40.Bauteil.Rohr.Bogen")
{
    using C = TBauBogen;
    // The bend stores its own series, and the alias gives the field a second name. Names of IO
    // fields are part of the stored data, so renaming one needs such an alias.
    c.Field(u"FBogenRadiusTyp", &C::m_bogenRadiusTyp).IO().Alias(u"FBogenTyp");
    c.Field(u"FRadius", &C::m_radius).IO();
    c.Property(u"BogenRadiusTyp", &C::BogenRadiusTyp).Attr<ReadOnlyAttribute>();
    BogenMass(c.Property(u"Radius", &C::Radius, &C::SetRadius), 400, u"Radius", u"R");
    RegisterFormteilVolumen<C>(c);
}

NL_REGISTER_CLASS(TBauSonderBogen, "TDB40.Bauteil.Rohr.Bogen")
{
    using C = TBauSonderBogen;
    c.Field(u"FSchenkelA", &C::m_schenkelA).IO();
    c.Field(u"FSchenkelB", &C::m_schenkelB).IO();
    BogenMass(c.Property(u"SchenkelA", &C::SchenkelA, &C::SetSchenkelA), 200, u"Schenkel A", u"A");
    BogenMass(c.Property(u"SchenkelB", &C::SchenkelB, &C::SetSchenkelB), 200, u"Schenkel B", u"B");
}

NL_REGISTER_CLASS(TBauRohrFix, "TDB40.Bauteil.Rohr.Bogen")
{
    using C = TBauRohrFix;
    c.Field(u"FLaenge", &C::m_laenge).IO();
    BogenMass(c.Property(u"Laenge", &C::Laenge, &C::SetLaenge), 200, u"Länge", u"L");
    RegisterFormteilVolumen<C>(c);
}

NL_REGISTER_CLASS(TBauHuelse, "TDB40.Bauteil.Rohr.Bogen") {}

NL_REGISTER_CLASS(TBauBogenLinkList, "TDB40.Bauteil.Rohr.Bogen")
{
    using C = TBauBogenLinkList;
    // Registered without IO, unlike the bend's field, because the group's constructor sets it anew
    // each time.
    c.Field(u"FBogenRadiusTyp", &C::m_bogenRadiusTyp);
    c.Property(u"BogenRadiusTyp", &C::BogenRadiusTyp).Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(TBauSonderBogenLinkList, "TDB40.Bauteil.Rohr.Bogen") {}
NL_REGISTER_CLASS(TBauRohrFixLinkList, "TDB40.Bauteil.Rohr.Bogen") {}
NL_REGISTER_CLASS(TBauHuelseLinkList, "TDB40.Bauteil.Rohr.Bogen") {}

NL_REGISTER_CLASS(TBauBogenGrp, "TDB40.Bauteil.Rohr.Bogen")
{
    using C = TBauBogenGrp;
    c.Field(u"FS2List", &C::m_s2List).IO();
    c.Field(u"FS3List", &C::m_s3List).IO();
    c.Field(u"FS5List", &C::m_s5List).IO();
    c.Property(u"S2List", &C::S2List).Attr<ReadOnlyAttribute>();
    c.Property(u"S3List", &C::S3List).Attr<ReadOnlyAttribute>();
    c.Property(u"S5List", &C::S5List).Attr<ReadOnlyAttribute>();
}

void RegisterTypesOfTDB40BauteilRohrBogen()
{
    // The results are dropped; the calls matter only for touching each type's info.
    TypeOf<TBauBogenLink>();
    TypeOf<TBauBogenLinkList>();
    TypeOf<TBauSonderBogenLinkList>();
    TypeOf<TBauRohrFixLinkList>();
    TypeOf<TBauHuelseLinkList>();
    TypeOf<TBauBogenGrp>();
}

} // namespace tdb40

// These macros stand outside the namespace, hence the qualified names. Each item type with a list
// needs its own line below.
NL_INSTANTIATE_LINK(tdb40::TBauBogen)
#define TDB40_BOGEN_LIST_INSTANCES(Item)                                                         \
    NL_INSTANTIATE_LINK_LIST(Item)                                                               \
    NL_INSTANTIATE_LINK_LIST_NODE(Item)                                                          \
    NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, Item)
TDB40_BOGEN_LIST_INSTANCES(tdb40::TBauBogen)
TDB40_BOGEN_LIST_INSTANCES(tdb40::TBauSonderBogen)
TDB40_BOGEN_LIST_INSTANCES(tdb40::TBauRohrFix)
TDB40_BOGEN_LIST_INSTANCES(tdb40::TBauHuelse)
#undef TDB40_BOGEN_LIST_INSTANCES
