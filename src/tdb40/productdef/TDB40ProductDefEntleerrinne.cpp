/*
 * Creates the two owned links of a drain-trough definition, one to the trough and one to its
 * holder, and registers the definition and its link list for streaming and the inspector.
 */
#include "tdb40/productdef/TDB40ProductDefEntleerrinne.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"

#include <utility>

using namespace nlib;

namespace tdb40 {

TVerEntleerrinneDef::TVerEntleerrinneDef(TNLCustomNode* parent)
    : TCustomWSNode(parent), m_entleerrinneLink(nullptr), m_halterungEntlRinneLink(nullptr)
{
    // Each link gets this definition as its parent node, while the TNLOwned member is what deletes
    // it.
    m_entleerrinneLink.Reset(new TBauEntleerrinneLink(this));
    m_halterungEntlRinneLink.Reset(new TBauHalterungEntlRinneLink(this));
}

// No explicit deletes are needed: the TNLOwned members release the links, the holder's first, as
// members are destroyed in reverse order of declaration.
TVerEntleerrinneDef::~TVerEntleerrinneDef() = default;

NL_REGISTER_CLASS(TVerEntleerrinneDef, "TDB40.Product.Def.Verteiler.Entleerrinne")
{
    using C = TVerEntleerrinneDef;
    c.Field(u"FEntleerrinneLink", &C::m_entleerrinneLink).IO();
    c.Field(u"FHalterungEntlRinneLink", &C::m_halterungEntlRinneLink).IO();
    // Reads and writes the node's own name through GetName and SetName, so no field is registered
    // for it here.
    c.Property(u"Name", &C::Bezeichnung, &C::SetBezeichnung)
        .Attr<EditAttribute>(100)
        .Attr<CaptionAttribute>(u"Bezeichnung", u"");
    c.Property(u"EntleerrinneLink", &C::EntleerrinneLink)
        .Attr<EditAttribute>(100)
        .Attr<CaptionAttribute>(u"Entleerrinne", u"");
    c.Property(u"HalterungEntlRinneLink", &C::HalterungEntlRinneLink)
        .Attr<EditAttribute>(100)
        .Attr<CaptionAttribute>(u"Halterung", u"");
}

NL_REGISTER_CLASS(TVerEntleerrinneDefLinkList, "TDB40.Product.Def.Verteiler.Entleerrinne")
{
    c.Attr<DeepCopyAttribute>();
}

void RegisterTypesOfTDB40ProductDefEntleerrinne()
{
    TypeOf<TVerEntleerrinneDef>();
    TypeOf<TVerEntleerrinneDefLinkList>();
}

} // namespace tdb40

NL_INSTANTIATE_LINK(tdb40::TVerEntleerrinneDef)
NL_INSTANTIATE_LINK_LIST(tdb40::TVerEntleerrinneDef)
NL_INSTANTIATE_LINK_LIST_NODE(tdb40::TVerEntleerrinneDef)
