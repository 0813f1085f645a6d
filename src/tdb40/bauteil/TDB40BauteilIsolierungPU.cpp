/*
 * Supplies the texts, the type registration and the template instantiations for the rigid-foam
 * shells. A title is built in two layers: a protected helper on the square or round level formats
 * the dimensions with the length, and the cap-only kinds format their own text without it.
 * Registration is layered too: shared fields are registered once on the abstract level, and the
 * final kinds re-declare the properties with captions and formats through the KP7_PU macros.
 * RegisterTypesOfTDB40BauteilIsolierungPU then touches the types one by one.
 */
#include "tdb40/bauteil/TDB40BauteilIsolierungPU.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilAttr.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// KP7_PU_ISO_LIST in the header picks an entry by its fixed index, 0 to 3 for square and 4 to 7
// for round, so reordering the entries would rename the lists.
const char16_t* const kPUIsoListCaption[8] = {
    u"PU-Iso Recht. Mittelst.", u"PU-Iso Recht. zwei Endb.", u"PU-Iso Recht. ein Endb.", u"PU-Iso Recht. nur Endb.",
    u"PU-Iso Rund Mittelst.",   u"PU-Iso Rund zwei Endb.",   u"PU-Iso Rund ein Endb.",   u"PU-Iso Rund nur Endb.",
};

// Entry i belongs to the same kind as caption i. The two arrays differ in capitals, for example
// "zwei Endb." against "Zwei Endb.", so one cannot replace the other where exact spelling counts.
const char16_t* const kPUIsoLegacyPath[8] = {
    u"PU-Iso Recht. Mittelst.", u"PU-Iso Recht. Zwei Endb.", u"PU-Iso Recht. Ein Endb.", u"PU-Iso Recht. Nur Endb.",
    u"PU-Iso Rund Mittelst.",   u"PU-Iso Rund Zwei Endb.",   u"PU-Iso Rund Ein Endb.",   u"PU-Iso Rund Nur Endb.",
};

// --- square shells ----------------------------------------------------------------------------

QString TBauCustomPUIsoVierkant::MeasurementWithLength() const
{
    // Width comes before height, although the class declares the height first. Length 1000, width
    // 200, height 150 and wall 30 give "1000 x 200 x 150 x 30". The format drops decimals by
    // rounding, so a wall of 12.6 shows as 13.
    return Format(u"%.0f x %.0f x %.0f x %.0f", {Laenge(), m_breite, m_hoehe, Wandst()});
}

// The type titles say "Vierkant" where the list captions say "Recht.", so a title does not match
// the caption of the list that holds the part.
QString TBauPUIsoVierkantMittelst::GetTypTitle() { return u"PU-Iso Vierkant. Mittelst."_s; }
QString TBauPUIsoVierkantZweiEndb::GetTypTitle() { return u"PU-Iso Vierkant. zwei Endb."_s; }
QString TBauPUIsoVierkantEinEndb::GetTypTitle() { return u"PU-Iso Vierkant ein Endb."_s; }
QString TBauPUIsoVierkantNurEndb::GetTypTitle() { return u"PU-Iso Vierkant nur Endb."_s; }

QString TBauPUIsoVierkantNurEndb::GetMeasurementTitle()
{
    // Goes without the length, which MeasurementWithLength would print first: width 200, height
    // 150 and wall 30 give "200 x 150 x 30".
    return Format(u"%.0f x %.0f x %.0f", {Breite(), Hoehe(), Wandst()});
}

// --- round shells -----------------------------------------------------------------------------

TBauCustomPUIsoRund::TBauCustomPUIsoRund(TNLCustomNode* parent)
    : TBauCustomPUIso(parent), m_dimLink(new TRohrDimensionLink(this))
{
}

TBauCustomPUIsoRund::~TBauCustomPUIsoRund() = default;

QString TBauCustomPUIsoRund::MeasurementWithLength() const
{
    // Three numbers instead of the four of a square shell: length 1000, diameter 160 and wall 30
    // give "1000 x 160 x 30". The linked tube size is not consulted.
    return Format(u"%.0f x %.0f x %.0f", {Laenge(), m_durchm, Wandst()});
}

QString TBauPUIsoRundMittelst::GetTypTitle() { return u"PU-Iso Rund Mittelst."_s; }
QString TBauPUIsoRundZweiEndb::GetTypTitle() { return u"PU-Iso Rund zwei Endb."_s; }
QString TBauPUIsoRundEinEndb::GetTypTitle() { return u"PU-Iso Rund ein Endb."_s; }
QString TBauPUIsoRundNurEndb::GetTypTitle() { return u"PU-Iso Rund nur Endb."_s; }

