#pragma once

/// The registration block of the population template. Include only in the .cpp file that
/// makes an instance, once per instance:
///
///     #include "nlib/math/NLib5GeneticRtti.h"
///     NL_INSTANTIATE_POPULATION(k40::Tk40MFIsoIndividual)
///
/// registers "NLib5Genetic.TNLPopulation<Unit.T>" with its list node; list it (TypeOf) in the
/// library's registration function.

#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/math/NLib5Genetic.h"

namespace nlib {

NL_REGISTER_TEMPLATE_CLASS(TNLPopulation, "NLib5Genetic")
{
    using C = TNLPopulation<T>;
    c.Property(u"MaxGeneration", &C::MaxGeneration, &C::SetMaxGeneration)
        .template Attr<EditAttribute>(0)
        .template Attr<CategoryAttribute>(u"Population", 0);
    c.Property(u"PopulationCount", &C::PopulationCount, &C::SetPopulationCount)
        .template Attr<EditAttribute>(1)
        .template Attr<CategoryAttribute>(u"Population", 0);
    c.Property(u"SurviveRate", &C::SurviveRate, &C::SetSurviveRate)
        .template Attr<EditAttribute>(2)
        .template Attr<CategoryAttribute>(u"Population", 0);
    c.Property(u"BestFitness", &C::BestFitness)
        .template Attr<EditAttribute>(3)
        .template Attr<CategoryAttribute>(u"Population", 0)
        .template Attr<ReadOnlyAttribute>();
    c.Property(u"Iterate", &C::Iterate).template Attr<ReadOnlyAttribute>();
}

} // namespace nlib

#define NL_INSTANTIATE_POPULATION(Arg)                                                           \
    NL_INSTANTIATE_LIST_NODE(Arg)                                                                \
    NL_INSTANTIATE_TEMPLATE_CLASS(::nlib::TNLPopulation, Arg)
