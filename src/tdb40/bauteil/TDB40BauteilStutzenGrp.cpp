/*
 * Groups the nozzle lists of a material into a tree and passes imports and length queries down to
 * the right list. TFlanschStutzenGrp holds one flange nozzle list per pressure rating;
 * TBauStutzenGrp holds that group beside the sleeve, drain pipe and threaded nozzle lists, and
 * TBauStahlStutzenGrp adds three more. Children are created in the constructors, freed in the
 * destructors and reached by index through GetItem. A derived group extends its base by calling
 * it, so indices and import steps of the base remain valid.
 */
#include "tdb40/bauteil/TDB40BauteilStutzenGrp.h"

#include "nlib/core/RttiRegistration.h"
#include "tdb40/bauteil/TDB40BauteilAttr.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilNenndruckRtti.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"
#include "tdb40/types/TDB40Constants.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

using detail::Free;

// --- TFlanschStutzenGrp -----------------------------------------------------------------------

TFlanschStutzenGrp::TFlanschStutzenGrp(TNLCustomNode* parent)
    : TCustomWSGrp(parent), m_pn06List(new TBauFlanschStutzenLinkList(this, TNenndruckTyp::pn06)),
      m_pn10List(new TBauFlanschStutzenLinkList(this, TNenndruckTyp::pn10)),
      m_pn16List(new TBauFlanschStutzenLinkList(this, TNenndruckTyp::pn16)),
      m_pn25List(new TBauFlanschStutzenLinkList(this, TNenndruckTyp::pn25)),
      m_pn40List(new TBauFlanschStutzenLinkList(this, TNenndruckTyp::pn40))
{
}

// Frees the five lists made in the constructor; a new pressure rating needs an entry in both, as
// well as in GetPNList, GetItem and the import loop.
TFlanschStutzenGrp::~TFlanschStutzenGrp()
{
    Free(m_pn06List);
    Free(m_pn10List);
    Free(m_pn16List);
    Free(m_pn25List);
    Free(m_pn40List);
}

TNLCustomNode* TFlanschStutzenGrp::GetItem(int32_t index) const
{
    // Child indices count from 0 and the ratings from 1, so index 0 asks for TNenndruckTyp(1) and
    // index 4 for TNenndruckTyp(5). The range test keeps other numbers from being cast to the
    // enumeration.
    return index >= 0 && index < 5 ? GetPNList(TNenndruckTyp(index + 1)) : nullptr;
}

TBauFlanschStutzenLinkList* TFlanschStutzenGrp::GetPNList(TNenndruckTyp ANenndruckTyp) const
{
    switch (ANenndruckTyp) {
    case TNenndruckTyp::pn06: return m_pn06List;
    case TNenndruckTyp::pn10: return m_pn10List;
    case TNenndruckTyp::pn16: return m_pn16List;
    case TNenndruckTyp::pn25: return m_pn25List;
    case TNenndruckTyp::pn40: return m_pn40List;
    // No rating means no list, so callers that pass on a rating from outside have to expect null.
    case TNenndruckTyp::pnNone: break;
    }
    return nullptr;
}

void TFlanschStutzenGrp::TDB30Import(TTDB30ImportHandler& AImportHandler)
{
    // The source folder depends on the material's text, and the rating's text is appended as the
    // last part, giving one source per list.
    const QString base = Format(u"\\Bauteile\\%s\\Stutzen\\Flanschstutzen\\", {WerkstoffTypText(WerkstoffTyp())});
    for (int32_t i = 1; i <= 5; ++i)
        AImportHandler.Import(GetPNList(TNenndruckTyp(i)), base + NenndruckText(TNenndruckTyp(i)));
}

// --- TBauStutzenGrp ---------------------------------------------------------------------------

TBauStutzenGrp::TBauStutzenGrp(TNLCustomNode* parent) : TCustomWSGrp(parent) { CreateChildren(); }

// The material goes to the base class first, so it is already set when the child lists are created
// with this group as parent.
TBauStutzenGrp::TBauStutzenGrp(TNLCustomNode* parent, TWerkstoffTyp AWerkstoffTyp) : TCustomWSGrp(parent, AWerkstoffTyp)
{
    CreateChildren();
}

// Shared by both constructors. Called during construction, it makes just the children of this
// class, even when a derived group is being built.
void TBauStutzenGrp::CreateChildren()
{
    m_muffeList = new TBauMuffeLinkList(this);
    m_entleerrohrList = new TBauEntleerrohrLinkList(this);
    m_vertAnschlMuffeList = new TBauVertAnschlMuffeLinkList(this);
    m_flanschStutzenGrp = new TFlanschStutzenGrp(this);
    m_gewindeStutzenList = new TBauGewindeStutzenLinkList(this);
}

