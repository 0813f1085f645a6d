/*
 * Defines the insulation definitions, made of PU or mineral fibre, and the groups that hold them
 * in fixed places. A group owns one link per place and creates only the links in its constructor;
 * Setup then adopts the definition a link already names or makes a new one. Until Setup has run, a
 * place may be empty and its getter returns nullptr. GetItem reaches the places by index and
 * GetIsoDef by insulation type, both through the same getters. The registration part binds links
 * and values to stored field names and shows the definitions behind the links as properties.
 */
#include "tdb40/productdef/TDB40ProductDefIso.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "tdb40/grunddaten/TDB40ArtikelDef.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// --- definitions -----------------------------------------------------------------------------

TIsoDef::TIsoDef(TNLCustomNode* parent, TIsolierungTyp isolierungTyp)
    : TCustomWSNode(parent),
      m_artikel(new TArtikelDef(this)),
      m_endbodenArtikel(new TArtikelDef(this)),
      m_lfmArtikel(new TArtikelDef(this)),
      m_isolierungTyp(isolierungTyp)
{
}

TIsoDef::~TIsoDef()
{
    // The three article nodes are made with plain new in the constructor and belong to this
    // definition. Each member is cleared before its node is destroyed, so nothing can reach a
    // half-destroyed article through it.
    delete std::exchange(m_artikel, nullptr);
    delete std::exchange(m_endbodenArtikel, nullptr);
    delete std::exchange(m_lfmArtikel, nullptr);
}

TPUIsoDef::TPUIsoDef(TNLCustomNode* parent, TIsolierungTyp isolierungTyp)
    : TIsoDef(parent, isolierungTyp), m_band(new TBauIsoBandLink(this))
{
}

TPUIsoDef::~TPUIsoDef() = default;

QString TPUIsoDef::GetName()
{
    // A text entered by the user replaces the whole name; the thickness is not appended to it.
    if (!m_userBez.isEmpty())
        return m_userBez;
    // Every value other than puPUshade gets the ALU/PU text. Both patterns must keep exactly one
    // floating-point placeholder, since the call below passes one double. A thickness of 60 gives
    // "ALU/PU 60mm" or "PUshade 60mm".
    const char* format = m_puAusf == TPUIsoAusf::puPUshade ? "PUshade %.0fmm" : "ALU/PU %.0fmm";
    return QString::asprintf(format, Dicke());
}

TPUIsoVierkantDef::TPUIsoVierkantDef(TNLCustomNode* parent, TIsolierungTyp isolierungTyp)
    : TPUIsoDef(parent, isolierungTyp),
      m_mitte(new TBauPUIsoVierkantMittelstLink(this)),
      m_ende(new TBauCustomPUIsoVierkantEndeLink(this))
{
}

TPUIsoVierkantDef::~TPUIsoVierkantDef() = default;

double TPUIsoVierkantDef::GetDicke() const
{
    // The thickness is the wall thickness of the linked middle part, not a value of the
    // definition. The end part has no say in it, and a link without an object gives 0.
    const TBauPUIsoVierkantMittelst* mitte = m_mitte->TypedObject();
    return mitte ? mitte->Wandst() : 0;
}

TPUIsoRundDef::TPUIsoRundDef(TNLCustomNode* parent, TIsolierungTyp isolierungTyp)
    : TPUIsoDef(parent, isolierungTyp),
      m_mitte(new TBauPUIsoRundMittelstLink(this)),
      m_ende(new TBauCustomPUIsoRundEndeLink(this))
{
}

TPUIsoRundDef::~TPUIsoRundDef() = default;

double TPUIsoRundDef::GetDicke() const
{
    // Same rule as for the square definition, read from the round middle part: no linked part
    // means thickness 0.
    const TBauPUIsoRundMittelst* mitte = m_mitte->TypedObject();
    return mitte ? mitte->Wandst() : 0;
}

double TMFIsoDef::GetDicke() const
{
    // The thickness follows from the insulation type alone, so setting another type also changes
    // the thickness. A PU type on a mineral-fibre definition yields 0.
    switch (IsolierungTyp()) {
    case TIsolierungTyp::itMF60: return 60.0;
    case TIsolierungTyp::itMF100: return 100.0;
    default: return 0;
    }
}

