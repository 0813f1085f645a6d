/*
 * Builds the "Rohr" nodes of the steel and the stainless group, each a fixed set of part lists
 * that the constructor creates with the group as parent and the destructor frees. Callers walk the
 * lists by index through GetItem, while the registration at the end offers the same pointers by
 * name. The legacy import fills the existing lists from one path each and creates no list itself.
 * Constructor, GetItem, import and registration keep the same order of lists, so a new list has to
 * be added in each of them, in the destructor and in GetCount.
 */
#include "tdb40/bauteil/TDB40BauteilRohrGrp.h"

#include "nlib/core/RttiRegistration.h"
#include "tdb40/bauteil/TDB40BauteilAttr.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

using detail::Free;

// --- TBauStahlRohrGrp -------------------------------------------------------------------------

TBauStahlRohrGrp::TBauStahlRohrGrp(TNLCustomNode* parent)
    : TCustomWSGrp(parent), m_nahtlStahlrohrList(new TBauNahtlosStahlRohrLinkList(this)),
      m_kesselrohrList(new TBauKesselRohrLinkList(this)), m_stWKesselrohrList(new TBauStWKesselRohrLinkList(this)),
      m_gewinderohrList(new TBauGewindeRohrLinkList(this)), m_geschwStahlrohrList(new TBauGeschwStahlRohrLinkList(this)),
      m_sonderrohrList(new TBauSonderRohrLinkList(this)), m_zugankerList(new TBauZugankerLinkList(this))
{
}

// The lists are raw pointers created in the constructor, so nothing would release them without
// these calls. A list added to the constructor needs its own Free here.
TBauStahlRohrGrp::~TBauStahlRohrGrp()
{
    Free(m_nahtlStahlrohrList);
    Free(m_kesselrohrList);
    Free(m_stWKesselrohrList);
    Free(m_gewinderohrList);
    Free(m_geschwStahlrohrList);
    Free(m_sonderrohrList);
    Free(m_zugankerList);
}

// The index runs from 0 to GetCount() - 1, here 0 to 6; a negative or larger index gives nullptr
// instead of a fault. The cases must stay without gaps, or a walk over GetCount() items would meet
// a null node.
TNLCustomNode* TBauStahlRohrGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_nahtlStahlrohrList;
    case 1: return m_kesselrohrList;
    case 2: return m_stWKesselrohrList;
    case 3: return m_gewinderohrList;
    case 4: return m_geschwStahlrohrList;
    case 5: return m_sonderrohrList;
    case 6: return m_zugankerList;
    default: return nullptr;
    }
}

void TBauStahlRohrGrp::TDB30Import(TTDB30ImportHandler& AImportHandler)
{
    // The base ends in a backslash, so each name is appended directly: the last list reads from
    // "\Bauteile\Stahl\Rohr\Zuganker". The names are lookup text, so their spaces, slashes and the
    // ß belong to the path and must not be tidied up. No result is tested between the calls, so
    // only an exception from Import can skip the lists after it.
    const QString base = u"\\Bauteile\\Stahl\\Rohr\\"_s;
    AImportHandler.Import(m_nahtlStahlrohrList, base + u"Nahtlose Stahlrohre DIN 2448"_s);
    AImportHandler.Import(m_kesselrohrList, base + u"Kesselrohre DIN 2448 / DIN 17175"_s);
    AImportHandler.Import(m_stWKesselrohrList, base + u"Starkwandige Kesselrohre DIN 2448 / DIN 17175"_s);
    AImportHandler.Import(m_gewinderohrList, base + u"Gewinderohre DIN 2440"_s);
    AImportHandler.Import(m_geschwStahlrohrList, base + u"Geschweißte Stahlrohre DIN 2458"_s);
    AImportHandler.Import(m_sonderrohrList, base + u"Sonderrohre"_s);
    AImportHandler.Import(m_zugankerList, base + u"Zuganker"_s);
}

// --- TBauEdelstahlRohrGrp ---------------------------------------------------------------------

TBauEdelstahlRohrGrp::TBauEdelstahlRohrGrp(TNLCustomNode* parent)
    : TCustomWSGrp(parent), m_edelstahlrohrList(new TBauEdelstahlRohrLinkList(this)),
      m_gewinderohrList(new TBauGewindeRohrLinkList(this)), m_pressfittingList(new TBauPressfittingLinkList(this)),
      m_zugankerList(new TBauZugankerLinkList(this))
{
}

