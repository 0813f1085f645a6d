/*
 * Ties three fixed child groups to one node, which owns them from constructor to destructor and
 * returns them by index. An import is passed on to the first two children in turn, while the
 * registration block lists all three as IO fields in child order.
 */
#include "tdb40/TDB40BasicGrp.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "tdb40/grunddaten/TDB40DataNorm.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"

#include <utility>

using namespace nlib;

namespace tdb40 {

TTDBBasicGrp::TTDBBasicGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_werkstoffGrp(new TWerkstoffGrp(this)), m_dimensionGrp(new TDimensionGrp(this)),
      m_datanormGrp(new TDataNormGrp(this))
{
}

TTDBBasicGrp::~TTDBBasicGrp()
{
    // Each pointer is nulled before its node is deleted, so GetItem cannot return a child that is
    // being destroyed. GetCount still says 3 meanwhile.
    delete std::exchange(m_werkstoffGrp, nullptr);
    delete std::exchange(m_dimensionGrp, nullptr);
    delete std::exchange(m_datanormGrp, nullptr);
}

TNLCustomNode* TTDBBasicGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_werkstoffGrp;
    case 1: return m_dimensionGrp;
    case 2: return m_datanormGrp;
    default: return nullptr;
    }
}

void TTDBBasicGrp::TDB30Import(TTDB30ImportHandler& importHandler)
{
    m_werkstoffGrp->TDB30Import(importHandler);
    m_dimensionGrp->TDB30Import(importHandler);
}

NL_REGISTER_CLASS(TTDBBasicGrp, "TDB40.BasicGrp")
{
    using C = TTDBBasicGrp;
    c.Attr<CategoryAttribute>(u"Main", 0);
    // The registered names are strings of their own; renaming a C++ member does not change them.
    c.Field(u"FWerkstoffGrp", &C::m_werkstoffGrp).IO();
    c.Field(u"FDimensionGrp", &C::m_dimensionGrp).IO();
    c.Field(u"FDatanormGrp", &C::m_datanormGrp).IO();
    c.Property(u"WerkstoffGrp", &C::WerkstoffGrp);
    c.Property(u"DimensionGrp", &C::DimensionGrp);
    c.Property(u"DatanormGrp", &C::DatanormGrp);
}

void RegisterTypesOfTDB40BasicGrp()
{
    TypeOf<TTDBBasicGrp>();
}

} // namespace tdb40
