/*
 * Gives the manifold executions their behaviour and describes them to nlib's runtime type
 * information. The base class holds the tie-rod data; the five kinds differ here in the chamber
 * list their CreateNode makes, and the two round-tube kinds add a tube type. A request for a child
 * node reaches the kind first and falls through to the inherited factory when it is not for the
 * chamber-list base. The registration blocks attach names, captions and formats to fields and
 * properties, and the instantiations at the end emit the link templates for these classes.
 */
#include "tdb40/productdef/TDB40ProductDefVerteilerAusf.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"
#include "tdb40/productdef/TDB40ProductDefKammerList.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// The link starts out null and is filled in the body, where the new TBauZugankerLink receives this
// execution as its constructor argument. From then on ZugankerLink() returns that object, as this
// class has no other place that resets it.
TVerteilerAusf::TVerteilerAusf(TNLCustomNode* parent) : TCustomAusf(parent), m_zugankerLink(nullptr)
{
    SetName(u"neue Ausführung"_s);
    m_zugankerLink.Reset(new TBauZugankerLink(this));
}

TVerteilerAusf::~TVerteilerAusf() = default;

// Takes the larger of the two pressures. With 6 from PruefDruck() and 10 with tie rods the result
// is 10; with the tie-rod value still at its initial 0, the 6 is returned.
double TVerteilerAusf::GetMaxPruefDruck() const
{
    return PruefDruck() > m_pruefdruckZA ? PruefDruck() : m_pruefdruckZA;
}

namespace {
// The kind's own chamber list for the request of the chamber-list base; nullptr otherwise.
template<class List> TNLCustomNode* VerteilerAusfKammerList(TNLCustomNode* ausf, const TypeInfo& cls)
{
    // Compares the addresses of the type descriptions, so the request has to name exactly
    // TKammerListDefLinkGrp. Asking for a concrete list such as TKammerListDefLinkGrpDK gives
    // nullptr here and goes on to the inherited factory.
    return &cls == &TypeOf<TKammerListDefLinkGrp>() ? new List(ausf) : nullptr;
}
} // namespace

// Defines CreateNode for one kind. The fallback call is qualified with TVerteilerAusf, which
// bypasses virtual dispatch; an unqualified call would enter the same override again without end.
#define TDB40_VERTEILER_AUSF_FACTORY(Class, List)                                                \
    TNLCustomNode* Class::CreateNode(const TypeInfo& cls)                                        \
    {                                                                                            \
        if (TNLCustomNode* list = VerteilerAusfKammerList<List>(this, cls))                      \
            return list;                                                                         \
        return TVerteilerAusf::CreateNode(cls);                                                  \
    }
// Pairs each kind with its list. A TTypQAusf asked for TKammerListDefLinkGrp, for example, returns
// a new TKammerListDefLinkGrpVU2 constructed with that execution.
TDB40_VERTEILER_AUSF_FACTORY(TEinkammerAusf, TKammerListDefLinkGrpVU1)
TDB40_VERTEILER_AUSF_FACTORY(TDoppelkammerAusf, TKammerListDefLinkGrpDK)
TDB40_VERTEILER_AUSF_FACTORY(TTypQAusf, TKammerListDefLinkGrpVU2)
TDB40_VERTEILER_AUSF_FACTORY(TRundrohrAusf, TKammerListDefLinkGrpR1)
TDB40_VERTEILER_AUSF_FACTORY(TRundrohrQAusf, TKammerListDefLinkGrpR2)
#undef TDB40_VERTEILER_AUSF_FACTORY

QString TEinkammerAusfLinkList::GetName() { return u"Ausführungen"_s; }
// The list classes derive from different instantiations of TNLLinkListNode, so each needs its own
// override, and a change of the caption has to be made in all five.
QString TDoppelkammerAusfLinkList::GetName() { return u"Ausführungen"_s; }
QString TTypQAusfLinkList::GetName() { return u"Ausführungen"_s; }
QString TRundrohrAusfLinkList::GetName() { return u"Ausführungen"_s; }
QString TRundrohrQAusfLinkList::GetName() { return u"Ausführungen"_s; }

