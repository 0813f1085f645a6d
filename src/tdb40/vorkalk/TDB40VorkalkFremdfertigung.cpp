/*
 * Builds, names and registers the price tables for surface treatments bought from outside. A table
 * creates its eight price rows as child nodes and works on them through one list of member
 * pointers, so construction, destruction, indexing and naming keep the same order. The material
 * groups sit one level higher: the steel group holds two tables and the stainless one holds one.
 * Setup has to run before the names of rows and tables can be relied on.
 */
#include "tdb40/vorkalk/TDB40VorkalkFremdfertigung.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// Each entry names a member, not an object, so one static list serves every table. Its order is
// the child index: 3 is m_typQ and 5 is m_hysKlein. Too many entries fail to compile, but a
// missing one becomes a null member pointer, which the loops below would then use.
TTDB40VKPreisPro* TTDB40VorkalkFremdfertigung::* const TTDB40VorkalkFremdfertigung::kRowFields[kRowCount] = {
    &TTDB40VorkalkFremdfertigung::m_einkammer,   &TTDB40VorkalkFremdfertigung::m_rundrohr,
    &TTDB40VorkalkFremdfertigung::m_doppelkammer, &TTDB40VorkalkFremdfertigung::m_typQ,
    &TTDB40VorkalkFremdfertigung::m_rundrohrQ,   &TTDB40VorkalkFremdfertigung::m_hysKlein,
    &TTDB40VorkalkFremdfertigung::m_hysVierkant, &TTDB40VorkalkFremdfertigung::m_hysRund,
};

namespace {

// The names Setup gives the rows, in field order.
constexpr const char16_t* kRowNames[TTDB40VorkalkFremdfertigung::kRowCount] = {
    u"Einkammer", u"Rundrohr", u"Doppelkammer", u"Typ Q", u"RundrohrQ", u"HYS-Klein", u"HYS-Vierkant", u"HYS-Rund",
};

} // namespace

TTDB40VorkalkFremdfertigung::TTDB40VorkalkFremdfertigung(TNLCustomNode* parent) : TNLCustomNode(parent)
{
    // The row pointers have no other initialiser, so a row left out of kRowFields would stay
    // unset. Each row gets this table as its parent.
    for (auto field : kRowFields)
        this->*field = new TTDB40VKPreisPro(this);
}

TTDB40VorkalkFremdfertigung::~TTDB40VorkalkFremdfertigung()
{
    // The member is set to null before the row's destructor runs, so a call to GetItem during that
    // destruction finds null instead of a dying object.
    for (auto field : kRowFields)
        delete std::exchange(this->*field, nullptr);
}

TNLCustomNode* TTDB40VorkalkFremdfertigung::GetItem(int32_t index) const
{
    // Checking both ends keeps the list from being read out of bounds: 7 gives m_hysRund, while -1
    // and 8 give null.
    return index >= 0 && index < kRowCount ? this->*kRowFields[index] : nullptr;
}

void TTDB40VorkalkFremdfertigung::Setup()
{
    TNLCustomNode::Setup();
    // Names and fields are matched by position alone, so index 3 pairs m_typQ with "Typ Q".
    // Reordering one list without the other would mislabel prices. fromUtf16 gets no length and
    // reads up to the terminating zero.
    for (int32_t i = 0; i < kRowCount; ++i)
        (this->*kRowFields[i])->SetName(QString::fromUtf16(kRowNames[i]));
}

TTDB40VorkalkFremdfertigungGrpStahl::TTDB40VorkalkFremdfertigungGrpStahl(TNLCustomNode* parent)
    : TTDB40VorkalkFremdfertigungGrp(parent), m_beschichten(new TTDB40VorkalkFremdfertigung(this)),
      m_verzinken(new TTDB40VorkalkFremdfertigung(this))
{
}

TTDB40VorkalkFremdfertigungGrpStahl::~TTDB40VorkalkFremdfertigungGrpStahl()
{
    delete std::exchange(m_beschichten, nullptr);
    delete std::exchange(m_verzinken, nullptr);
}

TNLCustomNode* TTDB40VorkalkFremdfertigungGrpStahl::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_beschichten;
    case 1: return m_verzinken;
    default: return nullptr;
    }
}

