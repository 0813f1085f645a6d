/*
 * Checks a PDF document from loading to paper: page sizes and numbers, rendering, preview, saving
 * and printing. Most documents are built in memory and handed over as a buffer, others are read
 * from files in a temporary folder. Rendering is judged by the colour of pixels inside a blue box
 * with a known place on the page. Printing goes to a PDF file, which the command line tools
 * pdfinfo and pdftoppm then examine, so these and qpdf must be installed for the tests to pass.
 */
#include <gtest/gtest.h>

#include "PdfSamples.h"
#include "RecordingPainter.h"
#include "TestSupport.h"

#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TNLPDFDocument.h"
#include "nlib/graphics/TNLPDFLibrary.h"
#include "nlib/util/NLib5FileUtils.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace nlib;
using namespace kp7test;
using namespace Qt::StringLiterals;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tnlpdfdocumenttest {

namespace {

// Millimetres per PDF point, as page sizes are given in points but reported in millimetres: 595
// points are about 209.9 mm.
constexpr double cPt = 25.4 / 72;

QBuffer* BufferOf(const QByteArray& bytes, QObject* owner)
{
    // The buffer belongs to the owner. The tests declare the owner before the document, so it is
    // destroyed after it and the buffer outlasts the document reading from it.
    auto* buffer = new QBuffer(owner);
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

void WriteFile(const QString& name, const QByteArray& bytes)
{
    QFile file(name);
    // ASSERT leaves this helper only, not the calling test, and it needs a function returning
    // void. The file is closed, and so written out, when it goes out of scope.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadFile(const QString& name)
{
    QFile file(name);
    // A file that cannot be opened gives the same empty bytes as an empty file, so callers compare
    // with content that is not empty or check the step before.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A recording painter that keeps a copy of each picture it is given.
struct PicturePainter : RecordingPainter {
    // These are the addresses as received, not copies and not owned. They serve for counting and
    // for seeing whether the same object came twice.
    std::vector<TGraphic*> Graphics;
    QImage Last;
    PicturePainter() { RecordSetters = false; }
    void PaintGraphic(const TNLPoint2d& point, double width, double height, TGraphic* graphic) override
    {
        RecordingPainter::PaintGraphic(point, width, height, graphic);
        Graphics.push_back(graphic);
        // The pixels are copied because the page may render into its bitmap again later. A picture
        // of another kind leaves the previous image in place.
        if (auto* bitmap = dynamic_cast<TBitmap*>(graphic))
            Last = bitmap->Image().copy();
    }
};

TEST(TNLPDFDocument, TurnedPagesReportTheirSizesExchanged)
{
    QObject owner;
    // Angles count modulo a full turn: 90, -270 and 450 are the same quarter turn and exchange the
    // sides, while 180 keeps them.
    TNLPDFDocument document(BufferOf(HandMadePdf({{595, 842, 0}, {595, 842, 90}, {595, 842, -270}, {595, 842, 450},
                                                  {595, 842, 180}, {842, 595, 270}}),
                                     &owner));
    ASSERT_EQ(document.PageCount(), 6);
    const struct {
        double w, h;
    } expected[] = {{595, 842}, {842, 595}, {842, 595}, {842, 595}, {595, 842}, {595, 842}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        TNLPage* page = document.GetPage(i + 1);
        EXPECT_NEAR(page->Width(), expected[i].w * cPt, 1e-6);
        EXPECT_NEAR(page->Height(), expected[i].h * cPt, 1e-6);
    }
    // The widest page as shown decides, plus the margin on both sides: 842 points and 2 * 10 mm.
    EXPECT_NEAR(document.DocumentWidth(10), 842 * cPt + 20, 1e-6);
}

TEST(TNLPDFDocument, PageThatCannotBeReadHasNoSizeAndDrawsNothing)
{
    // Three pages counted, the third one's dictionary damaged: once reported as -1 x -1 points.
    const QByteArray bytes = QByteArray::fromBase64(
        "JVBERi0xLjUKJb/3ov4KMSAwIG9iago8PCAvVHlwZSAvT2JqU3RtIC9MZW5ndGggMjIwIC9GaWx0ZXIgL0ZsYXRlRGVjb2RlIC9O"
        "IDYgL0ZpcnN0IDMyID4+CnN0cmVhbQp4nL2PzYrCMBSF9z7FeYMkbWNbkC4URBgEqbOTWUS9SEEaMengvP3cXHWQmVm5kPyQxXfO"
        "d5NBI0deoECtYWEKizEyW6FEXprRZAK1cgcKTGm0UO9fJ4KaueiO/oCmEWLmhz4yod66fcCGexI7lruU++OevJbdclMXaO45qhZ0"
        "/KTY7RzUethGQVPA3HOC/ej6SH0MqK4zLWnfuam/sFnzsrVFVWTJuXJnksmEayn44bxjf2qRRnkY/n0Cmibth0H/COtXC43+15hr"
        "jYzPCQkJCQkJCQkJCQkJs8bWRxcJptK/7d+tI4wlZW5kc3RyZWFtCmVuZG9iago4IDAgb2JqCjw8IC9MZW5ndGggNjQgL0ZpbHRl"
        "ciAvRmxhdGVEZWNvZGUgPj4Kc3RyZWFtCnicM1AwUDBUKEpXMDYDIUMDAwVTA4WiVIU0BacQBX03QwUjE4WQNAVzIxAKSVHQcM3M"
        "K9ZUCMlScA0BAJQzDe1lbmRzdHJlYW0KZW5kb2JqCjkgMCBvYmoKPDwgL0xlbmd0aCA2NCAvRmlsdGVyIC9GbGF0ZURlY29kZSA+"
        "PgpzdHJlYW0KeJwzUDBQMFQoSlcwNgMhQwMDVDRThQOihQUFpxAFfTdDBSMThZA0BXMjEApJUdCIKk/N1FQIZHN0cmVhbQplbmRv"
        "YmoKMTAgMCBvYmoKPDwgL0xlbmd0aCA2NCAvRmlsdGVyIC9GbGF0ZURlY29kZSA+PgpzdHJlYW0KeJwzUDBQMFQoSlcwNgMhQwMD"
        "BVMDhaJUhTQFpxAFfTdDBSMThZA0BXMjEApJUdBwKUrN1FQIyVJwDQEAk+EN4mVuZHN0cmVhbQplbmRvYmoKMTEgMCBvYmoKPDwg"
        "L1R5cGUgL1hSZWYgL0xlbmd0aCAzOSAvRmlsdGVyIC9GbGF0ZURlY29kZSAvRGVjb2RlUGFybXMgPDwgL0NvbHVtbnMgNCAvUHJl"
        "ZGljdG9yIDEyID4+IC9XIFsgMSAyIDEgXSAvUm9vdCAyIDAgUiAvU2l6ZSAxMiAvSUQgWzxhOWYzNzQ1YmRmYzEzMTNjZmMxZTE0"
        "ZjcxYzU5ODM0ZD48YTlmMzc0NWJkZmMxMzEzY2ZjMWUxNGY3MWM1OTgzNGQ+XSA+PgpzdHJlYW0KeJxjYgACJkYGfhDxiYEJyGPE"
        "Svxn9PsNZLUBlTCCCIZ2BgBmqQT+CmVuZHN0cmVhbQplbmRvYmoKc3RhcnR4cmVmCjczOAolJUVPRgo=");
    QObject owner;
    TNLPDFDocument document(BufferOf(bytes, &owner));
    ASSERT_EQ(document.PageCount(), 3);
    EXPECT_GT(document.GetPage(2)->Width(), 0);
    EXPECT_EQ(document.GetPage(3)->Width(), 0);
    EXPECT_EQ(document.GetPage(3)->Height(), 0);
    PicturePainter painter;
    painter.SetResolution(25.4);
    // At 25.4 dots per inch one device unit is a millimetre, and the view is tall enough for all
    // pages. Two pictures therefore mean that the page without a size was skipped.
    document.Preview(&painter, TNLRect2d(0, 0, 400, 2000), TNLPoint2d(0, 500), 100, 10);
    EXPECT_EQ(painter.Graphics.size(), 2u);
}

TEST(TNLPDFDocument, PagesAreNumberedInPdfOrderAndOutsideNumbersRaise)
{
    QObject owner;
    TNLPDFDocument document(BufferOf(HandMadePdf({{}, {}, {}}), &owner));
    ASSERT_EQ(document.PageCount(), 3);
    for (int no = 1; no <= 3; ++no) {
        auto* page = dynamic_cast<TNLPDFPage*>(document.GetPage(no));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->PageNo(), no);
        EXPECT_EQ(page->Document(), &document);
    }
    EXPECT_THROW(document.GetPage(0), EListError);
    EXPECT_THROW(document.GetPage(4), EListError);
    // The message carries the number of pages, 3, and not the number asked for.
    EXPECT_EQ(MessageOf([&] { document.GetPage(4); }), u"Listenindex außerhalb des gültigen Bereichs (3)");
    // A page outside a document has none.
    TNLPDFPage alone;
    // A page created on its own belongs to no document, and asking for it raises instead of
    // returning null.
    EXPECT_THROW(alone.Document(), EAssertionFailed);
}

TEST(TNLPDFDocument, PaintRendersAtThePaintersScaleAndReusesTheRenderAtTheSameScale)
{
    QObject owner;
    TNLPDFDocument document(BufferOf(HandMadePdf({{}}), &owner));
    TNLPage* page = document.GetPage(1);
    PicturePainter painter;
    TNLMatrix33 scale;
    scale.SetIdentity();
    scale.Scale(2, 2);
    painter.SetWorldMatrix(scale);
    page->Paint(&painter);
    // Two device units per millimetre: 50.8 dpi, a bitmap of the page in whole device units.
    ASSERT_EQ(painter.Last.size(), QSize(420, 594));
    // The blue box at (36 … 136, 36 … 86) pt from the bottom left, at 50.8 / 72 pixels a point.
    const double px = 50.8 / 72;
    // The middle of the box is 86 points from the left and 61 from the bottom. Image rows count
    // from the top, hence 842 - 61.
    EXPECT_EQ(painter.Last.pixelColor(int(86 * px), int((842 - 61) * px)), QColor(Qt::blue));
    EXPECT_EQ(painter.Last.pixelColor(int(300 * px), int(400 * px)), QColor(Qt::white));
    // The target size stays in millimetres whatever the scale; only the bitmap's resolution
    // follows the world matrix.
    EXPECT_EQ(painter.Calls.last(), u"Graphic 0,0 %1 %2"_s.arg(NumberText(595 * cPt), NumberText(842 * cPt)));

    page->Paint(&painter);
    ASSERT_EQ(painter.Graphics.size(), 2u);
    // The same address shows that the second paint took the stored render. The scale is then
    // doubled to 4, which must give a new bitmap of twice the size.
    EXPECT_EQ(painter.Graphics[1], painter.Graphics[0]);
    scale.Scale(2, 2);
    painter.SetWorldMatrix(scale);
    page->Paint(&painter);
    EXPECT_EQ(painter.Last.size(), QSize(840, 1188));

    // The document's own paint draws nothing; its preview draws the visible pages.
    RecordingPainter plain;
    plain.RecordSetters = false;
    document.Paint(&plain);
    EXPECT_TRUE(plain.Calls.isEmpty());
    plain.SetResolution(25.4);
    document.Preview(&plain, TNLRect2d(0, 0, 100, 100), TNLPoint2d(0, 100), 100, 10);
    // The view is only 100 mm high, so just the first page falls into it.
    EXPECT_EQ(plain.Calls.filter(u"Graphic "_s).size(), 1);
}

TEST(TNLPDFDocument, SavesTheBytesAsLoadedAndReportsAFailedSave)
{
    const QByteArray bytes = HandMadePdf({{}, {842, 595, 0, u"Quer"_s}});
    QObject owner;
    TNLPDFDocument document(BufferOf(bytes, &owner));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    document.SaveAsPDF(&out);
    EXPECT_EQ(out.data(), bytes);

    QTemporaryDir dir;
    const QString target = dir.filePath(u"kopie.pdf"_s);
    // The target exists beforehand, so the save has to replace its content completely.
    WriteFile(target, "older file");
    document.SaveAsPDF(target);
    EXPECT_EQ(ReadFile(target), bytes);
    // The folder does not exist, so the file cannot be created, and the message must name the full
    // path.
    const QString missing = dir.filePath(u"fehlt/kopie.pdf"_s);
    EXPECT_EQ(MessageOf([&] { document.SaveAsPDF(missing); }),
              u"Die Datei \"%1\" konnte nicht gespeichert werden."_s.arg(missing));

    // Read back from the file.
    TNLPDFDocument fromFile(target);
    EXPECT_EQ(fromFile.PageCount(), 2);
    EXPECT_NEAR(fromFile.GetPage(2)->Width(), 842 * cPt, 1e-6);
}

TEST(TNLPDFDocument, UnreadableInputRaisesInsteadOfGivingAnEmptyDocument)
{
    QTemporaryDir dir;
    const QByteArray good = HandMadePdf({{}});
    const QString plain = dir.filePath(u"gut.pdf"_s);
    WriteFile(plain, good);
    const QString encrypted = dir.filePath(u"geheim.pdf"_s);
    int code = 0;
    // The encrypted sample needs a password to open, and the document is given none. The exit code
    // is checked because a failed run would leave no file, and the empty bytes read instead would
    // let the case pass for the wrong reason.
    RunTool(u"qpdf"_s, {u"--encrypt"_s, u"leser"_s, u"besitzer"_s, u"256"_s, u"--"_s, plain, encrypted}, &code);
    ASSERT_EQ(code, 0);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"not a pdf", "Hallo Welt"},
        {"cut off", good.left(good.size() / 3)},
        {"no page", HandMadePdf({})},
        {"encrypted", ReadFile(encrypted)},
    };
    // Each input is tried both ways, since the message depends on the source: a stream has no name
    // to report, while a file is named.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QObject owner;
        EXPECT_EQ(MessageOf([&] { TNLPDFDocument document(BufferOf(c.bytes, &owner)); }),
                  u"Das PDF-Dokument kann nicht gelesen werden.");
        const QString file = dir.filePath(u"datei.pdf"_s);
        WriteFile(file, c.bytes);
        EXPECT_EQ(MessageOf([&] { TNLPDFDocument document(file); }),
                  u"Die Datei \"%1\" ist kein lesbares PDF-Dokument."_s.arg(file));
    }
    const QString missing = dir.filePath(u"fehlt.pdf"_s);
    // The braces matter: with parentheses this statement would declare a variable called missing
    // instead of building a document from the path. A file that cannot be opened raises its own
    // exception, apart from one whose content is unreadable.
    EXPECT_THROW(TNLPDFDocument{missing}, EFOpenError);
    // Only the start is compared, so further text may follow it.
    EXPECT_TRUE(MessageOf([&] { TNLPDFDocument document(missing); })
                    .startsWith(u"Datei \"%1\" kann nicht geöffnet werden."_s.arg(missing)));
}

TEST(TNLPDFDocument, PrintsEveryPageTurnedAndCentredOnThePaper)
{
    QTemporaryDir dir;
    const QString output = dir.filePath(u"druck.pdf"_s);
    // The factory ignores the printer name and supplies a printer that writes A4 pages into a PDF
    // file. It refers to the output path by reference, so the path has to be declared first and
    // live longer.
    const ScopedSlot<TNLPDFLibrary::TPrinterFactory> printers(TNLPDFLibrary::PrinterFactorySlot(), [&](const QString&) {
        auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(output);
        printer->setPageSize(QPageSize(QPageSize::A4));
        return printer;
    });
    QObject owner;
    TNLPDFDocument document(BufferOf(HandMadePdf({{595, 842, 0, u"Hoch"_s}, {842, 595, 0, u"Quer"_s}}), &owner));
    document.Print(u"Testdrucker"_s, u"Lieferschein"_s);
    // With a page range pdfinfo lists the size of each page on its own line, which the check of
    // page 2 relies on.
    const QString info = RunTool(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"2"_s, output});
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+2\\n"_s))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(u"Title:\\s+Lieferschein\\n"_s))) << info.toStdString();
    // Both on upright A4 paper; the page across is turned onto it, its blue box then at the
    // paper's top left instead of its bottom left.
    EXPECT_TRUE(info.contains(QRegularExpression(u"Page\\s+2 size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"_s))) << info.toStdString();
    int code = 0;
    RunTool(u"pdftoppm"_s, {u"-r"_s, u"18"_s, u"-png"_s, output, dir.filePath(u"seite"_s)}, &code);
    ASSERT_EQ(code, 0);
    // With fewer than ten pages pdftoppm numbers its images with a single digit.
    const QImage second(dir.filePath(u"seite-2.png"_s));
    ASSERT_FALSE(second.isNull());
    // At 18 dots per inch a point is a quarter of a pixel. The clockwise turn makes the distance
    // from the bottom, 61, the distance from the left, and the distance from the left, 86, the
    // distance from the top: pixel 15,21. The colour is checked by limits, as rendering may shift
    // it slightly.
    const double px = 18.0 / 72;
    // Turned by 90 degrees clockwise: the page's bottom left comes to the paper's top left.
    EXPECT_EQ(second.pixelColor(int(61 * px), int(86 * px)).blue() > 200
                  && second.pixelColor(int(61 * px), int(86 * px)).red() < 60,
              true);

    // The slot is emptied for the rest of the test, so the name given has to be looked up and is
    // found to be unknown.
    const ScopedSlot<TNLPDFLibrary::TPrinterFactory> none(TNLPDFLibrary::PrinterFactorySlot(), nullptr);
    EXPECT_EQ(MessageOf([&] { document.Print(u"KP7 gibt es nicht"_s, u"Titel"_s); }),
              u"Drucken auf \"KP7 gibt es nicht\" fehlgeschlagen: Der Drucker ist nicht bekannt."_s);
}

