/*
 * Supplies the HYS definitions and executions: the child classes each kind creates, the lengths
 * and connection distances derived from its heights, and the registration of the types. The base
 * classes ask CreateNode for a chamber list, execution list or insulation group; the overrides
 * here answer with the kind's own class and pass other requests up. THYSKleinDef and THYSGrossDef
 * each work out lengths from their own heights plus the shared end distances, and the square and
 * round kinds build on THYSGrossDef. THYSDef::Setup finally makes the chamber definitions of the
 * executions neutral.
 */
#include "tdb40/productdef/TDB40ProductDefHYS.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"
#include "tdb40/productdef/TDB40ProductDefIso.h"
#include "tdb40/productdef/TDB40ProductDefKammer.h"
#include "tdb40/productdef/TDB40ProductDefKammerList.h"
#include "tdb40/productdef/TDB40ProductDefKonsole.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// --- executions ------------------------------------------------------------------------------

TNLCustomNode* THYSVierkantAusf::CreateNode(const TypeInfo& cls)
{
    // The comparison is by address, which relies on TypeOf handing out one TypeInfo object per
    // type. Only a request for exactly this base type matches; a request for
    // TKammerListDefLinkGrpVU1 itself goes on to the base class.
    if (&cls == &TypeOf<TKammerListDefLinkGrp>())
        return new TKammerListDefLinkGrpVU1(this);
    return THYSAusf::CreateNode(cls);
}

// Reached from TCustomAusf::AfterConstruction, which casts the answer to TKammerListDefLinkGrp.
// The class returned here must therefore derive from that type, or the execution ends up without a
// chamber list.
TNLCustomNode* THYSRundAusf::CreateNode(const TypeInfo& cls)
{
    if (&cls == &TypeOf<TKammerListDefLinkGrp>())
        return new TKammerListDefLinkGrpR1(this);
    // Requests this kind does not know have to be passed on, otherwise the children answered by
    // the base classes would be lost.
    return THYSAusf::CreateNode(cls);
}

QString THYSVierkantAusfLinkList::GetName() { return u"Ausführungen"_s; }
QString THYSRundAusfLinkList::GetName() { return u"Ausführungen"_s; }

// --- definitions -----------------------------------------------------------------------------

namespace {
/// The kind's own execution list and insulation group for the requests of the definition
/// base; nullptr for every other request.
template<class AusfList, class IsoGrp> TNLCustomNode* HYSDefKindChild(TNLCustomNode* def, const TypeInfo& cls)
{
    // The new node gets the definition as its parent. AusfList has to pass the cast to
    // TNLCustomListNode in TCustomVerteilerDef::AfterConstruction, and IsoGrp the one to
    // TCustomIsoGrp; otherwise the definition keeps a null member.
    if (&cls == &TypeOf<TCustomAusfLinkList>())
        return new AusfList(def);
    if (&cls == &TypeOf<TIsolierungGrp>())
        return new IsoGrp(def);
    // Tells the caller that the request was not answered, so that it goes on to its base class's
    // CreateNode.
    return nullptr;
}

// A template because the kinds link different dimension classes, thread links in THYSKleinDef and
// pipe links in THYSGrossDef, while their callers want the common TCustomDimension. The result can
// be null, so callers test it before asking for a name.
template<class Link> TCustomDimension* HYSDefDim(Link* link) { return link ? link->TypedObject() : nullptr; }

// Connections 0 and 2 sit at the top end distance, 1 and 3 at the bottom one.
double HYSDefAbstand(int32_t index, double oben, double unten, double first)
{
    // Only connection 0 differs between the kinds, so its distance comes in ready-made as the last
    // argument.
    switch (index) {
    case 0: return first;
    case 1: return unten;
    case 2: return oben;
    case 3: return unten;
    // An index outside 0 to 3 is not reported as an error; the 0 returned for it looks like an
    // ordinary distance.
    default: return 0;
    }
}
} // namespace

namespace {
// A null node or one of another class fails the cast and is left alone, so the callers can pass on
// whatever GetItem returns.
void HYSDefNeutralKammer(TNLCustomNode* node)
{
    if (auto* kammer = dynamic_cast<TKammerDef*>(node))
        kammer->SetKammerTyp(TKammerTyp::ktNeutral);
}
} // namespace

