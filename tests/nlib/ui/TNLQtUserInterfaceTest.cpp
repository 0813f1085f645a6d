/*
 * Tests the Qt message boxes, file dialogs and wait cursor without waiting for a user. TScriptedUI
 * replaces the modal loop with a function that receives the finished dialog, records how it was
 * set up, clicks or selects something and returns the dialog's result. The test then compares
 * those records with the arguments it passed and with the answer it got back. The scripts capture
 * local variables by reference, so a test changes the next answer by assigning to them between
 * calls. The last two tests use the real class and the installed interface.
 */
#include "nlib/ui/TNLQtUserInterface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace nlib;

namespace {

// Answers each box or dialog with a scripted step instead of a modal loop.
class TScriptedUI : public TNLQtUserInterface {
public:
    // Must be set before a box or dialog is opened, as calling an empty std::function throws.
    std::function<int(QDialog&)> Step;

protected:
    // Runs in place of the modal loop, so the dialog already has its buttons, title, filters and
    // folder when Step sees it.
    int RunModal(QDialog& dialog) override { return Step(dialog); }
};

// Compares the full text including the & of the shortcut, and gives null if no button has it.
QAbstractButton* ButtonWithText(QMessageBox& box, const QString& text)
{
    for (QAbstractButton* b : box.buttons())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

TEST(QtUserInterface, AMessageBoxOffersTheButtonsAndAnswersTheOneClicked)
{
    TScriptedUI ui;
    QStringList texts;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString click = u"Ja für a&lle"_qs;
    ui.Step = [&](QDialog& d) {
        // Casting to a reference throws if the interface opened another kind of dialog, so a wrong
        // type cannot pass unnoticed.
        auto& box = dynamic_cast<QMessageBox&>(d);
        texts.clear();
        for (QAbstractButton* b : box.buttons())
            texts << b->text();
        title = box.windowTitle();
        icon = box.icon();
        if (QAbstractButton* b = ButtonWithText(box, click))
            b->click();
        // The result of the box is taken from the clicked button: this 0 is returned even when the
        // answer is mrYesToAll.
        return 0;
    };
    const TMsgDlgButtons buttons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbYesToAll, TMsgDlgBtn::mbNoToAll, TMsgDlgBtn::mbCancel};
    EXPECT_EQ(ui.MessageBox(u"Speichern?"_qs, TMsgDlgType::mtConfirmation, buttons), mrYesToAll);
    EXPECT_EQ(texts.size(), 4);
    EXPECT_TRUE(texts.contains(u"N&ein für alle"_qs));
    // No title was passed, so the box takes the one for its type; the second call passes its own.
    EXPECT_EQ(title, u"Bestätigen"_qs);
    EXPECT_EQ(icon, QMessageBox::Question);

    click = u"&Alle"_qs;
    EXPECT_EQ(ui.MessageBox(u"x"_qs, TMsgDlgType::mtError, TMsgDlgButtons{TMsgDlgBtn::mbAll, TMsgDlgBtn::mbOK},
                            u"Titel"_qs),
              mrAll);
    EXPECT_EQ(title, u"Titel"_qs);
    EXPECT_EQ(icon, QMessageBox::Critical);

    // Closed without a button: Cancel.
    click.clear();
    // No button matches, so nothing is clicked. The answer is mrCancel although only Yes and No
    // were offered.
    EXPECT_EQ(ui.MessageBox(u"x"_qs, TMsgDlgType::mtWarning, TMsgDlgButtons{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}), mrCancel);
}

TEST(QtUserInterface, FileDialogsTakeTheFilterFolderAndModeAndNeverAskToOverwrite)
{
    // The filter text alternates captions and masks. Each pair becomes one Qt filter, with the
    // semicolons between masks turned into spaces: "*.kp7; *.kpx" becomes "(*.kp7 *.kpx)".
    EXPECT_EQ(TNLQtUserInterface::NameFilters(u"Alle unterstützten Formate|*.kp7; *.kpx|Projekt|*.kp7"_qs),
              (QStringList{u"Alle unterstützten Formate (*.kp7 *.kpx)"_qs, u"Projekt (*.kp7)"_qs}));
    EXPECT_TRUE(TNLQtUserInterface::NameFilters(QString()).isEmpty());
    // A caption that names its masks already is not given them twice.
    EXPECT_EQ(TNLQtUserInterface::NameFilters(u"KORplan7 (*.kp7)|*.kp7|PDF-Datei|*.pdf"_qs),
              (QStringList{u"KORplan7 (*.kp7)"_qs, u"PDF-Datei (*.pdf)"_qs}));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TScriptedUI ui;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    QFileDialog::AcceptMode accept = QFileDialog::AcceptOpen;
    bool noOverwritePrompt = false;
    QString folder, caption;
    QStringList filters;
    int answer = QDialog::Accepted;
    ui.Step = [&](QDialog& d) {
        auto& fd = dynamic_cast<QFileDialog&>(d);
        mode = fd.fileMode();
        accept = fd.acceptMode();
        noOverwritePrompt = fd.testOption(QFileDialog::DontConfirmOverwrite);
        folder = fd.directory().absolutePath();
        caption = fd.windowTitle();
        filters = fd.nameFilters();
        // Stands for the user's choice. It is made even when the answer is Rejected, which the
        // last check relies on.
        fd.selectFile(dir.filePath(u"a.kp7"_qs));
        return answer;
    };
    QString name;
    EXPECT_TRUE(ui.OpenDialog(name, u"Projekt|*.kp7"_qs, dir.path(), u"Datei öffnen"_qs));
    EXPECT_EQ(name, dir.filePath(u"a.kp7"_qs));
    EXPECT_EQ(mode, QFileDialog::ExistingFile);
    EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(caption, u"Datei öffnen"_qs);
    EXPECT_EQ(filters, QStringList{u"Projekt (*.kp7)"_qs});

    QStringList names;
    EXPECT_TRUE(ui.OpenDialogMulti(names, u"Projekt|*.kp7"_qs, dir.path(), u"Datei öffnen"_qs));
    EXPECT_EQ(mode, QFileDialog::ExistingFiles);

    name = u"b.kp7"_qs;
    EXPECT_TRUE(ui.SaveDialog(name, u"Projekt|*.kp7"_qs, dir.path(), u"Datei speichern"_qs));
    EXPECT_EQ(accept, QFileDialog::AcceptSave);
    // The dialog itself does not ask before replacing a file.
    EXPECT_TRUE(noOverwritePrompt);

    // Step still selects a.kp7, but a cancelled dialog must leave the caller's name as it was.
    answer = QDialog::Rejected;
    name = u"unverändert"_qs;
    EXPECT_FALSE(ui.SaveDialog(name, u"Projekt|*.kp7"_qs, dir.path(), u"Datei speichern"_qs));
    EXPECT_EQ(name, u"unverändert"_qs);
}

// A dialog without a folder of its own starts where the last one of its kind of file was
// answered, else in the active document's folder, else at home, never in the working folder.
TEST(QtUserInterface, FileDialogsStartInTheLastFolderOfTheirKindOrTheDocumentsFolder)
{
    QTemporaryDir project, exports;
    ASSERT_TRUE(project.isValid() && exports.isValid());
    TScriptedUI ui;
    QString folder, answer;
    ui.Step = [&](QDialog& d) {
        auto& fd = dynamic_cast<QFileDialog&>(d);
        folder = fd.directory().absolutePath();
        // An empty answer cancels the dialog. The start folder has been recorded by then, so a
        // cancelled call is enough to look at it.
        if (answer.isEmpty())
            return int(QDialog::Rejected);
        fd.selectFile(answer);
        return int(QDialog::Accepted);
    };
    // The filter tells the kinds of file apart, and each kind remembers its own folder.
    const QString pdf = u"PDF-Datei|*.pdf"_qs, dxf = u"DXF-Datei|*.dxf"_qs;
    QString name;
    ui.SaveDialog(name, pdf, QString(), QString());
    EXPECT_EQ(folder, QDir::home().absolutePath()) << "neither a document nor an earlier choice";
    // Asked once the kind has no remembered folder. The cancelled call before this one left none
    // behind.
    ui.DefaultFolder = [&] { return project.path(); };
    ui.SaveDialog(name, pdf, QString(), QString());
    EXPECT_EQ(folder, QDir(project.path()).absolutePath()) << "the document's folder";
    answer = QDir(exports.path()).filePath(u"Verteiler.pdf"_qs);
    ASSERT_TRUE(ui.SaveDialog(name, pdf, QString(), QString()));
    // From here on the dialogs are cancelled again, so they show the remembered folder without
    // changing it.
    answer.clear();
    ui.SaveDialog(name, pdf, QString(), QString());
    EXPECT_EQ(folder, QDir(exports.path()).absolutePath()) << "where the last PDF went";
    // Cleared so that the path of the exported PDF cannot influence where the dialog for the other
    // kind starts.
    name.clear();
    ui.SaveDialog(name, dxf, QString(), QString());
    EXPECT_EQ(folder, QDir(project.path()).absolutePath()) << "another kind keeps its own memory";
    EXPECT_EQ(ui.StartFolder(pdf, project.path()), project.path()) << "the caller's folder first";
    // No DXF dialog has been accepted, so nothing is remembered for that kind. With both the
    // caller's and the document's folder missing on disk, only the home folder is left.
    ui.DefaultFolder = [] { return u"/kein/solcher/ordner"_qs; };
    EXPECT_EQ(ui.StartFolder(dxf, u"/auch/keiner"_qs), QDir::homePath()) << "folders that do not exist are passed over";
}

TEST(QtUserInterface, TheWaitCursorIsCountedAndAnUnmatchedEndDoesNothing)
{
    TNLQtUserInterface ui;
    // An end without a begin must not take the count below zero, or the two begins that follow
    // would no longer balance the two ends.
    ui.EndWaitCursor();
    ui.BeginWaitCursor();
    ui.BeginWaitCursor();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // One begin is still open, so the cursor stays; the second end removes it.
    ui.EndWaitCursor();
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    ui.EndWaitCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(ui.WaitCount(), 0);
}

// Depends on the start-up code of the test program, which has to install the interface before the
// tests run.
TEST(QtUserInterface, TheStartUpInstalledTheQtDialogs)
{
    EXPECT_NE(dynamic_cast<TNLQtUserInterface*>(&UserInterface()), nullptr);
}
