/*
 * Draws with the canvas painters into small images and checks the pixels, mostly through the
 * bounding box of the ink. Two helper structs open a paint on construction and hand out the image
 * from End, which closes the paint; a test draws in between. A shared sample drawing goes through
 * the bitmap, antialiased and metafile painters and is saved and read back. The remaining tests
 * cover the fit of the view painter, text widths and pen modes of the canvas, the clipboard, and
 * loading and saving pictures.
 */
#include <gtest/gtest.h>

#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/graphics/TNLQtClipboard.h"
#include "nlib/graphics/TNLStyleSheet.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>

using namespace nlib;
using namespace Qt::StringLiterals;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tnlcanvaspaintertest {

namespace {

constexpr auto mm = TNLScaleUnit::suMillimeter;
// Red is the lowest byte of a TColor, the reverse of QRgb: this one is read back as qRgb(255, 0,
// 0).
constexpr TColor red = TColor(0x0000FF);
constexpr TColor green = TColor(0x008000);

/// The bounding box of every pixel that is not the background.
QRect InkBox(const QImage& image, QRgb background = qRgb(255, 255, 255))
{
    // Starts as a null rectangle, which a union ignores, so an image without ink returns an empty
    // box. The mask leaves alpha out of the comparison. The box's right and bottom are the last
    // inked column and row, not one past them.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) != (background & 0xFFFFFFu))
                box |= QRect(x, y, 1, 1);
    return box;
}

/// A bitmap painter at 96 dpi whose world is its pixels (Y down), in a paint.
struct BitmapPaint {
    TNLBitmapPainter painter;
    // The paint stays open until End, so a test can set pens and draw at once. The font family is
    // fixed here because the ink measurements depend on it; the other font fields stay as the
    // painter has them.
    explicit BitmapPaint(int w = 240, int h = 160) : painter(w, h, 96, nullptr)
    {
        painter.BeginPaint();
        TNLFontRec font = painter.FontRec();
        font.FontName = u"Liberation Sans"_s;
        painter.SetFontRec(font);
    }
    // The reference points into the painter's own bitmap, so it must not outlive this struct.
    const QImage& End()
    {
        painter.EndPaint();
        return painter.Bitmap()->Image();
    }
    // The anchor is in pixels but the box and the text height are in millimetres. A height of 0
    // still draws text, as most tests here rely on.
    void Text(TNLPoint2d at, TNLAlign align, TNLAlign alt, const QString& text, double maxW = 0, double maxH = 0,
              double angle = 0, double height = 0)
    {
        painter.PaintText(at, 0, 0, height, maxW, maxH, mm, align, alt, angle, text);
    }
};

TEST(TNLBitmapPainter, PenWidthZeroIsOnePixelAndHalfAMillimetreAt96DpiIsTwo)
{
    BitmapPaint paint;
    EXPECT_EQ(paint.painter.Bitmap()->Image().depth(), 24);
    EXPECT_EQ(paint.painter.Bitmap()->Image().size(), QSize(240, 160));
    EXPECT_EQ(paint.painter.GetWidth(), 240);
    paint.painter.SetPenRec(TNLPenRec::Create(TColor(0), TPenMode::pmCopy, TPenStyle::psSolid, 0, mm));
    paint.painter.PaintPolyline({{10, 20}, {200, 20}});
    // 0.5 mm at 96 dpi is 0.5 × 96 / 25.4 = 1.89 pixels, rounded to 2.
    paint.painter.SetPenRec(TNLPenRec::Create(TColor(0), TPenMode::pmCopy, TPenStyle::psSolid, 0.5, mm));
    paint.painter.PaintPolyline({{10, 80}, {200, 80}});
    const QImage image = paint.End().copy();
    // A strip one pixel wide, away from the line ends, so the height of its ink is the line's
    // thickness. The two strips cover rows 0 to 49 and 50 to 149 and so hold one line each.
    EXPECT_EQ(InkBox(image.copy(100, 0, 1, 50)).height(), 1);
    EXPECT_EQ(InkBox(image.copy(100, 50, 1, 100)).height(), 2);
}

TEST(TNLBitmapPainter, RightBottomTextEndsAtTheAnchor)
{
    BitmapPaint paint;
    paint.Text({150, 80}, TNLAlign::aRightBottom, TNLAlign::aLeftTop, u"gH"_s);
    const QRect ink = InkBox(paint.End());
    ASSERT_FALSE(ink.isEmpty());
    // The cell ends just before the anchor, so column 149 is the last that may hold ink. The lower
    // limits leave a few pixels for the space around the glyphs.
    EXPECT_LE(ink.right(), 149);
    EXPECT_GE(ink.right(), 146);
    EXPECT_LE(ink.bottom(), 79);
    EXPECT_GE(ink.bottom(), 75) << "the descender reaches down to the cell's bottom";
}

// With a box side given, the alternative alignment is taken when the text does not fit; a
// side that is not given counts as 0, so with one side the alternative always applies.
TEST(TNLBitmapPainter, TheAlternativeAlignmentAndTheBox)
{
    // One row of the table: the box in millimetres, the text, and the side of the anchor where its
    // ink is expected.
    struct Case {
        const char* name;
        double maxW, maxH;
        const char* text;
        bool atLeft; // ink starts at the anchor (AAlign) rather than ending there (AAlignAlt)
    };
    const Case cases[] = {
        {"only the width, short text", 40, 0, "Ab", false},
        {"both sides, text fits", 40, 10, "Ab", true},
        {"both sides, text too wide", 10, 10, "Abcdefghijklmnop", false},
        // A box reaching the other way (a label below its anchor in a world with Y up): the
        // text is drawn, not clipped away by an inverted box; as on paper, it is too high for
        // a box of negative height and takes the other alignment.
        {"a negative height", 40, -10, "Ab", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapPaint paint;
        // The two alignments lie on opposite sides of x = 120, so the position of the ink tells
        // which one was taken.
        paint.Text({120, 60}, TNLAlign::aLeftTop, TNLAlign::aRightTop, QString::fromUtf8(c.text), c.maxW, c.maxH);
        const QRect ink = InkBox(paint.End());
        // An empty box would meet some of the limits below without any text having been drawn.
        ASSERT_FALSE(ink.isEmpty());
        if (c.atLeft) {
            EXPECT_GE(ink.left(), 120);
        } else {
            EXPECT_LE(ink.right(), 119);
            // For the box 10 mm wide this is 120 - 38 = 82: the long text would reach further left
            // if it were not clipped.
            EXPECT_GE(ink.left(), 120 - paint.painter.GetDeviceWidthInt(c.maxW, mm)) << "clipped to the box";
        }
    }
}

TEST(TNLBitmapPainter, ABoxOf40By10MillimetresClipsTheTextToItsSize)
{
    BitmapPaint paint;
    // A text height of 20 mm and sixteen wide letters overflow the box to the right and below, so
    // the ink must run right up to both of those edges.
    paint.Text({20, 30}, TNLAlign::aLeftTop, TNLAlign::aLeftTop, u"MMMMMMMMMMMMMMMM"_s, 40, 10, 0, 20);
    const QRect ink = InkBox(paint.End());
    // 40 mm and 10 mm at 96 dpi: 151 and 38 pixels.
    EXPECT_GE(ink.left(), 20);
    // The last column inside the box is 170, and the last row below is 67.
    EXPECT_EQ(ink.right(), 20 + 151 - 1);
    EXPECT_GE(ink.top(), 30);
    EXPECT_EQ(ink.bottom(), 30 + 38 - 1);
}

TEST(TNLBitmapPainter, TextAt90DegreesRunsUpwardsFromTheAnchor)
{
    BitmapPaint paint;
    // The anchor is near the lower edge of the 160 rows, which leaves room for the text to run
    // upwards.
    paint.Text({100, 150}, TNLAlign::aLeftTop, TNLAlign::aLeftTop, u"HHHHHH"_s, 0, 0, 90);
    const QRect ink = InkBox(paint.End());
    ASSERT_FALSE(ink.isEmpty());
    // Level text of six letters would be wider than high, so this fails if the angle is ignored.
    EXPECT_GT(ink.height(), 2 * ink.width());
    EXPECT_LE(ink.bottom(), 151);
    EXPECT_LT(ink.top(), 100);
    EXPECT_GE(ink.left(), 99) << "the cell lies to the right of the upward text";
}

TEST(TNLBitmapPainter, Backgrounds)
{
    {
        // On this painter clNone on either side of the pair paints nothing. The antialiased
        // painter differs: there clNone as the second colour fills with the first.
        BitmapPaint paint(20, 10);
        paint.painter.PaintBackground(clNone);
        paint.painter.PaintBackground(clNone, red);
        paint.painter.PaintBackground(red, clNone);
        EXPECT_TRUE(InkBox(paint.End()).isEmpty());
    }
    {
        BitmapPaint paint(20, 10);
        // Two equal colours give a known value at both ends, so opposite corners show that the
        // whole area is covered.
        paint.painter.PaintBackground(red, red);
        const QImage& image = paint.End();
        EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(19, 9), qRgb(255, 0, 0));
    }
    {
        BitmapPaint paint(20, 10);
        paint.painter.PaintBackground(green);
        EXPECT_EQ(paint.End().pixel(10, 5), qRgb(0, 128, 0));
    }
}

TEST(TNLBitmapPainter, TheZeroPointsArrowsAre20PixelsWhateverTheZoom)
{
    for (const double zoom : {1.0, 10.0}) {
        SCOPED_TRACE(zoom);
        BitmapPaint paint(120, 120);
        TNLMatrix33 world;
    world.SetIdentity();
        // Scaling comes before moving, so the world's origin lands on pixel (50, 60) at both
        // zooms. The other way round, zoom 10 would carry it off to (500, -600). The negative
        // factor makes Y run upwards.
        world.Scale(zoom, -zoom);
        world.Move(50, 60);
        paint.painter.SetWorldMatrix(world);
        paint.painter.PaintZeroPoint();
        const QImage& image = paint.End();
        // The same pixels are tested at both zooms. The red arrow still has ink 20 pixels right of
        // the origin and none at 22; the green one behaves alike upwards.
        EXPECT_EQ(image.pixel(50 + 12, 60), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(50 + 20, 60), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(50 + 22, 60), qRgb(255, 255, 255));
        EXPECT_EQ(image.pixel(50, 60 - 12), qRgb(0, 128, 0));
        EXPECT_EQ(image.pixel(50, 60 - 20), qRgb(0, 128, 0));
        EXPECT_EQ(image.pixel(50, 60 - 22), qRgb(255, 255, 255));
        EXPECT_EQ(image.pixel(50 - 3, 60 - 3), qRgb(0, 0, 0)) << "upper-left quarter black";
        EXPECT_EQ(image.pixel(50 + 3, 60 + 3), qRgb(0, 0, 0)) << "lower-right quarter black";
        // The black quarters lie on one diagonal, so the upper right one keeps the background.
        // Three pixels off both axes keeps the probes clear of the arrow lines.
        EXPECT_EQ(image.pixel(50 + 3, 60 - 3), qRgb(255, 255, 255));
    }
}

TEST(TNLMetafilePainter, ReportsItsSizeAsDeviceRectangleAndRecordsOnlyDuringAPaint)
{
    TNLMetafilePainter painter(800, 600, 96, nullptr);
    const TNLRect2d r = painter.GetDeviceRect();
    EXPECT_EQ(r.Left, 0);
    EXPECT_EQ(r.Top, 0);
    EXPECT_EQ(r.Right, 800);
    EXPECT_EQ(r.Bottom, 600);
    // The canvas exists between BeginPaint and EndPaint and is null before and after, so drawing
    // outside a paint must fail with an assertion instead of being lost.
    EXPECT_EQ(painter.Canvas(), nullptr);
    EXPECT_THROW(painter.PaintText({0, 0}, 0, 0, 0, 0, 0, mm, TNLAlign::aLeftTop, TNLAlign::aLeftTop, 0, u"x"_s),
                 EAssertionFailed);
    painter.BeginPaint();
    EXPECT_NE(painter.Canvas(), nullptr);
    painter.PaintPolyline({{10, 10}, {790, 590}});
    painter.EndPaint();
    EXPECT_EQ(painter.Canvas(), nullptr);
    // Taken after EndPaint, when the recording is complete.
    const QByteArray svg = painter.Metafile()->SaveToBytes();
    EXPECT_TRUE(svg.contains("<svg"));
    TMetafile back;
    back.LoadFromBytes(svg);
    // The size has to survive in the SVG itself, since the new metafile knows nothing else about
    // the old one.
    EXPECT_EQ(back.Width(), 800);
    EXPECT_EQ(back.Height(), 600);
    EXPECT_THROW(back.LoadFromBytes("no svg"), Exception);
}

// ---- the antialiased painter --------------------------------------------------------------

struct AntialiasedPaint {
    // The order of these members matters: the canvas points to the image and the painter to the
    // canvas. They are built in this order and destroyed in reverse, so neither pointer is left
    // dangling.
    QImage image{240, 160, QImage::Format_ARGB32_Premultiplied};
    TCanvas canvas{&image};
    TNLDirect2DPainter painter{&canvas, nullptr, TNLAlign::aCenter};
    AntialiasedPaint()
    {
        // Filled before the paint opens, as InkBox counts whatever is not white.
        image.fill(Qt::white);
        painter.BeginPaint();
        TNLFontRec font = painter.FontRec();
        font.FontName = u"Liberation Sans"_s;
        painter.SetFontRec(font);
    }
    const QImage& End()
    {
        painter.EndPaint();
        return image;
    }
};

TEST(TNLDirect2DPainter, PenWidthsTextSizesAndBackgrounds)
{
    EXPECT_TRUE(TNLDirect2DPainter::Supported());
    AntialiasedPaint paint;
    paint.painter.SetPenRec(TNLPenRec::Create(TColor(0), TPenMode::pmCopy, TPenStyle::psClear, 0.5, mm));
    // A clear pen gets width 0 although 0.5 mm was asked for, while a solid pen of width 0 gets
    // one pixel.
    EXPECT_EQ(paint.painter.Canvas()->Pen().Width, 0);
    paint.painter.SetPenRec(TNLPenRec::Create(TColor(0), TPenMode::pmCopy, TPenStyle::psSolid, 0, mm));
    EXPECT_EQ(paint.painter.Canvas()->Pen().Width, 1);
    // Y = 20.5 is the middle of pixel row 20, where an antialiased line does not spread over two
    // rows.
    paint.painter.PaintPolyline({{10, 20.5}, {200, 20.5}});
    paint.painter.PaintBackground(red, clNone);
    EXPECT_EQ(paint.image.pixel(5, 5), qRgb(255, 0, 0)) << "AColor2 clNone fills with AColor1";
    // Also wipes the line and the red fill, so that the ink checks below see text alone.
    paint.painter.PaintBackground(TColor(0xFFFFFF), TColor(0xFFFFFF));
    EXPECT_EQ(paint.image.pixel(5, 5), qRgb(255, 255, 255));

    // No text under one device unit.
    paint.painter.PaintText({20, 20}, 0, 0, 0.1, 0, 0, mm, TNLAlign::aLeftTop, TNLAlign::aLeftTop, 0, u"HHH"_s);
    // 0.1 mm is about 0.38 pixels at 96 dpi, below the limit.
    EXPECT_TRUE(InkBox(paint.image).isEmpty());
    // The same record gives a larger text than on the plain painter: em height against cell height.
    paint.painter.PaintText({20, 20}, 0, 0, 0, 0, 0, mm, TNLAlign::aLeftTop, TNLAlign::aLeftTop, 0, u"H"_s);
    // End closes the paint here, so the check for the missing canvas at the end of the test has to
    // follow this line.
    const int d2dHeight = InkBox(paint.End()).height();
    BitmapPaint plain;
    plain.Text({20, 20}, TNLAlign::aLeftTop, TNLAlign::aLeftTop, u"H"_s);
    const int plainHeight = InkBox(plain.End()).height();
    EXPECT_GT(d2dHeight, plainHeight);
    EXPECT_LT(d2dHeight, plainHeight * 1.5);
    EXPECT_EQ(paint.painter.Canvas(), nullptr) << "no antialiased canvas after the paint";
}

TEST(TNLDirect2DPainter, TextsArePreparedOnEveryDevice)
{
    // Counts its calls and replaces the sign, standing in for a program that fills in page
    // numbers.
    struct Handler {
        int calls = 0;
        void Prepare(TNLPainter*, QString& text)
        {
            ++calls;
            text.replace(u"#"_s, u"7"_s);
        }
    };
    // One handler for each painter keeps the counts apart. They are declared before the painters,
    // so they outlive the events bound to them.
    Handler d2d, plain;
    AntialiasedPaint a;
    a.painter.SetOnPrepareText(TPrepareTextEvent(&d2d, &Handler::Prepare));
    a.painter.PaintText({20, 20}, 0, 0, 0, 0, 0, mm, TNLAlign::aLeftTop, TNLAlign::aLeftTop, 0, u"Seite #"_s);
    BitmapPaint b;
    b.painter.SetOnPrepareText(TPrepareTextEvent(&plain, &Handler::Prepare));
    b.Text({20, 20}, TNLAlign::aLeftTop, TNLAlign::aLeftTop, u"Seite #"_s);
    // Exactly one call for one text: a painter that prepared it once for measuring and again for
    // drawing would show 2.
    EXPECT_EQ(d2d.calls, 1);
    EXPECT_EQ(plain.calls, 1);
    a.End();
    b.End();
}

// ---- one drawing on every canvas device, saved to look at ---------------------------------

void PaintSample(TNLPainter& p)
{
    TNLMatrix33 world;
    world.SetIdentity();
    // World (x, y) lands on pixel (20 + 2x, 280 - 2y): the polygon's corner (10, 10) on (40, 260)
    // and its corner (120, 60) on (260, 160).
    world.Scale(2, -2);
    world.Move(20, 280);
    p.SetWorldMatrix(world);
    p.PaintBackground(TColor(0xF0F0F0));
    p.SetPenRec(TNLPenRec::Create(TColor(0x800000), TPenMode::pmCopy, TPenStyle::psSolid, 0.5, mm));
    p.SetBrushRec(TNLBrushRec::Create(TColor(0x80FFFF), TBrushStyle::bsSolid));
    p.PaintPolygon({{10, 10}, {120, 10}, {120, 60}, {10, 60}});
    // The pattern is pushed for this one polyline and popped again, so the arrow after it is drawn
    // without it.
    p.PushLinePattern(TNLLinePatternRec::Create({6, 2, 1, 2}, 1, mm));
    p.PaintPolyline({{0, 80}, {180, 80}, {180, 130}});
    p.PopLinePattern();
    p.SetArrowRec(TNLArrowRec::Create(4, 2, mm));
    p.PaintArrow({20, 100}, {150, 120});
    p.PaintText({65, 35}, 0, 0, 0, 0, 0, mm, TNLAlign::aCenter, TNLAlign::aCenter, 0, u"Verteiler ÄÖÜ"_s);
    p.PaintText({160, 20}, 0, 0, 4, 0, 0, mm, TNLAlign::aLeftTop, TNLAlign::aLeftTop, 90, u"90 Grad"_s);
    p.PaintLabel({100, 70}, u"Kreis 1"_s, true);
    p.PaintPoint({140, 40}, TNLPointShapeTyp::psCircle, 3, mm);
    p.PaintZeroPoint();
}

TEST(CanvasPainters, OneDrawingAsPngFromBothPaintersAndAsSvg)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // With the variable set, the pictures stay in that folder to be looked at; otherwise they go
    // into the temporary folder and vanish with it.
    const QString dumpDir = qEnvironmentVariable("KP7_PICTURE_DUMP_DIR");
    const QDir dir(dumpDir.isEmpty() ? temp.path() : dumpDir);

    TNLBitmapPainter bitmap(420, 300, 96, nullptr);
    bitmap.BeginPaint();
    PaintSample(bitmap);
    bitmap.EndPaint();
    TPngImage png;
    png.Assign(bitmap.Bitmap()->Image());
    png.SaveToFile(dir.filePath(u"bitmap.png"_s));

    QImage image(420, 300, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    TCanvas canvas(&image);
    TNLDirect2DPainter d2d(&canvas, nullptr, TNLAlign::aCenter);
    d2d.BeginPaint();
    PaintSample(d2d);
    d2d.EndPaint();
    image.save(dir.filePath(u"antialiased.png"_s));

    TNLMetafilePainter metafile(420, 300, 96, nullptr);
    metafile.BeginPaint();
    PaintSample(metafile);
    metafile.EndPaint();
    metafile.Metafile()->SaveToFile(dir.filePath(u"metafile.svg"_s));

    // Read back: the picture, the PNG and the SVG rendered into a bitmap all show the drawing.
    TPngImage back;
    back.LoadFromFile(dir.filePath(u"bitmap.png"_s));
    EXPECT_EQ(back.Image().size(), QSize(420, 300));
    // Pixel (5, 5) is world (-7.5, 137.5), outside every shape of the sample, so it shows the
    // plain background.
    EXPECT_EQ(back.Image().pixel(5, 5), qRgb(0xF0, 0xF0, 0xF0));
    TMetafile svg;
    svg.LoadFromFile(dir.filePath(u"metafile.svg"_s));
    TBitmap rendered(420, 300);
    {
        // The inner scope ends the QPainter before the image is saved and read.
        QPainter p(&rendered.Image());
        svg.Draw(p, TRect{0, 0, 420, 300});
    }
    rendered.Image().save(dir.filePath(u"metafile-rendered.png"_s));
    EXPECT_EQ(rendered.Image().pixel(5, 5), qRgb(0xF0, 0xF0, 0xF0));
    // Pixel (100, 200) is world (40, 40). Comparing with the bitmap painter's pixel checks the
    // fill without naming its colour again.
    EXPECT_EQ(rendered.Image().pixel(100, 200), bitmap.Bitmap()->Image().pixel(100, 200)) << "inside the polygon";
}

} // namespace

namespace {

TEST(TNLCustomViewPainter, TheUserClipRectangleStaysAndZoomScalesTheFit)
{
    // Left unfilled, since this test reads coordinates and no pixels.
    QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
    TCanvas canvas(&image);
    TNLDoubleBufferPainter painter(&canvas, nullptr, TNLAlign::aCenter);
    // The unit matrices come from the image's dots per metre: 96 dpi.
    EXPECT_NEAR(painter.GetDeviceWidth(25.4, mm), 96, 0.5);
    EXPECT_EQ(painter.GetClipRect().Right, 400);
    // The 100 × 100 world fits the 400 × 200 image by its height, at 2 pixels per unit. World (0,
    // 0) is 50 units left of and below the view point, so it lands on (200 - 100, 100 + 100).
    painter.BeginPaint(TNLRect2d(0, 100, 100, 0), TNLPoint2d(50, 50), 100);
    EXPECT_EQ(painter.GetDevicePointInt({50, 50}), (TPoint{200, 100})) << "the view point on the centre";
    EXPECT_EQ(painter.GetDevicePointInt({0, 0}), (TPoint{100, 200}));
    painter.EndPaint();
    painter.BeginPaint(TNLRect2d(0, 100, 100, 0), TNLPoint2d(50, 50), 200);
    // Now 4 pixels per unit: 200 - 50 × 4 = 0.
    EXPECT_EQ(painter.GetDevicePointInt({0, 50}), (TPoint{0, 100})) << "twice the fitted size";
    painter.EndPaint();
    painter.SetClipRect(TNLRect2d(0, 0, 100, 100));
    painter.BeginPaint(TNLRect2d(0, 100, 100, 0), TNLPoint2d(50, 50), 100);
    // The fit now uses the 100 × 100 clip rectangle, at 1 pixel per unit around (50, 50). Fitted
    // to the whole image, the point would land on (300, 0).
    EXPECT_EQ(painter.GetDevicePointInt({100, 100}), (TPoint{100, 0}));
    painter.EndPaint();
    EXPECT_EQ(painter.GetClipRect().Right, 100) << "the user clip rectangle stays";
}

// A canvas keeps the widths it measured per face: each face answers its own widths, also
// when the faces take turns, and the same as a canvas that never measured before.
TEST(TCanvas, TextWidthsStayWithTheirFace)
{
    QImage image(20, 10, QImage::Format_RGB32);
    TCanvas canvas(&image);
    canvas.Begin();
    const auto face = [](int32_t height, bool bold) {
        TCanvas::TFont font;
        font.Name = u"Liberation Sans"_s;
        font.Height = height;
        if (bold)
            font.Style.Include(TFontStyle::fsBold);
        return font;
    };
    // The first and third differ in weight alone, so a store of widths keyed by height only would
    // mix them up.
    const TCanvas::TFont faces[] = {face(-12, false), face(-30, false), face(-12, true), face(20, false)};
    const QString texts[] = {u"Kreis 12 DN 20"_s, u"W"_s, u""_s, u"Vorlauf / Rücklauf"_s};
    // In the first round the faces are new to the canvas; in the second they return after others
    // were used, when kept widths come into play.
    for (int round = 0; round < 2; ++round) {
        for (const TCanvas::TFont& font : faces) {
            canvas.SetFont(font);
            for (const QString& text : texts) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(round).arg(font.Height).arg(font.Style.Contains(TFontStyle::fsBold)).arg(text).toStdString());
                QImage other(20, 10, QImage::Format_RGB32);
                // A new canvas for each comparison has no widths from earlier texts. It also
                // measures without Begin having been called.
                TCanvas fresh(&other);
                fresh.SetFont(font);
                EXPECT_EQ(canvas.TextExtent(text), fresh.TextExtent(text));
            }
        }
    }
    canvas.End();
    // The faces do differ: a stale width of another face would show.
    TCanvas small(&image), large(&image);
    small.SetFont(faces[0]);
    large.SetFont(faces[1]);
    EXPECT_LT(small.TextExtent(texts[0]).X, large.TextExtent(texts[0]).X);
}

