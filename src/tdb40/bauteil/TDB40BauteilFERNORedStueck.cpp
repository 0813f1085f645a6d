/*
 * Models a thread reducer as a turned body whose contour follows from two linked thread
 * dimensions, two free diameters and a chain of lengths. The same contour is written out twice, as
 * a half section for the 3-D body and as mirrored polygons for the side views, so a change of
 * shape must be made in both. Heights count from y = 0, the lower face of the collar, with the
 * spigot below it. Thread diameters are read from the linked dimensions at each call, while
 * Laenge3 and Laenge6 are computed from the stored lengths.
 */
#include "tdb40/bauteil/TDB40BauteilFERNORedStueck.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/occ/TOCC_WiredPart.h"
#include "nlib/occ/TThreadPart.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilFlansch.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <memory>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// Only the second dimension's link is created here; the first one comes from the base class
// through DimLink().
TBauFERNORedStueck::TBauFERNORedStueck(TNLCustomNode* parent)
    : TBauCustomGewindeRohr(parent), m_dim2Link(new TGewindeDimensionLink(this))
{
}

TBauFERNORedStueck::~TBauFERNORedStueck() = default;

QString TBauFERNORedStueck::GetTypTitle() { return u"FERNO-Red.-Stück"_s; }

QString TBauFERNORedStueck::GetMeasurementTitle()
{
    TGewindeDimension* dim2 = Dimension2();
    return Format(u"%s x %s", {dim2 ? dim2->GetName() : QString(), GewindeName()});
}

// The 0 returned without a thread fails the GreaterZero condition registered for "Durchm", so a
// missing dimension shows up as an error there. Durchm2 works the same way.
double TBauFERNORedStueck::GetDurchm() const
{
    TGewindeDimension* dim = DimLink() ? DimLink()->TypedObject() : nullptr;
    return dim ? dim->Durchm() : 0;
}

TGewindeDimension* TBauFERNORedStueck::Dimension2() const { return m_dim2Link ? m_dim2Link->TypedObject() : nullptr; }

int32_t TBauFERNORedStueck::DimWert2() const
{
    TGewindeDimension* dim2 = Dimension2();
    return dim2 ? dim2->Wert() : 0;
}

double TBauFERNORedStueck::Durchm2() const
{
    TGewindeDimension* dim2 = Dimension2();
    return dim2 ? dim2->Durchm() : 0;
}

void TBauFERNORedStueck::SetLaenge3(double v)
{
    // Laenge6 is LaengeGes less Laenge1, so it must be read before Laenge1 changes. With LaengeGes
    // 100, Laenge1 70, Laenge2 20, Laenge4 15 and Laenge5 10, Laenge3 is 25 and Laenge6 is 30.
    // Setting Laenge3 to 35 gives Laenge1 80 and LaengeGes 110, and Laenge6 is still 30.
    const double l6 = Laenge6();
    m_laenge1 = m_laenge2 + v + m_laenge4 + m_laenge5;
    m_laengeGes = m_laenge1 + l6;
}

// Runs up the outside and back down the bore, which lies one wall thickness s further in. The bore
// widens from r2 - s to r3 - s at height s and not at 0, which leaves a floor of thickness s above
// the collar's lower face. The height h, where the cone ends, equals Laenge1 - Laenge2, so the
// upper thread takes up the last Laenge2 of the body.
std::vector<TNLPoint2d> TBauFERNORedStueck::WirePoints() const
{
    const double r1 = GetDurchm() / 2, r2 = Durchm2() / 2, r3 = m_durchm3 / 2, r4 = m_durchm4 / 2, s = Wandst();
    const double l1 = m_laenge1, l4 = m_laenge4, l5 = m_laenge5, l6 = Laenge6(), h = l5 + l4 + Laenge3();
    return {{r2 - s, -l6}, {r2, -l6},    {r2, 0},      {r4, 0},      {r4, l5},
            {r3, l5},      {r3, l5 + l4}, {r1, h},      {r1, l1},     {r1 - s, l1},
            {r1 - s, h},   {r3 - s, l5 + l4}, {r3 - s, s}, {r2 - s, s}, {r2 - s, -l6}};
}

