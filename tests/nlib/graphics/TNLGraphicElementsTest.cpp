/*
 * Tests the graphic elements by painting them into a recording painter and comparing the recorded
 * calls as text, and by saving, loading, cloning and exporting whole groups. Small helpers carry a
 * group through the binary stream or a paint, so that two drawings can be compared line by line.
 * RichDrawing builds the large nested drawing for the copy tests, and SixPictures supplies one
 * picture per stream kind in an order the tests rely on. The export tests read the written EMF,
 * SVG, PNG and DXF data back and check size, ink and texts.
 */
#include <gtest/gtest.h>

#include "nlib/core/INLClipboard.h"
#include "nlib/core/TNLIO.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/RecordingPainter.h"
#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TNLBitmapGraphic.h"
#include "nlib/graphics/TNLCustomBarcode.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/graphics/TNLGraphicView.h"
#include "nlib/graphics/TNLMeasure.h"
#include "nlib/graphics/TNLPenGraphic.h"
#include "nlib/graphics/TNLQtClipboard.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "nlib/graphics/TTDB40StyleSheet.h"
#include "nlib/util/Exception.h"

#include "EmfPlayer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <iostream>
#include <memory>
#include <stdexcept>

using namespace nlib;
using namespace Qt::StringLiterals;
using kp7test::RecordingPainter;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tnlgraphicelementstest {

namespace {

/// Ten device units per millimetre, one world unit a millimetre; only drawing calls.
class TenPainter : public RecordingPainter {
public:
    TenPainter()
    {
        // 254 units per inch divided by 25.4 mm per inch are 10 units per millimetre, which the
        // world scale of 10 matches. A point (10, 5) is therefore recorded as 100,50.
        SetResolution(254);
        TNLMatrix33 world;
        world.SetIdentity();
        world.Scale(10, 10);
        SetWorldMatrix(world);
        RecordSetters = false;
    }
    // Keeps the order of painting, so an index into the result means the n-th call of that sort.
    // Callers read it with value(), which gives an empty string beyond the end, so a missing call
    // fails the expectation and does not stop the program.
    QStringList Drawn(const QString& prefix) const
    {
        QStringList found;
        for (const QString& call : Calls)
            if (call.startsWith(prefix))
                found.append(call);
        return found;
    }
};

QByteArray Saved(TObject* object)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TNLIO::Save(&buffer, object, TNLStreamTyp::Bin);
    return buffer.data();
}

// Reads a group back from the bytes of Saved. Gives null if the stream holds an object of another
// class, and passes on an exception from the reading.
std::unique_ptr<TNLGraphicGroup> Loaded(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // Has to start as null: if the reading throws before it has made an object, the delete in the
    // handler does nothing.
    TObject* object = nullptr;
    try {
        TNLIO::Load(&buffer, object);
    } catch (...) {
        delete object;
        throw;
    }
    // Owns the object until its class is known. If it is a group, ownership passes to the result;
    // if not, the object is destroyed here and null is returned.
    std::unique_ptr<TObject> owned(object);
    auto* group = dynamic_cast<TNLGraphicGroup*>(object);
    if (group)
        owned.release();
    return std::unique_ptr<TNLGraphicGroup>(group);
}

/// The calls of a paint, one a line.
std::string PaintedCalls(TNLGraphicGroup& group)
{
    // This painter leaves the setter calls out, so the result shows the geometry and not a change
    // of pen or brush. ScreenPaint records both.
    TenPainter p;
    group.Paint(&p);
    return p.Calls.join(u'\n').toStdString();
}

/// The first line where the two paints differ.
void ExpectSameCalls(const std::string& actual, const std::string& expected)
{
    // Stops at the first difference, as one lost call would shift all lines after it and flood the
    // log. The line counts are compared only if the common part agrees. An empty text splits into
    // one empty line, so two empty paints count as equal.
    const QStringList a = QString::fromStdString(actual).split(u'\n');
    const QStringList e = QString::fromStdString(expected).split(u'\n');
    for (qsizetype i = 0; i < std::min(a.size(), e.size()); ++i)
        if (a[i] != e[i]) {
            ADD_FAILURE() << "line " << i << ": " << a[i].toStdString() << " instead of " << e[i].toStdString();
            return;
        }
    EXPECT_EQ(a.size(), e.size());
}

// ---------------------------------------------------------------- dimensions and arrows

TEST(TNLMeasure, TheBuildersSetKindPointsAndLevel)
{
    TNLGraphicGroup g;
    // The centre is (0, 0), the diameter 50 and the angle 0, so the two points lie 25 to each side
    // on the x axis.
    TNLMeasure* d = g.AddDiameterMeasure(0, 0, 50, 0);
    EXPECT_EQ(d->Kind(), TNLMeasureKind::Diameter);
    EXPECT_EQ(d->PointA(), TNLPoint2d(-25, 0));
    EXPECT_EQ(d->PointB(), TNLPoint2d(25, 0));
    EXPECT_EQ(d->Level(), 0);
    // A radius starts at the centre; 20 long at 90 degrees, it ends at (0, 20).
    TNLMeasure* r = g.AddRadiusMeasure(TNLPoint2d(0, 0), 20, 90);
    EXPECT_EQ(r->Kind(), TNLMeasureKind::Radius);
    EXPECT_EQ(r->PointA(), TNLPoint2d(0, 0));
    EXPECT_EQ(r->PointB(), TNLPoint2d(0, 20));
    EXPECT_EQ(g.AddAscendingMeasure(0, 0, 1, 1, 2)->Kind(), TNLMeasureKind::Ascending);
    EXPECT_EQ(g.AddDescendingMeasure(TNLPoint2d(0, 0), TNLPoint2d(1, 1), 2)->Kind(), TNLMeasureKind::Descending);
    // Another kind given to the midpoint form keeps the defaults.
    TNLMeasure other(TNLMeasureKind::Horizontal, TNLPoint2d(5, 5), 10, 0);
    EXPECT_EQ(other.Kind(), TNLMeasureKind::Direct);
    // The origin shows that the midpoint (5, 5) and the length 10 were not used either.
    EXPECT_EQ(other.PointB(), TNLPoint2d(0, 0));

    TenPainter p;
    d->Paint(&p);
    EXPECT_EQ(p.Drawn(u"Polygon"_s).size(), 2) << "arrowheads at both ends";
    // The number is the distance between the two points, from -25 to 25, behind the diameter sign.
    EXPECT_TRUE(p.Drawn(u"Text"_s).value(0).endsWith(u" \"\u00D8 50\""_s)) << p.Calls.join(u'\n').toStdString();
    // The painter appends to its calls, so they are cleared before each new paint that is checked
    // by itself.
    p.Calls.clear();
    r->Paint(&p);
    EXPECT_EQ(p.Drawn(u"Polygon"_s).size(), 1);
    EXPECT_TRUE(p.Drawn(u"Polygon"_s).value(0).startsWith(u"Polygon 0,200 "_s)) << "the head at (0, 20)";
}

TEST(TNLMeasure, LevelsAndDistancesPlaceTheDimensionLine)
{
    TNLGraphicGroup g;
    // The dimension line is the third polyline of the paint, hence the index 2 below.
    TNLMeasure* m = g.AddMeasure(0, 0, 100, 0, 3);
    EXPECT_EQ(m->Level(), 3);
    TenPainter p; // Distance1 10, DistanceN 7: 10 + 2 x 7 = 24 mm
    m->Paint(&p);
    EXPECT_EQ(p.Drawn(u"Polyline"_s).value(2), u"Polyline 0,240 1000,240"_s) << p.Calls.join(u'\n').toStdString();

    // The extra distance is added to that of the level: 24 - 5 = 19 mm, recorded as 190.
    m->SetExtraDist(-5, TNLScaleUnit::suMillimeter);
    EXPECT_EQ(m->ExtraDistUnit(), TNLScaleUnit::suMillimeter);
    p.Calls.clear();
    m->Paint(&p);
    EXPECT_EQ(p.Drawn(u"Polyline"_s).value(2), u"Polyline 0,190 1000,190"_s);

    // The points alone count; Move keeps everything else.
    TNLMeasure box(TNLPoint2d(0, 0), TNLPoint2d(100, 20), 4);
    box.SetText(u"T"_s);
    // Level 4 and the text would reach beyond the points if they counted. Top is the larger y, 20,
    // because y grows upwards.
    const TNLRect2d r = box.OuterRect();
    EXPECT_EQ((std::vector<double>{r.Left, r.Top, r.Right, r.Bottom}), (std::vector<double>{0, 20, 100, 0}));
    box.Move(5, 5);
    EXPECT_EQ(box.PointA(), TNLPoint2d(5, 5));
    EXPECT_EQ(box.PointB(), TNLPoint2d(105, 25));
    EXPECT_EQ(box.Level(), 4);
    EXPECT_EQ(box.Text(), u"T"_s);

    TNLArrow* a = g.AddArrow(0, 0, 10, 0);
    // A quarter turn takes the end (10, 0) to (0, 10). The rounding of sine and cosine is why a
    // tolerance is used.
    a->RotateDeg(90);
    EXPECT_NEAR(a->Point2().Y, 10, 1e-12);
    p.Calls.clear();
    a->Paint(&p);
    EXPECT_EQ(p.Drawn(u"Polygon"_s).size(), 1);
}

// ---------------------------------------------------------------- views

TEST(TNLGraphicView, TheBoxLiesByItsAlignmentAndTurnsAboutThePosition)
{
    TNLGraphicView v(TNLPoint2d(100, 100), 40, 20, TNLAlign::aCenter, 0, nullptr);
    // Centred on (100, 100), a box of 40 x 20 reaches 20 to the left and 10 upwards, which gives
    // (80, 110).
    EXPECT_EQ(v.LeftTop(), TNLPoint2d(80, 110));
    EXPECT_EQ(v.RightBottom(), TNLPoint2d(120, 90));
    // The outer rectangle of the view is its position alone, a single point, and not the box.
    const TNLRect2d r = v.OuterRect();
    EXPECT_EQ((std::vector<double>{r.Left, r.Top, r.Right, r.Bottom}), (std::vector<double>{100, 100, 100, 100}));
    // The corner lies at (-20, 10) from the turning point. A quarter turn makes that (-10, -20),
    // so the corner comes to (90, 80).
    v.RotateDeg(100, 100, 90);
    EXPECT_NEAR(v.LeftTop().X, 90, 1e-9);
    EXPECT_NEAR(v.LeftTop().Y, 80, 1e-9);
    EXPECT_NEAR(v.Angle().GetDeg(), 90, 1e-9);

    // The alignment names the place of the box that lies on the position. With the position at the
    // origin, aRightBottom puts the left edge at -40 and the top edge at 20.
    struct Case {
        TNLAlign align;
        TNLPoint2d leftTop;
    };
    for (const Case& c : {Case{TNLAlign::aLeftTop, {0, 0}}, Case{TNLAlign::aRightBottom, {-40, 20}},
                          Case{TNLAlign::aCenterBottom, {-20, 20}}, Case{TNLAlign::aLeftCenter, {0, 10}}}) {
        TNLGraphicView w(0, 0, 40, 20, c.align, 0, nullptr);
        EXPECT_EQ(w.LeftTop(), c.leftTop) << int(c.align);
    }
}

TEST(TNLGraphicView, FitsTheDrawingIntoItsBoxAndRestoresTheWorldMatrix)
{
    TNLGraphicGroup drawing;
    drawing.AddPolyline({0.0, 0.0, 10.0, 10.0});
    TNLGraphicGroup page;
    TNLGraphicView* v = page.AddGraphicView(100, 100, 40, 20, TNLAlign::aCenter, 0);
    // The copy is taken at this call, so lines added to the drawing afterwards do not appear in
    // the view.
    v->SetGraphic(&drawing);
    drawing.AddPolyline({50.0, 50.0, 60.0, 60.0}); // the view keeps its own copy
    ASSERT_EQ(v->Graphic()->Count(), 1);

    TenPainter p;
    // Kept to show that the page paint puts back the scale and shift that the view sets for its
    // drawing.
    const TNLMatrix33 before = p.WorldMatrix();
    page.Paint(&p);
    // 10 x 10 becomes 20 x 20, centred in the box from (80, 110) to (120, 90).
    EXPECT_EQ(p.Drawn(u"Polyline"_s), QStringList{u"Polyline 900,900 1100,1100"_s});
    EXPECT_EQ(p.WorldMatrix().FA[0][0], before.FA[0][0]);
    EXPECT_EQ(p.WorldMatrix().FA[0][2], before.FA[0][2]);

    // Level painting places it the same way.
    p.Calls.clear();
    // Both ways of painting have to fit the drawing by the smaller ratio: 20 / 10 = 2 from the
    // height, and not 40 / 10 = 4 from the width.
    page.PaintLevel(&p);
    EXPECT_EQ(p.Drawn(u"Polyline"_s), QStringList{u"Polyline 900,900 1100,1100"_s});

    // Turned by 90 degrees about its left top corner (90, 80).
    v->RotateDeg(100, 100, 90);
    p.Calls.clear();
    page.Paint(&p);
    EXPECT_EQ(p.Drawn(u"Polyline"_s), QStringList{u"Polyline 1100,900 900,1100"_s});

    // A negative width mirrors the drawing.
    TNLGraphicView mirrored(0, 0, -20, 20, TNLAlign::aLeftTop, 0, &drawing);
    p.Calls.clear();
    mirrored.Paint(&p);
    // Two lines this time, because the drawing has held its second polyline since the first view
    // copied it. The first line starts at the lower left corner of the drawing, which the negative
    // width keeps at x = 0 while the rest extends to the left. The box hangs 20 below the
    // position, hence y = -200.
    EXPECT_EQ(p.Drawn(u"Polyline"_s).size(), 2);
    EXPECT_TRUE(p.Drawn(u"Polyline"_s).value(0).startsWith(u"Polyline 0,-200 "_s)) << p.Calls.join(u'\n').toStdString();

    // Without a drawing, or with an empty one, nothing is painted; a failing drawing still
    // gives the matrix back.
    TNLGraphicGroup empty;
    // The cast gives both entries of the list the same pointer type; a bare nullptr beside &empty
    // would not compile here.
    for (TNLGraphicGroup* g : {static_cast<TNLGraphicGroup*>(nullptr), &empty}) {
        TNLGraphicView none(0, 0, 10, 10, TNLAlign::aLeftTop, 0, g);
        p.Calls.clear();
        none.Paint(&p);
        EXPECT_TRUE(p.Drawn(u"Polyline"_s).isEmpty());
    }
}

TEST(TNLGraphicView, ScaleAndStreamKeepTheBoxAndTheDrawing)
{
    TNLGraphicGroup drawing;
    drawing.AddPolygon({0.0, 0.0, 5.0, 0.0, 5.0, 5.0});
    TNLGraphicGroup page;
    // The angle of 30 degrees is there so that the copy has to keep it too: the paints compared
    // below would differ without it.
    page.Add(new TNLGraphicView(TNLPoint2d(10, 10), 40, 20, TNLAlign::aLeftTop, 30, &drawing));
    std::unique_ptr<TNLGraphicGroup> copy(page.Clone());
    EXPECT_EQ(PaintedCalls(*copy), PaintedCalls(page));
    auto* v = dynamic_cast<TNLGraphicView*>(copy->GetGraphic(0));
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->Graphic(), nullptr);
    // The copied view must own a drawing of its own; a shared one would let a change in the copy
    // reach the original.
    EXPECT_NE(v->Graphic(), static_cast<TNLGraphicView*>(page.GetGraphic(0))->Graphic());
    // Scaling acts on the position and on the size: (10, 10) becomes (20, 30), and 40 x 20 becomes
    // 80 x 60. The sides take the plain factors, although the view is turned.
    v->Scale(2, 3);
    EXPECT_EQ(v->Position(), TNLPoint2d(20, 30));
    EXPECT_EQ(v->Width(), 80);
    EXPECT_EQ(v->Height(), 60);
}

