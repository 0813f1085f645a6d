/*
 * Drives the throughput dialog through real key presses and clicks and checks the relation between
 * power in kW, temperature difference and throughput in m³/h: P = q × 1.163 × ΔT. Each dialog test
 * sets an Answer callback and then calls Execute, which reaches the overridden modal step; the
 * callback edits, reads the widgets and closes the dialog. Execute's return value and the
 * throughput passed by reference then show whether the input was taken over. Answer must be set
 * before Execute, and the expected texts use a decimal comma.
 */
#include "kp7/dlg/TdlgCalcDurchsatz.h"

#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace nlib;
using namespace kp7;
using tdb40::TVerwendung;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tdlgcalcdurchsatztest {

namespace {

/// The dialog with its modal step answered by the test: Answer sees the dialog shown and
/// active, as Execute shows it, and its modal result is the step's answer.
class TestDialog : public TdlgCalcDurchsatz {
public:
    // Unless a test replaces it, the step is confirmed at once.
    std::function<void(TestDialog&)> Answer = [](TestDialog& d) { d.bOK->click(); };
    int ModalCalls = 0;

protected:
    // Runs the answer synchronously in place of a blocking event loop. An Answer that leaves the
    // dialog open therefore ends the step too, with mrNone as its result.
    int ExecModal() override
    {
        ++ModalCalls;
        // A result left from the last call must not answer this one.
        setResult(mrNone);
        show();
        activateWindow();
        // Lets the pending show and activation events through, so that focus and key presses in
        // Answer meet a visible window.
        QApplication::processEvents();
        Answer(*this);
        // Taken before hide(), so the answer is what the callback left and hiding has no part in
        // it.
        const int result = ModalResult();
        hide();
        return result;
    }
};

/// Types a new value over the edit's text, key by key, as the user does.
void TypeInto(QAbstractSpinBox* edit, const QString& text)
{
    edit->setFocus();
    // With the old text selected, the first key replaces it; without this the digits would be
    // added to the value already there.
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Reads the text on screen, not value(), so the number of decimals and the comma are checked too:
// 3.5 has to appear as 3,50.
QString Shown(const QAbstractSpinBox* edit) { return edit->findChild<QLineEdit*>()->text(); }

TEST(CalcDurchsatz, OpensWithTheUsesTemperatureDifferenceAndThePowerOfTheThroughput)
{
    struct Case {
        TVerwendung Use;
        double Durchsatz;
        double TempDiff;
        double Leistung;
        const char16_t* Text;
    };
    // 10 × 1.163 × 20 = 232.6; 3.5 × 1.163 × 6 = 24.4; the sanitary uses have no difference.
    const Case cases[] = {
        {TVerwendung::veHeizung, 10, 20, 233, u"10"},
        {TVerwendung::veKesselverteiler, 10, 20, 233, u"10"},
        {TVerwendung::veLunox, 7.5, 20, 174, u"7,5"},
        {TVerwendung::veKuehlung, 3.5, 6, 24, u"3,50"},
        {TVerwendung::veNone, 2, 0, 0, u"2,00"},
        {TVerwendung::veSanitaer, 2, 0, 0, u"2,00"},
        {TVerwendung::veSanitaerFix, 12.34, 0, 0, u"12"},
    };
    // One dialog serves all cases, so each Execute has to set up use, difference and power afresh;
    // a value left from the previous case would fail the next one.
    TestDialog dialog;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Use));
        QString power, diff, throughput;
        QWidget* focused = nullptr;
        // The callback holds references to this pass's locals, so it is set anew in each pass
        // before Execute.
        dialog.Answer = [&](TestDialog& d) {
            power = Shown(d.eLeistung);
            diff = Shown(d.eTempDiff);
            throughput = Shown(d.eDurchsatz);
            focused = d.focusWidget();
            d.bCancel->click();
        };
        double q = c.Durchsatz;
        EXPECT_FALSE(dialog.Execute(c.Use, q));
        // Cancelling leaves the caller's value at full precision: 12.34 is shown as 12 but comes
        // back as 12.34.
        EXPECT_EQ(q, c.Durchsatz);
        EXPECT_EQ(dialog.TempDiff(), c.TempDiff);
        EXPECT_EQ(dialog.Leistung(), c.Leistung);
        // What the model holds is what the edits show, also below their least values.
        EXPECT_EQ(power, QString::number(c.Leistung));
        EXPECT_EQ(diff, QString::number(c.TempDiff));
        EXPECT_EQ(throughput, QString::fromUtf16(c.Text));
        EXPECT_EQ(focused, dialog.eLeistung);
    }
    EXPECT_EQ(dialog.ModalCalls, int(std::size(cases)));
}