// An entry of the execution list that is no execution is passed over.
void THYSDef::Setup()
{
    // The base setup has to come first: the chamber type is assigned afterwards, so a different
    // type set during that setup does not survive.
    TCustomVerteilerDef::Setup();
    TNLCustomListNode* list = CustomAusfList();
    // The list is null when the factory gave no fitting one; there is then nothing to make
    // neutral.
    if (!list)
        return;
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        auto* ausf = dynamic_cast<TCustomAusf*>(list->GetItem(i));
        if (!ausf)
            continue;
        // Covers chamber definitions that are direct children of the execution. The loop below
        // goes one level deeper, into the entries of the chamber list, and neither pass descends
        // further.
        for (int32_t j = 0; j < ausf->GetCount(); ++j)
            HYSDefNeutralKammer(ausf->GetItem(j));
        if (TKammerListDefLinkGrp* kammerList = ausf->KammerDefList())
            for (int32_t j = 0; j < kammerList->GetCount(); ++j)
                HYSDefNeutralKammer(kammerList->GetItem(j));
    }
}

// The article and the four thread links exist from construction on; the console list follows in
// AfterConstruction because it comes from the factory. No initialiser reads another member, so the
// order in which they run has no effect.
THYSKleinDef::THYSKleinDef(TNLCustomNode* parent)
    : THYSDef(parent),
      m_entlueftungsSet(new TArtikelDef(this)),
      m_anschlussDimLink(new TGewindeDimensionLink(this)),
      m_entleerungDimLink(new TGewindeDimensionLink(this)),
      m_entlueftungDimLink(new TGewindeDimensionLink(this)),
      m_tempFuehlerDimLink(new TGewindeDimensionLink(this))
{
}

// Deletes what this class made itself. The execution list, the two groups and the base article are
// deleted afterwards by the destructor of TCustomVerteilerDef, so they must not be deleted here as
// well.
THYSKleinDef::~THYSKleinDef()
{
    delete std::exchange(m_konsoleLinkList, nullptr);
    delete std::exchange(m_entlueftungsSet, nullptr);
    delete std::exchange(m_anschlussDimLink, nullptr);
    delete std::exchange(m_entleerungDimLink, nullptr);
    delete std::exchange(m_entlueftungDimLink, nullptr);
    delete std::exchange(m_tempFuehlerDimLink, nullptr);
}

// The base call creates the execution list and the groups, then the console list is added.
// HYSDefKindChild does not know this request, so THYSKleinDef::CreateNode passes it up; an answer
// of another type leaves the member null.
void THYSKleinDef::AfterConstruction()
{
    THYSDef::AfterConstruction();
    m_konsoleLinkList = dynamic_cast<TKonsoleDefLinkList*>(CreateNode(TypeOf<TKonsoleDefLinkList>()));
}

TNLCustomNode* THYSKleinDef::CreateNode(const TypeInfo& cls)
{
    // This kind shares the execution list class of the square kind but has an insulation group of
    // its own.
    if (TNLCustomNode* child = HYSDefKindChild<THYSVierkantAusfLinkList, THYSKleinIsoGrp>(this, cls))
        return child;
    return THYSDef::CreateNode(cls);
}

// Slot 3 follows the three children of TCustomVerteilerDef. If the base class gets a further
// child, this index has to move with it.
TNLCustomNode* THYSKleinDef::GetItem(int32_t index) const
{
    return index == 3 ? m_konsoleLinkList : THYSDef::GetItem(index);
}

TCustomDimension* THYSKleinDef::GetAnschlussDim() const { return HYSDefDim(m_anschlussDimLink); }

// Gives a null QString when no dimension is linked, so the inspector can read the property at any
// time.
QString THYSKleinDef::GetAnschlussDimName() const
{
    TCustomDimension* dim = GetAnschlussDim();
    return dim ? dim->GetName() : QString();
}

// Here hoehe2 is the height between the end distances: 1000 with 100 at the top and 120 at the
// bottom gives 1220. The value is computed on each call, so it follows changes to any of the
// three.
double THYSKleinDef::GetGesamtLaenge() const { return m_hoehe2 + EndabstandOben() + EndabstandUnten(); }

