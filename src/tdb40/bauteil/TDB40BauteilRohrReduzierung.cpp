/*
 * Computes, draws, exports and imports pipe reducers and tees, which share a second diameter on
 * top of the fixed tube's values. That diameter comes from a linked dimension while there is one
 * and from an own number otherwise, and the formulas read it through GetDurchm2 so that both cases
 * work alike. Heights start at the D2 end: D2 lies at 0, D1 at Laenge. The concentric and the
 * eccentric kind differ only in the offset of the D1 end, so they share helpers for title, CAD
 * part and side view. The tee reuses D2 as its branch diameter and replaces the volume and surface
 * formulas.
 */
#include "tdb40/bauteil/TDB40BauteilRohrReduzierung.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TReducerPart.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

namespace {

// Above and Under are handled separately by the callers. A sight that is neither of those nor one
// of these four draws nothing.
bool ReduzierungIsSideView(TNLSight sight)
{
    return sight == TNLSight::Front || sight == TNLSight::Behind || sight == TNLSight::Left || sight == TNLSight::Right;
}

/// The material and the clear sub-group of a reducer drawing.
struct ReduzierungGroups {
    // Must stay declared before the two pointers: members are initialised in declaration order,
    // and both pointers come from group->AddGroup(). The material group is added first because the
    // end views draw the material as a full disc that the clear disc then has to cover.
    std::unique_ptr<TNLGraphicGroup> group = std::make_unique<TNLGraphicGroup>();
    // Both pointers only refer to sub-groups inside group. They stay usable after group.release(),
    // as long as the receiver keeps the root group.
    TNLGraphicGroup* material;
    TNLGraphicGroup* clear;
    ReduzierungGroups(int32_t materialBrush, int32_t clearBrush)
        : material(group->AddGroup()), clear(group->AddGroup())
    {
        material->SetBrushID(materialBrush);
        clear->SetBrushID(clearBrush);
    }
};

/// The depth by which a branch of diameter dBranch reaches below the crown line of a run of
/// diameter dRun. A branch wider than the run has no real depth: the radicand counts as 0
/// there, as for equal diameters, so the branch is counted from the run's axis.
double TStueckEintauchTiefe(double dRun, double dBranch)
{
    // Half the run squared less half the branch squared gives the squared height above the run's
    // axis at which the branch's side meets the run. For a run of 100 and a branch of 60 that is
    // 2500 - 900 = 1600, so height 40 and depth 50 - 40 = 10. The test for > 0 also keeps a
    // negative value out of sqrt, which would return NaN.
    const double radicand = (dRun / 2) * (dRun / 2) - (dBranch / 2) * (dBranch / 2);
    return dRun / 2 - (radicand > 0 ? std::sqrt(radicand) : 0);
}

} // namespace

// --- TBauReduzierung --------------------------------------------------------------------------

TBauReduzierung::TBauReduzierung(TNLCustomNode* parent) : TBauRohrFix(parent), m_dim2Link(new TRohrDimensionLink(this)) {}

// Nothing is freed by hand here: releasing the second dimension link is left to its TNLOwned
// holder.
TBauReduzierung::~TBauReduzierung() = default;

double TBauReduzierung::GetDurchm2() const
{
    // A missing link and an empty link are treated alike, and both fall back to the stored number.
    // While a dimension is linked, the stored number has no influence on the result.
    if (TRohrDimension* dim = m_dim2Link ? m_dim2Link->TypedObject() : nullptr)
        return dim->Durchm();
    return m_durchm2;
}

void TBauReduzierung::SetDurchm2(double value)
{
    // Both steps are needed, because GetDurchm2 would go on returning the linked diameter if only
    // the number were stored. With the number stored first, a reader that runs as soon as the link
    // is empty already gets the new value and not the previous one.
    m_durchm2 = value;
    m_dim2Link->SetTypedObject(nullptr);
}

void TBauReduzierung::DoChange()
{
    // Clearing the own number leaves one source for the diameter. With 60 stored and a dimension
    // of 88.9 linked, the next change sets the number to 0 while GetDurchm2 gives 88.9; if the
    // link is later emptied directly, the diameter is 0 until SetDurchm2 is called. The base class
    // runs last and so sees the cleared state.
    if (m_dim2Link && m_dim2Link->TypedObject())
        m_durchm2 = 0;
    TBauRohrFix::DoChange();
}

