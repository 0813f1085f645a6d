/*
 * Connects a round tube's three numbered dimensions to its record, which GetParam and SetParam
 * reach through one table and CreateShape passes to the bridge.
 */
#include "nlib/occ/TTubePart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"

namespace nlib {

namespace {

// Parameter n is kTubeFields[n - 1], named kTubeNames[n - 1].
using TubeR = TTubeData;
// Index 3 picks entry 2, WallThickness; SetWallThickness relies on that position, and kTubeNames
// must keep the same order.
constexpr double TubeR::* const kTubeFields[] = {&TubeR::Diameter, &TubeR::Length, &TubeR::WallThickness};
constexpr const char16_t* kTubeNames[] = {u"Diameter", u"Length", u"WallThickness"};

} // namespace

double TTubePart::GetParam(int32_t index) const
{
    return ParamOf(kTubeFields, index);
}

void TTubePart::SetParam(int32_t index, double value)
{
    StoreParam(kTubeFields, index, value);
}

bool TTubePart::CreateShape(TOCC_ResultData& result)
{
    return NLIB_OCC(OCC_MakeTube)(&m_data, &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TTubePart, "K40.Occ.Part.Tube")
{
    RegisterParams(c, kTubeNames);
}
