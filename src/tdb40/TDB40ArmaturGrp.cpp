/*
 * Builds a group node with exactly two fixed children, which it creates with itself as parent,
 * hands out by index and frees again. The constructor, destructor, GetItem and registration block
 * each list both children and have to stay in step.
 */
#include "tdb40/TDB40ArmaturGrp.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/core/TNLBinWriter.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "tdb40/armatur/TDB40ArmaturGrpStandard.h"
#include "tdb40/armatur/extended/TDB40ArmaturGrpExtended.h"

#include <utility>

using namespace nlib;

namespace tdb40 {

TTDB40ArmaturGrp::TTDB40ArmaturGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_standardArmaturGrp(new TTDB40StandardArmaturGrp(this)),
      m_extendedArmaturGrp(new TTDB40ExtendedArmaturGrp(this))
{
}

TTDB40ArmaturGrp::~TTDB40ArmaturGrp()
{
    // The member is set to null before the delete runs, so a GetItem call during the child's
    // destruction gets nullptr instead of a pointer to a dying node.
    delete std::exchange(m_standardArmaturGrp, nullptr);
    delete std::exchange(m_extendedArmaturGrp, nullptr);
}

TNLCustomNode* TTDB40ArmaturGrp::GetItem(int32_t index) const
{
    switch (index) {
    case 0: return m_standardArmaturGrp;
    case 1: return m_extendedArmaturGrp;
    default: return nullptr;
    }
}

void TTDB40ArmaturGrp::PrepareForKORplan() { m_extendedArmaturGrp->Clear(); }

NL_REGISTER_CLASS(TTDB40ArmaturGrp, "TDB40.ArmaturGrp")
{
    using C = TTDB40ArmaturGrp;
    c.Field(u"FStandardArmaturGrp", &C::m_standardArmaturGrp).IO();
    c.Field(u"FExtendedArmaturGrp", &C::m_extendedArmaturGrp).IO();
    // The name is a constant from GetName, so it is registered for display without IO.
    c.Property(u"Name", &C::GetName).Attr<ReadOnlyAttribute>();
    c.Property(u"StandardArmaturGrp", &C::StandardArmaturGrp).Attr<ReadOnlyAttribute>();
    c.Property(u"ExtendedArmaturGrp", &C::ExtendedArmaturGrp).Attr<ReadOnlyAttribute>();
    c.Method(u"RTTI_PreLoad", &C::RTTI_PreLoad);
    c.Method(u"RTTI_PreSave", &C::RTTI_PreSave);
}

void RegisterTypesOfTDB40ArmaturGrp()
{
    TypeOf<TTDB40ArmaturGrp>();
}

} // namespace tdb40