double TBauReduzierung::GetDurchmBeiHoehe(double AHoehe)
{
    // The length test keeps the division below from dividing by zero. A negative length needs no
    // test of its own, since no height can be both >= 0 and <= L. Both ends count as inside.
    const double L = Laenge();
    if (std::abs(L) <= 1e-12 || AHoehe < 0 || AHoehe > L)
        return 0;
    const double D1 = GetDurchm(), D2 = GetDurchm2();
    // For D1 = 100, D2 = 60 and L = 200, height 50 gives 60 + 40 / 200 * 50 = 70.
    return D2 + (D1 - D2) / L * AHoehe;
}

double TBauReduzierung::GetSaegeLaenge() { return std::max(GetDurchm(), GetDurchm2()); }

// GetInnenDurchm2 takes twice the wall off D2, so the wall counts square to the axis and not
// square to the sloping side.
double TBauReduzierung::GetLichtesVolumen() { return CalcKegelstumpfVolumen(GetInnenDurchm(), GetInnenDurchm2(), Laenge()); }

double TBauReduzierung::GetMaterialVolumen()
{
    // GetLichtesVolumen is virtual, so a derived class that replaces the bore also changes this
    // difference. Such a class has to replace the outer volume as well, as the tee does, or the
    // two bodies no longer match.
    return CalcKegelstumpfVolumen(GetDurchm(), GetDurchm2(), Laenge()) - GetLichtesVolumen();
}

double TBauReduzierung::GetAussenFlaeche() { return CalcKegelstumpfMantel(GetDurchm(), GetDurchm2(), Laenge()); }

void TBauReduzierung::TDB30Import(TTDB30ImportHandler& importHandler)
{
    // The order matters: SetDurchm2 empties the link, so the dimension must be set after it or it
    // would be lost again. If the import finds no dimension and hands over null, the number from
    // "D2" remains in force.
    TBauRohrFix::TDB30Import(importHandler);
    SetDurchm2(importHandler.ReadDouble(u"D2"_s));
    m_dim2Link->SetTypedObject(ImportRohrDim(importHandler, u"DimensionID2"_s));
}

// --- TBauReduzierungKonz, TBauReduzierungExz --------------------------------------------------

namespace {

// The second diameter is read through GetDurchm2 and not from the stored number, which is 0 after
// a change while a dimension is linked.
QString ReduzierungMeasurementTitle(TBauReduzierung& r)
{
    return Format(u"Ø%.2f x Ø%.2f x %.0f x %.2f", {r.GetDurchm(), r.GetDurchm2(), r.Laenge(), r.Wandst()});
}

TOCC_Node* ReduzierungPart(TBauReduzierung& r, bool coaxial)
{
    // The part is created without a parent and returned as a raw pointer that nothing here keeps,
    // so the caller has to take it over. Top is the D1 end and bottom the D2 end, in line with
    // heights counted from D2.
    auto* part = new TReducerPart(nullptr, r.ShortName());
    part->SetDiameterTop(r.GetDurchm());
    part->SetDiameterBottom(r.GetDurchm2());
    part->SetLength(r.Laenge());
    part->SetWallThickness(r.Wandst());
    part->SetCoaxial(coaxial);
    return part;
}

/// The side view of a reducer: a1, a2 the outer and inner edge of the D1 end on the +x side,
/// b1, b2 those on the -x side.
void ReduzierungSide(const ReduzierungGroups& g, double o, double m, double L, double a1, double a2, double b1, double b2)
{
    // One polygon holds both walls; o and m are the inner and outer radius of the D2 end. It runs
    // round the +x wall back to (o, 0), crosses to (-o, 0) and runs round the -x wall. The
    // crossing and the closing edge lie on the same line at height 0, so they enclose no area
    // between the walls.
    g.material->AddPolygon({TNLPoint2d(o, 0), TNLPoint2d(m, 0), TNLPoint2d(a1, L), TNLPoint2d(a2, L), TNLPoint2d(o, 0),
                            TNLPoint2d(-o, 0), TNLPoint2d(-m, 0), TNLPoint2d(b1, L), TNLPoint2d(b2, L), TNLPoint2d(-o, 0)});
    // The bore shares its sloping edges with the inner edges of the walls, so here the two fills
    // meet without overlapping.
    g.clear->AddPolygon({TNLPoint2d(o, 0), TNLPoint2d(a2, L), TNLPoint2d(b2, L), TNLPoint2d(-o, 0), TNLPoint2d(o, 0)});
}

} // namespace