// ---------------------------------------------------------------- barcodes

TEST(TNLCustomBarcode, Code39AndCodabarBuildFourPointsPerBar)
{
    // Each of the three characters has five bars with four corners: 3 x 5 x 4 = 60 points.
    TNLCode39 code(0, 0, 10, 0.5, u"*A*"_s);
    ASSERT_EQ(code.Count(), 60);
    // Nine elements per character and one gap after each, the last included: 3 x 10 = 30.
    EXPECT_EQ(code.GetLines(u"*A*"_s).size(), 30u);
    EXPECT_EQ(code.GetPoint(0), TNLPoint2d(0, 0));
    // Points 0 to 3 are the corners of the first bar, so point 2 lies opposite point 0 and shows
    // the bar's width 0.5 and height 10. Point 4 begins the second bar; the wide space before it
    // is 2.5 times the narrow width.
    EXPECT_EQ(code.GetPoint(2), TNLPoint2d(0.5, 10));
    // "*" is narrow bar, wide space, narrow bar: the second bar starts at 0.5 + 1.25.
    EXPECT_EQ(code.GetPoint(4), TNLPoint2d(1.75, 0));
    // The characters are checked while the barcode is being built, so no object with a bad text
    // comes into being.
    EXPECT_THROW(TNLCode39(0, 0, 10, 0.5, u"*a*"_s), Exception);

    // Every character of the Code 39 table: nine elements, three of them wide.
    for (QChar c : u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*"_s) {
        const TNLBCLines lines = code.GetCharLines(c);
        ASSERT_EQ(lines.size(), 9u) << c.toLatin1();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), TNLBCLineTyp::W), 3) << c.toLatin1();
    }

    TNLCodabar codabar(0, 0, 10, 1, u"A123B"_s);
    // Five characters of seven elements and a gap make 5 x 8 = 40. Four of the seven elements are
    // bars, which gives the 80 points below.
    EXPECT_EQ(codabar.GetLines(u"A123B"_s).size(), 40u);
    EXPECT_EQ(codabar.Count(), 5 * 4 * 4);
    // A try block in place of EXPECT_THROW, because the message is checked as well. It names the
    // kind of barcode.
    try {
        TNLCodabar(0, 0, 10, 1, u"a123b"_s);
        FAIL() << "lower case accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"non-displayable character. (Codabar)"_s);
    }
    try {
        TNLCode39(0, 0, 10, 1, u"#"_s);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"non-displayable character. (Code39)"_s);
    }
    // Codabar knows two sets of start and stop characters; T stands for the same bars as A, and *
    // for the same as C.
    EXPECT_EQ(codabar.GetCharLines(u'T'), codabar.GetCharLines(u'A'));
    EXPECT_EQ(codabar.GetCharLines(u'*'), codabar.GetCharLines(u'C'));
}