// The name is built anew on each call, so it follows a change of type: a thickness of 100 reads
// "Mineralfaser 100mm".
QString TMFIsoDef::GetName() { return QString::asprintf("Mineralfaser %.0fmm", Dicke()); }

// --- groups ----------------------------------------------------------------------------------

namespace {
/// Completes one place of a group: a linked definition gets the group as parent; an empty
/// place (or one whose link names nothing of the place's class) gets a new inactive definition
/// of the place's type. With `forceType` the definition takes the place's type whatever it held.
template<class Def>
void IsoGrpCompletePlace(TNLCustomNode* grp, TNLLink<Def>& link, TIsolierungTyp typ, bool forceType)
{
    // Null both for an empty link and for one whose object is of another class; the two cases
    // share the else branch.
    Def* def = link.TypedObject();
    if (def) {
        // A second Setup therefore keeps the existing definition and only renews its parent.
        def->ResetParent(grp);
    } else {
        // A stored ID that resolves to nothing holds no reference that could be released.
        if (link.ID() != 0 && !link.Obj())
            link.SetID(0);
        // The new definition gets its type at once, so a place without forceType is also typed
        // correctly when it starts out empty.
        def = new Def(grp, typ);
        // Plain new runs only the constructor, so this step has to be called by hand. It comes
        // before the link is set, so that the link never names an unfinished definition.
        def->AfterConstruction();
        link.SetTypedObject(def);
    }
    // Matters for definitions that were already linked; a new one has the type from its
    // constructor. For example, a mineral-fibre definition stored as itMF60 in a place for itMF100
    // changes its thickness from 60 to 100 here.
    if (forceType)
        def->SetIsolierungTyp(typ);
}

// Covers two cases with one result: no link object at all, and a link that names no definition of
// this class.
template<class Def> Def* IsoGrpDef(TNLLink<Def>* link) { return link ? link->TypedObject() : nullptr; }
} // namespace

// Only the links are made here; the definitions behind them come with Setup.
TIsolierungGrp::TIsolierungGrp(TNLCustomNode* parent)
    : TCustomIsoGrp(parent), m_mf60IsoLink(new TMFIsoDefLink(this)), m_mf100IsoLink(new TMFIsoDefLink(this))
{
}

TIsolierungGrp::~TIsolierungGrp() = default;

// A valid index can still give nullptr while its place is empty, so callers have to test the
// result.
TNLCustomNode* TIsolierungGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return GetMF60Iso();
    case 1: return GetMF100Iso();
    default: return nullptr;
    }
}

void TIsolierungGrp::Setup()
{
    TCustomIsoGrp::Setup();
    // The type is not forced in this group: a linked definition keeps the type it holds, even if
    // that differs from the type of its place.
    IsoGrpCompletePlace(this, *m_mf60IsoLink, TIsolierungTyp::itMF60, false);
    IsoGrpCompletePlace(this, *m_mf100IsoLink, TIsolierungTyp::itMF100, false);
}

// Chooses by place and does not look at the type the definition itself holds. As Setup leaves that
// type alone in this group, the two can differ.
TIsoDef* TIsolierungGrp::GetIsoDef(TIsolierungTyp isolierungTyp) const
{
    switch (isolierungTyp) {
    case TIsolierungTyp::itMF60: return GetMF60Iso();
    case TIsolierungTyp::itMF100: return GetMF100Iso();
    default: return nullptr;
    }
}

TMFIsoDef* TIsolierungGrp::GetMF60Iso() const { return IsoGrpDef(m_mf60IsoLink.Get()); }
TMFIsoDef* TIsolierungGrp::GetMF100Iso() const { return IsoGrpDef(m_mf100IsoLink.Get()); }

TVierkantIsoGrp::TVierkantIsoGrp(TNLCustomNode* parent)
    : TIsolierungGrp(parent), m_puIso1Link(new TPUIsoVierkantDefLink(this)), m_puIso2Link(new TPUIsoVierkantDefLink(this))
{
}

TVierkantIsoGrp::~TVierkantIsoGrp() = default;

