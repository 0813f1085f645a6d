/*
 * Holds the distributor definitions by material and kind: the top group has a steel and a
 * stainless group, and each of these has nine lists, one per kind. Lookups take the same path,
 * first from the material to its group, then from the kind to its list; either step may give null,
 * which callers have to handle. GetMaxDurchsatz and the reduction for the planning program both
 * run over the lists found this way. Setup completes a material group with its special console,
 * which hangs on a link beside the lists.
 */
#include "tdb40/TDB40VerteilerDefGrp.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkRtti.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"
#include "tdb40/productdef/TDB40ProductDefVerteilerArten.h"

#include <memory>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

namespace {
// Every distributor type in ordinal order; the types without a list are passed over.
constexpr TVerteilerTyp kVerteilerDefGrpTypes[] = {
    TVerteilerTyp::vtNone,           TVerteilerTyp::vtEinkammer,          TVerteilerTyp::vtRundrohr,
    TVerteilerTyp::vtDoppelkammer,   TVerteilerTyp::vtTypQ,               TVerteilerTyp::vtObsoletDreikammer,
    TVerteilerTyp::vtObsoletMultikammer, TVerteilerTyp::vtEinkammerFix,   TVerteilerTyp::vtDoppelkKessel,
    TVerteilerTyp::vtDoppelkLunox,   TVerteilerTyp::vtTypQKessel,         TVerteilerTyp::vtRundrohrQ,
};
} // namespace

// The lists get their behaviour from the shared base template; the name is what each one adds.
QString TEinkammerList::GetName() { return u"Einkammer"_s; }
QString TEinkammerFixList::GetName() { return u"Einkammer fix"_s; }
QString TRundList::GetName() { return u"Rundrohr"_s; }
QString TRundQList::GetName() { return u"Rundrohr Q"_s; }
QString TDoppelkammerList::GetName() { return u"Doppelkammer"_s; }
QString TDoppelkKesselList::GetName() { return u"Doppelk. Kessel."_s; }
QString TDoppelkLunoxList::GetName() { return u"LUNOX"_s; }
QString TTypQList::GetName() { return u"Typ Q"_s; }
QString TTypQKesselList::GetName() { return u"TypQ Kessel."_s; }

// --- material group --------------------------------------------------------------------------

TVerteilerDefWSGrp::TVerteilerDefWSGrp(TNLCustomNode* parent) : TVerteilerDefWSGrp(parent, TWerkstoffTyp::wsNone) {}

// The lists take the group's material from it as their parent.
TVerteilerDefWSGrp::TVerteilerDefWSGrp(TNLCustomNode* parent, TWerkstoffTyp werkstoffTyp)
    : TCustomWSGrp(parent, werkstoffTyp),
      m_einkammerList(new TEinkammerList(this)),
      m_einkammerFixList(new TEinkammerFixList(this)),
      m_rundList(new TRundList(this)),
      m_doppelkammerList(new TDoppelkammerList(this)),
      m_doppelkKesselList(new TDoppelkKesselList(this)),
      m_doppelkLunoxList(new TDoppelkLunoxList(this)),
      m_typQList(new TTypQList(this)),
      m_typQKesselList(new TTypQKesselList(this))
{
    // Made in the body so that it comes after the eight other lists. In the initialiser list it
    // would be built fourth, by its place among the fields, and the construction order would
    // change. Until this line the pointer has no defined value.
    m_rundQList = new TRundQList(this);
    // Creates just the link. The definition behind it is made in Setup if the link does not lead
    // to one by then.
    m_verSonderKonsoleDefLink = new TVerSonderKonsoleDefLink(this);
}

// Goes in field order, not in the order of construction. The lists hold links, so deleting a list
// is not a direct delete of the definitions, which live in their segment.
TVerteilerDefWSGrp::~TVerteilerDefWSGrp()
{
    delete std::exchange(m_einkammerList, nullptr);
    delete std::exchange(m_einkammerFixList, nullptr);
    delete std::exchange(m_rundList, nullptr);
    delete std::exchange(m_rundQList, nullptr);
    delete std::exchange(m_doppelkammerList, nullptr);
    delete std::exchange(m_doppelkKesselList, nullptr);
    delete std::exchange(m_doppelkLunoxList, nullptr);
    delete std::exchange(m_typQList, nullptr);
    delete std::exchange(m_typQKesselList, nullptr);
    delete std::exchange(m_verSonderKonsoleDefLink, nullptr);
}

