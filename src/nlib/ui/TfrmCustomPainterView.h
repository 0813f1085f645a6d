#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/UITypes.h"
#include "nlib/math/TNLPoint2d.h"
#include "nlib/math/TNLRect2d.h"
#include "nlib/ui/TNLCustomFrame.h"
#include "nlib/util/TPoint.h"

#include <QImage>

#include <functional>
#include <memory>

class QScrollBar;
class QVBoxLayout;
class QCursor;

namespace nlib {

class TCanvas;
class TNLCustomViewPainter;
class TNLStyleSheet;
enum class TNLViewMode : uint8_t;

enum class TNLMouseMode : uint8_t { mmNone, mmSelect, mmZoom, mmMoveView, mmInsert };
enum class TNLMouseState : uint8_t { msNone, msTrack, msMoveView, msDragDrop };
enum class TNLInsertMode : uint8_t { imOnce, imKeep };
enum class TNLInsertState : uint8_t { isNone, isCanInsert, isIgnoreSelf };
enum class TNLDragMode : uint8_t { dmNone, dmMove, dmCopy, dmInsert, dmTemplate };
enum class TNLDragState : uint8_t { dsNone, dsCanDrop, dsDropped };

/// The keys and mouse buttons held during a mouse or wheel event.
struct TNLShiftState {
    Qt::KeyboardModifiers Keys;
    Qt::MouseButtons Buttons;
};

class TfrmCustomPainterView;
using TNLChangeViewEvent = std::function<void(TfrmCustomPainterView* ASender, TNLViewMode& AViewMode, double& AZoom)>;

/// The cursors of the painter views: 1 the open hand, 2 the closed hand, 3 the zoom cursor,
/// drawn by the program itself and kept in its resources.
QCursor NLViewCursor(int ANumber);

/// The base frame of every view that shows a drawing through a painter. Every change only
/// marks PaintView (and updButtons) in the frame's scheduler; PaintView draws into the frame's
/// own back buffer, which the paint box shows in its paint event, so a burst of changes in one
/// bracket paints once and nothing is drawn on the screen outside a paint event. The rubber
/// band is an overlay widget over the paint box.
class TfrmCustomPainterView : public TNLCustomFrame {
public:
    explicit TfrmCustomPainterView(QWidget* owner = nullptr, const QString& name = {});
    ~TfrmCustomPainterView() override;

    TNLCustomViewPainter* Painter() const { return m_painter.get(); }
    TNLRenderMode RenderMode() const { return m_renderMode; }
    void SetRenderMode(TNLRenderMode AValue);
    TNLStyleSheet* StyleSheet() const;
    void SetStyleSheet(TNLStyleSheet* AValue);
    TNLViewMode ViewMode() const { return m_viewMode; }
    void SetViewMode(TNLViewMode AValue);
    double Zoom() const { return m_zoom; }
    void SetZoom(double AValue);
    /// The zoom written without the setter's change of view mode, event and paint.
    void SetZoomField(double AValue) { m_zoom = AValue; }
    double MinZoom() const { return m_minZoom; }
    void SetMinZoom(double AValue);
    double MaxZoom() const { return m_maxZoom; }
    void SetMaxZoom(double AValue);
    TNLPoint2d ViewPoint() const { return m_viewPoint; }
    void SetViewPoint(const TNLPoint2d& AValue);
    double ViewPointX() const { return m_viewPoint.X; }
    void SetViewPointX(double AValue) { m_viewPoint.X = AValue; }
    double ViewPointY() const { return m_viewPoint.Y; }
    void SetViewPointY(double AValue) { m_viewPoint.Y = AValue; }
    TNLRect2d DeviceMargin() const { return m_deviceMargin; }
    void SetDeviceMargin(const TNLRect2d& AValue);
    TNLMouseMode MouseMode() const { return m_mouseMode; }
    void SetMouseMode(TNLMouseMode AValue);
    TNLMouseState MouseState() const { return m_mouseState; }
    void SetMouseState(TNLMouseState AValue);
    TNLDragMode InnerDragMode() const { return m_innerDragMode; }
    void SetInnerDragMode(TNLDragMode AValue);
    TNLDragState InnerDragState() const { return m_innerDragState; }
    void SetInnerDragState(TNLDragState AValue);
    TPoint MouseStartPoint() const { return m_mouseStartPoint; }
    TPoint MouseTrackPoint() const { return m_mouseTrackPoint; }
    TNLRect2d DeviceRect() { return GetDeviceRect(); }
    TNLRect2d WorldRect() { return GetWorldRect(); }

