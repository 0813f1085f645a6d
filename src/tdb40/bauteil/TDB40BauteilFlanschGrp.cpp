/*
 * Builds the catalogue branch of the flanges: a top group with one group each for welding-neck,
 * loose and blind flanges, and in each of these one list per nominal pressure. An index or a
 * pressure leads to a list through GetItem and GetPNList, and an import runs from the top group
 * down to the pressure lists, each read from its own path. All of this rests on the pressures
 * being numbered 1 to 5 in the order of the lists. The groups create their children in the
 * constructor and free them in the destructor.
 */
#include "tdb40/bauteil/TDB40BauteilFlanschGrp.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilAttr.h"
#include "tdb40/bauteil/TDB40BauteilNenndruckRtti.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

namespace {

/// The list of a pressure out of the five, in the order pn06 .. pn40; none for pnNone.
template<class L> L* PickPN(TNenndruckTyp typ, L* pn06, L* pn10, L* pn16, L* pn25, L* pn40)
{
    // Without a default branch, a compiler that warns about unhandled enumerators points here when
    // a pressure is added. A value outside the enumeration ends at nullptr just as pnNone does.
    switch (typ) {
    case TNenndruckTyp::pn06: return pn06;
    case TNenndruckTyp::pn10: return pn10;
    case TNenndruckTyp::pn16: return pn16;
    case TNenndruckTyp::pn25: return pn25;
    case TNenndruckTyp::pn40: return pn40;
    case TNenndruckTyp::pnNone: break;
    }
    return nullptr;
}

/// The five pressure lists from base path + "PN 06" .. "PN 40", in that order.
void ImportPN(TTDB30ImportHandler& h, TWerkstoffTyp werkstoffTyp, const char16_t* kind,
              std::initializer_list<TNLCustomListNode*> lists)
{
    // The path is made of the material's text and the flange kind, with a backslash at its end so
    // that the pressure text can follow directly. For loose flanges it is \Bauteile\, the
    // material, then \Losflansch\.
    const QString base = Format(u"\\Bauteile\\%s\\%s\\", {WerkstoffTypText(werkstoffTyp), QString::fromUtf16(kind)});
    int32_t i = 0;
    // The counter is raised before the cast, so the first list gets 1, pn06, and the third gets 3,
    // pn16. The callers must pass the lists in rising pressure; a swapped pair would be filled
    // from each other's path without any error.
    for (TNLCustomListNode* list : lists)
        h.Import(list, base + NenndruckText(TNenndruckTyp(++i)));
}

using detail::Free;

} // namespace

// --- TVorschweissFlanschGrp -------------------------------------------------------------------

TVorschweissFlanschGrp::TVorschweissFlanschGrp(TNLCustomNode* parent)
    : TCustomWSGrp(parent), m_pn06List(new TVorschweissFlanschLinkList(this, TNenndruckTyp::pn06)),
      m_pn10List(new TVorschweissFlanschLinkList(this, TNenndruckTyp::pn10)),
      m_pn16List(new TVorschweissFlanschLinkList(this, TNenndruckTyp::pn16)),
      m_pn25List(new TVorschweissFlanschLinkList(this, TNenndruckTyp::pn25)),
      m_pn40List(new TVorschweissFlanschLinkList(this, TNenndruckTyp::pn40))
{
}

// Each list made in the constructor needs its Free here. This body runs before the base
// destructor, so the group is still whole while its lists go.
TVorschweissFlanschGrp::~TVorschweissFlanschGrp()
{
    Free(m_pn06List);
    Free(m_pn10List);
    Free(m_pn16List);
    Free(m_pn25List);
    Free(m_pn40List);
}

TNLCustomNode* TVorschweissFlanschGrp::GetItem(int32_t index) const
{
    // Index 0 to 4 maps to pressure 1 to 5: index 2 gives the pn16 list. The range is tested
    // before the cast, and an index outside it gives nullptr.
    return index >= 0 && index < 5 ? GetPNList(TNenndruckTyp(index + 1)) : nullptr;
}