// The tree order differs from the field order in one place: LUNOX is 5 and the boiler list 6,
// while the fields have them the other way round. Index 9 gives null, so a tree walk does not meet
// the special-console link.
TNLCustomNode* TVerteilerDefWSGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_einkammerList;
    case 1: return m_einkammerFixList;
    case 2: return m_rundList;
    case 3: return m_rundQList;
    case 4: return m_doppelkammerList;
    case 5: return m_doppelkLunoxList;
    case 6: return m_doppelkKesselList;
    case 7: return m_typQList;
    case 8: return m_typQKesselList;
    default: return nullptr;
    }
}

// Makes sure that the group has a special console. An existing one is kept, so a repeated call
// does not replace it.
void TVerteilerDefWSGrp::Setup()
{
    TCustomWSGrp::Setup();
    // Both conditions count: an ID of 0 means that nothing is linked, and an ID whose object
    // cannot be found is treated the same way, so a new definition is made in either case.
    if (m_verSonderKonsoleDefLink->ID() != 0 && m_verSonderKonsoleDefLink->Obj())
        return;
    // The unique_ptr owns the definition until the link has taken it, so an exception in the next
    // two calls does not leak it.
    std::unique_ptr<TVerSonderKonsoleDef> made(new TVerSonderKonsoleDef(this));
    // Set before linking, so the definition already carries the group's material when it enters
    // the segment.
    made->SetWerkstoffTyp(WerkstoffTyp());
    // The link registers the new definition in the owner's segment, which owns it from then on.
    m_verSonderKonsoleDefLink->SetObj(made.get());
    // Gives up ownership without deleting. Leaving it out would destroy a definition that the
    // segment now owns. It must stay after SetObj, or a failure there would leak the object.
    made.release();
}

// Covers nine of the twelve kinds in kVerteilerDefGrpTypes. vtNone and the two obsolete kinds have
// no list and give null. A new kind with a list needs a case here, otherwise both the reduction
// and the throughput search pass it over.
TNLCustomListNode* TVerteilerDefWSGrp::GetVerteilerList(TVerteilerTyp verteilerTyp) const
{
    switch (verteilerTyp) {
    case TVerteilerTyp::vtEinkammer: return m_einkammerList;
    case TVerteilerTyp::vtRundrohr: return m_rundList;
    case TVerteilerTyp::vtDoppelkammer: return m_doppelkammerList;
    case TVerteilerTyp::vtTypQ: return m_typQList;
    case TVerteilerTyp::vtEinkammerFix: return m_einkammerFixList;
    case TVerteilerTyp::vtDoppelkKessel: return m_doppelkKesselList;
    case TVerteilerTyp::vtDoppelkLunox: return m_doppelkLunoxList;
    case TVerteilerTyp::vtTypQKessel: return m_typQKesselList;
    case TVerteilerTyp::vtRundrohrQ: return m_rundQList;
    default: return nullptr;
    }
}

// Walks the kinds rather than the child indices, so the result depends on GetVerteilerList and the
// type table agreeing. The special console is not in a list and stays untouched.
void TVerteilerDefWSGrp::PrepareForKORplan()
{
    for (TVerteilerTyp verteilerTyp : kVerteilerDefGrpTypes) {
        // Null for vtNone and the two obsolete kinds, so nine of the twelve rounds do work.
        if (TNLCustomListNode* list = GetVerteilerList(verteilerTyp))
            DeleteDefsNotOfferedTo(*list, TApplicationTyp::atKP7);
    }
}

// --- the distributor group -------------------------------------------------------------------

TVerteilerDefGrp::TVerteilerDefGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent),
      m_stahlVerteilerDefGrp(new TVerteilerDefWSGrp(this, TWerkstoffTyp::wsStahl)),
      m_edelstahlVerteilerDefGrp(new TVerteilerDefWSGrp(this, TWerkstoffTyp::wsEdelstahl))
{
}

// Clears each field before its group goes, so that a lookup during the destruction finds null.
TVerteilerDefGrp::~TVerteilerDefGrp()
{
    delete std::exchange(m_stahlVerteilerDefGrp, nullptr);
    delete std::exchange(m_edelstahlVerteilerDefGrp, nullptr);
}

