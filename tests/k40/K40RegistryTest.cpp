#include <gtest/gtest.h>

#include "GoldenFile.h"
#include "RegistryCompleteness.h"

#include "nlib/core/Rtti.h"

using namespace Qt::StringLiterals;

namespace {

// Every change of the stored form of the model's types (names, members, stored fields,
// aliases) shows up here in review.
TEST(K40Registry, RegistryDumpMatchesTheGoldenFile)
{
    const QString dump = nlib::TypeRegistry::Dump(
        [](const nlib::TypeInfo& t) { return nlib::TypeRegistry::ScopeOf(t) == u"k40"; });
    kp7test::ExpectMatchesGoldenFile(dump, u"tests/k40/K40Registry.golden"_s);
}

// A type whose registration block the type list never reaches fails here, not at the first
// file that holds it.
TEST(K40Registry, EveryTypeItsSourcesRegisterIsInItsTypeList)
{
    kp7test::ExpectEverySourceRegistrationListed({u"k40"_s}, {u"k40"_s});
}

} // namespace