TNLGraphicGroup* TBauFERNORedStueck::GetGraphic(TNLSight ADirection, double, int32_t ABrushID)
{
    TNLGraphicGroup* material = nullptr;
    TNLGraphicGroup* medium = nullptr;
    // The unique_ptr holds the group until release() at the end, so an exception on the way does
    // not leak it. The material and medium pointers are filled in by this call and must not be
    // used before it.
    std::unique_ptr<TNLGraphicGroup> group(NewBauteilGraphic(GetMaterialBrushID(), ABrushID, material, medium));
    const bool side = ADirection == TNLSight::Front || ADirection == TNLSight::Behind || ADirection == TNLSight::Left
        || ADirection == TNLSight::Right;
    const double l1 = m_laenge1, l6 = Laenge6();
    if (side) {
        const double r1 = GetDurchm() / 2, r2 = Durchm2() / 2, r3 = m_durchm3 / 2, r4 = m_durchm4 / 2, s = Wandst();
        const double l4 = m_laenge4, l5 = m_laenge5, h = l5 + l4 + Laenge3();
        // The outline starts on the axis, climbs the right side and returns down the left with
        // negated radii. It is drawn solid; the bore is the medium polygon that follows.
        material->AddPolygon(std::vector<TNLPoint2d>{
            {0, -l6},   {r2, -l6},  {r2, 0},        {r4, 0},        {r4, l5},   {r3, l5},   {r3, l5 + l4},
            {r1, h},    {r1, l1},   {-r1, l1},      {-r1, h},       {-r3, l5 + l4}, {-r3, l5}, {-r4, l5},
            {-r4, 0},   {-r2, 0},   {-r2, -l6},     {0, -l6}});
        medium->AddPolygon(std::vector<TNLPoint2d>{{0, -l6},
                                                   {r2 - s, -l6},
                                                   {r2 - s, s},
                                                   {r3 - s, s},
                                                   {r3 - s, l5 + l4},
                                                   {r1 - s, h},
                                                   {r1 - s, l1},
                                                   {-(r1 - s), l1},
                                                   {-(r1 - s), h},
                                                   {-(r3 - s), l5 + l4},
                                                   {-(r3 - s), s},
                                                   {-(r2 - s), s},
                                                   {-(r2 - s), -l6},
                                                   {0, -l6}});
    }
    // Only the side views shift the threads along the axis. In the other sights they stay at the
    // origin and no polygon is drawn.
    if (TGewindeDimension* dim = DimLink()->TypedObject()) {
        if (TNLGraphicGroup* gewinde = dim->GetGraphicAussen(ADirection)) {
            if (side)
                gewinde->Move(0, l1);
            group->Add(gewinde);
        }
    }
    if (TGewindeDimension* dim2 = Dimension2()) {
        if (TNLGraphicGroup* gewinde = dim2->GetGraphicAussen(ADirection, l6)) {
            if (side) {
                // The half turn makes the thread run upwards from its origin; the move then puts
                // that origin on the spigot's lower end, so it covers -l6 to 0.
                gewinde->RotateDeg(180);
                gewinde->Move(0, -l6);
            }
            group->Add(gewinde);
        }
    }
    return group.release();
}

TOCC_Node* TBauFERNORedStueck::CreatePart(double)
{
    auto assembly = std::make_unique<TOCC_Assembly>(nullptr, ShortName());
    auto* body = new TOCC_RevolPart(nullptr, ShortName());
    for (const TNLPoint2d& p : WirePoints())
        body->AddWirePoint(p.X, p.Y, 0);
    // The wire has its height along y, whereas the threads below are placed along z; the quarter
    // turn brings the body onto their axis.
    body->SetRotA(90);
    assembly->Add(body);
    // Parameters 1 to 3 take the diameter widened by 0.2, the length and the pitch; z is the
    // thread's lower end.
    const auto gewinde = [&](TGewindeDimension* dim, double laenge, double z) {
        auto* part = new TThreadPart(nullptr, u"Gewinde"_s);
        part->SetParam(1, dim->Durchm() + 0.2);
        part->SetParam(2, laenge);
        part->SetParam(3, dim->Steigung());
        part->SetParam(4, 0);
        part->SetPosZ(z);
        assembly->Add(part);
    };
    // With the lengths 70, 20, 15 and 10 for Laenge1, 2, 4 and 5, this thread starts at 10 + 15 +
    // 25 = 50 and ends at 70, the upper face.
    if (TGewindeDimension* dim = DimLink()->TypedObject())
        gewinde(dim, m_laenge2, m_laenge5 + m_laenge4 + Laenge3());
    if (TGewindeDimension* dim2 = Dimension2())
        gewinde(dim2, Laenge6(), -Laenge6());
    return assembly.release();
}

// --- registration -----------------------------------------------------------------------------

