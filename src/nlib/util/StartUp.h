#pragma once

/// Start-up of the libraries
/// -------------------------
/// Every library with process-wide state has one start-up unit: three calls, declared in one
/// header of its own next to its sources (nlib_core: nlib/core/NLibInit.h, nlib_math:
/// nlib/math/NLibMathInit.h), and a TStartUpUnit naming them. Nothing relies on static
/// initialisers: the program and every test binary start the units of the layers they link,
/// lowest first, through StartUpLibraries, and end them through ShutDownLibraries.
///
/// The fixed order:
///  1. Register, every unit lowest first: the library's registry phase and nothing else,
///     TypeRegistry::BeginRegistration(u"<target>"), its type list, EndRegistration().
///  2. the caller's own types (a test binary's sample types), each group in a phase of its own.
///  3. Init, every unit lowest first: the library's process-wide state, in this order within a
///     library: object creators (and the clipboard format of object streams), value handler,
///     unit tables, then whatever the library adds. The registry is frozen by then, so a type
///     reached first by an Init or later is refused.
///  4. (the program or the tests run)
///  5. Shutdown, every unit highest first: releases what Init made, in reverse.
/// nlib_util has no process-wide state to bring up and so no unit.
///
/// Adding a library (e.g. nlib_app):
///  - write its unit: nlib/app/NLibAppInit.h declares RegisterNLibApp(), InitNLibApp(),
///    ShutdownNLibApp() and `inline constexpr TStartUpUnit kNLibAppStartUp{u"nlib_app",
///    &RegisterNLibApp, &InitNLibApp, &ShutdownNLibApp, u"nlib_core nlib_math"};` (a unit
///    without types or state passes nullptr for that call; the last text names the libraries it
///    links, whose units must run before it; a library whose state can be left mid-operation
///    adds a Busy call after it); Register runs once per process, Init/Shutdown count their
///    calls.
///  - name it where the target is made, in src/CMakeLists.txt:
///    kp7_add_library(nlib_app DIRS nlib/app LINK ... STARTUP nlib/app/NLibAppInit.h nlib::kNLibAppStartUp)
///  - its test binary lists the units it starts, lowest first (they are linked with it):
///    kp7_add_test(nlib_app_tests DIRS nlib/app INIT nlib_core nlib_math nlib_app
///                 TYPES kp7test::RegisterAppTestTypes)
///    TYPES (optional) names a `void ()` function of the tests, run in step 2, that opens one
///    registration phase per sample group (see tests/TestSupport.h). kp7_add_test generates the
///    binary's list of units; tests/TestMain.cpp runs the steps above around the tests.
///  - the program lists the same units in its main.

#include <QString>

#include <span>

namespace nlib {

/// One library's start-up unit. A call that the library does not need is nullptr.
struct TStartUpUnit {
    const char16_t* Library;         ///< the CMake target: u"nlib_core"
    void (*Register)();              ///< the library's registry phase; runs once per process
    void (*Init)();                  ///< brings up its process-wide state
    void (*Shutdown)();              ///< releases what Init made
    const char16_t* Needs = nullptr; ///< the libraries it links, by target, blank-separated
    /// What of its process-wide state is in the middle of an operation now (an update left
    /// open, a root left bound), empty when it rests. The test runner asks after every test;
    /// the program never does.
    QString (*Busy)() = nullptr;
};

/// Steps 1 to 3 above: every Register lowest first, then `registerOwnTypes` (may be nullptr),
/// then every Init lowest first. A list in which a unit comes without one it needs before it
/// raises an Exception naming both, before any unit runs: a library started without the state
/// of the layer below would fail far from the cause. An exception of a step (a failing
/// registration phase) leaves the units already initialised running; call ShutDownLibraries
/// all the same.
void StartUpLibraries(std::span<const TStartUpUnit* const> units, void (*registerOwnTypes)() = nullptr);
/// Step 5: every Shutdown, highest first.
void ShutDownLibraries(std::span<const TStartUpUnit* const> units);

} // namespace nlib
