#include "nlib/occ/TCProfilePart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"

namespace nlib {

namespace {

// Parameter n is kFields[n - 1], named kNames[n - 1].
using R = TCProfileData;
constexpr double R::* const kFields[] = {
    &R::Length, &R::Height, &R::Width, &R::Slot, &R::WallThickness, &R::OuterRadius1,
    &R::OuterRadius2};
constexpr const char16_t* kNames[] = {
    u"Length", u"Height", u"Width", u"Slot", u"WallThickness", u"OuterRadius1", u"OuterRadius2"};

} // namespace

double TCProfilePart::GetParam(int32_t index) const
{
    return ParamOf(kFields, index);
}

void TCProfilePart::SetParam(int32_t index, double value)
{
    StoreParam(kFields, index, value);
}

bool TCProfilePart::CreateShape(TOCC_ResultData& result)
{
    return NLIB_OCC(OCC_MakeCProfile)(&m_data, &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TCProfilePart, "K40.Occ.Part.CProfile")
{
    RegisterParams(c, kNames);
}