// The cap alone shows diameter and wall, for example "160 x 30".
QString TBauPUIsoRundNurEndb::GetMeasurementTitle() { return Format(u"%.0f x %.0f", {Durchm(), Wandst()}); }

// --- registration -----------------------------------------------------------------------------

namespace {
using Prop = MemberBuilder<PropertyInfo>;

using detail::Mass;
using detail::PositiveMass;
} // namespace

// What each kind shows, re-declared on the kind; the abstract levels declare the dimensions
// without attributes.
#define KP7_PU_LAENGE(C) PositiveMass(c.Property(u"Laenge", &C::Laenge, &C::SetLaenge), 300, u"Länge", u"L");
// Expects the registration object c in scope and the kind passed as C, like the other KP7_PU
// macros. They carry their own semicolons, so the uses below have none.
#define KP7_PU_WANDST(C) PositiveMass(c.Property(u"Wandst", &C::Wandst, &C::SetWandst), 400, u"Wandstärke", u"s");
// Registers the field together with the property, because m_wandstEndst is declared separately in
// the four kinds with one or two caps and not on a shared base.
#define KP7_PU_WANDST_ENDST(C)                                                                     \
    c.Field(u"FWandstEndst", &C::m_wandstEndst).IO();                                              \
    PositiveMass(c.Property(u"WandstEndst", &C::WandstEndst, &C::SetWandstEndst), 401, u"Wandstärke des Endstücks", u"se");
// Used by the two middle shells alone, which own m_verschnitt. The value is shown with a percent
// format instead of the default one of PositiveMass.
#define KP7_PU_VERSCHNITT(C)                                                                       \
    c.Field(u"FVerschnitt", &C::m_verschnitt).IO();                                                \
    PositiveMass(c.Property(u"Verschnitt", &C::Verschnitt, &C::SetVerschnitt), 800, u"Verschnitt", u"v", u"0 %");
// Re-declares the properties only; the fields behind them are registered once on
// TBauCustomPUIsoVierkant.
#define KP7_PU_VIERKANT(C)                                                                         \
    PositiveMass(c.Property(u"Hoehe", &C::Hoehe, &C::SetHoehe), 100, u"Höhe", u"H");               \
    PositiveMass(c.Property(u"Breite", &C::Breite, &C::SetBreite), 100, u"Breite", u"B");
// DimensionLink is registered with a getter and no setter, so the link object stays the same and
// only its target can change. It carries a NotEmpty condition with the state Error, which the
// typed-in diameter next to it does not have.
#define KP7_PU_RUND(C)                                                                             \
    Mass(c.Property(u"DimensionLink", &C::DimensionLink), 100, u"Dimension", u"Dim", u"0.00 mm")   \
        .Attr<ConditionAttribute>(TNLCondition::NotEmpty, TNLConditionState::Error);               \
    PositiveMass(c.Property(u"Durchm", &C::Durchm, &C::SetDurchm), 100, u"Durchmesser", u"Ø");

// The two stored fields are registered here once for the whole family. The properties carry no
// caption or format at this level; a kind that wants to show one declares it again under the same
// name.
NL_REGISTER_CLASS(TBauCustomPUIso, "TDB40.Bauteil.Isolierung.PU")
{
    using C = TBauCustomPUIso;
    c.Field(u"FWandst", &C::m_wandst).IO();
    c.Field(u"FLaenge", &C::m_laenge).IO();
    c.Property(u"WerkstoffLink", &C::WerkstoffLink);
    c.Property(u"Laenge", &C::Laenge, &C::SetLaenge);
    c.Property(u"Wandst", &C::Wandst, &C::SetWandst);
}

// Height and width are stored at this level, so the four square kinds register no field for them.
NL_REGISTER_CLASS(TBauCustomPUIsoVierkant, "TDB40.Bauteil.Isolierung.PU.Vierkant")
{
    using C = TBauCustomPUIsoVierkant;
    c.Field(u"FHoehe", &C::m_hoehe).IO();
    c.Field(u"FBreite", &C::m_breite).IO();
    c.Property(u"Hoehe", &C::Hoehe, &C::SetHoehe);
    c.Property(u"Breite", &C::Breite, &C::SetBreite);
}

NL_REGISTER_CLASS(TBauPUIsoVierkantMittelst, "TDB40.Bauteil.Isolierung.PU.Vierkant")
{
    using C = TBauPUIsoVierkantMittelst;
    KP7_PU_VERSCHNITT(C)
    KP7_PU_VIERKANT(C)
    KP7_PU_LAENGE(C)
    KP7_PU_WANDST(C)
}