// The PU places follow the two mineral-fibre places of the base, which hold 0 and 1. Adding a
// place to the base means moving the indices here as well.
TNLCustomNode* TVierkantIsoGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 2: return GetPUIso1();
    case 3: return GetPUIso2();
    default: return TIsolierungGrp::GetItem(index);
    }
}

void TVierkantIsoGrp::Setup()
{
    // The base completes the mineral-fibre places first; this class adds only its own two.
    TIsolierungGrp::Setup();
    IsoGrpCompletePlace(this, *m_puIso1Link, TIsolierungTyp::itPU1, false);
    IsoGrpCompletePlace(this, *m_puIso2Link, TIsolierungTyp::itPU2, false);
}

TIsoDef* TVierkantIsoGrp::GetIsoDef(TIsolierungTyp isolierungTyp) const
{
    switch (isolierungTyp) {
    case TIsolierungTyp::itPU1: return GetPUIso1();
    case TIsolierungTyp::itPU2: return GetPUIso2();
    // The mineral-fibre types are answered by the base, which returns nullptr for a type it does
    // not know.
    default: return TIsolierungGrp::GetIsoDef(isolierungTyp);
    }
}

TPUIsoVierkantDef* TVierkantIsoGrp::GetPUIso1() const { return IsoGrpDef(m_puIso1Link.Get()); }
TPUIsoVierkantDef* TVierkantIsoGrp::GetPUIso2() const { return IsoGrpDef(m_puIso2Link.Get()); }

// Built like the square group, but its PU places take round definitions, whose thickness comes
// from the round middle part.
TRundIsoGrp::TRundIsoGrp(TNLCustomNode* parent)
    : TIsolierungGrp(parent), m_puIso1Link(new TPUIsoRundDefLink(this)), m_puIso2Link(new TPUIsoRundDefLink(this))
{
}

TRundIsoGrp::~TRundIsoGrp() = default;

// Same index layout as in the square group: mineral fibre at 0 and 1 from the base, PU at 2 and 3.
TNLCustomNode* TRundIsoGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 2: return GetPUIso1();
    case 3: return GetPUIso2();
    default: return TIsolierungGrp::GetItem(index);
    }
}

void TRundIsoGrp::Setup()
{
    TIsolierungGrp::Setup();
    // As in the square group the type is not forced, so a linked definition keeps its own.
    IsoGrpCompletePlace(this, *m_puIso1Link, TIsolierungTyp::itPU1, false);
    IsoGrpCompletePlace(this, *m_puIso2Link, TIsolierungTyp::itPU2, false);
}

TIsoDef* TRundIsoGrp::GetIsoDef(TIsolierungTyp isolierungTyp) const
{
    switch (isolierungTyp) {
    case TIsolierungTyp::itPU1: return GetPUIso1();
    case TIsolierungTyp::itPU2: return GetPUIso2();
    // Types other than the two PU ones go to the base, so itMF60 and itMF100 are found here too.
    default: return TIsolierungGrp::GetIsoDef(isolierungTyp);
    }
}

TPUIsoRundDef* TRundIsoGrp::GetPUIso1() const { return IsoGrpDef(m_puIso1Link.Get()); }
TPUIsoRundDef* TRundIsoGrp::GetPUIso2() const { return IsoGrpDef(m_puIso2Link.Get()); }

// Derives directly from the common base and so has no mineral-fibre places, only two square PU
// ones.
THYSKleinIsoGrp::THYSKleinIsoGrp(TNLCustomNode* parent)
    : TCustomIsoGrp(parent), m_puIso1Link(new TPUIsoVierkantDefLink(this)), m_puIso2Link(new TPUIsoVierkantDefLink(this))
{
}

THYSKleinIsoGrp::~THYSKleinIsoGrp() = default;

// PU 1 is index 0 here but index 2 in the square group, so an index must not be carried from one
// kind of group to another.
TNLCustomNode* THYSKleinIsoGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return GetPUIso1();
    case 1: return GetPUIso2();
    default: return nullptr;
    }
}