TEST(TCanvas, PenModesFollowRasterOperationsOnImagesAndCopyOnVectorDevices)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    TCanvas canvas(&image);
    canvas.Begin();
    // White xor white is black, and a second pass over the black line gives white again.
    canvas.SetPen({TColor(0xFFFFFF), TPenMode::pmXor, TPenStyle::psSolid, 1});
    canvas.Polyline({{0, 5}, {19, 5}});
    EXPECT_EQ(image.pixel(10, 5) & 0xFFFFFFu, 0u) << "white xor white";
    canvas.Polyline({{0, 5}, {19, 5}});
    canvas.End();
    EXPECT_EQ(image.pixel(10, 5) & 0xFFFFFFu, 0xFFFFFFu) << "drawn twice, gone again";

    TMetafile metafile;
    // The size is set before a canvas records into the picture.
    metafile.SetWidth(20);
    metafile.SetHeight(10);
    TCanvas vector(&metafile.Picture());
    vector.Begin();
    vector.SetPen({TColor(0x0000FF), TPenMode::pmXor, TPenStyle::psSolid, 1});
    vector.Polyline({{0, 5}, {19, 5}});
    vector.End();
    TBitmap shown(20, 10);
    {
        QPainter p(&shown.Image());
        metafile.Draw(p, TRect{0, 0, 20, 10});
    }
    // Xor of red with a white ground would give cyan, so red shows that the mode was replaced by
    // copying.
    EXPECT_EQ(shown.Image().pixel(10, 5), qRgb(255, 0, 0)) << "copied, not xor-ed";
}