// The position follows the stored order: 0 is steel, 1 stainless, and anything else gives null.
TNLCustomNode* TVerteilerDefGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_stahlVerteilerDefGrp;
    case 1: return m_edelstahlVerteilerDefGrp;
    default: return nullptr;
    }
}

// wsNone ends in the default like any other material without a group, so the result has to be
// checked before use.
TVerteilerDefWSGrp* TVerteilerDefGrp::GetVerteilerDefWSGrp(TWerkstoffTyp werkstoffTyp) const
{
    switch (werkstoffTyp) {
    case TWerkstoffTyp::wsStahl: return m_stahlVerteilerDefGrp;
    case TWerkstoffTyp::wsEdelstahl: return m_edelstahlVerteilerDefGrp;
    default: return nullptr;
    }
}

// An entry that is no distributor definition (or a link that does not resolve) is passed over.
double TVerteilerDefGrp::GetMaxDurchsatz(TVerwendung verwendung, TVorekTyp vorekTyp, TWerkstoffTyp werkstoffTyp,
                                         TVerteilerTyp verteilerTyp, TApplicationTyp applicationTyp) const
{
    // Starting at 0 with a strict comparison means that a negative value or a NaN never becomes
    // the result. The caller cannot tell "no match" from a true maximum of 0.
    double best = 0;
    const TVerteilerDefWSGrp* grp = GetVerteilerDefWSGrp(werkstoffTyp);
    // A material without a group and a kind without a list both end in a null list and so in the
    // result 0, without an exception.
    TNLCustomListNode* list = grp ? grp->GetVerteilerList(verteilerTyp) : nullptr;
    if (!list)
        return best;
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        // The cast gives null for a null entry as well as for one of another type, so it has to be
        // tested before ApplicationTyps is asked.
        auto* def = dynamic_cast<TVerteilerDef*>(list->GetItem(i));
        if (!def || !def->ApplicationTyps().Contains(applicationTyp))
            continue;
        // With offered definitions that reach 2.5, 4.0 and 3.0 the result is 4.0. One with 6.0
        // that is not offered to the application was already skipped above.
        const double value = def->GetMaxDurchsatz(verwendung, vorekTyp);
        if (value > best)
            best = value;
    }
    return best;
}

// Needs no null checks: the constructor makes both groups, and they last until the destructor.
void TVerteilerDefGrp::PrepareForKORplan()
{
    m_stahlVerteilerDefGrp->PrepareForKORplan();
    m_edelstahlVerteilerDefGrp->PrepareForKORplan();
}

// --- registration ----------------------------------------------------------------------------

NL_REGISTER_CLASS(TEinkammerList, "TDB40.VerteilerDefGrp") {}
// The bodies are empty because the list classes add no fields of their own; the registration still
// makes each one a type known by name.
NL_REGISTER_CLASS(TEinkammerFixList, "TDB40.VerteilerDefGrp") {}
NL_REGISTER_CLASS(TRundList, "TDB40.VerteilerDefGrp") {}
NL_REGISTER_CLASS(TRundQList, "TDB40.VerteilerDefGrp") {}
NL_REGISTER_CLASS(TDoppelkammerList, "TDB40.VerteilerDefGrp") {}
NL_REGISTER_CLASS(TDoppelkKesselList, "TDB40.VerteilerDefGrp") {}
NL_REGISTER_CLASS(TDoppelkLunoxList, "TDB40.VerteilerDefGrp") {}
NL_REGISTER_CLASS(TTypQList, "TDB40.VerteilerDefGrp") {}
NL_REGISTER_CLASS(TTypQKesselList, "TDB40.VerteilerDefGrp") {}