TBauStutzenGrp::~TBauStutzenGrp()
{
    Free(m_muffeList);
    Free(m_entleerrohrList);
    Free(m_vertAnschlMuffeList);
    Free(m_flanschStutzenGrp);
    Free(m_gewindeStutzenList);
}

// The position numbers are continued by TBauStahlStutzenGrp from 5 on, so adding a child here
// would shift or collide with that numbering.
TNLCustomNode* TBauStutzenGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_muffeList;
    case 1: return m_entleerrohrList;
    case 2: return m_vertAnschlMuffeList;
    case 3: return m_flanschStutzenGrp;
    case 4: return m_gewindeStutzenList;
    default: return nullptr;
    }
}

void TBauStutzenGrp::TDB30Import(TTDB30ImportHandler& AImportHandler)
{
    const QString prefix = Format(u"\\Bauteile\\%s\\", {WerkstoffTypText(WerkstoffTyp())});
    // The sleeve and drain pipe lists share the folder Muffe, while the threaded nozzles come from
    // Stutzen. The flange group builds its own paths from its own WerkstoffTyp.
    AImportHandler.Import(m_muffeList, prefix + u"Muffe\\Muffe"_s);
    AImportHandler.Import(m_entleerrohrList, prefix + u"Muffe\\Entleerrohr"_s);
    m_flanschStutzenGrp->TDB30Import(AImportHandler);
    AImportHandler.Import(m_gewindeStutzenList, prefix + u"Stutzen\\Gewindestutzen"_s);
}

// Appends to ALaengen without clearing it, so a caller can gather several queries in one vector.
// Nozzle types other than flange and thread add nothing.
void TBauStutzenGrp::FillStutzenLaengen(TStutzenTyp AStutzenTyp, TCustomDimension* ADimension, TNenndruckTyp ANenndruck,
                                        double AAnschlussDurchm, std::vector<double>& ALaengen)
{
    switch (AStutzenTyp) {
    case TStutzenTyp::stFlansch:
        // The rating selects the list to search; without a matching list the vector stays
        // unchanged.
        if (TBauFlanschStutzenLinkList* list = m_flanschStutzenGrp->GetPNList(ANenndruck))
            list->FillStutzenLaengen(ADimension, AAnschlussDurchm, ALaengen);
        break;
    case TStutzenTyp::stGewinde:
        // Threaded nozzles are not divided by pressure, so ANenndruck plays no part here.
        m_gewindeStutzenList->FillStutzenLaengen(ADimension, AAnschlussDurchm, ALaengen);
        break;
    default:
        break;
    }
}

// --- TBauStahlStutzenGrp ----------------------------------------------------------------------

TBauStahlStutzenGrp::TBauStahlStutzenGrp(TNLCustomNode* parent) : TBauStutzenGrp(parent) { CreateChildren(); }

TBauStahlStutzenGrp::TBauStahlStutzenGrp(TNLCustomNode* parent, TWerkstoffTyp AWerkstoffTyp)
    : TBauStutzenGrp(parent, AWerkstoffTyp)
{
    // The base constructor has already created its five children through its own CreateChildren;
    // this call adds the three of the steel group.
    CreateChildren();
}

void TBauStahlStutzenGrp::CreateChildren()
{
    m_gewindeStutzenKonischList = new TBauGewindeStutzenKonischLinkList(this);
    m_konischerStutzenList = new TBauKonischerStutzenLinkList(this);
    m_ovalFlanschList = new TBauOvalFlanschLinkList(this);
}

// Runs before the base destructor, so the three additional lists go first and the five common ones
// afterwards.
TBauStahlStutzenGrp::~TBauStahlStutzenGrp()
{
    Free(m_gewindeStutzenKonischList);
    Free(m_konischerStutzenList);
    Free(m_ovalFlanschList);
}

TNLCustomNode* TBauStahlStutzenGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 5: return m_gewindeStutzenKonischList;
    case 6: return m_konischerStutzenList;
    case 7: return m_ovalFlanschList;
    // Indices 0 to 4, and the null result for unknown ones, come from the base group.
    default: return TBauStutzenGrp::GetItem(index);
    }
}

