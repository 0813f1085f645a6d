#include "nlib/occ/TSquareTubePart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"

namespace nlib {

namespace {

// Parameter n is kFields[n - 1], named kNames[n - 1].
using R = TSquareTubeData;
constexpr double R::* const kFields[] = {
    &R::Length, &R::Height, &R::Width, &R::WallThickness, &R::OuterRadius};
constexpr const char16_t* kNames[] = {
    u"Length", u"Height", u"Width", u"WallThickness", u"OuterRadius"};

} // namespace

double TSquareTubePart::GetParam(int32_t index) const
{
    return ParamOf(kFields, index);
}

void TSquareTubePart::SetParam(int32_t index, double value)
{
    StoreParam(kFields, index, value);
}

bool TSquareTubePart::CreateShape(TOCC_ResultData& result)
{
    return NLIB_OCC(OCC_MakeSquareTube)(&m_data, &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TSquareTubePart, "K40.Occ.Part.SquareTube")
{
    RegisterParams(c, kNames);
}
