#pragma once

#include "nlib/core/TNLSet.h"
#include "nlib/util/ProcessSlot.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace nlib {

/// The kind of a message box, which decides its icon and caption.
enum class TMsgDlgType : uint8_t { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
/// The buttons a message box may offer.
enum class TMsgDlgBtn : uint8_t { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp, mbClose };
using TMsgDlgButtons = TNLSet<TMsgDlgBtn>;

/// The answer of a modal window: the button pressed, numbered as callers and stored answers
/// expect (0 none, 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No, 8 Close, 9 Help,
/// 10 Try again, 11 Continue, 12 All, 13 No to all, 14 Yes to all).
using TModalResult = int32_t;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrClose = 8;
inline constexpr TModalResult mrHelp = 9;
inline constexpr TModalResult mrTryAgain = 10;
inline constexpr TModalResult mrContinue = 11;
inline constexpr TModalResult mrAll = 12;
inline constexpr TModalResult mrNoToAll = 13;
inline constexpr TModalResult mrYesToAll = 14;

/// The few plain questions and dialogs the headless framework asks of the user: the fatal
/// start-up message, the file handler's questions and its file dialogs. The widget library
/// installs the Qt form; without it the headless default answers. Used on the GUI thread only.
class INLUserInterface {
public:
    virtual ~INLUserInterface() = default;
    /// Shows the text and waits for a button; answers the button's result.
    virtual TModalResult MessageBox(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                    const QString& caption = {}) = 0;
    /// A file to open: fileName holds the proposal on entry and the choice on true.
    virtual bool OpenDialog(QString& fileName, const QString& filter, const QString& initialDir,
                            const QString& title) = 0;
    /// Several files to open: the choice in fileNames on true. Without a form of its own, the
    /// single choice of OpenDialog.
    virtual bool OpenDialogMulti(QStringList& fileNames, const QString& filter, const QString& initialDir,
                                 const QString& title)
    {
        QString name;
        if (!OpenDialog(name, filter, initialDir, title))
            return false;
        fileNames = QStringList{name};
        return true;
    }
    /// A file to save to, as OpenDialog.
    virtual bool SaveDialog(QString& fileName, const QString& filter, const QString& initialDir,
                            const QString& title) = 0;
    /// A counted wait cursor: shown from the first Begin to the last End.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
};

/// Without a user: a message goes to the warning output and is answered by its most careful
/// button (Cancel, else No, else OK, else the first offered), the dialogs are cancelled, the
/// wait cursor does nothing.
class TNLHeadlessUserInterface : public INLUserInterface {
public:
    TModalResult MessageBox(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, const QString& caption = {}) override;
    bool OpenDialog(QString& fileName, const QString& filter, const QString& initialDir, const QString& title) override;
    bool SaveDialog(QString& fileName, const QString& filter, const QString& initialDir, const QString& title) override;
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
};

/// The result a button stands for (mbOK gives mrOk, ...).
TModalResult ModalResultOf(TMsgDlgBtn button);

/// The installed user interface (not owned), empty for the headless default.
ProcessSlot<INLUserInterface*>& UserInterfaceSlot();
/// The process's user interface: the installed one, else the headless default.
INLUserInterface& UserInterface();

} // namespace nlib
