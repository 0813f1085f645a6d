#include <gtest/gtest.h>

#include "GoldenFile.h"
#include "RegistryCompleteness.h"

#include "nlib/core/Rtti.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

// Every change of the stored form of the styles and style sheets shows up here in review.
TEST(GraphicsRegistry, RegistryDumpMatchesTheGoldenFile)
{
    const QString dump =
        TypeRegistry::Dump([](const TypeInfo& t) { return TypeRegistry::ScopeOf(t) == u"nlib_graphics"; });
    kp7test::ExpectMatchesGoldenFile(dump, u"tests/nlib/graphics/GraphicsRegistry.golden"_s);
}

// A type whose registration block the type list never reaches fails here, not at the first
// file that holds it.
TEST(GraphicsRegistry, EveryTypeItsSourcesRegisterIsInItsTypeList)
{
    kp7test::ExpectEverySourceRegistrationListed({u"nlib/graphics"_s}, {u"nlib_graphics"_s});
}

} // namespace
