#include <gtest/gtest.h>

#include <QCoreApplication>

#include "nlib/core/NLibInit.h"
#include "nlib/math/NLibMathInit.h"

namespace {

class LibraryEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        nlib::InitNLibCore();
        nlib::InitNLibMath();
    }
    void TearDown() override
    {
        nlib::ShutdownNLibMath();
        nlib::ShutdownNLibCore();
    }
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    ::testing::AddGlobalTestEnvironment(new LibraryEnvironment);
    return RUN_ALL_TESTS();
}