void TBauStahlStutzenGrp::TDB30Import(TTDB30ImportHandler& AImportHandler)
{
    // The paths of the additional lists name Stahl directly, whereas the base import called next
    // inserts the text of the group's material.
    AImportHandler.Import(m_konischerStutzenList, u"\\Bauteile\\Stahl\\Stutzen\\Konischer Stutzen"_s);
    TBauStutzenGrp::TDB30Import(AImportHandler);
    AImportHandler.Import(m_gewindeStutzenKonischList, u"\\Bauteile\\Stahl\\Stutzen\\Gewindestutzen konisch"_s);
    AImportHandler.Import(m_ovalFlanschList, u"\\Bauteile\\Stahl\\Stutzen\\Ovalflansch"_s);
}

void TBauStahlStutzenGrp::FillStutzenLaengen(TStutzenTyp AStutzenTyp, TCustomDimension* ADimension,
                                             TNenndruckTyp ANenndruck, double AAnschlussDurchm,
                                             std::vector<double>& ALaengen)
{
    // The base appends the straight threaded nozzles first and the conical ones follow, so the
    // result is grouped by list and not sorted by length. Equal lengths from both lists appear
    // twice.
    TBauStutzenGrp::FillStutzenLaengen(AStutzenTyp, ADimension, ANenndruck, AAnschlussDurchm, ALaengen);
    if (AStutzenTyp == TStutzenTyp::stGewinde)
        m_gewindeStutzenKonischList->FillStutzenLaengen(ADimension, AAnschlussDurchm, ALaengen);
}

// --- registration -----------------------------------------------------------------------------

NL_REGISTER_CLASS(TFlanschStutzenGrp, "TDB40.Bauteil.StutzenGrp")
{
    using C = TFlanschStutzenGrp;
    // The list pointers are registered as fields with IO, and again below as properties that have
    // a getter alone, so a list can be read through its property but not replaced.
    c.Field(u"FPN06List", &C::m_pn06List).IO();
    c.Field(u"FPN10List", &C::m_pn10List).IO();
    c.Field(u"FPN16List", &C::m_pn16List).IO();
    c.Field(u"FPN25List", &C::m_pn25List).IO();
    c.Field(u"FPN40List", &C::m_pn40List).IO();
    c.Property(u"PN06List", &C::PN06List);
    c.Property(u"PN10List", &C::PN10List);
    c.Property(u"PN16List", &C::PN16List);
    c.Property(u"PN25List", &C::PN25List);
    c.Property(u"PN40List", &C::PN40List);
}

NL_REGISTER_CLASS(TBauStutzenGrp, "TDB40.Bauteil.StutzenGrp")
{
    using C = TBauStutzenGrp;
    c.Field(u"FMuffeList", &C::m_muffeList).IO();
    c.Field(u"FEntleerrohrList", &C::m_entleerrohrList).IO();
    c.Field(u"FVertAnschlMuffeList", &C::m_vertAnschlMuffeList).IO();
    c.Field(u"FFlanschStutzenGrp", &C::m_flanschStutzenGrp).IO();
    c.Field(u"FGewindeStutzenList", &C::m_gewindeStutzenList).IO();
    c.Property(u"MuffeList", &C::MuffeList);
    c.Property(u"EntleerrohrList", &C::EntleerrohrList);
    c.Property(u"VertAnschlMuffeList", &C::VertAnschlMuffeList);
    c.Property(u"FlanschStutzenGrp", &C::FlanschStutzenGrp);
    c.Property(u"GewindeStutzenList", &C::GewindeStutzenList);
}

NL_REGISTER_CLASS(TBauStahlStutzenGrp, "TDB40.Bauteil.StutzenGrp")
{
    using C = TBauStahlStutzenGrp;
    // Registers just the three lists added by this class; the common five are registered with
    // TBauStutzenGrp.
    c.Field(u"FGewindeStutzenKonischList", &C::m_gewindeStutzenKonischList).IO();
    c.Field(u"FKonischerStutzenList", &C::m_konischerStutzenList).IO();
    c.Field(u"FOvalFlanschList", &C::m_ovalFlanschList).IO();
    c.Property(u"GewindeStutzenKonischList", &C::GewindeStutzenKonischList);
    c.Property(u"KonischerStutzenList", &C::KonischerStutzenList);
    c.Property(u"OvalFlanschList", &C::OvalFlanschList);
}

// Registered with an empty body, as this group adds no fields or properties to the registration.
NL_REGISTER_CLASS(TBauEdelstahlStutzenGrp, "TDB40.Bauteil.StutzenGrp") {}

// Requests the type of each group class in this unit; a further group class belongs in this list
// too.
void RegisterTypesOfTDB40BauteilStutzenGrp()
{
    TypeOf<TFlanschStutzenGrp>();
    TypeOf<TBauStutzenGrp>();
    TypeOf<TBauStahlStutzenGrp>();
    TypeOf<TBauEdelstahlStutzenGrp>();
}

} // namespace tdb40