// Connection 0 lies lower than connection 2 by the difference of the two heights. With hoehe2
// 1000, hoehe1 800 and a top end distance of 100, connection 0 is at 100 + 1000 - 800 = 300, while
// connection 2 stays at 100. Equal heights bring the two together.
double THYSKleinDef::GetAnschlussAbstand(int32_t index) const
{
    return HYSDefAbstand(index, EndabstandOben(), EndabstandUnten(), EndabstandOben() + m_hoehe2 - m_hoehe1);
}

// The connection is a pipe dimension here, where THYSKleinDef uses a thread; the kinds derived
// from this class inherit the link.
THYSGrossDef::THYSGrossDef(TNLCustomNode* parent) : THYSDef(parent), m_anschlussDimLink(new TRohrDimensionLink(this)) {}

THYSGrossDef::~THYSGrossDef() = default;

// Get() supplies the plain pointer, because HYSDefDim deduces its template parameter from a
// pointer and would not look through a wrapper object.
TCustomDimension* THYSGrossDef::GetAnschlussDim() const { return HYSDefDim(m_anschlussDimLink.Get()); }

// Shows the short title of the dimension, whereas THYSKleinDef shows its name; without a dimension
// both give a null QString.
QString THYSGrossDef::GetAnschlussDimName() const
{
    TCustomDimension* dim = GetAnschlussDim();
    return dim ? dim->GetShortTitle() : QString();
}

// Uses hoehe3 where THYSKleinDef uses hoehe2: 1500 with 150 at the top and 200 at the bottom gives
// 1850.
double THYSGrossDef::GetGesamtLaenge() const { return m_hoehe3 + EndabstandOben() + EndabstandUnten(); }

// Passing the top end distance for connection 0 puts it level with connection 2. With 150 at the
// top and 200 at the bottom, indices 0 to 3 give 150, 200, 150 and 200.
double THYSGrossDef::GetAnschlussAbstand(int32_t index) const
{
    return HYSDefAbstand(index, EndabstandOben(), EndabstandUnten(), EndabstandOben());
}

// Adds drain, sensor and console links to the connection link that THYSGrossDef has already made;
// each has this definition as its parent.
THYSVierkantDef::THYSVierkantDef(TNLCustomNode* parent)
    : THYSGrossDef(parent),
      m_entleerungDimLink(new TGewindeDimensionLink(this)),
      m_tempFuehlerDimLink(new TGewindeDimensionLink(this)),
      m_hysStehkonsoleLink(new TBauHYSStehkonsoleLink(this))
{
}

THYSVierkantDef::~THYSVierkantDef() = default;

TNLCustomNode* THYSVierkantDef::CreateNode(const TypeInfo& cls)
{
    // The kind's own classes are tried first, because the base class would otherwise answer the
    // same requests with its own.
    if (TNLCustomNode* child = HYSDefKindChild<THYSVierkantAusfLinkList, THYSVierkantIsoGrp>(this, cls))
        return child;
    return THYSGrossDef::CreateNode(cls);
}

THYSVierkantMitReinigungDef::THYSVierkantMitReinigungDef(TNLCustomNode* parent)
    : THYSVierkantDef(parent),
      m_reinigungsOeffnungDimLink(new TRohrDimensionLink(this)),
      m_magnetabscheider(new TArtikelDef(this))
{
}

// Both members are deleted by hand before the base destructors run. A further member added as a
// plain pointer needs its line here too.
THYSVierkantMitReinigungDef::~THYSVierkantMitReinigungDef()
{
    delete std::exchange(m_reinigungsOeffnungDimLink, nullptr);
    delete std::exchange(m_magnetabscheider, nullptr);
}

// Where the square kind links a temperature sensor and a console, the round one links a vent and a
// pipe dimension for the stand foot.
THYSRundDef::THYSRundDef(TNLCustomNode* parent)
    : THYSGrossDef(parent),
      m_entleerungDimLink(new TGewindeDimensionLink(this)),
      m_entlueftungDimLink(new TGewindeDimensionLink(this)),
      m_standfussDimLink(new TRohrDimensionLink(this))
{
}

THYSRundDef::~THYSRundDef() = default;

TNLCustomNode* THYSRundDef::CreateNode(const TypeInfo& cls)
{
    // Answers with the round execution list and insulation group; other requests go on to
    // THYSGrossDef.
    if (TNLCustomNode* child = HYSDefKindChild<THYSRundAusfLinkList, THYSRundIsoGrp>(this, cls))
        return child;
    return THYSGrossDef::CreateNode(cls);
}

