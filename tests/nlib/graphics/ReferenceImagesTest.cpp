/*
 * Draws one fixed scene by two routes and compares the results with stored images. The view route
 * paints into an image in memory at two zooms; the PDF route writes a file, has pdftoppm turn it
 * into a PNG and loads that. Both share the same scene function, so a change to the scene alters
 * all three references.
 */
#include "ReferenceImage.h"
#include "ToolRunner.h"

#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/graphics/TNLPDFPainter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

constexpr auto kReferenceMM = TNLScaleUnit::suMillimeter;

/// A fixed drawing of every kind of output in world millimetres, 0..120 × 0..80: lines in two
/// widths, a filled polygon, texts upright and turned, a label, a dimension and marker points.
void PaintReferenceScene(TNLPainter& painter)
{
    // Starting from the painter's current font keeps the fields that are not set here.
    TNLFontRec font = painter.FontRec();
    font.FontName = u"Liberation Sans"_s;
    font.Height = 4;
    painter.SetFontRec(font);
    painter.SetPenRec(TNLPenRec::Create(TColor(0), TPenMode::pmCopy, TPenStyle::psSolid, 0, kReferenceMM));
    // The first point is repeated at the end, since a polyline does not close itself.
    painter.PaintPolyline({{5, 5}, {115, 5}, {115, 75}, {5, 75}, {5, 5}});
    painter.SetPenRec(TNLPenRec::Create(TColor(0x0000C0), TPenMode::pmCopy, TPenStyle::psSolid, 0.7, kReferenceMM));
    painter.PaintPolyline({{10, 10}, {60, 40}, {110, 10}});
    painter.SetBrushRec(TNLBrushRec::Create(TColor(0x40A040), TBrushStyle::bsSolid));
    painter.PaintPolygon({{20, 50}, {50, 50}, {35, 70}});
    painter.SetPenRec(TNLPenRec::Create(TColor(0), TPenMode::pmCopy, TPenStyle::psSolid, 0, kReferenceMM));
    painter.PaintText({60, 70}, 0, 0, 0, 0, 0, kReferenceMM, TNLAlign::aLeftTop, TNLAlign::aLeftTop, 0,
                      u"Verteiler DN 50"_s);
    painter.PaintText({100, 30}, 0, 0, 3, 0, 0, kReferenceMM, TNLAlign::aCenter, TNLAlign::aCenter, 90, u"Ø 60,3"_s);
    painter.PaintLabel({80, 50}, u"A1"_s, true);
    painter.PaintMeasure(TNLMeasureKind::Horizontal, {10, 20}, {110, 20}, 1, 0, kReferenceMM, 2, kReferenceMM,
                         QString(), u"100"_s, QString());
    painter.PaintPoint({60, 40}, TNLPointShapeTyp::psCircle, 3, kReferenceMM);
    painter.PaintPoint({10, 10}, TNLPointShapeTyp::psCross, 3, kReferenceMM);
}

QImage ReferenceView(double zoom)
{
    // The image has the 3:2 shape of the scene, so zoom 100 fits it at 4 pixels per millimetre.
    // Zoom 250 makes that 10 and shows 48 × 32 mm around the middle, without the outer frame.
    QImage image(480, 320, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, which would make the comparison random.
    image.fill(Qt::white);
    {
        // The canvas opened as the drawing view opens its own.
        TCanvas canvas(&image);
        canvas.Begin();
        TNLDoubleBufferPainter painter(&canvas, nullptr, TNLAlign::aCenter);
        // The top is 80 and the bottom 0, so Y runs upwards in the scene.
        painter.BeginPaint(TNLRect2d(0, 80, 120, 0), TNLPoint2d(60, 40), zoom);
        PaintReferenceScene(painter);
        painter.EndPaint();
    }
    // Painter and canvas are gone by now, in that order, so nothing is still drawing on the image.
    return image;
}

} // namespace

// The drawing view's output of a fixed scene against checked-in images, so that a change in
// drawing shows in review (scripts/update-reference-images writes them anew on purpose).
TEST(ReferenceImages, TheDrawingViewAt100And250Percent)
{
    kp7test::ExpectMatchesReferenceImage(ReferenceView(100), u"tests/nlib/graphics/reference/view-100.png"_s);
    kp7test::ExpectMatchesReferenceImage(ReferenceView(250), u"tests/nlib/graphics/reference/view-250.png"_s);
}

TEST(ReferenceImages, APdfPageRenderedByPdftoppm)
{
    TNLPDFPainter painter(130, 90);
    painter.BeginDocument();
    painter.BeginPage(1, 130, 90);
    PaintReferenceScene(painter);
    painter.EndPage();
    painter.EndDocument();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    painter.SaveToFile(dir.filePath(u"scene.pdf"_s));
    // Starts as a failure, so a run that never sets the code does not pass for a success.
    int code = -1;
    // With -singlefile the tool adds no page number to the name, so the result is the scene.png
    // read below.
    const QString output = kp7test::RunTool(
        u"pdftoppm"_s, {u"-r"_s, u"96"_s, u"-png"_s, u"-singlefile"_s, dir.filePath(u"scene.pdf"_s), dir.filePath(u"scene"_s)},
        &code);
    ASSERT_EQ(code, 0) << output.toStdString();
    const QImage page(dir.filePath(u"scene.png"_s));
    ASSERT_FALSE(page.isNull());
    kp7test::ExpectMatchesReferenceImage(page, u"tests/nlib/graphics/reference/pdf-page.png"_s);
}
