/*
 * Checks which lines, inserts and blocks the painter writes into a DXF file held in memory. The
 * fixture opens a paint before each test and closes it afterwards, so a test body draws and then
 * reads the entities back as short strings while the paint is still open. What gets written
 * depends on state kept in the painter: the brush on top of the stack names the layer, and the
 * style sheet's current brush can suppress polygons. A block shows at the level that holds it only
 * as an insert, so its contents are read separately.
 */
#include <gtest/gtest.h>

#include "DxfDump.h"

#include "nlib/graphics/NLib5DXF.h"
#include "nlib/graphics/TNLDXFPainter.h"
#include "nlib/graphics/TNLStyleSheet.h"
#include "nlib/graphics/TNLCustomStyle.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

/// "layer x1,y1 x2,y2" per LINE, "INSERT layer name" per insert.
QStringList Entities(const TdxfCustomEntities& list)
{
    // Entities of other kinds are passed over, so a test that must notice every kind compares
    // Count() instead of this list.
    QStringList out;
    for (int32_t i = 0; i < list.Count(); ++i) {
        if (auto* line = dynamic_cast<TdxfLine*>(list.Entity(i)))
            out.append(u"%1 %2,%3 %4,%5"_s.arg(line->Layer()).arg(line->X1).arg(line->Y1).arg(line->X2).arg(line->Y2));
        else if (auto* insert = dynamic_cast<TdxfInsert*>(list.Entity(i)))
            out.append(u"INSERT %1 %2"_s.arg(insert->Layer(), insert->BlockName));
    }
    return out;
}

struct DXFPainterTest : ::testing::Test {
    // Must stay ahead of the painter, which is given its address: members are built in this order
    // and destroyed in reverse, so the file outlives the painter.
    TdxfFile file;
    TNLDXFPainter painter{&file};
    void SetUp() override { painter.BeginPaint(); }
    void TearDown() override
    {
        // The paint ends before the dump, so that the dump shows the finished file.
        painter.EndPaint();
        kp7test::DumpDxf(QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()), file);
    }
    QStringList Top() { return Entities(*file.Entities()); }
};

TEST_F(DXFPainterTest, ALinePerPairOfNeighbouringPoints)
{
    EXPECT_EQ(painter.DefaultLayer(), u"0"_s);
    painter.PaintPolyline({{0, 0}, {10, 0}, {10, 5}});
    painter.PaintPolyline({{3, 3}});
    painter.PaintPolyline({});
    EXPECT_EQ(Top(), (QStringList{u"0 0,0 10,0"_s, u"0 10,0 10,5"_s}));
}

TEST_F(DXFPainterTest, PolygonsCloseUnlessTheLastPointIsTheFirstWithin1e6)
{
    painter.PaintPolygon({{0, 0}, {10, 0}, {10, 10}});
    // The closing line runs from the first point to the last, 0,0 to 10,10, not the other way
    // round.
    EXPECT_EQ(Top(), (QStringList{u"0 0,0 10,0"_s, u"0 10,0 10,10"_s, u"0 0,0 10,10"_s}));
    TdxfFile closedFile;
    TNLDXFPainter closed(&closedFile);
    closed.BeginPaint();
    // The fourth point is 5e-7 off the first in each coordinate, so it counts as equal: four
    // points give three lines and no fourth one back to the start.
    closed.PaintPolygon({{0, 0}, {10, 0}, {10, 10}, {5e-7, -5e-7}});
    closed.PaintPolygon({{1, 1}});
    closed.EndPaint();
    EXPECT_EQ(closedFile.Entities()->Count(), 3) << "no closing line within 1e-6, none for one point";
}

TEST_F(DXFPainterTest, AClearCurrentBrushOfTheSheetWritesNoPolygonsButStillLines)
{
    painter.StyleSheet()->AddBrush(5)->SetStyle(TBrushStyle::bsClear);
    painter.PushBrush(TNLBrushRec::Create(TColor(0), TBrushStyle::bsClear)); // a record alone does not count
    painter.PaintPolygon({{0, 0}, {1, 0}, {1, 1}});
    painter.PopBrush();
    EXPECT_EQ(file.Entities()->Count(), 3);
    // Only now is brush 5 the current one. The polygon that follows adds nothing and the polyline
    // adds one line, so the count goes from 3 to 4.
    painter.StyleSheet()->SetCurrentBrushID(5);
    painter.PaintPolygon({{0, 0}, {1, 0}, {1, 1}});
    painter.PaintPolyline({{0, 0}, {2, 0}});
    EXPECT_EQ(file.Entities()->Count(), 4);
}

TEST_F(DXFPainterTest, TheBrushLayerNamesTheLayerAndAnEmptyOneFallsBackToTheDefault)
{
    painter.SetDefaultLayer(u"Standard"_s);
    EXPECT_EQ(painter.CurrentLayer(), u"0"_s) << "setting the default leaves the current layer";
    painter.PushBrush(TNLBrushRec::Create(TColor(0), TBrushStyle::bsSolid, u"Kontur"_s));
    painter.PaintPolyline({{0, 0}, {1, 0}});
    painter.PopBrush();
    // A record without a layer name takes the default set above, "Standard", and not the "0" that
    // CurrentLayer() still gave.
    painter.PushBrush(TNLBrushRec::Create(TColor(0), TBrushStyle::bsSolid));
    painter.PaintPolyline({{0, 0}, {2, 0}});
    painter.PopBrush();
    EXPECT_EQ(Top(), (QStringList{u"Kontur 0,0 1,0"_s, u"Standard 0,0 2,0"_s}));
}

