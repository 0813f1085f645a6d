/*
 * Works out bore, material, surface, outline, solid part and drawing of the flange on request,
 * from its stored measures and the plate and bolt values of the base class. The calculations take
 * the weld-end diameter from GetRohrDurchm and not from the stored field, so a linked dimension
 * counts without being copied. The setter and DoChange keep link and typed-in diameter from
 * holding rival values. A new measure has to go into the registration at the end as well.
 */
#include "tdb40/bauteil/TDB40BauteilFlanschVorschweissFlansch.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TWeldingNeckFlangePart.h"
#include "tdb40/bauteil/TDB40BauteilAttr.h"
#include "tdb40/bauteil/TDB40BauteilEndboden.h"

#include <cmath>
#include <numbers>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

using std::numbers::pi;

QString TBauVorschweissFlansch::GetTypTitle() { return u"Vorschweißflansch"_s; }

double TBauVorschweissFlansch::GetRohrDurchm()
{
    TRohrDimension* dim = DimensionLink()->TypedObject();
    return dim ? dim->Durchm() : m_rohrDurchm;
}

void TBauVorschweissFlansch::SetRohrDurchm(double v)
{
    // The link has to go as well: while it stays, GetRohrDurchm returns the dimension's diameter
    // and the next DoChange sets the value stored here back to 0.
    m_rohrDurchm = v;
    DimensionLink()->SetTypedObject(nullptr);
}

void TBauVorschweissFlansch::DoChange()
{
    // A linked dimension stands for the weld end: a typed-in diameter beside it would disagree.
    if (DimensionLink()->TypedObject())
        m_rohrDurchm = 0;
    TBauCustomFlansch::DoChange();
}

double TBauVorschweissFlansch::GetLichtesVolumen()
{
    // The wall comes off the radius once: 100 across with a wall of 5 gives ri = 45, and over a
    // height of 50 a volume of about 318086. The bore counts as a plain cylinder through the full
    // height.
    const double ri = GetRohrDurchm() / 2 - m_rohrWandst;
    return pi * ri * ri * m_gesamtHoehe;
}

// Every bolt hole is taken out of the plate, as the part the kernel builds has them all.
double TBauVorschweissFlansch::GetMaterialVolumen()
{
    const double d = GetRohrDurchm();
    const double platte = FlanschHoehe() - m_dichtleisteHoehe;
    // The bodies are added up as solids and the bore comes off once at the end, as it spans the
    // whole height. The sealing face is a cone that widens towards the plate by its own height on
    // each side: 158 across and 3 high ends at 164.
    return CalcKegelstumpfVolumen(m_dichtleisteDurchm, m_dichtleisteDurchm + 2 * m_dichtleisteHoehe, m_dichtleisteHoehe)
        + CalcZylinderVolumen(FlanschDurchm(), platte) + CalcKegelstumpfVolumen(m_flanschHalsDurchm, d, FlanschHalsHoehe())
        + CalcZylinderVolumen(d, m_ansatzHoehe) - AnzahlSchrauben() * CalcZylinderVolumen(LochDurchm(), platte)
        - GetLichtesVolumen();
}

double TBauVorschweissFlansch::GetAussenFlaeche()
{
    const double d = GetRohrDurchm();
    const double ri = d / 2 - m_rohrWandst;
    // The two discs taken off are the foot of the neck, which covers part of the plate, and the
    // mouth of the bore on the sealing side. Neck and weld end add only their side surfaces, so
    // the bore needs no second deduction there.
    return CalcZylinderOberflaeche(FlanschDurchm(), FlanschHoehe() - m_dichtleisteHoehe)
        + CalcKegelstumpfMantel(m_flanschHalsDurchm, d, FlanschHalsHoehe()) + CalcMantelFlaeche(d, m_ansatzHoehe)
        - pi * (m_flanschHalsDurchm / 2) * (m_flanschHalsDurchm / 2) - pi * ri * ri;
}

