#include <gtest/gtest.h>

#include "GoldenFile.h"
#include "RegistryCompleteness.h"

#include "nlib/core/Rtti.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

// Addresses and titles are stored in project files: every change of their stored form shows
// up here in review.
TEST(AppRegistry, RegistryDumpMatchesTheGoldenFile)
{
    const QString dump = TypeRegistry::Dump([](const TypeInfo& t) { return TypeRegistry::ScopeOf(t) == u"nlib_app"; });
    kp7test::ExpectMatchesGoldenFile(dump, u"tests/nlib/app/AppRegistry.golden"_s);
}

// A type whose registration block the type list never reaches fails here, not at the first
// file that holds it.
TEST(AppRegistry, EveryTypeItsSourcesRegisterIsInItsTypeList)
{
    kp7test::ExpectEverySourceRegistrationListed({u"nlib/app"_s}, {u"nlib_app"_s});
}

} // namespace
