#include "nlib/occ/TFlatSteelPart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"
#include "nlib/occ/OccPartParams.h"

namespace nlib {

namespace {

// Parameter n is kFields[n - 1], named kNames[n - 1].
using R = TFlatSteelData;
constexpr double R::* const kFields[] = {&R::Length, &R::Width, &R::WallThickness};
constexpr const char16_t* kNames[] = {u"Length", u"Width", u"WallThickness"};

} // namespace

double TFlatSteelPart::GetParam(int32_t index) const
{
    return GetOccParam(m_data, kFields, index);
}

void TFlatSteelPart::SetParam(int32_t index, double value)
{
    if (SetOccParam(m_data, kFields, index, value))
        Update(TOCC_UpdateState::Made);
}

bool TFlatSteelPart::CreateShape(TOCC_ResultData& result)
{
    return NLIB_OCC(OCC_MakeFlatSteel)(&m_data, &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TFlatSteelPart, "K40.Occ.Part.FlatSteel")
{
    using C = TFlatSteelPart;
    for (int i = 0; i < int(std::size(kNames)); ++i)
        c.IndexedProperty(kNames[i], i + 1, &C::GetParam, &C::SetParam);
}
