/*
 * Sets which classes a distributor uses for its console group and its valve segments.
 */
#include "kp7/data/Tkp7Verteiler.h"

#include "k40/stutzensegment/Tk40ArmaturSegment.h"
#include "kp7/data/Tkp7VerKonsoleGrp.h"
#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace kp7 {

const TypeInfo* Tkp7Verteiler::DefaultArmaturSegmentClass() { return &TypeOf<k40::Tk40SimpleArmaturSegment>(); }

void Tkp7Verteiler::ValidateKonsoleGrp(TNLSuperValue*, bool& AValid)
{
    // Set on every validation, replacing a class set before, unlike the product class in
    // Tkp7Modul.
    SVKonsoleGrp()->SetObjectClass(&TypeOf<Tkp7VerKonsoleGrp>());
    AValid = true;
}

NL_REGISTER_CLASS(Tkp7Verteiler, "KP7.Verteiler") {}

void RegisterTypesOfTkp7Verteiler() { TypeOf<Tkp7Verteiler>(); }

} // namespace kp7
