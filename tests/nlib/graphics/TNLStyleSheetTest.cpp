/*
 * Exercises a sheet of drawing styles through its public calls: adding, deleting and selecting
 * styles by ID, copying, storing, and loading over an existing sheet. FillSample builds a sheet
 * that differs from a new one in each kind of style, and ExpectSameStyles compares it with the
 * result of Clone, a TNLIO round trip or LoadFromObject. EventLog is bound to the change events to
 * show which selections fire. The TNLFontRec tests go through the shared measurer slot, first with
 * a fake measurer for plain arithmetic, then with the platform fonts, which need a GUI
 * application.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QTemporaryDir>

#include <memory>

#include "nlib/core/TNLIO.h"
#include "nlib/graphics/TNLStyleSheet.h"
#include "nlib/util/Format.h"

using namespace nlib;
using namespace Qt::StringLiterals;

namespace {

/// Counts the change events of a sheet and keeps the last record of each kind.
struct EventLog {
    int pens = 0;
    int fonts = 0;
    TNLPenRec lastPen;
    TNLFontRec lastFont;
    // The event is made from this log's address and the method, so the log has to be alive
    // whenever a selection fires. The record is copied into lastPen, which lets a test read it
    // after the call has returned.
    void PenChanged(TNLStyleSheet*, const TNLPenRec& rec)
    {
        ++pens;
        lastPen = rec;
    }
    void FontChanged(TNLStyleSheet*, const TNLFontRec& rec)
    {
        ++fonts;
        lastFont = rec;
    }
};

// Runs f and hands back the message of the nlib Exception it raised. The result is empty when
// nothing was raised, so a match with a non-empty message also proves the throw. Exceptions of
// other types pass through to GoogleTest and fail the test there.
QString ExceptionText(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

TEST(TNLStyleSheet, ANewSheetHoldsOneDefaultStyleOfEveryKindAndNoCurrentStyle)
{
    TNLStyleSheet sheet;
    EXPECT_EQ(sheet.PenCount(), 1);
    EXPECT_EQ(sheet.LinePatternCount(), 1);
    EXPECT_EQ(sheet.BrushCount(), 1);
    EXPECT_EQ(sheet.FontCount(), 1);
    EXPECT_EQ(sheet.MeasureCount(), 1);
    EXPECT_EQ(sheet.ArrowCount(), 1);
    EXPECT_EQ(sheet.GetPenID(0), 0);
    EXPECT_EQ(sheet.GetArrowID(0), 0);
    EXPECT_EQ(sheet.CurrentPenID(), -1);
    EXPECT_EQ(sheet.CurrentLinePatternID(), -1);
    EXPECT_EQ(sheet.CurrentBrushID(), -1);
    EXPECT_EQ(sheet.CurrentFontID(), -1);
    EXPECT_EQ(sheet.CurrentMeasureID(), -1);
    EXPECT_EQ(sheet.CurrentArrowID(), -1);
    EXPECT_FALSE(sheet.MonochromeMode());

    TNLPenRec pen;
    pen.Init();
    EXPECT_EQ(sheet.GetPen(0)->PenRec(), pen);
    TNLFontRec font;
    font.Init();
    EXPECT_EQ(sheet.GetFont(0)->FontRec(), font);
    EXPECT_EQ(font.FontName, u"Arial"_s);
    EXPECT_EQ(font.Height, 5.0);
    TNLBrushRec brush;
    brush.Init();
    EXPECT_EQ(brush.Color, TColor(0xFFFFFF));
    TNLLinePatternRec pattern;
    pattern.Init();
    EXPECT_EQ(pattern.Pattern, std::vector<uint8_t>{1});
}

TEST(TNLStyleSheet, AddingATakenIdRaisesTheKindsMessageAndLeavesTheSheet)
{
    TNLStyleSheet sheet;
    // Each row joins an add with ID 0, which a new sheet already holds, to its message and the
    // count of that kind. The lambdas capture the one sheet by reference, so a count above 1 would
    // mean that a failed add had still inserted a style.
    const struct { std::function<void()> add; QString message; std::function<int()> count; } cases[] = {
        {[&] { sheet.AddPen(0); }, u"Pen with ID=0 already exists."_s, [&] { return sheet.PenCount(); }},
        {[&] { sheet.AddLinePattern(0); }, u"LinePattern with ID=0 already exists."_s, [&] { return sheet.LinePatternCount(); }},
        {[&] { sheet.AddBrush(0); }, u"Brush with ID=0 already exists."_s, [&] { return sheet.BrushCount(); }},
        {[&] { sheet.AddFont(0); }, u"Font with ID=0 already exists."_s, [&] { return sheet.FontCount(); }},
        {[&] { sheet.AddMeasure(0); }, u"Measure with ID=0 already exists."_s, [&] { return sheet.MeasureCount(); }},
        {[&] { sheet.AddArrow(0); }, u"Arrow with ID=0 already exists."_s, [&] { return sheet.ArrowCount(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        EXPECT_EQ(ExceptionText(c.add), c.message);
        EXPECT_EQ(c.count(), 1);
    }
    // Negative IDs are ordinary IDs: the first add of -7 succeeds and the second fails. The count
    // of 2 is brush 0 plus brush -7.
    sheet.AddBrush(-7);
    EXPECT_EQ(ExceptionText([&] { sheet.AddBrush(-7); }), u"Brush with ID=-7 already exists."_s);
    EXPECT_EQ(sheet.BrushCount(), 2);
}

TEST(TNLStyleSheet, MissingIdsAreNoErrorAndPositionsOutsideTheListAre)
{
    TNLStyleSheet sheet;
    EXPECT_EQ(sheet.GetBrush(5), nullptr);
    sheet.DelBrush(5);
    EXPECT_EQ(sheet.BrushCount(), 1);

    // Positions and IDs are separate numbers. Once ID 0 is gone, ID 3 is at position 0, so
    // GetLinePattern(0) finds nothing while GetLinePatternID(0) answers 3.
    sheet.AddLinePattern(3);
    sheet.DelLinePattern(0);
    EXPECT_EQ(sheet.GetLinePattern(0), nullptr);
    EXPECT_EQ(sheet.LinePatternCount(), 1);
    EXPECT_EQ(sheet.GetLinePatternID(0), 3);

    EXPECT_THROW(sheet.GetPenID(1), EListError);
    EXPECT_THROW(sheet.GetPenID(-1), EListError);
}

TEST(TNLStyleSheet, SelectingACurrentStyleCallsTheHandlerOnlyForANewStyle)
{
    TNLStyleSheet sheet;
    EventLog log;
    sheet.SetOnPenChanged(TNLPenChangedEvent(&log, &EventLog::PenChanged));
    sheet.SetOnFontChanged(TNLFontChangedEvent(&log, &EventLog::FontChanged));
    sheet.AddPen(4)->SetColor(RGBToColor(0xFF0000));
    sheet.AddFont(2)->SetHeight(18);

    sheet.SetCurrentPenID(4);
    EXPECT_EQ(sheet.CurrentPenID(), 4);
    EXPECT_EQ(log.pens, 1);
    // TColor keeps red in the lowest byte, so the RGB value 0xFF0000 arrives as 0x0000FF.
    EXPECT_EQ(log.lastPen.Color, TColor(0x0000FF));

    sheet.SetCurrentPenID(4); // the current pen again: no event
    EXPECT_EQ(log.pens, 1);
    sheet.SetCurrentPenID(99); // not held: the current pen stays
    // Passing -1 is treated like an ID the sheet lacks. It does not clear the selection, although
    // CurrentPenID answers -1 for none; Reset does that further down.
    sheet.SetCurrentPenID(-1);
    EXPECT_EQ(sheet.CurrentPenID(), 4);
    EXPECT_EQ(log.pens, 1);
    sheet.SetCurrentPenID(0);
    EXPECT_EQ(log.pens, 2);

    sheet.SetCurrentFontID(2);
    EXPECT_EQ(log.fonts, 1);
    EXPECT_EQ(log.lastFont.Height, 18);
    EXPECT_EQ(sheet.CurrentFont(), sheet.GetFont(2));

    sheet.Reset();
    EXPECT_EQ(sheet.CurrentPenID(), -1);
    EXPECT_EQ(sheet.CurrentFontID(), -1);
    EXPECT_EQ(log.pens, 2) << "Reset calls no handler";
    sheet.SetCurrentFontID(2);
    EXPECT_EQ(log.fonts, 2) << "after Reset the same ID is a new selection";

    // Without a handler the selection still happens.
    TNLStyleSheet quiet;
    quiet.SetCurrentBrushID(0);
    EXPECT_EQ(quiet.CurrentBrushID(), 0);
}

// Deleting the current style of a kind leaves that kind without a current style instead of
// a reference to the freed style.
TEST(TNLStyleSheet, DeletingTheCurrentStyleClearsTheCurrentStyleOfItsKind)
{
    TNLStyleSheet sheet;
    EventLog log;
    sheet.SetOnPenChanged(TNLPenChangedEvent(&log, &EventLog::PenChanged));
    sheet.AddPen(1);
    sheet.SetCurrentPenID(1);
    sheet.SetCurrentBrushID(0);
    ASSERT_EQ(log.pens, 1);

    sheet.DelPen(0); // another pen: the current one stays
    EXPECT_EQ(sheet.CurrentPenID(), 1);
    sheet.DelPen(1);
    EXPECT_EQ(sheet.CurrentPenID(), -1);
    EXPECT_EQ(sheet.CurrentPen(), nullptr);
    EXPECT_EQ(log.pens, 1) << "no event";
    EXPECT_EQ(sheet.CurrentBrushID(), 0) << "other kinds keep theirs";
    sheet.DelBrush(0);
    EXPECT_EQ(sheet.CurrentBrush(), nullptr);
}

TEST(TNLStyleSheet, InitResetsEveryFieldButTheLayer)
{
    // The starting records differ from the defaults in each field apart from the layer, so a field
    // that Init skipped would show up in the comparison. Because Init keeps the layer, code that
    // reuses a record has to clear the layer itself if it wants none.
    TNLPenRec pen = TNLPenRec::Create(TColor(5), TPenMode::pmXor, TPenStyle::psDot, 2, TNLScaleUnit::suWorld, u"L"_s);
    pen.Init();
    EXPECT_EQ(pen, TNLPenRec::Create(TColor(0), TPenMode::pmCopy, TPenStyle::psSolid, 0, TNLScaleUnit::suMillimeter, u"L"_s));

    TNLLinePatternRec pattern = TNLLinePatternRec::Create({5, 1}, 1, TNLScaleUnit::suPoint, u"L"_s);
    pattern.Init();
    EXPECT_EQ(pattern, TNLLinePatternRec::Create({1}, 0, TNLScaleUnit::suMillimeter, u"L"_s));

    TNLBrushRec brush = TNLBrushRec::Create(TColor(0), TBrushStyle::bsCross, u"L"_s);
    brush.Init();
    EXPECT_EQ(brush, TNLBrushRec::Create(TColor(0xFFFFFF), TBrushStyle::bsSolid, u"L"_s));

    TNLFontRec font = TNLFontRec::Create(TColor(1), u"Courier"_s, TFontStyles{TFontStyle::fsBold}, 3, TNLScaleUnit::suWorld, u"L"_s);
    font.Init();
    EXPECT_EQ(font, TNLFontRec::Create(TColor(0), u"Arial"_s, TFontStyles{}, 5, TNLScaleUnit::suMillimeter, u"L"_s));

    TNLMeasureRec measure = TNLMeasureRec::Create(1, 2, 3, 4, 5, TNLScaleUnit::suInch, u"%.2f"_s, u"L"_s);
    measure.Init();
    EXPECT_EQ(measure, TNLMeasureRec::Create(10, 7, 2, 3.5, 1, TNLScaleUnit::suMillimeter, u"%.0f"_s, u"L"_s));

    TNLArrowRec arrow = TNLArrowRec::Create(1, 2, TNLScaleUnit::suDevice, u"L"_s);
    arrow.Init();
    EXPECT_EQ(arrow, TNLArrowRec::Create(3.5, 1, TNLScaleUnit::suMillimeter, u"L"_s));
}

/// A sheet with a few styles of its own, changed records and the monochrome flag.
void FillSample(TNLStyleSheet& sheet)
{
    // Expects a new sheet: the IDs 3, 1, -2, 7 and 9 must still be free. A second call on the same
    // sheet would throw at pen 3.
    sheet.SetMonochromeMode(true);
    sheet.AddPen(3)->SetPenRec(TNLPenRec::Create(TColor(0x123456), TPenMode::pmXor, TPenStyle::psDot, 0.5,
                                                 TNLScaleUnit::suPoint, u"Linien"_s));
    sheet.AddLinePattern(1)->SetLinePatternRec(TNLLinePatternRec::Create({5, 1, 1, 1}, 1, TNLScaleUnit::suMillimeter));
    sheet.AddBrush(-2)->SetStyle(TBrushStyle::bsClear);
    sheet.AddFont(7)->SetFontRec(TNLFontRec::Create(TColor(0xFF), u"Courier New"_s,
                                                    TFontStyles{TFontStyle::fsItalic, TFontStyle::fsStrikeOut}, 18,
                                                    TNLScaleUnit::suWorld));
    // Measure 0 is changed in place instead of adding another. A copy that carried over the added
    // styles but kept its own defaults would differ in this format.
    sheet.GetMeasure(0)->SetTextFormat(u"%.1f mm"_s);
    sheet.AddArrow(9)->SetArrowLength(6);
    // Leaves brush -2 as the sheet's sole brush. A copy or load that starts out with a new sheet's
    // default brush must drop it, or the counts differ by one.
    sheet.DelBrush(0);
}

// Walks both sheets by position and fetches each style through the ID found there. The ASSERT on
// each count comes before its loop because a position past the end raises EListError. A failed
// ASSERT leaves this function only; the calling test carries on.
void ExpectSameStyles(TNLStyleSheet& a, TNLStyleSheet& b)
{
    EXPECT_EQ(a.MonochromeMode(), b.MonochromeMode());
    ASSERT_EQ(a.PenCount(), b.PenCount());
    for (int i = 0; i < a.PenCount(); ++i) {
        EXPECT_EQ(a.GetPenID(i), b.GetPenID(i));
        EXPECT_EQ(a.GetPen(a.GetPenID(i))->PenRec(), b.GetPen(b.GetPenID(i))->PenRec());
    }
    ASSERT_EQ(a.LinePatternCount(), b.LinePatternCount());
    for (int i = 0; i < a.LinePatternCount(); ++i)
        EXPECT_EQ(a.GetLinePattern(a.GetLinePatternID(i))->LinePatternRec(),
                  b.GetLinePattern(b.GetLinePatternID(i))->LinePatternRec());
    ASSERT_EQ(a.BrushCount(), b.BrushCount());
    for (int i = 0; i < a.BrushCount(); ++i)
        EXPECT_EQ(a.GetBrush(a.GetBrushID(i))->BrushRec(), b.GetBrush(b.GetBrushID(i))->BrushRec());
    ASSERT_EQ(a.FontCount(), b.FontCount());
    for (int i = 0; i < a.FontCount(); ++i)
        EXPECT_EQ(a.GetFont(a.GetFontID(i))->FontRec(), b.GetFont(b.GetFontID(i))->FontRec());
    ASSERT_EQ(a.MeasureCount(), b.MeasureCount());
    for (int i = 0; i < a.MeasureCount(); ++i)
        EXPECT_EQ(a.GetMeasure(a.GetMeasureID(i))->MeasureRec(), b.GetMeasure(b.GetMeasureID(i))->MeasureRec());
    ASSERT_EQ(a.ArrowCount(), b.ArrowCount());
    for (int i = 0; i < a.ArrowCount(); ++i)
        EXPECT_EQ(a.GetArrow(a.GetArrowID(i))->ArrowRec(), b.GetArrow(b.GetArrowID(i))->ArrowRec());
}

TEST(TNLStyleSheet, ACloneHasTheStylesAndFlagButNoCurrentStylesOrHandlers)
{
    TNLStyleSheet sheet;
    FillSample(sheet);
    EventLog log;
    sheet.SetOnPenChanged(TNLPenChangedEvent(&log, &EventLog::PenChanged));
    // The source gets its selections before the copy is made, so the -1 results below show that
    // Clone did not carry them over.
    sheet.SetCurrentPenID(3);
    sheet.SetCurrentFontID(7);

    std::unique_ptr<TNLStyleSheet> copy(dynamic_cast<TNLStyleSheet*>(sheet.Clone()));
    ASSERT_NE(copy, nullptr);
    ExpectSameStyles(sheet, *copy);
    EXPECT_EQ(copy->GetBrush(0), nullptr) << "a style the source deleted stays deleted";
    EXPECT_EQ(copy->CurrentPenID(), -1);
    EXPECT_EQ(copy->CurrentFontID(), -1);
    EXPECT_FALSE(copy->OnPenChanged().Assigned());
    // The copy has style objects of its own. Sharing them would let a change or a deletion in one
    // sheet reach the other.
    EXPECT_NE(copy->GetPen(3), sheet.GetPen(3));
    copy->SetCurrentPenID(3);
    EXPECT_EQ(log.pens, 1) << "the copy calls no handler of the source";
}

TEST(TNLStyleSheet, AStoredSheetReadsBackWithEveryStyle)
{
    TNLStyleSheet sheet;
    FillSample(sheet);
    for (TNLStreamTyp typ : {TNLStreamTyp::Bin, TNLStreamTyp::ZBin}) {
        SCOPED_TRACE(int(typ));
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        TNLIO::Save(&buffer, &sheet, typ);
        // Save leaves the buffer positioned after the data it wrote, so reading has to start again
        // from the front.
        buffer.seek(0);
        TObject* loaded = nullptr;
        TNLIO::Load(&buffer, loaded);
        // The loaded object gets its owner before the cast is checked, so it is freed even when
        // the ASSERT below returns early.
        std::unique_ptr<TObject> owner(loaded);
        auto* back = dynamic_cast<TNLStyleSheet*>(loaded);
        ASSERT_NE(back, nullptr);
        ExpectSameStyles(sheet, *back);
    }
}

// Loading into a sheet that has current styles replaces its styles; the sheet lets its
// current styles go instead of keeping references to the styles it freed.
TEST(TNLStyleSheet, LoadingIntoASheetClearsItsCurrentStyles)
{
    TNLStyleSheet source;
    FillSample(source);
    TNLStyleSheet target;
    // The source has a pen 0 but no brush 0. Both selections must go all the same, because the
    // load replaces the style objects even where an ID exists on both sides.
    target.SetCurrentPenID(0);
    target.SetCurrentBrushID(0);
    target.LoadFromObject(&source);
    EXPECT_EQ(target.CurrentPenID(), -1);
    EXPECT_EQ(target.CurrentBrush(), nullptr);
    ExpectSameStyles(source, target);
}

// A measurer that answers 6 units per character at the em height of 100.
class FixedMeasurer : public TNLTextMeasurer {
public:
    double Width100(const QString&, TFontStyles, const QString& text) override { return 6.0 * text.size(); }
};

TEST(TNLFontRec, TextWidthScalesTheMeasureAtOneHundredToTheHeight)
{
    // The slot is reached through a static call, so the font records below find the fake without
    // being handed a measurer. The guard named none is created later and therefore ends first,
    // which keeps the two nested.
    const ScopedSlot<std::unique_ptr<TNLTextMeasurer>> fixed(TNLTextMeasurer::Slot(),
                                                             std::make_unique<FixedMeasurer>());
    TNLFontRec font;
    font.Init();
    font.Height = 5;
    // Four characters give 24 at height 100, and 24 * 5 / 100 is 1.2. At height 10 the same 24
    // gives 2.4.
    EXPECT_EQ(font.TextWidth(u"abcd"_s), 1.2);
    font.Height = 10;
    EXPECT_EQ(font.TextWidth(u"abcd"_s), 2.4);
    EXPECT_EQ(font.TextWidth(QString()), 0);
    const ScopedSlot<std::unique_ptr<TNLTextMeasurer>> none(TNLTextMeasurer::Slot(), nullptr);
    EXPECT_EQ(font.TextWidth(u"abcd"_s), 0) << "without a measurer";
}

TEST(TNLFontRec, ThePlatformFontsMeasureArialAsLiberationSans)
{
    ASSERT_NE(TNLTextMeasurer::Instance(), nullptr) << "the init call makes the measurer under a GUI application";
    TNLFontRec font;
    font.Init();
    const double w5 = font.TextWidth(u"Verteiler"_s);
    EXPECT_GT(w5, 10);
    EXPECT_LT(w5, 30);
    font.Height = 10;
    EXPECT_DOUBLE_EQ(font.TextWidth(u"Verteiler"_s), 2 * w5);
    font.Style = TFontStyles{TFontStyle::fsBold};
    // The height is still 10 here, so the regular width to beat is 2 * w5.
    EXPECT_GT(font.TextWidth(u"Verteiler"_s), 2 * w5) << "bold is wider";
    // Liberation Sans has the advance widths of Arial: "0" is 0.556 em.
    TNLFontRec digits;
    digits.Init();
    digits.Height = 100;
    EXPECT_EQ(digits.TextWidth(u"0000000000"_s), 556);
    // A new TNLFontStyle starts with the defaults that Init gives a record, Arial at height 5, so
    // it measures w5 with no further setup.
    TNLFontStyle style;
    EXPECT_EQ(style.TextWidth(u"Verteiler"_s), w5);
}

// The measurer adds up kerned glyph advances; it must come to what the text layout measures,
// kerning pairs, bold faces and characters from fallback fonts included.
TEST(TNLFontRec, ThePlatformWidthIsTheWidthOfTheTextLayout)
{
    const QString texts[] = {u"AVATAR To Wa"_s, u"Verteilerbalken DN 50 mit 8 Abg\u00E4ngen 1\""_s,
                             u"Yo LT P. 100,5 mm \u00D8 \u00B0C"_s, u"\u4E2D\u6587 Text"_s, u" trailing  "_s};
    for (bool bold : {false, true}) {
        QFont font(u"Arial"_s);
        // A measurer works at size 100, and a record height of 100 makes the scaling factor 1.
        // That lets the two widths be compared without a conversion.
        font.setPixelSize(100);
        font.setBold(bold);
        const QFontMetricsF metrics(font);
        TNLFontRec rec;
        rec.Init();
        rec.Height = 100;
        if (bold)
            rec.Style = TFontStyles{TFontStyle::fsBold};
        for (const QString& text : texts) {
            SCOPED_TRACE(text.toStdString());
            // The measurer's result at 100 is a whole number, so the layout width is rounded
            // before the comparison. At height 5 a width therefore moves in steps of 0.05: 556
            // becomes 27.8.
            EXPECT_EQ(rec.TextWidth(text), double(Round(metrics.horizontalAdvance(text))));
        }
    }
}

} // namespace