TEST(TNLCustomBarcode, PaintsFilledBarsInThePenColourWithAClearPen)
{
    TNLCode39 code(0, 0, 10, 1, u"*"_s);
    // The plain painter records the setters too and has no scale of ten, so the coordinates below
    // are those of the barcode.
    RecordingPainter p;
    TNLPenRec blue;
    blue.Init();
    // The lowest byte of a TColor is red, so this value is blue. The recorded brush shows it in
    // the order red, green, blue, as 0000FF.
    blue.Color = TColor(0xFF0000);
    p.SetPenRec(blue);
    // Drops the calls made while setting the pen, so that index 0 is the first call of the
    // barcode.
    p.Calls.clear();
    code.Paint(&p);
    // Five bars and four setter calls: a clear pen and a brush before the bars, and the two that
    // bring back the old records after them.
    ASSERT_EQ(p.Calls.size(), 5 + 4) << p.Calls.join(u'\n').toStdString();
    EXPECT_EQ(p.Calls[0], u"Pen 000000 pmCopy psClear 0 suMillimeter"_s);
    EXPECT_EQ(p.Calls[1], u"Brush 0000FF bsSolid"_s);
    EXPECT_EQ(p.Calls[2], u"Polygon 0,0 1,0 1,10 0,10"_s);
    EXPECT_EQ(p.PenRec().Color, blue.Color) << "both records popped";
}

// ---------------------------------------------------------------- pictures and streams

/// A picture of a class the stream has no kind for.
class ForeignPicture : public TGraphic {
public:
    int32_t Width() const override { return 1; }
    int32_t Height() const override { return 1; }
    void Draw(QPainter&, const TRect&) const override {}
    // Not empty, so a picture missing after loading was not lost for want of bytes.
    QByteArray SaveToBytes() const override { return "foreign"; }
    void LoadFromBytes(const QByteArray&) override {}
};

