#include "nlib/occ/TCylinderPart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"

namespace nlib {

namespace {

// Parameter n is kCylinderFields[n - 1], named kCylinderNames[n - 1].
using CylinderR = TCylinderData;
constexpr double CylinderR::* const kCylinderFields[] = {&CylinderR::Diameter, &CylinderR::Height};
constexpr const char16_t* kCylinderNames[] = {u"Diameter", u"Height"};

} // namespace

double TCylinderPart::GetParam(int32_t index) const
{
    return ParamOf(kCylinderFields, index);
}

void TCylinderPart::SetParam(int32_t index, double value)
{
    StoreParam(kCylinderFields, index, value);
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
    RegisterParams(c, kCylinderNames);
}
