/*
 * Checks a PDF painter at two levels. The tests of pens, polygons, fonts, texts, labels and
 * pictures paint on an open page and compare the text commands that the painter's library recorded
 * for it, so they need no finished PDF. The tests of saving, printing and outside tools go on to
 * the bytes, which exist once EndDocument has run, and read them back through files, pdfinfo,
 * pdftotext, pdftoppm and the like. Expected text positions are computed from the same library's
 * font metrics instead of fixed numbers, so they follow whatever font the machine supplies.
 */
#include <gtest/gtest.h>

#include "PdfSamples.h"
#include "TestSupport.h"

#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/graphics/TNLPDFLibrary.h"
#include "nlib/graphics/TNLPDFPainter.h"
#include "nlib/util/Format.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace nlib;
using namespace kp7test;
using namespace Qt::StringLiterals;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tnlpdfpaintertest {

namespace {

constexpr auto mm = TNLScaleUnit::suMillimeter;
// A TColor keeps red in its lowest byte, while the recorded commands print red first: 0x0000FF is
// expected as "FF0000" below. Green reads the same both ways, 008000, so red is the colour that
// would show swapped bytes.
constexpr TColor red = TColor(0x0000FF);
constexpr TColor green = TColor(0x008000);

/// A painter on one A4 page, in the calling order of the documents, its world in page
/// millimetres.
struct PagePaint {
    // The page size in millimetres is also the coordinate range of the tests: without a BeginPaint
    // or a world matrix, a point {10, 20} is recorded as 10,20.
    TNLPDFPainter painter{210, 297};
    PagePaint()
    {
        // The document has to be begun before its first page. Neither is ended here, so a test can
        // go on painting and read the commands of the open page; a test that needs the PDF bytes
        // calls EndDocument itself.
        painter.BeginDocument();
        painter.BeginPage(1, 210, 297);
    }
    QStringList Commands(int page = 1) const { return painter.Library()->PageCommands(page); }
    void Pen(TPenStyle style, double width = 0.5, TColor color = TColor(0))
    {
        painter.SetPenRec(TNLPenRec::Create(color, TPenMode::pmCopy, style, width, mm));
    }
    void Brush(TBrushStyle style, TColor color = TColor(0xFFFFFF))
    {
        painter.SetBrushRec(TNLBrushRec::Create(color, style));
    }
    void Font(TFontStyles style = {}, double height = 5, const QString& name = u"Arial"_s)
    {
        painter.SetFontRec(TNLFontRec::Create(TColor(0), name, style, height, mm));
    }
    // A maxW and maxH of 0 mean no box, so nothing is shortened. The one align value goes to both
    // alignment arguments of PaintText, so aCenter centres the text in both directions.
    void Text(const TNLPoint2d& at, const QString& text, double maxW = 0, double maxH = 0,
              TNLAlign align = TNLAlign::aLeftTop, double angle = 0, double offsetX = 0, double offsetY = 0)
    {
        painter.PaintText(at, offsetX, offsetY, 0, maxW, maxH, mm, align, align, angle, text);
    }
};

/// The text of a recorded text command ("… \"text\" …").
QString TextOf(const QString& command)
{
    // The text runs from the first quote to the next, so a text that itself contains a quote would
    // come back cut short. Without any quote, a is -1, the length also works out as -1, and mid(0,
    // -1) returns the whole command.
    const qsizetype a = command.indexOf(u'"');
    return command.mid(a + 1, command.indexOf(u'"', a + 1) - a - 1);
}

TEST(TNLPDFPainter, DeviceRectangleIsThePageAndAFittedWorldTurnsYDownwards)
{
    TNLPDFPainter painter(210, 297);
    const TNLRect2d r = painter.GetDeviceRect();
    EXPECT_EQ(r.Left, 0);
    EXPECT_EQ(r.Top, 0);
    EXPECT_EQ(r.Right, 210);
    EXPECT_EQ(r.Bottom, 297);
    // The world's top is 297 and its bottom 0, so its y axis points up while the page's points
    // down. Both are 210 x 297, so the scale is 1 and only y is mirrored: world y 297 lands on
    // page y 0, and world y 0 on 297.
    painter.BeginPaint(TNLRect2d(0, 297, 210, 0));
    ExpectNear2d(painter.GetDevicePoint(TNLPoint2d(0, 297)), TNLPoint2d(0, 0), 1e-9);
    ExpectNear2d(painter.GetDevicePoint(TNLPoint2d(210, 0)), TNLPoint2d(210, 297), 1e-9);
    painter.EndPaint();
    // Points, Punkte and inches map to millimetres.
    EXPECT_NEAR(painter.GetDeviceWidth(72, TNLScaleUnit::suPoint), 25.4, 1e-9);
    // A Punkt is not a point: it is 0.375 mm, against 25.4 / 72 = 0.353 mm for the point tested
    // above.
    EXPECT_NEAR(painter.GetDeviceWidth(1, TNLScaleUnit::suPunkt), 0.375, 1e-9);
    EXPECT_NEAR(painter.GetDeviceWidth(1, TNLScaleUnit::suInch), 25.4, 1e-9);
}

TEST(TNLPDFPainter, PenStylesGiveTheirDashTextsAndWidthZeroIsATenthOfAMillimetre)
{
    // The dash text stands in the command as it is, independent of the line width. A path names
    // its start point and then lists it again as the first of its points, hence 10,20 twice. A
    // clear pen records no command at all.
    const struct {
        TPenStyle style;
        double width;
        QString expected;
    } cases[] = {
        {TPenStyle::psSolid, 0, u"Path 0 10,20 10,20 50,20 line 000000 w0.1"_s},
        {TPenStyle::psSolid, 0.35, u"Path 0 10,20 10,20 50,20 line 000000 w0.35"_s},
        {TPenStyle::psDash, 0, u"Path 0 10,20 10,20 50,20 line 000000 w0.1 dash \"4 1\""_s},
        {TPenStyle::psDot, 0, u"Path 0 10,20 10,20 50,20 line 000000 w0.1 dash \"1 5\""_s},
        {TPenStyle::psDashDot, 0, u"Path 0 10,20 10,20 50,20 line 000000 w0.1 dash \"10 2 1 2\""_s},
        {TPenStyle::psDashDotDot, 0, u"Path 0 10,20 10,20 50,20 line 000000 w0.1 dash \"10 2 1 2 1 2\""_s},
        {TPenStyle::psInsideFrame, 0, u"Path 0 10,20 10,20 50,20 line 000000 w0.1"_s},
        {TPenStyle::psClear, 0, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.style));
        // A fresh page for each case, so that its command list starts empty and no pen is left
        // over from the case before.
        PagePaint paint;
        paint.Pen(c.style, c.width);
        paint.painter.PaintPolyline({{10, 20}, {50, 20}});
        // Joining an empty list gives an empty string, which equals the null QString() of the
        // clear pen. The same comparison therefore also proves that nothing was recorded.
        EXPECT_EQ(paint.Commands().join(u'\n'), c.expected);
    }
}

TEST(TNLPDFPainter, PolygonsAreOpenOutlinesFillsOrBoth)
{
    const std::vector<TNLPoint2d> triangle{{10, 10}, {40, 10}, {40, 30}};
    // The number after Path tells what is painted: 0 the line, 1 the fill, 2 both. With a fill the
    // path is closed, so in mode 2 the line also runs from 40,30 back to 10,10, which it does not
    // do in mode 0.
    const struct {
        TPenStyle pen;
        TBrushStyle brush;
        QString expected;
    } cases[] = {
        // A clear brush: the outline as a polyline, no segment back to the first point.
        {TPenStyle::psSolid, TBrushStyle::bsClear, u"Path 0 10,10 10,10 40,10 40,30 line FF0000 w0.5"_s},
        {TPenStyle::psClear, TBrushStyle::bsSolid, u"Path 1 10,10 10,10 40,10 40,30 close fill 008000"_s},
        {TPenStyle::psSolid, TBrushStyle::bsSolid, u"Path 2 10,10 10,10 40,10 40,30 close line FF0000 w0.5 fill 008000"_s},
        {TPenStyle::psClear, TBrushStyle::bsClear, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        PagePaint paint;
        paint.Pen(c.pen, 0.5, red);
        paint.Brush(c.brush, green);
        paint.painter.PaintPolygon(triangle);
        EXPECT_EQ(paint.Commands().join(u'\n'), c.expected);
    }
}

TEST(TNLPDFPainter, EachFontAndStyleIsAddedOnceAndUnderlineGivesWayToStrikeOut)
{
    PagePaint paint;
    TNLPDFLibrary& lib = *paint.painter.Library();
    const TFontStyles boldItalic{TFontStyle::fsBold, TFontStyle::fsItalic};
    // The page begins without a font, so this first one makes the count 1. Going back to it later
    // must select the font already there: the count stays at 2 while the current name changes.
    paint.Font(boldItalic);
    EXPECT_EQ(lib.FontCount(), 1);
    EXPECT_EQ(lib.FontName(), u"Arial [BoldItalic]");
    paint.Font();
    paint.Font(boldItalic);
    EXPECT_EQ(lib.FontCount(), 2);
    EXPECT_EQ(lib.FontName(), u"Arial [BoldItalic]");
    paint.Font({TFontStyle::fsBold});
    EXPECT_EQ(lib.FontName(), u"Arial [Bold]");
    paint.Font({TFontStyle::fsItalic});
    EXPECT_EQ(lib.FontName(), u"Arial [Italic]");
    // Any other style adds nothing to the name.
    paint.Font({TFontStyle::fsBold, TFontStyle::fsUnderline});
    EXPECT_EQ(lib.FontName(), u"Arial");
    // The four are Arial [BoldItalic], Arial, Arial [Bold] and Arial [Italic]. Bold with underline
    // resolved to plain Arial, which was already there, so it did not become a fifth.
    EXPECT_EQ(lib.FontCount(), 4);
    paint.Text({10, 10}, u"unterstrichen"_s);
    paint.Font({TFontStyle::fsUnderline, TFontStyle::fsStrikeOut});
    paint.Text({10, 20}, u"durchgestrichen"_s);
    paint.Font();
    paint.Text({10, 30}, u"schlicht"_s);
    // The u field of a text command carries the line through or under the text: 1 for underline, 3
    // for strike-out, 0 for none. The second text asks for both and gets 3, so the two never add
    // up.
    const QStringList commands = paint.Commands();
    ASSERT_EQ(commands.size(), 3);
    EXPECT_TRUE(commands[0].contains(u" u1 ")) << commands[0].toStdString();
    EXPECT_TRUE(commands[1].contains(u" u3 ")) << commands[1].toStdString();
    EXPECT_TRUE(commands[2].contains(u" u0 ")) << commands[2].toStdString();
    // 5 mm are 14.17 points.
    EXPECT_TRUE(commands[2].contains(u" 14.173pt ")) << commands[2].toStdString();
}

TEST(TNLPDFPainter, TooWideTextLosesCharactersAtTheEndOrTheStartByItsColumn)
{
    const QString text = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
    for (TNLAlign align : {TNLAlign::aLeftTop, TNLAlign::aRightTop, TNLAlign::aCenterTop}) {
        SCOPED_TRACE(int(align));
        PagePaint paint;
        paint.Font();
        TNLPDFLibrary& lib = *paint.painter.Library();
        // Guards the case itself: with a narrow substitute font the alphabet could fit into the 20
        // mm box, and the checks below would then prove nothing.
        ASSERT_GT(lib.GetTextWidth(text), 30); // wider than the box
        paint.Text({100, 100}, text, 20, 0, align);
        const QStringList commands = paint.Commands();
        ASSERT_EQ(commands.size(), 1);
        const QString drawn = TextOf(commands[0]);
        EXPECT_LE(lib.GetTextWidth(drawn), 20);
        ASSERT_FALSE(drawn.isEmpty());
        // Left-aligned text keeps its start, right-aligned text its end. Measuring one character
        // more than was drawn shows that the cut is as small as possible, since that longer piece
        // must already exceed 20 mm.
        if (align == TNLAlign::aLeftTop) {
            EXPECT_TRUE(text.startsWith(drawn)) << drawn.toStdString();
            EXPECT_GT(lib.GetTextWidth(text.left(drawn.size() + 1)), 20);
        } else if (align == TNLAlign::aRightTop) {
            EXPECT_TRUE(text.endsWith(drawn)) << drawn.toStdString();
            EXPECT_GT(lib.GetTextWidth(text.right(drawn.size() + 1)), 20);
        } else {
            // Centred text loses characters on both sides, so what is left is neither the start
            // nor the end of the alphabet.
            EXPECT_TRUE(text.contains(drawn));
            EXPECT_FALSE(text.startsWith(drawn));
            EXPECT_FALSE(text.endsWith(drawn));
        }
    }
    // Nothing fits: nothing is drawn.
    PagePaint paint;
    paint.Font();
    paint.Text({100, 100}, u"W"_s, 0.5);
    EXPECT_TRUE(paint.Commands().isEmpty());
}

TEST(TNLPDFPainter, TextPlacementUsesTheFontBoundAndBoxesAreAFifthOfAMillimetreWider)
{
    PagePaint paint;
    paint.Font();
    TNLPDFLibrary& lib = *paint.painter.Library();
    // The library reports the descent as a negative number, so D turns it into a positive depth
    // below the baseline. The two assertions below make sure of that sign and that e cannot become
    // negative.
    const double B = lib.GetTextBound(2);
    const double A = lib.GetTextAscent();
    const double D = -lib.GetTextDescent();
    ASSERT_GT(D, 0);
    ASSERT_GE(B, A);
    // Half of the room between the font bound B and the ascent A is taken off the top. With B = 6,
    // A = 5 and D = 1, e is 0.5, the text height h is 6 + 1 - 0.5 = 6.5, and the baseline lies B -
    // e = 5.5 below the text's top.
    const double e = (B - A) / 2;
    const double h = B + D - e;
    const double w = lib.GetTextWidth(u"Kasten"_s);

    // Without a box: the baseline lies B - e below the text's top.
    paint.Text({20, 30}, u"Kasten"_s);
    // A box of 40 x 10 mm: a text box 40.2 mm wide and 10 mm high at the text's left, e above its top.
    paint.Text({20, 50}, u"Kasten"_s, 40, 10);
    // Centred under the anchor, the offsets rounded to whole millimetres (2.4 -> 2, 3.6 -> 4).
    paint.Text({100, 100}, u"Kasten"_s, 0, 0, TNLAlign::aCenter, 0, 2.4, 3.6);
    const QStringList commands = paint.Commands();
    ASSERT_EQ(commands.size(), 3);
    auto coordinates = [](const QString& command) {
        // The pair wanted is the one directly before the angle field "a"; the size of a text box
        // is written with an x and cannot match. If nothing matches, both captures are empty and
        // read as 0, so the comparison fails instead of crashing.
        const QRegularExpressionMatch m = QRegularExpression(u"(-?[\\d.]+),(-?[\\d.]+) a"_s).match(command);
        return TNLPoint2d(m.captured(1).toDouble(), m.captured(2).toDouble());
    };
    ExpectNear2d(coordinates(commands[0]), TNLPoint2d(20, 30 - e + B), 1e-3);
    // The box is 40 + 0.2 mm wide while its height stays 10. Its command gives the upper edge of
    // the box, not a baseline, so the expected y below is 50 - e without B.
    EXPECT_TRUE(commands[1].startsWith(u"TextBox 4 40.2x10 ")) << commands[1].toStdString();
    ExpectNear2d(coordinates(commands[1]), TNLPoint2d(20, 50 - e), 1e-3);
    // The rounded offsets move the anchor from 100,100 to 102,104. From there the text goes back
    // by half its width and half its height, then down to its baseline: with the numbers above, y
    // = 104 - 3.25 - 0.5 + 6 = 106.25.
    ExpectNear2d(coordinates(commands[2]), TNLPoint2d(102 - w / 2, 104 - h / 2 - e + B), 1e-3);
}

TEST(TNLPDFPainter, TurnedTextTurnsAboutItsAnchorAgainstTheWorldsTurn)
{
    PagePaint paint;
    paint.Font();
    TNLPDFLibrary& lib = *paint.painter.Library();
    const double B = lib.GetTextBound(2);
    const double A = lib.GetTextAscent();
    const double e = (B - A) / 2;
    paint.Text({50, 50}, u"Hoch"_s, 0, 0, TNLAlign::aLeftTop, 90);
    // value(0) gives an empty string when nothing was recorded, so the checks fail with a message
    // instead of reading past the list. At 90 degrees the distance from text top to baseline,
    // downwards in upright text, points to the right, so it is added to x and y stays 50.
    const QString command = paint.Commands().value(0);
    // The baseline's start B - e right of the anchor, the text running upwards on the page.
    EXPECT_TRUE(command.startsWith(u"Text %1,50 a90 "_s.arg(QString::number(50 + B - e, 'f', 3).remove(
        QRegularExpression(u"0+$"_s))))) << command.toStdString();
    // A world turned by 90 degrees cancels a text angle of 90.
    TNLMatrix33 turned;
    // Starting from the identity leaves the turn as the world's only change. The recorded angle is
    // the text's angle minus the world's, 90 - 90 = 0.
    turned.SetIdentity();
    turned.RotateDeg(90);
    paint.painter.SetWorldMatrix(turned);
    paint.Text({0, 0}, u"Flach"_s, 0, 0, TNLAlign::aLeftTop, 90);
    EXPECT_TRUE(paint.Commands().value(1).contains(u" a0 "_s)) << paint.Commands().value(1).toStdString();
}

TEST(TNLPDFPainter, LabelDrawsAWhiteRoundedBoxAndKeepsTheColoursAroundIt)
{
    PagePaint paint;
    paint.Pen(TPenStyle::psSolid, 0.5, red);
    paint.Brush(TBrushStyle::bsSolid, green);
    paint.Font();
    TNLPDFLibrary& lib = *paint.painter.Library();
    // The same text height h as in the placement test, written out: bound plus depth below the
    // baseline, less half the room between bound and ascent. The label's box is expected to be
    // exactly this high.
    const double h = lib.GetTextBound(2) - lib.GetTextDescent() - (lib.GetTextBound(2) - lib.GetTextAscent()) / 2;
    paint.painter.PaintLabel({100, 100}, u"Label"_s, true);
    // Painted after the label to see which pen and brush are current: the label used black on
    // white, yet this polygon must come out in the red and green set before it.
    paint.painter.PaintPolygon({{10, 10}, {20, 10}, {20, 20}});
    const QStringList commands = paint.Commands();
    ASSERT_EQ(commands.size(), 3);
    EXPECT_TRUE(commands[0].startsWith(u"Box 2 "_s)) << commands[0].toStdString();
    // The radius rounded to whole millimetres; a box draws no radius above half its height.
    const double r = std::min(double(Round(h / 2)), h / 2);
    // Writes numbers as the commands do: at most three decimals and no trailing zeros. Because the
    // point is always there before trimming, 10.000 becomes 10 and its own zero survives.
    const auto num = [](double v) { return QString::number(v, 'f', 3).remove(QRegularExpression(u"\\.?0+$"_s)); };
    EXPECT_TRUE(commands[0].contains(u"x%1 r%2 line 000000"_s.arg(num(h), num(r)))) << commands[0].toStdString();
    EXPECT_TRUE(commands[0].endsWith(u"fill FFFFFF"_s));
    EXPECT_TRUE(commands[1].startsWith(u"Text "_s));
    EXPECT_TRUE(commands[2].endsWith(u"line FF0000 w0.5 fill 008000"_s)) << commands[2].toStdString();
    // Without the border only the text.
    paint.painter.PaintLabel({100, 150}, u"Label"_s, false);
    EXPECT_TRUE(paint.Commands().last().startsWith(u"Text "_s));
}

TEST(TNLPDFPainter, MetafileIsScaledByTheScreensPixelsPerInchAndPicturesFitTheirWidth)
{
    // The recording is made at 96 pixels per inch and later placed by a painter set to 120, which
    // gives the factor 120 / 96 = 1.25.
    TNLMetafilePainter recorder(200, 100, 96, nullptr);
    recorder.BeginPaint();
    recorder.PaintPolyline({{10, 10}, {190, 90}});
    recorder.EndPaint();
    TBitmap bitmap(40, 10);

    PagePaint paint;
    paint.painter.SetScreenPixelsPerInch(120, 120);
    // The box is rounded to whole millimetres: 10.4 -> 10, 60.4 -> 60.
    paint.painter.PaintGraphic({10.4, 20}, 50, 25, recorder.Metafile());
    paint.painter.PaintGraphic({10, 100}, 50, 25, &bitmap);
    paint.painter.PaintGraphic({10, 150}, 50, 25, nullptr);
    // The metafile grows by that factor, 50 x 25 to 62.5 x 31.25, and so beyond the box it was
    // given. The bitmap keeps its proportions at the box's width: 50 * 10 / 40 = 12.5 high. The
    // null graphic is accepted and leaves no third image.
    EXPECT_EQ(paint.Commands(), QStringList({u"Image 1 10,20 62.5x31.25"_s, u"Image 2 10,100 50x12.5"_s}));
}

TEST(TNLPDFPainter, SavesWriteNothingBeforeEndDocumentAndTheSameBytesAfterIt)
{
    PagePaint paint;
    paint.Pen(TPenStyle::psSolid);
    paint.painter.PaintPolyline({{10, 10}, {100, 100}});
    QBuffer before;
    before.open(QIODevice::WriteOnly);
    // Saving too early is not an error: the call returns and the stream stays empty.
    paint.painter.SaveToStream(&before);
    EXPECT_EQ(before.data().size(), 0);
    paint.painter.EndPage();
    paint.painter.EndDocument();
    QBuffer first, second;
    first.open(QIODevice::WriteOnly);
    second.open(QIODevice::WriteOnly);
    paint.painter.SaveToStream(&first);
    paint.painter.SaveToStream(&second);
    EXPECT_TRUE(first.data().startsWith("%PDF-"));
    EXPECT_EQ(first.data(), second.data());
    // The document written anew gives the same bytes too.
    paint.painter.EndDocument();
    EXPECT_EQ(paint.painter.Stream(), first.data());
}

TEST(TNLPDFPainter, SaveToFileReplacesTheFileOrRaisesAndLeavesItWhole)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(u"plan.pdf"_s);
    {
        // The block closes the old file before the painter replaces it.
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old content that is longer than nothing");
    }
    PagePaint paint;
    paint.painter.EndDocument();
    paint.painter.SaveToFile(target);
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), paint.painter.Stream());

    const QString missing = dir.filePath(u"fehlt/plan.pdf"_s);
    // The folder "fehlt" is not there, so the file cannot be created. The message must name the
    // full path that was asked for.
    EXPECT_EQ(MessageOf([&] { paint.painter.SaveToFile(missing); }),
              u"Die Datei \"%1\" konnte nicht gespeichert werden."_s.arg(missing));
    // A folder in the way of the target: nothing replaced, the folder stays.
    const QString folder = dir.filePath(u"ordner.pdf"_s);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_NE(MessageOf([&] { paint.painter.SaveToFile(folder); }), u"<no exception>");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // Only the first save may have left a file: a partly written or temporary one from the two
    // failed saves would show up in this list.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({u"plan.pdf"_s}));
}