void TTDB40VorkalkFremdfertigungGrpStahl::Setup()
{
    TTDB40VorkalkFremdfertigungGrp::Setup();
    m_beschichten->SetName(u"Beschichten"_s);
    m_verzinken->SetName(u"Verzinken"_s);
}

TTDB40VorkalkFremdfertigungGrpEdelstahl::TTDB40VorkalkFremdfertigungGrpEdelstahl(TNLCustomNode* parent)
    : TTDB40VorkalkFremdfertigungGrp(parent), m_beizen(new TTDB40VorkalkFremdfertigung(this))
{
}

// Nothing to delete by hand, because m_beizen is a TNLOwned; the steel group holds plain pointers
// and deletes them itself.
TTDB40VorkalkFremdfertigungGrpEdelstahl::~TTDB40VorkalkFremdfertigungGrpEdelstahl() = default;

void TTDB40VorkalkFremdfertigungGrpEdelstahl::Setup()
{
    TTDB40VorkalkFremdfertigungGrp::Setup();
    m_beizen->SetName(u"Beizen"_s);
}

NL_REGISTER_CLASS(TTDB40VorkalkFremdfertigung, "TDB40.Vorkalkulation.Fremdfertigung")
{
    using C = TTDB40VorkalkFremdfertigung;
    // Fields are registered under names with a leading F and marked IO; the properties go through
    // getters without setters, so they cannot replace a row. A new row needs both entries here
    // besides its place in the two lists above.
    c.Field(u"FEinkammer", &C::m_einkammer).IO();
    c.Field(u"FRundrohr", &C::m_rundrohr).IO();
    c.Field(u"FDoppelkammer", &C::m_doppelkammer).IO();
    c.Field(u"FTypQ", &C::m_typQ).IO();
    c.Field(u"FRundrohrQ", &C::m_rundrohrQ).IO();
    c.Field(u"FHYSKlein", &C::m_hysKlein).IO();
    c.Field(u"FHYSVierkant", &C::m_hysVierkant).IO();
    c.Field(u"FHYSRund", &C::m_hysRund).IO();
    c.Property(u"Einkammer", &C::Einkammer);
    c.Property(u"Rundrohr", &C::Rundrohr);
    c.Property(u"Doppelkammer", &C::Doppelkammer);
    c.Property(u"TypQ", &C::TypQ);
    c.Property(u"RundrohrQ", &C::RundrohrQ);
    c.Property(u"HYSKlein", &C::HYSKlein);
    c.Property(u"HYSVierkant", &C::HYSVierkant);
    c.Property(u"HYSRund", &C::HYSRund);
}

NL_REGISTER_CLASS(TTDB40VorkalkFremdfertigungGrp, "TDB40.Vorkalkulation.FremdfertigungGrp")
{
    using C = TTDB40VorkalkFremdfertigungGrp;
    c.Property(u"Name", &C::GetName).Attr<ReadOnlyAttribute>();
    c.Property(u"WerkstoffTyp", &C::WerkstoffTyp);
}

NL_REGISTER_CLASS(TTDB40VorkalkFremdfertigungGrpStahl, "TDB40.Vorkalkulation.FremdfertigungGrp")
{
    using C = TTDB40VorkalkFremdfertigungGrpStahl;
    c.Field(u"FBeschichten", &C::m_beschichten).IO();
    c.Field(u"FVerzinken", &C::m_verzinken).IO();
    c.Property(u"Beschichten", &C::Beschichten);
    c.Property(u"Verzinken", &C::Verzinken);
}

NL_REGISTER_CLASS(TTDB40VorkalkFremdfertigungGrpEdelstahl, "TDB40.Vorkalkulation.FremdfertigungGrp")
{
    using C = TTDB40VorkalkFremdfertigungGrpEdelstahl;
    c.Field(u"FBeizen", &C::m_beizen).IO();
    c.Property(u"Beizen", &C::Beizen);
}

void RegisterTypesOfTDB40VorkalkFremdfertigung()
{
    // The results are dropped, so the calls matter only for what TypeOf does. The abstract base
    // group is not requested here.
    TypeOf<TTDB40VorkalkFremdfertigungGrpStahl>();
    TypeOf<TTDB40VorkalkFremdfertigungGrpEdelstahl>();
}

} // namespace tdb40
