/*
 * Checks the exact drawing calls that a painter makes for dimensions and arrows. A painter
 * subclass fixes the scales, so that expected coordinates can be worked out by hand, and its base
 * records the calls as lines of text. The tests call Measure, PaintMeasure or PaintArrow and
 * compare either the whole list, where the order of styles and shapes matters, or just the calls
 * with one prefix. The list keeps growing over the life of a painter, so most cases start with a
 * new one. Later tests check that pen and brush come back after normal drawing, unusable points
 * and exceptions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "nlib/graphics/RecordingPainter.h"
#include "nlib/util/Exception.h"

using namespace nlib;
using namespace Qt::StringLiterals;
using kp7test::RecordingPainter;

namespace {

/// One world unit is one millimetre, ten device units.
class MeasurePainter : public RecordingPainter {
public:
    MeasurePainter()
    {
        SetResolution(254);
        TNLMatrix33 world;
        world.SetIdentity();
        world.Scale(10, 10);
        SetWorldMatrix(world);
        // In device units a head is 35 long and reaches 5 to either side of its shaft.
        SetArrowRec(TNLArrowRec::Create(3.5, 1, TNLScaleUnit::suMillimeter));
        // Drops whatever the setup recorded, so that a test sees just what its own call draws.
        Calls.clear();
    }
    // Leaves extra distance and space at 0 and the strings around the label empty. With an empty
    // text the label is the measured length in world units, such as 100 for points 100 apart.
    void Measure(TNLMeasureKind kind, TNLPoint2d a, TNLPoint2d b, int level = 1, const QString& text = QString())
    {
        PaintMeasure(kind, a, b, level, 0, TNLScaleUnit::suMillimeter, 0, TNLScaleUnit::suMillimeter, QString(), text,
                     QString());
    }
    // Keeps the drawing order, so the index in the result has a meaning: for a linear dimension,
    // polylines 0 and 1 are the extension lines and 2 is the dimension line.
    QStringList Drawn(const QString& prefix) const
    {
        QStringList found;
        for (const QString& call : Calls)
            if (call.startsWith(prefix))
                found.append(call);
        return found;
    }
};

// A new painter's own pen reads the same, so at the end of an expected list this stands for the
// pen being restored.
const QString cThinPen = u"Pen 000000 pmCopy psSolid 0 suMillimeter"_s;
const QString cClearPen = u"Pen 000000 pmCopy psClear 0 suMillimeter"_s;

TEST(PaintMeasure, AHorizontalDimensionStandsAboveTheHigherPoint)
{
    MeasurePainter p;
    p.Measure(TNLMeasureKind::Horizontal, {0, 0}, {100, 20});
    EXPECT_EQ(p.Calls, (QStringList{
                           cThinPen,
                           u"Polyline 0,200 0,320"_s,
                           u"Polyline 1000,200 1000,320"_s,
                           u"Polyline 0,300 1000,300"_s,
                           cClearPen,
                           u"Brush 000000 bsSolid"_s,
                           u"Polygon 0,300 35,305 35,295"_s,
                           u"Polygon 1000,300 965,305 965,295"_s,
                           u"Brush 000000 bsClear"_s,
                           u"Text 500,300 0 0 0 0 0 suMillimeter aCenterBottom aCenterBottom 0 \"100\""_s,
                           cThinPen,
                           u"Brush FFFFFF bsSolid"_s,
                       }));
}

// In these cases the base line takes its coordinate from the second point, and the dimension
// stands to the left of the direction from the first point to the second, with Y counted upwards.
TEST(PaintMeasure, TheBaseLineAndSideFollowTheOrderOfThePoints)
{
    MeasurePainter swapped;
    swapped.Measure(TNLMeasureKind::Horizontal, {100, 20}, {0, 0});
    EXPECT_EQ(swapped.Drawn(u"Polyline"_s),
              (QStringList{u"Polyline 1000,0 1000,-120"_s, u"Polyline 0,0 0,-120"_s, u"Polyline 1000,-100 0,-100"_s}));
    // The direction of 180 is turned by another 180, and the sum is passed on as 360 rather than
    // reduced to 0.
    EXPECT_EQ(swapped.Drawn(u"Text"_s),
              QStringList{u"Text 500,-100 0 0 0 0 0 suMillimeter aCenterBottom aCenterBottom 360 \"100\""_s});

    MeasurePainter vertical;
    // The direction is 90, so left means smaller X: from the base at 200 the dimension line moves
    // to 100.
    vertical.Measure(TNLMeasureKind::Vertical, {0, 0}, {20, 100});
    EXPECT_EQ(vertical.Drawn(u"Polyline"_s),
              (QStringList{u"Polyline 200,0 80,0"_s, u"Polyline 200,1000 80,1000"_s, u"Polyline 100,0 100,1000"_s}));
    EXPECT_EQ(vertical.Drawn(u"Text"_s),
              QStringList{u"Text 100,500 0 0 0 0 0 suMillimeter aCenterBottom aCenterBottom 90 \"100\""_s});

    MeasurePainter level3;
    level3.Measure(TNLMeasureKind::Horizontal, {0, 0}, {100, 20}, 3);
    EXPECT_EQ(level3.Drawn(u"Polyline"_s).value(2), u"Polyline 0,440 1000,440"_s) << "10 + 2 x 7 mm";

    // Space and extra distance move the dimension line out; the space also its extension lines.
    MeasurePainter spaced;
    // The 20 device units are the extra distance and the 3 mm are the space. The extension lines
    // start at 30, the dimension line stands at 100 + 20 + 30 = 150, and the extension lines end
    // at 170.
    spaced.PaintMeasure(TNLMeasureKind::Direct, {0, 0}, {100, 0}, 1, 20, TNLScaleUnit::suDevice, 3,
                        TNLScaleUnit::suMillimeter, QString(), QString(), QString());
    EXPECT_EQ(spaced.Drawn(u"Polyline"_s),
              (QStringList{u"Polyline 0,30 0,170"_s, u"Polyline 1000,30 1000,170"_s, u"Polyline 0,150 1000,150"_s}));
}

TEST(PaintMeasure, RadiusAndDiameterDrawNoExtensionLinesAndPrefixTheirText)
{
    MeasurePainter radius;
    radius.Measure(TNLMeasureKind::Radius, {0, 0}, {30, 40});
    EXPECT_EQ(radius.Drawn(u"Polyline"_s), QStringList{u"Polyline 0,0 300,400"_s});
    // The direction is (0.6, 0.8), so the middle of the head's base lies 35 back at 279,372 and
    // its corners 5 to either side of that.
    EXPECT_EQ(radius.Drawn(u"Polygon"_s), QStringList{u"Polygon 300,400 275,375 283,369"_s});
    ASSERT_EQ(radius.Drawn(u"Text"_s).size(), 1);
    EXPECT_TRUE(radius.Drawn(u"Text"_s)[0].endsWith(u" \"R 50\""_s)) << radius.Drawn(u"Text"_s)[0].toStdString();

    MeasurePainter diameter;
    // The strings are the part before the label, the label that replaces the measured 50, and the
    // part after it.
    diameter.PaintMeasure(TNLMeasureKind::Diameter, {0, 0}, {30, 40}, 1, 0, TNLScaleUnit::suMillimeter, 0,
                          TNLScaleUnit::suMillimeter, u"["_s, u"DN 50"_s, u"]"_s);
    EXPECT_EQ(diameter.Drawn(u"Polyline"_s).size(), 1);
    EXPECT_EQ(diameter.Drawn(u"Polygon"_s).size(), 2);
    EXPECT_TRUE(diameter.Drawn(u"Text"_s).value(0).endsWith(u" \"\u00D8 [DN 50]\""_s));
}

// Counts fields from the front, because the text comes last and may hold spaces itself. A call
// that is too short gives 0.
double TextAngle(const QString& call)
{
    // "Text x,y ox oy h mw mh unit align alignAlt angle "text""
    return call.split(u' ').value(10).toDouble();
}

TEST(PaintMeasure, TheTextNeverStandsOnItsHead)
{
    // The text is turned at 150 but not yet at 120, and still at 270 but no longer at 300. Turned
    // angles are the direction plus 180, so 270 gives 450.
    const struct { double direction; double angle; } cases[] = {
        {0, 0}, {90, 90}, {120, 120}, {150, 330}, {180, 360}, {270, 450}, {300, 300}, {330, 330},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.direction);
        MeasurePainter p;
        const double rad = c.direction * M_PI / 180;
        p.Measure(TNLMeasureKind::Direct, {0, 0}, {100 * std::cos(rad), 100 * std::sin(rad)});
        ASSERT_EQ(p.Drawn(u"Text"_s).size(), 1);
        // The direction comes from TNLAngle, whose quarter and full turns are single-precision.
        EXPECT_NEAR(TextAngle(p.Drawn(u"Text"_s)[0]), c.angle, 1e-4);
    }
}

TEST(PaintMeasure, AscendingAndDescendingDrawADotAndWriteAlongTheExtensionLine)
{
    MeasurePainter asc;
    asc.Measure(TNLMeasureKind::Ascending, {0, 0}, {100, 0});
    const QStringList polygons = asc.Drawn(u"Polygon"_s);
    ASSERT_EQ(polygons.size(), 2);
    EXPECT_EQ(polygons[0].split(u' ').size(), 14) << "a circle of 13 points";
    // The dot's centre is 0,100, where the dimension line meets the first extension line; its
    // radius of 5 puts the first point at 5,100.
    EXPECT_TRUE(polygons[0].startsWith(u"Polygon 5,100 "_s)) << "a dot of 1 mm on E1";
    EXPECT_EQ(polygons[1], u"Polygon 1000,100 965,105 965,95"_s);
    // The label starts at the outer end of the second extension line, 20 beyond the dimension
    // line.
    EXPECT_EQ(asc.Drawn(u"Text"_s), QStringList{u"Text 1000,120 0 0 0 0 0 suMillimeter aLeftCenter aLeftCenter 90 \"100\""_s});
    EXPECT_EQ(asc.Drawn(u"Polyline"_s).size(), 3);

    MeasurePainter desc;
    // With the points running from right to left the dimension lies below them. The head is now on
    // the first point and the dot on the second; the label stays with the head.
    desc.Measure(TNLMeasureKind::Descending, {100, 0}, {0, 0});
    const QStringList descPolygons = desc.Drawn(u"Polygon"_s);
    ASSERT_EQ(descPolygons.size(), 2);
    EXPECT_EQ(descPolygons[0], u"Polygon 1000,-100 965,-105 965,-95"_s);
    EXPECT_TRUE(descPolygons[1].startsWith(u"Polygon 5,-100 "_s));
    EXPECT_EQ(desc.Drawn(u"Text"_s),
              QStringList{u"Text 1000,-120 0 0 0 0 0 suMillimeter aRightCenter aRightCenter 450 \"100\""_s})
        << "a direction of 270 is turned by 180";
}

TEST(PaintArrow, TheTipLiesOnItsPointAndTheShaftStopsAtTheHead)
{
    MeasurePainter p;
    p.PaintArrow({0, 0}, {100, 0});
    // The shaft comes first, in the caller's pen, and ends at 1000 - 35 = 965, so that a wide line
    // cannot stick out beside the tip.
    EXPECT_EQ(p.Calls, (QStringList{
                           u"Polyline 0,0 965,0"_s,
                           cThinPen,
                           cClearPen,
                           u"Brush 000000 bsSolid"_s,
                           u"Polygon 1000,0 965,5 965,-5"_s,
                           u"Brush 000000 bsClear"_s,
                           cThinPen,
                           u"Brush FFFFFF bsSolid"_s,
                       }));
}

TEST(PaintMeasure, PointsThatCannotBeMeasuredDrawNothing)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // Finite itself, but the world scale of 10 takes it past the range of a double.
    constexpr double big = std::numeric_limits<double>::max();
    // Pen and brush are set again even when nothing was drawn.
    const QStringList restoreOnly{cThinPen, u"Brush FFFFFF bsSolid"_s};
    const TNLPoint2d bad[] = {{inf, 0}, {0, -inf}, {nan, 0}, {0, big}, {-big, 0}};
    for (const TNLPoint2d& b : bad) {
        SCOPED_TRACE(b.X);
        MeasurePainter m;
        m.Measure(TNLMeasureKind::Direct, {0, 0}, b);
        EXPECT_EQ(m.Calls, restoreOnly);
        MeasurePainter a;
        a.PaintArrow(b, {1, 1});
        EXPECT_EQ(a.Calls, restoreOnly);
    }
    MeasurePainter same;
    same.Measure(TNLMeasureKind::Direct, {5, 5}, {5, 5});
    same.Measure(TNLMeasureKind::Horizontal, {5, 0}, {5, 9}); // one X: the base points coincide
    same.PaintArrow({5, 5}, {5, 5});
    EXPECT_EQ(same.Calls, restoreOnly + restoreOnly + restoreOnly);
}

/// Draws like the recording painter but fails on the text.
class FailingTextPainter : public MeasurePainter {
public:
    // Fails late: lines and heads have already changed pen and brush by the time the label is
    // drawn.
    void PaintText(const TNLPoint2d&, double, double, double, double, double, TNLScaleUnit, TNLAlign, TNLAlign,
                   double, const QString&) override
    {
        throw Exception(u"device failure"_s);
    }
};

TEST(PaintMeasure, PenAndBrushAreTheSameAfterwardsOnEveryWayOut)
{
    // Pen and brush both differ from a new painter's, so going back to the defaults would not
    // pass.
    const TNLPenRec pen = TNLPenRec::Create(RGBToColor(0xFF0000), TPenMode::pmCopy, TPenStyle::psDash, 0.5,
                                            TNLScaleUnit::suMillimeter, u"Linien"_s);
    const TNLBrushRec brush = TNLBrushRec::Create(RGBToColor(0x00FF00), TBrushStyle::bsCross, u"ISO"_s);
    // Walks the kinds by number, so one added after Descending would not be reached.
    for (int kind = 0; kind <= int(TNLMeasureKind::Descending); ++kind) {
        SCOPED_TRACE(kind);
        MeasurePainter p;
        p.SetPenRec(pen);
        p.SetBrushRec(brush);
        p.Measure(TNLMeasureKind(kind), {0, 0}, {40, 30});
        EXPECT_EQ(p.PenRec(), pen);
        EXPECT_EQ(p.BrushRec(), brush);
        // The heads' brush takes its colour from the pen but keeps the name ISO from the caller's
        // brush.
        EXPECT_TRUE(p.Drawn(u"Brush FF0000 bsSolid ISO"_s).size() == 1) << "heads in the pen's colour";
    }
    MeasurePainter arrow;
    arrow.SetPenRec(pen);
    arrow.SetBrushRec(brush);
    arrow.PaintArrow({0, 0}, {40, 30});
    EXPECT_EQ(arrow.PenRec(), pen);
    EXPECT_EQ(arrow.BrushRec(), brush);

    // A failing primitive or text format: the pen and brush are set again before it travels on.
    FailingTextPainter failing;
    failing.SetPenRec(pen);
    failing.SetBrushRec(brush);
    EXPECT_THROW(failing.Measure(TNLMeasureKind::Direct, {0, 0}, {40, 30}), Exception);
    EXPECT_EQ(failing.PenRec(), pen);
    EXPECT_EQ(failing.BrushRec(), brush);

    MeasurePainter badFormat;
    TNLMeasureRec rec;
    rec.Init();
    // The format asks for an integer while the measured length is floating-point, which raises the
    // conversion error.
    rec.TextFormat = u"%d"_s;
    badFormat.SetMeasureRec(rec);
    badFormat.SetPenRec(pen);
    EXPECT_THROW(badFormat.Measure(TNLMeasureKind::Direct, {0, 0}, {40, 30}), EConvertError);
    EXPECT_EQ(badFormat.PenRec(), pen);
    EXPECT_EQ(badFormat.Calls.last(), u"Brush FFFFFF bsSolid"_s);
}

TEST(PaintMeasure, TheLinesTakeTheCurrentLinePattern)
{
    MeasurePainter p;
    p.SetLinePatternRec(TNLLinePatternRec::Create({2, 1}, 1, TNLScaleUnit::suMillimeter));
    p.Measure(TNLMeasureKind::Direct, {0, 0}, {6, 0});
    // A dash of 20 and a gap of 10 repeat after 30 device units, so 120 holds four dashes and the
    // dimension line of 60 holds two. The extension lines come first, which is why the dimension
    // line starts at index 8.
    EXPECT_EQ(p.Drawn(u"Polyline"_s).size(), 10) << "four pieces on each extension line of 12 mm";
    EXPECT_EQ(p.Drawn(u"Polyline"_s).mid(8),
              (QStringList{u"Polyline 0,100 20,100"_s, u"Polyline 30,100 50,100"_s}));
    EXPECT_TRUE(p.Drawn(u"Text"_s).value(0).endsWith(u" \"6\""_s));
}

} // namespace