/// Printers into PDF files of a folder, for the printing tests.
struct PdfFilePrinters {
    // Declared before the slot on purpose: members are destroyed in reverse order, so the
    // installed factory object goes before the folder its lambda writes into. The lambda keeps
    // this, so the struct must stay where it was built.
    QTemporaryDir dir;
    const ScopedSlot<TNLPDFLibrary::TPrinterFactory> installed{
        TNLPDFLibrary::PrinterFactorySlot(), [this](const QString& name) {
            // The printer name is not looked up on the system; it becomes the name of the PDF
            // file, which File() finds again by the same rule.
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(dir.filePath(name + u".pdf"_s));
            return printer;
        }};
    QString File(const QString& name) const { return dir.filePath(name + u".pdf"_s); }
};

/// A painted document of two pages: A4 upright with lines and texts in two fonts, A4 across.
void PaintTwoPages(TNLPDFPainter& painter)
{
    // Later tests rely on these places and sizes, so a change here has to be carried into their
    // tables and pixel checks. Every BeginPage is matched by an EndPage, NewPage stands between
    // the two pages, and EndDocument comes last because saving and printing need the finished
    // document.
    painter.BeginDocument();
    painter.BeginPage(1, 210, 297);
    painter.SetPenRec(TNLPenRec::Create(TColor(0), TPenMode::pmCopy, TPenStyle::psSolid, 0.5, mm));
    painter.SetBrushRec(TNLBrushRec::Create(TColor(0xC0C0C0), TBrushStyle::bsSolid));
    painter.PaintPolygon({{20, 20}, {190, 20}, {190, 60}, {20, 60}});
    painter.SetPenRec(TNLPenRec::Create(TColor(0x0000FF), TPenMode::pmCopy, TPenStyle::psDash, 0.25, mm));
    painter.PaintPolyline({{20, 80}, {190, 80}, {190, 270}});
    painter.SetFontRec(TNLFontRec::Create(TColor(0), u"Arial"_s, {}, 10, mm));
    painter.PaintText({30, 100}, 0, 0, 0, 0, 0, mm, TNLAlign::aLeftTop, TNLAlign::aLeftTop, 0, u"Verteiler"_s);
    painter.SetFontRec(TNLFontRec::Create(TColor(0), u"Arial"_s, {TFontStyle::fsBold}, 5, mm));
    painter.PaintText({30, 150}, 0, 0, 0, 0, 0, mm, TNLAlign::aLeftTop, TNLAlign::aLeftTop, 0, u"Kammer"_s);
    painter.PaintLabel({100, 200}, u"Stutzen"_s, true);
    painter.EndPage();
    painter.NewPage();
    painter.BeginPage(2, 297, 210);
    // Both fonts are set again with the same name and style as on page 1, so the finished file
    // must still hold just two fonts.
    painter.SetFontRec(TNLFontRec::Create(TColor(0), u"Arial"_s, {}, 10, mm));
    painter.PaintText({40, 40}, 0, 0, 0, 80, 15, mm, TNLAlign::aLeftTop, TNLAlign::aLeftTop, 0, u"Ansicht"_s);
    painter.SetFontRec(TNLFontRec::Create(TColor(0), u"Arial"_s, {TFontStyle::fsBold}, 5, mm));
    painter.PaintText({200, 100}, 0, 0, 0, 0, 0, mm, TNLAlign::aLeftTop, TNLAlign::aLeftTop, 90, u"Seitlich"_s);
    painter.EndPage();
    painter.EndDocument();
}

