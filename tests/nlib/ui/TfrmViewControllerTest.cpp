/*
 * Drives the plain, split and tab view controllers with small frames that log their creation and
 * the data they receive. A test sets the data and calls UpdateMain, which registers the views and
 * shows the first; it then switches by index, button, tab or selection path and compares the log,
 * the active frame and the path read back. The shared log is cleared around each fixture test, and
 * often in mid-test to isolate one switch. The last test covers the text functions that read and
 * write a flag in a profile section.
 */
#include "nlib/ui/TfrmViewController.h"

#include "nlib/app/TNLAddress.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace nlib;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tfrmviewcontrollertest {

namespace {

QStringList g_log; // which view frames were made and what data they were given

// GetSelection returns a fixed text, so this frame has a selection of its own to offer, which
// TViewB does not override. The log entry is written before the base class stores the data, so
// entries stand in call order.
class TViewA : public TNLCustomFrame {
public:
    explicit TViewA(QWidget* owner) : TNLCustomFrame(owner) { g_log << u"new A"_qs; }
    void SetData(TObject* data) override
    {
        g_log << (data ? u"A data"_qs : u"A nil"_qs);
        TNLCustomFrame::SetData(data);
    }
    QString GetSelection() const override { return u"sel"_qs; }
};

class TViewB : public TNLCustomFrame {
public:
    explicit TViewB(QWidget* owner) : TNLCustomFrame(owner) { g_log << u"new B"_qs; }
    void SetData(TObject* data) override
    {
        g_log << (data ? u"B data"_qs : u"B nil"_qs);
        TNLCustomFrame::SetData(data);
    }
};

// Three views: A, then two of class B, the last without hint.
template <class Base>
class TThreeViews : public Base {
public:
    // The name passed here reappears in the layout file, Settings.View.Ansicht.ini, so two
    // controllers of this kind share one file when given the same folder.
    explicit TThreeViews(QWidget* owner = nullptr) : Base(owner, u"Ansicht"_qs) {}
    void RegisterViews() override
    {
        // Base is a template parameter, so its members are found only through this->.
        this->RegisterViewClass(u"Eins"_qs, FrameClassOf<TViewA>(), 0, u"erste Ansicht"_qs);
        this->RegisterViewClass(u"Zwei"_qs, FrameClassOf<TViewB>(), 1, u"zweite"_qs);
        // Sharing TViewB with the second view lets a test see a frame being reused. With no hint
        // given, the button's tooltip falls back to the caption "Drei".
        this->RegisterViewClass(u"Drei"_qs, FrameClassOf<TViewB>(), 2);
    }
};

// An outer controller whose view "Innen" is itself a controller with views A and B.
class TInner : public TfrmViewController {
public:
    explicit TInner(QWidget* owner) : TfrmViewController(owner) {}
    void RegisterViews() override
    {
        RegisterViewClass(u"A"_qs, FrameClassOf<TViewA>(), 0);
        RegisterViewClass(u"B"_qs, FrameClassOf<TViewB>(), 1);
    }
};
class TOuter : public TfrmViewController {
public:
    void RegisterViews() override
    {
        RegisterViewClass(u"Liste"_qs, FrameClassOf<TViewB>(), 0);
        RegisterViewClass(u"Innen"_qs, FrameClassOf<TInner>(), 1);
    }
};

// Objects released with deleteLater() live until their DeferredDelete event is delivered. No event
// loop runs in these tests, so the events are sent by hand; nullptr stands for every receiver.
void DeleteLater() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class ViewControllerTest : public ::testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
    void TearDown() override
    {
        // Frames still waiting for deletion go here, while Data still exists, and do not linger
        // into the next test.
        DeleteLater();
        g_log.clear();
    }
    // A fixture member, so it outlives the controllers, which are locals of the test bodies and
    // keep working with its address.
    TNLAddress Data;
};

TEST_F(ViewControllerTest, OneFrameClassIsReusedAndAnotherReplacesIt)
{
    TThreeViews<TfrmViewController> c;
    c.SetData(&Data);
    c.UpdateMain();
    EXPECT_EQ(c.GetViewCount(), 3);
    EXPECT_EQ(c.ActiveIndex(), 0);
    EXPECT_EQ(g_log.first(), u"new A"_qs);
    c.SetActiveIndex(1);
    // A QPointer turns null when the object dies, which lets the end of the test prove that the
    // frame was really deleted.
    QPointer<TNLCustomFrame> b = c.ActiveFrame();
    g_log.clear();
    c.SetActiveIndex(2);
    EXPECT_EQ(c.ActiveFrame(), b.data());
    // Going from index 1 to 2 keeps the frame but resets it: it gets nil first and then the data
    // again, although the data object is the same.
    EXPECT_EQ(g_log.mid(0, 2), (QStringList{u"B nil"_qs, u"B data"_qs}));
    EXPECT_FALSE(g_log.contains(u"new B"_qs));
    // The path is the view's caption, a backslash and whatever the frame itself reports, here
    // nothing. The doubled backslash in the literal is one character.
    EXPECT_EQ(c.GetSelection(), u"Drei\\"_qs);
    EXPECT_EQ(c.CurrentObject(), &Data);

    // An index outside the list frees the view and keeps the index.
    c.SetActiveIndex(7);
    EXPECT_EQ(c.ActiveFrame(), nullptr);
    EXPECT_EQ(c.ActiveIndex(), 7);
    EXPECT_EQ(c.CurrentObject(), nullptr);
    // ActiveFrame() is already null at this point; the frame object is checked after its deferred
    // deletion has been delivered.
    DeleteLater();
    EXPECT_TRUE(b.isNull());
}

