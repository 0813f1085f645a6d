// kp7-make-seed-settings: writes the program's system setting "Settings.KORplan7.System.xml"
// with the firm address of the demo installation into the folder named on the command line (the
// program's own folder), run by the build.

#include "k40/K40Init.h"
#include "k40/appl/TK40SettingSystem.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/app/TNLAddress.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/Rtti.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/util/StartUp.h"
#include "tdb40/TDB40Init.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTextStream>

#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

// The exit code is 0 only when the settings file has been written. A wrong argument count, an
// exception or a failed write each leave it at 1 with a message on stderr, so the build can stop
// on it.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The same array serves start-up and shutdown. The nlib_app unit names nlib_core and nlib_math
    // as its prerequisites, and both stand before it.
    static const nlib::TStartUpUnit* const units[] = {&nlib::kNLibCoreStartUp,     &nlib::kNLibMathStartUp,
                                                      &nlib::kNLibAppStartUp,      &nlib::kNLibGraphicsStartUp,
                                                      &nlib::kNLibOccStartUp,      &tdb40::kTDB40StartUp,
                                                      &k40::kK40StartUp};
    int rc = 1;
    QTextStream err(stderr);
    try {
        nlib::StartUpLibraries(units);
        const QStringList args = QCoreApplication::arguments();
        // Entry 0 is the program's name, so one folder argument gives a size of 2.
        if (args.size() != 2) {
            err << "usage: kp7-make-seed-settings <folder>\n";
        } else {
            // Owned inside this block, so the setting is destroyed before ShutDownLibraries runs
            // below.
            std::unique_ptr<nlib::TNLSetting> setting(
                nlib::TNLSetting::Create(nlib::TypeOf<k40::TK40SettingSystem>(), u"KORplan7"_s, nullptr));
            auto* system = dynamic_cast<k40::TK40SettingSystem*>(setting.get());
            nlib::TNLAddress* address = system->KORVAAnschrift();
            address->SetName1(u"KORVA Verteilerbau (Demo)"_s);
            address->SetStrNr(u"Musterstraße 1"_s);
            address->SetPLZ(u"12345"_s);
            address->SetOrt(u"Musterstadt"_s);
            address->SetTelefon(u"+49 123 456789-0"_s);
            address->SetMail(u"info@korva.example"_s);
            QDomDocument doc;
            doc.appendChild(doc.createProcessingInstruction(u"xml"_s, u"version=\"1.0\" encoding=\"UTF-8\""_s));
            // A QDomElement is a handle to a shared node: what Save puts into root after it was
            // appended also appears in doc.
            QDomElement root = doc.createElement(u"Root"_s);
            doc.appendChild(root);
            system->Save(root);
            // The result is not tested, because a folder that could not be made lets the open
            // below fail and report it.
            QDir().mkpath(args[1]);
            QFile out(QDir(args[1]).filePath(u"Settings.KORplan7.System.xml"_s));
            if (out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(doc.toByteArray(2)) > 0)
                rc = 0;
            else
                err << "cannot write " << out.fileName() << "\n";
        }
    } catch (const std::exception& e) {
        err << QString::fromUtf8(e.what()) << "\n";
    }
    err.flush();
    // Also reached after a caught exception, since the handler lies inside main.
    nlib::ShutDownLibraries(units);
    return rc;
}