namespace {
using RedStueckProp = MemberBuilder<PropertyInfo>;

RedStueckProp RedStueckMass(RedStueckProp p, int32_t sort, const char16_t* caption, const char16_t* shortCaption)
{
    return p.Attr<EditAttribute>(sort).Attr<CategoryAttribute>(u"Maße", 0).Attr<CaptionAttribute>(caption, shortCaption);
}

// The condition also guards the derived lengths: if Laenge2, 4 and 5 together exceed Laenge1,
// Laenge3 turns negative and is flagged as an error. The setters themselves accept such values.
RedStueckProp RedStueckZahl(RedStueckProp p, int32_t sort, const char16_t* caption, const char16_t* shortCaption)
{
    return RedStueckMass(p, sort, caption, shortCaption)
        .Attr<FormatAttribute>(u"0.00 mm")
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
}
} // namespace

NL_REGISTER_CLASS(TBauFERNORedStueck, "TDB40.Bauteil.FERNORedStueck")
{
    using C = TBauFERNORedStueck;
    // Laenge3 and Laenge6 have no field of their own, since they follow from the stored lengths.
    c.Field(u"FLaengeGes", &C::m_laengeGes).IO();
    c.Field(u"FLaenge1", &C::m_laenge1).IO();
    c.Field(u"FLaenge2", &C::m_laenge2).IO();
    c.Field(u"FLaenge4", &C::m_laenge4).IO();
    c.Field(u"FLaenge5", &C::m_laenge5).IO();
    c.Field(u"FDim2Link", &C::m_dim2Link).IO();
    c.Field(u"FDurchm3", &C::m_durchm3).IO();
    c.Field(u"FDurchm4", &C::m_durchm4).IO();
    RedStueckMass(c.Property(u"DimensionLink", &C::DimLink), 100, u"Dimension 1", u"Dim1");
    RedStueckMass(c.Property(u"Dimension2Link", &C::Dim2Link), 100, u"Dimension 2", u"Dim2");
    // The two thread diameters have no setter; they change only through the linked dimensions.
    RedStueckZahl(c.Property(u"Durchm", &C::Durchm1), 200, u"Durchmesser 1", u"D1");
    RedStueckZahl(c.Property(u"Durchm2", &C::Durchm2), 200, u"Durchmesser 2", u"D2");
    RedStueckZahl(c.Property(u"Durchm3", &C::Durchm3, &C::SetDurchm3), 200, u"Durchmesser 3", u"D3");
    RedStueckZahl(c.Property(u"Durchm4", &C::Durchm4, &C::SetDurchm4), 200, u"Durchmesser 4", u"D4");
    RedStueckZahl(c.Property(u"LaengeGes", &C::LaengeGes, &C::SetLaengeGes), 300, u"Länge Ges", u"Lges");
    RedStueckZahl(c.Property(u"Laenge1", &C::Laenge1, &C::SetLaenge1), 300, u"Länge 1", u"L1");
    RedStueckZahl(c.Property(u"Laenge2", &C::Laenge2, &C::SetLaenge2), 300, u"Länge 2", u"L2");
    RedStueckZahl(c.Property(u"Laenge3", &C::Laenge3, &C::SetLaenge3), 300, u"Länge 3", u"L3");
    RedStueckZahl(c.Property(u"Laenge4", &C::Laenge4, &C::SetLaenge4), 300, u"Länge 4", u"L4");
    RedStueckZahl(c.Property(u"Laenge5", &C::Laenge5, &C::SetLaenge5), 300, u"Länge 5", u"L5");
    RedStueckZahl(c.Property(u"Laenge6", &C::Laenge6, &C::SetLaenge6), 300, u"Länge 6", u"L6");
    c.Property(u"Dimension2", &C::Dimension2);
    c.Property(u"DimWert2", &C::DimWert2);
    c.Property(u"InnenDurchm", &C::InnenDurchm);
}

NL_REGISTER_CLASS(TBauFERNORedStueckLinkList, "TDB40.Bauteil.FERNORedStueck") {}

void RegisterTypesOfTDB40BauteilFERNORedStueck()
{
    TypeOf<TBauFERNORedStueck>();
    TypeOf<TBauFERNORedStueckLink>();
    TypeOf<TSVBauFERNORedStueckLink>();
    TypeOf<TBauFERNORedStueckLinkList>();
}

} // namespace tdb40

NL_INSTANTIATE_LINK(tdb40::TBauFERNORedStueck)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TBauFERNORedStueck)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauFERNORedStueck)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauFERNORedStueck)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauFERNORedStueck)
