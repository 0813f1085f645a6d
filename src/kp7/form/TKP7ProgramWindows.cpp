/*
 * Makes the main form, the style module and the dialogs, and lends the dialogs to the views
 * through shared registries. The unique_ptr members own every window, while the registries hold
 * bare pointers and callbacks. So Create fills the registries after the last window is made, and
 * the destructor empties them before it frees the first.
 */
#include "kp7/form/TKP7ProgramWindows.h"

#include "kp7/data/TK40FileData.h"
#include "kp7/dlg/TdlgCalcDurchsatz.h"
#include "kp7/dlg/TdlgProductTemplate.h"
#include "kp7/dlg/TdlgTemplateName.h"
#include "kp7/form/TfrmK40MainView.h"
#include "kp7/form/TfrmKP7MainForm.h"
#include "kp7/frame/TK40DM.h"
#include "kp7/frame/TKP7Dialogs.h"
#include "kp7/frame/TKP7ProductDrawing.h"
#include "kp7/frame/TdlgElementVorlagen.h"
#include "kp7/frame/TdlgK40HInt.h"
#include "kp7/frame/TdlgMemo.h"
#include "kp7/frame/TdlgSuperValueMessage.h"
#include "kp7/frame/TdlgTextEditHInt.h"
#include "kp7/frame/stutzen/TdlgLaengeTrimmen.h"
#include "kp7/frame/stutzen/TfrmK40VerStutzenList.h"
#include "nlib/occui/TdlgOccDocumentProgress.h"
#include "nlib/ui/TdlgOwnerInspector.h"

using namespace Qt::StringLiterals;

namespace kp7 {

TKP7ProgramWindows::TKP7ProgramWindows() = default;

// Meant to run once per object: a second call would replace windows the registries still point to
// and append their names to FOrder again.
void TKP7ProgramWindows::Create()
{
    // Called after each make, so a constructor that throws leaves no name for a window that does
    // not exist.
    const auto made = [this](const char16_t* AName) { FOrder << QString::fromUtf16(AName); };
    MainForm = std::make_unique<TfrmKP7MainForm>();
    made(u"TfrmKP7MainForm");
    DM = std::make_unique<TK40DM>();
    made(u"TK40DM");
    // The dialogs are given the main form as owner, so it has to be made first.
    QWidget* owner = MainForm.get();
    CalcDurchsatz = std::make_unique<TdlgCalcDurchsatz>(owner);
    made(u"TdlgCalcDurchsatz");
    ElementVorlagen = std::make_unique<TdlgElementVorlagen>(owner);
    made(u"TdlgElementVorlagen");
    K40HInt = std::make_unique<TdlgK40HInt>(owner);
    made(u"TdlgK40HInt");
    SuperValueMessage = std::make_unique<TdlgSuperValueMessage>(owner);
    made(u"TdlgSuperValueMessage");
    TextEditHInt = std::make_unique<TdlgTextEditHInt>(owner);
    made(u"TdlgTextEditHInt");
    OccDocumentProgress = std::make_unique<nlib::TdlgOccDocumentProgress>(owner);
    made(u"TdlgOccDocumentProgress");
    OwnerInspector = std::make_unique<nlib::TdlgOwnerInspector>(owner);
    made(u"TdlgOwnerInspector");
    Memo = std::make_unique<TdlgMemo>(owner);
    made(u"TdlgMemo");
    ProductTemplate = std::make_unique<TdlgProductTemplate>(owner);
    made(u"TdlgProductTemplate");
    LaengeTrimmen = std::make_unique<TdlgLaengeTrimmen>(owner);
    made(u"TdlgLaengeTrimmen");
    TemplateName = std::make_unique<TdlgTemplateName>(owner);
    made(u"TdlgTemplateName");

    // Plain pointers without ownership; they hold until the destructor resets the registry.
    TKP7Dialogs& dialogs = KP7Dialogs();
    dialogs.CalcDurchsatz = CalcDurchsatz.get();
    dialogs.ElementVorlagen = ElementVorlagen.get();
    dialogs.K40HInt = K40HInt.get();
    dialogs.SuperValueMessage = SuperValueMessage.get();
    dialogs.TextEditHInt = TextEditHInt.get();
    dialogs.OwnerInspector = OwnerInspector.get();
    dialogs.Memo = Memo.get();
    TK40TemplateDialogs& templates = TemplateDialogs();
    // Both callbacks capture this, so they must not outlive the object; the destructor replaces
    // them with empty ones. The names are set on each call, as the dialog is reused.
    templates.AskTemplateName = [this](const QStringList& names, QString& name) {
        TemplateName->SetList(names);
        return TemplateName->Execute(name);
    };
    templates.EditTemplates = [this](TK40FileData* data) { return ProductTemplate->Execute(data); };
    TfrmK40VerStutzenList::dlgLaengeTrimmen = LaengeTrimmen.get();
    // The manifold and separator views draw through the product view and hold the nozzle grid.
    InstallModelViewParts();
}

TKP7ProgramWindows::~TKP7ProgramWindows()
{
    // Without Create there is nothing to free and no registry entry of this object to take back.
    if (!MainForm)
        return;
    // The registries go first, so that no view finds a freed dialog while the windows are being
    // closed.
    UninstallModelViewParts();
    TfrmK40VerStutzenList::dlgLaengeTrimmen = nullptr;
    TemplateDialogs() = {};
    KP7Dialogs() = {};
    TemplateName.reset();
    LaengeTrimmen.reset();
    ProductTemplate.reset();
    Memo.reset();
    OwnerInspector.reset();
    OccDocumentProgress.reset();
    TextEditHInt.reset();
    SuperValueMessage.reset();
    K40HInt.reset();
    ElementVorlagen.reset();
    CalcDurchsatz.reset();
    // The views close with the form; the style module outlives them.
    MainForm.reset();
    // Reset by hand: members are destroyed in reverse order of declaration, which would free DM
    // before MainForm.
    DM.reset();
}

} // namespace kp7
