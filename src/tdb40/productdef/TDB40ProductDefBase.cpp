/*
 * Builds the owned children of product definitions and their executions, answers pressure
 * questions about them and registers the types for streaming and the inspector. The base article
 * exists from the constructor on; the execution list, insulation group and automatic-nozzle group
 * appear only in AfterConstruction, which asks CreateNode so that a derived class can answer with
 * its own types. An execution gets its chamber list the same way. The pressure queries walk the
 * execution list, so before AfterConstruction they report 0 or no execution.
 */
#include "tdb40/productdef/TDB40ProductDefBase.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"
#include "tdb40/productdef/TDB40ProductDefAutoStutzen.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/productdef/TDB40ProductDefKammerList.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// --- executions ------------------------------------------------------------------------------

TCustomAusf::~TCustomAusf()
{
    // std::exchange clears the member before the child's destructor starts, so a GetItem call made
    // during that destruction sees nullptr instead of a dying child.
    delete std::exchange(m_kammerDefList, nullptr);
    delete std::exchange(m_laengsnahtList, nullptr);
}

// Runs once per object: a second call would replace both pointers without deleting the earlier
// nodes. If the factory answers with a node that is not a TKammerListDefLinkGrp, the cast leaves
// the chamber list null, so readers of KammerDefList have to test it.
void TCustomAusf::AfterConstruction()
{
    TCustomWSNode::AfterConstruction();
    // Each kind of execution answers the request for the chamber-list base with its own list.
    m_kammerDefList = dynamic_cast<TKammerListDefLinkGrp*>(CreateNode(TypeOf<TKammerListDefLinkGrp>()));
    m_laengsnahtList = new TLaengsnahtList(this);
}

// The indices must match GetCount, which is 2. Either slot can be nullptr before
// AfterConstruction, and an index outside 0 to 1 gives nullptr as well.
TNLCustomNode* TCustomAusf::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_kammerDefList;
    case 1: return m_laengsnahtList;
    default: return nullptr;
    }
}

QString TCustomAusfLinkList::GetName() { return u"Ausführungen"_s; }

// --- definitions -----------------------------------------------------------------------------

TCustomVerteilerDef::TCustomVerteilerDef(TNLCustomNode* parent) : TCustomWSNode(parent), m_artikel(new TArtikelDef(this))
{
}

// If AfterConstruction never ran, only the article exists, and deleting the three remaining null
// pointers does nothing.
TCustomVerteilerDef::~TCustomVerteilerDef()
{
    delete std::exchange(m_artikel, nullptr);
    delete std::exchange(m_ausfLinkList, nullptr);
    delete std::exchange(m_isolierungGrp, nullptr);
    delete std::exchange(m_autoStutzenDefGrp, nullptr);
}

void TCustomVerteilerDef::AfterConstruction()
{
    TCustomWSNode::AfterConstruction();
    // Through the child factory, so that each kind answers with its own list and groups.
    m_ausfLinkList = dynamic_cast<TNLCustomListNode*>(CreateNode(TypeOf<TCustomAusfLinkList>()));
    // The request names TIsolierungGrp, but the answer is only cast to TCustomIsoGrp, so a kind
    // may return its own group, as HYSDefKindChild does with THYSKleinIsoGrp. An answer of an
    // unrelated type would leave the member null.
    m_isolierungGrp = dynamic_cast<TCustomIsoGrp*>(CreateNode(TypeOf<TIsolierungGrp>()));
    m_autoStutzenDefGrp = dynamic_cast<TAutoStutzenDefGrp*>(CreateNode(TypeOf<TAutoStutzenDefGrp>()));
}

// Indices 0 to 2 are taken here, so a derived class adds its children from 3 on and passes the
// rest down, as THYSKleinDef does with its console list.
TNLCustomNode* TCustomVerteilerDef::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_ausfLinkList;
    case 1: return m_autoStutzenDefGrp;
    case 2: return m_isolierungGrp;
    default: return nullptr;
    }
}

void TCustomVerteilerDef::Setup()
{
    TCustomWSNode::Setup();
    if (m_isolierungGrp)
        m_isolierungGrp->Setup();
}