TBauEdelstahlRohrGrp::~TBauEdelstahlRohrGrp()
{
    Free(m_edelstahlrohrList);
    Free(m_gewinderohrList);
    Free(m_pressfittingList);
    Free(m_zugankerList);
}

// The positions are this group's own: index 1 is the thread-cutting list here but the boiler tube
// list in the steel group, so an index must not be carried from one group to the other. Valid
// values are 0 to 3.
TNLCustomNode* TBauEdelstahlRohrGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_edelstahlrohrList;
    case 1: return m_gewinderohrList;
    case 2: return m_pressfittingList;
    case 3: return m_zugankerList;
    default: return nullptr;
    }
}

void TBauEdelstahlRohrGrp::TDB30Import(TTDB30ImportHandler& AImportHandler)
{
    // The legacy spelling of the thread-cutting path is lower case, unlike the list's name.
    const QString base = u"\\Bauteile\\Edelstahl\\Rohr\\"_s;
    AImportHandler.Import(m_edelstahlrohrList, base + u"Rohr"_s);
    AImportHandler.Import(m_gewinderohrList, base + u"Rohr zum gewindeschneiden"_s);
    AImportHandler.Import(m_pressfittingList, base + u"Pressfitting"_s);
    AImportHandler.Import(m_zugankerList, base + u"Zuganker"_s);
}

// --- registration -----------------------------------------------------------------------------

NL_REGISTER_CLASS(TBauStahlRohrGrp, "TDB40.Bauteil.RohrGrp")
{
    using C = TBauStahlRohrGrp;
    // The registered names are separate strings with an F prefix, so renaming a C++ member does
    // not change them, and changing a string changes the name under which the field is known.
    c.Field(u"FNahtlStahlrohrList", &C::m_nahtlStahlrohrList).IO();
    c.Field(u"FKesselrohrList", &C::m_kesselrohrList).IO();
    c.Field(u"FStWKesselrohrList", &C::m_stWKesselrohrList).IO();
    c.Field(u"FGewinderohrList", &C::m_gewinderohrList).IO();
    c.Field(u"FGeschwStahlrohrList", &C::m_geschwStahlrohrList).IO();
    c.Field(u"FSonderrohrList", &C::m_sonderrohrList).IO();
    c.Field(u"FZugankerList", &C::m_zugankerList).IO();
    // These properties get a getter and no setter: the list object of a group cannot be exchanged
    // through them, only reached.
    c.Property(u"NahtlStahlrohrList", &C::NahtlStahlrohrList);
    c.Property(u"KesselrohrList", &C::KesselrohrList);
    c.Property(u"StWKesselrohrList", &C::StWKesselrohrList);
    c.Property(u"GewinderohrList", &C::GewinderohrList);
    c.Property(u"GeschwStahlrohrList", &C::GeschwStahlrohrList);
    c.Property(u"SonderrohrList", &C::SonderrohrList);
    c.Property(u"ZugankerList", &C::ZugankerList);
}

NL_REGISTER_CLASS(TBauEdelstahlRohrGrp, "TDB40.Bauteil.RohrGrp")
{
    using C = TBauEdelstahlRohrGrp;
    c.Field(u"FEdelstahlrohrList", &C::m_edelstahlrohrList).IO();
    c.Field(u"FGewinderohrList", &C::m_gewinderohrList).IO();
    c.Field(u"FPressfittingList", &C::m_pressfittingList).IO();
    c.Field(u"FZugankerList", &C::m_zugankerList).IO();
    c.Property(u"EdelstahlrohrList", &C::EdelstahlrohrList);
    c.Property(u"GewinderohrList", &C::GewinderohrList);
    c.Property(u"PressfittingList", &C::PressfittingList);
    c.Property(u"ZugankerList", &C::ZugankerList);
}

// The TypeOf calls are made for their effect alone and their results are dropped. A further group
// class in this unit needs its own line here.
void RegisterTypesOfTDB40BauteilRohrGrp()
{
    TypeOf<TBauStahlRohrGrp>();
    TypeOf<TBauEdelstahlRohrGrp>();
}

} // namespace tdb40
