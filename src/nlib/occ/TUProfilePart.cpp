/*
 * Builds a U profile by handing its record to the bridge and registers the parameters under the
 * names in kNames.
 */
#include "nlib/occ/TUProfilePart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"

namespace nlib {

bool TUProfilePart::CreateShape(TOCC_ResultData& result)
{
    return NLIB_OCC(OCC_MakeUProfile)(&m_data, &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TUProfilePart, "K40.Occ.Part.UProfile")
{
    RegisterParams(c, kNames);
}
