#include "nlib/occ/TSquareTubePart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"

namespace nlib {

namespace {

// Parameter n is kSquareTubeFields[n - 1], named kSquareTubeNames[n - 1].
using SquareTubeR = TSquareTubeData;
constexpr double SquareTubeR::* const kSquareTubeFields[] = {
    &SquareTubeR::Length, &SquareTubeR::Height, &SquareTubeR::Width, &SquareTubeR::WallThickness,
    &SquareTubeR::OuterRadius};
constexpr const char16_t* kSquareTubeNames[] = {
    u"Length", u"Height", u"Width", u"WallThickness", u"OuterRadius"};

} // namespace

double TSquareTubePart::GetParam(int32_t index) const
{
    return ParamOf(kSquareTubeFields, index);
}

void TSquareTubePart::SetParam(int32_t index, double value)
{
    StoreParam(kSquareTubeFields, index, value);
}

bool TSquareTubePart::CreateShape(TOCC_ResultData& result)
{
    return NLIB_OCC(OCC_MakeSquareTube)(&m_data, &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TSquareTubePart, "K40.Occ.Part.SquareTube")
{
    RegisterParams(c, kSquareTubeNames);
}
