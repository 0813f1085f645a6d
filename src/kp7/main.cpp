// korplan7: the planning program. The Qt application comes first (the splash screen of the
// start needs it), then the layers' start-up units, the application object and its start, the
// main form, the style module and the dialogs, the message loop and the end.

#include "k40/K40Init.h"
#include "kp7/appl/TKP7Application.h"
#include "kp7/doc/KP7Init.h"
#include "kp7/form/KP7UIInit.h"
#include "kp7/form/TKP7ProgramWindows.h"
#include "kp7/form/TfrmKP7MainForm.h"
#include "nlib/app/INLUserInterface.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/occui/NLibOccUIInit.h"
#include "nlib/ui/NLibUIInit.h"
#include "nlib/ui/TNLGuardedApplication.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/StartUp.h"
#include "tdb40/TDB40Init.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <exception>
#include <memory>

namespace {

const nlib::TStartUpUnit* const kUnits[] = {
    &nlib::kNLibCoreStartUp, &nlib::kNLibMathStartUp, &nlib::kNLibAppStartUp, &nlib::kNLibGraphicsStartUp,
    &nlib::kNLibUIStartUp,   &nlib::kNLibOccStartUp,  &nlib::kNLibOccUIStartUp, &tdb40::kTDB40StartUp,
    &k40::kK40StartUp,       &kp7::kKP7StartUp,       &kp7::kKP7UIStartUp,
};

} // namespace

int main(int argc, char** argv)
{
    // The 3-D window needs a native X window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    nlib::TNLGuardedApplication app(argc, argv);
    // Qt's own dialogs (file dialogs, standard buttons) speak German as the program does.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTranslator);

    int result = 0;
    // A command that fails tells the user why; the program goes on.
    nlib::ScopedSlot<nlib::TNLExceptionHandler> exceptionHandler{
        nlib::ApplicationExceptionHandlerSlot(), [](const nlib::Exception& e) {
            nlib::UserInterface().MessageBox(e.Message(), nlib::TMsgDlgType::mtError, nlib::TMsgDlgButtons{nlib::TMsgDlgBtn::mbOK});
        }};
    try {
        nlib::StartUpLibraries(kUnits);
        auto application = std::make_unique<kp7::TKP7Application>();
        if (application->Initialize()) {
            kp7::TKP7ProgramWindows windows;
            windows.Create();
            // Without a window manager "maximised" means nothing: the screen's size is taken first.
            if (QScreen* screen = QGuiApplication::primaryScreen())
                windows.MainForm->setGeometry(screen->availableGeometry());
            windows.MainForm->show();
            windows.MainForm->setWindowState(windows.MainForm->windowState() | Qt::WindowMaximized);
            result = app.exec();
        }
        application->Finalize();
        application.reset();
    } catch (...) {
        nlib::HandleCurrentException();
        result = 1;
    }
    nlib::ShutDownLibraries(kUnits);
    return result;
}
