/*
 * Exercises the splash form through its public controls and two static text helpers. Progress
 * reports go in as file name, total and finished bytes; the tests then read back the labels, the
 * bar, the panel's visibility and the position of the status line. Time comes from a clock
 * function handed to SetClock, so remaining times are exact and no test has to wait. An abort
 * travels the other way: a click is remembered by the form and handed out through the by-reference
 * flag of the following report.
 */
#include "nlib/ui/TfrmSplashScreen3.h"

#include "nlib/ui/TNLIconResource.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace {

// The clock counts in days, so one second is 1/86400 of a unit.
constexpr double kSecond = 1.0 / 86400.0;

TEST(TfrmSplashScreen3, SizeTextsTakeTheFirstUnitTheCountFitsIn)
{
    // A unit is kept up to and including 1024 of it and left one byte later: 1024 stays "1024,0
    // B", while 1025 / 1024 = 1.001 becomes "1,0 KB".
    const int64_t KB = 1024, MB = KB * KB, GB = MB * KB;
    struct Case {
        int64_t N;
        QString Text;
    } cases[] = {
        {0, u"0,0 B"_s},           {1024, u"1024,0 B"_s},     {1025, u"1,0 KB"_s},    {1536, u"1,5 KB"_s},
        {MB, u"1024,0 KB"_s},      {MB + 1, u"1,0 MB"_s},     {100 * MB, u"100,0 MB"_s}, {GB + 1, u"1,0 GB"_s},
        {GB * KB, u"1024,0 GB"_s}, {GB * KB + 1, u""_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.N);
        EXPECT_EQ(TfrmSplashScreen3::SizeText(c.N), c.Text);
    }
}

TEST(TfrmSplashScreen3, TheProgramNameLosesOnlyAnExtension)
{
    // The third path has a dot in a folder name, so cutting at the last dot of the whole path
    // would be wrong.
    for (const auto& [file, name] : {std::pair{u"/usr/bin/korplan7"_s, u"korplan7"_s}, std::pair{u"korplan7.exe"_s, u"korplan7"_s},
                                     std::pair{u"/opt/kp.7/korplan7"_s, u"korplan7"_s}}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(TfrmSplashScreen3::ProgramName(file), name);
    }
    TfrmSplashScreen3 splash;
    EXPECT_EQ(splash.lProgramname->text(), u"nlib_ui_tests"_s);
}

class TfrmSplashScreen3Progress : public ::testing::Test {
protected:
    TfrmSplashScreen3Progress()
    {
        // The lambda reads Clock on each call, so a test moves time by assigning the member. The
        // clock is set before the form is first shown.
        Splash.SetClock([this] { return Clock; });
        Splash.show();
    }
    // Declared before Splash and therefore destroyed after it, which keeps the lambda's target
    // alive as long as the form.
    double Clock = 45000.0;
    TfrmSplashScreen3 Splash;
};

TEST_F(TfrmSplashScreen3Progress, TheTextsFollowTheDownload)
{
    // Seconds counts from the start, not from the row before. The remaining time is elapsed *
    // (Size - Done) / Done: 15 * 750 / 250 = 45 seconds, and 100 * 900 / 100 = 900 seconds, shown
    // as 15 minutes. Done may fall from row to row, since the estimate uses the current values
    // alone.
    struct Case {
        double Seconds;
        int64_t Size, Done;
        bool Panel;
        QString Procent, SizeText, Time;
        int Bar;
    } cases[] = {
        {0, 1000, 0, true, u"0 %"_s, u"0,0 B von 1000,0 B"_s, u""_s, 0},
        {10, 1000, 500, true, u"50 %"_s, u"500,0 B von 1000,0 B"_s, u"10 Sekunden übrig"_s, 50},
        {15, 1000, 250, true, u"25 %"_s, u"250,0 B von 1000,0 B"_s, u"45 Sekunden übrig"_s, 25},
        {100, 1000, 100, true, u"10 %"_s, u"100,0 B von 1000,0 B"_s, u"15 Minuten übrig"_s, 10},
        {59, 2048, 1024, true, u"50 %"_s, u"1024,0 B von 2,0 KB"_s, u"59 Sekunden übrig"_s, 50},
        {120, 1000, 1000, false, {}, {}, {}, -1},
    };
    const double start = Clock;
    Splash.ShowMessage(u"Update wird geladen ..."_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Seconds);
        Clock = start + c.Seconds * kSecond;
        bool abort = false;
        Splash.Progress(u"setup.deb"_s, c.Size, c.Done, abort);
        EXPECT_FALSE(abort);
        EXPECT_EQ(Splash.pProgress->isVisible(), c.Panel);
        EXPECT_EQ(Splash.lMessageA->y(), c.Panel ? 110 : 140);
        EXPECT_EQ(Splash.lMessageA->text(), u"Update wird geladen ..."_s);
        // The finished row hides the panel, so its text and bar columns are placeholders that are
        // not compared.
        if (!c.Panel) {
            EXPECT_EQ(Splash.lMessageB->text(), u""_s);
            continue;
        }
        EXPECT_EQ(Splash.lMessageB->text(), u"setup.deb"_s);
        // The status line first, the file's name under it, the progress panel below both.
        EXPECT_GT(Splash.lMessageB->y(), Splash.lMessageA->geometry().bottom());
        EXPECT_LT(Splash.lMessageB->geometry().bottom(), Splash.pProgress->y());
        EXPECT_LE(Splash.pProgress->geometry().bottom(), Splash.height());
        EXPECT_EQ(Splash.lProcent->text(), c.Procent);
        EXPECT_EQ(Splash.lSize->text(), c.SizeText);
        EXPECT_EQ(Splash.lTime->text(), c.Time);
        EXPECT_EQ(Splash.cxProgressBar1->value(), c.Bar);
    }
}

