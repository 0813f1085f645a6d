#pragma once

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>

class QMimeData;
class QObject;
class QWidget;

namespace nlib {

class TObject;

/// The drag images of a drag: images of one size with a hot spot (the point under the mouse).
class TDragImageList {
public:
    int Width() const { return m_size.width(); }
    int Height() const { return m_size.height(); }
    void SetSize(int width, int height) { m_size = QSize(width, height); }
    QPoint DragHotspot() const { return m_hotspot; }
    void SetDragHotspot(const QPoint& hotspot) { m_hotspot = hotspot; }
    int Count() const { return int(m_images.size()); }
    const QImage& Image(int index) const { return m_images[index]; }
    void Add(const QImage& image) { m_images.append(image); }
    void Clear()
    {
        m_images.clear();
        m_size = {};
        m_hotspot = {};
    }
    void BeginUpdate() { ++m_updateCount; }
    void EndUpdate() { --m_updateCount; }

private:
    QList<QImage> m_images;
    QSize m_size;
    QPoint m_hotspot;
    int m_updateCount = 0;
};

/// The cursors of a drag, numbered as the forms know them.
using TCursor = int16_t;
inline constexpr TCursor crDrag = -12;
inline constexpr TCursor crNoDrop = -13;
inline constexpr TCursor crMultiDrag = -16;

/// A drag that shows a copy of a bitmap under the mouse (hot spot at its centre) and carries
/// the dragged object (not owned), a tag and a data pointer. It follows the Ctrl and Shift
/// keys while dragging and reports their changes. One object serves one drag; Execute runs
/// it over QDrag.
class TNLBitmapDragObject {
public:
    using TEndDragEvent = std::function<void(TNLBitmapDragObject* sender, QObject* target, int x, int y)>;
    using TChangeKeyStateEvent = std::function<void(TNLBitmapDragObject* sender, int virtualKey, bool down)>;

    /// Virtual keys and the key notifications of the drag's window procedure.
    static constexpr int VK_SHIFT = 16;
    static constexpr int VK_CONTROL = 17;
    static constexpr uint32_t CN_KEYDOWN = 0xBD00;
    static constexpr uint32_t CN_KEYUP = 0xBD01;

    explicit TNLBitmapDragObject(TObject* source, const QImage* bitmap = nullptr);
    ~TNLBitmapDragObject();
    TNLBitmapDragObject(const TNLBitmapDragObject&) = delete;
    TNLBitmapDragObject& operator=(const TNLBitmapDragObject&) = delete;

    TObject* Source() const { return m_source; }
    int32_t Tag() const { return m_tag; }
    void SetTag(int32_t tag) { m_tag = tag; }
    void* Data() const { return m_data; }
    void SetData(void* data) { m_data = data; }
    bool MultiMode() const { return m_multiMode; }
    void SetMultiMode(bool multi) { m_multiMode = multi; }
    QPoint DragHotspot() const { return m_dragImageList->DragHotspot(); }
    void SetDragHotspot(const QPoint& hotspot) { m_dragImageList->SetDragHotspot(hotspot); }
    /// The copy of the drag image; none without one.
    const QImage* Bitmap() const { return m_bitmap.get(); }
    /// Replaces the copy and rebuilds the drag images.
    void SetBitmap(const QImage* bitmap);
    bool AlwaysShowDragImages() const { return m_alwaysShowDragImages; }
    bool DragImageShown() const { return m_dragImageShown; }
    bool ControlDown() const { return m_controlDown; }
    bool ShiftDown() const { return m_shiftDown; }

    void ShowDragImage();
    void HideDragImage();
    TDragImageList* GetDragImages() const { return m_dragImageList.get(); }
    /// The drag ended over `target` (none: nowhere) at x, y.
    void Finished(QObject* target, int x, int y, bool accepted);
    TCursor GetDragCursor(bool accepted, int x, int y) const;
    /// The key notifications of the drag's window: Ctrl and Shift down and up.
    void WndProc(uint32_t message, int virtualKey);
    /// Ctrl and Shift as the modifiers now say (the route of Qt's drag loop).
    void KeyboardModifiersChanged(Qt::KeyboardModifiers modifiers);

    /// The Qt cursor shape of a drag cursor.
    static Qt::CursorShape CursorShape(TCursor cursor);
    /// Runs the drag from a widget: the image with its hot spot, the object in the mime data
    /// of this process; Finished follows with the widget under the mouse.
    Qt::DropAction Execute(QWidget* dragSource, Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction);
    /// The running drag whose own mime data `data` is; none for any other data (another
    /// program's drop included).
    static TNLBitmapDragObject* FromMimeData(const QMimeData* data);

    TEndDragEvent OnEndDrag;
    TChangeKeyStateEvent OnChangeKeyState;

private:
    void ChangeKeyState(int virtualKey, bool down);
    void RebuildImages();

    std::unique_ptr<TDragImageList> m_dragImageList;
    std::unique_ptr<QImage> m_bitmap;
    TObject* m_source = nullptr;
    int32_t m_tag = 0;
    void* m_data = nullptr;
    bool m_multiMode = false;
    bool m_controlDown = false;
    bool m_shiftDown = false;
    bool m_alwaysShowDragImages = true;
    bool m_dragImageShown = false;
};

} // namespace nlib
