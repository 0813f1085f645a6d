/*
 * Runs the message dialog through Execute without a user and checks what it selects, says, draws
 * and answers. TestDialog replaces the modal step, so the callback stored in Answer looks at the
 * prepared dialog and its return value becomes the modal result. A test fills a TNLMessageList,
 * sets Answer, calls Execute and compares afterwards. The dialog gives up its messages when
 * Execute returns, so anything about the items has to be copied out inside the callback. Tests
 * that need layout, focus or mouse clicks call ShowInside first; the others read the dialog while
 * it is still hidden.
 */
#include "kp7/frame/TdlgSuperValueMessage.h"

#include "nlib/core/TNLMessageList.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace nlib;
using namespace kp7;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tdlgsupervaluemessagetest {

namespace {

using MS = TNLMessageState;
using Mode = TSuperValueMessageDLGMode;

/// The dialog with its modal step answered by the test: Answer sees the dialog as Execute
/// shows it and gives the modal result.
class TestDialog : public TdlgSuperValueMessage {
public:
    // Accepts at once unless a test sets its own answer.
    std::function<int(TestDialog&)> Answer = [](TestDialog&) { return mrOk; };
    // Stays 0 when Execute decides without reaching the modal step, which is how a skipped dialog
    // is recognised.
    int ModalCalls = 0;

protected:
    // No event loop runs here: whatever a test needs delivered, it must trigger inside Answer, by
    // QTest or processEvents.
    int ExecModal() override
    {
        ++ModalCalls;
        return Answer(*this);
    }
};

/// Takes the clicked messages.
struct PlaceRecorder {
    // The pointers are only compared with those of the list and not owned here.
    std::vector<TNLMessage*> Shown;
    void Show(TNLMessage* message) { Shown.push_back(message); }
};

// The tests fill this by position. Two values leave the message visible with the default text; a
// text of its own needs Hidden spelled out before it.
struct Entry {
    MS State;
    // Must end in a zero, since fromUtf16 is called without a length.
    const char16_t* Caption;
    bool Hidden = false;
    QString Text = u"Der Wert wurde angepasst."_qs;
};

// Appends in the order given, and that order is what the listing test expects back. Calling it
// again adds to the same list, as the height test does to get its number of items.
void Fill(TNLMessageList& list, const std::vector<Entry>& entries)
{
    for (const Entry& e : entries)
        list.Add(new TNLMessage(&list, e.State, QString::fromUtf16(e.Caption), e.Text, e.Hidden));
}

// Reads the dialog's own items rather than the message list, so filtering and order both show.
// Useful only inside Answer, as no items are left afterwards.
QStringList ListedCaptions(const TestDialog& dialog)
{
    QStringList captions;
    for (int i = 0; i < dialog.ItemCount(); ++i)
        captions << dialog.ItemMessage(i)->Caption();
    return captions;
}

/// Shows the dialog inside its modal step and lets it lay itself out.
void ShowInside(TestDialog& dialog)
{
    // show() returns at once, unlike exec(). The pending show and layout events have to run before
    // item rectangles or the viewport size can be relied on.
    dialog.show();
    QApplication::processEvents();
}

// Grabs the widget in each run, so drawing is exercised even when no picture is wanted. Only a set
// KP7_SCREENSHOT_DIR writes a file, and that folder must already exist because QPixmap::save
// creates none.
void Shoot(QWidget& widget, const QString& name)
{
    const QPixmap shot = widget.grab();
    EXPECT_FALSE(shot.isNull());
    const QString dir = qEnvironmentVariable("KP7_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(shot.save(QDir(dir).filePath(name + u".png"_qs)));
    }
}

TEST(SuperValueMessage, EachModeListsItsMessagesInListOrder)
{
    TNLMessageList list;
    // Six states visible and three hidden messages, enough to tell the modes apart. Update keeps
    // visible questions, errors and strict errors, 3 of 9. Info drops just msNone and includes the
    // hidden ones, 8 of 9. Check drops msNone and infos but also includes hidden messages, 6 of 9.
    Fill(list, {{MS::msNone, u"none"}, {MS::msInfo, u"info"}, {MS::msQuestion, u"question"}, {MS::msWarning, u"warning"},
                {MS::msError, u"error"}, {MS::msStrictError, u"strict"}, {MS::msQuestion, u"hidden question", true},
                {MS::msError, u"hidden error", true}, {MS::msInfo, u"hidden info", true}});
    struct Case {
        Mode M;
        QStringList Listed;
    };
    const Case cases[] = {
        {Mode::svmmUpdate, {u"question"_qs, u"error"_qs, u"strict"_qs}},
        {Mode::svmmInfo, {u"info"_qs, u"question"_qs, u"warning"_qs, u"error"_qs, u"strict"_qs, u"hidden question"_qs,
                          u"hidden error"_qs, u"hidden info"_qs}},
        {Mode::svmmCheck, {u"question"_qs, u"warning"_qs, u"error"_qs, u"strict"_qs, u"hidden question"_qs,
                           u"hidden error"_qs}},
    };
    // Shared by the three calls, so messages left from one mode would turn up as surplus captions
    // in the next.
    TestDialog dialog;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.M));
        QStringList listed;
        dialog.Answer = [&](TestDialog& d) {
            listed = ListedCaptions(d);
            // The strict error is listed in each of the three modes, so the worst state is the
            // same for all.
            EXPECT_EQ(d.MaxState(), MS::msStrictError);
            return mrOk;
        };
        EXPECT_TRUE(dialog.Execute(&list, c.M));
        EXPECT_EQ(listed, c.Listed);
        EXPECT_EQ(dialog.Mode(), c.M);
        // Afterwards the dialog holds none of the messages.
        EXPECT_EQ(dialog.ItemCount(), 0);
    }
}

