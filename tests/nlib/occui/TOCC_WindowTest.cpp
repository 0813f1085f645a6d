// The 3-D window's mouse tracking and wheel on the offscreen platform, the viewer being the
// fake K40OCC, which keeps the last mouse operation: the tracking states, rotation and panning,
// the wheel's rectangle, and a window of another platform than xcb never reaching the viewer.

#include "nlib/occ/OccTestSupport.h"
#include "TestSupport.h"

#include "nlib/occ/OccExports.h"
#include "nlib/occ/TOCC_Proxy.h"
#include "nlib/occ/TOCC_ClipPlane.h"
#include "nlib/occui/TOCC_Window.h"

#include <QApplication>
#include <QMouseEvent>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace kp7test {
namespace {

struct TMouseCall {
    char Name[16];
    int32_t Args[4];
};

class TOCCWindow : public OccBindingTest {
protected:
    void SetUp() override
    {
        OccBindingTest::SetUp();
        TOCC occ(m_kernel.Path(), u"/media/korplan/"_s, FakeK40OCCPath());
        ASSERT_TRUE(OccAvailable());
        m_lastCall = reinterpret_cast<void (*)(TMouseCall*)>(FakeOccExport("FakeOcc_LastMouseCall"));
        m_window.resize(400, 300);
        LastCall(); // forget what an earlier test left
    }
    // The last mouse operation since the previous question: "Name a b c d", or "" for none.
    std::string LastCall()
    {
        TMouseCall call{};
        m_lastCall(&call);
        if (call.Name[0] == '\0')
            return {};
        std::string text = call.Name;
        const int n = text == "WindowFitAll" ? 4 : 2;
        for (int i = 0; i < n; ++i)
            text += ' ' + std::to_string(call.Args[i]);
        return text;
    }
    void Press(Qt::MouseButton button, QPoint pos, Qt::MouseButtons held)
    {
        QMouseEvent e(QEvent::MouseButtonPress, pos, m_window.mapToGlobal(pos), button, held, Qt::NoModifier);
        QApplication::sendEvent(&m_window, &e);
    }
    void Release(Qt::MouseButton button, QPoint pos, Qt::MouseButtons held, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QMouseEvent e(QEvent::MouseButtonRelease, pos, m_window.mapToGlobal(pos), button, held, mods);
        QApplication::sendEvent(&m_window, &e);
    }
    void Move(QPoint pos, Qt::MouseButtons held, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QMouseEvent e(QEvent::MouseMove, pos, m_window.mapToGlobal(pos), Qt::NoButton, held, mods);
        QApplication::sendEvent(&m_window, &e);
    }