class ForeignPictureElement : public TNLVCLGraphic {
public:
    // Sets the inherited member directly, so the element owns a real ForeignPicture and not
    // something a constructor made from it.
    ForeignPictureElement() { m_vclGraphic = std::make_unique<ForeignPicture>(); }
};

// The length has to be given, because the data contains zero bytes and QByteArray would otherwise
// end at the first one.
const QByteArray cGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff!\xf9\x04\x01\x00\x00\x00\x00,"
                      "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                      43);
// Has the same 4 x 3 size as the images in SixPictures, so the width check of the round trip holds
// for the metafile too.
const QByteArray cSvg("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"3\" viewBox=\"0 0 4 3\">"
                      "<rect width=\"4\" height=\"3\" fill=\"red\"/></svg>");

/// One picture of each of the six kinds, in kind order.
std::vector<std::unique_ptr<TGraphic>> SixPictures()
{
    // The order of the push_back calls below is a rule: the picture at index i has to be of kind i
    // + 1, because the round trip test counts the kinds along the list.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    std::vector<std::unique_ptr<TGraphic>> pictures;
    auto bitmap = std::make_unique<TBitmap>(4, 3);
    pictures.push_back(std::move(bitmap));
    auto metafile = std::make_unique<TMetafile>();
    metafile->LoadFromBytes(cSvg);
    pictures.push_back(std::move(metafile));
    auto icon = std::make_unique<TIcon>();
    icon->Assign(image);
    pictures.push_back(std::move(icon));
    auto gif = std::make_unique<TGIFImage>();
    gif->LoadFromBytes(cGif);
    pictures.push_back(std::move(gif));
    auto jpeg = std::make_unique<TJPEGImage>();
    jpeg->Assign(image);
    pictures.push_back(std::move(jpeg));
    auto png = std::make_unique<TPngImage>();
    png->Assign(image);
    pictures.push_back(std::move(png));
    return pictures;
}

TEST(GraphicStream, EveryElementAndPictureKindSurvivesARoundTrip)
{
    // The end of this list has a fixed layout that the indices further down count on. The last
    // nine elements are the six pictures, an element without a picture, the foreign one and a
    // polyline; the two bitmap elements stand just before them. A new element belongs in front of
    // the bitmap elements, or the offsets have to change.
    TNLGraphicGroup root;
    TNLPenRec pen;
    pen.Init();
    pen.Width = 0.5;
    root.AddPen(pen);
    root.AddLinePattern(TNLLinePatternRec::Create({2, 1}, 1, TNLScaleUnit::suMillimeter));
    root.AddBrush(TNLBrushRec::Create(TColor(0x00FF00), TBrushStyle::bsSolid));
    root.AddFont(TNLFontRec());
    root.AddMeasure(TNLMeasureRec());
    root.AddArrow(TNLArrowRec());
    root.AddPolyline({0.0, 0.0, 10.0, 5.0, 20.0, 0.0});
    root.AddPolygon({0.0, 0.0, 10.0, 0.0, 10.0, 10.0});
    root.AddText(TNLPoint2d(1, 2), u"Text \u00E4"_s, TNLAlign::aCenter, 30, TNLScaleUnit::suMillimeter);
    auto* label = new TNLLabel(3, 4, u"L"_s);
    label->SetDistance(5);
    label->SetShowLine(true);
    root.Add(label);
    root.AddMeasure(0, 0, 50, 0, 2)->SetPreText(u"ca. "_s);
    root.AddArrow(0, 0, 5, 5);
    root.Add(new TNLCode39(0, 0, 5, 0.5, u"*1*"_s));
    root.Add(new TNLCodabar(0, 0, 5, 0.5, u"A1B"_s));
    TNLGraphicGroup inner;
    inner.AddPolyline({0.0, 0.0, 1.0, 1.0});
    root.Add(new TNLGraphicView(50, 50, 10, 10, TNLAlign::aCenter, 15, &inner));
    TBitmap bitmap(2, 2);
    root.Add(new TNLBitmapGraphic(0, 0, 5, 5, &bitmap));
    root.Add(new TNLBitmapGraphic());
    const std::vector<std::unique_ptr<TGraphic>> pictures = SixPictures();
    for (const auto& picture : pictures)
        root.Add(new TNLVCLGraphic(0, 0, 4, 3, picture.get()));
    root.Add(new TNLVCLGraphic());
    root.Add(new ForeignPictureElement);
    // If the reader took too many or too few bytes for the foreign picture, this element would
    // come back damaged or not at all.
    root.AddPolyline({7.0, 7.0, 8.0, 8.0}); // after the foreign picture

    const QByteArray bytes = Saved(&root);
    std::unique_ptr<TNLGraphicGroup> back = Loaded(bytes);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Count(), root.Count());
    // Index of the first of the six pictures. Both this and the index of the foreign element are
    // taken before anything is deleted.
    const int32_t firstPicture = root.Count() - 9;
    for (int32_t i = 0; i < root.Count(); ++i)
        EXPECT_EQ(back->GetGraphic(i)->ClassName(), root.GetGraphic(i)->ClassName()) << i;
    const int32_t foreign = root.Count() - 2;
    EXPECT_EQ(static_cast<TNLVCLGraphic*>(back->GetGraphic(foreign))->VCLGraphic(), nullptr)
        << "a foreign class reads back without a picture";
    // Removed on both sides before the paints are compared: the original still has a picture to
    // draw there and the loaded one has none. The polyline behind it moves up by one, to
    // firstPicture + 7.
    root.Delete(foreign, true);
    back->Delete(foreign, true);
    ExpectSameCalls(PaintedCalls(*back), PaintedCalls(root));

    EXPECT_NE(static_cast<TNLBitmapGraphic*>(back->GetGraphic(firstPicture - 2))->Bitmap(), nullptr);
    EXPECT_EQ(static_cast<TNLBitmapGraphic*>(back->GetGraphic(firstPicture - 1))->Bitmap(), nullptr);
    // Kind 1 stands at firstPicture, so the index is one less than the kind. The cast to int makes
    // the messages print a number, since a uint8_t would print as a character.
    for (uint8_t kind = 1; kind <= 6; ++kind) {
        const TGraphic* picture = static_cast<TNLVCLGraphic*>(back->GetGraphic(firstPicture + kind - 1))->VCLGraphic();
        ASSERT_NE(picture, nullptr) << int(kind);
        EXPECT_EQ(PictureKind(picture), kind);
        EXPECT_EQ(picture->Width(), kind == 4 ? 1 : (kind == 1 ? 4 : 4)) << int(kind);
    }
    EXPECT_EQ(static_cast<TNLVCLGraphic*>(back->GetGraphic(firstPicture + 6))->VCLGraphic(), nullptr);
    EXPECT_EQ(static_cast<TNLPolyline*>(back->GetGraphic(firstPicture + 7))->FirstPoint(), TNLPoint2d(7, 7))
        << "the element behind the foreign picture is intact";

    // Clone goes the same way.
    std::unique_ptr<TNLGraphicGroup> copy(root.Clone());
    ExpectSameCalls(PaintedCalls(*copy), PaintedCalls(root));
}

