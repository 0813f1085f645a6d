/*
 * Maps numbered parameters onto the fields of a tube record through one table shared by GetParam
 * and SetParam, publishes them under the names of a parallel table and hands the record to the
 * bridge.
 */
#include "nlib/occ/TOutsideThreadTubePart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"

namespace nlib {

namespace {

// Parameter n is kOutsideThreadTubeFields[n - 1], named kOutsideThreadTubeNames[n - 1].
using OutsideThreadTubeR = TOutsideThreadTubeData;
// The order matters: the header's accessors use fixed numbers, so ThreadLength, number 4, must
// stay at entry 3, and the name table must keep the same order.
constexpr double OutsideThreadTubeR::* const kOutsideThreadTubeFields[] = {
    &OutsideThreadTubeR::Diameter, &OutsideThreadTubeR::Length, &OutsideThreadTubeR::WallThickness,
    &OutsideThreadTubeR::ThreadLength, &OutsideThreadTubeR::ThreadConeRatio};
constexpr const char16_t* kOutsideThreadTubeNames[] = {
    u"Diameter", u"Length", u"WallThickness", u"ThreadLength", u"ThreadConeRatio"};

} // namespace

double TOutsideThreadTubePart::GetParam(int32_t index) const
{
    return ParamOf(kOutsideThreadTubeFields, index);
}

void TOutsideThreadTubePart::SetParam(int32_t index, double value)
{
    StoreParam(kOutsideThreadTubeFields, index, value);
}

bool TOutsideThreadTubePart::CreateShape(TOCC_ResultData& result)
{
    return NLIB_OCC(OCC_MakeOutsideThreadTube)(&m_data, &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TOutsideThreadTubePart, "K40.Occ.Part.OutsideThreadTube")
{
    RegisterParams(c, kOutsideThreadTubeNames);
}