    FakeKernelFolder m_kernel;
    TOCC_Window m_window;
    void (*m_lastCall)(TMouseCall*) = nullptr;
};

TEST_F(TOCCWindow, NewWindowHasItsSettingsAndNoTracking)
{
    EXPECT_EQ(m_window.TrackMode(), TTrackMode::tmNone);
    EXPECT_EQ(m_window.TrackStartPoint(), QPoint(0, 0));
    ASSERT_NE(m_window.ClippingZ(), nullptr);
    EXPECT_EQ(m_window.ClippingX()->Axis(), TOCC_Axis::X);
    EXPECT_EQ(m_window.ClippingY()->Axis(), TOCC_Axis::Y);
    EXPECT_EQ(m_window.ClippingZ()->Axis(), TOCC_Axis::Z);
    EXPECT_NE(m_window.BackGround(), nullptr);
    EXPECT_NE(m_window.Grid(), nullptr);
    EXPECT_NE(m_window.FaceBoundary(), nullptr);
    EXPECT_TRUE(m_window.testAttribute(Qt::WA_NativeWindow));
    EXPECT_TRUE(m_window.testAttribute(Qt::WA_PaintOnScreen));
    EXPECT_EQ(m_window.paintEngine(), nullptr);
}

TEST_F(TOCCWindow, RightDragRotatesOnlyBeyondTenPixels)
{
    Press(Qt::RightButton, {100, 100}, Qt::RightButton);
    EXPECT_EQ(m_window.TrackMode(), TTrackMode::tmStart);
    EXPECT_EQ(m_window.TrackStartPoint(), QPoint(100, 100));
    Move({106, 108}, Qt::RightButton); // exactly 10 pixels
    EXPECT_EQ(m_window.TrackMode(), TTrackMode::tmStart);
    EXPECT_EQ(LastCall(), "");
    Move({111, 100}, Qt::RightButton); // 11 pixels
    EXPECT_EQ(m_window.TrackMode(), TTrackMode::tmTrack);
    EXPECT_EQ(LastCall(), "StartRotation 111 100");
    Move({120, 90}, Qt::RightButton);
    EXPECT_EQ(LastCall(), "Rotation 120 90");
    // A modifier held: neither rotation nor panning.
    Move({125, 90}, Qt::RightButton, Qt::ShiftModifier);
    EXPECT_EQ(LastCall(), "");
    Release(Qt::RightButton, {125, 90}, Qt::NoButton);
    EXPECT_EQ(m_window.TrackMode(), TTrackMode::tmNone);
}

TEST_F(TOCCWindow, LeftDragAloneNeitherRotatesNorPans)
{
    Press(Qt::LeftButton, {50, 50}, Qt::LeftButton);
    Move({80, 50}, Qt::LeftButton);
    EXPECT_EQ(m_window.TrackMode(), TTrackMode::tmTrack);
    EXPECT_EQ(LastCall(), "");
    Move({90, 60}, Qt::LeftButton);
    EXPECT_EQ(LastCall(), "");
}

TEST_F(TOCCWindow, BothButtonsPanByTheStepAndMoveTheStart)
{
    Press(Qt::RightButton, {100, 100}, Qt::RightButton);
    Press(Qt::LeftButton, {100, 100}, Qt::LeftButton | Qt::RightButton);
    Move({120, 100}, Qt::LeftButton | Qt::RightButton);
    ASSERT_EQ(m_window.TrackMode(), TTrackMode::tmTrack);
    EXPECT_EQ(LastCall(), ""); // the start of tracking with two buttons does not rotate
    // The start point stays where the press was until the first pan step.
    Move({125, 105}, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(LastCall(), "Pan 25 -5");
    EXPECT_EQ(m_window.TrackStartPoint(), QPoint(125, 105));
    Move({130, 110}, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(LastCall(), "Pan 5 -5");
    EXPECT_EQ(m_window.TrackStartPoint(), QPoint(130, 110));
}

TEST_F(TOCCWindow, ReleaseWithAButtonStillHeldStopsUntilAllAreReleased)
{
    Press(Qt::LeftButton, {10, 10}, Qt::LeftButton);
    Press(Qt::RightButton, {10, 10}, Qt::LeftButton | Qt::RightButton);
    Move({40, 10}, Qt::LeftButton | Qt::RightButton);
    Release(Qt::RightButton, {40, 10}, Qt::LeftButton);
    EXPECT_EQ(m_window.TrackMode(), TTrackMode::tmStop);
    // A new press is ignored while stopped, and moves do nothing.
    Press(Qt::RightButton, {40, 10}, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(m_window.TrackMode(), TTrackMode::tmStop);
    Move({80, 10}, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(LastCall(), "");
    Release(Qt::RightButton, {80, 10}, Qt::LeftButton);
    EXPECT_EQ(m_window.TrackMode(), TTrackMode::tmStop);
    // A release with a modifier held stops too; with nothing held tracking ends.
    Release(Qt::LeftButton, {80, 10}, Qt::NoButton, Qt::ControlModifier);
    EXPECT_EQ(m_window.TrackMode(), TTrackMode::tmStop);
    Release(Qt::LeftButton, {80, 10}, Qt::NoButton);
    EXPECT_EQ(m_window.TrackMode(), TTrackMode::tmNone);
    Press(Qt::RightButton, {5, 5}, Qt::RightButton);
    EXPECT_EQ(m_window.TrackMode(), TTrackMode::tmStart);
}

TEST_F(TOCCWindow, WheelFitsToTheGrownRectangleShiftedToTheCursor)
{
    const int w = 400, h = 300;
    struct Case {
        int Delta;
        QPoint Pos;
        TOCC_Window::TWheelRect Rect;
    } cases[] = {
        {120, {200, 150}, {-10, -10, w + 10, h + 10}},
        {-120, {0, 150}, {20, 10, w, h - 10}},   // 200 pixels left of the centre
        {-120, {200, 150}, {10, 10, w - 10, h - 10}},
        {120, {200, 0}, {-10, -17, w + 10, h + 3}}, // 150 above: 150 div 20 = 7
        {6, {200, 150}, {0, 0, w, h}},          // a half rounds to the even 0
        {18, {200, 150}, {-2, -2, w + 2, h + 2}}, // 1.5 rounds to 2
        {0, {0, 0}, {0, 0, w, h}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Delta);
        const TOCC_Window::TWheelRect r = TOCC_Window::WheelRect(c.Delta, w, h, c.Pos);
        EXPECT_EQ(r.Left, c.Rect.Left);
        EXPECT_EQ(r.Top, c.Rect.Top);
        EXPECT_EQ(r.Right, c.Rect.Right);
        EXPECT_EQ(r.Bottom, c.Rect.Bottom);
    }
    m_window.MouseWheel(120, {200, 150});
    EXPECT_EQ(LastCall(), "WindowFitAll -10 -10 410 310");
    m_window.MouseWheel(-120, {0, 150});
    EXPECT_EQ(LastCall(), "WindowFitAll 20 10 400 290");
}

TEST_F(TOCCWindow, InitOnAnotherPlatformThanXcbNeverReachesTheViewer)
{
    ASSERT_NE(QGuiApplication::platformName(), u"xcb"_s);
    const int attempts = OccExportCalls(TOccExport::OCC_Proxy_InitViewer);
    const QString message = MessageOf([&] { m_window.Init(); });
    EXPECT_TRUE(message.contains(u"X11"_s)) << message.toStdString();
    EXPECT_EQ(OccExportCalls(TOccExport::OCC_Proxy_InitViewer), attempts);
    EXPECT_FALSE(m_window.ViewerReady());
    // Without a viewer on it the window asks the viewer nothing when painted or wheeled.
    m_window.show();
    QApplication::processEvents();
    m_window.hide();
}

TEST(TOCC_WindowUnbound, WithoutBindingInitAndOperationsDoNothing)
{
    ShutdownOcc();
    TOCC_Window window;
    window.Init();
    EXPECT_FALSE(window.ViewerReady());
    window.AxoView();
    window.ZoomAllView();
    window.MouseWheel(120, {0, 0});
}

} // namespace
} // namespace kp7test