TEST(SuperValueMessage, ConfirmsWithoutDialogWhenTheModeSelectsNothing)
{
    TNLMessageList empty;
    TNLMessageList quiet;
    // Nothing here reaches the update mode: infos and warnings are not its concern, and the
    // question and the error are hidden.
    Fill(quiet, {{MS::msInfo, u"info"}, {MS::msWarning, u"warning"}, {MS::msQuestion, u"hidden question", true},
                 {MS::msError, u"hidden error", true}, {MS::msNone, u"none"}});
    TNLMessageList infos;
    Fill(infos, {{MS::msInfo, u"info"}, {MS::msNone, u"none"}});
    struct Case {
        TNLMessageList* List;
        Mode M;
    };
    // A missing list, an empty one and one whose messages are all filtered out must behave alike:
    // true without asking.
    const Case cases[] = {{nullptr, Mode::svmmUpdate}, {nullptr, Mode::svmmInfo}, {&empty, Mode::svmmCheck},
                          {&quiet, Mode::svmmUpdate}, {&infos, Mode::svmmCheck}};
    for (const Case& c : cases) {
        TestDialog dialog;
        // Abort as the answer means that a true result can only come from skipping the modal step;
        // the default OK would hide the difference.
        dialog.Answer = [](TestDialog&) { return mrAbort; };
        EXPECT_TRUE(dialog.Execute(c.List, c.M));
        EXPECT_EQ(dialog.ModalCalls, 0);
        EXPECT_EQ(dialog.MaxState(), MS::msNone);
    }
}

