/*
 * Carries a finished PDF document to a printer, a file, a mail or the desktop's viewer. The four
 * functions that take these routes return early without a document; otherwise they write it with
 * SaveAsPDF or hand it to a TKP7PdfOutputSystem, whose virtual methods stand between them and the
 * desktop. The target is settled before anything is written: by a dialog, by the project's name or
 * by the clock. Printing shows an nlib::Exception in a message box, while the other three let it
 * pass to the caller.
 */
#include "kp7/frame/KP7PdfOutput.h"

#include "k40/appl/Tk40TDBData.h"
#include "nlib/app/INLUserInterface.h"
#include "nlib/graphics/TNLPDFDocument.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"
#include "nlib/util/NLib5FileUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

namespace kp7 {

namespace {

/// The folder name of the external view's files, kept apart from everything else there.
constexpr const char16_t* kPreviewFolderName = u"24179CDE-2EF4-4700-95B9-27C9BF5E3ACF_PDF_Preview";

// The fields have fixed widths and run from year to millisecond, so names sort by time.
// KP7DeleteOldPreviews relies on the leading date and the underscore after it; a change of this
// format must be made there too.
QString PreviewStamp(const QDateTime& ANow) { return ANow.toString(QStringLiteral("yyyy-MM-dd_HHmmss_zzz")); }

} // namespace

bool KP7PrinterChosen(const QPrinter& APrinter)
{
    if (!APrinter.printerName().isEmpty())
        return true;
    // An empty printer name alone is not enough: without a file name there is nowhere to write,
    // and ChoosePrinter then answers false although the dialog was accepted.
    return APrinter.outputFormat() == QPrinter::PdfFormat && !APrinter.outputFileName().isEmpty();
}

bool TKP7PdfOutputSystem::ChoosePrinter(QWidget* parent, QPrinter& APrinter)
{
    QPrintDialog dialog(&APrinter, parent);
    // All pages are printed: a page range or selection offered here would be ignored.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted && KP7PrinterChosen(APrinter);
}

void TKP7PdfOutputSystem::Print(nlib::TNLPDFDocument* ADocument, QPrinter& APrinter)
{
    // Printed into a PDF file, the PDF is that file: printing renders the pages as pictures,
    // and their texts could no longer be searched or copied.
    if (APrinter.printerName().isEmpty() && APrinter.outputFormat() == QPrinter::PdfFormat) {
        const QString file = APrinter.outputFileName();
        try {
            ADocument->SaveAsPDF(file);
        } catch (const nlib::Exception& e) {
            // Raised anew so that the message names the target file; KP7PrintPdf shows this text
            // to the user.
            throw nlib::Exception(nlib::Format(u"Drucken auf \"%s\" fehlgeschlagen: %s", {file, e.Message()}));
        }
        return;
    }
    ADocument->Print(APrinter, QString());
}

void TKP7PdfOutputSystem::OpenFile(const QString& AFileName)
{
    QProcess::startDetached(QStringLiteral("xdg-open"), {AFileName});
}

TKP7PdfOutputSystem& KP7DefaultPdfOutputSystem()
{
    static TKP7PdfOutputSystem system;
    return system;
}

QString KP7PreviewFolder()
{
    // Private to the user: in a shared temporary folder another user could plant a PDF to be
    // shown or a link for the old previews' deletion to follow.
    return nlib::PrivateTempFolder(QString::fromUtf16(kPreviewFolderName));
}

QString KP7PreviewFileName(const QString& AFolder, const QDateTime& ANow, const QString& AName)
{
    QDateTime at = ANow;
    QString file = AFolder + PreviewStamp(at) + AName + QStringLiteral(".pdf");
    // Tries later stamps until a name is free: if the name with 101500_007 exists, 101500_008 is
    // tried next. ANow itself stays unchanged, so the stamp can run slightly ahead of the clock.
    while (QFileInfo::exists(file)) {
        at = at.addMSecs(1);
        file = AFolder + PreviewStamp(at) + AName + QStringLiteral(".pdf");
    }
    return file;
}

void KP7DeleteOldPreviews(const QString& AFolder, const QDate& AToday)
{
    // Only the shape is tested, not whether the digits form a real date. "Plan.pdf" does not match
    // and stays. The expression is static so that it is compiled once.
    static const QRegularExpression preview(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}_.*\\.pdf$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The underscore belongs to the prefix, so the whole date field is compared with the stamp's
    // own layout.
    const QString today = AToday.toString(QStringLiteral("yyyy-MM-dd")) + u'_';
    QDir dir(AFolder);
    // Links are left alone: only the files this program wrote go.
    for (const QString& name : dir.entryList(QDir::Files | QDir::NoSymLinks)) {
        if (preview.match(name).hasMatch() && !name.startsWith(today))
            dir.remove(name);
    }
}

QString KP7MailFileName(const QString& AProjectFileName)
{
    // Only the last extension is dropped: "Haus.v2.abc" gives "Haus.v2".
    QString name = QFileInfo(AProjectFileName).completeBaseName();
    if (name.isEmpty())
        name = QStringLiteral("Temp");
    const QString folder = k40::TK40ApplData::GetTodayTempPath();
    QString file = folder + name + QStringLiteral(".pdf");
    for (int n = 1; QFileInfo::exists(file); ++n)
        file = folder + name + QStringLiteral(" (%1).pdf").arg(n);
    return file;
}

bool KP7PrintPdf(nlib::TNLPDFDocument* ADocument, TKP7PdfOutputSystem& ASystem, QWidget* AParent)
{
    if (!ADocument)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    if (!ASystem.ChoosePrinter(AParent, printer))
        return false;
    // The dialog has already been confirmed here, so false after this point means a failed print,
    // not a cancelled one. Only nlib::Exception is caught; other exceptions reach the caller.
    try {
        ASystem.Print(ADocument, printer);
    } catch (const nlib::Exception& e) {
        nlib::UserInterface().MessageBox(e.Message(), nlib::TMsgDlgType::mtError, {nlib::TMsgDlgBtn::mbOK});
        return false;
    }
    return true;
}

bool KP7SavePdf(nlib::TNLPDFDocument* ADocument)
{
    if (!ADocument)
        return false;
    QString file;
    if (!nlib::UserInterface().SaveDialog(file, QStringLiteral("PDF-Datei|*.pdf"), QString(), QString()))
        return false;
    // Completed before the existence test, so that the overwrite question is about the file really
    // written. "Plan" becomes "Plan.pdf", but "Plan.v2" stays as it is because "v2" counts as a
    // suffix.
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".pdf");
    if (QFileInfo(file).isFile()) {
        const nlib::TModalResult answer = nlib::UserInterface().MessageBox(
            nlib::Format(u"Die Datei \"%s\" existiert bereits. Möchten Sie überschreiben?", {file}),
            nlib::TMsgDlgType::mtConfirmation, {nlib::TMsgDlgBtn::mbYes, nlib::TMsgDlgBtn::mbNo});
        if (answer != nlib::mrYes)
            return false;
    }
    ADocument->SaveAsPDF(file);
    return true;
}