void THYSKleinIsoGrp::Setup()
{
    TCustomIsoGrp::Setup();
    // The type is forced: whatever a linked definition held, after Setup its type agrees with the
    // place GetIsoDef finds it by.
    IsoGrpCompletePlace(this, *m_puIso1Link, TIsolierungTyp::itPU1, true);
    IsoGrpCompletePlace(this, *m_puIso2Link, TIsolierungTyp::itPU2, true);
}

TIsoDef* THYSKleinIsoGrp::GetIsoDef(TIsolierungTyp isolierungTyp) const
{
    switch (isolierungTyp) {
    case TIsolierungTyp::itPU1: return GetPUIso1();
    case TIsolierungTyp::itPU2: return GetPUIso2();
    // There is no base to ask for mineral fibre here, so those types end in nullptr.
    default: return nullptr;
    }
}

TPUIsoVierkantDef* THYSKleinIsoGrp::GetPUIso1() const { return IsoGrpDef(m_puIso1Link.Get()); }
TPUIsoVierkantDef* THYSKleinIsoGrp::GetPUIso2() const { return IsoGrpDef(m_puIso2Link.Get()); }

// One place of each material: a square PU definition and a mineral-fibre one.
THYSVierkantIsoGrp::THYSVierkantIsoGrp(TNLCustomNode* parent)
    : TCustomIsoGrp(parent), m_puIsoLink(new TPUIsoVierkantDefLink(this)), m_mfIsoLink(new TMFIsoDefLink(this))
{
}

THYSVierkantIsoGrp::~THYSVierkantIsoGrp() = default;

TNLCustomNode* THYSVierkantIsoGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return GetPUIso();
    case 1: return GetMFIso();
    default: return nullptr;
    }
}

void THYSVierkantIsoGrp::Setup()
{
    TCustomIsoGrp::Setup();
    IsoGrpCompletePlace(this, *m_puIsoLink, TIsolierungTyp::itPU1, true);
    // Since the thickness follows from the type, forcing itMF100 makes this definition 100 mm
    // thick even if it was stored as itMF60.
    IsoGrpCompletePlace(this, *m_mfIsoLink, TIsolierungTyp::itMF100, true);
}

// Only itPU1 and itMF100 have a place. A request for itPU2 or itMF60 gives nullptr and is not
// mapped to the other definition of the same material.
TIsoDef* THYSVierkantIsoGrp::GetIsoDef(TIsolierungTyp isolierungTyp) const
{
    switch (isolierungTyp) {
    case TIsolierungTyp::itPU1: return GetPUIso();
    case TIsolierungTyp::itMF100: return GetMFIso();
    default: return nullptr;
    }
}

TPUIsoVierkantDef* THYSVierkantIsoGrp::GetPUIso() const { return IsoGrpDef(m_puIsoLink.Get()); }
TMFIsoDef* THYSVierkantIsoGrp::GetMFIso() const { return IsoGrpDef(m_mfIsoLink.Get()); }

// Holds mineral fibre only, in the same two thicknesses as TIsolierungGrp, but is not derived from
// it and forces the types in Setup.
THYSRundIsoGrp::THYSRundIsoGrp(TNLCustomNode* parent)
    : TCustomIsoGrp(parent), m_mf60IsoLink(new TMFIsoDefLink(this)), m_mf100IsoLink(new TMFIsoDefLink(this))
{
}

THYSRundIsoGrp::~THYSRundIsoGrp() = default;

TNLCustomNode* THYSRundIsoGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return GetMF60Iso();
    case 1: return GetMF100Iso();
    default: return nullptr;
    }
}

void THYSRundIsoGrp::Setup()
{
    TCustomIsoGrp::Setup();
    // Each place is completed and typed before the next is handled.
    IsoGrpCompletePlace(this, *m_mf60IsoLink, TIsolierungTyp::itMF60, true);
    // The two places hold the same class and differ only in type, so it is the forced type that
    // keeps them at 60 and 100 mm.
    IsoGrpCompletePlace(this, *m_mf100IsoLink, TIsolierungTyp::itMF100, true);
}

// Any PU type gives nullptr, as this group has no PU place.
TIsoDef* THYSRundIsoGrp::GetIsoDef(TIsolierungTyp isolierungTyp) const
{
    switch (isolierungTyp) {
    case TIsolierungTyp::itMF60: return GetMF60Iso();
    case TIsolierungTyp::itMF100: return GetMF100Iso();
    default: return nullptr;
    }
}