// Below 5 the result has two decimals, from 5 to below 10 one, and from 10 on none. For 5815 kW
// and 99 K, 5815 / 1.163 / 99 = 50.51, which becomes 51.
TEST(CalcDurchsatz, PowerAndTemperatureDifferenceGiveTheThroughputRoundedBySize)
{
    struct Case {
        const char16_t* Power;
        const char16_t* TempDiff;
        double Durchsatz;
        const char16_t* Text;
        int Decimals;
    };
    // q = P / 1.163 / ΔT: 14.33, 4.567, 7.342, 0.086, and exactly at the steps 5 and 10.
    const Case cases[] = {
        {u"100", u"6", 14, u"14", 0},       {u"324", u"61", 4.57, u"4,57", 2},
        {u"111", u"13", 7.3, u"7,3", 1},    {u"10", u"99", 0.09, u"0,09", 2},
        {u"1163", u"20", 50, u"50", 0},     {u"5815", u"99", 51, u"51", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.Power).toStdString());
        TestDialog dialog;
        QString throughput;
        // No valid count of decimals, so the check fails if the callback never runs.
        int decimals = -1;
        dialog.Answer = [&](TestDialog& d) {
            TypeInto(d.eTempDiff, QString::fromUtf16(c.TempDiff));
            // Typed last, so the final throughput comes from this power and the difference already
            // in place.
            TypeInto(d.eLeistung, QString::fromUtf16(c.Power));
            throughput = Shown(d.eDurchsatz);
            decimals = d.eDurchsatz->decimals();
            d.bOK->click();
        };
        double q = 1;
        EXPECT_TRUE(dialog.Execute(TVerwendung::veKuehlung, q));
        EXPECT_DOUBLE_EQ(q, c.Durchsatz);
        EXPECT_EQ(throughput, QString::fromUtf16(c.Text));
        EXPECT_EQ(decimals, c.Decimals);
    }
    EXPECT_DOUBLE_EQ(TdlgCalcDurchsatz::DurchsatzAusLeistung(5 * 1.163 * 20, 20), 5);
    // 4.996 lies below the step but rounds to 5.00 with its two decimals, so both sides of the
    // step meet at 5.
    EXPECT_DOUBLE_EQ(TdlgCalcDurchsatz::DurchsatzAusLeistung(4.996 * 1.163 * 20, 20), 5);
    // The decimals follow from the value as passed, before rounding: 4.999 still gets two, though
    // it would then read 5,00.
    EXPECT_EQ(TdlgCalcDurchsatz::DurchsatzDecimals(4.999), 2);
    EXPECT_EQ(TdlgCalcDurchsatz::DurchsatzDecimals(5), 1);
    EXPECT_EQ(TdlgCalcDurchsatz::DurchsatzDecimals(10), 0);
}

