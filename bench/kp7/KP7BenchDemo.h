#pragma once

// The demo environment of the program-side benchmarks: every library of the program started
// once, the demo parts database written by its generator into a temporary folder and loaded for
// the planning program, which keeps its own data (a view's settings) there too. Included by one
// file of a benchmark program.

#include "k40/K40Init.h"
#include "k40/appl/Tk40TDBData.h"
#include "kp7/doc/KP7Init.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/ui/NLibUIInit.h"
#include "nlib/util/StartUp.h"
#include "tdb40/TDB40Init.h"
#include "tdb40demo/TDB40Demo.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>

namespace kp7::bench {

struct TKP7BenchDemo {
    QTemporaryDir Dir;

    TKP7BenchDemo()
    {
        static const nlib::TStartUpUnit* const units[] = {
            &nlib::kNLibCoreStartUp, &nlib::kNLibMathStartUp, &nlib::kNLibAppStartUp, &nlib::kNLibGraphicsStartUp,
            &nlib::kNLibUIStartUp,   &nlib::kNLibOccStartUp,  &tdb40::kTDB40StartUp,  &k40::kK40StartUp,
            &kKP7StartUp};
        nlib::StartUpLibraries(units);
        const QString appl = Dir.path() + QStringLiteral("/appl/");
        QDir().mkpath(appl + QStringLiteral("Data"));
        QString message;
        QTextStream err(&message);
        if (tdb40demo::RunMakeDemoTDB({appl + QStringLiteral("Data")}, tdb40demo::DemoTables(), err) != 0) {
            err.flush();
            std::fprintf(stderr, "%s\n", qPrintable(message));
            std::abort();
        }
        k40::TK40ApplData::LocalPath = appl;
        k40::TK40ApplData::LocalDataPath = appl + QStringLiteral("Data/");
        k40::TK40ApplData::ApplDataPath = appl;
        k40::TK40ApplData::LoadTDBData(tdb40::TApplicationTyp::atKP7);
    }
};

/// The environment, made at the first call.
inline TKP7BenchDemo& Demo()
{
    static TKP7BenchDemo demo;
    return demo;
}

} // namespace kp7::bench
