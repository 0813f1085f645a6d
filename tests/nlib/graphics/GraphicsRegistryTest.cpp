#include <gtest/gtest.h>

#include "GoldenFile.h"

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

} // namespace
