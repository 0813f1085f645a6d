#include "nlib/occ/TFlatSteelPart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"

namespace nlib {

namespace {

// Parameter n is kFields[n - 1], named kNames[n - 1].
using R = TFlatSteelData;
constexpr double R::* const kFields[] = {&R::Length, &R::Width, &R::WallThickness};
constexpr const char16_t* kNames[] = {u"Length", u"Width", u"WallThickness"};

} // namespace

double TFlatSteelPart::GetParam(int32_t index) const
{
    return ParamOf(kFields, index);
}

void TFlatSteelPart::SetParam(int32_t index, double value)
{
    StoreParam(kFields, index, value);
}

bool TFlatSteelPart::CreateShape(TOCC_ResultData& result)
{
    return NLIB_OCC(OCC_MakeFlatSteel)(&m_data, &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TFlatSteelPart, "K40.Occ.Part.FlatSteel")
{
    RegisterParams(c, kNames);
}