QString TBauReduzierungKonz::GetTypTitle() { return u"Reduzierung konzentrisch"_s; }
QString TBauReduzierungExz::GetTypTitle() { return u"Reduzierung exzentrisch"_s; }
QString TBauReduzierungKonz::GetMeasurementTitle() { return ReduzierungMeasurementTitle(*this); }
QString TBauReduzierungExz::GetMeasurementTitle() { return ReduzierungMeasurementTitle(*this); }
TOCC_Node* TBauReduzierungKonz::CreatePart() { return ReduzierungPart(*this, true); }
TOCC_Node* TBauReduzierungExz::CreatePart() { return ReduzierungPart(*this, false); }

TNLGraphicGroup* TBauReduzierungKonz::GetGraphic(TNLSight ADirection, double, int32_t ABrushID)
{
    ReduzierungGroups g(GetMaterialBrushID(), ABrushID);
    const double s = Wandst(), L = Laenge();
    // o and m belong to the D2 end, r and h to the D1 end, inner before outer at D2 and outer
    // before inner at D1. For D1 = 100, D2 = 60 and a wall of 5 they are 25, 30, 50 and 45.
    const double o = GetDurchm2() / 2 - s, m = GetDurchm2() / 2, h = GetDurchm() / 2, r = GetDurchm() / 2 - s;
    if (ADirection == TNLSight::Above) {
        // From above the D1 end faces the viewer: the disc h less the disc r leaves its ring, and
        // the D2 bore further down appears only as a line.
        g.material->AddPolygon(CirclePoints(0, 0, h));
        g.clear->AddPolygon(CirclePoints(0, 0, r));
        g.clear->AddPolyline(CirclePoints(0, 0, o));
    } else if (ADirection == TNLSight::Under) {
        // From below the D2 end is in front, so only its bore o is cut out of the full D1 disc,
        // and its outer edge m is a line on the material.
        g.material->AddPolygon(CirclePoints(0, 0, h));
        g.material->AddPolyline(CirclePoints(0, 0, m));
        g.clear->AddPolygon(CirclePoints(0, 0, o));
    } else if (ReduzierungIsSideView(ADirection)) {
        ReduzierungSide(g, o, m, L, h, r, -h, -r);
    }
    // The caller becomes the owner of the root group. A sight with no drawing still yields a group
    // with two empty sub-groups, not null.
    return g.group.release();
}

TNLGraphicGroup* TBauReduzierungExz::GetGraphic(TNLSight ADirection, double, int32_t ABrushID)
{
    ReduzierungGroups g(GetMaterialBrushID(), ABrushID);
    const double s = Wandst(), L = Laenge();
    const double o = GetDurchm2() / 2 - s, m = GetDurchm2() / 2, h = GetDurchm() / 2, r = GetDurchm() / 2 - s;
    // The origin stays on the axis of the D2 end, and e is how far the D1 axis lies beside it. For
    // D1 = 100 and D2 = 60, e is 20: the D1 circle around -20 with radius 50 ends at x = 30,
    // exactly at the D2 edge.
    const double e = (GetDurchm() - GetDurchm2()) / 2;
    if (ADirection == TNLSight::Above) {
        g.material->AddPolygon(CirclePoints(-e, 0, h));
        g.clear->AddPolygon(CirclePoints(-e, 0, r));
        g.clear->AddPolyline(CirclePoints(0, 0, o));
    } else if (ADirection == TNLSight::Under) {
        g.material->AddPolygon(CirclePoints(-e, 0, h));
        g.clear->AddPolygon(CirclePoints(0, 0, o));
        g.clear->AddPolyline(CirclePoints(0, 0, m));
    } else if (ReduzierungIsSideView(ADirection)) {
        // The D1 end shifted so that one outer edge runs straight on from the D2 end.
        const double shift = ADirection == TNLSight::Front ? -e : ADirection == TNLSight::Behind ? e : 0;
        // With the same numbers and a wall of 5, the front view has shift -20: the +x edges become
        // 50 - 20 = 30 and 45 - 20 = 25, equal to m and o, so that side stands upright while the
        // other leans out to -70. From the left and right the offset runs along the line of sight,
        // hence shift 0 and a symmetrical picture.
        ReduzierungSide(g, o, m, L, h + shift, r + shift, -h + shift, -r + shift);
    }
    return g.group.release();
}