TEST_F(TfrmSplashScreen3Progress, NothingOfNothingCountsAsDone)
{
    bool abort = false;
    // With size 0 there is no ratio to compute; the report is treated like a finished download and
    // the status line stays at its lower position.
    Splash.Progress(u"leer"_s, 0, 0, abort);
    EXPECT_FALSE(Splash.pProgress->isVisible());
    EXPECT_EQ(Splash.lMessageA->y(), 140);
}

TEST_F(TfrmSplashScreen3Progress, AbbrechenSetsTheAbortOfTheNextReportAndShowingResetsIt)
{
    bool abort = false;
    Splash.Progress(u"a"_s, 100, 10, abort);
    EXPECT_FALSE(abort);
    EXPECT_EQ(Splash.bAbort->text(), u"Abbrechen"_s);
    Splash.bAbort->click();
    EXPECT_FALSE(abort) << "only the next report passes it on";
    Splash.Progress(u"a"_s, 100, 20, abort);
    EXPECT_TRUE(abort);
    // Hiding and showing again starts afresh: the request, the panel, the size text and the status
    // line's position all return to their initial state.
    Splash.hide();
    Splash.show();
    EXPECT_FALSE(Splash.AbortRequested());
    EXPECT_FALSE(Splash.pProgress->isVisible());
    EXPECT_EQ(Splash.lSize->text(), u""_s);
    EXPECT_EQ(Splash.lMessageA->y(), 140);
}

TEST(TfrmSplashScreen3, EveryControlHandsALeftPressToTheFormButTheButtonKeepsItsClick)
{
    TfrmSplashScreen3 splash;
    splash.show();
    for (QWidget* w : std::initializer_list<QWidget*>{splash.lProgramname, splash.lMessageA, splash.iProgramIcon, splash.pProgress}) {
        SCOPED_TRACE(w->objectName().toStdString());
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // sendEvent returns true when the press was handled, whichever kind of control received
        // it.
        EXPECT_TRUE(QCoreApplication::sendEvent(w, &press));
    }
    EXPECT_TRUE(splash.bAbort->isEnabled());
}

TEST(TfrmSplashScreen3, TheIconIsTheResources64PixelImageOrTheDesignedOne)
{
    TfrmSplashScreen3 withIcon;
    // Both names must lead to the same fallback image, and that image must differ from the one the
    // default resource gives.
    TfrmSplashScreen3 without(nullptr, u"NO64ICON"_s);
    TfrmSplashScreen3 missing(nullptr, u"MISSING"_s);
    EXPECT_EQ(withIcon.iProgramIcon->pixmap().toImage().pixelColor(10, 10), QColor(0xFF, 0x80, 0x00));
    EXPECT_EQ(without.iProgramIcon->pixmap().toImage(), missing.iProgramIcon->pixmap().toImage());
    EXPECT_NE(without.iProgramIcon->pixmap().toImage(), withIcon.iProgramIcon->pixmap().toImage());
}

TEST(TfrmSplashScreen3, AScreenshotMidDownload)
{
    double clock = 45000.0;
    TfrmSplashScreen3 splash;
    splash.SetClock([&] { return clock; });
    splash.show();
    splash.ShowMessage(u"Update \"7.1.0.0\" wird geladen ..."_s);
    bool abort = false;
    // 100 << 20 is 100 MB in bytes. This first report at 0 bytes comes before the clock moves, so
    // the second one has 12 seconds of elapsed time.
    splash.Progress(u"korplan7-7.1.0.0.deb"_s, 100 << 20, 0, abort);
    clock += 12 * kSecond;
    splash.Progress(u"korplan7-7.1.0.0.deb"_s, 100 << 20, 37 << 20, abort);
    // Posted layout and paint work is handled before the form is grabbed.
    QCoreApplication::processEvents();
    const QPixmap shot = splash.grab();
    EXPECT_EQ(shot.size(), splash.size());
    // Without this variable the picture is checked for its size but not written; with it, a failed
    // save fails the test.
    const QString dir = qEnvironmentVariable("KP7_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        EXPECT_TRUE(shot.save(QDir(dir).filePath(u"SplashScreenDownload.png"_s)));
}

} // namespace
