/*
 * Turns Qt's drag events on one registered widget into calls of the drag handlers, with key state,
 * screen point and drop effect. SetControl and SetEnabled lead to ApplyRegistration, which
 * installs the event filter; Revoke takes it off and gives the widget back its former accept-drops
 * flag. The filter passes an event to DragEnter, DragOver, DragLeave or Drop, and all but
 * DragLeave run their handler through Guarded. File names are read in DragEnter alone, so the
 * later steps see those of the last enter.
 */
#include "nlib/ui/TNLDropFiles.h"

#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace nlib {

int DropEffectValue(TNLDropEffect effect)
{
    switch (effect) {
    case TNLDropEffect::deCopy:
        return 1;
    case TNLDropEffect::deMove:
        return 2;
    case TNLDropEffect::deLink:
        return 4;
    default:
        return 0;
    }
}

// A 3 is copy and move together (1 + 2) and counts as move.
TNLDropEffect DropEffectOf(int value)
{
    switch (value) {
    case 1:
        return TNLDropEffect::deCopy;
    case 2:
    case 3:
        return TNLDropEffect::deMove;
    case 4:
        return TNLDropEffect::deLink;
    default:
        return TNLDropEffect::deNone;
    }
}

// The cast holds only while DropEffectValue gives Qt's own numbers: deMove gives 2, which is
// Qt::MoveAction, and deNone gives 0, which is Qt::IgnoreAction.
Qt::DropAction DropActionOf(TNLDropEffect effect) { return Qt::DropAction(DropEffectValue(effect)); }

TShiftState ShiftStateOf(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons)
{
    TShiftState s;
    if (keys & Qt::ShiftModifier)
        s.Include(TShiftStateItem::ssShift);
    if (keys & Qt::AltModifier)
        s.Include(TShiftStateItem::ssAlt);
    if (keys & Qt::ControlModifier)
        s.Include(TShiftStateItem::ssCtrl);
    if (buttons & Qt::LeftButton)
        s.Include(TShiftStateItem::ssLeft);
    if (buttons & Qt::RightButton)
        s.Include(TShiftStateItem::ssRight);
    if (buttons & Qt::MiddleButton)
        s.Include(TShiftStateItem::ssMiddle);
    return s;
}

/// The event filter on the registered control.
class TNLDropFiles::Filter : public QObject {
public:
    explicit Filter(TNLDropFiles* owner) : m_owner(owner) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // This check also makes the cast to QWidget in GlobalOf valid.
        if (watched != m_owner->m_registered.data())
            return false;
        switch (event->type()) {
        case QEvent::DragEnter: {
            auto* e = static_cast<QDragEnterEvent*>(event);
            TNLDropEffect effect = DropEffectOf(int(e->proposedAction()));
            const bool ok = m_owner->DragEnter(e->mimeData(), StateOf(e), GlobalOf(watched, e), effect);
            // The drag is taken in either way, so that the moves over the control reach the
            // handler; the effect tells the source what a drop would do.
            e->setDropAction(ok ? DropActionOf(effect) : Qt::IgnoreAction);
            e->accept();
            return true;
        }
        case QEvent::DragMove: {
            auto* e = static_cast<QDragMoveEvent*>(event);
            TNLDropEffect effect = DropEffectOf(int(e->dropAction()));
            // A move is refused when the handler fails or sets deNone. Without an OnDragOver
            // handler the effect stays the copy that DragOver starts with, so the move is
            // accepted.
            if (m_owner->DragOver(StateOf(e), GlobalOf(watched, e), effect) && effect != TNLDropEffect::deNone) {
                e->setDropAction(DropActionOf(effect));
                e->accept();
            } else {
                e->ignore();
            }
            return true;
        }
        case QEvent::DragLeave:
            m_owner->DragLeave();
            event->accept();
            return true;
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(event);
            TNLDropEffect effect = TNLDropEffect::deNone;
            if (m_owner->Drop(StateOf(e), GlobalOf(watched, e), effect)) {
                e->setDropAction(DropActionOf(effect));
                e->accept();
            } else {
                e->ignore();
            }
            return true;
        }
        // Other events go on to the widget; the drag events above return true and stop here.
        default:
            return false;
        }
    }

