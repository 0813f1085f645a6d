/*
 * Keeps a drawing in a back buffer and turns mouse, scroll bar and resize events into changes of
 * zoom, view point and mode. The setters for these let UpdateViewPoint adjust the view, then ask
 * Upd for PaintView, which renders through the painter and canvas into the buffer; the paint box
 * merely copies that buffer to the screen. Derived views supply the content through the Do...
 * methods. No painter exists until SetRenderMode creates one, normally from updMain, and until
 * then the buffer is only filled with the panel colour.
 */
#include "nlib/ui/TfrmCustomPainterView.h"

#include "nlib/graphics/TCanvas.h"
#include "nlib/graphics/TNLCanvasPainter.h"
#include "nlib/graphics/TNLPainter.h"
#include "nlib/math/TNLMatrix33.h"
#include "nlib/ui/TNLPanel.h"
#include "nlib/util/ExceptionHandler.h"

#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace nlib {

namespace {

// Red sits in the lowest byte: 193, 188, 185 gives 0xB9BCC1.
constexpr TColor Rgb(int r, int g, int b) { return TColor(int32_t(r | (g << 8) | (b << 16))); }

// Qt reports the buttons as they are after the event, so on a release the released button is
// already missing. PaintBox1MouseUp relies on this.
TNLShiftState ShiftOf(const QMouseEvent* e) { return {e->modifiers(), e->buttons()}; }

/// The grey dashed rectangle of the rubber band. It is a child widget over the paint box and
/// paints in its own paint event, so the drawing under it is never touched.
class TNLRubberBandOverlay : public QWidget {
public:
    explicit TNLRubberBandOverlay(QWidget* parent) : QWidget(parent)
    {
        // Mouse events must pass through to the paint box below, or the drag would stall as soon
        // as the band lies under the pointer.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QPen pen(QColor(128, 128, 128));
        pen.setStyle(Qt::DashLine);
        pen.setWidth(1);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline extends one pixel past the rectangle's width and height; without the
        // shrink the right and bottom edges would be clipped.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

// SetMouseMode puts cursors 1 and 3 on the paint box; a running pan sets 2 for the whole
// application. Any other number gives the arrow.
QCursor NLViewCursor(int ANumber)
{
    // Hot spots: the palm's centre for the hands, the lens's centre for the zoom cursor.
    switch (ANumber) {
    case 1:
        return QCursor(QPixmap(u":/nlib/ui/NLHANDFLAT.png"_qs), 16, 16);
    case 2:
        return QCursor(QPixmap(u":/nlib/ui/NLHANDGRAB.png"_qs), 16, 16);
    case 3:
        return QCursor(QPixmap(u":/nlib/ui/NLZOOM.png"_qs), 13, 13);
    default:
        return QCursor(Qt::ArrowCursor);
    }
}

/// The paint box: it shows the frame's back buffer and hands the mouse to the frame.
class TNLPaintBox : public QWidget {
public:
    TNLPaintBox(TfrmCustomPainterView* frame) : QWidget(frame), m_frame(frame)
    {
        setObjectName(u"PaintBox1"_qs);
        // ShowBuffer covers the whole widget, so Qt need not clear it first, which would flicker.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMouseTracking(true);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        m_frame->ShowBuffer(p);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        const QPoint pos = e->position().toPoint();
        // Qt does not support exceptions leaving an event handler, so the mouse handlers run
        // through GuardedCall.
        GuardedCall([&] { m_frame->PaintBox1MouseDown(e->button(), ShiftOf(e), pos.x(), pos.y()); });
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        const QPoint pos = e->position().toPoint();
        GuardedCall([&] { m_frame->PaintBox1MouseMove(ShiftOf(e), pos.x(), pos.y()); });
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const QPoint pos = e->position().toPoint();
        GuardedCall([&] { m_frame->PaintBox1MouseUp(e->button(), ShiftOf(e), pos.x(), pos.y()); });
    }

private:
    // Also the parent widget, so it is not owned here.
    TfrmCustomPainterView* m_frame;
};

TfrmCustomPainterView::TfrmCustomPainterView(QWidget* owner, const QString& name)
    : TNLCustomFrame(owner, name),
      BackgroundColor1(Rgb(193, 188, 185)),
      BackgroundColor2(Rgb(245, 245, 245)),
      m_viewMode(TNLViewMode::vmFit)
{
    // The canvas keeps the address of m_buffer, so PaintView can assign a new image to the member
    // without rebuilding the canvas.
    m_canvas = std::make_unique<TCanvas>(&m_buffer, true);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    PaintBox1 = new TNLPaintBox(this);
    sbHorizontal = new QScrollBar(Qt::Horizontal, this);
    sbHorizontal->setObjectName(u"sbHorizontal"_qs);
    sbHorizontal->setFixedHeight(21);
    sbHorizontal->setPageStep(0);
    sbVertical = new QScrollBar(Qt::Vertical, this);
    sbVertical->setObjectName(u"sbVertical"_qs);
    sbVertical->setFixedWidth(21);
    sbVertical->setPageStep(0);
    // The valid view-point range is never filled, so both bars stay hidden (updButtons).
    sbHorizontal->hide();
    sbVertical->hide();
    grid->addWidget(PaintBox1, 0, 0);
    grid->addWidget(sbVertical, 0, 1);
    grid->addWidget(sbHorizontal, 1, 0);
    m_layout->addLayout(grid, 1);
    QObject::connect(sbHorizontal, &QScrollBar::valueChanged, this, Guarded([this] { sbHorizontalChange(); }));
    QObject::connect(sbVertical, &QScrollBar::valueChanged, this, Guarded([this] { sbVerticalChange(); }));
    // A child of the paint box, so that mouse positions can be used as its geometry without
    // conversion.
    m_rubberBand = new TNLRubberBandOverlay(PaintBox1);
    m_rubberBand->setObjectName(u"RubberBand"_qs);
    PaintBox1->setCursor(Qt::ArrowCursor);

    RegisterUpd(&TfrmCustomPainterView::PaintView, 0);
    RegisterUpd(&TfrmCustomPainterView::updButtons, 0);
}

TfrmCustomPainterView::~TfrmCustomPainterView()
{
    // The override cursor belongs to the application. A frame destroyed in the middle of a pan
    // would otherwise leave the grabbing hand behind.
    if (m_screenCursorSet)
        QApplication::restoreOverrideCursor();
    // The painter was built on the canvas, so it goes first.
    m_painter.reset();
    m_canvas.reset();
}

void TfrmCustomPainterView::SetRenderMode(TNLRenderMode AValue)
{
    // The same mode is skipped only while a painter exists, so the first call creates one even if
    // the mode already matches.
    if (m_painter && AValue == m_renderMode)
        return;
    m_renderMode = AValue;
    // The style sheet is kept by the painter and is not carried over, so it has to be set again
    // after a change of mode.
    m_painter.reset();
    switch (AValue) {
    case TNLRenderMode::rmAuto:
        // Automatic mode falls back to the double-buffer painter where Direct2D is not supported;
        // rmD2D below does not ask.
        if (TNLDirect2DPainter::Supported())
            m_painter = std::make_unique<TNLDirect2DPainter>(m_canvas.get(), nullptr, TNLAlign::aCenter);
        else
            m_painter = std::make_unique<TNLDoubleBufferPainter>(m_canvas.get(), nullptr, TNLAlign::aCenter);
        break;
    case TNLRenderMode::rmGDI:
        m_painter = std::make_unique<TNLDoubleBufferPainter>(m_canvas.get(), nullptr, TNLAlign::aCenter);
        break;
    case TNLRenderMode::rmD2D:
        m_painter = std::make_unique<TNLDirect2DPainter>(m_canvas.get(), nullptr, TNLAlign::aCenter);
        break;
    case TNLRenderMode::rmNone:
        break;
    }
}

TNLStyleSheet* TfrmCustomPainterView::StyleSheet() const
{
    return m_painter ? m_painter->StyleSheet() : nullptr;
}

void TfrmCustomPainterView::SetStyleSheet(TNLStyleSheet* AValue)
{
    // Without a painter there is nowhere to keep the sheet and the call has no effect, so the
    // render mode has to be set first.
    if (!m_painter)
        return;
    m_painter->SetStyleSheet(AValue);
    Upd(&TfrmCustomPainterView::PaintView, &TfrmCustomPainterView::updButtons);
}

namespace {
bool IsFitMode(TNLViewMode mode)
{
    return mode == TNLViewMode::vmFit || mode == TNLViewMode::vmFitWidth || mode == TNLViewMode::vmFitHeight;
}
} // namespace

void TfrmCustomPainterView::SetViewMode(TNLViewMode AValue)
{
    if (AValue != m_viewMode) {
        TNLViewMode mode = AValue;
        // Handlers may replace both the mode and the zoom. m_viewMode still holds the old mode
        // while they run.
        DoChangeView(mode, m_zoom);
        m_viewMode = mode;
    }
    if (IsFitMode(m_viewMode))
        m_zoom = 100;
    UpdateViewPoint();
    Upd(&TfrmCustomPainterView::PaintView, &TfrmCustomPainterView::updButtons);
}

void TfrmCustomPainterView::SetZoom(double AValue)
{
    TNLViewMode mode = TNLViewMode::vmZoom;
    // An unchanged zoom asks no handler but still leaves a fit mode for vmZoom.
    if (AValue != m_zoom) {
        double zoom = AValue;
        DoChangeView(mode, zoom);
        m_zoom = zoom;
    }
    m_viewMode = mode;
    // A change handler may answer the zoom with a fit mode; a fitted view is at 100 % however
    // it got there, or the zoom shown would not match the mode.
    if (IsFitMode(m_viewMode))
        m_zoom = 100;
    UpdateViewPoint();
    Upd(&TfrmCustomPainterView::PaintView, &TfrmCustomPainterView::updButtons);
}

void TfrmCustomPainterView::SetMinZoom(double AValue)
{
    m_minZoom = AValue;
    // The new limit reaches the current zoom through UpdateViewPoint, where the graphic view
    // clamps it.
    UpdateViewPoint();
    Upd(&TfrmCustomPainterView::PaintView, &TfrmCustomPainterView::updButtons);
}

void TfrmCustomPainterView::SetMaxZoom(double AValue)
{
    m_maxZoom = AValue;
    UpdateViewPoint();
    Upd(&TfrmCustomPainterView::PaintView, &TfrmCustomPainterView::updButtons);
}

void TfrmCustomPainterView::SetViewPoint(const TNLPoint2d& AValue)
{
    m_viewPoint = AValue;
    // In a fit mode the graphic view puts its centre back here, so a point set from outside lasts
    // only on axes that are not fitted.
    UpdateViewPoint();
    Upd(&TfrmCustomPainterView::PaintView, &TfrmCustomPainterView::updButtons);
}

void TfrmCustomPainterView::SetDeviceMargin(const TNLRect2d& AValue)
{
    m_deviceMargin = AValue;
    Upd(&TfrmCustomPainterView::PaintView, &TfrmCustomPainterView::updButtons);
}

void TfrmCustomPainterView::SetMouseMode(TNLMouseMode AValue)
{
    m_mouseMode = AValue;
    switch (AValue) {
    case TNLMouseMode::mmZoom:
        PaintBox1->setCursor(NLViewCursor(3));
        break;
    case TNLMouseMode::mmMoveView:
        PaintBox1->setCursor(NLViewCursor(1));
        break;
    default:
        PaintBox1->setCursor(Qt::ArrowCursor);
        break;
    }
    DoMouseModeChange(AValue);
    Upd(&TfrmCustomPainterView::PaintView, &TfrmCustomPainterView::updButtons);
}

void TfrmCustomPainterView::SetMouseState(TNLMouseState AValue)
{
    // DoMouseStateChange hears of real changes only. The mouse handlers use this setter for the
    // start of a pan and assign the tracking and idle states directly.
    if (AValue == m_mouseState)
        return;
    m_mouseState = AValue;
    DoMouseStateChange(AValue);
}

void TfrmCustomPainterView::SetInnerDragMode(TNLDragMode AValue)
{
    if (AValue == m_innerDragMode)
        return;
    m_innerDragMode = AValue;
    DoInnerDragModeChange(AValue);
}

void TfrmCustomPainterView::SetInnerDragState(TNLDragState AValue)
{
    if (AValue == m_innerDragState)
        return;
    m_innerDragState = AValue;
    DoInnerDragStateChange(AValue);
}

TNLRect2d TfrmCustomPainterView::GetDeviceRect()
{
    const QRect g = PaintBox1->geometry();
    // QRect::right() is left + width - 1, so the edges are computed from the width: a box 200 wide
    // at 0 ends at 200, not 199.
    return TNLRect2d(g.left(), g.top(), g.left() + g.width(), g.top() + g.height());
}

void TfrmCustomPainterView::DoPaintBackground()
{
    m_painter->PaintBackground(BackgroundColor1, BackgroundColor2);
}

void TfrmCustomPainterView::BeginRubberBand()
{
    // The band of the press has no extent yet; it counts as drawn, so that the first erase of
    // a move takes it away.
    m_rubberBandShown = true;
    m_rubberBand->hide();
}

void TfrmCustomPainterView::PaintRubberBand()
{
    // Drawn twice it disappears, as the exclusive-or band of a canvas did; here the overlay
    // is shown or hidden instead.
    m_rubberBandShown = !m_rubberBandShown;
    if (m_rubberBandShown) {
        const QRect r = QRect(QPoint(m_mouseStartPoint.X, m_mouseStartPoint.Y),
                              QPoint(m_mouseTrackPoint.X, m_mouseTrackPoint.Y))
                            .normalized();
        // The drag may run in any direction; the normalized rectangle has its corners in order.
        m_rubberBand->setGeometry(r.adjusted(0, 0, 1, 1));
        m_rubberBand->show();
        m_rubberBand->raise();
    } else {
        m_rubberBand->hide();
    }
}

void TfrmCustomPainterView::EndRubberBand()
{
    // Unlike PaintRubberBand this does not toggle, so the band is gone whatever state it was in.
    m_rubberBandShown = false;
    m_rubberBand->hide();
}

TNLRect2d TfrmCustomPainterView::RubberBandWorldRect() const
{
    TNLRect2d device(m_mouseStartPoint.X, m_mouseStartPoint.Y, m_mouseTrackPoint.X, m_mouseTrackPoint.Y);
    if (!m_painter)
        return TNLRect2d(0, 0, 0, 0);
    // Goes back through the matrix of the last paint. Normalizing is needed because a drag to the
    // left or an axis running upwards swaps the edges.
    TNLRect2d world = m_painter->WorldMatrix().Inverse() * device;
    world.Normalize();
    return world;
}

void TfrmCustomPainterView::DoZoomRect()
{
    const TNLRect2d q = RubberBandWorldRect();
    // A plain click spans no area and leaves the view alone.
    if (std::abs(q.GetWidth()) <= 1e-12 || std::abs(q.GetHeight()) <= 1e-12)
        return;
    m_viewPoint = q.CenterPoint();
    // The scale that fits a rectangle centred into the device rectangle (the X scale of the
    // mapping onto the largest inner rectangle of its ratio); 100 % fits the world rectangle.
    const TNLRect2d d = GetDeviceRect();
    const TNLRect2d w = GetWorldRect();
    // A result of 0 means that no scale can be given. A rectangle without height is fitted by its
    // width alone.
    auto fitScale = [&d](const TNLRect2d& r) {
        const double dw = std::abs(d.GetWidth()), dh = std::abs(d.GetHeight());
        const double rw = std::abs(r.GetWidth()), rh = std::abs(r.GetHeight());
        if (rw <= 1e-12 || dw <= 1e-12 || dh <= 1e-12)
            return 0.0;
        if (rh <= 1e-12)
            return dw / rw;
        return std::min(dw / rw, dh / rh);
    };
    const double f1 = fitScale(w);
    const double f2 = fitScale(q);
    if (std::abs(f1) <= 1e-12)
        return;
    // Device 800 x 600 and world 400 x 300 give f1 = 2; a band of 100 x 50 gives f2 = min(8, 12) =
    // 8, so the zoom becomes 8 * 100 / 2 = 400 %, before any limits.
    SetZoom(f2 * 100 / f1);
}

void TfrmCustomPainterView::DoChangeView(TNLViewMode& AViewMode, double& AZoom)
{
    if (OnChangeView)
        OnChangeView(this, AViewMode, AZoom);
}

// A box of 400 x 300 at a ratio of 1.5 needs 600 x 450 pixels. The minimum of 1 x 1 keeps the
// image valid while the box has no size.
QSize TfrmCustomPainterView::BufferSize() const
{
    // The back buffer holds the device pixels of the paint box: sharp on a high-density screen.
    return (QSizeF(PaintBox1->size()) * PaintBox1->devicePixelRatioF()).toSize().expandedTo(QSize(1, 1));
}

void TfrmCustomPainterView::PaintView()
{
    const QSize size = BufferSize();
    if (m_buffer.size() != size || m_buffer.devicePixelRatioF() != PaintBox1->devicePixelRatioF()) {
        // The canvas must let go of the old image before it is replaced.
        m_canvas->End();
        m_buffer = QImage(size, QImage::Format_RGB32);
        m_buffer.setDevicePixelRatio(PaintBox1->devicePixelRatioF());
        m_buffer.fill(QColor::fromRgb(ColorToQRgb(NLib5Panel::clBtnFace)));
    }
    // Set before painting, so that a drawing that throws is not tried again at every exposure of
    // the same size.
    m_bufferValid = true;
    if (m_painter) {
        ++m_paintCount;
        m_canvas->Begin();
        try {
            // A false result skips DoEndPaint as well, so a DoBeginPaint that declines must not
            // leave the painter open.
            if (DoBeginPaint()) {
                DoPaintBackground();
                DoPaintContent();
                DoEndPaint();
            }
        } catch (...) {
            m_canvas->End();
            // Inside a paint event the buffer is shown right afterwards, and update() would only
            // schedule another paint event.
            if (!m_inPaintEvent)
                PaintBox1->update();
            throw;
        }
        m_canvas->End();
    }
    if (!m_inPaintEvent)
        PaintBox1->update();
}

void TfrmCustomPainterView::ShowBuffer(QPainter& APainter)
{
    // An exposure of a buffer that still fits is shown as it is; only a buffer of another size
    // (or none yet) asks for a paint cycle.
    if (!m_bufferValid || m_buffer.size() != BufferSize() || m_buffer.devicePixelRatioF() != PaintBox1->devicePixelRatioF()) {
        m_inPaintEvent = true;
        try {
            PaintBox1Paint();
        } catch (...) {
            // Must be cleared on failure too; otherwise later PaintView calls would no longer
            // refresh the screen.
            m_inPaintEvent = false;
            throw;
        }
        m_inPaintEvent = false;
    }
    // Upd decides when PaintView runs, so a missing buffer is covered with the plain panel colour.
    if (m_buffer.isNull())
        APainter.fillRect(PaintBox1->rect(), QColor::fromRgb(ColorToQRgb(NLib5Panel::clBtnFace)));
    else
        APainter.drawImage(0, 0, m_buffer);
}

void TfrmCustomPainterView::updButtons()
{
    const TNLRect2d& r = m_validViewPointRange;
    const bool horz = std::abs(r.Right - r.Left) > 0;
    const bool vert = std::abs(r.Top - r.Bottom) > 0;
    // Without the blockers, setting a bar would call its change handler, which writes the
    // whole-number value back: a view point of 12.4 would turn into 12.
    QSignalBlocker bh(sbHorizontal), bv(sbVertical);
    if (horz) {
        // The range may run in either direction, while a scroll bar needs its minimum first.
        sbHorizontal->setRange(int(std::lround(std::min(r.Left, r.Right))), int(std::lround(std::max(r.Left, r.Right))));
        sbHorizontal->setValue(int(std::lround(m_viewPoint.X)));
    }
    sbHorizontal->setVisible(horz);
    if (vert) {
        sbVertical->setRange(int(std::lround(std::min(r.Top, r.Bottom))), int(std::lround(std::max(r.Top, r.Bottom))));
        sbVertical->setValue(int(std::lround(m_viewPoint.Y)));
    }
    sbVertical->setVisible(vert);
}

void TfrmCustomPainterView::updMain()
{
    TNLCustomFrame::updMain();
    SetRenderMode(TNLRenderMode::rmAuto);
    Upd(&TfrmCustomPainterView::PaintView, &TfrmCustomPainterView::updButtons);
}

void TfrmCustomPainterView::resizeEvent(QResizeEvent* event)
{
    // FrameResize need not touch the buffer: PaintView compares sizes and allocates a new one.
    TNLCustomFrame::resizeEvent(event);
    FrameResize();
}

void TfrmCustomPainterView::FrameResize()
{
    UpdateViewPoint();
    Upd(&TfrmCustomPainterView::PaintView, &TfrmCustomPainterView::updButtons);
}

void TfrmCustomPainterView::PaintBox1Paint()
{
    Upd(&TfrmCustomPainterView::PaintView);
}

void TfrmCustomPainterView::PaintBox1MouseDown(Qt::MouseButton AButton, TNLShiftState AShift, int X, int Y)
{
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    // Remembered for the release, since a two-button press switches the mode to panning only for
    // the time of the drag.
    m_startMouseMode = m_mouseMode;
    if (AShift.Buttons == (Qt::LeftButton | Qt::RightButton) && AShift.Keys == Qt::NoModifier)
        m_mouseMode = TNLMouseMode::mmMoveView;
    if (m_mouseMode == TNLMouseMode::mmSelect || m_mouseMode == TNLMouseMode::mmZoom) {
        m_mouseState = TNLMouseState::msTrack;
        m_mouseStartPoint = m_mouseTrackPoint = TPoint{X, Y};
        m_mouseStartViewPoint = m_viewPoint;
    } else if (m_mouseMode == TNLMouseMode::mmMoveView) {
        // A band begun by the first button of a two-button pan is given up.
        if (m_mouseState == TNLMouseState::msTrack)
            EndRubberBand();
        SetMouseState(TNLMouseState::msMoveView);
        // Override cursors are stacked, so the flag keeps one set matched by one restore.
        if (!m_screenCursorSet) {
            QApplication::setOverrideCursor(NLViewCursor(2));
            m_screenCursorSet = true;
        }
        m_mouseStartPoint = m_mouseTrackPoint = TPoint{X, Y};
        m_mouseStartViewPoint = m_viewPoint;
        if (m_painter) {
            // Device units per world unit, fixed at the press for the whole pan. Without a painter
            // they are 0 and the moves leave the view point alone.
            m_moveFactorX = m_painter->WorldMatrix().FA[0][0];
            m_moveFactorY = m_painter->WorldMatrix().FA[1][1];
        } else {
            m_moveFactorX = m_moveFactorY = 0;
        }
        // In a fit mode the view would be centred again and could not be dragged.
        SetViewMode(TNLViewMode::vmZoom);
    }
    BeginRubberBand();
}

void TfrmCustomPainterView::PaintBox1MouseMove(TNLShiftState, int X, int Y)
{
    if (m_mouseState == TNLMouseState::msTrack) {
        // The first call takes the old band away and the second shows it at the new position, so
        // the track point has to change between them.
        PaintRubberBand();
        m_mouseTrackPoint = TPoint{X, Y};
        PaintRubberBand();
    } else if (m_mouseState == TNLMouseState::msMoveView) {
        m_mouseTrackPoint = TPoint{X, Y};
        // Counted from the press, not from the last move, so rounding does not add up. With a
        // factor of 2, a start of 100 and 30 pixels to the right, X becomes 100 - 30 / 2 = 85. A
        // negative factor, as for an axis running upwards, reverses the direction by itself.
        if (std::abs(m_moveFactorX) > 1e-12)
            m_viewPoint.X = m_mouseStartViewPoint.X - (X - m_mouseStartPoint.X) / m_moveFactorX;
        if (std::abs(m_moveFactorY) > 1e-12)
            m_viewPoint.Y = m_mouseStartViewPoint.Y - (Y - m_mouseStartPoint.Y) / m_moveFactorY;
        // The scroll bars are left until the release, which runs updButtons.
        Upd(&TfrmCustomPainterView::PaintView);
    }
}

void TfrmCustomPainterView::PaintBox1MouseUp(Qt::MouseButton, TNLShiftState AShift, int, int)
{
    if (m_mouseState == TNLMouseState::msTrack) {
        PaintRubberBand();
        EndRubberBand();
    }
    m_mouseState = TNLMouseState::msNone;
    // Decided by the mode, which is still the one of the drag here; the remembered mode comes back
    // only below.
    switch (m_mouseMode) {
    case TNLMouseMode::mmSelect:
        DoSelectRect();
        break;
    case TNLMouseMode::mmZoom:
        DoZoomRect();
        break;
    case TNLMouseMode::mmMoveView:
        // After a two-button pan the second release arrives here again in the same mode, and the
        // flag prevents a second restore.
        if (m_screenCursorSet) {
            QApplication::restoreOverrideCursor();
            m_screenCursorSet = false;
        }
        break;
    default:
        break;
    }
    // With one of two buttons still down the pan mode stays, so the remaining release does not
    // trigger a selection or a zoom.
    if (AShift.Keys == Qt::NoModifier && AShift.Buttons == Qt::NoButton)
        m_mouseMode = m_startMouseMode;
    Upd(&TfrmCustomPainterView::PaintView, &TfrmCustomPainterView::updButtons);
}

void TfrmCustomPainterView::sbHorizontalChange()
{
    // Changes that arrive during an update do not come from the user and must not overwrite the
    // view point.
    if (IsUpdating())
        return;
    m_viewPoint.X = sbHorizontal->value();
    UpdateViewPoint();
    Upd(&TfrmCustomPainterView::PaintView, &TfrmCustomPainterView::updButtons);
}

void TfrmCustomPainterView::sbVerticalChange()
{
    if (IsUpdating())
        return;
    // The bar holds whole numbers, so scrolling puts the view point on whole world units.
    m_viewPoint.Y = sbVertical->value();
    UpdateViewPoint();
    Upd(&TfrmCustomPainterView::PaintView, &TfrmCustomPainterView::updButtons);
}

} // namespace nlib