THYSRundMitReinigungDef::THYSRundMitReinigungDef(TNLCustomNode* parent)
    : THYSRundDef(parent),
      m_reinigungsOeffnungDimLink(new TRohrDimensionLink(this)),
      m_magnetabscheider(new TArtikelDef(this))
{
}

// As in the square counterpart, the cleaning-opening link and the magnetic separator article
// belong to this class and are deleted here.
THYSRundMitReinigungDef::~THYSRundMitReinigungDef()
{
    delete std::exchange(m_reinigungsOeffnungDimLink, nullptr);
    delete std::exchange(m_magnetabscheider, nullptr);
}

QString THYSKleinDefLinkList::GetName() { return u"HYS-60 und 80"_s; }
QString THYSVierkantDefLinkList::GetName() { return u"HYS-Vierkant"_s; }
QString THYSVierkantMitReinigungDefLinkList::GetName() { return u"HYS-Vierkant mit Reinigungsöffnung"_s; }
QString THYSRundDefLinkList::GetName() { return u"HYS-Rund"_s; }
QString THYSRundMitReinigungDefLinkList::GetName() { return u"HYS-Rund mit Reinigungsöffnung"_s; }

// --- registration ----------------------------------------------------------------------------

namespace {
using HYSDefProp = MemberBuilder<PropertyInfo>;

// Like ProductDefBaseAllgemein, but with the category as a parameter, since the HYS properties are
// spread over several inspector groups.
HYSDefProp HYSDefEntry(HYSDefProp p, const char16_t* category, int32_t sort, const char16_t* caption,
                       const char16_t* shortCaption = u"")
{
    return p.Attr<EditAttribute>(sort).Attr<CategoryAttribute>(category, 0).Attr<CaptionAttribute>(caption, shortCaption);
}

// For lengths: the same entry with the millimetre format added, so the unit need not be repeated
// at each property.
HYSDefProp HYSDefMass(HYSDefProp p, const char16_t* category, int32_t sort, const char16_t* caption,
                      const char16_t* shortCaption = u"")
{
    return HYSDefEntry(p, category, sort, caption, shortCaption).Attr<FormatAttribute>(u"0. mm");
}
} // namespace

// This class and the four below add no fields or properties of their own; what they stream is
// registered by their base classes.
NL_REGISTER_CLASS(THYSAusf, "TDB40.Product.Def.HYS.Ausf") {}
NL_REGISTER_CLASS(THYSVierkantAusf, "TDB40.Product.Def.HYS.Ausf") {}
NL_REGISTER_CLASS(THYSRundAusf, "TDB40.Product.Def.HYS.Ausf") {}
NL_REGISTER_CLASS(THYSVierkantAusfLinkList, "TDB40.Product.Def.HYS.Ausf") {}
NL_REGISTER_CLASS(THYSRundAusfLinkList, "TDB40.Product.Def.HYS.Ausf") {}

// The aliases give three of the fields a second stream name, so data stored under FVolumenstrom,
// FRandOben or FRandUnten reaches the same members.
NL_REGISTER_CLASS(THYSDef, "TDB40.Product.Def.HYS")
{
    using C = THYSDef;
    c.Field(u"FBreite", &C::m_breite).IO();
    c.Field(u"FMaxDurchsatz", &C::m_maxDurchsatz).IO().Alias(u"FVolumenstrom");
    c.Field(u"FKammergroesse", &C::m_kammergroesse).IO();
    c.Field(u"FEndabstandOben", &C::m_endabstandOben).IO().Alias(u"FRandOben");
    c.Field(u"FEndabstandUnten", &C::m_endabstandUnten).IO().Alias(u"FRandUnten");
    HYSDefEntry(c.Property(u"Name", &C::Bezeichnung, &C::SetBezeichnung), u"Maße", 50, u"Bezeichnung", u"Bez.");
    HYSDefMass(c.Property(u"Breite", &C::Breite, &C::SetBreite), u"Maße", 200, u"Breite", u"B");
    HYSDefEntry(c.Property(u"MaxDurchsatz", &C::MaxDurchsatz, &C::SetMaxDurchsatz), u"Maße", 100, u"max. Durchsatz", u"Q")
        .Attr<FormatAttribute>(u"0 m³/h");
    HYSDefEntry(c.Property(u"Kammergroesse", &C::Kammergroesse, &C::SetKammergroesse), u"Maße", 100, u"Kammergröße");
    HYSDefEntry(c.Property(u"EndabstandOben", &C::EndabstandOben, &C::SetEndabstandOben), u"Maße", 100,
                u"Endabstand Oben", u"EA. Ob.");
    HYSDefEntry(c.Property(u"EndabstandUnten", &C::EndabstandUnten, &C::SetEndabstandUnten), u"Maße", 100,
                u"Endabstand Unten", u"EA. Un.");
    // Computed by each branch from its own heights, hence read-only and without a field. The
    // inspector labels it Kammerlänge, although the property is called GesamtLaenge.
    HYSDefEntry(c.Property(u"GesamtLaenge", &C::GesamtLaenge), u"Maße", 100, u"Kammerlänge").Attr<ReadOnlyAttribute>();
    c.Property(u"HYSTyp", &C::HYSTyp).Attr<ReadOnlyAttribute>();
    c.Property(u"AnschlussDim", &C::AnschlussDim).Attr<ReadOnlyAttribute>();
    c.Property(u"AnschlussDimName", &C::AnschlussDimName).Attr<ReadOnlyAttribute>();
}