TEST(GraphicStream, APictureThatDoesNotDecodeLeavesNoneAndReadingGoesOn)
{
    TNLGraphicGroup root;
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    TPngImage png;
    png.Assign(image);
    root.Add(new TNLVCLGraphic(0, 0, 4, 3, &png));
    root.AddPolyline({1.0, 2.0, 3.0, 4.0});
    QByteArray bytes = Saved(&root);
    // Finds the picture data by its PNG signature. indexOf gives -1 if it is missing, and the
    // check below then ends the test before a wrong byte is changed.
    const qsizetype at = bytes.indexOf("\x89PNG");
    ASSERT_GE(at, 0);
    // One byte is replaced and none added or removed, so the element after the picture still
    // starts at the same place in the stream.
    bytes[at + 1] = 'X';
    std::unique_ptr<TNLGraphicGroup> back = Loaded(bytes);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Count(), 2);
    EXPECT_EQ(static_cast<TNLVCLGraphic*>(back->GetGraphic(0))->VCLGraphic(), nullptr);
    EXPECT_EQ(static_cast<TNLPolyline*>(back->GetGraphic(1))->LastPoint(), TNLPoint2d(3, 4));

    TenPainter p;
    TNLVCLGraphic none;
    none.Paint(&p);
    EXPECT_TRUE(p.Calls.isEmpty()) << "no picture, nothing painted";
    TNLVCLGraphic some(TNLPoint2d(1, 2), 4, 3, &png);
    // Only the position (1, 2) goes through the world scale of ten; the size is recorded as 4 3.
    some.Paint(&p);
    EXPECT_EQ(p.Calls, QStringList{u"Graphic 10,20 4 3"_s});
}

// ---------------------------------------------------------------- element copies

/// A line of a class of its own that the registry does not know: the stream keeps it as the
/// polyline it is.
class UnnamedLine : public TNLPolyline {
public:
    UnnamedLine() { Add({0.0, 0.0, 3.0, 4.0}); }
};

/// Every kind of element in nested groups of depths, style IDs and data objects under a
/// depth-sorting root, as the product drawings build them, with pictures and a view.
struct RichDrawing {
    // The order of the members matters. They are destroyed from the last to the first, so Root
    // goes before the data objects, the bitmap and the pictures it was built from. Groups hold
    // plain addresses of the data objects, so a RichDrawing has to stay where it was built.
    TObject Product, Section, Nozzle, Inside;
    TNLGraphicGroup ViewDrawing;
    TBitmap Bitmap{2, 2};
    std::vector<std::unique_ptr<TGraphic>> Pictures = SixPictures();
    TNLDeepSortingGraphicGroup Root;

    RichDrawing()
    {
        Root.SetData(&Product);
        Root.SetPenID(1);
        Root.SetTag(7);
        // The depth-sorting root paints only groups of a set depth: everything lies in one.
        TNLGraphicGroup* section = Root.AddGroup(10, 2, 0, 1000, 0);
        section->SetData(&Section);
        section->SetMeasureID(0);
        section->SetArrowID(0);
        TNLPenRec pen;
        pen.Init();
        pen.Width = 0.5;
        pen.Layer = u"Kontur"_s;
        section->AddPen(pen);
        section->AddLinePattern(TNLLinePatternRec::Create({2, 1}, 1, TNLScaleUnit::suMillimeter));
        section->AddBrush(TNLBrushRec::Create(TColor(0x00FF00), TBrushStyle::bsSolid));
        section->AddFont(TNLFontRec());
        section->AddMeasure(TNLMeasureRec());
        section->AddArrow(TNLArrowRec());
        section->AddPolyline({0.0, 0.0, 10.0, 5.0, 20.0, 0.0});
        section->AddPolygon({0.0, 0.0, 10.0, 0.0, 10.0, 10.0});
        section->AddText(TNLPoint2d(1, 2), u"Text \u00E4"_s, TNLAlign::aCenter, 30, TNLScaleUnit::suMillimeter);
        section->AddText(5, 6, u"DN 50"_s, TNLAlign::aLeftBottom, TNLAlign::aRightTop, TNLScaleUnit::suMillimeter,
                         3.5, 40, 10);
        // A group within a group, with a data object of its own; this is how the copy test sees
        // whether data is kept below the first level as well.
        TNLGraphicGroup* nozzle = section->AddGroup(5, -1, -1, 1001, -1);
        nozzle->SetData(&Nozzle);
        nozzle->SetHiddenOuterRect(true);
        nozzle->SetAsBlock(true);
        nozzle->AddMeasure(0, 0, 50, 0, 2)->SetPreText(u"ca. "_s);
        nozzle->AddAscendingMeasure(0, 0, 10, 20, 1);
        nozzle->AddDiameterMeasure(5, 5, 8, 45)->SetPostText(u" mm"_s);
        nozzle->AddRadiusMeasure(5, 5, 4, 30);
        nozzle->AddArrow(0, 0, 5, 5);
        auto* label = new TNLLabel(3, 4, u"L"_s);
        label->SetDistance(5);
        label->SetShowLine(true);
        nozzle->Add(label);
        nozzle->AddGroup()->AddPolyline({1.0, 1.0, 2.0, 2.0});
        nozzle->AddGroup(); // empty
        // The group of the smallest depth is added after one of depth 10, so the order of the list
        // is not the order of the depths.
        Root.AddGroup(-3, -1, -1, -1, -1)->Add(new UnnamedLine);
        TNLGraphicGroup* others = Root.AddGroup(15, -1, -1, -1, -1);
        others->Add(new TNLCode39(0, 0, 5, 0.5, u"*1*"_s));
        others->Add(new TNLCodabar(0, 0, 5, 0.5, u"A1B"_s));
        others->Add(new TNLGraphicElement);

        // The drawing is filled before the view is made from it, since the view keeps a copy. Both
        // groups carry the same data object, which the copy test looks for in the original view.
        ViewDrawing.SetData(&Inside);
        ViewDrawing.AddGroup()->SetData(&Inside);
        ViewDrawing.AddPolygon({0.0, 0.0, 5.0, 0.0, 5.0, 5.0});
        others->Add(new TNLGraphicView(50, 50, 10, 10, TNLAlign::aCenter, 15, &ViewDrawing));

        // Has to remain the last group of the root, with the foreign element as its last child:
        // the copy test finds and deletes that element by counting from the end.
        TNLGraphicGroup* pictures = Root.AddGroup(20, -1, -1, -1, -1);
        pictures->Add(new TNLBitmapGraphic(0, 0, 5, 5, &Bitmap));
        pictures->Add(new TNLBitmapGraphic());
        for (const auto& picture : Pictures)
            pictures->Add(new TNLVCLGraphic(0, 0, 4, 3, picture.get()));
        pictures->Add(new ForeignPictureElement);
    }
};

