/*
 * Checks the geometry of the graphic elements and what they send to a painter. Point lists, arcs,
 * saddles and trimmed outlines are compared as rounded text, or by direction and distance with a
 * tolerance. Text, labels and pens are painted onto a recording painter, whose noted calls are
 * compared in device units. Taking the calls also empties the record, so one painter can serve
 * several checks in a row.
 */
#include <gtest/gtest.h>

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/RecordingPainter.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/graphics/TNLPenGraphic.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "nlib/math/NLib5Math.h"

#include <cmath>

using namespace nlib;
using namespace Qt::StringLiterals;
using kp7test::RecordingPainter;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tnlgraphictest {

namespace {

/// "x,y" of each point, to 4 decimals.
QString PointsText(const TNLPoint2dArray& points)
{
    // Rounding hides the noise of sines and cosines, so a turned point can be compared as plain
    // text: 0.00000001 counts as 0 here.
    QStringList parts;
    for (const TNLPoint2d& p : points)
        parts.append(u"%1,%2"_s.arg(kp7test::NumberText(std::round(p.X * 1e4) / 1e4),
                                   kp7test::NumberText(std::round(p.Y * 1e4) / 1e4)));
    return parts.join(u' ');
}

double AngleOf(const TNLPoint2d& p, double cx = 0, double cy = 0) { return VectorAngleDeg(p.X - cx, p.Y - cy); }

TEST(TNLGraphic, PointListsAreBuiltFromPointsCoordinatesAndRectangles)
{
    EXPECT_EQ(PointsText(TNLGraphic({1.0, 2.0, 3.0}).PointList()), u"1,2"_s) << "an odd last value is ignored";

    TNLGraphic g;
    EXPECT_EQ(g.FirstPoint(), UnsetPoint2d());
    EXPECT_TRUE(g.OuterRect().IsInvalid());
    g.AddRectangle(0, 0, 10, 5);
    EXPECT_EQ(PointsText(g.PointList()), u"0,0 10,0 10,5 0,5 0,0"_s);
    EXPECT_DOUBLE_EQ(g.Perimeter(), 30);
    g.Clear();
    g.Add({TNLPoint2d(1, 1), TNLPoint2d(2, 2)});
    // The element is given its own points: 1,1 2,2 becomes 1,1 2,2 2,2 1,1. Inserting 0,0 in front
    // and deleting index 1 then removes the first 1,1.
    g.AddReverse(g.PointList());
    g.Insert(0, TNLPoint2d(0, 0));
    g.Delete(1);
    EXPECT_EQ(PointsText(g.PointList()), u"0,0 2,2 2,2 1,1"_s);
    // Y grows upwards in the world, so Top is the larger value: the points span 0 to 2, giving Top
    // 2 and Bottom 0.
    const TNLRect2d r = g.OuterRect();
    EXPECT_EQ((std::vector<double>{r.Left, r.Top, r.Right, r.Bottom}), (std::vector<double>{0, 2, 2, 0}));

    // A copy is made: the list given stays as it was when the element changes.
    TNLPoint2dArray source{TNLPoint2d(1, 0)};
    TNLPolyline line(source);
    line.Move(1, 1);
    EXPECT_EQ(PointsText(source), u"1,0"_s);
    EXPECT_EQ(PointsText(line.PointList()), u"2,1"_s);
    // A positive angle turns counterclockwise with y upwards: 2,1 about the origin becomes -1,2.
    line.RotateDeg(0, 0, 90);
    EXPECT_EQ(PointsText(line.PointList()), u"-1,2"_s);
    line.Scale(2, 3);
    EXPECT_EQ(PointsText(line.PointList()), u"-2,6"_s);
}

TEST(ArcPoints, StepsOfTwoDegreesWithTheEndPointAtTheTargetAngle)
{
    // Point i lies at 2 * i degrees up to index 178 at 356. The last point then goes to 360
    // instead of 358, which closes the circle on its first point.
    const TNLPoint2dArray circle = CirclePoints(10, 20, 5);
    ASSERT_EQ(circle.Length(), 180);
    EXPECT_EQ(PointsText({circle[0], circle[179]}), u"15,20 15,20"_s);
    EXPECT_NEAR(AngleOf(circle[178], 10, 20), 356, 1e-9);

    struct Case {
        double radius, from, to;
        int count;
        double second; // the direction of the second point
    };
    // The sign of the radius picks the way round, while the distance stays 5. From 350 to 10 is 20
    // degrees counterclockwise, so 10 points; with -5 it is 340 degrees the other way, so 170. The
    // span of 2.9 degrees keeps just its two ends, and -10 to 370 is first brought into one turn,
    // giving 20 degrees and not 380.
    for (const Case& c : {Case{5, 350, 10, 10, 352}, Case{-5, 350, 10, 170, 348}, Case{5, 10, 12.9, 2, 12.9},
                          Case{5, -10, 370, 10, 352}}) {
        SCOPED_TRACE(c.from);
        const TNLPoint2dArray arc = ArcPoints(0, 0, c.radius, c.from, c.to);
        ASSERT_EQ(arc.Length(), c.count);
        EXPECT_NEAR(AngleOf(arc[1]), c.second, 1e-9);
        // A direction of 360 is measured as 0, so the target is mapped the same way before
        // comparing.
        EXPECT_NEAR(AngleOf(arc[c.count - 1]), Into360(c.to) == 360 ? 0 : Into360(c.to), 1e-9);
        EXPECT_NEAR(arc[0].Distance(0, 0), 5, 1e-12);
    }
    EXPECT_EQ(PointsText(ArcPoints(3, 4, 0, 0, 90)), u"3,4"_s);

    // By points: the ends are the given points exactly.
    TNLGraphic g;
    // Centre, radius, then the start and end points: a quarter turn of 90 degrees in steps of two
    // gives 45 points.
    g.AddCircle(0, 0, 10, 10.0, 0.0, 0.0, 10.0);
    ASSERT_EQ(g.Count(), 45);
    EXPECT_EQ(g.FirstPoint(), TNLPoint2d(10, 0));
    EXPECT_EQ(g.LastPoint(), TNLPoint2d(0, 10));
}

TEST(SaddlePoints, RunFromOneSideThroughTheLowestPointToTheOther)
{
    // The depth follows from both radii: 50 - sqrt(50² - 30²) = 10, reached at the middle index
    // 30. The flag decides which side comes first.
    const TNLPoint2dArray s = SaddlePoints(0, 0, 50, 30, true);
    ASSERT_EQ(s.Length(), 61);
    EXPECT_EQ(PointsText({s[0], s[30], s[60]}), u"30,0 0,-10 -30,0"_s);
    EXPECT_EQ(PointsText({SaddlePoints(0, 0, 50, 30, false)[0]}), u"-30,0"_s);
    EXPECT_EQ(SaddlePoints(0, 0, 20, 30, true).Length(), 1) << "a branch wider than the main";
    // An excess of 1e-8 is still taken as equal radii, so the depth is the full radius of 30 and
    // the curve is not refused as too wide.
    EXPECT_EQ(PointsText({SaddlePoints(0, 0, 30, 30 + 1e-8, true)[30]}), u"0,-30"_s) << "the same radius";
}

TEST(ArcPointsBySagitta, TheArcRisesHOverTheChordInEveryDirection)
{
    struct Case {
        double x1, y1, x2, y2;
        double apexX, apexY; // the point of the arc farthest from the chord
    };
    // Right of the way from the first point to the second.
    for (const Case& c : {Case{0, 10, 0, -10, -2, 0}, Case{0, -10, 0, 10, 2, 0}, Case{-10, 0, 10, 0, 0, -2},
                          Case{10, 0, -10, 0, 0, 2}}) {
        SCOPED_TRACE(u"%1,%2 -> %3,%4"_s.arg(c.x1).arg(c.y1).arg(c.x2).arg(c.y2).toStdString());
        // A chord of 20 and a height of 2 give a radius of (10² + 2²) / (2 * 2) = 26 and an arc of
        // about 45 degrees. The complement would span about 315 degrees, which the limit on the
        // point count below tells apart.
        const TNLPoint2dArray arc = ArcPointsBySagitta(c.x1, c.y1, c.x2, c.y2, 2);
        ASSERT_GE(arc.Length(), 2);
        EXPECT_NEAR(arc[0].Distance(c.x1, c.y1), 0, 1e-9);
        EXPECT_NEAR(arc[arc.Length() - 1].Distance(c.x2, c.y2), 0, 1e-9);
        // Every point on the apex's side of the chord, the farthest at the height H.
        const double mx = (c.x1 + c.x2) / 2, my = (c.y1 + c.y2) / 2;
        double lowest = 1e9, highest = -1e9;
        for (const TNLPoint2d& p : arc) {
            // The height over the chord is the projection onto the direction of the apex. The apex
            // lies 2 from the chord's middle, so dividing by 2 makes that vector a unit one.
            const double h = ((p.X - mx) * (c.apexX - mx) + (p.Y - my) * (c.apexY - my)) / 2;
            lowest = std::min(lowest, h);
            highest = std::max(highest, h);
        }
        EXPECT_GT(lowest, -1e-9);
        // The points need not hit the apex itself. Half a step of two degrees at radius 26 misses
        // it by about 0.004, which the tolerance covers.
        EXPECT_NEAR(highest, 2, 0.01);
        EXPECT_LT(arc.Length(), 40) << "the short arc, not its complement";
    }
    // Without a positive height or with both ends in one place there is no arc, and the list is
    // empty.
    EXPECT_EQ(ArcPointsBySagitta(0, 0, 10, 0, 0).Length(), 0);
    EXPECT_EQ(ArcPointsBySagitta(0, 0, 10, 0, -1).Length(), 0);
    EXPECT_EQ(ArcPointsBySagitta(3, 3, 3, 3, 1).Length(), 0);
}

TEST(TrimPoints, CutsAwayWhatLiesRightOfTheLine)
{
    // The trim line runs up the y axis: x > 0 lies right.
    const TNLPoint2d a(0, 0), b(0, 1);
    struct Case {
        std::vector<TNLPoint2d> points;
        bool closed;
        QString expected;
    };
    // In the closed triangle that starts at 2,0, the closing segment from -2,2 back to 2,0 meets
    // the y axis at 0,1. This crossing replaces the first point, which lies right of the line.
    const std::vector<Case> cases = {
        // Crossing twice: both crossings and the points on the left stay.
        {{{-2, 0}, {2, 0}, {2, 2}, {-2, 2}}, false, u"-2,0 0,0 0,2 -2,2"_s},
        {{{1, 0}, {2, 0}, {2, 3}}, true, u""_s},
        // A point on the line (within 1e-7) stays.
        {{{-1, 0}, {0.00000001, 5}, {-1, 6}}, false, u"-1,0 0,5 -1,6"_s},
        // Closed: the closing segment's crossing goes in front when the first point lies right.
        {{{2, 0}, {-2, 0}, {-2, 2}}, true, u"0,1 0,0 -2,0 -2,2"_s},
        {{{-2, 0}, {2, 0}, {2, 2}, {-2, 2}}, true, u"-2,0 0,0 0,2 -2,2"_s},
        // Duplicates within 0.001 are dropped.
        {{{-1, 0}, {-1.0005, 0.0005}, {-1, 1}}, false, u"-1,0 -1,1"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        TNLPoint2dArray out;
        for (const TNLPoint2d& p : TrimPoints(c.points, a, b, c.closed))
            out.Add(p);
        EXPECT_EQ(PointsText(out), c.expected);
    }
    TNLPolygon polygon({TNLPoint2d(1, 0), TNLPoint2d(2, 0), TNLPoint2d(2, 3)});
    polygon.Trim(0, 0, 0, 1);
    EXPECT_EQ(polygon.Count(), 0);
    TNLGraphic plain({TNLPoint2d(1, 0)});
    plain.Trim(a, b);
    EXPECT_EQ(plain.Count(), 1) << "a plain point list is not trimmed";
}

/// A painter at ten device units per millimetre, one world unit a millimetre.
class TenPainter : public RecordingPainter {
public:
    TenPainter()
    {
        // 254 dots per inch are 10 per millimetre, in step with the world scale below.
        SetResolution(254);
        TNLMatrix33 world;
        world.SetIdentity();
        world.Scale(10, 10);
        SetWorldMatrix(world);
        RecordSetters = false;
    }
};

TEST(TNLTextGraphic, AnchorAloneCountsAndTheAngleStaysWithinAFullTurn)
{
    TNLGraphicGroup g;
    TNLTextGraphic* t = g.AddText(TNLPoint2d(1, 2), u"A"_s, TNLAlign::aCenter, 350);
    EXPECT_EQ(t->AlignAlt(), TNLAlign::aCenter);
    // The turn is about the origin and moves the anchor as well as the angle: 350 + 20 is kept as
    // 10, and 1,2 goes to the place that the check after the scaling works out. Setting the angle,
    // in contrast, leaves the anchor alone.
    t->RotateDeg(20);
    EXPECT_NEAR(t->AngleDeg(), 10, 1e-9);
    t->SetAngleDeg(0);
    t->SetTextHeight(3);
    t->Scale(2, 2);
    EXPECT_NEAR(t->Point().X, 2 * (std::cos(20 * cDegToRad) - 2 * std::sin(20 * cDegToRad)), 1e-9);
    EXPECT_EQ(t->TextHeight(), 3) << "the height is not scaled";
    TNLMatrix33 m;
    m.SetIdentity();
    m.RotateDeg(-30);
    t->Transform(m);
    EXPECT_NEAR(t->AngleDeg(), 330, 1e-4); // the matrix gives its turn in single precision
    const TNLRect2d r = t->OuterRect();
    EXPECT_EQ(r.Left, r.Right);
    EXPECT_EQ(r.Top, r.Bottom);

    // SetAlign moves AlignAlt along only while the two agree.
    t->SetAlignAlt(TNLAlign::aLeftTop);
    t->SetAlign(TNLAlign::aRightBottom);
    EXPECT_EQ(t->AlignAlt(), TNLAlign::aLeftTop);

    TNLTextGraphic* boxed = g.AddText(TNLRect2d(0, 20, 40, 10), u"B"_s, TNLAlign::aCenter);
    // The rectangle's sides come as left, top, right, bottom, so its centre is 20,15, and its size
    // becomes the limits of the text.
    EXPECT_EQ(boxed->Point(), TNLPoint2d(20, 15));
    EXPECT_EQ(boxed->MaxWidth(), 40);
    EXPECT_EQ(boxed->MaxHeight(), 10);
    // An alignment that cannot be placed in the rectangle gives null and adds nothing, so the
    // count stays at 2.
    EXPECT_EQ(g.AddText(TNLRect2d(0, 20, 40, 10), u"C"_s, TNLAlign(9)), nullptr);
    EXPECT_EQ(g.Count(), 2);

    TenPainter p;
    // Only the anchor passes through the world matrix: 5,6 becomes 50,60, while 2.5, 30 and 4
    // arrive unchanged with their unit.
    g.AddText(5, 6, u"D"_s, TNLAlign::aLeftBottom, TNLAlign::aCenter, TNLScaleUnit::suMillimeter, 2.5, 30, 4)->Paint(&p);
    EXPECT_EQ(p.Take(), QStringList{u"Text 50,60 0 0 2.5 30 4 suMillimeter aLeftBottom aCenter 0 \"D\""_s});
}

TEST(TNLLabel, StandsAtItsDistanceInItsDirectionWithAnOptionalLeader)
{
    TenPainter p;
    TNLLabel at(1, 2, u"L"_s);
    at.SetShowLine(true);
    at.Paint(&p);
    // At distance 0 the leader is still drawn, with both ends on the anchor, and it comes before
    // the label.
    EXPECT_EQ(p.Take(), (QStringList{u"Polyline 10,20 10,20"_s, u"Label 10,20 \"L\" border"_s}));

    TNLLabel away(TNLPoint2d(0, 0), u"M"_s);
    away.SetDistance(5);
    away.SetAngleDeg(90);
    away.SetShowBorder(false);
    away.Paint(&p);
    // Five units at 90 degrees lead straight up from the origin to 0,5, or 0,50 on the device.
    EXPECT_EQ(p.Take(), QStringList{u"Label 0,50 \"M\""_s});
    away.RotateDeg(90);
    EXPECT_EQ(away.AngleDeg(), 90) << "the direction stays";
}

TEST(StyleElements, SetTheRecordUntilTheGroupEnds)
{
    TNLGraphicGroup g;
    TNLPenRec red;
    red.Init();
    // TColor keeps red in its lowest byte, so this value is recorded as FF0000.
    red.Color = TColor(0x0000FF);
    g.AddPen(red);
    g.AddPolyline({0.0, 0.0, 1.0, 0.0});
    RecordingPainter p;
    p.BeginPaint();
    // What the start of painting records is dropped, leaving just the group's own calls to search.
    p.Calls.clear();
    g.Paint(&p);
    const QStringList calls = p.Take();
    const qsizetype pen = calls.indexOf(u"Pen FF0000 pmCopy psSolid 0 suMillimeter"_s);
    ASSERT_GE(pen, 0) << calls.join(u'\n').toStdString();
    EXPECT_TRUE(calls.value(pen + 1).startsWith(u"Polyline"_s));
    EXPECT_NE(p.PenRec().Color, red.Color) << "the group's pop ends it";
    EXPECT_TRUE(TNLPenGraphic(red).OuterRect().IsInvalid());
}

} // namespace

} // namespace tnlgraphictest
