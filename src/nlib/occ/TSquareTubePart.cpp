/*
 * Passes the square tube's record to the bridge to build the shape and registers its parameters
 * under the names in kNames.
 */
#include "nlib/occ/TSquareTubePart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"

namespace nlib {

bool TSquareTubePart::CreateShape(TOCC_ResultData& result)
{
    return NLIB_OCC(OCC_MakeSquareTube)(&m_data, &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TSquareTubePart, "K40.Occ.Part.SquareTube")
{
    RegisterParams(c, kNames);
}
