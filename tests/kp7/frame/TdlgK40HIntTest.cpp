/*
 * Tests the small hint window: what it shows, when it goes away and what its footer link starts.
 * The fixture fills in the texts, Execute places the window and starts a timer, and hiding,
 * whether by timeout, lost activation or a click on the link, ends the showing. The tests mostly
 * drive the timer and link handlers directly instead of waiting or clicking. They need a platform
 * where windows can become active and where a "touch" command is found.
 */
#include "kp7/frame/TdlgK40HInt.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace kp7;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tdlgk40hinttest {

namespace {

class HIntTest : public ::testing::Test {
protected:
    HIntTest()
    {
        hint.SetHeader(u"DN 50"_qs);
        hint.SetState(u"lieferbar"_qs);
        hint.SetDescription(u"Vorschweissflansch nach EN 1092-1, Typ 11, PN 16."_qs);
        // The angle brackets and the ampersand are there on purpose: the footer label is rich
        // text, so they must be escaped to appear as written.
        hint.SetFooter(u"Datenblatt <PDF> & Zeichnung"_qs);
    }

    bool CaptionsEmpty() const
    {
        // Looks at the labels and not at the hint's properties, because hiding clears the former
        // and keeps the latter.
        return hint.lHeader->text().isEmpty() && hint.lState->text().isEmpty() && hint.lDescription->text().isEmpty()
               && hint.lFooter->text().isEmpty();
    }

    TdlgK40HInt hint;
};

TEST_F(HIntTest, ExecuteShowsTheTextsBorderlessAndWithoutModalityAtThePlace)
{
    // The parameter holds character references as plain text. In the link their "&" is escaped
    // once more to "&amp;", so reading the link yields the same parameter again.
    hint.SetLinkParameter(u"/tmp/Datenblatt &#x22;DN 50&#x22;.pdf"_qs);
    hint.Execute(120, 80);
    QApplication::processEvents();
    EXPECT_TRUE(hint.isVisible());
    EXPECT_FALSE(hint.isModal());
    EXPECT_TRUE(hint.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(hint.pos(), QPoint(120, 80));
    EXPECT_EQ(hint.lHeader->text(), u"DN 50"_qs);
    EXPECT_EQ(hint.lState->text(), u"lieferbar"_qs);
    EXPECT_EQ(hint.lDescription->text(), hint.Description());
    // The footer is a link; its texts stay text.
    EXPECT_EQ(hint.lFooter->text(), u"<a href=\"/tmp/Datenblatt &amp;#x22;DN 50&amp;#x22;.pdf\">"
                                    u"Datenblatt &lt;PDF&gt; &amp; Zeichnung</a>"_qs);
    EXPECT_TRUE(hint.Timer1->isActive());
    EXPECT_EQ(hint.Timer1->interval(), 1000);
    // Auto-sized around its texts.
    EXPECT_GE(hint.width(), hint.lDescription->width());
    const QString dir = qEnvironmentVariable("KP7_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        EXPECT_TRUE(hint.grab().save(QDir(dir).filePath(u"hint.png"_qs)));
    }

    // Without a parameter the footer becomes plain escaped text with no anchor, and the second
    // Execute has to rebuild the label for that.
    hint.SetLinkParameter(QString());
    hint.Execute(10, 10);
    EXPECT_EQ(hint.lFooter->text(), u"Datenblatt &lt;PDF&gt; &amp; Zeichnung"_qs);
}

TEST_F(HIntTest, TheMouseHoldsTheCountdownAndItsEndHidesAndClears)
{
    hint.Execute(0, 0);
    QApplication::processEvents();
    for (QWidget* over : {static_cast<QWidget*>(&hint), static_cast<QWidget*>(hint.lDescription),
                          static_cast<QWidget*>(hint.lHeader)}) {
        // The previous pass stopped the timer, so it is started again for each widget. The labels
        // are included because the mouse is usually over one of them and not over the bare window.
        hint.Timer1->start();
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), over->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(over, &move);
        EXPECT_FALSE(hint.Timer1->isActive()) << over->objectName().toStdString();
    }
    // Leaving the window starts the countdown again but does not hide it yet.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&hint, &leave);
    EXPECT_TRUE(hint.Timer1->isActive());
    EXPECT_TRUE(hint.isVisible());

    // Calls the timeout directly, which spares the test the second of waiting.
    hint.Timer1Timer();
    EXPECT_FALSE(hint.Timer1->isActive());
    EXPECT_FALSE(hint.isVisible());
    EXPECT_TRUE(CaptionsEmpty());
    // The data stays for the next showing.
    EXPECT_EQ(hint.Header(), u"DN 50"_qs);
}

TEST_F(HIntTest, LosingActivationHides)
{
    hint.Execute(0, 0);
    QApplication::processEvents();
    hint.activateWindow();
    QApplication::processEvents();
    // Losing activation can be tested just when the window had it, so the test stops here if the
    // platform did not grant it.
    ASSERT_TRUE(hint.isActiveWindow());
    EXPECT_TRUE(hint.isVisible());
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    EXPECT_FALSE(hint.isVisible());
    EXPECT_TRUE(CaptionsEmpty());
}

TEST_F(HIntTest, TheLinkStartsItsCommandWithTheParameterAsOneArgumentAndNoShell)
{
    // "touch" creates a file named after its argument, which makes the argument the process
    // received visible in the folder.
    const QString touch = QStandardPaths::findExecutable(u"touch"_qs);
    ASSERT_FALSE(touch.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Blanks, quotes, "&" and ";" are part of the one file name: a shell or a split command
    // line would make more files or run "echo".
    hint.SetLinkCommand(touch);
    hint.SetLinkParameter(dir.filePath(u"Blatt &#x26; Liste &#x22;1&#x22;; echo x"_qs));
    hint.Execute(0, 0);
    // The address carried by the signal plays no part; the file expected below is named after the
    // link parameter set above.
    Q_EMIT hint.lFooter->linkActivated(u"ignored"_qs);
    EXPECT_FALSE(hint.isVisible());
    EXPECT_FALSE(hint.Timer1->isActive());
    // The references are decoded before the start: "&#x26;" becomes "&" and "&#x22;" a quotation
    // mark.
    const QString expected = dir.filePath(u"Blatt & Liste \"1\"; echo x"_qs);
    // The process runs on its own after the click, so the test waits up to ten seconds for the
    // file.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(expected); }, 10000));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 1);
}

TEST_F(HIntTest, TheLinkWithoutCommandOnlyHides)
{
    hint.SetLinkParameter(u"/nonexistent/Datei"_qs);
    hint.Execute(0, 0);
    // Makes sure the timer is running before the click, so that finding it stopped afterwards
    // means something.
    hint.Timer1->start();
    hint.lFooterLinkClick();
    EXPECT_FALSE(hint.isVisible());
    EXPECT_FALSE(hint.Timer1->isActive());
}

} // namespace
} // namespace tdlgk40hinttest
