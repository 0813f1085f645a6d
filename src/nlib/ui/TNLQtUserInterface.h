#pragma once

#include "nlib/app/INLUserInterface.h"

#include <QHash>
#include <QString>

#include <functional>

class QDialog;
class QFileDialog;

namespace nlib {

/// The program's plain dialogs: a QMessageBox with the type's icon and the offered buttons
/// answering the modal result, QFileDialogs with the file handler's options (its filter of
/// "Text|mask;mask|..." pairs, the start folder, several files at once; no overwrite question of
/// their own, the file handler asks), and the counted wait cursor as Qt's override cursor.
class TNLQtUserInterface : public INLUserInterface {
public:
    TModalResult MessageBox(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                            const QString& caption = {}) override;
    bool OpenDialog(QString& fileName, const QString& filter, const QString& initialDir, const QString& title) override;
    bool OpenDialogMulti(QStringList& fileNames, const QString& filter, const QString& initialDir,
                         const QString& title) override;
    bool SaveDialog(QString& fileName, const QString& filter, const QString& initialDir, const QString& title) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;

    int WaitCount() const { return m_waitCount; }

    /// The name filters of a dialog filter "Text|*.a;*.b|Text2|*.c": "Text (*.a *.b)", ...
    static QStringList NameFilters(const QString& filter);

    /// Where a file dialog starts: the folder the caller gives when it exists; else the
    /// folder last chosen in a dialog of the same filter (one memory per kind of file); else
    /// DefaultFolder's answer (the active project's folder) when it exists; else the home
    /// folder, never the program's working folder.
    QString StartFolder(const QString& filter, const QString& initialDir) const;
    std::function<QString()> DefaultFolder;

protected:
    /// The modal step of every box and dialog: exec() in the program; tests override it.
    virtual int RunModal(QDialog& dialog);

private:
    bool RunFileDialog(QFileDialog& dialog, const QString& filter, QStringList& chosen);

    int m_waitCount = 0;
    QHash<QString, QString> m_lastFolders;
};

} // namespace nlib
