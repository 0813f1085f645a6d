#include <gtest/gtest.h>

#include "GoldenFile.h"
#include "RegistryCompleteness.h"

#include "nlib/core/Rtti.h"

using namespace Qt::StringLiterals;

namespace {

// Every change of the stored form of the application layer's types shows up here in review.
TEST(KP7Registry, RegistryDumpMatchesTheGoldenFile)
{
    const QString dump = nlib::TypeRegistry::Dump(
        [](const nlib::TypeInfo& t) { return nlib::TypeRegistry::ScopeOf(t) == u"kp7"; });
    kp7test::ExpectMatchesGoldenFile(dump, u"tests/kp7/KP7Registry.golden"_s);
}

TEST(KP7Registry, EveryTypeItsSourcesRegisterIsInItsTypeList)
{
    kp7test::ExpectEverySourceRegistrationListed({u"kp7/data"_s}, {u"kp7"_s});
}

} // namespace
