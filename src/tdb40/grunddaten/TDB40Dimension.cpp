/*
 * Holds the nominal sizes of pipes, threads, press fittings and metric screws, with the drawings
 * of threads and the look-up of sizes. The group owns one list per kind, fills three of them from
 * the older database and picks the list that belongs to a connection type. The free functions walk
 * any such list to find the nearest size or to step to a larger or smaller one. The registration
 * at the end makes the fields storable and gives the properties captions, formats and conditions
 * that mark a bad value as an error.
 */
#include "tdb40/grunddaten/TDB40Dimension.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/occ/TThreadPart.h"
#include "nlib/util/Format.h"
#include "tdb40/grunddaten/TDB40ArmaturNorm.h"
#include "tdb40/types/TDB40Constants.h"

#include <cmath>
#include <cstdlib>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// --- TCustomDimension ------------------------------------------------------------------------

void TCustomDimension::TDB30Import(TTDB30ImportHandler& importHandler)
{
    // The values common to the imported kinds. The overrides below call this first and then add
    // their own; the standard fitting height is not read and keeps its value.
    m_wert = importHandler.ReadInteger(u"Dim"_s);
    m_durchm = importHandler.ReadDouble(u"RohrD"_s);
    m_minAbst = importHandler.ReadDouble(u"MinAbst"_s);
}

// --- TRohrDimension --------------------------------------------------------------------------

TRohrDimension::TRohrDimension(TNLCustomNode* parent)
    : TCustomDimension(parent), m_armaturNormList(new TFlanschArmaturNormList(this))
{
    // Each pressure stage starts as its own alias, so nothing is redirected until a user changes
    // it. Slot 1, registered below as PN06Alias, starts with the enum value 1, whose caption is PN
    // 06.
    for (size_t i = 0; i < m_flanschNenndruckAlias.size(); ++i)
        m_flanschNenndruckAlias[i] = TNenndruckTyp(i);
}

TRohrDimension::~TRohrDimension() = default;

// Built from the size and the series on each call, so it follows a change of either. The short
// title leaves the series out: two pipes of Wert 50 in different series both give "DN 50".
QString TRohrDimension::GetName() { return Format(u"DN %d/%s", {Wert(), RohrDimReiheText(m_reihe)}); }

QString TRohrDimension::GetShortTitle() { return Format(u"DN %d", {Wert()}); }

// This getter and the next two each fix one series, which gives them the parameterless form that
// the property registration needs.
TFlanschArmaturNorm* TRohrDimension::ArmaturNormF1() const
{
    return m_armaturNormList->GetArmaturNorm(TFlanschArmaturReihe::farF1);
}
TFlanschArmaturNorm* TRohrDimension::ArmaturNormF4() const
{
    return m_armaturNormList->GetArmaturNorm(TFlanschArmaturReihe::farF4);
}
TFlanschArmaturNorm* TRohrDimension::ArmaturNormK1() const
{
    return m_armaturNormList->GetArmaturNorm(TFlanschArmaturReihe::farK1);
}

// The series, the fitting norms and the pressure aliases are not part of this import and keep the
// values they had.
void TRohrDimension::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TCustomDimension::TDB30Import(importHandler);
    m_dichtungssitz = importHandler.ReadDouble(u"Dichtungsitz"_s);
    m_nutbreite = importHandler.ReadDouble(u"Nutbreite"_s);
    m_nuttiefe = importHandler.ReadDouble(u"Nuttiefe"_s);
    m_minWandst = importHandler.ReadDouble(u"MinWandstaerke"_s);
}

// --- TGewindeDimension, TPressfDimension, TMetrischDimension ---------------------------------

int32_t TGewindeDimension::Gangzahl() const
{
    // No count is defined for a pitch of 0, nor for one so small that the count leaves the
    // integer range; the pitch's condition reports such values.
    const double count = m_steigung == 0 ? 0 : 25.4 / m_steigung;
    // A pitch of 0.000000001 would give 25400000000 turns, which does not fit into int32_t;
    // converting it would be undefined. A pitch that is not a number is caught by isfinite.
    if (!std::isfinite(count) || std::fabs(count) > 2147483647.0)
        return 0;
    // Turns per inch, from 25.4 mm: a pitch of 2.309 mm gives 11.0004, rounded to 11.
    return int32_t(Round(count));
}

