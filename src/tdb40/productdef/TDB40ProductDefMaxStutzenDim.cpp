/*
 * Answers which size limit applies to a given side and chamber of a distributor, at a high, a
 * middle and a low level. The base class supplies defaults, with the middle and low levels falling
 * back to the high one, and each body shape overrides what differs. Most shapes keep their limits
 * in small component nodes, which they create with themselves as parent and delete in their
 * destructors. A side, chamber or component that cannot be resolved gives 0. The registration
 * section describes the components first and then the shapes that hold them.
 */
#include "tdb40/productdef/TDB40ProductDefMaxStutzenDim.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"

#include <utility>

using namespace nlib;

namespace tdb40 {

// --- base ------------------------------------------------------------------------------------

int32_t TCustomMaxStutzenDim::GetMaxDimWertHigh(TNLSide, int32_t) const { return 0; }

// The call is virtual, so a class that overrides only the high value answers the same number at
// all three levels.
int32_t TCustomMaxStutzenDim::GetMaxDimWertMidd(TNLSide side, int32_t kammerIndex) const
{
    return GetMaxDimWertHigh(side, kammerIndex);
}

// Falls back to the high value, not to the middle one: overriding GetMaxDimWertMidd() alone leaves
// the low level unchanged.
int32_t TCustomMaxStutzenDim::GetMaxDimWertLow(TNLSide side, int32_t kammerIndex) const
{
    return GetMaxDimWertHigh(side, kammerIndex);
}

// No lower bound by default, whatever the side or chamber.
int32_t TCustomMaxStutzenDim::GetMinDimWert(TNLSide, int32_t) const { return 0; }

bool TCustomMaxStutzenDim::GetAussenReduzieren(TNLSide) const { return false; }

// --- single chamber --------------------------------------------------------------------------

int32_t TMaxStutzenDim1K::GetMaxDimWertHigh(TNLSide side, int32_t) const
{
    // Opposite sides share a limit, so three numbers cover six sides. The chamber index is ignored
    // because there is only one chamber.
    switch (side) {
    case TNLSide::Above:
    case TNLSide::Under: return m_obenUnten;
    case TNLSide::Front:
    case TNLSide::Behind: return m_vorneHinten;
    case TNLSide::Left:
    case TNLSide::Right: return m_stirn;
    }
    // Reached only for a side value outside the six cases.
    return 0;
}

// --- round tube ------------------------------------------------------------------------------

TMaxStutzenDimRundrohr::TMaxStutzenDimRundrohr(TNLCustomNode* parent)
    : TCustomMaxStutzenDim(parent), m_kammer(new TKammerRundMaxStuDim(this)), m_endboden(new TEndbodenRundMaxStuDim(this))
{
}

// The components are held by plain pointers, so they are deleted here by hand, before the base
// class destructor runs.
TMaxStutzenDimRundrohr::~TMaxStutzenDimRundrohr()
{
    // std::exchange clears the member before the delete starts, so the node no longer points to
    // the component while that is being destroyed.
    delete std::exchange(m_kammer, nullptr);
    delete std::exchange(m_endboden, nullptr);
}

// The four sides around the tube use the chamber's limits, the two ends use those of the end cap.
// Beware of the name Standard: it is the high value for the ends but the low value for the tube
// body.
int32_t TMaxStutzenDimRundrohr::GetMaxDimWertHigh(TNLSide side, int32_t) const
{
    switch (side) {
    case TNLSide::Above:
    case TNLSide::Under:
    case TNLSide::Front:
    case TNLSide::Behind: return m_kammer ? m_kammer->Maximal() : 0;
    case TNLSide::Left:
    case TNLSide::Right: return m_endboden ? m_endboden->Standard() : 0;
    }
    return 0;
}

// With Maximal 150 and Standard 100 on the chamber, Above gives 150 high and 100 low. With
// Standard 80 and Reduziert 50 on the end cap, Left gives 80 high and 50 low.
int32_t TMaxStutzenDimRundrohr::GetMaxDimWertLow(TNLSide side, int32_t) const
{
    switch (side) {
    case TNLSide::Above:
    case TNLSide::Under:
    case TNLSide::Front:
    case TNLSide::Behind: return m_kammer ? m_kammer->Standard() : 0;
    case TNLSide::Left:
    case TNLSide::Right: return m_endboden ? m_endboden->Reduziert() : 0;
    }
    return 0;
}

// --- two chambers ----------------------------------------------------------------------------

TMehrKammerMaxStutzenDim::TMehrKammerMaxStutzenDim(TNLCustomNode* parent)
    : TCustomMaxStutzenDim(parent), m_haupt(new TStuListMaxStutzenDim(this)), m_neben(new TStuListMaxStutzenDim(this))
{
}

// Frees only the two lists. The chamber components belong to the derived classes, whose
// destructors have already run by now.
TMehrKammerMaxStutzenDim::~TMehrKammerMaxStutzenDim()
{
    delete std::exchange(m_haupt, nullptr);
    delete std::exchange(m_neben, nullptr);
}

// Only the top and bottom have a list: Above uses the main one, Under the secondary one. Null for
// the other sides is the signal on which the callers below choose their fallback.
TStuListMaxStutzenDim* TMehrKammerMaxStutzenDim::StuList(TNLSide side) const
{
    switch (side) {
    case TNLSide::Above: return m_haupt;
    case TNLSide::Under: return m_neben;
    default: return nullptr;
    }
}

// Gives 0 for the front, back and end sides; the derived classes override this to supply those
// from their chambers.
int32_t TMehrKammerMaxStutzenDim::GetMaxDimWertHigh(TNLSide side, int32_t) const
{
    const TStuListMaxStutzenDim* list = StuList(side);
    return list ? list->Aufgestellt() : 0;
}

// For a side without a list the virtual high value is used, so a derived class's chamber limits
// count here too. For example, Front with index 1 on TMaxStutzenDim2K gives the VorneHinten of its
// second chamber.
int32_t TMehrKammerMaxStutzenDim::GetMaxDimWertMidd(TNLSide side, int32_t kammerIndex) const
{
    if (const TStuListMaxStutzenDim* list = StuList(side))
        return list->Reduziert();
    return GetMaxDimWertHigh(side, kammerIndex);
}

// The three levels of a list are Aufgestellt, Reduziert and Gerade, from high to low. With 200,
// 150 and 100 set on the main list, Above answers exactly these in turn.
int32_t TMehrKammerMaxStutzenDim::GetMaxDimWertLow(TNLSide side, int32_t kammerIndex) const
{
    if (const TStuListMaxStutzenDim* list = StuList(side))
        return list->Gerade();
    return GetMaxDimWertHigh(side, kammerIndex);
}

// The null test comes first, so a side without a list answers false and does not touch the
// pointer.
bool TMehrKammerMaxStutzenDim::GetAussenReduzieren(TNLSide side) const
{
    const TStuListMaxStutzenDim* list = StuList(side);
    return list && list->AussenReduzieren();
}

TMaxStutzenDim2K::TMaxStutzenDim2K(TNLCustomNode* parent)
    : TMehrKammerMaxStutzenDim(parent), m_kammer1(new TKammerMaxStuDim(this)), m_kammer2(new TKammerMaxStuDim(this))
{
}

// Deletes this class's own two chambers; the base destructor follows and frees the lists.
TMaxStutzenDim2K::~TMaxStutzenDim2K()
{
    delete std::exchange(m_kammer1, nullptr);
    delete std::exchange(m_kammer2, nullptr);
}

// The index counts from 0 while the members count from 1: index 0 is m_kammer1, index 1 is
// m_kammer2. Anything else, such as -1 or 2, gives null, which the callers turn into a limit of 0.
TKammerMaxStuDim* TMaxStutzenDim2K::GetKammer(int32_t kammerIndex) const
{
    switch (kammerIndex) {
    case 0: return m_kammer1;
    case 1: return m_kammer2;
    default: return nullptr;
    }
}

// The end sides use one limit for the whole body, so the chamber index matters only for Front and
// Behind.
int32_t TMaxStutzenDim2K::GetMaxDimWertHigh(TNLSide side, int32_t kammerIndex) const
{
    switch (side) {
    case TNLSide::Above:
    // The class name in front of the call is needed: an unqualified call would be dispatched to
    // this very method and recurse without end.
    case TNLSide::Under: return TMehrKammerMaxStutzenDim::GetMaxDimWertHigh(side, kammerIndex);
    case TNLSide::Front:
    case TNLSide::Behind: {
        const TKammerMaxStuDim* kammer = GetKammer(kammerIndex);
        return kammer ? kammer->VorneHinten() : 0;
    }
    case TNLSide::Left:
    case TNLSide::Right: return m_stirn;
    }
    return 0;
}

// Here the ends are limited per chamber instead of by the overall value. With m_stirn 150 and
// chamber values of 80 and 65, Left gives 150 at the high level for both chambers, but 80 for
// index 0 and 65 for index 1 at the low level.
int32_t TMaxStutzenDim2K::GetMaxDimWertLow(TNLSide side, int32_t kammerIndex) const
{
    // Fetched before the switch but checked only where it is used, so Above and Under still answer
    // from their lists when the index is out of range.
    const TKammerMaxStuDim* kammer = GetKammer(kammerIndex);
    switch (side) {
    case TNLSide::Above:
    case TNLSide::Under: return TMehrKammerMaxStutzenDim::GetMaxDimWertLow(side, kammerIndex);
    case TNLSide::Front:
    case TNLSide::Behind: return kammer ? kammer->VorneHinten() : 0;
    case TNLSide::Left:
    case TNLSide::Right: return kammer ? kammer->Stirn() : 0;
    }
    return 0;
}

TMaxStutzenDimRundrohrQ::TMaxStutzenDimRundrohrQ(TNLCustomNode* parent)
    : TMehrKammerMaxStutzenDim(parent), m_kammer1(new TKammerRundQMaxStuDim(this)),
      m_kammer2(new TKammerRundQMaxStuDim(this))
{
}

// As in the other two-chamber class, only the chambers are deleted here and the lists are left to
// the base.
TMaxStutzenDimRundrohrQ::~TMaxStutzenDimRundrohrQ()
{
    delete std::exchange(m_kammer1, nullptr);
    delete std::exchange(m_kammer2, nullptr);
}

// Same index rule as TMaxStutzenDim2K, but with a component type that carries three limits instead
// of two.
TKammerRundQMaxStuDim* TMaxStutzenDimRundrohrQ::GetKammer(int32_t kammerIndex) const
{
    switch (kammerIndex) {
    case 0: return m_kammer1;
    case 1: return m_kammer2;
    default: return nullptr;
    }
}

// Front, back and both ends share the chamber's Maximal; only the top and bottom come from the
// lists.
int32_t TMaxStutzenDimRundrohrQ::GetMaxDimWertHigh(TNLSide side, int32_t kammerIndex) const
{
    switch (side) {
    case TNLSide::Above:
    case TNLSide::Under: return TMehrKammerMaxStutzenDim::GetMaxDimWertHigh(side, kammerIndex);
    case TNLSide::Front:
    case TNLSide::Behind:
    case TNLSide::Left:
    case TNLSide::Right: {
        const TKammerRundQMaxStuDim* kammer = GetKammer(kammerIndex);
        return kammer ? kammer->Maximal() : 0;
    }
    }
    return 0;
}

// Top and bottom also depend on the chamber at this level, using its Standard rather than the
// list's Gerade. With Maximal 125, Standard 100 and StirnReduziert 80, Above gives 100, Front 125
// as at the high level, and Left 80.
int32_t TMaxStutzenDimRundrohrQ::GetMaxDimWertLow(TNLSide side, int32_t kammerIndex) const
{
    const TKammerRundQMaxStuDim* kammer = GetKammer(kammerIndex);
    // Each side below reads the chamber, so an index other than 0 or 1 gives 0 for all of them,
    // including Above and Under.
    if (!kammer)
        return 0;
    switch (side) {
    case TNLSide::Above:
    case TNLSide::Under: return kammer->Standard();
    case TNLSide::Front:
    case TNLSide::Behind: return kammer->Maximal();
    case TNLSide::Left:
    case TNLSide::Right: return kammer->StirnReduziert();
    }
    return 0;
}

// --- registration ----------------------------------------------------------------------------

namespace {
using MaxStutzenDimProp = MemberBuilder<PropertyInfo>;

// The limits of the component nodes: category "Allgemein", sort 0.
MaxStutzenDimProp MaxStutzenDimTeil(MaxStutzenDimProp p, const char16_t* caption)
{
    return p.Attr<EditAttribute>(0).Attr<CategoryAttribute>(u"Allgemein", 0).Attr<CaptionAttribute>(caption, u"");
}

// For the limit sets themselves, as opposed to their components: the caller picks the sort number,
// and no category is attached.
MaxStutzenDimProp MaxStutzenDimArt(MaxStutzenDimProp p, int32_t sort, const char16_t* caption)
{
    return p.Attr<EditAttribute>(sort).Attr<CaptionAttribute>(caption, u"");
}
} // namespace

// One node type serves both the main and the secondary list. The captions of Reduziert and Gerade
// say more than the property names do, while Aufgestellt reads the same in both.
NL_REGISTER_CLASS(TStuListMaxStutzenDim, "TDB40.Product.Def.Verteiler.MaxStutzenDim")
{
    using C = TStuListMaxStutzenDim;
    c.Field(u"FAufgestellt", &C::m_aufgestellt).IO();
    c.Field(u"FReduziert", &C::m_reduziert).IO();
    c.Field(u"FGerade", &C::m_gerade).IO();
    c.Field(u"FAussenReduzieren", &C::m_aussenReduzieren).IO();
    MaxStutzenDimTeil(c.Property(u"Aufgestellt", &C::Aufgestellt, &C::SetAufgestellt), u"Aufgestellt");
    MaxStutzenDimTeil(c.Property(u"Reduziert", &C::Reduziert, &C::SetReduziert), u"Reduziert Durchgeführt");
    MaxStutzenDimTeil(c.Property(u"Gerade", &C::Gerade, &C::SetGerade), u"Gerade Durchgeführt");
    MaxStutzenDimTeil(c.Property(u"AussenReduzieren", &C::AussenReduzieren, &C::SetAussenReduzieren),
                      u"Außen reduzieren");
}

NL_REGISTER_CLASS(TKammerMaxStuDim, "TDB40.Product.Def.Verteiler.MaxStutzenDim")
{
    using C = TKammerMaxStuDim;
    // The front and back limit serves both levels in TMaxStutzenDim2K; Stirn is read only at the
    // low level.
    c.Field(u"FVorneHinten", &C::m_vorneHinten).IO();
    c.Field(u"FStirn", &C::m_stirn).IO();
    MaxStutzenDimTeil(c.Property(u"VorneHinten", &C::VorneHinten, &C::SetVorneHinten), u"Vorne/Hinten");
    MaxStutzenDimTeil(c.Property(u"Stirn", &C::Stirn, &C::SetStirn), u"Stirnseitig");
}

NL_REGISTER_CLASS(TKammerRundMaxStuDim, "TDB40.Product.Def.Verteiler.MaxStutzenDim")
{
    using C = TKammerRundMaxStuDim;
    c.Field(u"FMaximal", &C::m_maximal).IO();
    c.Field(u"FStandard", &C::m_standard).IO();
    MaxStutzenDimTeil(c.Property(u"Maximal", &C::Maximal, &C::SetMaximal), u"Maximal");
    MaxStutzenDimTeil(c.Property(u"Standard", &C::Standard, &C::SetStandard), u"Standard");
}

NL_REGISTER_CLASS(TKammerRundQMaxStuDim, "TDB40.Product.Def.Verteiler.MaxStutzenDim")
{
    using C = TKammerRundQMaxStuDim;
    c.Field(u"FMaximal", &C::m_maximal).IO();
    c.Field(u"FStandard", &C::m_standard).IO();
    // Read only for the two ends at the low level; at the high level they use Maximal.
    c.Field(u"FStirnReduziert", &C::m_stirnReduziert).IO();
    MaxStutzenDimTeil(c.Property(u"Maximal", &C::Maximal, &C::SetMaximal), u"Maximal");
    MaxStutzenDimTeil(c.Property(u"Standard", &C::Standard, &C::SetStandard), u"Standard");
    MaxStutzenDimTeil(c.Property(u"StirnReduziert", &C::StirnReduziert, &C::SetStirnReduziert), u"Stirn Reduziert");
}

NL_REGISTER_CLASS(TEndbodenRundMaxStuDim, "TDB40.Product.Def.Verteiler.MaxStutzenDim")
{
    using C = TEndbodenRundMaxStuDim;
    c.Field(u"FStandard", &C::m_standard).IO();
    c.Field(u"FReduziert", &C::m_reduziert).IO();
    MaxStutzenDimTeil(c.Property(u"Standard", &C::Standard, &C::SetStandard), u"Standard");
    MaxStutzenDimTeil(c.Property(u"Reduziert", &C::Reduziert, &C::SetReduziert), u"Reduziert");
}

// The base has no fields or properties of its own, only the default answers.
NL_REGISTER_CLASS(TCustomMaxStutzenDim, "TDB40.Product.Def.Verteiler.MaxStutzenDim") {}

NL_REGISTER_CLASS(TMaxStutzenDim1K, "TDB40.Product.Def.Verteiler.MaxStutzenDim")
{
    using C = TMaxStutzenDim1K;
    c.Field(u"FObenUnten", &C::m_obenUnten).IO();
    c.Field(u"FVorneHinten", &C::m_vorneHinten).IO();
    c.Field(u"FStirn", &C::m_stirn).IO();
    // All three share the sort number 100, so the number alone does not order them.
    MaxStutzenDimArt(c.Property(u"ObenUnten", &C::ObenUnten, &C::SetObenUnten), 100, u"Oben/Unten");
    MaxStutzenDimArt(c.Property(u"VorneHinten", &C::VorneHinten, &C::SetVorneHinten), 100, u"Vorne/Hinten");
    MaxStutzenDimArt(c.Property(u"Stirn", &C::Stirn, &C::SetStirn), 100, u"Stirnseitig");
}

NL_REGISTER_CLASS(TMaxStutzenDimRundrohr, "TDB40.Product.Def.Verteiler.MaxStutzenDim")
{
    using C = TMaxStutzenDimRundrohr;
    c.Field(u"FKammer", &C::m_kammer).IO();
    c.Field(u"FEndboden", &C::m_endboden).IO();
    // The component properties have a getter but no setter: the component node stays in place and
    // its limits are changed on the node itself.
    MaxStutzenDimArt(c.Property(u"Kammer", &C::Kammer), 100, u"Oben/Unten/Vorne/Hinten");
    MaxStutzenDimArt(c.Property(u"Endboden", &C::Endboden), 100, u"Stirnseite");
}

NL_REGISTER_CLASS(TMehrKammerMaxStutzenDim, "TDB40.Product.Def.Verteiler.MaxStutzenDim")
{
    using C = TMehrKammerMaxStutzenDim;
    c.Field(u"FHaupt", &C::m_haupt).IO();
    c.Field(u"FNeben", &C::m_neben).IO();
    // Haupt answers for Above and Neben for Under, as chosen in StuList().
    MaxStutzenDimArt(c.Property(u"Haupt", &C::Haupt), 100, u"Hauptliste");
    MaxStutzenDimArt(c.Property(u"Neben", &C::Neben), 100, u"Nebenliste");
}

NL_REGISTER_CLASS(TMaxStutzenDim2K, "TDB40.Product.Def.Verteiler.MaxStutzenDim")
{
    using C = TMaxStutzenDim2K;
    c.Field(u"FKammer1", &C::m_kammer1).IO();
    c.Field(u"FKammer2", &C::m_kammer2).IO();
    c.Field(u"FStirn", &C::m_stirn).IO();
    MaxStutzenDimArt(c.Property(u"Kammer1", &C::Kammer1), 200, u"Kammer 1");
    MaxStutzenDimArt(c.Property(u"Kammer2", &C::Kammer2), 200, u"Kammer 2");
    // The overall end limit, used at the high level and through the fallback at the middle one.
    // Its number 300 follows the chambers at 200 and the inherited lists at 100.
    MaxStutzenDimArt(c.Property(u"Stirn", &C::Stirn, &C::SetStirn), 300, u"Gesamt Stirnseitig");
}

NL_REGISTER_CLASS(TMaxStutzenDimRundrohrQ, "TDB40.Product.Def.Verteiler.MaxStutzenDim")
{
    using C = TMaxStutzenDimRundrohrQ;
    c.Field(u"FKammer1", &C::m_kammer1).IO();
    c.Field(u"FKammer2", &C::m_kammer2).IO();
    // Unlike TMaxStutzenDim2K, this class has no overall end limit, since the ends are answered
    // from the chambers at each level.
    MaxStutzenDimArt(c.Property(u"Kammer1", &C::Kammer1), 200, u"Kammer 1");
    MaxStutzenDimArt(c.Property(u"Kammer2", &C::Kammer2), 200, u"Kammer 2");
}

// Components come before the limit sets that hold them, and TCustomMaxStutzenDim and
// TMehrKammerMaxStutzenDim before the classes derived from them.
void RegisterTypesOfTDB40ProductDefMaxStutzenDim()
{
    TypeOf<TStuListMaxStutzenDim>();
    TypeOf<TKammerMaxStuDim>();
    TypeOf<TKammerRundMaxStuDim>();
    TypeOf<TKammerRundQMaxStuDim>();
    TypeOf<TEndbodenRundMaxStuDim>();
    TypeOf<TCustomMaxStutzenDim>();
    TypeOf<TMaxStutzenDim1K>();
    TypeOf<TMaxStutzenDimRundrohr>();
    TypeOf<TMehrKammerMaxStutzenDim>();
    TypeOf<TMaxStutzenDim2K>();
    TypeOf<TMaxStutzenDimRundrohrQ>();
}

} // namespace tdb40
