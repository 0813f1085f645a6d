/*
 * Classifies a console definition by the runtime class of its linked catalogue part. The kind, the
 * sort key and the insulation check each fetch the part through one helper and test it with
 * dynamic casts, so nothing about the part is copied into the definition. The virtual methods let
 * a special definition answer without a part. After the registration of the classes and their
 * lists, the link templates for the definitions are instantiated at the end.
 */
#include "tdb40/productdef/TDB40ProductDefKonsole.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "tdb40/bauteil/TDB40BauteilKonsoleArt.h"

#include <cmath>
#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

namespace {
// Whole millimetres of a key; halves go to the even neighbour (the default rounding mode).
int32_t KonsoleDefKeyPart(double mm) { return int32_t(std::nearbyint(mm)); }

// Turns a missing link and a link without a part into the same null. The callers rely on this: a
// dynamic_cast of null yields null, so their tests fail one by one and reach the fallback result.
TBauKonsole* KonsoleDefPart(TBauKonsoleLink* link) { return link ? link->TypedObject() : nullptr; }
} // namespace

TKonsoleDef::TKonsoleDef(TNLCustomNode* parent) : TCustomWSNode(parent), m_bauKonsoleLink(new TBauKonsoleLink(this))
{
}

TKonsoleDef::~TKonsoleDef() = default;

// The name is read from the part on each call, so it follows the link when another part is chosen.
QString TKonsoleDef::GetName()
{
    TBauKonsole* part = KonsoleDefPart(m_bauKonsoleLink);
    return part ? part->ShortName() : QString();
}

// A part of a derived class counts as its base: the tests go from standing console to wall
// fastening in this order.
TKonsoleTyp TKonsoleDef::GetKonsoleTyp() const
{
    TBauKonsole* part = KonsoleDefPart(m_bauKonsoleLink);
    if (dynamic_cast<TBauStandKonsole*>(part))
        return TKonsoleTyp::kotStandkonsole;
    if (dynamic_cast<TBauWandKonsole*>(part))
        return TKonsoleTyp::kotWandkonsole;
    if (dynamic_cast<TBauWandbefestigung*>(part))
        return TKonsoleTyp::kotWandbefestigung;
    return TKonsoleTyp::kotNone;
}

// Tests the classes in the same order as GetKonsoleTyp(), so that kind and key agree. A standing
// console with a smallest height of 250.5 gives 10250, one with 251.5 gives 10252, and a wall
// console projecting 120 gives 20120. The kinds stay in separate bands while sizes are below 10000
// mm. Two parts of one kind whose sizes round to the same millimetre share a key.
int32_t TKonsoleDef::Key() const
{
    TBauKonsole* part = KonsoleDefPart(m_bauKonsoleLink);
    if (auto* stand = dynamic_cast<TBauStandKonsole*>(part))
        return 10000 + KonsoleDefKeyPart(stand->MinHoehe());
    if (auto* wand = dynamic_cast<TBauWandKonsole*>(part))
        return 20000 + KonsoleDefKeyPart(wand->Ausladung());
    if (auto* befestigung = dynamic_cast<TBauWandbefestigung*>(part))
        return 30000 + KonsoleDefKeyPart(befestigung->Ausladung());
    return -1;
}

// Two tests in sequence: the flag of a wall fastening must match the insulation, then the type
// must not be in the excluded set. Standing and wall consoles, and a definition without a part, go
// straight to the second test.
bool TKonsoleDef::CheckIsolierung(TIsolierungTyp isolierungTyp) const
{
    if (auto* befestigung = dynamic_cast<TBauWandbefestigung*>(KonsoleDefPart(m_bauKonsoleLink))) {
        const bool ohne = isolierungTyp == TIsolierungTyp::itNone;
        // With the flag set, itNone is rejected; with the flag clear, itPU1 is rejected because it
        // is an insulation. The two matching pairs go on to the excluded set.
        if (befestigung->Isolierung() ? ohne : !ohne)
            return false;
    }
    return !m_ohneIsolierung.Contains(isolierungTyp);
}

// The holder link comes in addition to the console link, which the base constructor has already
// created.
TRundrohrVerKonsoleDef::TRundrohrVerKonsoleDef(TNLCustomNode* parent)
    : TVerKonsoleDef(parent), m_aufnahme(new TBauAufnahmeRundrohrLink(this))
{
}

TRundrohrVerKonsoleDef::~TRundrohrVerKonsoleDef() = default;

// --- registration ----------------------------------------------------------------------------

namespace {
using KonsoleDefProp = MemberBuilder<PropertyInfo>;

KonsoleDefProp KonsoleDefAllgemein(KonsoleDefProp p, int32_t sort, const char16_t* caption, const char16_t* shortCaption)
{
    return p.Attr<EditAttribute>(sort).Attr<CategoryAttribute>(u"Allgemein", 0).Attr<CaptionAttribute>(caption, shortCaption);
}
} // namespace