TMFIsoDef* THYSRundIsoGrp::GetMF60Iso() const { return IsoGrpDef(m_mf60IsoLink.Get()); }
TMFIsoDef* THYSRundIsoGrp::GetMF100Iso() const { return IsoGrpDef(m_mf100IsoLink.Get()); }

// --- registration ----------------------------------------------------------------------------

namespace {
using IsoProp = MemberBuilder<PropertyInfo>;

// Hands the builder back so that a caller can chain more attributes, as ArtikelKennung does with
// its format.
IsoProp IsoAllgemein(IsoProp p, int32_t sort, const char16_t* caption)
{
    return p.Attr<EditAttribute>(sort).Attr<CategoryAttribute>(u"Allgemein", 0).Attr<CaptionAttribute>(caption, u"");
}

// A definition place of a group: its caption in its category.
IsoProp IsoPlace(IsoProp p, const char16_t* caption, const char16_t* category, int32_t categorySort)
{
    // All places share one sort number; what varies is the category and its number, usually 100
    // for PU and 200 for mineral fibre.
    return p.Attr<EditAttribute>(100).Attr<CategoryAttribute>(category, categorySort).Attr<CaptionAttribute>(caption, u"");
}

// Common set-up for the sizes that belong to the group and not to one of its definitions: shown in
// mm under the mineral-fibre category, with a greater-than-zero condition at warning level.
IsoProp IsoFormParam(IsoProp p, const char16_t* caption)
{
    return p.Attr<EditAttribute>(200)
        .Attr<CategoryAttribute>(u"Mineralfaser", 200)
        .Attr<CaptionAttribute>(caption, u"")
        .Attr<FormatAttribute>(u"0.00 mm")
        .Attr<ConditionAttribute>(TNLCondition::GreaterZero, TNLConditionState::Warning);
}

// A template, because the two round groups that use it share no base with these accessors; each
// class passed in must have all four of them.
template<class C> void IsoAbflachung(ClassBuilder<C>& c)
{
    // The word template is required before Attr, since the type of the expression depends on C and
    // the angle bracket would otherwise be read as less-than.
    IsoFormParam(c.Property(u"AbflBreiteObUn", &C::GetAbflBreiteObUn, &C::SetAbflBreiteObUn), u"Abflachung Oben/Unten")
        .template Attr<DescriptionAttribute>(u"Breite der Abflachung");
    IsoFormParam(c.Property(u"AbflBreiteVoHi", &C::GetAbflBreiteVoHi, &C::SetAbflBreiteVoHi), u"Abflachung Vorne/Hinten")
        .template Attr<DescriptionAttribute>(u"Breite der Abflachung");
}

// Used by the two square groups, each of which keeps its own radius member.
template<class C> void IsoKantenRadius(ClassBuilder<C>& c)
{
    IsoFormParam(c.Property(u"MFKantenRadius", &C::GetMFKantenRadius, &C::SetMFKantenRadius), u"Kantenradius");
}
} // namespace