/// Every setter and drawing call of a paint in the screen sheet, ten device units a millimetre.
QStringList ScreenPaint(TNLGraphicElement& element)
{
    // Recording is switched on after the sheet has been set, so the list starts with the paint
    // itself and not with the preparation of the painter. Each call uses a new painter, so no
    // state is carried from one paint to the next.
    TenPainter p;
    p.SetStyleSheet(ScreenStyleSheet());
    p.RecordSetters = true;
    p.BeginPaint();
    element.Paint(&p);
    p.EndPaint();
    return p.Calls;
}

std::string Joined(const QStringList& calls) { return calls.join(u'\n').toStdString(); }

/// The root's data and every group's of its lists, inner groups first.
QList<TObject*> DataOf(TNLGraphicGroup& group)
{
    // Gives null for a group without data, so two lists agree only if the same groups at the same
    // places have the same objects. Drawings inside views are not visited; they are read with a
    // separate call.
    QList<TObject*> data{group.Data()};
    group.IterateGroup([&](TNLGraphicGroup* g) { data.append(g->Data()); });
    return data;
}

// Searches nested groups too. If there are several views the last one found counts, and null comes
// back if there is none. The view still belongs to the group.
TNLGraphicView* ViewIn(TNLGraphicGroup& root)
{
    TNLGraphicView* view = nullptr;
    root.IterateElement([&](TNLGraphicElement* e) {
        if (auto* v = dynamic_cast<TNLGraphicView*>(e))
            view = v;
    });
    return view;
}

TEST(GraphicCopy, TheGroupCopyIsTheStreamCopyWithTheDataOfTheGroupLists)
{
    RichDrawing d;
    // Painted once first: the root holds its depth order, which a copy builds anew.
    ScreenPaint(d.Root);
    ASSERT_GT(d.Root.SortedListCount(), 0);

    // Two ways to the same result are compared: a pass through the stream, and the group's own
    // Clone, which sets the fields directly. The dynamic casts also make sure that both keep the
    // depth-sorting class of the root.
    std::unique_ptr<TObject> streamed(TNLIO::Clone(&d.Root));
    auto* stream = dynamic_cast<TNLDeepSortingGraphicGroup*>(streamed.get());
    ASSERT_NE(stream, nullptr);
    std::unique_ptr<TNLGraphicGroup> copied(d.Root.Clone());
    auto* copy = dynamic_cast<TNLDeepSortingGraphicGroup*>(copied.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->SortedListCount(), 0);

    // What the stream keeps is the same to the byte, pictures and the foreign one included.
    EXPECT_TRUE(Saved(copy) == Saved(stream)) << "the stored forms differ";
    for (int32_t i = 0; i < d.Root.Count(); ++i)
        EXPECT_EQ(copy->GetGraphic(i)->ClassName(), stream->GetGraphic(i)->ClassName()) << i;
    const QStringList streamPainted = ScreenPaint(*stream);
    ExpectSameCalls(Joined(ScreenPaint(*copy)), Joined(streamPainted));
    // Beside the picture of the foreign class, which no copy has, all three paint alike.
    const int32_t pictures = d.Root.Count() - 1;
    // The last group of the root holds the pictures, and its last child is the foreign one. It is
    // deleted from all three drawings, because the original would otherwise paint one picture more
    // than the copies.
    for (TNLGraphicGroup* g : {static_cast<TNLGraphicGroup*>(&d.Root), static_cast<TNLGraphicGroup*>(stream),
                               static_cast<TNLGraphicGroup*>(copy)}) {
        auto* group = static_cast<TNLGraphicGroup*>(g->GetGraphic(pictures));
        group->Delete(group->Count() - 1, true);
    }
    // Taken after the deletion; it is the reference for the copies here and for the unchanged
    // original at the end.
    const QStringList painted = ScreenPaint(d.Root);
    ExpectSameCalls(Joined(ScreenPaint(*copy)), Joined(painted));
    ExpectSameCalls(Joined(ScreenPaint(*stream)), Joined(painted));

    // The data objects stay at their places of the group lists; a view's drawing has none,
    // as the stream leaves it.
    EXPECT_EQ(DataOf(*copy), DataOf(d.Root));
    // Makes sure the lists above hold real objects and did not agree merely by being null
    // throughout.
    EXPECT_EQ(DataOf(*copy).count(&d.Nozzle), 1);
    ASSERT_NE(ViewIn(*copy), nullptr);
    ASSERT_NE(ViewIn(*stream), nullptr);
    EXPECT_EQ(DataOf(*ViewIn(*copy)->Graphic()), DataOf(*ViewIn(*stream)->Graphic()));
    EXPECT_EQ(DataOf(*ViewIn(*copy)->Graphic()), (QList<TObject*>{nullptr, nullptr}));
    // The view in the original kept the data when it copied the drawing at construction; only
    // cloning and the stream leave it out.
    EXPECT_EQ(DataOf(*ViewIn(d.Root)->Graphic()), (QList<TObject*>{&d.Inside, &d.Inside}));

    // The copy is a drawing of its own: moving it leaves the original and its view alone.
    EXPECT_NE(ViewIn(*copy)->Graphic(), ViewIn(d.Root)->Graphic());
    // The view's drawing is moved separately, because a link to the original could survive there
    // even if the outer groups were properly copied.
    copy->Move(100, 0);
    ViewIn(*copy)->Graphic()->Move(0, 100);
    ExpectSameCalls(Joined(ScreenPaint(d.Root)), Joined(painted));
    // Shows that the moves had an effect on the paint; without it the check before would pass for
    // moves that do nothing.
    EXPECT_NE(Joined(ScreenPaint(*copy)), Joined(painted));
}

TEST(GraphicCopy, TheCopiedClassesStoreTheFieldsTheCopyKnows)
{
    // The group copy sets these fields itself: a stored field added to one of the classes
    // needs its line in the copy (and this table) as well.
    const std::pair<const TypeInfo*, size_t> stored[] = {
        {&TypeOf<TNLGraphicElement>(), 2},     {&TypeOf<TNLGraphicGroup>(), 10},
        {&TypeOf<TNLDeepSortingGraphicGroup>(), 10},
        {&TypeOf<TNLGraphic>(), 3},            {&TypeOf<TNLPolyline>(), 3},
        {&TypeOf<TNLPolygon>(), 3},            {&TypeOf<TNLCustomBarcode>(), 3},
        {&TypeOf<TNLCode39>(), 3},             {&TypeOf<TNLCodabar>(), 3},
        {&TypeOf<TNLTextGraphic>(), 13},       {&TypeOf<TNLLabel>(), 9},
        {&TypeOf<TNLMeasure>(), 13},           {&TypeOf<TNLArrow>(), 4},
        {&TypeOf<TNLGraphicView>(), 8},        {&TypeOf<TNLPenGraphic>(), 3},
        {&TypeOf<TNLLinePatternGraphic>(), 3}, {&TypeOf<TNLBrushGraphic>(), 3},
        {&TypeOf<TNLFontGraphic>(), 3},        {&TypeOf<TNLMeasureGraphic>(), 3},
        {&TypeOf<TNLArrowGraphic>(), 3},
    };
    // Only the number of stored fields is compared, not their names. Raising a number here is
    // right only once Clone sets the new field too.
    for (const auto& [type, count] : stored)
        EXPECT_EQ(type->StoredFields().size(), count) << type->Name().toStdString();
}