TEST_F(DXFPainterTest, BlockGroupsNestAndEmptyBlocksAreDroppedWithoutReusingTheirNumber)
{
    // A group begun with false makes no block: its line lands directly among the top entities.
    painter.PaintGroupBegin(false);
    painter.PaintPolyline({{0, 0}, {1, 0}});
    painter.PaintGroupEnd(false);

    painter.PaintGroupBegin(true); // Blk1
    painter.PaintPolyline({{0, 0}, {0, 1}});
    painter.PaintGroupBegin(true); // Blk2, inside Blk1
    // Pushed inside Blk2 but popped after its end, so the insert of Blk2 is still on "Innen",
    // while Blk1 ends after the pop and gets its insert on "0".
    painter.PushBrush(TNLBrushRec::Create(TColor(0), TBrushStyle::bsSolid, u"Innen"_s));
    painter.PaintPolyline({{0, 0}, {0, 2}});
    painter.PaintGroupEnd(true);
    painter.PopBrush();
    painter.PaintGroupEnd(true);

    painter.PaintGroupBegin(true); // Blk3 stays empty
    painter.PaintGroupEnd(true);
    painter.PaintGroupBegin(true); // Blk4
    painter.PaintPolyline({{5, 5}, {6, 6}});
    painter.PaintGroupEnd(true);
    painter.PaintGroupEnd(true); // unbalanced: nothing

    EXPECT_EQ(Top(), (QStringList{u"0 0,0 1,0"_s, u"INSERT 0 Blk1"_s, u"INSERT 0 Blk4"_s}));
    // Blk1 is listed ahead of Blk2 although Blk2 ends first: the list follows the order in which
    // the groups begin.
    ASSERT_EQ(file.Blocks()->Count(), 3);
    EXPECT_EQ(file.Blocks()->GetBlock(0)->BlockName, u"Blk1"_s);
    EXPECT_EQ(Entities(*file.Blocks()->GetBlock(0)), (QStringList{u"0 0,0 0,1"_s, u"INSERT Innen Blk2"_s}))
        << "the insert takes the layer current at the end of the group";
    EXPECT_EQ(file.Blocks()->GetBlock(1)->BlockName, u"Blk2"_s);
    EXPECT_EQ(Entities(*file.Blocks()->GetBlock(1)), QStringList{u"Innen 0,0 0,2"_s});
    EXPECT_EQ(file.Blocks()->GetBlock(2)->BlockName, u"Blk4"_s);
}

TEST_F(DXFPainterTest, ADashedLineWritesALinePerDash)
{
    // Dash 2 and gap 1 repeat every 3 units: 0 to 2, 3 to 5, then 6 to 8, which the end of the
    // line cuts off at 7.
    painter.PushLinePattern(TNLLinePatternRec::Create({2, 1}, 1, TNLScaleUnit::suMillimeter));
    painter.PaintPolyline({{0, 0}, {7, 0}});
    painter.PopLinePattern();
    EXPECT_EQ(Top(), (QStringList{u"0 0,0 2,0"_s, u"0 3,0 5,0"_s, u"0 6,0 7,0"_s}));
}

TEST_F(DXFPainterTest, TextsDimensionsLabelsAndPicturesAddNothing)
{
    int prepared = 0;
    struct Handler {
        // A local struct cannot use the test's own variables, so the counter is reached through a
        // pointer.
        int* count;
        void Prepare(TNLPainter*, QString& text) { ++*count; text = u"x"_s; }
    } handler{&prepared};
    painter.SetOnPrepareText(TPrepareTextEvent(&handler, &Handler::Prepare));
    painter.PaintText({0, 0}, 0, 0, 0, 0, 0, TNLScaleUnit::suMillimeter, TNLAlign::aLeftTop, TNLAlign::aLeftTop, 0,
                      u"Seite #"_s);
    EXPECT_EQ(prepared, 1) << "texts pass the preparation handler";
    painter.PaintMeasure(TNLMeasureKind::Horizontal, {0, 0}, {10, 0}, 0, 0, TNLScaleUnit::suMillimeter, 0,
                         TNLScaleUnit::suMillimeter, QString(), u"10"_s, QString());
    painter.PaintLabel({0, 0}, u"L"_s, true);
    painter.PaintGraphic({0, 0}, 1, 1, nullptr);
    painter.PaintBackground(TColor(0));
    painter.PaintBackground(TColor(0), TColor(0xFF));
    painter.PaintZeroPoint();
    EXPECT_EQ(file.Entities()->Count(), 0);
    EXPECT_EQ(file.Blocks()->Count(), 0);
    // The arrow comes last because it does write lines, which would spoil the checks for zero
    // above.
    painter.PaintArrow({0, 0}, {10, 0});
    EXPECT_GT(file.Entities()->Count(), 1) << "an arrow gives its shaft and its head's outline";
}

} // namespace