// Of the three heights, hoehe2 determines the overall length, and hoehe1 together with hoehe2 the
// place of connection 0; hoehe3 enters neither calculation. The console list is streamed as a
// field even though the factory creates it.
NL_REGISTER_CLASS(THYSKleinDef, "TDB40.Product.Def.HYS")
{
    using C = THYSKleinDef;
    c.Field(u"FHoehe1", &C::m_hoehe1).IO();
    c.Field(u"FHoehe2", &C::m_hoehe2).IO();
    c.Field(u"FHoehe3", &C::m_hoehe3).IO();
    c.Field(u"FEntlueftungsSet", &C::m_entlueftungsSet).IO();
    c.Field(u"FKonsoleLinkList", &C::m_konsoleLinkList).IO();
    c.Field(u"FAnschlussDimLink", &C::m_anschlussDimLink).IO();
    c.Field(u"FEntleerungDimLink", &C::m_entleerungDimLink).IO();
    c.Field(u"FEntlueftungDimLink", &C::m_entlueftungDimLink).IO();
    c.Field(u"FTempFuehlerDimLink", &C::m_tempFuehlerDimLink).IO();
    c.Field(u"FEntleerungLaenge", &C::m_entleerungLaenge).IO();
    c.Field(u"FEntlueftungLaenge", &C::m_entlueftungLaenge).IO();
    c.Field(u"FTempFuehlerLaenge", &C::m_tempFuehlerLaenge).IO();
    HYSDefMass(c.Property(u"Hoehe1", &C::Hoehe1, &C::SetHoehe1), u"Maße", 200, u"Höhe 1", u"h1");
    HYSDefMass(c.Property(u"Hoehe2", &C::Hoehe2, &C::SetHoehe2), u"Maße", 200, u"Höhe 2", u"h2");
    HYSDefMass(c.Property(u"Hoehe3", &C::Hoehe3, &C::SetHoehe3), u"Maße", 200, u"Höhe 3", u"h3");
    HYSDefEntry(c.Property(u"EntlueftungsSet", &C::EntlueftungsSet), u"Allgemein", 200, u"Entlüftungsset", u"E-Set");
    c.Property(u"CustomKonsoleList", &C::CustomKonsoleList);
    c.Property(u"IsolierungGrp", &C::IsolierungGrp);
    HYSDefEntry(c.Property(u"AnschlussDimLink", &C::AnschlussDimLink), u"Anschlüsse", 200, u"Anschluss Dimension");
    HYSDefEntry(c.Property(u"EntleerungDimLink", &C::EntleerungDimLink), u"Anschlüsse", 200, u"Entleerung Dimension");
    HYSDefEntry(c.Property(u"EntlueftungDimLink", &C::EntlueftungDimLink), u"Anschlüsse", 200, u"Entlüftung Dimension");
    HYSDefEntry(c.Property(u"TempFuehlerDimLink", &C::TempFuehlerDimLink), u"Anschlüsse", 200,
                u"Temperaturfühler Dimension");
    HYSDefMass(c.Property(u"EntleerungLaenge", &C::EntleerungLaenge, &C::SetEntleerungLaenge), u"Anschlüsse", 200,
               u"Entleerung Länge");
    HYSDefMass(c.Property(u"EntlueftungLaenge", &C::EntlueftungLaenge, &C::SetEntlueftungLaenge), u"Anschlüsse", 200,
               u"Entlüftung Länge");
    HYSDefMass(c.Property(u"TempFuehlerLaenge", &C::TempFuehlerLaenge, &C::SetTempFuehlerLaenge), u"Anschlüsse", 200,
               u"Temperaturfühler Länge");
}

