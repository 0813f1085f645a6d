/*
 * Ties the bend's parameter numbers to the fields of its record through one table, used for
 * reading and writing alike, and gives that record to OCC_MakeBend.
 */
#include "nlib/occ/TBendPart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"

namespace nlib {

namespace {

// Parameter n is kBendFields[n - 1], named kBendNames[n - 1].
using BendR = TBendData;
// The order is fixed by the header's accessors: SetRadius passes 3 and so reaches index 2, Radius.
// Reordering the table would silently redirect them.
constexpr double BendR::* const kBendFields[] = {
    &BendR::Diameter, &BendR::WallThickness, &BendR::Radius, &BendR::AngleDeg};
constexpr const char16_t* kBendNames[] = {u"Diameter", u"WallThickness", u"Radius", u"AngleDeg"};

} // namespace

double TBendPart::GetParam(int32_t index) const
{
    return ParamOf(kBendFields, index);
}

void TBendPart::SetParam(int32_t index, double value)
{
    StoreParam(kBendFields, index, value);
}

bool TBendPart::CreateShape(TOCC_ResultData& result)
{
    return NLIB_OCC(OCC_MakeBend)(&m_data, &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TBendPart, "K40.Occ.Part.Bend")
{
    RegisterParams(c, kBendNames);
}
