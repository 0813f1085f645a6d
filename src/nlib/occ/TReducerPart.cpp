#include "nlib/occ/TReducerPart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"
#include "nlib/occ/OccPartParams.h"

namespace nlib {

namespace {

// Parameter n is kFields[n - 1], named kNames[n - 1].
using R = TReducerData;
constexpr double R::* const kFields[] = {
    &R::DiameterTop, &R::DiameterBottom, &R::Length, &R::WallThickness};
constexpr const char16_t* kNames[] = {
    u"DiameterTop", u"DiameterBottom", u"Length", u"WallThickness"};

} // namespace

double TReducerPart::GetParam(int32_t index) const
{
    return GetOccParam(m_data, kFields, index);
}

void TReducerPart::SetParam(int32_t index, double value)
{
    if (SetOccParam(m_data, kFields, index, value))
        Update(TOCC_UpdateState::Made);
}

void TReducerPart::SetCoaxial(bool value)
{
    m_coaxial = value;
    Update(TOCC_UpdateState::Made);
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
    for (int i = 0; i < int(std::size(kNames)); ++i)
        c.IndexedProperty(kNames[i], i + 1, &C::GetParam, &C::SetParam);
    c.Property(u"Coaxial", &C::Coaxial, &C::SetCoaxial);
}