// ---------------------------------------------------------------- exports

/// A red square of 10 mm with its lower left corner at the origin.
void RedSquare(TNLGraphicGroup& g)
{
    // The lowest byte of a TColor is red. Pen and brush have the same colour, so a pixel on the
    // outline and one inside the square can be checked against the same value.
    g.AddBrush(TNLBrushRec::Create(TColor(0x0000FF), TBrushStyle::bsSolid));
    TNLPenRec pen;
    pen.Init();
    pen.Color = TColor(0x0000FF);
    g.AddPen(pen);
    g.AddPolygon({0.0, 0.0, 10.0, 0.0, 10.0, 10.0, 0.0, 10.0});
}

QImage Rendered(const QByteArray& svg, int width, int height)
{
    TMetafile metafile;
    metafile.LoadFromBytes(svg);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    metafile.Draw(painter, TRect{0, 0, width, height});
    return image;
}

TEST(TNLGraphicGroup, SaveAsEMFWritesThePictureWithItsBorder)
{
    TNLGraphicGroup g;
    RedSquare(g);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // 4 pixels a millimetre; the border counts at the resolution divided by the scale: 4 pixels
    // at 96 pixels per inch are 4 x 4 x 25.4 / 96 of it.
    const double b = 4 * 4 * 25.4 / 96;
    g.SaveAsEMF(&buffer, nullptr, 4, 96, TNLRect2d(b, b, b, b));
    const kp7test::EmfPicture emf = kp7test::ReadEmf(buffer.data());
    ASSERT_TRUE(emf.Valid()) << emf.Error.toStdString();
    // 10 mm at 4 pixels a millimetre are 40 pixels, and 40 + 2 x 4 = 48.
    EXPECT_EQ(emf.Window, QSize(48, 48)) << "40 pixels and a border of 4 on each side";
    // 48 pixels at 96 pixels per inch.
    EXPECT_NEAR(emf.FrameMM.width(), 12.7, 0.02);
    EXPECT_NEAR(emf.FrameMM.height(), 12.7, 0.02);
    const QImage image = emf.Render(48);
    // The square covers the pixels from about 4 to 44, so the middle has to be red, while 1 and 46
    // lie in the white border.
    EXPECT_EQ(image.pixel(24, 24), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(46, 46), qRgb(255, 255, 255));
    // With this variable set, the picture is also saved for viewing; the outcome of the test does
    // not depend on it.
    const QString dir = qEnvironmentVariable("KP7_EMF_DUMP_DIR");
    if (!dir.isEmpty())
        image.save(QDir(dir).filePath(u"redsquare.png"_s));

    TNLGraphicGroup empty;
    QBuffer none;
    none.open(QIODevice::WriteOnly);
    empty.SaveAsEMF(&none, nullptr, 4, 96, TNLRect2d(0, 0, 0, 0));
    const kp7test::EmfPicture nothing = kp7test::ReadEmf(none.data());
    EXPECT_TRUE(nothing.Valid()) << "an empty drawing gives an empty picture: " << nothing.Error.toStdString();
    EXPECT_TRUE(nothing.Texts.isEmpty());
}

/// Whether a pixel is ink: darker than the light colours of fills and backgrounds.
bool Ink(QRgb APixel) { return qGray(APixel) < 110; }

/// The rows and columns that hold ink (an invalid rectangle for none).
QRect InkBox(const QImage& AImage)
{
    // Starts as a null rectangle, which united() ignores, so the first ink pixel alone makes up
    // the first box. Without ink it stays invalid, and callers check that before they use the
    // edges.
    QRect box;
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x)
            if (Ink(AImage.pixel(x, y)))
                box = box.united(QRect(x, y, 1, 1));
    return box;
}

/// A square of 10 mm whose top edge carries labels, a text above its top left corner and a
/// label on its lower right corner: all of them reach beyond the square, its outer rectangle.
void LabelledSquare(TNLGraphicGroup& g)
{
    g.AddPolyline({0.0, 0.0, 10.0, 0.0, 10.0, 10.0, 0.0, 10.0, 0.0, 0.0});
    // Three labels with the same text, which is why the test looks for exactly three of them in
    // the EMF.
    for (double x : {0.0, 5.0, 10.0})
        g.Add(new TNLLabel(x, 10, u"DN50"_s));
    // Its left bottom corner is the anchor, so the text stands on the top edge and lies wholly
    // outside the square.
    g.AddText(0, 10, u"Kopf"_s, TNLAlign::aLeftBottom, 0);
    g.Add(new TNLLabel(10, 0, u"7"_s));
}