TEST(CalcDurchsatz, AThroughputTypedGivesThePowerInWholeKilowatts)
{
    TestDialog dialog;
    QString power;
    dialog.Answer = [&](TestDialog& d) {
        // The values passed on the way, 4 and 4,5, are also below 5, so the two decimals hold
        // while typing.
        TypeInto(d.eDurchsatz, u"4,56"_qs);
        power = Shown(d.eLeistung);
        // The typed text stays as typed: the refresh does not rewrite the edit under the caret.
        EXPECT_EQ(Shown(d.eDurchsatz), u"4,56"_qs);
        d.bOK->click();
    };
    // Below 5 m³/h the edit takes two decimals.
    double q = 2;
    EXPECT_TRUE(dialog.Execute(TVerwendung::veHeizung, q));
    // 4.56 × 1.163 × 20 = 106.07.
    EXPECT_EQ(power, u"106"_qs);
    EXPECT_DOUBLE_EQ(q, 4.56);
    EXPECT_EQ(dialog.Leistung(), 106);
}

// Enter moves from power to difference to the button, and only Enter on the button confirms.
// Shift+Enter goes the same way back, on the main key and on the keypad alike.
TEST(CalcDurchsatz, EnterStepsToTheButtonAndConfirmsShiftEnterStepsBackEscapeCancels)
{
    TestDialog dialog;
    QList<QWidget*> steps;
    dialog.Answer = [&](TestDialog& d) {
        TypeInto(d.eLeistung, u"100"_qs);
        d.eLeistung->setFocus();
        steps << d.focusWidget();
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        steps << d.focusWidget();
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        steps << d.focusWidget();
        QTest::keyClick(d.focusWidget(), Qt::Key_Return, Qt::ShiftModifier);
        steps << d.focusWidget();
        QTest::keyClick(d.focusWidget(), Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier);
        steps << d.focusWidget();
        // Four steps, two of them backwards from the button, have not closed the dialog.
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        // The third Enter from the power lands on the button and confirms 100 / 1.163 / 6 = 14.33,
        // rounded to 14.
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
    };
    double q = 1;
    EXPECT_TRUE(dialog.Execute(TVerwendung::veKuehlung, q));
    EXPECT_EQ(q, 14);
    const QList<QWidget*> expected{dialog.eLeistung, dialog.eTempDiff, dialog.bOK, dialog.eTempDiff, dialog.eLeistung};
    EXPECT_EQ(steps, expected);

    struct Case {
        std::function<void(TestDialog&)> Act;
        const char* Name;
    };
    // The first four close the dialog without confirming. The last leaves it open, so Execute gets
    // the mrNone set at the start of the modal step and returns false as well.
    const Case cancels[] = {
        {[](TestDialog& d) { QTest::keyClick(d.eLeistung, Qt::Key_Escape); }, "Escape in the power"},
        {[](TestDialog& d) { QTest::keyClick(d.bOK, Qt::Key_Escape); }, "Escape on the button"},
        {[](TestDialog& d) { d.bCancel->click(); }, "Abbrechen"},
        {[](TestDialog& d) { d.close(); }, "closing"},
        // Enter in the throughput confirms nothing.
        {[](TestDialog& d) { QTest::keyClick(d.eDurchsatz, Qt::Key_Return); }, "Enter in the throughput"},
    };
    for (const Case& c : cancels) {
        SCOPED_TRACE(c.Name);
        dialog.Answer = [&](TestDialog& d) {
            // Changes the throughput inside the dialog first, to 500 / 1.163 / 20 = 21.5, shown as
            // 21, so an unchanged 3.25 proves that nothing was handed over.
            TypeInto(d.eLeistung, u"500"_qs);
            c.Act(d);
        };
        double kept = 3.25;
        EXPECT_FALSE(dialog.Execute(TVerwendung::veHeizung, kept));
        EXPECT_EQ(kept, 3.25);
    }
}

