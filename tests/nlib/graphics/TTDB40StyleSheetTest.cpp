/*
 * Checks seven style sheets that start from one base table of pens, brushes, fonts and measures
 * and change parts of it for screens, metafile, DXF and print. The sheets are shared instances,
 * reached through accessors and through the list CatalogueStyleSheets returns, so a change made in
 * one test would be seen by the next. AddUserBrush and ClearUserBrushes work on the sheets in that
 * list, and the fixture takes added brushes away after each test. A plainly constructed
 * TTDB40StyleSheet serves as the base for comparison.
 */
#include <gtest/gtest.h>

#include <memory>

#include "nlib/graphics/TTDB40StyleSheet.h"
#include "nlib/util/ScopeExit.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

/// The registry as the init call made it; afterwards the user brushes and the brushes a test
/// adds to the screen sheet are gone again.
class CatalogueSheets : public ::testing::Test {
protected:
    // A fatal failure here skips the test body, so the tests can rely on the seven sheets. It
    // would also reveal a sheet that an earlier test left in the list.
    void SetUp() override { ASSERT_EQ(CatalogueStyleSheets().size(), 7u); }
    void TearDown() override
    {
        // ClearUserBrushes takes brushes from ID 1000 up, so -3 and 999 have to go one by one.
        // Deleting an ID that is not there is no error, which lets this run after tests that did
        // not add them.
        ClearUserBrushes();
        ScreenStyleSheet()->DelBrush(-3);
        ScreenStyleSheet()->DelBrush(999);
    }
};

TEST_F(CatalogueSheets, TheRegistryListsTheSevenInstancesInOrder)
{
    const std::vector<TNLStyleSheet*> expected = {ScreenStyleSheet(),     SmallScreenStyleSheet(),
                                                  MetafileStyleSheet(),   DXFStyleSheet(),
                                                  PrintColorStyleSheet(), PrintMonochromeStyleSheet(),
                                                  PrintHYSMonochromeStyleSheet()};
    EXPECT_EQ(CatalogueStyleSheets(), expected);
    EXPECT_EQ(ScreenStyleSheet()->ClassType().QualifiedName(), u"TDB40.StyleSheet.TTDB40ScreenStyleSheet"_s);
    TTDB40StyleSheet base;
    EXPECT_EQ(base.PenCount(), 12);
    EXPECT_EQ(base.LinePatternCount(), 3);
    EXPECT_EQ(base.BrushCount(), 32);
    EXPECT_EQ(base.FontCount(), 7);
    EXPECT_EQ(base.MeasureCount(), 2);
    EXPECT_EQ(base.ArrowCount(), 1);
    EXPECT_EQ(base.GetBrushID(1), 1) << "brush 0 first, then the table in its order";
    EXPECT_EQ(base.GetLinePattern(2)->Pattern(), (std::vector<uint8_t>{5, 1, 1, 1, 1, 1}));
    EXPECT_EQ(base.GetBrush(12)->Color(), TColor(0x2A2AA5)) << "stored blue, green, red";
    EXPECT_EQ(base.GetFont(2)->HeightUnit(), TNLScaleUnit::suWorld);
    EXPECT_EQ(base.GetMeasure(1)->MeasureRec(), base.GetMeasure(0)->MeasureRec());
}

TEST_F(CatalogueSheets, PenThreeIsDottedOnlyOnTheScreens)
{
    const struct { TNLStyleSheet* sheet; TPenStyle style; } cases[] = {
        {ScreenStyleSheet(), TPenStyle::psDot},         {SmallScreenStyleSheet(), TPenStyle::psDot},
        {MetafileStyleSheet(), TPenStyle::psClear},     {DXFStyleSheet(), TPenStyle::psClear},
        {PrintColorStyleSheet(), TPenStyle::psClear},   {PrintMonochromeStyleSheet(), TPenStyle::psClear},
        {PrintHYSMonochromeStyleSheet(), TPenStyle::psClear},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet->ClassType().Name().toStdString());
        EXPECT_EQ(c.sheet->GetPen(3)->Style(), c.style);
        EXPECT_EQ(c.sheet->GetPen(3)->Mode(), TPenMode::pmXor);
    }
}

