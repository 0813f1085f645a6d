#include "tdb40/TDB40ArmaturGrp.h"

#include "nlib/core/RttiRegistration.h"
#include "tdb40/armatur/TDB40ArmaturGrpStandard.h"

#include <utility>

using namespace nlib;

namespace tdb40 {

TTDB40ArmaturGrp::TTDB40ArmaturGrp(TNLCustomNode* parent)
    : TNLCustomNode(parent), m_standardArmaturGrp(new TTDB40StandardArmaturGrp(this))
{
}

TTDB40ArmaturGrp::~TTDB40ArmaturGrp() { delete std::exchange(m_standardArmaturGrp, nullptr); }

TNLCustomNode* TTDB40ArmaturGrp::GetItem(int32_t index) const
{
    return index == 0 ? m_standardArmaturGrp : nullptr;
}

NL_REGISTER_CLASS(TTDB40ArmaturGrp, "TDB40.ArmaturGrp")
{
    using C = TTDB40ArmaturGrp;
    c.Field(u"FStandardArmaturGrp", &C::m_standardArmaturGrp).IO();
    c.Property(u"StandardArmaturGrp", &C::StandardArmaturGrp);
}

void RegisterTypesOfTDB40ArmaturGrp()
{
    TypeOf<TTDB40ArmaturGrp>();
}

} // namespace tdb40