// A printer set up by the caller (as a print dialog leaves it): Qt's printer into a PDF file has
// no name, so the message names its file.
TEST(TNLPDFDocument, PrintsOnAPrinterSetUpByTheCallerAndNamesItsFileWhenItFails)
{
    QTemporaryDir dir;
    QObject owner;
    TNLPDFDocument document(BufferOf(HandMadePdf({{595, 842, 0, u"Hoch"_s}, {842, 595, 0, u"Quer"_s}}), &owner));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(u"druck.pdf"_s));
    // The printer is used as the caller set it up: the pages go to the file chosen above, and the
    // title given here ends up in it.
    document.Print(printer, u"Lieferschein"_s);
    const QString info = RunTool(u"pdfinfo"_s, {printer.outputFileName()});
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+2\\n"_s))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(u"Title:\\s+Lieferschein\\n"_s))) << info.toStdString();

    const QString missing = dir.filePath(u"fehlt/druck.pdf"_s);
    // The same printer is pointed at a folder that does not exist, so the job fails at its start,
    // before any page is drawn, and no file may be left behind.
    printer.setOutputFileName(missing);
    EXPECT_EQ(MessageOf([&] { document.Print(printer, QString()); }),
              u"Drucken auf \"%1\" fehlgeschlagen: Der Druckauftrag kann nicht begonnen werden."_s.arg(missing));
    EXPECT_FALSE(QFileInfo::exists(missing));
}

} // namespace

} // namespace tnlpdfdocumenttest
