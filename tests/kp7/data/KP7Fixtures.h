#pragma once

// What the application layer's tests share: the demo parts database of the binary lent to a
// suite and entered in the application data for atKP7, and the paths of the demo files the build wrote.

#include <gtest/gtest.h>

#include <QString>

#include "tdb40/types/TDB40Types.h"

namespace tdb40 {
class TTDB40;
}

namespace k40 {
class Tk40Verteiler;
}

namespace kp7 {
class Tkp7Project;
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

/// The distributor of the kind in the project on the demo parts database, planned as a planner
/// plans it on the kind's first definition, each step one change: a flanged DN 50 PN 16 nozzle
/// on top of the first chamber in the middle of the first section (on the square type Q passing
/// the chamber above and reduced, so that a reducer follows it), a valve of the first standard
/// offered on it (on the kinds with fixed places on the first top-row nozzle, on the boiler
/// kinds none) and the last insulation the definition offers. The kinds offered by a use of
/// their own are reached through it. A step that fails fails the test.
k40::Tk40Verteiler* PlanDemoVerteiler(Tkp7Project& AProject, tdb40::TVerteilerTyp ATyp);

} // namespace kp7::test