QString KP7MailPdf(nlib::TNLPDFDocument* ADocument, const QString& AProjectFileName, TKP7PdfOutputSystem& ASystem)
{
    if (!ADocument)
        return {};
    const QString file = KP7MailFileName(AProjectFileName);
    // The folder must exist before SaveAsPDF writes into it.
    QDir().mkpath(QFileInfo(file).absolutePath());
    ADocument->SaveAsPDF(file);
    nlib::TNLMapiMail mail;
    // An empty runner is not passed on, which leaves the mail object with its own way of starting
    // the client.
    if (nlib::TNLMapiMail::TRunner runner = ASystem.MailRunner())
        mail.SetRunner(runner);
    mail.Attachment().append(file);
    mail.SetShowDialog(true);
    mail.Send();
    return file;
}

QString KP7ViewPdf(nlib::TNLPDFDocument* ADocument, TKP7PdfOutputSystem& ASystem)
{
    if (!ADocument)
        return {};
    const QString folder = KP7PreviewFolder();
    // Read once for both the file's name and the deletion below, so that midnight passing while
    // the PDF is written does not turn the new preview into one of yesterday.
    const QDateTime now = ASystem.Now();
    const QString file = KP7PreviewFileName(folder, now, ADocument->GetName());
    ADocument->SaveAsPDF(file);
    ASystem.OpenFile(file);
    KP7DeleteOldPreviews(folder, now.date());
    return file;
}

} // namespace kp7