namespace {

// Seen along the axis a thread shows as the core circle left open over a quarter; seen from a
// side as the open outline of the thread's length below the origin.
TNLGraphicGroup* ThreadGraphic(TNLSight ADirection, double AArcRadius, double AOutlineRadius, double ALaenge)
{
    // The caller receives a newly allocated group, whatever the direction.
    auto* group = new TNLGraphicGroup;
    switch (ADirection) {
    case TNLSight::Above:
    case TNLSight::Under:
        group->AddPolyline()->AddCircle(0, 0, AArcRadius, 260, 150);
        break;
    case TNLSight::Front:
    case TNLSight::Behind:
    case TNLSight::Left:
    case TNLSight::Right: {
        const double r = AOutlineRadius;
        // The numbers are x and y pairs. For a radius of 10 and a length of 15 the line runs from
        // (-10, 0) down to (-10, -15), across to (10, -15) and up to (10, 0); the edge at the
        // origin stays open.
        group->AddPolyline({-r, 0.0, -r, -ALaenge, r, -ALaenge, r, 0.0});
        break;
    }
    // Without a direction the group is returned empty, not as a null pointer.
    case TNLSight::None:
        break;
    }
    return group;
}

} // namespace

TNLGraphicGroup* TGewindeDimension::GetGraphicAussen(TNLSight ADirection)
{
    // Without a given length the usable thread length is drawn.
    return GetGraphicAussen(ADirection, m_nutzbareGewindeLaenge);
}

TNLGraphicGroup* TGewindeDimension::GetGraphicAussen(TNLSight ADirection, double ALaenge)
{
    // The outside thread uses the core radius for both the circle and the side outline.
    return ThreadGraphic(ADirection, m_kernDurchm / 2, m_kernDurchm / 2, ALaenge);
}

TNLGraphicGroup* TGewindeDimension::GetGraphicInnen(TNLSight ADirection, double ALaenge)
{
    // The inside thread differs in its side view only: with a core of 18 and an outer diameter of
    // 20 the circle has radius 9, while the outline runs from -10 to 10.
    return ThreadGraphic(ADirection, m_kernDurchm / 2, m_aussenDurchm / 2, ALaenge);
}

TOCC_Part* TGewindeDimension::CreateGraphic3DAussen(double ALaenge)
{
    // The part has no parent yet; whoever calls this takes it over.
    auto* part = new TThreadPart(nullptr, GetName());
    part->SetDiameter(Durchm() + 0.2);
    // Only the usable length carries the thread, however long ALaenge is; ALaenge serves to place
    // the part further down.
    part->SetLength(m_nutzbareGewindeLaenge);
    part->SetPitch(m_steigung);
    // 0.0625 is 1 to 16, so the outside thread is conical, while the inside thread below has the
    // ratio 0 and is cylindrical.
    part->SetConeRatio(0.0625);
    // Moves the thread along the axis by the part of ALaenge that it does not cover: 30 with a
    // usable length of 12 gives 18. An ALaenge shorter than the usable length gives a negative
    // position.
    part->SetPosZ(ALaenge - m_nutzbareGewindeLaenge);
    return part;
}

TOCC_Part* TGewindeDimension::CreateGraphic3DInnen(double ALaenge)
{
    auto* part = new TThreadPart(nullptr, GetName());
    part->SetDiameter(m_kernDurchm - 0.2);
    // Unlike the outside thread, this one fills the whole length asked for and needs no shift.
    part->SetLength(ALaenge);
    part->SetPitch(m_steigung);
    part->SetConeRatio(0);
    return part;
}

void TGewindeDimension::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TCustomDimension::TDB30Import(importHandler);
    // Threads and press fittings take their name from the import, whereas pipes and metric sizes
    // work theirs out from Wert.
    SetName(importHandler.ReadString(u"Name"_s));
    m_aussenDurchm = importHandler.ReadDouble(u"D"_s);
    m_kernDurchm = importHandler.ReadDouble(u"D1"_s);
    m_flankenDurchm = importHandler.ReadDouble(u"D2"_s);
    m_steigung = importHandler.ReadDouble(u"P"_s);
    // The usable length and the reference plane are not imported. The usable length must be set in
    // another way before the outside graphics that rely on it show a thread of the right size.
    m_gewindeTiefe = importHandler.ReadDouble(u"H1"_s);
}