double TCustomVerteilerDef::GetMaxBetriebsdruck(TApplicationTyp applicationTyp) const
{
    // With the default of 16.0 stored, atKP7 yields 16 and atKOV40 yields 999; the stored value
    // has no effect outside atKP7.
    return applicationTyp == TApplicationTyp::atKP7 ? m_korplanMaxBetriebsdruck : 999.0;
}

// An entry that is no execution (or a link that does not resolve) is passed over by both walks.
double TCustomVerteilerDef::MaxPruefdruck() const
{
    double result = 0;
    if (!m_ausfLinkList)
        return result;
    // GetMaxPruefDruck is virtual, so a kind may report more than its plain test pressure.
    // FindVerteilerAusf compares PruefDruck instead, so it can return nothing for a pressure that
    // this maximum covers.
    for (int32_t i = 0; i < m_ausfLinkList->GetCount(); ++i)
        if (auto* ausf = dynamic_cast<TCustomAusf*>(m_ausfLinkList->GetItem(i)))
            if (ausf->GetMaxPruefDruck() > result)
                result = ausf->GetMaxPruefDruck();
    return result;
}

// Looks for the smallest surplus over the required pressure. For 10 bar and executions of 6, 16,
// 10 and 10 bar the differences are -4, 6, 0 and 0: the first is skipped, 16 is taken for the
// moment, the first 10 replaces it, and the second 10 is not strictly smaller, so it changes
// nothing.
TCustomAusf* TCustomVerteilerDef::FindVerteilerAusf(double minPruefdruck) const
{
    TCustomAusf* result = nullptr;
    if (!m_ausfLinkList)
        return result;
    // Starting value above any realistic surplus; an execution that exceeds the requirement by
    // this much or more would not be picked.
    double bestDiff = 1000000.0;
    for (int32_t i = 0; i < m_ausfLinkList->GetCount(); ++i) {
        auto* ausf = dynamic_cast<TCustomAusf*>(m_ausfLinkList->GetItem(i));
        if (!ausf)
            continue;
        const double diff = ausf->PruefDruck() - minPruefdruck;
        // The tolerance absorbs small deviations: 9.995 against 10 gives -0.005 and still
        // qualifies. As a negative difference is also the smaller one, such an execution wins over
        // an exact 10.
        if (diff < -0.01)
            continue;
        if (bestDiff > diff) {
            bestDiff = diff;
            result = ausf;
        }
    }
    return result;
}

// --- registration ----------------------------------------------------------------------------

namespace {
using ProductDefBaseProp = MemberBuilder<PropertyInfo>;

// Returns the builder so that callers can chain further attributes, such as a format or the
// read-only mark.
ProductDefBaseProp ProductDefBaseAllgemein(ProductDefBaseProp p, int32_t sort, const char16_t* caption,
                                           const char16_t* shortCaption = u"")
{
    return p.Attr<EditAttribute>(sort).Attr<CategoryAttribute>(u"Allgemein", 0).Attr<CaptionAttribute>(caption, shortCaption);
}
} // namespace

// The names follow the enumerators of the header one for one, so a new process needs its name at
// the same position.
NL_REGISTER_ENUM(TTDB40Schweissverfahren, "TDB40.Product.Def.Base")
{
    e.Names({u"None", u"MIG", u"MAG", u"WIG", u"UP"});
}

// Fields are registered in stream order, where the description comes second; properties have their
// own order, with the description last. All six properties share sort value 0, so sorting by it
// does not separate them.
NL_REGISTER_CLASS(TLaengsnaht, "TDB40.Product.Def.Base")
{
    using C = TLaengsnaht;
    c.Field(u"FProgID", &C::m_progID).IO();
    c.Field(u"FDescription", &C::m_description).IO();
    c.Field(u"FSchweissverfahren", &C::m_schweissverfahren).IO();
    c.Field(u"FStromstaerke", &C::m_stromstaerke).IO();
    c.Field(u"FSpannung", &C::m_spannung).IO();
    c.Field(u"FSchweissGeschw", &C::m_schweissGeschw).IO();
    // The inspector's order: program, process, current, voltage, speed, description.
    c.Property(u"ProgID", &C::ProgID, &C::SetProgID).Attr<EditAttribute>(0).Attr<CaptionAttribute>(u"Programm", u"");
    c.Property(u"Schweissverfahren", &C::Schweissverfahren, &C::SetSchweissverfahren)
        .Attr<EditAttribute>(0)
        .Attr<CaptionAttribute>(u"Schweißverfahren", u"");
    c.Property(u"Stromstaerke", &C::Stromstaerke, &C::SetStromstaerke)
        .Attr<EditAttribute>(0)
        .Attr<CaptionAttribute>(u"Stromstärke", u"")
        .Attr<FormatAttribute>(u"0 A");
    c.Property(u"Spannung", &C::Spannung, &C::SetSpannung)
        .Attr<EditAttribute>(0)
        .Attr<CaptionAttribute>(u"Spannung", u"")
        .Attr<FormatAttribute>(u"0 V");
    c.Property(u"SchweissGeschw", &C::SchweissGeschw, &C::SetSchweissGeschw)
        .Attr<EditAttribute>(0)
        .Attr<CaptionAttribute>(u"Schweißgeschwindigkeit", u"")
        .Attr<FormatAttribute>(u"0 mm/s");
    c.Property(u"Description", &C::Description, &C::SetDescription)
        .Attr<EditAttribute>(0)
        .Attr<CaptionAttribute>(u"Beschreibung", u"");
}