private:
    static TShiftState StateOf(const QDropEvent* e) { return ShiftStateOf(e->modifiers(), e->buttons()); }
    static QPoint GlobalOf(QObject* watched, const QDropEvent* e)
    {
        return static_cast<QWidget*>(watched)->mapToGlobal(e->position().toPoint());
    }

    TNLDropFiles* m_owner;
};

TNLDropFiles::TNLDropFiles() : m_filter(std::make_unique<Filter>(this)) {}

TNLDropFiles::~TNLDropFiles()
{
    // Taking the filter off the widget needs the filter object, so this comes before the reset.
    Revoke();
    m_filter.reset();
}

void TNLDropFiles::SetControl(QWidget* control)
{
    // Revoke clears m_initialized, which lets the test below register the new control.
    if (m_enabled && m_control)
        Revoke();
    m_control = control;
    if (!m_initialized)
        ApplyRegistration();
}

void TNLDropFiles::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    ApplyRegistration();
}

void TNLDropFiles::UpdateDragDropRegistration()
{
    // Switching off and on again moves the filter: the first call restores the old widget, the
    // second registers the current one.
    if (m_control && m_control.data() != m_registered.data()) {
        SetEnabled(false);
        SetEnabled(true);
    }
}

void TNLDropFiles::ApplyRegistration()
{
    if (!m_control)
        return;
    if (m_enabled) {
        if (m_initialized && m_registered == m_control)
            return;
        // Must come before the flag is read: m_acceptedDropsBefore holds the value of one widget,
        // and Revoke still needs the old one's.
        Revoke();
        m_acceptedDropsBefore = m_control->acceptDrops();
        m_control->setAcceptDrops(true);
        m_control->installEventFilter(m_filter.get());
        m_registered = m_control;
        m_initialized = true;
    } else {
        Revoke();
    }
}

void TNLDropFiles::Revoke()
{
    // The pointer is null once the widget has been destroyed; then only the state is reset.
    if (m_registered) {
        m_registered->removeEventFilter(m_filter.get());
        m_registered->setAcceptDrops(m_acceptedDropsBefore);
    }
    m_registered = nullptr;
    m_initialized = false;
}

bool TNLDropFiles::Guarded(const TNLDragDropEvent& event, TShiftState keyState, QPoint point, TNLDropEffect& effect)
{
    if (!event)
        return true;
    // The handler works on a copy, so an effect it set before throwing does not reach the caller.
    TNLDropEffect working = effect;
    try {
        event(this, keyState, point, working);
    } catch (const Exception& e) {
        HandleApplicationException(e);
        return false;
    } catch (const std::exception& e) {
        HandleApplicationException(Exception(QString::fromUtf8(e.what())));
        return false;
    }
    effect = working;
    return true;
}

bool TNLDropFiles::DragEnter(const QMimeData* data, TShiftState keyState, QPoint point, TNLDropEffect& effect)
{
    effect = TNLDropEffect::deNone;
    m_hasData = data != nullptr;
    // Read before the handler runs, so that OnDragEnter can already use DroppedFiles. Null data or
    // data without URLs empties the list.
    m_droppedFiles = GetFilenamesFromDataObject(data);
    return Guarded(OnDragEnter, keyState, point, effect);
}

bool TNLDropFiles::DragOver(TShiftState keyState, QPoint point, TNLDropEffect& effect)
{
    // Each move starts again from copy, whatever effect came in.
    TNLDropEffect working = TNLDropEffect::deCopy;
    if (!Guarded(OnDragOver, keyState, point, working))
        return false;
    effect = working;
    return true;
}

void TNLDropFiles::DragLeave()
{
    m_hasData = false;
    if (OnDragLeave)
        OnDragLeave(this);
}

bool TNLDropFiles::Drop(TShiftState keyState, QPoint point, TNLDropEffect& effect)
{
    // A drop whose handler sets no effect is still accepted, but reports Qt::IgnoreAction.
    effect = TNLDropEffect::deNone;
    return Guarded(OnDrop, keyState, point, effect);
}

QStringList TNLDropFiles::GetFilenamesFromDataObject(const QMimeData* data)
{
    QStringList names;
    if (!data || !data->hasUrls())
        return names;
    // A drag of one local file and one web address gives one name, so positions here need not
    // match those in the URL list.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            names.append(url.toLocalFile());
    return names;
}

} // namespace nlib