TEST(SuperValueMessage, HeadlineIconAndButtonsFollowModeAndWorstMessage)
{
    const QString changeOnly = u"Die gewünsche Änderung kann nur durchgeführt werden, wenn die\r\n"
                               u"unten aufgeführten Eigenschaften entsprechend angepasst werden."_qs;
    const QString warnings = u"Warnungen sind vorhanden.\r\nBitte bestätigen Sie die Ausführung des Vorgangs"_qs;
    const QString cannotRun = u"Die der Vorgang kann nicht ausgeführt werden."_qs;
    // Ok is compared even where OkShown is false, so the caption has to be set for a hidden button
    // too.
    struct Case {
        Mode M;
        MS Worst;
        QString Headline;
        bool OkShown;
        QString Ok;
        QString Abort;
    };
    // A strict error takes the OK button away in update mode, while an error or a question leaves
    // it. Info mode offers no OK in either case. Check mode refuses errors of both kinds and lets
    // warnings and questions run after confirmation.
    const Case cases[] = {
        {Mode::svmmUpdate, MS::msStrictError, u"Die gewünsche Änderung kann nicht durchgeführt werden."_qs, false,
         u"Übernehmen"_qs, u"ohne Änderung schließen"_qs},
        {Mode::svmmUpdate, MS::msError, changeOnly, true, u"Übernehmen"_qs, u"letzte Änderung verwerfen"_qs},
        {Mode::svmmUpdate, MS::msQuestion, changeOnly, true, u"Übernehmen"_qs, u"letzte Änderung verwerfen"_qs},
        {Mode::svmmInfo, MS::msInfo, u"Bitte beheben Sie die unten aufgeführten Fehler."_qs, false, u"Übernehmen"_qs,
         u"schließen"_qs},
        {Mode::svmmInfo, MS::msWarning, u"Bitte beheben Sie die unten aufgeführten Fehler."_qs, false, u"Übernehmen"_qs,
         u"schließen"_qs},
        {Mode::svmmCheck, MS::msError, cannotRun, false, u"Ausführen"_qs, u"Abbrechen"_qs},
        // A strict error must not be offered to run either.
        {Mode::svmmCheck, MS::msStrictError, cannotRun, false, u"Ausführen"_qs, u"Abbrechen"_qs},
        {Mode::svmmCheck, MS::msWarning, warnings, true, u"Ausführen"_qs, u"Abbrechen"_qs},
        {Mode::svmmCheck, MS::msQuestion, warnings, true, u"Ausführen"_qs, u"Abbrechen"_qs},
    };
    // One dialog for all: the buttons of a call must not depend on the one before.
    TestDialog dialog;
    for (const Case& c : cases) {
        // Names the mode and the state by number in a failure, since the expectations sit in a
        // shared callback.
        SCOPED_TRACE((QString::number(int(c.M)) + u" "_qs + QString::number(int(c.Worst))).toStdString());
        TNLMessageList list;
        // The deciding message stands between an info and a msNone, so taking simply the first or
        // the last entry as the worst would fail in the cases with a higher state.
        Fill(list, {{MS::msInfo, u"info"}, {c.Worst, u"worst"}, {MS::msNone, u"none"}});
        // The expectations below run only if the callback does. Without this flag a dialog that
        // was skipped would pass the test unnoticed.
        bool seen = false;
        dialog.Answer = [&](TestDialog& d) {
            seen = true;
            EXPECT_EQ(d.MaxState(), c.Worst);
            EXPECT_EQ(d.Headline(), c.Headline);
            // Headline keeps its \r\n, the label shows plain \n. The replacement works on a copy
            // because the case is const.
            EXPECT_EQ(d.Label1->text(), QString(c.Headline).replace(u"\r\n"_qs, u"\n"_qs));
            // isVisible would be false for both buttons here, as the dialog itself is not shown.
            // isVisibleTo asks whether the button would appear together with the dialog.
            EXPECT_EQ(d.bOK->isVisibleTo(&d), c.OkShown);
            EXPECT_EQ(d.bOK->text(), c.Ok);
            EXPECT_TRUE(d.bAbort->isVisibleTo(&d));
            EXPECT_EQ(d.bAbort->text(), c.Abort);
            // Compared as images, pixel by pixel, since two separately made pixmaps are not the
            // same object.
            EXPECT_EQ(d.Image1->pixmap().toImage(), TdlgSuperValueMessage::StateIcon(c.Worst, 32).toImage());
            return mrOk;
        };
        dialog.Execute(&list, c.M);
        EXPECT_TRUE(seen);
    }
}

