#include <gtest/gtest.h>

#include "GoldenFile.h"
#include "RegistryCompleteness.h"

#include "nlib/core/Rtti.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

// The scene nodes and part builders are stored with the documents that hold them: every
// change of their registered form shows up here in review.
TEST(OccRegistry, RegistryDumpMatchesTheGoldenFile)
{
    const QString dump = TypeRegistry::Dump([](const TypeInfo& t) { return TypeRegistry::ScopeOf(t) == u"nlib_occ"; });
    kp7test::ExpectMatchesGoldenFile(dump, u"tests/nlib/occ/OccRegistry.golden"_s);
}

// A type whose registration block the type list never reaches fails here, not at the first
// file that holds it.
TEST(OccRegistry, EveryTypeItsSourcesRegisterIsInItsTypeList)
{
    kp7test::ExpectEverySourceRegistrationListed({u"nlib/occ"_s}, {u"nlib_occ"_s});
}

} // namespace
