#pragma once

// What the application layer's tests share: the demo parts database of the binary lent to a
// suite and entered in the application data for atKP7, and the paths of the demo files the build wrote.

#include <gtest/gtest.h>

#include <QString>

namespace tdb40 {
class TTDB40;
}

namespace kp7::test {

/// The demo parts database as the build wrote it (KP7.<revision>.tdb).
QString DemoTDBFile();
/// The demo tender-text catalogue as the build wrote it.
QString DemoAUTextFile();

/// A suite on the demo parts database the binary shares (k40::test::SharedDemoTDB): entered in
/// the application data for atKP7 while the suite runs. Its tests read it and never change it.
class KP7DemoTDBFixture : public ::testing::Test {
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    static tdb40::TTDB40* TDB();
};

} // namespace kp7::test
