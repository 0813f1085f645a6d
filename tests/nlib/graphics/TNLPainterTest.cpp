/*
 * Checks what the painter does between its callers and a device: keeping its own style sheet,
 * pushing and popping style records, converting world and paper units, and cutting patterned
 * lines. A recording painter stands in for the device and keeps the calls as text; Take hands them
 * out and empties the list. World and unit matrices are separate: the points of a line go through
 * the world matrix, while pattern lengths and marker sizes given in millimetres go through a unit
 * matrix. A painter carries styles, matrices and calls from one step to the next, so the order of
 * steps within a test matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include <cmath>
#include <limits>

#include "nlib/graphics/RecordingPainter.h"
#include "nlib/graphics/TNLStyleSheet.h"

using namespace nlib;
using namespace Qt::StringLiterals;
using kp7test::RecordingPainter;

namespace {

constexpr double cNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double cInf = std::numeric_limits<double>::infinity();

// Compares without tolerance, which suits a matrix that was set to identity; one that was computed
// could miss by a rounding error.
bool IsIdentity(const TNLMatrix33& m)
{
    TNLMatrix33 id;
    id.SetIdentity();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            if (m.FA[r][c] != id.FA[r][c])
                return false;
    return true;
}

TEST(TNLPainter, ANewPainterWithoutSheetHasADefaultSheetAndIdentityMatrices)
{
    RecordingPainter painter;
    ASSERT_NE(painter.StyleSheet(), nullptr);
    EXPECT_EQ(painter.StyleSheet()->PenCount(), 1);
    EXPECT_EQ(painter.StyleSheet()->ArrowCount(), 1);
    EXPECT_EQ(painter.GetViewMode(), TNLViewMode::vmFit);
    EXPECT_EQ(painter.GetViewAlign(), TNLAlign::aCenter);
    for (TNLScaleUnit u : {TNLScaleUnit::suDevice, TNLScaleUnit::suWorld, TNLScaleUnit::suMillimeter,
                           TNLScaleUnit::suPoint, TNLScaleUnit::suPunkt, TNLScaleUnit::suInch})
        EXPECT_TRUE(IsIdentity(*painter.GetMatrix(u))) << int(u);
    // Compares addresses: asking for the world unit hands out the painter's own matrix and not a
    // copy.
    EXPECT_EQ(painter.GetMatrix(TNLScaleUnit::suWorld), &painter.WorldMatrix());
    TNLPenRec pen;
    pen.Init();
    EXPECT_EQ(painter.PenRec(), pen);
    EXPECT_EQ(painter.ArrowRec(), TNLArrowRec::Create(0, 0, TNLScaleUnit::suDevice)) << "the arrow record starts at zero";
    EXPECT_TRUE(painter.Calls.isEmpty());
}

TEST(TNLPainter, ThePainterPaintsWithItsOwnCopyOfTheSheet)
{
    TNLStyleSheet sheet;
    sheet.AddPen(7)->SetColor(RGBToColor(0xFF0000));
    int sourceEvents = 0;
    // Counts the pen events of the source sheet. It must stay at 0 while the painter selects pens
    // in its copy.
    struct Counter {
        int* n;
        void Changed(TNLStyleSheet*, const TNLPenRec&) { ++*n; }
    } counter{&sourceEvents};
    sheet.SetOnPenChanged(TNLPenChangedEvent(&counter, &Counter::Changed));

    RecordingPainter painter(&sheet);
    ASSERT_NE(painter.StyleSheet(), &sheet);
    ASSERT_NE(painter.StyleSheet()->GetPen(7), nullptr);
    painter.BeginPaint();
    painter.StyleSheet()->SetCurrentPenID(7);
    // The first Take also empties the list, so the later one counts just the second BeginPaint and
    // its pen.
    EXPECT_EQ(painter.Take(), (QStringList{u"BeginPaint"_s, u"Pen FF0000 pmCopy psSolid 0 suMillimeter"_s}));
    // A TColor holds red in its lowest byte, so RGB 0xFF0000 is stored as 0x0000FF. The recorded
    // text shows RGB order.
    EXPECT_EQ(painter.PenRec().Color, TColor(0x0000FF));
    EXPECT_EQ(sheet.CurrentPenID(), -1) << "the given sheet is never touched";
    EXPECT_EQ(sourceEvents, 0);

    // BeginPaint resets the current styles: selecting the same ID fires again.
    painter.BeginPaint();
    painter.StyleSheet()->SetCurrentPenID(7);
    EXPECT_EQ(painter.Take().size(), 2);

    // Its own sheet handed back in is copied before the old copy goes.
    painter.SetStyleSheet(painter.StyleSheet());
    ASSERT_NE(painter.StyleSheet()->GetPen(7), nullptr);
    // The recorded brush shows that the new copy is connected to the painter too, not just filled
    // with the same styles.
    painter.StyleSheet()->SetCurrentBrushID(0);
    EXPECT_EQ(painter.Take(), QStringList{u"Brush FFFFFF bsSolid"_s});
    // A null sheet leaves the painter with a usable sheet, as the next line calls it, but without
    // the pen added above.
    painter.SetStyleSheet(nullptr);
    EXPECT_EQ(painter.StyleSheet()->GetPen(7), nullptr);
}

TEST(TNLPainter, PushingByIdSetsTheDeviceAndPoppingRestoresIt)
{
    TNLStyleSheet sheet;
    sheet.AddPen(3)->SetPenRec(TNLPenRec::Create(TColor(0), TPenMode::pmXor, TPenStyle::psDot, 0, TNLScaleUnit::suMillimeter));
    sheet.AddBrush(12)->SetColor(RGBToColor(0xA52A2A));
    RecordingPainter painter(&sheet);
    // This painter's records are its starting defaults; they are what the last pops must bring
    // back.
    const TNLPenRec before = painter.PenRec();

    painter.PushPenStyleID(-1); // inherit: the device gets the current pen again
    EXPECT_EQ(painter.PenRec(), before);
    painter.PopPen();
    EXPECT_EQ(painter.PenRec(), before);
    EXPECT_EQ(painter.Take(), (QStringList{u"Pen 000000 pmCopy psSolid 0 suMillimeter"_s,
                                           u"Pen 000000 pmCopy psSolid 0 suMillimeter"_s}));

    painter.PushPenStyleID(3);
    painter.PushBrushStyleID(12);
    // The sheet has no brush 99, which acts like -1: brush 12 stays in force and is sent again.
    // The push still takes its place on the stack, so two pops are needed to get back to white.
    painter.PushBrushStyleID(99);
    EXPECT_EQ(painter.BrushRec().Color, RGBToColor(0xA52A2A));
    painter.PopBrush();
    painter.PopBrush();
    painter.PopPen();
    // Each push and each pop sends one record. The brown brush appears three times: for the push
    // of 12, the push of 99 and the pop of 99.
    EXPECT_EQ(painter.Take(), (QStringList{u"Pen 000000 pmXor psDot 0 suMillimeter"_s, u"Brush A52A2A bsSolid"_s,
                                           u"Brush A52A2A bsSolid"_s, u"Brush A52A2A bsSolid"_s,
                                           u"Brush FFFFFF bsSolid"_s, u"Pen 000000 pmCopy psSolid 0 suMillimeter"_s}));
    EXPECT_EQ(painter.PenRec(), before);
    EXPECT_EQ(sheet.CurrentPenID(), -1);
    EXPECT_EQ(painter.StyleSheet()->CurrentPenID(), -1) << "pushing selects no current style";

    // The other kinds push and pop the same way.
    painter.PushLinePatternStyleID(0);
    painter.PushFontStyleID(0);
    painter.PushMeasureStyleID(0);
    painter.PushArrowStyleID(0);
    // Style 0 of the sheet has a head length of 3.5, while the painter's own arrow record starts
    // at zero. The two values tell the pushed record from the restored one.
    EXPECT_EQ(painter.ArrowRec().ArrowLength, 3.5);
    painter.PopArrow();
    painter.PopMeasure();
    painter.PopFont();
    painter.PopLinePattern();
    EXPECT_EQ(painter.ArrowRec().ArrowLength, 0);
}

TEST(TNLPainter, APopWithoutAPushRaisesTheListErrorAndKeepsTheRecord)
{
    RecordingPainter painter;
    // A balanced push and pop comes first, so that the failing pop meets a stack that was used and
    // emptied. The record set directly after that is not on the stack and must survive.
    painter.PushPen(TNLPenRec::Create(TColor(1), TPenMode::pmCopy, TPenStyle::psDash, 1, TNLScaleUnit::suWorld));
    painter.PopPen();
    painter.SetPenRec(TNLPenRec::Create(TColor(2), TPenMode::pmCopy, TPenStyle::psDash, 1, TNLScaleUnit::suWorld));
    const TNLPenRec pen = painter.PenRec();
    const std::function<void()> pops[] = {
        [&] { painter.PopPen(); },     [&] { painter.PopLinePattern(); }, [&] { painter.PopBrush(); },
        [&] { painter.PopFont(); },    [&] { painter.PopMeasure(); },     [&] { painter.PopArrow(); },
    };
    for (const auto& pop : pops) {
        painter.Calls.clear();
        // Catches by hand instead of using EXPECT_THROW, because the message is compared as well.
        try {
            pop();
            ADD_FAILURE() << "no exception";
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), u"Unbalanced stack or queue operation"_s);
        }
        EXPECT_TRUE(painter.Calls.isEmpty()) << "the device is not set";
    }
    EXPECT_EQ(painter.PenRec(), pen);
}

// One row of the fitting table: the world point and the device point it must land on. The
// rectangles are the same for each row.
struct WorldCase {
    const char* name;
    TNLViewMode mode;
    TNLAlign align;
    TNLPoint2d world, device;
};

TEST(TNLPainter, TheWorldRectangleIsFittedAndTheViewPointCentred)
{
    // The world is 200 by 100 and the device 400 by 400. Fitting takes the smaller of 400 / 200
    // and 400 / 100, so the scale is 2 and the graphic is 200 high: centred it covers 100 to 300,
    // aligned to the top 0 to 200. Fitting the height takes 4 instead, which makes it 800 wide,
    // and right alignment then puts its left edge at -400.
    const WorldCase cases[] = {
        {"fit centre, top-left corner", TNLViewMode::vmFit, TNLAlign::aCenter, {0, 100}, {0, 100}},
        {"fit centre, bottom-right corner", TNLViewMode::vmFit, TNLAlign::aCenter, {200, 0}, {400, 300}},
        {"fit centre, view point", TNLViewMode::vmFit, TNLAlign::aCenter, {100, 50}, {200, 200}},
        {"fit centre-top, view point", TNLViewMode::vmFit, TNLAlign::aCenterTop, {100, 50}, {200, 100}},
        {"fit centre-top, top-left corner", TNLViewMode::vmFit, TNLAlign::aCenterTop, {0, 100}, {0, 0}},
        {"fit width, bottom", TNLViewMode::vmFitWidth, TNLAlign::aCenterBottom, {0, 0}, {0, 400}},
        {"fit height, right: 800 wide", TNLViewMode::vmFitHeight, TNLAlign::aRightCenter, {0, 100}, {-400, 0}},
    };
    for (const WorldCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingPainter painter;
        painter.SetViewMode(c.mode);
        // The rectangles are given as left, top, right, bottom. World Y grows upwards and device Y
        // downwards, so the world's top is 100 and the device's is 0. The view point 100,50 is the
        // middle of the world.
        painter.SetWorldTransformation(TNLRect2d(0, 0, 400, 400), TNLRect2d(0, 0, 0, 0), TNLRect2d(0, 100, 200, 0),
                                       c.align, TNLPoint2d(100, 50), 1.0);
        const TNLPoint2d d = painter.GetDevicePoint(c.world);
        EXPECT_NEAR(d.X, c.device.X, 1e-9);
        EXPECT_NEAR(d.Y, c.device.Y, 1e-9);
    }
    // Margin, scale and another view point: device = c + scale * (sx, sy) * (p - view point).
    RecordingPainter painter;
    // The margins leave 400 by 400 around the centre 220,210, so the fit is again 2, and the scale
    // argument doubles it. The point 60,40 lies 10 to the right of the view point and 10 below it,
    // which gives 260,250.
    painter.SetWorldTransformation(TNLRect2d(0, 0, 440, 420), TNLRect2d(20, 10, 20, 10), TNLRect2d(0, 100, 200, 0),
                                   TNLAlign::aCenter, TNLPoint2d(50, 50), 2.0);
    const TNLPoint2d d = painter.GetDevicePoint({60, 40});
    EXPECT_NEAR(d.X, 220 + 2 * 2 * 10, 1e-9);
    EXPECT_NEAR(d.Y, 210 + 2 * -2 * -10, 1e-9);
}

TEST(TNLPainter, ADegenerateWorldRectangleLeavesTheMatrixUnchanged)
{
    const TNLRect2d invalid = [] {
        TNLRect2d r;
        r.MakeInvalid();
        return r;
    }();
    // In order: no width, no height, the invalid rectangle, then a NaN and two infinite edges.
    // Each would give a scale that is infinite or not a number.
    const TNLRect2d worlds[] = {TNLRect2d(5, 100, 5, 0),    TNLRect2d(0, 7, 200, 7),      invalid,
                                TNLRect2d(0, cNaN, 200, 0), TNLRect2d(cInf, 100, 200, 0), TNLRect2d(0, 100, -cInf, 0)};
    for (const TNLRect2d& world : worlds) {
        RecordingPainter painter;
        TNLMatrix33 m;
        m.SetIdentity();
        // A scale of 3 tells a matrix left alone from one that was reset to identity, which would
        // give 1,1.
        m.Scale(3, 3);
        painter.SetWorldMatrix(m);
        painter.SetWorldTransformation(TNLRect2d(0, 0, 400, 400), TNLRect2d(0, 0, 0, 0), world, TNLAlign::aCenter,
                                       TNLPoint2d(0, 0), 1.0);
        EXPECT_EQ(painter.GetDevicePoint({1, 1}), TNLPoint2d(3, 3));
    }
}

TEST(TNLPainter, BeginPaintFitsTheGraphicIntoTheClipRectangle)
{
    RecordingPainter painter;
    painter.DeviceRect = TNLRect2d(0, 0, 400, 400);
    painter.SetViewAlign(TNLAlign::aCenterTop);
    // Selects a pen beforehand so that the reset to -1 can be seen.
    painter.StyleSheet()->SetCurrentPenID(0);
    painter.BeginPaint(TNLRect2d(0, 100, 200, 0));
    EXPECT_EQ(painter.StyleSheet()->CurrentPenID(), -1);
    // The fit gives a scale of 2 and the alignment puts the graphic at the top, so its middle
    // lands at 200,100.
    EXPECT_EQ(painter.DevicePointText({100, 50}), u"200,100"_s);
    painter.EndPaint();
    painter.BeginPaint();
    EXPECT_TRUE(IsIdentity(painter.WorldMatrix()));
    // The first rectangle holds the margins and the second the graphic. A right margin of 200
    // leaves 200 by 400, so the fit falls to a scale of 1.
    painter.BeginPaint(TNLRect2d(0, 0, 200, 0), TNLRect2d(0, 100, 200, 0));
    EXPECT_EQ(painter.DevicePointText({0, 100}), u"0,0"_s) << "the margin narrows the device to 200 wide";
    EXPECT_EQ(painter.DevicePointText({200, 0}), u"200,100"_s);
    painter.NewPage(210, 297);
    EXPECT_EQ(painter.Calls.mid(painter.Calls.size() - 2), (QStringList{u"NewPage"_s, u"PageDimensions 210 297"_s}));
}

TEST(TNLPainter, LengthsConvertThroughTheUnitMatricesAndRoundHalvesToEven)
{
    RecordingPainter painter;
    // At 254 units per inch, a millimetre is exactly 10 device units.
    painter.SetResolution(254);
    EXPECT_DOUBLE_EQ(painter.GetDeviceWidth(-2, TNLScaleUnit::suMillimeter), -20);
    EXPECT_DOUBLE_EQ(painter.GetDeviceHeight(3, TNLScaleUnit::suMillimeter), 30);
    EXPECT_DOUBLE_EQ(painter.GetDeviceWidth(1, TNLScaleUnit::suInch), 254);
    EXPECT_DOUBLE_EQ(painter.GetDeviceWidth(72, TNLScaleUnit::suPoint), 254);
    // One such unit is 0.375 mm here, hence 3.75 device units.
    EXPECT_NEAR(painter.GetDeviceWidth(1, TNLScaleUnit::suPunkt), 3.75, 1e-12);
    EXPECT_EQ(painter.GetDeviceWidth(7.5, TNLScaleUnit::suDevice), 7.5);
    // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Rounding away
    // from zero would give 3, 4 and -3.
    EXPECT_EQ(painter.GetDeviceWidthInt(2.5, TNLScaleUnit::suDevice), 2);
    EXPECT_EQ(painter.GetDeviceWidthInt(3.5, TNLScaleUnit::suDevice), 4);
    EXPECT_EQ(painter.GetDeviceHeightInt(-2.5, TNLScaleUnit::suDevice), -2);
    EXPECT_EQ(painter.GetDevicePointInt({2.5, 3.5}), (TPoint{2, 4}));

    // 10 mm is 100 device units; at 4 device units per world unit that is 25 world units.
    TNLMatrix33 world;
    world.SetIdentity();
    world.Scale(4, -4);
    painter.SetWorldMatrix(world);
    EXPECT_DOUBLE_EQ(painter.TransformWidth(10, TNLScaleUnit::suMillimeter, TNLScaleUnit::suWorld), 25);
    EXPECT_DOUBLE_EQ(painter.TransformHeight(10, TNLScaleUnit::suMillimeter, TNLScaleUnit::suWorld), 25);
    // A length keeps its own sign but ignores the sign of the matrix: -1 at a Y scale of -4 gives
    // -4 and not 4.
    EXPECT_DOUBLE_EQ(painter.GetDeviceHeight(-1, TNLScaleUnit::suWorld), -4);
    EXPECT_DOUBLE_EQ(painter.TransformWidth(-25, TNLScaleUnit::suWorld, TNLScaleUnit::suMillimeter), 10) << "never negative";
    // A point, unlike a length, follows the flipped Y axis: 100 device units at -4 per world unit
    // are -25.
    const TNLPoint2d p = painter.TransformPoint({10, 10}, TNLScaleUnit::suMillimeter, TNLScaleUnit::suWorld);
    EXPECT_DOUBLE_EQ(p.X, 25);
    EXPECT_DOUBLE_EQ(p.Y, -25);
    const TNLPoint2dArray points = painter.GetDevicePoints({{1, 1}, {2, 3}});
    ASSERT_EQ(points.Length(), 2);
    EXPECT_EQ(points[1], TNLPoint2d(8, -12));

    // Two point pairs: X and Y may scale differently.
    painter.SetUnitMatrices({0, 0}, {100, 200}, {0, 0}, {1000, 4000});
    EXPECT_DOUBLE_EQ(painter.GetDeviceWidth(1, TNLScaleUnit::suMillimeter), 10);
    EXPECT_DOUBLE_EQ(painter.GetDeviceHeight(1, TNLScaleUnit::suMillimeter), 20);
    EXPECT_NEAR(painter.GetDeviceWidth(72, TNLScaleUnit::suPoint), 254, 1e-9);
    EXPECT_NEAR(painter.GetDeviceHeight(1, TNLScaleUnit::suInch), 508, 1e-9);
    EXPECT_NEAR(painter.GetDeviceWidth(8, TNLScaleUnit::suPunkt), 30, 1e-9);
}

/// A painter at one device unit per world unit and millimetre, drawing with a pattern.
QStringList PatternLines(const TNLLinePatternRec& pattern, const std::vector<TNLPoint2d>& points)
{
    RecordingPainter painter;
    painter.SetLinePatternRec(pattern);
    // Empties the list after the setup, so that the caller gets just the calls that draw the line.
    painter.Calls.clear();
    painter.PaintPolyline(points);
    return painter.Calls;
}

TEST(TNLPainter, PatternPolylinesAreCutIntoTheirPieces)
{
    const auto mm = TNLScaleUnit::suMillimeter;
    // The entries take turns as dash and gap: drawn from 0 to 2, left out to 3, drawn to 5, left
    // out to 6. The last dash is cut off at the end of the line, at 7.
    EXPECT_EQ(PatternLines(TNLLinePatternRec::Create({2, 1}, 1, mm), {{0, 0}, {7, 0}}),
              (QStringList{u"Polyline 0,0 2,0"_s, u"Polyline 3,0 5,0"_s, u"Polyline 6,0 7,0"_s}));
    // The dash that reaches the corner goes on along the next segment; the pattern keeps its phase.
    EXPECT_EQ(PatternLines(TNLLinePatternRec::Create({3, 1}, 1, mm), {{0, 0}, {2, 0}, {2, 5}}),
              (QStringList{u"Polyline 0,0 2,0"_s, u"Polyline 2,0 2,1"_s, u"Polyline 2,2 2,5"_s}));
    // An odd count: the last and the first piece are drawn one after the other.
    EXPECT_EQ(PatternLines(TNLLinePatternRec::Create({2, 1, 1}, 1, mm), {{0, 0}, {6, 0}}),
              (QStringList{u"Polyline 0,0 2,0"_s, u"Polyline 3,0 4,0"_s, u"Polyline 4,0 6,0"_s}));
    // Length 0 means no pattern; a single entry with a length draws nothing.
    EXPECT_EQ(PatternLines(TNLLinePatternRec::Create({2, 1}, 0, mm), {{0, 0}, {7, 0}, {7, 7}}),
              QStringList{u"Polyline 0,0 7,0 7,7"_s});
    EXPECT_TRUE(PatternLines(TNLLinePatternRec::Create({2}, 1, mm), {{0, 0}, {7, 0}}).isEmpty());
    EXPECT_TRUE(PatternLines(TNLLinePatternRec::Create({2, 1}, 1, mm), {{0, 0}}).isEmpty());
    EXPECT_TRUE(PatternLines(TNLLinePatternRec::Create({2, 1}, 1, mm), {{1, 1}, {1, 1}, {5, 1}}).isEmpty())
        << "a first segment of no length draws nothing";
    // One unit of the first dash is used up before the repeated point. That point gives a piece of
    // no length, and the remaining unit is then drawn from 1 to 2.
    EXPECT_EQ(PatternLines(TNLLinePatternRec::Create({2, 1}, 1, mm), {{0, 0}, {1, 0}, {1, 0}, {4, 0}}),
              (QStringList{u"Polyline 0,0 1,0"_s, u"Polyline 1,0 1,0"_s, u"Polyline 1,0 2,0"_s, u"Polyline 3,0 4,0"_s}))
        << "a later segment of no length passes the pattern on";
}

// The pieces' lengths are kept from one line to the next: each change of the pattern, of its
// unit or of the scale between world and device must still give the pieces their new lengths.
TEST(TNLPainter, PatternPiecesFollowEveryChangeOfPatternAndScale)
{
    const auto mm = TNLScaleUnit::suMillimeter;
    RecordingPainter painter;
    // Keeps the setters called between the steps out of the recorded list.
    painter.RecordSetters = false;
    const auto scaled = [](double factor) {
        TNLMatrix33 m;
        m.SetIdentity();
        m.Scale(factor, factor);
        return m;
    };
    // The steps build on each other on one painter, so a row's expected calls hold just in this
    // order. Doubling the world stretches the line to 14 device units but leaves the millimetre
    // dashes at 2. With entries of 3 and 4, a pattern length of 2 gives a dash of 6, and two
    // device units per millimetre make it 12. With the world back at 1 the line is 7 long and lies
    // within that dash.
    const struct {
        const char* step;
        std::function<void()> change;
        QStringList calls;
    } steps[] = {
        {"as set", [] {}, {u"Polyline 0,0 2,0"_s, u"Polyline 3,0 5,0"_s, u"Polyline 6,0 7,0"_s}},
        {"world twice as large", [&] { painter.SetWorldMatrix(scaled(2)); },
         {u"Polyline 0,0 2,0"_s, u"Polyline 3,0 5,0"_s, u"Polyline 6,0 8,0"_s, u"Polyline 9,0 11,0"_s,
          u"Polyline 12,0 14,0"_s}},
        {"other pieces", [&] { painter.SetLinePatternRec(TNLLinePatternRec::Create({3, 4}, 1, mm)); },
         {u"Polyline 0,0 3,0"_s, u"Polyline 7,0 10,0"_s}},
        {"longer", [&] { painter.SetLinePatternRec(TNLLinePatternRec::Create({3, 4}, 2, mm)); },
         {u"Polyline 0,0 6,0"_s}},
        {"a millimetre of two device units",
         [&] { painter.SetUnitMatrices({0, 0}, {1, 1}, {0, 0}, {2, 2}); }, {u"Polyline 0,0 12,0"_s}},
        {"world back", [&] { painter.SetWorldMatrix(scaled(1)); }, {u"Polyline 0,0 7,0"_s}},
    };
    painter.SetLinePatternRec(TNLLinePatternRec::Create({2, 1}, 1, mm));
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.change();
        painter.Calls.clear();
        painter.PaintPolyline({{0, 0}, {7, 0}});
        EXPECT_EQ(painter.Calls, step.calls);
    }
}

// Pieces that add up to no length would never reach the end of the line: such a pattern draws
// the line unbroken, as a pattern of length 0 does.
TEST(TNLPainter, APatternOfNoLengthDrawsTheLineUnbroken)
{
    const auto mm = TNLScaleUnit::suMillimeter;
    const QStringList unbroken{u"Polyline 0,0 7,0 7,3"_s};
    const std::vector<TNLPoint2d> line{{0, 0}, {7, 0}, {7, 3}};
    EXPECT_EQ(PatternLines(TNLLinePatternRec::Create({0, 0}, 1, mm), line), unbroken);
    // The pieces are above zero here, but adding so small a step to a position such as 1 does not
    // change it.
    EXPECT_EQ(PatternLines(TNLLinePatternRec::Create({2, 1}, 1e-300, mm), line), unbroken);
    EXPECT_EQ(PatternLines(TNLLinePatternRec::Create({2, 1}, cNaN, mm), line), unbroken);
    // A point that is not finite ends the pattern there.
    const QStringList calls = PatternLines(TNLLinePatternRec::Create({2, 1}, 1, mm), {{0, 0}, {4, 0}, {cInf, 0}});
    EXPECT_EQ(calls, (QStringList{u"Polyline 0,0 2,0"_s, u"Polyline 3,0 4,0"_s}));
}

TEST(TNLPainter, MarkersTakeTheirShapeFromTheTable)
{
    // The size is the full extent: 4 around 10,10 reaches from 8 to 12. The closed shapes repeat
    // their first point at the end, so a square has five points.
    const struct { TNLPointShapeTyp shape; QStringList calls; } cases[] = {
        {TNLPointShapeTyp::psCross, {u"Polyline 8,10 12,10"_s, u"Polyline 10,8 10,12"_s}},
        {TNLPointShapeTyp::psDiagCross, {u"Polyline 8,8 12,12"_s, u"Polyline 8,12 12,8"_s}},
        {TNLPointShapeTyp::psCircle,
         {u"Polygon 120,100 117,110 110,117 100,120 90,117 83,110 80,100 83,90 90,83 100,80 110,83 117,90 120,100"_s}},
        {TNLPointShapeTyp::psSquare, {u"Polygon 8,8 12,8 12,12 8,12 8,8"_s}},
        {TNLPointShapeTyp::psDiamond, {u"Polygon 10,8 12,10 10,12 8,10 10,8"_s}},
        {TNLPointShapeTyp::psTriangle, {u"Polygon 10,12 12,8 8,8 10,12"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.shape));
        RecordingPainter painter;
        // The circle gets a larger size because the record shows whole numbers. At a radius of 20
        // its twelve directions, 30 degrees apart, stay distinct: 0.866025 x 20 is about 17 and
        // 0.5 x 20 is 10.
        if (c.shape == TNLPointShapeTyp::psCircle) {
            painter.PaintPoint({100, 100}, c.shape, 40, TNLScaleUnit::suMillimeter);
        } else {
            painter.PaintPoint({10, 10}, c.shape, 4, TNLScaleUnit::suMillimeter);
        }
        EXPECT_EQ(painter.Calls, c.calls);
    }
    // The circle uses 0.866025, not the full square root.
    struct PolygonKeeper : RecordingPainter {
        // Keeps the coordinates as numbers, since the recorded text would hide their decimals.
        std::vector<TNLPoint2d> last;
        void PaintPolygon(const std::vector<TNLPoint2d>& points) override { last = points; }
    } keeper;
    // A radius of a million brings the factor's digits before the decimal point: 866025, where the
    // full root would give about 866025.4.
    keeper.PaintPoint({0, 0}, TNLPointShapeTyp::psCircle, 2e6, TNLScaleUnit::suWorld);
    // Stops the test on a wrong count, as the checks below index up to 12.
    ASSERT_EQ(keeper.last.size(), 13u);
    EXPECT_EQ(keeper.last[1].X, 866025);
    EXPECT_EQ(keeper.last[1].Y, 500000);
    EXPECT_EQ(keeper.last[12], keeper.last[0]);
}

TEST(TNLPainter, APreparedTextReachesTheDevice)
{
    RecordingPainter painter;
    // The handler changes the string in place through its reference, and the changed string is
    // what gets drawn.
    struct Upper {
        void Prepare(TNLPainter*, QString& text) { text = text.toUpper(); }
    } upper;
    painter.SetOnPrepareText(TPrepareTextEvent(&upper, &Upper::Prepare));
    painter.PaintText({1, 2}, 0, 0, 0, 0, 0, TNLScaleUnit::suMillimeter, TNLAlign::aCenter, TNLAlign::aCenter, 0, u"abc"_s);
    EXPECT_EQ(painter.Calls, QStringList{u"Text 1,2 0 0 0 0 0 suMillimeter aCenter aCenter 0 \"ABC\""_s});
}

} // namespace
