#pragma once

#include "nlib/app/TNLMapiMail.h"

#include <QDateTime>
#include <QString>

class QPrinter;
class QWidget;

namespace nlib {
class TNLPDFDocument;
}

namespace kp7 {

/// What the document previews hand to the system: the printer choice and the print job, and
/// the start of the desktop's PDF application. The program uses the real ones; tests answer
/// them, so that nothing is printed or opened.
class TKP7PdfOutputSystem {
public:
    virtual ~TKP7PdfOutputSystem() = default;
    /// The print dialog on the printer: true when confirmed with a printer chosen (see
    /// KP7PrinterChosen), false when cancelled or when nothing was chosen.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& APrinter);
    /// All pages on the printer as the dialog set it up, with an empty document title; into a
    /// PDF file (Qt's PDF-file printer) the PDF as it is. Raises the reason when it fails.
    virtual void Print(nlib::TNLPDFDocument* ADocument, QPrinter& APrinter);
    /// Opens the file with the desktop's application for it: xdg-open with the file as the
    /// one argument (no shell), not waited for.
    virtual void OpenFile(const QString& AFileName);
    /// How the mail client is started (empty: TNLMapiMail's own start of xdg-email).
    virtual nlib::TNLMapiMail::TRunner MailRunner() const { return {}; }
    /// The current time (the external view names its files by it).
    virtual QDateTime Now() const { return QDateTime::currentDateTime(); }
};

/// The real system, process-wide.
TKP7PdfOutputSystem& KP7DefaultPdfOutputSystem();

/// The folder of the external view's files, private to the user (nlib::PrivateTempFolder),
/// with "/"; made when missing.
QString KP7PreviewFolder();
/// Folder + the time as "YYYY-MM-DD_HHNNSS_ZZZ" + the name + ".pdf"; a name taken already (two
/// views in one millisecond) moves on by a millisecond.
QString KP7PreviewFileName(const QString& AFolder, const QDateTime& ANow, const QString& AName);
/// Deletes the previews of earlier days from the folder ("????-??-??_*.pdf" not of today).
void KP7DeleteOldPreviews(const QString& AFolder, const QDate& AToday);
/// The mail attachment's path: the dated temporary folder + the project file's name without
/// folder and extension ("Temp" when none) + ".pdf", with " (n)" before the extension from 1
/// for a name taken already.
QString KP7MailFileName(const QString& AProjectFileName);

/// Whether a confirmed print dialog left a printer to print on: a printer of the system by its
/// name, or Qt's printer into a PDF file, which has no name but a file.
bool KP7PrinterChosen(const QPrinter& APrinter);

/// The four outputs of a previewed PDF; each does nothing without a document.
/// Print: the printer dialog, then all pages on the chosen printer; cancelling changes nothing.
/// A print that fails shows why ("Drucken auf … fehlgeschlagen: …") and answers false.
bool KP7PrintPdf(nlib::TNLPDFDocument* ADocument, TKP7PdfOutputSystem& ASystem, QWidget* AParent);
/// Save: "PDF-Datei (*.pdf)", the extension added when missing, a taken file only after the
/// overwrite question; cancelling changes nothing.
bool KP7SavePdf(nlib::TNLPDFDocument* ADocument);
/// Mail: the PDF into the dated temporary folder, then a mail with it as the only attachment,
/// no recipient, subject or text, the client's window shown. Answers the attachment's path
/// (empty when nothing was sent).
QString KP7MailPdf(nlib::TNLPDFDocument* ADocument, const QString& AProjectFileName, TKP7PdfOutputSystem& ASystem);
/// External view: the PDF into the preview folder under a timed name, opened with the desktop's
/// viewer, then the earlier days' previews removed. Answers the file written.
QString KP7ViewPdf(nlib::TNLPDFDocument* ADocument, TKP7PdfOutputSystem& ASystem);

} // namespace kp7
