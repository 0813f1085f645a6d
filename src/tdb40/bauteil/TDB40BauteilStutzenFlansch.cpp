/*
 * Models a nozzle made of a flange on top of a pipe or a cone. Two links and one stored pipe
 * length are its whole state; total length, volumes, surface, diameters, drawings and the 3-D part
 * are computed from the linked parts on request. Heights count from the free end of the pipe, so
 * the flange starts at GetRohrLaenge, and a linked cone replaces the stored length with its own.
 * The link list uses these values to collect the nozzle lengths that fit a given dimension and
 * connection diameter.
 */
#include "tdb40/bauteil/TDB40BauteilStutzenFlansch.h"

#include "tdb40/bauteil/LinkListItem.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/occ/TOCC_Assembly.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilNenndruckRtti.h"
#include "tdb40/bauteil/TDB40BauteilStutzenKonisch.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"
#include "tdb40/types/TDB40Constants.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

TBauFlanschStutzen::TBauFlanschStutzen(TNLCustomNode* parent)
    : TBauCustomNenndruck(parent), m_flanschLink(new TBauVorschweissFlanschLink(this)),
      m_rohrLink(new TBauCustomRohrLink(this))
{
}

TBauFlanschStutzen::~TBauFlanschStutzen() = default;

// The flange and the cone are asked for every length of a flanged nozzle: told by the
// registry's class chain, not the language's cast.
TBauVorschweissFlansch* TBauFlanschStutzen::Flansch() const
{
    return m_flanschLink ? LinkedAs<TBauVorschweissFlansch>(m_flanschLink->Obj()) : nullptr;
}

// A linked cone is returned here too, under its base type. For a cone both Rohr and Konus are
// therefore set, and code that treats the two differently has to ask Konus first.
TBauCustomRohr* TBauFlanschStutzen::Rohr() const { return m_rohrLink ? m_rohrLink->TypedObject() : nullptr; }

TBauKonischerStutzen* TBauFlanschStutzen::Konus() const
{
    return m_rohrLink ? LinkedAs<TBauKonischerStutzen>(m_rohrLink->Obj()) : nullptr;
}

QString TBauFlanschStutzen::GetTypTitle() { return u"Flanschstutzen"_s; }

QString TBauFlanschStutzen::GetMeasurementTitle()
{
    TBauVorschweissFlansch* flansch = Flansch();
    // Without a flange the title is empty, even if a pipe is linked. Otherwise a dimension name
    // "DN 50", a pressure text "PN 16" and a total length of 120.4 give "DN 50/PN 16 x 120".
    if (!flansch)
        return {};
    return Format(u"%s/%s x %.0f", {flansch->GetDimName(), NenndruckText(NenndruckTyp()), GetLaenge()});
}

// A cone has a fixed length, so m_rohrLaenge is ignored while one is linked. The stored value is
// kept and counts again as soon as a plain pipe takes the cone's place.
double TBauFlanschStutzen::GetRohrLaenge() const
{
    if (TBauKonischerStutzen* konus = Konus())
        return konus->Laenge();
    return m_rohrLaenge;
}

double TBauFlanschStutzen::GetLaenge()
{
    TBauVorschweissFlansch* flansch = Flansch();
    return (flansch ? flansch->GetGesamtHoehe() : 0) + GetRohrLaenge();
}

// The inverse of GetLaenge for a plain pipe: with a flange 45 high, a total of 145 stores a pipe
// length of 100. Only the pipe length is kept, so linking a higher flange later lengthens the
// nozzle. Nothing is clamped: a total of 30 would store -15. While a cone is linked, the stored
// value does not affect GetLaenge.
void TBauFlanschStutzen::SetLaenge(double Value)
{
    TBauVorschweissFlansch* flansch = Flansch();
    m_rohrLaenge = Value - (flansch ? flansch->GetGesamtHoehe() : 0);
}