TEST(CalcDurchsatz, WithoutATemperatureDifferenceAPowerComputesNothingUntilOneIsSet)
{
    TestDialog dialog;
    dialog.Answer = [&](TestDialog& d) {
        TypeInto(d.eLeistung, u"350"_qs);
        // No division by 0: the throughput stays as given.
        EXPECT_EQ(d.Durchsatz(), 2.5);
        EXPECT_EQ(Shown(d.eDurchsatz), u"2,50"_qs);
        // The power is kept although nothing could be computed from it; the difference typed next
        // is applied to this 350.
        EXPECT_EQ(d.Leistung(), 350);
        TypeInto(d.eTempDiff, u"10"_qs);
        // 350 / 1.163 / 10 = 30.09; the temperature edit is back to 1 … 99.
        EXPECT_EQ(d.Durchsatz(), 30);
        EXPECT_EQ(d.eTempDiff->minimum(), 1);
        d.bOK->click();
    };
    double q = 2.5;
    EXPECT_TRUE(dialog.Execute(TVerwendung::veSanitaer, q));
    EXPECT_EQ(q, 30);
    // A difference of 0 yields 0 rather than an infinite value.
    EXPECT_EQ(TdlgCalcDurchsatz::DurchsatzAusLeistung(100, 0), 0);
}

TEST(CalcDurchsatz, NoThroughputCannotBeConfirmed)
{
    TestDialog dialog;
    // Starts as true, so the later check for false also fails if the callback never runs.
    bool enabled = true;
    dialog.Answer = [&](TestDialog& d) {
        enabled = d.bOK->isEnabled();
        // Neither the key nor a direct result closes it.
        d.eTempDiff->setFocus();
        QTest::keyClick(d.eTempDiff, Qt::Key_Return);
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
        // Asks for the result directly, past the disabled button; the dialog has to refuse it
        // while the throughput is 0.
        d.SetModalResult(mrOk);
        EXPECT_TRUE(d.isVisible());
        // A throughput above 0 enables the button again, and the same dialog can then be
        // confirmed.
        TypeInto(d.eDurchsatz, u"0,5"_qs);
        EXPECT_TRUE(d.bOK->isEnabled());
        d.bOK->click();
    };
    double q = 0;
    EXPECT_TRUE(dialog.Execute(TVerwendung::veHeizung, q));
    EXPECT_FALSE(enabled);
    EXPECT_EQ(q, 0.5);
}

TEST(CalcDurchsatz, TheDialogAsShown)
{
    TestDialog dialog;
    dialog.Answer = [&](TestDialog& d) {
        EXPECT_EQ(d.windowTitle(), u"Berechnung des Durchsatzes"_qs);
        EXPECT_EQ(d.bOK->text(), u"Übernehmen"_qs);
        EXPECT_EQ(d.bCancel->text(), u"Abbrechen"_qs);
        EXPECT_TRUE(d.windowFlags() & Qt::Tool);
        // The upper limits bound what can be typed: six digits of power, two of difference, and a
        // throughput up to 2000.
        EXPECT_EQ(d.eLeistung->maximum(), 999999);
        EXPECT_EQ(d.eLeistung->singleStep(), 10);
        EXPECT_EQ(d.eTempDiff->maximum(), 99);
        EXPECT_EQ(d.eDurchsatz->maximum(), 2000);
        EXPECT_FALSE(d.Image1->pixmap().isNull());
        const QPixmap shot = d.grab();
        EXPECT_FALSE(shot.isNull());
        // The picture is written only if this variable names a directory, which must already exist
        // because save() does not create it; otherwise the grab is only checked for content.
        const QString dir = qEnvironmentVariable("KP7_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            EXPECT_TRUE(shot.save(QDir(dir).filePath(u"calcdurchsatz.png"_qs)));
        }
        d.bOK->click();
    };
    double q = 10;
    EXPECT_TRUE(dialog.Execute(TVerwendung::veHeizung, q));
    // Confirming without an edit gives back the 10, although the power shown is the rounded 233.
    EXPECT_EQ(q, 10);
}

} // namespace
} // namespace tdlgcalcdurchsatztest