// GesamtHoehe is a stored value that the user enters, unlike the computed GesamtLaenge, which
// rests on hoehe3. The sort values grow with derivation: 200 here, 300 in the square and round
// kinds, 400 where a cleaning opening is added.
NL_REGISTER_CLASS(THYSGrossDef, "TDB40.Product.Def.HYS")
{
    using C = THYSGrossDef;
    c.Field(u"FGesamtHoehe", &C::m_gesamtHoehe).IO();
    c.Field(u"FHoehe2", &C::m_hoehe2).IO();
    c.Field(u"FHoehe3", &C::m_hoehe3).IO();
    c.Field(u"FAnschlussDimLink", &C::m_anschlussDimLink).IO();
    HYSDefMass(c.Property(u"GesamtHoehe", &C::GesamtHoehe, &C::SetGesamtHoehe), u"Maße", 200, u"Gesamthöhe", u"H ges");
    HYSDefMass(c.Property(u"Hoehe2", &C::Hoehe2, &C::SetHoehe2), u"Maße", 200, u"Höhe 2", u"h2");
    HYSDefMass(c.Property(u"Hoehe3", &C::Hoehe3, &C::SetHoehe3), u"Maße", 200, u"Höhe 3", u"h3");
    HYSDefEntry(c.Property(u"AnschlussDimLink", &C::AnschlussDimLink), u"Anschlüsse", 200, u"Anschlussdimension",
                u"Anschl. Dim");
}

NL_REGISTER_CLASS(THYSVierkantDef, "TDB40.Product.Def.HYS")
{
    using C = THYSVierkantDef;
    c.Field(u"FEntleerungDimLink", &C::m_entleerungDimLink).IO();
    c.Field(u"FTempFuehlerDimLink", &C::m_tempFuehlerDimLink).IO();
    c.Field(u"FHYSStehkonsoleLink", &C::m_hysStehkonsoleLink).IO();
    c.Field(u"FEntleerungLaenge", &C::m_entleerungLaenge).IO();
    c.Field(u"FTempFuehlerLaenge", &C::m_tempFuehlerLaenge).IO();
    c.Field(u"FTempFuehlerAbstand", &C::m_tempFuehlerAbstand).IO();
    c.Field(u"FEndbodenOffsetOben", &C::m_endbodenOffsetOben).IO();
    c.Field(u"FEndbodenOffsetUnten", &C::m_endbodenOffsetUnten).IO();
    c.Property(u"IsolierungGrp", &C::IsolierungGrp);
    HYSDefEntry(c.Property(u"EntleerungDimLink", &C::EntleerungDimLink), u"Anschlüsse", 300, u"Entleerung Dimension");
    HYSDefEntry(c.Property(u"TempFuehlerDimLink", &C::TempFuehlerDimLink), u"Anschlüsse", 300,
                u"Temperaturfühler Dimension");
    // The sort value 90 departs from the 300 of the other entries of this class and lies below the
    // 100 that the definition base gives its entries in the same category.
    HYSDefEntry(c.Property(u"HYSStehkonsoleLink", &C::HYSStehkonsoleLink), u"Allgemein", 90, u"Konsole")
        .Attr<LinkFilterAttribute>(TypeOf<TWerkstoffTyp>());
    HYSDefMass(c.Property(u"EntleerungLaenge", &C::EntleerungLaenge, &C::SetEntleerungLaenge), u"Anschlüsse", 300,
               u"Entleerung Länge");
    HYSDefMass(c.Property(u"TempFuehlerLaenge", &C::TempFuehlerLaenge, &C::SetTempFuehlerLaenge), u"Anschlüsse", 300,
               u"Temperaturfühler Länge");
    HYSDefMass(c.Property(u"TempFuehlerAbstand", &C::TempFuehlerAbstand, &C::SetTempFuehlerAbstand), u"Anschlüsse", 300,
               u"Temperaturfühler Abstand");
    HYSDefMass(c.Property(u"EndbodenOffsetOben", &C::EndbodenOffsetOben, &C::SetEndbodenOffsetOben), u"Maße", 300,
               u"Endbodenoffset Oben", u"EO Ob");
    HYSDefMass(c.Property(u"EndbodenOffsetUnten", &C::EndbodenOffsetUnten, &C::SetEndbodenOffsetUnten), u"Maße", 300,
               u"Endbodenoffset Unten", u"EO Un");
}

