/*
 * Implements the chamber definitions and describes them to the RTTI. The constructors only create
 * the part links, with no part in them. Which parts a link may take is settled by the link filters
 * in the registrations, since the square and the C/U kind both use the general profile link. The
 * medium and the part links are registered for storage; the chamber index is not, because the
 * chamber list assigns it anew. RegisterTypesOfTDB40ProductDefKammer touches the types, and the
 * macros at the end instantiate their link templates.
 */
#include "tdb40/productdef/TDB40ProductDefKammer.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "nlib/util/Format.h"
#include "tdb40/bauteil/TDB40BauteilCUProfil.h"
#include "tdb40/bauteil/TDB40BauteilVierkantrohr.h"
#include "tdb40/types/TDB40Constants.h"

#include <utility>

using namespace nlib;

namespace tdb40 {

// The index is 0 until a chamber list has numbered the definition, so a free-standing one starts
// with "Kammer 0" and the one in a list's second place with "Kammer 2".
QString TKammerDef::GetName() { return Format(u"Kammer %d %s", {m_kammerIndex, KammerTypMediumText(m_kammerTyp)}); }

// The link gets this definition as its parent and is held by a TNLOwned member, so the defaulted
// destructor needs no delete.
TVUKammerDef::TVUKammerDef(TNLCustomNode* parent) : TKammerDef(parent), m_profilLink(new TBauCustomProfilLink(this)) {}
TVUKammerDef::~TVUKammerDef() = default;

TCUKammerDef::TCUKammerDef(TNLCustomNode* parent) : TKammerDef(parent), m_profilLink(new TBauCustomProfilLink(this)) {}
TCUKammerDef::~TCUKammerDef() = default;

// The profile link comes from the TCUKammerDef constructor; only the plate link is added here.
TCUZKammerDef::TCUZKammerDef(TNLCustomNode* parent)
    : TCUKammerDef(parent), m_zwischenblechLink(new TBauZwischenblechLink(this))
{
}
TCUZKammerDef::~TCUZKammerDef() = default;

TRohrKammerDef::TRohrKammerDef(TNLCustomNode* parent) : TKammerDef(parent), m_rohrLink(new TBauRohrLink(this)) {}
TRohrKammerDef::~TRohrKammerDef() = default;

// --- registration ----------------------------------------------------------------------------

namespace {
using KammerDefProp = MemberBuilder<PropertyInfo>;

// A part link of a chamber: shown in "Allgemein", marked as an error while it is empty.
KammerDefProp KammerDefPartLink(KammerDefProp p, int32_t sort, const char16_t* caption, const char16_t* shortCaption)
{
    // Hands the builder back so that callers can chain their own link filters. The sort values
    // place the parts after the chamber type: type 100, profile or tube 200, partition plate 300.
    return p.Attr<EditAttribute>(sort)
        .Attr<CategoryAttribute>(u"Allgemein", 0)
        .Attr<CaptionAttribute>(caption, shortCaption)
        .Attr<ConditionAttribute>(TNLCondition::NotEmpty, TNLConditionState::Error);
}
} // namespace

NL_REGISTER_CLASS(TKammerDef, "TDB40.Product.Def.Kammer")
{
    using C = TKammerDef;
    c.Attr<DeepCopyAttribute>();
    // The stored half of the pair: the field carries IO, while the KammerTyp property below
    // carries the editor captions.
    c.Field(u"FKammerTyp", &C::m_kammerTyp).IO();
    // Registered without IO, so the index is not stored; TKammerListDefLinkGrp::Setup derives it
    // from the place.
    c.Field(u"FKammerIndex", &C::m_kammerIndex);
    c.Property(u"KammerTyp", &C::KammerTyp, &C::SetKammerTyp)
        .Attr<EditAttribute>(100)
        .Attr<CategoryAttribute>(u"Allgemein", 0)
        .Attr<CaptionAttribute>(u"Kammertyp", u"Typ")
        .Attr<EnumCaptionAttribute>(int32_t(TKammerTyp::ktNone), u"unbestimmt", u"-")
        .Attr<EnumCaptionAttribute>(int32_t(TKammerTyp::ktNeutral), u"Neutral", u"N")
        .Attr<EnumCaptionAttribute>(int32_t(TKammerTyp::ktHeizungVL), u"Vorlauf", u"VL")
        .Attr<EnumCaptionAttribute>(int32_t(TKammerTyp::ktHeizungRL), u"Rücklauf", u"RL");
    // Read-only because a value set by hand would be overwritten at the list's next Setup.
    c.Property(u"KammerIndex", &C::KammerIndex).Attr<ReadOnlyAttribute>();
    c.Property(u"Name", &C::KammerName).Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(TVUKammerDef, "TDB40.Product.Def.Kammer")
{
    using C = TVUKammerDef;
    c.Attr<DeepCopyAttribute>();
    c.Field(u"FProfilLink", &C::m_profilLink).IO();
    // These filters are what makes this the square kind: the link's C++ type is the same as in
    // TCUKammerDef.
    KammerDefPartLink(c.Property(u"ProfilLink", &C::ProfilLink), 200, u"Profil", u"P")
        .Attr<LinkFilterAttribute>(&TypeOf<TBauVierkantrohr>(), 102, &TypeOf<TWerkstoffTyp>())
        .Attr<LinkFilterAttribute>(&TypeOf<TBauUProfil>(), 102, &TypeOf<TWerkstoffTyp>());
}

NL_REGISTER_CLASS(TCUKammerDef, "TDB40.Product.Def.Kammer")
{
    using C = TCUKammerDef;
    c.Attr<DeepCopyAttribute>();
    c.Field(u"FProfilLink", &C::m_profilLink).IO();
    // U profiles are offered here as well as for TVUKammerDef; C profiles take the place of the
    // square tubes.
    KammerDefPartLink(c.Property(u"ProfilLink", &C::ProfilLink), 200, u"Profil", u"P")
        .Attr<LinkFilterAttribute>(&TypeOf<TBauCProfil>(), 102, &TypeOf<TWerkstoffTyp>())
        .Attr<LinkFilterAttribute>(&TypeOf<TBauUProfil>(), 102, &TypeOf<TWerkstoffTyp>());
}

NL_REGISTER_CLASS(TCUZKammerDef, "TDB40.Product.Def.Kammer")
{
    using C = TCUZKammerDef;
    c.Attr<DeepCopyAttribute>();
    // Only the plate link is registered at this level; the profile link is registered with the
    // base class TCUKammerDef.
    c.Field(u"FZwischenblechLink", &C::m_zwischenblechLink).IO();
    KammerDefPartLink(c.Property(u"ZwischenblechLink", &C::ZwischenblechLink), 300, u"Zwischenblech", u"Z")
        .Attr<LinkFilterAttribute>(TypeOf<TWerkstoffTyp>());
}

NL_REGISTER_CLASS(TRohrKammerDef, "TDB40.Product.Def.Kammer")
{
    using C = TRohrKammerDef;
    c.Attr<DeepCopyAttribute>();
    c.Field(u"FRohrLink", &C::m_rohrLink).IO();
    // One filter per tube class offered; a further tube class needs its own line here.
    KammerDefPartLink(c.Property(u"RohrLink", &C::RohrLink), 200, u"Kammerrohr", u"")
        .Attr<LinkFilterAttribute>(&TypeOf<TBauGeschwStahlRohr>(), -1, &TypeOf<TWerkstoffTyp>())
        .Attr<LinkFilterAttribute>(&TypeOf<TBauNahtlosStahlRohr>(), -1, &TypeOf<TWerkstoffTyp>())
        .Attr<LinkFilterAttribute>(&TypeOf<TBauKesselRohr>(), -1, &TypeOf<TWerkstoffTyp>())
        .Attr<LinkFilterAttribute>(&TypeOf<TBauStWKesselRohr>(), -1, &TypeOf<TWerkstoffTyp>())
        .Attr<LinkFilterAttribute>(&TypeOf<TBauEdelstahlRohr>(), -1, &TypeOf<TWerkstoffTyp>());
}

// The results are dropped, as the calls matter only for their effect. A new kind needs a line for
// its class and one for its link.
void RegisterTypesOfTDB40ProductDefKammer()
{
    TypeOf<TKammerDef>();
    TypeOf<TVUKammerDef>();
    TypeOf<TCUKammerDef>();
    TypeOf<TCUZKammerDef>();
    TypeOf<TRohrKammerDef>();
    TypeOf<TKammerDefLink>();
    TypeOf<TVUKammerDefLink>();
    TypeOf<TCUKammerDefLink>();
    TypeOf<TCUZKammerDefLink>();
    TypeOf<TRohrKammerDefLink>();
    TypeOf<TSVKammerDef>();
}

} // namespace tdb40

// These stand outside namespace tdb40, hence the qualified names. They match the link aliases and
// the super value in the header one for one.
NL_INSTANTIATE_LINK(tdb40::TKammerDef)
NL_INSTANTIATE_LINK(tdb40::TVUKammerDef)
NL_INSTANTIATE_LINK(tdb40::TCUKammerDef)
NL_INSTANTIATE_LINK(tdb40::TCUZKammerDef)
NL_INSTANTIATE_LINK(tdb40::TRohrKammerDef)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TKammerDef)
