/*
 * Ties the numbered parameters of a flat steel bar to the fields of its kernel record, and passes
 * that record to K40OCC when the shape is made.
 */
#include "nlib/occ/TFlatSteelPart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"

namespace nlib {

namespace {

// Parameter n is kFlatSteelFields[n - 1], named kFlatSteelNames[n - 1].
using FlatSteelR = TFlatSteelData;
// The order has to match kFlatSteelNames and the numbers used by the header's accessors: Width()
// asks for parameter 2, which is entry 1 here.
constexpr double FlatSteelR::* const kFlatSteelFields[] = {
    &FlatSteelR::Length, &FlatSteelR::Width, &FlatSteelR::WallThickness};
constexpr const char16_t* kFlatSteelNames[] = {u"Length", u"Width", u"WallThickness"};

} // namespace

double TFlatSteelPart::GetParam(int32_t index) const
{
    return ParamOf(kFlatSteelFields, index);
}

void TFlatSteelPart::SetParam(int32_t index, double value)
{
    StoreParam(kFlatSteelFields, index, value);
}

bool TFlatSteelPart::CreateShape(TOCC_ResultData& result)
{
    return NLIB_OCC(OCC_MakeFlatSteel)(&m_data, &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TFlatSteelPart, "K40.Occ.Part.FlatSteel")
{
    RegisterParams(c, kFlatSteelNames);
}
