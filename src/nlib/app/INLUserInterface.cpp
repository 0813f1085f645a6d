/*
 * Answers the framework's questions when no interface is installed, and decides which interface
 * answers. UserInterface() looks into the process slot at each call, so one installed later takes
 * effect at the next call. The headless message box picks a button and turns it into its mr number
 * through ModalResultOf.
 */
#include "nlib/app/INLUserInterface.h"

#include <QtGlobal>

namespace nlib {

TModalResult ModalResultOf(TMsgDlgBtn button)
{
    switch (button) {
    case TMsgDlgBtn::mbYes: return mrYes;
    case TMsgDlgBtn::mbNo: return mrNo;
    case TMsgDlgBtn::mbOK: return mrOk;
    case TMsgDlgBtn::mbCancel: return mrCancel;
    case TMsgDlgBtn::mbAbort: return mrAbort;
    case TMsgDlgBtn::mbRetry: return mrRetry;
    case TMsgDlgBtn::mbIgnore: return mrIgnore;
    case TMsgDlgBtn::mbAll: return mrAll;
    case TMsgDlgBtn::mbNoToAll: return mrNoToAll;
    case TMsgDlgBtn::mbYesToAll: return mrYesToAll;
    case TMsgDlgBtn::mbHelp: return mrHelp;
    case TMsgDlgBtn::mbClose: return mrClose;
    }
    // Reached only by a value outside the enumeration, as each enumerator has its case.
    return mrNone;
}

TModalResult TNLHeadlessUserInterface::MessageBox(const QString& text, TMsgDlgType, TMsgDlgButtons buttons,
                                                  const QString& caption)
{
    qWarning("%s%s%s", qUtf8Printable(caption), caption.isEmpty() ? "" : ": ", qUtf8Printable(text));
    // A question with Yes and No is thus answered mrNo, so AskForUpdate declines when nobody is
    // there.
    for (TMsgDlgBtn b : {TMsgDlgBtn::mbCancel, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK})
        if (buttons.Contains(b))
            return ModalResultOf(b);
    // Abort with Retry gives mrAbort, the lower enumerator. The bound relies on mbClose being the
    // last one.
    for (int i = 0; i <= int(TMsgDlgBtn::mbClose); ++i)
        if (buttons.Contains(TMsgDlgBtn(i)))
            return ModalResultOf(TMsgDlgBtn(i));
    return mrNone;
}

bool TNLHeadlessUserInterface::OpenDialog(QString&, const QString&, const QString&, const QString&) { return false; }

bool TNLHeadlessUserInterface::SaveDialog(QString&, const QString&, const QString&, const QString&) { return false; }

ProcessSlot<INLUserInterface*>& UserInterfaceSlot()
{
    static ProcessSlot<INLUserInterface*> slot("user interface");
    return slot;
}

INLUserInterface& UserInterface()
{
    static TNLHeadlessUserInterface headless;
    INLUserInterface* installed = UserInterfaceSlot().Get();
    return installed ? *installed : headless;
}

} // namespace nlib
