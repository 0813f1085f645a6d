/*
 * Checks how a graphic table turns styles, values and row heights into prepared rows and drawn
 * pages. A test fills a small table, then either calls Prepare on a row and reads its temporary
 * style, width, height or text, or calls CreateGraphic and inspects the elements. Page drawing
 * reports through two reference arguments: y comes back moved past the placed rows and index as
 * the next row to place, so a second call with that index continues the table. The fixture swaps
 * in a fixed text measurer and sets German number formats after its tests, since both are shared
 * settings.
 */
#include <gtest/gtest.h>

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/graphics/TNLGraphicTable.h"
#include "nlib/graphics/TNLPenGraphic.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "nlib/util/Exception.h"
#include "nlib/util/Format.h"

#include <memory>
#include <vector>

using namespace nlib;
using namespace Qt::StringLiterals;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tnlgraphictabletest {

namespace {

/// Every character as wide as the font is high: widths are easy to reckon.
class SquareMeasurer : public TNLTextMeasurer {
public:
    // Font name and style are ignored. The width is given for a height of 100, so at the default
    // font height of 4 a character counts 4 and "aa bb" comes to 20.
    double Width100(const QString&, TFontStyles, const QString& text) override { return 100.0 * text.size(); }
};

class TableTest : public ::testing::Test {
protected:
    // Some tests switch to English formats; without this reset the choice would leak into
    // whichever test runs next and turn "12,50" into "12.50".
    void TearDown() override { SetDefaultFormatSettings(TFormatSettings::DeDE()); }

    /// Three columns of 20, n rows with the row number in column 0.
    static std::unique_ptr<TNLGraphicTable> MakeTable(int rows)
    {
        auto t = std::make_unique<TNLGraphicTable>();
        // Empty captions keep the header out of the page height, so the paging tests can reckon
        // with 5 per data row alone.
        for (int c = 0; c < 3; ++c)
            t->AddColumn(20, QString());
        // SetValues takes the column before the row and creates the row when needed, which is why
        // AddRow is not called.
        for (int r = 0; r < rows; ++r)
            t->SetValues(0, r, TValueUtils::ToValue<int32_t>(r));
        return t;
    }

    // googletest builds a new fixture for each test, so the measurer is in its slot before the
    // test body makes a table.
    ScopedSlot<std::unique_ptr<TNLTextMeasurer>> m_measurer{TNLTextMeasurer::Slot(),
                                                            std::make_unique<SquareMeasurer>()};
};

// The walk also reaches texts inside nested row and cell groups and keeps drawing order. A null
// pointer or an element that is no group gives an empty list.
QStringList Texts(TNLGraphicElement* e)
{
    QStringList result;
    if (auto* g = dynamic_cast<TNLGraphicGroup*>(e))
        g->IterateElement([&](TNLGraphicElement* x) {
            if (auto* t = dynamic_cast<TNLTextGraphic*>(x))
                result << t->Text();
        });
    return result;
}

// Default() holds the parameters that count as not set. A side setter takes its parameter out, 28
// to 27, while SetBorderWidth changes the values and leaves the set alone.
TEST_F(TableTest, NewStyleHasNothingSetAndSettersMarkButAllSidesSettersDoNot)
{
    TNLTabStyle s;
    EXPECT_EQ(s.Default().Count(), 28);
    EXPECT_EQ(s.FontHeight(), 4.0);
    EXPECT_EQ(s.FontName(), u"Arial"_s);
    s.SetBorderWidth(1.0);
    EXPECT_EQ(s.Default().Count(), 28);
    EXPECT_EQ(s.BorderTopWidth(), 1.0);
    s.SetBorderLeftWidth(0.5);
    EXPECT_FALSE(s.Default().Contains(TNLTabStyleParameter::spBorderLeftWidth));
    EXPECT_EQ(s.Default().Count(), 27);

    TNLTabStyle target;
    target.SetFontHeight(7);
    // Only what the source has explicitly set is copied: the left border of 0.5 goes over, while
    // the font height, still a default in s, does not overwrite the 7.
    target.Assign(&s);
    // A null source changes nothing; the values checked below come from the first Assign.
    target.Assign(nullptr);
    EXPECT_EQ(target.BorderLeftWidth(), 0.5);
    EXPECT_EQ(target.BorderTopWidth(), 0.0) << "an unmarked side is not copied";
    EXPECT_EQ(target.FontHeight(), 7.0);
    EXPECT_EQ(target.Default().Count(), 27) << "Assign leaves the target's own marks";

    const TNLPenRec pen = s.GetPenRec(TNLPositionTyp::ptLeft);
    EXPECT_EQ(pen.Width, 0.5);
    EXPECT_EQ(pen.WidthUnit, TNLScaleUnit::suWorld);
    EXPECT_EQ(s.FontRec().HeightUnit, TNLScaleUnit::suWorld);
    EXPECT_EQ(s.FontRec().Height, 4.0);
}

TEST_F(TableTest, AllSidesSetterOnAColumnHasNoEffectTheSideSetterHas)
{
    auto t = MakeTable(1);
    t->GetColumns(1)->Style()->SetBorderWidth(1.0);
    // Called for its effect: MakeTable fills only column 0, and the cell in column 1 has to exist
    // before Prepare can give it a temporary style.
    t->GetCells(1, 0);
    TNLTabRow* row = t->GetRows(0);
    row->Prepare();
    EXPECT_EQ(row->GetCell(1)->TempStyle()->BorderLeftWidth(), 0.0);
    t->GetColumns(1)->Style()->SetBorderLeftWidth(1.0);
    // The temporary style is worked out by Prepare, so a change to the column style needs another
    // run before it is read.
    row->Prepare();
    EXPECT_EQ(row->GetCell(1)->TempStyle()->BorderLeftWidth(), 1.0);
}

TEST_F(TableTest, RowHeightChangedAfterCaptionsKeepsTheHeaderMinHeight)
{
    TNLGraphicTable t;
    t.AddColumn(30, u"Pos"_s);
    // Set between two captions on purpose: the header already exists with height 5 and keeps it
    // even when the second caption arrives, while rows added later start at 8.
    t.SetRowHeight(8);
    t.AddColumn(30, u"Text"_s);
    EXPECT_EQ(t.HeaderRow()->MinHeight(), 5.0);
    EXPECT_EQ(t.AddRow()->MinHeight(), 8.0);
    EXPECT_EQ(t.GetColumns(1)->Caption(), u"Text"_s);
    EXPECT_EQ(t.ColumnCount(), 2);
}

TEST_F(TableTest, HeaderAndFooterWithoutRowsAndAHiddenHeaderStillCounted)
{
    TNLGraphicTable t;
    t.AddColumn(20, u"A"_s);
    t.GetFooters(0)->SetValue(TValue::FromString(u"Summe"_s));
    double y = 0;
    int32_t index = 0;
    // The caller owns the returned group. It holds one entry per drawn row, here header and footer
    // at 5 each, hence y of 10; index counts data rows only and stays 0.
    std::unique_ptr<TNLGraphicGroup> g(t.CreateGraphic(0, y, 100, index));
    EXPECT_EQ(g->Count(), 2);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(y, 10.0);
    EXPECT_EQ(Texts(g.get()), (QStringList{u"A"_s, u"Summe"_s}));

    t.HeaderRow()->SetState(TNLObjectState::osVisible, false);
    y = 0;
    g.reset(t.CreateGraphic(0, y, 100, index));
    EXPECT_EQ(Texts(g.get()), QStringList{u"Summe"_s});
    EXPECT_EQ(t.CalcHeight(), 10.0) << "the hidden header still counts";
}

TEST_F(TableTest, FiveRowsFillTheHeightExactlyAFooterPushesTheLastToTheNextPage)
{
    {
        // 5 rows of 5 end exactly at 25, so a row that just touches the page height still fits.
        auto t = MakeTable(5);
        double y = 0;
        int32_t index = 0;
        std::unique_ptr<TNLGraphicGroup> g(t->CreateGraphic(0, y, 25, index));
        EXPECT_EQ(index, 5);
        EXPECT_EQ(y, 25.0);
    }
    auto t = MakeTable(5);
    // With a footer the last row must leave room for it: row 4 would end at 25 and the footer at
    // 30, so both move on and the first page shows no footer.
    t->GetFooters(0)->SetValue(TValue::FromString(u"F"_s));
    double y = 0;
    int32_t index = 0;
    std::unique_ptr<TNLGraphicGroup> g(t->CreateGraphic(0, y, 25, index));
    EXPECT_EQ(index, 4);
    EXPECT_FALSE(Texts(g.get()).contains(u"F"_s));
    y = 0;
    // Index is still 4, so this page holds row 4 and the footer, 5 + 5 = 10.
    g.reset(t->CreateGraphic(0, y, 25, index));
    EXPECT_EQ(index, 5);
    EXPECT_EQ(Texts(g.get()), (QStringList{u"4"_s, u"F"_s}));
    EXPECT_EQ(y, 10.0);
}

TEST_F(TableTest, SubtotalsCarryTheRunningSumsAcrossPages)
{
    SetDefaultFormatSettings(TFormatSettings::EnUS());
    auto t = MakeTable(6);
    for (TNLTabSubtotalRow* s : {t->TopSubtotalRow(), t->BottomSubtotalRow()}) {
        // Column 0 adds up the row numbers, while column 1 carries a fixed label.
        s->GetCell(0)->SetCalcMode(TNLTabCalcMode::cmSubtotal);
        s->GetCell(1)->SetValue(TValue::FromString(u"Übertrag"_s));
    }
    double y = 0;
    int32_t index = 0;
    // 25 high: rows need 5 more for the bottom sums, so rows 0..3 fit (20 + 5).
    std::unique_ptr<TNLGraphicGroup> g(t->CreateGraphic(0, y, 25, index));
    EXPECT_EQ(index, 4);
    EXPECT_EQ(Texts(g.get()).mid(Texts(g.get()).size() - 2), (QStringList{u"6.00"_s, u"Übertrag"_s}))
        << "the page ends with the running sums";
    y = 0;
    // Starts at row 4 with 0+1+2+3 = 6 brought forward; rows 4 and 5 raise the sum to 15.
    g.reset(t->CreateGraphic(0, y, 25, index));
    EXPECT_EQ(index, 6);
    const QStringList texts = Texts(g.get());
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts[0], u"6.00"_s) << "the next page begins with the carried sums";
    EXPECT_EQ(t->BottomSubtotalRow()->GetValues(0).AsFloat(), 15.0);

    // Starting at index 0 must clear the sums. If they were kept, the first page would end with 15
    // + 6 = 21 instead of 6.
    index = 0; // a second pass starts over
    y = 0;
    g.reset(t->CreateGraphic(0, y, 25, index));
    EXPECT_EQ(t->BottomSubtotalRow()->GetValues(0).AsFloat(), 6.0);
}

TEST_F(TableTest, CellTextsByKindAndFormat)
{
    TNLGraphicTable t;
    t.AddColumn(50, QString());
    struct Case {
        TValue value;
        QString format;
        bool german;
        QString expected;
    };
    TNLGraphicTable object;
    // A format that does not suit the value is passed over rather than raising an error: a double
    // with "%d" falls back to two decimals, a 64-bit integer ignores "%5d", and text ignores "%d".
    // An object shows its class name; an empty value and an enum show nothing.
    const Case cases[] = {
        {TValue(), u"%d"_s, true, u""_s},
        {TValueUtils::ToValue<int32_t>(42), QString(), true, u"42"_s},
        {TValueUtils::ToValue<int32_t>(42), u"%3d St."_s, true, u" 42 St."_s},
        {TValueUtils::ToValue<int32_t>(42), u"%s"_s, true, u"42"_s},
        {TValueUtils::ToValue<double>(12.5), QString(), true, u"12,50"_s},
        {TValueUtils::ToValue<double>(12.5), QString(), false, u"12.50"_s},
        {TValueUtils::ToValue<double>(12.5), u"%.1f mm"_s, true, u"12,5 mm"_s},
        {TValueUtils::ToValue<double>(12.5), u"%d"_s, true, u"12,50"_s},
        {TValueUtils::ToValue<int64_t>(7), u"%5d"_s, true, u"7"_s},
        {TValue::FromString(u"abc"_s), u"<%s>"_s, true, u"<abc>"_s},
        {TValue::FromString(u"abc"_s), u"%d"_s, true, u"abc"_s},
        {TValue::FromObject(&object), u"%d"_s, true, u"TNLGraphicTable"_s},
        {TValueUtils::ToValue<TNLTabWrapMode>(TNLTabWrapMode::wmWord), QString(), true, u""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        SetDefaultFormatSettings(c.german ? TFormatSettings::DeDE() : TFormatSettings::EnUS());
        // One cell serves all cases, so value and format are both overwritten each time, the
        // format with an empty string where a case has none.
        TNLTabCell* cell = t.GetCells(0, 0);
        cell->SetValue(c.value);
        cell->Style()->SetFormat(c.format);
        t.GetRows(0)->Prepare();
        EXPECT_EQ(cell->GetText(), c.expected);
    }
}

TEST_F(TableTest, WrapModes)
{
    // With width 25, "aa bb" takes 20 and fits, but adding "c" makes 28, so the line breaks at the
    // space, which is dropped. A word too long for the width is split by characters, and a zero or
    // negative width still places one character per line.
    struct Case {
        TNLTabWrapMode mode;
        double width;
        QString text;
        QString expected;
    };
    // Characters are 4 wide; a prefix fits while its width is below the width.
    const Case cases[] = {
        {TNLTabWrapMode::wmNone, 40, u"ab\r\ncd"_s, u"abcd"_s},
        {TNLTabWrapMode::wmLineBreak, 40, u"ab\r\ncd"_s, u"ab\r\ncd"_s},
        {TNLTabWrapMode::wmWord, 25, u"aa bb cc"_s, u"aa bb\r\ncc"_s},
        {TNLTabWrapMode::wmWord, 25, u"aa bb   "_s, u"aa bb"_s},
        {TNLTabWrapMode::wmCharacter, 10, u"abcde"_s, u"ab\r\ncd\r\ne"_s},
        {TNLTabWrapMode::wmWord, 10, u"abcde"_s, u"ab\r\ncd\r\ne"_s},
        {TNLTabWrapMode::wmCharacter, 0, u"abc"_s, u"a\r\nb\r\nc"_s},
        {TNLTabWrapMode::wmWord, -5, u"a b"_s, u"a\r\nb"_s},
        // Each line of the text is measured from its own start: a short line after a long one
        // stays whole, a blank line between two stays, the break at the end adds no line.
        {TNLTabWrapMode::wmWord, 30, u"aa\r\nb cc"_s, u"aa\r\nb cc"_s},
        {TNLTabWrapMode::wmWord, 30, u"aaaa bbb\r\ncc dd"_s, u"aaaa\r\nbbb\r\ncc dd"_s},
        {TNLTabWrapMode::wmWord, 30, u"aa\r\n\r\nbb\r\n"_s, u"aa\r\n\r\nbb"_s},
        {TNLTabWrapMode::wmCharacter, 10, u"abc\r\nd"_s, u"ab\r\nc\r\nd"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        TNLGraphicTable t;
        t.AddColumn(c.width, QString());
        TNLTabRow* row = t.AddRow();
        // Lets the row grow with its wrapped text; the minimum height of 5 still holds. One line
        // of 4 gives 5, three lines give 12.
        row->SetAutoHeight(true);
        row->SetValues(0, TValue::FromString(c.text));
        row->GetCell(0)->Style()->SetWrapMode(c.mode);
        row->Prepare();
        EXPECT_EQ(row->GetCell(0)->GetText(), c.expected);
        EXPECT_EQ(row->TempHeight(), std::max(5.0, 4.0 * (c.expected.count(u"\r\n"_s) + 1)));
    }
}

// Lines follow one another at the font height, but each line's text box reaches a quarter of
// it further down: a writer that clips a text to its box (the PDF) keeps the descenders, which
// reach below the font height.
TEST_F(TableTest, WrappedLinesKeepTheirPitchAndGiveTheirDescendersRoom)
{
    TNLGraphicTable t;
    t.AddColumn(40, QString());
    TNLTabRow* row = t.AddRow();
    row->SetAutoHeight(true);
    row->SetValues(0, TValue::FromString(u"gg\r\nyy"_s));
    TNLTabStyle* s = row->GetCell(0)->Style();
    s->SetWrapMode(TNLTabWrapMode::wmWord);
    s->SetMarginBottom(1);
    row->Prepare();
    EXPECT_EQ(row->TempHeight(), 2 * 4.0 + 1) << "the pitch is the font height";
    double y = 0;
    std::unique_ptr<TNLGraphicGroup> g(row->CreateGraphic(0, y));
    // The pointers are borrowed from g and are valid only while it lives.
    std::vector<TNLTextGraphic*> lines;
    g->IterateElement([&](TNLGraphicElement* x) {
        if (auto* text = dynamic_cast<TNLTextGraphic*>(x))
            lines.push_back(text);
    });
    ASSERT_EQ(lines.size(), 2u);
    for (TNLTextGraphic* line : lines)
        EXPECT_DOUBLE_EQ(std::abs(line->MaxHeight()), 5.0) << line->Text().toStdString();
    // Boxes 5 high set 4 apart overlap by 1, which is the room for the descenders.
    EXPECT_NEAR(std::abs(lines[1]->Point().Y - lines[0]->Point().Y), 4.0, 1e-9);
}

TEST_F(TableTest, MergedCellIsNotWidenedTheLastCellIs)
{
    auto t = MakeTable(1);
    t->SetTableOuterBorderWidth(0.7);
    TNLTabRow* row = t->GetRows(0);
    // The span covers columns 0 and 1, 20 + 20 = 40. It ends before the table's right edge, so the
    // outer border gives it a left side but no right one.
    row->GetCell(0)->SetMerge(2);
    // Creates the last cell before Prepare, so that it can receive the right and bottom outer
    // border.
    row->GetCell(2);
    row->Prepare();
    EXPECT_EQ(row->GetCell(0)->TempWidth(), 40.0);
    EXPECT_EQ(row->GetCell(0)->TempStyle()->BorderLeftWidth(), 0.7);
    EXPECT_EQ(row->GetCell(0)->TempStyle()->BorderRightWidth(), 0.0);
    EXPECT_EQ(row->GetCell(2)->TempStyle()->BorderRightWidth(), 0.7);
    EXPECT_EQ(row->GetCell(2)->TempStyle()->BorderBottomWidth(), 0.7) << "last row without a footer";
    double y = 0;
    std::unique_ptr<TNLGraphicGroup> g(row->CreateGraphic(0, y));
    EXPECT_EQ(g->Count(), 2) << "the spanned column adds nothing";
}

TEST_F(TableTest, GraphicCellFollowsTheCellsOwnAlignmentOnly)
{
    TNLGraphicTable t;
    t.AddColumn(40, QString());
    t.GetColumns(0)->Style()->SetAlign(TNLAlign::aRightBottom);
    TNLTabRow* row = t.AddRow();
    row->SetMinHeight(20);
    TNLGraphicGroup picture;
    picture.AddPolyline({0.0, 0.0, 10.0, 10.0});
    row->SetValues(0, TValue::FromObject(&picture));
    // Prepares again on each call so that a changed alignment takes effect, and returns the
    // rectangle by value because the cell graphic is destroyed on return.
    auto contentRect = [&]() {
        row->Prepare();
        double x = 0;
        std::unique_ptr<TNLGraphicGroup> cell(row->GetCell(0)->CreateGraphic(x, 0));
        // No border is set here, so the content is the last element. It is a copy, which lets the
        // cell move it without shifting the source picture.
        TNLGraphicElement* copy = cell->GetGraphic(cell->Count() - 1);
        EXPECT_NE(copy, &picture);
        return copy->OuterRect();
    };
    TNLRect2d r = contentRect();
    EXPECT_DOUBLE_EQ(r.Left, 0.0);
    EXPECT_DOUBLE_EQ(r.GetWidth(), 10.0) << "moved, not scaled";
    row->GetCell(0)->Style()->SetAlign(TNLAlign::aRightTop);
    r = contentRect();
    EXPECT_DOUBLE_EQ(r.Left, 20.0);
}

TEST_F(TableTest, CellGraphicHasBackgroundFontContentAndInsetBorders)
{
    TNLGraphicTable t;
    t.AddColumn(30, QString());
    TNLTabCell* cell = t.GetCells(0, 0);
    cell->SetValue(TValue::FromString(u"x"_s));
    cell->Style()->SetBorderTopWidth(2);
    t.GetRows(0)->Prepare();
    double x = 10;
    // CreateGraphic moves x on by the column width, 10 + 30 = 40, ready for the next cell.
    std::unique_ptr<TNLGraphicGroup> g(cell->CreateGraphic(x, 0));
    EXPECT_EQ(x, 40.0);
    ASSERT_EQ(g->Count(), 7);
    EXPECT_EQ(g->Data(), cell);
    auto* border = dynamic_cast<TNLPolyline*>(g->GetGraphic(6));
    ASSERT_NE(border, nullptr);
    // The line runs half its width inside the edge, 2 / 2 = 1, so the border stays within the
    // cell.
    EXPECT_EQ(border->PointList()[0].Y, 1.0);
}

TEST_F(TableTest, IndexErrorsAndInsertRowRenumbers)
{
    auto t = MakeTable(2);
    EXPECT_THROW(t->GetRows(-1), EListError);
    EXPECT_THROW(t->GetColumns(-1), EListError);
    // The rejected inserts leave the table untouched, so the count below is 2 + 1 = 3.
    EXPECT_THROW(t->InsertRow(3), EListError);
    EXPECT_THROW(t->InsertRow(-1), EListError);
    TNLTabRow* old = t->GetRows(0);
    TNLTabRow* inserted = t->InsertRow(0);
    EXPECT_EQ(t->RowCount(), 3);
    EXPECT_EQ(inserted->RowIndex(), 0);
    EXPECT_EQ(old->RowIndex(), 1);
    // Index 3 is one past the last row; asking for it adds the row instead of raising, unlike a
    // negative index.
    EXPECT_EQ(t->GetRows(3)->RowIndex(), 3);
}

TEST_F(TableTest, RowTallerThanThePageIsNeverPlaced)
{
    auto t = MakeTable(2);
    t->GetRows(0)->SetMinHeight(30);
    double y = 0;
    int32_t index = 0;
    // Placement stops at the first row that does not fit, so row 1 is not drawn either. A caller
    // looping over pages must end when index stays the same, or it would never finish.
    std::unique_ptr<TNLGraphicGroup> g(t->CreateGraphic(0, y, 25, index));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(y, 0.0);
}

TEST(TNLTabCell, WithoutTableRaisesFindParent)
{
    // A column can be built without a table; only asking for the table raises, so callers do not
    // get a null pointer back.
    TNLTabColumn column(nullptr, 0);
    EXPECT_THROW(column.Table(), EAssertionFailed);
}

} // namespace

} // namespace tnlgraphictabletest