// Tests the sections from the weld end upwards and returns the first that reaches the height.
// Along the neck the diameter changes in a straight line: with d = 100, a neck of 140, Ha = 10 and
// h1 = 30, height 20 gives 100 + 40 / 20 * 10 = 120.
double TBauVorschweissFlansch::GetDurchmBeiHoehe(double AHoehe)
{
    const double d = GetRohrDurchm();
    const double h2 = m_gesamtHoehe - m_dichtleisteHoehe;
    const double h1 = h2 - FlanschHoehe();
    // Heights outside the flange give 0, not the nearest diameter. Each later test includes its
    // upper bound, so a height exactly on a step belongs to the section below it.
    if (AHoehe < 0)
        return 0;
    if (AHoehe <= m_ansatzHoehe)
        return d;
    // A neck of no height never gets here: the height is then above Ha and h1 alike.
    if (AHoehe <= h1)
        return d + (m_flanschHalsDurchm - d) / (h1 - m_ansatzHoehe) * (AHoehe - m_ansatzHoehe);
    if (AHoehe <= h2)
        return FlanschDurchm();
    if (AHoehe <= m_gesamtHoehe)
        return m_dichtleisteDurchm;
    return 0;
}

TOCC_Node* TBauVorschweissFlansch::CreatePart()
{
    // The number in each call picks the parameter of the part, so number and measure must stay
    // paired as TWeldingNeckFlangePart expects; two swapped lengths would still compile. The part
    // has no parent and goes to the caller as a raw pointer.
    auto* part = new TWeldingNeckFlangePart(nullptr, ShortName());
    part->SetParam(1, FlanschDurchm());
    part->SetParam(2, Lochkreis());
    part->SetParam(3, m_dichtleisteDurchm);
    part->SetParam(4, m_flanschHalsDurchm);
    part->SetParam(5, GetRohrDurchm());
    part->SetParam(6, m_gesamtHoehe);
    part->SetParam(7, m_dichtleisteHoehe);
    part->SetParam(8, FlanschHoehe());
    part->SetParam(9, m_ansatzHoehe);
    part->SetParam(10, m_rohrWandst);
    part->SetParam(11, 0);
    part->SetParam(12, LochDurchm());
    part->SetAnzahl(13, AnzahlSchrauben());
    part->SetRotC(Lochbild());
    return part;
}

TNLGraphicGroup* TBauVorschweissFlansch::GetGraphic(TNLSight ADirection, double, int32_t ABrushID)
{
    TNLGraphicGroup* material = nullptr;
    TNLGraphicGroup* medium = nullptr;
    // Sets material and medium along with the group. The outlines below go into those two, the
    // bolt holes into the group itself.
    TNLGraphicGroup* group = NewBauteilGraphic(GetMaterialBrushID(), ABrushID, material, medium);
    const double rR = GetRohrDurchm() / 2;
    const double ri = rR - m_rohrWandst;
    const double rH = m_flanschHalsDurchm / 2;
    const double rF = FlanschDurchm() / 2;
    const double rD = m_dichtleisteDurchm / 2;
    const double hD = m_dichtleisteHoehe;
    const double H = m_gesamtHoehe;
    const double h2 = H - hD;
    const double h1 = h2 - FlanschHoehe();
    switch (ADirection) {
    case TNLSight::Front:
    case TNLSight::Behind:
    case TNLSight::Left:
    case TNLSight::Right: {
        // One half of the section, up the outside and back down the bore, with the first point
        // repeated to close it. MirrorX derives the other half, so a changed corner is entered
        // once.
        const std::vector<TNLPoint2d> half{{ri, 0}, {rR, 0}, {rR, m_ansatzHoehe}, {rH, h1}, {rF, h1},
                                           {rF, h2}, {rD + hD, h2}, {rD, H},   {ri, H},  {ri, 0}};
        material->AddPolygon(half);
        material->AddPolygon(MirrorX(half));
        medium->AddPolygon(RectanglePoints(ri, 0, -ri, H));
        break;
    }
    case TNLSight::Above:
    case TNLSight::Under:
        material->AddPolygon(CirclePoints(0, 0, rF));
        medium->AddPolygon(CirclePoints(0, 0, ri));
        if (ADirection == TNLSight::Above) {
            // Without a sealing face both circles would fall together at rD, so neither is drawn;
            // the tolerance treats a tiny rounding remainder as zero.
            if (std::abs(hD) > 1e-12) {
                medium->AddPolyline(CirclePoints(0, 0, rD));
                medium->AddPolyline(CirclePoints(0, 0, rD + hD));
            }
        } else {
            medium->AddPolyline(CirclePoints(0, 0, rR));
            medium->AddPolyline(CirclePoints(0, 0, rH));
        }
        AddLochbildGraphic(group);
        break;
    case TNLSight::None:
        break;
    }
    return group;
}

