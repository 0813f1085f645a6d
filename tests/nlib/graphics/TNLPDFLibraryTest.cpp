#include <gtest/gtest.h>

#include "PdfSamples.h"

#include "nlib/graphics/TNLPDFLibrary.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QtEndian>

using namespace nlib;
using namespace kp7test;
using namespace Qt::StringLiterals;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tnlpdflibrarytest {

namespace {

/// A library in millimetres from the top left, as the painters use it.
struct MMLibrary : TNLPDFLibrary {
    MMLibrary()
    {
        SetOrigin(1);
        SetMeasurementUnits(1);
    }
};

/// The ink of the image: the bounding box of every pixel that is not white.
QRect InkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu)
                box |= QRect(x, y, 1, 1);
    return box;
}

/// Page 1 rendered at 254 dpi: ten pixels a millimetre.
QImage Render(TNLPDFLibrary& lib, double w = 100, double h = 50)
{
    QImage image(int(w * 10), int(h * 10), QImage::Format_RGB32);
    image.fill(Qt::white);
    EXPECT_EQ(lib.RenderPageToDC(254, 1, &image), 1);
    return image;
}

TEST(TNLPDFLibrary, NewDocumentHasOneA4PageAndPagesAreAddedAndSelected)
{
    MMLibrary lib;
    EXPECT_EQ(lib.PageCount(), 1);
    EXPECT_EQ(lib.PageWidth(), 210);
    EXPECT_EQ(lib.PageHeight(), 297);
    EXPECT_EQ(lib.SetPageDimensions(297, 210), 1);
    EXPECT_EQ(lib.NewPage(), 2);
    EXPECT_EQ(lib.PageWidth(), 297); // the size of the page before
    EXPECT_EQ(lib.SelectPage(3), 0);
    EXPECT_EQ(lib.SelectedPage(), 2);
    EXPECT_EQ(lib.SetPageDimensions(0, 10), 0);
    EXPECT_EQ(lib.PageRotation(), 0);
    // Points and inches.
    EXPECT_EQ(lib.SetMeasurementUnits(0), 1);
    EXPECT_NEAR(lib.PageWidth(), 297 * 72 / 25.4, 1e-9);
    EXPECT_EQ(lib.SetMeasurementUnits(2), 1);
    EXPECT_NEAR(lib.PageHeight(), 210 / 25.4, 1e-9);
    EXPECT_EQ(lib.SetMeasurementUnits(3), 0);
}

TEST(TNLPDFLibrary, FontsAreNamedWithTheirStyleAndMeasuredInMillimetres)
{
    MMLibrary lib;
    EXPECT_EQ(lib.FontName(), QString());
    EXPECT_EQ(lib.GetTextWidth(u"x"_s), 0);
    const int plain = lib.AddTrueTypeFont(u"Arial"_s, 1);
    const int bold = lib.AddTrueTypeFont(u"Arial [Bold]"_s, 1);
    EXPECT_NE(plain, 0);
    EXPECT_NE(bold, plain);
    EXPECT_EQ(lib.FontCount(), 2);
    EXPECT_EQ(lib.GetFontID(1), plain);
    EXPECT_EQ(lib.GetFontID(2), bold);
    EXPECT_EQ(lib.GetFontID(3), 0);
    EXPECT_EQ(lib.FontName(), u"Arial [Bold]");
    EXPECT_EQ(lib.SelectFont(plain), 1);
    EXPECT_EQ(lib.SelectFont(4711), 0);
    EXPECT_EQ(lib.FontName(), u"Arial");
    EXPECT_EQ(lib.AddTrueTypeFont(u" [Bold]"_s, 1), 0);

    // 72 points: an em of 25.4 mm. The bound's top is the font's bounding box from its header.
    lib.SetTextSize(72);
    EXPECT_EQ(lib.GetTextSize(), 72);
    QFont font(u"Arial"_s);
    font.setPixelSize(1000);
    const QByteArray head = QRawFont::fromFont(font).fontTable("head");
    ASSERT_GE(head.size(), 44);
    const auto* b = reinterpret_cast<const uchar*>(head.constData());
    const double perEm = 25.4 / qFromBigEndian<quint16>(b + 18);
    EXPECT_NEAR(lib.GetTextBound(2), qFromBigEndian<qint16>(b + 42) * perEm, 1e-9);
    EXPECT_NEAR(lib.GetTextBound(4), qFromBigEndian<qint16>(b + 38) * perEm, 1e-9);
    EXPECT_GE(lib.GetTextBound(2), lib.GetTextAscent());
    EXPECT_LT(lib.GetTextDescent(), 0);
    EXPECT_GT(lib.GetTextAscent(), 15);
    // Widths grow with the text and the size.
    const double w = lib.GetTextWidth(u"Verteiler"_s);
    EXPECT_GT(w, 50);
    lib.SetTextSize(36);
    EXPECT_NEAR(lib.GetTextWidth(u"Verteiler"_s), w / 2, 1e-9);
}