void TPressfDimension::TDB30Import(TTDB30ImportHandler& importHandler)
{
    TCustomDimension::TDB30Import(importHandler);
    SetName(importHandler.ReadString(u"Name"_s));
    m_einpresstiefe = importHandler.ReadDouble(u"Einpresstiefe"_s);
}

// Wert 8 gives "M 8".
QString TMetrischDimension::GetName() { return Format(u"M %d", {Wert()}); }

// --- list walks ------------------------------------------------------------------------------

namespace {
TCustomDimension* DimAt(const TNLCustomNode& list, int32_t index)
{
    // Gives null for an empty place as well as for a node of another type, so the walks below need
    // a single test for both.
    return dynamic_cast<TCustomDimension*>(list.GetItem(index));
}
} // namespace

// Finds the entry whose Wert is nearest to the one asked for; it need not be equal. Among 50, 65
// and 80 the value 57 gives 50, with a distance of 7 against 8. A null reihe admits every series.
// The result is null when no entry qualifies.
TCustomDimension* FindDimIn(const TNLCustomNode& list, int32_t wert, const TRohrDimReihe* reihe)
{
    TCustomDimension* best = nullptr;
    // Also the limit of the search: an entry that lies 1000000 or more away is not accepted.
    int64_t bestDistance = 1000000;
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        TCustomDimension* dim = DimAt(list, i);
        if (!dim)
            continue;
        // Once a series is asked for, only pipe dimensions can qualify, since the other kinds have
        // none to compare.
        if (reihe) {
            auto* rohr = dynamic_cast<TRohrDimension*>(dim);
            if (!rohr || rohr->Reihe() != *reihe)
                continue;
        }
        // Computed in 64 bits, because the difference of two int32_t values can leave their range.
        const int64_t d = std::llabs(int64_t(dim->Wert()) - int64_t(wert));
        // The strict comparison keeps the earlier entry on a tie: among 40 and 50 the value 45
        // gives 40.
        if (d < bestDistance) {
            bestDistance = d;
            best = dim;
        }
    }
    return best;
}

// Takes the first larger Wert in list order, which is the next step up only if the list is in
// ascending order. In 40, 50, 65 the value 50 becomes 65, and so does 60, which is not in the
// list. At 65 nothing is larger and the value stays.
void IncDimWertIn(const TNLCustomNode& list, int32_t& dimWert)
{
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const TCustomDimension* dim = DimAt(list, i);
        if (dim && dim->Wert() > dimWert) {
            dimWert = dim->Wert();
            return;
        }
    }
}

// The mirror of IncDimWertIn: it walks from the end, so that in an ascending list the first
// smaller Wert is the next step down. In 40, 50, 65 the value 65 becomes 50, and 40 stays.
void DecDimWertIn(const TNLCustomNode& list, int32_t& dimWert)
{
    for (int32_t i = list.GetCount() - 1; i >= 0; --i) {
        const TCustomDimension* dim = DimAt(list, i);
        if (dim && dim->Wert() < dimWert) {
            dimWert = dim->Wert();
            return;
        }
    }
}

// --- TDimensionGrp ---------------------------------------------------------------------------

TDimensionGrp::TDimensionGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_rohrDimensionList(new TRohrDimensionList(this)),
      m_gewindeDimensionList(new TGewindeDimensionList(this)), m_pressfDimensionList(new TPressfDimensionList(this)),
      m_metrischDimensionList(new TMetrischDimensionList(this))
{
}

TDimensionGrp::~TDimensionGrp()
{
    // The member is cleared before the list is deleted, so a call to GetItem made during the
    // deletion gets null and not a list that is being destroyed.
    delete std::exchange(m_rohrDimensionList, nullptr);
    delete std::exchange(m_gewindeDimensionList, nullptr);
    delete std::exchange(m_pressfDimensionList, nullptr);
    delete std::exchange(m_metrischDimensionList, nullptr);
}

TNLCustomNode* TDimensionGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_rohrDimensionList;
    case 1: return m_gewindeDimensionList;
    case 2: return m_pressfDimensionList;
    case 3: return m_metrischDimensionList;
    default: return nullptr;
    }
}

