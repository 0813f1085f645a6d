#pragma once

#include "nlib/app/INLUserInterface.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace nlib {

/// The dialogs the main forms show for the file handler: task message boxes, the task dialog
/// with radio buttons and the folder choice. The forms hold one (a Qt one by default); tests
/// install their own to answer.
class INLFormDialogs {
public:
    virtual ~INLFormDialogs() = default;
    /// Title, text, type and buttons; answers the result of the button pressed.
    virtual TModalResult TaskMessageDlg(const QString& title, const QString& text, TMsgDlgType type,
                                        TMsgDlgButtons buttons) = 0;
    /// A task dialog with OK and Cancel and the radio buttons (defaultRadio checked at the
    /// start): answers mrOk or mrCancel and in chosen the radio button checked, -1 for none.
    virtual TModalResult RadioTaskDlg(const QString& caption, const QString& title, const QString& text,
                                      const QStringList& radios, int defaultRadio, int& chosen) = 0;
    /// A folder to pick, starting at folder; the choice in folder on true.
    virtual bool FolderDialog(QString& folder) = 0;
};

/// The Qt form of the dialogs, centred on the parent.
class TNLQtFormDialogs : public INLFormDialogs {
public:
    explicit TNLQtFormDialogs(QWidget* parent) : m_parent(parent) {}
    TModalResult TaskMessageDlg(const QString& title, const QString& text, TMsgDlgType type,
                                TMsgDlgButtons buttons) override;
    TModalResult RadioTaskDlg(const QString& caption, const QString& title, const QString& text,
                              const QStringList& radios, int defaultRadio, int& chosen) override;
    bool FolderDialog(QString& folder) override;

private:
    QWidget* m_parent;
};

} // namespace nlib
