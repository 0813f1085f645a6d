#pragma once

#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <memory>

namespace nlib {

class TOCC_Background;
class TOCC_Grid;
class TOCC_FaceBoundary;
class TOCC_ClipPlane;

/// Mouse tracking of the 3-D window: a press starts it, a move of more than 10 pixels makes it
/// track, a release with a button or modifier still held stops it until all are released.
enum class TTrackMode : uint8_t { tmNone, tmStart, tmTrack, tmStop };

/// The native window the bridge library's viewer draws into (an X11 window of the xcb
/// platform; Qt paints nothing of it). It hands its window id to the viewer proxy, forwards
/// paint and size to it, turns drags with the right button into rotation and with both buttons
/// into panning, the wheel into zooming, and offers the standard views. Its four kinds of view
/// settings mirror the viewer's records. Made by the 3-D frame only when 3-D is available.
class TOCC_Window : public QWidget {
public:
    explicit TOCC_Window(QWidget* owner = nullptr);
    ~TOCC_Window() override;

    /// Nothing unless OccAvailable. Otherwise sets the viewer up on this window, fetches the
    /// settings and turns the wheel handler on. A window of another platform than xcb raises
    /// and reaches the viewer never: its id is no X window.
    void Init();
    /// True after Init set the viewer up on this window.
    bool ViewerReady() const { return m_viewerReady; }

    TOCC_Background* BackGround() const { return m_backGround.get(); }
    TOCC_Grid* Grid() const { return m_grid.get(); }
    TOCC_FaceBoundary* FaceBoundary() const { return m_faceBoundary.get(); }
    TOCC_ClipPlane* ClippingX() const { return m_clippingX.get(); }
    TOCC_ClipPlane* ClippingY() const { return m_clippingY.get(); }
    TOCC_ClipPlane* ClippingZ() const { return m_clippingZ.get(); }

    void Redraw();
    void AxoView();
    void BackView();
    void BottomView();
    void FrontView();
    void LeftView();
    void RightView();
    void TopView();
    void ZoomAllView();

    TTrackMode TrackMode() const { return m_trackMode; }
    QPoint TrackStartPoint() const { return m_trackStartPoint; }

    /// The mouse messages with their position in client coordinates and the buttons and
    /// modifiers held (after the change, as the messages report them).
    void ButtonDown(QPoint pos);
    void ButtonUp(Qt::MouseButtons held, Qt::KeyboardModifiers modifiers);
    void MouseMove(QPoint pos, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers);
    /// The wheel handler: fits the view to the window grown by a twelfth of the delta on every
    /// side, shifted towards the cursor. Active once Init has run.
    void MouseWheel(int delta, QPoint pos);

    /// The rectangle the wheel fits to: left, top, right, bottom.
    struct TWheelRect {
        int32_t Left, Top, Right, Bottom;
    };
    static TWheelRect WheelRect(int delta, int width, int height, QPoint pos);

    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    std::unique_ptr<TOCC_Background> m_backGround;
    std::unique_ptr<TOCC_Grid> m_grid;
    std::unique_ptr<TOCC_FaceBoundary> m_faceBoundary;
    TTrackMode m_trackMode = TTrackMode::tmNone;
    QPoint m_trackStartPoint{0, 0};
    std::unique_ptr<TOCC_ClipPlane> m_clippingZ, m_clippingX, m_clippingY;
    bool m_viewerReady = false;
    bool m_wheelHandler = false;
    bool m_resizePending = false;
};

} // namespace nlib