// Flange and pipe connections share the pipe sizes; sockets, drains and vents share the thread
// sizes. No connection type leads to the metric list, and a type not named here gives null, so the
// caller must test the result.
IDimensionList* TDimensionGrp::GetDimensionList(TStutzenTyp stutzenTyp) const
{
    switch (stutzenTyp) {
    case TStutzenTyp::stFlansch:
    case TStutzenTyp::stLosflansch:
    case TStutzenTyp::stRohr:
    case TStutzenTyp::stNutrohr:
    case TStutzenTyp::stOvalflansch:
        return m_rohrDimensionList;
    case TStutzenTyp::stGewinde:
    case TStutzenTyp::stMuffe:
    case TStutzenTyp::stEntleerung:
    case TStutzenTyp::stEntlueftung:
        return m_gewindeDimensionList;
    case TStutzenTyp::stPressfitting:
        return m_pressfDimensionList;
    default:
        return nullptr;
    }
}

void TDimensionGrp::TDB30Import(TTDB30ImportHandler& importHandler)
{
    // Each list is paired with its path in the older database. Metric sizes have no path here, so
    // this import leaves their list alone.
    importHandler.Import(m_rohrDimensionList, uR"(\Grunddaten\Dimensionen\Rohr)"_s);
    importHandler.Import(m_gewindeDimensionList, uR"(\Grunddaten\Dimensionen\Gewinde)"_s);
    importHandler.Import(m_pressfDimensionList, uR"(\Grunddaten\Dimensionen\Pressfitting)"_s);
}

// --- registration ----------------------------------------------------------------------------

namespace {

/// An editable value: caption (and short caption), category, format, edit sort.
MemberBuilder<PropertyInfo> DimensionEdit(MemberBuilder<PropertyInfo> p, const char16_t* caption,
                                          const char16_t* category, const char16_t* format, int32_t sort,
                                          const char16_t* shortCaption = u"")
{
    p.Attr<CaptionAttribute>(caption, shortCaption).Attr<CategoryAttribute>(category, 0).Attr<EditAttribute>(sort);
    // Both a null and an empty format mean that no format attribute is set, as for names and enum
    // values.
    if (format && *format)
        p.Attr<FormatAttribute>(format);
    return p;
}

void DimensionCondition(MemberBuilder<PropertyInfo> p, TNLCondition condition)
{
    // The state Error belongs to every condition set through this function.
    p.Attr<ConditionAttribute>(condition, TNLConditionState::Error);
}

/// The minimum distance with its condition, as the tube, thread and press-fitting kinds show it.
template<class C>
void MinAbstGreaterZero(ClassBuilder<C>& c)
{
    // Registers MinAbst again for the class C, now with a condition. The registration in
    // TCustomDimension has none, so a distance of 0 is an error for a pipe but not for a metric
    // size.
    DimensionCondition(DimensionEdit(c.Property(u"MinAbst", &C::MinAbst, &C::SetMinAbst), u"Mindestabstand",
                                     u"Allgemein", u"0.00 mm", 300, u"A min"),
                       TNLCondition::GreaterZero);
}

} // namespace

NL_REGISTER_CLASS(TCustomDimension, "TDB40.Grunddaten.Dimension")
{
    using C = TCustomDimension;
    c.Field(u"FWert", &C::m_wert).IO();
    c.Field(u"FDurchm", &C::m_durchm).IO();
    c.Field(u"FMinAbst", &C::m_minAbst).IO();
    c.Field(u"FStandardArmaturHoehe", &C::m_standardArmaturHoehe).IO();
    DimensionCondition(DimensionEdit(c.Property(u"Wert", &C::Wert, &C::SetWert), u"Wert", u"Allgemein", u"0", 100),
                       TNLCondition::GreaterZero);
    DimensionCondition(DimensionEdit(c.Property(u"Durchm", &C::Durchm, &C::SetDurchm), u"Durchmesser", u"Allgemein",
                                     u"0.00 mm", 200, u"Ø"),
                       TNLCondition::GreaterZero);
    DimensionEdit(c.Property(u"MinAbst", &C::MinAbst, &C::SetMinAbst), u"Mindestabstand", u"Allgemein", u"0.00 mm", 300,
                  u"A min");
    // Registered without caption, category or editor, unlike its neighbours.
    c.Property(u"StandardArmaturHoehe", &C::StandardArmaturHoehe, &C::SetStandardArmaturHoehe);
    // The title and the short title have no setter, so they are for display only.
    DimensionEdit(c.Property(u"Title", &C::Title), u"Bezeichnung", u"Allgemein", u"", 500);
    DimensionEdit(c.Property(u"ShortTitle", &C::ShortTitle), u"Kurz Bez.", u"Allgemein", u"", 501);
}