NL_REGISTER_CLASS(TLaengsnahtList, "TDB40.Product.Def.Base") {}

NL_REGISTER_CLASS(TCustomAusf, "TDB40.Product.Def.Base")
{
    using C = TCustomAusf;
    c.Attr<DeepCopyAttribute>();
    c.Field(u"FPruefdruck", &C::m_pruefdruck).IO();
    c.Field(u"FKammerDefList", &C::m_kammerDefList).IO();
    c.Field(u"FLaengsnahtList", &C::m_laengsnahtList).IO();
    ProductDefBaseAllgemein(c.Property(u"PruefDruck", &C::PruefDruck, &C::SetPruefDruck), 100, u"Prüfdruck", u"P")
        .Attr<FormatAttribute>(u"0.00 bar");
    c.Property(u"MaxPruefDruck", &C::MaxPruefDruck).Attr<ReadOnlyAttribute>();
    c.Property(u"KammerDefList", &C::KammerDefList);
    c.Property(u"LaengsnahtList", &C::LaengsnahtList);
}

NL_REGISTER_CLASS(TCustomAusfLinkList, "TDB40.Product.Def.Base") { c.Attr<DeepCopyAttribute>(); }

// The deep-copy mark sits on the three factory-made children here, whereas TCustomAusf carries it
// on the class. The article field has no such mark.
NL_REGISTER_CLASS(TCustomVerteilerDef, "TDB40.Product.Def.Base")
{
    using C = TCustomVerteilerDef;
    c.Field(u"FWert", &C::m_wert).IO();
    c.Field(u"FSubWert", &C::m_subWert).IO();
    c.Field(u"FMinBetrdruck", &C::m_minBetrdruck).IO();
    c.Field(u"FMinPruefdruck", &C::m_minPruefdruck).IO();
    c.Field(u"FArtikel", &C::m_artikel).IO();
    c.Field(u"FApplicationTyps", &C::m_applicationTyps).IO().Alias(u"FApplicationTyp");
    c.Field(u"FMinStutzenHoehe", &C::m_minStutzenHoehe).IO();
    c.Field(u"FKORplanMaxBetriebsdruck", &C::m_korplanMaxBetriebsdruck).IO();
    c.Field(u"FAutoStutzenDefGrp", &C::m_autoStutzenDefGrp).IO().Attr<DeepCopyAttribute>();
    c.Field(u"FAusfLinkList", &C::m_ausfLinkList).IO().Attr<DeepCopyAttribute>();
    c.Field(u"FIsolierungGrp", &C::m_isolierungGrp).IO().Attr<DeepCopyAttribute>();
    ProductDefBaseAllgemein(c.Property(u"Wert", &C::Wert, &C::SetWert), 100, u"Dimension");
    ProductDefBaseAllgemein(c.Property(u"SubWert", &C::SubWert, &C::SetSubWert), 100, u"Variante");
    ProductDefBaseAllgemein(c.Property(u"ApplicationTyps", &C::ApplicationTyps, &C::SetApplicationTyps), 100,
                            u"Anwendungs Typen")
        .Attr<EnumCaptionAttribute>(int32_t(TApplicationTyp::atKP7), u"KORplan7", u"KP7")
        .Attr<EnumCaptionAttribute>(int32_t(TApplicationTyp::atKOV40), u"KOV40", u"K40")
        .Attr<EnumCaptionAttribute>(int32_t(TApplicationTyp::atKOV40erp), u"ERP", u"ERP");
    ProductDefBaseAllgemein(c.Property(u"MinBetrdruck", &C::MinBetrdruck, &C::SetMinBetrdruck), 100,
                            u"Min. Betriebsdruck")
        .Attr<FormatAttribute>(u"0 bar");
    ProductDefBaseAllgemein(c.Property(u"MinPruefdruck", &C::MinPruefdruck, &C::SetMinPruefdruck), 100,
                            u"Min. Prüfdruck")
        .Attr<FormatAttribute>(u"0 bar");
    // Has no field behind it: each read walks the execution list, so the value follows changes to
    // the executions.
    ProductDefBaseAllgemein(c.Property(u"MaxPruefdruck", &C::MaxPruefdruck), 100, u"Max. Prüfdruck")
        .Attr<FormatAttribute>(u"0 bar")
        .Attr<ReadOnlyAttribute>();
    // Kept out of the general category because GetMaxBetriebsdruck uses this value for atKP7
    // alone.
    c.Property(u"KORplanMaxBetriebsdruck", &C::KORplanMaxBetriebsdruck, &C::SetKORplanMaxBetriebsdruck)
        .Attr<EditAttribute>(100)
        .Attr<CategoryAttribute>(u"KORplan", 0)
        .Attr<CaptionAttribute>(u"Max. Betriebsdruck", u"")
        .Attr<FormatAttribute>(u"0.0 bar");
    c.Property(u"Artikel", &C::Artikel)
        .Attr<EditAttribute>(150)
        .Attr<CategoryAttribute>(u"Artikel", 0)
        .Attr<CaptionAttribute>(u"Basis", u"");
    c.Property(u"MinStutzenHoehe", &C::MinStutzenHoehe, &C::SetMinStutzenHoehe);
    c.Property(u"VerteilerTyp", &C::VerteilerTyp).Attr<ReadOnlyAttribute>();
    c.Property(u"ObsoletKammerAnzahlTyp", &C::ObsoletKammerAnzahlTyp).Attr<ReadOnlyAttribute>();
    c.Property(u"FormTyp", &C::FormTyp).Attr<ReadOnlyAttribute>();
    c.Property(u"AutoStutzenDefGrp", &C::AutoStutzenDefGrp);
    c.Property(u"CustomAusfList", &C::CustomAusfList);
    c.Property(u"CustomIsoGrp", &C::CustomIsoGrp);
}

