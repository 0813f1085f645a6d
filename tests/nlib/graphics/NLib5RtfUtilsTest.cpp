/*
 * Checks the way from RTF text to a PDF page in stages: the reader that fills a QTextDocument, the
 * rendering into a metafile, the frames that place pictures in a document, and the saved PDF.
 * Reader cases compare a compact text form of the document, while rendering cases draw into an
 * image and look for coloured or dark pixels. Rendering goes through one shared control, and the
 * rectangle or y passed in comes back changed, so a case sets it again before reuse. The PDF cases
 * run qpdf, pdftotext, pdftoppm and pdfimages on the saved file.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/NLib5RtfUtils.h"
#include "nlib/graphics/PdfSamples.h"
#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TNLBitmapGraphic.h"
#include "nlib/graphics/TNLGraphicDocument.h"
#include "nlib/util/RCDataResources.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPicture>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

using namespace nlib;
using namespace Qt::StringLiterals;
using kp7test::MessageOf;
using kp7test::RunTool;

namespace {

// Tests single flags, because an alignment value can carry a vertical flag as well. Whatever is
// neither centred, justified nor right counts as left, which includes a paragraph without an
// alignment of its own.
QString AlignName(Qt::Alignment a)
{
    if (a & Qt::AlignHCenter)
        return u"C"_s;
    if (a & Qt::AlignJustify)
        return u"J"_s;
    if (a & Qt::AlignRight)
        return u"R"_s;
    return u"L"_s;
}

/// Each paragraph as "<alignment>:" and its runs as text<attributes>: b, i, u, the size in
/// half-points, the font, the colour when one is set; paragraphs separated by " | ".
QString Describe(const QTextDocument& d)
{
    QStringList blocks;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        QString s = AlignName(b.blockFormat().alignment()) + u':';
        // Qt joins neighbouring text of equal format into one fragment, so the expected strings
        // also check that the reader leaves no needless format differences between runs.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat c = f.charFormat();
            QStringList attrs;
            if (c.fontWeight() >= QFont::Bold)
                attrs << u"b"_s;
            if (c.fontItalic())
                attrs << u"i"_s;
            if (c.fontUnderline())
                attrs << u"u"_s;
            // The documents measure fonts in pixels of one twip, a twentieth of a point. Ten of
            // them make a half-point, so the 12-point default of 240 pixels prints as s24. A run
            // without a size of its own takes the document's default.
            const int px = c.hasProperty(QTextFormat::FontPixelSize) ? c.intProperty(QTextFormat::FontPixelSize)
                                                                      : d.defaultFont().pixelSize();
            attrs << u"s"_s + QString::number(px / 10);
            const QStringList families = c.fontFamilies().toStringList();
            attrs << (families.isEmpty() ? d.defaultFont().family() : families.first());
            // A colour is printed only if the run sets one. That keeps the automatic colour
            // distinct from an explicit black, and it is why "auto" and "fehlt" in the colour case
            // merge into one run.
            if (c.hasProperty(QTextFormat::ForegroundBrush))
                attrs << c.foreground().color().name();
            s += f.text() + u'<' + attrs.join(u' ') + u'>';
        }
        blocks << s;
    }
    return blocks.join(u" | "_s);
}

// Every call fills a fresh document, so nothing carries over from one RTF text to the next.
QString Read(const QString& rtf)
{
    QTextDocument d;
    RtfToTextDocument(rtf, d);
    return Describe(d);
}

TEST(NLib5RtfUtils, ReaderTurnsRtfIntoParagraphsAndRuns)
{
    const struct {
        const char* what;
        QString rtf;
        QString expected;
    } cases[] = {
        {"a plain paragraph", uR"({\rtf1\ansi\deff0 Hallo Welt})"_s, u"L:Hallo Welt<s24 Arial>"_s},
        {"bold, italic and underline on and off", uR"({\rtf1 a\b b\b0 c\i d\i0\ul e\ul0 f\ul g\ulnone h})"_s,
         u"L:a<s24 Arial>b<b s24 Arial>c<s24 Arial>d<i s24 Arial>e<u s24 Arial>f<s24 Arial>g<u s24 Arial>h<s24 Arial>"_s},
        {"font sizes in half-points, kept within Word's limits", uR"({\rtf1\fs20 klein\fs48 gross\fs0 x\fs99999 y})"_s,
         u"L:klein<s20 Arial>gross<s48 Arial>x<s2 Arial>y<s3276 Arial>"_s},
        {"the font table with and without inner groups",
         uR"({\rtf1\deff1{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\fmodern{\*\panose 02}Courier New;}\f2 Times New Roman;}Standard \f0 sans\f2 serif\f7 fehlt})"_s,
         u"L:Standard <s24 Courier New>sans<s24 Arial>serif<s24 Times New Roman>fehlt<s24 Courier New>"_s},
        {"the colour table, 0 and unknown entries are the automatic colour",
         uR"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue255;}\cf1 rot\cf2 blau\cf0 auto\cf9 fehlt})"_s,
         u"L:rot<s24 Arial #ff0000>blau<s24 Arial #0000ff>autofehlt<s24 Arial>"_s},
        {"alignment belongs to the paragraph, \\pard resets it",
         uR"({\rtf1\qc Mitte\par\qr rechts\par\pard links\par\qj Block})"_s,
         u"C:Mitte<s24 Arial> | R:rechts<s24 Arial> | L:links<s24 Arial> | J:Block<s24 Arial>"_s},
        {"escapes: \\'hh in the ANSI code page and the control symbols",
         uR"({\rtf1 \'e4\'f6\'FC\'80 \\ \{ \} a\~b\_c\'zz})"_s, u"L:äöü€ \\ { } a\u00A0b\u2011czz<s24 Arial>"_s},
        {"unicode with its fallback skipped: one character, none, two, and a \\'hh fallback",
         uR"({\rtf1 \u8364?uro \uc0\u8364 x \uc2\u8364ab c\uc1\u-3913\'3f!})"_s, u"L:€uro €x € c\uF0B7!<s24 Arial>"_s},
        {"a surrogate pair and a lone half", uR"({\rtf1 \u-10179?\u-8704?/\u-10179?})"_s,
         u"L:\U0001F600/\uFFFD<s24 Arial>"_s},
        {"nested groups keep their formats", uR"({\rtf1 a{\b b{\i c}d}e})"_s,
         u"L:a<s24 Arial>b<b s24 Arial>c<b i s24 Arial>d<b s24 Arial>e<s24 Arial>"_s},
        {"\\plain resets the character formats",
         uR"({\rtf1{\colortbl;\red255\green0\blue0;}\b\i\ul\fs40\cf1 x\plain y})"_s,
         u"L:x<b i u s40 Arial #ff0000>y<s24 Arial>"_s},
        {"skipped destinations and unknown control words",
         uR"({\rtf1{\*\generator Msftedit 5.41;}{\info{\title Titel}{\author A}}{\stylesheet{\s0 Normal;}}{\*\unbekannt x{y}}{\header Kopf}Text \unbekannt1 weiter\pict nie})"_s,
         u"L:Text weiter<s24 Arial>"_s},
        {"line breaks and tabs, \\<newline> is a paragraph",
         u"{\\rtf1 a\\line b\\tab c\tliteral\\\nneu\r\nzeile}"_s,
         u"L:a\u2028b\tc\tliteral<s24 Arial> | L:neuzeile<s24 Arial>"_s},
        {"binary data is never text", uR"({\rtf1 a\bin4 {}\b b})"_s, u"L:a b<s24 Arial>"_s},
        {"text after the outermost group is not read", uR"({\rtf1 innen}aussen{\b mehr})"_s,
         u"L:innen<s24 Arial>"_s},
        {"a truncated text reads as far as it goes", uR"({\rtf1 abc{\b def\)"_s,
         u"L:abc<s24 Arial>def<b s24 Arial>"_s},
        {"a text that is not RTF is shown plain", u"Kein {\\rtf}\r\nZweite Zeile\rDritte\nVierte"_s,
         u"L:Kein {\\rtf}<s24 Arial> | L:Zweite Zeile<s24 Arial> | L:Dritte<s24 Arial> | L:Vierte<s24 Arial>"_s},
        {"an empty text", u""_s, u"L:"_s},
    };
    for (const auto& c : cases) {
        // Names the case in the output when the shared comparison below fails.
        SCOPED_TRACE(c.what);
        const QString actual = Read(c.rtf);
        EXPECT_EQ(actual, c.expected) << actual.toStdString();
    }
}

TEST(NLib5RtfUtils, DamagedRtfNeverBreaksTheReader)
{
    // A flood of groups, deeper than the reader keeps, closed again or not.
    const QString open(100000, u'{');
    // The bold set in the innermost group still reaches the "b", although none of the groups is
    // closed.
    EXPECT_EQ(Read(u"{\\rtf1 a"_s + open + u"\\b b"_s), u"L:a<s24 Arial>b<b s24 Arial>"_s);
    // With as many closing braces as opening ones, "c" is back in the outermost group and not
    // bold. Levels too deep to be stored must therefore still be counted, or the closing braces
    // would end the text early.
    EXPECT_EQ(Read(u"{\\rtf1 a"_s + open + u"\\b b"_s + QString(100000, u'}') + u"c}"_s),
              u"L:a<s24 Arial>b<b s24 Arial>c<s24 Arial>"_s);
    // Parameters beyond 32 bits, control words at the end, a \bin longer than the text.
    EXPECT_EQ(Read(uR"({\rtf1\fs99999999999999999999 x\u99999999999999 y\uc99999999999\u65 zz\)"_s),
              u"L:xA<s3276 Arial>"_s);
    // The announced length exceeds the text, so the rest is taken as binary data and " b" never
    // appears.
    EXPECT_EQ(Read(uR"({\rtf1 a\bin999999999 b)"_s), u"L:a<s24 Arial>"_s);
    // One hex digit is not enough for an escape. The escape is dropped and the digit stays as
    // text, as with \'zz in the table above.
    EXPECT_EQ(Read(uR"({\rtf1 a\'4)"_s), u"L:a4<s24 Arial>"_s);
}

TEST(NLib5RtfUtils, TwipsAndTheMetafileFrame)
{
    // 100 mm are 5669.29 twips and 50 mm are 2834.65, so one result is rounded down and the other
    // up. Truncation would give 2834 for the second.
    EXPECT_EQ(MMToTwips(100), 5669);
    EXPECT_EQ(MMToTwips(50), 2835);
    EXPECT_EQ(TwipsToMM(5669), 100);
    // 1440 twips per inch divided by 25.4 mm per inch.
    EXPECT_DOUBLE_EQ(cTwipsPerMM, 56.69291338582678);

    // The rectangle is input and output: it goes in as the space available in millimetres, and its
    // Bottom comes back as the end of the text.
    TRect r{0, 0, 100, 50};
    const std::unique_ptr<TMetafile> m = RenderRtfToMetafile(uR"({\rtf1 eins\par zwei})"_s, r);
    // Metafile sizes are in hundredths of a millimetre, so 100 mm give 10000.
    EXPECT_EQ(m->Width(), 10000);
    EXPECT_EQ(m->Height(), 5000) << "the frame keeps the whole rectangle";
    // Two lines of 12 points, each as high as the font's line spacing.
    QFont font(u"Arial"_s);
    // 12 points at 20 twips a point; one pixel stands for one twip here.
    font.setPixelSize(240);
    const double lineTwips = QFontMetricsF(font).lineSpacing();
    // Rounds twice, first to whole twips and then to whole millimetres. Leaving out the inner step
    // could give another result close to a half millimetre.
    EXPECT_EQ(r.Bottom, int(Round(Round(2 * lineTwips) / cTwipsPerMM)));
    // Pins the font as well: 10 mm stand for roughly 539 to 595 twips, so a substitute for Arial
    // with a clearly different line spacing fails here.
    EXPECT_EQ(r.Bottom, 10);
    EXPECT_EQ(r.Right, 100);

    // The formatting run in twips.
    TRichEdit* edit = LoadRtfRichEdit(uR"({\rtf1 eins\par zwei})"_s);
    TFormatRange range;
    range.Rect = TRect{0, 0, 5669, 2835};
    // The result counts characters: 4 for "eins", 1 for the paragraph break and 4 for "zwei".
    EXPECT_EQ(edit->FormatRange(false, range), 9) << "the whole text fits";
    // FormatRange moves the Bottom of the range to the end of the text too, but in twips, so only
    // the rounding to twips applies.
    EXPECT_EQ(range.Rect.Bottom, int(Round(2 * lineTwips)));
}

TEST(NLib5RtfUtils, TheControlIsEmptiedBeforeEachLoad)
{
    // The pointer leads to a control that is reused, so its text holds only until the next load.
    // Text() returns a paragraph break as a single newline.
    EXPECT_EQ(LoadRtfRichEdit(uR"({\rtf1 erster\par Text})"_s)->Text(), u"erster\nText"_s);
    EXPECT_EQ(LoadRtfRichEdit(uR"({\rtf1 zweiter})"_s)->Text(), u"zweiter"_s);
    EXPECT_EQ(GetRtfRichEdit(), LoadRtfRichEdit(u""_s)) << "one control, kept";
    EXPECT_EQ(GetRtfRichEdit()->Text(), u""_s);
    TRect r{0, 0, 50, 20};
    const std::unique_ptr<TMetafile> first = RenderRtfToMetafile(uR"({\rtf1 a\par b\par c})"_s, r);
    const int threeLines = r.Bottom;
    // The first rendering has already pulled Bottom up to the end of its three lines, so the full
    // rectangle has to be set again before the second one.
    r = TRect{0, 0, 50, 20};
    const std::unique_ptr<TMetafile> second = RenderRtfToMetafile(uR"({\rtf1 a})"_s, r);
    EXPECT_LT(r.Bottom, threeLines);
}

/// The metafile drawn at one pixel a millimetre... times `scale`; dark pixels per column and row.
QImage Rendered(const TMetafile& m, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has undefined pixels. The white fill ensures that a dark pixel comes from the
    // metafile.
    image.fill(Qt::white);
    QPainter p(&image);
    m.Draw(p, TRect{0, 0, width, height});
    return image;
}

// Tells whether the area holds a pixel darker than mid-grey, which ignores the faint edges of
// smoothed letters. The area must lie inside the image. QRect's right and bottom are inclusive, so
// an area without height runs no loop and gives false.
bool DarkIn(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                return true;
    return false;
}

TEST(NLib5RtfUtils, TextIsDrawnWhereItsParagraphsPutItAndCutAtTheBottom)
{
    // 100 x 40 mm drawn at 4 pixels a millimetre.
    TRect r{0, 0, 100, 40};
    const std::unique_ptr<TMetafile> m =
        RenderRtfToMetafile(uR"({\rtf1\fs40\qr RECHTS\par\qc MITTE\par\ql LINKS})"_s, r);
    // 400 x 160 pixels for 100 x 40 mm keep the scale equal in both directions.
    const QImage image = Rendered(*m, 400, 160);
    // 160 * 8 / 40 = 32 pixels, so the three paragraphs lie in the bands from 0, 32 and 64.
    const int line = 160 * 8 / 40; // a 20-point line is about 8 mm high
    EXPECT_TRUE(DarkIn(image, QRect(300, 0, 100, line)));
    EXPECT_FALSE(DarkIn(image, QRect(0, 0, 150, line))) << "right-aligned";
    // The middle of the page is at x = 200, and the area covers 170 to 229 around it.
    EXPECT_TRUE(DarkIn(image, QRect(170, line, 60, line)));
    EXPECT_FALSE(DarkIn(image, QRect(0, line, 100, line))) << "centred";
    EXPECT_TRUE(DarkIn(image, QRect(0, 2 * line, 60, line)));
    // Bottom is in millimetres, hence the factor 4. The 2 extra pixels leave room for rounding and
    // smoothed edges.
    EXPECT_FALSE(DarkIn(image, QRect(0, r.Bottom * 4 + 2, 400, 160 - r.Bottom * 4 - 2))) << "nothing below the text";

    // Ten 20-point lines in 40 mm: four fit, the rest is not drawn.
    QString many = u"{\\rtf1\\fs40 "_s;
    for (int i = 0; i < 10; ++i)
        many += u"Zeile\\par "_s;
    r = TRect{0, 0, 100, 40};
    // FormatRange works in twips while RenderRtfToMetafile takes millimetres, so the same area is
    // needed in both units.
    TRect twips{0, 0, MMToTwips(100), MMToTwips(40)};
    TFormatRange range;
    range.Rect = twips;
    // A line is "Zeile" plus its break, 6 characters, so ten lines are 60. A smaller result means
    // that the text was cut.
    EXPECT_LT(LoadRtfRichEdit(many + u'}')->FormatRange(false, range), 60);
    const std::unique_ptr<TMetafile> cut = RenderRtfToMetafile(many + u'}', r);
    // Four lines of about 8 mm end near 32 mm. The lower bound of 30 catches a line cut too early,
    // the upper one a line that runs past the rectangle.
    EXPECT_LE(r.Bottom, 40);
    EXPECT_GE(r.Bottom, 30);
    // As with the shorter text, the frame keeps its 40 mm whatever Bottom says.
    EXPECT_EQ(cut->Height(), 4000);
}

// ---------------------------------------------------------------- frames

std::vector<TNLGraphicElement*> Elements(TNLDocFrame* f)
{
    // Collects the elements in the order of iteration, which the cases use as index. The pointers
    // are borrowed from the frame's graphic and are not to be deleted or used after the document
    // is gone.
    std::vector<TNLGraphicElement*> r;
    f->RootGraphic()->IterateElement([&](TNLGraphicElement* e) { r.push_back(e); });
    return r;
}

TEST(TNLDocFrame, RtfTextPlacesAMetafileOfTheUsedHeight)
{
    TNLGraphicDocument d;
    TNLContent* c = d.ActivePage()->Content();
    double y = 20;
    c->RtfText(10, y, 80.4, 49.5, uR"({\rtf1 eins\par zwei})"_s);
    // RtfText takes y by reference and moves it past the text: 20 + 10 mm for two lines. The next
    // element can start there.
    EXPECT_EQ(y, 30.0);
    const auto e = Elements(c);
    ASSERT_EQ(e.size(), 1u);
    auto* picture = dynamic_cast<TNLVCLGraphic*>(e[0]);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Point1().X, 10.0);
    EXPECT_EQ(picture->Point1().Y, 20.0);
    // The element keeps the exact width, 10 + 80.4, while the metafile inside is made for whole
    // millimetres.
    EXPECT_DOUBLE_EQ(picture->Point2().X, 90.4);
    EXPECT_EQ(picture->Point2().Y, 30.0);
    auto* metafile = dynamic_cast<TMetafile*>(picture->VCLGraphic());
    ASSERT_NE(metafile, nullptr);
    EXPECT_EQ(metafile->Width(), 8000) << "80.4 mm rounded";
    // 10 mm, not the 49.5 mm offered. RenderRtfToMetafile alone would keep the full height, so the
    // frame has to be cut to the used part here, or the picture would be squeezed into its box.
    EXPECT_EQ(metafile->Height(), 1000) << "the frame follows the picture box";

    // More than fits: the height stops at the rectangle's.
    QString many = u"{\\rtf1 "_s;
    for (int i = 0; i < 40; ++i)
        many += u"Zeile\\par "_s;
    y = 0;
    c->RtfText(0, y, 50, 20, many + u'}');
    // Forty lines need far more than 20 mm. As y started at 0 it now equals the used height, which
    // ends with the last whole line.
    EXPECT_GT(y, 15.0);
    EXPECT_LE(y, 20.0);
}

TEST(TNLDocFrame, RichTextSurvivesMergeThroughTheObjectStream)
{
    TNLGraphicDocument source;
    double y = 0;
    source.ActivePage()->Content()->RtfText(0, y, 80, 50, uR"({\rtf1\fs40 RICH\par TEXT})"_s);
    TNLGraphicDocument d;
    d.Merge(&source);
    // The new document already has a page of its own, so the merged one comes second, and GetPage
    // counts from 1.
    ASSERT_EQ(d.PageCount(), 2);
    const auto e = Elements(static_cast<TNLGraphicPage*>(d.GetPage(2))->Content());
    ASSERT_EQ(e.size(), 1u);
    auto* picture = dynamic_cast<TNLVCLGraphic*>(e[0]);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Point2().Y, y);
    auto* metafile = dynamic_cast<TMetafile*>(picture->VCLGraphic());
    ASSERT_NE(metafile, nullptr);
    EXPECT_EQ(metafile->Width(), 8000);
    // The used height is a whole number of millimetres, so the conversion to int loses nothing.
    EXPECT_EQ(metafile->Height(), int(y) * 100);
    // Drawn at one pixel a millimetre: both lines are there.
    const QImage image = Rendered(*metafile, 80, int(y));
    // Upper and lower half are checked separately, so a metafile that lost one of its two lines
    // fails.
    EXPECT_TRUE(DarkIn(image, QRect(0, 0, 40, int(y) / 2)));
    EXPECT_TRUE(DarkIn(image, QRect(0, int(y) / 2, 40, int(y) / 2)));
}

TEST(TNLDocFrame, GraphicPlacesABitmapCopyOnWhite)
{
    TNLGraphicDocument d;
    TNLContent* c = d.ActivePage()->Content();
    TBitmap red(4, 3);
    red.Image().fill(Qt::red);
    c->Graphic(1, 2, 30, 20, &red);
    // A PNG with a transparent half.
    QImage half(4, 2, QImage::Format_ARGB32);
    half.fill(Qt::transparent);
    // Fills the left two columns. qRgb sets full opacity, and the right two columns stay
    // transparent.
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            half.setPixel(x, y, qRgb(0, 0, 255));
    TPngImage png;
    png.Assign(half);
    c->Graphic(5, 6, 7, 8, &png);
    c->Graphic(0, 0, 1, 1, nullptr);

    const auto e = Elements(c);
    // The call with nullptr must neither throw nor leave an empty element behind.
    ASSERT_EQ(e.size(), 2u) << "nothing for no picture";
    auto* b1 = dynamic_cast<TNLBitmapGraphic*>(e[0]);
    auto* b2 = dynamic_cast<TNLBitmapGraphic*>(e[1]);
    ASSERT_TRUE(b1 && b2 && b1->Bitmap() && b2->Bitmap());
    // The third and fourth arguments are width and height, not a second corner: 1 + 30 and 2 + 20.
    EXPECT_EQ(b1->Point2().X, 31.0);
    EXPECT_EQ(b1->Point2().Y, 22.0);
    EXPECT_EQ(b1->Bitmap()->Width(), 4);
    EXPECT_EQ(b1->Bitmap()->Image().pixel(3, 2), qRgb(255, 0, 0));
    // Changes the source after it was placed. The element must not follow, so callers may alter or
    // free their bitmap.
    red.Image().fill(Qt::green);
    EXPECT_EQ(b1->Bitmap()->Image().pixel(0, 0), qRgb(255, 0, 0)) << "a copy";
    EXPECT_EQ(b2->Bitmap()->Image().pixel(0, 0), qRgb(0, 0, 255));
    // The transparent half arrives as white. Without a white ground below it, the colour of the
    // invisible pixels would show.
    EXPECT_EQ(b2->Bitmap()->Image().pixel(3, 1), qRgb(255, 255, 255));
}

/// Data resources written into a temporary folder, registered while the fixture lives.
class FrameResources : public ::testing::Test {
protected:
    // An ASSERT inside a helper such as Write leaves only that helper, so SetUp itself goes on
    // after a failed write.
    void SetUp() override
    {
        QImage logo(6, 4, QImage::Format_RGB32);
        logo.fill(Qt::blue);
        ASSERT_TRUE(logo.save(m_dir.filePath(u"logo.png"_s), "PNG"));
        Write(u"logo.svg"_s, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\" "
                             "viewBox=\"0 0 200 100\"><rect x=\"0\" y=\"0\" width=\"100\" height=\"100\"/></svg>");
        // Has the extension of a picture but no picture data, for the cases where the resource is
        // found and then cannot be decoded.
        Write(u"kaputt.png"_s, "kein Bild");
        Register(u"KP7_LOGO_PNG"_s, u"logo.png"_s);
        Register(u"KP7_LOGO_EMF"_s, u"logo.svg"_s);
        Register(u"KP7_KAPUTT"_s, u"kaputt.png"_s);
    }
    void TearDown() override
    {
        // The registrations are not tied to the fixture and would otherwise point to files that
        // vanish with m_dir. TearDown runs before the members are destroyed, so the names go
        // first.
        for (const QString& name : m_names)
            UnregisterRCDataResource(name);
    }
    void Write(const QString& file, const QByteArray& bytes)
    {
        QFile f(m_dir.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    void Register(const QString& name, const QString& file)
    {
        RegisterRCDataResource(name, m_dir.filePath(file));
        // Remembers the name for TearDown. A resource registered without this helper would stay
        // registered.
        m_names << name;
    }

    QTemporaryDir m_dir;
    QStringList m_names;
};

TEST_F(FrameResources, PNGAndMetafileResourcesBecomePictures)
{
    TNLGraphicDocument d;
    TNLHeader* h = d.ActiveSection()->Header();
    // The lower-case name finds the resource registered in capitals, so the lookup ignores case.
    h->PNGResource(1, 2, 30, 20, u"kp7_logo_png"_s);
    h->MetaFileResource(40, 2, 20, 10, u"KP7_LOGO_EMF"_s);
    const auto e = Elements(h);
    ASSERT_EQ(e.size(), 2u);
    auto* p1 = dynamic_cast<TNLVCLGraphic*>(e[0]);
    auto* p2 = dynamic_cast<TNLVCLGraphic*>(e[1]);
    ASSERT_TRUE(p1 && p2);
    // The picture stays a PNG object here, whereas Graphic turns a PNG into a bitmap element.
    auto* png = dynamic_cast<TPngImage*>(p1->VCLGraphic());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->Width(), 6);
    EXPECT_EQ(p1->Point2().X, 31.0);
    EXPECT_EQ(p1->Point2().Y, 22.0);
    auto* metafile = dynamic_cast<TMetafile*>(p2->VCLGraphic());
    ASSERT_NE(metafile, nullptr);
    // The size comes from the SVG's own 200 x 100, not from the 20 x 10 mm box. The box appears
    // only in the element's corners, such as 40 + 20 = 60.
    EXPECT_EQ(metafile->Width(), 200);
    EXPECT_EQ(metafile->Height(), 100);
    EXPECT_EQ(p2->Point2().X, 60.0);
}

TEST_F(FrameResources, AMissingOrBrokenResourceAppendsNothing)
{
    TNLGraphicDocument d;
    TNLContent* c = d.ActivePage()->Content();
    const struct {
        const char* what;
        std::function<void()> call;
        QString message;
    } cases[] = {
        {"missing PNG", [&] { c->PNGResource(0, 0, 1, 1, u"FEHLT"_s); }, u"Ressource FEHLT wurde nicht gefunden"_s},
        {"missing metafile", [&] { c->MetaFileResource(0, 0, 1, 1, u"Auch_Fehlt"_s); },
         u"Ressource Auch_Fehlt wurde nicht gefunden"_s},
        {"no PNG", [&] { c->PNGResource(0, 0, 1, 1, u"KP7_KAPUTT"_s); }, QString()},
        {"no SVG", [&] { c->MetaFileResource(0, 0, 1, 1, u"KP7_KAPUTT"_s); }, u"Ungültiges Metafile"_s},
        {"a PNG is no SVG", [&] { c->MetaFileResource(0, 0, 1, 1, u"KP7_LOGO_PNG"_s); }, u"Ungültiges Metafile"_s},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const QString message = MessageOf(k.call);
        // An empty expected message marks the case whose text is checked only by its beginning.
        if (k.message.isEmpty())
            EXPECT_TRUE(message.startsWith(u"Ungültiges Bild"_s)) << message.toStdString();
        else
            EXPECT_EQ(message, k.message);
    }
    // The table compares message texts, so the exception type needs a check of its own.
    EXPECT_THROW(c->PNGResource(0, 0, 1, 1, u"FEHLT"_s), EResNotFound);
    // Runs after all the failing calls on the same content, so an element appended before the
    // exception would show up here.
    EXPECT_TRUE(Elements(c).empty());
}

TEST_F(FrameResources, ADocumentWithRichTextBecomesAPdf)
{
    TNLGraphicDocument d;
    d.SetHeaderHeight(25);
    d.ActiveSection()->Header()->PNGResource(0, 0, 30, 20, u"KP7_LOGO_PNG"_s);
    d.ActiveSection()->Header()->MetaFileResource(140, 0, 30, 15, u"KP7_LOGO_EMF"_s);
    TNLContent* c = d.ActivePage()->Content();
    double y = 0;
    c->Text(0, y, u"Vor dem Rich Text"_s);
    // The step after a plain text is made by hand; RtfText below moves y itself.
    y += 10;
    c->RtfText(0, y, 170, 100,
               uR"({\rtf1\ansi\deff0{\fonttbl{\f0 Arial;}{\f1 Times New Roman;}}{\colortbl;\red200\green0\blue0;\red0\green0\blue160;})"
               uR"(\qc\fs36\b Angebot\b0\par\pard\fs24 Sehr geehrte Damen und Herren, wir bieten Ihnen den )"
               uR"(\i Verteiler\i0  mit \ul f\'fcnf\ulnone  Abg\'e4ngen zum Preis von 1.234,50 \u8364? an. )"
               uR"(Dieser Absatz ist lang genug, um am rechten Rand umzubrechen.\par)"
               uR"(\qr\cf1 rechts und rot\par\ql\cf2\f1 links, blau und mit Serifen\par})"_s);
    c->Text(0, y + 2, u"Nach dem Rich Text"_s);
    const double after = y;

    QTemporaryDir dir;
    const QString file = dir.filePath(u"rtf.pdf"_s);
    d.SaveAsPDF(file);
    // Keeps a copy for viewing when the variable names a folder. The checks use the temporary
    // file.
    if (qEnvironmentVariableIsSet("KP7_PDF_SAMPLES"))
        d.SaveAsPDF(QDir(qEnvironmentVariable("KP7_PDF_SAMPLES")).filePath(u"rtf.pdf"_s));
    // The rich text starts at 10, so these bounds allow it a height between 25 and 50 mm.
    EXPECT_GT(after, 35.0);
    EXPECT_LT(after, 60.0);
    int code = 0;
    RunTool(u"qpdf"_s, {u"--check"_s, file}, &code);
    EXPECT_EQ(code, 0);
    const QString text = RunTool(u"pdftotext"_s, {file, u"-"_s});
    EXPECT_TRUE(text.contains(u"Vor dem Rich Text"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Nach dem Rich Text"_s));
    // The rich text is a picture, drawn in outlines: the page at one pixel a millimetre shows the
    // red line at the right and the blue one at the left, both between the two plain texts.
    RunTool(u"pdftoppm"_s, {u"-r"_s, u"25.4"_s, u"-png"_s, u"-singlefile"_s, file, dir.filePath(u"seite"_s)}, &code);
    ASSERT_EQ(code, 0);
    const QImage page(dir.filePath(u"seite.png"_s));
    // 25.4 dots per inch make one pixel a millimetre, so 210 pixels are the width of an A4 page
    // and pixel positions can be read as millimetres.
    ASSERT_EQ(page.width(), 210);
    QRect red, blue;
    // Starts below the header, whose blue logo would otherwise be counted as blue text.
    for (int y = 40; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb c = page.pixel(x, y);
            // The limits lie well below the pure values of 200 and 160, so partly covered pixels
            // of the thin letters count too. Black text fails both conditions.
            if (qRed(c) > 120 && qGreen(c) < 100 && qBlue(c) < 100)
                red |= QRect(x, y, 1, 1);
            if (qBlue(c) > 100 && qRed(c) < 100 && qGreen(c) < 100)
                blue |= QRect(x, y, 1, 1);
        }
    // Content coordinates begin 35 mm below the top of the page. The rich text started at y = 10
    // and ended at after.
    const double top = 35 + 10, bottom = 35 + after;
    // Uniting with a null rectangle gives the other one, so a rectangle that is still null means
    // that no pixel of that colour was found.
    ASSERT_FALSE(red.isNull());
    ASSERT_FALSE(blue.isNull());
    EXPECT_GT(red.left(), 120) << "right-aligned";
    EXPECT_LT(blue.left(), 30) << "left-aligned";
    EXPECT_LT(red.bottom(), blue.top()) << "red before blue";
    EXPECT_GT(red.top(), top);
    EXPECT_LT(blue.bottom(), bottom);
}

TEST_F(FrameResources, ALogoOnEveryPageIsStoredOnceInThePdf)
{
    // The letterhead logo in the header of twelve pages, and a picture of its own on the first.
    TNLGraphicDocument d;
    d.SetHeaderHeight(25);
    d.ActiveSection()->Header()->PNGResource(0, 0, 30, 20, u"KP7_LOGO_PNG"_s);
    TBitmap red(4, 3);
    red.Image().fill(Qt::red);
    d.ActivePage()->Content()->Graphic(0, 0, 40, 30, &red);
    const int pages = 12;
    // Page 1 exists from the start, so the loop adds pages 2 to 12. The header belongs to the
    // section and is set only once.
    for (int page = 2; page <= pages; ++page) {
        d.NextPage();
        d.ActivePage()->Content()->Text(0, 0, u"Seite %1"_s.arg(page));
    }

    QTemporaryDir dir;
    const QString file = dir.filePath(u"logo.pdf"_s);
    d.SaveAsPDF(file);
    // Starts at -1 so that an exit code which was never filled in does not pass for success.
    int code = -1;
    const QString check = RunTool(u"qpdf"_s, {u"--check"_s, file}, &code);
    EXPECT_EQ(code, 0) << check.toStdString();

    // One line a picture drawn on a page: page, number, type, ..., the object's number at 10.
    const QStringList lines = RunTool(u"pdfimages"_s, {u"-list"_s, file}, &code).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(code, 0);
    QMap<QString, QSet<int>> pagesOfObject;
    // The first two lines of the list are the column titles and a rule.
    for (const QString& line : lines.mid(2)) {
        // The columns are padded with blanks; simplified() reduces these to one, so that the split
        // gives fixed positions.
        const QStringList f = line.simplified().split(u' ');
        ASSERT_GE(f.size(), 11) << line.toStdString();
        // Other entries, such as a soft mask, have their own type and would add objects to the
        // count.
        if (f[2] == u"image"_s)
            pagesOfObject[f[10]].insert(f[0].toInt());
    }
    ASSERT_EQ(pagesOfObject.size(), 2) << "the logo and the first page's picture, each embedded once";
    QSet<int> all;
    for (int page = 1; page <= pages; ++page)
        all.insert(page);
    const QList<QSet<int>> uses = pagesOfObject.values();
    // The map is sorted by object number, which the case cannot know, so it searches for the page
    // sets instead of relying on their order.
    EXPECT_TRUE(uses.contains(all)) << "the logo on every page";
    EXPECT_TRUE(uses.contains(QSet<int>{1}));

    // The last page still shows the logo's blue at the header's top left.
    RunTool(u"pdftoppm"_s, {u"-r"_s, u"25.4"_s, u"-png"_s, u"-f"_s, QString::number(pages), u"-singlefile"_s, file,
                            dir.filePath(u"letzte"_s)},
            &code);
    ASSERT_EQ(code, 0);
    const QImage last(dir.filePath(u"letzte.png"_s));
    ASSERT_FALSE(last.isNull());
    int blue = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            const QRgb c = last.pixel(x, y);
            blue += qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60 ? 1 : 0;
        }
    // The logo should cover about 600 pixels. The low limit tolerates colour changes along its
    // edges and still proves that the shared object is drawn on page 12.
    EXPECT_GT(blue, 100) << "about 30 x 20 pixels of logo";
}

} // namespace