// Makes the alias array a registered type, as the field FFlanschNenndruckAlias of the pipe
// dimension has it as its type.
NL_REGISTER_STATIC_ARRAY(TFlanschNenndruckAlias, "TDB40.Grunddaten.Dimension") {}

NL_REGISTER_CLASS(TRohrDimension, "TDB40.Grunddaten.Dimension")
{
    using C = TRohrDimension;
    c.Field(u"FReihe", &C::m_reihe).IO();
    c.Field(u"FDichtungssitz", &C::m_dichtungssitz).IO();
    c.Field(u"FNutbreite", &C::m_nutbreite).IO();
    c.Field(u"FNuttiefe", &C::m_nuttiefe).IO();
    c.Field(u"FMinWandst", &C::m_minWandst).IO();
    c.Field(u"FArmaturNormList", &C::m_armaturNormList).IO();
    c.Field(u"FFlanschNenndruckAlias", &C::m_flanschNenndruckAlias).IO();
    MinAbstGreaterZero(c);
    DimensionEdit(c.Property(u"Reihe", &C::Reihe, &C::SetReihe), u"Reihe", u"Allgemein", u"", 101);
    // The groove values and the minimum wall thickness may be 0, whereas MinAbst must be greater.
    DimensionCondition(DimensionEdit(c.Property(u"Dichtungssitz", &C::Dichtungssitz, &C::SetDichtungssitz),
                                     u"Dichtungssitz", u"Rohrnut", u"0.00 mm", 200),
                       TNLCondition::GreaterOrEqualZero);
    DimensionCondition(DimensionEdit(c.Property(u"Nutbreite", &C::Nutbreite, &C::SetNutbreite), u"Nutbreite",
                                     u"Rohrnut", u"0.00 mm", 200),
                       TNLCondition::GreaterOrEqualZero);
    DimensionCondition(
        DimensionEdit(c.Property(u"Nuttiefe", &C::Nuttiefe, &C::SetNuttiefe), u"Nuttiefe", u"Rohrnut", u"0.00 mm", 200),
        TNLCondition::GreaterOrEqualZero);
    // No field of its own is registered for the groove diameter, so it is not stored under this
    // name.
    DimensionCondition(DimensionEdit(c.Property(u"NutDurchm", &C::NutDurchm, &C::SetNutDurchm), u"Nutdurchmesser",
                                     u"Rohrnut", u"0.00 mm", 200, u"Ø"),
                       TNLCondition::GreaterOrEqualZero);
    DimensionCondition(DimensionEdit(c.Property(u"MinWandst", &C::MinWandst, &C::SetMinWandst), u"Mindest Wandstärke",
                                     u"Rohrnut", u"0.00 mm", 200),
                       TNLCondition::GreaterOrEqualZero);
    const char16_t* const aliasNames[] = {u"PN06Alias", u"PN10Alias", u"PN16Alias", u"PN25Alias", u"PN40Alias"};
    const char16_t* const aliasCaptions[] = {u"PN 06", u"PN 10", u"PN 16", u"PN 25", u"PN 40"};
    for (int i = 0; i < 5; ++i) {
        // The index starts at 1: PN06Alias has i = 0 and addresses alias 1, and PN40Alias
        // addresses alias 5. The enum captions below use the same k + 1, so both arrays must keep
        // their order.
        auto p = c.IndexedProperty(aliasNames[i], i + 1, &C::GetAlias, &C::SetAlias);
        DimensionEdit(p, aliasCaptions[i], u"Nenndruck Alias", u"", 621);
        // The value for no pressure stage is shown as an empty text.
        p.Attr<EnumCaptionAttribute>(int32_t(TNenndruckTyp::pnNone), u"", u"");
        const char16_t* const shorts[] = {u"06", u"10", u"16", u"25", u"40"};
        for (int k = 0; k < 5; ++k)
            p.Attr<EnumCaptionAttribute>(k + 1, aliasCaptions[k], shorts[k]);
    }
    // The norms are registered with a getter only; a property cannot exchange the object, though
    // it leads to it.
    const auto norm = [&](const char16_t* name, TFlanschArmaturNorm* (C::*getter)() const, const char16_t* caption,
                          int32_t sort) { DimensionEdit(c.Property(name, getter), caption, u"Armatur", u"", sort); };
    norm(u"ArmaturNormF1", &C::ArmaturNormF1, u"F1", 601);
    norm(u"ArmaturNormF4", &C::ArmaturNormF4, u"F4", 602);
    norm(u"ArmaturNormK1", &C::ArmaturNormK1, u"K1", 603);
}

