/*
 * Shows the program's message boxes, file dialogs and wait cursor with Qt. Message boxes are built
 * from one button table, and the clicked button is translated back into a modal result. The three
 * file dialogs differ in their mode but share StartFolder for the opening folder and RunFileDialog
 * for filters, display and result. RunFileDialog records the chosen folder under the filter text,
 * and StartFolder looks it up there the next time.
 */
#include "nlib/ui/TNLQtUserInterface.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>

namespace nlib {

namespace {

QMessageBox::Icon UserInterfaceIconOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return QMessageBox::Warning;
    case TMsgDlgType::mtError: return QMessageBox::Critical;
    case TMsgDlgType::mtInformation: return QMessageBox::Information;
    case TMsgDlgType::mtConfirmation: return QMessageBox::Question;
    case TMsgDlgType::mtCustom: break;
    }
    return QMessageBox::NoIcon;
}

// The title used when the caller gives none; a custom message takes the application's name.
QString CaptionOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::mtWarning: return QStringLiteral("Warnung");
    case TMsgDlgType::mtError: return QStringLiteral("Fehler");
    case TMsgDlgType::mtInformation: return QStringLiteral("Information");
    case TMsgDlgType::mtConfirmation: return QStringLiteral("Bestätigen");
    case TMsgDlgType::mtCustom: break;
    }
    return QCoreApplication::applicationName();
}

// One row of the button table. For a standard button Qt assigns the role itself, and Role here
// only helps to pick the escape button.
struct TButtonForm {
    TMsgDlgBtn Button;
    QMessageBox::StandardButton Standard; // NoButton: a button of our own with the role below
    QMessageBox::ButtonRole Role;
    const char16_t* Text;
};

// The buttons in the order they are offered, with the German texts of the program.
constexpr TButtonForm kUserInterfaceButtons[] = {
    {TMsgDlgBtn::mbYes, QMessageBox::Yes, QMessageBox::YesRole, u"&Ja"},
    {TMsgDlgBtn::mbNo, QMessageBox::No, QMessageBox::NoRole, u"&Nein"},
    {TMsgDlgBtn::mbOK, QMessageBox::Ok, QMessageBox::AcceptRole, u"OK"},
    {TMsgDlgBtn::mbCancel, QMessageBox::Cancel, QMessageBox::RejectRole, u"Abbrechen"},
    {TMsgDlgBtn::mbAbort, QMessageBox::Abort, QMessageBox::RejectRole, u"&Abbrechen"},
    {TMsgDlgBtn::mbRetry, QMessageBox::Retry, QMessageBox::AcceptRole, u"&Wiederholen"},
    {TMsgDlgBtn::mbIgnore, QMessageBox::Ignore, QMessageBox::AcceptRole, u"&Ignorieren"},
    {TMsgDlgBtn::mbAll, QMessageBox::NoButton, QMessageBox::YesRole, u"&Alle"},
    {TMsgDlgBtn::mbNoToAll, QMessageBox::NoToAll, QMessageBox::NoRole, u"N&ein für alle"},
    {TMsgDlgBtn::mbYesToAll, QMessageBox::YesToAll, QMessageBox::YesRole, u"Ja für a&lle"},
    {TMsgDlgBtn::mbHelp, QMessageBox::Help, QMessageBox::HelpRole, u"&Hilfe"},
    {TMsgDlgBtn::mbClose, QMessageBox::Close, QMessageBox::RejectRole, u"&Schließen"},
};

} // namespace

int TNLQtUserInterface::RunModal(QDialog& dialog) { return dialog.exec(); }

// Walks the table and not the caller's set, so the order of the buttons is fixed. Each added
// button is recorded with its modal result, which turns the clicked pointer into the answer.
TModalResult TNLQtUserInterface::MessageBox(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                            const QString& caption)
{
    QMessageBox box(UserInterfaceIconOf(type), caption.isEmpty() ? CaptionOf(type) : caption, text);
    QHash<QAbstractButton*, TModalResult> results;
    QAbstractButton* cancel = nullptr;
    for (const TButtonForm& form : kUserInterfaceButtons) {
        if (!buttons.Contains(form.Button))
            continue;
        QAbstractButton* b = form.Standard != QMessageBox::NoButton ? box.addButton(form.Standard)
                                                                     : box.addButton(QString(), form.Role);
        b->setText(QString::fromUtf16(form.Text));
        results.insert(b, ModalResultOf(form.Button));
        // Escape and the window's close button act as Cancel if offered, else as the first button
        // with the reject role. Abort, Retry and Ignore together make Abort the escape button; Yes
        // and No alone set none here.
        if (form.Button == TMsgDlgBtn::mbCancel || (!cancel && form.Role == QMessageBox::RejectRole))
            cancel = b;
    }
    // Qt adds an OK of its own to a box without buttons; as that one would be missing from
    // results, a click on it would count as Cancel.
    if (results.isEmpty()) {
        QAbstractButton* ok = box.addButton(QMessageBox::Ok);
        results.insert(ok, mrOk);
    }
    if (cancel)
        box.setEscapeButton(cancel);
    RunModal(box);
    // Closed without a button (no escape button offered): as the window's close button, Cancel.
    return results.value(box.clickedButton(), mrCancel);
}