TVorschweissFlanschLinkList* TVorschweissFlanschGrp::GetPNList(TNenndruckTyp ANenndruckTyp) const
{
    // All five arguments have the same type, so the compiler cannot notice a wrong order. The
    // result is nullptr for pnNone and has to be tested by callers that may pass it.
    return PickPN(ANenndruckTyp, m_pn06List, m_pn10List, m_pn16List, m_pn25List, m_pn40List);
}

void TVorschweissFlanschGrp::TDB30Import(TTDB30ImportHandler& AImportHandler)
{
    // The kind is part of the path in the database, so its spelling counts down to the ß. The
    // material comes from the group itself.
    ImportPN(AImportHandler, WerkstoffTyp(), u"Vorschweißflansch", {m_pn06List, m_pn10List, m_pn16List, m_pn25List, m_pn40List});
}

// --- TLosFlanschGrp ---------------------------------------------------------------------------

TLosFlanschGrp::TLosFlanschGrp(TNLCustomNode* parent)
    : TCustomWSGrp(parent), m_pn06List(new TLosFlanschLinkList(this, TNenndruckTyp::pn06)),
      m_pn10List(new TLosFlanschLinkList(this, TNenndruckTyp::pn10)),
      m_pn16List(new TLosFlanschLinkList(this, TNenndruckTyp::pn16)),
      m_pn25List(new TLosFlanschLinkList(this, TNenndruckTyp::pn25)),
      m_pn40List(new TLosFlanschLinkList(this, TNenndruckTyp::pn40)), m_boerdelList(new TBauBoerdelLinkList(this)),
      m_glatterBundList(new TBauGlatterBundLinkList(this))
{
}

TLosFlanschGrp::~TLosFlanschGrp()
{
    // Seven lists here: the five pressures and the two that belong to loose flanges alone.
    Free(m_pn06List);
    Free(m_pn10List);
    Free(m_pn16List);
    Free(m_pn25List);
    Free(m_pn40List);
    Free(m_boerdelList);
    Free(m_glatterBundList);
}

TNLCustomNode* TLosFlanschGrp::GetItem(int32_t index) const
{
    // The two extra lists follow the pressures at 5 and 6, so the pressures keep the same indexes
    // 0 to 4 as in the other two flange groups.
    switch (index) {
    case 5: return m_boerdelList;
    case 6: return m_glatterBundList;
    default: return index >= 0 && index < 5 ? GetPNList(TNenndruckTyp(index + 1)) : nullptr;
    }
}

TLosFlanschLinkList* TLosFlanschGrp::GetPNList(TNenndruckTyp ANenndruckTyp) const
{
    // Answers for the pressure lists alone; the two extra lists have no pressure and are reached
    // through GetItem by index.
    return PickPN(ANenndruckTyp, m_pn06List, m_pn10List, m_pn16List, m_pn25List, m_pn40List);
}

void TLosFlanschGrp::TDB30Import(TTDB30ImportHandler& AImportHandler)
{
    // The same scheme as for the welding-neck flanges, under the path part "Losflansch" and for
    // the five pressure lists.
    ImportPN(AImportHandler, WerkstoffTyp(), u"Losflansch", {m_pn06List, m_pn10List, m_pn16List, m_pn25List, m_pn40List});
}

// --- TBlindFlanschGrp -------------------------------------------------------------------------

TBlindFlanschGrp::TBlindFlanschGrp(TNLCustomNode* parent)
    : TCustomWSGrp(parent), m_pn06List(new TBlindFlanschLinkList(this, TNenndruckTyp::pn06)),
      m_pn10List(new TBlindFlanschLinkList(this, TNenndruckTyp::pn10)),
      m_pn16List(new TBlindFlanschLinkList(this, TNenndruckTyp::pn16)),
      m_pn25List(new TBlindFlanschLinkList(this, TNenndruckTyp::pn25)),
      m_pn40List(new TBlindFlanschLinkList(this, TNenndruckTyp::pn40))
{
}

