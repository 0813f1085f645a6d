// The two document previews: the documents of one module and the enquiry or order of the
// project, built on modules planned on the demo database, with their outputs answered by a
// system of the test (nothing is printed, mailed or opened).

#include "kp7/frame/KP7PdfOutput.h"
#include "kp7/frame/TfrmKP7AnfrageBestellung.h"
#include "kp7/frame/TfrmKP7Dokumente.h"

#include "kp7/data/KP7Fixtures.h"
#include "k40/appl/TK40SettingSystem.h"
#include "k40/appl/TKommissionData.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/appl/Tk40TDBData.h"
#include "k40/product/Tk40Product.h"
#include "kp7/doc/TKP7Document.h"
#include "kp7/data/TKP7FileHandler.h"
#include "kp7/data/Tkp7Project.h"
#include "kp7/data/Tkp7ProjectData.h"
#include "kp7/doc/TKP7StyleSheet.h"
#include "kp7/doc/Tkp7DocumentAusgabeGrp.h"
#include "kp7/frame/TdlgSuperValueMessage.h"
#include "nlib/app/TNLAddress.h"
#include "nlib/app/TNLFileHandler.h"
#include "nlib/app/TNLFileItem.h"
#include "nlib/app/TNLRecordingUI.h"
#include "nlib/core/TNLMessageList.h"
#include "nlib/graphics/TNLPDFDocument.h"
#include "nlib/ui/TNLBarHandler.h"
#include "nlib/ui/TNLBarManager.h"
#include "nlib/util/TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace nlib;
using namespace kp7;
using tdb40::Tk40GraphicPart;
using tdb40::Tk40ProductTyp;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace kp7pdfpreviewtest {

namespace {

/// The viewer renders its pages on a thread of its own: the picture is taken once a page shows
/// something besides paper, or after a few seconds.
void Shoot(TKP7PdfPreviewFrame& widget, const QString& name)
{
    // Samples every third pixel in both directions and stops at the first one darker than grey
    // 100, so a blank page costs a full scan and a printed one usually much less.
    const auto inked = [](const QImage& image) {
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                if (qGray(image.pixel(x, y)) < 100)
                    return true;
        return false;
    };
    // The condition is tested before each wait, so a page that is already there costs nothing;
    // otherwise 250 waits of 20 ms give about five seconds. qWait keeps the event loop running,
    // without which the rendered page could not reach the widget. Only the viewport is looked at,
    // because the captions of the bars would count as ink.
    for (int i = 0; i < 250 && !inked(widget.dxPDFViewer1->viewport()->grab().toImage()); ++i)
        QTest::qWait(20);
    // Running out of time is no failure here: the whole frame is grabbed as it stands.
    const QPixmap shot = widget.grab();
    EXPECT_FALSE(shot.isNull());
    const QString dir = qEnvironmentVariable("KP7_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(dir).filePath(name + u".png"_qs)));
    }
}

/// The system the outputs go to, answered by the test.
class FakeSystem : public TKP7PdfOutputSystem {
public:
    /// A named printer stands for one of the system's (nothing is printed); a PDF file is
    /// chosen as in the dialog's "print to file", and printed there for real.
    bool ChoosePrinter(QWidget*, QPrinter& APrinter) override
    {
        // Counted before the answer is worked out, so a cancelled dialog counts as well.
        ++PrinterDialogs;
        // PdfFile wins over Printer when both are set. The verdict is left to KP7PrinterChosen, so
        // that the program's own rule for a PDF printer is exercised and not a fixed true.
        if (!PdfFile.isEmpty()) {
            APrinter.setOutputFormat(QPrinter::PdfFormat);
            APrinter.setOutputFileName(PdfFile);
            return KP7PrinterChosen(APrinter);
        }
        // With both fields empty the answer is false, which stands for a cancelled dialog.
        return !Printer.isEmpty();
    }
    void Print(TNLPDFDocument* ADocument, QPrinter& APrinter) override
    {
        // The same test as in ChoosePrinter, so that a printer set up for a file there is really
        // printed to here. In the other case only a record is kept.
        if (!PdfFile.isEmpty()) {
            TKP7PdfOutputSystem::Print(ADocument, APrinter);
            return;
        }
        // One entry per print job in the form name:pages; a job of three pages on "Büro 2" gives
        // "Büro 2:3".
        Printed << Printer + u':' + QString::number(ADocument->GetPageCount());
    }
    void OpenFile(const QString& AFileName) override { Opened << AFileName; }
    TNLMapiMail::TRunner MailRunner() const override
    {
        // The runner keeps a pointer to this object, which therefore has to outlive whatever holds
        // the runner. It starts no process: program and arguments are stored as one list, program
        // first, and 0 is returned as from a process that ended well.
        return [this](const QString& program, const QStringList& arguments) {
            Mails << (QStringList{program} + arguments);
            return 0;
        };
    }
    QDateTime Now() const override { return Time; }

    // Empty means the printer dialog is cancelled. A name stays in force for later print jobs
    // until the test changes it.
    QString Printer;
    QString PdfFile;
    int PrinterDialogs = 0;
    QStringList Printed;
    QStringList Opened;
    // Mutable because the runner is made in a const method and still has to record.
    mutable QList<QStringList> Mails;
    // A clock that stands still: it holds the time of construction until a test sets another,
    // which makes the time stamps in file names predictable.
    QDateTime Time = QDateTime::currentDateTime();
};

/// The message dialog with its modal step answered: OK when it is offered and Confirm is set,
/// else abort; the lists it showed are counted.
class AnsweredMessages : public TdlgSuperValueMessage {
public:
    // What the planner would like to press. It has no effect on a list for which the dialog hides
    // its OK button.
    bool Confirm = true;
    int Shown = 0;

protected:
    int ExecModal() override
    {
        ++Shown;
        // The same dialog object answers several lists in a row, so the result of the previous
        // round is cleared first.
        setResult(mrNone);
        // The dialog has to be on screen before the buttons are asked: isVisible() is false for a
        // child of a hidden window, and each answer would become an abort.
        show();
        QApplication::processEvents();
        // Clicking the real buttons lets the dialog's own handlers set the result. When OK is not
        // on offer the abort button is taken even with Confirm set, which is how the tests see
        // that an error blocks an output.
        if (Confirm && bOK->isVisible())
            bOK->click();
        else
            bAbort->click();
        // Read before the dialog is hidden, so that hiding cannot influence the answer.
        const int result = ModalResult();
        hide();
        return result;
    }
};

/// The text of each page of the PDF the viewer shows, read back from a file of its bytes.
QStringList PageTexts(const TKP7PdfPreviewFrame& view)
{
    // Declared first and so destroyed last: the PDF document and the file are closed before the
    // folder is removed.
    QTemporaryDir dir;
    const QString file = dir.filePath(u"shown.pdf"_qs);
    QFile out(file);
    // A failed or short write gives an empty list, as does a PDF that cannot be loaded below; the
    // callers notice it by the number of pages.
    if (!out.open(QIODevice::WriteOnly) || out.write(view.PDFBytes()) != view.PDFBytes().size())
        return {};
    // Closing flushes the buffered bytes; without it the document could be loaded from an
    // incomplete file.
    out.close();
    QPdfDocument document;
    if (document.load(file) != QPdfDocument::Error::None)
        return {};
    QStringList pages;
    for (int i = 0; i < document.pageCount(); ++i)
        pages << document.getAllText(i).text();
    return pages;
}

// Gives back the exit code of qpdf's check. qpdf ends with 2 on errors and 3 on warnings, so a
// test that expects 0 does not accept a file with mere warnings. A crashed process gives -1.
int QpdfCheck(const QString& file)
{
    QProcess qpdf;
    qpdf.start(u"qpdf"_qs, {u"--check"_qs, file});
    qpdf.waitForFinished(60000);
    return qpdf.exitStatus() == QProcess::NormalExit ? qpdf.exitCode() : -1;
}

/// The text of every page of a PDF file as pdftotext reads it, in page order.
QStringList PdfToTextPages(const QString& file)
{
    QProcess pdftotext;
    // The final "-" sends the text to standard output instead of a file beside the PDF; -layout
    // keeps the columns apart with blanks, which is why callers simplify the white space before
    // comparing.
    pdftotext.start(u"pdftotext"_qs, {u"-layout"_qs, file, u"-"_qs});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitStatus() != QProcess::NormalExit || pdftotext.exitCode() != 0)
        return {};
    // pdftotext ends every page with a form feed, so two pages "A\fB\f" split into three pieces,
    // the last one empty. Just that one piece is dropped, and a blank last page still counts as a
    // page.
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

/// A project document of the program's own type on the demo database with complete project
/// data, the temporary folders of the outputs redirected into a folder of the test.
class PdfPreviewTest : public test::KP7DemoTDBFixture {
protected:
    PdfPreviewTest()
    {
        // Kept for the destructor. The environment belongs to the whole process, so a value left
        // behind would reach the tests that run later.
        oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QDir(tmp.path()).filePath(u"user"_qs).toLocal8Bit());
        // Setting the variable does not create the folder; it has to exist before anything asks
        // for a temporary file.
        QDir().mkpath(QDir(tmp.path()).filePath(u"user"_qs));
        // The desktop session's runtime folder of the user: only they may enter it.
        QDir().mkpath(Runtime());
        // Read, write and enter for the owner alone. These are the rights the XDG rules demand of
        // a runtime folder, and mkpath by itself would leave those of the umask.
        QFile::setPermissions(Runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        runtime.Set(Runtime());
        // A static of the program, saved here and put back by the destructor like TMPDIR. The new
        // value ends in a slash.
        oldApplDataPath = k40::TK40ApplData::ApplDataPath;
        k40::TK40ApplData::ApplDataPath = QDir(tmp.path()).filePath(u"appl"_qs) + u'/';
        system.KORVAAnschrift()->SetName1(u"KORVA GmbH"_qs);
        system.KORVAAnschrift()->SetStrNr(u"Werkstraße 1"_qs);
        system.KORVAAnschrift()->SetPLZ(u"12345"_qs);
        system.KORVAAnschrift()->SetOrt(u"Musterstadt"_qs);
        // A static pointer to a member of this fixture, set only after the address is filled in.
        // The destructor has to clear it before the member goes.
        k40::TK40ApplData::SettingSystem = &system;
        docs.SetMode(TFileHandlerMode::fhmMulti);
        fileClass = docs.RegisterFileClass(u"KORplan7"_qs, u"neue KORplan7 Datei"_qs, u"*.kp7"_qs, nullptr, nullptr,
                                           {TNLFileClassOption::foNew, TNLFileClassOption::foOpen,
                                            TNLFileClassOption::foSave, TNLFileClassOption::foClose});
        // Bound before New is called, since the item that New returns already carries the file
        // handler read on the next line.
        events.Bind(fileClass);
        item = docs.New(fileClass);
        handler = dynamic_cast<TKP7FileHandler*>(item->Data());
        project = dynamic_cast<Tkp7Project*>(handler->Project());
        Tkp7ProjectData* data = project->KP7ProjectData();
        // Switched off first so that switching it on is a real change, whatever value the new
        // project started with.
        data->SetKORVADirekt(false);
        data->SetKORVADirekt(true);
        // The sender has to be complete for the letter to go out: with an empty Name1
        // CheckMessages returns false, as the last test shows.
        data->Absender()->SetName1(u"Planungsbüro Nord"_qs);
        data->Absender()->SetStrNr(u"Hafenweg 9"_qs);
        data->Absender()->SetPLZ(u"20457"_qs);
        data->Absender()->SetOrt(u"Hamburg"_qs);
        data->KommissionData()->SetKommission(u"Halle 3"_qs);
    }
    ~PdfPreviewTest() override
    {
        // The documents go first, while the settings and paths they were made with are still in
        // place.
        docs.DeleteAll();
        // The settings object is a member and dies after this body; the static pointer must not
        // outlast it.
        k40::TK40ApplData::SettingSystem = nullptr;
        k40::TK40ApplData::ApplDataPath = oldApplDataPath;
        // qgetenv gives an empty value for a variable that was not set, so empty is restored by
        // unsetting it.
        if (oldTmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTmp);
    }

    QString Runtime() const { return QDir(tmp.path()).filePath(u"run"_qs); }
    k40::Tk40Modul* Add(Tk40ProductTyp ATyp)
    {
        // Relies on -1 putting the module at the end: the last module of the project is taken for
        // the new one.
        handler->Insert(-1, ATyp);
        return project->GetModul(project->GetCount() - 1);
    }
    static Tkp7DocumentAusgabeGrp* Group(k40::Tk40Modul* AModul)
    {
        return dynamic_cast<Tkp7AusgabeGrp*>(AModul->AusgabeGrp())->DocumentAusgabeGrp();
    }
    // The documents view of a module as the program shows it: on screen, at a size that fits
    // every page, with the test's output system where one is given.
    static void ShowDocuments(TfrmKP7Dokumente& view, k40::Tk40Modul* AModul, TKP7PdfOutputSystem* AOutput = nullptr)
    {
        // Given before SetData, so the view has the test's system before it has anything to hand
        // out. Without one the view keeps its own.
        if (AOutput)
            view.SetOutputSystem(AOutput);
        view.resize(1000, 700);
        view.show();
        view.SetData(Group(AModul));
        QApplication::processEvents();
    }
    static QCheckBox* Kind(TfrmKP7Dokumente& view, const QString& caption)
    {
        // Looked up by caption and not by position, so the tests do not depend on the order of the
        // items.
        for (QCheckBox* box : view.DocKindItems())
            if (box->text() == caption)
                return box;
        // ADD_FAILURE because the function returns a value: the ASSERT macros of gtest can only be
        // used in functions returning void.
        ADD_FAILURE() << "no item " << caption.toStdString();
        return nullptr;
    }

    // First of the members, hence initialised before the constructor body calls Runtime() and
    // removed after all the others, which may still hold files in it.
    QTemporaryDir tmp;
    testfiles::EnvGuard runtime{"XDG_RUNTIME_DIR"};
    QByteArray oldTmp;
    QString oldApplDataPath;
    k40::TK40SettingSystem system;
    TNLFileHandler docs;
    TNLFileClass* fileClass = nullptr;
    TKP7FileEvents events;
    TNLFileItem* item = nullptr;
    TKP7FileHandler* handler = nullptr;
    Tkp7Project* project = nullptr;
    FakeSystem output;
    apptest::TNLRecordingUI ui;
};

TEST(PdfPreview, ZoomListAndStyleSheetsByTheTable)
{
    // The index is the place in the list 10, 25, 50, 75, 100, 125, 150, 200, 400, 500: 75 stands
    // at 3 and 500 at 9. Only exact entries count, so 110 and 0 give -1 and not a neighbour.
    const struct {
        int Percent;
        int Index;
    } zooms[] = {{10, 0}, {75, 3}, {100, 4}, {110, -1}, {500, 9}, {0, -1}};
    for (const auto& z : zooms)
        EXPECT_EQ(TKP7PdfPreviewFrame::ZoomIndex(z.Percent), z.Index) << z.Percent;

    // Colour has one sheet for the type tried here; monochrome depends on the product, with a
    // sheet of its own for HYS. No product type or neither button down gives no sheet.
    const struct {
        bool Color, Mono;
        Tk40ProductTyp Typ;
        TNLStyleSheet* Sheet;
    } sheets[] = {
        {true, false, Tk40ProductTyp::HYS, KP7PrintColorStyleSheet()},
        {false, true, Tk40ProductTyp::Verteiler, KP7PrintMonochromeStyleSheet()},
        {false, true, Tk40ProductTyp::Entleerrinne, KP7PrintMonochromeStyleSheet()},
        {false, true, Tk40ProductTyp::HYS, KP7PrintHYSMonochromeStyleSheet()},
        {false, true, Tk40ProductTyp::None, nullptr},
        {false, false, Tk40ProductTyp::Verteiler, nullptr},
    };
    for (const auto& s : sheets)
        EXPECT_EQ(TKP7PdfPreviewFrame::StyleSheetFor(s.Color, s.Mono, s.Typ), s.Sheet) << int(s.Typ);
}

// Ticks the same two documents in both orders, each time in a new view on the same module, and
// reads the order of the pages back from the PDF itself.
TEST_F(PdfPreviewTest, FrontViewPagesComeBeforeTheArticleListWhateverTheOrderOfTicking)
{
    k40::Tk40Modul* modul = Add(Tk40ProductTyp::Verteiler);
    for (bool articlesFirst : {false, true}) {
        SCOPED_TRACE(articlesFirst);
        TfrmKP7Dokumente view;
        ShowDocuments(view, modul);
        // One item per document, tagged with its kind; the group's height follows the count.
        const int count = Group(modul)->GetCount();
        // Fatal, because the first item is accessed right after it.
        ASSERT_EQ(int(view.DocKindItems().size()), count);
        // 26 pixels for each item and 24 for the frame: three documents would make 102.
        EXPECT_EQ(view.cgDocKind->height(), count * 26 + 24);
        EXPECT_EQ(view.DocKindItems()[0]->property("tag").toInt(), int(Group(modul)->GetDocument(0)->DocKind()));
        // Nothing ticked: no PDF and no output.
        EXPECT_EQ(view.PDFDocument(), nullptr);
        EXPECT_FALSE(view.bPrint->Enabled());
        EXPECT_FALSE(view.dxBarListItemZoom->Enabled());

        QCheckBox* first = Kind(view, articlesFirst ? u"Artikelliste"_qs : u"Verteiler"_qs);
        QCheckBox* second = Kind(view, articlesFirst ? u"Verteiler"_qs : u"Artikelliste"_qs);
        first->click();
        second->click();
        QApplication::processEvents();
        // A set, equal in both rounds: the order of the clicks is not kept in it.
        EXPECT_EQ(view.GetDocKinds(), (Tkp7DocKinds{Tkp7DocKind::VerteilerVA, Tkp7DocKind::ArtikelList}));
        ASSERT_NE(view.PDFDocument(), nullptr);
        for (TNLBarItem* output : {view.bPrint, view.bAcrobatReader, view.bMail, view.bSave})
            EXPECT_TRUE(output->Enabled()) << output->Name().toStdString();
        const QStringList pages = PageTexts(view);
        // At least two pages are needed for the first and the last page to be different ones in
        // the checks below.
        ASSERT_GE(pages.size(), 2);
        EXPECT_EQ(view.PDFDocument()->GetPageCount(), pages.size());
        EXPECT_FALSE(pages.first().contains(u"Artikelliste"_qs));
        EXPECT_TRUE(pages.first().contains(u"Verteiler"_qs));
        EXPECT_TRUE(pages.last().contains(u"Artikelliste"_qs));
        // One round is enough for the pictures, as both show the same pages.
        if (!articlesFirst) {
            Shoot(view, u"dokumente"_qs);
            // The page as the viewer's document renders it.
            const QString dir = qEnvironmentVariable("KP7_SCREENSHOT_DIR");
            if (!dir.isEmpty()) {
                EXPECT_TRUE(view.ViewerDocument()->render(0, QSize(800, 566)).save(QDir(dir).filePath(u"dokumente-seite1.png"_qs)));
            }
        }
        // The view lets go of the module's group while that still exists.
        view.SetData(nullptr);
    }
}

TEST_F(PdfPreviewTest, ColourChoiceDrawingTogglesAndZoom)
{
    // A separator is used because its monochrome sheet differs from that of the manifolds, so a
    // view that ignored the product type would be noticed.
    k40::Tk40Modul* separator = Add(Tk40ProductTyp::HYS);
    TfrmKP7Dokumente view;
    ShowDocuments(view, separator);
    Kind(view, u"Hydraulische Weiche"_qs)->click();
    QApplication::processEvents();
    EXPECT_TRUE(view.ColorDown());
    EXPECT_EQ(view.LastDocData().StyleSheet, KP7PrintColorStyleSheet());
    EXPECT_FALSE(view.LastDocData().Monochrome);
    view.bDocMonochrome->Action()->trigger();
    // Events are run after a click and before the checks, so that work the click has only queued
    // is done by then.
    QApplication::processEvents();
    EXPECT_TRUE(view.MonochromeDown());
    EXPECT_FALSE(view.ColorDown());
    EXPECT_EQ(view.LastDocData().StyleSheet, KP7PrintHYSMonochromeStyleSheet());
    EXPECT_TRUE(view.LastDocData().Monochrome);
    // Pressing the button that is down keeps it down.
    view.bDocMonochrome->Action()->trigger();
    EXPECT_TRUE(view.MonochromeDown());

    // The toggles show the product's parts; a click writes every enabled one back.
    k40::Tk40Product* product = separator->Product();
    ASSERT_EQ(view.ViewToggles().size(), 22u);
    for (const auto& toggle : view.ViewToggles()) {
        // Two separate states of the product: whether a part can be chosen at all, and whether it
        // is shown. The button is enabled by the first and pressed by the second.
        EXPECT_EQ(toggle.Item->Enabled(), product->GetDocumentPartEnabled(toggle.Part)) << toggle.Item->Name().toStdString();
        EXPECT_EQ(toggle.Item->Action()->isChecked(), product->GetDocumentPart(toggle.Part));
    }
    // Ends up with the last enabled toggle. The part is found and not fixed, so the test holds
    // whichever parts this separator offers.
    TNLBarItem* enabled = nullptr;
    for (const auto& toggle : view.ViewToggles())
        if (toggle.Item->Enabled())
            enabled = toggle.Item;
    ASSERT_NE(enabled, nullptr);
    Tk40GraphicPart part{};
    for (const auto& toggle : view.ViewToggles())
        if (toggle.Item == enabled)
            part = toggle.Part;
    // Remembered before the click, as the test only knows that the state must flip. The change has
    // to arrive both in the product and in the data of the newly built document.
    const bool was = product->GetDocumentPart(part);
    enabled->Action()->trigger();
    QApplication::processEvents();
    EXPECT_EQ(product->GetDocumentPart(part), !was);
    EXPECT_EQ(view.LastDocData().GraphicParts.Contains(part), !was);
    EXPECT_NE(view.PDFDocument(), nullptr);
    EXPECT_EQ(view.ViewToggle(Tk40GraphicPart::IsoBreiteHoehe)->Hint(), u"Breite oder Höhe"_qs);
    EXPECT_EQ(view.ViewToggle(Tk40GraphicPart::Spindelhoehe)->Caption(), u"Spindel  Höhe"_qs);

    // The zoom list follows the viewer's zoom.
    view.dxPDFViewer1->setZoomFactor(1.0);
    QApplication::processEvents();
    EXPECT_EQ(view.dxBarListItemZoom->ItemIndex(), 4);
    EXPECT_EQ(view.dxBarListItemZoom->Caption(), u"100%"_qs);
    view.dxPDFViewer1->setZoomFactor(1.1);
    QApplication::processEvents();
    // 110% has no entry, so nothing is selected, yet the caption still shows the real zoom.
    EXPECT_EQ(view.dxBarListItemZoom->ItemIndex(), -1);
    EXPECT_EQ(view.dxBarListItemZoom->Caption(), u"110%"_qs);
    // Index 7 is the eighth entry, "200%", which has to reach the viewer as factor 2.0.
    view.dxBarListItemZoom->Click(7);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(view.dxPDFViewer1->zoomFactor(), 2.0);
    EXPECT_EQ(view.dxBarListItemZoom->Caption(), u"200%"_qs);
    EXPECT_EQ(view.dxBarListItemZoom->Items().join(u' '), u"10% 25% 50% 75% 100% 125% 150% 200% 400% 500%"_qs);

    // Unticking leaves nothing to show and nothing to hand on.
    Kind(view, u"Hydraulische Weiche"_qs)->click();
    QApplication::processEvents();
    EXPECT_EQ(view.PDFDocument(), nullptr);
    EXPECT_EQ(view.ViewerDocument()->pageCount(), 0);
    EXPECT_FALSE(view.bSave->Enabled());
    // Called directly, because a disabled button would not pass the click on. Without a PDF not
    // even the file dialog may appear.
    view.bSaveClick();
    view.bAcrobatReaderClick();
    EXPECT_TRUE(ui.Dialogs.isEmpty());
    EXPECT_TRUE(output.Opened.isEmpty());
    view.SetData(nullptr);
}

TEST_F(PdfPreviewTest, PrintSaveMailAndExternalViewOfTheDocuments)
{
    k40::Tk40Modul* modul = Add(Tk40ProductTyp::Verteiler);
    TfrmKP7Dokumente view;
    ShowDocuments(view, modul, &output);
    Kind(view, u"Verteiler"_qs)->click();
    QApplication::processEvents();
    ASSERT_NE(view.PDFDocument(), nullptr);
    const int pages = view.PDFDocument()->GetPageCount();

    // Print: a cancelled choice prints nothing; a chosen printer gets every page.
    view.bPrint->Action()->trigger();
    EXPECT_EQ(output.PrinterDialogs, 1);
    EXPECT_TRUE(output.Printed.isEmpty());
    // Stays set, so the next dialog counts as confirmed with this printer.
    output.Printer = u"Büro 2"_qs;
    view.bPrint->Action()->trigger();
    EXPECT_EQ(output.Printed, QStringList{u"Büro 2:"_qs + QString::number(pages)});

    // Save: cancelled writes nothing; the extension is added; a taken file only when confirmed.
    view.bSave->Action()->trigger();
    // No answer was queued, which the recording interface treats as a cancelled dialog, but the
    // dialog itself is recorded.
    EXPECT_EQ(ui.Dialogs.size(), 1);
    const QString saved = QDir(tmp.path()).filePath(u"Verteiler.pdf"_qs);
    ui.DialogAnswers << QDir(tmp.path()).filePath(u"Verteiler"_qs);
    view.bSave->Action()->trigger();
    ASSERT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(QpdfCheck(saved), 0);
    // Cut to 10 bytes as a mark: after "no" the size is still 10, after "yes" it is that of the
    // whole PDF again.
    QFile(saved).resize(10);
    ui.DialogAnswers << saved;
    ui.Answers.push_back(mrNo);
    view.bSave->Action()->trigger();
    // One message in all so far, so the first save under a free name asked nothing.
    ASSERT_EQ(ui.Messages.size(), 1u);
    EXPECT_TRUE(ui.Messages[0].Text.contains(u"existiert bereits"_qs));
    EXPECT_EQ(QFileInfo(saved).size(), 10);
    ui.DialogAnswers << saved;
    ui.Answers.push_back(mrYes);
    view.bSave->Action()->trigger();
    EXPECT_EQ(QFileInfo(saved).size(), view.PDFBytes().size());

    // Mail: a never-saved project attaches Temp.pdf of the dated folder, then Temp (1).pdf.
    view.bMail->Action()->trigger();
    view.bMail->Action()->trigger();
    const QString folder = k40::TK40ApplData::GetTodayTempPath();
    // The only attachment, no recipient, subject or text.
    const auto mail = [](const QString& attachment) {
        // The whole command line is compared: empty subject and body are passed as empty
        // arguments, and the bare "mailto:" carries no address.
        return QStringList{u"xdg-email"_qs, u"--utf8"_qs, u"--subject"_qs, QString(), u"--body"_qs, QString(),
                           u"--attach"_qs, attachment, u"mailto:"_qs};
    };
    ASSERT_EQ(output.Mails.size(), 2);
    EXPECT_EQ(output.Mails[0], mail(folder + u"Temp.pdf"_qs));
    EXPECT_EQ(output.Mails[1], mail(folder + u"Temp (1).pdf"_qs));
    EXPECT_EQ(QpdfCheck(folder + u"Temp (1).pdf"_qs), 0);
    // A saved project names the attachment.
    project->ProjectData()->SetFileName(u"/daten/Halle 3.kp7"_qs);
    view.bMail->Action()->trigger();
    ASSERT_EQ(output.Mails.size(), 3);
    EXPECT_EQ(output.Mails[2], mail(folder + u"Halle 3.pdf"_qs));

    // External view: timed names in the preview folder; earlier days' previews go.
    const QString previews = KP7PreviewFolder();
    EXPECT_EQ(previews, Runtime() + u"/24179CDE-2EF4-4700-95B9-27C9BF5E3ACF_PDF_Preview/"_qs);
    // One name has the form of a timed preview of an earlier day, the other has no time stamp.
    // Only the first may be cleaned up.
    for (const char16_t* old : {u"2020-01-01_101010_000alt.pdf", u"notiz.pdf"}) {
        QFile file(previews + QString::fromUtf16(old));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Today's date, so that the clean-up does not take these previews for old ones; the two times
    // differ only in their milliseconds.
    output.Time = QDateTime(QDate::currentDate(), QTime(9, 30, 15, 120));
    view.bAcrobatReader->Action()->trigger();
    output.Time = QDateTime(QDate::currentDate(), QTime(9, 30, 15, 480));
    view.bAcrobatReader->Action()->trigger();
    ASSERT_EQ(output.Opened.size(), 2);
    // Date, time to the second and an underscore; the milliseconds follow, so 9:30:15.120 ends in
    // "_093015_120". Only the start is compared, which leaves room for an addition that keeps
    // names apart.
    const QString stamp = QDate::currentDate().toString(u"yyyy-MM-dd"_qs) + u"_093015_"_qs;
    EXPECT_TRUE(QFileInfo(output.Opened[0]).fileName().startsWith(stamp + u"120"_qs));
    EXPECT_TRUE(QFileInfo(output.Opened[1]).fileName().startsWith(stamp + u"480"_qs));
    EXPECT_NE(output.Opened[0], output.Opened[1]);
    for (const QString& file : output.Opened) {
        EXPECT_TRUE(file.endsWith(u".pdf"_qs));
        EXPECT_TRUE(file.startsWith(previews));
        EXPECT_EQ(QpdfCheck(file), 0);
    }
    EXPECT_FALSE(QFileInfo::exists(previews + u"2020-01-01_101010_000alt.pdf"_qs));
    EXPECT_TRUE(QFileInfo::exists(previews + u"notiz.pdf"_qs));
    // The same millisecond again still gets a name of its own.
    view.bAcrobatReader->Action()->trigger();
    // The clock still stands at 480 ms, so the time alone would give the second name again.
    EXPECT_NE(output.Opened[2], output.Opened[1]);
    view.SetData(nullptr);
}

TEST(PdfPreview, APrinterIsChosenByItsNameOrByTheFileOfQtsPdfPrinter)
{
    // Qt's printer into a PDF file has no name: its file is the choice.
    QPrinter pdf;
    pdf.setOutputFormat(QPrinter::PdfFormat);
    EXPECT_TRUE(pdf.printerName().isEmpty());
    EXPECT_FALSE(KP7PrinterChosen(pdf));
    pdf.setOutputFileName(u"/tmp/ausdruck.pdf"_qs);
    EXPECT_TRUE(KP7PrinterChosen(pdf));
    const QStringList names = QPrinterInfo::availablePrinterNames();
    // On a machine without printers this part is left out.
    if (!names.isEmpty()) {
        QPrinter named;
        named.setPrinterName(names.first());
        EXPECT_TRUE(KP7PrinterChosen(named));
    }
}

TEST_F(PdfPreviewTest, PrintingIntoAPdfFileKeepsThePagesInOrderAndAFailedPrintSaysWhy)
{
    k40::Tk40Modul* modul = Add(Tk40ProductTyp::Verteiler);
    TfrmKP7Dokumente view;
    ShowDocuments(view, modul, &output);
    // The article list is ticked first on purpose, so that the printed order cannot simply follow
    // the clicks.
    Kind(view, u"Artikelliste"_qs)->click();
    Kind(view, u"Verteiler"_qs)->click();
    QApplication::processEvents();
    ASSERT_NE(view.PDFDocument(), nullptr);
    const int pages = view.PDFDocument()->GetPageCount();
    ASSERT_GE(pages, 2);

    // From here on the test's system really prints, through the print method of the base class.
    output.PdfFile = QDir(tmp.path()).filePath(u"Ausdruck.pdf"_qs);
    view.bPrint->Action()->trigger();
    EXPECT_TRUE(ui.Messages.empty());
    ASSERT_TRUE(QFileInfo::exists(output.PdfFile));
    EXPECT_EQ(QpdfCheck(output.PdfFile), 0);
    // Read with pdftotext and not with Qt, so that the printed file is judged by a program that
    // had no part in writing it.
    const QStringList printed = PdfToTextPages(output.PdfFile);
    ASSERT_EQ(printed.size(), pages);
    EXPECT_TRUE(printed.first().contains(u"Verteiler"_qs));
    EXPECT_FALSE(printed.first().contains(u"Artikelliste"_qs));
    EXPECT_TRUE(printed.last().contains(u"Artikelliste"_qs));
    // The pages are the shown ones, one for one.
    const QStringList shown = PageTexts(view);
    ASSERT_EQ(shown.size(), pages);
    for (int i = 0; i < pages; ++i) {
        // The two readers lay out text differently, so only the first line of the shown page is
        // searched for, with runs of white space reduced to one blank on both sides.
        const QString firstLine = shown[i].section(u'\n', 0, 0).simplified();
        EXPECT_TRUE(printed[i].simplified().contains(firstLine)) << i << ": " << firstLine.toStdString();
    }

    // A file that cannot be written: nothing is left, and the message names the file and why.
    output.PdfFile = QDir(tmp.path()).filePath(u"fehlt/Ausdruck.pdf"_qs);
    view.bPrint->Action()->trigger();
    EXPECT_FALSE(QFileInfo::exists(output.PdfFile));
    ASSERT_EQ(ui.Messages.size(), 1u);
    EXPECT_EQ(ui.Messages[0].Type, TMsgDlgType::mtError);
    EXPECT_TRUE(ui.Messages[0].Text.startsWith(u"Drucken auf \""_qs + output.PdfFile + u"\" fehlgeschlagen: "_qs))
        << ui.Messages[0].Text.toStdString();
    EXPECT_TRUE(ui.Messages[0].Text.contains(u"konnte nicht gespeichert werden"_qs)) << ui.Messages[0].Text.toStdString();
    view.SetData(nullptr);
}

TEST_F(PdfPreviewTest, APreviewFolderPreparedByAnotherOwnerOrAsALinkIsNotUsed)
{
    k40::Tk40Modul* modul = Add(Tk40ProductTyp::Verteiler);
    TfrmKP7Dokumente view;
    view.SetOutputSystem(&output);
    view.SetData(Group(modul));
    Kind(view, u"Verteiler"_qs)->click();
    QApplication::processEvents();
    ASSERT_NE(view.PDFDocument(), nullptr);
    // The path KP7PreviewFolder gives in the test above, without the final slash. Nothing may have
    // been previewed yet: the link or the renamed folder needs this name to be free.
    const QString planted = Runtime() + u"/24179CDE-2EF4-4700-95B9-27C9BF5E3ACF_PDF_Preview"_qs;
    const QString elsewhere = QDir(tmp.path()).filePath(u"fremd"_qs);
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link ? "a link" : "another owner's folder");
        // What the other one left there: an old preview for the clean-up and a PDF of their own.
        QDir().mkpath(elsewhere);
        testfiles::WriteFile(elsewhere + u"/2020-01-01_101010_000alt.pdf"_qs, "fremd");
        if (link) {
            ASSERT_TRUE(QFile::link(elsewhere, planted));
        } else {
            ASSERT_TRUE(QDir().rename(elsewhere, planted));
            // Giving a folder to another user needs root rights, so this round can only succeed in
            // a run that has them.
            ASSERT_EQ(::chown(QFile::encodeName(planted).constData(), 65534, 65534), 0);
        }
        output.Opened.clear();
        view.bAcrobatReader->Action()->trigger();
        ASSERT_EQ(output.Opened.size(), 1);
        // The preview still has to be opened, only from another place.
        EXPECT_FALSE(output.Opened[0].startsWith(planted)) << output.Opened[0].toStdString();
        EXPECT_EQ(QpdfCheck(output.Opened[0]), 0);
        // In the link round the file is looked for at its real place, in the other one in the
        // folder that was moved. Its name is one the clean-up would delete in a folder of its own.
        const QString kept = (link ? elsewhere : planted) + u"/2020-01-01_101010_000alt.pdf"_qs;
        EXPECT_EQ(testfiles::ReadFile(kept), "fremd") << "nothing deleted through it";
        // Its place is outside the planted folder, so it is removed one by one.
        QFile::remove(output.Opened[0]);
        // Removes the link itself and not what it points to; the target follows on the next line.
        // Both names are then free for the second round.
        if (link)
            QFile::remove(planted);
        QDir(link ? elsewhere : planted).removeRecursively();
    }
    view.SetData(nullptr);
}

TEST_F(PdfPreviewTest, TheLetterIsFollowedByEveryFrontViewInModuleOrder)
{
    Add(Tk40ProductTyp::Verteiler);
    Add(Tk40ProductTyp::Verteiler);
    Add(Tk40ProductTyp::HYS);
    // Declared before the view, which is given its address, and so destroyed after it.
    AnsweredMessages messages;
    TfrmKP7AnfrageBestellung view;
    view.SetMessageDialog(&messages);
    view.SetOutputSystem(&output);
    view.resize(1000, 700);
    view.show();
    view.SetData(project);
    QApplication::processEvents();
    ASSERT_NE(view.PDFDocument(), nullptr);
    EXPECT_TRUE(view.rbAnfrage->isChecked());
    EXPECT_TRUE(view.ColorDown());
    const QStringList pages = PageTexts(view);
    // The letter's pages carry its title, the front views their names.
    int letter = 0;
    // The length of the letter is counted and not assumed: the pages from the start that carry the
    // title. Any later page with the title fails the check below.
    while (letter < pages.size() && pages[letter].contains(u"Anfrage"_qs))
        ++letter;
    ASSERT_GE(letter, 1) << pages.join(u"\n----\n"_qs).toStdString();
    QStringList views;
    for (int i = letter; i < pages.size(); ++i) {
        EXPECT_FALSE(pages[i].contains(u"Anfrage"_qs)) << i;
        views << (pages[i].contains(u"Hydraulische Weiche"_qs) ? u"H"_qs : u"V"_qs);
    }
    // Every manifold's view is as long as the first one's.
    const int perManifold = int(views.count(u"V"_qs)) / 2;
    ASSERT_GE(perManifold, 1);
    QStringList expected;
    for (int i = 0; i < 2 * perManifold; ++i)
        expected << u"V"_qs;
    while (expected.size() < views.size())
        expected << u"H"_qs;
    EXPECT_EQ(views, expected);
    // Needed beside the comparison, because filling up with H would also accept no separator page
    // at all.
    EXPECT_GT(views.count(u"H"_qs), 0);

    // Navigation and fit modes of the viewer.
    TKP7PdfPageNavigator* navigator = view.dxPDFViewer1->pageNavigator();
    view.bLastPage->Click();
    EXPECT_EQ(navigator->currentPage(), int(pages.size()) - 1);
    view.bFirstPage->Click();
    EXPECT_EQ(navigator->currentPage(), 0);
    // From page 0 twice forward and once back gives 1. There are enough pages for it: at least one
    // of the letter, two of the manifolds and one of the separator.
    view.bNextPage->Click();
    view.bNextPage->Click();
    view.bPrevPage->Click();
    EXPECT_EQ(navigator->currentPage(), 1);
    view.bPrevPage->Click();
    view.bPrevPage->Click();
    EXPECT_EQ(navigator->currentPage(), 0) << "no page before the first";
    view.bFitWidth->Click();
    EXPECT_EQ(view.dxPDFViewer1->zoomMode(), TKP7PdfViewer::ZoomMode::FitToWidth);
    view.bWholePage->Click();
    EXPECT_EQ(view.dxPDFViewer1->zoomMode(), TKP7PdfViewer::ZoomMode::FitInView);
    view.bActualSize->Click();
    EXPECT_EQ(view.dxPDFViewer1->zoomMode(), TKP7PdfViewer::ZoomMode::Custom);
    EXPECT_DOUBLE_EQ(view.dxPDFViewer1->zoomFactor(), 1.0);
    // One step up the zoom list from 100% is 125%.
    view.bZoomIn->Click();
    EXPECT_DOUBLE_EQ(view.dxPDFViewer1->zoomFactor(), 1.25);

    // Turning, the tools and select all.
    const QSize upright = view.dxPDFViewer1->PageSize(0);
    view.bRotateClockwise->Click();
    EXPECT_EQ(view.dxPDFViewer1->Rotation(), 1);
    EXPECT_EQ(view.dxPDFViewer1->PageSize(0), upright.transposed());
    view.bRotateCounterClockwise->Click();
    view.bRotateCounterClockwise->Click();
    // Quarter turns are counted clockwise from 0 to 3: one forward and two back end at 3 and not
    // at -1. The next turn forward leads back to upright.
    EXPECT_EQ(view.dxPDFViewer1->Rotation(), 3);
    view.bRotateClockwise->Click();
    EXPECT_EQ(view.dxPDFViewer1->PageSize(0), upright);
    EXPECT_TRUE(view.bSelectTool->Down());
    view.bHandTool->Click();
    EXPECT_EQ(view.dxPDFViewer1->CurrentTool(), TKP7PdfViewer::Tool::Hand);
    EXPECT_TRUE(view.bHandTool->Down());
    EXPECT_FALSE(view.bSelectTool->Down());
    view.bSelectTool->Click();
    EXPECT_EQ(view.dxPDFViewer1->CurrentTool(), TKP7PdfViewer::Tool::Select);
    view.bSelectAll->Click();
    // The selection covers the whole document and not just the visible page, with the pages joined
    // by a line break.
    EXPECT_EQ(view.dxPDFViewer1->SelectedText(), PageTexts(view).join(u'\n'));
    EXPECT_TRUE(view.dxPDFViewer1->SelectedText().contains(u"Anfrage"_qs));

    // The order: same pages under its own title.
    view.rbBestellung->click();
    QApplication::processEvents();
    const QStringList order = PageTexts(view);
    ASSERT_EQ(order.size(), pages.size());
    EXPECT_TRUE(order[0].contains(u"Bestellung"_qs));
    EXPECT_EQ(view.ViewerDocument()->pageCount(), pages.size());
    Shoot(view, u"anfragebestellung"_qs);

    // The monochrome letter of a mixed project: the manifold sheet; of separators only: theirs.
    view.bDocMonochrome->Action()->trigger();
    EXPECT_EQ(view.LetterStyleSheet(), KP7PrintMonochromeStyleSheet());
    view.bDocColor->Action()->trigger();
    EXPECT_EQ(view.LetterStyleSheet(), KP7PrintColorStyleSheet());
    // A refresh starts again from the enquiry in colour.
    view.UpdateMain();
    QApplication::processEvents();
    EXPECT_TRUE(view.rbAnfrage->isChecked());

    // The letter was only a temporary child of the project.
    EXPECT_EQ(project->GetCount(), 3);
    view.SetData(nullptr);
    QApplication::processEvents();
    EXPECT_EQ(view.PDFDocument(), nullptr);
    EXPECT_FALSE(view.bPrint->Enabled());
}

TEST_F(PdfPreviewTest, MessagesMustBeConfirmedBeforeTheLetterGoesOutAndAnErrorBlocksIt)
{
    // A separator alone, so that the monochrome letter takes the sheet for HYS and not the one of
    // the manifolds.
    k40::Tk40Modul* a = Add(Tk40ProductTyp::HYS);
    AnsweredMessages messages;
    TfrmKP7AnfrageBestellung view;
    view.SetMessageDialog(&messages);
    view.SetOutputSystem(&output);
    view.SetData(project);
    QApplication::processEvents();
    ASSERT_NE(view.PDFDocument(), nullptr);
    EXPECT_EQ(view.LetterStyleSheet(), KP7PrintColorStyleSheet());
    view.bDocMonochrome->Action()->trigger();
    EXPECT_EQ(view.LetterStyleSheet(), KP7PrintHYSMonochromeStyleSheet());
    // A printer is always chosen from here on, so a missing print job can only come from the
    // messages.
    output.Printer = u"Büro"_qs;
    const auto runAll = [&] {
        // The answer is meant for the save dialog alone. It stays in the queue when the messages
        // stop the save, which is why each case clears the queue first.
        ui.DialogAnswers << QDir(tmp.path()).filePath(u"brief.pdf"_qs);
        view.bPrint->Action()->trigger();
        view.bSavePDF->Action()->trigger();
        view.bMail->Action()->trigger();
        view.bShowPDF->Action()->trigger();
    };
    struct Case {
        const char* Name;
        TNLMessageState State; // msNone: no message
        bool Confirm;
        bool Runs;
    };
    // The two errors are run with Confirm set: it is the missing OK button that stops them and not
    // the planner's answer.
    const Case cases[] = {
        {"a declined warning", TNLMessageState::msWarning, false, false},
        {"an error", TNLMessageState::msError, true, false},
        {"a strict error", TNLMessageState::msStrictError, true, false},
        {"a confirmed warning", TNLMessageState::msWarning, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The module is the same in all cases, so the message of the case before is taken out
        // first.
        a->MessageList()->Clear();
        a->MessageList()->Add(new TNLMessage(a->MessageList(), c.State, u"Stutzen"_qs, u"zu eng"_qs, false));
        output.Printed.clear();
        output.Opened.clear();
        output.Mails.clear();
        ui.DialogAnswers.clear();
        ui.Dialogs.clear();
        // Removed so that its presence speaks for this case alone and no question about
        // overwriting comes up.
        QFile::remove(QDir(tmp.path()).filePath(u"brief.pdf"_qs));
        messages.Confirm = c.Confirm;
        messages.Shown = 0;
        runAll();
        // Four outputs with one module that has a message: each output asks anew, and an earlier
        // confirmation does not count for the next one.
        EXPECT_EQ(messages.Shown, 4);
        EXPECT_EQ(output.Printed.size(), c.Runs ? 1 : 0);
        EXPECT_EQ(QFileInfo::exists(QDir(tmp.path()).filePath(u"brief.pdf"_qs)), c.Runs);
        EXPECT_EQ(output.Mails.size(), c.Runs ? 1 : 0);
        EXPECT_EQ(output.Opened.size(), c.Runs ? 1 : 0);
    }
    // The project's own errors come first: without sender nothing goes out, no module is asked.
    project->KP7ProjectData()->Absender()->SetName1(QString());
    messages.Shown = 0;
    output.Printed.clear();
    EXPECT_FALSE(view.CheckMessages());
    // The module still has the warning of the last case, so a count of 1 shows that the check
    // stopped at the project's own list.
    EXPECT_EQ(messages.Shown, 1);
    view.SetData(nullptr);
}

} // namespace
} // namespace kp7pdfpreviewtest
