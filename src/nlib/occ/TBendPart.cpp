#include "nlib/occ/TBendPart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"

namespace nlib {

namespace {

// Parameter n is kFields[n - 1], named kNames[n - 1].
using R = TBendData;
constexpr double R::* const kFields[] = {
    &R::Diameter, &R::WallThickness, &R::Radius, &R::AngleDeg};
constexpr const char16_t* kNames[] = {u"Diameter", u"WallThickness", u"Radius", u"AngleDeg"};

} // namespace

double TBendPart::GetParam(int32_t index) const
{
    return ParamOf(kFields, index);
}

void TBendPart::SetParam(int32_t index, double value)
{
    StoreParam(kFields, index, value);
}

bool TBendPart::CreateShape(TOCC_ResultData& result)
{
    return NLIB_OCC(OCC_MakeBend)(&m_data, &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TBendPart, "K40.Occ.Part.Bend")
{
    RegisterParams(c, kNames);
}