TBlindFlanschGrp::~TBlindFlanschGrp()
{
    // The lists are freed one by one, in the order in which the constructor made them.
    Free(m_pn06List);
    Free(m_pn10List);
    Free(m_pn16List);
    Free(m_pn25List);
    Free(m_pn40List);
}

TNLCustomNode* TBlindFlanschGrp::GetItem(int32_t index) const
{
    // The same mapping as in the welding-neck group: index 4 becomes pressure 5, the pn40 list,
    // and index 5 gives nullptr.
    return index >= 0 && index < 5 ? GetPNList(TNenndruckTyp(index + 1)) : nullptr;
}

TBlindFlanschLinkList* TBlindFlanschGrp::GetPNList(TNenndruckTyp ANenndruckTyp) const
{
    return PickPN(ANenndruckTyp, m_pn06List, m_pn10List, m_pn16List, m_pn25List, m_pn40List);
}

void TBlindFlanschGrp::TDB30Import(TTDB30ImportHandler& AImportHandler)
{
    // The list order must match the pressure numbers here too, because ImportPN derives each path
    // from the position.
    ImportPN(AImportHandler, WerkstoffTyp(), u"Blindflansch", {m_pn06List, m_pn10List, m_pn16List, m_pn25List, m_pn40List});
}

// --- TBauFlanschGrp ---------------------------------------------------------------------------

TBauFlanschGrp::TBauFlanschGrp(TNLCustomNode* parent)
    : TCustomWSGrp(parent), m_vorschweissFlanschGrp(new TVorschweissFlanschGrp(this)),
      m_losFlanschGrp(new TLosFlanschGrp(this)), m_blindFlanschGrp(new TBlindFlanschGrp(this))
{
}

TBauFlanschGrp::~TBauFlanschGrp()
{
    // Freeing a sub-group runs its own destructor, which in turn frees the lists below it.
    Free(m_vorschweissFlanschGrp);
    Free(m_losFlanschGrp);
    Free(m_blindFlanschGrp);
}

TNLCustomNode* TBauFlanschGrp::GetItem(int32_t index) const
{
    // The indexes follow the order in which the constructor creates the groups; any other index
    // gives nullptr.
    switch (index) {
    case 0: return m_vorschweissFlanschGrp;
    case 1: return m_losFlanschGrp;
    case 2: return m_blindFlanschGrp;
    default: return nullptr;
    }
}

void TBauFlanschGrp::TDB30Import(TTDB30ImportHandler& AImportHandler)
{
    // Each sub-group knows its own paths, so this level only passes the handler on. Nothing is
    // caught here: an exception from one group leaves the groups after it without their import.
    m_vorschweissFlanschGrp->TDB30Import(AImportHandler);
    m_losFlanschGrp->TDB30Import(AImportHandler);
    m_blindFlanschGrp->TDB30Import(AImportHandler);
}

// --- registration -----------------------------------------------------------------------------

NL_REGISTER_CLASS(TVorschweissFlanschLinkList, "TDB40.Bauteil.FlanschGrp") {}
// The body is empty because the list adds no field or property of its own to the registration.
NL_REGISTER_CLASS(TLosFlanschLinkList, "TDB40.Bauteil.FlanschGrp") {}
NL_REGISTER_CLASS(TBlindFlanschLinkList, "TDB40.Bauteil.FlanschGrp") {}

// One macro serves all three groups because their members bear the same names. It uses the
// variable c of the registration body, so it works only inside one.
#define KP7_PN_LIST_FIELDS(C)                                                                     \
    c.Field(u"FPN06List", &C::m_pn06List).IO();                                                   \
    c.Field(u"FPN10List", &C::m_pn10List).IO();                                                   \
    c.Field(u"FPN16List", &C::m_pn16List).IO();                                                   \
    c.Field(u"FPN25List", &C::m_pn25List).IO();                                                   \
    c.Field(u"FPN40List", &C::m_pn40List).IO();

