/*
 * Builds, releases, indexes and imports the three lists of distributor body bars and registers
 * their types. The constructor creates the lists with the group as parent, and the destructor
 * frees them again. GetItem offers them by position, while TDB30Import fills them from fixed
 * catalogue paths. The registration blocks describe the classes, and
 * RegisterTypesOfTDB40BauteilVerteilerkoerper touches each described type.
 */
#include "tdb40/bauteil/TDB40BauteilVerteilerkoerper.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLLinkRtti.h"
#include "tdb40/bauteil/TDB40BauteilAttr.h"
#include "tdb40/grunddaten/TDB40WerkstoffRtti.h"

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

using detail::Free;

// The lists exist from construction on, so the accessors return real, possibly empty, lists even
// before an import.
TBauVerteilerkoerperGrp::TBauVerteilerkoerperGrp(TNLCustomNode* parent)
    : TCustomWSGrp(parent), m_einkammerStutzenStangeList(new TBauEinkammerStutzenStangeLinkList(this)),
      m_doppelkammerStangeList(new TBauDoppelkammerStangeLinkList(this)),
      m_doppelkammerStutzenStangeList(new TBauDoppelkammerStutzenStangeLinkList(this))
{
}

TBauVerteilerkoerperGrp::~TBauVerteilerkoerperGrp()
{
    // Counterpart of the three allocations in the constructor; a list added there needs its line
    // here.
    Free(m_einkammerStutzenStangeList);
    Free(m_doppelkammerStangeList);
    Free(m_doppelkammerStutzenStangeList);
}

TNLCustomNode* TBauVerteilerkoerperGrp::GetItem(int32_t index) const
{
    // The positions follow the member order and must cover 0 to GetCount() - 1, that is 0 to 2.
    // Anything else, negative values included, gives nullptr.
    switch (index) {
    case 0: return m_einkammerStutzenStangeList;
    case 1: return m_doppelkammerStangeList;
    case 2: return m_doppelkammerStutzenStangeList;
    default: return nullptr;
    }
}

void TBauVerteilerkoerperGrp::TDB30Import(TTDB30ImportHandler& AImportHandler)
{
    // The path has to match the old catalogue's folder names exactly; it is written out here and
    // not derived from the list's GetName, whose wording differs.
    AImportHandler.Import(m_einkammerStutzenStangeList, u"\\Bauteile\\Stahl\\Verteilerkörper\\Einkammer Stutzen Stange"_s);
    AImportHandler.Import(m_doppelkammerStangeList, u"\\Bauteile\\Stahl\\Verteilerkörper\\Doppelkammer Stange"_s);
    AImportHandler.Import(m_doppelkammerStutzenStangeList,
                          u"\\Bauteile\\Stahl\\Verteilerkörper\\Doppelkammer Stutzen Stange"_s);
}

NL_REGISTER_CLASS(TBauEinkammerStutzenStange, "TDB40.Bauteil.Verteilerkoerper.EinkammerStutzenStange") {}
NL_REGISTER_CLASS(TBauDoppelkammerStange, "TDB40.Bauteil.Verteilerkoerper.DoppelkammerStange") {}
NL_REGISTER_CLASS(TBauDoppelkammerStutzenStange, "TDB40.Bauteil.Verteilerkoerper.DoppelkammerStutzenStange") {}
// A list is registered under the same string as its article class, here and for the other two
// kinds.
NL_REGISTER_CLASS(TBauEinkammerStutzenStangeLinkList, "TDB40.Bauteil.Verteilerkoerper.EinkammerStutzenStange") {}
NL_REGISTER_CLASS(TBauDoppelkammerStangeLinkList, "TDB40.Bauteil.Verteilerkoerper.DoppelkammerStange") {}
NL_REGISTER_CLASS(TBauDoppelkammerStutzenStangeLinkList, "TDB40.Bauteil.Verteilerkoerper.DoppelkammerStutzenStange") {}

NL_REGISTER_CLASS(TBauVerteilerkoerperGrp, "TDB40.Bauteil.VerteilerkoerperGrp")
{
    using C = TBauVerteilerkoerperGrp;
    // The fields marked IO carry the lists under their F names; the properties below have a getter
    // only, so the lists can be reached but not replaced through them.
    c.Field(u"FEinkammerStutzenStangeList", &C::m_einkammerStutzenStangeList).IO();
    c.Field(u"FDoppelkammerStangeList", &C::m_doppelkammerStangeList).IO();
    c.Field(u"FDoppelkammerStutzenStangeList", &C::m_doppelkammerStutzenStangeList).IO();
    c.Property(u"EinkammerStutzenStangeList", &C::EinkammerStutzenStangeList);
    c.Property(u"DoppelkammerStangeList", &C::DoppelkammerStangeList);
    c.Property(u"DoppelkammerStutzenStangeList", &C::DoppelkammerStutzenStangeList);
}

void RegisterTypesOfTDB40BauteilVerteilerkoerper()
{
    // Articles come first, then their lists, then the group that holds the lists. A new type needs
    // its line here as well as its registration block.
    TypeOf<TBauEinkammerStutzenStange>();
    TypeOf<TBauDoppelkammerStange>();
    TypeOf<TBauDoppelkammerStutzenStange>();
    TypeOf<TBauEinkammerStutzenStangeLinkList>();
    TypeOf<TBauDoppelkammerStangeLinkList>();
    TypeOf<TBauDoppelkammerStutzenStangeLinkList>();
    TypeOf<TBauVerteilerkoerperGrp>();
}

} // namespace tdb40

// Bundles the template instantiations that one article type needs for its list.
#define KP7_STANGE_LIST_LAYERS(ITEM)                                                              \
    NL_INSTANTIATE_LINK_LIST(ITEM)                                                                \
    NL_INSTANTIATE_LINK_LIST_NODE(ITEM)                                                           \
    NL_INSTANTIATE_TEMPLATE_CLASS(::tdb40::TCustomWSLinkList, ITEM)
// Used outside the namespace, hence the qualified item names.
KP7_STANGE_LIST_LAYERS(tdb40::TBauEinkammerStutzenStange)
KP7_STANGE_LIST_LAYERS(tdb40::TBauDoppelkammerStange)
KP7_STANGE_LIST_LAYERS(tdb40::TBauDoppelkammerStutzenStange)
#undef KP7_STANGE_LIST_LAYERS
