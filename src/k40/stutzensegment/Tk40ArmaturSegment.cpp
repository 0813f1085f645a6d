#include "k40/stutzensegment/Tk40ArmaturSegment.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40ArmaturSegment)

using namespace nlib;

namespace k40 {

NL_REGISTER_CLASS(Tk40ArmaturSegment, "K40.StuSeg.Armatur") {}
NL_REGISTER_CLASS(Tk40SimpleArmaturSegment, "K40.StuSeg.Armatur.Simple") {}

void RegisterTypesOfTk40ArmaturSegment()
{
    TypeOf<Tk40ArmaturSegment>();
    TypeOf<Tk40SimpleArmaturSegment>();
    TypeOf<TSVArmaturSegment>();
}

} // namespace k40