// Only getters are given, so a list can be read through its property but not replaced.
#define KP7_PN_LIST_PROPERTIES(C)                                                                 \
    c.Property(u"PN06List", &C::PN06List);                                                        \
    c.Property(u"PN10List", &C::PN10List);                                                        \
    c.Property(u"PN16List", &C::PN16List);                                                        \
    c.Property(u"PN25List", &C::PN25List);                                                        \
    c.Property(u"PN40List", &C::PN40List);

NL_REGISTER_CLASS(TVorschweissFlanschGrp, "TDB40.Bauteil.FlanschGrp")
{
    // The macro calls stand without a semicolon, since each line of their expansion brings its
    // own.
    KP7_PN_LIST_FIELDS(TVorschweissFlanschGrp)
    KP7_PN_LIST_PROPERTIES(TVorschweissFlanschGrp)
}

NL_REGISTER_CLASS(TLosFlanschGrp, "TDB40.Bauteil.FlanschGrp")
{
    // The shared macro covers the five pressures; the two lists that only this group has are added
    // by hand after it.
    KP7_PN_LIST_FIELDS(TLosFlanschGrp)
    c.Field(u"FBoerdelList", &TLosFlanschGrp::m_boerdelList).IO();
    c.Field(u"FGlatterBundList", &TLosFlanschGrp::m_glatterBundList).IO();
    KP7_PN_LIST_PROPERTIES(TLosFlanschGrp)
}

NL_REGISTER_CLASS(TBlindFlanschGrp, "TDB40.Bauteil.FlanschGrp")
{
    KP7_PN_LIST_FIELDS(TBlindFlanschGrp)
    KP7_PN_LIST_PROPERTIES(TBlindFlanschGrp)
}

#undef KP7_PN_LIST_FIELDS
#undef KP7_PN_LIST_PROPERTIES

NL_REGISTER_CLASS(TBauFlanschGrp, "TDB40.Bauteil.FlanschGrp")
{
    using C = TBauFlanschGrp;
    // The fields are listed in the same order as the indexes of GetItem.
    c.Field(u"FVorschweissFlanschGrp", &C::m_vorschweissFlanschGrp).IO();
    c.Field(u"FLosFlanschGrp", &C::m_losFlanschGrp).IO();
    c.Field(u"FBlindFlanschGrp", &C::m_blindFlanschGrp).IO();
    c.Property(u"VorschweissFlanschGrp", &C::VorschweissFlanschGrp);
    c.Property(u"LosFlanschGrp", &C::LosFlanschGrp);
    c.Property(u"BlindFlanschGrp", &C::BlindFlanschGrp);
}

// Asks for the type of every list and group class registered above, the lists first and the top
// group last.
void RegisterTypesOfTDB40BauteilFlanschGrp()
{
    TypeOf<TVorschweissFlanschLinkList>();
    TypeOf<TLosFlanschLinkList>();
    TypeOf<TBlindFlanschLinkList>();
    TypeOf<TVorschweissFlanschGrp>();
    TypeOf<TLosFlanschGrp>();
    TypeOf<TBlindFlanschGrp>();
    TypeOf<TBauFlanschGrp>();
}

} // namespace tdb40

// The lists of each flange kind need the same set of four: link list, list node and the two list
// templates they build on. A further kind with pressure lists needs its own four lines.
NL_INSTANTIATE_LINK_LIST(tdb40::TBauVorschweissFlansch)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauVorschweissFlansch)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauVorschweissFlansch)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TBauCustomNenndruckLinkList, tdb40::TBauVorschweissFlansch)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauLosFlansch)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauLosFlansch)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauLosFlansch)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TBauCustomNenndruckLinkList, tdb40::TBauLosFlansch)
NL_INSTANTIATE_LINK_LIST(tdb40::TBauBlindFlansch)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TBauBlindFlansch)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, tdb40::TBauBlindFlansch)
NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TBauCustomNenndruckLinkList, tdb40::TBauBlindFlansch)