// Turns pairs of caption and masks into Qt's form: "Text|*.txt;*.log|Alle|*.*" becomes "Text
// (*.txt *.log)" and "Alle (*.*)". A last part without a partner is dropped, and an empty filter
// gives an empty list.
QStringList TNLQtUserInterface::NameFilters(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList masks = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& m : masks)
            m = m.trimmed();
        // A caption that already names its masks ("KORplan7 (*.kp7)") keeps them once.
        const QString named = u" ("_qs + masks.join(u' ') + u')';
        result << (parts[i].trimmed().endsWith(named.trimmed()) ? parts[i].trimmed() : parts[i] + named);
    }
    return result;
}

// True only with at least one chosen file, which is why the callers may take chosen.first()
// unchecked. Cancelling leaves chosen and the remembered folder as they were.
bool TNLQtUserInterface::RunFileDialog(QFileDialog& dialog, const QString& filter, QStringList& chosen)
{
    // The file handler asks before overwriting; the dialog keeps to the folder it is given.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::DontResolveSymlinks, true);
    const QStringList filters = NameFilters(filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.first());
    }
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    chosen = dialog.selectedFiles();
    // The key is the unconverted filter text, so open and save dialogs with the same filter share
    // a folder.
    if (!chosen.isEmpty())
        m_lastFolders.insert(filter, QFileInfo(chosen.first()).absolutePath());
    return !chosen.isEmpty();
}

// Tries the caller's folder, the last one used with this filter, the DefaultFolder callback and
// finally the home folder. Each of the first three must exist now, so a folder deleted since its
// last use falls through to the next choice.
QString TNLQtUserInterface::StartFolder(const QString& filter, const QString& initialDir) const
{
    const auto exists = [](const QString& folder) { return !folder.isEmpty() && QFileInfo(folder).isDir(); };
    if (exists(initialDir))
        return initialDir;
    if (const QString last = m_lastFolders.value(filter); exists(last))
        return last;
    if (DefaultFolder)
        if (const QString folder = DefaultFolder(); exists(folder))
            return folder;
    return QDir::homePath();
}

// fileName is the suggestion on entry and the choice on success; cancelling leaves it unchanged.
bool TNLQtUserInterface::OpenDialog(QString& fileName, const QString& filter, const QString& initialDir,
                                    const QString& title)
{
    QFileDialog dialog(nullptr, title);
    // Set after the dialog is made: it would otherwise take the folder it last visited.
    dialog.setDirectory(StartFolder(filter, initialDir));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    QStringList chosen;
    if (!RunFileDialog(dialog, filter, chosen))
        return false;
    fileName = chosen.first();
    return true;
}

// fileNames is output only: names passed in are not preselected, and they survive a cancel.
bool TNLQtUserInterface::OpenDialogMulti(QStringList& fileNames, const QString& filter, const QString& initialDir,
                                         const QString& title)
{
    QFileDialog dialog(nullptr, title);
    // Set after the dialog is made: it would otherwise take the folder it last visited.
    dialog.setDirectory(StartFolder(filter, initialDir));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    QStringList chosen;
    if (!RunFileDialog(dialog, filter, chosen))
        return false;
    fileNames = chosen;
    return true;
}

bool TNLQtUserInterface::SaveDialog(QString& fileName, const QString& filter, const QString& initialDir,
                                    const QString& title)
{
    QFileDialog dialog(nullptr, title);
    // Set after the dialog is made: it would otherwise take the folder it last visited.
    dialog.setDirectory(StartFolder(filter, initialDir));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Accepts names of files that do not exist yet, unlike the modes for opening.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    QStringList chosen;
    if (!RunFileDialog(dialog, filter, chosen))
        return false;
    fileName = chosen.first();
    return true;
}

// Calls may nest: only the outermost one sets the cursor. After two Begins, the first End keeps
// the wait cursor and the second restores the old one.
void TNLQtUserInterface::BeginWaitCursor()
{
    if (m_waitCount++ == 0)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void TNLQtUserInterface::EndWaitCursor()
{
    // An End without a Begin is ignored; it would otherwise upset the count and remove an override
    // cursor set elsewhere.
    if (m_waitCount == 0)
        return;
    if (--m_waitCount == 0)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace nlib