NL_REGISTER_CLASS(TIsoDef, "TDB40.Product.Def.Iso")
{
    using C = TIsoDef;
    // The strings name the stored fields and are independent of the C++ member names; changing a
    // string changes the stored format, renaming a member does not.
    c.Field(u"FEnabled", &C::m_enabled).IO();
    c.Field(u"FArtikel", &C::m_artikel).IO();
    c.Field(u"FEndbodenArtikel", &C::m_endbodenArtikel).IO();
    c.Field(u"FLfmArtikel", &C::m_lfmArtikel).IO();
    c.Field(u"FIsolierungTyp", &C::m_isolierungTyp).IO();
    c.Field(u"FArtikelKennung", &C::m_artikelKennung).IO();
    IsoAllgemein(c.Property(u"Enabled", &C::Enabled, &C::SetEnabled), 100, u"Aktiv");
    c.Property(u"Artikel", &C::Artikel)
        .Attr<EditAttribute>(180)
        .Attr<CategoryAttribute>(u"Artikel", 0)
        .Attr<CaptionAttribute>(u"Basis", u"");
    c.Property(u"EndbodenArtikel", &C::EndbodenArtikel)
        .Attr<EditAttribute>(180)
        .Attr<CategoryAttribute>(u"Artikel", 0)
        .Attr<CaptionAttribute>(u"Endboden", u"");
    c.Property(u"LfmArtikel", &C::LfmArtikel)
        .Attr<EditAttribute>(180)
        .Attr<CategoryAttribute>(u"Artikel", 0)
        .Attr<CaptionAttribute>(u"Lfm", u"");
    // Carries no edit, category or caption attribute, unlike its neighbours; in some groups Setup
    // overwrites the type anyway.
    c.Property(u"IsolierungTyp", &C::IsolierungTyp, &C::SetIsolierungTyp);
    IsoAllgemein(c.Property(u"ArtikelKennung", &C::ArtikelKennung, &C::SetArtikelKennung), 100, u"Artikel Nr. Kennung")
        .Attr<FormatAttribute>(u"00");
    c.Property(u"FormTyp", &C::FormTyp).Attr<ReadOnlyAttribute>();
    // Has no field entry above because the thickness is worked out by the derived classes, not
    // stored.
    c.Property(u"Dicke", &C::Dicke).Attr<EditAttribute>(150).Attr<CategoryAttribute>(u"Allgemein", 0).Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(TPUIsoDef, "TDB40.Product.Def.Iso")
{
    using C = TPUIsoDef;
    c.Field(u"FBand", &C::m_band).IO();
    c.Field(u"FPUAusf", &C::m_puAusf).IO();
    c.Field(u"FUserBez", &C::m_userBez).IO();
    // Read-only because the name is composed in GetName; the user changes it through UserBez
    // below.
    c.Property(u"Name", &C::GetName).Attr<ReadOnlyAttribute>();
    c.Property(u"Band", &C::Band).Attr<EditAttribute>(300).Attr<LinkFilterAttribute>(TypeOf<TWerkstoffTyp>());
    // Captions are given per enum value, so a new value of TPUIsoAusf needs its own line here and
    // a case in GetName.
    c.Property(u"PUAusf", &C::PUAusf, &C::SetPUAusf)
        .Attr<EditAttribute>(110)
        .Attr<EnumCaptionAttribute>(int32_t(TPUIsoAusf::puALUPU), u"ALU/PU", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TPUIsoAusf::puPUshade), u"PUshade", u"");
    c.Property(u"UserBez", &C::UserBez, &C::SetUserBez).Attr<EditAttribute>(120).Attr<CaptionAttribute>(u"Bezeichnung", u"");
}

NL_REGISTER_CLASS(TPUIsoVierkantDef, "TDB40.Product.Def.Iso")
{
    using C = TPUIsoVierkantDef;
    c.Field(u"FMitte", &C::m_mitte).IO();
    c.Field(u"FEnde", &C::m_ende).IO();
    // The property hands out the link, not the part behind it, so that another part can be chosen;
    // the thickness follows that choice.
    c.Property(u"Mitte", &C::Mitte).Attr<EditAttribute>(200).Attr<LinkFilterAttribute>(TypeOf<TWerkstoffTyp>());
    c.Property(u"Ende", &C::Ende).Attr<EditAttribute>(200).Attr<LinkFilterAttribute>(TypeOf<TWerkstoffTyp>());
}

NL_REGISTER_CLASS(TPUIsoRundDef, "TDB40.Product.Def.Iso")
{
    using C = TPUIsoRundDef;
    c.Field(u"FMitte", &C::m_mitte).IO();
    c.Field(u"FEnde", &C::m_ende).IO();
    c.Property(u"Mitte", &C::Mitte).Attr<EditAttribute>(200).Attr<LinkFilterAttribute>(TypeOf<TWerkstoffTyp>());
    c.Property(u"Ende", &C::Ende).Attr<EditAttribute>(200).Attr<LinkFilterAttribute>(TypeOf<TWerkstoffTyp>());
}