// --- TBauTStueck ------------------------------------------------------------------------------

QString TBauTStueck::GetTypTitle() { return u"T-Stück"_s; }

QString TBauTStueck::GetMeasurementTitle()
{
    return TBauRohrFix::GetMeasurementTitle() + Format(u" - Ø%.2f x %.0f", {GetDurchm2(), m_laenge2});
}

double TBauTStueck::GetLichtesVolumen()
{
    // The branch's bore takes the run's wall thickness.
    const double di1 = GetInnenDurchm(), di2 = GetInnenDurchm2();
    return CalcZylinderVolumen(di1, Laenge()) + CalcZylinderVolumen(di2, m_laenge2 - TStueckEintauchTiefe(di1, di2));
}

double TBauTStueck::GetMaterialVolumen()
{
    const double d1 = GetDurchm(), d2 = GetDurchm2();
    return CalcZylinderVolumen(d1, Laenge()) + CalcZylinderVolumen(d2, m_laenge2 - TStueckEintauchTiefe(d1, d2))
           - GetLichtesVolumen();
}

double TBauTStueck::GetAussenFlaeche()
{
    const double d1 = GetDurchm(), d2 = GetDurchm2();
    return CalcMantelFlaeche(d1, Laenge()) + CalcMantelFlaeche(d2, m_laenge2 - TStueckEintauchTiefe(d1, d2));
}

void TBauTStueck::TDB30Import(TTDB30ImportHandler& importHandler)
{
    // The inherited import has to come first, because it also sets the tube's length, which "L1"
    // then replaces with the run length.
    TBauReduzierung::TDB30Import(importHandler);
    SetLaenge(importHandler.ReadDouble(u"L1"_s));
    m_laenge2 = importHandler.ReadDouble(u"L2"_s);
    m_wandst2 = importHandler.ReadDouble(u"S2"_s);
}

// These list names repeat the GetTypTitle texts of their items as separate literals, so a change
// of wording has to be made in both places.
QString TBauReduzierungKonzLinkList::GetName() { return u"Reduzierung konzentrisch"_s; }
QString TBauReduzierungExzLinkList::GetName() { return u"Reduzierung exzentrisch"_s; }
QString TBauTStueckLinkList::GetName() { return u"T-Stück"_s; }

// --- registration -----------------------------------------------------------------------------

namespace {
using ReduzierungProp = MemberBuilder<PropertyInfo>;

// Takes the property builder and returns it with the common attributes added, so calls can be
// nested, as with ReduzierungPositiv around this one.
ReduzierungProp ReduzierungMass(ReduzierungProp p, int32_t sort, const char16_t* caption, const char16_t* shortCaption)
{
    return p.Attr<EditAttribute>(sort)
        .Attr<CategoryAttribute>(u"Maße", 0)
        .Attr<CaptionAttribute>(caption, shortCaption)
        .Attr<FormatAttribute>(u"0.00 mm");
}

// The condition is only attached to the property as a description. The setters in this class
// family store what they are given, so a value of 0 or less does reach the object.
ReduzierungProp ReduzierungPositiv(ReduzierungProp p)
{
    return p.Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
}
} // namespace