NL_REGISTER_CLASS(TGewindeDimension, "TDB40.Grunddaten.Dimension")
{
    using C = TGewindeDimension;
    c.Field(u"FAussenDurchm", &C::m_aussenDurchm).IO();
    c.Field(u"FKernDurchm", &C::m_kernDurchm).IO();
    c.Field(u"FFlankenDurchm", &C::m_flankenDurchm).IO();
    c.Field(u"FSteigung", &C::m_steigung).IO();
    c.Field(u"FGewindeTiefe", &C::m_gewindeTiefe).IO();
    c.Field(u"FNutzbareGewindeLaenge", &C::m_nutzbareGewindeLaenge).IO();
    c.Field(u"FBezugsebene", &C::m_bezugsebene).IO();
    MinAbstGreaterZero(c);
    DimensionEdit(c.Property(u"Name", &C::GetName, &C::SetName), u"Bezeichnung", u"Allgemein", u"", 0);
    // Shared by the thread measures that can be edited, each of which must be greater than 0.
    const auto thread = [&](const char16_t* name, double (C::*getter)() const, void (C::*setter)(double),
                            const char16_t* caption) {
        DimensionCondition(DimensionEdit(c.Property(name, getter, setter), caption, u"Gewinde", u"0.00 mm", 0),
                           TNLCondition::GreaterZero);
    };
    thread(u"AussenDurchm", &C::AussenDurchm, &C::SetAussenDurchm, u"Außendurchmesser ");
    thread(u"KernDurchm", &C::KernDurchm, &C::SetKernDurchm, u"Kerndurchmsser");
    thread(u"FlankenDurchm", &C::FlankenDurchm, &C::SetFlankenDurchm, u"Flankendurchmsser");
    thread(u"Steigung", &C::Steigung, &C::SetSteigung, u"Steigung");
    // Worked out from the pitch, so it has neither field nor setter. The condition also catches
    // the 0 that Gangzahl returns for an unusable pitch, and the 0 that a very coarse one rounds
    // to: 60 mm gives 0.42.
    DimensionCondition(DimensionEdit(c.Property(u"Gangzahl", &C::Gangzahl), u"Gangzahl", u"Gewinde", u"0 pro Zoll", 0),
                       TNLCondition::GreaterZero);
    thread(u"GewindeTiefe", &C::GewindeTiefe, &C::SetGewindeTiefe, u"Gewindetiefe");
    thread(u"NutzbareGewindeLaenge", &C::NutzbareGewindeLaenge, &C::SetNutzbareGewindeLaenge, u"Nutzbare Gewindelänge");
    thread(u"Bezugsebene", &C::Bezugsebene, &C::SetBezugsebene, u"Bezugsebene");
}

NL_REGISTER_CLASS(TPressfDimension, "TDB40.Grunddaten.Dimension")
{
    using C = TPressfDimension;
    c.Field(u"FEinpresstiefe", &C::m_einpresstiefe).IO();
    MinAbstGreaterZero(c);
    DimensionEdit(c.Property(u"Name", &C::GetName, &C::SetName), u"Bezeichnung", u"Allgemein", u"", 0);
    DimensionCondition(DimensionEdit(c.Property(u"Einpresstiefe", &C::Einpresstiefe, &C::SetEinpresstiefe),
                                     u"Einpresstiefe", u"Allgemein", u"0.00 mm", 301),
                       TNLCondition::GreaterZero);
}