double TBauFlanschStutzen::GetRohrWandst() const
{
    TBauCustomRohr* rohr = Rohr();
    return rohr ? rohr->Wandst() : 0;
}

// The two cases measure different things: a cone answers with its AnsatzDurchm, a pipe with its
// inner diameter. Without either the result is 0.
double TBauFlanschStutzen::GetAnschlussDurchm() const
{
    if (TBauKonischerStutzen* konus = Konus())
        return konus->AnsatzDurchm();
    TBauCustomRohr* rohr = Rohr();
    return rohr ? rohr->GetInnenDurchm() : 0;
}

// Both the diameter and the height of the shoulder must be positive for it to count: a diameter of
// 60 with height 0 is no shoulder, and the cone's wall is returned.
double TBauFlanschStutzen::GetAnschlussWandst() const
{
    // A shoulder is welded in, not butt-welded: it has no wall to join.
    if (TBauKonischerStutzen* konus = Konus())
        return konus->AnsatzDurchm() > 0 && konus->AnsatzHoehe() > 0 ? 0 : konus->Wandst();
    return GetRohrWandst();
}

// The nozzle's dimension is the flange's alone; the pipe's is not consulted. Name, short name and
// value build on this and turn into an empty string or 0 when the flange or its dimension is
// missing.
TRohrDimension* TBauFlanschStutzen::GetDimension() const
{
    TBauVorschweissFlansch* flansch = Flansch();
    return flansch ? flansch->DimensionLink()->TypedObject() : nullptr;
}

// Reads the ID from the flange's link without fetching the dimension object. The 0 for a missing
// flange agrees with the first entry of the lookup table in FillStutzenLaengen.
int64_t TBauFlanschStutzen::GetDimensionID() const
{
    TBauVorschweissFlansch* flansch = Flansch();
    return flansch ? flansch->DimensionLink()->ID() : 0;
}

QString TBauFlanschStutzen::GetDimName() const
{
    TRohrDimension* dim = GetDimension();
    return dim ? dim->GetName() : QString();
}

QString TBauFlanschStutzen::GetDimShortName() const
{
    TRohrDimension* dim = GetDimension();
    return dim ? dim->GetShortTitle() : QString();
}

int32_t TBauFlanschStutzen::GetDimWert() const
{
    TRohrDimension* dim = GetDimension();
    return dim ? dim->Wert() : 0;
}

double TBauFlanschStutzen::GetLichtesVolumen()
{
    TBauVorschweissFlansch* flansch = Flansch();
    double v = flansch ? flansch->GetLichtesVolumen() : 0;
    // Cross-section times length and the linked part's own volume are both added without asking
    // which kind of part it is. A part that reported its full content through both would be
    // counted twice. For a cross-section of 2000 mm² and a length of 100 mm the first term is
    // 200000 mm³.
    if (TBauCustomRohr* rohr = Rohr())
        v += rohr->GetLichterQuerschnitt() * GetRohrLaenge() + rohr->GetLichtesVolumen();
    return v;
}

double TBauFlanschStutzen::GetMaterialVolumen()
{
    TBauVorschweissFlansch* flansch = Flansch();
    double v = flansch ? flansch->GetMaterialVolumen() : 0;
    if (TBauCustomRohr* rohr = Rohr())
        v += rohr->GetMaterialQuerschnitt() * GetRohrLaenge() + rohr->GetMaterialVolumen();
    return v;
}

double TBauFlanschStutzen::GetAussenFlaeche()
{
    TBauVorschweissFlansch* flansch = Flansch();
    double v = flansch ? flansch->GetAussenFlaeche() : 0;
    // Built like the volumes, with the circumference in place of the cross-section: 160 mm around
    // and 100 mm long add 16000 mm². Nothing is deducted where the flange and the pipe meet.
    if (TBauCustomRohr* rohr = Rohr())
        v += rohr->GetAussenUmfang() * GetRohrLaenge() + rohr->GetAussenFlaeche();
    return v;
}