TEST(TNLPDFLibrary, TextBoxOptionFourSetsTheBaselineAtTheBoundBelowTheTopAndCutsAtTheSides)
{
    MMLibrary lib;
    lib.SetPageDimensions(100, 50);
    lib.AddTrueTypeFont(u"Arial"_s, 1);
    lib.SetTextSize(36); // an em of 12.7 mm
    const double bound = lib.GetTextBound(2);
    // "H" stands on the baseline and reaches the cap height; a box narrower than "HHHH".
    const double w = lib.GetTextWidth(u"HHHH"_s);
    lib.DrawRotatedTextBox(10, 10, w / 2, 20, 0, u"HHHH"_s, 4);
    const QRect ink = InkBox(Render(lib));
    EXPECT_NEAR(ink.bottom() + 1, (10 + bound) * 10, 2.0);
    EXPECT_GE(ink.left(), 100);
    EXPECT_LE(ink.left(), 115); // the side bearing of "H"
    EXPECT_LE(ink.right(), (10 + w / 2) * 10 + 1);
    // The same text without the box reaches further.
    MMLibrary open;
    open.SetPageDimensions(100, 50);
    open.AddTrueTypeFont(u"Arial"_s, 1);
    open.SetTextSize(36);
    open.DrawText(10, 10 + bound, u"HHHH"_s);
    const QRect whole = InkBox(Render(open));
    EXPECT_GT(whole.right(), (10 + w / 2) * 10 + 50);
    EXPECT_NEAR(whole.bottom(), ink.bottom(), 1);

    // Plain text: the baseline at the point.
    MMLibrary plain;
    plain.SetPageDimensions(100, 50);
    plain.AddTrueTypeFont(u"Arial"_s, 1);
    plain.SetTextSize(36);
    plain.DrawText(10, 30, u"HHHH"_s);
    const QRect text = InkBox(Render(plain));
    EXPECT_NEAR(text.bottom() + 1, 300, 2.0);
    EXPECT_NEAR(text.width(), plain.GetTextWidth(u"HHHH"_s) * 10, 20.0);
}

TEST(TNLPDFLibrary, StatesPathsDashesAndPicturesAreChecked)
{
    MMLibrary lib;
    EXPECT_EQ(lib.LoadState(), 0);
    lib.SetLineColor(1, 0, 0);
    lib.SetLineWidth(0.5);
    lib.SaveState();
    lib.SetLineColor(0, 0, 1);
    lib.SetLineWidth(2);
    lib.LoadState();
    lib.StartPath(0, 0);
    lib.AddLineToPath(10, 0);
    EXPECT_EQ(lib.DrawPath(0), 1);
    EXPECT_EQ(lib.DrawPath(0), 0); // the path is used up
    EXPECT_EQ(lib.AddLineToPath(1, 1), 0);
    EXPECT_EQ(lib.DrawPath(3), 0);
    EXPECT_EQ(lib.PageCommands(1), QStringList({u"Path 0 0,0 10,0 line FF0000 w0.5"_s}));

    for (const QString& bad : {u"x 1"_s, u"-1 2"_s, u"0 0"_s, u"nan"_s})
        EXPECT_EQ(lib.SetLineDashEx(bad), 0) << bad.toStdString();
    EXPECT_EQ(lib.SetLineDashEx(u"3"_s), 1);
    EXPECT_EQ(lib.SetLineDashEx(QString()), 1);

    // Bytes that are no picture select none, so that no earlier picture is drawn in their place.
    QImage red(4, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    const int id = lib.AddImageFromString(png, 0);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(lib.AddImageFromString("kein Bild", 0), 0);
    EXPECT_EQ(lib.FitImage(0, 0, 10, 10, 0, 0, 0), 0);
    lib.SelectImage(id);
    EXPECT_EQ(lib.FitImage(10, 10, 40, 40, 1, 2, 0), 1);
    EXPECT_EQ(lib.PageCommands(1).last(), u"Image 1 10,30 40x20"_s);
}

TEST(TNLPDFLibrary, OriginAtTheBottomLeftCountsUpwards)
{
    TNLPDFLibrary lib;
    lib.SetMeasurementUnits(1);
    lib.SetPageDimensions(100, 50);
    lib.StartPath(10, 10);
    lib.AddLineToPath(20, 10);
    lib.DrawPath(0);
    lib.DrawRoundedBox(10, 40, 20, 10, 2, 1);
    EXPECT_EQ(lib.PageCommands(1),
              QStringList({u"Path 0 10,40 20,40 line 000000 w0.353"_s, u"Box 1 10,10 20x10 r2 fill 000000"_s}));
}

TEST(TNLPDFLibrary, LoadedDocumentKeepsItsBytesAndRendersItsPages)
{
    const QByteArray bytes = HandMadePdf({{200, 100, 0}, {100, 200, 90}});
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    MMLibrary lib;
    ASSERT_EQ(lib.LoadFromStream(&in, QString()), 1);
    EXPECT_TRUE(lib.IsLoaded());
    EXPECT_EQ(lib.PageCount(), 2);
    EXPECT_EQ(lib.SaveToString(), bytes);
    lib.SelectPage(2);
    // QtPdf answers the turned page's sizes as shown.
    EXPECT_NEAR(lib.PageWidth(), 200 * 25.4 / 72, 1e-6);
    EXPECT_EQ(lib.PageRotation(), 0);
    // Drawing does not change a loaded document.
    EXPECT_EQ(lib.DrawText(1, 1, u"x"_s), 0);
    EXPECT_EQ(lib.NewPage(), 0);
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    EXPECT_EQ(lib.RenderPageToDC(72, 1, &image), 1);
    EXPECT_EQ(image.pixelColor(80, 100 - 60), QColor(Qt::blue));
    EXPECT_EQ(lib.RenderPageToDC(72, 3, &image), 0);
    // A failed load leaves nothing loaded.
    QBuffer bad;
    bad.setData("%PDF-1.4 kaputt");
    bad.open(QIODevice::ReadOnly);
    EXPECT_EQ(lib.LoadFromStream(&bad, QString()), 0);
    EXPECT_FALSE(lib.IsLoaded());
}

} // namespace

} // namespace tnlpdflibrarytest
