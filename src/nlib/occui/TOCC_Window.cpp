/*
 * Turns Qt events of a native widget into calls of the viewer proxy. Init binds the viewer to the
 * window id and loads the view settings; paint and resize events reach the viewer only after that.
 * Mouse events run through a small state machine kept in m_trackMode and m_trackStartPoint, which
 * decides between rotating, panning and ignoring a move. The wheel is translated into a rectangle
 * that the viewer fits its view to.
 */
#include "nlib/occui/TOCC_Window.h"

#include "nlib/occ/TOCC.h"
#include "nlib/occ/TOCC_Background.h"
#include "nlib/occ/TOCC_ClipPlane.h"
#include "nlib/occ/TOCC_FaceBoundary.h"
#include "nlib/occ/TOCC_Grid.h"
#include "nlib/occ/TOCC_Proxy.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"
#include "nlib/util/Format.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

using namespace Qt::StringLiterals;

namespace nlib {

namespace {

// Other modifier bits, such as the keypad or meta flag, have no influence on tracking.
constexpr Qt::KeyboardModifiers kTrackModifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;

// Compares the whole button set, so a right drag with the left button also down is not taken for a
// right-only drag.
bool Exactly(Qt::MouseButtons held, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    return held == buttons && (modifiers & kTrackModifiers) == 0;
}

// Without a binding the window has no viewer to talk to and does nothing.
template <class F>
void WithProxy(F&& call)
{
    if (TOCC_Proxy* proxy = OccProxy())
        call(*proxy);
}

} // namespace

TOCC_Window::TOCC_Window(QWidget* owner)
    : QWidget(owner), m_backGround(std::make_unique<TOCC_Background>()),
      m_grid(std::make_unique<TOCC_Grid>()), m_faceBoundary(std::make_unique<TOCC_FaceBoundary>()),
      m_clippingZ(std::make_unique<TOCC_ClipPlane>(TOCC_Axis::Z)),
      m_clippingX(std::make_unique<TOCC_ClipPlane>(TOCC_Axis::X)),
      m_clippingY(std::make_unique<TOCC_ClipPlane>(TOCC_Axis::Y))
{
    // The viewer paints the window itself: no Qt backing store, no background erase.
    setAttribute(Qt::WA_NativeWindow);
    // Works together with paintEngine() returning nullptr: Qt then leaves the window's pixels
    // alone.
    setAttribute(Qt::WA_PaintOnScreen);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
}

// Defaulted here because the unique_ptr members need the complete setting types, which the header
// only forward-declares.
TOCC_Window::~TOCC_Window() = default;

void TOCC_Window::Init()
{
    if (!OccAvailable())
        return;
    const QString platform = QGuiApplication::platformName();
    if (platform != u"xcb"_s)
        throw Exception(Format(u"Die 3-D-Ansicht braucht ein X11-Fenster, die Plattform ist \"%s\""_s, {platform}));
    OccProxy()->InitViewer(TOCC_WindowHandle(winId()));
    // Opens the gates in paintEvent and resizeEvent. It is set before the settings are read,
    // whereas the wheel handler follows only when all of them were read without an exception.
    m_viewerReady = true;
    m_backGround->Init();
    m_grid->Init();
    m_faceBoundary->Init();
    m_clippingX->Init();
    m_clippingY->Init();
    m_clippingZ->Init();
    m_wheelHandler = true;
}

void TOCC_Window::Redraw() { WithProxy([](TOCC_Proxy& p) { p.Redraw(); }); }
void TOCC_Window::AxoView() { WithProxy([](TOCC_Proxy& p) { p.AxoView(); }); }
void TOCC_Window::BackView() { WithProxy([](TOCC_Proxy& p) { p.BackView(); }); }
void TOCC_Window::BottomView() { WithProxy([](TOCC_Proxy& p) { p.BottomView(); }); }
void TOCC_Window::FrontView() { WithProxy([](TOCC_Proxy& p) { p.FrontView(); }); }
void TOCC_Window::LeftView() { WithProxy([](TOCC_Proxy& p) { p.LeftView(); }); }
void TOCC_Window::RightView() { WithProxy([](TOCC_Proxy& p) { p.RightView(); }); }
void TOCC_Window::TopView() { WithProxy([](TOCC_Proxy& p) { p.TopView(); }); }
void TOCC_Window::ZoomAllView() { WithProxy([](TOCC_Proxy& p) { p.ZoomAllView(); }); }

// A second button pressed during a drag leaves the mode and the start point as they are, so a
// right drag can become a pan without starting over.
void TOCC_Window::ButtonDown(QPoint pos)
{
    if (m_trackMode != TTrackMode::tmNone)
        return;
    m_trackMode = TTrackMode::tmStart;
    m_trackStartPoint = pos;
}

// Releasing one of two held buttons gives tmStop, so the remaining button does not go on rotating;
// releasing the last one with no modifier held gives tmNone, and only then does ButtonDown accept
// a new drag.
void TOCC_Window::ButtonUp(Qt::MouseButtons held, Qt::KeyboardModifiers modifiers)
{
    m_trackMode = held != Qt::NoButton || (modifiers & kTrackModifiers) != 0 ? TTrackMode::tmStop : TTrackMode::tmNone;
}

void TOCC_Window::MouseMove(QPoint pos, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers)
{
    // The message's coordinates are signed 16-bit values.
    const int32_t x = int16_t(pos.x());
    const int32_t y = int16_t(pos.y());
    switch (m_trackMode) {
    case TTrackMode::tmStart: {
        const int32_t dx = x - m_trackStartPoint.x();
        const int32_t dy = y - m_trackStartPoint.y();
        // A move of (6, 8) is exactly 10 pixels long and still counts as a click; (8, 8) is about
        // 11.3 and starts tracking. Rotation starts at the current point, not at the point of the
        // press.
        if (std::sqrt(double(dx * dx + dy * dy)) > 10) {
            m_trackMode = TTrackMode::tmTrack;
            if (Exactly(held, modifiers, Qt::RightButton))
                WithProxy([&](TOCC_Proxy& p) { p.StartRotation(x, y); });
        }
        break;
    }
    case TTrackMode::tmTrack:
        if (Exactly(held, modifiers, Qt::RightButton)) {
            WithProxy([&](TOCC_Proxy& p) { p.Rotation(x, y); });
        } else if (Exactly(held, modifiers, Qt::LeftButton | Qt::RightButton)) {
            // The vertical difference is negated because window y grows downwards: from (100, 100)
            // to (110, 95) pans by (10, 5). The start point then moves along, so each call carries
            // only the step since the last one.
            WithProxy([&](TOCC_Proxy& p) { p.Pan(x - m_trackStartPoint.x(), m_trackStartPoint.y() - y); });
            m_trackStartPoint = QPoint(x, y);
        }
        break;
    case TTrackMode::tmNone:
    case TTrackMode::tmStop: break;
    }
}

// With delta 120, an 800 x 600 window and the cursor at (200, 300), a is 10, dx is 10 and dy is 0,
// which gives (-20, -10, 800, 610). With delta -120 both a and the shift change sign, giving (20,
// 10, 800, 590). The integer division drops offsets below 20 pixels from the centre.
TOCC_Window::TWheelRect TOCC_Window::WheelRect(int delta, int width, int height, QPoint pos)
{
    const auto a = int32_t(Round(delta / 12.0));
    const int32_t s = delta > 0 ? 1 : delta < 0 ? -1 : 0;
    const int32_t dx = ((width / 2 - pos.x()) / 20) * s;
    const int32_t dy = ((height / 2 - pos.y()) / 20) * s;
    return {-a - dx, -a - dy, width + a - dx, height + a - dy};
}

void TOCC_Window::MouseWheel(int delta, QPoint pos)
{
    const TWheelRect r = WheelRect(delta, width(), height(), pos);
    WithProxy([&](TOCC_Proxy& p) { p.WindowFitAll(r.Left, r.Top, r.Right, r.Bottom); });
}

void TOCC_Window::paintEvent(QPaintEvent*)
{
    if (!m_viewerReady)
        return;
    GuardedCall([this] {
        // The viewer reads the window's size from the X server over its own connection, which
        // may not have seen Qt's resize yet at the size event; an expose comes after it has.
        if (m_resizePending) {
            m_resizePending = false;
            WithProxy([](TOCC_Proxy& p) { p.ResizeView(); });
        }
        Redraw();
    });
}

void TOCC_Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_viewerReady)
        return;
    // The immediate call below may still read the old size, so the next paint repeats it.
    m_resizePending = true;
    GuardedCall([] { WithProxy([](TOCC_Proxy& p) { p.ResizeView(); }); });
}

void TOCC_Window::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        ButtonDown(event->position().toPoint());
}

void TOCC_Window::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // event->buttons() no longer contains the released button, which is what ButtonUp expects.
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        ButtonUp(event->buttons(), event->modifiers());
}

void TOCC_Window::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    GuardedCall([&] { MouseMove(event->position().toPoint(), event->buttons(), event->modifiers()); });
}

void TOCC_Window::wheelEvent(QWheelEvent* event)
{
    // Until Init has completed, the base class gets the event and leaves it to the parent widget.
    if (!m_wheelHandler) {
        QWidget::wheelEvent(event);
        return;
    }
    event->accept();
    GuardedCall([&] { MouseWheel(event->angleDelta().y(), event->position().toPoint()); });
}

} // namespace nlib