NL_REGISTER_CLASS(TVerteilerDefWSGrp, "TDB40.VerteilerDefGrp")
{
    using C = TVerteilerDefWSGrp;
    // The stream order: FRundQList stands fourth although the constructor makes that list last,
    // and LUNOX follows the boiler list, unlike in GetItem. Aligning these lines with either of
    // the other orders would change the stored layout.
    c.Field(u"FEinkammerList", &C::m_einkammerList).IO();
    c.Field(u"FEinkammerFixList", &C::m_einkammerFixList).IO();
    c.Field(u"FRundList", &C::m_rundList).IO();
    c.Field(u"FRundQList", &C::m_rundQList).IO();
    c.Field(u"FDoppelkammerList", &C::m_doppelkammerList).IO();
    c.Field(u"FDoppelkKesselList", &C::m_doppelkKesselList).IO();
    c.Field(u"FDoppelkLunoxList", &C::m_doppelkLunoxList).IO();
    c.Field(u"FTypQList", &C::m_typQList).IO();
    c.Field(u"FTypQKesselList", &C::m_typQKesselList).IO();
    // Stored with the group although it is no child, so a linked special console is found again
    // after loading and Setup need not make another.
    c.Field(u"FVerSonderKonsoleDefLink", &C::m_verSonderKonsoleDefLink).IO();
    c.Property(u"EinkammerList", &C::EinkammerList);
    c.Property(u"EinkammerFixList", &C::EinkammerFixList);
    c.Property(u"RundList", &C::RundList);
    c.Property(u"RundQList", &C::RundQList);
    c.Property(u"DoppelkammerList", &C::DoppelkammerList);
    c.Property(u"DoppelkKesselList", &C::DoppelkKesselList);
    c.Property(u"DoppelkLunoxList", &C::DoppelkLunoxList);
    c.Property(u"TypQList", &C::TypQList);
    c.Property(u"TypQKesselList", &C::TypQKesselList);
    c.Property(u"VerSonderKonsoleDefLink", &C::VerSonderKonsoleDefLink);
}

NL_REGISTER_CLASS(TVerteilerDefGrp, "TDB40.VerteilerDefGrp")
{
    using C = TVerteilerDefGrp;
    c.Field(u"FStahlVerteilerDefGrp", &C::m_stahlVerteilerDefGrp).IO();
    c.Field(u"FEdelstahlVerteilerDefGrp", &C::m_edelstahlVerteilerDefGrp).IO();
    c.Property(u"StahlVerteilerDefGrp", &C::StahlVerteilerDefGrp);
    c.Property(u"EdelstahlVerteilerDefGrp", &C::EdelstahlVerteilerDefGrp);
}

// Goes from the inside out: the nine lists, then the material group that holds them, then the
// group that holds both materials.
void RegisterTypesOfTDB40VerteilerDefGrp()
{
    TypeOf<TEinkammerList>();
    TypeOf<TEinkammerFixList>();
    TypeOf<TRundList>();
    TypeOf<TRundQList>();
    TypeOf<TDoppelkammerList>();
    TypeOf<TDoppelkKesselList>();
    TypeOf<TDoppelkLunoxList>();
    TypeOf<TTypQList>();
    TypeOf<TTypQKesselList>();
    TypeOf<TVerteilerDefWSGrp>();
    TypeOf<TVerteilerDefGrp>();
}

} // namespace tdb40

// Instantiates the link, link list and list node templates and the material list base for one
// definition type. This has to happen where the definition types are complete; the header only
// declares them by name. It stands outside the namespace, hence the qualified names.
#define TDB40_VERTEILER_DEF_LIST_INSTANCES(Item)                                                 \
    NL_INSTANTIATE_LINK(Item)                                                                    \
    NL_INSTANTIATE_LINK_LIST(Item)                                                               \
    NL_INSTANTIATE_LINK_LIST_NODE(Item)                                                          \
    NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, Item)
// One line per list class of the header, nine in all. A further list needs its definition type
// here too.
TDB40_VERTEILER_DEF_LIST_INSTANCES(tdb40::TEinkammerDef)
TDB40_VERTEILER_DEF_LIST_INSTANCES(tdb40::TEinkammerFixDef)
TDB40_VERTEILER_DEF_LIST_INSTANCES(tdb40::TRundrohrDef)
TDB40_VERTEILER_DEF_LIST_INSTANCES(tdb40::TRundrohrQDef)
TDB40_VERTEILER_DEF_LIST_INSTANCES(tdb40::TDoppelkammerDef)
TDB40_VERTEILER_DEF_LIST_INSTANCES(tdb40::TDoppelkKesselDef)
TDB40_VERTEILER_DEF_LIST_INSTANCES(tdb40::TDoppelkLunoxDef)
TDB40_VERTEILER_DEF_LIST_INSTANCES(tdb40::TTypQDef)
TDB40_VERTEILER_DEF_LIST_INSTANCES(tdb40::TTypQKesselDef)
#undef TDB40_VERTEILER_DEF_LIST_INSTANCES
