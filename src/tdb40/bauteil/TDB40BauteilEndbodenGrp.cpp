/*
 * Builds the end-cap branch of one material and fills it from the older catalogue. The constructor
 * makes one list per kind and hands each its kind, which caps created below that list then pick up
 * through the kind query. GetItem exposes the lists by index, and the import sends each list to
 * its own catalogue path, except that two kinds share a path and are separated by a filter. A new
 * list has to be added to the constructor, GetItem, GetCount, the import and the registration
 * together.
 */
#include "tdb40/bauteil/TDB40BauteilEndbodenGrp.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/util/Format.h"
#include "tdb40/types/TDB40Constants.h"

#include <QDomElement>

#include <utility>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40 {

namespace {

// Looks at the first direct child of that name and compares its whole text, so "0" matches but
// "00" does not. An entry without the element fails for both types.
bool RundEndbTyp(const QDomElement& entry, QStringView typ)
{
    const QDomElement e = entry.firstChildElement(u"RundEndbTyp"_s);
    return !e.isNull() && e.text() == typ;
}
bool IsKloepperb(const QDomElement& entry) { return RundEndbTyp(entry, u"0"); }
bool IsFlachgew(const QDomElement& entry) { return RundEndbTyp(entry, u"1"); }

} // namespace

// Each list gets the group as its parent and its kind at once, so the kind is known before an item
// is created in the list. Members are initialised in the order of their declaration, which this
// list follows.
TBauEndbodenGrp::TBauEndbodenGrp(TNLCustomNode* parent)
    : TCustomWSGrp(parent), m_einkList(new TBauEndbodenLinkList(this, TBauEndbodenTyp::ebEink)),
      m_dkGanzList(new TBauEndbodenLinkList(this, TBauEndbodenTyp::ebDKGanz)),
      m_dkVLList(new TBauEndbodenLinkList(this, TBauEndbodenTyp::ebDKVL)),
      m_dkRLList(new TBauEndbodenLinkList(this, TBauEndbodenTyp::ebDKRL)),
      m_dkVerschlVLList(new TBauEndbodenLinkList(this, TBauEndbodenTyp::ebDKVerschlVL)),
      m_dkVerschlRLList(new TBauEndbodenLinkList(this, TBauEndbodenTyp::ebDKVerschlRL)),
      m_typQList(new TBauEndbodenLinkList(this, TBauEndbodenTyp::ebTypQ)),
      m_kloepperbList(new TBauKloepperbLinkList(this, TBauEndbodenTyp::ebKloepperb)),
      m_flachgewList(new TBauFlachgewLinkList(this, TBauEndbodenTyp::ebFlachgew)),
      m_hysEndbList(new TBauEndbodenLinkList(this, TBauEndbodenTyp::ebHYS)),
      m_hysPrallblList(new TBauHYSPrallblLinkList(this, TBauEndbodenTyp::ebHYSPrallbl))
{
}

// Nothing is deleted by hand: the lists sit in TNLOwned members, which are destroyed in reverse
// order of declaration, from m_hysPrallblList back to m_einkList.
TBauEndbodenGrp::~TBauEndbodenGrp() = default;

// The cases must cover 0 to GetCount() - 1 without a gap, here 0 to 10; a negative index also ends
// in the default.
TNLCustomNode* TBauEndbodenGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_einkList;
    case 1: return m_dkGanzList;
    case 2: return m_dkVLList;
    case 3: return m_dkRLList;
    case 4: return m_dkVerschlVLList;
    case 5: return m_dkVerschlRLList;
    case 6: return m_typQList;
    case 7: return m_kloepperbList;
    case 8: return m_flachgewList;
    case 9: return m_hysEndbList;
    case 10: return m_hysPrallblList;
    default: return nullptr;
    }
}

