// kp7-make-demo-tdb: writes the demo parts database, run by the build.

#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/util/StartUp.h"
#include "tdb40/TDB40Init.h"
#include "tdb40demo/TDB40Demo.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

// Starts the libraries from one list of units, hands the demo tables and the command line without
// the program name to RunMakeDemoTDB, and shuts the libraries down with the same list.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    static const nlib::TStartUpUnit* const units[] = {&nlib::kNLibCoreStartUp, &nlib::kNLibMathStartUp,
                                                      &nlib::kNLibGraphicsStartUp,
                                                      &nlib::kNLibOccStartUp, &tdb40::kTDB40StartUp};
    // Stays 1 when a std::exception ends the try block, so the build sees a failure.
    int rc = 1;
    QTextStream err(stderr);
    try {
        nlib::StartUpLibraries(units);
        QStringList args = QCoreApplication::arguments();
        args.removeFirst();
        rc = tdb40demo::RunMakeDemoTDB(args, tdb40demo::DemoTables(), err);
    } catch (const std::exception& e) {
        err << QString::fromUtf8(e.what()) << "\n";
    }
    err.flush();
    // Outside the try block, so it also runs after a reported std::exception.
    nlib::ShutDownLibraries(units);
    return rc;
}
