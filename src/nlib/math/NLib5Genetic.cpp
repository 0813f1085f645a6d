/*
 * Registers two run-time properties of an individual, both without a setter, so the registration
 * only lets them be read.
 */
#include "nlib/math/NLib5Genetic.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"

namespace nlib {

NL_REGISTER_CLASS(TNLIndividual, "NLib5Genetic")
{
    using C = TNLIndividual;
    c.Property(u"Fitness", &C::Fitness).Attr<ReadOnlyAttribute>();
    c.Property(u"IsValid", &C::IsValid).Attr<ReadOnlyAttribute>();
}

} // namespace nlib
