/*
 * Holds a table of the further components that come along with a component, and walks it for a
 * given one. The table refers to entries; each entry links to one component and contains its
 * additions, and each addition links to the component to add and carries a factor and a summand.
 * IterateZugabe picks the entries by link ID and passes their additions to a callback. Applying
 * factor and summand to a number of uses is left to the code behind that callback.
 */
#include "tdb40/bauteil/TDB40BauteilZugabe.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "nlib/core/TNLListNodeRtti.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

namespace {
// Shared by additions and entries so that both are labelled alike; the null test covers a link
// that yields no component.
QString ZugabeLinkName(TTDBBauteil* bauteil) { return bauteil ? u"-> "_s + bauteil->GetName() : u"---"_s; }
} // namespace

TTDBBZZugabe::TTDBBZZugabe(TNLCustomNode* parent) : TNLNode(parent), m_bauteilLink(new TTDBBauteilLink(this)) {}

TTDBBZZugabe::~TTDBBZZugabe() = default;

QString TTDBBZZugabe::GetName() { return ZugabeLinkName(Bauteil()); }

TTDBBauteil* TTDBBZZugabe::Bauteil() const { return m_bauteilLink->TypedObject(); }

TTDBBZBauteil::TTDBBZBauteil(TNLCustomNode* parent)
    : TNLListNode<TTDBBZZugabe>(parent), m_bauteilLink(new TTDBBauteilLink(this))
{
}

TTDBBZBauteil::~TTDBBZBauteil() = default;

QString TTDBBZBauteil::GetName() { return ZugabeLinkName(Bauteil()); }

TTDBBauteil* TTDBBZBauteil::Bauteil() const { return m_bauteilLink->TypedObject(); }

void TTDBBauteilZugabe::IterateZugabe(TTDBBauteil* ABauteil, const TTDBBZZugabeMethod& AZugabeMethod) const
{
    if (!ABauteil)
        return;
    const int64_t id = ABauteil->LinkID();
    // The walk goes on after a match, so several entries for one component all count. With entries
    // for the IDs 7, 9 and 7 holding 2, 1 and 3 additions, a search for 7 makes five calls: two
    // from the first entry, then three from the last.
    for (int32_t i = 0; i < GetCount(); ++i) {
        TTDBBZBauteil* entry = GetListItem(i);
        // The null test has to come first because the comparison dereferences the entry.
        if (!entry || entry->BauteilLink()->ID() != id)
            continue;
        for (int32_t j = 0; j < entry->GetCount(); ++j)
            AZugabeMethod(entry->GetListItem(j));
    }
}

NL_REGISTER_CLASS(TTDBBZZugabe, "TDB40.BauteilZugabe")
{
    using C = TTDBBZZugabe;
    c.Field(u"FBauteilLink", &C::m_bauteilLink).IO();
    c.Field(u"FFactor", &C::m_factor).IO();
    c.Field(u"FSummand", &C::m_summand).IO();
    c.Property(u"BauteilLink", &C::BauteilLink)
        .Attr<EditAttribute>(0)
        .Attr<CaptionAttribute>(u"Bauteil", u"")
        .Attr<LinkFilterAttribute>(&TypeOf<TTDBBauteil>(), 102);
    // Derived from the link on each call and therefore read-only; another component is chosen
    // through BauteilLink.
    c.Property(u"Bauteil", &C::Bauteil).Attr<ReadOnlyAttribute>();
    c.Property(u"Factor", &C::Factor, &C::SetFactor).Attr<EditAttribute>(0).Attr<CaptionAttribute>(u"Faktor (*)", u"");
    c.Property(u"Summand", &C::Summand, &C::SetSummand)
        .Attr<EditAttribute>(0)
        .Attr<CaptionAttribute>(u"Summand (+)", u"");
}

NL_REGISTER_CLASS(TTDBBZBauteil, "TDB40.BauteilZugabe")
{
    using C = TTDBBZBauteil;
    c.Field(u"FBauteilLink", &C::m_bauteilLink).IO();
    c.Property(u"BauteilLink", &C::BauteilLink)
        .Attr<EditAttribute>(0)
        .Attr<CaptionAttribute>(u"Bauteil", u"")
        .Attr<LinkFilterAttribute>(&TypeOf<TTDBBauteil>(), 102);
    c.Property(u"Bauteil", &C::Bauteil).Attr<ReadOnlyAttribute>();
}

NL_REGISTER_CLASS(TTDBBauteilZugabe, "TDB40.BauteilZugabe") {}

void RegisterTypesOfTDB40BauteilZugabe()
{
    TypeOf<TTDBBZZugabe>();
    TypeOf<TTDBBZBauteil>();
    TypeOf<TTDBBauteilZugabe>();
}

} // namespace tdb40

// These cover the base classes used above: the list node of additions under TTDBBZBauteil and the
// link list node of entries under TTDBBauteilZugabe.
NL_INSTANTIATE_LIST_NODE(tdb40::TTDBBZZugabe)
NL_INSTANTIATE_LINK_LIST(tdb40::TTDBBZBauteil)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TTDBBZBauteil)