NL_REGISTER_CLASS(TKonsoleDef, "TDB40.Product.Def.Konsole")
{
    using C = TKonsoleDef;
    c.Field(u"FBauKonsoleLink", &C::m_bauKonsoleLink).IO();
    c.Field(u"FApplicationTyp", &C::m_applicationTyp).IO();
    c.Field(u"FOhneIsolierung", &C::m_ohneIsolierung).IO();
    // GetName is virtual, so the special console shows its fixed name here while the others show
    // the part's short name. Being derived, it has no field and no setter.
    KonsoleDefAllgemein(c.Property(u"Name", &C::GetName), 0, u"Bezeichnung", u"").Attr<ReadOnlyAttribute>();
    // Only console parts of the definition's own material are offered.
    KonsoleDefAllgemein(c.Property(u"BauKonsoleLink", &C::BauKonsoleLink), 100, u"Konsole", u"K")
        .Attr<LinkFilterAttribute>(TypeOf<TWerkstoffTyp>());
    // The property holds a set, and each enumerator carries its own long and short caption. A new
    // definition starts with all three applications.
    KonsoleDefAllgemein(c.Property(u"ApplicationTyp", &C::ApplicationTyp, &C::SetApplicationTyp), 100,
                        u"Anwendungs Typen", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TApplicationTyp::atKP7), u"KORplan7", u"KP7")
        .Attr<EnumCaptionAttribute>(int32_t(TApplicationTyp::atKOV40), u"KOV40", u"K40")
        .Attr<EnumCaptionAttribute>(int32_t(TApplicationTyp::atKOV40erp), u"ERP", u"ERP");
    // Lists the insulations the console is not offered with, so an empty set excludes nothing.
    // CheckIsolierung() consults it last.
    KonsoleDefAllgemein(c.Property(u"OhneIsolierung", &C::OhneIsolierung, &C::SetOhneIsolierung), 100, u"Nicht bei", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TIsolierungTyp::itOhne), u"ohne Isolierung", u"ohne")
        .Attr<EnumCaptionAttribute>(int32_t(TIsolierungTyp::itStandard), u"Standard Isolierung", u"Std")
        .Attr<EnumCaptionAttribute>(int32_t(TIsolierungTyp::itPU1), u"PU1 Isolierung", u"PU1")
        .Attr<EnumCaptionAttribute>(int32_t(TIsolierungTyp::itPU2), u"PU2 Isolierung", u"PU2")
        .Attr<EnumCaptionAttribute>(int32_t(TIsolierungTyp::itMF60), u"MF60 Isolierung", u"MF60")
        .Attr<EnumCaptionAttribute>(int32_t(TIsolierungTyp::itMF100), u"MF100 Isolierung", u"MF100");
    // Derived from the linked part, or fixed by an override, hence read-only.
    c.Property(u"KonsoleTyp", &C::KonsoleTyp).Attr<ReadOnlyAttribute>();
}

// Adds no members of its own; the block gives the class its own type, separate from the general
// definition.
NL_REGISTER_CLASS(TVerKonsoleDef, "TDB40.Product.Def.Konsole.Ver") {}

NL_REGISTER_CLASS(TRundrohrVerKonsoleDef, "TDB40.Product.Def.Konsole.Ver")
{
    using C = TRundrohrVerKonsoleDef;
    c.Field(u"FAufnahme", &C::m_aufnahme).IO();
    KonsoleDefAllgemein(c.Property(u"Aufnahme", &C::Aufnahme), 200, u"Aufnahme", u"A")
        .Attr<LinkFilterAttribute>(TypeOf<TWerkstoffTyp>());
}

NL_REGISTER_CLASS(TVerSonderKonsoleDef, "TDB40.Product.Def.Konsole.Ver") {}

NL_REGISTER_CLASS(TKonsoleDefLinkList, "TDB40.Product.Def.Konsole")
{
    c.Attr<DeepCopyAttribute>();
    // Older files name the list by the class it had when only distributors held consoles.
    c.Alias(u"TDB40.Product.Def.Konsole.Ver.TVerKonsoleDefLinkList");
}

NL_REGISTER_CLASS(TRundrohrVerKonsoleDefLinkList, "TDB40.Product.Def.Konsole.Ver") { c.Attr<DeepCopyAttribute>(); }

NL_REGISTER_CLASS(TVerSonderKonsoleDefLink, "TDB40.Product.Def.Konsole.Ver") { c.Attr<DeepCopyAttribute>(); }

// The last three entries are aliases of super value templates, which have no registration block
// above and are instantiated below.
void RegisterTypesOfTDB40ProductDefKonsole()
{
    TypeOf<TKonsoleDef>();
    TypeOf<TVerKonsoleDef>();
    TypeOf<TRundrohrVerKonsoleDef>();
    TypeOf<TVerSonderKonsoleDef>();
    TypeOf<TKonsoleDefLinkList>();
    TypeOf<TRundrohrVerKonsoleDefLinkList>();
    TypeOf<TVerSonderKonsoleDefLink>();
    TypeOf<TSVKonsoleDef>();
    TypeOf<TSVKonsoleDefEnum>();
    TypeOf<TSVVerKonsoleDefEnum>();
}

} // namespace tdb40

// These stand outside the namespace, so the class names are qualified. Only the two definitions
// that have a list class get the list and list node instantiations; the others need just the link.
NL_INSTANTIATE_LINK(tdb40::TKonsoleDef)
NL_INSTANTIATE_LINK_LIST(tdb40::TKonsoleDef)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TKonsoleDef)
NL_INSTANTIATE_LINK(tdb40::TRundrohrVerKonsoleDef)
NL_INSTANTIATE_LINK_LIST(tdb40::TRundrohrVerKonsoleDef)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TRundrohrVerKonsoleDef)
NL_INSTANTIATE_LINK(tdb40::TVerSonderKonsoleDef)
NL_INSTANTIATE_LINK(tdb40::TVerKonsoleDef)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TKonsoleDef)
NL_INSTANTIATE_LINK_ENUM_SUPER_VALUE(tdb40::TKonsoleDef)
NL_INSTANTIATE_LINK_ENUM_SUPER_VALUE(tdb40::TVerKonsoleDef)