TEST_F(ViewControllerTest, NilDataFreesTheViewAndKeepsTheNavigation)
{
    TThreeViews<TfrmSplitViewController> c;
    c.SetData(&Data);
    c.UpdateMain();
    QPointer<TNLCustomFrame> a = c.ActiveFrame();
    ASSERT_FALSE(a.isNull());
    c.SetData(nullptr);
    c.UpdateMain();
    EXPECT_EQ(c.ActiveFrame(), nullptr);
    // Nil data resets the index to -1 and empties the view list, unlike an index outside the list,
    // which is kept.
    EXPECT_EQ(c.ActiveIndex(), -1);
    EXPECT_EQ(c.GetViewCount(), 0);
    EXPECT_EQ(c.Buttons().size(), 3) << "the buttons stay until data is set again";
    EXPECT_TRUE(c.GetSelection().isEmpty());
    DeleteLater();
    EXPECT_TRUE(a.isNull());
}

TEST_F(ViewControllerTest, ANestedPathIsReadAndAppliedWithoutShowingTheInnerFirstView)
{
    TOuter outer;
    outer.SetData(&Data);
    outer.UpdateMain();
    // The first segment picks the outer view "Innen"; the remainder "B\" is applied by the
    // controller inside it.
    outer.SetSelection(u"Innen\\B\\"_qs);
    auto* inner = dynamic_cast<TInner*>(outer.ActiveFrame());
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->ActiveIndex(), 1);
    EXPECT_EQ(outer.GetSelection(), u"Innen\\B\\"_qs);

    TOuter fresh;
    fresh.SetData(&Data);
    fresh.UpdateMain();
    // Dropping the entries of the first UpdateMain leaves just those of the path. If the inner
    // controller showed its first view before applying "B", a "new A" would turn up.
    g_log.clear();
    fresh.SetSelection(outer.GetSelection());
    EXPECT_FALSE(g_log.contains(u"new A"_qs)) << g_log.join(u", "_qs).toStdString();
    EXPECT_EQ(dynamic_cast<TInner*>(fresh.ActiveFrame())->ActiveIndex(), 1);

    // A path naming no view is ignored.
    fresh.SetSelection(u"Nirgends\\A\\"_qs);
    EXPECT_EQ(fresh.GetSelection(), u"Innen\\B\\"_qs);
}

TEST_F(ViewControllerTest, SplitButtonsStandBelowTheHeaderWithHintsAndWrap)
{
    TThreeViews<TfrmSplitViewController> c;
    c.SetData(&Data);
    c.UpdateMain();
    const QList<QToolButton*>& buttons = c.Buttons();
    ASSERT_EQ(buttons.size(), 3);
    const int header = c.HeaderPanel()->height();
    for (int i = 0; i < 3; ++i) {
        // The buttons are stacked without gaps: tops at header, header + 40 and header + 80.
        EXPECT_EQ(buttons[i]->geometry().top(), header + 40 * i);
        EXPECT_EQ(buttons[i]->height(), 40);
    }
    EXPECT_EQ(buttons[0]->toolTip(), u"erste Ansicht"_qs);
    EXPECT_EQ(buttons[2]->toolTip(), u"Drei"_qs);
    EXPECT_TRUE(buttons[0]->isChecked());

    // Stepping back from index 0 wraps to 2, and stepping on from 2 wraps to 0. The checked button
    // has to move along with the index.
    c.PrevView();
    EXPECT_EQ(c.ActiveIndex(), 2);
    EXPECT_TRUE(buttons[2]->isChecked());
    EXPECT_FALSE(buttons[0]->isChecked());
    c.NextView();
    EXPECT_EQ(c.ActiveIndex(), 0);
    buttons[1]->click();
    EXPECT_EQ(c.ActiveIndex(), 1);

    // Clicks inside a bracket are ignored.
    c.BeginUpdate();
    buttons[2]->click();
    c.EndUpdate();
    // The click is dropped and not postponed: closing the bracket does not bring view 2 up
    // afterwards.
    EXPECT_EQ(c.ActiveIndex(), 1);
}