TEST(SuperValueMessage, AnswersTrueOnlyForOk)
{
    TNLMessageList list;
    // One error in update mode keeps OK on offer, so all four ways of closing are open.
    Fill(list, {{MS::msError, u"error"}});
    struct Case {
        std::function<void(TestDialog&)> Act;
        bool Result;
    };
    // The two buttons, the Escape key and closing the window; of these, just the OK button may
    // give true.
    const Case cases[] = {
        {[](TestDialog& d) { d.bOK->click(); }, true},
        {[](TestDialog& d) { d.bAbort->click(); }, false},
        {[](TestDialog&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }, false},
        {[](TestDialog& d) { d.close(); }, false},
    };
    for (const Case& c : cases) {
        TestDialog dialog;
        dialog.Answer = [&](TestDialog& d) {
            ShowInside(d);
            // QApplication::focusWidget() names a widget only while a window of the application is
            // active, and the Escape case sends its key there.
            d.activateWindow();
            c.Act(d);
            // Passes on the result that the action left in the dialog, so it is the click or key
            // that is tested and not a fixed answer.
            return d.ModalResult();
        };
        EXPECT_EQ(dialog.Execute(&list, Mode::svmmUpdate), c.Result);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(SuperValueMessage, HeightGivesEveryItemItsLeastHeightWithinTheConstraints)
{
    // The sum comes to 108 + 64 per item. One item needs 172 and three need 300, both raised to
    // 320; four give 364 and six give 492 unchanged; seven would need 556 and are cut to 500.
    struct Case {
        int Items;
        int Height;
    };
    // 48 + 8 + 64 per item + 0 + 48 + 4, between 320 and 500.
    const Case cases[] = {{1, 320}, {3, 320}, {4, 364}, {6, 492}, {7, 500}, {30, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Items);
        TNLMessageList list;
        for (int i = 0; i < c.Items; ++i)
            Fill(list, {{MS::msQuestion, u"question"}});
        TestDialog dialog;
        int height = 0;
        int width = 0;
        dialog.Answer = [&](TestDialog& d) {
            // Read without showing the dialog, so Execute must have set the size before it enters
            // the modal step.
            height = d.height();
            width = d.width();
            return mrOk;
        };
        dialog.Execute(&list, Mode::svmmUpdate);
        EXPECT_EQ(height, c.Height);
        EXPECT_GE(width, 520);
    }
}

TEST(SuperValueMessage, ShowingFocusesOkElseAbort)
{
    // In update mode an error leaves OK visible and a strict error hides it, which gives one case
    // for each button.
    for (const MS worst : {MS::msError, MS::msStrictError}) {
        TNLMessageList list;
        Fill(list, {{worst, u"m"}});
        TestDialog dialog;
        QWidget* focused = nullptr;
        dialog.Answer = [&](TestDialog& d) {
            ShowInside(d);
            // The dialog's own record of its focused child, valid even when the window is not the
            // active one.
            focused = d.focusWidget();
            return mrOk;
        };
        dialog.Execute(&list, Mode::svmmUpdate);
        // The cast makes the comparison one between plain QWidget pointers.
        EXPECT_EQ(focused, worst == MS::msError ? static_cast<QWidget*>(dialog.bOK) : dialog.bAbort);
    }
}

TEST(SuperValueMessage, ClickOnAnItemAsksForItsPlaceOnceAndDiscards)
{
    TNLMessageList list;
    Fill(list, {{MS::msError, u"first"}, {MS::msQuestion, u"second"}});
    PlaceRecorder places;
    TestDialog dialog;
    dialog.SetOnShowViewFromMsg(TShowViewFromMsgEvent(&places, &PlaceRecorder::Show));
    // Starts with the opposite of the expected value, so a callback that did not run fails the
    // test.
    bool stillOpen = true;
    dialog.Answer = [&](TestDialog& d) {
        ShowInside(d);
        const QRect second = d.ListBox1->visualRect(d.ListBox1->model()->index(1, 0));
        // visualRect answers in viewport coordinates, so the click has to go to the viewport and
        // not to the list box.
        QTest::mouseClick(d.ListBox1->viewport(), Qt::LeftButton, {}, second.center());
        stillOpen = d.isVisible();
        return d.ModalResult();
    };
    EXPECT_FALSE(dialog.Execute(&list, Mode::svmmUpdate));
    EXPECT_FALSE(stillOpen);
    // Stops the test here if nothing was recorded, as the next line reads the first entry.
    ASSERT_EQ(places.Shown.size(), 1u);
    EXPECT_EQ(places.Shown[0], list.GetListItem(1));
}

TEST(SuperValueMessage, ClickBelowTheLastItemDoesNothing)
{
    TNLMessageList list;
    Fill(list, {{MS::msError, u"first"}, {MS::msQuestion, u"second"}});
    PlaceRecorder places;
    TestDialog dialog;
    dialog.SetOnShowViewFromMsg(TShowViewFromMsgEvent(&places, &PlaceRecorder::Show));
    bool stillOpen = false;
    dialog.Answer = [&](TestDialog& d) {
        ShowInside(d);
        // The last item selected, then a click into the empty space below it.
        const QModelIndex last = d.ListBox1->model()->index(1, 0);
        // The view keeps its current item when the click hits empty space. Selecting the last one
        // first exposes a handler that takes the current item instead of the one under the
        // pointer.
        d.ListBox1->setCurrentIndex(last);
        const QRect rect = d.ListBox1->visualRect(last);
        const QPoint below(rect.center().x(), rect.bottom() + 8);
        // Makes sure that the point still lies inside the viewport; otherwise the click would
        // prove nothing about empty space.
        EXPECT_LT(below.y(), d.ListBox1->viewport()->height());
        QTest::mouseClick(d.ListBox1->viewport(), Qt::LeftButton, {}, below);
        stillOpen = d.isVisible();
        // OK is answered by hand, so the true result says nothing about the click. The proof lies
        // in stillOpen and the empty recorder.
        return mrOk;
    };
    EXPECT_TRUE(dialog.Execute(&list, Mode::svmmUpdate));
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(places.Shown.empty());
}

TEST(SuperValueMessage, LongTextGrowsItsItemAndResizingMeasuresAgain)
{
    QString longText;
    // Forty sentences need several lines at the normal width and still more than the least height
    // at twice that width.
    for (int i = 0; i < 40; ++i)
        longText += u"Der Stutzen liegt ausserhalb des zulässigen Bereichs. "_qs;
    TNLMessageList list;
    list.Add(new TNLMessage(&list, MS::msError, u"kurz"_qs, u"Ein kurzer Text."_qs, false));
    list.Add(new TNLMessage(&list, MS::msStrictError, u"lang"_qs, longText, false));
    TestDialog dialog;
    int shortHeight = 0, narrow = 0, wide = 0, measured = 0;
    dialog.Answer = [&](TestDialog& d) {
        ShowInside(d);
        shortHeight = d.ItemHeight(0);
        narrow = d.ItemHeight(1);
        // Measuring directly at the current viewport width must give the height that the list is
        // already using.
        measured = d.ListBox1MeasureItem(d.ItemMessage(1), d.ListBox1->viewport()->width());
        d.resize(d.width() * 2, d.height());
        // Delivers the resize, which is what makes the dialog measure its items again.
        QApplication::processEvents();
        wide = d.ItemHeight(1);
        // The item's rectangle in the list follows its height.
        EXPECT_EQ(d.ListBox1->visualRect(d.ListBox1->model()->index(1, 0)).height(), wide);
        return mrOk;
    };
    dialog.Execute(&list, Mode::svmmInfo);
    EXPECT_EQ(shortHeight, 64);
    EXPECT_GT(narrow, 64);
    EXPECT_EQ(narrow, measured);
    EXPECT_LT(wide, narrow);
    EXPECT_GT(wide, 64);
}

TEST(SuperValueMessage, ItemsDrawTheirFrameIconAndTextInTheStateColour)
{
    struct Case {
        MS State;
        bool RedText;
    };
    const Case cases[] = {{MS::msStrictError, true}, {MS::msError, false}, {MS::msQuestion, false}};
    // Not executed at all: the drawing is called directly and needs no list or window.
    TestDialog dialog;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.State));
        TNLMessage message(nullptr, c.State, u"Verteiler: Länge"_qs, u"Die Länge passt nicht zur Anzahl der Stutzen."_qs,
                           false);
        QImage item(400, 64, QImage::Format_ARGB32);
        // Black beforehand, so the white expected at the edges can only come from the drawing.
        item.fill(Qt::black);
        {
            // The inner scope ends the painter before the pixels are read.
            QPainter painter(&item);
            dialog.ListBox1DrawItem(painter, item.rect(), &message);
        }
        // White outside the inset frame, the gradient's end colour at its bottom.
        EXPECT_EQ(item.pixelColor(1, 32), QColor(Qt::white));
        EXPECT_EQ(item.pixelColor(200, 1), QColor(Qt::white));
        const QColor bottom = item.pixelColor(380, 60);
        EXPECT_NEAR(bottom.red(), 228, 3);
        EXPECT_NEAR(bottom.blue(), 240, 3);
        // The small icon at (8, 6): its centre is not the background beside it.
        EXPECT_NE(item.pixelColor(16, 14), item.pixelColor(32, 14));
        // The caption is looked for in rows 4 to 25 and the text in rows 26 to 61, both from
        // column 44 on, right of the icon. More than 20 matching pixels count as writing, which
        // leaves room for differences in fonts and smoothing.
        int red = 0, navy = 0;
        for (int y = 26; y < 62; ++y)
            for (int x = 44; x < 396; ++x) {
                const QColor p = item.pixelColor(x, y);
                // The condition adds 1 for a clearly red pixel and 0 otherwise.
                red += p.red() > 200 && p.green() < 80 && p.blue() < 80;
            }
        for (int y = 4; y < 26; ++y)
            for (int x = 44; x < 396; ++x) {
                const QColor p = item.pixelColor(x, y);
                navy += p.red() < 60 && p.green() < 60 && p.blue() > 90;
            }
        EXPECT_GT(navy, 20);
        EXPECT_EQ(red > 20, c.RedText);
    }
    // Without a message only the frame.
    QImage empty(400, 64, QImage::Format_ARGB32);
    {
        QPainter painter(&empty);
        dialog.ListBox1DrawItem(painter, empty.rect(), nullptr);
    }
    // Both points share a row, and the first lies where the icon would be. Equal blue means that
    // nothing was drawn over the background there.
    EXPECT_EQ(empty.pixelColor(20, 20).blue(), empty.pixelColor(300, 20).blue());
}

