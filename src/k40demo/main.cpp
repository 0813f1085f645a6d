// kp7-make-demo-autxt: writes the demo tender-text catalogue "K40.Ausschreibungstext.mat" into
// the folder named on the command line, run by the build.

#include "k40/K40Init.h"
#include "k40/ausschreibung/TAuTxtFile.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/util/StartUp.h"
#include "tdb40/TDB40Init.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <exception>

// Starts the library units in table order, has the catalogue written and shuts the units down
// again. The exit code carries the outcome: 0 after a completed write, 1 after a wrong argument
// count or a std::exception, whose text goes to stderr.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    static const nlib::TStartUpUnit* const units[] = {&nlib::kNLibCoreStartUp,     &nlib::kNLibMathStartUp,
                                                      &nlib::kNLibAppStartUp,      &nlib::kNLibGraphicsStartUp,
                                                      &nlib::kNLibOccStartUp,      &tdb40::kTDB40StartUp,
                                                      &k40::kK40StartUp};
    // Failure is the default; the one assignment of 0 follows the write, so a throw leaves 1.
    int rc = 1;
    QTextStream err(stderr);
    try {
        nlib::StartUpLibraries(units);
        const QStringList args = QCoreApplication::arguments();
        // The program name counts too: one folder gives size 2.
        if (args.size() != 2) {
            err << "usage: kp7-make-demo-autxt <folder>\n";
        } else {
            k40::WriteDemoAusschreibungsText(args[1]);
            rc = 0;
        }
    } catch (const std::exception& e) {
        err << QString::fromUtf8(e.what()) << "\n";
    }
    err.flush();
    // Placed after the try block, so the usage error and a caught exception reach it as well.
    nlib::ShutDownLibraries(units);
    return rc;
}
