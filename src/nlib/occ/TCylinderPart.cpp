#include "nlib/occ/TCylinderPart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"

namespace nlib {

namespace {

// Parameter n is kFields[n - 1], named kNames[n - 1].
using R = TCylinderData;
constexpr double R::* const kFields[] = {&R::Diameter, &R::Height};
constexpr const char16_t* kNames[] = {u"Diameter", u"Height"};

} // namespace

double TCylinderPart::GetParam(int32_t index) const
{
    return ParamOf(kFields, index);
}

void TCylinderPart::SetParam(int32_t index, double value)
{
    StoreParam(kFields, index, value);
}

bool TCylinderPart::CreateShape(TOCC_ResultData& result)
{
    // Thinner or shorter than that, a cylinder is left out of the scene rather than failing it.
    if (!(m_data.Diameter > 0.001 && m_data.Height > 0.001)) {
        result.Handle = 0;
        return true;
    }
    return NLIB_OCC(OCC_MakeCylinder)(&m_data, &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TCylinderPart, "K40.Occ.Part.Cylinder")
{
    RegisterParams(c, kNames);
}
