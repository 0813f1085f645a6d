#include "nlib/occ/TTubePart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"

namespace nlib {

namespace {

// Parameter n is kFields[n - 1], named kNames[n - 1].
using R = TTubeData;
constexpr double R::* const kFields[] = {&R::Diameter, &R::Length, &R::WallThickness};
constexpr const char16_t* kNames[] = {u"Diameter", u"Length", u"WallThickness"};

} // namespace

double TTubePart::GetParam(int32_t index) const
{
    return ParamOf(kFields, index);
}

void TTubePart::SetParam(int32_t index, double value)
{
    StoreParam(kFields, index, value);
}

bool TTubePart::CreateShape(TOCC_ResultData& result)
{
    return NLIB_OCC(OCC_MakeTube)(&m_data, &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TTubePart, "K40.Occ.Part.Tube")
{
    RegisterParams(c, kNames);
}
