// korplan7: the planning program. The Qt application comes first (the splash screen of the
// start needs it), then the layers' start-up units, the application object and its start, the
// main form, the style module and the dialogs, the message loop and the end.

#include "k40/K40Init.h"
#include "kp7/appl/KP7UIInit.h"
#include "kp7/appl/TKP7Application.h"
#include "kp7/data/KP7Init.h"
#include "kp7/data/TK40FileData.h"
#include "kp7/dlg/TdlgCalcDurchsatz.h"
#include "kp7/dlg/TdlgProductTemplate.h"
#include "kp7/dlg/TdlgTemplateName.h"
#include "kp7/form/TKP7Dialogs.h"
#include "kp7/form/TfrmK40MainView.h"
#include "kp7/form/TfrmKP7MainForm.h"
#include "kp7/frame/TKP7ProductDrawing.h"
#include "kp7/frame/stutzen/TdlgLaengeTrimmen.h"
#include "kp7/frame/stutzen/TfrmK40VerStutzenList.h"
#include "kp7/frame/TK40DM.h"
#include "kp7/frame/TdlgK40HInt.h"
#include "kp7/frame/TdlgSuperValueMessage.h"
#include "nlib/app/NLibAppInit.h"
#include "nlib/core/NLibInit.h"
#include "nlib/graphics/NLibGraphicsInit.h"
#include "nlib/math/NLibMathInit.h"
#include "nlib/occ/NLibOccInit.h"
#include "nlib/occui/NLibOccUIInit.h"
#include "nlib/occui/TdlgOccDocumentProgress.h"
#include "nlib/ui/NLibUIInit.h"
#include "nlib/ui/TNLGuardedApplication.h"
#include "nlib/ui/TdlgOwnerInspector.h"
#include "nlib/app/INLUserInterface.h"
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

// The program's windows and dialogs, in the order the program makes them and frees them back.
struct TProgramWindows {
    std::unique_ptr<kp7::TfrmKP7MainForm> MainForm;
    std::unique_ptr<kp7::TK40DM> DM;
    std::unique_ptr<kp7::TdlgCalcDurchsatz> CalcDurchsatz;
    std::unique_ptr<kp7::TdlgK40HInt> K40HInt;
    std::unique_ptr<kp7::TdlgSuperValueMessage> SuperValueMessage;
    std::unique_ptr<nlib::TdlgOccDocumentProgress> OccDocumentProgress;
    std::unique_ptr<nlib::TdlgOwnerInspector> OwnerInspector;
    std::unique_ptr<kp7::TdlgTemplateName> TemplateName;
    std::unique_ptr<kp7::TdlgProductTemplate> ProductTemplate;
    std::unique_ptr<kp7::TdlgLaengeTrimmen> LaengeTrimmen;

    void Create()
    {
        MainForm = std::make_unique<kp7::TfrmKP7MainForm>();
        DM = std::make_unique<kp7::TK40DM>();
        CalcDurchsatz = std::make_unique<kp7::TdlgCalcDurchsatz>(MainForm.get());
        K40HInt = std::make_unique<kp7::TdlgK40HInt>(MainForm.get());
        SuperValueMessage = std::make_unique<kp7::TdlgSuperValueMessage>(MainForm.get());
        OccDocumentProgress = std::make_unique<nlib::TdlgOccDocumentProgress>(MainForm.get());
        OwnerInspector = std::make_unique<nlib::TdlgOwnerInspector>(MainForm.get());
        kp7::TKP7Dialogs& dialogs = kp7::KP7Dialogs();
        dialogs.CalcDurchsatz = CalcDurchsatz.get();
        dialogs.K40HInt = K40HInt.get();
        dialogs.SuperValueMessage = SuperValueMessage.get();
        dialogs.OwnerInspector = OwnerInspector.get();
        TemplateName = std::make_unique<kp7::TdlgTemplateName>(MainForm.get());
        ProductTemplate = std::make_unique<kp7::TdlgProductTemplate>(MainForm.get());
        LaengeTrimmen = std::make_unique<kp7::TdlgLaengeTrimmen>(MainForm.get());
        kp7::TK40TemplateDialogs& templates = kp7::TemplateDialogs();
        templates.AskTemplateName = [this](const QStringList& names, QString& name) {
            TemplateName->SetList(names);
            return TemplateName->Execute(name);
        };
        templates.EditTemplates = [this](kp7::TK40FileData* data) { return ProductTemplate->Execute(data); };
        kp7::TfrmK40VerStutzenList::dlgLaengeTrimmen = LaengeTrimmen.get();
        // The manifold and separator views draw through the product view and hold the nozzle grid.
        kp7::InstallModelViewParts();
    }
    ~TProgramWindows()
    {
        kp7::UninstallModelViewParts();
        kp7::TfrmK40VerStutzenList::dlgLaengeTrimmen = nullptr;
        kp7::TemplateDialogs() = {};
        LaengeTrimmen.reset();
        ProductTemplate.reset();
        TemplateName.reset();
        kp7::KP7Dialogs() = {};
        OwnerInspector.reset();
        OccDocumentProgress.reset();
        SuperValueMessage.reset();
        K40HInt.reset();
        CalcDurchsatz.reset();
        MainForm.reset();
        DM.reset();
    }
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
            TProgramWindows windows;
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
