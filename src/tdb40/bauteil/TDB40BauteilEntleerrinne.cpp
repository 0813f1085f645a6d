/*
 * Generates three article components from one macro, so that they differ only in class name, title
 * and registration unit. Each creates an article definition in its constructor, offers it as a
 * read-only property and deletes it in its destructor. The link lists are registered with empty
 * bodies, as they add nothing to store. A further article needs an entry in both macro tables, a
 * list class, the registration calls and the template instantiations.
 */
#include "tdb40/bauteil/TDB40BauteilEntleerrinne.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkRtti.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

// std::exchange clears m_artikel before the delete runs, so code reached from the article's
// destructor finds null in Artikel() and not a dying object. The delete stands in the destructor
// body and so runs while the TTDBBauteil base is still intact. The property has a getter only: the
// definition's contents can be edited, but the definition itself cannot be swapped.
#define KP7_ARTIKEL_BAUTEIL(NAME, TITLE, UNIT)                                                    \
    NAME::NAME(TNLCustomNode* parent) : TTDBBauteil(parent), m_artikel(new TArtikelDef(this)) {}  \
    NAME::~NAME() { delete std::exchange(m_artikel, nullptr); }                                   \
    QString NAME::GetTypTitle() { return QString::fromUtf16(TITLE); }                             \
    NL_REGISTER_CLASS(NAME, UNIT)                                                                 \
    {                                                                                             \
        c.Field(u"FArtikel", &NAME::m_artikel).IO();                                              \
        c.Property(u"Artikel", &NAME::Artikel)                                                    \
            .Attr<EditAttribute>(100)                                                             \
            .Attr<CategoryAttribute>(u"Artikel", 0)                                               \
            .Attr<CaptionAttribute>(u"Artikel", u"");                                             \
    }
KP7_ARTIKEL_BAUTEIL(TBauEntleerrinne, u"Entleerrinne", "TDB40.Bauteil.Entleerrinne")
KP7_ARTIKEL_BAUTEIL(TBauHalterungEntlRinne, u"Halterung für Entleerrinne", "TDB40.Bauteil.Entleerrinne")
KP7_ARTIKEL_BAUTEIL(TBauBezeichnungsschild, u"Bezeichnungsschild", "TDB40.Bauteil.Bezeichnungsschild")
#undef KP7_ARTIKEL_BAUTEIL

NL_REGISTER_CLASS(TBauEntleerrinneLinkList, "TDB40.Bauteil.Entleerrinne") {}
NL_REGISTER_CLASS(TBauHalterungEntlRinneLinkList, "TDB40.Bauteil.Entleerrinne") {}
NL_REGISTER_CLASS(TBauBezeichnungsschildLinkList, "TDB40.Bauteil.Bezeichnungsschild") {}

void RegisterTypesOfTDB40BauteilEntleerrinne()
{
    TypeOf<TBauEntleerrinne>();
    TypeOf<TBauHalterungEntlRinne>();
    TypeOf<TBauBezeichnungsschild>();
    TypeOf<TBauEntleerrinneLink>();
    TypeOf<TBauHalterungEntlRinneLink>();
    TypeOf<TBauEntleerrinneLinkList>();
    TypeOf<TBauHalterungEntlRinneLinkList>();
    // The name plate appears with its class and its list only, as the header declares no link
    // alias for it.
    TypeOf<TBauBezeichnungsschildLinkList>();
}

} // namespace tdb40

// These stand outside the namespace and therefore spell out tdb40:: in full.
NL_INSTANTIATE_LINK(tdb40::TBauEntleerrinne)
NL_INSTANTIATE_LINK(tdb40::TBauHalterungEntlRinne)
#define KP7_ARTIKEL_LIST_LAYERS(ITEM)                                                             \
    NL_INSTANTIATE_LINK_LIST(ITEM)                                                                \
    NL_INSTANTIATE_LINK_LIST_NODE(ITEM)                                                           \
    NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, ITEM)
KP7_ARTIKEL_LIST_LAYERS(tdb40::TBauEntleerrinne)
KP7_ARTIKEL_LIST_LAYERS(tdb40::TBauHalterungEntlRinne)
KP7_ARTIKEL_LIST_LAYERS(tdb40::TBauBezeichnungsschild)
#undef KP7_ARTIKEL_LIST_LAYERS