TEST_F(ViewControllerTest, TheSplitPaneOpensClosesAndIsKeptInAProfileFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder is passed with its trailing slash, and the file name is appended to it directly.
    const QString path = dir.path() + u'/';
    TThreeViews<TfrmSplitViewController> c;
    EXPECT_TRUE(c.Opened());
    c.RestoreFromIniFile(path);
    EXPECT_TRUE(c.Opened()) << "a missing file leaves the designed state";
    EXPECT_EQ(c.SplitView()->width(), 200);

    c.bExpandClick();
    EXPECT_FALSE(c.Opened());
    // Closed, the pane keeps a strip of 48 pixels instead of its 200, and the expand button
    // changes to image 1.
    EXPECT_EQ(c.SplitView()->minimumWidth(), 48);
    EXPECT_EQ(c.ExpandImageIndex(), 1);
    c.StoreToIniFile(path);
    QFile f(path + u"Settings.View.Ansicht.ini"_qs);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is opened without QIODevice::Text, so the comparison sees the raw bytes including
    // the CR LF line ends.
    EXPECT_EQ(f.readAll(), QByteArray("[SplitView1: TSplitView]\r\nOpened=0\r\n"));
    // Closing the file here lets the same QFile be opened again after the second store.
    f.close();

    TThreeViews<TfrmSplitViewController> other;
    other.RestoreFromIniFile(path);
    EXPECT_FALSE(other.Opened());
    other.SetOpened(true);
    other.StoreToIniFile(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Storing again replaces the value in place; a second Opened line would fail this comparison.
    EXPECT_EQ(f.readAll(), QByteArray("[SplitView1: TSplitView]\r\nOpened=1\r\n"));
}

TEST_F(ViewControllerTest, ALayoutThatCannotBeStoredIsGivenUpQuietly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + u'/';
    // A folder stands where the layout file should go: storing happens as the view goes and
    // must neither fail nor touch it.
    const QString target = path + u"Settings.View.Ansicht.ini"_qs;
    // A folder with the file's own name makes opening it for writing fail, whatever rights the
    // test runs with.
    ASSERT_TRUE(QDir().mkpath(target));
    TThreeViews<TfrmSplitViewController> c;
    c.bExpandClick();
    EXPECT_NO_THROW(c.StoreToIniFile(path));
    EXPECT_TRUE(QFileInfo(target).isDir());
    // No substitute or temporary file may be left beside the folder either.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

TEST_F(ViewControllerTest, TabsAreSizedToTheWidestCaptionAndDoNotWrap)
{
    TThreeViews<TfrmTabViewController> c;
    c.SetData(&Data);
    c.UpdateMain();
    QTabBar* tabs = c.TabControl();
    ASSERT_EQ(tabs->count(), 3);
    // Caption widths depend on the installed font, so the expectation is measured with the tab
    // bar's own font. A widest caption of 30 pixels would give tabs of 38 and a control of 52.
    const QFontMetrics fm(tabs->font());
    const int widest = std::max({fm.horizontalAdvance(u"Eins"_qs), fm.horizontalAdvance(u"Zwei"_qs),
                                 fm.horizontalAdvance(u"Drei"_qs)});
    EXPECT_EQ(c.MaxTabWidth(), widest);
    EXPECT_EQ(c.TabWidth(), widest + 8);
    EXPECT_EQ(tabs->width(), widest + 8 + 14);
    EXPECT_EQ(tabs->currentIndex(), 0);

    // At the first tab PrevTab stays put, and so does NextTab at the last one, where the split
    // controller's buttons would wrap.
    c.PrevTab();
    EXPECT_EQ(c.ActiveIndex(), 0);
    tabs->setCurrentIndex(2);
    EXPECT_EQ(c.ActiveIndex(), 2);
    c.NextTab();
    EXPECT_EQ(c.ActiveIndex(), 2);
    c.PrevTab();
    EXPECT_EQ(c.ActiveIndex(), 1);
    EXPECT_EQ(tabs->currentIndex(), 1);
}

TEST(ViewProfile, TheKeyIsReplacedInItsSectionAndOtherLinesAreKept)
{
    const QString section = u"SplitView1: TSplitView"_qs;
    const QByteArray text("[Andere]\r\nOpened=1\r\n[splitview1: tsplitview]\r\nBreite=3\r\nOpened = true\r\n");
    // Section names match regardless of case, blanks around the equals sign are accepted, and
    // "true" counts as well as 1. The same key under [Andere] must not be taken.
    EXPECT_TRUE(ProfileReadBool(text, section, u"Opened"_qs, false));
    EXPECT_FALSE(ProfileReadBool("[Andere]\r\nOpened=1\r\n", section, u"Opened"_qs, false));
    // A value that is no boolean gives the default passed in, here true.
    EXPECT_TRUE(ProfileReadBool("[SplitView1: TSplitView]\nOpened=kaputt\n", section, u"Opened"_qs, true));
    // The replaced line is written in the plain form Opened=0, while the section header keeps the
    // spelling it had.
    EXPECT_EQ(ProfileWriteBool(text, section, u"Opened"_qs, false),
              QByteArray("[Andere]\r\nOpened=1\r\n[splitview1: tsplitview]\r\nBreite=3\r\nOpened=0\r\n"));
    // A missing key is added at the end of its own section, so it lands before [B] and not at the
    // end of the text.
    EXPECT_EQ(ProfileWriteBool("[SplitView1: TSplitView]\r\n[B]\r\n", section, u"Opened"_qs, true),
              QByteArray("[SplitView1: TSplitView]\r\nOpened=1\r\n[B]\r\n"));
}

} // namespace

} // namespace tfrmviewcontrollertest