NL_REGISTER_CLASS(TMFIsoDef, "TDB40.Product.Def.Iso")
{
    using C = TMFIsoDef;
    c.Field(u"FHalbZuschnitt", &C::m_halbZuschnitt).IO();
    c.Field(u"FViertelZuschnitt", &C::m_viertelZuschnitt).IO();
    // The name has no setter and no field, since it comes from the thickness and thus from the
    // type.
    c.Property(u"Name", &C::GetName).Attr<ReadOnlyAttribute>();
    c.Property(u"HalbZuschnitt", &C::HalbZuschnitt, &C::SetHalbZuschnitt)
        .Attr<EditAttribute>(200)
        .Attr<CaptionAttribute>(u"Halbschalen Zuschnitt", u"");
    c.Property(u"ViertelZuschnitt", &C::ViertelZuschnitt, &C::SetViertelZuschnitt)
        .Attr<EditAttribute>(200)
        .Attr<CaptionAttribute>(u"Viertelschalen Zuschnitt", u"");
}

// The common base brings no fields or properties of its own into the registration.
NL_REGISTER_CLASS(TCustomIsoGrp, "TDB40.Product.Def.Iso") {}

NL_REGISTER_CLASS(TIsolierungGrp, "TDB40.Product.Def.Iso")
{
    using C = TIsolierungGrp;
    // The definitions belong to this group as their parent, so a copy needs its own. With a shared
    // definition, Setup of the copy would move it under the new group through ResetParent.
    c.Field(u"FMF60IsoLink", &C::m_mf60IsoLink).IO().Attr<DeepCopyAttribute>();
    c.Field(u"FMF100IsoLink", &C::m_mf100IsoLink).IO().Attr<DeepCopyAttribute>();
    // The field stores the link, while the property shows the definition behind it and is null as
    // long as the place is empty.
    IsoPlace(c.Property(u"MF60Iso", &C::GetMF60Iso), u"Mineralfaser 60 mm", u"Mineralfaser", 200);
    IsoPlace(c.Property(u"MF100Iso", &C::GetMF100Iso), u"Mineralfaser 100 mm", u"Mineralfaser", 200);
}

NL_REGISTER_CLASS(TVierkantIsoGrp, "TDB40.Product.Def.Iso")
{
    using C = TVierkantIsoGrp;
    // The mineral-fibre links are registered with the base class, so only the PU links appear
    // here.
    c.Field(u"FPUIso1Link", &C::m_puIso1Link).IO().Attr<DeepCopyAttribute>();
    c.Field(u"FPUIso2Link", &C::m_puIso2Link).IO().Attr<DeepCopyAttribute>();
    c.Field(u"FMFKantenRadius", &C::m_mfKantenRadius).IO();
    IsoPlace(c.Property(u"PUIso1", &C::GetPUIso1), u"PU 1", u"PU-Hartschaum", 100);
    IsoPlace(c.Property(u"PUIso2", &C::GetPUIso2), u"PU 2", u"PU-Hartschaum", 100);
    IsoKantenRadius(c);
}

NL_REGISTER_CLASS(TRundIsoGrp, "TDB40.Product.Def.Iso")
{
    using C = TRundIsoGrp;
    c.Field(u"FPUIso1Link", &C::m_puIso1Link).IO().Attr<DeepCopyAttribute>();
    c.Field(u"FPUIso2Link", &C::m_puIso2Link).IO().Attr<DeepCopyAttribute>();
    c.Field(u"FAbflBreiteObUn", &C::m_abflBreiteObUn).IO();
    c.Field(u"FAbflBreiteVoHi", &C::m_abflBreiteVoHi).IO();
    IsoPlace(c.Property(u"PUIso1", &C::GetPUIso1), u"PU 1", u"PU-Hartschaum", 100);
    IsoPlace(c.Property(u"PUIso2", &C::GetPUIso2), u"PU 2", u"PU-Hartschaum", 100);
    // Adds the two flattening widths, whose values are the fields registered just above.
    IsoAbflachung(c);
}