    TColor BackgroundColor1;
    TColor BackgroundColor2;
    bool ShowZeroPoint = false;
    TNLChangeViewEvent OnChangeView;

    QWidget* PaintBox1 = nullptr;
    QScrollBar* sbHorizontal = nullptr;
    QScrollBar* sbVertical = nullptr;

    /// The picture PaintView drew last, as the paint box shows it.
    const QImage& BackBuffer() const { return m_buffer; }
    /// How often PaintView ran a paint cycle with a painter.
    int PaintCount() const { return m_paintCount; }
    /// The rubber band's overlay (visible while a band is drawn).
    QWidget* RubberBand() const { return m_rubberBand; }

    // -- virtual operations, in their slot order
    virtual TNLRect2d GetDeviceRect();
    virtual TNLRect2d GetWorldRect() { return TNLRect2d(0, 0, 0, 0); }
    virtual void UpdateViewPoint() {}
    virtual bool DoBeginPaint() { return true; }
    virtual void DoPaintBackground();
    virtual void DoPaintContent() {}
    virtual void DoEndPaint() {}
    virtual void BeginRubberBand();
    virtual void PaintRubberBand();
    virtual void EndRubberBand();
    virtual void DoSelectRect() {}
    virtual void DoClearSelection() {}
    virtual void DoZoomRect();
    virtual void DoChangeView(TNLViewMode& AViewMode, double& AZoom);
    virtual void DoMouseModeChange(TNLMouseMode AMode) {}
    virtual void DoMouseStateChange(TNLMouseState AState) {}
    virtual void DoInnerDragModeChange(TNLDragMode AMode) {}
    virtual void DoInnerDragStateChange(TNLDragState AState) {}
    virtual void PaintView();
    virtual void updButtons();
    void updMain() override;

    // -- handlers of the form
    void FrameResize();
    void PaintBox1Paint();
    void PaintBox1MouseDown(Qt::MouseButton AButton, TNLShiftState AShift, int X, int Y);
    void PaintBox1MouseMove(TNLShiftState AShift, int X, int Y);
    void PaintBox1MouseUp(Qt::MouseButton AButton, TNLShiftState AShift, int X, int Y);
    void sbHorizontalChange();
    void sbVerticalChange();

protected:
    /// The column that holds the paint box and the scroll bars; derived forms add below it.
    QVBoxLayout* FrameLayout() const { return m_layout; }
    /// The rubber band's rectangle in world units (inverse world matrix, normalised).
    TNLRect2d RubberBandWorldRect() const;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class TNLPaintBox;
    void ShowBuffer(QPainter& APainter);
    QSize BufferSize() const;

    std::unique_ptr<TNLCustomViewPainter> m_painter;
    QImage m_buffer;
    std::unique_ptr<TCanvas> m_canvas;
    bool m_bufferValid = false;
    bool m_inPaintEvent = false;
    int m_paintCount = 0;
    QWidget* m_rubberBand = nullptr;
    bool m_rubberBandShown = false;
    QVBoxLayout* m_layout = nullptr;
    bool m_screenCursorSet = false;

    TNLRenderMode m_renderMode = TNLRenderMode::rmNone;
    TNLRect2d m_deviceMargin;
    TPoint m_mouseStartPoint;
    TPoint m_mouseTrackPoint;
    TNLPoint2d m_mouseStartViewPoint;
    double m_moveFactorX = 0;
    double m_moveFactorY = 0;
    TNLMouseMode m_mouseMode = TNLMouseMode::mmNone;
    TNLMouseState m_mouseState = TNLMouseState::msNone;
    TNLDragMode m_innerDragMode = TNLDragMode::dmNone;
    TNLDragState m_innerDragState = TNLDragState::dsNone;
    TNLMouseMode m_startMouseMode = TNLMouseMode::mmNone;
    TNLViewMode m_viewMode;
    double m_zoom = 100.0;
    double m_minZoom = 10.0;
    double m_maxZoom = 3200.0;
    TNLPoint2d m_viewPoint;
    TNLRect2d m_validViewPointRange;
};

} // namespace nlib