double TBauFlanschStutzen::GetDurchmBeiHoehe(double AHoehe)
{
    const double lr = GetRohrLaenge();
    // The joint itself belongs to the pipe. With a pipe length of 100 and a flange 45 high, height
    // 100 asks the pipe, 120 asks the flange at its own height 20, and 146 gives 0. Negative
    // heights are passed on to the pipe.
    if (AHoehe <= lr) {
        TBauCustomRohr* rohr = Rohr();
        return rohr ? rohr->GetDurchmBeiHoehe(AHoehe) : 0;
    }
    TBauVorschweissFlansch* flansch = Flansch();
    if (flansch && AHoehe <= GetLaenge())
        return flansch->GetDurchmBeiHoehe(AHoehe - lr);
    return 0;
}

TNLGraphicGroup* TBauFlanschStutzen::GetGraphic(TNLSight ADirection, double, int32_t ABrushID)
{
    auto group = std::make_unique<TNLGraphicGroup>();
    TBauVorschweissFlansch* flansch = Flansch();
    TBauCustomRohr* rohr = Rohr();
    const double lr = GetRohrLaenge();
    // From above only the flange is added; from under the pipe is added after it. The side views
    // stack the two, pipe first. Without a direction the group stays empty but is still returned.
    switch (ADirection) {
    case TNLSight::Above:
        if (flansch)
            group->Add(flansch->GetGraphic(ADirection, 0.0, ABrushID));
        break;
    case TNLSight::Under:
        if (flansch)
            group->Add(flansch->GetGraphic(ADirection, 0.0, ABrushID));
        if (rohr)
            group->Add(rohr->GetGraphic(ADirection, lr, ABrushID));
        break;
    case TNLSight::Front:
    case TNLSight::Behind:
    case TNLSight::Left:
    case TNLSight::Right:
        if (rohr)
            group->Add(rohr->GetGraphic(ADirection, lr, ABrushID));
        if (flansch) {
            // The flange draws itself from its own zero, so its graphic is moved up by the pipe
            // length to sit on the pipe's end. The null check is needed because the graphic is
            // moved before it is added.
            if (TNLGraphicGroup* g = flansch->GetGraphic(ADirection, 0.0, ABrushID)) {
                g->Move(0, lr);
                group->Add(g);
            }
        }
        break;
    case TNLSight::None:
        break;
    }
    // Ownership passes to the caller; until here the unique_ptr frees the group if an exception
    // leaves the method.
    return group.release();
}

TOCC_Node* TBauFlanschStutzen::CreatePart(double)
{
    auto assembly = std::make_unique<TOCC_Assembly>(nullptr, ShortName());
    const double lr = GetRohrLaenge();
    // A pipe length of 0 or less skips the pipe, and the flange is still built. With a positive
    // length but no linked pipe the assembly is returned empty, without the flange.
    if (lr > 0) {
        TBauCustomRohr* rohr = Rohr();
        if (!rohr)
            return assembly.release();
        rohr->CreateGraphic3D(assembly.get(), lr);
    }
    if (TBauVorschweissFlansch* flansch = Flansch()) {
        TOCC_Node* node = nullptr;
        // The node is filled in by the call, so it is positioned only if the call succeeded and
        // delivered one. The pipe starts at Z 0, and the flange is set on its end.
        if (flansch->CreateGraphic3D(assembly.get(), node) && node)
            node->SetPosZ(lr);
    }
    return assembly.release();
}

void TBauFlanschStutzen::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TBauCustomNenndruck::TDB30Import(importHandler);
    m_flanschLink->SetTypedObject(importHandler.ReadObject<TBauVorschweissFlansch>(u"FlanschID"_s));
    m_rohrLink->SetTypedObject(importHandler.ReadObject<TBauCustomRohr>(u"RohrID"_s));
    // Goes straight into the stored pipe length, not through SetLaenge, so no flange height is
    // subtracted. For a nozzle with a cone the value is kept but not used.
    m_rohrLaenge = importHandler.ReadDouble(u"Hr"_s);
}