// --- registration ----------------------------------------------------------------------------

namespace {
using VerteilerAusfProp = MemberBuilder<PropertyInfo>;

// Adds the attributes shared by the properties below and returns the builder, so that a caller can
// chain further ones such as a format. An empty short caption is allowed.
VerteilerAusfProp VerteilerAusfAllgemein(VerteilerAusfProp p, int32_t sort, const char16_t* caption,
                                         const char16_t* shortCaption)
{
    return p.Attr<EditAttribute>(sort).Attr<CategoryAttribute>(u"Allgemein", 0).Attr<CaptionAttribute>(caption, shortCaption);
}

// Shared by both round-tube kinds so that their tube types read the same. Captions are keyed by
// the member's integer value, not by their order here, and rtNone gets an empty one. The sort
// value 75 lies between the name's 50 and the 300 of the tie-rod properties.
VerteilerAusfProp VerteilerAusfRohrTyp(VerteilerAusfProp p)
{
    return VerteilerAusfAllgemein(p, 75, u"Rohrtyp", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TRohrTyp::rtNone), u"", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TRohrTyp::rtGeschNormalwSiederohr), u"geschweißtes Siederohr\r\nEN 10 217-1",
                                    u"")
        .Attr<EnumCaptionAttribute>(int32_t(TRohrTyp::rtNahtlNormalwSiederohr), u"nahtloses Siederohr\r\nEN 10 216-1", u"")
        .Attr<EnumCaptionAttribute>(int32_t(TRohrTyp::rtNahtlNormalwKesselrohr), u"nahtloses Kesselrohr\r\nEN 10 216-2",
                                    u"")
        .Attr<EnumCaptionAttribute>(int32_t(TRohrTyp::rtNahtlStarkwKesselrohr),
                                    u"nahtloses starkwandiges Kesselrohr\r\nEN 10 216-2", u"");
}
} // namespace

NL_REGISTER_CLASS(TVerteilerAusf, "TDB40.Product.Def.Verteiler.Ausf")
{
    using C = TVerteilerAusf;
    // Fields are bound to the members directly, whereas the properties below go through getters
    // and setters. The registered names are separate strings, so renaming a C++ member does not
    // change them.
    c.Field(u"FPruefdruckZA", &C::m_pruefdruckZA).IO();
    c.Field(u"FZugankerAbstand", &C::m_zugankerAbstand).IO();
    c.Field(u"FZugankerLink", &C::m_zugankerLink).IO();
    // Has no field of its own in this class: Bezeichnung and SetBezeichnung pass through to
    // GetName and SetName.
    VerteilerAusfAllgemein(c.Property(u"Name", &C::Bezeichnung, &C::SetBezeichnung), 50, u"Bezeichnung", u"");
    VerteilerAusfAllgemein(c.Property(u"PruefdruckZA", &C::PruefdruckZA, &C::SetPruefdruckZA), 300,
                           u"Prüfdruck mit Zuganker", u"P ZA")
        .Attr<FormatAttribute>(u"0.00 bar");
    VerteilerAusfAllgemein(c.Property(u"ZugankerAbstand", &C::ZugankerAbstand, &C::SetZugankerAbstand), 300,
                           u"Zuganker Abstand", u"ZA Abst.")
        .Attr<FormatAttribute>(u"0. mm");
    // Only tie rods of the execution's own material are offered.
    VerteilerAusfAllgemein(c.Property(u"ZugankerLink", &C::ZugankerLink), 300, u"Zuganker", u"ZA")
        .Attr<LinkFilterAttribute>(TypeOf<TWerkstoffTyp>());
}

