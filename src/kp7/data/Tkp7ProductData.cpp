/*
 * Registers the product data class as "KP7.Product.Data", with behaviour purely inherited.
 */
#include "kp7/data/Tkp7ProductData.h"

#include "nlib/core/RttiRegistration.h"

using namespace nlib;

namespace kp7 {

NL_REGISTER_CLASS(Tkp7ProductData, "KP7.Product.Data") {}

void RegisterTypesOfTkp7ProductData() { TypeOf<Tkp7ProductData>(); }

} // namespace kp7