// Adds no members of its own. The class is still registered because
// TBauCustomPUIsoVierkantEndeLink uses it as its target type.
NL_REGISTER_CLASS(TBauCustomPUIsoVierkantEnde, "TDB40.Bauteil.Isolierung.PU.Vierkant") {}

NL_REGISTER_CLASS(TBauPUIsoVierkantZweiEndb, "TDB40.Bauteil.Isolierung.PU.Vierkant")
{
    using C = TBauPUIsoVierkantZweiEndb;
    KP7_PU_WANDST_ENDST(C)
    KP7_PU_VIERKANT(C)
    KP7_PU_LAENGE(C)
    KP7_PU_WANDST(C)
}

NL_REGISTER_CLASS(TBauPUIsoVierkantEinEndb, "TDB40.Bauteil.Isolierung.PU.Vierkant")
{
    using C = TBauPUIsoVierkantEinEndb;
    KP7_PU_WANDST_ENDST(C)
    KP7_PU_VIERKANT(C)
    KP7_PU_LAENGE(C)
    KP7_PU_WANDST(C)
}

// Laenge is left out on purpose of the kind: a cap has none. The attribute-free Laenge declaration
// and the FLaenge field of the base remain inherited.
NL_REGISTER_CLASS(TBauPUIsoVierkantNurEndb, "TDB40.Bauteil.Isolierung.PU.Vierkant")
{
    using C = TBauPUIsoVierkantNurEndb;
    KP7_PU_VIERKANT(C)
    KP7_PU_WANDST(C)
}

// Besides the diameter, the link itself is registered as a field, so the tube size belongs to the
// stored state of a round shell.
NL_REGISTER_CLASS(TBauCustomPUIsoRund, "TDB40.Bauteil.Isolierung.PU.Rund")
{
    using C = TBauCustomPUIsoRund;
    c.Field(u"FDurchm", &C::m_durchm).IO();
    c.Field(u"FDimLink", &C::m_dimLink).IO();
    c.Property(u"DimensionLink", &C::DimensionLink);
    c.Property(u"Durchm", &C::Durchm, &C::SetDurchm);
}

NL_REGISTER_CLASS(TBauPUIsoRundMittelst, "TDB40.Bauteil.Isolierung.PU.Rund")
{
    using C = TBauPUIsoRundMittelst;
    KP7_PU_VERSCHNITT(C)
    KP7_PU_RUND(C)
    KP7_PU_LAENGE(C)
    KP7_PU_WANDST(C)
}

NL_REGISTER_CLASS(TBauCustomPUIsoRundEnde, "TDB40.Bauteil.Isolierung.PU.Rund") {}

NL_REGISTER_CLASS(TBauPUIsoRundZweiEndb, "TDB40.Bauteil.Isolierung.PU.Rund")
{
    using C = TBauPUIsoRundZweiEndb;
    KP7_PU_WANDST_ENDST(C)
    KP7_PU_RUND(C)
    KP7_PU_LAENGE(C)
    KP7_PU_WANDST(C)
}

NL_REGISTER_CLASS(TBauPUIsoRundEinEndb, "TDB40.Bauteil.Isolierung.PU.Rund")
{
    using C = TBauPUIsoRundEinEndb;
    KP7_PU_WANDST_ENDST(C)
    KP7_PU_RUND(C)
    KP7_PU_LAENGE(C)
    KP7_PU_WANDST(C)
}

// Like the square cap, no length and no separate end wall; the wall thickness is the cap's own.
NL_REGISTER_CLASS(TBauPUIsoRundNurEndb, "TDB40.Bauteil.Isolierung.PU.Rund")
{
    using C = TBauPUIsoRundNurEndb;
    KP7_PU_RUND(C)
    KP7_PU_WANDST(C)
}

#undef KP7_PU_LAENGE
#undef KP7_PU_WANDST
#undef KP7_PU_WANDST_ENDST
#undef KP7_PU_VERSCHNITT
#undef KP7_PU_VIERKANT
#undef KP7_PU_RUND

// The list classes add only a caption in GetName, so there is nothing to register beyond the type
// itself.
NL_REGISTER_CLASS(TBauPUIsoVierkantMittelstLinkList, "TDB40.Bauteil.Isolierung.PU.Vierkant") {}
NL_REGISTER_CLASS(TBauPUIsoVierkantZweiEndbLinkList, "TDB40.Bauteil.Isolierung.PU.Vierkant") {}
NL_REGISTER_CLASS(TBauPUIsoVierkantEinEndbLinkList, "TDB40.Bauteil.Isolierung.PU.Vierkant") {}
NL_REGISTER_CLASS(TBauPUIsoVierkantNurEndbLinkList, "TDB40.Bauteil.Isolierung.PU.Vierkant") {}
NL_REGISTER_CLASS(TBauPUIsoRundMittelstLinkList, "TDB40.Bauteil.Isolierung.PU.Rund") {}
NL_REGISTER_CLASS(TBauPUIsoRundZweiEndbLinkList, "TDB40.Bauteil.Isolierung.PU.Rund") {}
NL_REGISTER_CLASS(TBauPUIsoRundEinEndbLinkList, "TDB40.Bauteil.Isolierung.PU.Rund") {}
NL_REGISTER_CLASS(TBauPUIsoRundNurEndbLinkList, "TDB40.Bauteil.Isolierung.PU.Rund") {}