NL_REGISTER_CLASS(THYSKleinIsoGrp, "TDB40.Product.Def.Iso")
{
    using C = THYSKleinIsoGrp;
    // Registered again in full, as this group does not derive from the square group that uses the
    // same field names.
    c.Field(u"FPUIso1Link", &C::m_puIso1Link).IO().Attr<DeepCopyAttribute>();
    c.Field(u"FPUIso2Link", &C::m_puIso2Link).IO().Attr<DeepCopyAttribute>();
    IsoPlace(c.Property(u"PUIso1", &C::GetPUIso1), u"PU 1", u"PU-Hartschaum", 100);
    IsoPlace(c.Property(u"PUIso2", &C::GetPUIso2), u"PU 2", u"PU-Hartschaum", 100);
}

NL_REGISTER_CLASS(THYSVierkantIsoGrp, "TDB40.Product.Def.Iso")
{
    using C = THYSVierkantIsoGrp;
    c.Field(u"FPUIsoLink", &C::m_puIsoLink).IO().Attr<DeepCopyAttribute>();
    c.Field(u"FMFIsoLink", &C::m_mfIsoLink).IO().Attr<DeepCopyAttribute>();
    c.Field(u"FMFKantenRadius", &C::m_mfKantenRadius).IO();
    IsoPlace(c.Property(u"PUIso", &C::GetPUIso), u"PU", u"PU-Hartschaum", 100);
    // The caption can name 100 mm outright because Setup forces this place to itMF100.
    IsoPlace(c.Property(u"MFIso", &C::GetMFIso), u"Mineralfaser 100 mm", u"Mineralfaser", 200);
    IsoKantenRadius(c);
}

NL_REGISTER_CLASS(THYSRundIsoGrp, "TDB40.Product.Def.Iso")
{
    using C = THYSRundIsoGrp;
    c.Field(u"FMF60IsoLink", &C::m_mf60IsoLink).IO().Attr<DeepCopyAttribute>();
    // The alias makes the name FMFIsoLink stand for the 100 mm place, the same meaning it has as a
    // field of THYSVierkantIsoGrp. It must not be moved to the 60 mm link.
    c.Field(u"FMF100IsoLink", &C::m_mf100IsoLink).IO().Alias(u"FMFIsoLink").Attr<DeepCopyAttribute>();
    c.Field(u"FAbflBreiteObUn", &C::m_abflBreiteObUn).IO();
    c.Field(u"FAbflBreiteVoHi", &C::m_abflBreiteVoHi).IO();
    // The two mineral-fibre places are this group's first category.
    IsoPlace(c.Property(u"MF60Iso", &C::GetMF60Iso), u"Mineralfaser 60 mm", u"Mineralfaser", 100);
    IsoPlace(c.Property(u"MF100Iso", &C::GetMF100Iso), u"Mineralfaser 100 mm", u"Mineralfaser", 100);
    IsoAbflachung(c);
}

void RegisterTypesOfTDB40ProductDefIso()
{
    // Touches each type once and drops the result. A class added to this file needs a line here
    // next to its registration block.
    TypeOf<TIsoDef>();
    TypeOf<TPUIsoDef>();
    TypeOf<TPUIsoVierkantDef>();
    TypeOf<TPUIsoRundDef>();
    TypeOf<TMFIsoDef>();
    // The link types have no registration block above; they rest on the instantiations at the end
    // of the file.
    TypeOf<TPUIsoVierkantDefLink>();
    TypeOf<TPUIsoRundDefLink>();
    TypeOf<TMFIsoDefLink>();
    TypeOf<TSVIsoDef>();
    TypeOf<TSVMFIsoDef>();
    TypeOf<TCustomIsoGrp>();
    TypeOf<TIsolierungGrp>();
    TypeOf<TVierkantIsoGrp>();
    TypeOf<TRundIsoGrp>();
    TypeOf<THYSKleinIsoGrp>();
    TypeOf<THYSVierkantIsoGrp>();
    TypeOf<THYSRundIsoGrp>();
}

} // namespace tdb40

// These stand outside the namespace, hence the qualified names. A group with places for a new
// definition class needs a link instantiation for that class here.
NL_INSTANTIATE_LINK(tdb40::TPUIsoVierkantDef)
NL_INSTANTIATE_LINK(tdb40::TPUIsoRundDef)
NL_INSTANTIATE_LINK(tdb40::TMFIsoDef)
NL_INSTANTIATE_LINK(tdb40::TIsoDef)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TIsoDef)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TMFIsoDef)
