#include "nlib/occ/TUProfilePart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"

namespace nlib {

namespace {

// Parameter n is kUProfileFields[n - 1], named kUProfileNames[n - 1].
using UProfileR = TUProfileData;
constexpr double UProfileR::* const kUProfileFields[] = {
    &UProfileR::Length, &UProfileR::Height, &UProfileR::Width, &UProfileR::WallThickness, &UProfileR::OuterRadius};
constexpr const char16_t* kUProfileNames[] = {
    u"Length", u"Height", u"Width", u"WallThickness", u"OuterRadius"};

} // namespace

double TUProfilePart::GetParam(int32_t index) const
{
    return ParamOf(kUProfileFields, index);
}

void TUProfilePart::SetParam(int32_t index, double value)
{
    StoreParam(kUProfileFields, index, value);
}

bool TUProfilePart::CreateShape(TOCC_ResultData& result)
{
    return NLIB_OCC(OCC_MakeUProfile)(&m_data, &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TUProfilePart, "K40.Occ.Part.UProfile")
{
    RegisterParams(c, kUProfileNames);
}