TEST(SuperValueMessage, ScreenshotsOfEachMode)
{
    // Long enough to wrap, so the info picture shows a grown item beside one-line ones.
    QString longText;
    for (int i = 0; i < 8; ++i)
        longText += u"Der gewählte Anschluss passt nicht zur Kammer. "_qs;
    struct Case {
        Mode M;
        std::vector<Entry> Entries;
        const char16_t* Name;
    };
    // The texts include a hidden warning in info mode and the characters < > &, which would be
    // taken for markup if the text were read as rich text.
    const Case cases[] = {
        {Mode::svmmUpdate,
         {{MS::msQuestion, u"Stutzen 3: Nennweite", false, u"Die Nennweite wurde auf DN 50 angepasst."_qs},
          {MS::msStrictError, u"Verteiler: Länge", false, u"Die Länge <1000 mm> & die Anzahl der Stutzen passen nicht."_qs}},
         u"supervaluemessage-update"},
        {Mode::svmmInfo,
         {{MS::msInfo, u"Projekt", false, u"Kein Ansprechpartner angegeben."_qs},
          {MS::msWarning, u"Isolierung", true, u"Die Isolierung ist dünner als empfohlen."_qs},
          {MS::msError, u"Konsole", false, longText}},
         u"supervaluemessage-info"},
        {Mode::svmmCheck,
         {{MS::msWarning, u"Verteiler: Werkstoff", false, u"Edelstahl ist für dieses Medium nicht erforderlich."_qs},
          {MS::msQuestion, u"Stutzen 1", false, u"Der Abstand wurde gerundet."_qs}},
         u"supervaluemessage-check"},
    };
    for (const Case& c : cases) {
        TNLMessageList list;
        Fill(list, c.Entries);
        TestDialog dialog;
        dialog.Answer = [&](TestDialog& d) {
            ShowInside(d);
            Shoot(d, QString::fromUtf16(c.Name));
            return mrOk;
        };
        dialog.Execute(&list, c.M);
        // Confirms that the callback ran and the picture was taken.
        EXPECT_EQ(dialog.ModalCalls, 1);
    }
}

} // namespace
} // namespace tdlgsupervaluemessagetest