// Appends to ALaengen without clearing or sorting it and without removing duplicates, so two
// nozzles of equal length give two entries. Without a dimension nothing is added.
void TBauFlanschStutzenLinkList::FillStutzenLaengen(TCustomDimension* ADimension, double AAnschlussDurchm,
                                                    std::vector<double>& ALaengen)
{
    if (!ADimension)
        return;
    const int64_t id = ADimension->LinkID();
    // A diameter of practically 0 stands for every diameter. Any other value is matched with a
    // tolerance of 4.0 either way: asking for 50 accepts 46 and 54 but not 54.5.
    const bool jederDurchm = std::abs(AAnschlussDurchm) <= 1e-12;
    // Asked by every nozzle in every validation pass: the link list is read directly, and each
    // flange's dimension is looked up once per call (the nozzles of one size share their
    // flange, and a list holds few flanges). No flange (ID 0) has no dimension.
    nlib::TNLLinkList<TBauFlanschStutzen>& list = List();
    std::vector<std::pair<int64_t, int64_t>> flanschDims{{0, 0}};
    for (int32_t i = 0, n = list.GetCount(); i < n; ++i) {
        TBauFlanschStutzen* stutzen = LinkListItem(list, i);
        if (!stutzen)
            continue;
        const int64_t flanschID = stutzen->FlanschLink()->ID();
        auto known = std::find_if(flanschDims.begin(), flanschDims.end(),
                                  [flanschID](const auto& fd) { return fd.first == flanschID; });
        // The insertion may move the vector's storage, so the iterator it returns replaces the old
        // one. For flange IDs 7, 7, 9 the dimension is looked up twice, once for each distinct
        // flange.
        if (known == flanschDims.end())
            known = flanschDims.insert(flanschDims.end(), {flanschID, stutzen->GetDimensionID()});
        if (known->second != id)
            continue;
        // A nozzle asking for every diameter is a plain one: the cone nozzles are the LUNOX
        // connections, which its search never takes, so their lengths are not offered to it.
        if (jederDurchm ? !stutzen->IsKonus() : std::abs(stutzen->GetAnschlussDurchm() - AAnschlussDurchm) <= 4.0)
            ALaengen.push_back(stutzen->GetLaenge());
    }
}

// --- registration -----------------------------------------------------------------------------

namespace {
using FlanschStutzenProp = MemberBuilder<PropertyInfo>;

// Returns the builder so that a caller can chain format and condition. The links pass 200 as the
// sort value, the lengths and the connection diameter 250.
FlanschStutzenProp FlanschStutzenMass(FlanschStutzenProp p, int32_t sort, const char16_t* caption,
                                      const char16_t* shortCaption)
{
    return p.Attr<EditAttribute>(sort).Attr<CategoryAttribute>(u"Maße", 0).Attr<CaptionAttribute>(caption, shortCaption);
}

FlanschStutzenProp FlanschStutzenBerechnet(FlanschStutzenProp p, const char16_t* caption, const char16_t* format)
{
    return p.Attr<EditAttribute>(0)
        .Attr<CategoryAttribute>(u"Berechnet", 1)
        .Attr<CaptionAttribute>(caption, u"")
        .Attr<FormatAttribute>(format);
}
} // namespace

