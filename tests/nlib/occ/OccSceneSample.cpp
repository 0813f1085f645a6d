/*
 * Makes the sample parts' shapes by handing their dimensions to the kernel's builders, and
 * registers the three types for the scene tests.
 */
#include "OccSceneSample.h"

#include "TestSupport.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"

#include <cstring>

namespace kp7test {

bool TTestTubePart::CreateShape(TOCC_ResultData& result)
{
    // Initialized by position, so the order must match the members of TTubeData.
    const TTubeData data{Diameter, Length, WallThickness};
    return NLIB_OCC(OCC_MakeTube)(&data, &result);
}

bool TTestCylinderPart::CreateShape(TOCC_ResultData& result)
{
    const TCylinderData data{Diameter, Height};
    return NLIB_OCC(OCC_MakeCylinder)(&data, &result);
}

bool TTestFailPart::CreateShape(TOCC_ResultData& result)
{
    // The reason goes into the result before the false return.
    std::strcpy(result.Message, "Kein Rohr");
    return false;
}

void RegisterOccTestTypes()
{
    RegisterSamplePhase<TTestTubePart, TTestCylinderPart, TTestFailPart>(u"OccSceneSample");
}

} // namespace kp7test

using namespace kp7test;

NL_REGISTER_CLASS(TTestTubePart, "OccSceneSample") {}
NL_REGISTER_CLASS(TTestCylinderPart, "OccSceneSample") {}
NL_REGISTER_CLASS(TTestFailPart, "OccSceneSample") {}