TEST_F(CatalogueSheets, TheSmallScreenHasSmallerFontsAndMeasure)
{
    for (int32_t id : {0, 1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(id);
        const double base = id == 2 ? 18.0 : 5.0;
        EXPECT_EQ(ScreenStyleSheet()->GetFont(id)->Height(), base);
        // Fonts 0 to 2 keep the base height and fonts 3 to 6 drop from 5 to 3.5. Font 2 stands
        // apart with 18 because its height is in world units.
        EXPECT_EQ(SmallScreenStyleSheet()->GetFont(id)->Height(), id >= 3 ? 3.5 : base);
    }
    const TNLMeasureRec small = SmallScreenStyleSheet()->GetMeasure(1)->MeasureRec();
    // Each length is 0.6 times the default that TNLMeasureRec::Init gives: 10, 7, 2, 3.5 and 1
    // become 6, 4.2, 1.2, 2.1 and 0.6.
    EXPECT_EQ(small, TNLMeasureRec::Create(6.0, 4.2, 1.2, 2.1, 0.6, TNLScaleUnit::suMillimeter, u"%.0f"_s));
    EXPECT_EQ(SmallScreenStyleSheet()->GetMeasure(0)->Distance1(), 10.0);
}

TEST_F(CatalogueSheets, TheMonochromeSheetsPrintInGreys)
{
    TTDB40PrintMonochromeStyleSheet& mono = *PrintMonochromeStyleSheet();
    TTDB40PrintHYSMonochromeStyleSheet& hys = *PrintHYSMonochromeStyleSheet();
    EXPECT_TRUE(mono.MonochromeMode());
    EXPECT_TRUE(hys.MonochromeMode());
    EXPECT_FALSE(PrintColorStyleSheet()->MonochromeMode());
    // The monochrome colours of these fixed brushes do not follow the grey conversion used for
    // user brushes: brush 12 turns from 0xA52A2A to white, while a user brush of that colour
    // becomes 0x4F4F4F. A changed base colour therefore says nothing about the printed one.
    const struct { int32_t id; uint32_t base, mono, hys; } brushes[] = {
        {2, 0xFFFFFF, 0x000000, 0x000000}, {10, 0xFFFFFF, 0x000000, 0x000000}, {12, 0xA52A2A, 0xFFFFFF, 0xFFFFFF},
        {13, 0x4682B4, 0x808080, 0xFFFFFF}, {19, 0x808080, 0x808080, 0x808080}, {41, 0x848484, 0x000000, 0x000000},
        {52, 0x808080, 0x808080, 0xFFFFFF}, {54, 0xE0E0E0, 0x000000, 0x000000},
    };
    for (const auto& b : brushes) {
        SCOPED_TRACE(b.id);
        EXPECT_EQ(PrintColorStyleSheet()->GetBrush(b.id)->Color(), RGBToColor(b.base));
        EXPECT_EQ(mono.GetBrush(b.id)->Color(), RGBToColor(b.mono));
        EXPECT_EQ(hys.GetBrush(b.id)->Color(), RGBToColor(b.hys));
    }
    EXPECT_EQ(mono.GetBrush(1)->Style(), TBrushStyle::bsClear);
    EXPECT_EQ(mono.GetBrush(30)->Style(), TBrushStyle::bsClear);
    for (int32_t id : {4, 5, 6}) {
        EXPECT_EQ(mono.GetFont(id)->Color(), TColor(0));
        EXPECT_NE(PrintColorStyleSheet()->GetFont(id)->Color(), TColor(0));
    }
    // The HYS sheet differs from the monochrome sheet in six brushes only.
    ASSERT_EQ(mono.BrushCount(), hys.BrushCount());
    for (int i = 0; i < mono.BrushCount(); ++i) {
        const int32_t id = mono.GetBrushID(i);
        SCOPED_TRACE(id);
        const bool white = id == 13 || id == 15 || id == 18 || id == 21 || id == 22 || id == 52;
        // Works on a copy of the record in which just the colour is replaced, so the remaining
        // fields must agree for the six white brushes too.
        TNLBrushRec expected = mono.GetBrush(id)->BrushRec();
        if (white)
            expected.Color = TColor(0xFFFFFF);
        EXPECT_EQ(hys.GetBrush(id)->BrushRec(), expected);
    }
}

TEST_F(CatalogueSheets, TheDXFSheetPutsTheInsulationOnItsLayerAndClearsTheStubs)
{
    for (int32_t id : {30, 31, 32})
        EXPECT_EQ(DXFStyleSheet()->GetBrush(id)->Layer(), u"KORplan_ISO"_s);
    EXPECT_EQ(DXFStyleSheet()->GetBrush(33)->Layer(), QString());
    for (int32_t id : {61, 62}) {
        EXPECT_EQ(DXFStyleSheet()->GetBrush(id)->Style(), TBrushStyle::bsClear);
        EXPECT_EQ(MetafileStyleSheet()->GetBrush(id)->Style(), TBrushStyle::bsSolid);
    }
}

TEST_F(CatalogueSheets, UserBrushesReachEverySheetMonochromeOnesAsGrey)
{
    // The greys match 0.299 R + 0.587 G + 0.114 B, rounded. For 0x4682B4 that is 20.93 + 76.31 +
    // 20.52 = 117.76, so 118 or 0x76. The brush ID is 1000 plus the index.
    const struct { int32_t index; uint32_t rgb; uint32_t grey; } cases[] = {
        {0, 0xFF0000, 0x4C4C4C}, {1, 0xA52A2A, 0x4F4F4F}, {2, 0x4682B4, 0x767676}, {3, 0xFFFFFF, 0xFFFFFF},
    };
    for (const auto& c : cases)
        AddUserBrush(c.index, RGBToColor(c.rgb));
    for (TNLStyleSheet* sheet : CatalogueStyleSheets()) {
        SCOPED_TRACE(sheet->ClassType().Name().toStdString());
        for (const auto& c : cases) {
            TNLBrushStyle* brush = sheet->GetBrush(1000 + c.index);
            ASSERT_NE(brush, nullptr);
            EXPECT_EQ(brush->Color(), RGBToColor(sheet->MonochromeMode() ? c.grey : c.rgb));
            EXPECT_EQ(brush->Style(), TBrushStyle::bsSolid);
        }
    }
}

TEST_F(CatalogueSheets, ASheetAnotherLayerAppendsGetsTheUserBrushesAsWell)
{
    TTDB40PrintMonochromeStyleSheet own;
    // The sheet has to be in the list before AddUserBrush runs, since it gets its brush as a
    // member of that list.
    CatalogueStyleSheets().push_back(&own);
    // The list holds a bare pointer to a local object. The guard is declared after own, so it runs
    // before own is destroyed, also when the ASSERT below returns early, and TearDown does not
    // meet a dead sheet.
    const ScopeExit remove([&] { std::erase(CatalogueStyleSheets(), &own); });
    AddUserBrush(2, RGBToColor(0x4682B4));
    ASSERT_NE(own.GetBrush(1002), nullptr);
    EXPECT_EQ(own.GetBrush(1002)->Color(), RGBToColor(0x767676));
    ClearUserBrushes();
    EXPECT_EQ(own.GetBrush(1002), nullptr);
}

TEST(ColorToGrey, SystemColoursAreResolvedFirst)
{
    EXPECT_EQ(ColorToRGB(clWindowText), TColor(0));
    EXPECT_EQ(ColorToRGB(clWindow), TColor(0xFFFFFF));
    // The top byte 0xFF marks a system colour and the low byte is its index, 15 here. The resolved
    // colour has equal components, so the grey conversion leaves it as it is.
    EXPECT_EQ(ColorToGrey(TColor(int32_t(0xFF00000F))), RGBToColor(0xF0F0F0)) << "button face";
    EXPECT_EQ(ColorToGrey(RGBToColor(0x00FF00)), RGBToColor(0x969696));
}

TEST_F(CatalogueSheets, ARepeatedIndexFailsAtTheFirstSheetAndChangesNothing)
{
    AddUserBrush(5, RGBToColor(0xFF0000));
    // The counts are taken after the first, successful add, so equal counts below mean that the
    // second call added nothing to any listed sheet.
    std::vector<int> counts;
    for (TNLStyleSheet* sheet : CatalogueStyleSheets())
        counts.push_back(sheet->BrushCount());
    try {
        AddUserBrush(5, RGBToColor(0x00FF00));
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Brush with ID=1005 already exists."_s);
    }
    for (size_t i = 0; i < counts.size(); ++i) {
        EXPECT_EQ(CatalogueStyleSheets()[i]->BrushCount(), counts[i]);
        // The red of the first add must still be there: as grey 0x4C4C4C on monochrome sheets,
        // otherwise as 0x0000FF, since TColor has red in the low byte.
        EXPECT_EQ(CatalogueStyleSheets()[i]->GetBrush(1005)->Color(),
                  CatalogueStyleSheets()[i]->MonochromeMode() ? TColor(0x4C4C4C) : TColor(0x0000FF));
    }
}

TEST_F(CatalogueSheets, ClearingUserBrushesKeepsTheBaseTableAndLowerIds)
{
    ScreenStyleSheet()->AddBrush(-3);
    ScreenStyleSheet()->AddBrush(999);
    AddUserBrush(0, RGBToColor(0xFF0000));
    AddUserBrush(7, RGBToColor(0xFF0000));
    // Added directly to one sheet and not through AddUserBrush, yet it goes as well: the ID
    // decides, not the way a brush came in. 999 is the highest ID that stays.
    ScreenStyleSheet()->AddBrush(5000);
    ClearUserBrushes();
    TTDB40StyleSheet base;
    for (TNLStyleSheet* sheet : CatalogueStyleSheets()) {
        SCOPED_TRACE(sheet->ClassType().Name().toStdString());
        for (int i = 0; i < sheet->BrushCount(); ++i)
            EXPECT_LT(sheet->GetBrushID(i), 1000);
        for (int i = 0; i < base.BrushCount(); ++i)
            EXPECT_NE(sheet->GetBrush(base.GetBrushID(i)), nullptr);
    }
    EXPECT_NE(ScreenStyleSheet()->GetBrush(-3), nullptr);
    EXPECT_NE(ScreenStyleSheet()->GetBrush(999), nullptr);
    EXPECT_EQ(ScreenStyleSheet()->BrushCount(), base.BrushCount() + 2);
}

TEST_F(CatalogueSheets, ACopyOfACatalogueSheetKeepsItsClassAndUserBrushes)
{
    AddUserBrush(1, RGBToColor(0xA52A2A));
    std::unique_ptr<TNLStyleSheet> copy(dynamic_cast<TNLStyleSheet*>(PrintMonochromeStyleSheet()->Clone()));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(&copy->ClassType(), &TTDB40PrintMonochromeStyleSheet::StaticType());
    // The base constructor already fills in a brush table, so an equal count also shows that
    // copying did not add the source's brushes on top of it.
    EXPECT_EQ(copy->BrushCount(), PrintMonochromeStyleSheet()->BrushCount());
    EXPECT_EQ(copy->GetBrush(1001)->Color(), RGBToColor(0x4F4F4F));
    EXPECT_EQ(copy->GetPen(3)->Style(), TPenStyle::psClear);
}

} // namespace