NL_REGISTER_CLASS(THYSVierkantMitReinigungDef, "TDB40.Product.Def.HYS")
{
    using C = THYSVierkantMitReinigungDef;
    c.Field(u"FReinigungsOeffnungDimLink", &C::m_reinigungsOeffnungDimLink).IO();
    c.Field(u"FReinigungsOeffnungAbstand", &C::m_reinigungsOeffnungAbstand).IO();
    c.Field(u"FMagnetabscheider", &C::m_magnetabscheider).IO();
    HYSDefEntry(c.Property(u"ReinigungsOeffnungDimLink", &C::ReinigungsOeffnungDimLink), u"Anschlüsse", 400,
                u"Reinigungsöffnung Dimension");
    HYSDefMass(c.Property(u"ReinigungsOeffnungAbstand", &C::ReinigungsOeffnungAbstand, &C::SetReinigungsOeffnungAbstand),
               u"Anschlüsse", 400, u"Reinigungsöffnung Abstand");
    HYSDefEntry(c.Property(u"Magnetabscheider", &C::Magnetabscheider), u"Allgemein", 400, u"Magnetabscheider");
}

// Repeats the drain fields of the square kind because THYSGrossDef does not hold them; a change to
// the drain has to be made in both classes.
NL_REGISTER_CLASS(THYSRundDef, "TDB40.Product.Def.HYS")
{
    using C = THYSRundDef;
    c.Field(u"FEntleerungDimLink", &C::m_entleerungDimLink).IO();
    c.Field(u"FEntlueftungDimLink", &C::m_entlueftungDimLink).IO();
    c.Field(u"FStandfussDimLink", &C::m_standfussDimLink).IO();
    c.Field(u"FEntleerungLaenge", &C::m_entleerungLaenge).IO();
    c.Field(u"FEntlueftungLaenge", &C::m_entlueftungLaenge).IO();
    c.Property(u"IsolierungGrp", &C::IsolierungGrp);
    HYSDefEntry(c.Property(u"EntleerungDimLink", &C::EntleerungDimLink), u"Anschlüsse", 300, u"Entleerung Dimension");
    HYSDefEntry(c.Property(u"EntlueftungDimLink", &C::EntlueftungDimLink), u"Anschlüsse", 300, u"Entlüftung Dimension");
    HYSDefEntry(c.Property(u"StandfussDimLink", &C::StandfussDimLink), u"Anschlüsse", 300, u"Standfuß Dimension");
    HYSDefMass(c.Property(u"EntleerungLaenge", &C::EntleerungLaenge, &C::SetEntleerungLaenge), u"Anschlüsse", 300,
               u"Entleerung Länge");
    HYSDefMass(c.Property(u"EntlueftungLaenge", &C::EntlueftungLaenge, &C::SetEntlueftungLaenge), u"Anschlüsse", 300,
               u"Entlüftung Länge");
}

