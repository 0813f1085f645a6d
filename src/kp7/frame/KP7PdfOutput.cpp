#include "kp7/frame/KP7PdfOutput.h"

#include "k40/appl/Tk40TDBData.h"
#include "nlib/app/INLUserInterface.h"
#include "nlib/graphics/TNLPDFDocument.h"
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

QString PreviewStamp(const QDateTime& ANow) { return ANow.toString(QStringLiteral("yyyy-MM-dd_HHmmss_zzz")); }

} // namespace

bool TKP7PdfOutputSystem::ChoosePrinter(QWidget* parent, QString& APrinterName)
{
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted || printer.printerName().isEmpty())
        return false;
    APrinterName = printer.printerName();
    return true;
}

void TKP7PdfOutputSystem::Print(nlib::TNLPDFDocument* ADocument, const QString& APrinterName)
{
    ADocument->Print(APrinterName, QString());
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
    while (QFileInfo::exists(file)) {
        at = at.addMSecs(1);
        file = AFolder + PreviewStamp(at) + AName + QStringLiteral(".pdf");
    }
    return file;
}

void KP7DeleteOldPreviews(const QString& AFolder, const QDate& AToday)
{
    static const QRegularExpression preview(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}_.*\\.pdf$"),
                                            QRegularExpression::CaseInsensitiveOption);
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
    QString printer;
    if (!ASystem.ChoosePrinter(AParent, printer))
        return false;
    ASystem.Print(ADocument, printer);
    return true;
}

bool KP7SavePdf(nlib::TNLPDFDocument* ADocument)
{
    if (!ADocument)
        return false;
    QString file;
    if (!nlib::UserInterface().SaveDialog(file, QStringLiteral("PDF-Datei (*.pdf)"), QString(), QString()))
        return false;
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
    QDir().mkpath(QFileInfo(file).absolutePath());
    ADocument->SaveAsPDF(file);
    nlib::TNLMapiMail mail;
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
    const QDateTime now = ASystem.Now();
    const QString file = KP7PreviewFileName(folder, now, ADocument->GetName());
    ADocument->SaveAsPDF(file);
    ASystem.OpenFile(file);
    KP7DeleteOldPreviews(folder, now.date());
    return file;
}

} // namespace kp7