TEST(TNLQtClipboard, TextGoesThroughTheDesktopClipboard)
{
    TNLQtClipboard clipboard;
    // Numbers are given out upwards from 0xC000 in the order of registering, and a known name gets
    // its old number back.
    EXPECT_EQ(clipboard.RegisterFormat(u"A"_s), 0xC000u);
    EXPECT_EQ(clipboard.RegisterFormat(u"B"_s), 0xC001u);
    EXPECT_EQ(clipboard.RegisterFormat(u"A"_s), 0xC000u);
    // The desktop's clipboard is shared with other programs, so its text is kept and put back at
    // the end. The check in between does not abort the test, so a mismatch still restores it.
    const QString before = clipboard.Text();
    // Leading spaces and CR LF line ends must come back unchanged.
    clipboard.SetText(u"  0\r\nEOF\r\n"_s);
    EXPECT_EQ(clipboard.Text(), u"  0\r\nEOF\r\n"_s);
    clipboard.SetText(before);
}

} // namespace

namespace {

TEST(TGraphic, PicturesWriteBackTheBytesTheyWereLoadedFrom)
{
    // A GIF of one white pixel: Qt reads GIF but has no encoder for it.
    const QByteArray gifBytes = QByteArray::fromHex(
        "47494638396101000100800000ffffff0000002c00000000010001000002024401003b");
    TGIFImage gif;
    gif.LoadFromBytes(gifBytes);
    EXPECT_EQ(gif.Width(), 1);
    EXPECT_EQ(gif.Image().pixel(0, 0) & 0xFFFFFFu, 0xFFFFFFu);
    // As there is no encoder, equal bytes can come only from the loaded data having been kept.
    EXPECT_EQ(gif.SaveToBytes(), gifBytes);

    TJPEGImage jpeg;
    EXPECT_THROW(jpeg.LoadFromBytes(gifBytes), Exception) << "each class reads its own format";
    EXPECT_TRUE(jpeg.Empty());
    // The signature alone, with no picture behind it, must be refused.
    EXPECT_THROW(gif.LoadFromBytes(QByteArray("GIF89a")), Exception);
    EXPECT_EQ(gif.Width(), 1) << "a failed load keeps the picture";

    TBitmap bitmap(3, 2);
    bitmap.Image().setPixel(1, 1, qRgb(10, 20, 30));
    TBitmap back;
    // Goes through the encoded bytes, so size, colour depth and a single pixel have to survive
    // both writing and reading.
    back.LoadFromBytes(bitmap.SaveToBytes());
    EXPECT_EQ(back.Image().size(), QSize(3, 2));
    EXPECT_EQ(back.Image().depth(), 24);
    EXPECT_EQ(back.Image().pixel(1, 1), qRgb(10, 20, 30));
}

TEST(TGraphic, APictureThatCannotBeWrittenLeavesTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TBitmap bitmap(3, 2);
    const QString name = dir.filePath(u"bild.bmp"_s);
    bitmap.SaveToFile(name);
    // What the file must still hold after the failed save.
    const QByteArray old = bitmap.SaveToBytes();
    // The folder of this target is the picture file itself.
    const QString target = name + u"/neu.bmp"_s;
    try {
        TBitmap(5, 5).SaveToFile(target);
        // Reached only if the save did not throw.
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        // Compares the start of the message alone, as the reason that follows may vary with the
        // system.
        EXPECT_TRUE(e.Message().startsWith(u"Datei \""_s + target + u"\" kann nicht erstellt werden. "_s))
            << e.Message().toStdString();
    }
    QFile in(name);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // The file that stood in for a folder must come out of the failed save byte for byte the same.
    EXPECT_EQ(in.readAll(), old);
}

} // namespace

} // namespace tnlcanvaspaintertest