// Beyond the square counterpart, this class also stores a length for the cleaning opening.
NL_REGISTER_CLASS(THYSRundMitReinigungDef, "TDB40.Product.Def.HYS")
{
    using C = THYSRundMitReinigungDef;
    c.Field(u"FReinigungsOeffnungDimLink", &C::m_reinigungsOeffnungDimLink).IO();
    c.Field(u"FReinigungsOeffnungLaenge", &C::m_reinigungsOeffnungLaenge).IO();
    c.Field(u"FReinigungsOeffnungAbstand", &C::m_reinigungsOeffnungAbstand).IO();
    c.Field(u"FMagnetabscheider", &C::m_magnetabscheider).IO();
    HYSDefEntry(c.Property(u"ReinigungsOeffnungDimLink", &C::ReinigungsOeffnungDimLink), u"Anschlüsse", 400,
                u"Reinigungsöffnung Dimension");
    HYSDefMass(c.Property(u"ReinigungsOeffnungLaenge", &C::ReinigungsOeffnungLaenge, &C::SetReinigungsOeffnungLaenge),
               u"Anschlüsse", 400, u"Reinigungsöffnung Länge");
    HYSDefMass(c.Property(u"ReinigungsOeffnungAbstand", &C::ReinigungsOeffnungAbstand, &C::SetReinigungsOeffnungAbstand),
               u"Anschlüsse", 400, u"Reinigungsöffnung Abstand");
    HYSDefEntry(c.Property(u"Magnetabscheider", &C::Magnetabscheider), u"Allgemein", 400, u"Magnetabscheider");
}

NL_REGISTER_CLASS(THYSKleinDefLinkList, "TDB40.Product.Def.HYS") {}
NL_REGISTER_CLASS(THYSVierkantDefLinkList, "TDB40.Product.Def.HYS") {}
NL_REGISTER_CLASS(THYSVierkantMitReinigungDefLinkList, "TDB40.Product.Def.HYS") {}
NL_REGISTER_CLASS(THYSRundDefLinkList, "TDB40.Product.Def.HYS") {}
NL_REGISTER_CLASS(THYSRundMitReinigungDefLinkList, "TDB40.Product.Def.HYS") {}

// TSVHYSAusf, TSVHYSDef and TSVHYSDefEnum have no registration block above; they rest on the link
// value macros at the end of the file. A new kind needs its registration block, its line here and
// its instantiations below.
void RegisterTypesOfTDB40ProductDefHYS()
{
    TypeOf<THYSAusf>();
    TypeOf<THYSVierkantAusf>();
    TypeOf<THYSRundAusf>();
    TypeOf<THYSVierkantAusfLinkList>();
    TypeOf<THYSRundAusfLinkList>();
    TypeOf<TSVHYSAusf>();
    TypeOf<THYSDef>();
    TypeOf<THYSKleinDef>();
    TypeOf<THYSGrossDef>();
    TypeOf<THYSVierkantDef>();
    TypeOf<THYSVierkantMitReinigungDef>();
    TypeOf<THYSRundDef>();
    TypeOf<THYSRundMitReinigungDef>();
    TypeOf<THYSKleinDefLinkList>();
    TypeOf<THYSVierkantDefLinkList>();
    TypeOf<THYSVierkantMitReinigungDefLinkList>();
    TypeOf<THYSRundDefLinkList>();
    TypeOf<THYSRundMitReinigungDefLinkList>();
    TypeOf<TSVHYSDef>();
    TypeOf<TSVHYSDefEnum>();
}

} // namespace tdb40

// Bundles the three instantiations needed by a type that is held in a link list. THYSAusf and
// THYSDef are left out and get single links and link values instead. The macro is undefined after
// use so that its name does not reach further.
#define TDB40_HYS_LIST_INSTANCES(Item)                                                           \
    NL_INSTANTIATE_LINK(Item)                                                                    \
    NL_INSTANTIATE_LINK_LIST(Item)                                                               \
    NL_INSTANTIATE_LINK_LIST_NODE(Item)
TDB40_HYS_LIST_INSTANCES(tdb40::THYSVierkantAusf)
TDB40_HYS_LIST_INSTANCES(tdb40::THYSRundAusf)
TDB40_HYS_LIST_INSTANCES(tdb40::THYSKleinDef)
TDB40_HYS_LIST_INSTANCES(tdb40::THYSVierkantDef)
TDB40_HYS_LIST_INSTANCES(tdb40::THYSVierkantMitReinigungDef)
TDB40_HYS_LIST_INSTANCES(tdb40::THYSRundDef)
TDB40_HYS_LIST_INSTANCES(tdb40::THYSRundMitReinigungDef)
#undef TDB40_HYS_LIST_INSTANCES
NL_INSTANTIATE_LINK(tdb40::THYSAusf)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::THYSAusf)
NL_INSTANTIATE_LINK(tdb40::THYSDef)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::THYSDef)
NL_INSTANTIATE_LINK_ENUM_SUPER_VALUE(tdb40::THYSDef)