TEST(TNLGraphicGroup, ExportsTakeInLabelsTextsAndDimensionsBeyondTheOuterRectangle)
{
    TNLGraphicGroup g;
    LabelledSquare(g);
    // The outer rectangle leaves labels and texts out. An export sized by it alone would cut them
    // off.
    ASSERT_DOUBLE_EQ(g.OuterRect().GetHeight(), 10);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The border is zero, so any growth beyond 40 pixels comes from the labels and texts.
    g.SaveAsEMF(&buffer, nullptr, 4, 96, TNLRect2d(0, 0, 0, 0));
    const kp7test::EmfPicture emf = kp7test::ReadEmf(buffer.data());
    ASSERT_TRUE(emf.Valid()) << emf.Error.toStdString();
    EXPECT_EQ(emf.Texts.count(u"DN50"_s), 3);
    EXPECT_TRUE(emf.Texts.contains(u"Kopf"_s));
    // The picture grew beyond the 40 x 40 pixels of the square on every side something reaches.
    EXPECT_GT(emf.Window.width(), 40);
    EXPECT_GT(emf.Window.height(), 40);
    const QImage image = emf.Render(emf.Window.width());
    if (const QString dir = qEnvironmentVariable("KP7_EMF_DUMP_DIR"); !dir.isEmpty())
        image.save(QDir(dir).filePath(u"labelledsquare.png"_s));
    const QRect ink = InkBox(image);
    ASSERT_TRUE(ink.isValid());
    // Nothing is cut: no ink touches the picture's edges.
    EXPECT_GT(ink.left(), 0);
    EXPECT_GT(ink.top(), 0);
    EXPECT_LT(ink.right(), image.width() - 1);
    EXPECT_LT(ink.bottom(), image.height() - 1);

    // The clipboard's SVG and PNG are the same grown picture.
    TNLMemoryClipboard clipboard;
    SetClipboard(&clipboard);
    // Takes the clipboard out of the global place again, even when an ASSERT leaves the test
    // early. It is declared after the clipboard and so destroyed before it, which means the global
    // pointer never outlives its object.
    struct Restore {
        ~Restore() { SetClipboard(nullptr); }
    } restore;
    g.CopyEMFToClipboard(nullptr, 4, 96, TNLRect2d(0, 0, 0, 0));
    QImage png;
    ASSERT_TRUE(png.loadFromData(clipboard.Form(u"image/png"_s), "PNG"));
    QSvgRenderer svg(clipboard.Form(u"image/svg+xml"_s));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox().size(), png.size());
    QImage fromSvg(png.size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the SVG paints only where it has shapes; without the
    // fill, stray dark pixels could count as ink.
    fromSvg.fill(Qt::white);
    {
        // The painter lives only in this block, so it has finished with the image before the
        // pixels are read.
        QPainter painter(&fromSvg);
        svg.render(&painter);
    }
    // Both renderings are held to the same rules as the EMF. The last check asks for a height of
    // more than box.top() + 43, which a picture of just the 40 pixels of the square cannot have.
    for (const QImage* picture : {&png, &fromSvg}) {
        const QRect box = InkBox(*picture);
        ASSERT_TRUE(box.isValid());
        EXPECT_GT(box.top(), 0);
        EXPECT_GT(box.left(), 0);
        EXPECT_LT(box.right(), picture->width() - 1);
        EXPECT_LT(box.bottom(), picture->height() - 1);
        // The labels sit above the square's top edge, which is no longer the picture's.
        EXPECT_LT(box.top() + 3, picture->height() - 40);
    }
    const kp7test::EmfPicture copied = kp7test::ReadEmf(clipboard.Form(u"image/x-emf"_s));
    EXPECT_TRUE(copied.Valid()) << copied.Error.toStdString();
    // The same bytes are offered under two type names, for programs that ask for one or the other.
    EXPECT_EQ(clipboard.Form(u"image/emf"_s), clipboard.Form(u"image/x-emf"_s));
    EXPECT_EQ(copied.Window, png.size());
}

TEST(TNLGraphicGroup, CopyEMFToClipboardPutsTheMetafileTheSvgAndAPngRendering)
{
    TNLMemoryClipboard clipboard;
    SetClipboard(&clipboard);
    struct Restore {
        ~Restore() { SetClipboard(nullptr); }
    } restore;
    TNLGraphicGroup g;
    RedSquare(g);
    g.CopyEMFToClipboard(nullptr, 4, 96, TNLRect2d(0, 0, 0, 0));
    EXPECT_TRUE(kp7test::ReadEmf(clipboard.Form(u"image/x-emf"_s)).Valid());
    EXPECT_TRUE(clipboard.Form(u"image/svg+xml"_s).contains("<svg"));
    QImage png;
    ASSERT_TRUE(png.loadFromData(clipboard.Form(u"image/png"_s), "PNG"));
    // The square's outline on its right and bottom edges is drawn on the pixel beyond them.
    EXPECT_EQ(png.size(), QSize(41, 41));
    // The middle of the fill; the pixel (40, 40) below is the outline in the last row and column,
    // beyond the 40 pixels of the square.
    EXPECT_EQ(png.pixel(20, 20), qRgb(255, 0, 0));
    EXPECT_EQ(png.pixel(40, 40), qRgb(255, 0, 0));
    clipboard.SetText(u"x"_s);
    EXPECT_TRUE(clipboard.Form(u"image/png"_s).isEmpty()) << "a new content replaces the forms";
}

TEST(TNLQtClipboard, DataFormsGoThroughTheDesktopClipboard)
{
    TNLQtClipboard clipboard;
    // This test writes to the real clipboard of the desktop, so the text found there is kept and
    // put back at the end. Content other than text is not restored.
    const QString before = clipboard.Text();
    clipboard.SetForms({{u"image/svg+xml"_s, "<svg/>"}, {u"image/png"_s, "png"}});
    EXPECT_EQ(clipboard.Form(u"image/svg+xml"_s), QByteArray("<svg/>"));
    EXPECT_EQ(clipboard.Form(u"image/png"_s), QByteArray("png"));
    EXPECT_TRUE(clipboard.Form(u"text/html"_s).isEmpty());
    // Serves two ends: it puts the old text back, and it shows that setting a text removes the
    // forms set before.
    clipboard.SetText(before);
    EXPECT_TRUE(clipboard.Form(u"image/png"_s).isEmpty());
}

TEST(GraphicTreeDxf, AGroupOfEveryElementSavesAsADrawing)
{
    TNLGraphicGroup root;
    RedSquare(root);
    root.AddPolyline(CirclePoints(30, 30, 10));
    root.AddText(TNLPoint2d(5, 40), u"Verteiler"_s, TNLAlign::aLeftBottom, 0);
    root.Add(new TNLLabel(20, 20, u"L"_s));
    root.AddMeasure(0, 0, 10, 0, 1);
    root.AddArrow(0, 0, 20, 20);
    root.Add(new TNLCode39(40, 0, 5, 0.5, u"*K*"_s));
    TNLGraphicGroup* block = root.AddGroup();
    block->SetAsBlock(true);
    block->AddPolygon({50.0, 50.0, 60.0, 50.0, 55.0, 58.0});
    TNLGraphicGroup inner;
    inner.AddPolyline({0.0, 0.0, 1.0, 1.0});
    // The view copies the inner group, so the local variable only has to live until this call is
    // done.
    root.Add(new TNLGraphicView(70, 10, 10, 10, TNLAlign::aCenter, 0, &inner));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    root.SaveAsDXF(&buffer, u"0"_s, nullptr, TNLRect2d(1, 1, 1, 1));
    const QByteArray dxf = buffer.data();
    EXPECT_TRUE(dxf.contains("LWPOLYLINE") || dxf.contains("POLYLINE") || dxf.contains("LINE"));
    // Trimmed first, because a line break may follow the end mark. The mark shows that the writer
    // got through the whole tree.
    EXPECT_TRUE(dxf.trimmed().endsWith("EOF"));
    // With this variable set the drawing is also written to a file to be opened in a CAD program,
    // and the test then fails if the file cannot be created.
    const QString dir = qEnvironmentVariable("KP7_DXF_DUMP_DIR");
    if (!dir.isEmpty()) {
        QFile file(QDir(dir).filePath(u"graphictree.dxf"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(dxf);
    }
}

} // namespace

} // namespace tnlgraphicelementstest
