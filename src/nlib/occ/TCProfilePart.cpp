/*
 * Routes the C profile's seven numbered dimensions through one field table into its record, from
 * which OCC_MakeCProfile makes the shape.
 */
#include "nlib/occ/TCProfilePart.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/occ/OccExports.h"

namespace nlib {

namespace {

// Parameter n is kCProfileFields[n - 1], named kCProfileNames[n - 1].
using CProfileR = TCProfileData;
constexpr double CProfileR::* const kCProfileFields[] = {
    &CProfileR::Length, &CProfileR::Height, &CProfileR::Width, &CProfileR::Slot, &CProfileR::WallThickness,
    &CProfileR::OuterRadius1, &CProfileR::OuterRadius2};
// Must list the names in the order of kCProfileFields: u"Slot" at index 3 belongs to parameter 4,
// as does the field there.
constexpr const char16_t* kCProfileNames[] = {
    u"Length", u"Height", u"Width", u"Slot", u"WallThickness", u"OuterRadius1", u"OuterRadius2"};

} // namespace

double TCProfilePart::GetParam(int32_t index) const
{
    return ParamOf(kCProfileFields, index);
}

void TCProfilePart::SetParam(int32_t index, double value)
{
    StoreParam(kCProfileFields, index, value);
}

bool TCProfilePart::CreateShape(TOCC_ResultData& result)
{
    // Raises EOccExportNotFound if the export cannot be bound; otherwise the answer is the
    // export's own.
    return NLIB_OCC(OCC_MakeCProfile)(&m_data, &result);
}

} // namespace nlib

using namespace nlib;

NL_REGISTER_CLASS(TCProfilePart, "K40.Occ.Part.CProfile")
{
    RegisterParams(c, kCProfileNames);
}
