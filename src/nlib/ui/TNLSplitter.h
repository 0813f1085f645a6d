#pragma once

#include <QWidget>

#include <functional>

namespace nlib {

/// A bar docked beside a control of a TNLCustomPanel (top, bottom, left or right, as the
/// control): dragging it sizes the control it touches and reports OnMoved afterwards.
class TNLSplitter : public QWidget {
public:
    explicit TNLSplitter(QWidget* parent = nullptr);
    ~TNLSplitter() override;

    /// The docked control whose edge the splitter touches (before it in its docking order).
    QWidget* ResizeControl() const;
    /// Moves the splitter by `delta` pixels (down or right positive) as a drag does, and
    /// reports OnMoved.
    void MoveBy(int delta);

    std::function<void(TNLSplitter*)> OnMoved;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Shift(QWidget* control, int delta);
    bool Vertical() const;

    QPoint m_start;
    bool m_dragging = false;
};

} // namespace nlib
