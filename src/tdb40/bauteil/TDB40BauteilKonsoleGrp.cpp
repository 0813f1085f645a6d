/*
 * Builds the console group of the catalogue and gives access to its lists in two ways: by index
 * through GetItem, and by name through the registered fields and properties. The group owns the
 * lists from construction on and hands out plain pointers to them.
 */
#include "tdb40/bauteil/TDB40BauteilKonsoleGrp.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"

#include <utility>

using namespace nlib;

namespace tdb40 {

TBauKonsoleGrp::TBauKonsoleGrp(TNLCustomNode* parent)
    : TCustomWSGrp(parent), m_konsoleSchuhList(new TBauKonsoleSchuhLinkList(this)),
      m_konsoleTopfList(new TBauKonsoleTopfLinkList(this)), m_hysStehkonsoleList(new TBauHYSStehkonsoleLinkList(this)),
      m_aufnahmeRundrohrList(new TBauAufnahmeRundrohrLinkList(this)),
      m_standKonsoleList(new TBauStandKonsoleLinkList(this)), m_wandKonsoleList(new TBauWandKonsoleLinkList(this)),
      m_wandbefestigungList(new TBauWandbefestigungLinkList(this))
{
}

TBauKonsoleGrp::~TBauKonsoleGrp() = default;

// The order is fixed and has to agree with GetCount, which returns 7: index 2 is the separator
// console list, while -1 or 7 gives nullptr. A further list needs a case here and a higher count,
// or a walk up to GetCount misses it.
TNLCustomNode* TBauKonsoleGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_konsoleSchuhList;
    case 1: return m_konsoleTopfList;
    case 2: return m_hysStehkonsoleList;
    case 3: return m_aufnahmeRundrohrList;
    case 4: return m_standKonsoleList;
    case 5: return m_wandKonsoleList;
    case 6: return m_wandbefestigungList;
    default: return nullptr;
    }
}

NL_REGISTER_CLASS(TBauKonsoleGrp, "TDB40.Bauteil.KonsoleGrp")
{
    using C = TBauKonsoleGrp;
    c.Field(u"FKonsoleSchuhList", &C::m_konsoleSchuhList).IO();
    c.Field(u"FKonsoleTopfList", &C::m_konsoleTopfList).IO();
    c.Field(u"FHYSStehkonsoleList", &C::m_hysStehkonsoleList).IO();
    c.Field(u"FAufnahmeRundrohrList", &C::m_aufnahmeRundrohrList).IO();
    c.Field(u"FStandKonsoleList", &C::m_standKonsoleList).IO();
    c.Field(u"FWandKonsoleList", &C::m_wandKonsoleList).IO();
    c.Field(u"FWandbefestigungList", &C::m_wandbefestigungList).IO();
    // Read-only refers to the list object, which has no setter.
    c.Property(u"KonsoleSchuhList", &C::KonsoleSchuhList).Attr<ReadOnlyAttribute>();
    c.Property(u"KonsoleTopfList", &C::KonsoleTopfList).Attr<ReadOnlyAttribute>();
    c.Property(u"HYSStehkonsoleList", &C::HYSStehkonsoleList).Attr<ReadOnlyAttribute>();
    c.Property(u"AufnahmeRundrohrList", &C::AufnahmeRundrohrList).Attr<ReadOnlyAttribute>();
    c.Property(u"StandKonsoleList", &C::StandKonsoleList).Attr<ReadOnlyAttribute>();
    c.Property(u"WandKonsoleList", &C::WandKonsoleList).Attr<ReadOnlyAttribute>();
}

// Requests the group's type alone; four of its list types are requested by
// RegisterTypesOfTDB40BauteilKonsoleArt.
void RegisterTypesOfTDB40BauteilKonsoleGrp() { TypeOf<TBauKonsoleGrp>(); }

} // namespace tdb40
