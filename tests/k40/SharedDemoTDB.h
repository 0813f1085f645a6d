#pragma once

// The demo parts database of a test binary: loaded once, on the first suite that asks for it,
// and kept until the last test has run. Every suite on it reads it; none changes it (a test
// that changes the database works on a database of its own). A suite borrows it: its start
// enters the database and its query facade for the planning program, its end takes both back,
// so that the tests outside such suites see no database entered, as before.

class QString;

namespace tdb40 {
class TTDB40;
class Tk40TDBQuery;
} // namespace tdb40

namespace k40::test {

/// The path of the demo parts database copied into a temporary folder, copied on the first
/// call of the binary; the folder goes with the process.
QString DemoTDBCopyPath();

class SharedDemoTDB {
public:
    SharedDemoTDB() = delete;

    /// Enters the shared database (loaded on the first call) and its facade for atKP7.
    static void Enter();
    /// Takes both back. A suite that changed the database, or replaced its entry, fails here;
    /// a replaced database is loaded anew for the next suite.
    static void Leave();

    /// For a suite whose tests change the database: a database of the suite's own (an
    /// OwnDemoTDB) entered for the suite in place of the shared one, and freed at its end.
    static void EnterOwn();
    static void LeaveOwn();

    /// The database the suite plans on: the test's own while an OwnDemoTDB lives, else the
    /// shared one (none before the first Enter); and its facade.
    static tdb40::TTDB40* TDB();
    static tdb40::Tk40TDBQuery* Query();
    /// How often the binary loaded it.
    static int LoadCount();
};

/// A demo parts database of a test's own, for a test that changes the database: loaded anew
/// from the demo file and entered with its facade in place of the shared one for as long as it
/// lives, after which the shared one is entered again. What the test planned on it must be gone
/// before it goes.
class OwnDemoTDB {
public:
    OwnDemoTDB();
    ~OwnDemoTDB();
    OwnDemoTDB(const OwnDemoTDB&) = delete;
    OwnDemoTDB& operator=(const OwnDemoTDB&) = delete;

    tdb40::TTDB40* TDB() const;
    tdb40::Tk40TDBQuery* Query() const;
};

} // namespace k40::test
