#include "k40/stutzensegment/Tk40ReduzierungSegment.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLLinkSuperValueRtti.h"

NL_INSTANTIATE_OBJECT_SUPER_VALUE(k40::Tk40ReduzierungSegment)

using namespace nlib;

namespace k40 {

NL_REGISTER_CLASS(Tk40ReduzierungSegment, "K40.StuSeg.Reduzierung") {}
NL_REGISTER_CLASS(Tk40RundrohrStirnReduzierSegment, "K40.StuSeg.Reduzierung.RundrohrStirn") {}
NL_REGISTER_CLASS(Tk40VierkantPostReduzierSegment, "K40.StuSeg.Reduzierung.VierkantPost") {}

void RegisterTypesOfTk40ReduzierungSegment()
{
    TypeOf<Tk40ReduzierungSegment>();
    TypeOf<Tk40RundrohrStirnReduzierSegment>();
    TypeOf<Tk40VierkantPostReduzierSegment>();
    TypeOf<TSVReduzierungSegment>();
}

} // namespace k40
