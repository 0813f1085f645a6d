#include "k40/stutzensegment/Tk40BogenSegment.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40BogenSegment)

using namespace nlib;

namespace k40 {

NL_REGISTER_CLASS(Tk40BogenSegment, "K40.StuSeg.Bogen") {}

void RegisterTypesOfTk40BogenSegment()
{
    TypeOf<Tk40BogenSegment>();
    TypeOf<TSVBogenSegment>();
}

} // namespace k40