void TBauEndbodenGrp::TDB30Import(TTDB30ImportHandler& importHandler)
{
    // The material text becomes one path segment, and the prefix ends in a backslash so that the
    // list names can be appended directly.
    const QString prefix = Format(u"\\Bauteile\\%s\\Endboden\\", {WerkstoffTypText(WerkstoffTyp())});
    importHandler.Import(m_einkList, prefix + u"Einkammer"_s);
    importHandler.Import(m_dkGanzList, prefix + u"Ganz"_s);
    importHandler.Import(m_dkVLList, prefix + u"Doppelk VL"_s);
    importHandler.Import(m_dkRLList, prefix + u"Doppelk RL"_s);
    importHandler.Import(m_dkVerschlVLList, prefix + u"Verschl VL"_s);
    importHandler.Import(m_dkVerschlRLList, prefix + u"Verschl RL"_s);
    importHandler.Import(m_typQList, prefix + u"TypQ"_s);
    // This path is read twice with different filters. An entry with "0" lands in the first list,
    // one with "1" in the second, and one with another value or none in neither, so the order of
    // the two calls does not matter.
    importHandler.Import(m_kloepperbList, prefix + u"Klöpperboden"_s, &IsKloepperb);
    importHandler.Import(m_flachgewList, prefix + u"Klöpperboden"_s, &IsFlachgew);
    importHandler.Import(m_hysEndbList, prefix + u"HYS-Endboden"_s);
    importHandler.Import(m_hysPrallblList, prefix + u"HYS-Prallblech"_s);
}

NL_REGISTER_CLASS(TBauEndbodenGrp, "TDB40.Bauteil.EndbodenGrp")
{
    using C = TBauEndbodenGrp;
    c.Field(u"FEinkList", &C::m_einkList).IO();
    c.Field(u"FDKGanzList", &C::m_dkGanzList).IO();
    c.Field(u"FDKVLList", &C::m_dkVLList).IO();
    c.Field(u"FDKRLList", &C::m_dkRLList).IO();
    c.Field(u"FDKVerschlVLList", &C::m_dkVerschlVLList).IO();
    c.Field(u"FDKVerschlRLList", &C::m_dkVerschlRLList).IO();
    c.Field(u"FTypQList", &C::m_typQList).IO();
    c.Field(u"FKloepperbList", &C::m_kloepperbList).IO();
    c.Field(u"FFlachgewList", &C::m_flachgewList).IO();
    c.Field(u"FHYSEndbList", &C::m_hysEndbList).IO();
    c.Field(u"FHYSPrallblList", &C::m_hysPrallblList).IO();
    // Read only because the lists are made once in the constructor and have no setter; their
    // contents are reached through the returned pointer.
    c.Property(u"EinkList", &C::EinkList).Attr<ReadOnlyAttribute>();
    c.Property(u"DKGanzList", &C::DKGanzList).Attr<ReadOnlyAttribute>();
    c.Property(u"DKVLList", &C::DKVLList).Attr<ReadOnlyAttribute>();
    c.Property(u"DKRLList", &C::DKRLList).Attr<ReadOnlyAttribute>();
    c.Property(u"DKVerschlVLList", &C::DKVerschlVLList).Attr<ReadOnlyAttribute>();
    c.Property(u"DKVerschlRLList", &C::DKVerschlRLList).Attr<ReadOnlyAttribute>();
    c.Property(u"TypQList", &C::TypQList).Attr<ReadOnlyAttribute>();
    c.Property(u"KloepperbList", &C::KloepperbList).Attr<ReadOnlyAttribute>();
    c.Property(u"FlachgewList", &C::FlachgewList).Attr<ReadOnlyAttribute>();
    c.Property(u"HYSEndbList", &C::HYSEndbList).Attr<ReadOnlyAttribute>();
    c.Property(u"HYSPrallblList", &C::HYSPrallblList).Attr<ReadOnlyAttribute>();
}

// Requests the group's type alone; the types of the standard and HYS-Prallblech lists are
// requested by RegisterTypesOfTDB40BauteilEndbodenStandard.
void RegisterTypesOfTDB40BauteilEndbodenGrp() { TypeOf<TBauEndbodenGrp>(); }

} // namespace tdb40
