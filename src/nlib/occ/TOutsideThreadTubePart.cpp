#include "nlib/occ/TOutsideThreadTubePart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"

namespace nlib {

namespace {

// Parameter n is kFields[n - 1], named kNames[n - 1].
using R = TOutsideThreadTubeData;
constexpr double R::* const kFields[] = {
    &R::Diameter, &R::Length, &R::WallThickness, &R::ThreadLength, &R::ThreadConeRatio};
constexpr const char16_t* kNames[] = {
    u"Diameter", u"Length", u"WallThickness", u"ThreadLength", u"ThreadConeRatio"};

} // namespace

double TOutsideThreadTubePart::GetParam(int32_t index) const
{
    return ParamOf(kFields, index);
}

void TOutsideThreadTubePart::SetParam(int32_t index, double value)
{
    StoreParam(kFields, index, value);
}

bool TOutsideThreadTubePart::CreateShape(TOCC_ResultData& result)
{
    return NLIB_OCC(OCC_MakeOutsideThreadTube)(&m_data, &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TOutsideThreadTubePart, "K40.Occ.Part.OutsideThreadTube")
{
    RegisterParams(c, kNames);
}