// TSVCustomVerteilerDef has no registration block above; its link value is instantiated by the
// last macro of the file.
void RegisterTypesOfTDB40ProductDefBase()
{
    TypeOf<TTDB40Schweissverfahren>();
    TypeOf<TLaengsnaht>();
    TypeOf<TLaengsnahtList>();
    TypeOf<TCustomAusf>();
    TypeOf<TCustomAusfLinkList>();
    TypeOf<TCustomVerteilerDef>();
    TypeOf<TSVCustomVerteilerDef>();
}

void DeleteDefsNotOfferedTo(TNLCustomListNode& list, TApplicationTyp applicationTyp)
{
    int32_t i = 0;
    // The index advances only past entries that stay, because a deletion moves the next entry into
    // the same position, and the count is read anew on each pass. With A and C not offered in the
    // list A, B, C, A goes at 0, B is kept at 0, and C goes at 1.
    while (i < list.GetCount()) {
        auto* def = dynamic_cast<TCustomVerteilerDef*>(list.GetItem(i));
        // A definition with an empty application set is offered to none and is therefore deleted
        // for whichever application is asked.
        if (def && !def->ApplicationTyps().Contains(applicationTyp))
            list.Delete(i);
        else
            ++i;
    }
}

} // namespace tdb40

// These stand outside the namespace, hence the qualified names. A type that gets a new link or
// list template needs its instantiation here too.
NL_INSTANTIATE_LIST_NODE(tdb40::TLaengsnaht)
NL_INSTANTIATE_LINK(tdb40::TCustomAusf)
NL_INSTANTIATE_LINK_LIST(tdb40::TCustomAusf)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TCustomAusf)
NL_INSTANTIATE_LINK(tdb40::TCustomVerteilerDef)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TCustomVerteilerDef)
