/*
 * Keeps a reducer's four dimensions in a record reached by parameter number, and its coaxial
 * choice in a separate flag that decides which bridge function receives the record.
 */
#include "nlib/occ/TReducerPart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"

namespace nlib {

namespace {

// Parameter n is kReducerFields[n - 1], named kReducerNames[n - 1].
using ReducerR = TReducerData;
// Index 1 reads entry 0, DiameterTop; swapping entries would make the header's named accessors
// reach the wrong dimension.
constexpr double ReducerR::* const kReducerFields[] = {
    &ReducerR::DiameterTop, &ReducerR::DiameterBottom, &ReducerR::Length, &ReducerR::WallThickness};
constexpr const char16_t* kReducerNames[] = {
    u"DiameterTop", u"DiameterBottom", u"Length", u"WallThickness"};

} // namespace

double TReducerPart::GetParam(int32_t index) const
{
    return ParamOf(kReducerFields, index);
}

void TReducerPart::SetParam(int32_t index, double value)
{
    StoreParam(kReducerFields, index, value);
}

// The flag is not a field of the record, so it goes through StoreField directly and has no
// parameter number.
void TReducerPart::SetCoaxial(bool value)
{
    StoreField(m_coaxial, value);

}

bool TReducerPart::CreateShape(TOCC_ResultData& result)
{
    if (m_coaxial)
        return NLIB_OCC(OCC_MakeReducerCoaxial)(&m_data, &result);
    return NLIB_OCC(OCC_MakeReducerEccentric)(&m_data, &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TReducerPart, "K40.Occ.Part.Reducer")
{
    using C = TReducerPart;
    RegisterParams(c, kReducerNames);
    c.Property(u"Coaxial", &C::Coaxial, &C::SetCoaxial);
}