NL_REGISTER_CLASS(TMetrischDimension, "TDB40.Grunddaten.Dimension")
{
    using C = TMetrischDimension;
    // Shown, not edited: the name follows Wert.
    c.Property(u"Name", &C::GetName);
    // These three are registered again with a caption alone, without the category, editor and
    // condition that the other kinds give to MinAbst.
    c.Property(u"MinAbst", &C::MinAbst, &C::SetMinAbst).Attr<CaptionAttribute>(u"Mindestabstand", u"A min");
    c.Property(u"Title", &C::Title).Attr<CaptionAttribute>(u"Bezeichnung", u"");
    c.Property(u"ShortTitle", &C::ShortTitle).Attr<CaptionAttribute>(u"Kurz Bez.", u"");
}

// The list types add no fields or properties of their own, hence the empty bodies.
NL_REGISTER_TEMPLATE_CLASS(TDimensionList, "TDB40.Grunddaten.Dimension") {}
NL_REGISTER_CLASS(TRohrDimensionList, "TDB40.Grunddaten.Dimension") {}
NL_REGISTER_CLASS(TGewindeDimensionList, "TDB40.Grunddaten.Dimension") {}
NL_REGISTER_CLASS(TPressfDimensionList, "TDB40.Grunddaten.Dimension") {}
NL_REGISTER_CLASS(TMetrischDimensionList, "TDB40.Grunddaten.Dimension") {}

NL_REGISTER_CLASS(TDimensionGrp, "TDB40.Grunddaten.Dimension")
{
    using C = TDimensionGrp;
    // The four lists are stored as part of the group. Their properties below have getters only, so
    // a list can be filled but not exchanged.
    c.Field(u"FRohrDimensionList", &C::m_rohrDimensionList).IO();
    c.Field(u"FGewindeDimensionList", &C::m_gewindeDimensionList).IO();
    c.Field(u"FPressfDimensionList", &C::m_pressfDimensionList).IO();
    c.Field(u"FMetrischDimensionList", &C::m_metrischDimensionList).IO();
    c.Property(u"RohrDimensionList", &C::RohrDimensionList);
    c.Property(u"GewindeDimensionList", &C::GewindeDimensionList);
    c.Property(u"PressfDimensionList", &C::PressfDimensionList);
    c.Property(u"MetrischDimensionList", &C::MetrischDimensionList);
}

void RegisterTypesOfTDB40Dimension()
{
    // Names the types that the group does not mention in its own registration, above all the
    // links, next to the group itself. The results are not used.
    TypeOf<TCustomDimensionList>();
    TypeOf<TDimensionGrp>();
    TypeOf<TCustomDimensionLink>();
    TypeOf<TRohrDimensionLink>();
    TypeOf<TGewindeDimensionLink>();
    TypeOf<TPressfDimensionLink>();
    TypeOf<TMetrischDimensionLink>();
    TypeOf<TSVDimensionLink>();
    TypeOf<TSVDimensionEnum>();
}

} // namespace tdb40

// Instantiates the templates for the common base and the four kinds, outside the namespace and
// with full names. A new kind needs the same set as its siblings: link, link list, link list node
// and dimension list. The two super value forms exist for the base class only.
NL_INSTANTIATE_LINK(tdb40::TCustomDimension)
NL_INSTANTIATE_LINK(tdb40::TRohrDimension)
NL_INSTANTIATE_LINK(tdb40::TGewindeDimension)
NL_INSTANTIATE_LINK(tdb40::TPressfDimension)
NL_INSTANTIATE_LINK(tdb40::TMetrischDimension)
NL_INSTANTIATE_LINK_LIST(tdb40::TCustomDimension)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TCustomDimension)
NL_INSTANTIATE_LINK_LIST(tdb40::TRohrDimension)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TRohrDimension)
NL_INSTANTIATE_LINK_LIST(tdb40::TGewindeDimension)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TGewindeDimension)
NL_INSTANTIATE_LINK_LIST(tdb40::TPressfDimension)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TPressfDimension)
NL_INSTANTIATE_LINK_LIST(tdb40::TMetrischDimension)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TMetrischDimension)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TDimensionList, tdb40::TCustomDimension)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TDimensionList, tdb40::TRohrDimension)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TDimensionList, tdb40::TGewindeDimension)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TDimensionList, tdb40::TPressfDimension)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TDimensionList, tdb40::TMetrischDimension)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TCustomDimension)
NL_INSTANTIATE_LINK_ENUM_SUPER_VALUE(tdb40::TCustomDimension)
