/*
 * Runs a drag through QDrag with a copy of a bitmap as the picture under the mouse. Execute
 * publishes the object and its mime data in two file-level pointers while the drag loop runs, so
 * that FromMimeData can lead a drop target back to the object. Key changes come in as messages
 * through WndProc or as Qt modifiers through KeyboardModifiersChanged, and both routes end in
 * ChangeKeyState, which records the state before it fires the event. Once the loop returns,
 * Execute calls Finished, which fires OnEndDrag.
 */
#include "nlib/ui/TNLBitmapDragObject.h"
#include "nlib/util/ExceptionHandler.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

namespace nlib {

namespace {
/// Mime type that marks a drag of this process. Its bytes are never read: a drop names the
/// running drag only by being that drag's own mime data object, so bytes that another program
/// puts on a drop can never be taken for an object.
const QString kMimeType = QStringLiteral("application/x-korplan7-dragobject");
// Set and put back as a pair by Execute; both are null while no drag runs.
TNLBitmapDragObject* g_running = nullptr;
const QMimeData* g_runningMime = nullptr;
} // namespace

TNLBitmapDragObject::TNLBitmapDragObject(TObject* source, const QImage* bitmap)
    : m_dragImageList(std::make_unique<TDragImageList>()), m_source(source)
{
    // Without a bitmap the image list stays empty: ShowDragImage and HideDragImage then change
    // nothing, and Execute sets no pixmap.
    if (bitmap) {
        m_bitmap = std::make_unique<QImage>(*bitmap);
        RebuildImages();
    }
}

TNLBitmapDragObject::~TNLBitmapDragObject() = default;

void TNLBitmapDragObject::RebuildImages()
{
    if (!m_bitmap)
        return;
    m_dragImageList->SetSize(m_bitmap->width(), m_bitmap->height());
    // Integer halves: a 33 x 20 bitmap gets the hot spot (16, 10).
    m_dragImageList->SetDragHotspot(QPoint(m_bitmap->width() / 2, m_bitmap->height() / 2));
    m_dragImageList->Add(*m_bitmap);
}

void TNLBitmapDragObject::SetBitmap(const QImage* bitmap)
{
    m_dragImageList->BeginUpdate();
    // RebuildImages only appends, so the old image must go first. Clear also drops the hot spot,
    // so a custom one has to be set again after SetBitmap.
    m_dragImageList->Clear();
    // The new copy is made before the old one is released, so Bitmap() itself may be passed in.
    m_bitmap = bitmap ? std::make_unique<QImage>(*bitmap) : nullptr;
    RebuildImages();
    m_dragImageList->EndUpdate();
}

void TNLBitmapDragObject::ShowDragImage()
{
    if (m_dragImageList->Count() > 0)
        m_dragImageShown = true;
}

void TNLBitmapDragObject::HideDragImage()
{
    if (m_dragImageList->Count() > 0)
        m_dragImageShown = false;
}

void TNLBitmapDragObject::Finished(QObject* target, int x, int y, bool accepted)
{
    m_dragImageShown = false;
    if (OnEndDrag)
        OnEndDrag(this, target, x, y);
}

TCursor TNLBitmapDragObject::GetDragCursor(bool accepted, int x, int y) const
{
    if (!accepted)
        return crNoDrop;
    return m_multiMode ? crMultiDrag : crDrag;
}

Qt::CursorShape TNLBitmapDragObject::CursorShape(TCursor cursor)
{
    switch (cursor) {
    case crMultiDrag: return Qt::DragCopyCursor;
    case crDrag: return Qt::DragMoveCursor;
    case crNoDrop: return Qt::ForbiddenCursor;
    default: return Qt::ArrowCursor;
    }
}

void TNLBitmapDragObject::WndProc(uint32_t message, int virtualKey)
{
    if (message == CN_KEYDOWN && (virtualKey == VK_CONTROL || virtualKey == VK_SHIFT))
        ChangeKeyState(virtualKey, true);
    else if (message == CN_KEYUP && (virtualKey == VK_CONTROL || virtualKey == VK_SHIFT))
        ChangeKeyState(virtualKey, false);
}

void TNLBitmapDragObject::KeyboardModifiersChanged(Qt::KeyboardModifiers modifiers)
{
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    // Only a difference from the recorded state is reported, so repeated calls with the same
    // modifiers stay silent. WndProc has no such test and reports each matching message.
    if (control != m_controlDown)
        ChangeKeyState(VK_CONTROL, control);
    if (shift != m_shiftDown)
        ChangeKeyState(VK_SHIFT, shift);
}

void TNLBitmapDragObject::ChangeKeyState(int virtualKey, bool down)
{
    if (virtualKey == VK_SHIFT)
        m_shiftDown = down;
    else if (virtualKey == VK_CONTROL)
        m_controlDown = down;
    else
        return;
    if (OnChangeKeyState)
        OnChangeKeyState(this, virtualKey, down);
}

TNLBitmapDragObject* TNLBitmapDragObject::FromMimeData(const QMimeData* data)
{
    return data && data == g_runningMime ? g_running : nullptr;
}

Qt::DropAction TNLBitmapDragObject::Execute(QWidget* dragSource, Qt::DropActions actions)
{
    auto* drag = new QDrag(dragSource);
    auto* mime = new QMimeData;
    mime->setData(kMimeType, QByteArray());
    drag->setMimeData(mime);
    if (m_dragImageList->Count() > 0) {
        drag->setPixmap(QPixmap::fromImage(m_dragImageList->Image(0)));
        drag->setHotSpot(m_dragImageList->DragHotspot());
    }
    QObject::connect(drag, &QDrag::actionChanged, drag,
                     Guarded([this] { KeyboardModifiersChanged(QGuiApplication::queryKeyboardModifiers()); }));
    ShowDragImage();
    // A drag started inside another one's loop hides the outer drag only for its own duration.
    TNLBitmapDragObject* const outer = g_running;
    const QMimeData* const outerMime = g_runningMime;
    g_running = this;
    g_runningMime = mime;
    const Qt::DropAction result = drag->exec(actions);
    g_running = outer;
    g_runningMime = outerMime;
    // The target is the widget under the cursor after the loop has ended, also for a cancelled
    // drag. With no widget there, x and y are global coordinates.
    const QPoint at = QCursor::pos();
    QWidget* target = QApplication::widgetAt(at);
    const QPoint local = target ? target->mapFromGlobal(at) : at;
    Finished(target, local.x(), local.y(), result != Qt::IgnoreAction);
    return result;
}

} // namespace nlib
