/*
 * Holds the four machine areas of the firm under one node. The constructor creates them with this
 * node as parent, the destructor deletes them, and in between GetItem and the typed accessors hand
 * out the same pointers. Registration stores all four as fields.
 */
#include "tdb40/maschine/TDB40MaschineGrp.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "tdb40/maschine/TDB40BSM.h"
#include "tdb40/maschine/TDB40Maschine.h"
#include "tdb40/maschine/TDB40Schweissen.h"

#include <utility>

using namespace nlib;

namespace tdb40 {

TTDB40MaschineGrp::TTDB40MaschineGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_hebezeugList(new TTDB40HebezeugList(this)), m_saegeList(new TTDB40SaegeList(this)),
      m_schweissenGrp(new TTDB40SchweissenGrp(this)), m_bsmGrp(new TTDB40BSMGrp(this))
{
}

// Each member is set to null before its child is destroyed, so anything that reaches this group
// meanwhile gets null from GetItem or an accessor instead of a half-destroyed object.
TTDB40MaschineGrp::~TTDB40MaschineGrp()
{
    delete std::exchange(m_hebezeugList, nullptr);
    delete std::exchange(m_saegeList, nullptr);
    delete std::exchange(m_schweissenGrp, nullptr);
    delete std::exchange(m_bsmGrp, nullptr);
}

TNLCustomNode* TTDB40MaschineGrp::GetItem(int32_t index) const
{
    // The cases must cover exactly 0 to GetCount() - 1; any other index gives null.
    switch (index) {
    case 0: return m_bsmGrp;
    case 1: return m_hebezeugList;
    case 2: return m_saegeList;
    case 3: return m_schweissenGrp;
    default: return nullptr;
    }
}

NL_REGISTER_CLASS(TTDB40MaschineGrp, "TDB40.MaschineGrp")
{
    using C = TTDB40MaschineGrp;
    c.Field(u"FHebezeugList", &C::m_hebezeugList).IO();
    c.Field(u"FSaegeList", &C::m_saegeList).IO();
    c.Field(u"FSchweissenGrp", &C::m_schweissenGrp).IO();
    c.Field(u"FBSMGrp", &C::m_bsmGrp).IO();
    // Only getters are given, so the areas cannot be replaced through these properties.
    c.Property(u"HebezeugList", &C::HebezeugList);
    c.Property(u"SaegeList", &C::SaegeList);
    c.Property(u"SchweissenGrp", &C::SchweissenGrp);
    c.Property(u"BSMGrp", &C::BSMGrp);
    c.Property(u"Name", &C::GetName).Attr<ReadOnlyAttribute>();
}

void RegisterTypesOfTDB40MaschineGrp()
{
    TypeOf<TTDB40MaschineGrp>();
}

} // namespace tdb40