NL_REGISTER_CLASS(TEinkammerAusf, "TDB40.Product.Def.Verteiler.Ausf") { c.Attr<DeepCopyAttribute>(); }
NL_REGISTER_CLASS(TDoppelkammerAusf, "TDB40.Product.Def.Verteiler.Ausf") {}
NL_REGISTER_CLASS(TTypQAusf, "TDB40.Product.Def.Verteiler.Ausf") {}
// The tube type is declared separately in TRundrohrAusf and TRundrohrQAusf, which are siblings, so
// a change to its registration belongs in both blocks.
NL_REGISTER_CLASS(TRundrohrAusf, "TDB40.Product.Def.Verteiler.Ausf")
{
    using C = TRundrohrAusf;
    c.Field(u"FRohrTyp", &C::m_rohrTyp).IO();
    VerteilerAusfRohrTyp(c.Property(u"RohrTyp", &C::RohrTyp, &C::SetRohrTyp));
}

NL_REGISTER_CLASS(TRundrohrQAusf, "TDB40.Product.Def.Verteiler.Ausf")
{
    using C = TRundrohrQAusf;
    c.Field(u"FRohrTyp", &C::m_rohrTyp).IO();
    VerteilerAusfRohrTyp(c.Property(u"RohrTyp", &C::RohrTyp, &C::SetRohrTyp));
}

NL_REGISTER_CLASS(TEinkammerAusfLinkList, "TDB40.Product.Def.Verteiler.Ausf") {}
NL_REGISTER_CLASS(TDoppelkammerAusfLinkList, "TDB40.Product.Def.Verteiler.Ausf") {}
NL_REGISTER_CLASS(TTypQAusfLinkList, "TDB40.Product.Def.Verteiler.Ausf") {}
NL_REGISTER_CLASS(TRundrohrAusfLinkList, "TDB40.Product.Def.Verteiler.Ausf") {}
NL_REGISTER_CLASS(TRundrohrQAusfLinkList, "TDB40.Product.Def.Verteiler.Ausf") {}

// The results of TypeOf are discarded; the calls matter only for what asking for a type
// description sets off. A new kind needs a line here for itself and one for its list.
void RegisterTypesOfTDB40ProductDefVerteilerAusf()
{
    TypeOf<TVerteilerAusf>();
    TypeOf<TEinkammerAusf>();
    TypeOf<TDoppelkammerAusf>();
    TypeOf<TTypQAusf>();
    TypeOf<TRundrohrAusf>();
    TypeOf<TRundrohrQAusf>();
    TypeOf<TEinkammerAusfLinkList>();
    TypeOf<TDoppelkammerAusfLinkList>();
    TypeOf<TTypQAusfLinkList>();
    TypeOf<TRundrohrAusfLinkList>();
    TypeOf<TRundrohrQAusfLinkList>();
    TypeOf<TSVVerteilerAusf>();
}

} // namespace tdb40

// Instantiates the link, the link list and the list node for one kind. The base class below gets
// only the link and the link super value, since the header declares no list of plain
// TVerteilerAusf items. The item names are qualified because this stands outside namespace tdb40.
#define TDB40_VERTEILER_AUSF_INSTANCES(Item)                                                     \
    NL_INSTANTIATE_LINK(Item)                                                                    \
    NL_INSTANTIATE_LINK_LIST(Item)                                                               \
    NL_INSTANTIATE_LINK_LIST_NODE(Item)
TDB40_VERTEILER_AUSF_INSTANCES(tdb40::TEinkammerAusf)
TDB40_VERTEILER_AUSF_INSTANCES(tdb40::TDoppelkammerAusf)
TDB40_VERTEILER_AUSF_INSTANCES(tdb40::TTypQAusf)
TDB40_VERTEILER_AUSF_INSTANCES(tdb40::TRundrohrAusf)
TDB40_VERTEILER_AUSF_INSTANCES(tdb40::TRundrohrQAusf)
NL_INSTANTIATE_LINK(tdb40::TVerteilerAusf)
NL_INSTANTIATE_LINK_SUPER_VALUE(tdb40::TVerteilerAusf)