NL_REGISTER_CLASS(TBauReduzierung, "TDB40.Bauteil.Rohr.Reduzierung")
{
    using C = TBauReduzierung;
    c.Field(u"FDim2Link", &C::m_dim2Link).IO();
    c.Field(u"FDurchm2", &C::m_durchm2).IO();
    ReduzierungMass(c.Property(u"Dim2Link", &C::Dim2Link), 200, u"Dimension 2", u"Dim 2");
    ReduzierungPositiv(ReduzierungMass(c.Property(u"Durchm2", &C::GetDurchm2, &C::SetDurchm2), 200, u"Durchmesser2", u"Ø2"));
    // Writing this property goes through SetInnenDurchm2 and therefore sets the outer diameter and
    // empties the dimension link: 50 with a wall of 5 makes Durchm2 60.
    ReduzierungMass(c.Property(u"InnenDurchm2", &C::GetInnenDurchm2, &C::SetInnenDurchm2), 200, u"Innendurchmesser 2",
                    u"Ø2 i");
    c.Property(u"TestHoehe", &C::TestHoehe, &C::SetTestHoehe)
        .Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Test", 999)
        .Attr<CaptionAttribute>(u"Test Hoehe", u"")
        .Attr<FormatAttribute>(u"0.00 mm");
    // Registered without a setter, so this value can be read but not entered, unlike the test
    // height above.
    c.Property(u"TestDurchm", &C::TestDurchm)
        .Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Test", 999)
        .Attr<CaptionAttribute>(u"Test Durchmesser", u"")
        .Attr<FormatAttribute>(u"0.00 mm");
}

// The bodies are empty because the concentric and the eccentric kind add behaviour but no data of
// their own.
NL_REGISTER_CLASS(TBauReduzierungKonz, "TDB40.Bauteil.Rohr.Reduzierung") {}
NL_REGISTER_CLASS(TBauReduzierungExz, "TDB40.Bauteil.Rohr.Reduzierung") {}

NL_REGISTER_CLASS(TBauTStueck, "TDB40.Bauteil.Rohr.Reduzierung")
{
    using C = TBauTStueck;
    c.Field(u"FLaenge2", &C::m_laenge2).IO();
    c.Field(u"FWandst2", &C::m_wandst2).IO();
    ReduzierungPositiv(ReduzierungMass(c.Property(u"Laenge2", &C::Laenge2, &C::SetLaenge2), 400, u"Länge 2", u"L 2"));
    ReduzierungPositiv(ReduzierungMass(c.Property(u"Wandst2", &C::Wandst2, &C::SetWandst2), 400, u"Wandstärke 2", u"s 2"));
}

NL_REGISTER_CLASS(TBauReduzierungKonzLinkList, "TDB40.Bauteil.Rohr.Reduzierung") {}
NL_REGISTER_CLASS(TBauReduzierungExzLinkList, "TDB40.Bauteil.Rohr.Reduzierung") {}
NL_REGISTER_CLASS(TBauTStueckLinkList, "TDB40.Bauteil.Rohr.Reduzierung") {}

void RegisterTypesOfTDB40BauteilRohrReduzierung()
{
    TypeOf<TBauReduzierungLink>();
    TypeOf<TBauReduzierungKonzLinkList>();
    TypeOf<TBauReduzierungExzLinkList>();
    TypeOf<TBauTStueckLinkList>();
}

} // namespace tdb40

// The link is instantiated for the common base, matching TBauReduzierungLink, while the lists are
// instantiated for each concrete kind. This stands outside the namespace, which is why the names
// are fully qualified. A further list kind needs a line below as well as its registration.
NL_INSTANTIATE_LINK(tdb40::TBauReduzierung)
#define TDB40_REDUZIERUNG_LIST_INSTANCES(Item)                                                   \
    NL_INSTANTIATE_LINK_LIST(Item)                                                               \
    NL_INSTANTIATE_LINK_LIST_NODE(Item)                                                          \
    NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, Item)
TDB40_REDUZIERUNG_LIST_INSTANCES(tdb40::TBauReduzierungKonz)
TDB40_REDUZIERUNG_LIST_INSTANCES(tdb40::TBauReduzierungExz)
TDB40_REDUZIERUNG_LIST_INSTANCES(tdb40::TBauTStueck)
#undef TDB40_REDUZIERUNG_LIST_INSTANCES