NL_REGISTER_CLASS(TBauFlanschStutzen, "TDB40.Bauteil.Stutzen.Flansch")
{
    using C = TBauFlanschStutzen;
    // These three fields are all that this class streams; the other properties below are derived
    // from them or, like the test height, not streamed here.
    c.Field(u"FRohrLaenge", &C::m_rohrLaenge).IO();
    c.Field(u"FFlanschLink", &C::m_flanschLink).IO();
    c.Field(u"FRohrLink", &C::m_rohrLink).IO();
    FlanschStutzenMass(c.Property(u"FlanschLink", &C::FlanschLink), 200, u"Vorschweißflansch", u"Fla")
        .Attr<LinkFilterAttribute>(TypeOf<TWerkstoffTyp>())
        .Attr<ConditionAttribute>(TNLCondition::NotEmpty, TNLConditionState::Error);
    // The three filters let the same link take a seamless steel pipe, a cone or a stainless pipe,
    // which is why the rest of the class has to tell a cone from a pipe.
    FlanschStutzenMass(c.Property(u"RohrLink", &C::RohrLink), 200, u"Rohr/Konus", u"R/K")
        .Attr<LinkFilterAttribute>(&TypeOf<TBauNahtlosStahlRohr>(), 102, &TypeOf<TWerkstoffTyp>())
        .Attr<LinkFilterAttribute>(&TypeOf<TBauKonischerStutzen>(), 102, &TypeOf<TWerkstoffTyp>())
        .Attr<LinkFilterAttribute>(&TypeOf<TBauEdelstahlRohr>(), 102, &TypeOf<TWerkstoffTyp>())
        .Attr<ConditionAttribute>(TNLCondition::NotEmpty, TNLConditionState::Error);
    // Total length and pipe length are two views of one stored value: setting either writes
    // m_rohrLaenge, and the total then follows from the flange height.
    FlanschStutzenMass(c.Property(u"Laenge", &C::Laenge, &C::SetLaenge), 250, u"Gesamtlänge", u"L")
        .Attr<FormatAttribute>(u"0.00 mm")
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
    FlanschStutzenMass(c.Property(u"RohrLaenge", &C::RohrLaenge, &C::SetRohrLaenge), 250, u"Rohrlänge", u"Lr")
        .Attr<FormatAttribute>(u"0.00 mm")
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Error);
    FlanschStutzenMass(c.Property(u"AnschlussDurchm", &C::AnschlussDurchm), 250, u"Anschlussdurchmesser", u"AØ")
        .Attr<FormatAttribute>(u"0.00 mm");
    c.Property(u"RohrWandst", &C::RohrWandst);
    c.Property(u"AnschlussWandst", &C::AnschlussWandst);
    c.Property(u"IsRohr", &C::IsRohr);
    c.Property(u"IsKonus", &C::IsKonus);
    c.Property(u"Dimension", &C::Dimension);
    c.Property(u"DimensionID", &C::DimensionID);
    c.Property(u"DimWert", &C::DimWert);
    c.Property(u"DimName", &C::DimName);
    c.Property(u"DimShortName", &C::DimShortName);
    // The computed values have a getter only; they change through the links and the lengths.
    FlanschStutzenBerechnet(c.Property(u"LichtesVolumen", &C::LichtesVolumen), u"Lichtes Volumen", u"0. mm³");
    FlanschStutzenBerechnet(c.Property(u"MaterialVolumen", &C::MaterialVolumen), u"Material Volumen", u"0. mm³");
    FlanschStutzenBerechnet(c.Property(u"AussenFlaeche", &C::AussenFlaeche), u"Außen Fläche", u"0. mm²");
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

NL_REGISTER_CLASS(TBauFlanschStutzenLinkList, "TDB40.Bauteil.Stutzen.Flansch") {}

// A new type in this file needs its own line here to be covered by this call.
void RegisterTypesOfTDB40BauteilStutzenFlansch()
{
    TypeOf<TBauFlanschStutzen>();
    TypeOf<TBauFlanschStutzenLink>();
    TypeOf<TSVBauFlanschStutzenLink>();
    TypeOf<TBauFlanschStutzenLinkList>();
}

} // namespace tdb40

NL_INSTANTIATE_LINK(tdb40::TBauFlanschStutzen)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TBauFlanschStutzen)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauFlanschStutzen)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauFlanschStutzen)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauFlanschStutzen)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TBauCustomNenndruckLinkList, tdb40::TBauFlanschStutzen)