// --- registration -----------------------------------------------------------------------------

namespace {
using Prop = MemberBuilder<PropertyInfo>;

using detail::PositiveMass;
} // namespace

// Field and property of the tube diameter differ: FRohrDurchm holds the raw typed-in value, while
// RohrDurchm answers with the linked dimension's diameter when there is one.
NL_REGISTER_CLASS(TBauVorschweissFlansch, "TDB40.Bauteil.Flansch.VorschweissFlansch")
{
    using C = TBauVorschweissFlansch;
    c.Field(u"FRohrDurchm", &C::m_rohrDurchm).IO();
    c.Field(u"FRohrWandst", &C::m_rohrWandst).IO();
    c.Field(u"FFlanschHalsDurchm", &C::m_flanschHalsDurchm).IO();
    c.Field(u"FDichtleisteDurchm", &C::m_dichtleisteDurchm).IO();
    c.Field(u"FGesamtHoehe", &C::m_gesamtHoehe).IO();
    c.Field(u"FAnsatzHoehe", &C::m_ansatzHoehe).IO();
    c.Field(u"FDichtleisteHoehe", &C::m_dichtleisteHoehe).IO();
    PositiveMass(c.Property(u"RohrDurchm", &C::RohrDurchm, &C::SetRohrDurchm), 101, u"Rohrdurchmesser", u"Ø R");
    PositiveMass(c.Property(u"RohrWandst", &C::RohrWandst, &C::SetRohrWandst), 102, u"Rohrwandstärke", u"s");
    PositiveMass(c.Property(u"FlanschHalsDurchm", &C::FlanschHalsDurchm, &C::SetFlanschHalsDurchm), 201,
                 u"Flanshhalsdurchmesser", u"Ø FlH");
    PositiveMass(c.Property(u"DichtleisteDurchm", &C::DichtleisteDurchm, &C::SetDichtleisteDurchm), 202,
                 u"Dichtleistendurchmesser", u"Ø Dl");
    PositiveMass(c.Property(u"GesamtHoehe", &C::GesamtHoehe, &C::SetGesamtHoehe), 300, u"Gesamthöhe", u"H");
    PositiveMass(c.Property(u"AnsatzHoehe", &C::AnsatzHoehe, &C::SetAnsatzHoehe), 351, u"Ansatzhöhe", u"Ha");
    PositiveMass(c.Property(u"DichtleisteHoehe", &C::DichtleisteHoehe, &C::SetDichtleisteHoehe), 352,
                 u"Dichtleistenhöhe", u"Hdl");
    // Derived from other heights, so it has a getter only.
    c.Property(u"FlanschHalsHoehe", &C::FlanschHalsHoehe);
    c.Property(u"TestHoehe", &C::TestHoehe, &C::SetTestHoehe)
        .Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Test", 999)
        .Attr<CaptionAttribute>(u"Test Hoehe", u"")
        .Attr<FormatAttribute>(u"0.00 mm");
    c.Property(u"TestDurchm", &C::TestDurchm)
        .Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Test", 999)
        .Attr<CaptionAttribute>(u"Test Durchmesser", u"")
        .Attr<FormatAttribute>(u"0.00 mm");
}

void RegisterTypesOfTDB40BauteilFlanschVorschweissFlansch()
{
    TypeOf<TBauVorschweissFlansch>();
    TypeOf<TBauVorschweissFlanschLink>();
    TypeOf<TSVBauVorschweissFlanschLink>();
    TypeOf<TSVBauVorschweissFlanschEnum>();
}

} // namespace tdb40

NL_INSTANTIATE_LINK(tdb40::TBauVorschweissFlansch)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TBauVorschweissFlansch)
NL_INSTANTIATE_LINK_ENUM_SUPER_VALUE(tdb40::TBauVorschweissFlansch)