TEST(TNLPDFPainter, PrintsEveryPageOnTheNamedPrinterOrRaises)
{
    PdfFilePrinters printers;
    TNLPDFPainter painter(210, 297);
    PaintTwoPages(painter);
    // The first argument chooses the printer, the second becomes the title of the job, which
    // pdfinfo reads back from the printed file.
    painter.Print(u"Testdrucker"_s, u"Vorderansicht"_s);
    const QString info = RunTool(u"pdfinfo"_s, {printers.File(u"Testdrucker"_s)});
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+2\\n"_s))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(u"Title:\\s+Vorderansicht\\n"_s))) << info.toStdString();
    // The vectors are replayed, so the texts are still texts.
    const QString text = RunTool(u"pdftotext"_s, {printers.File(u"Testdrucker"_s), u"-"_s});
    EXPECT_TRUE(text.contains(u"Verteiler"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Ansicht"_s));

    {
        // With an empty factory in the slot the name has to belong to a known printer, and this
        // one does not. The error names the printer and the reason.
        const ScopedSlot<TNLPDFLibrary::TPrinterFactory> none(TNLPDFLibrary::PrinterFactorySlot(), nullptr);
        EXPECT_EQ(MessageOf([&] { painter.Print(u"KP7 gibt es nicht"_s, u"Titel"_s); }),
                  u"Drucken auf \"KP7 gibt es nicht\" fehlgeschlagen: Der Drucker ist nicht bekannt."_s);
    }
    // A printer that cannot start the job.
    const ScopedSlot<TNLPDFLibrary::TPrinterFactory> failing(TNLPDFLibrary::PrinterFactorySlot(), [&](const QString&) {
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        // The printer itself exists, but its output lies in a folder that does not, so starting
        // the job fails. This must give a different reason from the unknown printer above.
        printer->setOutputFileName(printers.dir.filePath(u"fehlt/job.pdf"_s));
        return printer;
    });
    EXPECT_EQ(MessageOf([&] { painter.Print(u"Kaputt"_s, u"Titel"_s); }),
              u"Drucken auf \"Kaputt\" fehlgeschlagen: Der Druckauftrag kann nicht begonnen werden."_s);
}

/// "word" → (xMin, yMin, xMax, yMax) in points from pdftotext -bbox.
std::map<QString, QRectF> WordBoxes(const QString& html, int page)
{
    std::map<QString, QRectF> boxes;
    // The piece before the first "<page " is the header, so page 1 is found at index 1 and no
    // shift is needed. A page beyond the last gives an empty map.
    const QStringList pages = html.split(u"<page "_s);
    if (page >= pages.size())
        return boxes;
    const QRegularExpression word(
        u"<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"_s);
    for (auto it = word.globalMatch(pages[page]); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The word is the key, so a word that occurs twice on a page keeps only its last box. The
        // y values count downwards from the top of the page, like the painter's.
        boxes[m.captured(5)] = QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                      QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    }
    return boxes;
}

TEST(TNLPDFPainter, PaintedTwoPagePdfPassesTheOutsideTools)
{
    TNLPDFPainter painter(210, 297);
    PaintTwoPages(painter);
    QTemporaryDir dir;
    const QString file = dir.filePath(u"zwei.pdf"_s);
    painter.SaveToFile(file);
    // KP7_PDF_SAMPLES names a folder that keeps the file, to look at its pictures.
    if (qEnvironmentVariableIsSet("KP7_PDF_SAMPLES"))
        painter.SaveToFile(QDir(qEnvironmentVariable("KP7_PDF_SAMPLES")).filePath(u"zwei.pdf"_s));

    int code = 0;
    RunTool(u"qpdf"_s, {u"--check"_s, file}, &code);
    EXPECT_EQ(code, 0);
    // Whole points: A4 is 595 x 842 pt.
    const QString info = RunTool(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"2"_s, file});
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+2\\n"_s))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(u"Page\\s+1 size:\\s+595 x 842 pts"_s))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(u"Page\\s+2 size:\\s+842 x 595 pts"_s))) << info.toStdString();

    // Each font once, embedded.
    const QStringList fonts = RunTool(u"pdffonts"_s, {file}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_EQ(fonts.size(), 2) << fonts.join(u'\n').toStdString();
    QStringList names;
    for (const QString& line : fonts) {
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        names << columns.value(0).section(u'+', -1); // without a subset prefix
        EXPECT_TRUE(line.contains(u" yes "_s)) << line.toStdString();
    }
    names.sort();
    // The painter was asked for Arial, but these are the fonts expected in the file: the test
    // needs a system on which Arial resolves to Liberation Sans. Sorting makes the order in which
    // pdffonts lists them irrelevant.
    EXPECT_EQ(names, QStringList({u"LiberationSans"_s, u"LiberationSans-Bold"_s}));

    // Every text at its place and size (points; 1 mm = 72 / 25.4 pt).
    TNLPDFLibrary metrics;
    metrics.SetOrigin(1);
    metrics.SetMeasurementUnits(1);
    const QString html = RunTool(u"pdftotext"_s, {u"-bbox"_s, file, u"-"_s});
    const double pt = 72 / 25.4;
    const struct {
        int page;
        QString word;
        QString font;
        double heightMM;
        double left, top; // the text's top left in millimetres
    } cases[] = {
        {1, u"Verteiler"_s, u"Arial"_s, 10, 30, 100},
        {1, u"Kammer"_s, u"Arial [Bold]"_s, 5, 30, 150},
        {2, u"Ansicht"_s, u"Arial"_s, 10, 40, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        const auto boxes = WordBoxes(html, c.page);
        ASSERT_TRUE(boxes.count(c.word)) << html.toStdString();
        const QRectF box = boxes.at(c.word);
        metrics.AddTrueTypeFont(c.font, 1);
        metrics.SetTextSize(c.heightMM * pt);
        EXPECT_NEAR(box.left(), c.left * pt, 0.5);
        EXPECT_NEAR(box.width(), metrics.GetTextWidth(c.word) * pt, 0.5);
        // pdftotext's box runs from the font's ascent to its descent around the baseline, which
        // lies (B + A) / 2 below the text's top.
        const double baseline = c.top + (metrics.GetTextBound(2) + metrics.GetTextAscent()) / 2;
        // The descent is negative, so subtracting it moves down from the baseline. With B = 6, A =
        // 5, a descent of -1 and the top at 100, the baseline is at 105.5 mm and the box ends at
        // 106.5 mm, or 301.9 pt.
        EXPECT_NEAR(box.bottom(), (baseline - metrics.GetTextDescent()) * pt, 1.0);
        EXPECT_NEAR(box.height(), (metrics.GetTextAscent() - metrics.GetTextDescent()) * pt, 1.0);
    }
    // The turned text of page 2 runs upwards from its anchor.
    const auto boxes = WordBoxes(html, 2);
    ASSERT_TRUE(boxes.count(u"Seitlich"_s));
    // A word turned by 90 degrees has a box higher than it is wide. As y counts downwards, running
    // upwards from the anchor at 100 mm means that the box ends no lower than there, with one
    // point to spare.
    EXPECT_GT(boxes.at(u"Seitlich"_s).height(), boxes.at(u"Seitlich"_s).width());
    EXPECT_LT(boxes.at(u"Seitlich"_s).bottom(), 100 * pt + 1);

    // The pictures of the pages: ink where the drawing is.
    RunTool(u"pdftoppm"_s, {u"-r"_s, u"25.4"_s, u"-png"_s, file, dir.filePath(u"seite"_s)}, &code);
    ASSERT_EQ(code, 0);
    const QImage first(dir.filePath(u"seite-1.png"_s));
    // An image that could not be loaded has width 0, so this also stops the test before any pixel
    // is read.
    ASSERT_EQ(first.width(), 210);
    ASSERT_NEAR(first.height(), 297, 1); // 842 pt are 297.04 mm
    // The grey box from 20 to 190 x 20 to 60 mm: one pixel a millimetre.
    EXPECT_EQ(first.pixelColor(100, 40), QColor(0xC0, 0xC0, 0xC0));
    // This point lies between the box, which ends at 60, and the dashed line at 80, so it must
    // still show bare paper.
    EXPECT_EQ(first.pixelColor(100, 70), QColor(Qt::white));
    const QImage second(dir.filePath(u"seite-2.png"_s));
    EXPECT_NEAR(second.width(), 297, 1);
    EXPECT_EQ(second.height(), 210);
}

} // namespace

} // namespace tnlpdfpaintertest