// Names the abstract levels and kinds first, bases ahead of the classes derived from them, then
// the links, then the lists. A new kind needs its own line here as well as its NL_REGISTER_CLASS
// block.
void RegisterTypesOfTDB40BauteilIsolierungPU()
{
    TypeOf<TBauCustomPUIso>();
    TypeOf<TBauCustomPUIsoVierkant>();
    TypeOf<TBauPUIsoVierkantMittelst>();
    TypeOf<TBauCustomPUIsoVierkantEnde>();
    TypeOf<TBauPUIsoVierkantZweiEndb>();
    TypeOf<TBauPUIsoVierkantEinEndb>();
    TypeOf<TBauPUIsoVierkantNurEndb>();
    TypeOf<TBauCustomPUIsoRund>();
    TypeOf<TBauPUIsoRundMittelst>();
    TypeOf<TBauCustomPUIsoRundEnde>();
    TypeOf<TBauPUIsoRundZweiEndb>();
    TypeOf<TBauPUIsoRundEinEndb>();
    TypeOf<TBauPUIsoRundNurEndb>();
    // Links exist for the two Ende bases and the two middle shells. A link typed to an Ende base
    // can refer to a shell with two caps, one cap or the cap alone.
    TypeOf<TBauCustomPUIsoVierkantEndeLink>();
    TypeOf<TBauCustomPUIsoRundEndeLink>();
    TypeOf<TBauPUIsoVierkantMittelstLink>();
    TypeOf<TBauPUIsoRundMittelstLink>();
    TypeOf<TBauPUIsoVierkantMittelstLinkList>();
    TypeOf<TBauPUIsoVierkantZweiEndbLinkList>();
    TypeOf<TBauPUIsoVierkantEinEndbLinkList>();
    TypeOf<TBauPUIsoVierkantNurEndbLinkList>();
    TypeOf<TBauPUIsoRundMittelstLinkList>();
    TypeOf<TBauPUIsoRundZweiEndbLinkList>();
    TypeOf<TBauPUIsoRundEinEndbLinkList>();
    TypeOf<TBauPUIsoRundNurEndbLinkList>();
}

} // namespace tdb40

// These stand outside namespace tdb40 and therefore spell out the full names. The four link
// targets match the four link aliases in the header, and KP7_PU_ISO_LIST_LAYERS adds the list,
// list node and TCustomWSLinkList layers for the eight kinds that have a list.
NL_INSTANTIATE_LINK(tdb40::TBauCustomPUIsoVierkantEnde)
NL_INSTANTIATE_LINK(tdb40::TBauCustomPUIsoRundEnde)
NL_INSTANTIATE_LINK(tdb40::TBauPUIsoVierkantMittelst)
NL_INSTANTIATE_LINK(tdb40::TBauPUIsoRundMittelst)
#define KP7_PU_ISO_LIST_LAYERS(ITEM)                                                              \
    NL_INSTANTIATE_LINK_LIST(ITEM)                                                                \
    NL_INSTANTIATE_LINK_LIST_NODE(ITEM)                                                           \
    NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, ITEM)
KP7_PU_ISO_LIST_LAYERS(tdb40::TBauPUIsoVierkantMittelst)
KP7_PU_ISO_LIST_LAYERS(tdb40::TBauPUIsoVierkantZweiEndb)
KP7_PU_ISO_LIST_LAYERS(tdb40::TBauPUIsoVierkantEinEndb)
KP7_PU_ISO_LIST_LAYERS(tdb40::TBauPUIsoVierkantNurEndb)
KP7_PU_ISO_LIST_LAYERS(tdb40::TBauPUIsoRundMittelst)
KP7_PU_ISO_LIST_LAYERS(tdb40::TBauPUIsoRundZweiEndb)
KP7_PU_ISO_LIST_LAYERS(tdb40::TBauPUIsoRundEinEndb)
KP7_PU_ISO_LIST_LAYERS(tdb40::TBauPUIsoRundNurEndb)
#undef KP7_PU_ISO_LIST_LAYERS
